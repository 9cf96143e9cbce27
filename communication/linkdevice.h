#ifndef LINKDEVICE_H
#define LINKDEVICE_H

#include <QByteArray>

class QIODevice;

namespace communication {

// The open serial port or TCP socket behind one interface. Owns the device.
class LinkDevice
{
public:
    enum Kind { None = -1, Tcp = 0, Serial = 1 };
    // Received bytes the device holds for us at most; past that it leaves
    // them to the system, whose buffers then hold the peer back.
    enum : qint64 { ReadBufferSize = 256 * 1024 };

    LinkDevice() = default;
    ~LinkDevice();
    LinkDevice(const LinkDevice &) = delete;
    LinkDevice &operator=(const LinkDevice &) = delete;

    // kind 1 with a QSerialPort, 0 with a QTcpSocket; bounds its read buffer.
    void setDevice(int kind, QIODevice *device);
    // Writes and pushes the bytes towards the wire at once; errors are ignored,
    // and so are writes to a device closed under us (a TCP peer gone).
    void write(const QByteArray &bytes);
    // At most maxBytes of what the device has received (nothing once it is closed).
    QByteArray read(qint64 maxBytes);
    // Bytes written and not yet taken by the system (0 without a device).
    qint64 pendingBytes() const;
    // Flushes, closes and deletes the device (kinds 0 and 1 only).
    void close();
    // For use inside one of the device's own signals: cuts every connection
    // from it, closes it and deletes it once that signal has returned.
    void closeLater();

    // Test hooks. Bytes received and not read through the device yet: what it
    // holds and, on a serial line, what the system holds for it.
    qint64 unreadBytes() const;
    // Waits at most ms for bytes to read; false when none came. A serial line
    // is only watched, never read: see the source.
    bool waitForUnread(int ms);

    // True when the serial line has been hung up under us (adapter gone).
    // Some systems report that only as a read error, over and over.
    bool hungUp() const;

    QIODevice *device() const { return m_device; }
    int kind() const { return m_kind; }

private:
    QIODevice *m_device = nullptr;
    int m_kind = None;
};

} // namespace communication

#endif // LINKDEVICE_H
