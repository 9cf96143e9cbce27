/*
 * Runs the main window: it builds the menus, two stacked pages, the status-bar MP3 controls and a
 * link worker, and routes every frame from the pages, the window and the graphic-EQ dialog to that
 * worker. A connection tries matching serial ports first, then the saved network address. It then
 * goes through identity, connect result and full-state dump, watched by one single-shot answer
 * timer that linkDown stops. Incoming batches are drained a bounded number of payloads per turn
 * and decoded by MixerMessage. Handlers then update the AllData store, menus, pages and overlay,
 * and notices open without blocking.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <memory>
#include <type_traits>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QResizeEvent>
#include <QSaveFile>
#include <QSerialPortInfo>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "alldata.h"
#include "communicationexecute.h"
#include "dabout.h"
#include "latebuild.h"
#include "linkframe.h"
#include "linkstatus.h"
#include "mainview.h"
#include "mixermessage.h"
#include "networkdialog.h"
#include "qsingleapplication.h"
#include "selectview.h"
#include "startup.h"
#include "titelalllevel.h"
#include "tone.h"
#include "usersettings.h"

#include "debugline.h"

namespace {

// Resource folder for the status-bar button images; setMp3ButtonImage puts it in front of both the
// normal and the hover file name.
const char ImagePrefix[] = ":/new/prefix1/image/";
// Payloads handled in one go before the event loop gets its turn (paint,
// input, the link's status); the rest follows in a posted call.
const int PayloadsPerPass = 256;

// Every text the window sets itself is looked up in the "QLabel" context, so a retranslation has
// to use the same source strings as the first setting.
QString labelText(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

// An address typed with padded octets ("192.168.001.010") would be read as
// octal by the socket layer: give every decimal octet without leading zeros.
QString normalisedHost(const QString &text)
{
    const QString host = text.trimmed();
    const QStringList parts = host.split(QLatin1Char('.'));
    // A host name, an IPv6 address or any text without exactly four dot-separated parts goes on
    // trimmed but otherwise as typed.
    if (parts.size() != 4)
        return host;
    QStringList octets;
    for (const QString &part : parts) {
        // An empty or over-long part ("1..2.3", "0001") or a non-digit means this is no plain
        // dotted address, and the text is kept as it is.
        if (part.isEmpty() || part.size() > 3)
            return host;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return host;
        // Base 10 drops the padding: "010" gives 10, not 8. "256" parses, but the range check
        // below refuses it.
        const int value = part.toInt(nullptr, 10);
        if (value > 255)
            return host;
        octets << QString::number(value);
    }
    return octets.join(QLatin1Char('.'));
}

// A preset file name the open dialog lists: a name without an extension (or
// ending in a bare dot) gets the filter's, as the platform's save dialog adds
// it; a name that has one is kept, whatever it is, and so is a folder, which
// cannot be written. The folder part does not count, dots in it included.
QString presetFilePath(const QString &chosen)
{
    const QLatin1String suffix("ov");
    if (QFileInfo(chosen).isDir())
        return chosen;
    // With no slash, lastIndexOf gives -1, so nameStart is 0 and the whole text counts as the
    // name.
    const int nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = chosen.lastIndexOf(QLatin1Char('.'));
    // A dot only in the folder part counts as none. "/a.b/scene" has its dot at 2 and nameStart at
    // 5, so it becomes "/a.b/scene.ov"; "scene" becomes "scene.ov".
    if (dot < nameStart)
        return chosen + QLatin1Char('.') + suffix;
    // A trailing dot only lacks the letters: "scene." becomes "scene.ov", while "scene.txt" is
    // returned unchanged.
    if (dot == chosen.size() - 1)
        return chosen + suffix;
    return chosen;
}

// The port text as a decimal number; a text that is not one gives 0.
int decimalPort(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are dropped before parsing. " 8080 " gives 8080; "80a" or "0x1F90" fail
    // base-10 parsing and give 0.
    const int port = text.trimmed().toInt(&ok, 10);
    return ok ? port : 0;
}

// The start values every channel kind shares: switches on, fader down, cut
// filters open, the EQ flat over its first bands.
template<typename Record, typename Frequency>
void writeStripDefaults(Record &c, int bands, Frequency frequency)
{
    c.mute = 127;
    c.pfl = 127;
    c.fader = 0;
    c.lowCutFreq = 20;
    // The low cut sits at 20 and the high cut at the top frequency index, so neither filter
    // removes anything at start.
    c.highCutFreq = AllData::FreqIndexMax;
    c.lowCutType = 1;
    c.highCutType = 1;
    c.eqSwitch = 0;
    // Only the first bands entries of the EQ arrays are written; frequency maps a band index to
    // its start value.
    for (int k = 0; k < bands; ++k) {
        c.eqGain[k] = 120;
        c.eqQ[k] = 3;
        c.eqFreq[k] = frequency(k);
    }
}

// Zero guards: a ratio needs two faders above 0 (not sent).
OutputChannelData &guardedMainOut()
{
    // The output array begins at FirstOutput, so the main channel's entry is found at MainChannel
    // minus that offset.
    OutputChannelData &mainOut = AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput];
    // The raise to 1 is written into the store, so every later ratio against the main fader
    // divides by at least 1.
    if (mainOut.fader == 0)
        mainOut.fader = 1;
    return mainOut;
}

// The fader ratio of a linked bus (0-9) to the main fader.
void takeMixEditRatio(int bus)
{
    // The main fader is guarded first, because the ratio below divides by it.
    const OutputChannelData &mainOut = guardedMainOut();
    OutputChannelData &out = AllData::outputChannels[bus];
    if (out.fader == 0)
        out.fader = 1;
    // Example: bus fader 60 and main fader 120 give 0.5. A bus at 0 is first raised to 1, giving
    // 1/120.
    AllData::mixEditRatios[bus] = float(double(out.fader) / double(mainOut.fader));
}

} // namespace

template<typename Sender, typename Signal, typename Receiver, typename Slot>
void MainWindow::wire(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    // Only connections Qt accepted are counted, so m_wiredConnections tells how many of the
    // numbered connections exist.
    if (QObject::connect(sender, signal, receiver, slot))
        ++m_wiredConnections;
}

MainWindow::MainWindow(QWidget *parent, Pieces pieces)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , m_pieces(pieces)
{
    // 1-2: form, icon, maximised.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/P47.ico")));
    setWindowState(Qt::WindowMaximized);

    // 3: product texts and title.
    AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
    AllData::versionText = QStringLiteral("V1.1.1");
    AllData::dateText = QStringLiteral("2024.1.19");
    // This is the not-connected title; handleResult adds a connected suffix, and linkDown and
    // disconnectFromMixer put this one back.
    setWindowTitle(AllData::titleText + AllData::versionText);

    // 4: action groups (connections 1-8); the mix-edit menu stays hidden.
    createActionGroups();
    // The mix-edit group is still built and kept in step by syncMixEditState, even though its menu
    // is never shown.
    ui->menu_MixEdit->menuAction()->setVisible(false);

    // 5-6, 8-9: pages, link worker, graphic-EQ dialog (connections 9-29).
    createPages();

    // 10-12: preset folder, store defaults, network target, overview first.
    m_dataPath = QStringLiteral("./data");
    // The store gets its start values before anything reads it: the running-program record, the
    // pages' refresh and the menus all take theirs from it.
    writeStoreDefaults();
    noteRunningProgram();
    // Fills AllData::networkSettings, which openTcpTarget reads on each connection attempt.
    loadNetworkSettings();
    m_selectView->refreshAll();
    m_pages->setCurrentWidget(m_selectView);

    // 13: the full-window message overlay.
    m_overlay = new QLabel(this);
    QFont overlayFont = m_overlay->font();
    overlayFont.setPointSize(14);
    overlayFont.setBold(true);
    m_overlay->setFont(overlayFont);
    // The overlay covers the whole window; resizeEvent and showOverlayMessage keep it at the
    // window's size.
    m_overlay->setGeometry(0, 0, width(), height());
    m_overlay->setAlignment(Qt::AlignCenter);
    // Plain text, because the overlay shows translated messages and nothing here should be taken
    // as markup.
    m_overlay->setTextFormat(Qt::PlainText);
    m_overlay->setStyleSheet(QStringLiteral("QLabel{background-color: rgba(0,0,0,160);color:rgb(200,200,200)}"));
    m_overlay->hide();

    // 14-18: link icon, MP3 part and status bar (connections 30-36).
    createStatusBar();

    // The wait for the mixer's answer while an operation is in progress.
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setTimerType(Qt::PreciseTimer);
    // Every wait uses this interval unless setAnswerTimeout changes it; startWait restarts it in
    // full, and waitTimedOut runs when it runs out.
    m_waitTimer->setInterval(DefaultAnswerTimeoutMs);
    connect(m_waitTimer, &QTimer::timeout, this, &MainWindow::waitTimedOut);

    // Watch the frames going out for effect-program changes, whoever sends
    // them, so that only answers to our own changes are taken.
    const auto note = [this](const QByteArray &, const QByteArray &frame) { noteOutgoingFrame(frame); };
    // These three use connect directly, so they are not counted in m_wiredConnections; tone() adds
    // the same watch for the dialog.
    connect(this, &MainWindow::CommunicationWrite, this, note);
    connect(m_mainView, &MainView::CommunicationWrite, this, note);
    connect(m_selectView, &SelectView::CommunicationWrite, this, note);

    // The rest waits for the first frame; one piece per turn of the event
    // loop, so that input, paint and the link keep their turns.
    m_pieceTimer = new QTimer(this);
    // An interval of 0 fires on each turn of the event loop. Only paintEvent starts it, and only
    // in the after-first-paint mode.
    m_pieceTimer->setInterval(0);
    connect(m_pieceTimer, &QTimer::timeout, this, [this] {
        // buildNextPiece gives false once nothing is left to build, and the timer stops for good.
        if (!buildNextPiece())
            m_pieceTimer->stop();
    });
}

Tone *MainWindow::tone()
{
    // The dialog is made once, then kept, so its connections below are also made only once.
    if (m_tone)
        return m_tone;
    {
        // The guard object lives only while the Tone is built; its flag is true in the
        // after-first-paint mode.
        const LateBuild asWithTheWindow(m_pieces == Pieces::AfterFirstPaint);
        m_tone = new Tone(this);
    }
    // 12 and 15.
    wire(this, &MainWindow::Synchronized_sign, m_tone, &Tone::setSynchronized);
    // The dialog's frames go to the worker like the pages' frames, through the same two-argument
    // write slot.
    wire(m_tone, &Tone::CommunicationWrite, m_link,
         qOverload<const QByteArray &, const QByteArray &>(&communication::CommunicationExecute::onWrite));
    connect(m_tone, &Tone::CommunicationWrite, this,
            [this](const QByteArray &, const QByteArray &frame) { noteOutgoingFrame(frame); });
    // A language change before the dialog existed never reached it, so the flag set in changeEvent
    // makes it catch up here.
    if (m_languageChanged) {
        // What the window's own language change does for the dialog.
        m_tone->retranslate();
        LateBuild::catchUp(m_tone, true);
    }
    return m_tone;
}

bool MainWindow::buildNextPiece()
{
    // Order of pieces: one page editor per call while any is left, then the graphic-EQ dialog,
    // then the channel page's first show. A true result means something was done.
    if (m_mainView->buildNextEditor())
        return true;
    if (!m_tone) {
        tone();
        return true;
    }
    // Last, and only while the window waits: the channel page's first show.
    return m_pieces == Pieces::AfterFirstPaint && m_painted && m_mainView->prepareFirstShow(m_pages->currentWidget()->geometry());
}

void MainWindow::buildAllPieces()
{
    // Builds every remaining piece at once, without giving the event loop a turn in between.
    while (buildNextPiece()) {
    }
}

bool MainWindow::allPiecesBuilt() const
{
    // True once the dialog and every page editor exist; the first-show step is not part of this
    // check.
    return m_tone && m_mainView->editorsBuilt();
}

bool MainWindow::buildingPieces() const
{
    // True only while the piece timer is running, that is, from the first paint until
    // buildNextPiece reports that nothing is left.
    return m_pieceTimer->isActive();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the piece timer starts from within the first complete paint.
    QMainWindow::paintEvent(event);
    // The timer's first turn comes after this frame is complete.
    if (!m_painted) {
        // m_painted is set once and never cleared, so later paints never restart the timer.
        m_painted = true;
        if (m_pieces == Pieces::AfterFirstPaint)
            m_pieceTimer->start();
    }
}

MainWindow::~MainWindow()
{
    // The link worker has no parent, since it was made with plain new, so it is shut down and
    // deleted here before the form goes.
    shutdownLink();
    delete ui;
}

void MainWindow::shutdownLink()
{
    // m_link is set to null below, so a second call does nothing.
    if (!m_link)
        return;
    m_link->shutdown();
    delete m_link;
    m_link = nullptr;
}

void MainWindow::createActionGroups()
{
    // One row per action group: the member that receives the group, its entries, whether only one
    // may be checked, and the slot its triggers go to.
    struct ActionGroupRow {
        QActionGroup **group;
        QList<QAction *> actions;
        bool exclusive;
        void (MainWindow::*slot)(QAction *);
    };
    QList<QAction *> load, save, mixEdit;
    // Load and save entries are found by object name, action_L1 to action_LN and action_S1 to
    // action_SN, in number order.
    for (int n = 1; n <= AllData::UserModeCount; ++n) {
        load << findChild<QAction *>(QStringLiteral("action_L%1").arg(n));
        save << findChild<QAction *>(QStringLiteral("action_S%1").arg(n));
    }
    // The PC entry comes after the numbered ones, so entry n-1 holds user mode n; FindAction_load
    // and checkGroupEntry count on that.
    load << ui->action_LPC;
    save << ui->action_SPC;
    mixEdit << ui->action_SUB1 << ui->action_SUB2 << ui->action_SUB3 << ui->action_SUB4 << ui->action_SUB5
            << ui->action_SUB6 << ui->action_SUB7 << ui->action_SUB8 << ui->action_AUX1 << ui->action_AUX2;

    // The mix-edit group is the only one that is not exclusive, so several buses can be linked at
    // the same time.
    const ActionGroupRow rows[] = {
        {&m_loadGroup, load, true, &MainWindow::action_Load},
        {&m_saveGroup, save, true, &MainWindow::action_Save},
        {&m_footSwitchGroup, {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2}, true, &MainWindow::action_FootSW},
        {&m_footSwitch2Group, {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4}, true, &MainWindow::action_FootSW_2},
        {&m_recordGroup, {ui->action_MP3_R, ui->action_USB_R}, true, &MainWindow::action_Record},
        {&m_playGroup, {ui->action_MP3_P, ui->action_USB_P}, true, &MainWindow::action_Play},
        {&m_languageGroup, {ui->action_Chinese, ui->action_English}, true, &MainWindow::action_Language},
        {&m_mixEditGroup, mixEdit, false, &MainWindow::action_Edit},
    };
    for (const ActionGroupRow &row : rows) {
        auto *group = new QActionGroup(this);
        for (QAction *action : row.actions)
            group->addAction(action);
        group->setExclusive(row.exclusive);
        // Eight rows give connections 1-8; each group's triggered signal carries the chosen action
        // to the row's slot.
        wire(group, &QActionGroup::triggered, this, row.slot);
        *row.group = group;
    }
}

void MainWindow::createPages()
{
    using communication::CommunicationExecute;

    // In the at-once mode the editors are built in MainView's constructor; otherwise each is built
    // on first use or by the piece timer.
    m_mainView = new MainView(ui->widget_mainView, m_pieces == Pieces::AtOnce ? MainView::EditorBuild::InConstructor
                                                                              : MainView::EditorBuild::OnFirstUse);
    // The editors ask the window's link state and run their boxes as the window does.
    m_mainView->setLinkQuery([this] { return m_connected != 0; });
    m_mainView->setDialogRunner([this](QDialog &dialog) { return runDialog(dialog); });
    m_selectView = new SelectView(ui->widget_mainView);
    m_selectView->setDialogRunner([this](QDialog &dialog) { return runDialog(dialog); });
    // Both pages share one stacked layout on the same holder widget. The constructor then makes
    // the select page current.
    m_pages = new QStackedLayout(ui->widget_mainView);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_mainView);
    m_pages->addWidget(m_selectView);

    // 9 (made once: a second copy would run every enter click twice).
    wire(m_selectView, &SelectView::enterInterface, this, &MainWindow::enterInterface);

    // m_connected is the single connected flag; the link query, closeEvent and most handlers test
    // it.
    m_connected = 0;
    m_link = new CommunicationExecute;
    m_heartbeat = new QTimer(this);
    // The interval is set now, but the heartbeat starts only after a full-state dump or effect
    // data has arrived on a live connection.
    m_heartbeat->setInterval(HeartbeatMs);

    // 10-14: page synchronisation and page requests.
    wire(this, &MainWindow::Synchronized_sign, m_selectView, &SelectView::setSynchronized);
    wire(this, &MainWindow::Synchronized_sign, m_mainView, &MainView::setSynchronized);
    // 12 (and 15) with the dialog.
    if (m_pieces == Pieces::AtOnce)
        tone();
    wire(m_mainView, &MainView::enterSelectWindow, this, &MainWindow::enterSelectWindow);
    wire(m_mainView, &MainView::interfaceEnabled, this, &MainWindow::interfaceEnabled);

    // 15-25: to and from the link worker (queued: it lives in its own thread).
    const auto queueFrame = qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite);
    wire(m_mainView, &MainView::CommunicationWrite, m_link, queueFrame);
    wire(m_selectView, &SelectView::CommunicationWrite, m_link, queueFrame);
    wire(this, &MainWindow::CommunicationWrite, m_link, queueFrame);
    wire(this, &MainWindow::commclose, m_link, &CommunicationExecute::Close);
    wire(this, qOverload<QString>(&MainWindow::Init), m_link,
         qOverload<const QString &>(&CommunicationExecute::init));
    wire(this, qOverload<QString, int>(&MainWindow::Init), m_link,
         qOverload<const QString &, int>(&CommunicationExecute::init));
    // IoWrite uses the one-argument onWrite; sendReply sends its ready-built reply frame through
    // it.
    wire(this, &MainWindow::IoWrite, m_link, qOverload<const QByteArray &>(&CommunicationExecute::onWrite));
    // Results come back from the worker: open results go to CommInitStatus, read payloads to
    // onResponseBatch and link faults to CommunicationCheckout.
    wire(m_link, &CommunicationExecute::InitStatus, this, &MainWindow::CommInitStatus);
    wire(m_link, &CommunicationExecute::responseBatch, this, &MainWindow::onResponseBatch);
    wire(m_link, &CommunicationExecute::exception_signals, this, &MainWindow::CommunicationCheckout);

    // 26-29: heartbeat, meters, title strip.
    wire(m_heartbeat, &QTimer::timeout, this, &MainWindow::timeDetectionConnStatus);
    wire(this, &MainWindow::vumeterChange, m_selectView, &SelectView::UpdateVumeter);
    wire(this, &MainWindow::vumeterChange, m_mainView, &MainView::UpdateVumeter);
    // The title strip can ask for a channel like the select page does, through the same
    // enterInterface.
    wire(ui->widget_titelLevel, &TitelAllLevel::enterInterface, this, &MainWindow::enterInterface);
}

void MainWindow::setMp3ButtonImage(QToolButton *button, const QString &image, const QString &hover, int width)
{
    const QString prefix = QString::fromLatin1(ImagePrefix);
    // %1 is taken by the width, so the second arg call fills %2, %3 and %4. Example: "play.png",
    // "play_hover.png" and 20 give a 20 px button using the prefixed play image, or the hover
    // image under the pointer.
    button->setStyleSheet(QStringLiteral("QToolButton{height:20px;width:%1px;border:0px;"
                                         "background-color: rgba(0, 160, 230,0);border-image: url(%2%3);}"
                                         "QToolButton:hover{border-image: url(%2%4);}"
                                         "QToolButton:pressed{border-image: url(%2%3);}")
                              .arg(width)
                              .arg(prefix, image, hover));
}

void MainWindow::createStatusBar()
{
    m_linkIcon = new QLabel(this);

    struct Mp3ButtonRow {
        QToolButton **button;
        int id;
        const char *image;
        const char *hover;
        int width;
    };
    // The ids 0-4 are what idClicked passes to MP3_ButtonSlot, whose cases follow this order; the
    // mode button is 26 px wide, the others 20.
    const Mp3ButtonRow buttons[] = {
        {&m_mp3Previous, 0, "skip-previous.png", "skip-previous-hover.png", 20},
        {&m_mp3Play, 1, "play.png", "play_hover.png", 20},
        {&m_mp3Next, 2, "skip-next.png", "skip-next_hover.png", 20},
        {&m_mp3Mode, 3, "cycle.png", "cycle_hover.png", 26},
        {&m_mp3Record, 4, "record.png", "record_hover.png", 20},
    };
    // These connection-state flags start false here; linkDown and handleResult set them again
    // later.
    m_dspInitialising = false;
    m_connectedNoticeShown = false;
    m_pcFileLoad = false;
    m_mp3Buttons = new QButtonGroup(this);
    for (const Mp3ButtonRow &row : buttons) {
        auto *button = new QToolButton(this);
        setMp3ButtonImage(button, QLatin1String(row.image), QLatin1String(row.hover), row.width);
        m_mp3Buttons->addButton(button, row.id);
        *row.button = button;
    }

    // Song names and file counts come from the mixer: never rich text.
    const QString framedLabel = QStringLiteral(
        "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
    // Every MP3 label is plain text and 20 px high, since the texts come from the mixer's status
    // frames.
    auto makeLabel = [this](const QString &style) {
        auto *label = new QLabel(this);
        label->setFixedHeight(20);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(style);
        return label;
    };
    m_mp3CountLabel = makeLabel(framedLabel);
    m_mp3Separator = makeLabel(framedLabel);
    m_mp3SongLabel = makeLabel(framedLabel);
    m_mp3TimeLabel = makeLabel(QStringLiteral("color:rgb(255,255,255)"));
    auto makeSpacer = [this]() {
        auto *spacer = new QLabel(this);
        spacer->setFixedHeight(20);
        spacer->setMinimumWidth(20);
        return spacer;
    };
    QLabel *leftSpacer = makeSpacer();
    QLabel *middleSpacer = makeSpacer();
    m_linkIcon->setFixedHeight(20);

    QStatusBar *bar = ui->statusbar;
    // The link icon is the permanent widget at the bar's right; the rest are added left to right
    // in this list's order.
    bar->addPermanentWidget(m_linkIcon);
    for (QWidget *w : std::initializer_list<QWidget *>{leftSpacer, m_mp3Previous, m_mp3Play, m_mp3Next, m_mp3Mode,
                                                       m_mp3Record, middleSpacer, m_mp3Separator, m_mp3SongLabel,
                                                       m_mp3CountLabel, m_mp3TimeLabel})
        bar->addWidget(w);
    bar->setSizeGripEnabled(false);

    // 30-34.
    wire(m_mp3Buttons, &QButtonGroup::idClicked, this, &MainWindow::MP3_ButtonSlot);
    wire(ui->action_about, &QAction::triggered, this, &MainWindow::About);
    wire(ui->action_network, &QAction::triggered, this, &MainWindow::SetNetWork);
    wire(ui->menu_device, &QMenu::triggered, this, &MainWindow::deviceMenu);
    wire(ui->menu_interface, &QMenu::triggered, this, &MainWindow::interfaceMenu);
    // The MP3 part starts hidden until a status frame reports its presence.
    Mp3ShowMode(false);
    // 35-36.
    wire(ui->widget_titelLevel, &TitelAllLevel::enterMain, this, &MainWindow::enterMain);
    // The title strip's level display updates on every vumeterChange, whichever page is showing.
    wire(this, &MainWindow::vumeterChange, ui->widget_titelLevel, &TitelAllLevel::setLevelValue);
}

void MainWindow::writeStoreDefaults()
{
    // Input bands start at 50 and step 500: k = 0..4 gives 50, 550, 1050, 1550, 2050.
    const auto inputFreq = [](int k) { return 50 + 500 * k; };
    for (InputChannelData &c : AllData::inputChannels) {
        writeStripDefaults(c, 5, inputFreq);
        c.band1Shape = 127;
        c.band4Shape = 127;
        c.compOn = 0;
        c.phase = 0;
        c.pan = AllData::PanCentre;
        for (int k = 0; k < 2; ++k) {
            c.auxPrePost[k] = 0;
            c.auxSend[k] = 0;
        }
        c.toMainL = 0;
        c.toMainR = 0;
        for (int &sub : c.toSub)
            sub = 0;
        c.linkPartner = 100;
    }

    // The graphic-EQ store starts with no inserts and every band at 20.
    for (int &insert : AllData::toneInsert)
        insert = 0;
    for (auto &eq : AllData::toneGain)
        for (int &band : eq)
            band = 20;

    for (EffectChannelData &c : AllData::effectChannels) {
        // Effect channels use the first four of those steps: 50, 550, 1050, 1550.
        writeStripDefaults(c, 4, inputFreq);
        c.band1Shape = 127;
        c.band4Shape = 127;
        for (int k = 0; k < 2; ++k) {
            c.auxSend[k] = 0;
            c.auxPrePost[k] = 0;
        }
        c.mainSend = 0;
        for (int &param : c.effectParam)
            param = 20;
        c.effectType = 1;
    }

    // Steps of 80 up to the seventh band, 200 after it.
    const auto outputFreq = [](int k) { return k < 7 ? 50 + 80 * k : 530 + 200 * (k - 6); };
    for (int i = 0; i < AllData::OutputCount; ++i) {
        OutputChannelData &c = AllData::outputChannels[i];
        writeStripDefaults(c, 15, outputFreq);
        c.balance = AllData::PanCentre;
        c.phase = 0;
        c.compOn = 0;
        // Only the first MixBusCount outputs carry main sends and a mix-edit flag.
        if (i < AllData::MixBusCount) {
            c.toMainL = 0;
            c.toMainR = 0;
            AllData::mixEditFlags[i] = 0;
        }
    }
}

void MainWindow::loadNetworkSettings()
{
    const QString file = userSettingsFile();
    QString value;
    readIniValue(file, QStringLiteral("IP"), value);
    // An empty value gets the default, which is also written back so the settings file holds it
    // from then on; the port is handled the same way.
    if (value.isEmpty()) {
        value = QStringLiteral("192.168.1.1");
        writeIniValue(file, QStringLiteral("IP"), value);
    }
    AllData::networkSettings.ip = value;

    readIniValue(file, QStringLiteral("PORT"), value);
    if (value.isEmpty()) {
        value = QStringLiteral("8080");
        writeIniValue(file, QStringLiteral("PORT"), value);
    }
    AllData::networkSettings.port = value;
}

void MainWindow::setTranslator(QTranslator *translator, int languageIndex)
{
    m_translator = translator;
    m_languageIndex = languageIndex;
    // 0 checks Chinese and 1 English; any other index checks neither entry, but it is still
    // stored.
    if (languageIndex == 0)
        ui->action_Chinese->setChecked(true);
    else if (languageIndex == 1)
        ui->action_English->setChecked(true);
}

void MainWindow::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

int MainWindow::runDialog(QDialog &dialog)
{
    // Every box and dialog of the window, and the pages' through the runners handed to them in
    // createPages, goes through here; a runner set with setDialogRunner replaces exec().
    if (m_dialogRunner)
        return m_dialogRunner(dialog);
    return dialog.exec();
}

void MainWindow::action_Language(QAction *action)
{
    // Any action other than the English entry counts as index 0.
    const int index = action == ui->action_English ? 1 : 0;
    // Choosing the language already in use does nothing, not even the settings write.
    if (index == m_languageIndex)
        return;
    m_languageIndex = index;
    // Loading into the installed translator makes every window re-text itself.
    if (m_translator)
        m_translator->load(QSingleApplication::catalogue(index));
    // The choice is stored even without a translator, so it is still written for a later run.
    writeIniValue(userSettingsFile(), QStringLiteral("language"), QString::number(index));
}

void MainWindow::changeEvent(QEvent *event)
{
    // The window's language change is handled here in full and is not passed on to the base class.
    if (event->type() == QEvent::LanguageChange) {
        m_languageChanged = true;
        retranslateTexts();
        return;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslateTexts()
{
    // The dialog exists only once tone() has made it; if it is made later, tone() retranslates it
    // then.
    if (m_tone)
        m_tone->retranslate();
    m_mp3Previous->setToolTip(labelText("上一曲"));
    m_mp3Next->setToolTip(labelText("下一曲"));
    // Re-running the state and mode setters re-sets those buttons' tooltips in the new language.
    Mp3CurrentStatus(m_mp3Status);
    Mp3PlayMode(AllData::mp3PlayMode);

    // Each entry has a source text to translate and a suffix appended untranslated, such as the
    // "..." after dialog entries.
    const struct { QAction *action; const char *source; const char *suffix; } actions[] = {
        {ui->action_C, "连接(&C)", ""}, {ui->action_D, "断开(&D)", ""}, {ui->action_E, "退出(&E)", ""},
        {ui->action_FX1, "Fx1", ""}, {ui->action_FX2, "Fx2", ""}, {ui->action_FX1_FX2, "Fx1+Fx2", ""},
        {ui->action_FX3, "Fx3", ""}, {ui->action_FX4, "Fx4", ""}, {ui->action_FX3_FX4, "Fx3+Fx4", ""},
        {ui->action_Chinese, "中文", ""}, {ui->action_English, "英文", ""},
        {ui->action_network, "网络设置", "..."}, {ui->action_Select, "选择界面", ""},
        {ui->action_Param, "参数界面", ""}, {ui->action_SPC, "电脑", ""}, {ui->action_LPC, "电脑", ""},
        {ui->action_about, "关于", "..."}, {ui->action_Insert_Tone, "音色嵌入", ""},
    };
    for (const auto &entry : actions)
        entry.action->setText(labelText(entry.source) + QLatin1String(entry.suffix));

    // The two foot-switch menus share one source text and differ only in their "(1)" and "(2)"
    // suffixes.
    const struct { QMenu *menu; const char *source; const char *suffix; } menus[] = {
        {ui->menu_call, "用户模式调用", ""}, {ui->menu_save, "用户模式保存", ""},
        {ui->menu_RecordDevice, "录音设备", ""}, {ui->menu_playDevice, "播放设备", ""},
        {ui->menu_FootSW, "脚踏开关", "(1)"}, {ui->menu_FootSW_2, "脚踏开关", "(2)"},
        {ui->menu_MixEdit, "混合编辑", ""}, {ui->menu_device, "设备", ""},
        {ui->menu_interface, "界面", ""}, {ui->menu_language, "语言", ""},
        {ui->menu_LoadSave, "保存/调用(&M)", ""}, {ui->menu_System, "系统设定(&S)", ""},
        {ui->menu_help, "帮助(&H)", ""},
    };
    for (const auto &entry : menus)
        entry.menu->setTitle(labelText(entry.source) + QLatin1String(entry.suffix));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While connected, closing is refused after a notice, so the operator has to disconnect first.
    if (m_connected) {
        QMessageBox box(QMessageBox::Information, AllData::titleText,
                        labelText("请先断开连接，再关闭程序!"), QMessageBox::Ok, this);
        runDialog(box);
        event->ignore();
        return;
    }
    QMessageBox box(QMessageBox::Question, AllData::titleText, labelText("是否要退出程序？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Only an explicit Yes closes; No or a dismissed box keeps the window open.
    if (runDialog(box) == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Keeps the overlay covering the window at its new size before the base class handles the
    // resize.
    m_overlay->setGeometry(0, 0, event->size().width(), event->size().height());
    QMainWindow::resizeEvent(event);
}

void MainWindow::SetNetWork()
{
    NetWorkDialog dialog(this);
    dialog.setWindowTitle(labelText("网络设置"));
    runDialog(dialog);
}

void MainWindow::About()
{
    DAbout dialog(this);
    dialog.setWindowTitle(labelText("关于"));
    runDialog(dialog);
}

void MainWindow::on_action_Insert_Tone_triggered()
{
    runDialog(*tone());
}

void MainWindow::activateWindow()
{
    // A minimised window is restored before AllData brings it forward.
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    AllData::bringToFront(this);
}

void MainWindow::interfaceEnabled(bool enabled)
{
    // Pages may disable or enable the window only while connected; otherwise the request is
    // ignored.
    if (m_connected)
        setEnabled(enabled);
}

void MainWindow::enterInterface(int ch)
{
    M9TX_DEBUG_LINE() << "enterInterface" << ch;
    // The channel is entered even when the main page is already showing, so its editors reload
    // from the store.
    m_mainView->enterChannel(ch);
    if (m_pages->currentWidget() != m_mainView)
        m_pages->setCurrentWidget(m_mainView);
}

void MainWindow::enterSelectWindow()
{
    // The select page is refreshed only when it is being switched to, unlike enterMain, which
    // always refreshes it.
    if (m_pages->currentWidget() == m_selectView)
        return;
    m_selectView->refreshAll();
    m_pages->setCurrentWidget(m_selectView);
}

void MainWindow::enterMain()
{
    m_selectView->refreshAll();
    m_pages->setCurrentWidget(m_selectView);
}

QAction *MainWindow::FindAction_load(int number)
{
    // User modes run from 1 to UserModeCount; the PC entry after them cannot be reached here.
    if (number < 1 || number > AllData::UserModeCount)
        return nullptr;
    return m_loadGroup->actions().value(number - 1);
}

void MainWindow::Mp3ShowMode(bool show)
{
    // The link icon and the two spacers are not in this list, so they stay as they are.
    for (QWidget *w : std::initializer_list<QWidget *>{m_mp3Previous, m_mp3Play, m_mp3Next, m_mp3Mode, m_mp3Record,
                                                       m_mp3CountLabel, m_mp3TimeLabel, m_mp3SongLabel,
                                                       m_mp3Separator})
        w->setVisible(show);
}

void MainWindow::Mp3CurrentStatus(int state)
{
    // A state outside the known range changes nothing, and neither do the -1 m_mp3Status holds
    // after connecting and ill-formed values.
    if (state < Mp3Playing || state > Mp3Idle)
        return;
    const bool playing = state == Mp3Playing;
    const bool recording = state == Mp3Recording;
    // Playing shows the pause picture on the play button; recording shows the stop picture on the
    // record button.
    m_mp3Play->setToolTip(labelText(playing ? "暂停" : "播放"));
    setMp3ButtonImage(m_mp3Play, QLatin1String(playing ? "pause.png" : "play.png"),
                      QLatin1String(playing ? "pause_hover.png" : "play_hover.png"), 20);
    m_mp3Record->setToolTip(labelText(recording ? "暂停" : "录音"));
    setMp3ButtonImage(m_mp3Record, QLatin1String(recording ? "record_stop.png" : "record.png"),
                      QLatin1String(recording ? "record_stop_hover.png" : "record_hover.png"), 20);
}

void MainWindow::Mp3PlayMode(int mode)
{
    const struct { const char *tip; const char *image; const char *hover; } modes[] = {
        {"顺序播放", "cycle.png", "cycle_hover.png"},
        {"单曲循环", "repeat.png", "repeat_hover.png"},
        {"随机播放", "shuffling.png", "shuffling_hover.png"},
    };
    // Modes 1-3 pick a row of the table; any other mode leaves the button as it is.
    if (mode < 1 || mode > 3)
        return;
    const auto &m = modes[mode - 1];
    m_mp3Mode->setToolTip(labelText(m.tip));
    setMp3ButtonImage(m_mp3Mode, QLatin1String(m.image), QLatin1String(m.hover), 26);
}

// ---------------------------------------------------------------------------
// Connection life cycle, incoming messages, presets, MP3 commands and system
// menus.
// ---------------------------------------------------------------------------

void MainWindow::setFileDialogRunner(FileDialogRunner runner)
{
    m_fileDialogRunner = std::move(runner);
}

void MainWindow::setSerialPortLister(SerialPortLister lister)
{
    m_portLister = std::move(lister);
}

void MainWindow::setAnswerTimeout(int ms)
{
    // The interval is at least 1 ms: 0 or a negative value gives 1.
    m_waitTimer->setInterval(qMax(1, ms));
}

int MainWindow::answerTimeout() const
{
    return m_waitTimer->interval();
}

bool MainWindow::isWaitingForMixer() const
{
    return m_waitTimer->isActive();
}

void MainWindow::expireWait()
{
    // Runs the timeout handling at once, but only while a wait is running.
    if (m_waitTimer->isActive())
        waitTimedOut();
}

// ---- sending ----

void MainWindow::sendCommand(int type, int ch, int a, int b)
{
    AllData::emitCommand(this, type, ch, a, b);
}

void MainWindow::sendReply()
{
    // F5 7F goes out at once, sequence 0, without acknowledgement.
    emit IoWrite(AllData::buildCommand(CmdReply, MsgStatus, 127, 0));
}

void MainWindow::noteOutgoingFrame(const QByteArray &frame)
{
    // The frame's byte at the payload offset is its message code, and the byte after it is the
    // channel.
    constexpr int code = LinkFrame::PayloadOffset;
    // Nothing is noted while not connected, or for a frame too short to have a code.
    if (!m_connected || frame.size() <= code)
        return;
    // Channels queue in sending order; EffectRecallResult and restoreRefusedProgram take them from
    // the front.
    if (quint8(frame.at(code)) == MsgEffectProgram && frame.size() > code + 1)
        m_effectChangeChannels.append(quint8(frame.at(code + 1)));
}

void MainWindow::noteRunningProgram(int ch)
{
    static_assert(std::extent<decltype(m_runningPrograms)>::value == AllData::EffectCount, "one per processor");
    // A negative channel records every processor. Otherwise only the processor at FirstEffect + k
    // is recorded, and a channel outside that range records nothing.
    for (int k = 0; k < AllData::EffectCount; ++k)
        if (ch < 0 || ch == AllData::FirstEffect + k)
            m_runningPrograms[k] = {AllData::effectChannels[k].effectType, AllData::effectChannels[k].userProgram};
}

void MainWindow::restoreRefusedProgram()
{
    // The answers come in the order the changes went out.
    if (m_effectChangeChannels.isEmpty())
        return;
    // The oldest pending change is taken even if the channel is not an effect's, so later answers
    // still pair with later changes.
    const int ch = m_effectChangeChannels.takeFirst();
    EffectChannelData *fx = AllData::effectRecord(ch);
    if (!fx)
        return;
    // The mixer keeps running its program: so does the store, and the effect page shows it again.
    const EffectProgram &running = m_runningPrograms[ch - AllData::FirstEffect];
    fx->effectType = running.type;
    fx->userProgram = running.user;
    // The effect-program sync tells the pages to show the restored type and user program.
    emit Synchronized_sign(MsgEffectProgram, ch, 0);
}

// ---- message boxes ----

QMessageBox *MainWindow::newBox(BoxLook look, const QString &text)
{
    // The caller owns the box it gets back. Information and warning boxes have the window as
    // parent.
    switch (look) {
    case BoxLook::Information:
        return new QMessageBox(QMessageBox::Information, AllData::titleText, text, QMessageBox::Ok, this);
    case BoxLook::Warning:
        return new QMessageBox(QMessageBox::Warning, AllData::titleText, text, QMessageBox::Ok, this);
    case BoxLook::About:
        break;
    }
    // Like QMessageBox::about: no parent, the program's icon.
    auto *box = new QMessageBox(QMessageBox::NoIcon, AllData::titleText, text, QMessageBox::Ok);
    box->setIconPixmap(windowIcon().pixmap(64, 64));
    return box;
}

int MainWindow::informationBox(const QString &text)
{
    // unique_ptr deletes the box once runDialog returns.
    const std::unique_ptr<QMessageBox> box(newBox(BoxLook::Information, text));
    return runDialog(*box);
}

int MainWindow::aboutBox(const QString &text)
{
    const std::unique_ptr<QMessageBox> box(newBox(BoxLook::About, text));
    return runDialog(*box);
}

// The handler that reports goes on at once: a box that waited for the
// operator here would run a nested event loop, and a burst of results would
// stack one box on another while the heartbeat stalls.
void MainWindow::notice(Notice kind, BoxLook look, const QString &text, NoticeBoxes::Finished finished)
{
    // The box factory holds copies of look and text, so the box can be made whenever the notice
    // set opens it.
    m_notices.open(int(kind), text, [this, look, text] { return newBox(look, text); }, std::move(finished));
}

void MainWindow::setNoticeOpener(NoticeOpener opener)
{
    m_notices.setOpener(std::move(opener));
}

QList<QMessageBox *> MainWindow::openNotices() const
{
    return m_notices.openBoxes();
}

// ---- overlay, meters, title ----

void MainWindow::showOverlayMessage(const QString &text)
{
    // The overlay is raised and resized on each showing, so it covers widgets made after it and a
    // window resized meanwhile.
    m_overlay->setText(text);
    m_overlay->raise();
    m_overlay->setGeometry(0, 0, width(), height());
    m_overlay->show();
}

void MainWindow::hideOverlayMessage()
{
    m_overlay->hide();
}

void MainWindow::resetLevelMeters()
{
    m_mainView->setMainMeterL(0);
    m_mainView->setMainMeterR(0);
    m_selectView->setMainMeterL(0);
    m_selectView->setMainMeterR(0);
    // Meters are zeroed in the store and on both pages, and vumeterChange then makes every meter
    // view redraw.
    for (InputChannelData &c : AllData::inputChannels)
        c.meter[0] = c.meter[1] = 0;
    for (EffectChannelData &c : AllData::effectChannels)
        c.meter[0] = c.meter[1] = 0;
    for (OutputChannelData &c : AllData::outputChannels)
        c.meter[0] = c.meter[1] = 0;
    emit vumeterChange();
}

QString MainWindow::notConnectedTitle() const
{
    return AllData::titleText + AllData::versionText;
}

void MainWindow::setLinkIcon(const QString &image)
{
    // The picture is scaled to the status bar's 20 px height.
    m_linkIcon->setPixmap(QPixmap(image).scaledToHeight(20, Qt::SmoothTransformation));
    // Shown once the mixer has accepted the connection.
    if (!m_connected)
        m_linkIcon->hide();
}

// ---- the wait for the mixer ----

void MainWindow::startWait()
{
    // start() restarts the full interval, even if a wait is already running.
    m_waitTimer->start();
}

void MainWindow::endWait()
{
    m_waitTimer->stop();
}

void MainWindow::waitTimedOut()
{
    // timeoutReset takes the link down and then raises the timed-out notice.
    m_waitTimer->stop();
    M9TX_DEBUG_LINE() << "no answer from the mixer";
    timeoutReset();
}

// The link is down, whichever way it ended: everything the connection set up
// goes; the store and the pages keep their values.
void MainWindow::linkDown()
{
    // The wait and the heartbeat stop first, so neither can act on the link that is going down.
    endWait();
    m_heartbeat->stop();
    m_linkIcon->hide();
    hideOverlayMessage();
    m_pcFileLoad = false;
    m_connectedNoticeShown = false;
    m_connected = 0;
    m_dspInitialising = false;
    // Remaining serial candidates are dropped, so no further port is tried after the link is down.
    m_portCandidates.clear();
    // Pending program changes and data requests are forgotten; their answers could only come over
    // the closed link.
    m_effectChangeChannels.clear();
    m_effectDataRequests = 0;
    Mp3ShowMode(false);
    setEnabled(true);
    setWindowTitle(notConnectedTitle());
    // What this link read and the window has not handled yet goes with it,
    // also what comes before the worker has closed it.
    m_batches.clear();
    m_batchNext = 0;
    // Later batches from the worker's current generation are dropped by handleBatches;
    // CommInitStatus clears this once a new link opens.
    m_droppedGeneration = m_link ? std::optional<quint32>(m_link->generation()) : std::nullopt;
    // commclose goes out after the state is cleared; frames queued earlier, such as the disconnect
    // command, reach the worker first.
    emit commclose();
    resetLevelMeters();
}

void MainWindow::timeoutReset()
{
    linkDown();
    notice(Notice::TimedOut, BoxLook::Information, labelText("通信超时，请检查相应的接口!"), [](int result) {
        // The callback gets the box's result; only an OK answer is logged.
        if (result == QMessageBox::Ok)
            qDebug().noquote() << QStringLiteral("错误！");
    });
}

// ---- device menu ----

void MainWindow::deviceMenu(QAction *action)
{
    if (action == ui->action_C)
        connectToMixer();
    else if (action == ui->action_D)
        disconnectFromMixer();
    else if (action == ui->action_E)
        close();
}

void MainWindow::connectToMixer()
{
    // A connect while connected is only logged.
    if (m_connected) {
        qDebug().noquote() << QStringLiteral("connected");
        return;
    }
    // The window stays disabled behind the overlay until the attempt ends.
    setEnabled(false);
    showOverlayMessage(labelText("正在连接中，请稍后！"));

    QList<QPair<QString, QString>> ports;
    // A lister set with setSerialPortLister replaces the system's port list; each pair is a port
    // name and its description.
    if (m_portLister) {
        ports = m_portLister();
    } else {
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            ports.append({info.portName(), info.description()});
    }
    m_portCandidates.clear();
    // Only ports whose description contains the given text are tried, in the order listed.
    for (const auto &port : ports)
        if (port.second.contains(QLatin1String("CH340")))
            m_portCandidates << port.first;
    openNextLink();
}

void MainWindow::openNextLink()
{
    // Serial candidates are tried first; once none are left the network address is tried.
    if (m_portCandidates.isEmpty())
        openTcpTarget();
    else
        emit Init(m_portCandidates.takeFirst());
}

void MainWindow::openTcpTarget()
{
    emit Init(normalisedHost(AllData::networkSettings.ip), decimalPort(AllData::networkSettings.port));
}

void MainWindow::disconnectFromMixer()
{
    if (!m_connected)
        return;
    // The heartbeat stops before the disconnect command, so no heartbeat frame follows it.
    m_heartbeat->stop();
    setWindowTitle(notConnectedTitle());
    sendCommand(CmdSystem, MsgConnect, 0);
    // The frame is queued before the close that follows it.
    linkDown();
}

void MainWindow::CommInitStatus(int code)
{
    // A link opened since: whatever it reads is the window's again.
    if (code == LinkSerialOpened || code == LinkTcpConnected)
        m_droppedGeneration.reset();
    switch (code) {
    case LinkSerialOpened:
        M9TX_DEBUG_LINE() << "Serial";
        setLinkIcon(QStringLiteral(":/new/prefix1/image/ic_usb.png"));
        // The identify request starts the handshake; the wait times out if no identity comes back.
        sendCommand(CmdSystem, MsgIdentify, MsgRequest);
        m_linkType = LinkTypeSerial;
        startWait();
        break;
    case LinkTcpConnected:
        qDebug().noquote() << QStringLiteral("network");
        setLinkIcon(QStringLiteral(":/new/prefix1/image/Wifi-128.png"));
        sendCommand(CmdSystem, MsgIdentify, MsgRequest);
        m_linkType = LinkTypeNetwork;
        startWait();
        break;
    case LinkSerialFailed:
        M9TX_DEBUG_LINE() << "network err";
        // A port that would not open moves on to the next candidate or, with none left, to the
        // network address.
        openNextLink();
        break;
    case LinkTcpFailed:
        M9TX_DEBUG_LINE() << "-2-2-2-2-2-2-2";
        // A failed network open ends the attempt: candidates are dropped, the overlay goes and the
        // window is enabled again.
        endWait();
        m_portCandidates.clear();
        setEnabled(true);
        hideOverlayMessage();
        notice(Notice::OpenFailed, BoxLook::Information, QStringLiteral("conn err!"));
        break;
    default:
        break;
    }
}

void MainWindow::CommunicationCheckout(int code)
{
    switch (code) {
    case FaultUnacknowledged:
        // Another port is tried only while an attempt is still running and candidates remain; the
        // network address is not tried from here.
        if (!m_connected && !m_portCandidates.isEmpty()) {
            // A candidate port that did not answer: on to the next one.
            endWait();
            emit Init(m_portCandidates.takeFirst());
            return;
        }
        // With no candidate left, or on a live connection, a missing acknowledgement is handled as
        // a timeout.
        timeoutReset();
        break;
    case FaultLinkLost:
        // Also during a connection attempt, which would otherwise wait for
        // an answer that cannot come.
        if (!m_connected && !m_waitTimer->isActive())
            return;
        linkDown();
        notice(Notice::UsbLost, BoxLook::Information, labelText("USB断开 !"));
        break;
    case FaultWrongModel:
        linkDown();
        notice(Notice::WrongModel, BoxLook::Information, labelText("请检查当前机型!"));
        break;
    default:
        break;
    }
}

void MainWindow::timeDetectionConnStatus()
{
    // Heartbeat frames go out only while connected.
    if (m_connected)
        sendCommand(CmdHeartbeat, MsgHeartbeat);
}

// ---- incoming messages ----

void MainWindow::onResponseBatch(const communication::LinkBatch &batch)
{
    m_batches.append(batch);
    handleBatches();
}

void MainWindow::handleBatches()
{
    int handled = 0;
    while (!m_batches.isEmpty()) {
        // Looked up afresh each time: a nested call may have moved on.
        const communication::LinkBatch &first = m_batches.first();
        // A batch is dropped once it is fully read, when there is no worker, when the worker does
        // not count it as current, or when it is from the dropped generation.
        if (m_batchNext >= first.size() || !m_link || !m_link->isCurrent(first)
            || first.generation() == m_droppedGeneration) {
            m_batches.removeFirst();
            m_batchNext = 0;
            continue;
        }
        // After PayloadsPerPass payloads a single continuation is posted. Example: a batch of 600
        // payloads is handled as 256, then 256, then 88 over three turns.
        if (handled++ == PayloadsPerPass) {
            // The flag keeps a second call from posting another continuation while one is already
            // queued.
            if (!m_batchPassPosted) {
                m_batchPassPosted = true;
                QMetaObject::invokeMethod(this, [this] {
                    m_batchPassPosted = false;
                    handleBatches();
                }, Qt::QueuedConnection);
            }
            return;
        }
        // The payload is copied and the index moved before handling, so a nested handleBatches run
        // during a dialog carries on after it.
        const QByteArray payload = first.payloads().at(m_batchNext++);
        onResponseHandle(payload);
    }
}

void MainWindow::onResponseHandle(QByteArray payload)
{
    using Kind = MessageResult::Kind;

    // An empty payload gets code -1, matching no message, and is logged.
    const int code = payload.isEmpty() ? -1 : quint8(payload.at(0));
    if (code != MsgStatus)
        M9TX_DEBUG_LINE() << "buf" << payload.toHex(' ') << payload.size();

    // F1 1F answers a program change of ours, F2 A0 a data request of ours.
    const bool effectPending = code == MsgResult ? !m_effectChangeChannels.isEmpty() : m_effectDataRequests > 0;
    const MessageResult r = MixerMessage::handle(payload, m_connected != 0, effectPending);

    // Any frame shows that the mixer is alive and the link carries: a long DSP
    // initialisation or recall sends status frames and "still working"
    // results meanwhile, and each gives the mixer its whole time again.
    if (m_waitTimer->isActive())
        m_waitTimer->start();

    // Syncs go out before the handling below, so pages update even for results that go no further.
    for (const MessageResult::Sync &sync : r.syncs)
        emit Synchronized_sign(sync.code, sync.channel, sync.index);

    switch (r.kind) {
    case Kind::Identity:
    case Kind::LinkTypeRequest:
        handleHandshake(r);
        break;
    case Kind::ConnectResult:
    case Kind::DspReport:
    case Kind::SceneUploadResult:
    case Kind::EffectRecallResult:
        // Rejected results of these kinds change nothing; full-state and effect-program handlers
        // also see rejected ones.
        if (r.accepted())
            handleResult(r);
        break;
    case Kind::FullState:
        handleFullState(r);
        break;
    case Kind::EffectProgramData:
        handleEffectProgramData(r);
        break;
    case Kind::Status:
        if (r.accepted())
            handleStatusFrame(r.statusFrame);
        break;
    default:
        if (r.accepted())
            handleSystemMessage(r);
        break;
    }
}

void MainWindow::handleHandshake(const MessageResult &r)
{
    if (r.kind == MessageResult::Kind::Identity) {
        // A short identity is not the expected one either.
        if (r.accepted() && r.identityMatches)
            sendCommand(CmdSystem, MsgConnect, 127);
        else
            CommunicationCheckout(FaultWrongModel);
        return;
    }
    // The mixer's link-type request is answered with the type CommInitStatus recorded for this
    // link.
    if (r.accepted())
        sendCommand(CmdLinkType, m_linkType);
}

void MainWindow::handleResult(const MessageResult &r)
{
    using Kind = MessageResult::Kind;
    switch (r.kind) {
    case Kind::ConnectResult:
        if (r.status == ResultDone) {
            // A second done result on a live connection is ignored.
            if (m_connected)
                return;
            m_connected = 1;
            // -1 marks presence and state as not yet reported, so the first reported 0 or 1 counts
            // as a change in handleStatusFrame.
            m_mp3Present = -1;
            m_mp3Status = -1;
            m_portCandidates.clear();
            m_linkIcon->show();
            setWindowTitle(notConnectedTitle() + QStringLiteral(" (Connect)"));
            m_dspInitialising = false;
            // The full-state request is not preceded by startWait; the wait from the identify
            // request still runs and is restarted by every incoming frame.
            sendCommand(CmdSystem, MsgBulk, MsgRequest, BulkState);
        } else if (r.status == ResultFailed) {
            linkDown();
            notice(Notice::ConnectRefused, BoxLook::About, labelText("联机失败!"));
        }
        break;
    case Kind::DspReport:
        if (r.status == ResultWorking) {
            // While the DSP initialises, the overlay shows and the wait restarts; each further
            // frame restarts it again.
            m_dspInitialising = true;
            showOverlayMessage(labelText("正在初始化DSP，请稍等。"));
            startWait();
        } else if (r.status == ResultDone) {
            setEnabled(true);
            // After a PC file upload the scene is already in the store, so the wait just ends;
            // otherwise the store is read back with a full-state request.
            if (m_pcFileLoad) {
                hideOverlayMessage();
                endWait();
            } else {
                showOverlayMessage(labelText("DSP更新完成，正在更新界面数据。"));
                sendCommand(CmdSystem, MsgBulk, MsgRequest, BulkState);
                startWait();
            }
            m_dspInitialising = false;
        } else if (r.status == ResultFailed) {
            linkDown();
            notice(Notice::DspFailed, BoxLook::About, labelText("DSP初始化出错!"));
        }
        break;
    case Kind::SceneUploadResult:
        // Only a failed upload is handled here: the window is released and a warning opens.
        if (r.status == ResultFailed) {
            setEnabled(true);
            hideOverlayMessage();
            endWait();
            notice(Notice::UploadFailed, BoxLook::Warning, labelText("数据更新异常!"));
        }
        break;
    case Kind::EffectRecallResult:
        if (r.status == ResultDone) {
            // The oldest pending change is answered, and the store asks for the recalled program's
            // data; heartbeat and input pause until it arrives.
            if (!m_effectChangeChannels.isEmpty())
                m_effectChangeChannels.removeFirst();
            setEnabled(false);
            m_heartbeat->stop();
            sendCommand(CmdSystem, MsgBulk, r.effectProgram, BulkEffectProgram);
            ++m_effectDataRequests;
            startWait();
        } else if (r.status == ResultFailed) {
            // A refused recall puts the store back to the program the mixer still runs.
            restoreRefusedProgram();
            notice(Notice::RecallRefused, BoxLook::About, labelText("模式调用失败!"));
        }
        break;
    default:
        break;
    }
}

void MainWindow::handleFullState(const MessageResult &r)
{
    // Only an accepted dump refreshes the program record, the pages and the menus.
    if (r.accepted()) {
        noteRunningProgram();
        syncMenusFromData();
    } else if (!m_waitTimer->isActive()) {
        // A broken dump nobody waits for changes nothing.
        return;
    }
    // A dump that does not fit is not stored, but the wait it ends still ends.
    if (m_dspInitialising) {
        showOverlayMessage(labelText("数据更新完成,正在初始化DSP，请稍等。"));
        return;
    }
    // Stored, shown and answered, but the connection is the connect
    // result's to confirm: until then the wait goes on and may time out.
    if (!m_connected) {
        if (r.accepted())
            sendReply();
        return;
    }
    endWait();
    setEnabled(true);
    hideOverlayMessage();
    sendReply();
    // The heartbeat is started only if it is not already running.
    if (!m_heartbeat->isActive())
        m_heartbeat->start(HeartbeatMs);
    // The connected notice opens once per connection; linkDown clears the flag.
    if (!m_connectedNoticeShown) {
        m_connectedNoticeShown = true;
        notice(Notice::Connected, BoxLook::About, labelText("已连接!"));
    }
}

void MainWindow::handleEffectProgramData(const MessageResult &r)
{
    using Reject = MessageResult::Reject;
    // Not ours, or not while connected: nothing at all.
    if (r.reject == Reject::NotConnected || r.reject == Reject::Unexpected || r.reject == Reject::Unhandled)
        return;
    // Every other outcome, rejected ones included, counts as the answer to one outstanding
    // request.
    --m_effectDataRequests;
    sendReply();
    if (!m_heartbeat->isActive())
        m_heartbeat->start(HeartbeatMs);
    // Only the channel that was answered has its running program recorded.
    if (r.accepted())
        noteRunningProgram(r.channel);
    // The current channel is entered again only when the message asks for it.
    if (r.accepted() && r.enterCurrentChannel)
        enterInterface(AllData::currentChannel);
    endWait();
    setEnabled(true);
}

void MainWindow::handleSystemMessage(const MessageResult &r)
{
    using Kind = MessageResult::Kind;
    using Entry = MessageResult::MenuEntry;
    switch (r.kind) {
    case Kind::ChannelCopy:
        if (r.refreshCopyTarget) {
            // A copy onto the channel the main page shows reloads that channel; on the select page
            // everything is refreshed; other cases change no page.
            if (r.channel == AllData::currentChannel && m_pages->currentWidget() == m_mainView)
                m_mainView->enterChannel(r.channel);
            else if (m_pages->currentWidget() == m_selectView)
                m_selectView->refreshAll();
        }
        if (r.showCopyDone)
            notice(Notice::CopyDone, BoxLook::About, labelText("复制完成! "));
        break;
    case Kind::EqReset:
        // The chart is updated only while the main page is showing.
        if (r.updateChart && m_pages->currentWidget() == m_mainView)
            m_mainView->updateChart(r.channel);
        break;
    case Kind::PlayMode:
        Mp3PlayMode(r.playMode);
        break;
    case Kind::MixEdit:
        if (r.syncMixEdit)
            syncMixEditState();
        break;
    case Kind::FootSwitch:
    case Kind::RecordDevice:
    case Kind::PlayDevice: {
        QAction *entry = nullptr;
        // The message names one menu entry to check; None checks nothing.
        switch (r.menuToCheck) {
        case Entry::FX1: entry = ui->action_FX1; break;
        case Entry::FX2: entry = ui->action_FX2; break;
        case Entry::FX1_FX2: entry = ui->action_FX1_FX2; break;
        case Entry::FX3: entry = ui->action_FX3; break;
        case Entry::FX4: entry = ui->action_FX4; break;
        case Entry::FX3_FX4: entry = ui->action_FX3_FX4; break;
        case Entry::Mp3Record: entry = ui->action_MP3_R; break;
        case Entry::UsbRecord: entry = ui->action_USB_R; break;
        case Entry::Mp3Play: entry = ui->action_MP3_P; break;
        case Entry::UsbPlay: entry = ui->action_USB_P; break;
        case Entry::None: break;
        }
        if (entry)
            entry->setChecked(true);
        break;
    }
    default:
        break;
    }
}

void MainWindow::refreshVisiblePage()
{
    // Only the visible page is refreshed; the other reloads from the store when it is entered.
    if (m_pages->currentWidget() == m_mainView)
        enterInterface(AllData::currentChannel);
    else
        m_selectView->refreshAll();
    // The graphic-EQ dialog may be open meanwhile: the mixer's messages reach
    // the window while it runs.
    if (m_tone)
        m_tone->refresh();
}

// Checks entry value (1..count) of an exclusive group, or clears its check.
void MainWindow::checkGroupEntry(QActionGroup *group, int value, int count)
{
    const QList<QAction *> entries = group->actions();
    // Example: value 2 checks the second entry. 0, or a value beyond count or the group's size,
    // clears the current check.
    if (value >= 1 && value <= count && value <= entries.size()) {
        entries.at(value - 1)->setChecked(true);
    } else if (QAction *checked = group->checkedAction()) {
        checked->setChecked(false);
    }
}

void MainWindow::syncMenusFromData()
{
    // The page comes first, then the MP3 mode, mix-edit state and each menu, all from the store
    // just filled.
    refreshVisiblePage();
    Mp3PlayMode(AllData::mp3PlayMode);
    syncMixEditState();
    // count limits the load group to user modes, so its PC entry is never checked from the store.
    checkGroupEntry(m_loadGroup, AllData::userMode, AllData::UserModeCount);
    checkGroupEntry(m_recordGroup, AllData::recordDevice, 2);
    checkGroupEntry(m_playGroup, AllData::playDevice, 2);
    checkGroupEntry(m_footSwitchGroup, AllData::footSwitch1, 3);
    checkGroupEntry(m_footSwitch2Group, AllData::footSwitch2, 3);
}

void MainWindow::syncMixEditState()
{
    const QList<QAction *> entries = m_mixEditGroup->actions();
    // Each linked bus is checked and has its ratio recomputed from the current faders; unlinked
    // buses are unchecked and keep their old ratio.
    for (int i = 0; i < AllData::MixBusCount && i < entries.size(); ++i) {
        const bool linked = AllData::linkedToMain(i);
        entries.at(i)->setChecked(linked);
        if (linked)
            takeMixEditRatio(i);
    }
    m_mainView->syncMixEditState();
    m_selectView->syncMixEditState();
}

void MainWindow::handleStatusFrame(const MessageResult::StatusFrame &s)
{
    QWidget *page = m_pages->currentWidget();
    // Main meters go only to the page showing; vumeterChange makes every meter view redraw from
    // the store.
    if (s.mainLeft) {
        if (page == m_selectView)
            m_selectView->setMainMeterL(*s.mainLeft);
        else if (page == m_mainView)
            m_mainView->setMainMeterL(*s.mainLeft);
    }
    emit vumeterChange();
    if (s.mainRight) {
        if (page == m_selectView)
            m_selectView->setMainMeterR(*s.mainRight);
        else if (page == m_mainView)
            m_mainView->setMainMeterR(*s.mainRight);
    }

    // The MP3 part appears and goes only when the presence byte changes.
    if (s.mp3Present && *s.mp3Present != m_mp3Present) {
        m_mp3Present = *s.mp3Present;
        if (m_mp3Present == 1)
            Mp3ShowMode(true);
        else if (m_mp3Present == 0)
            Mp3ShowMode(false);
    }
    // Nothing further is done while the part is absent or when the frame carries no presence or
    // state.
    if (!s.mp3Present || m_mp3Present == 0 || !s.mp3State)
        return;

    // The state buttons are redrawn only when the state changes.
    if (*s.mp3State != m_mp3Status) {
        m_mp3Status = *s.mp3State;
        Mp3CurrentStatus(m_mp3Status);
    }
    if (s.fileCount && s.currentFile)
        m_mp3CountLabel->setText(MixerMessage::fileCountText(*s.fileCount, *s.currentFile));
    // Time, separator and song follow the state whatever the presence byte
    // did to the rest of the part (a 2 shows or hides nothing by itself).
    if (m_mp3Status == Mp3Idle) {
        m_mp3TimeLabel->hide();
        m_mp3Separator->hide();
        m_mp3SongLabel->hide();
        return;
    }
    const bool recording = m_mp3Status == Mp3Recording;
    m_mp3TimeLabel->show();
    // While recording only the time shows; playing also shows the separator and the song.
    m_mp3Separator->setVisible(!recording);
    m_mp3SongLabel->setVisible(!recording);
    if (s.time)
        m_mp3TimeLabel->setText(MixerMessage::mp3TimeText(m_mp3Status, *s.time, s.totalTime.value_or(0)));
    if (s.songName)
        m_mp3SongLabel->setText(MixerMessage::songText(*s.songName));
}

// ---- presets and user modes ----

QString MainWindow::chooseFile(bool save, const QString &caption)
{
    const QString filter = tr("Orvid Files(*.ov)");
    QString path;
    // A runner set with setFileDialogRunner replaces both platform dialogs and gets the same
    // arguments.
    if (m_fileDialogRunner)
        path = m_fileDialogRunner(save, caption, m_dataPath, filter);
    else if (save)
        path = QFileDialog::getSaveFileName(this, caption, m_dataPath, filter);
    else
        path = QFileDialog::getOpenFileName(this, caption, m_dataPath, filter);
    // Only the first dialog of a run starts in the data folder.
    m_dataPath.clear();
    return path;
}

void MainWindow::loadPresetFile()
{
    const QString path = chooseFile(false, labelText("打开数据"));
    // The link may have gone while the operator chose: there is nothing to
    // load into, and its loss has been told already.
    if (!m_connected)
        return;
    // Set even if the dialog is cancelled: from then on a DSP done result ends the wait without a
    // new full-state request, until action_Load clears it.
    m_pcFileLoad = true;
    if (path.isEmpty())
        return;
    // Read-only, and never more than one byte past a block: a bigger file
    // is refused all the same.
    QScopedPointer<QFile> file(AllData::openFile(path, QIODevice::ReadOnly));
    // At most one byte more than a block is read. Example: a file of exactly SceneSize bytes
    // passes the size check; a larger one reads SceneSize + 1 and is refused. A file that did not
    // open gives an empty buffer.
    AllData::presetBuffer = file->isOpen() ? file->read(AllData::SceneSize + 1) : QByteArray();
    file->close();
    // Both the size and sceneFromBytes must succeed; sceneFromBytes gets a copy of the buffer.
    if (AllData::presetBuffer.size() == AllData::SceneSize
        && AllData::sceneFromBytes(QByteArray(AllData::presetBuffer))) {
        // The mixer runs the uploaded programs from now on.
        noteRunningProgram();
        refreshVisiblePage();
        m_heartbeat->stop();
        // The heartbeat pauses for the upload; the DSP done result and the full-state handling
        // start it again.
        sendCommand(CmdUploadScene, MsgBulk);
        aboutBox(labelText("调用数据完成！"));
    } else {
        informationBox(labelText("数据错误，请核对数据!"));
        // A refused file leaves no buffer behind.
        AllData::presetBuffer.clear();
    }
}

void MainWindow::savePresetFile()
{
    const QString chosen = chooseFile(true, labelText("保存数据"));
    if (chosen.isEmpty())
        return;
    // Example: "scene" chosen in the dialog becomes "scene.ov".
    const QString path = presetFilePath(chosen);
    // A folder cannot be replaced by a preset: not offered, refused at once.
    const bool folder = QFileInfo(path).isDir();
    // The dialog asked about the name as typed, not about the file the
    // extension makes of it: a preset already there is replaced only if the
    // operator says so.
    if (!folder && path != chosen && QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Question, AllData::titleText,
                        labelText("%1 已存在，是否替换？").arg(QFileInfo(path).fileName()),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        if (runDialog(box) != QMessageBox::Yes)
            return;
    }
    // A new file replaces the old one only once it is completely written.
    const QByteArray block = AllData::sceneToBytes();
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded: not a folder, a full-size block, an open
    // file, a complete write, then commit. Any failure cancels, and the old file stays.
    bool saved = !folder && block.size() == AllData::SceneSize && file.open(QIODevice::WriteOnly)
        && file.write(block) == block.size();
    saved = saved && file.commit();
    if (!saved)
        file.cancelWriting();
    if (saved)
        aboutBox(labelText("PC数据保存完成!"));
    else
        informationBox(labelText("数据保存中，出现未知错误!"));
}

void MainWindow::action_Load(QAction *action)
{
    if (!m_connected || !action)
        return;
    if (action == ui->action_LPC) {
        loadPresetFile();
        return;
    }
    // The user mode number is read from the entry's text: "3" gives mode 3, and a text that is no
    // number gives 0 and is ignored.
    const int mode = action->text().toInt(nullptr, 10);
    if (mode < 1 || mode > AllData::UserModeCount)
        return;
    // Cleared so the DSP done result after the recall asks for a fresh full state.
    m_pcFileLoad = false;
    setEnabled(false);
    // The store takes the new mode before the recall command is sent.
    AllData::userMode = mode;
    m_heartbeat->stop();
    sendCommand(CmdRecallUserMode, MsgUserMode, mode);
    startWait();
    aboutBox(labelText("调用模式完成！"));
}

void MainWindow::action_Save(QAction *action)
{
    if (!m_connected || !action)
        return;
    if (action == ui->action_SPC) {
        savePresetFile();
        return;
    }
    const int mode = action->text().toInt(nullptr, 10);
    if (mode < 1 || mode > AllData::UserModeCount)
        return;
    // Saving a user mode sends one command and starts no wait.
    sendCommand(CmdStoreUserMode, MsgUserMode, mode);
    aboutBox(labelText("保存模式完成！"));
}

// ---- system settings menus ----

// Device and foot-switch entries: the entry's place in its group is the
// value stored and sent.
void MainWindow::chooseSetting(QActionGroup *group, QAction *action, int &setting, int type, int ch)
{
    // Position plus one, so an action outside the group gives 0 and is ignored. Example: the
    // second entry stores 2.
    const int value = group->actions().indexOf(action) + 1;
    if (value < 1)
        return;
    setting = value;
    // The value is stored before the command goes out; only the type and channel are passed.
    sendCommand(type, ch);
}

void MainWindow::action_Play(QAction *action)
{
    chooseSetting(m_playGroup, action, AllData::playDevice, CmdPlayDevice, 0);
}

void MainWindow::action_Record(QAction *action)
{
    chooseSetting(m_recordGroup, action, AllData::recordDevice, CmdRecordDevice, 0);
}

void MainWindow::action_FootSW(QAction *action)
{
    chooseSetting(m_footSwitchGroup, action, AllData::footSwitch1, CmdFootSwitch, AllData::FootSwitch1Channel);
}

void MainWindow::action_FootSW_2(QAction *action)
{
    chooseSetting(m_footSwitch2Group, action, AllData::footSwitch2, CmdFootSwitch, AllData::FootSwitch2Channel);
}

void MainWindow::action_Edit(QAction *action)
{
    // The bus is the entry's position: SUB1-SUB8 give 0-7 and AUX1-AUX2 give 8-9.
    const int bus = m_mixEditGroup->actions().indexOf(action);
    if (bus >= 0 && bus < AllData::MixBusCount) {
        // The main fader is guarded on either way.
        guardedMainOut();
        // Linking marks the bus and takes its fader ratio to the main fader; unlinking only clears
        // the flag.
        if (action->isChecked()) {
            AllData::mixEditFlags[bus] = AllData::MixEditLinked;
            takeMixEditRatio(bus);
        } else {
            AllData::mixEditFlags[bus] = 0;
        }
        sendCommand(CmdMixEdit, 0, bus);
    }
    // Both pages re-read the mix-edit state even when the action was not a bus entry.
    m_mainView->syncMixEditState();
    m_selectView->syncMixEditState();
}

void MainWindow::interfaceMenu(QAction *action)
{
    if (action == ui->action_Param) {
        // The current channel is entered again even if the main page is already showing.
        m_mainView->enterChannel(AllData::currentChannel);
        if (m_pages->currentWidget() != m_mainView)
            m_pages->setCurrentWidget(m_mainView);
    } else if (action == ui->action_Select) {
        enterSelectWindow();
    }
}

// ---- MP3 buttons ----

void MainWindow::MP3_ButtonSlot(int id)
{
    switch (id) {
    case 0:
        sendCommand(CmdMp3Previous, 0);
        break;
    case 1:
        sendCommand(CmdMp3PlayPause, 0);
        break;
    case 2:
        sendCommand(CmdMp3Next, 0);
        break;
    case 3: {
        // A stored mode outside 1..3 starts again at 1.
        const int mode = AllData::mp3PlayMode;
        // The mode goes round 1 → 2 → 3 → 1; the button and the store change before the command is
        // sent.
        AllData::mp3PlayMode = (mode >= 1 && mode < 3) ? mode + 1 : 1;
        Mp3PlayMode(AllData::mp3PlayMode);
        sendCommand(CmdMp3PlayMode, 0);
        break;
    }
    case 4:
        sendCommand(CmdMp3Record, 0);
        break;
    default:
        break;
    }
}
