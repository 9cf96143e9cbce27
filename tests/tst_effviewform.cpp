// The effect editor's form built on a bare widget: its object tree, sizes,
// sheets, fonts, ranges and texts.
#include <QtTest>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "ui_eff_view.h"

#include "tst_formcheck.h"

using formcheck::itemTexts;
using formcheck::rules;
using formcheck::sizeText;

// Lets QTest::addColumn<QSpacerItem *> and QFETCH keep a spacer pointer in the test data; without
// the declaration the "spacer" column in spacers_data does not compile.
Q_DECLARE_METATYPE(QSpacerItem *)

namespace {

// The one rule every send or effect caption and readout must carry, and the cut captions and
// readouts too; its alpha is 0, so the label paints no background. It is compared with the list
// that rules() returns, so it must match a whole rule exactly.
const QString Transparent = QStringLiteral("{background-color: rgba(211, 211, 211,0);}");
// The two rules, in this order, that each horizontal DSlider must have: both cut sliders, all nine
// send sliders and all eight parameter sliders. The vertical band faders are checked against their
// own pair in bandColumns.
const QStringList HorizontalSlider{
    "QSlider::groove:horizontal{height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}",
    "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}",
};

// Object names for one EQ band column. A band with no pass or shelf buttons has null in every
// field from pass onward, and the tree, spacers, bandColumns and focusOrder tests all test pass
// for null to skip those rows.
struct BandNames
{
    // numberText is the text the band's number label must show. shelfText is the text its shelf
    // button must show.
    const char *frame, *frameLayout, *stack, *number, *numberText, *pass, *passRow, *shelf, *shelfRow, *shelfText;
};
// Four bands, indexed 0 to 3. Index b also names horizontalSlider_DB{b+1}, lineEdit_EQ_DB{b+1},
// lineEdit_EQ_Freq{b+1} and doubleSpinBox_Q{b+1}. The fourth column's widgets are named after EQ5
// but its label must read "4". Only the first and last bands have pass and shelf rows, with shelf
// texts LS and HS.
const BandNames Bands[4] = {
    {"frame_EQ1", "horizontalLayout_17", "verticalLayout_7", "label_18", "1", "toolButton_pass1", "horizontalLayout_7",
     "toolButton_ls1", "horizontalLayout_4", "LS"},
    {"frame_EQ2", "horizontalLayout_5", "verticalLayout_8", "label_19", "2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"frame_EQ3", "horizontalLayout_6", "verticalLayout_9", "label_20", "3", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"frame_EQ5", "horizontalLayout_34", "verticalLayout_13", "label_26", "4", "toolButton_pass5",
     "horizontalLayout_35", "toolButton_ls5", "horizontalLayout_36", "HS"},
};

// Object names and expected figures for one send. box is null only for the main send; then its row
// and slider sit straight in column, starting at index. Every other send gets a box of its own
// inside column at index.
struct SendNames
{
    // boxSpacing is the vertical spacing the send's box must have. minWidth is its slider's
    // minimum width, since the maximum is always 210.
    const char *caption, *captionText, *value, *slider, *box; int boxSpacing; const char *row; int minWidth;
    const char *column; int index;   // place of the box (or, for main, of the row) in its column
};
// Main first, then SUB1 to SUB8. The position in this array must equal the index into m_ui.send,
// which sends() and spacers() check. Example: entry 5 is SUB5, whose box is verticalLayout_39 at
// index 0 of verticalLayout_10.
const SendNames Sends[9] = {
    {"label_T_MAIN", "主通道：", "label_MAIN_VOL_SEND", "horizontalSlider_MAIN_VOL_SEND", nullptr, 0,
     "horizontalLayout_39", 100, "verticalLayout_6", 1},
    {"label_T_SUB1", "编组1：", "label_SUB1_VOL", "horizontalSlider_SUB1_VOL_SEND", "verticalLayout_45", 1,
     "horizontalLayout_46", 210, "verticalLayout_11", 1},
    {"label_T_SUB2", "编组2：", "label_SUB2_VOL", "horizontalSlider_SUB2_VOL_SEND", "verticalLayout_5", 0,
     "horizontalLayout_61", 100, "verticalLayout_11", 2},
    {"label_T_SUB3", "编组3：", "label_SUB3_VOL", "horizontalSlider_SUB3_VOL_SEND", "verticalLayout_4", 0,
     "horizontalLayout_62", 100, "verticalLayout_11", 3},
    {"label_T_SUB4", "编组4：", "label_SUB4_VOL", "horizontalSlider_SUB4_VOL_SEND", "verticalLayout_79", 1,
     "horizontalLayout_78", 100, "verticalLayout_11", 4},
    {"label_T_SUB5", "编组5：", "label_SUB5_VOL", "horizontalSlider_SUB5_VOL_SEND", "verticalLayout_39", 0,
     "horizontalLayout_41", 210, "verticalLayout_10", 0},
    {"label_T_SUB6", "编组6：", "label_SUB6_VOL", "horizontalSlider_SUB6_VOL_SEND", "verticalLayout_3", 0,
     "horizontalLayout_42", 100, "verticalLayout_10", 1},
    {"label_T_SUB7", "编组7：", "label_SUB7_VOL", "horizontalSlider_SUB7_VOL_SEND", "verticalLayout_42", 0,
     "horizontalLayout_43", 100, "verticalLayout_10", 2},
    {"label_T_SUB8", "编组8：", "label_SUB8_VOL", "horizontalSlider_SUB8_VOL_SEND", "verticalLayout_43", 0,
     "horizontalLayout_44", 100, "verticalLayout_10", 3},
};

// Names and slider figures for one effect parameter. Each pair of parameters shares one row grid:
// the group sits at (0, column) of rowGrid, and rowGrid sits at (row, 0) of gridLayout_13.
struct ParamNames
{
    // column is 0 or 1. The column-0 entry of each pair is the one that registers the shared row
    // grid.
    const char *rowGrid; int row, column;
    // group is the vertical stack holding captionRow above the slider. captionRow holds the title
    // at index 0 and the readout at index 1.
    const char *group, *captionRow, *title, *titleText, *value, *slider;
    // These set the slider's expected range and steps. Its expected start value is minimum.
    int minimum, maximum, singleStep, pageStep;
};
// Eight parameters in screen order, row by row, left then right. This differs from the order of
// m_ui.param, which paramSlots checks. Rev-Colour alone has a single step of 0 and a page step of
// 1.
const ParamNames Params[8] = {
    {"gridLayout_11", 0, 0, "verticalLayout_86", "horizontalLayout_85", "label_Pre_title", "Pre-Delay",
     "label_Pre_Delay", "horizontalSlider_Pre_Delay", 0, 100, 1, 10},
    {"gridLayout_11", 0, 1, "verticalLayout_87", "horizontalLayout_86", "label_T_SUB4_7", "DAMP", "label_Damp",
     "horizontalSlider_Damp", 0, 100, 1, 10},
    {"gridLayout_3", 1, 0, "verticalLayout_80", "horizontalLayout_79", "label_T_SUB4_2", "Rev-Colour",
     "label_Rev_Colour", "horizontalSlider_Rev_colour", 0, 100, 0, 1},
    {"gridLayout_3", 1, 1, "verticalLayout_82", "horizontalLayout_81", "label_T_SUB4_4", "Rev-Decay",
     "label_Rev_Decay", "horizontalSlider_Rev_Decay", 3, 75, 1, 1},
    {"gridLayout_4", 2, 0, "verticalLayout_81", "horizontalLayout_80", "label_T_SUB4_3", "Echo-Delay",
     "label_Echo_Delay", "horizontalSlider_Echo_Delay", 16, 136, 1, 1},
    {"gridLayout_4", 2, 1, "verticalLayout_83", "horizontalLayout_82", "label_T_SUB4_5", "Echo-Repeat",
     "label_Echo_Repeat", "horizontalSlider_Echo_Repeat", 0, 100, 1, 10},
    {"gridLayout_10", 3, 0, "verticalLayout_84", "horizontalLayout_83", "label_T_SUB4_6", "Frequence",
     "label_Frequence", "horizontalSlider_Frequence", 1, 40, 1, 10},
    {"gridLayout_10", 3, 1, "verticalLayout_85", "horizontalLayout_84", "label_Rev_Colour_6", "Depth", "label_Depth",
     "horizontalSlider_Depth", 0, 127, 1, 10},
};

// A caption or readout of the send and effect panels: sizes, a clear
// background and its first text.
QString panelLabelFault(const QLabel *l, const QSize &minimum, const QSize &maximum, const QString &text)
{
    // A missing label gives a fault text rather than a null dereference, so the calling QVERIFY2
    // fails with a message instead of crashing the run.
    if (!l)
        return QStringLiteral("no label");
    // Collects each mismatch under the label's object name. Callers pass a test only when text()
    // comes back empty.
    formcheck::Faults f(l->objectName());
    f.same("minimum", l->minimumSize(), minimum);
    f.same("maximum", l->maximumSize(), maximum);
    // The sheet must split into exactly one rule, Transparent. Any extra rule fails.
    f.same("sheet", rules(l->styleSheet()), QStringList{Transparent});
    f.same("text", l->text(), text);
    return f.text();
}

} // namespace

