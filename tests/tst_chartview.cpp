/*
 * Tests the equaliser chart through ChartProbe: its defaults, its layout at the default size and
 * after a resize, the log mapping between a cut frequency and a 0 to 1000 slider position, the
 * setters that act only on a selected band or cut handle, the clamping in setBands, and how the
 * ready flag holds back drawing. The selection is read through the static
 * Chartview::selectedIndex(), so it outlives a chart and init resets it. Tests that need geometry
 * show the widget and wait for it to be exposed before loading bands. The others use an unshown
 * chart, whose plotWidth is still 0.
 */
#include "tst_chartprobe.h"

#include <QSignalSpy>

#include <cmath>

using namespace chartprobe;

namespace {

// Four flat bands with the cuts at the given corners.
ChartBands withCuts(float lowCut, float highCut)
{
    ChartBands b = flatBands(4);
    // The corners overwrite whatever cuts flatBands seeds. Callers pass equal corners, or a low
    // cut above the high cut (1000 and 45), which the chart keeps in that order.
    b.lowCutFreq = lowCut;
    b.highCutFreq = highCut;
    return b;
}

} // namespace

// The chart's block, selection, geometry and the operations the editors call.
class TstChartview : public QObject
{
    Q_OBJECT
private slots:
    // Without this, a selection made in one test would still be in force in the next, because the
    // selection is static.
    void init() { ChartProbe::resetSelection(); }

    void construction();
    void layoutAt670x210();
    void layoutFollowsResize();
    void cutSliderConversions_data();
    void cutSliderConversions();
    void cutSliderBeforeFirstLayout();
    void setCutFromSliderNeedsCutSelection();
    void setSelectedCutFrequency();
    void bandSettersNeedBandSelection_data();
    void bandSettersNeedBandSelection();
    void bandSettersOnSelectedBand();
    void selectedBandAtOnce();
    void setBandsClamps();
    void setBandType();
    void readyGatesDrawing();
};

// Before any layout the widget width is -1 and the band count is -1. Colours are set for indices 0
// and 14, while index 15 is invalid. Mouse tracking is off and the four cut Q entries of each side
// start at 0.
void TstChartview::construction()
{
    ChartProbe chart;
    QCOMPARE(chart.size(), QSize(670, 210));
    QCOMPARE(chart.getBands().count, -1);
    QCOMPARE(Chartview::selectedIndex(), -1);
    QCOMPARE(chart.bandColors[0], QColor(170, 0, 0));
    QCOMPARE(chart.bandColors[14], QColor(94, 62, 94));
    QVERIFY(!chart.bandColors[15].isValid());
    QCOMPARE(chart.widgetWidth, -1.0f);
    QVERIFY(!chart.hasMouseTracking());
    for (int k = 0; k < 4; ++k)
        QVERIFY(chart.lowCutQ[k] == 0 && chart.highCutQ[k] == 0);
}

void TstChartview::layoutAt670x210()
{
    ChartProbe chart;
    QSignalSpy range(&chart, &Chartview::RangeChange);
    QSignalSpy size(&chart, &Chartview::sizeChange);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // The margins are 25 left, 15 right, 15 top and 20 bottom, so 670x210 gives a 630x175 plot.
    // plotBottom is 15+175-1 = 189.
    QCOMPARE(chart.plotLeft, 25.0f);
    QCOMPARE(chart.plotTop, 15.0f);
    QCOMPARE(chart.plotWidth, 630.0f);
    QCOMPARE(chart.plotHeight, 175.0f);
    QCOMPARE(chart.plotRight, 655);
    QCOMPARE(chart.plotBottom, 189);
    // The gain axis runs from -24 to +12 dB, so pixelsPerDb is 175/36 = 4.8611 and zeroDbY is 15 +
    // 12*4.8611 = 73.333.
    QVERIFY(qAbs(chart.pixelsPerDb - 4.8611) < 1e-4);
    // The frequency axis spans ln(20000/20) = 6.9078, so pixelsPerLn is 630/6.9078 = 91.20. For
    // 1000 Hz this gives x = 25 + 91.20*ln(50) = 381.78.
    QVERIFY(qAbs(chart.pixelsPerLn - 91.2018) < 1e-4);
    QVERIFY(qAbs(chart.zeroDbY - 73.333) < 1e-3);
    QVERIFY(qAbs(chart.gainToY(-24) - 190.0) < 1e-4);
    QCOMPARE(chart.gainToY(12), 15.0f);
    QVERIFY(qAbs(chart.freqToX(20) - 25.0) < 1e-4);
    QVERIFY(qAbs(chart.freqToX(20000) - 655.0) < 1e-3);
    QVERIFY(qAbs(chart.freqToX(1000) - 381.78) < 0.01);
    QVERIFY(qAbs(chart.infoPos.y() - (15 + 33 * 175.0 / 36)) < 1e-3);
    QVERIFY(range.count() >= 1);
    QVERIFY(size.count() >= 1);
}

