// The three output forms (groups, auxiliary outputs, main output), each built
// on a bare widget: object tree, layout places, sizes, sheets, ranges, first
// texts and their look-ups, and the slots they join by name.
#include <QtTest>

#include <QLayout>
#include <QScrollBar>
#include <QTranslator>

#include "ui_auxoutputview.h"
#include "ui_mainoutputview.h"
#include "ui_outputview.h"

#include "tst_formcheck.h"

namespace {

// The three forms under test; each data-driven test runs once per value through the shared "form"
// column.
enum Form { Group, Aux, Main };

// Gives the name an unnamed top widget ends up with; the same string is the translation context in
// texts() and the parent name of top-level rows in the tables.
const char *formName(Form f)
{
    return f == Group ? "OutputView" : f == Aux ? "AuxOutputView" : "MainOutputView";
}

// Builds form f on w and keeps the form object for member checks.
struct Built
{
    // Only the member that build chose is set up; the other two stay as constructed, so tests
    // reach the form through eq or the chosen member only, except members(), which sets up all
    // three itself.
    Ui_OutputView group;
    Ui_AuxOutputView aux;
    Ui_MainOutputView main;
    // Null until build runs; afterwards it points at the chosen form through its OutputEqFrame
    // base, so band checks need not branch on the form.
    OutputEqFrame *eq = nullptr;
};

// Sets up exactly one form on w and records it in b; setupUi parents the form's widgets to w, so w
// must outlive any use of b's pointers.
void build(Form f, QWidget *w, Built &b)
{
    switch (f) {
    case Group:
        b.group.setupUi(w);
        b.eq = &b.group;
        break;
    case Aux:
        b.aux.setupUi(w);
        b.eq = &b.aux;
        break;
    case Main:
        b.main.setupUi(w);
        b.eq = &b.main;
        break;
    }
}

using formcheck::Max;

// ---- the expected object tree, in creation order ----

struct WidgetRow
{
    // Object name the widget must carry; each name appears once in a table, which widgets() relies
    // on when it sorts and compares the name lists.
    QString name;
    // Exact class name expected, including DSlider, DComboBox and DDoubleSpinBox where the form
    // uses them.
    QByteArray cls;
    // Object name of the parent widget: the form's top name for the outer widgets,
    // "qt_scrollarea_viewport" for the scroll contents, otherwise a frame named in the table.
    QString parent;
    // Minimum and maximum sizes; a component equal to Max is printed as "*" when widgets() turns
    // the row into a check line.
    QSize min, max;
};

// Bands count from 1 to 15 and name their frame one higher: band 1 is frame_2, band 15 is
// frame_16.
QString bandFrame(int band) { return QStringLiteral("frame_%1").arg(band + 1); }
// Band captions jump after band 4: bands 1 to 4 give label_18 to label_21, band 5 gives label_27
// and band 15 gives label_37.
QString bandLabel(int band) { return QStringLiteral("label_%1").arg(band <= 4 ? 17 + band : 22 + band); }
// Number of each band's vertical layout, indexed by band minus one: band 1 uses verticalLayout_5,
// band 8 uses verticalLayout_13, since 12 is the caption column's layout, and band 15 uses
// verticalLayout_28.
const int BandLayout[15] = {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 24, 25, 26, 27, 28};

// Lists every widget a form should create, grouped by parent in creation order; widgets() checks
// children() against the per-parent order, so moving a row changes what the test expects.
QVector<WidgetRow> expectedWidgets(Form f)
{
    const QString form = QString::fromLatin1(formName(f));
    QVector<WidgetRow> rows;
    // Appends one row; bounds are given as minimum then maximum.
    auto add = [&](const QString &name, const char *cls, const QString &parent, QSize min, QSize max) {
        rows.append({name, cls, parent, min, max});
    };
    // Shorthand for a widget with a fixed size, its minimum equal to its maximum.
    auto fixed = [&](const QString &name, const char *cls, const QString &parent, QSize s) {
        add(name, cls, parent, s, s);
    };

    // The title sits between two stacks of three 3-pixel rules: line_3 to line_5 are created
    // before it and line_6 to line_8 after, matching the two rule columns in expectedLayouts.
    for (int i = 3; i <= 5; ++i)
        add(QStringLiteral("line_%1").arg(i), "QFrame", form, QSize(0, 3), QSize(Max, 3));
    fixed("label_title", "QLabel", form, QSize(150, 30));
    for (int i = 6; i <= 8; ++i)
        add(QStringLiteral("line_%1").arg(i), "QFrame", form, QSize(0, 3), QSize(Max, 3));

    // The bar frame is 36 pixels high in every form; only its contents differ.
    add("frame", "QFrame", form, QSize(0, 36), QSize(Max, 36));
    // The main form's bar holds the phase button and three caption-over-slider groups (pan, left
    // delay, right delay); the other two forms hold four buttons instead.
    if (f == Main) {
        fixed("toolButton_Phase", "QToolButton", "frame", QSize(60, 30));
        add("label_PAN", "QLabel", "frame", QSize(50, 15), QSize(2000, 15));
        add("horizontalSlider_Pan", "DSlider", "frame", QSize(150, 0), QSize(208, Max));
        // Each side adds caption, value label and slider in that order, so all left widgets are
        // created before the right ones.
        for (const char *side : {"L", "R"}) {
            add(QStringLiteral("label_T_DELAY_%1").arg(side), "QLabel", "frame", QSize(50, 15), QSize(2000, 15));
            add(QStringLiteral("label_Delay_%1").arg(side), "QLabel", "frame", QSize(50, 15), QSize(2000, 15));
            add(QStringLiteral("horizontalSlider_Delay_%1").arg(side), "QSlider", "frame", QSize(150, 0),
                QSize(208, Max));
        }
    } else {
        fixed("toolButton_Copy", "QToolButton", "frame", QSize(80, 30));
        fixed("toolButton_Phase", "QToolButton", "frame", QSize(60, 30));
        fixed("toolButton_to_L", "QToolButton", "frame", QSize(50, 30));
        fixed("toolButton_to_R", "QToolButton", "frame", QSize(50, 30));
    }

    // The scroll area's contents widget is a child of the viewport, not of the scroll area, hence
    // the qt_ parent name on the next row.
    add("scrollArea", "QScrollArea", form, QSize(0, 295), QSize(Max, 295));
    add("scrollAreaWidgetContents", "QWidget", "qt_scrollarea_viewport", QSize(0, 275), QSize(Max, Max));
    const QString contents = QStringLiteral("scrollAreaWidgetContents");

    // Only the group form has the channel panel with its three slider rows.
    if (f == Group) {
        fixed("frame_CH", "QFrame", contents, QSize(230, 275));
        // Suffixes map to names: "_R" gives label_T_DELAY_R, label_Delay_R and
        // horizontalSlider_Delay_R; "" gives label_T_DELAY, label_Delay and
        // horizontalSlider_Delay; "MF" switches to label_T_MF, label_MF and horizontalSlider_MF.
        for (const char *row : {"_R", "", "MF"}) {
            const bool mf = QByteArray(row) == "MF";
            const QString caption = mf ? "label_T_MF" : QStringLiteral("label_T_DELAY%1").arg(row);
            const QString value = mf ? "label_MF" : QStringLiteral("label_Delay%1").arg(row);
            const QString slider = mf ? "horizontalSlider_MF" : QStringLiteral("horizontalSlider_Delay%1").arg(row);
            add(caption, "QLabel", "frame_CH", QSize(0, 15), QSize(70, 15));
            add(value, "QLabel", "frame_CH", QSize(50, 15), QSize(2000, 15));
            add(slider, "QSlider", "frame_CH", QSize(200, 20), QSize(300, 20));
        }
    }

    // The EQ panel is 1400 wide in all forms; only the auxiliary form leaves its height unbounded.
    add("frame_EQ", "QFrame", contents, QSize(1400, 275), QSize(1400, f == Aux ? Max : 275));
    // The minimum width 80 exceeds the maximum 40; laidOut() expects the laid-out width to be 80.
    add("label_T_EQ", "QLabel", "frame_EQ", QSize(80, 30), QSize(40, 30));
    fixed("toolButton_eq_sw", "QToolButton", "frame_EQ", QSize(50, 30));
    // Side "L" yields the HPF caption with label_LCut, comboBox_L and horizontalSlider_LCut; side
    // "H" the LPF caption with label_HCut, comboBox_H and horizontalSlider_HCut.
    for (const char *side : {"L", "H"}) {
        const bool low = QByteArray(side) == "L";
        add(low ? "label_T_HPF" : "label_T_LPF", "QLabel", "frame_EQ", QSize(40, 0), QSize(40, 20));
        add(QStringLiteral("label_%1Cut").arg(side), "QLabel", "frame_EQ", QSize(0, 0), QSize(Max, Max));
        fixed(QStringLiteral("comboBox_%1").arg(side), "DComboBox", "frame_EQ", QSize(110, 20));
        fixed(QStringLiteral("horizontalSlider_%1Cut").arg(side), "DSlider", "frame_EQ", QSize(225, 20));
    }
    // The three captions of the column left of the bands, each fixed at 55 by 20.
    for (const char *caption : {"label_T_GAIN", "label_T_FREQ", "label_T_Q"})
        fixed(caption, "QLabel", "frame_EQ", QSize(55, 20));
    // Per band the frame comes first and its five children follow inside it, so each band frame
    // has its own child order to check.
    for (int band = 1; band <= 15; ++band) {
        const QString frame = bandFrame(band);
        fixed(frame, "QFrame", "frame_EQ", QSize(60, 260));
        add(bandLabel(band), "QLabel", frame, QSize(30, 20), QSize(100, 20));
        // Despite the name these sliders are vertical (see expectedSliders); the row only has to
        // match the name the form sets.
        add(QStringLiteral("horizontalSlider_DB%1").arg(band), "DSlider", frame, QSize(0, 150), QSize(100, 150));
        fixed(QStringLiteral("lineEdit_EQ_DB%1").arg(band), "QLineEdit", frame, QSize(50, 20));
        fixed(QStringLiteral("lineEdit_EQ_Freq%1").arg(band), "QLineEdit", frame, QSize(50, 20));
        add(QStringLiteral("doubleSpinBox_Q%1").arg(band), "DDoubleSpinBox", frame, QSize(50, 0), QSize(50, Max));
    }

    // Group and main share the compressor panel; the auxiliary form has none.
    if (f != Aux) {
        fixed("frame_limiter", "QFrame", contents, QSize(272, 275));
        add("label_T_COMP", "QLabel", "frame_limiter", QSize(150, 30), QSize(300, 30));
        fixed("toolButton_comp_sw", "QToolButton", "frame_limiter", QSize(50, 30));
        // Each row is caption, value label and slider for one compressor setting, created in that
        // order.
        const char *const comp[4][3] = {{"label_T_ATTACK", "label_Start_time", "horizontalSlider_Start_time"},
                                        {"label_T_RELEASE", "label_release", "horizontalSlider_release"},
                                        {"label_T_LIMIT", "label_Limiter", "horizontalSlider_Limiter"},
                                        {"label_T_RATIO", "label_ratio", "horizontalSlider_ratio"}};
        for (const auto &row : comp) {
            add(row[0], "QLabel", "frame_limiter", QSize(80, 0), QSize(80, 20));
            add(row[1], "QLabel", "frame_limiter", QSize(0, 20), QSize(Max, 20));
            add(row[2], "DSlider", "frame_limiter", QSize(250, 20), QSize(300, 20));
        }
    }
    return rows;
}

// Widgets a form builds, without the toolkit's own inner parts.
QList<QWidget *> formWidgets(QWidget *w)
{
    // findChildren searches recursively, so widgets inside frames and the scroll viewport are
    // included; the filter drops the toolkit's "qt_" helpers and any widget without an object
    // name.
    QList<QWidget *> out;
    for (QWidget *c : w->findChildren<QWidget *>())
        if (!c->objectName().startsWith(QLatin1String("qt_")) && !c->objectName().isEmpty())
            out << c;
    return out;
}

// ---- the expected layouts ----

const int AnySpacing = INT_MIN;

// One box layout: its name, class, where it sits, spacing, margins and its items in order.
struct LayoutRow
{
    QString name;
    QByteArray cls;
    QString owner;          // the widget it is on, or the layout it sits in
    // True when the layout is set on the owner widget; false when it is nested in the owner
    // layout, which layouts() checks through the layout's parent.
    bool onWidget;
    // Expected spacing in pixels, or AnySpacing to leave spacing unchecked.
    int spacing;
    // Contents margins, left, top, right, bottom.
    QMargins margins;
    QStringList items;      // widget or layout names, spacers as "~WxH:XY" (E expanding, M minimum)
};

// Encodes a spacer as the item text the checker reads: spacer(100, 20, "Expanding", "Minimum")
// gives "~100x20:EM", only the first letter of each policy name being kept.
QString spacer(int w, int h, const char *hp, const char *vp)
{
    return QStringLiteral("~%1x%2:%3%4").arg(w).arg(h).arg(QLatin1Char(hp[0])).arg(QLatin1Char(vp[0]));
}

// Turns a list of Latin-1 literals into a QStringList, keeping order.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out << QString::fromLatin1(s);
    return out;
}

