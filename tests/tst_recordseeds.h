// Known record values the editor tests start from, so that every frame they
// expect is known byte for byte.
#ifndef TST_RECORDSEEDS_H
#define TST_RECORDSEEDS_H

#include "alldata.h"

// A fresh record in place; the strip's mute, PFL and fader stay as they are.
template <class R> R &freshKeepingStrip(R &r)
{
    const int mute = r.mute, pfl = r.pfl, fader = r.fader;
    r = R();
    r.mute = mute;
    r.pfl = pfl;
    r.fader = fader;
    return r;
}

// Band k (from 0) of a seeded EQ of count bands: gain and frequency indexes,
// Q x 10. The first four are these, the last is the fourth again, and those
// between are apart from both.
struct SeededBand
{
    int gain, q, freq;
};
inline SeededBand seededBand(int k, int count)
{
    static const SeededBand first[4] = {{100, 7, 60}, {130, 14, 180}, {120, 30, 755}, {150, 150, 2055}};
    if (k < 4)
        return first[k];
    if (k == count - 1)
        return first[3];
    return {110 + k, 10 + k, 300 + 100 * k};
}

// The cuts (low at 80 Hz; types 2 and 4) and count bands of any record.
template <class R> void seedEqBands(R &r, int count)
{
    r.lowCutFreq = 60;
    r.highCutFreq = 2500;
    r.lowCutType = 2;
    r.highCutType = 4;
    for (int k = 0; k < count; ++k) {
        const SeededBand band = seededBand(k, count);
        r.eqGain[k] = band.gain;
        r.eqQ[k] = band.q;
        r.eqFreq[k] = band.freq;
    }
}

// The cuts and the four bands of an input or effect record, band 1 a shelf.
template <class R> void seedFourBands(R &r)
{
    seedEqBands(r, 4);
    r.band1Shape = 127;
}

// Gain, EQ, gate, compressor, pan and routes of an input record.
inline void seedInputValues(InputChannelData &r)
{
    r.inputGain = 40;
    seedFourBands(r);
    r.gateThreshold = 10;
    r.gateAttack = 60;
    r.gateHold = 20;
    r.gateRelease = 40;
    r.compThreshold = 30;
    r.compRatio = 50;
    r.compAttack = 12;
    r.compRelease = 70;
    r.pan = 120;
    r.auxPrePost[0] = 127;
    r.toMainL = 127;
}

// Balance, cuts, fifteen bands, phase, delays, compressor, MF and left route of an output record.
inline void seedOutputValues(OutputChannelData &r)
{
    r.balance = 130;
    r.lowCutFreq = 60;      // 80 Hz
    r.highCutFreq = 1255;   // 4000 Hz
    r.lowCutType = 2;
    r.highCutType = 5;
    for (int k = 0; k < 15; ++k) {
        r.eqGain[k] = 100 + k;
        r.eqQ[k] = 7 + k;
        r.eqFreq[k] = 60 + 100 * k;
    }
    r.eqGain[14] = 150;     // +3.0 dB
    r.eqQ[14] = 25;
    r.eqFreq[14] = 2055;    // 12000 Hz
    r.phase = 127;
    r.delay[0] = 37;
    r.delay[1] = 100;
    r.compThreshold = 20;
    r.compRatio = 40;
    r.compAttack = 12;
    r.compRelease = 70;
    r.compOn = 127;
    r.mf = 3;
    r.toMainL = 127;
}

#endif // TST_RECORDSEEDS_H
