#include <QtTest>

#include "alldata.h"
#include "linkframe.h"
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
    void init();
    void storedValueIsTheSentByte_data();
    void storedValueIsTheSentByte();
    void directionsCoverTheirOwnChannels_data();
    void directionsCoverTheirOwnChannels();
    void pushLandsInTheCellAPageReads_data();
    void pushLandsInTheCellAPageReads();
    void switchesSayWhatMeansInEffect();
    void outOfRangeSlotsAndPartsHaveNoCell();
};

namespace {

struct Probe
{
    CommandType type;
    int slot;
    int part;
    int valueAt;   // body byte that carries the value
    bool word;     // a frequency index in two bytes
};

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

QByteArray bodyOf(const QByteArray &frame)
{
    return LinkFrame::payloadOf(frame);
}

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
    std::memset(AllData::inputChannels, 0, sizeof(AllData::inputChannels));
    std::memset(AllData::effectChannels, 0, sizeof(AllData::effectChannels));
    std::memset(AllData::outputChannels, 0, sizeof(AllData::outputChannels));
    std::memset(AllData::mixEditFlags, 0, sizeof(AllData::mixEditFlags));
}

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
    const int value = p.word ? 0x0A5B : 0x5B;
    const bool stored = ParameterTable::store(p.type, ch, value, p.slot, p.part);
    const QByteArray body = bodyOf(AllData::buildCommand(p.type, ch, p.slot, -1));
    // A cell exists exactly where a frame is built.
    QCOMPARE(stored, !body.isEmpty());
    if (!stored)
        return;
    QCOMPARE(*ParameterTable::field(p.type, ch, p.slot, p.part), value);
    QCOMPARE(int(quint8(body.at(1))), ch);
    const int sent = p.word ? quint8(body.at(p.valueAt)) * 256 + quint8(body.at(p.valueAt + 1))
                            : quint8(body.at(p.valueAt));
    QCOMPARE(sent, value);
}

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
    QTest::newRow("phase of a mono input") << int(CmdPhase) << bytes({ 0x18, 5, 77 }) << 5 << false << false;
    QTest::newRow("phase of the return") << int(CmdPhase) << bytes({ 0x18, 27, 77 }) << 27 << true << true;
    QTest::newRow("compressor of AUX1") << int(CmdCompParams) << bytes({ 0x0B, 40, 77, 1, 2, 3 }) << 40 << false << true;
    QTest::newRow("delay of a stereo input") << int(CmdDelay) << bytes({ 0x0E, 24, 0, 77 }) << 24 << false << true;
    QTest::newRow("phantom of a stereo input") << int(CmdPhantom) << bytes({ 0x16, 25, 77 }) << 25 << false << true;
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
    const ParameterRow *row = ParameterTable::row(type);
    QVERIFY(row);
    QCOMPARE(channelIn(row->sentFor, ch), sent);
    QCOMPARE(channelIn(row->storedFor, ch), stored);
    QCOMPARE(!AllData::buildCommand(type, ch, quint8(push.at(2)), -1).isEmpty(), sent);

    const MessageResult r = MixerMessage::handle(push, true);
    QCOMPARE(r.syncs.size(), 1);   // announced whether stored or not
    const int sub = ParameterTable::pushLength(quint8(push.at(0))) == 4 ? quint8(push.at(2)) : 0;
    int *cell = ParameterTable::pushedField(quint8(push.at(0)), ch, sub);
    QCOMPARE(cell != nullptr, stored);
    if (cell)
        QCOMPARE(*cell, 77);
}

void TstParameterTable::pushLandsInTheCellAPageReads_data()
{
    QTest::addColumn<QByteArray>("push");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");

    QTest::newRow("fader") << bytes({ 0x01, 3, 190 }) << int(CmdFader) << 0 << 0 << 190 << 0;
    QTest::newRow("low cut") << bytes({ 0x04, 33, 0x02, 0x10 }) << int(CmdLowCutFreq) << 0 << 0 << 0x210 << 0;
    QTest::newRow("eq band gain") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 0 << 130 << 14;
    QTest::newRow("eq band q") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 1 << 7 << 14;
    QTest::newRow("eq band freq") << bytes({ 0x09, 42, 14, 130, 7, 1, 44 }) << int(CmdEqBand) << 14 << 2 << 300 << 14;
    QTest::newRow("gate release") << bytes({ 0x0D, 7, 1, 2, 3, 4 }) << int(CmdGateParams) << 0 << 3 << 4 << 0;
    QTest::newRow("right delay") << bytes({ 0x0E, 42, 1, 99 }) << int(CmdDelay) << 1 << 0 << 99 << 1;
    QTest::newRow("band 4 shape") << bytes({ 0x0F, 29, 1, 127 }) << int(CmdBand4Shape) << 0 << 0 << 127 << 1;
    QTest::newRow("main right") << bytes({ 0x12, 35, 1, 127 }) << int(CmdToMainR) << 1 << 0 << 127 << 1;
    QTest::newRow("effect send 4") << bytes({ 0x11, 0, 3, 66 }) << int(CmdFxSend) << 3 << 0 << 66 << 3;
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
    const MessageResult r = MixerMessage::handle(push, true);
    QCOMPARE(r.syncs.size(), 1);
    QCOMPARE(r.syncs.first().index, index);
    const int *cell = ParameterTable::field(type, quint8(push.at(1)), slot, part);
    QVERIFY(cell);
    QCOMPARE(*cell, value);
}

void TstParameterTable::switchesSayWhatMeansInEffect()
{
    // The EQ is in circuit at 0 on every kind of channel, outputs included.
    QCOMPARE(ParameterTable::inEffectValue(CmdEqSwitch), 0);
    QCOMPARE(ParameterTable::inEffectValue(CmdMute), 127);
    QCOMPARE(ParameterTable::inEffectValue(CmdCompSwitch), 127);
    QCOMPARE(ParameterTable::inEffectValue(CmdFader), -1);
    QCOMPARE(ParameterTable::inEffectValue(CmdSystem), -1);
}

void TstParameterTable::outOfRangeSlotsAndPartsHaveNoCell()
{
    QVERIFY(!ParameterTable::field(CmdEqBand, 3, 5));
    QVERIFY(ParameterTable::field(CmdEqBand, 3, 4));   // the spare fifth slot of a four-band record
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, 15));
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, -1));
    QVERIFY(!ParameterTable::field(CmdEqBand, 40, 0, 3));
    QVERIFY(!ParameterTable::field(CmdGateParams, 3, 0, 4));
    QVERIFY(!ParameterTable::field(CmdAuxSend, 3, 2));
    QVERIFY(!ParameterTable::field(CmdMute, 43));
    QVERIFY(!ParameterTable::field(CmdMute, -1));
    QVERIFY(!ParameterTable::field(CmdMute, 3, 0, 1));
    QVERIFY(!ParameterTable::store(CmdSubAssign, 3, 127, 8));
    QVERIFY(!ParameterTable::pushedField(0x09, 3, 200));
    QVERIFY(!ParameterTable::pushedField(0x12, 3, 2));
    QVERIFY(ParameterTable::pushedField(0x12, 29, 5));   // an effect's one main send, whatever the side
}

QTEST_GUILESS_MAIN(TstParameterTable)
#include "tst_parametertable.moc"
