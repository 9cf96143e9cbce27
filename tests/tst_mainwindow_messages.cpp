// The main window's side of the mixer's messages: pushes announced to the
// pages, block and system messages with their menus and boxes, the menus
// after a full load, status frames with meters and the MP3 part, the MP3
// buttons and the system settings menus.
#include "tst_mainwindowfixture.h"

#include "dslider.h"
#include "tone.h"
#include "ui_selectview.h"

using namespace mwtest;

using Syncs = QList<QVector<int>>;
// Registers the list of announcements with Qt's meta-type system so QTest data columns and QFETCH
// can carry it. Each inner vector is one announcement of three numbers; for example, the fader
// push 01 05 80 gives {1, 5, 0}.
Q_DECLARE_METATYPE(Syncs)

class MainWindowMessagesTest : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and released in cleanupTestCase, so it outlives every
    // WindowFixture that the tests build.
    std::unique_ptr<LoopbackFolder> m_folder;

    // Makes a status frame by putting the byte 0xF5 in front of a body. The tests build bodies
    // with WindowFixture::statusBody and pass them through here.
    static QByteArray status(const QByteArray &body) { return QByteArray(1, char(0xF5)) + body; }

private slots:
    // A failed check here stops the whole run before any test function, because QtTest skips every
    // test once initTestCase fails.
    void initTestCase()
    {
        m_folder = std::make_unique<LoopbackFolder>();
        QVERIFY(m_folder->isValid());
    }

    void cleanupTestCase() { m_folder.reset(); }

    // What reaches the pages for each push; the store side is MixerMessage's.
    void pushes_data()
    {
        // Each row feeds one payload and lists the announcements it must produce. For the eq band,
        // delay, graphic EQ insert and effect parameter rows, the third number is the payload's
        // third byte: 0x0E gives 14, and channel 60 with 0x07 gives {36, 60, 7}. For the fader it
        // is 0 whatever value was pushed.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<Syncs>("syncs");
        QTest::newRow("fader") << bytes({0x01, 0x05, 0x80}) << true << Syncs{{1, 5, 0}};
        QTest::newRow("eq band of an output") << bytes({0x09, 0x22, 0x0E, 0x70, 0x05, 0x01, 0x02}) << true
                                              << Syncs{{9, 34, 14}};
        // Announcement and storage are judged apart: an input's band 5 is announced though the
        // store keeps nothing.
        QTest::newRow("eq band 5 of an input: nothing stored, still announced")
            << bytes({0x09, 0x03, 0x05, 0x70, 0x05, 0x01, 0x02}) << true << Syncs{{9, 3, 5}};
        QTest::newRow("delay of an effect") << bytes({0x0E, 0x1D, 0x01, 0x10}) << true << Syncs{{14, 29, 1}};
        QTest::newRow("graphic EQ insert of channel 60") << bytes({0x24, 60, 0x07}) << true << Syncs{{36, 60, 7}};
        QTest::newRow("effect parameter") << bytes({0x20, 0x1C, 0x00, 0x01, 0x33}) << true << Syncs{{32, 28, 0}};
        // Being disconnected drops the push entirely; the next row shows that a fader push one
        // byte short is dropped too.
        QTest::newRow("mute while not connected") << bytes({0x02, 0x05, 0x7F}) << false << Syncs{};
        QTest::newRow("two-byte fader") << bytes({0x01, 0x05}) << true << Syncs{};
        QTest::newRow("short eq band") << bytes({0x09, 0x03, 0x01, 0x70, 0x05, 0x01}) << true << Syncs{};
        // Every code here comes with five bytes, which is more than enough length, so only the
        // code itself decides that nothing is announced. The row names print the code in hex, for
        // example "code 1f".
        for (int code : {0x1F, 0x21, 0x2B, 0xF0, 0xF3, 0xFA})
            QTest::newRow(qPrintable(QStringLiteral("code %1 only we send").arg(code, 2, 16)))
                << bytes({code, 0x05, 0x01, 0x02, 0x03}) << true << Syncs{};
        QTest::newRow("empty payload") << QByteArray() << true << Syncs{};
        // The all-faders block gives one announcement, code 1 on channel 242, not one per channel.
        // The next row, with 42 value bytes instead of 43, is short and announces nothing.
        QTest::newRow("all faders") << (bytes({0xF2, 0x01, 0x00}) + QByteArray(43, char(0x40))) << true
                                    << Syncs{{1, 242, 0}};
        QTest::newRow("all faders, short") << (bytes({0xF2, 0x01, 0x00}) + QByteArray(42, char(0x40))) << true
                                           << Syncs{};
        // Eq gains are announced as {9, channel, 0} whatever the marker byte holds, while channel
        // 43 yields nothing.
        QTest::newRow("eq gains, marker not 01") << bytes({0xF2, 0x09, 0x03, 0x02, 1, 2, 3, 4, 5}) << true
                                                 << Syncs{{9, 3, 0}};
        QTest::newRow("eq gains of channel 43") << bytes({0xF2, 0x09, 43, 0x01, 1, 2, 3, 4, 5}) << true
                                                << Syncs{};
        // Send blocks are announced only for the slot each row accepts: fx sends in slot 2 give
        // {17, 0, 0} and slot 4 gives nothing. Aux sends in slot 1 give {20, 0, 0}, while slot 2
        // or a disconnected link give nothing.
        QTest::newRow("fx sends") << (bytes({0xF2, 0x11, 0x02}) + QByteArray(16, char(9))) << true
                                  << Syncs{{17, 0, 0}};
        QTest::newRow("fx sends, slot 4") << (bytes({0xF2, 0x11, 0x04}) + QByteArray(16, char(9))) << true
                                          << Syncs{};
        QTest::newRow("aux sends") << (bytes({0xF2, 0x14, 0x01}) + QByteArray(32, char(9))) << true
                                   << Syncs{{20, 0, 0}};
        QTest::newRow("aux sends, slot 2") << (bytes({0xF2, 0x14, 0x02}) + QByteArray(32, char(9))) << true
                                           << Syncs{};
        QTest::newRow("aux sends while not connected") << (bytes({0xF2, 0x14, 0x01}) + QByteArray(32, char(9)))
                                                       << false << Syncs{};
    }

    void pushes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, connected);
        QFETCH(Syncs, syncs);
        // A fresh window per row, so no announcement or record carries over between rows.
        WindowFixture f;
        // Rows marked not connected keep the fixture's startup state, which those rows show is
        // enough for a push to be ignored.
        if (connected)
            f.connectMixer();
        // Every row runs with effect slot 0 given type 1, including the effect-parameter row that
        // addresses slot 0.
        AllData::effectChannels[0].effectType = 1;
        f.feed(payload);
        // Pushes only update the pages: besides the expected announcements, no box opens and
        // nothing is sent back.
        QCOMPARE(f.syncs, syncs);
        QVERIFY(f.boxes.isEmpty());
        QVERIFY(f.sent().isEmpty());
    }

    void pushReachesTheStore()
    {
        WindowFixture f;
        f.connectMixer();
        // SUB3 linked at 0.5: a main fader push moves it too.
        AllData::mixEditFlags[2] = 127;
        AllData::mixEditRatios[2] = 0.5f;
        // Channel 42 is the main fader, stored at outputChannels[10]. 0xC9 is 201, and 201 × 0.5 =
        // 100.5, which reaches SUB3 (outputChannels[2]) as 100, while only main's push is
        // announced.
        f.feed({0x01, 42, 0xC9});
        QCOMPARE(AllData::outputChannels[10].fader, 0xC9);
        QCOMPARE(AllData::outputChannels[2].fader, 100);
        QCOMPARE(f.syncs, (Syncs{{1, 42, 0}}));
        // AllData is shared by every test, so the link is cleared again; otherwise later tests
        // would start with SUB3 linked.
        AllData::mixEditFlags[2] = 0;
    }

    // After any fader push or all-faders block every bus linked to main (any
    // flag but 0) stands at ratio x the main fader, as after the operator's
    // own move; the pushed faders stay as sent. The page shown on either side
    // shows it, and nothing goes back to the mixer.
    void faderPushMovesLinkedBuses_data()
    {
        // Each row gives the payload, the bus that carries the link, its flag, and the faders
        // expected afterwards for that bus and for main.
        QTest::addColumn<bool>("channelPage");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("busAfter");
        QTest::addColumn<int>("mainAfter");
        // Before each row: main at 180, every bus at 40, the row's bus at
        // ratio 0.5 with its flag.
        const auto block = [](int main, int bus, int busValue) {
            // Builds an all-faders block: the header F2 01 00, then one byte per channel set to
            // 60, so byte 3 + channel holds that channel's value. Main and the row's bus are then
            // overwritten.
            QByteArray p = bytes({0xF2, 0x01, 0x00}) + QByteArray(AllData::ChannelCount, char(60));
            p[3 + AllData::MainChannel] = char(main);
            p[3 + AllData::FirstOutput + bus] = char(busValue);
            return p;
        };
        // Worked values at ratio 0.5: main 200 gives the bus 100, 120 gives 60, and 255 gives 127
        // (127.5 truncated) while main itself stays 255. A push to another channel, to the linked
        // bus itself or to 242 sets the bus to 180 × 0.5 = 90, overriding a pushed 30. Flag 0
        // leaves the bus at 40 or as pushed (30, 77). A block with main 251 gives 125.
        const struct {
            const char *name;
            QByteArray payload;
            int bus;
            int flag;
            int busAfter;
            int mainAfter;
        } rows[] = {
            {"main, SUB3 127", bytes({0x01, 42, 200}), 2, 127, 100, 200},
            {"main, SUB3 1", bytes({0x01, 42, 200}), 2, 1, 100, 200},
            {"main, SUB3 0", bytes({0x01, 42, 200}), 2, 0, 40, 200},
            {"main, AUX2 1", bytes({0x01, 42, 120}), 9, 1, 60, 120},
            {"main beyond 250 stays as sent, AUX1 127", bytes({0x01, 42, 255}), 8, 127, 127, 255},
            {"another channel, SUB8 1", bytes({0x01, 5, 30}), 7, 1, 90, 180},
            {"another channel, AUX1 0", bytes({0x01, 5, 30}), 8, 0, 40, 180},
            {"the linked bus, SUB1 127", bytes({0x01, 32, 30}), 0, 127, 90, 180},
            {"the linked bus, AUX2 1", bytes({0x01, 41, 30}), 9, 1, 90, 180},
            {"a free bus, SUB1 0", bytes({0x01, 32, 30}), 0, 0, 30, 180},
            {"242, SUB5 1", bytes({0x01, 242, 30}), 4, 1, 90, 180},
            {"242, AUX1 0", bytes({0x01, 242, 30}), 8, 0, 40, 180},
            {"block, AUX1 127", block(200, 8, 77), 8, 127, 100, 200},
            {"block, SUB2 1", block(200, 1, 77), 1, 1, 100, 200},
            {"block, AUX2 0", block(200, 9, 77), 9, 0, 77, 200},
            {"block, main 251, SUB4 127", block(251, 3, 77), 3, 127, 125, 251},
        };
        // Each row runs twice: once with the overview page showing the bus, and once with the
        // bus's own channel page.
        for (bool channelPage : {false, true})
            for (const auto &row : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(channelPage ? "channel page" : "overview",
                                                                      row.name)))
                    << channelPage << row.payload << row.bus << row.flag << row.busAfter << row.mainAfter;
    }

    void faderPushMovesLinkedBuses()
    {
        QFETCH(bool, channelPage);
        QFETCH(QByteArray, payload);
        QFETCH(int, bus);
        QFETCH(int, flag);
        QFETCH(int, busAfter);
        QFETCH(int, mainAfter);
        WindowFixture f;
        f.connectMixer();
        // Every bus is reset to flag 0 and fader 40 so that only the row's bus is linked. Main
        // sits in outputChannels at MainChannel - FirstOutput.
        for (int b = 0; b < AllData::MixBusCount; ++b) {
            AllData::mixEditFlags[b] = 0;
            AllData::outputChannels[b].fader = 40;
        }
        AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput].fader = 180;
        AllData::mixEditFlags[bus] = flag;
        AllData::mixEditRatios[bus] = 0.5f;
        const int busChannel = AllData::FirstOutput + bus;
        SelectView *overview = Probe::selectView(f.get());
        MainView *channels = Probe::mainView(f.get());
        // Showing the start values first means the later checks of the overview prove that the
        // push reached it, not that it was drawn late.
        overview->refreshAll();   // shows the start values
        // The channel page is entered on the bus's own channel; the overview instead selects the
        // bus through its button.
        if (channelPage) {
            f->enterInterface(busChannel);
            QCOMPARE(channels->outputChannel(), busChannel);
        } else {
            f->enterSelectWindow();
            overview->form().toolButton_S[bus]->click();
        }
        // Drops whatever opening the page sent or announced, so that only the push's own effects
        // are checked.
        f.clearRecords();

        f.feed(payload);
        QCOMPARE(AllData::outputChannels[bus].fader, busAfter);
        QCOMPARE(AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput].fader, mainAfter);
        // Neither queued nor direct sends happen: the linked move is not echoed to the mixer.
        QVERIFY(f.sent().isEmpty());
        QVERIFY(f.sentDirect().isEmpty());

        // The expected text comes from the same helper the window uses, so the check follows its
        // label format rather than a fixed string.
        QLabel expected;
        AllData::setFaderLabel(&expected, busAfter);
        if (channelPage) {
            QCOMPARE(channels->findChild<DSlider *>(QStringLiteral("horizontalSlider_Output"))->value(), busAfter);
            QCOMPARE(channels->findChild<QLabel *>(QStringLiteral("label_Output_Vol"))->text(), expected.text());
        }
        // The overview's output faders show the store whichever page is shown.
        QCOMPARE(overview->form().horizontalSlider[busChannel]->value(), busAfter);
        QCOMPARE(overview->form().label_level[busChannel]->text(), expected.text());
        QVERIFY(f.sent().isEmpty());
        AllData::mixEditFlags[bus] = 0;
    }

    // The link's batches: every payload in order, a long batch in passes with
    // the event loop's turn between them; a batch of another link generation
    // (one closed since) is dropped whole; a batch delivered while a handler
    // is still at work (here: while it opens a box) is handled only behind the
    // rest of the current one.
    void batches()
    {
        WindowFixture f;
        // The current link's generation. Batches stamped with it are handled; others are dropped.
        const quint32 generation = Probe::link(f.get())->generation();
        const auto batch = [](quint32 g, const QList<QByteArray> &payloads) {
            return communication::LinkBatch(g, payloads.toVector(), nullptr);
        };
        QList<int> faders;   // channel 3's fader at each of its announcements
        // Records the stored fader each time channel 3 is announced, which shows whether the store
        // was updated before the announcement.
        QObject::connect(f.get(), &MainWindow::Synchronized_sign, f.get(), [&faders](int code, int ch) {
            if (code == 1 && ch == 3)
                faders << AllData::inputChannels[3].fader;
        });
        f.connectMixer();
        // Three payloads in one batch give three announcements in order. The recorded faders 10
        // then 20 show that each payload is stored before it is announced.
        f->onResponseBatch(batch(generation, {bytes({0x01, 3, 10}), bytes({0x02, 4, 0x7F}), bytes({0x01, 3, 20})}));
        QCOMPARE(f.syncs, (Syncs{{1, 3, 0}, {2, 4, 0}, {1, 3, 0}}));
        QCOMPARE(faders, (QList<int>{10, 20}));

        // A long batch leaves the event loop its turn between passes.
        QList<QByteArray> run;
        QList<int> values;
        // The values run (i × 7) % 250, so the last one is 999 × 7 = 6993, and 6993 % 250 = 243.
        for (int i = 0; i < 1000; ++i) {
            values << (i * 7) % 250;
            run << bytes({0x01, 3, values.last()});
        }
        faders.clear();
        int handledBeforeEvent = -1;
        // The queued call runs only when the event loop gets a turn, and it records how many
        // payloads had been handled by then.
        QMetaObject::invokeMethod(f.get(), [&] { handledBeforeEvent = faders.size(); }, Qt::QueuedConnection);
        f->onResponseBatch(batch(generation, run));
        // QTRY_COMPARE spins the event loop until all 1000 values have arrived, letting the later
        // passes run.
        QTRY_COMPARE(faders.size(), values.size());
        QCOMPARE(faders, values);
        // A count strictly between 0 and 1000 proves the batch was split into passes with the
        // queued event run in between.
        QVERIFY2(handledBeforeEvent > 0 && handledBeforeEvent < values.size(), qPrintable(QString::number(handledBeforeEvent)));

        f.clearRecords();
        // A batch stamped generation + 1 is dropped whole: neither the fader push nor the second
        // payload has any effect, and the fader stays at 243.
        f->onResponseBatch(batch(generation + 1, {bytes({0x01, 3, 30}), bytes({0xF7, 0x0F, 0x33})}));
        QVERIFY(f.syncs.isEmpty());
        QVERIFY(f.boxes.isEmpty());
        QCOMPARE(AllData::inputChannels[3].fader, values.last());

        // A payload that ends the link drops the rest of its batch and every
        // later batch of that link, also before the worker has closed it.
        const bool wasConnected = Probe::connected(f.get());
        f.clearRecords();
        // The first payload ends the link, so the fader push and the last payload behind it are
        // dropped, and so is the next batch of the same generation.
        f->onResponseBatch(batch(generation, {bytes({0xF7, 0x0F, 0x33}), bytes({0x01, 3, 31}), bytes({0xF1, 0xF0, 0x7F})}));
        f->onResponseBatch(batch(generation, {bytes({0x01, 3, 32})}));
        QVERIFY(wasConnected);
        QVERIFY(!Probe::connected(f.get()));
        QVERIFY(f.syncs.isEmpty());
        QCOMPARE(AllData::inputChannels[3].fader, values.last());
        f.clearRecords();

        // The full load of a new connection greets with a box; a batch that
        // arrives while it opens waits behind the rest of the current one.
        f->deviceMenu(f.action("action_D"));
        // Closing with action_D, opening with action_C, reporting LinkTcpConnected and feeding the
        // two payloads happen in this order, before the full load is delivered below.
        f->deviceMenu(f.action("action_C"));
        f->CommInitStatus(LinkTcpConnected);
        f.feed({0xF7, 0x0F, 0x32});
        f.feed({0xF1, 0xF0, 0x7F});
        faders.clear();
        // The opener records each box and, on the first one only, delivers another batch from
        // inside the running handler.
        f->setNoticeOpener([&](QMessageBox &box) {
            f.boxes << recordNotice(box);
            if (f.boxes.size() == 1)
                f->onResponseBatch(batch(generation, {bytes({0x01, 3, 50})}));
        });
        // A full load followed by fader 40. Recorded faders of {40, 50} show that the batch
        // delivered during the box waited until 40 was handled.
        f->onResponseBatch(batch(generation, {DumpFixture::payload(DumpFixture::bodyFromStore()), bytes({0x01, 3, 40})}));
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("已连接!")});
        QCOMPARE(faders, (QList<int>{40, 50}));
    }

    // The mixer's whole state arrives while the graphic-EQ dialog is open
    // (a user mode recalled on the mixer's panel): the dialog shows it.
    void fullStateWhileGraphicEqOpen()
    {
        WindowFixture f;
        f.connectMixer();
        Tone *tone = Probe::tone(f.get());
        tone->show();
        QVERIFY(tone->isVisible());
        // These values go into the store only to build the dump. The store is then changed to 20
        // and 0, so reading 200 after the feed proves the dump was applied and reached the open
        // dialog.
        AllData::toneGain[0][4] = 200;
        AllData::toneInsert[0] = 3;
        const QByteArray dump = DumpFixture::payload(DumpFixture::bodyFromStore());
        AllData::toneGain[0][4] = 20;
        AllData::toneInsert[0] = 0;
        f.feed(dump);
        QCOMPARE(AllData::toneGain[0][4], 200);
        QCOMPARE(tone->bandSlider(4)->value(), 200);
        QCOMPARE(tone->bandLabel(4)->text(), Tone::bandText(200));
        tone->hide();
        // Applying the full state sends no frames to the mixer.
        QVERIFY(f.frames.isEmpty());
    }

    void channelCopy()
    {
        WindowFixture f;
        f.connectMixer();
        InputChannelData &source = AllData::inputChannels[3];
        InputChannelData &target = AllData::inputChannels[5];
        source.pan = 33;
        source.toSub[2] = 127;
        source.fader = 150;
        target.fader = 20;
        AllData::customChannelNames[1] = QStringLiteral("Kick");
        // F6 03 05 copies channel 3 onto channel 5. Pan and the sub routing follow, while the
        // target's fader stays at 20.
        f.feed({0xF6, 0x03, 0x05});
        QCOMPARE(target.pan, 33);
        QCOMPARE(target.toSub[2], 127);
        QCOMPARE(target.fader, 20);
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("复制完成! ")});
        // The box is opened without a parent.
        QVERIFY(!f.boxes.at(0).hasParent);
        QVERIFY(f.syncs.isEmpty());
        // The overview was current: it was refreshed from the store.
        QCOMPARE(Probe::selectView(f.get())->findChild<QLineEdit *>(QStringLiteral("lineEdit_Name_CH2"))->text(),
                 QStringLiteral("Kick"));
        AllData::customChannelNames[1].clear();

        // A copy across kinds changes nothing but is reported all the same
        // (in a new box once the operator has closed the first).
        f.dismissNotices();
        f.clearRecords();
        const auto before = DumpFixture::snapshot();
        // 0x1E is the target of a copy across kinds: the snapshot is unchanged, yet one box is
        // counted.
        f.feed({0xF6, 0x03, 0x1E});
        QVERIFY(DumpFixture::snapshot() == before);
        QCOMPARE(f.boxes.size(), 1);

        // Short, or not connected: nothing at all.
        f.clearRecords();
        f.feed({0xF6, 0x03});
        QVERIFY(f.boxes.isEmpty());
        // Sets the window's connected flag to 0 directly instead of going through a disconnect.
        Probe::connected(f.get()) = 0;
        f.feed({0xF6, 0x03, 0x05});
        QVERIFY(f.boxes.isEmpty());
    }

    void eqReset()
    {
        WindowFixture f;
        f.connectMixer();
        AllData::outputChannels[3].eqGain[14] = 200;
        AllData::inputChannels[2].eqGain[4] = 199;
        AllData::inputChannels[2].eqGain[0] = 1;
        // 35 addresses outputChannels[3], just as 42 addresses [10] above; band 14 returns to 120.
        f.feed({0xFD, 35});
        QCOMPARE(AllData::outputChannels[3].eqGain[14], 120);
        f.feed({0xFD, 2});
        QCOMPARE(AllData::inputChannels[2].eqGain[0], 120);
        // An input reset sets band 0 back to 120 but leaves band 4 at 199.
        QCOMPARE(AllData::inputChannels[2].eqGain[4], 199);
        const auto before = DumpFixture::snapshot();
        // Channel 43 and an empty reset leave the whole store unchanged.
        f.feed({0xFD, 43});
        f.feed({0xFD});
        QVERIFY(DumpFixture::snapshot() == before);
        QVERIFY(f.boxes.isEmpty());
    }

    void playModeMessage()
    {
        WindowFixture f;
        f.connectMixer();
        // Mode 2 sets both the stored mode and the button's tooltip and image.
        f.feed({0xFE, 0x04, 0x02});
        QCOMPARE(AllData::mp3PlayMode, 2);
        QCOMPARE(Probe::mp3Mode(f.get())->toolTip(), QStringLiteral("单曲循环"));
        QVERIFY(Probe::mp3Mode(f.get())->styleSheet().contains(QLatin1String("repeat.png")));
        // Another sub-code and a message short of its value both leave mode 2 in place.
        f.feed({0xFE, 0x05, 0x03});
        f.feed({0xFE, 0x04});
        QCOMPARE(AllData::mp3PlayMode, 2);
    }

    void mixEditFlagsMessage()
    {
        WindowFixture f;
        f.connectMixer();
        AllData::outputChannels[10].fader = 0;
        AllData::outputChannels[1].fader = 60;
        AllData::outputChannels[8].fader = 0;
        // The message is 1B 00 followed by ten flag bytes, one per bus; buses 1 and 8 get 127 and
        // the rest 0.
        QByteArray flags = bytes({0x1B, 0x00});
        for (int i = 0; i < 10; ++i)
            flags.append(char(i == 1 || i == 8 ? 127 : 0));
        f.feed(flags);
        const QList<QAction *> entries = Probe::mixEditGroup(f.get())->actions();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(entries.at(i)->isChecked(), i == 1 || i == 8);
        // Linking raises zero faders to 1: main goes 0 → 1 and bus 8 goes 0 → 1. The ratios are
        // then bus over main: 60 / 1 = 60 and 1 / 1 = 1.
        QCOMPARE(AllData::outputChannels[10].fader, 1);
        QCOMPARE(AllData::outputChannels[8].fader, 1);
        QCOMPARE(AllData::mixEditRatios[1], 60.0f);
        QCOMPARE(AllData::mixEditRatios[8], 1.0f);
        QVERIFY(f.syncs.isEmpty());
        QVERIFY(f.sent().isEmpty());   // raised faders are not sent

        // Eleven bytes are one flag short.
        flags.chop(1);
        // Byte 3 is bus 1's flag, so bus 1 staying checked shows that the short message was
        // ignored.
        flags[3] = 0;
        f.feed(flags);
        QVERIFY(entries.at(1)->isChecked());
        // The flags are cleared for the tests that follow.
        for (int i = 0; i < 10; ++i)
            AllData::mixEditFlags[i] = 0;
    }

    void menuMessages_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("checked");   // empty: the menu is left as it was
        QTest::addColumn<int>("footSwitch1");
        QTest::addColumn<int>("footSwitch2");
        QTest::addColumn<int>("recordDevice");
        QTest::addColumn<int>("playDevice");
        // Channel bytes 0x1C and 0x00 select foot switch 1, 0x1E and 0x1F select foot switch 2,
        // and 0x20 selects neither. Values 1, 2 and 3 stand for FX1, FX2 and both, or FX3, FX4 and
        // both. A column of -1 means the field is left untouched.
        QTest::newRow("foot switch 1 = Fx2") << bytes({0x22, 0x1C, 0x02}) << "action_FX2" << 2 << -1 << -1 << -1;
        QTest::newRow("foot switch 1 from channel 0") << bytes({0x22, 0x00, 0x03}) << "action_FX1_FX2" << 3 << -1
                                                      << -1 << -1;
        QTest::newRow("foot switch 2 = Fx3+Fx4") << bytes({0x22, 0x1E, 0x03}) << "action_FX3_FX4" << -1 << 3
                                                 << -1 << -1;
        QTest::newRow("foot switch 2 from 31") << bytes({0x22, 0x1F, 0x01}) << "action_FX3" << -1 << 1 << -1 << -1;
        QTest::newRow("foot switch value 7: stored, menu kept") << bytes({0x22, 0x1C, 0x07}) << QString() << 7
                                                                << -1 << -1 << -1;
        QTest::newRow("foot switch channel 32: nothing") << bytes({0x22, 0x20, 0x01}) << QString() << -1 << -1
                                                         << -1 << -1;
        QTest::newRow("short foot switch") << bytes({0x22, 0x1C}) << QString() << -1 << -1 << -1 << -1;
        // Incoming device messages need three bytes with the value last, whereas the ones the
        // window sends (see systemMenus) have two; the short two-byte row is ignored.
        QTest::newRow("record on USB") << bytes({0x25, 0x00, 0x02}) << "action_USB_R" << -1 << -1 << 2 << -1;
        QTest::newRow("play from MP3") << bytes({0x26, 0x00, 0x01}) << "action_MP3_P" << -1 << -1 << -1 << 1;
        QTest::newRow("play device 5: stored, menu kept") << bytes({0x26, 0x00, 0x05}) << QString() << -1 << -1
                                                          << -1 << 5;
        QTest::newRow("short device") << bytes({0x25, 0x01}) << QString() << -1 << -1 << -1 << -1;
    }

    void menuMessages()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, checked);
        QFETCH(int, footSwitch1);
        QFETCH(int, footSwitch2);
        QFETCH(int, recordDevice);
        QFETCH(int, playDevice);
        WindowFixture f;
        f.connectMixer();
        // Every field starts at -1, so an untouched field reads -1.
        AllData::footSwitch1 = AllData::footSwitch2 = AllData::recordDevice = AllData::playDevice = -1;
        // One entry of every group checked beforehand.
        const char *before[] = {"action_FX1", "action_FX4", "action_MP3_R", "action_USB_P"};
        for (const char *name : before)
            f.action(name)->setChecked(true);
        f.feed(payload);
        QCOMPARE(AllData::footSwitch1, footSwitch1);
        QCOMPARE(AllData::footSwitch2, footSwitch2);
        QCOMPARE(AllData::recordDevice, recordDevice);
        QCOMPARE(AllData::playDevice, playDevice);
        QStringList nowChecked;
        for (QActionGroup *g : {Probe::footSwitchGroup(f.get()), Probe::footSwitch2Group(f.get()),
                                Probe::recordGroup(f.get()), Probe::playGroup(f.get())})
            if (g->checkedAction())
                nowChecked << g->checkedAction()->objectName();
        QStringList expected;
        for (const char *name : before)
            expected << QString::fromLatin1(name);
        if (!checked.isEmpty()) {
            // Checking one entry of an exclusive group unchecks its partner.
            const int group = checked.startsWith(QLatin1String("action_FX3")) || checked == QLatin1String("action_FX4")
                ? 1
                : checked.startsWith(QLatin1String("action_FX")) ? 0 : checked.endsWith(QLatin1String("_R")) ? 2 : 3;
            expected[group] = checked;
        }
        QCOMPARE(nowChecked, expected);
    }

    // After a full load the menus show what the mixer holds.
    void menusAfterFullState_data()
    {
        QTest::addColumn<int>("userMode");
        QTest::addColumn<int>("recordDevice");
        QTest::addColumn<int>("playDevice");
        QTest::addColumn<int>("footSwitch1");
        QTest::addColumn<int>("footSwitch2");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("all in range") << 5 << 2 << 1 << 3 << 2
                                      << QStringList{"action_L5", "action_USB_R", "action_MP3_P", "action_FX1_FX2",
                                                     "action_FX4"};
        QTest::newRow("all out of range: checks cleared") << 0 << 3 << 0 << 4 << 9 << QStringList{};
        QTest::newRow("mode 12, others cleared") << 12 << 0 << 2 << 0 << 1
                                                 << QStringList{"action_L12", "action_USB_P", "action_FX3"};
    }

    void menusAfterFullState()
    {
        QFETCH(int, userMode);
        QFETCH(int, recordDevice);
        QFETCH(int, playDevice);
        QFETCH(int, footSwitch1);
        QFETCH(int, footSwitch2);
        QFETCH(QStringList, checked);
        WindowFixture f;
        f.connectMixer();
        // Entries are checked beforehand so that the out-of-range rows can show the checks being
        // cleared.
        for (const char *name : {"action_L2", "action_MP3_R", "action_USB_P", "action_FX2", "action_FX3"})
            f.action(name)->setChecked(true);
        AllData::userMode = userMode;
        AllData::recordDevice = recordDevice;
        AllData::playDevice = playDevice;
        AllData::footSwitch1 = footSwitch1;
        AllData::footSwitch2 = footSwitch2;
        AllData::mp3PlayMode = 3;
        // The dump is built from these values, then the store is changed, so the values read
        // afterwards come from the dump. Out of range here are user mode 0, record device 3, play
        // device 0, and foot switches 4 and 9.
        const QByteArray dump = DumpFixture::payload(DumpFixture::bodyFromStore());
        AllData::userMode = AllData::recordDevice = AllData::playDevice = 0;
        AllData::mp3PlayMode = 1;
        f.feed(dump);
        QCOMPARE(AllData::userMode, userMode);
        QStringList nowChecked;
        for (QActionGroup *g : {Probe::loadGroup(f.get()), Probe::recordGroup(f.get()), Probe::playGroup(f.get()),
                                Probe::footSwitchGroup(f.get()), Probe::footSwitch2Group(f.get())})
            if (g->checkedAction())
                nowChecked << g->checkedAction()->objectName();
        QCOMPARE(nowChecked, checked);
        // The dump carried play mode 3, which replaces the stored 1.
        QCOMPARE(Probe::mp3Mode(f.get())->toolTip(), QStringLiteral("随机播放"));
    }

    void fullStateRefreshesTheVisiblePage()
    {
        WindowFixture f;
        f.connectMixer();
        f->enterInterface(30);
        AllData::currentChannel = 12;   // the page holds its own idea until it is refreshed
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        // The channel page stays current after the load.
        QCOMPARE(Probe::pages(f.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(f.get())));
        // The load does not overwrite currentChannel.
        QCOMPARE(AllData::currentChannel, 12);
    }

    void statusFrameMeters()
    {
        WindowFixture f;
        f.connectMixer();
        // The checks below show that each meter byte holds its offset plus one: input 27 reads 28
        // and output 10 reads 43. This pins where each kind of channel's meters sit in the body.
        QByteArray body = WindowFixture::statusBody(0, 1, 0, 0, 0, 0, {});
        f.feed(status(body));
        QCOMPARE(AllData::inputChannels[0].meter[0], 1);
        QCOMPARE(AllData::inputChannels[27].meter[0], 28);
        QCOMPARE(AllData::effectChannels[3].meter[0], 32);
        QCOMPARE(AllData::outputChannels[10].meter[0], 43);
        QCOMPARE(AllData::inputChannels[24].meter[1], 45);
        QCOMPARE(AllData::effectChannels[0].meter[1], 49);
        QCOMPARE(AllData::outputChannels[10].meter[1], 53);
        QCOMPARE(Probe::selectView(f.get())->mainMeterL(), 44);
        QCOMPARE(Probe::selectView(f.get())->mainMeterR(), 54);
        QCOMPARE(f.meterAnnouncements, 1);

        // The channel page gets the main levels while it is shown.
        f->enterInterface(3);
        // Bytes 43 and 53 carry main's left and right levels. Now only the channel page takes
        // them, and the overview keeps 44.
        body[43] = 7;
        body[53] = 9;
        f.feed(status(body));
        QCOMPARE(Probe::mainView(f.get())->mainMeterL(), 7);
        QCOMPARE(Probe::mainView(f.get())->mainMeterR(), 9);
        QCOMPARE(Probe::selectView(f.get())->mainMeterL(), 44);

        // A short body stores what it carries and reads nothing beyond.
        f.feed(status(QByteArray(10, char(99))));
        QCOMPARE(AllData::inputChannels[9].meter[0], 99);
        QCOMPARE(AllData::inputChannels[10].meter[0], 11);
        QCOMPARE(Probe::mainView(f.get())->mainMeterL(), 7);
        // An empty body has to be handled without reading past its end.
        f.feed(status(QByteArray()));

        // Not connected: nothing.
        Probe::connected(f.get()) = 0;
        // The count is reset so that a frame reaching the window while disconnected would show.
        f.meterAnnouncements = 0;
        f.feed(status(body));
        QCOMPARE(f.meterAnnouncements, 0);
    }

    // The MP3 texts for each state; bodies with presence 1 unless told.
    void statusFrameMp3_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("visible");   // count, time, separator, song: 1 shown, 0 hidden
        QTest::addColumn<QString>("playTip");
        QTest::addColumn<QString>("recordTip");
        // A name with markup and an ampersand, used to prove that the labels show it as plain
        // text.
        const QByteArray name = QByteArray("Blue <b>Moon</b> & Co");
        // 65 seconds show as 01:05, 200 as 03:20, and the count reads current/total as 3/12.
        QTest::newRow("playing") << WindowFixture::statusBody(1, 1, 12, 3, 65, 200, name) << "文件数:3/12 "
                                 << "播放时间:01:05/03:20 " << "歌曲:Blue <b>Moon</b> & Co " << "1111" << "暂停"
                                 << "录音";
        // A total of 0 turns both the count and the time into "--".
        QTest::newRow("paused, no files, no total") << WindowFixture::statusBody(1, 2, 0, 0, 5, 0, "x")
                                                    << "文件数:--" << "播放时间:--" << "歌曲:x " << "1111" << "播放"
                                                    << "录音";
        QTest::newRow("recording") << WindowFixture::statusBody(1, 3, 4, 4, 61, 0, "rec") << "文件数:4/4 "
                                   << "录音时间:01:01 " << "歌曲:rec " << "1100" << "播放" << "暂停";
        QTest::newRow("idle keeps the file count only") << WindowFixture::statusBody(1, 4, 2, 1, 9, 9, "y")
                                                        << "文件数:1/2 " << "" << "" << "1000" << "播放" << "录音";
        QTest::newRow("empty name") << WindowFixture::statusBody(1, 1, 1, 1, 1, 1, {}) << "文件数:1/1 "
                                    << "播放时间:00:01/00:01 " << "歌曲: " << "1111" << "暂停" << "录音";
        // Byte 64 is the name's length; 4 is more than the three bytes of "abc", so the song text
        // is not set.
        QByteArray tooLong = WindowFixture::statusBody(1, 1, 1, 1, 1, 1, "abc");
        tooLong[64] = 4;
        QTest::newRow("name longer than the body: song kept") << tooLong << "文件数:1/1 " << "播放时间:00:01/00:01 "
                                                              << "" << "1111" << "暂停" << "录音";
        QByteArray negative = WindowFixture::statusBody(1, 1, 1, 1, 1, 1, "abcdef");
        // 0x80 is read as a negative length, and the name then runs to the end of the body.
        negative[64] = char(0x80);
        QTest::newRow("negative length: rest of the body") << negative << "文件数:1/1 " << "播放时间:00:01/00:01 "
                                                           << "歌曲:abcdef " << "1111" << "暂停" << "录音";
        // A first presence byte of 2 leaves the part as the link left it
        // (hidden); time, separator and song still follow the state.
        QTest::newRow("presence 2 first: count kept hidden, time and song shown")
            << WindowFixture::statusBody(2, 1, 2, 2, 1, 2, "z") << "文件数:2/2 " << "播放时间:00:01/00:02 "
            << "歌曲:z " << "0111" << "暂停" << "录音";
        QTest::newRow("presence 2 first, recording: time shown")
            << WindowFixture::statusBody(2, 3, 2, 2, 7, 0, "r") << "文件数:2/2 " << "录音时间:00:07 " << "歌曲:r "
            << "0100" << "播放" << "暂停";
        QTest::newRow("presence 2 first, idle: all hidden")
            << WindowFixture::statusBody(2, 4, 2, 2, 7, 9, "i") << "文件数:2/2 " << "" << "" << "0000" << "播放"
            << "录音";
        // An unknown state leaves both tooltips empty but is timed as playing.
        QTest::newRow("state 9: images kept, timed as playing")
            << WindowFixture::statusBody(1, 9, 2, 2, 1, 2, "z") << "文件数:2/2 " << "播放时间:00:01/00:02 "
            << "歌曲:z " << "1111" << "" << "";
        // Cut after the state, nothing is set; cut inside the total time, the count is set but the
        // time is not.
        QTest::newRow("cut after the state") << WindowFixture::statusBody(1, 1, 2, 2, 1, 2, "z").left(56) << ""
                                             << "" << "" << "1111" << "暂停" << "录音";
        QTest::newRow("cut in the total time") << WindowFixture::statusBody(1, 1, 2, 2, 1, 2, "z").left(63)
                                               << "文件数:2/2 " << "" << "" << "1111" << "暂停" << "录音";
    }

    void statusFrameMp3()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(QString, song);
        QFETCH(QString, visible);
        QFETCH(QString, playTip);
        QFETCH(QString, recordTip);
        WindowFixture f;
        f.connectMixer();
        MainWindow *w = f.get();
        // The tooltips are emptied so that the expected tooltip proves the frame set it; state 9
        // expects them to stay empty.
        Probe::mp3Play(w)->setToolTip(QString());
        Probe::mp3Record(w)->setToolTip(QString());
        f.feed(status(body));
        QCOMPARE(Probe::countLabel(w)->text(), count);
        QCOMPARE(Probe::timeLabel(w)->text(), time);
        QCOMPARE(Probe::songLabel(w)->text(), song);
        const QList<QLabel *> labels{Probe::countLabel(w), Probe::timeLabel(w), Probe::separator(w),
                                     Probe::songLabel(w)};
        // Each digit of visible maps to one label in the order count, time, separator, song.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(labels.at(i)->isHidden() == (visible.at(i) == QLatin1Char('0')), qPrintable(QString::number(i)));
        QCOMPARE(Probe::mp3Play(w)->toolTip(), playTip);
        QCOMPARE(Probe::mp3Record(w)->toolTip(), recordTip);
        // Text from the mixer is never read as markup.
        for (QLabel *label : labels)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(Probe::separator(w)->text().isEmpty());
    }

    // Shown and hidden only when the presence byte changes; the state only
    // when it changes; both forgotten when a connection is confirmed.
    void mp3PresenceAndStateChanges()
    {
        WindowFixture f;
        f.connectMixer();
        MainWindow *w = f.get();
        // The first MP3 widget stands for the whole part in the visibility checks.
        QWidget *previous = Probe::mp3Widgets(w).at(0);
        f.feed(status(WindowFixture::statusBody(1, 1, 1, 1, 1, 1, "a")));
        QVERIFY(!previous->isHidden());
        QCOMPARE(Probe::mp3Present(w), 1);
        QCOMPARE(Probe::mp3Status(w), 1);

        // The same state again does not set the images again.
        Probe::mp3Play(w)->setToolTip(QStringLiteral("kept"));
        f.feed(status(WindowFixture::statusBody(1, 1, 1, 1, 2, 1, "a")));
        QCOMPARE(Probe::mp3Play(w)->toolTip(), QStringLiteral("kept"));

        // Hidden from outside: the next frame with the same presence leaves it.
        w->Mp3ShowMode(false);
        f.feed(status(WindowFixture::statusBody(1, 1, 1, 1, 3, 1, "a")));
        QVERIFY(previous->isHidden());

        w->Mp3ShowMode(true);
        // Presence 0 hides every MP3 widget but changes neither the texts nor the stored state:
        // state 2 is not taken.
        f.feed(status(WindowFixture::statusBody(0, 2, 5, 5, 5, 5, "b")));
        for (QWidget *mp3 : Probe::mp3Widgets(w))
            QVERIFY(mp3->isHidden());
        QCOMPARE(Probe::countLabel(w)->text(), QStringLiteral("文件数:1/1 "));   // no text changes
        QCOMPARE(Probe::mp3Status(w), 1);

        // A new connection forgets both: the first frame sets everything.
        w->deviceMenu(f.action("action_D"));
        f.connectMixer();
        QCOMPARE(Probe::mp3Present(w), -1);
        QCOMPARE(Probe::mp3Status(w), -1);
        Probe::mp3Play(w)->setToolTip(QString());
        f.feed(status(WindowFixture::statusBody(1, 1, 1, 1, 1, 1, "a")));
        QVERIFY(!previous->isHidden());
        QCOMPARE(Probe::mp3Play(w)->toolTip(), QStringLiteral("暂停"));
    }

    void mp3Buttons_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("storedMode");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("newMode");
        // Ids 0, 1, 2 and 4 send a two-byte command. Id 3 cycles the mode 1 → 2 → 3 → 1, and any
        // stored mode outside 1 to 3 becomes 1.
        QTest::newRow("previous") << 0 << 1 << bytes({0xFE, 0x00}) << 1;
        QTest::newRow("play/pause") << 1 << 1 << bytes({0xFE, 0x02}) << 1;
        QTest::newRow("next") << 2 << 1 << bytes({0xFE, 0x01}) << 1;
        QTest::newRow("record") << 4 << 1 << bytes({0xFE, 0x03}) << 1;
        QTest::newRow("mode 1 -> 2") << 3 << 1 << bytes({0xFE, 0x04, 0x02}) << 2;
        QTest::newRow("mode 2 -> 3") << 3 << 2 << bytes({0xFE, 0x04, 0x03}) << 3;
        QTest::newRow("mode 3 -> 1") << 3 << 3 << bytes({0xFE, 0x04, 0x01}) << 1;
        QTest::newRow("stored 0 -> 1") << 3 << 0 << bytes({0xFE, 0x04, 0x01}) << 1;
        QTest::newRow("stored 7 -> 1") << 3 << 7 << bytes({0xFE, 0x04, 0x01}) << 1;
        // An unknown id sends nothing and keeps the mode.
        QTest::newRow("unknown id") << 5 << 1 << QByteArray() << 1;
    }

    void mp3Buttons()
    {
        QFETCH(int, id);
        QFETCH(int, storedMode);
        QFETCH(QByteArray, sent);
        QFETCH(int, newMode);
        WindowFixture f;
        // The window is not connected; the commands are sent all the same.
        AllData::mp3PlayMode = storedMode;
        f->MP3_ButtonSlot(id);
        QCOMPARE(f.sent(), sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{sent});
        QCOMPARE(AllData::mp3PlayMode, newMode);
        if (id == 3) {
            // The images are indexed by the new mode minus one.
            const char *images[] = {"cycle.png", "repeat.png", "shuffling.png"};
            QVERIFY(Probe::mp3Mode(f.get())->styleSheet().contains(QLatin1String(images[newMode - 1])));
        }
    }

    void mp3ButtonClick()
    {
        WindowFixture f;
        // The MP3 part is shown before its record button is clicked.
        f->Mp3ShowMode(true);
        Probe::mp3Record(f.get())->click();
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFE, 0x03})});
    }

    void systemMenus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("playDevice");
        QTest::addColumn<int>("recordDevice");
        QTest::addColumn<int>("footSwitch1");
        QTest::addColumn<int>("footSwitch2");
        // Device entries send two bytes, while foot switch entries carry the channel byte (0x1C or
        // 0x1E) before the value.
        QTest::newRow("play USB") << "action_USB_P" << bytes({0x26, 0x02}) << 2 << 0 << 0 << 0;
        QTest::newRow("play MP3") << "action_MP3_P" << bytes({0x26, 0x01}) << 1 << 0 << 0 << 0;
        QTest::newRow("record MP3") << "action_MP3_R" << bytes({0x25, 0x01}) << 0 << 1 << 0 << 0;
        QTest::newRow("record USB") << "action_USB_R" << bytes({0x25, 0x02}) << 0 << 2 << 0 << 0;
        QTest::newRow("Fx1") << "action_FX1" << bytes({0x22, 0x1C, 0x01}) << 0 << 0 << 1 << 0;
        QTest::newRow("Fx1+Fx2") << "action_FX1_FX2" << bytes({0x22, 0x1C, 0x03}) << 0 << 0 << 3 << 0;
        QTest::newRow("Fx4") << "action_FX4" << bytes({0x22, 0x1E, 0x02}) << 0 << 0 << 0 << 2;
        QTest::newRow("Fx3+Fx4") << "action_FX3_FX4" << bytes({0x22, 0x1E, 0x03}) << 0 << 0 << 0 << 3;
    }

    void systemMenus()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, sent);
        QFETCH(int, playDevice);
        QFETCH(int, recordDevice);
        QFETCH(int, footSwitch1);
        QFETCH(int, footSwitch2);
        WindowFixture f;   // not connected: sent all the same
        AllData::playDevice = AllData::recordDevice = AllData::footSwitch1 = AllData::footSwitch2 = 0;
        f.action(qPrintable(entry))->trigger();
        QCOMPARE(f.sent(), QList<QByteArray>{sent});
        QCOMPARE(AllData::playDevice, playDevice);
        QCOMPARE(AllData::recordDevice, recordDevice);
        QCOMPARE(AllData::footSwitch1, footSwitch1);
        QCOMPARE(AllData::footSwitch2, footSwitch2);
        // The triggered entry ends up checked.
        QVERIFY(f.action(qPrintable(entry))->isChecked());
    }

    void mixEdit_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("busFader");
        QTest::addColumn<int>("mainFader");
        QTest::addColumn<QByteArray>("linkSent");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("busAfter");
        QTest::addColumn<int>("mainAfter");
        // The ratio is bus over main after zero faders are raised to 1: 100 / 200 = 0.5, 30 / 1 =
        // 30, and both at 0 become 1 and 1, giving a ratio of 1.
        QTest::newRow("SUB2, both faders 0") << 1 << 0 << 0 << bytes({0x1B, 0x01, 0x7F}) << 1.0f << 1 << 1;
        QTest::newRow("SUB1 100 of 200") << 0 << 100 << 200 << bytes({0x1B, 0x00, 0x7F}) << 0.5f << 100 << 200;
        QTest::newRow("AUX2 30 of 0") << 9 << 30 << 0 << bytes({0x1B, 0x09, 0x7F}) << 30.0f << 30 << 1;
    }

    void mixEdit()
    {
        QFETCH(int, bus);
        QFETCH(int, busFader);
        QFETCH(int, mainFader);
        QFETCH(QByteArray, linkSent);
        QFETCH(float, ratio);
        QFETCH(int, busAfter);
        QFETCH(int, mainAfter);
        WindowFixture f;
        AllData::outputChannels[bus].fader = busFader;
        AllData::outputChannels[10].fader = mainFader;
        QAction *entry = Probe::mixEditGroup(f.get())->actions().at(bus);
        entry->trigger();   // checks it
        QCOMPARE(f.sent(), QList<QByteArray>{linkSent});
        QCOMPARE(AllData::mixEditFlags[bus], 127);
        QCOMPARE(AllData::mixEditRatios[bus], ratio);
        QCOMPARE(AllData::outputChannels[bus].fader, busAfter);
        QCOMPARE(AllData::outputChannels[10].fader, mainAfter);

        f.clearRecords();
        entry->trigger();   // unchecks it
        // Unchecking sends the flag 00 and clears the stored flag, but keeps the ratio.
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0x1B, bus, 0x00})});
        QCOMPARE(AllData::mixEditFlags[bus], 0);
        QCOMPARE(AllData::mixEditRatios[bus], ratio);
    }
};

// QTEST_MAIN builds the application object and runs every private slot above in order.
QTEST_MAIN(MainWindowMessagesTest)
#include "tst_mainwindow_messages.moc"
