/*
 * Runs hand-built byte payloads through MixerMessage::handle and MixerMessage::applyStatusBody,
 * then checks the returned MessageResult and the global AllData store. Each expected store change
 * is listed as a Write, a pointer into the store paired with the value it must hold. checkWrites
 * compares each one, sets it back to zero, and then requires the raw image of the whole store to
 * equal the zero image taken in initTestCase, so any unlisted write fails the test. init() zeroes
 * the store before every test run, so no row depends on another. Most tests are data driven: each
 * X_data slot adds named rows that X reads back with QFETCH by column name.
 */
#include <QtTest>

#include "alldata.h"
#include "mixermessage.h"

#include <cstring>
#include <initializer_list>

// Checks every message from the mixer against the store: what each one
// writes (and that it writes nothing else), what it asks of the window,
// and that short or malformed messages change nothing and read nothing
// past their end.

namespace {

using Result = MessageResult;
using Kind = MessageResult::Kind;
using Reject = MessageResult::Reject;

// Builds a payload from small integers, keeping the low 8 bits of each through quint8. For example
// 255 becomes byte 0xFF and 0x2C becomes 44.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(quint8(v)));
    return b;
}

// Raw image of every plain member a message may write.
QByteArray storeImage()
{
    QByteArray b;
    // Appends n raw bytes starting at p, so every comparison covers the members' exact memory,
    // padding included.
    auto add = [&b](const void *p, size_t n) { b.append(static_cast<const char *>(p), int(n)); };
    // sizeof on each whole array takes every channel record, and all bands or slots within them,
    // in a single call.
    add(AllData::inputChannels, sizeof AllData::inputChannels);
    add(AllData::effectChannels, sizeof AllData::effectChannels);
    add(AllData::outputChannels, sizeof AllData::outputChannels);
    add(AllData::toneGain, sizeof AllData::toneGain);
    add(AllData::toneInsert, sizeof AllData::toneInsert);
    add(AllData::mixEditFlags, sizeof AllData::mixEditFlags);
    add(AllData::mixEditRatios, sizeof AllData::mixEditRatios);
    // The scalar ints are appended in this fixed order. zeroStore must clear the same set, or the
    // zero image would not match after a test.
    for (const int *v : { &AllData::userMode, &AllData::currentChannel, &AllData::playDevice,
                          &AllData::recordDevice, &AllData::mp3PlayMode, &AllData::footSwitch1,
                          &AllData::footSwitch2 })
        add(v, sizeof *v);
    return b;
}

void zeroStore()
{
    // memset clears every byte of each record array, padding included, so the image of a fresh
    // store is all zeros and stays the same from run to run.
    std::memset(AllData::inputChannels, 0, sizeof AllData::inputChannels);
    std::memset(AllData::effectChannels, 0, sizeof AllData::effectChannels);
    std::memset(AllData::outputChannels, 0, sizeof AllData::outputChannels);
    std::memset(AllData::toneGain, 0, sizeof AllData::toneGain);
    std::memset(AllData::toneInsert, 0, sizeof AllData::toneInsert);
    std::memset(AllData::mixEditFlags, 0, sizeof AllData::mixEditFlags);
    // The ratios are floats, so each one is assigned 0.0f instead of being filled byte by byte
    // like the int arrays above.
    for (float &r : AllData::mixEditRatios)
        r = 0.0f;
    // Chained assignment sets these four ints to 0. The next line clears the remaining three,
    // matching the scalars that storeImage reads.
    AllData::userMode = AllData::currentChannel = AllData::playDevice = AllData::recordDevice = 0;
    AllData::mp3PlayMode = AllData::footSwitch1 = AllData::footSwitch2 = 0;
}

// One expected store change: the int the handler must have written, and the value it must hold
// afterwards.
struct Write
{
    // Must point into memory that storeImage covers. checkWrites zeroes it after the check, so a
    // listed value of 0 cannot be told apart from no write, and a field listed twice fails unless
    // its second value is 0.
    int *field;
    int value;
};
using Writes = QVector<Write>;
using Syncs = QVector<Result::Sync>;

// Channel numbers as the messages use them: 0..27 are input records, 28..31 effect records (index
// ch - 28) and 32..42 output records (index ch - 32). For example fx(29) is effectChannels[1] and
// out(42) is outputChannels[10]. None of the three checks its range.
InputChannelData &in(int ch) { return AllData::inputChannels[ch]; }
EffectChannelData &fx(int ch) { return AllData::effectChannels[ch - 28]; }
OutputChannelData &out(int ch) { return AllData::outputChannels[ch - 32]; }

// A list holding a single Sync made of the message code, the channel byte and the sub-index, in
// that order, which is what the handler is expected to report for one push.
Syncs sync(int code, int ch, int index) { return Syncs{ { code, ch, index } }; }

// Every push code the mixer sends. kPushLengths below is parallel to this array: both must keep
// the same count and order.
const int kPushCodes[] = { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
                           0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                           0x19, 0x20, 0x23, 0x24 };
// Full length in bytes of each push, code byte included. For example 0x01 (fader) is code,
// channel, value = 3 bytes, and 0x09 (one EQ band) is code, channel, band, gain, Q, two frequency
// bytes = 7.
const int kPushLengths[] = { 3, 3, 3, 4, 4, 3, 3, 3, 7, 3, 6, 3, 6, 4, 4, 3, 4, 4, 4, 4, 4, 3, 3, 3,
                             3, 5, 4, 3 };

// A status body: meters 1..53 (byte i holds i + 1), then the MP3 part.
QByteArray statusBody(int present, int state, int files, int current, int time, int total,
                      const QByteArray &nameField)
{
    QByteArray b;
    // 54 bytes in all: 53 meter bytes holding 1..53, then byte 53 holding 54, which the status
    // test reads as the right main level.
    for (int i = 0; i < 54; ++i)
        b.append(char(i + 1));
    // Bytes 54 and 55 are presence and state. File count, current file and time follow as 16-bit
    // big-endian pairs at 56, 58 and 60. For example 725 = 0x02D5 is sent as 0x02 then 0xD5.
    b.append(char(present));
    b.append(char(state));
    for (int v : { files, current, time })
        b.append(char(v >> 8)).append(char(v & 0xFF));
    // In state 3 the total-time pair is left out, so the name field moves from offset 64 to 62.
    // That is the layout statusThresholds expects.
    if (state != 3)
        b.append(char(total >> 8)).append(char(total & 0xFF));
    // The name field is appended as is. In these tests its first byte is a length, followed by the
    // text bytes.
    return b + nameField;
}

} // namespace

// Registers the custom column types with the meta-type system, which QTest::addColumn and QFETCH
// need for them.
Q_DECLARE_METATYPE(Writes)
Q_DECLARE_METATYPE(Syncs)
Q_DECLARE_METATYPE(MessageResult::Kind)
Q_DECLARE_METATYPE(MessageResult::Reject)
Q_DECLARE_METATYPE(MessageResult::MenuEntry)

class TstMixerMessage : public QObject
{
    Q_OBJECT

    // Each expected field holds its value; clearing them must leave a zero store.
    void checkWrites(const Writes &writes)
    {
        // Inside this helper a failing QCOMPARE returns only from checkWrites. QTest still records
        // the failure, and the calling test carries on.
        for (const Write &w : writes) {
            // After the check the field is reset, so that only stray writes remain for the image
            // comparison below.
            QCOMPARE(*w.field, w.value);
            *w.field = 0;
        }
        // Relies on m_zero, which initTestCase captures before any test runs.
        QCOMPARE(storeImage(), m_zero);
    }

    // Raw image of a freshly zeroed store, taken once and used as the reference for an untouched
    // store.
    QByteArray m_zero;

private slots:
    // Zeroes the store first so that m_zero is the image of a cleared store rather than of
    // whatever the globals held at startup.
    void initTestCase()
    {
        zeroStore();
        m_zero = storeImage();
    }
    // Runs before each test function and before each data row, so every case starts from the same
    // zero store.
    void init() { zeroStore(); }

    // Each slot ending in _data only fills a table of rows. QTest then calls the slot of the same
    // name once per row.
    void pushes_data();
    void pushes();
    void pushIgnored_data();
    void pushIgnored();
    void faderMixEdit_data();
    void faderMixEdit();
    void effectParam_data();
    void effectParam();

    void allFaders();
    void allFadersIgnored_data();
    void allFadersIgnored();
    void eqGains_data();
    void eqGains();
    void sendTables_data();
    void sendTables();
    void fullState();
    void effectProgramData_data();
    void effectProgramData();
    void results_data();
    void results();
    void identity_data();
    void identity();

    void channelCopy_data();
    void channelCopy();
    void eqReset_data();
    void eqReset();
    void systemMessages_data();
    void systemMessages();

    void statusFrame();
    void statusThresholds_data();
    void statusThresholds();
    void statusMp3_data();
    void statusMp3();
    void texts();

    void malformedNeverReadsPastEnd();
};

