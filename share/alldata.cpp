/*
 * AllData keeps the console's whole state in static members. It also converts that state into and
 * out of bytes and builds the command frames. walkScene and walkDump each describe one byte layout
 * only once; running them with Writer stores the state, and running them with Reader loads it, so
 * the two directions cannot disagree on field order. buildCommand advances the shared sequence
 * number and then frames a message through ParameterTable or LinkFrame. The rest are conversions
 * between slider indices and Hz or dB, label texts, the channel-name file and widget style
 * helpers. Channel numbers are flat: inputs from 0, effect returns from FirstEffect, outputs from
 * FirstOutput.
 */
#include "alldata.h"

#include "debugline.h"
#include "linkframe.h"
#include "parametertable.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <initializer_list>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

#include "effectprogramtable.h"

// Class-typed members first, in the order they are built at start-up.
NetworkSettings AllData::networkSettings;
// The scene bytes that CmdUploadScene sends after its two header bytes.
QByteArray AllData::presetBuffer;
QString AllData::versionText;
QString AllData::titleText;
QString AllData::dateText;
// Indexed by flat channel number; saveCustomNames and loadCustomNames use this array.
QString AllData::customChannelNames[AllData::NameCount];

// The state starts out zeroed and is filled by the Reader walks or by the pages.
InputChannelData AllData::inputChannels[AllData::InputCount] = {};
EffectChannelData AllData::effectChannels[AllData::EffectCount] = {};
OutputChannelData AllData::outputChannels[AllData::OutputCount] = {};
int AllData::toneGain[AllData::ToneCount][AllData::ToneBands] = {};
int AllData::toneInsert[AllData::ToneCount] = {};
int AllData::userMode = 0;
// The frame counter shared by all frame builders; buildCommand advances it before building, and
// expectedAck reads it.
int AllData::sequence = 0;
int AllData::currentChannel = 0;
int AllData::playDevice = 0;
int AllData::recordDevice = 0;
int AllData::mp3PlayMode = 0;
int AllData::footSwitch1 = 0;
int AllData::footSwitch2 = 0;
// Per mix bus: a nonzero flag links the bus fader to the main fader, and the ratio scales it in
// applyMainLink.
int AllData::mixEditFlags[AllData::MixBusCount] = {};
float AllData::mixEditRatios[AllData::MixBusCount] = {};

