#ifndef OUTPUTCHANNELDATA_H
#define OUTPUTCHANNELDATA_H

// Record of an output, channels 32-42 (SUB1-SUB8, AUX1, AUX2, main).
// 69 ints in the mixer's order.
struct OutputChannelData
{
    int mute;
    int pfl;
    int spare1;
    int balance;        // main output only, pan encoding 0-200
    int spare2;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqSwitch;       // 0 = EQ active, 1 = EQ bypassed
    int eqGain[15];
    int eqQ[15];
    int eqFreq[15];
    int phase;
    int delay[2];       // left, right
    int compThreshold;
    int compRatio;
    int compAttack;
    int compRelease;
    int compOn;
    int mf;             // groups: 0 = off, n = FB n
    int toMainL;
    int toMainR;
    int meter[2];
};

static_assert(sizeof(OutputChannelData) == 69 * sizeof(int), "output record is 69 ints");

#endif // OUTPUTCHANNELDATA_H
