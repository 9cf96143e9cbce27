// Every kind of channel editor on its own, with the shared chart beside it:
// its EQ and cut rows as one table over the editor kinds. Each test is one
// behaviour over the kinds and its own cases: nothing acts before a load,
// channels of other editors load nothing, titles are plain text; the EQ
// switch (any non-zero value bypasses) and the shape buttons (which set,
// never toggle); typed band values, limited and read in any locale; the Q
// box; chart drags of bands and cut handles, Q rounded as the box shows it;
// cut steps; and the pushes of cut types the combo lacks, of an exact high
// cut, of a block of EQ gains, of indexes outside the bands and shapes, and
// of another channel's shapes. Loading and pushes never send.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>
#include <memory>

#include "alldata.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "mixermessage.h"
#include "tst_chartprobe.h"
#include "tst_editorfixture.h"
#include "tst_editorkinds.h"

using kinds::bandOf;
using kinds::bandWidget;
using kinds::EditorKind;
using kinds::kindAt;

namespace {

// The chart and one editor of the kind as the channel page holds them.
struct KindPage : EditorPage<ChartProbe>
{
    const EditorKind &kind;
    ChannelEditor *editor;

    KindPage(const EditorKind &k, bool active) : kind(k)
    {
        editor = add(k.make(chart, &host));
        listenTo(editor);
        showAt(1000, 700, active);
    }
    // Loads ch as the channel page does: it becomes the current channel first.
    void enter(int ch)
    {
        AllData::currentChannel = ch;
        editor->loadChannel(ch);
    }
    void enter() { enter(kind.ch); }
    template <class T> T *band(const char *family, int b) const
    {
        return w<T>(QString::fromLatin1(bandWidget(family, b)));
    }
    kinds::EqCells cells() const { return kinds::eqCells(kind.ch); }
    int last() const { return kind.bands - 1; }
    QStringList shown() const { return everythingShown(editor); }
    // The EQ switch's text and look, and whether the chart draws the EQ bypassed.
    QString eqSwitchShown() const
    {
        auto *sw = w<QToolButton>(QStringLiteral("toolButton_eq_sw"));
        const QString sheet = sw->styleSheet();
        const QString look = sheet == QLatin1String(ChannelEditor::SwitchOnStyle)    ? QStringLiteral("on")
                           : sheet == QLatin1String(ChannelEditor::SwitchOffStyle) ? QStringLiteral("off")
                                                                                   : QStringLiteral("other");
        return sw->text() + QLatin1Char(' ') + look + (chart->bypass ? " bypassed" : " in effect");
    }
    QString sheetOf(const char *name) const { return w<QWidget>(QLatin1String(name))->styleSheet(); }
};

QString cutLabel(int side) { return side ? QStringLiteral("label_HCut") : QStringLiteral("label_LCut"); }
QString cutSlider(int side) { return side ? QStringLiteral("horizontalSlider_HCut") : QStringLiteral("horizontalSlider_LCut"); }

// Data rows, one per kind (with shape buttons only, when shapesOnly).
void everyKind(bool shapesOnly = false)
{
    QTest::addColumn<int>("kind");
    for (int k = 0; k < kinds::editorKinds().size(); ++k)
        if (!shapesOnly || kindAt(k).shapes)
            QTest::newRow(kindAt(k).name) << k;
}

// For every kind, rows(k, kind) adds its rows (after the columns the caller added and "kind").
template <class Rows> void forEveryKind(Rows rows)
{
    for (int k = 0; k < kinds::editorKinds().size(); ++k)
        rows(k, kindAt(k));
}

// Rows of typed text, the value it stores and the text it leaves, for every kind.
struct Typed
{
    const char *name;
    const char *text;
    int stored;
    const char *shown;
};
void typedRows(std::initializer_list<Typed> cases)
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    forEveryKind([&cases](int k, const EditorKind &kind) {
        for (const Typed &c : cases)
            QTest::addRow("%s: %s", kind.name, c.name) << QString::fromLatin1(c.text) << c.stored
                                                       << QString::fromLatin1(c.shown) << k;
    });
}

} // namespace

class TstEditorEq : public QObject
{
    Q_OBJECT

    std::unique_ptr<KindPage> m_page;
    QByteArray m_pageOf;   // the test function and kind the page was built for

