#ifndef UI_TONE_H
#define UI_TONE_H

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

#include "dslider.h"

// Form of the graphic-EQ insert dialog: the EQ selector, twelve channel
// buttons in six pairs and nine band columns. The families are built by loops
// over tables and reached through the arrays.
class Ui_Tone
{
public:
    enum : int { ChannelButtons = 12, ButtonPairs = 6, Bands = 9 };

    struct BandColumn
    {
        QFrame *frame;          // frame_EQn
        QGridLayout *columnGrid;
        QGridLayout *innerGrid;
        QLabel *valueLabel;     // label_EQn
        DSlider *slider;        // horizontalSlider_EQn, vertical
        QLabel *caption;
    };

    QGridLayout *gridLayout_20;
    QFrame *frame_3;
    QGridLayout *gridLayout_21;
    QGridLayout *gridLayout_19;
    QGridLayout *gridLayout_6;
    QFrame *frame_2;
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout_17;
    QLabel *label_insert;
    QGridLayout *gridLayout_16;
    QGridLayout *buttonPair[ButtonPairs];          // gridLayout, gridLayout_2, ...
    QToolButton *toolButton_Ch[ChannelButtons];    // toolButton_Ch1 at 0
    QComboBox *comboBox_insert_Eq;
    QSpacerItem *horizontalSpacer;
    QFrame *frame;
    QGridLayout *gridLayout_36;
    QGridLayout *gridLayout_35;
    BandColumn band[Bands];

    static QString frameSheet(const QString &name, int radius);
    static const char *buttonSheet(int n);

    void setupUi(QDialog *Tone);
    void retranslateUi(QDialog *Tone);
};

namespace Ui {
class Tone : public Ui_Tone {};
} // namespace Ui

#endif // UI_TONE_H
