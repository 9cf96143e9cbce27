// The stereo, digital and return editors on their own, each with the shared
// chart beside it: that loading and pushes never send, the routing
// sub-indexes a push must not act on, the texts of a language change (which
// leave the chart alone), and that no control sends a command its channel
// does not have. Their EQ and cut rows, their titles, and what they refuse
// before a load and outside their channels are tested over every editor kind
// (tst_editoreq).
#include <QtTest>

#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstring>
#include <functional>
#include <memory>

#include "alldata.h"
#include "digitalview.h"
#include "dumpfixture.h"
#include "return.h"
#include "stereoview.h"
#include "tst_chartprobe.h"
#include "tst_editorfixture.h"

namespace {

// Indexes into kindNames and kindChannel; Ret is the last value, so the loops that run k from
// Stereo to Ret cover all three editors.
enum Kind { Stereo, Digital, Ret };
const char *const kindNames[3] = {"StereoView", "DigitalView", "Return"};
// The channel each editor kind loads in these tests: 24, 26 and 27. init seeds 24 to 27, so each
// of them has a known record.
const int kindChannel[3] = {24, 26, 27};

// Any kind other than Stereo or Digital yields a Return; each editor draws into the chart it is
// given.
ChannelEditor *make(int kind, Chartview *chart, QWidget *parent)
{
    switch (kind) {
    case Stereo: return new StereoView(chart, parent);
    case Digital: return new DigitalView(chart, parent);
    default: return new Return(chart, parent);
    }
}

// Resets record ch to a default InputChannelData, then sets values the tests read back. For
// example, highCutType 4 shows as comboBox_H index 4, toSub[2] lights toolButton_to_SUB3, and
// eqSwitch 1 shows the switch as "关" with the chart bypassed.
void seed(int ch)
{
    InputChannelData &r = AllData::inputChannels[ch];
    r = InputChannelData();
    r.inputGain = 40;
    r.lowCutFreq = 60;
    r.highCutFreq = 2500;
    r.lowCutType = 2;
    r.highCutType = 4;
    r.eqSwitch = 1;
    // Band b gets gain 100+10b, Q 7+b and frequency index 60+300b. So the third band's gain 120 is
    // horizontalSlider_DB3's value, the second band's index 360 is what lineEdit_EQ_Freq2 shows
    // through freqIndexToHz, and the fourth band's Q 10 is the 1.0 in doubleSpinBox_Q4.
    for (int b = 0; b < 4; ++b) {
        r.eqGain[b] = 100 + 10 * b;
        r.eqQ[b] = 7 + b;
        r.eqFreq[b] = 60 + 300 * b;
    }
    // 127 in the first band's shape comes back as the chart's type[0] and lights toolButton_ls1.
    r.band1Shape = 127;
    r.gateThreshold = 10;
    r.gateAttack = 20;
    r.gateHold = 30;
    r.gateRelease = 90;   // above the attack, as a mixer may report it
    r.compThreshold = 30;
    r.compRatio = 50;
    r.compAttack = 12;
    r.compRelease = 70;
    r.pan = 120;
    r.auxPrePost[0] = 127;
    r.auxSend[0] = 190;
    r.toMainL = 127;
    r.toSub[2] = 127;
    r.phase = 127;
}

// The chart's bypass mark, which only drawing shows.
class BypassProbe : public ChartProbe
{
public:
    using ChartProbe::ChartProbe;
    using Chartview::bypass;
};

} // namespace

// Every slot builds its own Page; init reseeds the store before each data row, so rows do not see
// each other's edits.
class TstInputSide : public QObject
{
    Q_OBJECT

private:
    // The chart is a BypassProbe, so tests can read the bypass mark. The editor's sends are
    // recorded by the spy from listenTo, and the page is shown at 1000 by 640 so that painting
    // happens.
    struct Page : EditorPage<BypassProbe>
    {
        ChannelEditor *editor;

        explicit Page(int kind)
        {
            editor = add(make(kind, chart, &host), false);
            listenTo(editor);
            showAt(1000, 640);
        }
        // A picture of all the editor shows; the push tests compare it before and after a push.
        QStringList shown() const { return everythingShown(editor); }
    };

