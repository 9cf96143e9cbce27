// The overview's form against its tables: census, every family's names,
// composition of each kind of strip and page, the irregular strips, the
// starting values and the form's own texts.
#include <QtTest>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "dslider.h"
#include "ui_selectview.h"
#include "vumeter2.h"

#include "tst_formcheck.h"

namespace {

using formcheck::classOf;
using formcheck::Max;
using formcheck::nameOf;

// One form on a bare widget, as the page builds it.
struct Form
{
    QWidget widget;
    Ui_SelectView ui;
    // The widget is declared before ui, so it already exists when setupUi builds the whole form
    // onto it in the constructor; every pointer in ui then refers to a child of this widget.
    Form() { ui.setupUi(&widget); }
};

// Every object the form made, with the total.
struct Census
{
    // Number of objects the form made, keyed by class name as formcheck reports it.
    QMap<QString, int> byClass;
    // Sum of the per-class counts; censusOfObjects expects it to equal the sum of its fourteen
    // listed counts.
    int total = 0;
    // Object names of everything counted, which everyObjectNamedOnce scans for blanks and repeats.
    QStringList names;
};

// Copies the per-class map and the name list from formcheck::builtCensus, and takes the total from
// formcheck::censusTotal over that same map, so the total and the map always agree.
Census census(QWidget *form)
{
    const formcheck::BuiltCensus built = formcheck::builtCensus(form);
    return {built.byClass, formcheck::censusTotal(built.byClass), built.names};
}

// What a layout holds, item by item: a widget's object name, "layout:<name>"
// or "spacer".
QStringList items(QLayout *layout)
{
    // Entries keep the layout's own order, so a comparison also checks the order in which the
    // strip was built.
    QStringList out;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // A widget is checked first, then a nested layout, and anything else counts as a spacer. A
        // nested layout is reported by its class and not by its name, so stripComposition can only
        // tell a vertical box from a grid, not one grid from another.
        if (item->widget())
            out << item->widget()->objectName();
        else if (item->layout())
            out << QStringLiteral("layout:") + classOf(item->layout());
        else
            out << QStringLiteral("spacer");
    }
    return out;
}

// Unlike items, this keeps only the widgets, in layout order, and drops nested layouts and
// spacers.
QStringList widgetNames(QLayout *layout)
{
    QStringList out;
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget())
            out << w->objectName();
    return out;
}

// ---- the names, channel by channel, written out from the naming tables ----

struct Names
{
    // One expected object name per family for a single channel. An empty string means the channel
    // has no member of that family, and subPrefix still needs the bus number 1 to 8 appended.
    QString name, title, enter, mute, pfl, phantom, panCaption, panSlider, left, right, subPrefix, level, fader,
        meterLeft, meterRight;
};

// Channels run from 0 to 42: 0 to 23 are CH1 to CH24, 24 and 25 are ST1 and ST2, 26 is digital, 27
// is return, 28 to 31 are EFF1 to EFF4, 32 to 41 are the ten bus pages, and 42 is main. For
// example, ch 25 gives "ST2", vumeter_in_L_25 and vumeter_in_R_1.
Names namesOf(int ch)
{
    Names e;
    // Fills the twelve families that follow one pattern around a token. The phantom button and the
    // meters are set by each branch itself, because their numbering differs from the token's.
    auto all = [&e](const QString &t) {
        e.name = QStringLiteral("lineEdit_Name_") + t;
        e.title = QStringLiteral("label_T_") + t;
        e.enter = QStringLiteral("toolButton_enter_") + t;
        e.mute = QStringLiteral("toolButton_mute_") + t;
        e.pfl = QStringLiteral("toolButton_PFL_") + t;
        e.panCaption = QStringLiteral("label_") + t + QStringLiteral("_PAN");
        e.panSlider = QStringLiteral("horizontalSlider_") + t + QStringLiteral("_Pan");
        e.left = QStringLiteral("toolButton_") + t + QStringLiteral("_L");
        e.right = QStringLiteral("toolButton_") + t + QStringLiteral("_R");
        e.subPrefix = QStringLiteral("toolButton_") + t + QStringLiteral("_SUB");
        e.level = QStringLiteral("label_") + t;
        e.fader = QStringLiteral("horizontalSlider_") + t;
    };
    if (ch < 24) {
        // Names count from 1 but meters keep the 0-based channel: ch 6 gives lineEdit_Name_CH7,
        // toolButton_48V_CH7 and vumeter_in_L_6.
        all(QStringLiteral("CH%1").arg(ch + 1));
        e.phantom = QStringLiteral("toolButton_48V_CH%1").arg(ch + 1);
        e.meterLeft = QStringLiteral("vumeter_in_L_%1").arg(ch);
    } else if (ch < 26) {
        // ch - 23 maps 24 to ST1 and 25 to ST2, while the right meters count from 0 (ch - 24),
        // giving vumeter_in_R_0 and vumeter_in_R_1.
        all(QStringLiteral("ST%1").arg(ch - 23));
        e.meterLeft = QStringLiteral("vumeter_in_L_%1").arg(ch);
        e.meterRight = QStringLiteral("vumeter_in_R_%1").arg(ch - 24);
    } else if (ch == 26) {
        // Aggregate initialisation follows the field order of Names exactly, so an entry out of
        // place lands in the wrong family. The mixed spellings are the form's names as they stand,
        // and the empty sixth entry means there is no phantom button.
        e = {"lineEdit_Name_DIG", "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital",
             "toolButton_PFL_Digital", "", "label_DIGITAL_PAN", "horizontalSlider_DIGITAL_Pan", "toolButton_DIGITAL_L",
             "toolButton_DIGITAL_R", "toolButton_DIG_SUB", "label_digital", "horizontalSlider_Digital",
             "vumeter_in_L_26", "vumeter_in_R_2"};
    } else if (ch == 27) {
        // The return strip has no pan caption or pan slider, so those two entries stay empty.
        e = {"lineEdit_Name_back", "label_T_RETURN", "toolButton_enter_Return", "toolButton_mute_Return",
             "toolButton_PFL_Return", "", "", "", "toolButton_Return_L", "toolButton_Return_R",
             "toolButton_Return_SUB", "label_Return", "horizontalSlider_Return", "vumeter_in_L_27", "vumeter_in_R_3"};
    } else if (ch < 32) {
        // n runs from 1 for ch 28 to 4 for ch 31. Fields not set here (phantom, pan, L/R, sub
        // prefix) stay empty, because effect strips have none of them.
        const int n = ch - 27;
        e.name = QStringLiteral("lineEdit_Name_FX%1").arg(n);
        e.title = QStringLiteral("label_T_Fx%1").arg(n);
        e.enter = QStringLiteral("toolButton_enter_EFF%1").arg(n);
        e.mute = QStringLiteral("toolButton_mute_EFF%1").arg(n);
        e.pfl = QStringLiteral("toolButton_PFL_EFF%1").arg(n);
        e.level = QStringLiteral("label_EFF%1").arg(n);
        e.fader = QStringLiteral("horizontalSlider_EFF%1").arg(n);
        e.meterLeft = QStringLiteral("vumeter_in_L_%1").arg(ch);
        // The right meters continue the stereo numbering: ch 30 (EFF3) gives vumeter_in_R_6.
        e.meterRight = QStringLiteral("vumeter_in_R_%1").arg(ch - 24);
    } else if (ch < 42) {
        // k runs from 1 for ch 32 to 10 for ch 41. The name field and the L/R buttons use SUB
        // while the title, the head buttons, the level and the fader use AUX.
        const int k = ch - 31;
        e.name = QStringLiteral("lineEdit_Name_SUB%1").arg(k);
        e.title = QStringLiteral("label_T_AUX%1").arg(k);
        e.enter = QStringLiteral("toolButton_enter_AUX%1").arg(k);
        e.mute = QStringLiteral("toolButton_mute_AUX%1").arg(k);
        e.pfl = QStringLiteral("toolButton_PFL_AUX%1").arg(k);
        e.left = QStringLiteral("toolButton_SUB%1_L").arg(k);
        e.right = QStringLiteral("toolButton_SUB%1_R").arg(k);
        e.level = QStringLiteral("label_AUX%1").arg(k);
        e.fader = QStringLiteral("horizontalSlider_AUX%1").arg(k);
        // Bus pages take output meters 0 to 9 and have no right meter, no pan and no sub buttons.
        e.meterLeft = QStringLiteral("vumeter_out_L_%1").arg(k - 1);
    } else {
        // Main has a pan but no L/R or sub buttons. Its left meter is the eleventh output meter
        // and its right meter is input right meter 8.
        e = {"lineEdit_Name_OUT", "label_T_MAIN", "toolButton_enter_Main", "toolButton_mute_Main",
             "toolButton_PFL_Main", "", "label_MAIN_PAN", "horizontalSlider_MAIN_Pan", "", "", "", "label_Main",
             "horizontalSlider_Main", "vumeter_out_L_10", "vumeter_in_R_8"};
    }
    // A default-constructed Names has every field empty, so any family a branch skips is expected
    // to be absent.
    return e;
}

