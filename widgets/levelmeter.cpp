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

void LevelMeter::setColorBg(const QColor &color)
{
    colorBg = color;
    update();
}

void LevelMeter::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void LevelMeter::setColorHigh(const QColor &color)
{
    colorHigh = color;
    update();
}

void LevelMeter::setColorLow(const QColor &color)
{
    colorLow = color;
    update();
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

double LevelMeter::clamped(double value) const
{
    if (std::isnan(value))
        return minValue;
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

void LevelMeter::setLeftValue(double value)
{
    leftValue = clamped(value);
    update();
}

void LevelMeter::setRightValue(double value)
{
    rightValue = clamped(value);
    update();
}

// A bound that is not a finite number would turn every lit height into NaN; it is ignored.
void LevelMeter::setMinValue(double value)
{
    if (!std::isfinite(value))
        return;
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    update();
}

void LevelMeter::setMaxValue(double value)
{
    if (!std::isfinite(value))
        return;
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
}

double LevelMeter::litHeight(double value) const
{
    const double span = maxValue - minValue;
    if (!(span > 0))
        return 0;
    double fraction = (value - minValue) / span;
    if (!(fraction > 0))
        return 0;
    if (fraction > 1)
        fraction = 1;
    return fraction * geometry.barHeight;
}

void LevelMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setWindow(0, 0, 100, 540);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawBackground(painter);
    drawValue(painter);
}

void LevelMeter::drawBackground(QPainter &painter)
{
    painter.setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

void LevelMeter::drawValue(QPainter &painter)
{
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

    painter.setBrush(geometry.overlay);
    for (int b = 0; b < geometry.barCount; ++b) {
        const Bar &bar = geometry.bars[b];
        const double lit = litHeight(b == 0 ? leftValue : rightValue);
        const QRectF cover(bar.full.x(), bar.full.y(), bar.overlayWidth, geometry.barHeight - lit);
        if (geometry.roundedBars)
            painter.drawRoundedRect(cover, 5, 5, Qt::RelativeSize);
        else
            painter.drawRect(cover);
    }

    bool ticks = false;
    for (int b = 0; b < geometry.barCount; ++b)
        ticks = ticks || geometry.bars[b].tickLeft < geometry.bars[b].tickRight;
    if (!ticks)
        return;
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 2; i <= 15; ++i) {
        const int y = 500 - (445 * i) / 15;
        for (int b = 0; b < geometry.barCount; ++b) {
            const Bar &bar = geometry.bars[b];
            if (bar.tickLeft < bar.tickRight)
                painter.drawLine(QPointF(bar.tickLeft, y), QPointF(bar.tickRight, y));
        }
    }
}
