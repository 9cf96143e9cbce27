// The boxes of the mixer's results under a burst: the main window connected
// over 127.0.0.1 to the scripted mixer, which sends 1500 channel-copy results
// at 100 per second. Prints
//  - how many message boxes are open at the end (target: at most a few);
//  - the memory the burst added (target: under 30 MB);
//  - the spacing of the heartbeat frames the mixer received meanwhile
//    (target: every one 3 s +- 0.3 s);
//  - the longest pause of the window's event loop (for comparison).
// The boxes are real ones, shown offscreen, and nobody closes them until the
// figures are taken. The burst runs twice: on the idle machine, then in a
// child process that shares one core with busy threads (a loaded machine). Not run by CTest.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <sched.h>

#include "../tests/tst_e2efixture.h"
#include "bench_measure.h"
#include "communicationexecute.h"

namespace {

const int Results = 1500;
const int ResultPeriodMs = 10;       // 100 per second
const int AfterBurstMs = 4000;       // long enough for one more heartbeat
const int HeartbeatMs = MainWindow::HeartbeatMs;
const int HeartbeatToleranceMs = 300;
const double MemoryTargetMb = 30;
const int BoxTarget = 3;
const int BusyThreads = 4;   // beside the program on its one core, when loaded

// Resident and peak resident memory of this process, in kB.
struct Memory
{
    qint64 rss = 0;
    qint64 peak = 0;
};

Memory memoryNow()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts.at(0) == "VmRSS:")
            m.rss = parts.at(1).toLongLong();
        else if (parts.at(0) == "VmHWM:")
            m.peak = parts.at(1).toLongLong();
    }
    return m;
}

int visibleBoxes()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            ++n;
    return n;
}

class Bench : public E2eBase
{
public:
    bool start()
    {
        if (!setUp())
            return false;
        bench::showExposed(window.get());
        if (!connectAndLoad(8000))
            return false;
        // The operator closes the greeting; from now on every box is real.
        dismissNotices();
        window->setNoticeOpener({});
        window->setDialogRunner({});
        QTest::qWait(200);
        return true;
    }

    void finish() { tearDown(); }

