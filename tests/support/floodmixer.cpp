/*
 * Runs a ScriptedMixer in a thread of its own and, on request, sends a prebuilt block of framed
 * pushes at a steady rate while reading nothing back. Each public call hands its work to the
 * mixer's thread through callInThreadOf. startFlood builds the block and its frame offsets there
 * and starts a timer whose ticks call pump, which sends as many frames as the elapsed time makes
 * due. The flood ends when its time is up, the client goes or stop is called. m_flooding, m_sent
 * and m_endedAt are atomics so the test's thread can read them meanwhile.
 */
#include "floodmixer.h"

#include <QTimer>

#include <chrono>

#include "alldata.h"
#include "crossthreadcall.h"
#include "scriptedmixer.h"

namespace {
// Frames in one prebuilt block: seq runs 1..250 four times.
constexpr int BlockFrames = 1000;
// Tick interval; a late tick is not lost, because pump sends everything due since the start.
constexpr int PumpMs = 5;
// The mixer's own output stays small: it writes only while the system takes it.
constexpr qint64 MaxOwnBacklog = 256 * 1024;

// Steady clock, so endedAt() can be compared with the test's own steady_clock readings.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

QList<QByteArray> FloodMixer::parameterPushes()
{
    // Fader and pan carry the value as is; mute and PFL (0x02, 0x03) only on or off.
    const int codes[] = {0x01, 0x02, 0x10, 0x03};   // fader, mute, pan, PFL
    QList<QByteArray> out;
    for (int round = 0; round < 3; ++round)
        for (int code : codes)
            for (int ch = 0; ch < AllData::ChannelCount; ++ch) {
                // With 43 channels, round 1 channel 2 gives (43 + 2) * 7 % 128 = 315 % 128 = 59;
                // an on/off code then sends 0x7F since 59 is odd.
                const int v = (round * AllData::ChannelCount + ch) * 7 % 128;
                const bool onOff = code == 0x02 || code == 0x03;
                out << SimMixer::bytes({code, ch, onOff ? ((v & 1) ? 0x7F : 0) : v});
            }
    return out;
}

FloodMixer::FloodMixer()
{
    m_thread.setObjectName(QStringLiteral("flood mixer"));
    m_mixer = new ScriptedMixer;
    // The timer is a child of m_mixer before the move, so it moves to m_thread with it and its
    // timeouts run pump there.
    m_pump = new QTimer(m_mixer);
    m_pump->setInterval(PumpMs);
    QObject::connect(m_pump, &QTimer::timeout, m_mixer, [this] { pump(); });
    m_mixer->moveToThread(&m_thread);
    m_thread.start();
}

// The mixer's thread ends only here: every call below runs. Were it to end
// first, a call would return unrun and the queries their "nothing" values
// (not listening, port 0, not connected).
FloodMixer::~FloodMixer()
{
    // The timer and mixer belong to m_thread, so they are stopped and deleted in it, before the
    // thread quits.
    communication::callInThreadOf(m_mixer, [this] {
        m_pump->stop();
        m_mixer->stop();
        delete m_mixer;
        m_mixer = nullptr;
    });
    communication::quitThread(&m_thread);
    m_thread.wait();
}

bool FloodMixer::listen(quint16 port)
{
    bool ok = false;
    // ok stays false if the call does not run.
    communication::callInThreadOf(m_mixer, [&] { ok = m_mixer->listen(port); });
    return ok;
}

quint16 FloodMixer::port()
{
    quint16 p = 0;
    communication::callInThreadOf(m_mixer, [&] { p = m_mixer->port(); });
    return p;
}

bool FloodMixer::isConnected()
{
    bool on = false;
    communication::callInThreadOf(m_mixer, [&] { on = m_mixer->isConnected(); });
    return on;
}

void FloodMixer::startFlood(const QList<QByteArray> &payloads, int framesPerSecond, int ms)
{
    // No payloads or no positive rate: nothing starts and flooding() stays false.
    if (payloads.isEmpty() || framesPerSecond <= 0)
        return;
    communication::callInThreadOf(m_mixer, [=] {
        m_block.clear();
        m_offsets.clear();
        // Payloads are cycled: with four payloads frame i carries payload i % 4, each with its own
        // seq.
        for (int i = 0; i < BlockFrames; ++i) {
            m_offsets.append(m_block.size());
            m_block += SimMixer::frame(payloads.at(i % payloads.size()), m_mixer->nextSeq());
        }
        // One offset past the last frame, so frame i always spans m_offsets[i] to m_offsets[i +
        // 1].
        m_offsets.append(m_block.size());
        m_next = 0;
        m_rate = framesPerSecond;
        m_durationMs = ms;
        m_sent = 0;
        m_endedAt = 0;
        // The mixer stops taking bytes off the line, so whatever the program writes piles up
        // unread.
        m_mixer->setReading(false);
        m_startNs = nowNs();
        m_flooding = true;
        m_pump->start();
    });
}

void FloodMixer::pump()
{
    const qint64 elapsedNs = nowNs() - m_startNs;
    if (!m_mixer->isConnected() || elapsedNs >= qint64(m_durationMs) * 1000000) {
        endFlood();
        return;
    }
    // Frames the rate calls for by now minus those already sent: at 2000 per second after 12 ms,
    // 24 are due; with 14 sent, 10 go now.
    qint64 due = elapsedNs * m_rate / 1000000000 - m_sent;
    // Past 256 KiB of own backlog, the rest stays due and goes out on a later tick as a burst.
    while (due > 0 && m_mixer->bytesToWrite() < MaxOwnBacklog) {
        // A run never crosses the block's end, so one contiguous mid() suffices: with m_next 995
        // and 10 due, 5 frames go, m_next wraps to 0, then 5 more.
        const int count = int(qMin<qint64>(due, BlockFrames - m_next));
        m_mixer->sendRaw(m_block.mid(m_offsets.at(m_next), m_offsets.at(m_next + count) - m_offsets.at(m_next)));
        m_next = (m_next + count) % BlockFrames;
        m_sent += count;
        due -= count;
    }
}

void FloodMixer::endFlood()
{
    m_pump->stop();
    // exchange() lets only the first call set endedAt, whether pump or stop ends the flood.
    if (m_flooding.exchange(false))
        m_endedAt = nowNs();
}

void FloodMixer::stop()
{
    communication::callInThreadOf(m_mixer, [this] {
        endFlood();
        m_mixer->stop();
    });
}
