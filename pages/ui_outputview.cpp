#include "ui_outputview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

// The horizontal fader rules, shared by several sheets below.
#define OUTPUT_FADER_H_RULES                                                         \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: " \
    "rgb(0,0,0);\n\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:"     \
    "horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"  \
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n"

#define OUTPUT_FADER_V_RULES                                                         \
    "QSlider::groove:vertical {\n            width: 4px;\n            background: "    \
    "rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:"   \
    "vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n\tborder-"     \
    "image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }"

#define OUTPUT_SWITCH_RULES(radius)                                                  \
    "QToolButton\n{\n    border-radius: " radius ";\n\tborder: 1px solid gray;\n\t"      \
    "background-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\t"          \
    "background-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\t"          \
    "background-color: rgba(230, 230, 230,0);\n}"

#define OUTPUT_PANEL_RULES(name)                                                     \
    "QFrame#" name "{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\t" \
    "border:1px solid rgb(100,100,100);\n}"

namespace OutputForm {

const char RoundSwitchSheet[] = OUTPUT_SWITCH_RULES("6px");
const char CutFaderSheet[] = OUTPUT_FADER_H_RULES "\n";

namespace {

const char LineSheet[] = "color: rgb(0, 0, 0);";
const char TitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
const char CopySheet[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: "
    "rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator"
    "{image:None;}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
const char ScrollSheet[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
const char ContentsSheet[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px "
    "rgb(0, 0, 0);\n}";
const char DelayFrameSheet[] = OUTPUT_PANEL_RULES("frame_CH") "\n";
const char DelayLabelSheet[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";
const char DelayFaderSheet[] = OUTPUT_FADER_H_RULES;
const char EqFrameSheet[] = OUTPUT_PANEL_RULES("frame_EQ");
const char BandFrameSheet[] =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n"
    "{\n\tborder:0px ;\n}";
const char BandFaderSheet[] = OUTPUT_FADER_V_RULES;
const char BandFaderSheetLf[] = OUTPUT_FADER_V_RULES "\n";
const char CompressorFrameSheet[] = OUTPUT_PANEL_RULES("frame_limiter") "\n\n" OUTPUT_FADER_H_RULES;
const char CompressorCaptionSheet[] = "QLabel{\n\tborder:0px;\n}";
const char CompressorSwitchSheet[] = OUTPUT_SWITCH_RULES("3px");

const char TitleFamily[] = "方正兰亭黑简体";

const char *const CutTypes[] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
constexpr int CutTypeCount = int(sizeof CutTypes / sizeof CutTypes[0]);

// Layout names of the fifteen band columns, band 1 first.
const int BandLayoutNumbers[BandCount] = {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 24, 25, 26, 27, 28};
// Bands whose gain slider sheet has no trailing line feed.
bool bandSheetWithoutLf(int band) { return band == 1 || band == 3 || band == 5 || band == 6 || band == 7; }
// Number label of band 1-15: label_18 .. label_21, then label_27 .. label_37.
int bandLabelNumber(int band) { return band <= 4 ? 17 + band : 22 + band; }

const QSize NoMax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

QFont font(const char *family, int points, bool bold)
{
    QFont f;
    if (family)
        f.setFamily(QString::fromUtf8(family));
    f.setPointSize(points);
    if (bold) {
        f.setBold(true);
        f.setWeight(75);
    }
    return f;
}

void setSizes(QWidget *w, QSize min, QSize max)
{
    w->setMinimumSize(min);
    w->setMaximumSize(max);
}

QLabel *newLabel(QWidget *parent, const char *name, QSize min, QSize max, const char *sheet,
                 Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    setSizes(label, min, max);
    if (sheet)
        label->setStyleSheet(QString::fromUtf8(sheet));
    if (align)
        label->setAlignment(align);
    return label;
}

QToolButton *newButton(QWidget *parent, const char *name, QSize size, const char *sheet)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    setSizes(button, size, size);
    button->setStyleSheet(QString::fromUtf8(sheet));
    return button;
}

template <class Layout>
Layout *newLayout(const char *name, int spacing, QWidget *on = nullptr)
{
    auto *layout = on ? new Layout(on) : new Layout();
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

QFrame *newLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    setSizes(line, QSize(0, 3), QSize(QWIDGETSIZE_MAX, 3));
    line->setStyleSheet(QString::fromLatin1(LineSheet));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFrameShape(QFrame::HLine);
    return line;
}

void retranslateCutTypes(QComboBox *combo, const char *context)
{
    for (int i = 0; i < CutTypeCount; ++i)
        combo->setItemText(i, tr(context, CutTypes[i]));
}

} // namespace

QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text, nullptr);
}

SliderRow addSliderRow(QWidget *parent, QBoxLayout *outer, const SliderRowLook &look,
                       const SliderRowSetup &setup)
{
    SliderRow r;
    r.group = newLayout<QVBoxLayout>(setup.group, look.groupSpacing);
    r.row = newLayout<QHBoxLayout>(setup.row, 0);
    r.caption = nullptr;
    if (setup.caption) {
        r.caption = newLabel(parent, setup.caption, look.captionMin, look.captionMax,
                             look.captionSheet, look.captionAlign);
        r.row->addWidget(r.caption);
    }
    r.value = newLabel(parent, setup.value, look.valueMin, look.valueMax, look.valueSheet,
                       look.valueAlign);
    r.row->addWidget(r.value);
    r.group->addLayout(r.row);

    r.slider = setup.customSlider ? new DSlider(parent) : new QSlider(parent);
    r.slider->setObjectName(QString::fromLatin1(setup.slider));
    setSizes(r.slider, look.sliderMin, look.sliderMax);
    r.slider->setFocusPolicy(Qt::WheelFocus);
    if (setup.sliderSheet)
        r.slider->setStyleSheet(QString::fromUtf8(setup.sliderSheet));
    if (setup.minimum >= 0)
        r.slider->setMinimum(setup.minimum);
    r.slider->setMaximum(setup.maximum);
    if (setup.singleStep >= 0)
        r.slider->setSingleStep(setup.singleStep);
    if (setup.pageStep >= 0)
        r.slider->setPageStep(setup.pageStep);
    if (setup.start >= 0)
        r.slider->setValue(setup.start);
    r.slider->setOrientation(Qt::Horizontal);
    r.group->addWidget(r.slider);
    outer->addLayout(r.group);
    return r;
}

} // namespace OutputForm

using namespace OutputForm;

// ---- title row ----

void OutputTitleRow::setupTitleRow(QWidget *form)
{
    verticalLayout_3 = newLayout<QVBoxLayout>("verticalLayout_3", 2, form);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);
    horizontalLayout = newLayout<QHBoxLayout>("horizontalLayout", -1);

