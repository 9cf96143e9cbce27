/*
 * Maps each mixer command to the store cells its value lives in and to its wire layout, using one
 * constexpr table of rows. The cells are in AllData's input, effect or output records, or in the
 * global graphic-EQ arrays. An Index built at compile time finds rows by command, by announcing
 * (pushed) code and by sent code. When sending, field, store and build find a row's cells for a
 * channel and slot, and encode them in the row's body form. When receiving, storePush decodes a
 * payload by its first byte into the cells of the rows sharing that code; pushed() then gives a
 * PushedCells that tells whether a given cell was named by that push.
 */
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

// Splits a pointer-to-member type V R::* into its record R and field type V, so each accessor
// template below takes its record type from the member it is given; only the partial
// specialisation is defined.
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
    // Any part but 0 gives null, so a Quad or EqBand build that asks for parts 1-3 of a plain
    // field fails instead of reading it.
    return part == 0 ? &(r.*M) : nullptr;
}

// A field that only sub-index N names.
template <auto M, int N>
int *at(RecordOf<M> &r, int slot, int part)
{
    // Rows sharing a pushed code are told apart this way: for an input, at<&In::toMainL, 0>
    // refuses sub 1, so pushedCell moves on to the toMainR row, whose at<..., 1> accepts it.
    return slot == N && part == 0 ? &(r.*M) : nullptr;
}

// Slot s of an array field.
template <auto M>
int *element(RecordOf<M> &r, int slot, int part)
{
    // n is the array length taken from the member's type, e.g. 2 for Out::delay, so slot 2 or -1
    // yields null rather than an element past the end.
    constexpr int n = int(std::extent<typename MemberOf<decltype(M)>::Value>::value);
    return part == 0 && slot >= 0 && slot < n ? &(r.*M)[slot] : nullptr;
}

// Part p of several fields, in wire order.
template <auto M0, auto... M>
int *parts(RecordOf<M0> &r, int, int part)
{
    // Part p is the p-th member listed in the row, e.g. part 2 of the gate row is gateHold; the
    // slot is ignored.
    int *cells[] = { &(r.*M0), &(r.*M)... };
    return part >= 0 && part < int(std::size(cells)) ? cells[part] : nullptr;
}

// EQ band: part 0 gain, 1 Q, 2 frequency of band slot.
template <auto Gain, auto Q, auto Freq>
int *band(RecordOf<Gain> &r, int slot, int part)
{
    // The slot bound comes from the gain array alone and is applied to the Q and frequency arrays
    // as well.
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
    // Slot 0 gives null here, which keeps a sub-0 shape push for the band-1 row.
    if (part != 0)
        return nullptr;
    if (slot == 1)
        return &r.band4Shape;
    // Example: sub 3 stores into shapeSpare[1], if shapeSpare has at least two entries.
    return slot >= 2 && slot < 2 + int(std::size(r.shapeSpare)) ? &r.shapeSpare[slot - 2] : nullptr;
}

// A graphic EQ's gain of band slot, and its insertion: wire channel 43 + e.
int *toneGain(int channel, int slot, int part)
{
    // e is the graphic EQ number, e.g. wire channel 45 is EQ 2 when the base is 43; channels
    // outside the tone range, parts other than 0 and bands past ToneBands give null.
    const int e = channel - AllData::ToneChannelBase;
    if (part != 0 || e < 0 || e >= AllData::ToneCount || slot < 0 || slot >= AllData::ToneBands)
        return nullptr;
    return &AllData::toneGain[e][slot];
}

// The insert switch has one cell per graphic EQ, so the slot is ignored.
int *toneInsert(int channel, int, int part)
{
    const int e = channel - AllData::ToneChannelBase;
    return part == 0 && e >= 0 && e < AllData::ToneCount ? &AllData::toneInsert[e] : nullptr;
}

// Channel sets for the sent-for and stored-for columns: inputs run from 0 up to the channel before
// the first effect, effects up to the channel before the first output, and outputs up to the main
// channel.
constexpr ChannelSet IN = channelRange(0, AllData::FirstEffect - 1);
constexpr ChannelSet FX = channelRange(AllData::FirstEffect, AllData::FirstOutput - 1);
constexpr ChannelSet OUT = channelRange(AllData::FirstOutput, AllData::MainChannel);
constexpr ChannelSet ALL = channelRange(0, AllData::MainChannel);
constexpr ChannelSet TONES = channelRange(AllData::ToneChannelBase, AllData::ToneChannelBase + AllData::ToneCount - 1);
constexpr ChannelSet ch(int c) { return channelRange(c, c); }

