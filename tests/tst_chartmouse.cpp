/*
 * Drives a shown 670×210 ChartProbe with synthetic presses, moves, releases and double-clicks, and
 * checks what is picked, what is dragged and what is reported. Each test gets a fresh chart from
 * init, with fresh spies on selectChang and valueChange, so counts start at zero. The helpers turn
 * frequency and dB into pixels through the chart's own mapping, press and release with the left
 * button alone, and read the last selection or reported GEQ_Param from the spies. Expected
 * positions assume the plot runs from x 25 to x 655 over 20 Hz–20 kHz on a log scale, with +12 dB
 * at y 15 and 175/36 px per dB.
 */
#include "tst_chartprobe.h"

#include <QSignalSpy>

#include <cmath>

using namespace chartprobe;

// Registers Qt::MouseButtons with QVariant so moveNeedsLeftButtonAlone can take it as a data
// column.
Q_DECLARE_METATYPE(Qt::MouseButtons)

// Picking, dragging and double-clicking on a shown chart of fixed size.
class TstChartMouse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pressOnEmptyArea();
    void overlappingPointsCycle();
    void cutHandlePicks_data();
    void cutHandlePicks();
    void hiddenCutHandlesCannotBePicked();
    void bandDrag_data();
    void bandDrag();
    void qDrag_data();
    void qDrag();
    void qDragFromUnusableQ_data();
    void qDragFromUnusableQ();
    void cutDrag_data();
    void cutDrag();
    void moveNeedsLeftButtonAlone_data();
    void moveNeedsLeftButtonAlone();
    void doubleClickTogglesGain();
    void doubleClickNeedsBand_data();
    void doubleClickNeedsBand();
    void leftoverPicksDoNotOutliveTheBlock_data();
    void leftoverPicksDoNotOutliveTheBlock();
    void noBandsNothingToPick();

private:
    ChartProbe *chart = nullptr;
    // Owned by the test, recreated in init and deleted in cleanup, so each test function's
    // emission counts begin at zero.
    QSignalSpy *selects = nullptr;
    QSignalSpy *values = nullptr;

    // Truncates the chart's float coordinates to whole pixels.
    QPoint at(float hz, float db) const { return QPoint(int(chart->freqToX(hz)), int(chart->gainToY(db))); }
    void press(QPoint p) { QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, p); }
    void release(QPoint p) { QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, p); }
    // -999 means selectChang was never emitted, as distinct from -1, which the chart emits when a
    // press picks nothing.
    int lastSelect() const { return selects->isEmpty() ? -999 : selects->last().at(0).toInt(); }
    // Valid only once values holds an emission, so callers check the count first.
    GEQ_Param lastValue() const { return qvariant_cast<GEQ_Param>(values->last().at(0)); }
    void loadFourBands();
};

void TstChartMouse::init()
{
    // The selection is static and is read through Chartview::selectedIndex() without an instance,
    // so without this reset it would carry over from the previous test's chart.
    ChartProbe::resetSelection();
    chart = new ChartProbe;
    chart->setFixedSize(670, 210);
    chart->show();
    // Waits for exposure so the pixmaps read by shown() exist before any pixels are checked.
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // The spies are attached after show, so nothing emitted while the chart is set up is counted.
    selects = new QSignalSpy(chart, &Chartview::selectChang);
    values = new QSignalSpy(chart, &Chartview::valueChange);
}

void TstChartMouse::cleanup()
{
    delete selects;
    delete values;
    delete chart;
    selects = values = nullptr;
    chart = nullptr;
}

// Bands at 100 Hz, 1 kHz, 1 kHz (+1 dB, overlapping band 1) and 8 kHz; cuts at 30 Hz / 18 kHz.
void TstChartMouse::loadFourBands()
{
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.gain[0] = 6;
    b.freq[1] = 1000;
    // Q 3 gives band 1's Q handles a distinct starting value, and the rows of qDrag count from it.
    b.q[1] = 3;
    b.freq[2] = 1000;
    b.gain[2] = 1;
    b.freq[3] = 8000;
    b.gain[3] = -6;
    b.lowCutFreq = 30;
    b.highCutFreq = 18000;
    load(*chart, b);
}