// Lists the named layouts of a form and what each holds, in item order; layouts() compares the
// name set exactly, so every named layout the form makes must appear here once.
QVector<LayoutRow> expectedLayouts(Form f)
{
    const QString form = QString::fromLatin1(formName(f));
    QVector<LayoutRow> rows;
    auto onWidget = [&](const QString &name, const char *cls, const QString &owner, int spacing, QMargins m,
                        const QStringList &items) { rows.append({name, cls, owner, true, spacing, m, items}); };
    auto nested = [&](const QString &name, const char *cls, const QString &owner, int spacing, QMargins m,
                      const QStringList &items) { rows.append({name, cls, owner, false, spacing, m, items}); };

    // The top widget stacks the title row, the bar frame and the scroll area.
    onWidget("verticalLayout_3", "QVBoxLayout", form, 2, QMargins(5, 5, 5, 2),
             names({"horizontalLayout", "frame", "scrollArea"}));
    // Nested layouts are expected with all-zero margins; the title row's spacing is left open.
    nested("horizontalLayout", "QHBoxLayout", "verticalLayout_3", AnySpacing, QMargins(),
           names({"verticalLayout", "label_title", "verticalLayout_2"}));
    nested("verticalLayout", "QVBoxLayout", "horizontalLayout", 10, QMargins(), names({"line_3", "line_4", "line_5"}));
    nested("verticalLayout_2", "QVBoxLayout", "horizontalLayout", 10, QMargins(), names({"line_6", "line_7", "line_8"}));

    // The same spacer stands in every bar: 100 by 20, Expanding across, Minimum down, between the
    // left and right controls.
    const QString hSpacer = spacer(100, 20, "Expanding", "Minimum");
    if (f == Main) {
        // In the main bar each control group is a vertical layout whose top is a horizontal row of
        // labels above the slider.
        onWidget("horizontalLayout_2", "QHBoxLayout", "frame", 20, QMargins(10, 0, 10, 0),
                 QStringList{"toolButton_Phase", hSpacer, "verticalLayout_29", "verticalLayout_30", "verticalLayout_31"});
        nested("verticalLayout_29", "QVBoxLayout", "horizontalLayout_2", 0, QMargins(),
               names({"horizontalLayout_27", "horizontalSlider_Pan"}));
        nested("horizontalLayout_27", "QHBoxLayout", "verticalLayout_29", 0, QMargins(), names({"label_PAN"}));
        nested("verticalLayout_30", "QVBoxLayout", "horizontalLayout_2", 0, QMargins(),
               names({"horizontalLayout_28", "horizontalSlider_Delay_L"}));
        nested("horizontalLayout_28", "QHBoxLayout", "verticalLayout_30", 0, QMargins(),
               names({"label_T_DELAY_L", "label_Delay_L"}));
        nested("verticalLayout_31", "QVBoxLayout", "horizontalLayout_2", 0, QMargins(),
               names({"horizontalLayout_29", "horizontalSlider_Delay_R"}));
        nested("horizontalLayout_29", "QHBoxLayout", "verticalLayout_31", 0, QMargins(),
               names({"label_T_DELAY_R", "label_Delay_R"}));
    } else {
        onWidget("horizontalLayout_2", "QHBoxLayout", "frame", 20, QMargins(10, 0, 10, 0),
                 QStringList{"toolButton_Copy", "toolButton_Phase", hSpacer, "toolButton_to_L", "toolButton_to_R"});
    }

    // The scroll strip holds, left to right, frame_CH for the group form only, then frame_EQ, then
    // frame_limiter, except that the auxiliary form ends with an expanding 40 by 20 spacer
    // instead: group gives "frame_CH frame_EQ frame_limiter", aux gives "frame_EQ ~40x20:EM".
    QStringList strip;
    if (f == Group)
        strip << "frame_CH";
    strip << "frame_EQ";
    strip << (f == Aux ? spacer(40, 20, "Expanding", "Minimum") : QStringLiteral("frame_limiter"));
    onWidget("horizontalLayout_24", "QHBoxLayout", "scrollAreaWidgetContents", 2, QMargins(2, 2, 2, 2), strip);

    if (f == Group) {
        // A vertical expanding spacer tops the channel panel, pushing the three slider rows to its
        // bottom.
        onWidget("verticalLayout_4", "QVBoxLayout", "frame_CH", AnySpacing, QMargins(5, 5, 5, 5),
                 QStringList{spacer(20, 74, "Minimum", "Expanding"), "verticalLayout_29", "verticalLayout_30",
                             "verticalLayout_31"});
        // Each row is outer vertical layout, inner horizontal layout, caption, value label,
        // slider; the layout names 29 to 31 are the same names the main form uses in its bar.
        const char *const delay[3][5] = {
            {"verticalLayout_29", "horizontalLayout_27", "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R"},
            {"verticalLayout_30", "horizontalLayout_28", "label_T_DELAY", "label_Delay", "horizontalSlider_Delay"},
            {"verticalLayout_31", "horizontalLayout_29", "label_T_MF", "label_MF", "horizontalSlider_MF"}};
        // Each row nests caption and value label in a horizontal layout that sits above the slider
        // in the vertical one.
        for (const auto &r : delay) {
            nested(r[0], "QVBoxLayout", "verticalLayout_4", 0, QMargins(), names({r[1], r[4]}));
            nested(r[1], "QHBoxLayout", r[0], 0, QMargins(), names({r[2], r[3]}));
        }
    }

    // The EQ panel reads left to right: filter column, spacer, caption column, then the fifteen
    // band frames in band order.
    QStringList eqItems{"verticalLayout_18", spacer(40, 20, "Expanding", "Minimum"), "verticalLayout_12"};
    for (int band = 1; band <= 15; ++band)
        eqItems << bandFrame(band);
    onWidget("horizontalLayout_5", "QHBoxLayout", "frame_EQ", 10, QMargins(5, 5, 5, 5), eqItems);
    nested("verticalLayout_18", "QVBoxLayout", "horizontalLayout_5", AnySpacing, QMargins(),
           QStringList{"horizontalLayout_4", spacer(20, 40, "Minimum", "Expanding"), "verticalLayout_16",
                       "verticalLayout_17"});
    nested("horizontalLayout_4", "QHBoxLayout", "verticalLayout_18", AnySpacing, QMargins(),
           names({"label_T_EQ", "toolButton_eq_sw"}));
    nested("verticalLayout_16", "QVBoxLayout", "verticalLayout_18", 1, QMargins(),
           names({"horizontalLayout_21", "horizontalSlider_LCut"}));
    nested("horizontalLayout_21", "QHBoxLayout", "verticalLayout_16", 0, QMargins(),
           names({"label_T_HPF", "label_LCut", "comboBox_L"}));
    nested("verticalLayout_17", "QVBoxLayout", "verticalLayout_18", 1, QMargins(),
           names({"horizontalLayout_22", "horizontalSlider_HCut"}));
    nested("horizontalLayout_22", "QHBoxLayout", "verticalLayout_17", 0, QMargins(),
           names({"label_T_LPF", "label_HCut", "comboBox_H"}));
    // The caption column alone has spacing 6 and a 5-pixel bottom margin, with an expanding spacer
    // above the three captions.
    nested("verticalLayout_12", "QVBoxLayout", "horizontalLayout_5", 6, QMargins(0, 0, 0, 5),
           QStringList{spacer(20, 40, "Minimum", "Expanding"), "label_T_GAIN", "label_T_FREQ", "label_T_Q"});
    // Each band frame carries its own vertical layout with 4-pixel margins: caption, slider, gain
    // edit, frequency edit and Q box, top to bottom.
    for (int band = 1; band <= 15; ++band)
        onWidget(QStringLiteral("verticalLayout_%1").arg(BandLayout[band - 1]), "QVBoxLayout", bandFrame(band),
                 AnySpacing, QMargins(4, 4, 4, 4),
                 QStringList{bandLabel(band), QStringLiteral("horizontalSlider_DB%1").arg(band),
                             QStringLiteral("lineEdit_EQ_DB%1").arg(band),
                             QStringLiteral("lineEdit_EQ_Freq%1").arg(band),
                             QStringLiteral("doubleSpinBox_Q%1").arg(band)});

    if (f != Aux) {
        // The compressor panel follows the filter column's pattern: heading row, expanding spacer,
        // then one caption-value-slider group per setting.
        onWidget("verticalLayout_23", "QVBoxLayout", "frame_limiter", AnySpacing, QMargins(5, 5, 5, 5),
                 QStringList{"horizontalLayout_26", spacer(20, 54, "Minimum", "Expanding"), "verticalLayout_19",
                             "verticalLayout_20", "verticalLayout_21", "verticalLayout_22"});
        nested("horizontalLayout_26", "QHBoxLayout", "verticalLayout_23", AnySpacing, QMargins(),
               names({"label_T_COMP", "toolButton_comp_sw"}));
        const char *const comp[4][5] = {
            {"verticalLayout_19", "horizontalLayout_13", "label_T_ATTACK", "label_Start_time", "horizontalSlider_Start_time"},
            {"verticalLayout_20", "horizontalLayout_14", "label_T_RELEASE", "label_release", "horizontalSlider_release"},
            {"verticalLayout_21", "horizontalLayout_15", "label_T_LIMIT", "label_Limiter", "horizontalSlider_Limiter"},
            {"verticalLayout_22", "horizontalLayout_16", "label_T_RATIO", "label_ratio", "horizontalSlider_ratio"}};
        for (const auto &r : comp) {
            nested(r[0], "QVBoxLayout", "verticalLayout_23", 1, QMargins(), names({r[1], r[4]}));
            nested(r[1], "QHBoxLayout", r[0], 0, QMargins(), names({r[2], r[3]}));
        }
    }
    return rows;
}

