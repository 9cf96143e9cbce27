// The mono input editor on its own, with the shared chart beside it: what
// loading, pushes and the operator's edits store and send, and the faults it
// must not have (sends while loading, unchecked indexes, a copy reported done
// without a link). Its EQ and cut rows are tested over every editor kind
// (tst_editoreq).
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
    // Resets record c, then lets seedInputValues fill in the shared values; the assignments after
    // it override it for the fields they name.
    InputChannelData &r = AllData::inputChannels[c];
    r = InputChannelData();
    r.mute = 127;
    r.fader = 190;
    seedInputValues(r);
    // eqSwitch 0 and gateOn 127 both show "开", and compOn 0 shows "关", in the loading test.
    r.eqSwitch = 0;
    // A zero fourth-band shape comes back as the chart's type[3] being 0.
    r.band4Shape = 0;
    r.gateOn = 127;
    r.compOn = 0;
    // Read back as the label "3.0ms".
    r.delay = 10;
    for (int k = 0; k < 4; ++k)
        r.fxSend[k] = 50 + 10 * k;
    r.auxSend[0] = 190;
    r.auxSend[1] = 0;
    // Index 2 is the third sub bus, so toolButton_to_SUB3 gets the route-on style.
    r.toSub[2] = 127;
    // Phantom power starts off, so the 48V test goes from off to on.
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
            // The link starts down; the copy test sets it per row.
            linkUp = false;
            view = add(new InputView(chart, &host));
            listenTo(view);
            showAt(900, 640);
        }
    };

    // Built in init after the records are seeded and dropped in cleanup, so each test gets fresh
    // widgets and a fresh spy.
    std::unique_ptr<Page> page;

private slots:
    void init()
    {
        DumpFixture::clearStore();
        // The copy dialog's title is checked against this text.
        AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
        for (int c : {0, 5, 23})
            seedChannel(c);
        // Channel 5 is the one most tests load, so by default it is the channel in use.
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
    void storedReleaseAboveAttackIsShownAsStored();
    void releaseCannotBeMovedAboveAttack();
    void attackBelowReleaseBringsReleaseDown();
    void pushIndexesAreChecked_data();
    void pushIndexesAreChecked();
    void pushesOfOtherEditorsChangeNothing();
    void phantomPowerAsksFirst_data();
    void phantomPowerAsksFirst();
    void copySaysDoneOnlyOnAnOpenLink_data();
    void copySaysDoneOnlyOnAnOpenLink();
    void copyActionOfTheShownChannelIsDisabled();
    void languageChangeSetsCodeTexts();
};

// The first, sixth and last of the 24 mono channels; the title shows ch+1, so index 23 reads
// "通道24".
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
    // Taken before the load; equality afterwards shows that nothing in the store changed.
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
    // Loading draws the bands without selecting one.
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
    QCOMPARE(p.w<DSlider>("horizontalSlider_LCut")->value(), p.chart->cutFreqToSlider(0));
}

void TstInputView::storedReleaseAboveAttackIsShownAsStored()
{
    Page &p = *page;
    // Channel 5's attack and release are overwritten so that the release lies above the attack
    // before the load.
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
    // 50 lies below the attack of 60, so it is stored as set.
    release->setValue(50);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 50);
    // 100 lies above the attack, so the slider, the record and the label all settle at 60.
    release->setValue(100);
    QCOMPARE(release->value(), 60);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 60);
    QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("60ms"));
    // One send for each move of the slider.
    QCOMPARE(p.payloads().size(), 2);
    QCOMPARE(p.payloads().last(), bytes({0x0D, 5, 10, 60, 20, 60}));
    p.paintAll();
    // Painting adds no send.
    QCOMPARE(p.spy->size(), 2);
}

void TstInputView::attackBelowReleaseBringsReleaseDown()
{
    Page &p = *page;
    p.view->loadChannel(5);   // attack 60, release 40
    // An attack of 30 below the release of 40 pulls the release down to 30, with a single send for
    // both.
    p.w<DSlider>("horizontalSlider_Start_time_Gate")->setValue(30);
    QCOMPARE(AllData::inputChannels[5].gateAttack, 30);
    QCOMPARE(AllData::inputChannels[5].gateRelease, 30);
    QCOMPARE(p.w<DSlider>("horizontalSlider_release_Gate")->value(), 30);
    QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("30ms"));
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x0D, 5, 10, 30, 20, 30})});
}