void TstChartMouse::pressOnEmptyArea()
{
    loadFourBands();
    chart->select(3);
    // At 300 Hz and -18 dB there is no point or handle, so the pick is cleared with one emission
    // of -1 and the chart takes the focus.
    press(at(300, -18));
    QCOMPARE(selects->count(), 1);
    QCOMPARE(lastSelect(), -1);
    QCOMPARE(Chartview::selectedIndex(), -1);
    QCOMPARE(chart->window()->focusWidget(), static_cast<QWidget *>(chart));
    // Every band drawn unselected: no black selection disc at band 3.
    const QPoint p3 = chart->bandPoint(3);
    QVERIFY(qRed(chart->shown().pixel(p3.x() - 9, p3.y())) > 0 || qGreen(chart->shown().pixel(p3.x() - 9, p3.y())) > 0);
    // Even with the button held, a move after an empty press drags nothing: there is no report and
    // band 3 keeps -6 dB.
    moveWith(chart, at(500, 3));
    release(at(500, 3));
    QCOMPARE(values->count(), 0);
    QCOMPARE(chart->getBands().gain[3], -6.0f);
}

void TstChartMouse::overlappingPointsCycle()
{
    loadFourBands();
    // Bands 1 and 2 share 1 kHz and differ by only 1 dB, so their discs overlap and the midpoint
    // lies inside both.
    const QPoint p = (chart->bandPoint(1) + chart->bandPoint(2)) / 2;
    // Each press at the same spot hands the pick to the next overlapping band and wraps round.
    for (int expected : {1, 2, 1, 2}) {
        press(p);
        release(p);
        QCOMPARE(lastSelect(), expected);
        QCOMPARE(Chartview::selectedIndex(), expected);
    }
    QCOMPARE(selects->count(), 4);
}

void TstChartMouse::cutHandlePicks_data()
{
    QTest::addColumn<float>("lowCut");
    QTest::addColumn<float>("highCut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<float>("pressHz");
    QTest::addColumn<int>("expected");
    // 100 and 200 are the low-cut and high-cut handles. The rows expect a handle to win over a
    // band point under it, the high cut to win when both handles overlap, and, with handles
    // disabled, the band under the pointer or nothing.
    QTest::newRow("low cut over band point") << 100.f << 18000.f << true << 100.f << 100;
    QTest::newRow("high cut over band point") << 30.f << 8000.f << true << 8000.f << 200;
    QTest::newRow("both cuts overlap") << 300.f << 300.f << true << 300.f << 200;
    QTest::newRow("low cut alone") << 300.f << 18000.f << true << 300.f << 100;
    QTest::newRow("disabled: band under it") << 100.f << 18000.f << false << 100.f << 0;
    QTest::newRow("disabled: nothing under it") << 300.f << 300.f << false << 300.f << -1;
}

void TstChartMouse::cutHandlePicks()
{
    QFETCH(float, lowCut);
    QFETCH(float, highCut);
    QFETCH(bool, enabled);
    QFETCH(float, pressHz);
    QFETCH(int, expected);
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.freq[3] = 8000;
    b.lowCutFreq = lowCut;
    b.highCutFreq = highCut;
    load(*chart, b);
    chart->setCutHandlesEnabled(enabled);
    // The press is at 0 dB, where the rows expect both the handles and the flat band points to be.
    press(at(pressHz, 0));
    QCOMPARE(lastSelect(), expected);
    release(at(pressHz, 0));
    // The next press at the same spot offers the same pick again.
    press(at(pressHz, 0));
    QCOMPARE(lastSelect(), expected);
}

// A handle that is not drawn keeps its old pick area, but a press there picks nothing.
void TstChartMouse::hiddenCutHandlesCannotBePicked()
{
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.freq[3] = 8000;
    b.lowCutFreq = 300;
    b.highCutFreq = 5000;
    load(*chart, b);
    // After load both handles are shown, so a press on the low cut at 300 Hz picks it.
    press(at(300, 0));
    QCOMPARE(lastSelect(), 100);
    release(at(300, 0));

    chart->setLowCutVisible(false);
    press(at(300, 0));
    QCOMPARE(lastSelect(), -1);
    release(at(300, 0));

    // The high-cut handle is drawn only with at least one band.
    b.count = 0;
    load(*chart, b);
    press(at(5000, 0));
    QCOMPARE(lastSelect(), -1);
    release(at(5000, 0));
    // load made the low-cut handle visible again, so it is still picked when there are no bands.
    press(at(300, 0));
    QCOMPARE(lastSelect(), 100);
}

void TstChartMouse::bandDrag_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("freq");     // -1: the frequency under the pointer
    // y 3 and y 150 lie outside the 10–140 range where bandDrag works out the gain by formula, so
    // those rows use the clamped gain from this column. x 10 and x 665 lie beyond the plot ends,
    // so the frequency is clamped to 20 Hz or 20 kHz.
    QTest::newRow("above the plot") << QPoint(300, 3) << 12.f << -1;
    QTest::newRow("below -12 dB") << QPoint(300, 150) << -12.f << -1;
    QTest::newRow("left of the plot") << QPoint(10, 73) << 0.f << 20;
    QTest::newRow("on the left edge") << QPoint(25, 73) << 0.f << 20;
    QTest::newRow("right of the plot") << QPoint(665, 73) << 0.f << 20000;
    QTest::newRow("on the right edge") << QPoint(655, 73) << 0.f << 20000;
    QTest::newRow("inside") << QPoint(381, 44) << 6.0f << -1;
}

