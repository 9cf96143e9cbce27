// Figures of the main window against the scripted mixer over 127.0.0.1:
//  - full load: the device dump from its arrival to every page refreshed
//    (target under 50 ms);
//  - status frames: the cost of one status frame, i.e. store, 43 title
//    meters, the visible page's meters and the MP3 labels (target under 3 ms).
// Prints its results; not run by CTest. Debug lines are filtered off, as in
// the tests.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include "../tests/tst_e2efixture.h"
#include "bench_measure.h"
#include "communicationexecute.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::print;

class Bench : public E2eBase
{
public:
    bool start()
    {
        if (!setUp())
            return false;
        bench::showExposed(window.get());
        return connectAndLoad(8000);
    }

    void finish() { tearDown(); }

    // The handler alone, called the way the link's queued signal calls it.
    void fullLoadHandler(const char *what, bool channelPage)
    {
        if (channelPage)
            window->enterInterface(5);
        else
            window->enterMain();
        const QByteArray a = DumpFixture::payload(DumpFixture::patternBody(3));
        const QByteArray b = DumpFixture::payload(DumpFixture::patternBody(4));
        std::vector<double> ms;
        for (int i = 0; i < 60; ++i) {
            const QByteArray &payload = i % 2 ? a : b;
            QElapsedTimer t;
            t.start();
            window->onResponseHandle(payload);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        // The figure counts only if the dump really went into the store.
        const QStringList wrong = DumpFixture::mismatches(a.mid(2));
        if (!wrong.isEmpty())
            std::printf("full load: the store does not hold the dump (%s)\n", qPrintable(wrong.first()));
        print(what, ms, 50);
    }

    // Over the wire: from the link worker's delivery of the dump frame (in
    // its own thread) to the end of the window's handling of it.
    void fullLoadWire()
    {
        window->enterMain();
        communication::CommunicationExecute *link = Probe::link(window.get());
        if (!link) {
            std::printf("full load over the wire: link worker not found\n");
            return;
        }
        std::atomic<qint64> arrived{0};
        qint64 handled = 0;
        bool dumpSeen = false;
        auto isDump = [](const QByteArray &p) { return p.size() > 2 && quint8(p.at(0)) == 0xF2 && p.at(1) == 0; };
        const auto c1 = QObject::connect(link, &communication::CommunicationExecute::response, link,
                                         [&arrived, isDump](const QByteArray &p) {
                                             if (isDump(p))
                                                 arrived = Clock::now().time_since_epoch().count();
                                         },
                                         Qt::DirectConnection);
        // Connected after the window's own connection to the tick's batch:
        // runs right after its handler. A blocking event loop wakes at once
        // for the queued call (a polling wait would add its own sleep to the
        // figure).
        QEventLoop loop;
        const auto c2 = QObject::connect(link, &communication::CommunicationExecute::responseBatch, window.get(),
                                         [&handled, &dumpSeen, &loop, isDump](const communication::LinkBatch &batch) {
                                             if (std::any_of(batch.payloads().begin(), batch.payloads().end(), isDump)) {
                                                 handled = Clock::now().time_since_epoch().count();
                                                 dumpSeen = true;
                                                 loop.quit();
                                             }
                                         },
                                         Qt::QueuedConnection);
        std::vector<double> ms;
        for (int i = 0; i < 30; ++i) {
            dumpSeen = false;
            mixer->push(DumpFixture::payload(DumpFixture::patternBody(quint32(10 + i % 2))));
            // This iteration's own guard: one left running from an earlier
            // iteration would end a later wait early.
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            guard.start(3000);
            loop.exec();
            guard.stop();
            if (!dumpSeen) {
                std::printf("full load over the wire: dump %d not handled\n", i);
                break;
            }
            ms.push_back(double(handled - arrived.load()) / 1e6);
        }
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        if (!ms.empty())
            print("full load, worker delivery to pages refreshed (overview)", ms, 50);
    }

    ScriptedMixer::Status status(int i) const
    {
        ScriptedMixer::Status s;
        for (int m = 0; m < 53; ++m)
            s.meters[m] = (i * 7 + m * 3) % 128;
        s.mainRight = (i * 5) % 128;
        s.mp3Present = 1;
        s.mp3State = 1;
        s.fileCount = 120;
        s.currentFile = 1 + i % 120;
        s.seconds = i % 3600;
        s.totalSeconds = 3600;
        s.song = QByteArrayLiteral("A song with a fairly long name.mp3");
        return s;
    }

    // withPaint: the window's pending repaints are carried out as well.
    void statusFrames(const char *what, bool channelPage, bool withPaint)
    {
        if (channelPage)
            window->enterInterface(5);
        else
            window->enterMain();
        std::vector<QByteArray> payloads;
        for (int i = 0; i < 200; ++i)
            payloads.push_back(QByteArray(1, char(0xF5)) + ScriptedMixer::statusBody(status(i)));
        QCoreApplication::processEvents();
        std::vector<double> ms;
        for (const QByteArray &p : payloads) {
            QElapsedTimer t;
            t.start();
            window->onResponseHandle(p);
            if (withPaint)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            if (!withPaint)
                QCoreApplication::processEvents();
        }
        print(what, ms, 3);
    }

};

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    QApplication app(argc, argv);
    Bench bench;
    if (!bench.start()) {
        std::printf("could not connect the main window to the scripted mixer\n");
        bench.finish();
        return 1;
    }
    bench.fullLoadHandler("full load, handler (overview current)", false);
    bench.fullLoadHandler("full load, handler (channel page current)", true);
    bench.fullLoadWire();
    bench.statusFrames("status frame, handler (overview current)", false, false);
    bench.statusFrames("status frame, handler + repaint (overview current)", false, true);
    bench.statusFrames("status frame, handler (channel page current)", true, false);
    bench.statusFrames("status frame, handler + repaint (channel page current)", true, true);
    bench.finish();
    return 0;
}
