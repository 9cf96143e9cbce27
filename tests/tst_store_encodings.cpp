/*
 * Tests the AllData conversions between wire indices and physical units, and the texts those
 * values are shown as. Frequency indices run from 20 Hz up to FreqIndexMax on a grid whose step
 * widens with frequency, and hzToFreqIndex rounds down to the grid point at or below its argument.
 * Gain indices 0 to 240 cover -12 to +12 dB in 0.1 dB steps. The text rows pin formatting details
 * such as spaces before units and the results for extreme ints. The label rows pin which effect
 * programs each setter writes and which it leaves alone.
 */
#include <QtTest>
#include <QLabel>

#include <limits>

#include "alldata.h"

// Conversions between wire values and physical values, and the label texts.
class TstStoreEncodings : public QObject
{
    Q_OBJECT
private slots:
    void freqIndexToHz_data();
    void freqIndexToHz();
    void hzToFreqIndex_data();
    void hzToFreqIndex();
    void frequencyLawRoundTripsEveryIndex();
    void gainIndexToDb_data();
    void gainIndexToDb();
    void dbToGainIndex_data();
    void dbToGainIndex();
    void gainIndexRoundTrips();
    void faderDbText_data();
    void faderDbText();
    void faderLabelFont();
    void valueTexts_data();
    void valueTexts();
    void effectLabels_data();
    void effectLabels();
};

void TstStoreEncodings::freqIndexToHz_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("hz");
    // The rows sit at the segment edges: 1 Hz steps up to index 130 (150 Hz), 2 Hz up to 305 (500
    // Hz), 3 Hz up to 605 (1400 Hz), 4 Hz up to 1255 (4000 Hz) and 10 Hz up to 2855 (20000 Hz);
    // for example, index 1256 is 4000 + 10.
    const int rows[][2] = { { 0, 20 }, { 130, 150 }, { 131, 152 }, { 305, 500 }, { 306, 503 }, { 605, 1400 },
                            { 606, 1404 }, { 1255, 4000 }, { 1256, 4010 }, { 2855, 20000 } };
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void TstStoreEncodings::freqIndexToHz()
{
    QFETCH(int, index);
    QFETCH(int, hz);
    QCOMPARE(AllData::freqIndexToHz(index), hz);
}

void TstStoreEncodings::hzToFreqIndex_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("index");
    // grid points, and frequencies between them, which give the lower point
    const int rows[][2] = { { 20, 0 }, { 80, 60 }, { 150, 130 }, { 151, 130 }, { 152, 131 }, { 501, 305 },
                            { 1002, 472 }, { 1403, 605 }, { 4000, 1255 }, { 4009, 1255 }, { 4010, 1256 },
                            { 20000, 2855 } };
    // For 1002 Hz, index 472 is 500 + 3 × 167 = 1001 Hz and index 473 is 1004 Hz, so 1002 Hz
    // rounds down to 472.
    for (const auto &r : rows)
        QTest::addRow("%d Hz", r[0]) << r[0] << r[1];
}

void TstStoreEncodings::hzToFreqIndex()
{
    QFETCH(int, hz);
    QFETCH(int, index);
    QCOMPARE(AllData::hzToFreqIndex(hz), index);
}

void TstStoreEncodings::frequencyLawRoundTripsEveryIndex()
{
    int previous = 0;
    // Walks every index. Frequencies must rise strictly, each grid frequency must map back to its
    // own index, and one hertz below the next grid point must still give the current index, which
    // pins the round-down rule across every segment boundary.
    for (int i = 0; i <= AllData::FreqIndexMax; ++i) {
        const int hz = AllData::freqIndexToHz(i);
        if (i > 0)
            QVERIFY2(hz > previous, qPrintable(QString::number(i)));
        QCOMPARE(AllData::hzToFreqIndex(hz), i);
        // one below the next grid point still gives this index
        if (i < AllData::FreqIndexMax)
            QCOMPARE(AllData::hzToFreqIndex(AllData::freqIndexToHz(i + 1) - 1), i);
        previous = hz;
    }
}

