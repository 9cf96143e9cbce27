#include <QtTest>

#include "communication/communicationexecute.h"
#include "communication/crossthreadcall.h"
#include "share/alldata.h"
#include "share/commandtype.h"
#include "share/linkframe.h"
#include "share/linkstatus.h"
#include "linkbytes.h"
#include "simmixer.h"

#include <memory>

using communication::CommunicationExecute;

namespace {
using linkbytes::ack;
using linkbytes::bytes;
using linkbytes::frame;
QByteArray fader(int ch, int v) { return bytes({0x01, ch, v}); }
QByteArray heartbeat() { return bytes({0xFA}); }
} // namespace

// Drives the worker the way the main window does: through queued signals.
class Driver : public QObject
{
    Q_OBJECT
signals:
    void write(const QByteArray &ack, const QByteArray &frame);
    void writeRaw(const QByteArray &frame);
    void openTcp(const QString &ip, int port);
    void openSerial(const QString &port);
    void close();
};

class TstLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void threadAndPriority();
    void tcpOpen_data();
    void tcpOpen();
    void nothingSentWhileClosed();
    void rawWriteBypassesQueue();
    void oneFrameInFlight();
    void invalidPairsAreRefused();
    void queueReplacesSameParameter();
    void queueKeepsDistinctParameters_data();
    void queueKeepsDistinctParameters();
    void resendAndGiveUp_data();
    void resendAndGiveUp();
    void lateAckInTimeoutTick();
    void timeoutOfReleasedFrames_data();
    void timeoutOfReleasedFrames();
    void ackFaults();
    void splitAcks_data();
    void splitAcks();
    void framesSplitAtEveryByte();
    void receivedFrames();
    void markerInsidePayload();
    void interleavedAck();
    void chunkedMixerWrites();
    void oneBatchPerTick();
    void handOverIsBounded();
    void ackBehindUnreadFrames();
    void floodStillGivesUp();
    void generationOfLinks();
    void reinitDiscardsQueue();
    void closeDiscardsQueue();
    void exceptionSlot();
    void writeBacklogIsBounded_data();
    void writeBacklogIsBounded();
    void sendQueueIsBounded();
    void handlerAnswers();
    void builtCommandsMerge();
    void shutdownIsClean();
    void shutdownFromInsideThenOutside();
    void destructorEndsRunningLink();

private:
    // Opens the worker on the simulated mixer with manual ticks.
    bool open();
    // Queues one frame through the signal and waits until the worker took it.
    void write(const QByteArray &payload, int seq);
    int sends() { return worker->inFlightSends(); }
    // Ticks once all the mixer wrote has reached the worker.
    void tick(int count = 1)
    {
        QVERIFY2(linkbytes::deliverAndTick(*worker, *mixer, count), "the mixer's bytes did not arrive");
    }

    std::unique_ptr<SimMixer> mixer;
    std::unique_ptr<CommunicationExecute> worker;
    std::unique_ptr<Driver> driver;
};

void TstLink::init()
{
    mixer.reset(new SimMixer);
    QVERIFY(mixer->listen());
    worker.reset(new CommunicationExecute);
    worker->setAutoTick(false);
    driver.reset(new Driver);
    connect(driver.get(), &Driver::write, worker.get(),
            qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite));
    connect(driver.get(), &Driver::writeRaw, worker.get(),
            qOverload<const QByteArray &>(&CommunicationExecute::onWrite));
    connect(driver.get(), &Driver::openTcp, worker.get(),
            qOverload<const QString &, int>(&CommunicationExecute::init));
    connect(driver.get(), &Driver::openSerial, worker.get(),
            qOverload<const QString &>(&CommunicationExecute::init));
    connect(driver.get(), &Driver::close, worker.get(), &CommunicationExecute::Close);
}

void TstLink::cleanup()
{
    driver.reset();
    worker.reset();
    mixer.reset();
}

bool TstLink::open()
{
    QSignalSpy status(worker.get(), &CommunicationExecute::InitStatus);
    emit driver->openTcp(SimMixer::host(), mixer->port());
    worker->sync();
    if (status.count() != 1 || status.at(0).at(0).toInt() != LinkTcpConnected)
        return false;
    return QTest::qWaitFor([this] { return mixer->isConnected(); }, 5000);
}

void TstLink::write(const QByteArray &payload, int seq)
{
    emit driver->write(ack(seq), frame(payload, seq));
    worker->sync();
}

void TstLink::threadAndPriority()
{
    QThread *t = worker->workerThread();
    QVERIFY(t);
    QVERIFY(t != QThread::currentThread());
    QVERIFY(t->isRunning());
    QCOMPARE(worker->thread(), t);
    QCOMPARE(t->priority(), QThread::TimeCriticalPriority);
}