void TstChartview::layoutFollowsResize()
{
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartBands b = flatBands(4);
    b.gain[1] = 3;
    load(chart, b);
    chart.select(1);

    QSignalSpy size(&chart, &Chartview::sizeChange);
    chart.resize(1600, 500);
    // Resize events reach a shown widget asynchronously, so the test waits for the signal. The
    // same 40 and 35 pixel margins then give a 1560x465 plot.
    QTRY_COMPARE(size.count(), 1);
    QCOMPARE(chart.plotWidth, 1560.0f);
    QCOMPARE(chart.plotHeight, 465.0f);
    QCOMPARE(chart.gridPixmap.size(), QSize(1600, 500));
    QCOMPARE(chart.shownPixmap.size(), QSize(1600, 500));
    // The selection survives and is drawn selected at the new scale.
    QCOMPARE(Chartview::selectedIndex(), 1);
    QCOMPARE(chart.bandPoint(1), QPoint(int(chart.freqToX(1000)), int(chart.gainToY(3))));
    const QRectF right = chart.rightQRects[1];
    QVERIFY(right.center().x() > chart.freqToX(1000) + 100);
    // The right Q handle sits more than 100 px right of the band point. The pixel at its centre
    // must be green, which shows the band is redrawn as selected at the new scale.
    QVERIFY(isGreen(chart.shown().pixel(int(right.center().x()), int(chart.gainToY(3)))));
}

void TstChartview::cutSliderConversions_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("position");
    // The position is 1000*ln(f/20)/ln(1000), truncated. For 45 Hz that is 1000*0.8109/6.9078 =
    // 117.4, giving 117. For 632 Hz it is 499.9, giving 499.
    QTest::newRow("20 Hz") << 20 << 0;
    QTest::newRow("45 Hz") << 45 << 117;
    QTest::newRow("1 kHz") << 1000 << 566;
    QTest::newRow("632 Hz") << 632 << 499;
}

void TstChartview::cutSliderConversions()
{
    QFETCH(int, hz);
    QFETCH(int, position);
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const ChartBands b = withCuts(hz, hz);
    load(chart, b);
    QCOMPARE(chart.cutFreqToSlider(0), position);
    QCOMPARE(chart.cutFreqToSlider(1), position);

    chart.select(Chartview::LowCutHandle);
    // The call stores the frequency in the chosen side's cut and returns it as an int. Position
    // 500 gives 20*1000^0.5 = 632.46, returned as 632. Position 120 gives 45.8, returned as 45.
    QCOMPARE(chart.setCutFromSlider(0, 0), 20);
    QCOMPARE(chart.getBands().lowCutFreq, 20.0f);
    QCOMPARE(chart.setCutFromSlider(0, 1000), 20000);
    QCOMPARE(chart.getBands().lowCutFreq, 20000.0f);
    QCOMPARE(chart.setCutFromSlider(0, 500), 632);
    QCOMPARE(chart.setCutFromSlider(0, 120), 45);
    // Out-of-range positions end on the axis ends.
    QCOMPARE(chart.setCutFromSlider(0, 5000), 20000);
    QCOMPARE(chart.setCutFromSlider(0, -7), 20);
}

// Before the first layout the plot width is 0; the slider maths must not divide by it.
void TstChartview::cutSliderBeforeFirstLayout()
{
    ChartProbe chart;
    const ChartBands b = withCuts(1000, 45);
    chart.setReady(false);
    chart.setBands(b);
    QCOMPARE(chart.plotWidth, 0.0f);
    // These are the same positions as after a layout, so the conversion does not use plotWidth.
    // Side 2 is not a cut and maps to 0.
    QCOMPARE(chart.cutFreqToSlider(0), 566);
    QCOMPARE(chart.cutFreqToSlider(1), 117);
    QCOMPARE(chart.cutFreqToSlider(2), 0);
    chart.select(Chartview::HighCutHandle);
    QCOMPARE(chart.setCutFromSlider(1, 500), 632);
    QCOMPARE(chart.setCutFromSlider(1, 120), 45);
}