void TstMixerMessage::pushes_data()
{
    // payload is the full message, code byte first. writes lists every store int it must set.
    // syncs is the exact list of updates it must ask of the window.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<Syncs>("syncs");

    // Push layout: code, channel, value. The sync repeats the code and channel, with sub-index 0
    // for pushes that carry none.
    QTest::newRow("fader in") << bytes({ 0x01, 3, 0x55 }) << Writes{ { &in(3).fader, 0x55 } } << sync(1, 3, 0);
    QTest::newRow("fader fx") << bytes({ 0x01, 29, 0x56 }) << Writes{ { &fx(29).fader, 0x56 } } << sync(1, 29, 0);
    QTest::newRow("fader out") << bytes({ 0x01, 35, 0x57 }) << Writes{ { &out(35).fader, 0x57 } } << sync(1, 35, 0);
    // Channel 43 is past the last output (42): nothing is stored, but the sync is still reported.
    QTest::newRow("fader ch 43") << bytes({ 0x01, 43, 0x57 }) << Writes{} << sync(1, 43, 0);
    // Channel 27 is the last input record.
    QTest::newRow("mute in 27") << bytes({ 0x02, 27, 127 }) << Writes{ { &in(27).mute, 127 } } << sync(2, 27, 0);
    QTest::newRow("mute fx 31") << bytes({ 0x02, 31, 127 }) << Writes{ { &fx(31).mute, 127 } } << sync(2, 31, 0);
    QTest::newRow("mute main") << bytes({ 0x02, 42, 127 }) << Writes{ { &out(42).mute, 127 } } << sync(2, 42, 0);
    // A channel far out of range such as 200 also stores nothing, and still yields its sync.
    QTest::newRow("mute ch 200") << bytes({ 0x02, 200, 127 }) << Writes{} << sync(2, 200, 0);
    QTest::newRow("pfl in") << bytes({ 0x03, 0, 127 }) << Writes{ { &in(0).pfl, 127 } } << sync(3, 0, 0);
    QTest::newRow("pfl fx") << bytes({ 0x03, 28, 127 }) << Writes{ { &fx(28).pfl, 127 } } << sync(3, 28, 0);
    QTest::newRow("pfl out") << bytes({ 0x03, 40, 127 }) << Writes{ { &out(40).pfl, 127 } } << sync(3, 40, 0);
    // Two-byte values are big-endian: 0x0B,0x17 becomes 0x0B17 = 2839, and 0x01,0x2C becomes 300.
    QTest::newRow("low cut in") << bytes({ 0x04, 5, 0x0B, 0x17 }) << Writes{ { &in(5).lowCutFreq, 0x0B17 } } << sync(4, 5, 0);
    QTest::newRow("low cut fx") << bytes({ 0x04, 30, 0x01, 0x2C }) << Writes{ { &fx(30).lowCutFreq, 300 } } << sync(4, 30, 0);
    QTest::newRow("low cut out") << bytes({ 0x04, 41, 0x00, 0x09 }) << Writes{ { &out(41).lowCutFreq, 9 } } << sync(4, 41, 0);
    QTest::newRow("high cut in") << bytes({ 0x05, 26, 0x0B, 0x17 }) << Writes{ { &in(26).highCutFreq, 0x0B17 } } << sync(5, 26, 0);
    QTest::newRow("high cut fx") << bytes({ 0x05, 28, 0x01, 0x00 }) << Writes{ { &fx(28).highCutFreq, 256 } } << sync(5, 28, 0);
    QTest::newRow("high cut out") << bytes({ 0x05, 32, 0x02, 0x01 }) << Writes{ { &out(32).highCutFreq, 513 } } << sync(5, 32, 0);
    QTest::newRow("high cut ch 55") << bytes({ 0x05, 55, 0x02, 0x01 }) << Writes{} << sync(5, 55, 0);
    QTest::newRow("low type in") << bytes({ 0x06, 1, 3 }) << Writes{ { &in(1).lowCutType, 3 } } << sync(6, 1, 0);
    QTest::newRow("low type fx") << bytes({ 0x06, 29, 3 }) << Writes{ { &fx(29).lowCutType, 3 } } << sync(6, 29, 0);
    QTest::newRow("low type out") << bytes({ 0x06, 33, 3 }) << Writes{ { &out(33).lowCutType, 3 } } << sync(6, 33, 0);
    QTest::newRow("high type in") << bytes({ 0x07, 2, 4 }) << Writes{ { &in(2).highCutType, 4 } } << sync(7, 2, 0);
    QTest::newRow("high type fx") << bytes({ 0x07, 30, 4 }) << Writes{ { &fx(30).highCutType, 4 } } << sync(7, 30, 0);
    QTest::newRow("high type out") << bytes({ 0x07, 34, 4 }) << Writes{ { &out(34).highCutType, 4 } } << sync(7, 34, 0);
    QTest::newRow("eq switch in") << bytes({ 0x08, 4, 1 }) << Writes{ { &in(4).eqSwitch, 1 } } << sync(8, 4, 0);
    QTest::newRow("eq switch fx") << bytes({ 0x08, 31, 1 }) << Writes{ { &fx(31).eqSwitch, 1 } } << sync(8, 31, 0);
    QTest::newRow("eq switch out") << bytes({ 0x08, 42, 1 }) << Writes{ { &out(42).eqSwitch, 1 } } << sync(8, 42, 0);
    // The mixer sends gain before Q.
    QTest::newRow("eq band in") << bytes({ 0x09, 5, 2, 0x82, 0x07, 0x01, 0x2C })
                                << Writes{ { &in(5).eqGain[2], 0x82 }, { &in(5).eqQ[2], 7 }, { &in(5).eqFreq[2], 300 } }
                                << sync(9, 5, 2);
    // EQ band push: channel, band, gain, Q, then a two-byte frequency. Inputs and effects take
    // bands 0..4, so band 4 is the last one accepted.
    QTest::newRow("eq band in slot 4") << bytes({ 0x09, 27, 4, 1, 2, 0, 3 })
                                       << Writes{ { &in(27).eqGain[4], 1 }, { &in(27).eqQ[4], 2 }, { &in(27).eqFreq[4], 3 } }
                                       << sync(9, 27, 4);
    // Band 5 is past the five input slots: nothing is stored, and the sync carries 5 as its index.
    QTest::newRow("eq band in 5") << bytes({ 0x09, 5, 5, 1, 2, 0, 3 }) << Writes{} << sync(9, 5, 5);
    QTest::newRow("eq band fx") << bytes({ 0x09, 29, 0, 1, 2, 0, 3 })
                                << Writes{ { &fx(29).eqGain[0], 1 }, { &fx(29).eqQ[0], 2 }, { &fx(29).eqFreq[0], 3 } }
                                << sync(9, 29, 0);
    QTest::newRow("eq band fx 5") << bytes({ 0x09, 29, 5, 1, 2, 0, 3 }) << Writes{} << sync(9, 29, 5);
    // Output records have 15 bands, 0..14. 0x0B17 = 2839 goes to the frequency of band 14.
    QTest::newRow("eq band out 14") << bytes({ 0x09, 42, 14, 1, 2, 0x0B, 0x17 })
                                    << Writes{ { &out(42).eqGain[14], 1 }, { &out(42).eqQ[14], 2 }, { &out(42).eqFreq[14], 0x0B17 } }
                                    << sync(9, 42, 14);
    // Band 15 on an output is out of range, so the row has no writes.
    QTest::newRow("eq band out 15") << bytes({ 0x09, 42, 15, 1, 2, 0, 3 }) << Writes{} << sync(9, 42, 15);
    QTest::newRow("comp switch in") << bytes({ 0x0A, 6, 127 }) << Writes{ { &in(6).compOn, 127 } } << sync(10, 6, 0);
    // Effect channels take no compressor switch, yet the sync is still sent.
    QTest::newRow("comp switch fx") << bytes({ 0x0A, 28, 127 }) << Writes{} << sync(10, 28, 0);
    QTest::newRow("comp switch aux") << bytes({ 0x0A, 41, 127 }) << Writes{ { &out(41).compOn, 127 } } << sync(10, 41, 0);
    // Compressor bytes in order: threshold, ratio, attack, release. Only input and output records
    // store them.
    QTest::newRow("comp params in") << bytes({ 0x0B, 7, 1, 2, 3, 4 })
                                    << Writes{ { &in(7).compThreshold, 1 }, { &in(7).compRatio, 2 }, { &in(7).compAttack, 3 }, { &in(7).compRelease, 4 } }
                                    << sync(11, 7, 0);
    QTest::newRow("comp params out") << bytes({ 0x0B, 33, 1, 2, 3, 4 })
                                     << Writes{ { &out(33).compThreshold, 1 }, { &out(33).compRatio, 2 }, { &out(33).compAttack, 3 }, { &out(33).compRelease, 4 } }
                                     << sync(11, 33, 0);
    QTest::newRow("comp params fx") << bytes({ 0x0B, 29, 1, 2, 3, 4 }) << Writes{} << sync(11, 29, 0);
    // Only input records take the gate. The gate switch and gate parameter rows for outputs and
    // effects expect no writes.
    QTest::newRow("gate switch in") << bytes({ 0x0C, 8, 127 }) << Writes{ { &in(8).gateOn, 127 } } << sync(12, 8, 0);
    QTest::newRow("gate switch out") << bytes({ 0x0C, 36, 127 }) << Writes{} << sync(12, 36, 0);
    // Gate bytes in order: threshold, attack, hold, release.
    QTest::newRow("gate params in") << bytes({ 0x0D, 9, 1, 2, 3, 4 })
                                    << Writes{ { &in(9).gateThreshold, 1 }, { &in(9).gateAttack, 2 }, { &in(9).gateHold, 3 }, { &in(9).gateRelease, 4 } }
                                    << sync(13, 9, 0);
    QTest::newRow("gate params fx") << bytes({ 0x0D, 30, 1, 2, 3, 4 }) << Writes{} << sync(13, 30, 0);
    // An input record has a single delay, so its sub-index byte is not used for the store, though
    // the sync still carries it (1 here).
    QTest::newRow("delay in, s ignored") << bytes({ 0x0E, 4, 1, 9 }) << Writes{ { &in(4).delay, 9 } } << sync(14, 4, 1);
    // Output records keep two delays, indexed by the sub-index: 0 is left, 1 is right. Index 2 is
    // rejected.
    QTest::newRow("delay out right") << bytes({ 0x0E, 42, 1, 9 }) << Writes{ { &out(42).delay[1], 9 } } << sync(14, 42, 1);
    QTest::newRow("delay out left") << bytes({ 0x0E, 37, 0, 9 }) << Writes{ { &out(37).delay[0], 9 } } << sync(14, 37, 0);
    QTest::newRow("delay out s 2") << bytes({ 0x0E, 42, 2, 9 }) << Writes{} << sync(14, 42, 2);
    QTest::newRow("delay fx") << bytes({ 0x0E, 29, 0, 9 }) << Writes{} << sync(14, 29, 0);
    // Shape index 0 goes to band1Shape and 1 to band4Shape. Index 4 lands in shapeSpare[2], and 5
    // is out of range.
    QTest::newRow("shape in 0") << bytes({ 0x0F, 3, 0, 127 }) << Writes{ { &in(3).band1Shape, 127 } } << sync(15, 3, 0);
    QTest::newRow("shape in 1") << bytes({ 0x0F, 3, 1, 127 }) << Writes{ { &in(3).band4Shape, 127 } } << sync(15, 3, 1);
    QTest::newRow("shape in 4") << bytes({ 0x0F, 3, 4, 127 }) << Writes{ { &in(3).shapeSpare[2], 127 } } << sync(15, 3, 4);
    QTest::newRow("shape in 5") << bytes({ 0x0F, 3, 5, 127 }) << Writes{} << sync(15, 3, 5);
    // Effect records accept shape index 1 but not 2. Output records take no shape at all.
    QTest::newRow("shape fx 1") << bytes({ 0x0F, 30, 1, 127 }) << Writes{ { &fx(30).band4Shape, 127 } } << sync(15, 30, 1);
    QTest::newRow("shape fx 2") << bytes({ 0x0F, 30, 2, 127 }) << Writes{} << sync(15, 30, 2);
    QTest::newRow("shape out") << bytes({ 0x0F, 33, 0, 127 }) << Writes{} << sync(15, 33, 0);
    QTest::newRow("pan in") << bytes({ 0x10, 26, 150 }) << Writes{ { &in(26).pan, 150 } } << sync(16, 26, 0);
    // On the main output the pan push is stored as balance.
    QTest::newRow("pan main") << bytes({ 0x10, 42, 150 }) << Writes{ { &out(42).balance, 150 } } << sync(16, 42, 0);
    QTest::newRow("pan fx") << bytes({ 0x10, 28, 150 }) << Writes{} << sync(16, 28, 0);
    // Inputs have four effect sends, 0..3. Effect channels take none.
    QTest::newRow("fx send 3") << bytes({ 0x11, 10, 3, 77 }) << Writes{ { &in(10).fxSend[3], 77 } } << sync(17, 10, 3);
    QTest::newRow("fx send 4") << bytes({ 0x11, 10, 4, 77 }) << Writes{} << sync(17, 10, 4);
    QTest::newRow("fx send fx") << bytes({ 0x11, 29, 0, 77 }) << Writes{} << sync(17, 29, 0);
    QTest::newRow("to main in L") << bytes({ 0x12, 11, 0, 127 }) << Writes{ { &in(11).toMainL, 127 } } << sync(18, 11, 0);
    QTest::newRow("to main in R") << bytes({ 0x12, 11, 1, 127 }) << Writes{ { &in(11).toMainR, 127 } } << sync(18, 11, 1);
    QTest::newRow("to main in 2") << bytes({ 0x12, 11, 2, 127 }) << Writes{} << sync(18, 11, 2);
    // On an effect channel this code writes mainSend and ignores the sub-index (5 here), while the
    // sync still carries it.
    QTest::newRow("to main fx, s ignored") << bytes({ 0x12, 29, 5, 99 }) << Writes{ { &fx(29).mainSend, 99 } } << sync(18, 29, 5);
    QTest::newRow("to main out R") << bytes({ 0x12, 39, 1, 127 }) << Writes{ { &out(39).toMainR, 127 } } << sync(18, 39, 1);
    // Inputs have eight sub sends, 0..7. Effect channels store into subSend instead, and outputs
    // store nothing.
    QTest::newRow("sub in 7") << bytes({ 0x13, 12, 7, 127 }) << Writes{ { &in(12).toSub[7], 127 } } << sync(19, 12, 7);
    QTest::newRow("sub in 8") << bytes({ 0x13, 12, 8, 127 }) << Writes{} << sync(19, 12, 8);
    QTest::newRow("sub fx 0") << bytes({ 0x13, 31, 0, 60 }) << Writes{ { &fx(31).subSend[0], 60 } } << sync(19, 31, 0);
    QTest::newRow("sub out") << bytes({ 0x13, 33, 0, 60 }) << Writes{} << sync(19, 33, 0);
    // Aux sends 0..1 exist on inputs and effects. Index 2 and output channels store nothing.
    QTest::newRow("aux send in 1") << bytes({ 0x14, 13, 1, 88 }) << Writes{ { &in(13).auxSend[1], 88 } } << sync(20, 13, 1);
    QTest::newRow("aux send fx 0") << bytes({ 0x14, 28, 0, 88 }) << Writes{ { &fx(28).auxSend[0], 88 } } << sync(20, 28, 0);
    QTest::newRow("aux send in 2") << bytes({ 0x14, 13, 2, 88 }) << Writes{} << sync(20, 13, 2);
    QTest::newRow("aux send out") << bytes({ 0x14, 40, 0, 88 }) << Writes{} << sync(20, 40, 0);
    QTest::newRow("aux point in 0") << bytes({ 0x15, 14, 0, 127 }) << Writes{ { &in(14).auxPrePost[0], 127 } } << sync(21, 14, 0);
    QTest::newRow("aux point fx") << bytes({ 0x15, 28, 0, 127 }) << Writes{} << sync(21, 28, 0);
    QTest::newRow("phantom in") << bytes({ 0x16, 15, 127 }) << Writes{ { &in(15).phantom, 127 } } << sync(22, 15, 0);
    QTest::newRow("phantom fx") << bytes({ 0x16, 29, 127 }) << Writes{} << sync(22, 29, 0);
    // Only output records hold mf, so an input channel stores nothing.
    QTest::newRow("mf group") << bytes({ 0x17, 35, 3 }) << Writes{ { &out(35).mf, 3 } } << sync(23, 35, 0);
    QTest::newRow("mf in") << bytes({ 0x17, 5, 3 }) << Writes{} << sync(23, 5, 0);
    // Input 5 takes no phase, while input 27 and the main output do.
    QTest::newRow("phase in 5") << bytes({ 0x18, 5, 127 }) << Writes{} << sync(24, 5, 0);
    QTest::newRow("phase return") << bytes({ 0x18, 27, 127 }) << Writes{ { &in(27).phase, 127 } } << sync(24, 27, 0);
    QTest::newRow("phase main") << bytes({ 0x18, 42, 127 }) << Writes{ { &out(42).phase, 127 } } << sync(24, 42, 0);
    QTest::newRow("phase fx") << bytes({ 0x18, 29, 127 }) << Writes{} << sync(24, 29, 0);
    QTest::newRow("input gain") << bytes({ 0x19, 25, 40 }) << Writes{ { &in(25).inputGain, 40 } } << sync(25, 25, 0);
    QTest::newRow("input gain out") << bytes({ 0x19, 32, 40 }) << Writes{} << sync(25, 32, 0);
    // Tone channels start at 43: channel ch, band b goes to toneGain[ch - 43][b]. Channel 54, band
    // 8 is toneGain[11][8]. Bands stop at 8, channels at 54.
    QTest::newRow("tone gain first") << bytes({ 0x23, 43, 0, 9 }) << Writes{ { &AllData::toneGain[0][0], 9 } } << sync(35, 43, 0);
    QTest::newRow("tone gain last") << bytes({ 0x23, 54, 8, 9 }) << Writes{ { &AllData::toneGain[11][8], 9 } } << sync(35, 54, 8);
    QTest::newRow("tone gain band 9") << bytes({ 0x23, 43, 9, 9 }) << Writes{} << sync(35, 43, 9);
    QTest::newRow("tone gain ch 42") << bytes({ 0x23, 42, 0, 9 }) << Writes{} << sync(35, 42, 0);
    QTest::newRow("tone gain ch 55") << bytes({ 0x23, 55, 0, 9 }) << Writes{} << sync(35, 55, 0);
    // Tone insert goes to toneInsert[ch - 43], so channel 45 is index 2. The stored value 7 also
    // appears as the sync's index.
    QTest::newRow("tone insert") << bytes({ 0x24, 45, 7 }) << Writes{ { &AllData::toneInsert[2], 7 } } << sync(36, 45, 7);
    QTest::newRow("tone insert ch 60") << bytes({ 0x24, 60, 7 }) << Writes{} << sync(36, 60, 7);
    // Bytes past a push's length are ignored: only the mute is written.
    QTest::newRow("longer than its row") << bytes({ 0x02, 1, 127, 5, 5, 5 }) << Writes{ { &in(1).mute, 127 } } << sync(2, 1, 0);
}