void TstChartMouse::bandDrag()
{
    QFETCH(QPoint, to);
    QFETCH(float, gain);
    QFETCH(int, freq);
    loadFourBands();
    // Band 3 (8 kHz, -6 dB, Q 1) is picked and then dragged.
    press(chart->bandPoint(3));
    QCOMPARE(lastSelect(), 3);
    moveWith(chart, to);
    QCOMPARE(values->count(), 1);

    const ChartBands b = chart->getBands();
    // Inverts the plot mapping, where y 15 is +12 dB and each pixel is 36/175 dB. Example: y 44
    // gives 12 − 29 × 36/175 ≈ 6.03 dB.
    const float expectGain = to.y() > 10 && to.y() < 140 ? 12 - (to.y() - 15) / float(175.0 / 36) : gain;
    QVERIFY2(qAbs(b.gain[3] - expectGain) < 1e-4, qPrintable(QString::number(b.gain[3])));
    if (freq < 0) {
        // Independent of the code: 20 Hz * 1000 ^ ((x - 25) / 630).
        const double hz = 20 * std::pow(1000.0, (to.x() - 25) / 630.0);
        // Example: x 381 gives 20 × 1000^(356/630) ≈ 991 Hz. One hertz of slack covers the
        // whole-hertz rounding that is checked below.
        QVERIFY2(qAbs(b.freq[3] - hz) <= 1.0, qPrintable(QString::number(b.freq[3])));
    } else {
        QCOMPARE(b.freq[3], float(freq));
    }
    QCOMPARE(b.freq[3], std::floor(b.freq[3]));
    // A band drag moves only gain and frequency, so Q stays as loaded.
    QCOMPARE(b.q[3], 1.0f);

    const GEQ_Param v = lastValue();
    QCOMPARE(int(v.index), 3);
    QCOMPARE(v.gain, b.gain[3]);
    QCOMPARE(v.q, 1.0f);
    QCOMPARE(int(v.freq), int(b.freq[3]));

    // Every processed step reports; the release ends the drag.
    moveWith(chart, to + QPoint(0, 1));
    QCOMPARE(values->count(), 2);
    release(to);
    // After the release, a move with the left button held (moveWith's default) no longer drags.
    moveWith(chart, at(1000, 0));
    QCOMPARE(values->count(), 2);
}

void TstChartMouse::qDrag_data()
{
    QTest::addColumn<bool>("rightHandle");
    QTest::addColumn<int>("dx");
    QTest::addColumn<float>("q");
    QTest::addColumn<bool>("reselect");
    // Rows start from band 1's Q of 3 and fit 10 px per unit of Q. Q falls when the right handle
    // moves outward (3 − 25/10 = 0.5) and rises when it moves inward, held within 0.3 to 15 (3 +
    // 13 is clamped to 15). The left handle works the same way, mirrored.
    QTest::newRow("right 25 out") << true << 25 << 0.5f << false;
    QTest::newRow("right 40 out") << true << 40 << 0.3f << false;
    QTest::newRow("right 100 in") << true << -100 << 13.0f << false;
    QTest::newRow("right 130 in") << true << -130 << 15.0f << false;
    QTest::newRow("right 1 px") << true << 1 << 3.0f << false;
    QTest::newRow("right -1 px") << true << -1 << 3.0f << false;
    QTest::newRow("left 20 out") << false << -20 << 1.0f << false;
    QTest::newRow("left 25 in") << false << 25 << 5.5f << false;
    // As on the channel page when another band's edit box loses the focus to
    // the picked band's slider: that band is sent, then the picked one selected.
    QTest::newRow("right, selections on the way") << true << 25 << 0.5f << true;
    QTest::newRow("left, selections on the way") << false << 25 << 5.5f << true;
}

