/*
 * A Qt test suite for the link's building blocks. It covers the in-flight slot that holds one
 * unanswered frame with its expected ack, timeout counter and send count, and the stream parser
 * that splits incoming bytes into frames and acks. It also covers the command builder, the
 * worker's per-message key and timeout rules, and the helper that runs a callable in the thread
 * owning a QObject. Parser cases feed the same stream whole, byte by byte and at every cut point,
 * and expect identical units each way. Builder cases set AllData's static state first, since the
 * builder reads it, then parse the built frame back and answer it with an ack.
 */
#include <QtTest>

#include <functional>
#include <future>

#include "alldata.h"
#include "communication/communicationexecute.h"
#include "communication/crossthreadcall.h"
#include "communication/inflightmessage.h"
#include "communication/linkparser.h"
#include "linkbytes.h"
#include "linkframe.h"
#include "simmixer.h"

using communication::CommunicationExecute;
using communication::InFlightMessage;
using communication::LinkParser;

namespace {
using linkbytes::ack;
using linkbytes::bytes;
using linkbytes::frame;

// Units rendered as text so that a whole sequence compares in one go.
QStringList drain(LinkParser &parser)
{
    // Loops until next() reports no complete unit; whatever is still partial stays buffered in the
    // parser for a later append.
    QStringList out;
    LinkParser::Unit u;
    while (parser.next(u)) {
        // Frames render their payload as lowercase hex from toHex, the form the expected strings
        // in parserUnits_data use, for example 01057f.
        if (u.kind == LinkParser::Kind::Ack)
            out << QStringLiteral("A%1").arg(u.seq);
        else
            out << QStringLiteral("F%1:%2").arg(u.seq).arg(QString::fromLatin1(u.payload.toHex()));
    }
    return out;
}
} // namespace

// Qt's test runner calls each private slot, and for every slot with a matching _data slot it runs
// that slot once per data row.
class TstLinkParts : public QObject
{
    Q_OBJECT
private slots:
    void inFlightSetTakeClear();
    void inFlightTiming_data();
    void inFlightTiming();
    void inFlightMatch();

    void parserUnits_data();
    void parserUnits();
    void parserEverySplit();
    void parserStaysBounded();
    void builtFramesParseBack_data();
    void builtFramesParseBack();

    void messageKeys_data();
    void messageKeys();
    void timeouts_data();
    void timeouts();

    void crossThreadCalls_data();
    void crossThreadCalls();
};

// Walks one InFlightMessage through idle, a take with nothing set, a set, two refused sets, two
// takes and clear.
void TstLinkParts::inFlightSetTakeClear()
{
    InFlightMessage m;
    QVERIFY(m.idle());
    QCOMPARE(m.sends(), 0);
    QCOMPARE(m.counter(), 0);

    QByteArray out("x");
    QCOMPARE(m.take(out), 1);           // idle take still counts a send
    QVERIFY(out.isEmpty());

    // Setting a frame does not count as a send; the count rises only on take.
    QVERIFY(m.set("frame", "ack!", 5));
    QCOMPARE(m.sends(), 0);
    QVERIFY(!m.set(QByteArray(), "ack2", 20));   // refused, state kept
    // An empty ack is refused just as an empty frame is, so the frame and timeout checked next are
    // still the first set's.
    QVERIFY(!m.set("other", QByteArray(), 20));
    QCOMPARE(m.frame(), QByteArray("frame"));
    QCOMPARE(m.timeout(), 5);

    // take hands out the stored frame and returns the running send count: 1 here, then 2 for the
    // resend.
    QCOMPARE(m.take(out), 1);
    QCOMPARE(out, QByteArray("frame"));
    QCOMPARE(m.take(out), 2);
    // clear returns frame, ack, send count and timeout to the idle state.
    m.clear();
    QVERIFY(m.idle());
    QVERIFY(m.ack().isEmpty());
    QCOMPARE(m.sends(), 0);
    QCOMPARE(m.timeout(), 0);
}

// Each row pairs a timeout with the first tick at which timedOut holds: 5 trips on tick 7 and 20
// on tick 22, two ticks past the value.
void TstLinkParts::inFlightTiming_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("timesOutAtTick");
    QTest::newRow("short") << 5 << 7;
    QTest::newRow("long") << 20 << 22;
}