    // The page of the data row's kind, entered unless told otherwise. The
    // rows of one kind in one test share a page: each load fills it from
    // the store anew.
    KindPage &open(bool enter = true, bool active = false, bool fresh = false)
    {
        QFETCH(int, kind);
        const QByteArray pageOf = QByteArray(QTest::currentTestFunction()) + ' ' + QByteArray::number(kind);
        if (!m_page || m_pageOf != pageOf || fresh) {
            m_page.reset();
            m_page.reset(new KindPage(kindAt(kind), active));
            m_pageOf = pageOf;
        }
        m_page->spy->clear();
        m_page->dialogs.clear();
        if (enter)
            m_page->enter();
        return *m_page;
    }

private slots:
    void init()
    {
        DumpFixture::clearStore();
        AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
        kinds::seedEveryKind();
        ChartProbe::resetSelection();
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { m_page.reset(); }

    void nothingActsBeforeALoad_data() { everyKind(); }
    void nothingActsBeforeALoad();
    void otherChannelsLoadNothing_data() { everyKind(); }
    void otherChannelsLoadNothing();
    void bandWidgetsOfTheForm_data() { everyKind(); }
    void bandWidgetsOfTheForm();
    void titles_data();
    void titles();
    void eqSwitch_data();
    void eqSwitch();
    void shapeButtonsSetNotToggle_data() { everyKind(true); }
    void shapeButtonsSetNotToggle();
    void typedGains_data();
    void typedGains();
    void typedFrequencies_data();
    void typedFrequencies();
    void commaIsNoDecimalPoint_data() { everyKind(); }
    void commaIsNoDecimalPoint();
    void typedNumbersIgnoreTheLocale_data() { everyKind(); }
    void typedNumbersIgnoreTheLocale();
    void qIsRounded_data();
    void qIsRounded();
    void lastBandThroughEveryWidget_data() { everyKind(); }
    void lastBandThroughEveryWidget();
    void chartDragStoresRoundedQ_data();
    void chartDragStoresRoundedQ();
    void chartEditsOutsideTheBandsDoNothing_data() { everyKind(); }
    void chartEditsOutsideTheBandsDoNothing();
    void chartDragOfCutHandles_data();
    void chartDragOfCutHandles();
    void cutSliderShowsTheStoredStep_data() { everyKind(); }
    void cutSliderShowsTheStoredStep();
    void chartSelectionFollowsFocus_data();
    void chartSelectionFollowsFocus();
    void pushedCutTypesOutsideTheCombo_data();
    void pushedCutTypesOutsideTheCombo();
    void highCutPushKeepsTheExactFrequency_data() { everyKind(); }
    void highCutPushKeepsTheExactFrequency();
    void eqPushesFollowTheCurrentChannel_data() { everyKind(); }
    void eqPushesFollowTheCurrentChannel();
    void eqGainBlockRedrawsEveryBand_data() { everyKind(); }
    void eqGainBlockRedrawsEveryBand();
    void pushIndexesAreChecked_data();
    void pushIndexesAreChecked();
    void shapePushOfAnotherChannelKeepsTheSelection_data() { everyKind(true); }
    void shapePushOfAnotherChannelKeepsTheSelection();
    void outOfRangeStoreValuesReachTheChartChecked_data() { everyKind(); }
    void outOfRangeStoreValuesReachTheChartChecked();
};

// Until a channel is loaded no control, push, chart call or focus request
// stores, sends or asks anything, and the chart stays unloaded.
void TstEditorEq::nothingActsBeforeALoad()
{
    KindPage &p = open(false, false, true);
    const int ch = p.kind.ch;
    AllData::currentChannel = ch;
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    QCOMPARE(p.editor->channel(), -1);
    QVERIFY(!p.editor->isReady());
    workEveryControl(p.editor);
    AllData::currentChannel = -1;
    p.editor->setSynchronized(MsgEqBand, -1, 0);
    AllData::currentChannel = p.kind.stranger;
    p.editor->setSynchronized(MsgEqBand, p.kind.stranger, 0);
    AllData::currentChannel = ch;
    for (int code : {int(MsgEqBand), int(MsgEqSwitch), int(MsgBandShape), int(MsgLowCutFreq), int(MsgHighCutType),
                     int(MsgPan), int(MsgToMain)})
        p.editor->setSynchronized(code, ch, 0);
    p.editor->applyChartEdit(GEQ_Param{3.0f, 2.0f, 1000, 1});
    p.editor->applyChartEdit(GEQ_Param{0.0f, 0.0f, 500, 100});
    p.editor->updateChart();
    p.editor->resizeChart();
    p.editor->focusBand(0);
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QCOMPARE(p.dialogs.size(), 0);
    QCOMPARE(p.chart->getBands().count, -1);
}

// A channel the editor does not edit loads nothing, before and after a load:
// the editor stays as it was, ready once loaded.
void TstEditorEq::otherChannelsLoadNothing()
{
    KindPage &p = open(false, false, true);
    QList<int> others;
    for (int ch : {-1, 0, 5, 23, 24, 25, 26, 27, 28, 31, 32, 39, 40, 41, 42, 43, 242, 243})
        if (ch < p.kind.first || ch > p.kind.last)
            others << ch;
    auto loadEach = [&] {
        QStringList after;
        for (int ch : others) {
            p.editor->loadChannel(ch);
            after << QStringLiteral("%1: channel %2, ready %3").arg(ch).arg(p.editor->channel()).arg(p.editor->isReady());
        }
        return after;
    };
    auto expected = [&](int channel, bool ready) {
        QStringList out;
        for (int ch : others)
            out << QStringLiteral("%1: channel %2, ready %3").arg(ch).arg(channel).arg(ready);
        return out;
    };
    QCOMPARE(loadEach(), expected(-1, false));
    p.enter();
    const QStringList shown = p.shown();
    const QString title = p.w<QLabel>("label_title")->text();
    p.cells().gain[0] = 10;   // a reload would show it
    *p.cells().lowCutFreq = 10;
    QCOMPARE(loadEach(), expected(p.kind.ch, true));
    QCOMPARE(p.shown(), shown);
    QCOMPARE(p.w<QLabel>("label_title")->text(), title);
    QVERIFY(p.spy->isEmpty());
}

// The kind's band count is the editor's, and the band widgets it registered
// are its form's, band by band, with none in the form past the last.
void TstEditorEq::bandWidgetsOfTheForm()
{
    KindPage &p = open(false);
    QCOMPARE(p.editor->bandCount(), p.kind.bands);
    const QVector<ChannelEditor::BandWidgets> &bands = kinds::RegisteredRows::bands(p.editor);
    QCOMPARE(bands.size(), p.kind.bands);
    for (int b = 0; b < bands.size(); ++b) {
        QCOMPARE(static_cast<QObject *>(bands.at(b).slider), p.band<QObject>("horizontalSlider_DB", b));
        QCOMPARE(static_cast<QObject *>(bands.at(b).gain), p.band<QObject>("lineEdit_EQ_DB", b));
        QCOMPARE(static_cast<QObject *>(bands.at(b).freq), p.band<QObject>("lineEdit_EQ_Freq", b));
        QCOMPARE(static_cast<QObject *>(bands.at(b).q), p.band<QObject>("doubleSpinBox_Q", b));
    }
    for (const char *family : {"horizontalSlider_DB", "lineEdit_EQ_DB", "lineEdit_EQ_Freq", "doubleSpinBox_Q"})
        QVERIFY2(!p.band<QObject>(family, p.kind.bands), family);
}

void TstEditorEq::titles_data()
{
    QTest::addColumn<int>("sibling");   // the title of the kind's other channel
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s", kind.name) << 0 << QString() << k;
        QTest::addRow("%s: named with markup", kind.name) << 0 << QStringLiteral("<b>Kick</b>") << k;
        if (kind.sibling >= 0)
            QTest::addRow("%s: the other channel, named", kind.name) << 1 << QStringLiteral("Keys") << k;
    });
}

