/*
 * Checks AllData::buildCommand frame by frame against frames that the test builds itself. Before
 * each test function, init runs fillStore. It writes a distinct value into every field of every
 * input, effect and output record through raw memcpy, and keeps a copy in three arrays. For each
 * channel command, expectedBody works out the body from those arrays. frameOf wraps a body in
 * header, sequence, length and checksum so that whole frames can be compared as hex. Further tests
 * cover the sequence counter: where it wraps, that it advances even when no frame comes back, and
 * the acknowledgement that expectedAck predicts from it.
 */
#include <QtTest>

#include <cstring>
#include <limits>

#include "alldata.h"
#include "dumpfixture.h"

// Command frames built from the store, checked byte for byte. The records are
// filled by field number (the mixer's field order), so a field read from the
// wrong place or a record laid out in the wrong order shows.

namespace {

// Spaces are dropped first, so frames can be written as spaced byte pairs.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Only the low byte of each value is kept. For example, 300 gives 0x2C and -1 gives 0xFF.
QByteArray body(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// Layout: six fixed bytes, the sequence byte, a big-endian length equal to the body size plus one
// for the checksum, the body, then the sum of the body bytes modulo 256. Header bytes are not
// summed. Example: body FE 01 gives length 00 03 and checksum FF.
QByteArray frameOf(int seq, const QByteArray &b)
{
    QByteArray out = hex("C5 67 35 31 31 30");
    out.append(char(seq));
    out.append(char((b.size() + 1) >> 8));
    out.append(char((b.size() + 1) & 0xFF));
    out.append(b);
    int sum = 0;
    for (char c : b)
        sum += quint8(c);
    out.append(char(sum & 0xFF));
    return out;
}

// Field values by record kind, channel and field number.
int inValue[28][64];
int fxValue[4][51];
int outValue[11][69];

// Kind 0 is input, 1 is effect and anything else is output. The fields listed are the cut
// frequencies and the EQ frequencies, which expectedBody sends as two bytes, so a lost high byte
// shows.
bool isFreqField(int kind, int n)
{
    switch (kind) {
    case 0: return n == 5 || n == 6 || (n >= 20 && n <= 24);
    case 1: return n == 3 || n == 4 || (n >= 18 && n <= 22);
    default: return n == 6 || n == 7 || (n >= 41 && n <= 55);
    }
}

// Example: kind 0, channel 3, field 5 gives (25 + 33 + 0 + 1) & 0xFF = 59 = 0x3B. Field 5 is a
// frequency field, so (3 % 11 + 1) << 8 = 0x400 is added, which gives 0x43B. Within one record no
// two fields share a low byte, because 5 and 256 have no common factor and no record has 256
// fields.
int valueFor(int kind, int c, int n)
{
    int v = (n * 5 + c * 11 + kind * 37 + 1) & 0xFF;
    if (isFreqField(kind, n))
        v |= (c % 11 + 1) << 8;   // a high byte that is never 0
    return v;
}

// The memcpy relies on each record being exactly its fields as consecutive ints in field order,
// which recordsFollowTheMixersFieldOrder then checks by name.
void fillStore()
{
    DumpFixture::clearStore();
    for (int c = 0; c < 28; ++c) {
        for (int n = 0; n < 64; ++n)
            inValue[c][n] = valueFor(0, c, n);
        std::memcpy(&AllData::inputChannels[c], inValue[c], sizeof(inValue[c]));
    }
    for (int c = 0; c < 4; ++c) {
        for (int n = 0; n < 51; ++n)
            fxValue[c][n] = valueFor(1, c, n);
        // Low byte A5, top byte 5A and byte 1 set to 0x11 plus the channel. Channel 2 therefore
        // holds 0x13 there, the user program that the field-order test reads.
        fxValue[c][48] = int(0x5A0000A5u | (unsigned(0x11 + c) << 8));   // byte 1 = user program
        std::memcpy(&AllData::effectChannels[c], fxValue[c], sizeof(fxValue[c]));
    }
    for (int c = 0; c < 11; ++c) {
        for (int n = 0; n < 69; ++n)
            outValue[c][n] = valueFor(2, c, n);
        std::memcpy(&AllData::outputChannels[c], outValue[c], sizeof(outValue[c]));
    }
}

// The body the mixer must receive, from the command table, by field number.
QByteArray expectedBody(int type, int ch, int a)
{
    // Channels 0 to 27 are inputs, 28 to 31 effects and 32 to 42 outputs. Any other channel
    // matches no kind, so every lookup gives -1 and the expected body is empty.
    const bool in = ch >= 0 && ch <= 27;
    const bool fx = ch >= 28 && ch <= 31;
    const bool out = ch >= 32 && ch <= 42;
    // Each argument is the field number for one kind, and -1 means that kind has no such field.
    // Stored values are never negative, even field 48, whose top byte 0x5A leaves the sign bit
    // clear, so -1 can mark "no frame".
    auto field = [&](int nIn, int nFx, int nOut) -> int {
        if (in && nIn >= 0)
            return inValue[ch][nIn];
        if (fx && nFx >= 0)
            return fxValue[ch - 28][nFx];
        if (out && nOut >= 0)
            return outValue[ch - 32][nOut];
        return -1;
    };
    auto simple = [&](int code, int nIn, int nFx, int nOut) {
        const int v = field(nIn, nFx, nOut);
        return v < 0 ? QByteArray() : body({ code, ch, v });
    };
    // The value is sent high byte first. An input high cut on field 6 holding 0x4..., for example,
    // gives the bytes 0x04 and then the low byte.
    auto wide = [&](int code, int nIn, int nFx, int nOut) {
        const int v = field(nIn, nFx, nOut);
        return v < 0 ? QByteArray() : body({ code, ch, v >> 8, v });
    };
    auto withSub = [&](int code, int sub, int nIn, int nFx, int nOut) {
        const int v = field(nIn, nFx, nOut);
        return v < 0 ? QByteArray() : body({ code, ch, sub, v });
    };
    // base field and slot count per kind (-1: none)
    auto slot = [&](int code, int bIn, int sIn, int bFx, int sFx, int bOut, int sOut) {
        const int size = in ? sIn : fx ? sFx : out ? sOut : 0;
        const int base = in ? bIn : fx ? bFx : out ? bOut : -1;
        if (base < 0 || a < 0 || a >= size)
            return QByteArray();
        return body({ code, ch, a, field(bIn + a, bFx + a, bOut + a) });
    };

    switch (type) {
    case CmdMute: return simple(0x02, 0, 0, 0);
    case CmdPfl: return simple(0x03, 1, 1, 1);
    case CmdFader: return simple(0x01, 4, 2, 5);
    // Inputs and effects have 5 bands and outputs 15. The body holds band, Q, gain and then the
    // frequency as two bytes, the same order that eqBandSendsQBeforeGain checks with fixed
    // numbers.
    case CmdEqBand: {
        const int size = in || fx ? 5 : out ? 15 : 0;
        if (a < 0 || a >= size)
            return QByteArray();
        const int q = field(15 + a, 13 + a, 26 + a);
        const int g = field(10 + a, 8 + a, 11 + a);
        const int f = field(20 + a, 18 + a, 41 + a);
        return body({ 0x09, ch, a, q, g, f >> 8, f });
    }
    case CmdEqSwitch: return simple(0x08, 9, 7, 10);
    case CmdGateParams:
        if (!in)
            return QByteArray();
        return body({ 0x0D, ch, field(30, -1, -1), field(31, -1, -1), field(32, -1, -1), field(33, -1, -1) });
    case CmdGateSwitch: return simple(0x0C, 34, -1, -1);
    case CmdCompParams:
        if (in)
            return body({ 0x0B, ch, field(35, -1, -1), field(36, -1, -1), field(37, -1, -1), field(38, -1, -1) });
        // Outputs 40 and 41 get no compressor frame, although the other outputs do.
        if (out && ch != 40 && ch != 41)
            return body({ 0x0B, ch, field(-1, -1, 59), field(-1, -1, 60), field(-1, -1, 61), field(-1, -1, 62) });
        return QByteArray();
    case CmdCompSwitch: return simple(0x0A, 39, -1, 63);
    case CmdHighCutFreq: return wide(0x05, 6, 4, 7);
    case CmdLowCutFreq: return wide(0x04, 5, 3, 6);
    case CmdHighCutType: return simple(0x07, 8, 6, 9);
    case CmdLowCutType: return simple(0x06, 7, 5, 8);
    case CmdInputGain: return simple(0x19, 3, -1, -1);
    // Only inputs 0 to 23 use field 40. Other inputs and the effects reach the output branch,
    // where field gives -1. Outputs read field 57 when a is 0 and field 58 otherwise, with a as
    // the sub byte.
    case CmdDelay:
        if (in && ch <= 23)
            return withSub(0x0E, a, 40, -1, -1);
        return withSub(0x0E, a, -1, -1, a == 0 ? 57 : 58);
    // Among the inputs only channel 27 has a phase field, while all outputs use field 56.
    case CmdPhase: return simple(0x18, ch == 27 ? 41 : -1, -1, 56);
    // Inputs up to 26 use field 42. Among the outputs only channel 42 sends pan, taken from field
    // 3.
    case CmdPan: return simple(0x10, ch <= 26 ? 42 : -1, -1, ch == 42 ? 3 : -1);
    case CmdPhantom: return simple(0x16, ch <= 23 ? 2 : -1, -1, -1);
    case CmdBand4Shape: return withSub(0x0F, 1, 26, 24, -1);
    case CmdBand1Shape: return withSub(0x0F, 0, 25, 23, -1);
    case CmdToMainL: return withSub(0x12, a, 51, 29, ch <= 41 ? 65 : -1);
    case CmdToMainR: return withSub(0x12, a, 52, -1, ch <= 41 ? 66 : -1);
    case CmdAuxSend: return slot(0x14, 49, 2, 25, 2, -1, 0);
    case CmdAuxPrePost: return slot(0x15, 47, 2, 27, 2, -1, 0);
    case CmdSubAssign: return slot(0x13, 53, 8, 30, 8, -1, 0);
    case CmdFxSend: return slot(0x11, 43, 4, -1, 0, -1, 0);
    case CmdMf: return simple(0x2B, -1, -1, ch <= 39 ? 64 : -1);
    case CmdUserEffect:
        // Byte 1 of field 48, so channel 29 expects 0x12.
        return fx ? body({ 0x1F, ch, (fxValue[ch - 28][48] >> 8) & 0xFF }) : QByteArray();
    case CmdEffectType: return simple(0x1F, -1, 46, -1);
    case CmdSaveEffect: return fx ? body({ 0x21, ch, a }) : QByteArray();
    default: return QByteArray();
    }
}

} // namespace

class TstStoreCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { fillStore(); }