    // The whole inputChannels array as raw bytes, so a comparison catches a write to any channel's
    // record and not only the loaded one.
    QByteArray snapshot() const
    {
        return QByteArray(reinterpret_cast<const char *>(AllData::inputChannels), sizeof(AllData::inputChannels));
    }

private slots:
    // The selection is reset because Chartview::selectedIndex is read as a static, so a selection
    // left over from an earlier test would break the -1 checks.
    void init()
    {
        DumpFixture::clearStore();
        for (int ch : {24, 25, 26, 27})
            seed(ch);
        AllData::currentChannel = 0;
        ChartProbe::resetSelection();
    }
    // Puts the C locale back as the default, so the next test starts from it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loadingShowsAndSendsNothing_data();
    void loadingShowsAndSendsNothing();
    void pushIndexesAreChecked_data();
    void pushIndexesAreChecked();
    void pushesWhileAnotherEditorIsInUse_data();
    void pushesWhileAnotherEditorIsInUse();
    void languageChange_data();
    void languageChange();
    void onlyCommandsOfTheChannel_data();
    void onlyCommandsOfTheChannel();
};

// Shared by the _data slots that vary only the editor: one row per kind, named after the class.
void kinds()
{
    QTest::addColumn<int>("kind");
    for (int k = Stereo; k <= Ret; ++k)
        QTest::newRow(kindNames[k]) << k;
}

void TstInputSide::loadingShowsAndSendsNothing_data() { kinds(); }

// Loading fills every control from the record, leaves the chart without a
// selection, shows a stored gate release above the attack as stored, and sends nothing.
void TstInputSide::loadingShowsAndSendsNothing()
{
    QFETCH(int, kind);
    Page p(kind);
    const int ch = kindChannel[kind];
    // Taken before the load, so equality afterwards shows that loading wrote nothing to any
    // record.
    const QByteArray before = snapshot();
    p.editor->loadChannel(ch);
    // Painting comes before the checks, so a send made while drawing would also be caught, and the
    // bypass mark (set only by drawing) can be read.
    p.paintAll();
    QVERIFY(p.spy->isEmpty());
    QVERIFY(snapshot() == before);
    QCOMPARE(p.editor->channel(), ch);
    QVERIFY(p.editor->isReady());
    QCOMPARE(Chartview::selectedIndex(), -1);
    const ChartBands bands = p.chart->getBands();
    QCOMPARE(bands.count, 4);
    QCOMPARE(bands.type[0], 127);
    QCOMPARE(bands.lowCutType, 2);
    // Set from eqSwitch 1 in the seeded record.
    QVERIFY(p.chart->bypass);
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
    QCOMPARE(p.w<QAbstractSlider>("horizontalSlider_DB3")->value(), 120);
    QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QString::number(AllData::freqIndexToHz(360)));
    QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q4")->value(), 1.0);
    QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 4);
    QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("80Hz"));
    QCOMPARE(p.w<QToolButton>("toolButton_to_SUB3")->styleSheet(), QLatin1String(ChannelEditor::RouteOnStyle));
    QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QLatin1String(ChannelEditor::ShapeOnStyle));
    // Pan, aux sends and compressor controls are checked on the stereo and digital editors only.
    if (kind != Ret) {
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), AllData::panText(120));
        QCOMPARE(p.w<QAbstractSlider>("horizontalSlider_AUX1_VOL_SEND")->value(), 190);
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QStringLiteral("推子后"));
        QCOMPARE(p.w<QLabel>("label_ratio")->text(), AllData::ratioText(50));
        QCOMPARE(p.w<QLabel>("label_Start_time")->text(), QStringLiteral("12ms"));
    }
    if (kind == Stereo) {
        QCOMPARE(p.w<QAbstractSlider>("horizontalSlider_Gain")->value(), 40);
        // The seeded release of 90 stays 90 above the attack of 20, on the slider and in its label
        // alike.
        QCOMPARE(p.w<QAbstractSlider>("horizontalSlider_release_Gate")->value(), 90);
        QCOMPARE(p.w<QLabel>("label_release_Gate")->text(), QStringLiteral("90ms"));
        QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QStringLiteral("-105dB"));
        QVERIFY(p.w<QToolButton>("toolButton_48V")->isHidden());
    }
    // The seeded phase of 127 shows here as the text "反相", while the button keeps the off style.
    if (kind == Ret) {
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QLatin1String(ChannelEditor::SwitchOffStyle));
    }
}

// Each row is a routing code with a sub-index outside its range: 2 for the main bus, 8 for the sub
// assignment and -1 for both. The aux pre/post rows are left off for the Return, which the send
// test shows has no send commands.
void TstInputSide::pushIndexesAreChecked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    struct Row { int code, index; };
    const QList<Row> common = {{MsgToMain, 2}, {MsgToMain, -1}, {MsgSubAssign, 8}, {MsgSubAssign, -1}};
    const QList<Row> sends = {{MsgAuxPrePost, 2}, {MsgAuxPrePost, -1}};
    for (int k = Stereo; k <= Ret; ++k) {
        for (const Row &r : common + (k == Ret ? QList<Row>() : sends))
            QTest::addRow("%s code %d index %d", kindNames[k], r.code, r.index) << k << r.code << r.index;
    }
}

