/*
 * Builds a plain one-bar meter with rounded corners, 520 units tall, without a caption and without
 * ticks because tickLeft equals tickRight.
 */
#include "vumeter2.h"

namespace {
const LevelMeter::Geometry &meterGeometry()
{
    static const LevelMeter::Geometry geometry {
        5, false, QRectF(), 520, 520, true, QColor(30, 30, 30), 1,
        { { QRectF(20, 5, 60, 520), 60, 0, 0 }, { QRectF(), 0, 0, 0 } }
    };
    return geometry;
}
}

Vumeter2::Vumeter2(QWidget *parent)
    : LevelMeter(meterGeometry(), QColor(60, 60, 60), QStringLiteral("Text"), parent)
{
}
