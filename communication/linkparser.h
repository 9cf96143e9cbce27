#ifndef LINKPARSER_H
#define LINKPARSER_H

#include <QByteArray>

namespace communication {

// Cuts the byte stream from the mixer into acknowledgements and frames, in
// stream order. Bytes that cannot start a unit are dropped, a frame with a
// bad checksum is dropped, and the buffer never holds more than one frame,
// so both time and memory stay linear in the stream.
class LinkParser
{
public:
    enum class Kind { Ack, Frame };
    struct Unit {
        Kind kind = Kind::Ack;
        quint8 seq = 0;
        QByteArray payload;     // frames only: message code first, no checksum
    };

    // Largest length field taken as a frame (the device dump is 2937).
    static constexpr int MaxLength = 8192;

    void append(const QByteArray &bytes);
    // The next complete unit; false when more bytes are needed.
    bool next(Unit &unit);
    void clear();

    int buffered() const { return m_buf.size() - m_pos; }
    qint64 discardedBytes() const { return m_discarded; }
    qint64 badFrames() const { return m_badFrames; }

private:
    QByteArray m_buf;
    int m_pos = 0;              // read offset; bytes before it are consumed
    bool m_hasPending = false;  // a frame recovered behind an interleaved ack
    Unit m_pending;
    qint64 m_discarded = 0;
    qint64 m_badFrames = 0;
};

} // namespace communication

#endif // LINKPARSER_H