void TstMixerMessage::pushes()
{
    QFETCH(QByteArray, payload);
    QFETCH(Writes, writes);
    QFETCH(Syncs, syncs);
    // Pushes are handled only while connected, so every row passes true.
    const Result r = MixerMessage::handle(payload, true);
    QCOMPARE(r.kind, Kind::Push);
    QCOMPARE(r.reject, Reject::None);
    // The handler must report exactly the one expected sync, no more.
    QCOMPARE(r.syncs, syncs);
    checkWrites(writes);
}

void TstMixerMessage::pushIgnored_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<MessageResult::Reject>("reject");

    // Adds three rejected rows for every push code: one byte short, the code byte alone, and full
    // length while not connected.
    for (size_t i = 0; i < sizeof kPushCodes / sizeof *kPushCodes; ++i) {
        // Sensible values everywhere: only the length or the state is wrong.
        QByteArray full = bytes({ kPushCodes[i], 43, 0, 1, 1, 1, 1 }).left(kPushLengths[i]);
        // Each payload is the seven-byte template cut to the code's length. Its channel byte is
        // 43, a tone channel, for codes 0x23 and 0x24, and 29, an effect channel, for the rest.
        full[1] = char(kPushCodes[i] >= 0x23 ? 43 : 29);
        // Row names carry the code in hex, so that each row name is unique.
        const QByteArray name = QByteArray::number(kPushCodes[i], 16);
        QTest::newRow(("short " + name).constData()) << full.left(full.size() - 1) << true << Reject::TooShort;
        QTest::newRow(("code only " + name).constData()) << full.left(1) << true << Reject::TooShort;
        QTest::newRow(("not connected " + name).constData()) << full << false << Reject::NotConnected;
    }
}

void TstMixerMessage::pushIgnored()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, connected);
    QFETCH(MessageResult::Reject, reject);
    // Links bus 0 to the main fader at ratio 1.0, with the main fader at 100. If the mix-edit step
    // ran, output 32's fader would change from 0 to 100 and the image check would catch it.
    AllData::mixEditFlags[0] = 127;
    AllData::mixEditRatios[0] = 1.0f;
    out(42).fader = 100;
    // Taken after the setup above, so the comparison checks only what the handler does.
    const QByteArray before = storeImage();
    const Result r = MixerMessage::handle(payload, connected);
    QCOMPARE(r.kind, Kind::Push);
    QCOMPARE(r.reject, reject);
    QVERIFY(r.syncs.isEmpty());
    QCOMPARE(storeImage(), before);   // not even the mix-edit step runs
}

void TstMixerMessage::faderMixEdit_data()
{
    // channel and value form the fader push. bus indexes mixEditFlags, mixEditRatios and
    // outputChannels alike, so bus 2 is output channel 34.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("flag");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("busFader");   // before
    QTest::addColumn<int>("expected");   // after

    // The main fader pushed to 191 sets linked bus 2 to 191 × 0.5 = 95.5, truncated to 95.
    QTest::newRow("main, SUB3 at half") << 42 << 191 << 2 << 127 << 0.5f << 10 << 95;
    // 200 × 1.5 = 300 is capped at 250.
    QTest::newRow("main, ratio beyond 250") << 42 << 200 << 2 << 127 << 1.5f << 10 << 250;
    QTest::newRow("main, AUX2 linked") << 42 << 100 << 9 << 127 << 0.25f << 10 << 25;
    // Pushing 30 to a linked bus's own channel does not stick: the bus is recomputed from the main
    // fader, 100 × 0.5 = 50.
    QTest::newRow("push for the linked bus") << 34 << 30 << 2 << 127 << 0.5f << 10 << 50;
    // A push to any channel, here input 5, recomputes the linked buses from the main fader (100 ×
    // 0.5 = 50).
    QTest::newRow("other channel still recomputes") << 5 << 30 << 0 << 127 << 0.5f << 10 << 50;
    // Any non-zero flag links the bus: 200 × 0.5 = 100.
    QTest::newRow("flag 1 links too") << 42 << 200 << 2 << 1 << 0.5f << 10 << 100;
    QTest::newRow("flag 0 keeps its fader") << 42 << 200 << 2 << 0 << 0.5f << 10 << 10;
    QTest::newRow("push for a bus with flag 0") << 34 << 30 << 2 << 0 << 0.5f << 10 << 30;
    // The main fader takes 255 as pushed, and bus 8 becomes 255 × 0.5 = 127.5, truncated to 127.
    QTest::newRow("main pushed beyond 250") << 42 << 255 << 8 << 1 << 0.5f << 10 << 127;
    // Huge and infinite ratios are capped at 250. A NaN or negative ratio gives 0, so the result
    // always stays within 0..250.
    QTest::newRow("huge ratio stays in range") << 42 << 200 << 1 << 127 << 1e30f << 10 << 250;
    QTest::newRow("infinite ratio") << 42 << 200 << 1 << 127 << std::numeric_limits<float>::infinity() << 10 << 250;
    QTest::newRow("NaN ratio") << 42 << 200 << 1 << 127 << std::numeric_limits<float>::quiet_NaN() << 10 << 0;
    QTest::newRow("negative ratio") << 42 << 200 << 1 << 127 << -2.0f << 10 << 0;
}

