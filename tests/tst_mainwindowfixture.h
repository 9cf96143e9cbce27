// Shared by the main-window tests: white-box access, a window cut off from
// its link worker (no network at all), recorded dialogs and outgoing frames.
#ifndef TST_MAINWINDOWFIXTURE_H
#define TST_MAINWINDOWFIXTURE_H

#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <memory>

#include "alldata.h"
#include "communicationexecute.h"
#include "dumpfixture.h"
#include "linkframe.h"
#include "linkstatus.h"
#include "mainview.h"
#include "mainwindow.h"
#include "scriptedmixer.h"
#include "selectview.h"

#include "tst_dialogrecord.h"
#include "tst_mainwindowprobe.h"

namespace mwtest {

using Probe = MainWindowProbe;

inline QByteArray bytes(std::initializer_list<int> values) { return ScriptedMixer::bytes(values); }

inline QByteArray payloadOf(const QByteArray &frame) { return LinkFrame::payloadOf(frame); }

inline int sequenceOf(const QByteArray &frame)
{
    return frame.size() <= LinkFrame::SeqOffset ? -1 : quint8(frame.at(LinkFrame::SeqOffset));
}

// One modal dialog the window ran, or one notice it opened, as the test saw it.
using BoxRecord = DialogRecord;

struct FileRequest
{
    bool save = false;
    QString caption;
    QString folder;
    QString filter;
};

// A working folder whose user settings point at the loopback address only.
class LoopbackFolder
{
public:
    LoopbackFolder()
    {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir().mkpath(QStringLiteral("translations"));
        QSettings s(QStringLiteral("translations/user.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("config/PORT"), QStringLiteral("9"));
        s.sync();
    }
    ~LoopbackFolder() { QDir::setCurrent(m_oldCwd); }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

// The window with its link worker cut off in both directions: what the window
// sends is only recorded, and nothing reaches it but what a test hands in.
class WindowFixture
{
public:
    explicit WindowFixture(MainWindow::Pieces pieces = MainWindow::Pieces::AfterFirstPaint)
        : w(std::make_unique<MainWindow>(nullptr, pieces))
    {
        communication::CommunicationExecute *link = Probe::link(w.get());
        QObject::disconnect(w.get(), nullptr, link, nullptr);
        QObject::disconnect(link, nullptr, w.get(), nullptr);
        // Whatever the settings say, the test's target is the loopback address.
        AllData::networkSettings.ip = QStringLiteral("127.0.0.1");
        AllData::networkSettings.port = QStringLiteral("9");

        w->setDialogRunner([this](QDialog &d) {
            boxes << recordDialog(d);
            return answer;
        });
        // Notices are recorded as they open and stay open until dismissed.
        w->setNoticeOpener([this](QMessageBox &box) { boxes << recordNotice(box); });
        w->setFileDialogRunner([this](bool save, const QString &caption, const QString &folder,
                                      const QString &filter) {
            fileRequests << FileRequest{save, caption, folder, filter};
            return nextFile;
        });
        w->setSerialPortLister([this]() { return ports; });

        QObject::connect(w.get(), &MainWindow::CommunicationWrite, w.get(),
                         [this](const QByteArray &ack, const QByteArray &frame) {
                             acks << ack;
                             frames << frame;
                             events << QStringLiteral("write ") + QString::fromLatin1(payloadOf(frame).toHex(' '));
                         });
        QObject::connect(w.get(), &MainWindow::IoWrite, w.get(), [this](const QByteArray &frame) {
            ioFrames << frame;
            events << QStringLiteral("io ") + QString::fromLatin1(payloadOf(frame).toHex(' '));
        });
        QObject::connect(w.get(), qOverload<QString>(&MainWindow::Init), w.get(), [this](const QString &port) {
            events << QStringLiteral("init ") + port;
            serialInits << port;
        });
        QObject::connect(w.get(), qOverload<QString, int>(&MainWindow::Init), w.get(),
                         [this](const QString &ip, int port) {
                             events << QStringLiteral("init %1:%2").arg(ip).arg(port);
                             tcpInits << qMakePair(ip, port);
                         });
        QObject::connect(w.get(), &MainWindow::commclose, w.get(), [this]() {
            events << QStringLiteral("close");
            ++closes;
        });
        QObject::connect(w.get(), &MainWindow::Synchronized_sign, w.get(), [this](int code, int ch, int index) {
            syncs << QVector<int>{code, ch, index};
        });
        QObject::connect(w.get(), &MainWindow::vumeterChange, w.get(), [this]() { ++meterAnnouncements; });
    }

    // The window goes first: its signals and runners write into the records
    // below, which it must never outlive.
    ~WindowFixture() { w.reset(); }

    MainWindow *operator->() const { return w.get(); }
    MainWindow *get() const { return w.get(); }

    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }

    // Payloads of the frames sent with an acknowledgement, in order.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : frames)
            out << payloadOf(f);
        return out;
    }
    QList<QByteArray> sentDirect() const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : ioFrames)
            out << payloadOf(f);
        return out;
    }
    QStringList boxTexts() const
    {
        QStringList out;
        for (const BoxRecord &b : boxes)
            out << b.text;
        return out;
    }

