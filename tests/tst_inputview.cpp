// The mono input editor on its own, with the shared chart beside it: what
// loading, pushes, chart drags and the operator's edits store and send, and
// the faults it must not have (sends while loading, unchecked indexes, the
// locale of typed numbers, truncated Q, a copy reported done without a link).
#include <QtTest>

#include "mixermessage.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "inputview.h"
#include "tst_editorfixture.h"
#include "tst_recordseeds.h"

namespace {

// A known record for channel c: every value distinct enough to tell apart.
void seedChannel(int c)
{
    InputChannelData &r = AllData::inputChannels[c];
    r = InputChannelData();
    r.mute = 127;
    r.fader = 190;
    seedInputValues(r);
    r.eqSwitch = 0;
    r.band4Shape = 0;
    r.gateOn = 127;
    r.compOn = 0;
    r.delay = 10;
    for (int k = 0; k < 4; ++k)
        r.fxSend[k] = 50 + 10 * k;
    r.auxSend[0] = 190;
    r.auxSend[1] = 0;
    r.toSub[2] = 127;
    r.phantom = 0;
}

} // namespace

class TstInputView : public QObject
{
    Q_OBJECT

private:
    // The chart and the editor as the channel page holds them.
    struct Page : EditorPage<Chartview>
    {
        InputView *view;

        Page()
        {
            linkUp = false;
            view = add(new InputView(chart, &host));
            listenTo(view);
            showAt(900, 640);
        }
    };

    std::unique_ptr<Page> page;

private slots:
    void init()
    {
        DumpFixture::clearStore();
        AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
        for (int c : {0, 5, 23})
            seedChannel(c);
        AllData::currentChannel = 5;
        page.reset(new Page);
    }
    void cleanup()
    {
        page.reset();
        QLocale::setDefault(QLocale::c());
    }

    void loadingShowsTheRecordAndSendsNothing_data();
    void loadingShowsTheRecordAndSendsNothing();
    void channelsOutsideTheRangeLoadNothing_data();
    void channelsOutsideTheRangeLoadNothing();
    void nothingActsBeforeALoad();
    void storedReleaseAboveAttackIsShownAsStored();
    void releaseCannotBeMovedAboveAttack();
    void attackBelowReleaseBringsReleaseDown();
    void typedGains_data();
    void typedGains();
    void typedFrequencies_data();
    void typedFrequencies();
    void commaIsNoDecimalPoint();
    void qIsRounded_data();
    void qIsRounded();
    void chartDragOfABand();
    void chartDragOfCutHandles_data();
    void chartDragOfCutHandles();
    void chartDragStoresRoundedQ_data();
    void chartDragStoresRoundedQ();
    void chartSelectionFollowsFocus_data();
    void chartSelectionFollowsFocus();
    void pushIndexesAreChecked_data();
    void pushIndexesAreChecked();
    void pushesOfOtherEditorsChangeNothing();
    void shapePushOfAnotherChannelKeepsTheSelection();
    void eqGainBlockRedrawsEveryBand();
    void cutSliderShowsTheStoredStep();
    void outOfRangeStoreValuesReachTheChartChecked();
    void phantomPowerAsksFirst_data();
    void phantomPowerAsksFirst();
    void shapeButtonsSetNotToggle();
    void eqSwitchMeansBypassWhenSet();
    void copySaysDoneOnlyOnAnOpenLink_data();
    void copySaysDoneOnlyOnAnOpenLink();
    void copyActionOfTheShownChannelIsDisabled();
    void titleIsPlainText();
    void languageChangeSetsCodeTexts();
};

void TstInputView::loadingShowsTheRecordAndSendsNothing_data()
{
    QTest::addColumn<int>("ch");
    QTest::newRow("CH1") << 0;
    QTest::newRow("CH6") << 5;
    QTest::newRow("CH24") << 23;
}

