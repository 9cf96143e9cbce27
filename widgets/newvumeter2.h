#ifndef NEWVUMETER2_H
#define NEWVUMETER2_H

#include "levelmeter.h"

// A left and a right bar with tick lines and a caption of settable size (stereo channels).
class NewVumeter2 : public LevelMeter
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);

    int getFontSize() const { return fontSize; }
    using QWidget::setFont;

public slots:
    void setFont(int pointSize);

protected:
    int captionPointSize() const override;

private:
    int fontSize;
};

#endif // NEWVUMETER2_H
