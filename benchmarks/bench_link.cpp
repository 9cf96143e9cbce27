// Figures of the mixer link: edit to wire latency, parser throughput and the
// queue bound under a fader drag. Prints its results; not run by CTest.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include "communication/communicationexecute.h"
#include "communication/linkparser.h"
#include "linkframe.h"
#include "linkstatus.h"
#include "simmixer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using communication::CommunicationExecute;
using communication::LinkParser;

namespace {

// Only emits write, which open() connects to the worker's onWrite, so each edit reaches the worker
// through a signal rather than a direct call.
class Driver : public QObject
{
    Q_OBJECT
signals:
    void write(const QByteArray &ack, const QByteArray &frame);
};

// A three-byte payload: 0x01, the channel, the value; fader(5, 100) gives 01 05 64.
QByteArray fader(int ch, int v)
{
    QByteArray p;
    p.append(char(0x01)).append(char(ch)).append(char(v));
    return p;
}

// A worker with manual ticks, connected to a simulated mixer on loopback and
// fed through a queued signal the way the main window feeds it.
struct Rig
{
    SimMixer mixer;
    CommunicationExecute worker;
    Driver driver;

    // The worker ticks only when the benchmark calls tickNow. init runs through invokeMethod in
    // the worker's context. The rig counts as open only if exactly one InitStatus reported
    // LinkTcpConnected and the mixer saw the connection within 5 s.
    bool open(bool autoAck)
    {
        mixer.listen();
        mixer.setAutoAck(autoAck);
        worker.setAutoTick(false);
        QObject::connect(&driver, &Driver::write, &worker,
                         qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite));
        QSignalSpy status(&worker, &CommunicationExecute::InitStatus);
        QMetaObject::invokeMethod(&worker, [this] { worker.init(SimMixer::host(), mixer.port()); });
        worker.sync();
        return status.count() == 1 && status.at(0).at(0).toInt() == LinkTcpConnected
                && QTest::qWaitFor([this] { return mixer.isConnected(); }, 5000);
    }
};

// Takes a copy, so sorting leaves the caller's samples in order. Index is rounded nearest rank:
// for 1000 samples, p 0.95 gives 949.05 + 0.5, truncated to 949, and p 1.0 gives 999, the maximum.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

void editToWire()
{
    Rig rig;
    if (!rig.open(true)) {
        std::printf("edit to wire: could not connect\n");
        return;
    }
    SimMixer &mixer = rig.mixer;
    CommunicationExecute &worker = rig.worker;
    Driver &driver = rig.driver;
    const int samples = 1000;
    std::vector<double> us;
    us.reserve(samples);
    QElapsedTimer clock;
    for (int i = 0; i < samples; ++i) {
        // Sequence numbers run 1..MaxSeq and wrap, never 0.
        const int seq = i % LinkFrame::MaxSeq + 1;
        const int before = mixer.frames().size();
        clock.start();
        emit driver.write(SimMixer::ack(quint8(seq)), SimMixer::frame(fader(i % 43, i & 0x7F), quint8(seq)));
        // An edit that never arrives ends the wait after 2 s and records about 2000000 us.
        while (mixer.frames().size() == before && clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        us.push_back(double(clock.nsecsElapsed()) / 1000.0);
        // Reads the ack: nothing in flight for the next edit.
        worker.waitForReceived(mixer.sentBytes());
        worker.tickNow();
    }
    std::printf("edit to wire (onWrite in the GUI thread -> bytes at the simulated mixer, %d edits):\n"
                "  median %.1f us, p95 %.1f us, p99 %.1f us, max %.1f us (target < 2000 us)\n",
                samples, percentile(us, 0.5), percentile(us, 0.95), percentile(us, 0.99),
                percentile(us, 1.0));
}

// About 30% acks, 68% frames with 2 to 7 random payload bytes, and 2% 2936-byte payloads whose
// first byte is 0xF2. Generation stops only once the target is passed, so the stream can overshoot
// by one item; the extra 4096 reserved covers that.
QByteArray makeStream(int targetBytes, QRandomGenerator &rng)
{
    QByteArray stream;
    stream.reserve(targetBytes + 4096);
    while (stream.size() < targetBytes) {
        const int kind = int(rng.bounded(100));
        if (kind < 30) {
            stream += SimMixer::ack(quint8(rng.bounded(1, LinkFrame::MaxSeq + 1)));
        } else if (kind < 98) {
            QByteArray p(int(rng.bounded(2, 8)), '\0');
            for (char &c : p)
                c = char(rng.bounded(256));
            // Short frames may carry sequence 0, unlike acks and long payloads, which take
            // 1..MaxSeq.
            stream += SimMixer::frame(p, quint8(rng.bounded(0, LinkFrame::MaxSeq + 1)));
        } else {
            QByteArray dump(2936, '\0');
            for (char &c : dump)
                c = char(rng.bounded(256));
            dump[0] = char(0xF2);
            stream += SimMixer::frame(dump, quint8(rng.bounded(1, LinkFrame::MaxSeq + 1)));
        }
    }
    return stream;
}

// Feeds the stream cut at random positions (pieces of 1..maxPiece bytes).
void parseRun(const QByteArray &stream, int maxPiece, QRandomGenerator &rng)
{
    std::vector<int> cuts;
    // Cut sizes and piece copies are prepared before the clock starts, so only append and next are
    // timed.
    for (int at = 0; at < stream.size();) {
        // The last piece is clipped to the bytes left.
        const int n = std::min(int(rng.bounded(1, maxPiece + 1)), int(stream.size()) - at);
        cuts.push_back(n);
        at += n;
    }
    std::vector<QByteArray> pieces;
    pieces.reserve(cuts.size());
    int at = 0;
    for (int n : cuts) {
        pieces.push_back(stream.mid(at, n));
        at += n;
    }
    LinkParser parser;
    LinkParser::Unit unit;
    qint64 units = 0;
    qint64 payloadBytes = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray &piece : pieces) {
        parser.append(piece);
        // All complete units are drained after every append, as a reader would after each read.
        while (parser.next(unit)) {
            ++units;
            payloadBytes += unit.payload.size();
        }
    }
    const double s = double(clock.nsecsElapsed()) / 1e9;
    std::printf("  %6.1f MB in pieces of 1..%-5d: %7.3f s, %8.1f MB/s, %lld units, %lld bad frames\n",
                stream.size() / 1e6, maxPiece, s, stream.size() / 1e6 / s, units,
                static_cast<long long>(parser.badFrames()));
    Q_UNUSED(payloadBytes);
}

