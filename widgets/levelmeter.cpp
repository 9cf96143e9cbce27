/*
 * Draws vertical level meters from a geometry table that each subclass provides. ensureLayers
 * draws two cached images in the logical 100 x 540 window: one with every bar fully lit and one
 * with every bar covered. paintEvent copies the lit image, then drawValue has coverRows copy, for
 * each bar, the covered rows above that level's lit height. Level setters clamp the value and only
 * schedule a repaint, while look setters call changed to drop the cache. The images are also
 * rebuilt whenever the widget's device-pixel size no longer matches them.
 */
#include "levelmeter.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

LevelMeter::LevelMeter(const Geometry &geo, const QColor &background, const QString &caption,
                       QWidget *parent)
    : QWidget(parent),
      leftValue(0), rightValue(0), minValue(0), maxValue(127.0), valueDim(15),
      colorBg(background), colorValue(255, 255, 255), colorHigh(255, 0, 0),
      colorMid(255, 180, 0), colorLow(80, 255, 0), colorText(210, 210, 210),
      text(caption), geometry(geo)
{
}

QSize LevelMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize LevelMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void LevelMeter::changed(bool repaint)
{
    layerValid = false;
    if (repaint)
        update();
}

void LevelMeter::setColorBg(const QColor &color)
{
    colorBg = color;
    changed(true);
}

void LevelMeter::setColorValue(const QColor &color)
{
    colorValue = color;
    // Only an update: colorValue is not drawn into either cached layer, so they stay valid.
    update();
}

void LevelMeter::setColorHigh(const QColor &color)
{
    colorHigh = color;
    changed(true);
}

void LevelMeter::setColorLow(const QColor &color)
{
    colorLow = color;
    changed(true);
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

double LevelMeter::clamped(double value) const
{
    // NaN compares false with both bounds, so it is caught first and shown as an empty bar.
    if (std::isnan(value))
        return minValue;
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

void LevelMeter::setLevel(double &level, double value)
{
    const double v = clamped(value);
    // Silent channels send the same level 20 times a second: the picture stays,
    // unless a new caption waits for this repaint.
    if (v == level && layerValid)
        return;
    // The stored level is the clamped one, so the getters return it too.
    level = v;
    update();
}

void LevelMeter::setLeftValue(double value)
{
    setLevel(leftValue, value);
}

void LevelMeter::setRightValue(double value)
{
    setLevel(rightValue, value);
}

// A bound that is not a finite number would turn every lit height into NaN; it is ignored.
void LevelMeter::setMinValue(double value)
{
    if (!std::isfinite(value))
        return;
    // A new minimum above the maximum swaps roles: with range 0..127, setMinValue(200) gives
    // 127..200.
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    // Levels stored earlier may now lie outside the range; litHeight clamps them at paint time.
    update();
}

void LevelMeter::setMaxValue(double value)
{
    if (!std::isfinite(value))
        return;
    // A new maximum below the minimum swaps roles: with range 0..127, setMaxValue(-5) gives -5..0.
    if (minValue > value) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
    update();
}

void LevelMeter::setText(const QString &caption)
{
    text = caption;
    // The caption is drawn into the cached layers, so they are dropped; the next paint rebuilds
    // them, and setLevel repaints even for an unchanged level until then.
    changed(false);
}

double LevelMeter::litHeight(double value) const
{
    const double span = maxValue - minValue;
    // An empty range (min equal to max) would divide by zero; it lights nothing.
    if (!(span > 0))
        return 0;
    // Example: range 0..127, value 63.5, barHeight 445 gives fraction 0.5 and 222.5 lit units.
    double fraction = (value - minValue) / span;
    if (!(fraction > 0))
        return 0;
    if (fraction > 1)
        fraction = 1;
    return fraction * geometry.barHeight;
}

void LevelMeter::ensureLayers()
{
    const qreal ratio = devicePixelRatioF();
    // Device pixels: a 50 x 270 widget at ratio 2 gives 100 x 540 image pixels.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (layerValid && litLayer.size() == pixels)
        return;
    // Pass 0 fills litLayer and pass 1 fills darkLayer; the covers go in before the ticks so that
    // ticks lie on top of them.
    for (int covered = 0; covered < 2; ++covered) {
        QImage &img = covered ? darkLayer : litLayer;
        img = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::transparent);
        QPainter lp(&img);
        // Maps the logical 100 x 540 space onto the whole image, whatever its pixel size.
        lp.setWindow(0, 0, 100, 540);
        lp.setRenderHint(QPainter::Antialiasing, true);
        drawBackground(lp);
        drawBars(lp);
        if (covered)
            drawCovers(lp);
        drawTicks(lp);
    }
    layerValid = true;
}

void LevelMeter::paintEvent(QPaintEvent *)
{
    // A zero-sized widget would give null images to copy from.
    if (width() <= 0 || height() <= 0)
        return;
    ensureLayers();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), litLayer);
    drawValue(painter);
}

