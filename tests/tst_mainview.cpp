// The channel page on its own: routing of channels to the eight editors, the
// two sides and their strips, the shared chart, pushes, meters and language.
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QTranslator>

#include <memory>

#include "alldata.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "digitalview.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "eff_view.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "mainview.h"
#include "outputview.h"
#include "return.h"
#include "stereoview.h"
#include "tst_editorfixture.h"
#include "vumeter2.h"

namespace {

// Expected style sheet of a mute button that is on. The tests compare `styleSheet()` text exactly,
// so any change to the page's style text, even in spacing, fails them.
const char MuteOn[] = "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: "
                      "rgb(255,255,255);    background-color: rgb(160, 51, 51);}QToolButton:hover{    "
                      "background-color: rgb(180, 58, 58);}QToolButton:pressed{    background-color: rgb(180, 58, 58);}";
// Expected style sheet of a PFL button that is on. It is shared by the input and output PFL
// buttons.
const char PflOn[] = "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: "
                     "rgb(255,255,255);    background-color: rgb(160,160,50);}QToolButton:hover{    "
                     "background-color: rgb(180, 180, 56);}QToolButton:pressed{    background-color: rgb(180, 180, 56);}";
// Expected style sheet of a strip mute or PFL button that is off. `muteAndPfl` expects it for both
// kinds once the stored value becomes 0.
const char StripOff[] = "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: "
                        "rgb(150,150,150);    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px "
                        "solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

} // namespace

// Each test function and data row gets a newly built, shown page over a cleared store, so rows
// share nothing but what `AllData` holds between `init` calls.
class TstMainView : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in `init` and destroyed in `cleanup` for every row.
    std::unique_ptr<MainView> view;
    // Records every `CommunicationWrite` the page emits. Most tests end by requiring it to be
    // empty, so only operator actions may send.
    std::unique_ptr<QSignalSpy> writes;

    // Finds a named child of the given type anywhere below the page, or null. Callers dereference
    // the result unchecked, so a renamed widget crashes the test instead of failing a compare.
    template <class T> T *w(const char *name) { return view->findChild<T *>(QLatin1String(name)); }
    // Layout of the editor host. `qobject_cast` yields null if that layout is not a
    // `QStackedLayout`.
    QStackedLayout *stack() { return qobject_cast<QStackedLayout *>(w<QWidget>("widget_control")->layout()); }
    // Recorded messages as byte arrays, compared against lists built with `bytes()`.
    QList<QByteArray> payloads() const { return payloadsOf(*writes); }

private slots:
    // The store is cleared before the page is built, so the constructor reads defaults. The window
    // is shown and waited on because the visibility and focus checks need an exposed window.
    void init()
    {
        DumpFixture::clearStore();
        view.reset(new MainView);
        // The spy is connected after construction, so anything sent while the page is built is not
        // counted.
        writes.reset(new QSignalSpy(view.get(), &MainView::CommunicationWrite));
        view->resize(958, 656);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    // Drops the spy before the page it watches.
    void cleanup()
    {
        writes.reset();
        view.reset();
    }

    void editorsAndStack();
    void routingTable_data();
    void routingTable();
    void freshPage();
    void enteringEveryChannel_data();
    void enteringEveryChannel();
    void enteringAnOutputOnAFreshPage();
    void enteringAnInputOnAFreshPage();
    void pickers_data();
    void pickers();
    void pickerRefillsDoNotJump();
    void enterButtons();
    void muteAndPfl_data();
    void muteAndPfl();
    void stripClicksWithoutAChannelDoNothing();
    void fadersSendOnlyForTheOperator();
    void mainFaderMovesLinkedBusesInTheStore();
    void eqReset_data();
    void eqReset();
    void chartRefreshOnlyForTheShownChannel();
    void pushesRestyleBothStrips_data();
    void pushesRestyleBothStrips();
    void stripMeters();
    void mainMeters_data();
    void mainMeters();
    void mixEditState();
    void panDoubleClickCentres_data();
    void panDoubleClickCentres();
    void chartSignalsGoToTheActiveEditor();
    void editorSignalsAreRelayed();
    void languageChange();
};

