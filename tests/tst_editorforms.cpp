/*
 * Builds each of the three uic-generated editor forms (StereoView, DigitalView and Return) onto a
 * bare widget and checks the result against expectations written in this file. The helpers from
 * indent() to returnTree() assemble the expected outline of each form as text lines. build() runs
 * one Ui class's setupUi on a page, and find() looks objects up by name. Each data-driven test
 * slot then checks one aspect of the built page against its _data rows: the object tree, page
 * size, FormParts members, sliders, style sheets, translated texts, fonts, control settings,
 * name-connected slots and layout at minimum width. initTestCase must run first, because the
 * expected spacings assume the Fusion style.
 */
#include "tst_formcheck.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "ui_digitalview.h"
#include "ui_return.h"
#include "ui_stereoview.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <QRegularExpression>

#include <functional>
#include <memory>

using formcheck::outline::lines;

namespace {

// The enum values double as indexes into formNames and into the rows array of sliders_data, and
// loops run from Stereo to Return, so this order must not change.
enum Form { Stereo, Digital, Return };
// These names serve three purposes: data-row names, the object name an unnamed page gets, and the
// translation context that texts() expects in every lookup.
const char *const formNames[3] = {"StereoView", "DigitalView", "Return"};

// ---- the trees the three pages are meant to have ----

QString indent(int depth) { return QString(depth * 2, QLatin1Char(' ')); }

// Splits a raw-string template into its lines with formcheck's lines() and prefixes each line with
// two spaces per depth level. A template can then be written at its own relative indentation and
// dropped anywhere in the tree. For example, a template line "  b" placed at depth 1 becomes "
// b".
QStringList block(int depth, const QString &text)
{
    QStringList out;
    for (const QString &line : lines(text))
        out << indent(depth) + line;
    return out;
}

// The cell text is concatenated in front of the template, so it prefixes only the first line.
// Return passes "@0,0 " because its root layout is a grid; the other forms pass an empty string.
// The %1 to %3 placeholders take the row and side layout names, which differ between forms.
QStringList titleRow(int depth, const QString &cell, const char *row, const char *left, const char *right)
{
    return block(depth, cell + QStringLiteral(R"(%1 QHBoxLayout s2 m0,0,0,0
  %2 QVBoxLayout s10 m0,0,0,0
    line_3 QFrame 0x3..maxx3
    line_4 QFrame 0x3..maxx3
    line_5 QFrame 0x3..maxx3
  label_title QLabel =150x30
  %3 QVBoxLayout s10 m0,0,0,0
    line_6 QFrame 0x3..maxx3
    line_7 QFrame 0x3..maxx3
    line_8 QFrame 0x3..maxx3
)").arg(QLatin1String(row), QLatin1String(left), QLatin1String(right)));
}

// Cells 1 and 2 of the routing bar's grid.
QStringList routeStrip(int depth)
{
    // The ten buttons go at depth + 2, which places them inside horizontalLayout_10 at depth + 1.
    QStringList out = block(depth, QStringLiteral(R"(@0,1 ~ 100x20 EM
@0,2 frame_2 QFrame 500x30..500x35
  horizontalLayout_10 QHBoxLayout s1 m1,1,1,1
)"));
    // The first two buttons are L and R; the rest are SUB(i - 1). So i = 2 gives
    // toolButton_to_SUB1 and i = 9 gives toolButton_to_SUB8, the same order routeNames() returns.
    const QStringList routes = {QStringLiteral("L"), QStringLiteral("R")};
    for (int i = 0; i < 10; ++i)
        out << indent(depth + 2) + QStringLiteral("toolButton_to_%1 QToolButton =50x30")
                                      .arg(i < 2 ? routes[i] : QStringLiteral("SUB%1").arg(i - 1));
    return out;
}

// Expected EQ caption row and switch, followed by the low-cut and high-cut groups. Each group is a
// caption, a value label, a type combo and a slider. The hpf caption is paired with LCut and lpf
// with HCut, following the argument order.
QStringList cutColumn(int depth, const char *eq, const char *hpf, const char *lpf)
{
    return block(depth, QStringLiteral(R"(verticalLayout_18 QVBoxLayout s6 m0,0,0,0
  horizontalLayout_2 QHBoxLayout s6 m0,0,0,0
    %1 QLabel 80x30..40x30
    toolButton_eq_sw QToolButton =50x30
  ~ 20x40 ME
  verticalLayout_16 QVBoxLayout s1 m0,0,0,0
    horizontalLayout_21 QHBoxLayout s0 m0,0,0,0
      %2 QLabel 40x0..40x20
      label_LCut QLabel 0x0..maxxmax
      comboBox_L DComboBox =110x20
    horizontalSlider_LCut DSlider =225x20
  verticalLayout_17 QVBoxLayout s1 m0,0,0,0
    horizontalLayout_22 QHBoxLayout s0 m0,0,0,0
      %3 QLabel 40x0..40x20
      label_HCut QLabel 0x0..maxxmax
      comboBox_H DComboBox =110x20
    horizontalSlider_HCut DSlider =225x20
)").arg(QLatin1String(eq), QLatin1String(hpf), QLatin1String(lpf)));
}

// The spacer line is indented one level inside the template, so the spacer and the three captions
// all sit at depth + 1, inside verticalLayout_14. The spacing and bottom margin vary by form:
// stereo uses 13 and 9, the other two use 15 and 12. Return caps the caption width at 73 instead
// of max.
QStringList bandCaptions(int depth, int spacing, int bottom, const char *const names[3], const char *maxWidth)
{
    QStringList out = block(depth, QStringLiteral("verticalLayout_14 QVBoxLayout s%1 m0,0,0,%2\n  ~ 20x40 ME")
                                       .arg(spacing).arg(bottom));
    for (int i = 0; i < 3; ++i)
        out << indent(depth + 1) + QStringLiteral("%1 QLabel 0x0..%2xmax").arg(QLatin1String(names[i]),
                                                                           QLatin1String(maxWidth));
    return out;
}

// One row of the band tables: frame, its layout, the column, the number label,
// and for bands 1 and 4 the peak and shelf rows.
struct Band {
    // peakRow and shelfRow are null for bands without peak and shelf buttons. bandColumn() uses
    // the null to leave those two rows out.
    const char *frame, *frameLayout, *column, *number, *peakRow, *shelfRow;
};
// Bands 1 to 3 are shared by the digital and return forms. The fourth band's frame is named
// frame_EQ5, and its buttons later take the suffix 5 even though it is band 4.
const Band bands[4] = {
    {"frame_EQ1", "horizontalLayout_17", "verticalLayout_7", "label_18", "horizontalLayout_7", "horizontalLayout_4"},
    {"frame_EQ2", "horizontalLayout_5", "verticalLayout_8", "label_19", nullptr, nullptr},
    {"frame_EQ3", "horizontalLayout_6", "verticalLayout_9", "label_20", nullptr, nullptr},
    {"frame_EQ5", "horizontalLayout_25", "verticalLayout_12", "label_22", "horizontalLayout_28", "horizontalLayout_29"},
};
// The stereo form's fourth band keeps the frame name frame_EQ5 but uses its own layout and label
// names, so stereoTree() passes this entry instead of bands[3].
const Band stereoBand4 = {"frame_EQ5", "horizontalLayout_40", "verticalLayout_29", "label_31",
                          "horizontalLayout_41", "horizontalLayout_42"};

// The frame, its layout and the number label come first. Optional peak and shelf rows follow at
// depth + 3, inside the column at depth + 2. The gain and frequency edits and the Q box come next.
// The vertical gain slider closes the band at depth + 2, as a sibling of the column inside the
// frame's layout.
QStringList bandColumn(int depth, int n, const Band &b)
{
    QStringList out = block(depth, QStringLiteral(R"(%1 QFrame =98x250
  %2 QHBoxLayout s6 m4,4,4,4
    %3 QVBoxLayout s6 m0,0,0,0
      %4 QLabel =30x30
      ~ 50x13 ME
)").arg(QLatin1String(b.frame), QLatin1String(b.frameLayout), QLatin1String(b.column), QLatin1String(b.number)));
    if (b.peakRow) {
        // Button suffix: band 1 uses 1 and band 4 uses 5. Only bands 1 and 4 reach this line,
        // since only they have a peakRow.
        const int k = n == 1 ? 1 : 5;
        // The two-argument arg() fills %1 and %2. %3 is then the lowest placeholder left, so the
        // following .arg(k) fills it in every occurrence.
        out << block(depth + 3, QStringLiteral(R"(%1 QHBoxLayout s6 m0,0,0,0
  ~ 18x20 EM
  toolButton_pass%3 QToolButton =30x30
  ~ 18x20 EM
%2 QHBoxLayout s6 m0,0,0,0
  ~ 18x20 EM
  toolButton_ls%3 QToolButton =30x30
  ~ 18x20 EM
)").arg(QLatin1String(b.peakRow), QLatin1String(b.shelfRow)).arg(k));
    }
    // The edits and the Q box are numbered by band position n (1 to 4), not by the button suffix
    // k.
    out << block(depth + 3, QStringLiteral(R"(lineEdit_EQ_DB%1 QLineEdit =60x20
lineEdit_EQ_Freq%1 QLineEdit =60x20
doubleSpinBox_Q%1 DDoubleSpinBox 0x0..maxxmax
)").arg(n));
    out << indent(depth + 2) + QStringLiteral("horizontalSlider_DB%1 DSlider 0x200..20x200").arg(n);
    return out;
}

// Bands 1 to 3 always come from the shared table; only the fourth entry differs between forms.
QStringList bandColumns(int depth, const Band &band4)
{
    QStringList out;
    for (int b = 0; b < 4; ++b)
        out << bandColumn(depth, b + 1, b == 3 ? band4 : bands[b]);
    return out;
}

// One aux send: a caption, value label and pre/post button in a row, with the send slider under
// them. The aux number n appears in all three control names.
QStringList sendRow(int depth, const char *box, const char *row, const char *caption, int n)
{
    return block(depth, QStringLiteral(R"(%1 QVBoxLayout s0 m0,0,0,0
  %2 QHBoxLayout s0 m0,0,0,0
    %3 QLabel 80x0..80x20
    label_AUX%4_VOL QLabel 20x20..110x20
    toolButton_auxiliary_Fader%4 QToolButton =50x20
  horizontalSlider_AUX%4_VOL_SEND DSlider =250x20
)").arg(QLatin1String(box), QLatin1String(row), QLatin1String(caption)).arg(n));
}

// A caption and value label in a row above a slider whose size runs from 250x20 to 300x20. The
// compressor and the stereo gate both use this shape.
QStringList paramRow(int depth, const char *box, const char *row, const char *caption, const char *value,
                     const char *slider)
{
    return block(depth, QStringLiteral(R"(%1 QVBoxLayout s1 m0,0,0,0
  %2 QHBoxLayout s0 m0,0,0,0
    %3 QLabel 80x0..80x20
    %4 QLabel 0x20..maxx20
  %5 DSlider 250x20..300x20
)").arg(QLatin1String(box), QLatin1String(row), QLatin1String(caption), QLatin1String(value),
        QLatin1String(slider)));
}

// The four compressor rows always come in the order attack (Start_time), release, limiter, ratio.
// Only the caption names change from form to form.
QStringList compressorRows(int depth, const char *const captions[4])
{
    return paramRow(depth, "verticalLayout_19", "horizontalLayout_13", captions[0], "label_Start_time",
                    "horizontalSlider_Start_time")
        + paramRow(depth, "verticalLayout_20", "horizontalLayout_14", captions[1], "label_release",
                   "horizontalSlider_release")
        + paramRow(depth, "verticalLayout_21", "horizontalLayout_15", captions[2], "label_Limiter",
                   "horizontalSlider_Limiter")
        + paramRow(depth, "verticalLayout_22", "horizontalLayout_16", captions[3], "label_ratio",
                   "horizontalSlider_ratio");
}

// The lines are appended in the expected creation order, and each depth must match its parent's
// nesting. The route strip goes at depth 3, under the grid layout at depth 2. The cut column goes
// at depth 6, under horizontalLayout_3 at depth 5. The band captions and columns go at depth 7,
// under horizontalLayout_23.
QStringList stereoTree()
{
    static const char *const captions[3] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};
    static const char *const comp[4] = {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"};
    QStringList t = lines(QStringLiteral("verticalLayout_24 QVBoxLayout s2 m5,5,5,2"));
    t << titleRow(1, QString(), "horizontalLayout_8", "verticalLayout_2", "verticalLayout_12");
    t << block(1, QStringLiteral(R"(frame QFrame 0x36..maxx36
  gridLayout QGridLayout s0 m0,0,0,0
    @0,0 toolButton_48V QToolButton =80x30
)"));
    t << routeStrip(3);
    t << block(1, QStringLiteral(R"(scrollArea QScrollArea 0x295..maxx295
  scrollAreaWidgetContents QWidget 0x275..maxxmax
    horizontalLayout_24 QHBoxLayout s2 m2,2,2,2
      frame_CH QFrame =230x275
        verticalLayout_3 QVBoxLayout s6 m5,5,5,5
          ~ 20x74 ME
          verticalLayout QVBoxLayout s1 m0,0,0,0
            horizontalLayout QHBoxLayout s0 m0,0,0,0
              label_T_GAIN_2 QLabel 0x0..40x20
              label_Gain QLabel 0x20..maxx20
            horizontalSlider_Gain DSlider 200x20..300x20
          verticalLayout_11 QVBoxLayout s0 m0,0,0,0
            horizontalLayout_27 QHBoxLayout s0 m0,0,0,0
              label_PAN QLabel 50x20..2000x20
            horizontalSlider_Pan DSlider 200x0..maxxmax
      frame_EQ QFrame =858x275
        horizontalLayout_3 QHBoxLayout s6 m5,5,5,5
)"));
    t << cutColumn(6, "label_T_EQ", "label_T_HPF", "label_T_LPF");
    t << block(6, QStringLiteral("~ 40x20 EM\nhorizontalLayout_23 QHBoxLayout s6 m0,0,0,0"));
    t << bandCaptions(7, 13, 9, captions, "max");
    t << bandColumns(7, stereoBand4);
    // The send, gate and compressor frames sit at depth 4, as siblings of frame_CH and frame_EQ
    // inside horizontalLayout_24. Their rows go at depth 6, under each frame's vertical layout.
    t << block(4, QStringLiteral(R"(frame_send QFrame =280x275
  verticalLayout_6 QVBoxLayout s6 m5,5,5,5
    label_T_SEND QLabel 250x30..280x30
    ~ 20x123 ME
)"));
    t << sendRow(6, "verticalLayout_4", "horizontalLayout_46", "label_T_AUX1", 1);
    t << sendRow(6, "verticalLayout_5", "horizontalLayout_45", "label_T_AUX2", 2);
    t << block(4, QStringLiteral(R"(frame_Gate QFrame =272x275
  verticalLayout_26 QVBoxLayout s6 m5,5,5,5
    horizontalLayout_29 QHBoxLayout s6 m0,0,0,0
      label_T_GATE QLabel 150x30..300x30
      toolButton_gate_sw QToolButton =50x30
    ~ 20x54 ME
)"));
    t << paramRow(6, "verticalLayout_34", "horizontalLayout_32", "label_T_ATTACK_2", "label_Start_time_Gate",
                  "horizontalSlider_Start_time_Gate");
    t << paramRow(6, "verticalLayout_36", "horizontalLayout_36", "label_T_RELEASE_2", "label_release_Gate",
                  "horizontalSlider_release_Gate");
    t << paramRow(6, "verticalLayout_37", "horizontalLayout_38", "label_T_LIMIT_2", "label_Limiter_Gate",
                  "horizontalSlider_Limiter_Gate");
    t << paramRow(6, "verticalLayout_38", "horizontalLayout_39", "label_T_HOLD", "label_Hold",
                  "horizontalSlider_Hold");
    t << block(4, QStringLiteral(R"(frame_limiter QFrame =272x275
  verticalLayout_23 QVBoxLayout s6 m5,5,5,5
    horizontalLayout_26 QHBoxLayout s6 m0,0,0,0
      label_T_COMP QLabel 150x30..300x30
      toolButton_comp_sw QToolButton =50x30
    ~ 20x54 ME
)"));
    t << compressorRows(6, comp);
    return t;
}

// Unlike stereo, the digital form has no channel or gate frame. Its pan label and slider take grid
// cell 0,0 of the top frame, and a trailing spacer at depth 4 follows the limiter frame.
QStringList digitalTree()
{
    static const char *const captions[3] = {"label_GAIN_T", "label_FREQ_T", "label_Q_T"};
    static const char *const comp[4] = {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T"};
    QStringList t = lines(QStringLiteral("verticalLayout_3 QVBoxLayout s2 m5,5,5,2"));
    t << titleRow(1, QString(), "horizontalLayout", "verticalLayout", "verticalLayout_2");
    t << block(1, QStringLiteral(R"(frame QFrame 0x36..maxx36
  gridLayout QGridLayout s0 m0,0,0,0
    @0,0 verticalLayout_11 QVBoxLayout s0 m0,0,0,0
      horizontalLayout_27 QHBoxLayout s0 m0,0,0,0
        label_PAN QLabel 50x15..2000x15
      horizontalSlider_Pan DSlider 150x0..208xmax
)"));
    t << routeStrip(3);
    t << block(1, QStringLiteral(R"(scrollArea QScrollArea 0x295..maxx295
  scrollAreaWidgetContents QWidget 0x275..maxxmax
    horizontalLayout_24 QHBoxLayout s2 m2,2,2,2
      frame_EQ QFrame 858x275..858xmax
        horizontalLayout_3 QHBoxLayout s6 m5,5,5,5
)"));
    t << cutColumn(6, "label_EQ_T", "label_HPF_T", "label_LPF_T");
    t << block(6, QStringLiteral("~ 40x20 EM\nhorizontalLayout_23 QHBoxLayout s6 m0,0,0,0"));
    t << bandCaptions(7, 15, 12, captions, "max");
    t << bandColumns(7, bands[3]);
    t << block(4, QStringLiteral(R"(frame_send QFrame 280x275..280xmax
  verticalLayout_4 QVBoxLayout s6 m5,5,5,5
    label_SEND_T QLabel 250x30..800x30
    ~ 20x40 ME
)"));
    t << sendRow(6, "verticalLayout_50", "horizontalLayout_53", "label_AUX1_T", 1);
    t << sendRow(6, "verticalLayout_51", "horizontalLayout_54", "label_AUX2_T", 2);
    t << block(4, QStringLiteral(R"(frame_limiter QFrame 272x275..272xmax
  verticalLayout_23 QVBoxLayout s6 m5,5,5,5
    horizontalLayout_26 QHBoxLayout s6 m0,0,0,0
      label_COMP_T QLabel 150x30..300x30
      toolButton_comp_sw QToolButton =50x30
    ~ 20x54 ME
)"));
    t << compressorRows(6, comp);
    t << block(4, QStringLiteral("~ 40x20 EM"));
    return t;
}

// The root is a grid layout, so each top item carries its cell (@0,0, @1,0, @2,0). The EQ layout
// carries stretch factors 1,2,1,7, and zero-size spacers surround the band area. Return has only
// the EQ section, with no send or compressor.
QStringList returnTree()
{
    static const char *const captions[3] = {"label_GAIN_T", "label_FREQ_T", "label_Q_T"};
    QStringList t = lines(QStringLiteral("gridLayout_4 QGridLayout s2 m5,5,5,5"));
    t << titleRow(1, QStringLiteral("@0,0 "), "horizontalLayout", "verticalLayout", "verticalLayout_2");
    t << block(1, QStringLiteral(R"(@1,0 frame QFrame 0x36..maxx36
  gridLayout QGridLayout s0 m0,0,0,0
    @0,0 toolButton_Phase QToolButton =60x30
)"));
    t << routeStrip(3);
    t << block(1, QStringLiteral(R"(@2,0 scrollArea QScrollArea 0x277..maxx277
  scrollAreaWidgetContents QWidget 0x275..maxxmax
    horizontalLayout_24 QHBoxLayout s2 m2,2,2,2
      frame_EQ QFrame 0x275..maxxmax
        horizontalLayout_3 QHBoxLayout s6 m5,5,5,5 stretch 1,2,1,7
)"));
    t << cutColumn(6, "label_EQ_T", "label_HPF_T", "label_LPF_T");
    t << block(6, QStringLiteral("~ 0x0 EM\nhorizontalLayout_23 QHBoxLayout s6 m0,0,0,0"));
    t << bandCaptions(7, 15, 12, captions, "73");
    t << bandColumns(7, bands[3]);
    t << block(6, QStringLiteral("~ 0x0 EM"));
    return t;
}

// ---- building the forms on bare widgets ----

struct Built {
    // Owns the page; deleting it also deletes, through Qt parenting, every widget and layout
    // setupUi created under it.
    std::unique_ptr<QWidget> page;
    // Only the Ui object matching the built form is set up; the other two stay untouched.
    Ui_StereoView stereo;
    Ui_DigitalView digital;
    Ui_Return ret;
};

// A given page is adopted and deleted with the Built object; otherwise a new QWidget is made. Any
// form value other than Stereo or Digital builds the Return form.
std::unique_ptr<Built> build(int form, QWidget *page = nullptr)
{
    auto built = std::make_unique<Built>();
    built->page.reset(page ? page : new QWidget);
    switch (form) {
    case Stereo: built->stereo.setupUi(built->page.get()); break;
    case Digital: built->digital.setupUi(built->page.get()); break;
    default: built->ret.setupUi(built->page.get()); break;
    }
    return built;
}

// Searches the whole page recursively. If nothing matches, it warns with the class and name, then
// returns nullptr, so the warning names the missing object before a later QVERIFY on the result
// fails.
template <class T>
T *find(const Built &b, const QString &name)
{
    T *object = b.page->findChild<T *>(name);
    if (!object)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return object;
}

// Appends the numbers first to last, inclusive. For example, names("line_", 3, 8) gives line_3 to
// line_8, six names. The result is empty when first is greater than last.
QStringList names(const char *stem, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QLatin1String(stem) + QString::number(i);
    return out;
}

// The ten route button names in creation order: L, R, then SUB1 to SUB8.
QStringList routeNames()
{
    return QStringList{QStringLiteral("toolButton_to_L"), QStringLiteral("toolButton_to_R")}
        + names("toolButton_to_SUB", 1, 8);
}

// Colours with four values are written rgba() (rgb() takes three; Qt warns and
// reads the same colour).
QString withRgba(QString sheet)
{
    // Matches rgb( with exactly four comma-separated integers. For example, "rgb(230, 230, 230,0)"
    // becomes "rgba(230, 230, 230,0)", while three-value colours like "rgb(0,0,0)" stay as they
    // are. Because only expected sheets pass through here, the built forms must store the rgba()
    // spelling.
    sheet.replace(QRegularExpression(QStringLiteral("rgb\\((\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*)\\)")),
                  QStringLiteral("rgba(\\1)"));
    return sheet;
}

QString normalised(QString sheet)
{
    // Drops every whitespace character and semicolon. "color: rgb(0, 0, 0);" and "color: rgb(0, 0,
    // 0)" both become "color:rgb(0,0,0)", so stereo comparisons ignore layout and trailing
    // semicolons.
    sheet.remove(QRegularExpression(QStringLiteral("[\\s;]")));
    return sheet;
}

// Records every look-up of the three form contexts.
class RecordingTranslator : public QTranslator
{
public:
    // Entries are "context|source", in the order the lookups happened.
    QStringList seen;
    // Records only lookups in the three form contexts and returns an empty string. The empty
    // result gives no translation, so the widgets keep the source texts that texts() then
    // compares.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c == "StereoView" || c == "DigitalView" || c == "Return")
            const_cast<RecordingTranslator *>(this)->seen << QString::fromUtf8(context) + QLatin1Char('|')
                    + QString::fromUtf8(source);
        return QString();
    }
    // An empty translator would stand for one with nothing loaded; this one reports itself as
    // non-empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// A page whose slots are named after the EQ controls every form has: they must
// be connected by name, and none may run while the form is built.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // Holds the tag of each slot call in order, so the test can compare both the order and the
    // count.
    QStringList calls;
public slots:
    // Each slot's name follows the on_<object>_<signal> pattern, so the connectSlotsByName call in
    // uic-generated setupUi links it to the like-named child. The slot just appends a short tag.
    void on_horizontalSlider_DB1_valueChanged(int) { calls << QStringLiteral("DB1"); }
    void on_horizontalSlider_DB2_valueChanged(int) { calls << QStringLiteral("DB2"); }
    void on_horizontalSlider_DB3_valueChanged(int) { calls << QStringLiteral("DB3"); }
    void on_horizontalSlider_DB4_valueChanged(int) { calls << QStringLiteral("DB4"); }
    void on_lineEdit_EQ_DB1_editingFinished() { calls << QStringLiteral("EQ_DB1"); }
    void on_lineEdit_EQ_DB2_editingFinished() { calls << QStringLiteral("EQ_DB2"); }
    void on_lineEdit_EQ_DB3_editingFinished() { calls << QStringLiteral("EQ_DB3"); }
    void on_lineEdit_EQ_DB4_editingFinished() { calls << QStringLiteral("EQ_DB4"); }
    void on_lineEdit_EQ_Freq1_editingFinished() { calls << QStringLiteral("EQ_Freq1"); }
    void on_lineEdit_EQ_Freq2_editingFinished() { calls << QStringLiteral("EQ_Freq2"); }
    void on_lineEdit_EQ_Freq3_editingFinished() { calls << QStringLiteral("EQ_Freq3"); }
    void on_lineEdit_EQ_Freq4_editingFinished() { calls << QStringLiteral("EQ_Freq4"); }
    void on_doubleSpinBox_Q1_editingFinished() { calls << QStringLiteral("Q1"); }
    void on_doubleSpinBox_Q2_editingFinished() { calls << QStringLiteral("Q2"); }
    void on_doubleSpinBox_Q3_editingFinished() { calls << QStringLiteral("Q3"); }
    void on_doubleSpinBox_Q4_editingFinished() { calls << QStringLiteral("Q4"); }
    void on_comboBox_L_currentIndexChanged(int) { calls << QStringLiteral("L"); }
    void on_comboBox_H_currentIndexChanged(int) { calls << QStringLiteral("H"); }
    void on_horizontalSlider_LCut_valueChanged(int) { calls << QStringLiteral("LCut"); }
    void on_horizontalSlider_HCut_valueChanged(int) { calls << QStringLiteral("HCut"); }
};

// Each xxx_data slot fills a Qt Test table, and QtTest then runs the matching xxx slot once for
// each row.
class TstEditorForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void tree_data();
    void tree();
    void page_data();
    void page();
    void members_data();
    void members();
    void sliders_data();
    void sliders();
    void styleSheets_data();
    void styleSheets();
    void texts_data();
    void texts();
    void fontsAndAlignment_data();
    void fontsAndAlignment();
    void controls_data();
    void controls();
    void slotsConnectedAfterBuilding_data();
    void slotsConnectedAfterBuilding();
    void layoutAtMinimumWidth_data();
    void layoutAtMinimumWidth();
};

// Runs once before any test, so every build below uses the same style.
void TstEditorForms::initTestCase()
{
    // Default spacings in the trees are the Fusion style's.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Shared data for the tests that need nothing but the form: one "form" row per form, named from
// formNames. The loop depends on the enum order.
void forms()
{
    QTest::addColumn<int>("form");
    for (int f = Stereo; f <= Return; ++f)
        QTest::newRow(formNames[f]) << f;
}

// Each counts entry reads "Class N". Only the classes listed for a form are checked; Return checks
// just its spacer count.
void TstEditorForms::tree_data()
{
    QTest::addColumn<int>("form");
    // Objects by class, as the forms' tables count them ("~" the spacers, "all" the total).
    QTest::addColumn<QString>("counts");
    QTest::newRow("StereoView") << int(Stereo)
        << QStringLiteral("DSlider 18, DComboBox 2, DDoubleSpinBox 4, QLineEdit 8, QToolButton 20, QLabel 39, "
                          "QFrame 17, QScrollArea 1, QWidget 1, QVBoxLayout 27, QHBoxLayout 30, QGridLayout 1, "
                          "~ 20, all 188");
    QTest::newRow("DigitalView") << int(Digital)
        << QStringLiteral("DSlider 13, QLineEdit 8, DDoubleSpinBox 4, DComboBox 2, QToolButton 18, QLabel 28, "
                          "~ 19, all 154");
    QTest::newRow("Return") << int(Return) << QStringLiteral("~ 17");
}

// Names, classes, parents, layout places, sizes, spacings, margins and
// spacers, and the creation order of every container's children.
void TstEditorForms::tree()
{
    // Exact outline first: firstDifference returns an empty string when the rendered tree matches,
    // and otherwise a message that becomes the failure text.
    QFETCH(int, form);
    const auto built = build(form);
    const QStringList expected = form == Stereo ? stereoTree() : form == Digital ? digitalTree() : returnTree();
    const QStringList actual = formcheck::outline::render(built->page.get());
    const QString difference = formcheck::outline::firstDifference(actual, expected);
    if (!difference.isEmpty())
        QFAIL(qPrintable(difference));

    // Then counts per class, taken from the rendered lines themselves.
    QFETCH(QString, counts);
    QHash<QString, int> byClass;
    for (const QString &line : actual) {
        // A leading "@r,c" word is a layout place and is skipped. A "~" word counts as a spacer;
        // otherwise the class is the word after the name. For example, "@0,1 ~ 100x20 EM" counts
        // under "~", and "label_title QLabel =150x30" counts under QLabel. Every line also adds to
        // "all".
        const QStringList words = line.trimmed().split(QLatin1Char(' '));
        const int at = words.first().startsWith(QLatin1Char('@')) ? 1 : 0;
        ++byClass[words.value(at) == QLatin1String("~") ? words.value(at) : words.value(at + 1)];
        ++byClass[QStringLiteral("all")];
    }
    // Splits "DSlider 18" at its last space and rebuilds it with the counted value, so a mismatch
    // shows both full strings, such as "DSlider 17" against "DSlider 18".
    for (const QString &count : counts.split(QStringLiteral(", "))) {
        const int space = count.lastIndexOf(QLatin1Char(' '));
        QCOMPARE(QStringLiteral("%1 %2").arg(count.left(space)).arg(byClass.value(count.left(space))), count);
    }
}

// size is the page's expected size and maximum its maximum size; page() passes the 690x380 minimum
// shared by all three forms. Only Return has an unlimited height.
void TstEditorForms::page_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("maximum");
    QTest::newRow("stereo") << int(Stereo) << QSize(858, 380) << QSize(QWIDGETSIZE_MAX, 380);
    QTest::newRow("digital") << int(Digital) << QSize(918, 380) << QSize(QWIDGETSIZE_MAX, 380);
    QTest::newRow("return") << int(Return) << QSize(980, 380) << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// An unnamed page is named after its form, a named one keeps its name.
void TstEditorForms::page()
{
    // topFault gets the form name, size, the shared 690x380 minimum and the maximum. An empty
    // result means the page matched.
    QFETCH(int, form);
    QFETCH(QSize, size);
    QFETCH(QSize, maximum);
    const auto unnamed = build(form);
    const QString fault = formcheck::topFault(unnamed->page.get(), QLatin1String(formNames[form]), size,
                                              QSize(690, 380), maximum);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // All three forms leave the window title "Form".
    QCOMPARE(unnamed->page->windowTitle(), QStringLiteral("Form"));

    // build() adopts this widget, and the temporary Built deletes it at the end of the comparison
    // statement.
    auto *named = new QWidget;
    named->setObjectName(QStringLiteral("editor"));
    QCOMPARE(build(form, named)->page->objectName(), QStringLiteral("editor"));
}

// One row per form.
void TstEditorForms::members_data() { forms(); }

// The families the editors loop over are the form's objects, in order.
void TstEditorForms::members()
{
    // pairs collects each member pointer with the object name it must have. Checking happens after
    // all pairs are gathered, and each check reports the expected name.
    QFETCH(int, form);
    const auto b = build(form);
    QList<QPair<QObject *, QString>> pairs;
    auto add = [&pairs](QObject *o, const QString &name) { pairs << qMakePair(o, name); };

    // The strip, cut column, band array and title row are picked from whichever Ui object was
    // built. The two unused Ui objects are never read.
    const FormParts::RouteStrip &strip = form == Stereo ? b->stereo.routeStrip
        : form == Digital ? b->digital.routeStrip : b->ret.routeStrip;
    const FormParts::CutColumn &cuts = form == Stereo ? b->stereo.cutColumn
        : form == Digital ? b->digital.cutColumn : b->ret.cutColumn;
    const FormParts::BandColumn *band = form == Stereo ? b->stereo.band
        : form == Digital ? b->digital.band : b->ret.band;
    const FormParts::TitleRow &title = form == Stereo ? b->stereo.titleRow
        : form == Digital ? b->digital.titleRow : b->ret.titleRow;

    // The left rules are line_3 to line_5 and the right rules are line_6 to line_8, matching
    // titleRow().
    add(title.title, QStringLiteral("label_title"));
    for (int i = 0; i < 3; ++i) {
        add(title.left[i], QStringLiteral("line_%1").arg(3 + i));
        add(title.right[i], QStringLiteral("line_%1").arg(6 + i));
    }
    const QStringList routes = routeNames();
    // route[i] must be the i-th name from routeNames(), so the array follows strip order: L, R,
    // then SUB1 to SUB8.
    for (int i = 0; i < 10; ++i)
        add(strip.route[i], routes[i]);
    add(cuts.eqSwitch, QStringLiteral("toolButton_eq_sw"));
    const char *const sides[2] = {"L", "H"};
    // Index 0 is the low cut (L) and index 1 the high cut (H).
    for (int s = 0; s < 2; ++s) {
        add(cuts.cut[s].value, QStringLiteral("label_%1Cut").arg(QLatin1String(sides[s])));
        add(cuts.cut[s].type, QStringLiteral("comboBox_%1").arg(QLatin1String(sides[s])));
        add(cuts.cut[s].slider, QStringLiteral("horizontalSlider_%1Cut").arg(QLatin1String(sides[s])));
    }
    // band is indexed from 0, so band n lives at band[n - 1].
    for (int n = 1; n <= 4; ++n) {
        const FormParts::BandColumn &c = band[n - 1];
        add(c.gain, QStringLiteral("horizontalSlider_DB%1").arg(n));
        add(c.gainEdit, QStringLiteral("lineEdit_EQ_DB%1").arg(n));
        add(c.freqEdit, QStringLiteral("lineEdit_EQ_Freq%1").arg(n));
        add(c.q, QStringLiteral("doubleSpinBox_Q%1").arg(n));
        // Only bands 1 and 4 may have a peak button. The shelf button is checked only when a peak
        // exists.
        QCOMPARE(c.peak != nullptr, n == 1 || n == 4);
        if (c.peak) {
            // Band 4's buttons use the suffix 5, as in bandColumn().
            add(c.peak, QStringLiteral("toolButton_pass%1").arg(n == 1 ? 1 : 5));
            add(c.shelf, QStringLiteral("toolButton_ls%1").arg(n == 1 ? 1 : 5));
        }
    }
    // Return has no sends or compressor, so its Ui has no send or comp parts to check.
    if (form != Return) {
        const FormParts::SendRow *send = form == Stereo ? b->stereo.send : b->digital.send;
        const FormParts::ParamRow *comp = form == Stereo ? b->stereo.comp : b->digital.comp;
        for (int a = 0; a < 2; ++a) {
            add(send[a].value, QStringLiteral("label_AUX%1_VOL").arg(a + 1));
            add(send[a].prePost, QStringLiteral("toolButton_auxiliary_Fader%1").arg(a + 1));
            add(send[a].slider, QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(a + 1));
        }
        // The order matches compressorRows(): attack, release, limiter, ratio.
        const char *const compNames[4][2] = {{"label_Start_time", "horizontalSlider_Start_time"},
                                             {"label_release", "horizontalSlider_release"},
                                             {"label_Limiter", "horizontalSlider_Limiter"},
                                             {"label_ratio", "horizontalSlider_ratio"}};
        for (int i = 0; i < 4; ++i) {
            add(comp[i].value, QLatin1String(compNames[i][0]));
            add(comp[i].slider, QLatin1String(compNames[i][1]));
        }
    }
    // The gate, the gate and compressor headers and the 48V button exist only on stereo. Digital
    // exposes its own compressor header and pan slider, and Return exposes its phase button.
    if (form == Stereo) {
        const char *const gateNames[4][2] = {{"label_Start_time_Gate", "horizontalSlider_Start_time_Gate"},
                                             {"label_release_Gate", "horizontalSlider_release_Gate"},
                                             {"label_Limiter_Gate", "horizontalSlider_Limiter_Gate"},
                                             {"label_Hold", "horizontalSlider_Hold"}};
        for (int i = 0; i < 4; ++i) {
            add(b->stereo.gate[i].value, QLatin1String(gateNames[i][0]));
            add(b->stereo.gate[i].slider, QLatin1String(gateNames[i][1]));
        }
        add(b->stereo.gateHeader.onOff, QStringLiteral("toolButton_gate_sw"));
        add(b->stereo.compHeader.onOff, QStringLiteral("toolButton_comp_sw"));
        add(b->stereo.toolButton_48V, QStringLiteral("toolButton_48V"));
    } else if (form == Digital) {
        add(b->digital.compHeader.onOff, QStringLiteral("toolButton_comp_sw"));
        add(b->digital.horizontalSlider_Pan, QStringLiteral("horizontalSlider_Pan"));
    } else {
        add(b->ret.toolButton_Phase, QStringLiteral("toolButton_Phase"));
    }
    // The pointer is checked first, so a null member fails with its expected name before
    // objectName() is reached.
    for (const auto &p : qAsConst(pairs)) {
        QVERIFY2(p.first, qPrintable(p.second));
        QCOMPARE(p.first->objectName(), p.second);
    }
}

// One row per slider and form. The minimum is not a column, because sliders() expects 0 for every
// slider.
void TstEditorForms::sliders_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("focus");
    // Orientations and focus policies are stored as ints so they fit the int data columns;
    // sliders() casts them back.
    const int h = Qt::Horizontal, v = Qt::Vertical;
    const int wheel = Qt::WheelFocus, byDefault = Qt::StrongFocus;   // QSlider's own in Fusion
    // single and page are the single and page steps. The attack sliders use 0 and 1 where the
    // others use 1 and 10.
    struct Row { const char *name; int orientation, maximum, value, single, page, focus; };
    const QList<Row> stereo = {
        {"horizontalSlider_Gain", h, 63, 0, 1, 10, wheel},
        {"horizontalSlider_Pan", h, 200, 50, 1, 10, wheel},
        {"horizontalSlider_LCut", h, 1000, 0, 1, 10, wheel},
        {"horizontalSlider_HCut", h, 1000, 0, 1, 10, wheel},
        {"horizontalSlider_AUX1_VOL_SEND", h, 250, 0, 1, 10, wheel},
        {"horizontalSlider_AUX2_VOL_SEND", h, 250, 0, 1, 10, wheel},
        {"horizontalSlider_Start_time_Gate", h, 127, 0, 0, 1, wheel},
        {"horizontalSlider_release_Gate", h, 127, 0, 1, 10, wheel},
        {"horizontalSlider_Limiter_Gate", h, 32, 0, 1, 10, wheel},
        {"horizontalSlider_Hold", h, 127, 0, 1, 10, wheel},
        {"horizontalSlider_Start_time", h, 127, 0, 0, 1, wheel},
        {"horizontalSlider_release", h, 127, 0, 1, 10, wheel},
        {"horizontalSlider_Limiter", h, 56, 0, 1, 10, wheel},
        {"horizontalSlider_ratio", h, 100, 0, 1, 10, wheel},
    };
    const QList<Row> digital = {
        {"horizontalSlider_Pan", h, 200, 50, 1, 10, wheel},
        {"horizontalSlider_LCut", h, 1000, 0, 1, 10, byDefault},
        {"horizontalSlider_HCut", h, 1000, 0, 1, 10, byDefault},
        {"horizontalSlider_AUX1_VOL_SEND", h, 250, 0, 1, 10, wheel},
        {"horizontalSlider_AUX2_VOL_SEND", h, 250, 0, 1, 10, wheel},
        {"horizontalSlider_Start_time", h, 127, 0, 0, 1, wheel},
        {"horizontalSlider_release", h, 127, 0, 1, 10, wheel},
        {"horizontalSlider_Limiter", h, 56, 0, 1, 10, wheel},
        {"horizontalSlider_ratio", h, 100, 0, 1, 10, wheel},
    };
    const QList<Row> ret = {
        {"horizontalSlider_LCut", h, 1000, 0, 1, 10, byDefault},
        {"horizontalSlider_HCut", h, 1000, 0, 1, 10, byDefault},
    };
    // Indexed by Form, so rows[Stereo] is the stereo table.
    const QList<Row> *rows[3] = {&stereo, &digital, &ret};
    for (int f = Stereo; f <= Return; ++f) {
        for (const Row &r : *rows[f])
            QTest::addRow("%s %s", formNames[f], r.name) << f << QString::fromLatin1(r.name) << r.orientation
                                                         << r.maximum << r.value << r.single << r.page << r.focus;
        // All forms get the four vertical band gain sliders: maximum 240, start value 50, steps 1
        // and 10, wheel focus.
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("%s DB%d", formNames[f], n) << f << QStringLiteral("horizontalSlider_DB%1").arg(n) << v
                                                      << 240 << 50 << 1 << 10 << wheel;
    }
}

// Range, start value, steps, orientation and focus of every slider; none has ticks.
void TstEditorForms::sliders()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    const auto b = build(form);
    QFETCH(int, orientation);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, singleStep);
    QFETCH(int, pageStep);
    QFETCH(int, focus);
    // The expected settings are orientation, minimum 0, maximum, value, single step, page step and
    // focus policy. find() may return nullptr, and that is passed to sliderFault as it is.
    const QString fault = formcheck::sliderFault(find<DSlider>(*b, name),
                                                 {Qt::Orientation(orientation), 0, maximum, value, singleStep, pageStep,
                                                  Qt::FocusPolicy(focus)});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

namespace {

// The digital form's seventeen sheets as stored; the return form's are the same texts.
const char *const sheet1 = "color: rgb(0, 0, 0);";
const char *const sheet2 = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
const char *const sheet3 = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n\tbackground-color: "
                           "rgb(211, 211, 211,0);\n}\n";
const char *const sheet4 =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgb(255, 255, 255,0);\n}\n\n"
    "QSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n\tborder-image: "
    "url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n    margin-left:11px; \n\t"
    "background-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n QSlider::sub-page:horizontal {\n      "
    "margin-right:12px; \n\t\tbackground-color: rgb(100, 100,100);\n     border-radius:2px;\n } ";
const char *const sheet5 = "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
const char *const sheet6 =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\t"
    "background-color: rgb(230, 230, 230,0);\n}";
const char *const sheet7 = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
const char *const sheet8 =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
const char *const sheet9 =
    "QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}";
const char *const sheet10 = "background-color: rgb(211, 211, 211,0);";
const char *const sheet11 =
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n"
    "margin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n\n\n";
const char *const sheet12 = "QFrame#frame_EQ1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}";
const char *const sheet13 =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\t"
    "background-color: rgb(230, 230, 230,0);\n}";
const char *const sheet14 =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n\tbackground-color: "
    "rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}\n";
const char *const sheet15 =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n"
    "\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }";
const char *const sheet16 =
    "QFrame#frame_send{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n"
    "}\n\nQSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n\t\t\t"
    "border-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n        width:30px;\n"
    "\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n";
const char *const sheet17 = "QLabel{\n\tborder:0px;\n}";

// Replaces every occurrence of from. For example, renamed(sheet12, "frame_EQ1", "frame_EQ3") gives
// the same rule with the selector QFrame#frame_EQ3.
QString renamed(const char *sheet, const char *from, const QString &to)
{
    return QString::fromUtf8(sheet).replace(QLatin1String(from), to);
}

// The stereo form's rules (its whitespace is free).
const char *const faderRules = "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
                               "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 "
                               "-15px; border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png); }";
// The frame's own border and background rule under its object selector, with the horizontal fader
// rules appended when faders is true. The joined text has no space at the seam, which normalised()
// makes irrelevant.
QString stereoSection(const QString &name, bool faders)
{
    return QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); border:1px solid "
                          "rgb(100,100,100); }").arg(name)
        + (faders ? QLatin1String(faderRules) : QLatin1String(""));
}

} // namespace

// Each row names a form, an object and the sheet it must carry.
void TstEditorForms::styleSheets_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");
    // Rows are named "<form> <object>". rows() gives several objects the same sheet.
    auto row = [](int f, const QString &name, const QString &sheet) {
        QTest::addRow("%s %s", formNames[f], qPrintable(name)) << f << name << sheet;
    };
    auto rows = [&row](int f, const QStringList &names, const QString &sheet) {
        for (const QString &n : names)
            row(f, n, sheet);
    };
    // An empty expected sheet, for objects that must carry none.
    const QString none;
    const QStringList lineNames = names("line_", 3, 8);
    const QStringList bandFrames = {QStringLiteral("frame_EQ1"), QStringLiteral("frame_EQ2"),
                                    QStringLiteral("frame_EQ3"), QStringLiteral("frame_EQ5")};

    // Digital and return: exact texts.
    for (int f = Digital; f <= Return; ++f) {
        rows(f, lineNames, QLatin1String(sheet1));
        row(f, QStringLiteral("label_title"), QLatin1String(sheet2));
        row(f, QStringLiteral("frame_2"), QLatin1String(sheet5));
        rows(f, routeNames() << QStringLiteral("toolButton_eq_sw"), QLatin1String(sheet6));
        row(f, QStringLiteral("scrollArea"), QLatin1String(sheet7));
        row(f, QStringLiteral("scrollAreaWidgetContents"), QLatin1String(sheet8));
        row(f, QStringLiteral("frame_EQ"), QLatin1String(sheet9));
        rows(f, {QStringLiteral("label_HPF_T"), QStringLiteral("label_LCut"), QStringLiteral("label_LPF_T"),
                 QStringLiteral("label_HCut")}, QLatin1String(sheet10));
        row(f, QStringLiteral("horizontalSlider_LCut"), QLatin1String(sheet11));
        // The same text as the LCut sheet without its final newline; the comparison is exact, so
        // one trailing newline tells them apart.
        row(f, QStringLiteral("horizontalSlider_HCut"), QString::fromUtf8(sheet11).chopped(1));
        for (const QString &frame : bandFrames)
            row(f, frame, renamed(sheet12, "frame_EQ1", frame));
        rows(f, {QStringLiteral("toolButton_pass1"), QStringLiteral("toolButton_pass5")}, QLatin1String(sheet13));
        rows(f, {QStringLiteral("toolButton_ls1"), QStringLiteral("toolButton_ls5")}, QLatin1String(sheet14));
        rows(f, {QStringLiteral("horizontalSlider_DB1"), QStringLiteral("horizontalSlider_DB4")},
             QLatin1String(sheet15));
        // The middle band sliders carry one more trailing newline than bands 1 and 4.
        rows(f, {QStringLiteral("horizontalSlider_DB2"), QStringLiteral("horizontalSlider_DB3")},
             QLatin1String(sheet15) + QLatin1Char('\n'));
        // Controls in both forms that must have no sheet at all.
        rows(f, {QStringLiteral("frame"), QStringLiteral("comboBox_L"), QStringLiteral("comboBox_H"),
                 QStringLiteral("doubleSpinBox_Q1"), QStringLiteral("label_EQ_T"), QStringLiteral("label_GAIN_T"),
                 QStringLiteral("label_18"), QStringLiteral("lineEdit_EQ_DB1")}, none);
    }
    row(Return, QStringLiteral("toolButton_Phase"), QLatin1String(sheet6));
    row(Digital, QStringLiteral("label_PAN"), QLatin1String(sheet3));
    row(Digital, QStringLiteral("horizontalSlider_Pan"), QLatin1String(sheet4));
    rows(Digital, {QStringLiteral("label_AUX1_T"), QStringLiteral("label_AUX1_VOL"), QStringLiteral("label_AUX2_T"),
                   QStringLiteral("label_AUX2_VOL"), QStringLiteral("label_Attack_T"), QStringLiteral("label_Start_time"),
                   QStringLiteral("label_Release_T"), QStringLiteral("label_release"), QStringLiteral("label_Limit_T"),
                   QStringLiteral("label_Limiter"), QStringLiteral("label_Ratio_T"), QStringLiteral("label_ratio")},
         QLatin1String(sheet10));
    row(Digital, QStringLiteral("toolButton_comp_sw"), QLatin1String(sheet13));
    // The aux pre/post buttons' sheet is sheet13 with a leading newline.
    rows(Digital, {QStringLiteral("toolButton_auxiliary_Fader1"), QStringLiteral("toolButton_auxiliary_Fader2")},
         QLatin1Char('\n') + QLatin1String(sheet13));
    row(Digital, QStringLiteral("frame_send"), QLatin1String(sheet16));
    // The limiter frame uses the send frame's sheet with its selector renamed to frame_limiter.
    row(Digital, QStringLiteral("frame_limiter"), renamed(sheet16, "frame_send", QStringLiteral("frame_limiter")));
    rows(Digital, {QStringLiteral("label_SEND_T"), QStringLiteral("label_COMP_T")}, QLatin1String(sheet17));
    rows(Digital, {QStringLiteral("horizontalSlider_AUX1_VOL_SEND"), QStringLiteral("horizontalSlider_Start_time"),
                   QStringLiteral("horizontalSlider_ratio")}, none);

    // Stereo: the rules of its table.
    const QString bigGreen = QStringLiteral(
        "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
        "QToolButton:hover { background-color: rgb(125, 248, 123); } QToolButton:pressed { background-color: "
        "rgb(230, 230, 230,0); }");
    rows(Stereo, lineNames, QStringLiteral("color: rgb(0, 0, 0)"));
    row(Stereo, QStringLiteral("label_title"), QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255) }"));
    rows(Stereo, routeNames() << QStringLiteral("toolButton_48V") << QStringLiteral("toolButton_eq_sw"), bigGreen);
    // Copies bigGreen before replacing, so the larger 6px radius stays in bigGreen for the route
    // buttons above. These six buttons get the 3px version.
    rows(Stereo, {QStringLiteral("toolButton_pass1"), QStringLiteral("toolButton_pass5"),
                  QStringLiteral("toolButton_gate_sw"), QStringLiteral("toolButton_comp_sw"),
                  QStringLiteral("toolButton_auxiliary_Fader1"), QStringLiteral("toolButton_auxiliary_Fader2")},
         QString(bigGreen).replace(QLatin1String("6px"), QLatin1String("3px")));
    rows(Stereo, {QStringLiteral("toolButton_ls1"), QStringLiteral("toolButton_ls5")},
         QStringLiteral("QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
                        "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, "
                        "230); } QToolButton:pressed { background-color: rgb(230, 230, 230,0); }"));
    row(Stereo, QStringLiteral("frame_2"),
        QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px }"));
    row(Stereo, QStringLiteral("scrollArea"), QStringLiteral("QLabel { color:rgb(150,150,150) }"));
    row(Stereo, QStringLiteral("scrollAreaWidgetContents"),
        QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0) }"));
    row(Stereo, QStringLiteral("frame_CH"), stereoSection(QStringLiteral("frame_CH"), false));
    // The EQ, send, gate and limiter frames also carry the fader rules; frame_CH gets only its
    // frame rule.
    for (const char *frame : {"frame_EQ", "frame_send", "frame_Gate", "frame_limiter"})
        row(Stereo, QLatin1String(frame), stereoSection(QLatin1String(frame), true));
    row(Stereo, QStringLiteral("horizontalSlider_Gain"), QLatin1String(faderRules));
    row(Stereo, QStringLiteral("label_PAN"), QStringLiteral("QLabel{ border:0px; border-radius:0px }"));
    row(Stereo, QStringLiteral("horizontalSlider_Pan"),
        QStringLiteral("QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
                       "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; border-image: "
                       "url(:/new/prefix1/image/button2.png); } QSlider::add-page:horizontal { margin-left:11px; "
                       "background-color: rgb(100, 100,100); border-radius:2px; } QSlider::sub-page:horizontal { "
                       "margin-right:12px; background-color: rgb(100, 100,100); border-radius:2px; }"));
    for (const QString &frame : bandFrames)
        row(Stereo, frame, QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }").arg(frame));
    rows(Stereo, names("horizontalSlider_DB", 1, 4),
         QStringLiteral("QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 "
                        "0px; } QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; border-image: "
                        "url(:/new/prefix1/image/STGEQ_Fader_Red.png); }"));
    rows(Stereo, {QStringLiteral("label_T_SEND"), QStringLiteral("label_T_GATE"), QStringLiteral("label_T_COMP")},
         QStringLiteral("QLabel{ border:0px }"));
    rows(Stereo, {QStringLiteral("label_T_AUX1"), QStringLiteral("label_AUX1_VOL"), QStringLiteral("label_T_AUX2"),
                  QStringLiteral("label_AUX2_VOL")}, QStringLiteral("background-color: rgb(211, 211, 211,0)"));
    // Stereo controls that must have no sheet.
    rows(Stereo, {QStringLiteral("frame"), QStringLiteral("comboBox_L"), QStringLiteral("comboBox_H"),
                  QStringLiteral("doubleSpinBox_Q1"), QStringLiteral("horizontalSlider_LCut"),
                  QStringLiteral("horizontalSlider_HCut"), QStringLiteral("horizontalSlider_AUX1_VOL_SEND"),
                  QStringLiteral("horizontalSlider_Hold"), QStringLiteral("horizontalSlider_ratio"),
                  QStringLiteral("label_T_GAIN_2"), QStringLiteral("label_Gain"), QStringLiteral("label_T_HPF"),
                  QStringLiteral("label_LCut"), QStringLiteral("label_T_ATTACK_2"),
                  QStringLiteral("label_Start_time_Gate"), QStringLiteral("label_T_EQ")}, none);
}

// Exact sheets on the digital and return forms; the stereo form's rules, whatever
// the whitespace between them; four-value colours as rgba().
void TstEditorForms::styleSheets()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QString, sheet);
    // The page is built fresh for every row.
    const auto b = build(form);
    QWidget *w = find<QWidget>(*b, name);
    QVERIFY(w);
    // Stereo is compared with whitespace and semicolons removed. The digital and return sheets
    // must match character for character after the rgba() rewrite.
    if (form == Stereo)
        QCOMPARE(normalised(w->styleSheet()), normalised(withRgba(sheet)));
    else
        QCOMPARE(w->styleSheet(), withRgba(sheet));
}

void TstEditorForms::texts_data()
{
    QTest::addColumn<int>("form");
    // Objects in the order retranslateUi names them, "name=text"; "#i" is a combo item.
    QTest::addColumn<QStringList>("texts");
    // The ten route buttons show their own short names. The lambda is called immediately to build
    // SUB1 to SUB8.
    const QStringList routes = QStringList{QStringLiteral("toolButton_to_L=L"), QStringLiteral("toolButton_to_R=R")}
        + [] { QStringList s; for (int i = 1; i <= 8; ++i) s << QStringLiteral("toolButton_to_SUB%1=SUB%1").arg(i); return s; }();
    // Builds the EQ section's entries in the order setupUi looks them up: caption and switch; then
    // for each side a caption, value label and seven combo items. After that come the three band
    // captions, then per band the number label, the band 1 or band 4 buttons, and the two edits
    // with empty text. band4 names the fourth number label, which differs between forms.
    auto eq = [](const char *eqCaption, const char *hpf, const char *lpf, const char *gain, const char *freq,
                 const char *q, const char *band4) {
        QStringList s = {QString::fromUtf8("%1=均衡器").arg(QLatin1String(eqCaption)), QString::fromUtf8("toolButton_eq_sw=开")};
        const char *const types[7] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB",
                                      "Bessel-24dB", "Lnkwtz-24dB"};
        const char *const captions[2] = {hpf, lpf};
        const char *const cutTexts[2] = {"高通：", "低通："};
        const char *const sides[2] = {"L", "H"};
        for (int side = 0; side < 2; ++side) {
            s << QLatin1String(captions[side]) + QLatin1Char('=') + QString::fromUtf8(cutTexts[side]);
            s << QStringLiteral("label_%1Cut=100Hz").arg(QLatin1String(sides[side]));
            // Combo entries are written "comboBox_L#i=text", where i is the item index that
            // texts() reads back.
            for (int i = 0; i < 7; ++i)
                s << QStringLiteral("comboBox_%1#%2=%3").arg(QLatin1String(sides[side])).arg(i).arg(QLatin1String(types[i]));
        }
        s << QLatin1String(gain) + QString::fromUtf8("=增益（dB）：") << QLatin1String(freq) + QString::fromUtf8("=频率（Hz）：")
          << QLatin1String(q) + QString::fromUtf8("=Q值：");
        const char *const numbers[4] = {"label_18", "label_19", "label_20", band4};
        for (int n = 1; n <= 4; ++n) {
            s << QStringLiteral("%1=%2").arg(QLatin1String(numbers[n - 1])).arg(n);
            if (n == 1)
                s << QStringLiteral("toolButton_pass1=P") << QStringLiteral("toolButton_ls1=LS");
            if (n == 4)
                s << QStringLiteral("toolButton_pass5=P") << QStringLiteral("toolButton_ls5=HS");
            s << QStringLiteral("lineEdit_EQ_DB%1=").arg(n) << QStringLiteral("lineEdit_EQ_Freq%1=").arg(n);
        }
        return s;
    };
    // Turns the UTF-8 literals into QString.
    auto u = [](const char *text) { return QString::fromUtf8(text); };

    QStringList stereo = {u("label_title=立体声"), u("toolButton_48V=48V")};
    stereo << routes << u("label_T_GAIN_2=增益：") << u("label_Gain=100dB") << u("label_PAN=L");
    stereo << eq("label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q", "label_31");
    stereo << u("label_T_SEND=音量派送") << u("label_T_AUX1=辅助1：") << u("label_AUX1_VOL=100Hz")
           << u("toolButton_auxiliary_Fader1=推子后") << u("label_T_AUX2=辅助2：") << u("label_AUX2_VOL=100Hz")
           << u("toolButton_auxiliary_Fader2=推子前") << u("label_T_GATE=噪声门") << u("toolButton_gate_sw=开")
           << u("label_T_ATTACK_2=启动时间：") << u("label_Start_time_Gate=100Hz") << u("label_T_RELEASE_2=释放时间：")
           << u("label_release_Gate=100Hz") << u("label_T_LIMIT_2=阀值：") << u("label_Limiter_Gate=100Hz")
           << u("label_T_HOLD=保持时间：") << u("label_Hold=100Hz") << u("label_T_COMP=压限器")
           << u("toolButton_comp_sw=开") << u("label_T_ATTACK=启动时间：") << u("label_Start_time=100Hz")
           << u("label_T_RELEASE=释放时间：") << u("label_release=100Hz") << u("label_T_LIMIT=阀值：")
           << u("label_Limiter=100Hz") << u("label_T_RATIO=比率：") << u("label_ratio=100Hz");
    // The stereo list starts with the title, the 48V button and the routes, then the channel
    // strip, EQ, sends, gate and compressor.
    QTest::newRow("stereo") << int(Stereo) << stereo;

    QStringList digital = {u("label_title=数字通道"), u("label_PAN=L")};
    digital << routes;
    digital << eq("label_EQ_T", "label_HPF_T", "label_LPF_T", "label_GAIN_T", "label_FREQ_T", "label_Q_T", "label_22");
    digital << u("label_SEND_T=音量派送") << u("label_AUX1_T=辅助1：") << u("label_AUX1_VOL=100Hz")
            << u("toolButton_auxiliary_Fader1=推子前") << u("label_AUX2_T=辅助2：") << u("label_AUX2_VOL=100Hz")
            << u("toolButton_auxiliary_Fader2=推子后") << u("label_COMP_T=压限器") << u("toolButton_comp_sw=开")
            << u("label_Attack_T=启动时间：") << u("label_Start_time=100Hz") << u("label_Release_T=释放时间：")
            << u("label_release=100Hz") << u("label_Limit_T=阀值：") << u("label_Limiter=100Hz")
            << u("label_Ratio_T=比率：") << u("label_ratio=100Hz");
    QTest::newRow("digital") << int(Digital) << digital;

    // Return has only the title, the phase button, the routes and the EQ.
    QStringList ret = {u("label_title=返回通道"), u("toolButton_Phase=正相")};
    ret << routes;
    ret << eq("label_EQ_T", "label_HPF_T", "label_LPF_T", "label_GAIN_T", "label_FREQ_T", "label_Q_T", "label_22");
    QTest::newRow("return") << int(Return) << ret;
}

// The first texts, each looked up once in the form's own context and in form
// order (the band edits are emptied directly); the digital form's are 69.
void TstEditorForms::texts()
{
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    // The recorder is installed only while the form is built, so only setupUi's own lookups are
    // recorded.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    const auto b = build(form);
    QCoreApplication::removeTranslator(&recorder);

    const QString context = QLatin1String(formNames[form]);
    // The first lookup is the window title "Form".
    QStringList expectedLookups = {context + QStringLiteral("|Form")};
    for (const QString &entry : texts) {
        // Splits at the first '='. Everything after it is the text, which is empty for the band
        // edits.
        const int eq = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(eq);
        const QString text = entry.mid(eq + 1);
        // Band edits are not looked up, so they add nothing to the expected lookups.
        if (!name.startsWith(QLatin1String("lineEdit")))
            expectedLookups << context + QLatin1Char('|') + text;
        QString shown;
        // A '#' marks a combo item. The name before it is the combo, and the number after it is
        // the item index.
        const int hash = name.indexOf(QLatin1Char('#'));
        if (hash > 0) {
            auto *combo = find<QComboBox>(*b, name.left(hash));
            QVERIFY(combo);
            QCOMPARE(combo->count(), 7);
            shown = combo->itemText(name.mid(hash + 1).toInt());
        } else if (auto *label = b->page->findChild<QLabel *>(name)) {
            shown = label->text();
        } else if (auto *button = b->page->findChild<QToolButton *>(name)) {
            shown = button->text();
        } else if (auto *edit = b->page->findChild<QLineEdit *>(name)) {
            shown = edit->text();
        } else {
            QFAIL(qPrintable(QStringLiteral("no object ") + name));
        }
        QCOMPARE(shown, text);
    }
    // The record must equal the expected list exactly, with no extra or repeated lookups. The two
    // combos' items are listed once per combo.
    QCOMPARE(recorder.seen, expectedLookups);
    // Counted on the built form: its lookups and the band edits it empties.
    if (form == Digital)
        QCOMPARE(recorder.seen.size()
                     + b->page->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^lineEdit_"))).size(),
                 69);
    // A null name matches any object name, so this only requires the page to have widgets at all.
    QVERIFY(b->page->findChildren<QWidget *>(QString()).size() > 0);
    // No widget on the page may carry a tooltip.
    for (QWidget *w : b->page->findChildren<QWidget *>())
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
}

// titleFont11 lists the objects in the title family at 11 point bold; Return has none. centred
// lists the labels and edits that must be exactly centred.
void TstEditorForms::fontsAndAlignment_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("titleFont11");   // the title family, 11 point bold
    QTest::addColumn<QString>("eqCaption");
    QTest::addColumn<QStringList>("centred");
    const QStringList edits = names("lineEdit_EQ_DB", 1, 4) + names("lineEdit_EQ_Freq", 1, 4);
    QTest::newRow("stereo") << int(Stereo)
                            << QStringList{QStringLiteral("label_T_SEND"), QStringLiteral("label_T_GATE"),
                                           QStringLiteral("label_T_COMP")}
                            << QStringLiteral("label_T_EQ")
                            << QStringList{QStringLiteral("label_title"), QStringLiteral("label_PAN"),
                                           QStringLiteral("label_T_EQ"), QStringLiteral("label_18"),
                                           QStringLiteral("label_19"), QStringLiteral("label_20"),
                                           QStringLiteral("label_31"), QStringLiteral("label_T_SEND"),
                                           QStringLiteral("label_T_GATE"), QStringLiteral("label_T_COMP")} + edits;
    QTest::newRow("digital") << int(Digital)
                             << QStringList{QStringLiteral("label_SEND_T"), QStringLiteral("label_COMP_T")}
                             << QStringLiteral("label_EQ_T")
                             << QStringList{QStringLiteral("label_title"), QStringLiteral("label_PAN"),
                                            QStringLiteral("label_EQ_T"), QStringLiteral("label_18"),
                                            QStringLiteral("label_19"), QStringLiteral("label_20"),
                                            QStringLiteral("label_22"), QStringLiteral("label_SEND_T"),
                                            QStringLiteral("label_COMP_T")} + edits;
    QTest::newRow("return") << int(Return) << QStringList() << QStringLiteral("label_EQ_T")
                            << QStringList{QStringLiteral("label_title"), QStringLiteral("label_EQ_T"),
                                           QStringLiteral("label_18"), QStringLiteral("label_19"),
                                           QStringLiteral("label_20"), QStringLiteral("label_22")} + edits;
}

void TstEditorForms::fontsAndAlignment()
{
    QFETCH(int, form);
    QFETCH(QStringList, titleFont11);
    QFETCH(QString, eqCaption);
    QFETCH(QStringList, centred);
    const auto b = build(form);
    const QString family = QString::fromUtf8("方正兰亭黑简体");
    // An empty family stands for the application's default family. A bold font must also report
    // weight 75.
    auto checkFont = [&](const QString &name, const QString &fam, int points, bool bold) {
        QWidget *w = find<QWidget>(*b, name);
        QVERIFY2(w, qPrintable(name));
        const QFont f = w->font();
        if (!fam.isEmpty())
            QCOMPARE(f.family(), fam);
        else
            QCOMPARE(f.family(), QApplication::font().family());
        QCOMPARE(f.pointSize(), points);
        QCOMPARE(f.bold(), bold);
        if (bold)
            QCOMPARE(f.weight(), 75);
    };
    // The page title uses the title family at 12 point bold.
    checkFont(QStringLiteral("label_title"), family, 12, true);
    for (const QString &name : titleFont11)
        checkFont(name, family, 11, true);
    // The EQ caption is 11 point bold in the default family, and the two combos are 10 point and
    // not bold.
    checkFont(eqCaption, QString(), 11, true);
    checkFont(QStringLiteral("comboBox_L"), QString(), 10, false);
    checkFont(QStringLiteral("comboBox_H"), QString(), 10, false);

    // Every label is checked: it must be exactly AlignCenter if listed and anything else if not,
    // so a listed label with extra alignment flags fails.
    for (QLabel *l : b->page->findChildren<QLabel *>())
        QCOMPARE(l->alignment() == Qt::AlignCenter, centred.contains(l->objectName()));
    // Named edits follow the same rule as the labels.
    for (QLineEdit *e : b->page->findChildren<QLineEdit *>(QString(), Qt::FindChildrenRecursively)) {
        if (e->objectName().isEmpty())
            continue;   // the spin boxes' own edits
        QCOMPARE(e->alignment() == Qt::AlignCenter, centred.contains(e->objectName()));
    }
}

// One row per form.
void TstEditorForms::controls_data() { forms(); }

// Combo boxes, Q boxes, band edits, frame shapes and send-slider policies.
void TstEditorForms::controls()
{
    QFETCH(int, form);
    const auto b = build(form);
    // Both cut combos: seven items, first item selected, not editable, strong focus and no item
    // data.
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *combo = find<DComboBox>(*b, QLatin1String(name));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 7);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        for (int i = 0; i < 7; ++i)
            QVERIFY(!combo->itemData(i).isValid());
        // Only stereo's comboBox_L has a different insert policy and size-adjust policy and an
        // explicit layout direction. Every other combo must keep the defaults checked here.
        const bool extras = form == Stereo && QByteArray(name) == "comboBox_L";
        QCOMPARE(combo->insertPolicy(), extras ? QComboBox::InsertAtCurrent : QComboBox::InsertAtBottom);
        QCOMPARE(combo->sizeAdjustPolicy(), extras ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                                   : QComboBox::AdjustToContentsOnFirstShow);
        QCOMPARE(combo->testAttribute(Qt::WA_SetLayoutDirection), extras);
    }
    for (int n = 1; n <= 4; ++n) {
        // The Q boxes are checked by formcheck::qBoxFault, where an empty result means they
        // passed.
        const QString qFault = formcheck::qBoxFault(find<DDoubleSpinBox>(*b, QStringLiteral("doubleSpinBox_Q%1").arg(n)));
        QVERIFY2(qFault.isEmpty(), qPrintable(qFault));
        // Gain edits hold at most 5 characters. The frequency edits keep QLineEdit's default
        // maximum of 32767.
        QCOMPARE(find<QLineEdit>(*b, QStringLiteral("lineEdit_EQ_DB%1").arg(n))->maxLength(), 5);
        QCOMPARE(find<QLineEdit>(*b, QStringLiteral("lineEdit_EQ_Freq%1").arg(n))->maxLength(), 32767);
    }
    // The six title rules are checked by ruleFault.
    for (const QString &line : names("line_", 3, 8)) {
        const QString fault = formcheck::ruleFault(find<QFrame>(*b, line));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // These frames must be raised styled panels.
    QStringList panels = {QStringLiteral("frame"), QStringLiteral("frame_2"), QStringLiteral("frame_EQ1"),
                          QStringLiteral("frame_EQ2"), QStringLiteral("frame_EQ3"), QStringLiteral("frame_EQ5")};
    for (const QString &name : panels) {
        auto *f = find<QFrame>(*b, name);
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
    // The section frames of each form must have no frame shape.
    const QStringList sections = form == Stereo
        ? QStringList{QStringLiteral("frame_CH"), QStringLiteral("frame_EQ"), QStringLiteral("frame_send"),
                      QStringLiteral("frame_Gate"), QStringLiteral("frame_limiter")}
        : form == Digital ? QStringList{QStringLiteral("frame_EQ"), QStringLiteral("frame_send"), QStringLiteral("frame_limiter")}
                          : QStringList{QStringLiteral("frame_EQ")};
    for (const QString &name : sections)
        QCOMPARE(find<QFrame>(*b, name)->frameShape(), QFrame::NoFrame);
    // The scroll area resizes its content and keeps the default alignment.
    auto *area = find<QScrollArea>(*b, QStringLiteral("scrollArea"));
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->alignment(), Qt::Alignment());   // the default: not centred
    // The aux send sliders' size policies differ between stereo and digital; Return has no sends.
    if (form != Return) {
        const QSizePolicy expected = form == Stereo ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                                    : QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        for (int a = 1; a <= 2; ++a)
            QCOMPARE(find<QWidget>(*b, QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(a))->sizePolicy(), expected);
    }
    // Every named widget must be enabled and not explicitly hidden. A page that has not been shown
    // reports hidden only for widgets hide() was called on.
    for (QWidget *w : b->page->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;   // the controls' own inner widgets
        QVERIFY2(w->isEnabled() && !w->isHidden(), qPrintable(w->objectName()));
        // Tool buttons must be plain: not checkable, with no menu and no icon.
        if (auto *button = qobject_cast<QToolButton *>(w))
            QVERIFY(!button->isCheckable() && !button->menu() && button->icon().isNull());
    }
}

// One row per form.
void TstEditorForms::slotsConnectedAfterBuilding_data() { forms(); }

// The slots named after the EQ controls are connected, and building the form
// (which sets slider and combo values) runs none of them.
void TstEditorForms::slotsConnectedAfterBuilding()
{
    QFETCH(int, form);
    // The probe becomes the page itself, so setupUi connects its slots by name, and Built owns and
    // deletes it.
    auto *probe = new SlotProbe;
    const auto b = build(form, probe);
    // setupUi has already set the values, and no slot may have run.
    QVERIFY(probe->calls.isEmpty());

    QStringList expected;
    for (int n = 1; n <= 4; ++n) {
        // 120 differs from the start value 50, so valueChanged fires once. The edits' signals are
        // emitted directly, with no typing needed.
        find<DSlider>(*b, QStringLiteral("horizontalSlider_DB%1").arg(n))->setValue(120);
        emit find<QLineEdit>(*b, QStringLiteral("lineEdit_EQ_DB%1").arg(n))->editingFinished();
        emit find<QLineEdit>(*b, QStringLiteral("lineEdit_EQ_Freq%1").arg(n))->editingFinished();
        find<DDoubleSpinBox>(*b, QStringLiteral("doubleSpinBox_Q%1").arg(n))->stepBy(1);
        // Each band is expected in the order it is driven here: gain slider, gain edit, frequency
        // edit, Q box.
        expected << QStringLiteral("DB%1").arg(n) << QStringLiteral("EQ_DB%1").arg(n)
                 << QStringLiteral("EQ_Freq%1").arg(n) << QStringLiteral("Q%1").arg(n);
    }
    // Both combos start at index 0 and both cut sliders at 0, so each new value fires exactly one
    // change.
    find<DComboBox>(*b, QStringLiteral("comboBox_L"))->setCurrentIndex(3);
    find<DComboBox>(*b, QStringLiteral("comboBox_H"))->setCurrentIndex(4);
    find<DSlider>(*b, QStringLiteral("horizontalSlider_LCut"))->setValue(500);
    find<DSlider>(*b, QStringLiteral("horizontalSlider_HCut"))->setValue(600);
    expected << QStringLiteral("L") << QStringLiteral("H") << QStringLiteral("LCut") << QStringLiteral("HCut");
    // The tags must match exactly in order and count, so a slot connected twice or left
    // unconnected fails here.
    QCOMPARE(probe->calls, expected);
}

// One row per form.
void TstEditorForms::layoutAtMinimumWidth_data() { forms(); }

// At the minimum width the panels keep their widths and scroll sideways; the
// strips keep their heights.
void TstEditorForms::layoutAtMinimumWidth()
{
    QFETCH(int, form);
    const auto b = build(form);
    // 690x380 is the minimum page size that page() expects for every form.
    b->page->resize(690, 380);
    b->page->show();
    // Waits until the page is on screen, then processes pending events so the layouts have run
    // before any size is read.
    QVERIFY(QTest::qWaitForWindowExposed(b->page.get()));
    QCoreApplication::processEvents();

    auto *area = find<QScrollArea>(*b, QStringLiteral("scrollArea"));
    // The scroll area keeps its fixed height: 277 on Return and 295 on the other two forms.
    QCOMPARE(area->height(), form == Return ? 277 : 295);
    QCOMPARE(find<QWidget>(*b, QStringLiteral("label_title"))->height(), 30);
    QCOMPARE(find<QWidget>(*b, QStringLiteral("frame"))->height(), 36);
    QCOMPARE(find<QWidget>(*b, QLatin1String(form == Stereo ? "label_T_EQ" : "label_EQ_T"))->size(), QSize(80, 30));
    // A positive scroll maximum means the content is wider than the viewport, so the sections
    // scroll sideways instead of shrinking.
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    if (form == Stereo)
        QCOMPARE(area->widget()->minimumSizeHint().width(), 1924);
    const QList<QPair<const char *, int>> widths = form == Stereo
        ? QList<QPair<const char *, int>>{{"frame_CH", 230}, {"frame_EQ", 858}, {"frame_send", 280},
                                          {"frame_Gate", 272}, {"frame_limiter", 272}}
        : form == Digital ? QList<QPair<const char *, int>>{{"frame_EQ", 858}, {"frame_send", 280}, {"frame_limiter", 272}}
                          : QList<QPair<const char *, int>>{};
    // Return has no fixed-width sections, so its list is empty.
    for (const auto &w : widths)
        QCOMPARE(find<QWidget>(*b, QLatin1String(w.first))->width(), w.second);
}

// Creates the application object, runs every test slot and exits with the result. The moc include
// provides the Q_OBJECT code for the classes defined in this file.
QTEST_MAIN(TstEditorForms)
#include "tst_editorforms.moc"