    void recordsFollowTheMixersFieldOrder();
    void examples_data();
    void examples();
    void channelCommands_data();
    void channelCommands();
    void otherCommands_data();
    void otherCommands();
    void sceneUpload();
    void sequenceWrapsAfter250();
    void emptyResultStillConsumesSequence();
    void strayCounterRestartsAtOne();
    void eqBandSendsQBeforeGain();
};

// Each named member must sit at the field number given by the mixer's order. Because every field
// holds a different value, an offset of even one field fails here.
void TstStoreCommands::recordsFollowTheMixersFieldOrder()
{
    // Field numbers of the mixer's records against the names the code uses.
    const InputChannelData &in = AllData::inputChannels[3];
    QCOMPARE(in.fader, inValue[3][4]);
    QCOMPARE(in.eqSwitch, inValue[3][9]);
    QCOMPARE(in.eqFreq[4], inValue[3][24]);
    QCOMPARE(in.shapeSpare[2], inValue[3][29]);
    QCOMPARE(in.pan, inValue[3][42]);
    QCOMPARE(in.linkPartner, inValue[3][61]);
    QCOMPARE(in.meter[1], inValue[3][63]);
    const EffectChannelData &fx = AllData::effectChannels[2];
    QCOMPARE(fx.mainSend, fxValue[2][29]);
    QCOMPARE(fx.effectParam[7], fxValue[2][45]);
    QCOMPARE(fx.effectType, fxValue[2][46]);
    QCOMPARE(fx.meter[1], fxValue[2][50]);
    const OutputChannelData &out = AllData::outputChannels[10];
    QCOMPARE(out.balance, outValue[10][3]);
    QCOMPARE(out.eqFreq[14], outValue[10][55]);
    QCOMPARE(out.mf, outValue[10][64]);
    QCOMPARE(out.meter[1], outValue[10][68]);

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The user program is byte 1 of field 48; setting it leaves the other three bytes.
    QCOMPARE(int(fx.userProgram), 0x13);
    // Writing 0xE7 to the byte member turns 0x5A0013A5 into 0x5A00E7A5. Fields 47 and 49 must stay
    // as they were, which shows that the member covers exactly one byte.
    AllData::effectChannels[2].userProgram = 0xE7;
    int raw[51];
    std::memcpy(raw, &AllData::effectChannels[2], sizeof(raw));
    QCOMPARE(unsigned(raw[48]), 0x5A00E7A5u);
    QCOMPARE(raw[47], fxValue[2][47]);
    QCOMPARE(raw[49], fxValue[2][49]);
#endif
}

