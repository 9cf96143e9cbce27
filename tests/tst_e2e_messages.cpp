// End to end: what the mixer sends while connected — single-parameter pushes,
// system and block messages, status frames with meters and the MP3 unit,
// malformed messages — and the commands of the MP3 buttons and system menus.
// One connection serves the whole class.
#include "tst_e2efixture.h"

using e2e::b;
using e2e::qlabel;

namespace {

struct Sync
{
    int code, ch, index;
};

// Appends count bytes counting up from first, each kept to its low 8 bits. For example, head F2 01
// 00 with 43 and 60 gives the head followed by 60 through 102.
QByteArray withValues(const QByteArray &head, int count, int first)
{
    QByteArray out = head;
    for (int i = 0; i < count; ++i)
        out.append(char((first + i) & 0xFF));
    return out;
}

// A store field by the dump fixture's name ("in[3].fader", "ch42.mute" ...),
// or one of the few a dump does not carry; get and set stay empty for any
// other name.
DumpFixture::Field storeField(const QString &name, const QVector<DumpFixture::Field> &fields)
{
    // An exact name from the dump fixture's field list wins over the regex extras below.
    for (const DumpFixture::Field &f : fields)
        if (f.name == name)
            return f;
    // Each extra pairs an anchored pattern with a function that returns the store cell for the
    // captured index. For example, "out[1].mf" captures 1 and reaches
    // AllData::outputChannels[1].mf.
    const struct { const char *pattern; int *(*cell)(int); } extras[] = {
        {"^out\\[(\\d+)\\]\\.mf$", [](int o) { return &AllData::outputChannels[o].mf; }},
        {"^mixEditFlags\\[(\\d+)\\]$", [](int i) { return &AllData::mixEditFlags[i]; }},
    };
    // Starts with an empty get and set, which is how callers tell an unknown name (they test
    // bool(field.get)).
    DumpFixture::Field field{name, -1, 1, {}, {}};
    for (const auto &extra : extras) {
        // The ^ and $ anchors mean a name must match a pattern whole; a longer name with extra
        // text does not match.
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(extra.pattern)).match(name);
        if (!m.hasMatch())
            continue;
        // The captured digits select the cell; the pointer is taken once and reused by both
        // lambdas.
        int *cell = extra.cell(m.captured(1).toInt());
        // The lambdas capture the pointer, not a value, so get and set keep reaching the live
        // store after this function returns.
        field.get = [cell] { return *cell; };
        field.set = [cell](int v) { *cell = v; };
        // The first matching pattern decides; later ones are not tried.
        break;
    }
    return field;
}

} // namespace

// All tests share one connection made in initTestCase. Each test pushes frames or status from the
// scripted mixer and reads the store, the signal spies and the widgets through Probe.
class E2eMessages : public E2eBase
{
    Q_OBJECT

private:
    // Rebuilt on each call from the mixer's dump body, so names and getters follow the dump
    // fixture's layout.
    QVector<DumpFixture::Field> fields() const { return DumpFixture::fieldsOf(mixer->dumpBody()); }

    // Checks "name=value" entries, then puts each field back to its value
    // before the message, so that a snapshot comparison covers the rest.
    void checkAndRestore(const QStringList &checks, const QHash<QString, int> &before)
    {
        // Fetched once for all checks of this row.
        QVector<DumpFixture::Field> f = fields();
        for (const QString &c : checks) {
            const QString name = c.section(QLatin1Char('='), 0, 0);
            // Base 0 accepts "0x7F" as well as "127", but a value written with a leading zero
            // would be read as octal.
            const int value = c.section(QLatin1Char('='), 1).toInt(nullptr, 0);
            const DumpFixture::Field field = storeField(name, f);
            // An unknown name fails with the name as the message, rather than calling an empty
            // getter.
            QVERIFY2(bool(field.get), qPrintable(name));
            QCOMPARE(field.get(), value);
            // The value taken by valuesOf before the push is put back, so the whole-store snapshot
            // comparison afterwards only sees fields the row did not name.
            field.set(before.value(name));
        }
    }

    // Reads the named fields before the push; a name with no getter is skipped here and then
    // reported by checkAndRestore.
    QHash<QString, int> valuesOf(const QStringList &checks)
    {
        QVector<DumpFixture::Field> f = fields();
        QHash<QString, int> out;
        for (const QString &c : checks) {
            const QString name = c.section(QLatin1Char('='), 0, 0);
            const DumpFixture::Field field = storeField(name, f);
            if (field.get)
                out.insert(name, field.get());
        }
        return out;
    }

    // Renders each emission as "(code,channel,index)", joined by spaces, for failure messages and
    // for comparing a whole sequence at once.
    static QString syncText(const QSignalSpy &spy)
    {
        QStringList t;
        for (const QList<QVariant> &s : spy)
            t << QStringLiteral("(%1,%2,%3)").arg(s.at(0).toInt()).arg(s.at(1).toInt()).arg(s.at(2).toInt());
        return t.join(QLatin1Char(' '));
    }