void TstMainView::editorsAndStack()
{
    // Created in the page's order, stacked in the stack's order, all on the editor host.
    const QStringList order = {"InputView", "StereoView", "DigitalView", "EFF_View", "Return",
                               "MainOutputView", "OutputView", "AuxOutputView"};
    // Stack index differs from channel order: index 3 is `EFF_View` and index 4 `Return`, while
    // routing puts channel 27 on `Return` and 28 to 31 on `EFF_View`.
    QCOMPARE(stack()->count(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(QString(stack()->widget(i)->metaObject()->className()), order.at(i));
        QCOMPARE(stack()->widget(i)->parentWidget(), w<QWidget>("widget_control"));
        // Every editor draws into the one chart widget the page owns, so chart state follows
        // whichever editor last drew.
        QVERIFY(qobject_cast<ChannelEditor *>(stack()->widget(i))->chart() == w<Chartview>("widget_EQ_View"));
    }
    QCOMPARE(stack()->contentsMargins(), QMargins(0, 0, 0, 0));
    // Before any channel is entered the input editor is the one shown.
    QCOMPARE(stack()->currentIndex(), 0);
}

// Routing: 0–23 input, 24–25 stereo, 26 digital, 27 return, 28–31 effects, 32–39 output buses,
// 40–41 aux, 42 main. Channels below 32 have 4 bands, the rest 15.
void TstMainView::routingTable_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("bands");
    for (int ch = 0; ch < 43; ++ch) {
        // The branches are tried in order. For example 30 passes `<24`, `<26`, `==26` and `==27`
        // and stops at `<32` with `EFF_View`, while 41 stops at `<42` with `AuxOutputView`.
        const char *editor = ch < 24 ? "InputView" : ch < 26 ? "StereoView" : ch == 26 ? "DigitalView"
                : ch == 27 ? "Return" : ch < 32 ? "EFF_View" : ch < 40 ? "OutputView" : ch < 42 ? "AuxOutputView"
                : "MainOutputView";
        QTest::newRow(qPrintable(QString::number(ch))) << ch << QString(editor) << (ch < 32 ? 4 : 15);
    }
    // One channel past each end of the range: `editorFor` must return null there.
    QTest::newRow("43") << 43 << QString() << 0;
    QTest::newRow("-1") << -1 << QString() << 0;
}

void TstMainView::routingTable()
{
    QFETCH(int, ch);
    QFETCH(QString, editor);
    QFETCH(int, bands);
    // Null for an unrouted channel, checked before any member use.
    ChannelEditor *e = view->editorFor(ch);
    if (editor.isEmpty()) {
        QVERIFY(!e);
        return;
    }
    QVERIFY(e);
    QCOMPARE(QString(e->metaObject()->className()), editor);
    // The editor's own channel test must agree with the page's routing table.
    QVERIFY(e->acceptsChannel(ch));
    QCOMPARE(e->bandCount(), bands);
}

void TstMainView::freshPage()
{
    // With nothing entered both sides report -1, yet the page counts as ready.
    QCOMPARE(view->inputChannel(), -1);
    QCOMPARE(view->outputChannel(), -1);
    QVERIFY(view->isReady());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(qobject_cast<ChannelEditor *>(stack()->widget(i))->channel(), -1);
    // A status report changes no strip meter; a push reaches the editors but no strip.
    AllData::inputChannels[0].meter[0] = 90;
    AllData::outputChannels[10].meter[0] = 80;
    view->UpdateVumeter();
    QCOMPARE(w<Vumeter2>("vumeter_in_L")->getLeftValue(), 0.0);
    QCOMPARE(w<Vumeter2>("vumeter_out_L")->getLeftValue(), 0.0);
    // Counts the page's relay of pushes to the editors. The relay happens even though no strip
    // shows channel 0.
    QSignalSpy relay(view.get(), &MainView::setSynchronized_sign);
    const QString sheet = w<QToolButton>("toolButton_Mute_Input")->styleSheet();
    AllData::inputChannels[0].mute = 0;
    view->setSynchronized(MsgMute, 0, 0);
    QCOMPARE(relay.size(), 1);
    QCOMPARE(w<QToolButton>("toolButton_Mute_Input")->styleSheet(), sheet);
    // No chart routing target yet.
    QVERIFY(!view->activeEditor());
    // With no active editor, the chart slots must do nothing: no write and no crash.
    view->EQ_ValueChange(GEQ_Param{3.0f, 1.0f, 1000, 0});
    view->EQ_ViewSizeChange();
    view->selectChang(0);
    QVERIFY(writes->isEmpty());
}

// One row per routed channel, 0 to 42.
void TstMainView::enteringEveryChannel_data()
{
    QTest::addColumn<int>("ch");
    for (int ch = 0; ch < 43; ++ch)
        QTest::newRow(qPrintable(QString::number(ch))) << ch;
}

