/*
 * Checks the chart's frequency-response maths, covering cut filter types, band shapes, sample
 * grids and the summed and single-band polygons, against reference formulas in double precision
 * that share no code with ChartResponse. Static ChartResponse functions are tested directly, and
 * the same values are then read back through a ChartProbe. The probe stays unshown for pure maths
 * and is shown and loaded through chartprobe::load when polygons are built. The reference helpers
 * return dB from the analog prototypes' squared magnitude at a normalised frequency w. The polygon
 * checks map frequency and dB to pixels at 630 px per three decades and 175 px per 36 dB, with 12
 * dB at y 15.
 */
#include "tst_chartprobe.h"

#include "widgets/chartresponse.h"

#include <algorithm>
#include <cmath>

// Response maths against figures worked out independently (double precision,
// straight from the filter prototypes).
class TstChartResponse : public QObject
{
    Q_OBJECT
private slots:
    void cutTypes_data();
    void cutTypes();
    void unknownCutTypeKeepsSections();
    void bandShapes_data();
    void bandShapes();
    void zeroGainIsExactlyFlat_data();
    void zeroGainIsExactlyFlat();
    void degenerateQAndGainStayFinite_data();
    void degenerateQAndGainStayFinite();
    void sampleGrids();
    void curvesOnTheAxis();
    void summedCurveOfAMixedBlock();
};

namespace {

// Straight from the prototypes, in double precision, without the code under test.
double refDb(double magnitudeSquared) { return 10 * std::log10(magnitudeSquared); }

// Peaking prototype with A = 10^(gain/40) and w = f/f0. At w = 1 the real part vanishes and the
// ratio is A⁴, so it returns exactly gainDb. w and 1/w give the same value, as in the octave up
// and octave down rows.
double refPeak(double f, double f0, double q, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40), w = f / f0, re = 1 - w * w;
    return refDb((re * re + std::pow(w * a / q, 2)) / (re * re + std::pow(w / (a * q), 2)));
}

// Low-shelf prototype that tends to A⁴ (full gain) as w → 0 and to 1 (0 dB) as w → ∞. At w = 1 it
// gives A², half the gain in dB, for example 6 dB at the corner of a 12 dB shelf. A high shelf
// uses this same function with w = f0/f.
double refLowShelfAt(double w, double q, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40), im2 = a * w * w / (q * q);
    return refDb(a * a * (std::pow(a - w * w, 2) + im2) / (std::pow(1 - a * w * w, 2) + im2));
}

// One second-order pole pair. At w = 1 it gives 20 log10 q, about −3.01 dB for q 0.707, which is
// the corner figure of the Butterworth-12 row. Low cuts use w = corner/f and high cuts use w =
// f/corner.
double refSection(double w, double q) { return -refDb(std::pow(1 - w * w, 2) + std::pow(w / q, 2)); }

// 72 points per octave up from 15.625 Hz, capped at 20 kHz. For example, index 432 is 15.625 × 2^6
// = 1000 Hz and index 27 is about 20.26 Hz.
double refFrequency72(int i) { return std::min(20000.0, 15.625 * std::pow(2.0, i / 72.0)); }

} // namespace

void TstChartResponse::cutTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("atCorner");
    QTest::addColumn<double>("octaveBeyond");

    // Type 0 bypasses the filter, so both figures are 0 dB.
    QTest::newRow("0 bypass") << 0 << 0.0 << 0.0;
    QTest::newRow("1 butterworth 12") << 1 << -3.012 << -12.305;
    QTest::newRow("2 bessel 12") << 2 << -4.776 << -13.225;
    QTest::newRow("3 linkwitz 12") << 3 << -6.021 << -13.979;
    QTest::newRow("4 butterworth 24") << 4 << -3.014 << -24.100;
    QTest::newRow("5 bessel 24") << 5 << -9.553 << -26.450;
    QTest::newRow("6 linkwitz 24") << 6 << -6.023 << -24.610;
    QTest::newRow("7 48") << 7 << -3.103 << -48.171;
    QTest::newRow("8 48") << 8 << -19.106 << -52.901;
    QTest::newRow("9 48") << 9 << -6.028 << -48.200;
}

