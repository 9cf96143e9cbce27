/*
 * Builds a stereo meter from a static table with two bars 31 units wide and a caption; the second
 * bar shows rightValue.
 */
#include "newvumeter2.h"

namespace {
const LevelMeter::Geometry &meterGeometry()
{
    static const LevelMeter::Geometry geometry {
        3, true, QRectF(20, 465, 60, 70), 500, 445, false, QColor(40, 40, 40, 225), 2,
        { { QRectF(17, 15, 31, 445), 30, 21, 44 }, { QRectF(50, 15, 31, 445), 30, 52, 79 } }
    };
    return geometry;
}
}

NewVumeter2::NewVumeter2(QWidget *parent)
    : LevelMeter(meterGeometry(), QColor(55, 55, 55), QStringLiteral("25"), parent), fontSize(38)
{
}

void NewVumeter2::setFont(int pointSize)
{
    fontSize = pointSize;
    // The caption is drawn into the cached layers, so a new size drops them and asks for a
    // repaint.
    changed(true);
}

int NewVumeter2::captionPointSize() const
{
    // QFont refuses sizes below 1 point.
    return fontSize > 0 ? fontSize : 1;
}
