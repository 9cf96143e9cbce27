// End to end over 127.0.0.1: the output editors in the real main window
// against the simulated mixer. SUB1, AUX2 and the main output are entered from
// the overview; every control family outside the EQ and the cuts (which the
// tables over editor kinds work) is worked and its frame checked on the wire;
// the mixer's pushes move the controls; SUB1 is copied onto SUB3. One
// connection serves the whole class.
#include "tst_e2eeditorfixture.h"

using namespace e2e;

namespace {

// The mixer's channel numbers for the four outputs worked here; rec subtracts AllData::FirstOutput
// from them to index the output records.
enum : int { Sub1 = 32, Sub3 = 34, Aux2 = 41, Main = 42 };

// Returns a reference into AllData::outputChannels, so a test that writes through it changes the
// stored record itself.
OutputChannelData &rec(int ch)
{
    return AllData::outputChannels[ch - AllData::FirstOutput];
}

// A known record, so that each frame is known byte for byte; the strip values stay.
void seed(int ch)
{
    seedOutputValues(freshKeepingStrip(rec(ch)));
}

// The operator's own move: the slider takes the focus first.
void grabAndSlide(QWidget *w, const char *name, int v)
{
    // QTRY_VERIFY keeps polling until the focus has arrived, so setValue always runs on a focused
    // slider.
    auto *s = in<QAbstractSlider>(w, name);
    s->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(s->hasFocus());
    s->setValue(v);
}

// Each row gives a name, the editor's channel, the operator's action, a reader of the record, the
// value it must hold afterwards and the payload that must go out. The seeded switches are on, so a
// click on one of them turns it off and expects 0, while SUB1's route to the right is off and a
// click expects 127.
QVector<Edit> editTable()
{
    using W = QWidget *;
    using P = MainView *;
    // The compressor frame 0x0B always carries four values in the order threshold, ratio, attack,
    // release, with the seeded 20, 40, 12, 70 in the fields that were not moved. Moving the
    // release to 99 gives {0x0B, SUB1, 20, 40, 12, 99}. In the delay frame 0x0E and the route
    // frame 0x12, the byte after the channel selects the side: 0 is left (or the only delay) and 1
    // is right.
    return {
        // SUB1
        {"SUB1 compressor switch", Sub1, [](W w, P) { click(w, "toolButton_comp_sw"); },
         [] { return rec(Sub1).compOn; }, 0, b({0x0A, Sub1, 0})},
        {"SUB1 phase", Sub1, [](W w, P) { click(w, "toolButton_Phase"); },
         [] { return rec(Sub1).phase; }, 0, b({0x18, Sub1, 0})},
        {"SUB1 main right", Sub1, [](W w, P) { click(w, "toolButton_to_R"); },
         [] { return rec(Sub1).toMainR; }, 127, b({0x12, Sub1, 1, 0x7F})},
        {"SUB1 main left", Sub1, [](W w, P) { click(w, "toolButton_to_L"); },
         [] { return rec(Sub1).toMainL; }, 0, b({0x12, Sub1, 0, 0})},
        {"SUB1 delay", Sub1, [](W w, P) { grabAndSlide(w, "horizontalSlider_Delay", 50); },
         [] { return rec(Sub1).delay[0]; }, 50, b({0x0E, Sub1, 0, 50})},
        {"SUB1 compressor release", Sub1, [](W w, P) { grabAndSlide(w, "horizontalSlider_release", 99); },
         [] { return rec(Sub1).compRelease; }, 99, b({0x0B, Sub1, 20, 40, 12, 99})},
        {"SUB1 compressor threshold", Sub1, [](W w, P) { grabAndSlide(w, "horizontalSlider_Limiter", 56); },
         [] { return rec(Sub1).compThreshold; }, 56, b({0x0B, Sub1, 56, 40, 12, 70})},
        // AUX2
        {"AUX2 phase", Aux2, [](W w, P) { click(w, "toolButton_Phase"); },
         [] { return rec(Aux2).phase; }, 0, b({0x18, Aux2, 0})},
        // Main
        {"main balance", Main, [](W w, P) { grabAndSlide(w, "horizontalSlider_Pan", 150); },
         [] { return rec(Main).balance; }, 150, b({0x10, Main, 150})},
        {"main right delay", Main, [](W w, P) { grabAndSlide(w, "horizontalSlider_Delay_R", 25); },
         [] { return rec(Main).delay[1]; }, 25, b({0x0E, Main, 1, 25})},
        {"main left delay", Main, [](W w, P) { grabAndSlide(w, "horizontalSlider_Delay_L", 0); },
         [] { return rec(Main).delay[0]; }, 0, b({0x0E, Main, 0, 0})},
        {"main compressor attack", Main, [](W w, P) { grabAndSlide(w, "horizontalSlider_Start_time", 127); },
         [] { return rec(Main).compAttack; }, 127, b({0x0B, Main, 20, 40, 127, 70})},
        {"main compressor switch", Main, [](W w, P) { click(w, "toolButton_comp_sw"); },
         [] { return rec(Main).compOn; }, 0, b({0x0A, Main, 0})},
        {"main phase", Main, [](W w, P) { click(w, "toolButton_Phase"); },
         [] { return rec(Main).phase; }, 0, b({0x18, Main, 0})},
    };
}

QVector<Push> pushTable()
{
    using W = QWidget *;
    using P = MainView *;
    return {
        {"SUB1 delay", Sub1, b({0x0E, Sub1, 0, 20}),
         [](W w, P) { return value(w, "horizontalSlider_Delay") + " " + label(w, "label_Delay"); }, "20 8.0ms"},
        {"SUB1 right delay: nothing shown", Sub1, b({0x0E, Sub1, 1, 20}),
         [](W w, P) { return value(w, "horizontalSlider_Delay") + " " + label(w, "label_Delay"); }, "37 14.8ms"},
        {"SUB1 compressor values", Sub1, b({0x0B, Sub1, 56, 100, 1, 2}),
         [](W w, P) {
             // The labels are read in frame order (threshold, ratio, attack, release), so the
             // pushed 56, 100, 1, 2 map onto them one to one.
             return label(w, "label_Limiter") + " " + label(w, "label_ratio") + " " + label(w, "label_Start_time")
                    + " " + label(w, "label_release");
         },
         AllData::thresholdText(56) + " " + AllData::ratioText(100) + " 1ms 2ms"},
        {"SUB1 compressor switch", Sub1, b({0x0A, Sub1, 0}), [](W w, P) { return text(w, "toolButton_comp_sw"); },
         "关"},
        {"SUB1 main right", Sub1, b({0x12, Sub1, 1, 0x7F}),
         [](W w, P) {
             // The route button is compared by its style sheet against
             // ChannelEditor::SwitchOnStyle, because its text is not what changes.
             return in<QWidget>(w, "toolButton_to_R")->styleSheet() == QLatin1String(ChannelEditor::SwitchOnStyle)
                        ? QStringLiteral("on") : QStringLiteral("off");
         },
         "on"},
        {"SUB1 MF", Sub1, b({0x17, Sub1, 4}),
         [](W w, P) { return value(w, "horizontalSlider_MF") + " " + label(w, "label_MF"); },
         "4 " + AllData::mfText(4)},
        {"SUB1 phase", Sub1, b({0x18, Sub1, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
        {"AUX2 phase", Aux2, b({0x18, Aux2, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
        {"main right delay", Main, b({0x0E, Main, 1, 5}),
         [](W w, P) {
             // Only the right delay moves to 5 (2.0ms); the left slider must keep the seeded 37.
             return value(w, "horizontalSlider_Delay_L") + " " + value(w, "horizontalSlider_Delay_R") + " "
                    + label(w, "label_Delay_R");
         },
         "37 5 2.0ms"},
        {"main balance", Main, b({0x10, Main, 50}),
         [](W w, P) { return value(w, "horizontalSlider_Pan") + " " + label(w, "label_PAN"); },
         "50 " + AllData::panText(50)},
        {"main compressor switch", Main, b({0x0A, Main, 0}), [](W w, P) { return text(w, "toolButton_comp_sw"); },
         "关"},
        {"main phase", Main, b({0x18, Main, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
    };
}

} // namespace

class E2eOutputs : public E2eEditorBase
{
    Q_OBJECT

private:
    // Looks up the editor that the page holds for a channel.
    QWidget *editor(int ch) const { return page()->editorFor(ch); }

private slots:
    void initTestCase() { QVERIFY(startShownAndActive()); }
    void cleanupTestCase() { tearDown(); }
    // Reseeds the four records and clears their custom names before every test, so no row depends
    // on what an earlier row changed. It also checks that the single shared connection is still
    // up.
    void init()
    {
        dialogs.clear();
        QCOMPARE(Probe::connected(window.get()), 1);
        for (int ch : {int(Sub1), int(Sub3), int(Aux2), int(Main)}) {
            seed(ch);
            AllData::customChannelNames[ch].clear();
        }
    }

    void edits_data();
    void edits();
    void pushes_data();
    void pushes();
    void copySub1ToSub3();
};

void E2eOutputs::edits_data()
{
    addRows(editTable());
}

// The table is rebuilt on each call and indexed by the fetched row number; editTable() must keep
// the same order for edits_data and edits to agree.
void E2eOutputs::edits()
{
    QFETCH(int, row);
    runEdit(editTable().at(row));
}

void E2eOutputs::pushes_data()
{
    addRows(pushTable());
}

void E2eOutputs::pushes()
{
    QFETCH(int, row);
    // The slider held depends on the channel's page: the main output uses the left delay, AUX2
    // uses DB1 and the SUB pages use the single delay.
    const Push push = pushTable().at(row);
    // The operator holds a slider of the page: a push must not come back from it.
    runPush(push, push.ch == Main   ? "horizontalSlider_Delay_L"
                  : push.ch == Aux2 ? "horizontalSlider_DB1"
                                    : "horizontalSlider_Delay");
}

void E2eOutputs::copySub1ToSub3()
{
    // Distinctive values in an EQ band, the delay and the ratio make the copied fields
    // recognisable on SUB3. setTargetStrip marks the strip values that the copy must leave alone.
    OutputChannelData &source = rec(Sub1);
    source.eqGain[14] = 33;
    source.delay[0] = 9;
    source.compRatio = 77;
    OutputChannelData &target = rec(Sub3);
    setTargetStrip(target);
    enterFromOverview(Sub1);
    auto *view = page()->editorFor(Sub1);
    QVERIFY(!view->copyActions().at(0)->isEnabled());   // not onto itself
    copyAndCheckDone(view, 2, Sub1, Sub3);
    // Stops once a failure is recorded, so the later comparisons do not run against a copy that
    // never happened.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target.eqGain[14], 33);
    QCOMPARE(target.delay[0], 9);
    QCOMPARE(target.compRatio, 77);
    checkTargetStripKept(target);
    if (QTest::currentTestFailed())
        return;
    // SUB3 shows the copy when it is entered.
    enterFromOverview(Sub3);
    // eqGain[14] is the fifteenth band, shown on slider DB15. A delay of 9 shows 9 × 0.4 = 3.6ms.
    QCOMPARE(in<DSlider>(editor(Sub3), "horizontalSlider_DB15")->value(), 33);
    QCOMPARE(in<QLabel>(editor(Sub3), "label_Delay")->text(), QStringLiteral("3.6ms"));
}

QTEST_MAIN(E2eOutputs)
#include "tst_e2e_outputs.moc"
