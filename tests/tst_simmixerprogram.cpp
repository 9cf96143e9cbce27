// The simulated mixer as a program: started on a free loopback port, it
// answers the handshake and the state request from the start values, sends
// status frames with moving meters and logs every command as one line.
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

#include "alldata.h"
#include "channeleditor.h"
#include "communication/communicationexecute.h"
#include "dumpfixture.h"
#include "effectprogramtable.h"
#include "linkstatus.h"
#include "mainwindow.h"
#include "mixerconsole.h"
#include "tst_mainwindowprobe.h"

using communication::CommunicationExecute;

namespace {
// Builds a byte array from int literals by appending each one as a char, so values such as 0xF7
// keep their bit pattern even where char is signed.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}
} // namespace

// Feeds the link worker through queued signals, as the main window does.
class Driver : public QObject
{
    Q_OBJECT
signals:
    // Carries the acknowledgement the worker should expect together with the frame to send;
    // openWorker connects it to CommunicationExecute::onWrite.
    void write(const QByteArray &ack, const QByteArray &frame);
    void open(const QString &ip, int port);
};

// Each test starts its own simulator process and link worker; init clears the collected output and
// payloads, and cleanup shuts the worker down and kills the process. The next test therefore never
// sees data left over from an earlier one.
class TstSimMixerProgram : public QObject
{
    Q_OBJECT

private:
    QProcess m_process;
    // Everything the program has printed to stdout since init; outputHas appends to it and never
    // trims it.
    QByteArray m_output;
    std::unique_ptr<CommunicationExecute> m_worker;
    Driver m_driver;
    // Every payload the worker has emitted through response, in order of arrival; ask scans only
    // the tail added after its own send.
    QList<QByteArray> m_payloads;

    // Listening on port 0 lets the system pick a free port; the probe server closes when it goes
    // out of scope, so the port is released before the program binds it. Returns 0 if listening
    // fails.
    static quint16 freeLoopbackPort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    // Matches whole lines exactly rather than substrings. Because m_output keeps growing, a line
    // printed earlier in the same test still counts as found.
    bool outputHas(const QByteArray &line, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] {
            m_output += m_process.readAllStandardOutput();
            return m_output.split('\n').contains(line);
        }, timeoutMs);
    }

    // Sends a command built by the store and waits for the payload that
    // answers it (one starting with prefix).
    QByteArray ask(int type, int ch, int a, int b, const QByteArray &prefix)
    {
        // Remembers where new payloads begin, so an older payload with the same prefix is not
        // mistaken for this answer.
        const int from = m_payloads.size();
        const QByteArray frame = AllData::buildCommand(type, ch, a, b);
        emit m_driver.write(AllData::expectedAck(), frame);
        QByteArray answer;
        const bool answered = QTest::qWaitFor([&] {
            for (int i = from; i < m_payloads.size(); ++i)
                if (m_payloads.at(i).startsWith(prefix)) {
                    answer = m_payloads.at(i);
                    return true;
                }
            return false;
        }, 5000);
        // On timeout the readable "no answer" value makes the calling QCOMPARE failure show what
        // went wrong.
        return answered ? answer : QByteArray("no answer");
    }

    // Starts the program on a free loopback port; 0 when it did not come up.
    quint16 startProgram()
    {
        const quint16 port = freeLoopbackPort();
        if (port == 0)
            return 0;
        // The executable path comes from the M9TX_SIMMIXER macro; the arguments are the port and a
        // --status-ms value of 100.
        m_process.start(QStringLiteral(M9TX_SIMMIXER), {QString::number(port), QStringLiteral("--status-ms"),
                                                        QStringLiteral("100")});
        // The program counts as up only once it prints its listening line for this exact port.
        if (!m_process.waitForStarted(5000) || !outputHas("listening on 127.0.0.1:" + QByteArray::number(port)))
            return 0;
        return port;
    }

    // A link worker on the program's port, fed by m_driver.
    bool openWorker(quint16 port)
    {
        // A fresh worker per test; reset destroys the previous one along with its connections.
        m_worker.reset(new CommunicationExecute);
        connect(&m_driver, &Driver::write, m_worker.get(),
                qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite));
        connect(&m_driver, &Driver::open, m_worker.get(), qOverload<const QString &, int>(&CommunicationExecute::init));
        connect(m_worker.get(), &CommunicationExecute::response, this,
                [this](const QByteArray &payload) { m_payloads << payload; });
        // The spy is created before the open signal is emitted, so an InitStatus sent during init
        // is not missed.
        QSignalSpy opened(m_worker.get(), &CommunicationExecute::InitStatus);
        emit m_driver.open(QStringLiteral("127.0.0.1"), port);
        // Only the first status counts, and it must be LinkTcpConnected.
        return QTest::qWaitFor([&] { return opened.count() == 1; }, 5000)
            && opened.at(0).at(0).toInt() == int(LinkTcpConnected);
    }

