#include "linkdevice.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <sys/ioctl.h>
#endif

namespace communication {

namespace {
// Hands written bytes to the system now instead of on the next event loop pass.
void flushDevice(QIODevice *device, int kind)
{
    if (kind == LinkDevice::Tcp)
        static_cast<QAbstractSocket *>(device)->flush();
    else if (kind == LinkDevice::Serial)
        static_cast<QSerialPort *>(device)->flush();
}
} // namespace

LinkDevice::~LinkDevice()
{
    delete m_device;
}

void LinkDevice::setDevice(int kind, QIODevice *device)
{
    m_kind = kind;
    m_device = device;
    if (kind == Tcp)
        static_cast<QAbstractSocket *>(device)->setReadBufferSize(ReadBufferSize);
    else if (kind == Serial)
        static_cast<QSerialPort *>(device)->setReadBufferSize(ReadBufferSize);
}

void LinkDevice::write(const QByteArray &bytes)
{
    // A socket whose peer has gone is closed under us: the bytes cannot go
    // anywhere, and the frame in flight runs into its give-up.
    if (!m_device || !m_device->isOpen() || bytes.isEmpty())
        return;
    // Locals only from here: an error raised inside the write may close the
    // link and delete this object before the call returns.
    QIODevice *const device = m_device;
    const int kind = m_kind;
    device->write(bytes);
    flushDevice(device, kind);
}

QByteArray LinkDevice::read(qint64 maxBytes)
{
    if (!m_device || !m_device->isOpen())
        return QByteArray();
    // QIODevice::read(n) reserves all n bytes first: ask only for what is there.
    const qint64 n = qMin(maxBytes, m_device->bytesAvailable());
    return n > 0 ? m_device->read(n) : QByteArray();
}

qint64 LinkDevice::pendingBytes() const
{
    return m_device ? m_device->bytesToWrite() : 0;
}

qint64 LinkDevice::unreadBytes() const
{
    if (!m_device)
        return 0;
    qint64 total = m_device->bytesAvailable();
#ifdef Q_OS_UNIX
    if (m_kind == Serial) {
        int waiting = 0;
        const auto fd = static_cast<QSerialPort *>(m_device)->handle();
        if (fd >= 0 && ::ioctl(int(fd), FIONREAD, &waiting) == 0)
            total += waiting;
    }
#endif
    return total;
}

bool LinkDevice::waitForUnread(int ms)
{
    if (!m_device)
        return false;
#ifdef Q_OS_UNIX
    // A serial port reads the line when its notification comes, and takes an
    // empty read as an error: one with a stale EAGAIN in errno as the loss of
    // the device. Bytes read here, behind its back, leave it a notification
    // for bytes already gone. So the line is only watched; the port's own
    // notification reads it on the next tick.
    if (m_kind == Serial) {
        const auto fd = static_cast<QSerialPort *>(m_device)->handle();
        if (fd < 0)
            return false;
        int waiting = 0;
        if (::ioctl(int(fd), FIONREAD, &waiting) == 0 && waiting > 0) {
            // Some are there already: poll would not wait for more.
            QThread::msleep(1);
            return true;
        }
        pollfd probe{int(fd), POLLIN, 0};
        return ::poll(&probe, 1, ms) > 0 && !(probe.revents & (POLLHUP | POLLERR | POLLNVAL));
    }
#endif
    return m_device->waitForReadyRead(ms);
}

bool LinkDevice::hungUp() const
{
#ifdef Q_OS_UNIX
    if (m_kind != Serial || !m_device)
        return false;
    const auto fd = static_cast<QSerialPort *>(m_device)->handle();
    if (fd < 0)
        return false;
    pollfd probe{int(fd), POLLIN, 0};
    return ::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;   // the loss arrives as a resource error there
#endif
}

void LinkDevice::close()
{
    if (!m_device || (m_kind != Tcp && m_kind != Serial))
        return;
    flushDevice(m_device, m_kind);
    m_device->close();
    delete m_device;
    m_device = nullptr;
}

void LinkDevice::closeLater()
{
    if (!m_device)
        return;
    m_device->disconnect();
    m_device->close();
    m_device->deleteLater();
    m_device = nullptr;
}

} // namespace communication
