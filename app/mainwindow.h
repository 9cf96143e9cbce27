#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "linkbatch.h"
#include "messageresult.h"
#include "noticeboxes.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QDialog;
class QEvent;
class QLabel;
class QMessageBox;
class QPaintEvent;
class QResizeEvent;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;
class MainView;
class SelectView;
class Tone;
class Ui_MainWindow;

namespace communication {
class CommunicationExecute;
}

// The one top-level window: form, menus, page stack, status bar, title strip,
// graphic-EQ dialog and the link worker, and every connection between them.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The pieces the first frame does not show (the channel page's editors and
    // the graphic-EQ dialog): built in the constructor, or after the first
    // paint one per event-loop turn, each at once when it is needed first.
    // Either way they come out the same (LateBuild).
    enum class Pieces { AtOnce, AfterFirstPaint };
    explicit MainWindow(QWidget *parent = nullptr, Pieces pieces = Pieces::AfterFirstPaint);
    ~MainWindow() override;

    // Builds the next piece not built yet (after the first paint, the last
    // one readies the channel page's first show); false when there is none.
    // Builds send nothing.
    bool buildNextPiece();
    void buildAllPieces();
    bool allPiecesBuilt() const;
    // Whether pieces are still being built while the window waits.
    bool buildingPieces() const;

    // Called once by main: the installed translator and the language index.
    void setTranslator(QTranslator *translator, int languageIndex);

    // Runs a modal dialog (the boxes of the operator's own actions included)
    // and returns its result. Tests install a runner so that no dialog ever
    // blocks.
    using DialogRunner = std::function<int(QDialog &)>;
    void setDialogRunner(DialogRunner runner);
    int runDialog(QDialog &dialog);

    // The boxes that report what the mixer or the link did (results, link
    // faults) open without blocking, one per kind (NoticeBoxes). Tests
    // install an opener that takes each box as it opens instead of showing
    // it, and read the open ones.
    using NoticeOpener = NoticeBoxes::Opener;
    void setNoticeOpener(NoticeOpener opener);
    QList<QMessageBox *> openNotices() const;

    // Closes the link and ends the link worker's thread; safe to call twice.
    void shutdownLink();

    // Writes the start value of every stored parameter (the constructor does;
    // the simulated mixer starts from the same state).
    static void writeStoreDefaults();

    // ---- test hooks (kept stable for the unit and end-to-end tests) ----
    // Besides these: setDialogRunner and setNoticeOpener above (every message
    // box is a QMessageBox, run through runDialog or opened as a notice), and
    // friend struct MainWindowProbe, which a test defines with static
    // accessors to the private members.
    // Effect-program answers (F1 1F, F2 A0) are taken only after a frame with
    // code 1F went out through CommunicationWrite of the window or a page.
    // Chooses the preset file: save false for the open dialog, true for the
    // save dialog; returns the path, or an empty text for a cancelled dialog.
    // Without a runner the platform's file dialogs are used.
    using FileDialogRunner = std::function<QString(bool save, const QString &caption,
                                                   const QString &folder, const QString &filter)>;
    void setFileDialogRunner(FileDialogRunner runner);
    // The serial ports the system lists, as (port name, description) in the
    // system's order. Without a lister QSerialPortInfo::availablePorts is used.
    using SerialPortLister = std::function<QList<QPair<QString, QString>>()>;
    void setSerialPortLister(SerialPortLister lister);
    // The wait for the mixer's answer (handshake, state load, DSP
    // initialisation, user-mode recall, effect-program data): every frame
    // from the mixer restarts it; when it runs out the link is reset as on a
    // time-out.
    enum : int { DefaultAnswerTimeoutMs = 10000 };
    // While connected a heartbeat goes out this often, so that a lost peer
    // shows as a missing acknowledgement.
    enum : int { HeartbeatMs = 3000 };
    void setAnswerTimeout(int ms);
    int answerTimeout() const;
    bool isWaitingForMixer() const;
    // Ends a running wait at once as if its time had run out; nothing otherwise.
    void expireWait();

    // Number of connections made between the window's parts: 36 once the
    // graphic-EQ dialog is built, two of them with the dialog.
    int wiredConnections() const { return m_wiredConnections; }

    // A batch of payloads from the link worker: each goes to onResponseHandle
    // in arrival order, unless its link has been closed since.
    void onResponseBatch(const communication::LinkBatch &batch);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void vumeterChange();
    void Init(QString port);
    void Init(QString ip, int port);
    void commclose();
    void IoWrite(QByteArray frame);
    void Synchronized_sign(int code, int ch = 0, int index = 0);

