// The effect editor on its own, with the shared chart beside it: loading the
// four processors, the parameter panel of every kind, program choices, the
// save menu, pushes, the language, and the faults it must not have (slots
// acting before a load, a save reported done without a link, a band-shape
// push of another processor moving the chart selection). Its EQ and cut rows
// are tested over every editor kind (tst_editoreq).
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "eff_view.h"
#include "effectprogramtable.h"
#include "tst_editorfixture.h"
#include "tst_recordseeds.h"

namespace {

// Eight effect parameter sliders, indexed by slot 0-7. The same slot n indexes effectParam[n] in
// seedProcessor, param(n) and live(). The order matters: a live list of "1,6,7" means Rev_Decay,
// Pre_Delay and Damp.
const char *const ParamSliders[8] = {"horizontalSlider_Rev_colour", "horizontalSlider_Rev_Decay",
                                     "horizontalSlider_Echo_Delay", "horizontalSlider_Echo_Repeat",
                                     "horizontalSlider_Frequence", "horizontalSlider_Depth",
                                     "horizontalSlider_Pre_Delay", "horizontalSlider_Damp"};
// Value labels in the same slot order as ParamSliders, so paramLabel(n) is the label beside
// param(n).
const char *const ParamLabels[8] = {"label_Rev_Colour", "label_Rev_Decay", "label_Echo_Delay", "label_Echo_Repeat",
                                    "label_Frequence", "label_Depth", "label_Pre_Delay", "label_Damp"};
// Index 0 is the main send and 1-8 are SUB1-SUB8. sends() maps a send above 0 onto subSend[send -
// 1], so SendSliders[4] is SUB4 and reads subSend[3], which is 60 after seeding.
const char *const SendSliders[9] = {"horizontalSlider_MAIN_VOL_SEND", "horizontalSlider_SUB1_VOL_SEND",
                                    "horizontalSlider_SUB2_VOL_SEND", "horizontalSlider_SUB3_VOL_SEND",
                                    "horizontalSlider_SUB4_VOL_SEND", "horizontalSlider_SUB5_VOL_SEND",
                                    "horizontalSlider_SUB6_VOL_SEND", "horizontalSlider_SUB7_VOL_SEND",
                                    "horizontalSlider_SUB8_VOL_SEND"};
// Same order as SendSliders, although the names differ in form. Index 1 is SUB1's label, which
// shows "- ∞" because subSend[0] is seeded to 0.
const char *const SendLabels[9] = {"label_MAIN_VOL_SEND", "label_SUB1_VOL", "label_SUB2_VOL", "label_SUB3_VOL",
                                   "label_SUB4_VOL", "label_SUB5_VOL", "label_SUB6_VOL", "label_SUB7_VOL",
                                   "label_SUB8_VOL"};

// The exact style text a live parameter slider must carry. The tests compare whole strings, so any
// change to the editor's style text has to be copied here character for character.
const QString ActiveLook = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}");
// Style of a disabled parameter slider. The tests pick ActiveLook or InactiveLook from each
// slider's isEnabled().
const QString InactiveLook = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(70,70,70);border-radius:2px;margin: 0 15px;}");

// A known record for processor k, every value distinct enough to tell apart.
void seedProcessor(int k)
{
    // k is the processor index 0-3, which is channel 28 + k.
    EffectChannelData &r = AllData::effectChannels[k];
    // Resets to a default record first, so nothing from an earlier test leaks in. seedFourBands
    // then lays the shared cut and band seed over it.
    r = EffectChannelData();
    seedFourBands(r);
    // Gives each processor its own low-cut index, so the load test can tell which record was read:
    // channel 30 gives 62.
    r.lowCutFreq = 60 + k;
    // The load test expects 0 to show "开" in the on style. The push test stores 1 and expects "关"
    // in the off style.
    r.eqSwitch = 0;
    // With band 1 left as seeded, the chart shows type[0] 127 and type[3] 0 after a load.
    r.band4Shape = 0;
    // 190 is the value that sends_data labels as 0 dB through faderDbText(190).
    r.mainSend = 190;
    // Sends 0, 20, … 140, so SUB1 sits at 0 and its label reads "- ∞".
    for (int s = 0; s < 8; ++s)
        r.subSend[s] = s * 20;
    // Parameters 20 to 27, so label 0 reads "20%" and label 7 reads "27%" under the reverb panel.
    for (int n = 0; n < 8; ++n)
        r.effectParam[n] = 20 + n;
    // Types are numbered 1-16 and the combo counts from 0, so type 5 is index 4.
    r.effectType = 5;
    // User programs 17-36 stand for User-1 to User-20, so 19 selects index 2, "User-3".
    r.userProgram = 19;
}

} // namespace

class TstEffView : public QObject
{
    Q_OBJECT

private:
    // One EFF_View on the page fixture's shared chart, built anew for every test by init and
    // destroyed by cleanup.
    struct Page : EditorPage<Chartview>
    {
        EFF_View *view;