// Fixed frames with the counter at 7, so each sequence byte reads 08. One exception: the status
// reply carries 00 there while the counter still moves to 8. Checksum example: body FF F7 sums to
// 0x1F6, which gives F6.
void TstStoreCommands::examples_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("ack");

    QTest::newRow("identity request") << int(CmdSystem) << 247 << 255 << -1
                                      << hex("C5 67 35 31 31 30 08 00 03 FF F7 F6") << hex("65 82 48 08");
    QTest::newRow("device dump request") << int(CmdSystem) << 242 << 255 << 0
                                         << hex("C5 67 35 31 31 30 08 00 04 FF F2 00 F1") << hex("65 82 48 08");
    QTest::newRow("effect program request") << int(CmdSystem) << 242 << 9 << 160
                                            << hex("C5 67 35 31 31 30 08 00 06 FF F2 A0 00 09 9A")
                                            << hex("65 82 48 08");
    QTest::newRow("mp3 next") << int(CmdMp3Next) << -1 << -1 << -1
                              << hex("C5 67 35 31 31 30 08 00 03 FE 01 FF") << hex("65 82 48 08");
    QTest::newRow("link type usb") << int(CmdLinkType) << 1 << -1 << -1
                                   << hex("C5 67 35 31 31 30 08 00 04 F7 0C 01 04") << hex("65 82 48 08");
    QTest::newRow("status reply") << int(CmdReply) << 245 << 127 << -1
                                  << hex("C5 67 35 31 31 30 00 00 03 F5 7F 74") << hex("65 82 48 08");
}