// The low cut is a high-pass (octave beyond = half the corner), the high cut a
// low-pass (twice the corner); both are checked alone and in the passband.
void TstChartResponse::cutTypes()
{
    QFETCH(int, type);
    QFETCH(double, atCorner);
    QFETCH(double, octaveBeyond);

    ChartProbe chart;
    ChartBands b = chartprobe::flatBands(0);
    b.lowCutFreq = 20;
    b.highCutFreq = 20000;
    // Only the low cut's type is set here; the high cut keeps the constructor's type 0 and adds
    // nothing to these checks.
    chart.setBands(b);

    chart.setLowCutType(type);
    // Set directly on the exposed block, so the corner moves without a reload.
    chart.bands.lowCutFreq = 400;
    QVERIFY(qAbs(chart.cutResponse(400) - atCorner) < 0.01);
    QVERIFY(qAbs(chart.cutResponse(200) - octaveBeyond) < 0.01);
    // 100 times above a high-pass corner the response is back to 0 dB.
    QVERIFY(qAbs(chart.cutResponse(400 * 100)) < 0.01);

    // The low cut is bypassed, and the high cut is then checked in the same way, mirrored.
    chart.setLowCutType(0);
    chart.setHighCutType(type);
    chart.bands.highCutFreq = 3000;
    QVERIFY(qAbs(chart.cutResponse(3000) - atCorner) < 0.01);
    QVERIFY(qAbs(chart.cutResponse(6000) - octaveBeyond) < 0.01);
    QVERIFY(qAbs(chart.cutResponse(30)) < 0.01);
}

void TstChartResponse::unknownCutTypeKeepsSections()
{
    ChartProbe chart;
    // When an unknown type 12 follows type 4, the stored type becomes 12 but type 4's two sections
    // are kept, and the third slot stays 0.
    chart.setLowCutType(4);
    chart.setLowCutType(12);
    QCOMPARE(chart.bands.lowCutType, 12);
    QCOMPARE(chart.lowCutQ[0], 1.306f);
    QCOMPARE(chart.lowCutQ[1], 0.5412f);
    QCOMPARE(chart.lowCutQ[2], 0.0f);

    // A negative type likewise leaves the high cut's sections unchanged.
    chart.setHighCutType(-3);
    QCOMPARE(chart.highCutQ[0], 0.0f);   // still the constructor's type 0

    chart.redrawAll();                   // re-derives the sections from the stored types
    QCOMPARE(chart.lowCutQ[0], 1.306f);
    QCOMPARE(chart.lowCutQ[1], 0.5412f);

    float qs[4] = {7, 7, 7, 7};
    // sectionQs reports an unknown type by returning false and leaves the array untouched, while
    // type 7 fills all four slots.
    QVERIFY(!ChartResponse::sectionQs(10, qs));
    QCOMPARE(qs[0], 7.0f);
    QVERIFY(ChartResponse::sectionQs(7, qs));
    QCOMPARE(qs[3], 0.51f);
}