    QFrame **const lines[] = {&line_3, &line_4, &line_5, &line_6, &line_7, &line_8};
    auto addLines = [&](QVBoxLayout *&stack, const char *name, int first) {
        stack = newLayout<QVBoxLayout>(name, 10);
        for (int i = first; i < first + 3; ++i) {
            *lines[i] = newLine(form, QByteArray("line_").append(QByteArray::number(i + 3)).constData());
            stack->addWidget(*lines[i]);
        }
        horizontalLayout->addLayout(stack);
    };
    addLines(verticalLayout, "verticalLayout", 0);

    label_title = newLabel(form, "label_title", QSize(150, 30), QSize(150, 30), TitleSheet,
                           Qt::AlignCenter);
    label_title->setFont(font(TitleFamily, 12, true));
    horizontalLayout->addWidget(label_title);

    addLines(verticalLayout_2, "verticalLayout_2", 3);
    verticalLayout_3->addLayout(horizontalLayout);
}

void OutputTitleRow::retranslateTitleRow(QWidget *form, const char *context, const char *title)
{
    form->setWindowTitle(tr(context, "Form"));
    label_title->setText(tr(context, title));
}

// ---- tool bar ----

void OutputToolBar::setupToolBar(QWidget *form, QVBoxLayout *outer)
{
    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    setSizes(frame, QSize(0, 36), QSize(QWIDGETSIZE_MAX, 36));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = newLayout<QHBoxLayout>("horizontalLayout_2", 20, frame);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    toolButton_Copy = newButton(frame, "toolButton_Copy", QSize(80, 30), CopySheet);
    horizontalLayout_2->addWidget(toolButton_Copy);
    toolButton_Phase = newButton(frame, "toolButton_Phase", QSize(60, 30), RoundSwitchSheet);
    horizontalLayout_2->addWidget(toolButton_Phase);
    horizontalSpacer = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    toolButton_to_L = newButton(frame, "toolButton_to_L", QSize(50, 30), RoundSwitchSheet);
    horizontalLayout_2->addWidget(toolButton_to_L);
    toolButton_to_R = newButton(frame, "toolButton_to_R", QSize(50, 30), RoundSwitchSheet);
    horizontalLayout_2->addWidget(toolButton_to_R);

    outer->addWidget(frame);
}

