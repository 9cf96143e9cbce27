/*
 * Plays the device end of a framed link for tests. Bytes from a TCP client or a pty master go into
 * a receive buffer, and parse() cuts them into acknowledgements, frames and junk and records them.
 * Each frame then goes to answer(), which builds the reply from the handler and the fault
 * settings. Every outgoing byte passes through transmit(), then through pumpChunks() when chunking
 * is set, and finally through writeNow(), which prefers the pty over the socket. A new client or
 * pty clears the receive buffer and sent count, while the record lasts until clearRecord(). Reads
 * and timed replies only run while the event loop spins, as the wait helpers and settle() make it
 * do.
 */
#include "simmixer.h"

#include "share/linkframe.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace {
const QByteArray kHeader(LinkFrame::frameHeader, LinkFrame::HeaderSize);
const QByteArray kMarker(LinkFrame::ackMarker, LinkFrame::MarkerSize);

// True when the front of bytes could still become pattern (or already is it).
bool startsLike(const QByteArray &bytes, const QByteArray &pattern)
{
    // Compares only the overlap. With a 3-byte pattern, a buffer holding just its first 2 bytes
    // still answers true and parse() waits for more. An empty buffer or pattern gives n == 0 and
    // false.
    const int n = qMin(bytes.size(), pattern.size());
    return n > 0 && bytes.left(n) == pattern.left(n);
}
} // namespace

SimMixer::SimMixer(QObject *parent)
    : QObject(parent)
{
    m_chunkTimer = new QTimer(this);
    m_chunkTimer->setSingleShot(true);
    connect(m_chunkTimer, &QTimer::timeout, this, &SimMixer::pumpChunks);
}

SimMixer::~SimMixer()
{
    // Passes false, so a pty fd the test handed in stays open for the test to close.
    detachPty(false);
}

// ---- transport ----

bool SimMixer::listen(quint16 port)
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SimMixer::onNewConnection);
    }
    // When already listening, the port argument is ignored and true is returned.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, port);
}

