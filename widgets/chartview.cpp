/*
 * Draws the equaliser chart and turns mouse drags into band and cut edits on a ChartBands block
 * held by value. ChartResponse curves are sampled on fixed log-frequency grids and turned into
 * pixel polygons. They are painted into three pixmaps: a grid pixmap, a base pixmap that adds the
 * unselected bands' areas, and shownPixmap, which paintEvent copies to the screen. redrawAll
 * rebuilds everything from the grid; redraw starts from the base and, during a drag, restores and
 * updates only the column strips it drew last time. The selection index is static and shared by
 * every Chartview, and nothing is drawn until setReady(true) and a resize have laid out the plot.
 */
#include "chartview.h"

#include "chartresponse.h"
#include "share/alldata.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

// Holds a band index from 0 to count-1, a cut handle value, or NoSelection; every instance reads
// and writes this one value.
int Chartview::s_selectedIndex = Chartview::NoSelection;

namespace {

const double Ln10 = 2.302585092994046;
// ln 20, the logarithm of the plot's left edge; every x position is measured from it.
const double Ln20 = 2.995732273553991;
const float Ln20f = 2.9957323f;
const float MinHz = 20.0f;
const float MaxHz = 20000.0f;
// Colours wrap after fifteen bands, and the double-click gain toggle works only on the first
// fifteen.
const int BandColorCount = 15;
const int SavedGainCount = 15;
const char *const ChartFont = "Norasi";

const QColor &areaColor()
{
    static const QColor c(255, 0, 0, 80);
    return c;
}

QBrush areaBrush()
{
    return QBrush(areaColor(), Qt::Dense3Pattern);
}

const QColor &sumColor()
{
    static const QColor c(0, 255, 0, 255);
    return c;
}

const QColor &gridWhite()
{
    static const QColor c(255, 255, 255, 100);
    return c;
}

// NaN and out-of-range values end on the nearest bound.
float clampHz(float hz)
{
    if (!(hz >= MinHz))
        return MinHz;
    if (!(hz <= MaxHz))
        return MaxHz;
    return hz;
}

// Integer overload, used for frequencies that come from pixel maths and slider positions.
int clampHz(int hz)
{
    return qBound(int(MinHz), hz, int(MaxHz));
}

// Integer conversion that cannot overflow (the pixel maths only feeds positions).
int toInt(float v)
{
    // The negated comparisons also send NaN to the lower bound, so int() never receives a value it
    // cannot hold.
    if (!(v > -1e8f))
        return -100000000;
    if (!(v < 1e8f))
        return 100000000;
    return int(v);
}

int toInt(double v)
{
    if (!(v > -1e8))
        return -100000000;
    if (!(v < 1e8))
        return 100000000;
    return int(v);
}

QPen gridPen(const QColor &color, qreal width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The cut Qs are taken from the zeroed block, so both cuts start as type 0 with no sections; count
// -1 means only the grid is drawn until setBands.
Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
    // paintEvent covers every dirty rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(670, 210);
    initBandColors();
    initCutSections(0);
    initCutSections(1);
    bands.count = -1;
}

// ---------------------------------------------------------------- model

void Chartview::setBands(ChartBands block)
{
    bands = block;
    // count is bounded to -1..MaxBands so every loop over bands stays inside the arrays.
    // Frequencies are clamped to the axis, while gain, Q and type are kept as given and bounded
    // only when drawn.
    bands.count = qBound(-1, bands.count, int(ChartBands::MaxBands));
    for (int i = 0; i < bands.count; ++i)
        bands.freq[i] = clampHz(bands.freq[i]);
    bands.lowCutFreq = clampHz(bands.lowCutFreq);
    bands.highCutFreq = clampHz(bands.highCutFreq);
    // Picks left from another block may name bands this one does not have.
    clearCandidates();
    // The other bands' areas behind a selection came from the old block.
    basePixmap = QPixmap();
    redrawAll();
}

ChartBands Chartview::getBands() const
{
    return bands;
}

// Turning off only drops stale picks. Turning on clears the selection and, once a resize has set
// widgetWidth, draws everything.
void Chartview::setReady(bool on)
{
    ready = on;
    if (!on) {
        clearCandidates();
        return;
    }
    s_selectedIndex = NoSelection;
    if (widgetWidth != -1)
        redrawAll();
}

// The Q drag flags are cleared because a new selection starts on the marker, not a Q handle. The
// base is rebuilt without the chosen band, so later changes repaint only that band's area.
void Chartview::select(int index)
{
    s_selectedIndex = index;
    rightQDrag = false;
    leftQDrag = false;
    if (!ready)
        return;
    if (index == NoSelection) {
        redrawAll();
        return;
    }
    rebuildBase(index);
    redraw();
}

int Chartview::selectedIndex()
{
    return s_selectedIndex;
}

// Editor setters act only on a selected band and go through redraw, which keeps the existing base.
void Chartview::setGain(float db)
{
    if (!isBandSelection(s_selectedIndex))
        return;
    bands.gain[s_selectedIndex] = db;
    redraw();
}

void Chartview::setFreq(float hz)
{
    if (!isBandSelection(s_selectedIndex))
        return;
    setBandFrequency(s_selectedIndex, int(clampHz(hz)));
    redraw();
}

void Chartview::setQ(float q)
{
    if (!isBandSelection(s_selectedIndex))
        return;
    bands.q[s_selectedIndex] = q;
    // Setting both flags draws the selected marker's arrows red while Q comes from an editor.
    rightQDrag = true;
    leftQDrag = true;
    redraw();
}

void Chartview::setSelectedBand(float db, float hz, float q)
{
    if (!isBandSelection(s_selectedIndex))
        return;
    bands.gain[s_selectedIndex] = db;
    setBandFrequency(s_selectedIndex, int(clampHz(hz)));
    bands.q[s_selectedIndex] = q;
    rightQDrag = true;
    leftQDrag = true;
    redraw();
}

void Chartview::setBandType(int band, int type)
{
    // Only bands 0 to 3 are accepted; the shape rule reads the type only on bands 0 and 3.
    if (band < 0 || band > 3)
        return;
    bands.type[band] = type;
    basePixmap = QPixmap();   // that band's area behind a selection changes shape
    repaintChart();
}

// The stored type and that side's section Qs change together; a type outside 0..9 leaves the
// previous section Qs in place.
void Chartview::setLowCutType(int type)
{
    bands.lowCutType = type;
    setFilterType(type, 0);
    repaintChart();
}

void Chartview::setHighCutType(int type)
{
    bands.highCutType = type;
    setFilterType(type, 1);
    repaintChart();
}

void Chartview::setBypass(bool on)
{
    bypass = on;
    repaintChart();
}

void Chartview::setCutHandlesEnabled(bool on)
{
    cutHandlesEnabled = on;
}

void Chartview::setLowCutVisible(bool on)
{
    lowCutVisible = on;
}

void Chartview::setHighCutVisible(bool on)
{
    highCutVisible = on;
}

// Maps the cut frequency to a 0..1000 slider position on the x axis's log scale. Both branches
// give 1000·log10(f/20)/3; for example, 632 Hz gives 1000·1.5/3 = 500.
int Chartview::cutFreqToSlider(int side) const
{
    if (side != 0 && side != 1)
        return 0;
    const float f = clampHz(side == 0 ? bands.lowCutFreq : bands.highCutFreq);
    if (!(plotWidth > 0) || !(pixelsPerLn > 0))   // not laid out yet
        return toInt(1000.0 * std::log10(double(f) / 20.0) / 3.0);
    const float offset = float((double(std::log(f)) - Ln20) * pixelsPerLn);
    const float step = plotWidth / 1000.0f;
    return toInt(offset / step);
}

// The inverse of cutFreqToSlider. The ends are pinned to exactly 20 Hz and 20 kHz, and the result
// is the frequency as stored after clamping, or 0 when no cut handle is selected.
int Chartview::setCutFromSlider(int side, int position)
{
    if (!isCutSelection(s_selectedIndex))
        return 0;
    position = qBound(0, position, 1000);
    int hz;
    if (position == 0) {
        hz = int(MinHz);
    } else if (position == 1000) {
        hz = int(MaxHz);
    } else if (!(plotWidth > 0) || !(pixelsPerLn > 0)) {
        // Example: position 500 gives 20·10^1.5 ≈ 632 Hz.
        hz = toInt(20.0 * std::pow(10.0, 3.0 * position / 1000.0));
    } else {
        const float exponent = Ln20f + (plotWidth / 1000.0f * position) / pixelsPerLn;
        hz = toInt(float(std::pow(2.71828, double(exponent))));
    }
    setCutFrequency(side, hz);
    redraw();
    if (side == 0)
        return int(bands.lowCutFreq);
    if (side == 1)
        return int(bands.highCutFreq);
    return 0;
}

void Chartview::setSelectedCutFrequency(int side, int hz)
{
    if (!isCutSelection(s_selectedIndex))
        return;
    setCutFrequency(side, hz);
    redraw();
}

void Chartview::timerPaintIcon()
{
}

// Bands outside the current block are ignored, so a stale selection cannot write past count.
void Chartview::setBandFrequency(int band, int hz)
{
    if (band < 0 || band >= bands.count)
        return;
    bands.freq[band] = float(clampHz(hz));
}

void Chartview::setCutFrequency(int side, int hz)
{
    if (side == 0)
        bands.lowCutFreq = float(clampHz(hz));
    else if (side == 1)
        bands.highCutFreq = float(clampHz(hz));
}

// The valid band indices are 0..count-1; a count of -1 or 0 makes every index invalid.
bool Chartview::isBandSelection(int index) const
{
    return index >= 0 && index < bands.count && index < ChartBands::MaxBands;
}

// An index counts as a cut handle when it lies from LowCutHandle to HighCutHandle inclusive.
bool Chartview::isCutSelection(int index)
{
    return index >= LowCutHandle && index <= HighCutHandle;
}

// ---------------------------------------------------------------- geometry

void Chartview::computeLayout()
{
    outerMargin = QPoint(5, 5);
    plotLeft = outerMargin.x() + marginLeft;
    plotTop = outerMargin.y() + marginTop;
    plotWidth = widgetWidth - marginLeft - marginRight - 2 * outerMargin.x();
    plotHeight = widgetHeight - marginTop - marginBottom - 2 * outerMargin.y();
    plotRight = toInt(plotLeft + plotWidth);
    pixelsPerDb = plotHeight / float(std::abs(dbTop) + std::abs(dbBottom));
    pixelsPerLn = float((plotWidth / 3.0f) / Ln10);
    // 0 dB lies 12 dB below plotTop, the same +12 dB reference that gainToY measures from.
    zeroDbY = pixelsPerDb * 12.0f + plotTop;
    // The baseline of the info text lies 33 dB below the top line.
    infoPos.setY(plotTop + pixelsPerDb * 33.0f);
    drawGrid();
    emit RangeChange();
}

float Chartview::freqToX(float f) const
{
    return lnToX(std::log(f));
}

// x = plotLeft + (ln f − ln 20)·pixelsPerLn, so 20 Hz lands on plotLeft and 20 kHz on plotLeft +
// plotWidth.
float Chartview::lnToX(double lnF) const
{
    return float((lnF - Ln20) * pixelsPerLn + plotLeft);
}

// +12 dB maps to plotTop, and each lower dB moves pixelsPerDb further down.
float Chartview::gainToY(float g) const
{
    return (12.0f - g) * pixelsPerDb + plotTop;
}

QPointF Chartview::toPoint(float f, float g) const
{
    return QPointF(freqToX(f), gainToY(g));
}

// The inverse of lnToX, pinned to 20 Hz and 20 kHz outside the plot. At the middle of the plot the
// exponent is ln 20 + 1.5 ln 10, which is about 632 Hz.
int Chartview::frequencyAtX(float x) const
{
    if (x <= plotLeft)
        return int(MinHz);
    if (x >= plotLeft + plotWidth)
        return int(MaxHz);
    if (!(pixelsPerLn > 0))
        return int(MinHz);
    const float exponent = Ln20f + (x - plotLeft) / pixelsPerLn;
    return toInt(float(std::pow(2.71828, double(exponent))));
}

// The layout must come before redrawAll, which draws on the new grid. The selection is applied
// again so the base pixmap gets the new size.
void Chartview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    widgetWidth = event->size().width();
    widgetHeight = event->size().height();
    computeLayout();
    redrawAll();
    if (s_selectedIndex != NoSelection)
        select(s_selectedIndex);
    emit sizeChange();
}