namespace {

// Only the low 8 bits of each value are kept: 300 becomes 0x2C and -1 becomes 0xFF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    out.reserve(int(values.size()));
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

QString labelTr(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

// Walks a byte layout: the same walk writes a block from the store or reads
// one back, so both directions share one description of the layout.
class Writer
{
public:
    // u8 appends the low byte. u16 appends big-endian, high byte first, so 1000 becomes 0x03 0xE8.
    // The parameters are const references so that the same walk templates compile for Writer and
    // Reader.
    QByteArray out;
    void u8(const int &f) { out.append(char(f & 0xFF)); }
    void u16(const int &f) { out.append(char((f >> 8) & 0xFF)); out.append(char(f & 0xFF)); }
    void prog(const quint8 &f) { out.append(char(f)); }
    void skip(int n) { out.append(QByteArray(n, '\0')); }
};

class Reader
{
public:
    explicit Reader(const QByteArray &data) : d(data) {}
    // Past the end of the data, the field keeps its old value but pos still advances, so a short
    // block leaves every later field unchanged.
    void u8(int &f) { if (pos < d.size()) f = quint8(d.at(pos)); ++pos; }
    void u16(int &f)
    {
        // Both bytes must be present; 0x03 0xE8 reads back as 3 * 256 + 232 = 1000.
        if (pos + 1 < d.size())
            f = quint8(d.at(pos)) * 256 + quint8(d.at(pos + 1));
        pos += 2;
    }
    void prog(quint8 &f) { if (pos < d.size()) f = quint8(d.at(pos)); ++pos; }
    void skip(int n) { pos += n; }
    int pos = 0;
private:
    // Only a reference is held: the array must outlive the Reader, as it does in sceneFromBytes
    // and parseDeviceDump.
    const QByteArray &d;
};

// ---- scene block ----

template <class Op, class Rec>
void sceneChannelHead(Op &op, Rec &r, int bands)
{
    op.u8(r.fader);
    op.u16(r.lowCutFreq);
    op.u8(r.lowCutType);
    op.u16(r.highCutFreq);
    op.u8(r.highCutType);
    op.u8(r.eqSwitch);
    for (int i = 0; i < bands; ++i)
        op.u8(r.eqGain[i]);
    for (int i = 0; i < bands; ++i)
        op.u8(r.eqQ[i]);
    for (int i = 0; i < bands; ++i)
        op.u16(r.eqFreq[i]);
}

// Five bytes. The compressor order is threshold, ratio, attack, release, on.
template <class Op, class Rec>
void compBytes(Op &op, Rec &r)
{
    op.u8(r.compThreshold);
    op.u8(r.compRatio);
    op.u8(r.compAttack);
    op.u8(r.compRelease);
    op.u8(r.compOn);
}

// Five bytes, with hold placed between attack and release.
template <class Op, class Rec>
void gateBytes(Op &op, Rec &r)
{
    op.u8(r.gateThreshold);
    op.u8(r.gateAttack);
    op.u8(r.gateHold);
    op.u8(r.gateRelease);
    op.u8(r.gateOn);
}

// Each effect takes five bytes: program, type and three parameter places. A place with no slot is
// still skipped, so the record length never changes.
template <class Op>
void effectPrograms(Op &op)
{
    for (int k = 0; k < AllData::EffectCount; ++k) {
        auto &e = AllData::effectChannels[k];
        op.prog(e.userProgram);
        op.u8(e.effectType);
        // effectType is already stored when reading, so both directions pick the same slots
        for (int pos = 0; pos < 3; ++pos) {
            const int slot = AllData::effectParamSlot(k, e.effectType, pos);
            if (slot >= 0)
                op.u8(e.effectParam[slot]);
            else
                op.skip(1);
        }
    }
}

// Each EQ's gains come in order, then all the insert values: the same order as toneSlot's flat
// index.
template <class Op>
void toneTables(Op &op)
{
    for (int e = 0; e < AllData::ToneCount; ++e)
        for (int b = 0; b < AllData::ToneBands; ++b)
            op.u8(AllData::toneGain[e][b]);
    for (int e = 0; e < AllData::ToneCount; ++e)
        op.u8(AllData::toneInsert[e]);
}

// The same run opens the sends part of both the scene block and the dump.
template <class Op>
void gainsAndAuxSends(Op &op)
{
    auto *in = AllData::inputChannels;
    auto *fx = AllData::effectChannels;
    for (int c = 0; c < AllData::DigitalChannel; ++c)
        op.u8(in[c].inputGain);
    for (int c = 0; c < AllData::MonoCount; ++c)
        op.u8(in[c].phantom);
    for (int c = 0; c < AllData::FirstOutput; ++c)
        for (int s = 0; s < 2; ++s)
            op.u8(c < AllData::FirstEffect ? in[c].auxSend[s] : fx[c - AllData::FirstEffect].auxSend[s]);
    for (int c = 0; c < AllData::FirstOutput; ++c)
        for (int s = 0; s < 2; ++s)
            op.u8(c < AllData::FirstEffect ? in[c].auxPrePost[s] : fx[c - AllData::FirstEffect].auxPrePost[s]);
}

template <class Op>
void walkScene(Op &op)
{
    auto *in = AllData::inputChannels;
    auto *fx = AllData::effectChannels;
    auto *out = AllData::outputChannels;

    gainsAndAuxSends(op);
    // Sub routing is written for input records only; the dump also writes the effects' subSend.
    for (int c = 0; c < AllData::InputCount; ++c)
        for (int s = 0; s < AllData::SubCount; ++s)
            op.u8(in[c].toSub[s]);
    // The loop runs by effect and then by channel; the dump writes the same fxSend values channel
    // first.
    for (int s = 0; s < AllData::EffectCount; ++s)
        for (int c = 0; c < AllData::ReturnChannel; ++c)
            op.u8(in[c].fxSend[s]);
    // Effect returns have only mainSend, which is written in the left pass; the right pass below
    // skips their byte.
    for (int c = 0; c < AllData::FirstAux; ++c) {
        if (c < AllData::FirstEffect)
            op.u8(in[c].toMainL);
        else if (c < AllData::FirstOutput)
            op.u8(fx[c - AllData::FirstEffect].mainSend);
        else
            op.u8(out[c - AllData::FirstOutput].toMainL);
    }
    for (int c = 0; c < AllData::FirstAux; ++c) {
        if (c < AllData::FirstEffect)
            op.u8(in[c].toMainR);
        else if (c < AllData::FirstOutput)
            op.skip(1);
        else
            op.u8(out[c - AllData::FirstOutput].toMainR);
    }
    for (int c = 0; c < AllData::ReturnChannel; ++c)
        op.u8(in[c].pan);

    // Each input record is 24 bytes of head, 2 shape bytes, 5 gate bytes, 5 compressor bytes,
    // delay and phase: 38 bytes.
    for (int c = 0; c < AllData::InputCount; ++c) {
        auto &r = in[c];
        sceneChannelHead(op, r, 4);
        op.u8(r.band1Shape);
        op.u8(r.band4Shape);
        gateBytes(op, r);
        compBytes(op, r);
        op.u8(r.delay);
        op.u8(r.phase);
    }
    for (int k = 0; k < AllData::EffectCount; ++k) {
        auto &r = fx[k];
        sceneChannelHead(op, r, 4);
        op.u8(r.band1Shape);
        op.u8(r.band4Shape);
    }
    // The first SubCount output records carry compressor and delay. The remaining mix buses carry
    // only phase.
    for (int g = 0; g < AllData::SubCount; ++g) {
        auto &r = out[g];
        sceneChannelHead(op, r, 15);
        compBytes(op, r);
        op.u8(r.delay[0]);
        op.u8(r.phase);
    }
    for (int x = AllData::SubCount; x < AllData::MixBusCount; ++x) {
        auto &r = out[x];
        sceneChannelHead(op, r, 15);
        op.u8(r.phase);
    }
    {
        // The main output's record sits at MainChannel - FirstOutput in outputChannels.
        auto &r = out[AllData::MainChannel - AllData::FirstOutput];
        sceneChannelHead(op, r, 15);
        compBytes(op, r);
        op.u8(r.delay[0]);
        op.u8(r.delay[1]);
        op.u8(r.phase);
        op.u8(r.balance);
    }
    effectPrograms(op);
    toneTables(op);
}

// ---- device dump ----

template <class Op, class Rec>
void dumpChannelHead(Op &op, Rec &r, int bands)
{
    op.u8(r.fader);
    op.u16(r.lowCutFreq);
    op.u16(r.highCutFreq);
    op.u8(r.lowCutType);
    op.u8(r.highCutType);
    op.u8(r.eqSwitch);
    for (int i = 0; i < bands; ++i) {
        op.u8(r.eqGain[i]);
        op.u8(r.eqQ[i]);
        op.u16(r.eqFreq[i]);
    }
}

template <class Op>
void walkDump(Op &op)
{
    auto *in = AllData::inputChannels;
    auto *fx = AllData::effectChannels;
    auto *out = AllData::outputChannels;

    // Six single-byte system settings open the dump.
    op.u8(AllData::userMode);
    op.u8(AllData::footSwitch1);
    op.u8(AllData::footSwitch2);
    op.u8(AllData::mp3PlayMode);
    op.u8(AllData::recordDevice);
    op.u8(AllData::playDevice);
    // One mute byte for every channel 0 to ChannelCount - 1, then one PFL byte for each.
    for (int c = 0; c < AllData::ChannelCount; ++c)
        AllData::withRecord(c, [&op](auto &r) { op.u8(r.mute); });
    for (int c = 0; c < AllData::ChannelCount; ++c)
        AllData::withRecord(c, [&op](auto &r) { op.u8(r.pfl); });
    // Ten bytes are passed over without being read.
    op.skip(10);
    gainsAndAuxSends(op);
    for (int c = 0; c < AllData::FirstOutput; ++c)
        for (int s = 0; s < AllData::SubCount; ++s)
            op.u8(c < AllData::FirstEffect ? in[c].toSub[s] : fx[c - AllData::FirstEffect].subSend[s]);
    for (int c = 0; c < AllData::ReturnChannel; ++c)
        for (int s = 0; s < AllData::EffectCount; ++s)
            op.u8(in[c].fxSend[s]);
    for (int c = 0; c < AllData::ReturnChannel; ++c)
        op.u8(in[c].pan);
    // The left and right main bytes are interleaved per channel, and effect returns pad their
    // right byte.
    for (int c = 0; c < AllData::FirstAux; ++c) {
        if (c < AllData::FirstEffect) {
            op.u8(in[c].toMainL);
            op.u8(in[c].toMainR);
        } else if (c < AllData::FirstOutput) {
            op.u8(fx[c - AllData::FirstEffect].mainSend);
            op.skip(1);
        } else {
            op.u8(out[c - AllData::FirstOutput].toMainL);
            op.u8(out[c - AllData::FirstOutput].toMainR);
        }
    }
    // The tone tables come here, before the channel records, whereas the scene puts them last.
    toneTables(op);

    for (int c = 0; c < AllData::InputCount; ++c) {
        auto &r = in[c];
        dumpChannelHead(op, r, 4);
        op.u8(r.band1Shape);
        op.u8(r.band4Shape);
        compBytes(op, r);
        // In the dump the compressor comes before the gate; the scene has the opposite order.
        gateBytes(op, r);
        op.u8(r.delay);
        op.u8(r.phase);
    }
    for (int k = 0; k < AllData::EffectCount; ++k) {
        auto &r = fx[k];
        dumpChannelHead(op, r, 4);
        op.u8(r.band1Shape);
        op.u8(r.band4Shape);
        // Twelve bytes follow each effect record and are not read.
        op.skip(12);
    }
    // Unlike the scene, every mix bus here carries compressor, delay and phase.
    for (int o = 0; o < AllData::MixBusCount; ++o) {
        auto &r = out[o];
        dumpChannelHead(op, r, 15);
        compBytes(op, r);
        op.u8(r.delay[0]);
        op.u8(r.phase);
    }
    {
        auto &r = out[AllData::MainChannel - AllData::FirstOutput];
        dumpChannelHead(op, r, 15);
        compBytes(op, r);
        // Balance precedes the delays here, while the scene puts it after phase.
        op.u8(r.balance);
        op.u8(r.delay[0]);
        op.u8(r.delay[1]);
        op.u8(r.phase);
    }
    effectPrograms(op);
}

// Style sheets of the switch and send-point buttons.
const char postStyle[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);"
    "    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char preStyle[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);"
    "    background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

} // namespace

AllData::AllData()
    : QObject(nullptr)
{
}

AllData::~AllData() = default;

// The flat index runs through the gains of each EQ row by row, then the insert values. For
// example, ToneBands + 2 gives toneGain[1][2], and ToneCount * ToneBands gives toneInsert[0]. An
// index out of range gives null.
int *AllData::toneSlot(int flatIndex)
{
    if (flatIndex < 0 || flatIndex >= ToneCount * (ToneBands + 1))
        return nullptr;
    if (flatIndex < ToneCount * ToneBands)
        return &toneGain[flatIndex / ToneBands][flatIndex % ToneBands];
    return &toneInsert[flatIndex - ToneCount * ToneBands];
}

// For example, program 3 looks up type 2, and programs 0 or below look up with -1. A fx with no
// kind gives -1, which effectPrograms treats as a skipped byte.
int AllData::effectParamSlot(int fx, int program, int position)
{
    const int kind = EffectProgramTable::kindOf(fx);
    if (kind < 0)
        return -1;
    // Program p is the type at list index p - 1; 0 and below count as the first group.
    const int t = program > 0 ? program - 1 : -1;
    return EffectProgramTable::liveSlot(kind, EffectProgramTable::groupOf(kind, t), position);
}

// Each record lookup takes a flat channel number and returns null outside its own range.
InputChannelData *AllData::inputRecord(int ch)
{
    return ch >= 0 && ch < FirstEffect ? &inputChannels[ch] : nullptr;
}

EffectChannelData *AllData::effectRecord(int ch)
{
    return ch >= FirstEffect && ch < FirstOutput ? &effectChannels[ch - FirstEffect] : nullptr;
}

OutputChannelData *AllData::outputRecord(int ch)
{
    return ch >= FirstOutput && ch < ChannelCount ? &outputChannels[ch - FirstOutput] : nullptr;
}

// ---- command frames ----

QByteArray AllData::buildRawFrame(const QByteArray &body)
{
    return LinkFrame::build(sequence, body);
}

QByteArray AllData::buildCodeFrame(int code, const QByteArray &data)
{
    // The code is one byte put before data; buildParamFrame adds the channel and buildEqFrame adds
    // channel and band, each cut to one byte by bytes().
    return LinkFrame::build(sequence, bytes({ code }) + data);
}

QByteArray AllData::buildParamFrame(int ch, int code, const QByteArray &data)
{
    return LinkFrame::build(sequence, bytes({ code, ch }) + data);
}

QByteArray AllData::buildEqFrame(int ch, int code, int band, const QByteArray &data)
{
    return LinkFrame::build(sequence, bytes({ code, ch, band }) + data);
}

QByteArray AllData::expectedAck()
{
    // The ack is built from the current sequence, so it matches the frame from the last
    // buildCommand call.
    return LinkFrame::ackFor(sequence);
}

QByteArray AllData::buildCommand(int type, int ch, int a, int b)
{
    // 1-250 and round again; a stray value restarts at 1 without overflowing.
    sequence = (sequence >= 0 && sequence < LinkFrame::MaxSeq) ? sequence + 1 : 1;

    // The channel parameters come from their table; what follows are the rest.
    if (const ParameterRow *row = ParameterTable::row(type))
        return ParameterTable::build(*row, ch, a);
    // Null unless ch is an effect channel; only the effect cases below use it.
    EffectChannelData *fx = effectRecord(ch);

    const QByteArray none;
    // Gives the empty frame when no field is selected.
    auto one = [&](int code, const int *field) {
        return field ? buildParamFrame(ch, code, bytes({ *field })) : none;
    };

    switch (type) {
    case CmdSystem:
        // The identify message puts a before ch, while connect puts ch first.
        if (ch == MsgIdentify)
            return buildRawFrame(bytes({ a, ch }));
        if (ch == MsgConnect)
            return buildRawFrame(bytes({ ch, a }));
        if (ch == MsgBulk && b == BulkState)
            return buildRawFrame(bytes({ a, ch, BulkState }));
        if (ch == MsgBulk && b == BulkEffectProgram)
            return buildRawFrame(bytes({ MsgRequest, ch, b, 0, a }));
        return none;
    case CmdEqReset:
        // Uses currentChannel, not an argument, as the channel being reset.
        return buildRawFrame(bytes({ ch, currentChannel }));
    case CmdHeartbeat:
        return buildRawFrame(bytes({ ch }));
    case CmdRequest:
        return buildRawFrame(bytes({ MsgRequest, ch, 0 }));
    case CmdUploadScene:
        // A buffer that does not fit the length field gives no frame.
        if (LinkFrame::lengthFor(2 + presetBuffer.size()) > LinkFrame::MaxLength)
            return none;
        return buildRawFrame(bytes({ ch, BulkState }) + presetBuffer);
    case CmdRecallUserMode:
        return buildRawFrame(bytes({ ch, 1, a }));
    case CmdStoreUserMode:
        return buildRawFrame(bytes({ ch, 0, a }));
    case CmdReply:
        // A reply is framed with NoAckSeq, even though the sequence was still advanced above.
        return LinkFrame::build(LinkFrame::NoAckSeq, bytes({ ch, a }));
    case CmdToneInsert:
        return buildParamFrame(ch, MsgToneInsert, bytes({ a }));
    // For example, EQ 1 goes to wire channel ToneChannelBase and EQ 12 to ToneChannelBase + 11,
    // taken mod 256.
    case CmdToneGain:
        // EQ number 1-12 to its wire channel. Only the low byte goes out;
        // unsigned so that no channel argument overflows.
        return buildParamFrame(int((unsigned(ch) + unsigned(ToneChannelBase - 1)) & 0xFFu), MsgToneGain, bytes({ a, b }));
    case CmdCopyChannel:
        // The copy source is currentChannel, accepted from 0 up to DigitalChannel inclusive, or
        // from FirstOutput up to FirstAux; any other source gives the empty frame.
        if ((currentChannel >= 0 && currentChannel <= DigitalChannel)
            || (currentChannel >= FirstOutput && currentChannel < FirstAux))
            return buildRawFrame(bytes({ ch, currentChannel, a }));
        return none;
    case CmdEffectParam:
        return buildParamFrame(ch, MsgEffectParam, bytes({ 0, a, b }));
    case CmdRecordDevice:
        return buildCodeFrame(MsgRecordDevice, bytes({ recordDevice }));
    case CmdPlayDevice:
        return buildCodeFrame(MsgPlayDevice, bytes({ playDevice }));
    case CmdFootSwitch:
        return one(MsgFootSwitch, ch == FootSwitch1Channel ? &footSwitch1 : ch == FootSwitch2Channel ? &footSwitch2 : nullptr);
    case CmdUserEffect:
        return fx ? buildParamFrame(ch, MsgEffectProgram, bytes({ fx->userProgram })) : none;
    case CmdSaveEffect:
        return fx ? buildParamFrame(ch, MsgSaveEffect, bytes({ a })) : none;
    case CmdMp3Previous:
    case CmdMp3Next:
    case CmdMp3PlayPause:
    case CmdMp3Record:
        // CmdMp3Previous + k becomes Mp3OpPrevious + k; the assert checks that both runs span the
        // same distance.
        static_assert(CmdMp3Record - CmdMp3Previous == Mp3OpRecord - Mp3OpPrevious, "same order");
        return buildCodeFrame(MsgMp3, bytes({ Mp3OpPrevious + (type - CmdMp3Previous) }));
    case CmdMp3PlayMode:
        return buildCodeFrame(MsgMp3, bytes({ Mp3OpPlayMode, mp3PlayMode }));
    case CmdMixEdit:
        // a indexes mixEditFlags, so it is bounded first.
        if (a < 0 || a >= MixBusCount)
            return none;
        return buildCodeFrame(MsgMixEdit, bytes({ a, mixEditFlags[a] }));
    case CmdLinkType:
        return buildCodeFrame(MsgIdentify, bytes({ 0x0C, ch }));
    default:
        return none;
    }
}

// ---- conversions ----

int AllData::freqIndexToHz(int i)
{
    // A piecewise scale with steps of 1, 2, 3, 4 and 10 Hz that meet without gaps. For example,
    // 130 gives 150, 131 gives 152, 305 gives 500, 605 gives 1400, 1255 gives 4000 and 1256 gives
    // 4010.
    if (i <= 130)
        return i + 20;
    if (i <= 305)
        return 2 * i - 110;
    if (i <= 605)
        return 3 * i - 415;
    if (i <= 1255)
        return 4 * (i - 255);
    return 10 * i - 8550;
}

// The inverse of freqIndexToHz; inside a step, integer division rounds down, so 501 Hz gives index
// 305, which is 500 Hz.
int AllData::hzToFreqIndex(int f)
{
    if (f <= 150)
        return f - 20;
    if (f <= 500)
        return (f - 150) / 2 + 130;
    if (f <= 1400)
        return (f - 500) / 3 + 305;
    if (f <= 4000)
        return (f - 1400) / 4 + 605;
    return (f - 4000) / 10 + 1255;
}

// Index 120 is 0 dB, with 0.1 dB per step: 0 gives -12.0 and 240 gives +12.0.
float AllData::gainIndexToDb(int i)
{
    if (i >= 120)
        return float(i - 120) / 10.0f;
    return -(float(120 - i) / 10.0f);
}

// The result is truncated toward zero: 1.25 dB gives 132.5, then 132, and -1.25 dB gives 107. NaN
// fails db > 0 and gives 0.
int AllData::dbToGainIndex(float db)
{
    const float tenfold = db * 10.0f;
    if (!std::isfinite(tenfold))
        return db > 0 ? 240 : 0;
    const double index = db >= 0 ? 120.0 + double(tenfold) : 120.0 - std::fabs(double(tenfold));
    // Far outside the gain range the integer conversion would overflow.
    if (index > 1e9)
        return 1000000000;
    if (index < -1e9)
        return -1000000000;
    return int(index);
}

// ---- label texts ----

QString AllData::faderDbText(int v)
{
    // Six segments. For example, 34 gives -52.0dB, 35 gives -50.0dB, 135 gives -10.0 dB, 160 gives
    // -5.0 dB, 214 gives +4.8 dB, and 250 gives 5 + 35 * 5 / 35, which is +10.0dB.
    if (v >= 0 && v <= 34)
        return QStringLiteral("-") + oneDecimal((60 - v) * 2) + QStringLiteral("dB");
    if (v <= 134)
        return QStringLiteral("-") + oneDecimal((160.0 - v) * 0.4) + QStringLiteral("dB");
    if (v <= 159)
        return QStringLiteral("-") + oneDecimal(10 + (135 - v) * 5.0 / 25) + QStringLiteral(" dB");
    if (v <= 189)
        return QStringLiteral("-") + oneDecimal(5 + (160 - v) * 5.0 / 30) + QStringLiteral(" dB");
    if (v == 190)
        return QStringLiteral("0dB");
    if (v <= 214)
        return QStringLiteral("+") + oneDecimal((v - 190) * 5.0 / 25) + QStringLiteral(" dB");
    return QStringLiteral("+") + oneDecimal(5 + (v - 215) * 5.0 / 35) + QStringLiteral("dB");
}

// From 0 to 10, one dB per step, -42.0dB to -32.0dB. Above that, w = (v - 10) * 20 / 3: 11 gives
// -31.4dB, 58 gives 0.0dB and 73 gives 10.0dB. 74 and above give an empty text.
QString AllData::inputGainText(int v)
{
    // 64-bit and double arithmetic: no step value can overflow.
    if (v <= 10)
        return oneDecimal(double(v) - 42) + QStringLiteral("dB");
    const qint64 w = (qint64(v) - 10) * 20 / 3;
    if (w <= 319)
        return QStringLiteral("-") + oneDecimal((320 - w) / 10.0) + QStringLiteral("dB");
    if (w <= 420)
        return oneDecimal((w - 320) / 10.0) + QStringLiteral("dB");
    return QString();
}

QString AllData::panText(int v)
{
    // qint64 keeps the difference from overflowing. For example, PanCentre - 10 gives L 10%.
    if (v < PanCentre)
        return QStringLiteral("L ") + QString::number(PanCentre - qint64(v)) + QStringLiteral("%");
    if (v == PanCentre)
        return QStringLiteral("L = R ");
    return QStringLiteral("R ") + QString::number(v - PanCentre) + QStringLiteral("%");
}

// 50 is 0 dB with 1 dB per step: 40 gives -10.0dB and 60 gives +10.0dB.
QString AllData::thresholdText(int v)
{
    if (v < 50)
        return QStringLiteral("-") + oneDecimal(50.0 - v) + QStringLiteral("dB");
    if (v == 50)
        return QStringLiteral("0dB");
    return QStringLiteral("+") + oneDecimal(v - 50) + QStringLiteral("dB");
}

QString AllData::ratioText(int v)
{
    // Values outside 0-100 show as 0 %.
    if (v >= 0 && v <= 100)
        return QString::number(v) + QStringLiteral("%");
    return QStringLiteral("0 %");
}

QString AllData::mfText(int v)
{
    // Negative values give an empty text.
    if (v > 0)
        return QStringLiteral("FB") + QString::number(v);
    if (v == 0)
        return QStringLiteral("OFF");
    return QString();
}

// Minutes are padded to two digits only below 600 s: 65 gives 01:05, 725 gives 12:05.
QString AllData::timeText(int s)
{
    const int m = s / 60;
    const int r = s % 60;
    const char *pattern = s >= 600 ? (r < 10 ? "%1:0%2" : "%1:%2")
                                   : (r < 10 ? "0%1:0%2" : "0%1:%2");
    return QString::fromLatin1(pattern).arg(m).arg(r);
}

void AllData::setFaderLabel(QLabel *label, int value)
{
    if (!label)
        return;
    QFont font;
    font.setPointSize(value == 0 ? 12 : 9);
    label->setFont(font);
    // Value 0 shows minus infinity at 12pt; every other value shows faderDbText at 9pt.
    label->setText(value == 0 ? QString::fromUtf8("- \u221E") : faderDbText(value));
}

void AllData::setRevColourLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v) + QStringLiteral("%"));
}

