// The three output editors (groups, auxiliary outputs, main output) on their
// own, with the shared chart beside them: loading, the faults they must not
// have (sends while loading or after a push, a group delay push on the wrong
// slider, a copy onto itself or reported done without a link, a title read
// past the mix flags), and what each one adds. Their EQ and cut rows are
// tested over every editor kind (tst_editoreq).
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

#include "alldata.h"
#include "auxoutputview.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "tst_chartprobe.h"
#include "tst_editorfixture.h"
#include "tst_recordseeds.h"

namespace {

// The values index Page::editors, so their order must match the slots the Page constructor fills.
enum Kind { Group, Aux, Main };

// A known record for output channel ch: values distinct enough to tell apart.
void seedOutput(int ch)
{
    // Output channels start at 32: channel 32 is record 0 and channel 42 is record 10.
    OutputChannelData &r = AllData::outputChannels[ch - 32];
    // Reset to defaults first, so nothing from an earlier case or seed survives in the record.
    r = OutputChannelData();
    r.mute = 127;
    r.pfl = 0;
    r.fader = 180;
    seedOutputValues(r);
    // Set after seedOutputValues, so these two values hold whatever that call stored.
    r.eqSwitch = 0;
    r.toMainR = 0;
}

} // namespace

// Registers Kind with the meta-type system, so it can be a QTest data column and go through
// QFETCH.
Q_DECLARE_METATYPE(Kind)

class TstOutputEditors : public QObject
{
    Q_OBJECT

private:
    // The chart and the three editors as the channel page holds them; the one
    // under test is shown.
    struct Page : EditorPage<ChartProbe>
    {
        ChannelEditor *editors[3];
        ChannelEditor *view = nullptr;

        explicit Page(Kind kind)
        {
            // All three editors share one chart and one host, as on the channel page; only the
            // editor for the requested kind is left visible.
            editors[Group] = add(new OutputView(chart, &host));
            editors[Aux] = add(new AuxOutputView(chart, &host));
            editors[Main] = add(new MainOutputView(chart, &host));
            for (ChannelEditor *e : editors)
                e->setVisible(e == editors[kind]);
            view = editors[kind];
            listenTo(view);
            showAt(1000, 700, true);
        }
        // Loads ch as the channel page does: it becomes the current channel first.
        void enter(int ch)
        {
            // Set before loading, because the editors act on pushes only for the current channel
            // (see pushesForOtherChannels).
            AllData::currentChannel = ch;
            view->loadChannel(ch);
        }
    };

    std::unique_ptr<Page> page;

    Page &open(Kind kind)
    {
        // The previous page is destroyed before the new one is built, so only one set of editors
        // exists at a time.
        page.reset(new Page(kind));
        return *page;
    }

    // Example: Group gives 32, the first group bus; Aux gives 41, the second auxiliary output;
    // Main gives 42.
    static int channelOf(Kind kind) { return kind == Group ? 32 : kind == Aux ? 41 : 42; }

    // Shared by the _data functions whose test runs once for each of the three editors.
    static void kinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("group") << Group;
        QTest::newRow("aux") << Aux;
        QTest::newRow("main") << Main;
    }

private slots:
    void init()
    {
        // Each case starts with an empty store, a fixed title text, seeded records for channels 32
        // to 42 and no chart band selected.
        DumpFixture::clearStore();
        AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
        for (int ch = 32; ch <= 42; ++ch)
            seedOutput(ch);
        ChartProbe::resetSelection();
    }
    // Drops the page, so its widgets and chart never outlive the case.
    void cleanup() { page.reset(); }

    void loadingShowsTheRecordAndSendsNothing_data();
    void loadingShowsTheRecordAndSendsNothing();
    void loadingWithAFocusedSliderSendsNothing_data() { kinds(); }
    void loadingWithAFocusedSliderSendsNothing();
    void hiddenWidgets_data() { kinds(); }
    void hiddenWidgets();
    void switches_data();
    void switches();
    void valueSlidersActOnlyWithFocus_data();
    void valueSlidersActOnlyWithFocus();
    void unfinishedBandTextShowsTheStoreAgain_data();
    void unfinishedBandTextShowsTheStoreAgain();
    void delayPushes_data();
    void delayPushes();
    void pushesNeverSend_data();
    void pushesNeverSend();
    void pushesForOtherChannels_data() { kinds(); }
    void pushesForOtherChannels();
    void pushesTheEditorHasNoRowFor_data();
    void pushesTheEditorHasNoRowFor();
    void pushIndexesAreChecked_data();
    void pushIndexesAreChecked();
    void titles_data();
    void titles();
    void copyMenuOfTheGroups();
    void copyAfterALanguageChange();
    void copySaysDoneOnlyOnAnOpenLink_data();
    void copySaysDoneOnlyOnAnOpenLink();
    void copyActsOnlyWhileAGroupIsCurrent();
    void auxCopyEntriesDoNothing();
    void languageChange_data() { kinds(); }
    void languageChange();
};