void Chartview::paintEvent(QPaintEvent *event)
{
    // The chart is opaque: the pixmap covers it, and whatever it does not cover
    // yet (before the first drawing) gets the background.
    QPainter painter(this);
    const QRect pixmapRect(QPoint(0, 0), shownPixmap.size());
    for (const QRect &dirty : event->region()) {
        const QRect covered = dirty & pixmapRect;
        if (!covered.isEmpty())
            painter.drawPixmap(covered, shownPixmap, covered);
        if (covered != dirty) {
            QRegion rest(dirty);
            rest -= covered;
            for (const QRect &r : rest)
                painter.fillRect(r, QColor(25, 25, 25));
        }
    }
}

// ---------------------------------------------------------------- responses

void Chartview::initCutSections(int side)
{
    setFilterType(side == 0 ? bands.lowCutType : bands.highCutType, side);
}

// Side 0 sets the low-cut (high-pass) Qs and side 1 the high-cut (low-pass) Qs; any other side is
// ignored.
void Chartview::setFilterType(int type, int side)
{
    float *target = side == 0 ? lowCutQ : side == 1 ? highCutQ : nullptr;
    if (target)
        ChartResponse::sectionQs(type, target);
}

float Chartview::cutResponse(float f) const
{
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
        if (lowCutQ[k] != 0.0f)
            sum += ChartResponse::highPassSection(f, bands.lowCutFreq, lowCutQ[k]);
        if (highCutQ[k] != 0.0f)
            sum += ChartResponse::lowPassSection(f, bands.highCutFreq, highCutQ[k]);
    }
    return sum;
}