    // Neighbouring meters differ by 2, so a byte taken from the wrong offset shows up. For base 5,
    // meters[0] is 5, meters[52] is 109 and mainRight is 12; every value stays below 128.
    ScriptedMixer::Status meterStatus(int base)
    {
        ScriptedMixer::Status s;
        for (int i = 0; i < 53; ++i)
            s.meters[i] = (base + 2 * i) % 128;
        s.mainRight = (base + 7) % 128;
        return s;
    }

private slots:
    // The connect greeting is cleared once here, so no test counts it.
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
        dialogs.clear();
    }
    void cleanupTestCase() { tearDown(); }
    // Dismisses notices left by the previous test and checks the shared link is still up before
    // this one starts.
    void init()
    {
        dismissNotices();
        dialogs.clear();
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    // ---- single-parameter pushes ----

    void pushes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QVector<int>>("sync");     // code, channel, index; empty: none
        QTest::addColumn<QStringList>("checks");    // "field=value"; empty: store unchanged

        // The expected signal is the code byte in decimal, the channel, and the index byte where
        // the code carries one. For example, 0x0B gives 11 and 0x20 gives 32.
        QTest::newRow("fader input") << b({0x01, 3, 200}) << QVector<int>{1, 3, 0} << QStringList{"in[3].fader=200"};
        QTest::newRow("mute main") << b({0x02, 42, 0}) << QVector<int>{2, 42, 0} << QStringList{"ch42.mute=0"};
        QTest::newRow("pfl effect") << b({0x03, 29, 0x7F}) << QVector<int>{3, 29, 0} << QStringList{"ch29.pfl=127"};
        // Channel 35 is group out[3] (35 − 32). The two bytes form one value: 0x0A × 256 + 0x0B =
        // 2571.
        QTest::newRow("low cut group") << b({0x04, 35, 0x0A, 0x0B}) << QVector<int>{4, 35, 0}
                                       << QStringList{"out[3].lowCutFreq=2571"};
        // Channel 30 is effect fx[2] (30 − 28).
        QTest::newRow("high cut type effect") << b({0x07, 30, 3}) << QVector<int>{7, 30, 0}
                                              << QStringList{"fx[2].highCutType=3"};
        // Band 1 takes gain 130, then Q 15, then frequency 3 × 256 + 4 = 772.
        QTest::newRow("eq band input, gain before Q") << b({0x09, 2, 1, 130, 15, 3, 4}) << QVector<int>{9, 2, 1}
                                                      << QStringList{"in[2].eqGain[1]=130", "in[2].eqQ[1]=15",
                                                                     "in[2].eqFreq[1]=772"};
        // Channel 40 is out[8]. Band index 14 is stored for this aux, and its frequency bytes 1, 0
        // give 256.
        QTest::newRow("eq band 15 of aux") << b({0x09, 40, 14, 100, 5, 1, 0}) << QVector<int>{9, 40, 14}
                                           << QStringList{"out[8].eqGain[14]=100", "out[8].eqQ[14]=5",
                                                          "out[8].eqFreq[14]=256"};
        // Channel 42 is the main output, out[10]; all four compressor bytes land in order.
        QTest::newRow("compressor main") << b({0x0B, 42, 1, 2, 3, 4}) << QVector<int>{11, 42, 0}
                                         << QStringList{"out[10].compThreshold=1", "out[10].compRatio=2",
                                                        "out[10].compAttack=3", "out[10].compRelease=4"};
        QTest::newRow("gate input") << b({0x0D, 7, 5, 6, 7, 8}) << QVector<int>{13, 7, 0}
                                    << QStringList{"in[7].gateThreshold=5", "in[7].gateAttack=6",
                                                   "in[7].gateHold=7", "in[7].gateRelease=8"};
        // The index byte picks delay[1]; 0x33 is stored as 51.
        QTest::newRow("delay main right") << b({0x0E, 42, 1, 0x33}) << QVector<int>{14, 42, 1}
                                          << QStringList{"out[10].delay[1]=51"};
        // For channel 42 the pan code writes balance, not a pan field.
        QTest::newRow("pan main is balance") << b({0x10, 42, 64}) << QVector<int>{16, 42, 0}
                                             << QStringList{"out[10].balance=64"};
        QTest::newRow("fx send") << b({0x11, 5, 2, 85}) << QVector<int>{17, 5, 2} << QStringList{"in[5].fxSend[2]=85"};
        // ch30.mainSend is the dump fixture's per-channel name for this field.
        QTest::newRow("to main effect") << b({0x12, 30, 1, 0x7F}) << QVector<int>{18, 30, 1}
                                        << QStringList{"ch30.mainSend=127"};
        QTest::newRow("group assign") << b({0x13, 1, 6, 0x7F}) << QVector<int>{19, 1, 6} << QStringList{"ch1.sub[6]=127"};
        // Slot 1 of channel 31's aux sends takes 68.
        QTest::newRow("aux send effect") << b({0x14, 31, 1, 68}) << QVector<int>{20, 31, 1}
                                         << QStringList{"ch31[1].auxSend=68"};
        QTest::newRow("phantom") << b({0x16, 9, 0x7F}) << QVector<int>{22, 9, 0} << QStringList{"in[9].phantom=127"};
        // Channel 33 is out[1]. Its mf field is not in the dump, so storeField's extras supply the
        // getter.
        QTest::newRow("mf group") << b({0x17, 33, 3}) << QVector<int>{23, 33, 0} << QStringList{"out[1].mf=3"};
        QTest::newRow("phase return") << b({0x18, 27, 0x7F}) << QVector<int>{24, 27, 0}
                                      << QStringList{"in[27].phase=127"};
        QTest::newRow("input gain stereo") << b({0x19, 25, 42}) << QVector<int>{25, 25, 0}
                                           << QStringList{"in[25].inputGain=42"};
        // FX1 runs program 1 (slots 0, 1), FX4 program 16 (slots 6, 2, 3) in the pattern dump.
        QTest::newRow("effect param FX1") << b({0x20, 28, 0, 1, 90}) << QVector<int>{32, 28, 0}
                                          << QStringList{"fx[0].effectParam[1]=90"};
        // Per the programs noted above, FX4's parameter index 2 lands in slot 3, while FX1's index
        // 1 lands in slot 1.
        QTest::newRow("effect param FX4") << b({0x20, 31, 0, 2, 91}) << QVector<int>{32, 31, 0}
                                          << QStringList{"fx[3].effectParam[3]=91"};
        // Graphic EQ channels start at 43: channel 43 is toneGain[0], and channel 54 below is
        // toneInsert[11].
        QTest::newRow("graphic EQ gain") << b({0x23, 43, 4, 12}) << QVector<int>{35, 43, 4}
                                         << QStringList{"toneGain[0][4]=12"};
        QTest::newRow("graphic EQ insert") << b({0x24, 54, 5}) << QVector<int>{36, 54, 5}
                                           << QStringList{"toneInsert[11]=5"};
        // Outside a row's ranges: nothing stored, the signal all the same.
        QTest::newRow("eq band 5 of an input") << b({0x09, 2, 5, 1, 2, 3, 4}) << QVector<int>{9, 2, 5} << QStringList{};
        QTest::newRow("phase of a mono input") << b({0x18, 5, 0x7F}) << QVector<int>{24, 5, 0} << QStringList{};
        QTest::newRow("graphic EQ insert channel 60") << b({0x24, 60, 5}) << QVector<int>{36, 60, 5} << QStringList{};
        // Shorter than its row, or a code only this program sends: ignored.
        QTest::newRow("two-byte fader") << b({0x01, 3}) << QVector<int>{} << QStringList{};
        QTest::newRow("eq band cut short") << b({0x09, 2, 1, 130, 15, 3}) << QVector<int>{} << QStringList{};
        QTest::newRow("heartbeat code") << b({0xFA}) << QVector<int>{} << QStringList{};
        QTest::newRow("connect request code") << b({0xF0, 0x7F}) << QVector<int>{} << QStringList{};
        QTest::newRow("save effect code") << b({0x21, 28, 3}) << QVector<int>{} << QStringList{};
        QTest::newRow("user mode code") << b({0xF3, 0x01, 0x03}) << QVector<int>{} << QStringList{};
    }

    void pushes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QVector<int>, sync);
        QFETCH(QStringList, checks);
        // Taken before the push, so the checked fields can be put back afterwards.
        const QHash<QString, int> before = valuesOf(checks);
        // A snapshot of the whole store before the push; after restoring the named fields, any
        // other difference means the push reached too far.
        const DumpFixture::Snapshot snap = DumpFixture::snapshot();
        const int sequence = AllData::sequence;
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        // The count of acks before this push, so the search below only looks at newer ones.
        const int acks = mixer->acks().size();
        // The sequence number sent is what the worker's ack must carry back.
        const quint8 seq = mixer->pushFrame(payload);
        QVERIFY(settle(spy));
        // The worker acknowledged the push itself; the ack may reach the
        // mixer after the window has handled the push.
        QTRY_VERIFY(mixer->acks().mid(acks).contains(seq));

        // No signal expected; on failure the message lists what was emitted.
        if (sync.isEmpty()) {
            QVERIFY2(spy.isEmpty(), qPrintable(syncText(spy)));
        } else {
            // Exactly one emission, with all three arguments matching the row.
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), sync[0]);
            QCOMPARE(spy.at(0).at(1).toInt(), sync[1]);
            QCOMPARE(spy.at(0).at(2).toInt(), sync[2]);
        }
        // Restore comes before the snapshot comparison, which would otherwise flag the row's own
        // fields.
        checkAndRestore(checks, before);
        AllData::sequence = sequence;   // a heartbeat may have gone out meanwhile
        QVERIFY2(DumpFixture::snapshot() == snap, "the push changed more than its own fields");
        QVERIFY(dialogs.isEmpty());
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    void faderPushFollowsMixEdit()
    {
        // SUB3 linked to the main fader at ratio 0.5.
        const int oldFlag = AllData::mixEditFlags[2];
        // The old link is saved so later tests see the store as it was.
        const float oldRatio = AllData::mixEditRatios[2];
        // Flag 127 links SUB3 (index 2) to the main fader.
        AllData::mixEditFlags[2] = 127;
        AllData::mixEditRatios[2] = 0.5f;
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        // 201 to channel 42 sets the main fader. Linked SUB3 becomes 201 × 0.5 = 100.5, and the
        // check expects 100.
        QVERIFY(pushAndSettle(b({0x01, 42, 201}), spy));
        QCOMPARE(AllData::outputChannels[10].fader, 201);
        QCOMPARE(AllData::outputChannels[2].fader, 100);
        // Only the main fader's push signals; the linked fader moves without a signal of its own.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        AllData::mixEditFlags[2] = oldFlag;
        AllData::mixEditRatios[2] = oldRatio;
    }

    // ---- system and block messages ----

    void blockMessages()
    {
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        // All faders at once.
        QVERIFY(pushAndSettle(withValues(b({0xF2, 0x01, 0x00}), 43, 60), spy));
        for (int ch = 0; ch < 43; ++ch) {
            const int f = ch < 28 ? AllData::inputChannels[ch].fader
                                  : ch < 32 ? AllData::effectChannels[ch - 28].fader
                                            : AllData::outputChannels[ch - 32].fader;
            QCOMPARE(f, 60 + ch);
        }
        // EQ gains of one channel, effect sends, aux sends.
        QVERIFY(pushAndSettle(withValues(b({0xF2, 0x09, 5, 0x01}), 5, 100), spy));
        QCOMPARE(AllData::inputChannels[5].eqGain[3], 103);
        // Slot 1 of the effect sends, 16 values from 20; input 15 gets the last one, 35.
        QVERIFY(pushAndSettle(withValues(b({0xF2, 0x11, 1}), 16, 20), spy));
        QCOMPARE(AllData::inputChannels[15].fxSend[1], 35);
        // Slot 1 of the aux sends, 32 values from 40: input 27 gets 67, and effect 3 at position
        // 31 gets 71.
        QVERIFY(pushAndSettle(withValues(b({0xF2, 0x14, 1}), 32, 40), spy));
        QCOMPARE(AllData::inputChannels[27].auxSend[1], 67);
        QCOMPARE(AllData::effectChannels[3].auxSend[1], 71);
        // The fader block signals once, the EQ block once per band counting down from 4, and each
        // send block once.
        QCOMPARE(syncText(spy), QStringLiteral("(1,242,0) (9,5,4) (9,5,3) (9,5,2) (9,5,1) (9,5,0) (17,0,0) (20,0,0)"));
    }

    void systemMessages()
    {
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        // Sub-code 0x04 sets play mode 2, and the mode button's tooltip follows.
        QVERIFY(pushAndSettle(b({0xFE, 0x04, 2}), spy));
        QCOMPARE(AllData::mp3PlayMode, 2);
        QCOMPARE(Probe::mp3Mode(window.get())->toolTip(), qlabel("单曲循环"));
        // 0x22 on channel 28 sets foot switch 1 and on channel 30 foot switch 2; the matching menu
        // entry is checked.
        QVERIFY(pushAndSettle(b({0x22, 28, 2}), spy));
        QCOMPARE(AllData::footSwitch1, 2);
        QVERIFY(action("action_FX2")->isChecked());
        QVERIFY(pushAndSettle(b({0x22, 30, 3}), spy));
        QCOMPARE(AllData::footSwitch2, 3);
        QVERIFY(action("action_FX3_FX4")->isChecked());
        // Record device 2 checks the USB entry and unchecks the MP3 one.
        QVERIFY(pushAndSettle(b({0x25, 0, 2}), spy));
        QCOMPARE(AllData::recordDevice, 2);
        QVERIFY(action("action_USB_R")->isChecked());
        QVERIFY(!action("action_MP3_R")->isChecked());
        QVERIFY(pushAndSettle(b({0x26, 0, 1}), spy));
        QCOMPARE(AllData::playDevice, 1);
        QVERIFY(action("action_MP3_P")->isChecked());
        // Mix-edit flags: SUB2 and AUX1 linked.
        QByteArray flags = b({0x1B, 0});
        // Ten flag bytes with indices 1 and 8 set, which the menu shows as SUB2 and AUX1.
        for (int i = 0; i < 10; ++i)
            flags.append(char(i == 1 || i == 8 ? 127 : 0));
        QVERIFY(pushAndSettle(flags, spy));
        QCOMPARE(AllData::mixEditFlags[1], 127);
        QCOMPARE(AllData::mixEditFlags[8], 127);
        QVERIFY(action("action_SUB2")->isChecked());
        QVERIFY(action("action_AUX1")->isChecked());
        QVERIFY(!action("action_SUB1")->isChecked());
        // None of these system messages emit the sync signal.
        QVERIFY(spy.isEmpty());
        // All ten flags cleared unchecks SUB2 again.
        flags = b({0x1B, 0});
        flags.append(QByteArray(10, '\0'));
        QVERIFY(pushAndSettle(flags, spy));
        QVERIFY(!action("action_SUB2")->isChecked());

        // EQ reset of input 6, then a copy of input 3 onto input 5.
        AllData::inputChannels[6].eqGain[2] = 10;
        QVERIFY(pushAndSettle(b({0xFD, 6}), spy));
        QCOMPARE(AllData::inputChannels[6].eqGain[2], 120);
        // Copying input 3 onto 5 carries the gate threshold but leaves input 5's fader as it was,
        // and opens one box.
        AllData::inputChannels[3].gateThreshold = 77;
        const int fader5 = AllData::inputChannels[5].fader;
        QVERIFY(pushAndSettle(b({0xF6, 3, 5}), spy));
        QCOMPARE(AllData::inputChannels[5].gateThreshold, 77);
        QCOMPARE(AllData::inputChannels[5].fader, fader5);
        QCOMPARE(dialogsWithText(qlabel("复制完成! ")), 1);
        QVERIFY(spy.isEmpty());
    }

    // A burst of copy results over the wire leaves one box open.
    void burstOfCopyResults()
    {
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        // A hundred identical copy results are queued before any is handled.
        for (int i = 0; i < 100; ++i)
            mixer->push(b({0xF6, 3, 5}));
        QVERIFY(settle(spy));
        QCOMPARE(dialogsWithText(qlabel("复制完成! ")), 1);
        QCOMPARE(dialogs.size(), 1);
        // The window holds a single open notice for the whole burst, not one per result.
        QCOMPARE(window->openNotices().size(), 1);
        QCOMPARE(window->openNotices().first()->text(), qlabel("复制完成! "));
    }

    void malformedMessages_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("effect sends, slot 4") << withValues(b({0xF2, 0x11, 4}), 16, 1);
        // This row carries 10 of the 16 effect-send values; the aux and fader rows below are each
        // one value short (31 of 32, 42 of 43).
        QTest::newRow("effect sends, cut short") << withValues(b({0xF2, 0x11, 1}), 10, 1);
        QTest::newRow("aux sends, slot 2") << withValues(b({0xF2, 0x14, 2}), 32, 1);
        QTest::newRow("aux sends, cut short") << withValues(b({0xF2, 0x14, 0}), 31, 1);
        QTest::newRow("eq gains, channel 43") << withValues(b({0xF2, 0x09, 43, 1}), 15, 1);
        QTest::newRow("eq gains, no flag byte") << b({0xF2, 0x09, 35});
        QTest::newRow("all faders, cut short") << withValues(b({0xF2, 0x01, 0}), 42, 1);
        QTest::newRow("block without sub-code") << b({0xF2});
        QTest::newRow("result without sub-code") << b({0xF1});
        QTest::newRow("effect result cut short") << b({0xF1, 0x1F, 28});
        QTest::newRow("effect result nobody asked for") << b({0xF1, 0x1F, 28, 0x7F});
        QTest::newRow("effect data nobody asked for") << b({0xF2, 0xA0, 0, 28, 20, 3, 9, 9});
        QTest::newRow("effect data channel 99") << b({0xF2, 0xA0, 0, 99, 20, 3, 9, 9});
        QTest::newRow("copy cut short") << b({0xF6, 3});
        QTest::newRow("eq reset cut short") << b({0xFD});
        QTest::newRow("eq reset channel 99") << b({0xFD, 99});
        QTest::newRow("play mode cut short") << b({0xFE, 0x04});
        QTest::newRow("play mode sub-code 05") << b({0xFE, 0x05, 2});
        QTest::newRow("mix edit cut short") << b({0x1B, 0, 127, 127});
        QTest::newRow("foot switch cut short") << b({0x22, 28});
        QTest::newRow("record device cut short") << b({0x25, 0});
        QTest::newRow("play device cut short") << b({0x26});
        QTest::newRow("sub assign slot 8") << b({0x13, 1, 8, 0x7F});
        QTest::newRow("fx send slot 4") << b({0x11, 1, 4, 0x7F});
        QTest::newRow("status, nothing") << b({0xF5});
    }

    void malformedMessages()
    {
        QFETCH(QByteArray, payload);
        // A snapshot before the push; the row passes only if the store is unchanged afterwards.
        const DumpFixture::Snapshot snap = DumpFixture::snapshot();
        const int sequence = AllData::sequence;
        // Frames already received are skipped, so only answers to this row are checked.
        const int frames = mixer->frames().size();
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        QVERIFY(pushAndSettle(payload, spy));
        // A heartbeat may advance the sequence during the wait, and that alone must not fail the
        // snapshot comparison.
        AllData::sequence = sequence;
        QVERIFY2(DumpFixture::snapshot() == snap, "a message that does not fit changed the store");
        QVERIFY(dialogs.isEmpty());
        QVERIFY(window->isEnabled());
        QCOMPARE(Probe::connected(window.get()), 1);
        // Nothing but heartbeats went out in answer.
        for (const QByteArray &p : mixer->payloads().mid(frames))
            QCOMPARE(p, b({0xFA}));
    }

    // ---- status frames ----

    void statusMeters()
    {
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        // Base 5 gives each meter a known, distinct level.
        ScriptedMixer::Status s = meterStatus(5);
        mixer->pushStatus(s);
        // Each status frame triggers one redraw signal.
        QTRY_COMPARE(redraw.count(), 1);
        // Meters 0–42 are the first meter of every channel, in the same input, effect, output
        // order as the fader block.
        for (int ch = 0; ch < 43; ++ch) {
            const int level = s.meters[ch];
            const int stored = ch < 28 ? AllData::inputChannels[ch].meter[0]
                                       : ch < 32 ? AllData::effectChannels[ch - 28].meter[0]
                                                 : AllData::outputChannels[ch - 32].meter[0];
            QCOMPARE(stored, level);
            QCOMPARE(titleMeter(ch)->getLeftValue(), double(level));
        }
        // Meters 44–47 are the right side of inputs 24–27, and 48–51 the right side of the four
        // effects.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(AllData::inputChannels[24 + k].meter[1], s.meters[44 + k]);
            QCOMPARE(AllData::effectChannels[k].meter[1], s.meters[48 + k]);
            QCOMPARE(titleMeter(24 + k)->getRightValue(), double(s.meters[44 + k]));
            QCOMPARE(titleMeter(28 + k)->getRightValue(), double(s.meters[48 + k]));
        }
        // Meter 52 is the main output's right side.
        QCOMPARE(AllData::outputChannels[10].meter[1], s.meters[52]);
        QCOMPARE(titleMeter(42)->getRightValue(), double(s.meters[52]));
        // The overview is the visible page: it gets the main meters.
        QCOMPARE(Probe::selectView(window.get())->mainMeterL(), s.meters[43]);
        QCOMPARE(Probe::selectView(window.get())->mainMeterR(), s.mainRight);

        // On the channel page the channel page gets them instead.
        window->enterInterface(3);
        const int overviewLeft = Probe::selectView(window.get())->mainMeterL();
        ScriptedMixer::Status t = meterStatus(30);
        mixer->pushStatus(t);
        QTRY_COMPARE(redraw.count(), 2);
        QCOMPARE(Probe::mainView(window.get())->mainMeterL(), t.meters[43]);
        QCOMPARE(Probe::mainView(window.get())->mainMeterR(), t.mainRight);
        QCOMPARE(Probe::selectView(window.get())->mainMeterL(), overviewLeft);
        // Returns to the overview, which the following tests expect as the visible page.
        window->enterMain();
        // Status frames are answered by nothing.
        QVERIFY(mixer->count(b({0xF5, 0x7F})) == 1);
    }

    void mp3Status_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("total");
        QTest::addColumn<QByteArray>("song");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("timeText");     // empty: time label hidden
        QTest::addColumn<bool>("songShown");
        QTest::addColumn<QString>("playTip");

        // Prefixes shared by the row expectations.
        const QString files = qlabel("文件数:");
        const QString play = qlabel("播放时间:");
        // While playing the play button offers pause; in the other states it offers play.
        QTest::newRow("playing") << 1 << 12 << 3 << 65 << 200 << QByteArray("Track 1")
                                 << files + "3/12 " << play + AllData::timeText(65) + "/" + AllData::timeText(200) + " "
                                 << true << qlabel("暂停");
        // A total of 0 turns the time text into "--".
        QTest::newRow("paused, no total") << 2 << 12 << 4 << 10 << 0 << QByteArray("x")
                                          << files + "4/12 " << qlabel("播放时间:--") << true << qlabel("播放");
        // Recording shows elapsed time only and hides the song name.
        QTest::newRow("recording") << 3 << 2 << 1 << 30 << 0 << QByteArray("rec")
                                   << files + "1/2 " << qlabel("录音时间:") + AllData::timeText(30) + " "
                                   << false << qlabel("播放");
        // With no files the count reads "--" and the time label is hidden.
        QTest::newRow("idle, no files") << 4 << 0 << 0 << 0 << 0 << QByteArray()
                                        << qlabel("文件数:--") << QString() << false << qlabel("播放");
        // Markup characters in the name must come through literally.
        QTest::newRow("rich-text looking name") << 1 << 1 << 1 << 1 << 2 << QByteArray("<b>Bold</b> &amp;")
                                                << files + "1/1 "
                                                << play + AllData::timeText(1) + "/" + AllData::timeText(2) + " "
                                                << true << qlabel("暂停");
        // The name bytes are decoded as UTF-8.
        QTest::newRow("UTF-8 name") << 1 << 1 << 1 << 600 << 3599 << QStringLiteral("歌 ü").toUtf8()
                                    << files + "1/1 "
                                    << play + AllData::timeText(600) + "/" + AllData::timeText(3599) + " "
                                    << true << qlabel("暂停");
    }

    void mp3Status()
    {
        QFETCH(int, state);
        QFETCH(int, files);
        QFETCH(int, current);
        QFETCH(int, seconds);
        QFETCH(int, total);
        QFETCH(QByteArray, song);
        QFETCH(QString, countText);
        QFETCH(QString, timeText);
        QFETCH(bool, songShown);
        QFETCH(QString, playTip);

        // The meters fill the rest of the frame; only the MP3 fields vary per row.
        ScriptedMixer::Status s = meterStatus(1);
        s.mp3Present = 1;
        s.mp3State = state;
        s.fileCount = files;
        s.currentFile = current;
        s.seconds = seconds;
        s.totalSeconds = total;
        s.song = song;
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        mixer->pushStatus(s);
        QTRY_COMPARE(redraw.count(), 1);

        QCOMPARE(Probe::mp3Present(window.get()), 1);
        QCOMPARE(Probe::mp3Status(window.get()), state);
        // With the unit present, both buttons are shown whatever the state.
        for (QToolButton *button : {Probe::mp3Play(window.get()), Probe::mp3Mode(window.get())})
            QVERIFY(!button->isHidden());
        QVERIFY(!Probe::countLabel(window.get())->isHidden());
        QCOMPARE(Probe::countLabel(window.get())->text(), countText);
        QCOMPARE(Probe::timeLabel(window.get())->isHidden(), timeText.isEmpty());
        if (!timeText.isEmpty())
            QCOMPARE(Probe::timeLabel(window.get())->text(), timeText);
        QCOMPARE(Probe::songLabel(window.get())->isHidden(), !songShown);
        QCOMPARE(Probe::separator(window.get())->isHidden(), !songShown);
        // The song text is only checked when it is not the idle state.
        if (state != 4) {
            // The name is shown as it came, never interpreted as markup.
            QCOMPARE(Probe::songLabel(window.get())->text(), qlabel("歌曲:") + QString::fromUtf8(song) + " ");
            QCOMPARE(Probe::songLabel(window.get())->textFormat(), Qt::PlainText);
        }
        QCOMPARE(Probe::mp3Play(window.get())->toolTip(), playTip);
    }

    void mp3UnitGoesAway()
    {
        ScriptedMixer::Status s = meterStatus(2);
        s.playing(5, 2, 0, 0, "one");
        QSignalSpy first(window.get(), &MainWindow::vumeterChange);
        mixer->pushStatus(s);
        QTRY_COMPARE(first.count(), 1);
        // The first MP3 widget being shown confirms the unit is visible before the presence byte
        // changes.
        QVERIFY(!Probe::mp3Widgets(window.get()).first()->isHidden());

        // A presence byte of 2 is kept but shows or hides nothing; the texts still follow.
        ScriptedMixer::Status odd = s;
        // Only the presence byte and file count change from the frame before.
        odd.mp3Present = 2;
        odd.fileCount = 6;
        mixer->pushStatus(odd);
        QTRY_COMPARE(first.count(), 2);
        QCOMPARE(Probe::mp3Present(window.get()), 2);
        QVERIFY(!Probe::mp3Widgets(window.get()).first()->isHidden());
        // The count now reads 2/6: the file count follows the new frame while the current file is
        // unchanged.
        QCOMPARE(Probe::countLabel(window.get())->text(), qlabel("文件数:") + "2/6 ");
        const QString count = Probe::countLabel(window.get())->text();

        ScriptedMixer::Status gone = meterStatus(9);
        // Presence 0 hides every MP3 widget; file count 7 must not reach the count label.
        gone.mp3Present = 0;
        gone.fileCount = 7;
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        mixer->pushStatus(gone);
        QTRY_COMPARE(redraw.count(), 1);
        for (QWidget *w : Probe::mp3Widgets(window.get()))
            QVERIFY(w->isHidden());
        QCOMPARE(Probe::countLabel(window.get())->text(), count);   // no MP3 text changes
        // Meters are still taken from this frame.
        QCOMPARE(AllData::inputChannels[0].meter[0], gone.meters[0]);
    }

    void shortStatusFrames_data()
    {
        QTest::addColumn<int>("length");
        // The lengths sit around the ends of the meter block (43 and 53 bytes) and step through
        // the bytes after it.
        for (int n : {1, 20, 43, 44, 53, 54, 55, 56, 58, 60, 62, 64, 65, 67})
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(n))) << n;
    }

    void shortStatusFrames()
    {
        QFETCH(int, length);
        // A full frame first: every meter at a known level.
        ScriptedMixer::Status full = meterStatus(3);
        full.playing(9, 9, 9, 99, "full");
        QSignalSpy redraw(window.get(), &MainWindow::vumeterChange);
        mixer->pushStatus(full);
        QTRY_COMPARE(redraw.count(), 1);
        const QString song = Probe::songLabel(window.get())->text();

        // A different base, so any meter read from the cut frame would differ from the full one.
        ScriptedMixer::Status cut = meterStatus(50);
        cut.playing(8, 8, 8, 88, "a much longer name");
        // The frame is cut to this many bytes while its fields still promise more.
        cut.truncateTo = length;
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        mixer->pushStatus(cut);
        QVERIFY(settle(sync));
        // Nothing beyond the body's end was taken for a value.
        for (int ch = qMax(0, length); ch < 43; ++ch) {
            const int stored = ch < 28 ? AllData::inputChannels[ch].meter[0]
                                       : ch < 32 ? AllData::effectChannels[ch - 28].meter[0]
                                                 : AllData::outputChannels[ch - 32].meter[0];
            QCOMPARE(stored, full.meters[ch]);
        }
        // A frame ending within the 53 meter bytes leaves the main right meter as it was.
        if (length <= 53)
            QCOMPARE(Probe::selectView(window.get())->mainMeterR(), full.mainRight);
        // The name's length byte promises more than the body holds: the name stays.
        QCOMPARE(Probe::songLabel(window.get())->text(), song);
        QCOMPARE(Probe::connected(window.get()), 1);
        QVERIFY(dialogs.isEmpty());
    }

    // ---- commands of the MP3 buttons and the system menus ----

    void mp3Buttons_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("modeBefore");
        QTest::addColumn<QByteArray>("sent");
        // Button ids 0 to 4; id 3 is the mode button, which sends the next mode.
        QTest::newRow("previous") << 0 << 1 << b({0xFE, 0x00});
        QTest::newRow("play/pause") << 1 << 1 << b({0xFE, 0x02});
        QTest::newRow("next") << 2 << 1 << b({0xFE, 0x01});
        QTest::newRow("mode 1 to 2") << 3 << 1 << b({0xFE, 0x04, 0x02});
        // Mode 3 steps back to 1, and stored values outside the cycle (0, 9) also step to 1.
        QTest::newRow("mode 3 to 1") << 3 << 3 << b({0xFE, 0x04, 0x01});
        QTest::newRow("record") << 4 << 1 << b({0xFE, 0x03});
        QTest::newRow("stored mode 0 steps to 1") << 3 << 0 << b({0xFE, 0x04, 0x01});
        QTest::newRow("stored mode 9 steps to 1") << 3 << 9 << b({0xFE, 0x04, 0x01});
    }

    void mp3Buttons()
    {
        QFETCH(int, id);
        QFETCH(int, modeBefore);
        QFETCH(QByteArray, sent);
        // The next mode is computed from the stored one, so it is set before the click.
        AllData::mp3PlayMode = modeBefore;
        const int from = mixer->frames().size();
        Probe::mp3Buttons(window.get())->button(id)->click();
        // Searches only frames received after the click.
        QTRY_VERIFY(mixer->indexOf(sent, from) >= 0);
        QCOMPARE(mixer->frames().at(mixer->indexOf(sent, from)).payload, sent);
        // After the mode button the stored mode equals the byte sent.
        if (id == 3)
            QCOMPARE(AllData::mp3PlayMode, int(quint8(sent.at(2))));
    }

    void systemMenus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("sent");
        // Each entry must send its payload; the last byte is the value being set.
        QTest::newRow("play from USB") << "action_USB_P" << b({0x26, 0x02});
        QTest::newRow("play from MP3") << "action_MP3_P" << b({0x26, 0x01});
        QTest::newRow("record to MP3") << "action_MP3_R" << b({0x25, 0x01});
        QTest::newRow("foot switch 1: FX1+FX2") << "action_FX1_FX2" << b({0x22, 0x1C, 0x03});
        QTest::newRow("foot switch 2: FX3+FX4") << "action_FX3_FX4" << b({0x22, 0x1E, 0x03});
        QTest::newRow("foot switch 2: FX4") << "action_FX4" << b({0x22, 0x1E, 0x02});
        QTest::newRow("mix edit: link SUB2") << "action_SUB2" << b({0x1B, 0x01, 0x7F});
    }

    void systemMenus()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, sent);
        const int from = mixer->frames().size();
        window->findChild<QAction *>(entry)->trigger();
        // Matching on all but the last byte finds the frame even when its value byte is wrong, so
        // the comparison below reports the mismatch instead of a timeout.
        QTRY_VERIFY(mixer->indexOf(sent.left(sent.size() - 1), from) >= 0);
        QCOMPARE(mixer->frames().at(mixer->indexOf(sent.left(sent.size() - 1), from)).payload, sent);
    }
};

QTEST_MAIN(E2eMessages)
#include "tst_e2e_messages.moc"
