// Start-up, offscreen, each figure from a fresh process:
//  - from process start to the main window's first painted frame, against two
//    bare Qt programs that create and paint as many widgets as the whole window
//    has once every piece is built: plain ones, and ones that each carry a style
//    sheet of their own (target: at most 1.25 times the latter);
//  - resident and peak memory at the first paint (target: under 45 MB);
//  - when the pieces built after the first frame are all there;
//  - the first entry into the channel page and into each editor kind, once
//    the window has built its pieces, and when the operator gets there first
//    (target: under 16 ms each).
// The parent takes the monotonic clock just before it starts a child; the
// child reports the clock at its first paint and after the frame. Rounds are
// interleaved (another build's bench_startup given with --compare, this one,
// the floors) and medians reported, since the machine is shared. For a
// steady second opinion, count instructions to the first frame:
//   valgrind --tool=callgrind bench_startup --child-frame
//   valgrind --tool=callgrind bench_startup --child-bare 2415 2415
// Prints its results; not run by CTest.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_measure.h"
#include "channeleditor.h"
#include "mainwindow.h"
#include "qsingleapplication.h"
#include "startup.h"
#include "tone.h"

namespace {

using bench::median;
using bench::monotonicNs;

double ms(qint64 ns) { return double(ns) / 1e6; }

// VmRSS (resident now) or VmHWM (resident at its highest), in MB.
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts.at(1).toDouble() / 1024.0;
        }
    }
    return -1;
}

// The channels entered, in order: the channel page first (a mono input),
// then one channel of every other editor kind.
const int EntryChannels[] = {3, 24, 26, 27, 29, 35, 41, 42};
const char *const EntryNames[] = {"channel page (mono input)", "stereo input", "digital input", "effect return",
                                  "effect processor", "group output", "aux output", "main output"};
const int EntryCount = int(sizeof(EntryChannels) / sizeof(EntryChannels[0]));

// One entry and the frame it paints, named so that callgrind can count the
// first entry (--toggle-collect='*enterChannelPage*') and the others
// (--toggle-collect='*enterEditorKind*') apart.
Q_NEVER_INLINE void enterChannelPage(MainWindow *window, int ch)
{
    window->enterInterface(ch);
    bench::settleNow(window);
}

Q_NEVER_INLINE void enterEditorKind(MainWindow *window, int ch)
{
    window->enterInterface(ch);
    bench::settleNow(window);
}

bool allPiecesThere(QWidget *window)
{
    return window->findChildren<ChannelEditor *>().size() == 8 && window->findChild<Tone *>();
}

// Also built from an older tree, whose window builds everything at once.
#if __has_include("latebuild.h")
bool stillBuilding(MainWindow *window) { return window->buildingPieces(); }
#else
bool stillBuilding(MainWindow *) { return false; }
#endif

// Notes the first paint of any widget of the window; after that frame, and
// once the pieces are there (at once when early), enters each editor kind.
class FirstPaint : public QObject
{
public:
    // What follows the first frame: waiting for the pieces and entering
    // the channels, entering them at once, or nothing (a run to count
    // instructions up to the first frame).
    enum class Then { Wait, Enter, Exit };
    FirstPaint(MainWindow *window, qint64 mainNs, Then then)
        : QObject(window), m_window(window), m_mainNs(mainNs), m_then(then) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_window || m_window->isAncestorOf(w)) {
                m_seen = true;
                m_paintNs = monotonicNs();
                m_rss = statusMb("VmRSS:");
                m_peak = statusMb("VmHWM:");
                QTimer::singleShot(0, this, [this] {
                    m_doneNs = monotonicNs();
                    if (m_then == Then::Wait)
                        waitForPieces();
                    else
                        finish();
                });
            }
        }
        return false;
    }

