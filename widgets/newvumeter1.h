#ifndef NEWVUMETER1_H
#define NEWVUMETER1_H

#include "levelmeter.h"

// One bar with tick lines and a caption underneath (mono channels of the title strip).
class NewVumeter1 : public LevelMeter
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);
};

#endif // NEWVUMETER1_H