// The title with the operator's name in brackets, shown as plain text; a
// name cleared is gone at the next load.
void TstEditorEq::titles()
{
    QFETCH(int, sibling);
    QFETCH(QString, name);
    KindPage &p = open(false);
    const int ch = sibling ? p.kind.sibling : p.kind.ch;
    const QString title = QString::fromUtf8(sibling ? p.kind.siblingTitle : p.kind.title);
    AllData::customChannelNames[ch] = name;
    p.enter(ch);
    auto *label = p.w<QLabel>("label_title");
    QCOMPARE(label->text(), name.isEmpty() ? title : title + QLatin1Char('[') + name + QLatin1Char(']'));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    AllData::customChannelNames[ch].clear();
    p.enter(ch);
    QCOMPARE(label->text(), title);
    QVERIFY(p.spy->isEmpty());
}

void TstEditorEq::eqSwitch_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s: bypassed, as any non-zero value", kind.name) << 127 << k;
        QTest::addRow("%s: in effect", kind.name) << 0 << k;
    });
}

// 0 is in effect, anything else bypassed; a click stores 0 from any other
// value and 1 from 0; a push shows the stored value again.
void TstEditorEq::eqSwitch()
{
    QFETCH(int, stored);
    KindPage &p = open(false);
    int &cell = *p.cells().eqSwitch;
    cell = stored;
    p.enter();
    const QString inEffect = QStringLiteral("开 on in effect");
    const QString bypassed = QStringLiteral("关 off bypassed");
    QCOMPARE(p.eqSwitchShown(), stored ? bypassed : inEffect);
    auto *sw = p.w<QToolButton>("toolButton_eq_sw");
    sw->click();
    QCOMPARE(cell, stored ? 0 : 1);
    QCOMPARE(p.eqSwitchShown(), stored ? inEffect : bypassed);
    sw->click();
    QCOMPARE(cell, stored ? 1 : 0);
    QCOMPARE(p.eqSwitchShown(), stored ? bypassed : inEffect);
    const int ch = p.kind.ch;
    QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x08, ch, stored ? 0 : 1}), bytes({0x08, ch, stored ? 1 : 0})}));
    // A push shows what the store holds.
    cell = stored ? 0 : 127;
    p.editor->setSynchronized(MsgEqSwitch, ch, 0);
    QCOMPARE(p.eqSwitchShown(), stored ? inEffect : bypassed);
    QCOMPARE(p.spy->size(), 2);
}