        Page()
        {
            // The editor is parented to the page's host and built on the same chart the page
            // exposes as chart.
            view = add(new EFF_View(chart, &host));
            // Hooks the view to the page's recorders, which the tests read through spy and
            // payloads().
            listenTo(view);
            showAt(900, 640);
        }
        // Widgets are looked up by object name through the page's w<> helper. n must be a slot
        // from 0 to 7.
        DSlider *param(int n) { return w<DSlider>(ParamSliders[n]); }
        QLabel *paramLabel(int n) { return w<QLabel>(ParamLabels[n]); }
        // Sixteen preset types, where the combo index is the type minus 1.
        QComboBox *types() { return w<QComboBox>("comboBox_effect_mode"); }
        // User-1 to User-20, where the combo index is the program number minus 17.
        QComboBox *users() { return w<QComboBox>("comboBox_UserMode"); }
        // Loads ch with effect type (1-16) set first.
        void loadWithType(int ch, int type)
        {
            // ch - 28 maps channels 28-31 onto effectChannels 0-3. The type is written before
            // loadChannel because the load reads it from the record. currentChannel is set too,
            // because pushes for a channel other than the current one are ignored
            // (pushWhileAnotherChannelIsCurrent).
            AllData::effectChannels[ch - 28].effectType = type;
            AllData::currentChannel = ch;
            view->loadChannel(ch);
        }
        // Comma-joined numbers of the enabled slots, for example "4,5" for the chorus panel. It
        // returns an empty string when no slot is live.
        QString live()
        {
            QStringList out;
            for (int n = 0; n < 8; ++n)
                if (param(n)->isEnabled())
                    out << QString::number(n);
            return out.join(QLatin1Char(','));
        }
    };

    std::unique_ptr<Page> page;

private slots:
    // The four records are seeded before the page is built, and the view is deliberately not
    // loaded, which nothingActsBeforeALoad relies on. currentChannel 28 makes channel 28 pushes
    // look current.
    void init()
    {
        DumpFixture::clearStore();
        // saving compares every dialog title with this text.
        AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
        for (int k = 0; k < 4; ++k)
            seedProcessor(k);
        AllData::currentChannel = 28;
        page.reset(new Page);
    }
    // Destroying the page here means the next test starts with a fresh editor and chart.
    void cleanup() { page.reset(); }

