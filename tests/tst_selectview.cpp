// The overview page on its own: what each operator action stores and sends,
// what a refresh and each push from the mixer show (and that they send
// nothing), the output pages and their mix-to-main state, the meters, the
// names and their file, the captions in both languages.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QValidator>

#include <memory>

#include "alldata.h"
#include "dslider.h"
#include "dumpfixture.h"
#include "selectview.h"
#include "simmixer.h"
#include "tst_dialogrecord.h"
#include "tst_stripcell.h"
#include "ui_selectview.h"
#include "vumeter2.h"

namespace {

// Data rows write payloads as integer lists. The expected frames are built from whatever
// SimMixer::bytes makes of them, so the page and the expectation share one encoding.
QByteArray bytes(std::initializer_list<int> list) { return SimMixer::bytes(list); }

// Which look a button shows, by the colour the look is known by.
QString look(const QWidget *w)
{
    // The tests run first-match in this order, so a sheet carrying two known patterns reads as the
    // earlier one. A new look must go above any look whose pattern its sheet could also contain.
    const QString s = w->styleSheet();
    if (s.contains(QLatin1String("rgb(160, 51, 51)")))
        return QStringLiteral("mute on");
    if (s.contains(QLatin1String("rgb(160,160,50)")))
        return QStringLiteral("pfl on");
    // The 48V green is the same green the route-on pattern looks for, so this longer pattern, with
    // its border text, is tested before the route-on one.
    if (s.contains(QLatin1String("border: 1px solid rgb(50,50,50);    background-color: rgb(41, 83, 41)")))
        return QStringLiteral("48v on");
    // This transparent red is the shared switched-off look of mute, PFL and 48V buttons; routing
    // buttons have their own "route off" look.
    if (s.contains(QLatin1String("rgba(83, 26, 26,0)")))
        return QStringLiteral("off");
    if (s.contains(QLatin1String("background-color: rgb(41, 83, 41);}")))
        return QStringLiteral("route on");
    if (s.contains(QLatin1String("background-color: rgb(60, 60,60);}")))
        return QStringLiteral("route off");
    // An empty sheet reads "plain". An unknown sheet is returned whole, so a failed compare prints
    // the sheet itself.
    return s.isEmpty() ? QStringLiteral("plain") : s;
}

// The overview page alone in a folder of its own, every frame it emits and
// every box it asks to run recorded.
class Page
{
public:
    // Order matters here. The working folder changes to the temporary one before the page is
    // built, so the translations folder and any name file reached by a relative path land there.
    // The store is cleared before construction, so the new page starts from a cleared store.
    Page()
    {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir().mkpath(QStringLiteral("translations"));
        DumpFixture::clearStore();
        view.reset(new SelectView);
        // Each emission appends to both lists, so acks[i] and frames[i] always belong to the same
        // send.
        QObject::connect(view.get(), &SelectView::CommunicationWrite, [this](const QByteArray &ack, const QByteArray &frame) {
            acks << ack;
            frames << frame;
        });
        QObject::connect(view.get(), &SelectView::enterInterface, [this](int ch) { entered << ch; });
        // The dialog is never run. The box is recorded and `answer` is returned as if the operator
        // had pressed it, so a test sets `answer` before the click that asks.
        view->setDialogRunner([this](QDialog &d) {
            boxes << recordDialog(d);
            return answer;
        });
    }
    // The page is destroyed while the temporary folder is still current. The old folder is then
    // restored before m_dir's destructor, which runs after this body, removes the temporary one.
    ~Page()
    {
        view.reset();
        QDir::setCurrent(m_oldCwd);
    }

    const Ui_SelectView &ui() const { return view->form(); }
    // nameFile gives an empty string both for a missing file and for an empty one, so tests that
    // must tell these apart use this check.
    bool nameFileExists() const { return QFile::exists(AllData::customNamesFile()); }
    QString nameFile() const
    {
        QFile f(AllData::customNamesFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The one frame sent since the last clear, or an empty array.
    QByteArray onlyFrame() const { return frames.size() == 1 ? frames.first() : QByteArray(); }
    // Only the records are cleared; the store, the widgets and `answer` are kept. A test can
    // therefore set up, refresh, clear, and then see just the effect of one action.
    void clear()
    {
        acks.clear();
        frames.clear();
        boxes.clear();
        entered.clear();
    }
    // Pages run 0 to 10, with 10 the main output. The click goes through the selector button
    // itself, as an operator's would.
    void select(int page) { view->form().toolButton_S[page]->click(); }

    // Held by pointer so the destructor can destroy the page before the working folder is
    // restored.
    std::unique_ptr<SelectView> view;
    QList<QByteArray> acks;
    QList<QByteArray> frames;
    QList<DialogRecord> boxes;
    QList<int> entered;
    // Yes by default, so a 48V click goes ahead unless a test chooses otherwise.
    int answer = QMessageBox::Yes;

private:
    // Created before the constructor body runs, so its path is ready when the folder is switched.
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

} // namespace

// Each slot builds its own Page, so every test starts in a fresh folder with a cleared store.
// Strips are numbered as the English titles in languageChange show: 0–23 CH1–CH24, 24–25 ST1–ST2,
// 26 digital, 27 return, 28–31 FX1–FX4, 32–39 SUB1–SUB8, 40–41 AUX1–AUX2 and 42 main. Output strip
// n lives on selector page n − 32, so strip 35 is page 3 and the main is page 10.
class TstSelectView : public QObject
{
    Q_OBJECT
private slots:

    void construction();
    void nothingBeforeTheFirstRefresh();
    void operatorActions_data();
    void operatorActions();
    void toggleOfAnyStoredValue();
    void phantomQuestion();
    void enterButtons();
    void mainFaderMovesLinkedBuses();
    void panDoubleClickCentres();
    void names();
    void refreshAll();
    void refreshKeepsTheSelectedPage();
    void pushes_data();
    void pushes();
    void faderPushShowsItsChannel();
    void outputSelector();
    void mixEditState();
    void meters_data();
    void meters();
    void barMeters_data();
    void barMeters();
    void languageChange();
    void titlesShow();
};

void TstSelectView::construction()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    QVERIFY(!p.view->isReady());
    QCOMPARE(p.view->outputPage(), -1);
    QVERIFY(ui.Frame_AUX1->isHidden());
    QVERIFY(ui.Frame_AUX2->isHidden());
    QVERIFY(!ui.toolButton_L[32]->parentWidget()->isHidden());
    // Before any refresh nothing is selected (-1), yet the stack already shows index 10. The first
    // refresh makes the two agree, as refreshAll checks.
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QVERIFY(p.frames.isEmpty());
    // Only fragments of the scroll-bar sheets are matched, so other style changes in them do not
    // fail this test.
    QVERIFY(ui.scrollArea->horizontalScrollBar()->styleSheet().contains(QLatin1String("rgb(125,75,53)")));
    QVERIFY(ui.scrollArea_send->verticalScrollBar()->styleSheet().contains(QLatin1String("width:5px")));
    // Captions of the page's own, whatever language: never the form's "辅7" and "编组9".
    QCOMPARE(ui.toolButton_S[7]->text(), QStringLiteral("编组\n8"));
    QCOMPARE(ui.toolButton_S[8]->text(), QStringLiteral("辅助\n1"));
    QCOMPARE(ui.toolButton_S[9]->text(), QStringLiteral("辅助\n2"));
    QCOMPARE(ui.label_T[40]->text(), QStringLiteral("辅助1"));
    QCOMPARE(ui.label_T[41]->text(), QStringLiteral("辅助2"));
    // Pan and balance sliders double-click to their centre, faders to 120.
    for (int ch = 0; ch < 43; ++ch) {
        // Strips without a pan or balance slider hold a null pointer here and are skipped; every
        // strip has a fader.
        if (ui.horizontalSlider_Pan[ch])
            QCOMPARE(ui.horizontalSlider_Pan[ch]->getResetValue(), 100);
        QCOMPARE(ui.horizontalSlider[ch]->getResetValue(), 120);
    }
}

void TstSelectView::nothingBeforeTheFirstRefresh()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    // The snapshot is taken after the page is built, so it measures only what the clicks, slider
    // moves and typing below change.
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    ui.toolButton_mute[0]->click();
    ui.toolButton_SUB[3][2]->click();
    ui.horizontalSlider[4]->setValue(200);
    ui.horizontalSlider_Pan[4]->setValue(10);
    ui.lineEdit_Name[1]->setText(QStringLiteral("Kick"));
    QVERIFY(p.frames.isEmpty());
    QVERIFY(p.boxes.isEmpty());
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(AllData::customChannelNames[1].isEmpty());
    QVERIFY(!p.nameFileExists());

