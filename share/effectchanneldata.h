#ifndef EFFECTCHANNELDATA_H
#define EFFECTCHANNELDATA_H

#include <QtGlobal>

// Record of an effect processor, channels 28-31. 51 ints in the mixer's order;
// field 48 is four bytes of which only byte 1 carries a value (the user
// program), so it is spelled out as four named bytes.
struct EffectChannelData
{
    int mute;
    int pfl;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqSwitch;       // 0 = EQ active, 1 = EQ bypassed
    int eqGain[5];
    int eqQ[5];
    int eqFreq[5];
    int band1Shape;
    int band4Shape;
    int auxSend[2];
    int auxPrePost[2];
    int mainSend;
    int subSend[8];
    // reverb colour, reverb decay, echo delay, echo repeat,
    // modulation frequency, modulation depth, pre-delay, damping
    int effectParam[8];
    int effectType;     // effect program 1-16
    int spare;
    quint8 programByte0;
    quint8 userProgram; // user program 17-36
    quint8 programByte2;
    quint8 programByte3;
    int meter[2];
};

static_assert(sizeof(EffectChannelData) == 51 * sizeof(int), "effect record is 51 ints");

#endif // EFFECTCHANNELDATA_H
