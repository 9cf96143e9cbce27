#include "tst_chartprobe.h"
#include "tst_textprobe.h"

#include <cmath>

using namespace chartprobe;

// Drawing is probed pixel by pixel and layer by layer; fonts differ between
// machines, so text is only checked for being there.
class TstChartDrawing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { delete chart; chart = nullptr; }

    void gridLines_data();
    void gridLines();
    void gridLabels();
    void noBandsShowsBareGrid();
    void paintCopiesShownPixmap();
    void zeroGainBandShadesNothing();
    void layers();
    void sumCurveLeavesAndResumesAtBorder();
    void qArrowsTurnRedOnSetQ();
    void cutHandles();
    void hiddenCutHandleKeepsItsPickArea();
    void infoText_data();
    void infoText();
    void infoLineDrawnOnlyWithSelection();
    void bypassText();
    void bandColoursBeyondTable();
    void qHandlesOnlyForSelectedBand();
    void stepwiseRedrawMatchesFreshDrawing();
    void blockChangeUnderSelection();

private:
    ChartProbe *chart = nullptr;
    QPoint at(float hz, float db) const
    {
        return QPoint(int(chart->freqToX(hz)), int(chart->gainToY(db)));
    }
};

void TstChartDrawing::init()
{
    ChartProbe::resetSelection();
    chart = new ChartProbe;
    chart->setFixedSize(670, 210);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
}

void TstChartDrawing::gridLines_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("opaque");   // white, else the translucent grey
    QTest::newRow("+12 dB") << QPoint(100, 15) << true;
    QTest::newRow("0 dB") << QPoint(100, 73) << true;
    QTest::newRow("-24 dB") << QPoint(100, 189) << true;
    QTest::newRow("+3 dB") << QPoint(100, 58) << false;
    QTest::newRow("-21 dB") << QPoint(100, 175) << false;
    QTest::newRow("left border") << QPoint(25, 100) << true;
    QTest::newRow("right border 20 kHz") << QPoint(655, 100) << true;
    QTest::newRow("1 kHz") << QPoint(25 + 356, 100) << false;
    QTest::newRow("30 Hz") << QPoint(25 + 36, 100) << false;
    QTest::newRow("10 kHz") << QPoint(25 + 566, 100) << false;
}

void TstChartDrawing::gridLines()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, opaque);
    const QImage img = chart->grid();
    const QRgb c = img.pixel(pixel);
    // Lines 0.8 wide cover a pixel row by 0.8: white gives 208 over the background
    // (25, 25, 25), the translucent white (alpha 100) about 97.
    QCOMPARE(qRed(c), qGreen(c));
    QCOMPARE(qRed(c), qBlue(c));
    if (opaque)
        QVERIFY2(qRed(c) > 190, qPrintable(QString::number(qRed(c))));
    else
        QVERIFY2(qRed(c) > 80 && qRed(c) < 125, qPrintable(QString::number(qRed(c))));
    // Each line is one pixel wide.
    const bool horizontal = pixel.y() != 100;
    const QPoint next = pixel + (horizontal ? QPoint(0, 1) : QPoint(1, 0));
    QCOMPARE(img.pixel(next), qRgb(25, 25, 25));
    // Away from every line: plain background.
    QCOMPARE(img.pixel(100, 100), qRgb(25, 25, 25));
    QCOMPARE(img.pixel(25 + 300, 100), qRgb(25, 25, 25));
    QCOMPARE(img.pixel(100, 195), qRgb(25, 25, 25));   // below the plot, between labels
}

void TstChartDrawing::gridLabels()
{
    SKIP_WITHOUT_TEXT();
    const QImage img = chart->grid();
    const QRgb bg = qRgb(25, 25, 25);
    auto inked = [&](const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) != bg)
                    return true;
        return false;
    };
    const int labelTop = 191;
    // Frequency labels under the -24 dB line, centred on their lines.
    for (int hz : {50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        const int x = 25 + int(std::log(hz / 20.0) * chart->pixelsPerLn);
        QVERIFY2(inked(QRect(x - 12, labelTop, 24, 14)), qPrintable(QString::number(hz)));
    }
    QVERIFY(inked(QRect(655 - 14, labelTop, 14, 14)));   // 20K
    QVERIFY(inked(QRect(12, labelTop, 26, 14)));         // 20
    QVERIFY(!inked(QRect(45, labelTop, 40, 14)));        // nothing between 20 and 50
    // dB labels left of the plot, in boxes 20 wide ending at x = 25.
    QVERIFY(inked(QRect(5, 70, 19, 14)));                // 0
    QVERIFY(inked(QRect(5, 10, 19, 14)));                // 12
    QVERIFY(!inked(QRect(5, 52, 19, 4)));                // no label at +3 dB
}