void TstStoreEncodings::gainIndexToDb_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("db");
    // Index 120 is 0 dB and each step is 0.1 dB, so index 83 is (83 - 120) / 10 = -3.7 dB.
    QTest::newRow("0 dB") << 120 << 0.0f;
    QTest::newRow("bottom") << 0 << -12.0f;
    QTest::newRow("top") << 240 << 12.0f;
    QTest::newRow("+0.1") << 121 << 0.1f;
    QTest::newRow("-0.1") << 119 << -0.1f;
    QTest::newRow("-3.7") << 83 << -3.7f;
}

void TstStoreEncodings::gainIndexToDb()
{
    QFETCH(int, index);
    QFETCH(float, db);
    QCOMPARE(AllData::gainIndexToDb(index), db);
}

void TstStoreEncodings::dbToGainIndex_data()
{
    QTest::addColumn<float>("db");
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0.0f << 120;
    QTest::newRow("0.15") << 0.15f << 121;
    QTest::newRow("-0.05") << -0.05f << 119;
    QTest::newRow("-0.15") << -0.15f << 118;
    QTest::newRow("-0.1") << -0.1f << 119;
    QTest::newRow("12") << 12.0f << 240;
    QTest::newRow("-12") << -12.0f << 0;
}

void TstStoreEncodings::dbToGainIndex()
{
    QFETCH(float, db);
    QFETCH(int, index);
    QCOMPARE(AllData::dbToGainIndex(db), index);
}

void TstStoreEncodings::gainIndexRoundTrips()
{
    // Converting each index from 0 to 240 to dB and back must return the same index, so float
    // error in gainIndexToDb never moves an exact grid value to a neighbouring step.
    for (int i = 0; i <= 240; ++i)
        QCOMPARE(AllData::dbToGainIndex(AllData::gainIndexToDb(i)), i);
}

void TstStoreEncodings::faderDbText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Values 1 to 34 step 2 dB from -120, so 34 gives -120 + 2 × 34 = -52. Values 35 to 134 step
    // 0.4 dB from -50, so 134 gives -50 + 0.4 × 99 = -10.4. A space appears before "dB" only for
    // 135 to 189 and 191 to 214, and the negative value -5 is not clamped to the bottom value.
    const struct { int v; const char *t; } rows[] = {
        { 0, "-120.0dB" }, { 1, "-118.0dB" }, { 34, "-52.0dB" }, { 35, "-50.0dB" }, { 134, "-10.4dB" },
        { 135, "-10.0 dB" }, { 159, "-5.2 dB" }, { 160, "-5.0 dB" }, { 189, "-0.2 dB" }, { 190, "0dB" },
        { 191, "+0.2 dB" }, { 214, "+4.8 dB" }, { 215, "+5.0dB" }, { 250, "+10.0dB" }, { -5, "-66.0dB" },
    };
    for (const auto &r : rows)
        QTest::addRow("%d", r.v) << r.v << QString::fromLatin1(r.t);
}

void TstStoreEncodings::faderDbText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(AllData::faderDbText(value), text);
}

void TstStoreEncodings::faderLabelFont()
{
    // setFaderLabel shows value 0 as minus infinity in a 12-point font instead of faderDbText's
    // -120.0dB, and other values in 9 points; the final call checks that a null label is accepted.
    QLabel label;
    AllData::setFaderLabel(&label, 0);
    QCOMPARE(label.text(), QString::fromUtf8("- \u221E"));
    QCOMPARE(label.font().pointSize(), 12);
    AllData::setFaderLabel(&label, 190);
    QCOMPARE(label.text(), QStringLiteral("0dB"));
    QCOMPARE(label.font().pointSize(), 9);
    AllData::setFaderLabel(nullptr, 5);   // no label, no crash
}

