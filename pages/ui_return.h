#ifndef UI_RETURN_H
#define UI_RETURN_H

#include "formparts.h"

class QScrollArea;

// The effect return editor's page: title row, a bar with the phase button and
// the routing strip, and a scroll area holding the EQ panel. Members in
// creation order; repeated families are arrays.
class Ui_Return
{
public:
    QGridLayout *gridLayout_4;
    FormParts::TitleRow titleRow;
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Phase;
    FormParts::RouteStrip routeStrip;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // EQ panel
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    FormParts::CutColumn cutColumn;
    QSpacerItem *cutSpacer;
    QHBoxLayout *horizontalLayout_23;
    FormParts::BandCaptions bandCaptions;
    FormParts::BandColumn band[4];
    QSpacerItem *endSpacer;

    void setupUi(QWidget *Return);
    void retranslateUi(QWidget *Return);
};

namespace Ui {
class Return : public Ui_Return {};
} // namespace Ui

#endif // UI_RETURN_H