void TstLink::tcpOpen_data()
{
    QTest::addColumn<int>("portShift");    // added to the mixer's port
    QTest::addColumn<bool>("useMixerPort");
    QTest::addColumn<int>("status");
    QTest::newRow("mixer port") << 0 << true << int(LinkTcpConnected);
    // Truncated to 16 bits this would reach the mixer: it must not.
    QTest::newRow("port + 65536") << 65536 << true << int(LinkTcpFailed);
    QTest::newRow("port 0") << 0 << false << int(LinkTcpFailed);
    QTest::newRow("negative port") << -1 << false << int(LinkTcpFailed);
    QTest::newRow("port 65536") << 65536 << false << int(LinkTcpFailed);
}

void TstLink::tcpOpen()
{
    QFETCH(int, portShift);
    QFETCH(bool, useMixerPort);
    QFETCH(int, status);
    QSignalSpy spy(worker.get(), &CommunicationExecute::InitStatus);
    const int port = (useMixerPort ? int(mixer->port()) : 0) + portShift;
    emit driver->openTcp(SimMixer::host(), port);
    worker->sync();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), status);
    QCOMPARE(worker->isOpen(), status == LinkTcpConnected);
    QCOMPARE(worker->linkKind(), status == LinkTcpConnected ? 0 : -1);
    if (status == LinkTcpConnected)
        QVERIFY(QTest::qWaitFor([this] { return mixer->connectionCount() == 1; }, 5000));
    else
        SimMixer::settle(50);
    QCOMPARE(mixer->connectionCount(), status == LinkTcpConnected ? 1 : 0);

    // A refused connection (nobody listens any more) fails the same way.
    const quint16 freePort = mixer->port();
    mixer->stop();
    spy.clear();
    emit driver->openTcp(SimMixer::host(), freePort);
    worker->sync();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(LinkTcpFailed));
    QVERIFY(!worker->isOpen());
}

void TstLink::nothingSentWhileClosed()
{
    write(fader(1, 2), 1);
    emit driver->writeRaw(frame(bytes({0xF5, 0x7F}), 0));
    worker->sync();
    QVERIFY(worker->queuedFrames().isEmpty());
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(open());
    tick(3);
    SimMixer::settle(50);
    QVERIFY(mixer->rawReceived().isEmpty());
}

void TstLink::rawWriteBypassesQueue()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 2), 1);
    const QByteArray reply = frame(bytes({0xF5, 0x7F}), 0);
    emit driver->writeRaw(reply);
    worker->sync();
    QVERIFY(mixer->waitForFrames(2));
    QCOMPARE(mixer->frames().at(1).raw, reply);
    QCOMPARE(worker->inFlightFrame(), frame(fader(1, 2), 1));   // untouched
    QVERIFY(worker->queuedFrames().isEmpty());
}

void TstLink::oneFrameInFlight()
{
    QVERIFY(open());
    // Nothing in flight: written at once, before any tick.
    write(fader(1, 10), 1);
    QVERIFY(mixer->waitForFrames(1));
    QCOMPARE(mixer->frames().at(0).raw, frame(fader(1, 10), 1));

    // The mixer has acknowledged already; the next frame still waits for the
    // tick that reads the ack.
    write(fader(2, 20), 2);
    SimMixer::settle(50);
    QCOMPARE(mixer->frames().size(), 1);
    QCOMPARE(worker->queuedFrames().size(), 1);
    tick();
    QVERIFY(mixer->waitForFrames(2));
    QCOMPARE(mixer->frames().at(1).raw, frame(fader(2, 20), 2));
    QVERIFY(worker->queuedFrames().isEmpty());
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());
}

void TstLink::invalidPairsAreRefused()
{
    QVERIFY(open());
    emit driver->write(ack(1), QByteArray());                       // builder gave nothing
    emit driver->write(ack(1), frame(QByteArray(), 1).left(LinkFrame::PayloadOffset));
    emit driver->write(QByteArray(), frame(fader(1, 1), 1));        // no ack to wait for
    emit driver->write(ack(1).left(3), frame(fader(1, 1), 1));
    worker->sync();
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(worker->queuedFrames().isEmpty());
    SimMixer::settle(30);
    QVERIFY(mixer->rawReceived().isEmpty());
}