void TstChartDrawing::noBandsShowsBareGrid()
{
    load(*chart, flatBands(-1));
    QCOMPARE(chart->shown(), chart->grid());
    chart->select(Chartview::NoSelection);
    QCOMPARE(chart->shown(), chart->grid());
}

void TstChartDrawing::paintCopiesShownPixmap()
{
    ChartBands b = flatBands(4);
    b.gain[0] = 6;
    load(*chart, b);
    QCOMPARE(chart->grab().toImage().convertToFormat(QImage::Format_RGB32), chart->shown());
}

void TstChartDrawing::zeroGainBandShadesNothing()
{
    load(*chart, flatBands(4));
    const QRect plot(26, 16, 628, 172);
    QCOMPARE(countPixels(chart->shown(), plot, isShade), 0);

    ChartBands b = flatBands(4);
    b.gain[2] = 6;
    load(*chart, b);
    // Shaded between the curve and the 0 dB line around 1 kHz, nothing far away.
    QVERIFY(countPixels(chart->shown(), QRect(at(700, 3), at(1400, 1)), isShade) > 20);
    QCOMPARE(countPixels(chart->shown(), QRect(at(25, 11), at(60, -23)), isShade), 0);
    QCOMPARE(countPixels(chart->shown(), QRect(at(1000, -1), at(1100, -23)), isShade), 0);
}

void TstChartDrawing::layers()
{
    ChartBands b = flatBands(4);
    b.gain[0] = 6;
    b.freq[0] = 1000;
    b.gain[1] = -6;
    b.freq[1] = 100;
    b.q[1] = 2;
    load(*chart, b);
    QImage img = chart->shown();

    // The summed curve lies over the shading: green at its own height at 2 kHz.
    const float sumAt2k = chart->bandValue(0, 2000) + chart->bandValue(1, 2000);
    const QPoint onCurve = at(2000, sumAt2k);
    bool green = false;
    for (int dy = -1; dy <= 1; ++dy)
        green = green || isGreen(img.pixel(onCurve.x(), onCurve.y() + dy));
    QVERIFY(green);
    // The shading lies under it, between the curve and 0 dB.
    QVERIFY(countPixels(img, QRect(onCurve.x() - 3, onCurve.y() + 3, 6, 4), isShade) > 0);

    // Band points over the curve, in their own colours, numbered.
    const QPoint p0 = chart->bandPoint(0);
    QCOMPARE(chart->pointFill(img, 0), chart->bandColors[0].rgb());
    QCOMPARE(chart->pointFill(img, 1), chart->bandColors[1].rgb());
    if (textprobe::textRenders())
        QVERIFY(countPixels(img, QRect(p0.x() - 4, p0.y() - 5, 8, 10), isWhite) > 0);

    // Selected: black disc with a green ring between the arrows, point on top.
    chart->select(1);
    img = chart->shown();
    const QPoint p1 = chart->bandPoint(1);
    QCOMPARE(chart->pointFill(img, 1), chart->bandColors[1].rgb());
    QCOMPARE(img.pixel(p1.x() - 9, p1.y()), qRgb(0, 0, 0));
    QVERIFY(isGreen(img.pixel(p1.x(), p1.y() - 11)) || isGreen(img.pixel(p1.x(), p1.y() - 12)));
}