void OutputToolBar::retranslateToolBar(const char *context)
{
    toolButton_Copy->setText(tr(context, "复制"));
    toolButton_Phase->setText(tr(context, "正相"));
    toolButton_to_L->setText(tr(context, "L"));
    toolButton_to_R->setText(tr(context, "R"));
}

// ---- scroll strip ----

void OutputScrollArea::setupScrollArea(QWidget *form, const QRect &contentsGeometry)
{
    scrollArea = new QScrollArea(form);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    setSizes(scrollArea, QSize(0, 295), QSize(QWIDGETSIZE_MAX, 295));
    scrollArea->setStyleSheet(QString::fromLatin1(ScrollSheet));
    scrollArea->setWidgetResizable(true);

    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    if (!contentsGeometry.isNull())
        scrollAreaWidgetContents->setGeometry(contentsGeometry);
    setSizes(scrollAreaWidgetContents, QSize(0, 275), NoMax);
    scrollAreaWidgetContents->setStyleSheet(QString::fromLatin1(ContentsSheet));
    horizontalLayout_24 = newLayout<QHBoxLayout>("horizontalLayout_24", 2, scrollAreaWidgetContents);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);
}

void OutputScrollArea::finishScrollArea(QVBoxLayout *outer)
{
    scrollArea->setWidget(scrollAreaWidgetContents);
    outer->addWidget(scrollArea);
}

// ---- delay frame ----

