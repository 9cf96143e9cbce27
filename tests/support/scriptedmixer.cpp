/*
 * Implements the scripted mixer on top of SimMixer: the constructor installs reply as the frame
 * handler, and reply first notes program changes, scene uploads and user-mode recalls, then
 * returns the answers for the request. Delayed messages (DSP done, recall done) go through
 * pushLater, which drops them if the mixer has gone silent in the meantime. statusBody encodes a
 * Status into the bytes after F5, and the record helpers filter SimMixer's received frames by
 * payload.
 */
#include "scriptedmixer.h"

#include <QTimer>

#include "dumpfixture.h"

namespace {
// A scene upload is answered only when exactly this many bytes follow F2 00.
const int SceneSize = 2740;

// High byte first: 300 becomes 01 2C.
void append16(QByteArray &out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}
} // namespace

ScriptedMixer::ScriptedMixer(QObject *parent)
    : SimMixer(parent)
    , m_identity(bytes({0xF7, 0x0F, 0x32}))
    , m_dump(DumpFixture::patternBody())
    , m_uploadAnswer({bytes({0xF1, 0x00, 0x7F})})
{
    setHandler([this](const Frame &f) { return reply(f); });
}

QByteArray ScriptedMixer::statusBody(const Status &s)
{
    QByteArray body;
    // Each value keeps only its low byte, one per meter.
    for (int m : s.meters)
        body.append(char(m & 0xFF));
    body.append(char(s.mainRight & 0xFF));
    body.append(char(s.mp3Present & 0xFF));
    body.append(char(s.mp3State & 0xFF));
    append16(body, s.fileCount);
    append16(body, s.currentFile);
    append16(body, s.seconds);
    // While recording (state 3) the total is left out, so the song's length byte comes two bytes
    // earlier.
    if (s.mp3State != 3)
        append16(body, s.totalSeconds);
    body.append(char(s.song.size() & 0xFF));
    body.append(s.song);
    if (s.truncateTo >= 0)
        body.truncate(s.truncateTo);
    return body;
}

void ScriptedMixer::setDspInitialisation(bool on, int doneAfterMs, int result)
{
    m_dspOn = on;
    m_dspDelayMs = doneAfterMs;
    m_dspResult = result;
}

void ScriptedMixer::setSilent(bool on)
{
    m_silent = on;
    // Silence also stops the automatic acknowledgements.
    setAutoAck(!on);
}

void ScriptedMixer::pushStatus(const Status &status)
{
    pushFrame(QByteArray(1, char(0xF5)) + statusBody(status));
}

void ScriptedMixer::pushLater(int ms, const QByteArray &payload)
{
    QTimer::singleShot(ms, this, [this, payload] {
        // Checked when the timer fires, so a message queued before setSilent(true) is dropped.
        if (!m_silent)
            pushFrame(payload);
    });
}

SimMixer::Reply ScriptedMixer::reply(const Frame &f)
{
    Reply r;
    const QByteArray &p = f.payload;
    // Frames with a bad checksum or no payload get no answer and change no state.
    if (m_silent || !f.checksumOk || p.isEmpty())
        return r;

    // Remember program changes and scenes even when not answering.
    const quint8 code = quint8(p.at(0));
    // Noted even while not answering: the effect data request later answers with this program
    // value.
    if (code == 0x1F && p.size() >= 3)
        m_lastProgram.insert(quint8(p.at(1)), quint8(p.at(2)));
    if (code == 0xF2 && p.size() >= 2 && p.at(1) == 0) {
        m_lastScene = p.mid(2);
        m_lastUploadFrame = f.raw;
    }
    if (code == 0xF3 && p.size() >= 3 && p.at(1) == 1)
        m_recalledMode = quint8(p.at(2));
    // With answering off, the state noted above is still kept.
    if (!m_answering)
        return r;
    for (const QByteArray &prefix : qAsConst(m_unanswered))
        if (p.startsWith(prefix))
            return r;

    if (p == bytes({0xFF, 0xF7})) {
        r.payloads << m_identity;
    } else if (p == bytes({0xF0, 0x7F})) {
        r.payloads << bytes({0xF1, 0xF0, m_connectResult});
        // DSP initialisation is reported only for an accepted connect; the pending flag ties its
        // completion to the next dump.
        if (m_dspOn && m_connectResult == 0x7F) {
            r.payloads << bytes({0xF1, 0x00, 0x00});
            m_dspPending = true;
        }
    } else if (p == bytes({0xFF, 0xF2, 0x00})) {
        QByteArray dump = m_dump;
        // The recalled user mode goes into byte 0 of a copy; the stored dump stays as set.
        if (m_recalledMode > 0 && !dump.isEmpty())
            dump[0] = char(m_recalledMode);
        r.payloads << DumpFixture::payload(dump);
        if (m_dspPending) {
            m_dspPending = false;
            // A negative delay clears the pending flag yet never sends the result.
            if (m_dspDelayMs >= 0)
                pushLater(m_dspDelayMs, bytes({0xF1, 0x00, m_dspResult}));
        }
    } else if (code == 0xF3 && p.size() >= 3 && p.at(1) == 1) {
        r.payloads << bytes({0xF1, 0x00, 0x00});
        pushLater(m_recallDelayMs, bytes({0xF1, 0x00, 0x7F}));
    } else if (code == 0xF2 && p.size() == 2 + SceneSize && p.at(1) == 0) {
        r.payloads << m_uploadAnswer;
    } else if (code == 0x1F && p.size() >= 3) {
        r.payloads << bytes({0xF1, 0x1F, quint8(p.at(1)), m_effectResult});
    } else if (p.size() >= 5 && p.startsWith(bytes({0xFF, 0xF2, 0xA0, 0x00}))) {
        const int c = quint8(p.at(4));
        QByteArray data = m_effectData.value(c);
        if (data.isEmpty() && m_effectAnswer)
            data = m_effectAnswer(c, m_lastProgram.value(c, 0));
        if (data.isEmpty())
            data = bytes({m_lastProgram.value(c, 0), 10, 0x11, 0x22, 0x33});
        r.payloads << bytes({0xF2, 0xA0, 0x00, c}) + data;
    }
    return r;
}

QList<QByteArray> ScriptedMixer::payloads() const
{
    QList<QByteArray> out;
    for (const Frame &f : frames())
        out << f.payload;
    return out;
}

QList<QByteArray> ScriptedMixer::payloadsWithoutHeartbeat() const
{
    QList<QByteArray> out;
    // Only the single byte FA counts as a heartbeat; longer payloads starting with FA are kept.
    for (const Frame &f : frames())
        if (f.payload != QByteArray(1, char(0xFA)))
            out << f.payload;
    return out;
}

int ScriptedMixer::count(const QByteArray &prefix) const
{
    return framesStartingWith(prefix).size();
}

int ScriptedMixer::indexOf(const QByteArray &prefix, int from) const
{
    // A negative start is treated as 0.
    for (int i = qMax(0, from); i < frames().size(); ++i)
        if (frames().at(i).payload.startsWith(prefix))
            return i;
    return -1;
}