void AllData::setRevDecayLabel(QLabel *label, int v)
{
    if (label)
        label->setText(oneDecimal(v / 10.0) + QStringLiteral("s"));
}

void AllData::setFx4RevDecayLabel(int program, QLabel *label, int v)
{
    if (!label)
        return;
    double seconds;
    // Program 1 spans 0.3 to 3.2 s over 0 to 127. Other programs up to 4, 0 and below included,
    // span 0.3 to 10.0 s, and 9 spans 0.1 to 10.0 s. Any other program leaves the label as it was.
    if (program == 1)
        seconds = v * 2.9 / 127 + 0.3;
    else if (program <= 4)
        seconds = v * 9.7 / 127 + 0.3;
    else if (program == 9)
        seconds = v * 9.9 / 127 + 0.1;
    else
        return;
    label->setText(oneDecimal(seconds) + QStringLiteral("s"));
}

void AllData::setEchoDelayLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v * 5.0, 'f', 2) + QStringLiteral("ms"));
}

void AllData::setFx4EchoDelayLabel(int program, QLabel *label, int v)
{
    // 5 ms per step, shown only for programs up to 8 or 15; other programs leave the label
    // unchanged.
    if (label && (program <= 8 || program == 15))
        label->setText(QString::number(qint64(v) * 5) + QStringLiteral("ms"));
}

