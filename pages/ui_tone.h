#ifndef UI_TONE_H
#define UI_TONE_H

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

#include "dslider.h"
#include "formparts.h"

// Form of the graphic-EQ insert dialog: the EQ selector, twelve channel
// buttons in six pairs and nine band columns. Written by hand in the layout
// Designer would produce; the families are built by loops over the tables
// below and reached through the arrays.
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

    static QString frameSheet(const QString &name, int radius)
    {
        return QStringLiteral("QFrame#%1{border-radius:%2px;background-color: rgb(60, 60,60);"
                              "border: 1px solid rgb(100,100,100);}")
            .arg(name)
            .arg(radius);
    }

    static const char *buttonSheet(int n)
    {
        // The first button's sheet was laid out on several lines; the rules are the same.
        if (n == 1)
            return "QToolButton{\n    border-radius: 6px;\n    border: 1px solid gray;\n"
                   "    background-color: rgb(120, 239, 118);\n}\n"
                   "QToolButton:hover{\n    background-color: rgb(125, 248, 123);\n}\n"
                   "QToolButton:pressed{\n    background-color: rgba(230, 230, 230,0);\n}";
        return "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}"
               "QToolButton:hover{background-color: rgb(125, 248, 123);}"
               "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
    }

    void setupUi(QDialog *Tone)
    {
        struct PairRow { const char *name; int right; };
        static const PairRow pairs[ButtonPairs] = {
            {"gridLayout", 6}, {"gridLayout_2", 6}, {"gridLayout_3", 6},
            {"gridLayout_13", 6}, {"gridLayout_14", 6}, {"gridLayout_15", -1},
        };
        struct BandRow { const char *columnGrid; const char *innerGrid; const char *caption; };
        static const BandRow bands[Bands] = {
            {"gridLayout_18", "gridLayout_4", "label_2"},   {"gridLayout_25", "gridLayout_7", "label_5"},
            {"gridLayout_26", "gridLayout_8", "label_6"},   {"gridLayout_27", "gridLayout_9", "label_7"},
            {"gridLayout_28", "gridLayout_10", "label_8"},  {"gridLayout_29", "gridLayout_11", "label_9"},
            {"gridLayout_30", "gridLayout_12", "label_16"}, {"gridLayout_31", "gridLayout_32", "label_17"},
            {"gridLayout_33", "gridLayout_34", "label_18"},
        };

        FormParts::startForm(Tone, "Tone", QSize(780, 375), QSize(780, 375),
                             QSize(780, 375));
        Tone->setStyleSheet(QString());

        gridLayout_20 = new QGridLayout(Tone);
        gridLayout_20->setSpacing(0);
        gridLayout_20->setObjectName(QString::fromUtf8("gridLayout_20"));
        gridLayout_20->setContentsMargins(0, 0, 0, 0);
        frame_3 = new QFrame(Tone);
        styleFrame(frame_3, "frame_3", 1);
        gridLayout_21 = new QGridLayout(frame_3);
        gridLayout_21->setSpacing(0);
        gridLayout_21->setObjectName(QString::fromUtf8("gridLayout_21"));
        gridLayout_21->setContentsMargins(0, 0, 0, 0);
        gridLayout_19 = new QGridLayout();
        gridLayout_19->setObjectName(QString::fromUtf8("gridLayout_19"));
        gridLayout_19->setHorizontalSpacing(0);
        gridLayout_19->setVerticalSpacing(6);
        gridLayout_19->setContentsMargins(6, -1, 6, -1);
        gridLayout_6 = new QGridLayout();
        gridLayout_6->setSpacing(0);
        gridLayout_6->setObjectName(QString::fromUtf8("gridLayout_6"));
        gridLayout_6->setContentsMargins(6, 9, -1, -1);

        // The selector strip.
        frame_2 = new QFrame(frame_3);
        styleFrame(frame_2, "frame_2", 6);
        gridLayout_5 = new QGridLayout(frame_2);
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        gridLayout_5->setHorizontalSpacing(0);
        gridLayout_5->setContentsMargins(6, 6, 0, 6);
        gridLayout_17 = new QGridLayout();
        gridLayout_17->setSpacing(0);
        gridLayout_17->setObjectName(QString::fromUtf8("gridLayout_17"));
        gridLayout_17->setContentsMargins(-1, -1, 0, -1);
        label_insert = new QLabel(frame_2);
        label_insert->setObjectName(QString::fromUtf8("label_insert"));
        label_insert->setMinimumSize(QSize(75, 0));
        label_insert->setMaximumSize(QSize(75, 16777215));
        QFont insertFont;
        insertFont.setPointSize(16);
        label_insert->setFont(insertFont);
        label_insert->setStyleSheet(QString::fromUtf8("color:rgb(220,220,220);"));
        label_insert->setAlignment(Qt::AlignCenter);
        gridLayout_17->addWidget(label_insert, 0, 2, 1, 1);

        gridLayout_16 = new QGridLayout();
        gridLayout_16->setObjectName(QString::fromUtf8("gridLayout_16"));
        for (int p = 0; p < ButtonPairs; ++p) {
            QGridLayout *grid = new QGridLayout();
            grid->setObjectName(QString::fromUtf8(pairs[p].name));
            grid->setVerticalSpacing(10);
            grid->setContentsMargins(-1, -1, pairs[p].right, -1);
            buttonPair[p] = grid;
            for (int row = 0; row < 2; ++row) {
                const int n = p + 1 + row * ButtonPairs;
                QToolButton *button = new QToolButton(frame_2);
                button->setObjectName(QStringLiteral("toolButton_Ch%1").arg(n));
                button->setMinimumSize(QSize(70, 30));
                button->setStyleSheet(QString::fromUtf8(buttonSheet(n)));
                grid->addWidget(button, row, 0, 1, 1);
                toolButton_Ch[n - 1] = button;
            }
            gridLayout_16->addLayout(grid, 0, p, 1, 1);
        }
        gridLayout_17->addLayout(gridLayout_16, 0, 3, 1, 1);

        comboBox_insert_Eq = new QComboBox(frame_2);
        for (int e = 0; e < 12; ++e)
            comboBox_insert_Eq->addItem(QString());
        comboBox_insert_Eq->setObjectName(QString::fromUtf8("comboBox_insert_Eq"));
        comboBox_insert_Eq->setMinimumSize(QSize(100, 40));
        comboBox_insert_Eq->setStyleSheet(QString::fromUtf8(
            "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);"
            "border: 1px solid rgb(50,50,50);}"
            "QComboBox:!editable{background-color: rgb(0, 47, 83);}"
            "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}"
            "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}"
            "QComboBox:on{padding-top: 3px;padding-left: 4px;}"
            "QComboBox::down-arrow:on{top: 1px;left: 1px;}"
            "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
            "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"
            "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}"
            "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"
            "border-radius: 3px;}"));
        gridLayout_17->addWidget(comboBox_insert_Eq, 0, 1, 1, 1);
        gridLayout_5->addLayout(gridLayout_17, 0, 0, 1, 1);
        gridLayout_6->addWidget(frame_2, 0, 0, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout_6->addItem(horizontalSpacer, 0, 1, 1, 1);
        gridLayout_19->addLayout(gridLayout_6, 0, 0, 1, 1);

        // The band area.
        frame = new QFrame(frame_3);
        styleFrame(frame, "frame", 6);
        gridLayout_36 = new QGridLayout(frame);
        gridLayout_36->setSpacing(0);
        gridLayout_36->setObjectName(QString::fromUtf8("gridLayout_36"));
        gridLayout_36->setContentsMargins(0, 5, 0, 5);
        gridLayout_35 = new QGridLayout();
        gridLayout_35->setSpacing(3);
        gridLayout_35->setObjectName(QString::fromUtf8("gridLayout_35"));
        gridLayout_35->setContentsMargins(3, 3, 3, 3);
        for (int b = 0; b < Bands; ++b) {
            BandColumn &c = band[b];
            c.frame = new QFrame(frame);
            styleFrame(c.frame, QStringLiteral("frame_EQ%1").arg(b + 1), 3);
            c.frame->setMinimumSize(QSize(70, 0));
            c.columnGrid = new QGridLayout(c.frame);
            c.columnGrid->setSpacing(2);
            c.columnGrid->setObjectName(QString::fromUtf8(bands[b].columnGrid));
            c.columnGrid->setContentsMargins(2, 2, 2, 2);
            c.innerGrid = new QGridLayout();
            c.innerGrid->setSpacing(0);
            c.innerGrid->setObjectName(QString::fromUtf8(bands[b].innerGrid));

            c.valueLabel = new QLabel(c.frame);
            c.valueLabel->setObjectName(QStringLiteral("label_EQ%1").arg(b + 1));
            c.valueLabel->setMinimumSize(QSize(70, 25));
            c.valueLabel->setMaximumSize(QSize(70, 25));
            c.valueLabel->setStyleSheet(QString::fromUtf8(
                "border: 1px solid gray;border-radius: 2px;color: rgb(220,220,220);"));
            c.valueLabel->setAlignment(Qt::AlignCenter);
            c.innerGrid->addWidget(c.valueLabel, 0, 0, 1, 1);

            c.slider = new DSlider(c.frame);
            c.slider->setObjectName(QStringLiteral("horizontalSlider_EQ%1").arg(b + 1));
            c.slider->setMinimumSize(QSize(70, 151));
            c.slider->setMaximumSize(QSize(70, 210));
            c.slider->setFocusPolicy(Qt::WheelFocus);
            c.slider->setStyleSheet(QString::fromUtf8(
                "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}"
                "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
                "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}"));
            c.slider->setMinimum(0);
            c.slider->setMaximum(240);
            c.slider->setValue(50);
            c.slider->setOrientation(Qt::Vertical);
            c.innerGrid->addWidget(c.slider, 1, 0, 1, 1);

            c.caption = new QLabel(c.frame);
            c.caption->setObjectName(QString::fromUtf8(bands[b].caption));
            c.caption->setMinimumSize(QSize(70, 0));
            c.caption->setMaximumSize(QSize(70, 20));
            c.caption->setStyleSheet(QString::fromUtf8("color: rgb(220,220,220);\t"));
            c.caption->setAlignment(Qt::AlignCenter);
            c.innerGrid->addWidget(c.caption, 2, 0, 1, 1);

            c.columnGrid->addLayout(c.innerGrid, 0, 0, 1, 1);
            gridLayout_35->addWidget(c.frame, 0, b, 1, 1);
        }
        gridLayout_36->addLayout(gridLayout_35, 0, 0, 1, 1);
        gridLayout_19->addWidget(frame, 1, 0, 1, 1);
        gridLayout_21->addLayout(gridLayout_19, 0, 0, 1, 1);
        gridLayout_20->addWidget(frame_3, 0, 0, 1, 1);

        retranslateUi(Tone);

        QMetaObject::connectSlotsByName(Tone);
    }

    void retranslateUi(QDialog *Tone)
    {
        static const char *const captions[Bands] = {
            "63Hz", "125Hz", "250Hz", "500Hz", "1KHz", "2KHz", "4KHz", "8KHz", "16KHz",
        };
        Tone->setWindowTitle(tr("Dialog"));
        label_insert->setText(tr("嵌入到"));
        for (int p = 0; p < ButtonPairs; ++p)
            for (int row = 0; row < 2; ++row) {
                const int n = p + 1 + row * ButtonPairs;
                toolButton_Ch[n - 1]->setText(tr(QStringLiteral("通道%1").arg(n).toUtf8().constData()));
            }
        for (int e = 0; e < 12; ++e)
            comboBox_insert_Eq->setItemText(e, tr(QStringLiteral("EQ%1").arg(e + 1).toUtf8().constData()));
        for (int b = 0; b < Bands; ++b) {
            band[b].valueLabel->setText(tr("0.0"));
            band[b].caption->setText(tr(captions[b]));
        }
    }

private:
    static QString tr(const char *source) { return QCoreApplication::translate("Tone", source, nullptr); }

    static void styleFrame(QFrame *f, const QString &name, int radius)
    {
        f->setObjectName(name);
        f->setStyleSheet(frameSheet(name, radius));
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
    }
};

namespace Ui {
class Tone : public Ui_Tone {};
} // namespace Ui

#endif // UI_TONE_H
