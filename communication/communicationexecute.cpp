#include "communicationexecute.h"

#include "crossthreadcall.h"
#include "linkdevice.h"
#include "share/linkframe.h"
#include "share/linkstatus.h"
#include "share/messagecode.h"
#include "share/parametertable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "debugline.h"

namespace communication {

namespace {
constexpr int PollMs = 100;
constexpr int ConnectMs = 2000;
constexpr int MaxSends = 4;
using LinkFrame::AckSize;
using LinkFrame::MinFrameSize;
using LinkFrame::PayloadOffset;
// Bytes taken from the device at a time; the parser keeps what it could not use yet.
constexpr qint64 ReadChunk = 64 * 1024;

} // namespace

CommunicationExecute::CommunicationExecute()
    : QObject(nullptr)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("link"));
    moveToThread(m_thread);
    m_timer = new QTimer;
    m_timer->moveToThread(m_thread);
    qRegisterMetaType<LinkBatch>();
    m_thread->start(QThread::TimeCriticalPriority);
    connect(m_timer, &QTimer::timeout, this, &CommunicationExecute::timerReadData);
}

CommunicationExecute::~CommunicationExecute()
{
    shutdown();
    delete m_device;
    delete m_timer;
}

void CommunicationExecute::shutdown()
{
    if (!m_thread)
        return;
    QThread *const owner = QThread::currentThread();
    if (owner == m_thread) {
        // Called from inside the worker: nobody to wait for us here. Calls
        // into the worker return at once from now on, not run.
        Close();
        m_timer->stop();
        m_stopping = true;
        quitThread(m_thread);
        return;
    }
    // A thread told to end from inside runs no more queued calls. Should the
    // call below not run all the same, the thread has ended by itself: the
    // worker stays with it, closed or not, and is deleted from here later.
    if (!m_stopping.exchange(true) && m_thread->isRunning()) {
        callInThreadOf(this, [this, owner] {
            Close();
            m_timer->stop();
            m_timer->moveToThread(owner);
            moveToThread(owner);
        });
    }
    quitThread(m_thread);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

QByteArray CommunicationExecute::messageKey(const QByteArray &frame)
{
    // Key bytes must lie inside the payload (before the checksum).
    const int payloadEnd = frame.size() - 1;
    if (frame.size() < MinFrameSize)
        return QByteArray();
    // Payload bytes 0-3: code, channel, sub-index, position.
    constexpr int c = PayloadOffset;
    const auto at = [&frame](int i) { return char(frame.at(i)); };
    const quint8 code = quint8(frame.at(c));
    const quint8 second = frame.size() > c + 2 ? quint8(frame.at(c + 1)) : 0;
    QByteArray key;
    // How a queued frame is matched against a newer one: the parameter
    // table declares it with each command.
    using KeyShape = ParameterRow::Key;
    switch (ParameterTable::queueKey(code, second)) {
    case KeyShape::None:
        return QByteArray();
    case KeyShape::Code:
        key.append(at(c));
        break;
    case KeyShape::CodeSub:
    case KeyShape::CodeChannel:
        if (payloadEnd <= c + 1)
            return QByteArray();
        key.append(at(c)).append(at(c + 1));
        break;
    case KeyShape::CodeChannelSub:
        if (payloadEnd <= c + 2)
            return QByteArray();
        key.append(at(c)).append(at(c + 1)).append(at(c + 2));
        break;
    case KeyShape::CodeChannelPosition:
        if (payloadEnd <= c + 3)
            return QByteArray();
        key.append(at(c)).append(at(c + 1)).append(at(c + 3));
        break;
    }
    return key;
}

int CommunicationExecute::timeoutFor(const QByteArray &frame)
{
    const int code = PayloadOffset;
    if (frame.size() > code && quint8(frame.at(code)) == MsgBulk)
        return LongTimeout;
    if (frame.size() > code + 1 && quint8(frame.at(code)) == MsgRequest && quint8(frame.at(code + 1)) == MsgBulk)
        return LongTimeout;
    return ShortTimeout;
}

// ---- slots ----

void CommunicationExecute::onWrite(const QByteArray &frame)
{
    writeToDevice(frame);
}

void CommunicationExecute::onWrite(const QByteArray &ack, const QByteArray &frame)
{
    if (!m_device)
        return;
    // An empty frame (a command the builder could not make) or an ack that can
    // never match would only run into the give-up.
    if (frame.size() < MinFrameSize || ack.size() != AckSize)
        return;
    const QByteArray key = messageKey(frame);
    const auto same = key.isEmpty() ? m_queue.end()
            : std::find_if(m_queue.begin(), m_queue.end(), [&key](const Queued &q) { return q.key == key; });
    if (same != m_queue.end()) {
        same->frame = frame;
        same->ack = ack;
    } else if (m_queue.size() < MaxQueuedFrames) {
        m_queue.append({key, frame, ack});
    } else {
        M9TX_DEBUG_LINE() << QStringLiteral("over %1 frames queued: link lost").arg(int(MaxQueuedFrames));
        Close();
        emit exception_signals(FaultLinkLost);
        return;
    }
    if (m_inFlight.idle())
        sendHead();
}

void CommunicationExecute::Exception_slot(int code)
{
    if (code != FaultLinkLost)
        return;
    Close();
    emit exception_signals(FaultLinkLost);
}

void CommunicationExecute::Close()
{
    if (m_device) {
        // Whatever this link read is stale from now on.
        ++m_generation;
        // Detached first: an error the port raises while it is flushed and
        // closed must not close the link a second time under us.
        LinkDevice *const device = m_device;
        m_device = nullptr;
        device->close();
        m_timer->stop();
        delete device;
    }
    m_queue.clear();
    m_inFlight.clear();
    m_parser.clear();
    m_batch.clear();
    m_readPaused = false;
    m_pausedTicks = 0;
    M9TX_DEBUG_LINE() << QStringLiteral("comm Close");
}

void CommunicationExecute::SerialError(QSerialPort::SerialPortError error)
{
    // Only the port of the open link counts, and only once: it is cut off here.
    if (!m_device || m_device->kind() != LinkDevice::Serial || sender() != m_device->device())
        return;
    // A vanished adapter shows as a resource error, or as read errors on a
    // line that has been hung up; other errors pass.
    const bool lost = error == QSerialPort::ResourceError
            || ((error == QSerialPort::ReadError || error == QSerialPort::WriteError) && m_device->hungUp());
    if (!lost)
        return;
    // We are inside the port's own signal: it may not be deleted now.
    m_device->closeLater();
    Close();
    emit exception_signals(FaultLinkLost);
}

void CommunicationExecute::init(const QString &port)
{
    if (m_device)
        Close();
    auto *serial = new QSerialPort;
    serial->setPortName(port);
    if (!serial->open(QIODevice::ReadWrite)) {
        delete serial;
        emit InitStatus(LinkSerialFailed);
        return;
    }
    const bool configured = serial->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections)
            && serial->setDataBits(QSerialPort::Data8)
            && serial->setParity(QSerialPort::NoParity)
            && serial->setStopBits(QSerialPort::OneStop)
            && serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        // Not a port that can carry the link.
        serial->close();
        delete serial;
        emit InitStatus(LinkSerialFailed);
        return;
    }
    connect(serial, &QSerialPort::errorOccurred, this, &CommunicationExecute::SerialError);
    attach(LinkDevice::Serial, serial);
    emit InitStatus(LinkSerialOpened);
    M9TX_DEBUG_LINE() << QStringLiteral("comm Init ");
}

