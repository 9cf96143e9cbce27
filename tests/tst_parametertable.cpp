/*
 * Checks ParameterTable against the frame builder, the push decoder and the link queue. Values
 * stored through ParameterTable::store must reappear in the bodies that AllData::buildCommand
 * produces. Hand-written pushes run through MixerMessage::handle must land in the cells that
 * ParameterTable::field returns. The PushedCells a push announces must name exactly the cells it
 * stored, widened for block pushes and buses linked to main. Every test reads and writes the
 * global AllData arrays, so init zeroes them before each test function.
 */
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "linkframe.h"
#include "messagecode.h"
#include "mixermessage.h"
#include "parametertable.h"

#include <cstring>

// The table is what pages store through: a value stored with
// ParameterTable::store must be the byte the builder then sends, and a push
// must land in the cell a page reads back.
class TstParameterTable : public QObject
{
    Q_OBJECT
private slots:
    // Clears the shared AllData state, so a value left by one test cannot satisfy a later
    // comparison.
    void init();
    void storedValueIsTheSentByte_data();
    void storedValueIsTheSentByte();
    void directionsCoverTheirOwnChannels_data();
    void directionsCoverTheirOwnChannels();
    void pushLandsInTheCellAPageReads_data();
    void pushLandsInTheCellAPageReads();
    void switchesSayWhatMeansInEffect();
    void outOfRangeSlotsAndPartsHaveNoCell();
    void everyCommandKeepsItsQueueKey_data();
    void everyCommandKeepsItsQueueKey();
    void aSyncNamesTheCellsItsPushStored();
    void syncsNameCellsOfEveryChannel_data();
    void syncsNameCellsOfEveryChannel();
    void blocksAndLinkedBusesWidenTheChannels();
    void onlyTheTableDecodesItsOwnCodes();
};

namespace {

// One command configuration for the store-then-build round trip: where its value is stored and
// where it must appear in the built body.
struct Probe
{
    CommandType type;
    // Passed as the slot to both store and buildCommand, and as the slot to field; part is passed
    // to store and field only.
    int slot;
    int part;
    int valueAt;   // body byte that carries the value
    bool word;     // a frequency index in two bytes
};

// Byte 0 of a body is the code and byte 1 the channel, so values sit at byte 2 or later. Records
// with a sub-index, such as delay or aux send, carry their value at byte 3.
const Probe probes[] = {
    { CmdMute, 0, 0, 2, false }, { CmdPfl, 0, 0, 2, false }, { CmdFader, 0, 0, 2, false },
    { CmdEqBand, 2, 0, 4, false }, { CmdEqBand, 2, 1, 3, false }, { CmdEqBand, 2, 2, 5, true },
    { CmdEqSwitch, 0, 0, 2, false },
    { CmdGateParams, 0, 0, 2, false }, { CmdGateParams, 0, 3, 5, false }, { CmdGateSwitch, 0, 0, 2, false },
    { CmdCompParams, 0, 1, 3, false }, { CmdCompSwitch, 0, 0, 2, false },
    { CmdHighCutFreq, 0, 0, 2, true }, { CmdLowCutFreq, 0, 0, 2, true },
    { CmdHighCutType, 0, 0, 2, false }, { CmdLowCutType, 0, 0, 2, false },
    { CmdInputGain, 0, 0, 2, false }, { CmdDelay, 0, 0, 3, false }, { CmdDelay, 1, 0, 3, false },
    { CmdPhase, 0, 0, 2, false }, { CmdPan, 0, 0, 2, false }, { CmdPhantom, 0, 0, 2, false },
    { CmdBand1Shape, 0, 0, 3, false }, { CmdBand4Shape, 0, 0, 3, false },
    { CmdToMainL, 0, 0, 3, false }, { CmdToMainR, 1, 0, 3, false },
    { CmdAuxSend, 1, 0, 3, false }, { CmdAuxPrePost, 0, 0, 3, false },
    { CmdSubAssign, 7, 0, 3, false }, { CmdFxSend, 3, 0, 3, false },
    { CmdMf, 0, 0, 2, false }, { CmdEffectType, 0, 0, 2, false },
};

// The tests compare bodies, not whole frames, so LinkFrame's framing bytes never shift the offsets
// in Probe::valueAt.
QByteArray bodyOf(const QByteArray &frame)
{
    return LinkFrame::payloadOf(frame);
}

// Each int is truncated to one char, so 190 is stored as the byte 0xBE; readers use quint8 to get
// 190 back rather than a negative char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

void TstParameterTable::init()
{
    // The whole arrays are cleared, including channels a test never touches, because syncs and
    // pushes can spread across channels.
    std::memset(AllData::inputChannels, 0, sizeof(AllData::inputChannels));
    std::memset(AllData::effectChannels, 0, sizeof(AllData::effectChannels));
    std::memset(AllData::outputChannels, 0, sizeof(AllData::outputChannels));
    std::memset(AllData::mixEditFlags, 0, sizeof(AllData::mixEditFlags));
}

// One row per probe and per channel, from 0 to ChannelCount - 1. Channels a command does not serve
// are included on purpose and must yield neither a cell nor a frame.
void TstParameterTable::storedValueIsTheSentByte_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<int>("ch");
    for (int i = 0; i < int(std::size(probes)); ++i)
        for (int ch = 0; ch < AllData::ChannelCount; ++ch)
            QTest::addRow("cmd %d slot %d part %d ch %d", probes[i].type, probes[i].slot, probes[i].part, ch)
                << i << ch;
}