// The acknowledgement is 65 82 48 followed by the sequence just used, here 08.
void TstStoreCommands::examples()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, ack);
    AllData::sequence = 7;
    QCOMPARE(AllData::buildCommand(type, ch, a, b).toHex(' '), frame.toHex(' '));
    QCOMPARE(AllData::sequence, 8);
    QCOMPARE(AllData::expectedAck().toHex(' '), ack.toHex(' '));
}

// 30 command types with 50 argument values between them, times 18 channels, give 900 rows. The
// channels are each kind's first and last, the channels next to those limits and numbers that
// belong to no kind. EQ arguments 4/5 and 14/15 test both band limits.
void TstStoreCommands::channelCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("a");

    struct Type { CommandType type; const char *name; QVector<int> args; };
    const QVector<Type> types = {
        { CmdMute, "mute", { -1 } }, { CmdPfl, "pfl", { -1 } }, { CmdFader, "fader", { -1 } },
        { CmdEqBand, "eqBand", { -1, 0, 3, 4, 5, 14, 15, 1000 } }, { CmdEqSwitch, "eqSwitch", { -1 } },
        { CmdGateParams, "gateParams", { -1 } }, { CmdGateSwitch, "gateSwitch", { -1 } },
        { CmdCompParams, "compParams", { -1 } }, { CmdCompSwitch, "compSwitch", { -1 } },
        { CmdHighCutFreq, "highCutFreq", { -1 } }, { CmdLowCutFreq, "lowCutFreq", { -1 } },
        { CmdHighCutType, "highCutType", { 1 } }, { CmdLowCutType, "lowCutType", { 0 } },
        { CmdInputGain, "inputGain", { -1 } }, { CmdDelay, "delay", { 0, 1 } }, { CmdPhase, "phase", { -1 } },
        { CmdPan, "pan", { -1 } }, { CmdPhantom, "phantom", { -1 } },
        { CmdBand4Shape, "band4Shape", { -1 } }, { CmdBand1Shape, "band1Shape", { -1 } },
        { CmdToMainL, "toMainL", { 0 } }, { CmdToMainR, "toMainR", { 1 } },
        { CmdAuxSend, "auxSend", { -1, 0, 1, 2 } }, { CmdAuxPrePost, "auxPrePost", { -1, 0, 1, 2 } },
        { CmdSubAssign, "subAssign", { -1, 0, 7, 8 } }, { CmdFxSend, "fxSend", { -1, 0, 3, 4 } },
        { CmdMf, "mf", { -1 } }, { CmdUserEffect, "userEffect", { -1 } },
        { CmdEffectType, "effectType", { -1 } }, { CmdSaveEffect, "saveEffect", { 5 } },
    };
    // every kind, its edges, and channels that have no record
    const int channels[] = { -100, -1, 0, 23, 24, 25, 26, 27, 28, 31, 32, 39, 40, 41, 42, 43, 54, 255 };
    for (const Type &t : types)
        for (int ch : channels)
            for (int a : t.args)
                QTest::addRow("%s ch %d a %d", t.name, ch, a) << int(t.type) << ch << a;
}