Vumeter2 *leftMeter(const Ui_SelectView &ui, int ch)
{
    // Source strips 0 to 31 index the input array by channel; pages use ch - 32, so main (42)
    // reads vumeter_out_L[10].
    return ch < 32 ? ui.vumeter_in_L[ch] : ui.vumeter_out_L[ch - 32];
}

Vumeter2 *rightMeter(const Ui_SelectView &ui, int ch)
{
    // Only the stereo, digital, return and effect strips (24 to 31) have a right input meter, at
    // ch - 24; main uses index 8, and every other channel gets null.
    if (ch >= 24 && ch < 32)
        return ui.vumeter_in_R[ch - 24];
    return ch == 42 ? ui.vumeter_in_R[8] : nullptr;
}

// The named object, if the form has exactly one of that name and class.
bool unique(QWidget *form, const QString &name, const char *className)
{
    // findChildren searches recursively over all QObjects, layouts included. A second object of
    // the same name anywhere fails the check, as does a class that is not exactly the one named.
    const QList<QObject *> found = form->findChildren<QObject *>(name);
    return found.size() == 1 && classOf(found.first()) == QLatin1String(className);
}

} // namespace

// QTest runs the private slots in declaration order. Each *_data slot supplies the rows for the
// slot of the same name without the suffix.
class TstSelectViewForm : public QObject
{
    Q_OBJECT
private slots:
    void censusOfObjects();
    void everyObjectNamedOnce();
    void regionsAndStack();
    void sourceRow();
    void familyNames_data();
    void familyNames();
    void stripComposition_data();
    void stripComposition();
    void headBlock();
    void startingLooks();
    void panBlocks();
    void routingBlocks();
    void faderBlocks();
    void effectStrips();
    void outputPages();
    void masterColumnAndSelector();
    void laidOutSizes();
    void tabOrder();
    void sourceTexts();
    void englishTextsWhenTranslated();
    // Drops the single form that familyNames built and kept across all of its rows.
    void cleanupTestCase() { m_shared.reset(); }

private:
    // Stays null until the first familyNames row runs.
    std::unique_ptr<Form> m_shared;
};


// Counts are checked class by class, so a failure names the class and the count actually found.
void TstSelectViewForm::censusOfObjects()
{
    Form f;
    const Census c = census(&f.widget);
    const QMap<QString, int> expected = {
        {"QToolButton", 464}, {"QWidget", 175},    {"QHBoxLayout", 152}, {"QLabel", 133},      {"QGridLayout", 127},
        {"QVBoxLayout", 93},  {"DSlider", 71},     {"QFrame", 60},       {"Vumeter2", 52},     {"QLineEdit", 43},
        {"QSpacerItem", 13},  {"QProgressBar", 6}, {"QScrollArea", 2},   {"QStackedWidget", 1},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(c.byClass.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(c.byClass.value(it.key()))));
    // QMap keeps its keys sorted, so comparing the two key lists shows that the form made no class
    // outside the table.
    QCOMPARE(QStringList(c.byClass.keys()), QStringList(expected.keys()));
    // 464 + 175 + 152 + 133 + 127 + 93 + 71 + 60 + 52 + 43 + 13 + 6 + 2 + 1 = 1392.
    QCOMPARE(c.total, 1392);
}

void TstSelectViewForm::everyObjectNamedOnce()
{
    Form f;
    const Census c = census(&f.widget);
    // setupUi gives the bare widget the name SelectView, which the root style sheet selector
    // relies on.
    QCOMPARE(f.widget.objectName(), QStringLiteral("SelectView"));
    QStringList seen;
    // Duplicates are found with a growing list, and an empty name fails before the duplicate
    // check.
    for (const QString &name : c.names) {
        QVERIFY2(!name.isEmpty(), "an object without a name");
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen << name;
    }

    // A widget that has a name already keeps it.
    QWidget named;
    // This second build checks that setupUi leaves an existing name unchanged and only names a
    // widget that has none.
    named.setObjectName(QStringLiteral("other"));
    Ui_SelectView ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("other"));
}