private:
    void waitForPieces()
    {
        if (!allPiecesThere(m_window)) {
            QTimer::singleShot(1, this, [this] { waitForPieces(); });
            return;
        }
        m_builtNs = monotonicNs();
        waitForQuiet();
    }

    // Whatever else the window does while it waits comes first.
    void waitForQuiet()
    {
        if (stillBuilding(m_window)) {
            QTimer::singleShot(1, this, [this] { waitForQuiet(); });
            return;
        }
        finish();
    }

    void finish()
    {
        std::string entries;
        for (int ch : EntryChannels) {
            if (m_then == Then::Exit)
                break;
            QElapsedTimer t;
            t.start();
            (ch == EntryChannels[0] ? enterChannelPage : enterEditorKind)(m_window, ch);
            entries += (entries.empty() ? "" : ",") + std::to_string(double(t.nsecsElapsed()) / 1e6);
        }
        const QList<QWidget *> all = m_window->findChildren<QWidget *>();
        const long long styled =
            std::count_if(all.begin(), all.end(), [](QWidget *w) { return !w->styleSheet().isEmpty(); });
        std::printf("CHILD main_ns=%lld paint_ns=%lld done_ns=%lld built_ns=%lld rss_mb=%.1f peak_mb=%.1f "
                    "widgets=%d styled=%lld entries=%s\n",
                    static_cast<long long>(m_mainNs), static_cast<long long>(m_paintNs),
                    static_cast<long long>(m_doneNs), static_cast<long long>(m_builtNs), m_rss, m_peak,
                    int(all.size()) + 1, styled, entries.c_str());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    MainWindow *m_window;
    qint64 m_mainNs;
    Then m_then;
    qint64 m_paintNs = 0;
    qint64 m_doneNs = 0;
    qint64 m_builtNs = 0;
    double m_rss = 0;
    double m_peak = 0;
    bool m_seen = false;
};

// One start, as the program's main does it, with the probe on the window.
int runChild(int argc, char **argv, qint64 mainNs, FirstPaint::Then then)
{
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 2;
    return runMainWindow(app, [&app, mainNs, then](MainWindow &window) {
        // A child of the window: it leaves the application's filters with it.
        app.installEventFilter(new FirstPaint(&window, mainNs, then));
        QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    });
}

// Reports the end of a bare window's first frame.
class BareFrame : public QObject
{
public:
    BareFrame(QWidget *window, qint64 mainNs) : QObject(window), m_window(window), m_mainNs(mainNs) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_window || m_window->isAncestorOf(w)) {
                m_seen = true;
                const qint64 paintNs = monotonicNs();
                const double rss = statusMb("VmRSS:");
                const double peak = statusMb("VmHWM:");
                QTimer::singleShot(0, this, [this, paintNs, rss, peak] {
                    std::printf("CHILD main_ns=%lld paint_ns=%lld done_ns=%lld built_ns=0 rss_mb=%.1f peak_mb=%.1f "
                                "widgets=%d styled=0 entries=\n",
                                static_cast<long long>(m_mainNs), static_cast<long long>(paintNs),
                                static_cast<long long>(monotonicNs()), rss, peak,
                                int(m_window->findChildren<QWidget *>().size()) + 1);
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
    bool m_seen = false;
};

// A bare program: one maximised window with widgets - 1 labels and tool
// buttons, all in sight; the first `styled` of them with a style sheet of
// their own.
int runBareChild(int argc, char **argv, qint64 mainNs, int widgets, int styled)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const int columns = 60;
    // One rule each, like most of the pages' own sheets.
    const QString buttonSheet = QStringLiteral(
        "QToolButton{border-radius: 3px;color: rgb(150,150,150);background-color: rgb(60, 60,60);}");
    const QString labelSheet = QStringLiteral("QLabel{border:1px solid rgb(194, 194, 194);border-radius:2px;}");
    for (int i = 0; i < widgets - 1; ++i) {
        QWidget *w;
        if (i % 2) {
            w = new QLabel(QStringLiteral("L%1").arg(i % 100), &window);
            if (i < styled)
                w->setStyleSheet(labelSheet);
        } else {
            w = new QToolButton(&window);
            if (i < styled)
                w->setStyleSheet(buttonSheet);
        }
        grid->addWidget(w, i / columns, i % columns);
    }
    app.installEventFilter(new BareFrame(&window, mainNs));
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}

// ---- parent side ----

struct Sample
{
    double paintMs = 0;     // process start to the first paint
    double frameMs = 0;     // to the end of the first frame
    double builtMs = 0;     // to every piece built (0: none reported)
    double rssMb = 0;
    double peakMb = 0;
    int widgets = 0;
    int styled = 0;
    std::vector<double> entries;
};

bool runOnce(const QString &program, const QStringList &arguments, const QString &language, Sample &s)
{
    QTemporaryDir work;
    QProcess child;
    bench::prepareChild(child, work, language);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 startNs = monotonicNs();
    child.start(program, arguments);
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("CHILD "))
            continue;
        std::map<std::string, QByteArray> v;
        for (const QByteArray &field : line.mid(6).split(' ')) {
            const int eq = field.indexOf('=');
            if (eq > 0)
                v[field.left(eq).toStdString()] = field.mid(eq + 1);
        }
        const qint64 paint = v["paint_ns"].toLongLong();
        const qint64 done = v["done_ns"].toLongLong();
        const qint64 built = v["built_ns"].toLongLong();
        if (paint <= 0 || done <= 0)
            return false;
        s.paintMs = ms(paint - startNs);
        s.frameMs = ms(done - startNs);
        s.builtMs = built > 0 ? ms(built - startNs) : 0;
        s.rssMb = v["rss_mb"].toDouble();
        s.peakMb = v["peak_mb"].toDouble();
        s.widgets = v["widgets"].toInt();
        s.styled = v["styled"].toInt();
        for (const QByteArray &e : v["entries"].split(','))
            if (!e.isEmpty())
                s.entries.push_back(e.toDouble());
        return true;
    }
    return false;
}