float Chartview::bandValue(int band, float f) const
{
    return ChartResponse::bandResponse(band, bands.type[band], f, clampHz(bands.freq[band]),
                                       bands.q[band], bands.gain[band]);
}

// Keeps a point inside what the painter can take; the drawing clips anyway.
static float finiteDb(float v)
{
    if (std::isnan(v))
        return 0.0f;
    return qBound(-1000.0f, v, 1000.0f);
}

namespace {

// The sum grid runs from about 20.3 Hz to just under 20 kHz at 72 points per octave. The band grid
// starts near 19.7 Hz at 24 per octave, and its last few points are held at 20 kHz.
const int SumPoints = 717;
const int BandPoints = 245;

// A curve's sample frequencies and their logarithms never change.
template <int Count>
struct SampleGrid
{
    float f[Count];
    float lnF[Count];
    // Each grid is built once, on first use, and the stored logarithms let lnToX skip a log call
    // per point on every redraw.
    SampleGrid(float (*frequency)(int), int first)
    {
        for (int i = 0; i < Count; ++i) {
            f[i] = frequency(first + i);
            lnF[i] = std::log(f[i]);
        }
    }
};

const SampleGrid<SumPoints> &sumGrid()
{
    static const SampleGrid<SumPoints> grid(ChartResponse::pointFrequency72, 27);
    return grid;
}

const SampleGrid<BandPoints> &bandGrid()
{
    static const SampleGrid<BandPoints> grid(ChartResponse::pointFrequency24, 8);
    return grid;
}

} // namespace