    // The notices open now, as the operator sees them (in the order they opened).
    QList<BoxRecord> openNotices() const
    {
        QList<BoxRecord> out;
        for (QMessageBox *box : w->openNotices())
            out << recordNotice(*box);
        return out;
    }
    QStringList openNoticeTexts() const
    {
        QStringList out;
        for (const BoxRecord &b : openNotices())
            out << b.text;
        return out;
    }
    // The operator closes every open notice with its OK button.
    static void dismissNotices(MainWindow *window)
    {
        for (QMessageBox *box : window->openNotices())
            box->button(QMessageBox::Ok)->click();
    }
    void dismissNotices() const { dismissNotices(w.get()); }

    void clearRecords()
    {
        acks.clear();
        frames.clear();
        ioFrames.clear();
        serialInits.clear();
        tcpInits.clear();
        events.clear();
        boxes.clear();
        fileRequests.clear();
        syncs.clear();
        closes = 0;
        meterAnnouncements = 0;
    }

    void feed(const QByteArray &payload) { w->onResponseHandle(payload); }
    void feed(std::initializer_list<int> values) { w->onResponseHandle(bytes(values)); }

    // The healthy handshake over TCP up to the loaded state; the greeting
    // closed by the operator and the records cleared after.
    void connectMixer()
    {
        w->deviceMenu(action("action_C"));
        w->CommInitStatus(LinkTcpConnected);
        feed({0xF7, 0x0F, 0x32});
        feed({0xF1, 0xF0, 0x7F});
        feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        dismissNotices();
        clearRecords();
    }

    // A status body (without F5) of the given length, meters 0..52 set to 1+i.
    static QByteArray statusBody(int present, int state, int files, int current, int time, int total,
                                 const QByteArray &name)
    {
        ScriptedMixer::Status s;
        for (int i = 0; i < 53; ++i)
            s.meters[i] = 1 + i;
        s.mainRight = 54;
        s.mp3Present = present;
        s.mp3State = state;
        s.fileCount = files;
        s.currentFile = current;
        s.seconds = time;
        s.totalSeconds = total;
        s.song = name;
        return ScriptedMixer::statusBody(s);
    }

    std::unique_ptr<MainWindow> w;
    QList<BoxRecord> boxes;
    QList<FileRequest> fileRequests;
    QString nextFile;
    QList<QPair<QString, QString>> ports;
    int answer = QMessageBox::Ok;

    QList<QByteArray> acks;
    QList<QByteArray> frames;
    QList<QByteArray> ioFrames;
    QStringList serialInits;
    QList<QPair<QString, int>> tcpInits;
    QStringList events;
    QList<QVector<int>> syncs;
    int closes = 0;
    int meterAnnouncements = 0;
};

} // namespace mwtest

#endif // TST_MAINWINDOWFIXTURE_H
