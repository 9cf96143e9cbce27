#ifndef UI_OUTPUTVIEW_H
#define UI_OUTPUTVIEW_H

// The form of the group output page, and the parts it shares with the
// auxiliary and main output forms: the title row, the tool bar, the scroll
// strip, the fifteen-band EQ frame and the compressor frame. Each part owns
// the members of its objects, named after them, and builds them in order.

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "formparts.h"

namespace OutputForm {

constexpr int BandCount = 15;

// One caption/value/slider group: a vertical layout holding a row layout with
// the caption (optional) and the value label, and the slider below it.
struct SliderRowLook
{
    int groupSpacing;
    QSize captionMin, captionMax;
    const char *captionSheet;            // null: none
    Qt::Alignment captionAlign;          // 0: not set
    QSize valueMin, valueMax;
    const char *valueSheet;
    Qt::Alignment valueAlign;
    QSize sliderMin, sliderMax;
};

struct SliderRowSetup
{
    const char *group, *row, *caption, *value, *slider;   // caption null: no caption
    bool customSlider;                   // DSlider, else a plain QSlider
    QString sliderSheet;                 // null: none set
    int minimum;                         // -1: left at 0
    int maximum;
    int singleStep, pageStep;            // -1: left at the defaults
    int start;                           // initial value; -1: left at 0
};

struct SliderRow
{
    QVBoxLayout *group;
    QHBoxLayout *row;
    QLabel *caption;
    QLabel *value;
    QSlider *slider;
};

// Builds one group on parent and appends it to outer.
SliderRow addSliderRow(QWidget *parent, QBoxLayout *outer, const SliderRowLook &look,
                       const SliderRowSetup &setup);

QString tr(const char *context, const char *text);

} // namespace OutputForm

// verticalLayout_3 on the form and the title between two stacks of three rules.
struct OutputTitleRow
{
    QVBoxLayout *verticalLayout_3;
    FormParts::TitleRow titleRow;
    QLabel *label_title;   // titleRow.title

    void setupTitleRow(QWidget *form);
    void retranslateTitleRow(QWidget *form, const char *context, const char *title);
};

// The group and auxiliary tool bar: copy menu, phase, routing to main L and R.
struct OutputToolBar
{
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;

    void setupToolBar(QWidget *form, QVBoxLayout *outer);
    void retranslateToolBar(const char *context);
};

// The horizontally scrolling strip that holds the processing frames.
struct OutputScrollArea
{
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // contentsGeometry: the start geometry of the strip, or null for none.
    void setupScrollArea(QWidget *form, const QRect &contentsGeometry);
    // Hands the built strip to the scroll area and puts it under the other rows.
    void finishScrollArea(QVBoxLayout *outer);
};

// The group's delay frame: right delay, delay and MF, each a caption, a value and a slider.
struct OutputDelayFrame
{
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_4;
    QSpacerItem *verticalSpacer_CH;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY;
    QLabel *label_Delay;
    QSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_MF;
    QLabel *label_MF;
    QSlider *horizontalSlider_MF;

    void setupDelayFrame(QWidget *contents);
    void retranslateDelayFrame(const char *context);
};

