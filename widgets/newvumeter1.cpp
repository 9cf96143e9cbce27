/*
 * Builds a one-bar meter from a static table: the bar is 65 units wide and 445 tall from y 15,
 * with ticks from 21 to 79 and a caption below.
 */
#include "newvumeter1.h"

namespace {
const LevelMeter::Geometry &meterGeometry()
{
    static const LevelMeter::Geometry geometry {
        3, true, QRectF(20, 475, 60, 50), 500, 445, false, QColor(40, 40, 40, 225), 1,
        { { QRectF(17, 15, 65, 445), 65, 21, 79 }, { QRectF(), 0, 0, 0 } }
    };
    return geometry;
}
}

NewVumeter1::NewVumeter1(QWidget *parent)
    : LevelMeter(meterGeometry(), QColor(55, 55, 55), QStringLiteral("25"), parent)
{
}