void TstOutputEditors::loadingShowsTheRecordAndSendsNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("title");
    QTest::newRow("SUB1") << Group << 32 << QStringLiteral("编组输出1");
    QTest::newRow("SUB8") << Group << 39 << QStringLiteral("编组输出8");
    QTest::newRow("AUX1") << Aux << 40 << QStringLiteral("辅助输出1");
    QTest::newRow("AUX2") << Aux << 41 << QStringLiteral("辅助输出2");
    QTest::newRow("main") << Main << 42 << QStringLiteral("主通道");
}

void TstOutputEditors::loadingShowsTheRecordAndSendsNothing()
{
    QFETCH(Kind, kind);
    QFETCH(int, ch);
    QFETCH(QString, title);
    Page &p = open(kind);
    AllData::currentChannel = ch;
    // A snapshot taken before the load proves afterwards that loading stored nothing.
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    p.view->loadChannel(ch);
    // Lets any queued signal arrive before the spy is checked, so a deferred send would still be
    // seen.
    QCoreApplication::processEvents();
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(p.view->isReady());

    QCOMPARE(p.w<QLabel>("label_title")->text(), title);
    // The seed gives band 15 a slider value of 150, shown as 3.0 in its text box.
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB15")->value(), 150);
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB15")->text(), QStringLiteral("3.0"));
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq15")->text(), QStringLiteral("12000"));
    QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q15")->value(), 2.5);
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("-2.0"));
    QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("80Hz"));
    QCOMPARE(p.w<QLabel>("label_HCut")->text(), QStringLiteral("4000Hz"));
    QCOMPARE(p.w<DSlider>("horizontalSlider_HCut")->value(), p.chart->cutFreqToSlider(1));
    QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 2);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 5);
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
    if (kind != Main) {
        QCOMPARE(p.w<QToolButton>("toolButton_to_L")->styleSheet(), QLatin1String(ChannelEditor::SwitchOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_to_R")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_to_L")->text(), QStringLiteral("L"));   // the form's text stays
    }
    if (kind != Aux) {
        QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("开"));
        QCOMPARE(p.w<DSlider>("horizontalSlider_Start_time")->value(), 12);
        QCOMPARE(p.w<QLabel>("label_Start_time")->text(), QStringLiteral("12ms"));
        QCOMPARE(p.w<QLabel>("label_release")->text(), QStringLiteral("70ms"));
        QCOMPARE(p.w<QLabel>("label_Limiter")->text(), AllData::thresholdText(20));
        QCOMPARE(p.w<QLabel>("label_ratio")->text(), AllData::ratioText(40));
    }
    if (kind == Group) {
        // The delay labels show the slider value times 0.4 ms: 37 gives 14.8 ms and, on the main
        // output's right delay, 100 gives 40.0 ms.
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay")->value(), 37);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("14.8ms"));
        QCOMPARE(p.w<QLabel>("label_T_DELAY")->text(), QStringLiteral("延时："));
        QCOMPARE(p.w<QSlider>("horizontalSlider_MF")->value(), 3);
        QCOMPARE(p.w<QLabel>("label_MF")->text(), AllData::mfText(3));
    }
    if (kind == Main) {
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QStringLiteral("14.8ms"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QStringLiteral("40.0ms"));
        QCOMPARE(p.w<DSlider>("horizontalSlider_Pan")->value(), 130);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), AllData::panText(130));
    }

    // The chart: fifteen peaking bands, the cuts and their types; nothing selected.
    const ChartBands b = p.chart->getBands();
    QCOMPARE(b.count, 15);
    QCOMPARE(b.gain[14], 3.0f);
    QCOMPARE(b.freq[14], 12000.0f);
    QCOMPARE(b.q[14], 2.5f);
    QCOMPARE(b.q[0], 0.7f);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b.type[i], 0);
    QCOMPARE(b.lowCutFreq, 80.0f);
    QCOMPARE(b.highCutFreq, 4000.0f);
    QCOMPARE(b.highCutType, 5);
    QVERIFY(!p.chart->bypass);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
}

