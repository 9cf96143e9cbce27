#ifndef INFLIGHTMESSAGE_H
#define INFLIGHTMESSAGE_H

#include <QByteArray>

namespace communication {

// The one frame that has been written and waits for its acknowledgement:
// counts its sends and measures its time-out in poll ticks.
class InFlightMessage
{
public:
    // Refuses (false, nothing changed) an empty frame or ack.
    bool set(const QByteArray &frame, const QByteArray &ack, quint8 timeout);
    // Copies the frame (empty when idle), counts a send, restarts the counter;
    // returns the new send count.
    int take(QByteArray &out);
    void clear();
    // Idle: counter 0. Past the timeout (or already timed out): -1. Else +1.
    void tick();
    // True when the expected ack equals the received bytes; the message is
    // then cleared.
    bool match(const QByteArray &received);
    bool idle() const { return m_frame.isEmpty(); }
    bool timedOut() const { return m_counter == -1 && !idle(); }

    const QByteArray &ack() const { return m_ack; }
    const QByteArray &frame() const { return m_frame; }
    int sends() const { return m_sends; }
    int timeout() const { return m_timeout; }
    int counter() const { return m_counter; }

private:
    QByteArray m_ack;
    QByteArray m_frame;
    int m_sends = 0;
    int m_timeout = 0;
    int m_counter = 0;
};

} // namespace communication

#endif // INFLIGHTMESSAGE_H
