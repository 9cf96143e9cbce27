#ifndef UI_EFF_VIEW_H
#define UI_EFF_VIEW_H

#include <QBoxLayout>
#include <QCoreApplication>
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
// program with its eight parameters). Written by hand in the layout Designer
// would produce; the families (rules, cut groups, bands, sends, parameters)
// are built by loops over the tables in setupUi and reached through arrays.
class Ui_EFF_View
{
public:
    enum : int { Rules = 6, Cuts = 2, Bands = 4, Sends = 9, Params = 8, EffectTypes = 16, UserPrograms = 20 };

    struct CutGroup
    {
        QVBoxLayout *group;
        QHBoxLayout *row;
        QLabel *caption;        // label_T_HPF / label_T_LPF
        QLabel *readout;        // label_LCut / label_HCut
        DComboBox *type;        // comboBox_L / comboBox_H
        DSlider *slider;        // horizontalSlider_LCut / horizontalSlider_HCut
    };

    struct BandColumn
    {
        QFrame *frame;                  // frame_EQ1, frame_EQ2, frame_EQ3, frame_EQ5
        QHBoxLayout *frameLayout;
        QVBoxLayout *stack;
        QLabel *number;
        QSpacerItem *numberSpacer;
        // Bands 1 and 4 only (null otherwise): the shape buttons in their rows.
        QHBoxLayout *passRow;
        QSpacerItem *passSpacers[2];
        QToolButton *pass;
        QHBoxLayout *shelfRow;
        QSpacerItem *shelfSpacers[2];
        QToolButton *shelf;
        QLineEdit *gainEdit;            // lineEdit_EQ_DBn
        QLineEdit *freqEdit;            // lineEdit_EQ_Freqn
        DDoubleSpinBox *q;              // doubleSpinBox_Qn
        DSlider *gain;                  // horizontalSlider_DBn, vertical
    };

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
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_2;
    QFrame *line[Rules];                // line_3 .. line_8
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QSpacerItem *saveSpacer;
    QToolButton *toolButton_Save;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *switchSpacer;
    CutGroup cut[Cuts];                 // 0 low cut, 1 high cut
    QSpacerItem *eqSpacer;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *captionSpacer;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    BandColumn band[Bands];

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
    static const char *horizontalSliderSheet()
    {
        return "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
               "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
               "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
    }

