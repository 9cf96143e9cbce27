#ifndef UI_AUXOUTPUTVIEW_H
#define UI_AUXOUTPUTVIEW_H

// The form of the auxiliary output page: the group output form reduced to its
// title row, tool bar and EQ frame, with a spacer keeping the frame at the left.

#include "ui_outputview.h"

class Ui_AuxOutputView : public OutputTitleRow,
                         public OutputToolBar,
                         public OutputScrollArea,
                         public OutputEqFrame
{
public:
    QSpacerItem *horizontalSpacer_2;

    void setupUi(QWidget *AuxOutputView);

private:
    // Only setupUi runs it; the page sets its own captions on a language change.
    void retranslateUi(QWidget *AuxOutputView);
};

namespace Ui {
class AuxOutputView : public Ui_AuxOutputView {};
} // namespace Ui

#endif // UI_AUXOUTPUTVIEW_H