void TstMainView::enteringEveryChannel()
{
    QFETCH(int, ch);
    view->enterChannel(ch);
    QCOMPARE(AllData::currentChannel, ch);
    // Channels below 32 belong to the input side, the rest to the output side.
    const bool input = ch < 32;
    QCOMPARE(view->inputSideActive(), input);
    QCOMPARE(input ? view->inputChannel() : view->outputChannel(), ch);
    ChannelEditor *e = view->editorFor(ch);
    QCOMPARE(stack()->currentWidget(), static_cast<QWidget *>(e));
    QCOMPARE(e->channel(), ch);
    QCOMPARE(view->activeEditor(), e);
    QCOMPARE(w<QComboBox>("comboBox_INCH")->currentIndex(), view->inputChannel());
    const int out = view->outputChannel();
    // Output picker items are main first, then buses: 42 gives index 0, any other channel `out -
    // 31`. For example 39 gives 8.
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->currentIndex(), out == 42 ? 0 : out - 31);
    QCOMPARE(w<QComboBox>("comboBox_INCH")->count(), 32);
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->count(), 11);
    // The right input meter shows only for channels above 23, and the right output meter only for
    // the main (42).
    QCOMPARE(w<Vumeter2>("vumeter_in_R")->isVisible(), view->inputChannel() > 23);
    QCOMPARE(w<Vumeter2>("vumeter_out_R")->isVisible(), view->outputChannel() > 41);
    QVERIFY(view->isReady());
    QVERIFY(e->isReady());
    // Entering a channel loads editors and strips from the store but sends nothing.
    QVERIFY(writes->isEmpty());
}

void TstMainView::enteringAnOutputOnAFreshPage()
{
    // Set before entry, so the test shows whether the defaulted input strip is loaded from the
    // store.
    AllData::inputChannels[0].fader = 150;
    AllData::inputChannels[0].mute = 127;
    view->enterChannel(35);
    QVERIFY(!view->inputSideActive());
    QCOMPARE(view->outputChannel(), 35);
    QCOMPARE(stack()->currentWidget()->metaObject()->className(), "OutputView");
    // 35 − 31 = 4.
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->currentIndex(), 4);
    // The input side defaults to channel 0: strip shown, editor not loaded.
    QCOMPARE(view->inputChannel(), 0);
    QCOMPARE(w<QComboBox>("comboBox_INCH")->currentIndex(), 0);
    QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 150);
    QCOMPARE(w<QToolButton>("toolButton_Mute_Input")->styleSheet(), QLatin1String(MuteOn));
    // Only the entered side's editor is loaded; the other side's editor keeps channel -1.
    QCOMPARE(view->editorFor(0)->channel(), -1);
    QVERIFY(!w<Vumeter2>("vumeter_in_R")->isVisible());
    QVERIFY(!w<Vumeter2>("vumeter_out_R")->isVisible());
    QVERIFY(writes->isEmpty());
}

void TstMainView::enteringAnInputOnAFreshPage()
{
    view->enterChannel(5);
    QVERIFY(view->inputSideActive());
    QCOMPARE(view->inputChannel(), 5);
    // The output side of a fresh page defaults to the main, picker index 0, with its editor not
    // yet loaded.
    QCOMPARE(view->outputChannel(), 42);
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->currentIndex(), 0);
    QCOMPARE(view->editorFor(42)->channel(), -1);
    QVERIFY(!w<Vumeter2>("vumeter_in_R")->isVisible());
    // Visible because the defaulted output channel is 42.
    QVERIFY(w<Vumeter2>("vumeter_out_R")->isVisible());
    // Activating the output side loads its editor then.
    w<QToolButton>("toolButton_Output_enter")->click();
    QCOMPARE(view->editorFor(42)->channel(), 42);
    QCOMPARE(AllData::currentChannel, 42);
    QVERIFY(writes->isEmpty());
}

// Input picker index equals the channel. Output index 0 is the main (42) and other indexes add 31,
// so 8 gives 39 and 10 gives 41.
void TstMainView::pickers_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("channel");
    QTest::newRow("CH3") << "comboBox_INCH" << 2 << 2;
    QTest::newRow("ST2") << "comboBox_INCH" << 25 << 25;
    QTest::newRow("FX4") << "comboBox_INCH" << 31 << 31;
    QTest::newRow("Main") << "comboBox_OUTCH" << 0 << 42;
    QTest::newRow("SUB8") << "comboBox_OUTCH" << 8 << 39;
    QTest::newRow("AUX2") << "comboBox_OUTCH" << 10 << 41;
}

void TstMainView::pickers()
{
    QFETCH(QString, picker);
    QFETCH(int, index);
    QFETCH(int, channel);
    // Both sides are set first, so each row is a change away from an already chosen channel.
    view->enterChannel(7);
    view->enterChannel(33);
    AllData::inputChannels[7].fader = 10;
    auto *combo = view->findChild<QComboBox *>(picker);
    // The operator's choice (the first item is the current one unless the page set it).
    combo->setCurrentIndex(index == 0 ? 1 : 0);
    combo->setCurrentIndex(index);
    QCOMPARE(AllData::currentChannel, channel);
    QCOMPARE(view->editorFor(channel)->channel(), channel);
    QCOMPARE(stack()->currentWidget(), static_cast<QWidget *>(view->editorFor(channel)));
    QCOMPARE(view->inputSideActive(), channel < 32);
    QCOMPARE(w<Vumeter2>("vumeter_in_R")->isVisible(), view->inputChannel() > 23);
    // An emptied picker (-1) is ignored.
    QSignalBlocker block(nullptr);
    // The slots are called directly: -1 for the input and 11, one past the last of the 11 output
    // items, must leave the current channel as it was.
    view->on_comboBox_INCH_currentIndexChanged(-1);
    view->on_comboBox_OUTCH_currentIndexChanged(11);
    QCOMPARE(AllData::currentChannel, channel);
    QVERIFY(writes->isEmpty());
}

