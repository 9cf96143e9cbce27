#include "parametertable.h"

#include "alldata.h"
#include "messagecode.h"

#include <iterator>
#include <type_traits>

namespace {

using In = InputChannelData;
using Fx = EffectChannelData;
using Out = OutputChannelData;
using Body = ParameterRow::Body;

template <class T> struct MemberOf;
template <class R, class V> struct MemberOf<V R::*>
{
    using Record = R;
    using Value = V;
};
template <auto M> using RecordOf = typename MemberOf<decltype(M)>::Record;

// A plain field; the slot plays no part.
template <auto M>
int *one(RecordOf<M> &r, int, int part)
{
    return part == 0 ? &(r.*M) : nullptr;
}

// A field that only sub-index N names.
template <auto M, int N>
int *at(RecordOf<M> &r, int slot, int part)
{
    return slot == N && part == 0 ? &(r.*M) : nullptr;
}

// Slot s of an array field.
template <auto M>
int *element(RecordOf<M> &r, int slot, int part)
{
    constexpr int n = int(std::extent<typename MemberOf<decltype(M)>::Value>::value);
    return part == 0 && slot >= 0 && slot < n ? &(r.*M)[slot] : nullptr;
}

// Part p of several fields, in wire order.
template <auto M0, auto... M>
int *parts(RecordOf<M0> &r, int, int part)
{
    int *cells[] = { &(r.*M0), &(r.*M)... };
    return part >= 0 && part < int(std::size(cells)) ? cells[part] : nullptr;
}

// EQ band: part 0 gain, 1 Q, 2 frequency of band slot.
template <auto Gain, auto Q, auto Freq>
int *band(RecordOf<Gain> &r, int slot, int part)
{
    constexpr int n = int(std::extent<typename MemberOf<decltype(Gain)>::Value>::value);
    if (slot < 0 || slot >= n)
        return nullptr;
    switch (part) {
    case 0: return &(r.*Gain)[slot];
    case 1: return &(r.*Q)[slot];
    case 2: return &(r.*Freq)[slot];
    default: return nullptr;
    }
}

// An input's shape push with sub-index 2-4 lands in the spare slots after band 4.
int *inputBand4Shape(In &r, int slot, int part)
{
    if (part != 0)
        return nullptr;
    if (slot == 1)
        return &r.band4Shape;
    return slot >= 2 && slot < 2 + int(std::size(r.shapeSpare)) ? &r.shapeSpare[slot - 2] : nullptr;
}

constexpr ChannelSet IN = channelRange(0, AllData::FirstEffect - 1);
constexpr ChannelSet FX = channelRange(AllData::FirstEffect, AllData::FirstOutput - 1);
constexpr ChannelSet OUT = channelRange(AllData::FirstOutput, AllData::MainChannel);
constexpr ChannelSet ALL = channelRange(0, AllData::MainChannel);
constexpr ChannelSet ch(int c) { return channelRange(c, c); }

constexpr int noSub = -1;
constexpr int onOff = 127;
constexpr int notSwitch = -1;

// Where the two directions cover different channels, sentFor and storedFor say so.
constexpr ParameterRow rows[] = {
    // command, sent code, pushed code, body, fixed sub,
    //   input / effect / output cell,
    //   sent for, stored for, in effect at
    { CmdMute, MsgMute, MsgMute, Body::Value, noSub,
      &one<&In::mute>, &one<&Fx::mute>, &one<&Out::mute>,
      ALL, ALL, onOff },
    { CmdPfl, MsgPfl, MsgPfl, Body::Value, noSub,
      &one<&In::pfl>, &one<&Fx::pfl>, &one<&Out::pfl>,
      ALL, ALL, onOff },
    { CmdFader, MsgFader, MsgFader, Body::Value, noSub,
      &one<&In::fader>, &one<&Fx::fader>, &one<&Out::fader>,
      ALL, ALL, notSwitch },
    { CmdEqBand, MsgEqBand, MsgEqBand, Body::EqBand, noSub,
      &band<&In::eqGain, &In::eqQ, &In::eqFreq>, &band<&Fx::eqGain, &Fx::eqQ, &Fx::eqFreq>,
      &band<&Out::eqGain, &Out::eqQ, &Out::eqFreq>,
      ALL, ALL, notSwitch },
    // 0 puts the EQ in circuit on every kind of channel, outputs included.
    { CmdEqSwitch, MsgEqSwitch, MsgEqSwitch, Body::Value, noSub,
      &one<&In::eqSwitch>, &one<&Fx::eqSwitch>, &one<&Out::eqSwitch>,
      ALL, ALL, 0 },
    { CmdGateParams, MsgGateParams, MsgGateParams, Body::Quad, noSub,
      &parts<&In::gateThreshold, &In::gateAttack, &In::gateHold, &In::gateRelease>, nullptr, nullptr,
      IN, IN, notSwitch },
    { CmdGateSwitch, MsgGateSwitch, MsgGateSwitch, Body::Value, noSub,
      &one<&In::gateOn>, nullptr, nullptr,
      IN, IN, onOff },
    // AUX1 and AUX2 have no compressor of their own to set, but keep a pushed one.
    { CmdCompParams, MsgCompParams, MsgCompParams, Body::Quad, noSub,
      &parts<&In::compThreshold, &In::compRatio, &In::compAttack, &In::compRelease>, nullptr,
      &parts<&Out::compThreshold, &Out::compRatio, &Out::compAttack, &Out::compRelease>,
      IN | channelRange(32, 39) | ch(42), IN | OUT, notSwitch },
    { CmdCompSwitch, MsgCompSwitch, MsgCompSwitch, Body::Value, noSub,
      &one<&In::compOn>, nullptr, &one<&Out::compOn>,
      IN | OUT, IN | OUT, onOff },
    { CmdHighCutFreq, MsgHighCutFreq, MsgHighCutFreq, Body::Word, noSub,
      &one<&In::highCutFreq>, &one<&Fx::highCutFreq>, &one<&Out::highCutFreq>,
      ALL, ALL, notSwitch },
    { CmdLowCutFreq, MsgLowCutFreq, MsgLowCutFreq, Body::Word, noSub,
      &one<&In::lowCutFreq>, &one<&Fx::lowCutFreq>, &one<&Out::lowCutFreq>,
      ALL, ALL, notSwitch },
    { CmdHighCutType, MsgHighCutType, MsgHighCutType, Body::Value, noSub,
      &one<&In::highCutType>, &one<&Fx::highCutType>, &one<&Out::highCutType>,
      ALL, ALL, notSwitch },
    { CmdLowCutType, MsgLowCutType, MsgLowCutType, Body::Value, noSub,
      &one<&In::lowCutType>, &one<&Fx::lowCutType>, &one<&Out::lowCutType>,
      ALL, ALL, notSwitch },
    { CmdInputGain, MsgInputGain, MsgInputGain, Body::Value, noSub,
      &one<&In::inputGain>, nullptr, nullptr,
      IN, IN, notSwitch },
    // Inputs have one delay whatever the sub-index; outputs left (0) and right (1).
    { CmdDelay, MsgDelay, MsgDelay, Body::Sub, noSub,
      &one<&In::delay>, nullptr, &element<&Out::delay>,
      channelRange(0, 23) | OUT, IN | OUT, notSwitch },
    { CmdPhase, MsgPhase, MsgPhase, Body::Value, noSub,
      &one<&In::phase>, nullptr, &one<&Out::phase>,
      ch(27) | OUT, ch(27) | OUT, onOff },
    // The main output's balance shares the pan code.
    { CmdPan, MsgPan, MsgPan, Body::Value, noSub,
      &one<&In::pan>, nullptr, &one<&Out::balance>,
      channelRange(0, 26) | ch(42), IN | OUT, notSwitch },
    { CmdPhantom, MsgPhantom, MsgPhantom, Body::Value, noSub,
      &one<&In::phantom>, nullptr, nullptr,
      channelRange(0, 23), IN, onOff },
    { CmdBand1Shape, MsgBandShape, MsgBandShape, Body::FixedSub, 0,
      &at<&In::band1Shape, 0>, &at<&Fx::band1Shape, 0>, nullptr,
      IN | FX, IN | FX, notSwitch },
    { CmdBand4Shape, MsgBandShape, MsgBandShape, Body::FixedSub, 1,
      &inputBand4Shape, &at<&Fx::band4Shape, 1>, nullptr,
      IN | FX, IN | FX, notSwitch },
    // An effect's single main send takes a push of either side.
    { CmdToMainL, MsgToMain, MsgToMain, Body::FixedSub, 0,
      &at<&In::toMainL, 0>, &one<&Fx::mainSend>, &at<&Out::toMainL, 0>,
      IN | FX | channelRange(32, 41), ALL, onOff },
    { CmdToMainR, MsgToMain, MsgToMain, Body::FixedSub, 1,
      &at<&In::toMainR, 1>, &one<&Fx::mainSend>, &at<&Out::toMainR, 1>,
      IN | channelRange(32, 41), ALL, onOff },
    { CmdAuxSend, MsgAuxSend, MsgAuxSend, Body::Sub, noSub,
      &element<&In::auxSend>, &element<&Fx::auxSend>, nullptr,
      IN | FX, IN | FX, notSwitch },
    { CmdAuxPrePost, MsgAuxPrePost, MsgAuxPrePost, Body::Sub, noSub,
      &element<&In::auxPrePost>, &element<&Fx::auxPrePost>, nullptr,
      IN | FX, IN, notSwitch },
    // Outputs have no group assignment: a push for one stores nothing.
    { CmdSubAssign, MsgSubAssign, MsgSubAssign, Body::Sub, noSub,
      &element<&In::toSub>, &element<&Fx::subSend>, nullptr,
      IN | FX, IN | FX, onOff },
    { CmdFxSend, MsgFxSend, MsgFxSend, Body::Sub, noSub,
      &element<&In::fxSend>, nullptr, nullptr,
      IN, IN, notSwitch },
    // Set with 2B, reported back with 17.
    { CmdMf, MsgMfSet, MsgMf, Body::Value, noSub,
      nullptr, nullptr, &one<&Out::mf>,
      channelRange(32, 39), OUT, notSwitch },
    { CmdEffectType, MsgEffectProgram, 0, Body::Value, noSub,
      nullptr, &one<&Fx::effectType>, nullptr,
      FX, 0, notSwitch },
};

int *cellOf(const ParameterRow &row, int channel, int slot, int part)
{
    if (In *in = AllData::inputRecord(channel))
        return row.in ? row.in(*in, slot, part) : nullptr;
    if (Fx *fx = AllData::effectRecord(channel))
        return row.fx ? row.fx(*fx, slot, part) : nullptr;
    if (Out *out = AllData::outputRecord(channel))
        return row.out ? row.out(*out, slot, part) : nullptr;
    return nullptr;
}

int slotSent(const ParameterRow &row, int a)
{
    switch (row.body) {
    case Body::Sub:
    case Body::EqBand:
        return a;
    case Body::FixedSub:
        return row.fixedSub;
    default:
        return 0;
    }
}

int bodyLength(Body body)
{
    switch (body) {
    case Body::Value: return 3;
    case Body::Word: case Body::Sub: case Body::FixedSub: return 4;
    case Body::Quad: return 6;
    case Body::EqBand: return 7;
    }
    return 0;
}

constexpr bool pushedCodesAdjacent()
{
    for (const ParameterRow &a : rows)
        for (const ParameterRow &b : rows)
            if (&b > &a + 1 && a.pushCode != 0 && b.pushCode == a.pushCode && (&a + 1)->pushCode != a.pushCode)
                return false;
    return true;
}
static_assert(pushedCodesAdjacent(), "rows sharing a pushed code stand together");

// Rows by command and by pushed code, built once. Rows sharing a pushed code
// stand next to each other in the table.
struct Index
{
    const ParameterRow *byCommand[CmdLinkType + 2] = {};
    const ParameterRow *byPush[256] = {};
    int pushRows[256] = {};
    constexpr Index()
    {
        for (const ParameterRow &r : rows) {
            byCommand[r.command + 1] = &r;
            if (r.pushCode == 0)
                continue;
            if (!byPush[r.pushCode])
                byPush[r.pushCode] = &r;
            ++pushRows[r.pushCode];
        }
    }
};

constexpr Index theIndex;

constexpr const Index &index()
{
    return theIndex;
}

const ParameterRow *firstPushed(int code)
{
    return code > 0 && code < 256 ? index().byPush[code] : nullptr;
}

int byteAt(const QByteArray &p, int i)
{
    return quint8(p.at(i));
}

void put(int *cell, int value)
{
    if (cell)
        *cell = value;
}

} // namespace

