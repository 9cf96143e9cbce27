// Form of the channel page, written by hand: the two strips and the two main
// bar meters are built by loops over tables, in the order, with the names
// and properties of the designed form.
#ifndef UI_MAINVIEW_H
#define UI_MAINVIEW_H

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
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
#include "formparts.h"
#include "vumeter2.h"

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
    QHBoxLayout *horizontalLayout_2;
    // input side
    QFrame *frame;
    QVBoxLayout *verticalLayout_4;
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
    QWidget *widget_control;
    // output side
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_5;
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
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_7;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_8;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // Style sheets, numbered as in the design.
    static constexpr const char *PageStyle =
        "QWidget#MainView { background-color: rgb(60, 60, 60); } "
        "QLineEdit { border:1px solid rgb(194, 194, 194); border-radius:2px; } "
        "QLineEdit:hover,QLineEdit:focus { border:1px solid rgb(0, 179, 255); border-radius:2px; }";
    static constexpr const char *EqFrameStyle =
        "QWidget#widget_EQ_Frame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); "
        "border-radius:6px; }";
    static constexpr const char *ChartStyle = "background-color: rgb(0, 0, 0);";
    static constexpr const char *ResetStyle =
        "QToolButton { border: 1px solid rgba(255,255,255,30); border-radius: 3px; color: rgba(255,255,255,180); "
        "background-color: rgba(255,255,255,30); } QToolButton:hover { border: 1px solid rgba(255,255,255,180); "
        "background-color: rgba(255,255,255,200); color: rgb(0, 0, 0); } QToolButton:pressed { border: 1px solid "
        "rgba(255,255,255,180); background-color: rgba(255,255,255,200); color: rgb(0,0,0); }";
    static constexpr const char *InputStripStyle =
        "QFrame#frame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }";
    static constexpr const char *PickerStyle =
        "QComboBox { border-radius:4px; padding: 1px 2px 1px 2px; color: rgb(150,150, 150); border: 1px solid "
        "rgb(50,50,50); } QComboBox:!editable { background-color: rgb(0, 47, 83); } QComboBox:!editable:hover { "
        "background-color: rgb(0, 56, 100); } QComboBox:!editable:on { background-color: rgb(0, 47, 83); } "
        "QComboBox:on { padding-top: 3px; padding-left: 4px; } QComboBox::down-arrow:on { top: 1px; left: 1px; } "
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 20px; "
        "border-top-right-radius: 3px; border-bottom-right-radius: 3px; } QComboBox::down-arrow { border-image: "
        "url(:/new/prefix1/image/arrow_sans_down_black.png); } QComboBox QAbstractItemView { border: 2px solid "
        "darkgray; selection-background-color: lightgray; border-radius:3px; }";
    static constexpr const char *EnterStyle =
        "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: rgb(150,150, 150); "
        "background-color: rgb(0, 47, 83); } QToolButton:hover { background-color: rgb(0, 56, 100); } "
        "QToolButton:pressed { background-color: rgb(0, 56, 100); }";
    static constexpr const char *MuteStyle =
        "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: rgb(229, "
        "74, 74); } QToolButton:hover { background-color: rgb(255, 79, 79); } QToolButton:pressed { "
        "background-color: rgba(221, 242, 255,0); }";
    static constexpr const char *PflStyle =
        "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: rgb(223, "
        "223, 89); } QToolButton:hover { background-color: rgb(241, 241, 96); } QToolButton:pressed { "
        "background-color: rgba(221, 242, 255,0); }";
    static constexpr const char *LevelStyle =
        "QLabel { border:1px solid rgb(194, 194, 194); color:rgb(255,255,255); border-radius:2px; }";
    static constexpr const char *FaderStyle =
        "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 20 0px; } "
        "QSlider::handle:vertical { height:40px; width:10px; margin: -20 -11px; border-image: "
        "url(:/new/prefix1/image/Fader.png); } QSlider::handle:vertical:focus { border-image: "
        "url(:/new/prefix1/image/Fader_hover .png); } QSlider::handle:vertical:hover { border-image: "
        "url(:/new/prefix1/image/Fader_hover .png); }";
    static constexpr const char *ControlRule =
        "QWidget#widget_control{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); "
        "border-radius:6px; }";
    static constexpr const char *FrameStyle =
        "QFrame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }";
    static constexpr const char *BarFrameStyle = "QFrame { border:0px; }";
    static constexpr const char *TopBarStyle =
        "QProgressBar { text-align: center; border: 1px solid grey; border-top-right-radius: 7px; "
        "border-top-left-radius: 7px; border-bottom:0px; background-color: rgba(255, 0, 0,50); } "
        "QProgressBar::chunk { background-color: rgb(220, 0, 0); border-top-right-radius: 6px; "
        "border-top-left-radius: 6px; }";
    static constexpr const char *MiddleBarStyle =
        "QProgressBar { text-align: center; border: 1px solid grey; border-top:0px; border-bottom:0px; "
        "border-radius: 0px; background-color: rgba(255, 255, 0,50); } QProgressBar::chunk { background-color: "
        "rgb(220, 220, 0); }";
    static constexpr const char *BottomBarStyle =
        "QProgressBar { text-align: center; border: 1px solid grey; border-radius: 0px; border-top:0px; "
        "background-color: rgba(0, 255, 0 , 50); } QProgressBar::chunk { background-color: rgb(0, 220, 0); }";

    static constexpr int Max = 16777215;

    void setupUi(QWidget *MainView)
    {
        if (MainView->objectName().isEmpty())
            MainView->setObjectName(QString::fromUtf8("MainView"));
        MainView->resize(958, 656);
        MainView->setStyleSheet(QString::fromUtf8(PageStyle));

        verticalLayout_3 = new QVBoxLayout(MainView);
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(5, 5, 5, 5);

        // ---- the chart area ----
        widget_EQ_Frame = new QWidget(MainView);
        widget_EQ_Frame->setObjectName(QString::fromUtf8("widget_EQ_Frame"));
        widget_EQ_Frame->setMinimumSize(QSize(0, 200));
        widget_EQ_Frame->setMaximumSize(QSize(Max, Max));
        widget_EQ_Frame->setStyleSheet(QString::fromUtf8(EqFrameStyle));
        horizontalLayout = new QHBoxLayout(widget_EQ_Frame);
        horizontalLayout->setSpacing(2);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        widget_EQ_View = new Chartview(widget_EQ_Frame);
        widget_EQ_View->setObjectName(QString::fromUtf8("widget_EQ_View"));
        widget_EQ_View->setMinimumSize(QSize(0, 0));
        widget_EQ_View->setMaximumSize(QSize(Max, Max));
        widget_EQ_View->setSizeIncrement(QSize(0, 300));
        widget_EQ_View->setStyleSheet(QString::fromUtf8(ChartStyle));
        horizontalLayout_5 = new QHBoxLayout(widget_EQ_View);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(-1, -1, 20, 25);
        horizontalSpacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_5->addItem(horizontalSpacer);
        verticalLayout_6 = new QVBoxLayout();
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_6->addItem(verticalSpacer);
        toolButton_Reset = new QToolButton(widget_EQ_View);
        toolButton_Reset->setObjectName(QString::fromUtf8("toolButton_Reset"));
        toolButton_Reset->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        toolButton_Reset->setMinimumSize(QSize(50, 25));
        toolButton_Reset->setMaximumSize(QSize(50, 25));
        QFont resetFont;
        resetFont.setPointSize(11);
        resetFont.setBold(true);
        resetFont.setWeight(75);
        toolButton_Reset->setFont(resetFont);
        toolButton_Reset->setStyleSheet(QString::fromUtf8(ResetStyle));
        toolButton_Reset->setArrowType(Qt::NoArrow);
        verticalLayout_6->addWidget(toolButton_Reset);
        horizontalLayout_5->addLayout(verticalLayout_6);
        horizontalLayout->addWidget(widget_EQ_View);
        verticalLayout_3->addWidget(widget_EQ_Frame);

        // ---- the fixed lower row ----
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(2);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
        QFont pickerFont;
        pickerFont.setPointSize(10);

        const Strip input = {&frame, "frame", InputStripStyle, &verticalLayout_4, "verticalLayout_4",
                             &comboBox_INCH, "comboBox_INCH", 18, &horizontalLayout_3, "horizontalLayout_3",
                             &horizontalSpacer_2, &horizontalSpacer_3, 17, &verticalLayout, "verticalLayout",
                             &toolButton_Input_enter, "toolButton_Input_enter", &toolButton_Mute_Input,
                             "toolButton_Mute_Input", &toolButton_PFL_Input, "toolButton_PFL_Input",
                             &label_Input_Vol, "label_Input_Vol", &gridLayout_74, "gridLayout_74",
                             &horizontalSlider_Input, "horizontalSlider_Input",
                             {{&gridWidget_54, "gridWidget_54", &gridLayout_91, "gridLayout_91", &widget_157,
                               "widget_157", &vumeter_in_L, "vumeter_in_L", &widget_159, "widget_159"},
                              {&gridWidget_55, "gridWidget_55", &gridLayout_92, "gridLayout_92", &widget_160,
                               "widget_160", &vumeter_in_R, "vumeter_in_R", &widget_162, "widget_162"}}};
        const Strip output = {&frame_3, "frame_3", FrameStyle, &verticalLayout_5, "verticalLayout_5",
                              &comboBox_OUTCH, "comboBox_OUTCH", 7, &horizontalLayout_4, "horizontalLayout_4",
                              &horizontalSpacer_4, &horizontalSpacer_5, 20, &verticalLayout_2, "verticalLayout_2",
                              &toolButton_Output_enter, "toolButton_Output_enter", &toolButton_Mute_Output,
                              "toolButton_Mute_Output", &toolButton_PFL_Output, "toolButton_PFL_Output",
                              &label_Output_Vol, "label_Output_Vol", &gridLayout_75, "gridLayout_75",
                              &horizontalSlider_Output, "horizontalSlider_Output",
                              {{&gridWidget_56, "gridWidget_56", &gridLayout_93, "gridLayout_93", &widget_163,
                                "widget_163", &vumeter_out_L, "vumeter_out_L", &widget_165, "widget_165"},
                               {&gridWidget_57, "gridWidget_57", &gridLayout_94, "gridLayout_94", &widget_166,
                                "widget_166", &vumeter_out_R, "vumeter_out_R", &widget_168, "widget_168"}}};

        buildStrip(MainView, input, pickerFont);

        widget_control = new QWidget(MainView);
        widget_control->setObjectName(QString::fromUtf8("widget_control"));
        widget_control->setMinimumSize(QSize(690, 380));
        widget_control->setMaximumSize(QSize(Max, 380));
        widget_control->setStyleSheet(QString::fromUtf8(ControlRule) + QLatin1Char(' ') + QString::fromUtf8(PickerStyle));
        horizontalLayout_2->addWidget(widget_control);

        buildStrip(MainView, output, pickerFont);

        frame_LR = new QFrame(MainView);
        frame_LR->setObjectName(QString::fromUtf8("frame_LR"));
        frame_LR->setMinimumSize(QSize(50, 380));
        frame_LR->setMaximumSize(QSize(50, 380));
        frame_LR->setStyleSheet(QString::fromUtf8(FrameStyle));
        frame_LR->setFrameShape(QFrame::NoFrame);
        frame_LR->setFrameShadow(QFrame::Raised);
        horizontalLayout_17 = new QHBoxLayout(frame_LR);
        horizontalLayout_17->setSpacing(2);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(8, 0, 8, 0);
        // Top (120..127) over middle (90..120) over bottom (0..90).
        FormParts::buildLevelColumns(
            {{&progressBar_L, &progressBar_R},
             {&verticalLayout_7, &verticalLayout_8},
             {{&progressBar_L3, &progressBar_L2, &progressBar_L1}, {&progressBar_R3, &progressBar_R2, &progressBar_R1}}},
            frame_LR, horizontalLayout_17,
            {QSize(17, 372), BarFrameStyle, {40, 110, 220}, {TopBarStyle, MiddleBarStyle, BottomBarStyle},
             {"verticalLayout_7", "verticalLayout_8"}});
        horizontalLayout_2->addWidget(frame_LR);
        verticalLayout_3->addLayout(horizontalLayout_2);

        retranslateUi(MainView);
        QMetaObject::connectSlotsByName(MainView);
    }

    void retranslateUi(QWidget *MainView)
    {
        auto tr = [](const char *source) { return QCoreApplication::translate("MainView", source, nullptr); };
        MainView->setWindowTitle(tr("Form"));
        toolButton_Reset->setText(tr("重置"));
        const char *const inputs[18] = {"通道1", "通道2", "通道3", "通道4", "通道5", "通道6", "通道7", "通道8", "通道9",
                                        "通道10", "通道11", "通道12", "立体声1", "立体声2", "立体声3", "数字",
                                        "效果1", "效果2"};
        for (int i = 0; i < 18; ++i)
            comboBox_INCH->setItemText(i, tr(inputs[i]));
        toolButton_Input_enter->setText(tr("进入"));
        toolButton_Mute_Input->setText(tr("静音"));
        toolButton_PFL_Input->setText(tr("监听"));
        label_Input_Vol->setText(QString());
        const char *const outputs[7] = {"主通道", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6", "辅助7/8"};
        for (int i = 0; i < 7; ++i)
            comboBox_OUTCH->setItemText(i, tr(outputs[i]));
        toolButton_Output_enter->setText(tr("进入"));
        toolButton_Mute_Output->setText(tr("静音"));
        toolButton_PFL_Output->setText(tr("监听"));
        label_Output_Vol->setText(QString());
        for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                                  progressBar_R1})
            bar->setFormat(QString());
    }