void TstMainView::pickerRefillsDoNotJump()
{
    view->enterChannel(12);
    view->enterChannel(36);
    auto *in = w<QComboBox>("comboBox_INCH");
    auto *out = w<QComboBox>("comboBox_OUTCH");
    // Focus is only granted in an active window, so the `hasFocus` check below needs this.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    in->setFocus();
    QVERIFY(in->hasFocus());
    AllData::inputChannels[0].fader = 99;
    QEvent change(QEvent::LanguageChange);
    // A language change refills both pickers' items while the input picker holds focus.
    QCoreApplication::sendEvent(view.get(), &change);
    // A focused picker does not fall to CH1 while it is refilled.
    QCOMPARE(AllData::currentChannel, 36);
    QCOMPARE(view->inputChannel(), 12);
    QCOMPARE(in->currentIndex(), 12);
    // 36 − 31 = 5, kept through the refill.
    QCOMPARE(out->currentIndex(), 5);
    out->setFocus();
    // Repeated with focus on the output picker.
    QCoreApplication::sendEvent(view.get(), &change);
    QCOMPARE(view->outputChannel(), 36);
    QCOMPARE(AllData::currentChannel, 36);
    QVERIFY(writes->isEmpty());
}

void TstMainView::enterButtons()
{
    view->enterChannel(3);
    // Counts requests to return to the overview.
    QSignalSpy back(view.get(), &MainView::enterSelectWindow);
    // The active side's button goes back to the overview and changes nothing.
    w<QToolButton>("toolButton_Input_enter")->click();
    QCOMPARE(back.size(), 1);
    QCOMPARE(AllData::currentChannel, 3);
    QVERIFY(view->inputSideActive());
    // The inactive side's button switches sides without a return request. An output side never
    // chosen defaults to the main.
    w<QToolButton>("toolButton_Output_enter")->click();
    QCOMPARE(back.size(), 1);
    QCOMPARE(AllData::currentChannel, 42);
    QVERIFY(!view->inputSideActive());
    QCOMPARE(stack()->currentWidget()->metaObject()->className(), "MainOutputView");
    // Now the output side is active, so its button returns to the overview.
    w<QToolButton>("toolButton_Output_enter")->click();
    QCOMPARE(back.size(), 2);
    QCOMPARE(AllData::currentChannel, 42);
    w<QToolButton>("toolButton_Input_enter")->click();
    QCOMPARE(AllData::currentChannel, 3);
    QCOMPARE(stack()->currentWidget()->metaObject()->className(), "InputView");
    QVERIFY(writes->isEmpty());
}

// A stored 0 toggles to 127 and any other value toggles to 0, including the odd 5. Rows cover an
// input, the digital channel 26, bus 40 and the main.
void TstMainView::muteAndPfl_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("code");
    QTest::newRow("mute input on") << "toolButton_Mute_Input" << 29 << 0 << int(MsgMute);
    QTest::newRow("mute input off") << "toolButton_Mute_Input" << 4 << 127 << int(MsgMute);
    QTest::newRow("pfl input odd value") << "toolButton_PFL_Input" << 26 << 5 << int(MsgPfl);
    QTest::newRow("mute output") << "toolButton_Mute_Output" << 40 << 0 << int(MsgMute);
    QTest::newRow("pfl output") << "toolButton_PFL_Output" << 42 << 127 << int(MsgPfl);
}

void TstMainView::muteAndPfl()
{
    QFETCH(QString, button);
    QFETCH(int, ch);
    QFETCH(int, stored);
    QFETCH(int, code);
    view->enterChannel(ch);
    int *field = nullptr;
    // `withRecord` hands over the store record of that channel, and the pointer aims at its mute
    // or PFL field.
    AllData::withRecord(ch, [&](auto &r) { field = code == MsgMute ? &r.mute : &r.pfl; });
    *field = stored;
    view->findChild<QToolButton *>(button)->click();
    // For example stored 5 gives 0, and stored 0 gives 127.
    const int now = stored == 0 ? 127 : 0;
    QCOMPARE(*field, now);
    // Exactly one message per click: code, channel, new value.
    QCOMPARE(payloads(), QList<QByteArray>{bytes({code, ch, now})});
    const char *on = code == MsgMute ? MuteOn : PflOn;
    // An on value gets the kind's on style; 0 gets the common off style.
    QCOMPARE(view->findChild<QToolButton *>(button)->styleSheet(), QLatin1String(now ? on : StripOff));
}