const ParameterRow *ParameterTable::row(int command)
{
    return command >= CmdSystem && command <= CmdLinkType ? index().byCommand[command + 1] : nullptr;
}

int *ParameterTable::field(int command, int ch, int slot, int part)
{
    const ParameterRow *r = row(command);
    if (!r || !channelIn(r->sentFor, ch))
        return nullptr;
    return cellOf(*r, ch, slotSent(*r, slot), part);
}

bool ParameterTable::store(int command, int ch, int value, int slot, int part)
{
    int *cell = field(command, ch, slot, part);
    if (!cell)
        return false;
    *cell = value;
    return true;
}

int ParameterTable::inEffectValue(int command)
{
    const ParameterRow *r = row(command);
    return r ? r->inEffect : -1;
}

QByteArray ParameterTable::build(const ParameterRow &row, int ch, int a)
{
    if (!channelIn(row.sentFor, ch))
        return QByteArray();
    const int slot = slotSent(row, a);
    // Every part must exist before anything is read.
    const int partCount = row.body == Body::Quad ? 4 : row.body == Body::EqBand ? 3 : 1;
    int v[4];
    for (int p = 0; p < partCount; ++p) {
        const int *cell = cellOf(row, ch, slot, p);
        if (!cell)
            return QByteArray();
        v[p] = *cell;
    }
    char data[7] = { char(row.code), char(ch & 0xFF) };
    int n = 2;
    auto put = [&](int x) { data[n++] = char(x & 0xFF); };
    switch (row.body) {
    case Body::Value:
        put(v[0]);
        break;
    case Body::Word:
        put(v[0] >> 8);
        put(v[0]);
        break;
    case Body::Sub:
    case Body::FixedSub:
        put(slot);
        put(v[0]);
        break;
    case Body::Quad:
        for (int p = 0; p < 4; ++p)
            put(v[p]);
        break;
    case Body::EqBand:
        // Q goes before gain on the way out.
        put(slot);
        put(v[1]);
        put(v[0]);
        put(v[2] >> 8);
        put(v[2]);
        break;
    }
    return AllData::buildRawFrame(QByteArray(data, n));
}