void TstInputView::loadingShowsTheRecordAndSendsNothing()
{
    QFETCH(int, ch);
    Page &p = *page;
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    p.view->loadChannel(ch);
    p.paintAll();
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QCOMPARE(p.view->channel(), ch);
    QVERIFY(p.view->isReady());

    QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("通道%1").arg(ch + 1));
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 40);
    QCOMPARE(p.w<QLabel>("label_Gain")->text(), AllData::inputGainText(40));
    QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("3.0ms"));
    QCOMPARE(p.w<QLabel>("label_PAN")->text(), AllData::panText(120));
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("-2.0"));
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB1")->value(), 100);
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("2000"));
    QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q2")->value(), 1.4);
    QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 2);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 4);
    QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("80Hz"));
    QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QStringLiteral("-105dB"));
    QCOMPARE(p.w<QLabel>("label_ratio_Comp")->text(), AllData::ratioText(50));
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QStringLiteral("开"));
    QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("关"));
    QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QStringLiteral("推子后"));
    QCOMPARE(p.w<QToolButton>("toolButton_to_L")->styleSheet(), QLatin1String(ChannelEditor::RouteOnStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_to_R")->styleSheet(), QLatin1String(ChannelEditor::RouteOffStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_to_SUB3")->styleSheet(), QLatin1String(ChannelEditor::RouteOnStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QLatin1String(ChannelEditor::ShapeOnStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_pass5")->styleSheet(), QLatin1String(ChannelEditor::ShapeOnStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));

    // The chart: four bands, cuts and types, band 1 a shelf; nothing selected.
    const ChartBands b = p.chart->getBands();
    QCOMPARE(b.count, 4);
    QCOMPARE(b.gain[3], 3.0f);
    QCOMPARE(b.freq[1], 250.0f);
    QCOMPARE(b.q[0], 0.7f);
    QCOMPARE(b.type[0], 127);
    QCOMPARE(b.type[3], 0);
    QCOMPARE(b.lowCutType, 2);
    QCOMPARE(b.highCutFreq, float(AllData::freqIndexToHz(2500)));
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    QCOMPARE(p.w<DSlider>("horizontalSlider_LCut")->value(), p.chart->cutFreqToSlider(0));
}

void TstInputView::channelsOutsideTheRangeLoadNothing_data()
{
    QTest::addColumn<int>("ch");
    QTest::newRow("stereo") << 24;
    QTest::newRow("main") << 42;
    QTest::newRow("negative") << -1;
    QTest::newRow("all channels") << 242;
}

void TstInputView::channelsOutsideTheRangeLoadNothing()
{
    QFETCH(int, ch);
    Page &p = *page;
    p.view->loadChannel(5);
    AllData::inputChannels[24].inputGain = 3;
    const QString title = p.w<QLabel>("label_title")->text();
    p.view->loadChannel(ch);
    QCOMPARE(p.view->channel(), 5);
    QCOMPARE(p.w<QLabel>("label_title")->text(), title);
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 40);
    QVERIFY(p.view->isReady());
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::nothingActsBeforeALoad()
{
    Page &p = *page;
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    QVERIFY(!p.view->isReady());
    p.w<DSlider>("horizontalSlider_Gain")->setValue(70);
    p.w<DSlider>("horizontalSlider_DB2")->setValue(200);
    p.w<QComboBox>("comboBox_H")->setCurrentIndex(5);
    p.w<QToolButton>("toolButton_to_R")->click();
    p.view->applyChartEdit(GEQ_Param{3.0f, 2.0f, 1000, 1});
    p.view->setSynchronized(MsgEqBand, 0, 1);
    p.view->updateChart();
    p.view->resizeChart();
    QVERIFY(p.spy->isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
}

void TstInputView::storedReleaseAboveAttackIsShownAsStored()
{
    Page &p = *page;
    AllData::inputChannels[5].gateAttack = 20;
    AllData::inputChannels[5].gateRelease = 90;
    p.view->loadChannel(5);
    p.paintAll();
    QCOMPARE(p.w<DSlider>("horizontalSlider_release_Gate")->value(), 90);
    QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("90ms"));
    QCOMPARE(AllData::inputChannels[5].gateRelease, 90);
    QVERIFY(p.spy->isEmpty());
    // A push of the gate values shows them as stored too.
    p.view->setSynchronized(MsgGateParams, 5, 0);
    p.paintAll();
    QCOMPARE(AllData::inputChannels[5].gateRelease, 90);
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::releaseCannotBeMovedAboveAttack()
{
    Page &p = *page;
    p.view->loadChannel(5);   // attack 60, release 40
    auto *release = p.w<DSlider>("horizontalSlider_release_Gate");
    release->setValue(50);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 50);
    release->setValue(100);
    QCOMPARE(release->value(), 60);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 60);
    QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("60ms"));
    QCOMPARE(p.payloads().size(), 2);
    QCOMPARE(p.payloads().last(), bytes({0x0D, 5, 10, 60, 20, 60}));
    p.paintAll();
    QCOMPARE(p.spy->size(), 2);
}

