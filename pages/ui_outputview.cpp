/*
 * Builds the widget tree of the group output form out of part structs that each create their
 * widgets and layouts, store them in their own members and set their texts in a matching
 * retranslate method. Ui_OutputView::setupUi runs the parts in a fixed order. The title row
 * creates verticalLayout_3, which the tool bar and the scroll area then append to. The scroll
 * area's strip is filled through horizontalLayout_24 with the delay, EQ and compressor frames, and
 * only then is it handed to the scroll area. addSliderRow is the shared builder for caption, value
 * and slider groups, driven by a look table and a setup table. Most widget factories and sheets
 * come from FormParts.
 */
#include "ui_outputview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include "formparts.h"

namespace OutputForm {

namespace {

using FP = FormParts;

// Sheets only the output forms carry; the others are the shared ones of FormParts.
const char TitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
// The copy button's own sheet; the other tool bar buttons share FP::bigSwitchSheet instead.
const char CopySheet[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: "
    "rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator"
    "{image:None;}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
// Used for both the caption and the value labels of every delay row, through the look table in
// setupDelayFrame.
const char DelayLabelSheet[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";
// Set on each band column frame. QLabel derives from QFrame, so the QFrame rule would also give
// the column's labels a rounded border; the QLabel rule sets their border back to 0.
const char BandFrameSheet[] =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n"
    "{\n\tborder:0px ;\n}";

// Layout names of the fifteen band columns, band 1 first.
const int BandLayoutNumbers[BandCount] = {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 24, 25, 26, 27, 28};
// Bands whose gain slider sheet has no trailing line feed.
bool bandSheetWithoutLf(int band) { return band == 1 || band == 3 || band == 5 || band == 6 || band == 7; }
// Number label of band 1-15: label_18 .. label_21, then label_27 .. label_37.
int bandLabelNumber(int band) { return band <= 4 ? 17 + band : 22 + band; }

// Appends a decimal number to a stem; for example name("frame_", 3) gives "frame_3".
QString name(const char *stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// A null pointer becomes a null QString, so the look tables can leave a sheet out by passing
// nullptr.
QString sheet(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The label is created with no layout (nullptr), so the caller decides where it goes. An align of
// 0 skips setAlignment and leaves QLabel's default.
QLabel *newLabel(QWidget *parent, const char *objectName, QSize min, QSize max, const char *labelSheet,
                 Qt::Alignment align)
{
    QLabel *label = FP::label(parent, nullptr, QLatin1String(objectName), min, max, sheet(labelSheet));
    if (align)
        label->setAlignment(align);
    return label;
}

// A layout placed on a widget, with its spacing (-1: the style's) and margins.
template <class Layout>
Layout *layoutOn(QWidget *widget, const QString &objectName, int spacing, const QMargins &margins)
{
    // Passing the widget to the constructor installs the layout on it, so the widget owns it from
    // here on.
    auto *layout = new Layout(widget);
    // A negative spacing skips the call and keeps the style's spacing.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(objectName);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

// The context is a parameter so that one set of part methods can serve forms with different
// translation contexts.
QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text, nullptr);
}

// Builds the group vbox and the row hbox, puts the optional caption and then the value label in
// the row, and puts the row in the group with the slider below it. The finished group is appended
// to outer last. Every created pointer is returned so the caller can store it in its named
// members.
SliderRow addSliderRow(QWidget *parent, QBoxLayout *outer, const SliderRowLook &look,
                       const SliderRowSetup &setup)
{
    SliderRow r;
    r.group = FP::vbox(setup.group, look.groupSpacing);
    r.row = FP::hbox(setup.row, 0);
    // Stays null when setup.caption is null, so callers copying r.caption store nullptr for a row
    // without a caption.
    r.caption = nullptr;
    if (setup.caption) {
        r.caption = newLabel(parent, setup.caption, look.captionMin, look.captionMax, look.captionSheet,
                             look.captionAlign);
        r.row->addWidget(r.caption);
    }
    r.value = newLabel(parent, setup.value, look.valueMin, look.valueMax, look.valueSheet, look.valueAlign);
    r.row->addWidget(r.value);
    r.group->addLayout(r.row);

    // The result is held as a QSlider either way; customSlider only picks the concrete class.
    r.slider = setup.customSlider ? new DSlider(parent) : new QSlider(parent);
    r.slider->setObjectName(QLatin1String(setup.slider));
    FP::setSizes(r.slider, look.sliderMin, look.sliderMax);
    r.slider->setFocusPolicy(Qt::WheelFocus);
    // isNull, not isEmpty: an empty but non-null sheet is still applied, which clears any sheet
    // the slider had.
    if (!setup.sliderSheet.isNull())
        r.slider->setStyleSheet(setup.sliderSheet);
    // The range is set before the value, so start is checked against the new range; the MF row
    // sets maximum 5 first and then start 5.
    if (setup.minimum >= 0)
        r.slider->setMinimum(setup.minimum);
    r.slider->setMaximum(setup.maximum);
    if (setup.singleStep >= 0)
        r.slider->setSingleStep(setup.singleStep);
    if (setup.pageStep >= 0)
        r.slider->setPageStep(setup.pageStep);
    // A start of -1 leaves the value at QSlider's default of 0.
    if (setup.start >= 0)
        r.slider->setValue(setup.start);
    r.slider->setOrientation(Qt::Horizontal);
    r.group->addWidget(r.slider);
    // The whole group is appended to outer only after it is filled.
    outer->addLayout(r.group);
    return r;
}

} // namespace OutputForm

using namespace OutputForm;
using FP = FormParts;

// ---- title row ----

void OutputTitleRow::setupTitleRow(QWidget *form)
{
    // The form's top-level layout, with spacing 2; the title row, the tool bar and the scroll area
    // are stacked in it in that order.
    verticalLayout_3 = layoutOn<QVBoxLayout>(form, "verticalLayout_3", 2, QMargins(5, 5, 5, 2));
    FP::buildTitleRow(titleRow, form, "horizontalLayout", "verticalLayout", "verticalLayout_2", TitleSheet);
    // Copied out of titleRow so that retranslateTitleRow can reach the title by its own member.
    label_title = titleRow.title;
    verticalLayout_3->addLayout(titleRow.layout);
}

// Both the window title and the title text are looked up in the caller's context; title is a
// source text, not a displayed string.
void OutputTitleRow::retranslateTitleRow(QWidget *form, const char *context, const char *title)
{
    form->setWindowTitle(tr(context, "Form"));
    label_title->setText(tr(context, title));
}

// ---- tool bar ----

void OutputToolBar::setupToolBar(QWidget *form, QVBoxLayout *outer)
{
    // The bar is fixed at 36 pixels high and may take any width. Its layout has spacing 20 and
    // side margins of 10.
    frame = FP::frame(form, QStringLiteral("frame"), true);
    FP::setSizes(frame, QSize(0, 36), QSize(QWIDGETSIZE_MAX, 36));
    horizontalLayout_2 = layoutOn<QHBoxLayout>(frame, "horizontalLayout_2", 20, QMargins(10, 0, 10, 0));

    // One sheet string shared by the phase, L and R buttons.
    const QString round = QLatin1String(FP::bigSwitchSheet);
    toolButton_Copy = FP::button(frame, QStringLiteral("toolButton_Copy"), QSize(80, 30), QLatin1String(CopySheet));
    horizontalLayout_2->addWidget(toolButton_Copy);
    toolButton_Phase = FP::button(frame, QStringLiteral("toolButton_Phase"), QSize(60, 30), round);
    horizontalLayout_2->addWidget(toolButton_Phase);
    // Sits between the phase button and the L and R pair.
    horizontalSpacer = FP::hspacer(100, 20);
    horizontalLayout_2->addItem(horizontalSpacer);
    toolButton_to_L = FP::button(frame, QStringLiteral("toolButton_to_L"), QSize(50, 30), round);
    horizontalLayout_2->addWidget(toolButton_to_L);
    toolButton_to_R = FP::button(frame, QStringLiteral("toolButton_to_R"), QSize(50, 30), round);
    horizontalLayout_2->addWidget(toolButton_to_R);

    // The bar becomes the item after the title row, because setupUi calls setupTitleRow first.
    outer->addWidget(frame);
}

void OutputToolBar::retranslateToolBar(const char *context)
{
    // The displayed texts are only source texts; the translation in context decides what is shown.
    toolButton_Copy->setText(tr(context, "复制"));
    toolButton_Phase->setText(tr(context, "正相"));
    toolButton_to_L->setText(tr(context, "L"));
    toolButton_to_R->setText(tr(context, "R"));
}

// ---- scroll strip ----

void OutputScrollArea::setupScrollArea(QWidget *form, const QRect &contentsGeometry)
{
    scrollArea = FP::scrollArea(form, 295);
    // The contents widget is created here but is given to the scroll area only in
    // finishScrollArea, after the frames have been added to horizontalLayout_24.
    scrollAreaWidgetContents = FP::scrollContents(horizontalLayout_24);
    // A null rectangle skips setGeometry and keeps whatever geometry FP::scrollContents gave.
    if (!contentsGeometry.isNull())
        scrollAreaWidgetContents->setGeometry(contentsGeometry);
}

// Must run after every frame has been added to horizontalLayout_24; setupUi calls it last.
void OutputScrollArea::finishScrollArea(QVBoxLayout *outer)
{
    scrollArea->setWidget(scrollAreaWidgetContents);
    outer->addWidget(scrollArea);
}

// ---- delay frame ----

void OutputDelayFrame::setupDelayFrame(QWidget *contents)
{
    frame_CH = FP::frame(contents, QStringLiteral("frame_CH"), false);
    // Fixed at 230 x 275. The section sheet is built for the frame's own object name and gets a
    // trailing line feed.
    FP::setFixed(frame_CH, QSize(230, 275));
    frame_CH->setStyleSheet(FP::sectionSheet(QStringLiteral("frame_CH"), false) + QLatin1Char('\n'));
    verticalLayout_4 = layoutOn<QVBoxLayout>(frame_CH, "verticalLayout_4", -1, QMargins(5, 5, 5, 5));
    // Added before the rows, so the three slider groups sit below it.
    verticalSpacer_CH = FP::vspacer(20, 74);
    verticalLayout_4->addItem(verticalSpacer_CH);

    // Group spacing is 0. Captions are 0-70 wide and centred, values are 50-2000 wide and left
    // aligned, all 15 high. Sliders are 200-300 x 20.
    const SliderRowLook look{0,
                             QSize(0, 15), QSize(70, 15), DelayLabelSheet, Qt::AlignCenter,
                             QSize(50, 15), QSize(2000, 15), DelayLabelSheet,
                             Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter,
                             QSize(200, 20), QSize(300, 20)};
    // Pairs each setup with pointers to members, so that one loop can store the built widgets into
    // the named members.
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
    const QString delaySheet = QLatin1String(FP::faderRules);
    // Built top down in array order. The two delay rows are plain QSliders over 0-100 starting at
    // 50; the MF row runs 0-5, starts at 5 and uses FP::cutSliderSheet(1).
    const Row rows[] = {
        {{"verticalLayout_29", "horizontalLayout_27", "label_T_DELAY_R", "label_Delay_R",
          "horizontalSlider_Delay_R", false, delaySheet, -1, 100, -1, -1, 50},
         &D::verticalLayout_29, &D::horizontalLayout_27, &D::label_T_DELAY_R, &D::label_Delay_R,
         &D::horizontalSlider_Delay_R},
        {{"verticalLayout_30", "horizontalLayout_28", "label_T_DELAY", "label_Delay",
          "horizontalSlider_Delay", false, delaySheet, -1, 100, -1, -1, 50},
         &D::verticalLayout_30, &D::horizontalLayout_28, &D::label_T_DELAY, &D::label_Delay,
         &D::horizontalSlider_Delay},
        {{"verticalLayout_31", "horizontalLayout_29", "label_T_MF", "label_MF",
          "horizontalSlider_MF", false, FP::cutSliderSheet(1), -1, 5, -1, -1, 5},
         &D::verticalLayout_31, &D::horizontalLayout_29, &D::label_T_MF, &D::label_MF,
         &D::horizontalSlider_MF},
    };
    for (const Row &row : rows) {
        const SliderRow r = addSliderRow(frame_CH, verticalLayout_4, look, row.setup);
        // this->*row.group writes the member the pointer selects; for the first row that is
        // verticalLayout_29.
        this->*row.group = r.group;
        this->*row.row = r.row;
        this->*row.caption = r.caption;
        this->*row.value = r.value;
        this->*row.slider = r.slider;
    }
}

// Captions get source texts, and the value labels get channel letters until the page shows its
// values.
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
    // At least 1400 x 275. With look.fixedHeight the maximum height is 275 as well, otherwise the
    // height is unbounded.
    frame_EQ = FP::sectionFrame(contents, QStringLiteral("frame_EQ"), QSize(1400, 275),
                                QSize(1400, look.fixedHeight ? 275 : QWIDGETSIZE_MAX), false);
    // The frame's items, left to right, are the cut column, a spacer, the caption column and the
    // fifteen band columns.
    horizontalLayout_5 = layoutOn<QHBoxLayout>(frame_EQ, "horizontalLayout_5", 10, QMargins(5, 5, 5, 5));

    // Control column: the switch, then the low and the high cut.
    FP::buildCutColumn(cuts, frame_EQ, {"horizontalLayout_4", "label_T_EQ", {"label_T_HPF", "label_T_LPF"},
                                        FP::bigSwitchSheet, nullptr, {FP::highCutSheet, FP::highCutSheet}, true,
                                        look.comboPolicies});
    // Runs after buildCutColumn, so the empty sheet replaces any sheet that call gave the type
    // combos.
    if (look.emptySheets)
        for (const FP::CutRow &cut : cuts.cut)
            cut.type->setStyleSheet(QString());
    // verticalLayout_18 is a reference to cuts.column, so it holds the layout buildCutColumn
    // created; it is only valid after that call.
    horizontalLayout_5->addLayout(verticalLayout_18);

    horizontalSpacer_EQ = FP::hspacer(40, 20);
    horizontalLayout_5->addItem(horizontalSpacer_EQ);

    // Captions of the band rows, pushed to the foot of their column.
    verticalLayout_12 = FP::vbox("verticalLayout_12", 6);
    // The -1 values keep the style's left, top and right margins; only the bottom margin is set,
    // to 5.
    verticalLayout_12->setContentsMargins(-1, -1, -1, 5);
    verticalSpacer_captions = FP::vspacer(20, 40);
    verticalLayout_12->addItem(verticalSpacer_captions);
    // Pointers to the members let one loop create and store the three captions. Each is made in
    // frame_EQ and added to verticalLayout_12 below the spacer, in gain, frequency, Q order.
    QLabel **const captions[] = {&label_T_GAIN, &label_T_FREQ, &label_T_Q};
    const char *const captionNames[] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};
    for (int i = 0; i < 3; ++i)
        *captions[i] = FP::label(frame_EQ, verticalLayout_12, QLatin1String(captionNames[i]), QSize(55, 20),
                                 QSize(55, 20));
    horizontalLayout_5->addLayout(verticalLayout_12);

    // Bands are appended in order 0 to 14, after the caption column.
    for (int b = 0; b < BandCount; ++b)
        setupBand(b, look);
}

// b is zero-based and band is the one-based number used in names. For example b = 10 gives band
// 11, frame_12, verticalLayout_24 (BandLayoutNumbers[10]) and label_33 (22 + 11).
void OutputEqFrame::setupBand(int b, const Look &look)
{
    const int band = b + 1;

    QFrame *f = FP::frame(frame_EQ, name("frame_", band + 1), true);
    FP::setFixed(f, QSize(60, 260));
    f->setStyleSheet(QLatin1String(BandFrameSheet));
    bandFrame[b] = f;
    bandLayout[b] = layoutOn<QVBoxLayout>(f, name("verticalLayout_", BandLayoutNumbers[b]), -1,
                                          QMargins(4, 4, 4, 4));

    bandLabel[b] = FP::label(f, bandLayout[b], name("label_", bandLabelNumber(band)), QSize(30, 20),
                             QSize(100, 20), QString(), true);

    // The gain fader is vertical, 150 high, and starts at 50.
    DSlider *gain = FP::slider(f, name("horizontalSlider_DB", band), Qt::Vertical, 240, QSize(0, 150),
                               QSize(100, 150));
    // For example, band 2 gets the sheet plus "\n", while band 3 gets the sheet alone.
    gain->setStyleSheet(QLatin1String(FP::bandFaderSheet)
                        + (bandSheetWithoutLf(band) ? QString() : QStringLiteral("\n")));
    gain->setValue(50);
    bandLayout[b]->addWidget(gain);
    horizontalSlider_DB[b] = gain;

    // Two 50 x 20 centred edits, the dB edit first; only the dB edit is limited to 5 characters.
    QLineEdit **const edits[] = {&lineEdit_EQ_DB[b], &lineEdit_EQ_Freq[b]};
    const char *const stems[] = {"lineEdit_EQ_DB", "lineEdit_EQ_Freq"};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *edit = new QLineEdit(f);
        edit->setObjectName(name(stems[i], band));
        FP::setFixed(edit, QSize(50, 20));
        if (i == 0)
            edit->setMaxLength(5);
        edit->setAlignment(Qt::AlignCenter);
        bandLayout[b]->addWidget(edit);
        *edits[i] = edit;
    }

