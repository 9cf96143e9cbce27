// Timing helpers of the benchmarks: rounds of calls, median and best round,
// and the paint the event loop would do after a change.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double best(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

// What the event loop does after a change: paint what was marked for update.
inline void paintNow(QWidget *w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(w->window(), QEvent::UpdateRequest);
}

// What the event loop does after a change that shows or re-lays out widgets:
// first every posted event (layout requests, and the updates widgets post
// while they paint), then the paint. Left undelivered, those events pile up
// (hundreds per page switch) and slow down every later posted-event pass.
inline void settleNow(QWidget *w)
{
    QCoreApplication::sendPostedEvents();
    paintNow(w);
}

inline void report(const char *what, const std::vector<double> &rounds, double target)
{
    const double m = median(rounds);
    if (target <= 0) {
        std::printf("%-62s median %7.3f ms, best %7.3f ms  (for comparison)\n", what, m, best(rounds));
        return;
    }
    std::printf("%-62s median %7.3f ms, best %7.3f ms  target < %g ms: %s\n", what, m, best(rounds), target,
                m < target ? "met" : "MISSED");
}

// Milliseconds per call of step, nine rounds of count calls after a warm-up
// round; prepare (if any) runs before each step, outside the timing.
inline void measure(const char *what, int count, double target, const std::function<void(int)> &step,
                    const std::function<void(int)> &prepare = nullptr)
{
    auto once = [&](int i, QElapsedTimer &t, qint64 &ns) {
        if (prepare)
            prepare(i);
        t.restart();
        step(i);
        ns += t.nsecsElapsed();
    };
    QElapsedTimer t;
    qint64 ns = 0;
    for (int i = 0; i < count; ++i)   // warm up
        once(i, t, ns);
    std::vector<double> rounds;
    for (int r = 0; r < 9; ++r) {
        ns = 0;
        for (int i = 0; i < count; ++i)
            once(i, t, ns);
        rounds.push_back(ns / 1e6 / count);
    }
    report(what, rounds, target);
}

} // namespace bench

#endif // BENCH_MEASURE_H
