// End to end over 127.0.0.1: the mixer's pushes of the cuts, the cut types,
// the EQ switch and the band shapes while each kind of channel editor is
// shown in the real main window, against the simulated mixer. Each test is
// one behaviour over the table of editor kinds and its own cases: a push for
// the shown channel moves its controls and the chart, a type the combo lacks
// shows as off, a sub-index outside the shapes or a push for another channel
// leaves what is shown; no push is answered, not even from a slider the
// operator holds. One connection serves the whole class.
#include "tst_e2ekinds.h"

using namespace e2e;

namespace {

Shown lowCut = [](QWidget *w, MainView *p) { return cutShown(w, p, 0); };
Shown highCut = [](QWidget *w, MainView *p) { return cutShown(w, p, 1); };
Shown lowCutType = [](QWidget *w, MainView *p) { return cutTypeShown(w, p, 0); };
Shown highCutType = [](QWidget *w, MainView *p) { return cutTypeShown(w, p, 1); };

QVector<PushCase> cutCases()
{
    const int cut7770 = AllData::hzToFreqIndex(7770);
    return {
        pushOf("low cut to 120 Hz", 0x04, b({0, 100}), lowCut, QStringLiteral("120Hz 120 100")),
        pushOf("high cut to 8000 Hz", 0x05, b({1655 >> 8, 1655 & 0xFF}), highCut, QStringLiteral("8000Hz 8000 200")),
        pushOf("high cut kept as pushed", 0x05, b({cut7770 >> 8, cut7770 & 0xFF}), highCut,
               QStringLiteral("7770Hz 7770 200")),
    };
}

QVector<PushCase> cutTypeCases()
{
    return {
        pushOf("high cut type", 0x07, b({3}), highCutType, QStringLiteral("3 3")),
        pushOf("low cut type", 0x06, b({6}), lowCutType, QStringLiteral("6 6")),
        pushOf("low cut type the combo lacks", 0x06, b({7}), lowCutType, QStringLiteral("0 0")),
        pushOf("high cut type the combo lacks", 0x07, b({200}), highCutType, QStringLiteral("0 0")),
    };
}

QVector<PushCase> switchCases()
{
    return {pushOf("EQ switch bypassed", 0x08, b({1}), eqSwitchShown, QStringLiteral("关 off"))};
}

QVector<PushCase> shapeCases()
{
    // Seeded: band 1 a shelf, band 4 peaking.
    return {
        pushOf("band 4 shelf", 0x0F, b({1, 0x7F}), shapesShown, QStringLiteral("shelf shelf 3")),
        pushOf("band 1 peak", 0x0F, b({0, 0}), shapesShown, QStringLiteral("peak peak 0")),
        pushOf("band 4 peak", 0x0F, b({1, 0}), shapesShown, QStringLiteral("shelf peak 3")),
        pushOf("shape sub-index 2", 0x0F, b({2, 0x7F}), shapesShown, QStringLiteral("shelf peak -1")),
        pushOf("shape sub-index 3", 0x0F, b({3, 0x7F}), shapesShown, QStringLiteral("shelf peak -1")),
    };
}

// Pushes for a channel not shown: the cut stays; the EQ switch shows the
// shown channel's own again; a shape selects nothing.
QVector<PushCase> otherChannelCases()
{
    return {
        pushOf("low cut", 0x04, b({0, 100}), lowCut, QStringLiteral("80Hz 80 -1")),
        pushOf("EQ switch", 0x08, b({1}), eqSwitchShown, QStringLiteral("开 on")),
    };
}

QVector<PushCase> otherChannelShapeCases()
{
    return {pushOf("band 1 peak", 0x0F, b({0, 0}), shapesShown, QStringLiteral("shelf peak -1"))};
}

} // namespace

class E2eCutPushes : public E2eKindsBase
{
    Q_OBJECT

private slots:
    void cuts_data() { kinds::addKindRows(cutCases()); }
    void cuts() { runPushRow(cutCases()); }
    void cutTypes_data() { kinds::addKindRows(cutTypeCases()); }
    void cutTypes() { runPushRow(cutTypeCases()); }
    void eqSwitch_data() { kinds::addKindRows(switchCases()); }
    void eqSwitch() { runPushRow(switchCases()); }
    void shapes_data() { kinds::addKindRows(shapeCases(), withShapes<PushCase>); }
    void shapes() { runPushRow(shapeCases()); }
    void otherChannels_data() { addOtherChannelRows(otherChannelCases()); }
    void otherChannels() { runOtherPushRow(otherChannelCases()); }
    void otherChannelShapes_data() { addOtherChannelRows(otherChannelShapeCases(), withShapes<PushCase>); }
    void otherChannelShapes() { runOtherPushRow(otherChannelShapeCases()); }
};

QTEST_MAIN(E2eCutPushes)
#include "moc_tst_e2ekinds.cpp"
#include "tst_e2e_cutpushes.moc"
