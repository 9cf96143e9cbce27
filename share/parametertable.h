#ifndef PARAMETERTABLE_H
#define PARAMETERTABLE_H

#include <QByteArray>
#include <QtGlobal>

#include "commandtype.h"
#include "effectchanneldata.h"
#include "inputchanneldata.h"
#include "outputchanneldata.h"

// Bit c stands for channel c (0-42).
using ChannelSet = quint64;

constexpr ChannelSet channelRange(int first, int last)
{
    return ((ChannelSet(1) << (last + 1)) - 1) & ~((ChannelSet(1) << first) - 1);
}

constexpr bool channelIn(ChannelSet set, int ch)
{
    return ch >= 0 && ch < 43 && ((set >> ch) & 1u) != 0;
}

// One channel parameter: the command that sends it, the code the mixer pushes
// it with, where it lives in each kind of record, and which channels each
// direction covers. The builder, the push decoder and the pages all read this.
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

    // Cell of a record for a slot (band or sub-index) and a part (field of a
    // multi-value parameter); null when the record has none there.
    using InCell = int *(*)(InputChannelData &, int slot, int part);
    using FxCell = int *(*)(EffectChannelData &, int slot, int part);
    using OutCell = int *(*)(OutputChannelData &, int slot, int part);

    CommandType command;
    quint8 code;            // sent with
    quint8 pushCode;        // pushed with; 0 = never pushed
    Body body;
    int fixedSub;           // FixedSub: the sub-index sent and the slot it names
    InCell in;
    FxCell fx;
    OutCell out;
    ChannelSet sentFor;     // channels the command is built for
    ChannelSet storedFor;   // channels a push of it is stored for
    int inEffect;           // switch value that means "in effect"; -1: not a switch
};

class ParameterTable
{
public:
    static const ParameterRow *row(int command);

    // Store cell that buildCommand reads for command and channel ch. slot: band or
    // sub-index (ignored by single-value parameters); part: CmdEqBand 0 gain, 1 Q,
    // 2 frequency; CmdGateParams/CmdCompParams 0-3 in wire order. Null when the
    // command is no table parameter, is not sent for ch, or slot/part is outside.
    static int *field(int command, int ch, int slot = 0, int part = 0);
    static bool store(int command, int ch, int value, int slot = 0, int part = 0);
    static int inEffectValue(int command);

    // Frame of a table parameter for ch (a = slot), empty when it has none;
    // the caller has already advanced the sequence number.
    static QByteArray build(const ParameterRow &row, int ch, int a);

    // ---- pushes ----
    // Shortest payload of a pushed table parameter, code included; 0: none.
    static int pushLength(int code);
    // Cell a push of code stores into for ch, sub-index (or band) and part;
    // null when no row of that code covers it.
    static int *pushedField(int code, int ch, int sub, int part = 0);
    // Stores a checked payload (code first, pushLength bytes at least) and
    // returns the index its signal carries.
    static int storePush(const QByteArray &payload);
};

#endif // PARAMETERTABLE_H
