// Form of the mono input editor, written by hand: the regular parts (lines,
// routing buttons, bands, send and dynamics rows) are built by loops over
// tables, in the order, with the names and properties of the designed form.
#ifndef UI_INPUTVIEW_H
#define UI_INPUTVIEW_H

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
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

class Ui_InputView
{
    using P = FormParts;

public:
    QVBoxLayout *verticalLayout_25;
    FormParts::TitleRow titleRow;
    QLabel *label_title;   // titleRow.title
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_10;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QToolButton *toolButton_to_SUB5;
    QToolButton *toolButton_to_SUB6;
    QToolButton *toolButton_to_SUB7;
    QToolButton *toolButton_to_SUB8;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;
    // channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *verticalSpacer_CH;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    DSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_5;
    QHBoxLayout *horizontalLayout_9;
    QLabel *label_T_Delay;
    QLabel *label_Delay;
    DSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    // EQ panel
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_28;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer_EQ;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_T_HPF;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QSpacerItem *horizontalSpacer_EQ;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *verticalSpacer_Captions;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    // band 1
    QFrame *frame_EQ1;
    QHBoxLayout *horizontalLayout_17;
    QVBoxLayout *verticalLayout_7;
    QLabel *label_18;
    QSpacerItem *verticalSpacer_Band1;
    QHBoxLayout *horizontalLayout_7;
    QSpacerItem *horizontalSpacer_Pass1L;
    QToolButton *toolButton_pass1;
    QSpacerItem *horizontalSpacer_Pass1R;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_Ls1L;
    QToolButton *toolButton_ls1;
    QSpacerItem *horizontalSpacer_Ls1R;
    QLineEdit *lineEdit_EQ_DB1;
    QLineEdit *lineEdit_EQ_Freq1;
    DDoubleSpinBox *doubleSpinBox_Q1;
    DSlider *horizontalSlider_DB1;
    // band 2
    QFrame *frame_EQ2;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_8;
    QLabel *label_19;
    QSpacerItem *verticalSpacer_Band2;
    QLineEdit *lineEdit_EQ_DB2;
    QLineEdit *lineEdit_EQ_Freq2;
    DDoubleSpinBox *doubleSpinBox_Q2;
    DSlider *horizontalSlider_DB2;
    // band 3
    QFrame *frame_EQ3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_9;
    QLabel *label_20;
    QSpacerItem *verticalSpacer_Band3;
    QLineEdit *lineEdit_EQ_DB3;
    QLineEdit *lineEdit_EQ_Freq3;
    DDoubleSpinBox *doubleSpinBox_Q3;
    DSlider *horizontalSlider_DB3;
    // band 4
    QFrame *frame_EQ5;
    QHBoxLayout *horizontalLayout_34;
    QVBoxLayout *verticalLayout_13;
    QLabel *label_26;
    QSpacerItem *verticalSpacer_Band4;
    QHBoxLayout *horizontalLayout_35;
    QSpacerItem *horizontalSpacer_Pass5L;
    QToolButton *toolButton_pass5;
    QSpacerItem *horizontalSpacer_Pass5R;
    QHBoxLayout *horizontalLayout_36;
    QSpacerItem *horizontalSpacer_Ls5L;
    QToolButton *toolButton_ls5;
    QSpacerItem *horizontalSpacer_Ls5R;
    QLineEdit *lineEdit_EQ_DB4;
    QLineEdit *lineEdit_EQ_Freq4;
    DDoubleSpinBox *doubleSpinBox_Q4;
    DSlider *horizontalSlider_DB4;
    // sends panel
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_T_SEND;
    QSpacerItem *verticalSpacer_Send;
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout_36;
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
    QToolButton *toolButton_auxiliary_Fader1;
    DSlider *horizontalSlider_AUX1_VOL_SEND;
    QVBoxLayout *verticalLayout_40;
    QHBoxLayout *horizontalLayout_42;
    QLabel *label_T_AUX2;
    QLabel *label_AUX2_VOL;
    QToolButton *toolButton_auxiliary_Fader2;
    DSlider *horizontalSlider_AUX2_VOL_SEND;
    // gate panel
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QSpacerItem *verticalSpacer_Gate;
    QVBoxLayout *verticalLayout_27;
    QHBoxLayout *horizontalLayout_30;
    QLabel *label_T_ATTACK;
    QLabel *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QVBoxLayout *verticalLayout_28;
    QHBoxLayout *horizontalLayout_31;
    QLabel *label_T_RELEASE;
    QLabel *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_32;
    QLabel *label_T_LIMIT;
    QLabel *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_33;
    QLabel *label_T_HOLD;
    QLabel *label_Hold;
    DSlider *horizontalSlider_Hold;
    // compressor panel
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_Comp;
    QVBoxLayout *verticalLayout_19;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_T_ATTACK_2;
    QLabel *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QVBoxLayout *verticalLayout_20;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_T_RELEASE_2;
    QLabel *label_release_Comp;
    DSlider *horizontalSlider_release;
    QVBoxLayout *verticalLayout_21;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_T_LIMIT_2;
    QLabel *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QVBoxLayout *verticalLayout_22;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_T_RATIO;
    QLabel *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;