void TstInputView::attackBelowReleaseBringsReleaseDown()
{
    Page &p = *page;
    p.view->loadChannel(5);   // attack 60, release 40
    p.w<DSlider>("horizontalSlider_Start_time_Gate")->setValue(30);
    QCOMPARE(AllData::inputChannels[5].gateAttack, 30);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 30);
    QCOMPARE(p.w<DSlider>("horizontalSlider_release_Gate")->value(), 30);
    QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("30ms"));
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x0D, 5, 10, 30, 20, 30})});
}

void TstInputView::typedGains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("above the range") << "15" << 240 << "12.0";
    QTest::newRow("below the range") << "-12.5" << 0 << "-12.0";
    QTest::newRow("a fraction") << "2.5" << 145 << "2.5";
    QTest::newRow("minus") << "-3.3" << 87 << "-3.3";
    QTest::newRow("empty is 0 dB") << "" << 120 << "0.0";
}

void TstInputView::typedGains()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Page &p = *page;
    p.view->loadChannel(5);
    auto *edit = p.w<QLineEdit>("lineEdit_EQ_DB2");
    edit->setText(text);
    emit edit->editingFinished();
    QCOMPARE(AllData::inputChannels[5].eqGain[1], stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB2")->value(), stored);
    // One band frame: Q, gain, frequency of band 2.
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, 5, 1, 14, stored, 0, 180})});
    QCOMPARE(Chartview::selectedIndex(), 1);
    QCOMPARE(p.chart->getBands().gain[1], AllData::gainIndexToDb(stored));
}

void TstInputView::typedFrequencies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below 20 Hz") << "10" << 0 << "20";
    QTest::newRow("above 20 kHz") << "25000" << 2855 << "20000";
    // The mixer gets the step below: that is what shows.
    QTest::newRow("between grid steps") << "1003" << 472 << "1001";
}

void TstInputView::typedFrequencies()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Page &p = *page;
    p.view->loadChannel(5);
    auto *edit = p.w<QLineEdit>("lineEdit_EQ_Freq4");
    edit->setText(text);
    emit edit->editingFinished();
    QCOMPARE(AllData::inputChannels[5].eqFreq[3], stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(p.chart->getBands().freq[3], shown.toFloat());
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, 5, 3, 150, 150, stored >> 8, stored})});
}

void TstInputView::commaIsNoDecimalPoint()
{
    // Whatever the system's locale, the edits read numbers as the slots do.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Page &p = *page;
    p.view->loadChannel(5);
    auto *gain = p.w<QLineEdit>("lineEdit_EQ_DB1");
    QString text = QStringLiteral("2,5");
    int pos = 0;
    QVERIFY(gain->validator()->validate(text, pos) != QValidator::Acceptable);
    text = QStringLiteral("2.5");
    QCOMPARE(gain->validator()->validate(text, pos), QValidator::Acceptable);
    auto *freq = p.w<QLineEdit>("lineEdit_EQ_Freq1");
    text = QStringLiteral("1.000");
    QVERIFY(freq->validator()->validate(text, pos) != QValidator::Acceptable);
    // Typed, the comma never makes it into the edit; Return stores what is shown.
    gain->clear();
    QTest::keyClicks(gain, QStringLiteral("2,5"));
    QTest::keyClick(gain, Qt::Key_Return);
    QVERIFY(!gain->text().contains(QLatin1Char(',')));
    QCOMPARE(AllData::inputChannels[5].eqGain[0], AllData::dbToGainIndex(qBound(-12.0f, gain->text().toFloat(), 12.0f)));
    QVERIFY(AllData::inputChannels[5].eqGain[0] != 120);
}

void TstInputView::qIsRounded_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("stored");
    QTest::newRow("0.3") << 0.3 << 3;
    QTest::newRow("0.7") << 0.7 << 7;
    QTest::newRow("2.5") << 2.5 << 25;
    QTest::newRow("15.0") << 15.0 << 150;
}

void TstInputView::qIsRounded()
{
    QFETCH(double, q);
    QFETCH(int, stored);
    Page &p = *page;
    p.view->loadChannel(5);
    auto *box = p.w<QDoubleSpinBox>("doubleSpinBox_Q3");
    box->setValue(q);
    emit box->editingFinished();
    QCOMPARE(AllData::inputChannels[5].eqQ[2], stored);
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x09, 5, 2, stored, 120, 755 >> 8, 755 & 0xFF})});
}