void TstEditorEq::shapeButtonsSetNotToggle()
{
    KindPage &p = open();
    const int ch = p.kind.ch;
    const kinds::EqCells c = p.cells();
    p.w<QToolButton>("toolButton_ls1")->click();
    p.w<QToolButton>("toolButton_ls1")->click();
    QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x0F, ch, 0, 127}), bytes({0x0F, ch, 0, 127})}));
    QCOMPARE(*c.band1Shape, 127);
    // A shelf click while band 1 is selected selects band 4.
    p.chart->select(0);
    p.w<QToolButton>("toolButton_ls5")->click();
    QCOMPARE(*c.band4Shape, 127);
    QCOMPARE(p.payloads().last(), bytes({0x0F, ch, 1, 127}));
    QCOMPARE(Chartview::selectedIndex(), 3);
    QCOMPARE(p.chart->getBands().type[3], 127);
    QCOMPARE(p.sheetOf("toolButton_ls5"), QLatin1String(ChannelEditor::ShapeOnStyle));
    QCOMPARE(p.sheetOf("toolButton_pass5"), QLatin1String(ChannelEditor::ShapeOffStyle));
    p.w<QToolButton>("toolButton_pass1")->click();
    QCOMPARE(*c.band1Shape, 0);
    QCOMPARE(p.chart->getBands().type[0], 0);
    QCOMPARE(p.sheetOf("toolButton_ls1"), QLatin1String(ChannelEditor::ShapeOffStyle));
    QCOMPARE(p.sheetOf("toolButton_pass1"), QLatin1String(ChannelEditor::ShapeOnStyle));
    QCOMPARE(p.payloads().last(), bytes({0x0F, ch, 0, 0}));
    QCOMPARE(p.spy->size(), 4);
}

void TstEditorEq::typedGains_data()
{
    typedRows({{"above the range", "15", 240, "12.0"},
               {"below the range", "-12.5", 0, "-12.0"},
               {"a fraction", "2.5", 145, "2.5"},
               {"minus", "-3.3", 87, "-3.3"},
               {"empty is 0 dB", "", 120, "0.0"}});
}

// Band 2's typed gain, limited to the range, stored, shown, drawn and sent.
void TstEditorEq::typedGains()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    KindPage &p = open();
    auto *edit = p.band<QLineEdit>("lineEdit_EQ_DB", 1);
    edit->setText(text);
    emit edit->editingFinished();
    QCOMPARE(p.cells().gain[1], stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(p.band<DSlider>("horizontalSlider_DB", 1)->value(), stored);
    // One band frame: Q, gain, frequency of band 2.
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, p.kind.ch, 1, 14, stored, 0, 180})});
    QCOMPARE(Chartview::selectedIndex(), 1);
    QCOMPARE(p.chart->getBands().gain[1], AllData::gainIndexToDb(stored));
}

void TstEditorEq::typedFrequencies_data()
{
    // Between two steps the mixer gets the step below: that is what shows.
    typedRows({{"below 20 Hz", "10", 0, "20"},
               {"above 20 kHz", "25000", 2855, "20000"},
               {"between grid steps", "1003", 472, "1001"}});
}

// The last band's typed frequency.
void TstEditorEq::typedFrequencies()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    KindPage &p = open();
    const int last = p.last();
    auto *edit = p.band<QLineEdit>("lineEdit_EQ_Freq", last);
    edit->setText(text);
    emit edit->editingFinished();
    QCOMPARE(p.cells().freq[last], stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(p.chart->getBands().freq[last], shown.toFloat());
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, p.kind.ch, last, 150, 150, stored >> 8, stored & 0xFF})});
}

void TstEditorEq::commaIsNoDecimalPoint()
{
    // Whatever the system's locale, the edits read numbers as the slots do.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    KindPage &p = open();
    auto *gain = p.band<QLineEdit>("lineEdit_EQ_DB", 0);
    QString text = QStringLiteral("2,5");
    int pos = 0;
    QVERIFY(gain->validator()->validate(text, pos) != QValidator::Acceptable);
    text = QStringLiteral("2.5");
    QCOMPARE(gain->validator()->validate(text, pos), QValidator::Acceptable);
    auto *freq = p.band<QLineEdit>("lineEdit_EQ_Freq", 0);
    text = QStringLiteral("1.000");
    QVERIFY(freq->validator()->validate(text, pos) != QValidator::Acceptable);
    // Typed, the comma never makes it into the edit; Return stores what is shown.
    gain->clear();
    QTest::keyClicks(gain, QStringLiteral("2,5"));
    QTest::keyClick(gain, Qt::Key_Return);
    QVERIFY(!gain->text().contains(QLatin1Char(',')));
    const int stored = p.cells().gain[0];
    QCOMPARE(stored, AllData::dbToGainIndex(qBound(-12.0f, gain->text().toFloat(), 12.0f)));
    QVERIFY(stored != 120);
}

