/*
 * Builds the editor forms' widget trees in code: shared style sheets, font and layout helpers, and
 * builders for each section (the title row, the routing strip, the EQ panel with its cut column
 * and four bands, send rows, the dynamics panel and the level meters). Each builder stores every
 * widget and layout it creates in a struct the caller supplies. Object names come from name tables
 * such as bandNames and compressorRows, and sheets come from look structs, so one builder can
 * serve forms that differ. The translate functions run after building and set texts through
 * QCoreApplication::translate, relying on the item counts and order the builders used.
 */
#include "formparts.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

// Sheets that others extend, as literals so that they join at compile time.
#define M9TX_FADER_RULES \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n" \
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n" \
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n"
#define M9TX_BAND_FADER \
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n" \
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n" \
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }"

// The cut and band variants add only trailing line breaks to the shared rules, so each pair styles
// alike while remaining separate texts.
const char *const FormParts::faderRules = M9TX_FADER_RULES;
const char *const FormParts::lowCutSheet = M9TX_FADER_RULES "\n\n";
const char *const FormParts::highCutSheet = M9TX_FADER_RULES "\n";
const char *const FormParts::bandFaderSheet = M9TX_BAND_FADER;
const char *const FormParts::bandFaderSheetLf = M9TX_BAND_FADER "\n";

#undef M9TX_FADER_RULES
#undef M9TX_BAND_FADER

const char *const FormParts::lineSheet = "color: rgb(0, 0, 0);";
const char *const FormParts::titleSheet = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
const char *const FormParts::panLabelSheet =
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n"
    "\tbackground-color: rgba(211, 211, 211,0);\n}\n";
const char *const FormParts::panSheet =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgba(255, 255, 255,0);\n}\n"
    "\nQSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n"
    "\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n"
    "    margin-left:11px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n"
    " QSlider::sub-page:horizontal {\n      margin-right:12px; \n\t\tbackground-color: rgb(100, 100,100);\n"
    "     border-radius:2px;\n } ";
const char *const FormParts::stripSheet =
    "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
const char *const FormParts::bigSwitchSheet =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n"
    "\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgba(230, 230, 230,0);\n}";
const char *const FormParts::greyLabelsSheet = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
// The selector matches by object name, and scrollContents gives its widget exactly this name, so
// the sheet styles only that widget and not its children.
const char *const FormParts::contentsSheet =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
const char *const FormParts::clearSheet = "background-color: rgba(211, 211, 211,0);";
// This is bigSwitchSheet with a 3px corner radius instead of 6px.
const char *const FormParts::smallSwitchSheet =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n"
    "\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgba(230, 230, 230,0);\n}";
const char *const FormParts::shelfSheet =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n"
    "\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n"
    "\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}\n";
const char *const FormParts::sectionCaptionSheet = "QLabel{\n\tborder:0px;\n}";

// Bands 1-3 carry the same names in every form; band 4 of the stereo form differs.
const FormParts::BandNames FormParts::bandNames[4] = {
    {"frame_EQ1", "horizontalLayout_17", "verticalLayout_7", "label_18", "horizontalLayout_7", "horizontalLayout_4"},
    {"frame_EQ2", "horizontalLayout_5", "verticalLayout_8", "label_19", nullptr, nullptr},
    {"frame_EQ3", "horizontalLayout_6", "verticalLayout_9", "label_20", nullptr, nullptr},
    {"frame_EQ5", "horizontalLayout_25", "verticalLayout_12", "label_22", "horizontalLayout_28", "horizontalLayout_29"},
};

// Bands 2 and 3 have null peak and shelf rows in both tables, so buildBand gives them no shape
// buttons; only bands 1 and 4 get them.
const FormParts::BandNames FormParts::monoBandNames[4] = {
    bandNames[0], bandNames[1], bandNames[2],
    {"frame_EQ5", "horizontalLayout_34", "verticalLayout_13", "label_26", "horizontalLayout_35", "horizontalLayout_36"},
};

// frameSheet is called as a function on each band's frame name. The gain fader sheets are indexed
// by band, so bands 1 and 4 take the sheet without the trailing line break and bands 2 and 3 take
// the one with it.
const FormParts::BandLook FormParts::bandLook = {
    bandFrameSheet, smallSwitchSheet, shelfSheet,
    {bandFaderSheet, bandFaderSheetLf, bandFaderSheetLf, bandFaderSheet},
};

