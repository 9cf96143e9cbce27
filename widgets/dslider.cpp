#include "dslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <cstdlib>

DSlider::DSlider(QWidget *parent)
    : QSlider(parent), limit(-1)
{
}

void DSlider::setLimit(int newLimit)
{
    limit = newLimit;
}

void DSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    setSliderPosition(resetValue);
}

void DSlider::wheelEvent(QWheelEvent *event)
{
    // One unit per event whatever the rotation; the dominant axis decides the sign.
    const QPoint angle = event->angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    // Stepping only inside the range gives what clamping would, without overflowing at INT_MAX/INT_MIN.
    if (delta > 0) {
        if (value() < maximum())
            setValue(value() + 1);
    } else if (value() > minimum()) {
        setValue(value() - 1);
    }
}

void DSlider::drawScale(QPainter &painter, const QStyleOptionSlider &option)
{
    const int h = height();
    const int w = width();
    const float step = float(h - 40) / 8.0f;
    const float minor = step / 4.0f;
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option,
                                                 QStyle::SC_SliderGroove, this);

    painter.setPen(QPen(QColor(150, 150, 150, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i <= 8; ++i) {
        const int y = int(20.0f + float(i) * step);
        painter.drawLine(1, y, w - 1, y);
    }

    painter.setPen(QPen(QColor(100, 100, 100, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int gapLeft = groove.left() - 10;
    const int gapRight = groove.left() + groove.width() + 10;
    for (int i = 0; i < 8; ++i) {
        const float y = 20.0f + float(i) * step;
        for (int j = 1; j <= 3; ++j) {
            const int yj = int(y + float(j) * minor);
            painter.drawLine(1, yj, gapLeft, yj);
            painter.drawLine(gapRight, yj, w - 1, yj);
        }
    }
}

void DSlider::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    if (tickPosition() == QSlider::TicksBothSides)
        drawScale(painter, option);

    if (limit != -1 && limit < value()) {
        setValue(limit);
        // setValue clamps into the range: draw where the value really is, so a
        // limit below the minimum never puts the handle outside the groove.
        option.sliderPosition = value();
        option.sliderValue = value();
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
        return;
    }

    painter.end();
    QSlider::paintEvent(event);
}