void TstInputView::chartDragOfABand()
{
    Page &p = *page;
    p.view->loadChannel(5);
    p.view->applyChartEdit(GEQ_Param{-4.5f, 2.0f, 1002, 1});
    const InputChannelData &r = AllData::inputChannels[5];
    QCOMPARE(r.eqGain[1], 75);
    QCOMPARE(r.eqQ[1], 20);
    QCOMPARE(r.eqFreq[1], 472);
    // Three equal band frames for band index 1; the widgets follow, no slot sends of its own.
    const QByteArray band = bytes({0x09, 5, 1, 20, 75, 472 >> 8, 472 & 0xFF});
    QCOMPARE(p.payloads(), (QList<QByteArray>{band, band, band}));
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("-4.5"));
    // The box shows the step the mixer got (1001 Hz), not the dragged 1002.
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QStringLiteral("1001"));
    QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q2")->value(), 2.0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB2")->value(), 75);
    QVERIFY(p.view->isReady());
    // An index the editor has no band for changes nothing.
    p.spy->clear();
    for (qint16 index : {qint16(4), qint16(14), qint16(-1), qint16(99), qint16(150)})
        p.view->applyChartEdit(GEQ_Param{1.0f, 1.0f, 500, index});
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::chartDragOfCutHandles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("hz");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("low cut at 120 Hz") << 100 << 120 << bytes({0x04, 5, 0, 100});
    QTest::newRow("high cut at 8 kHz") << 200 << 8000 << bytes({0x05, 5, 1655 >> 8, 1655 & 0xFF});
}

void TstInputView::chartDragOfCutHandles()
{
    QFETCH(int, index);
    QFETCH(int, hz);
    QFETCH(QByteArray, payload);
    Page &p = *page;
    p.view->loadChannel(5);
    p.chart->select(index);
    p.chart->setSelectedCutFrequency(index == 100 ? 0 : 1, hz);
    p.view->applyChartEdit(GEQ_Param{0.0f, 0.0f, qint16(hz), qint16(index)});
    QCOMPARE(p.payloads(), QList<QByteArray>{payload});
    QCOMPARE(p.w<QLabel>(index == 100 ? "label_LCut" : "label_HCut")->text(), QStringLiteral("%1Hz").arg(hz));
    QCOMPARE(p.w<DSlider>(index == 100 ? "horizontalSlider_LCut" : "horizontalSlider_HCut")->value(),
             p.chart->cutFreqToSlider(index == 100 ? 0 : 1));
}

void TstInputView::chartDragStoresRoundedQ_data()
{
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("stored");
    QTest::newRow("0.7 gives 7") << 0.7f << 7;
    QTest::newRow("2.96 gives 30") << 2.96f << 30;
    QTest::newRow("0.75 gives 8") << 0.75f << 8;
    QTest::newRow("beyond the box") << 40.0f << 150;
    // Just under 0.35: the box would round it down, the store up.
    QTest::newRow("0.35 gives 4, shown 0.4") << 0.35f << 4;
}

void TstInputView::chartDragStoresRoundedQ()
{
    QFETCH(float, q);
    QFETCH(int, stored);
    Page &p = *page;
    p.view->loadChannel(5);
    p.view->applyChartEdit(GEQ_Param{0.0f, q, 1000, 0});
    QCOMPARE(AllData::inputChannels[5].eqQ[0], stored);
    // The mixer gets the Q the box shows.
    QCOMPARE(int(std::lround(p.w<QDoubleSpinBox>("doubleSpinBox_Q1")->value() * 10)), stored);
    QCOMPARE(quint8(p.payloads().last().at(3)), quint8(stored));
}

void TstInputView::chartSelectionFollowsFocus_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("selection");
    QTest::newRow("band 1") << "horizontalSlider_DB1" << 0;
    QTest::newRow("band 4") << "horizontalSlider_DB4" << 3;
    QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
    QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
}

