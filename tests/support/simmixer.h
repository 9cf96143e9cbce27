#ifndef SIMMIXER_H
#define SIMMIXER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVector>

#include <functional>
#include <initializer_list>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QTimer;

// A scriptable mixer for tests. It listens on 127.0.0.1 (or serves the master
// side of a pseudo-terminal), cuts what the program sends into frames and
// acknowledgements, records them, and answers:
//   - every received frame with seq != 0 is acknowledged (unless told not to);
//   - a handler, if set, sees each frame first and may hold the ack back and
//     answer with frames of its own, which leave right after the ack;
//   - acks can be dropped, corrupted, duplicated or delayed, and every write
//     can be cut into chunks of chosen sizes with pauses between them.
// Typical use:
//   SimMixer mixer;  mixer.listen();
//   mixer.setHandler([](const SimMixer::Frame &f) {
//       SimMixer::Reply r;
//       if (f.payload == QByteArray("\xFF\xF7", 2)) r.payloads << QByteArray("\xF7\x0F\x32", 3);
//       return r; });
//   worker.init(SimMixer::host(), mixer.port());
//   QVERIFY(mixer.waitForFrames(1));
class SimMixer : public QObject
{
    Q_OBJECT
public:
    // One frame the program sent.
    struct Frame {
        quint8 seq = 0;
        QByteArray payload;     // message code first, no checksum
        QByteArray raw;         // the whole frame as it arrived
        bool checksumOk = true;
    };
    // The answer to one received frame.
    struct Reply {
        bool ack = true;              // send the frame's LinkAck (fault settings apply)
        QList<QByteArray> payloads;   // framed with the mixer's own seq (1..250)
        QList<QByteArray> raw;        // bytes sent as they are, after the payloads
        int delayMs = -1;             // -1: the mixer's ack delay; else this reply's own
    };
    using Handler = std::function<Reply(const Frame &)>;

    explicit SimMixer(QObject *parent = nullptr);
    ~SimMixer() override;

    // ---- transport ----
    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    static QString host() { return QStringLiteral("127.0.0.1"); }
    // Serves the master side of a pseudo-terminal (not owned unless closed
    // through detachPty(true)).
    void attachPty(int masterFd);
    void detachPty(bool closeFd);
    bool isConnected() const;
    int connectionCount() const { return m_connections; }
    // Drops the current client (TCP) without stopping to listen.
    void disconnectClient();
    // false: the mixer takes no more bytes off the line (a hung device); what
    // the program writes piles up unread. true again reads what waited.
    void setReading(bool on);
    void stop();

    // ---- wire helpers ----
    static QByteArray bytes(std::initializer_list<int> list);
    static QByteArray frame(const QByteArray &payload, quint8 seq);
    static QByteArray ack(quint8 seq);
    static quint8 checksum(const QByteArray &payload);
    // The next seq the mixer uses for its own frames (1..250, wrapping).
    quint8 nextSeq();

    // ---- answering ----
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void setAutoAck(bool on) { m_autoAck = on; }   // false: the mixer stays silent
    void dropAcks(int count) { m_dropAcks = count; }        // the next count acks are not sent
    void corruptAcks(int count) { m_corruptAcks = count; }  // ... are sent with a wrong seq
    void setDuplicateAcks(bool on) { m_duplicateAcks = on; }
    void setAckDelay(int ms) { m_ackDelayMs = ms; }   // the whole reply waits this long
    // Every write is cut into pieces of these sizes (cycling; empty: whole),
    // with gapMs between pieces (0: one after another at once).
    void setChunking(const QVector<int> &sizes, int gapMs = 0);

    // ---- sending on its own ----
    // Frames the payload (seq -1: the mixer's next seq) and sends it; returns the seq.
    quint8 pushFrame(const QByteArray &payload, int seq = -1);
    void sendAck(quint8 seq);
    void sendRaw(const QByteArray &bytes);
    // Sends bytes cut at the given offsets, each piece flushed on its own.
    void sendSplit(const QByteArray &bytes, const QVector<int> &cuts);

    // ---- record ----
    const QList<Frame> &frames() const { return m_frames; }
    const QList<quint8> &acks() const { return m_acks; }   // LinkAcks the program sent
    const QByteArray &rawReceived() const { return m_raw; }
    int junkBytes() const { return m_junk; }
    // Bytes written to the current client (TCP) or pty since it was attached;
    // a worker has seen them all once its received count reaches this.
    qint64 sentBytes() const { return m_sent; }
    // Bytes written to the current client (TCP) that the system has not taken yet.
    qint64 bytesToWrite() const;
    void clearRecord();
    // Received frames whose payload starts with prefix (e.g. one code byte).
    QList<Frame> framesStartingWith(const QByteArray &prefix) const;
    // Spin the event loop until a frame whose payload starts with prefix has
    // been received (counting from frame index from).
    bool waitForPayload(const QByteArray &prefix, int timeoutMs = 5000, int from = 0);
    // Spin the event loop until that many frames/acks/bytes are recorded.
    bool waitForFrames(int count, int timeoutMs = 5000);
    bool waitForAcks(int count, int timeoutMs = 5000);
    bool waitForBytes(int count, int timeoutMs = 5000);
    // Spin the event loop for ms (to show that nothing arrives).
    static void settle(int ms);

signals:
    void clientConnected();
    void clientDisconnected();
    void frameReceived(int index);
    void ackReceived(int seq);

private:
    void onNewConnection();
    void onBytes(const QByteArray &bytes);
    void parse();
    void answer(const Frame &frame);
    void transmit(const QByteArray &bytes);
    void writeNow(const QByteArray &bytes);
    void pumpChunks();
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    int m_ptyFd = -1;
    QSocketNotifier *m_ptyNotifier = nullptr;
    int m_connections = 0;
    bool m_reading = true;

    QByteArray m_in;
    QList<Frame> m_frames;
    QList<quint8> m_acks;
    QByteArray m_raw;
    int m_junk = 0;
    qint64 m_sent = 0;

    Handler m_handler;
    bool m_autoAck = true;
    int m_dropAcks = 0;
    int m_corruptAcks = 0;
    bool m_duplicateAcks = false;
    int m_ackDelayMs = 0;
    quint8 m_seq = 0;

    QVector<int> m_chunkSizes;
    int m_chunkGapMs = 0;
    int m_chunkIndex = 0;
    QByteArray m_outPending;
    QTimer *m_chunkTimer = nullptr;
};

#endif // SIMMIXER_H