    p.view->refreshAll();
    QVERIFY(p.view->isReady());
    // The first refresh is what arms the controls: the same mute click that did nothing above now
    // stores 127 and sends one frame.
    ui.toolButton_mute[0]->click();
    QCOMPARE(AllData::inputChannels[0].mute, 127);
    QCOMPARE(p.frames.size(), 1);
}

void TstSelectView::operatorActions_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("value");      // slider value; -1 for a click
    QTest::addColumn<int>("stored");     // the store before
    QTest::addColumn<int>("expected");   // the store after
    // Payloads start with a command byte per family: 0x01 fader, 0x02 mute, 0x03 PFL, 0x10 pan or
    // balance, 0x12 main routing plus a side byte (0 for L, 1 for R), 0x13 group routing plus a
    // bus byte, and 0x16 48V. The same numbers in decimal are the push codes in pushes_data.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("shown");  // look of the button, or text of the label

    // Switch rows toggle between 0 and 127. A stored 0 becomes 127 and shows on; a stored 127
    // becomes 0 and shows the off look.
    QTest::newRow("mute CH1") << "mute" << 0 << -1 << 0 << 127 << bytes({0x02, 0, 127}) << "mute on";
    QTest::newRow("mute FX3") << "mute" << 30 << -1 << 0 << 127 << bytes({0x02, 30, 127}) << "mute on";
    QTest::newRow("mute main off") << "mute" << 42 << -1 << 127 << 0 << bytes({0x02, 42, 0}) << "off";
    QTest::newRow("PFL SUB5") << "pfl" << 36 << -1 << 0 << 127 << bytes({0x03, 36, 127}) << "pfl on";
    QTest::newRow("PFL AUX2") << "pfl" << 41 << -1 << 0 << 127 << bytes({0x03, 41, 127}) << "pfl on";
    QTest::newRow("PFL digital") << "pfl" << 26 << -1 << 127 << 0 << bytes({0x03, 26, 0}) << "off";
    QTest::newRow("48V CH6") << "48v" << 5 << -1 << 0 << 127 << bytes({0x16, 5, 127}) << "48v on";
    QTest::newRow("48V CH24 off") << "48v" << 23 << -1 << 127 << 0 << bytes({0x16, 23, 0}) << "off";
    // Level texts are compared exactly, spacing included: 200 shows "+2.0 dB" with a space, while
    // 100 shows "-24.0dB" without one.
    QTest::newRow("fader CH4") << "fader" << 3 << 200 << 50 << 200 << bytes({0x01, 3, 200}) << "+2.0 dB";
    QTest::newRow("fader return") << "fader" << 27 << 190 << 50 << 190 << bytes({0x01, 27, 190}) << "0dB";
    QTest::newRow("fader FX4") << "fader" << 31 << 0 << 50 << 0 << bytes({0x01, 31, 0}) << QString::fromUtf8("- \u221E");
    QTest::newRow("fader SUB1") << "fader" << 32 << 100 << 50 << 100 << bytes({0x01, 32, 100}) << "-24.0dB";
    QTest::newRow("fader main") << "fader" << 42 << 250 << 50 << 250 << bytes({0x01, 42, 250}) << "+10.0dB";
    // Pan text is the distance from the centre value 100. For 30, 100 − 30 = 70 gives "L 70%"; 170
    // is 70 to the right; 200 is the right end at "R 100%"; 100 itself shows "L = R " with a
    // trailing space.
    QTest::newRow("pan CH11") << "pan" << 10 << 30 << 100 << 30 << bytes({0x10, 10, 30}) << "L 70%";
    QTest::newRow("pan ST2") << "pan" << 25 << 200 << 100 << 200 << bytes({0x10, 25, 200}) << "R 100%";
    QTest::newRow("pan digital") << "pan" << 26 << 100 << 0 << 100 << bytes({0x10, 26, 100}) << "L = R ";
    QTest::newRow("balance main") << "pan" << 42 << 170 << 100 << 170 << bytes({0x10, 42, 170}) << "R 70%";
    QTest::newRow("main L CH6") << "L" << 5 << -1 << 0 << 127 << bytes({0x12, 5, 0, 127}) << "route on";
    QTest::newRow("main R return") << "R" << 27 << -1 << 127 << 0 << bytes({0x12, 27, 1, 0}) << "route off";
    QTest::newRow("main L SUB8") << "L" << 39 << -1 << 0 << 127 << bytes({0x12, 39, 0, 127}) << "route on";
    QTest::newRow("main R SUB2") << "R" << 33 << -1 << 0 << 127 << bytes({0x12, 33, 1, 127}) << "route on";
    QTest::newRow("S1 CH1") << "S1" << 0 << -1 << 0 << 127 << bytes({0x13, 0, 0, 127}) << "route on";
    // The bus byte is the group number less one, so S3 on ST1 sends 0x13, 24, 2, 127.
    QTest::newRow("S3 ST1") << "S3" << 24 << -1 << 0 << 127 << bytes({0x13, 24, 2, 127}) << "route on";
    QTest::newRow("S8 digital off") << "S8" << 26 << -1 << 127 << 0 << bytes({0x13, 26, 7, 0}) << "route off";
    QTest::newRow("S5 return") << "S5" << 27 << -1 << 0 << 127 << bytes({0x13, 27, 4, 127}) << "route on";
}