// noSub marks a row with no fixed sub-index; it is also the keySub value for codes that have none.
constexpr int noSub = -1;
// A switch row is in effect at 127; notSwitch marks rows that are not switches and is what
// inEffectValue passes back for them.
constexpr int onOff = 127;
constexpr int notSwitch = -1;
using Key = ParameterRow::Key;
using Pushed = ParameterRow::Pushed;

// A command whose frame AllData::buildCommand builds itself: here only its
// queue key and, when a change of it is announced, what the sync stored.
constexpr ParameterRow ownFrame(CommandType command, quint8 code, Key key, int fixedSub = noSub,
                               Body body = Body::Value)
{
    // No cells, pushed code 0 and empty channel sets, so field, build and cell find nothing for
    // such a row unless a modifier below adds cells and a stored-for set; the ownFrame flag also
    // hides it from row().
    ParameterRow r{ command, code, 0, body, fixedSub, nullptr, nullptr, nullptr, 0, 0, notSwitch, key };
    r.ownFrame = true;
    return r;
}

// A Decoder row is skipped by storePush and pushLength, which only take Table rows, while pushed()
// and pushedRow still find it.
constexpr ParameterRow decodedElsewhere(ParameterRow r, quint8 pushCode, ChannelSet storedFor)
{
    r.pushCode = pushCode;
    r.storedFor = storedFor;
    r.pushedBy = Pushed::Decoder;
    return r;
}

// A global cell is asked before any record lookup in cellOf, so the row needs no input, effect or
// output cell.
constexpr ParameterRow withGlobal(ParameterRow r, ParameterRow::GlobalCell cell)
{
    r.global = cell;
    return r;
}

constexpr ParameterRow withFx(ParameterRow r, ParameterRow::FxCell cell)
{
    r.fx = cell;
    return r;
}

// In pushed(), a push on this channel names every channel in the code's stored-for union and any
// slot.
constexpr ParameterRow blockOn(ParameterRow r, int channel)
{
    r.blockChannel = channel;
    return r;
}

// In pushed(), a push for one channel also names the output channel of each mix bus that is linked
// to main.
constexpr ParameterRow movingLinkedBuses(ParameterRow r)
{
    r.movesLinkedBuses = true;
    return r;
}

// pushedField refuses such a code, so storePush stores nothing for it, and pushed() reports that
// any slot may have changed.
constexpr ParameterRow slotUnnamed(ParameterRow r)
{
    r.anySlot = true;
    return r;
}

// Gives a pushed code to a row whose pushed-code column is 0; the table's own decoder
// (firstDecoded) then ignores it.
constexpr ParameterRow announcedByWindow(ParameterRow r, quint8 pushCode)
{
    r.pushCode = pushCode;
    r.pushedBy = Pushed::Window;
    return r;
}