void TstSelectViewForm::regionsAndStack()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // The form's designed size is checked before any window is shown.
    QCOMPARE(f.widget.size(), QSize(1321, 653));
    QCOMPARE(f.widget.styleSheet(), QStringLiteral("QWidget#SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}"));
    QCOMPARE(f.widget.layout(), static_cast<QLayout *>(ui.gridLayout_60));
    QCOMPARE(ui.gridLayout_60->spacing(), 0);
    QCOMPARE(ui.gridLayout_60->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(ui.gridLayout_60->count(), 4);

    struct Cell
    {
        QWidget *w;
        int row, column, rowSpan, columnSpan;
    };
    // Sources fill column 0 and the stack fills column 1, both over two rows. The send scroll area
    // sits above frame_LR in column 2.
    const Cell cells[] = {{ui.scrollArea, 0, 0, 2, 1}, {ui.stackedWidget, 0, 1, 2, 1},
                          {ui.scrollArea_send, 0, 2, 1, 1}, {ui.frame_LR, 1, 2, 1, 1}};
    for (const Cell &cell : cells) {
        int r, c, rs, cs;
        // indexOf finds the widget's item, and the position is compared as one list, so a single
        // failure shows all four numbers.
        ui.gridLayout_60->getItemPosition(ui.gridLayout_60->indexOf(cell.w), &r, &c, &rs, &cs);
        QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({cell.row, cell.column, cell.rowSpan, cell.columnSpan}));
    }

    // Stack: main first, then the buses; the form leaves page_AUX10 current.
    QCOMPARE(ui.stackedWidget->count(), 11);
    // The stack holds main first, but the page array puts the buses at 0 to 9. page[k - 1] is
    // therefore stack entry k, and page[MainPage] is entry 0.
    QCOMPARE(nameOf(ui.stackedWidget->widget(0)), QStringLiteral("page_MAIN"));
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(nameOf(ui.stackedWidget->widget(k)), QStringLiteral("page_AUX%1").arg(k));
        QCOMPARE(ui.page[k - 1], ui.stackedWidget->widget(k));
    }
    QCOMPARE(ui.page[Ui_SelectView::MainPage], ui.stackedWidget->widget(0));
    // Index 10 is the last stack entry, AUX10, which the array holds as page[9].
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[9]);
    QCOMPARE(ui.stackedWidget->minimumSize(), QSize(80, 0));
    // The stack is fixed at 80 wide but unbounded in height (formcheck's Max).
    QCOMPARE(ui.stackedWidget->maximumSize(), QSize(80, Max));
    QCOMPARE(ui.stackedWidget->styleSheet(),
             QStringLiteral("QFrame{\n\tborder:0px;\n}\n\nQLabel\n{\ncolor: rgb(255, 255, 255);\n}\n\n"));

    QVERIFY(ui.scrollArea->widgetResizable());
    QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
    // Only the start and the end of this long style sheet are pinned.
    QVERIFY(ui.scrollArea->styleSheet().startsWith(QLatin1String("QScrollArea\n{\n\tbackground-color: rgba(60, 60, 60,0);")));
    QVERIFY(ui.scrollArea->styleSheet().endsWith(
        QLatin1String(" QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {\n     background: none;\n }")));
    QCOMPARE(ui.scrollAreaWidgetContents->styleSheet(),
             QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgba(60, 60, 60,0);\n}"));
}

// The scrolling row holds 34 items: the 24 mono frames, the divider, the eight other source
// frames, then a stretching spacer.
void TstSelectViewForm::sourceRow()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    QHBoxLayout *row = ui.horizontalLayout;
    QCOMPARE(ui.scrollAreaWidgetContents->layout(), static_cast<QLayout *>(row));
    QCOMPARE(row->spacing(), 2);
    QCOMPARE(row->contentsMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(row->count(), 34);
    for (int ch = 0; ch < 32; ++ch) {
        // The divider takes item 24, so later strips move up by one: ch 24 is item 25 and ch 31 is
        // item 32.
        const int item = ch < 24 ? ch : ch + 1;
        QCOMPARE(row->itemAt(item)->widget(), static_cast<QWidget *>(ui.frame[ch]));
        QCOMPARE(ui.frame[ch]->parentWidget(), ui.scrollAreaWidgetContents);
    }
    QCOMPARE(row->itemAt(24)->widget(), static_cast<QWidget *>(ui.label_13));
    // spacerItem() is null for a widget or layout item, so the QVERIFY also fails if something
    // else took the last slot.
    QSpacerItem *spacer = row->itemAt(33)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(40, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    // The divider.
    QCOMPARE(ui.label_13->minimumSize(), QSize(20, 0));
    QCOMPARE(ui.label_13->maximumSize(), QSize(20, Max));
    QCOMPARE(ui.label_13->text(), QString());
    QCOMPARE(ui.label_13->styleSheet(), QStringLiteral("QLabel{\n\t\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px "
                                                       "solid rgb(100, 100, 100);\n\tborder-radius:20px;\n}\n\n\n\n"));
}

void TstSelectViewForm::familyNames_data()
{
    QTest::addColumn<int>("ch");
    // One row for each of the 43 channels, named by index.
    for (int ch = 0; ch < 43; ++ch)
        QTest::newRow(qPrintable(QStringLiteral("channel %1").arg(ch))) << ch;
}

void TstSelectViewForm::familyNames()
{
    QFETCH(int, ch);
    // Built on the first row and kept, because every row only reads the form; cleanupTestCase
    // frees it.
    if (!m_shared)
        m_shared.reset(new Form);   // read only: one form for every row
    Form &f = *m_shared;
    const Ui_SelectView &ui = f.ui;
    const Names e = namesOf(ch);
    QWidget *w = &f.widget;

    struct Member
    {
        const QObject *object;
        QString expected;
        const char *className;
    };
    // Each family pairs the ui pointer with the name namesOf expects. toolButton_48V is only
    // indexed below 24, and for the other channels the slot is null with an empty expected name.
    const Member members[] = {
        {ui.lineEdit_Name[ch], e.name, "QLineEdit"},
        {ui.label_T[ch], e.title, "QLabel"},
        {ui.toolButton_enter[ch], e.enter, "QToolButton"},
        {ui.toolButton_mute[ch], e.mute, "QToolButton"},
        {ui.toolButton_PFL[ch], e.pfl, "QToolButton"},
        {ch < 24 ? ui.toolButton_48V[ch] : nullptr, e.phantom, "QToolButton"},
        {ui.label_PAN[ch], e.panCaption, "QLabel"},
        {ui.horizontalSlider_Pan[ch], e.panSlider, "DSlider"},
        {ui.toolButton_L[ch], e.left, "QToolButton"},
        {ui.toolButton_R[ch], e.right, "QToolButton"},
        {ui.label_level[ch], e.level, "QLabel"},
        {ui.horizontalSlider[ch], e.fader, "DSlider"},
        {leftMeter(ui, ch), e.meterLeft, "Vumeter2"},
        {rightMeter(ui, ch), e.meterRight, "Vumeter2"},
    };
    // Whatever the object is, its name must match the expected one. Only a named family is also
    // checked for uniqueness and exact class.
    for (const Member &m : members) {
        QCOMPARE(nameOf(m.object), m.expected);
        if (!m.expected.isEmpty()) {
            QVERIFY2(unique(w, m.expected, m.className), qPrintable(m.expected));
            QCOMPARE(classOf(m.object), QLatin1String(m.className));
        }
    }
    // Each channel below 28 has eight sub buttons, named prefix + 1 to 8: ch 0 gives
    // toolButton_CH1_SUB1 to toolButton_CH1_SUB8. Above 27, subPrefix is empty and the array is
    // not indexed.
    for (int j = 0; j < 8; ++j) {
        const QString expected = e.subPrefix.isEmpty() ? QString() : e.subPrefix + QString::number(j + 1);
        QCOMPARE(nameOf(ch < 28 ? ui.toolButton_SUB[ch][j] : nullptr), expected);
        if (!expected.isEmpty())
            QVERIFY2(unique(w, expected, "QToolButton"), qPrintable(expected));
    }
    // A channel without a member of a family finds nothing by that family's names.
    if (ch >= 24 && ch < 28)
        QVERIFY(w->findChildren<QObject *>(QStringLiteral("toolButton_48V_CH%1").arg(ch + 1)).isEmpty());
}

// Each row lists a frame's layout items in order. vbox is the pan block; in source strips the
// first grid is the routing block and the last grid is the fader block.
void TstSelectViewForm::stripComposition_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QStringList>("expected");
    const QString vbox = QStringLiteral("layout:QVBoxLayout");
    const QString grid = QStringLiteral("layout:QGridLayout");
    QTest::newRow("CH7") << 6
                         << QStringList{"lineEdit_Name_CH7", "label_T_CH7", "toolButton_enter_CH7", "toolButton_mute_CH7",
                                        "toolButton_PFL_CH7", "toolButton_48V_CH7", vbox, grid, "label_CH7", grid};
    // In stereo, digital and return strips a blank label takes the 48V button's place in the head.
    QTest::newRow("ST2") << 25
                         << QStringList{"lineEdit_Name_ST2", "label_T_ST2", "toolButton_enter_ST2", "toolButton_mute_ST2",
                                        "toolButton_PFL_ST2", "label_20", vbox, grid, "label_ST2", grid};
    QTest::newRow("digital") << 26
                             << QStringList{"lineEdit_Name_DIG", "label_T_Digital", "toolButton_enter_digital",
                                            "toolButton_mute_digital", "toolButton_PFL_Digital", "label_18", vbox,
                                            grid, "label_digital", grid};
    QTest::newRow("return") << 27
                            << QStringList{"lineEdit_Name_back", "label_T_RETURN", "toolButton_enter_Return",
                                           "toolButton_mute_Return", "toolButton_PFL_Return", "label_34", vbox, grid,
                                           "label_Return", grid};
    // Effect strips have no routing grid: the pan-place vbox is followed by a blank label and the
    // empty frame_sned placeholder (ch + 7 = 37).
    QTest::newRow("EFF3") << 30
                          << QStringList{"lineEdit_Name_FX3", "label_T_Fx3", "toolButton_enter_EFF3", "toolButton_mute_EFF3",
                                         "toolButton_PFL_EFF3", vbox, "label_46", "frame_sned_37", "label_EFF3", grid};
    // Bus pages replace pan and routing with the L/R frame and a spacer that pushes the level and
    // fader to the foot.
    QTest::newRow("SUB4 page") << 35
                               << QStringList{"lineEdit_Name_SUB4", "label_T_AUX4", "toolButton_enter_AUX4",
                                              "toolButton_mute_AUX4", "toolButton_PFL_AUX4", "frame_LR_AUX4", "spacer",
                                              "label_AUX4", grid};
    // Channel 40 keeps its L/R buttons in Frame_AUX1 rather than in a frame_LR_AUX frame.
    QTest::newRow("AUX1 page") << 40
                               << QStringList{"lineEdit_Name_SUB9", "label_T_AUX9", "toolButton_enter_AUX9",
                                              "toolButton_mute_AUX9", "toolButton_PFL_AUX9", "Frame_AUX1", "spacer",
                                              "label_AUX9", grid};
    // Main has a pan vbox where the buses have their L/R frame.
    QTest::newRow("main page") << 42
                               << QStringList{"lineEdit_Name_OUT", "label_T_MAIN", "toolButton_enter_Main",
                                              "toolButton_mute_Main", "toolButton_PFL_Main", vbox, "spacer",
                                              "label_Main", grid};
}

