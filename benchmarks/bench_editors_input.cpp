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

namespace {

struct Figures
{
    double median, p90, max;
};

Figures figures(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    auto at = [&v](double p) { return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))]; };
    return {at(0.5), at(0.9), v.back()};
}

void print(const char *what, const std::vector<double> &ms, double target)
{
    const Figures f = figures(ms);
    std::printf("%-52s median %8.3f ms  p90 %8.3f ms  max %8.3f ms  (%zu runs, target < %.0f ms: %s)\n", what,
                f.median, f.p90, f.max, ms.size(), target, f.median < target ? "met" : "MISSED");
}

// Enters ch, coming from channel from, and carries out the repaint it causes.
std::vector<double> entering(MainView &page, int ch, int from, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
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
        QElapsedTimer t;
        t.start();
        page.enterChannel(ch);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

std::vector<double> bandPushes(MainView &page, int ch, int runs)
{
    page.enterChannel(ch);
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        AllData::inputChannels[ch].eqGain[i % 4] = (i * 11) % 241;
        QElapsedTimer t;
        t.start();
        page.setSynchronized(MsgEqBand, ch, i % 4);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    QApplication app(argc, argv);
    DumpFixture::clearStore();
    MainView page;
    page.resize(1280, 720);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        std::printf("the page was not exposed; repaint figures may be low\n");
    QCoreApplication::processEvents();

    const int runs = 100;
    print("enterChannel ST1 (24), coming from CH6", entering(page, 24, 5, runs), 20);
    print("enterChannel ST2 (25), coming from ST1", entering(page, 25, 24, runs), 20);
    print("enterChannel DIG (26), coming from ST1", entering(page, 26, 24, runs), 20);
    print("enterChannel RET (27), coming from DIG", entering(page, 27, 26, runs), 20);
    print("pushed EQ band into the shown RET editor", bandPushes(page, 27, runs), 20);
    return 0;
}