void TstInputView::chartSelectionFollowsFocus()
{
    QFETCH(QString, slider);
    QFETCH(int, selection);
    Page &p = *page;
    p.view->loadChannel(5);
    p.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.host));
    p.view->findChild<QWidget *>(slider)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Chartview::selectedIndex(), selection);
    if (selection < 4) {
        p.view->setFocus();
        p.chart->select(-1);
        p.view->focusBand(selection);
        QCOMPARE(Chartview::selectedIndex(), selection);
        QVERIFY(p.view->findChild<QWidget *>(slider)->hasFocus());
    }
    p.view->focusBand(100);
    p.view->focusBand(4);
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::pushIndexesAreChecked_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("band 5") << int(MsgEqBand) << 4;
    QTest::newRow("band 200") << int(MsgEqBand) << 200;
    QTest::newRow("band -1") << int(MsgEqBand) << -1;
    QTest::newRow("shape 2") << int(MsgBandShape) << 2;
    QTest::newRow("to main 2") << int(MsgToMain) << 2;
    QTest::newRow("group 8") << int(MsgSubAssign) << 8;
    QTest::newRow("group -3") << int(MsgSubAssign) << -3;
    QTest::newRow("pre/post 2") << int(MsgAuxPrePost) << 2;
}

void TstInputView::pushIndexesAreChecked()
{
    QFETCH(int, code);
    QFETCH(int, index);
    Page &p = *page;
    p.view->loadChannel(5);
    QList<QString> before;
    for (QWidget *w : p.view->findChildren<QWidget *>())
        before << w->objectName() + w->styleSheet();
    const ChartBands bands = p.chart->getBands();
    p.view->setSynchronized(code, 5, index);
    QList<QString> after;
    for (QWidget *w : p.view->findChildren<QWidget *>())
        after << w->objectName() + w->styleSheet();
    QCOMPARE(after, before);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    QCOMPARE(p.chart->getBands().gain[0], bands.gain[0]);
    QVERIFY(p.view->isReady());
    QVERIFY(p.spy->isEmpty());
}

// A shape refresh selects its chart band: a push for a channel not shown must
// not move the operator's selection.
void TstInputView::shapePushOfAnotherChannelKeepsTheSelection()
{
    Page &p = *page;
    p.view->loadChannel(5);
    AllData::currentChannel = 5;
    p.chart->select(Chartview::NoSelection);
    AllData::inputChannels[6].band4Shape = 127;
    p.view->setSynchronized(MsgBandShape, 6, 1);
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    AllData::inputChannels[5].band4Shape = 127;
    p.view->setSynchronized(MsgBandShape, 5, 1);
    QCOMPARE(Chartview::selectedIndex(), 3);
    QVERIFY(p.spy->isEmpty());
}

// Above 150 Hz the stored frequencies are steps: label and chart show the step sent.
void TstInputView::cutSliderShowsTheStoredStep()
{
    Page &p = *page;
    p.view->loadChannel(5);
    AllData::currentChannel = 5;
    auto *slider = p.w<DSlider>("horizontalSlider_HCut");
    for (int pos = 300; pos <= 1000; pos += 23) {
        slider->setValue(pos);
        const int hz = AllData::freqIndexToHz(AllData::inputChannels[5].highCutFreq);
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QStringLiteral("%1Hz").arg(hz));
        QCOMPARE(p.chart->getBands().highCutFreq, float(hz));
    }
}