void Chartview::sumCurve()
{
    // Every band and cut section multiplies |H|^2; the sum in dB is then one
    // logarithm of the product per sample instead of one per band.
    const SampleGrid<SumPoints> &grid = sumGrid();
    double product[SumPoints];
    std::fill(std::begin(product), std::end(product), 1.0);
    // any stays false when every band is at 0 dB and no cut section exists; the curve is then flat
    // at 0 dB and no logarithm is taken.
    bool any = false;

    const int count = qMin(bands.count, int(ChartBands::MaxBands));
    for (int j = 0; j < count; ++j) {
        if (ChartResponse::effectiveGain(bands.gain[j]) == 0.0f)
            continue;   // exactly 1 at every frequency
        any = true;
        // Clamped again here, since setters between setBands calls write frequencies directly.
        const double f0 = clampHz(bands.freq[j]);
        const double a = ChartResponse::gainFactor(bands.gain[j]);
        const double q = ChartResponse::effectiveQ(bands.q[j]);
        const bool shelf = bands.type[j] == ChartResponse::ShelfType;
        if (shelf && j == 0) {
            for (int i = 0; i < SumPoints; ++i)
                product[i] *= ChartResponse::lowShelfSquared(grid.f[i] / f0, a, q);
        } else if (shelf && j == 3) {
            for (int i = 0; i < SumPoints; ++i)
                product[i] *= ChartResponse::lowShelfSquared(f0 / grid.f[i], a, q);
        } else {
            const double toW = 1.0 / f0;
            for (int i = 0; i < SumPoints; ++i)
                product[i] *= ChartResponse::peakingSquared(grid.f[i] * toW, a, q);
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (lowCutQ[k] != 0.0f) {
            any = true;
            // The low cut uses the inverted ratio fc/f, as highPassSection does; the high cut uses
            // f/fc.
            const double fc = bands.lowCutFreq;
            for (int i = 0; i < SumPoints; ++i)
                product[i] *= ChartResponse::sectionSquared(fc / grid.f[i], lowCutQ[k]);
        }
        if (highCutQ[k] != 0.0f) {
            any = true;
            const double toW = 1.0 / double(bands.highCutFreq);
            for (int i = 0; i < SumPoints; ++i)
                product[i] *= ChartResponse::sectionSquared(grid.f[i] * toW, highCutQ[k]);
        }
    }

    sumPolygon.resize(SumPoints);
    QPointF *out = sumPolygon.data();
    for (int i = 0; i < SumPoints; ++i) {
        // A product that underflows to 0 becomes -1000 dB through squaredToDb, and finiteDb keeps
        // it there, far below the plot.
        const float db = any ? finiteDb(ChartResponse::squaredToDb(product[i])) : 0.0f;
        out[i] = QPointF(lnToX(grid.lnF[i]), gainToY(db));
    }
}

// Fills bandPolygon with one band's dB curve on the coarser band grid, choosing the response by
// the same shape rule as bandResponse. Q is passed unchanged because each response function
// applies effectiveQ itself.
void Chartview::bandCurve(int band)
{
    if (band < 0 || band >= bands.count || band >= ChartBands::MaxBands)
        return;
    const SampleGrid<BandPoints> &grid = bandGrid();
    const float f0 = clampHz(bands.freq[band]);
    const float q = bands.q[band];
    const float a = ChartResponse::gainFactor(bands.gain[band]);
    const bool shelf = bands.type[band] == ChartResponse::ShelfType;
    float (*response)(float, float, float, float) = ChartResponse::peakingResponse;
    if (shelf && band == 0)
        response = ChartResponse::lowShelfResponse;
    else if (shelf && band == 3)
        response = ChartResponse::highShelfResponse;
    bandPolygon.resize(BandPoints);
    QPointF *out = bandPolygon.data();
    for (int i = 0; i < BandPoints; ++i)
        out[i] = QPointF(lnToX(grid.lnF[i]), gainToY(finiteDb(response(grid.f[i], f0, q, a))));
}

// ---------------------------------------------------------------- drawing

void Chartview::initBandColors()
{
    static const QColor table[BandColorCount] = {
        QColor(170, 0, 0),    QColor(0, 85, 0),     QColor(170, 0, 127), QColor(0, 0, 127),
        QColor(85, 0, 0),     QColor(85, 0, 255),   QColor(170, 85, 0),  QColor(170, 85, 127),
        QColor(255, 85, 0),   QColor(0, 170, 127),  QColor(85, 170, 0),  QColor(85, 170, 127),
        QColor(129, 129, 0),  QColor(61, 91, 45),   QColor(94, 62, 94),
    };
    for (int i = 0; i < BandColorCount; ++i)
        bandColors[i] = table[i];
    // This extra entry is an invalid colour; bandColor never reaches it because it reduces the
    // index modulo fifteen.
    bandColors[BandColorCount] = QColor();
}

QColor Chartview::bandColor(int band) const
{
    // Blocks of more than 15 bands reuse the table instead of reading past it.
    if (band < 0)
        band = 0;
    return bandColors[band % BandColorCount];
}

// Paints the fixed background once per layout. Horizontal lines run every 3 dB from dbTop to
// dbBottom, with labels on multiples of 6; vertical lines run at decade steps from 30 Hz, with
// labels on the 1-2-5 values. It also sets plotBottom.
void Chartview::drawGrid()
{
    const int w = toInt(widgetWidth);
    const int h = toInt(widgetHeight);
    if (w <= 0 || h <= 0) {
        gridPixmap = QPixmap();
        return;
    }
    QPixmap pixmap(w, h);
    pixmap.fill(QColor(25, 25, 25));
    QPainter painter(&pixmap);
    painter.setFont(QFont(ChartFont, gridFontSize, 50, false));
    painter.setPen(gridPen(Qt::transparent, 0.5));

    float yOff = 0;
    // yOff grows only between lines, so after the loop it is the offset of the dbBottom line, and
    // plotBottom comes from it rather than from plotHeight.
    for (int db = dbTop; db >= dbBottom; db -= 3) {
        const float y = plotTop + yOff;
        const QRectF labelBox(plotLeft - dbLabelWidth, y - gridFontSize, dbLabelWidth, 16);
        if (db % 6 == 0) {
            painter.setPen(gridPen(Qt::white, 0.5));
            painter.drawText(labelBox, Qt::AlignHCenter, QString::number(db));
            const bool opaque = db == 0 || db == 12 || db == -24;
            painter.setPen(gridPen(opaque ? QColor(Qt::white) : gridWhite(), 0.8));
        }
        painter.drawLine(toInt(plotLeft), toInt(y), toInt(plotLeft + plotWidth), toInt(y));
        // After a labelled line, the pen returns to translucent white for the next, unlabelled, 3
        // dB line.
        if (db - 3 >= dbBottom) {
            painter.setPen(gridPen(gridWhite(), 0.8));
            yOff = float(double(yOff) + 3.0 * double(pixelsPerDb));
        }
    }

    const int labelTop = toInt(plotTop + yOff + 2);
    painter.setPen(gridPen(Qt::white, 0.8));
    painter.drawText(QRect(toInt(plotLeft - 15), labelTop, 30, 15), Qt::AlignCenter, QStringLiteral("20"));
    painter.drawLine(toInt(plotLeft), toInt(plotTop), toInt(plotLeft), toInt(plotTop + yOff));
    plotBottom = toInt(plotTop + yOff);

    QList<int> lines;
    // The lines fall at 30..100 Hz in tens, 200..1000 in hundreds and 2000..10000 in thousands,
    // then 20 kHz. 20 Hz is the left border already drawn.
    for (int decade = 10; decade <= 1000; decade *= 10)
        for (int m = (decade == 10 ? 3 : 2); m <= 10; ++m)
            lines.append(m * decade);
    lines.append(20000);
    static const int labelled[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    for (int f : lines) {
        // The offset from 20 Hz; for example, 200 Hz is ln 10 · pixelsPerLn, one third of
        // plotWidth.
        const int dx = toInt((std::log(double(f)) - Ln20) * pixelsPerLn);
        if (std::find(std::begin(labelled), std::end(labelled), f) != std::end(labelled)) {
            painter.setPen(gridPen(Qt::white, 0.8));
            // Values of 1000 and above are shown in thousands, so 5000 reads 5K.
            const QString text = f < 1000 ? QString::number(f) : QString::number(f / 1000) + QLatin1Char('K');
            painter.drawText(QRect(toInt(plotLeft + dx - 15), labelTop, 30, 15), Qt::AlignCenter, text);
        }
        if (f == 20000) {
            painter.setPen(gridPen(Qt::white, 0.8));
            painter.drawLine(toInt(plotLeft + plotWidth), toInt(plotTop), toInt(plotLeft + plotWidth),
                             toInt(plotTop + yOff));
        } else {
            painter.setPen(gridPen(gridWhite(), 0.8));
            painter.drawLine(toInt(plotLeft + dx), toInt(plotTop), toInt(plotLeft + dx), toInt(plotTop + yOff));
        }
    }
    painter.end();
    gridPixmap = pixmap;
}

// Makes shownPixmap a private copy of source, reusing its buffer when it can:
// a drag starts every step from the base, and a fresh 3 MB buffer per step costs
// more than the copy.
void Chartview::startShown(const QPixmap &source)
{
    // A null buffer, one of another size, or one shared with another pixmap is replaced; otherwise
    // the existing buffer is overwritten in place.
    if (shownPixmap.isNull() || shownPixmap.size() != source.size() || !shownPixmap.isDetached())
        shownPixmap = QPixmap(source.size());
    QPainter painter(&shownPixmap);
    // Source composition copies the pixels, alpha included, over the previous step without
    // blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, source);
}

// A full redraw runs when nothing is selected. Otherwise redraw keeps the base of unselected
// areas.
void Chartview::repaintChart()
{
    if (s_selectedIndex == NoSelection)
        redrawAll();
    else
        redraw();
}

// Draws the whole chart from the grid: every band area, the sum curve, all markers, both cut
// handles and the bypass text. Clearing overlayOnBase makes the next redraw start from a full copy
// of the base.
void Chartview::redrawAll()
{
    if (!ready)
        return;
    rightQDrag = false;
    leftQDrag = false;
    overlayOnBase = false;
    // The cut Qs are recomputed from the stored types on every full redraw.
    setFilterType(bands.lowCutType, 0);
    setFilterType(bands.highCutType, 1);
    if (gridPixmap.isNull()) {
        // Before the first layout the grid is null, so the shown pixmap is too, and paintEvent
        // fills the widget with the background colour.
        shownPixmap = gridPixmap;
        return;
    }
    if (bands.count == -1) {
        shownPixmap = gridPixmap;
        update();
        return;
    }
    startShown(gridPixmap);
    QPainter painter(&shownPixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < bands.count; ++i) {
        bandCurve(i);
        drawBandArea(painter);
    }
    sumCurve();
    drawSumCurve(painter);
    for (int i = 0; i < bands.count; ++i)
        drawMarkers(painter, i, false, 2);
    drawCutHandles(painter, 0, false, 2);
    drawCutHandles(painter, 1, false, 2);
    if (bypass)
        drawBypass(painter);
    painter.end();
    update();
}

// The base is the grid plus every band area except the selected band's. Those areas stay fixed
// while the selection is dragged. A cut handle or NoSelection matches no band, so all areas go
// into the base.
void Chartview::rebuildBase(int selection)
{
    // Strips recorded against the old base no longer describe this one.
    overlayOnBase = false;
    basePixmap = gridPixmap;
    if (basePixmap.isNull())
        return;
    QPainter painter(&basePixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < bands.count; ++i) {
        if (i == selection)
            continue;
        bandCurve(i);
        drawBandArea(painter);
    }
}

void Chartview::redraw()
{
    if (!ready)
        return;
    if (gridPixmap.isNull())
        return;
    // A base of the wrong size is rebuilt for the current selection first. This covers a base
    // dropped by setBands or setBandType, and a base left from before a resize.
    if (basePixmap.size() != gridPixmap.size())
        rebuildBase(s_selectedIndex);
    const int selection = s_selectedIndex;
    const bool bandSelected = isBandSelection(selection);
    // A drag redraws on every move: put back only what the last redraw drew
    // over the base, and repaint only what changed.
    const bool incremental = overlayOnBase && !shownPixmap.isNull() && shownPixmap.size() == basePixmap.size()
        && shownPixmap.isDetached();
    if (incremental) {
        QPainter restore(&shownPixmap);
        restore.setCompositionMode(QPainter::CompositionMode_Source);
        // Only the strips drawn last time are copied back from the base, which undoes the previous
        // overlay.
        for (const QRect &r : overlayStrips.rects())
            restore.drawPixmap(r, basePixmap, r);
    } else {
        startShown(basePixmap);
    }
    // Starts collecting what this pass draws; markDrawn records only while tracking is set.
    drawnStrips.reset(shownPixmap.size());
    tracking = true;
    QPainter painter(&shownPixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (bandSelected) {
        bandCurve(selection);
        drawBandArea(painter);
    }
    sumCurve();
    drawSumCurve(painter);
    for (int i = 0; i < bands.count; ++i)
        if (i != selection)
            drawMarkers(painter, i, false, 2);
    // A selected handle is drawn last, over the other one.
    const int topSide = selection == LowCutHandle ? 0 : 1;
    drawCutHandles(painter, 1 - topSide, false, 2);
    drawCutHandles(painter, topSide, selection == LowCutHandle || selection == HighCutHandle, 2);
    if (bandSelected)
        drawMarkers(painter, selection, true, 2);
    drawInfo(painter);
    if (bypass)
        drawBypass(painter);
    painter.end();
    tracking = false;
    // The update covers the old strips, now restored, and the new ones together.
    if (incremental) {
        DirtyStrips changed = overlayStrips;
        changed.add(drawnStrips);
        QRegion region;
        for (const QRect &r : changed.rects())
            region += r;
        update(region);
    } else {
        update();
    }
    // These strips are what the next incremental pass must restore.
    overlayStrips = drawnStrips;
    overlayOnBase = true;
}

void Chartview::markDrawn(const QRectF &r)
{
    // Pens up to 2 wide and antialiasing reach a little beyond the geometry.
    if (tracking)
        drawnStrips.add(r.normalized().toAlignedRect().adjusted(-3, -3, 3, 3));
}

// Splits the width into columns Width pixels wide, each holding the top and bottom of what was
// drawn in it. INT_MAX over INT_MIN marks a column with nothing drawn.
void Chartview::DirtyStrips::reset(QSize size)
{
    bounds = size;
    const int n = qMax(0, (size.width() + Width - 1) / Width);
    top.fill(INT_MAX, n);
    bottom.fill(INT_MIN, n);
}

void Chartview::DirtyStrips::add(const QRect &r)
{
    // Rectangles are clipped to the pixmap, and each column they touch widens its span to include
    // them.
    const QRect c = r & QRect(QPoint(0, 0), bounds);
    if (c.isEmpty())
        return;
    for (int i = c.left() / Width; i <= c.right() / Width && i < top.size(); ++i) {
        top[i] = qMin(top[i], c.top());
        bottom[i] = qMax(bottom[i], c.bottom());
    }
}

void Chartview::DirtyStrips::add(const DirtyStrips &other)
{
    // Strip sets built for different widths are not merged.
    if (other.top.size() != top.size())
        return;
    for (int i = 0; i < top.size(); ++i) {
        top[i] = qMin(top[i], other.top[i]);
        bottom[i] = qMax(bottom[i], other.bottom[i]);
    }
}

// Turns each column that holds something into a rectangle, and joins neighbours with equal top and
// bottom, so a flat stretch of curve gives one wide rectangle.
QVector<QRect> Chartview::DirtyStrips::rects() const
{
    QVector<QRect> out;
    for (int i = 0; i < top.size(); ++i) {
        if (top[i] > bottom[i])
            continue;
        // The last column is cut at the pixmap's right edge.
        const QRect r(QPoint(i * Width, top[i]), QPoint(qMin(bounds.width() - 1, i * Width + Width - 1), bottom[i]));
        if (!out.isEmpty() && out.last().top() == r.top() && out.last().bottom() == r.bottom()
            && out.last().right() + 1 == r.left())
            out.last().setRight(r.right());
        else
            out.append(r);
    }
    return out;
}

// Fills the area between bandPolygon and the 0 dB line. The path starts on 0 dB at plotLeft,
// follows the samples left to right, and returns to 0 dB at plotRight.
void Chartview::drawBandArea(QPainter &painter)
{
    QPainterPath path;
    lastX = -1;
    lastY = -1;
    for (const QPointF &p : qAsConst(bandPolygon)) {
        // Until a sample lies right of plotLeft, each sample restarts the path, so samples left of
        // 20 Hz are dropped. Later samples that are not right of the previous one, such as the
        // band grid's points held at 20 kHz, are skipped.
        if (!(lastX > plotLeft)) {
            if (float(p.y()) == zeroDbY) {
                path.moveTo(p);
            } else {
                path.moveTo(plotLeft, zeroDbY);
                path.lineTo(p);
            }
            lastX = float(p.x());
            lastY = float(p.y());
        } else if (float(p.x()) > lastX) {
            // Samples are clamped to the plot's vertical range, so the fill stays inside the grid.
            path.lineTo(p.x(), qBound(qreal(plotTop), p.y(), qreal(plotBottom)));
            lastX = float(p.x());
            lastY = float(p.y());
        }
    }
    // A curve that does not end on 0 dB is closed with a line back to 0 dB at plotRight.
    if (!bandPolygon.isEmpty() && float(bandPolygon.last().y()) != zeroDbY)
        path.lineTo(plotRight, zeroDbY);
    painter.setPen(QPen(Qt::transparent, 2));
    painter.setBrush(areaBrush());
    // The dithered pattern hides edge smoothing, and an antialiased pattern
    // fill costs ten times as much: a drag repaints an area on every move.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPath(path);
    if (tracking) {
        // Runs of a few points between the curve and 0 dB, not the whole width.
        const int n = bandPolygon.size();
        for (int i = 0; i < n; i += 12) {
            qreal top = zeroDbY;
            qreal bottom = zeroDbY;
            const int end = qMin(n - 1, i + 12);
            for (int k = i; k <= end; ++k) {
                top = qMin(top, bandPolygon[k].y());
                bottom = qMax(bottom, bandPolygon[k].y());
            }
            top = qMax(top, qreal(plotTop));
            bottom = qMin(bottom, qreal(plotBottom));
            const qreal left = qMax(qreal(plotLeft), bandPolygon[i].x());
            markDrawn(QRectF(QPointF(left, top), QPointF(bandPolygon[end].x(), bottom)));
        }
        // The 0 dB line across the plot is marked as well, since the closing edges of the path lie
        // on it.
        markDrawn(QRectF(QPointF(plotLeft, zeroDbY), QPointF(plotRight, zeroDbY)));
    }
    painter.setRenderHint(QPainter::Antialiasing, smooth);
}

// The curve has more samples than pixels across; samples that lie within a
// tenth of a pixel of the line between their neighbours are left out of the
// drawing, and the rest is drawn as separate lines, which the painter strokes
// several times faster than one long polyline (the joins look the same).
void Chartview::drawCurvePiece(QPainter &painter, const QPolygonF &piece)
{
    const int n = piece.size();
    if (n < 2)
        return;
    const double tol = 0.1;
    QVarLengthArray<QLineF, 800> lines;
    QPointF anchor = piece[0];
    double lo = -1e300;
    // lo and hi bound the slopes from the anchor that pass within tol of every sample since the
    // anchor. While a new sample's slope stays inside them, the samples between can be dropped.
    double hi = 1e300;
    for (int j = 1; j < n; ++j) {
        const QPointF &p = piece[j];
        double dx = p.x() - anchor.x();
        if (dx > 0) {
            const double slope = (p.y() - anchor.y()) / dx;
            if (slope < lo || slope > hi) {
                // p cannot end a line from the anchor: the previous sample does.
                lines.append(QLineF(anchor, piece[j - 1]));
                anchor = piece[j - 1];
                lo = -1e300;
                hi = 1e300;
                dx = p.x() - anchor.x();
            }
        }
        if (!(dx > 0)) {
            // Not to the right of the anchor: draw it as it is.
            lines.append(QLineF(anchor, p));
            anchor = p;
            lo = -1e300;
            hi = 1e300;
            continue;
        }
        lo = qMax(lo, (p.y() - tol - anchor.y()) / dx);
        hi = qMin(hi, (p.y() + tol - anchor.y()) / dx);
    }
    // The last sample always ends a line unless it is itself the anchor.
    if (anchor != piece[n - 1])
        lines.append(QLineF(anchor, piece[n - 1]));
    painter.drawLines(lines.constData(), lines.size());
    if (!tracking)
        return;
    // Bounds of runs of a few lines keep the repainted area close to the curve.
    for (int i = 0; i < lines.size(); i += 8) {
        QRectF run(lines[i].p1(), lines[i].p2());
        for (int k = i + 1; k < qMin(i + 8, int(lines.size())); ++k)
            run |= QRectF(lines[k].p1(), lines[k].p2()).normalized();
        markDrawn(run.normalized());
    }
}

// Splits the sum polygon into pieces that lie inside the plot's vertical range. When the curve
// leaves through the top or bottom, the piece ends on that border at the leaving sample's x and is
// drawn. When the curve returns, the next piece starts from the border point where it was last
// outside.
void Chartview::drawSumCurve(QPainter &painter)
{
    painter.setPen(QPen(QBrush(sumColor()), 2));
    painter.setBrush(Qt::NoBrush);
    segment.clear();
    lastX = -1;
    lastY = -1;
    bool pending = false;
    QPointF border;
    for (const QPointF &p : qAsConst(sumPolygon)) {
        const qreal y = p.y();
        // Until some sample lies inside the range, samples outside it only update the pending
        // border point. The first sample inside starts the first piece.
        if (!(lastX > plotLeft)) {
            if (y > plotBottom) {
                border = QPointF(p.x(), plotBottom);
                pending = true;
            } else if (y < plotTop) {
                border = QPointF(p.x(), plotTop);
                pending = true;
            } else {
                segment.clear();
                if (pending) {
                    segment.append(border);
                    pending = false;
                }
                segment.append(p);
                lastX = float(p.x());
                lastY = float(y);
            }
        } else if (y > plotTop && y < plotBottom) {
            if (segment.isEmpty() && pending) {
                segment.append(border);
                pending = false;
            }
            segment.append(p);
            // Drawing stops at the first sample at or past plotRight.
            if (p.x() >= plotRight)
                break;
        } else {
            const qreal edge = y >= plotBottom ? qreal(plotBottom) : qreal(plotTop);
            border = QPointF(p.x(), edge);
            pending = true;
            if (!segment.isEmpty()) {
                segment.append(border);
                drawCurvePiece(painter, segment);
                segment.clear();
            }
        }
    }
    if (!segment.isEmpty())
        drawCurvePiece(painter, segment);
}

void Chartview::drawMarkers(QPainter &painter, int band, bool selected, int penWidth)
{
    if (band < 0 || band >= ChartBands::MaxBands)
        return;
    const int fi = toInt(clampHz(bands.freq[band]));
    const float y = gainToY(ChartResponse::effectiveGain(bands.gain[band]));
    const float x = lnToX(std::log(double(fi)));
    const int xi = toInt(x);
    const int yi = toInt(y);
    // The hit rectangle is refreshed on every draw, so hitTest sees where the marker was last
    // drawn.
    bandRects[band] = QRectF(xi - 11, yi - 11, 22, 22);

    // Q handles belong to the selected band only; without one there is no Q to use.
    const int selection = s_selectedIndex;
    float u = 0;
    if (isBandSelection(selection)) {
        // Placed for a Q within the drag range, so a handle never leaves the plot.
        const float q = qMin(ChartResponse::effectiveQ(bands.q[selection]), ChartResponse::MaximumDragQ);
        // The handle offset u shrinks as Q rises. Q 0.3 gives u = 14.75, putting the arrows about
        // 148 px either side; Q 15 gives u = 2.5, about 25 px.
        u = 15.0f - q / 1.2f;
        // Q handle rectangles are stored for every band drawn, but hitTest reads only the selected
        // band's.
        rightQRects[band] = QRectF(toInt(x + 10 * u + 18) - 10, yi - 11, 20, 22);
        leftQRects[band] = QRectF(toInt(x - 10 * u - 18) - 10, yi - 11, 20, 22);
    }

    if (selected && isBandSelection(selection)) {
        painter.setBrush(QBrush((rightQDrag || leftQDrag) ? Qt::red : Qt::green));
        drawArrow(painter, QPoint(toInt(x - 10 * u), yi), QPoint(toInt(x - 10 * u - 32), yi));
        drawArrow(painter, QPoint(toInt(x + 10 * u), yi), QPoint(toInt(x + 10 * u + 32), yi));
        painter.setPen(QPen(Qt::green, penWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
        const float reach = std::abs(10 * u) + 34;
        markDrawn(QRectF(x - reach, y - 13, 2 * reach, 26));
    }

    // The numbered point is drawn once per band and quarter-pixel position and then
    // copied: fifteen antialiased discs and texts per drag step cost more than the
    // rest of the markers.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    // The phase packs the quarter-pixel fractions of x and y into 0..15; fractions 0.6 and 0.3
    // give 2·4 + 1 = 9.
    const int phase = int((x - ix) * 4) * 4 + int((y - iy) * 4);
    const QImage &sprite = bandPointSprite(band, qBound(0, phase, 15));
    const QPoint at(ix - SpriteHalf, iy - SpriteHalf);
    painter.drawImage(at, sprite);
    markDrawn(QRectF(at, sprite.size()));
}

// Caches one image per band and phase under the key band·16 + phase. The disc is shifted by the
// phase's quarter pixels inside the sprite, so the copied image lands at the true sub-pixel
// position.
const QImage &Chartview::bandPointSprite(int band, int phase)
{
    const int key = band * 16 + phase;
    auto it = pointSprites.constFind(key);
    if (it != pointSprites.constEnd())
        return *it;
    QImage sprite(2 * SpriteHalf, 2 * SpriteHalf, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(SpriteHalf + (phase / 4) / 4.0, SpriteHalf + (phase % 4) / 4.0);
    const QRectF dot(centre.x() - 8, centre.y() - 8, 16, 16);
    painter.setPen(Qt::white);
    painter.setBrush(bandColor(band));
    painter.drawEllipse(dot);
    painter.setFont(markerFont());
    painter.setPen(Qt::white);
    painter.drawText(dot, Qt::AlignCenter, QString::number(band + 1));
    painter.end();
    return *pointSprites.insert(key, sprite);
}

const QFont &Chartview::markerFont()
{
    static const QFont font(ChartFont, 8, QFont::Normal);
    return font;
}

// Draws a triangular head with its tip at b, set 20 px back along the line and 10 px to either
// side. A shaft then runs from near the head's base to a's x. The shaft reuses the y values from
// the head side, so it is straight only for horizontal arrows, the only ones drawMarkers draws.
void Chartview::drawArrow(QPainter &painter, QPoint a, QPoint b)
{
    const double L = 20;
    const double theta = std::atan2(double(b.y() - a.y()), double(b.x() - a.x()));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const QPoint h1(b.x() + int(-L * c - L / 2 * s), b.y() + int(-L * s + L / 2 * c));
    const QPoint h2(b.x() + int(-L * c + L / 2 * s), b.y() - int(L / 2 * c + L * s));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::yellow, 1));
    const QPoint head[3] = {b, h1, h2};
    painter.drawPolygon(head, 3);
    const int s3 = int(L * s / 3);
    const int c3 = int(L * c / 3);
    const QPoint k1(h1.x() + s3, h1.y() - c3);
    const QPoint k2(h2.x() - s3, h2.y() + c3);
    const QPoint shaft[4] = {k1, k2, QPoint(a.x(), k2.y()), QPoint(a.x(), k1.y())};
    painter.drawPolygon(shaft, 4);
}

bool Chartview::cutHandleDrawn(int side) const
{
    const bool visible = side == 0 ? lowCutVisible : highCutVisible;
    // Needs the side's visibility flag and a count of at least the side number, so count -1 hides
    // both handles.
    return visible && bands.count >= side;
}

// Handles sit on the 0 dB line at the clamped cut frequency, and a highlighted handle gets a green
// ring behind it. cutRects is refreshed on each draw, so hitTest uses the last drawn position.
void Chartview::drawCutHandles(QPainter &painter, int side, bool highlighted, int penWidth)
{
    if (!cutHandleDrawn(side))
        return;
    const float y = zeroDbY;
    const float x = freqToX(clampHz(side == 0 ? bands.lowCutFreq : bands.highCutFreq));
    const QPointF centre(x, y);
    QRadialGradient gradient(centre, 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, side == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    if (highlighted) {
        painter.setPen(QPen(Qt::green, penWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, 11, 11);
    }
    painter.setPen(Qt::white);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, 8, 8);
    cutRects[side] = QRectF(x - 10, y - 10, 20, 20);
    markDrawn(QRectF(x - 13, y - 13, 26, 26));
}

// The line reads as the mixer will hold the point: its frequency step, gain
// step and Q in tenths, not the position the pointer happens to be at.
static int storedHz(float hz)
{
    return AllData::freqIndexToHz(AllData::hzToFreqIndex(qBound(20, toInt(hz), 20000)));
}

QString Chartview::infoText() const
{
    const int selection = s_selectedIndex;
    if (isBandSelection(selection)) {
        const float gain = ChartResponse::effectiveGain(bands.gain[selection]);
        const float shown = AllData::gainIndexToDb(AllData::dbToGainIndex(gain));
        const float q = bands.q[selection];
        // Rounded as the editors store it; a Q the chart draws as 0.3 reads 0.3.
        const float bounded = std::isfinite(q) ? qBound(0.3f, q, 15.0f) : 0.3f;
        // Example: Q 0.707 is 7.07 tenths, rounds to 7, and reads 0.7.
        const long tenths = std::lround(double(bounded * 10.0f));
        return QStringLiteral("F:%1  G:%2  Q:%3")
            .arg(storedHz(bands.freq[selection]))
            .arg(double(shown), 0, 'f', 1)
            .arg(double(tenths) / 10.0, 0, 'f', 1);
    }
    if (selection == LowCutHandle)
        return QStringLiteral("F:%1").arg(storedHz(bands.lowCutFreq));
    if (selection == HighCutHandle)
        return QStringLiteral("F:%1").arg(storedHz(bands.highCutFreq));
    return QString();
}

// The text is 3 dB of pixels high and starts at the 25 Hz position, on the baseline computeLayout
// set.
void Chartview::drawInfo(QPainter &painter)
{
    if (s_selectedIndex < 0)
        return;
    const QString text = infoText();
    if (text.isEmpty())
        return;
    QFont font(ChartFont);
    font.setBold(true);
    font.setPixelSize(qMax(1, toInt(pixelsPerDb * 3)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    infoPos.setX(lnToX(std::log(25.0)));
    painter.drawText(infoPos, text);
    markDrawn(QFontMetricsF(font).boundingRect(text).translated(infoPos).adjusted(-2, -2, 2, 2));
}

// The text is 12 dB of pixels high and centred in the plot. The whole plot is marked as drawn, so
// an incremental pass later restores all of it.
void Chartview::drawBypass(QPainter &painter)
{
    QFont font(ChartFont);
    font.setBold(true);
    font.setPixelSize(qMax(1, toInt(pixelsPerDb * 12)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF plot(plotLeft, plotTop, plotWidth, plotHeight);
    QRectF used;
    painter.drawText(plot, Qt::AlignCenter, QStringLiteral("EQ BYPASS"), &used);
    markDrawn(plot | used);
}

// ---------------------------------------------------------------- mouse

bool Chartview::rectContains(const QRectF &r, QPointF p)
{
    // An empty or unset rectangle never matches, so hit areas that have not been drawn yet cannot
    // be picked; points on the edges count as inside.
    if (!(r.width() > 0) || !(r.height() > 0))
        return false;
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

void Chartview::clearCandidates()
{
    candidates.clear();
    candidateRegion = QRectF();
}

// A cut handle stays pickable only while handles are enabled and the handle is drawn. A band stays
// pickable only while it is in the current block, so picks left from an older state are skipped.
bool Chartview::candidateUsable(int index) const
{
    if (index == LowCutHandle || index == HighCutHandle)
        return cutHandlesEnabled && cutHandleDrawn(index == LowCutHandle ? 0 : 1);
    return isBandSelection(index);
}

// An empty region is replaced by r; otherwise one edge of it is moved out toward r.
void Chartview::extendRegion(const QRectF &r)
{
    QRectF &g = candidateRegion;
    if (!(g.width() > 0) || !(g.height() > 0)) {
        g = r;
        return;
    }
    if (g.left() > r.left())
        g.setLeft(r.left());
    else if (g.top() > r.top())
        g.setTop(r.top());
    else if (r.right() > g.right())
        g.setRight(r.right());
    else if (r.bottom() > g.bottom())
        g.setBottom(r.bottom());
}

// Collects every pickable item under p and returns the first one. The rest stay in candidates, so
// a later press inside candidateRegion picks the next overlapping item instead of the same one.
int Chartview::hitTest(QPointF p)
{
    candidates.clear();
    // A zero width empties the region, so extendRegion starts it afresh.
    if (!candidateRegion.isEmpty())
        candidateRegion.setWidth(0);
    const int selection = s_selectedIndex;
    const bool bandSelected = isBandSelection(selection);
    const int count = qMin(bands.count, int(ChartBands::MaxBands));
    for (int i = 0; i < count; ++i) {
        if (rectContains(bandRects[i], p)) {
            candidates.append(i);
            rightQDrag = false;
            leftQDrag = false;
            extendRegion(bandRects[i]);
        } else if (bandSelected && rectContains(rightQRects[selection], p)) {
            rightQDrag = true;
            leftQDrag = false;
            candidates.append(selection);
            extendRegion(rightQRects[selection]);
        } else if (bandSelected && rectContains(leftQRects[selection], p)) {
            leftQDrag = true;
            rightQDrag = false;
            candidates.append(selection);
            extendRegion(leftQRects[selection]);
        }
    }
    if (cutHandlesEnabled) {
        static const int handles[2] = {LowCutHandle, HighCutHandle};
        for (int side = 0; side < 2; ++side) {
            // A hidden handle keeps its old area, but nothing there can be picked.
            if (!cutHandleDrawn(side) || !rectContains(cutRects[side], p))
                continue;
            rightQDrag = false;
            leftQDrag = false;
            // A cut handle under the pointer overrides every band: the list is cleared and then
            // holds only that handle.
            candidates.clear();
            candidates.append(handles[side]);
            extendRegion(cutRects[side]);
        }
    }
    if (candidates.isEmpty())
        return NoSelection;
    return candidates.takeFirst();
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressPos = event->pos();

    int selection = NoSelection;
    bool fromCandidates = false;
    // A press inside the last hit area takes the next stored candidate, skipping any that are no
    // longer usable. Otherwise a fresh hit test runs.
    if (!candidates.isEmpty() && rectContains(candidateRegion, QPointF(pressPos))) {
        while (!candidates.isEmpty() && !fromCandidates) {
            selection = candidates.takeFirst();
            fromCandidates = candidateUsable(selection);
        }
    }
    if (!fromCandidates)
        selection = hitTest(QPointF(pressPos));
    s_selectedIndex = selection;

    rebuildBase(selection);
    // A listener may select on the way (a band edit losing the keyboard focus
    // sends its band first); the handle this press picked stays picked.
    const bool right = rightQDrag;
    const bool left = leftQDrag;
    emit selectChang(selection);
    if (s_selectedIndex == selection) {
        rightQDrag = right;
        leftQDrag = left;
    }

    // A press on empty space clears the selection, redraws everything and takes the keyboard
    // focus.
    if (selection == NoSelection) {
        redrawAll();
        grabbed = false;
        setFocus();
        return;
    }
    if (isBandSelection(selection))
        qAtPress = bands.q[selection];
    grabbed = true;
    redraw();
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    const int selection = s_selectedIndex;
    if (!pressed || !grabbed || selection == NoSelection || event->buttons() != Qt::LeftButton)
        return;
    const int x = event->pos().x();
    const int y = event->pos().y();
    const bool band = isBandSelection(selection);

    if (rightQDrag || leftQDrag) {
        if (!band)
            return;
        // Q changes by a tenth per pixel dragged away from the band, and moves of one pixel or
        // less leave it alone. Dragging the right handle 30 px outward from Q 2.0 gives -1.0,
        // which is raised to 0.3.
        const int dx = rightQDrag ? x - pressPos.x() : pressPos.x() - x;
        if (std::abs(dx) > 1) {
            float q = qAtPress - dx / 10.0f;
            if (!(q >= ChartResponse::MinimumQ))   // also a Q that was not a number
                q = ChartResponse::MinimumQ;
            else if (q > ChartResponse::MaximumDragQ)
                q = ChartResponse::MaximumDragQ;
            bands.q[selection] = q;
        }
    } else if (selection == LowCutHandle || selection == HighCutHandle) {
        const int side = selection == LowCutHandle ? 0 : 1;
        const float current = side == 0 ? bands.lowCutFreq : bands.highCutFreq;
        const int hz = frequencyAtX(x);
        // Held past an edge where the handle already is: nothing to redraw or report.
        if ((x <= plotLeft || x >= plotLeft + plotWidth) && current == hz)
            return;
        setCutFrequency(side, hz);
    } else if (band) {
        if (!(pixelsPerDb > 0))
            return;
        // y at plotTop is +12 dB, and the result is clamped to ±12 dB.
        const float g = 12.0f - (y - plotTop) / pixelsPerDb;
        setBandFrequency(selection, frequencyAtX(x));
        bands.gain[selection] = g > 12.0f ? 12.0f : g < -12.0f ? -12.0f : g;
    } else {
        return;   // no drag for other selections
    }

    redraw();
    // Emits after the redraw; for a cut handle only index and freq are filled in.
    GEQ_Param param;
    param.index = qint16(selection);
    if (band) {
        param.gain = bands.gain[selection];
        param.q = bands.q[selection];
        param.freq = qint16(toInt(bands.freq[selection]));
    } else {
        param.freq = qint16(toInt(selection == LowCutHandle ? bands.lowCutFreq : bands.highCutFreq));
    }
    emit valueChange(param);
}

// Toggles the selected band between 0 dB and the gain savedGain held before the last switch to 0
// dB, then reports the band as a drag would.
void Chartview::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    const int selection = s_selectedIndex;
    if (!isBandSelection(selection) || selection >= SavedGainCount)
        return;
    if (bands.gain[selection] != 0.0f) {
        savedGain[selection] = bands.gain[selection];
        setGain(0);
    } else {
        setGain(savedGain[selection]);
    }
    GEQ_Param param;
    param.gain = bands.gain[selection];
    param.q = bands.q[selection];
    param.freq = qint16(toInt(bands.freq[selection]));
    param.index = qint16(selection);
    emit valueChange(param);
}