void TstLink::queueReplacesSameParameter()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(heartbeat(), 1);                       // in flight
    write(fader(3, 1), 2);
    write(bytes({0x02, 0x03, 0x7F}), 3);         // mute of the same channel: kept
    for (int v = 2; v <= 5; ++v)
        write(fader(3, v), 3 + v);
    const QList<QByteArray> q = worker->queuedFrames();
    QCOMPARE(q.size(), 2);
    QCOMPARE(q.at(0), frame(fader(3, 5), 8));    // newest value at the oldest place
    QCOMPARE(q.at(1), frame(bytes({0x02, 0x03, 0x7F}), 3));
    QCOMPARE(worker->queuedAcks().at(0), ack(8));

    // Its own ack releases it; the replaced ack would not.
    mixer->sendAck(1);
    tick();
    QVERIFY(mixer->waitForFrames(2));
    QCOMPARE(mixer->frames().at(1).raw, frame(fader(3, 5), 8));
    mixer->sendAck(2);
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(fader(3, 5), 8));
    mixer->sendAck(8);
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(bytes({0x02, 0x03, 0x7F}), 3));
}

void TstLink::queueKeepsDistinctParameters_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("queued");
    QTest::newRow("eq bands 1 and 2") << bytes({0x09, 4, 1, 7, 130, 1, 44}) << bytes({0x09, 4, 2, 7, 130, 1, 44}) << 2;
    QTest::newRow("eq band 1 twice") << bytes({0x09, 4, 1, 7, 130, 1, 44}) << bytes({0x09, 4, 1, 8, 120, 1, 44}) << 1;
    QTest::newRow("main L and main R") << bytes({0x12, 4, 0, 0x7F}) << bytes({0x12, 4, 1, 0x7F}) << 2;
    QTest::newRow("SUB1 and SUB2") << bytes({0x13, 4, 0, 0x7F}) << bytes({0x13, 4, 1, 0x7F}) << 2;
    QTest::newRow("graphic EQ bands") << bytes({0x23, 43, 0, 0x70}) << bytes({0x23, 43, 1, 0x70}) << 2;
    QTest::newRow("effect params 1 and 2") << bytes({0x20, 28, 0, 0, 9}) << bytes({0x20, 28, 0, 1, 9}) << 2;
    QTest::newRow("effect param 1 twice") << bytes({0x20, 28, 0, 0, 9}) << bytes({0x20, 28, 0, 0, 10}) << 1;
    QTest::newRow("mix edit buses") << bytes({0x1B, 0, 1}) << bytes({0x1B, 1, 1}) << 2;
    QTest::newRow("record device twice") << bytes({0x25, 1}) << bytes({0x25, 2}) << 1;
    QTest::newRow("mp3 mode twice") << bytes({0xFE, 0x04, 1}) << bytes({0xFE, 0x04, 2}) << 1;
    QTest::newRow("mp3 next twice") << bytes({0xFE, 0x01}) << bytes({0xFE, 0x01}) << 2;
    QTest::newRow("two heartbeats") << heartbeat() << heartbeat() << 2;
    QTest::newRow("two recalls") << bytes({0xF3, 1, 3}) << bytes({0xF3, 1, 4}) << 2;
    QTest::newRow("two copies") << bytes({0xF6, 1, 2}) << bytes({0xF6, 1, 3}) << 2;
}

void TstLink::queueKeepsDistinctParameters()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, queued);
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(0, 0), 1);
    write(first, 2);
    write(second, 3);
    const QList<QByteArray> q = worker->queuedFrames();
    QCOMPARE(q.size(), queued);
    QCOMPARE(q.last(), frame(second, 3));
}

void TstLink::resendAndGiveUp_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("sendTicks");
    QTest::addColumn<int>("giveUpTick");
    QTest::newRow("short") << fader(1, 1) << QList<int>{7, 14, 21} << 28;
    QTest::newRow("long (dump request)") << bytes({0xFF, 0xF2, 0x00}) << QList<int>{22, 44, 66} << 88;
}

void TstLink::resendAndGiveUp()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, sendTicks);
    QFETCH(int, giveUpTick);
    QVERIFY(open());
    mixer->setAutoAck(false);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    write(payload, 1);
    write(fader(9, 9), 2);             // queued behind it, discarded at give-up
    QCOMPARE(sends(), 1);
    QList<int> seen;
    int last = 1;
    for (int t = 1; t < giveUpTick; ++t) {
        tick();
        const int s = sends();
        if (s != last)
            seen << t;
        last = s;
    }
    QCOMPARE(seen, sendTicks);
    QVERIFY(faults.isEmpty());
    QVERIFY(mixer->waitForFrames(4));
    tick();
    QCOMPARE(faults.count(), 1);
    QCOMPARE(faults.at(0).at(0).toInt(), int(FaultUnacknowledged));
    QVERIFY(!worker->isOpen());
    QVERIFY(worker->queuedFrames().isEmpty());
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(QTest::qWaitFor([this] { return !mixer->isConnected(); }, 5000));
    QCOMPARE(mixer->frames().size(), 4);    // written four times in all
    for (const SimMixer::Frame &f : mixer->frames())
        QCOMPARE(f.raw, frame(payload, 1));
}