void TstChartResponse::bandShapes_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("f0");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");

    // Type 127 makes band 0 a low shelf and band 3 a high shelf. Every other band or type gives
    // the peaking shape, as the last three rows expect.
    QTest::newRow("peak at centre") << 1 << 0 << 1000.f << 6.f << 1.f << 1000.f << 6.000;
    QTest::newRow("peak octave up") << 1 << 0 << 1000.f << 6.f << 1.f << 2000.f << 1.884;
    QTest::newRow("peak octave down") << 1 << 0 << 1000.f << 6.f << 1.f << 500.f << 1.884;
    QTest::newRow("cut peak narrow") << 2 << 0 << 1000.f << -12.f << 0.3f << 1300.f << -11.610;
    QTest::newRow("low shelf corner") << 0 << 127 << 100.f << 12.f << 0.707f << 100.f << 6.000;
    QTest::newRow("low shelf below") << 0 << 127 << 100.f << 12.f << 0.707f << 1.f << 12.000;
    QTest::newRow("low shelf 20 Hz") << 0 << 127 << 100.f << 12.f << 0.707f << 20.f << 11.974;
    QTest::newRow("low shelf above") << 0 << 127 << 100.f << 12.f << 0.707f << 20000.f << 0.000;
    QTest::newRow("high shelf corner") << 3 << 127 << 10000.f << -6.f << 0.707f << 10000.f << -3.000;
    // A −6 dB high shelf at 10 kHz is −3 dB at its corner and −5.623 dB an octave above it.
    QTest::newRow("high shelf 20 kHz") << 3 << 127 << 10000.f << -6.f << 0.707f << 20000.f << -5.623;
    QTest::newRow("high shelf below") << 3 << 127 << 10000.f << -6.f << 0.707f << 100.f << 0.000;
    // Shelf types only count on bands 0 and 3.
    QTest::newRow("127 on band 1 peaks") << 1 << 127 << 1000.f << 6.f << 1.f << 2000.f << 1.884;
    QTest::newRow("127 on band 2 peaks") << 2 << 127 << 1000.f << 6.f << 1.f << 1000.f << 6.000;
    QTest::newRow("other type on band 0 peaks") << 0 << 1 << 1000.f << 6.f << 1.f << 2000.f << 1.884;
}

void TstChartResponse::bandShapes()
{
    QFETCH(int, band);
    QFETCH(int, type);
    QFETCH(float, f0);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(float, f);
    QFETCH(double, expected);

    QVERIFY2(qAbs(ChartResponse::bandResponse(band, type, f, f0, q, gain) - expected) < 0.01,
             qPrintable(QString::number(ChartResponse::bandResponse(band, type, f, f0, q, gain))));

    // The chart picks the same shape from its block.
    ChartProbe chart;
    ChartBands b = chartprobe::flatBands(4);
    b.freq[band] = f0;
    b.gain[band] = gain;
    b.q[band] = q;
    b.type[band] = type;
    chart.setBands(b);
    // bandValue must derive the same shape from the block's type and band number.
    QVERIFY(qAbs(chart.bandValue(band, f) - expected) < 0.01);
}

void TstChartResponse::zeroGainIsExactlyFlat_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("q");
    QTest::newRow("peak q 1") << 1 << 0 << 1.f;
    QTest::newRow("peak q 0.3") << 1 << 0 << 0.3f;
    QTest::newRow("peak q 15") << 2 << 0 << 15.f;
    QTest::newRow("low shelf") << 0 << 127 << 0.7f;
    QTest::newRow("high shelf") << 3 << 127 << 4.f;
}

void TstChartResponse::zeroGainIsExactlyFlat()
{
    QFETCH(int, band);
    QFETCH(int, type);
    QFETCH(float, q);
    // Indices 0 to 800 run past the grid's 20 kHz cap at 744, and every sample must be exactly
    // 0.0f rather than merely close to it.
    for (int i = 0; i <= 800; ++i) {
        const float f = ChartResponse::pointFrequency72(i);
        QCOMPARE(ChartResponse::bandResponse(band, type, f, 1234.f, q, 0.f), 0.0f);
    }
}

void TstChartResponse::degenerateQAndGainStayFinite_data()
{
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("gain");
    QTest::newRow("q 0") << 0.f << 6.f;
    QTest::newRow("q negative") << -2.f << -6.f;
    QTest::newRow("q nan") << float(qQNaN()) << 6.f;
    QTest::newRow("q inf") << float(qInf()) << 6.f;
    QTest::newRow("gain nan") << 1.f << float(qQNaN());
    QTest::newRow("gain inf") << 1.f << float(qInf());
    QTest::newRow("gain -inf") << 1.f << float(-qInf());
}