void TstMainView::stripClicksWithoutAChannelDoNothing()
{
    // A snapshot of the whole store, so any field a click touches would show.
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    for (const char *b : {"toolButton_Mute_Input", "toolButton_PFL_Input", "toolButton_Mute_Output",
                          "toolButton_PFL_Output", "toolButton_Output_enter"})
        w<QToolButton>(b)->click();
    w<DSlider>("horizontalSlider_Input")->setValue(200);
    w<DSlider>("horizontalSlider_Output")->setValue(200);
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(writes->isEmpty());
    // Without a chosen channel, the output enter button does not activate the output side either.
    QCOMPARE(view->outputChannel(), -1);
}

void TstMainView::fadersSendOnlyForTheOperator()
{
    AllData::inputChannels[8].fader = 77;
    view->enterChannel(8);
    QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 77);
    AllData::inputChannels[8].fader = 190;
    // A pushed fader value reloads the slider and label without sending. Stored 190 shows as 0dB.
    view->setSynchronized(MsgFader, 8, 0);
    QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 190);
    QCOMPARE(w<QLabel>("label_Input_Vol")->text(), QStringLiteral("0dB"));
    QVERIFY(writes->isEmpty());
    w<DSlider>("horizontalSlider_Input")->setValue(191);
    w<DSlider>("horizontalSlider_Input")->setValue(192);
    // Each later value change sends one message with the new value, and the store follows the
    // last.
    QCOMPARE(payloads(), (QList<QByteArray>{bytes({0x01, 8, 191}), bytes({0x01, 8, 192})}));
    QCOMPARE(AllData::inputChannels[8].fader, 192);
}

void TstMainView::mainFaderMovesLinkedBusesInTheStore()
{
    // Bus index 2 (channel 34) is linked to the main with ratio 0.5. Bus 3 is left unlinked as a
    // control.
    AllData::mixEditFlags[2] = 1;
    AllData::mixEditRatios[2] = 0.5f;
    AllData::outputChannels[3].fader = 17;
    view->enterChannel(42);
    w<DSlider>("horizontalSlider_Output")->setValue(200);
    // Only the main's own message is sent; the linked bus changes in the store alone.
    QCOMPARE(payloads(), QList<QByteArray>{bytes({0x01, 42, 200})});
    // 200 × 0.5 = 100.
    QCOMPARE(AllData::outputChannels[2].fader, 100);
    QCOMPARE(AllData::outputChannels[3].fader, 17);
}

void TstMainView::eqReset_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("bands");
    QTest::newRow("effect 3") << 30 << 4;
    QTest::newRow("AUX1") << 40 << 15;
    QTest::newRow("CH1") << 0 << 4;
}

void TstMainView::eqReset()
{
    QFETCH(int, ch);
    QFETCH(int, bands);
    view->enterChannel(ch);
    int *gain = nullptr;
    // Points into the record's gain array.
    AllData::withRecord(ch, [&](auto &r) { gain = r.eqGain; });
    for (int b = 0; b < 15; ++b)
        gain[b < bands ? b : 0] = 7;
    w<QToolButton>("toolButton_Reset")->click();
    for (int b = 0; b < bands; ++b)
        QCOMPARE(gain[b], 120);
    // A single message with the channel, whatever the band count.
    QCOMPARE(payloads(), QList<QByteArray>{bytes({0xFD, ch})});
    // The shown editor redrew the chart from the reset bands.
    const ChartBands chart = w<Chartview>("widget_EQ_View")->getBands();
    QCOMPARE(chart.count, bands);
    QCOMPARE(chart.gain[bands - 1], 0.0f);
}

void TstMainView::chartRefreshOnlyForTheShownChannel()
{
    view->enterChannel(5);
    // Gain of band 0 as currently drawn for channel 5.
    const float shown = w<Chartview>("widget_EQ_View")->getBands().gain[0];
    // Bus index 2 is channel 34 (34 − 32).
    AllData::outputChannels[2].eqGain[0] = 240;   // SUB3's EQ changed on the mixer
    AllData::inputChannels[5].eqGain[0] = 200;
    // A refresh for a channel that is not shown leaves the chart as drawn and loads no editor.
    view->updateChart(34);
    QCOMPARE(w<Chartview>("widget_EQ_View")->getBands().gain[0], shown);
    QCOMPARE(view->editorFor(34)->channel(), -1);
    view->updateChart(5);
    // Stored gains map as 120 + 10 per dB: 200 gives (200 − 120) / 10 = 8.
    QCOMPARE(w<Chartview>("widget_EQ_View")->getBands().gain[0], 8.0f);
    // SUB3 shows its new bands when it is next shown.
    view->enterChannel(34);
    // (240 − 120) / 10 = 12.
    QCOMPARE(w<Chartview>("widget_EQ_View")->getBands().gain[0], 12.0f);
    QCOMPARE(w<Chartview>("widget_EQ_View")->getBands().count, 15);
    QVERIFY(writes->isEmpty());
}