void TstLink::lateAckInTimeoutTick()
{
    // The ack read in the very tick that times the frame out still counts.
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 1);
    tick(6);
    mixer->sendAck(1);
    tick();
    QCOMPARE(sends(), 0);
    QVERIFY(worker->inFlightFrame().isEmpty());
    SimMixer::settle(30);
    QCOMPARE(mixer->frames().size(), 1);
}

void TstLink::timeoutOfReleasedFrames_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("timeout");
    QTest::newRow("dump request") << bytes({0xFF, 0xF2, 0x00}) << 20;
    QTest::newRow("scene upload") << (bytes({0xF2, 0x00}) + QByteArray(2740, '\x11')) << 20;
    QTest::newRow("fader") << fader(4, 4) << 5;
}

void TstLink::timeoutOfReleasedFrames()
{
    // The same timeout whether the frame goes out at once or behind an ack.
    QFETCH(QByteArray, payload);
    QFETCH(int, timeout);
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(payload, 1);
    QCOMPARE(worker->inFlightTimeout(), timeout);
    mixer->sendAck(1);
    tick();
    write(heartbeat(), 2);
    write(payload, 3);
    QCOMPARE(worker->inFlightTimeout(), 5);
    mixer->sendAck(2);
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(payload, 3));
    QCOMPARE(worker->inFlightTimeout(), timeout);
}

void TstLink::ackFaults()
{
    QVERIFY(open());
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);

    // A dropped ack: the frame goes out again at tick 7 and is acked then.
    mixer->dropAcks(1);
    write(fader(1, 1), 1);
    tick(7);
    QVERIFY(mixer->waitForFrames(2));
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());

    // A corrupted ack matches nothing and is consumed; a duplicated one
    // releases the next frame once and the copy is ignored.
    mixer->corruptAcks(1);
    write(fader(1, 2), 2);
    QVERIFY(mixer->waitForFrames(3));
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(fader(1, 2), 2));
    tick(6);
    QVERIFY(mixer->waitForFrames(4));
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());

    mixer->setDuplicateAcks(true);
    write(fader(1, 3), 3);
    write(fader(2, 3), 4);
    QVERIFY(mixer->waitForFrames(5));
    tick();
    QVERIFY(mixer->waitForFrames(6));
    QCOMPARE(worker->inFlightFrame(), frame(fader(2, 3), 4));
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());

    // A delayed ack: nothing resent while it is under way.
    mixer->setDuplicateAcks(false);
    mixer->setAckDelay(150);
    const qint64 sent = mixer->sentBytes();
    write(fader(1, 4), 5);
    tick(3);        // the mixer has not even read the frame yet
    QVERIFY(!worker->inFlightFrame().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return mixer->sentBytes() >= sent + 4; }, 5000));
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());
    QCOMPARE(mixer->frames().size(), 7);
    QVERIFY(faults.isEmpty());
}

void TstLink::splitAcks_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("after 65") << 1;
    QTest::newRow("after 65 82") << 2;
    QTest::newRow("after the marker") << 3;
}

void TstLink::splitAcks()
{
    QFETCH(int, cut);
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 7);
    write(fader(2, 2), 8);
    mixer->sendRaw(ack(7).left(cut));
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(fader(1, 1), 7));
    mixer->sendRaw(ack(7).mid(cut));
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(fader(2, 2), 8));
}

void TstLink::framesSplitAtEveryByte()
{
    QVERIFY(open());
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    const QByteArray payload = bytes({0x09, 0x03, 0x02, 0x82, 0x07, 0x01, 0x2C});
    const QByteArray f = frame(payload, 42);
    for (int cut = 1; cut < f.size(); ++cut) {
        responses.clear();
        mixer->sendRaw(f.left(cut));
        tick();
        QVERIFY(responses.isEmpty());
        mixer->sendRaw(f.mid(cut));
        tick();
        QCOMPARE(responses.count(), 1);
        QCOMPARE(responses.at(0).at(0).toByteArray(), payload);
    }
    QVERIFY(mixer->waitForAcks(f.size() - 1));
    SimMixer::settle(30);
    QCOMPARE(mixer->acks().size(), f.size() - 1);    // one ack per delivered frame
    QCOMPARE(mixer->acks().first(), quint8(42));
    QCOMPARE(worker->bufferedBytes(), 0);
}