// Presets, dumps and the mixer may hand in any bytes; the curves must stay drawable.
void TstChartResponse::degenerateQAndGainStayFinite()
{
    QFETCH(float, q);
    QFETCH(float, gain);
    // Covers both shelf-capable bands with shelf and peaking types, at frequencies around the
    // centre where the peaking formula's real part vanishes.
    for (int type : {0, 127}) {
        for (int band : {0, 3}) {
            for (float f : {20.f, 999.f, 1000.f, 1001.f, 20000.f}) {
                QVERIFY(std::isfinite(ChartResponse::bandResponse(band, type, f, 1000.f, q, gain)));
            }
        }
    }
    // A Q below the drag minimum is computed as the minimum.
    if (q == 0.f)
        QCOMPARE(ChartResponse::peakingResponse(1200, 1000, q, 2),
                 ChartResponse::peakingResponse(1200, 1000, 0.3f, 2));

    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartBands b = chartprobe::flatBands(15);
    for (int i = 0; i < 15; ++i) {
        b.q[i] = q;
        b.gain[i] = gain;
    }
    // Cuts of types 4 and 9 take part in the sum, so their sections are combined with the
    // degenerate bands as well.
    b.lowCutType = 4;
    b.highCutType = 9;
    chartprobe::load(chart, b);
    chart.select(2);
    chart.sumCurve();
    chart.bandCurve(2);
    // The 717 samples are grid indices 27 to 743, from 20.26 Hz to 19965.6 Hz, and the band curve
    // has 245.
    QCOMPARE(chart.sumPolygon.size(), 717);
    QCOMPARE(chart.bandPolygon.size(), 245);
    for (const QPointF &p : chart.sumPolygon + chart.bandPolygon)
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    // The selected band's Q handle and point rectangles must also have finite coordinates.
    QVERIFY(chart.rightQRects[2].isValid() && std::isfinite(chart.rightQRects[2].x()));
    QVERIFY(std::isfinite(chart.bandRects[2].y()));
}

void TstChartResponse::sampleGrids()
{
    QVERIFY(qAbs(ChartResponse::pointFrequency72(27) - 20.2631) < 0.001);
    QVERIFY(qAbs(ChartResponse::pointFrequency72(743) - 19965.6) < 0.1);
    // Index 744 would exceed 20 kHz, so it is held there.
    QCOMPARE(ChartResponse::pointFrequency72(744), 20000.0f);
    QCOMPARE(ChartResponse::pointFrequency72(72), 31.25f);
    QVERIFY(qAbs(ChartResponse::pointFrequency24(8) - 19.6863) < 0.001);
    // pointFrequency24 is a 24-per-octave grid from the same base: index 240 is 15.625 × 2^10 =
    // 16000 Hz, and indices 248 to 252 are all held at 20 kHz.
    QCOMPARE(ChartResponse::pointFrequency24(240), 16000.0f);
    for (int i = 248; i <= 252; ++i)
        QCOMPARE(ChartResponse::pointFrequency24(i), 20000.0f);
}

void TstChartResponse::curvesOnTheAxis()
{
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // No bands, no cuts: a flat line on 0 dB from 20.26 Hz to 19965.6 Hz.
    chartprobe::load(chart, chartprobe::flatBands(0));
    chart.sumCurve();
    QCOMPARE(chart.sumPolygon.size(), 717);
    for (const QPointF &p : qAsConst(chart.sumPolygon))
        QCOMPARE(float(p.y()), chart.zeroDbY);
    // x is 25 plus ln(f/20) at 630 px per ln 1000.
    QVERIFY(qAbs(chart.sumPolygon.first().x() - (25 + std::log(20.2631 / 20) * 630 / std::log(1000.0))) < 0.01);
    QVERIFY(qAbs(chart.sumPolygon.last().x() - (25 + std::log(19965.6 / 20) * 630 / std::log(1000.0))) < 0.01);

    // Count 0 with a cut: the sum is the cut alone.
    ChartBands b = chartprobe::flatBands(0);
    b.lowCutFreq = 100;
    b.lowCutType = 1;
    chartprobe::load(chart, b);
    chart.sumCurve();
    // Grid index 193 is 15.625 × 2^(193/72) ≈ 100.2 Hz, so the reference uses that exact frequency
    // rather than 100.
    const int at100 = 193 - 27;           // sample nearest 100 Hz
    const double f = refFrequency72(at100 + 27);
    // Type 1 is a single section at Q 0.707 here, evaluated near the low-cut corner.
    QVERIFY(qAbs(chart.sumPolygon[at100].y() - chart.gainToY(float(refSection(100 / f, 0.707)))) < 0.01);

    // Bands add up in dB.
    b = chartprobe::flatBands(3);
    for (int i = 0; i < 3; ++i)
        b.gain[i] = 4;
    chartprobe::load(chart, b);
    chart.sumCurve();
    const int at1k = 72 * 6 - 27;         // 15.625 Hz * 2^6 = 1000 Hz
    QCOMPARE(ChartResponse::pointFrequency72(at1k + 27), 1000.0f);
    // Three +4 dB peaks at 1 kHz sum to 12 dB, which is the top of the plot.
    QVERIFY(qAbs(chart.sumPolygon[at1k].y() - chart.gainToY(12.0f)) < 0.05);

    // One band's curve: 245 points, ends held at 20 kHz.
    chart.bandCurve(1);
    QCOMPARE(chart.bandPolygon.size(), 245);
    // The last five points share one x, matching the five grid frequencies held at 20 kHz.
    QCOMPARE(chart.bandPolygon.last().x(), chart.bandPolygon[240].x());
    // A band at or beyond the count leaves the last curve alone.
    const QPolygonF before = chart.bandPolygon;
    chart.bandCurve(3);
    chart.bandCurve(30);
    QCOMPARE(chart.bandPolygon, before);
}