void TstLinkParts::inFlightTiming()
{
    QFETCH(int, timeout);
    QFETCH(int, timesOutAtTick);
    InFlightMessage m;
    m.tick();
    QCOMPARE(m.counter(), 0);       // idle stays at 0
    QVERIFY(m.set("frame", "ack!", quint8(timeout)));
    QByteArray out;
    m.take(out);
    // Ticks 1 to timesOutAtTick-1 after the take must not time out; for timeout 5, ticks 1 to 6
    // pass and the seventh trips it.
    for (int t = 1; t < timesOutAtTick; ++t) {
        m.tick();
        QVERIFY2(!m.timedOut(), qPrintable(QString::number(t)));
    }
    m.tick();
    QVERIFY(m.timedOut());
    m.tick();
    QCOMPARE(m.counter(), -1);      // stays timed out until taken again
    // A resend after the timeout returns send count 2, resets the counter to 0 and clears
    // timedOut.
    QCOMPARE(m.take(out), 2);
    QCOMPARE(m.counter(), 0);
    QVERIFY(!m.timedOut());
}

void TstLinkParts::inFlightMatch()
{
    InFlightMessage m;
    // An idle message matches nothing, neither a real ack nor an empty one.
    QVERIFY(!m.match(ack(7)));
    QVERIFY(!m.match(QByteArray()));
    QVERIFY(m.set("frame", ack(7), 5));
    // A prefix of the expected ack and another seq's ack both fail and leave the message in
    // flight.
    QVERIFY(!m.match(ack(7).left(3)));
    QVERIFY(!m.match(ack(8)));
    QVERIFY(!m.idle());
    // Only the exact expected ack matches, and a match empties the slot.
    QVERIFY(m.match(ack(7)));
    QVERIFY(m.idle());
    // The send count is 0 because nothing was taken.
    QCOMPARE(m.sends(), 0);
}

void TstLinkParts::parserUnits_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("units");

    const QByteArray fader = bytes({0x01, 0x05, 0x7F});
    const QString faderText = QStringLiteral("01057f");
    // A dump-like payload with pans 101, 130, 72 side by side: the ack marker.
    const QByteArray pans = bytes({0xF2, 0x00, 0x65, 0x82, 0x48, 0x09, 0x10});
    const QString pansText = QStringLiteral("f2006582480910");

    // Streams are built from frame(payload, seq) and ack(seq); each row lists the units in the
    // order the parser must give them.
    QTest::newRow("frame") << frame(fader, 3) << QStringList{"F3:" + faderText};
    QTest::newRow("ack") << ack(9) << QStringList{"A9"};
    QTest::newRow("ack between frames, stream order")
            << frame(fader, 1) + ack(4) + frame(fader, 2)
            << QStringList{"F1:" + faderText, "A4", "F2:" + faderText};
    // The frame's checksum holds, so the marker bytes inside its payload stay payload rather than
    // being read as an ack.
    QTest::newRow("marker inside a good frame is payload")
            << frame(pans, 5) + ack(6) << QStringList{"F5:" + pansText, "A6"};
    {
        // The mixer put an ack in the middle of a frame.
        QByteArray f = frame(fader, 8);
        // Offset 10 lies inside the frame; the ack comes out first, then the frame with the ack
        // bytes taken out.
        f.insert(10, ack(2));
        QTest::newRow("interleaved ack") << f << QStringList{"A2", "F8:" + faderText};
        QByteArray g = frame(fader, 8);
        g.insert(g.size() - 1, ack(3));   // just before the checksum
        QTest::newRow("interleaved ack before checksum") << g << QStringList{"A3", "F8:" + faderText};
    }
    {
        QByteArray bad = frame(fader, 4);
        // Bumping the last byte breaks the checksum, so the bad frame yields nothing and the good
        // one after it is still found.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) + 1);
        QTest::newRow("bad checksum then good frame")
                << bad + frame(fader, 5) << QStringList{"F5:" + faderText};
        QByteArray badPans = frame(pans, 4);
        badPans[badPans.size() - 1] = char(badPans.at(badPans.size() - 1) + 1);
        // Here the failed frame's payload holds the marker; resyncing must not turn those bytes
        // into a unit, and only the trailing ack comes out.
        QTest::newRow("bad frame holding a marker, then an ack")
                << badPans + ack(7) << QStringList{"A7"};
    }
    // Leading bytes that form no frame are skipped.
    QTest::newRow("junk in front")
            << bytes({0x00, 0x65, 0x11, 0xC5, 0x67, 0x00, 0x48}) + frame(fader, 1)
            << QStringList{"F1:" + faderText};
    // The first six bytes of a built frame act as a header; the bytes each row appends after it
    // carry the length that row names.
    const QByteArray header = frame(fader).left(6);
    QTest::newRow("length 0 is no frame")
            << header + bytes({0x01, 0x00, 0x00}) + ack(1) << QStringList{"A1"};
    QTest::newRow("length 1 (empty payload) is no frame")
            << header + bytes({0x01, 0x00, 0x01, 0x00}) + frame(fader, 2)
            << QStringList{"F2:" + faderText};
    QTest::newRow("length above 8192 is no frame")
            << header + bytes({0x01, 0x20, 0x01}) + frame(fader, 2)
            << QStringList{"F2:" + faderText};
    QTest::newRow("seq 0 frame") << frame(fader, 0) << QStringList{"F0:" + faderText};
    // A header cut after four bytes, then a full frame: waiting on the cut one must not swallow
    // the real frame's start.
    QTest::newRow("header cut, then a frame")
            << header.left(4) + frame(fader, 6) << QStringList{"F6:" + faderText};
    {
        // A 2936-byte payload starting 0xF2 with filler bytes i*7; the expected text comes from
        // parsing it with a probe parser, and the compare below confirms that payload equals the
        // dump.
        QByteArray dump(2936, '\0');
        dump[0] = char(0xF2);
        for (int i = 1; i < dump.size(); ++i)
            dump[i] = char(i * 7);
        LinkParser probe;
        probe.append(frame(dump, 9));
        LinkParser::Unit u;
        QVERIFY(probe.next(u));
        QTest::newRow("dump-sized frame")
                << frame(dump, 9) + ack(1)
                << QStringList{QStringLiteral("F9:") + QString::fromLatin1(u.payload.toHex()), "A1"};
        QCOMPARE(u.payload, dump);
    }
}