private:
    struct MeterColumn {
        QWidget **column;
        const char *columnName;
        QGridLayout **grid;
        const char *gridName;
        QWidget **above;
        const char *aboveName;
        Vumeter2 **meter;
        const char *meterName;
        QWidget **below;
        const char *belowName;
    };
    struct Strip {
        QFrame **frame;
        const char *frameName;
        const char *frameSheet;
        QVBoxLayout **outer;
        const char *outerName;
        DComboBox **picker;
        const char *pickerName;
        int placeholders;
        QHBoxLayout **row;
        const char *rowName;
        QSpacerItem **leftSpacer;
        QSpacerItem **rightSpacer;
        int spacerHeight;
        QVBoxLayout **controls;
        const char *controlsName;
        QToolButton **enter;
        const char *enterName;
        QToolButton **mute;
        const char *muteName;
        QToolButton **pfl;
        const char *pflName;
        QLabel **level;
        const char *levelName;
        QGridLayout **faderGrid;
        const char *faderGridName;
        DSlider **fader;
        const char *faderName;
        MeterColumn meters[2];
    };

    static QToolButton *stripButton(QWidget *parent, const char *name, const char *sheet)
    {
        auto *b = new QToolButton(parent);
        b->setObjectName(QString::fromUtf8(name));
        b->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        b->setMinimumSize(QSize(60, 25));
        b->setMaximumSize(QSize(60, 25));
        b->setStyleSheet(QString::fromUtf8(sheet));
        b->setArrowType(Qt::NoArrow);
        return b;
    }

    void buildStrip(QWidget *page, const Strip &s, const QFont &pickerFont)
    {
        QFrame *f = new QFrame(page);
        *s.frame = f;
        f->setObjectName(QString::fromUtf8(s.frameName));
        f->setMinimumSize(QSize(90, 380));
        f->setMaximumSize(QSize(90, 380));
        f->setStyleSheet(QString::fromUtf8(s.frameSheet));
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        *s.outer = new QVBoxLayout(f);
        (*s.outer)->setObjectName(QString::fromUtf8(s.outerName));
        (*s.outer)->setContentsMargins(4, 3, 4, 2);
        DComboBox *picker = new DComboBox(f);
        *s.picker = picker;
        for (int i = 0; i < s.placeholders; ++i)
            picker->addItem(QString());
        picker->setObjectName(QString::fromUtf8(s.pickerName));
        picker->setMinimumSize(QSize(80, 30));
        picker->setMaximumSize(QSize(80, 30));
        picker->setFont(pickerFont);
        picker->setFocusPolicy(Qt::StrongFocus);
        picker->setStyleSheet(QString::fromUtf8(PickerStyle));
        (*s.outer)->addWidget(picker);

        *s.row = new QHBoxLayout();
        (*s.row)->setSpacing(0);
        (*s.row)->setObjectName(QString::fromUtf8(s.rowName));
        *s.leftSpacer = new QSpacerItem(9, s.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
        (*s.row)->addItem(*s.leftSpacer);
        *s.controls = new QVBoxLayout();
        (*s.controls)->setSpacing(2);
        (*s.controls)->setObjectName(QString::fromUtf8(s.controlsName));
        *s.enter = stripButton(f, s.enterName, EnterStyle);
        (*s.controls)->addWidget(*s.enter);
        *s.mute = stripButton(f, s.muteName, MuteStyle);
        (*s.controls)->addWidget(*s.mute);
        *s.pfl = stripButton(f, s.pflName, PflStyle);
        (*s.controls)->addWidget(*s.pfl);
        QLabel *level = new QLabel(f);
        *s.level = level;
        level->setObjectName(QString::fromUtf8(s.levelName));
        level->setMinimumSize(QSize(60, 20));
        level->setMaximumSize(QSize(60, 20));
        level->setStyleSheet(QString::fromUtf8(LevelStyle));
        level->setAlignment(Qt::AlignCenter);
        (*s.controls)->addWidget(level);

        *s.faderGrid = new QGridLayout();
        (*s.faderGrid)->setSpacing(0);
        (*s.faderGrid)->setObjectName(QString::fromUtf8(s.faderGridName));
        (*s.faderGrid)->setContentsMargins(-1, -1, 0, -1);
        DSlider *fader = new DSlider(f);
        *s.fader = fader;
        fader->setObjectName(QString::fromUtf8(s.faderName));
        fader->setMinimumSize(QSize(60, 100));
        fader->setMaximumSize(QSize(60, 296));
        fader->setSizeIncrement(QSize(20, 0));
        fader->setFocusPolicy(Qt::WheelFocus);
        fader->setStyleSheet(QString::fromUtf8(FaderStyle));
        fader->setMaximum(250);
        fader->setValue(50);
        fader->setOrientation(Qt::Vertical);
        fader->setTickPosition(QSlider::TicksBothSides);
        (*s.faderGrid)->addWidget(fader, 0, 0, 1, 1);
        for (int m = 0; m < 2; ++m) {
            const MeterColumn &c = s.meters[m];
            QWidget *column = new QWidget(f);
            *c.column = column;
            column->setObjectName(QString::fromUtf8(c.columnName));
            column->setMinimumSize(QSize(0, 100));
            column->setMaximumSize(QSize(7, 296));
            *c.grid = new QGridLayout(column);
            (*c.grid)->setSpacing(0);
            (*c.grid)->setObjectName(QString::fromUtf8(c.gridName));
            (*c.grid)->setContentsMargins(1, 1, 1, 1);
            *c.above = new QWidget(column);
            (*c.above)->setObjectName(QString::fromUtf8(c.aboveName));
            (*c.grid)->addWidget(*c.above, 0, 0, 1, 1);
            *c.meter = new Vumeter2(column);
            (*c.meter)->setObjectName(QString::fromUtf8(c.meterName));
            (*c.meter)->setMinimumSize(QSize(0, 0));
            (*c.meter)->setMaximumSize(QSize(Max, Max));
            (*c.grid)->addWidget(*c.meter, 1, 0, 1, 1);
            *c.below = new QWidget(column);
            (*c.below)->setObjectName(QString::fromUtf8(c.belowName));
            (*c.grid)->addWidget(*c.below, 2, 0, 1, 1);
            // The meter covers the middle seven fourteenths.
            (*c.grid)->setRowStretch(0, 4);
            (*c.grid)->setRowStretch(1, 7);
            (*c.grid)->setRowStretch(2, 3);
            (*s.faderGrid)->addWidget(column, 0, m + 1, 1, 1);
        }
        (*s.controls)->addLayout(*s.faderGrid);
        (*s.row)->addLayout(*s.controls);
        *s.rightSpacer = new QSpacerItem(9, s.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
        (*s.row)->addItem(*s.rightSpacer);
        (*s.outer)->addLayout(*s.row);
        horizontalLayout_2->addWidget(f);
    }
};

namespace Ui {
class MainView : public Ui_MainView {};
} // namespace Ui

#endif // UI_MAINVIEW_H