void TstParameterTable::storedValueIsTheSentByte()
{
    QFETCH(int, probe);
    QFETCH(int, ch);
    const Probe &p = probes[probe];
    // Both bytes of the word value are nonzero, so a dropped or swapped byte shows: 0x0A5B must
    // read back as 0x0A * 256 + 0x5B = 2651.
    const int value = p.word ? 0x0A5B : 0x5B;
    // store returns false where the command has no cell for this channel, slot and part.
    const bool stored = ParameterTable::store(p.type, ch, value, p.slot, p.part);
    const QByteArray body = bodyOf(AllData::buildCommand(p.type, ch, p.slot, -1));
    // A cell exists exactly where a frame is built.
    QCOMPARE(stored, !body.isEmpty());
    // Channels without a cell stop here, once the missing frame has been checked.
    if (!stored)
        return;
    // The cell keeps the value exactly as given, with no scaling.
    QCOMPARE(*ParameterTable::field(p.type, ch, p.slot, p.part), value);
    // Byte 1 of every built body is the channel number.
    QCOMPARE(int(quint8(body.at(1))), ch);
    // Word values go high byte first: bytes 0x0A, 0x5B at valueAt and valueAt + 1.
    const int sent = p.word ? quint8(body.at(p.valueAt)) * 256 + quint8(body.at(p.valueAt + 1))
                            : quint8(body.at(p.valueAt));
    QCOMPARE(sent, value);
}

// Each row gives a push, its channel, whether a frame is built for that channel (sent) and whether
// a cell holds it (stored). The two sets differ at the edges checked here.
void TstParameterTable::directionsCoverTheirOwnChannels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("push");
    QTest::addColumn<int>("ch");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("stored");

    // Where the mixer reports more channels than we ever set.
    QTest::newRow("pan of the return") << int(CmdPan) << bytes({ 0x10, 27, 77 }) << 27 << false << true;
    QTest::newRow("balance of a group") << int(CmdPan) << bytes({ 0x10, 33, 77 }) << 33 << false << true;
    // Neither sent nor stored: the handled push must still produce its one sync, but no cell takes
    // 77.
    QTest::newRow("phase of a mono input") << int(CmdPhase) << bytes({ 0x18, 5, 77 }) << 5 << false << false;
    QTest::newRow("phase of the return") << int(CmdPhase) << bytes({ 0x18, 27, 77 }) << 27 << true << true;
    QTest::newRow("compressor of AUX1") << int(CmdCompParams) << bytes({ 0x0B, 40, 77, 1, 2, 3 }) << 40 << false << true;
    QTest::newRow("delay of a stereo input") << int(CmdDelay) << bytes({ 0x0E, 24, 0, 77 }) << 24 << false << true;
    QTest::newRow("phantom of a stereo input") << int(CmdPhantom) << bytes({ 0x16, 25, 77 }) << 25 << false << true;
    // Sent but not stored: a frame can be built, yet the pushed value has nowhere to go.
    QTest::newRow("send point of an effect") << int(CmdAuxPrePost) << bytes({ 0x15, 29, 0, 77 }) << 29 << true << false;
    QTest::newRow("mf of the main output") << int(CmdMf) << bytes({ 0x17, 42, 77 }) << 42 << false << true;
    QTest::newRow("mf of a group") << int(CmdMf) << bytes({ 0x17, 35, 77 }) << 35 << true << true;
    QTest::newRow("main right of an effect") << int(CmdToMainR) << bytes({ 0x12, 30, 1, 77 }) << 30 << false << true;
    QTest::newRow("main left of the main output") << int(CmdToMainL) << bytes({ 0x12, 42, 0, 77 }) << 42 << false << true;
    QTest::newRow("group assignment of an output") << int(CmdSubAssign) << bytes({ 0x13, 36, 2, 77 }) << 36 << false << false;
}

