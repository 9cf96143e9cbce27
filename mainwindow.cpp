/*
 * Builds the main window of the mixer control program and connects its parts. The constructor runs
 * in a fixed order: action groups first, then the two stacked pages with the link worker, Tone
 * dialog and heartbeat timer, then store defaults and the network target, then the overlay and the
 * status bar. refreshAll and the later wiring need objects that the earlier steps create. Every
 * connection goes through wire, which counts the ones Qt accepts, and every dialog goes through
 * runDialog, so exec can be replaced. A language choice reloads the installed translator, and its
 * LanguageChange event makes retranslateTexts set the code-made texts again.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "alldata.h"
#include "communicationexecute.h"
#include "dabout.h"
#include "mainview.h"
#include "networkdialog.h"
#include "qsingleapplication.h"
#include "selectview.h"
#include "titelalllevel.h"
#include "tone.h"
#include "usersettings.h"

// Prints the source file and line in brackets ahead of the streamed values, with strings unquoted.
#define M9TX_TRACE() qDebug().noquote() << QStringLiteral("【" __FILE__ "】【%1】").arg(__LINE__)

namespace {

// A path relative to the working directory, so which file is read depends on where the program is
// started.
const char SettingsFile[] = "./translations/user.ini";
// Resource folder for the MP3 button images; setMp3ButtonImage puts it in front of each file name.
const char ImagePrefix[] = ":/new/prefix1/image/";
// Only the interval is set when the timer is created; timeDetectionConnStatus runs on each timeout
// once the timer is started.
const int HeartbeatMs = 3000;

// Looks every text up in the "QLabel" context whatever the widget kind, so menus, tooltips and
// message boxes share one context.
QString labelText(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

} // namespace

// Only connections Qt actually made are counted into m_wiredConnections; a connect that fails, for
// instance on a null sender, leaves the count short and is not reported here otherwise.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
void MainWindow::wire(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    if (QObject::connect(sender, signal, receiver, slot))
        ++m_wiredConnections;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // 1-2: form, icon, maximised.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/P47.ico")));
    setWindowState(Qt::WindowMaximized);

    // 3: product texts and title.
    AllData::titleText = QStringLiteral("M9TX-Mixer Control ");
    AllData::versionText = QStringLiteral("V1.1.1");
    AllData::dateText = QStringLiteral("2024.1.19");
    // The title joins the product text and the version set just above.
    setWindowTitle(AllData::titleText + AllData::versionText);

    // 4: action groups (connections 1-8); the mix-edit menu stays hidden.
    createActionGroups();
    // The mix-edit actions still get their group and slot; only the menu is hidden.
    ui->menu_MixEdit->menuAction()->setVisible(false);

    // 5-6, 8-9: pages, link worker, graphic-EQ dialog (connections 9-29).
    createPages();

    // 10-12: preset folder, store defaults, network target, overview first.
    m_dataPath = QStringLiteral("./data");
    // The defaults go into the AllData tables before refreshAll, so the overview page first shows
    // them.
    writeStoreDefaults();
    // Reads the target before any network dialog can open; NetWorkDialog starts from these values.
    loadNetworkSettings();
    m_selectView->refreshAll();
    m_pages->setCurrentWidget(m_selectView);

    // 13: the full-window message overlay.
    m_overlay = new QLabel(this);
    QFont overlayFont = m_overlay->font();
    overlayFont.setPointSize(14);
    overlayFont.setBold(true);
    m_overlay->setFont(overlayFont);
    m_overlay->setGeometry(0, 0, width(), height());
    m_overlay->setAlignment(Qt::AlignCenter);
    m_overlay->setTextFormat(Qt::PlainText);
    m_overlay->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(0,0,0,160);color:rgb(200,200,200)}"));
    m_overlay->hide();

    // 14-18: link icon, MP3 part and status bar (connections 30-36).
    createStatusBar();
}

MainWindow::~MainWindow()
{
    // The link is shut down and deleted before the form goes.
    shutdownLink();
    delete ui;
}

void MainWindow::shutdownLink()
{
    if (!m_link)
        return;
    // The worker was created without a parent, so it is shut down and deleted here by hand; m_link
    // is set to null so a second call returns at once.
    m_link->shutdown();
    delete m_link;
    m_link = nullptr;
}

// A table of specs lets one loop create the eight groups, add their actions, set exclusivity, wire
// triggered to each slot and store each group in its member. findChild finds the load and save
// actions by object name, action_L1 to action_L12 in number order and then the PC entry;
// FindAction_load relies on that order.
void MainWindow::createActionGroups()
{
    struct GroupSpec {
        QActionGroup **group;
        QList<QAction *> actions;
        bool exclusive;
        void (MainWindow::*slot)(QAction *);
    };
    QList<QAction *> load, save, mixEdit;
    for (int n = 1; n <= 12; ++n) {
        load << findChild<QAction *>(QStringLiteral("action_L%1").arg(n));
        save << findChild<QAction *>(QStringLiteral("action_S%1").arg(n));
    }
    load << ui->action_LPC;
    save << ui->action_SPC;
    mixEdit << ui->action_SUB1 << ui->action_SUB2 << ui->action_SUB3 << ui->action_SUB4 << ui->action_SUB5
            << ui->action_SUB6 << ui->action_SUB7 << ui->action_SUB8 << ui->action_AUX1 << ui->action_AUX2;

    const GroupSpec specs[] = {
        {&m_loadGroup, load, true, &MainWindow::action_Load},
        {&m_saveGroup, save, true, &MainWindow::action_Save},
        {&m_footSwitchGroup, {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2}, true, &MainWindow::action_FootSW},
        {&m_footSwitch2Group, {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4}, true, &MainWindow::action_FootSW_2},
        {&m_recordGroup, {ui->action_MP3_R, ui->action_USB_R}, true, &MainWindow::action_Record},
        {&m_playGroup, {ui->action_MP3_P, ui->action_USB_P}, true, &MainWindow::action_Play},
        {&m_languageGroup, {ui->action_Chinese, ui->action_English}, true, &MainWindow::action_Language},
        {&m_mixEditGroup, mixEdit, false, &MainWindow::action_Edit},
    };
    for (const GroupSpec &spec : specs) {
        auto *group = new QActionGroup(this);
        for (QAction *action : spec.actions)
            group->addAction(action);
        // Only the mix-edit group is not exclusive, so any number of its entries can be checked
        // together.
        group->setExclusive(spec.exclusive);
        wire(group, &QActionGroup::triggered, this, spec.slot);
        *spec.group = group;
    }
}

void MainWindow::createPages()
{
    using communication::CommunicationExecute;

    // Both pages are children of widget_mainView, and the stacked layout shows one at a time; the
    // main view is added first, so it is shown until the constructor switches to the overview.
    m_mainView = new MainView(ui->widget_mainView);
    m_selectView = new SelectView(ui->widget_mainView);
    m_pages = new QStackedLayout(ui->widget_mainView);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_mainView);
    m_pages->addWidget(m_selectView);

    // 9 (made once: a second copy would run every enter click twice).
    wire(m_selectView, &SelectView::enterInterface, this, &MainWindow::enterInterface);

    // 0 means not connected to closeEvent and interfaceEnabled.
    m_connected = 0;
    m_link = new CommunicationExecute;
    // The tone dialog is made once with the window as parent and reused by
    // on_action_Insert_Tone_triggered and retranslateTexts.
    m_tone = new Tone(this);
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(HeartbeatMs);

    // 10-14: page synchronisation and page requests.
    wire(this, &MainWindow::Synchronized_sign, m_selectView, &SelectView::setSynchronized);
    wire(this, &MainWindow::Synchronized_sign, m_mainView, &MainView::setSynchronized);
    wire(this, &MainWindow::Synchronized_sign, m_tone, &Tone::setSynchronized);
    wire(m_mainView, &MainView::enterSelectWindow, this, &MainWindow::enterSelectWindow);
    wire(m_mainView, &MainView::interfaceEnabled, this, &MainWindow::interfaceEnabled);

    // 15-25: to and from the link worker (queued: it lives in its own thread).
    const auto queueFrame = qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite);
    wire(m_tone, &Tone::CommunicationWrite, m_link, queueFrame);
    wire(m_mainView, &MainView::CommunicationWrite, m_link, queueFrame);
    wire(m_selectView, &SelectView::CommunicationWrite, m_link, queueFrame);
    wire(this, &MainWindow::CommunicationWrite, m_link, queueFrame);
    wire(this, &MainWindow::commclose, m_link, &CommunicationExecute::Close);
    // Init has two overloads, a QString alone and a QString with an int, and each is wired to the
    // init overload of the same shape.
    wire(this, qOverload<QString>(&MainWindow::Init), m_link,
         qOverload<const QString &>(&CommunicationExecute::init));
    wire(this, qOverload<QString, int>(&MainWindow::Init), m_link,
         qOverload<const QString &, int>(&CommunicationExecute::init));
    wire(this, &MainWindow::IoWrite, m_link, qOverload<const QByteArray &>(&CommunicationExecute::onWrite));
    // Replies from the worker come back here: open results go to CommInitStatus, incoming payloads
    // to onResponseHandle and faults to CommunicationCheckout.
    wire(m_link, &CommunicationExecute::InitStatus, this, &MainWindow::CommInitStatus);
    wire(m_link, &CommunicationExecute::response, this, &MainWindow::onResponseHandle);
    wire(m_link, &CommunicationExecute::exception_signals, this, &MainWindow::CommunicationCheckout);

    // 26-29: heartbeat, meters, title strip.
    wire(m_heartbeat, &QTimer::timeout, this, &MainWindow::timeDetectionConnStatus);
    wire(this, &MainWindow::vumeterChange, m_selectView, &SelectView::UpdateVumeter);
    wire(this, &MainWindow::vumeterChange, m_mainView, &MainView::UpdateVumeter);
    wire(ui->widget_titelLevel, &TitelAllLevel::enterInterface, this, &MainWindow::enterInterface);
}

// The style sheet shows image as the normal and pressed face and hover on mouse-over. .arg(width)
// fills %1, then the three-string arg fills %2 to %4 in turn with prefix, image and hover.
void MainWindow::setMp3ButtonImage(QToolButton *button, const QString &image, const QString &hover, int width)
{
    const QString prefix = QString::fromLatin1(ImagePrefix);
    button->setStyleSheet(QStringLiteral("QToolButton{height:20px;width:%1px;border:0px;"
                                         "background-color: rgb(0, 160, 230,0);border-image: url(%2%3);}"
                                         "QToolButton:hover{border-image: url(%2%4);}"
                                         "QToolButton:pressed{border-image: url(%2%3);}")
                              .arg(width)
                              .arg(prefix, image, hover));
}

void MainWindow::createStatusBar()
{
    m_linkIcon = new QLabel(this);

    struct ButtonSpec {
        QToolButton **button;
        int id;
        const char *image;
        const char *hover;
        int width;
    };
    // The ids given to the button group are what MP3_ButtonSlot receives through idClicked: 0
    // previous, 1 play, 2 next, 3 mode, 4 record.
    const ButtonSpec buttons[] = {
        {&m_mp3Previous, 0, "skip-previous.png", "skip-previous-hover.png", 20},
        {&m_mp3Play, 1, "play.png", "play_hover.png", 20},
        {&m_mp3Next, 2, "skip-next.png", "skip-next_hover.png", 20},
        {&m_mp3Mode, 3, "cycle.png", "cycle_hover.png", 26},
        {&m_mp3Record, 4, "record.png", "record_hover.png", 20},
    };
    m_dspInitialising = false;
    m_connectedNoticeShown = false;
    m_pcFileLoad = false;
    m_mp3Buttons = new QButtonGroup(this);
    for (const ButtonSpec &spec : buttons) {
        auto *button = new QToolButton(this);
        setMp3ButtonImage(button, QLatin1String(spec.image), QLatin1String(spec.hover), spec.width);
        m_mp3Buttons->addButton(button, spec.id);
        *spec.button = button;
    }

    // Song names and file counts come from the mixer: never rich text.
    const QString framedLabel = QStringLiteral(
        "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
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
    // The time label has no right border because it is the last in the row.
    m_mp3TimeLabel = makeLabel(QStringLiteral("color:rgb(255,255,255)"));
    // Spacers are empty labels whose minimum width keeps a gap before the buttons and between the
    // buttons and the song labels.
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
    // Permanent widgets sit at the right end of the bar; the rest go in from the left in list
    // order.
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
    Mp3ShowMode(false);
    // 35-36.
    wire(ui->widget_titelLevel, &TitelAllLevel::enterMain, this, &MainWindow::enterMain);
    wire(this, &MainWindow::vumeterChange, ui->widget_titelLevel, &TitelAllLevel::setLevelValue);
}

// Sets the in-memory store of every input, effect and output channel, and the tone tables, to
// start values; nothing here is sent to the device or written to a file.
void MainWindow::writeStoreDefaults()
{
    for (InputChannelData &c : AllData::inputChannels) {
        c.mute = 127;
        c.pfl = 127;
        c.fader = 0;
        c.lowCutFreq = 20;
        c.highCutFreq = 2855;
        c.lowCutType = 1;
        c.highCutType = 1;
        c.eqSwitch = 0;
        for (int k = 0; k < 5; ++k) {
            c.eqGain[k] = 120;
            c.eqQ[k] = 3;
            // Five bands from 50 in steps of 500: 50, 550, 1050, 1550 and 2050.
            c.eqFreq[k] = 50 + 500 * k;
        }
        c.band1Shape = 127;
        c.band4Shape = 127;
        c.compOn = 0;
        c.phase = 0;
        c.pan = 100;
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

    // The tone tables are not per channel: every insert slot becomes 0, and every band of every
    // gain row becomes 20.
    for (int &insert : AllData::toneInsert)
        insert = 0;
    for (auto &eq : AllData::toneGain)
        for (int &band : eq)
            band = 20;

    for (EffectChannelData &c : AllData::effectChannels) {
        c.mute = 127;
        c.pfl = 127;
        c.fader = 0;
        c.lowCutFreq = 20;
        c.highCutFreq = 2855;
        c.lowCutType = 1;
        c.highCutType = 1;
        c.eqSwitch = 0;
        // Effect channels have four EQ bands against the input channels' five, with the same
        // steps: 50 up to 1550.
        for (int k = 0; k < 4; ++k) {
            c.eqGain[k] = 120;
            c.eqQ[k] = 3;
            c.eqFreq[k] = 50 + 500 * k;
        }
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

    for (int i = 0; i < AllData::OutputCount; ++i) {
        OutputChannelData &c = AllData::outputChannels[i];
        c.mute = 127;
        c.pfl = 127;
        c.balance = 100;
        c.fader = 0;
        c.lowCutFreq = 20;
        c.highCutFreq = 2855;
        c.lowCutType = 1;
        c.highCutType = 1;
        c.eqSwitch = 0;
        // Both formulas give 530 at k = 6, so the bands run 50, 130 and so on up to 530, then 730,
        // 930 and so on up to 2130 at k = 14.
        for (int k = 0; k < 15; ++k) {
            c.eqGain[k] = 120;
            c.eqQ[k] = 3;
            // Steps of 80 up to the seventh band, 200 after it.
            c.eqFreq[k] = k < 7 ? 50 + 80 * k : 530 + 200 * (k - 6);
        }
        c.phase = 0;
        c.compOn = 0;
        // Only the first MixBusCount outputs have sends to the main bus and a mix-edit flag; the
        // others leave those fields as they were.
        if (i < AllData::MixBusCount) {
            c.toMainL = 0;
            c.toMainR = 0;
            AllData::mixEditFlags[i] = 0;
        }
    }
}

// Reads IP and PORT from the ini file; a key that reads back empty gets its default, which is also
// written, so the file holds it from then on.
void MainWindow::loadNetworkSettings()
{
    const QString file = QString::fromLatin1(SettingsFile);
    QString value;
    readIniValue(file, QStringLiteral("IP"), value);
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

// setChecked on a grouped action emits toggled but not triggered, so action_Language does not run
// and nothing is reloaded or written; an index other than 0 or 1 checks no action.
void MainWindow::setTranslator(QTranslator *translator, int languageIndex)
{
    m_translator = translator;
    m_languageIndex = languageIndex;
    if (languageIndex == 0)
        ui->action_Chinese->setChecked(true);
    else if (languageIndex == 1)
        ui->action_English->setChecked(true);
}

void MainWindow::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

// When set, the runner stands in for exec and its return is used as exec's would be; closeEvent
// compares it with QMessageBox::Yes.
int MainWindow::runDialog(QDialog &dialog)
{
    if (m_dialogRunner)
        return m_dialogRunner(dialog);
    return dialog.exec();
}

// English maps to index 1 and any other action of the group to 0, and choosing the current
// language again does nothing. The index is stored before the load; without a translator, the
// choice is only written to the ini file.
void MainWindow::action_Language(QAction *action)
{
    const int index = action == ui->action_English ? 1 : 0;
    if (index == m_languageIndex)
        return;
    m_languageIndex = index;
    // Loading into the installed translator makes every window re-text itself.
    if (m_translator)
        m_translator->load(QSingleApplication::catalogue(index));
    writeIniValue(QString::fromLatin1(SettingsFile), QStringLiteral("language"), QString::number(index));
}

void MainWindow::changeEvent(QEvent *event)
{
    // The event is handled here and not passed on to QMainWindow.
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        return;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslateTexts()
{
    // The texts set in code are set again from the tables below; the MP3 tooltips go through
    // Mp3CurrentStatus and Mp3PlayMode with the current state and mode, so they match what is
    // shown.
    m_tone->retranslate();
    m_mp3Previous->setToolTip(labelText("上一曲"));
    m_mp3Next->setToolTip(labelText("下一曲"));
    Mp3CurrentStatus(m_mp3Status);
    Mp3PlayMode(AllData::mp3PlayMode);

    const QString dots = QStringLiteral("...");
    const struct { QAction *action; const char *source; } actions[] = {
        {ui->action_C, "连接(&C)"}, {ui->action_D, "断开(&D)"}, {ui->action_E, "退出(&E)"},
        {ui->action_FX1, "Fx1"}, {ui->action_FX2, "Fx2"}, {ui->action_FX1_FX2, "Fx1+Fx2"},
        {ui->action_FX3, "Fx3"}, {ui->action_FX4, "Fx4"}, {ui->action_FX3_FX4, "Fx3+Fx4"},
        {ui->action_Chinese, "中文"}, {ui->action_English, "英文"},
    };
    for (const auto &entry : actions)
        entry.action->setText(labelText(entry.source));
    ui->action_network->setText(labelText("网络设置") + dots);
    ui->action_Select->setText(labelText("选择界面"));
    ui->action_Param->setText(labelText("参数界面"));
    ui->action_SPC->setText(labelText("电脑"));
    ui->action_LPC->setText(labelText("电脑"));
    ui->action_about->setText(labelText("关于") + dots);
    ui->action_Insert_Tone->setText(labelText("音色嵌入"));

    // Both foot-switch menus share one source text and differ only in the untranslated suffix.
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
    // While connected, the window refuses to close after an information box. Otherwise Yes in a
    // question box accepts the close, and any other result keeps the window open.
    if (m_connected) {
        QMessageBox box(QMessageBox::Information, AllData::titleText,
                        labelText("请先断开连接，再关闭程序!"), QMessageBox::Ok, this);
        runDialog(box);
        event->ignore();
        return;
    }
    QMessageBox box(QMessageBox::Question, AllData::titleText, labelText("是否要退出程序？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (runDialog(box) == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    m_overlay->setGeometry(0, 0, event->size().width(), event->size().height());
    QMainWindow::resizeEvent(event);
}

void MainWindow::SetNetWork()
{
    // Built on the stack for each opening, so it always starts from AllData::networkSettings; what
    // it stores takes effect at the next connect.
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
    // The same Tone dialog is run each time, so its state carries over between openings.
    runDialog(*m_tone);
}

// Restores a minimised window before bringing it to the front; only an exact Qt::WindowMinimized
// state counts.
void MainWindow::activateWindow()
{
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    AllData::bringToFront(this);
}

void MainWindow::interfaceEnabled(bool enabled)
{
    // While disconnected, the request is ignored and the window stays as it is.
    if (m_connected)
        setEnabled(enabled);
}

void MainWindow::enterInterface(int ch)
{
    // Traces the channel, then lets MainView switch to it before the page is shown.
    M9TX_TRACE() << "enterInterface" << ch;
    m_mainView->enterChannel(ch);
    if (m_pages->currentWidget() != m_mainView)
        m_pages->setCurrentWidget(m_mainView);
}

void MainWindow::enterSelectWindow()
{
    // When the overview is already showing, there is no refresh; enterMain below refreshes in
    // every case.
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

// Numbers 1 to 12 give the user-mode load actions in order. The PC entry, last in the group,
// cannot be reached this way, and any other number gives null.
QAction *MainWindow::FindAction_load(int number)
{
    if (number < 1 || number > 12)
        return nullptr;
    return m_loadGroup->actions().value(number - 1);
}

// Hides or shows the MP3 buttons and labels together; the spacers and the link icon are not
// touched.
void MainWindow::Mp3ShowMode(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_mp3Previous, m_mp3Play, m_mp3Next, m_mp3Mode, m_mp3Record,
                                                       m_mp3CountLabel, m_mp3TimeLabel, m_mp3SongLabel,
                                                       m_mp3Separator})
        w->setVisible(show);
}

// Only states 1 to 4 change the buttons: 1 puts the pause face on play, 3 puts the stop face on
// record, and 2 and 4 show the plain play and record faces.
void MainWindow::Mp3CurrentStatus(int state)
{
    if (state < 1 || state > 4)
        return;
    const bool playing = state == 1;
    const bool recording = state == 3;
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
    // Modes 1 to 3 index the table from 0; any other value leaves the button as it is.
    if (mode < 1 || mode > 3)
        return;
    const auto &m = modes[mode - 1];
    m_mp3Mode->setToolTip(labelText(m.tip));
    setMp3ButtonImage(m_mp3Mode, QLatin1String(m.image), QLatin1String(m.hover), 26);
}

// ---------------------------------------------------------------------------
// Connection life cycle, incoming messages, presets, MP3 commands and system
// menus. Minimal bodies until that work lands.
// ---------------------------------------------------------------------------

void MainWindow::deviceMenu(QAction *action)
{
    // TODO connect (action_C) and disconnect (action_D).
    if (action == ui->action_E)
        close();
}

// The parameter page opens on AllData::currentChannel; the select entry goes through
// enterSelectWindow and its refresh.
void MainWindow::interfaceMenu(QAction *action)
{
    if (action == ui->action_Param) {
        m_mainView->enterChannel(AllData::currentChannel);
        if (m_pages->currentWidget() != m_mainView)
            m_pages->setCurrentWidget(m_mainView);
    } else if (action == ui->action_Select) {
        enterSelectWindow();
    }
}

void MainWindow::CommunicationCheckout(int code)
{
    Q_UNUSED(code) // TODO link faults
}

void MainWindow::onResponseHandle(QByteArray payload)
{
    Q_UNUSED(payload) // TODO dispatch of incoming messages
}

void MainWindow::action_Load(QAction *action)
{
    Q_UNUSED(action) // TODO user mode recall, preset file load
}

void MainWindow::action_Save(QAction *action)
{
    Q_UNUSED(action) // TODO user mode store, preset file save
}

void MainWindow::action_Play(QAction *action)
{
    Q_UNUSED(action) // TODO play device
}

void MainWindow::action_Edit(QAction *action)
{
    Q_UNUSED(action) // TODO mix edit
}

void MainWindow::action_Record(QAction *action)
{
    Q_UNUSED(action) // TODO record device
}

void MainWindow::action_FootSW(QAction *action)
{
    Q_UNUSED(action) // TODO foot switch 1
}

void MainWindow::action_FootSW_2(QAction *action)
{
    Q_UNUSED(action) // TODO foot switch 2
}

void MainWindow::MP3_ButtonSlot(int id)
{
    Q_UNUSED(id) // TODO MP3 commands
}

void MainWindow::CommInitStatus(int code)
{
    Q_UNUSED(code) // TODO link opened / failed
}

void MainWindow::timeDetectionConnStatus()
{
    // TODO heartbeat
}
