#ifndef UI_MAINOUTPUTVIEW_H
#define UI_MAINOUTPUTVIEW_H

// The form of the main output page: the shared title row, EQ and compressor
// frames, and its own bar with the phase switch, the balance and both delays.

#include "ui_outputview.h"

// Phase switch, balance and the left and right delays.
struct MainOutputBar
{
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY_L;
    QLabel *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;

    void setupBar(QWidget *form, QVBoxLayout *outer);
    void retranslateBar(const char *context);
};

class Ui_MainOutputView : public OutputTitleRow,
                          public MainOutputBar,
                          public OutputScrollArea,
                          public OutputEqFrame,
                          public OutputCompressorFrame
{
public:
    void setupUi(QWidget *MainOutputView);

private:
    // Only setupUi runs it; the page sets its own captions on a language change.
    void retranslateUi(QWidget *MainOutputView);
};

namespace Ui {
class MainOutputView : public Ui_MainOutputView {};
} // namespace Ui

#endif // UI_MAINOUTPUTVIEW_H