void TstParameterTable::directionsCoverTheirOwnChannels()
{
    QFETCH(int, type);
    QFETCH(QByteArray, push);
    QFETCH(int, ch);
    QFETCH(bool, sent);
    QFETCH(bool, stored);
    // row(type) is non-null only for commands whose frames the table builds itself, which holds
    // for every type in these rows.
    const ParameterRow *row = ParameterTable::row(type);
    QVERIFY(row);
    // channelIn tests membership in the row's channel set. sentFor and storedFor are checked
    // separately because they differ for these channels.
    QCOMPARE(channelIn(row->sentFor, ch), sent);
    QCOMPARE(channelIn(row->storedFor, ch), stored);
    // Push byte 2 is passed as the slot. For four-byte pushes that is the sub-index; for
    // three-byte pushes it is the value 77 itself.
    QCOMPARE(!AllData::buildCommand(type, ch, quint8(push.at(2)), -1).isEmpty(), sent);

    const MessageResult r = MixerMessage::handle(push, true);
    QCOMPARE(r.syncs.size(), 1);   // announced whether stored or not
    // Only four-byte pushes carry a sub-index in byte 2. Three-byte and six-byte pushes use 0, so
    // the compressor push {0x0B, 40, 77, 1, 2, 3} looks up sub 0.
    const int sub = ParameterTable::pushLength(quint8(push.at(0))) == 4 ? quint8(push.at(2)) : 0;
    // The cell is found by push code, not by command type, which is how the decoder reaches it.
    int *cell = ParameterTable::pushedField(quint8(push.at(0)), ch, sub);
    QCOMPARE(cell != nullptr, stored);
    // The cell holds the pushed value; it stays 0 from init if the decoder missed it.
    if (cell)
        QCOMPARE(*cell, 77);
}

// Each row pairs a raw push with the command, slot and part a page reads it back through, the
// value expected there and the sync index expected.
void TstParameterTable::pushLandsInTheCellAPageReads_data()
{
    QTest::addColumn<QByteArray>("push");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");

    QTest::newRow("fader") << bytes({ 0x01, 3, 190 }) << int(CmdFader) << 0 << 0 << 190 << 0;
    // The low cut frequency arrives as two bytes, high first: 0x02, 0x10 gives 0x210 = 528.
    QTest::newRow("low cut") << bytes({ 0x04, 33, 0x02, 0x10 }) << int(CmdLowCutFreq) << 0 << 0 << 0x210 << 0;
    // EQ band push: code, channel 42, band 14, gain 130, q 7, then frequency 1 * 256 + 44 = 300.
    // The same push appears in three rows, each reading one part.
    QTest::newRow("eq band gain") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 0 << 130 << 14;
    QTest::newRow("eq band q") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 1 << 7 << 14;
    QTest::newRow("eq band freq") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 2 << 300 << 14;
    QTest::newRow("gate release") << bytes({ 0x0D, 7, 1, 2, 3, 4 }) << int(CmdGateParams) << 0 << 3 << 4 << 0;
    QTest::newRow("right delay") << bytes({ 0x0E, 42, 1, 99 }) << int(CmdDelay) << 1 << 0 << 99 << 1;
    // Band-shape pushes pick the band by byte 2: 1 is band 4. The cell is read through
    // CmdBand4Shape at slot 0, while the sync index is 1.
    QTest::newRow("band 4 shape") << bytes({ 0x0F, 29, 1, 127 }) << int(CmdBand4Shape) << 0 << 0 << 127 << 1;
    // Main right is sub-index 1 of code 0x12 and is read at slot 1.
    QTest::newRow("main right") << bytes({ 0x12, 35, 1, 127 }) << int(CmdToMainR) << 1 << 0 << 127 << 1;
    QTest::newRow("effect send 4") << bytes({ 0x11, 0, 3, 66 }) << int(CmdFxSend) << 3 << 0 << 66 << 3;
    // Mf is pushed with code 0x17, while the frame the builder sends is keyed on 0x2B, as the
    // queue-key cases show.
    QTest::newRow("mf") << bytes({ 0x17, 39, 2 }) << int(CmdMf) << 0 << 0 << 2 << 0;
}