void AllData::setEchoRepeatLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v) + QStringLiteral("%"));
}

void AllData::setFrequenceLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v) + QStringLiteral("Hz"));
}

void AllData::setFx4FrequenceLabel(int program, QLabel *label, int v)
{
    if (!label)
        return;
    double hz;
    // At v = 100, program 10 gives 40.00Hz, programs 11-12 give 8.00Hz and programs 13-14 give
    // 33.00Hz; the value passes through float before it is formatted.
    if (program == 10)
        hz = v * 40.0 / 100;
    else if (program == 11 || program == 12)
        hz = v * 8.0 / 100;
    else if (program == 13 || program == 14)
        hz = v * 33.0 / 100;
    else
        return;
    label->setText(QString::number(double(float(hz)), 'f', 2) + QStringLiteral("Hz"));
}

void AllData::setDepthLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v));
}

void AllData::setPreDelayLabel(int program, QLabel *label, int v)
{
    if (!label)
        return;
    // At v = 100, programs below 5 and program 9 show 340.00ms, and the rest show 198.00ms.
    const double ms = (program < 5 || program == 9) ? v * 340.0 / 100 : v * 198.0 / 100;
    label->setText(QString::number(ms, 'f', 2) + QStringLiteral("ms"));
}

void AllData::setDampLabel(QLabel *label, int v)
{
    if (label)
        label->setText(QString::number(v) + QStringLiteral("%"));
}