// ---- style sheets, as stored ----

#define FADER_H                                                                                          \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n\t\t\t" \
    "border-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n"      \
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n"
// Vertical counterpart of FADER_H with its own groove and handle image; the band sliders use it.
#define FADER_V                                                                                          \
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\t"     \
    "border-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"           \
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }"

// The rule lines' sheet, the only one here with no selector.
const char S1[] = "color: rgb(0, 0, 0);";
const char S2[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
const char S3[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n\t"
    "background-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n\t"
    "background-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
const char S4[] =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}"
    "\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\t"
    "background-color: rgba(230, 230, 230,0);\n}";
const char S5[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
const char S6[] = "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
const char S7[] = "QFrame#frame_CH{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid "
                  "rgb(100,100,100);\n}\n";
const char S8[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";
// S9 and S10 differ only in a final newline, which exactSheets() tells apart because sheets()
// compares those character for character.
const char S9[] = FADER_H;
const char S10[] = FADER_H "\n";
const char S11[] = "QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid "
                   "rgb(100,100,100);\n}";
const char S13[] = "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\t"
                   "border:0px ;\n}";
// S14 and S15 likewise differ only in a final newline.
const char S14[] = FADER_V;
const char S15[] = FADER_V "\n";
// The compressor panel's own frame rule followed by the horizontal fader sheet, in one string.
const char S16[] = "QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px "
                   "solid rgb(100,100,100);\n}\n\n" FADER_H;
const char S17[] = "QLabel{\n\tborder:0px;\n}";
const char S18[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}"
    "\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\t"
    "background-color: rgba(230, 230, 230,0);\n}";

// A sheet as its rules: selector{declaration;...} with the blanks between them dropped.
QString rules(const QString &sheet)
{
    // Collects the normalized result: "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n" comes out as
    // "QLabel{color:rgb(150,150,150);}".
    QString out;
    int pos = 0;
    // Each pass takes one selector and its block; a block is taken to end at the first '}' after
    // its '{', so nested braces are not modelled.
    while (true) {
        const int open = sheet.indexOf(QLatin1Char('{'), pos);
        // Text after the last block, or the whole sheet when it has none, is kept trimmed; "color:
        // rgb(0, 0, 0);" therefore stays as it is.
        if (open < 0) {
            out += sheet.mid(pos).trimmed();
            break;
        }
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        // The selector is trimmed, but spaces inside it and inside each declaration are kept, so
        // "margin: 0 15px" and "margin:0 15px" still differ.
        out += sheet.mid(pos, open - pos).trimmed() + QLatin1Char('{');
        // Empty pieces from doubled or trailing semicolons are dropped and each kept declaration
        // gets exactly one ';', so "border:0px ;" becomes "border:0px;"; declaration order is
        // kept, so comparisons stay order sensitive.
        for (const QString &d : sheet.mid(open + 1, close - open - 1).split(QLatin1Char(';')))
            if (!d.trimmed().isEmpty())
                out += d.trimmed() + QLatin1Char(';');
        out += QLatin1Char('}');
        // Scanning resumes just past the block; whitespace between blocks vanishes because the
        // next selector is trimmed.
        pos = close + 1;
    }
    return out;
}

// A widget name with its expected style sheet text.
struct SheetRow
{
    QString name;
    QString sheet;
};

// Sheets of the group and auxiliary forms, character for character.
QVector<SheetRow> exactSheets(Form f)
{
    // Lists widgets with their exact sheet; an empty string asserts that no sheet is set on that
    // widget.
    QVector<SheetRow> rows;
    for (int i = 3; i <= 8; ++i)
        rows.append(SheetRow{QStringLiteral("line_%1").arg(i), S1});
    rows.append(SheetRow{"label_title", S2});
    rows.append(SheetRow{"frame", ""});
    rows.append(SheetRow{"toolButton_Copy", S3});
    // The phase, side and EQ switch buttons share one sheet, S4.
    for (const char *n : {"toolButton_Phase", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        rows.append(SheetRow{n, S4});
    rows.append(SheetRow{"scrollArea", S5});
    rows.append(SheetRow{"scrollAreaWidgetContents", S6});
    if (f == Group) {
        rows.append(SheetRow{"frame_CH", S7});
        for (const char *n : {"label_T_DELAY_R", "label_Delay_R", "label_T_DELAY", "label_Delay", "label_T_MF", "label_MF"})
            rows.append(SheetRow{n, S8});
        rows.append(SheetRow{"horizontalSlider_Delay_R", S9});
        rows.append(SheetRow{"horizontalSlider_Delay", S9});
        // Among the group sliders only horizontalSlider_MF has the variant with a trailing
        // newline.
        rows.append(SheetRow{"horizontalSlider_MF", S10});
    }
    rows.append(SheetRow{"horizontalSlider_LCut", S10});
    rows.append(SheetRow{"horizontalSlider_HCut", S10});
    rows.append(SheetRow{"frame_EQ", S11});
    for (const char *n : {"comboBox_L", "comboBox_H", "label_T_EQ", "label_LCut", "label_T_GAIN"})
        rows.append(SheetRow{n, ""});
    for (int band = 1; band <= 15; ++band) {
        rows.append(SheetRow{bandFrame(band), S13});
        // Bands 1, 3, 5, 6 and 7 carry the vertical fader sheet without a trailing newline; the
        // other ten carry the variant with one.
        const bool plain = band == 1 || band == 3 || band == 5 || band == 6 || band == 7;
        rows.append(SheetRow{QStringLiteral("horizontalSlider_DB%1").arg(band), plain ? S14 : S15});
        rows.append(SheetRow{QStringLiteral("doubleSpinBox_Q%1").arg(band), ""});
        rows.append(SheetRow{bandLabel(band), ""});
    }
    // Compressor rows are listed only for the group form; the auxiliary form has no compressor
    // panel.
    if (f == Group) {
        rows.append(SheetRow{"frame_limiter", S16});
        rows.append(SheetRow{"label_T_COMP", S17});
        rows.append(SheetRow{"toolButton_comp_sw", S18});
        for (const char *n : {"horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                              "horizontalSlider_ratio", "label_T_ATTACK", "label_Start_time"})
            rows.append(SheetRow{n, ""});
    }
    return rows;
}

// The main form's sheets as rules.
QVector<SheetRow> mainSheetRules()
{
    // The main form's sheets are written in rules() form already; sheets() normalizes both sides,
    // so only selectors, trimmed declarations and their order must match.
    const QString fader = "QSlider::groove:horizontal{height: 4px;background: rgb(0,0,0);border-radius:2px;"
                          "margin: 0 15px;}QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
                          "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
    const QString bandFader = "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;"
                              "margin: 15 0px;}QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
                              "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";
    const QString roundSwitch = "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, "
                                "118);}QToolButton:hover{background-color: rgb(125, 248, 123);}QToolButton:pressed{"
                                "background-color: rgba(230, 230, 230,0);}";
    // Same declarations as S8 but with border-radius before color; since rules() keeps order, the
    // main form must store them in this order.
    const QString barLabel = "QLabel{border:0px;border-radius:0px;color:rgb(150,150,150);}";
    QVector<SheetRow> rows;
    for (int i = 3; i <= 8; ++i)
        rows.append(SheetRow{QStringLiteral("line_%1").arg(i), "color: rgb(0, 0, 0);"});
    rows.append(SheetRow{"label_title", "QLabel{border:0px;color: rgb(255, 255, 255);}"});
    rows.append(SheetRow{"frame", ""});
    // The main form uses the same switch sheet for phase and EQ switch; it has no copy or side
    // buttons.
    rows.append(SheetRow{"toolButton_Phase", roundSwitch});
    rows.append(SheetRow{"toolButton_eq_sw", roundSwitch});
    for (const char *n : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
        rows.append(SheetRow{n, barLabel});
    rows.append(SheetRow{"horizontalSlider_Pan",
                 "QSlider::groove:horizontal{height:5px;background-color: rgba(255, 255, 255,0);}"
                 "QSlider::handle:horizontal{height:13px;width:15px;margin:-5px 0px;"
                 "border-image: url(:/new/prefix1/image/button2.png);}"
                 "QSlider::add-page:horizontal{margin-left:11px;background-color: rgb(100, 100,100);border-radius:2px;}"
                 "QSlider::sub-page:horizontal{margin-right:12px;background-color: rgb(100, 100,100);border-radius:2px;}"});
    for (const char *n : {"horizontalSlider_Delay_L", "horizontalSlider_Delay_R", "horizontalSlider_LCut",
                          "horizontalSlider_HCut"})
        rows.append(SheetRow{n, fader});
    rows.append(SheetRow{"scrollArea", "QLabel{color:rgb(150,150,150);}"});
    rows.append(SheetRow{"scrollAreaWidgetContents",
                 "QWidget#scrollAreaWidgetContents{background-color: rgb(0, 0, 0);border:1px rgb(0, 0, 0);}"});
    rows.append(SheetRow{"frame_EQ", "QFrame#frame_EQ{border-radius:6px;background-color: rgb(60, 60,60);border:1px solid "
                             "rgb(100,100,100);}"});
    for (const char *n : {"comboBox_L", "comboBox_H", "label_T_EQ", "label_T_GAIN"})
        rows.append(SheetRow{n, ""});
    for (int band = 1; band <= 15; ++band) {
        // "border:0px ;" keeps its space here; rules() turns it into "border:0px;" on both sides
        // before comparing.
        rows.append(SheetRow{bandFrame(band), "QFrame{border:1px solid rgb(194, 194, 194);border-radius:6px;}QLabel{border:0px ;}"});
        rows.append(SheetRow{QStringLiteral("horizontalSlider_DB%1").arg(band), bandFader});
        rows.append(SheetRow{QStringLiteral("doubleSpinBox_Q%1").arg(band), ""});
    }
    // Frame rule and horizontal fader joined into one sheet, as in S16.
    rows.append(SheetRow{"frame_limiter", "QFrame#frame_limiter{border-radius:6px;background-color: rgb(60, 60,60);"
                                  "border:1px solid rgb(100,100,100);}" + fader});
    rows.append(SheetRow{"label_T_COMP", "QLabel{border:0px;}"});
    rows.append(SheetRow{"toolButton_comp_sw", "QToolButton{border-radius: 3px;border: 1px solid gray;background-color: "
                                       "rgb(120, 239, 118);}QToolButton:hover{background-color: rgb(125, 248, 123);}"
                                       "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}"});
    for (const char *n : {"horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                          "horizontalSlider_ratio", "label_T_ATTACK", "label_Start_time"})
        rows.append(SheetRow{n, ""});
    return rows;
}

// ---- sliders ----

struct SliderRow
{
    // Object name of the slider to check.
    QString name;
    // Range, initial value, single step and page step, passed to sliderFault in that order after
    // the orientation.
    int min, max, value, single, page;
    Qt::Orientation orientation;
};

QVector<SliderRow> expectedSliders(Form f)
{
    QVector<SliderRow> rows;
    // All fifteen band sliders are vertical, range 0 to 240, starting at 50.
    for (int band = 1; band <= 15; ++band)
        rows.append({QStringLiteral("horizontalSlider_DB%1").arg(band), 0, 240, 50, 1, 10, Qt::Vertical});
    rows.append({"horizontalSlider_LCut", 0, 1000, 0, 1, 10, Qt::Horizontal});
    rows.append({"horizontalSlider_HCut", 0, 1000, 0, 1, 10, Qt::Horizontal});
    if (f == Group) {
        rows.append({"horizontalSlider_Delay_R", 0, 100, 50, 1, 10, Qt::Horizontal});
        rows.append({"horizontalSlider_Delay", 0, 100, 50, 1, 10, Qt::Horizontal});
        // The MF slider starts at its maximum, 5.
        rows.append({"horizontalSlider_MF", 0, 5, 5, 1, 10, Qt::Horizontal});
    }
    if (f == Main) {
        rows.append({"horizontalSlider_Pan", 0, 200, 50, 1, 10, Qt::Horizontal});
        rows.append({"horizontalSlider_Delay_L", 0, 100, 50, 1, 10, Qt::Horizontal});
        rows.append({"horizontalSlider_Delay_R", 0, 100, 50, 1, 10, Qt::Horizontal});
    }
    if (f != Aux) {
        // The attack slider alone has single step 0 and page step 1.
        rows.append({"horizontalSlider_Start_time", 0, 127, 0, 0, 1, Qt::Horizontal});
        rows.append({"horizontalSlider_release", 0, 127, 0, 1, 10, Qt::Horizontal});
        rows.append({"horizontalSlider_Limiter", 0, 56, 0, 1, 10, Qt::Horizontal});
        rows.append({"horizontalSlider_ratio", 0, 100, 0, 1, 10, Qt::Horizontal});
    }
    return rows;
}

// ---- texts ----

const char *const CutTypes[] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};

// One expected text and the place it is read from.
struct TextRow
{
    QString object;     // "#3" after a combo's name: its item 3; "" the window title
    QString source;     // as stored; empty: set without a look-up
    QString english;    // the English catalogue's rendering
};

// Lists every translatable text of a form in the order texts() expects the look-ups, compared
// exactly, so the order of rows matters.
QVector<TextRow> expectedTexts(Form f)
{
    QVector<TextRow> rows;
    // english defaults to a null string, meaning the English catalogue leaves the source as it is.
    auto text = [&](const QString &object, const QString &source, const QString &english = QString()) {
        rows.append({object, source, english.isNull() ? source : english});
    };
    // An empty object name stands for the top widget's window title.
    text("", "Form");
    // The source title differs per form, but English renders it "MAIN" for the main form and "SUB"
    // for both others.
    text("label_title", f == Group ? "编组输出" : f == Aux ? "辅助输出" : "主输出通道", f == Main ? "MAIN" : "SUB");
    if (f == Main) {
        text("toolButton_Phase", "正相", "0°");
        text("label_PAN", "L");
        text("label_T_DELAY_L", "延时左：");
        text("label_Delay_L", "L");
        text("label_T_DELAY_R", "延时右：");
        text("label_Delay_R", "R");
    } else {
        text("toolButton_Copy", "复制", "COPY");
        text("toolButton_Phase", "正相", "0°");
        text("toolButton_to_L", "L");
        text("toolButton_to_R", "R");
    }
    if (f == Group) {
        text("label_T_DELAY_R", "延时:", "Delay:");
        text("label_Delay_R", "L");
        text("label_T_DELAY", "延时:", "Delay:");
        text("label_Delay", "R");
        text("label_T_MF", "移频:");
        text("label_MF", "R");
    }
    text("label_T_EQ", "均衡器", "EQ");
    text("toolButton_eq_sw", "开", "ON");
    text("label_T_HPF", "高通：", "HPF：");
    text("label_LCut", "100Hz");
    // One row per combo item, "comboBox_L#0" to "comboBox_L#6", in CutTypes order; these are the
    // same in English.
    for (int i = 0; i < 7; ++i)
        text(QStringLiteral("comboBox_L#%1").arg(i), CutTypes[i]);
    text("label_T_LPF", "低通：", "LPF：");
    text("label_HCut", "100Hz");
    for (int i = 0; i < 7; ++i)
        text(QStringLiteral("comboBox_H#%1").arg(i), CutTypes[i]);
    text("label_T_GAIN", "增益(dB)：", "Gain(dB)：");
    text("label_T_FREQ", "频率(Hz)：", "Freq(Hz)：");
    text("label_T_Q", "Q值：");
    for (int band = 1; band <= 15; ++band) {
        text(bandLabel(band), QString::number(band));
        // Line edits get rows with a null source: they must show empty text, and texts() expects
        // no look-up for them.
        rows.append({QStringLiteral("lineEdit_EQ_DB%1").arg(band), QString(), QString()});
        rows.append({QStringLiteral("lineEdit_EQ_Freq%1").arg(band), QString(), QString()});
    }
    if (f != Aux) {
        text("label_T_COMP", "压限器", "COMP");
        text("toolButton_comp_sw", "开", "ON");
        text("label_T_ATTACK", "启动时间：", "AttackTime：");
        text("label_Start_time", "100Hz");
        text("label_T_RELEASE", "释放时间：", "ReleaseTime：");
        text("label_release", "100Hz");
        text("label_T_LIMIT", "阀值：", "LimitLevel：");
        text("label_Limiter", "100Hz");
        text("label_T_RATIO", "比率：", "LimitRatio：");
        text("label_ratio", "100Hz");
    }
    return rows;
}

// Reads the text a row refers to, or "<missing>" when the widget is absent or of another class, so
// an absent widget fails the compare instead of being dereferenced.
QString shownText(QWidget *form, const QString &object)
{
    if (object.isEmpty())
        return form->windowTitle();
    // "comboBox_H#5" splits into the combo name "comboBox_H" and item index 5; a non-numeric index
    // converts to 0.
    const int hash = object.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        auto *combo = form->findChild<QComboBox *>(object.left(hash));
        return combo ? combo->itemText(object.mid(hash + 1).toInt()) : QStringLiteral("<missing>");
    }
    QWidget *w = form->findChild<QWidget *>(object);
    // QLabel is tried first, then any button, then a line edit; qobject_cast on a null pointer
    // yields null, so a missing widget falls through all three.
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QStringLiteral("<missing>");
}

// Records every look-up and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    // Each look-up as "context|source", in call order.
    QStringList lookups;
    // Records context and source of every look-up; disambiguation and count are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // translate is const, so recording needs a const_cast on this.
        const_cast<RecordingTranslator *>(this)->lookups
            << QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
        // A null result lets QCoreApplication::translate fall back to the source text, so widgets
        // show their sources.
        return QString();
    }
    // A QTranslator with no loaded catalogue reports itself empty; this recorder loads none, so it
    // answers false.
    bool isEmpty() const override { return false; }
};

// ---- pages that record what the forms connect by name ----

#define RECORD_SLOT(name)                                                                                       \
    void on_##name(int v) { calls << QStringLiteral(#name "=%1").arg(v); }

// Receives the group form; its slot names follow the on_<object>_<signal> pattern that setupUi's
// connect-by-name matches, and each slot appends "<object>_<signal>=<value>" to calls.
class GroupPage : public QWidget
{
    Q_OBJECT
public:
    // Calls received through name-joined slots, in arrival order.
    QStringList calls;
public slots:
    RECORD_SLOT(comboBox_L_currentIndexChanged)
    RECORD_SLOT(comboBox_H_currentIndexChanged)
    RECORD_SLOT(horizontalSlider_LCut_valueChanged)
    RECORD_SLOT(horizontalSlider_HCut_valueChanged)
    RECORD_SLOT(horizontalSlider_Delay_valueChanged)
    RECORD_SLOT(horizontalSlider_Delay_R_valueChanged)
    RECORD_SLOT(horizontalSlider_MF_valueChanged)
    RECORD_SLOT(horizontalSlider_Start_time_valueChanged)
    RECORD_SLOT(horizontalSlider_release_valueChanged)
    RECORD_SLOT(horizontalSlider_Limiter_valueChanged)
    RECORD_SLOT(horizontalSlider_ratio_valueChanged)
};

// The auxiliary page joins only the filter combos and the two cut sliders.
class AuxPage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    RECORD_SLOT(comboBox_L_currentIndexChanged)
    RECORD_SLOT(comboBox_H_currentIndexChanged)
    RECORD_SLOT(horizontalSlider_LCut_valueChanged)
    RECORD_SLOT(horizontalSlider_HCut_valueChanged)
};

// The main page joins filter, compressor and its three bar sliders, with no slots for the group's
// MF and Delay sliders.
class MainPage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    RECORD_SLOT(comboBox_L_currentIndexChanged)
    RECORD_SLOT(comboBox_H_currentIndexChanged)
    RECORD_SLOT(horizontalSlider_LCut_valueChanged)
    RECORD_SLOT(horizontalSlider_HCut_valueChanged)
    RECORD_SLOT(horizontalSlider_Start_time_valueChanged)
    RECORD_SLOT(horizontalSlider_release_valueChanged)
    RECORD_SLOT(horizontalSlider_Limiter_valueChanged)
    RECORD_SLOT(horizontalSlider_ratio_valueChanged)
    RECORD_SLOT(horizontalSlider_Pan_valueChanged)
    RECORD_SLOT(horizontalSlider_Delay_L_valueChanged)
    RECORD_SLOT(horizontalSlider_Delay_R_valueChanged)
};

} // namespace

// Lets Form travel through QTest data columns; it sits outside the anonymous namespace but names
// the type declared in it.
Q_DECLARE_METATYPE(Form)


class TstOutputForms : public QObject
{
    Q_OBJECT

private slots:
    // topLevel has its own data with preset names and sizes; the other data functions reuse
    // forms(), and members takes no data at all.
    void topLevel_data();
    void topLevel();
    void widgets_data() { forms(); }
    void widgets();
    void layouts_data() { forms(); }
    void layouts();
    void sheets_data() { forms(); }
    void sheets();
    void sliders_data() { forms(); }
    void sliders();
    void bandFamily_data() { forms(); }
    void bandFamily();
    void controls_data() { forms(); }
    void controls();
    void fonts_data() { forms(); }
    void fonts();
    void texts_data() { forms(); }
    void texts();
    void englishTexts_data() { forms(); }
    void englishTexts();
    void members();
    void connectionsByName_data();
    void connectionsByName();
    void laidOut_data() { forms(); }
    void laidOut();

private:
    // Adds the shared "form" column with one row per form, named group, aux and main.
    void forms()
    {
        QTest::addColumn<Form>("form");
        QTest::newRow("group") << Group;
        QTest::newRow("aux") << Aux;
        QTest::newRow("main") << Main;
    }
};

// Each form is checked twice: unnamed, where the top widget must end up with the form name, and
// pre-named "page", where that name must be kept; widths are 859, 880 and 868, height 380 for all.
void TstOutputForms::topLevel_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("group") << Group << QString() << "OutputView" << QSize(859, 380);
    QTest::newRow("group named") << Group << "page" << "page" << QSize(859, 380);
    QTest::newRow("aux") << Aux << QString() << "AuxOutputView" << QSize(880, 380);
    QTest::newRow("aux named") << Aux << "page" << "page" << QSize(880, 380);
    QTest::newRow("main") << Main << QString() << "MainOutputView" << QSize(868, 380);
    QTest::newRow("main named") << Main << "page" << "page" << QSize(868, 380);
}

void TstOutputForms::topLevel()
{
    QFETCH(Form, form);
    QFETCH(QString, preset);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QWidget w;
    // An empty preset leaves the widget unnamed, the case in which the form names it.
    w.setObjectName(preset);
    Built b;
    build(form, &w, b);
    // An empty result means the top widget matched; otherwise the message is shown by QVERIFY2.
    // The last two sizes are the same for all three forms.
    const QString fault = formcheck::topFault(&w, name, size, QSize(769, 380), QSize(Max, 380));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
}

// Checks the widget tree in three passes: the name set, each row's class, parent and sizes, then
// the child order under each parent.
void TstOutputForms::widgets()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    const QVector<WidgetRow> rows = expectedWidgets(form);

    QStringList expectedNames, builtNames;
    for (const WidgetRow &r : rows)
        expectedNames << r.name;
    for (QWidget *c : formWidgets(&w))
        builtNames << c->objectName();
    builtNames.sort();
    QStringList sortedExpected = expectedNames;
    sortedExpected.sort();
    QCOMPARE(builtNames, sortedExpected);   // nothing more, nothing less, each name once

    QHash<QString, QStringList> orderByParent;
    for (const WidgetRow &r : rows) {
        // Formats a size as WxH with Max shown as "*": QSize(0, 3) to QSize(Max, 3) gives
        // "0x3-*x3".
        auto size = [](QSize s) {
            auto v = [](int n) { return n == Max ? QStringLiteral("*") : QString::number(n); };
            return v(s.width()) + QLatin1Char('x') + v(s.height());
        };
        // Builds one check line, e.g. "line_3 QFrame OutputView 0x3-*x3" for the group form.
        const QString line = QStringList{r.name, QString::fromLatin1(r.cls), r.parent,
                                         size(r.min) + QLatin1Char('-') + size(r.max)}
                                 .join(QLatin1Char(' '));
        const QString fault = formcheck::checkWidget(&w, line);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QWidget *c = w.findChild<QWidget *>(r.name);
        // Every form widget starts without the hidden flag, enabled and without a tooltip.
        QVERIFY2(!c->isHidden() && c->isEnabled(), qPrintable(r.name));
        QCOMPARE(c->toolTip(), QString());
        // Collects names per parent in table order for the order pass below.
        orderByParent[r.parent] << r.name;
    }
    // Creation order: each parent's children come in the order of the table.
    for (auto it = orderByParent.cbegin(); it != orderByParent.cend(); ++it) {
        // The form's own name stands for the top widget itself; other keys are looked up as
        // children, the viewport by its qt_ name.
        QWidget *parent = it.key() == QString::fromLatin1(formName(form))
                              ? &w
                              : w.findChild<QWidget *>(it.key());
        QVERIFY(parent);
        QStringList children;
        // children() lists in creation order; only widgets the table names for this parent are
        // kept, so the toolkit's helpers do not disturb the compare.
        for (QObject *o : parent->children())
            if (o->isWidgetType() && it.value().contains(o->objectName()))
                children << o->objectName();
        QCOMPARE(children, it.value());
    }
}

// Compares named layouts against expectedLayouts, then each layout's class, place, spacing,
// margins and items, and finally stretches and alignments.
void TstOutputForms::layouts()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    const QVector<LayoutRow> rows = expectedLayouts(form);

    QStringList built, expected;
    for (QLayout *l : w.findChildren<QLayout *>())
        if (!l->objectName().isEmpty())   // the toolkit's own inner layouts have no name
            built << l->objectName();
    for (const LayoutRow &r : rows)
        expected << r.name;
    built.sort();
    expected.sort();
    QCOMPARE(built, expected);

    for (const LayoutRow &r : rows) {
        // Builds a check line such as "verticalLayout_3 V @OutputView s2 m5,5,5,2 :
        // horizontalLayout frame scrollArea"; any class other than QVBoxLayout is written as H.
        QString line = r.name + (r.cls == "QVBoxLayout" ? " V" : " H");
        if (r.onWidget)
            line += " @" + r.owner;
        // With AnySpacing the "s" part is left out, so spacing goes unchecked.
        if (r.spacing != AnySpacing)
            line += " s" + QString::number(r.spacing);
        const QMargins &m = r.margins;
        line += QStringLiteral(" m%1,%2,%3,%4 : ").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
        const QString fault = formcheck::checkLayout(&w, formcheck::parseLayout(line + r.items.join(' ')));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // A nested layout sits in the layout the table names; no item has a stretch or an alignment.
        auto *l = w.findChild<QBoxLayout *>(r.name);
        // A nested layout's parent object is the layout that holds it, so its name must equal the
        // owner in the table.
        if (!r.onWidget)
            QCOMPARE(l->parent()->objectName(), r.owner);
        for (int i = 0; i < l->count(); ++i) {
            // Items added without stretch factor or alignment report 0 and an empty alignment; any
            // set value fails here.
            QCOMPARE(l->stretch(i), 0);
            QCOMPARE(l->itemAt(i)->alignment(), Qt::Alignment());
        }
    }
}