void TstParameterTable::pushLandsInTheCellAPageReads()
{
    QFETCH(QByteArray, push);
    QFETCH(int, type);
    QFETCH(int, slot);
    QFETCH(int, part);
    QFETCH(int, value);
    QFETCH(int, index);
    // Handling the push both stores the value and yields the sync, and the sync's index must match
    // the row.
    const MessageResult r = MixerMessage::handle(push, true);
    QCOMPARE(r.syncs.size(), 1);
    QCOMPARE(r.syncs.first().index, index);
    // The channel comes from push byte 1, the same byte the builder writes the channel to.
    const int *cell = ParameterTable::field(type, quint8(push.at(1)), slot, part);
    QVERIFY(cell);
    QCOMPARE(*cell, value);
}

// inEffectValue gives the stored value at which a switch is engaged, and -1 for commands that are
// not switches.
void TstParameterTable::switchesSayWhatMeansInEffect()
{
    // The EQ is in circuit at 0 on every kind of channel, outputs included.
    QCOMPARE(ParameterTable::inEffectValue(CmdEqSwitch), 0);
    QCOMPARE(ParameterTable::inEffectValue(CmdMute), 127);
    QCOMPARE(ParameterTable::inEffectValue(CmdCompSwitch), 127);
    QCOMPARE(ParameterTable::inEffectValue(CmdFader), -1);
    QCOMPARE(ParameterTable::inEffectValue(CmdSystem), -1);
}

// Boundary lookups: each call just past the last valid channel, slot or part must yield null.
void TstParameterTable::outOfRangeSlotsAndPartsHaveNoCell()
{
    // On channel 3, EQ slot 4 still has a cell but slot 5 does not.
    QVERIFY(!ParameterTable::field(CmdEqBand, 3, 5));
    QVERIFY(ParameterTable::field(CmdEqBand, 3, 4));   // the spare fifth slot of a four-band record
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, 15));
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, -1));
    // An EQ band has three parts, 0 to 2, so part 3 has no cell.
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, 0, 3));
    // Gate parameters have parts 0 to 3; the gate-release push stores part 3.
    QVERIFY(!ParameterTable::field(CmdGateParams, 3, 0, 4));
    QVERIFY(!ParameterTable::field(CmdAuxSend, 3, 2));
    // Mute cells cover channels 0 to 42 only; 43 and -1 fall outside.
    QVERIFY(!ParameterTable::field(CmdMute, 43));
    QVERIFY(!ParameterTable::field(CmdMute, -1));
    QVERIFY(!ParameterTable::field(CmdMute, 3, 0, 1));
    // SubAssign has no slot 8, while slot 7 is a probe above, so store refuses and returns false.
    QVERIFY(!ParameterTable::store(CmdSubAssign, 3, 127, 8));
    QVERIFY(!ParameterTable::pushedField(0x09, 3, 200));
    QVERIFY(!ParameterTable::pushedField(0x12, 3, 2));
    QVERIFY(ParameterTable::pushedField(0x12, 29, 5));   // an effect's one main send, whatever the side
}

