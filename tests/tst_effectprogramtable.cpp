// The effect programs as data: type lists, groups, live parameters, wire
// indexes, panel ranges and label texts of both processor kinds.
#include <QtTest>

#include <QLabel>

#include "alldata.h"
#include "effectprogramtable.h"

using T = EffectProgramTable;

namespace {

// Names indexed by slot number, so their order must match the slot constants; groups() compares
// isLive() for each index with the presence of that name in the expected list, and any mismatch
// there fails.
const char *const SlotNames[T::SlotCount] = {"RevColour", "RevDecay", "EchoDelay", "EchoRepeat",
                                             "Frequence", "Depth", "PreDelay", "Damp"};

// Joins the names of the live slots of the group that type t falls into, in the table's order.
// Rows with NoGroup expect an empty string, so liveCount must return zero for that group.
QString liveText(int kind, int t)
{
    QStringList out;
    const int group = T::groupOf(kind, t);
    for (int p = 0; p < T::liveCount(kind, group); ++p)
        out << QLatin1String(SlotNames[T::liveSlot(kind, group, p)]);
    return out.join(QLatin1Char(','));
}

// "slot=min..max" for every slot the panel sets, in slot order.
QString rangeText(int kind, int t)
{
    QStringList out;
    for (int s = 0; s < T::SlotCount; ++s) {
        // Value-initialised, so the fields stay zero for slots where rangeFor does not fill them
        // in.
        T::Range r{};
        // Only slots for which rangeFor returns true are listed, in slot order. For example, Fx123
        // type 3 gives "RevColour=0..100 RevDecay=3..75".
        if (T::rangeFor(kind, t, s, &r))
            out << QStringLiteral("%1=%2..%3").arg(QLatin1String(SlotNames[s])).arg(r.minimum).arg(r.maximum);
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// Data-driven tests: each *_data slot fills the rows that QtTest feeds, one at a time, to the slot
// of the same name without the suffix.
class TstEffectProgramTable : public QObject
{
    Q_OBJECT

private slots:
    // Both processor kinds have 16 type names, and an unknown kind gives an empty list. kindOf
    // takes a processor index: 0 to 2 give Fx123, 3 gives Fx4, and any other index gives -1.
    void typeNames()
    {
        const QStringList fx123 = T::typeNames(T::Fx123);
        const QStringList fx4 = T::typeNames(T::Fx4);
        QCOMPARE(fx123.size(), 16);
        QCOMPARE(fx4.size(), 16);
        QCOMPARE(fx123.first(), QStringLiteral("CHAMBER"));
        QCOMPARE(fx123.at(7), QStringLiteral("DELAY+REV"));
        QCOMPARE(fx123.last(), QStringLiteral("TREMOL"));
        QCOMPARE(fx4.first(), QStringLiteral("HALL"));
        QCOMPARE(fx4.at(6), QStringLiteral("KARAOKE ECHO"));
        QCOMPARE(fx4.at(9), QStringLiteral("EARLY REF"));
        QCOMPARE(fx4.last(), QStringLiteral("VOCAL ECHO2"));
        QVERIFY(T::typeNames(2).isEmpty());
        QCOMPARE(T::kindOf(0), int(T::Fx123));
        QCOMPARE(T::kindOf(2), int(T::Fx123));
        QCOMPARE(T::kindOf(3), int(T::Fx4));
        QCOMPARE(T::kindOf(4), -1);
        QCOMPARE(T::kindOf(-1), -1);
    }

    // Each row gives kind, type index, expected group and the expected live slots. The rows probe
    // the first and last type of each group. A negative type falls into Reverb, while a type above
    // 15 or an unknown kind gives NoGroup with no live slots.
    void groups_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("live");
        const int F = T::Fx123, F4 = T::Fx4;
        QTest::newRow("fx1 CHAMBER") << F << 0 << int(T::Reverb) << "RevColour,RevDecay";
        QTest::newRow("fx3 DELAY+REV") << F << 7 << int(T::Reverb) << "RevColour,RevDecay";
        QTest::newRow("fx BRIGHT DELAY") << F << 8 << int(T::Echo) << "EchoDelay,EchoRepeat";
        QTest::newRow("fx PING PONG") << F << 11 << int(T::Echo) << "EchoDelay,EchoRepeat";
        QTest::newRow("fx CHORUS") << F << 12 << int(T::Modulation) << "Frequence,Depth";
        QTest::newRow("fx TREMOL") << F << 15 << int(T::Modulation) << "Frequence,Depth";
        QTest::newRow("fx below 0") << F << -1 << int(T::Reverb) << "RevColour,RevDecay";
        QTest::newRow("fx above 15") << F << 16 << int(T::NoGroup) << "";
        QTest::newRow("fx4 HALL") << F4 << 0 << int(T::Reverb) << "PreDelay,RevDecay,Damp";
        QTest::newRow("fx4 SMALL STAGE") << F4 << 4 << int(T::Reverb) << "PreDelay,RevDecay,Damp";
        // On Fx4 the Echo group also carries PreDelay, ahead of EchoDelay and EchoRepeat, so it
        // has three live slots.
        QTest::newRow("fx4 VACAL ECHO") << F4 << 5 << int(T::Echo) << "PreDelay,EchoDelay,EchoRepeat";
        QTest::newRow("fx4 SINGLE DELAY") << F4 << 8 << int(T::Echo) << "PreDelay,EchoDelay,EchoRepeat";
        QTest::newRow("fx4 EARLY REF") << F4 << 9 << int(T::Reverb) << "PreDelay,RevDecay,Damp";
        QTest::newRow("fx4 CHORUS") << F4 << 10 << int(T::Modulation) << "Frequence,Depth";
        QTest::newRow("fx4 DOUBLER") << F4 << 14 << int(T::Modulation) << "Frequence,Depth";
        QTest::newRow("fx4 VOCAL ECHO2") << F4 << 15 << int(T::Echo) << "PreDelay,EchoDelay,EchoRepeat";
        QTest::newRow("fx4 below 0") << F4 << -5 << int(T::Reverb) << "PreDelay,RevDecay,Damp";
        QTest::newRow("fx4 above 15") << F4 << 16 << int(T::NoGroup) << "";
        QTest::newRow("unknown kind") << 5 << 0 << int(T::NoGroup) << "";
    }

    // Checks the group and, through the live list, the exact set of live slots. Each slot outside
    // the list must report not live.
    void groups()
    {
        QFETCH(int, kind);
        QFETCH(int, t);
        QFETCH(int, group);
        QFETCH(QString, live);
        QCOMPARE(T::groupOf(kind, t), group);
        QCOMPARE(liveText(kind, t), live);
        // Splitting an empty string gives one empty entry, which matches no slot name, so NoGroup
        // rows require isLive to be false for every slot.
        for (int s = 0; s < T::SlotCount; ++s)
            QCOMPARE(T::isLive(kind, t, s), live.split(QLatin1Char(',')).contains(QLatin1String(SlotNames[s])));
        // Processors 1-3 never use Pre-Delay or Damp, processor 4 never Rev-Colour.
        QVERIFY(!T::isLive(T::Fx123, t, T::PreDelay) && !T::isLive(T::Fx123, t, T::Damp));
        // These two checks use the row's t with a fixed kind, so they also run for rows whose own
        // kind is different or unknown.
        QVERIFY(!T::isLive(T::Fx4, t, T::RevColour));
    }

    // The program data and the mixer's parameter pushes use the same slots.
    void storeSlotsFollowTheTable()
    {
        // Sweeps processors 0 to 3, program numbers -1 to 18 and parameter positions -1 to 3, past
        // the valid ranges, so AllData must agree with the table at the edges too.
        for (int fx = 0; fx < 4; ++fx)
            for (int program = -1; program <= 18; ++program)
                for (int p = -1; p <= 3; ++p) {
                    const int kind = T::kindOf(fx);
                    // Program numbers here start at 1: program 9 on processor 0 is type 8, the
                    // Echo group, and position 0 is EchoDelay. Program 0 or below maps to type -1,
                    // which groupOf places in Reverb.
                    const int expected = T::liveSlot(kind, T::groupOf(kind, program > 0 ? program - 1 : -1), p);
                    QCOMPARE(AllData::effectParamSlot(fx, program, p), expected);
                }
        // Processor 4 has no kind (kindOf gives -1), so it has no parameter slot.
        QCOMPARE(AllData::effectParamSlot(4, 1, 0), -1);
    }

    void wireIndexes()
    {
        // Expected wire index for each slot, in slot order. On Fx4, EchoDelay is 1 because the Fx4
        // Echo group lists PreDelay, EchoDelay and EchoRepeat.
        const int fx123[T::SlotCount] = {0, 1, 0, 1, 0, 1, 0, 2};
        const int fx4[T::SlotCount] = {0, 1, 1, 2, 0, 1, 0, 2};
        for (int s = 0; s < T::SlotCount; ++s) {
            QCOMPARE(T::wireIndex(T::Fx123, s), fx123[s]);
            QCOMPARE(T::wireIndex(T::Fx4, s), fx4[s]);
        }
        // A slot past the last one, a negative slot and an unknown kind all give -1.
        QCOMPARE(T::wireIndex(T::Fx4, 8), -1);
        QCOMPARE(T::wireIndex(T::Fx4, -1), -1);
        QCOMPARE(T::wireIndex(2, 0), -1);
        // A live slot's wire index is its place in the group.
        for (int kind : {int(T::Fx123), int(T::Fx4)})
            for (int g = T::Reverb; g <= T::Modulation; ++g)
                for (int p = 0; p < T::liveCount(kind, g); ++p)
                    QCOMPARE(T::wireIndex(kind, T::liveSlot(kind, g, p)), p);
    }

    // Fx123 lists only the slots of the type's group. Fx4 also lists slots that are not live, and
    // its EchoDelay range depends on the type: 6..149 for VACAL ECHO, 8..53 for KARAOKE ECHO,
    // 0..127 for HALL.
    void ranges_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("ranges");
        const int F = T::Fx123, F4 = T::Fx4;
        QTest::newRow("fx reverb") << F << 3 << "RevColour=0..100 RevDecay=3..75";
        QTest::newRow("fx below 0") << F << -1 << "RevColour=0..100 RevDecay=3..75";
        QTest::newRow("fx echo") << F << 9 << "EchoDelay=16..136 EchoRepeat=0..100";
        QTest::newRow("fx modulation") << F << 13 << "Frequence=1..40 Depth=0..127";
        // Past the last type, Fx123 sets no ranges at all.
        QTest::newRow("fx above 15") << F << 16 << "";
        QTest::newRow("fx4 HALL") << F4 << 0
                                  << "RevDecay=0..127 EchoDelay=0..127 EchoRepeat=0..100 Frequence=0..100 "
                                     "Depth=0..127 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 VACAL ECHO") << F4 << 5
                                        << "EchoDelay=6..149 EchoRepeat=0..100 Frequence=0..100 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 KARAOKE ECHO") << F4 << 6
                                          << "EchoDelay=8..53 EchoRepeat=0..100 Frequence=0..100 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 DELAY") << F4 << 7
                                   << "EchoDelay=4..149 EchoRepeat=0..100 Frequence=0..100 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 SINGLE DELAY") << F4 << 8
                                          << "EchoDelay=0..149 EchoRepeat=0..100 Frequence=0..100 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 EARLY REF") << F4 << 9
                                       << "RevDecay=0..127 EchoDelay=0..127 EchoRepeat=0..100 Frequence=0..100 "
                                          "Depth=0..127 PreDelay=0..100 Damp=0..100";
        QTest::newRow("fx4 CHORUS") << F4 << 10
                                    << "RevDecay=0..127 EchoDelay=0..127 Frequence=0..100 Depth=0..127 PreDelay=0..100";
        QTest::newRow("fx4 VOCAL ECHO2") << F4 << 15
                                         << "EchoDelay=6..149 EchoRepeat=0..100 Frequence=0..100 PreDelay=0..100 Damp=0..100";
        // Type 20 on Fx4 gets the same set as CHORUS, without EchoRepeat and Damp, rather than an
        // empty set.
        QTest::newRow("fx4 above 15") << F4 << 20
                                      << "RevDecay=0..127 EchoDelay=0..127 Frequence=0..100 Depth=0..127 PreDelay=0..100";
    }

    void ranges()
    {
        QFETCH(int, kind);
        QFETCH(int, t);
        QFETCH(QString, ranges);
        // Compares the full formatted list, so both an extra range and a missing one fail the row.
        QCOMPARE(rangeText(kind, t), ranges);
        // Every live slot gets a range.
        for (int s = 0; s < T::SlotCount; ++s)
            if (T::isLive(kind, t, s))
                QVERIFY(T::rangeFor(kind, t, s, nullptr));
    }

    // setLabel turns a raw value into text that depends on kind, type and slot. Examples: decay 40
    // shows "4.0s", Fx123 echo delay 16 shows "80.00ms", and Fx4 echo delay 53 shows "265ms" with
    // no decimals.
    void labels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");   // the label's text afterwards (it starts as "old")
        const int F = T::Fx123, F4 = T::Fx4;
        QTest::newRow("colour") << F << 0 << int(T::RevColour) << 35 << "35%";
        QTest::newRow("fx4 colour") << F4 << 0 << int(T::RevColour) << 35 << "35%";
        QTest::newRow("decay 40") << F << 7 << int(T::RevDecay) << 40 << "4.0s";
        // The same raw decay of 127 reads "3.2s" for ROOM but "10.0s" for EARLY REF, so the decay
        // scale depends on the Fx4 type.
        QTest::newRow("fx4 decay ROOM") << F4 << 1 << int(T::RevDecay) << 127 << "3.2s";
        QTest::newRow("fx4 decay EARLY REF") << F4 << 9 << int(T::RevDecay) << 127 << "10.0s";
        QTest::newRow("fx4 decay HALL") << F4 << 0 << int(T::RevDecay) << 0 << "0.3s";
        // Rows named "keeps" expect "old": for that type and slot, setLabel writes no text and
        // leaves the label as it was.
        QTest::newRow("fx4 decay CHORUS keeps") << F4 << 10 << int(T::RevDecay) << 50 << "old";
        QTest::newRow("echo delay") << F << 8 << int(T::EchoDelay) << 16 << "80.00ms";
        QTest::newRow("fx4 echo delay 53") << F4 << 6 << int(T::EchoDelay) << 53 << "265ms";
        QTest::newRow("fx4 echo delay VOCAL ECHO2") << F4 << 15 << int(T::EchoDelay) << 6 << "30ms";
        QTest::newRow("fx4 echo delay EARLY REF keeps") << F4 << 9 << int(T::EchoDelay) << 6 << "old";
        QTest::newRow("repeat") << F << 8 << int(T::EchoRepeat) << 100 << "100%";
        QTest::newRow("frequence") << F << 12 << int(T::Frequence) << 40 << "40Hz";
        QTest::newRow("fx4 frequence CHORUS") << F4 << 10 << int(T::Frequence) << 100 << "40.00Hz";
        QTest::newRow("fx4 frequence PHASER") << F4 << 11 << int(T::Frequence) << 50 << "4.00Hz";
        QTest::newRow("fx4 frequence SYNPHONIC") << F4 << 13 << int(T::Frequence) << 100 << "33.00Hz";
        QTest::newRow("fx4 frequence HALL keeps") << F4 << 0 << int(T::Frequence) << 100 << "old";
        QTest::newRow("depth") << F << 12 << int(T::Depth) << 127 << "127";
        // Fx4 pre-delay 100 shows "340.00ms" for EARLY REF but "198.00ms" for DELAY, so this scale
        // also follows the type.
        QTest::newRow("pre-delay EARLY REF") << F4 << 9 << int(T::PreDelay) << 100 << "340.00ms";
        QTest::newRow("pre-delay DELAY") << F4 << 7 << int(T::PreDelay) << 100 << "198.00ms";
        // Pre-delay is formatted for Fx123 as well, even though it is never live there.
        QTest::newRow("fx pre-delay shown too") << F << 0 << int(T::PreDelay) << 20 << "68.00ms";
        QTest::newRow("damp") << F4 << 0 << int(T::Damp) << 20 << "20%";
        // Slot 8 lies past the last slot and kind 3 is not a kind, so in both cases the label is
        // not touched.
        QTest::newRow("unknown slot") << F << 0 << 8 << 20 << "old";
        QTest::newRow("unknown kind") << 3 << 0 << int(T::Damp) << 20 << "old";
    }

    void labels()
    {
        QFETCH(int, kind);
        QFETCH(int, t);
        QFETCH(int, slot);
        QFETCH(int, value);
        QFETCH(QString, text);
        // The label starts as "old" so that a row can tell an untouched label apart from one that
        // was rewritten.
        QLabel label(QStringLiteral("old"));
        T::setLabel(kind, t, slot, &label, value);
        QCOMPARE(label.text(), text);
        // Passes only if setLabel accepts a null label without crashing.
        T::setLabel(kind, t, slot, nullptr, value);   // no label: nothing happens
    }
};

// Generates main(), which runs every private slot. The moc include that follows is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstEffectProgramTable)
#include "tst_effectprogramtable.moc"
