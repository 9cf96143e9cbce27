#ifndef UI_DIGITALVIEW_H
#define UI_DIGITALVIEW_H

#include "formparts.h"

class QScrollArea;

// The digital input editor's page: title row, a bar with the pan slider and
// the routing strip, and a scrolling row of the EQ, the two aux sends and the
// compressor. Members in creation order (the EQ panel's in its base); repeated
// families are arrays.
class Ui_DigitalView : public FormParts::EqPanel
{
public:
    QVBoxLayout *verticalLayout_3;
    FormParts::TitleRow titleRow;
    QFrame *frame;
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    FormParts::RouteStrip routeStrip;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // send panel
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_SEND_T;
    QSpacerItem *sendSpacer;
    FormParts::SendRow send[2];

    // compressor panel: attack, release, threshold, ratio
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    FormParts::SectionHeader compHeader;
    QSpacerItem *compSpacer;
    FormParts::ParamRow comp[4];
    QSpacerItem *endSpacer;

    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);
};

namespace Ui {
class DigitalView : public Ui_DigitalView {};
} // namespace Ui

#endif // UI_DIGITALVIEW_H
