// End to end over 127.0.0.1: the channel page and the mono input editor in
// the real main window against the simulated mixer. A channel is entered from
// the overview; every control family outside the EQ and the cuts (which the
// tables over editor kinds work) and the page's own controls are worked and
// their frames checked on the wire; the mixer's pushes move the controls;
// CH1 is copied onto CH5.
// One connection serves the whole class.
#include "tst_e2eeditorfixture.h"

#include "inputview.h"

using namespace e2e;

namespace {

const int Ch = 5;   // CH6 in the operator's numbering

InputChannelData &rec()
{
    return AllData::inputChannels[Ch];
}

// A known record for the edited channel, so that each frame is known byte for byte.
void seed()
{
    // On top of the seeded record, delay is set to 10; the delay edit row then moves it to 77, so
    // that row's frame differs from the starting value.
    seedInput(Ch).delay = 10;
}

// Each row gives a name, the channel, an action on the channel editor or the page, a reader of the
// store field, the expected stored value and the expected frame. init() reseeds before every row,
// so rows do not build on each other: the compressor attack frame carries the seeded ratio 50, not
// the 80 set by the ratio row.
QVector<Edit> editTable()
{
    return {
        {"input gain", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Gain", 30); },
         [] { return rec().inputGain; }, 30, b({0x19, Ch, 30})},
        {"delay", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Delay", 77); },
         [] { return rec().delay; }, 77, b({0x0E, Ch, 0, 77})},
        {"pan", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Pan", 33); },
         [] { return rec().pan; }, 33, b({0x10, Ch, 33})},
        {"phantom power", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_48V")->click(); },
         [] { return rec().phantom; }, 127, b({0x16, Ch, 0x7F})},
        {"route left off", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_to_L")->click(); },
         [] { return rec().toMainL; }, 0, b({0x12, Ch, 0, 0})},
        {"route right on", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_to_R")->click(); },
         [] { return rec().toMainR; }, 127, b({0x12, Ch, 1, 0x7F})},
        {"group 7", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_to_SUB7")->click(); },
         [] { return rec().toSub[6]; }, 127, b({0x13, Ch, 6, 0x7F})},
        {"effect send 3", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_EFF3_VOL_SEND", 190); },
         [] { return rec().fxSend[2]; }, 190, b({0x11, Ch, 2, 190})},
        {"aux send 2", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_AUX2_VOL_SEND", 250); },
         [] { return rec().auxSend[1]; }, 250, b({0x14, Ch, 1, 250})},
        {"aux 1 before the fader", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_auxiliary_Fader1")->click(); },
         [] { return rec().auxPrePost[0]; }, 0, b({0x15, Ch, 0, 0})},
        {"gate switch", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_gate_sw")->click(); },
         [] { return rec().gateOn; }, 127, b({0x0C, Ch, 0x7F})},
        {"gate threshold", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Limiter_Gate", 32); },
         [] { return rec().gateThreshold; }, 32, b({0x0D, Ch, 32, 60, 20, 40})},
        {"gate release held at the attack", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_release_Gate", 90); },
         [] { return rec().gateRelease; }, 60, b({0x0D, Ch, 10, 60, 20, 60})},
        {"compressor switch", Ch, [](QWidget *w, MainView *) { in<QToolButton>(w, "toolButton_comp_sw")->click(); },
         [] { return rec().compOn; }, 127, b({0x0A, Ch, 0x7F})},
        {"compressor ratio", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_ratio", 80); },
         [] { return rec().compRatio; }, 80, b({0x0B, Ch, 30, 80, 12, 70})},
        {"compressor attack", Ch, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Start_time", 99); },
         [] { return rec().compAttack; }, 99, b({0x0B, Ch, 30, 50, 99, 70})},
        {"strip fader", Ch, [](QWidget *, MainView *page) { slide(page, "horizontalSlider_Input", 201); },
         [] { return rec().fader; }, 201, b({0x01, Ch, 201})},
        {"strip mute", Ch, [](QWidget *, MainView *page) {
             // Mute is forced to 0 first so that one click has a known outcome: 127 in the store
             // and 0x7F on the wire.
             rec().mute = 0;
             in<QToolButton>(page, "toolButton_Mute_Input")->click();
         },
         [] { return rec().mute; }, 127, b({0x02, Ch, 0x7F})},
        {"strip PFL", Ch, [](QWidget *, MainView *page) {
             // PFL is forced to 127 first so that the click's outcome is fixed at 0, whatever
             // seedInput left there.
             rec().pfl = 127;
             in<QToolButton>(page, "toolButton_PFL_Input")->click();
         },
         [] { return rec().pfl; }, 0, b({0x03, Ch, 0})},
        {"EQ reset", Ch, [](QWidget *, MainView *page) { in<QToolButton>(page, "toolButton_Reset")->click(); },
         [] { return rec().eqGain[0]; }, 120, b({0xFD, Ch})},
    };
}

// Each row gives a name, the channel, the bytes the mixer pushes, a reader of what the editor
// shows, and the expected text. The second row pushes to Ch + 1 and expects the slider to keep the
// seeded 40, so a push for another channel must not move this editor.
QVector<Push> pushTable()
{
    return {
        {"input gain", Ch, b({0x19, Ch, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain") + " " + label(w, "label_Gain"); },
         "20 " + AllData::inputGainText(20)},
        {"input gain of another channel", Ch, b({0x19, Ch + 1, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain"); }, "40"},
        {"compressor switch", Ch, b({0x0A, Ch, 0x7F}),
         [](QWidget *w) { return in<QToolButton>(w, "toolButton_comp_sw")->text(); }, "开"},
        {"compressor values", Ch, b({0x0B, Ch, 56, 100, 1, 2}),
         [](QWidget *w) {
             // The labels are joined in the frame's byte order: threshold, ratio, attack, release.
             // The pushed bytes 1 and 2 come back as "1ms 2ms".
             return label(w, "label_Limiter_Comp") + " " + label(w, "label_ratio_Comp") + " "
                    + label(w, "label_Start_time_Comp") + " " + label(w, "label_release_Comp");
         },
         AllData::thresholdText(56) + " " + AllData::ratioText(100) + " 1ms 2ms"},
        {"gate switch", Ch, b({0x0C, Ch, 0}), [](QWidget *w) { return in<QToolButton>(w, "toolButton_gate_sw")->text(); },
         "关"},
        {"gate values, release above attack", Ch, b({0x0D, Ch, 32, 20, 5, 90}),
         [](QWidget *w) {
             // Release is read from the slider value rather than a label. A pushed release of 90,
             // above the attack of 20, is shown as 90, whereas the edit table expects a dragged
             // release to be held at the attack.
             return label(w, "label_Limiter_Gate") + " " + label(w, "label_Start_time_Gate") + " "
                    + label(w, "label_Hold") + " " + value(w, "horizontalSlider_release_Gate");
         },
         "-39dB 20ms 5ms 90"},
        {"delay", Ch, b({0x0E, Ch, 0, 20}), [](QWidget *w) { return label(w, "label_Delay"); }, "6.0ms"},
        {"pan", Ch, b({0x10, Ch, 150}), [](QWidget *w) { return label(w, "label_PAN"); }, AllData::panText(150)},
        {"effect send 4", Ch, b({0x11, Ch, 3, 128}), [](QWidget *w) { return value(w, "horizontalSlider_EFF4_VOL_SEND"); },
         "128"},
        {"main right", Ch, b({0x12, Ch, 1, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_R", ChannelEditor::RouteOnStyle); }, "yes"},
        {"group 5", Ch, b({0x13, Ch, 4, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB5", ChannelEditor::RouteOnStyle); }, "yes"},
        {"aux send 2", Ch, b({0x14, Ch, 1, 100}), [](QWidget *w) { return value(w, "horizontalSlider_AUX2_VOL_SEND"); },
         "100"},
        {"aux 1 before the fader", Ch, b({0x15, Ch, 0, 0}),
         [](QWidget *w) { return in<QToolButton>(w, "toolButton_auxiliary_Fader1")->text(); }, "推子前"},
        {"phantom power", Ch, b({0x16, Ch, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_48V", ChannelEditor::SwitchOnStyle); }, "yes"},
    };
}

} // namespace

// The class connects once in initTestCase. init() then requires the link to still be up, so any
// test that drops it must reconnect before it ends.
class E2eChannelPage : public E2eEditorBase
{
    Q_OBJECT

private:
    // This is the widget the edit and push tables receive as w. It is looked up again on each
    // call, through the page, for channel Ch.
    QWidget *editor() const { return page()->editorFor(Ch); }

private slots:
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
        // Clearing here drops the box shown by the load, so later counts of dialogs start at zero.
        dialogs.clear();
    }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        dialogs.clear();
        dialogAnswer = QMessageBox::Yes;   // the phantom-power question is answered Yes
        // A test that left the link down would fail every later test here, so copyWithoutALink
        // reconnects before it ends.
        QCOMPARE(Probe::connected(window.get()), 1);
        seed();
        // The custom name of the edited channel is cleared so that each test starts from the same
        // record.
        AllData::customChannelNames[Ch].clear();
    }

    void enteringFromTheOverview();
    void edits_data();
    void edits();
    void pushes_data();
    void pushes();
    void copyCh1ToCh5();
    void copyWithoutALink();
};

void E2eChannelPage::enteringFromTheOverview()
{
    // This is the frame count before entering, so strayFramesFrom looks only at frames sent after
    // this point.
    const int from = mixer->frames().size();
    enterFromTheOverviewPage(Ch);
    // The entry helper reports a failure through QTest state, not through a return value, so the
    // test stops here instead of checking a page that was never shown.
    if (QTest::currentTestFailed())
        return;
    // The value 40 is the seeded input gain, so the editor shows the store as soon as it is
    // entered.
    QCOMPARE(in<DSlider>(editor(), "horizontalSlider_Gain")->value(), 40);
    // Entering sends nothing (heartbeats aside).
    SimMixer::settle(300);
    // An empty string means no frame other than heartbeats reached the mixer during the 300 ms
    // settle.
    QCOMPARE(strayFramesFrom(from), QString());
    // The title strip's route lands on the same page; the page's enter button goes back.
    emit Probe::selectView(window.get())->enterInterface(35);
    // The route sets the current channel to 35, while the page stays on input Ch.
    QCOMPARE(AllData::currentChannel, 35);
    QCOMPARE(page()->inputChannel(), Ch);
    in<QToolButton>(page(), "toolButton_Output_enter")->click();
    // The enter button's way back ends on the select view.
    QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(Probe::selectView(window.get())));
}

void E2eChannelPage::edits_data()
{
    addRows(editTable());
}

void E2eChannelPage::edits()
{
    QFETCH(int, row);
    // The table is rebuilt on every call, and the row index refers to the same order that
    // edits_data() added.
    runEdit(editTable().at(row));
}

void E2eChannelPage::pushes_data()
{
    addRows(pushTable());
}

void E2eChannelPage::pushes()
{
    QFETCH(int, row);
    // This runs the push row with the same index that pushes_data() added.
    runPush(pushTable().at(row));
}

void E2eChannelPage::copyCh1ToCh5()
{
    InputChannelData &source = AllData::inputChannels[0];
    // The source values 66, 33 and 9 differ from the seeded target, so each one proves the copy
    // reached CH5.
    source.inputGain = 66;
    source.eqGain[2] = 33;
    source.gateRelease = 9;
    InputChannelData &target = AllData::inputChannels[4];
    // setTargetStrip and checkTargetStripKept work as a pair around the copy. The strip values set
    // here are checked afterwards to be unchanged.
    setTargetStrip(target);
    enterFromOverview(0);
    auto *view = qobject_cast<InputView *>(page()->editorFor(0));
    QVERIFY(view);
    copyAndCheckDone(view, 4, 0, 4);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target.inputGain, 66);
    QCOMPARE(target.eqGain[2], 33);
    QCOMPARE(target.gateRelease, 9);
    checkTargetStripKept(target);
    if (QTest::currentTestFailed())
        return;
    // CH5 shows the copy when it is entered.
    enterFromOverview(4);
    // The store values must reach the CH5 editor when it is entered, not only the record in
    // memory.
    QCOMPARE(in<DSlider>(page()->editorFor(4), "horizontalSlider_Gain")->value(), 66);
}

void E2eChannelPage::copyWithoutALink()
{
    enterFromOverview(0);
    auto *view = qobject_cast<InputView *>(page()->editorFor(0));
    // The value 55 marks the source, so the copy can be seen in inputChannels[7] afterwards.
    AllData::inputChannels[0].delay = 55;
    // The link goes down; the store copy is still made, the box says so.
    action("action_D")->trigger();
    // The disconnect is asynchronous, so the test waits up to 3 s for the connected state to fall
    // to 0.
    QVERIFY(QTest::qWaitFor([this] { return Probe::connected(window.get()) == 0; }, 3000));
    // Clearing here leaves only the copy's box to be counted.
    dialogs.clear();
    // Action 7 copies channel 0 onto inputChannels[7]. The store is updated even though nothing
    // can be sent.
    view->copyActions().at(7)->trigger();
    QCOMPARE(AllData::inputChannels[7].delay, 55);
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.at(0).text, QStringLiteral("调音台未连接!"));
    // Back up for any test that follows.
    QVERIFY(connectAndLoad());
}

QTEST_MAIN(E2eChannelPage)
#include "tst_e2e_channelpage.moc"