// Whether or not a frame comes back, the counter moves from 17 to 18, and an empty expected body
// means buildCommand must return an empty array.
void TstStoreCommands::channelCommands()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, a);
    AllData::sequence = 17;
    const QByteArray frame = AllData::buildCommand(type, ch, a, -1);
    QCOMPARE(AllData::sequence, 18);
    const QByteArray expected = expectedBody(type, ch, a);
    if (expected.isEmpty())
        QVERIFY2(frame.isEmpty(), frame.toHex(' ').constData());
    else
        QCOMPARE(frame.toHex(' '), frameOf(18, expected).toHex(' '));
}

// current sets AllData::currentChannel, which EQ reset and channel copy send as the source.
// Copying from 27, 40 or -1 gives no frame. Tone gain sends 42 plus the EQ number (1 gives 43, 12
// gives 54). Mix edit takes the bus from a, which ignores ch, and accepts 0 to 9. Foot switch 28
// reads footSwitch1 and 30 reads footSwitch2. Unhandled type numbers give nothing.
void TstStoreCommands::otherCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArray>("body");   // empty: no frame

    const QByteArray none;
    QTest::newRow("connect") << int(CmdSystem) << 240 << 127 << -1 << 0 << body({ 0xF0, 0x7F });
    QTest::newRow("disconnect") << int(CmdSystem) << 240 << 0 << -1 << 0 << body({ 0xF0, 0x00 });
    QTest::newRow("system 242 other b") << int(CmdSystem) << 242 << 255 << 1 << 0 << none;
    QTest::newRow("system 65 from copy menu") << int(CmdSystem) << 65 << 40 << -1 << 0 << none;
    QTest::newRow("eq reset") << int(CmdEqReset) << 253 << -1 << -1 << 37 << body({ 0xFD, 37 });
    QTest::newRow("heartbeat") << int(CmdHeartbeat) << 250 << -1 << -1 << 0 << body({ 0xFA });
    QTest::newRow("request") << int(CmdRequest) << 0xF7 << -1 << -1 << 0 << body({ 0xFF, 0xF7, 0 });
    QTest::newRow("recall user mode") << int(CmdRecallUserMode) << 243 << 12 << -1 << 0 << body({ 0xF3, 1, 12 });
    QTest::newRow("store user mode") << int(CmdStoreUserMode) << 243 << 3 << -1 << 0 << body({ 0xF3, 0, 3 });
    QTest::newRow("tone insert") << int(CmdToneInsert) << 45 << 7 << -1 << 0 << body({ 0x24, 45, 7 });
    QTest::newRow("tone gain EQ1") << int(CmdToneGain) << 1 << 8 << 130 << 0 << body({ 0x23, 43, 8, 130 });
    QTest::newRow("tone gain EQ12") << int(CmdToneGain) << 12 << 0 << 240 << 0 << body({ 0x23, 54, 0, 240 });
    QTest::newRow("tone gain stray channel") << int(CmdToneGain) << std::numeric_limits<int>::max() << 1 << 2 << 0
                                             << body({ 0x23, 0x29, 1, 2 });
    QTest::newRow("copy from input") << int(CmdCopyChannel) << 246 << 9 << -1 << 5 << body({ 0xF6, 5, 9 });
    QTest::newRow("copy from 26") << int(CmdCopyChannel) << 246 << 0 << -1 << 26 << body({ 0xF6, 26, 0 });
    QTest::newRow("copy from group") << int(CmdCopyChannel) << 246 << 33 << -1 << 39 << body({ 0xF6, 39, 33 });
    QTest::newRow("copy from return") << int(CmdCopyChannel) << 246 << 1 << -1 << 27 << none;
    QTest::newRow("copy from aux") << int(CmdCopyChannel) << 246 << 41 << -1 << 40 << none;
    QTest::newRow("copy from -1") << int(CmdCopyChannel) << 246 << 1 << -1 << -1 << none;
    QTest::newRow("effect param") << int(CmdEffectParam) << 29 << 2 << 99 << 0 << body({ 0x20, 29, 0, 2, 99 });
    QTest::newRow("mp3 previous") << int(CmdMp3Previous) << -1 << -1 << -1 << 0 << body({ 0xFE, 0 });
    QTest::newRow("mp3 play/pause") << int(CmdMp3PlayPause) << -1 << -1 << -1 << 0 << body({ 0xFE, 2 });
    QTest::newRow("mp3 record") << int(CmdMp3Record) << -1 << -1 << -1 << 0 << body({ 0xFE, 3 });
    QTest::newRow("mp3 mode") << int(CmdMp3PlayMode) << -1 << -1 << -1 << 0 << body({ 0xFE, 4, 3 });
    QTest::newRow("record device") << int(CmdRecordDevice) << -1 << -1 << -1 << 0 << body({ 0x25, 2 });
    QTest::newRow("play device") << int(CmdPlayDevice) << -1 << -1 << -1 << 0 << body({ 0x26, 1 });
    QTest::newRow("foot switch 1") << int(CmdFootSwitch) << 28 << -1 << -1 << 0 << body({ 0x22, 28, 3 });
    QTest::newRow("foot switch 2") << int(CmdFootSwitch) << 30 << -1 << -1 << 0 << body({ 0x22, 30, 2 });
    QTest::newRow("foot switch 29") << int(CmdFootSwitch) << 29 << -1 << -1 << 0 << none;
    QTest::newRow("mix edit bus 0") << int(CmdMixEdit) << 77 << 0 << -1 << 0 << body({ 0x1B, 0, 127 });
    QTest::newRow("mix edit bus 9") << int(CmdMixEdit) << -1 << 9 << -1 << 0 << body({ 0x1B, 9, 0x42 });
    QTest::newRow("mix edit bus 10") << int(CmdMixEdit) << -1 << 10 << -1 << 0 << none;
    QTest::newRow("mix edit bus -1") << int(CmdMixEdit) << -1 << -1 << -1 << 0 << none;
    QTest::newRow("link type network") << int(CmdLinkType) << 2 << -1 << -1 << 0 << body({ 0xF7, 0x0C, 2 });
    QTest::newRow("type 22") << 22 << 0 << 0 << 0 << 0 << none;
    QTest::newRow("type 24") << 24 << 0 << 0 << 0 << 0 << none;
    QTest::newRow("type 53") << 53 << 0 << 0 << 0 << 0 << none;
    QTest::newRow("type -2") << -2 << 247 << 0 << 0 << 0 << none;
    QTest::newRow("type 1000") << 1000 << 0 << 0 << 0 << 0 << none;
}

