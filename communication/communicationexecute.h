#ifndef COMMUNICATIONEXECUTE_H
#define COMMUNICATIONEXECUTE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <functional>

#include "inflightmessage.h"
#include "linkbatch.h"
#include "linkparser.h"

class QIODevice;
class QThread;
class QTimer;

namespace communication {

class LinkDevice;

// The only object that touches the mixer's serial port or TCP socket. It
// lives in a thread of its own (started by the constructor) and is driven
// through queued connections: one frame in flight, resent on time-out and
// given up after four sends; a queued frame is replaced by a newer one for
// the same parameter. Payloads are opaque here.
//
// The slot onWrite is overloaded; connect with
//   qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite)
//   qOverload<const QByteArray &>(&CommunicationExecute::onWrite)
// and init likewise with <const QString &> or <const QString &, int>.
//
// Received payloads go to the window once per tick, in LinkBatches of at
// most MaxBatchFrames, each tagged with the link's generation (one up on
// every close and every open): a batch from a link that has closed since is
// stale, so a loss, or a newer link's InitStatus, overtakes whatever of the
// old link still waits. While MaxWaitingFrames wait for the window the worker
// reads nothing from the device: its bounded read buffer fills, then the
// system's buffers behind it, and the mixer waits or sends again what was
// never acknowledged.
//
// Before the owner goes away it calls shutdown() (the destructor does it too):
// the link is closed, the thread ends and the worker belongs to the caller's
// thread again.
class CommunicationExecute : public QObject
{
    Q_OBJECT
public:
    enum : int { ShortTimeout = 5, LongTimeout = 20 };
    // A peer that stops reading leaves our writes (its acks above all) piling
    // up; past this many bytes waiting the link counts as lost (FaultLinkLost).
    enum : qint64 { MaxPendingBytes = 1 << 20 };
    // Frames waiting for their turn behind the one in flight; a mixer that
    // acknowledges too slowly for more counts as lost (FaultLinkLost).
    enum : int { MaxQueuedFrames = 4096 };
    // Frames handed to the window and not yet taken by it, past which the
    // worker stops reading; and the most frames in one batch, so that the
    // room comes back as the window works through a long tick.
    enum : int { MaxWaitingFrames = 4096, MaxBatchFrames = 256 };

    CommunicationExecute();
    ~CommunicationExecute() override;

    // Stops the timer, closes the device, ends the worker thread and waits for
    // it. Call from the thread that created the worker; a second call does
    // nothing.
    void shutdown();
    // The worker's thread; null after shutdown().
    QThread *workerThread() const { return m_thread; }

    // The queue key of a frame: frames with equal non-empty keys set the same
    // parameter. Empty for actions, which are never merged.
    static QByteArray messageKey(const QByteArray &frame);
    // Ticks allowed per send: long for bulk data and its requests.
    static int timeoutFor(const QByteArray &frame);

    // ---- safe from any thread ----
    // The link's generation: one up on every close and every open.
    quint32 generation() const { return m_generation; }
    // False for a batch read on a link that has been closed since.
    bool isCurrent(const LinkBatch &batch) const { return batch.generation() == m_generation; }
    // Frames in batches that still exist (handed over, not yet taken).
    int waitingFrames() const { return *m_waiting; }

    // ---- test and benchmark hooks; each runs in the worker's thread and
    // returns when done. Once that thread has ended (a shutdown from inside
    // it) they do nothing and return at once what a closed link shows:
    // false, LinkDevice::None, empty lists, 0. They are for the thread that
    // owns the worker (the one that calls shutdown()): shutdown() deletes the
    // worker's thread, which a hook called from a third thread would still
    // be using. ----
    // false: the poll timer is never started, ticks come from tickNow() only.
    void setAutoTick(bool on);
    // Runs pending events of the worker's thread, then one tick, count times.
    void tickNow(int count = 1);
    // Returns once everything queued to the worker before it has run; false
    // when the worker's thread takes no more.
    bool sync();
    bool isOpen();
    int linkKind();     // 1 serial, 0 TCP, -1 closed
    QList<QByteArray> queuedFrames();
    QList<QByteArray> queuedAcks();
    QByteArray inFlightFrame();
    int inFlightSends();
    int inFlightTimeout();
    int bufferedBytes();
    // Bytes read from the device since the link was opened.
    qint64 receivedBytes();
    // Waits in the worker's thread until the device has delivered total bytes
    // since the link was opened (read or ready to read), so that the next tick
    // sees them however slowly the system passes them on. True at once
    // without a device; false when the time ran out.
    bool waitForReceived(qint64 total, int timeoutMs = 5000);

signals:
    // Each payload as it is read, in the worker's thread (for observers there).
    void response(const QByteArray &payload);
    // The payloads of one tick, in order: what the window takes.
    void responseBatch(const communication::LinkBatch &batch);
    // A LinkFault and a LinkInitStatus (share/linkstatus.h).
    void exception_signals(int code);
    void InitStatus(int code);

public slots:
    // Written at once: no queue, no acknowledgement.
    void onWrite(const QByteArray &frame);
    // Queued until its turn; sent again until ack arrives.
    void onWrite(const QByteArray &ack, const QByteArray &frame);
    void Exception_slot(int code);
    void Close();
    void SerialError(QSerialPort::SerialPortError error);
    void init(const QString &port);
    void init(const QString &ip, int port);

private slots:
    void timerReadData();

private:
    // Reads and parses while the window has room for more frames.
    // False when it stopped for lack of room, with bytes left unread.
    bool readIncoming();
    bool parseBuffered();
    bool hasRoom() const;
    // Emits the payloads read so far, if any.
    void handOver();
    void checkResend();
    void sendHead();
    // Writes to the open device; false when there is none any more, also when
    // this write took the waiting bytes past the bound and lost the link.
    bool writeToDevice(const QByteArray &bytes);
    // Takes over the opened device and starts polling it.
    void attach(int kind, QIODevice *device);
    // False when fn did not run: the worker's thread has ended.
    bool runInWorker(const std::function<void()> &fn);
    template <typename T, typename Get>
    T fetch(Get get, T closed = T());

    // A frame waiting for its turn, with the ack it expects and its queue key.
    struct Queued {
        QByteArray key;
        QByteArray frame;
        QByteArray ack;
    };
    QList<Queued> m_queue;
    InFlightMessage m_inFlight;
    LinkDevice *m_device = nullptr;
    QTimer *m_timer = nullptr;
    LinkParser m_parser;
    bool m_readPaused = false;     // the last tick left bytes unread for lack of room
    int m_pausedTicks = 0;         // such ticks not counted for the frame in flight
    QVector<QByteArray> m_batch;   // this tick's payloads, not yet handed over
    const LinkBatch::Counter m_waiting = std::make_shared<std::atomic<int>>(0);
    std::atomic<quint32> m_generation{0};
    QThread *m_thread = nullptr;
    bool m_autoTick = true;
    qint64 m_received = 0;
    // Set once the thread has been told to end; later calls must not wait for it.
    std::atomic<bool> m_stopping{false};
};

} // namespace communication

#endif // COMMUNICATIONEXECUTE_H
