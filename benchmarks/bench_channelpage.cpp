// Figures of the channel page: entering another channel (editor load, chart
// recompute, repaint), one mixer push to the shown editor, and one chart drag
// step through the editor until its frames are queued in the link worker.
// Prints its results; not run by CTest.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "communication/communicationexecute.h"
#include "mainview.h"
#include "simmixer.h"

#include "bench_measure.h"
#include "bench_pagefixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using bench::measure;
using bench::settleNow;
using communication::CommunicationExecute;

namespace {

// Fills every input and output record with values that differ per channel, so each entered editor
// and chart loads its own content. For example, input 5 gets gain 15, low cut 45, high cut 2395,
// low cut type 5 and high cut type (5+3)%7 = 1.
void seedStore()
{
    for (int c = 0; c < AllData::InputCount; ++c) {
        InputChannelData &r = AllData::inputChannels[c];
        r.inputGain = 10 + c;
        r.lowCutFreq = 40 + c;
        r.highCutFreq = 2400 - c;
        r.lowCutType = c % 7;
        r.highCutType = (c + 3) % 7;
        for (int b = 0; b < 4; ++b) {
            r.eqGain[b] = 60 + 30 * b + c;
            r.eqQ[b] = 5 + 7 * b;
            r.eqFreq[b] = 60 + 500 * b + c;
        }
        // Odd channels get band 1 shape 127 and even channels get 0, so the mono-to-mono runs
        // between 3 and 17 always switch shape.
        r.band1Shape = c % 2 ? 127 : 0;
        r.gateAttack = 80;
        r.gateRelease = 30 + c;
        r.pan = 100 + c;
        r.fader = 150 + c;
    }
    // All outputs share the same 15 bands: band b has gain 100+b, Q 10+b and frequency 20+150b, so
    // band 14 has 2120.
    for (int o = 0; o < AllData::OutputCount; ++o)
        for (int b = 0; b < 15; ++b) {
            AllData::outputChannels[o].eqGain[b] = 100 + b;
            AllData::outputChannels[o].eqQ[b] = 10 + b;
            AllData::outputChannels[o].eqFreq[b] = 20 + 150 * b;
        }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    seedStore();

    bench::PageFixture fixture;
    MainView &page = fixture.page;
    Chartview *chart = fixture.chart;

    std::printf("Channel page at 1280x800\n");

    // ---- entering another channel ----
    measure("enterChannel, mono input to mono input (load+chart+paint)", 50, 20, [&](int i) {
        // The channel alternates between two values (odd i gives 3, even i gives 17), so every
        // step really changes the shown channel.
        page.enterChannel(i % 2 ? 3 : 17);
        // Settling after each entry keeps the chart recompute and the repaint inside the step, as
        // its label says.
        settleNow(&page);
    });
    measure("enterChannel, mono input to stereo input (other editor)", 50, 20, [&](int i) {
        page.enterChannel(i % 2 ? 4 : 24);
        settleNow(&page);
    });
    measure("enterChannel, input side to a 15-band output", 50, 20, [&](int i) {
        page.enterChannel(i % 2 ? 6 : 36);
        settleNow(&page);
    });

    // ---- one push to the shown editor ----
    page.enterChannel(5);
    settleNow(&page);
    measure("push of an EQ band to the shown editor (refresh+chart)", 500, 1, [&](int i) {
        // i % 40 changes the stored gain on each push, cycling from 100 to 139, so no push repeats
        // the value before it.
        AllData::inputChannels[5].eqGain[1] = 100 + i % 40;
        page.setSynchronized(MsgEqBand, 5, 1);
    });
    measure("  the same with the chart repainted at once", 200, 0, [&](int i) {
        AllData::inputChannels[5].eqGain[1] = 100 + i % 40;
        page.setSynchronized(MsgEqBand, 5, 1);
        settleNow(&page);
    });
    measure("push of the gate values to the shown editor", 500, 1, [&](int i) {
        AllData::inputChannels[5].gateThreshold = i % 32;
        page.setSynchronized(MsgGateParams, 5, 0);
    });
    // Channel 9 is not the shown one. Its label says the push still makes the page re-read the
    // shown record.
    measure("push of another channel's pan (the shown record re-read)", 500, 1, [&](int i) {
        AllData::inputChannels[9].pan = i % 200;
        page.setSynchronized(MsgPan, 9, 0);
    });

    // ---- one chart drag step through the editor to the frames queued ----
    fixture.openHeldLink();
    SimMixer &mixer = *fixture.mixer;
    CommunicationExecute &worker = *fixture.worker;

    measure("chart drag step: editor stores, shows, sends 3 band frames, queued", 300, 2, [&](int i) {
        // i % 24 - 12 runs from -12 to 11, so the gain halved runs from -6 to 5.5. The second
        // value runs from 0.5 to 2.4, and the frequency from 200 to 690 in steps of 10.
        emit chart->valueChange(GEQ_Param{float(i % 24 - 12) / 2.0f, 0.5f + (i % 20) / 10.0f,
                                          qint16(200 + 10 * (i % 50)), 1});
        // Syncing the worker in each step keeps the queuing of the frames inside the timed step.
        worker.sync();
    });
    measure("  the same with the chart repainted at once", 200, 2, [&](int i) {
        emit chart->valueChange(GEQ_Param{float(i % 24 - 12) / 2.0f, 0.5f + (i % 20) / 10.0f,
                                          qint16(200 + 10 * (i % 50)), 1});
        worker.sync();
        settleNow(&page);
    });
    // With the low cut handle selected, the handle number in the last field marks the parameter
    // sent as the low cut frequency. This one cycles from 20 to 419.
    chart->select(Chartview::LowCutHandle);
    measure("chart drag of the low cut handle, queued", 300, 2, [&](int i) {
        emit chart->valueChange(GEQ_Param{0.0f, 0.0f, qint16(20 + i % 400), qint16(Chartview::LowCutHandle)});
        worker.sync();
    });

    // The whole road: a mouse move on band 2's point in the chart (the chart
    // recomputes and redraws), the page routes the drag, the editor stores and
    // sends, the frames are queued.
    page.enterChannel(5);
    settleNow(&page);
    const ChartBands b = chart->getBands();
    // The plot area is 40 px narrower and 35 px lower than the widget, and it starts 25 px from
    // the left and 15 px from the top.
    const double plotW = chart->width() - 40.0, plotH = chart->height() - 35.0;
    // Frequency lies on a log axis over a ratio of 1000 from 20: 200 gives log(10)/log(1000) =
    // 1/3, so x0 = 25 + plotW/3.
    const int x0 = int(25 + std::log(b.freq[1] / 20.0) / std::log(1000.0) * plotW);
    // Gain runs from +12 at the top over 36 units of height, so a gain of 0 lands at 15 + plotH/3.
    const int y0 = int(15 + (12 - b.gain[1]) * plotH / 36);
    auto mouse = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Sending the event goes straight to the chart's handler, so the handling falls inside the
        // timed step.
        QMouseEvent e(type, pos, chart->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(chart, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(x0, y0), Qt::LeftButton, Qt::LeftButton);
    // A miss is only reported. The drag still runs with whatever the press picked.
    if (Chartview::selectedIndex() != 1)
        std::printf("  (the press picked %d, not band 2)\n", Chartview::selectedIndex());
    const int framesBefore = int(mixer.frames().size());
    int steps = 0;
    measure("mouse drag step on the chart, through the editor, queued", 200, 2, [&](int i) {
        // Each move stays within 20 px either side in x and 15 px in y of the pressed point. The
        // left button is held and no button changes.
        mouse(QEvent::MouseMove, QPoint(x0 + (i % 40) - 20, y0 + (i % 30) - 15), Qt::NoButton, Qt::LeftButton);
        worker.sync();
        ++steps;
    });
    measure("  the same with the chart repainted at once", 200, 2, [&](int i) {
        mouse(QEvent::MouseMove, QPoint(x0 + (i % 40) - 20, y0 + (i % 30) - 15), Qt::NoButton, Qt::LeftButton);
        worker.sync();
        settleNow(&page);
    });
    mouse(QEvent::MouseButtonRelease, QPoint(x0, y0), Qt::LeftButton, Qt::NoButton);
    Q_UNUSED(framesBefore)
    std::printf("  (band 2 of CH6 after the drag: gain index %d, Q x10 %d, frequency index %d)\n",
                AllData::inputChannels[5].eqGain[1], AllData::inputChannels[5].eqQ[1],
                AllData::inputChannels[5].eqFreq[1]);
    // Read after the release. Its label says frames for the same parameter replace each other in
    // the queue.
    const QList<QByteArray> queued = worker.queuedFrames();
    std::printf("  (%d frames waiting in the worker's queue: same parameter frames replace each other)\n",
                int(queued.size()));
    return 0;
}