// Each case gives the type, ch, a and b arguments for buildCommand and the key messageKey must
// return. An empty key means messageKey returns none for that frame.
void TstParameterTable::everyCommandKeepsItsQueueKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("key");
    const QByteArray none;
    struct Case { int type, ch, a, b; QByteArray key; };
    // For system and MP3 commands the ch column carries a message code or -1 rather than a
    // channel, as buildCommand takes it. Types 22 and 24 are listed as plain numbers and get no
    // key.
    const Case cases[] = {
        { CmdSystem, 247, 0xFF, -1, none }, { CmdSystem, 242, 0xFF, 0, none }, { CmdSystem, 240, 0x7F, -1, none },
        { CmdEqReset, MsgEqReset, -1, -1, none }, { CmdHeartbeat, MsgHeartbeat, -1, -1, none },
        { CmdRequest, MsgIdentify, -1, -1, none }, { CmdUploadScene, MsgBulk, -1, -1, none },
        { CmdRecallUserMode, MsgUserMode, 3, -1, none }, { CmdStoreUserMode, MsgUserMode, 3, -1, none },
        { CmdReply, MsgStatus, 127, -1, none },
        { CmdMute, 5, -1, -1, bytes({ 0x02, 5 }) }, { CmdPfl, 5, -1, -1, bytes({ 0x03, 5 }) },
        { CmdFader, 5, -1, -1, bytes({ 0x01, 5 }) }, { CmdEqBand, 5, 2, -1, bytes({ 0x09, 5, 2 }) },
        { CmdEqSwitch, 5, -1, -1, bytes({ 0x08, 5 }) }, { CmdGateParams, 5, -1, -1, bytes({ 0x0D, 5 }) },
        { CmdGateSwitch, 5, -1, -1, bytes({ 0x0C, 5 }) }, { CmdCompParams, 5, -1, -1, bytes({ 0x0B, 5 }) },
        { CmdCompSwitch, 5, -1, -1, bytes({ 0x0A, 5 }) }, { CmdHighCutFreq, 5, -1, -1, bytes({ 0x05, 5 }) },
        { CmdLowCutFreq, 5, -1, -1, bytes({ 0x04, 5 }) }, { CmdToneInsert, 45, 3, -1, bytes({ 0x24, 45 }) },
        { CmdToneGain, 3, 4, 100, bytes({ 0x23, 45, 4 }) }, { CmdCopyChannel, MsgCopyChannel, 6, -1, none },
        { CmdHighCutType, 5, -1, -1, bytes({ 0x07, 5 }) }, { 22, 5, -1, -1, none },
        { CmdLowCutType, 5, -1, -1, bytes({ 0x06, 5 }) }, { 24, 5, -1, -1, none },
        { CmdInputGain, 5, -1, -1, bytes({ 0x19, 5 }) }, { CmdDelay, 33, 1, -1, bytes({ 0x0E, 33, 1 }) },
        { CmdPhase, 27, -1, -1, bytes({ 0x18, 27 }) }, { CmdPan, 5, -1, -1, bytes({ 0x10, 5 }) },
        { CmdPhantom, 5, -1, -1, bytes({ 0x16, 5 }) }, { CmdBand4Shape, 5, -1, -1, bytes({ 0x0F, 5, 1 }) },
        { CmdBand1Shape, 5, -1, -1, bytes({ 0x0F, 5, 0 }) }, { CmdToMainL, 5, 0, -1, bytes({ 0x12, 5, 0 }) },
        { CmdEffectParam, 29, 2, 50, bytes({ 0x20, 29, 2 }) }, { CmdToMainR, 5, 1, -1, bytes({ 0x12, 5, 1 }) },
        { CmdAuxSend, 5, 1, -1, bytes({ 0x14, 5, 1 }) }, { CmdAuxPrePost, 5, 1, -1, bytes({ 0x15, 5, 1 }) },
        { CmdSubAssign, 5, 6, -1, bytes({ 0x13, 5, 6 }) }, { CmdFxSend, 5, 3, -1, bytes({ 0x11, 5, 3 }) },
        { CmdMf, 33, -1, -1, bytes({ 0x2B, 33 }) }, { CmdRecordDevice, -1, -1, -1, bytes({ 0x25 }) },
        { CmdPlayDevice, -1, -1, -1, bytes({ 0x26 }) }, { CmdFootSwitch, 28, -1, -1, bytes({ 0x22, 28 }) },
        { CmdFootSwitch, 30, -1, -1, bytes({ 0x22, 30 }) }, { CmdUserEffect, 29, -1, -1, none },
        { CmdEffectType, 29, -1, -1, none }, { CmdSaveEffect, 29, 3, -1, none },
        { CmdMp3Previous, -1, -1, -1, none }, { CmdMp3Next, -1, -1, -1, none },
        { CmdMp3PlayPause, -1, -1, -1, none }, { CmdMp3Record, -1, -1, -1, none },
        { CmdMp3PlayMode, -1, -1, -1, bytes({ 0xFE, 0x04 }) }, { CmdMixEdit, -1, 3, -1, bytes({ 0x1B, 3 }) },
        { CmdLinkType, 1, -1, -1, none },
    };
    // Types seen in the cases. The loop below fails the data function if any type from CmdSystem
    // through CmdLinkType has no case, so a new command in that range needs one.
    QVector<int> seen;
    for (const Case &c : cases) {
        QTest::addRow("type %d ch %d a %d", c.type, c.ch, c.a) << c.type << c.ch << c.a << c.b << c.key;
        seen << c.type;
    }
    // Every command has its case.
    for (int type = CmdSystem; type <= CmdLinkType; ++type)
        QVERIFY2(seen.contains(type), qPrintable(QString::number(type)));
}