struct Series
{
    const char *name;
    std::vector<Sample> samples;

    std::vector<double> of(double Sample::*field) const
    {
        std::vector<double> out;
        for (const Sample &s : samples)
            out.push_back(s.*field);
        return out;
    }
    double med(double Sample::*field) const { return samples.empty() ? 0 : median(of(field)); }
    double entry(int i) const
    {
        std::vector<double> out;
        for (const Sample &s : samples)
            if (int(s.entries.size()) > i)
                out.push_back(s.entries[size_t(i)]);
        return out.empty() ? -1 : median(out);
    }
};

void printSeries(const Series &s)
{
    if (s.samples.empty()) {
        std::printf("%-44s no figure (child failed)\n", s.name);
        return;
    }
    std::printf("%-44s first paint %7.1f ms, frame complete %7.1f ms", s.name, s.med(&Sample::paintMs),
                s.med(&Sample::frameMs));
    if (s.med(&Sample::builtMs) > 0)
        std::printf(", all pieces %7.1f ms", s.med(&Sample::builtMs));
    std::printf(", resident %.1f MB, peak %.1f MB (median of %zu)\n", s.med(&Sample::rssMb), s.med(&Sample::peakMb),
                s.samples.size());
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 mainNs = monotonicNs();
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0)
            return runChild(argc, argv, mainNs, FirstPaint::Then::Wait);
        if (qstrcmp(argv[i], "--child-early") == 0)
            return runChild(argc, argv, mainNs, FirstPaint::Then::Enter);
        // For callgrind: valgrind --tool=callgrind bench_startup --child-frame
        if (qstrcmp(argv[i], "--child-frame") == 0)
            return runChild(argc, argv, mainNs, FirstPaint::Then::Exit);
        if (qstrcmp(argv[i], "--child-bare") == 0 && i + 2 < argc)
            return runBareChild(argc, argv, mainNs, QByteArray(argv[i + 1]).toInt(), QByteArray(argv[i + 2]).toInt());
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QString other;
    int runs = 7;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--compare"))
            other = args.at(i + 1);
        if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(i + 1).toInt());
    }

    // The widget count of the whole window, every piece built, sizes the floors.
    Sample probe;
    if (!runOnce(self, {QStringLiteral("--child")}, QStringLiteral("0"), probe)) {
        std::printf("start-up: the program's child gave no figure\n");
        return 1;
    }
    const int widgets = probe.widgets;
    const QString count = QString::number(widgets);

    Series older{"another build (--compare), language 0", {}};
    Series olderEn{"another build (--compare), language 1", {}};
    Series chinese{"this build, language 0", {}};
    Series english{"this build, language 1", {}};
    Series early{"this build, channels entered at once", {}};
    Series plain{"bare program, plain widgets", {}};
    Series styled{"bare program, each widget with its own sheet", {}};
    for (int r = 0; r < runs; ++r) {
        Sample s;
        if (!other.isEmpty() && runOnce(other, {QStringLiteral("--child")}, QStringLiteral("0"), s))
            older.samples.push_back(s);
        if (runOnce(self, {QStringLiteral("--child")}, QStringLiteral("0"), s = Sample()))
            chinese.samples.push_back(s);
        if (runOnce(self, {QStringLiteral("--child-bare"), count, QStringLiteral("0")}, QStringLiteral("0"), s = Sample()))
            plain.samples.push_back(s);
        if (runOnce(self, {QStringLiteral("--child-bare"), count, count}, QStringLiteral("0"), s = Sample()))
            styled.samples.push_back(s);
        if (!other.isEmpty() && runOnce(other, {QStringLiteral("--child")}, QStringLiteral("1"), s = Sample()))
            olderEn.samples.push_back(s);
        if (runOnce(self, {QStringLiteral("--child")}, QStringLiteral("1"), s = Sample()))
            english.samples.push_back(s);
        if (runOnce(self, {QStringLiteral("--child-early")}, QStringLiteral("0"), s = Sample()))
            early.samples.push_back(s);
    }

    std::printf("Start-up to the main window's first painted frame (offscreen), %d interleaved rounds of fresh "
                "processes; the whole window has %d widgets, %d with a style sheet of their own\n",
                runs, widgets, probe.styled);
    for (const Series *s : {&older, &olderEn, &chinese, &english, &early, &plain, &styled})
        if (s != &older && s != &olderEn ? true : !other.isEmpty())
            printSeries(*s);

    const double floorPlain = plain.med(&Sample::frameMs);
    const double floorStyled = styled.med(&Sample::frameMs);
    for (const Series *s : {&chinese, &english, &older, &olderEn}) {
        if (s->samples.empty() || floorPlain <= 0 || floorStyled <= 0)
            continue;
        const double frame = s->med(&Sample::frameMs);
        std::printf("%-44s %5.2f x the bare program with sheets (target at most 1.25 x: %s), %5.2f x the plain one\n",
                    s->name, frame / floorStyled, frame / floorStyled <= 1.25 ? "met" : "MISSED",
                    frame / floorPlain);
    }
    if (!older.samples.empty() && !chinese.samples.empty())
        std::printf("%-44s %5.2f x the other build's start-up\n", "this build, language 0",
                    chinese.med(&Sample::frameMs) / older.med(&Sample::frameMs));
    for (const Series *s : {&chinese, &older})
        if (!s->samples.empty())
            std::printf("%-44s peak memory at the first paint %.1f MB (target under 45 MB: %s)\n", s->name,
                        s->med(&Sample::peakMb), s->med(&Sample::peakMb) < 45 ? "met" : "MISSED");

    std::printf("First entry, enterInterface and the frame it paints (target under 16 ms each):\n");
    std::printf("  %-28s %14s %18s %14s\n", "", "pieces built", "entered at once", "other build");
    for (int i = 0; i < EntryCount; ++i) {
        const double built = chinese.entry(i);
        std::printf("  %-28s %11.2f ms %15.2f ms", EntryNames[i], built, early.entry(i));
        if (!older.samples.empty())
            std::printf(" %11.2f ms", older.entry(i));
        std::printf("  (%s)\n", built >= 0 && built < 16 ? "met" : "MISSED");
    }
    return 0;
}