void TstChartMouse::qDrag()
{
    QFETCH(bool, rightHandle);
    QFETCH(int, dx);
    QFETCH(float, q);
    QFETCH(bool, reselect);
    loadFourBands();
    chart->select(1);     // the Q handles belong to the selected band
    const QPoint handle = (rightHandle ? chart->rightQRects[1] : chart->leftQRects[1]).center().toPoint();
    if (reselect)
        connect(chart, &Chartview::selectChang, chart, [this](int band) {
            chart->select(3);
            chart->select(band);
        });
    press(handle);
    QCOMPARE(lastSelect(), 1);
    // Exactly one of the two drag flags is set, and it matches the handle pressed.
    QCOMPARE(chart->rightQDrag, rightHandle);
    QCOMPARE(chart->leftQDrag, !rightHandle);

    // Every move also carries a 7 px vertical offset, and the rows expect Q to follow only the
    // horizontal distance.
    moveWith(chart, handle + QPoint(dx, 7));
    QCOMPARE(values->count(), 1);
    const ChartBands b = chart->getBands();
    QVERIFY2(qAbs(b.q[1] - q) < 1e-5, qPrintable(QString::number(b.q[1])));
    QCOMPARE(b.gain[1], 0.0f);          // a Q drag moves neither gain nor frequency
    QCOMPARE(b.freq[1], 1000.0f);
    const GEQ_Param v = lastValue();
    QCOMPARE(int(v.index), 1);
    QCOMPARE(v.q, b.q[1]);
    QCOMPARE(int(v.freq), 1000);
    // The arrows are drawn red while a Q handle is in use.
    const int y = int(chart->gainToY(0));
    QVERIFY(isRed(chart->shown().pixel(int(chart->rightQRects[1].center().x()), y)));
}

void TstChartMouse::qDragFromUnusableQ_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("q");
    // The rows expect 0.5 from a start of 0, which is the plain 10 px per unit step, and the range
    // ends 0.3 or 15 for NaN, infinity and 40.
    QTest::newRow("0 from a preset") << 0.f << 0.5f;   // 0 + 5 px / 10
    QTest::newRow("not a number") << float(qQNaN()) << 0.3f;
    QTest::newRow("infinite") << float(qInf()) << 15.f;
    QTest::newRow("above the drag range") << 40.f << 15.f;
}

// Whatever Q a block brings, a drag reports a Q the editors can use.
void TstChartMouse::qDragFromUnusableQ()
{
    QFETCH(float, start);
    QFETCH(float, q);
    ChartBands b = flatBands(4);
    b.q[1] = start;
    load(*chart, b);
    chart->select(1);
    const QPoint handle = chart->rightQRects[1].center().toPoint();
    // The handle must lie inside the widget even for these Q values, or the press would miss it.
    QVERIFY(chart->rect().contains(handle));
    press(handle);
    QCOMPARE(lastSelect(), 1);
    QVERIFY(chart->rightQDrag);
    // Moving the right handle 5 px to the left is inward, which raises Q.
    moveWith(chart, handle - QPoint(5, 0));
    QCOMPARE(values->count(), 1);
    QVERIFY2(qAbs(lastValue().q - q) < 1e-5, qPrintable(QString::number(lastValue().q)));
    QCOMPARE(chart->getBands().q[1], lastValue().q);
}

void TstChartMouse::cutDrag_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("low cut") << 0;
    QTest::newRow("high cut") << 1;
}