// Band edits and Q boxes read a decimal point and no group separators whatever the system locale.
void TstEditorEq::typedNumbersIgnoreTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    KindPage &p = open(false);
    p.enter();
    auto *gain = p.band<QLineEdit>("lineEdit_EQ_DB", 1);
    gain->setText(QStringLiteral("2,5"));
    QVERIFY(!gain->hasAcceptableInput());
    gain->setText(QStringLiteral("2.5"));
    QVERIFY(gain->hasAcceptableInput());
    emit gain->editingFinished();
    QCOMPARE(p.cells().gain[1], 145);
    auto *freq = p.band<QLineEdit>("lineEdit_EQ_Freq", 1);
    freq->setText(QStringLiteral("1.003"));
    QVERIFY(!freq->hasAcceptableInput());
    QCOMPARE(p.payloads().size(), 1);
    // The Q box beside them reads and shows the same notation.
    auto *q = p.band<QDoubleSpinBox>("doubleSpinBox_Q", 1);
    QCOMPARE(q->text(), QStringLiteral("1.4"));
    q->selectAll();
    QTest::keyClicks(q, QStringLiteral("2.5"));
    QTest::keyClick(q, Qt::Key_Return);
    QCOMPARE(p.cells().q[1], 25);
    QCOMPARE(q->text(), QStringLiteral("2.5"));
}

void TstEditorEq::qIsRounded_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s: 0.3", kind.name) << 0.3 << 3 << k;
        QTest::addRow("%s: 0.7", kind.name) << 0.7 << 7 << k;
        QTest::addRow("%s: 2.5", kind.name) << 2.5 << 25 << k;
        QTest::addRow("%s: 15.0", kind.name) << 15.0 << 150 << k;
    });
}

// Band 3's Q box.
void TstEditorEq::qIsRounded()
{
    QFETCH(double, q);
    QFETCH(int, stored);
    KindPage &p = open();
    auto *box = p.band<QDoubleSpinBox>("doubleSpinBox_Q", 2);
    box->setValue(q);
    emit box->editingFinished();
    QCOMPARE(p.cells().q[2], stored);
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, p.kind.ch, 2, stored, 120, 755 >> 8, 755 & 0xFF})});
}

// The last band through each of its four widgets and the chart.
void TstEditorEq::lastBandThroughEveryWidget()
{
    KindPage &p = open();
    const int last = p.last();
    const int ch = p.kind.ch;
    const kinds::EqCells c = p.cells();

    p.band<DSlider>("horizontalSlider_DB", last)->setValue(200);
    QCOMPARE(c.gain[last], 200);
    QCOMPARE(p.band<QLineEdit>("lineEdit_EQ_DB", last)->text(), QStringLiteral("8.0"));
    QCOMPARE(p.chart->getBands().gain[last], 8.0f);
    QCOMPARE(Chartview::selectedIndex(), last);

    auto *gain = p.band<QLineEdit>("lineEdit_EQ_DB", last);
    gain->setText(QStringLiteral("-20"));   // held to -12
    emit gain->editingFinished();
    QCOMPARE(c.gain[last], 0);
    QCOMPARE(gain->text(), QStringLiteral("-12.0"));

    auto *freq = p.band<QLineEdit>("lineEdit_EQ_Freq", last);
    freq->setText(QStringLiteral("25000"));   // held to 20000
    emit freq->editingFinished();
    QCOMPARE(c.freq[last], AllData::hzToFreqIndex(20000));
    QCOMPARE(p.chart->getBands().freq[last], 20000.0f);

    auto *q = p.band<QDoubleSpinBox>("doubleSpinBox_Q", last);
    q->setValue(0.7);
    emit q->editingFinished();
    QCOMPARE(c.q[last], 7);

    QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x09, ch, last, 150, 200, 0x08, 0x07}),
                                              bytes({0x09, ch, last, 150, 0, 0x08, 0x07}),
                                              bytes({0x09, ch, last, 150, 0, 0x0B, 0x27}),
                                              bytes({0x09, ch, last, 7, 0, 0x0B, 0x27})}));
}

void TstEditorEq::chartDragStoresRoundedQ_data()
{
    QTest::addColumn<int>("band");   // from the end when negative
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s: band 1, 0.7 gives 7", kind.name) << 0 << 0.7f << 7 << k;
        // Just under 0.35: the box would round it down, the store up.
        QTest::addRow("%s: band 1, 0.35 gives 4, shown 0.4", kind.name) << 0 << 0.35f << 4 << k;
        QTest::addRow("%s: band 1, beyond the box", kind.name) << 0 << 40.0f << 150 << k;
        QTest::addRow("%s: band 2, 0.75 gives 8", kind.name) << 1 << 0.75f << 8 << k;
        QTest::addRow("%s: band 2, 1.27 gives 13", kind.name) << 1 << 1.27f << 13 << k;
        QTest::addRow("%s: band 2, 1.99 gives 20", kind.name) << 1 << 1.99f << 20 << k;
        QTest::addRow("%s: band 2, 2.0", kind.name) << 1 << 2.0f << 20 << k;
        QTest::addRow("%s: band 2, 2.96 gives 30", kind.name) << 1 << 2.96f << 30 << k;
        QTest::addRow("%s: the last band, 1.45 gives 15", kind.name) << -1 << 1.45f << 15 << k;
        QTest::addRow("%s: the last band, 14.96 gives 150", kind.name) << -1 << 14.96f << 150 << k;
    });
}