void TstChartview::setCutFromSliderNeedsCutSelection()
{
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const ChartBands b = withCuts(100, 8000);
    load(chart, b);

    // The values 99 and 201 lie just outside the handle indices 100 and 200 named in the
    // band-setter rows. With any of these selections both sides return 0 and leave both cuts as
    // loaded.
    for (int sel : {-1, 0, 3, 99, 201}) {
        chart.select(sel);
        QCOMPARE(chart.setCutFromSlider(0, 500), 0);
        QCOMPARE(chart.setCutFromSlider(1, 500), 0);
        QCOMPARE(chart.getBands().lowCutFreq, 100.0f);
        QCOMPARE(chart.getBands().highCutFreq, 8000.0f);
    }
    // With the low-cut handle selected, side 1 still moves the high cut.
    chart.select(Chartview::LowCutHandle);
    // Once either cut handle is selected, the side argument alone decides which cut moves. Side 2
    // still returns 0.
    QCOMPARE(chart.setCutFromSlider(1, 500), 632);
    QCOMPARE(chart.getBands().highCutFreq, 632.0f);
    QCOMPARE(chart.getBands().lowCutFreq, 100.0f);
    QCOMPARE(chart.setCutFromSlider(2, 500), 0);
}

void TstChartview::setSelectedCutFrequency()
{
    ChartProbe chart;
    const ChartBands b = withCuts(100, 8000);
    chart.setBands(b);

    // With no selection the call does nothing. With the high-cut handle selected, side 0 still
    // writes the low cut, clamped from 5 up to 20. Side 3 is ignored.
    chart.setSelectedCutFrequency(0, 300);
    QCOMPARE(chart.getBands().lowCutFreq, 100.0f);
    chart.select(Chartview::HighCutHandle);
    chart.setSelectedCutFrequency(0, 5);
    QCOMPARE(chart.getBands().lowCutFreq, 20.0f);
    chart.setSelectedCutFrequency(1, 99999);
    QCOMPARE(chart.getBands().highCutFreq, 20000.0f);
    chart.setSelectedCutFrequency(3, 500);
    QCOMPARE(chart.getBands().lowCutFreq, 20.0f);
}

void TstChartview::bandSettersNeedBandSelection_data()
{
    // The rows are no selection, the two cut handles, a value between the handles, the first band
    // past a count of four, and an index past the band array.
    QTest::addColumn<int>("selection");
    QTest::newRow("none") << -1;
    QTest::newRow("low cut") << 100;
    QTest::newRow("high cut") << 200;
    QTest::newRow("between handles") << 150;
    QTest::newRow("band past count") << 4;
    QTest::newRow("band past array") << 40;
}

void TstChartview::bandSettersNeedBandSelection()
{
    QFETCH(int, selection);
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    load(chart, flatBands(4));
    chart.select(selection);
    // An unchanged cacheKey shows that nothing was redrawn. The byte-wise compare shows that no
    // field of the bands changed.
    const qint64 key = chart.shownPixmap.cacheKey();
    const ChartBands before = chart.getBands();

    chart.setGain(5);
    chart.setFreq(300);
    chart.setQ(4);
    chart.setSelectedBand(5, 300, 4);
    const ChartBands after = chart.getBands();
    QVERIFY(memcmp(&before, &after, sizeof before) == 0);
    QCOMPARE(chart.shownPixmap.cacheKey(), key);
    QVERIFY(!chart.rightQDrag && !chart.leftQDrag);
    QVERIFY(chart.infoText().isEmpty() || chart.infoText().startsWith("F:"));
}

void TstChartview::bandSettersOnSelectedBand()
{
    ChartProbe chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    load(chart, flatBands(4));
    chart.select(2);

    chart.setGain(-3.5f);
    QCOMPARE(chart.getBands().gain[2], -3.5f);
    // Frequencies are clamped to 20..20000 and truncated, so 999.9 is stored as 999. A NaN ends at
    // the 20 Hz floor.
    chart.setFreq(5);
    QCOMPARE(chart.getBands().freq[2], 20.0f);
    chart.setFreq(20000.7f);
    QCOMPARE(chart.getBands().freq[2], 20000.0f);
    chart.setFreq(999.9f);
    QCOMPARE(chart.getBands().freq[2], 999.0f);
    chart.setFreq(float(qQNaN()));
    QCOMPARE(chart.getBands().freq[2], 20.0f);

    QVERIFY(!chart.rightQDrag);
    // Setting Q arms both Q drag flags. Selecting a band again, even the same one, clears them.
    chart.setQ(2.5f);
    QCOMPARE(chart.getBands().q[2], 2.5f);
    QVERIFY(chart.rightQDrag && chart.leftQDrag);
    chart.select(2);
    QVERIFY(!chart.rightQDrag && !chart.leftQDrag);
    QCOMPARE(chart.getBands().gain[1], 0.0f);
}

