// End to end: the main window under floods and long runs of pushes from the
// mixer over 127.0.0.1. What waits for the window stays bounded, a loss of
// the link overtakes the frames still waiting, the next connection finds a
// fresh mixer on the same port, and in normal use nothing is dropped.
#include "tst_e2efixture.h"

#include "dslider.h"
#include "floodmixer.h"
#include "linkbytes.h"
#include "ui_selectview.h"

using communication::CommunicationExecute;
using e2e::b;
using e2e::qlabel;

class E2eFlood : public E2eBase
{
    Q_OBJECT

    CommunicationExecute *link() const { return Probe::link(window.get()); }

    bool loaded() const { return Probe::connected(window.get()) && window->isEnabled(); }

    int lossBoxes() const
    {
        return dialogsWithText(qlabel("通信超时，请检查相应的接口!")) + dialogsWithText(qlabel("USB断开 !"));
    }

private slots:
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    // A mixer that floods pushes for a few seconds and reads nothing: the
    // window keeps at most the worker's bound waiting, sees the link lost,
    // and its next connection loads a fresh mixer on the same port, with
    // nothing of the flood handled after it.
    void shortFloodThenFreshMixer()
    {
        const quint16 port = mixer->port();
        mixer->stop();
        FloodMixer flood;
        QVERIFY(flood.listen(port));
        QVERIFY(chooseConnect());
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 1);
        // The operator closes the greeting; the next connection greets anew.
        dismissNotices();

        flood.startFlood(FloodMixer::parameterPushes(), 100000, 3000);
        int mostWaiting = 0;
        QVERIFY(QTest::qWaitFor([&] {
            mostWaiting = qMax(mostWaiting, link()->waitingFrames());
            return !flood.flooding();
        }, 15000));
        QVERIFY(flood.framesSent() > CommunicationExecute::MaxWaitingFrames);
        QVERIFY2(mostWaiting <= CommunicationExecute::MaxWaitingFrames, qPrintable(QString::number(mostWaiting)));
        flood.stop();
        QVERIFY(mixer->listen(port));

        QTRY_COMPARE_WITH_TIMEOUT(lossBoxes(), 1, 15000);
        QCOMPARE(Probe::connected(window.get()), 0);
        QVERIFY(chooseConnect());
        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xFF, 0xF7})) == 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})) == 1 && loaded(), 5000);
        SimMixer::settle(300);
        const QStringList wrong = DumpFixture::mismatches(mixer->dumpBody());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1String(", "))));
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 2);
        QCOMPARE(dialogs.size(), 3);
    }

    // Frames read on a link and not yet handled when the link is lost, or
    // when the worker has opened a new one, are never handled: not a push,
    // not a refusal, not another model's identity.
    void lossOvertakesWaitingFrames_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("link lost") << false;
        QTest::newRow("new link opened") << true;
    }

    void lossOvertakesWaitingFrames()
    {
        QFETCH(bool, reopen);
        QVERIFY(connectAndLoad());
        dialogs.clear();
        const int fader = AllData::inputChannels[3].fader;
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        link()->setAutoTick(false);
        mixer->push(b({0x01, 3, (fader + 1) % 250}));
        mixer->push(b({0xF1, 0xF0, 0x7E}));
        mixer->push(b({0xF7, 0x0F, 0x33}));
        // Read and handed over while this thread runs no events: the batch waits.
        QVERIFY(link()->waitForReceived(mixer->sentBytes()));
        link()->tickNow();
        QCOMPARE(link()->waitingFrames(), 3);
        if (reopen)
            linkbytes::callInWorker(*link(), [this] { link()->init(SimMixer::host(), mixer->port()); });
        else
            linkbytes::callInWorker(*link(), [this] { link()->Exception_slot(-3); });
        link()->setAutoTick(true);

        if (reopen) {
            // The window answers the new link's status with the handshake.
            QTRY_VERIFY_WITH_TIMEOUT(mixer->count(b({0xFF, 0xF7})) == 2, 5000);
            QCOMPARE(mixer->connectionCount(), 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("USB断开 !")), 1, 5000);
            QCOMPARE(Probe::connected(window.get()), 0);
        }
        SimMixer::settle(300);
        QCOMPARE(link()->waitingFrames(), 0);
        QCOMPARE(dialogs.size(), reopen ? 0 : 1);
        QCOMPARE(AllData::inputChannels[3].fader, fader);
        for (const QList<QVariant> &s : qAsConst(sync))
            QVERIFY(s.at(0).toInt() != 1);
    }

    // A long run of pushes, far more than the worker lets wait at a time:
    // every one is handled once and in the order sent, and each parameter
    // ends at the last value pushed, in the store and on the overview.
    void longRunOfPushes()
    {
        QVERIFY(connectAndLoad());
        QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(Probe::selectView(window.get())));
        const int rounds = 120;
        const auto faderOf = [](int r, int ch) { return (r * 37 + ch * 11) % 251; };
        const auto panOf = [](int r, int ch) { return (r * 53 + ch * 7) % 201; };
        const auto muteOf = [](int r, int ch) { return (r + ch) % 2 ? 0x7F : 0; };
        QByteArray stream;
        QList<QVector<int>> expected;
        for (int r = 0; r < rounds; ++r)
            for (int ch = 0; ch < 28; ++ch) {
                for (const QByteArray &p : {b({0x01, ch, faderOf(r, ch)}), b({0x10, ch, panOf(r, ch)}),
                                            b({0x02, ch, muteOf(r, ch)})}) {
                    stream += SimMixer::frame(p, mixer->nextSeq());
                    expected << QVector<int>{quint8(p.at(0)), ch, 0};
                }
            }
        QVERIFY(expected.size() > 2 * CommunicationExecute::MaxWaitingFrames);
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        const int acked = mixer->acks().size();
        mixer->sendRaw(stream);
        QTRY_VERIFY_WITH_TIMEOUT(sync.count() >= expected.size(), 30000);
        SimMixer::settle(200);
        QList<QVector<int>> seen;
        for (const QList<QVariant> &s : qAsConst(sync))
            seen << QVector<int>{s.at(0).toInt(), s.at(1).toInt(), s.at(2).toInt()};
        QCOMPARE(seen, expected);
        QTRY_COMPARE(mixer->acks().size(), acked + expected.size());

        const Ui_SelectView &f = Probe::selectView(window.get())->form();
        for (int ch = 0; ch < 28; ++ch) {
            const InputChannelData &c = AllData::inputChannels[ch];
            QCOMPARE(c.fader, faderOf(rounds - 1, ch));
            QCOMPARE(c.pan, panOf(rounds - 1, ch));
            QCOMPARE(c.mute, muteOf(rounds - 1, ch));
            QCOMPARE(f.horizontalSlider[ch]->value(), faderOf(rounds - 1, ch));
            if (ch < 27)
                QCOMPARE(f.horizontalSlider_Pan[ch]->value(), panOf(rounds - 1, ch));
        }
        QCOMPARE(dialogs.size(), 1);   // only "已连接!"
        QCOMPARE(Probe::connected(window.get()), 1);
    }
};

QTEST_MAIN(E2eFlood)
#include "tst_e2e_flood.moc"