// Every shape and both cuts at once, sample by sample, against the reference sum.
void TstChartResponse::summedCurveOfAMixedBlock()
{
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartBands b = chartprobe::flatBands(5);
    const float freqs[5] = {80, 400, 1500, 6000, 12000};
    const float gains[5] = {9, -7.5f, 4, -5, 3};
    const float qs[5] = {0.707f, 2.5f, 0.5f, 1.2f, 8};
    for (int i = 0; i < 5; ++i) {
        b.freq[i] = freqs[i];
        b.gain[i] = gains[i];
        b.q[i] = qs[i];
    }
    b.type[0] = 127;   // low shelf
    b.type[3] = 127;   // high shelf
    b.type[4] = 127;   // no shelf on band 4: peaking
    b.lowCutFreq = 35;
    b.lowCutType = 4;
    b.highCutFreq = 15000;
    b.highCutType = 7;
    chartprobe::load(chart, b);
    chart.sumCurve();
    QCOMPARE(chart.sumPolygon.size(), 717);

    // These are the section Qs of low-cut type 4 and high-cut type 7, the same values
    // unknownCutTypeKeepsSections checks.
    const double lowQs[] = {1.306, 0.5412};
    const double highQs[] = {2.536, 0.9, 0.601, 0.51};
    const double pixelsPerDb = 175.0 / 36;
    const double pixelsPerLn = 630.0 / 3 / std::log(10.0);
    for (int i = 0; i < 717; ++i) {
        const double f = refFrequency72(27 + i);
        // Bands 0 and 3 are the low and high shelves (the high shelf through w = f0/f), and bands
        // 1, 2 and 4 are peaks, all summed in dB.
        double db = refLowShelfAt(f / 80, 0.707, 9) + refPeak(f, 400, 2.5, -7.5) + refPeak(f, 1500, 0.5, 4)
            + refLowShelfAt(6000 / f, 1.2, -5) + refPeak(f, 12000, 8, 3);
        for (double q : lowQs)
            db += refSection(35 / f, q);
        for (double q : highQs)
            db += refSection(f / 15000, q);
        const QPointF p = chart.sumPolygon[i];
        QVERIFY2(qAbs(p.x() - (25 + std::log(f / 20) * pixelsPerLn)) < 0.01, qPrintable(QString::number(i)));
        // y is 15 at +12 dB and moves down by pixelsPerDb for each dB. A failure prints the
        // frequency and the dB read back from the pixel.
        QVERIFY2(qAbs(p.y() - (15 + (12 - db) * pixelsPerDb)) < 0.01,
                 qPrintable(QStringLiteral("%1 Hz: %2 dB").arg(f).arg(12 - (p.y() - 15) / pixelsPerDb)));
    }
}

QTEST_MAIN(TstChartResponse)
#include "tst_chartresponse.moc"
