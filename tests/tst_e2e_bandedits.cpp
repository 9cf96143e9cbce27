// End to end over 127.0.0.1: the band controls of every kind of channel
// editor in the real main window against the simulated mixer. Each channel is
// entered from the overview; each test is one behaviour over the table of
// editor kinds and its own cases: a band's slider, gain and frequency texts,
// Q box and chart drag store their value and send the band byte for byte.
// One connection serves the whole class.
#include "tst_e2ekinds.h"

using namespace e2e;
using kinds::bandWidget;

namespace {

QVector<EditCase> gainSliderCases()
{
    auto slider = [](int v) { return [v](int b) { return sliding(bandWidget("horizontalSlider_DB", b), v); }; };
    return {
        bandEdit("band 1 at its top", 0, Part::Gain, slider(240), 240),
        bandEdit("band 3 at its bottom", 2, Part::Gain, slider(0), 0),
        bandEdit("the last band", -1, Part::Gain, slider(200), 200),
    };
}

QVector<EditCase> typedGainCases()
{
    auto typed = [](const char *t) { return [t](int b) { return typing(bandWidget("lineEdit_EQ_DB", b), t); }; };
    return {
        bandEdit("band 1", 0, Part::Gain, typed("2.5"), 145),
        bandEdit("band 2 above 12 dB", 1, Part::Gain, typed("15"), 240),
        bandEdit("the last band below -12 dB", -1, Part::Gain, typed("-20"), 0),
    };
}

QVector<EditCase> typedFrequencyCases()
{
    auto typed = [](const char *t) { return [t](int b) { return typing(bandWidget("lineEdit_EQ_Freq", b), t); }; };
    return {
        bandEdit("band 1 below 20 Hz", 0, Part::Freq, typed("5"), 0),
        // The step below 1003 Hz: 1001 Hz.
        bandEdit("the last band between two steps", -1, Part::Freq, typed("1003"), 472),
    };
}

QVector<EditCase> qCases()
{
    auto box = [](double q) { return [q](int b) { return settingQ(bandWidget("doubleSpinBox_Q", b), q); }; };
    return {
        bandEdit("band 2", 1, Part::Q, box(1.5), 15),
        bandEdit("band 3", 2, Part::Q, box(0.7), 7),
        bandEdit("the last band", -1, Part::Q, box(2.5), 25),
    };
}

QVector<EditCase> chartBandCases()
{
    return {
        chartBand("band 2, Q rounded up", 1, -4.5f, 0.75f, 1002, 75, 8, 472),
        chartBand("band 3, Q rounded", 2, -4.5f, 0.66f, 1000, 75, 7, 471),
        chartBand("the last band", -1, 6.0f, 1.27f, 80, 180, 13, 60),
    };
}

} // namespace

class E2eBandEdits : public E2eKindsBase
{
    Q_OBJECT

private slots:
    void gainSliders_data() { kinds::addKindRows(gainSliderCases()); }
    void gainSliders() { runEditRow(gainSliderCases()); }
    void typedGains_data() { kinds::addKindRows(typedGainCases()); }
    void typedGains() { runEditRow(typedGainCases()); }
    void typedFrequencies_data() { kinds::addKindRows(typedFrequencyCases()); }
    void typedFrequencies() { runEditRow(typedFrequencyCases()); }
    void qBoxes_data() { kinds::addKindRows(qCases()); }
    void qBoxes() { runEditRow(qCases()); }
    void chartDrags_data() { kinds::addKindRows(chartBandCases()); }
    void chartDrags() { runEditRow(chartBandCases()); }
};

QTEST_MAIN(E2eBandEdits)
#include "moc_tst_e2ekinds.cpp"
#include "tst_e2e_bandedits.moc"