void TstMixerMessage::faderMixEdit()
{
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(int, bus);
    QFETCH(int, flag);
    QFETCH(float, ratio);
    QFETCH(int, busFader);
    QFETCH(int, expected);
    // The main fader starts at 100, so that pushes to other channels have a known value to
    // recompute from.
    out(42).fader = 100;
    AllData::mixEditFlags[bus] = flag;
    AllData::mixEditRatios[bus] = ratio;
    // Sets the bus's fader before the push, so a flag of 0 can be seen to leave it at 10.
    AllData::outputChannels[bus].fader = busFader;
    const Result r = MixerMessage::handle(bytes({ 0x01, channel, value }), true);
    QCOMPARE(r.syncs, sync(1, channel, 0));
    QCOMPARE(AllData::outputChannels[bus].fader, expected);
}

// Effect parameter push layout: 0x20, channel, 0, position, value. The row gives the effectParam
// slot that the value 99 must land in for the effect type already stored.
void TstMixerMessage::effectParam_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");   // -1: nothing stored

    // FX1 (channel 28) with types 1..8 puts positions 0 and 1 in slots 0 and 1. FX2 with types
    // 9..12 uses slots 2 and 3, and FX3 with types 13..16 uses slots 4 and 5.
    QTest::newRow("fx1 type 1 s0") << 28 << 1 << 0 << 0;
    QTest::newRow("fx1 type 8 s1") << 28 << 8 << 1 << 1;
    QTest::newRow("fx1 type 8 s2") << 28 << 8 << 2 << -1;
    QTest::newRow("fx2 type 9 s0") << 29 << 9 << 0 << 2;
    QTest::newRow("fx2 type 12 s1") << 29 << 12 << 1 << 3;
    QTest::newRow("fx3 type 13 s0") << 30 << 13 << 0 << 4;
    QTest::newRow("fx3 type 16 s1") << 30 << 16 << 1 << 5;
    // Type 17, type 0 on FX1..FX3, and position 2 outside FX4 store no parameter. Only the type
    // the test preset remains.
    QTest::newRow("fx3 type 17") << 30 << 17 << 0 << -1;
    QTest::newRow("fx1 type 0") << 28 << 0 << 0 << -1;
    // On FX4 the slot depends on both type and position, and differs from FX1..FX3. For example
    // type 10, position 1 lands in slot 1.
    QTest::newRow("fx4 type 5 s0") << 31 << 5 << 0 << 6;
    QTest::newRow("fx4 type 10 s1") << 31 << 10 << 1 << 1;
    QTest::newRow("fx4 type 1 s2") << 31 << 1 << 2 << 7;
    QTest::newRow("fx4 type 6 s1") << 31 << 6 << 1 << 2;
    QTest::newRow("fx4 type 16 s2") << 31 << 16 << 2 << 3;
    QTest::newRow("fx4 type 11 s0") << 31 << 11 << 0 << 4;
    QTest::newRow("fx4 type 15 s1") << 31 << 15 << 1 << 5;
    QTest::newRow("fx4 type 15 s2") << 31 << 15 << 2 << -1;
    QTest::newRow("fx4 type 17") << 31 << 17 << 0 << -1;
    // A third position exists on FX4 only; it never shifts into the next group.
    QTest::newRow("fx2 type 9 s2") << 29 << 9 << 2 << -1;
    // Position 2 on FX3 would run into the next group's slots, and must store nothing.
    QTest::newRow("fx3 type 13 s2") << 30 << 13 << 2 << -1;
    QTest::newRow("fx1 type 1 s3") << 28 << 1 << 3 << -1;
    // On FX4 the first group takes every type up to 5, as the program data does.
    QTest::newRow("fx4 type 0 s0") << 31 << 0 << 0 << 6;
    // On FX4 the group for types up to 5 includes type 0, so position 0 uses slot 6 and position 2
    // uses slot 7.
    QTest::newRow("fx4 type 0 s2") << 31 << 0 << 2 << 7;
    QTest::newRow("fx4 s 3") << 31 << 1 << 3 << -1;
    // Positions past 2, up to the byte's maximum 255, are rejected on FX4.
    QTest::newRow("fx4 s 255") << 31 << 1 << 255 << -1;
    QTest::newRow("input channel") << 5 << 1 << 0 << -1;
    QTest::newRow("output channel") << 35 << 1 << 0 << -1;
}

void TstMixerMessage::effectParam()
{
    QFETCH(int, channel);
    QFETCH(int, type);
    QFETCH(int, position);
    QFETCH(int, slot);
    Writes writes;
    // The effect type is preset so the handler can pick the slot. It is also listed as a write, so
    // checkWrites clears it again.
    if (channel >= 28 && channel <= 31) {
        fx(channel).effectType = type;
        writes.append({ &fx(channel).effectType, type });
        if (slot >= 0)
            writes.append({ &fx(channel).effectParam[slot], 99 });
    }
    // The value byte 99 is what must appear in the chosen slot. The sync always uses code 0x20 =
    // 32.
    const Result r = MixerMessage::handle(bytes({ 0x20, channel, 0, position, 99 }), true);
    QCOMPARE(r.syncs, sync(32, channel, 0));
    checkWrites(writes);
}

void TstMixerMessage::allFaders()
{
    // Block layout: F2 01 00, then one fader byte per channel 0..42. Channel ch carries ch + 100,
    // so the main fader (42) is 142.
    QByteArray p = bytes({ 0xF2, 0x01, 0x00 });
    for (int ch = 0; ch < 43; ++ch)
        p.append(char(ch + 100));
    // The linked buses follow the main fader whatever the block says for
    // them, AUX ones included; a free bus keeps the block's value.
    AllData::mixEditFlags[0] = 127;
    // Buses 0 and 8 (outputs 32 and 40) are linked at 0.5, and bus 9 (output 41) with flag 1 at
    // 0.25. Output 33 stays free.
    AllData::mixEditRatios[0] = 0.5f;
    AllData::mixEditFlags[8] = 127;
    AllData::mixEditRatios[8] = 0.5f;
    AllData::mixEditFlags[9] = 1;
    AllData::mixEditRatios[9] = 0.25f;
    const Result r = MixerMessage::handle(p, true);
    QCOMPARE(r.kind, Kind::AllFaders);
    QVERIFY(r.accepted());
    // The test expects a single sync of code 1 with channel 242 for the whole block, not one per
    // fader.
    QCOMPARE(r.syncs, sync(1, 242, 0));
    QCOMPARE(in(0).fader, 100);
    QCOMPARE(in(27).fader, 127);
    QCOMPARE(fx(28).fader, 128);
    QCOMPARE(fx(31).fader, 131);
    QCOMPARE(out(42).fader, 142);
    // 142 × 0.5 = 71 overrides the block's 132 for output 32, and 141 × 0.25 would not match: the
    // value follows the main fader. Output 41 gets 142 × 0.25 = 35.5, truncated to 35.
    QCOMPARE(out(32).fader, 71);    // 0.5 x 142
    QCOMPARE(out(33).fader, 133);
    QCOMPARE(out(40).fader, 71);
    QCOMPARE(out(41).fader, 35);    // 0.25 x 142
}

void TstMixerMessage::allFadersIgnored_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<MessageResult::Reject>("reject");
    // A complete block whose 43 fader bytes all hold 7.
    const QByteArray full = bytes({ 0xF2, 0x01, 0x00 }) + QByteArray(43, 7);
    QTest::newRow("one fader short") << full.left(full.size() - 1) << true << Reject::TooShort;
    QTest::newRow("no faders") << full.left(3) << true << Reject::TooShort;
    // Any byte 2 other than 0 makes the block Unhandled, not TooShort.
    QTest::newRow("byte 2 not 0") << QByteArray(full).replace(2, 1, "\x01") << true << Reject::Unhandled;
    QTest::newRow("not connected") << full << false << Reject::NotConnected;
}

void TstMixerMessage::allFadersIgnored()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, connected);
    QFETCH(MessageResult::Reject, reject);
    const Result r = MixerMessage::handle(payload, connected);
    QCOMPARE(r.kind, Kind::AllFaders);
    QCOMPARE(r.reject, reject);
    QVERIFY(r.syncs.isEmpty());
    // Rejected blocks write nothing, and in particular leave the mix-edit buses alone.
    QCOMPARE(storeImage(), m_zero);
}

void TstMixerMessage::eqGains_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<MessageResult::Reject>("reject");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<Syncs>("syncs");

    // Every band announced, band 1 last.
    auto everyBand = [](int ch, int count) {
        // Expected syncs for a gain list: code 9 once per band, from the highest band down to band
        // 0.
        Syncs out;
        for (int i = count - 1; i >= 0; --i)
            out += sync(9, ch, i);
        return out;
    };
    // 16 gain bytes, 11..26. Rows take as many as the channel's band count, or all 16 to show that
    // extra bytes are not read.
    const QByteArray g15 = bytes({ 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26 });
    // Layout: F2 09, channel, 01, then one gain per band. Inputs and effects have 5 bands, outputs
    // 32..42 have 15.
    QTest::newRow("input, five gains")
        << bytes({ 0xF2, 0x09, 5, 0x01 }) + g15.left(5) << Reject::None
        << Writes{ { &in(5).eqGain[0], 11 }, { &in(5).eqGain[1], 12 }, { &in(5).eqGain[2], 13 }, { &in(5).eqGain[3], 14 }, { &in(5).eqGain[4], 15 } }
        << everyBand(5, 5);
    QTest::newRow("effect, extra bytes unread")
        << bytes({ 0xF2, 0x09, 31, 0x01 }) + g15 << Reject::None
        << Writes{ { &fx(31).eqGain[0], 11 }, { &fx(31).eqGain[1], 12 }, { &fx(31).eqGain[2], 13 }, { &fx(31).eqGain[3], 14 }, { &fx(31).eqGain[4], 15 } }
        << everyBand(31, 5);
    Writes main15;
    for (int i = 0; i < 15; ++i)
        main15.append({ &out(42).eqGain[i], 11 + i });
    QTest::newRow("main, fifteen gains") << bytes({ 0xF2, 0x09, 42, 0x01 }) + g15.left(15) << Reject::None
                                         << main15 << everyBand(42, 15);
    // A gain list cut short stores none of its gains.
    QTest::newRow("input, four of five gains") << bytes({ 0xF2, 0x09, 5, 0x01 }) + g15.left(4) << Reject::TooShort
                                               << Writes{} << Syncs{};
    // A list that is short by even one gain is TooShort, and none of its gains are stored.
    QTest::newRow("effect, four of five gains") << bytes({ 0xF2, 0x09, 28, 0x01 }) + g15.left(4) << Reject::TooShort
                                                << Writes{} << Syncs{};
    QTest::newRow("aux, five of fifteen gains") << bytes({ 0xF2, 0x09, 40, 0x01 }) + g15.left(5) << Reject::TooShort
                                                << Writes{} << Syncs{};
    QTest::newRow("main, fourteen of fifteen") << bytes({ 0xF2, 0x09, 42, 0x01 }) + g15.left(14) << Reject::TooShort
                                               << Writes{} << Syncs{};
    QTest::newRow("no gains") << bytes({ 0xF2, 0x09, 40, 0x01 }) << Reject::TooShort << Writes{} << Syncs{};
    // With a byte 3 other than 01 nothing is stored, but a single sync(9, ch, 0) is still sent,
    // even with no gain bytes at all.
    QTest::newRow("byte 3 not 01 still signals") << bytes({ 0xF2, 0x09, 5, 0x02 }) + g15.left(5) << Reject::None
                                                 << Writes{} << sync(9, 5, 0);
    QTest::newRow("byte 3 not 01 needs no gains") << bytes({ 0xF2, 0x09, 40, 0x00 }) << Reject::None
                                                  << Writes{} << sync(9, 40, 0);
    // Channels past 42 are OutOfRange, whatever gains follow.
    QTest::newRow("channel 43") << bytes({ 0xF2, 0x09, 43, 0x01 }) + g15 << Reject::OutOfRange << Writes{} << Syncs{};
    QTest::newRow("channel 255") << bytes({ 0xF2, 0x09, 255, 0x01 }) + g15 << Reject::OutOfRange << Writes{} << Syncs{};
    QTest::newRow("no byte 3") << bytes({ 0xF2, 0x09, 5 }) << Reject::TooShort << Writes{} << Syncs{};
}