void TstInputView::pushIndexesAreChecked_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("to main 2") << int(MsgToMain) << 2;
    QTest::newRow("group 8") << int(MsgSubAssign) << 8;
    // A negative sub-index is tried as well as one past the end.
    QTest::newRow("group -3") << int(MsgSubAssign) << -3;
    QTest::newRow("pre/post 2") << int(MsgAuxPrePost) << 2;
}

void TstInputView::pushIndexesAreChecked()
{
    QFETCH(int, code);
    QFETCH(int, index);
    Page &p = *page;
    p.view->loadChannel(5);
    // Every descendant's name with its style sheet, so any route or switch restyled by the push
    // makes the lists differ.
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

void TstInputView::pushesOfOtherEditorsChangeNothing()
{
    Page &p = *page;
    p.view->loadChannel(5);
    // Any channel other than 5 will do, since only whether channel 5 is current matters here.
    AllData::currentChannel = 24;   // another editor is in use
    AllData::inputChannels[5].inputGain = 10;
    p.view->setSynchronized(MsgInputGain, 5, 0);
    // The push for channel 5 is ignored, so the slider keeps the loaded 40 and not the 10 just
    // stored.
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 40);
    // The editor in use follows: the input gain is no own-channel code, a push
    // of any channel shows the shown one's (the EQ codes: tst_editoreq).
    AllData::currentChannel = 5;
    // Channel 9 is not loaded; the 10 shown comes from channel 5's record, changed above.
    p.view->setSynchronized(MsgInputGain, 9, 0);
    QCOMPARE(p.w<DSlider>("horizontalSlider_Gain")->value(), 10);
    QCOMPARE(p.w<QLabel>("label_Gain")->text(), AllData::inputGainText(10));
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
    // The button the fixture's message box returns; each dialog is recorded with its text,
    // buttons, title and whether it has a parent.
    p.answer = answer;
    p.w<QToolButton>("toolButton_48V")->click();
    QCOMPARE(p.dialogs.size(), 1);
    QCOMPARE(p.dialogs.at(0).text, QStringLiteral("正在操作48V？"));
    QCOMPARE(p.dialogs.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(p.dialogs.at(0).title.isEmpty());
    QVERIFY(p.dialogs.at(0).hasParent);
    QCOMPARE(AllData::inputChannels[5].phantom, stored);
    if (stored) {
        // On Yes, exactly one send, and the button turns to the on style.
        QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0x16, 5, 0x7F})});
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QLatin1String(ChannelEditor::SwitchOnStyle));
    } else {
        // On No, nothing is stored or sent, and the button keeps the off style.
        QVERIFY(p.spy->isEmpty());
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
    }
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
    // CH1 is both the current and the loaded channel, so the copy is from CH1.
    AllData::currentChannel = 0;
    p.view->loadChannel(0);
    InputChannelData &target = AllData::inputChannels[4];
    target.mute = 0;
    target.pfl = 127;
    // These strip values differ from CH1's, so the comparison shows whether the copy kept them.
    // meter[0] is not restored in expected, so its 99 must be overwritten by CH1's value.
    target.fader = 33;
    target.meter[0] = 99;
    // Entry 4 is the copy to CH5.
    p.view->copyActions().at(4)->trigger();
    // The mixer's copy of CH1 onto CH5 goes out in every case.
    QCOMPARE(p.payloads(), QList<QByteArray>{bytes({0xF6, 0, 4})});
    // The store copy is made in every case; the strip values of CH5 stay.
    InputChannelData expected = AllData::inputChannels[0];
    expected.mute = 0;
    expected.pfl = 127;
    expected.fader = 33;
    // Compares the whole record bytewise, so no field outside mute, pfl and fader may keep CH5's
    // value.
    QVERIFY(memcmp(&target, &expected, sizeof expected) == 0);
    QCOMPARE(p.dialogs.size(), 1);
    QCOMPARE(p.dialogs.at(0).text, text);
    QCOMPARE(p.dialogs.at(0).title, AllData::titleText);
    // Unlike the 48V question, this dialog has no parent.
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
    // Loading 5 and then 0 checks that the entry of the earlier channel is enabled again, not only
    // that the new one is disabled.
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

void TstInputView::languageChangeSetsCodeTexts()
{
    Page &p = *page;
    p.view->loadChannel(5);
    // Cleared first, so the text checked below can only have come from the language change:
    // channel 5 gives "通道6".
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

// Runs every slot, with init and cleanup around each data row.
QTEST_MAIN(TstInputView)
#include "tst_inputview.moc"