// Where the two directions cover different channels, sentFor and storedFor say so.
constexpr ParameterRow rows[] = {
    // command, sent code, pushed code, body, fixed sub,
    //   input / effect / output cell,
    //   sent for, stored for, in effect at, queue key
    { CmdMute, MsgMute, MsgMute, Body::Value, noSub,
      &one<&In::mute>, &one<&Fx::mute>, &one<&Out::mute>,
      ALL, ALL, onOff, Key::CodeChannel },
    { CmdPfl, MsgPfl, MsgPfl, Body::Value, noSub,
      &one<&In::pfl>, &one<&Fx::pfl>, &one<&Out::pfl>,
      ALL, ALL, onOff, Key::CodeChannel },
    // The block of all faders (F2 01) announces itself on channel 242.
    movingLinkedBuses(blockOn(
    { CmdFader, MsgFader, MsgFader, Body::Value, noSub,
      &one<&In::fader>, &one<&Fx::fader>, &one<&Out::fader>,
      ALL, ALL, notSwitch, Key::CodeChannel }, AllData::AllChannels)),
    { CmdEqBand, MsgEqBand, MsgEqBand, Body::EqBand, noSub,
      &band<&In::eqGain, &In::eqQ, &In::eqFreq>, &band<&Fx::eqGain, &Fx::eqQ, &Fx::eqFreq>,
      &band<&Out::eqGain, &Out::eqQ, &Out::eqFreq>,
      ALL, ALL, notSwitch, Key::CodeChannelSub },
    // 0 puts the EQ in circuit on every kind of channel, outputs included.
    { CmdEqSwitch, MsgEqSwitch, MsgEqSwitch, Body::Value, noSub,
      &one<&In::eqSwitch>, &one<&Fx::eqSwitch>, &one<&Out::eqSwitch>,
      ALL, ALL, 0, Key::CodeChannel },
    { CmdGateParams, MsgGateParams, MsgGateParams, Body::Quad, noSub,
      &parts<&In::gateThreshold, &In::gateAttack, &In::gateHold, &In::gateRelease>, nullptr, nullptr,
      IN, IN, notSwitch, Key::CodeChannel },
    { CmdGateSwitch, MsgGateSwitch, MsgGateSwitch, Body::Value, noSub,
      &one<&In::gateOn>, nullptr, nullptr,
      IN, IN, onOff, Key::CodeChannel },
    // AUX1 and AUX2 have no compressor of their own to set, but keep a pushed one.
    { CmdCompParams, MsgCompParams, MsgCompParams, Body::Quad, noSub,
      &parts<&In::compThreshold, &In::compRatio, &In::compAttack, &In::compRelease>, nullptr,
      &parts<&Out::compThreshold, &Out::compRatio, &Out::compAttack, &Out::compRelease>,
      IN | channelRange(32, 39) | ch(42), IN | OUT, notSwitch, Key::CodeChannel },
    { CmdCompSwitch, MsgCompSwitch, MsgCompSwitch, Body::Value, noSub,
      &one<&In::compOn>, nullptr, &one<&Out::compOn>,
      IN | OUT, IN | OUT, onOff, Key::CodeChannel },
    { CmdHighCutFreq, MsgHighCutFreq, MsgHighCutFreq, Body::Word, noSub,
      &one<&In::highCutFreq>, &one<&Fx::highCutFreq>, &one<&Out::highCutFreq>,
      ALL, ALL, notSwitch, Key::CodeChannel },
    { CmdLowCutFreq, MsgLowCutFreq, MsgLowCutFreq, Body::Word, noSub,
      &one<&In::lowCutFreq>, &one<&Fx::lowCutFreq>, &one<&Out::lowCutFreq>,
      ALL, ALL, notSwitch, Key::CodeChannel },
    { CmdHighCutType, MsgHighCutType, MsgHighCutType, Body::Value, noSub,
      &one<&In::highCutType>, &one<&Fx::highCutType>, &one<&Out::highCutType>,
      ALL, ALL, notSwitch, Key::CodeChannel },
    { CmdLowCutType, MsgLowCutType, MsgLowCutType, Body::Value, noSub,
      &one<&In::lowCutType>, &one<&Fx::lowCutType>, &one<&Out::lowCutType>,
      ALL, ALL, notSwitch, Key::CodeChannel },
    { CmdInputGain, MsgInputGain, MsgInputGain, Body::Value, noSub,
      &one<&In::inputGain>, nullptr, nullptr,
      IN, IN, notSwitch, Key::CodeChannel },
    // Inputs have one delay whatever the sub-index; outputs left (0) and right (1).
    { CmdDelay, MsgDelay, MsgDelay, Body::Sub, noSub,
      &one<&In::delay>, nullptr, &element<&Out::delay>,
      channelRange(0, 23) | OUT, IN | OUT, notSwitch, Key::CodeChannelSub },
    { CmdPhase, MsgPhase, MsgPhase, Body::Value, noSub,
      &one<&In::phase>, nullptr, &one<&Out::phase>,
      ch(27) | OUT, ch(27) | OUT, onOff, Key::CodeChannel },
    // The main output's balance shares the pan code.
    { CmdPan, MsgPan, MsgPan, Body::Value, noSub,
      &one<&In::pan>, nullptr, &one<&Out::balance>,
      channelRange(0, 26) | ch(42), IN | OUT, notSwitch, Key::CodeChannel },
    { CmdPhantom, MsgPhantom, MsgPhantom, Body::Value, noSub,
      &one<&In::phantom>, nullptr, nullptr,
      channelRange(0, 23), IN, onOff, Key::CodeChannel },
    { CmdBand1Shape, MsgBandShape, MsgBandShape, Body::FixedSub, 0,
      &at<&In::band1Shape, 0>, &at<&Fx::band1Shape, 0>, nullptr,
      IN | FX, IN | FX, notSwitch, Key::CodeChannelSub },
    { CmdBand4Shape, MsgBandShape, MsgBandShape, Body::FixedSub, 1,
      &inputBand4Shape, &at<&Fx::band4Shape, 1>, nullptr,
      IN | FX, IN | FX, notSwitch, Key::CodeChannelSub },
    // An effect's single main send takes a push of either side.
    { CmdToMainL, MsgToMain, MsgToMain, Body::FixedSub, 0,
      &at<&In::toMainL, 0>, &one<&Fx::mainSend>, &at<&Out::toMainL, 0>,
      IN | FX | channelRange(32, 41), ALL, onOff, Key::CodeChannelSub },
    { CmdToMainR, MsgToMain, MsgToMain, Body::FixedSub, 1,
      &at<&In::toMainR, 1>, &one<&Fx::mainSend>, &at<&Out::toMainR, 1>,
      IN | channelRange(32, 41), ALL, onOff, Key::CodeChannelSub },
    // The block of one aux send of every channel (F2 14) announces itself on channel 0.
    blockOn(
    { CmdAuxSend, MsgAuxSend, MsgAuxSend, Body::Sub, noSub,
      &element<&In::auxSend>, &element<&Fx::auxSend>, nullptr,
      IN | FX, IN | FX, notSwitch, Key::CodeChannelSub }, 0),
    { CmdAuxPrePost, MsgAuxPrePost, MsgAuxPrePost, Body::Sub, noSub,
      &element<&In::auxPrePost>, &element<&Fx::auxPrePost>, nullptr,
      IN | FX, IN, notSwitch, Key::CodeChannelSub },
    // Outputs have no group assignment: a push for one stores nothing.
    { CmdSubAssign, MsgSubAssign, MsgSubAssign, Body::Sub, noSub,
      &element<&In::toSub>, &element<&Fx::subSend>, nullptr,
      IN | FX, IN | FX, onOff, Key::CodeChannelSub },
    // The block of one effect send of inputs 1-16 (F2 11) announces itself on channel 0.
    blockOn(
    { CmdFxSend, MsgFxSend, MsgFxSend, Body::Sub, noSub,
      &element<&In::fxSend>, nullptr, nullptr,
      IN, IN, notSwitch, Key::CodeChannelSub }, 0),
    // Set with 2B, reported back with 17.
    { CmdMf, MsgMfSet, MsgMf, Body::Value, noSub,
      nullptr, nullptr, &one<&Out::mf>,
      channelRange(32, 39), OUT, notSwitch, Key::CodeChannel },
    // The mixer answers each program change on its own: never replaced. When it
    // refuses one, the window puts back the running type and user program.
    announcedByWindow(
    { CmdEffectType, MsgEffectProgram, 0, Body::Value, noSub,
      nullptr, &one<&Fx::effectType>, nullptr,
      FX, FX, notSwitch, Key::None }, MsgEffectProgram),

    // ---- frames AllData::buildCommand builds itself ----
    // The decoder finds the slot of a pushed position by the effect type; the
    // sync names no slot. The cells are the slots the editor shows.
    slotUnnamed(withFx(decodedElsewhere(ownFrame(CmdEffectParam, MsgEffectParam, Key::CodeChannelPosition, noSub, Body::Sub),
                                        MsgEffectParam, FX), &element<&Fx::effectParam>)),
    // The graphic EQs are addressed as channels 43-54.
    withGlobal(decodedElsewhere(ownFrame(CmdToneGain, MsgToneGain, Key::CodeChannelSub, noSub, Body::Sub), MsgToneGain, TONES),
               &toneGain),
    withGlobal(decodedElsewhere(ownFrame(CmdToneInsert, MsgToneInsert, Key::CodeChannel), MsgToneInsert, TONES),
               &toneInsert),
    ownFrame(CmdFootSwitch, MsgFootSwitch, Key::CodeChannel),
    // Code and bus.
    ownFrame(CmdMixEdit, MsgMixEdit, Key::CodeChannel),
    ownFrame(CmdRecordDevice, MsgRecordDevice, Key::Code),
    ownFrame(CmdPlayDevice, MsgPlayDevice, Key::Code),
    // The other MP3 actions share the code and are never replaced.
    ownFrame(CmdMp3PlayMode, MsgMp3, Key::CodeSub, Mp3OpPlayMode),
};

