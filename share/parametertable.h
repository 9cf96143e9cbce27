#ifndef PARAMETERTABLE_H
#define PARAMETERTABLE_H

#include <QByteArray>
#include <QtGlobal>

#include "commandtype.h"
#include "effectchanneldata.h"
#include "inputchanneldata.h"
#include "outputchanneldata.h"

// Bit c stands for channel c: 0-42 the channel records, 43-54 the graphic EQs.
using ChannelSet = quint64;

constexpr ChannelSet channelRange(int first, int last)
{
    return (last >= 63 ? ~ChannelSet(0) : (ChannelSet(1) << (last + 1)) - 1) & ~((ChannelSet(1) << first) - 1);
}

constexpr bool channelIn(ChannelSet set, int ch)
{
    return ch >= 0 && ch < 64 && ((set >> ch) & 1u) != 0;
}

// One parameter: the command that sends it, the code that announces a change
// of it, where it lives, which channels each direction covers and how the
// link's queue tells its frames apart. The builder, the push decoder, the
// link worker and the pages all read this.
struct ParameterRow
{
    // Body after code and channel.
    enum class Body {
        Value,      // v
        Word,       // hi lo (a frequency index)
        Sub,        // sub v: the sub-index selects the slot
        FixedSub,   // n v: a constant sub-index names the parameter
        Quad,       // four values, parts 0-3
        EqBand      // sent: band Q gain hi lo; pushed: band gain Q hi lo
    };

    // The bytes of a sent frame that make its queue key: queued frames with
    // equal keys set the same parameter, and the newer replaces the older.
    enum class Key {
        None,               // an action: never replaced
        Code,               // the code alone
        CodeSub,            // code and the byte after it, a sub-index (fixedSub: only that one)
        CodeChannel,        // code and channel
        CodeChannelSub,     // code, channel and sub-index
        CodeChannelPosition // code, channel and the byte after the zero that follows the channel
    };

    // Who stores what pushCode announces.
    enum class Pushed {
        Table,      // the table (storePush), from the body
        Decoder,    // MixerMessage, by rules of its own
        Window      // the main window, which puts back what the mixer refused
    };

    // Cell of a record for a slot (band or sub-index) and a part (field of a
    // multi-value parameter); null when the record has none there.
    using InCell = int *(*)(InputChannelData &, int slot, int part);
    using FxCell = int *(*)(EffectChannelData &, int slot, int part);
    using OutCell = int *(*)(OutputChannelData &, int slot, int part);
    // Cell outside the channel records, by channel.
    using GlobalCell = int *(*)(int ch, int slot, int part);

    CommandType command;
    quint8 code;            // sent with
    quint8 pushCode;        // announced with (the mixer's push, or the window's sync); 0 = never
    Body body;
    int fixedSub;           // FixedSub: the sub-index sent and the slot it names
    InCell in;
    FxCell fx;
    OutCell out;
    ChannelSet sentFor;     // channels the table builds the command for
    ChannelSet storedFor;   // channels a push of it is stored for
    int inEffect;           // switch value that means "in effect"; -1: not a switch
    Key key;
    // The rest matters for a few rows only.
    GlobalCell global = nullptr;     // instead of the record cells
    Pushed pushedBy = Pushed::Table;
    // AllData::buildCommand builds the frame itself; the table builds nothing for it.
    bool ownFrame = false;
    // A block message announces a whole column (every channel and slot) with
    // one sync on this channel; -1: none.
    int blockChannel = -1;
    // Its push also moves the faders of the buses linked to main.
    bool movesLinkedBuses = false;
    // Its sync carries no sub-index: any slot of the channel may have changed.
    bool anySlot = false;
};

// What a sync (code, ch, index) says was stored, for the pages: the rows the
// code announces, the channels whose cells they may have stored, and the
// sub-index that picks the cells among the slots.
class PushedCells
{
public:
    PushedCells() = default;

    // True when the sync stored, or for a sync naming ch would have stored,
    // the cell of command at (slot, part) of channel ch: the page showing that
    // cell shows it again. The channel the sync named plays no part here.
    bool names(int command, int ch, int slot, int part = 0) const;
    // The same for a cell a page has looked up before (ParameterTable::cell
    // of a command this sync announces, for ch and part): no row is read.
    bool namesCell(const int *cell, int ch, int part = 0) const;
    // Whether ch is one of the channels the sync stored cells of.
    bool stored(int ch) const { return channelIn(m_channels, ch); }
    ChannelSet channels() const { return m_channels; }
    bool isEmpty() const { return m_rows == 0; }

private:
    friend class ParameterTable;
    enum { Parts = 4 };
    const int *pushedCell(int ch, int part) const;

    const ParameterRow *m_first = nullptr;
    int m_rows = 0;
    ChannelSet m_channels = 0;
    int m_sub = 0;
    bool m_anySlot = false;
    // The cells of one channel the sync names, looked up once per part.
    mutable int m_cachedChannel = -1;
    mutable unsigned m_cachedParts = 0;
    mutable const int *m_cached[Parts] = {};
};

class ParameterTable
{
public:
    // The row of a command the table builds; null for any other command
    // (AllData::buildCommand builds those itself).
    static const ParameterRow *row(int command);
    // The row of any declared command, own frames included.
    static const ParameterRow *declared(int command);
    // The code a change of command is announced with; 0 for none.
    static int pushCodeOf(int command);

    // Store cell that buildCommand reads for command and channel ch. slot: band or
    // sub-index (ignored by single-value parameters); part: CmdEqBand 0 gain, 1 Q,
    // 2 frequency; CmdGateParams/CmdCompParams 0-3 in wire order. Null when the
    // command is no table parameter, is not sent for ch, or slot/part is outside.
    static int *field(int command, int ch, int slot = 0, int part = 0);
    static bool store(int command, int ch, int value, int slot = 0, int part = 0);
    // The cell of any declared command for ch, slot and part, whichever
    // direction covers ch: the cell a page's row shows. Null where the record has none.
    static int *cell(int command, int ch, int slot = 0, int part = 0);
    static int inEffectValue(int command);

    // Frame of a table parameter for ch (a = slot), empty when it has none;
    // the caller has already advanced the sequence number.
    static QByteArray build(const ParameterRow &row, int ch, int a);

    // ---- pushes ----
    // Shortest payload of a parameter the table decodes, code included; 0: none.
    static int pushLength(int code);
    // The first row a code announces; null for none.
    static const ParameterRow *pushedRow(int code);
    // Cell a sync of code names for ch, sub-index (or band) and part; null
    // when no row of that code covers it, or when its sync names no slot.
    static int *pushedField(int code, int ch, int sub, int part = 0);
    // Stores a checked payload (code first, pushLength bytes at least) and
    // returns the index its signal carries.
    static int storePush(const QByteArray &payload);
    // The reverse of a sync: what it stored (read when it arrives: the
    // linked buses a fader push moved are those linked now).
    static PushedCells pushed(int code, int ch, int index);

    // ---- the link ----
    // Queue key shape of a sent frame by its code and the byte after it.
    // Reads no store: the link worker calls it from its own thread.
    static ParameterRow::Key queueKey(int code, int second);
};

#endif // PARAMETERTABLE_H