void TstStoreEncodings::valueTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const QString &text, const char *expected) {
        QTest::newRow(name) << text << QString::fromLatin1(expected);
    };
    // Input gain steps 1 dB from -42 dB up to value 10, and values from 74 upward give an empty
    // string.
    row("gain 0", AllData::inputGainText(0), "-42.0dB");
    row("gain 10", AllData::inputGainText(10), "-32.0dB");
    row("gain 11", AllData::inputGainText(11), "-31.4dB");
    row("gain 57", AllData::inputGainText(57), "-0.7dB");
    row("gain 58", AllData::inputGainText(58), "0.0dB");
    row("gain 73", AllData::inputGainText(73), "10.0dB");
    row("gain 74", AllData::inputGainText(74), "");
    // Pan 100 is the centre; below it the text is L with 100 - value percent, above it R with
    // value - 100, so 99 gives L 1%.
    row("pan 0", AllData::panText(0), "L 100%");
    row("pan 99", AllData::panText(99), "L 1%");
    row("pan 100", AllData::panText(100), "L = R ");
    row("pan 101", AllData::panText(101), "R 1%");
    row("pan 200", AllData::panText(200), "R 100%");
    // The threshold is value - 50 dB, with 50 shown as plain 0dB and positive results given a plus
    // sign.
    row("threshold 0", AllData::thresholdText(0), "-50.0dB");
    row("threshold 49", AllData::thresholdText(49), "-1.0dB");
    row("threshold 50", AllData::thresholdText(50), "0dB");
    row("threshold 100", AllData::thresholdText(100), "+50.0dB");
    // Inside 0 to 100 the ratio prints as its percentage; outside that range it falls back to "0
    // %" with a space, which keeps the two cases apart.
    row("ratio 35", AllData::ratioText(35), "35%");
    row("ratio 0", AllData::ratioText(0), "0%");
    row("ratio 100", AllData::ratioText(100), "100%");
    row("ratio 101", AllData::ratioText(101), "0 %");
    row("ratio -1", AllData::ratioText(-1), "0 %");
    row("mf 3", AllData::mfText(3), "FB3");
    row("mf 0", AllData::mfText(0), "OFF");
    row("mf -1", AllData::mfText(-1), "");
    // Seconds are shown as minutes:seconds with both parts zero-padded, so 725 is 12 minutes and 5
    // seconds.
    row("time 0", AllData::timeText(0), "00:00");
    row("time 65", AllData::timeText(65), "01:05");
    row("time 599", AllData::timeText(599), "09:59");
    row("time 600", AllData::timeText(600), "10:00");
    row("time 609", AllData::timeText(609), "10:09");
    row("time 725", AllData::timeText(725), "12:05");
    // the far ends of int give plain numbers, not overflowed ones
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    // These results lie outside int, so the offsets are applied in a wider type: for example, pan
    // gives 100 - (-2147483648) = 2147483748 and threshold gives -2147483648 - 50 = -2147483698.
    row("fader lowest", AllData::faderDbText(lowest), "-858993523.2dB");
    row("gain lowest", AllData::inputGainText(lowest), "-2147483690.0dB");
    row("gain highest", AllData::inputGainText(highest), "");
    row("pan lowest", AllData::panText(lowest), "L 2147483748%");
    row("threshold lowest", AllData::thresholdText(lowest), "-2147483698.0dB");
}