void OutputDelayFrame::setupDelayFrame(QWidget *contents)
{
    frame_CH = new QFrame(contents);
    frame_CH->setObjectName(QStringLiteral("frame_CH"));
    setSizes(frame_CH, QSize(230, 275), QSize(230, 275));
    frame_CH->setStyleSheet(QString::fromLatin1(DelayFrameSheet));
    verticalLayout_4 = newLayout<QVBoxLayout>("verticalLayout_4", -1, frame_CH);
    verticalLayout_4->setContentsMargins(5, 5, 5, 5);
    verticalSpacer_CH = new QSpacerItem(20, 74, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_4->addItem(verticalSpacer_CH);

    const SliderRowLook look{0,
                             QSize(0, 15), QSize(70, 15), DelayLabelSheet, Qt::AlignCenter,
                             QSize(50, 15), QSize(2000, 15), DelayLabelSheet,
                             Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter,
                             QSize(200, 20), QSize(300, 20)};
    struct Row
    {
        SliderRowSetup setup;
        QVBoxLayout *OutputDelayFrame::*group;
        QHBoxLayout *OutputDelayFrame::*row;
        QLabel *OutputDelayFrame::*caption;
        QLabel *OutputDelayFrame::*value;
        QSlider *OutputDelayFrame::*slider;
    };
    using D = OutputDelayFrame;
    const Row rows[] = {
        {{"verticalLayout_29", "horizontalLayout_27", "label_T_DELAY_R", "label_Delay_R",
          "horizontalSlider_Delay_R", false, DelayFaderSheet, -1, 100, -1, -1, 50},
         &D::verticalLayout_29, &D::horizontalLayout_27, &D::label_T_DELAY_R, &D::label_Delay_R,
         &D::horizontalSlider_Delay_R},
        {{"verticalLayout_30", "horizontalLayout_28", "label_T_DELAY", "label_Delay",
          "horizontalSlider_Delay", false, DelayFaderSheet, -1, 100, -1, -1, 50},
         &D::verticalLayout_30, &D::horizontalLayout_28, &D::label_T_DELAY, &D::label_Delay,
         &D::horizontalSlider_Delay},
        {{"verticalLayout_31", "horizontalLayout_29", "label_T_MF", "label_MF",
          "horizontalSlider_MF", false, CutFaderSheet, -1, 5, -1, -1, 5},
         &D::verticalLayout_31, &D::horizontalLayout_29, &D::label_T_MF, &D::label_MF,
         &D::horizontalSlider_MF},
    };
    for (const Row &row : rows) {
        const SliderRow r = addSliderRow(frame_CH, verticalLayout_4, look, row.setup);
        this->*row.group = r.group;
        this->*row.row = r.row;
        this->*row.caption = r.caption;
        this->*row.value = r.value;
        this->*row.slider = r.slider;
    }
}

void OutputDelayFrame::retranslateDelayFrame(const char *context)
{
    label_T_DELAY_R->setText(tr(context, "延时:"));
    label_Delay_R->setText(tr(context, "L"));
    label_T_DELAY->setText(tr(context, "延时:"));
    label_Delay->setText(tr(context, "R"));
    label_T_MF->setText(tr(context, "移频:"));
    label_MF->setText(tr(context, "R"));
}

// ---- EQ frame ----

void OutputEqFrame::setupEqFrame(QWidget *contents, const Look &look)
{
    frame_EQ = new QFrame(contents);
    frame_EQ->setObjectName(QStringLiteral("frame_EQ"));
    setSizes(frame_EQ, QSize(1400, 275), QSize(1400, look.fixedHeight ? 275 : QWIDGETSIZE_MAX));
    frame_EQ->setStyleSheet(QString::fromLatin1(EqFrameSheet));
    horizontalLayout_5 = newLayout<QHBoxLayout>("horizontalLayout_5", 10, frame_EQ);
    horizontalLayout_5->setContentsMargins(5, 5, 5, 5);

    // Control column: the switch, then the low and the high cut.
    verticalLayout_18 = newLayout<QVBoxLayout>("verticalLayout_18", -1);
    horizontalLayout_4 = newLayout<QHBoxLayout>("horizontalLayout_4", -1);
    label_T_EQ = newLabel(frame_EQ, "label_T_EQ", QSize(80, 30), QSize(40, 30), nullptr,
                          Qt::AlignCenter);
    label_T_EQ->setFont(font(nullptr, 11, true));
    horizontalLayout_4->addWidget(label_T_EQ);
    toolButton_eq_sw = newButton(frame_EQ, "toolButton_eq_sw", QSize(50, 30), RoundSwitchSheet);
    horizontalLayout_4->addWidget(toolButton_eq_sw);
    verticalLayout_18->addLayout(horizontalLayout_4);
    verticalSpacer_EQ = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_18->addItem(verticalSpacer_EQ);

    struct Cut
    {
        const char *group, *row, *caption, *value, *combo, *slider;
        QVBoxLayout *OutputEqFrame::*groupMember;
        QHBoxLayout *OutputEqFrame::*rowMember;
        QLabel *OutputEqFrame::*captionMember;
        QLabel *OutputEqFrame::*valueMember;
        DComboBox *OutputEqFrame::*comboMember;
        DSlider *OutputEqFrame::*sliderMember;
        bool low;
    };
    using E = OutputEqFrame;
    const Cut cuts[] = {
        {"verticalLayout_16", "horizontalLayout_21", "label_T_HPF", "label_LCut", "comboBox_L",
         "horizontalSlider_LCut", &E::verticalLayout_16, &E::horizontalLayout_21, &E::label_T_HPF,
         &E::label_LCut, &E::comboBox_L, &E::horizontalSlider_LCut, true},
        {"verticalLayout_17", "horizontalLayout_22", "label_T_LPF", "label_HCut", "comboBox_H",
         "horizontalSlider_HCut", &E::verticalLayout_17, &E::horizontalLayout_22, &E::label_T_LPF,
         &E::label_HCut, &E::comboBox_H, &E::horizontalSlider_HCut, false},
    };
    for (const Cut &c : cuts) {
        QVBoxLayout *group = newLayout<QVBoxLayout>(c.group, 1);
        if (!c.low)
            group->setContentsMargins(-1, -1, -1, 0);
        QHBoxLayout *row = newLayout<QHBoxLayout>(c.row, 0);
        QLabel *caption = newLabel(frame_EQ, c.caption, QSize(40, 0), QSize(40, 20), nullptr, {});
        row->addWidget(caption);
        QLabel *value = new QLabel(frame_EQ);
        value->setObjectName(QString::fromLatin1(c.value));
        row->addWidget(value);

        auto *combo = new DComboBox(frame_EQ);
        for (int i = 0; i < CutTypeCount; ++i)
            combo->addItem(QString());
        combo->setObjectName(QString::fromLatin1(c.combo));
        setSizes(combo, QSize(110, 20), QSize(110, 20));
        combo->setFont(font(nullptr, 10, false));
        combo->setFocusPolicy(Qt::StrongFocus);
        if (c.low && look.comboPolicies)
            combo->setLayoutDirection(Qt::LeftToRight);
        if (look.emptySheets)
            combo->setStyleSheet(QString());
        if (c.low && look.comboPolicies) {
            combo->setInsertPolicy(QComboBox::InsertAtCurrent);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
        row->addWidget(combo);
        group->addLayout(row);

        auto *slider = new DSlider(frame_EQ);
        slider->setObjectName(QString::fromLatin1(c.slider));
        setSizes(slider, QSize(225, 20), QSize(225, 20));
        slider->setFocusPolicy(Qt::WheelFocus);
        slider->setStyleSheet(QString::fromLatin1(CutFaderSheet));
        slider->setMaximum(1000);
        if (c.low)
            slider->setValue(0);
        slider->setOrientation(Qt::Horizontal);
        group->addWidget(slider);
        verticalLayout_18->addLayout(group);

        this->*c.groupMember = group;
        this->*c.rowMember = row;
        this->*c.captionMember = caption;
        this->*c.valueMember = value;
        this->*c.comboMember = combo;
        this->*c.sliderMember = slider;
    }
    horizontalLayout_5->addLayout(verticalLayout_18);

    horizontalSpacer_EQ = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer_EQ);

    // Captions of the band rows, pushed to the foot of their column.
    verticalLayout_12 = newLayout<QVBoxLayout>("verticalLayout_12", 6);
    verticalLayout_12->setContentsMargins(-1, -1, -1, 5);
    verticalSpacer_captions = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_12->addItem(verticalSpacer_captions);
    QLabel **const captions[] = {&label_T_GAIN, &label_T_FREQ, &label_T_Q};
    const char *const captionNames[] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};
    for (int i = 0; i < 3; ++i) {
        *captions[i] = newLabel(frame_EQ, captionNames[i], QSize(55, 20), QSize(55, 20), nullptr, {});
        verticalLayout_12->addWidget(*captions[i]);
    }
    horizontalLayout_5->addLayout(verticalLayout_12);

    for (int b = 0; b < BandCount; ++b)
        setupBand(b, look);
}