void TstLinkParts::parserUnits()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, units);
    LinkParser whole;
    whole.append(stream);
    // The whole stream at once must give exactly the listed units.
    QCOMPARE(drain(whole), units);

    // Byte by byte gives the same units.
    LinkParser trickle;
    QStringList got;
    // One byte per append, draining after each, shows the parser never needs a unit to arrive in
    // one chunk.
    for (char c : stream) {
        trickle.append(QByteArray(1, c));
        got += drain(trickle);
    }
    QCOMPARE(got, units);
}

void TstLinkParts::parserEverySplit()
{
    // Frame 11, ack 12, then frame 13 whose payload starts with the marker bytes.
    const QByteArray stream = frame(bytes({0x09, 0x02, 0x01, 0x07, 0x82, 0x01, 0x2C}), 11) + ack(12)
            + frame(bytes({0xF2, 0x00, 0x65, 0x82, 0x48, 0x0B}), 13);
    LinkParser whole;
    whole.append(stream);
    const QStringList expected = drain(whole);
    QCOMPARE(expected.size(), 3);
    // Each cut from 1 to size-1 splits the stream into two appends; the units must match the
    // whole-stream result and nothing may stay buffered.
    for (int cut = 1; cut < stream.size(); ++cut) {
        LinkParser p;
        p.append(stream.left(cut));
        QStringList got = drain(p);
        p.append(stream.mid(cut));
        got += drain(p);
        QCOMPARE(got, expected);
        QCOMPARE(p.buffered(), 0);
    }
}

void TstLinkParts::parserStaysBounded()
{
    LinkParser p;
    // One MiB of pseudo-random bytes from a linear congruential generator seeded with 12345,
    // keeping the top byte of each state.
    QByteArray noise(1 << 20, '\0');
    quint32 x = 12345;
    for (int i = 0; i < noise.size(); ++i) {
        x = x * 1103515245u + 12345u;
        noise[i] = char(x >> 24);
    }
    // After each 4096-byte chunk the buffer must stay at or below one maximal frame plus one ack,
    // so noise cannot grow it without bound.
    for (int i = 0; i < noise.size(); i += 4096) {
        p.append(noise.mid(i, 4096));
        drain(p);
        QVERIFY(p.buffered() <= LinkFrame::frameSize(LinkParser::MaxLength) + LinkFrame::AckSize);
    }
    // After the noise a frame still comes through.
    QByteArray tail(LinkFrame::frameSize(LinkParser::MaxLength) + LinkFrame::AckSize, '\0');
    // A zero run as long as that bound is appended and drained first, pushing out any partial
    // header the noise left before the real frame arrives.
    p.append(tail);
    drain(p);
    p.append(frame(bytes({0x02, 0x01, 0x00}), 1));
    // value(0) gives an empty string when no unit came out, so the compare fails in that case too.
    QCOMPARE(drain(p).value(0), QStringLiteral("F1:020100"));
}