// The EQ frame: switch, low and high cut, row captions and the fifteen band columns.
struct OutputEqFrame
{
    // Details in which the main output form differs from the other two.
    struct Look
    {
        bool fixedHeight;          // frame_EQ 1400 x 275, else only 275 high at least
        bool comboPolicies;        // comboBox_L: direction, insert and size-adjust policies
        bool emptySheets;          // an empty sheet set on the combos and Q boxes
        bool qBoxBaseSize;         // Q boxes: size increment and base size 60 x 20
    };

    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_5;
    FormParts::CutColumn cuts;
    QVBoxLayout *&verticalLayout_18 = cuts.column;
    QHBoxLayout *&horizontalLayout_4 = cuts.header;
    QLabel *&label_T_EQ = cuts.caption;
    QToolButton *&toolButton_eq_sw = cuts.eqSwitch;
    QSpacerItem *&verticalSpacer_EQ = cuts.spacer;
    QVBoxLayout *&verticalLayout_16 = cuts.cut[0].box;
    QHBoxLayout *&horizontalLayout_21 = cuts.cut[0].row;
    QLabel *&label_T_HPF = cuts.cut[0].caption;
    QLabel *&label_LCut = cuts.cut[0].value;
    DComboBox *&comboBox_L = cuts.cut[0].type;
    DSlider *&horizontalSlider_LCut = cuts.cut[0].slider;
    QVBoxLayout *&verticalLayout_17 = cuts.cut[1].box;
    QHBoxLayout *&horizontalLayout_22 = cuts.cut[1].row;
    QLabel *&label_T_LPF = cuts.cut[1].caption;
    QLabel *&label_HCut = cuts.cut[1].value;
    DComboBox *&comboBox_H = cuts.cut[1].type;
    DSlider *&horizontalSlider_HCut = cuts.cut[1].slider;
    QSpacerItem *horizontalSpacer_EQ;
    QVBoxLayout *verticalLayout_12;
    QSpacerItem *verticalSpacer_captions;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    // Band b (0-14) is column b + 1 of the form: frame_<b+2>, horizontalSlider_DB<b+1> ...
    QFrame *bandFrame[OutputForm::BandCount];
    QVBoxLayout *bandLayout[OutputForm::BandCount];
    QLabel *bandLabel[OutputForm::BandCount];
    DSlider *horizontalSlider_DB[OutputForm::BandCount];
    QLineEdit *lineEdit_EQ_DB[OutputForm::BandCount];
    QLineEdit *lineEdit_EQ_Freq[OutputForm::BandCount];
    DDoubleSpinBox *doubleSpinBox_Q[OutputForm::BandCount];

    OutputEqFrame() = default;
    OutputEqFrame(const OutputEqFrame &) = delete;   // its references point into itself
    OutputEqFrame &operator=(const OutputEqFrame &) = delete;

    void setupEqFrame(QWidget *contents, const Look &look);
    void retranslateEqFrame(const char *context);

private:
    void setupBand(int b, const Look &look);
};

// The compressor frame: switch and attack, release, threshold and ratio.
struct OutputCompressorFrame
{
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    FormParts::SectionHeader header;
    QHBoxLayout *&horizontalLayout_26 = header.row;
    QLabel *&label_T_COMP = header.caption;
    QToolButton *&toolButton_comp_sw = header.onOff;
    QSpacerItem *verticalSpacer_COMP;
    FormParts::ParamRow comp[4];   // attack, release, threshold, ratio
    QVBoxLayout *&verticalLayout_19 = comp[0].box;
    QHBoxLayout *&horizontalLayout_13 = comp[0].row;
    QLabel *&label_T_ATTACK = comp[0].caption;
    QLabel *&label_Start_time = comp[0].value;
    DSlider *&horizontalSlider_Start_time = comp[0].slider;
    QVBoxLayout *&verticalLayout_20 = comp[1].box;
    QHBoxLayout *&horizontalLayout_14 = comp[1].row;
    QLabel *&label_T_RELEASE = comp[1].caption;
    QLabel *&label_release = comp[1].value;
    DSlider *&horizontalSlider_release = comp[1].slider;
    QVBoxLayout *&verticalLayout_21 = comp[2].box;
    QHBoxLayout *&horizontalLayout_15 = comp[2].row;
    QLabel *&label_T_LIMIT = comp[2].caption;
    QLabel *&label_Limiter = comp[2].value;
    DSlider *&horizontalSlider_Limiter = comp[2].slider;
    QVBoxLayout *&verticalLayout_22 = comp[3].box;
    QHBoxLayout *&horizontalLayout_16 = comp[3].row;
    QLabel *&label_T_RATIO = comp[3].caption;
    QLabel *&label_ratio = comp[3].value;
    DSlider *&horizontalSlider_ratio = comp[3].slider;

    OutputCompressorFrame() = default;
    OutputCompressorFrame(const OutputCompressorFrame &) = delete;   // its references point into itself
    OutputCompressorFrame &operator=(const OutputCompressorFrame &) = delete;

    void setupCompressorFrame(QWidget *contents);
    void retranslateCompressorFrame(const char *context);
};

class Ui_OutputView : public OutputTitleRow,
                      public OutputToolBar,
                      public OutputScrollArea,
                      public OutputDelayFrame,
                      public OutputEqFrame,
                      public OutputCompressorFrame
{
public:
    void setupUi(QWidget *OutputView);

private:
    // Only setupUi runs it; the page sets its own captions on a language change.
    void retranslateUi(QWidget *OutputView);
};

namespace Ui {
class OutputView : public Ui_OutputView {};
} // namespace Ui

#endif // UI_OUTPUTVIEW_H
