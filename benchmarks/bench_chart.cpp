// Time per drag step of the response chart (recompute the curves, redraw the
// shown pixmap, repaint the widget) with 15 bands and both cuts in use.

#include "widgets/chartview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_measure.h"

namespace {

using bench::PaintCounter;
using bench::settleNow;

// Bands sit at evenly spaced points on a log scale across a ratio of 1000 from 20: band 0 lies at
// 20·1000^(1/30), about 25.2. Gains cycle through -4.5, 0 and 4.5, and Q rises by 0.3 per band
// from 0.7 to 4.9.
ChartBands fifteenBands()
{
    ChartBands b;
    for (int i = 0; i < 15; ++i) {
        b.freq[i] = float(20 * std::pow(1000.0, (i + 0.5) / 15.0));
        b.gain[i] = (i % 3 - 1) * 4.5f;
        b.q[i] = 0.7f + i * 0.3f;
    }
    b.lowCutFreq = 40;
    b.highCutFreq = 16000;
    b.lowCutType = 4;
    b.highCutType = 6;
    b.count = 15;
    return b;
}

void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // The chart handles the event before sendEvent returns, so the timers below measure its
    // handling.
    QApplication::sendEvent(w, &e);
}

void run(int width, int height)
{
    Chartview chart;
    chart.setFixedSize(width, height);
    bench::showExposed(&chart);

    chart.setCutHandlesEnabled(true);
    chart.setReady(false);
    chart.setBands(fifteenBands());
    chart.setLowCutType(4);
    chart.setHighCutType(6);
    chart.setReady(true);

    // Press on band 8's point (x of its frequency, y of its gain).
    const ChartBands b = chart.getBands();
    const double plotW = width - 40.0, plotH = height - 35.0;
    // This uses the same mapping from value to pixel as the plot: index 7 is band 8, and its
    // frequency and gain give the point to press.
    const int x0 = int(25 + std::log(b.freq[7] / 20.0) / std::log(1000.0) * plotW);
    const int y0 = int(15 + (12 - b.gain[7]) * plotH / 36);
    send(&chart, QEvent::MouseButtonPress, QPoint(x0, y0), Qt::LeftButton, Qt::LeftButton);
    if (Chartview::selectedIndex() != 7)
        std::printf("  (press did not pick band 8: %d)\n", Chartview::selectedIndex());

    const int steps = 200;
    // The positions cycle in a box 40 px wide and 30 px high around the pressed point, so each
    // move lands near the band being dragged.
    auto stepPos = [&](int i) { return QPoint(x0 + (i % 40) - 20, y0 + (i % 30) - 15); };

    // These 50 moves are settled but not timed, so first-run costs stay out of the rounds.
    for (int i = 0; i < 50; ++i) {   // warm up
        send(&chart, QEvent::MouseMove, stepPos(i), Qt::NoButton, Qt::LeftButton);
        settleNow(&chart);
    }

    // Rounds of steps; the median and the best round are printed, so other load
    // on the machine shows as spread rather than as a slower chart.
    PaintCounter counter;
    chart.installEventFilter(&counter);
    const int rounds = 9;
    std::vector<double> moveOnly, full;
    QElapsedTimer t;
    for (int r = 0; r < rounds; ++r) {
        t.restart();
        for (int i = 0; i < steps; ++i)
            send(&chart, QEvent::MouseMove, stepPos(i), Qt::NoButton, Qt::LeftButton);
        // Each figure is the mean per step of one round in milliseconds: nanoseconds divided by
        // 1e6 and then by the step count.
        moveOnly.push_back(t.nsecsElapsed() / 1e6 / steps);
        // This settles the repaints left by the untimed moves before the full round, so they do
        // not count against it.
        settleNow(&chart);

        const int paintsBefore = counter.paints;
        t.restart();
        for (int i = 0; i < steps; ++i) {
            send(&chart, QEvent::MouseMove, stepPos(i), Qt::NoButton, Qt::LeftButton);
            // Settling after each move lets every move's repaint run within its own step. The
            // counter checks that each step led to exactly one paint.
            settleNow(&chart);
        }
        full.push_back(t.nsecsElapsed() / 1e6 / steps);
        if (counter.paints - paintsBefore != steps)
            std::printf("  (%d paints for %d steps)\n", counter.paints - paintsBefore, steps);
    }
    send(&chart, QEvent::MouseButtonRelease, stepPos(0), Qt::LeftButton, Qt::NoButton);

    t.restart();
    // The comma joins both sends into one loop body, so each of the 100 passes is a press and a
    // release. The press figure therefore includes the release.
    for (int i = 0; i < 100; ++i)
        send(&chart, QEvent::MouseButtonPress, QPoint(x0, y0), Qt::LeftButton, Qt::LeftButton),
        send(&chart, QEvent::MouseButtonRelease, QPoint(x0, y0), Qt::LeftButton, Qt::NoButton);
    const double press = t.nsecsElapsed() / 1e6 / 100;

    // The 2 ms target is checked against the median of the full steps only.
    std::printf("%4dx%-4d drag step (recompute + redraw + paint): median %.3f ms, best %.3f ms"
                "  [recompute + redraw only: median %.3f ms]  press: %.3f ms  target < 2 ms: %s\n",
                width, height, bench::median(full), bench::best(full), bench::median(moveOnly), press,
                bench::median(full) < 2.0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Response chart, 15 bands, low cut type 4, high cut type 6\n");
    // The same drag runs at a small size and a large one, so the effect of pixel count on the step
    // shows.
    run(670, 210);
    run(1600, 500);
    return 0;
}
