#ifndef CHARTRESPONSE_H
#define CHARTRESPONSE_H

// Magnitude responses (dB) of the analog prototypes the chart draws, and the
// frequency grids it samples them on. Pure functions, no state.
class ChartResponse
{
public:
    // Smallest Q the chart computes with (also the drag minimum); a Q of 0 from
    // a preset or the mixer would otherwise divide by zero.
    static constexpr float MinimumQ = 0.3f;
    static constexpr float MaximumDragQ = 15.0f;
    static constexpr int ShelfType = 127;

    // Q actually used: at least MinimumQ, finite.
    static float effectiveQ(float q);
    // Gain actually used: finite, within +-100 dB so A^2 stays finite in float.
    static float effectiveGain(float gainDb);
    // A = 10^(g/40).
    static float gainFactor(float gainDb);

    static float peakingResponse(float f, float f0, float q, float a);
    static float lowShelfResponse(float f, float f0, float q, float a);
    static float highShelfResponse(float f, float f0, float q, float a);
    static float highPassSection(float f, float fc, float q);
    static float lowPassSection(float f, float fc, float q);

    // One band by the shape rule: band 0 with type 127 is a low shelf, band 3
    // with type 127 a high shelf, everything else peaking.
    static float bandResponse(int band, int type, float f, float f0, float q, float gainDb);

    // Section Qs of a cut filter type (0 = section absent). Returns false for a
    // type outside 0..9 and leaves `qs` untouched.
    static bool sectionQs(int type, float qs[4]);

    // |H|^2 of the same prototypes, for summing many responses with one logarithm.
    static double peakingSquared(double w, double a, double q)
    {
        const double re = 1.0 - w * w;
        const double numIm = w * (a / q);
        const double denIm = w * (1.0 / (a * q));
        return (re * re + numIm * numIm) / (re * re + denIm * denIm);
    }
    static double lowShelfSquared(double w, double a, double q);
    static double sectionSquared(double w, double q)
    {
        const double re = 1.0 - w * w;
        const double im = w * (1.0 / q);
        return 1.0 / (re * re + im * im);
    }
    static float squaredToDb(double magnitudeSquared);

    static float pointFrequency72(int i);
    static float pointFrequency24(int i);

private:
    static float pointFrequency(int i, int perOctave);
};

#endif // CHARTRESPONSE_H