void TstChartview::selectedBandAtOnce()
{
    // The three setters one after another and the one call give the same chart.
    ChartProbe one, three;
    // The two charts are prepared the same way, so any difference must come from the setters.
    // setFreq's 20000.9 is clamped to 20000 on both.
    for (ChartProbe *c : {&one, &three}) {
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        load(*c, flatBands(4));
        c->select(1);
    }
    three.setGain(4.5f);
    three.setFreq(20000.9f);
    three.setQ(3.5f);
    one.setSelectedBand(4.5f, 20000.9f, 3.5f);
    const ChartBands a = one.getBands(), b = three.getBands();
    QVERIFY(memcmp(&a, &b, sizeof a) == 0);
    QCOMPARE(a.freq[1], 20000.0f);
    QVERIFY(one.rightQDrag && one.leftQDrag);
    QCOMPARE(one.shownPixmap.toImage(), three.shownPixmap.toImage());
}

void TstChartview::setBandsClamps()
{
    ChartProbe chart;
    ChartBands b = flatBands(4);
    b.freq[0] = 10;
    b.freq[1] = 30000;
    b.freq[2] = float(qQNaN());
    // Only the first count bands are clamped. Entries past the count, and the cuts, are carried or
    // clamped on their own.
    b.freq[4] = 10;       // beyond the count: carried unchanged
    b.freq[30] = 30000;
    b.lowCutFreq = 3;
    b.highCutFreq = 90000;
    chart.setBands(b);
    ChartBands got = chart.getBands();
    QCOMPARE(got.freq[0], 20.0f);
    QCOMPARE(got.freq[1], 20000.0f);
    QCOMPARE(got.freq[2], 20.0f);
    QCOMPARE(got.freq[3], 1000.0f);
    QCOMPARE(got.freq[4], 10.0f);
    QCOMPARE(got.freq[30], 30000.0f);
    QCOMPARE(got.lowCutFreq, 20.0f);
    QCOMPARE(got.highCutFreq, 20000.0f);

    // A count of 99 is capped at 31, which brings freq[30] inside the count and clamps it to
    // 20000. A negative count becomes -1.
    b.count = 99;
    chart.setBands(b);
    QCOMPARE(chart.getBands().count, 31);
    QCOMPARE(chart.getBands().freq[30], 20000.0f);
    b.count = -7;
    chart.setBands(b);
    QCOMPARE(chart.getBands().count, -1);
}

void TstChartview::setBandType()
{
    ChartProbe chart;
    ChartBands b = flatBands(15);
    b.gain[1] = 6;
    chart.setBands(b);
    chart.setBandType(4, 127);
    chart.setBandType(-1, 127);
    QCOMPARE(chart.getBands().type[4], 0);
    // Type 127 is stored on band 1. The band's response at 1000 Hz still equals its 6 dB gain.
    chart.setBandType(1, 127);
    QCOMPARE(chart.getBands().type[1], 127);
    QVERIFY(qAbs(chart.bandValue(1, 1000) - 6.0) < 0.01);   // still a peak
    chart.setBandType(0, 127);
    QCOMPARE(chart.getBands().type[0], 127);
}

void TstChartview::readyGatesDrawing()
{
    ChartProbe chart;
    // Before the first layout nothing is drawn, whatever the calls.
    chart.setReady(true);
    chart.setBands(flatBands(4));
    chart.select(1);
    chart.setGain(3);
    QVERIFY(chart.shownPixmap.isNull());

    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    load(chart, flatBands(4));
    const qint64 key = chart.shownPixmap.cacheKey();

    // While not ready, the selection and band values still change but the pixmap keeps its cache
    // key. Setting ready again clears the selection and redraws.
    chart.setReady(false);
    chart.select(2);
    QCOMPARE(Chartview::selectedIndex(), 2);
    chart.setGain(6);
    chart.setBypass(true);
    chart.setLowCutType(3);
    QCOMPARE(chart.shownPixmap.cacheKey(), key);
    QCOMPARE(chart.getBands().gain[2], 6.0f);

    chart.setReady(true);
    QCOMPARE(Chartview::selectedIndex(), -1);
    QVERIFY(chart.shownPixmap.cacheKey() != key);
}

QTEST_MAIN(TstChartview)
#include "tst_chartview.moc"