void OutputEqFrame::setupBand(int b, const Look &look)
{
    const int band = b + 1;
    const QByteArray n = QByteArray::number(band);

    QFrame *f = new QFrame(frame_EQ);
    f->setObjectName(QStringLiteral("frame_%1").arg(band + 1));
    setSizes(f, QSize(60, 260), QSize(60, 260));
    f->setStyleSheet(QString::fromLatin1(BandFrameSheet));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    bandFrame[b] = f;

    bandLayout[b] = new QVBoxLayout(f);
    bandLayout[b]->setObjectName(QStringLiteral("verticalLayout_%1").arg(BandLayoutNumbers[b]));
    bandLayout[b]->setContentsMargins(4, 4, 4, 4);

    bandLabel[b] = newLabel(f, QByteArray("label_").append(QByteArray::number(bandLabelNumber(band))).constData(),
                            QSize(30, 20), QSize(100, 20), nullptr, Qt::AlignCenter);
    bandLayout[b]->addWidget(bandLabel[b]);

    DSlider *gain = new DSlider(f);
    gain->setObjectName(QString::fromLatin1("horizontalSlider_DB" + n));
    setSizes(gain, QSize(0, 150), QSize(100, 150));
    gain->setFocusPolicy(Qt::WheelFocus);
    gain->setStyleSheet(QString::fromLatin1(bandSheetWithoutLf(band) ? BandFaderSheet : BandFaderSheetLf));
    gain->setMaximum(240);
    gain->setValue(50);
    gain->setOrientation(Qt::Vertical);
    bandLayout[b]->addWidget(gain);
    horizontalSlider_DB[b] = gain;

    QLineEdit **const edits[] = {&lineEdit_EQ_DB[b], &lineEdit_EQ_Freq[b]};
    const QByteArray editNames[] = {"lineEdit_EQ_DB" + n, "lineEdit_EQ_Freq" + n};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *edit = new QLineEdit(f);
        edit->setObjectName(QString::fromLatin1(editNames[i]));
        setSizes(edit, QSize(50, 20), QSize(50, 20));
        if (i == 0)
            edit->setMaxLength(5);
        edit->setAlignment(Qt::AlignCenter);
        bandLayout[b]->addWidget(edit);
        *edits[i] = edit;
    }

    DDoubleSpinBox *q = new DDoubleSpinBox(f);
    q->setObjectName(QString::fromLatin1("doubleSpinBox_Q" + n));
    setSizes(q, QSize(50, 0), QSize(50, QWIDGETSIZE_MAX));
    if (look.qBoxBaseSize) {
        q->setSizeIncrement(QSize(60, 20));
        q->setBaseSize(QSize(60, 20));
    }
    q->setFocusPolicy(Qt::StrongFocus);
    if (look.emptySheets)
        q->setStyleSheet(QString());
    q->setDecimals(1);
    q->setMinimum(0.3);
    q->setMaximum(15.0);
    q->setSingleStep(0.1);
    bandLayout[b]->addWidget(q);
    doubleSpinBox_Q[b] = q;

    horizontalLayout_5->addWidget(f);
}