void TstLink::receivedFrames()
{
    QVERIFY(open());
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    QByteArray bad = frame(fader(5, 5), 11);
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);
    QByteArray header = frame(fader(0, 0), 1).left(6);
    const QByteArray stream = frame(bytes({0xF5, 0x01, 0x02}), 0)           // no ack wanted
            + bad                                                         // neither delivered nor acked
            + QByteArray("noise")
            + header + bytes({0x05, 0x00, 0x01, 0x00})                    // empty payload
            + frame(fader(6, 6), 12);
    mixer->sendRaw(stream);
    tick();
    QCOMPARE(responses.count(), 2);
    QCOMPARE(responses.at(0).at(0).toByteArray(), bytes({0xF5, 0x01, 0x02}));
    QCOMPARE(responses.at(1).at(0).toByteArray(), fader(6, 6));
    QVERIFY(mixer->waitForAcks(1));
    SimMixer::settle(30);
    QCOMPARE(mixer->acks(), QList<quint8>{12});
}

void TstLink::markerInsidePayload()
{
    // Pans 101, 130, 72 side by side in a pushed frame equal the ack that the
    // frame in flight waits for: they are payload, not that ack.
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 7);
    write(fader(2, 2), 8);
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    const QByteArray payload = bytes({0xF2, 0x00, 0x65, 0x82, 0x48, 0x07, 0x33});
    mixer->pushFrame(payload, 20);
    tick();
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toByteArray(), payload);
    QCOMPARE(worker->inFlightFrame(), frame(fader(1, 1), 7));
    QCOMPARE(worker->queuedFrames().size(), 1);
}

void TstLink::interleavedAck()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 7);
    write(fader(2, 2), 8);
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    const QByteArray payload = bytes({0x10, 0x03, 0x64});
    QByteArray f = frame(payload, 21);
    f.insert(11, ack(7));
    mixer->sendRaw(f);
    tick();
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toByteArray(), payload);
    QCOMPARE(worker->inFlightFrame(), frame(fader(2, 2), 8));   // the ack counted
}

void TstLink::chunkedMixerWrites()
{
    // The mixer's answers trickle in a few bytes at a time, and each one is
    // read in two ticks, cut at a different place each time. The ticks follow
    // the mixer, so however slowly this thread (and the mixer in it) runs, no
    // frame waits out its time and goes again.
    QVERIFY(open());
    mixer->setChunking({1, 3, 2}, 5);
    mixer->setHandler([](const SimMixer::Frame &f) {
        SimMixer::Reply r;
        r.payloads << bytes({0x02, f.payload.at(1), 0x7F});
        return r;
    });
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    for (int ch = 0; ch < 5; ++ch)
        write(fader(ch, 1), ch + 1);
    const int answerSize = ack(1).size() + frame(bytes({0x02, 0, 0x7F}), 1).size();
    for (int ch = 0; ch < 5; ++ch) {
        const qint64 end = qint64(ch + 1) * answerSize;
        const qint64 cut = end - answerSize + 1 + ch * (answerSize - 2) / 4;
        for (const qint64 part : {cut, end}) {
            QVERIFY2(QTest::qWaitFor([&] { return mixer->sentBytes() >= part; }, 5000), "the mixer's answer did not come");
            tick();
        }
    }
    QCOMPARE(responses.count(), 5);
    QVERIFY(mixer->waitForAcks(5));
    QCOMPARE(mixer->frames().size(), 5);
    for (int ch = 0; ch < 5; ++ch)
        QCOMPARE(responses.at(ch).at(0).toByteArray(), bytes({0x02, ch, 0x7F}));
}

namespace {
QList<QByteArray> batchPayloads(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).value<communication::LinkBatch>().payloads().toList();
    return out;
}
} // namespace

void TstLink::oneBatchPerTick()
{
    QVERIFY(open());
    QSignalSpy batches(worker.get(), &CommunicationExecute::responseBatch);
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    const QList<QByteArray> payloads{fader(1, 1), bytes({0xF5, 0x01}), fader(2, 2)};
    mixer->sendRaw(frame(payloads.at(0), 5) + frame(payloads.at(1), 0) + ack(9) + frame(payloads.at(2), 6));
    tick();
    QCOMPARE(batches.count(), 1);
    {
        const auto batch = batches.at(0).at(0).value<communication::LinkBatch>();
        QCOMPARE(batch.payloads().toList(), payloads);
        QVERIFY(worker->isCurrent(batch));
    }
    QCOMPARE(responses.count(), 3);     // still one per frame for observers in the worker's thread
    QCOMPARE(worker->waitingFrames(), 3);
    tick(3);                            // nothing new: no batch
    QCOMPARE(batches.count(), 1);
    batches.clear();                    // the last copy gone: nothing waits
    QCOMPARE(worker->waitingFrames(), 0);
}

