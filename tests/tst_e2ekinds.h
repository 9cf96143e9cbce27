// Shared part of the end-to-end EQ and cut tables over editor kinds: the
// window shown and active (so that the operator can hold a slider), every
// kind's channels seeded alike, readers of what a band, a cut, the EQ switch
// and the shapes show, and the edit and push cases, each made for a kind.
#ifndef TST_E2EKINDS_H
#define TST_E2EKINDS_H

#include "tst_e2eeditorfixture.h"
#include "tst_editorkinds.h"

namespace e2e {

using kinds::EditorKind;

// Band (from 0): slider, gain text, frequency text, Q, and the chart's selection.
inline QString bandShown(QWidget *w, int band)
{
    using kinds::bandWidget;
    return value(w, bandWidget("horizontalSlider_DB", band).constData()) + QLatin1Char(' ')
        + in<QLineEdit>(w, bandWidget("lineEdit_EQ_DB", band).constData())->text() + QLatin1Char(' ')
        + in<QLineEdit>(w, bandWidget("lineEdit_EQ_Freq", band).constData())->text() + QLatin1Char(' ')
        + QString::number(in<QDoubleSpinBox>(w, bandWidget("doubleSpinBox_Q", band).constData())->value())
        + QLatin1Char(' ')
        + selection();
}

// A cut (0 low, 1 high): label, the chart's frequency, and the chart's selection.
inline QString cutShown(QWidget *w, MainView *page, int side)
{
    const ChartBands bands = chartOf(page)->getBands();
    return label(w, side ? "label_HCut" : "label_LCut") + QLatin1Char(' ')
        + QString::number(double(side ? bands.highCutFreq : bands.lowCutFreq)) + QLatin1Char(' ') + selection();
}

// A cut type (0 low, 1 high): the combo's index and the chart's type.
inline QString cutTypeShown(QWidget *w, MainView *page, int side)
{
    const ChartBands bands = chartOf(page)->getBands();
    return combo(w, side ? "comboBox_H" : "comboBox_L") + QLatin1Char(' ')
        + QString::number(side ? bands.highCutType : bands.lowCutType);
}

// Band 1 and band 4 as their shelf and peak buttons show them, and the chart's selection.
inline QString shapesShown(QWidget *w)
{
    auto pair = [w](const char *shelf, const char *peak) {
        const bool shelfOn = sheetIs(w, shelf, ChannelEditor::ShapeOnStyle) == QLatin1String("yes");
        const bool peakOn = sheetIs(w, peak, ChannelEditor::ShapeOnStyle) == QLatin1String("yes");
        const bool shelfOff = sheetIs(w, shelf, ChannelEditor::ShapeOffStyle) == QLatin1String("yes");
        const bool peakOff = sheetIs(w, peak, ChannelEditor::ShapeOffStyle) == QLatin1String("yes");
        return shelfOn && peakOff ? QStringLiteral("shelf") : peakOn && shelfOff ? QStringLiteral("peak")
                                                                                : QStringLiteral("mixed");
    };
    return pair("toolButton_ls1", "toolButton_pass1") + QLatin1Char(' ') + pair("toolButton_ls5", "toolButton_pass5")
        + QLatin1Char(' ') + selection();
}

// The EQ switch's text and look.
inline QString eqSwitchShown(QWidget *w)
{
    const QString look = sheetIs(w, "toolButton_eq_sw", ChannelEditor::SwitchOnStyle) == QLatin1String("yes")
        ? QStringLiteral("on")
        : sheetIs(w, "toolButton_eq_sw", ChannelEditor::SwitchOffStyle) == QLatin1String("yes") ? QStringLiteral("off")
                                                                                            : QStringLiteral("other");
    return text(w, "toolButton_eq_sw") + QLatin1Char(' ') + look;
}

// One case of a behaviour: the edit it makes on a kind's channel.
struct EditCase
{
    const char *name;
    std::function<Edit(const EditorKind &)> edit;
};

// An edit of one part of band (from the end when negative) that the band
// frame carries with the seeded values of the other parts.
enum class Part { Gain, Q, Freq };
inline EditCase bandEdit(const char *name, int band, Part part, std::function<Act(int band)> act, int stored)
{
    return {name, [=](const EditorKind &k) {
                const int b = kinds::bandOf(k, band);
                const int ch = k.ch;
                const SeededBand s = seededBand(b, k.bands);
                const int gain = part == Part::Gain ? stored : s.gain;
                const int q = part == Part::Q ? stored : s.q;
                const int freq = part == Part::Freq ? stored : s.freq;
                auto cell = [=] {
                    const kinds::EqCells c = kinds::eqCells(ch);
                    return part == Part::Gain ? c.gain[b] : part == Part::Q ? c.q[b] : c.freq[b];
                };
                return Edit{name, ch, act(b), cell, stored, kinds::bandFrame(ch, b, q, gain, freq)};
            }};
}

// A chart drag of a band stores and sends all of it; the cell checked is the rounded Q.
inline EditCase chartBand(const char *name, int band, float db, float q, int hz, int gain, int storedQ, int freq)
{
    return {name, [=](const EditorKind &k) {
                const int b = kinds::bandOf(k, band);
                const int ch = k.ch;
                return Edit{name, ch, dragging(GEQ_Param{db, q, qint16(hz), qint16(b)}),
                            [=] { return kinds::eqCells(ch).q[b]; }, storedQ,
                            kinds::bandFrame(ch, b, storedQ, gain, freq)};
            }};
}

// An edit of a cell that is no band's: what it does, the cell, its value, the payload after code and channel.
using Cells = const kinds::EqCells &;
inline EditCase cellEdit(const char *name, Act act, int *(*cell)(Cells), int stored, int code, QByteArray rest)
{
    return {name, [=](const EditorKind &k) {
                const int ch = k.ch;
                return Edit{name, ch, act, [=] { return *cell(kinds::eqCells(ch)); }, stored,
                            QByteArray() + char(code) + char(ch) + rest};
            }};
}

// One case of a behaviour: the push it makes while a kind's channel is
// shown, for channel pushed (the shown one, or another).
struct PushCase
{
    const char *name;
    std::function<Push(const EditorKind &, int pushed)> push;
};

// A push of code with the bytes after code and channel, and what it must leave shown.
inline PushCase pushOf(const char *name, int code, QByteArray rest, Shown state,
                       std::function<QString(const EditorKind &)> expected)
{
    return {name, [=](const EditorKind &k, int pushed) {
                return Push{name, k.ch, QByteArray() + char(code) + char(pushed) + rest, state, expected(k)};
            }};
}
inline PushCase pushOf(const char *name, int code, QByteArray rest, Shown state, const QString &expected)
{
    return pushOf(name, code, rest, state, [expected](const EditorKind &) { return expected; });
}

// Rows of the kinds that have shape buttons.
template <class Case> bool withShapes(const EditorKind &k, const Case &) { return k.shapes; }

// Data rows "kind: case of ..." for the channels of every kind that are not
// the shown one: its sibling (where it has one) and a channel of another editor.
template <class Has> void addOtherChannelRows(const QVector<PushCase> &cases, Has has)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("other");
    for (int k = 0; k < kinds::editorKinds().size(); ++k) {
        const EditorKind &kind = kinds::kindAt(k);
        for (int c = 0; c < cases.size(); ++c) {
            if (!has(kind, cases.at(c)))
                continue;
            if (kind.sibling >= 0)
                QTest::addRow("%s: %s of the other channel", kind.name, cases.at(c).name) << k << c << kind.sibling;
            QTest::addRow("%s: %s of another editor's channel", kind.name, cases.at(c).name) << k << c << kind.stranger;
        }
    }
}
inline void addOtherChannelRows(const QVector<PushCase> &cases)
{
    addOtherChannelRows(cases, [](const EditorKind &, const PushCase &) { return true; });
}

} // namespace e2e

// Base of the end-to-end tables over editor kinds: one connection serves the
// class, and every test starts from the seeded kinds. A suite includes
// "moc_tst_e2ekinds.cpp" for these slots.
class E2eKindsBase : public E2eEditorBase
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startShownAndActive()); }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        dialogs.clear();
        kinds::seedEveryKind();
        QCOMPARE(Probe::connected(window.get()), 1);
    }

protected:
    // The edit of the current data row (columns "kind" and "row").
    void runEditRow(const QVector<e2e::EditCase> &cases)
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        runEdit(cases.at(row).edit(kinds::kindAt(kind)));
    }

    // The push of the current data row, for the shown channel.
    void runPushRow(const QVector<e2e::PushCase> &cases)
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        const e2e::EditorKind &k = kinds::kindAt(kind);
        runPush(cases.at(row).push(k, k.ch), k.held);
    }
    // The push of the current data row, for the row's other channel.
    void runOtherPushRow(const QVector<e2e::PushCase> &cases)
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, other);
        const e2e::EditorKind &k = kinds::kindAt(kind);
        runPush(cases.at(row).push(k, other), k.held);
    }
};

#endif // TST_E2EKINDS_H
