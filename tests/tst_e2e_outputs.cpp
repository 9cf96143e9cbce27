// End to end over 127.0.0.1: the output editors in the real main window
// against the simulated mixer. SUB1, AUX2 and the main output are entered from
// the overview; every control family is worked, band 15 included, and its
// frame checked on the wire; the mixer's pushes move the controls; SUB1 is
// copied onto SUB3. One connection serves the whole class.
#include "tst_e2eeditorfixture.h"

using namespace e2e;

namespace {

enum : int { Sub1 = 32, Sub3 = 34, Aux2 = 41, Main = 42 };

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
    auto *s = in<QAbstractSlider>(w, name);
    s->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(s->hasFocus());
    s->setValue(v);
}
void drag(MainView *page, GEQ_Param p) { emit chartOf(page)->valueChange(p); }

QVector<Edit> editTable()
{
    using W = QWidget *;
    using P = MainView *;
    return {
        // SUB1
        {"SUB1 EQ switch", Sub1, [](W w, P) { click(w, "toolButton_eq_sw"); },
         [] { return rec(Sub1).eqSwitch; }, 1, b({0x08, Sub1, 1})},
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
        {"SUB1 band 15 gain slider", Sub1, [](W w, P) { slide(w, "horizontalSlider_DB15", 200); },
         [] { return rec(Sub1).eqGain[14]; }, 200, b({0x09, Sub1, 14, 25, 200, 0x08, 0x07})},
        {"SUB1 band 15 typed frequency", Sub1, [](W w, P) { typeInto(w, "lineEdit_EQ_Freq15", "1003"); },
         [] { return rec(Sub1).eqFreq[14]; }, 472, b({0x09, Sub1, 14, 25, 150, 472 >> 8, 472 & 0xFF})},
        {"SUB1 band 15 Q", Sub1, [](W w, P) { setQ(w, "doubleSpinBox_Q15", 0.7); },
         [] { return rec(Sub1).eqQ[14]; }, 7, b({0x09, Sub1, 14, 7, 150, 0x08, 0x07})},
        {"SUB1 band 1 typed gain", Sub1, [](W w, P) { typeInto(w, "lineEdit_EQ_DB1", "2.5"); },
         [] { return rec(Sub1).eqGain[0]; }, 145, b({0x09, Sub1, 0, 7, 145, 0, 60})},
        {"SUB1 high cut type", Sub1, [](W w, P) { in<QComboBox>(w, "comboBox_H")->setCurrentIndex(1); },
         [] { return rec(Sub1).highCutType; }, 1, b({0x07, Sub1, 1})},
        {"SUB1 low cut slider at 0", Sub1, [](W w, P) { slide(w, "horizontalSlider_LCut", 0); },
         [] { return rec(Sub1).lowCutFreq; }, 0, b({0x04, Sub1, 0, 0})},
        {"SUB1 chart drag of band 15", Sub1, [](W, P p) { drag(p, GEQ_Param{-4.5f, 0.7f, 1002, 14}); },
         [] { return rec(Sub1).eqQ[14]; }, 7, b({0x09, Sub1, 14, 7, 75, 472 >> 8, 472 & 0xFF})},
        {"SUB1 chart drag of the low cut", Sub1, [](W, P p) { drag(p, GEQ_Param{0.0f, 0.0f, 100, 100}); },
         [] { return rec(Sub1).lowCutFreq; }, 80, b({0x04, Sub1, 0, 80})},
        // AUX2
        {"AUX2 EQ switch", Aux2, [](W w, P) { click(w, "toolButton_eq_sw"); },
         [] { return rec(Aux2).eqSwitch; }, 1, b({0x08, Aux2, 1})},
        {"AUX2 phase", Aux2, [](W w, P) { click(w, "toolButton_Phase"); },
         [] { return rec(Aux2).phase; }, 0, b({0x18, Aux2, 0})},
        {"AUX2 band 15 typed gain held at -12", Aux2, [](W w, P) { typeInto(w, "lineEdit_EQ_DB15", "-20"); },
         [] { return rec(Aux2).eqGain[14]; }, 0, b({0x09, Aux2, 14, 25, 0, 0x08, 0x07})},
        {"AUX2 band 1 slider", Aux2, [](W w, P) { slide(w, "horizontalSlider_DB1", 130); },
         [] { return rec(Aux2).eqGain[0]; }, 130, b({0x09, Aux2, 0, 7, 130, 0, 60})},
        {"AUX2 low cut type", Aux2, [](W w, P) { in<QComboBox>(w, "comboBox_L")->setCurrentIndex(4); },
         [] { return rec(Aux2).lowCutType; }, 4, b({0x06, Aux2, 4})},
        {"AUX2 high cut slider at 1000", Aux2, [](W w, P) { slide(w, "horizontalSlider_HCut", 1000); },
         [] { return rec(Aux2).highCutFreq; }, 2855, b({0x05, Aux2, 2855 >> 8, 2855 & 0xFF})},
        {"AUX2 chart drag of band 15", Aux2, [](W, P p) { drag(p, GEQ_Param{3.0f, 2.0f, 1000, 14}); },
         [] { return rec(Aux2).eqGain[14]; }, 150, b({0x09, Aux2, 14, 20, 150, 471 >> 8, 471 & 0xFF})},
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
        {"main EQ switch", Main, [](W w, P) { click(w, "toolButton_eq_sw"); },
         [] { return rec(Main).eqSwitch; }, 1, b({0x08, Main, 1})},
        {"main phase", Main, [](W w, P) { click(w, "toolButton_Phase"); },
         [] { return rec(Main).phase; }, 0, b({0x18, Main, 0})},
        {"main band 15 slider", Main, [](W w, P) { slide(w, "horizontalSlider_DB15", 10); },
         [] { return rec(Main).eqGain[14]; }, 10, b({0x09, Main, 14, 25, 10, 0x08, 0x07})},
        {"main high cut type", Main, [](W w, P) { in<QComboBox>(w, "comboBox_H")->setCurrentIndex(6); },
         [] { return rec(Main).highCutType; }, 6, b({0x07, Main, 6})},
        {"main chart drag of the high cut", Main, [](W, P p) { drag(p, GEQ_Param{0.0f, 0.0f, 8000, 200}); },
         [] { return rec(Main).highCutFreq; }, 1655, b({0x05, Main, 1655 >> 8, 1655 & 0xFF})},
    };
}