void TstOutputEditors::loadingWithAFocusedSliderSendsNothing()
{
    // A slider that holds the keyboard focus while the load moves it does not
    // send the loaded value back.
    QFETCH(Kind, kind);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    // A second channel of the same kind: group 35 and aux 40. The main output has only channel 42,
    // so it reloads itself.
    const int other = kind == Group ? 35 : kind == Aux ? 40 : 42;
    p.enter(ch);
    const QString name = kind == Group ? "horizontalSlider_Delay" : kind == Main ? "horizontalSlider_Pan"
                                                                                  : "horizontalSlider_DB15";
    // One slider per kind that the next load will move: the group delay, the main balance, or band
    // 15 for the auxiliary output.
    auto *slider = p.w<QSlider>(name);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    OutputChannelData &r = AllData::outputChannels[other - 32];
    // All three values change before the reload, so whichever slider holds the focus is moved by
    // it.
    r.delay[0] = 5;
    r.balance = 60;
    r.eqGain[14] = 10;
    p.enter(other);
    // The pushes for the same values must not send either.
    p.view->setSynchronized(MsgDelay, other, 0);
    p.view->setSynchronized(MsgPan, other, 0);
    p.view->setSynchronized(MsgEqBand, other, 14);
    QVERIFY(p.spy->isEmpty());
    // The store still holds the values set here; nothing written back from the slider replaced
    // them.
    QCOMPARE(r.delay[0], 5);
    QCOMPARE(r.balance, 60);
}

void TstOutputEditors::hiddenWidgets()
{
    QFETCH(Kind, kind);
    Page &p = open(kind);
    p.enter(channelOf(kind));
    // isHidden reports widgets hidden explicitly, independent of whether their parent is shown.
    QStringList hidden, shown{"toolButton_Phase", "toolButton_eq_sw", "horizontalSlider_DB15"};
    if (kind == Group) {
        // The group editor hides the feedback row and the right delay row.
        hidden << "label_T_MF" << "label_MF" << "horizontalSlider_MF" << "horizontalSlider_Delay_R"
               << "label_Delay_R" << "label_T_DELAY_R";
        shown << "toolButton_Copy" << "toolButton_to_L" << "toolButton_to_R" << "horizontalSlider_Delay";
    } else if (kind == Aux) {
        // The auxiliary editor hides routing and copy.
        hidden << "toolButton_to_L" << "toolButton_to_R" << "toolButton_Copy";
    } else {
        // The main output shows both delay rows and the balance slider.
        shown << "horizontalSlider_Delay_L" << "horizontalSlider_Delay_R" << "horizontalSlider_Pan";
    }
    for (const QString &n : hidden)
        QVERIFY2(p.w<QWidget>(n)->isHidden(), qPrintable(n));
    for (const QString &n : shown)
        QVERIFY2(!p.w<QWidget>(n)->isHidden(), qPrintable(n));
}

void TstOutputEditors::switches_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("first");    // the frame of the first click
    QTest::addColumn<QString>("text");        // after it
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("second");          // the value the second click sends
    const QString on = QLatin1String(ChannelEditor::SwitchOnStyle);
    const QString off = QLatin1String(ChannelEditor::SwitchOffStyle);
    // Seeds: phase 127, compressor 127, main left 127, main right 0.
    QTest::newRow("group phase") << Group << "toolButton_Phase" << bytes({0x18, 32, 0}) << "正相" << on << 127;
    QTest::newRow("group compressor") << Group << "toolButton_comp_sw" << bytes({0x0A, 32, 0}) << "关" << off << 127;
    QTest::newRow("group to L") << Group << "toolButton_to_L" << bytes({0x12, 32, 0, 0}) << "L" << off << 127;
    QTest::newRow("group to R") << Group << "toolButton_to_R" << bytes({0x12, 32, 1, 127}) << "R" << on << 0;
    QTest::newRow("aux phase") << Aux << "toolButton_Phase" << bytes({0x18, 41, 0}) << "正相" << on << 127;
    QTest::newRow("main phase") << Main << "toolButton_Phase" << bytes({0x18, 42, 0}) << "正相" << on << 127;
    QTest::newRow("main compressor") << Main << "toolButton_comp_sw" << bytes({0x0A, 42, 0}) << "关" << off << 127;
}

void TstOutputEditors::switches()
{
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    QFETCH(QByteArray, first);
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    QFETCH(int, second);
    Page &p = open(kind);
    p.enter(channelOf(kind));
    auto *b = p.w<QToolButton>(button);
    // Each click sends exactly one frame, and the button's text and style sheet follow the new
    // state.
    b->click();
    QCOMPARE(p.payloads(), QList<QByteArray>{first});
    QCOMPARE(b->text(), text);
    QCOMPARE(b->styleSheet(), sheet);
    b->click();   // and back
    // The return frame is the first one with its last byte replaced. Example: group to R sends
    // {0x12, 32, 1, 127}, then {0x12, 32, 1, 0}.
    QByteArray back = first;
    back[back.size() - 1] = char(second);
    QCOMPARE(p.payloads(), (QList<QByteArray>{first, back}));
}