// A window that takes nothing: the worker hands over MaxWaitingFrames in
// batches of at most MaxBatchFrames, then reads and acknowledges nothing more
// until some are taken; in the end every frame arrives once, in order.
void TstLink::handOverIsBounded()
{
    const int bound = CommunicationExecute::MaxWaitingFrames;
    QVERIFY(open());
    QSignalSpy batches(worker.get(), &CommunicationExecute::responseBatch);   // holds what it records
    QList<QByteArray> sent;
    QByteArray stream;
    for (int i = 0; i < 2 * bound + 100; ++i) {
        sent << fader(i % 43, i % 128);
        stream += frame(sent.last(), 1 + i % 250);
    }
    mixer->sendRaw(stream);
    QList<QByteArray> taken;
    for (int handed = bound; handed < sent.size() + bound; handed += bound) {
        tick(3);
        const int expected = qMin(handed, int(sent.size())) - taken.size();
        QCOMPARE(worker->waitingFrames(), expected);
        const QList<QByteArray> now = batchPayloads(batches);
        QCOMPARE(now.size(), expected);
        for (const QList<QVariant> &args : qAsConst(batches))
            QVERIFY(args.at(0).value<communication::LinkBatch>().size() <= CommunicationExecute::MaxBatchFrames);
        QVERIFY(mixer->waitForAcks(taken.size() + expected));
        SimMixer::settle(30);
        QCOMPARE(mixer->acks().size(), taken.size() + expected);   // what was not read is not acknowledged
        taken << now;
        batches.clear();                 // the window takes them
        QCOMPARE(worker->waitingFrames(), 0);
    }
    QCOMPARE(taken, sent);
    QVERIFY(worker->isOpen());
}

// The mixer's ack of the frame in flight comes behind more frames than the
// window has room for: while they stay unread the frame does not time out,
// and the ack counts once the window has taken the frames before it.
void TstLink::ackBehindUnreadFrames()
{
    const int bound = CommunicationExecute::MaxWaitingFrames;
    QVERIFY(open());
    mixer->setAutoAck(false);
    QSignalSpy batches(worker.get(), &CommunicationExecute::responseBatch);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    write(fader(1, 1), 7);
    QByteArray stream;
    for (int i = 0; i < bound + 10; ++i)
        stream += frame(fader(i % 43, i % 128), 1 + i % 250);
    mixer->sendRaw(stream + ack(7));
    tick();
    // Past the first resend of an unanswered frame.
    for (int t = 0; t < CommunicationExecute::LongTimeout; ++t) {
        worker->tickNow();
        QCOMPARE(sends(), 1);
    }
    QVERIFY(faults.isEmpty());
    QVERIFY(!worker->inFlightFrame().isEmpty());
    batches.clear();                 // the window takes them
    tick();
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(faults.isEmpty());
    QVERIFY(mixer->waitForFrames(1));
    SimMixer::settle(30);
    QCOMPARE(mixer->frames().size(), 1);    // never sent again
}

// A mixer that floods faster than the window works and never acknowledges:
// the frame in flight waits out the full window a while, then times out and
// the link is given up as ever.
void TstLink::floodStillGivesUp()
{
    const int bound = CommunicationExecute::MaxWaitingFrames;
    QVERIFY(open());
    mixer->setAutoAck(false);
    QSignalSpy batches(worker.get(), &CommunicationExecute::responseBatch);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    write(fader(1, 1), 7);
    QByteArray stream;
    for (int i = 0; i < bound + 10; ++i)
        stream += frame(fader(i % 43, i % 128), 1 + i % 250);
    mixer->sendRaw(stream);
    tick();
    const int giveUp = CommunicationExecute::LongTimeout + 4 * (CommunicationExecute::ShortTimeout + 2);
    for (int t = 0; t < giveUp && faults.isEmpty(); ++t)
        worker->tickNow();
    QCOMPARE(faults.count(), 1);
    QCOMPARE(faults.at(0).at(0).toInt(), int(FaultUnacknowledged));
    QVERIFY(!worker->isOpen());
}

void TstLink::generationOfLinks()
{
    const quint32 start = worker->generation();
    QVERIFY(open());
    QCOMPARE(worker->generation(), start + 1);
    QSignalSpy batches(worker.get(), &CommunicationExecute::responseBatch);
    mixer->pushFrame(fader(1, 1));
    tick();
    QCOMPARE(batches.count(), 1);
    const auto batch = batches.at(0).at(0).value<communication::LinkBatch>();
    QVERIFY(worker->isCurrent(batch));
    emit driver->close();
    worker->sync();
    QCOMPARE(worker->generation(), start + 2);
    QVERIFY(!worker->isCurrent(batch));
    emit driver->close();            // nothing open: nothing changes
    worker->sync();
    QCOMPARE(worker->generation(), start + 2);
    QVERIFY(open());
    QVERIFY(open());                 // closes the open link first
    QCOMPARE(worker->generation(), start + 5);
    QVERIFY(!worker->isCurrent(batch));
}