QString band15(QWidget *w)
{
    return value(w, "horizontalSlider_DB15") + " " + in<QLineEdit>(w, "lineEdit_EQ_DB15")->text() + " "
           + in<QLineEdit>(w, "lineEdit_EQ_Freq15")->text() + " "
           + QString::number(in<QDoubleSpinBox>(w, "doubleSpinBox_Q15")->value()) + " "
           + QString::number(Chartview::selectedIndex());
}

QVector<Push> pushTable()
{
    using W = QWidget *;
    using P = MainView *;
    const int cut7770 = AllData::hzToFreqIndex(7770);
    return {
        {"SUB1 delay", Sub1, b({0x0E, Sub1, 0, 20}),
         [](W w, P) { return value(w, "horizontalSlider_Delay") + " " + label(w, "label_Delay"); }, "20 8.0ms"},
        {"SUB1 right delay: nothing shown", Sub1, b({0x0E, Sub1, 1, 20}),
         [](W w, P) { return value(w, "horizontalSlider_Delay") + " " + label(w, "label_Delay"); }, "37 14.8ms"},
        {"SUB1 band 15, gain before Q", Sub1, b({0x09, Sub1, 14, 200, 25, 472 >> 8, 472 & 0xFF}),
         [](W w, P) { return band15(w); }, "200 8.0 1001 2.5 14"},
        {"SUB1 band 16 does not exist", Sub1, b({0x09, Sub1, 15, 200, 25, 1, 216}),
         [](W w, P) { return band15(w); }, "150 3.0 12000 2.5 -1"},
        {"SUB1 compressor values", Sub1, b({0x0B, Sub1, 56, 100, 1, 2}),
         [](W w, P) {
             return label(w, "label_Limiter") + " " + label(w, "label_ratio") + " " + label(w, "label_Start_time")
                    + " " + label(w, "label_release");
         },
         AllData::thresholdText(56) + " " + AllData::ratioText(100) + " 1ms 2ms"},
        {"SUB1 compressor switch", Sub1, b({0x0A, Sub1, 0}), [](W w, P) { return text(w, "toolButton_comp_sw"); },
         "关"},
        {"SUB1 EQ bypassed", Sub1, b({0x08, Sub1, 1}), [](W w, P) { return text(w, "toolButton_eq_sw"); }, "关"},
        {"SUB1 EQ switch of another channel", Sub1, b({0x08, Sub1 + 1, 1}),
         [](W w, P) { return text(w, "toolButton_eq_sw"); }, "开"},
        {"SUB1 main right", Sub1, b({0x12, Sub1, 1, 0x7F}),
         [](W w, P) {
             return in<QWidget>(w, "toolButton_to_R")->styleSheet() == QLatin1String(ChannelEditor::SwitchOnStyle)
                        ? QStringLiteral("on") : QStringLiteral("off");
         },
         "on"},
        {"SUB1 MF", Sub1, b({0x17, Sub1, 4}),
         [](W w, P) { return value(w, "horizontalSlider_MF") + " " + label(w, "label_MF"); },
         "4 " + AllData::mfText(4)},
        {"SUB1 phase", Sub1, b({0x18, Sub1, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
        {"SUB1 high cut kept as pushed", Sub1, b({0x05, Sub1, cut7770 >> 8, cut7770 & 0xFF}),
         [](W w, P p) {
             return label(w, "label_HCut") + " " + QString::number(double(chartOf(p)->getBands().highCutFreq));
         },
         "7770Hz 7770"},
        {"SUB1 high cut type", Sub1, b({0x07, Sub1, 3}),
         [](W w, P) { return QString::number(in<QComboBox>(w, "comboBox_H")->currentIndex()); }, "3"},
        {"SUB1 low cut of another channel", Sub1, b({0x04, Sub1 + 1, 0, 100}),
         [](W w, P) { return label(w, "label_LCut"); }, "80Hz"},
        {"AUX2 band 15", Aux2, b({0x09, Aux2, 14, 200, 25, 472 >> 8, 472 & 0xFF}),
         [](W w, P) { return band15(w); }, "200 8.0 1001 2.5 14"},
        {"AUX2 low cut type", Aux2, b({0x06, Aux2, 6}),
         [](W w, P) { return QString::number(in<QComboBox>(w, "comboBox_L")->currentIndex()); }, "6"},
        {"AUX2 phase", Aux2, b({0x18, Aux2, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
        {"AUX2 high cut kept as pushed", Aux2, b({0x05, Aux2, cut7770 >> 8, cut7770 & 0xFF}),
         [](W, P p) { return QString::number(double(chartOf(p)->getBands().highCutFreq)); }, "7770"},
        {"main right delay", Main, b({0x0E, Main, 1, 5}),
         [](W w, P) {
             return value(w, "horizontalSlider_Delay_L") + " " + value(w, "horizontalSlider_Delay_R") + " "
                    + label(w, "label_Delay_R");
         },
         "37 5 2.0ms"},
        {"main balance", Main, b({0x10, Main, 50}),
         [](W w, P) { return value(w, "horizontalSlider_Pan") + " " + label(w, "label_PAN"); },
         "50 " + AllData::panText(50)},
        {"main compressor switch", Main, b({0x0A, Main, 0}), [](W w, P) { return text(w, "toolButton_comp_sw"); },
         "关"},
        {"main band 15", Main, b({0x09, Main, 14, 0, 150, 0x0B, 0x27}),
         [](W w, P) { return band15(w); }, "0 -12.0 20000 15 14"},
        {"main phase", Main, b({0x18, Main, 0}), [](W w, P) { return text(w, "toolButton_Phase"); }, "正相"},
    };
}

} // namespace

class E2eOutputs : public E2eEditorBase
{
    Q_OBJECT

private:
    QWidget *editor(int ch) const { return page()->editorFor(ch); }

private slots:
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
        // The sliders the operator holds need a window with the keyboard focus.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        dialogs.clear();
    }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        dialogs.clear();
        QCOMPARE(Probe::connected(window.get()), 1);
        for (int ch : {int(Sub1), int(Sub3), int(Aux2), int(Main)}) {
            seed(ch);
            AllData::customChannelNames[ch].clear();
        }
    }

    void enteringFromTheOverview_data();
    void enteringFromTheOverview();
    void edits_data();
    void edits();
    void pushes_data();
    void pushes();
    void copySub1ToSub3();
};

void E2eOutputs::enteringFromTheOverview_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("title");
    QTest::newRow("SUB1") << int(Sub1) << QStringLiteral("编组输出1");
    QTest::newRow("AUX2") << int(Aux2) << QStringLiteral("辅助输出2");
    QTest::newRow("main") << int(Main) << QStringLiteral("主通道");
}

void E2eOutputs::enteringFromTheOverview()
{
    QFETCH(int, ch);
    QFETCH(QString, title);
    const int from = mixer->frames().size();
    enterFromTheOverviewPage(ch);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(in<QLabel>(editor(ch), "label_title")->text(), title);
    QCOMPARE(in<DSlider>(editor(ch), "horizontalSlider_DB15")->value(), 150);
    QCOMPARE(in<QLineEdit>(editor(ch), "lineEdit_EQ_Freq15")->text(), QStringLiteral("12000"));
    QCOMPARE(chartOf(page())->getBands().count, 15);
    // Entering sends nothing.
    SimMixer::settle(300);
    QCOMPARE(strayFramesFrom(from), QString());
}

void E2eOutputs::edits_data()
{
    addRows(editTable());
}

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
    const Push push = pushTable().at(row);
    // The operator holds a slider of the page: a push must not come back from it.
    runPush(push, push.ch == Main   ? "horizontalSlider_Delay_L"
                  : push.ch == Aux2 ? "horizontalSlider_DB1"
                                    : "horizontalSlider_Delay");
}

void E2eOutputs::copySub1ToSub3()
{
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
    QCOMPARE(in<DSlider>(editor(Sub3), "horizontalSlider_DB15")->value(), 33);
    QCOMPARE(in<QLabel>(editor(Sub3), "label_Delay")->text(), QStringLiteral("3.6ms"));
}

QTEST_MAIN(E2eOutputs)
#include "tst_e2e_outputs.moc"
