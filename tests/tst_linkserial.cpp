#include <QtTest>

#include "communication/communicationexecute.h"
#include "share/linkstatus.h"
#include "linkbytes.h"
#include "ptyline.h"
#include "simmixer.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

using communication::CommunicationExecute;

using linkbytes::bytes;
using linkbytes::callInWorker;

// The serial link over a pseudo-terminal: the worker opens the slave side by
// name, the simulated mixer serves the master side.
class TstLinkSerial : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openAndConfigure();
    void openFailure();
    void exchangeFrames();
    void waitLeavesReadingToThePort();
    void deviceVanishes();
    void closeOfVanishedDevice_data();
    void closeOfVanishedDevice();
    void serialThenTcp();

private:
    bool openWorker();

    PtyLine line;
    std::unique_ptr<SimMixer> mixer;
    std::unique_ptr<CommunicationExecute> worker;
};

void TstLinkSerial::init()
{
    QVERIFY(line.open(B9600));
    mixer.reset(new SimMixer);
    mixer->attachPty(line.master);
    worker.reset(new CommunicationExecute);
    worker->setAutoTick(false);
}

void TstLinkSerial::cleanup()
{
    worker.reset();
    if (mixer)
        mixer->detachPty(false);
    mixer.reset();
    line.close();
}

bool TstLinkSerial::openWorker()
{
    QSignalSpy status(worker.get(), &CommunicationExecute::InitStatus);
    callInWorker(*worker, [this] { worker->init(line.name); });
    return status.count() == 1 && status.at(0).at(0).toInt() == 1;
}

void TstLinkSerial::openAndConfigure()
{
    QVERIFY(openWorker());
    QCOMPARE(worker->linkKind(), 1);
    struct termios t {};
    QCOMPARE(tcgetattr(line.slave, &t), 0);
    QCOMPARE(cfgetospeed(&t), speed_t(B115200));
    QCOMPARE(cfgetispeed(&t), speed_t(B115200));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF), tcflag_t(0));
}

void TstLinkSerial::openFailure()
{
    QSignalSpy status(worker.get(), &CommunicationExecute::InitStatus);
    callInWorker(*worker, [this] { worker->init(QStringLiteral("/dev/m9tx-no-such-port")); });
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), int(LinkSerialFailed));
    QVERIFY(!worker->isOpen());

    // A file that is not a terminal cannot carry the link either.
    QTemporaryFile file;
    QVERIFY(file.open());
    status.clear();
    const QString path = file.fileName();
    callInWorker(*worker, [this, path] { worker->init(path); });
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), int(LinkSerialFailed));
    QVERIFY(!worker->isOpen());
}

void TstLinkSerial::exchangeFrames()
{
    QVERIFY(openWorker());
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    const QByteArray first = SimMixer::frame(bytes({0x01, 0x04, 0x55}), 3);
    const QByteArray second = SimMixer::frame(bytes({0x02, 0x04, 0x7F}), 4);
    callInWorker(*worker, [&] {
        worker->onWrite(SimMixer::ack(3), first);
        worker->onWrite(SimMixer::ack(4), second);
    });
    QVERIFY(mixer->waitForFrames(1));
    QCOMPARE(mixer->frames().at(0).raw, first);
    QVERIFY(linkbytes::deliverAndTick(*worker, *mixer));
    QVERIFY(mixer->waitForFrames(2));
    QCOMPARE(mixer->frames().at(1).raw, second);

    // A push from the mixer, cut in two reads.
    const QByteArray push = SimMixer::frame(bytes({0x10, 0x00, 0x64}), 9);
    mixer->sendRaw(push.left(5));
    QVERIFY(linkbytes::deliverAndTick(*worker, *mixer));
    QVERIFY(responses.isEmpty());
    mixer->sendRaw(push.mid(5));
    QVERIFY(linkbytes::deliverAndTick(*worker, *mixer));
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toByteArray(), bytes({0x10, 0x00, 0x64}));
    QVERIFY(mixer->waitForAcks(1));
    QCOMPARE(mixer->acks().first(), quint8(9));
    QVERIFY(worker->inFlightFrame().isEmpty());
}