void TstSelectView::operatorActions()
{
    QFETCH(QString, family);
    QFETCH(int, ch);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(int, expected);
    QFETCH(QByteArray, payload);
    QFETCH(QString, shown);

    Page p;
    const Ui_SelectView &ui = p.ui();
    // The cell is set before the refresh, so the control first shows the stored value and the
    // action toggles or moves from there.
    stripCell(family, ch) = stored;
    p.view->refreshAll();
    // Output strips act only while their own page is shown (see enterButtons): strip 36 is worked
    // on page 4, the main on page 10.
    if (ch >= 32)
        p.select(ch - 32);   // an output strip is worked on its own page
    p.clear();
    // The snapshot and sequence are taken after the refresh and clear, so they cover only the
    // action.
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    const int beforeSequence = AllData::sequence;

    QWidget *shownOn = nullptr;
    if (family == QLatin1String("fader") || family == QLatin1String("pan")) {
        const bool fader = family == QLatin1String("fader");
        DSlider *slider = fader ? ui.horizontalSlider[ch] : ui.horizontalSlider_Pan[ch];
        slider->setValue(value);
        shownOn = fader ? ui.label_level[ch] : ui.label_PAN[ch];
    } else {
        // For group rows the digit after "S" picks the bus, so "S5" gives toSub index 4.
        QToolButton *button = family == QLatin1String("mute") ? ui.toolButton_mute[ch]
                            : family == QLatin1String("pfl")  ? ui.toolButton_PFL[ch]
                            : family == QLatin1String("48v")  ? ui.toolButton_48V[ch]
                            : family == QLatin1String("L")    ? ui.toolButton_L[ch]
                            : family == QLatin1String("R")    ? ui.toolButton_R[ch]
                                                              : ui.toolButton_SUB[ch][family.mid(1).toInt() - 1];
        button->click();
        shownOn = button;
    }

    QCOMPARE(stripCell(family, ch), expected);
    // The frame and its ack are both expected to carry the sequence as it stands after the send,
    // cut to one byte.
    const int seq = AllData::sequence;
    QCOMPARE(p.onlyFrame(), SimMixer::frame(payload, quint8(seq)));
    QCOMPARE(p.acks, QList<QByteArray>{SimMixer::ack(quint8(seq))});
    // Fader and pan rows are checked on their label text; switch rows are checked on the button's
    // look.
    if (auto *label = qobject_cast<QLabel *>(shownOn))
        QCOMPARE(label->text(), shown);
    else
        QCOMPARE(look(shownOn), shown);
    // Nothing else of the store changed.
    stripCell(family, ch) = stored;
    // The one cell and the sequence are put back before comparing with the snapshot. A match then
    // proves the action changed nothing else in the store.
    AllData::sequence = beforeSequence;
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(p.view->isReady());
}

void TstSelectView::toggleOfAnyStoredValue()
{
    // A switch holding 1 (not 127) shows on and toggles to 0.
    Page p;
    // A stored 1 counts as on, like 127. The click writes 0, and each click sends its own frame,
    // two in all.
    AllData::inputChannels[2].mute = 1;
    AllData::inputChannels[2].toSub[4] = 1;
    p.view->refreshAll();
    QCOMPARE(look(p.ui().toolButton_mute[2]), QStringLiteral("mute on"));
    QCOMPARE(look(p.ui().toolButton_SUB[2][4]), QStringLiteral("route on"));
    p.ui().toolButton_mute[2]->click();
    p.ui().toolButton_SUB[2][4]->click();
    QCOMPARE(AllData::inputChannels[2].mute, 0);
    QCOMPARE(AllData::inputChannels[2].toSub[4], 0);
    QCOMPARE(p.frames.size(), 2);
}

void TstSelectView::phantomQuestion()
{
    Page p;
    p.view->refreshAll();
    // With No, the question is asked but nothing is stored, sent or restyled.
    p.answer = QMessageBox::No;
    p.ui().toolButton_48V[7]->click();
    QCOMPARE(p.boxes.size(), 1);
    const DialogRecord &box = p.boxes.first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.text, QStringLiteral("正在操作48V？"));
    QCOMPARE(box.title, QString());
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    // The box is parented to the page and has no title.
    QVERIFY(box.hasParent);
    QCOMPARE(AllData::inputChannels[7].phantom, 0);
    QCOMPARE(look(p.ui().toolButton_48V[7]), QStringLiteral("off"));
    QVERIFY(p.frames.isEmpty());

    // The question is asked again on the second click. With Yes, phantom becomes 127 and exactly
    // one frame goes out.
    p.answer = QMessageBox::Yes;
    p.ui().toolButton_48V[7]->click();
    QCOMPARE(AllData::inputChannels[7].phantom, 127);
    QCOMPARE(p.frames.size(), 1);
    QCOMPARE(p.boxes.size(), 2);
}

void TstSelectView::enterButtons()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    // Every strip's enter acts, before the first refresh (ready flag clear, no
    // output page selected) as after it, whichever output page is selected.
    QVERIFY(!p.view->isReady());
    QCOMPARE(p.view->outputPage(), -1);
    // All 43 enter buttons emit their channel even with the ready flag clear and no page selected.
    for (int ch = 0; ch < 43; ++ch)
        ui.toolButton_enter[ch]->click();
    p.view->refreshAll();
    QCOMPARE(p.view->outputPage(), 10);
    // Enter buttons of output strips on hidden pages still emit, unlike the other controls of
    // those strips checked below.
    ui.toolButton_enter[41]->click();   // not the page shown
    ui.toolButton_enter[31]->click();
    p.select(9);
    ui.toolButton_enter[42]->click();   // not the page shown
    ui.toolButton_enter[41]->click();
    QList<int> expected;
    for (int ch = 0; ch < 43; ++ch)
        expected << ch;
    // The expected list follows click order: 0 to 42, then 41, 31, 42, 41.
    expected << 41 << 31 << 42 << 41;
    QCOMPARE(p.entered, expected);
    // Only channels have an enter.
    p.view->all_Button_enter_slot(43);
    p.view->all_Button_enter_slot(-1);
    QCOMPARE(p.entered, expected);
    QVERIFY(p.frames.isEmpty());
    // An output strip's controls on a page not shown do nothing either.
    ui.toolButton_mute[35]->click();
    ui.horizontalSlider[35]->setValue(10);
    QCOMPARE(AllData::outputChannels[3].mute, 0);
    QCOMPARE(AllData::outputChannels[3].fader, 0);
    QVERIFY(p.frames.isEmpty());
}

void TstSelectView::mainFaderMovesLinkedBuses()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    // Index 2 of the mix-edit arrays is SUB3 (output 2, strip 34). A flag of 127 with ratio 0.5
    // makes it follow the main fader at half.
    AllData::mixEditFlags[2] = 127;       // SUB3 follows the main fader at half
    AllData::mixEditRatios[2] = 0.5f;
    AllData::outputChannels[2].fader = 60;
    AllData::outputChannels[5].fader = 70;   // SUB6 is free
    p.view->refreshAll();
    p.clear();

    // Moving the main to 200 stores 200 × 0.5 = 100 for SUB3. SUB6 has no flag and keeps 70. Only
    // the main's own frame is sent.
    ui.horizontalSlider[42]->setValue(200);
    QCOMPARE(AllData::outputChannels[10].fader, 200);
    QCOMPARE(AllData::outputChannels[2].fader, 100);
    QCOMPARE(AllData::outputChannels[5].fader, 70);
    QCOMPARE(p.onlyFrame(), SimMixer::frame(bytes({0x01, 42, 200}), quint8(AllData::sequence)));
    QCOMPARE(ui.label_level[42]->text(), QStringLiteral("+2.0 dB"));
    // The linked bus's page shows what the store now holds, sending nothing.
    QCOMPARE(ui.horizontalSlider[34]->value(), 100);
    QCOMPARE(ui.label_level[34]->text(), AllData::faderDbText(100));
    // Strip 37 (SUB6) still shows the 70 loaded by the refresh.
    QCOMPARE(ui.horizontalSlider[37]->value(), 70);
    // Selecting page 2 reloads from the store, finds 100 again, and sends nothing.
    p.select(2);
    QCOMPARE(ui.horizontalSlider[34]->value(), 100);
    QCOMPARE(p.frames.size(), 1);
}