// A sub-index outside the family selects no chart band and changes nothing shown.
void TstInputSide::pushIndexesAreChecked()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(int, index);
    Page p(kind);
    const int ch = kindChannel[kind];
    p.editor->loadChannel(ch);
    // Makes the editor's own channel the current one, so the only thing that can stop the push is
    // the index check.
    AllData::currentChannel = ch;
    const QStringList shown = p.shown();
    const ChartBands bands = p.chart->getBands();
    p.editor->setSynchronized(code, ch, index);
    QCOMPARE(Chartview::selectedIndex(), -1);
    QCOMPARE(p.shown(), shown);
    // The last band's type stands for the chart as a whole: a push that selected or redrew a band
    // would show here.
    QCOMPARE(p.chart->getBands().type[3], bands.type[3]);
    QVERIFY(p.spy->isEmpty());
    QVERIFY(p.editor->isReady());
}

void TstInputSide::pushesWhileAnotherEditorIsInUse_data() { kinds(); }

// Pushes while another channel is the current one change nothing here.
void TstInputSide::pushesWhileAnotherEditorIsInUse()
{
    QFETCH(int, kind);
    Page p(kind);
    const int ch = kindChannel[kind];
    p.editor->loadChannel(ch);
    // Channel 5 belongs to none of the three kinds, so each editor here is the one not in use.
    AllData::currentChannel = 5;
    const QStringList shown = p.shown();
    // The record is changed after the picture is taken, so a push that reloaded pan or routing
    // would show different values.
    AllData::inputChannels[ch].pan = 3;
    AllData::inputChannels[ch].toMainL = 0;
    // The EQ codes: tst_editoreq.
    for (int code : {int(MsgPan), int(MsgToMain)})
        p.editor->setSynchronized(code, ch, 0);
    QCOMPARE(p.shown(), shown);
    QCOMPARE(Chartview::selectedIndex(), -1);
    QVERIFY(p.editor->isReady());
    QVERIFY(p.spy->isEmpty());
}

// Each caption is "object=text", split at its first '='; titleBefore is label_title's text before
// any channel is loaded.
void TstInputSide::languageChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("titleBefore");   // before a load
    QTest::addColumn<QStringList>("captions");  // "object=text"
    QTest::newRow("stereo English") << int(Stereo) << QStringLiteral(":/translations/en.qm")
        << QStringLiteral("立体声")
        << QStringList{"label_T_EQ=EQ", "label_T_SEND=SEND", "label_T_COMP=COMP", "label_T_GATE=GATE",
                       "label_T_AUX1=AUX1：", "label_T_AUX2=AUX2：", "label_T_GAIN=Gain(dB)：",
                       "label_T_FREQ=Freq(Hz)：", "label_T_Q=Q：", "label_T_ATTACK_2=AttackTime：",
                       "label_T_HOLD=HoldTime：", "label_T_RELEASE_2=ReleaseTime：", "label_T_LIMIT_2=LimitLevel：",
                       "label_T_ATTACK=AttackTime：", "label_T_RATIO=LimitRatio：", "label_T_RELEASE=ReleaseTime：",
                       "label_T_LIMIT=LimitLevel：", "label_T_HPF=HPF：", "label_T_LPF=LPF：", "label_T_GAIN_2=Gain：",
                       "toolButton_to_SUB1=SUB1", "toolButton_48V=48V", "label_31=4"};
    QTest::newRow("digital English") << int(Digital) << QStringLiteral(":/translations/en.qm")
        << QStringLiteral("DIGITAL")
        << QStringList{"label_EQ_T=EQ", "label_SEND_T=SEND", "label_COMP_T=COMP", "label_AUX1_T=AUX1：",
                       "label_AUX2_T=AUX2：", "label_Attack_T=AttackTime：", "label_Limit_T=LimitLevel：",
                       "label_Ratio_T=LimitRatio：", "label_Release_T=ReleaseTime：", "label_GAIN_T=Gain(dB)：",
                       "label_FREQ_T=Freq(Hz)：", "label_Q_T=Q：", "label_HPF_T=HPF：", "label_LPF_T=LPF：",
                       "toolButton_to_L=L", "toolButton_to_SUB8=SUB8", "toolButton_pass1=P"};
    QTest::newRow("digital Chinese") << int(Digital) << QStringLiteral(":/translations/ch.qm")
        << QStringLiteral("数字通道")
        << QStringList{"label_Limit_T=压缩阀值：", "label_Ratio_T=压缩比率：", "label_Q_T=Q：",
                       "label_GAIN_T=增益(dB):", "label_AUX1_T=辅助1："};
    QTest::newRow("return English") << int(Ret) << QStringLiteral(":/translations/en.qm") << QStringLiteral("RET")
        << QStringList{"label_EQ_T=EQ", "label_GAIN_T=Gain(dB)：", "label_FREQ_T=Freq(Hz)：", "label_Q_T=Q：",
                       "label_HPF_T=HPF：", "label_LPF_T=LPF：", "toolButton_Phase=正相", "toolButton_to_SUB2=SUB2"};
}