void TstOutputEditors::valueSlidersActOnlyWithFocus_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("frame");
    // Seeds: threshold 20, ratio 40, attack 12, release 70.
    QTest::newRow("group delay") << Group << "horizontalSlider_Delay" << 37 + 1 << "label_Delay" << "15.2ms"
                                 << bytes({0x0E, 32, 0, 38});
    QTest::newRow("group attack") << Group << "horizontalSlider_Start_time" << 90 << "label_Start_time" << "90ms"
                                  << bytes({0x0B, 32, 20, 40, 90, 70});
    QTest::newRow("group threshold") << Group << "horizontalSlider_Limiter" << 56 << "label_Limiter"
                                     << AllData::thresholdText(56) << bytes({0x0B, 32, 56, 40, 12, 70});
    QTest::newRow("main balance") << Main << "horizontalSlider_Pan" << 150 << "label_PAN" << AllData::panText(150)
                                  << bytes({0x10, 42, 150});
    QTest::newRow("main right delay") << Main << "horizontalSlider_Delay_R" << 0 << "label_Delay_R" << "0.0ms"
                                      << bytes({0x0E, 42, 1, 0});
    QTest::newRow("main ratio") << Main << "horizontalSlider_ratio" << 100 << "label_ratio" << AllData::ratioText(100)
                                << bytes({0x0B, 42, 20, 100, 12, 70});
}

void TstOutputEditors::valueSlidersActOnlyWithFocus()
{
    QFETCH(Kind, kind);
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QByteArray, frame);
    Page &p = open(kind);
    p.enter(channelOf(kind));
    auto *s = p.w<QSlider>(slider);
    const QString shown = p.w<QLabel>(label)->text();
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    // Moved from outside, with no focus on it: nothing is stored or sent.
    p.w<QWidget>("horizontalSlider_DB1")->setFocus();
    QTRY_VERIFY(!s->hasFocus());
    // Picks a value that is neither the current one nor the target. Example: the group delay at 37
    // with target 38 would use 37, which is current, so it uses 39.
    s->setValue(value > s->minimum() && value - 1 != s->value() ? value - 1 : value + 1);
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QCOMPARE(p.w<QLabel>(label)->text(), shown);
    // The operator's move, with the focus.
    s->setFocus();
    QTRY_VERIFY(s->hasFocus());
    s->setValue(value);
    // A compressor frame carries all four values, with only the moved one changed. Example: attack
    // 90 gives {0x0B, 32, 20, 40, 90, 70}, from seeds 20, 40, 12 and 70.
    QCOMPARE(p.payloads(), QList<QByteArray>{frame});
    QCOMPARE(p.w<QLabel>(label)->text(), text);
}

void TstOutputEditors::unfinishedBandTextShowsTheStoreAgain_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");   // text the validator cannot take as a number
    QTest::addColumn<QString>("shown");   // band 15 seeded with +3.0 dB at 12000 Hz
    QTest::newRow("group gain cleared") << Group << "lineEdit_EQ_DB15" << "" << "3.0";
    QTest::newRow("aux gain sign alone") << Aux << "lineEdit_EQ_DB15" << "-" << "3.0";
    QTest::newRow("main frequency cleared") << Main << "lineEdit_EQ_Freq15" << "" << "12000";
}

void TstOutputEditors::unfinishedBandTextShowsTheStoreAgain()
{
    // Text that finishes no edit (the edit never reports it) does not stay in
    // the box once the operator leaves it: the box reads the store again.
    QFETCH(Kind, kind);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Page &p = open(kind);
    p.enter(channelOf(kind));
    auto *box = p.w<QLineEdit>(edit);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Selecting all and pressing Backspace clears the box before the row's text is typed.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    // The validator does not take the text as a number, so Return neither stores it nor changes
    // what the box holds.
    QCOMPARE(box->text(), typed);   // still being edited
    p.w<QWidget>("horizontalSlider_DB1")->setFocus();
    // Moving the focus elsewhere makes the box read the store again. QTRY gives that time to
    // happen.
    QTRY_COMPARE(box->text(), shown);
    QVERIFY(p.spy->isEmpty());
}