namespace {
// SceneSize bytes of 0x11, used both as the preset buffer the builder reads and as the expected
// upload payload.
QByteArray sceneBlock() { return QByteArray(AllData::SceneSize, char(0x11)); }
} // namespace

// The builder's frames and the parser read the same layout: the frame comes
// back whole, and the ack the builder expects is the one the mixer answers.
void TstLinkParts::builtFramesParseBack_data()
{
    // The columns are command type, channel, an extra argument (-1 for none), the sequence before
    // the build, the expected payload and the seq in the built frame.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("seqBefore");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("seq");

    // buildCommand reads channel values from AllData's static arrays, so the payloads below depend
    // on these writes; frequency 300 is sent as 0x01 0x2C.
    AllData::inputChannels[5].fader = 0x64;
    AllData::outputChannels[1].eqQ[2] = 7;
    AllData::outputChannels[1].eqGain[2] = 130;
    AllData::outputChannels[1].eqFreq[2] = 300;
    // The seq is the previous sequence plus one: 7 gives 8 and 0 gives 1.
    QTest::newRow("fader") << int(CmdFader) << 5 << -1 << 7 << bytes({MsgFader, 5, 0x64}) << 8;
    QTest::newRow("eq band") << int(CmdEqBand) << 33 << 2 << 0
                             << bytes({MsgEqBand, 33, 2, 7, 130, 0x01, 0x2C}) << 1;
    // 249 advances to MaxSeq, and the next row shows MaxSeq wrapping to 1 rather than 0.
    QTest::newRow("last seq before the wrap") << int(CmdHeartbeat) << int(MsgHeartbeat) << -1 << 249
                                              << bytes({MsgHeartbeat}) << LinkFrame::MaxSeq;
    QTest::newRow("wraps to 1") << int(CmdHeartbeat) << int(MsgHeartbeat) << -1 << LinkFrame::MaxSeq
                                << bytes({MsgHeartbeat}) << 1;
    QTest::newRow("scene upload, two length bytes") << int(CmdUploadScene) << int(MsgBulk) << -1 << 3
                                                    << bytes({MsgBulk, 0}) + sceneBlock() << 4;
    // A reply is built with NoAckSeq in place of a sequence and expects no answer.
    QTest::newRow("reply without ack") << int(CmdReply) << int(MsgStatus) << 127 << 3
                                       << bytes({MsgStatus, 0x7F}) << LinkFrame::NoAckSeq;
}

void TstLinkParts::builtFramesParseBack()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, a);
    QFETCH(int, seqBefore);
    QFETCH(QByteArray, payload);
    QFETCH(int, seq);

    // The shared sequence and preset buffer are set before building, since the builder reads them.
    AllData::sequence = seqBefore;
    AllData::presetBuffer = sceneBlock();
    const QByteArray built = AllData::buildCommand(type, ch, a, -1);
    const QByteArray expected = AllData::expectedAck();
    QCOMPARE(LinkFrame::payloadOf(built), payload);
    // The frame length is MinFrameSize plus the payload, so the framing overhead is fixed.
    QCOMPARE(built.size(), LinkFrame::MinFrameSize + payload.size());

    LinkParser parser;
    parser.append(built);
    LinkParser::Unit unit;
    QVERIFY(parser.next(unit));
    QCOMPARE(unit.kind, LinkParser::Kind::Frame);
    QCOMPARE(int(unit.seq), seq);
    QCOMPARE(unit.payload, payload);
    QCOMPARE(parser.buffered(), 0);
    // A reply expects no ack, so the check ends here.
    if (seq == LinkFrame::NoAckSeq)
        return;

    // The mixer's answer, parsed as the worker parses it, ends the wait.
    const QByteArray answer = LinkFrame::ackFor(unit.seq);
    // The ack made from the parsed seq must equal what the builder said to wait for.
    QCOMPARE(answer, expected);
    parser.append(answer);
    QVERIFY(parser.next(unit));
    QCOMPARE(unit.kind, LinkParser::Kind::Ack);
    InFlightMessage inFlight;
    // Setting the built frame with its expected ack, then matching the parsed answer, ends the
    // in-flight wait just as the worker's would.
    QVERIFY(inFlight.set(built, expected, CommunicationExecute::ShortTimeout));
    QVERIFY(inFlight.match(LinkFrame::ackFor(unit.seq)));
}