void TstMixerMessage::eqGains()
{
    QFETCH(QByteArray, payload);
    QFETCH(MessageResult::Reject, reject);
    QFETCH(Writes, writes);
    QFETCH(Syncs, syncs);
    const Result r = MixerMessage::handle(payload, true);
    QCOMPARE(r.kind, Kind::EqGains);
    QCOMPARE(r.reject, reject);
    QCOMPARE(r.syncs, syncs);
    checkWrites(writes);
    // After checkWrites has cleared the store, the same payload sent while disconnected must be
    // rejected and must write nothing.
    QCOMPARE(MixerMessage::handle(payload, false).reject, Reject::NotConnected);
    QCOMPARE(storeImage(), m_zero);
}

void TstMixerMessage::sendTables_data()
{
    // sub is 0x11 for effect sends or 0x14 for aux sends. k is the send slot. values is the number
    // of channel bytes the layout holds.
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("extra");   // bytes more (+) or fewer (-) than the layout
    QTest::addColumn<MessageResult::Reject>("reject");

    // Effect-send table: 16 values for inputs 0..15 into fxSend[k], with k in 0..3. Extra bytes
    // are accepted, and one byte short is TooShort.
    QTest::newRow("fx send slot 0") << 0x11 << 0 << 16 << 0 << Reject::None;
    QTest::newRow("fx send slot 3") << 0x11 << 3 << 16 << 2 << Reject::None;
    QTest::newRow("fx send slot 4") << 0x11 << 4 << 16 << 0 << Reject::OutOfRange;
    QTest::newRow("fx send slot 255") << 0x11 << 255 << 16 << 0 << Reject::OutOfRange;
    QTest::newRow("fx send short") << 0x11 << 0 << 16 << -1 << Reject::TooShort;
    // Aux-send table: 32 values, for inputs 0..27 and then effects 28..31, into auxSend[k], with k
    // in 0..1.
    QTest::newRow("aux send slot 0") << 0x14 << 0 << 32 << 0 << Reject::None;
    QTest::newRow("aux send slot 1") << 0x14 << 1 << 32 << 0 << Reject::None;
    QTest::newRow("aux send slot 2") << 0x14 << 2 << 32 << 0 << Reject::OutOfRange;
    QTest::newRow("aux send short") << 0x14 << 1 << 32 << -1 << Reject::TooShort;
}

void TstMixerMessage::sendTables()
{
    QFETCH(int, sub);
    QFETCH(int, k);
    QFETCH(int, values);
    QFETCH(int, extra);
    QFETCH(MessageResult::Reject, reject);
    // Header F2, sub, k, then values + extra bytes. Byte i holds i + 1, so channel ch must receive
    // ch + 1.
    QByteArray p = bytes({ 0xF2, sub, k });
    for (int i = 0; i < values + extra; ++i)
        p.append(char(i + 1));
    const Result r = MixerMessage::handle(p, true);
    QCOMPARE(r.kind, sub == 0x11 ? Kind::FxSends : Kind::AuxSends);
    QCOMPARE(r.reject, reject);
    Writes writes;
    if (reject == Reject::None) {
        // Channel 0 only: pages showing another channel do not refresh.
        QCOMPARE(r.syncs, sync(sub == 0x11 ? 17 : 20, 0, 0));
        // Builds the expected writes from the same i + 1 rule, for each channel in the table.
        for (int ch = 0; ch < values; ++ch) {
            // In the aux table, entries 28..31 go to the effect records' auxSend, not to inputs.
            if (sub == 0x11)
                writes.append({ &in(ch).fxSend[k], ch + 1 });
            else
                writes.append({ ch < 28 ? &in(ch).auxSend[k] : &fx(ch).auxSend[k], ch + 1 });
        }
    } else {
        QVERIFY(r.syncs.isEmpty());
    }
    checkWrites(writes);
}

void TstMixerMessage::fullState()
{
    QByteArray dump(AllData::DumpSize, '\0');
    dump[0] = 5;       // user mode
    // Marks two offsets in an otherwise zero dump: offset 0 is read as user mode, and offset 48 as
    // the main output's mute.
    dump[48] = 127;    // mute of the main output
    const QByteArray payload = bytes({ 0xF2, 0x00 }) + dump;

    // Too short: the store is left as it is, and the window still learns
    // that the state answer came.
    Result r = MixerMessage::handle(payload.left(payload.size() - 1), true);
    // A dump one byte short still reports FullState with TooShort, and leaves syncMenus off and
    // the store zero.
    QCOMPARE(r.kind, Kind::FullState);
    QCOMPARE(r.reject, Reject::TooShort);
    QVERIFY(!r.syncMenus);
    QCOMPARE(storeImage(), m_zero);
    // The two header bytes alone are also TooShort.
    QCOMPARE(MixerMessage::handle(bytes({ 0xF2, 0x00 }), true).reject, Reject::TooShort);

    // Accepted in any connection state.
    r = MixerMessage::handle(payload + QByteArray(3, '\x01'), false);
    // Three bytes past the dump do not stop it being applied.
    QCOMPARE(r.kind, Kind::FullState);
    QVERIFY(r.accepted());
    QVERIFY(r.syncMenus);
    QVERIFY(r.syncs.isEmpty());
    QCOMPARE(AllData::userMode, 5);
    QCOMPARE(out(42).mute, 127);
}

void TstMixerMessage::effectProgramData_data()
{
    // pending says whether an answer to our own program request is expected. Without it the
    // message is Unexpected.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<MessageResult::Reject>("reject");
    QTest::addColumn<Writes>("writes");

    // Layout: F2 A0 0, channel, program, effect type, then parameters. FX1..FX3 carry two
    // parameters and FX4 three. The slots follow the same groups as the effect-parameter pushes.
    QTest::newRow("fx2 type 10")
        << bytes({ 0xF2, 0xA0, 0, 29, 20, 10, 33, 44 }) << true << true << Reject::None
        << Writes{ { &fx(29).effectType, 10 }, { &fx(29).effectParam[2], 33 }, { &fx(29).effectParam[3], 44 } };
    QTest::newRow("fx1 type 3")
        << bytes({ 0xF2, 0xA0, 0, 28, 17, 3, 33, 44 }) << true << true << Reject::None
        << Writes{ { &fx(28).effectType, 3 }, { &fx(28).effectParam[0], 33 }, { &fx(28).effectParam[1], 44 } };
    QTest::newRow("fx3 type 14")
        << bytes({ 0xF2, 0xA0, 0, 30, 18, 14, 33, 44 }) << true << true << Reject::None
        << Writes{ { &fx(30).effectType, 14 }, { &fx(30).effectParam[4], 33 }, { &fx(30).effectParam[5], 44 } };
    QTest::newRow("fx4 type 10")
        << bytes({ 0xF2, 0xA0, 0, 31, 21, 10, 33, 44, 55 }) << true << true << Reject::None
        << Writes{ { &fx(31).effectType, 10 }, { &fx(31).effectParam[6], 33 }, { &fx(31).effectParam[1], 44 }, { &fx(31).effectParam[7], 55 } };
    QTest::newRow("fx4 type 16")
        << bytes({ 0xF2, 0xA0, 0, 31, 21, 16, 33, 44, 55 }) << true << true << Reject::None
        << Writes{ { &fx(31).effectType, 16 }, { &fx(31).effectParam[6], 33 }, { &fx(31).effectParam[2], 44 }, { &fx(31).effectParam[3], 55 } };
    QTest::newRow("fx4 type 12, two parameters")
        << bytes({ 0xF2, 0xA0, 0, 31, 21, 12, 33, 44 }) << true << true << Reject::None
        << Writes{ { &fx(31).effectType, 12 }, { &fx(31).effectParam[4], 33 }, { &fx(31).effectParam[5], 44 } };
    // A type outside every group carries no parameters, so only the type is stored and six bytes
    // suffice.
    QTest::newRow("type 20, no parameters")
        << bytes({ 0xF2, 0xA0, 0, 29, 20, 20 }) << true << true << Reject::None
        << Writes{ { &fx(29).effectType, 20 } };
    // FX4 type 10 needs three parameters, so two are TooShort and nothing at all is stored.
    QTest::newRow("fx4 missing third parameter")
        << bytes({ 0xF2, 0xA0, 0, 31, 21, 10, 33, 44 }) << true << true << Reject::TooShort << Writes{};
    QTest::newRow("no type") << bytes({ 0xF2, 0xA0, 0, 29, 20 }) << true << true << Reject::TooShort << Writes{};
    QTest::newRow("bare") << bytes({ 0xF2, 0xA0 }) << true << true << Reject::TooShort << Writes{};
    // Only effect channels 28..31 are accepted. An input (5) or output 32 is OutOfRange.
    QTest::newRow("input channel") << bytes({ 0xF2, 0xA0, 0, 5, 20, 1, 33, 44 }) << true << true << Reject::OutOfRange << Writes{};
    QTest::newRow("channel 32") << bytes({ 0xF2, 0xA0, 0, 32, 20, 1, 33, 44 }) << true << true << Reject::OutOfRange << Writes{};
    QTest::newRow("not asked for") << bytes({ 0xF2, 0xA0, 0, 29, 20, 10, 33, 44 }) << true << false << Reject::Unexpected << Writes{};
    QTest::newRow("not connected") << bytes({ 0xF2, 0xA0, 0, 29, 20, 10, 33, 44 }) << false << true << Reject::NotConnected << Writes{};
}

