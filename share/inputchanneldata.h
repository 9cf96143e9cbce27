#ifndef INPUTCHANNELDATA_H
#define INPUTCHANNELDATA_H

// Record of an input-type channel 0-27 (mono, stereo, digital, effect return).
// Every field holds one byte value of the wire format, except the frequency
// indexes (0-2855). 64 ints, in the mixer's order.
struct InputChannelData
{
    int mute;
    int pfl;
    int phantom;
    int inputGain;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqSwitch;       // 0 = EQ active, 1 = EQ bypassed
    int eqGain[5];      // bands 1-4 in slots 0-3
    int eqQ[5];         // Q x 10
    int eqFreq[5];      // frequency index
    int band1Shape;     // 127 = low shelf, 0 = peaking
    int band4Shape;     // 127 = high shelf, 0 = peaking
    int shapeSpare[3];  // a shape push with sub-index 2-4 lands here
    int gateThreshold;
    int gateAttack;
    int gateHold;
    int gateRelease;
    int gateOn;
    int compThreshold;
    int compRatio;
    int compAttack;
    int compRelease;
    int compOn;
    int delay;
    int phase;
    int pan;
    int fxSend[4];
    int auxPrePost[2];  // 0 = before the fader, 127 = after
    int auxSend[2];
    int toMainL;
    int toMainR;
    int toSub[8];
    int linkPartner;    // 100 = none
    int meter[2];
};

static_assert(sizeof(InputChannelData) == 64 * sizeof(int), "input record is 64 ints");

#endif // INPUTCHANNELDATA_H