void TstSelectView::panDoubleClickCentres()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    // Both start off centre (30 and 180), so the reset shows as a change.
    AllData::inputChannels[4].pan = 30;
    AllData::outputChannels[10].balance = 180;
    p.view->refreshAll();
    p.clear();
    // A left double-click resets the slider to the reset value set at construction, 100 for pan
    // and balance. The move stores and sends like a drag, one frame per slider.
    for (DSlider *s : {ui.horizontalSlider_Pan[4], ui.horizontalSlider_Pan[42]}) {
        QMouseEvent ev(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &ev);
        QCOMPARE(s->value(), 100);
    }
    QCOMPARE(AllData::inputChannels[4].pan, 100);
    QCOMPARE(AllData::outputChannels[10].balance, 100);
    QCOMPARE(ui.label_PAN[4]->text(), QStringLiteral("L = R "));
    QCOMPARE(p.frames.size(), 2);
    QCOMPARE(p.frames.last(), SimMixer::frame(bytes({0x10, 42, 100}), quint8(AllData::sequence)));

    // A fader still goes to 120.
    QMouseEvent ev(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A fader's reset value is 120, and it is stored on the input channel like any fader move.
    QApplication::sendEvent(ui.horizontalSlider[4], &ev);
    QCOMPARE(AllData::inputChannels[4].fader, 120);
}

void TstSelectView::names()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    p.view->refreshAll();
    QLineEdit *edit = ui.lineEdit_Name[0];
    // Focus is needed for the key clicks to reach the edit.
    edit->setFocus();
    // Each keystroke stores the name and rewrites the file.
    const char *typed[] = {"K", "Ki", "Kik"};
    for (const char *text : typed) {
        // Only the last character of each prefix is typed, so the edit grows K, Ki, Kik. After
        // each key the file holds the single record "<CustomName:0:text>".
        QTest::keyClick(edit, text[qstrlen(text) - 1]);
        QCOMPARE(AllData::customChannelNames[0], QLatin1String(text));
        QCOMPARE(p.nameFile(), QStringLiteral("<CustomName:0:%1>").arg(QLatin1String(text)));
    }
    // ':' is typed like any other character and kept by the file; '>' would
    // end the record early and is refused, and so is any control or
    // line-break character.
    QTest::keyClicks(edit, QStringLiteral(":>1:9:x>"));
    QCOMPARE(edit->text(), QStringLiteral("Kik:1:9:x"));
    QCOMPARE(p.nameFile(), QStringLiteral("<CustomName:0:Kik:1:9:x>"));
    // These are checked through the validator directly. A '>', a tab, a newline, 0x01, DEL or the
    // Unicode line separator each make the whole text Invalid.
    for (const QString &refused : {QStringLiteral("a>b"), QStringLiteral("a\tb"), QStringLiteral("a\nb"),
                                   QStringLiteral("\x01"), QStringLiteral("a\x7f"), QStringLiteral("a\u2028b")}) {
        QString text = refused;
        int pos = 0;
        QCOMPARE(edit->validator()->validate(text, pos), QValidator::Invalid);
    }
    // Leading, repeated and trailing colons and CJK text are all accepted.
    for (const QString &kept : {QStringLiteral(":"), QStringLiteral(":lead"), QStringLiteral("a::b:"),
                                QStringLiteral("通道:1")}) {
        QString text = kept;
        int pos = 0;
        QCOMPARE(edit->validator()->validate(text, pos), QValidator::Acceptable);
        // setText skips typing but still stores the name. Clearing memory and reloading the file
        // then gives the same text back, so colons inside a name survive the record format.
        edit->setText(kept);
        QCOMPARE(AllData::customChannelNames[0], kept);
        AllData::customChannelNames[0].clear();
        AllData::loadCustomNames(AllData::customNamesFile());
        QCOMPARE(AllData::customChannelNames[0], kept);
    }
    // Deleting the whole name clears it in the store and leaves the file empty or absent; nameFile
    // cannot tell which.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(AllData::customChannelNames[0], QString());
    QCOMPARE(p.nameFile(), QString());

    // The main output's name, on its page.
    QTest::keyClicks(ui.lineEdit_Name[42], QStringLiteral("PA"));
    QCOMPARE(AllData::customChannelNames[42], QStringLiteral("PA"));
    QVERIFY(p.frames.isEmpty());

    // Read back by the next page built in this folder.
    AllData::customChannelNames[42].clear();
    // Constructing a page reads the name file from the current folder, which refills the cleared
    // name.
    SelectView next;
    QCOMPARE(AllData::customChannelNames[42], QStringLiteral("PA"));
}