// The mixer's block of one channel's EQ gains reaches every band shown.
void TstInputView::eqGainBlockRedrawsEveryBand()
{
    Page &p = *page;
    p.view->loadChannel(5);
    AllData::currentChannel = 5;
    QByteArray block = QByteArray::fromHex("f2090501");
    for (int g : { 130, 140, 150, 160, 170 })
        block.append(char(g));
    const MessageResult r = MixerMessage::handle(block, true);
    for (const MessageResult::Sync &s : r.syncs)
        p.view->setSynchronized(s.code, s.channel, s.index);
    for (int b = 0; b < 4; ++b)
        QCOMPARE(p.w<DSlider>(QByteArray("horizontalSlider_DB" + QByteArray::number(b + 1)).constData())->value(), 130 + 10 * b);
    QCOMPARE(Chartview::selectedIndex(), 0);
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::pushesOfOtherEditorsChangeNothing()
{
    Page &p = *page;
    p.view->loadChannel(5);
    AllData::currentChannel = 24;   // another editor is in use
    AllData::inputChannels[5].inputGain = 10;
    AllData::inputChannels[5].eqGain[0] = 200;
    p.view->setSynchronized(MsgInputGain, 5, 0);
    p.view->setSynchronized(MsgEqBand, 5, 0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 40);
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB1")->value(), 100);
    // The editor in use follows: own-channel codes only for its channel, others always.
    AllData::currentChannel = 5;
    p.view->setSynchronized(MsgEqBand, 6, 0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB1")->value(), 100);
    p.view->setSynchronized(MsgEqBand, 5, 0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_DB1")->value(), 200);
    QCOMPARE(Chartview::selectedIndex(), 0);
    QCOMPARE(p.chart->getBands().gain[0], 8.0f);
    p.view->setSynchronized(MsgInputGain, 9, 0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 10);
    QCOMPARE(p.w<QLabel>("label_Gain")->text(), AllData::inputGainText(10));
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::outOfRangeStoreValuesReachTheChartChecked()
{
    Page &p = *page;
    InputChannelData &r = AllData::inputChannels[5];
    r.lowCutType = 9;
    r.highCutType = 200;
    r.eqQ[2] = 0;
    r.eqGain[1] = 255;
    r.eqFreq[0] = 4000;
    p.view->loadChannel(5);
    ChartBands b = p.chart->getBands();
    QCOMPARE(b.lowCutType, 0);
    QCOMPARE(b.highCutType, 0);
    QCOMPARE(b.q[2], 0.3f);
    QCOMPARE(b.gain[1], 12.0f);
    QCOMPARE(b.freq[0], 20000.0f);
    QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 0);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 0);
    // The same values pushed by the mixer.
    r.lowCutType = 3;
    p.view->setSynchronized(MsgLowCutType, 5, 0);
    QCOMPARE(p.chart->getBands().lowCutType, 3);
    r.lowCutType = 77;
    p.view->setSynchronized(MsgLowCutType, 5, 0);
    QCOMPARE(p.chart->getBands().lowCutType, 0);
    r.eqQ[1] = 0;
    p.view->setSynchronized(MsgEqBand, 5, 1);
    QCOMPARE(p.chart->getBands().q[1], 0.3f);
    // The store keeps what the mixer said.
    QCOMPARE(r.lowCutType, 77);
    QCOMPARE(r.eqQ[1], 0);
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::phantomPowerAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("stored");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 127;
    QTest::newRow("no") << int(QMessageBox::No) << 0;
}

void TstInputView::phantomPowerAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, stored);
    Page &p = *page;
    p.view->loadChannel(5);
    p.answer = answer;
    p.w<QToolButton>("toolButton_48V")->click();
    QCOMPARE(p.dialogs.size(), 1);
    QCOMPARE(p.dialogs.at(0).text, QStringLiteral("正在操作48V？"));
    QCOMPARE(p.dialogs.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(p.dialogs.at(0).title.isEmpty());
    QVERIFY(p.dialogs.at(0).hasParent);
    QCOMPARE(AllData::inputChannels[5].phantom, stored);
    if (stored) {
        QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x16, 5, 0x7F})});
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QLatin1String(ChannelEditor::SwitchOnStyle));
    } else {
        QVERIFY(p.spy->isEmpty());
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
    }
}

void TstInputView::shapeButtonsSetNotToggle()
{
    Page &p = *page;
    p.view->loadChannel(5);
    p.w<QToolButton>("toolButton_ls1")->click();
    p.w<QToolButton>("toolButton_ls1")->click();
    QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x0F, 5, 0, 127}), bytes({0x0F, 5, 0, 127})}));
    p.w<QToolButton>("toolButton_ls5")->click();
    QCOMPARE(AllData::inputChannels[5].band4Shape, 127);
    QCOMPARE(p.payloads().last(), bytes({0x0F, 5, 1, 127}));
    QCOMPARE(Chartview::selectedIndex(), 3);
    QCOMPARE(p.chart->getBands().type[3], 127);
    QCOMPARE(p.w<QToolButton>("toolButton_pass5")->styleSheet(), QLatin1String(ChannelEditor::ShapeOffStyle));
    p.w<QToolButton>("toolButton_pass1")->click();
    QCOMPARE(AllData::inputChannels[5].band1Shape, 0);
    QCOMPARE(p.chart->getBands().type[0], 0);
    QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QLatin1String(ChannelEditor::ShapeOffStyle));
}