void TstLink::reinitDiscardsQueue()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 1);
    write(fader(2, 2), 2);
    mixer->sendRaw(frame(fader(3, 3), 4).left(10));   // half a frame in the buffer
    tick();
    QVERIFY(open());
    QVERIFY(QTest::qWaitFor([this] { return mixer->connectionCount() == 2; }, 5000));
    QVERIFY(worker->queuedFrames().isEmpty());
    QVERIFY(worker->inFlightFrame().isEmpty());
    QCOMPARE(worker->bufferedBytes(), 0);
}

void TstLink::closeDiscardsQueue()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 1);
    write(fader(2, 2), 2);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    emit driver->close();
    worker->sync();
    QVERIFY(!worker->isOpen());
    QVERIFY(worker->queuedFrames().isEmpty());
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(QTest::qWaitFor([this] { return !mixer->isConnected(); }, 5000));
    emit driver->close();       // closing twice is harmless
    worker->sync();
    QVERIFY(faults.isEmpty());
}

void TstLink::exceptionSlot()
{
    QVERIFY(open());
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    linkbytes::callInWorker(*worker, [this] { worker->Exception_slot(-2); });
    QVERIFY(faults.isEmpty());
    QVERIFY(worker->isOpen());
    linkbytes::callInWorker(*worker, [this] { worker->Exception_slot(-3); });
    QCOMPARE(faults.count(), 1);
    QCOMPARE(faults.at(0).at(0).toInt(), int(FaultLinkLost));
    QVERIFY(!worker->isOpen());
}

// A mixer that floods the link with frames while it takes nothing off the
// line: the acks the worker owes it pile up, and past about 1 MB waiting the
// link counts as lost. The same flood to a mixer that reads is carried.
void TstLink::writeBacklogIsBounded_data()
{
    QTest::addColumn<bool>("reading");
    QTest::newRow("mixer reads") << true;
    QTest::newRow("mixer stops reading") << false;
}

void TstLink::writeBacklogIsBounded()
{
    QFETCH(bool, reading);
    QVERIFY(open());
    mixer->setReading(reading);
    worker->setAutoTick(true);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);

    // 1 MB of the smallest frames, each asking for its 4-byte ack.
    QByteArray chunk;
    int framesPerChunk = 0;
    for (; chunk.size() < (1 << 20); ++framesPerChunk)
        chunk += frame(bytes({0x42}), 1 + framesPerChunk % 250);
    const int rounds = reading ? 6 : 40;   // far more acks than any system buffers
    qint64 sent = 0;
    int round = 0;
    // The spy is filled in the worker's thread: it is read only once the
    // worker ticks no more. Till then the link's state comes through the
    // worker's own calls.
    for (; round < rounds && worker->isOpen(); ++round) {
        mixer->sendRaw(chunk);
        sent += chunk.size();
        QVERIFY2(QTest::qWaitFor([&] { return !worker->isOpen() || worker->receivedBytes() >= sent; }, 10000),
                 "the flood did not reach the worker");
    }
    worker->setAutoTick(false);
    if (reading) {
        QVERIFY(faults.isEmpty());
        QVERIFY(worker->isOpen());
        QVERIFY(QTest::qWaitFor([&] { return mixer->acks().size() == rounds * framesPerChunk; }, 10000));
    } else {
        QCOMPARE(faults.count(), 1);
        QCOMPARE(faults.at(0).at(0).toInt(), int(FaultLinkLost));
        QVERIFY(!worker->isOpen());
        QVERIFY(worker->queuedFrames().isEmpty());
        // Lost after a few MB of acks, not after the whole flood.
        QVERIFY2(round < rounds, qPrintable(QString::number(round)));
    }
}

// A mixer that never acknowledges while frames that replace nothing keep
// coming: past MaxQueuedFrames waiting the link counts as lost, and nothing
// of it is kept.
void TstLink::sendQueueIsBounded()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    const QByteArray request = bytes({0xFF, 0xF2, 0x00});
    write(request, 1);                  // in flight
    for (int i = 0; i < CommunicationExecute::MaxQueuedFrames; ++i)
        emit driver->write(ack(2 + i % 250), frame(request, 2 + i % 250));
    worker->sync();
    QVERIFY(faults.isEmpty());
    QCOMPARE(worker->queuedFrames().size(), int(CommunicationExecute::MaxQueuedFrames));
    write(request, 3);
    QCOMPARE(faults.count(), 1);
    QCOMPARE(faults.at(0).at(0).toInt(), int(FaultLinkLost));
    QVERIFY(!worker->isOpen());
    QVERIFY(worker->queuedFrames().isEmpty());
}

