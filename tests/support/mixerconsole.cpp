/*
 * Drives a ScriptedMixer by hand: it starts from the program's default store encoded as the device
 * dump, answers effect data requests from per-processor copies of the effect types and parameters,
 * pushes generated status frames on a timer while a client is connected, and turns every received
 * frame into one line signal through describe. Each frame is cleared from the record right after
 * being described, so the record never grows. describe looks codes up in the Codes table for a
 * name, whether byte 1 is a channel and whether values show in hexadecimal, and labels channels
 * with channelName.
 */
#include "mixerconsole.h"

#include <QStringList>

#include <cmath>

#include "dumpfixture.h"
#include "mainwindow.h"

namespace {

// What the mixer gets, by code: its name, whether byte 1 is a channel, and
// whether the values read better in hexadecimal (requests and answers).
struct CodeRow
{
    int code;
    const char *name;
    bool channel;
    bool hex;
};

// Searched from start to end by describe; a code not listed shows as "unknown", with no channel
// and its values in decimal.
const CodeRow Codes[] = {
    {MsgFader, "Fader", true, false},           {MsgMute, "Mute", true, false},
    {MsgPfl, "Pfl", true, false},               {MsgLowCutFreq, "LowCutFreq", true, false},
    {MsgHighCutFreq, "HighCutFreq", true, false}, {MsgLowCutType, "LowCutType", true, false},
    {MsgHighCutType, "HighCutType", true, false}, {MsgEqSwitch, "EqSwitch", true, false},
    {MsgEqBand, "EqBand", true, false},         {MsgCompSwitch, "CompSwitch", true, false},
    {MsgCompParams, "CompParams", true, false}, {MsgGateSwitch, "GateSwitch", true, false},
    {MsgGateParams, "GateParams", true, false}, {MsgDelay, "Delay", true, false},
    {MsgBandShape, "BandShape", true, false},   {MsgPan, "Pan", true, false},
    {MsgFxSend, "FxSend", true, false},         {MsgToMain, "ToMain", true, false},
    {MsgSubAssign, "SubAssign", true, false},   {MsgAuxSend, "AuxSend", true, false},
    {MsgAuxPrePost, "AuxPrePost", true, false}, {MsgPhantom, "Phantom", true, false},
    {MsgMf, "Mf", true, false},                 {MsgPhase, "Phase", true, false},
    {MsgInputGain, "InputGain", true, false},   {MsgMixEdit, "MixEdit", false, false},
    {MsgEffectProgram, "EffectProgram", true, false}, {MsgEffectParam, "EffectParam", true, false},
    {MsgSaveEffect, "SaveEffect", true, false}, {MsgFootSwitch, "FootSwitch", true, false},
    {MsgToneGain, "ToneGain", true, false},     {MsgToneInsert, "ToneInsert", true, false},
    {MsgRecordDevice, "RecordDevice", false, false}, {MsgPlayDevice, "PlayDevice", false, false},
    {MsgMfSet, "MfSet", true, false},           {MsgConnect, "Connect", false, true},
    {MsgResult, "Result", false, true},         {MsgBulk, "Bulk", false, true},
    {MsgUserMode, "UserMode", false, false},    {MsgStatus, "Status", false, true},
    {MsgCopyChannel, "CopyChannel", true, false}, {MsgIdentify, "Identify", false, true},
    {MsgHeartbeat, "Heartbeat", false, false},  {MsgEqReset, "EqReset", true, false},
    {MsgMp3, "Mp3", false, false},              {MsgRequest, "Request", false, true},
};

// Longer payloads get their byte count appended instead of the rest of their values.
const int MaxValuesShown = 16;

QString hexByte(int value)
{
    // Two uppercase digits: 10 gives "0A", 255 "FF".
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

MixerConsole::MixerConsole(QObject *parent)
    : QObject(parent)
{
    // The program's own start values: a plausible mixer that has just woken up.
    MainWindow::writeStoreDefaults();
    // The defaults must be written first: the dump is encoded from the store as it stands at this
    // point.
    m_mixer.setDumpBody(DumpFixture::bodyFromStore());
    // The console keeps its own copies, so later effect answers come from these copies and the
    // program types they set, not from the store.
    for (int k = 0; k < AllData::EffectCount; ++k) {
        m_effectType[k] = AllData::effectChannels[k].effectType;
        for (int n = 0; n < EffectProgramTable::SlotCount; ++n)
            m_effectParams[k][n] = AllData::effectChannels[k].effectParam[n];
    }
    m_mixer.setEffectAnswer([this](int ch, int v) { return answerEffectProgram(ch, v); });

    connect(&m_mixer, &SimMixer::frameReceived, this, [this](int index) {
        // The frame is copied out before clearRecord, which drops the record the index points
        // into.
        const SimMixer::Frame f = m_mixer.frames().at(index);
        emit line(describe(f.payload, f.checksumOk));
        // Nothing is kept: this mixer may run for hours.
        m_mixer.clearRecord();
    });
    connect(&m_mixer, &SimMixer::clientConnected, this, [this] { emit line(QStringLiteral("client connected")); });
    connect(&m_mixer, &SimMixer::clientDisconnected, this,
            [this] { emit line(QStringLiteral("client disconnected")); });
    // No status frame is sent until setStatusInterval starts the timer.
    connect(&m_status, &QTimer::timeout, this, &MixerConsole::sendStatus);
}

bool MixerConsole::listen(quint16 port)
{
    return m_mixer.listen(port);
}

void MixerConsole::setStatusInterval(int ms)
{
    // A positive interval (re)starts the timer with that period; zero or negative stops it.
    if (ms > 0)
        m_status.start(ms);
    else
        m_status.stop();
}

void MixerConsole::setDspInitialisation(int doneAfterMs)
{
    // 0 reports initialisation done right after the first dump; any negative value turns it off.
    m_mixer.setDspInitialisation(doneAfterMs >= 0, doneAfterMs);
}

QString MixerConsole::channelName(int ch)
{
    // Channels between the ranges, such as 55 to 241, are named "?".
    struct Range { int first; int count; const char *prefix; bool numbered; };
    static const Range ranges[] = {
        {0, 24, "IN", true},    {24, 2, "ST", true},  {26, 1, "DIGITAL", false}, {27, 1, "RETURN", false},
        {28, 4, "FX", true},    {32, 8, "SUB", true}, {40, 2, "AUX", true},      {42, 1, "MAIN", false},
        {43, 12, "GEQ", true},  {242, 1, "ALL", false},
    };
    for (const Range &r : ranges) {
        // Channel 30 falls in the FX range (first 28) and becomes "FX3".
        if (ch >= r.first && ch < r.first + r.count) {
            const QString prefix = QString::fromLatin1(r.prefix);
            return r.numbered ? prefix + QString::number(ch - r.first + 1) : prefix;
        }
    }
    return QStringLiteral("?");
}

QString MixerConsole::describe(const QByteArray &payload, bool checksumOk)
{
    if (payload.isEmpty())
        return QStringLiteral("empty frame");
    const int code = quint8(payload.at(0));
    const CodeRow *row = nullptr;
    // Not stopped at a match: the last row with the code is used.
    for (const CodeRow &r : Codes)
        if (r.code == code)
            row = &r;

    QString text = hexByte(code) + QLatin1Char(' ') + QLatin1String(row ? row->name : "unknown");
    // A bad checksum is marked ahead of the code, the rest of the line being built as usual.
    if (!checksumOk)
        text.prepend(QStringLiteral("bad checksum: "));
    int from = 1;
    // The channel byte is named only for channel codes with a second byte, and is left out of the
    // values: 01 05 C8 reads "01 Fader ch 5 (IN6) values 200".
    if (row && row->channel && payload.size() > 1) {
        const int ch = quint8(payload.at(1));
        text += QStringLiteral(" ch %1 (%2)").arg(ch).arg(channelName(ch));
        from = 2;
    }
    // A scene upload is 2740 values: its size says enough.
    if (code == MsgBulk && payload.size() > 2 && payload.at(1) == 0)
        return text + QStringLiteral(" scene upload (%1 bytes)").arg(payload.size() - 2);

    QStringList values;
    for (int i = from; i < payload.size() && values.size() < MaxValuesShown; ++i) {
        const int v = quint8(payload.at(i));
        values << (row && row->hex ? hexByte(v) : QString::number(v));
    }
    if (!values.isEmpty())
        text += QStringLiteral(" values ") + values.join(QLatin1Char(' '));
    // The count is of bytes after the code (and channel): a 30-byte payload without a channel adds
    // " ... (29 bytes)".
    if (payload.size() - from > MaxValuesShown)
        text += QStringLiteral(" ... (%1 bytes)").arg(payload.size() - from);
    return text;
}

ScriptedMixer::Status MixerConsole::statusAt(int tick)
{
    ScriptedMixer::Status s;
    // The phase grows 0.15 rad per tick and each meter lags the next by 0.4 rad, so a wave runs
    // across them; every value lies in 0 to 127.
    const double t = tick * 0.15;
    for (int i = 0; i < 53; ++i)
        s.meters[i] = int(63.5 + 63.5 * std::sin(t + i * 0.4));
    s.mainRight = int(63.5 + 63.5 * std::sin(t + 0.3));
    // Five ticks count as a second; the file number steps 1 to 12 every 200 seconds: tick 1234
    // gives 246 s, file 2, position 46 of 200.
    const int seconds = tick / 5;
    s.playing(12, 1 + (seconds / 200) % 12, seconds % 200, 200, QByteArrayLiteral("Demo song.mp3"));
    return s;
}

QByteArray MixerConsole::answerEffectProgram(int ch, int v)
{
    // Effect channels are numbered from FirstEffect; kindOf rejects any other, and the empty
    // answer makes the scripted mixer fall back to its own data.
    const int k = ch - AllData::FirstEffect;
    const int kind = EffectProgramTable::kindOf(k);
    if (kind < 0)
        return QByteArray();
    // Program values 1-16 are the built-in types; a user program runs the
    // type the processor had, this mixer keeping no programs of its own.
    if (v >= 1 && v <= EffectProgramTable::TypeCount)
        m_effectType[k] = v;
    // Zero-based type for the table lookups.
    const int t = m_effectType[k] - 1;
    QByteArray data;
    data.append(char(v));
    data.append(char(m_effectType[k]));
    const int group = EffectProgramTable::groupOf(kind, t);
    // Parameters go out in wire order; each is clamped to the type's range where rangeFor gives
    // one, else sent as stored.
    for (int p = 0; p < EffectProgramTable::liveCount(kind, group); ++p) {
        const int slot = EffectProgramTable::liveSlot(kind, group, p);
        int value = m_effectParams[k][slot];
        EffectProgramTable::Range range{};
        if (EffectProgramTable::rangeFor(kind, t, slot, &range))
            value = qBound(range.minimum, value, range.maximum);
        data.append(char(value));
    }
    return data;
}

void MixerConsole::sendStatus()
{
    // The tick advances only when a frame goes out, so the meters resume where they stopped after
    // a reconnect.
    if (m_mixer.isConnected())
        m_mixer.pushStatus(statusAt(m_tick++));
}