// The channel selects at most one record kind, tried as input, effect, then output; a row without
// a cell for that kind, or a channel outside all three with no global cell, gives null.
int *cellOf(const ParameterRow &row, int channel, int slot, int part)
{
    if (row.global)
        return row.global(channel, slot, part);
    if (In *in = AllData::inputRecord(channel))
        return row.in ? row.in(*in, slot, part) : nullptr;
    if (Fx *fx = AllData::effectRecord(channel))
        return row.fx ? row.fx(*fx, slot, part) : nullptr;
    if (Out *out = AllData::outputRecord(channel))
        return row.out ? row.out(*out, slot, part) : nullptr;
    return nullptr;
}

// FixedSub rows ignore the caller's slot, e.g. CmdToMainR always resolves slot 1; Value, Word and
// Quad rows use slot 0.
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

// Whole payload length, with code and channel bytes: Value adds one byte, Word two, Sub and
// FixedSub a sub-index and a value, Quad four values, and EqBand band, gain, Q and a two-byte
// frequency.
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

// Fails when a row's pushed code turns up again two or more rows later but not in the very next
// row; since firstPushed keeps only the first row and a count, a gap would hide or misread rows.
constexpr bool pushedCodesAdjacent()
{
    for (const ParameterRow &a : rows)
        for (const ParameterRow &b : rows)
            if (&b > &a + 1 && a.pushCode != 0 && b.pushCode == a.pushCode && (&a + 1)->pushCode != a.pushCode)
                return false;
    return true;
}
static_assert(pushedCodesAdjacent(), "rows sharing a pushed code stand together");

