// End to end: the connection life cycle of the main window against a scripted
// mixer over 127.0.0.1 — handshake and full load, heartbeat, DSP
// initialisation, wrong model, refusal, silent mixer, lost link, disconnect.
#include "tst_e2efixture.h"

#include <QTcpServer>

#include "ptyline.h"

using e2e::b;
using e2e::qlabel;

namespace {

// A scripted mixer behind a pseudo-terminal: the window opens the slave side
// by name as if it were the mixer's CH340 serial port.
struct PtyMixer
{
    PtyLine line;
    std::unique_ptr<ScriptedMixer> mixer;

    bool open()
    {
        if (!line.open())
            return false;
        mixer.reset(new ScriptedMixer);
        mixer->attachPty(line.master);
        return true;
    }
    ~PtyMixer()
    {
        if (mixer)
            mixer->detachPty(false);
        mixer.reset();
    }
};

} // namespace

class E2eConnect : public E2eBase
{
    Q_OBJECT

private:
    // The window is back in its idle state after a link-down reset.
    void verifyIdle()
    {
        QCOMPARE(Probe::connected(window.get()), 0);
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(window->windowTitle(), idleTitle());
        QVERIFY(!Probe::heartbeat(window.get())->isActive());
        QVERIFY(Probe::linkIcon(window.get())->isHidden());
        for (QWidget *w : Probe::mp3Widgets(window.get()))
            QVERIFY2(w->isHidden(), qPrintable(w->metaObject()->className()));
    }

    void verifyMetersCleared()
    {
        for (int ch = 0; ch < 28; ++ch) {
            QCOMPARE(AllData::inputChannels[ch].meter[0], 0);
            QCOMPARE(AllData::inputChannels[ch].meter[1], 0);
        }
        for (const EffectChannelData &c : AllData::effectChannels)
            QCOMPARE(c.meter[0] + c.meter[1], 0);
        for (const OutputChannelData &c : AllData::outputChannels)
            QCOMPARE(c.meter[0] + c.meter[1], 0);
        QCOMPARE(Probe::selectView(window.get())->mainMeterL(), 0);
        QCOMPARE(Probe::selectView(window.get())->mainMeterR(), 0);
        QCOMPARE(Probe::mainView(window.get())->mainMeterL(), 0);
        QCOMPARE(Probe::mainView(window.get())->mainMeterR(), 0);
        for (int ch : {0, 24, 31, 42})
            QCOMPARE(titleMeter(ch)->getLeftValue(), 0.0);
    }