void TstMixerMessage::effectProgramData()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, connected);
    QFETCH(bool, pending);
    QFETCH(MessageResult::Reject, reject);
    QFETCH(Writes, writes);
    // A non-zero current channel during the call. It is reset at once, so the final image check is
    // not thrown off by it.
    AllData::currentChannel = 7;
    const Result r = MixerMessage::handle(payload, connected, pending);
    // Reset before any check that could fail, since checkWrites compares currentChannel as part of
    // the image.
    AllData::currentChannel = 0;
    QCOMPARE(r.kind, Kind::EffectProgramData);
    QCOMPARE(r.reject, reject);
    QVERIFY(r.syncs.isEmpty());
    QCOMPARE(r.enterCurrentChannel, reject == Reject::None);
    if (reject == Reject::None) {
        // Byte 3 is the channel and byte 4 the program.
        const int ch = quint8(payload.at(3));
        QCOMPARE(r.channel, ch);
        // Only byte 1 of the program field carries the user program.
        QCOMPARE(int(fx(ch).userProgram), int(quint8(payload.at(4))));
        // userProgram is not in the writes list, so it is cleared here before checkWrites compares
        // the image.
        fx(ch).userProgram = 0;
    }
    checkWrites(writes);
}

void TstMixerMessage::results_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<MessageResult::Kind>("kind");
    QTest::addColumn<MessageResult::Reject>("reject");
    // status and program are -1 when the result carries neither.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("program");

    // F1 F0 is the connect result, handled while not connected. Byte 2 gives the status: 0x7F maps
    // to ResultDone and 0x7E to ResultFailed.
    QTest::newRow("connect done, not connected") << bytes({ 0xF1, 0xF0, 0x7F }) << false << false << Kind::ConnectResult << Reject::None << int(ResultDone) << -1;
    QTest::newRow("connect refused") << bytes({ 0xF1, 0xF0, 0x7E }) << false << false << Kind::ConnectResult << Reject::None << int(ResultFailed) << -1;
    QTest::newRow("connect short") << bytes({ 0xF1, 0xF0 }) << false << false << Kind::ConnectResult << Reject::TooShort << -1 << -1;
    // F1 00 is a DSP report. A 0x00 status byte maps to ResultWorking.
    QTest::newRow("dsp starts") << bytes({ 0xF1, 0x00, 0x00 }) << true << false << Kind::DspReport << Reject::None << int(ResultWorking) << -1;
    QTest::newRow("dsp short") << bytes({ 0xF1, 0x00 }) << true << false << Kind::DspReport << Reject::TooShort << -1 << -1;
    QTest::newRow("upload failed") << bytes({ 0xF1, 0xF2, 0x7E }) << true << false << Kind::SceneUploadResult << Reject::None << int(ResultFailed) << -1;
    // F1 1F carries a program number (9 here) before its status byte, and needs a pending request
    // and a connection.
    QTest::newRow("effect recall done") << bytes({ 0xF1, 0x1F, 9, 0x7F }) << true << true << Kind::EffectRecallResult << Reject::None << int(ResultDone) << 9;
    QTest::newRow("effect recall failed") << bytes({ 0xF1, 0x1F, 9, 0x7E }) << true << true << Kind::EffectRecallResult << Reject::None << int(ResultFailed) << 9;
    QTest::newRow("effect recall short") << bytes({ 0xF1, 0x1F, 9 }) << true << true << Kind::EffectRecallResult << Reject::TooShort << -1 << -1;
    QTest::newRow("effect recall not ours") << bytes({ 0xF1, 0x1F, 9, 0x7F }) << true << false << Kind::EffectRecallResult << Reject::Unexpected << -1 << -1;
    QTest::newRow("effect recall not connected") << bytes({ 0xF1, 0x1F, 9, 0x7F }) << false << true << Kind::EffectRecallResult << Reject::NotConnected << -1 << -1;
    // Other F1 sub-codes are Unknown and Unhandled, and a lone F1 is TooShort.
    QTest::newRow("other result") << bytes({ 0xF1, 0x33, 0x7F }) << true << true << Kind::Unknown << Reject::Unhandled << -1 << -1;
    QTest::newRow("bare F1") << bytes({ 0xF1 }) << true << true << Kind::Unknown << Reject::TooShort << -1 << -1;
}

void TstMixerMessage::results()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, connected);
    QFETCH(bool, pending);
    QFETCH(MessageResult::Kind, kind);
    QFETCH(MessageResult::Reject, reject);
    QFETCH(int, status);
    QFETCH(int, program);
    const Result r = MixerMessage::handle(payload, connected, pending);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.reject, reject);
    QCOMPARE(r.status, status);
    QCOMPARE(r.effectProgram, program);
    QVERIFY(r.syncs.isEmpty());
    // Result messages only report: they never write to the store.
    QCOMPARE(storeImage(), m_zero);
}

void TstMixerMessage::identity_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<MessageResult::Kind>("kind");
    QTest::addColumn<MessageResult::Reject>("reject");
    QTest::addColumn<bool>("matches");

    // F7 0F followed by 0x32 matches the expected model. Any other third byte parses but does not
    // match, and trailing bytes are ignored.
    QTest::newRow("expected model") << bytes({ 0xF7, 0x0F, 0x32 }) << Kind::Identity << Reject::None << true;
    QTest::newRow("with a trailing byte") << bytes({ 0xF7, 0x0F, 0x32, 0x01 }) << Kind::Identity << Reject::None << true;
    QTest::newRow("other model") << bytes({ 0xF7, 0x0F, 0x33 }) << Kind::Identity << Reject::None << false;
    QTest::newRow("short") << bytes({ 0xF7, 0x0F }) << Kind::Identity << Reject::TooShort << false;
    QTest::newRow("bare") << bytes({ 0xF7 }) << Kind::Identity << Reject::TooShort << false;
    // FF F7 is a link type request. Other FF sub-codes are Unhandled, and a lone FF is TooShort.
    QTest::newRow("link type request") << bytes({ 0xFF, 0xF7 }) << Kind::LinkTypeRequest << Reject::None << false;
    QTest::newRow("other request") << bytes({ 0xFF, 0xF2, 0x00 }) << Kind::Unknown << Reject::Unhandled << false;
    QTest::newRow("bare request") << bytes({ 0xFF }) << Kind::Unknown << Reject::TooShort << false;
}

void TstMixerMessage::identity()
{
    QFETCH(QByteArray, payload);
    QFETCH(MessageResult::Kind, kind);
    QFETCH(MessageResult::Reject, reject);
    QFETCH(bool, matches);
    // The handshake runs before the connection is up.
    const Result r = MixerMessage::handle(payload, false);
    // Every row is handled while not connected, including the rejected ones.
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.reject, reject);
    QCOMPARE(r.identityMatches, matches);
}

void TstMixerMessage::channelCopy_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("copies");

    // Copies work between inputs 0..23 and between outputs 32..39 only. Stereo input 24, aux
    // output 40, effect channels, mixed kinds and 255 leave both records as they were.
    QTest::newRow("input 3 to 5") << 3 << 5 << true;
    QTest::newRow("input 0 to 23") << 0 << 23 << true;
    QTest::newRow("group 33 to 36") << 33 << 36 << true;
    QTest::newRow("group 39 to 32") << 39 << 32 << true;
    QTest::newRow("input to effect") << 3 << 30 << false;
    QTest::newRow("stereo input") << 24 << 5 << false;
    QTest::newRow("aux output") << 40 << 33 << false;
    QTest::newRow("input to group") << 3 << 33 << false;
    QTest::newRow("target 255") << 3 << 255 << false;
    QTest::newRow("source 255") << 255 << 3 << false;
}

void TstMixerMessage::channelCopy()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, copies);
    // Mark every int of both records so that a partial copy shows.
    auto fill = [](int ch, int base) {
        // Fills a record with consecutive ints from base, so the int at offset i holds base + i. A
        // partial or shifted copy then shows in the target's values.
        int v[69];
        for (int i = 0; i < 69; ++i)
            v[i] = base + i;
        // Effect channels and numbers past 42 are not filled, so those records stay zero.
        if (ch < 28)
            std::memcpy(&in(ch), v, sizeof(InputChannelData));
        else if (ch >= 32 && ch <= 42)
            std::memcpy(&out(ch), v, sizeof(OutputChannelData));
    };
    fill(source, 1000);
    fill(target, 2000);
    const QByteArray before = storeImage();
    // Layout: F6, source, target.
    const Result r = MixerMessage::handle(bytes({ 0xF6, source, target }), true);
    QCOMPARE(r.kind, Kind::ChannelCopy);
    QVERIFY(r.accepted());
    // The copy-done notice, refresh of the target and r.channel = target are expected even when
    // nothing is copied.
    QVERIFY(r.showCopyDone);   // the mixer reports the copy whatever the channels
    QVERIFY(r.refreshCopyTarget);
    QCOMPARE(r.channel, target);
    QVERIFY(r.syncs.isEmpty());
    if (!copies) {
        QCOMPARE(storeImage(), before);
        return;
    }
    // In an input target, offsets 0, 1 and 4 (mute, pfl, fader) keep the target's own 2000-series
    // values. Every other checked field, such as phantom at offset 2, takes the source's
    // 1000-series values.
    if (target < 28) {
        const InputChannelData &t = in(target);
        QCOMPARE(t.mute, 2000);
        QCOMPARE(t.pfl, 2001);
        QCOMPARE(t.fader, 2004);
        QCOMPARE(t.phantom, 1002);
        QCOMPARE(t.eqGain[3], 1013);
        QCOMPARE(t.fxSend[2], 1045);
        QCOMPARE(t.toSub[7], 1060);
        QCOMPARE(t.meter[1], 1063);
    } else {
        // In an output target, mute, pfl and fader (offset 5) are kept, while balance, the EQ
        // frequencies and toMainR are copied from the source.
        const OutputChannelData &t = out(target);
        QCOMPARE(t.mute, 2000);
        QCOMPARE(t.pfl, 2001);
        QCOMPARE(t.fader, 2005);
        QCOMPARE(t.balance, 1003);
        QCOMPARE(t.eqFreq[14], 1055);
        QCOMPARE(t.toMainR, 1066);
    }
    // The source is untouched.
    int expected[69];
    // The source must still hold exactly its base + i pattern after the copy.
    for (int i = 0; i < 69; ++i)
        expected[i] = 1000 + i;
    if (source < 28)
        QCOMPARE(std::memcmp(&in(source), expected, sizeof(InputChannelData)), 0);
    else
        QCOMPARE(std::memcmp(&out(source), expected, sizeof(OutputChannelData)), 0);
}

void TstMixerMessage::eqReset_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("resets");
    // FD, channel resets the EQ of any record from 0 to 42. Numbers past 42 are OutOfRange and
    // leave the chart alone.
    QTest::newRow("input 5") << 5 << true;
    QTest::newRow("return 27") << 27 << true;
    QTest::newRow("effect 30") << 30 << true;
    QTest::newRow("aux 40") << 40 << true;
    QTest::newRow("main 42") << 42 << true;
    QTest::newRow("43") << 43 << false;
    QTest::newRow("253") << 253 << false;
}