    void setupUi(QWidget *EFF_View)
    {
        FormParts::startForm(EFF_View, "EFF_View", QSize(893, 380), QSize(600, 380),
                             QSize(FormParts::Unbounded, 380));
        gridLayout_9 = new QGridLayout(EFF_View);
        name(gridLayout_9, "gridLayout_9");
        gridLayout_9->setSpacing(2);
        gridLayout_9->setContentsMargins(5, 5, 5, 5);

        setupTitle(EFF_View);
        setupSaveStrip(EFF_View);

        scrollArea = new QScrollArea(EFF_View);
        name(scrollArea, "scrollArea");
        scrollArea->setMinimumSize(QSize(0, 295));
        scrollArea->setMaximumSize(QSize(16777215, 295));
        scrollArea->setStyleSheet(QString::fromUtf8("QLabel{color:rgb(150,150,150);}"));
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        name(scrollAreaWidgetContents, "scrollAreaWidgetContents");
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2218, 276));
        scrollAreaWidgetContents->setMinimumSize(QSize(0, 275));
        scrollAreaWidgetContents->setStyleSheet(QString::fromUtf8(
            "QWidget#scrollAreaWidgetContents{background-color: rgb(0, 0, 0);border:1px rgb(0, 0, 0);}"));
        horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
        name(horizontalLayout_24, "horizontalLayout_24");
        horizontalLayout_24->setSpacing(2);
        horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

        setupEqPanel();
        horizontalLayout_24->addWidget(frame_EQ);
        setupSendPanel();
        horizontalLayout_24->addWidget(frame_send);
        setupEffectPanel();
        horizontalLayout_24->addWidget(frame_limiter);

        scrollArea->setWidget(scrollAreaWidgetContents);
        gridLayout_9->addWidget(scrollArea, 2, 0, 1, 1);

        retranslateUi(EFF_View);

        QMetaObject::connectSlotsByName(EFF_View);
    }

    void retranslateUi(QWidget *EFF_View)
    {
        static const char *const cutTypes[7] = {
            "Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB",
        };
        static const char *const bandNumbers[Bands] = {"1", "2", "3", "4"};
        static const char *const effectTypes[EffectTypes] = {
            "CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
            "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE", "FLANGER", "TREMOL",
        };
        static const char *const sendCaptions[Sends] = {
            "主通道：", "编组1：", "编组2：", "编组3：", "编组4：", "编组5：", "编组6：", "编组7：", "编组8：",
        };
        // In the order the form lays them out: Pre-Delay, DAMP, Rev-Colour, ...
        static const struct { int slot; const char *title; } paramTitles[Params] = {
            {6, "Pre-Delay"}, {7, "DAMP"}, {0, "Rev-Colour"}, {1, "Rev-Decay"},
            {2, "Echo-Delay"}, {3, "Echo-Repeat"}, {4, "Frequence"}, {5, "Depth"},
        };

        EFF_View->setWindowTitle(tr("Form"));
        label_title->setText(tr("效果通道"));
        toolButton_Save->setText(tr("FxSave"));
        label_T_EQ->setText(tr("均衡器"));
        toolButton_eq_sw->setText(tr("开"));
        static const char *const cutCaptions[Cuts] = {"高通：", "低通："};
        for (int c = 0; c < Cuts; ++c) {
            cut[c].caption->setText(tr(cutCaptions[c]));
            cut[c].readout->setText(tr("100Hz"));
            for (int i = 0; i < 7; ++i)
                cut[c].type->setItemText(i, tr(cutTypes[i]));
        }
        label_T_GAIN->setText(tr("增益（dB）："));
        label_T_FREQ->setText(tr("频率（Hz）："));
        label_T_Q->setText(tr("Q值："));
        for (int b = 0; b < Bands; ++b) {
            band[b].number->setText(tr(bandNumbers[b]));
            if (band[b].pass) {
                band[b].pass->setText(tr("P"));
                band[b].shelf->setText(tr(b == 0 ? "LS" : "HS"));
            }
            band[b].gainEdit->setText(QString());
            band[b].freqEdit->setText(QString());
        }
        for (int s = 0; s < Sends; ++s) {
            send[s].caption->setText(tr(sendCaptions[s]));
            send[s].value->setText(tr("100Hz"));
        }
        label_T_SEND->setText(tr("音量派送"));
        label_T_SEND_2->setText(tr("效果模式"));
        label_default_mode->setText(tr("预值效果模式"));
        for (int i = 0; i < EffectTypes; ++i)
            comboBox_effect_mode->setItemText(i, tr(effectTypes[i]));
        label_FxMode_T->setText(tr("FxMode"));
        for (int i = 0; i < UserPrograms; ++i)
            comboBox_UserMode->setItemText(i, tr(QStringLiteral("User-%1").arg(i + 1).toUtf8().constData()));
        for (const auto &p : paramTitles) {
            param[p.slot].title->setText(tr(p.title));
            param[p.slot].value->setText(tr("100Hz"));
        }
    }