void TstLinkParts::messageKeys_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("key");
    const QByteArray none;
    // The key is the bytes naming which setting a message writes: the code and channel, plus a
    // band, sub or position byte where the row names one.
    QTest::newRow("fader: code ch") << bytes({0x01, 0x05, 0x7F}) << bytes({0x01, 0x05});
    QTest::newRow("eq band: code ch band") << bytes({0x09, 0x05, 0x02, 7, 130, 1, 44}) << bytes({0x09, 0x05, 0x02});
    QTest::newRow("delay: code ch sub") << bytes({0x0E, 0x20, 0x01, 0x10}) << bytes({0x0E, 0x20, 0x01});
    QTest::newRow("band shape") << bytes({0x0F, 0x03, 0x01, 0x01}) << bytes({0x0F, 0x03, 0x01});
    QTest::newRow("fx send") << bytes({0x11, 0x03, 0x02, 0x40}) << bytes({0x11, 0x03, 0x02});
    QTest::newRow("to main L/R") << bytes({0x12, 0x03, 0x01, 0x7F}) << bytes({0x12, 0x03, 0x01});
    QTest::newRow("sub assign") << bytes({0x13, 0x03, 0x06, 0x7F}) << bytes({0x13, 0x03, 0x06});
    QTest::newRow("aux send") << bytes({0x14, 0x03, 0x01, 0x40}) << bytes({0x14, 0x03, 0x01});
    QTest::newRow("aux pre/post") << bytes({0x15, 0x03, 0x01, 0x7F}) << bytes({0x15, 0x03, 0x01});
    QTest::newRow("tone gain") << bytes({0x23, 0x2B, 0x04, 0x70}) << bytes({0x23, 0x2B, 0x04});
    // For effect parameters the key skips byte 2 and takes byte 3.
    QTest::newRow("effect param: code ch position") << bytes({0x20, 0x1C, 0x00, 0x02, 0x33}) << bytes({0x20, 0x1C, 0x02});
    QTest::newRow("mix edit: code bus") << bytes({0x1B, 0x03, 0x01}) << bytes({0x1B, 0x03});
    QTest::newRow("record device: code") << bytes({0x25, 0x01}) << bytes({0x25});
    QTest::newRow("play device: code") << bytes({0x26, 0x02}) << bytes({0x26});
    QTest::newRow("mp3 mode") << bytes({0xFE, 0x04, 0x02}) << bytes({0xFE, 0x04});
    QTest::newRow("gate params") << bytes({0x0D, 0x01, 1, 2, 3, 4}) << bytes({0x0D, 0x01});
    QTest::newRow("mf set") << bytes({0x2B, 0x21, 0x05}) << bytes({0x2B, 0x21});
    // An empty key means the message has none: actions, requests, bulk data, unknown codes and
    // payloads too short for their code.
    QTest::newRow("mp3 next: action") << bytes({0xFE, 0x01}) << none;
    QTest::newRow("request dump") << bytes({0xFF, 0xF2, 0x00}) << none;
    QTest::newRow("request identity") << bytes({0xFF, 0xF7}) << none;
    QTest::newRow("connect") << bytes({0xF0, 0x7F}) << none;
    QTest::newRow("upload") << bytes({0xF2, 0x00, 1, 2, 3}) << none;
    QTest::newRow("user mode") << bytes({0xF3, 0x01, 0x03}) << none;
    QTest::newRow("copy") << bytes({0xF6, 0x01, 0x02}) << none;
    QTest::newRow("save effect") << bytes({0x21, 0x1C, 0x03}) << none;
    QTest::newRow("effect program: each one answered") << bytes({0x1F, 0x1C, 0x03}) << none;
    QTest::newRow("eq reset") << bytes({0xFD, 0x05}) << none;
    QTest::newRow("heartbeat") << bytes({0xFA}) << none;
    QTest::newRow("link type") << bytes({0xF7, 0x0C, 0x02}) << none;
    QTest::newRow("unknown code") << bytes({0x1A, 0x01, 0x02}) << none;
    QTest::newRow("eq band too short") << bytes({0x09, 0x05}) << none;
    QTest::newRow("fader without channel") << bytes({0x01}) << none;
}

