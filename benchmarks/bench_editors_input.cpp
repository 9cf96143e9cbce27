// Figures of entering a channel on the channel page, shown and painted:
// MainView::enterChannel into the stereo (ST1, ST2), digital and return
// editors, each entered from another editor so that the stack really switches
// and the whole record is loaded (target under 20 ms each), and a push of a
// band into the shown editor for comparison.
// Prints its results; not run by CTest.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "alldata.h"
#include "dumpfixture.h"
#include "mainview.h"

#include "bench_measure.h"

namespace {

using bench::print;
using bench::timed;

// Enters ch, coming from channel from, and carries out the repaint it causes.
std::vector<double> entering(MainView &page, int ch, int from, int runs)
{
    int i = 0;
    return timed(runs, [&] {
        page.enterChannel(from);
        QCoreApplication::processEvents();
        // A different record each run: nothing the chart or the widgets kept can be reused.
        InputChannelData &r = AllData::inputChannels[ch];
        for (int b = 0; b < 4; ++b) {
            r.eqGain[b] = (i * 17 + b * 31) % 241;
            r.eqFreq[b] = (i * 97 + b * 700) % 2856;
            r.eqQ[b] = 3 + (i * 7 + b) % 148;
        }
        r.pan = i % 201;
        r.lowCutFreq = (i * 13) % 400;
        ++i;
    }, [&] {
        page.enterChannel(ch);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

std::vector<double> bandPushes(MainView &page, int ch, int runs)
{
    page.enterChannel(ch);
    QCoreApplication::processEvents();
    int i = 0;
    return timed(runs, [&] { AllData::inputChannels[ch].eqGain[i % 4] = (i * 11) % 241; }, [&] {
        page.setSynchronized(MsgEqBand, ch, i % 4);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ++i;
    });
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    QApplication app(argc, argv);
    DumpFixture::clearStore();
    MainView page;
    page.resize(1280, 720);
    bench::showExposed(&page);
    QCoreApplication::processEvents();

    const int runs = 100;
    print("enterChannel ST1 (24), coming from CH6", entering(page, 24, 5, runs), 20);
    print("enterChannel ST2 (25), coming from ST1", entering(page, 25, 24, runs), 20);
    print("enterChannel DIG (26), coming from ST1", entering(page, 26, 24, runs), 20);
    print("enterChannel RET (27), coming from DIG", entering(page, 27, 26, runs), 20);
    print("pushed EQ band into the shown RET editor", bandPushes(page, 27, runs), 20);
    return 0;
}