void TstChartMouse::cutDrag()
{
    QFETCH(int, side);
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.lowCutFreq = 20;
    b.highCutFreq = 20000;
    load(*chart, b);
    // The pick value the chart emits for the low-cut or high-cut handle.
    const int handle = side == 0 ? 100 : 200;
    auto cut = [&] { return side == 0 ? chart->getBands().lowCutFreq : chart->getBands().highCutFreq; };
    // The handle is pressed at its own end of the axis, at 0 dB.
    const QPoint start = side == 0 ? at(20, 0) : at(20000, 0);
    const QPoint outside = side == 0 ? QPoint(5, 73) : QPoint(668, 73);
    press(start);
    QCOMPARE(lastSelect(), handle);

    moveWith(chart, outside);           // already at the end: nothing happens
    QCOMPARE(values->count(), 0);

    moveWith(chart, QPoint(381, 120));
    QCOMPARE(values->count(), 1);
    // x 381 is 356 px into the plot, which gives 20 × 1000^(356/630) ≈ 991 Hz. The move's y
    // changes no gain, as the check on band 0 confirms.
    QVERIFY(qAbs(cut() - 20 * std::pow(1000.0, 356 / 630.0)) <= 1.0);
    GEQ_Param v = lastValue();
    QCOMPARE(int(v.index), handle);
    QCOMPARE(v.gain, 0.0f);
    // A cut report carries the handle's pick value as its index and 0 for both gain and Q.
    QCOMPARE(v.q, 0.0f);
    QCOMPARE(int(v.freq), int(cut()));
    QCOMPARE(chart->getBands().gain[0], 0.0f);

    // Moving past the end clamps the cut to the axis end and reports that change. A further move
    // past the end changes nothing and sends nothing, so reports follow changes rather than moves.
    moveWith(chart, outside);
    QCOMPARE(values->count(), 2);
    QCOMPARE(cut(), side == 0 ? 20.0f : 20000.0f);
    QCOMPARE(int(lastValue().freq), side == 0 ? 20 : 20000);
    moveWith(chart, outside + QPoint(side == 0 ? -2 : 1, 0));
    QCOMPARE(values->count(), 2);

    // The other end of the axis is reached too.
    moveWith(chart, side == 0 ? QPoint(668, 73) : QPoint(5, 73));
    QCOMPARE(cut(), side == 0 ? 20000.0f : 20.0f);
}

void TstChartMouse::moveNeedsLeftButtonAlone_data()
{
    QTest::addColumn<Qt::MouseButtons>("buttons");
    // Any set of held buttons other than the left button alone, including none, must not drag.
    QTest::newRow("right only") << Qt::MouseButtons(Qt::RightButton);
    QTest::newRow("left and right") << (Qt::LeftButton | Qt::RightButton);
    QTest::newRow("none") << Qt::MouseButtons(Qt::NoButton);
}

void TstChartMouse::moveNeedsLeftButtonAlone()
{
    QFETCH(Qt::MouseButtons, buttons);
    loadFourBands();
    press(chart->bandPoint(0));
    QCOMPARE(lastSelect(), 0);
    moveWith(chart, at(2000, -3), buttons);
    QCOMPARE(values->count(), 0);
    QCOMPARE(chart->getBands().gain[0], 6.0f);
    QCOMPARE(chart->getBands().freq[0], 100.0f);
}

void TstChartMouse::doubleClickTogglesGain()
{
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.gain[0] = 4.5f;
    b.freq[2] = 3000;
    load(*chart, b);

    // A press and release come first, so the point is picked before the double-click event
    // arrives.
    auto doubleClick = [&](QPoint p) {
        press(p);
        release(p);
        QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, p);
    };
    const QPoint p0 = chart->bandPoint(0);
    doubleClick(p0);
    // The first double-click drops band 0 to 0 dB and reports the whole band, with its frequency
    // and Q.
    QCOMPARE(chart->getBands().gain[0], 0.0f);
    QCOMPARE(values->count(), 1);
    QCOMPARE(lastValue().gain, 0.0f);
    QCOMPARE(int(lastValue().index), 0);
    QCOMPARE(int(lastValue().freq), 100);
    QCOMPARE(lastValue().q, 1.0f);

    // No drag after a double-click until the next press, button held or not.
    moveWith(chart, at(1000, 6));
    QCOMPARE(values->count(), 1);

    // The second double-click restores the 4.5 dB the chart remembered from the first.
    doubleClick(chart->bandPoint(0));
    QCOMPARE(chart->getBands().gain[0], 4.5f);
    QCOMPARE(values->count(), 2);
    QCOMPARE(lastValue().gain, 4.5f);

    // A band at 0 dB that was never toggled stays at 0 dB, and still reports.
    doubleClick(chart->bandPoint(2));
    QCOMPARE(chart->getBands().gain[2], 0.0f);
    QCOMPARE(values->count(), 3);
    QCOMPARE(int(lastValue().index), 2);
}

