// Start-up time and memory: from process start to the main window's first
// paint (offscreen), and the resident memory at that moment.
//
// The benchmark runs itself as child processes, one start each, so every
// figure is a fresh process: the parent takes the monotonic clock just before
// it starts a child, the child reports the monotonic clock at its first paint.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "mainwindow.h"
#include "qsingleapplication.h"
#include "startup.h"

#include "bench_measure.h"

namespace {

using bench::median;
using bench::monotonicNs;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts.at(1).toDouble() / 1024.0;
        }
    }
    return -1;
}

// Notes the first paint of any widget of the window, then ends the run once
// that frame is complete.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, qint64 mainNs)
        : QObject(window), m_window(window), m_mainNs(mainNs) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_window || m_window->isAncestorOf(w)) {
                m_seen = true;
                m_paintNs = monotonicNs();
                m_rss = residentMb();
                QTimer::singleShot(0, this, [this]() {
                    const qint64 doneNs = monotonicNs();
                    std::printf("CHILD paint_ns=%lld done_ns=%lld main_ns=%lld rss_mb=%.1f\n",
                                static_cast<long long>(m_paintNs), static_cast<long long>(doneNs),
                                static_cast<long long>(m_mainNs), m_rss);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    qint64 m_mainNs;
    qint64 m_paintNs = 0;
    double m_rss = 0;
    bool m_seen = false;
};

// One start, as the program's main does it, with the probe on the window.
int runChild(int argc, char **argv, qint64 mainNs)
{
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 2;
    return runMainWindow(app, [&app, mainNs](MainWindow &window) {
        // A child of the window: it leaves the application's filters with it.
        app.installEventFilter(new FirstPaint(&window, mainNs));
        QTimer::singleShot(20000, &app, []() { QCoreApplication::exit(3); });
    });
}

struct Sample
{
    double toPaintMs;
    double toFrameMs;
    double fromMainMs;
    double rssMb;
};

bool runOnce(const QString &program, const QString &language, Sample &sample)
{
    QTemporaryDir work;
    QProcess child;
    bench::prepareChild(child, work, language);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 startNs = monotonicNs();
    child.start(program, {QStringLiteral("--child")});
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("CHILD "))
            continue;
        long long paint = 0, done = 0, mainNs = 0;
        double rss = 0;
        if (std::sscanf(line.constData(), "CHILD paint_ns=%lld done_ns=%lld main_ns=%lld rss_mb=%lf",
                        &paint, &done, &mainNs, &rss) != 4)
            return false;
        sample.toPaintMs = (paint - startNs) / 1e6;
        sample.toFrameMs = (done - startNs) / 1e6;
        sample.fromMainMs = (paint - mainNs) / 1e6;
        sample.rssMb = rss;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 mainNs = monotonicNs();
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--child") == 0)
            return runChild(argc, argv, mainNs);

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const int runs = 7;
    std::printf("Start-up to the main window's first paint (offscreen), %d fresh processes per language\n", runs);
    std::printf("target: under 500 ms and under 120 MB\n");
    for (const QString &language : {QStringLiteral("0"), QStringLiteral("1")}) {
        std::vector<double> paint, frame, fromMain, rss;
        for (int r = 0; r < runs; ++r) {
            Sample s{};
            if (!runOnce(program, language, s)) {
                std::printf("language %s run %d: no figure (child failed)\n", qPrintable(language), r + 1);
                continue;
            }
            paint.push_back(s.toPaintMs);
            frame.push_back(s.toFrameMs);
            fromMain.push_back(s.fromMainMs);
            rss.push_back(s.rssMb);
            std::printf("language %s run %d: first paint %.1f ms after process start (%.1f ms after main), "
                        "frame complete %.1f ms, resident %.1f MB\n",
                        qPrintable(language), r + 1, s.toPaintMs, s.fromMainMs, s.toFrameMs, s.rssMb);
        }
        if (paint.empty())
            continue;
        const double p = median(paint);
        const double m = median(rss);
        std::printf("language %s median: first paint %.1f ms (%s), frame complete %.1f ms, resident %.1f MB (%s)\n",
                    qPrintable(language), p, p < 500 ? "within target" : "OVER target", median(frame), m,
                    m < 120 ? "within target" : "OVER target");
    }
    return 0;
}
