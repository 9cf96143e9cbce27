// The main window headless: construction, wiring, page switching, menus and
// action groups, language switching, closing, resizing, dialogs, title strip.
#include <QtTest>

#include <QAction>
#include <QButtonGroup>
#include <QActionGroup>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "alldata.h"
#include "communicationexecute.h"
#include "crossthreadcall.h"
#include "dabout.h"
#include "dlistview.h"
#include "itemdelegate.h"
#include "mainview.h"
#include "mainwindow.h"
#include "newvumeter1.h"
#include "newvumeter2.h"
#include "selectview.h"
#include "titelalllevel.h"
#include "tone.h"

#include "tst_dialogrecord.h"
#include "tst_mainwindowfixture.h"
#include "tst_mainwindowprobe.h"

using Probe = MainWindowProbe;

namespace {


// A relative path, so it resolves against the current directory; initTestCase moves that to a
// temporary directory before any window is built, and every helper below reads and writes the same
// file there.
const char SettingsPath[] = "translations/user.ini";

// Points the settings file at the loopback address and a fixed port, the state each test starts
// from; with no file at all a window falls back to its default address, as the no-file row of
// networkTarget shows.
void writeLoopbackSettings()
{
    // The translations folder is created first, so the ini file has a directory to be written
    // into.
    QDir().mkpath(QStringLiteral("translations"));
    QSettings s(QString::fromLatin1(SettingsPath), QSettings::IniFormat);
    // Clearing drops every other key, such as the language entry that languageSwitch writes, so
    // the file holds only the two config keys afterwards.
    s.clear();
    s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("config/PORT"), QStringLiteral("9"));
    // Flushed at once, so a window built next reads these values from disk.
    s.sync();
}

// Reads one key under the config group through a separate QSettings on the same file. An absent
// key gives an empty string, so a test that must tell absent from empty uses iniContains instead.
QString iniValue(const QString &key)
{
    QSettings s(QString::fromLatin1(SettingsPath), QSettings::IniFormat);
    return s.value(QStringLiteral("config/") + key).toString();
}

// True only when the key exists under config, even if its value is empty; languageSwitch and
// networkTarget use it to prove that no language entry was written.
bool iniContains(const QString &key)
{
    QSettings s(QString::fromLatin1(SettingsPath), QSettings::IniFormat);
    return s.contains(QStringLiteral("config/") + key);
}

// Counts messages of any type whose text contains enterInterface; enterChannelOnce resets it just
// before the emit it measures.
int g_enterLines = 0;
// The handler and filter that were active before a test installed its own. The hooks below call
// them so the earlier behaviour keeps running, and each test puts them back when it is done.
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The environment may switch debug lines off; this test needs them.
void enableDefaultDebug(QLoggingCategory *category)
{
    // The previous filter runs first and the default category is then forced on for debug, so the
    // lines counted here are delivered whatever that filter decided.
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "default") == 0)
        category->setEnabled(QtDebugMsg, true);
}

// Written from whichever thread logs.
QStringList g_debugLines;
// Guards g_debugLines, since debugLinesNameTheirFile also logs from a link worker's thread.
QMutex g_debugLinesMutex;

// Every message goes on to the previous handler after being looked at, so the test output still
// shows it. Only debug-type messages are kept in g_debugLines, while the enterInterface count
// takes every type.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("enterInterface")))
        ++g_enterLines;
    if (type == QtDebugMsg) {
        QMutexLocker lock(&g_debugLinesMutex);
        g_debugLines << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Style sheet parser complaints, kept apart from the other messages.
QStringList g_cssWarnings;

// Parser messages are kept and not forwarded, so a test expecting none can report them itself;
// every other message goes on to the previous handler.
void cssWarningHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QCssParser")))
        g_cssWarnings << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Style sheets are applied when a widget is polished, so forcing a polish on the top widget and on
// each descendant makes every sheet parse now, while the catching handler is installed.
void polishAll(QWidget *top)
{
    top->ensurePolished();
    for (QWidget *child : top->findChildren<QWidget *>())
        child->ensurePolished();
}

// Draws a 40 by 20 label styled by the sheet into an image without showing it, so two sheets can
// be compared pixel for pixel.
QImage rendered(const QString &sheet)
{
    QLabel label;
    label.resize(40, 20);
    label.setStyleSheet(sheet);
    return label.grab().toImage();
}

} // namespace

// Each test builds its own window through makeWindow; dialogs the window would run are recorded
// into m_dialogs and answered with m_answer, so nothing waits on a modal loop.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // The runner stands in for running the dialog: it stores a record of it (class, title, sizes,
    // text, icon and the dialog object) through recordDialog and returns m_answer as its result,
    // so tests can check both what was asked and what followed from the answer.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = std::make_unique<MainWindow>();
        w->setDialogRunner([this](QDialog &d) {
            m_dialogs << recordDialog(d);
            return m_answer;
        });
        return w;
    }

    // Working directory for the whole run; the settings file and the window's relative data path
    // land inside it.
    QTemporaryDir m_dir;
    QString m_oldCwd;
    // One record per dialog run, in order; init clears it before each test.
    QList<DialogRecord> m_dialogs;
    // The result handed back for every dialog. It is No by default, so a close question is refused
    // unless a test sets Yes.
    int m_answer = QMessageBox::No;

