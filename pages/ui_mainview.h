/*
 * Holds raw pointers to every widget, layout and spacer of the channel page, together with the
 * style sheets applied to them. setupUi alone fills them, so none may be read before it runs. The
 * class owns nothing itself: objects are handed to Qt parents or layouts as they are built.
 * retranslateUi reads many of these pointers and so must follow setupUi.
 */
#ifndef UI_MAINVIEW_H
#define UI_MAINVIEW_H

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "vumeter2.h"

// The channel page: the chart over a fixed row of the input strip, the
// editors' place (widget_control), the output strip and the main bar meters.
// The two strips and the two meter columns are built by loops over tables, in
// the order, with the names and properties of the designed form.
class Ui_MainView
{
public:
    QVBoxLayout *verticalLayout_3;
    QWidget *widget_EQ_Frame;
    QHBoxLayout *horizontalLayout;
    Chartview *widget_EQ_View;
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer;
    QToolButton *toolButton_Reset;
    // Fixed lower row; its children are appended left to right as input strip, widget_control,
    // output strip and frame_LR.
    QHBoxLayout *horizontalLayout_2;
    // input side
    QFrame *frame;
    QVBoxLayout *verticalLayout_4;
    // Built with 18 empty items whose texts retranslateUi fills by index.
    DComboBox *comboBox_INCH;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    QGridLayout *gridLayout_74;
    DSlider *horizontalSlider_Input;
    QWidget *gridWidget_54;
    QGridLayout *gridLayout_91;
    QWidget *widget_157;
    Vumeter2 *vumeter_in_L;
    QWidget *widget_159;
    QWidget *gridWidget_55;
    QGridLayout *gridLayout_92;
    QWidget *widget_160;
    Vumeter2 *vumeter_in_R;
    QWidget *widget_162;
    QSpacerItem *horizontalSpacer_3;
    // Left empty here; setupUi sets only its size and style sheet.
    QWidget *widget_control;
    // output side
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_5;
    // Built with 7 empty items, which retranslateUi fills by index.
    DComboBox *comboBox_OUTCH;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_4;
    QVBoxLayout *verticalLayout_2;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    QGridLayout *gridLayout_75;
    DSlider *horizontalSlider_Output;
    QWidget *gridWidget_56;
    QGridLayout *gridLayout_93;
    QWidget *widget_163;
    Vumeter2 *vumeter_out_L;
    QWidget *widget_165;
    QWidget *gridWidget_57;
    QGridLayout *gridLayout_94;
    QWidget *widget_166;
    Vumeter2 *vumeter_out_R;
    QWidget *widget_168;
    QSpacerItem *horizontalSpacer_5;
    // main bar meters
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_17;
    // Container frame of the left column, filled by buildLevelColumns together with
    // verticalLayout_7 and progressBar_L3 to progressBar_L1.
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_7;
    // Passed to buildLevelColumns in the same order as TopBarStyle, MiddleBarStyle and
    // BottomBarStyle.
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_8;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // Style sheets, numbered as in the design.
    static const char *const PageStyle;
    // Defined in ui_mainview.cpp and public, so the strip tables and buildStrip there can name
    // them through Ui_MainView.
    static const char *const EqFrameStyle;
    static const char *const ChartStyle;
    static const char *const ResetStyle;
    static const char *const InputStripStyle;
    static const char *const PickerStyle;
    static const char *const EnterStyle;
    static const char *const MuteStyle;
    static const char *const PflStyle;
    static const char *const LevelStyle;
    static const char *const FaderStyle;
    static const char *const ControlRule;
    static const char *const FrameStyle;
    static const char *const BarFrameStyle;
    static const char *const TopBarStyle;
    static const char *const MiddleBarStyle;
    static const char *const BottomBarStyle;

    void setupUi(QWidget *MainView);
    // Dereferences the strip, picker and bar pointers, so it is valid only after setupUi.
    void retranslateUi(QWidget *MainView);
};

namespace Ui {
class MainView : public Ui_MainView {};
} // namespace Ui

#endif // UI_MAINVIEW_H