void TstChartMouse::doubleClickNeedsBand_data()
{
    QTest::addColumn<int>("selection");
    // The rows cover no pick, either cut handle, a band index past the 4-band count, and band 20
    // of a 31-band block that must still not be toggled.
    QTest::newRow("nothing") << -1;
    QTest::newRow("low cut") << 100;
    QTest::newRow("high cut") << 200;
    QTest::newRow("band past count") << 7;
    QTest::newRow("band without memory") << 20;
}

void TstChartMouse::doubleClickNeedsBand()
{
    QFETCH(int, selection);
    ChartBands b = flatBands(selection == 20 ? 31 : 4);
    // All 31 slots get 3 dB, including those past the count, so a change to any of them fails the
    // check.
    for (int i = 0; i < 31; ++i)
        b.gain[i] = 3;
    load(*chart, b);
    chart->select(selection);
    // The double-click lands on an empty spot with no press before it, so the selection set above
    // is the one in force.
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, at(300, -18));
    QCOMPARE(values->count(), 0);
    const ChartBands after = chart->getBands();
    for (int i = 0; i < 31; ++i)
        QCOMPARE(after.gain[i], 3.0f);
}

void TstChartMouse::leftoverPicksDoNotOutliveTheBlock_data()
{
    QTest::addColumn<int>("nextCount");   // 0: the same block again
    QTest::addColumn<bool>("throughReady");
    QTest::newRow("to a 4-band channel") << 4 << true;
    QTest::newRow("new 4-band block alone") << 4 << false;
    QTest::newRow("to another 15-band channel") << 15 << true;
    QTest::newRow("new 15-band block alone") << 15 << false;
    QTest::newRow("reload of the same block") << 0 << true;
}

// A pick left over from a 15-band channel must not select a band of a 4-band one.
void TstChartMouse::leftoverPicksDoNotOutliveTheBlock()
{
    QFETCH(int, nextCount);
    QFETCH(bool, throughReady);
    ChartBands wide = flatBands(15);
    for (int i = 0; i < 15; ++i)
        wide.freq[i] = 20 * std::pow(1000.0, (i + 0.5) / 15.0);
    // Band 11 copies band 10's frequency with 1 dB more, so p lies inside both points and the
    // first press picks band 10.
    wide.freq[11] = wide.freq[10];
    wide.gain[11] = 1;
    load(*chart, wide);
    const QPoint p = (chart->bandPoint(10) + chart->bandPoint(11)) / 2;
    press(p);
    release(p);
    QCOMPARE(lastSelect(), 10);

    // The next block has no point at p.
    ChartBands other = flatBands(nextCount);
    for (int i = 0; i < nextCount; ++i)
        other.freq[i] = 30 + i * 10;
    // A nextCount of 0 reloads the 15-band block itself.
    const ChartBands &next = nextCount ? other : wide;
    if (throughReady) {
        load(*chart, next);
    } else {
        chart->setBands(next);
    }
    press(p);
    // A different block leaves nothing to pick at p. The same block again expects band 10, not the
    // 11 the cycle would give next, so a reload starts the cycle over.
    QCOMPARE(lastSelect(), nextCount ? -1 : 10);
}

void TstChartMouse::noBandsNothingToPick()
{
    loadFourBands();
    const QPoint p0 = chart->bandPoint(0);
    // A negative count loads no bands.
    const ChartBands none = flatBands(-1);
    load(*chart, none);
    // Band 0's old point no longer picks anything.
    press(p0);
    QCOMPARE(lastSelect(), -1);
    // Nothing selected: no Q handle of any band can be picked.
    load(*chart, flatBands(4));
    // Band 2 is selected only to read where its right Q handle is drawn, and the selection is
    // cleared before the press.
    chart->select(2);
    const QPoint q = chart->rightQRects[2].center().toPoint();
    chart->select(-1);
    press(q);
    QCOMPARE(lastSelect(), -1);
}

QTEST_MAIN(TstChartMouse)
#include "tst_chartmouse.moc"