int ParameterTable::pushLength(int code)
{
    const ParameterRow *r = firstPushed(code);
    return r ? bodyLength(r->body) : 0;
}

int *ParameterTable::pushedField(int code, int ch, int sub, int part)
{
    const ParameterRow *first = firstPushed(code);
    if (!first)
        return nullptr;
    // Rows sharing a code (main left/right, the two shapes) are told apart by
    // the sub-index their cells accept.
    for (const ParameterRow *r = first; r != first + index().pushRows[code]; ++r) {
        if (!channelIn(r->storedFor, ch))
            continue;
        if (int *cell = cellOf(*r, ch, sub, part))
            return cell;
    }
    return nullptr;
}

int ParameterTable::storePush(const QByteArray &p)
{
    const int code = p.isEmpty() ? 0 : byteAt(p, 0);
    const ParameterRow *r = firstPushed(code);
    if (!r || p.size() < bodyLength(r->body))
        return 0;
    const int ch = byteAt(p, 1);
    switch (r->body) {
    case Body::Value:
        put(pushedField(code, ch, 0), byteAt(p, 2));
        return 0;
    case Body::Word:
        put(pushedField(code, ch, 0), byteAt(p, 2) * 256 + byteAt(p, 3));
        return 0;
    case Body::Sub:
    case Body::FixedSub: {
        const int sub = byteAt(p, 2);
        put(pushedField(code, ch, sub), byteAt(p, 3));
        return sub;
    }
    case Body::Quad:
        for (int part = 0; part < 4; ++part)
            put(pushedField(code, ch, 0, part), byteAt(p, 2 + part));
        return 0;
    case Body::EqBand: {
        // The mixer sends gain before Q.
        const int bandIndex = byteAt(p, 2);
        put(pushedField(code, ch, bandIndex, 0), byteAt(p, 3));
        put(pushedField(code, ch, bandIndex, 1), byteAt(p, 4));
        put(pushedField(code, ch, bandIndex, 2), byteAt(p, 5) * 256 + byteAt(p, 6));
        return bandIndex;
    }
    }
    return 0;
}