void TstSelectViewForm::stripComposition()
{
    QFETCH(int, ch);
    QFETCH(QStringList, expected);
    Form f;
    QFrame *frame = f.ui.frame[ch];
    // The whole item list is compared at once, so one failure shows the full composition.
    QCOMPARE(items(frame->layout()), expected);
    // Every widget of the strip hangs on its frame, but the L/R buttons (in
    // their frame) and the meters (in their columns).
    for (QWidget *w : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!w->objectName().startsWith(QLatin1String("vumeter")));
    // Channels from 32 up are stack pages, with spacing 8 and a minimum height of 380; source
    // strips use 2 and 280.
    const bool page = ch >= 32;
    QCOMPARE(frame->layout()->spacing(), page ? 8 : 2);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(frame->minimumSize(), QSize(80, page ? 380 : 280));
}

void TstSelectViewForm::headBlock()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    for (int ch = 0; ch < 43; ++ch) {
        QLineEdit *edit = ui.lineEdit_Name[ch];
        // Every name field hangs directly on its own strip frame.
        QCOMPARE(edit->parentWidget(), static_cast<QWidget *>(ui.frame[ch]));
        QCOMPARE(edit->minimumSize(), QSize(0, 30));
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->styleSheet(), QStringLiteral("background-color: rgb(40, 40, 40);\ncolor: rgb(255, 255, 255);"));

        QLabel *title = ui.label_T[ch];
        QCOMPARE(title->minimumSize(), QSize(60, 30));
        QCOMPARE(title->maximumSize(), QSize(60, 30));
        QCOMPARE(title->font().pointSize(), 10);
        QVERIFY(title->font().bold());
        // Built with fromUtf8 because the expected sheet holds a non-ASCII character between the
        // colour numbers, and it is compared byte for byte.
        QCOMPARE(title->styleSheet(), QString::fromUtf8("QLabel{\n\tbackground-color: rgb(255, 255, 255\xEF\xBC\x8C"
                                                        "0);\n\tborder:0px;\n} "));
        // The three head buttons are fixed at 60 by 30 and are plain push buttons, not toggles.
        for (QToolButton *b : {ui.toolButton_enter[ch], ui.toolButton_mute[ch], ui.toolButton_PFL[ch]}) {
            QCOMPARE(b->minimumSize(), QSize(60, 30));
            QCOMPARE(b->maximumSize(), QSize(60, 30));
            QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            QVERIFY(!b->isCheckable());
        }
        // Only the start of the enter button's sheet is pinned.
        QVERIFY(ui.toolButton_enter[ch]->styleSheet().startsWith(
            QLatin1String("QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;")));
    }
    // The 48V blank labels of the stereo, digital and return strips.
    const char *blanks[] = {"label_19", "label_20", "label_18", "label_34"};
    // ch 24 to 27 map to label_19, label_20, label_18 and label_34, the same labels
    // stripComposition expects in the head of those strips.
    for (int ch = 24; ch < 28; ++ch) {
        QLabel *blank = ui.label_blank[ch];
        QCOMPARE(nameOf(blank), QLatin1String(blanks[ch - 24]));
        QCOMPARE(blank->minimumSize(), QSize(0, 30));
        QCOMPARE(blank->maximumSize(), QSize(Max, 30));
        QCOMPARE(blank->text(), QString());
        QCOMPARE(blank->styleSheet(), QStringLiteral("QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(189, 0, "
                                                     "0);\n\tbackground-color: rgba(206, 206, 206,0);\n}\n"));
    }
}

