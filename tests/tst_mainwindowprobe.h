// White-box access to the main window for its unit and end-to-end tests
// (MainWindow names this struct as its friend).
#ifndef TST_MAINWINDOWPROBE_H
#define TST_MAINWINDOWPROBE_H

#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QList>
#include <QStackedLayout>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include "communicationexecute.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "tone.h"

// Each accessor returns the window's own member as it stands, so a test works on the live widgets
// and timers, and a member that was never built comes back null.
struct MainWindowProbe
{
    static QStackedLayout *pages(MainWindow *w) { return w->m_pages; }
    static SelectView *selectView(MainWindow *w) { return w->m_selectView; }
    static MainView *mainView(MainWindow *w) { return w->m_mainView; }
    // Goes through the window's tone() method instead of reading a stored member, so whatever that
    // method does to produce the Tone happens here too.
    static Tone *tone(MainWindow *w) { return w->tone(); }
    static QLabel *overlay(MainWindow *w) { return w->m_overlay; }
    static QLabel *linkIcon(MainWindow *w) { return w->m_linkIcon; }
    static QTimer *heartbeat(MainWindow *w) { return w->m_heartbeat; }
    static QTimer *waitTimer(MainWindow *w) { return w->m_waitTimer; }
    static communication::CommunicationExecute *link(MainWindow *w) { return w->m_link; }
    // Returned by reference, so a test can force the connection state directly, with no handshake
    // run.
    static int &connected(MainWindow *w) { return w->m_connected; }
    static int linkType(MainWindow *w) { return w->m_linkType; }
    static int languageIndex(MainWindow *w) { return w->m_languageIndex; }
    // By reference, so a test can seed or clear the serial port candidates the window works
    // through.
    static QStringList &portCandidates(MainWindow *w) { return w->m_portCandidates; }
    static QString dataPath(MainWindow *w) { return w->m_dataPath; }
    // By reference, so a test can switch the file-load flag on or off before driving the window.
    static bool &pcFileLoad(MainWindow *w) { return w->m_pcFileLoad; }
    static bool dspInitialising(MainWindow *w) { return w->m_dspInitialising; }
    static int mp3Present(MainWindow *w) { return w->m_mp3Present; }
    static int mp3Status(MainWindow *w) { return w->m_mp3Status; }
    // Counts the entries in the window's list of effect-change channels, so a test sees how many
    // changes were queued rather than which ones.
    static int effectChangesSent(MainWindow *w) { return w->m_effectChangeChannels.size(); }
    static int effectDataRequests(MainWindow *w) { return w->m_effectDataRequests; }
    // Nine widgets in a fixed order: the five tool buttons (previous, play, next, mode, record),
    // then the same four labels that mp3Labels returns.
    static QList<QWidget *> mp3Widgets(MainWindow *w)
    {
        return {w->m_mp3Previous, w->m_mp3Play, w->m_mp3Next, w->m_mp3Mode, w->m_mp3Record,
                w->m_mp3CountLabel, w->m_mp3TimeLabel, w->m_mp3SongLabel, w->m_mp3Separator};
    }
    static QList<QLabel *> mp3Labels(MainWindow *w)
    {
        return {w->m_mp3CountLabel, w->m_mp3TimeLabel, w->m_mp3SongLabel, w->m_mp3Separator};
    }
    static QLabel *countLabel(MainWindow *w) { return w->m_mp3CountLabel; }
    static QLabel *timeLabel(MainWindow *w) { return w->m_mp3TimeLabel; }
    static QLabel *songLabel(MainWindow *w) { return w->m_mp3SongLabel; }
    static QLabel *separator(MainWindow *w) { return w->m_mp3Separator; }
    static QButtonGroup *mp3Buttons(MainWindow *w) { return w->m_mp3Buttons; }
    static QToolButton *mp3Previous(MainWindow *w) { return w->m_mp3Previous; }
    static QToolButton *mp3Next(MainWindow *w) { return w->m_mp3Next; }
    static QToolButton *mp3Play(MainWindow *w) { return w->m_mp3Play; }
    static QToolButton *mp3Mode(MainWindow *w) { return w->m_mp3Mode; }
    static QToolButton *mp3Record(MainWindow *w) { return w->m_mp3Record; }
    static QActionGroup *loadGroup(MainWindow *w) { return w->m_loadGroup; }
    static QActionGroup *saveGroup(MainWindow *w) { return w->m_saveGroup; }
    static QActionGroup *playGroup(MainWindow *w) { return w->m_playGroup; }
    static QActionGroup *recordGroup(MainWindow *w) { return w->m_recordGroup; }
    static QActionGroup *footSwitchGroup(MainWindow *w) { return w->m_footSwitchGroup; }
    static QActionGroup *footSwitch2Group(MainWindow *w) { return w->m_footSwitch2Group; }
    static QActionGroup *mixEditGroup(MainWindow *w) { return w->m_mixEditGroup; }
    // Eight groups, including the language group, which has no accessor of its own, so a test can
    // check every menu group in one loop.
    static QList<QActionGroup *> groups(MainWindow *w)
    {
        return {w->m_loadGroup, w->m_saveGroup, w->m_footSwitchGroup, w->m_footSwitch2Group,
                w->m_recordGroup, w->m_playGroup, w->m_languageGroup, w->m_mixEditGroup};
    }
};

#endif // TST_MAINWINDOWPROBE_H
