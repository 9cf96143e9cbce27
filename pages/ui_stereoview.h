#ifndef UI_STEREOVIEW_H
#define UI_STEREOVIEW_H

#include "formparts.h"

class QScrollArea;

// The stereo input editor's page (ST1, ST2): title row, routing bar with the
// (hidden) phantom button, and a scrolling row of five panels: channel (gain,
// pan), EQ, the two aux sends, gate and compressor. Members in creation
// order (the EQ panel's in its base); repeated families are arrays.
class Ui_StereoView : public FormParts::EqPanel
{
public:
    QVBoxLayout *verticalLayout_24;
    FormParts::TitleRow titleRow;
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_48V;
    FormParts::RouteStrip routeStrip;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *channelSpacer;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    DSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;

    // send panel
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_6;
    QLabel *label_T_SEND;
    QSpacerItem *sendSpacer;
    FormParts::SendRow send[2];

    // gate panel: attack, release, threshold, hold
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    FormParts::SectionHeader gateHeader;
    QSpacerItem *gateSpacer;
    FormParts::ParamRow gate[4];

    // compressor panel: attack, release, threshold, ratio
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    FormParts::SectionHeader compHeader;
    QSpacerItem *compSpacer;
    FormParts::ParamRow comp[4];

    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);
};

namespace Ui {
class StereoView : public Ui_StereoView {};
} // namespace Ui

#endif // UI_STEREOVIEW_H
