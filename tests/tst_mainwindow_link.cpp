// The main window's connection life cycle without any network: connect
// targets, open results, handshake, DSP reports, faults and the one link-down
// reset, disconnect, heartbeat, the wait for the mixer's answers and the
// effect-program round trip.
#include "tst_mainwindowfixture.h"

#include <QFile>

#include "dslider.h"
#include "ui_selectview.h"

using namespace mwtest;

namespace {

// The title the window must show once the handshake has finished; handshake and the confirmed dump
// row compare it exactly, so any change to the title text must be made here as well.
const QString ConnectedTitle = QStringLiteral("M9TX-Mixer Control V1.1.1 (Connect)");
// The title that every link-down path must restore; verifyLinkDown compares against it, and so do
// the rows where the dump arrives before the connect result.
const QString IdleTitle = QStringLiteral("M9TX-Mixer Control V1.1.1");
// One box text is shared by fault -2, an expired answer wait and the timer running out. Keeping it
// in a single constant makes all of those rows compare the same string.
const QString TimeoutText = QStringLiteral("通信超时，请检查相应的接口!");

using PortList = QList<QPair<QString, QString>>;

} // namespace

// Registers the list of name and description pairs as a metatype. QTest::addColumn<PortList> and
// QFETCH need this to carry the simulated system ports through the data table; without it those
// templates do not compile.
Q_DECLARE_METATYPE(PortList)

