/*
 * Declares the widget members of the mono input editor form, together with the style sheets and
 * setup methods that build it. Parts shared with other forms live in FormParts structs: the title
 * row, the routing strip, the EQ panel, the section headers and the parameter rows. For each
 * object inside them, a reference member bearing the object's own name aliases the struct field,
 * so code can use either name. The references bind at construction to this object's own fields,
 * and the pointers they reach hold widgets only after setupUi has run; setupUi builds the form,
 * retranslateUi writes its texts, and both take the same host widget.
 */
#ifndef UI_INPUTVIEW_H
#define UI_INPUTVIEW_H

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "formparts.h"

// The mono input editor's page: title row, a button row (copy, 48V, the
// routing strip) and a scrolling row of five panels: channel (gain, delay,
// pan), EQ (cut column, four bands), sends, gate and compressor. The cut
// column, the bands and the dynamics rows are FormParts structs; every object
// also has its member of its own name, a reference into them.
class Ui_InputView
{
public:
    // Top-level layout: title row, button frame, scroll area, in that order.
    QVBoxLayout *verticalLayout_25;
    // Filled by FormParts::buildTitleRow in setupUi; label_title aliases its title label.
    FormParts::TitleRow titleRow;
    QLabel *&label_title = titleRow.title;
    // Button row frame; gridLayout is its grid, supplied by routingFrame.
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    // Route buttons by index: 0 and 1 are to_L and to_R, 2 to 9 are to_SUB1 to to_SUB8.
    // retranslateUi passes routeStrip.route whole to translateRoutes.
    FormParts::RouteStrip routeStrip;
    QSpacerItem *&horizontalSpacer = routeStrip.spacer;
    QFrame *&frame_2 = routeStrip.frame_2;
    QHBoxLayout *&horizontalLayout_10 = routeStrip.layout;
    QToolButton *&toolButton_to_L = routeStrip.route[0];
    QToolButton *&toolButton_to_R = routeStrip.route[1];
    QToolButton *&toolButton_to_SUB1 = routeStrip.route[2];
    QToolButton *&toolButton_to_SUB2 = routeStrip.route[3];
    QToolButton *&toolButton_to_SUB3 = routeStrip.route[4];
    QToolButton *&toolButton_to_SUB4 = routeStrip.route[5];
    QToolButton *&toolButton_to_SUB5 = routeStrip.route[6];
    QToolButton *&toolButton_to_SUB6 = routeStrip.route[7];
    QToolButton *&toolButton_to_SUB7 = routeStrip.route[8];
    QToolButton *&toolButton_to_SUB8 = routeStrip.route[9];
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    // Row of the scroll contents; the panels are appended to it in setup order.
    QHBoxLayout *horizontalLayout_24;

    // channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *verticalSpacer_CH;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    // Each channel panel slider carries HorizontalSliderStyle set directly on it.
    DSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_5;
    QHBoxLayout *horizontalLayout_9;
    QLabel *label_T_Delay;
    QLabel *label_Delay;
    DSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    // Pan slider, styled by PanStyle and set to 50 in setupChannelPanel.
    DSlider *horizontalSlider_Pan;