private slots:
    // The working directory changes before any window exists, because both the settings path and
    // the window's data path are relative.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        writeLoopbackSettings();
    }

    // Returns to the directory the run started in.
    void cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

    // Runs before every test: an earlier test may have removed the file, left another target or a
    // language key in it, or changed the answer, so all three are reset.
    void init()
    {
        writeLoopbackSettings();
        m_dialogs.clear();
        m_answer = QMessageBox::No;
    }

    void construction()
    {
        auto w = makeWindow();
        // The title is titleText followed directly by versionText; the about text is built from
        // the same store values, as the dialogs test shows.
        QCOMPARE(w->windowTitle(), QStringLiteral("M9TX-Mixer Control V1.1.1"));
        QCOMPARE(AllData::titleText, QStringLiteral("M9TX-Mixer Control "));
        QCOMPARE(AllData::versionText, QStringLiteral("V1.1.1"));
        QCOMPARE(AllData::dateText, QStringLiteral("2024.1.19"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(!w->windowIcon().isNull());
        // The graphic-EQ dialog and its two connections (12, 15) come with the
        // pieces built after the first frame.
        QVERIFY(!w->allPiecesBuilt());
        QVERIFY(!w->findChild<Tone *>());
        QCOMPARE(w->wiredConnections(), 34);
        w->buildAllPieces();
        QVERIFY(w->allPiecesBuilt());
        QCOMPARE(w->wiredConnections(), 36);

        // The stack holds the detail page first and the overview second, yet the overview is the
        // page shown at start.
        QStackedLayout *pages = Probe::pages(w.get());
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->widget(0), static_cast<QWidget *>(Probe::mainView(w.get())));
        QCOMPARE(pages->widget(1), static_cast<QWidget *>(Probe::selectView(w.get())));
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(Probe::selectView(w.get())));
        QVERIFY(Probe::selectView(w.get())->isReady());
        QCOMPARE(Probe::mainView(w.get())->parentWidget(), w->findChild<QWidget *>(QStringLiteral("widget_mainView")));

        // Nothing is connected yet: the overlay is hidden, the link icon is blank, the MP3
        // controls stay hidden until Mp3ShowMode turns them on, and the heartbeat is idle though
        // its interval is already 3000 ms.
        QVERIFY(Probe::overlay(w.get())->isHidden());
        QVERIFY(Probe::linkIcon(w.get())->text().isEmpty());
        QVERIFY(Probe::linkIcon(w.get())->pixmap(Qt::ReturnByValue).isNull());
        for (QWidget *mp3 : Probe::mp3Widgets(w.get()))
            QVERIFY(mp3->isHidden());
        QVERIFY(!Probe::heartbeat(w.get())->isActive());
        QCOMPARE(Probe::heartbeat(w.get())->interval(), 3000);
        QCOMPARE(Probe::connected(w.get()), 0);
        QCOMPARE(Probe::dataPath(w.get()), QStringLiteral("./data"));
        // The tone dialog is owned by the window, while the link has no parent and runs in a
        // thread other than the window's, so the window's child cleanup does not end it;
        // shutdownLink does, as linkWorkerEndsWithWindow checks.
        QCOMPARE(Probe::tone(w.get())->parent(), static_cast<QObject *>(w.get()));
        QVERIFY(Probe::link(w.get())->parent() == nullptr);
        QVERIFY(Probe::link(w.get())->thread() != w->thread());
        QVERIFY(!w->statusBar()->isSizeGripEnabled());

        // The mix-edit submenu exists but is never shown.
        auto *mixEdit = w->findChild<QMenu *>(QStringLiteral("menu_MixEdit"));
        QVERIFY(mixEdit);
        QVERIFY(!mixEdit->menuAction()->isVisible());
        auto *system = w->findChild<QMenu *>(QStringLiteral("menu_System"));
        QVERIFY(system->actions().contains(mixEdit->menuAction()));
    }

    // The window's own signals and slots in their declared order, which fixes
    // their meta-object indexes.
    void signalAndSlotOrder()
    {
        // Starting at methodOffset skips the methods inherited from QMainWindow and its bases, so
        // only those that MainWindow itself declares are listed.
        const QMetaObject &mo = MainWindow::staticMetaObject;
        QStringList signalList, slotList;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            const QString signature = QString::fromLatin1(m.methodSignature());
            // Signals of any access are collected, but slots only when public; a slot of another
            // access level never enters the list.
            if (m.methodType() == QMetaMethod::Signal)
                signalList << signature;
            else if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Public)
                slotList << signature;
        }
        // Synchronized_sign is taken by address without qOverload in connectionsMade, so it is a
        // single C++ signal, and its three signatures here are the extra forms moc lists for
        // default arguments, each with its own index. Init, picked with qOverload there, has two
        // real overloads.
        QCOMPARE(signalList, (QStringList{"CommunicationWrite(QByteArray,QByteArray)", "vumeterChange()",
                                          "Init(QString)", "Init(QString,int)", "commclose()", "IoWrite(QByteArray)",
                                          "Synchronized_sign(int,int,int)", "Synchronized_sign(int,int)",
                                          "Synchronized_sign(int)"}));
        // Order matters as well as content, because each position fixes the slot's meta-object
        // index.
        QCOMPARE(slotList, (QStringList{"activateWindow()", "interfaceEnabled(bool)", "deviceMenu(QAction*)",
                                        "SetNetWork()", "About()", "interfaceMenu(QAction*)", "enterInterface(int)",
                                        "CommunicationCheckout(int)", "onResponseHandle(QByteArray)",
                                        "action_Load(QAction*)", "action_Save(QAction*)", "action_Play(QAction*)",
                                        "action_Language(QAction*)", "action_Edit(QAction*)",
                                        "action_Record(QAction*)", "action_FootSW(QAction*)",
                                        "action_FootSW_2(QAction*)", "MP3_ButtonSlot(int)", "Mp3ShowMode(bool)",
                                        "Mp3PlayMode(int)", "Mp3CurrentStatus(int)", "FindAction_load(int)",
                                        "enterSelectWindow()", "CommInitStatus(int)", "enterMain()",
                                        "timeDetectionConnStatus()", "on_action_Insert_Tone_triggered()"}));
    }

    // Each of the 36 connections joins the named signal to the named slot: a
    // second, unique connection of the same pair is refused.
    void connectionsMade()
    {
        using communication::CommunicationExecute;
        auto w = makeWindow();
        MainWindow *mw = w.get();
        SelectView *select = Probe::selectView(mw);
        MainView *main = Probe::mainView(mw);
        Tone *tone = Probe::tone(mw);
        CommunicationExecute *link = Probe::link(mw);
        auto *strip = w->findChild<TitelAllLevel *>(QStringLiteral("widget_titelLevel"));
        auto action = [&](const char *name) { return w->findChild<QAction *>(QLatin1String(name)); };
        auto menu = [&](const char *name) { return w->findChild<QMenu *>(QLatin1String(name)); };
        // Picks the two-argument onWrite overload that the four frame senders below share.
        const auto queueFrame = qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite);

        int made = 0;
        // With Qt::UniqueConnection, connect returns an invalid handle when the same signal,
        // receiver and slot are already joined. A valid handle therefore means the window lacked
        // the pair: the new connection is undone and the check fails. An invalid one counts the
        // pair as present.
        auto present = [&made](const QMetaObject::Connection &again) {
            if (again) {
                QObject::disconnect(again);
                return false;
            }
            ++made;
            return true;
        };
        const auto U = Qt::UniqueConnection;
        const QList<QActionGroup *> groups = Probe::groups(mw);
        // The slots follow the order of Probe::groups, which actionGroups_data also numbers 0 to
        // 7: load, save, foot switch 1 and 2, record, play, language, mix edit.
        void (MainWindow::*groupSlots[])(QAction *) = {
            &MainWindow::action_Load, &MainWindow::action_Save, &MainWindow::action_FootSW,
            &MainWindow::action_FootSW_2, &MainWindow::action_Record, &MainWindow::action_Play,
            &MainWindow::action_Language, &MainWindow::action_Edit};
        for (int g = 0; g < 8; ++g)
            QVERIFY2(present(connect(groups.at(g), &QActionGroup::triggered, mw, groupSlots[g], U)),
                     qPrintable(QString::number(g + 1)));
        QVERIFY(present(connect(select, &SelectView::enterInterface, mw, &MainWindow::enterInterface, U)));
        QVERIFY(present(connect(mw, &MainWindow::Synchronized_sign, select, &SelectView::setSynchronized, U)));
        QVERIFY(present(connect(mw, &MainWindow::Synchronized_sign, main, &MainView::setSynchronized, U)));
        QVERIFY(present(connect(mw, &MainWindow::Synchronized_sign, tone, &Tone::setSynchronized, U)));
        QVERIFY(present(connect(main, &MainView::enterSelectWindow, mw, &MainWindow::enterSelectWindow, U)));
        QVERIFY(present(connect(main, &MainView::interfaceEnabled, mw, &MainWindow::interfaceEnabled, U)));
        QVERIFY(present(connect(tone, &Tone::CommunicationWrite, link, queueFrame, U)));
        QVERIFY(present(connect(main, &MainView::CommunicationWrite, link, queueFrame, U)));
        QVERIFY(present(connect(select, &SelectView::CommunicationWrite, link, queueFrame, U)));
        QVERIFY(present(connect(mw, &MainWindow::CommunicationWrite, link, queueFrame, U)));
        QVERIFY(present(connect(mw, &MainWindow::commclose, link, &CommunicationExecute::Close, U)));
        QVERIFY(present(connect(mw, qOverload<QString>(&MainWindow::Init), link,
                                qOverload<const QString &>(&CommunicationExecute::init), U)));
        QVERIFY(present(connect(mw, qOverload<QString, int>(&MainWindow::Init), link,
                                qOverload<const QString &, int>(&CommunicationExecute::init), U)));
        QVERIFY(present(connect(mw, &MainWindow::IoWrite, link,
                                qOverload<const QByteArray &>(&CommunicationExecute::onWrite), U)));
        QVERIFY(present(connect(link, &CommunicationExecute::InitStatus, mw, &MainWindow::CommInitStatus, U)));
        // Received frames come in one batch per poll tick, never one call per frame.
        QVERIFY(present(connect(link, &CommunicationExecute::responseBatch, mw, &MainWindow::onResponseBatch, U)));
        // disconnect with a null slot returns false when there is no connection from response to
        // any slot of the window, so this proves the single-frame signal is left unwired.
        QVERIFY(!QObject::disconnect(link, &CommunicationExecute::response, mw, nullptr));
        QVERIFY(present(connect(link, &CommunicationExecute::exception_signals, mw,
                                &MainWindow::CommunicationCheckout, U)));
        QVERIFY(present(connect(Probe::heartbeat(mw), &QTimer::timeout, mw, &MainWindow::timeDetectionConnStatus, U)));
        QVERIFY(present(connect(mw, &MainWindow::vumeterChange, select, &SelectView::UpdateVumeter, U)));
        QVERIFY(present(connect(mw, &MainWindow::vumeterChange, main, &MainView::UpdateVumeter, U)));
        QVERIFY(present(connect(strip, &TitelAllLevel::enterInterface, mw, &MainWindow::enterInterface, U)));
        QVERIFY(present(connect(Probe::mp3Buttons(mw), &QButtonGroup::idClicked, mw, &MainWindow::MP3_ButtonSlot, U)));
        QVERIFY(present(connect(action("action_about"), &QAction::triggered, mw, &MainWindow::About, U)));
        QVERIFY(present(connect(action("action_network"), &QAction::triggered, mw, &MainWindow::SetNetWork, U)));
        QVERIFY(present(connect(menu("menu_device"), &QMenu::triggered, mw, &MainWindow::deviceMenu, U)));
        QVERIFY(present(connect(menu("menu_interface"), &QMenu::triggered, mw, &MainWindow::interfaceMenu, U)));
        QVERIFY(present(connect(strip, &TitelAllLevel::enterMain, mw, &MainWindow::enterMain, U)));
        QVERIFY(present(connect(mw, &MainWindow::vumeterChange, strip, &TitelAllLevel::setLevelValue, U)));
        // The 8 group connections plus the 28 single ones.
        QCOMPARE(made, 36);
        // The window's own tally agrees with the pairs found here.
        QCOMPARE(w->wiredConnections(), made);
    }

    void formTexts()
    {
        auto w = makeWindow();
        // No translator event yet: the form's own texts.
        QList<QString> bar;
        // Top-level menu titles in bar order, compared with the form's source texts.
        for (QAction *a : w->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QList<QString>{QStringLiteral("控制(&C)"), QStringLiteral("保存/调用(&M)"),
                                      QStringLiteral("系统设定(&S)"), QStringLiteral("界面(&I)"),
                                      QStringLiteral("帮助(&H)")}));
        auto *system = w->findChild<QMenu *>(QStringLiteral("menu_System"));
        QStringList names;
        // For a submenu entry the menu's object name is listed instead of the action's, so both
        // kinds appear in one list in their order in the menu.
        for (QAction *a : system->actions())
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        QCOMPARE(names, (QStringList{"action_network", "menu_playDevice", "menu_RecordDevice", "menu_FootSW",
                                     "menu_FootSW_2", "menu_MixEdit", "action_Insert_Tone"}));
        QCOMPARE(w->findChild<QAction *>(QStringLiteral("action_SUB5"))->toolTip(), QStringLiteral("SUB5"));
        QCOMPARE(w->findChild<QAction *>(QStringLiteral("action_Insert_Tone"))->toolTip(), QStringLiteral("嵌入音色"));
        // The first save entry and the PC load entry are plain commands, while numbered load
        // entries can be checked.
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("action_S1"))->isCheckable());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("action_LPC"))->isCheckable());
        QVERIFY(w->findChild<QAction *>(QStringLiteral("action_L1"))->isCheckable());
    }

    void actionGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("exclusive");
        // Load and save each hold twelve numbered entries followed by the PC entry; mix edit holds
        // SUB1 to SUB8 and the two AUX entries, ten in all.
        QStringList load, save, mix;
        for (int n = 1; n <= 12; ++n) {
            load << QStringLiteral("action_L%1").arg(n);
            save << QStringLiteral("action_S%1").arg(n);
        }
        load << "action_LPC";
        save << "action_SPC";
        for (int n = 1; n <= 8; ++n)
            mix << QStringLiteral("action_SUB%1").arg(n);
        mix << "action_AUX1" << "action_AUX2";
        // The first column indexes Probe::groups in the order connectionsMade pairs with the group
        // slots; only mix edit is not exclusive.
        QTest::newRow("load") << 0 << load << true;
        QTest::newRow("save") << 1 << save << true;
        QTest::newRow("foot switch 1") << 2 << QStringList{"action_FX1", "action_FX2", "action_FX1_FX2"} << true;
        QTest::newRow("foot switch 2") << 3 << QStringList{"action_FX3", "action_FX4", "action_FX3_FX4"} << true;
        QTest::newRow("record") << 4 << QStringList{"action_MP3_R", "action_USB_R"} << true;
        QTest::newRow("play") << 5 << QStringList{"action_MP3_P", "action_USB_P"} << true;
        QTest::newRow("language") << 6 << QStringList{"action_Chinese", "action_English"} << true;
        QTest::newRow("mix edit") << 7 << mix << false;
    }

    void actionGroups()
    {
        QFETCH(int, group);
        QFETCH(QStringList, names);
        QFETCH(bool, exclusive);
        auto w = makeWindow();
        QActionGroup *g = Probe::groups(w.get()).at(group);
        QStringList actual;
        for (QAction *a : g->actions())
            actual << a->objectName();
        // Names and their order must match exactly.
        QCOMPARE(actual, names);
        QCOMPARE(g->isExclusive(), exclusive);

        QList<QAction *> checkable;
        for (QAction *a : g->actions())
            if (a->isCheckable())
                checkable << a;
        // A group with fewer than two checkable entries has nothing to toggle against, so only its
        // names and exclusivity are checked.
        if (checkable.size() < 2)
            return;
        // The first entry is triggered, then the second. In an exclusive group the second unchecks
        // the first, as English does to Chinese in the language group; in mix edit both stay
        // checked.
        checkable.at(0)->trigger();
        checkable.at(1)->trigger();
        QCOMPARE(checkable.at(0)->isChecked(), !exclusive);
        QVERIFY(checkable.at(1)->isChecked());
    }

    void findActionLoad()
    {
        auto w = makeWindow();
        // Numbers 1 to 12 map to action_L1 to action_L12; 0, 13 and negatives give null rather
        // than an entry.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(w->FindAction_load(n)->objectName(), QStringLiteral("action_L%1").arg(n));
        QVERIFY(!w->FindAction_load(0));
        QVERIFY(!w->FindAction_load(13));
        QVERIFY(!w->FindAction_load(-1));
    }

    // Every field of every record: the listed start values are written, every
    // other field keeps what it held before the window was built.
    void storeDefaults()
    {
        // A marker that no start value uses, so any field still holding it after the window is
        // built was left alone by construction.
        const int kept = 77;
        auto fillInts = [kept](auto &record) {
            // The fill and the comparison treat a record as an array of ints, which covers it
            // exactly only when its size divides by sizeof(int).
            static_assert(sizeof(record) % sizeof(int) == 0, "a record of ints");
            int *p = reinterpret_cast<int *>(&record);
            std::fill(p, p + sizeof(record) / sizeof(int), kept);
        };
        for (InputChannelData &c : AllData::inputChannels)
            fillInts(c);
        for (OutputChannelData &c : AllData::outputChannels)
            fillInts(c);
        // Effect records get the marker only in the fields expected to be left as they were; their
        // other fields are checked against fixed values below.
        for (EffectChannelData &c : AllData::effectChannels) {
            c.eqGain[4] = c.eqQ[4] = c.eqFreq[4] = kept;
            for (int &v : c.subSend)
                v = kept;
            c.spare = kept;
            c.userProgram = kept;
            c.meter[0] = c.meter[1] = kept;
        }
        // After construction the flags are expected back at 0, while the ratios must still be
        // 0.25.
        for (int i = 0; i < AllData::MixBusCount; ++i) {
            AllData::mixEditFlags[i] = kept;
            AllData::mixEditRatios[i] = 0.25f;
        }
        // Set to 3 and expected to be 3 afterwards, so building the window does not reset these
        // globals.
        int *globals[] = {&AllData::userMode, &AllData::playDevice, &AllData::recordDevice, &AllData::mp3PlayMode,
                          &AllData::footSwitch1, &AllData::footSwitch2, &AllData::currentChannel};
        for (int *g : globals)
            *g = 3;

        // What the records must hold afterwards, derived on their own.
        InputChannelData in;
        // The expected input record starts from the same marker, so every field not assigned below
        // must still hold 77 in each real input record.
        fillInts(in);
        in.mute = in.pfl = 127;
        in.fader = 0;
        in.lowCutFreq = 20;
        in.highCutFreq = 2855;
        in.lowCutType = in.highCutType = 1;
        in.eqSwitch = 0;
        // Five bands from 50 in steps of 500.
        const int inFreqs[5] = {50, 550, 1050, 1550, 2050};
        for (int k = 0; k < 5; ++k) {
            in.eqGain[k] = 120;
            in.eqQ[k] = 3;
            in.eqFreq[k] = inFreqs[k];
        }
        in.band1Shape = in.band4Shape = 127;
        in.compOn = in.phase = 0;
        in.pan = 100;
        in.auxPrePost[0] = in.auxPrePost[1] = in.auxSend[0] = in.auxSend[1] = 0;
        in.toMainL = in.toMainR = 0;
        for (int &v : in.toSub)
            v = 0;
        in.linkPartner = 100;

        // Seven bands from 50 in steps of 80, then eight from 730 in steps of 200.
        const int outFreqs[15] = {50, 130, 210, 290, 370, 450, 530, 730, 930, 1130, 1330, 1530, 1730, 1930, 2130};
        OutputChannelData out;
        fillInts(out);
        out.mute = out.pfl = 127;
        out.balance = 100;
        out.fader = 0;
        out.lowCutFreq = 20;
        out.highCutFreq = 2855;
        out.lowCutType = out.highCutType = 1;
        out.eqSwitch = 0;
        for (int k = 0; k < 15; ++k) {
            out.eqGain[k] = 120;
            out.eqQ[k] = 3;
            out.eqFreq[k] = outFreqs[k];
        }
        out.phase = out.compOn = 0;
        OutputChannelData mainOut = out;   // keeps its routing to the main bus
        // Outputs 0 to 9 are expected with both main routes at 0; outputs from 10 on, compared
        // with mainOut, keep the marker in those two fields.
        out.toMainL = out.toMainR = 0;

        auto w = makeWindow();

        // Compares int by int and describes the first mismatch by record, int index and both
        // values; an empty string means the records are equal.
        auto sameInts = [](const auto &actual, const auto &expected, const QString &what) {
            const int *a = reinterpret_cast<const int *>(&actual);
            const int *e = reinterpret_cast<const int *>(&expected);
            for (size_t i = 0; i < sizeof(actual) / sizeof(int); ++i)
                if (a[i] != e[i])
                    return QStringLiteral("%1 int %2: %3, expected %4").arg(what).arg(i).arg(a[i]).arg(e[i]);
            return QString();
        };
        for (int ch = 0; ch < AllData::InputCount; ++ch) {
            const QString diff = sameInts(AllData::inputChannels[ch], in, QStringLiteral("input %1").arg(ch));
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
        for (int i = 0; i < AllData::OutputCount; ++i) {
            const QString diff = sameInts(AllData::outputChannels[i], i < 10 ? out : mainOut,
                                          QStringLiteral("output %1").arg(32 + i));
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
        for (const EffectChannelData &c : AllData::effectChannels) {
            QCOMPARE(c.mute, 127);
            QCOMPARE(c.pfl, 127);
            QCOMPARE(c.fader, 0);
            QCOMPARE(c.lowCutFreq, 20);
            QCOMPARE(c.highCutFreq, 2855);
            QCOMPARE(c.lowCutType, 1);
            QCOMPARE(c.highCutType, 1);
            QCOMPARE(c.eqSwitch, 0);
            // Bands 0 to 3 share the input frequencies; band 4 must still hold the marker.
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(c.eqGain[k], 120);
                QCOMPARE(c.eqQ[k], 3);
                QCOMPARE(c.eqFreq[k], inFreqs[k]);
            }
            QCOMPARE(c.eqGain[4], kept);
            QCOMPARE(c.eqQ[4], kept);
            QCOMPARE(c.eqFreq[4], kept);
            QCOMPARE(c.band1Shape, 127);
            QCOMPARE(c.band4Shape, 127);
            QCOMPARE(c.auxSend[0] + c.auxSend[1] + c.auxPrePost[0] + c.auxPrePost[1] + c.mainSend, 0);
            for (int v : c.subSend)
                QCOMPARE(v, kept);
            for (int v : c.effectParam)
                QCOMPARE(v, 20);
            QCOMPARE(c.effectType, 1);
            QCOMPARE(c.spare, kept);
            QCOMPARE(int(c.userProgram), kept);
            QCOMPARE(c.meter[0], kept);
        }
        for (int i = 0; i < AllData::MixBusCount; ++i) {
            QCOMPARE(AllData::mixEditFlags[i], 0);
            QCOMPARE(AllData::mixEditRatios[i], 0.25f);
        }
        for (int *g : globals)
            QCOMPARE(*g, 3);
    }

    void networkTarget_data()
    {
        QTest::addColumn<bool>("writeIp");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("writePort");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("expectedIp");
        QTest::addColumn<QString>("expectedPort");
        // An empty or absent port falls back to 8080, an address is taken as stored without
        // checking its form, and with no file both the default address and port 8080 are used.
        QTest::newRow("stored") << true << "127.0.0.1" << true << "9" << "127.0.0.1" << "9";
        QTest::newRow("port empty") << true << "127.0.0.1" << true << "" << "127.0.0.1" << "8080";
        QTest::newRow("port missing") << true << "127.0.0.1" << false << "" << "127.0.0.1" << "8080";
        QTest::newRow("odd address kept") << true << "127.0.0.x" << true << "9" << "127.0.0.x" << "9";
        QTest::newRow("no file") << false << "" << false << "" << "192.168.1.1" << "8080";
    }

    void networkTarget()
    {
        QFETCH(bool, writeIp);
        QFETCH(QString, ip);
        QFETCH(bool, writePort);
        QFETCH(QString, port);
        QFETCH(QString, expectedIp);
        QFETCH(QString, expectedPort);
        // Each row starts with no file at all, so only the keys that row writes exist.
        QFile::remove(QString::fromLatin1(SettingsPath));
        if (writeIp || writePort) {
            // The QSettings object is destroyed at the end of this block, which writes the keys to
            // disk before the window reads them.
            QSettings s(QString::fromLatin1(SettingsPath), QSettings::IniFormat);
            if (writeIp)
                s.setValue(QStringLiteral("config/IP"), ip);
            if (writePort)
                s.setValue(QStringLiteral("config/PORT"), port);
        }
        {
            // The window lives in this scope only, so it is gone before the file is rewritten
            // below.
            auto w = makeWindow();
            QCOMPARE(AllData::networkSettings.ip, expectedIp);
            QCOMPARE(AllData::networkSettings.port, expectedPort);
            // The resolved values are written back, so a default chosen for a missing key also
            // appears in the file afterwards.
            QCOMPARE(iniValue(QStringLiteral("IP")), expectedIp);
            QCOMPARE(iniValue(QStringLiteral("PORT")), expectedPort);
            // Construction writes no language entry.
            QVERIFY(!iniContains(QStringLiteral("language")));
        }
        // Nothing here ever connects; put the loopback target back at once.
        writeLoopbackSettings();
    }

    void enterChannelOnce()
    {
        auto w = makeWindow();
        // The hooks go in after construction, so only lines caused by the emit are counted.
        g_previousFilter = QLoggingCategory::installFilter(enableDefaultDebug);
        g_enterLines = 0;
        g_previousHandler = qInstallMessageHandler(countingHandler);
        emit Probe::selectView(w.get())->enterInterface(5);
        // Handler and filter are restored in reverse order of installation.
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
        // Exactly one line: a second connection from the signal to the slot would run the slot,
        // and log, twice.
        QCOMPARE(g_enterLines, 1);
        // The slot sets the current channel and shows the detail page.
        QCOMPARE(AllData::currentChannel, 5);
        QCOMPARE(Probe::pages(w.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(w.get())));
    }

    // Each debug line names its source file relative to the project, then
    // its line, each in 【 】, then the text; only the few bare texts go
    // without. Every line of a whole session counts: the window from its
    // construction to its end, a page, the store, the link.
    void debugLinesNameTheirFile()
    {
        // The hooks go in before the fixture, so lines from the window's construction are caught
        // too.
        g_previousFilter = QLoggingCategory::installFilter(enableDefaultDebug);
        g_debugLines.clear();
        g_previousHandler = qInstallMessageHandler(countingHandler);
        int delegates = 0;
        {
            // The fixture is scoped so the window's end, and the lines it writes then, fall inside
            // the hooked span.
            mwtest::WindowFixture f(MainWindow::Pieces::AtOnce);
            f->enterInterface(35);
            // Three link status reports, each giving the window a line to log.
            f->CommInitStatus(LinkSerialOpened);
            f->CommInitStatus(LinkSerialFailed);
            f->CommInitStatus(LinkTcpFailed);
            f.connectMixer();
            // Connecting while already connected must still log in the expected form.
            f->deviceMenu(f.action("action_C"));   // already connected
            // Saving to the PC goes to a file inside the temporary directory.
            f.nextFile = m_dir.filePath(QStringLiteral("session.ov"));
            f->action_Save(f.action("action_SPC"));
            f->CommunicationCheckout(FaultUnacknowledged);
            f.dismissNotices();
            // Counted while the window still exists; each list delegate logs one bare line as the
            // window ends.
            delegates = f->findChildren<ItemDelegate *>().size();
        }
        // A separate link object runs Close on its own worker thread, so a line logged from
        // another thread is checked too; the mutex in countingHandler covers that write.
        communication::CommunicationExecute worker;
        communication::callInThreadOf(&worker, [&worker] { worker.Close(); });
        // The hooks come off before shutdown, so lines written after this point are not checked.
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
        worker.shutdown();
        // Joined only to print every collected line when a check fails.
        const QString all = g_debugLines.join(QLatin1Char('\n'));

        const struct {
            const char *file;
            const char *text;
        } expected[] = {
            {"app/mainwindow.cpp", "enterInterface 35"},
            {"pages/mainview.cpp", "Out CH: 35"},
            {"app/mainwindow.cpp", "Serial"},
            {"app/mainwindow.cpp", "network err"},
            {"app/mainwindow.cpp", "-2-2-2-2-2-2-2"},
            {"app/mainwindow.cpp", "buf f7 0f 32 3"},
            {"share/alldata.cpp", "size 2740"},
            {"communication/communicationexecute.cpp", "comm Close"},
        };
        for (const auto &e : expected) {
            // Anchored at both ends: the file inside 【 】, decimal digits inside 【 】, one space,
            // then exactly the expected text, both parts escaped so dots and signs match
            // literally.
            const QRegularExpression form(QStringLiteral("^【%1】【[0-9]+】 %2$")
                                              .arg(QRegularExpression::escape(QLatin1String(e.file)),
                                                   QRegularExpression::escape(QLatin1String(e.text))));
            QVERIFY2(!g_debugLines.filter(form).isEmpty(),
                     qPrintable(e.file + QStringLiteral(" ") + e.text + QStringLiteral(" not found in:\n") + all));
        }
        // Texts allowed without the bracketed prefix; each must appear at least once.
        const QStringList bare = {QStringLiteral("connected"), QStringLiteral("network"),
                                  QStringLiteral("错误！"), QStringLiteral("delegate is not existed")};
        for (const QString &text : bare)
            QVERIFY2(g_debugLines.contains(text), qPrintable(text + QStringLiteral(" not found in:\n") + all));
        // One per list delegate of the window, at its end.
        QVERIFY(delegates > 0);
        QCOMPARE(g_debugLines.count(QStringLiteral("delegate is not existed")), delegates);

        // Any other line has the form, with a path inside the project.
        const QRegularExpression form(QStringLiteral("^【[a-z]+/[a-z_]+\\.cpp】【[0-9]+】 \\S"));
        for (const QString &line : qAsConst(g_debugLines))
            QVERIFY2(bare.contains(line) || form.match(line).hasMatch(), qPrintable(line));
    }

    void pageSwitching()
    {
        auto w = makeWindow();
        // A name field of the overview, which shows customChannelNames[0] after a refresh.
        QLineEdit *name = Probe::selectView(w.get())->findChild<QLineEdit *>(QStringLiteral("lineEdit_Name_CH1"));
        QVERIFY(name);
        QStackedLayout *pages = Probe::pages(w.get());

        // Overview already current: no refresh.
        AllData::customChannelNames[0] = QStringLiteral("Kick");
        emit Probe::mainView(w.get())->enterSelectWindow();
        QCOMPARE(name->text(), QString());
        // Main page requests always refresh.
        w->enterMain();
        QCOMPARE(name->text(), QStringLiteral("Kick"));

        // Leaving for the detail page and coming back refreshes the overview, so the newly set
        // name appears.
        w->enterInterface(42);
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(Probe::mainView(w.get())));
        AllData::customChannelNames[0] = QStringLiteral("Snare");
        emit Probe::mainView(w.get())->enterSelectWindow();
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(Probe::selectView(w.get())));
        QCOMPARE(name->text(), QStringLiteral("Snare"));

        // The interface menu.
        AllData::currentChannel = 7;
        w->findChild<QAction *>(QStringLiteral("action_Param"))->trigger();
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(Probe::mainView(w.get())));
        // The Param entry shows the detail page without changing the current channel.
        QCOMPARE(AllData::currentChannel, 7);
        w->findChild<QAction *>(QStringLiteral("action_Select"))->trigger();
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(Probe::selectView(w.get())));
        // Cleared so later tests find the first name empty.
        AllData::customChannelNames[0].clear();
    }

    void interfaceEnabled()
    {
        auto w = makeWindow();
        // While not connected, a disable request is ignored.
        emit Probe::mainView(w.get())->interfaceEnabled(false);
        QVERIFY(w->isEnabled());
        // Once connected, the same request disables the whole window, and true enables it again.
        Probe::connected(w.get()) = 1;
        emit Probe::mainView(w.get())->interfaceEnabled(false);
        QVERIFY(!w->isEnabled());
        emit Probe::mainView(w.get())->interfaceEnabled(true);
        QVERIFY(w->isEnabled());
        Probe::connected(w.get()) = 0;
    }

    void activation()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // On a maximised window the slot keeps the maximised state.
        w->activateWindow();
        QVERIFY(w->windowState() & Qt::WindowMaximized);

        w->setWindowState(Qt::WindowMinimized);
        QCOMPARE(w->windowState(), Qt::WindowMinimized);
        // On a minimised window it clears the minimised state and leaves the window visible.
        w->activateWindow();
        QVERIFY(!(w->windowState() & Qt::WindowMinimized));
        QVERIFY(w->isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        // Connected: an information box refuses to close whatever the answer, Yes included. Not
        // connected: a question box, and only Yes lets the window close; No, or a box closed
        // without an answer, keeps it open.
        const QString refuse = QStringLiteral("请先断开连接，再关闭程序!");
        const QString ask = QStringLiteral("是否要退出程序？");
        QTest::newRow("connected") << 1 << int(QMessageBox::Ok) << false << int(QMessageBox::Information) << refuse;
        QTest::newRow("connected, yes") << 1 << int(QMessageBox::Yes) << false << int(QMessageBox::Information) << refuse;
        QTest::newRow("answer no") << 0 << int(QMessageBox::No) << false << int(QMessageBox::Question) << ask;
        QTest::newRow("box closed") << 0 << int(QDialog::Rejected) << false << int(QMessageBox::Question) << ask;
        QTest::newRow("answer yes") << 0 << int(QMessageBox::Yes) << true << int(QMessageBox::Question) << ask;
    }

    void closing()
    {
        QFETCH(int, connected);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, icon);
        QFETCH(QString, text);
        auto w = makeWindow();
        w->show();
        Probe::connected(w.get()) = connected;
        m_answer = answer;
        // Through the exit entry, which asks the window to close.
        w->findChild<QAction *>(QStringLiteral("action_E"))->trigger();
        // Exactly one dialog per close request, titled with the store's title text.
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.at(0).title, AllData::titleText);
        QCOMPARE(int(m_dialogs.at(0).icon), icon);
        QCOMPARE(m_dialogs.at(0).text, text);
        // A closed window is hidden, not destroyed, so its visibility shows the outcome.
        QCOMPARE(w->isVisible(), !closes);
        Probe::connected(w.get()) = 0;
    }

    void overlayFollowsResize()
    {
        auto w = makeWindow();
        // A maximised window does not take the sizes set below, so the state is cleared first.
        w->setWindowState(Qt::WindowNoState);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const QSize &size : {QSize(1200, 800), QSize(1400, 900)}) {
            w->resize(size);
            // QTRY waits because the overlay follows the window's resize through events; at each
            // size it must cover the whole window from the top-left corner.
            QTRY_COMPARE(Probe::overlay(w.get())->geometry(), QRect(QPoint(0, 0), w->size()));
        }
        QLabel *overlay = Probe::overlay(w.get());
        QCOMPARE(overlay->font().pointSize(), 14);
        QVERIFY(overlay->font().bold());
        // Plain text, so its message is never read as markup.
        QCOMPARE(overlay->textFormat(), Qt::PlainText);
    }

    void plainTextLabels()
    {
        auto w = makeWindow();
        for (QLabel *label : Probe::mp3Labels(w.get())) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Markup in a song name must stay literal text.
            label->setText(QStringLiteral("<b>song</b>"));
            QCOMPARE(label->text(), QStringLiteral("<b>song</b>"));
        }
    }

    void dialogs()
    {
        auto w = makeWindow();
        w->findChild<QAction *>(QStringLiteral("action_about"))->trigger();
        w->findChild<QAction *>(QStringLiteral("action_network"))->trigger();
        w->findChild<QAction *>(QStringLiteral("action_Insert_Tone"))->trigger();
        w->findChild<QAction *>(QStringLiteral("action_Insert_Tone"))->trigger();
        // One record per trigger, in order, with the insert entry counted twice.
        QCOMPARE(m_dialogs.size(), 4);

        const DialogRecord &about = m_dialogs.at(0);
        QCOMPARE(about.className, QStringLiteral("DAbout"));
        QCOMPARE(about.title, QStringLiteral("关于"));
        // Fixed size: minimum and maximum are equal.
        QCOMPARE(about.minimum, QSize(255, 120));
        QCOMPARE(about.maximum, QSize(255, 120));
        QVERIFY(!about.contextHelp);
        QCOMPARE(about.text, QStringLiteral("版本：V1.1.1\n\n型号：M9TX-Mixer Control \n\n日期：2024.1.19"));

        QCOMPARE(m_dialogs.at(1).className, QStringLiteral("NetWorkDialog"));
        QCOMPARE(m_dialogs.at(1).title, QStringLiteral("网络设置"));

        QCOMPARE(m_dialogs.at(2).className, QStringLiteral("Tone"));
        // The insert entry runs the window's own Tone instance, and the second run reuses that
        // same object.
        QCOMPARE(m_dialogs.at(2).dialog, static_cast<QDialog *>(Probe::tone(w.get())));
        QCOMPARE(m_dialogs.at(3).dialog, m_dialogs.at(2).dialog);
    }

    void aboutDialog()
    {
        auto w = makeWindow();
        QTranslator translator;
        // The English translation is installed before the dialog is built, so its texts come out
        // in English.
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        qApp->installTranslator(&translator);
        {
            DAbout about(w.get());
            QCOMPARE(about.minimumSize(), QSize(255, 120));
            QCOMPARE(about.maximumSize(), QSize(255, 120));
            QVERIFY(!about.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
            const QString english = QStringLiteral("Versions：V1.1.1\n\nModel：M9TX-Mixer Control \n\nDate：2024.1.19");
            QCOMPARE(about.text(), english);
            // Fixed once built: a language change while it is open leaves it.
            QVERIFY(translator.load(QStringLiteral(":/translations/ch.qm")));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(about.text(), english);
        }
        // Removed so later tests run without a translator.
        qApp->removeTranslator(&translator);
    }

    void languageSwitch()
    {
        auto w = makeWindow();
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/ch.qm")));
        qApp->installTranslator(&translator);
        // Index 0 tells the window the Chinese translation is the one in effect, so the Chinese
        // entry starts checked.
        w->setTranslator(&translator, 0);
        QCoreApplication::processEvents();
        QAction *chinese = w->findChild<QAction *>(QStringLiteral("action_Chinese"));
        QAction *english = w->findChild<QAction *>(QStringLiteral("action_English"));
        QVERIFY(chinese->isChecked());
        auto text = [&](const char *name) { return w->findChild<QAction *>(QLatin1String(name))->text(); };
        auto title = [&](const char *name) { return w->findChild<QMenu *>(QLatin1String(name))->title(); };

        // Code texts in the Chinese rendering; the form's texts stay as built.
        QCOMPARE(text("action_C"), QStringLiteral("连接"));
        QCOMPARE(title("menu_device"), QStringLiteral("控制(&C)"));
        QCOMPARE(text("action_LPC"), QStringLiteral("电脑..."));
        QCOMPARE(text("action_Select"), QStringLiteral("主界面"));
        QCOMPARE(text("action_SUB1"), QStringLiteral("SUB1"));
        QCOMPARE(title("menu_FootSW_2"), QStringLiteral("脚踏开关(2)"));

        // The file is removed so that any write becomes detectable.
        QFile::remove(QString::fromLatin1(SettingsPath));
        chinese->trigger();   // already in effect: nothing written
        QCoreApplication::processEvents();
        QVERIFY(!iniContains(QStringLiteral("language")));

        // QTRY waits because the new texts arrive through a language-change event.
        english->trigger();
        QTRY_COMPARE(text("action_C"), QStringLiteral("Connect"));
        QVERIFY(english->isChecked() && !chinese->isChecked());
        // Index 1, and a stored language of 1, record English.
        QCOMPARE(Probe::languageIndex(w.get()), 1);
        QCOMPARE(iniValue(QStringLiteral("language")), QStringLiteral("1"));

        const struct { const char *name; const char *english; } entries[] = {
            {"action_C", "Connect"}, {"action_D", "Disconnect"}, {"action_E", "Exit"},
            {"action_network", "Network..."}, {"action_about", "About..."}, {"action_LPC", "PC..."},
            {"action_SPC", "PC..."}, {"action_Select", "Main  Interface"}, {"action_Param", "Param Interface"},
            {"action_Insert_Tone", "EQ Insert"}, {"action_Chinese", "Chinese"}, {"action_English", "English"},
            {"action_FX1_FX2", "Fx1+Fx2"},
            // Entries without a code text keep the form's texts.
            {"action_L1", "1"}, {"action_S12", "12"}, {"action_MP3_P", "MP3"}, {"action_USB_R", "USB"},
            {"action_SUB1", "SUB1"}, {"action_AUX2", "AUX2"},
        };
        for (const auto &e : entries)
            QCOMPARE(text(e.name), QString::fromUtf8(e.english));
        const struct { const char *name; const char *english; } menus[] = {
            {"menu_device", "Control(&C)"}, {"menu_interface", "Interface(&I)"}, {"menu_LoadSave", "Save/Load(&M)"},
            {"menu_System", "SystemSettings(&S)"}, {"menu_help", "Help(&H)"}, {"menu_call", "Mode Call"},
            {"menu_save", "Mode Save"}, {"menu_playDevice", "Play Device"}, {"menu_RecordDevice", "Record Device"},
            {"menu_FootSW", "Foot Switch(1)"}, {"menu_FootSW_2", "Foot Switch(2)"}, {"menu_MixEdit", "Mix Edit"},
            {"menu_language", "Language"},
        };
        for (const auto &m : menus)
            QCOMPARE(title(m.name), QString::fromUtf8(m.english));
        // Tool tips of the MP3 buttons and the EQ dialog's title also follow the switch.
        QCOMPARE(Probe::mp3Previous(w.get())->toolTip(), QStringLiteral("A Song"));
        QCOMPARE(Probe::mp3Next(w.get())->toolTip(), QStringLiteral("The Next Song"));
        QCOMPARE(Probe::tone(w.get())->windowTitle(), QStringLiteral("EQ Insert"));

        // A dialog made after the switch shows the new language.
        w->findChild<QAction *>(QStringLiteral("action_about"))->trigger();
        // The about dialog reports the English title and text.
        QCOMPARE(m_dialogs.last().title, QStringLiteral("About"));
        QCOMPARE(m_dialogs.last().text, QStringLiteral("Versions：V1.1.1\n\nModel：M9TX-Mixer Control \n\nDate：2024.1.19"));

        chinese->trigger();
        QTRY_COMPARE(text("action_C"), QStringLiteral("连接"));
        // Going back to Chinese stores 0 and retitles the EQ dialog.
        QCOMPARE(iniValue(QStringLiteral("language")), QStringLiteral("0"));
        QCOMPARE(Probe::tone(w.get())->windowTitle(), QStringLiteral("音色嵌入"));
        qApp->removeTranslator(&translator);
    }

    void mp3ButtonLooks()
    {
        auto w = makeWindow();
        QVERIFY(Probe::mp3Play(w.get())->styleSheet().contains(QLatin1String(":/new/prefix1/image/play.png")));
        QVERIFY(Probe::mp3Mode(w.get())->styleSheet().contains(QLatin1String("width:26px")));
        // State 1 sets the pause look and its tool tip.
        w->Mp3CurrentStatus(1);
        QVERIFY(Probe::mp3Play(w.get())->styleSheet().contains(QLatin1String("pause_hover.png")));
        QCOMPARE(Probe::mp3Play(w.get())->toolTip(), QStringLiteral("暂停"));
        // An unknown state leaves look and tool tip as they were.
        w->Mp3CurrentStatus(9);   // unknown state: unchanged
        QCOMPARE(Probe::mp3Play(w.get())->toolTip(), QStringLiteral("暂停"));
        // Mode 3 sets the shuffle look and its tool tip.
        w->Mp3PlayMode(3);
        QVERIFY(Probe::mp3Mode(w.get())->styleSheet().contains(QLatin1String("shuffling.png")));
        QCOMPARE(Probe::mp3Mode(w.get())->toolTip(), QStringLiteral("随机播放"));
        // Turning the MP3 mode on unhides every MP3 widget.
        w->Mp3ShowMode(true);
        for (QWidget *mp3 : Probe::mp3Widgets(w.get()))
            QVERIFY(!mp3->isHidden());
    }

    // Every sheet set in code parses without a complaint, in every state the
    // window and the shared looks can take.
    void styleSheetsParseCleanly()
    {
        g_cssWarnings.clear();
        g_previousHandler = qInstallMessageHandler(cssWarningHandler);
        {
            auto w = makeWindow();
            w->show();
            // Each play state from 1 to 4 and each mode from 1 to 3, so every variant of those
            // sheets is set at least once before polishing.
            for (int state = 1; state <= 4; ++state)
                w->Mp3CurrentStatus(state);
            for (int mode = 1; mode <= 3; ++mode)
                w->Mp3PlayMode(mode);
            w->Mp3ShowMode(true);
            polishAll(w.get());
            DAbout about(w.get());
            polishAll(&about);
            QToolButton button;
            // Both shared styles get each of the two flag values, with a polish after every set so
            // each resulting sheet parses.
            for (int flag : {0, 127}) {
                AllData::setOnOffStyle(flag, &button);
                button.ensurePolished();
                AllData::setPrePostStyle(flag, &button);
                button.ensurePolished();
            }
            // A list view without a parent, whose scroll bar is polished on its own as well.
            DListView list(nullptr);
            polishAll(&list);
            list.verticalScrollBar()->ensurePolished();
        }
        // The handler is restored before the check, so the failure message prints through the
        // normal path.
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(g_cssWarnings.isEmpty(), qPrintable(g_cssWarnings.join(QLatin1Char('\n'))));
    }

    // rgba() with the four values that rgb() was given draws the same pixels.
    void alphaColoursDrawAsBefore_data()
    {
        QTest::addColumn<QString>("colour");
        // Each row is four comma-separated values, with spacing as in sheets used elsewhere.
        for (const char *c : {"0,0,0,160", "0, 160, 230,0", "83, 26, 26,0", "222, 222, 222,0", "255,255,255,0"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void alphaColoursDrawAsBefore()
    {
        QFETCH(QString, colour);
        // %1 becomes the function name, %2 the row's values.
        const QString sheet = QStringLiteral("QLabel{background-color: %1(%2);}");
        // Parser messages are caught so they stay out of the output; this test only compares
        // pixels.
        g_previousHandler = qInstallMessageHandler(cssWarningHandler);
        const QImage before = rendered(sheet.arg(QLatin1String("rgb"), colour));
        const QImage after = rendered(sheet.arg(QLatin1String("rgba"), colour));
        qInstallMessageHandler(g_previousHandler);
        // Two null images would compare equal, so the first must be a real drawing.
        QVERIFY(!before.isNull());
        QCOMPARE(after, before);
    }

    // The status bar from the left: spacer, the five buttons, spacer,
    // separator, song, file count, time; the link icon stands at the right end.
    void statusBarLayout()
    {
        auto w = makeWindow();
        QStatusBar *bar = w->statusBar();
        QList<QLabel *> spacers;
        // Direct children of the bar that are neither the link icon nor an MP3 label count as
        // spacers.
        for (QLabel *l : bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (l != Probe::linkIcon(w.get()) && !Probe::mp3Labels(w.get()).contains(l))
                spacers << l;
        QCOMPARE(spacers.size(), 2);
        for (QLabel *l : spacers) {
            QCOMPARE(l->minimumHeight(), 20);
            QCOMPARE(l->maximumHeight(), 20);
            QCOMPARE(l->minimumWidth(), 20);
            QVERIFY(l->text().isEmpty());
        }
        const QString framed = QStringLiteral(
            "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
        const QList<QLabel *> labels = Probe::mp3Labels(w.get());   // count, time, song, separator
        for (QLabel *l : labels) {
            QCOMPARE(l->parentWidget(), static_cast<QWidget *>(bar));
            QCOMPARE(l->maximumHeight(), 20);
            QCOMPARE(l->minimumHeight(), 20);
            QCOMPARE(l->alignment(), Qt::AlignCenter);
            // The time label, second in the list, has only a colour; the others carry a right
            // border as a separator.
            QCOMPARE(l->styleSheet(), l == labels.at(1) ? QStringLiteral("color:rgb(255,255,255)") : framed);
        }
        QCOMPARE(Probe::linkIcon(w.get())->maximumHeight(), 20);
        QCOMPARE(Probe::mp3Play(w.get())->styleSheet(),
                 QStringLiteral("QToolButton{height:20px;width:20px;border:0px;background-color: rgba(0, 160, 230,0);"
                                "border-image: url(:/new/prefix1/image/play.png);}"
                                "QToolButton:hover{border-image: url(:/new/prefix1/image/play_hover.png);}"
                                "QToolButton:pressed{border-image: url(:/new/prefix1/image/play.png);}"));
        // Ids 0 to 4 in the button group map to previous, play, next, mode and record, the ids
        // MP3_ButtonSlot receives.
        const QList<QAbstractButton *> ids = {Probe::mp3Previous(w.get()), Probe::mp3Play(w.get()),
                                              Probe::mp3Next(w.get()), Probe::mp3Mode(w.get()),
                                              Probe::mp3Record(w.get())};
        for (int id = 0; id < ids.size(); ++id)
            QCOMPARE(Probe::mp3Buttons(w.get())->button(id), ids.at(id));

        // Left to right on screen, everything shown and given some width.
        w->Mp3ShowMode(true);
        for (QLabel *l : labels)
            l->setText(QStringLiteral("x"));
        Probe::linkIcon(w.get())->setText(QStringLiteral("x"));
        // Shown in normal state and exposed, so the bar has been laid out before positions are
        // read.
        w->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The two spacers look alike: either may be the left one.
        QList<QWidget *> sorted = {spacers.at(0), spacers.at(1), Probe::mp3Previous(w.get()),
                                   Probe::mp3Play(w.get()), Probe::mp3Next(w.get()), Probe::mp3Mode(w.get()),
                                   Probe::mp3Record(w.get()), labels.at(3), labels.at(2), labels.at(0),
                                   labels.at(1), Probe::linkIcon(w.get())};
        // Sorted by x, the list gives left-to-right order on screen.
        std::sort(sorted.begin(), sorted.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        // The spacers land at positions 0 and 6; both are blanked so the comparison does not
        // depend on which spacer is which.
        QVERIFY(spacers.contains(static_cast<QLabel *>(sorted.at(0))));
        QVERIFY(spacers.contains(static_cast<QLabel *>(sorted.at(6))));
        sorted[0] = sorted[6] = nullptr;
        const QList<QWidget *> expected = {nullptr, Probe::mp3Previous(w.get()), Probe::mp3Play(w.get()),
                                           Probe::mp3Next(w.get()), Probe::mp3Mode(w.get()),
                                           Probe::mp3Record(w.get()), nullptr, labels.at(3), labels.at(2),
                                           labels.at(0), labels.at(1), Probe::linkIcon(w.get())};
        QCOMPARE(sorted, expected);
        // The icon's right edge lies within 40 pixels of the bar's right end.
        QVERIFY(Probe::linkIcon(w.get())->geometry().right() > bar->width() - 40);
    }

    void titleStripMeters()
    {
        auto w = makeWindow();
        auto *strip = w->findChild<TitelAllLevel *>(QStringLiteral("widget_titelLevel"));
        QVERIFY(strip);
        QStringList captions;
        // 43 meters, indexes 0 to 42: stereo at 24 to 31 and at 42, mono elsewhere.
        for (int ch = 0; ch < 43; ++ch) {
            QWidget *m = strip->meter(ch);
            QVERIFY(m);
            QCOMPARE(m->objectName(), QStringLiteral("widget_LEV_%1").arg(ch));
            const bool stereo = (ch >= 24 && ch <= 31) || ch == 42;
            QCOMPARE(qobject_cast<NewVumeter2 *>(m) != nullptr, stereo);
            QCOMPARE(qobject_cast<NewVumeter1 *>(m) != nullptr, !stereo);
            captions << static_cast<LevelMeter *>(m)->getText();
        }
        // Indexes outside 0 to 42 give null.
        QVERIFY(!strip->meter(43));
        QVERIFY(!strip->meter(-1));
        QStringList expected;
        for (int n = 1; n <= 24; ++n)
            expected << QString::number(n);
        // After the 24 numbered inputs come ST1, ST2, D, R and 1 to 4, then S1 to S8, A1, A2 and
        // M: 43 captions in all.
        expected << "ST1" << "ST2" << "D" << "R" << "1" << "2" << "3" << "4";
        for (int n = 1; n <= 8; ++n)
            expected << QStringLiteral("S%1").arg(n);
        expected << "A1" << "A2" << "M";
        QCOMPARE(captions, expected);
        // Two stereo meters with different caption font sizes.
        QCOMPARE(static_cast<NewVumeter2 *>(strip->meter(24))->getFontSize(), 28);
        QCOMPARE(static_cast<NewVumeter2 *>(strip->meter(26))->getFontSize(), 38);

        // Levels follow the store on every announcement; the meter clamps.
        for (int ch = 0; ch < 28; ++ch) {
            // The checks below show the mapping: input 25 drives meter 25, effect 2 drives meter
            // 30 and output 3 drives meter 35. Meter 30 reads 200, clamps it to 127 and leaves the
            // store at 200; meter 35 reads 50 + 3 = 53.
            AllData::inputChannels[ch].meter[0] = ch;
            AllData::inputChannels[ch].meter[1] = 100 + ch;
        }
        AllData::effectChannels[2].meter[0] = 200;
        AllData::effectChannels[2].meter[1] = 7;
        for (int i = 0; i < 11; ++i) {
            AllData::outputChannels[i].meter[0] = 50 + i;
            AllData::outputChannels[i].meter[1] = 90;
        }
        emit w->vumeterChange();
        auto level = [&](int ch) { return static_cast<LevelMeter *>(strip->meter(ch))->getLeftValue(); };
        auto right = [&](int ch) { return static_cast<LevelMeter *>(strip->meter(ch))->getRightValue(); };
        QCOMPARE(level(3), 3.0);
        QCOMPARE(right(3), 0.0);   // mono: one level only
        QCOMPARE(level(25), 25.0);
        QCOMPARE(right(25), 125.0);
        QCOMPARE(level(30), 127.0);
        QCOMPARE(AllData::effectChannels[2].meter[0], 200);
        QCOMPARE(right(30), 7.0);
        QCOMPARE(level(35), 53.0);
        QCOMPARE(level(42), 60.0);
        QCOMPARE(right(42), 90.0);

        // Zeroing every level and announcing again brings all 43 meters to 0, so meters follow
        // falling values as well as rising ones.
        for (auto &c : AllData::inputChannels)
            c.meter[0] = c.meter[1] = 0;
        for (auto &c : AllData::effectChannels)
            c.meter[0] = c.meter[1] = 0;
        for (auto &c : AllData::outputChannels)
            c.meter[0] = c.meter[1] = 0;
        emit w->vumeterChange();
        for (int ch = 0; ch < 43; ++ch)
            QCOMPARE(level(ch), 0.0);
    }

    void titleStripPress_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("button");
        // Different buttons on each kind of meter: mono input, stereo input, effect, aux output
        // and main.
        QTest::newRow("mono, left") << 0 << int(Qt::LeftButton);
        QTest::newRow("stereo, right") << 25 << int(Qt::RightButton);
        QTest::newRow("effect, middle") << 29 << int(Qt::MiddleButton);
        QTest::newRow("aux, left") << 41 << int(Qt::LeftButton);
        QTest::newRow("main, right") << 42 << int(Qt::RightButton);
    }

    void titleStripPress()
    {
        QFETCH(int, channel);
        QFETCH(int, button);
        auto w = makeWindow();
        w->show();
        // Shown and exposed so mouse events reach a laid-out meter.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *strip = w->findChild<TitelAllLevel *>(QStringLiteral("widget_titelLevel"));
        QSignalSpy spy(strip, &TitelAllLevel::enterInterface);
        QWidget *m = strip->meter(channel);
        QTest::mousePress(m, Qt::MouseButton(button), Qt::NoModifier, m->rect().center());
        // One signal carrying the meter index, which also becomes the current channel, with the
        // detail page shown.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), channel);
        QCOMPARE(AllData::currentChannel, channel);
        QCOMPARE(Probe::pages(w.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(w.get())));
    }

    void titleStripOtherEvents()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *strip = w->findChild<TitelAllLevel *>(QStringLiteral("widget_titelLevel"));
        QSignalSpy spy(strip, &TitelAllLevel::enterInterface);
        // Presses on captions, inner widgets and the strip's own corner emit nothing.
        for (const char *name : {"label_T_CH3", "label_T_CH3_2", "widget_12", "widget_2"}) {
            auto *other = strip->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(other, name);
            QTest::mousePress(other, Qt::LeftButton, Qt::NoModifier, other->rect().center());
        }
        QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(spy.count(), 0);

        // A double click is one press, a release and a double-click event.
        QWidget *m = strip->meter(10);
        QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, m->rect().center());
        QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, m->rect().center());
        QTest::mouseDClick(m, Qt::LeftButton, Qt::NoModifier, m->rect().center());
        // Only the press emits; the release and the double-click event add nothing.
        QCOMPARE(spy.count(), 1);

        // enterMain reaches the overview and refreshes it.
        QSignalSpy mainSpy(strip, &TitelAllLevel::enterMain);
        AllData::customChannelNames[1] = QStringLiteral("Bass");
        strip->EnterMain();
        QCOMPARE(mainSpy.count(), 1);
        QCOMPARE(Probe::pages(w.get())->currentWidget(), static_cast<QWidget *>(Probe::selectView(w.get())));
        // The CH2 field shows customChannelNames[1].
        QCOMPARE(Probe::selectView(w.get())->findChild<QLineEdit *>(QStringLiteral("lineEdit_Name_CH2"))->text(),
                 QStringLiteral("Bass"));
        // Cleared so later tests find the second name empty.
        AllData::customChannelNames[1].clear();
    }

    void linkWorkerEndsWithWindow()
    {
        auto w = makeWindow();
        communication::CommunicationExecute *link = Probe::link(w.get());
        QThread *thread = link->workerThread();
        QVERIFY(thread && thread->isRunning());
        // A QPointer turns null if the thread object is deleted, so the final check accepts either
        // a deleted thread or a finished one.
        QPointer<QThread> watched(thread);
        // Ends the worker and clears the window's link pointer.
        w->shutdownLink();
        QVERIFY(!Probe::link(w.get()));
        w->shutdownLink();   // twice is harmless
        QVERIFY(!watched || watched->isFinished());
    }
};

// QTEST_MAIN builds the application object and runs each private slot above as a test, each _data
// slot supplying the rows of the test that shares its name.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