// ---- scene block ----

QByteArray AllData::sceneToBytes()
{
    Writer w;
    w.out.reserve(SceneSize);
    walkScene(w);
    // Reports the size that walkScene produced; sceneFromBytes accepts only a block of exactly
    // SceneSize.
    M9TX_DEBUG_LINE() << "size" << w.out.size();
    return w.out;
}

bool AllData::sceneFromBytes(const QByteArray &block)
{
    // The size is checked before the walk, because Reader writes each field into the store as it
    // goes.
    if (block.size() != SceneSize)
        return false;
    Reader r(block);
    walkScene(r);
    return true;
}

// ---- device dump ----

bool AllData::parseDeviceDump(const QByteArray &body)
{
    // Bytes beyond DumpSize are not read.
    if (body.size() < DumpSize)
        return false;
    Reader r(body);
    walkDump(r);
    return true;
}

// ---- channel-name file ----

QString AllData::customNamesFile()
{
    // A relative path, resolved by QFile against the current working directory.
    return QStringLiteral("./translations/CustomName.ini");
}

// Returns 0 on success and 1 if the open, the full write or the flush fails.
int AllData::writeTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const QByteArray data = text.toUtf8();
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    return written ? 0 : 1;
}

namespace {

// A name is one line of text: control characters and line or paragraph
// separators have no place in it.
QString withoutControls(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line
            && category != QChar::Separator_Paragraph)
            out.append(c);
    }
    return out;
}