// The wait for the mixer's bytes must not read the line itself: the port's
// read notification for the same bytes would then find nothing, and an empty
// read with a stale EAGAIN in errno (a contended lock leaves one) is what the
// port reports as a resource error, a lost device.
void TstLinkSerial::waitLeavesReadingToThePort()
{
    QVERIFY(openWorker());
    QSignalSpy responses(worker.get(), &CommunicationExecute::response);
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    const QByteArray push = SimMixer::frame(bytes({0x10, 0x00, 0x64}), 9);
    const int master = line.master;
    const int slave = line.slave;
    // The mixer's bytes reach the line while the worker is busy, and the wait
    // is posted behind them: its next pass finds the line ready and the wait.
    ssize_t written = -1;
    int ready = -1;
    callInWorker(*worker, [&] {
        written = ::write(master, push.constData(), size_t(push.size()));
        pollfd line{slave, POLLIN, 0};
        ready = ::poll(&line, 1, 5000);
        QMetaObject::invokeMethod(worker.get(), [this, push] {
            worker->waitForReceived(push.size());
            errno = EAGAIN;
        }, Qt::QueuedConnection);
    });
    QCOMPARE(written, ssize_t(push.size()));
    QCOMPARE(ready, 1);
    worker->sync();
    worker->tickNow();
    QVERIFY(faults.isEmpty());
    QVERIFY(worker->isOpen());
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toByteArray(), bytes({0x10, 0x00, 0x64}));
}

void TstLinkSerial::deviceVanishes()
{
    QVERIFY(openWorker());
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    mixer->setAutoAck(false);
    callInWorker(*worker, [this] {
        worker->onWrite(SimMixer::ack(1), SimMixer::frame(bytes({0x01, 0x00, 0x01}), 1));
        worker->onWrite(SimMixer::ack(2), SimMixer::frame(bytes({0x01, 0x01, 0x01}), 2));
    });
    QVERIFY(mixer->waitForFrames(1));

    // Unplugged: the master side goes away.
    mixer->detachPty(true);
    line.master = -1;
    // The spy is filled in the worker's thread as the port reports the loss:
    // this thread asks the worker instead, and reads the spy once it is closed.
    QVERIFY(QTest::qWaitFor([this] { return !worker->isOpen(); }, 5000));
    SimMixer::settle(200);
    worker->tickNow(3);
    QCOMPARE(faults.count(), 1);
    QCOMPARE(faults.at(0).at(0).toInt(), int(FaultLinkLost));
    QVERIFY(!worker->isOpen());
    QVERIFY(worker->queuedFrames().isEmpty());
    QVERIFY(worker->inFlightFrame().isEmpty());
}

void TstLinkSerial::closeOfVanishedDevice_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<int>("faultsSeen");
    // The operator's Close fails to flush: a plain close, not a fault.
    QTest::newRow("close") << true << 0;
    // A write fails: the device is lost, reported once.
    QTest::newRow("write") << false << 1;
}

void TstLinkSerial::closeOfVanishedDevice()
{
    // Output waits in the port when the adapter goes. The error raised inside
    // the failing flush must not close the link a second time under the call.
    QFETCH(bool, byClose);
    QFETCH(int, faultsSeen);
    QVERIFY(openWorker());
    mixer->detachPty(false);                     // nobody reads the master side
    QSignalSpy faults(worker.get(), &CommunicationExecute::exception_signals);
    const QByteArray bulk(256 * 1024, '\x11');
    callInWorker(*worker, [&] {
        worker->onWrite(bulk);
        line.closeMaster();
        if (byClose)
            worker->Close();
        else
            worker->onWrite(bulk);
    });
    SimMixer::settle(100);
    QVERIFY(!worker->isOpen());
    QCOMPARE(faults.count(), faultsSeen);
    if (faultsSeen)
        QCOMPARE(faults.at(0).at(0).toInt(), int(FaultLinkLost));
}

void TstLinkSerial::serialThenTcp()
{
    // init on an open serial link closes it before the TCP link opens.
    QVERIFY(openWorker());
    SimMixer net;
    QVERIFY(net.listen());
    QSignalSpy status(worker.get(), &CommunicationExecute::InitStatus);
    const quint16 port = net.port();
    callInWorker(*worker, [this, port] { worker->init(SimMixer::host(), int(port)); });
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), int(LinkTcpConnected));
    QCOMPARE(worker->linkKind(), 0);
    // The serial port is free again: it can be opened exclusively once more.
    QVERIFY(openWorker());
}

QTEST_GUILESS_MAIN(TstLinkSerial)
#include "tst_linkserial.moc"
