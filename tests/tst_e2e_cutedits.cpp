// End to end over 127.0.0.1: the EQ switch, shape buttons and cut controls of
// every kind of channel editor in the real main window against the simulated
// mixer. Each channel is entered from the overview; each test is one
// behaviour over the table of editor kinds and its own cases: each edit is
// stored and reaches the mixer byte for byte. One connection serves the
// whole class.
#include "tst_e2ekinds.h"

using namespace e2e;

namespace {

QVector<EditCase> switchCases()
{
    return {cellEdit("EQ switch off", clicking("toolButton_eq_sw"), [](Cells c) { return c.eqSwitch; }, 1, 0x08,
                     b({1}))};
}

QVector<EditCase> shapeCases()
{
    return {
        cellEdit("band 4 shelf", clicking("toolButton_ls5"), [](Cells c) { return c.band4Shape; }, 127, 0x0F,
                 b({1, 0x7F})),
        cellEdit("band 1 peak", clicking("toolButton_pass1"), [](Cells c) { return c.band1Shape; }, 0, 0x0F,
                 b({0, 0})),
        cellEdit("band 1 shelf again", clicking("toolButton_ls1"), [](Cells c) { return c.band1Shape; }, 127, 0x0F,
                 b({0, 0x7F})),
    };
}

QVector<EditCase> cutTypeCases()
{
    return {
        cellEdit("low cut type", choosing("comboBox_L", 5), [](Cells c) { return c.lowCutType; }, 5, 0x06, b({5})),
        cellEdit("high cut type", choosing("comboBox_H", 6), [](Cells c) { return c.highCutType; }, 6, 0x07, b({6})),
        cellEdit("high cut off", choosing("comboBox_H", 0), [](Cells c) { return c.highCutType; }, 0, 0x07, b({0})),
    };
}

QVector<EditCase> cutSliderCases()
{
    return {
        cellEdit("low cut slider at 0", sliding("horizontalSlider_LCut", 0), [](Cells c) { return c.lowCutFreq; }, 0,
                 0x04, b({0, 0})),
        cellEdit("high cut slider at 1000", sliding("horizontalSlider_HCut", 1000),
                 [](Cells c) { return c.highCutFreq; }, 2855, 0x05, b({2855 >> 8, 2855 & 0xFF})),
    };
}

QVector<EditCase> chartCutCases()
{
    return {
        cellEdit("low cut handle to 100 Hz", dragging(GEQ_Param{0.0f, 0.0f, 100, 100}),
                 [](Cells c) { return c.lowCutFreq; }, 80, 0x04, b({0, 80})),
        cellEdit("high cut handle to 8000 Hz", dragging(GEQ_Param{0.0f, 0.0f, 8000, 200}),
                 [](Cells c) { return c.highCutFreq; }, 1655, 0x05, b({1655 >> 8, 1655 & 0xFF})),
    };
}

} // namespace

class E2eCutEdits : public E2eKindsBase
{
    Q_OBJECT

private slots:
    void eqSwitch_data() { kinds::addKindRows(switchCases()); }
    void eqSwitch() { runEditRow(switchCases()); }
    void shapeButtons_data() { kinds::addKindRows(shapeCases(), withShapes<EditCase>); }
    void shapeButtons() { runEditRow(shapeCases()); }
    void cutTypes_data() { kinds::addKindRows(cutTypeCases()); }
    void cutTypes() { runEditRow(cutTypeCases()); }
    void cutSliders_data() { kinds::addKindRows(cutSliderCases()); }
    void cutSliders() { runEditRow(cutSliderCases()); }
    void chartCutDrags_data() { kinds::addKindRows(chartCutCases()); }
    void chartCutDrags() { runEditRow(chartCutCases()); }
};

QTEST_MAIN(E2eCutEdits)
#include "moc_tst_e2ekinds.cpp"
#include "tst_e2e_cutedits.moc"