    // EQ panel
    FormParts::EqPanel eq;
    // fillEqPanel fills eq as a whole; these names are aliases into it and read nothing until
    // then.
    QFrame *&frame_EQ = eq.frame_EQ;
    QHBoxLayout *&horizontalLayout_28 = eq.frameLayout;
    QVBoxLayout *&verticalLayout_18 = eq.cutColumn.column;
    QHBoxLayout *&horizontalLayout_3 = eq.cutColumn.header;
    QLabel *&label_T_EQ = eq.cutColumn.caption;
    QToolButton *&toolButton_eq_sw = eq.cutColumn.eqSwitch;
    QSpacerItem *&verticalSpacer_EQ = eq.cutColumn.spacer;
    // cut[0] is the HPF row and cut[1] the LPF row, each with a caption, a value label, a type box
    // and a slider.
    QVBoxLayout *&verticalLayout_16 = eq.cutColumn.cut[0].box;
    QHBoxLayout *&horizontalLayout_21 = eq.cutColumn.cut[0].row;
    QLabel *&label_T_HPF = eq.cutColumn.cut[0].caption;
    QLabel *&label_LCut = eq.cutColumn.cut[0].value;
    DComboBox *&comboBox_L = eq.cutColumn.cut[0].type;
    DSlider *&horizontalSlider_LCut = eq.cutColumn.cut[0].slider;
    QVBoxLayout *&verticalLayout_17 = eq.cutColumn.cut[1].box;
    QHBoxLayout *&horizontalLayout_22 = eq.cutColumn.cut[1].row;
    QLabel *&label_T_LPF = eq.cutColumn.cut[1].caption;
    QLabel *&label_HCut = eq.cutColumn.cut[1].value;
    DComboBox *&comboBox_H = eq.cutColumn.cut[1].type;
    DSlider *&horizontalSlider_HCut = eq.cutColumn.cut[1].slider;
    QSpacerItem *&horizontalSpacer_EQ = eq.cutSpacer;
    QHBoxLayout *&horizontalLayout_23 = eq.horizontalLayout_23;
    QVBoxLayout *&verticalLayout_14 = eq.bandCaptions.column;
    QSpacerItem *&verticalSpacer_Captions = eq.bandCaptions.spacer;
    QLabel *&label_T_GAIN = eq.bandCaptions.gain;
    QLabel *&label_T_FREQ = eq.bandCaptions.freq;
    QLabel *&label_T_Q = eq.bandCaptions.q;
    // All four bands as one array, so loops can reach them by index.
    FormParts::BandColumn (&band)[4] = eq.band;
    // band 1
    QFrame *&frame_EQ1 = eq.band[0].frame;
    QHBoxLayout *&horizontalLayout_17 = eq.band[0].frameLayout;
    QVBoxLayout *&verticalLayout_7 = eq.band[0].column;
    QLabel *&label_18 = eq.band[0].number;
    QSpacerItem *&verticalSpacer_Band1 = eq.band[0].topSpacer;
    QHBoxLayout *&horizontalLayout_7 = eq.band[0].peakRow;
    QSpacerItem *&horizontalSpacer_Pass1L = eq.band[0].peakLeft;
    QToolButton *&toolButton_pass1 = eq.band[0].peak;
    QSpacerItem *&horizontalSpacer_Pass1R = eq.band[0].peakRight;
    QHBoxLayout *&horizontalLayout_4 = eq.band[0].shelfRow;
    QSpacerItem *&horizontalSpacer_Ls1L = eq.band[0].shelfLeft;
    QToolButton *&toolButton_ls1 = eq.band[0].shelf;
    QSpacerItem *&horizontalSpacer_Ls1R = eq.band[0].shelfRight;
    QLineEdit *&lineEdit_EQ_DB1 = eq.band[0].gainEdit;
    QLineEdit *&lineEdit_EQ_Freq1 = eq.band[0].freqEdit;
    DDoubleSpinBox *&doubleSpinBox_Q1 = eq.band[0].q;
    DSlider *&horizontalSlider_DB1 = eq.band[0].gain;
    // band 2
    QFrame *&frame_EQ2 = eq.band[1].frame;
    QHBoxLayout *&horizontalLayout_5 = eq.band[1].frameLayout;
    QVBoxLayout *&verticalLayout_8 = eq.band[1].column;
    QLabel *&label_19 = eq.band[1].number;
    QSpacerItem *&verticalSpacer_Band2 = eq.band[1].topSpacer;
    QLineEdit *&lineEdit_EQ_DB2 = eq.band[1].gainEdit;
    QLineEdit *&lineEdit_EQ_Freq2 = eq.band[1].freqEdit;
    DDoubleSpinBox *&doubleSpinBox_Q2 = eq.band[1].q;
    DSlider *&horizontalSlider_DB2 = eq.band[1].gain;
    // band 3
    QFrame *&frame_EQ3 = eq.band[2].frame;
    QHBoxLayout *&horizontalLayout_6 = eq.band[2].frameLayout;
    QVBoxLayout *&verticalLayout_9 = eq.band[2].column;
    QLabel *&label_20 = eq.band[2].number;
    QSpacerItem *&verticalSpacer_Band3 = eq.band[2].topSpacer;
    QLineEdit *&lineEdit_EQ_DB3 = eq.band[2].gainEdit;
    QLineEdit *&lineEdit_EQ_Freq3 = eq.band[2].freqEdit;
    DDoubleSpinBox *&doubleSpinBox_Q3 = eq.band[2].q;
    DSlider *&horizontalSlider_DB3 = eq.band[2].gain;
    // band 4
    QFrame *&frame_EQ5 = eq.band[3].frame;
    QHBoxLayout *&horizontalLayout_34 = eq.band[3].frameLayout;
    QVBoxLayout *&verticalLayout_13 = eq.band[3].column;
    QLabel *&label_26 = eq.band[3].number;
    QSpacerItem *&verticalSpacer_Band4 = eq.band[3].topSpacer;
    QHBoxLayout *&horizontalLayout_35 = eq.band[3].peakRow;
    QSpacerItem *&horizontalSpacer_Pass5L = eq.band[3].peakLeft;
    QToolButton *&toolButton_pass5 = eq.band[3].peak;
    QSpacerItem *&horizontalSpacer_Pass5R = eq.band[3].peakRight;
    QHBoxLayout *&horizontalLayout_36 = eq.band[3].shelfRow;
    QSpacerItem *&horizontalSpacer_Ls5L = eq.band[3].shelfLeft;
    QToolButton *&toolButton_ls5 = eq.band[3].shelf;
    QSpacerItem *&horizontalSpacer_Ls5R = eq.band[3].shelfRight;
    QLineEdit *&lineEdit_EQ_DB4 = eq.band[3].gainEdit;
    QLineEdit *&lineEdit_EQ_Freq4 = eq.band[3].freqEdit;
    DDoubleSpinBox *&doubleSpinBox_Q4 = eq.band[3].q;
    DSlider *&horizontalSlider_DB4 = eq.band[3].gain;