void OutputEqFrame::retranslateEqFrame(const char *context)
{
    label_T_EQ->setText(tr(context, "均衡器"));
    toolButton_eq_sw->setText(tr(context, "开"));
    label_T_HPF->setText(tr(context, "高通："));
    label_LCut->setText(tr(context, "100Hz"));
    retranslateCutTypes(comboBox_L, context);
    label_T_LPF->setText(tr(context, "低通："));
    label_HCut->setText(tr(context, "100Hz"));
    retranslateCutTypes(comboBox_H, context);
    label_T_GAIN->setText(tr(context, "增益(dB)："));
    label_T_FREQ->setText(tr(context, "频率(Hz)："));
    label_T_Q->setText(tr(context, "Q值："));
    for (int b = 0; b < BandCount; ++b) {
        bandLabel[b]->setText(tr(context, QByteArray::number(b + 1).constData()));
        lineEdit_EQ_DB[b]->setText(QString());
        lineEdit_EQ_Freq[b]->setText(QString());
    }
}

// ---- compressor frame ----

void OutputCompressorFrame::setupCompressorFrame(QWidget *contents, bool emptySliderSheets)
{
    frame_limiter = new QFrame(contents);
    frame_limiter->setObjectName(QStringLiteral("frame_limiter"));
    setSizes(frame_limiter, QSize(272, 275), QSize(272, 275));
    frame_limiter->setStyleSheet(QString::fromLatin1(CompressorFrameSheet));
    verticalLayout_23 = newLayout<QVBoxLayout>("verticalLayout_23", -1, frame_limiter);
    verticalLayout_23->setContentsMargins(5, 5, 5, 5);

    horizontalLayout_26 = newLayout<QHBoxLayout>("horizontalLayout_26", -1);
    label_T_COMP = newLabel(frame_limiter, "label_T_COMP", QSize(150, 30), QSize(300, 30),
                            CompressorCaptionSheet, Qt::AlignCenter);
    label_T_COMP->setFont(font(TitleFamily, 11, true));
    horizontalLayout_26->addWidget(label_T_COMP);
    toolButton_comp_sw = newButton(frame_limiter, "toolButton_comp_sw", QSize(50, 30),
                                   CompressorSwitchSheet);
    horizontalLayout_26->addWidget(toolButton_comp_sw);
    verticalLayout_23->addLayout(horizontalLayout_26);
    verticalSpacer_COMP = new QSpacerItem(20, 54, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_23->addItem(verticalSpacer_COMP);

    const SliderRowLook look{1,
                             QSize(80, 0), QSize(80, 20), nullptr, {},
                             QSize(0, 20), QSize(QWIDGETSIZE_MAX, 20), nullptr, {},
                             QSize(250, 20), QSize(300, 20)};
    const char *const sheet = emptySliderSheets ? "" : nullptr;
    struct Row
    {
        SliderRowSetup setup;
        QVBoxLayout *OutputCompressorFrame::*group;
        QHBoxLayout *OutputCompressorFrame::*row;
        QLabel *OutputCompressorFrame::*caption;
        QLabel *OutputCompressorFrame::*value;
        DSlider *OutputCompressorFrame::*slider;
    };
    using C = OutputCompressorFrame;
    const Row rows[] = {
        {{"verticalLayout_19", "horizontalLayout_13", "label_T_ATTACK", "label_Start_time",
          "horizontalSlider_Start_time", true, sheet, -1, 127, 0, 1, -1},
         &C::verticalLayout_19, &C::horizontalLayout_13, &C::label_T_ATTACK, &C::label_Start_time,
         &C::horizontalSlider_Start_time},
        {{"verticalLayout_20", "horizontalLayout_14", "label_T_RELEASE", "label_release",
          "horizontalSlider_release", true, sheet, -1, 127, -1, -1, -1},
         &C::verticalLayout_20, &C::horizontalLayout_14, &C::label_T_RELEASE, &C::label_release,
         &C::horizontalSlider_release},
        {{"verticalLayout_21", "horizontalLayout_15", "label_T_LIMIT", "label_Limiter",
          "horizontalSlider_Limiter", true, sheet, 0, 56, -1, -1, -1},
         &C::verticalLayout_21, &C::horizontalLayout_15, &C::label_T_LIMIT, &C::label_Limiter,
         &C::horizontalSlider_Limiter},
        {{"verticalLayout_22", "horizontalLayout_16", "label_T_RATIO", "label_ratio",
          "horizontalSlider_ratio", true, sheet, -1, 100, -1, -1, -1},
         &C::verticalLayout_22, &C::horizontalLayout_16, &C::label_T_RATIO, &C::label_ratio,
         &C::horizontalSlider_ratio},
    };
    for (const Row &row : rows) {
        const SliderRow r = addSliderRow(frame_limiter, verticalLayout_23, look, row.setup);
        this->*row.group = r.group;
        this->*row.row = r.row;
        this->*row.caption = r.caption;
        this->*row.value = r.value;
        this->*row.slider = static_cast<DSlider *>(r.slider);
    }
}

void OutputCompressorFrame::retranslateCompressorFrame(const char *context)
{
    label_T_COMP->setText(tr(context, "压限器"));
    toolButton_comp_sw->setText(tr(context, "开"));
    label_T_ATTACK->setText(tr(context, "启动时间："));
    label_Start_time->setText(tr(context, "100Hz"));
    label_T_RELEASE->setText(tr(context, "释放时间："));
    label_release->setText(tr(context, "100Hz"));
    label_T_LIMIT->setText(tr(context, "阀值："));
    label_Limiter->setText(tr(context, "100Hz"));
    label_T_RATIO->setText(tr(context, "比率："));
    label_ratio->setText(tr(context, "100Hz"));
}

// ---- the group output form ----

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(859, 380);
    OutputView->setMinimumSize(QSize(769, 380));
    OutputView->setMaximumSize(QSize(QWIDGETSIZE_MAX, 380));

    setupTitleRow(OutputView);
    setupToolBar(OutputView, verticalLayout_3);
    setupScrollArea(OutputView, QRect(-899, 0, 1910, 276));
    setupDelayFrame(scrollAreaWidgetContents);
    horizontalLayout_24->addWidget(frame_CH);
    setupEqFrame(scrollAreaWidgetContents, {true, true, true, true});
    horizontalLayout_24->addWidget(frame_EQ);
    setupCompressorFrame(scrollAreaWidgetContents, true);
    horizontalLayout_24->addWidget(frame_limiter);
    finishScrollArea(verticalLayout_3);

    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    const char *const context = "OutputView";
    retranslateTitleRow(OutputView, context, "编组输出");
    retranslateToolBar(context);
    retranslateDelayFrame(context);
    retranslateEqFrame(context);
    retranslateCompressorFrame(context);
}
