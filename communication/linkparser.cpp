#include "linkparser.h"

#include "share/linkframe.h"

#include <cstring>

namespace communication {

namespace {
using LinkFrame::AckSize;
using LinkFrame::PayloadOffset;
constexpr uchar HeaderStart = uchar(LinkFrame::frameHeader[0]);
constexpr uchar MarkerStart = uchar(LinkFrame::ackMarker[0]);

// True when the avail bytes at p match the pattern as far as they go: a
// pattern cut by the end of the bytes may still complete.
template <int N>
bool startsLike(const uchar *p, int avail, const char (&pattern)[N])
{
    return std::memcmp(p, pattern, size_t(qMin(N, avail))) == 0;
}

// The first position in [from, to) where the ack marker starts or may start.
int findMarker(const uchar *p, int from, int to, int avail)
{
    for (int k = from; k < to; ++k) {
        if (p[k] == MarkerStart && startsLike(p + k, avail - k, LinkFrame::ackMarker))
            return k;
    }
    return -1;
}
} // namespace

void LinkParser::append(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Compact only when the consumed part dominates: each byte moves O(1) times.
    if (m_pos == m_buf.size()) {
        m_buf.clear();
        m_pos = 0;
    } else if (m_pos > 4096 && m_pos * 2 > m_buf.size()) {
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    m_buf.append(bytes);
}

void LinkParser::clear()
{
    m_buf.clear();
    m_pos = 0;
    m_hasPending = false;
    m_pending = Unit();
}

bool LinkParser::next(Unit &unit)
{
    if (m_hasPending) {
        unit = m_pending;
        m_hasPending = false;
        m_pending = Unit();
        return true;
    }
    for (;;) {
        const int avail = m_buf.size() - m_pos;
        if (avail <= 0)
            return false;
        const uchar *p = reinterpret_cast<const uchar *>(m_buf.constData()) + m_pos;

        if (p[0] == MarkerStart) {
            if (!startsLike(p, avail, LinkFrame::ackMarker)) {
                ++m_pos;
                ++m_discarded;
                continue;
            }
            if (avail < AckSize)
                return false;
            unit.kind = Kind::Ack;
            unit.seq = p[LinkFrame::AckSeqOffset];
            unit.payload.clear();
            m_pos += AckSize;
            return true;
        }

        if (p[0] == HeaderStart) {
            if (!startsLike(p, avail, LinkFrame::frameHeader)) {
                ++m_pos;
                ++m_discarded;
                continue;
            }
            if (avail < PayloadOffset)
                return false;
            const int length = LinkFrame::lengthAt(p);
            // No room for a payload, or larger than any real frame: not a
            // header after all; resynchronise one byte further on.
            if (length < 2 || length > MaxLength) {
                ++m_pos;
                ++m_discarded;
                continue;
            }
            const int size = LinkFrame::frameSize(length);
            if (avail < size)
                return false;
            const int payloadSize = length - 1;
            const char *const payload = reinterpret_cast<const char *>(p + PayloadOffset);
            if (LinkFrame::checksum(payload, payloadSize) == p[size - 1]) {
                // Marker bytes inside a good frame are payload.
                unit.kind = Kind::Frame;
                unit.seq = p[LinkFrame::SeqOffset];
                unit.payload = QByteArray(payload, payloadSize);
                m_pos += size;
                return true;
            }
            // The mixer may have put an ack in the middle of the frame: the
            // frame then holds when that ack is taken out of it.
            const int k = findMarker(p, PayloadOffset, size, avail);
            if (k >= 0) {
                if (avail < size + AckSize)
                    return false;
                const char *const after = reinterpret_cast<const char *>(p + k + AckSize);
                const quint8 s = quint8(LinkFrame::checksum(payload, k - PayloadOffset)
                                        + LinkFrame::checksum(after, size - 1 - k));
                if (s == p[size + AckSize - 1]) {
                    m_pending.kind = Kind::Frame;
                    m_pending.seq = p[LinkFrame::SeqOffset];
                    m_pending.payload.reserve(payloadSize);
                    m_pending.payload.append(payload, k - PayloadOffset);
                    m_pending.payload.append(after, size - 1 - k);
                    m_hasPending = true;
                    unit.kind = Kind::Ack;
                    unit.seq = p[k + LinkFrame::AckSeqOffset];
                    unit.payload.clear();
                    m_pos += size + AckSize;
                    return true;
                }
            }
            m_pos += size;
            ++m_badFrames;
            continue;
        }

        // Skip to the next byte that can start a unit.
        int skip = 1;
        while (skip < avail && p[skip] != MarkerStart && p[skip] != HeaderStart)
            ++skip;
        m_pos += skip;
        m_discarded += skip;
    }
}

} // namespace communication
