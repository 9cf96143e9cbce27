#ifndef VUMETER2_H
#define VUMETER2_H

#include "levelmeter.h"

// One plain bar without ticks or caption (overview strips and channel page).
// The right level is stored but not drawn.
class Vumeter2 : public LevelMeter
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);
};

#endif // VUMETER2_H
