#ifndef EFFECTPROGRAMTABLE_H
#define EFFECTPROGRAMTABLE_H

#include <QStringList>

class QLabel;

// The effect programs of the four processors as data: the two lists of
// sixteen effect types (processors 1-3 share one, processor 4 has its own),
// the parameter group of every type, the parameters each group uses with
// their wire index and range, and the label text of every parameter.
//
// A type is named by its list index t (effect type t + 1). A parameter is
// named by its slot, the index into EffectChannelData::effectParam.
class EffectProgramTable
{
public:
    enum Kind { Fx123 = 0, Fx4 = 1 };
    enum Group { NoGroup = -1, Reverb = 0, Echo = 1, Modulation = 2 };
    enum Slot { RevColour, RevDecay, EchoDelay, EchoRepeat, Frequence, Depth, PreDelay, Damp, SlotCount };
    enum : int { TypeCount = 16, MaxLive = 3 };

    struct Range
    {
        int minimum;
        int maximum;
    };

    // Processor 0-2 -> Fx123, 3 -> Fx4, anything else -1.
    static int kindOf(int fx);

    // The sixteen type names of a kind, list order; empty for another kind.
    static QStringList typeNames(int kind);

    // The group of list index t. Below 0 counts as reverb on both kinds;
    // above 15 (or an unknown kind) there is none.
    static int groupOf(int kind, int t);

    // The slots a group uses, in wire-index order (the order of the
    // parameters in the mixer's program data); -1 past the last. count gives
    // how many there are.
    static int liveSlot(int kind, int group, int position);
    static int liveCount(int kind, int group);
    static bool isLive(int kind, int t, int slot);

    // The wire index a slot sends: by slot and kind, whatever the type.
    // -1 for an unknown kind or slot.
    static int wireIndex(int kind, int slot);

    // The range the panel gives slot for list index t: false when the panel
    // leaves that slider's range as it was.
    static bool rangeFor(int kind, int t, int slot, Range *range);

    // Writes value v of slot into label in the unit of the type shown; some
    // processor-4 texts exist only for their own types and leave the label
    // as it was for any other.
    static void setLabel(int kind, int t, int slot, QLabel *label, int v);
};

#endif // EFFECTPROGRAMTABLE_H