// Main form sheets are compared as rules, the other two forms character for character.
void TstOutputForms::sheets()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    if (form == Main) {
        for (const SheetRow &r : mainSheetRules()) {
            QWidget *c = w.findChild<QWidget *>(r.name);
            QVERIFY2(c, qPrintable(r.name));
            QCOMPARE(rules(c->styleSheet()), rules(r.sheet));
        }
        return;
    }
    for (const SheetRow &r : exactSheets(form)) {
        QWidget *c = w.findChild<QWidget *>(r.name);
        QVERIFY2(c, qPrintable(r.name));
        QCOMPARE(c->styleSheet(), r.sheet);
    }
}

// Looks up each slider from expectedSliders as a QSlider, the DSlider ones included, and compares
// orientation, range, value and steps through sliderFault.
void TstOutputForms::sliders()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    for (const SliderRow &r : expectedSliders(form)) {
        auto *s = w.findChild<QSlider *>(r.name);
        QVERIFY2(s, qPrintable(r.name));
        const QString fault = formcheck::sliderFault(s, {r.orientation, r.min, r.max, r.value, r.single, r.page});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// For each of the 15 bands checks the gain and frequency edits, the Q box, the caption and the
// frame.
void TstOutputForms::bandFamily()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    for (int band = 1; band <= 15; ++band) {
        auto *gain = w.findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(band));
        auto *freq = w.findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(band));
        auto *q = w.findChild<DDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(band));
        auto *label = w.findChild<QLabel *>(bandLabel(band));
        auto *frame = w.findChild<QFrame *>(bandFrame(band));
        QVERIFY(gain && freq && q && label && frame);
        QCOMPARE(gain->maxLength(), 5);
        // The frequency edit keeps QLineEdit's default maximum length, read from a fresh QLineEdit
        // rather than written as a number.
        QCOMPARE(freq->maxLength(), QLineEdit().maxLength());
        QCOMPARE(gain->alignment(), Qt::AlignCenter);
        QCOMPARE(freq->alignment(), Qt::AlignCenter);
        QCOMPARE(gain->validator(), nullptr);
        QCOMPARE(freq->validator(), nullptr);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        const QString qFault = formcheck::qBoxFault(q);
        QVERIFY2(qFault.isEmpty(), qPrintable(qFault));
        QCOMPARE(q->text(), QStringLiteral("0.3"));
        // Group and auxiliary forms give the Q box a size increment and base size of 60 by 20; the
        // main form leaves both at zero.
        QCOMPARE(q->sizeIncrement(), form == Main ? QSize(0, 0) : QSize(60, 20));
        QCOMPARE(q->baseSize(), form == Main ? QSize(0, 0) : QSize(60, 20));
        QVERIFY(!q->enterPressed());
    }
}