    // The Q box is 50 wide with any height, takes one decimal, and runs from 0.3 to 15.0 in steps
    // of 0.1.
    DDoubleSpinBox *q = new DDoubleSpinBox(f);
    q->setObjectName(name("doubleSpinBox_Q", band));
    FP::setSizes(q, QSize(50, 0), QSize(50, QWIDGETSIZE_MAX));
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

    // The band frame is added to the EQ row only after its column is complete.
    horizontalLayout_5->addWidget(f);
}

// The fixed texts are set first, then each band's number label, and the band's two edits are
// emptied.
void OutputEqFrame::retranslateEqFrame(const char *context)
{
    label_T_EQ->setText(tr(context, "均衡器"));
    toolButton_eq_sw->setText(tr(context, "开"));
    FP::translateRow(context, label_T_HPF, "高通：", label_LCut);
    FP::translateCutTypes(context, comboBox_L);
    FP::translateRow(context, label_T_LPF, "低通：", label_HCut);
    FP::translateCutTypes(context, comboBox_H);
    label_T_GAIN->setText(tr(context, "增益(dB)："));
    label_T_FREQ->setText(tr(context, "频率(Hz)："));
    label_T_Q->setText(tr(context, "Q值："));
    for (int b = 0; b < BandCount; ++b) {
        // The band number itself is the source text; for b = 0 it is "1". The temporary QByteArray
        // lives until the end of the statement, so constData stays valid during the lookup.
        bandLabel[b]->setText(tr(context, QByteArray::number(b + 1).constData()));
        lineEdit_EQ_DB[b]->setText(QString());
        lineEdit_EQ_Freq[b]->setText(QString());
    }
}

// ---- compressor frame ----

void OutputCompressorFrame::setupCompressorFrame(QWidget *contents)
{
    // FP::buildDynamicsPanel fills the compressor frame's members from the row table
    // FP::compressorRows and these caption names, one per row in the attack, release, threshold,
    // ratio order of comp.
    static const char *const captions[4] = {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"};
    FP::buildDynamicsPanel({frame_limiter, verticalLayout_23, header, verticalSpacer_COMP, comp}, contents,
                           {"frame_limiter", "verticalLayout_23", "horizontalLayout_26", "label_T_COMP",
                            "toolButton_comp_sw", FP::compressorRows, captions},
                           275, false);
}

void OutputCompressorFrame::retranslateCompressorFrame(const char *context)
{
    // Sets the header caption and the four rows' texts from FP::compressorTexts in the given
    // context.
    FP::translateDynamics(context, header, "压限器", comp, FP::compressorTexts);
}

// ---- the group output form ----

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    // FP::startForm is given the form's object name and three sizes; the last one is unbounded in
    // width and 380 high.
    FormParts::startForm(OutputView, "OutputView", QSize(859, 380), QSize(769, 380),
                         QSize(FormParts::Unbounded, 380));

    // Must come first, because it creates verticalLayout_3, which the tool bar and the scroll
    // strip are appended to.
    setupTitleRow(OutputView);
    setupToolBar(OutputView, verticalLayout_3);
    // Creates scrollAreaWidgetContents and horizontalLayout_24, which the frames below need as
    // parent and layout.
    setupScrollArea(OutputView, QRect(-899, 0, 1910, 276));
    setupDelayFrame(scrollAreaWidgetContents);
    // The setup methods do not add their frames to the strip, so each frame is added here, left to
    // right: delay, EQ, compressor.
    horizontalLayout_24->addWidget(frame_CH);
    // All four EQ look options are on for this form.
    setupEqFrame(scrollAreaWidgetContents, {true, true, true, true});
    horizontalLayout_24->addWidget(frame_EQ);
    setupCompressorFrame(scrollAreaWidgetContents);
    horizontalLayout_24->addWidget(frame_limiter);
    finishScrollArea(verticalLayout_3);

    // Texts are set once every widget exists. connectSlotsByName then connects slots by the object
    // names given above, so renaming a widget breaks its slot connection.
    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    // One translation context serves every part of this form.
    const char *const context = "OutputView";
    retranslateTitleRow(OutputView, context, "编组输出");
    retranslateToolBar(context);
    retranslateDelayFrame(context);
    retranslateEqFrame(context);
    retranslateCompressorFrame(context);
}
