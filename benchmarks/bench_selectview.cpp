// Figures of the overview page (offscreen):
//  - building the page: form and bindings, ~1400 objects (target under 150 ms);
//  - refreshAll from a loaded store (target under 10 ms);
//  - one fader push to the screen (target under 1 ms);
//  - one status frame redrawing the page's 52 meters (target under 3 ms);
//  - the whole program's start-up with this page against a bare Qt program
//    that creates and paints as many widgets (target: at most twice).
// The start-up figures come from fresh child processes, timed from just
// before the parent starts each child to the end of the child's first frame.
// Prints its results; not run by CTest.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "../tests/tst_e2efixture.h"
#include "bench_measure.h"
#include "dslider.h"
#include "qsingleapplication.h"
#include "startup.h"
#include "ui_selectview.h"

namespace {

using bench::print;
using bench::settleNow;
using bench::spread;
using bench::timed;

using bench::monotonicNs;

double ms(qint64 ns) { return double(ns) / 1e6; }

// A window's new size reaches it as a window-system event, which only the
// event loop delivers.
void resized(QWidget &w)
{
    QCoreApplication::processEvents();
    settleNow(&w);
}

int objectCount(QWidget *w) { return w->findChildren<QObject *>().size(); }

// ---- in-process figures ----

void pageFigures()
{
    QTemporaryDir work;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    QDir().mkpath(QStringLiteral("translations"));

    // Building.
    {
        // Each run builds one and, outside the figure, destroys it again.
        std::vector<double> form, page, destroy;
        int objects = 0;
        for (int i = 0; i < 15; ++i) {
            auto *w = new QWidget;
            Ui_SelectView ui;
            qint64 t0 = monotonicNs();
            ui.setupUi(w);
            form.push_back(ms(monotonicNs() - t0));
            delete w;

            t0 = monotonicNs();
            auto *view = new SelectView;
            page.push_back(ms(monotonicNs() - t0));
            objects = objectCount(view);
            t0 = monotonicNs();
            delete view;
            destroy.push_back(ms(monotonicNs() - t0));
        }
        std::printf("page objects (widgets, layouts and Qt's own parts): %d\n", objects);
        print("form alone (Ui_SelectView::setupUi)", form, 0);
        print("building the page: form and bindings", page, 150);
        print("  its destruction", destroy, 0);
    }

    const QByteArray dumpA = DumpFixture::patternBody(1);
    const QByteArray dumpB = DumpFixture::patternBody(7);
    AllData::parseDeviceDump(dumpA);

    SelectView view;
    view.resize(1321, 653);
    bench::showExposed(&view);
    settleNow(&view);

    // Refresh.
    {
        const qint64 t0 = monotonicNs();
        view.refreshAll();
        const double first = ms(monotonicNs() - t0);
        settleNow(&view);
        std::printf("%-62s %8.3f ms (once: every button takes its look from the store)\n",
                    "first refreshAll after construction", first);
        print("refreshAll, store unchanged since the last refresh", timed(50, {}, [&] { view.refreshAll(); }), 10);
        int n = 0;
        print("refreshAll, a different dump loaded before each", timed(50, [&] {
            AllData::parseDeviceDump(++n % 2 ? dumpB : dumpA);
        }, [&] { view.refreshAll(); }), 10);
        print("  the same with its repaint", timed(50, [&] { AllData::parseDeviceDump(++n % 2 ? dumpB : dumpA); },
                                                  [&] {
                                                      view.refreshAll();
                                                      settleNow(&view);
                                                  }),
              0);
        // Every switch of the page turned over before each refresh: all 453
        // state buttons take a new look.
        print("refreshAll, every switch of the page turned over before each", timed(50, [&] {
            const int v = ++n % 2 ? 127 : 0;
            for (int c = 0; c < AllData::ChannelCount; ++c)
                AllData::withRecord(c, [v](auto &r) { r.mute = r.pfl = v; });
            for (InputChannelData &in : AllData::inputChannels) {
                in.phantom = in.toMainL = in.toMainR = v;
                for (int &sub : in.toSub)
                    sub = v;
            }
            for (OutputChannelData &out : AllData::outputChannels)
                out.toMainL = out.toMainR = v;
        }, [&] { view.refreshAll(); }), 10);
    }

    // One fader push: the store holds the new value, the page shows it.
    {
        int n = 0;
        print("fader push to the screen (setSynchronized + repaint)", timed(200, [&] {
            AllData::inputChannels[5].fader = ++n % 2 ? 100 : 200;
        }, [&] {
            view.setSynchronized(MsgFader, 5, 0);
            settleNow(&view);
        }), 1);
    }

    // One status frame: new levels in the store, the page's meters redrawn.
    auto meters = [&view](const char *what) {
        int n = 0;
        print(what, timed(200, [&] {
            ++n;
            for (int c = 0; c < AllData::InputCount; ++c)
                for (int &m : AllData::inputChannels[c].meter)
                    m = (c * 7 + n * 13) % 128;
            for (int c = 0; c < AllData::EffectCount; ++c)
                for (int &m : AllData::effectChannels[c].meter)
                    m = (c * 11 + n * 17) % 128;
            for (int c = 0; c < AllData::OutputCount; ++c)
                for (int &m : AllData::outputChannels[c].meter)
                    m = (c * 5 + n * 19) % 128;
        }, [&] {
            view.UpdateVumeter();
            settleNow(&view);
        }), 3);
    };
    meters("status frame, 52 meters updated, those in sight repainted");
    view.resize(1920, 900);   // a full-HD-wide window: 21 source strips in sight
    resized(view);
    meters("  the same on a page 1920 px wide");
    view.resize(2900, 900);   // every source strip in sight
    resized(view);
    meters("  the same with all 32 source strips in sight");

    QDir::setCurrent(oldCwd);
}

// The push through the whole window, connected over 127.0.0.1: decoded,
// stored, every page told, the overview repainted.
class WindowBench : public E2eBase
{
public:
    void run()
    {
        if (!setUp()) {
            std::printf("fader push through the window: no test mixer\n");
            return;
        }
        bench::showExposed(window.get());
        if (!connectAndLoad(8000)) {
            std::printf("fader push through the window: connection failed\n");
            tearDown();
            return;
        }
        settleNow(window.get());
        int n = 0;
        print("fader push to the screen through the main window", timed(200, {}, [&] {
            QByteArray push("\x01\x05", 2);   // fader of CH6
            push.append(char(++n % 2 ? 100 : 200));
            window->onResponseHandle(push);
            settleNow(window.get());
        }), 1);
        if (Probe::selectView(window.get())->form().horizontalSlider[5]->value() != (n % 2 ? 100 : 200))
            std::printf("fader push through the window: the fader did not follow\n");
        tearDown();
    }
};

// ---- start-up, child side ----

// Reports the end of the first frame the window paints, then quits.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_window || m_window->isAncestorOf(w)) {
                m_seen = true;
                QTimer::singleShot(0, this, [this] {
                    const QList<QWidget *> all = m_window->findChildren<QWidget *>();
                    const long long styled = std::count_if(all.begin(), all.end(),
                                                           [](QWidget *w) { return !w->styleSheet().isEmpty(); });
                    std::printf("CHILD done_ns=%lld widgets=%d styled=%lld\n", static_cast<long long>(monotonicNs()),
                                all.size() + 1, styled);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

int runProgramChild(int argc, char **argv)
{
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 2;
    return runMainWindow(app, [&app](MainWindow &window) {
        app.installEventFilter(new FirstFrame(&window));
        QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    });
}

// A bare program: one window, as many plain widgets as the program has, all
// of them in sight, shown as the program shows its window; the first
// `styled` of them with a style sheet of their own, as long as the page's.
int runBareChild(int argc, char **argv, int widgets, int styled)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const int columns = 60;
    const QString buttonSheet = QStringLiteral(
        "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0, 0,0);\n\t\n"
        "\tbackground-color: rgb(229, 74, 74);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(255, 79, 79);"
        "\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}");
    const QString labelSheet = QStringLiteral("QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}");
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
    app.installEventFilter(new FirstFrame(&window));
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}

// ---- start-up, parent side ----

bool runChild(const QString &program, const QStringList &arguments, double &toFrameMs, int &widgets, int &styled)
{
    QTemporaryDir work;
    QProcess child;
    bench::prepareChild(child, work, QStringLiteral("0"));
    const qint64 startNs = monotonicNs();
    child.start(program, arguments);
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        long long done = 0;
        if (std::sscanf(line.constData(), "CHILD done_ns=%lld widgets=%d styled=%d", &done, &widgets, &styled) == 3) {
            toFrameMs = ms(done - startNs);
            return true;
        }
    }
    return false;
}

void startupFigures(const QString &program)
{
    const int runs = 7;
    int widgets = 0;
    int styled = 0;
    auto series = [&](const QStringList &arguments) {
        std::vector<double> out;
        for (int r = 0; r < runs; ++r) {
            double t = 0;
            int w = 0, s = 0;
            if (runChild(program, arguments, t, w, s))
                out.push_back(t);
            if (arguments.first() == QLatin1String("--child-program")) {
                widgets = w;
                styled = s;
            }
        }
        return out;
    };
    const std::vector<double> whole = series({QStringLiteral("--child-program")});
    if (whole.empty()) {
        std::printf("start-up: the program's child gave no figure\n");
        return;
    }
    const std::vector<double> bare = series({QStringLiteral("--child-bare"), QString::number(widgets), QStringLiteral("0")});
    const std::vector<double> styledBare =
        series({QStringLiteral("--child-bare"), QString::number(widgets), QString::number(styled)});
    std::printf("start-up to the end of the first frame, %d fresh processes each; the window has %d widgets, "
                "%d of them with a style sheet of their own\n",
                runs, widgets, styled);
    print("the whole program, overview page first", whole, 0);
    if (bare.empty() || styledBare.empty()) {
        std::printf("start-up: a bare child gave no figure\n");
        return;
    }
    print("a bare Qt program creating and painting as many plain widgets", bare, 0);
    print("  the same with as many widgets carrying a style sheet", styledBare, 0);
    const double ratio = spread(whole).median / spread(bare).median;
    const double styledRatio = spread(whole).median / spread(styledBare).median;
    std::printf("%-62s %8.2f x (target at most 2 x: %s)\n", "ratio to the bare program", ratio,
                ratio <= 2.0 ? "met" : "MISSED");
    std::printf("%-62s %8.2f x\n", "ratio to the bare program with style sheets", styledRatio);
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--child-program") == 0)
            return runProgramChild(argc, argv);
        if (qstrcmp(argv[i], "--child-bare") == 0 && i + 2 < argc)
            return runBareChild(argc, argv, QByteArray(argv[i + 1]).toInt(), QByteArray(argv[i + 2]).toInt());
    }

    bench::offscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    std::printf("Overview page (offscreen)\n");
    pageFigures();
    WindowBench().run();
    startupFigures(QCoreApplication::applicationFilePath());
    return 0;
}