// Before a load only the captions (and a one-channel editor's title) change;
// after it the switch texts too, from the record, and never the chart.
void TstInputSide::languageChange()
{
    QFETCH(int, kind);
    QFETCH(QString, catalogue);
    QFETCH(QString, titleBefore);
    QFETCH(QStringList, captions);
    Page p(kind);
    QTranslator translator;
    // The catalogues come from the test's resources; a failed load stops the row here rather than
    // giving wrong captions.
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    // Lets the language change reach the editor before any text is read.
    QCoreApplication::processEvents();
    // Picks the expected switch texts: ":/translations/en.qm" contains "en" and
    // ":/translations/ch.qm" does not.
    const bool english = catalogue.contains(QLatin1String("en"));
    QCOMPARE(p.w<QLabel>("label_title")->text(), titleBefore);
    // With no record loaded, the EQ switch reads "开" under either catalogue.
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    for (const QString &entry : captions) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        QWidget *w = p.w<QWidget>(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        // A caption object is either a label or a button; its text is read through whichever cast
        // applies.
        const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                       : qobject_cast<QAbstractButton *>(w)->text();
        QCOMPARE(text, entry.section(QLatin1Char('='), 1));
    }

    const int ch = kindChannel[kind];
    p.editor->loadChannel(ch);
    QVERIFY(p.chart->bypass);
    // Another editor has drawn its own channel's EQ in the shared chart since.
    p.chart->setBypass(false);
    // Sent to the editor alone, so only its own handling of the change is measured.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(p.editor, &change);
    // The bypass set to false just before stays false: the language change rewrites texts but does
    // not redraw the chart from the record.
    QVERIFY(!p.chart->bypass);
    QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), english ? QStringLiteral("OFF") : QStringLiteral("关"));
    if (kind != Ret)
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(),
                 english ? QStringLiteral("Post") : QStringLiteral("推子后"));
    if (kind == Stereo)
        QCOMPARE(p.w<QLabel>("label_title")->text(), english ? QStringLiteral("ST1") : QStringLiteral("立体声通道1"));
    // The translator is removed before it goes out of scope at the end of the row.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QVERIFY(p.spy->isEmpty());
}

void TstInputSide::onlyCommandsOfTheChannel_data()
{
    QTest::addColumn<int>("kind");
    // The list is both the allowed set and the required set: every payload's code must be in it,
    // and every code in it must be seen.
    QTest::addColumn<QByteArray>("codes");   // every code the editor may send
    const QByteArray eqAndRoutes = QByteArray::fromHex("0405060708090F1213");
    QTest::newRow("stereo") << int(Stereo) << eqAndRoutes + QByteArray::fromHex("0A0B0C0D10141519");
    QTest::newRow("digital") << int(Digital) << eqAndRoutes + QByteArray::fromHex("0A0B101415");
    QTest::newRow("return") << int(Ret) << eqAndRoutes + QByteArray::fromHex("18");
}

// Working every control sends only commands of the editor's own channel, and
// none its channel lacks (no phantom power, delay or effect sends anywhere; no
// gain or gate on the digital input; only EQ, cuts, phase and routing on the return).
void TstInputSide::onlyCommandsOfTheChannel()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, codes);
    Page p(kind);
    const int ch = kindChannel[kind];
    p.editor->loadChannel(ch);
    workEveryControl(p.editor);
    // Makes sure the controls actually sent something, so the checks below are not vacuous.
    QVERIFY(!p.spy->isEmpty());
    QByteArray seen;
    for (const QByteArray &payload : p.payloads()) {
        // The second payload byte must be the loaded channel, checked as unsigned so that no
        // channel number turns negative.
        QCOMPARE(int(quint8(payload.at(1))), ch);
        // On failure the whole payload is printed in hex.
        QVERIFY2(codes.contains(payload.at(0)), qPrintable(payload.toHex(' ')));
        if (!seen.contains(payload.at(0)))
            seen.append(payload.at(0));
    }
    // And every command the editor has was reached.
    for (char code : codes)
        QVERIFY2(seen.contains(code), qPrintable(QByteArray(1, code).toHex()));
}

// Runs every data row of every slot in one test executable.
QTEST_MAIN(TstInputSide)
#include "tst_inputside.moc"