void TstInputView::eqSwitchMeansBypassWhenSet()
{
    Page &p = *page;
    AllData::inputChannels[5].eqSwitch = 127;   // any non-zero value is bypassed
    p.view->loadChannel(5);
    auto *sw = p.w<QToolButton>("toolButton_eq_sw");
    QCOMPARE(sw->text(), QStringLiteral("关"));
    QCOMPARE(sw->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
    sw->click();
    QCOMPARE(AllData::inputChannels[5].eqSwitch, 0);
    QCOMPARE(sw->text(), QStringLiteral("开"));
    sw->click();
    QCOMPARE(AllData::inputChannels[5].eqSwitch, 1);
    QCOMPARE(p.payloads(), (QList<QByteArray>{bytes({0x08, 5, 0}), bytes({0x08, 5, 1})}));
}

void TstInputView::copySaysDoneOnlyOnAnOpenLink_data()
{
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QString>("text");
    QTest::newRow("connected") << true << QStringLiteral("复制完成!    ");
    QTest::newRow("not connected") << false << QStringLiteral("调音台未连接!");
}

void TstInputView::copySaysDoneOnlyOnAnOpenLink()
{
    QFETCH(bool, linkUp);
    QFETCH(QString, text);
    Page &p = *page;
    p.linkUp = linkUp;
    AllData::currentChannel = 0;
    p.view->loadChannel(0);
    InputChannelData &target = AllData::inputChannels[4];
    target.mute = 0;
    target.pfl = 127;
    target.fader = 33;
    target.meter[0] = 99;
    p.view->copyActions().at(4)->trigger();
    // The mixer's copy of CH1 onto CH5 goes out in every case.
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0xF6, 0, 4})});
    // The store copy is made in every case; the strip values of CH5 stay.
    InputChannelData expected = AllData::inputChannels[0];
    expected.mute = 0;
    expected.pfl = 127;
    expected.fader = 33;
    QVERIFY(memcmp(&target, &expected, sizeof expected) == 0);
    QCOMPARE(p.dialogs.size(), 1);
    QCOMPARE(p.dialogs.at(0).text, text);
    QCOMPARE(p.dialogs.at(0).title, AllData::titleText);
    QVERIFY(!p.dialogs.at(0).hasParent);
    // The shown channel's controls are not touched.
    QCOMPARE(p.view->channel(), 0);
}

void TstInputView::copyActionOfTheShownChannelIsDisabled()
{
    Page &p = *page;
    const QVector<QAction *> &actions = p.view->copyActions();
    QCOMPARE(actions.size(), 24);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("复制到通道1"));
    QCOMPARE(actions.at(23)->text(), QStringLiteral("复制到通道24"));
    for (QAction *a : actions)
        QVERIFY(a->isEnabled());
    p.view->loadChannel(5);
    p.view->loadChannel(0);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(actions.at(i)->isEnabled(), i != 0);
    auto *copy = p.w<QToolButton>("toolButton_Copy");
    QCOMPARE(copy->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(copy->menu()->actions().size(), 24);
    // Rebuilt on a language change, again with the shown channel's entry disabled.
    QMenu *before = copy->menu();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(p.view, &change);
    QVERIFY(copy->menu() != before);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(p.view->copyActions().at(i)->isEnabled(), i != 0);
    // A foreign action does nothing.
    QAction stray(nullptr);
    p.view->CopyMenu_slot(&stray);
    QVERIFY(p.spy->isEmpty());
}

void TstInputView::titleIsPlainText()
{
    Page &p = *page;
    AllData::customChannelNames[5] = QStringLiteral("<b>Kick</b>");
    p.view->loadChannel(5);
    auto *title = p.w<QLabel>("label_title");
    QCOMPARE(title->text(), QStringLiteral("通道6[<b>Kick</b>]"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    AllData::customChannelNames[5].clear();
    p.view->loadChannel(5);
    QCOMPARE(title->text(), QStringLiteral("通道6"));
}

void TstInputView::languageChangeSetsCodeTexts()
{
    Page &p = *page;
    p.view->loadChannel(5);
    p.w<QLabel>("label_title")->setText(QString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(p.view, &change);
    QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("通道6"));
    QCOMPARE(p.w<QLabel>("label_T_GAIN")->text(), QStringLiteral("增益(dB)："));
    QCOMPARE(p.w<QLabel>("label_T_Fx1")->text(), QStringLiteral("效果1:"));
    QCOMPARE(p.w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(p.w<QToolButton>("toolButton_Copy")->text(), QStringLiteral("复制"));
    QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("关"));
    // The form's own texts are not set again.
    QCOMPARE(p.w<QToolButton>("toolButton_ls5")->text(), QStringLiteral("HS"));
    QVERIFY(p.spy->isEmpty());
}

QTEST_MAIN(TstInputView)
#include "tst_inputview.moc"