void TstMainView::pushesRestyleBothStrips_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pushedFor");
    // Neither pushed channel is shown. Each test checks that both strips reload from the store
    // anyway.
    QTest::newRow("mute of another channel") << int(MsgMute) << 17;
    QTest::newRow("pfl of all channels") << int(MsgPfl) << 242;
    QTest::newRow("fader") << int(MsgFader) << 3;
}

void TstMainView::pushesRestyleBothStrips()
{
    QFETCH(int, code);
    QFETCH(int, pushedFor);
    view->enterChannel(3);
    // Output channel 39 is `outputChannels[7]` (39 − 32).
    view->enterChannel(39);
    AllData::inputChannels[3].mute = 127;
    AllData::inputChannels[3].pfl = 127;
    AllData::inputChannels[3].fader = 250;
    AllData::outputChannels[7].mute = 0;
    AllData::outputChannels[7].pfl = 127;
    AllData::outputChannels[7].fader = 0;
    view->setSynchronized(code, pushedFor, 0);
    if (code == MsgMute) {
        QCOMPARE(w<QToolButton>("toolButton_Mute_Input")->styleSheet(), QLatin1String(MuteOn));
        QCOMPARE(w<QToolButton>("toolButton_Mute_Output")->styleSheet(), QLatin1String(StripOff));
        // A mute push restyles buttons but leaves the faders as entered: the slider keeps the
        // cleared store's 0, not the 250 set afterwards.
        QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 0);
    } else if (code == MsgPfl) {
        QCOMPARE(w<QToolButton>("toolButton_PFL_Input")->styleSheet(), QLatin1String(PflOn));
        QCOMPARE(w<QToolButton>("toolButton_PFL_Output")->styleSheet(), QLatin1String(PflOn));
    } else {
        // Only a fader push reloads both faders from the store.
        QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 250);
        QCOMPARE(w<DSlider>("horizontalSlider_Output")->value(), 0);
        // A stored fader of 0 reads as minus infinity.
        QCOMPARE(w<QLabel>("label_Output_Vol")->text(), QStringLiteral("- ∞"));
    }
    QVERIFY(writes->isEmpty());
}

void TstMainView::stripMeters()
{
    AllData::inputChannels[25].meter[0] = 40;
    AllData::inputChannels[25].meter[1] = 50;
    AllData::outputChannels[3].meter[0] = 60;
    AllData::outputChannels[3].meter[1] = 70;
    AllData::outputChannels[10].meter[1] = 90;
    // 35 is bus index 3 (35 − 32), and 25 is a stereo input showing both levels.
    view->enterChannel(35);
    view->enterChannel(25);
    view->UpdateVumeter();
    QCOMPARE(w<Vumeter2>("vumeter_in_L")->getLeftValue(), 40.0);
    QCOMPARE(w<Vumeter2>("vumeter_in_R")->getLeftValue(), 50.0);
    QCOMPARE(w<Vumeter2>("vumeter_out_L")->getLeftValue(), 60.0);
    QCOMPARE(w<Vumeter2>("vumeter_out_R")->getLeftValue(), 0.0);   // one level for a bus
    AllData::effectChannels[1].meter[1] = 33;
    // Effect channel 29 reads `effectChannels[1]` (29 − 28), and the main reads
    // `outputChannels[10]`.
    view->enterChannel(29);
    view->enterChannel(42);
    view->UpdateVumeter();
    QCOMPARE(w<Vumeter2>("vumeter_in_R")->getLeftValue(), 33.0);
    QCOMPARE(w<Vumeter2>("vumeter_out_R")->getLeftValue(), 90.0);
}

// Each bar clamps the level into its own span: bar 1 0–90, bar 2 90–120, bar 3 120–127. For
// example 91 gives 90, 91, 120. 128 and -1 are rejected.
void TstMainView::mainMeters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QVector<int>>("bars");   // L1 L2 L3; empty: unchanged
    QTest::newRow("0") << 0 << QVector<int>{0, 90, 120};
    QTest::newRow("90") << 90 << QVector<int>{90, 90, 120};
    QTest::newRow("91") << 91 << QVector<int>{90, 91, 120};
    QTest::newRow("120") << 120 << QVector<int>{90, 120, 120};
    QTest::newRow("121") << 121 << QVector<int>{90, 120, 121};
    QTest::newRow("127") << 127 << QVector<int>{90, 120, 127};
    QTest::newRow("128") << 128 << QVector<int>();
    QTest::newRow("-1") << -1 << QVector<int>();
}