    // Style sheets of the form.
    static constexpr const char *TitleStyle = "QLabel{ border:0px; color: rgb(255, 255, 255); }";
    static constexpr const char *CopyStyle =
        "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: rgb(150,150, 150); "
        "background-color: rgb(0, 47, 83); } QToolButton::menu-indicator{image:None;} "
        "QToolButton:hover { background-color: rgb(0, 56, 100); } "
        "QToolButton:pressed { background-color: rgb(0, 56, 100); }";
    static constexpr const char *LargeSwitchStyle =
        "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
        "QToolButton:hover { background-color: rgb(125, 248, 123); } "
        "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
    static constexpr const char *SmallSwitchStyle =
        "QToolButton { border-radius: 3px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
        "QToolButton:hover { background-color: rgb(125, 248, 123); } "
        "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
    static constexpr const char *ShelfStyle =
        "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
        "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, 230); } "
        "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
    static constexpr const char *RouteStripStyle =
        "QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }";
    static constexpr const char *ScrollAreaStyle = "QLabel { color:rgb(150,150,150); }";
    static constexpr const char *ContentsStyle =
        "QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0); }";
    static constexpr const char *HorizontalSliderStyle =
        "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; margin: 0 15px; } "
        "QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
        "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png); }";
    static constexpr const char *PanStyle =
        "QSlider::groove:horizontal { height:5px; background-color: rgba(255, 255, 255,0); } "
        "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
        "border-image: url(:/new/prefix1/image/button2.png); } "
        "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); border-radius:2px; } "
        "QSlider::sub-page:horizontal { margin-right:12px; background-color: rgb(100, 100,100); border-radius:2px; }";
    static constexpr const char *BandSliderStyle =
        "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 0px; } "
        "QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; "
        "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png); }";
    static constexpr const char *ClearLabelStyle = "background-color: rgba(211, 211, 211,0);";
    static constexpr const char *PanLabelStyle =
        "QLabel{ border:0px; border-radius:0px; background-color: rgba(211, 211, 211,0); }";
    static constexpr const char *SectionLabelStyle = "QLabel{ border:0px; }";

