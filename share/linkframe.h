#ifndef LINKFRAME_H
#define LINKFRAME_H

#include <QByteArray>

// The two units on the wire, the same in both directions.
//
// A frame:  frameHeader (6)  seq (1)  length (2, high byte first)  payload  checksum (1)
//   length counts the payload and the checksum; the payload starts with its
//   MessageCode; the checksum is the low 8 bits of the sum of the payload
//   bytes alone. seq 0 asks for no acknowledgement.
// An ack:   ackMarker (3)  seq (1)
//   the acknowledgement of the frame with that seq; no header, no checksum.
namespace LinkFrame {

inline constexpr char frameHeader[] = { '\xC5', '\x67', '\x35', '\x31', '\x31', '\x30' };
inline constexpr int HeaderSize = 6;
inline constexpr int SeqOffset = 6;
inline constexpr int LengthOffset = 7;
inline constexpr int PayloadOffset = 9;
inline constexpr int MaxLength = 0xFFFF;
// A frame without payload: everything but the payload.
inline constexpr int MinFrameSize = PayloadOffset + 1;

// Sequence numbers of built frames run 1..MaxSeq and round again.
inline constexpr int NoAckSeq = 0;
inline constexpr int MaxSeq = 250;

inline constexpr char ackMarker[] = { '\x65', '\x82', '\x48' };
inline constexpr int MarkerSize = 3;
inline constexpr int AckSeqOffset = 3;
inline constexpr int AckSize = MarkerSize + 1;

static_assert(sizeof(frameHeader) == HeaderSize && sizeof(ackMarker) == MarkerSize, "wire constants");

inline quint8 checksum(const char *payload, int size)
{
    unsigned sum = 0;
    for (int i = 0; i < size; ++i)
        sum += quint8(payload[i]);
    return quint8(sum);
}

inline quint8 checksum(const QByteArray &payload)
{
    return checksum(payload.constData(), payload.size());
}

// The frame size for a length field, and the length field for a payload size.
constexpr int frameSize(int length) { return PayloadOffset + length; }
constexpr int lengthFor(int payloadSize) { return payloadSize + 1; }

// The length field of a frame whose first PayloadOffset bytes stand at frame.
template <typename Byte>
int lengthAt(const Byte *frame)
{
    return (int(quint8(frame[LengthOffset])) << 8) | quint8(frame[LengthOffset + 1]);
}

inline QByteArray build(int seq, const char *payload, int size)
{
    const int length = lengthFor(size);
    QByteArray out(frameSize(length), Qt::Uninitialized);
    char *p = out.data();
    for (int i = 0; i < HeaderSize; ++i)
        p[i] = frameHeader[i];
    p[SeqOffset] = char(seq & 0xFF);
    p[LengthOffset] = char((length >> 8) & 0xFF);
    p[LengthOffset + 1] = char(length & 0xFF);
    for (int i = 0; i < size; ++i)
        p[PayloadOffset + i] = payload[i];
    p[PayloadOffset + size] = char(checksum(payload, size));
    return out;
}

inline QByteArray build(int seq, const QByteArray &payload)
{
    return build(seq, payload.constData(), payload.size());
}

// The payload of a whole frame (no header, seq, length or checksum); empty
// for anything shorter than a frame.
inline QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() < MinFrameSize ? QByteArray() : frame.mid(PayloadOffset, frame.size() - MinFrameSize);
}

// The ack that answers the frame with this seq.
inline QByteArray ackFor(int seq)
{
    const char ack[AckSize] = { ackMarker[0], ackMarker[1], ackMarker[2], char(seq & 0xFF) };
    return QByteArray(ack, AckSize);
}

} // namespace LinkFrame

#endif // LINKFRAME_H
