// Shared set-up of the end-to-end tests: the real main window in a temporary
// working folder, talking over 127.0.0.1 to a ScriptedMixer, with every modal
// dialog recorded and answered at once, and every notice recorded as it opens
// (it stays open until dismissed).
#ifndef TST_E2EFIXTURE_H
#define TST_E2EFIXTURE_H

#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "alldata.h"
#include "dabout.h"
#include "dumpfixture.h"
#include "levelmeter.h"
#include "mainview.h"
#include "mainwindow.h"
#include "scriptedmixer.h"
#include "selectview.h"
#include "titelalllevel.h"

#include "tst_dialogrecord.h"
#include "tst_mainwindowprobe.h"
using Probe = MainWindowProbe;

namespace e2e {

inline QByteArray b(std::initializer_list<int> list) { return ScriptedMixer::bytes(list); }
inline QString qlabel(const char *source) { return QCoreApplication::translate("QLabel", source); }

// What the window asked to run modally or opened as a notice, in order.
using DialogRecord = ::DialogRecord;

// Any other address would reach a real device (or someone's network).
inline bool loopbackOnly()
{
    return AllData::networkSettings.ip == QLatin1String("127.0.0.1");
}

} // namespace e2e

// Base of every end-to-end test class: call setUp() from init() and
// tearDown() from cleanup().
class E2eBase : public QObject
{
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCwd;
    std::unique_ptr<ScriptedMixer> mixer;
    std::unique_ptr<MainWindow> window;
    QList<e2e::DialogRecord> dialogs;
    int dialogAnswer = QMessageBox::Ok;

    // Working folder, ./translations/user.ini naming the mixer, the window.
    // portOverride >= 0 names that port instead of the mixer's.
    bool setUp(int portOverride = -1)
    {
        m_dir.reset(new QTemporaryDir);
        if (!m_dir->isValid())
            return false;
        m_oldCwd = QDir::currentPath();
        if (!QDir::setCurrent(m_dir->path()))
            return false;
        QDir().mkpath(QStringLiteral("translations"));
        QDir().mkpath(QStringLiteral("data"));
        mixer.reset(new ScriptedMixer);
        if (!mixer->listen())
            return false;
        const int port = portOverride >= 0 ? portOverride : mixer->port();
        {
            QSettings s(QStringLiteral("translations/user.ini"), QSettings::IniFormat);
            s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
            s.setValue(QStringLiteral("config/PORT"), QString::number(port));
            s.sync();
        }
        AllData::networkSettings.ip = QStringLiteral("127.0.0.1");
        AllData::networkSettings.port = QString::number(port);
        dialogs.clear();
        dialogAnswer = QMessageBox::Ok;
        window.reset(new MainWindow);
        // The machine's own serial ports are never tried: connect goes to the network target.
        window->setSerialPortLister([] { return QList<QPair<QString, QString>>(); });
        window->setDialogRunner([this](QDialog &d) {
            dialogs << recordDialog(d);
            return dialogAnswer;
        });
        window->setNoticeOpener([this](QMessageBox &box) { dialogs << recordNotice(box); });
        return e2e::loopbackOnly() && AllData::networkSettings.port == QString::number(port);
    }

    void tearDown()
    {
        if (window)
            window->shutdownLink();
        window.reset();
        mixer.reset();
        if (!m_oldCwd.isEmpty())
            QDir::setCurrent(m_oldCwd);
        m_dir.reset();
    }

    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }

    TitelAllLevel *titleStrip() const { return window->findChild<TitelAllLevel *>(); }
    LevelMeter *titleMeter(int ch) const { return qobject_cast<LevelMeter *>(titleStrip()->meter(ch)); }

    int dialogsWithText(const QString &text) const
    {
        int n = 0;
        for (const e2e::DialogRecord &r : dialogs)
            if (r.text == text)
                ++n;
        return n;
    }

    // The operator closes every open notice with its OK button.
    void dismissNotices()
    {
        for (QMessageBox *box : window->openNotices())
            box->button(QMessageBox::Ok)->click();
    }

    QString dialogTexts() const
    {
        QStringList t;
        for (const e2e::DialogRecord &r : dialogs)
            t << r.text;
        return t.join(QLatin1String(" | "));
    }

    QString connectedTitle() const
    {
        return AllData::titleText + AllData::versionText + QStringLiteral(" (Connect)");
    }
    QString idleTitle() const { return AllData::titleText + AllData::versionText; }

    // Chooses connect in the device menu (never while the target is not loopback).
    bool chooseConnect()
    {
        if (!e2e::loopbackOnly())
            return false;
        action("action_C")->trigger();
        return true;
    }

    // Connect and wait for the full load to end (F5 7F received, window usable).
    bool connectAndLoad(int timeoutMs = 5000)
    {
        if (!chooseConnect())
            return false;
        return QTest::qWaitFor([this] {
            return mixer->count(e2e::b({0xF5, 0x7F})) >= 1 && Probe::connected(window.get())
                && window->isEnabled();
        }, timeoutMs);
    }

    // Pushes payload, then a harmless marker push, and waits until the window
    // has handled the marker: by then it has handled payload as well. The
    // marker's signal is taken out of spy (a spy on Synchronized_sign).
    bool pushAndSettle(const QByteArray &payload, QSignalSpy &spy)
    {
        mixer->push(payload);
        return settle(spy);
    }
    bool settle(QSignalSpy &spy)
    {
        // A mute push for channel 0 with the value the store already holds.
        const int mute = AllData::inputChannels[0].mute;
        const int before = spy.count();
        mixer->push(e2e::b({0x02, 0x00, mute}));
        int marker = -1;
        const bool seen = QTest::qWaitFor([&] {
            for (int i = before; i < spy.count(); ++i)
                if (spy.at(i).at(0).toInt() == 2 && spy.at(i).at(1).toInt() == 0) {
                    marker = i;
                    return true;
                }
            return false;
        }, 3000);
        if (seen)
            spy.removeAt(marker);   // the marker's own signal is no part of the test
        return seen;
    }
};

#endif // TST_E2EFIXTURE_H