private:
    static QString tr(const char *source) { return QCoreApplication::translate("EFF_View", source, nullptr); }

    template <class T>
    static T *name(T *object, const char *objectName)
    {
        object->setObjectName(QString::fromUtf8(objectName));
        return object;
    }

    static QFont boldFont(const char *family, int points)
    {
        QFont font;
        if (family)
            font.setFamily(QString::fromUtf8(family));
        font.setPointSize(points);
        font.setBold(true);
        font.setWeight(75);
        return font;
    }

    static const char *transparentSheet() { return "background-color: rgba(211, 211, 211,0);"; }

    static QString panelSheet(const char *objectName)
    {
        return QStringLiteral("QFrame#%1{border-radius:6px;background-color: rgb(60, 60,60);"
                              "border:1px solid rgb(100,100,100);}").arg(QLatin1String(objectName));
    }

    static void setFixed(QWidget *w, int width, int height)
    {
        w->setMinimumSize(QSize(width, height));
        w->setMaximumSize(QSize(width, height));
    }

    void setupTitle(QWidget *EFF_View)
    {
        horizontalLayout = name(new QHBoxLayout(), "horizontalLayout");
        QVBoxLayout *stacks[2];
        for (int side = 0; side < 2; ++side) {
            stacks[side] = name(new QVBoxLayout(), side == 0 ? "verticalLayout" : "verticalLayout_2");
            stacks[side]->setSpacing(10);
            for (int i = 0; i < 3; ++i) {
                const int r = side * 3 + i;
                QFrame *rule = new QFrame(EFF_View);
                rule->setObjectName(QStringLiteral("line_%1").arg(r + 3));
                rule->setMinimumSize(QSize(0, 3));
                rule->setMaximumSize(QSize(16777215, 3));
                rule->setStyleSheet(QString::fromUtf8("color: rgb(0, 0, 0);"));
                rule->setFrameShadow(QFrame::Plain);
                rule->setLineWidth(3);
                rule->setMidLineWidth(3);
                rule->setFrameShape(QFrame::HLine);
                stacks[side]->addWidget(rule);
                line[r] = rule;
            }
            horizontalLayout->addLayout(stacks[side]);
            if (side == 0) {
                label_title = name(new QLabel(EFF_View), "label_title");
                setFixed(label_title, 150, 30);
                label_title->setFont(boldFont("方正兰亭黑简体", 12));
                label_title->setStyleSheet(QString::fromUtf8("QLabel{border:0px;color: rgb(255, 255, 255);}"));
                label_title->setAlignment(Qt::AlignCenter);
                horizontalLayout->addWidget(label_title);
            }
        }
        verticalLayout = stacks[0];
        verticalLayout_2 = stacks[1];
        gridLayout_9->addLayout(horizontalLayout, 0, 0, 1, 1);
    }

    void setupSaveStrip(QWidget *EFF_View)
    {
        frame = name(new QFrame(EFF_View), "frame");
        frame->setMinimumSize(QSize(0, 36));
        frame->setMaximumSize(QSize(16777215, 36));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_25 = name(new QHBoxLayout(frame), "horizontalLayout_25");
        horizontalLayout_25->setSpacing(20);
        horizontalLayout_25->setContentsMargins(10, 0, 10, 0);
        saveSpacer = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_25->addItem(saveSpacer);
        toolButton_Save = name(new QToolButton(frame), "toolButton_Save");
        setFixed(toolButton_Save, 80, 30);
        toolButton_Save->setStyleSheet(QString::fromUtf8(
            "QToolButton{border: 1px solid rgb(50,50,50);border-radius:4px;color: rgb(150,150, 150);"
            "background-color: rgb(0, 47, 83);}"
            "QToolButton::menu-indicator{image:None;}"
            "QToolButton:hover{background-color: rgb(0, 56, 100);}"
            "QToolButton:pressed{background-color: rgb(0, 56, 100);}"));
        horizontalLayout_25->addWidget(toolButton_Save);
        gridLayout_9->addWidget(frame, 1, 0, 1, 1);
    }

    void setupEqPanel()
    {
        struct CutRow { const char *group, *row, *caption, *readout, *type, *slider; };
        static const CutRow cuts[Cuts] = {
            {"verticalLayout_16", "horizontalLayout_21", "label_T_HPF", "label_LCut", "comboBox_L",
             "horizontalSlider_LCut"},
            {"verticalLayout_17", "horizontalLayout_22", "label_T_LPF", "label_HCut", "comboBox_H",
             "horizontalSlider_HCut"},
        };
        struct BandRow {
            const char *frame, *frameLayout, *stack, *number;
            const char *pass, *passRow, *shelf, *shelfRow;   // null for bands 2 and 3
        };
        static const BandRow bands[Bands] = {
            {"frame_EQ1", "horizontalLayout_17", "verticalLayout_7", "label_18",
             "toolButton_pass1", "horizontalLayout_7", "toolButton_ls1", "horizontalLayout_4"},
            {"frame_EQ2", "horizontalLayout_5", "verticalLayout_8", "label_19", nullptr, nullptr, nullptr, nullptr},
            {"frame_EQ3", "horizontalLayout_6", "verticalLayout_9", "label_20", nullptr, nullptr, nullptr, nullptr},
            {"frame_EQ5", "horizontalLayout_34", "verticalLayout_13", "label_26",
             "toolButton_pass5", "horizontalLayout_35", "toolButton_ls5", "horizontalLayout_36"},
        };

        frame_EQ = name(new QFrame(scrollAreaWidgetContents), "frame_EQ");
        setFixed(frame_EQ, 858, 275);
        frame_EQ->setStyleSheet(panelSheet("frame_EQ"));
        horizontalLayout_2 = name(new QHBoxLayout(frame_EQ), "horizontalLayout_2");
        horizontalLayout_2->setContentsMargins(5, 5, 5, 5);

        verticalLayout_18 = name(new QVBoxLayout(), "verticalLayout_18");
        horizontalLayout_27 = name(new QHBoxLayout(), "horizontalLayout_27");
        label_T_EQ = name(new QLabel(frame_EQ), "label_T_EQ");
        label_T_EQ->setMinimumSize(QSize(80, 30));
        label_T_EQ->setMaximumSize(QSize(40, 30));
        label_T_EQ->setFont(boldFont(nullptr, 11));
        label_T_EQ->setAlignment(Qt::AlignCenter);
        horizontalLayout_27->addWidget(label_T_EQ);
        toolButton_eq_sw = name(new QToolButton(frame_EQ), "toolButton_eq_sw");
        setFixed(toolButton_eq_sw, 50, 30);
        toolButton_eq_sw->setStyleSheet(QString::fromUtf8(
            "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}"
            "QToolButton:hover{background-color: rgb(125, 248, 123);}"
            "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}"));
        horizontalLayout_27->addWidget(toolButton_eq_sw);
        verticalLayout_18->addLayout(horizontalLayout_27);
        switchSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_18->addItem(switchSpacer);

        for (int c = 0; c < Cuts; ++c) {
            CutGroup &g = cut[c];
            g.group = name(new QVBoxLayout(), cuts[c].group);
            g.group->setSpacing(1);
            g.row = name(new QHBoxLayout(), cuts[c].row);
            g.row->setSpacing(0);
            g.caption = name(new QLabel(frame_EQ), cuts[c].caption);
            g.caption->setMinimumSize(QSize(40, 0));
            g.caption->setMaximumSize(QSize(40, 20));
            g.caption->setStyleSheet(QString::fromUtf8(transparentSheet()));
            g.row->addWidget(g.caption);
            g.readout = name(new QLabel(frame_EQ), cuts[c].readout);
            g.readout->setStyleSheet(QString::fromUtf8(transparentSheet()));
            g.row->addWidget(g.readout);
            g.type = new DComboBox(frame_EQ);
            for (int i = 0; i < 7; ++i)
                g.type->addItem(QString());
            name(g.type, cuts[c].type);
            setFixed(g.type, 110, 20);
            QFont typeFont;
            typeFont.setPointSize(10);
            g.type->setFont(typeFont);
            g.type->setFocusPolicy(Qt::StrongFocus);
            g.row->addWidget(g.type);
            g.group->addLayout(g.row);
            g.slider = name(new DSlider(frame_EQ), cuts[c].slider);
            setFixed(g.slider, 225, 20);
            g.slider->setStyleSheet(QString::fromUtf8(horizontalSliderSheet()));
            g.slider->setMaximum(1000);
            g.slider->setValue(0);
            g.slider->setOrientation(Qt::Horizontal);
            g.group->addWidget(g.slider);
            verticalLayout_18->addLayout(g.group);
        }
        horizontalLayout_2->addLayout(verticalLayout_18);
        eqSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(eqSpacer);

        horizontalLayout_23 = name(new QHBoxLayout(), "horizontalLayout_23");
        horizontalLayout_23->setSpacing(6);
        verticalLayout_14 = name(new QVBoxLayout(), "verticalLayout_14");
        verticalLayout_14->setSpacing(15);
        verticalLayout_14->setContentsMargins(-1, -1, -1, 12);
        captionSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_14->addItem(captionSpacer);
        label_T_GAIN = name(new QLabel(frame_EQ), "label_T_GAIN");
        verticalLayout_14->addWidget(label_T_GAIN);
        label_T_FREQ = name(new QLabel(frame_EQ), "label_T_FREQ");
        verticalLayout_14->addWidget(label_T_FREQ);
        label_T_Q = name(new QLabel(frame_EQ), "label_T_Q");
        verticalLayout_14->addWidget(label_T_Q);
        horizontalLayout_23->addLayout(verticalLayout_14);

        for (int b = 0; b < Bands; ++b) {
            const BandRow &t = bands[b];
            BandColumn &c = band[b];
            c.frame = name(new QFrame(frame_EQ), t.frame);
            setFixed(c.frame, 98, 250);
            c.frame->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}")
                                       .arg(QLatin1String(t.frame)));
            c.frame->setFrameShape(QFrame::StyledPanel);
            c.frame->setFrameShadow(QFrame::Raised);
            c.frameLayout = name(new QHBoxLayout(c.frame), t.frameLayout);
            c.frameLayout->setContentsMargins(4, 4, 4, 4);
            c.stack = name(new QVBoxLayout(), t.stack);
            c.number = name(new QLabel(c.frame), t.number);
            setFixed(c.number, 30, 30);
            c.number->setAlignment(Qt::AlignCenter);
            c.stack->addWidget(c.number);
            c.numberSpacer = new QSpacerItem(50, 13, QSizePolicy::Minimum, QSizePolicy::Expanding);
            c.stack->addItem(c.numberSpacer);
            c.passRow = c.shelfRow = nullptr;
            c.pass = c.shelf = nullptr;
            c.passSpacers[0] = c.passSpacers[1] = c.shelfSpacers[0] = c.shelfSpacers[1] = nullptr;
            if (t.pass) {
                c.pass = shapeButton(c.frame, t.pass,
                                     "QToolButton{border-radius: 3px;border: 1px solid gray;"
                                     "background-color: rgb(120, 239, 118);}"
                                     "QToolButton:hover{background-color: rgb(125, 248, 123);}"
                                     "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}");
                c.passRow = shapeRow(c.stack, t.passRow, c.pass, c.passSpacers);
                c.shelf = shapeButton(c.frame, t.shelf,
                                      "QToolButton{border-radius: 3px;border: 1px solid gray;color:rgb(180,180,180);"
                                      "background-color: rgb(222, 222, 222);}"
                                      "QToolButton:hover{background-color: rgb(230, 230, 230);}"
                                      "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}");
                c.shelfRow = shapeRow(c.stack, t.shelfRow, c.shelf, c.shelfSpacers);
            }
            c.gainEdit = new QLineEdit(c.frame);
            c.gainEdit->setObjectName(QStringLiteral("lineEdit_EQ_DB%1").arg(b + 1));
            setFixed(c.gainEdit, 60, 20);
            c.gainEdit->setMaxLength(5);
            c.gainEdit->setAlignment(Qt::AlignCenter);
            c.stack->addWidget(c.gainEdit);
            c.freqEdit = new QLineEdit(c.frame);
            c.freqEdit->setObjectName(QStringLiteral("lineEdit_EQ_Freq%1").arg(b + 1));
            setFixed(c.freqEdit, 60, 20);
            c.freqEdit->setAlignment(Qt::AlignCenter);
            c.stack->addWidget(c.freqEdit);
            c.q = new DDoubleSpinBox(c.frame);
            c.q->setObjectName(QStringLiteral("doubleSpinBox_Q%1").arg(b + 1));
            c.q->setFocusPolicy(Qt::StrongFocus);
            c.q->setDecimals(1);
            c.q->setMinimum(0.3);
            c.q->setMaximum(15.0);
            c.q->setSingleStep(0.1);
            c.stack->addWidget(c.q);
            c.frameLayout->addLayout(c.stack);

            c.gain = new DSlider(c.frame);
            c.gain->setObjectName(QStringLiteral("horizontalSlider_DB%1").arg(b + 1));
            c.gain->setMinimumSize(QSize(0, 200));
            c.gain->setMaximumSize(QSize(20, 200));
            c.gain->setFocusPolicy(Qt::WheelFocus);
            c.gain->setStyleSheet(QString::fromUtf8(
                "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}"
                "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
                "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}"));
            c.gain->setMaximum(240);
            c.gain->setValue(50);
            c.gain->setOrientation(Qt::Vertical);
            c.frameLayout->addWidget(c.gain);
            horizontalLayout_23->addWidget(c.frame);
        }
        horizontalLayout_2->addLayout(horizontalLayout_23);
    }

    static QToolButton *shapeButton(QFrame *parent, const char *objectName, const char *sheet)
    {
        QToolButton *button = name(new QToolButton(parent), objectName);
        setFixed(button, 30, 30);
        button->setStyleSheet(QString::fromUtf8(sheet));
        return button;
    }

    static QHBoxLayout *shapeRow(QVBoxLayout *stack, const char *objectName, QToolButton *button,
                                 QSpacerItem *spacers[2])
    {
        QHBoxLayout *row = name(new QHBoxLayout(), objectName);
        spacers[0] = new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        row->addItem(spacers[0]);
        row->addWidget(button);
        spacers[1] = new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        row->addItem(spacers[1]);
        stack->addLayout(row);
        return row;
    }

    static QLabel *captionLabel(QFrame *parent, const QString &objectName)
    {
        QLabel *label = new QLabel(parent);
        label->setObjectName(objectName);
        label->setMinimumSize(QSize(80, 0));
        label->setMaximumSize(QSize(80, 20));
        label->setStyleSheet(QString::fromUtf8(transparentSheet()));
        return label;
    }

    static QLabel *valueLabel(QFrame *parent, const QString &objectName)
    {
        QLabel *label = new QLabel(parent);
        label->setObjectName(objectName);
        label->setMinimumSize(QSize(50, 20));
        label->setMaximumSize(QSize(160, 20));
        label->setStyleSheet(QString::fromUtf8(transparentSheet()));
        return label;
    }

    static DSlider *horizontalSlider(QFrame *parent, const QString &objectName)
    {
        DSlider *slider = new DSlider(parent);
        slider->setObjectName(objectName);
        slider->setFocusPolicy(Qt::WheelFocus);
        slider->setMaximumSize(QSize(210, 20));
        slider->setStyleSheet(QString::fromUtf8(horizontalSliderSheet()));
        slider->setOrientation(Qt::Horizontal);
        return slider;
    }

    static QLabel *sectionCaption(QFrame *parent, const char *objectName)
    {
        QLabel *label = name(new QLabel(parent), objectName);
        label->setMinimumSize(QSize(600, 30));
        label->setMaximumSize(QSize(700, 30));
        label->setFont(boldFont("方正兰亭黑简体", 11));
        label->setStyleSheet(QString::fromUtf8("QLabel{border:0px;}"));
        label->setAlignment(Qt::AlignCenter);
        return label;
    }

    void setupSendPanel()
    {
        struct SendTable { const char *caption, *value, *slider, *box; int spacing; const char *row; int minWidth; };
        static const SendTable sends[Sends] = {
            {"label_T_MAIN", "label_MAIN_VOL_SEND", "horizontalSlider_MAIN_VOL_SEND", nullptr, 0,
             "horizontalLayout_39", 100},
            {"label_T_SUB1", "label_SUB1_VOL", "horizontalSlider_SUB1_VOL_SEND", "verticalLayout_45", 1,
             "horizontalLayout_46", 210},
            {"label_T_SUB2", "label_SUB2_VOL", "horizontalSlider_SUB2_VOL_SEND", "verticalLayout_5", 0,
             "horizontalLayout_61", 100},
            {"label_T_SUB3", "label_SUB3_VOL", "horizontalSlider_SUB3_VOL_SEND", "verticalLayout_4", 0,
             "horizontalLayout_62", 100},
            {"label_T_SUB4", "label_SUB4_VOL", "horizontalSlider_SUB4_VOL_SEND", "verticalLayout_79", 1,
             "horizontalLayout_78", 100},
            {"label_T_SUB5", "label_SUB5_VOL", "horizontalSlider_SUB5_VOL_SEND", "verticalLayout_39", 0,
             "horizontalLayout_41", 210},
            {"label_T_SUB6", "label_SUB6_VOL", "horizontalSlider_SUB6_VOL_SEND", "verticalLayout_3", 0,
             "horizontalLayout_42", 100},
            {"label_T_SUB7", "label_SUB7_VOL", "horizontalSlider_SUB7_VOL_SEND", "verticalLayout_42", 0,
             "horizontalLayout_43", 100},
            {"label_T_SUB8", "label_SUB8_VOL", "horizontalSlider_SUB8_VOL_SEND", "verticalLayout_43", 0,
             "horizontalLayout_44", 100},
        };

        frame_send = name(new QFrame(scrollAreaWidgetContents), "frame_send");
        setFixed(frame_send, 672, 275);
        frame_send->setStyleSheet(panelSheet("frame_send"));
        gridLayout_5 = name(new QGridLayout(frame_send), "gridLayout_5");
        gridLayout_5->setHorizontalSpacing(0);
        gridLayout_5->setVerticalSpacing(6);
        gridLayout_5->setContentsMargins(5, 5, 5, 5);
        horizontalLayout_3 = name(new QHBoxLayout(), "horizontalLayout_3");
        horizontalLayout_3->setSpacing(6);

        // Three columns: the main send, SUB1-SUB4, SUB5-SUB8; each is made at
        // its first send and joins the row once complete.
        QVBoxLayout *column = nullptr;
        for (int s = 0; s < Sends; ++s) {
            const SendTable &t = sends[s];
            SendRow &r = send[s];
            if (s == 0) {
                column = verticalLayout_6 = name(new QVBoxLayout(), "verticalLayout_6");
                verticalLayout_6->setSpacing(0);
                mainSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
                verticalLayout_6->addItem(mainSpacer);
            } else if (s == 1) {
                column = verticalLayout_11 = name(new QVBoxLayout(), "verticalLayout_11");
                verticalLayout_11->setSpacing(10);
                subSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
                verticalLayout_11->addItem(subSpacer);
            } else if (s == 5) {
                column = verticalLayout_10 = name(new QVBoxLayout(), "verticalLayout_10");
                verticalLayout_10->setSpacing(10);
            }
            r.box = nullptr;
            r.spacer = nullptr;
            if (t.box) {
                r.box = name(new QVBoxLayout(), t.box);
                r.box->setSpacing(t.spacing);
                if (s == 5) {
                    r.spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
                    r.box->addItem(r.spacer);
                }
            }
            QBoxLayout *holder = r.box ? r.box : column;
            r.row = name(new QHBoxLayout(), t.row);
            r.row->setSpacing(0);
            r.caption = captionLabel(frame_send, QString::fromUtf8(t.caption));
            r.row->addWidget(r.caption);
            r.value = valueLabel(frame_send, QString::fromUtf8(t.value));
            r.row->addWidget(r.value);
            holder->addLayout(r.row);
            r.slider = horizontalSlider(frame_send, QString::fromUtf8(t.slider));
            r.slider->setMinimumSize(QSize(t.minWidth, 20));
            r.slider->setMaximum(250);
            holder->addWidget(r.slider);
            if (r.box)
                column->addLayout(r.box);
            if (s == 0 || s == 4 || s == 8)
                horizontalLayout_3->addLayout(column);
        }
        gridLayout_5->addLayout(horizontalLayout_3, 2, 0, 1, 1);
        label_T_SEND = sectionCaption(frame_send, "label_T_SEND");
        gridLayout_5->addWidget(label_T_SEND, 0, 0, 1, 1);
        sendSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout_5->addItem(sendSpacer, 1, 0, 1, 1);
    }

    void setupEffectPanel()
    {
        // By form position (row, column); slot is the parameter's effectParam index.
        struct ParamTable {
            int slot;
            const char *group, *row, *title, *value, *slider;
            int minimum, maximum, singleStep, pageStep;
        };
        static const ParamTable params[Params] = {
            {6, "verticalLayout_86", "horizontalLayout_85", "label_Pre_title", "label_Pre_Delay",
             "horizontalSlider_Pre_Delay", 0, 100, 1, 10},
            {7, "verticalLayout_87", "horizontalLayout_86", "label_T_SUB4_7", "label_Damp",
             "horizontalSlider_Damp", 0, 100, 1, 10},
            {0, "verticalLayout_80", "horizontalLayout_79", "label_T_SUB4_2", "label_Rev_Colour",
             "horizontalSlider_Rev_colour", 0, 100, 0, 1},
            {1, "verticalLayout_82", "horizontalLayout_81", "label_T_SUB4_4", "label_Rev_Decay",
             "horizontalSlider_Rev_Decay", 3, 75, 1, 1},
            {2, "verticalLayout_81", "horizontalLayout_80", "label_T_SUB4_3", "label_Echo_Delay",
             "horizontalSlider_Echo_Delay", 16, 136, 1, 1},
            {3, "verticalLayout_83", "horizontalLayout_82", "label_T_SUB4_5", "label_Echo_Repeat",
             "horizontalSlider_Echo_Repeat", 0, 100, 1, 10},
            {4, "verticalLayout_84", "horizontalLayout_83", "label_T_SUB4_6", "label_Frequence",
             "horizontalSlider_Frequence", 1, 40, 1, 10},
            {5, "verticalLayout_85", "horizontalLayout_84", "label_Rev_Colour_6", "label_Depth",
             "horizontalSlider_Depth", 0, 127, 1, 10},
        };
        static const char *const rowGrids[Params / 2] = {"gridLayout_11", "gridLayout_3", "gridLayout_4",
                                                         "gridLayout_10"};

        frame_limiter = name(new QFrame(scrollAreaWidgetContents), "frame_limiter");
        frame_limiter->setMinimumSize(QSize(680, 275));
        frame_limiter->setMaximumSize(QSize(980, 275));
        frame_limiter->setStyleSheet(panelSheet("frame_limiter"));
        gridLayout_14 = name(new QGridLayout(frame_limiter), "gridLayout_14");
        gridLayout_14->setHorizontalSpacing(5);
        gridLayout_14->setVerticalSpacing(6);
        gridLayout_14->setContentsMargins(5, 5, 5, 5);
        label_T_SEND_2 = sectionCaption(frame_limiter, "label_T_SEND_2");
        gridLayout_14->addWidget(label_T_SEND_2, 0, 0, 1, 1);
        effectSpacer = new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout_14->addItem(effectSpacer, 1, 0, 1, 1);

        gridLayout_12 = name(new QGridLayout(), "gridLayout_12");
        gridLayout_12->setHorizontalSpacing(10);
        gridLayout_12->setVerticalSpacing(6);
        gridLayout_12->setContentsMargins(-1, -1, 0, -1);
        gridLayout_2 = name(new QGridLayout(), "gridLayout_2");
        gridLayout_2->setHorizontalSpacing(0);
        gridLayout_2->setVerticalSpacing(8);

        gridLayout = name(new QGridLayout(), "gridLayout");
        label_default_mode = name(new QLabel(frame_limiter), "label_default_mode");
        label_default_mode->setFont(boldFont("SimSun-ExtB", 12));
        label_default_mode->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        gridLayout->addWidget(label_default_mode, 0, 0, 1, 1);
        comboBox_effect_mode = listBox(frame_limiter, "comboBox_effect_mode", EffectTypes);
        gridLayout->addWidget(comboBox_effect_mode, 0, 1, 1, 1);
        gridLayout_2->addLayout(gridLayout, 2, 0, 1, 1);

        horizontalLayout_10 = name(new QHBoxLayout(), "horizontalLayout_10");
        label_FxMode_T = name(new QLabel(frame_limiter), "label_FxMode_T");
        label_FxMode_T->setMinimumSize(QSize(100, 30));
        label_FxMode_T->setMaximumSize(QSize(200, 30));
        label_FxMode_T->setFont(boldFont(nullptr, 11));
        label_FxMode_T->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        horizontalLayout_10->addWidget(label_FxMode_T);
        comboBox_UserMode = listBox(frame_limiter, "comboBox_UserMode", UserPrograms);
        horizontalLayout_10->addWidget(comboBox_UserMode);
        gridLayout_2->addLayout(horizontalLayout_10, 1, 0, 1, 1);
        listSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout_2->addItem(listSpacer, 0, 0, 1, 1);
        gridLayout_12->addLayout(gridLayout_2, 0, 0, 1, 1);

        gridLayout_13 = name(new QGridLayout(), "gridLayout_13");
        gridLayout_13->setHorizontalSpacing(0);
        gridLayout_13->setVerticalSpacing(10);
        for (int r = 0; r < Params / 2; ++r) {
            paramRow[r] = name(new QGridLayout(), rowGrids[r]);
            paramRow[r]->setSpacing(0);
            for (int column = 0; column < 2; ++column) {
                const ParamTable &t = params[r * 2 + column];
                ParamGroup &g = param[t.slot];
                g.group = name(new QVBoxLayout(), t.group);
                g.group->setSpacing(1);
                g.row = name(new QHBoxLayout(), t.row);
                g.row->setSpacing(0);
                const bool depth = t.slot == 5;   // its two labels swap their sizes
                g.title = depth ? valueLabel(frame_limiter, QString::fromUtf8(t.title))
                                : captionLabel(frame_limiter, QString::fromUtf8(t.title));
                if (depth) {
                    g.title->setMaximumSize(QSize(80, 20));
                }
                g.row->addWidget(g.title);
                g.value = depth ? captionLabel(frame_limiter, QString::fromUtf8(t.value))
                                : valueLabel(frame_limiter, QString::fromUtf8(t.value));
                if (depth)
                    g.value->setMaximumSize(QSize(160, 20));
                g.row->addWidget(g.value);
                g.group->addLayout(g.row);
                g.slider = horizontalSlider(frame_limiter, QString::fromUtf8(t.slider));
                g.slider->setMinimumSize(QSize(210, 20));
                g.slider->setMinimum(t.minimum);
                g.slider->setMaximum(t.maximum);
                g.slider->setSingleStep(t.singleStep);
                g.slider->setPageStep(t.pageStep);
                g.slider->setValue(t.minimum);
                g.group->addWidget(g.slider);
                paramRow[r]->addLayout(g.group, 0, column, 1, 1);
            }
            gridLayout_13->addLayout(paramRow[r], r, 0, 1, 1);
        }
        gridLayout_12->addLayout(gridLayout_13, 0, 1, 1, 1);
        gridLayout_14->addLayout(gridLayout_12, 2, 0, 1, 1);
        rightSpacer = new QSpacerItem(3, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout_14->addItem(rightSpacer, 2, 1, 1, 1);
    }

    static DComboBox *listBox(QFrame *parent, const char *objectName, int items)
    {
        DComboBox *box = new DComboBox(parent);
        for (int i = 0; i < items; ++i)
            box->addItem(QString());
        name(box, objectName);
        setFixed(box, 100, 30);
        QFont font;
        font.setPointSize(8);
        box->setFont(font);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
};

namespace Ui {
class EFF_View : public Ui_EFF_View {};
} // namespace Ui

#endif // UI_EFF_VIEW_H