    // A panel's sheet names the panel itself.
    static QString panelStyle(const char *name, bool sliders)
    {
        QString sheet = QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); "
                                       "border:1px solid rgb(100,100,100); }").arg(QLatin1String(name));
        if (sliders)
            sheet += QLatin1Char(' ') + QLatin1String(HorizontalSliderStyle);
        return sheet;
    }
    static QString bandFrameStyle(const char *name)
    {
        return QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                .arg(QLatin1String(name));
    }

    void setupUi(QWidget *InputView)
    {
        FormParts::startForm(InputView, "InputView", QSize(879, 380), QSize(690, 380),
                             QSize(FormParts::Unbounded, 380));
        InputView->setStyleSheet(QString());

        verticalLayout_25 = new QVBoxLayout(InputView);
        verticalLayout_25->setSpacing(2);
        verticalLayout_25->setObjectName(QString::fromUtf8("verticalLayout_25"));
        verticalLayout_25->setContentsMargins(5, 5, 5, 2);

        // ---- title row ----
        P::buildTitleRow(titleRow, InputView, "horizontalLayout_8", "verticalLayout_12", "verticalLayout_24",
                         TitleStyle);
        label_title = titleRow.title;
        verticalLayout_25->addLayout(titleRow.layout);

        // ---- button row ----
        frame = new QFrame(InputView);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(0, 36));
        frame->setMaximumSize(QSize(16777215, 36));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        gridLayout = new QGridLayout(frame);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        toolButton_Copy = P::button(frame, "toolButton_Copy", QSize(80, 30), CopyStyle);
        gridLayout->addWidget(toolButton_Copy, 0, 0, 1, 1);
        toolButton_48V = P::button(frame, "toolButton_48V", QSize(80, 30), LargeSwitchStyle);
        gridLayout->addWidget(toolButton_48V, 0, 1, 1, 1);
        horizontalSpacer = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 0, 2, 1, 1);
        frame_2 = new QFrame(frame);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setMinimumSize(QSize(500, 30));
        frame_2->setMaximumSize(QSize(500, 35));
        frame_2->setStyleSheet(QString::fromUtf8(RouteStripStyle));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        horizontalLayout_10 = new QHBoxLayout(frame_2);
        horizontalLayout_10->setSpacing(1);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(1, 1, 1, 1);
        QToolButton **routes[10] = {&toolButton_to_L, &toolButton_to_R, &toolButton_to_SUB1, &toolButton_to_SUB2,
                                    &toolButton_to_SUB3, &toolButton_to_SUB4, &toolButton_to_SUB5,
                                    &toolButton_to_SUB6, &toolButton_to_SUB7, &toolButton_to_SUB8};
        for (int i = 0; i < 10; ++i) {
            const QByteArray name = i == 0 ? QByteArray("toolButton_to_L")
                    : i == 1 ? QByteArray("toolButton_to_R") : "toolButton_to_SUB" + QByteArray::number(i - 1);
            *routes[i] = P::button(frame_2, name.constData(), QSize(50, 30), LargeSwitchStyle);
            horizontalLayout_10->addWidget(*routes[i]);
        }
        gridLayout->addWidget(frame_2, 0, 3, 1, 1);
        verticalLayout_25->addWidget(frame);

        // ---- the scrolled panels ----
        scrollArea = new QScrollArea(InputView);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setMinimumSize(QSize(0, 295));
        scrollArea->setMaximumSize(QSize(16777215, 295));
        scrollArea->setStyleSheet(QString::fromUtf8(ScrollAreaStyle));
        scrollArea->setFrameShape(QFrame::StyledPanel);
        scrollArea->setFrameShadow(QFrame::Sunken);
        scrollArea->setWidgetResizable(true);
        scrollArea->setAlignment(Qt::AlignCenter);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2092, 276));
        scrollAreaWidgetContents->setMinimumSize(QSize(0, 275));
        scrollAreaWidgetContents->setStyleSheet(QString::fromUtf8(ContentsStyle));
        horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
        horizontalLayout_24->setSpacing(2);
        horizontalLayout_24->setObjectName(QString::fromUtf8("horizontalLayout_24"));
        horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

        setupChannelPanel();
        setupEqPanel();
        setupSendPanel();
        setupDynamicsPanel(true);
        setupDynamicsPanel(false);

        scrollArea->setWidget(scrollAreaWidgetContents);
        verticalLayout_25->addWidget(scrollArea);

        retranslateUi(InputView);
        QMetaObject::connectSlotsByName(InputView);
    }

    void retranslateUi(QWidget *InputView)
    {
        auto tr = [](const char *source) { return QCoreApplication::translate("InputView", source, nullptr); };
        InputView->setWindowTitle(tr("Form"));
        label_title->setText(tr("数字通道 "));
        toolButton_Copy->setText(tr("复制"));
        toolButton_48V->setText(tr("48V"));
        toolButton_to_L->setText(tr("L"));
        toolButton_to_R->setText(tr("R"));
        QToolButton *subs[8] = {toolButton_to_SUB1, toolButton_to_SUB2, toolButton_to_SUB3, toolButton_to_SUB4,
                                toolButton_to_SUB5, toolButton_to_SUB6, toolButton_to_SUB7, toolButton_to_SUB8};
        for (int i = 0; i < 8; ++i)
            subs[i]->setText(tr(("SUB" + QByteArray::number(i + 1)).constData()));
        label_T_GAIN_2->setText(tr("增益："));
        label_Gain->setText(tr("100dB"));
        label_T_Delay->setText(tr("延时："));
        label_Delay->setText(tr("100dB"));
        label_PAN->setText(QString());
        label_T_EQ->setText(tr("均衡器"));
        toolButton_eq_sw->setText(tr("开"));
        label_T_HPF->setText(tr("高通："));
        label_LCut->setText(tr("100Hz"));
        const char *const types[7] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                      "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
        for (int i = 0; i < 7; ++i)
            comboBox_L->setItemText(i, tr(types[i]));
        label_T_LPF->setText(tr("低通："));
        label_HCut->setText(tr("100Hz"));
        for (int i = 0; i < 7; ++i)
            comboBox_H->setItemText(i, tr(types[i]));
        label_T_GAIN->setText(tr("增益（dB）："));
        label_T_FREQ->setText(tr("频率（Hz）："));
        label_T_Q->setText(tr("Q值："));
        label_18->setText(tr("1"));
        toolButton_pass1->setText(tr("P"));
        toolButton_ls1->setText(tr("LS"));
        lineEdit_EQ_DB1->setText(QString());
        lineEdit_EQ_Freq1->setText(QString());
        label_19->setText(tr("2"));
        lineEdit_EQ_DB2->setText(QString());
        lineEdit_EQ_Freq2->setText(QString());
        label_20->setText(tr("3"));
        lineEdit_EQ_DB3->setText(QString());
        lineEdit_EQ_Freq3->setText(QString());
        label_26->setText(tr("4"));
        toolButton_pass5->setText(tr("P"));
        toolButton_ls5->setText(tr("HS"));
        lineEdit_EQ_DB4->setText(QString());
        lineEdit_EQ_Freq4->setText(QString());
        label_T_SEND->setText(tr("音量派送"));
        label_T_Fx1->setText(tr("效果1："));
        label_EFF_VOL_SEND->setText(tr("100Hz"));
        label_T_Fx2->setText(tr("效果2："));
        label_EFF2_VOL_SEND->setText(tr("100Hz"));
        label_T_Fx3->setText(tr("效果3："));
        label_EFF3_VOL_SEND->setText(tr("100Hz"));
        label_T_Fx4->setText(tr("效果4："));
        label_EFF4_VOL_SEND->setText(tr("100Hz"));
        label_T_AUX1->setText(tr("辅助1："));
        label_AUX1_VOL->setText(tr("100Hz"));
        toolButton_auxiliary_Fader1->setText(tr("推子前"));
        label_T_AUX2->setText(tr("辅助2："));
        label_AUX2_VOL->setText(tr("100Hz"));
        toolButton_auxiliary_Fader2->setText(tr("推子后"));
        label_T_GATE->setText(tr("噪声门"));
        toolButton_gate_sw->setText(tr("开"));
        label_T_ATTACK->setText(tr("启动时间："));
        label_Start_time_Gate->setText(tr("100Hz"));
        label_T_RELEASE->setText(tr("释放时间："));
        label_release_Gate->setText(tr("100Hz"));
        label_T_LIMIT->setText(tr("阀值："));
        label_Limiter_Gate->setText(tr("100Hz"));
        label_T_HOLD->setText(tr("保持时间："));
        label_Hold->setText(tr("100Hz"));
        label_T_COMP->setText(tr("压限器"));
        toolButton_comp_sw->setText(tr("开"));
        label_T_ATTACK_2->setText(tr("启动时间："));
        label_Start_time_Comp->setText(tr("100Hz"));
        label_T_RELEASE_2->setText(tr("释放时间："));
        label_release_Comp->setText(tr("100Hz"));
        label_T_LIMIT_2->setText(tr("阀值："));
        label_Limiter_Comp->setText(tr("100Hz"));
        label_T_RATIO->setText(tr("比率："));
        label_ratio_Comp->setText(tr("100Hz"));
    }