void TstSelectViewForm::startingLooks()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // By the colour each look is known by.
    auto look = [](QWidget *w) {
        const QString s = w->styleSheet();
        if (s.contains(QLatin1String("rgb(229, 74, 74)")))
            return QStringLiteral("bright red");
        if (s.contains(QLatin1String("rgba(83, 26, 26,0)")))
            return QStringLiteral("clear");
        if (s.contains(QLatin1String("rgb(83, 26, 26)")))
            return QStringLiteral("dark red");
        if (s.contains(QLatin1String("rgb(223, 223, 89)")))
            return QStringLiteral("yellow");
        if (s.contains(QLatin1String("rgb(83, 83, 33)")))
            return QStringLiteral("dark olive");
        if (s.contains(QLatin1String("rgb(120, 239, 118)")))
            return QStringLiteral("bright green");
        if (s.contains(QLatin1String("rgb(41, 83, 41)")))
            return QStringLiteral("dark green");
        return s;
    };
    for (int ch = 0; ch < 43; ++ch) {
        // Channel 0 starts in the dark look, channel 1 has a clear mute, and every other channel
        // starts bright: for example, ch 5 gives a bright red mute, a yellow PFL and a bright
        // green 48V.
        const QString mute = ch == 0 ? "dark red" : ch == 1 ? "clear" : "bright red";
        const QString pfl = ch == 0 ? "dark olive" : "yellow";
        QCOMPARE(look(ui.toolButton_mute[ch]), mute);
        QCOMPARE(look(ui.toolButton_PFL[ch]), pfl);
        if (ch < 24)
            QCOMPARE(look(ui.toolButton_48V[ch]), QString(ch == 0 ? "dark green" : "bright green"));
    }
    // One whole bright-red mute sheet is pinned, including its hover and pressed states.
    QCOMPARE(ui.toolButton_mute[2]->styleSheet(),
             QStringLiteral("QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0, 0,0);\n\t\n"
                            "\tbackground-color: rgb(229, 74, 74);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(255, "
                            "79, 79);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}"));
}

void TstSelectViewForm::panBlocks()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    int sliders = 0;
    for (int ch = 0; ch < 43; ++ch) {
        DSlider *s = ui.horizontalSlider_Pan[ch];
        QLabel *caption = ui.label_PAN[ch];
        // Pan exists on channels 0 to 26 and on main: 27 + 1 = 28 sliders, which the final count
        // confirms.
        const bool has = ch <= 26 || ch == 42;
        QCOMPARE(s != nullptr, has);
        QCOMPARE(caption != nullptr, has);
        if (!has)
            continue;
        ++sliders;
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 200);
        // The pan range is 0 to 200. Channel 0 starts at 60 and every other channel at 50.
        QCOMPARE(s->value(), ch == 0 ? 60 : 50);
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->tickPosition(), QSlider::NoTicks);
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 10);
        QVERIFY(s->styleSheet().contains(QLatin1String("border-image: url(:/new/prefix1/image/button2.png);")));
        const bool stereo = ch == 24 || ch == 25;
        // Stereo pan sliders may stretch from 50 wide; all others are fixed at 60.
        QCOMPARE(s->minimumSize(), stereo ? QSize(50, 20) : QSize(60, 20));
        QCOMPARE(s->maximumSize(), stereo ? QSize(Max, 20) : QSize(60, 20));
        // Captions of ch 9 to 23 and of the stereo strips may stretch from 20 to 2000; the rest
        // are fixed at 60.
        const bool wide = (ch >= 9 && ch <= 23) || stereo;
        QCOMPARE(caption->minimumSize(), wide ? QSize(20, 20) : QSize(60, 20));
        QCOMPARE(caption->maximumSize(), wide ? QSize(2000, 20) : QSize(60, 20));
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
        QCOMPARE(caption->text(), QStringLiteral("L"));
        // Caption above slider in a layout of their own, spacing 0.
        QLayout *pan = nullptr;
        // Searches the frame's direct child layouts for the one holding the slider; if several
        // held it, the last would be taken.
        for (int i = 0; i < ui.frame[ch]->layout()->count(); ++i)
            if (QLayout *l = ui.frame[ch]->layout()->itemAt(i)->layout())
                if (l->indexOf(s) >= 0)
                    pan = l;
        QVERIFY(pan);
        // The caption comes first, so it sits above the slider.
        QCOMPARE(widgetNames(pan), QStringList({caption->objectName(), s->objectName()}));
        QCOMPARE(pan->spacing(), 0);
    }
    QCOMPARE(sliders, 28);

    // The placeholders of the return and effect strips.
    const int numbers[5][2] = {{4, 8}, {3, 5}, {6, 7}, {48, 49}, {44, 45}};
    // ch 27 to 31 each carry two empty placeholder labels, numbered from the table: ch 29 gives
    // label_DIGITAL_L_6 and label_DIGITAL_L_7.
    for (int ch = 27; ch < 32; ++ch)
        for (int i = 0; i < 2; ++i) {
            QLabel *l = ui.label_panPlaceholder[ch][i];
            QCOMPARE(nameOf(l), QStringLiteral("label_DIGITAL_L_%1").arg(numbers[ch - 27][i]));
            // The first placeholder spans 20 to 2000 wide and the second 50 to Max.
            QCOMPARE(l->minimumSize(), i == 0 ? QSize(20, 20) : QSize(50, 20));
            QCOMPARE(l->maximumSize(), i == 0 ? QSize(2000, 20) : QSize(Max, 20));
            QCOMPARE(l->alignment(), Qt::AlignCenter);
            QCOMPARE(l->text(), QString());
        }
}

void TstSelectViewForm::routingBlocks()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    for (int ch = 0; ch < 28; ++ch) {
        QGridLayout *grid = nullptr;
        // The first grid among the frame's direct layouts is the routing block, because it
        // precedes the fader grid in every strip below 28.
        for (int i = 0; i < ui.frame[ch]->layout()->count(); ++i)
            if (auto *g = qobject_cast<QGridLayout *>(ui.frame[ch]->layout()->itemAt(i)->layout()))
                if (!grid)
                    grid = g;
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 0);
        // Five rows in one column: L/R, then the sub buttons in pairs S1/S2 to S7/S8.
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->columnCount(), 1);
        const QToolButton *rows[5][2] = {
            {ui.toolButton_L[ch], ui.toolButton_R[ch]},
            {ui.toolButton_SUB[ch][0], ui.toolButton_SUB[ch][1]}, {ui.toolButton_SUB[ch][2], ui.toolButton_SUB[ch][3]},
            {ui.toolButton_SUB[ch][4], ui.toolButton_SUB[ch][5]}, {ui.toolButton_SUB[ch][6], ui.toolButton_SUB[ch][7]}};
        const char *texts[5][2] = {{"L", "R"}, {"S1", "S2"}, {"S3", "S4"}, {"S5", "S6"}, {"S7", "S8"}};
        for (int r = 0; r < 5; ++r) {
            // Each row is a horizontal box whose widgets are exactly the pair, left first.
            auto *row = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(r, 0)->layout());
            QVERIFY(row);
            QCOMPARE(row->spacing(), 1);
            QCOMPARE(widgetNames(row), QStringList({rows[r][0]->objectName(), rows[r][1]->objectName()}));
            for (int side = 0; side < 2; ++side) {
                const QToolButton *b = rows[r][side];
                QCOMPARE(b->text(), QLatin1String(texts[r][side]));
                // Minimum and maximum are both 28 by 24, so the expanding horizontal policy cannot
                // change the size.
                QCOMPARE(b->minimumSize(), QSize(28, 24));
                QCOMPARE(b->maximumSize(), QSize(28, 24));
                QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
                QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
                QVERIFY(b->styleSheet().contains(QLatin1String("background-color: rgb(60, 60,60);")));
            }
        }
    }
    // Bus pages: L and R in a 59 x 26 frame, light green, borders facing away.
    for (int ch = 32; ch < 42; ++ch) {
        // On bus pages L and R share one parent frame, fixed at 59 by 26.
        QWidget *lr = ui.toolButton_L[ch]->parentWidget();
        QCOMPARE(ui.toolButton_R[ch]->parentWidget(), lr);
        QCOMPARE(lr->minimumSize(), QSize(59, 26));
        QCOMPARE(lr->maximumSize(), QSize(59, 26));
        QCOMPARE(lr->layout()->spacing(), 1);
        QCOMPARE(lr->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
        QVERIFY(ui.toolButton_L[ch]->styleSheet().contains(QLatin1String("border-right:0px;")));
        QVERIFY(ui.toolButton_R[ch]->styleSheet().contains(QLatin1String("border-left:0px;")));
        // isVisibleTo works without showing the window: it checks that the frame is not hidden
        // within its parent.
        QVERIFY(lr->isVisibleTo(lr->parentWidget()));
    }
    // The last two buses keep their buttons in Frame_AUX1 and Frame_AUX2.
    QCOMPARE(ui.toolButton_L[40]->parentWidget(), static_cast<QWidget *>(ui.Frame_AUX1));
    QCOMPARE(ui.toolButton_L[41]->parentWidget(), static_cast<QWidget *>(ui.Frame_AUX2));
    QCOMPARE(ui.toolButton_L[42], nullptr);
    // Effect strips have no L/R buttons at all.
    for (int ch = 28; ch < 32; ++ch)
        QVERIFY(!ui.toolButton_L[ch] && !ui.toolButton_R[ch]);
}