void LevelMeter::drawValue(QPainter &painter)
{
    // Neighbouring bars share out the device columns at the middle of the gap
    // between them: at small widths one column can hold the edges of both, and
    // one bar's cover must never copy its covered look over the other bar.
    const double sx = litLayer.width() / 100.0;
    const int count = geometry.barCount;
    for (int b = 0; b < count; ++b) {
        const Bar &bar = geometry.bars[b];
        // Example: two bars spanning 17..48 and 50..81 at an image width of 50 give sx 0.5 and a
        // boundary of qRound(24.5) = 25, so bar 0 owns columns [0, 25) and bar 1 owns [25, 50).
        const int from = b > 0 ? qRound(0.5 * (geometry.bars[b - 1].full.right() + bar.full.x()) * sx) : 0;
        const int to = b + 1 < count ? qRound(0.5 * (bar.full.right() + geometry.bars[b + 1].full.x()) * sx)
                                     : litLayer.width();
        coverRows(painter, bar, litHeight(b == 0 ? leftValue : rightValue), from, to);
    }
}

// Covers the unlit top of one bar: rows of the covered picture down to the edge,
// the edge row in proportion, and the cover's outline (1 logical unit) along it;
// nothing outside the device columns [from, to) of this bar.
void LevelMeter::coverRows(QPainter &painter, const Bar &bar, double lit, int from, int to)
{
    const double coverHeight = geometry.barHeight - lit;
    if (!(coverHeight > 0))
        return;
    const qreal ratio = litLayer.devicePixelRatio();
    const double sx = litLayer.width() / 100.0;
    const double sy = litLayer.height() / 540.0;
    // Half a logical unit of margin takes in antialiased edge pixels, clipped to this bar's
    // columns and to the image.
    const int x0 = qMax(qMax(0, from), int(std::floor((bar.full.x() - 0.5) * sx)));
    const int x1 = qMin(qMin(litLayer.width(), to), int(std::ceil((bar.full.right() + 0.5) * sx)));
    const int top = qMax(0, int(std::floor((bar.full.y() - 0.5) * sy)));
    // Example: bar top 15, barHeight 445, lit 222.5 and sy 1 give edge 237.5; rows 14..236 are
    // copied whole and row 237 at opacity 0.5.
    const double edge = (bar.full.y() + coverHeight) * sy;
    const int full = qMin(litLayer.height(), int(std::floor(edge)));
    if (x1 <= x0)
        return;

    auto rows = [&](int y, int count) {
        const QRect source(x0, y, x1 - x0, count);
        // The source rectangle is in device pixels and the painter works in logical widget pixels,
        // hence the division by ratio.
        painter.drawImage(QRectF(QPointF(source.topLeft()) / ratio, QSizeF(source.size()) / ratio),
                          darkLayer, source);
    };
    if (full > top)
        rows(top, full - top);
    const double part = edge - full;
    if (part > 0 && full < litLayer.height()) {
        painter.setOpacity(part);
        rows(full, 1);
        painter.setOpacity(1);
    }

    // Outline along the edge, each device row weighted by how much of it the line covers.
    const int lx1 = qMin(x1, int(std::ceil((bar.full.x() + bar.overlayWidth + 0.5) * sx)));
    // The outline is one logical unit tall, which is sy device rows, centred on the edge.
    const double half = 0.5 * sy;
    const int ly0 = qMax(0, int(std::floor(edge - half)));
    const int ly1 = qMin(litLayer.height(), int(std::ceil(edge + half)));
    for (int y = ly0; y < ly1; ++y) {
        // This is the overlap of row y with the band around the edge: edge 237.5 and half 0.5 give
        // only row 237, with cover 1 and alpha 255.
        const double cover = qMin<double>(y + 1, edge + half) - qMax<double>(y, edge - half);
        if (cover <= 0)
            continue;
        painter.fillRect(QRectF(x0 / ratio, y / ratio, (lx1 - x0) / ratio, 1 / ratio),
                         QColor(0, 0, 0, qBound(0, int(cover * 255 + 0.5), 255)));
    }
}

