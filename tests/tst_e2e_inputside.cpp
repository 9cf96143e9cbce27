// End to end over 127.0.0.1: the stereo, digital and return editors in the
// real main window against the simulated mixer. ST1, DIG and RET are entered
// from the overview; one control of every family outside the EQ and the cuts
// (which the tables over editor kinds work) is worked and its frame checked
// on the wire; the mixer's pushes move the controls, and a push for another
// channel changes nothing shown. One connection serves the class.
#include "tst_e2eeditorfixture.h"

#include "digitalview.h"
#include "return.h"
#include "stereoview.h"

using namespace e2e;

namespace {

// Indices into AllData::inputChannels for the three editors under test. The push rows use St1 + 1
// (25, ST2) as the neighbouring channel whose pushes must leave the ST1 editor alone.
const int St1 = 24;
const int Dig = 26;
const int Ret = 27;

// Getters call this each time they run, so they read the store as it is when the row is checked,
// not when the table was built.
InputChannelData &rec(int ch)
{
    return AllData::inputChannels[ch];
}

// Each row gives a case name, the channel whose editor is opened, the action on a named control, a
// getter for the store field, the value that field must then hold, and the payload expected on the
// wire. The edits slot rebuilds the table for every row and indexes it by row number.
QVector<Edit> editTable()
{
    // Short aliases keep the byte lists compact. The getter lambdas capture nothing, so they name
    // the namespace constants instead of these locals.
    const int s = St1, d = Dig, r = Ret;
    // A compressor or gate edit sends all four values of its block, and the three values not
    // worked come from the seeded channel, which init restores before every row. So the DIG ratio
    // row sends 30, 80, 12, 70, while the later DIG release row, not seeing that ratio, sends 30,
    // 50, 12, 5. In the gate release row the slider goes to 90, but 60 is expected in both the
    // store and the frame.
    return {
        // ST1
        {"ST1 input gain at its top", s, sliding("horizontalSlider_Gain", 63), [] { return rec(St1).inputGain; }, 63,
         b({0x19, s, 63})},
        {"ST1 pan", s, sliding("horizontalSlider_Pan", 33), [] { return rec(St1).pan; }, 33, b({0x10, s, 33})},
        {"ST1 route right", s, clicking("toolButton_to_R"), [] { return rec(St1).toMainR; }, 127, b({0x12, s, 1, 0x7F})},
        {"ST1 group 3", s, clicking("toolButton_to_SUB3"), [] { return rec(St1).toSub[2]; }, 127, b({0x13, s, 2, 0x7F})},
        {"ST1 aux send 1", s, sliding("horizontalSlider_AUX1_VOL_SEND", 200), [] { return rec(St1).auxSend[0]; }, 200,
         b({0x14, s, 0, 200})},
        {"ST1 aux 2 after the fader", s, clicking("toolButton_auxiliary_Fader2"), [] { return rec(St1).auxPrePost[1]; },
         127, b({0x15, s, 1, 0x7F})},
        {"ST1 compressor switch", s, clicking("toolButton_comp_sw"), [] { return rec(St1).compOn; }, 127,
         b({0x0A, s, 0x7F})},
        {"ST1 compressor threshold", s, sliding("horizontalSlider_Limiter", 56), [] { return rec(St1).compThreshold; },
         56, b({0x0B, s, 56, 50, 12, 70})},
        {"ST1 gate switch", s, clicking("toolButton_gate_sw"), [] { return rec(St1).gateOn; }, 127, b({0x0C, s, 0x7F})},
        {"ST1 gate attack under the release", s, sliding("horizontalSlider_Start_time_Gate", 30),
         [] { return rec(St1).gateRelease; }, 30, b({0x0D, s, 10, 30, 20, 30})},
        {"ST1 gate release held at the attack", s, sliding("horizontalSlider_release_Gate", 90),
         [] { return rec(St1).gateRelease; }, 60, b({0x0D, s, 10, 60, 20, 60})},
        // DIG
        {"DIG pan", d, sliding("horizontalSlider_Pan", 33), [] { return rec(Dig).pan; }, 33, b({0x10, d, 33})},
        {"DIG route left off", d, clicking("toolButton_to_L"), [] { return rec(Dig).toMainL; }, 0, b({0x12, d, 0, 0})},
        {"DIG group 8", d, clicking("toolButton_to_SUB8"), [] { return rec(Dig).toSub[7]; }, 127, b({0x13, d, 7, 0x7F})},
        {"DIG aux send 2 at its top", d, sliding("horizontalSlider_AUX2_VOL_SEND", 250), [] { return rec(Dig).auxSend[1]; },
         250, b({0x14, d, 1, 250})},
        {"DIG aux 1 before the fader", d, clicking("toolButton_auxiliary_Fader1"), [] { return rec(Dig).auxPrePost[0]; },
         0, b({0x15, d, 0, 0})},
        {"DIG compressor switch", d, clicking("toolButton_comp_sw"), [] { return rec(Dig).compOn; }, 127,
         b({0x0A, d, 0x7F})},
        {"DIG compressor ratio", d, sliding("horizontalSlider_ratio", 80), [] { return rec(Dig).compRatio; }, 80,
         b({0x0B, d, 30, 80, 12, 70})},
        {"DIG compressor release", d, sliding("horizontalSlider_release", 5), [] { return rec(Dig).compRelease; }, 5,
         b({0x0B, d, 30, 50, 12, 5})},
        // RET
        {"RET phase inverted", r, clicking("toolButton_Phase"), [] { return rec(Ret).phase; }, 127, b({0x18, r, 0x7F})},
        {"RET route right", r, clicking("toolButton_to_R"), [] { return rec(Ret).toMainR; }, 127, b({0x12, r, 1, 0x7F})},
        {"RET group 1", r, clicking("toolButton_to_SUB1"), [] { return rec(Ret).toSub[0]; }, 127, b({0x13, r, 0, 0x7F})},
    };
}

// Each row gives a case name, the channel whose editor is open, the payload the mixer pushes, a
// reader that turns editor widgets into one string, and the string expected.
QVector<Push> pushTable()
{
    // Same aliases as in the edit table; the readers take the editor widget and need no channel.
    const int s = St1, d = Dig, r = Ret;
    // Rows whose payload names another channel (ST2 at 25, CH6 at 5, AUX1 at 40) expect the editor
    // to keep showing its own seeded value. The last row pushes group slot 8, one past SUB1 to
    // SUB8, and expects SUB8 to stay off.
    return {
        // ST1
        {"ST1 input gain", s, b({0x19, s, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain") + " " + label(w, "label_Gain"); },
         "20 " + AllData::inputGainText(20)},
        {"ST1 input gain of ST2 re-shows its own", s, b({0x19, s + 1, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain"); }, "40"},
        {"ST1 compressor switch", s, b({0x0A, s, 0x7F}), [](QWidget *w) { return text(w, "toolButton_comp_sw"); }, "开"},
        {"ST1 compressor values", s, b({0x0B, s, 56, 100, 1, 2}),
         [](QWidget *w) {
             // Joining the four labels with spaces lets one comparison cover the whole compressor
             // block, whose attack and release read "1ms 2ms".
             return label(w, "label_Limiter") + " " + label(w, "label_ratio") + " " + label(w, "label_Start_time") + " "
                 + label(w, "label_release");
         },
         AllData::thresholdText(56) + " " + AllData::ratioText(100) + " 1ms 2ms"},
        {"ST1 gate switch", s, b({0x0C, s, 0x7F}), [](QWidget *w) { return text(w, "toolButton_gate_sw"); }, "开"},
        {"ST1 gate values, release above attack shown as stored", s, b({0x0D, s, 32, 20, 5, 90}),
         [](QWidget *w) {
             // On the push path a release of 90 above an attack of 20 reaches the slider as
             // stored. The edit path instead expects the release held at the attack.
             return label(w, "label_Limiter_Gate") + " " + label(w, "label_Start_time_Gate") + " "
                 + label(w, "label_Hold") + " " + value(w, "horizontalSlider_release_Gate");
         },
         "-39dB 20ms 5ms 90"},
        {"ST1 gate values of ST2", s, b({0x0D, s + 1, 32, 20, 5, 90}),
         [](QWidget *w) { return label(w, "label_Limiter_Gate"); }, "-105dB"},
        {"ST1 pan", s, b({0x10, s, 150}), [](QWidget *w) { return label(w, "label_PAN"); }, AllData::panText(150)},
        {"ST1 main right", s, b({0x12, s, 1, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_R", ChannelEditor::RouteOnStyle); }, "yes"},
        {"ST1 group 5", s, b({0x13, s, 4, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB5", ChannelEditor::RouteOnStyle); }, "yes"},
        {"ST1 group 5 of ST2 re-shows its own", s, b({0x13, s + 1, 4, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB5", ChannelEditor::RouteOffStyle); }, "yes"},
        {"ST1 aux send 2", s, b({0x14, s, 1, 100}), [](QWidget *w) { return value(w, "horizontalSlider_AUX2_VOL_SEND"); },
         "100"},
        {"ST1 aux 1 before the fader", s, b({0x15, s, 0, 0}),
         [](QWidget *w) { return text(w, "toolButton_auxiliary_Fader1"); }, "推子前"},
        {"ST1 phantom power stays hidden", s, b({0x16, s, 0x7F}),
         [](QWidget *w) { return in<QToolButton>(w, "toolButton_48V")->isHidden() ? "hidden" : "shown"; }, "hidden"},
        // DIG
        {"DIG pan", d, b({0x10, d, 150}), [](QWidget *w) { return label(w, "label_PAN"); }, AllData::panText(150)},
        {"DIG pan of CH6 re-shows its own", d, b({0x10, 5, 20}), [](QWidget *w) { return label(w, "label_PAN"); },
         AllData::panText(120)},
        {"DIG compressor values", d, b({0x0B, d, 56, 100, 1, 2}),
         [](QWidget *w) { return label(w, "label_Limiter") + " " + label(w, "label_release"); },
         AllData::thresholdText(56) + " 2ms"},
        {"DIG main left off", d, b({0x12, d, 0, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_L", ChannelEditor::RouteOffStyle); }, "yes"},
        {"DIG group 2 of CH6 re-shows its own", d, b({0x13, 5, 1, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB2", ChannelEditor::RouteOffStyle); }, "yes"},
        {"DIG aux send 1", d, b({0x14, d, 0, 100}), [](QWidget *w) { return value(w, "horizontalSlider_AUX1_VOL_SEND"); },
         "100"},
        {"DIG aux 2 after the fader", d, b({0x15, d, 1, 0x7F}),
         [](QWidget *w) { return text(w, "toolButton_auxiliary_Fader2"); }, "推子后"},
        // RET
        {"RET phase inverted", r, b({0x18, r, 0x7F}), [](QWidget *w) { return text(w, "toolButton_Phase"); }, "反相"},
        {"RET phase of AUX1", r, b({0x18, 40, 0x7F}), [](QWidget *w) { return text(w, "toolButton_Phase"); }, "正相"},
        {"RET main left off", r, b({0x12, r, 0, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_L", ChannelEditor::RouteOffStyle); }, "yes"},
        {"RET group 3 of CH6 re-shows its own", r, b({0x13, 5, 2, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB3", ChannelEditor::RouteOffStyle); }, "yes"},
        {"RET group 9 does not exist", r, b({0x13, r, 8, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB8", ChannelEditor::RouteOffStyle); }, "yes"},
    };
}

} // namespace

// Each test slot has a data function that adds one row per table entry. The slot fetches that
// row's index and hands the entry to the editor fixture.
class E2eInputSide : public E2eEditorBase
{
    Q_OBJECT

private slots:
    // One connection serves every row of both tables, so it is made once here and not per row.
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
    }
    // Torn down once, after the last row of the last slot.
    void cleanupTestCase() { tearDown(); }
    // Runs before every data row, so each row starts from the same seeded channels whatever the
    // previous row changed.
    void init()
    {
        // Clears the boxes opened by earlier rows, so a row only counts its own.
        dialogs.clear();
        // A row that lost the shared link fails here, at the start of the next row, instead of
        // passing on stale state.
        QCOMPARE(Probe::connected(window.get()), 1);
        // These are the four channels the rows touch: ST1, its neighbour ST2, DIG and RET.
        // Reseeding them is what makes the fixed expected bytes in the tables hold.
        for (int ch : {St1, St1 + 1, Dig, Ret}) {
            seedInput(ch);
            // Clears custom names so none set by an earlier row carries into the editor shown for
            // the next one.
            AllData::customChannelNames[ch].clear();
        }
    }

    void edits_data();
    void edits();
    void pushes_data();
    void pushes();
};

void E2eInputSide::edits_data()
{
    // One row per table entry, in table order; the slot relies on that order when it indexes the
    // rebuilt table.
    addRows(editTable());
}

void E2eInputSide::edits()
{
    QFETCH(int, row);
    // The table is rebuilt here, so its order must match the one addRows saw in edits_data.
    runEdit(editTable().at(row));
}

void E2eInputSide::pushes_data()
{
    // One row per push entry, in the same order pushes() indexes.
    addRows(pushTable());
}

void E2eInputSide::pushes()
{
    QFETCH(int, row);
    // Rebuilt per row like the edit table; text expectations such as AllData::panText are
    // evaluated at that time.
    runPush(pushTable().at(row));
}

QTEST_MAIN(E2eInputSide)
#include "tst_e2e_inputside.moc"
