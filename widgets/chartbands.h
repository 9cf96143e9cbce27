#ifndef CHARTBANDS_H
#define CHARTBANDS_H

#include <QtGlobal>

// The band block the channel editors and the chart exchange by value.
// Only the first `count` entries of each array are drawn, picked or edited.
struct ChartBands
{
    static constexpr int MaxBands = 31;

    float freq[MaxBands] = {};   // Hz
    float gain[MaxBands] = {};   // dB
    float q[MaxBands] = {};
    qint32 type[MaxBands] = {};  // 127 on band 0: low shelf, 127 on band 3: high shelf
    float lowCutFreq = 0;        // Hz, corner of the high-pass
    float highCutFreq = 0;       // Hz, corner of the low-pass
    qint32 lowCutType = 0;       // 0..9
    qint32 highCutType = 0;      // 0..9
    qint32 count = -1;           // -1: no bands, otherwise 0..31
};

#endif // CHARTBANDS_H