void CommunicationExecute::init(const QString &ip, int port)
{
    if (m_device)
        Close();
    if (port < 1 || port > 65535) {
        emit InitStatus(LinkTcpFailed);
        M9TX_DEBUG_LINE() << QStringLiteral("comm Init ");
        return;
    }
    auto *socket = new QTcpSocket;
    socket->connectToHost(ip, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket->waitForConnected(ConnectMs)) {
        // Small frames, one at a time: do not let them wait for coalescing.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        attach(LinkDevice::Tcp, socket);
        emit InitStatus(LinkTcpConnected);
    } else {
        socket->abort();
        delete socket;
        emit InitStatus(LinkTcpFailed);
    }
    M9TX_DEBUG_LINE() << QStringLiteral("comm Init ");
}

void CommunicationExecute::timerReadData()
{
    if (!m_device)
        return;
    // The ack of the frame in flight may be among the bytes a full window
    // left unread: such a tick does not count toward its time-out, up to
    // LongTimeout ticks per frame, so that a mixer flooding faster than the
    // window works still runs into the give-up.
    if (m_readPaused && m_pausedTicks < LongTimeout)
        ++m_pausedTicks;
    else
        m_inFlight.tick();
    m_readPaused = !readIncoming();
    handOver();
    checkResend();
}

// ---- internals ----

bool CommunicationExecute::readIncoming()
{
    while (parseBuffered()) {
        if (!hasRoom()) {
            // Handing over may free the room at once: the window may have
            // taken the batch already, or nobody takes batches at all.
            handOver();
            if (!hasRoom())
                return false;
            continue;
        }
        // The device takes no more from the system during a tick: this ends
        // once its read buffer is empty.
        const QByteArray bytes = m_device->read(ReadChunk);
        if (bytes.isEmpty())
            return true;
        m_received += bytes.size();
        m_parser.append(bytes);
    }
    return true;
}

// Parses what the parser holds until it needs more bytes or the room is used
// up; false once the link is gone.
bool CommunicationExecute::parseBuffered()
{
    LinkParser::Unit unit;
    while (m_device && hasRoom() && m_parser.next(unit)) {
        if (unit.kind == LinkParser::Kind::Ack) {
            if (m_inFlight.match(LinkFrame::ackFor(unit.seq)))
                sendHead();
        } else {
            if (unit.seq != LinkFrame::NoAckSeq && !writeToDevice(LinkFrame::ackFor(unit.seq)))
                return false;
            emit response(unit.payload);
            m_batch.append(unit.payload);
            if (m_batch.size() == MaxBatchFrames)
                handOver();
        }
    }
    return m_device != nullptr;
}