void TstOutputEditors::delayPushes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("shown");   // "slider=value" of the visible delay rows after the push
    // Seeds 37 and 100; the pushes store 10 and 20 first.
    QTest::newRow("group left") << Group << 0 << QStringList{"horizontalSlider_Delay=10", "label_Delay=4.0ms"};
    QTest::newRow("group right: nothing shown") << Group << 1
                                                << QStringList{"horizontalSlider_Delay=37", "label_Delay=14.8ms"};
    QTest::newRow("group index 2") << Group << 2 << QStringList{"horizontalSlider_Delay=37", "label_Delay=14.8ms"};
    QTest::newRow("main left") << Main << 0
                               << QStringList{"horizontalSlider_Delay_L=10", "label_Delay_L=4.0ms",
                                              "horizontalSlider_Delay_R=100", "label_Delay_R=40.0ms"};
    QTest::newRow("main right") << Main << 1
                                << QStringList{"horizontalSlider_Delay_L=37", "label_Delay_L=14.8ms",
                                               "horizontalSlider_Delay_R=20", "label_Delay_R=8.0ms"};
    QTest::newRow("main index 2") << Main << 2
                                  << QStringList{"horizontalSlider_Delay_L=37", "horizontalSlider_Delay_R=100"};
}

void TstOutputEditors::delayPushes()
{
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    p.enter(ch);
    OutputChannelData &r = AllData::outputChannels[ch - 32];
    // Held by the operator: a push must not come back as an edit.
    auto *focused = p.w<QSlider>(kind == Group ? "horizontalSlider_Delay" : "horizontalSlider_Delay_L");
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    // Only the pushed index changes in the store, and index 2 changes neither delay.
    if (index == 0)
        r.delay[0] = 10;
    if (index == 1)
        r.delay[1] = 20;
    p.view->setSynchronized(MsgDelay, ch, index);
    for (const QString &check : shown) {
        // Each entry is "name=value": the part before '=' names the widget, and the rest is its
        // expected value.
        const QString name = check.section(QLatin1Char('='), 0, 0);
        const QString value = check.section(QLatin1Char('='), 1);
        // A name that is not a slider takes the label branch and is compared as text.
        if (auto *s = p.w<QSlider>(name))
            QCOMPARE(QString::number(s->value()), value);
        else
            QCOMPARE(p.w<QLabel>(name)->text(), value);
    }
    QVERIFY(p.spy->isEmpty());
    // The store keeps what was pushed and otherwise the seeds 37 and 100; the push neither sent
    // nor stored anything.
    QCOMPARE(r.delay[0], index == 0 ? 10 : 37);
    QCOMPARE(r.delay[1], index == 1 ? 20 : 100);
}

void TstOutputEditors::pushesNeverSend_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("focus");   // the slider the operator holds
    QTest::newRow("group compressor") << Group << int(MsgCompParams) << 0 << "horizontalSlider_release";
    QTest::newRow("group MF") << Group << int(MsgMf) << 0 << "horizontalSlider_MF";
    QTest::newRow("group band") << Group << int(MsgEqBand) << 14 << "horizontalSlider_DB15";
    QTest::newRow("group high cut") << Group << int(MsgHighCutFreq) << 0 << "horizontalSlider_HCut";
    QTest::newRow("aux low cut") << Aux << int(MsgLowCutFreq) << 0 << "horizontalSlider_LCut";
    QTest::newRow("main balance") << Main << int(MsgPan) << 0 << "horizontalSlider_Pan";
    QTest::newRow("main compressor") << Main << int(MsgCompParams) << 0 << "horizontalSlider_Limiter";
}

void TstOutputEditors::pushesNeverSend()
{
    QFETCH(Kind, kind);
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(QString, focus);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    p.enter(ch);
    auto *s = p.w<QSlider>(focus);
    s->setFocus();
    // The group feedback slider is hidden (see hiddenWidgets) and cannot take the focus, so the
    // focus is awaited only on a visible slider.
    if (!s->isHidden())
        QTRY_VERIFY(s->hasFocus());
    OutputChannelData &r = AllData::outputChannels[ch - 32];
    // Every field one of the rows can push changes here, so each push moves something the editor
    // shows.
    r.compRelease = 5;
    r.compThreshold = 50;
    r.mf = 1;
    r.eqGain[14] = 3;
    r.highCutFreq = 2000;
    r.lowCutFreq = 500;
    r.balance = 0;
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    p.view->setSynchronized(code, ch, index);
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(p.view->isReady());
}