constexpr bool sharedCodesAgree()
{
    for (const ParameterRow &a : rows)
        for (const ParameterRow &b : rows) {
            // keyBySent keeps the last row written per sent code, so all rows with the code must
            // agree on the key (and for CodeSub on the fixed sub) for that to be order-free.
            if (a.code == b.code && (a.key != b.key || (a.key == Key::CodeSub && a.fixedSub != b.fixedSub)))
                return false;
            // One code, one decoder and one block channel.
            if (a.pushCode != 0 && a.pushCode == b.pushCode
                && (a.pushedBy != b.pushedBy || a.blockChannel != b.blockChannel
                    || a.movesLinkedBuses != b.movesLinkedBuses || a.anySlot != b.anySlot))
                return false;
        }
    return true;
}
static_assert(sharedCodesAgree(), "rows sharing a code agree on what the code means");

// Rows by command, by announcing code and by sent code, built once. Rows
// sharing an announcing code stand next to each other in the table.
struct Index
{
    // byCommand is indexed by command + 1, as declared() reads it. byPush holds the first row per
    // pushed code and pushRows the number of rows with that code. pushStoredFor is the union of
    // those rows' stored-for sets, and keyBySent with keySub give the queue key per sent code.
    const ParameterRow *byCommand[CmdLinkType + 2] = {};
    const ParameterRow *byPush[256] = {};
    int pushRows[256] = {};
    ChannelSet pushStoredFor[256] = {};
    Key keyBySent[256] = {};
    int keySub[256] = {};
    constexpr Index()
    {
        for (int c = 0; c < 256; ++c) {
            keyBySent[c] = Key::None;
            keySub[c] = noSub;
        }
        for (const ParameterRow &r : rows) {
            byCommand[r.command + 1] = &r;
            keyBySent[r.code] = r.key;
            if (r.key == Key::CodeSub)
                keySub[r.code] = r.fixedSub;
            if (r.pushCode == 0)
                continue;
            // With the adjacency check above, the first row plus pushRows covers exactly the rows
            // sharing this code.
            if (!byPush[r.pushCode])
                byPush[r.pushCode] = &r;
            ++pushRows[r.pushCode];
            pushStoredFor[r.pushCode] |= r.storedFor;
        }
    }
};

// Built at compile time, so lookups need no start-up step and no locking.
constexpr Index theIndex;

constexpr const Index &index()
{
    return theIndex;
}

const ParameterRow *firstPushed(int code)
{
    // Code 0 means "no pushed code" in the table, so it never finds a row.
    return code > 0 && code < 256 ? index().byPush[code] : nullptr;
}