// The link queue replaces a waiting frame by a newer one of the same key: the
// keys each command's frames get, as the table declares them.
void TstParameterTable::everyCommandKeepsItsQueueKey()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QByteArray, key);
    AllData::currentChannel = 3;   // the copy needs a channel to copy
    // Gives the play-mode frame a fixed state to be built from.
    AllData::mp3PlayMode = 2;
    const QByteArray frame = AllData::buildCommand(type, ch, a, b);
    QCOMPARE(communication::CommunicationExecute::messageKey(frame), key);
}

// A push names the cells it stored; rows sharing a code are told apart by the
// sub-index, whatever record kind takes it.
void TstParameterTable::aSyncNamesTheCellsItsPushStored()
{
    // pushed(code, ch, sub) gives the cells a push announces; names(type, ch, slot, part) tells
    // whether a given cell is among them.
    const PushedCells right = ParameterTable::pushed(MsgToMain, 3, 1);
    QVERIFY(right.names(CmdToMainR, 3, 1));
    QVERIFY(!right.names(CmdToMainL, 3, 0));
    // The announcement also names channel 35: it names that cell on any channel where it exists,
    // not only channel 3.
    QVERIFY(right.names(CmdToMainR, 35, 1));
    // An effect's one main send, whichever side the push names.
    QVERIFY(ParameterTable::pushed(MsgToMain, 29, 1).names(CmdToMainL, 29, 0));
    // An input has one delay: any sub-index moves it; an output has two.
    QVERIFY(ParameterTable::pushed(MsgDelay, 3, 1).names(CmdDelay, 3, 0));
    // On output 33 the delay sub-index selects one of two cells, so sub 1 does not name slot 0.
    QVERIFY(!ParameterTable::pushed(MsgDelay, 33, 1).names(CmdDelay, 33, 0));
    QVERIFY(ParameterTable::pushed(MsgDelay, 33, 1).names(CmdDelay, 33, 1));
    // One EQ band push covers all three parts of its band, but no other band and no part 3.
    const PushedCells band = ParameterTable::pushed(MsgEqBand, 3, 2);
    for (int part = 0; part < 3; ++part)
        QVERIFY(band.names(CmdEqBand, 3, 2, part));
    QVERIFY(!band.names(CmdEqBand, 3, 1));
    QVERIFY(!band.names(CmdEqBand, 3, 2, 3));
    // Sub-index 5 does not fall back to slot 4, even though slot 4 exists on channel 3.
    QVERIFY(!ParameterTable::pushed(MsgEqBand, 3, 5).names(CmdEqBand, 3, 4));
    QVERIFY(ParameterTable::pushed(MsgBandShape, 3, 1).names(CmdBand4Shape, 3, 1));
    QVERIFY(!ParameterTable::pushed(MsgBandShape, 3, 1).names(CmdBand1Shape, 3, 0));
    // Band-shape sub-index 2 names neither band.
    QVERIFY(!ParameterTable::pushed(MsgBandShape, 3, 2).names(CmdBand4Shape, 3, 1));
    // Mf is sent with one code and pushed with another.
    QVERIFY(ParameterTable::pushed(MsgMf, 33, 0).names(CmdMf, 33, 0));
    // MsgMfSet shares nothing with CmdMf's cell, unlike MsgMf.
    QVERIFY(!ParameterTable::pushed(MsgMfSet, 33, 0).names(CmdMf, 33, 0));
    QVERIFY(!ParameterTable::pushed(MsgFader, 3, 0).names(CmdMute, 3, 0));
    // The pushes no table decoder stores: each names its own cells.
    QVERIFY(ParameterTable::pushed(MsgEffectParam, 29, 0).names(CmdEffectParam, 29, 5));
    // The effect-parameter announcement names slot 5 but not slot 8 of channel 29.
    QVERIFY(!ParameterTable::pushed(MsgEffectParam, 29, 0).names(CmdEffectParam, 29, 8));
    QVERIFY(ParameterTable::pushed(MsgEffectProgram, 30, 0).names(CmdEffectType, 30, 0));
    QVERIFY(ParameterTable::pushed(MsgToneGain, 45, 4).names(CmdToneGain, 45, 4));
    // A tone-gain push on 45 also names the same slot on 43, but not on 55 and not another slot.
    QVERIFY(ParameterTable::pushed(MsgToneGain, 45, 4).names(CmdToneGain, 43, 4));
    QVERIFY(!ParameterTable::pushed(MsgToneGain, 45, 4).names(CmdToneGain, 45, 3));
    QVERIFY(!ParameterTable::pushed(MsgToneGain, 45, 9).names(CmdToneGain, 45, 8));
    QVERIFY(!ParameterTable::pushed(MsgToneGain, 45, 4).names(CmdToneGain, 55, 4));
    // A tone-insert push names the insert cell of channel 50 even when pushed for 44 with
    // sub-index 17.
    QVERIFY(ParameterTable::pushed(MsgToneInsert, 44, 17).names(CmdToneInsert, 50, 0));
    // Messages that are no syncs announce nothing.
    QVERIFY(ParameterTable::pushed(MsgFootSwitch, 28, 1).isEmpty());
    QVERIFY(ParameterTable::pushed(MsgMixEdit, 0, 0).isEmpty());
    QVERIFY(!ParameterTable::pushed(MsgFootSwitch, 28, 1).names(CmdFootSwitch, 28, 0));
}