// Builds the form once on a bare widget in initTestCase, and every test slot then reads the same
// widgets. A slot that changed a widget would change what later slots see. The tables above drive
// both the _data functions and the checks, so one table row feeds several tests.
class TstEffViewForm : public QObject
{
    Q_OBJECT

    QWidget *m_page = nullptr;
    // Holds the widget and layout pointers that setupUi fills in. They are valid only between
    // initTestCase and cleanupTestCase, which deletes their owner.
    Ui_EFF_View m_ui;

    // Looks an object up by name under m_page. T defaults to QObject, so layouts as well as
    // widgets can be found.
    template <class T = QObject>
    T *find(const QString &name) const { return formcheck::find<T>(m_page, name); }
    // Accepts the const char * names stored in the tables and converts them as UTF-8 before the
    // lookup.
    template <class T = QObject>
    T *find(const char *name) const { return find<T>(QString::fromUtf8(name)); }

private slots:
    // Runs once before the first test, so every slot shares one page.
    void initTestCase()
    {
        // The page has no parent. The test owns it and deletes it in cleanupTestCase.
        m_page = new QWidget;
        m_ui.setupUi(m_page);
    }
    void cleanupTestCase() { delete m_page; }

    // Class, parent widget and place of every object. column -1: a box
    // layout, row is the index in it.
    void tree_data()
    {
        // Declares the data columns that each row and box call below fills.
        formcheck::addPlaceColumns();
        const QString none;
        // The scroll area's inner widget. It, not EFF_View, must own the three panels.
        const QString content = QStringLiteral("scrollAreaWidgetContents");
        // row takes a grid row and column. box fixes the column at -1, so its last number is the
        // index within a box layout.
        const auto row = formcheck::addPlaceRow;
        auto box = [](const QString &name, const char *cls, const QString &owner, const QString &layout, int i) {
            formcheck::addPlaceRow(name, cls, owner, layout, i, -1);
        };

        // The top grid belongs to EFF_View itself and sits in no layout, so its place is -1, -1.
        row("gridLayout_9", "QGridLayout", "EFF_View", none, -1, -1);
        row("horizontalLayout", "QHBoxLayout", none, "gridLayout_9", 0, 0);
        box("verticalLayout", "QVBoxLayout", none, "horizontalLayout", 0);
        box("label_title", "QLabel", "EFF_View", "horizontalLayout", 1);
        box("verticalLayout_2", "QVBoxLayout", none, "horizontalLayout", 2);
        // Six rules: line_3 to line_5 go to verticalLayout at indexes 0 to 2, and line_6 to line_8
        // go to verticalLayout_2. Example: i = 4 gives line_7 in verticalLayout_2 at 4 % 3 = 1.
        for (int i = 0; i < 6; ++i)
            box(QStringLiteral("line_%1").arg(i + 3), "QFrame", "EFF_View",
                i < 3 ? "verticalLayout" : "verticalLayout_2", i % 3);
        // Grid row 1 is the save strip. Row 2 below is the scroll area.
        row("frame", "QFrame", "EFF_View", "gridLayout_9", 1, 0);
        row("horizontalLayout_25", "QHBoxLayout", "frame", none, -1, -1);
        // Index 1, because saveSpacer takes index 0 of this layout (see spacers_data).
        box("toolButton_Save", "QToolButton", "frame", "horizontalLayout_25", 1);
        row("scrollArea", "QScrollArea", "EFF_View", "gridLayout_9", 2, 0);
        // The panel row's owner is the content widget, which is why every panel below names
        // content as its parent.
        row("horizontalLayout_24", "QHBoxLayout", content, none, -1, -1);
        box("frame_EQ", "QFrame", content, "horizontalLayout_24", 0);
        box("frame_send", "QFrame", content, "horizontalLayout_24", 1);
        box("frame_limiter", "QFrame", content, "horizontalLayout_24", 2);

        // EQ panel
        row("horizontalLayout_2", "QHBoxLayout", "frame_EQ", none, -1, -1);
        // eqSpacer takes index 1, so horizontalLayout_23 lands at 2.
        box("verticalLayout_18", "QVBoxLayout", none, "horizontalLayout_2", 0);
        box("horizontalLayout_23", "QHBoxLayout", none, "horizontalLayout_2", 2);
        // The EQ caption row comes first. switchSpacer takes index 1, so the cut groups start at
        // 2.
        box("horizontalLayout_27", "QHBoxLayout", none, "verticalLayout_18", 0);
        box("label_T_EQ", "QLabel", "frame_EQ", "horizontalLayout_27", 0);
        box("toolButton_eq_sw", "QToolButton", "frame_EQ", "horizontalLayout_27", 1);
        // Per cut group: stack, caption row, caption, readout, combo, slider. Row 0 is the low cut
        // at stack index 2, and row 1 is the high cut at 3.
        const char *const cuts[2][6] = {
            {"verticalLayout_16", "horizontalLayout_21", "label_T_HPF", "label_LCut", "comboBox_L", "horizontalSlider_LCut"},
            {"verticalLayout_17", "horizontalLayout_22", "label_T_LPF", "label_HCut", "comboBox_H", "horizontalSlider_HCut"},
        };
        for (int c = 0; c < 2; ++c) {
            box(cuts[c][0], "QVBoxLayout", none, "verticalLayout_18", 2 + c);
            box(cuts[c][1], "QHBoxLayout", none, cuts[c][0], 0);
            box(cuts[c][2], "QLabel", "frame_EQ", cuts[c][1], 0);
            box(cuts[c][3], "QLabel", "frame_EQ", cuts[c][1], 1);
            box(cuts[c][4], "DComboBox", "frame_EQ", cuts[c][1], 2);
            // The slider sits in the group's stack at index 1, under the caption row at 0.
            box(cuts[c][5], "DSlider", "frame_EQ", cuts[c][0], 1);
        }
        // captionSpacer takes index 0, so the GAIN, FREQ and Q captions follow at 1 to 3.
        box("verticalLayout_14", "QVBoxLayout", none, "horizontalLayout_23", 0);
        box("label_T_GAIN", "QLabel", "frame_EQ", "verticalLayout_14", 1);
        box("label_T_FREQ", "QLabel", "frame_EQ", "verticalLayout_14", 2);
        box("label_T_Q", "QLabel", "frame_EQ", "verticalLayout_14", 3);
        // Band b's frame goes at index 1 + b, after the caption column at 0. Inside the frame the
        // stack is at 0 and the fader at 1.
        for (int b = 0; b < 4; ++b) {
            const BandNames &n = Bands[b];
            box(n.frame, "QFrame", "frame_EQ", "horizontalLayout_23", 1 + b);
            row(n.frameLayout, "QHBoxLayout", n.frame, none, -1, -1);
            box(n.stack, "QVBoxLayout", none, n.frameLayout, 0);
            box(QStringLiteral("horizontalSlider_DB%1").arg(b + 1), "DSlider", n.frame, n.frameLayout, 1);
            box(n.number, "QLabel", n.frame, n.stack, 0);
            // Index 0 of the stack is the number label and 1 is topSpacer, so the next widget goes
            // at 2. Example: band 1 puts its pass and shelf rows at 2 and 3 and its edits at 4, 5
            // and 6, while band 2 puts its edits at 2, 3 and 4.
            int next = 2;
            if (n.pass) {
                box(n.passRow, "QHBoxLayout", none, n.stack, next++);
                // Each button sits at index 1, between the two spacers at 0 and 2 that
                // spacers_data lists.
                box(n.pass, "QToolButton", n.frame, n.passRow, 1);
                box(n.shelfRow, "QHBoxLayout", none, n.stack, next++);
                box(n.shelf, "QToolButton", n.frame, n.shelfRow, 1);
            }
            box(QStringLiteral("lineEdit_EQ_DB%1").arg(b + 1), "QLineEdit", n.frame, n.stack, next++);
            box(QStringLiteral("lineEdit_EQ_Freq%1").arg(b + 1), "QLineEdit", n.frame, n.stack, next++);
            box(QStringLiteral("doubleSpinBox_Q%1").arg(b + 1), "DDoubleSpinBox", n.frame, n.stack, next++);
        }

        // Send panel
        row("gridLayout_5", "QGridLayout", "frame_send", none, -1, -1);
        // Grid row 0 is the caption, row 1 is sendSpacer and row 2 is the row of send columns.
        row("label_T_SEND", "QLabel", "frame_send", "gridLayout_5", 0, 0);
        row("horizontalLayout_3", "QHBoxLayout", none, "gridLayout_5", 2, 0);
        // Three columns: main, SUB1 to SUB4, and SUB5 to SUB8.
        box("verticalLayout_6", "QVBoxLayout", none, "horizontalLayout_3", 0);
        box("verticalLayout_11", "QVBoxLayout", none, "horizontalLayout_3", 1);
        box("verticalLayout_10", "QVBoxLayout", none, "horizontalLayout_3", 2);
        for (const SendNames &s : Sends) {
            // The layout that directly holds the send's row and slider: its own box, or for main
            // the column itself.
            const char *holder = s.box ? s.box : s.column;
            // Index of the row inside holder. Main uses its table index, 1, after mainSpacer at 0.
            // A boxed send starts at 0, except SUB5, whose box (verticalLayout_10, index 0) keeps
            // its own spacer at 0 and so starts at 1. The == compares text, not pointers.
            const int first = s.box ? (s.column == QLatin1String("verticalLayout_10") && s.index == 0 ? 1 : 0) : s.index;
            if (s.box)
                box(s.box, "QVBoxLayout", none, s.column, s.index);
            box(s.row, "QHBoxLayout", none, holder, first);
            box(s.caption, "QLabel", "frame_send", s.row, 0);
            box(s.value, "QLabel", "frame_send", s.row, 1);
            // The slider comes straight after the row in the same holder.
            box(s.slider, "DSlider", "frame_send", holder, first + 1);
        }

        // Effect panel
        row("gridLayout_14", "QGridLayout", "frame_limiter", none, -1, -1);
        // This is the same grid pattern as the send panel: caption at row 0, effectSpacer at row
        // 1, body at (2, 0), and rightSpacer at (2, 1).
        row("label_T_SEND_2", "QLabel", "frame_limiter", "gridLayout_14", 0, 0);
        row("gridLayout_12", "QGridLayout", none, "gridLayout_14", 2, 0);
        // Inside gridLayout_2, listSpacer takes (0, 0), the user-mode row (1, 0) and the preset
        // grid (2, 0).
        row("gridLayout_2", "QGridLayout", none, "gridLayout_12", 0, 0);
        row("horizontalLayout_10", "QHBoxLayout", none, "gridLayout_2", 1, 0);
        row("gridLayout", "QGridLayout", none, "gridLayout_2", 2, 0);
        row("label_default_mode", "QLabel", "frame_limiter", "gridLayout", 0, 0);
        row("comboBox_effect_mode", "DComboBox", "frame_limiter", "gridLayout", 0, 1);
        box("label_FxMode_T", "QLabel", "frame_limiter", "horizontalLayout_10", 0);
        box("comboBox_UserMode", "DComboBox", "frame_limiter", "horizontalLayout_10", 1);
        // gridLayout_13 sits to the right of the lists and holds the four parameter row grids.
        row("gridLayout_13", "QGridLayout", none, "gridLayout_12", 0, 1);
        for (const ParamNames &p : Params) {
            // Each row grid is registered once, by its column-0 entry, because Params names every
            // grid twice.
            if (p.column == 0)
                row(p.rowGrid, "QGridLayout", none, "gridLayout_13", p.row, 0);
            // The group's place is (0, column) in its row grid.
            row(p.group, "QVBoxLayout", none, p.rowGrid, 0, p.column);
            box(p.captionRow, "QHBoxLayout", none, p.group, 0);
            box(p.title, "QLabel", "frame_limiter", p.captionRow, 0);
            box(p.value, "QLabel", "frame_limiter", p.captionRow, 1);
            box(p.slider, "DSlider", "frame_limiter", p.group, 1);
        }
    }