void TstMixerMessage::eqReset()
{
    QFETCH(int, channel);
    QFETCH(bool, resets);
    const Result r = MixerMessage::handle(bytes({ 0xFD, channel }), true);
    QCOMPARE(r.kind, Kind::EqReset);
    QCOMPARE(r.updateChart, resets);
    QVERIFY(r.syncs.isEmpty());
    if (!resets) {
        QCOMPARE(r.reject, Reject::OutOfRange);
        QCOMPARE(storeImage(), m_zero);
        return;
    }
    QCOMPARE(r.channel, channel);
    // Reset frequencies for the four bands of input and effect records, and for the 15 bands of
    // output records.
    static const int freq4[4] = { 60, 180, 755, 2055 };
    static const int freq15[15] = { 20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455 };
    Writes writes;
    // Each band resets to gain 120, with Q 6 in four-band records and Q 10 in 15-band ones. The
    // frequencies come from the tables above.
    auto expect = [&writes](int *gain, int *q, int *freq, int bands) {
        for (int i = 0; i < bands; ++i) {
            writes.append({ gain + i, 120 });
            writes.append({ q + i, bands == 4 ? 6 : 10 });
            writes.append({ freq + i, bands == 4 ? freq4[i] : freq15[i] });
        }
    };
    // Slot 4 of the five-slot records stays 0.
    if (channel < 28)
        expect(in(channel).eqGain, in(channel).eqQ, in(channel).eqFreq, 4);
    else if (channel < 32)
        expect(fx(channel).eqGain, fx(channel).eqQ, fx(channel).eqFreq, 4);
    else
        expect(out(channel).eqGain, out(channel).eqQ, out(channel).eqFreq, 15);
    // Also proves that slot 4 of input and effect records stays untouched, since it is not listed.
    checkWrites(writes);
}

void TstMixerMessage::systemMessages_data()
{
    using Entry = MessageResult::MenuEntry;
    // menu is the menu entry the window should tick, playMode is -1 when none is reported, and
    // syncMixEdit asks for a refresh of the mix-edit view.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<MessageResult::Kind>("kind");
    QTest::addColumn<MessageResult::Reject>("reject");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<MessageResult::MenuEntry>("menu");
    QTest::addColumn<int>("playMode");
    QTest::addColumn<bool>("syncMixEdit");

    // FE 04 stores and reports the play mode byte without limiting it, so 7 is kept as is.
    QTest::newRow("play mode 2") << bytes({ 0xFE, 0x04, 2 }) << Kind::PlayMode << Reject::None
                                 << Writes{ { &AllData::mp3PlayMode, 2 } } << Entry::None << 2 << false;
    QTest::newRow("play mode 7 stored") << bytes({ 0xFE, 0x04, 7 }) << Kind::PlayMode << Reject::None
                                        << Writes{ { &AllData::mp3PlayMode, 7 } } << Entry::None << 7 << false;
    QTest::newRow("play mode short") << bytes({ 0xFE, 0x04 }) << Kind::PlayMode << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    // Other FE sub-codes are Unhandled, and a lone FE is TooShort.
    QTest::newRow("FE 05") << bytes({ 0xFE, 0x05, 2 }) << Kind::Unknown << Reject::Unhandled << Writes{} << Entry::None << -1 << false;
    QTest::newRow("bare FE") << bytes({ 0xFE }) << Kind::Unknown << Reject::TooShort << Writes{} << Entry::None << -1 << false;

    Writes flags;
    // 1B 0, then ten flag bytes for mixEditFlags[0..9]. Odd slots get 127 and even slot i gets 1 +
    // i, so a shifted copy would show.
    QByteArray mix = bytes({ 0x1B, 0 });
    for (int i = 0; i < 10; ++i) {
        mix.append(char(i % 2 ? 127 : 1 + i));
        flags.append({ &AllData::mixEditFlags[i], i % 2 ? 127 : 1 + i });
    }
    QTest::newRow("mix edit") << mix << Kind::MixEdit << Reject::None << flags << Entry::None << -1 << true;
    // Eleven bytes is one flag short of the full twelve, so no flag is stored.
    QTest::newRow("mix edit short") << mix.left(11) << Kind::MixEdit << Reject::TooShort << Writes{} << Entry::None << -1 << false;

    // Foot switch: 0x22, channel, value. Channels 0, 28 and 29 set footSwitch1, and 30 and 31 set
    // footSwitch2. The value picks the menu entry, and unknown values such as 9 are stored with no
    // entry.
    QTest::newRow("foot 1, ch 28") << bytes({ 0x22, 28, 1 }) << Kind::FootSwitch << Reject::None
                                   << Writes{ { &AllData::footSwitch1, 1 } } << Entry::FX1 << -1 << false;
    QTest::newRow("foot 1, ch 0") << bytes({ 0x22, 0, 3 }) << Kind::FootSwitch << Reject::None
                                  << Writes{ { &AllData::footSwitch1, 3 } } << Entry::FX1_FX2 << -1 << false;
    QTest::newRow("foot 1, value 9") << bytes({ 0x22, 29, 9 }) << Kind::FootSwitch << Reject::None
                                     << Writes{ { &AllData::footSwitch1, 9 } } << Entry::None << -1 << false;
    QTest::newRow("foot 2, ch 30") << bytes({ 0x22, 30, 2 }) << Kind::FootSwitch << Reject::None
                                   << Writes{ { &AllData::footSwitch2, 2 } } << Entry::FX4 << -1 << false;
    QTest::newRow("foot 2, ch 31") << bytes({ 0x22, 31, 1 }) << Kind::FootSwitch << Reject::None
                                   << Writes{ { &AllData::footSwitch2, 1 } } << Entry::FX3 << -1 << false;
    QTest::newRow("foot 2, value 3") << bytes({ 0x22, 30, 3 }) << Kind::FootSwitch << Reject::None
                                     << Writes{ { &AllData::footSwitch2, 3 } } << Entry::FX3_FX4 << -1 << false;
    // Channel 32 is OutOfRange for the foot switch.
    QTest::newRow("foot, ch 32") << bytes({ 0x22, 32, 1 }) << Kind::FootSwitch << Reject::OutOfRange << Writes{} << Entry::None << -1 << false;
    QTest::newRow("foot short") << bytes({ 0x22, 28 }) << Kind::FootSwitch << Reject::TooShort << Writes{} << Entry::None << -1 << false;

    // 0x25 sets the record device and 0x26 the play device. Value 1 maps to the MP3 entry and 2 to
    // USB, while 3 is stored with no entry.
    QTest::newRow("record MP3") << bytes({ 0x25, 0, 1 }) << Kind::RecordDevice << Reject::None
                                << Writes{ { &AllData::recordDevice, 1 } } << Entry::Mp3Record << -1 << false;
    QTest::newRow("record USB") << bytes({ 0x25, 0, 2 }) << Kind::RecordDevice << Reject::None
                                << Writes{ { &AllData::recordDevice, 2 } } << Entry::UsbRecord << -1 << false;
    QTest::newRow("record 3") << bytes({ 0x25, 0, 3 }) << Kind::RecordDevice << Reject::None
                              << Writes{ { &AllData::recordDevice, 3 } } << Entry::None << -1 << false;
    QTest::newRow("play MP3") << bytes({ 0x26, 0, 1 }) << Kind::PlayDevice << Reject::None
                              << Writes{ { &AllData::playDevice, 1 } } << Entry::Mp3Play << -1 << false;
    QTest::newRow("play USB") << bytes({ 0x26, 0, 2 }) << Kind::PlayDevice << Reject::None
                              << Writes{ { &AllData::playDevice, 2 } } << Entry::UsbPlay << -1 << false;
    QTest::newRow("play short") << bytes({ 0x26, 2 }) << Kind::PlayDevice << Reject::TooShort << Writes{} << Entry::None << -1 << false;

    // Copy, reset and status messages shorter than their layout keep their kind but report
    // TooShort.
    QTest::newRow("copy short") << bytes({ 0xF6, 3 }) << Kind::ChannelCopy << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    QTest::newRow("reset short") << bytes({ 0xFD }) << Kind::EqReset << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    QTest::newRow("bare F2") << bytes({ 0xF2 }) << Kind::Unknown << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    QTest::newRow("F2 02") << bytes({ 0xF2, 0x02, 0, 0 }) << Kind::Unknown << Reject::Unhandled << Writes{} << Entry::None << -1 << false;
    QTest::newRow("bare status") << bytes({ 0xF5 }) << Kind::Status << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    // An empty payload has no code byte, so it is Unknown and TooShort.
    QTest::newRow("empty payload") << QByteArray() << Kind::Unknown << Reject::TooShort << Writes{} << Entry::None << -1 << false;
    // Codes only we send.
    for (int code : { 0x1F, 0x21, 0x2B, 0xF0, 0xF3, 0xFA, 0x1A, 0xF4 })
        QTest::newRow(("code " + QByteArray::number(code, 16)).constData())
            << bytes({ code, 28, 1, 1, 1, 1, 1 }) << Kind::Unknown << Reject::Unhandled << Writes{} << Entry::None << -1 << false;
}

void TstMixerMessage::systemMessages()
{
    QFETCH(QByteArray, payload);
    QFETCH(MessageResult::Kind, kind);
    QFETCH(MessageResult::Reject, reject);
    QFETCH(Writes, writes);
    QFETCH(MessageResult::MenuEntry, menu);
    QFETCH(int, playMode);
    QFETCH(bool, syncMixEdit);

    // Not connected: nothing but what is handled in any state.
    const Result off = MixerMessage::handle(payload, false);
    // Every row the connected call accepts must be refused while disconnected, with the same kind.
    if (reject == Reject::None) {
        QCOMPARE(off.reject, Reject::NotConnected);
        QCOMPARE(off.kind, kind);
    }
    // Whatever the row, the disconnected call must not write.
    QCOMPARE(storeImage(), m_zero);

    // The connected call must give the row's full result, with no syncs for any system message.
    const Result r = MixerMessage::handle(payload, true);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.reject, reject);
    QCOMPARE(r.menuToCheck, menu);
    QCOMPARE(r.playMode, playMode);
    QCOMPARE(r.syncMixEdit, syncMixEdit);
    QVERIFY(r.syncs.isEmpty());
    checkWrites(writes);
}