// Takes only commands that have a push code and a row without anySlot. declared(type) is then
// dereferenced, so any such type must have a declared row.
void TstParameterTable::syncsNameCellsOfEveryChannel_data()
{
    QTest::addColumn<int>("type");
    for (int type = CmdSystem; type <= CmdLinkType; ++type)
        if (ParameterTable::pushCodeOf(type) != 0 && !ParameterTable::declared(type)->anySlot)
            QTest::addRow("type %d", type) << type;
}

// Derived from the rows: the sync of a push names exactly the cell the push
// stored (and the same cell of any other channel), nothing else of its command.
void TstParameterTable::syncsNameCellsOfEveryChannel()
{
    QFETCH(int, type);
    const ParameterRow &row = *ParameterTable::declared(type);
    // Parts per record kind: Quad holds 4, EqBand 3, every other body 1.
    const int parts = row.body == ParameterRow::Body::Quad ? 4 : row.body == ParameterRow::Body::EqBand ? 3 : 1;
    // Channels go up to 63 and sub-indexes run from -1 to 16, past every valid range, so
    // out-of-range input is checked as well.
    for (int ch = 0; ch < 64; ++ch)
        for (int sub = -1; sub <= 16; ++sub)
            for (int part = 0; part < parts; ++part) {
                const int *stored = ParameterTable::pushedField(row.pushCode, ch, sub, part);
                // Announced for another channel: the same cell of ch is named.
                const PushedCells p = ParameterTable::pushed(row.pushCode, ch == 1 ? 2 : 1, sub);
                for (int slot = -1; slot <= 16; ++slot) {
                    const ParameterRow::Body b = row.body;
                    const bool slotted = b == ParameterRow::Body::Sub || b == ParameterRow::Body::EqBand;
                    // Only Sub and EqBand bodies take a slot other than 0.
                    if (!slotted && slot != 0)
                        continue;
                    // Rows with a global accessor read their cell through it instead of through
                    // field.
                    const int *shown = row.global ? row.global(ch, slot, part) : nullptr;
                    if (!row.global)
                        shown = ParameterTable::field(type, ch, slot, part);
                    // Skips cells that don't exist and channels outside storedFor, since no push
                    // stores there.
                    if (!shown || !channelIn(row.storedFor, ch))
                        continue;
                    // Named exactly when the cell a page reads is the one the push stored, found
                    // by pointer identity.
                    QCOMPARE(p.names(type, ch, slot, part), shown == stored);
                }
            }
}