// Each row gives its layout, label and slider names, the slider maximum (127, 127, 56, 100) and a
// flag that only the first row sets, which buildParamRow uses to change that slider's steps.
const FormParts::ParamNames FormParts::compressorRows[4] = {
    {"verticalLayout_19", "horizontalLayout_13", "label_Start_time", "horizontalSlider_Start_time", 127, true},
    {"verticalLayout_20", "horizontalLayout_14", "label_release", "horizontalSlider_release", 127, false},
    {"verticalLayout_21", "horizontalLayout_15", "label_Limiter", "horizontalSlider_Limiter", 56, false},
    {"verticalLayout_22", "horizontalLayout_16", "label_ratio", "horizontalSlider_ratio", 100, false},
};
// These captions are listed in the same order as compressorRows, which is the order
// translateDynamics pairs them with the rows.
const char *const FormParts::compressorTexts[4] = {"启动时间：", "释放时间：", "阀值：", "比率："};

namespace {

// This is the font family that titleFont uses for the title row and the section headers.
const char *const titleFamily = "方正兰亭黑简体";

// Appends the decimal number to the stem, e.g. numbered("line_", 3) gives "line_3".
QString numbered(const char *stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

// The frame rule is scoped with QFrame# and the frame's name, so the rounded border and background
// apply to that frame only and not to frames nested inside it.
QString FormParts::sectionSheet(const QString &frameName, bool faders)
{
    QString sheet = QStringLiteral("QFrame#") + frameName
        + QStringLiteral("{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                         "\tborder:1px solid rgb(100,100,100);\n}");
    // The appended fader rules use a type selector, so they cascade to every horizontal QSlider
    // inside the frame.
    if (faders)
        sheet += QStringLiteral("\n\n") + QLatin1String(faderRules);
    return sheet;
}

QString FormParts::bandFrameSheet(const QString &frameName)
{
    return QStringLiteral("QFrame#") + frameName
        + QStringLiteral("\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}");
}

// Side 0 selects the low cut sheet; any other value selects the high cut sheet.
QString FormParts::cutSliderSheet(int side)
{
    return QLatin1String(side == 0 ? lowCutSheet : highCutSheet);
}

// Returns a cut style with header layout "horizontalLayout_2", both cut sliders styled and both
// flags off, so the low combo gets no extras and the sliders keep their default focus policy.
FormParts::CutStyle FormParts::ownCutSheets(const char *eqCaption, const char *lowCaption, const char *highCaption)
{
    return {"horizontalLayout_2", eqCaption, {lowCaption, highCaption}, bigSwitchSheet, clearSheet,
            {lowCutSheet, highCutSheet}, false, false};
}

void FormParts::startForm(QWidget *form, const char *name, QSize size, QSize minimum, QSize maximum)
{
    // A form that already has an object name keeps it; the given name is used only for an unnamed
    // form.
    if (form->objectName().isEmpty())
        form->setObjectName(QLatin1String(name));
    form->resize(size);
    setSizes(form, minimum, maximum);
}

void FormParts::setSizes(QWidget *widget, QSize minimum, QSize maximum)
{
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
}

// An empty family leaves the default family in place, and bold is only ever switched on, never
// off.
QFont FormParts::font(const QString &family, int points, bool bold)
{
    QFont f;
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPointSize(points);
    if (bold)
        f.setBold(true);   // weight 75
    return f;
}

QFont FormParts::titleFont(int points)
{
    return font(QString::fromUtf8(titleFamily), points, true);
}

// The layout has no parent; it gets one only when the caller adds it to another layout. A negative
// spacing leaves the default spacing.
QVBoxLayout *FormParts::vbox(const char *name, int spacing)
{
    auto *layout = new QVBoxLayout();
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout *FormParts::hbox(const char *name, int spacing)
{
    auto *layout = new QHBoxLayout();
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// With an owner, the grid is installed on that widget; without one, it stays parentless until the
// caller adds it to a layout.
QGridLayout *FormParts::grid(QWidget *owner, const char *name, int spacing)
{
    auto *layout = owner ? new QGridLayout(owner) : new QGridLayout();
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// Creates the grid with its default spacing, then sets horizontal and vertical spacing separately,
// skipping any negative value.
QGridLayout *FormParts::grid(QWidget *owner, const char *name, int horizontal, int vertical)
{
    QGridLayout *layout = grid(owner, name);
    if (horizontal >= 0)
        layout->setHorizontalSpacing(horizontal);
    if (vertical >= 0)
        layout->setVerticalSpacing(vertical);
    return layout;
}

// Expands horizontally and keeps its minimum height. vspacer below is the transpose, and both
// belong to the layout they are added to.
QSpacerItem *FormParts::hspacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *FormParts::vspacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Without styledPanel the frame keeps QFrame's default shape and shadow.
QFrame *FormParts::frame(QWidget *parent, const QString &name, bool styledPanel)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    if (styledPanel) {
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
    }
    return f;
}

// The same name is used as the object name and as the sheet's selector, so the section style
// always matches its own frame.
QFrame *FormParts::sectionFrame(QWidget *contents, const QString &name, QSize minimum, QSize maximum,
                                bool faders)
{
    QFrame *f = frame(contents, name, false);
    setSizes(f, minimum, maximum);
    f->setStyleSheet(sectionSheet(name, faders));
    return f;
}

// Installs the layout on the widget and gives it the same margin on all four sides; ownHBox below
// does the same horizontally.
QVBoxLayout *FormParts::ownVBox(QWidget *widget, const char *name, int margin, int spacing)
{
    auto *layout = new QVBoxLayout(widget);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

QHBoxLayout *FormParts::ownHBox(QWidget *widget, const char *name, int margin, int spacing)
{
    auto *layout = new QHBoxLayout(widget);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

QLabel *FormParts::label(QWidget *parent, QBoxLayout *into, const QString &name, QSize minimum,
                         QSize maximum, const QString &sheet, bool centred)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    setSizes(l, minimum, maximum);
    // Only a null sheet is skipped, so an empty but non-null QString still replaces any sheet the
    // label inherits by default.
    if (!sheet.isNull())
        l->setStyleSheet(sheet);
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    if (into)
        into->addWidget(l);
    return l;
}

QToolButton *FormParts::button(QWidget *parent, const QString &name, QSize size, const QString &sheet)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    setFixed(b, size);
    b->setStyleSheet(sheet);
    return b;
}

// The minimum stays at the slider's default. Orientation must be passed explicitly, because
// horizontal sliders are built through this helper as well as vertical ones.
DSlider *FormParts::slider(QWidget *parent, const QString &name, Qt::Orientation orientation,
                           int maximum, QSize minimum, QSize maximumSize, bool wheelFocus)
{
    auto *s = new DSlider(parent);
    s->setObjectName(name);
    setSizes(s, minimum, maximumSize);
    if (wheelFocus)
        s->setFocusPolicy(Qt::WheelFocus);
    s->setMaximum(maximum);
    s->setOrientation(orientation);
    return s;
}

// The seven items are created empty; translateCutTypes later fills exactly indices 0-6, so the two
// counts must change together.
DComboBox *FormParts::cutTypeCombo(QWidget *parent, const QString &name)
{
    auto *combo = new DComboBox(parent);
    for (int i = 0; i < 7; ++i)
        combo->addItem(QString());
    combo->setObjectName(name);
    setFixed(combo, QSize(110, 20));
    combo->setFont(font(QString(), 10, false));
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

// Builds three 3px horizontal lines on each side of a fixed 150 x 30 centred title, with 12-point
// bold title text. The left lines are named line_3 to line_5 and the right ones line_6 to line_8.
void FormParts::buildTitleRow(TitleRow &row, QWidget *page, const char *rowName, const char *leftName,
                              const char *rightName, const char *sheet)
{
    row.layout = hbox(rowName);
    auto lines = [page](QVBoxLayout *box, QFrame **line, int first) {
        for (int i = 0; i < 3; ++i) {
            line[i] = new QFrame(page);
            line[i]->setObjectName(numbered("line_", first + i));
            setSizes(line[i], QSize(0, 3), QSize(Unbounded, 3));
            line[i]->setStyleSheet(QLatin1String(lineSheet));
            line[i]->setFrameShadow(QFrame::Plain);
            line[i]->setLineWidth(3);
            line[i]->setMidLineWidth(3);
            line[i]->setFrameShape(QFrame::HLine);
            box->addWidget(line[i]);
        }
    };
    row.leftLines = vbox(leftName, 10);
    lines(row.leftLines, row.left, 3);
    row.layout->addLayout(row.leftLines);

    row.title = label(page, row.layout, QStringLiteral("label_title"), QSize(150, 30), QSize(150, 30),
                      QString::fromUtf8(sheet), true);
    row.title->setFont(titleFont(12));

    row.rightLines = vbox(rightName, 10);
    lines(row.rightLines, row.right, 6);
    row.layout->addLayout(row.rightLines);
}

// The grid is returned through the reference parameter. The bar is fixed at 36px high with zero
// margins and spacing.
QFrame *FormParts::routingFrame(QWidget *page, QGridLayout *&grid)
{
    QFrame *bar = frame(page, QStringLiteral("frame"), true);
    setSizes(bar, QSize(0, 36), QSize(Unbounded, 36));
    grid = new QGridLayout(bar);
    grid->setSpacing(0);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    return bar;
}

// The spacer goes in the given column and the strip in the next one, so column and column + 1 must
// both be free in the grid.
void FormParts::buildRouteStrip(RouteStrip &strip, QFrame *bar, QGridLayout *grid, int column, const char *sheet,
                                const char *buttonSheet)
{
    strip.spacer = hspacer(100, 20);
    grid->addItem(strip.spacer, 0, column, 1, 1);

    strip.frame_2 = frame(bar, QStringLiteral("frame_2"), true);
    setSizes(strip.frame_2, QSize(500, 30), QSize(500, 35));
    strip.frame_2->setStyleSheet(QLatin1String(sheet));
    strip.layout = new QHBoxLayout(strip.frame_2);
    strip.layout->setSpacing(1);
    strip.layout->setObjectName(QStringLiteral("horizontalLayout_10"));
    strip.layout->setContentsMargins(1, 1, 1, 1);
    // The buttons run L, R, then SUB1 to SUB8, with i - 1 giving the number (i = 2 makes
    // toolButton_to_SUB1, i = 9 makes toolButton_to_SUB8); translateRoutes depends on this order.
    for (int i = 0; i < 10; ++i) {
        const QString name = i == 0 ? QStringLiteral("toolButton_to_L")
            : i == 1 ? QStringLiteral("toolButton_to_R")
                     : numbered("toolButton_to_SUB", i - 1);
        strip.route[i] = button(strip.frame_2, name, QSize(50, 30), QLatin1String(buttonSheet));
        strip.layout->addWidget(strip.route[i]);
    }
    grid->addWidget(strip.frame_2, 0, column + 1, 1, 1);
}

// Equal minimum and maximum heights fix the area's height. widgetResizable lets the contents
// widget stretch to the area's width.
QScrollArea *FormParts::scrollArea(QWidget *page, int height, const char *sheet)
{
    auto *area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("scrollArea"));
    setSizes(area, QSize(0, height), QSize(Unbounded, height));
    area->setStyleSheet(QLatin1String(sheet));
    area->setWidgetResizable(true);
    return area;
}

// The contents widget is created without a parent and has one only once the caller places it. Its
// layout is returned through the reference parameter.
QWidget *FormParts::scrollContents(QHBoxLayout *&layout, const char *sheet)
{
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setMinimumSize(QSize(0, 275));
    contents->setStyleSheet(QLatin1String(sheet));
    layout = new QHBoxLayout(contents);
    layout->setSpacing(2);
    layout->setObjectName(QStringLiteral("horizontalLayout_24"));
    layout->setContentsMargins(2, 2, 2, 2);
    return contents;
}

void FormParts::buildCutColumn(CutColumn &column, QWidget *frame, const CutStyle &style)
{
    column.column = vbox("verticalLayout_18");
    column.header = hbox(style.header);
    // The maximum below the minimum leaves the caption at its minimum, 80 x 30.
    column.caption = label(frame, column.header, QLatin1String(style.eqCaption), QSize(80, 30),
                           QSize(40, 30), QString(), true);
    column.caption->setFont(font(QString(), 11, true));
    column.eqSwitch = button(frame, QStringLiteral("toolButton_eq_sw"), QSize(50, 30),
                             QLatin1String(style.switchSheet));
    column.header->addWidget(column.eqSwitch);
    column.column->addLayout(column.header);

    column.spacer = vspacer(20, 40);
    column.column->addItem(column.spacer);

    // These name tables are indexed by side: 0 for the low cut row and 1 for the high cut row.
    static const char *const boxes[2] = {"verticalLayout_16", "verticalLayout_17"};
    static const char *const rows[2] = {"horizontalLayout_21", "horizontalLayout_22"};
    static const char *const values[2] = {"label_LCut", "label_HCut"};
    static const char *const combos[2] = {"comboBox_L", "comboBox_H"};
    static const char *const sliders[2] = {"horizontalSlider_LCut", "horizontalSlider_HCut"};
    // With no label sheet in the style, labelSheet stays null, and label() then leaves the caption
    // and value labels unstyled.
    const QString labelSheet = style.labelSheet ? QLatin1String(style.labelSheet) : QString();
    for (int side = 0; side < 2; ++side) {
        CutRow &cut = column.cut[side];
        cut.box = vbox(boxes[side], 1);
        // Margins of -1 keep the defaults, so only the high cut box loses its bottom margin.
        if (side == 1)
            cut.box->setContentsMargins(-1, -1, -1, 0);
        cut.row = hbox(rows[side], 0);
        cut.caption = label(frame, cut.row, QLatin1String(style.cutCaption[side]), QSize(40, 0),
                            QSize(40, 20), labelSheet);
        cut.value = label(frame, cut.row, QLatin1String(values[side]), QSize(0, 0),
                          QSize(Unbounded, Unbounded), labelSheet);
        cut.type = cutTypeCombo(frame, QLatin1String(combos[side]));
        // Only the low cut combo takes the extra direction, insert and size-adjust settings, and
        // only when the style asks for them.
        if (side == 0 && style.lowComboExtras) {
            cut.type->setLayoutDirection(Qt::LeftToRight);
            cut.type->setInsertPolicy(QComboBox::InsertAtCurrent);
            cut.type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
        cut.row->addWidget(cut.type);
        cut.box->addLayout(cut.row);

        // Both cut sliders run 0-1000 at a fixed 225 x 20. A null sheet entry leaves that slider
        // unstyled.
        cut.slider = slider(frame, QLatin1String(sliders[side]), Qt::Horizontal, 1000, QSize(225, 20),
                            QSize(225, 20), style.wheelFocus);
        if (style.sliderSheet[side])
            cut.slider->setStyleSheet(QLatin1String(style.sliderSheet[side]));
        cut.box->addWidget(cut.slider);
        column.column->addLayout(cut.box);
    }
}

// The expanding spacer placed first pushes the gain, frequency and Q captions down to the bottom
// of the column; names is read in that same order.
void FormParts::buildBandCaptions(BandCaptions &captions, QWidget *frame, const char *const names[3],
                                  int spacing, int bottomMargin, int maxWidth)
{
    captions.column = vbox("verticalLayout_14", spacing);
    captions.column->setContentsMargins(0, 0, 0, bottomMargin);
    captions.spacer = vspacer(20, 40);
    captions.column->addItem(captions.spacer);
    QLabel **labels[3] = {&captions.gain, &captions.freq, &captions.q};
    for (int i = 0; i < 3; ++i)
        *labels[i] = label(frame, captions.column, QLatin1String(names[i]), QSize(0, 0),
                           QSize(maxWidth, Unbounded));
}

void FormParts::buildBand(BandColumn &band, int b, const BandNames &names, QWidget *frame, QBoxLayout *row,
                          const BandLook &look)
{
    // n gives the one-based number in the band's control names, e.g. b = 2 builds lineEdit_EQ_DB3
    // and doubleSpinBox_Q3.
    const int n = b + 1;
    const bool shaped = names.peakRow != nullptr;
    // The shape buttons of band 4 carry the number 5, its other controls 4.
    const int shapeNumber = b == 0 ? 1 : 5;

    band.frame = FormParts::frame(frame, QLatin1String(names.frame), true);
    setFixed(band.frame, QSize(98, 250));
    band.frame->setStyleSheet(look.frameSheet(QLatin1String(names.frame)));
    band.frameLayout = new QHBoxLayout(band.frame);
    band.frameLayout->setObjectName(QLatin1String(names.frameLayout));
    band.frameLayout->setContentsMargins(4, 4, 4, 4);
    band.column = vbox(names.column);

    band.number = label(band.frame, band.column, QLatin1String(names.number), QSize(30, 30),
                        QSize(30, 30), QString(), true);
    band.topSpacer = vspacer(50, 13);
    band.column->addItem(band.topSpacer);

    // All shape pointers are cleared first, so an unshaped band leaves them null; translateBand
    // checks band.peak before it sets the shape texts.
    band.peakRow = band.shelfRow = nullptr;
    band.peakLeft = band.peakRight = band.shelfLeft = band.shelfRight = nullptr;
    band.peak = band.shelf = nullptr;
    // The lambda captures by reference and fills the caller's band fields through its reference
    // parameters, adding each row under the number label in the order peak, then shelf.
    if (shaped) {
        auto shapeRow = [&](const char *rowName, const QString &buttonName, const char *sheet,
                            QHBoxLayout *&layout, QSpacerItem *&left, QToolButton *&button,
                            QSpacerItem *&right) {
            layout = hbox(rowName);
            left = hspacer(18, 20);
            layout->addItem(left);
            button = FormParts::button(band.frame, buttonName, QSize(30, 30), QLatin1String(sheet));
            layout->addWidget(button);
            right = hspacer(18, 20);
            layout->addItem(right);
            band.column->addLayout(layout);
        };
        shapeRow(names.peakRow, numbered("toolButton_pass", shapeNumber), look.peakSheet, band.peakRow,
                 band.peakLeft, band.peak, band.peakRight);
        shapeRow(names.shelfRow, numbered("toolButton_ls", shapeNumber), look.shelfSheet, band.shelfRow,
                 band.shelfLeft, band.shelf, band.shelfRight);
    }

    band.gainEdit = new QLineEdit(band.frame);
    band.gainEdit->setObjectName(numbered("lineEdit_EQ_DB", n));
    setFixed(band.gainEdit, QSize(60, 20));
    // The gain edit accepts at most five characters, while the frequency edit below has no length
    // limit.
    band.gainEdit->setMaxLength(5);
    band.gainEdit->setAlignment(Qt::AlignCenter);
    band.column->addWidget(band.gainEdit);

    band.freqEdit = new QLineEdit(band.frame);
    band.freqEdit->setObjectName(numbered("lineEdit_EQ_Freq", n));
    setFixed(band.freqEdit, QSize(60, 20));
    band.freqEdit->setAlignment(Qt::AlignCenter);
    band.column->addWidget(band.freqEdit);

    band.q = new DDoubleSpinBox(band.frame);
    band.q->setObjectName(numbered("doubleSpinBox_Q", n));
    band.q->setFocusPolicy(Qt::StrongFocus);
    band.q->setDecimals(1);
    // Q runs from 0.3 to 15.0 in steps of 0.1, shown with one decimal.
    band.q->setMinimum(0.3);
    band.q->setMaximum(15.0);
    band.q->setSingleStep(0.1);
    band.column->addWidget(band.q);
    band.frameLayout->addLayout(band.column);

    // The gain fader is vertical with a range of 0-240 and starts at 50. Its sheet is taken from
    // look.gainSheet[b], so b must be 0-3.
    band.gain = slider(band.frame, numbered("horizontalSlider_DB", n), Qt::Vertical, 240, QSize(0, 200),
                       QSize(20, 200));
    band.gain->setStyleSheet(QLatin1String(look.gainSheet[b]));
    band.gain->setValue(50);
    band.frameLayout->addWidget(band.gain);

    row->addWidget(band.frame);
}

void FormParts::buildEqPanel(EqPanel &eq, QWidget *contents, const EqLook &look)
{
    fillEqPanel(eq, sectionFrame(contents, QStringLiteral("frame_EQ"), look.minimum, look.maximum, look.faders),
                look);
}

// Places the cut column, then a spacer, then a row holding the band captions followed by bands 1
// to 4; the frame is supplied by the caller instead of being created here.
void FormParts::fillEqPanel(EqPanel &eq, QFrame *frame, const EqLook &look)
{
    eq.frame_EQ = frame;
    eq.frameLayout = ownHBox(frame, look.frameLayout, 5);
    buildCutColumn(eq.cutColumn, frame, look.cut);
    eq.frameLayout->addLayout(eq.cutColumn.column);
    eq.cutSpacer = hspacer(look.cutSpacer.width(), look.cutSpacer.height());
    eq.frameLayout->addItem(eq.cutSpacer);
    eq.horizontalLayout_23 = hbox("horizontalLayout_23", 6);
    buildBandCaptions(eq.bandCaptions, frame, look.captionNames, look.captionSpacing, look.captionBottomMargin,
                      look.captionMaxWidth);
    eq.horizontalLayout_23->addLayout(eq.bandCaptions.column);
    for (int b = 0; b < 4; ++b)
        buildBand(eq.band[b], b, look.bands[b], frame, eq.horizontalLayout_23, *look.bandLook);
    eq.frameLayout->addLayout(eq.horizontalLayout_23);
}

void FormParts::buildSendRow(SendRow &send, int a, QWidget *frame, const char *boxName, const char *rowName,
                             const char *captionName, bool clearCaption, QSizePolicy sliderPolicy)
{
    // a is zero-based and n one-based, so a = 0 gives label_AUX1_VOL, toolButton_auxiliary_Fader1
    // and horizontalSlider_AUX1_VOL_SEND.
    const int n = a + 1;
    send.box = vbox(boxName, 0);
    send.row = hbox(rowName, 0);
    send.caption = label(frame, send.row, QLatin1String(captionName), QSize(80, 0), QSize(80, 20),
                         clearCaption ? QLatin1String(clearSheet) : QString());
    send.value = label(frame, send.row, QStringLiteral("label_AUX%1_VOL").arg(n), QSize(20, 20),
                       QSize(110, 20), QLatin1String(clearSheet));
    // The leading line break adds only whitespace to the small switch sheet.
    send.prePost = button(frame, numbered("toolButton_auxiliary_Fader", n), QSize(50, 20),
                          QStringLiteral("\n") + QLatin1String(smallSwitchSheet));
    send.row->addWidget(send.prePost);
    send.box->addLayout(send.row);

    send.slider = slider(frame, QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(n), Qt::Horizontal, 250,
                         QSize(250, 20), QSize(250, 20));
    send.slider->setSizePolicy(sliderPolicy);
    send.box->addWidget(send.slider);
}

// The caption uses 11-point bold title text and can stretch from 150 to 300px; the on/off button
// is fixed at 50 x 30.
void FormParts::buildSectionHeader(SectionHeader &header, QWidget *frame, const char *rowName,
                                   const char *captionName, const char *buttonName, const char *captionSheet,
                                   const char *buttonSheet)
{
    header.row = hbox(rowName);
    header.caption = label(frame, header.row, QLatin1String(captionName), QSize(150, 30), QSize(300, 30),
                           QLatin1String(captionSheet), true);
    header.caption->setFont(titleFont(11));
    header.onOff = button(frame, QLatin1String(buttonName), QSize(50, 30), QLatin1String(buttonSheet));
    header.row->addWidget(header.onOff);
}

void FormParts::buildParamRow(ParamRow &row, QWidget *frame, const ParamNames &names,
                              const char *captionName, bool clearLabels)
{
    const QString sheet = clearLabels ? QLatin1String(clearSheet) : QString();
    row.box = vbox(names.box, 1);
    row.row = hbox(names.row, 0);
    row.caption = label(frame, row.row, QLatin1String(captionName), QSize(80, 0), QSize(80, 20), sheet);
    row.value = label(frame, row.row, QLatin1String(names.value), QSize(0, 20), QSize(Unbounded, 20), sheet);
    row.box->addLayout(row.row);
    row.slider = slider(frame, QLatin1String(names.slider), Qt::Horizontal, names.maximum, QSize(250, 20),
                        QSize(300, 20));
    // Only the row flagged this way, the first entry of compressorRows, gets a single step of 0
    // and a page step of 1.
    if (names.attack) {
        row.slider->setSingleStep(0);
        row.slider->setPageStep(1);
    }
    row.box->addWidget(row.slider);
}

// The frame is fixed at 272px wide, with a height from 275 up to maxHeight, and carries the fader
// rules. The caption and button sheets are left to fillDynamicsPanel's defaults.
void FormParts::buildDynamicsPanel(const DynamicsPanel &panel, QWidget *contents, const DynamicsNames &names,
                                   int maxHeight, bool clearLabels)
{
    fillDynamicsPanel(panel,
                      sectionFrame(contents, QLatin1String(names.frame), QSize(272, 275), QSize(272, maxHeight), true),
                      names, clearLabels);
}

void FormParts::fillDynamicsPanel(const DynamicsPanel &panel, QFrame *frame, const DynamicsNames &names,
                                  bool clearLabels, const char *captionSheet, const char *buttonSheet)
{
    // The panel is passed as const yet its members are assigned, so they must refer to the
    // caller's own fields.
    panel.frame = frame;
    panel.layout = ownVBox(frame, names.layout, 5);
    buildSectionHeader(panel.header, frame, names.headerRow, names.caption, names.onOff, captionSheet, buttonSheet);
    panel.layout->addLayout(panel.header.row);
    // A 54px expanding spacer separates the header from the four parameter rows.
    panel.spacer = vspacer(20, 54);
    panel.layout->addItem(panel.spacer);
    for (int i = 0; i < 4; ++i) {
        buildParamRow(panel.rows[i], frame, names.rows[i], names.rowCaptions[i], clearLabels);
        panel.layout->addLayout(panel.rows[i].box);
    }
}

void FormParts::buildLevelColumns(const LevelColumns &into, QWidget *parent, QBoxLayout *row,
                                  const LevelLook &look)
{
    // Each column stacks three bars from top to bottom covering 120-127, 90-120 and 0-90; the name
    // suffix 3 - s gives progressBar_L3 for the top bar and progressBar_L1 for the bottom one.
    static const int lowest[3] = {120, 90, 0};
    static const int highest[3] = {127, 120, 90};
    for (int c = 0; c < 2; ++c) {
        const QString name = QLatin1String(c == 0 ? "progressBar_L" : "progressBar_R");
        QFrame *column = frame(parent, name, false);
        setFixed(column, look.column);
        column->setStyleSheet(QString::fromUtf8(look.columnSheet));
        column->setFrameShape(QFrame::NoFrame);
        column->setFrameShadow(QFrame::Raised);
        QVBoxLayout *layout = ownVBox(column, look.layoutNames[c], 0, 0);
        *into.frame[c] = column;
        *into.layout[c] = layout;
        for (int s = 0; s < 3; ++s) {
            auto *bar = new QProgressBar(column);
            bar->setObjectName(name + QString::number(3 - s));
            bar->setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum));
            setFixed(bar, QSize(15, look.heights[s]));
            bar->setStyleSheet(QString::fromUtf8(look.barSheets[s]));
            bar->setMinimum(lowest[s]);
            bar->setMaximum(highest[s]);
            // Each bar starts at its own minimum.
            bar->setValue(lowest[s]);
            bar->setAlignment(Qt::AlignCenter);
            bar->setTextVisible(true);
            bar->setOrientation(Qt::Vertical);
            bar->setTextDirection(QProgressBar::BottomToTop);
            layout->addWidget(bar);
            *into.bars[c][s] = bar;
        }
        row->addWidget(column);
    }
}

// Expects at least ten buttons in buildRouteStrip's order: L, R, then SUB1 to SUB8 at indices 2-9.
void FormParts::translateRoutes(const char *context, QToolButton *const route[10])
{
    route[0]->setText(QCoreApplication::translate(context, "L"));
    route[1]->setText(QCoreApplication::translate(context, "R"));
    static const char *const subs[8] = {"SUB1", "SUB2", "SUB3", "SUB4", "SUB5", "SUB6", "SUB7", "SUB8"};
    for (int i = 0; i < 8; ++i)
        route[i + 2]->setText(QCoreApplication::translate(context, subs[i]));
}

// Fills exactly the seven items that cutTypeCombo creates, in the same index order.
void FormParts::translateCutTypes(const char *context, QComboBox *combo)
{
    static const char *const types[7] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                         "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
    for (int i = 0; i < 7; ++i)
        combo->setItemText(i, QCoreApplication::translate(context, types[i]));
}

void FormParts::translateBand(const char *context, const BandColumn &band, int b)
{
    static const char *const numbers[4] = {"1", "2", "3", "4"};
    band.number->setText(QCoreApplication::translate(context, numbers[b]));
    // Only bands built with shape buttons have both peak and shelf set; band 1 gets "LS" and any
    // other shaped band gets "HS".
    if (band.peak) {
        band.peak->setText(QCoreApplication::translate(context, "P"));
        band.shelf->setText(QCoreApplication::translate(context, b == 0 ? "LS" : "HS"));
    }
    // Retranslating clears both edits, so they show nothing until values are written into them
    // again.
    band.gainEdit->setText(QString());
    band.freqEdit->setText(QString());
}

void FormParts::translateEq(const char *context, const EqPanel &eq)
{
    const CutColumn &cuts = eq.cutColumn;
    const BandCaptions &captions = eq.bandCaptions;
    cuts.caption->setText(QCoreApplication::translate(context, "均衡器"));
    cuts.eqSwitch->setText(QCoreApplication::translate(context, "开"));
    static const char *const cutCaptions[2] = {"高通：", "低通："};
    for (int side = 0; side < 2; ++side) {
        translateRow(context, cuts.cut[side].caption, cutCaptions[side], cuts.cut[side].value);
        translateCutTypes(context, cuts.cut[side].type);
    }
    captions.gain->setText(QCoreApplication::translate(context, "增益（dB）："));
    captions.freq->setText(QCoreApplication::translate(context, "频率（Hz）："));
    captions.q->setText(QCoreApplication::translate(context, "Q值："));
    for (int b = 0; b < 4; ++b)
        translateBand(context, eq.band[b], b);
}

// Every value label, including those in send and dynamics rows, gets the same translated text
// "100Hz" regardless of the row.
void FormParts::translateRow(const char *context, QLabel *caption, const char *text, QLabel *value)
{
    caption->setText(QCoreApplication::translate(context, text));
    value->setText(QCoreApplication::translate(context, "100Hz"));
}

void FormParts::translateSend(const char *context, const SendRow &send, const char *caption, const char *prePost)
{
    translateRow(context, send.caption, caption, send.value);
    send.prePost->setText(QCoreApplication::translate(context, prePost));
}

// rows and texts must each hold four entries, paired by index.
void FormParts::translateDynamics(const char *context, const SectionHeader &header, const char *caption,
                                  const ParamRow rows[4], const char *const texts[4])
{
    header.caption->setText(QCoreApplication::translate(context, caption));
    header.onOff->setText(QCoreApplication::translate(context, "开"));
    for (int i = 0; i < 4; ++i)
        translateRow(context, rows[i].caption, texts[i], rows[i].value);
}