// The store values that the rows expect in their bodies, for example play mode 3 in the "mp3 mode"
// body FE 04 03.
void TstStoreCommands::otherCommands()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, current);
    QFETCH(QByteArray, body);
    AllData::currentChannel = current;
    AllData::mp3PlayMode = 3;
    AllData::recordDevice = 2;
    AllData::playDevice = 1;
    AllData::footSwitch1 = 3;
    AllData::footSwitch2 = 2;
    AllData::mixEditFlags[0] = 127;
    AllData::mixEditFlags[9] = 0x42;
    AllData::sequence = 100;
    const QByteArray frame = AllData::buildCommand(type, ch, a, b);
    QCOMPARE(AllData::sequence, 101);
    if (body.isEmpty())
        QVERIFY2(frame.isEmpty(), frame.toHex(' ').constData());
    else
        QCOMPARE(frame.toHex(' '), frameOf(101, body).toHex(' '));
}

// Block byte i is i*7 modulo 256. The length bytes 0A B7 = 2743 cover F2 00, the 2740-byte scene
// and the checksum, and 6 + 1 + 2 + 2743 = 2752 bytes in all. The counter goes from 41 to 42 =
// 0x2A.
void TstStoreCommands::sceneUpload()
{
    QByteArray block(AllData::SceneSize, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 7);
    AllData::presetBuffer = block;
    AllData::sequence = 41;
    const QByteArray frame = AllData::buildCommand(CmdUploadScene, 242, -1, -1);
    QCOMPARE(frame.size(), 2752);
    QCOMPARE(frame.mid(6, 3).toHex(' '), QByteArray("2a 0a b7"));
    QCOMPARE(frame, frameOf(42, body({ 0xF2, 0 }) + block));
    QCOMPARE(AllData::expectedAck(), hex("65 82 48 2A"));

    // With an empty buffer only F2 00 is sent, and the counter still moves on to 43.
    AllData::presetBuffer.clear();
    QCOMPARE(AllData::buildCommand(CmdUploadScene, 242, -1, -1), frameOf(43, body({ 0xF2, 0 })));
}