// The band and cut pushes of other channels, and before a load: tst_editoreq.
void TstOutputEditors::pushesForOtherChannels()
{
    QFETCH(Kind, kind);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    // Any output channel other than the loaded one: 33 for the group editor, 32 for the others.
    const int other = ch == 32 ? 33 : 32;
    p.enter(ch);
    OutputChannelData &r = AllData::outputChannels[ch - 32];
    // The record now differs from what the page shows, so only a push the editor acts on changes
    // the buttons.
    r.phase = 0;
    r.eqSwitch = 1;
    // A push for another channel leaves the page alone ...
    p.view->setSynchronized(MsgPhase, other, 0);
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
    // ... but an EQ switch push re-shows the shown bus's own switch.
    p.view->setSynchronized(MsgEqSwitch, other, 0);
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
    // While another channel is current, even its own pushes do nothing.
    AllData::currentChannel = 5;
    p.view->setSynchronized(MsgPhase, ch, 0);
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
    AllData::currentChannel = ch;
    p.view->setSynchronized(MsgPhase, ch, 0);
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("正相"));
    QVERIFY(p.spy->isEmpty());
}

void TstOutputEditors::pushesTheEditorHasNoRowFor_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("aux compressor switch") << Aux << int(MsgCompSwitch);
    QTest::newRow("aux compressor") << Aux << int(MsgCompParams);
    QTest::newRow("aux delay") << Aux << int(MsgDelay);
    QTest::newRow("aux MF") << Aux << int(MsgMf);
    QTest::newRow("main routing") << Main << int(MsgToMain);
    QTest::newRow("main MF") << Main << int(MsgMf);
    QTest::newRow("group balance") << Group << int(MsgPan);
    QTest::newRow("group fader") << Group << int(MsgFader);
}

void TstOutputEditors::pushesTheEditorHasNoRowFor()
{
    QFETCH(Kind, kind);
    QFETCH(int, code);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    p.enter(ch);
    OutputChannelData &r = AllData::outputChannels[ch - 32];
    // Reset to defaults, so an editor that re-read the record on these pushes would change what
    // the page shows.
    r = OutputChannelData();   // everything the page shows now differs from the store
    // Collected once, so both calls to state walk the same widgets in the same order.
    const QList<QWidget *> all = p.view->findChildren<QWidget *>();
    // The visible state of the page: label texts, button texts with their style sheets, and slider
    // values.
    auto state = [&] {
        QStringList s;
        for (QWidget *w : all) {
            if (auto *l = qobject_cast<QLabel *>(w))
                s << l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                s << b->text() + b->styleSheet();
            else if (auto *sl = qobject_cast<QAbstractSlider *>(w))
                s << QString::number(sl->value());
        }
        return s;
    };
    const QStringList before = state();
    // Both indexes 0 and 1 are pushed, covering either route or delay that a kind could have.
    p.view->setSynchronized(code, ch, 0);
    p.view->setSynchronized(code, ch, 1);
    QCOMPARE(state(), before);
    QVERIFY(p.spy->isEmpty());
}

// A routing index outside the two main routes selects nothing and sends nothing
// (the band indexes are checked over every editor kind).
void TstOutputEditors::pushIndexesAreChecked()
{
    QFETCH(Kind, kind);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    p.enter(ch);
    const ChartBands before = p.chart->getBands();
    // Indexes outside 0 and 1, including a negative one.
    for (int index : {2, 3, -1})
        p.view->setSynchronized(MsgToMain, ch, index);
    const ChartBands after = p.chart->getBands();
    // Band gains unchanged and no band selected show the pushes reached neither the chart nor a
    // band row.
    for (int b = 0; b < 15; ++b)
        QCOMPARE(after.gain[b], before.gain[b]);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    QVERIFY(p.spy->isEmpty());
}

void TstOutputEditors::pushIndexesAreChecked_data()
{
    // The main output has no routes of its own.
    QTest::addColumn<Kind>("kind");
    QTest::newRow("group") << Group;
    QTest::newRow("aux") << Aux;
}

void TstOutputEditors::titles_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("ch");
    // Example: -1 sets all ten flags to 127; any other value clears them all, and then only the
    // tested bus gets the row's flag.
    QTest::addColumn<int>("flag");      // mix-edit flag of the bus, -1: all ten set
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sheet");  // empty: the form's own
    const QString mixed = QString::fromUtf8(ChannelEditor::MixedTitleStyle);
    const QString plain = QString::fromUtf8(ChannelEditor::BusTitleStyle);
    QTest::newRow("SUB3 plain") << Group << 34 << 0 << QString() << "编组输出3" << plain;
    QTest::newRow("SUB3 mixed, named") << Group << 34 << 127 << "Drums" << "编组输出3(MIX)[Drums]" << mixed;
    QTest::newRow("AUX1 mixed") << Aux << 40 << 127 << QString() << "辅助输出1(MIX)" << mixed;
    // The markup in the name is shown as literal text, since the label stays in plain-text format.
    QTest::newRow("AUX2 named") << Aux << 41 << 0 << "Mon <b>2</b>" << "辅助输出2[Mon <b>2</b>]" << plain;
    // Every flag set: the main output has none of its own and shows no mark.
    QTest::newRow("main") << Main << 42 << -1 << "Foo" << "主通道[Foo]" << QString();
}