class MainWindowLinkTest : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and released in cleanupTestCase, so it outlives every test
    // function; the whole case stops at setup if isValid reports false.
    std::unique_ptr<LoopbackFolder> m_folder;

    // Puts the window into a running operation for the wait rows.
    static void enterWait(WindowFixture &f, const QString &wait)
    {
        // Each wait name returns right after the frames that open that wait, and every later name
        // replays all earlier steps first. For example, "state dump" runs connect, TCP open, the
        // identity frame and the accept, then returns before any dump arrives.
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkTcpConnected);
        if (wait == QLatin1String("identity"))
            return;
        // The same frame that the handshake table calls the identity step; without it the window
        // stays in the "identity" wait.
        f.feed({0xF7, 0x0F, 0x32});
        if (wait == QLatin1String("connect result"))
            return;
        // The connect-accepted frame from the handshake table; after it, the window asks for the
        // state and waits for a dump.
        f.feed({0xF1, 0xF0, 0x7F});
        if (wait == QLatin1String("state dump"))
            return;
        if (wait == QLatin1String("dsp initialisation")) {
            // As dspInitialisationDuringLoad shows, this frame makes the window report that the
            // DSP is initialising while it still waits.
            f.feed({0xF1, 0x00, 0x00});
            return;
        }
        if (wait == QLatin1String("state after dsp")) {
            // The DSP-done frame follows, which makes the window ask for the state again; the
            // helper returns while that second dump is still outstanding.
            f.feed({0xF1, 0x00, 0x00});
            f.feed({0xF1, 0x00, 0x7F});
            return;
        }
        // A full dump built from the store finishes the handshake, so the two remaining waits
        // start from a connected, enabled window.
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        if (wait == QLatin1String("user mode recall")) {
            // A recall through action_L3 opens the recall wait on top of the live connection.
            f->action_Load(f.action("action_L3"));
            return;
        }
        if (wait == QLatin1String("effect data")) {
            // This gives the first effect processor a user program before its change is sent for
            // channel 28. The accept frame's fourth byte, 0x1C, is that same channel number 28, so
            // the window asks for effect data and waits, as in effectProgramRoundTrip.
            AllData::effectChannels[0].userProgram = 4;
            emit Probe::mainView(f.get())->CommunicationWrite(
                AllData::expectedAck(), AllData::buildCommand(CmdUserEffect, 28, 0, 0));
            f.feed({0xF1, 0x1F, 0x1C, 0x7F});
            return;
        }
        // QFAIL returns from this helper only, so the calling test function keeps running after
        // the failure has been recorded.
        QFAIL("unknown wait");
    }

    // Writes the same level into both meter slots of every input, effect and output channel.
    // linkDownWhileConnected uses 90 so that metersClear can prove the reset zeroed them.
    static void setMeters(int level)
    {
        for (InputChannelData &c : AllData::inputChannels)
            c.meter[0] = c.meter[1] = level;
        for (EffectChannelData &c : AllData::effectChannels)
            c.meter[0] = c.meter[1] = level;
        for (OutputChannelData &c : AllData::outputChannels)
            c.meter[0] = c.meter[1] = level;
    }

    // Returns false at the first non-zero slot in any of the three channel groups. It returns true
    // only when both slots of every channel are zero.
    static bool metersClear()
    {
        for (const InputChannelData &c : AllData::inputChannels)
            if (c.meter[0] || c.meter[1])
                return false;
        for (const EffectChannelData &c : AllData::effectChannels)
            if (c.meter[0] || c.meter[1])
                return false;
        for (const OutputChannelData &c : AllData::outputChannels)
            if (c.meter[0] || c.meter[1])
                return false;
        return true;
    }

    // What every way of losing the link leaves behind.
    static void verifyLinkDown(WindowFixture &f)
    {
        // This is the end state shared by refusals, faults, expired waits and disconnects: no
        // connection, idle title, heartbeat stopped, icons and overlay hidden, the window usable
        // again and nothing left over from the attempt.
        MainWindow *w = f.get();
        QCOMPARE(Probe::connected(w), 0);
        QCOMPARE(w->windowTitle(), IdleTitle);
        QVERIFY(!Probe::heartbeat(w)->isActive());
        QVERIFY(Probe::linkIcon(w)->isHidden());
        QVERIFY(Probe::overlay(w)->isHidden());
        for (QWidget *mp3 : Probe::mp3Widgets(w))
            QVERIFY(mp3->isHidden());
        QVERIFY(w->isEnabled());
        QVERIFY(!w->isWaitingForMixer());
        // The file-upload flag must be cleared as well; linkDownWhileConnected sets it before the
        // link goes down precisely so that this check can catch it.
        QVERIFY(!Probe::pcFileLoad(w));
        // Leftover serial candidates would let a later fault open another port;
        // candidatesClearedOnSuccess depends on the same rule.
        QVERIFY(Probe::portCandidates(w).isEmpty());
        QVERIFY(metersClear());
        // The two main meters live on different pages, so each page is checked on its own; a reset
        // that cleared only the store would leave one of them set.
        QCOMPARE(Probe::selectView(w)->mainMeterL(), 0);
        QCOMPARE(Probe::mainView(w)->mainMeterR(), 0);
        // Exactly one close: a reset that skipped the close, or closed the link twice, fails here.
        QCOMPARE(f.closes, 1);
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<LoopbackFolder>();
        QVERIFY(m_folder->isValid());
    }

    void cleanupTestCase() { m_folder.reset(); }

    void connectTarget_data()
    {
        QTest::addColumn<PortList>("ports");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("expected");   // the first Init
        QTest::addColumn<QStringList>("candidates");

        QTest::newRow("no ports: tcp") << PortList{} << "127.0.0.1" << "8080" << "init 127.0.0.1:8080"
                                       << QStringList{};
        QTest::newRow("padded address, decimal port")
            << PortList{} << "127.000.000.001" << "08080" << "init 127.0.0.1:8080" << QStringList{};
        QTest::newRow("port not a number") << PortList{} << "127.0.0.1" << "80a" << "init 127.0.0.1:0"
                                           << QStringList{};
        // The lower-case "ch340" description does not match, so with no usable serial port the
        // attempt goes straight to TCP.
        QTest::newRow("no CH340 among the ports")
            << PortList{{"ttyS0", "16550A"}, {"ttyUSB0", "USB-SERIAL ch340"}} << "127.0.0.1" << "9"
            << "init 127.0.0.1:9" << QStringList{};
        // ttyUSB3 is opened before ttyUSB1 because the system's order is kept and not sorted, so
        // only ttyUSB1 remains as a candidate.
        QTest::newRow("two CH340 ports in the system's order")
            << PortList{{"ttyS0", "16550A"}, {"ttyUSB3", "USB-SERIAL CH340"}, {"ttyUSB1", "CH340 bridge"}}
            << "127.0.0.1" << "9" << "init ttyUSB3" << QStringList{"ttyUSB1"};
    }

    void connectTarget()
    {
        QFETCH(PortList, ports);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, expected);
        QFETCH(QStringList, candidates);
        WindowFixture f;
        // The fixture's port list must be set before the connect action, because the action reads
        // it at once to pick its first target.
        f.ports = ports;
        AllData::networkSettings.ip = ip;
        AllData::networkSettings.port = port;
        f->deviceMenu(f.action("action_C"));
        // Only the first Init event is recorded; the open result that would follow is never
        // delivered in this test.
        QCOMPARE(f.events, QStringList{expected});
        QCOMPARE(Probe::portCandidates(f.get()), candidates);
        // While an attempt runs, the window stays disabled behind the overlay and shows no box;
        // later steps re-enable it or reset the link.
        QVERIFY(!f->isEnabled());
        QVERIFY(!Probe::overlay(f.get())->isHidden());
        QCOMPARE(Probe::overlay(f.get())->text(), QStringLiteral("正在连接中，请稍后！"));
        QVERIFY(f.boxes.isEmpty());
    }

    void connectWhileConnected()
    {
        WindowFixture f;
        // connectMixer leaves the window fully connected, so a second connect must record no event
        // and must not disable the window or show the overlay.
        f.connectMixer();
        f->deviceMenu(f.action("action_C"));
        QVERIFY(f.events.isEmpty());
        QVERIFY(f->isEnabled());
        QVERIFY(Probe::overlay(f.get())->isHidden());
    }

    // Rows for each CommInitStatus code. An open or connect writes FF F7 and records the link
    // type. A failed serial open tries the next candidate, or falls back to TCP when none is left.
    // A failed TCP connect shows a box and re-enables the window. Code 3 changes nothing. A
    // linkType of 0 skips the link checks.
    void openResult_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("linkType");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("serial open") << int(LinkSerialOpened) << QStringList{} << QStringList{"write ff f7"}
                                     << int(LinkTypeSerial) << QString() << false;
        QTest::newRow("tcp connected") << int(LinkTcpConnected) << QStringList{} << QStringList{"write ff f7"}
                                       << int(LinkTypeNetwork) << QString() << false;
        QTest::newRow("serial failed, next port") << int(LinkSerialFailed) << QStringList{"ttyUSB1", "ttyUSB2"}
                                                  << QStringList{"init ttyUSB1"} << 0 << QString() << false;
        // With no candidate left, a failed serial open falls back to the network target instead of
        // giving up.
        QTest::newRow("serial failed, last port: tcp") << int(LinkSerialFailed) << QStringList{} << QStringList{"init 127.0.0.1:9"}
                                                       << 0 << QString() << false;
        // This is the only row that ends the attempt: the box appears and the window becomes
        // usable again.
        QTest::newRow("tcp failed") << int(LinkTcpFailed) << QStringList{} << QStringList{} << 0 << "conn err!" << true;
        // An unknown code leaves the window disabled, as the connect action left it, and sends
        // nothing.
        QTest::newRow("unknown code") << 3 << QStringList{} << QStringList{} << 0 << QString() << false;
    }

    void openResult()
    {
        QFETCH(int, code);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, events);
        QFETCH(int, linkType);
        QFETCH(QString, box);
        QFETCH(bool, enabled);
        WindowFixture f;
        f->deviceMenu(f.action("action_C"));
        // Records are cleared after the connect action, so the Init event it produced does not
        // count towards this row's expected events.
        f.clearRecords();
        // The candidate list is overwritten after the connect action, because that action fills it
        // from the fixture's ports; each row therefore controls what is left.
        Probe::portCandidates(f.get()) = candidates;
        f->CommInitStatus(code);
        QCOMPARE(f.events, events);
        if (linkType) {
            QCOMPARE(Probe::linkType(f.get()), linkType);
            QVERIFY(!Probe::linkIcon(f.get())->pixmap(Qt::ReturnByValue).isNull());
            // The icon already holds a pixmap for the link type but stays hidden until the accept
            // arrives, while the window waits for the mixer.
            QVERIFY(Probe::linkIcon(f.get())->isHidden());   // shown once the mixer accepts
            QVERIFY(f->isWaitingForMixer());
        }
        QCOMPARE(f->isEnabled(), enabled);
        // The overlay is hidden exactly when the window is enabled, in every row.
        QCOMPARE(Probe::overlay(f.get())->isHidden(), enabled);
        if (box.isEmpty()) {
            QVERIFY(f.boxes.isEmpty());
        } else {
            QCOMPARE(f.boxTexts(), QStringList{box});
            QCOMPARE(f.boxes.at(0).icon, QMessageBox::Information);
            QVERIFY(f.boxes.at(0).hasParent);
        }
    }

    // The healthy sequence, step by step.
    void handshake()
    {
        WindowFixture f;
        f->deviceMenu(f.action("action_C"));
        f.clearRecords();
        f->CommInitStatus(LinkTcpConnected);
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF7})});
        // The acknowledgement carries the frame's sequence number.
        QCOMPARE(f.acks.at(0).right(1), f.frames.at(0).mid(LinkFrame::SeqOffset, 1));

        // Each step feeds one frame and expects exactly these writes. Throughout the handshake the
        // window stays disabled and shows no box; the step's name is the failure message.
        const struct {
            const char *name;
            QByteArray in;
            QList<QByteArray> out;
        } steps[] = {
            {"link-type request", bytes({0xFF, 0xF7}), {bytes({0xF7, 0x0C, 0x02})}},
            {"identity", bytes({0xF7, 0x0F, 0x32}), {bytes({0xF0, 0x7F})}},
            {"connect accepted", bytes({0xF1, 0xF0, 0x7F}), {bytes({0xFF, 0xF2, 0x00})}},
        };
        for (const auto &step : steps) {
            f.clearRecords();
            f.feed(step.in);
            QVERIFY2(f.sent() == step.out, step.name);
            QVERIFY2(f.boxes.isEmpty(), step.name);
            QVERIFY2(!f->isEnabled(), step.name);
        }
        QCOMPARE(Probe::connected(f.get()), 1);
        QCOMPARE(f->windowTitle(), ConnectedTitle);
        QVERIFY(!Probe::linkIcon(f.get())->isHidden());
        // After the accept, mp3Present is -1 until a status frame reports it. The heartbeat is not
        // started yet; it starts only once the dump has arrived.
        QCOMPARE(Probe::mp3Present(f.get()), -1);
        QVERIFY(!Probe::heartbeat(f.get())->isActive());

        f.clearRecords();
        // The dump is acknowledged directly with F5 7F, with sequence 0, rather than through the
        // acknowledged write path. That acknowledgement is what finally enables the window, starts
        // the heartbeat and ends the wait.
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(f.sent().isEmpty());
        QCOMPARE(f.sentDirect(), QList<QByteArray>{bytes({0xF5, 0x7F})});
        QCOMPARE(sequenceOf(f.ioFrames.at(0)), 0);
        QVERIFY(f->isEnabled());
        QVERIFY(Probe::overlay(f.get())->isHidden());
        QVERIFY(Probe::heartbeat(f.get())->isActive());
        QCOMPARE(Probe::heartbeat(f.get())->interval(), int(MainWindow::HeartbeatMs));
        QVERIFY(!f->isWaitingForMixer());
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("已连接!")});
        QVERIFY(!f.boxes.at(0).hasParent);   // an about box

        // A second accept changes nothing; a second dump shows no second box.
        f.clearRecords();
        // The window is already connected, so a repeated accept must not request the state a
        // second time.
        f.feed({0xF1, 0xF0, 0x7F});
        QVERIFY(f.sent().isEmpty());
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(f.boxes.isEmpty());
    }

    void handshakeOverSerial()
    {
        WindowFixture f;
        // A single CH340 port means the connect action opens the serial port instead of TCP.
        f.ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("USB-SERIAL CH340")}};
        f->deviceMenu(f.action("action_C"));
        QCOMPARE(f.serialInits, QStringList{"ttyUSB0"});
        f->CommInitStatus(LinkSerialOpened);
        f.feed({0xFF, 0xF7});
        // Over serial the answer to the link-type request ends in 01, where the TCP handshake ends
        // in 02.
        QCOMPARE(f.sent().last(), bytes({0xF7, 0x0C, 0x01}));
    }

    // The DSP reports during the load: the state is loaded twice, the box
    // shown once.
    void dspInitialisationDuringLoad()
    {
        WindowFixture f;
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkTcpConnected);
        f.feed({0xF7, 0x0F, 0x32});
        f.feed({0xF1, 0xF0, 0x7F});
        f.clearRecords();

        // A DSP report right after the accept marks the DSP as initialising. The dump that follows
        // is stored, but it is not acknowledged and shows no box; the overlay only changes its
        // text.
        f.feed({0xF1, 0x00, 0x00});
        QVERIFY(Probe::dspInitialising(f.get()));
        QCOMPARE(Probe::overlay(f.get())->text(), QStringLiteral("正在初始化DSP，请稍等。"));
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QCOMPARE(Probe::overlay(f.get())->text(), QStringLiteral("数据更新完成,正在初始化DSP，请稍等。"));
        QVERIFY(!Probe::overlay(f.get())->isHidden());
        QVERIFY(!f->isEnabled());
        QVERIFY(f.ioFrames.isEmpty());
        QVERIFY(f.boxes.isEmpty());

        // When the DSP reports done, the window becomes enabled but keeps waiting and requests the
        // state again; the second dump then completes the connection with the acknowledgement and
        // the one connected box.
        f.feed({0xF1, 0x00, 0x7F});
        QVERIFY(f->isEnabled());
        QVERIFY(!Probe::dspInitialising(f.get()));
        QCOMPARE(Probe::overlay(f.get())->text(), QStringLiteral("DSP更新完成，正在更新界面数据。"));
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF2, 0x00})});
        QVERIFY(f->isWaitingForMixer());

        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(Probe::overlay(f.get())->isHidden());
        QCOMPARE(f.sentDirect(), QList<QByteArray>{bytes({0xF5, 0x7F})});
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("已连接!")});

        // Later DSP cycles (a recall) bring no second box.
        f.clearRecords();
        // A later DSP cycle with a fresh dump runs the same path without a second connected box,
        // so the box is shown only once for each connection.
        f.feed({0xF1, 0x00, 0x00});
        f.feed({0xF1, 0x00, 0x7F});
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(f.boxes.isEmpty());
    }

    void afterFileUploadDspDoneOnlyHidesOverlay()
    {
        WindowFixture f;
        f.connectMixer();
        // With the upload flag set, DSP done only hides the overlay and ends the wait. No state
        // request is written, unlike during the handshake.
        Probe::pcFileLoad(f.get()) = true;
        f.feed({0xF1, 0x00, 0x00});
        QVERIFY(f->isWaitingForMixer());
        f.feed({0xF1, 0x00, 0x7F});
        QVERIFY(Probe::overlay(f.get())->isHidden());
        QVERIFY(f.sent().isEmpty());
        QVERIFY(!f->isWaitingForMixer());
        QVERIFY(f->isEnabled());
    }

    // The mixer ends the attempt during the handshake.
    void handshakeRefused_data()
    {
        // Rows cover a wrong third or second byte, frames cut short, and the refusal codes of the
        // accept and the DSP report. Model mismatches use an information box, and the two refusals
        // use an about box.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("icon");
        const QString model = QStringLiteral("请检查当前机型!");
        QTest::newRow("F7 0F 33") << bytes({0xF7, 0x0F, 0x33}) << model << int(QMessageBox::Information);
        QTest::newRow("F7 0E 32") << bytes({0xF7, 0x0E, 0x32}) << model << int(QMessageBox::Information);
        QTest::newRow("short F7 0F") << bytes({0xF7, 0x0F}) << model << int(QMessageBox::Information);
        QTest::newRow("bare F7") << bytes({0xF7}) << model << int(QMessageBox::Information);
        QTest::newRow("connection refused") << bytes({0xF1, 0xF0, 0x7E}) << "联机失败!" << int(QMessageBox::NoIcon);
        QTest::newRow("dsp failed") << bytes({0xF1, 0x00, 0x7E}) << "DSP初始化出错!" << int(QMessageBox::NoIcon);
    }

    void handshakeRefused()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, box);
        QFETCH(int, icon);
        WindowFixture f;
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkTcpConnected);
        f.clearRecords();
        // The answer arrives right after the TCP open, before any identity, so each refusal must
        // write nothing and still leave the common link-down state.
        f.feed(answer);
        QVERIFY(f.sent().isEmpty());
        QCOMPARE(f.boxTexts(), QStringList{box});
        QCOMPARE(int(f.boxes.at(0).icon), icon);
        verifyLinkDown(f);
    }

    // Every way the link ends while connected leaves the same state; the
    // store and the pages keep their values.
    void linkDownWhileConnected_data()
    {
        // Every route out of a live connection: faults -2, -3 and -4, a fault during a recall,
        // refusal frames, an expired wait, and the operator's disconnect. The disconnect is the
        // only row without a box.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("icon");
        QTest::newRow("fault -2") << "fault -2" << TimeoutText << int(QMessageBox::Information);
        QTest::newRow("fault -3") << "fault -3" << "USB断开 !" << int(QMessageBox::Information);
        QTest::newRow("fault -3 during a recall") << "recall, fault -3" << "USB断开 !"
                                                  << int(QMessageBox::Information);
        QTest::newRow("wrong model while connected") << "F7 0F 33" << "请检查当前机型!"
                                                     << int(QMessageBox::Information);
        QTest::newRow("fault -4") << "fault -4" << "请检查当前机型!" << int(QMessageBox::Information);
        QTest::newRow("connection refused") << "F1 F0 7E" << "联机失败!" << int(QMessageBox::NoIcon);
        QTest::newRow("dsp failed") << "F1 00 7E" << "DSP初始化出错!" << int(QMessageBox::NoIcon);
        QTest::newRow("no answer in time") << "time-out" << TimeoutText << int(QMessageBox::Information);
        QTest::newRow("disconnect") << "disconnect" << QString() << 0;
    }

    void linkDownWhileConnected()
    {
        QFETCH(QString, how);
        QFETCH(QString, box);
        QFETCH(int, icon);
        WindowFixture f;
        f.connectMixer();
        // A status frame makes the MP3 widgets visible and drives the main meter above zero, so
        // verifyLinkDown must see both reset.
        f.feed(QByteArray(1, char(0xF5)) + WindowFixture::statusBody(1, 1, 3, 1, 10, 100, "song"));
        QVERIFY(!Probe::mp3Widgets(f.get()).at(0)->isHidden());
        QVERIFY(Probe::selectView(f.get())->mainMeterL() > 0);
        // Meters, a fader, a custom name and the upload flag are set before the link goes down.
        // The reset must clear the meters and the flag but keep the fader and the name.
        setMeters(90);
        AllData::inputChannels[4].fader = 77;
        AllData::customChannelNames[2] = QStringLiteral("Vox");
        // Refreshing now puts "Vox" into the page's line edit, which the check after the reset
        // reads back.
        Probe::selectView(f.get())->refreshAll();
        Probe::pcFileLoad(f.get()) = true;
        f.clearRecords();

        if (how == QLatin1String("fault -2"))
            f->CommunicationCheckout(FaultUnacknowledged);
        else if (how == QLatin1String("fault -3"))
            f->CommunicationCheckout(FaultLinkLost);
        else if (how == QLatin1String("recall, fault -3")) {
            // The recall leaves the window disabled, so the fault arrives in the middle of an
            // operation instead of while idle.
            f.action("action_L4")->trigger();
            QVERIFY(!f->isEnabled());
            f.clearRecords();
            f->CommunicationCheckout(FaultLinkLost);
        } else if (how == QLatin1String("fault -4"))
            f->CommunicationCheckout(FaultWrongModel);
        else if (how == QLatin1String("F7 0F 33"))
            f.feed({0xF7, 0x0F, 0x33});
        else if (how == QLatin1String("F1 F0 7E"))
            f.feed({0xF1, 0xF0, 0x7E});
        else if (how == QLatin1String("F1 00 7E"))
            f.feed({0xF1, 0x00, 0x7E});
        else if (how == QLatin1String("time-out")) {
            // The load opens a wait, and expireWait ends it at once without waiting for the real
            // timer.
            f->action_Load(f.action("action_L2"));
            f.clearRecords();
            f->expireWait();
        } else {
            f->deviceMenu(f.action("action_D"));
        }

        if (box.isEmpty()) {
            QVERIFY(f.boxes.isEmpty());
            // The goodbye is queued before the close.
            QCOMPARE(f.events, (QStringList{"write f0 00", "close"}));
        } else {
            QCOMPARE(f.boxTexts(), QStringList{box});
            QCOMPARE(int(f.boxes.at(0).icon), icon);
        }
        verifyLinkDown(f);
        QCOMPARE(AllData::inputChannels[4].fader, 77);
        QCOMPARE(Probe::selectView(f.get())->findChild<QLineEdit *>(QStringLiteral("lineEdit_Name_CH3"))->text(),
                 QStringLiteral("Vox"));
        // The name is cleared by hand so that it does not stay in the store after this row.
        AllData::customChannelNames[2].clear();

        // Heartbeat ticks after the reset send nothing; a new connection works.
        f.clearRecords();
        // A heartbeat tick after the reset sends nothing, and a fresh connectMixer reaches the
        // connected state again, so the reset left no stale state behind.
        f->timeDetectionConnStatus();
        QVERIFY(f.sent().isEmpty());
        f.connectMixer();
        QCOMPARE(Probe::connected(f.get()), 1);
    }

    void faultsWhileNotConnected_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("boxes");
        // Fault -3 while idle does nothing. Fault -2 tries the next candidate silently, or, with
        // none left, closes and shows the time-out box without falling back to TCP. Code -7 is
        // ignored.
        QTest::newRow("-3 idle: nothing") << int(FaultLinkLost) << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("-2 with a candidate left: next port, no box")
            << int(FaultUnacknowledged) << QStringList{"ttyUSB1"} << QStringList{"init ttyUSB1"} << QStringList{};
        QTest::newRow("-2 last candidate: time-out, no tcp")
            << int(FaultUnacknowledged) << QStringList{} << QStringList{"close"} << QStringList{TimeoutText};
        QTest::newRow("unknown fault") << -7 << QStringList{} << QStringList{} << QStringList{};
    }

    void faultsWhileNotConnected()
    {
        QFETCH(int, code);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, events);
        QFETCH(QStringList, boxes);
        WindowFixture f;
        // The candidates are set directly, without a connect action, to exercise the fault
        // handling on its own.
        Probe::portCandidates(f.get()) = candidates;
        f->CommunicationCheckout(code);
        QCOMPARE(f.events, events);
        QCOMPARE(f.boxTexts(), boxes);
    }

    // A port that opens but does not answer: the next one is tried silently.
    void silentFirstCandidate()
    {
        WindowFixture f;
        f.ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("CH340")},
                   {QStringLiteral("ttyUSB1"), QStringLiteral("CH340")}};
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkSerialOpened);
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF7})});
        f.clearRecords();
        // The first port opened and was written to but never answered; fault -2 moves on to the
        // second port without a box, and the handshake then completes on it.
        f->CommunicationCheckout(FaultUnacknowledged);
        QCOMPARE(f.events, QStringList{"init ttyUSB1"});
        QVERIFY(f.boxes.isEmpty());
        QVERIFY(!f->isEnabled());
        f->CommInitStatus(LinkSerialOpened);
        f.feed({0xF7, 0x0F, 0x32});
        f.feed({0xF1, 0xF0, 0x7F});
        QCOMPARE(Probe::connected(f.get()), 1);
    }

    // Candidates left over from a successful connection must not make a later
    // time-out reopen another port.
    void candidatesClearedOnSuccess()
    {
        WindowFixture f;
        f.ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("CH340")},
                   {QStringLiteral("ttyUSB1"), QStringLiteral("CH340")}};
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkSerialOpened);
        f.feed({0xF7, 0x0F, 0x32});
        f.feed({0xF1, 0xF0, 0x7F});
        // The list is empty as soon as the accept arrives, before the dump, so a later fault -2
        // cannot open ttyUSB1.
        QVERIFY(Probe::portCandidates(f.get()).isEmpty());
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        f.clearRecords();
        f->CommunicationCheckout(FaultUnacknowledged);
        QVERIFY(f.serialInits.isEmpty());
        QCOMPARE(f.boxTexts(), QStringList{TimeoutText});
    }

    // A serial device lost during the handshake ends the attempt at once.
    void deviceLostDuringHandshake()
    {
        WindowFixture f;
        f.ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("CH340")}};
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkSerialOpened);
        f.clearRecords();
        // Fault -3 during the handshake shows the USB box and resets at once; no other port is
        // tried.
        f->CommunicationCheckout(FaultLinkLost);
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("USB断开 !")});
        verifyLinkDown(f);
    }

    void disconnectWhileNotConnected()
    {
        WindowFixture f;
        // Disconnect without a connection must neither write the goodbye nor close anything.
        f->deviceMenu(f.action("action_D"));
        QVERIFY(f.events.isEmpty());
        QVERIFY(f.boxes.isEmpty());
    }

    void heartbeat()
    {
        WindowFixture f;
        // Ticks are silent until connected. After that, each tick writes one FA that expects the
        // standard acknowledgement.
        f->timeDetectionConnStatus();
        QVERIFY(f.sent().isEmpty());
        f.connectMixer();
        f->timeDetectionConnStatus();
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFA})});
        QCOMPARE(f.acks.at(0), AllData::expectedAck());
    }

    // Every wait with the window held ends when the mixer stays silent.
    void waitEndsWithoutAnswer_data()
    {
        QTest::addColumn<QString>("wait");
        // One row for each branch of enterWait; an unknown name would make that helper fail.
        for (const char *wait : {"identity", "connect result", "state dump", "dsp initialisation",
                                 "state after dsp", "user mode recall", "effect data"})
            QTest::newRow(wait) << QString::fromLatin1(wait);
    }

    void waitEndsWithoutAnswer()
    {
        QFETCH(QString, wait);
        WindowFixture f;
        enterWait(f, wait);
        QVERIFY(f->isWaitingForMixer());
        // Some waits disable the window and others only show the overlay; at least one of the two
        // must hold the operator off.
        QVERIFY(!f->isEnabled() || !Probe::overlay(f.get())->isHidden());
        QCOMPARE(f->answerTimeout(), int(MainWindow::DefaultAnswerTimeoutMs));
        f.clearRecords();
        f->expireWait();
        QCOMPARE(f.boxTexts(), QStringList{TimeoutText});
        verifyLinkDown(f);
        // Expiring the effect-data wait also resets the count of outstanding effect-data requests,
        // so the next connection starts from zero.
        QCOMPARE(Probe::effectDataRequests(f.get()), 0);
        // A second expiry finds no wait left, so the box count stays at one.
        f->expireWait();   // no wait any more: nothing
        QCOMPARE(f.boxes.size(), 1);
    }

    void waitTimerRunsOut()
    {
        WindowFixture f;
        // A 30 ms timeout is set before the wait opens, so this time the real timer fires;
        // QTRY_COMPARE spins the event loop until the box appears.
        f->setAnswerTimeout(30);
        enterWait(f, QStringLiteral("state dump"));
        QTRY_COMPARE(f.boxTexts(), QStringList{TimeoutText});
        verifyLinkDown(f);
    }

    void answersRestartTheWait()
    {
        WindowFixture f;
        // With a 100000 ms timeout, 40 ms of waiting leaves at most 99970 ms. An answer that
        // restarts the timer lifts the remaining time back above 99970, and that is how each frame
        // below is judged.
        f->setAnswerTimeout(100000);
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkTcpConnected);
        QTimer *timer = Probe::waitTimer(f.get());
        QTest::qWait(40);
        QVERIFY(timer->remainingTime() <= 100000 - 30);
        f.feed({0xFF, 0xF7});   // an answer that does not end the wait
        QVERIFY(timer->remainingTime() > 100000 - 30);
        f.feed({0xF7, 0x0F, 0x32});
        f.feed({0xF1, 0xF0, 0x7F});

        // Any frame from the mixer shows it alive: pushes, status frames,
        // codes of no use here and "still working" results alike.
        const QList<QByteArray> alive = {bytes({0x01, 0x03, 0x10}),
                                         QByteArray(1, char(0xF5)) + WindowFixture::statusBody(0, 4, 0, 0, 0, 0, {}),
                                         bytes({0xF1, 0x00, 0x00}), bytes({0xF1, 0x1F, 0x1D, 0x7F}),
                                         bytes({0xFA}), bytes({0x42})};
        // Each frame waits 40 ms first, so that the restart is measurable. The frame's hex bytes
        // name the failing row.
        for (const QByteArray &frame : alive) {
            QTest::qWait(40);
            QVERIFY(timer->remainingTime() <= 100000 - 30);
            f.feed(frame);
            QVERIFY2(timer->remainingTime() > 100000 - 30, frame.toHex(' ').constData());
        }
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(f->isWaitingForMixer());   // F1 00 00 above: the DSP is still initialising
        // The DSP-done frame followed by a second dump is what finally ends the wait that the F1
        // 00 00 frame above kept open.
        f.feed({0xF1, 0x00, 0x7F});
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(!f->isWaitingForMixer());
    }

    // A mixer that shows its identity and then its state, but never confirms
    // the connection: the state is stored, shown and answered, and the window
    // still waits for the connect result, then gives up as without the dump.
    void dumpBeforeTheConnectResult_data()
    {
        QTest::addColumn<bool>("later");      // unasked, after other frames
        QTest::addColumn<bool>("confirmed");  // the connect result comes after all
        QTest::newRow("at once") << false << false;
        QTest::newRow("unasked later") << true << false;
        QTest::newRow("at once, then confirmed") << false << true;
    }

    void dumpBeforeTheConnectResult()
    {
        QFETCH(bool, later);
        QFETCH(bool, confirmed);
        WindowFixture f;
        enterWait(f, QStringLiteral("connect result"));
        // In the later row an extra frame arrives first, so the dump is not the first frame after
        // the identity.
        if (later)
            f.feed({0xFF, 0xF7});
        f.clearRecords();
        // The pattern body sets known values across the store; an empty mismatch list shows that
        // every value was stored from this dump.
        const QByteArray body = DumpFixture::patternBody(7);
        f.feed(DumpFixture::payload(body));

        QVERIFY(DumpFixture::mismatches(body).isEmpty());
        // The slider shows the stored fader clamped at 250; for example, a fader of 300 would show
        // 250.
        QCOMPARE(Probe::selectView(f.get())->form().horizontalSlider[5]->value(),
                 qMin(AllData::inputChannels[5].fader, 250));
        // The early dump is acknowledged directly, but nothing else is written, and the window
        // stays disabled, unconnected and waiting for the connect result.
        QCOMPARE(f.sentDirect(), QList<QByteArray>{bytes({0xF5, 0x7F})});
        QVERIFY(f.sent().isEmpty());
        QVERIFY(f.boxes.isEmpty());
        QVERIFY(!f->isEnabled());
        QVERIFY(!Probe::overlay(f.get())->isHidden());
        QVERIFY(!Probe::heartbeat(f.get())->isActive());
        QVERIFY(f->isWaitingForMixer());
        QCOMPARE(f->windowTitle(), IdleTitle);
        QCOMPARE(Probe::connected(f.get()), 0);

        if (confirmed) {
            // The connection as usual from here: the state again, once greeted.
            f.feed({0xF1, 0xF0, 0x7F});
            QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF2, 0x00})});
            f.feed(DumpFixture::payload(body));
            QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("已连接!")});
            QVERIFY(f->isEnabled());
            QVERIFY(Probe::heartbeat(f.get())->isActive());
            QVERIFY(!f->isWaitingForMixer());
            QCOMPARE(f->windowTitle(), ConnectedTitle);
            return;
        }
        // The heartbeat never started, so a tick writes nothing; only the expired wait ends the
        // attempt, with the same link-down state as without a dump.
        f->timeDetectionConnStatus();   // a heartbeat tick sends nothing
        QVERIFY(f.sent().isEmpty());
        f->expireWait();
        QCOMPARE(f.boxTexts(), QStringList{TimeoutText});
        verifyLinkDown(f);
    }

    // A dump that does not fit is not stored, but still ends the wait.
    void brokenDumpEndsLoad()
    {
        WindowFixture f;
        enterWait(f, QStringLiteral("state dump"));
        AllData::inputChannels[0].fader = 12;
        QByteArray dump = DumpFixture::payload(DumpFixture::bodyFromStore());
        // Dropping the last byte makes the dump the wrong size; the snapshot must stay the same,
        // yet the wait ends and the window is enabled again.
        dump.chop(1);
        const int sequence = AllData::sequence;
        const auto before = DumpFixture::snapshot();
        f.feed(dump);
        AllData::sequence = sequence;   // the reply took a number
        QVERIFY(DumpFixture::snapshot() == before);
        QVERIFY(!f->isWaitingForMixer());
        QVERIFY(f->isEnabled());
        // Nobody waiting: a broken dump does nothing at all.
        f.clearRecords();
        // With no wait open, a broken dump produces neither a box nor an acknowledgement frame.
        f.feed(dump);
        QVERIFY(f.boxes.isEmpty());
        QVERIFY(f.ioFrames.isEmpty());
    }

    void sceneUploadFailed()
    {
        WindowFixture f;
        f.connectMixer();
        // A successful upload report changes nothing. The failure report re-enables the window
        // (disabled by hand here to show this) and shows a warning box.
        f.feed({0xF1, 0xF2, 0x7F});   // done: nothing to do
        QVERIFY(f.boxes.isEmpty());
        f->setEnabled(false);
        f.feed({0xF1, 0xF2, 0x7E});
        QVERIFY(f->isEnabled());
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("数据更新异常!")});
        QCOMPARE(f.boxes.at(0).icon, QMessageBox::Warning);
    }

    // F1 1F and F2 A0 count only while connected and after a program change
    // this program sent.
    void effectProgramRoundTrip()
    {
        WindowFixture f;
        f.connectMixer();
        // currentChannel is set so that the end of the round trip can prove that loading the
        // effect data left the selected channel, and the visible page, alone.
        AllData::currentChannel = 5;
        EffectChannelData &fx2 = AllData::effectChannels[1];
        fx2.effectType = 1;
        fx2.effectParam[2] = 20;

        // Unasked answers are ignored.
        f.feed({0xF1, 0x1F, 0x1D, 0x7F});
        f.feed({0xF2, 0xA0, 0x00, 0x1D, 0x03, 0x0A, 0x41, 0x42});
        QVERIFY(f->isEnabled());
        QVERIFY(f.sent().isEmpty());
        QVERIFY(f.ioFrames.isEmpty());
        QCOMPARE(fx2.effectType, 1);

        // The page changes the program of FX2 (channel 29).
        fx2.userProgram = 3;
        // The page's signal counts as a sent program change. Only then does the accept for channel
        // 0x1D, which is 29, mean anything.
        emit Probe::mainView(f.get())->CommunicationWrite(AllData::expectedAck(),
                                                          AllData::buildCommand(CmdUserEffect, 29, 0, 0));
        QCOMPARE(Probe::effectChangesSent(f.get()), 1);
        // The accept starts the effect-data wait: the window is disabled, the heartbeat pauses,
        // and FF F2 A0 00 1D asks for that channel's data.
        f.feed({0xF1, 0x1F, 0x1D, 0x7F});
        QVERIFY(!f->isEnabled());
        QVERIFY(!Probe::heartbeat(f.get())->isActive());
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF2, 0xA0, 0x00, 0x1D})});
        QVERIFY(f->isWaitingForMixer());

        // The data frame is stored: its type byte 0x0A becomes type 10, and 0x41 and 0x42 become
        // parameters 2 and 3. It is acknowledged directly, and the heartbeat, the window and the
        // wait all return to normal.
        f.feed({0xF2, 0xA0, 0x00, 0x1D, 0x03, 0x0A, 0x41, 0x42});
        QCOMPARE(fx2.userProgram, 3);
        QCOMPARE(fx2.effectType, 10);
        QCOMPARE(fx2.effectParam[2], 0x41);
        QCOMPARE(fx2.effectParam[3], 0x42);
        QCOMPARE(f.sentDirect(), QList<QByteArray>{bytes({0xF5, 0x7F})});
        QVERIFY(Probe::heartbeat(f.get())->isActive());
        QVERIFY(f->isEnabled());
        QVERIFY(!f->isWaitingForMixer());
        QCOMPARE(Probe::pages(f.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(f.get())));
        QCOMPARE(AllData::currentChannel, 5);

        // The same data again is not ours any more.
        f.feed({0xF2, 0xA0, 0x00, 0x1D, 0x03, 0x0B, 0x51, 0x52});
        QCOMPARE(fx2.effectType, 10);
        QCOMPARE(f.sentDirect().size(), 1);
    }

    void effectProgramRefused()
    {
        WindowFixture f;
        f.connectMixer();
        // The change comes from the other page and is for channel 30, which is 0x1E in the refusal
        // frame.
        emit Probe::selectView(f.get())->CommunicationWrite(AllData::expectedAck(),
                                                            AllData::buildCommand(CmdEffectType, 30, 0, 0));
        // A refusal shows an about box, writes nothing and drops the outstanding change, so the
        // later accept finds nothing to answer.
        f.feed({0xF1, 0x1F, 0x1E, 0x7E});
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("模式调用失败!")});
        QVERIFY(!f.boxes.at(0).hasParent);
        QVERIFY(f.sent().isEmpty());
        QCOMPARE(Probe::effectChangesSent(f.get()), 0);
        f.feed({0xF1, 0x1F, 0x1E, 0x7F});   // nothing outstanding any more
        QVERIFY(f->isEnabled());
    }

    // A refused change puts back the program the mixer still runs, in the
    // store, and announces it so that the effect page shows it again.
    void effectProgramRefusedRestoresTheRunningOne()
    {
        WindowFixture f;
        // Every processor is given type 4 and user program 18 before the dump, so the dump built
        // by connectMixer carries those values as the running programs.
        for (EffectChannelData &fx : AllData::effectChannels) {
            fx.effectType = 4;
            fx.userProgram = 18;
        }
        f.connectMixer();   // the dump: every processor runs type 4, user program 2
        QSignalSpy spy(f.get(), &MainWindow::Synchronized_sign);
        // Channel numbers 28 and up map to effectChannels[ch - 28]. A non-zero user program sends
        // CmdUserEffect; zero sends CmdEffectType.
        auto change = [&](int ch, int type, int user) {
            EffectChannelData &fx = AllData::effectChannels[ch - 28];
            fx.effectType = type;
            fx.userProgram = quint8(user);
            emit Probe::mainView(f.get())->CommunicationWrite(
                AllData::expectedAck(), AllData::buildCommand(user ? CmdUserEffect : CmdEffectType, ch, 0, 0));
        };
        // Formats a processor's program as "type/user"; for example, type 4 with user program 18
        // gives "4/18".
        auto program = [](int ch) {
            const EffectChannelData &fx = AllData::effectChannels[ch - 28];
            return QStringLiteral("%1/%2").arg(fx.effectType).arg(int(fx.userProgram));
        };

        // Two changes on two processors: the answers come in the order sent.
        change(29, 9, 18);
        change(31, 12, 0);
        QCOMPARE(Probe::effectChangesSent(f.get()), 2);
        // Refusing channel 29 restores 4/18 and emits (MsgEffectProgram, 29, 0). Channel 31 keeps
        // 12/0 until its own refusal, 0x1F, restores it and emits the second signal.
        f.feed({0xF1, 0x1F, 0x1D, 0x7E});
        QCOMPARE(program(29), QStringLiteral("4/18"));
        QCOMPARE(program(31), QStringLiteral("12/0"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{int(MsgEffectProgram), 29, 0}));
        f.feed({0xF1, 0x1F, 0x1F, 0x7E});
        QCOMPARE(program(31), QStringLiteral("4/18"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1), (QList<QVariant>{int(MsgEffectProgram), 31, 0}));

        // Taken, with its data: that is what runs now; a later refusal goes back to it.
        change(28, 0, 20);
        f.feed({0xF1, 0x1F, 0x1C, 0x7F});
        // The accepted data, user program 20 with type byte 0x0A, becomes 10/20. That is now the
        // running program, so the later refusal on channel 28 returns to 10/20 and not to 4/18.
        f.feed({0xF2, 0xA0, 0x00, 0x1C, 20, 0x0A, 0x41, 0x42});
        QCOMPARE(program(28), QStringLiteral("10/20"));
        change(28, 2, 0);
        f.feed({0xF1, 0x1F, 0x1C, 0x7E});
        QCOMPARE(program(28), QStringLiteral("10/20"));
        QCOMPARE(Probe::effectChangesSent(f.get()), 0);
        // Two program changes in a row are both sent, each to be answered.
        change(30, 5, 0);
        change(30, 6, 0);
        // Changes on the same processor are not merged; each one stays counted until it is
        // answered.
        QCOMPARE(Probe::effectChangesSent(f.get()), 2);
    }

    // Errors in an information box on the window, results of an operation in
    // an about box without parent (the program's icon), a failed upload in a
    // warning box; one OK button each, the program's title on all of them.
    // What the mixer or the link reports opens without blocking and stays
    // open, as modal to the operator as a run box; what the operator's own
    // action reports runs modally.
    void boxKinds_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("parent");
        QTest::addColumn<bool>("notice");
        // Information boxes have the window as parent. NoIcon boxes have no parent and carry the
        // window's icon. A notice is non-modal but application-modal and stays listed as open; the
        // rest run modally.
        const int info = QMessageBox::Information;
        const int about = QMessageBox::NoIcon;
        QTest::newRow("tcp failed") << "open -2" << "conn err!" << info << true << true;
        QTest::newRow("time-out") << "fault -2" << TimeoutText << info << true << true;
        QTest::newRow("connected") << "load" << "已连接!" << about << false << true;
        QTest::newRow("upload failed") << "F1 F2 7E" << "数据更新异常!" << int(QMessageBox::Warning) << true << true;
        QTest::newRow("effect refused") << "F1 1F 7E" << "模式调用失败!" << about << false << true;
        QTest::newRow("copy done") << "F6" << "复制完成! " << about << false << true;
        QTest::newRow("mode recalled") << "L3" << "调用模式完成！" << about << false << false;
        QTest::newRow("mode stored") << "S3" << "保存模式完成！" << about << false << false;
        QTest::newRow("preset rejected") << "LPC" << "数据错误，请核对数据!" << info << true << false;
    }

    void boxKinds()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, parent);
        QFETCH(bool, notice);
        WindowFixture f;
        if (trigger == QLatin1String("open -2")) {
            f->deviceMenu(f.action("action_C"));
            f->CommInitStatus(LinkTcpFailed);
        } else if (trigger == QLatin1String("load")) {
            f->deviceMenu(f.action("action_C"));
            f->CommInitStatus(LinkTcpConnected);
            f.feed({0xF7, 0x0F, 0x32});
            f.feed({0xF1, 0xF0, 0x7F});
            f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        } else {
            // Every other trigger starts from a live connection, so its box is the only one
            // recorded after the connected box is cleared.
            f.connectMixer();
            if (trigger == QLatin1String("fault -2")) {
                f->CommunicationCheckout(FaultUnacknowledged);
            } else if (trigger == QLatin1String("F1 F2 7E")) {
                f.feed({0xF1, 0xF2, 0x7E});
            } else if (trigger == QLatin1String("F1 1F 7E")) {
                emit Probe::selectView(f.get())->CommunicationWrite(AllData::expectedAck(),
                                                                    AllData::buildCommand(CmdEffectType, 30, 0, 0));
                f.feed({0xF1, 0x1F, 0x1E, 0x7E});
            } else if (trigger == QLatin1String("F6")) {
                f.feed({0xF6, 0x03, 0x05});
            } else if (trigger == QLatin1String("L3") || trigger == QLatin1String("S3")) {
                f.action(trigger == QLatin1String("L3") ? "action_L3" : "action_S3")->trigger();
            } else if (trigger == QLatin1String("LPC")) {
                // A 100-byte file of zeros is written and set as f.nextFile before action_LPC is
                // triggered, which leads to the rejected-preset box.
                QTemporaryDir dir;
                QVERIFY(dir.isValid());
                QFile file(dir.filePath(QStringLiteral("short.ov")));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(100, '\0'));
                file.close();
                f.nextFile = file.fileName();
                f.action("action_LPC")->trigger();
            }
        }
        QCOMPARE(f.boxTexts(), QStringList{text});
        const BoxRecord &box = f.boxes.first();
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.hasParent, parent);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.title, AllData::titleText);
        // A box without an icon must carry the window icon as a 64 by 64 pixmap; the two are
        // compared as images.
        if (icon == QMessageBox::NoIcon)
            QCOMPARE(box.iconPixmap.toImage(), f->windowIcon().pixmap(64, 64).toImage());
        // Operator-triggered boxes run modally and are not listed as open notices; reports from
        // the mixer or the link stay open as application-modal notices.
        QCOMPARE(box.modal, !notice);
        QCOMPARE(f.openNoticeTexts(), notice ? QStringList{text} : QStringList());
        if (notice)
            QCOMPARE(box.modality, Qt::ApplicationModal);
    }

    void effectProgramNotConnected()
    {
        WindowFixture f;
        // Without a connection, the page's program change is not counted, so the accept that
        // follows writes nothing and leaves the window enabled.
        emit Probe::mainView(f.get())->CommunicationWrite(AllData::expectedAck(),
                                                          AllData::buildCommand(CmdUserEffect, 28, 0, 0));
        QCOMPARE(Probe::effectChangesSent(f.get()), 0);
        f.feed({0xF1, 0x1F, 0x1C, 0x7F});
        QVERIFY(f.sent().isEmpty());
        QVERIFY(f->isEnabled());
    }

    // Data that does not fit ends the wait for it, but stores nothing.
    void effectDataThatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Byte 0x28, which is channel 40, lies outside the effect channels. The second row has one
        // parameter byte where the type needs two, and the third stops before the type.
        QTest::newRow("channel outside the effects") << bytes({0xF2, 0xA0, 0x00, 0x28, 0x03, 0x01, 0x41, 0x42});
        QTest::newRow("too short for its type") << bytes({0xF2, 0xA0, 0x00, 0x1C, 0x03, 0x01, 0x41});
        QTest::newRow("no type") << bytes({0xF2, 0xA0, 0x00, 0x1C, 0x03});
    }

    void effectDataThatDoesNotFit()
    {
        QFETCH(QByteArray, data);
        WindowFixture f;
        enterWait(f, QStringLiteral("effect data"));
        const int sequence = AllData::sequence;
        const auto before = DumpFixture::snapshot();
        f.clearRecords();
        // Each bad frame ends the wait, and is still acknowledged directly. The store snapshot
        // must stay unchanged once the sequence number is put back.
        f.feed(data);
        AllData::sequence = sequence;   // the reply took a number
        QVERIFY(DumpFixture::snapshot() == before);
        QVERIFY(f->isEnabled());
        QVERIFY(!f->isWaitingForMixer());
        QCOMPARE(f.sentDirect(), QList<QByteArray>{bytes({0xF5, 0x7F})});
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowLinkTest)
#include "tst_mainwindow_link.moc"
