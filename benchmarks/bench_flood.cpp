// Figures of the main window under a flood from the mixer, over 127.0.0.1. A
// mixer in a thread of its own answers the handshake and then, for up to
// 20 s, pushes parameter frames at a fixed rate while it reads nothing the
// program writes. Then a fresh mixer takes the same port and the window
// connects again. Printed: frames sent, read and handled, the time from the
// flood's end (or the link loss) to the window seeing the loss, the time from
// the next connect to the fresh mixer's handshake, and the process's peak
// memory. Not run by CTest.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "../tests/tst_e2efixture.h"
#include "bench_measure.h"
#include "communicationexecute.h"
#include "floodmixer.h"

namespace {

constexpr int FloodMs = 20000;
constexpr int FloodRate = 100000;          // frames per second
constexpr int LossWaitMs = 120000;         // how long the window may take to see the loss
constexpr double HandshakeTargetMs = 3000;
constexpr double MemoryTargetMb = 150;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line of /proc/self/status in MB ("VmHWM", "VmRSS").
double statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

class Bench : public E2eBase
{
public:
    int run()
    {
        if (!setUp()) {
            std::printf("could not set up the window\n");
            return 1;
        }
        bench::showExposed(window.get());
        const quint16 port = mixer->port();
        mixer->stop();
        FloodMixer flood;
        if (!flood.listen(port)) {
            std::printf("the flood mixer could not listen on %u\n", unsigned(port));
            return 1;
        }
        qint64 lossSeenAt = 0;
        // The loss is told in a box that does not block the window.
        window->setNoticeOpener([this, &lossSeenAt](QMessageBox &box) {
            const DialogRecord r = recordNotice(box);
            dialogs << r;
            if (!lossSeenAt && (r.text == e2e::qlabel("通信超时，请检查相应的接口!") || r.text == e2e::qlabel("USB断开 !")))
                lossSeenAt = nowNs();
        });

        communication::CommunicationExecute *link = Probe::link(window.get());
        std::atomic<qint64> read{0};
        std::atomic<qint64> lossAt{0};
        std::atomic<int> lossCode{0};
        QObject::connect(link, &communication::CommunicationExecute::response, link,
                         [&read](const QByteArray &) { ++read; }, Qt::DirectConnection);
        QObject::connect(link, &communication::CommunicationExecute::exception_signals, link,
                         [&lossAt, &lossCode](int code) {
                             if (!lossAt) {
                                 lossCode = code;
                                 lossAt = nowNs();
                             }
                         }, Qt::DirectConnection);
        qint64 handled = 0;
        QObject::connect(window.get(), &MainWindow::Synchronized_sign, window.get(), [&handled] { ++handled; });

        if (!chooseConnect() || !QTest::qWaitFor([this] { return Probe::connected(window.get()) && window->isEnabled(); }, 10000)) {
            std::printf("could not connect the window to the flood mixer\n");
            return 1;
        }
        // The operator works on a channel page.
        window->enterInterface(3);
        QCoreApplication::processEvents();
        const double rssBefore = statusMb("VmRSS");
        const qint64 readBefore = read;
        const qint64 handledBefore = handled;

        const qint64 floodStart = nowNs();
        flood.startFlood(FloodMixer::parameterPushes(), FloodRate, FloodMs);
        qint64 maxLag = 0;
        while (flood.flooding() && nowNs() - floodStart < qint64(FloodMs + 5000) * 1000000) {
            QTest::qWait(50);
            maxLag = qMax(maxLag, read - readBefore - (handled - handledBefore));
        }
        const qint64 floodEnd = flood.endedAt() ? flood.endedAt() : nowNs();
        const qint64 sent = flood.framesSent();
        flood.stop();
        const qint64 readDuring = read - readBefore;
        const qint64 handledDuring = handled - handledBefore;

        // The fresh mixer on the same port; the operator connects once the window shows the loss.
        mixer.reset(new ScriptedMixer);
        const bool fresh = mixer->listen(port);
        const bool lossShown = QTest::qWaitFor([&] { return lossSeenAt != 0; }, LossWaitMs);
        const qint64 lossSeen = lossShown ? lossSeenAt : 0;
        qint64 connectAt = 0, handshakeAt = 0, loadedAt = 0;
        if (fresh && lossSeen) {
            // The operator closes the boxes before connecting again.
            dismissNotices();
            connectAt = nowNs();
            chooseConnect();
            if (QTest::qWaitFor([this] { return mixer->count(e2e::b({0xFF, 0xF7})) >= 1; }, 60000))
                handshakeAt = nowNs();
            if (handshakeAt && QTest::qWaitFor([this] {
                    return mixer->count(e2e::b({0xF5, 0x7F})) >= 1 && Probe::connected(window.get()) && window->isEnabled();
                }, 30000))
                loadedAt = nowNs();
        }
        const double peak = statusMb("VmHWM");

        const double floodS = double(floodEnd - floodStart) / 1e9;
        std::printf("flood: %.1f s at %d frames/s offered; mixer sent %lld, worker read %lld, window handled %lld "
                    "(%.0f a second); largest lag read-handled %lld\n",
                    floodS, FloodRate, static_cast<long long>(sent), static_cast<long long>(readDuring),
                    static_cast<long long>(handledDuring), floodS > 0 ? handledDuring / floodS : 0.0,
                    static_cast<long long>(maxLag));
        // The loss ends the flood when it comes first: its sender is cut off.
        const qint64 lost = lossAt && lossAt < floodEnd ? lossAt.load() : floodEnd;
        if (lossAt)
            std::printf("link loss: code %d in the worker %.2f s into the flood\n", lossCode.load(),
                        double(lossAt - floodStart) / 1e9);
        else
            std::printf("link loss: none reported by the worker\n");
        if (lossSeen)
            std::printf("flood's end or loss -> window sees the loss: %.3f s\n", double(lossSeen - lost) / 1e9);
        else
            std::printf("flood's end or loss -> window sees the loss: not within %d s\n", LossWaitMs / 1000);
        if (handshakeAt) {
            const double ms = double(handshakeAt - connectAt) / 1e6;
            std::printf("next connect -> fresh mixer's handshake: %.1f ms (target < %.0f ms: %s)\n", ms,
                        HandshakeTargetMs, ms < HandshakeTargetMs ? "met" : "MISSED");
        } else {
            std::printf("next connect -> fresh mixer's handshake: %s (target < %.0f ms: MISSED)\n",
                        connectAt ? "none within 60 s" : "never connected", HandshakeTargetMs);
        }
        if (loadedAt)
            std::printf("next connect -> fresh mixer's state loaded: %.1f ms\n", double(loadedAt - connectAt) / 1e6);
        std::printf("memory: %.1f MB before the flood, peak %.1f MB (target < %.0f MB: %s)\n", rssBefore, peak,
                    MemoryTargetMb, peak >= 0 && peak < MemoryTargetMb ? "met" : "MISSED");
        return 0;
    }

    void finish() { tearDown(); }
};

// The program writes a debug line per received frame; here they are made
// (as in use) and then dropped.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    qInstallMessageHandler(dropMessage);
    QApplication app(argc, argv);
    Bench bench;
    const int rc = bench.run();
    bench.finish();
    return rc;
}