void TstOutputEditors::titles()
{
    QFETCH(Kind, kind);
    QFETCH(int, ch);
    QFETCH(int, flag);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, sheet);
    Page &p = open(kind);
    auto *label = p.w<QLabel>("label_title");
    // Read before the load, because the main row expects the form's own style sheet back
    // unchanged.
    const QString formSheet = label->styleSheet();
    for (int i = 0; i < AllData::MixBusCount; ++i)
        AllData::mixEditFlags[i] = flag < 0 ? 127 : 0;
    // Buses 32 to 41 have flags 0 to 9; channel 42 has no flag slot.
    if (ch < 42)
        AllData::mixEditFlags[ch - 32] = flag;
    AllData::customChannelNames[ch] = name;
    p.enter(ch);
    QCOMPARE(label->text(), title);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->styleSheet(), sheet.isEmpty() ? formSheet : sheet);
    if (kind == Main)
        return;
    // The channel page redraws the title when the bus's mix state changes.
    AllData::mixEditFlags[ch - 32] = flag ? 0 : 127;
    p.view->updateTitle();
    QCOMPARE(label->styleSheet(), QString::fromUtf8(flag ? ChannelEditor::BusTitleStyle
                                                         : ChannelEditor::MixedTitleStyle));
    // The mark appears after the redraw exactly when the row started unmarked (flag 0).
    QCOMPARE(label->text().contains(QLatin1String("(MIX)")), !flag);
}

void TstOutputEditors::copyMenuOfTheGroups()
{
    Page &p = open(Group);
    const QVector<QAction *> &actions = p.view->copyActions();
    QCOMPARE(actions.size(), 8);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("复制到编组1"));
    QCOMPARE(actions.at(7)->text(), QStringLiteral("复制到编组8"));
    auto *button = p.w<QToolButton>("toolButton_Copy");
    // InstantPopup opens the menu on any click of the button.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->menu()->actions().toVector(), actions);
    // Loading 35 and then 32 shows that the disabled entry follows the loaded group: in the end
    // only entry 0 is off.
    p.enter(35);
    p.enter(32);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(actions.at(i)->isEnabled(), i != 0);
}

void TstOutputEditors::copyAfterALanguageChange()
{
    Page &p = open(Group);
    p.enter(33);
    auto *button = p.w<QToolButton>("toolButton_Copy");
    // A guarded pointer turns null once the old menu is deleted, which the QTRY further down waits
    // for.
    QPointer<QMenu> old = button->menu();
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the language change at once, so the menu is already rebuilt when the next
    // line runs.
    QCoreApplication::sendEvent(p.view, &change);
    // A new menu; the shown group's entry stays disabled, and the old menu goes.
    QVERIFY(button->menu() != old);
    const QVector<QAction *> &actions = p.view->copyActions();
    QCOMPARE(actions.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(actions.at(i)->isEnabled(), i != 1);
    // QTRY waits for the old menu to go, since its deletion may happen only after this call
    // returns.
    QTRY_VERIFY(old.isNull());
    QCOMPARE(p.view->findChildren<QMenu *>().size(), 1);
    // The rebuilt menu copies.
    actions.at(4)->trigger();
    // Entry 4 of group 33 sends {0xF6, 33, 36}: the source channel, then 32 + 4.
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0xF6, 33, 36})});
}

void TstOutputEditors::copySaysDoneOnlyOnAnOpenLink_data()
{
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QString>("text");
    QTest::newRow("connected") << true << QStringLiteral("复制完成!    ");
    QTest::newRow("not connected") << false << QStringLiteral("调音台未连接!");
}

