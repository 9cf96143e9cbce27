#ifndef GEQ_PARAM_H
#define GEQ_PARAM_H

#include <QMetaType>
#include <QtGlobal>

// What the chart reports while the operator drags or double-clicks.
// index: a band, or 100 (low-cut handle) / 200 (high-cut handle), for which
// gain and q are 0 and freq is the cut frequency.
struct GEQ_Param
{
    float gain = 0;    // dB
    float q = 0;
    qint16 freq = 0;   // Hz, fraction dropped
    qint16 index = 0;
};

Q_DECLARE_METATYPE(GEQ_Param)

#endif // GEQ_PARAM_H