// Starting from 0, frames carry 1 to 250. The counter then stands at 250 and the next frame
// carries 1 again, as does the acknowledgement.
void TstStoreCommands::sequenceWrapsAfter250()
{
    AllData::sequence = 0;
    for (int i = 1; i <= 250; ++i) {
        const QByteArray frame = AllData::buildCommand(CmdHeartbeat, 250, -1, -1);
        QCOMPARE(int(quint8(frame.at(6))), i);
    }
    QCOMPARE(AllData::sequence, 250);
    QCOMPARE(int(quint8(AllData::buildCommand(CmdHeartbeat, 250, -1, -1).at(6))), 1);
    QCOMPARE(AllData::expectedAck(), hex("65 82 48 01"));
}

// A command that builds nothing still uses a sequence number: 9 moves to 10, then to 11. At 250,
// an effect channel's FX send, which has no slot, still wraps the counter to 1.
void TstStoreCommands::emptyResultStillConsumesSequence()
{
    AllData::sequence = 9;
    QVERIFY(AllData::buildCommand(CmdSystem, 65, 0, -1).isEmpty());
    QCOMPARE(AllData::expectedAck(), hex("65 82 48 0A"));
    QVERIFY(AllData::buildCommand(CmdMute, -5, -1, -1).isEmpty());
    QCOMPARE(AllData::sequence, 11);
    AllData::sequence = 250;
    QVERIFY(AllData::buildCommand(CmdFxSend, 28, 0, -1).isEmpty());
    QCOMPARE(AllData::sequence, 1);
}

// Every tested value outside 0 to 250, including the int limits, makes the next frame carry 1.
void TstStoreCommands::strayCounterRestartsAtOne()
{
    for (int stray : { 251, 300, -7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() }) {
        AllData::sequence = stray;
        QCOMPARE(int(quint8(AllData::buildCommand(CmdHeartbeat, 250, -1, -1).at(6))), 1);
    }
}

// Q 7, gain 130 = 0x82 and frequency 300 = 0x012C give 07 82 01 2C. Q comes before gain on the
// wire although gain has the lower field numbers (10+a, against 15+a for Q).
void TstStoreCommands::eqBandSendsQBeforeGain()
{
    InputChannelData &r = AllData::inputChannels[4];
    r.eqQ[2] = 7;
    r.eqGain[2] = 130;
    r.eqFreq[2] = 300;
    AllData::sequence = 0;
    QCOMPARE(AllData::buildCommand(CmdEqBand, 4, 2, -1), frameOf(1, hex("09 04 02 07 82 01 2C")));
}

QTEST_MAIN(TstStoreCommands)
#include "tst_store_commands.moc"