    // Meters and an MP3 unit on screen, so that a reset has something to clear.
    void showMetersAndMp3() { showMetersAndMp3(*mixer); }
    void showMetersAndMp3(ScriptedMixer &mixer)
    {
        ScriptedMixer::Status s;
        for (int i = 0; i < 53; ++i)
            s.meters[i] = 10 + i;
        s.mainRight = 90;
        s.playing(3, 1, 5, 100, "a");
        mixer.pushStatus(s);
        QTRY_COMPARE(AllData::inputChannels[5].meter[0], 15);
        QTRY_VERIFY(!Probe::mp3Widgets(window.get()).first()->isHidden());
        QCOMPARE(Probe::selectView(window.get())->mainMeterL(), 53);
    }

private slots:
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    void connectAndFullLoad()
    {
        QVERIFY(e2e::loopbackOnly());
        QVERIFY(chooseConnect());
        // While connecting the window waits with the overlay up.
        QVERIFY(!window->isEnabled());
        QVERIFY(!Probe::overlay(window.get())->isHidden());
        QCOMPARE(Probe::overlay(window.get())->text(), qlabel("正在连接中，请稍后！"));

        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})) == 1, 5000);
        const QList<QByteArray> sent = mixer->payloads();
        QVERIFY2(sent.size() >= 4, qPrintable(QString::number(sent.size())));
        QCOMPARE(sent.mid(0, 4), (QList<QByteArray>{b({0xFF, 0xF7}), b({0xF0, 0x7F}), b({0xFF, 0xF2, 0x00}),
                                                     b({0xF5, 0x7F})}));
        // The status reply goes without acknowledgement; every other frame asks for one.
        const QList<SimMixer::Frame> frames = mixer->frames();
        QCOMPARE(int(frames.at(3).seq), 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(frames.at(i).seq != 0);
            QVERIFY(frames.at(i).checksumOk);
        }
        // The program acknowledged the identity, the connect result and the dump.
        QTRY_VERIFY(mixer->acks().size() >= 3);

        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(Probe::connected(window.get()), 1);
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(window->windowTitle(), connectedTitle());
        QVERIFY(!Probe::linkIcon(window.get())->isHidden());
        QVERIFY(!Probe::linkIcon(window.get())->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        QCOMPARE(Probe::heartbeat(window.get())->interval(), 3000);
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, AllData::titleText);
        QVERIFY(!dialogs.first().hasParent);   // an about box

        // The store holds exactly what the dump carried.
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));

        // The heartbeat follows 3 s after the load, and nothing else is sent meanwhile.
        const int before = mixer->frames().size();
        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xFA})) >= 1, 4500);
        QCOMPARE(mixer->frames().size(), before + 1);
        QCOMPARE(mixer->frames().last().payload, b({0xFA}));
        QVERIFY(mixer->frames().last().seq != 0);
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    void dspInitialisation()
    {
        mixer->setDspInitialisation(true, 400);
        QVERIFY(chooseConnect());
        // The first dump arrives while the DSP is still busy.
        QTRY_COMPARE_WITH_TIMEOUT(Probe::overlay(window.get())->text(),
                                  qlabel("数据更新完成,正在初始化DSP，请稍等。"), 4000);
        QVERIFY(!Probe::overlay(window.get())->isHidden());
        QCOMPARE(mixer->count(b({0xF5, 0x7F})), 0);
        QVERIFY(dialogs.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})) == 1, 5000);
        QCOMPARE(mixer->payloadsWithoutHeartbeat().mid(0, 5),
                 (QList<QByteArray>{b({0xFF, 0xF7}), b({0xF0, 0x7F}), b({0xFF, 0xF2, 0x00}), b({0xFF, 0xF2, 0x00}),
                                    b({0xF5, 0x7F})}));
        QTRY_VERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(Probe::connected(window.get()), 1);
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        // Loaded twice, greeted once.
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
        QCOMPARE(dialogs.size(), 1);
    }

    // A DSP initialisation half again as long as the answer wait (15 s against
    // 10 s, here scaled down to 1.5 s against 1 s) keeps the link while the
    // mixer sends a status frame every 200 ms; a silent mixer runs into it.
    void longDspInitialisation_data()
    {
        QTest::addColumn<bool>("statusFrames");
        QTest::newRow("status frames every 200 ms") << true;
        QTest::newRow("no frames meanwhile") << false;
    }

    void longDspInitialisation()
    {
        QFETCH(bool, statusFrames);
        window->setAnswerTimeout(1000);
        mixer->setDspInitialisation(true, 1500);
        QTimer status;
        status.setInterval(200);
        connect(&status, &QTimer::timeout, this, [this] {
            if (mixer->isConnected())
                mixer->pushStatus(ScriptedMixer::Status());
        });
        if (statusFrames)
            status.start();
        QVERIFY(chooseConnect());
        if (statusFrames) {
            QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})) == 1, 8000);
            QTRY_VERIFY(window->isEnabled());
            QCOMPARE(Probe::connected(window.get()), 1);
            QCOMPARE(mixer->count(b({0xFF, 0xF2, 0x00})), 2);
            QCOMPARE(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 0);
            QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 5000);
            QCOMPARE(dialogs.size(), 1);
            verifyIdle();
        }
    }

    void fragmentedStream()
    {
        // Every write of the mixer arrives in small pieces, a millisecond apart.
        mixer->setChunking({7, 1, 13, 3}, 1);
        QVERIFY(connectAndLoad(15000));
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
        ScriptedMixer::Status s;
        s.meters[42] = 99;
        s.mainRight = 98;
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        mixer->pushStatus(s);
        QTRY_COMPARE_WITH_TIMEOUT(redraw.count(), 1, 3000);
        QCOMPARE(AllData::outputChannels[10].meter[0], 99);
        QCOMPARE(dialogs.size(), 1);
    }

    void messagesBeforeTheConnectionAreIgnored()
    {
        AllData::inputChannels[0].meter[0] = 5;
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        // Right as the link comes up, before the handshake: a push and a status frame.
        ScriptedMixer::Status s;
        for (int &m : s.meters)
            m = 77;
        connect(mixer.get(), &SimMixer::clientConnected, this, [this, s] {
            mixer->push(b({0x01, 3, 0x99}));
            mixer->pushStatus(s);
        });
        QVERIFY(connectAndLoad());
        QVERIFY(sync.isEmpty());
        QVERIFY(redraw.isEmpty());
        QCOMPARE(AllData::inputChannels[0].meter[0], 5);
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
    }

    void linkTypeRequest()
    {
        QVERIFY(connectAndLoad());
        mixer->requestLinkType();
        QTRY_COMPARE(mixer->count(b({0xF7, 0x0C})), 1);
        QCOMPARE(mixer->frames().last().payload, b({0xF7, 0x0C, 0x02}));
    }

    void secondConnectResultChangesNothing()
    {
        QVERIFY(connectAndLoad());
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        mixer->push(b({0xF1, 0xF0, 0x7F}));
        QVERIFY(settle(sync));
        QCOMPARE(mixer->count(b({0xFF, 0xF2, 0x00})), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(window->windowTitle(), connectedTitle());
    }

    void connectWhileConnected()
    {
        QVERIFY(connectAndLoad());
        const int frames = mixer->frames().size();
        action("action_C")->trigger();
        SimMixer::settle(400);
        QCOMPARE(mixer->connectionCount(), 1);
        QCOMPARE(mixer->count(b({0xFF, 0xF7})), 1);
        QVERIFY(mixer->frames().size() <= frames + 1);   // at most a heartbeat
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
    }

    void wrongModel_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::newRow("model 33") << b({0xF7, 0x0F, 0x33});
        QTest::newRow("family 0E") << b({0xF7, 0x0E, 0x32});
    }

    void wrongModel()
    {
        QFETCH(QByteArray, identity);
        mixer->setIdentity(identity);
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        QVERIFY(chooseConnect());
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("请检查当前机型!")), 1, 4000);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().icon, QMessageBox::Information);
        QVERIFY(dialogs.first().hasParent);
        QCOMPARE(dialogs.first().title, AllData::titleText);
        // The link is closed and the handshake goes no further.
        QTRY_COMPARE(gone.count(), 1);
        QCOMPARE(mixer->payloads(), (QList<QByteArray>{b({0xFF, 0xF7})}));
        verifyIdle();
    }

    void connectionRefused()
    {
        mixer->setConnectResult(0x7E);
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        QVERIFY(chooseConnect());
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("联机失败!")), 1, 4000);
        QTRY_COMPARE(gone.count(), 1);
        QCOMPARE(mixer->payloads(), (QList<QByteArray>{b({0xFF, 0xF7}), b({0xF0, 0x7F})}));
        verifyIdle();
    }

    void silentMixer()
    {
        mixer->setSilent(true);
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        QVERIFY(chooseConnect());
        // The worker sends FF F7 four times, then gives up (about 2.8 s).
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 6000);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().icon, QMessageBox::Information);
        QCOMPARE(mixer->payloads(), (QList<QByteArray>{b({0xFF, 0xF7}), b({0xFF, 0xF7}), b({0xFF, 0xF7}), b({0xFF, 0xF7})}));
        QVERIFY(mixer->acks().isEmpty());
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
    }

    void networkTargetUnreachable()
    {
        // A port on 127.0.0.1 that nobody listens on.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        tearDown();
        QVERIFY(setUp(port));
        QVERIFY(chooseConnect());
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("conn err!")), 1, 5000);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(Probe::connected(window.get()), 0);
        QCOMPARE(window->windowTitle(), idleTitle());
    }

    void linkLostWhileConnected()
    {
        QVERIFY(connectAndLoad());
        showMetersAndMp3();
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        // From now on nothing is acknowledged: the next heartbeat runs into the
        // give-up. The timer's own 3 s period is covered by connectAndFullLoad;
        // here the tick comes at once.
        mixer->setSilent(true);
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        Probe::heartbeat(window.get())->start();
        window->timeDetectionConnStatus();
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 9000);
        QVERIFY(mixer->count(b({0xFA})) >= 4);
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
        verifyMetersCleared();
        // The store keeps what the mixer last sent.
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
    }

    void disconnect()
    {
        QVERIFY(connectAndLoad());
        showMetersAndMp3();
        AllData::inputChannels[4].fader = 77;   // an operator's value survives
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        action("action_D")->trigger();
        QTRY_COMPARE(mixer->count(b({0xF0, 0x00})), 1);
        QVERIFY(mixer->frames().last().seq != 0);
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
        verifyMetersCleared();
        QCOMPARE(AllData::inputChannels[4].fader, 77);
        const QStringList changed = DumpFixture::mismatches(mixer->dumpBody());
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.first().startsWith(QLatin1String("in[4].fader")), qPrintable(changed.first()));
        QVERIFY(dialogs.size() == 1);   // only "已连接!"

        // Disconnect while not connected does nothing.
        const int frames = mixer->frames().size();
        action("action_D")->trigger();
        SimMixer::settle(300);
        QCOMPARE(mixer->frames().size(), frames);

        // A new connection loads again and greets again (the operator has
        // closed the first greeting).
        dismissNotices();
        QVERIFY(connectAndLoad());
        QCOMPARE(mixer->connectionCount(), 2);
        QCOMPARE(mixer->count(b({0xFF, 0xF2, 0x00})), 2);
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 2);
        QCOMPARE(window->windowTitle(), connectedTitle());
    }

    void linkDownWhileConnected_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("box");
        QTest::newRow("connection withdrawn") << b({0xF1, 0xF0, 0x7E}) << qlabel("联机失败!");
        QTest::newRow("DSP failed") << b({0xF1, 0x00, 0x7E}) << qlabel("DSP初始化出错!");
        QTest::newRow("another model") << b({0xF7, 0x0F, 0x33}) << qlabel("请检查当前机型!");
    }

    void linkDownWhileConnected()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, box);
        QVERIFY(connectAndLoad());
        showMetersAndMp3();
        dialogs.clear();
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        mixer->push(message);
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(box), 1, 3000);
        // The same reset as a time-out: link closed, state idle, meters cleared, store kept.
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
        verifyMetersCleared();
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
        // The heartbeat stays quiet afterwards: its timer is stopped, and
        // nothing more reaches the mixer.
        QVERIFY(!Probe::heartbeat(window.get())->isActive());
        const int frames = mixer->frames().size();
        SimMixer::settle(300);
        QCOMPARE(mixer->frames().size(), frames);
    }

    void dspFailsWhileConnecting()
    {
        mixer->setDspInitialisation(true, 100, 0x7E);
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        QVERIFY(chooseConnect());
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("DSP初始化出错!")), 1, 4000);
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
        QCOMPARE(mixer->count(b({0xF5, 0x7F})), 0);
    }

    void serialLink()
    {
        PtyMixer serial;
        QVERIFY(serial.open());
        window->setSerialPortLister([&serial] {
            return QList<QPair<QString, QString>>{{serial.line.name, QStringLiteral("USB-SERIAL CH340")}};
        });
        QVERIFY(chooseConnect());
        QTRY_VERIFY_WITH_TIMEOUT(serial.mixer->count(b({0xF5, 0x7F})) == 1, 5000);
        QCOMPARE(serial.mixer->payloads().mid(0, 4),
                 (QList<QByteArray>{b({0xFF, 0xF7}), b({0xF0, 0x7F}), b({0xFF, 0xF2, 0x00}), b({0xF5, 0x7F})}));
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(Probe::connected(window.get()), 1);
        QCOMPARE(mixer->connectionCount(), 0);   // the network target was not needed
        QCOMPARE(Probe::linkIcon(window.get())->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral(":/new/prefix1/image/ic_usb.png")).toImage());
        serial.mixer->requestLinkType();
        QTRY_COMPARE(serial.mixer->count(b({0xF7, 0x0C})), 1);
        QCOMPARE(serial.mixer->frames().last().payload, b({0xF7, 0x0C, 0x01}));
        // F0 00 gets out only when nothing waits for its acknowledgement (the
        // close drops the queue): let the worker read the ack of F7 0C first.
        SimMixer::settle(300);
        action("action_D")->trigger();
        QTRY_COMPARE(serial.mixer->count(b({0xF0, 0x00})), 1);
        verifyIdle();
    }

    void serialDeviceLost()
    {
        PtyMixer serial;
        QVERIFY(serial.open());
        window->setSerialPortLister([&serial] {
            return QList<QPair<QString, QString>>{{serial.line.name, QStringLiteral("USB-SERIAL CH340")}};
        });
        QVERIFY(chooseConnect());
        QTRY_VERIFY_WITH_TIMEOUT(Probe::connected(window.get()) && window->isEnabled(), 5000);
        showMetersAndMp3(*serial.mixer);
        dialogs.clear();
        // Unplugged: the master side of the line goes away.
        serial.mixer->detachPty(true);
        serial.line.master = -1;
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("USB断开 !")), 1, 4000);
        QCOMPARE(dialogs.size(), 1);
        verifyIdle();
        verifyMetersCleared();
        const QStringList wrong = DumpFixture::mismatches(serial.mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
    }

    void serialCandidates_data()
    {
        QTest::addColumn<bool>("secondAnswers");
        QTest::newRow("the second answers") << true;
        QTest::newRow("none answers") << false;
    }

    void serialCandidates()
    {
        QFETCH(bool, secondAnswers);
        PtyMixer first, second;
        QVERIFY(first.open());
        QVERIFY(second.open());
        first.mixer->setSilent(true);
        second.mixer->setSilent(!secondAnswers);
        window->setSerialPortLister([&] {
            return QList<QPair<QString, QString>>{{first.line.name, QStringLiteral("USB-SERIAL CH340")},
                                                  {second.line.name, QStringLiteral("USB-SERIAL CH340")}};
        });
        QVERIFY(chooseConnect());
        // The first port gets FF F7 until the worker gives up; then the second is opened.
        QTRY_VERIFY_WITH_TIMEOUT(second.mixer->count(b({0xFF, 0xF7})) >= 1, 5000);
        QCOMPARE(first.mixer->count(b({0xFF, 0xF7})), 4);
        QVERIFY(dialogs.isEmpty());
        if (secondAnswers) {
            QTRY_VERIFY_WITH_TIMEOUT(second.mixer->count(b({0xF5, 0x7F})) == 1, 5000);
            QTRY_VERIFY(window->isEnabled());
            QCOMPARE(Probe::connected(window.get()), 1);
            QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
        } else {
            // The last candidate ends with the time-out; the network target is not tried.
            QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 5000);
            QCOMPARE(dialogs.size(), 1);
            verifyIdle();
        }
        QCOMPARE(mixer->connectionCount(), 0);
    }

    void unansweredWaitEnds_data()
    {
        QTest::addColumn<QByteArray>("unanswered");
        QTest::addColumn<bool>("dsp");
        QTest::newRow("identity") << b({0xFF, 0xF7}) << false;
        QTest::newRow("connect result") << b({0xF0, 0x7F}) << false;
        QTest::newRow("state dump") << b({0xFF, 0xF2, 0x00}) << false;
        QTest::newRow("DSP never done") << QByteArray() << true;
    }

    void unansweredWaitEnds()
    {
        QFETCH(QByteArray, unanswered);
        QFETCH(bool, dsp);
        QCOMPARE(window->answerTimeout(), int(MainWindow::DefaultAnswerTimeoutMs));
        window->setAnswerTimeout(400);
        if (!unanswered.isEmpty())
            mixer->setUnanswered({unanswered});
        mixer->setDspInitialisation(dsp, -1);
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        QVERIFY(chooseConnect());
        // Acknowledged but never answered: the wait ends as a time-out.
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 4000);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(!mixer->acks().isEmpty() || unanswered == b({0xFF, 0xF7}));
        QTRY_COMPARE(gone.count(), 1);
        verifyIdle();
        QCOMPARE(mixer->count(b({0xF5, 0x7F})), 0);
    }

    void slowAnswersKeepTheWaitAlive()
    {
        // Each answer takes longer than half the wait, the whole load far longer than it.
        window->setAnswerTimeout(900);
        mixer->setAckDelay(400);
        QVERIFY(chooseConnect());
        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})) == 1, 6000);
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(Probe::connected(window.get()), 1);
        QCOMPARE(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 0);
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
    }

    void serialCandidatesThatDoNotOpen()
    {
        // Two CH340 entries that cannot be opened and one other adapter: the
        // CH340 ones are tried and skipped silently, then the network target.
        window->setSerialPortLister([] {
            return QList<QPair<QString, QString>>{
                {QStringLiteral("/dev/m9tx-e2e-missing-0"), QStringLiteral("USB-SERIAL CH340")},
                {QStringLiteral("/dev/m9tx-e2e-missing-1"), QStringLiteral("Some other adapter")},
                {QStringLiteral("/dev/m9tx-e2e-missing-2"), QStringLiteral("USB2.0-Serial CH340 (COM7)")}};
        });
        QVERIFY(connectAndLoad());
        QVERIFY(dialogs.size() == 1);
        QCOMPARE(mixer->connectionCount(), 1);
        mixer->requestLinkType();
        QTRY_COMPARE(mixer->count(b({0xF7, 0x0C})), 1);
        QCOMPARE(mixer->frames().last().payload, b({0xF7, 0x0C, 0x02}));
    }
};

QTEST_MAIN(E2eConnect)
#include "tst_e2e_connect.moc"
