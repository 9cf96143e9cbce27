// Timing helpers of the benchmarks: rounds of calls, median and best round,
// runs with their spread, a paint counter, and the paint the event loop would
// do after a change.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// The system's monotonic clock, which a parent and its child processes share.
inline qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double best(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

struct Spread
{
    double median, p90, max;
};

inline Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    auto at = [&v](double p) { return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))]; };
    return {at(0.5), at(0.9), v.back()};
}

// One line for a series of runs: median, p90 and max; the target (if above 0)
// is met when the median is under it.
inline void print(const char *what, const std::vector<double> &ms, double target)
{
    const Spread f = spread(ms);
    std::printf("%-62s median %8.3f ms  p90 %8.3f ms  max %8.3f ms  (%zu runs", what, f.median, f.p90, f.max,
                ms.size());
    if (target > 0)
        std::printf(", target < %g ms: %s", target, f.median < target ? "met" : "MISSED");
    std::printf(")\n");
}

// Milliseconds of each of runs calls of work; before (if any) runs ahead of
// each, outside the timing.
inline std::vector<double> timed(int runs, const std::function<void()> &before, const std::function<void()> &work)
{
    std::vector<double> out;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        t.start();
        work();
        out.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return out;
}

// Counts the paint events of the widgets it is installed on.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Offscreen unless the caller chose a platform; before the application exists.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Shows a window and waits until it can paint; a window never exposed paints
// nothing, so its repaint figures would be too low.
inline void showExposed(QWidget *w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        std::printf("  (window not exposed: repaint figures may be low)\n");
}

// A fresh program process in its own scratch folder (work), with settings
// that point its link at a closed port on 127.0.0.1, offscreen and quiet.
inline void prepareChild(QProcess &child, const QTemporaryDir &work, const QString &language)
{
    QDir(work.path()).mkpath(QStringLiteral("translations"));
    {
        QSettings s(work.path() + QStringLiteral("/translations/user.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("config/PORT"), QStringLiteral("9"));
        s.setValue(QStringLiteral("config/language"), language);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), work.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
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