quint16 SimMixer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void SimMixer::onNewConnection()
{
    // Drains every pending connection; if several queue up before this runs, each replaces the one
    // before and only the last stays served.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The newest client is the one served; an older one is dropped.
        if (m_client) {
            // Cutting the old socket's connections to this first keeps its abort from reaching the
            // disconnected handler and emitting clientDisconnected for a client already replaced.
            m_client->disconnect(this);
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        // A half-parsed tail from the old client must not prefix the new stream, and sentBytes()
        // counts per client.
        m_in.clear();
        m_sent = 0;
        ++m_connections;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (!m_reading)
            socket->setReadBufferSize(1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // While paused, the bytes stay in the socket's buffer; setReading(true) collects them
            // with readAll.
            if (m_reading)
                onBytes(socket->readAll());
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket != m_client)
                return;
            m_client = nullptr;
            socket->deleteLater();
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

void SimMixer::attachPty(int masterFd)
{
    detachPty(false);
    m_ptyFd = masterFd;
    m_in.clear();
    m_sent = 0;
    ++m_connections;
    m_ptyNotifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    // EAGAIN and EINTR leave the notifier on; end of file or any other error disables it, so it
    // stops firing for an fd that yields nothing.
    connect(m_ptyNotifier, &QSocketNotifier::activated, this, [this] {
        char buf[65536];
        const ssize_t n = ::read(m_ptyFd, buf, sizeof buf);
        if (n > 0) {
            onBytes(QByteArray(buf, int(n)));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            // Every slave side is closed: nothing more can come.
            m_ptyNotifier->setEnabled(false);
        }
    });
    // The notifier follows the current reading state, so a pty attached during a pause reads
    // nothing until setReading(true).
    m_ptyNotifier->setEnabled(m_reading);
    emit clientConnected();
}

void SimMixer::detachPty(bool closeFd)
{
    if (m_ptyNotifier) {
        m_ptyNotifier->setEnabled(false);
        delete m_ptyNotifier;
        m_ptyNotifier = nullptr;
    }
    if (m_ptyFd >= 0 && closeFd)
        ::close(m_ptyFd);
    m_ptyFd = -1;
}

bool SimMixer::isConnected() const
{
    return m_ptyFd >= 0 || (m_client && m_client->state() == QAbstractSocket::ConnectedState);
}

void SimMixer::disconnectClient()
{
    if (!m_client)
        return;
    QTcpSocket *socket = m_client;
    // Clearing m_client and cutting the socket's connections before abort leaves this method to
    // emit clientDisconnected exactly once.
    m_client = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit clientDisconnected();
}

void SimMixer::setReading(bool on)
{
    m_reading = on;
    // With a full one-byte buffer the socket stops reading from the system,
    // which then stops the sender once its own buffers are full.
    if (m_client) {
        // A read buffer size of 0 means no limit. On resume, readAll hands over what piled up,
        // since bytes already buffered may bring no new readyRead.
        m_client->setReadBufferSize(on ? 0 : 1);
        if (on)
            onBytes(m_client->readAll());
    }
    if (m_ptyNotifier)
        m_ptyNotifier->setEnabled(on);
}

void SimMixer::stop()
{
    disconnectClient();
    if (m_server)
        m_server->close();
    detachPty(false);
}

// ---- wire helpers ----

QByteArray SimMixer::bytes(std::initializer_list<int> list)
{
    QByteArray out;
    // Each value keeps only its low byte, so bytes({0x1FF, -1}) gives two 0xFF bytes.
    for (int b : list)
        out.append(char(b & 0xFF));
    return out;
}

quint8 SimMixer::checksum(const QByteArray &payload)
{
    return LinkFrame::checksum(payload);
}

QByteArray SimMixer::frame(const QByteArray &payload, quint8 seq)
{
    return LinkFrame::build(seq, payload);
}

QByteArray SimMixer::ack(quint8 seq)
{
    return LinkFrame::ackFor(seq);
}

quint8 SimMixer::nextSeq()
{
    // Counts up to LinkFrame::MaxSeq and wraps back to 1, never giving 0; from the initial 0, the
    // first call returns 1.
    m_seq = quint8(m_seq >= LinkFrame::MaxSeq ? 1 : m_seq + 1);
    return m_seq;
}

// ---- receiving ----

void SimMixer::onBytes(const QByteArray &bytes)
{
    // m_raw keeps every byte ever received; m_in holds only what parse() has not consumed yet.
    m_raw.append(bytes);
    m_in.append(bytes);
    parse();
}

void SimMixer::parse()
{
    int pos = 0;
    for (;;) {
        const QByteArray rest = QByteArray::fromRawData(m_in.constData() + pos, m_in.size() - pos);
        if (rest.isEmpty())
            break;
        // The marker is tried before the header. A partial match breaks out, so an ack or frame
        // split across reads is finished when the rest arrives.
        if (startsLike(rest, kMarker)) {
            if (rest.size() < LinkFrame::AckSize)
                break;
            const quint8 seq = quint8(rest.at(LinkFrame::AckSeqOffset));
            m_acks.append(seq);
            pos += LinkFrame::AckSize;
            emit ackReceived(seq);
            continue;
        }
        if (startsLike(rest, kHeader)) {
            if (rest.size() < LinkFrame::PayloadOffset)
                break;
            const int length = LinkFrame::lengthAt(rest.constData());
            // The payload takes length - 1 bytes, so a length below 1 cannot describe a frame; one
            // byte is skipped as junk and the scan resyncs.
            if (length < 1) {
                ++pos;
                ++m_junk;
                continue;
            }
            const int size = LinkFrame::frameSize(length);
            if (rest.size() < size)
                break;
            Frame f;
            f.seq = quint8(rest.at(LinkFrame::SeqOffset));
            // Deep copies: rest only points into m_in.
            f.raw = QByteArray(rest.constData(), size);
            f.payload = QByteArray(rest.constData() + LinkFrame::PayloadOffset, length - 1);
            // A bad checksum still records the frame, only flagged, and answer() then withholds
            // the ack.
            f.checksumOk = checksum(f.payload) == quint8(rest.at(size - 1));
            pos += size;
            m_frames.append(f);
            emit frameReceived(m_frames.size() - 1);
            // The frame is recorded before answering, so a handler already finds it in frames().
            answer(f);
            continue;
        }
        // A byte that starts neither pattern is skipped alone; three stray bytes before a header
        // raise junkBytes() by 3.
        ++pos;
        ++m_junk;
    }
    // An unfinished ack or frame stays at the front of m_in for the next read.
    m_in.remove(0, pos);
}

void SimMixer::answer(const Frame &f)
{
    Reply reply = m_handler ? m_handler(f) : Reply();
    QByteArray out;
    // Seq 0, a bad checksum, a handler's veto or auto-ack off each suppress the ack. The drop and
    // corrupt counters are spent only on acks that would otherwise go out.
    if (f.seq != 0 && f.checksumOk && reply.ack && m_autoAck) {
        if (m_dropAcks > 0) {
            --m_dropAcks;
        } else {
            quint8 seq = f.seq;
            if (m_corruptAcks > 0) {
                --m_corruptAcks;
                // Flips every bit of the seq, so seq 5 is acked as 250.
                seq = quint8(seq ^ 0xFF);
            }
            out += ack(seq);
            if (m_duplicateAcks)
                out += ack(seq);
        }
    }
    // On the wire the reply is the ack, then the handler's payloads each framed with the next
    // mixer seq, then the raw bytes.
    for (const QByteArray &payload : qAsConst(reply.payloads))
        out += frame(payload, nextSeq());
    for (const QByteArray &bytes : qAsConst(reply.raw))
        out += bytes;
    if (out.isEmpty())
        return;
    // A reply's own delayMs of 0 or more overrides the mixer delay, so 0 sends at once even with
    // an ack delay set.
    const int delay = reply.delayMs >= 0 ? reply.delayMs : m_ackDelayMs;
    if (delay > 0)
        QTimer::singleShot(delay, this, [this, out] { transmit(out); });
    else
        transmit(out);
}

// ---- sending ----

quint8 SimMixer::pushFrame(const QByteArray &payload, int seq)
{
    // An explicit seq leaves the mixer's counter alone and is cut to its low byte, so 256 goes out
    // as 0.
    const quint8 s = seq < 0 ? nextSeq() : quint8(seq);
    transmit(frame(payload, s));
    return s;
}

void SimMixer::sendAck(quint8 seq)
{
    transmit(ack(seq));
}

void SimMixer::sendRaw(const QByteArray &bytes)
{
    transmit(bytes);
}

void SimMixer::sendSplit(const QByteArray &bytes, const QVector<int> &cuts)
{
    int from = 0;
    for (int cut : cuts) {
        // Cuts are clamped between the previous cut and the size. For 10 bytes and cuts {4, 2,
        // 20}, the pieces are 4 bytes, an empty one that writeNow drops, 6 bytes, and an empty
        // tail; chunking is bypassed.
        cut = qBound(from, cut, bytes.size());
        writeNow(bytes.mid(from, cut - from));
        from = cut;
    }
    writeNow(bytes.mid(from));
}

void SimMixer::setChunking(const QVector<int> &sizes, int gapMs)
{
    m_chunkSizes.clear();
    for (int s : sizes)
        if (s > 0)
            m_chunkSizes.append(s);
    m_chunkGapMs = qMax(0, gapMs);
    m_chunkIndex = 0;
}

void SimMixer::transmit(const QByteArray &bytes)
{
    if (m_chunkSizes.isEmpty()) {
        writeNow(bytes);
        return;
    }
    m_outPending += bytes;
    // An active timer means a gap is running; the new bytes queue behind what waits and leave on
    // the next pump.
    if (!m_chunkTimer->isActive())
        pumpChunks();
}

void SimMixer::pumpChunks()
{
    while (!m_outPending.isEmpty()) {
        // Sizes cycle across pieces and across calls: sizes {3, 5} on 10 queued bytes give pieces
        // of 3, 5 and 2.
        const int size = m_chunkSizes.at(m_chunkIndex++ % m_chunkSizes.size());
        writeNow(m_outPending.left(size));
        m_outPending.remove(0, qMin(size, m_outPending.size()));
        if (m_chunkGapMs > 0 && !m_outPending.isEmpty()) {
            m_chunkTimer->start(m_chunkGapMs);
            return;
        }
    }
}

void SimMixer::writeNow(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_ptyFd >= 0) {
        int done = 0;
        while (done < bytes.size()) {
            // A short write continues where it stopped and EINTR retries; 0 or another error ends
            // the loop, and only bytes written count toward sentBytes().
            const ssize_t n = ::write(m_ptyFd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += int(n);
        }
        m_sent += done;
        return;
    }
    if (m_client) {
        const qint64 n = m_client->write(bytes);
        if (n > 0)
            m_sent += n;
        m_client->flush();
    }
}

// ---- record ----

qint64 SimMixer::bytesToWrite() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void SimMixer::clearRecord()
{
    m_frames.clear();
    m_acks.clear();
    m_raw.clear();
    m_junk = 0;
}

QList<SimMixer::Frame> SimMixer::framesStartingWith(const QByteArray &prefix) const
{
    QList<Frame> out;
    for (const Frame &f : m_frames)
        if (f.payload.startsWith(prefix))
            out.append(f);
    return out;
}

bool SimMixer::waitForPayload(const QByteArray &prefix, int timeoutMs, int from)
{
    return waitUntil([this, &prefix, from] {
        for (int i = qMax(0, from); i < m_frames.size(); ++i)
            if (m_frames.at(i).payload.startsWith(prefix))
                return true;
        return false;
    }, timeoutMs);
}

bool SimMixer::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // Processes events until the predicate holds or the timeout passes, and returns the
    // predicate's last result.
    return QTest::qWaitFor(done, timeoutMs);
}

bool SimMixer::waitForFrames(int count, int timeoutMs)
{
    return waitUntil([this, count] { return m_frames.size() >= count; }, timeoutMs);
}

bool SimMixer::waitForAcks(int count, int timeoutMs)
{
    return waitUntil([this, count] { return m_acks.size() >= count; }, timeoutMs);
}

bool SimMixer::waitForBytes(int count, int timeoutMs)
{
    return waitUntil([this, count] { return m_raw.size() >= count; }, timeoutMs);
}

void SimMixer::settle(int ms)
{
    QTest::qWait(ms);
}