void TstLink::handlerAnswers()
{
    // The mixer answers an identity request with its identity after the ack
    // (a little later), and keeps the ack of a save back.
    QVERIFY(open());
    mixer->setHandler([](const SimMixer::Frame &f) {
        SimMixer::Reply r;
        if (f.payload == bytes({0xFF, 0xF7})) {
            r.payloads << bytes({0xF7, 0x0F, 0x32});
            r.delayMs = 30;
        }
        if (f.payload.startsWith(char(0x21)))
            r.ack = false;
        return r;
    });
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    write(bytes({0xFF, 0xF7}), 1);
    QVERIFY(mixer->waitForPayload(bytes({0xFF})));
    const qint64 answer = ack(1).size() + frame(bytes({0xF7, 0x0F, 0x32})).size();
    QVERIFY(QTest::qWaitFor([&] { return mixer->sentBytes() >= answer; }, 5000));
    tick();
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toByteArray(), bytes({0xF7, 0x0F, 0x32}));
    QVERIFY(worker->inFlightFrame().isEmpty());
    QVERIFY(mixer->waitForAcks(1));
    QCOMPARE(mixer->acks().first(), quint8(1));    // the mixer's first own seq

    write(bytes({0x21, 0x1C, 0x02}), 2);
    QVERIFY(mixer->waitForPayload(bytes({0x21}), 5000, 1));
    SimMixer::settle(30);
    tick();
    QCOMPARE(worker->inFlightFrame(), frame(bytes({0x21, 0x1C, 0x02}), 2));
    QCOMPARE(mixer->framesStartingWith(bytes({0x21})).size(), 1);
}

void TstLink::builtCommandsMerge()
{
    // Frames from the store's builder, the way the pages hand them over.
    QVERIFY(open());
    mixer->setAutoAck(false);
    const auto send = [this](int type, int ch, int a) {
        const QByteArray f = AllData::buildCommand(type, ch, a, -1);
        emit driver->write(AllData::expectedAck(), f);
        return f;
    };
    send(CmdHeartbeat, MsgHeartbeat, -1);
    QByteArray last;
    for (int v = 0; v < 5; ++v) {
        AllData::inputChannels[2].fader = v * 10;
        last = send(CmdFader, 2, -1);
    }
    send(CmdToMainL, 2, 0);
    send(CmdToMainR, 2, 1);
    worker->sync();
    const QList<QByteArray> q = worker->queuedFrames();
    QCOMPARE(q.size(), 3);
    QCOMPARE(q.at(0), last);
    const int sub = LinkFrame::PayloadOffset + 2;
    QCOMPARE(quint8(q.at(1).at(sub)), quint8(0));
    QCOMPARE(quint8(q.at(2).at(sub)), quint8(1));
}

void TstLink::shutdownIsClean()
{
    QVERIFY(open());
    mixer->setAutoAck(false);
    write(fader(1, 1), 1);
    emit driver->writeRaw(frame(bytes({0xF0, 0x00}), 0));     // the disconnect notice
    QThread *t = worker->workerThread();
    QPointer<QThread> watch(t);
    worker->shutdown();
    QVERIFY(!worker->workerThread());
    QVERIFY(watch.isNull());
    QCOMPARE(worker->thread(), QThread::currentThread());
    worker->shutdown();                                       // twice: nothing
    QVERIFY(mixer->waitForFrames(2));                         // flushed before closing
    QCOMPARE(mixer->frames().at(1).payload, bytes({0xF0, 0x00}));
    QVERIFY(QTest::qWaitFor([this] { return !mixer->isConnected(); }, 5000));
    QVERIFY(!worker->isOpen());
    worker.reset();                                           // destructor after shutdown
}

void TstLink::shutdownFromInsideThenOutside()
{
    // Ended from its own thread first, the worker must still shut down from
    // the owner's thread (and be deleted) without waiting for that thread.
    QVERIFY(open());
    QPointer<QThread> watch(worker->workerThread());
    communication::callInThreadOf(worker.get(), [this] { worker->shutdown(); });
    QVERIFY(QTest::qWaitFor([this] { return !mixer->isConnected(); }, 5000));
    worker->shutdown();
    QVERIFY(!worker->workerThread());
    QVERIFY(watch.isNull());
    worker.reset();
}

namespace {
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}
} // namespace

void TstLink::destructorEndsRunningLink()
{
    // Timer running, link open, a frame in flight: deleting the worker stops
    // all of it in its own thread, without complaints from Qt.
    QVERIFY(open());
    mixer->setAutoAck(false);
    worker->setAutoTick(true);
    write(fader(1, 1), 1);
    SimMixer::settle(250);
    QPointer<QThread> watch(worker->workerThread());
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    worker.reset();
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    QVERIFY(watch.isNull());
    QVERIFY(QTest::qWaitFor([this] { return !mixer->isConnected(); }, 5000));
}

QTEST_GUILESS_MAIN(TstLink)
#include "tst_link.moc"
