/*
 * Holds the one frame awaiting its acknowledgement: set arms it, take hands out the frame and
 * counts a send, tick ages it, and a matching ack or clear returns it to idle.
 */
#include "inflightmessage.h"

namespace communication {

bool InFlightMessage::set(const QByteArray &frame, const QByteArray &ack, quint8 timeout)
{
    if (frame.isEmpty() || ack.isEmpty())
        return false;
    m_frame = frame;
    m_ack = ack;
    m_sends = 0;
    m_timeout = timeout;
    m_counter = 0;
    return true;
}

int InFlightMessage::take(QByteArray &out)
{
    out = m_frame;
    ++m_sends;
    m_counter = 0;
    return m_sends;
}

void InFlightMessage::clear()
{
    m_ack.clear();
    m_frame.clear();
    m_sends = 0;
    m_timeout = 0;
    m_counter = 0;
}

void InFlightMessage::tick()
{
    // With timeout 5 the counter runs 0, 1, … 6 after a take; the next tick sees 6 > 5 and sets
    // -1, which sticks until take or set restarts it.
    if (idle())
        m_counter = 0;
    else if (m_counter == -1 || m_counter > m_timeout)
        m_counter = -1;
    else
        ++m_counter;
}

bool InFlightMessage::match(const QByteArray &received)
{
    if (m_ack.isEmpty() || received != m_ack)
        return false;
    clear();
    return true;
}

} // namespace communication