void TstOutputEditors::copySaysDoneOnlyOnAnOpenLink()
{
    QFETCH(bool, linkUp);
    QFETCH(QString, text);
    Page &p = open(Group);
    p.linkUp = linkUp;
    p.enter(32);
    // Record 2 is channel 34, the target of copy entry 2.
    OutputChannelData &target = AllData::outputChannels[2];
    target.mute = 0;
    target.pfl = 127;
    target.fader = 33;
    // Band 15 is set apart from the source, so the copy must overwrite the band values.
    target.eqGain[14] = 1;
    p.view->copyActions().at(2)->trigger();
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0xF6, 32, 34})});
    // Everything but the strip values of SUB3 comes from SUB1.
    OutputChannelData expected = AllData::outputChannels[0];
    expected.mute = 0;
    expected.pfl = 127;
    expected.fader = 33;
    QVERIFY(std::memcmp(&target, &expected, sizeof expected) == 0);
    // Exactly one message, parentless, titled with the app's title text; its wording depends only
    // on whether the link is up.
    QCOMPARE(p.dialogs.size(), 1);
    QCOMPARE(p.dialogs.at(0).text, text);
    QCOMPARE(p.dialogs.at(0).title, AllData::titleText);
    QVERIFY(!p.dialogs.at(0).hasParent);
    // The editor stays on its own channel after the copy.
    QCOMPARE(p.view->channel(), 32);
}

void TstOutputEditors::copyActsOnlyWhileAGroupIsCurrent()
{
    Page &p = open(Group);
    p.enter(32);
    // With the current channel outside the outputs, the copy entry stores, sends and shows
    // nothing.
    AllData::currentChannel = 5;   // the channel page shows an input now
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    p.view->copyActions().at(3)->trigger();
    QVERIFY(p.spy->isEmpty());
    QVERIFY(p.dialogs.isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
}

void TstOutputEditors::auxCopyEntriesDoNothing()
{
    Page &p = open(Aux);
    p.enter(40);
    const QVector<QAction *> &actions = p.view->copyActions();
    // The auxiliary editor has two copy entries.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("复制到辅助1"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("复制到辅助2"));
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    for (QAction *a : actions)
        p.view->CopyMenu_slot(a);
    QVERIFY(p.spy->isEmpty());
    QVERIFY(p.dialogs.isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
}

void TstOutputEditors::languageChange()
{
    QFETCH(Kind, kind);
    Page &p = open(kind);
    const int ch = channelOf(kind);
    AllData::customChannelNames[ch] = QStringLiteral("X");
    AllData::outputChannels[ch - 32].eqSwitch = 1;
    p.enter(ch);
    // Set explicitly, so a retranslation that touched the bypass would be caught.
    p.chart->setBypass(false);   // the language change must not touch the chart
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    // Installing posts a LanguageChange event, and processEvents delivers it to the editors.
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    // The title is rebuilt from the new language and keeps the custom name in brackets.
    const QString title = kind == Group ? "SUB1" : kind == Aux ? "AUX2" : "MAIN";
    QCOMPARE(p.w<QLabel>("label_title")->text(), title + "[X]");
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("OFF"));
    QVERIFY(!p.chart->bypass);
    QCOMPARE(p.w<QLabel>("label_T_EQ")->text(), QStringLiteral("EQ"));
    QCOMPARE(p.w<QLabel>("label_T_GAIN")->text(), QStringLiteral("Gain(dB)："));
    QCOMPARE(p.w<QLabel>("label_T_Q")->text(), QStringLiteral("Q："));
    QCOMPARE(p.w<QLabel>("label_T_HPF")->text(), QStringLiteral("HPF："));
    // The phase text stays until the next load or push.
    QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
    if (kind != Aux) {
        QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("ON"));
        QCOMPARE(p.w<QLabel>("label_T_RATIO")->text(), QStringLiteral("LimitRatio："));
        QCOMPARE(p.w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("LimitLevel："));
    }
    if (kind == Group) {
        QCOMPARE(p.w<QToolButton>("toolButton_Copy")->text(), QStringLiteral("COPY"));
        QCOMPARE(p.w<QLabel>("label_T_DELAY")->text(), QStringLiteral("Delay："));
        QCOMPARE(p.w<QLabel>("label_T_MF")->text(), QStringLiteral("FEBK："));
        QCOMPARE(p.view->copyActions().at(2)->text(), QStringLiteral("CopyToSUB3"));
    }
    if (kind == Aux)
        QCOMPARE(p.view->copyActions().at(1)->text(), QStringLiteral("CopyToAux2"));
    if (kind == Main) {
        QCOMPARE(p.w<QLabel>("label_T_DELAY_L")->text(), QStringLiteral("Delay-L："));
        QCOMPARE(p.w<QLabel>("label_T_DELAY_R")->text(), QStringLiteral("Delay-R："));
    }
    // Removing the translator posts another language change, which brings the source texts back.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
    if (kind == Main)
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("主输出通道[X]"));
    QVERIFY(p.spy->isEmpty());
}

QTEST_MAIN(TstOutputEditors)
#include "tst_outputeditors.moc"