// One record without its closing '>': "<CustomName", ':', the channel number,
// ':', then the name, which is everything after that, colons included. Empty
// parts before the name count for nothing, as they always did.
bool readNameRecord(const QString &piece, int &channel, QString &name)
{
    int at = 0;
    // The next non-empty part; true only when a ':' ends it.
    auto part = [&piece, &at](QString &out) {
        while (at < piece.size() && piece.at(at) == QLatin1Char(':'))
            ++at;
        const int end = piece.indexOf(QLatin1Char(':'), at);
        if (at >= piece.size() || end < 0)
            return false;
        out = piece.mid(at, end - at);
        at = end + 1;
        return true;
    };
    QString marker, number;
    if (!part(marker) || marker != QLatin1String("<CustomName") || !part(number))
        return false;
    name = withoutControls(piece.mid(at));
    if (name.isEmpty())
        return false;
    channel = number.toInt();   // not a number: 0
    return true;
}

} // namespace

void AllData::saveCustomNames(const QString &path)
{
    QString text;
    for (int c = 0; c < ChannelCount; ++c) {
        // What is kept is what the next start loads back.
        customChannelNames[c] = withoutControls(customChannelNames[c]);
        // Loading ends a record at its '>'; writing one would let a name
        // forge records of other channels.
        const QString name = customChannelNames[c].section(QLatin1Char('>'), 0, 0);
        // A name cut at its first '>' keeps what came before: Vox>x is saved as Vox. Empty names
        // write no record.
        if (!name.isEmpty())
            text += QStringLiteral("<CustomName:%1:%2>").arg(c).arg(name);
    }
    writeTextFile(path, text);
}