    void loadingShowsTheRecordAndSendsNothing_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");   // the name of type 5
        // Processors 1-3 share one list, starting at CHAMBER with type 5 SPRING. Processor 4 has
        // its own list, starting at HALL with type 5 SMALL STAGE.
        QTest::newRow("FX1") << 28 << "CHAMBER" << "SPRING";
        QTest::newRow("FX3") << 30 << "CHAMBER" << "SPRING";
        QTest::newRow("FX4") << 31 << "HALL" << "SMALL STAGE";
    }

    void loadingShowsTheRecordAndSendsNothing()
    {
        QFETCH(int, ch);
        QFETCH(QString, first);
        QFETCH(QString, shown);
        Page &p = *page;
        // A chart selection made before the load. The load must clear it, and the check at the end
        // expects NoSelection.
        p.chart->select(2);
        // The store snapshot proves that loading writes nothing back, and the spy proves it sends
        // nothing.
        const DumpFixture::Snapshot before = DumpFixture::snapshot();
        p.view->loadChannel(ch);
        QVERIFY(p.spy->isEmpty());
        QVERIFY(DumpFixture::snapshot() == before);
        QVERIFY(p.view->isReady());
        QCOMPARE(p.view->channel(), ch);

        // The title is "效果通道" followed by the processor number, so channel 30 gives 3.
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("效果通道%1").arg(ch - 27));
        QCOMPARE(p.types()->count(), 16);
        QCOMPARE(p.types()->itemText(0), first);
        QCOMPARE(p.types()->currentIndex(), 4);
        QCOMPARE(p.types()->currentText(), shown);
        QCOMPARE(p.users()->currentIndex(), 2);
        QCOMPARE(p.users()->currentText(), QStringLiteral("User-3"));
        // Type 5 is a reverb on both kinds.
        QCOMPARE(p.live(), ch == 31 ? QStringLiteral("1,6,7") : QStringLiteral("0,1"));
        // Each slider's look follows its own enabled state, whichever panel the type selects.
        for (int n = 0; n < 8; ++n)
            QCOMPARE(p.param(n)->styleSheet(), p.param(n)->isEnabled() ? ActiveLook : InactiveLook);
        QCOMPARE(p.paramLabel(0)->text(), QStringLiteral("20%"));
        QCOMPARE(p.paramLabel(7)->text(), QStringLiteral("27%"));
        // The sends and their fader texts.
        QCOMPARE(p.w<DSlider>(SendSliders[0])->value(), 190);
        QCOMPARE(p.w<QLabel>(SendLabels[0])->text(), AllData::faderDbText(190));
        QCOMPARE(p.w<DSlider>(SendSliders[4])->value(), 60);
        // SUB1 holds 0, so its label shows minus infinity at point size 12.
        QCOMPARE(p.w<QLabel>(SendLabels[1])->text(), QStringLiteral("- ∞"));
        QCOMPARE(p.w<QLabel>(SendLabels[1])->font().pointSize(), 12);
        // EQ, shapes, cuts and the chart.
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->styleSheet(), QLatin1String(ChannelEditor::SwitchOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QLatin1String(ChannelEditor::ShapeOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_pass1")->styleSheet(), QLatin1String(ChannelEditor::ShapeOffStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_pass5")->styleSheet(), QLatin1String(ChannelEditor::ShapeOnStyle));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("-2.0"));
        QCOMPARE(p.w<DSlider>("horizontalSlider_DB4")->value(), 150);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("2000"));
        QCOMPARE(p.w<DDoubleSpinBox>("doubleSpinBox_Q2")->value(), 1.4);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 2);
        // Converts the record's low-cut index (60 plus the processor number) through
        // freqIndexToHz, which proves the label shows this processor's own cut.
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("%1Hz").arg(AllData::freqIndexToHz(60 + ch - 28)));
        // Four bands. type[0] 127 is the seeded band 1 shelf, and type[3] 0 comes from band4Shape
        // = 0.
        const ChartBands b = p.chart->getBands();
        QCOMPARE(b.count, 4);
        QCOMPARE(b.type[0], 127);
        QCOMPARE(b.type[3], 0);
        QCOMPARE(b.gain[1], 1.0f);
        // The select(2) made before the load is gone.
        QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    }

    // No operator slot acts before a processor is loaded, and nothing reads
    // a record that is no processor's.
    void nothingActsBeforeALoad()
    {
        Page &p = *page;
        // Channel 27 is the return channel just below the effects. Its name must not reach the
        // title, which would show it in brackets.
        AllData::customChannelNames[27] = QStringLiteral("Return");
        const DumpFixture::Snapshot before = DumpFixture::snapshot();
        QVERIFY(!p.view->isReady());
        // Drives every operator control in turn: all parameter sliders to their maximum, a send,
        // both combos, the EQ switch, a shape button, a save entry, a chart edit, two pushes, a
        // chart refresh and a language change.
        for (int n = 0; n < 8; ++n)
            p.param(n)->setValue(p.param(n)->maximum());
        p.w<DSlider>(SendSliders[3])->setValue(200);
        p.types()->setCurrentIndex(9);
        p.users()->setCurrentIndex(7);
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_ls5")->click();
        p.view->saveMenu()->actions().at(2)->trigger();
        p.view->applyChartEdit(GEQ_Param{3.0f, 2.0f, 1000, 1});
        // These pushes name channel 28, which init made the current channel, so only the unloaded
        // state can keep them inert.
        p.view->setSynchronized(MsgEffectParam, 28, 0);
        p.view->setSynchronized(MsgBandShape, 28, 0);
        p.view->updateChart();
        // The event is sent straight to the view, without installing a translator.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(p.view, &change);
        // No control sent a frame, opened a dialog or wrote to the store.
        QVERIFY(p.spy->isEmpty());
        QVERIFY(p.dialogs.isEmpty());
        QVERIFY(DumpFixture::snapshot() == before);
        // The title reads no record before a load.
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("效果通道"));
        // The click on the EQ switch left its default text.
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    }

    // Panel of a type, then one live parameter moved: store, label, frame.
    void parameters_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("type");        // 1-16
        QTest::addColumn<QString>("live");    // enabled slots
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("sent");
        // The frame is 0x20, the channel, 0, the parameter's position and the value. The position
        // is not the slot number: on WARM DELAY, slot 2 goes out as 0 and slot 3 as 1. The same
        // raw value also reads differently by type, so 100 on pre-delay is "340.00ms" on EARLY REF
        // but "198.00ms" on DELAY.
        QTest::newRow("FX3 DELAY+REV decay") << 30 << 8 << "0,1" << 1 << 40 << "4.0s" << bytes({0x20, 30, 0, 1, 40});
        QTest::newRow("FX1 CHAMBER colour") << 28 << 1 << "0,1" << 0 << 100 << "100%" << bytes({0x20, 28, 0, 0, 100});
        QTest::newRow("FX2 WARM DELAY delay") << 29 << 10 << "2,3" << 2 << 136 << "680.00ms"
                                              << bytes({0x20, 29, 0, 0, 136});
        QTest::newRow("FX2 WARM DELAY repeat") << 29 << 10 << "2,3" << 3 << 50 << "50%" << bytes({0x20, 29, 0, 1, 50});
        QTest::newRow("FX1 CHORUS frequence") << 28 << 13 << "4,5" << 4 << 40 << "40Hz" << bytes({0x20, 28, 0, 0, 40});
        QTest::newRow("FX1 TREMOL depth") << 28 << 16 << "4,5" << 5 << 127 << "127" << bytes({0x20, 28, 0, 1, 127});
        QTest::newRow("FX4 KARAOKE ECHO delay") << 31 << 7 << "2,3,6" << 2 << 53 << "265ms"
                                                << bytes({0x20, 31, 0, 1, 53});
        // Processor 4 sends the repeat as index 2, where processors 1-3 send 1.
        QTest::newRow("FX4 KARAOKE ECHO repeat") << 31 << 7 << "2,3,6" << 3 << 60 << "60%"
                                                 << bytes({0x20, 31, 0, 2, 60});
        QTest::newRow("FX4 EARLY REF decay") << 31 << 10 << "1,6,7" << 1 << 127 << "10.0s"
                                             << bytes({0x20, 31, 0, 1, 127});
        QTest::newRow("FX4 EARLY REF pre-delay") << 31 << 10 << "1,6,7" << 6 << 100 << "340.00ms"
                                                 << bytes({0x20, 31, 0, 0, 100});
        // Processor 4 puts pre-delay first: on its reverbs pre-delay is 0, decay 1 and damp 2, and
        // on KARAOKE ECHO pre-delay is 0, delay 1 and repeat 2.
        QTest::newRow("FX4 DELAY pre-delay") << 31 << 8 << "2,3,6" << 6 << 100 << "198.00ms"
                                             << bytes({0x20, 31, 0, 0, 100});
        QTest::newRow("FX4 HALL damp") << 31 << 1 << "1,6,7" << 7 << 100 << "100%" << bytes({0x20, 31, 0, 2, 100});
        QTest::newRow("FX4 PHASER frequence") << 31 << 12 << "4,5" << 4 << 50 << "4.00Hz" << bytes({0x20, 31, 0, 0, 50});
    }

    void parameters()
    {
        QFETCH(int, ch);
        QFETCH(int, type);
        QFETCH(QString, live);
        QFETCH(int, slot);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QByteArray, sent);
        Page &p = *page;
        // Loading checks the panel and its looks, and it must send nothing before the slider is
        // moved.
        p.loadWithType(ch, type);
        QCOMPARE(p.live(), live);
        for (int n = 0; n < 8; ++n)
            QCOMPARE(p.param(n)->styleSheet(), p.param(n)->isEnabled() ? ActiveLook : InactiveLook);
        QVERIFY(p.spy->isEmpty());
        p.param(slot)->setValue(value);
        // One move writes the slot in the record, rewrites that slot's label and sends exactly one
        // frame.
        QCOMPARE(AllData::effectChannels[ch - 28].effectParam[slot], value);
        QCOMPARE(p.paramLabel(slot)->text(), label);
        QCOMPARE(p.payloads(), QList<QByteArray>{sent});
    }

    // The ranges of the live sliders, by kind and type.
    void ranges_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // The same slot's range changes with processor and type. Delay in slot 2 is 16..136 on
        // FX1's echo, but on FX4 it spans 6..149, 8..53, 4..149 or 0..149.
        QTest::newRow("FX1 reverb decay") << 28 << 1 << 1 << 3 << 75;
        QTest::newRow("FX1 echo delay") << 28 << 9 << 2 << 16 << 136;
        QTest::newRow("FX1 modulation frequence") << 28 << 14 << 4 << 1 << 40;
        QTest::newRow("FX4 VACAL ECHO delay") << 31 << 6 << 2 << 6 << 149;
        QTest::newRow("FX4 KARAOKE ECHO delay") << 31 << 7 << 2 << 8 << 53;
        QTest::newRow("FX4 DELAY delay") << 31 << 8 << 2 << 4 << 149;
        QTest::newRow("FX4 SINGLE DELAY delay") << 31 << 9 << 2 << 0 << 149;
        QTest::newRow("FX4 VOCAL ECHO2 delay") << 31 << 16 << 2 << 6 << 149;
        QTest::newRow("FX4 HALL decay") << 31 << 1 << 1 << 0 << 127;
        QTest::newRow("FX4 CHORUS frequence") << 31 << 11 << 4 << 0 << 100;
        QTest::newRow("FX4 CHORUS depth") << 31 << 11 << 5 << 0 << 127;
    }

    // Only the range of the named slot is checked, after a load with that type.
    void ranges()
    {
        QFETCH(int, ch);
        QFETCH(int, type);
        QFETCH(int, slot);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        Page &p = *page;
        p.loadWithType(ch, type);
        QCOMPARE(p.param(slot)->minimum(), minimum);
        QCOMPARE(p.param(slot)->maximum(), maximum);
    }

    // Choosing a type sends the type only; the mixer's program data brings
    // the parameters. The stored values stay and the panel follows the type.
    void choosingAType()
    {
        Page &p = *page;
        // Processor 4 is channel 31.
        EffectChannelData &fx4 = AllData::effectChannels[3];
        fx4.effectParam[2] = 5;          // Echo_Delay, below KARAOKE ECHO's 8..53
        // Under CHORUS, a frequence of 50 reads "20.00Hz".
        fx4.effectParam[4] = 50;
        p.loadWithType(31, 11);          // CHORUS
        QCOMPARE(p.paramLabel(4)->text(), QStringLiteral("20.00Hz"));
        // Index 0 is type 1. The record takes the type at once.
        p.types()->setCurrentIndex(0);   // HALL
        QCOMPARE(fx4.effectType, 1);
        QCOMPARE(p.live(), QStringLiteral("1,6,7"));
        // Frequence is written for modulation types only: it keeps the CHORUS text.
        QCOMPARE(p.paramLabel(4)->text(), QStringLiteral("20.00Hz"));
        // HALL's panel is 1,6,7, so the frequence slider goes dark but keeps its last text.
        QVERIFY(!p.param(4)->isEnabled());
        p.types()->setCurrentIndex(6);   // KARAOKE ECHO
        // The slider shows 8, KARAOKE ECHO's minimum, while the stored 5 stays. The clamp writes
        // nothing back and sends no 0x20 frame.
        QCOMPARE(p.param(2)->value(), 8);
        QCOMPARE(p.paramLabel(2)->text(), QStringLiteral("25ms"));
        QCOMPARE(fx4.effectParam[2], 5);
        // One 0x1F frame per choice carries the channel and the new type number 1-16.
        QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x1F, 31, 1}), bytes({0x1F, 31, 7})}));
        // The item already shown sends nothing.
        p.types()->setCurrentIndex(6);
        // Choosing the item already shown adds nothing to the spy.
        QCOMPARE(p.spy->size(), 2);
    }

    void choosingAUserProgram()
    {
        Page &p = *page;
        p.loadWithType(28, 3);
        const QString panel = p.live();
        // The combo already shows User-3, so choosing it again sends nothing.
        p.users()->setCurrentIndex(2);   // already User-3: nothing
        QVERIFY(p.spy->isEmpty());
        // Both user choices go out on the same 0x1F code as a type choice. They differ only in the
        // number, 17-36 against 1-16, so index 0 sends 17 and index 2 sends 19.
        p.users()->setCurrentIndex(0);
        p.users()->setCurrentIndex(2);
        QCOMPARE(int(AllData::effectChannels[0].userProgram), 19);
        QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x1F, 28, 17}), bytes({0x1F, 28, 19})}));
        // A user program rewrites neither the stored type nor the panel.
        QCOMPARE(AllData::effectChannels[0].effectType, 3);
        QCOMPARE(p.live(), panel);
    }

    void userProgramOutsideItsRangeShowsNone_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("index");
        // Only 17 to 36 select an item. 0, 37 and a type number such as 5 leave the combo empty,
        // at -1.
        QTest::newRow("none reported") << 0 << -1;
        QTest::newRow("User-1") << 17 << 0;
        QTest::newRow("User-20") << 36 << 19;
        QTest::newRow("37") << 37 << -1;
        QTest::newRow("a type number") << 5 << -1;
    }

    void userProgramOutsideItsRangeShowsNone()
    {
        QFETCH(int, program);
        QFETCH(int, index);
        Page &p = *page;
        // The value is narrowed to quint8 before it is stored in the record.
        AllData::effectChannels[2].userProgram = quint8(program);
        // With type 0, the type combo shows nothing, while the panel falls back to the reverb
        // sliders.
        p.loadWithType(30, 0);   // no type reported either
        QCOMPARE(p.users()->currentIndex(), index);
        QCOMPARE(p.types()->currentIndex(), -1);
        QCOMPARE(p.live(), QStringLiteral("0,1"));   // below the list: the reverb panel
        QVERIFY(p.spy->isEmpty());
    }

    // A type number the processor has no program for (17 and up, from the
    // mixer or a file) leaves no parameter live, whatever the page showed
    // before: processor 4's pre-delay and damp do not stay live on FX1.
    void typeOutsideTheListLeavesNoParameterLive_data()
    {
        QTest::addColumn<int>("beforeCh");
        QTest::addColumn<int>("beforeType");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("type");
        // 17, 200 and 255 are past all 16 types of any processor.
        QTest::newRow("FX4 HALL, then FX1 on 17") << 31 << 1 << 28 << 17;
        QTest::newRow("FX1 CHORUS, then FX4 on 200") << 28 << 13 << 31 << 200;
        QTest::newRow("FX2 on 9, then on 255") << 29 << 9 << 29 << 255;
    }

    void typeOutsideTheListLeavesNoParameterLive()
    {
        QFETCH(int, beforeCh);
        QFETCH(int, beforeType);
        QFETCH(int, ch);
        QFETCH(int, type);
        Page &p = *page;
        // The first load makes some slot live, so the second load has to switch it off, not just
        // leave it off.
        p.loadWithType(beforeCh, beforeType);
        QVERIFY(!p.live().isEmpty());
        p.loadWithType(ch, type);
        QCOMPARE(p.types()->currentIndex(), -1);
        QCOMPARE(p.live(), QString());
        for (int n = 0; n < 8; ++n)
            QCOMPARE(p.param(n)->styleSheet(), InactiveLook);
        QVERIFY(p.spy->isEmpty());
    }

    // The save menu: twenty user programs; "done" only for a frame queued on
    // an open link. Each save is a frame of its own.
    void saving_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("text");
        // The text depends only on whether the page reports the link up.
        QTest::newRow("connected") << true << QStringLiteral("效果数据保存完成!");
        QTest::newRow("not connected") << false << QStringLiteral("调音台未连接!");
    }

    void saving()
    {
        QFETCH(bool, linkUp);
        QFETCH(QString, text);
        Page &p = *page;
        // linkUp is set on the page before any save, and it decides which message each dialog
        // shows.
        p.linkUp = linkUp;
        p.loadWithType(28, 5);
        // The save button pops up the view's own save menu as soon as it is clicked.
        auto *save = p.w<QToolButton>("toolButton_Save");
        QCOMPARE(save->menu(), p.view->saveMenu());
        QCOMPARE(save->popupMode(), QToolButton::InstantPopup);
        const QList<QAction *> entries = p.view->saveMenu()->actions();
        QCOMPARE(entries.size(), 20);
        QCOMPARE(entries.first()->text(), QStringLiteral("User-1"));
        QCOMPARE(entries.last()->text(), QStringLiteral("User-20"));
        // Entries 2 and 19 are User-3 and User-20.
        entries.at(2)->trigger();
        entries.at(19)->trigger();
        // The user program's own number 1-20, not 17-36.
        QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x21, 28, 3}), bytes({0x21, 28, 20})}));
        // One dialog per save, each titled with titleText and without a parent widget.
        QCOMPARE(p.dialogs.size(), 2);
        for (const DialogRecord &d : p.dialogs) {
            QCOMPARE(d.text, text);
            QCOMPARE(d.title, AllData::titleText);
            QVERIFY(!d.hasParent);
        }
        // A save changes neither the stored nor the shown user program.
        QCOMPARE(int(AllData::effectChannels[0].userProgram), 19);
        QCOMPARE(p.users()->currentIndex(), 2);
    }

    void sends_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("send");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("sent");
        // SUB sends go out as 0x13, the channel, the SUB index 0-7 (the send number minus 1) and
        // the value, so SUB3 goes out as 2. The main send uses 0x12, the channel, 0 and the value.
        QTest::newRow("FX2 SUB3 to 0 dB") << 29 << 3 << 190 << AllData::faderDbText(190) << bytes({0x13, 29, 2, 190});
        QTest::newRow("FX1 main to off") << 28 << 0 << 0 << "- ∞" << bytes({0x12, 28, 0, 0});
        QTest::newRow("FX4 SUB8") << 31 << 8 << 250 << AllData::faderDbText(250) << bytes({0x13, 31, 7, 250});
    }

    void sends()
    {
        QFETCH(int, ch);
        QFETCH(int, send);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QByteArray, sent);
        Page &p = *page;
        p.loadWithType(ch, 1);
        p.w<DSlider>(SendSliders[send])->setValue(value);
        const EffectChannelData &fx = AllData::effectChannels[ch - 28];
        // Send 0 is stored in mainSend, and sends 1-8 in subSend[send - 1].
        QCOMPARE(send == 0 ? fx.mainSend : fx.subSend[send - 1], value);
        QCOMPARE(p.w<QLabel>(SendLabels[send])->text(), label);
        QCOMPARE(p.payloads(), QList<QByteArray>{sent});
    }

    // A push for the processor shown refreshes it; one for another processor
    // changes nothing, the chart selection included; nothing is ever sent.
    void pushes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("acts");
        // For band shape, index 0 means band 1 and index 1 means band 4. Index 2 has no shape
        // button. A push acts only when it names channel 29, which is loaded.
        QTest::newRow("band shape 1") << int(MsgBandShape) << 29 << 0 << true;
        QTest::newRow("band shape 4") << int(MsgBandShape) << 29 << 1 << true;
        QTest::newRow("band shape of FX3") << int(MsgBandShape) << 30 << 0 << false;
        QTest::newRow("band shape 2") << int(MsgBandShape) << 29 << 2 << false;
        QTest::newRow("EQ switch") << int(MsgEqSwitch) << 29 << 0 << true;
        QTest::newRow("EQ switch of FX1") << int(MsgEqSwitch) << 28 << 0 << false;
        QTest::newRow("low cut type") << int(MsgLowCutType) << 29 << 0 << true;
        QTest::newRow("low cut type of an input") << int(MsgLowCutType) << 3 << 0 << false;
        QTest::newRow("low cut") << int(MsgLowCutFreq) << 29 << 0 << true;
        QTest::newRow("low cut of FX4") << int(MsgLowCutFreq) << 31 << 0 << false;
        QTest::newRow("band 3") << int(MsgEqBand) << 29 << 2 << true;
        // Index 4 would be a fifth band, and an effect has four.
        QTest::newRow("band 5") << int(MsgEqBand) << 29 << 4 << false;
        QTest::newRow("band of FX1") << int(MsgEqBand) << 28 << 2 << false;
        QTest::newRow("main send") << int(MsgToMain) << 29 << 0 << true;
        QTest::newRow("SUB2 send") << int(MsgSubAssign) << 29 << 1 << true;
        // Index 8 would be a ninth SUB, and there are eight.
        QTest::newRow("SUB9 send") << int(MsgSubAssign) << 29 << 8 << false;
        QTest::newRow("SUB2 send of FX3") << int(MsgSubAssign) << 30 << 1 << false;
        QTest::newRow("parameters") << int(MsgEffectParam) << 29 << 0 << true;
        QTest::newRow("parameters of FX4") << int(MsgEffectParam) << 31 << 0 << false;
        // MsgFader has no widget on this editor, so it must be ignored.
        QTest::newRow("a code without a row") << int(MsgFader) << 29 << 0 << false;
    }

    void pushes()
    {
        QFETCH(int, code);
        QFETCH(int, ch);
        QFETCH(int, index);
        QFETCH(bool, acts);
        Page &p = *page;
        // Loads FX2 with type 1, whose panel is the reverb pair 0,1.
        p.loadWithType(29, 1);
        // A selection of 1 lets the test see whether a push moves it.
        p.chart->select(1);
        // A fingerprint of every child widget: label and button texts, slider values with E or D
        // for enabled, line-edit texts and combo indexes, each followed by its style sheet. Any
        // visible change makes two fingerprints differ.
        auto state = [&p] {
            QStringList out;
            for (QWidget *w : p.view->findChildren<QWidget *>()) {
                QString text;
                if (auto *l = qobject_cast<QLabel *>(w))
                    text = l->text();
                else if (auto *b = qobject_cast<QAbstractButton *>(w))
                    text = b->text();
                else if (auto *s = qobject_cast<QAbstractSlider *>(w))
                    text = QString::number(s->value()) + (s->isEnabled() ? "E" : "D");
                else if (auto *e = qobject_cast<QLineEdit *>(w))
                    text = e->text();
                else if (auto *c = qobject_cast<QComboBox *>(w))
                    text = QString::number(c->currentIndex());
                out << w->objectName() + QLatin1Char('=') + text + w->styleSheet();
            }
            return out;
        };
        const QStringList before = state();
        // What the main window stores before it announces a push, for all four.
        for (EffectChannelData &fx : AllData::effectChannels) {
            fx.band1Shape = 0;
            fx.band4Shape = 127;
            fx.eqSwitch = 1;
            fx.lowCutType = 5;
            fx.lowCutFreq = 300;
            for (int b = 0; b < 5; ++b)
                fx.eqGain[b] = 200;
            fx.mainSend = 10;
            fx.subSend[1] = 11;
            for (int &v : fx.effectParam)
                v = 30;
        }
        p.view->setSynchronized(code, ch, index);
        QVERIFY(p.view->isReady());
        QVERIFY(p.spy->isEmpty());
        // A rejected push leaves every widget as it was, and the chart selection stays 1.
        if (!acts) {
            QCOMPARE(state(), before);
            QCOMPARE(Chartview::selectedIndex(), 1);
            return;
        }
        QVERIFY(state() != before);
        switch (code) {
        case MsgBandShape:
            // band1Shape 0 gives chart type[0] 0, band4Shape 127 gives type[3] 127, and the
            // selection moves to that band.
            QCOMPARE(p.chart->getBands().type[index == 0 ? 0 : 3], index == 0 ? 0 : 127);
            QCOMPARE(Chartview::selectedIndex(), index == 0 ? 0 : 3);
            break;
        case MsgEqSwitch:
            // The stored 1 shows the off text and the off style.
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->styleSheet(),
                     QLatin1String(ChannelEditor::SwitchOffStyle));
            break;
        case MsgLowCutType:
            // The cut type follows the record on both the combo and the chart.
            QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 5);
            QCOMPARE(p.chart->getBands().lowCutType, 5);
            break;
        case MsgLowCutFreq:
            QCOMPARE(Chartview::selectedIndex(), int(Chartview::LowCutHandle));
            QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("%1Hz").arg(AllData::freqIndexToHz(300)));
            QCOMPARE(p.w<DSlider>("horizontalSlider_LCut")->value(), p.chart->cutFreqToSlider(0));
            break;
        case MsgEqBand:
            // A band push selects that band (index 2), and the stored gain of 200 reads "8.0" on
            // both the line edit and the chart.
            QCOMPARE(Chartview::selectedIndex(), index);
            QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("8.0"));
            QCOMPARE(p.chart->getBands().gain[index], 8.0f);
            break;
        case MsgToMain:
            QCOMPARE(p.w<DSlider>(SendSliders[0])->value(), 10);
            break;
        case MsgSubAssign:
            // The SUB2 push (index 1) moves SendSliders[2] to subSend[1], 11. SUB1, where nothing
            // was stored, stays at 0.
            QCOMPARE(p.w<DSlider>(SendSliders[2])->value(), 11);
            QCOMPARE(p.w<DSlider>(SendSliders[1])->value(), 0);
            break;
        case MsgEffectParam:
            for (int n = 0; n < 8; ++n) {
                // Each slider shows the stored 30, clamped into its own range.
                QCOMPARE(p.param(n)->value(), qBound(p.param(n)->minimum(), 30, p.param(n)->maximum()));
            }
            // Values only: the panel's live sliders stay.
            QCOMPARE(p.live(), QStringLiteral("0,1"));
            // The label is rewritten from the new value, so 30 reads "30%".
            QCOMPARE(p.paramLabel(0)->text(), QStringLiteral("30%"));
            break;
        }
    }

    // A push while another channel is shown changes no widget.
    void pushWhileAnotherChannelIsCurrent()
    {
        Page &p = *page;
        p.loadWithType(29, 1);
        // Channel 5 is an input. With it current, a push for the loaded FX2 leaves the slider at
        // its seeded 190.
        AllData::currentChannel = 5;
        AllData::effectChannels[1].mainSend = 3;
        p.view->setSynchronized(MsgToMain, 29, 0);
        QCOMPARE(p.w<DSlider>(SendSliders[0])->value(), 190);
        // The editor stays loaded, so it is not reset by the ignored push.
        QVERIFY(p.view->isReady());
    }

    // The main window put back the program the mixer runs after a refusal:
    // list, user program and panel follow.
    void refusedProgramComesBack()
    {
        Page &p = *page;
        p.loadWithType(31, 11);          // CHORUS
        // Index 2 is type 3, PLATE. Its frame goes out, and FX4's reverb panel becomes 1,6,7.
        p.types()->setCurrentIndex(2);   // PLATE: the change goes out
        QCOMPARE(p.live(), QStringLiteral("1,6,7"));
        // The main window writes the mixer's type 11 back into the record before it announces the
        // program.
        AllData::effectChannels[3].effectType = 11;
        // The push reloads the list to index 10 and the panel to 4,5. The user program stays
        // User-3, and no new frame is sent.
        p.view->setSynchronized(MsgEffectProgram, 31, 0);
        QCOMPARE(p.types()->currentIndex(), 10);
        QCOMPARE(p.live(), QStringLiteral("4,5"));
        QCOMPARE(p.users()->currentIndex(), 2);
        QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x1F, 31, 3})});
        // For another processor nothing is reloaded.
        AllData::effectChannels[3].effectType = 1;
        // Processor 30 is not the one shown, so the list keeps index 10 although processor 31's
        // record now says type 1.
        p.view->setSynchronized(MsgEffectProgram, 30, 0);
        QCOMPARE(p.types()->currentIndex(), 10);
    }

    void languageChange()
    {
        Page &p = *page;
        // A custom name appears in brackets after the title, in either language.
        AllData::customChannelNames[29] = QStringLiteral("Keys");
        AllData::effectChannels[1].eqSwitch = 1;
        p.loadWithType(29, 5);
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("效果通道2[Keys]"));
        QTranslator english;
        // QVERIFY makes a missing translation resource fail here, before any text is compared.
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // Delivers the LanguageChange that installing a translator posts, so the view can
        // retranslate.
        QCoreApplication::processEvents();
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("Fx2[Keys]"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("OFF"));
        // The expected English texts use the full-width colon, exactly as the labels carry it.
        const struct { const char *name; const char *text; } texts[] = {
            {"label_T_SUB3", "SUB3："}, {"label_T_SUB8", "SUB8："}, {"label_T_MAIN", "MAIN："},
            {"label_T_EQ", "EQ"}, {"label_T_SEND", "SEND"}, {"label_T_GAIN", "Gain(dB)："},
            {"label_T_FREQ", "Freq(Hz)："}, {"label_T_Q", "Q："}, {"label_FxMode_T", "User effects"},
            {"label_T_SEND_2", "Fx Mode"}, {"label_default_mode", "PreSet effects"}, {"label_T_HPF", "HPF："},
            {"label_T_LPF", "LPF："},
        };
        for (const auto &t : texts)
            QCOMPARE(p.w<QLabel>(t.name)->text(), QString::fromUtf8(t.text));
        QCOMPARE(p.w<QToolButton>("toolButton_Save")->text(), QStringLiteral("FxSave"));
        // The type names are no translation.
        QCOMPARE(p.types()->itemText(4), QStringLiteral("SPRING"));
        // Removing the translator brings back the Chinese source texts, and that switch back sends
        // nothing either.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(p.w<QLabel>("label_T_SUB3")->text(), QStringLiteral("编组3："));
        QCOMPARE(p.w<QLabel>("label_FxMode_T")->text(), QStringLiteral("用户效果模式"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
        QVERIFY(p.spy->isEmpty());
        // The custom name is cleared here so that it does not outlive this test.
        AllData::customChannelNames[29].clear();
    }

};

// Runs each private slot as a test, with init before it and cleanup after it.
QTEST_MAIN(TstEffView)
#include "tst_eff_view.moc"
