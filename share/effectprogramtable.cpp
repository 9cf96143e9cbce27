/*
 * Answers questions about the effect programs by scanning constant tables indexed by kind (Fx123 =
 * 0, Fx4 = 1): type names, the group a list index falls in, the slots each group uses, their wire
 * indexes, slider ranges and label writers. kindOf turns a processor number into the kind that
 * indexes every table. groupOf picks the row whose first..last span holds t, and liveSlot,
 * liveCount and isLive read that group's slot list. Every method is static and reads only constant
 * tables, so calls need no particular order.
 */
#include "effectprogramtable.h"

#include <QLabel>

#include <climits>

#include "alldata.h"

namespace {

using Table = EffectProgramTable;

// Rows are indexed by Kind, so Fx123 and Fx4 must stay 0 and 1; each row holds exactly TypeCount
// names in list order.
const char *const TypeNames[2][Table::TypeCount] = {
    {"CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
     "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE", "FLANGER", "TREMOL"},
    {"HALL", "ROOM", "PLATE", "LATGLE STAGE", "SMALL STAGE", "VACAL ECHO", "KARAOKE ECHO", "DELAY",
     "SINGLE DELAY", "EARLY REF", "CHORUS", "PHASER", "FLANGER", "SYNPHONIC", "DOUBLER", "VOCAL ECHO2"},
};

// List indexes first..last (inclusive) of a kind belong to group.
struct GroupRow
{
    // first may be INT_MIN so that every negative list index falls into the row; group holds a
    // Group value.
    int kind, first, last, group;
};
// groupOf takes the first matching row. On Fx4 the reverb group is split (0-4 and 9), and so is
// echo (5-8 and 15). Example: Fx4 with t = 9 misses the 0-4 and 5-8 rows and lands on {9, 9,
// Reverb}. Indexes above 15 match no row.
const GroupRow Groups[] = {
    {Table::Fx123, INT_MIN, 7, Table::Reverb},
    {Table::Fx123, 8, 11, Table::Echo},
    {Table::Fx123, 12, 15, Table::Modulation},
    {Table::Fx4, INT_MIN, 4, Table::Reverb},
    {Table::Fx4, 5, 8, Table::Echo},
    {Table::Fx4, 9, 9, Table::Reverb},
    {Table::Fx4, 10, 14, Table::Modulation},
    {Table::Fx4, 15, 15, Table::Echo},
};

// Slots of each group in wire-index order, -1 filling the rest.
const int Live[2][3][Table::MaxLive] = {
    {{Table::RevColour, Table::RevDecay, -1},
     {Table::EchoDelay, Table::EchoRepeat, -1},
     {Table::Frequence, Table::Depth, -1}},
    {{Table::PreDelay, Table::RevDecay, Table::Damp},
     {Table::PreDelay, Table::EchoDelay, Table::EchoRepeat},
     {Table::Frequence, Table::Depth, -1}},
};

// Indexed [kind][slot], whatever the type. Example: PreDelay (slot 6) sends 0 on both kinds, and
// on Fx4 EchoDelay (slot 2) sends 1, which matches its position after PreDelay in the Fx4 echo row
// of Live.
const int WireIndex[2][Table::SlotCount] = {
    {0, 1, 0, 1, 0, 1, 0, 2},
    {0, 1, 1, 2, 0, 1, 0, 2},
};

// The ranges the panel sets, row by row: slot gets minimum..maximum for the
// list indexes first..last. A slot no row names keeps its range.
struct RangeRow
{
    int kind, first, last, slot, minimum, maximum;
};
// rangeFor returns the first row that matches kind, slot and t. Example: Fx4, t = 6, EchoDelay
// skips the row for 5, matches the row for 6 and gives 8..53. Fx123 has no row for PreDelay or
// Damp, and no row past index 15, so those sliders keep their range.
const RangeRow Ranges[] = {
    {Table::Fx123, INT_MIN, 7, Table::RevColour, 0, 100},
    {Table::Fx123, INT_MIN, 7, Table::RevDecay, 3, 75},
    {Table::Fx123, 8, 11, Table::EchoDelay, 16, 136},
    {Table::Fx123, 8, 11, Table::EchoRepeat, 0, 100},
    {Table::Fx123, 12, 15, Table::Frequence, 1, 40},
    {Table::Fx123, 12, 15, Table::Depth, 0, 127},
    {Table::Fx4, INT_MIN, INT_MAX, Table::PreDelay, 0, 100},
    {Table::Fx4, INT_MIN, INT_MAX, Table::Frequence, 0, 100},
    {Table::Fx4, INT_MIN, 9, Table::Damp, 0, 100},
    {Table::Fx4, 15, 15, Table::Damp, 0, 100},
    {Table::Fx4, INT_MIN, 9, Table::EchoRepeat, 0, 100},
    {Table::Fx4, 15, 15, Table::EchoRepeat, 0, 100},
    // The echo delays of processor 4 by type.
    {Table::Fx4, 5, 5, Table::EchoDelay, 6, 149},
    {Table::Fx4, 6, 6, Table::EchoDelay, 8, 53},
    {Table::Fx4, 7, 7, Table::EchoDelay, 4, 149},
    {Table::Fx4, 8, 8, Table::EchoDelay, 0, 149},
    {Table::Fx4, 15, 15, Table::EchoDelay, 6, 149},
    // Every type without an echo delay of its own: decay, delay and depth on the full byte.
    {Table::Fx4, INT_MIN, 4, Table::RevDecay, 0, 127},
    {Table::Fx4, 9, 14, Table::RevDecay, 0, 127},
    {Table::Fx4, 16, INT_MAX, Table::RevDecay, 0, 127},
    {Table::Fx4, INT_MIN, 4, Table::EchoDelay, 0, 127},
    {Table::Fx4, 9, 14, Table::EchoDelay, 0, 127},
    {Table::Fx4, 16, INT_MAX, Table::EchoDelay, 0, 127},
    {Table::Fx4, INT_MIN, 4, Table::Depth, 0, 127},
    {Table::Fx4, 9, 14, Table::Depth, 0, 127},
    {Table::Fx4, 16, INT_MAX, Table::Depth, 0, 127},
};

using LabelSetter = void (*)(int t, QLabel *label, int v);
// Indexed [kind][slot]; each entry forwards to an AllData writer and passes t only where that
// writer takes it. On Fx4 the decay, echo delay and frequency texts go to the type-aware Fx4
// writers. The lambdas capture nothing, so they convert to the plain LabelSetter pointer.
const LabelSetter Labels[2][Table::SlotCount] = {
    {
        [](int, QLabel *l, int v) { AllData::setRevColourLabel(l, v); },
        [](int, QLabel *l, int v) { AllData::setRevDecayLabel(l, v); },
        [](int, QLabel *l, int v) { AllData::setEchoDelayLabel(l, v); },
        [](int, QLabel *l, int v) { AllData::setEchoRepeatLabel(l, v); },
        [](int, QLabel *l, int v) { AllData::setFrequenceLabel(l, v); },
        [](int, QLabel *l, int v) { AllData::setDepthLabel(l, v); },
        [](int t, QLabel *l, int v) { AllData::setPreDelayLabel(t, l, v); },
        [](int, QLabel *l, int v) { AllData::setDampLabel(l, v); },
    },
    {
        [](int, QLabel *l, int v) { AllData::setRevColourLabel(l, v); },
        [](int t, QLabel *l, int v) { AllData::setFx4RevDecayLabel(t, l, v); },
        [](int t, QLabel *l, int v) { AllData::setFx4EchoDelayLabel(t, l, v); },
        [](int, QLabel *l, int v) { AllData::setEchoRepeatLabel(l, v); },
        [](int t, QLabel *l, int v) { AllData::setFx4FrequenceLabel(t, l, v); },
        [](int, QLabel *l, int v) { AllData::setDepthLabel(l, v); },
        [](int t, QLabel *l, int v) { AllData::setPreDelayLabel(t, l, v); },
        [](int, QLabel *l, int v) { AllData::setDampLabel(l, v); },
    },
};

bool knownKind(int kind)
{
    return kind == Table::Fx123 || kind == Table::Fx4;
}

// Guards every array read indexed by slot.
bool knownSlot(int slot)
{
    return slot >= 0 && slot < Table::SlotCount;
}

} // namespace

