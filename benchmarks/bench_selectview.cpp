// Figures of the overview page (offscreen):
//  - building the page: form and bindings, ~1400 objects (target under 150 ms);
//  - refreshAll from a loaded store (target under 10 ms);
//  - one fader push to the screen (target under 1 ms);
//  - one status frame redrawing the page's 52 meters (target under 3 ms).
// The whole program's start-up with this page first, against bare Qt
// programs, is bench_startup's. Prints its results; not run by CTest.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

#include "../tests/tst_e2efixture.h"
#include "bench_measure.h"
#include "dslider.h"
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

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    std::printf("Overview page (offscreen)\n");
    pageFigures();
    WindowBench().run();
    return 0;
}