void TstChartDrawing::sumCurveLeavesAndResumesAtBorder()
{
    // Three -12 dB bands at 1 kHz sum to -36 dB, below the plot.
    ChartBands b = flatBands(3);
    for (int i = 0; i < 3; ++i)
        b.gain[i] = -12;
    load(*chart, b);
    const QImage img = chart->shown();
    const int x1k = int(chart->freqToX(1000));
    const int bottom = chart->plotBottom;

    // Nothing of the curve straight under 1 kHz, nor along the border there.
    QCOMPARE(countPixels(img, QRect(x1k - 2, 15, 5, 196), isGreen), 0);
    // It reaches the border on both sides and never goes below it.
    QVERIFY(countPixels(img, QRect(x1k - 60, bottom - 2, 57, 3), isGreen) > 0);
    QVERIFY(countPixels(img, QRect(x1k + 3, bottom - 2, 57, 3), isGreen) > 0);
    QCOMPARE(countPixels(img, QRect(0, bottom + 2, 670, 210 - bottom - 2), isGreen), 0);
    // And it is whole where it is inside the plot.
    const QPoint at100 = at(100, 3 * chart->bandValue(0, 100));
    QVERIFY(countPixels(img, QRect(at100.x(), at100.y() - 1, 1, 3), isGreen) > 0);
}

void TstChartDrawing::qArrowsTurnRedOnSetQ()
{
    ChartBands b = flatBands(4);
    b.gain[2] = 3;
    load(*chart, b);
    chart->select(2);
    const QRectF right = chart->rightQRects[2];
    const QRectF left = chart->leftQRects[2];
    const int y = int(chart->gainToY(3));
    // Handles 18 + 10 (15 - Q / 1.2) either side of the point.
    QCOMPARE(int(right.center().x()), int(chart->freqToX(1000) + 10 * (15 - 1 / 1.2f) + 18));
    QCOMPARE(int(left.center().x()), int(chart->freqToX(1000) - 10 * (15 - 1 / 1.2f) - 18));
    QVERIFY(isGreen(chart->shown().pixel(int(right.center().x()), y)));
    QVERIFY(isGreen(chart->shown().pixel(int(left.center().x()), y)));

    chart->setQ(1);
    QVERIFY(isRed(chart->shown().pixel(int(right.center().x()), y)));
    QVERIFY(isRed(chart->shown().pixel(int(left.center().x()), y)));

    chart->select(2);
    QVERIFY(isGreen(chart->shown().pixel(int(right.center().x()), y)));
}

void TstChartDrawing::cutHandles()
{
    ChartBands b = flatBands(4);
    b.lowCutFreq = 100;
    b.highCutFreq = 5000;
    load(*chart, b);
    const QPoint low = at(100, 0);
    const QPoint high = at(5000, 0);
    QImage img = chart->shown();
    QVERIFY(isRed(img.pixel(low.x() + 6, low.y())));
    QVERIFY(isGreen(img.pixel(high.x() + 6, high.y())));
    QVERIFY(!isGreen(img.pixel(low.x(), low.y() - 11)));
    QVERIFY(qAbs(chart->cutRects[0].center().x() - chart->freqToX(100)) < 0.01);
    QCOMPARE(chart->cutRects[0].size(), QSizeF(20, 20));

    chart->select(Chartview::LowCutHandle);
    img = chart->shown();
    // A green ring of radius 11 around the low-cut disc.
    QVERIFY(isGreen(img.pixel(low.x(), low.y() - 11)) || isGreen(img.pixel(low.x(), low.y() - 12)));
    QVERIFY(qRed(img.pixel(low.x(), low.y() - 9)) < 50 && qGreen(img.pixel(low.x(), low.y() - 9)) < 50);
    QVERIFY(isRed(img.pixel(low.x() + 6, low.y())));
    QVERIFY(!isGreen(img.pixel(high.x(), high.y() - 11)));
    QCOMPARE(chart->infoText(), QString("F:100"));

    chart->select(Chartview::HighCutHandle);
    QCOMPARE(chart->infoText(), QString("F:5000"));
    QVERIFY(isGreen(chart->shown().pixel(high.x(), high.y() - 11)) ||
            isGreen(chart->shown().pixel(high.x(), high.y() - 12)));

    // The high-cut handle needs at least one band, the low-cut handle a count of 0.
    load(*chart, [] { ChartBands z = flatBands(0); z.lowCutFreq = 100; z.highCutFreq = 5000; return z; }());
    img = chart->shown();
    QVERIFY(isRed(img.pixel(low.x() + 6, low.y())));
    QVERIFY(!isGreen(img.pixel(high.x() + 6, high.y() - 4)));
}