// Only the rows the table decodes.
const ParameterRow *firstDecoded(int code)
{
    // Rows marked Decoder or Window are left to other code even though their cells are known here.
    const ParameterRow *r = firstPushed(code);
    return r && r->pushedBy == Pushed::Table ? r : nullptr;
}

// The first matching row wins. For an effect channel, a MsgToMain push with sub 1 lands in
// mainSend through the left row, whose effect cell ignores the slot.
int *pushedCell(const ParameterRow *first, int count, int ch, int sub, int part)
{
    // Rows sharing a code (main left/right, the two shapes) are told apart by
    // the sub-index their cells accept.
    for (const ParameterRow *r = first; r != first + count; ++r) {
        if (!channelIn(r->storedFor, ch))
            continue;
        if (int *cell = cellOf(*r, ch, sub, part))
            return cell;
    }
    return nullptr;
}

// Cast to quint8 so bytes above 0x7F read as 128-255, not negative; the caller checks the length
// first.
int byteAt(const QByteArray &p, int i)
{
    return quint8(p.at(i));
}

// A null cell drops the value, so pushes for channels or sub-indexes without a cell change
// nothing.
void put(int *cell, int value)
{
    if (cell)
        *cell = value;
}

} // namespace

// Includes own-frame rows; commands outside CmdSystem to CmdLinkType, and commands without a row,
// give null.
const ParameterRow *ParameterTable::declared(int command)
{
    return command >= CmdSystem && command <= CmdLinkType ? index().byCommand[command + 1] : nullptr;
}

// Own-frame rows are left out, so the generic field, store, build and inEffectValue paths never
// touch them.
const ParameterRow *ParameterTable::row(int command)
{
    const ParameterRow *r = declared(command);
    return r && !r->ownFrame ? r : nullptr;
}

// Also answers for own-frame rows that had a pushed code added; 0 means no push announces the
// command.
int ParameterTable::pushCodeOf(int command)
{
    const ParameterRow *r = declared(command);
    return r ? r->pushCode : 0;
}

// Sending direction: the channel must be in sent-for, e.g. CmdCompParams on channel 40 (AUX1)
// gives null even though the stored-for set keeps a pushed compressor there.
int *ParameterTable::field(int command, int ch, int slot, int part)
{
    const ParameterRow *r = row(command);
    if (!r || !channelIn(r->sentFor, ch))
        return nullptr;
    return cellOf(*r, ch, slotSent(*r, slot), part);
}

// Writes nothing and returns false when field finds no cell.
bool ParameterTable::store(int command, int ch, int value, int slot, int part)
{
    int *cell = field(command, ch, slot, part);
    if (!cell)
        return false;
    *cell = value;
    return true;
}

// Accepts own-frame rows and channels in either set, so cells that are only stored from pushes can
// still be compared in PushedCells::names.
int *ParameterTable::cell(int command, int ch, int slot, int part)
{
    const ParameterRow *r = declared(command);
    if (!r || !channelIn(r->sentFor | r->storedFor, ch))
        return nullptr;
    return cellOf(*r, ch, slotSent(*r, slot), part);
}

int ParameterTable::inEffectValue(int command)
{
    const ParameterRow *r = row(command);
    return r ? r->inEffect : -1;
}