void TstSelectView::refreshAll()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    for (int ch = 0; ch < 43; ++ch) {
        // Every strip gets a distinct name, mute on odd strips, PFL on every third, and faders of
        // 5 × ch + 10, that is 10, 15, ..., 220.
        AllData::customChannelNames[ch] = QStringLiteral("n%1").arg(ch);
        stripCell(QStringLiteral("mute"), ch) = ch % 2 ? 127 : 0;
        stripCell(QStringLiteral("pfl"), ch) = ch % 3 ? 0 : 127;
        stripCell(QStringLiteral("fader"), ch) = 5 * ch + 10;
    }
    for (int ch = 0; ch < 27; ++ch)
        AllData::inputChannels[ch].pan = 4 * ch;
    AllData::outputChannels[10].balance = 150;
    for (int ch = 0; ch < 24; ++ch)
        AllData::inputChannels[ch].phantom = ch % 4 ? 0 : 127;
    for (int ch = 0; ch < 28; ++ch) {
        AllData::inputChannels[ch].toMainL = ch % 2 ? 127 : 0;
        AllData::inputChannels[ch].toMainR = ch % 2 ? 0 : 127;
        // Each of strips 0..27 routes to group ch % 8, so strip 10 goes to S3 (index 2).
        AllData::inputChannels[ch].toSub[ch % 8] = 127;
    }
    // Outputs 32..41 route to main R only.
    for (int ch = 32; ch < 42; ++ch)
        AllData::outputChannels[ch - 32].toMainR = 127;
    // 300 is above the slider's top of 250. The slider shows 250 while the label shows the text
    // for 300.
    AllData::inputChannels[9].fader = 300;   // outside the fader's range
    // The snapshot is taken after all setup, so the compare below proves the refresh wrote nothing
    // back, not even a clamped 300.
    const DumpFixture::Snapshot before = DumpFixture::snapshot();

    p.view->refreshAll();

    QVERIFY(p.frames.isEmpty());
    QVERIFY(!p.nameFileExists());
    QVERIFY(DumpFixture::snapshot() == before);
    QVERIFY(p.view->isReady());
    for (int ch = 0; ch < 43; ++ch) {
        QCOMPARE(ui.lineEdit_Name[ch]->text(), QStringLiteral("n%1").arg(ch));
        QCOMPARE(look(ui.toolButton_mute[ch]), QString(ch % 2 ? "mute on" : "off"));
        QCOMPARE(look(ui.toolButton_PFL[ch]), QString(ch % 3 ? "off" : "pfl on"));
        const int fader = stripCell(QStringLiteral("fader"), ch);
        QCOMPARE(ui.horizontalSlider[ch]->value(), qMin(fader, 250));
        QCOMPARE(ui.label_level[ch]->text(), AllData::faderDbText(fader));
    }
    // These repeat the loop's check for the two AUX strips, whose pages are not shown.
    QCOMPARE(ui.label_level[41]->text(), AllData::faderDbText(5 * 41 + 10));
    QCOMPARE(ui.label_level[40]->text(), AllData::faderDbText(5 * 40 + 10));
    for (int ch = 0; ch < 27; ++ch) {
        QCOMPARE(ui.horizontalSlider_Pan[ch]->value(), 4 * ch);
        QCOMPARE(ui.label_PAN[ch]->text(), AllData::panText(4 * ch));
    }
    QCOMPARE(ui.horizontalSlider_Pan[42]->value(), 150);
    QCOMPARE(ui.label_PAN[42]->text(), QStringLiteral("R 50%"));
    for (int ch = 0; ch < 28; ++ch) {
        if (ch < 24)
            QCOMPARE(look(ui.toolButton_48V[ch]), QString(ch % 4 ? "off" : "48v on"));
        QCOMPARE(look(ui.toolButton_L[ch]), QString(ch % 2 ? "route on" : "route off"));
        QCOMPARE(look(ui.toolButton_R[ch]), QString(ch % 2 ? "route off" : "route on"));
        for (int j = 0; j < 8; ++j)
            QCOMPARE(look(ui.toolButton_SUB[ch][j]), QString(j == ch % 8 ? "route on" : "route off"));
    }
    for (int ch = 32; ch < 42; ++ch) {
        QCOMPARE(look(ui.toolButton_L[ch]), QStringLiteral("route off"));
        QCOMPARE(look(ui.toolButton_R[ch]), QStringLiteral("route on"));
    }
    // The first refresh shows the main page.
    QCOMPARE(p.view->outputPage(), 10);
    // After the first refresh, page 10 is both selected and current, and its selector carries the
    // highlight colour.
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[10]);
    QVERIFY(ui.toolButton_S[10]->styleSheet().contains(QLatin1String("rgb(220,220, 220)")));
}

void TstSelectView::refreshKeepsTheSelectedPage()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    p.view->refreshAll();
    // A later refresh keeps the page the operator chose and loads that page's strip from the
    // store, so strip 35 (SUB4) shows 222.
    p.select(3);
    AllData::outputChannels[3].fader = 222;
    p.view->refreshAll();
    QCOMPARE(p.view->outputPage(), 3);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[3]);
    QCOMPARE(ui.horizontalSlider[35]->value(), 222);
    QVERIFY(ui.toolButton_S[3]->styleSheet().contains(QLatin1String("rgb(220,220, 220)")));
    // The main's selector loses its highlight, and its sheet is left empty.
    QCOMPARE(ui.toolButton_S[10]->styleSheet(), QString());
    QVERIFY(p.frames.isEmpty());
}

void TstSelectView::pushes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("family");   // store cell set to 127 (or 77 for sliders) before the push
    QTest::addColumn<QString>("widget");   // "mute:35" ... or empty: nothing changes

    // Index is the side (0 L, 1 R) for code 18 and the bus number (0..7) for code 19; the other
    // codes ignore it.
    QTest::newRow("mute SUB4") << 2 << 35 << 0 << "mute" << "mute:35";
    QTest::newRow("mute FX1") << 2 << 28 << 0 << "mute" << "mute:28";
    // Rows with an empty widget column must leave the page untouched. They cover channel 43,
    // strips a code does not apply to (pan on the return and FX, main routing on FX and the main,
    // groups on outputs, 48V on ST1), out-of-range indexes (side 2, bus 8), and code 9.
    QTest::newRow("mute channel 43") << 2 << 43 << 0 << "" << "";
    QTest::newRow("PFL AUX2") << 3 << 41 << 0 << "pfl" << "pfl:41";
    QTest::newRow("pan CH1") << 16 << 0 << 0 << "pan" << "pan:0";
    QTest::newRow("pan main") << 16 << 42 << 0 << "pan" << "pan:42";
    QTest::newRow("pan return") << 16 << 27 << 0 << "" << "";
    QTest::newRow("pan FX3") << 16 << 30 << 0 << "" << "";
    // With index 1, ST1's push moves the R button of strip 24.
    QTest::newRow("to main R ST1") << 18 << 24 << 1 << "R" << "R:24";
    QTest::newRow("to main L SUB1") << 18 << 32 << 0 << "L" << "L:32";
    QTest::newRow("to main main") << 18 << 42 << 0 << "" << "";
    QTest::newRow("to main FX3") << 18 << 30 << 1 << "" << "";
    QTest::newRow("to main side 2") << 18 << 5 << 2 << "" << "";
    QTest::newRow("group 8 digital") << 19 << 26 << 7 << "S8" << "S8:26";
    QTest::newRow("group 1 CH9") << 19 << 8 << 0 << "S1" << "S1:8";
    QTest::newRow("group of an output") << 19 << 33 << 0 << "" << "";
    QTest::newRow("group 9") << 19 << 3 << 8 << "" << "";
    QTest::newRow("phantom CH6") << 22 << 5 << 0 << "48v" << "48v:5";
    QTest::newRow("phantom ST1") << 22 << 24 << 0 << "" << "";
    QTest::newRow("a code the page does not show") << 9 << 3 << 1 << "" << "";
}