void LevelMeter::drawBackground(QPainter &painter)
{
    painter.setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With pad spread, everything left of x 85 takes the first stop and everything right of x 95
    // takes colorBg, so only a 10-unit strip is graded.
    QLinearGradient shade(QPointF(85, 250), QPointF(95, 250));
    shade.setColorAt(0, colorBg.darker(60));
    shade.setColorAt(1, colorBg);
    shade.setSpread(QGradient::PadSpread);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), geometry.panelRoundness,
                            geometry.panelRoundness, Qt::RelativeSize);

    if (geometry.caption) {
        painter.setPen(QPen(colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Named family; Qt falls back when it is not installed.
        painter.setFont(QFont(QStringLiteral("Microsoft Yahei"), captionPointSize(), QFont::Medium, false));
        painter.drawText(geometry.captionRect, Qt::AlignCenter, text);
    }
}

void LevelMeter::drawBars(QPainter &painter)
{
    // With gradientEnd 500, colorHigh sits at y 0, colorMid at y 150, and colorLow fills from y
    // 250 down.
    QLinearGradient scale(QPointF(50, 0), QPointF(50, geometry.gradientEnd));
    scale.setColorAt(0.0, colorHigh);
    scale.setColorAt(0.3, colorMid);
    scale.setColorAt(0.5, colorLow);
    scale.setColorAt(1.0, colorLow);
    scale.setSpread(QGradient::PadSpread);

    painter.setPen(QPen());
    painter.setBrush(scale);
    for (int b = 0; b < geometry.barCount; ++b) {
        if (geometry.roundedBars)
            painter.drawRoundedRect(geometry.bars[b].full, 5, 5, Qt::RelativeSize);
        else
            painter.drawRect(geometry.bars[b].full);
    }
}

// The dark cover of every bar at its full height, the look of an empty meter.
void LevelMeter::drawCovers(QPainter &painter)
{
    painter.setPen(QPen());
    painter.setBrush(geometry.overlay);
    for (int b = 0; b < geometry.barCount; ++b) {
        const Bar &bar = geometry.bars[b];
        // Each cover starts at its bar's top, is overlayWidth wide and is as tall as the whole
        // bar.
        const QRectF cover(bar.full.x(), bar.full.y(), bar.overlayWidth, geometry.barHeight);
        if (geometry.roundedBars)
            painter.drawRoundedRect(cover, 5, 5, Qt::RelativeSize);
        else
            painter.drawRect(cover);
    }
}

// Ticks lie over lit and covered parts alike.
void LevelMeter::drawTicks(QPainter &painter)
{
    // If no bar has a tick range, the pen setup and loop are skipped.
    bool ticks = false;
    for (int b = 0; b < geometry.barCount; ++b)
        ticks = ticks || geometry.bars[b].tickLeft < geometry.bars[b].tickRight;
    if (!ticks)
        return;
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 2; i <= 15; ++i) {
        // Integer division: i = 2 gives y 441 and i = 15 gives y 55, for 14 lines in all.
        const int y = 500 - (445 * i) / 15;
        for (int b = 0; b < geometry.barCount; ++b) {
            const Bar &bar = geometry.bars[b];
            if (bar.tickLeft < bar.tickRight)
                painter.drawLine(QPointF(bar.tickLeft, y), QPointF(bar.tickRight, y));
        }
    }
}
