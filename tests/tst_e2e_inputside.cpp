// End to end over 127.0.0.1: the stereo, digital and return editors in the
// real main window against the simulated mixer. ST1, DIG and RET are entered
// from the overview; one control of every family is worked and its frame
// checked on the wire; the mixer's pushes move the controls, and a push for
// another channel changes nothing shown. One connection serves the class.
#include "tst_e2eeditorfixture.h"

#include "digitalview.h"
#include "return.h"
#include "stereoview.h"

using namespace e2e;

namespace {

const int St1 = 24;
const int Dig = 26;
const int Ret = 27;

InputChannelData &rec(int ch)
{
    return AllData::inputChannels[ch];
}

QVector<Edit> editTable()
{
    const int s = St1, d = Dig, r = Ret;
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
        {"ST1 EQ switch off", s, clicking("toolButton_eq_sw"), [] { return rec(St1).eqSwitch; }, 1, b({0x08, s, 1})},
        {"ST1 band 2 gain slider", s, sliding("horizontalSlider_DB2", 200), [] { return rec(St1).eqGain[1]; }, 200,
         b({0x09, s, 1, 14, 200, 0, 180})},
        {"ST1 band 1 typed gain", s, typing("lineEdit_EQ_DB1", "2.5"), [] { return rec(St1).eqGain[0]; }, 145,
         b({0x09, s, 0, 7, 145, 0, 60})},
        {"ST1 band 4 typed frequency", s, typing("lineEdit_EQ_Freq4", "1003"), [] { return rec(St1).eqFreq[3]; }, 472,
         b({0x09, s, 3, 150, 150, 1, 216})},
        {"ST1 band 3 Q", s, settingQ("doubleSpinBox_Q3", 0.7), [] { return rec(St1).eqQ[2]; }, 7,
         b({0x09, s, 2, 7, 120, 755 >> 8, 755 & 0xFF})},
        {"ST1 band 4 shelf", s, clicking("toolButton_ls5"), [] { return rec(St1).band4Shape; }, 127,
         b({0x0F, s, 1, 0x7F})},
        {"ST1 band 1 peak", s, clicking("toolButton_pass1"), [] { return rec(St1).band1Shape; }, 0, b({0x0F, s, 0, 0})},
        {"ST1 low cut type", s, choosing("comboBox_L", 5), [] { return rec(St1).lowCutType; }, 5, b({0x06, s, 5})},
        {"ST1 high cut slider at 1000", s, sliding("horizontalSlider_HCut", 1000), [] { return rec(St1).highCutFreq; },
         2855, b({0x05, s, 2855 >> 8, 2855 & 0xFF})},
        {"ST1 chart drag of band 2, Q rounded", s, dragging(GEQ_Param{-4.5f, 0.75f, 1002, 1}),
         [] { return rec(St1).eqQ[1]; }, 8, b({0x09, s, 1, 8, 75, 1, 216})},
        {"ST1 chart drag of the low cut", s, dragging(GEQ_Param{0.0f, 0.0f, 120, 100}),
         [] { return rec(St1).lowCutFreq; }, 100, b({0x04, s, 0, 100})},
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
        {"DIG EQ switch off", d, clicking("toolButton_eq_sw"), [] { return rec(Dig).eqSwitch; }, 1, b({0x08, d, 1})},
        {"DIG band 3 gain slider", d, sliding("horizontalSlider_DB3", 0), [] { return rec(Dig).eqGain[2]; }, 0,
         b({0x09, d, 2, 30, 0, 755 >> 8, 755 & 0xFF})},
        {"DIG band 1 frequency below 20 Hz", d, typing("lineEdit_EQ_Freq1", "5"), [] { return rec(Dig).eqFreq[0]; }, 0,
         b({0x09, d, 0, 7, 100, 0, 0})},
        {"DIG band 2 gain above 12 dB", d, typing("lineEdit_EQ_DB2", "15"), [] { return rec(Dig).eqGain[1]; }, 240,
         b({0x09, d, 1, 14, 240, 0, 180})},
        {"DIG band 4 Q", d, settingQ("doubleSpinBox_Q4", 2.5), [] { return rec(Dig).eqQ[3]; }, 25,
         b({0x09, d, 3, 25, 150, 2055 >> 8, 2055 & 0xFF})},
        {"DIG band 1 shelf again", d, clicking("toolButton_ls1"), [] { return rec(Dig).band1Shape; }, 127,
         b({0x0F, d, 0, 0x7F})},
        {"DIG band 4 shelf", d, clicking("toolButton_ls5"), [] { return rec(Dig).band4Shape; }, 127,
         b({0x0F, d, 1, 0x7F})},
        {"DIG high cut type", d, choosing("comboBox_H", 6), [] { return rec(Dig).highCutType; }, 6, b({0x07, d, 6})},
        {"DIG low cut slider at 0", d, sliding("horizontalSlider_LCut", 0), [] { return rec(Dig).lowCutFreq; }, 0,
         b({0x04, d, 0, 0})},
        {"DIG chart drag of band 4, Q rounded", d, dragging(GEQ_Param{6.0f, 1.27f, 80, 3}),
         [] { return rec(Dig).eqQ[3]; }, 13, b({0x09, d, 3, 13, 180, 0, 60})},
        // RET
        {"RET phase inverted", r, clicking("toolButton_Phase"), [] { return rec(Ret).phase; }, 127, b({0x18, r, 0x7F})},
        {"RET route right", r, clicking("toolButton_to_R"), [] { return rec(Ret).toMainR; }, 127, b({0x12, r, 1, 0x7F})},
        {"RET group 1", r, clicking("toolButton_to_SUB1"), [] { return rec(Ret).toSub[0]; }, 127, b({0x13, r, 0, 0x7F})},
        {"RET EQ switch off", r, clicking("toolButton_eq_sw"), [] { return rec(Ret).eqSwitch; }, 1, b({0x08, r, 1})},
        {"RET band 1 gain slider", r, sliding("horizontalSlider_DB1", 240), [] { return rec(Ret).eqGain[0]; }, 240,
         b({0x09, r, 0, 7, 240, 0, 60})},
        {"RET band 4 gain below -12 dB", r, typing("lineEdit_EQ_DB4", "-20"), [] { return rec(Ret).eqGain[3]; }, 0,
         b({0x09, r, 3, 150, 0, 2055 >> 8, 2055 & 0xFF})},
        {"RET band 2 Q", r, settingQ("doubleSpinBox_Q2", 1.5), [] { return rec(Ret).eqQ[1]; }, 15,
         b({0x09, r, 1, 15, 130, 0, 180})},
        {"RET band 1 peak", r, clicking("toolButton_pass1"), [] { return rec(Ret).band1Shape; }, 0, b({0x0F, r, 0, 0})},
        {"RET low cut type", r, choosing("comboBox_L", 5), [] { return rec(Ret).lowCutType; }, 5, b({0x06, r, 5})},
        {"RET high cut slider at 1000", r, sliding("horizontalSlider_HCut", 1000), [] { return rec(Ret).highCutFreq; },
         2855, b({0x05, r, 2855 >> 8, 2855 & 0xFF})},
        {"RET chart drag of the high cut", r, dragging(GEQ_Param{0.0f, 0.0f, 8000, 200}),
         [] { return rec(Ret).highCutFreq; }, 1655, b({0x05, r, 1655 >> 8, 1655 & 0xFF})},
        {"RET chart drag of band 3", r, dragging(GEQ_Param{-4.5f, 0.7f, 1002, 2}), [] { return rec(Ret).eqGain[2]; },
         75, b({0x09, r, 2, 7, 75, 1, 216})},
    };
}