void TstSelectView::pushes()
{
    QFETCH(int, code);
    QFETCH(int, ch);
    QFETCH(int, index);
    QFETCH(QString, family);
    QFETCH(QString, widget);

    Page p;
    const Ui_SelectView &ui = p.ui();
    p.view->refreshAll();
    p.clear();
    // Every look and value of the page before the push.
    auto state = [&ui]() {
        QStringList s;
        // Children are listed in the same order both times, so before and after line up entry by
        // entry.
        for (QToolButton *b : ui.scrollAreaWidgetContents->findChildren<QToolButton *>())
            s << b->objectName() + b->styleSheet();
        for (QWidget *page : ui.page)
            for (QToolButton *b : page->findChildren<QToolButton *>())
                s << b->objectName() + b->styleSheet();
        for (int c = 0; c < 43; ++c) {
            if (ui.horizontalSlider_Pan[c])
                s << QString::number(ui.horizontalSlider_Pan[c]->value()) + ui.label_PAN[c]->text();
            s << QString::number(ui.horizontalSlider[c]->value());
        }
        return s;
    };
    const QStringList before = state();
    // The cell is set after the first state is taken, so the push must read the store to show it.
    // Pan 77 is 100 − 77 = 23 left, which shows "L 23%".
    if (!family.isEmpty())
        stripCell(family, ch) = family == QLatin1String("pan") ? 77 : 127;

    // A push only redraws from the store; it sends nothing, writes no name file and keeps the
    // ready flag set.
    p.view->setSynchronized(code, ch, index);

    QVERIFY(p.view->isReady());
    QVERIFY(p.frames.isEmpty());
    QVERIFY(!p.nameFileExists());
    const QStringList after = state();
    if (widget.isEmpty()) {
        QCOMPARE(after, before);
        return;
    }
    // Exactly the one control moved.
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before.at(i) != after.at(i);
    QCOMPARE(changed, 1);
    const QString kind = widget.section(QLatin1Char(':'), 0, 0);
    const int c = widget.section(QLatin1Char(':'), 1).toInt();
    if (kind == QLatin1String("pan")) {
        QCOMPARE(ui.horizontalSlider_Pan[c]->value(), 77);
        QCOMPARE(ui.label_PAN[c]->text(), QStringLiteral("L 23%"));
        return;
    }
    const QToolButton *b = kind == QLatin1String("mute") ? ui.toolButton_mute[c]
                         : kind == QLatin1String("pfl")  ? ui.toolButton_PFL[c]
                         : kind == QLatin1String("48v")  ? ui.toolButton_48V[c]
                         : kind == QLatin1String("L")    ? ui.toolButton_L[c]
                         : kind == QLatin1String("R")    ? ui.toolButton_R[c]
                                                         : ui.toolButton_SUB[c][kind.mid(1).toInt() - 1];
    const QString on = kind == QLatin1String("mute") ? "mute on"
                     : kind == QLatin1String("pfl")  ? "pfl on"
                     : kind == QLatin1String("48v")  ? "48v on"
                                                     : "route on";
    QCOMPARE(look(b), on);

    // After a push the operator's clicks are stored and sent as usual.
    ui.toolButton_mute[1]->click();
    QCOMPARE(p.frames.size(), 1);
}

void TstSelectView::faderPushShowsItsChannel()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    AllData::mixEditFlags[4] = 127;   // SUB5 mixed into main
    AllData::mixEditRatios[4] = 0.5f;
    p.view->refreshAll();
    p.clear();
    // The stored faders change after the refresh and clear, so every fader still shows 0 and "- ∞"
    // until a push asks for it.
    for (int ch = 0; ch < 43; ++ch)
        stripCell(QStringLiteral("fader"), ch) = 100 + ch;
    // 251 and 255 lie above the slider's top of 250.
    AllData::inputChannels[6].fader = 251;
    AllData::outputChannels[10].fader = 255;
    const DumpFixture::Snapshot store = DumpFixture::snapshot();
    // What each fader shows for the stored value: the slider its top at most,
    // the level label the stored value.
    auto showsStored = [&ui](int c) {
        const int v = stripCell(QStringLiteral("fader"), c);
        return ui.horizontalSlider[c]->value() == qMin(v, 250) && ui.label_level[c]->text() == AllData::faderDbText(v);
    };
    auto showsOld = [&ui](int c) {
        return ui.horizontalSlider[c]->value() == 0 && ui.label_level[c]->text() == QString::fromUtf8("- \u221E");
    };

    // One fader: that channel and the bus that follows the main fader, the
    // others as they were.
    p.view->setSynchronized(1, 3, 0);
    // Strip 36 is SUB5, tied to the main by its mix flag, and it is redrawn along with strip 3.
    for (int c = 0; c < 43; ++c)
        QVERIFY2(c == 3 || c == 36 ? showsStored(c) : showsOld(c), qPrintable(QString::number(c)));
    // A value above the slider's top stays in the store.
    for (int c : {6, 42}) {
        // The slider stops at 250 while the label shows the text for 251 or 255.
        p.view->setSynchronized(1, c, 0);
        QVERIFY(showsStored(c));
        QCOMPARE(ui.horizontalSlider[c]->value(), 250);
    }
    QVERIFY(showsOld(5));
    // Channels without a fader show nothing new.
    p.view->setSynchronized(1, 43, 0);
    p.view->setSynchronized(1, 255, 0);
    QVERIFY(showsOld(5));
    // All faders at once (242).
    p.view->setSynchronized(1, 242, 0);
    for (int c = 0; c < 43; ++c)
        QVERIFY2(showsStored(c), qPrintable(QString::number(c)));
    QVERIFY(DumpFixture::snapshot() == store);
    QVERIFY(p.frames.isEmpty());
    QVERIFY(p.view->isReady());
    // A load shows the same.
    QStringList pushed;
    // Each entry is label text plus slider value, so the result of a push can be compared with
    // what a refresh gives.
    for (int c = 0; c < 43; ++c)
        pushed << ui.label_level[c]->text() + QString::number(ui.horizontalSlider[c]->value());
    p.view->refreshAll();
    for (int c = 0; c < 43; ++c)
        QCOMPARE(ui.label_level[c]->text() + QString::number(ui.horizontalSlider[c]->value()), pushed.at(c));
}

void TstSelectView::outputSelector()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    p.view->refreshAll();
    p.clear();
    // Clicking the page already shown reloads nothing.
    AllData::outputChannels[10].fader = 99;
    p.select(10);
    QCOMPARE(ui.horizontalSlider[42]->value(), 0);

    // Selecting a bus page after its stored fader changed shows the new value.
    AllData::outputChannels[7].fader = 160;
    // Page 7 is SUB8 (strip 39). Selecting it loads 160 and moves the highlight off the main.
    p.select(7);
    QCOMPARE(p.view->outputPage(), 7);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[7]);
    QCOMPARE(ui.horizontalSlider[39]->value(), 160);
    QCOMPARE(ui.label_level[39]->text(), AllData::faderDbText(160));
    QVERIFY(ui.toolButton_S[7]->styleSheet().contains(QLatin1String("rgb(220,220, 220)")));
    QCOMPARE(ui.toolButton_S[10]->styleSheet(), QString());
    // Going back to the main reloads it and now finds 99.
    p.select(10);
    QCOMPARE(ui.horizontalSlider[42]->value(), 99);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[10]);

    // Only the eleven pages exist: any other number changes nothing at all.
    for (int page : {11, -1, 1000}) {
        // Numbers outside 0..10 leave the page, the stack and the highlight as they were.
        p.view->all_Button_allOut_slot(page);
        QCOMPARE(p.view->outputPage(), 10);
        QCOMPARE(ui.stackedWidget->currentWidget(), ui.page[10]);
        QVERIFY(ui.toolButton_S[10]->styleSheet().contains(QLatin1String("rgb(220,220, 220)")));
    }
    QVERIFY(p.frames.isEmpty());
    QVERIFY(p.view->isReady());
}

