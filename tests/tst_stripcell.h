// The store behind the overview's strip controls, for the tests that work them.
#ifndef TST_STRIPCELL_H
#define TST_STRIPCELL_H

#include <QString>

#include "alldata.h"

// The store cell an overview strip control stands for: family "mute", "pfl",
// "fader", "48v", "pan", "L", "R" or "S1".."S8" of channel ch, written out
// from the records.
inline int &stripCell(const QString &family, int ch)
{
    static int none = 0;
    InputChannelData *in = ch < 28 ? &AllData::inputChannels[ch] : nullptr;
    EffectChannelData *fx = ch >= 28 && ch < 32 ? &AllData::effectChannels[ch - 28] : nullptr;
    OutputChannelData *out = ch >= 32 && ch < 43 ? &AllData::outputChannels[ch - 32] : nullptr;
    if (family == QLatin1String("mute"))
        return in ? in->mute : fx ? fx->mute : out->mute;
    if (family == QLatin1String("pfl"))
        return in ? in->pfl : fx ? fx->pfl : out->pfl;
    if (family == QLatin1String("fader"))
        return in ? in->fader : fx ? fx->fader : out->fader;
    if (family == QLatin1String("48v"))
        return in->phantom;
    if (family == QLatin1String("pan"))
        return in ? in->pan : out->balance;
    if (family == QLatin1String("L"))
        return in ? in->toMainL : out->toMainL;
    if (family == QLatin1String("R"))
        return in ? in->toMainR : out->toMainR;
    if (family.startsWith(QLatin1String("S")))
        return in->toSub[family.mid(1).toInt() - 1];
    return none;
}

#endif // TST_STRIPCELL_H