int EffectProgramTable::kindOf(int fx)
{
    if (fx >= 0 && fx < 3)
        return Fx123;
    return fx == 3 ? Fx4 : -1;
}

// An unknown kind returns an empty list instead of indexing TypeNames.
QStringList EffectProgramTable::typeNames(int kind)
{
    QStringList names;
    if (knownKind(kind))
        for (const char *name : TypeNames[kind])
            names << QString::fromLatin1(name);
    return names;
}

int EffectProgramTable::groupOf(int kind, int t)
{
    for (const GroupRow &row : Groups)
        if (row.kind == kind && t >= row.first && t <= row.last)
            return row.group;
    return NoGroup;
}

int EffectProgramTable::liveSlot(int kind, int group, int position)
{
    // The bounds check lets liveCount probe position by position and lets isLive pass NoGroup;
    // both get -1 instead of a read outside Live.
    if (!knownKind(kind) || group < Reverb || group > Modulation || position < 0 || position >= MaxLive)
        return -1;
    return Live[kind][group][position];
}

int EffectProgramTable::liveCount(int kind, int group)
{
    int n = 0;
    // Stops at the first -1 filler or at MaxLive. Example: Fx123 reverb gives 2, Fx4 reverb gives
    // 3.
    while (liveSlot(kind, group, n) >= 0)
        ++n;
    return n;
}

bool EffectProgramTable::isLive(int kind, int t, int slot)
{
    const int group = groupOf(kind, t);
    for (int p = 0; p < MaxLive; ++p)
        if (slot >= 0 && liveSlot(kind, group, p) == slot)
            return true;
    return false;
}

int EffectProgramTable::wireIndex(int kind, int slot)
{
    return knownKind(kind) && knownSlot(slot) ? WireIndex[kind][slot] : -1;
}

bool EffectProgramTable::rangeFor(int kind, int t, int slot, Range *range)
{
    for (const RangeRow &row : Ranges)
        if (row.kind == kind && row.slot == slot && t >= row.first && t <= row.last) {
            // range may be null when the caller only asks whether a row exists.
            if (range)
                *range = {row.minimum, row.maximum};
            return true;
        }
    return false;
}

void EffectProgramTable::setLabel(int kind, int t, int slot, QLabel *label, int v)
{
    // A null label, an unknown kind or an unknown slot is ignored and writes nothing.
    if (label && knownKind(kind) && knownSlot(slot))
        Labels[kind][slot](t, label, v);
}
