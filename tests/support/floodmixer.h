#ifndef FLOODMIXER_H
#define FLOODMIXER_H

#include <QByteArray>
#include <QList>
#include <QThread>

#include <atomic>

class QTimer;
class ScriptedMixer;

// A ScriptedMixer in a thread of its own. It answers the handshake like any
// other and then, on request, floods the link with pushes while it takes
// nothing more off the line, so that whatever the program writes (its
// acknowledgements above all) piles up unread. In its own thread it keeps
// sending however busy the program's GUI thread is.
class FloodMixer
{
public:
    FloodMixer();
    ~FloodMixer();
    FloodMixer(const FloodMixer &) = delete;
    FloodMixer &operator=(const FloodMixer &) = delete;

    // Pushes of fader, mute, pan and PFL over all 43 channels, with values
    // that change from one push of a parameter to the next.
    static QList<QByteArray> parameterPushes();

    // Listens on 127.0.0.1 (port 0: any free one).
    bool listen(quint16 port = 0);
    quint16 port();
    bool isConnected();
    // Stops reading, then sends the payloads over and over (framed with the
    // mixer's next seq) at about framesPerSecond, for ms at most; the flood
    // ends early when the client is gone.
    void startFlood(const QList<QByteArray> &payloads, int framesPerSecond, int ms);
    bool flooding() const { return m_flooding; }
    qint64 framesSent() const { return m_sent; }
    // The steady clock's time (ns since its epoch) at which the flood ended;
    // 0 while it runs or before it started.
    qint64 endedAt() const { return m_endedAt; }
    // Ends any flood, drops the client and stops listening: the port is free.
    void stop();

private:
    void pump();
    void endFlood();

    QThread m_thread;
    ScriptedMixer *m_mixer = nullptr;   // lives in m_thread
    QTimer *m_pump = nullptr;           // a child of m_mixer
    // Built once per flood: the frames back to back and where each starts.
    QByteArray m_block;
    QList<int> m_offsets;
    int m_next = 0;                     // frame of m_block sent next
    int m_rate = 0;
    qint64 m_startNs = 0;
    int m_durationMs = 0;
    std::atomic<bool> m_flooding{false};
    std::atomic<qint64> m_sent{0};
    std::atomic<qint64> m_endedAt{0};
};

#endif // FLOODMIXER_H
