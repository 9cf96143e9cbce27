// Every kind of channel editor as one row: the channel the EQ and cut tables
// work, its title, a neighbour of the same editor and one of another, and
// which EQ widgets the kind has. The tables run each of their cases over
// these rows, so a new kind of editor is one more row here.
#ifndef TST_EDITORKINDS_H
#define TST_EDITORKINDS_H

#include <QtTest>

#include <QVector>

#include "alldata.h"
#include "auxoutputview.h"
#include "digitalview.h"
#include "eff_view.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "return.h"
#include "stereoview.h"
#include "tst_recordseeds.h"

namespace kinds {

struct EditorKind
{
    const char *name;        // first word of each data row
    const char *className;
    int first, last;         // the channels the editor edits
    int ch;                  // the channel the tables work
    const char *title;       // what its title shows (UTF-8)
    int sibling;             // another channel of the same editor, -1 for none
    const char *siblingTitle;
    int stranger;            // a channel of another editor
    int bands;               // EQ bands: 4 or 15
    bool shapes;             // shelf and peak buttons on bands 1 and 4
    const char *held;        // a slider the operator may hold while the mixer pushes (editor, else page)
    ChannelEditor *(*make)(Chartview *chart, QWidget *parent);
};

template <class E> ChannelEditor *make(Chartview *chart, QWidget *parent) { return new E(chart, parent); }

inline const QVector<EditorKind> &editorKinds()
{
    // The return and aux editors have no slider outside their EQ: the page's strip fader stands in.
    static const QVector<EditorKind> all = {
        {"input", "InputView", 0, 23, 5, "通道6", 6, "通道7", 24, 4, true, "horizontalSlider_Pan", make<InputView>},
        {"stereo", "StereoView", 24, 25, 24, "立体声通道1", 25, "立体声通道2", 5, 4, true, "horizontalSlider_Pan",
         make<StereoView>},
        {"digital", "DigitalView", 26, 26, 26, "数字通道", -1, nullptr, 5, 4, true, "horizontalSlider_Pan", make<DigitalView>},
        {"return", "Return", 27, 27, 27, "返回通道", -1, nullptr, 5, 4, true, "horizontalSlider_Input", make<Return>},
        {"effect", "EFF_View", 28, 31, 28, "效果通道1", 29, "效果通道2", 5, 4, true, "horizontalSlider_MAIN_VOL_SEND",
         make<EFF_View>},
        {"group", "OutputView", 32, 39, 32, "编组输出1", 33, "编组输出2", 5, 15, false, "horizontalSlider_Delay",
         make<OutputView>},
        {"aux", "AuxOutputView", 40, 41, 41, "辅助输出2", 40, "辅助输出1", 5, 15, false, "horizontalSlider_Input",
         make<AuxOutputView>},
        {"main", "MainOutputView", 42, 42, 42, "主通道", -1, nullptr, 5, 15, false, "horizontalSlider_Delay_L",
         make<MainOutputView>},
    };
    return all;
}

inline const EditorKind &kindAt(int k) { return editorKinds().at(k); }

// A band of the kind: from 0 on, or from the end when negative (-1: the last).
inline int bandOf(const EditorKind &kind, int band) { return band < 0 ? kind.bands + band : band; }

inline int bandsOf(int ch) { return ch >= AllData::FirstOutput ? 15 : 4; }

// The EQ cells of any channel's record; the shapes are null on the outputs.
struct EqCells
{
    int *lowCutFreq, *highCutFreq, *lowCutType, *highCutType, *eqSwitch;
    int *gain, *q, *freq;
    int *band1Shape, *band4Shape;
};

template <class R> EqCells cellsOf(R &r, int *band1Shape, int *band4Shape)
{
    return {&r.lowCutFreq, &r.highCutFreq, &r.lowCutType, &r.highCutType, &r.eqSwitch,
            r.eqGain, r.eqQ, r.eqFreq, band1Shape, band4Shape};
}

inline EqCells eqCells(int ch)
{
    if (ch >= AllData::FirstOutput)
        return cellsOf(AllData::outputChannels[ch - AllData::FirstOutput], nullptr, nullptr);
    if (ch >= AllData::FirstEffect) {
        EffectChannelData &r = AllData::effectChannels[ch - AllData::FirstEffect];
        return cellsOf(r, &r.band1Shape, &r.band4Shape);
    }
    InputChannelData &r = AllData::inputChannels[ch];
    return cellsOf(r, &r.band1Shape, &r.band4Shape);
}

// A fresh record for ch with the seeded cuts and bands (band 1 a shelf, band 4
// peaking, EQ in effect); its strip values stay.
inline void seedEq(int ch)
{
    if (ch >= AllData::FirstOutput)
        seedEqBands(freshKeepingStrip(AllData::outputChannels[ch - AllData::FirstOutput]), 15);
    else if (ch >= AllData::FirstEffect)
        seedFourBands(freshKeepingStrip(AllData::effectChannels[ch - AllData::FirstEffect]));
    else
        seedFourBands(freshKeepingStrip(AllData::inputChannels[ch]));
}

// Every channel a kind row names, seeded; custom names cleared.
inline void seedEveryKind()
{
    for (const EditorKind &kind : editorKinds())
        for (int ch : {kind.ch, kind.sibling, kind.stranger})
            if (ch >= 0) {
                seedEq(ch);
                AllData::customChannelNames[ch].clear();
            }
}

// The band widgets an editor registered, read through its own accessor.
struct RegisteredRows : ChannelEditor
{
    static const QVector<BandWidgets> &bands(const ChannelEditor *editor)
    {
        return (editor->*(&RegisteredRows::bandWidgets))();
    }
};

// Widget name of a band family for band (from 0): "horizontalSlider_DB" and 1 give "horizontalSlider_DB2".
inline QByteArray bandWidget(const char *family, int band) { return family + QByteArray::number(band + 1); }

// The band frame as the editors send it: band, Q, gain, frequency index.
inline QByteArray bandFrame(int ch, int band, int q, int gain, int freq)
{
    return QByteArray() + char(0x09) + char(ch) + char(band) + char(q) + char(gain) + char(freq >> 8)
        + char(freq & 0xFF);
}

// Data rows "kind: case" for every kind and every case the kind has (has(kind, case)).
template <class Case, class Has> void addKindRows(const QVector<Case> &cases, Has has)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    for (int k = 0; k < editorKinds().size(); ++k)
        for (int c = 0; c < cases.size(); ++c)
            if (has(kindAt(k), cases.at(c)))
                QTest::addRow("%s: %s", kindAt(k).name, cases.at(c).name) << k << c;
}
template <class Case> void addKindRows(const QVector<Case> &cases)
{
    addKindRows(cases, [](const EditorKind &, const Case &) { return true; });
}

} // namespace kinds

#endif // TST_EDITORKINDS_H