void parserThroughput()
{
    // Fixed seed: streams and cut positions repeat from run to run, so figures are comparable.
    QRandomGenerator rng(20261215);
    std::printf("parser throughput (frames and acks, random cuts; target > 50 MB/s, linear):\n");
    // Growing sizes with the same cut range show whether time grows linearly with input.
    for (int mb : {8, 16, 32, 64}) {
        const QByteArray stream = makeStream(mb * 1000 * 1000, rng);
        parseRun(stream, 4096, rng);
    }
    // One stream cut into tiny pieces and into large ones isolates the cost of cut size.
    const QByteArray stream = makeStream(16 * 1000 * 1000, rng);
    parseRun(stream, 16, rng);
    parseRun(stream, 65536, rng);
}

// Without auto-ack, the first frame (payload 0xFA, sequence 1) stays unacknowledged, leaving one
// frame in flight; the 10000 fader moves that follow over 43 channels then pile up, and the
// printed queued count is compared with the bound of 43.
void queueBound()
{
    Rig rig;
    if (!rig.open(false)) {
        std::printf("queue: could not connect\n");
        return;
    }
    CommunicationExecute &worker = rig.worker;
    Driver &driver = rig.driver;
    emit driver.write(SimMixer::ack(1), SimMixer::frame(QByteArray(1, char(0xFA)), 1));
    QRandomGenerator rng(43);
    QElapsedTimer clock;
    clock.start();
    const int moves = 10000;
    for (int i = 0; i < moves; ++i) {
        const int seq = i % LinkFrame::MaxSeq + 1;
        emit driver.write(SimMixer::ack(quint8(seq)),
                          SimMixer::frame(fader(int(rng.bounded(43)), int(rng.bounded(128))), quint8(seq)));
    }
    // The clock is read after sync returns, so the time covers the worker taking in every queued
    // emit.
    worker.sync();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("queue: %d fader moves on 43 channels with one frame in flight -> %d queued "
                "(bound 43), %.1f ms in all (%.2f us per move)\n",
                moves, worker.queuedFrames().size(), ms, ms * 1000.0 / moves);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Each part opens its own rig where it needs one, so the three figures do not share a link.
    editToWire();
    parserThroughput();
    queueBound();
    return 0;
}

#include "bench_link.moc"