private:
    static QLabel *label(QWidget *parent, const char *name, const char *sheet)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromUtf8(name));
        if (sheet)
            l->setStyleSheet(QString::fromUtf8(sheet));
        return l;
    }
    // Sliders take their range before their value, so the value holds.
    static DSlider *slider(QWidget *parent, const char *name, Qt::Orientation orientation, int max, int value,
                           int single, int page, const char *sheet)
    {
        auto *s = new DSlider(parent);
        s->setObjectName(QString::fromUtf8(name));
        s->setFocusPolicy(Qt::WheelFocus);
        if (sheet)
            s->setStyleSheet(QString::fromUtf8(sheet));
        s->setMinimum(0);
        s->setMaximum(max);
        s->setSingleStep(single);
        s->setPageStep(page);
        s->setValue(value);
        s->setOrientation(orientation);
        s->setTickPosition(QSlider::NoTicks);
        return s;
    }
    static QFrame *panel(QWidget *parent, const char *name, const QString &sheet)
    {
        QFrame *f = P::frame(parent, QString::fromUtf8(name), true);
        f->setStyleSheet(sheet);
        return f;
    }

    // A caption over a value label (vertical, then horizontal layout), and the row's slider below.
    struct Row {
        QVBoxLayout **vertical;
        const char *verticalName;
        QHBoxLayout **horizontal;
        const char *horizontalName;
        QLabel **caption;
        const char *captionName;
        QLabel **value;
        const char *valueName;
        int valueMaxWidth;          // 0: height 20 only
        QToolButton **button;       // null: none
        const char *buttonName;
        DSlider **slider;
        const char *sliderName;
        int max;
        int single;
        int page;
    };
    void addRow(QWidget *parent, QVBoxLayout *into, const Row &r, bool sendRow)
    {
        *r.vertical = P::vbox(r.verticalName, 1);
        *r.horizontal = P::hbox(r.horizontalName, 0);
        *r.caption = label(parent, r.captionName, sendRow ? ClearLabelStyle : nullptr);
        (*r.caption)->setMinimumSize(QSize(80, 0));
        (*r.caption)->setMaximumSize(QSize(80, 20));
        (*r.horizontal)->addWidget(*r.caption);
        *r.value = label(parent, r.valueName, sendRow ? ClearLabelStyle : nullptr);
        if (r.valueMaxWidth > 0) {
            (*r.value)->setMinimumSize(QSize(20, 20));
            (*r.value)->setMaximumSize(QSize(r.valueMaxWidth, 20));
        } else {
            (*r.value)->setMinimumSize(QSize(0, 20));
            (*r.value)->setMaximumSize(QSize(16777215, 20));
        }
        (*r.horizontal)->addWidget(*r.value);
        if (r.button) {
            *r.button = P::button(parent, r.buttonName, QSize(50, 20), SmallSwitchStyle);
            (*r.horizontal)->addWidget(*r.button);
        }
        (*r.vertical)->addLayout(*r.horizontal);
        *r.slider = slider(parent, r.sliderName, Qt::Horizontal, r.max, 0, r.single, r.page, nullptr);
        if (sendRow) {
            P::setFixed(*r.slider, QSize(210, 20));
        } else {
            (*r.slider)->setMinimumSize(QSize(250, 20));
            (*r.slider)->setMaximumSize(QSize(300, 20));
        }
        (*r.vertical)->addWidget(*r.slider);
        into->addLayout(*r.vertical);
    }

    void setupChannelPanel()
    {
        frame_CH = panel(scrollAreaWidgetContents, "frame_CH", panelStyle("frame_CH", false));
        P::setFixed(frame_CH, QSize(230, 275));
        verticalLayout_3 = new QVBoxLayout(frame_CH);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(5, 5, 5, 5);
        verticalSpacer_CH = P::vspacer(20, 74);
        verticalLayout_3->addItem(verticalSpacer_CH);

        struct Line {
            QVBoxLayout **vertical;
            const char *verticalName;
            QHBoxLayout **horizontal;
            const char *horizontalName;
            QLabel **caption;
            const char *captionName;
            QLabel **value;
            const char *valueName;
            DSlider **slider;
            const char *sliderName;
            int max;
        };
        const Line lines[2] = {
            {&verticalLayout, "verticalLayout", &horizontalLayout, "horizontalLayout", &label_T_GAIN_2,
             "label_T_GAIN_2", &label_Gain, "label_Gain", &horizontalSlider_Gain, "horizontalSlider_Gain", 73},
            {&verticalLayout_5, "verticalLayout_5", &horizontalLayout_9, "horizontalLayout_9", &label_T_Delay,
             "label_T_Delay", &label_Delay, "label_Delay", &horizontalSlider_Delay, "horizontalSlider_Delay", 100},
        };
        for (const Line &l : lines) {
            *l.vertical = P::vbox(l.verticalName, 1);
            *l.horizontal = P::hbox(l.horizontalName, 0);
            *l.caption = label(frame_CH, l.captionName, ClearLabelStyle);
            (*l.caption)->setMaximumSize(QSize(40, 20));
            (*l.horizontal)->addWidget(*l.caption);
            *l.value = label(frame_CH, l.valueName, ClearLabelStyle);
            (*l.value)->setMinimumSize(QSize(0, 20));
            (*l.value)->setMaximumSize(QSize(16777215, 20));
            (*l.horizontal)->addWidget(*l.value);
            (*l.vertical)->addLayout(*l.horizontal);
            *l.slider = slider(frame_CH, l.sliderName, Qt::Horizontal, l.max, 0, 1, 10, HorizontalSliderStyle);
            (*l.slider)->setMinimumSize(QSize(200, 20));
            (*l.slider)->setMaximumSize(QSize(300, 20));
            (*l.vertical)->addWidget(*l.slider);
            verticalLayout_3->addLayout(*l.vertical);
        }

        verticalLayout_11 = P::vbox("verticalLayout_11", 0);
        horizontalLayout_27 = P::hbox("horizontalLayout_27", 0);
        label_PAN = label(frame_CH, "label_PAN", PanLabelStyle);
        label_PAN->setMinimumSize(QSize(50, 20));
        label_PAN->setMaximumSize(QSize(2000, 20));
        label_PAN->setAlignment(Qt::AlignCenter);
        horizontalLayout_27->addWidget(label_PAN);
        verticalLayout_11->addLayout(horizontalLayout_27);
        horizontalSlider_Pan = slider(frame_CH, "horizontalSlider_Pan", Qt::Horizontal, 200, 50, 1, 10, PanStyle);
        horizontalSlider_Pan->setMinimumSize(QSize(200, 0));
        verticalLayout_11->addWidget(horizontalSlider_Pan);
        verticalLayout_3->addLayout(verticalLayout_11);
        horizontalLayout_24->addWidget(frame_CH);
    }

    void setupEqPanel()
    {
        frame_EQ = panel(scrollAreaWidgetContents, "frame_EQ", panelStyle("frame_EQ", false));
        P::setFixed(frame_EQ, QSize(858, 275));
        horizontalLayout_28 = new QHBoxLayout(frame_EQ);
        horizontalLayout_28->setObjectName(QString::fromUtf8("horizontalLayout_28"));
        horizontalLayout_28->setContentsMargins(5, 5, 5, 5);
        verticalLayout_18 = P::vbox("verticalLayout_18");
        horizontalLayout_3 = P::hbox("horizontalLayout_3");
        label_T_EQ = label(frame_EQ, "label_T_EQ", nullptr);
        label_T_EQ->setMinimumSize(QSize(80, 30));
        label_T_EQ->setMaximumSize(QSize(40, 30));
        QFont eqFont;
        eqFont.setPointSize(11);
        eqFont.setBold(true);
        eqFont.setWeight(75);
        label_T_EQ->setFont(eqFont);
        label_T_EQ->setAlignment(Qt::AlignCenter);
        horizontalLayout_3->addWidget(label_T_EQ);
        toolButton_eq_sw = P::button(frame_EQ, "toolButton_eq_sw", QSize(50, 30), LargeSwitchStyle);
        horizontalLayout_3->addWidget(toolButton_eq_sw);
        verticalLayout_18->addLayout(horizontalLayout_3);
        verticalSpacer_EQ = P::vspacer(20, 40);
        verticalLayout_18->addItem(verticalSpacer_EQ);

        struct Cut {
            QVBoxLayout **vertical;
            const char *verticalName;
            QHBoxLayout **horizontal;
            const char *horizontalName;
            QLabel **caption;
            const char *captionName;
            QLabel **value;
            const char *valueName;
            DComboBox **combo;
            const char *comboName;
            DSlider **slider;
            const char *sliderName;
        };
        const Cut cuts[2] = {
            {&verticalLayout_16, "verticalLayout_16", &horizontalLayout_21, "horizontalLayout_21", &label_T_HPF,
             "label_T_HPF", &label_LCut, "label_LCut", &comboBox_L, "comboBox_L", &horizontalSlider_LCut,
             "horizontalSlider_LCut"},
            {&verticalLayout_17, "verticalLayout_17", &horizontalLayout_22, "horizontalLayout_22", &label_T_LPF,
             "label_T_LPF", &label_HCut, "label_HCut", &comboBox_H, "comboBox_H", &horizontalSlider_HCut,
             "horizontalSlider_HCut"},
        };
        QFont comboFont;
        comboFont.setPointSize(10);
        for (const Cut &c : cuts) {
            *c.vertical = P::vbox(c.verticalName, 1);
            if (c.vertical == &verticalLayout_17)
                verticalLayout_17->setContentsMargins(-1, -1, -1, 0);
            *c.horizontal = P::hbox(c.horizontalName, 0);
            *c.caption = label(frame_EQ, c.captionName, ClearLabelStyle);
            (*c.caption)->setMinimumSize(QSize(40, 0));
            (*c.caption)->setMaximumSize(QSize(40, 20));
            (*c.horizontal)->addWidget(*c.caption);
            *c.value = label(frame_EQ, c.valueName, ClearLabelStyle);
            (*c.horizontal)->addWidget(*c.value);
            *c.combo = new DComboBox(frame_EQ);
            for (int i = 0; i < 7; ++i)
                (*c.combo)->addItem(QString());
            (*c.combo)->setObjectName(QString::fromUtf8(c.comboName));
            P::setFixed(*c.combo, QSize(110, 20));
            (*c.combo)->setFont(comboFont);
            (*c.combo)->setFocusPolicy(Qt::StrongFocus);
            if (c.combo == &comboBox_L) {
                comboBox_L->setLayoutDirection(Qt::LeftToRight);
                comboBox_L->setInsertPolicy(QComboBox::InsertAtCurrent);
                comboBox_L->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            }
            (*c.horizontal)->addWidget(*c.combo);
            (*c.vertical)->addLayout(*c.horizontal);
            *c.slider = slider(frame_EQ, c.sliderName, Qt::Horizontal, 1000, 0, 1, 10, HorizontalSliderStyle);
            P::setFixed(*c.slider, QSize(225, 20));
            (*c.vertical)->addWidget(*c.slider);
            verticalLayout_18->addLayout(*c.vertical);
        }
        horizontalLayout_28->addLayout(verticalLayout_18);
        horizontalSpacer_EQ = P::hspacer(100, 20);
        horizontalLayout_28->addItem(horizontalSpacer_EQ);

        horizontalLayout_23 = P::hbox("horizontalLayout_23", 6);
        verticalLayout_14 = P::vbox("verticalLayout_14", 15);
        verticalLayout_14->setContentsMargins(0, 0, 0, 12);
        verticalSpacer_Captions = P::vspacer(20, 40);
        verticalLayout_14->addItem(verticalSpacer_Captions);
        label_T_GAIN = label(frame_EQ, "label_T_GAIN", nullptr);
        verticalLayout_14->addWidget(label_T_GAIN);
        label_T_FREQ = label(frame_EQ, "label_T_FREQ", nullptr);
        verticalLayout_14->addWidget(label_T_FREQ);
        label_T_Q = label(frame_EQ, "label_T_Q", nullptr);
        verticalLayout_14->addWidget(label_T_Q);
        horizontalLayout_23->addLayout(verticalLayout_14);

        struct Band {
            QFrame **frame;
            const char *frameName;
            QHBoxLayout **horizontal;
            const char *horizontalName;
            QVBoxLayout **vertical;
            const char *verticalName;
            QLabel **number;
            const char *numberName;
            QSpacerItem **spacer;
            // Bands 1 and 4: a peak row and a shelf row.
            QHBoxLayout **peakRow;
            const char *peakRowName;
            QSpacerItem **peakLeft;
            QToolButton **peak;
            const char *peakName;
            QSpacerItem **peakRight;
            QHBoxLayout **shelfRow;
            const char *shelfRowName;
            QSpacerItem **shelfLeft;
            QToolButton **shelf;
            const char *shelfName;
            QSpacerItem **shelfRight;
            QLineEdit **gain;
            const char *gainName;
            QLineEdit **freq;
            const char *freqName;
            DDoubleSpinBox **q;
            const char *qName;
            DSlider **slider;
            const char *sliderName;
        };
        const Band bands[4] = {
            {&frame_EQ1, "frame_EQ1", &horizontalLayout_17, "horizontalLayout_17", &verticalLayout_7,
             "verticalLayout_7", &label_18, "label_18", &verticalSpacer_Band1, &horizontalLayout_7,
             "horizontalLayout_7", &horizontalSpacer_Pass1L, &toolButton_pass1, "toolButton_pass1",
             &horizontalSpacer_Pass1R, &horizontalLayout_4, "horizontalLayout_4", &horizontalSpacer_Ls1L,
             &toolButton_ls1, "toolButton_ls1", &horizontalSpacer_Ls1R, &lineEdit_EQ_DB1, "lineEdit_EQ_DB1",
             &lineEdit_EQ_Freq1, "lineEdit_EQ_Freq1", &doubleSpinBox_Q1, "doubleSpinBox_Q1", &horizontalSlider_DB1,
             "horizontalSlider_DB1"},
            {&frame_EQ2, "frame_EQ2", &horizontalLayout_5, "horizontalLayout_5", &verticalLayout_8,
             "verticalLayout_8", &label_19, "label_19", &verticalSpacer_Band2, nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lineEdit_EQ_DB2,
             "lineEdit_EQ_DB2", &lineEdit_EQ_Freq2, "lineEdit_EQ_Freq2", &doubleSpinBox_Q2, "doubleSpinBox_Q2",
             &horizontalSlider_DB2, "horizontalSlider_DB2"},
            {&frame_EQ3, "frame_EQ3", &horizontalLayout_6, "horizontalLayout_6", &verticalLayout_9,
             "verticalLayout_9", &label_20, "label_20", &verticalSpacer_Band3, nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lineEdit_EQ_DB3,
             "lineEdit_EQ_DB3", &lineEdit_EQ_Freq3, "lineEdit_EQ_Freq3", &doubleSpinBox_Q3, "doubleSpinBox_Q3",
             &horizontalSlider_DB3, "horizontalSlider_DB3"},
            {&frame_EQ5, "frame_EQ5", &horizontalLayout_34, "horizontalLayout_34", &verticalLayout_13,
             "verticalLayout_13", &label_26, "label_26", &verticalSpacer_Band4, &horizontalLayout_35,
             "horizontalLayout_35", &horizontalSpacer_Pass5L, &toolButton_pass5, "toolButton_pass5",
             &horizontalSpacer_Pass5R, &horizontalLayout_36, "horizontalLayout_36", &horizontalSpacer_Ls5L,
             &toolButton_ls5, "toolButton_ls5", &horizontalSpacer_Ls5R, &lineEdit_EQ_DB4, "lineEdit_EQ_DB4",
             &lineEdit_EQ_Freq4, "lineEdit_EQ_Freq4", &doubleSpinBox_Q4, "doubleSpinBox_Q4", &horizontalSlider_DB4,
             "horizontalSlider_DB4"},
        };
        for (const Band &b : bands) {
            QFrame *f = panel(frame_EQ, b.frameName, bandFrameStyle(b.frameName));
            *b.frame = f;
            P::setFixed(f, QSize(98, 250));
            *b.horizontal = new QHBoxLayout(f);
            (*b.horizontal)->setObjectName(QString::fromUtf8(b.horizontalName));
            (*b.horizontal)->setContentsMargins(4, 4, 4, 4);
            *b.vertical = P::vbox(b.verticalName);
            *b.number = label(f, b.numberName, nullptr);
            P::setFixed(*b.number, QSize(30, 30));
            (*b.number)->setAlignment(Qt::AlignCenter);
            (*b.vertical)->addWidget(*b.number);
            *b.spacer = P::vspacer(50, 13);
            (*b.vertical)->addItem(*b.spacer);
            if (b.peakRow) {
                struct ShapeRow {
                    QHBoxLayout **row;
                    const char *rowName;
                    QSpacerItem **left;
                    QToolButton **button;
                    const char *buttonName;
                    QSpacerItem **right;
                    const char *sheet;
                };
                const ShapeRow rows[2] = {
                    {b.peakRow, b.peakRowName, b.peakLeft, b.peak, b.peakName, b.peakRight, SmallSwitchStyle},
                    {b.shelfRow, b.shelfRowName, b.shelfLeft, b.shelf, b.shelfName, b.shelfRight, ShelfStyle},
                };
                for (const ShapeRow &r : rows) {
                    *r.row = P::hbox(r.rowName);
                    *r.left = P::hspacer(18, 20);
                    (*r.row)->addItem(*r.left);
                    *r.button = P::button(f, r.buttonName, QSize(30, 30), r.sheet);
                    (*r.row)->addWidget(*r.button);
                    *r.right = P::hspacer(18, 20);
                    (*r.row)->addItem(*r.right);
                    (*b.vertical)->addLayout(*r.row);
                }
            }
            *b.gain = new QLineEdit(f);
            (*b.gain)->setObjectName(QString::fromUtf8(b.gainName));
            P::setFixed(*b.gain, QSize(60, 20));
            (*b.gain)->setMaxLength(5);
            (*b.gain)->setAlignment(Qt::AlignCenter);
            (*b.vertical)->addWidget(*b.gain);
            *b.freq = new QLineEdit(f);
            (*b.freq)->setObjectName(QString::fromUtf8(b.freqName));
            P::setFixed(*b.freq, QSize(60, 20));
            (*b.freq)->setAlignment(Qt::AlignCenter);
            (*b.vertical)->addWidget(*b.freq);
            *b.q = new DDoubleSpinBox(f);
            (*b.q)->setObjectName(QString::fromUtf8(b.qName));
            (*b.q)->setFocusPolicy(Qt::StrongFocus);
            (*b.q)->setDecimals(1);
            (*b.q)->setMinimum(0.3);
            (*b.q)->setMaximum(15.0);
            (*b.q)->setSingleStep(0.1);
            (*b.vertical)->addWidget(*b.q);
            (*b.horizontal)->addLayout(*b.vertical);
            *b.slider = slider(f, b.sliderName, Qt::Vertical, 240, 50, 1, 10, BandSliderStyle);
            (*b.slider)->setMinimumSize(QSize(0, 200));
            (*b.slider)->setMaximumSize(QSize(20, 200));
            (*b.horizontal)->addWidget(*b.slider);
            horizontalLayout_23->addWidget(f);
        }
        horizontalLayout_28->addLayout(horizontalLayout_23);
        horizontalLayout_24->addWidget(frame_EQ);
    }

    void setupSendPanel()
    {
        frame_send = panel(scrollAreaWidgetContents, "frame_send", panelStyle("frame_send", true));
        frame_send->setMinimumSize(QSize(448, 275));
        frame_send->setMaximumSize(QSize(672, 275));
        verticalLayout_4 = new QVBoxLayout(frame_send);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(5, 5, 5, 5);
        label_T_SEND = label(frame_send, "label_T_SEND", SectionLabelStyle);
        label_T_SEND->setMinimumSize(QSize(400, 30));
        label_T_SEND->setMaximumSize(QSize(800, 30));
        label_T_SEND->setFont(P::titleFont(11));
        label_T_SEND->setAlignment(Qt::AlignCenter);
        verticalLayout_4->addWidget(label_T_SEND);
        verticalSpacer_Send = P::vspacer(20, 54);
        verticalLayout_4->addItem(verticalSpacer_Send);
        horizontalLayout_2 = P::hbox("horizontalLayout_2");

        verticalLayout_36 = P::vbox("verticalLayout_36");
        const Row effects[4] = {
            {&verticalLayout_37, "verticalLayout_37", &horizontalLayout_39, "horizontalLayout_39", &label_T_Fx1,
             "label_T_Fx1", &label_EFF_VOL_SEND, "label_EFF_VOL_SEND", 160, nullptr, nullptr,
             &horizontalSlider_EFF1_VOL_SEND, "horizontalSlider_EFF1_VOL_SEND", 250, 1, 10},
            {&verticalLayout_38, "verticalLayout_38", &horizontalLayout_40, "horizontalLayout_40", &label_T_Fx2,
             "label_T_Fx2", &label_EFF2_VOL_SEND, "label_EFF2_VOL_SEND", 160, nullptr, nullptr,
             &horizontalSlider_EFF2_VOL_SEND, "horizontalSlider_EFF2_VOL_SEND", 250, 1, 10},
            {&verticalLayout_46, "verticalLayout_46", &horizontalLayout_47, "horizontalLayout_47", &label_T_Fx3,
             "label_T_Fx3", &label_EFF3_VOL_SEND, "label_EFF3_VOL_SEND", 160, nullptr, nullptr,
             &horizontalSlider_EFF3_VOL_SEND, "horizontalSlider_EFF3_VOL_SEND", 250, 1, 10},
            {&verticalLayout_47, "verticalLayout_47", &horizontalLayout_48, "horizontalLayout_48", &label_T_Fx4,
             "label_T_Fx4", &label_EFF4_VOL_SEND, "label_EFF4_VOL_SEND", 160, nullptr, nullptr,
             &horizontalSlider_EFF4_VOL_SEND, "horizontalSlider_EFF4_VOL_SEND", 250, 1, 10},
        };
        for (const Row &r : effects)
            addRow(frame_send, verticalLayout_36, r, true);
        horizontalLayout_2->addLayout(verticalLayout_36);

        verticalLayout_2 = P::vbox("verticalLayout_2");
        verticalSpacer_Aux = P::vspacer(20, 40);
        verticalLayout_2->addItem(verticalSpacer_Aux);
        const Row auxes[2] = {
            {&verticalLayout_39, "verticalLayout_39", &horizontalLayout_41, "horizontalLayout_41", &label_T_AUX1,
             "label_T_AUX1", &label_AUX1_VOL, "label_AUX1_VOL", 110, &toolButton_auxiliary_Fader1,
             "toolButton_auxiliary_Fader1", &horizontalSlider_AUX1_VOL_SEND, "horizontalSlider_AUX1_VOL_SEND",
             250, 1, 10},
            {&verticalLayout_40, "verticalLayout_40", &horizontalLayout_42, "horizontalLayout_42", &label_T_AUX2,
             "label_T_AUX2", &label_AUX2_VOL, "label_AUX2_VOL", 110, &toolButton_auxiliary_Fader2,
             "toolButton_auxiliary_Fader2", &horizontalSlider_AUX2_VOL_SEND, "horizontalSlider_AUX2_VOL_SEND",
             250, 1, 10},
        };
        for (const Row &r : auxes)
            addRow(frame_send, verticalLayout_2, r, true);
        horizontalLayout_2->addLayout(verticalLayout_2);
        verticalLayout_4->addLayout(horizontalLayout_2);
        horizontalLayout_24->addWidget(frame_send);
    }

    // The gate and the compressor panels are built alike.
    void setupDynamicsPanel(bool gate)
    {
        QFrame *f = panel(scrollAreaWidgetContents, gate ? "frame_Gate" : "frame_limiter",
                          panelStyle(gate ? "frame_Gate" : "frame_limiter", true));
        (gate ? frame_Gate : frame_limiter) = f;
        P::setFixed(f, QSize(272, 275));
        QVBoxLayout *outer = new QVBoxLayout(f);
        (gate ? verticalLayout_26 : verticalLayout_23) = outer;
        outer->setObjectName(QString::fromUtf8(gate ? "verticalLayout_26" : "verticalLayout_23"));
        outer->setContentsMargins(5, 5, 5, 5);
        QHBoxLayout *header = P::hbox(gate ? "horizontalLayout_29" : "horizontalLayout_26");
        (gate ? horizontalLayout_29 : horizontalLayout_26) = header;
        QLabel *section = label(f, gate ? "label_T_GATE" : "label_T_COMP", SectionLabelStyle);
        (gate ? label_T_GATE : label_T_COMP) = section;
        section->setMinimumSize(QSize(150, 30));
        section->setMaximumSize(QSize(300, 30));
        section->setFont(P::titleFont(11));
        section->setAlignment(Qt::AlignCenter);
        header->addWidget(section);
        QToolButton *onOff = P::button(f, gate ? "toolButton_gate_sw" : "toolButton_comp_sw", QSize(50, 30), SmallSwitchStyle);
        (gate ? toolButton_gate_sw : toolButton_comp_sw) = onOff;
        header->addWidget(onOff);
        outer->addLayout(header);
        QSpacerItem *spacer = P::vspacer(20, 54);
        (gate ? verticalSpacer_Gate : verticalSpacer_Comp) = spacer;
        outer->addItem(spacer);

        const Row gateRows[4] = {
            {&verticalLayout_27, "verticalLayout_27", &horizontalLayout_30, "horizontalLayout_30", &label_T_ATTACK,
             "label_T_ATTACK", &label_Start_time_Gate, "label_Start_time_Gate", 0, nullptr, nullptr,
             &horizontalSlider_Start_time_Gate, "horizontalSlider_Start_time_Gate", 127, 0, 1},
            {&verticalLayout_28, "verticalLayout_28", &horizontalLayout_31, "horizontalLayout_31", &label_T_RELEASE,
             "label_T_RELEASE", &label_release_Gate, "label_release_Gate", 0, nullptr, nullptr,
             &horizontalSlider_release_Gate, "horizontalSlider_release_Gate", 127, 1, 10},
            {&verticalLayout_29, "verticalLayout_29", &horizontalLayout_32, "horizontalLayout_32", &label_T_LIMIT,
             "label_T_LIMIT", &label_Limiter_Gate, "label_Limiter_Gate", 0, nullptr, nullptr,
             &horizontalSlider_Limiter_Gate, "horizontalSlider_Limiter_Gate", 32, 1, 10},
            {&verticalLayout_30, "verticalLayout_30", &horizontalLayout_33, "horizontalLayout_33", &label_T_HOLD,
             "label_T_HOLD", &label_Hold, "label_Hold", 0, nullptr, nullptr, &horizontalSlider_Hold,
             "horizontalSlider_Hold", 127, 1, 10},
        };
        const Row compRows[4] = {
            {&verticalLayout_19, "verticalLayout_19", &horizontalLayout_13, "horizontalLayout_13", &label_T_ATTACK_2,
             "label_T_ATTACK_2", &label_Start_time_Comp, "label_Start_time_Comp", 0, nullptr, nullptr,
             &horizontalSlider_Start_time, "horizontalSlider_Start_time", 127, 0, 1},
            {&verticalLayout_20, "verticalLayout_20", &horizontalLayout_14, "horizontalLayout_14", &label_T_RELEASE_2,
             "label_T_RELEASE_2", &label_release_Comp, "label_release_Comp", 0, nullptr, nullptr,
             &horizontalSlider_release, "horizontalSlider_release", 127, 1, 10},
            {&verticalLayout_21, "verticalLayout_21", &horizontalLayout_15, "horizontalLayout_15", &label_T_LIMIT_2,
             "label_T_LIMIT_2", &label_Limiter_Comp, "label_Limiter_Comp", 0, nullptr, nullptr,
             &horizontalSlider_Limiter, "horizontalSlider_Limiter", 56, 1, 10},
            {&verticalLayout_22, "verticalLayout_22", &horizontalLayout_16, "horizontalLayout_16", &label_T_RATIO,
             "label_T_RATIO", &label_ratio_Comp, "label_ratio_Comp", 0, nullptr, nullptr, &horizontalSlider_ratio,
             "horizontalSlider_ratio", 100, 1, 10},
        };
        const Row *rows = gate ? gateRows : compRows;
        for (int i = 0; i < 4; ++i)
            addRow(f, outer, rows[i], false);
        horizontalLayout_24->addWidget(f);
    }
};

namespace Ui {
class InputView : public Ui_InputView {};
} // namespace Ui

#endif // UI_INPUTVIEW_H