void TstSelectView::mixEditState()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    p.view->refreshAll();
    p.select(1);
    // Flags are indexed by output bus: 1 is SUB2 (strip 33, on the selected page) and 8 is AUX1
    // (strip 40, not selected).
    AllData::mixEditFlags[1] = 127;   // SUB2, selected
    AllData::mixEditFlags[8] = 127;   // AUX1, not selected
    p.view->syncMixEditState();

    // A flagged bus gets a disabled fader, the mixed tooltip and an orange title. Its selector
    // text is rgb(255,166,0) when that page is selected and rgb(165,107,0) when it is not.
    QVERIFY(!ui.horizontalSlider[33]->isEnabled());
    QCOMPARE(ui.horizontalSlider[33]->toolTip(), QStringLiteral("已混合到主输出"));
    QVERIFY(ui.label_T[33]->styleSheet().contains(QLatin1String("rgb(255,166,0)")));
    QVERIFY(ui.toolButton_S[1]->styleSheet().contains(QLatin1String("color:rgb(255,166,0)")));
    QVERIFY(!ui.horizontalSlider[40]->isEnabled());
    QVERIFY(ui.toolButton_S[8]->styleSheet().contains(QLatin1String("color:rgb(165,107,0)")));
    // Unflagged SUB1 stays enabled, with no tooltip, a white title and an empty selector sheet.
    QVERIFY(ui.horizontalSlider[32]->isEnabled());
    QCOMPARE(ui.horizontalSlider[32]->toolTip(), QString());
    QVERIFY(ui.label_T[32]->styleSheet().contains(QLatin1String("rgb(255,255,255)")));
    QCOMPARE(ui.toolButton_S[0]->styleSheet(), QString());
    // Which page shows is not touched; main never shows mixed.
    QCOMPARE(p.view->outputPage(), 1);
    QCOMPARE(ui.toolButton_S[10]->styleSheet(), QString());

    // Clearing the flags and syncing undoes each change: selected SUB2 gets the ordinary highlight
    // back, and AUX1 an empty sheet.
    AllData::mixEditFlags[1] = 0;
    AllData::mixEditFlags[8] = 0;
    p.view->syncMixEditState();
    QVERIFY(ui.horizontalSlider[33]->isEnabled());
    QCOMPARE(ui.horizontalSlider[33]->toolTip(), QString());
    QVERIFY(ui.label_T[33]->styleSheet().contains(QLatin1String("rgb(255,255,255)")));
    QVERIFY(ui.toolButton_S[1]->styleSheet().contains(QLatin1String("rgb(220,220, 220)")));
    QCOMPARE(ui.toolButton_S[8]->styleSheet(), QString());
    QVERIFY(p.frames.isEmpty());
}

void TstSelectView::meters_data()
{
    QTest::addColumn<QString>("meter");   // in_L, in_R or out_L
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("entry");
    // in_L meters 0..31 read entry 0 of strips 0..31.
    for (int c = 0; c < 32; ++c)
        QTest::newRow(qPrintable(QStringLiteral("vumeter_in_L_%1").arg(c))) << "in_L" << c << c << 0;
    // in_R meters 0..7 read entry 1 of strips 24..31, ST1 to FX4; in_R 8 reads entry 1 of the
    // main. in_R_2, for example, shows strip 26's second level.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("vumeter_in_R_%1").arg(i))) << "in_R" << i << 24 + i << 1;
    QTest::newRow("vumeter_in_R_8") << "in_R" << 8 << 42 << 1;
    // out_L meters 0..10 read entry 0 of strips 32..42.
    for (int o = 0; o < 11; ++o)
        QTest::newRow(qPrintable(QStringLiteral("vumeter_out_L_%1").arg(o))) << "out_L" << o << 32 + o << 0;
}

void TstSelectView::meters()
{
    QFETCH(QString, meter);
    QFETCH(int, index);
    QFETCH(int, ch);
    QFETCH(int, entry);
    Page p;
    const Ui_SelectView &ui = p.ui();
    // Strips map onto three stores: 0..27 are inputs, 28..31 effects (c − 28), and 32..42 outputs
    // (c − 32).
    auto levels = [](int c) -> int * {
        return c < 28 ? AllData::inputChannels[c].meter
             : c < 32 ? AllData::effectChannels[c - 28].meter
                      : AllData::outputChannels[c - 32].meter;
    };
    // Every level different, this meter's entry marked: it is the only meter
    // to show it.
    for (int c = 0; c < 43; ++c) {
        levels(c)[0] = c + 1;
        levels(c)[1] = c + 60;
    }
    levels(ch)[entry] = 100;
    // UpdateVumeter reads the levels from the store. The count below must find exactly one meter
    // at 100, the one marked.
    p.view->UpdateVumeter();
    const Vumeter2 *m = meter == QLatin1String("in_L") ? ui.vumeter_in_L[index]
                      : meter == QLatin1String("in_R") ? ui.vumeter_in_R[index]
                                                       : ui.vumeter_out_L[index];
    QCOMPARE(m->getLeftValue(), 100.0);
    QCOMPARE(std::count_if(std::begin(ui.vumeter_in_L), std::end(ui.vumeter_in_L), [](Vumeter2 *v) { return v->getLeftValue() == 100.0; })
                 + std::count_if(std::begin(ui.vumeter_in_R), std::end(ui.vumeter_in_R), [](Vumeter2 *v) { return v->getLeftValue() == 100.0; })
                 + std::count_if(std::begin(ui.vumeter_out_L), std::end(ui.vumeter_out_L), [](Vumeter2 *v) { return v->getLeftValue() == 100.0; }),
             std::ptrdiff_t(1));
    // A stored level above the range shows as a full meter.
    levels(ch)[entry] = 200;
    p.view->UpdateVumeter();
    QCOMPARE(m->getLeftValue(), 127.0);
    QVERIFY(p.frames.isEmpty());
}

void TstSelectView::barMeters_data()
{
    QTest::addColumn<QVector<int>>("levels");   // given one after the other
    QTest::addColumn<QVector<int>>("bars");     // bar 1, 2, 3 afterwards
    QTest::addColumn<int>("shown");
    // Bar 1 covers levels 0..90, bar 2 90..120 and bar 3 120..127, each held at its floor or top
    // outside its span. For example, 91 gives 90, 91, 120.
    QTest::newRow("empty") << QVector<int>{0} << QVector<int>{0, 90, 120} << 0;
    QTest::newRow("low") << QVector<int>{53} << QVector<int>{53, 90, 120} << 53;
    QTest::newRow("90 fills bar 1") << QVector<int>{90} << QVector<int>{90, 90, 120} << 90;
    QTest::newRow("91 in bar 2") << QVector<int>{91} << QVector<int>{90, 91, 120} << 91;
    QTest::newRow("120 fills bar 2") << QVector<int>{120} << QVector<int>{90, 120, 120} << 120;
    QTest::newRow("127 fills all") << QVector<int>{127} << QVector<int>{90, 120, 127} << 127;
    // A level above 127 is ignored as a whole, so the 100 before it stays.
    QTest::newRow("above 127 changes nothing") << QVector<int>{100, 128} << QVector<int>{90, 100, 120} << 100;
    QTest::newRow("back down") << QVector<int>{125, 10} << QVector<int>{10, 90, 120} << 10;
    // After 125, a level of -5 leaves bar 1 at 90 while bars 2 and 3 fall to 90 and 120, and the
    // reading is 90.
    QTest::newRow("below 0 leaves bar 1") << QVector<int>{125, -5} << QVector<int>{90, 90, 120} << 90;
}