void TstLinkParts::messageKeys()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, key);
    // The key is taken from a full frame, not from a bare payload.
    QCOMPARE(CommunicationExecute::messageKey(frame(payload)), key);
}

void TstLinkParts::timeouts_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("timeout");
    // Dump requests, effect program requests and scene uploads get 20; identity requests and plain
    // settings get 5.
    QTest::newRow("dump request") << bytes({0xFF, 0xF2, 0x00}) << 20;
    QTest::newRow("effect program request") << bytes({0xFF, 0xF2, 0xA0, 0x00, 0x09}) << 20;
    QTest::newRow("scene upload") << bytes({0xF2, 0x00, 0x01, 0x02}) << 20;
    QTest::newRow("identity request") << bytes({0xFF, 0xF7}) << 5;
    QTest::newRow("fader") << bytes({0x01, 0x00, 0x10}) << 5;
}

void TstLinkParts::timeouts()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, timeout);
    QCOMPARE(CommunicationExecute::timeoutFor(frame(payload)), timeout);
}

namespace {
// One value per situation that crossThreadCalls sets up; the data rows say whether the probe
// should run in each.
enum class CallCase {
    Normal,
    FromOwnThread,
    ReceiverDeleted,
    ThreadFinished,
    ThreadToldToQuit,
    LoopEndedWithCallQueued,
    WorkerShutDownInside,
};

// Keeps the target's thread busy until released, so that what is queued
// behind it waits; started() returns once it runs there.
struct Blocker {
    // The test sets this to let the blocked lambda continue.
    std::promise<void> release;
    // Held by the blocker too: it may start after the test has let go.
    std::shared_ptr<std::promise<void>> running = std::make_shared<std::promise<void>>();
    // Queues a lambda to the target's thread that signals running, waits for release, then runs
    // then; QueuedConnection posts it even from the target's own thread.
    void block(QObject *in, std::function<void()> then = {})
    {
        // get_future may be called only once per promise, so each Blocker can block once; sharing
        // the future gives the lambda a copyable handle.
        std::shared_future<void> released = release.get_future().share();
        QMetaObject::invokeMethod(in, [released, runs = running, then] {
            runs->set_value();
            released.wait();
            if (then)
                then();
        }, Qt::QueuedConnection);
    }
    // This get_future is single-use too, so started can be called once.
    void started() { running->get_future().wait(); }
};
} // namespace
// Registers CallCase with the meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(CallCase)

void TstLinkParts::crossThreadCalls_data()
{
    QTest::addColumn<CallCase>("which");
    QTest::addColumn<bool>("runs");
    QTest::newRow("normal call") << CallCase::Normal << true;
    QTest::newRow("from the target's own thread") << CallCase::FromOwnThread << true;
    QTest::newRow("receiver deleted before the call runs") << CallCase::ReceiverDeleted << false;
    QTest::newRow("target thread finished") << CallCase::ThreadFinished << false;
    QTest::newRow("target thread told to quit") << CallCase::ThreadToldToQuit << false;
    QTest::newRow("loop ended with the call queued") << CallCase::LoopEndedWithCallQueued << false;
    QTest::newRow("worker shut down inside, hook from outside") << CallCase::WorkerShutDownInside << false;
}