void TstChartDrawing::hiddenCutHandleKeepsItsPickArea()
{
    ChartBands b = flatBands(4);
    b.lowCutFreq = 100;
    load(*chart, b);
    const QRectF before = chart->cutRects[0];
    chart->setLowCutVisible(false);
    chart->setReady(false);
    b.lowCutFreq = 1000;
    chart->setBands(b);
    chart->setReady(true);
    QCOMPARE(chart->cutRects[0], before);
    QVERIFY(!isRed(chart->shown().pixel(at(1000, 0).x() + 6, at(1000, 0).y())));
    QVERIFY(!isRed(chart->shown().pixel(at(100, 0).x() + 6, at(100, 0).y())));
}

void TstChartDrawing::infoText_data()
{
    QTest::addColumn<float>("freq");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 1001.f << 3.f << 1.f << "F:1001  G:3.0  Q:1.0";
    // The frequency reads as the step the mixer gets (999 Hz lies between 998 and 1001).
    QTest::newRow("between steps") << 999.9f << -3.f << 0.7f << "F:998  G:-3.0  Q:0.7";
    QTest::newRow("between 10 Hz steps") << 5007.f << 1.f << 2.f << "F:5000  G:1.0  Q:2.0";
    QTest::newRow("outside the range") << 25000.f << 0.f << 0.1f << "F:20000  G:0.0  Q:0.3";
    QTest::newRow("Q not a number") << 20.f << 0.f << std::numeric_limits<float>::quiet_NaN() << "F:20  G:0.0  Q:0.3";
    QTest::newRow("store encoding") << 500.f << 2.96f << 4.44f << "F:500  G:2.9  Q:4.4";
    QTest::newRow("attenuation") << 500.f << -0.15f << 15.f << "F:500  G:-0.2  Q:15.0";
}

void TstChartDrawing::infoText()
{
    QFETCH(float, freq);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(QString, text);
    ChartBands b = flatBands(4);
    b.freq[3] = freq;
    b.gain[3] = gain;
    b.q[3] = q;
    load(*chart, b);
    chart->select(3);
    QCOMPARE(chart->infoText(), text);
    for (int sel : {-1, 4, 99, 101, 199, 250}) {
        chart->select(sel);
        QVERIFY(chart->infoText().isEmpty());
    }
}

void TstChartDrawing::infoLineDrawnOnlyWithSelection()
{
    SKIP_WITHOUT_TEXT();
    load(*chart, flatBands(4));
    const QRect infoArea(40, 155, 200, 22);
    QCOMPARE(countPixels(chart->shown(), infoArea, isWhite), 0);
    chart->select(0);
    QVERIFY(countPixels(chart->shown(), infoArea, isWhite) > 10);
}

void TstChartDrawing::bypassText()
{
    SKIP_WITHOUT_TEXT();
    load(*chart, flatBands(0));
    const QRect centre(150, 85, 370, 45);
    QCOMPARE(countPixels(chart->shown(), centre, isWhite), 0);
    chart->setBypass(true);
    const int ink = countPixels(chart->shown(), centre, isWhite);
    QVERIFY(ink > 100);
    // Still on top with a band selected and its curve running through the text.
    ChartBands b = flatBands(4);
    b.gain[0] = -9;
    b.q[0] = 0.3f;
    chart->setReady(false);
    chart->setBands(b);
    chart->setReady(true);
    chart->select(0);
    QVERIFY(countPixels(chart->shown(), centre, isWhite) >= ink / 2);
    chart->setBypass(false);
    QVERIFY(countPixels(chart->shown(), centre, isWhite) < ink / 4);
}

// Blocks of more than 15 bands (never sent by the editors) must not read past the colour table.
void TstChartDrawing::bandColoursBeyondTable()
{
    ChartBands b = flatBands(31);
    for (int i = 0; i < 31; ++i) {
        b.freq[i] = 20 * std::pow(1000.0, (i + 0.5) / 31.0);
        b.gain[i] = (i % 2) ? 6 : -6;
    }
    load(*chart, b);
    chart->select(30);
    const QImage img = chart->shown();
    QCOMPARE(chart->pointFill(img, 15), chart->bandColors[0].rgb());
    QCOMPARE(chart->pointFill(img, 29), chart->bandColors[14].rgb());
}