    void tree()
    {
        // Checks the current data row against the built page. An empty text means the object's
        // class, parent and place all match.
        const QString fault = formcheck::placeRowFault(m_page);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void spacers_data()
    {
        // Every row names a spacer by its pointer in m_ui and gives the layout, place, size hint
        // and policies it must have.
        QTest::addColumn<QSpacerItem *>("spacer");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        // The policies are stored as ints and cast back to QSizePolicy::Policy in spacers().
        const int Exp = QSizePolicy::Expanding, Min = QSizePolicy::Minimum;
        // Column -1 marks a box layout, as in tree_data.
        QTest::newRow("save strip") << m_ui.saveSpacer << "horizontalLayout_25" << 0 << -1 << QSize(100, 20) << Exp << Min;
        QTest::newRow("under the switch") << m_ui.switchSpacer << "verticalLayout_18" << 1 << -1 << QSize(20, 40) << Min << Exp;
        QTest::newRow("left of the bands") << m_ui.eqSpacer << "horizontalLayout_2" << 1 << -1 << QSize(40, 20) << Exp << Min;
        QTest::newRow("captions") << m_ui.captionSpacer << "verticalLayout_14" << 0 << -1 << QSize(20, 40) << Min << Exp;
        // Each band's topSpacer sits at index 1 of its stack, under the number label.
        for (int b = 0; b < 4; ++b) {
            const BandNames &n = Bands[b];
            QTest::newRow(qPrintable(QStringLiteral("band %1 number").arg(b + 1)))
                << m_ui.band[b].topSpacer << n.stack << 1 << -1 << QSize(50, 13) << Min << Exp;
            if (!n.pass)
                continue;
            // i = 0 checks the left spacer at index 0 and i = 1 the right one at index 2, flanking
            // the button at 1.
            for (int i = 0; i < 2; ++i) {
                QTest::newRow(qPrintable(QStringLiteral("band %1 pass %2").arg(b + 1).arg(i)))
                    << (i == 0 ? m_ui.band[b].peakLeft : m_ui.band[b].peakRight) << n.passRow << 2 * i << -1 << QSize(18, 20) << Exp << Min;
                QTest::newRow(qPrintable(QStringLiteral("band %1 shelf %2").arg(b + 1).arg(i)))
                    << (i == 0 ? m_ui.band[b].shelfLeft : m_ui.band[b].shelfRight) << n.shelfRow << 2 * i << -1 << QSize(18, 20) << Exp << Min;
            }
        }
        QTest::newRow("send caption") << m_ui.sendSpacer << "gridLayout_5" << 1 << 0 << QSize(20, 40) << Min << Exp;
        QTest::newRow("main send") << m_ui.mainSpacer << "verticalLayout_6" << 0 << -1 << QSize(20, 40) << Min << Exp;
        // subSpacer takes index 0 of verticalLayout_11, which pushes SUB1's box to index 1.
        QTest::newRow("SUB1-4") << m_ui.subSpacer << "verticalLayout_11" << 0 << -1 << QSize(20, 40) << Min << Exp;
        // This spacer of SUB5's own box is why SUB5's row sits at index 1 in tree_data.
        QTest::newRow("SUB5 box") << m_ui.send[5].spacer << "verticalLayout_39" << 0 << -1 << QSize(20, 40) << Min << Exp;
        QTest::newRow("effect caption") << m_ui.effectSpacer << "gridLayout_14" << 1 << 0 << QSize(20, 26) << Min << Exp;
        QTest::newRow("lists") << m_ui.listSpacer << "gridLayout_2" << 0 << 0 << QSize(20, 40) << Min << Exp;
        // The only spacer at grid column 1, beside the effect body at (2, 0).
        QTest::newRow("right edge") << m_ui.rightSpacer << "gridLayout_14" << 2 << 1 << QSize(3, 17) << Exp << Min;
    }

    void spacers()
    {
        QFETCH(QSpacerItem *, spacer);
        QFETCH(QString, layout);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QSize, size);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        // Compares the spacer with the expected layout, place, size and both policies. An empty
        // text is a pass.
        const QString fault = formcheck::spacerFault(m_page, spacer, layout, row, column, size,
                                                     QSizePolicy::Policy(horizontal), QSizePolicy::Policy(vertical));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Of the sends only SUB5's box has a spacer of its own.
        for (int s = 0; s < 9; ++s)
            QCOMPARE(bool(m_ui.send[s].spacer), s == 5);
    }