// A chart drag stores the band with Q as round(q x 10), sends it three times
// with the Q the box shows, and the widgets follow (the frequency box shows
// the step the mixer got, 1001 Hz, not the dragged 1002).
void TstEditorEq::chartDragStoresRoundedQ()
{
    QFETCH(int, band);
    QFETCH(float, q);
    QFETCH(int, stored);
    KindPage &p = open();
    const int b = bandOf(p.kind, band);
    p.editor->applyChartEdit(GEQ_Param{-4.5f, q, 1002, qint16(b)});
    const kinds::EqCells c = p.cells();
    QCOMPARE(c.q[b], stored);
    QCOMPARE(c.gain[b], 75);
    QCOMPARE(c.freq[b], 472);
    const QByteArray frame = kinds::bandFrame(p.kind.ch, b, stored, 75, 472);
    QCOMPARE(p.payloads(), (QList<QByteArray>{frame, frame, frame}));
    QCOMPARE(int(std::lround(p.band<QDoubleSpinBox>("doubleSpinBox_Q", b)->value() * 10)), stored);
    QCOMPARE(p.band<QLineEdit>("lineEdit_EQ_DB", b)->text(), QStringLiteral("-4.5"));
    QCOMPARE(p.band<QLineEdit>("lineEdit_EQ_Freq", b)->text(), QStringLiteral("1001"));
    QCOMPARE(p.band<DSlider>("horizontalSlider_DB", b)->value(), 75);
    QVERIFY(p.editor->isReady());
}

// Chart edits and focus requests for an index the editor has no band for do nothing.
void TstEditorEq::chartEditsOutsideTheBandsDoNothing()
{
    KindPage &p = open();
    const QStringList shown = p.shown();
    const int bands = p.kind.bands;
    for (int index : {bands, bands + 1, 14, 15, -1, 99, 150})
        if (index >= bands || index < 0)
            p.editor->applyChartEdit(GEQ_Param{1.0f, 1.0f, 500, qint16(index)});
    p.editor->focusBand(bands);
    p.editor->focusBand(100);
    QVERIFY(p.spy->isEmpty());
    QCOMPARE(p.shown(), shown);
}

void TstEditorEq::chartDragOfCutHandles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("hz");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s: low cut at 120 Hz", kind.name) << 100 << 120 << "120Hz" << k;
        QTest::addRow("%s: high cut at 8 kHz", kind.name) << 200 << 8000 << "8000Hz" << k;
        QTest::addRow("%s: high cut at 5 kHz", kind.name) << 200 << 5000 << "5000Hz" << k;
        // Between two frequency steps the label reads the step the mixer got.
        QTest::addRow("%s: low cut between two steps", kind.name) << 100 << 1000 << "998Hz" << k;
        QTest::addRow("%s: high cut between two steps", kind.name) << 200 << 12345 << "12340Hz" << k;
    });
}

// A cut handle moves its slider and label, is stored, and sends once.
void TstEditorEq::chartDragOfCutHandles()
{
    QFETCH(int, index);
    QFETCH(int, hz);
    QFETCH(QString, label);
    KindPage &p = open();
    const int side = index == 100 ? 0 : 1;
    const int cell = AllData::hzToFreqIndex(hz);
    p.chart->select(index);
    p.chart->setSelectedCutFrequency(side, hz);
    p.editor->applyChartEdit(GEQ_Param{0.0f, 0.0f, qint16(hz), qint16(index)});
    QCOMPARE(side ? *p.cells().highCutFreq : *p.cells().lowCutFreq, cell);
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({side ? 0x05 : 0x04, p.kind.ch, cell >> 8, cell & 0xFF})});
    QCOMPARE(p.w<QLabel>(cutLabel(side))->text(), label);
    QCOMPARE(p.w<DSlider>(cutSlider(side))->value(), p.chart->cutFreqToSlider(side));
}

// Above 150 Hz the stored frequencies are steps: label and chart show the step sent.
void TstEditorEq::cutSliderShowsTheStoredStep()
{
    KindPage &p = open();
    auto *slider = p.w<DSlider>("horizontalSlider_HCut");
    for (int pos = 300; pos <= 1000; pos += 23) {
        slider->setValue(pos);
        const int hz = AllData::freqIndexToHz(*p.cells().highCutFreq);
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QStringLiteral("%1Hz").arg(hz));
        QCOMPARE(p.chart->getBands().highCutFreq, float(hz));
    }
}