void AllData::loadCustomNames(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file leaves every name as it was.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    const QStringList pieces = text.split(QLatin1Char('>'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        int channel = -1;
        QString name;
        // Channels out of range are dropped, and a later record for the same channel replaces an
        // earlier one.
        if (readNameRecord(piece, channel, name) && channel >= 0 && channel < ChannelCount)
            customChannelNames[channel] = name;
    }
}

// ---- utilities ----

void AllData::setSheet(QWidget *widget, const QString &sheet)
{
    // The sheet is set only when it differs, so repeating a call with the same sheet does nothing.
    if (widget && widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void AllData::setSheet(QWidget *widget, const char *latin1Sheet)
{
    if (widget && widget->styleSheet() != QLatin1String(latin1Sheet))
        widget->setStyleSheet(QLatin1String(latin1Sheet));
}

int AllData::setOnOffStyle(int flag, QAbstractButton *button)
{
    if (button) {
        setSheet(button, flag ? SwitchOnStyle : SwitchOffStyle);
        button->setText(flag ? labelTr("开") : labelTr("关"));
    }
    // The result is the inverse of the flag, 0 for on and 1 for off, and comes back even when
    // button is null.
    return flag ? 0 : 1;
}

int AllData::setOutputOnOffStyle(int flag, QAbstractButton *button)
{
    return setOnOffStyle(flag, button);
}

void AllData::setPrePostStyle(int flag, QAbstractButton *button)
{
    if (!button)
        return;
    setSheet(button, flag ? postStyle : preStyle);
    button->setText(flag ? labelTr("推子后") : labelTr("推子前"));
}

// Gains go to 120, which is 0 dB by gainIndexToDb, and Q to 6 for 4 bands or 10 for 15. Read as
// freqIndexToHz indices, the 4-band defaults are 80, 250, 2000 and 12000 Hz. Any other band count
// changes nothing.
void AllData::resetEq(int *gain, int *freq, int *q, int bands)
{
    static const int freq4[4] = { 60, 180, 755, 2055 };
    static const int freq15[15] = { 20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455 };
    if (!gain || !freq || !q || (bands != 4 && bands != 15))
        return;
    const int *freqs = bands == 4 ? freq4 : freq15;
    for (int i = 0; i < bands; ++i) {
        gain[i] = 120;
        q[i] = bands == 4 ? 6 : 10;
        freq[i] = freqs[i];
    }
}

void AllData::applyMainLink()
{
    const float main = float(outputChannels[MainChannel - FirstOutput].fader);
    for (int bus = 0; bus < MixBusCount; ++bus) {
        if (!linkedToMain(bus))
            continue;
        // For example, a ratio of 0.5 with main at 201 gives 100.5, stored as 100; results above
        // 250 are held at 250.
        float value = mixEditRatios[bus] * main;
        // A ratio taken while the main fader was at 0 can be inf or NaN; clamping
        // first also keeps an odd ratio from overflowing the int.
        if (!(value >= 0.0f))
            value = 0.0f;
        if (value > 250.0f)
            value = 250.0f;
        outputChannels[bus].fader = int(value);
    }
}

bool AllData::linkedToMain(int bus)
{
    return bus >= 0 && bus < MixBusCount && mixEditFlags[bus] != 0;
}

int AllData::bringToFront(QWidget *window)
{
    if (!window)
        return 0;
    // Clears only the minimized bit, so a maximized window stays maximized. Returns 1 when a
    // window was given.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    return 1;
}

QFile *AllData::openFile(const QString &path, QIODevice::OpenMode mode)
{
    // The QFile has no parent, so the caller owns it. It comes back even when opening failed, so
    // the caller must check isOpen.
    auto *file = new QFile(path);
    if ((mode & QIODevice::WriteOnly) && !(mode & QIODevice::Append))
        mode |= QIODevice::Truncate;
    if (!(mode & QIODevice::WriteOnly)) {
        // Reading takes regular files only: opening a FIFO would block until a
        // writer comes, a device never ends. The check is made on the opened
        // file itself, so that nothing can be swapped in between.
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return file;
        struct stat info;
        // On any failure the descriptor is closed and the file stays unopened. On success
        // AutoCloseHandle lets QFile close it.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
            || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
            || !file->open(fd, mode, QFileDevice::AutoCloseHandle))
            ::close(fd);
        return file;
#else
        // Here the path is checked before the open, not the opened file.
        if (!QFileInfo(path).isFile())
            return file;
#endif
    }
    file->open(mode);
    return file;
}