public slots:
    void activateWindow();
    void interfaceEnabled(bool enabled);
    void deviceMenu(QAction *action);
    void SetNetWork();
    void About();
    void interfaceMenu(QAction *action);
    void enterInterface(int ch);
    void CommunicationCheckout(int code);   // a LinkFault
    void onResponseHandle(QByteArray payload);
    void action_Load(QAction *action);
    void action_Save(QAction *action);
    void action_Play(QAction *action);
    void action_Language(QAction *action);
    void action_Edit(QAction *action);
    void action_Record(QAction *action);
    void action_FootSW(QAction *action);
    void action_FootSW_2(QAction *action);
    void MP3_ButtonSlot(int id);
    void Mp3ShowMode(bool show);
    void Mp3PlayMode(int mode);
    void Mp3CurrentStatus(int state);
    QAction *FindAction_load(int number);
    void enterSelectWindow();
    void CommInitStatus(int code);          // a LinkInitStatus
    void enterMain();
    void timeDetectionConnStatus();
    void on_action_Insert_Tone_triggered();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct MainWindowProbe;   // white-box access for tests

    void createActionGroups();
    void createPages();
    // The graphic-EQ dialog, built now if it was not yet.
    Tone *tone();
    void connectWorker();
    void createStatusBar();
    void loadNetworkSettings();
    void retranslateTexts();
    void setMp3ButtonImage(QToolButton *button, const QString &image, const QString &hover, int width);

    // Sending: build the frame first, then its acknowledgement.
    void sendCommand(int type, int ch, int a = 0, int b = 0);
    void sendReply();
    void noteOutgoingFrame(const QByteArray &frame);
    // Takes the store's program of effect channel ch (28-31; -1: all four)
    // as the one the mixer runs.
    void noteRunningProgram(int ch = -1);
    void restoreRefusedProgram();

    // Connection life cycle.
    void connectToMixer();
    void disconnectFromMixer();
    void openNextLink();
    void openTcpTarget();
    void setLinkIcon(const QString &image);
    void linkDown();
    void showOverlayMessage(const QString &text);
    void hideOverlayMessage();
    void resetLevelMeters();
    void startWait();
    void endWait();
    void waitTimedOut();
    void timeoutReset();
    QString notConnectedTitle() const;

    // Incoming messages.
    // Hands the waiting payloads to onResponseHandle in order, a pass of them
    // at a time.
    void handleBatches();
    void handleHandshake(const MessageResult &r);
    void handleResult(const MessageResult &r);
    void handleFullState(const MessageResult &r);
    void handleEffectProgramData(const MessageResult &r);
    void handleSystemMessage(const MessageResult &r);
    void handleStatusFrame(const MessageResult::StatusFrame &s);
    void syncMenusFromData();
    void syncMixEditState();
    void refreshVisiblePage();
    void checkGroupEntry(QActionGroup *group, int value, int count);
    void chooseSetting(QActionGroup *group, QAction *action, int &setting, int type, int ch);

    // Presets.
    QString chooseFile(bool save, const QString &caption);
    void loadPresetFile();
    void savePresetFile();

    // Message boxes: those of the operator's own actions run modally through
    // runDialog; reports of the mixer and the link open as notices, one box
    // per kind.
    enum class BoxLook { Information, Warning, About };
    enum class Notice {
        ConnectRefused,
        DspFailed,
        UploadFailed,
        RecallRefused,
        Connected,
        CopyDone,
        TimedOut,
        UsbLost,
        WrongModel,
        OpenFailed,
    };
    QMessageBox *newBox(BoxLook look, const QString &text);
    int informationBox(const QString &text);
    int aboutBox(const QString &text);
    void notice(Notice kind, BoxLook look, const QString &text, NoticeBoxes::Finished finished = {});
    template<typename Sender, typename Signal, typename Receiver, typename Slot>
    void wire(Sender *sender, Signal signal, Receiver *receiver, Slot slot);

    Ui_MainWindow *ui;
    QTranslator *m_translator = nullptr;
    int m_languageIndex = -1;
    int m_linkType = 0;
    MainView *m_mainView = nullptr;
    SelectView *m_selectView = nullptr;
    Tone *m_tone = nullptr;
    communication::CommunicationExecute *m_link = nullptr;
    QTimer *m_heartbeat = nullptr;
    QStackedLayout *m_pages = nullptr;
    QLabel *m_mp3TimeLabel = nullptr;
    QLabel *m_mp3CountLabel = nullptr;
    QLabel *m_mp3Separator = nullptr;
    QLabel *m_mp3SongLabel = nullptr;
    QLabel *m_overlay = nullptr;
    QLabel *m_linkIcon = nullptr;
    QButtonGroup *m_mp3Buttons = nullptr;
    QToolButton *m_mp3Previous = nullptr;
    QToolButton *m_mp3Next = nullptr;
    QToolButton *m_mp3Play = nullptr;
    QToolButton *m_mp3Mode = nullptr;
    QToolButton *m_mp3Record = nullptr;
    QStringList m_portCandidates;
    int m_mp3Present = -1;
    int m_mp3Status = -1;
    QString m_dataPath;
    bool m_dspInitialising = false;
    QActionGroup *m_loadGroup = nullptr;
    QActionGroup *m_saveGroup = nullptr;
    QActionGroup *m_footSwitchGroup = nullptr;
    QActionGroup *m_footSwitch2Group = nullptr;
    QActionGroup *m_recordGroup = nullptr;
    QActionGroup *m_playGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QActionGroup *m_mixEditGroup = nullptr;
    int m_connected = 0;
    bool m_connectedNoticeShown = false;
    bool m_pcFileLoad = false;

    DialogRunner m_dialogRunner;
    NoticeBoxes m_notices;
    FileDialogRunner m_fileDialogRunner;
    SerialPortLister m_portLister;
    QTimer *m_waitTimer = nullptr;
    // Effect-program changes sent (code 1F) without a result yet, by their
    // channel in the order sent, and effect data requests (FF F2 A0) without
    // their data yet: the mixer's F1 1F and F2 A0 count only against these.
    QList<int> m_effectChangeChannels;
    int m_effectDataRequests = 0;
    // The program each processor runs as the mixer last reported it (dump,
    // program data, uploaded preset): what a refused change goes back to.
    struct EffectProgram
    {
        int type;
        quint8 user;
    };
    EffectProgram m_runningPrograms[4] = {};   // one per processor
    // Batches from the worker not yet handled, oldest first, and the next
    // payload of the first. A handler that runs a dialog's event loop gets
    // the batches that arrive meanwhile behind the rest of its own.
    QList<communication::LinkBatch> m_batches;
    int m_batchNext = 0;
    bool m_batchPassPosted = false;
    std::optional<quint32> m_droppedGeneration;   // of the link the window gave up, until the next opens
    int m_wiredConnections = 0;
    Pieces m_pieces;
    QTimer *m_pieceTimer = nullptr;
    bool m_painted = false;
    bool m_languageChanged = false;   // a piece built later catches up with it
};

#endif // MAINWINDOW_H