void TstMixerMessage::statusFrame()
{
    // Playing state (1) with 12 files, file 3, time 65 and total 725, followed by a three-byte
    // name "abc".
    const QByteArray body = statusBody(1, 1, 12, 3, 65, 725, QByteArray("\x03" "abc", 4));
    const Result r = MixerMessage::handle(char(0xF5) + body, true);
    QCOMPARE(r.kind, Kind::Status);
    QVERIFY(r.accepted());
    const MessageResult::StatusFrame &s = r.statusFrame;
    // 53 meter bytes. mainLeft is read from byte 43 (value 44) and mainRight from byte 53 (value
    // 54).
    QCOMPARE(s.meterBytes, 53);
    QCOMPARE(*s.mainLeft, 44);
    QCOMPARE(*s.mainRight, 54);
    QCOMPARE(*s.mp3Present, 1);
    QCOMPARE(*s.mp3State, 1);
    QCOMPARE(*s.fileCount, 12);
    QCOMPARE(*s.currentFile, 3);
    QCOMPARE(*s.time, 65);
    QCOMPARE(*s.totalTime, 725);
    QCOMPARE(*s.songName, QStringLiteral("abc"));

    Writes writes;
    // Bytes 0..42 go to meter[0] of channels 0..42, so channel ch holds ch + 1.
    for (int ch = 0; ch < 43; ++ch) {
        int *m = ch < 28 ? &in(ch).meter[0] : ch < 32 ? &fx(ch).meter[0] : &out(ch).meter[0];
        writes.append({ m, ch + 1 });
    }
    // Bytes 44..47 (values 45..48) go to meter[1] of inputs 24..27, and bytes 48..51 (49..52) to
    // meter[1] of the effects.
    for (int ch = 24; ch < 28; ++ch)
        writes.append({ &in(ch).meter[1], ch - 24 + 45 });
    for (int ch = 28; ch < 32; ++ch)
        writes.append({ &fx(ch).meter[1], ch - 28 + 49 });
    // Byte 52 (value 53) goes to the main output's meter[1]. Byte 43 is reported only as mainLeft,
    // and never stored.
    writes.append({ &out(42).meter[1], 53 });
    checkWrites(writes);

    // Status frames are refused while disconnected, and then store nothing.
    QCOMPARE(MixerMessage::handle(char(0xF5) + body, false).reject, Reject::NotConnected);
    QCOMPARE(storeImage(), m_zero);
}

void TstMixerMessage::statusThresholds_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("playing") << 1;
    QTest::newRow("recording") << 3;
}

void TstMixerMessage::statusThresholds()
{
    // Every cut of a whole body stores exactly what it carries.
    QFETCH(int, state);
    // A full body with a five-byte name. The loop below applies every prefix of it, from empty to
    // whole.
    const QByteArray full = statusBody(1, state, 12, 3, 65, 725, QByteArray("\x05" "hello", 6));
    // Offset of the name's length byte: 62 when recording, since no total time is sent, and 64
    // otherwise.
    const int nameAt = state == 3 ? 62 : 64;
    for (int n = 0; n <= full.size(); ++n) {
        zeroStore();
        const QByteArray body = full.left(n);   // a copy of its own, so overreads show
        const MessageResult::StatusFrame s = MixerMessage::applyStatusBody(body);
        // Meter bytes count up to the 53 available, and no further.
        QCOMPARE(s.meterBytes, qMin(n, 53));
        for (int ch = 0; ch < 43; ++ch) {
            const int m = ch < 28 ? in(ch).meter[0] : ch < 32 ? fx(ch).meter[0] : out(ch).meter[0];
            // Channel ch's meter is set only once the prefix includes byte ch.
            QCOMPARE(m, ch < n ? ch + 1 : 0);
        }
        QCOMPARE(out(42).meter[1], n > 52 ? 53 : 0);
        QCOMPARE(in(24).meter[1], n > 44 ? 45 : 0);
        QCOMPARE(s.mainLeft.has_value(), n > 43);
        QCOMPARE(s.mainRight.has_value(), n > 53);
        QCOMPARE(s.mp3Present.has_value(), n > 54);
        QCOMPARE(s.mp3State.has_value(), n > 55);
        // File count and current file appear together, only once both pairs (bytes 56..59) are
        // present.
        QCOMPARE(s.fileCount.has_value(), n >= 60);
        QCOMPARE(s.currentFile.has_value(), n >= 60);
        // Outside recording, time appears only together with the total (n >= 64). When recording
        // it appears at n >= 62.
        QCOMPARE(s.time.has_value(), n >= (state == 3 ? 62 : 64));
        QVERIFY(!s.totalTime || state != 3);
        QCOMPARE(s.totalTime.has_value(), state != 3 && n >= 64);
        // The name appears only with its length byte and all five text bytes.
        QCOMPARE(s.songName.has_value(), n >= nameAt + 6);
        if (s.songName)
            QCOMPARE(*s.songName, QStringLiteral("hello"));
    }
}

void TstMixerMessage::statusMp3_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hasState");
    QTest::addColumn<bool>("hasCount");
    QTest::addColumn<bool>("hasTime");
    // hasState, hasCount and hasTime say which fields the body must yield.
    QTest::addColumn<int>("total");     // -1: none
    QTest::addColumn<QString>("song");  // null: none

    const QByteArray abc("\x03" "abc", 4);
    // Presence 0 stops the parse right after the presence byte. Any other presence value, such as
    // 2, reads on.
    QTest::newRow("absent: nothing after presence") << statusBody(0, 1, 12, 3, 65, 725, abc) << false << false << false << -1 << QString();
    QTest::newRow("presence 2 still reads on") << statusBody(2, 1, 12, 3, 65, 725, abc) << true << true << true << 725 << QStringLiteral("abc");
    // State 4 yields only the file count and current file, with no time or name.
    QTest::newRow("idle: count only") << statusBody(1, 4, 12, 3, 65, 725, abc) << true << true << false << -1 << QString();
    // Paused (state 2) and unknown states such as 9 are read like playing, time and total
    // included.
    QTest::newRow("paused") << statusBody(1, 2, 0, 0, 65, 0, abc) << true << true << true << 0 << QStringLiteral("abc");
    QTest::newRow("state 9 as playing") << statusBody(1, 9, 1, 1, 1, 2, abc) << true << true << true << 2 << QStringLiteral("abc");
    QTest::newRow("recording: name at 62") << statusBody(1, 3, 1, 1, 70, 0, abc) << true << true << true << -1 << QStringLiteral("abc");
    // A zero length byte gives an empty, non-null name. A length past the end of the body gives no
    // name.
    QTest::newRow("empty name") << statusBody(1, 1, 1, 1, 1, 2, QByteArray(1, '\0')) << true << true << true << 2 << QString("");
    QTest::newRow("name longer than the body") << statusBody(1, 1, 1, 1, 1, 2, QByteArray("\x04" "abc", 4)) << true << true << true << 2 << QString();
    // Length byte 0xFF reads whatever remains of the body, here "rest".
    QTest::newRow("name length 255 reads the rest")
        << statusBody(1, 1, 1, 1, 1, 2, QByteArray("\xFF" "rest", 5)) << true << true << true << 2 << QStringLiteral("rest");
    // A length byte with its top bit set stops at the first NUL, so "ab\0cd" gives "ab".
    QTest::newRow("negative length stops at NUL")
        << statusBody(1, 1, 1, 1, 1, 2, QByteArray("\x80" "ab\0cd", 6)) << true << true << true << 2 << QStringLiteral("ab");
    // Length 6 covers the six UTF-8 bytes of the two characters, which come back decoded.
    QTest::newRow("UTF-8 name") << statusBody(1, 1, 1, 1, 1, 2, QByteArray("\x06") + QString::fromUtf8("歌曲").toUtf8())
                                << true << true << true << 2 << QString::fromUtf8("歌曲");
    // Markup in a name is returned unchanged.
    QTest::newRow("rich text stays text") << statusBody(1, 1, 1, 1, 1, 2, QByteArray("\x08<b>x</b>"))
                                          << true << true << true << 2 << QStringLiteral("<b>x</b>");
}

void TstMixerMessage::statusMp3()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hasState);
    QFETCH(bool, hasCount);
    QFETCH(bool, hasTime);
    QFETCH(int, total);
    QFETCH(QString, song);
    const MessageResult::StatusFrame s = MixerMessage::applyStatusBody(body);
    // Every body here has a presence byte, so mp3Present is always set.
    QVERIFY(s.mp3Present.has_value());
    QCOMPARE(s.mp3State.has_value(), hasState);
    QCOMPARE(s.fileCount.has_value(), hasCount);
    QCOMPARE(s.time.has_value(), hasTime);
    // -1 in the row means no total time may be present.
    QCOMPARE(s.totalTime ? *s.totalTime : -1, total);
    QCOMPARE(s.songName.has_value(), !song.isNull());
    if (s.songName)
        QCOMPARE(*s.songName, song);
}

void TstMixerMessage::texts()
{
    // File count shows "--" when both counts are 0, and otherwise current/total followed by a
    // trailing space.
    QCOMPARE(MixerMessage::fileCountText(0, 0), QString::fromUtf8("文件数:--"));
    QCOMPARE(MixerMessage::fileCountText(12, 3), QString::fromUtf8("文件数:3/12 "));
    // Times are mm:ss, so 65 is 01:05 and 725 is 12:05. State 2 with total 0 shows "--", and state
    // 3 uses the recording label with only the elapsed time.
    QCOMPARE(MixerMessage::mp3TimeText(1, 65, 725), QString::fromUtf8("播放时间:01:05/12:05 "));
    QCOMPARE(MixerMessage::mp3TimeText(2, 65, 0), QString::fromUtf8("播放时间:--"));
    QCOMPARE(MixerMessage::mp3TimeText(3, 65, 725), QString::fromUtf8("录音时间:01:05 "));
    // The song label is kept for a null name, and markup passes through unchanged.
    QCOMPARE(MixerMessage::songText(QString()), QString::fromUtf8("歌曲: "));
    QCOMPARE(MixerMessage::songText(QStringLiteral("<i>a</i>")), QString::fromUtf8("歌曲:<i>a</i> "));
}

void TstMixerMessage::malformedNeverReadsPastEnd()
{
    // Every code with every short length and random bytes, in every state.
    // Each payload is a fresh allocation of exactly its size, so a read
    // past its end shows under the address sanitizer or valgrind.
    QRandomGenerator rng(12345);
    // Seed 12345 keeps the random payloads the same on every run, so any failure can be
    // reproduced.
    for (int code = 0; code < 256; ++code) {
        for (int len = 1; len <= 72; ++len) {
            for (int round = 0; round < 4; ++round) {
                // Each payload is allocated at its own size. The code byte is set, and the rest is
                // filled with random bytes.
                QByteArray p(len, Qt::Uninitialized);
                p[0] = char(code);
                for (int i = 1; i < len; ++i)
                    p[i] = char(rng.bounded(256));
                // Round 0 forces byte 1 into F0..FF, so the system sub-code branches are reached
                // often.
                if (round == 0 && len > 2)
                    p[1] = char(0xF0 + rng.bounded(16));   // system sub-codes
                // Bit 0 of state gives connected and bit 1 gives pending, so all four combinations
                // are tried.
                for (int state = 0; state < 4; ++state) {
                    const Result r = MixerMessage::handle(p, state & 1, state & 2);
                    if (!r.accepted())
                        QVERIFY(r.syncs.isEmpty());
                }
            }
        }
    }
    // Bodies of 0 to 79 random bytes exercise every bound in the status parser directly. Only a
    // clean return is required.
    for (int len = 0; len < 80; ++len) {
        QByteArray body(len, Qt::Uninitialized);
        for (int i = 0; i < len; ++i)
            body[i] = char(rng.bounded(256));
        MixerMessage::applyStatusBody(body);
    }
}

// Gives the test a main() backed by QCoreApplication, with no GUI. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstMixerMessage)
#include "tst_mixermessage.moc"