void TstMainView::mainMeters()
{
    QFETCH(int, level);
    QFETCH(QVector<int>, bars);
    // A known level first, so rejected values can be seen leaving it in place.
    view->setMainMeterL(100);
    view->setMainMeterR(100);
    view->setMainMeterL(level);
    view->setMainMeterR(level);
    // For rejected rows the bars keep the earlier 100 clamped per bar: 90, 100, 120.
    const QVector<int> expected = bars.isEmpty() ? QVector<int>{90, 100, 120} : bars;
    for (const char *side : {"L", "R"}) {
        for (int s = 0; s < 3; ++s) {
            auto *bar = view->findChild<QProgressBar *>(QString("progressBar_%1%2").arg(side).arg(s + 1));
            QCOMPARE(bar->value(), expected.at(s));
        }
    }
    // A rejected level is not stored either.
    QCOMPARE(view->mainMeterL(), bars.isEmpty() ? 100 : level);
}

void TstMainView::mixEditState()
{
    // Bus index 4 is channel 36, flagged as mixed into the main.
    AllData::mixEditFlags[4] = 1;
    view->enterChannel(36);
    auto *fader = w<DSlider>("horizontalSlider_Output");
    QVERIFY(!fader->isEnabled());
    // The tooltip text is compared untranslated.
    QCOMPARE(fader->toolTip(), QStringLiteral("已混合到主输出"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(view.get(), &change);
    // The refill on a language change keeps the disabled state and its tooltip.
    QCOMPARE(fader->toolTip(), QStringLiteral("已混合到主输出"));
    w<QComboBox>("comboBox_OUTCH")->setCurrentIndex(0);
    // The main is never disabled by the flag, and its tooltip is cleared.
    QVERIFY(fader->isEnabled());
    QVERIFY(fader->toolTip().isEmpty());
    AllData::mixEditFlags[4] = 0;
    w<QComboBox>("comboBox_OUTCH")->setCurrentIndex(5);
    // The flag is read when the bus is entered: with it cleared, bus 36 stays enabled.
    QVERIFY(fader->isEnabled());
    AllData::mixEditFlags[4] = 1;
    // Rereads the flags for the shown bus without re-entering it.
    view->syncMixEditState();
    QVERIFY(!fader->isEnabled());

    // Linking raises stored faders from 0 (the main window's step): both
    // strips show the store again, sending nothing.
    view->enterChannel(3);   // input side, SUB5 on the output side
    AllData::outputChannels[4].fader = 1;
    AllData::inputChannels[3].fader = 7;
    // Reloads both strips from the store: bus 36 at 1 and input 3 at 7, with matching labels.
    view->syncMixEditState();
    QCOMPARE(fader->value(), 1);
    QCOMPARE(w<QLabel>("label_Output_Vol")->text(), AllData::faderDbText(1));
    QCOMPARE(w<DSlider>("horizontalSlider_Input")->value(), 7);
    QCOMPARE(w<QLabel>("label_Input_Vol")->text(), AllData::faderDbText(7));
    QVERIFY(view->isReady());
    QVERIFY(writes->isEmpty());
}

void TstMainView::panDoubleClickCentres_data()
{
    QTest::addColumn<int>("ch");
    // The rows cover input, stereo and digital pans and the main's balance.
    QTest::newRow("input pan") << 5;
    QTest::newRow("stereo pan") << 24;
    QTest::newRow("digital pan") << 26;
    QTest::newRow("main balance") << 42;
}

// A double-click on a pan or balance puts it at the centre, stored and sent.
void TstMainView::panDoubleClickCentres()
{
    QFETCH(int, ch);
    // A reference into the store, so the page's write is seen here.
    int &pan = ch == 42 ? AllData::outputChannels[10].balance : AllData::inputChannels[ch].pan;
    pan = 30;
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    view->enterChannel(ch);
    auto *slider = view->editorFor(ch)->findChild<DSlider *>(QStringLiteral("horizontalSlider_Pan"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), 30);
    // The operator's double-click holds the slider (the main balance acts only then).
    slider->setFocus(Qt::MouseFocusReason);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &click);
    // The centre is 100, whatever the value was before the double-click.
    QCOMPARE(slider->value(), 100);
    QCOMPARE(pan, 100);
    // One message with the channel and the centred value.
    QCOMPARE(payloads(), QList<QByteArray>{bytes({0x10, ch, 100})});
}

void TstMainView::chartSignalsGoToTheActiveEditor()
{
    auto *chart = w<Chartview>("widget_EQ_View");
    view->enterChannel(6);
    // Channel 35 is `outputChannels[3]`. 6 dB on band 14 is stored as 120 + 10 × 6 = 180.
    view->enterChannel(35);   // output side active: the group editor takes the drag
    emit chart->valueChange(GEQ_Param{6.0f, 1.0f, 1000, 14});
    QCOMPARE(AllData::outputChannels[3].eqGain[14], 180);
    // The drag sends three messages. The first carries channel 35, band 14 and the editor's
    // encoding of the values, compared byte for byte.
    QCOMPARE(payloads().size(), 3);
    QCOMPARE(payloads().at(0), bytes({0x09, 35, 14, 10, 180, 471 >> 8, 471 & 0xFF}));
    writes->clear();
    // Switches the active side back to input channel 6, so the next drag goes to its editor: -6 dB
    // gives 60.
    w<QToolButton>("toolButton_Input_enter")->click();
    emit chart->valueChange(GEQ_Param{-6.0f, 1.0f, 100, 0});
    QCOMPARE(AllData::inputChannels[6].eqGain[0], 60);
    QCOMPARE(payloads().at(0).at(1), char(6));
    // Selection: keyboard focus to the band's gain slider of the active editor.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    emit chart->selectChang(2);
    // Band indexes are 0-based while slider names are 1-based: band 2 focuses
    // `horizontalSlider_DB3`.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("horizontalSlider_DB3"));
    emit chart->sizeChange();
    // A size change sends nothing; the three messages from the input drag remain.
    QCOMPARE(payloads().size(), 3);
}

void TstMainView::editorSignalsAreRelayed()
{
    QSignalSpy enabled(view.get(), &MainView::interfaceEnabled);
    // One channel per editor kind: input, stereo, digital, return, effect, output bus, aux and
    // main.
    for (int ch : {0, 24, 26, 27, 28, 32, 40, 42}) {
        ChannelEditor *e = view->editorFor(ch);
        emit e->CommunicationWrite(QByteArray("ack"), QByteArray::number(ch));
        emit e->interfaceEnabled(false);
    }
    QCOMPARE(writes->size(), 8);
    // Relayed in emission order, so the eighth carries the main's data.
    QCOMPARE(writes->at(7).at(1).toByteArray(), QByteArray("42"));
    // Only the input, group and aux editors' interfaceEnabled are relayed.
    QCOMPARE(enabled.size(), 3);
    // Every editor asks the page's link state and runs its boxes through the page's runner.
    bool up = false;
    // The query is asked on each call, so flipping `up` changes the editors' answer with no other
    // step.
    view->setLinkQuery([&up] { return up; });
    int runs = 0;
    // Replaces running the dialog, so the count shows each editor routed its box through the page.
    view->setDialogRunner([&runs](QDialog &) { return ++runs; });
    for (int ch : {0, 24, 26, 27, 28, 32, 40, 42}) {
        up = false;
        QVERIFY(!view->editorFor(ch)->linkOpen());
        up = true;
        QVERIFY(view->editorFor(ch)->linkOpen());
        QDialog d;
        view->editorFor(ch)->runDialog(d);
    }
    QCOMPARE(runs, 8);
}

void TstMainView::languageChange()
{
    QTranslator english;
    // Loaded from the test's resources.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);   // the change reaches every widget
    QCoreApplication::processEvents();
    // Before the first choice both pickers are left without a current item.
    QCOMPARE(w<QComboBox>("comboBox_INCH")->currentIndex(), -1);
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->currentIndex(), -1);
    QCOMPARE(w<QToolButton>("toolButton_Reset")->text(), QStringLiteral("RESET"));
    QCOMPARE(w<QToolButton>("toolButton_Input_enter")->text(), QStringLiteral("ENTER"));
    QCOMPARE(w<QToolButton>("toolButton_Mute_Output")->text(), QStringLiteral("MUTE"));
    QCOMPARE(w<QToolButton>("toolButton_PFL_Input")->text(), QStringLiteral("PFL"));
    QCOMPARE(w<QComboBox>("comboBox_INCH")->itemText(0), QStringLiteral("CH1"));
    QCOMPARE(w<QComboBox>("comboBox_INCH")->itemText(24), QStringLiteral("ST1"));
    QCOMPARE(w<QComboBox>("comboBox_INCH")->itemText(26), QStringLiteral("DIGITAL"));
    QCOMPARE(w<QComboBox>("comboBox_INCH")->itemText(27), QStringLiteral("RET"));
    QCOMPARE(w<QComboBox>("comboBox_INCH")->itemText(31), QStringLiteral("Fx4"));
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->itemText(0), QStringLiteral("Main"));
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->itemText(3), QStringLiteral("SUB3"));
    QCOMPARE(w<QComboBox>("comboBox_OUTCH")->itemText(10), QStringLiteral("AUX2"));
    view->enterChannel(9);
    // Titles are 1-based: channel 9 shows CH10.
    QCOMPARE(view->editorFor(9)->findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("CH10"));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    // Removing the translator brings back the untranslated text.
    QCOMPARE(w<QToolButton>("toolButton_Reset")->text(), QStringLiteral("重置"));
    // The refills keep the entered channel 9 current.
    QCOMPARE(w<QComboBox>("comboBox_INCH")->currentIndex(), 9);
    QVERIFY(writes->isEmpty());
}

// A full application rather than the GUI-less main, since the page and its widgets need one.
QTEST_MAIN(TstMainView)
#include "tst_mainview.moc"
