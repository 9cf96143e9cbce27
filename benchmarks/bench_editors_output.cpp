// Figures of the output editors: entering a group, an auxiliary output and the
// main output on the channel page (fifteen bands, chart recomputed, page laid out and
// repainted), and one chart drag step of band 15 through the editor until its
// frames are queued in the link worker. Prints its results; not run by CTest.
#include <QApplication>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "communication/communicationexecute.h"
#include "mainview.h"
#include "simmixer.h"

#include "bench_measure.h"
#include "bench_pagefixture.h"

#include <cstdio>

using bench::measure;
using bench::paintNow;
using bench::settleNow;
using communication::CommunicationExecute;

namespace {

void seedOutputs()
{
    for (int o = 0; o < AllData::OutputCount; ++o) {
        OutputChannelData &r = AllData::outputChannels[o];
        r.lowCutFreq = 40 + o;
        r.highCutFreq = 2400 - o;
        r.lowCutType = o % 7;
        r.highCutType = (o + 3) % 7;
        r.eqSwitch = o % 2;
        for (int b = 0; b < 15; ++b) {
            r.eqGain[b] = 60 + 8 * b + o;
            r.eqQ[b] = 5 + 7 * b;
            r.eqFreq[b] = 60 + 180 * b + o;
        }
        r.delay[0] = 10 + o;
        r.delay[1] = 90 - o;
        r.compThreshold = 20 + o;
        r.compRatio = 40;
        r.compAttack = 12;
        r.compRelease = 70;
        r.balance = 100 + o;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    seedOutputs();

    bench::PageFixture fixture;
    MainView &page = fixture.page;
    Chartview *chart = fixture.chart;

    std::printf("Output editors on the channel page at 1280x800\n");

    // ---- entering an output: the editor loads fifteen bands, the chart redraws ----
    struct Entry { const char *what; int from[2]; int to[2]; };
    const Entry entries[] = {
        {"enterChannel into a group from an input (load, layout, paint)", {3, 17}, {33, 38}},
        {"enterChannel into an aux from an input", {3, 17}, {40, 41}},
        {"enterChannel into the main output from an input", {3, 17}, {42, 42}},
        {"enterChannel into a group from another group", {34, 39}, {33, 38}},
        {"enterChannel into the main output from a group", {34, 39}, {42, 42}},
    };
    for (const Entry &e : entries)
        measure(e.what, 40, 25, [&](int i) {
            page.enterChannel(e.to[i % 2]);
            settleNow(&page);
        }, [&](int i) {
            page.enterChannel(e.from[i % 2]);
            settleNow(&page);
        });

    // ---- one chart drag step of band 15 through the editor to the frames queued ----
    fixture.openHeldLink();
    CommunicationExecute &worker = *fixture.worker;

    for (int ch : {33, 41, 42}) {
        page.enterChannel(ch);
        settleNow(&page);
        chart->select(14);
        const QByteArray what = QByteArray("chart drag step of band 15 on channel ") + QByteArray::number(ch)
                                + ", 3 frames queued";
        measure(what.constData(), 300, 2, [&](int i) {
            emit chart->valueChange(GEQ_Param{float(i % 24 - 12) / 2.0f, 0.5f + (i % 20) / 10.0f,
                                              qint16(2000 + 100 * (i % 50)), 14});
            worker.sync();
        });
    }
    page.enterChannel(33);
    settleNow(&page);
    chart->select(14);
    measure("  the same on a group with the chart repainted at once", 200, 2, [&](int i) {
        emit chart->valueChange(GEQ_Param{float(i % 24 - 12) / 2.0f, 0.5f + (i % 20) / 10.0f,
                                          qint16(2000 + 100 * (i % 50)), 14});
        worker.sync();
        paintNow(&page);
    });
    std::printf("  (band 15 of SUB2 after the drags: gain index %d, Q x10 %d, frequency index %d)\n",
                AllData::outputChannels[1].eqGain[14], AllData::outputChannels[1].eqQ[14],
                AllData::outputChannels[1].eqFreq[14]);
    std::printf("  (%d frames waiting in the worker's queue)\n", int(worker.queuedFrames().size()));
    return 0;
}