void TstChartDrawing::qHandlesOnlyForSelectedBand()
{
    ChartBands b = flatBands(4);
    load(*chart, b);
    // No band selected: no Q handle areas are made (there is no Q to size them by).
    for (int i = 0; i < 4; ++i)
        QVERIFY(chart->rightQRects[i].isEmpty() && chart->leftQRects[i].isEmpty());
    for (int sel : {100, 200}) {
        chart->select(sel);
        for (int i = 0; i < 4; ++i)
            QVERIFY(chart->rightQRects[i].isEmpty());
    }
    // Q 0 in the block: the handles sit where Q 0.3 puts them.
    b.q[1] = 0;
    load(*chart, b);
    chart->select(1);
    QCOMPARE(int(chart->rightQRects[1].center().x()), int(chart->freqToX(1000) + 10 * (15 - 0.3f / 1.2f) + 18));
}

// Drag steps redraw only what changed; after any series of them the chart must
// look exactly as when drawn afresh in its final state.
void TstChartDrawing::stepwiseRedrawMatchesFreshDrawing()
{
    ChartBands b = flatBands(15);
    for (int i = 0; i < 15; ++i) {
        b.freq[i] = 20 * std::pow(1000.0, (i + 0.5) / 15.0);
        b.gain[i] = (i % 3 - 1) * 5;
        b.q[i] = 0.5f + i * 0.4f;
    }
    b.lowCutFreq = 50;
    b.highCutFreq = 12000;
    b.lowCutType = 4;
    b.highCutType = 1;
    load(*chart, b);
    chart->select(6);
    const float gains[] = {11.5f, -11.9f, 0.f, 7.3f, -2.2f};
    const float freqs[] = {20.f, 19000.f, 400.f, 2500.f, 777.f};
    const float qs[] = {0.3f, 15.f, 2.f, 0.7f, 4.4f};
    for (int k = 0; k < 5; ++k) {
        chart->setGain(gains[k]);
        chart->setFreq(freqs[k]);
        chart->setQ(qs[k]);
        chart->setBypass(k % 2 == 1);
    }
    chart->setBypass(false);
    chart->setGain(-6.5f);

    ChartProbe fresh;
    fresh.setFixedSize(670, 210);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    load(fresh, chart->getBands());
    fresh.select(6);
    fresh.setQ(chart->getBands().q[6]);   // the arrows are red in both
    QCOMPARE(chart->shown(), fresh.shown());

    // The widget shows the same as its pixmap.
    QCoreApplication::processEvents();
    QCOMPARE(chart->grab().toImage().convertToFormat(QImage::Format_RGB32), chart->shown());

    // Cut handles dragged through the slider path as well.
    chart->select(Chartview::LowCutHandle);
    fresh.select(Chartview::LowCutHandle);
    for (int pos : {0, 300, 1000, 520})
        chart->setCutFromSlider(0, pos);
    chart->setCutFromSlider(1, 10);
    fresh.setCutFromSlider(0, 520);
    fresh.setCutFromSlider(1, 10);
    QCOMPARE(chart->shown(), fresh.shown());
}

// A new block or band shape arriving while a band stays selected: the next
// redraw of the selection shows the other bands as they now are.
void TstChartDrawing::blockChangeUnderSelection()
{
    ChartBands b = flatBands(4);
    b.freq[0] = 100;
    b.gain[0] = 9;
    b.freq[2] = 3000;
    b.gain[2] = 4;
    load(*chart, b);
    chart->select(2);

    b.gain[0] = -9;
    chart->setBands(b);
    chart->setBandType(0, 127);
    chart->setGain(-5);

    ChartProbe fresh;
    fresh.setFixedSize(670, 210);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    load(fresh, chart->getBands());
    fresh.setBandType(0, 127);
    fresh.select(2);
    QCOMPARE(chart->shown(), fresh.shown());
    // Under the old +9 dB peak of band 0 nothing is shaded any more.
    QCOMPARE(countPixels(chart->shown(), QRect(at(70, 8), at(140, 1)), isShade), 0);
}

QTEST_MAIN(TstChartDrawing)
#include "tst_chartdrawing.moc"