// Gives an empty array when the channel is not sent for or any part lacks a cell; otherwise code,
// channel low byte and the body go to AllData::buildRawFrame.
QByteArray ParameterTable::build(const ParameterRow &row, int ch, int a)
{
    if (!channelIn(row.sentFor, ch))
        return QByteArray();
    const int slot = slotSent(row, a);
    // Every part must exist before anything is read.
    const int partCount = row.body == Body::Quad ? 4 : row.body == Body::EqBand ? 3 : 1;
    // Holds up to four parts; EqBand uses three: gain, Q and frequency.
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
        // Word values go high byte first, e.g. 1000 becomes 0x03, 0xE8.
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

// Minimum payload length for a code this table decodes; 0 for unknown codes and for codes decoded
// by the window or another decoder.
int ParameterTable::pushLength(int code)
{
    const ParameterRow *r = firstDecoded(code);
    return r ? bodyLength(r->body) : 0;
}

// Unlike firstDecoded, this also returns Decoder and Window rows.
const ParameterRow *ParameterTable::pushedRow(int code)
{
    return firstPushed(code);
}

int *ParameterTable::pushedField(int code, int ch, int sub, int part)
{
    const ParameterRow *first = firstPushed(code);
    // anySlot codes name no single slot, so no cell is given for them.
    if (!first || first->anySlot)
        return nullptr;
    return pushedCell(first, index().pushRows[code], ch, sub, part);
}

// Returns the pushed sub-index or band for Sub, FixedSub and EqBand bodies, and 0 otherwise; a
// short payload or a code not decoded here also returns 0 with nothing stored.
int ParameterTable::storePush(const QByteArray &p)
{
    const int code = p.isEmpty() ? 0 : byteAt(p, 0);
    const ParameterRow *r = firstDecoded(code);
    if (!r || p.size() < bodyLength(r->body))
        return 0;
    // Any byte value is accepted as a channel; cellOf gives no cell for channels outside the
    // store, so put drops them.
    const int ch = byteAt(p, 1);
    switch (r->body) {
    case Body::Value:
        put(pushedField(code, ch, 0), byteAt(p, 2));
        return 0;
    case Body::Word:
        // Example: bytes 0x01, 0x2C store 300.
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
        // The frequency is big-endian, e.g. 0x03, 0xE8 stores 1000.
        put(pushedField(code, ch, bandIndex, 2), byteAt(p, 5) * 256 + byteAt(p, 6));
        return bandIndex;
    }
    }
    return 0;
}

// Describes which cells a push of code on channel ch with the given index may have changed; an
// unknown code gives an empty set with no rows, which names nothing.
PushedCells ParameterTable::pushed(int code, int ch, int index)
{
    PushedCells p;
    const ParameterRow *first = firstPushed(code);
    if (!first)
        return p;
    p.m_first = first;
    p.m_rows = theIndex.pushRows[code];
    p.m_sub = index;
    // Example: a fader push on AllData::AllChannels names every channel the fader code stores for,
    // in any slot.
    if (first->blockChannel >= 0 && ch == first->blockChannel) {
        p.m_channels = theIndex.pushStoredFor[code];
        p.m_anySlot = true;
        return p;
    }
    p.m_anySlot = first->anySlot;
    // Only channels 0-63 can be set as bits; a higher channel adds none.
    if (ch >= 0 && ch < 64)
        p.m_channels = ChannelSet(1) << ch;
    if (first->movesLinkedBuses)
        for (int bus = 0; bus < AllData::MixBusCount; ++bus)
            if (AllData::linkedToMain(bus))
                p.m_channels |= ChannelSet(1) << (AllData::FirstOutput + bus);
    return p;
}

// Says which bytes identify a sent frame. For a CodeSub code with a fixed sub, only frames whose
// second byte equals it get CodeSub, e.g. the MP3 play-mode frame; other MP3 actions get None.
ParameterRow::Key ParameterTable::queueKey(int code, int second)
{
    if (code < 0 || code > 255)
        return ParameterRow::Key::None;
    const ParameterRow::Key key = theIndex.keyBySent[code];
    const int sub = theIndex.keySub[code];
    if (key == ParameterRow::Key::CodeSub && sub != noSub && second != sub)
        return ParameterRow::Key::None;
    return key;
}

bool PushedCells::names(int command, int ch, int slot, int part) const
{
    const ParameterRow *r = ParameterTable::declared(command);
    // The command counts only when its row is announced by the same pushed code as this set.
    if (!r || m_rows == 0 || r->pushCode != m_first->pushCode)
        return false;
    return namesCell(ParameterTable::cell(command, ch, slot, part), ch, part);
}

bool PushedCells::namesCell(const int *cell, int ch, int part) const
{
    if (!cell || m_rows == 0)
        return false;
    // With m_anySlot any existing cell counts; otherwise the cell must be the one this push's rows
    // resolve to for ch and the pushed sub.
    return m_anySlot || cell == pushedCell(ch, part);
}

const int *PushedCells::pushedCell(int ch, int part) const
{
    if (part < 0 || part >= Parts)
        return nullptr;
    // Cells are cached for one channel at a time; a new channel clears the bitmask of cached
    // parts.
    if (ch != m_cachedChannel) {
        m_cachedChannel = ch;
        m_cachedParts = 0;
    }
    if (!(m_cachedParts & (1u << part))) {
        // Null results are cached too, so a part with no cell is resolved only once per channel.
        m_cached[part] = ::pushedCell(m_first, m_rows, ch, m_sub, part);
        m_cachedParts |= 1u << part;
    }
    return m_cached[part];
}