QString band(QWidget *w, int n)
{
    return value(w, qPrintable(QStringLiteral("horizontalSlider_DB%1").arg(n))) + QLatin1Char(' ')
        + in<QLineEdit>(w, qPrintable(QStringLiteral("lineEdit_EQ_DB%1").arg(n)))->text() + QLatin1Char(' ')
        + in<QLineEdit>(w, qPrintable(QStringLiteral("lineEdit_EQ_Freq%1").arg(n)))->text() + QLatin1Char(' ')
        + QString::number(in<QDoubleSpinBox>(w, qPrintable(QStringLiteral("doubleSpinBox_Q%1").arg(n)))->value())
        + QLatin1Char(' ') + selection();
}

using State = std::function<QString(QWidget *)>;

QVector<Push> pushTable()
{
    const int s = St1, d = Dig, r = Ret;
    const State band2 = [](QWidget *w) { return band(w, 2); };
    return {
        // ST1
        {"ST1 input gain", s, b({0x19, s, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain") + " " + label(w, "label_Gain"); },
         "20 " + AllData::inputGainText(20)},
        {"ST1 input gain of ST2 re-shows its own", s, b({0x19, s + 1, 20}),
         [](QWidget *w) { return value(w, "horizontalSlider_Gain"); }, "40"},
        {"ST1 EQ band 2, gain before Q", s, b({0x09, s, 1, 200, 25, 1, 216}), band2, "200 8.0 1001 2.5 1"},
        {"ST1 EQ band of ST2", s, b({0x09, s + 1, 1, 200, 25, 1, 216}), band2, "130 1.0 250 1.4 -1"},
        {"ST1 EQ band 6 of an input", s, b({0x09, s, 5, 200, 25, 1, 216}), band2, "130 1.0 250 1.4 -1"},
        {"ST1 low cut", s, b({0x04, s, 0, 100}), [](QWidget *w) { return label(w, "label_LCut") + " " + selection(); },
         "120Hz 100"},
        {"ST1 low cut of ST2", s, b({0x04, s + 1, 0, 100}),
         [](QWidget *w) { return label(w, "label_LCut") + " " + selection(); }, "80Hz -1"},
        {"ST1 high cut type", s, b({0x07, s, 3}), [](QWidget *w) { return combo(w, "comboBox_H"); }, "3"},
        {"ST1 low cut type the combo lacks", s, b({0x06, s, 9}),
         [](QWidget *w) { return combo(w, "comboBox_L"); }, "0"},
        {"ST1 EQ switch bypassed", s, b({0x08, s, 1}), [](QWidget *w) { return text(w, "toolButton_eq_sw"); }, "关"},
        {"ST1 compressor switch", s, b({0x0A, s, 0x7F}), [](QWidget *w) { return text(w, "toolButton_comp_sw"); }, "开"},
        {"ST1 compressor values", s, b({0x0B, s, 56, 100, 1, 2}),
         [](QWidget *w) {
             return label(w, "label_Limiter") + " " + label(w, "label_ratio") + " " + label(w, "label_Start_time") + " "
                 + label(w, "label_release");
         },
         AllData::thresholdText(56) + " " + AllData::ratioText(100) + " 1ms 2ms"},
        {"ST1 gate switch", s, b({0x0C, s, 0x7F}), [](QWidget *w) { return text(w, "toolButton_gate_sw"); }, "开"},
        {"ST1 gate values, release above attack shown as stored", s, b({0x0D, s, 32, 20, 5, 90}),
         [](QWidget *w) {
             return label(w, "label_Limiter_Gate") + " " + label(w, "label_Start_time_Gate") + " "
                 + label(w, "label_Hold") + " " + value(w, "horizontalSlider_release_Gate");
         },
         "-39dB 20ms 5ms 90"},
        {"ST1 gate values of ST2", s, b({0x0D, s + 1, 32, 20, 5, 90}),
         [](QWidget *w) { return label(w, "label_Limiter_Gate"); }, "-105dB"},
        {"ST1 band 4 shape", s, b({0x0F, s, 1, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_ls5", ChannelEditor::ShapeOnStyle) + " " + selection(); },
         "yes 3"},
        {"ST1 shape sub-index 3", s, b({0x0F, s, 3, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_ls5", ChannelEditor::ShapeOffStyle) + " " + selection(); },
         "yes -1"},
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
        {"DIG EQ band 2", d, b({0x09, d, 1, 200, 25, 1, 216}), band2, "200 8.0 1001 2.5 1"},
        {"DIG EQ band of CH6", d, b({0x09, 5, 1, 200, 25, 1, 216}), band2, "130 1.0 250 1.4 -1"},
        {"DIG high cut type the combo lacks", d, b({0x07, d, 200}),
         [](QWidget *w) { return combo(w, "comboBox_H"); }, "0"},
        {"DIG low cut type", d, b({0x06, d, 6}), [](QWidget *w) { return combo(w, "comboBox_L"); }, "6"},
        {"DIG compressor values", d, b({0x0B, d, 56, 100, 1, 2}),
         [](QWidget *w) { return label(w, "label_Limiter") + " " + label(w, "label_release"); },
         AllData::thresholdText(56) + " 2ms"},
        {"DIG band 1 shape", d, b({0x0F, d, 0, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_pass1", ChannelEditor::ShapeOnStyle) + " " + selection(); },
         "yes 0"},
        {"DIG shape sub-index 2", d, b({0x0F, d, 2, 0x7F}), [](QWidget *) { return selection(); }, "-1"},
        {"DIG main left off", d, b({0x12, d, 0, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_L", ChannelEditor::RouteOffStyle); }, "yes"},
        {"DIG group 2 of CH6 re-shows its own", d, b({0x13, 5, 1, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB2", ChannelEditor::RouteOffStyle); }, "yes"},
        {"DIG aux send 1", d, b({0x14, d, 0, 100}), [](QWidget *w) { return value(w, "horizontalSlider_AUX1_VOL_SEND"); },
         "100"},
        {"DIG aux 2 after the fader", d, b({0x15, d, 1, 0x7F}),
         [](QWidget *w) { return text(w, "toolButton_auxiliary_Fader2"); }, "推子后"},
        {"DIG EQ switch bypassed", d, b({0x08, d, 1}), [](QWidget *w) { return text(w, "toolButton_eq_sw"); }, "关"},
        // RET
        {"RET phase inverted", r, b({0x18, r, 0x7F}), [](QWidget *w) { return text(w, "toolButton_Phase"); }, "反相"},
        {"RET phase of AUX1", r, b({0x18, 40, 0x7F}), [](QWidget *w) { return text(w, "toolButton_Phase"); }, "正相"},
        {"RET EQ band 2", r, b({0x09, r, 1, 200, 25, 1, 216}), band2, "200 8.0 1001 2.5 1"},
        {"RET EQ band 5 of an input", r, b({0x09, r, 4, 200, 25, 1, 216}), band2, "130 1.0 250 1.4 -1"},
        {"RET EQ band of CH6", r, b({0x09, 5, 1, 200, 25, 1, 216}), band2, "130 1.0 250 1.4 -1"},
        {"RET high cut", r, b({0x05, r, 1655 >> 8, 1655 & 0xFF}),
         [](QWidget *w) { return label(w, "label_HCut") + " " + selection(); }, "8000Hz 200"},
        {"RET low cut type the combo lacks", r, b({0x06, r, 7}), [](QWidget *w) { return combo(w, "comboBox_L"); }, "0"},
        {"RET EQ switch bypassed", r, b({0x08, r, 1}),
         [](QWidget *w) { return text(w, "toolButton_eq_sw") + " " + sheetIs(w, "toolButton_eq_sw", ChannelEditor::SwitchOffStyle); },
         "关 yes"},
        {"RET band 4 peak", r, b({0x0F, r, 1, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_pass5", ChannelEditor::ShapeOnStyle) + " " + selection(); },
         "yes 3"},
        {"RET main left off", r, b({0x12, r, 0, 0}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_L", ChannelEditor::RouteOffStyle); }, "yes"},
        {"RET group 3 of CH6 re-shows its own", r, b({0x13, 5, 2, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB3", ChannelEditor::RouteOffStyle); }, "yes"},
        {"RET group 9 does not exist", r, b({0x13, r, 8, 0x7F}),
         [](QWidget *w) { return sheetIs(w, "toolButton_to_SUB8", ChannelEditor::RouteOffStyle); }, "yes"},
    };
}

} // namespace

class E2eInputSide : public E2eEditorBase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
    }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        dialogs.clear();
        QCOMPARE(Probe::connected(window.get()), 1);
        for (int ch : {St1, St1 + 1, Dig, Ret}) {
            seedInput(ch);
            AllData::customChannelNames[ch].clear();
        }
    }

    void entering_data();
    void entering();
    void edits_data();
    void edits();
    void pushes_data();
    void pushes();
};

void E2eInputSide::entering_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::newRow("ST1") << St1 << QStringLiteral("立体声通道1") << QStringLiteral("StereoView");
    QTest::newRow("ST2") << St1 + 1 << QStringLiteral("立体声通道2") << QStringLiteral("StereoView");
    QTest::newRow("DIG") << Dig << QStringLiteral("数字通道") << QStringLiteral("DigitalView");
    QTest::newRow("RET") << Ret << QStringLiteral("返回通道") << QStringLiteral("Return");
}

// Entering from the overview shows the channel in its editor and sends nothing.
void E2eInputSide::entering()
{
    QFETCH(int, ch);
    QFETCH(QString, title);
    QFETCH(QString, className);
    const int from = mixer->frames().size();
    enterFromTheOverviewPage(ch);
    if (QTest::currentTestFailed())
        return;
    ChannelEditor *editor = page()->activeEditor();
    QCOMPARE(QLatin1String(editor->metaObject()->className()), className);
    QCOMPARE(editor->channel(), ch);
    QVERIFY(editor->isReady());
    QCOMPARE(in<QLabel>(editor, "label_title")->text(), title);
    QCOMPARE(in<QComboBox>(editor, "comboBox_H")->currentIndex(), 4);
    QCOMPARE(in<QLineEdit>(editor, "lineEdit_EQ_Freq3")->text(), QStringLiteral("2000"));
    SimMixer::settle(300);
    QCOMPARE(strayFramesFrom(from), QString());
}

void E2eInputSide::edits_data()
{
    addRows(editTable());
}

void E2eInputSide::edits()
{
    QFETCH(int, row);
    runEdit(editTable().at(row));
}

void E2eInputSide::pushes_data()
{
    addRows(pushTable());
}

void E2eInputSide::pushes()
{
    QFETCH(int, row);
    runPush(pushTable().at(row));
}

QTEST_MAIN(E2eInputSide)
#include "tst_e2e_inputside.moc"