// Checks combo setup, rule lines, frames, the scroll area and label alignments.
void TstOutputForms::controls()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *combo = w.findChild<DComboBox *>(name);
        QVERIFY(combo);
        QCOMPARE(combo->count(), 7);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("Bypass"));
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        // Only comboBox_L of the group and auxiliary forms has an explicit layout direction and
        // changed insert and size-adjust policies; comboBox_H and the main form's combos keep the
        // other values.
        const bool policies = form != Main && QByteArray(name) == "comboBox_L";
        // WA_SetLayoutDirection is set only when the direction was set explicitly, even to the
        // LeftToRight checked next.
        QCOMPARE(combo->testAttribute(Qt::WA_SetLayoutDirection), policies);
        QCOMPARE(combo->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(combo->insertPolicy(), policies ? QComboBox::InsertAtCurrent : QComboBox::InsertAtBottom);
        QCOMPARE(combo->sizeAdjustPolicy(), policies ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                                     : QComboBox::AdjustToContentsOnFirstShow);
    }
    for (int i = 3; i <= 8; ++i) {
        const QString fault = formcheck::ruleFault(w.findChild<QFrame *>(QStringLiteral("line_%1").arg(i)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    auto *frame = w.findChild<QFrame *>("frame");
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    // findChild returns null for a panel the form lacks, frame_CH outside the group form or
    // frame_limiter in the auxiliary one, and the if skips it.
    for (const char *panel : {"frame_CH", "frame_EQ", "frame_limiter"})
        if (auto *f = w.findChild<QFrame *>(panel))
            QCOMPARE(f->frameShape(), QFrame::NoFrame);
    auto *scroll = w.findChild<QScrollArea *>("scrollArea");
    // A resizable scroll area lets the contents widget follow the viewport size, which laidOut()
    // relies on when the window widens.
    QVERIFY(scroll->widgetResizable());
    QCOMPARE(scroll->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));

    struct Align { const char *name; Qt::Alignment align; };
    QVector<Align> aligns{{"label_title", Qt::AlignCenter}, {"label_T_EQ", Qt::AlignCenter}};
    if (form == Group)
        for (const char *n : {"label_T_DELAY_R", "label_T_DELAY", "label_T_MF"})
            aligns.append({n, Qt::AlignCenter});
    if (form == Group)
        for (const char *n : {"label_Delay_R", "label_Delay", "label_MF"})
            aligns.append({n, Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter});
    if (form == Main)
        for (const char *n : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
            aligns.append({n, Qt::AlignCenter});
    if (form != Aux)
        aligns.append({"label_T_COMP", Qt::AlignCenter});
    // Alignment of a fresh QLabel, so these rows assert the alignment was never changed.
    const Qt::Alignment plain = QLabel().alignment();
    for (const char *n : {"label_T_HPF", "label_LCut", "label_T_GAIN", "label_T_Q"})
        aligns.append({n, plain});
    if (form != Aux)
        for (const char *n : {"label_T_ATTACK", "label_Start_time", "label_T_RATIO", "label_ratio"})
            aligns.append({n, plain});
    for (const Align &a : aligns) {
        auto *label = w.findChild<QLabel *>(a.name);
        QVERIFY2(label, a.name);
        QCOMPARE(label->alignment(), a.align);
    }
}

// Checks which widgets carry their own font, and that four others keep the default.
void TstOutputForms::fonts()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    struct FontRow { const char *name; QString family; int points; bool bold; };
    // Only label_title and, outside the auxiliary form, label_T_COMP name a family; the other rows
    // set size and weight only.
    const QString title = QStringLiteral("方正兰亭黑简体");
    QVector<FontRow> rows{{"label_title", title, 12, true},
                          {"label_T_EQ", QString(), 11, true},
                          {"comboBox_L", QString(), 10, false},
                          {"comboBox_H", QString(), 10, false}};
    if (form != Aux)
        rows.append({"label_T_COMP", title, 11, true});
    const QFont plain;
    for (const FontRow &r : rows) {
        QWidget *c = w.findChild<QWidget *>(r.name);
        QVERIFY2(c, r.name);
        const QFont f = c->font();
        // The resolve mask tells whether a property was set explicitly; every listed widget must
        // have its size set.
        QVERIFY(f.resolve() & QFont::SizeResolved);
        QCOMPARE(f.pointSize(), r.points);
        QCOMPARE(f.bold(), r.bold);
        // 75 is QFont::Bold on the weight scale this code uses.
        if (r.bold)
            QCOMPARE(f.weight(), 75);
        // A family counts as resolved only where the row names one, so a family set on any other
        // listed widget fails.
        QCOMPARE(bool(f.resolve() & QFont::FamilyResolved), !r.family.isEmpty());
        if (!r.family.isEmpty())
            QCOMPARE(f.family(), r.family);
    }
    // Everything else keeps the application font.
    for (const char *n : {"label_T_HPF", "toolButton_eq_sw", "lineEdit_EQ_DB1", "label_T_GAIN"})
        QCOMPARE(w.findChild<QWidget *>(n)->font().resolve(), plain.resolve());
}

// Records every look-up setupUi makes for the form and compares it with the table, both for order
// and for context.
void TstOutputForms::texts()
{
    QFETCH(Form, form);
    RecordingTranslator recorder;
    // Installed before build so the form's text setting runs through the recorder.
    QCoreApplication::installTranslator(&recorder);
    QWidget w;
    Built b;
    build(form, &w, b);
    // Removed right after build so no later look-ups are recorded and the local recorder is not
    // left installed when it goes out of scope.
    QCoreApplication::removeTranslator(&recorder);

    const QString context = QString::fromLatin1(formName(form));
    QStringList expectedLookups;
    for (const TextRow &r : expectedTexts(form)) {
        // Compared with the source, not the English text, because the recorder translates nothing.
        QCOMPARE(shownText(&w, r.object), r.source);
        // Rows with an empty source expect no look-up, so line edits add nothing.
        if (!r.source.isEmpty())
            expectedLookups << context + QLatin1Char('|') + r.source;
    }
    // Every text is looked up in the form's context, in the order of the table;
    // no other context of ours is asked.
    QStringList lookups;
    // Contexts of the toolkit's own classes begin with 'Q' and are dropped; the three form
    // contexts begin with other letters, so they are all kept.
    for (const QString &l : recorder.lookups)
        if (!l.startsWith(QLatin1Char('Q')))
            lookups << l;
    QCOMPARE(lookups, expectedLookups);
}

// Builds each form with the English catalogue installed and compares every text with its English
// rendering, then checks that installing it after build changes nothing.
void TstOutputForms::englishTexts()
{
    QFETCH(Form, form);
    QTranslator english;
    // The test fails here when the catalogue is absent from the resources.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    QWidget w;
    Built b;
    build(form, &w, b);
    QCoreApplication::removeTranslator(&english);
    for (const TextRow &r : expectedTexts(form))
        QCOMPARE(shownText(&w, r.object), r.english);

    // Built before any translation is installed, the form keeps its own texts
    // when one arrives later: nothing runs its text setting again.
    QWidget later;
    Built b2;
    build(form, &later, b2);
    QCoreApplication::installTranslator(&english);
    // label_T_EQ is used because its source and its English rendering "EQ" differ, so any late
    // retranslation would show.
    QCOMPARE(shownText(&later, "label_T_EQ"), QStringLiteral("均衡器"));
    QCoreApplication::removeTranslator(&english);
}

// Checks the named members of all three forms against the object names they must point at.
void TstOutputForms::members()
{
    // The members the pages use point at the objects of their names.
    QWidget g, a, m;
    Built b;
    b.group.setupUi(&g);
    b.aux.setupUi(&a);
    b.main.setupUi(&m);
    // True only for a non-null object whose name matches exactly.
    auto same = [](QObject *o, const char *name) { return o && o->objectName() == QLatin1String(name); };
    // Each form converts to OutputEqFrame, so the same band and filter checks run for all three.
    for (OutputEqFrame *eq : {static_cast<OutputEqFrame *>(&b.group), static_cast<OutputEqFrame *>(&b.aux),
                              static_cast<OutputEqFrame *>(&b.main)}) {
        // Band arrays count from 0 while names count from 1: index 0 is horizontalSlider_DB1,
        // frame_2 and label_18.
        for (int i = 0; i < OutputForm::BandCount; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            QVERIFY(same(eq->horizontalSlider_DB[i], "horizontalSlider_DB" + n));
            QVERIFY(same(eq->lineEdit_EQ_DB[i], "lineEdit_EQ_DB" + n));
            QVERIFY(same(eq->lineEdit_EQ_Freq[i], "lineEdit_EQ_Freq" + n));
            QVERIFY(same(eq->doubleSpinBox_Q[i], "doubleSpinBox_Q" + n));
            QVERIFY(same(eq->bandFrame[i], bandFrame(i + 1).toLatin1()));
            QVERIFY(same(eq->bandLabel[i], bandLabel(i + 1).toLatin1()));
            // A layout set on a widget has that widget as parent, so each bandLayout entry must
            // belong to its own band frame.
            QCOMPARE(eq->bandLayout[i]->parent(), eq->bandFrame[i]);
        }
        QVERIFY(same(eq->comboBox_L, "comboBox_L") && same(eq->comboBox_H, "comboBox_H"));
        QVERIFY(same(eq->horizontalSlider_LCut, "horizontalSlider_LCut"));
        QVERIFY(same(eq->horizontalSlider_HCut, "horizontalSlider_HCut"));
        QVERIFY(same(eq->label_LCut, "label_LCut") && same(eq->label_HCut, "label_HCut"));
        QVERIFY(same(eq->toolButton_eq_sw, "toolButton_eq_sw"));
    }
    // Only the group and main forms convert to OutputCompressorFrame; the auxiliary form has no
    // compressor.
    for (OutputCompressorFrame *c : {static_cast<OutputCompressorFrame *>(&b.group),
                                     static_cast<OutputCompressorFrame *>(&b.main)}) {
        QVERIFY(same(c->horizontalSlider_Start_time, "horizontalSlider_Start_time"));
        QVERIFY(same(c->horizontalSlider_release, "horizontalSlider_release"));
        QVERIFY(same(c->horizontalSlider_Limiter, "horizontalSlider_Limiter"));
        QVERIFY(same(c->horizontalSlider_ratio, "horizontalSlider_ratio"));
        QVERIFY(same(c->label_Start_time, "label_Start_time") && same(c->label_ratio, "label_ratio"));
        QVERIFY(same(c->label_release, "label_release") && same(c->label_Limiter, "label_Limiter"));
        QVERIFY(same(c->toolButton_comp_sw, "toolButton_comp_sw"));
    }
    QVERIFY(same(b.group.horizontalSlider_Delay, "horizontalSlider_Delay"));
    QVERIFY(same(b.group.horizontalSlider_Delay_R, "horizontalSlider_Delay_R"));
    QVERIFY(same(b.group.horizontalSlider_MF, "horizontalSlider_MF"));
    QVERIFY(same(b.group.label_Delay, "label_Delay") && same(b.group.label_MF, "label_MF"));
    QVERIFY(same(b.group.toolButton_Copy, "toolButton_Copy"));
    QVERIFY(same(b.aux.toolButton_to_L, "toolButton_to_L") && same(b.aux.toolButton_to_R, "toolButton_to_R"));
    QVERIFY(same(b.main.horizontalSlider_Pan, "horizontalSlider_Pan") && same(b.main.label_PAN, "label_PAN"));
    QVERIFY(same(b.main.horizontalSlider_Delay_L, "horizontalSlider_Delay_L"));
    QVERIFY(same(b.main.horizontalSlider_Delay_R, "horizontalSlider_Delay_R"));
    QVERIFY(same(b.main.label_Delay_L, "label_Delay_L") && same(b.main.label_Delay_R, "label_Delay_R"));
    QVERIFY(same(b.main.toolButton_Phase, "toolButton_Phase") && same(b.main.label_title, "label_title"));
}

// Lists per form the sliders its page expects joined by name; both combos are added by the test
// itself for every form.
void TstOutputForms::connectionsByName_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("sliders");   // every slider joined by name
    QTest::newRow("group") << Group
                           << QStringList{"horizontalSlider_LCut", "horizontalSlider_HCut", "horizontalSlider_Delay",
                                          "horizontalSlider_Delay_R", "horizontalSlider_MF",
                                          "horizontalSlider_Start_time", "horizontalSlider_release",
                                          "horizontalSlider_Limiter", "horizontalSlider_ratio"};
    // The auxiliary form joins only the two cut sliders.
    QTest::newRow("aux") << Aux << QStringList{"horizontalSlider_LCut", "horizontalSlider_HCut"};
    QTest::newRow("main") << Main
                          << QStringList{"horizontalSlider_LCut", "horizontalSlider_HCut", "horizontalSlider_Start_time",
                                         "horizontalSlider_release", "horizontalSlider_Limiter",
                                         "horizontalSlider_ratio", "horizontalSlider_Pan", "horizontalSlider_Delay_L",
                                         "horizontalSlider_Delay_R"};
}