// A call returns true once it has run in the target's thread, with what it
// wrote into the caller's locals there; false, at once, when it cannot run,
// and then it never runs later.
void TstLinkParts::crossThreadCalls()
{
    QFETCH(CallCase, which);
    QFETCH(bool, runs);
    // The target lives in a fresh QThread; it is deleted only after that thread has stopped.
    QThread thread;
    auto *target = new QObject;
    target->moveToThread(&thread);
    thread.start();
    std::atomic<int> calls{0};
    QThread *ranIn = nullptr;
    // The probe records the thread it ran in and counts calls; the count later shows that no
    // given-up call ran late.
    const auto probe = [&] {
        ranIn = QThread::currentThread();
        ++calls;
    };
    // This starts opposite to the expected value, so a case that never sets it fails.
    bool result = !runs;

    switch (which) {
    case CallCase::Normal:
        // Many rounds: each wait must be over before the next frame reuses the stack.
        for (int round = 0; round < 200; ++round) {
            int value = 0;
            result = communication::callInThreadOf(target, [&] {
                probe();
                value = round + 1;
            });
            QVERIFY(result);
            QCOMPARE(value, round + 1);
        }
        QCOMPARE(calls.load(), 200);
        QCOMPARE(ranIn, &thread);
        break;
    case CallCase::FromOwnThread: {
        QThread *outerIn = nullptr;
        bool inner = false;
        // The outer call runs in the target thread; the nested call, aimed at that same thread,
        // must run in place instead of waiting on itself.
        result = communication::callInThreadOf(target, [&] {
            outerIn = QThread::currentThread();
            inner = communication::callInThreadOf(target, probe);
        });
        QVERIFY(inner);
        QCOMPARE(outerIn, &thread);
        QCOMPARE(ranIn, &thread);
        // An object of the caller's own thread: at once, in place.
        QObject here;
        QVERIFY(communication::callInThreadOf(&here, probe));
        QCOMPARE(ranIn, QThread::currentThread());
        break;
    }
    case CallCase::ReceiverDeleted: {
        Blocker blocker;
        // target is nulled so the final delete does nothing; the blocker deletes the object inside
        // its own thread.
        QObject *const doomed = target;
        target = nullptr;
        blocker.block(doomed, [doomed] { delete doomed; });
        // The call is queued behind the blocker, and release lets the blocker delete the receiver
        // first, so wait returns false.
        const auto call = communication::CrossThreadCall::post(doomed, probe);
        blocker.release.set_value();
        result = call->wait();
        break;
    }
    case CallCase::ThreadFinished:
        // The thread stops before the call, so the call must fail at once.
        thread.quit();
        thread.wait();
        result = communication::callInThreadOf(target, probe);
        break;
    case CallCase::ThreadToldToQuit: {
        Blocker blocker;
        blocker.block(target);
        // quitThread runs while the blocker holds the loop; the call made after it returns false
        // without waiting on the blocked thread.
        communication::quitThread(&thread);
        result = communication::callInThreadOf(target, probe);
        blocker.release.set_value();
        break;
    }
    case CallCase::LoopEndedWithCallQueued: {
        // Posted while the loop works through the blocker's batch: it stays
        // queued, and the loop, told to quit (plainly), ends without it.
        Blocker blocker;
        blocker.block(target);
        // Waiting here ensures the blocker is running before the call is posted behind it.
        blocker.started();
        const auto call = communication::CrossThreadCall::post(target, probe);
        thread.quit();
        blocker.release.set_value();
        result = call->wait();
        thread.wait();
        // Started again, the thread reaches the call given up: it does not run.
        thread.start();
        // Once the thread restarts, a fresh call runs, while the given-up one stays unrun, as the
        // call count checked below shows.
        QVERIFY(communication::callInThreadOf(target, [] {}));
        break;
    }
    case CallCase::WorkerShutDownInside: {
        CommunicationExecute worker;
        // shutdown runs inside the worker's own thread, and sync afterwards returns false.
        QVERIFY(communication::callInThreadOf(&worker, [&] { worker.shutdown(); }));
        result = worker.sync();
        // The hooks show a closed link.
        QVERIFY(!worker.isOpen());
        QCOMPARE(worker.linkKind(), -1);
        QVERIFY(worker.queuedFrames().isEmpty());
        QVERIFY(!worker.waitForReceived(1, 0));
        // These hooks are called on the shut-down worker, a second shutdown included, and each
        // must return without reopening it.
        worker.tickNow();
        worker.shutdown();
        QVERIFY(!worker.workerThread());
        break;
    }
    }
    QCOMPARE(result, runs);
    // The thread stops before target is deleted, so no queued work can touch it mid-delete.
    thread.quit();
    thread.wait();
    // Nothing given up ran after all.
    if (!runs)
        QCOMPARE(calls.load(), 0);
    // In the ReceiverDeleted case target is null here, and deleting null does nothing.
    delete target;
}

// Runs the suite without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TstLinkParts)
#include "tst_linkparts.moc"