void TstSelectView::barMeters()
{
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, bars);
    QFETCH(int, shown);
    Page p;
    const Ui_SelectView &ui = p.ui();
    for (int level : levels) {
        // Both sides get the same level, so both bar columns are checked against one row.
        p.view->setMainMeterL(level);
        p.view->setMainMeterR(level);
    }
    QCOMPARE(QVector<int>({ui.progressBar_L1->value(), ui.progressBar_L2->value(), ui.progressBar_L3->value()}), bars);
    QCOMPARE(QVector<int>({ui.progressBar_R1->value(), ui.progressBar_R2->value(), ui.progressBar_R3->value()}), bars);
    QCOMPARE(p.view->mainMeterL(), shown);
    QCOMPARE(p.view->mainMeterR(), shown);
}

void TstSelectView::languageChange()
{
    Page p;
    const Ui_SelectView &ui = p.ui();
    AllData::customChannelNames[3] = QStringLiteral("Snare");
    // Flag index 3 is SUB4, strip 35, so strip 35 shows the tooltip and strip 36 has none.
    AllData::mixEditFlags[3] = 127;
    p.view->refreshAll();
    p.view->syncMixEditState();
    p.clear();

    QTranslator english;
    // The English catalogue must be built into the test's resources. The load is asserted so a
    // missing catalogue fails here rather than on the captions.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);   // delivers the language change
    // Installing a translator posts a language change to the widgets; processing events delivers
    // it before the checks.
    QCoreApplication::processEvents();
    const struct
    {
        int ch;
        const char *title;
    } titles[] = {{0, "CH1"}, {23, "CH24"}, {24, "ST1"}, {25, "ST2"}, {26, "DIGITAL"}, {27, "RET"}, {28, "Fx1"},
                  {31, "Fx4"}, {32, "SUB1"}, {39, "SUB8"}, {40, "AUX1"}, {41, "AUX2"}, {42, "Main"}};
    for (const auto &t : titles)
        QCOMPARE(ui.label_T[t.ch]->text(), QLatin1String(t.title));
    // Selector captions keep the line break between word and number.
    QCOMPARE(ui.toolButton_S[10]->text(), QStringLiteral("MAIN"));
    QCOMPARE(ui.toolButton_S[0]->text(), QStringLiteral("SUB\n1"));
    QCOMPARE(ui.toolButton_S[7]->text(), QStringLiteral("SUB\n8"));
    QCOMPARE(ui.toolButton_S[9]->text(), QStringLiteral("AUX\n2"));
    for (int ch = 0; ch < 43; ++ch) {
        QCOMPARE(ui.toolButton_mute[ch]->text(), QStringLiteral("MUTE"));
        QCOMPARE(ui.toolButton_PFL[ch]->text(), QStringLiteral("PFL"));
        QCOMPARE(ui.toolButton_enter[ch]->text(), QStringLiteral("ENTER"));
    }
    QCOMPARE(ui.horizontalSlider[35]->toolTip(), QStringLiteral("Mixed to the main output"));
    QCOMPARE(ui.horizontalSlider[36]->toolTip(), QString());
    // Names, routing captions, level texts are left alone; nothing is sent.
    QCOMPARE(ui.lineEdit_Name[3]->text(), QStringLiteral("Snare"));
    QCOMPARE(ui.toolButton_48V[0]->text(), QStringLiteral("48V"));
    QCOMPARE(ui.toolButton_SUB[0][2]->text(), QStringLiteral("S3"));
    QCOMPARE(ui.label_level[0]->text(), QString::fromUtf8("- \u221E"));

    // Removing the translator and delivering the event restores the built-in captions, the tooltip
    // included.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(ui.label_T[0]->text(), QStringLiteral("通道1"));
    QCOMPARE(ui.label_T[40]->text(), QStringLiteral("辅助1"));
    QCOMPARE(ui.toolButton_S[8]->text(), QStringLiteral("辅助\n1"));
    QCOMPARE(ui.toolButton_mute[0]->text(), QStringLiteral("静音"));
    QCOMPARE(ui.horizontalSlider[35]->toolTip(), QStringLiteral("已混合到主输出"));
    QVERIFY(p.frames.isEmpty());
    QVERIFY(!p.nameFileExists());
}

void TstSelectView::titlesShow()
{
    // The title style carries a full-width comma inside its colour; what
    // counts is that no box is painted behind the caption: the strip's own
    // colour shows around the bold white text, on strips and pages alike.
    Page p;
    const Ui_SelectView &ui = p.ui();
    // A real size and an exposed window are needed for grab() to paint the strips as they are laid
    // out.
    p.view->resize(1321, 653);
    p.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.view.get()));
    p.view->refreshAll();
    // Flag 0 makes SUB1's title orange, which the last probe expects.
    AllData::mixEditFlags[0] = 127;
    p.view->syncMixEditState();
    p.select(0);
    QCoreApplication::processEvents();

    struct Probe
    {
        int ch;
        QColor ground;
        QColor text;
    };
    // Channel strips and the return are probed on a 60,60,60 ground, the main and SUB1 on
    // 40,40,40. The text is white except for mixed SUB1, which is orange.
    const Probe probes[] = {{0, QColor(60, 60, 60), QColor(255, 255, 255)},
                            {27, QColor(60, 60, 60), QColor(255, 255, 255)},
                            {42, QColor(40, 40, 40), QColor(255, 255, 255)},
                            {32, QColor(40, 40, 40), QColor(255, 166, 0)}};
    for (const Probe &probe : probes) {
        // Output strips are grabbed on their own page; SUB1 is page 0, selected above.
        if (probe.ch >= 32)
            p.select(probe.ch - 32);
        QCoreApplication::processEvents();
        QLabel *title = ui.label_T[probe.ch];
        const QImage strip = ui.frame[probe.ch]->grab().toImage();
        int ground = 0, text = 0, other = 0;
        // geometry() is in the title's parent coordinates and is read off the frame's grab, so the
        // title must sit directly in its frame.
        const QRect r = title->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = strip.pixelColor(x, y);
                // Exact ground matches count as ground. Pixels within 60 of the text colour on
                // every channel count as text, which takes in antialiased edges. Everything else
                // counts as other.
                if (c == probe.ground)
                    ++ground;
                else if (qAbs(c.red() - probe.text.red()) < 60 && qAbs(c.green() - probe.text.green()) < 60
                         && qAbs(c.blue() - probe.text.blue()) < 60)
                    ++text;
                else
                    ++other;
            }
        // The test needs more than 20 text pixels and more than half of the area as ground; a box
        // painted behind the caption would fail the ground count.
        const int all = r.width() * r.height();
        QVERIFY2(text > 20, qPrintable(QStringLiteral("channel %1: %2 text pixels").arg(probe.ch).arg(text)));
        QVERIFY2(ground > all / 2, qPrintable(QStringLiteral("channel %1: %2 of %3 ground").arg(probe.ch).arg(ground).arg(all)));
        // The four corners: no border and no box of its own.
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QCOMPARE(strip.pixelColor(corner), probe.ground);
    }
}

QTEST_MAIN(TstSelectView)
#include "tst_selectview.moc"