    // sends panel
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_T_SEND;
    QSpacerItem *verticalSpacer_Send;
    // Holds the effect column verticalLayout_36 to the left of the aux column verticalLayout_2.
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout_36;
    // Each effect send is a box, row, caption, value and slider, assigned through the effects
    // table in setupSendPanel.
    QVBoxLayout *verticalLayout_37;
    QHBoxLayout *horizontalLayout_39;
    QLabel *label_T_Fx1;
    QLabel *label_EFF_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND;
    QVBoxLayout *verticalLayout_38;
    QHBoxLayout *horizontalLayout_40;
    QLabel *label_T_Fx2;
    QLabel *label_EFF2_VOL_SEND;
    DSlider *horizontalSlider_EFF2_VOL_SEND;
    QVBoxLayout *verticalLayout_46;
    QHBoxLayout *horizontalLayout_47;
    QLabel *label_T_Fx3;
    QLabel *label_EFF3_VOL_SEND;
    DSlider *horizontalSlider_EFF3_VOL_SEND;
    QVBoxLayout *verticalLayout_47;
    QHBoxLayout *horizontalLayout_48;
    QLabel *label_T_Fx4;
    QLabel *label_EFF4_VOL_SEND;
    DSlider *horizontalSlider_EFF4_VOL_SEND;
    QVBoxLayout *verticalLayout_2;
    QSpacerItem *verticalSpacer_Aux;
    QVBoxLayout *verticalLayout_39;
    QHBoxLayout *horizontalLayout_41;
    QLabel *label_T_AUX1;
    QLabel *label_AUX1_VOL;
    // The two aux pre/post buttons are the only buttons in the send rows.
    QToolButton *toolButton_auxiliary_Fader1;
    DSlider *horizontalSlider_AUX1_VOL_SEND;
    QVBoxLayout *verticalLayout_40;
    QHBoxLayout *horizontalLayout_42;
    QLabel *label_T_AUX2;
    QLabel *label_AUX2_VOL;
    QToolButton *toolButton_auxiliary_Fader2;
    DSlider *horizontalSlider_AUX2_VOL_SEND;

    // gate panel: attack, release, threshold, hold
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    // Header of the gate panel; the aliases below name its row, caption and on/off switch.
    FormParts::SectionHeader gateHeader;
    QHBoxLayout *&horizontalLayout_29 = gateHeader.row;
    QLabel *&label_T_GATE = gateHeader.caption;
    QToolButton *&toolButton_gate_sw = gateHeader.onOff;
    QSpacerItem *verticalSpacer_Gate;
    // Index-aligned with gateRows and gateCaptions in the source; the aliases below name each
    // row's parts.
    FormParts::ParamRow gate[4];
    QVBoxLayout *&verticalLayout_27 = gate[0].box;
    QHBoxLayout *&horizontalLayout_30 = gate[0].row;
    QLabel *&label_T_ATTACK = gate[0].caption;
    QLabel *&label_Start_time_Gate = gate[0].value;
    DSlider *&horizontalSlider_Start_time_Gate = gate[0].slider;
    QVBoxLayout *&verticalLayout_28 = gate[1].box;
    QHBoxLayout *&horizontalLayout_31 = gate[1].row;
    QLabel *&label_T_RELEASE = gate[1].caption;
    QLabel *&label_release_Gate = gate[1].value;
    DSlider *&horizontalSlider_release_Gate = gate[1].slider;
    QVBoxLayout *&verticalLayout_29 = gate[2].box;
    QHBoxLayout *&horizontalLayout_32 = gate[2].row;
    QLabel *&label_T_LIMIT = gate[2].caption;
    QLabel *&label_Limiter_Gate = gate[2].value;
    DSlider *&horizontalSlider_Limiter_Gate = gate[2].slider;
    QVBoxLayout *&verticalLayout_30 = gate[3].box;
    QHBoxLayout *&horizontalLayout_33 = gate[3].row;
    QLabel *&label_T_HOLD = gate[3].caption;
    QLabel *&label_Hold = gate[3].value;
    DSlider *&horizontalSlider_Hold = gate[3].slider;