void TstSelectViewForm::faderBlocks()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    for (int ch = 0; ch < 43; ++ch) {
        DSlider *s = ui.horizontalSlider[ch];
        QCOMPARE(s->minimum(), 0);
        // The fader range is 0 to 250. Channel 0 starts at 0 and every other channel at 50.
        QCOMPARE(s->maximum(), 250);
        QCOMPARE(s->value(), ch == 0 ? 0 : 50);
        QCOMPARE(s->orientation(), Qt::Vertical);
        QCOMPARE(s->tickPosition(), QSlider::TicksBothSides);
        QVERIFY(s->hasTracking());
        QVERIFY(!s->invertedAppearance() && !s->invertedControls());
        // Pages allow a taller minimum fader (180) than source strips (140).
        QCOMPARE(s->minimumSize(), QSize(60, ch >= 32 ? 180 : 140));
        QCOMPARE(s->maximumSize(), QSize(60, 250));
        // The resource path includes a space before ".png", as it stands.
        QVERIFY(s->styleSheet().contains(QLatin1String("url(:/new/prefix1/image/Fader_hover .png)")));

        QLabel *level = ui.label_level[ch];
        QCOMPARE(level->minimumSize(), QSize(60, 20));
        QCOMPARE(level->maximumSize(), QSize(60, 20));
        QCOMPARE(level->text(), QString());
        QCOMPARE(level->styleSheet(), QStringLiteral("QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}"));

        // The fader grid: the fader at (0, 0), meter columns beside it.
        QLayout *frameLayout = ui.frame[ch]->layout();
        // The fader grid is always the last item of the frame's layout.
        auto *grid = qobject_cast<QGridLayout *>(frameLayout->itemAt(frameLayout->count() - 1)->layout());
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(s));
        // These grids report the frame layout's spacing (2 on strips, 8 on pages); the others
        // report 0. For example, ch 35 gives 8, and ch 25 and ch 40 give 0.
        const bool inherits = ch < 24 || (ch >= 32 && ch < 40);
        QCOMPARE(grid->spacing(), inherits ? (ch < 32 ? 2 : 8) : 0);
        // Stereo, digital, return and effect strips, AUX9, AUX10 and main have a second meter
        // column, making three columns in all.
        const bool twoColumns = (ch >= 24 && ch < 32) || ch >= 40;
        QCOMPARE(grid->columnCount(), twoColumns ? 3 : 2);

        QWidget *column = grid->itemAtPosition(0, 1)->widget();
        // The meter column is a widget whose three-row grid puts the meter in the middle row, with
        // stretches of 2, 8 and 1 above and below it.
        QCOMPARE(column->minimumSize(), QSize(0, 240));
        QCOMPARE(column->maximumSize(), QSize(7, 296));
        auto *cells = qobject_cast<QGridLayout *>(column->layout());
        QCOMPARE(cells->spacing(), 0);
        QCOMPARE(cells->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(cells->itemAtPosition(1, 0)->widget(), static_cast<QWidget *>(leftMeter(ui, ch)));
        QCOMPARE(QList<int>({cells->rowStretch(0), cells->rowStretch(1), cells->rowStretch(2)}), QList<int>({2, 8, 1}));
        QCOMPARE(leftMeter(ui, ch)->minimumSize(), QSize(0, 160));
        QCOMPARE(leftMeter(ui, ch)->maximumSize(), QSize(Max, 160));
        if (twoColumns) {
            QWidget *second = grid->itemAtPosition(0, 2)->widget();
            auto *secondCells = qobject_cast<QGridLayout *>(second->layout());
            // rightMeter is null only for ch 40 and 41 among the three-column strips, so only
            // those two take the empty-column branch.
            if (rightMeter(ui, ch)) {
                QCOMPARE(secondCells->itemAtPosition(1, 0)->widget(), static_cast<QWidget *>(rightMeter(ui, ch)));
            } else {
                // AUX1 and AUX2: an empty column of two fillers.
                QCOMPARE(secondCells->count(), 2);
                QVERIFY(second->findChildren<Vumeter2 *>().isEmpty());
                QCOMPARE(secondCells->rowStretch(0), 2);
                QCOMPARE(second->maximumSize(), QSize(7, 296));
            }
        }
    }
}

void TstSelectViewForm::effectStrips()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // ch 28 to 31 map to frame_20, frame_21, frame_50 and frame_48, and to blank labels 32, 33, 46
    // and 45.
    const char *frames[] = {"frame_20", "frame_21", "frame_50", "frame_48"};
    const char *blanks[] = {"label_32", "label_33", "label_46", "label_45"};
    for (int ch = 28; ch < 32; ++ch) {
        QCOMPARE(nameOf(ui.frame[ch]), QLatin1String(frames[ch - 28]));
        // Only the first effect strip is capped at 80; the other three may widen to 100.
        QCOMPARE(ui.frame[ch]->maximumSize(), QSize(ch == 28 ? 80 : 100, Max));
        QCOMPARE(nameOf(ui.label_blank[ch]), QLatin1String(blanks[ch - 28]));
        QFrame *placeholder = ui.frame_sned[ch];
        // The placeholder is numbered ch + 7, from 35 to 38, and holds an empty layout.
        QCOMPARE(nameOf(placeholder), QStringLiteral("frame_sned_%1").arg(ch + 7));
        QCOMPARE(placeholder->minimumSize(), QSize(59, 120));
        QCOMPARE(placeholder->maximumSize(), QSize(59, 120));
        QCOMPARE(placeholder->layout()->count(), 0);
        QCOMPARE(placeholder->layout()->spacing(), 1);
        // Only the three head buttons and the fader exist under an effect frame, recursively.
        QVERIFY(ui.frame[ch]->findChildren<QToolButton *>().size() == 3);
        QVERIFY(ui.frame[ch]->findChildren<DSlider *>().size() == 1);
    }
    // Every other source strip is capped at 80 wide.
    for (int ch = 0; ch < 28; ++ch)
        QCOMPARE(ui.frame[ch]->maximumSize(), QSize(80, Max));
}