// Builds the form on a page with recording slots, changes each named slider and both combos, and
// expects one call per change in the order made.
void TstOutputForms::connectionsByName()
{
    QFETCH(Form, form);
    QFETCH(QStringList, sliders);
    GroupPage group;
    AuxPage aux;
    MainPage main;
    // Only the chosen page receives the form; the other two stay empty.
    QWidget *page = form == Group ? static_cast<QWidget *>(&group) : form == Aux ? static_cast<QWidget *>(&aux) : &main;
    // Binds to the chosen page's own list, so reads after build see what its slots recorded.
    QStringList &calls = form == Group ? group.calls : form == Aux ? aux.calls : main.calls;
    Built b;
    build(form, page, b);
    QCOMPARE(calls, QStringList());   // the first values reach no slot

    QStringList expected;
    for (const QString &name : sliders) {
        auto *s = page->findChild<QSlider *>(name);
        QVERIFY2(s, qPrintable(name));
        // setValue emits valueChanged only on a change, so 3 is used unless the slider already
        // holds 3; horizontalSlider_LCut goes from 0 to 3 and records
        // "horizontalSlider_LCut_valueChanged=3".
        s->setValue(s->value() == 3 ? 4 : 3);
        // The value is read back after setting, so the expected line carries the value the slider
        // actually took.
        expected << QStringLiteral("%1_valueChanged=%2").arg(name).arg(s->value());
    }
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        // Index 4 differs from the starting 0, so currentIndexChanged fires with 4.
        page->findChild<QComboBox *>(name)->setCurrentIndex(4);
        expected << QStringLiteral("%1_currentIndexChanged=4").arg(name);
    }
    // Sliders come in data order, then comboBox_L, then comboBox_H.
    QCOMPARE(calls, expected);

    // The band widgets are joined by the page itself, not by name.
    calls.clear();
    // Index 14 is band 15; 200 lies within 0 to 240 and differs from the starting 50, so the
    // signal fires, only into no recording slot.
    b.eq->horizontalSlider_DB[14]->setValue(200);
    // Band 1's Q box is moved to 2.0, away from its starting 0.3.
    b.eq->doubleSpinBox_Q[0]->setValue(2.0);
    QCOMPARE(calls, QStringList());
}