    // compressor panel: attack, release, threshold, ratio
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    FormParts::SectionHeader compHeader;
    QHBoxLayout *&horizontalLayout_26 = compHeader.row;
    QLabel *&label_T_COMP = compHeader.caption;
    QToolButton *&toolButton_comp_sw = compHeader.onOff;
    QSpacerItem *verticalSpacer_Comp;
    // Index-aligned with compRows and compCaptions in the source.
    FormParts::ParamRow comp[4];
    QVBoxLayout *&verticalLayout_19 = comp[0].box;
    QHBoxLayout *&horizontalLayout_13 = comp[0].row;
    QLabel *&label_T_ATTACK_2 = comp[0].caption;
    QLabel *&label_Start_time_Comp = comp[0].value;
    DSlider *&horizontalSlider_Start_time = comp[0].slider;
    QVBoxLayout *&verticalLayout_20 = comp[1].box;
    QHBoxLayout *&horizontalLayout_14 = comp[1].row;
    QLabel *&label_T_RELEASE_2 = comp[1].caption;
    QLabel *&label_release_Comp = comp[1].value;
    DSlider *&horizontalSlider_release = comp[1].slider;
    QVBoxLayout *&verticalLayout_21 = comp[2].box;
    QHBoxLayout *&horizontalLayout_15 = comp[2].row;
    QLabel *&label_T_LIMIT_2 = comp[2].caption;
    QLabel *&label_Limiter_Comp = comp[2].value;
    DSlider *&horizontalSlider_Limiter = comp[2].slider;
    QVBoxLayout *&verticalLayout_22 = comp[3].box;
    QHBoxLayout *&horizontalLayout_16 = comp[3].row;
    QLabel *&label_T_RATIO = comp[3].caption;
    QLabel *&label_ratio_Comp = comp[3].value;
    DSlider *&horizontalSlider_ratio = comp[3].slider;

    // Style sheets of the form.
    static const char *const TitleStyle;
    // Defined as string constants in the source; HorizontalSliderStyle is also appended to panel
    // sheets by panelStyle.
    static const char *const CopyStyle;
    static const char *const LargeSwitchStyle;
    static const char *const SmallSwitchStyle;
    static const char *const ShelfStyle;
    static const char *const RouteStripStyle;
    static const char *const ScrollAreaStyle;
    static const char *const ContentsStyle;
    static const char *const HorizontalSliderStyle;
    static const char *const PanStyle;
    static const char *const BandSliderStyle;
    static const char *const ClearLabelStyle;
    static const char *const PanLabelStyle;
    static const char *const SectionLabelStyle;
    // A panel's sheet names the panel itself.
    static QString panelStyle(const char *name, bool sliders);
    // Border for one EQ band frame, scoped to that frame's name and given to FormParts as part of
    // BandLook.
    static QString bandFrameStyle(const QString &name);

    // Leaves every widget pointer unassigned; call setupUi before touching any member.
    Ui_InputView() = default;
    Ui_InputView(const Ui_InputView &) = delete;   // its references point into itself
    Ui_InputView &operator=(const Ui_InputView &) = delete;

    // Builds all widgets into InputView and ends by calling retranslateUi and connecting slots by
    // name.
    void setupUi(QWidget *InputView);
    // Rewrites only texts and needs setupUi to have completed.
    void retranslateUi(QWidget *InputView);

private:
    // Each helper appends one panel to horizontalLayout_24 and needs scrollAreaWidgetContents to
    // exist already.
    void setupChannelPanel();
    void setupEqPanel();
    void setupSendPanel();
    // Serves both the gate and the compressor: into names the members to fill, names gives the
    // object names.
    void setupDynamicsPanel(const FormParts::DynamicsPanel &into, const FormParts::DynamicsNames &names);
};

namespace Ui {
// Adds nothing; gives the class the Ui::InputView name.
class InputView : public Ui_InputView {};
} // namespace Ui

#endif // UI_INPUTVIEW_H