bool CommunicationExecute::hasRoom() const
{
    return *m_waiting + m_batch.size() < MaxWaitingFrames;
}

void CommunicationExecute::handOver()
{
    if (m_batch.isEmpty())
        return;
    QVector<QByteArray> payloads;
    payloads.swap(m_batch);
    emit responseBatch(LinkBatch(m_generation, std::move(payloads), m_waiting));
}

void CommunicationExecute::checkResend()
{
    if (!m_inFlight.timedOut())
        return;
    QByteArray frame;
    const int sends = m_inFlight.take(frame);
    if (sends <= MaxSends) {
        if (!writeToDevice(frame))
            return;
        M9TX_DEBUG_LINE() << QStringLiteral("数据重发：") + QString::fromLatin1(frame.toHex(' '));
        return;
    }
    Close();
    emit exception_signals(FaultUnacknowledged);
}

void CommunicationExecute::sendHead()
{
    if (m_queue.isEmpty())
        return;
    const Queued &head = m_queue.first();
    if (!m_inFlight.set(head.frame, head.ack, quint8(timeoutFor(head.frame))))
        return;
    m_queue.removeFirst();
    m_pausedTicks = 0;
    QByteArray frame;
    m_inFlight.take(frame);
    writeToDevice(frame);
}

bool CommunicationExecute::writeToDevice(const QByteArray &bytes)
{
    if (!m_device)
        return false;
    m_device->write(bytes);
    // An error raised inside the write may have closed the link already.
    if (!m_device)
        return false;
    if (m_device->pendingBytes() <= MaxPendingBytes)
        return true;
    M9TX_DEBUG_LINE() << QStringLiteral("write backlog over %1 bytes: link lost").arg(qint64(MaxPendingBytes));
    Close();
    emit exception_signals(FaultLinkLost);
    return false;
}

void CommunicationExecute::attach(int kind, QIODevice *device)
{
    m_device = new LinkDevice;
    m_device->setDevice(kind, device);
    ++m_generation;
    m_received = 0;
    if (m_autoTick)
        m_timer->start(PollMs);
}

// ---- hooks ----

bool CommunicationExecute::runInWorker(const std::function<void()> &fn)
{
    // After a shutdown from the owner the worker lives in the owner's thread
    // and fn runs at once; after one from inside, its thread takes no more.
    return callInThreadOf(this, fn);
}

void CommunicationExecute::setAutoTick(bool on)
{
    runInWorker([this, on] {
        m_autoTick = on;
        if (!on)
            m_timer->stop();
        else if (m_device && !m_timer->isActive())
            m_timer->start(PollMs);
    });
}

void CommunicationExecute::tickNow(int count)
{
    runInWorker([this, count] {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            timerReadData();
        }
    });
}

bool CommunicationExecute::sync()
{
    return runInWorker([] {});
}

// Reads a value in the worker's thread; closed, what a closed link shows,
// when the worker's thread has ended.
template <typename T, typename Get>
T CommunicationExecute::fetch(Get get, T closed)
{
    T out = closed;
    runInWorker([&] { out = get(); });
    return out;
}

bool CommunicationExecute::isOpen() { return fetch<bool>([this] { return m_device != nullptr; }); }

int CommunicationExecute::linkKind()
{
    return fetch<int>([this] { return m_device ? m_device->kind() : int(LinkDevice::None); }, int(LinkDevice::None));
}

QList<QByteArray> CommunicationExecute::queuedFrames()
{
    return fetch<QList<QByteArray>>([this] {
        QList<QByteArray> out;
        for (const Queued &q : qAsConst(m_queue))
            out.append(q.frame);
        return out;
    });
}

QList<QByteArray> CommunicationExecute::queuedAcks()
{
    return fetch<QList<QByteArray>>([this] {
        QList<QByteArray> out;
        for (const Queued &q : qAsConst(m_queue))
            out.append(q.ack);
        return out;
    });
}
QByteArray CommunicationExecute::inFlightFrame() { return fetch<QByteArray>([this] { return m_inFlight.frame(); }); }
int CommunicationExecute::inFlightSends() { return fetch<int>([this] { return m_inFlight.sends(); }); }
int CommunicationExecute::inFlightTimeout() { return fetch<int>([this] { return m_inFlight.timeout(); }); }
int CommunicationExecute::bufferedBytes() { return fetch<int>([this] { return m_parser.buffered(); }); }
qint64 CommunicationExecute::receivedBytes() { return fetch<qint64>([this] { return m_received; }); }

bool CommunicationExecute::waitForReceived(qint64 total, int timeoutMs)
{
    bool done = false;
    runInWorker([&] {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Looked up afresh each time: an error inside the wait may close the link.
            QIODevice *device = m_device ? m_device->device() : nullptr;
            // A full read buffer takes no more until the next tick has read it.
            if (!device || m_received + m_device->unreadBytes() >= total
                    || device->bytesAvailable() >= LinkDevice::ReadBufferSize) {
                done = true;
                return;
            }
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                return;
            // False at once on a dead device: do not spin on it.
            if (!m_device->waitForUnread(int(left)))
                QThread::msleep(1);
        }
    });
    return done;
}

} // namespace communication