void TstParameterTable::blocksAndLinkedBusesWidenTheChannels()
{
    // F2 11 and F2 14 announce one slot of every channel on channel 0; F2 01 all faders on 242.
    const PushedCells sends = ParameterTable::pushed(MsgFxSend, 0, 0);
    // A send block announced on channel 0 covers the slots of every channel, so channel 7 slot 3
    // is named and marked stored.
    QVERIFY(sends.names(CmdFxSend, 7, 3));
    QVERIFY(sends.stored(7));
    QVERIFY(ParameterTable::pushed(MsgAuxSend, 0, 0).names(CmdAuxSend, 29, 1));
    // From any other channel the same code covers only that channel.
    QVERIFY(!ParameterTable::pushed(MsgFxSend, 4, 0).names(CmdFxSend, 7, 3));
    QVERIFY(!ParameterTable::pushed(MsgFxSend, 4, 0).stored(7));
    // AllChannels as the channel announces every fader from 0 to ChannelCount - 1.
    const PushedCells faders = ParameterTable::pushed(MsgFader, AllData::AllChannels, 0);
    for (int ch = 0; ch < AllData::ChannelCount; ++ch)
        QVERIFY(faders.stored(ch) && faders.names(CmdFader, ch, 0));
    // A block push: F2, code 0x11, channel 0, then 16 payload bytes. Its single sync must be
    // {MsgFxSend, 0, 0}.
    const MessageResult block = MixerMessage::handle(bytes({ 0xF2, 0x11, 0x00 }) + QByteArray(16, 'x'), true);
    QVERIFY((block.syncs.value(0) == MessageResult::Sync{ MsgFxSend, 0, 0 }));
    // A fader push moves the buses linked to main as well (any flag but 0).
    AllData::mixEditFlags[2] = 127;
    AllData::mixEditFlags[3] = 1;
    AllData::mixEditFlags[4] = 0;
    const PushedCells fader = ParameterTable::pushed(MsgFader, 5, 0);
    QVERIFY(fader.stored(5));
    QVERIFY(fader.stored(34));
    QVERIFY(fader.stored(35));
    QVERIFY(!fader.stored(36));
    QVERIFY(!fader.stored(6));
    // Only fader pushes spread to linked buses; a mute on 5 stays on 5.
    QVERIFY(!ParameterTable::pushed(MsgMute, 5, 0).stored(34));
    // An effect parameter's sync names no slot: every slot of its processor.
    const PushedCells param = ParameterTable::pushed(MsgEffectParam, 29, 0);
    // The processor on 29 is covered, not its neighbour 30.
    QVERIFY(param.stored(29));
    QVERIFY(!param.stored(30));
    QVERIFY(param.names(CmdEffectParam, 29, 7));
}

void TstParameterTable::onlyTheTableDecodesItsOwnCodes()
{
    // Lengths match the pushes used above: three bytes for mute and seven for an EQ band.
    QCOMPARE(ParameterTable::pushLength(MsgMute), 3);
    QCOMPARE(ParameterTable::pushLength(MsgEqBand), 7);
    // Decoded by MixerMessage, or announced by the window only.
    QCOMPARE(ParameterTable::pushLength(MsgToneGain), 0);
    QCOMPARE(ParameterTable::pushLength(MsgEffectParam), 0);
    QCOMPARE(ParameterTable::pushLength(MsgEffectProgram), 0);
    QCOMPARE(ParameterTable::pushLength(MsgFootSwitch), 0);
    // MixerMessage::handle does not accept the three-byte effect-program push.
    QVERIFY(!MixerMessage::handle(bytes({ MsgEffectProgram, 29, 3 }), true).accepted());
    // The table builds only its own frames.
    QVERIFY(ParameterTable::row(CmdMute));
    QVERIFY(!ParameterTable::row(CmdToneGain));
    QVERIFY(ParameterTable::declared(CmdToneGain));
    QVERIFY(!ParameterTable::field(CmdToneGain, 45, 0));
}

// Runs without a GUI application object, since nothing here creates widgets.
QTEST_GUILESS_MAIN(TstParameterTable)
#include "tst_parametertable.moc"