    void burst(const char *scenario)
    {
        const QByteArray copy = e2e::b({0xF6, 3, 5});
        std::vector<qint64> heartbeats;   // ms on the monotonic clock
        const auto c1 = QObject::connect(mixer.get(), &SimMixer::frameReceived, mixer.get(), [&](int index) {
            if (mixer->frames().at(index).payload == e2e::b({0xFA}))
                heartbeats.push_back(bench::monotonicNs() / 1000000);
        });
        std::atomic<int> delivered{0};
        communication::CommunicationExecute *link = Probe::link(window.get());
        const auto c2 = QObject::connect(link, &communication::CommunicationExecute::response, link,
                                         [&delivered](const QByteArray &p) {
                                             if (p.size() == 3 && quint8(p.at(0)) == 0xF6)
                                                 ++delivered;
                                         },
                                         Qt::DirectConnection);

        // How long the window's event loop goes without turning.
        QElapsedTimer loopClock;
        qint64 lastTick = 0;
        qint64 longestPause = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = loopClock.elapsed();
            longestPause = std::max(longestPause, now - lastTick);
            lastTick = now;
        });

        const Memory before = memoryNow();
        const qint64 startMs = bench::monotonicNs() / 1000000;
        // The last heartbeat before the burst is where the spacing starts.
        const qint64 anchor = heartbeats.empty() ? -1 : heartbeats.back();

        QEventLoop outer;
        Memory after;
        int openAtEnd = 0;
        int deliveredAtEnd = 0;
        std::vector<qint64> spacing;
        // The figures are taken from a timer: with boxes that wait for the
        // operator this runs inside their event loops, not after them.
        QTimer finisher;
        finisher.setSingleShot(true);
        QObject::connect(&finisher, &QTimer::timeout, [&] {
            ticker.stop();
            after = memoryNow();
            openAtEnd = visibleBoxes();
            deliveredAtEnd = delivered.load();
            std::vector<qint64> beats;
            if (anchor >= 0)
                beats.push_back(anchor);
            for (qint64 t : heartbeats)
                if (t > startMs)
                    beats.push_back(t);
            for (size_t i = 1; i < beats.size(); ++i)
                spacing.push_back(beats[i] - beats[i - 1]);
            outer.quit();
            // Let every box go, so that any waiting event loops return.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    if (box->isVisible())
                        box->done(QMessageBox::Ok);
        });

        int pushed = 0;
        QElapsedTimer burstClock;
        QTimer pusher;
        pusher.setTimerType(Qt::PreciseTimer);
        pusher.setInterval(ResultPeriodMs);
        QObject::connect(&pusher, &QTimer::timeout, [&] {
            // Catch up with the clock: 100 per second on average.
            const int due = std::min(Results, int(burstClock.elapsed() / ResultPeriodMs) + 1);
            while (pushed < due) {
                mixer->push(copy);
                ++pushed;
            }
            if (pushed == Results) {
                pusher.stop();
                finisher.start(AfterBurstMs);
            }
        });
        loopClock.start();
        burstClock.start();
        ticker.start();
        pusher.start();
        outer.exec();
        QObject::disconnect(c1);
        QObject::disconnect(c2);

        const double burstS = double(burstClock.elapsed() - AfterBurstMs) / 1000.0;
        auto label = [scenario](const char *what) { return QByteArray(what) + " (" + scenario + ")"; };
        std::printf("%s: copy results sent %d in %.1f s, delivered to the window %d\n", scenario, pushed, burstS,
                    deliveredAtEnd);
        std::printf("%-62s %d  (target <= %d: %s)\n", label("message boxes open at the end").constData(), openAtEnd,
                    BoxTarget, openAtEnd <= BoxTarget ? "met" : "MISSED");
        const double growthMb = double(after.rss - before.rss) / 1024.0;
        const double peakMb = double(after.peak - before.rss) / 1024.0;
        std::printf("%-62s %.1f MB, peak %.1f MB  (target < %g MB: %s)\n",
                    label("memory added by the burst").constData(), growthMb,
                    std::max(0.0, peakMb), MemoryTargetMb, growthMb < MemoryTargetMb ? "met" : "MISSED");
        if (spacing.empty()) {
            std::printf("%s: no heartbeats received (MISSED)\n", label("heartbeat spacing").constData());
        } else {
            const qint64 lo = *std::min_element(spacing.begin(), spacing.end());
            const qint64 hi = *std::max_element(spacing.begin(), spacing.end());
            const bool met = lo >= HeartbeatMs - HeartbeatToleranceMs && hi <= HeartbeatMs + HeartbeatToleranceMs;
            std::printf("%-62s min %lld ms  max %lld ms  (%zu gaps, target %d +- %d ms: %s)\n",
                        label("heartbeat spacing at the mixer").constData(), static_cast<long long>(lo),
                        static_cast<long long>(hi), spacing.size(), HeartbeatMs, HeartbeatToleranceMs, met ? "met" : "MISSED");
        }
        std::printf("%-62s %lld ms  (for comparison)\n", label("longest pause of the event loop").constData(),
                    static_cast<long long>(longestPause));
    }
};

// Keeps this process, and every thread it starts from now on, on the core it
// runs on, with threads that spin there for the whole run.
class LoadedCore
{
public:
    LoadedCore()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(sched_getcpu(), &set);
        sched_setaffinity(0, sizeof(set), &set);
        for (int i = 0; i < BusyThreads; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~LoadedCore()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

int runBurst(const char *scenario)
{
    Bench bench;
    if (!bench.start()) {
        std::printf("%s: could not connect the main window to the scripted mixer\n", scenario);
        bench.finish();
        return 1;
    }
    bench.burst(scenario);
    bench.finish();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool loaded = argc > 1 && qstrcmp(argv[1], "--loaded") == 0;
    std::unique_ptr<LoadedCore> load;
    if (loaded)
        load = std::make_unique<LoadedCore>();   // before any thread of Qt's
    bench::offscreenByDefault();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    QApplication app(argc, argv);
    if (loaded)
        return runBurst("loaded core");
    const int result = runBurst("idle machine");
    std::fflush(stdout);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--loaded")});
    if (!child.waitForFinished(120000)) {
        std::printf("loaded core: the child run did not finish\n");
        child.kill();
        child.waitForFinished();
        return 1;
    }
    const QByteArray figures = child.readAllStandardOutput();
    std::fwrite(figures.constData(), 1, size_t(figures.size()), stdout);
    return result == 0 && child.exitCode() == 0 ? 0 : 1;
}
