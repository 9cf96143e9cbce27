#ifndef UI_EFF_VIEW_H
#define UI_EFF_VIEW_H

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "formparts.h"

// Form of the effect processor editor: title strip, save strip and one
// horizontally scrolling row of three panels (EQ with cuts, sends, effect
// program with its eight parameters). The title row, the cut column, the band
// captions and the bands are FormParts structs; the send and parameter
// families are built by loops over tables and reached through arrays.
class Ui_EFF_View
{
public:
    enum : int { Cuts = 2, Bands = 4, Sends = 9, Params = 8, EffectTypes = 16, UserPrograms = 20 };

    using CutGroup = FormParts::CutRow;
    using BandColumn = FormParts::BandColumn;

    struct SendRow
    {
        QVBoxLayout *box;               // null for the main send
        QSpacerItem *spacer;            // only SUB5's box has one
        QHBoxLayout *row;
        QLabel *caption;
        QLabel *value;
        DSlider *slider;
    };

    struct ParamGroup
    {
        QVBoxLayout *group;
        QHBoxLayout *row;
        QLabel *title;
        QLabel *value;
        DSlider *slider;
    };

    QGridLayout *gridLayout_9;
    FormParts::TitleRow titleRow;
    QHBoxLayout *&horizontalLayout = titleRow.layout;
    QVBoxLayout *&verticalLayout = titleRow.leftLines;
    QLabel *&label_title = titleRow.title;
    QVBoxLayout *&verticalLayout_2 = titleRow.rightLines;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QSpacerItem *saveSpacer;
    QToolButton *toolButton_Save;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    FormParts::EqPanel eq;
    QFrame *&frame_EQ = eq.frame_EQ;
    QHBoxLayout *&horizontalLayout_2 = eq.frameLayout;
    QVBoxLayout *&verticalLayout_18 = eq.cutColumn.column;
    QHBoxLayout *&horizontalLayout_27 = eq.cutColumn.header;
    QLabel *&label_T_EQ = eq.cutColumn.caption;
    QToolButton *&toolButton_eq_sw = eq.cutColumn.eqSwitch;
    QSpacerItem *&switchSpacer = eq.cutColumn.spacer;
    CutGroup (&cut)[Cuts] = eq.cutColumn.cut;   // 0 low cut, 1 high cut
    QSpacerItem *&eqSpacer = eq.cutSpacer;
    QHBoxLayout *&horizontalLayout_23 = eq.horizontalLayout_23;
    QVBoxLayout *&verticalLayout_14 = eq.bandCaptions.column;
    QSpacerItem *&captionSpacer = eq.bandCaptions.spacer;
    QLabel *&label_T_GAIN = eq.bandCaptions.gain;
    QLabel *&label_T_FREQ = eq.bandCaptions.freq;
    QLabel *&label_T_Q = eq.bandCaptions.q;
    BandColumn (&band)[Bands] = eq.band;

    QFrame *frame_send;
    QGridLayout *gridLayout_5;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *mainSpacer;
    QVBoxLayout *verticalLayout_11;
    QSpacerItem *subSpacer;
    QVBoxLayout *verticalLayout_10;
    SendRow send[Sends];                // 0 main, 1-8 SUB1-SUB8
    QLabel *label_T_SEND;
    QSpacerItem *sendSpacer;

    QFrame *frame_limiter;
    QGridLayout *gridLayout_14;
    QLabel *label_T_SEND_2;
    QSpacerItem *effectSpacer;
    QGridLayout *gridLayout_12;
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label_default_mode;
    DComboBox *comboBox_effect_mode;
    QHBoxLayout *horizontalLayout_10;
    QLabel *label_FxMode_T;
    DComboBox *comboBox_UserMode;
    QSpacerItem *listSpacer;
    QGridLayout *gridLayout_13;
    QGridLayout *paramRow[Params / 2];  // gridLayout_11, gridLayout_3, gridLayout_4, gridLayout_10
    ParamGroup param[Params];           // by parameter slot: Rev_colour ... Damp
    QSpacerItem *rightSpacer;

    // The style sheet of the horizontal sliders, the parameters' active look.
    static const char *horizontalSliderSheet();

    Ui_EFF_View() = default;
    Ui_EFF_View(const Ui_EFF_View &) = delete;   // its references point into itself
    Ui_EFF_View &operator=(const Ui_EFF_View &) = delete;

    void setupUi(QWidget *EFF_View);
    void retranslateUi(QWidget *EFF_View);

private:
    void setupTitle(QWidget *EFF_View);
    void setupSaveStrip(QWidget *EFF_View);
    void setupEqPanel();
    void setupSendPanel();
    void setupEffectPanel();
};

namespace Ui {
class EFF_View : public Ui_EFF_View {};
} // namespace Ui

#endif // UI_EFF_VIEW_H