// Shows each form and checks the laid-out sizes, first at the starting size and then after a large
// resize.
void TstOutputForms::laidOut()
{
    QFETCH(Form, form);
    QWidget w;
    Built b;
    build(form, &w, b);
    w.show();
    // Sizes are read only once the window is exposed, after layouts have run.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.height(), 380);
    QCOMPARE(b.eq->label_T_EQ->width(), 80);   // the minimum governs a smaller maximum
    auto *scroll = w.findChild<QScrollArea *>("scrollArea");
    QCOMPARE(scroll->height(), 295);
    // The strip's minimum width is margins plus panels plus spacing: group 2+230+2+1400+2+272+2 =
    // 1910, main 2+1400+2+272+2 = 1678, aux 2+1400+2 = 1404, the trailing spacer adding neither
    // width nor spacing at its minimum.
    const int strip = form == Group ? 1910 : form == Main ? 1678 : 1404;
    QCOMPARE(scroll->widget()->minimumSizeHint().width(), strip);
    // The window starts far narrower than the strip, e.g. 880 against 1404 for aux, so a
    // horizontal scroll range must exist.
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);   // the strip scrolls at the start width
    for (int i = 0; i < OutputForm::BandCount; ++i) {
        // Band frames keep their fixed 60 by 260 and their sliders 150 pixels of height once laid
        // out.
        QCOMPARE(b.eq->bandFrame[i]->size(), QSize(60, 260));
        QCOMPARE(b.eq->horizontalSlider_DB[i]->height(), 150);
    }
    // 2 is the strip layout's left margin.
    if (form == Aux)
        QCOMPARE(b.eq->frame_EQ->x(), 2);   // the trailing spacer keeps the EQ at the left

    // Asks for 2200 by 600; the checks below expect the height to stay 380 and, for aux, the EQ
    // panel to stay at the left.
    w.resize(2200, 600);
    // QTRY_COMPARE polls until the resize has been processed and the height has settled.
    QTRY_COMPARE(w.height(), 380);
    QCOMPARE(scroll->height(), 295);
    if (form == Aux)
        QTRY_COMPARE(b.eq->frame_EQ->x(), 2);
}

// Creates the application object and runs each private slot of TstOutputForms over its data rows;
// the moc include that follows is needed because Q_OBJECT classes are declared in this source
// file.
QTEST_MAIN(TstOutputForms)
#include "tst_outputforms.moc"