void TstSelectViewForm::outputPages()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // p runs over the page array: 0 to 9 are AUX1 to AUX10 and 10 is main, so the page's channel
    // is 32 + p.
    for (int p = 0; p < 11; ++p) {
        QWidget *page = ui.page[p];
        const int ch = 32 + p;
        QCOMPARE(nameOf(page), p == 10 ? QStringLiteral("page_MAIN") : QStringLiteral("page_AUX%1").arg(p + 1));
        QLayout *layout = page->layout();
        // Only AUX10's page (ch 41) uses a grid layout; the others use vertical boxes, each
        // holding just the page's frame.
        QCOMPARE(classOf(layout), QLatin1String(ch == 41 ? "QGridLayout" : "QVBoxLayout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget *>(ui.frame[ch]));
        QCOMPARE(ui.frame[ch]->maximumSize(), QSize(80, Max));
        QCOMPARE(ui.frame[ch]->styleSheet(), QStringLiteral("QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder-top:0px;"
                                                            "\n\tborder-left:2px solid rgb(80,80,80);\n}"));
    }
    // Frame_AUX1 sits inside the strip frame, which in turn sits on the page.
    QCOMPARE(nameOf(ui.Frame_AUX1->parentWidget()->parentWidget()), QStringLiteral("page_AUX9"));
    QCOMPARE(nameOf(ui.Frame_AUX2->parentWidget()->parentWidget()), QStringLiteral("page_AUX10"));
    // Main shows two meters, while AUX9 and AUX10 show one each. Main has only its three head
    // buttons.
    QCOMPARE(ui.page[10]->findChildren<Vumeter2 *>().size(), 2);
    QCOMPARE(ui.page[8]->findChildren<Vumeter2 *>().size(), 1);
    QCOMPARE(ui.page[9]->findChildren<Vumeter2 *>().size(), 1);
    QCOMPARE(ui.page[10]->findChildren<QToolButton *>().size(), 3);
    QCOMPARE(ui.horizontalSlider_Pan[42]->value(), 50);

    // The spacer keeps level caption and fader at the foot of every page.
    for (int ch = 32; ch < 43; ++ch) {
        QLayout *l = ui.frame[ch]->layout();
        // On every page a spacer is third from the end, followed by the level label and the fader
        // grid.
        QSpacerItem *spacer = l->itemAt(l->count() - 3)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 40));
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
}

void TstSelectViewForm::masterColumnAndSelector()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // The master meter column is fixed at 55 by 360.
    QCOMPARE(ui.frame_LR->minimumSize(), QSize(55, 360));
    QCOMPARE(ui.frame_LR->maximumSize(), QSize(55, 360));
    QCOMPARE(ui.horizontalLayout_21->contentsMargins(), QMargins(10, 0, 10, 0));
    // progressBar_L and progressBar_R are frames, not bars, and each stacks three bars with
    // segment 3 on top.
    QCOMPARE(widgetNames(ui.horizontalLayout_21), QStringList({"progressBar_L", "progressBar_R"}));
    QCOMPARE(widgetNames(ui.verticalLayout_32), QStringList({"progressBar_L3", "progressBar_L2", "progressBar_L1"}));
    QCOMPARE(widgetNames(ui.verticalLayout_33), QStringList({"progressBar_R3", "progressBar_R2", "progressBar_R1"}));
    QCOMPARE(classOf(ui.progressBar_L), QLatin1String("QFrame"));
    QCOMPARE(ui.progressBar_L->minimumSize(), QSize(17, 352));

    struct Bar
    {
        QProgressBar *bar;
        int height, minimum, maximum;
    };
    // The three segments split the range 0–90, 90–120 and 120–127 over heights of 200, 110 and 40
    // pixels.
    const Bar bars[] = {{ui.progressBar_L1, 200, 0, 90},   {ui.progressBar_L2, 110, 90, 120},
                        {ui.progressBar_L3, 40, 120, 127}, {ui.progressBar_R1, 200, 0, 90},
                        {ui.progressBar_R2, 110, 90, 120}, {ui.progressBar_R3, 40, 120, 127}};
    for (const Bar &b : bars) {
        QCOMPARE(b.bar->minimumSize(), QSize(15, b.height));
        QCOMPARE(b.bar->maximumSize(), QSize(15, b.height));
        QCOMPARE(b.bar->minimum(), b.minimum);
        QCOMPARE(b.bar->maximum(), b.maximum);
        // Each segment starts empty, at its own minimum.
        QCOMPARE(b.bar->value(), b.minimum);
        QCOMPARE(b.bar->orientation(), Qt::Vertical);
        QCOMPARE(b.bar->format(), QString());
        QVERIFY(b.bar->isTextVisible());
        QCOMPARE(b.bar->textDirection(), QProgressBar::BottomToTop);
    }

    QCOMPARE(ui.scrollArea_send->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ui.scrollArea_send->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ui.scrollArea_send->maximumSize(), QSize(55, Max));
    QCOMPARE(ui.scrollArea_send->widget(), ui.scrollAreaWidgetContents_2);
    // The selector lists main first, then AUX1 to AUX10, followed by a spacer at item 11.
    QStringList order{"toolButton_MAIN_S"};
    for (int k = 1; k <= 10; ++k)
        order << QStringLiteral("toolButton_AUX%1_S").arg(k);
    QCOMPARE(widgetNames(ui.verticalLayout_144), order);
    QVERIFY(ui.verticalLayout_144->itemAt(11)->spacerItem());
    for (int p = 0; p < 11; ++p) {
        // In toolButton_S, indexes 0 to 9 are AUX1 to AUX10 and index 10 is main, unlike the order
        // of the layout.
        QToolButton *b = ui.toolButton_S[p];
        QCOMPARE(b->objectName(), p == 10 ? QStringLiteral("toolButton_MAIN_S") : QStringLiteral("toolButton_AUX%1_S").arg(p + 1));
        QCOMPARE(b->font().pointSize(), 9);
        QCOMPARE(b->styleSheet(), QString());
        // Button 7 has a minimum width of 46, buttons 8 and 9 are fixed at 48, and the rest span
        // 40 to 50; all are 33 high.
        QCOMPARE(b->minimumSize(), QSize(p == 7 ? 46 : p >= 8 && p < 10 ? 48 : 40, 33));
        QCOMPARE(b->maximumSize(), QSize(p >= 8 && p < 10 ? 48 : 50, 33));
    }
}