void TstStoreEncodings::valueTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstStoreEncodings::effectLabels_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");   // "unchanged": the label keeps its text

    // The enum values 0 to 10 match the case labels in effectLabels, where Damp falls through to
    // the default branch.
    enum { Colour, Decay, Fx4Decay, Echo, Fx4Echo, Repeat, Freq, Fx4Freq, Depth, PreDelay, Damp };
    auto row = [](const char *name, int setter, int program, int value, const char *text) {
        QTest::newRow(name) << setter << program << value << QString::fromLatin1(text);
    };
    row("colour", Colour, 0, 45, "45%");
    row("decay", Decay, 0, 25, "2.5s");
    // The same value 127 reads 3.2 s on program 1 but 10.0 s on programs 0 and 9, and for programs
    // 5 and 10 setFx4RevDecayLabel leaves the label alone.
    row("fx4 decay program 1", Fx4Decay, 1, 127, "3.2s");
    row("fx4 decay program 0", Fx4Decay, 0, 127, "10.0s");
    row("fx4 decay program 4", Fx4Decay, 4, 0, "0.3s");
    row("fx4 decay program 9", Fx4Decay, 9, 127, "10.0s");
    row("fx4 decay program 5", Fx4Decay, 5, 50, "unchanged");
    row("fx4 decay program 10", Fx4Decay, 10, 50, "unchanged");
    // The plain echo delay prints 5 ms per step with two decimals, so 7 gives 35.00ms. The FX4
    // version prints whole milliseconds, writes for programs 8 and 15, and leaves the label alone
    // for 9 and 16.
    row("echo delay", Echo, 0, 7, "35.00ms");
    row("fx4 echo program 8", Fx4Echo, 8, 7, "35ms");
    row("fx4 echo program 15", Fx4Echo, 15, 100, "500ms");
    row("fx4 echo program 9", Fx4Echo, 9, 7, "unchanged");
    row("fx4 echo program 16", Fx4Echo, 16, 7, "unchanged");
    row("repeat", Repeat, 0, 3, "3%");
    row("frequency", Freq, 0, 40, "40Hz");
    // Programs 10 to 14 each scale differently, so 1 on program 10 and 5 on program 11 both read
    // 0.40Hz; for programs 9 and 15 the label is left alone.
    row("fx4 frequency program 10", Fx4Freq, 10, 1, "0.40Hz");
    row("fx4 frequency program 11", Fx4Freq, 11, 5, "0.40Hz");
    row("fx4 frequency program 12", Fx4Freq, 12, 127, "10.16Hz");
    row("fx4 frequency program 13", Fx4Freq, 13, 5, "1.65Hz");
    row("fx4 frequency program 14", Fx4Freq, 14, 3, "0.99Hz");
    row("fx4 frequency program 9", Fx4Freq, 9, 3, "unchanged");
    row("fx4 frequency program 15", Fx4Freq, 15, 3, "unchanged");
    row("depth", Depth, 0, 12, "12");
    // Programs 4 and 9 use 3.4 ms per step and programs 5 and 15 use 1.98 ms, so 3 on program 15
    // gives 5.94ms; every program tried here writes the label.
    row("pre-delay program 4", PreDelay, 4, 10, "34.00ms");
    row("pre-delay program 9", PreDelay, 9, 1, "3.40ms");
    row("pre-delay program 5", PreDelay, 5, 10, "19.80ms");
    row("pre-delay program 15", PreDelay, 15, 3, "5.94ms");
    // Program 0 uses 5 ms per step for the FX4 echo and 3.4 ms for the pre-delay. INT_MAX
    // therefore gives 2147483647 × 5 = 10737418235 and 2147483647 × 3.4 = 7301444399.8, printed
    // without wrapping.
    row("fx4 echo highest", Fx4Echo, 0, std::numeric_limits<int>::max(), "10737418235ms");
    row("fx4 frequency highest", Fx4Freq, 10, std::numeric_limits<int>::max(), "858993472.00Hz");
    row("pre-delay highest", PreDelay, 0, std::numeric_limits<int>::max(), "7301444399.80ms");
    row("damp", Damp, 0, 50, "50%");
}

void TstStoreEncodings::effectLabels()
{
    QFETCH(int, setter);
    QFETCH(int, program);
    QFETCH(int, value);
    QFETCH(QString, text);
    // The label starts as "unchanged", so rows that expect that text prove the setter did not
    // touch it.
    QLabel label(QStringLiteral("unchanged"));
    switch (setter) {
    case 0: AllData::setRevColourLabel(&label, value); break;
    case 1: AllData::setRevDecayLabel(&label, value); break;
    case 2: AllData::setFx4RevDecayLabel(program, &label, value); break;
    case 3: AllData::setEchoDelayLabel(&label, value); break;
    case 4: AllData::setFx4EchoDelayLabel(program, &label, value); break;
    case 5: AllData::setEchoRepeatLabel(&label, value); break;
    case 6: AllData::setFrequenceLabel(&label, value); break;
    case 7: AllData::setFx4FrequenceLabel(program, &label, value); break;
    case 8: AllData::setDepthLabel(&label, value); break;
    case 9: AllData::setPreDelayLabel(program, &label, value); break;
    default: AllData::setDampLabel(&label, value); break;
    }
    QCOMPARE(label.text(), text);
}

QTEST_MAIN(TstStoreEncodings)
#include "tst_store_encodings.moc"