void TstEditorEq::chartSelectionFollowsFocus_data()
{
    QTest::addColumn<int>("focus");       // a band (from the end when negative), 100 or 200 for a cut slider
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        QTest::addRow("%s: band 1", kind.name) << 0 << k;
        QTest::addRow("%s: the last band", kind.name) << -1 << k;
        QTest::addRow("%s: low cut", kind.name) << 100 << k;
        QTest::addRow("%s: high cut", kind.name) << 200 << k;
    });
}

// The slider that takes the focus selects its band or cut in the chart;
// focusBand gives a band's slider the focus, and nothing for any other index.
void TstEditorEq::chartSelectionFollowsFocus()
{
    QFETCH(int, focus);
    KindPage &p = open(true, true);
    const bool isBand = focus < 100;
    const int selection = isBand ? bandOf(p.kind, focus) : focus;
    QWidget *slider = isBand ? static_cast<QWidget *>(p.band<DSlider>("horizontalSlider_DB", selection))
                             : p.w<QWidget>(cutSlider(focus == 200));
    slider->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Chartview::selectedIndex(), selection);
    if (isBand) {
        p.editor->setFocus();
        p.chart->select(-1);
        p.editor->focusBand(selection);
        QCOMPARE(Chartview::selectedIndex(), selection);
        QVERIFY(slider->hasFocus());
    }
    p.editor->focusBand(100);
    p.editor->focusBand(p.kind.bands);
    QVERIFY(p.spy->isEmpty());
}

void TstEditorEq::pushedCutTypesOutsideTheCombo_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        for (int stored : {6, 0, 7, 9, 127, 200, -1})
            QTest::addRow("%s: %d", kind.name, stored) << stored << (stored == 6 ? 6 : 0) << k;
    });
}

// A pushed filter type the combo offers is shown in the combo and the chart;
// any other shows as off there, as a load shows it, and stays in the store.
void TstEditorEq::pushedCutTypesOutsideTheCombo()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    KindPage &p = open();
    const int ch = p.kind.ch;
    const kinds::EqCells c = p.cells();
    *c.lowCutType = stored;
    *c.highCutType = stored;
    p.editor->setSynchronized(MsgLowCutType, ch, 0);
    p.editor->setSynchronized(MsgHighCutType, ch, 0);
    QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), shown);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), shown);
    QCOMPARE(p.chart->getBands().lowCutType, shown);
    QCOMPARE(p.chart->getBands().highCutType, shown);
    QCOMPARE(*c.lowCutType, stored);
    QCOMPARE(*c.highCutType, stored);
    QVERIFY(p.spy->isEmpty());
}

void TstEditorEq::highCutPushKeepsTheExactFrequency()
{
    KindPage &p = open();
    *p.cells().highCutFreq = AllData::hzToFreqIndex(7770);
    p.editor->setSynchronized(MsgHighCutFreq, p.kind.ch, 0);
    QCOMPARE(p.chart->getBands().highCutFreq, 7770.0f);
    QCOMPARE(p.w<QLabel>("label_HCut")->text(), QStringLiteral("7770Hz"));
    QCOMPARE(p.w<DSlider>("horizontalSlider_HCut")->value(), p.chart->cutFreqToSlider(1));
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::HighCutHandle));
    QVERIFY(p.spy->isEmpty());
}

// While another editor's channel is current, even the shown channel's own
// pushes change nothing. The editor in use follows: a band, cut or EQ switch
// of another channel changes nothing shown, and its own band pushes act.
void TstEditorEq::eqPushesFollowTheCurrentChannel()
{
    KindPage &p = open();
    const int ch = p.kind.ch;
    const int other = p.kind.sibling >= 0 ? p.kind.sibling : p.kind.stranger;
    const kinds::EqCells c = p.cells();
    AllData::currentChannel = p.kind.stranger;
    const QStringList shown = p.shown();
    c.gain[0] = 200;
    *c.eqSwitch = 1;
    *c.lowCutFreq = 100;
    *c.lowCutType = 5;
    if (c.band4Shape)
        *c.band4Shape = 127;
    for (int code : {int(MsgEqBand), int(MsgEqSwitch), int(MsgBandShape), int(MsgLowCutFreq), int(MsgLowCutType)})
        p.editor->setSynchronized(code, ch, code == MsgBandShape ? 1 : 0);
    QCOMPARE(p.shown(), shown);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));

    AllData::currentChannel = ch;
    *c.lowCutType = 2;
    *c.eqSwitch = 0;
    *kinds::eqCells(other).eqSwitch = 1;
    for (int code : {int(MsgEqBand), int(MsgLowCutFreq), int(MsgEqSwitch)})
        p.editor->setSynchronized(code, other, 0);
    QCOMPARE(p.shown(), shown);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    p.editor->setSynchronized(MsgEqBand, ch, 0);
    QCOMPARE(p.band<DSlider>("horizontalSlider_DB", 0)->value(), 200);
    QCOMPARE(p.band<QLineEdit>("lineEdit_EQ_DB", 0)->text(), QStringLiteral("8.0"));
    QCOMPARE(Chartview::selectedIndex(), 0);
    QCOMPARE(p.chart->getBands().gain[0], 8.0f);
    QVERIFY(p.editor->isReady());
    QVERIFY(p.spy->isEmpty());
}