private slots:
    void init()
    {
        m_output.clear();
        m_payloads.clear();
    }

    void cleanup()
    {
        // shutdown runs before the worker is destroyed, so the link is closed first.
        if (m_worker)
            m_worker->shutdown();
        m_worker.reset();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    void handshakeStatusAndLog()
    {
        const quint16 port = startProgram();
        // On failure, the message shows whatever the program printed.
        QVERIFY2(port != 0, m_output.constData());

        QVERIFY(openWorker(port));

        // The handshake of the real mixer, then its whole state: the program's start values.
        QCOMPARE(ask(CmdSystem, MsgIdentify, MsgRequest, 0, bytes({0xF7})), bytes({0xF7, 0x0F, 0x32}));
        // The connect request with argument 127 is answered F1 F0 7F.
        QCOMPARE(ask(CmdSystem, MsgConnect, 127, 0, bytes({0xF1})), bytes({0xF1, 0xF0, 0x7F}));
        const QByteArray dump = ask(CmdSystem, MsgBulk, 255, 0, bytes({0xF2, 0x00}));
        // Resetting the store and writing the window's defaults reproduces the program's start
        // values, so the expected body can be built locally. mid(2) skips the F2 00 prefix of the
        // answer.
        DumpFixture::clearStore();
        MainWindow::writeStoreDefaults();
        QCOMPARE(dump.mid(2), DumpFixture::bodyFromStore());
        // The bulk request itself is logged as an FF Request line carrying its two bytes.
        QVERIFY(outputHas("FF Request values F2 00"));

        // Status frames whose meters move.
        QList<QByteArray> status;
        // Status payloads are gathered on every poll. The meters count as moving once the first
        // and latest frames differ in bytes 1 to 53.
        QVERIFY(QTest::qWaitFor([&] {
            status.clear();
            for (const QByteArray &p : qAsConst(m_payloads))
                if (p.startsWith(char(MsgStatus)))
                    status << p;
            return status.size() >= 2 && status.first().mid(1, 53) != status.last().mid(1, 53);
        }, 5000));
        QVERIFY(status.last().size() > 56);

        // An edit arrives as one readable line.
        AllData::inputChannels[5].fader = 200;
        // The frame's value comes from the store, so after setting inputChannels[5].fader to 200
        // the log shows 200 for ch 5, labelled IN6.
        emit m_driver.write(AllData::expectedAck(), AllData::buildCommand(CmdFader, 5, 0, 0));
        QVERIFY2(outputHas("01 Fader ch 5 (IN6) values 200"), m_output.constData());
        // Channel 42 reads its value from outputChannels[10], so the program logs 7 for MAIN.
        AllData::outputChannels[10].fader = 7;
        emit m_driver.write(AllData::expectedAck(), AllData::buildCommand(CmdFader, 42, 0, 0));
        QVERIFY2(outputHas("01 Fader ch 42 (MAIN) values 7"), m_output.constData());
    }

    // A program change is answered as the program's own table has it: the
    // chosen type and its group's parameters (start values) in wire-index
    // order; a user program keeps the type the processor runs.
    void effectProgramAnswer_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<QList<int>>("programs");   // sent in this order
        QTest::addColumn<QByteArray>("data");       // the last answer from the program byte on
        // Each expected data row is the program byte, the type the processor runs, then one start
        // value per parameter of that group. For example, HALL carries three parameters while
        // PLATE carries two.
        const int s = 20;                           // every parameter's start value
        QTest::newRow("FX1 PLATE") << 28 << QList<int>{2} << bytes({2, 2, s, s});
        QTest::newRow("FX2 WARM DELAY") << 29 << QList<int>{10} << bytes({10, 10, s, s});
        QTest::newRow("FX3 CHORUS") << 30 << QList<int>{13} << bytes({13, 13, s, s});
        QTest::newRow("FX4 HALL") << 31 << QList<int>{1} << bytes({1, 1, s, s, s});
        QTest::newRow("FX4 KARAOKE ECHO") << 31 << QList<int>{7} << bytes({7, 7, s, s, s});
        QTest::newRow("FX4 EARLY REF") << 31 << QList<int>{10} << bytes({10, 10, s, s, s});
        QTest::newRow("FX4 CHORUS") << 31 << QList<int>{11} << bytes({11, 11, s, s});
        // A user program sent first is answered with type 1, the processor's start type.
        QTest::newRow("FX1 User-3 at start") << 28 << QList<int>{19} << bytes({19, 1, s, s});
        // After type 12 is sent, user program 36 is answered as 36 followed by 12, because the
        // running type is kept.
        QTest::newRow("FX3 PING PONG DELAY, then User-20") << 30 << QList<int>{12, 36} << bytes({36, 12, s, s});
        QTest::newRow("FX4 FLANGER, then User-1") << 31 << QList<int>{13, 17} << bytes({17, 13, s, s});
    }

    void effectProgramAnswer()
    {
        QFETCH(int, ch);
        QFETCH(QList<int>, programs);
        QFETCH(QByteArray, data);
        const quint16 port = startProgram();
        QVERIFY2(port != 0, m_output.constData());
        QVERIFY(openWorker(port));

        // FX1 is channel 28 and maps to effectChannels[0], as the check in mainWindowDrivesIt also
        // confirms.
        EffectChannelData &fx = AllData::effectChannels[ch - AllData::FirstEffect];
        QByteArray answer;
        for (const int program : programs) {
            // Numbers up to TypeCount are types and go to effectType with CmdEffectType; larger
            // numbers are user programs stored in userProgram and sent with CmdUserEffect.
            const bool type = program <= EffectProgramTable::TypeCount;
            if (type)
                fx.effectType = program;
            else
                fx.userProgram = quint8(program);
            const QByteArray result = ask(type ? CmdEffectType : CmdUserEffect, ch, 0, 0, bytes({0xF1, 0x1F}));
            // Each change is acknowledged as F1 1F, the channel, then 7F.
            QCOMPARE(result, bytes({0xF1, 0x1F, ch, 0x7F}));
            // Only the answer to the last change is kept for the comparison below.
            answer = ask(CmdSystem, MsgBulk, ch, BulkEffectProgram, bytes({0xF2, 0xA0}));
        }
        QCOMPARE(answer, bytes({0xF2, 0xA0, 0x00, ch}) + data);
    }

    // What it is made for: the main window, pointed at it through
    // ./translations/user.ini, connects, shows its meters, and its edits show
    // in the log.
    void mainWindowDrivesIt()
    {
        const quint16 port = startProgram();
        QVERIFY2(port != 0, m_output.constData());
        // The window reads translations/user.ini relative to the working directory, so the test
        // switches into a temporary directory and restores the old one at the end.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QDir().mkpath(QStringLiteral("translations"));
        {
            // QSettings writes the file when it is destroyed at the end of this block, before the
            // window reads it.
            QSettings ini(QStringLiteral("translations/user.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("config/PORT"), QString::number(port));
        }
        {
            // The window lives in its own scope so it is destroyed before the working directory is
            // restored.
            MainWindow window;
            QStringList boxes;
            // Dialogs are recorded by title and return 0 instead of running modally, so the test
            // never blocks.
            window.setDialogRunner([&boxes](QDialog &d) {
                boxes << d.windowTitle();
                return 0;
            });
            window.setNoticeOpener([&boxes](QMessageBox &box) { boxes << box.windowTitle(); });
            window.setSerialPortLister([] { return QList<QPair<QString, QString>>(); });
            QCOMPARE(AllData::networkSettings.ip, QStringLiteral("127.0.0.1"));
            // action_C starts the connection to the configured address.
            window.deviceMenu(window.findChild<QAction *>(QStringLiteral("action_C")));
            QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::connected(&window) == 1 && window.isEnabled(), 8000);
            // Exactly one message box is expected, the connected notice.
            QCOMPARE(boxes.size(), 1);   // "已连接!"
            QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::mp3Present(&window) == 1, 5000);
            // A meter counts as shown once its value changes from the first reading.
            const int level = AllData::inputChannels[0].meter[0];
            QTRY_VERIFY_WITH_TIMEOUT(AllData::inputChannels[0].meter[0] != level, 5000);

            // PLATE picked on the FX1 page is what the page ends showing.
            emit MainWindowProbe::selectView(&window)->enterInterface(28);
            QWidget *editor = MainWindowProbe::mainView(&window)->editorFor(28);
            QVERIFY(editor);
            auto *types = editor->findChild<QComboBox *>(QStringLiteral("comboBox_effect_mode"));
            QVERIFY(types);
            // Index 1 is PLATE, which is sent as effect program value 2.
            types->setCurrentIndex(1);
            QVERIFY2(outputHas("1F EffectProgram ch 28 (FX1) values 2"), m_output.constData());
            // Waiting until no effect change or data request is pending lets the page settle on
            // its final values before they are checked.
            QTRY_VERIFY_WITH_TIMEOUT(window.isEnabled() && MainWindowProbe::effectChangesSent(&window) == 0
                                         && MainWindowProbe::effectDataRequests(&window) == 0, 5000);
            QCOMPARE(types->currentText(), QStringLiteral("PLATE"));
            QCOMPARE(AllData::effectChannels[0].effectType, 2);
            // PLATE enables the reverb decay slider and leaves the echo delay slider disabled.
            QVERIFY(editor->findChild<QWidget *>(QStringLiteral("horizontalSlider_Rev_Decay"))->isEnabled());
            QVERIFY(!editor->findChild<QWidget *>(QStringLiteral("horizontalSlider_Echo_Delay"))->isEnabled());

            window.MP3_ButtonSlot(2);
            QVERIFY2(outputHas("FE Mp3 values 1"), m_output.constData());
            // action_D disconnects, which the program logs as "client disconnected".
            window.deviceMenu(window.findChild<QAction *>(QStringLiteral("action_D")));
            QVERIFY2(outputHas("client disconnected"), m_output.constData());
            // The link is shut down while the window still exists.
            window.shutdownLink();
        }
        QVERIFY(QDir::setCurrent(oldCwd));
    }

    // The lines for the kinds of command the program sends.
    void describe_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("line");
        // Lines take the form: command byte in hex, command name, optionally the channel with its
        // label, then the remaining bytes as values.
        QTest::newRow("eq band") << bytes({0x09, 33, 2, 30, 120, 3, 4}) << "09 EqBand ch 33 (SUB2) values 2 30 120 3 4";
        QTest::newRow("graphic eq") << bytes({0x23, 50, 4, 20}) << "23 ToneGain ch 50 (GEQ8) values 4 20";
        QTest::newRow("heartbeat") << bytes({0xFA}) << "FA Heartbeat";
        QTest::newRow("user mode") << bytes({0xF3, 1, 5}) << "F3 UserMode values 1 5";
        QTest::newRow("mp3 mode") << bytes({0xFE, 4, 2}) << "FE Mp3 values 4 2";
        // The reported size, 2740, excludes the two F2 00 header bytes of the 2742-byte payload.
        QTest::newRow("scene") << bytes({0xF2, 0x00}) + QByteArray(2740, 'x') << "F2 Bulk scene upload (2740 bytes)";
        // An unrecognised command byte is still logged with its values under the name "unknown".
        QTest::newRow("unknown") << bytes({0x77, 1}) << "77 unknown values 1";
    }

    void describe()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, line);
        // describe is called directly, with no program or link involved.
        QCOMPARE(MixerConsole::describe(payload), line);
    }
};

// QTEST_MAIN creates the application object that the widget test needs; the moc include supplies
// the meta-object code for the classes declared in this file.
QTEST_MAIN(TstSimMixerProgram)
#include "tst_simmixerprogram.moc"