void TstSelectViewForm::laidOutSizes()
{
    Form f;
    // Real sizes only exist after the window has been shown and exposed and the layouts have run.
    f.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    const Ui_SelectView &ui = f.ui;
    for (int ch = 0; ch < 32; ++ch) {
        // ch 28 is capped at 80, so only ch 29 to 31 may settle anywhere between 80 and 100.
        if (ch < 29)
            QCOMPARE(ui.frame[ch]->width(), 80);
        else
            QVERIFY(ui.frame[ch]->width() >= 80 && ui.frame[ch]->width() <= 100);
        QVERIFY(ui.frame[ch]->height() >= 280);
    }
    // Caption 8 is fixed at 60, while caption 9 is a wide one and fills the frame's inner width
    // from its left edge.
    QCOMPARE(ui.label_PAN[8]->width(), 60);
    // Inside the frame's border and margins.
    const QRect inner = ui.frame[9]->layout()->contentsRect();
    QCOMPARE(ui.label_PAN[9]->width(), inner.width());
    QCOMPARE(ui.label_PAN[9]->x(), inner.x());
    // The stereo pan slider stretches to the full inner width.
    QCOMPARE(ui.horizontalSlider_Pan[24]->width(), ui.frame[24]->layout()->contentsRect().width());
    QCOMPARE(ui.label_13->width(), 20);
    // The level caption and the fader stand at one height in every source strip.
    for (int ch = 1; ch < 32; ++ch) {
        QCOMPARE(ui.label_level[ch]->y(), ui.label_level[0]->y());
        QCOMPARE(ui.horizontalSlider[ch]->y(), ui.horizontalSlider[0]->y());
    }
    QCOMPARE(ui.scrollArea_send->width(), 55);
    QCOMPARE(ui.toolButton_S[8]->width(), 48);
    QCOMPARE(ui.toolButton_S[0]->height(), 33);
    QCOMPARE(ui.stackedWidget->width(), 80);
}

void TstSelectViewForm::tabOrder()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // Steps along the focus chain, skipping widgets that take no Tab focus (such as labels), the
    // way Tab moves.
    auto next = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // Through a strip in building order, straight from PFL to L where there is no pan.
    QCOMPARE(next(ui.lineEdit_Name[27]), static_cast<QWidget *>(ui.toolButton_enter[27]));
    // The return strip has no pan slider, so Tab goes from PFL straight to L.
    QCOMPARE(next(ui.toolButton_PFL[27]), static_cast<QWidget *>(ui.toolButton_L[27]));
    // A stereo strip's blank label takes no focus, so PFL leads to the pan slider.
    QCOMPARE(next(ui.toolButton_PFL[24]), static_cast<QWidget *>(ui.horizontalSlider_Pan[24]));
    QCOMPARE(next(ui.horizontalSlider_Pan[24]), static_cast<QWidget *>(ui.toolButton_L[24]));
    // The last sub button leads to the fader.
    QCOMPARE(next(ui.toolButton_SUB[24][7]), static_cast<QWidget *>(ui.horizontalSlider[24]));
    // Mono strips go from PFL to the 48V button.
    QCOMPARE(next(ui.toolButton_PFL[3]), static_cast<QWidget *>(ui.toolButton_48V[3]));
    // The chain runs from strip to strip in building order: fader 3 leads to name field 4.
    QCOMPARE(next(ui.horizontalSlider[3]), static_cast<QWidget *>(ui.lineEdit_Name[4]));
}

void TstSelectViewForm::sourceTexts()
{
    Form f;
    const Ui_SelectView &ui = f.ui;
    // With no translator installed, these are the source texts.
    QCOMPARE(f.widget.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(ui.label_T[12]->text(), QStringLiteral("通道13"));
    QCOMPARE(ui.label_T[0]->text(), QStringLiteral("通道1"));
    QCOMPARE(ui.label_T[24]->text(), QStringLiteral("立体声1"));
    QCOMPARE(ui.label_T[26]->text(), QStringLiteral("数字通道"));
    QCOMPARE(ui.label_T[27]->text(), QStringLiteral("返回通道"));
    QCOMPARE(ui.label_T[31]->text(), QStringLiteral("效果4"));
    QCOMPARE(ui.label_T[40]->text(), QStringLiteral("编组9"));
    QCOMPARE(ui.label_T[41]->text(), QStringLiteral("编组10"));
    QCOMPARE(ui.label_T[42]->text(), QStringLiteral("主输出"));
    QCOMPARE(ui.toolButton_S[10]->text(), QStringLiteral("主"));
    // Buttons 0 to 6 carry the numbers 1 to 7, and buttons 7, 8 and 9 all carry 7.
    for (int p = 0; p < 10; ++p)
        QCOMPARE(ui.toolButton_S[p]->text(), QStringLiteral("辅%1").arg(p < 7 ? p + 1 : 7));
    for (int ch = 0; ch < 43; ++ch) {
        QCOMPARE(ui.toolButton_enter[ch]->text(), QStringLiteral("进入"));
        QCOMPARE(ui.toolButton_mute[ch]->text(), QStringLiteral("静音"));
        QCOMPARE(ui.toolButton_PFL[ch]->text(), QStringLiteral("监听"));
        if (ch < 24)
            QCOMPARE(ui.toolButton_48V[ch]->text(), QStringLiteral("48V"));
    }
    // L and R on the pages keep the same letters as the source strips.
    QCOMPARE(ui.toolButton_L[32]->text(), QStringLiteral("L"));
    QCOMPARE(ui.toolButton_R[41]->text(), QStringLiteral("R"));
}

void TstSelectViewForm::englishTextsWhenTranslated()
{
    // The form's texts are looked up in its own context: built while the
    // English catalogue is installed, it shows what that catalogue holds.
    QTranslator english;
    // Loads from the resource file; the test fails here if the catalogue is not in the binary.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    // Texts are set once while the form is built, so installing the translator just for
    // construction and removing it afterwards leaves the translated texts in place.
    QCoreApplication::installTranslator(&english);
    Form f;
    QCoreApplication::removeTranslator(&english);
    const Ui_SelectView &ui = f.ui;
    QCOMPARE(ui.toolButton_enter[0]->text(), QStringLiteral("ENTER"));
    QCOMPARE(ui.toolButton_mute[42]->text(), QStringLiteral("MUTE"));
    QCOMPARE(ui.toolButton_PFL[26]->text(), QStringLiteral("PFL"));
    QCOMPARE(ui.label_T[11]->text(), QStringLiteral("CH12"));
    // Channel 13's title, the stereo title and the first selector are expected to stay in the
    // source language, while neighbouring texts change.
    QCOMPARE(ui.label_T[12]->text(), QStringLiteral("通道13"));
    QCOMPARE(ui.label_T[41]->text(), QStringLiteral("SUB10"));
    QCOMPARE(ui.label_T[42]->text(), QStringLiteral("Main"));
    QCOMPARE(ui.label_T[26]->text(), QStringLiteral("DIGITAL"));
    QCOMPARE(ui.label_T[27]->text(), QStringLiteral("RET"));
    QCOMPARE(ui.label_T[24]->text(), QStringLiteral("立体声1"));
    QCOMPARE(ui.toolButton_S[10]->text(), QStringLiteral("MAIN"));
    QCOMPARE(ui.toolButton_S[0]->text(), QStringLiteral("辅1"));
    // 48V and the S labels read the same with or without the catalogue.
    QCOMPARE(ui.toolButton_48V[0]->text(), QStringLiteral("48V"));
    QCOMPARE(ui.toolButton_SUB[0][7]->text(), QStringLiteral("S8"));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because a class
// with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstSelectViewForm)
#include "tst_selectview_form.moc"
