/*
 * Computes the magnitude in dB of the analog peaking, shelving and second-order cut sections the
 * chart draws, and the two log-frequency grids its curves are sampled on. The float Response
 * functions return dB for one curve. The double Squared functions return |H|^2, so a caller can
 * multiply many sections and take one logarithm through squaredToDb. Q and gain first pass through
 * effectiveQ and effectiveGain, which keep Q at least MinimumQ and the gain finite within ±100 dB.
 * Nothing is stored between calls.
 */
#include "chartresponse.h"

#include <cmath>

namespace {

const double Ln10 = 2.302585092994046;

// Takes |H|^2 and returns 20 log10 |H|; an argument of zero gives negative infinity, so callers
// bound the result afterwards.
float toDb(float magnitudeSquared)
{
    // 20 log10 |H| = 10 ln |H|^2 / ln 10
    return float(10.0 * double(std::log(magnitudeSquared)) / Ln10);
}

} // namespace

float ChartResponse::effectiveQ(float q)
{
    if (!(q >= MinimumQ))   // also NaN
        return MinimumQ;
    // The cap of 1000 lies far above MaximumDragQ, so a typed or loaded Q beyond the drag range is
    // still drawn as given up to that point.
    if (q > 1000.0f)
        return 1000.0f;
    return q;
}

float ChartResponse::effectiveGain(float gainDb)
{
    // NaN becomes 0 dB, a flat response; infinities fall to the ±100 dB bounds below.
    if (std::isnan(gainDb))
        return 0.0f;
    if (gainDb > 100.0f)
        return 100.0f;
    if (gainDb < -100.0f)
        return -100.0f;
    return gainDb;
}

float ChartResponse::gainFactor(float gainDb)
{
    // Example: +12 dB gives A = 10^(12/40) ≈ 2.0, and the peaking and shelf formulas reach A^4 ≈
    // 15.8 in |H|^2, which is exactly +12 dB.
    return float(std::pow(10.0, double(effectiveGain(gainDb)) / 40.0));
}

float ChartResponse::peakingResponse(float f, float f0, float q, float a)
{
    q = effectiveQ(q);
    // At w = 1 the real parts vanish and |H|^2 = (A/Q)^2 / (1/(AQ))^2 = A^4, so the curve peaks at
    // the set gain; far from f0 both ratios tend to 1, which is 0 dB.
    const float w = f / f0;
    const float re = 1.0f - w * w;
    const float numIm = w * a / q;
    const float denIm = w / (a * q);
    return toDb((re * re + numIm * numIm) / (re * re + denIm * denIm));
}

float ChartResponse::lowShelfResponse(float f, float f0, float q, float a)
{
    return toDb(float(lowShelfSquared(f / f0, a, effectiveQ(q))));
}

float ChartResponse::highShelfResponse(float f, float f0, float q, float a)
{
    // A high shelf is the low shelf mirrored on the log axis, obtained by passing the inverted
    // ratio f0/f to the same formula.
    return toDb(float(lowShelfSquared(f0 / f, a, effectiveQ(q))));
}

static float sectionDb(float w, float q)
{
    // A unit-passband section has |H|^2 = 1/((1-w^2)^2 + (w/Q)^2), so its dB value is the negated
    // dB of the denominator; at w = 1 it is 20 log10 Q, e.g. Q 0.707 gives -3 dB.
    const float re = 1.0f - w * w;
    const float im = w / q;
    return -toDb(re * re + im * im);
}

float ChartResponse::highPassSection(float f, float fc, float q)
{
    // The ratio fc/f grows as f drops below the corner, so the response falls about 40 dB per
    // decade there.
    return sectionDb(fc / f, q);
}

float ChartResponse::lowPassSection(float f, float fc, float q)
{
    return sectionDb(f / fc, q);
}

float ChartResponse::bandResponse(int band, int type, float f, float f0, float q, float gainDb)
{
    // The shape depends on the band index as well as the type, so type 127 on any band but 0 or 3
    // still draws as peaking.
    const float a = gainFactor(gainDb);
    if (type == ShelfType && band == 0)
        return lowShelfResponse(f, f0, q, a);
    if (type == ShelfType && band == 3)
        return highShelfResponse(f, f0, q, a);
    return peakingResponse(f, f0, q, a);
}

bool ChartResponse::sectionQs(int type, float qs[4])
{
    // A zero entry marks an absent section, and callers skip those, so type 0 adds no cut at all.
    static const float table[10][4] = {
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.707f, 0.0f, 0.0f, 0.0f},
        {0.577f, 0.0f, 0.0f, 0.0f},
        {0.5f, 0.0f, 0.0f, 0.0f},
        {1.306f, 0.5412f, 0.0f, 0.0f},
        {0.577f, 0.577f, 0.0f, 0.0f},
        {0.707f, 0.707f, 0.0f, 0.0f},
        {2.536f, 0.9f, 0.601f, 0.51f},
        {0.577f, 0.577f, 0.577f, 0.577f},
        {0.5412f, 1.306f, 0.5412f, 1.306f},
    };
    if (type < 0 || type > 9)
        return false;
    for (int k = 0; k < 4; ++k)
        qs[k] = table[type][k];
    return true;
}

double ChartResponse::lowShelfSquared(double w, double a, double q)
{
    const double w2 = w * w;
    const double im = w * std::sqrt(a) / q;
    const double nr = a - w2;
    const double dr = 1.0 - a * w2;
    // At w = 0 this is A^2·A^2 = A^4, the full gain. As w grows, nr/dr tends to -1/A and the
    // product tends to 1 (0 dB). At w = 1, nr^2 equals dr^2, which gives A^2, half the gain in dB.
    return a * a * (nr * nr + im * im) / (dr * dr + im * im);
}

float ChartResponse::squaredToDb(double magnitudeSquared)
{
    // Zero, negative and NaN values fail the > test and map to -1000 dB, far below the plotted
    // range.
    if (!(magnitudeSquared > 0))
        return -1000.0f;
    return float(10.0 * std::log10(magnitudeSquared));
}

float ChartResponse::pointFrequency(int i, int perOctave)
{
    if (i < 0)
        i = 0;
    // Index i splits into octave k and step r, giving f = 15.625 · 2^k · 2^(r/perOctave). With 72
    // per octave, i = 27 gives 15.625 · 2^0.375 ≈ 20.3 Hz and i = 72 gives 31.25 Hz. Octaves past
    // 20 and results at or above 20 kHz are held at 20000, which also keeps the shift in range.
    const int k = i / perOctave;
    const int r = i % perOctave;
    if (k > 20)
        return 20000.0f;
    const int c = k > 0 ? (1 << k) : 1;
    const float f = float(std::pow(2.0, double(r) / perOctave) * (c * 15.625));
    return f >= 20000.0f ? 20000.0f : f;
}

float ChartResponse::pointFrequency72(int i)
{
    return pointFrequency(i, 72);
}

float ChartResponse::pointFrequency24(int i)
{
    return pointFrequency(i, 24);
}