    // One row per layout, giving the horizontal and vertical spacing and the margins it must have.
    void layouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("horizontal");   // -2: not set
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QString>("margins");  // "" : not set
        QTest::newRow("gridLayout_9") << "gridLayout_9" << 2 << 2 << "5,5,5,5";
        QTest::newRow("verticalLayout") << "verticalLayout" << -2 << 10 << "";
        QTest::newRow("verticalLayout_2") << "verticalLayout_2" << -2 << 10 << "";
        QTest::newRow("horizontalLayout_25") << "horizontalLayout_25" << 20 << -2 << "10,0,10,0";
        QTest::newRow("horizontalLayout_24") << "horizontalLayout_24" << 2 << -2 << "2,2,2,2";
        QTest::newRow("horizontalLayout_2") << "horizontalLayout_2" << -2 << -2 << "5,5,5,5";
        QTest::newRow("verticalLayout_16") << "verticalLayout_16" << -2 << 1 << "";
        QTest::newRow("verticalLayout_17") << "verticalLayout_17" << -2 << 1 << "";
        QTest::newRow("horizontalLayout_21") << "horizontalLayout_21" << 0 << -2 << "";
        QTest::newRow("horizontalLayout_22") << "horizontalLayout_22" << 0 << -2 << "";
        QTest::newRow("horizontalLayout_23") << "horizontalLayout_23" << 6 << -2 << "";
        QTest::newRow("verticalLayout_14") << "verticalLayout_14" << -2 << 15 << "0,0,0,12";
        // Each band frame's layout has 4 on all four margins and leaves both spacings unset.
        for (const BandNames &n : Bands)
            QTest::newRow(n.frameLayout) << n.frameLayout << -2 << -2 << "4,4,4,4";
        QTest::newRow("gridLayout_5") << "gridLayout_5" << 0 << 6 << "5,5,5,5";
        QTest::newRow("horizontalLayout_3") << "horizontalLayout_3" << 6 << -2 << "";
        QTest::newRow("verticalLayout_6") << "verticalLayout_6" << -2 << 0 << "";
        QTest::newRow("verticalLayout_11") << "verticalLayout_11" << -2 << 10 << "";
        QTest::newRow("verticalLayout_10") << "verticalLayout_10" << -2 << 10 << "";
        // Each send box has its own vertical spacing from the table: 1 for SUB1 and SUB4, 0 for
        // the rest. Every send row has a horizontal spacing of 0.
        for (const SendNames &s : Sends) {
            if (s.box)
                QTest::newRow(s.box) << s.box << -2 << s.boxSpacing << "";
            QTest::newRow(s.row) << s.row << 0 << -2 << "";
        }
        QTest::newRow("gridLayout_14") << "gridLayout_14" << 5 << 6 << "5,5,5,5";
        QTest::newRow("gridLayout_12") << "gridLayout_12" << 10 << 6 << "0,0,0,0";
        QTest::newRow("gridLayout_2") << "gridLayout_2" << 0 << 8 << "";
        QTest::newRow("gridLayout_13") << "gridLayout_13" << 0 << 10 << "";
        // Each row grid is listed once, through its column-0 entry, with zero spacing both ways.
        for (const ParamNames &p : Params) {
            if (p.column == 0)
                QTest::newRow(p.rowGrid) << p.rowGrid << 0 << 0 << "";
            QTest::newRow(p.group) << p.group << -2 << 1 << "";
            QTest::newRow(p.captionRow) << p.captionRow << 0 << -2 << "";
        }
    }

    void layouts()
    {
        QFETCH(QString, name);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(QString, margins);
        // Looks the layout up by name under the page and hands it to spacingFault with the
        // expected values.
        const QString fault = formcheck::spacingFault(find<QLayout>(name), horizontal, vertical, margins);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void page()
    {
        // The root object must be named EFF_View with these three sizes. Its height is pinned at
        // 380 while its width runs from 600 up.
        const QString fault = formcheck::topFault(m_page, "EFF_View", QSize(893, 380), QSize(600, 380),
                                                  QSize(formcheck::Max, 380));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(formcheck::keepsName<Ui_EFF_View>());
    }

    void titleAndSaveStrip()
    {
        // Each of the six rules line_3 to line_8 must be exactly 3 px high and carry one black
        // colour rule.
        for (int i = 3; i <= 8; ++i) {
            auto *rule = find<QFrame>(QStringLiteral("line_%1").arg(i));
            const QString fault = formcheck::ruleFault(rule);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(rule->minimumHeight(), 3);
            QCOMPARE(rule->maximumHeight(), 3);
            QCOMPARE(rules(rule->styleSheet()), QStringList{"{color: rgb(0, 0, 0);}"});
        }
        QLabel *title = m_ui.label_title;
        // Joins both size texts into one compare, so the label must be 150x30 at both minimum and
        // maximum.
        QCOMPARE(sizeText(title->minimumSize()) + sizeText(title->maximumSize()), QStringLiteral("150x30150x30"));
        QCOMPARE(title->font().family(), QStringLiteral("方正兰亭黑简体"));
        QCOMPARE(title->font().pointSize(), 12);
        QVERIFY(title->font().bold());
        QCOMPARE(title->alignment(), Qt::AlignCenter);
        QCOMPARE(rules(title->styleSheet()), QStringList{"QLabel{border:0px;color: rgb(255, 255, 255);}"});

        // The save strip has a fixed height of 36. 16777215 is QWIDGETSIZE_MAX, so its width is
        // unbounded.
        QFrame *strip = m_ui.frame;
        QCOMPARE(strip->minimumSize(), QSize(0, 36));
        QCOMPARE(strip->maximumSize(), QSize(16777215, 36));
        QCOMPARE(strip->frameShape(), QFrame::StyledPanel);
        QCOMPARE(strip->frameShadow(), QFrame::Raised);
        // Compared raw rather than through rules(), so any sheet at all fails.
        QCOMPARE(strip->styleSheet(), QString());
        QToolButton *save = m_ui.toolButton_Save;
        QCOMPARE(save->minimumSize(), QSize(80, 30));
        QCOMPARE(save->maximumSize(), QSize(80, 30));
        QCOMPARE(rules(save->styleSheet()),
                 (QStringList{"QToolButton{border: 1px solid rgb(50,50,50);border-radius:4px;color: rgb(150,150, 150);"
                              "background-color: rgb(0, 47, 83);}",
                              "QToolButton::menu-indicator{image:None;}",
                              "QToolButton:hover{background-color: rgb(0, 56, 100);}",
                              "QToolButton:pressed{background-color: rgb(0, 56, 100);}"}));

        // The area is pinned at 295 high. Its content widget's minimum of 275 matches the panel
        // height that panels_data expects.
        QScrollArea *area = m_ui.scrollArea;
        QCOMPARE(area->minimumHeight(), 295);
        QCOMPARE(area->maximumHeight(), 295);
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->widget(), find<QWidget>("scrollAreaWidgetContents"));
        // This QLabel rule cascades to every label inside the area that sets no colour of its own.
        QCOMPARE(rules(area->styleSheet()), QStringList{"QLabel{color:rgb(150,150,150);}"});
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // The content widget gets its black background through an ID selector, so the rule does
        // not reach its child widgets.
        QWidget *content = m_ui.scrollAreaWidgetContents;
        QCOMPARE(content->minimumSize(), QSize(0, 275));
        QCOMPARE(content->maximumSize(), QSize(16777215, 16777215));
        QCOMPARE(rules(content->styleSheet()),
                 QStringList{"QWidget#scrollAreaWidgetContents{background-color: rgb(0, 0, 0);border:1px rgb(0, 0, 0);}"});
    }

    // The EQ and send panels are fixed in size. The effect panel may widen from 680 to 980.
    void panels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::newRow("frame_EQ") << "frame_EQ" << QSize(858, 275) << QSize(858, 275);
        QTest::newRow("frame_send") << "frame_send" << QSize(672, 275) << QSize(672, 275);
        QTest::newRow("frame_limiter") << "frame_limiter" << QSize(680, 275) << QSize(980, 275);
    }

    void panels()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        auto *f = find<QFrame>(name);
        QCOMPARE(f->minimumSize(), minimum);
        QCOMPARE(f->maximumSize(), maximum);
        // The ID selector built from each frame's own name ties the rule to that frame alone, so
        // frames nested inside, such as the band frames, do not inherit the rounded border.
        QCOMPARE(rules(f->styleSheet()),
                 QStringList{QStringLiteral("QFrame#%1{border-radius:6px;background-color: rgb(60, 60,60);"
                                            "border:1px solid rgb(100,100,100);}").arg(name)});
    }

    void eqHead()
    {
        QLabel *caption = m_ui.label_T_EQ;
        QCOMPARE(caption->minimumSize(), QSize(80, 30));
        QCOMPARE(caption->maximumSize(), QSize(40, 30));
        QCOMPARE(caption->font().pointSize(), 11);
        QVERIFY(caption->font().bold());
        // Matching a default QFont's family shows that the form sets no family on this caption,
        // only size and weight.
        QCOMPARE(caption->font().family(), QFont().family());
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
        QToolButton *sw = m_ui.toolButton_eq_sw;
        QCOMPARE(sw->minimumSize(), QSize(50, 30));
        QCOMPARE(sw->maximumSize(), QSize(50, 30));
        QCOMPARE(rules(sw->styleSheet()),
                 (QStringList{"QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}",
                              "QToolButton:hover{background-color: rgb(125, 248, 123);}",
                              "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}"}));
        // These three captions set no sheet, so their colour comes from the scroll area's QLabel
        // rule.
        for (QLabel *l : {m_ui.label_T_GAIN, m_ui.label_T_FREQ, m_ui.label_T_Q}) {
            QCOMPARE(l->minimumSize(), QSize(0, 0));
            QCOMPARE(l->styleSheet(), QString());
        }
    }

    void cutGroups_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("slider");
        QTest::newRow("low cut") << "label_T_HPF" << "label_LCut" << "comboBox_L" << "horizontalSlider_LCut";
        QTest::newRow("high cut") << "label_T_LPF" << "label_HCut" << "comboBox_H" << "horizontalSlider_HCut";
    }

    void cutGroups()
    {
        QFETCH(QString, caption);
        QFETCH(QString, readout);
        QFETCH(QString, combo);
        QFETCH(QString, slider);
        auto *c = find<QLabel>(caption);
        QCOMPARE(c->minimumSize(), QSize(40, 0));
        QCOMPARE(c->maximumSize(), QSize(40, 20));
        QCOMPARE(rules(c->styleSheet()), QStringList{Transparent});
        auto *r = find<QLabel>(readout);
        QCOMPARE(r->minimumSize(), QSize(0, 0));
        QCOMPARE(r->maximumSize(), QSize(16777215, 16777215));
        QCOMPARE(rules(r->styleSheet()), QStringList{Transparent});
        auto *box = find<DComboBox>(combo);
        // Seven items, the same seven cut types that texts() checks by name.
        QCOMPARE(box->count(), 7);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->minimumSize(), QSize(110, 20));
        QCOMPARE(box->maximumSize(), QSize(110, 20));
        QCOMPARE(box->font().pointSize(), 10);
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        auto *s = find<DSlider>(slider);
        const QString fault = formcheck::sliderFault(s, {Qt::Horizontal, 0, 1000, 0, 1, 10, Qt::StrongFocus});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->minimumSize(), QSize(225, 20));
        QCOMPARE(s->maximumSize(), QSize(225, 20));
        QCOMPARE(rules(s->styleSheet()), HorizontalSlider);
    }

    // One row per band, named after its frame.
    void bandColumns_data()
    {
        QTest::addColumn<int>("band");
        for (int b = 0; b < 4; ++b)
            QTest::newRow(Bands[b].frame) << b;
    }

    void bandColumns()
    {
        QFETCH(int, band);
        const BandNames &n = Bands[band];
        auto *f = find<QFrame>(n.frame);
        // All four band frames are fixed at 98x250, whatever their buttons.
        QCOMPARE(f->minimumSize(), QSize(98, 250));
        QCOMPARE(f->maximumSize(), QSize(98, 250));
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
        QCOMPARE(rules(f->styleSheet()),
                 QStringList{QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}")
                                 .arg(QLatin1String(n.frame))});
        auto *number = find<QLabel>(n.number);
        QCOMPARE(number->minimumSize(), QSize(30, 30));
        QCOMPARE(number->maximumSize(), QSize(30, 30));
        QCOMPARE(number->alignment(), Qt::AlignCenter);
        // The fourth band, despite its EQ5 names, must show "4".
        QCOMPARE(number->text(), QString::fromLatin1(n.numberText));

        auto *gain = find<QLineEdit>(QStringLiteral("lineEdit_EQ_DB%1").arg(band + 1));
        QCOMPARE(gain->minimumSize(), QSize(60, 20));
        QCOMPARE(gain->maximumSize(), QSize(60, 20));
        // The gain edit is capped at 5 characters. The frequency edit below keeps the default
        // limit, checked against a fresh QLineEdit rather than a literal.
        QCOMPARE(gain->maxLength(), 5);
        QCOMPARE(gain->alignment(), Qt::AlignCenter);
        QCOMPARE(gain->text(), QString());
        auto *freq = find<QLineEdit>(QStringLiteral("lineEdit_EQ_Freq%1").arg(band + 1));
        QCOMPARE(freq->minimumSize(), QSize(60, 20));
        QCOMPARE(freq->maximumSize(), QSize(60, 20));
        QCOMPARE(freq->maxLength(), QLineEdit().maxLength());
        QCOMPARE(freq->alignment(), Qt::AlignCenter);
        auto *q = find<DDoubleSpinBox>(QStringLiteral("doubleSpinBox_Q%1").arg(band + 1));
        const QString qFault = formcheck::qBoxFault(q);
        QVERIFY2(qFault.isEmpty(), qPrintable(qFault));
        QCOMPARE(q->minimumSize(), QSize(0, 0));
        QCOMPARE(q->maximumSize(), QSize(16777215, 16777215));
        auto *slider = find<DSlider>(QStringLiteral("horizontalSlider_DB%1").arg(band + 1));
        // Each band fader is vertical, with a range of 0 to 240.
        const QString sliderFault = formcheck::sliderFault(slider, {Qt::Vertical, 0, 240, 50});
        QVERIFY2(sliderFault.isEmpty(), qPrintable(sliderFault));
        // The fader is fixed at 200 high and may be up to 20 wide.
        QCOMPARE(slider->minimumSize(), QSize(0, 200));
        QCOMPARE(slider->maximumSize(), QSize(20, 200));
        QCOMPARE(rules(slider->styleSheet()),
                 (QStringList{"QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}",
                              "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
                              "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}"}));

        // The table and the Ui band entry must agree: a band has a peak pointer exactly when it
        // has a pass button. Bands 2 and 3 stop here.
        QVERIFY(bool(n.pass) == bool(m_ui.band[band].peak));
        if (!n.pass)
            return;
        auto *pass = find<QToolButton>(n.pass);
        QCOMPARE(pass->minimumSize(), QSize(30, 30));
        QCOMPARE(pass->maximumSize(), QSize(30, 30));
        QCOMPARE(pass->text(), QStringLiteral("P"));
        QCOMPARE(rules(pass->styleSheet()),
                 (QStringList{"QToolButton{border-radius: 3px;border: 1px solid gray;background-color: rgb(120, 239, 118);}",
                              "QToolButton:hover{background-color: rgb(125, 248, 123);}",
                              "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}"}));
        auto *shelf = find<QToolButton>(n.shelf);
        QCOMPARE(shelf->minimumSize(), QSize(30, 30));
        QCOMPARE(shelf->maximumSize(), QSize(30, 30));
        // The shelf text comes from the table: LS on the first band and HS on the last.
        QCOMPARE(shelf->text(), QString::fromLatin1(n.shelfText));
        QCOMPARE(rules(shelf->styleSheet()),
                 (QStringList{"QToolButton{border-radius: 3px;border: 1px solid gray;color:rgb(180,180,180);"
                              "background-color: rgb(222, 222, 222);}",
                              "QToolButton:hover{background-color: rgb(230, 230, 230);}",
                              "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}"}));
    }

    // One row per send, named after its slider.
    void sends_data()
    {
        QTest::addColumn<int>("send");
        for (int s = 0; s < 9; ++s)
            QTest::newRow(Sends[s].slider) << s;
    }

    void sends()
    {
        QFETCH(int, send);
        const SendNames &n = Sends[send];
        // Every send caption is 80 wide and up to 20 high. Its text is read from the table as
        // UTF-8 because the literals are not Latin-1.
        const QString captionFault =
            panelLabelFault(find<QLabel>(n.caption), QSize(80, 0), QSize(80, 20), QString::fromUtf8(n.captionText));
        QVERIFY2(captionFault.isEmpty(), qPrintable(captionFault));
        auto *value = find<QLabel>(n.value);
        // Every send readout starts with the text 100Hz.
        const QString valueFault = panelLabelFault(value, QSize(50, 20), QSize(160, 20), QStringLiteral("100Hz"));
        QVERIFY2(valueFault.isEmpty(), qPrintable(valueFault));
        auto *slider = find<DSlider>(n.slider);
        const QString fault = formcheck::sliderFault(slider, {Qt::Horizontal, 0, 250, 0});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The minimum width comes from the table: 210 for the first send of each box column (SUB1,
        // SUB5) and 100 for the rest. The maximum is 210 for all of them.
        QCOMPARE(slider->minimumSize(), QSize(n.minWidth, 20));
        QCOMPARE(slider->maximumSize(), QSize(210, 20));
        QCOMPARE(rules(slider->styleSheet()), HorizontalSlider);
        // The page reaches it through the family array.
        QCOMPARE(m_ui.send[send].slider, slider);
        QCOMPARE(m_ui.send[send].value, value);
    }

    void sectionCaptions()
    {
        // Both section captions share one size, font, sheet and alignment.
        for (QLabel *l : {m_ui.label_T_SEND, m_ui.label_T_SEND_2}) {
            QCOMPARE(l->minimumSize(), QSize(600, 30));
            QCOMPARE(l->maximumSize(), QSize(700, 30));
            QCOMPARE(l->font().family(), QStringLiteral("方正兰亭黑简体"));
            QCOMPARE(l->font().pointSize(), 11);
            QCOMPARE(l->font().weight(), 75);
            QCOMPARE(rules(l->styleSheet()), QStringList{"QLabel{border:0px;}"});
            QCOMPARE(l->alignment(), Qt::AlignCenter);
        }
    }

    void effectLists()
    {
        QLabel *preset = m_ui.label_default_mode;
        QCOMPARE(preset->font().family(), QStringLiteral("SimSun-ExtB"));
        QCOMPARE(preset->font().pointSize(), 12);
        QCOMPARE(preset->font().weight(), 75);
        QCOMPARE(preset->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(preset->minimumSize(), QSize(0, 0));
        QLabel *user = m_ui.label_FxMode_T;
        QCOMPARE(user->minimumSize(), QSize(100, 30));
        QCOMPARE(user->maximumSize(), QSize(200, 30));
        QCOMPARE(user->font().pointSize(), 11);
        QCOMPARE(user->font().weight(), 75);
        QCOMPARE(user->font().family(), QFont().family());
        QCOMPARE(user->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // Both effect combos are 100x30 with an 8-point default-family font, start at index 0 and
        // store no item data.
        for (DComboBox *box : {m_ui.comboBox_effect_mode, m_ui.comboBox_UserMode}) {
            QCOMPARE(box->minimumSize(), QSize(100, 30));
            QCOMPARE(box->maximumSize(), QSize(100, 30));
            QCOMPARE(box->font().pointSize(), 8);
            QCOMPARE(box->font().family(), QFont().family());
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->currentIndex(), 0);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY(!box->itemData(i).isValid());
        }
        // These counts match the effect and User-n lists that texts() checks.
        QCOMPARE(m_ui.comboBox_effect_mode->count(), 16);
        QCOMPARE(m_ui.comboBox_UserMode->count(), 20);
    }

    void params_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(Params[i].slider) << i;
    }

    void params()
    {
        QFETCH(int, index);
        const ParamNames &n = Params[index];
        // The Depth row swaps the usual title and readout minimum sizes. Params has no field for
        // this, so the row is picked out by its title's object name.
        const bool depth = QLatin1String(n.title) == QLatin1String("label_Rev_Colour_6");
        const QString titleFault = panelLabelFault(find<QLabel>(n.title), depth ? QSize(50, 20) : QSize(80, 0),
                                                   QSize(80, 20), QString::fromLatin1(n.titleText));
        QVERIFY2(titleFault.isEmpty(), qPrintable(titleFault));
        const QString valueFault = panelLabelFault(find<QLabel>(n.value), depth ? QSize(80, 0) : QSize(50, 20),
                                                   QSize(160, 20), QStringLiteral("100Hz"));
        QVERIFY2(valueFault.isEmpty(), qPrintable(valueFault));
        auto *slider = find<DSlider>(n.slider);
        // The expected start value is the table minimum, so a slider whose minimum is above 0 must
        // start there and not at 0.
        const QString fault = formcheck::sliderFault(
            slider, {Qt::Horizontal, n.minimum, n.maximum, n.minimum, n.singleStep, n.pageStep});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(slider->minimumSize(), QSize(210, 20));
        QCOMPARE(slider->maximumSize(), QSize(210, 20));
        QCOMPARE(rules(slider->styleSheet()), HorizontalSlider);
    }

    // The family arrays hold each parameter under its store slot.
    void paramSlots()
    {
        // Store slots in order. Example: slot 0 is Rev-Colour, the third on screen, while
        // Pre-Delay, first on screen, is slot 6.
        const char *const bySlot[8] = {"horizontalSlider_Rev_colour", "horizontalSlider_Rev_Decay",
                                       "horizontalSlider_Echo_Delay", "horizontalSlider_Echo_Repeat",
                                       "horizontalSlider_Frequence", "horizontalSlider_Depth",
                                       "horizontalSlider_Pre_Delay", "horizontalSlider_Damp"};
        const char *const labels[8] = {"label_Rev_Colour", "label_Rev_Decay", "label_Echo_Delay", "label_Echo_Repeat",
                                       "label_Frequence", "label_Depth", "label_Pre_Delay", "label_Damp"};
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(m_ui.param[n].slider, find<DSlider>(bySlot[n]));
            QCOMPARE(m_ui.param[n].value, find<QLabel>(labels[n]));
        }
        // Only these sample members of the cut and band families are checked against their
        // widgets.
        QCOMPARE(m_ui.cut[0].type, find<DComboBox>("comboBox_L"));
        QCOMPARE(m_ui.cut[1].slider, find<DSlider>("horizontalSlider_HCut"));
        for (int b = 0; b < 4; ++b)
            QCOMPARE(m_ui.band[b].gain, find<DSlider>(QStringLiteral("horizontalSlider_DB%1").arg(b + 1)));
    }

    // Texts as the form stores them (no catalogue installed).
    void texts()
    {
        // Expected label texts as UTF-8, compared after decoding with fromUtf8.
        const struct { const char *name; const char *text; } labels[] = {
            {"label_title", "效果通道"}, {"label_T_EQ", "均衡器"}, {"label_T_HPF", "高通："}, {"label_LCut", "100Hz"},
            {"label_T_LPF", "低通："}, {"label_HCut", "100Hz"}, {"label_T_GAIN", "增益（dB）："},
            {"label_T_FREQ", "频率（Hz）："}, {"label_T_Q", "Q值："}, {"label_T_SEND", "音量派送"},
            {"label_T_SEND_2", "效果模式"}, {"label_default_mode", "预值效果模式"}, {"label_FxMode_T", "FxMode"},
        };
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Form"));
        for (const auto &l : labels)
            QCOMPARE(find<QLabel>(l.name)->text(), QString::fromUtf8(l.text));
        QCOMPARE(m_ui.toolButton_Save->text(), QStringLiteral("FxSave"));
        QCOMPARE(m_ui.toolButton_eq_sw->text(), QStringLiteral("开"));
        // One list serves both cut combos, which must hold the same seven items in the same order.
        const QStringList cutTypes{"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                   "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
        const QStringList effects{"CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
                                  "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE",
                                  "FLANGER", "TREMOL"};
        QCOMPARE(itemTexts(find<QComboBox>("comboBox_L")), cutTypes);
        QCOMPARE(itemTexts(find<QComboBox>("comboBox_H")), cutTypes);
        QCOMPARE(itemTexts(m_ui.comboBox_effect_mode), effects);
        QStringList users;
        // Builds User-1 to User-20, the expected twenty user-mode items.
        for (int i = 1; i <= 20; ++i)
            users << QStringLiteral("User-%1").arg(i);
        QCOMPARE(itemTexts(m_ui.comboBox_UserMode), users);
    }

    // No tab order is set: focus follows creation.
    void focusOrder()
    {
        // The expected sequence runs: save strip, EQ switch, both cut groups, then per band its
        // pass and shelf (if any), gain, frequency, Q and fader, then every send, both effect
        // combos and the parameters in table order.
        QStringList expected{"toolButton_Save", "toolButton_eq_sw", "comboBox_L", "horizontalSlider_LCut",
                             "comboBox_H", "horizontalSlider_HCut"};
        for (int b = 0; b < 4; ++b) {
            if (Bands[b].pass)
                expected << Bands[b].pass << Bands[b].shelf;
            expected << QStringLiteral("lineEdit_EQ_DB%1").arg(b + 1) << QStringLiteral("lineEdit_EQ_Freq%1").arg(b + 1)
                     << QStringLiteral("doubleSpinBox_Q%1").arg(b + 1) << QStringLiteral("horizontalSlider_DB%1").arg(b + 1);
        }
        for (const SendNames &s : Sends)
            expected << s.slider;
        expected << "comboBox_effect_mode" << "comboBox_UserMode";
        for (const ParamNames &p : Params)
            expected << p.slider;
        // The expected list is passed in and also used as the value the result must equal.
        QCOMPARE(formcheck::focusOrder(m_page, expected), expected);
    }
};

// Supplies main() to run the slots in order. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TstEffViewForm)
#include "tst_effviewform.moc"