// The mixer's block of one channel's EQ gains (every gain slot of its record)
// reaches every band shown, band 1 last.
void TstEditorEq::eqGainBlockRedrawsEveryBand()
{
    KindPage &p = open();
    const int gainSlots = p.kind.ch >= AllData::FirstOutput ? 15 : 5;
    QByteArray block = QByteArray::fromHex("f209") + char(p.kind.ch) + char(0x01);
    for (int i = 0; i < gainSlots; ++i)
        block.append(char(130 + 5 * i));
    const MessageResult r = MixerMessage::handle(block, true);
    for (const MessageResult::Sync &s : r.syncs)
        p.editor->setSynchronized(s.code, s.channel, s.index);
    for (int b = 0; b < p.kind.bands; ++b)
        QCOMPARE(p.band<DSlider>("horizontalSlider_DB", b)->value(), 130 + 5 * b);
    QCOMPARE(Chartview::selectedIndex(), 0);
    QVERIFY(p.spy->isEmpty());
}

void TstEditorEq::pushIndexesAreChecked_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    forEveryKind([](int k, const EditorKind &kind) {
        for (int index : {kind.bands, kind.bands + 1, kind.bands + 4, 30, 99, 200, 255, -1})
            QTest::addRow("%s: band %d", kind.name, index) << int(MsgEqBand) << index << k;
        if (kind.shapes)
            for (int index : {2, -1})
                QTest::addRow("%s: shape %d", kind.name, index) << int(MsgBandShape) << index << k;
    });
}

// A band or shape index outside the family selects no chart band and changes nothing shown.
void TstEditorEq::pushIndexesAreChecked()
{
    QFETCH(int, code);
    QFETCH(int, index);
    KindPage &p = open();
    const QStringList shown = p.shown();
    const ChartBands before = p.chart->getBands();
    p.editor->setSynchronized(code, p.kind.ch, index);
    QCOMPARE(p.shown(), shown);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    const ChartBands after = p.chart->getBands();
    for (int b = 0; b < p.kind.bands; ++b) {
        QCOMPARE(after.gain[b], before.gain[b]);
        QCOMPARE(after.type[b], before.type[b]);
    }
    QVERIFY(p.editor->isReady());
    QVERIFY(p.spy->isEmpty());
}

// A shape refresh selects its chart band: a push for a channel not shown must
// not move the operator's selection.
void TstEditorEq::shapePushOfAnotherChannelKeepsTheSelection()
{
    KindPage &p = open();
    const int other = p.kind.sibling >= 0 ? p.kind.sibling : p.kind.stranger;
    p.chart->select(Chartview::NoSelection);
    *kinds::eqCells(other).band4Shape = 127;
    p.editor->setSynchronized(MsgBandShape, other, 1);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    QCOMPARE(p.sheetOf("toolButton_ls5"), QLatin1String(ChannelEditor::ShapeOffStyle));
    *p.cells().band4Shape = 127;
    p.editor->setSynchronized(MsgBandShape, p.kind.ch, 1);
    QCOMPARE(Chartview::selectedIndex(), 3);
    QCOMPARE(p.sheetOf("toolButton_ls5"), QLatin1String(ChannelEditor::ShapeOnStyle));
    QVERIFY(p.spy->isEmpty());
}

void TstEditorEq::outOfRangeStoreValuesReachTheChartChecked()
{
    KindPage &p = open(false);
    const int ch = p.kind.ch;
    const kinds::EqCells c = p.cells();
    *c.lowCutType = 9;
    *c.highCutType = 200;
    c.q[2] = 0;
    c.gain[1] = 255;
    c.freq[0] = 4000;
    p.enter();
    ChartBands b = p.chart->getBands();
    QCOMPARE(b.lowCutType, 0);
    QCOMPARE(b.highCutType, 0);
    QCOMPARE(b.q[2], 0.3f);
    QCOMPARE(b.gain[1], 12.0f);
    QCOMPARE(b.freq[0], 20000.0f);
    QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 0);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 0);
    // The same values pushed by the mixer.
    *c.lowCutType = 3;
    p.editor->setSynchronized(MsgLowCutType, ch, 0);
    QCOMPARE(p.chart->getBands().lowCutType, 3);
    *c.lowCutType = 77;
    p.editor->setSynchronized(MsgLowCutType, ch, 0);
    QCOMPARE(p.chart->getBands().lowCutType, 0);
    c.q[1] = 0;
    p.editor->setSynchronized(MsgEqBand, ch, 1);
    QCOMPARE(p.chart->getBands().q[1], 0.3f);
    // The store keeps what the mixer said.
    QCOMPARE(*c.lowCutType, 77);
    QCOMPARE(c.q[1], 0);
    QVERIFY(p.spy->isEmpty());
}

QTEST_MAIN(TstEditorEq)
#include "tst_editoreq.moc"
