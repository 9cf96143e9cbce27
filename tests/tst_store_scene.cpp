/*
 * Checks the store's 2740-byte scene block, both encoding with AllData::sceneToBytes and decoding
 * with sceneFromBytes, against a separate table of field offsets. sceneFields builds that table in
 * block order. Each SceneField binds a name, an offset and a width to a getter and setter that
 * point into the static AllData records. valueAt reads a field's value from a block.
 * randomiseStore fills the store from a seed, and init clears it before every test. The FX
 * parameter entries follow the program bytes of the block passed in, so sceneFields must get the
 * same block the fields are checked against.
 */
#include <QtTest>
#include <QRandomGenerator>

#include <cstring>

#include "alldata.h"
#include "dumpfixture.h"

// The scene block (preset file and upload body): 2740 bytes at fixed offsets.
// The layout below is written out from the block's own offset table, so the
// store's encoder and decoder are checked against it, not against themselves.

namespace {

// One table entry; get and set act on the live store, so after a decode they return what the
// decoder wrote.
struct SceneField
{
    QString name;
    // Index of the field's first byte in the block; for two-byte fields this is the high byte.
    int offset;
    // Either 1 or 2; two-byte fields are big-endian, as valueAt reads them.
    int width;
    std::function<int()> get;
    std::function<void(int)> set;
};

// Captures the address of f, not its value, so f must outlive the table; the static store arrays
// do.
void add(QVector<SceneField> &v, const QString &name, int offset, int &f, int width = 1)
{
    int *p = &f;
    v.append({ name, offset, width, [p] { return *p; }, [p](int x) { *p = x; } });
}

template <class Rec>
void head(QVector<SceneField> &v, const QString &n, int base, Rec &r, int bands)
{
    add(v, n + ".fader", base, r.fader);
    add(v, n + ".lowCutFreq", base + 1, r.lowCutFreq, 2);
    add(v, n + ".lowCutType", base + 3, r.lowCutType);
    add(v, n + ".highCutFreq", base + 4, r.highCutFreq, 2);
    add(v, n + ".highCutType", base + 6, r.highCutType);
    add(v, n + ".eqSwitch", base + 7, r.eqSwitch);
    for (int b = 0; b < bands; ++b) {
        add(v, n + QStringLiteral(".eqGain[%1]").arg(b), base + 8 + b, r.eqGain[b]);
        add(v, n + QStringLiteral(".eqQ[%1]").arg(b), base + 8 + bands + b, r.eqQ[b]);
        // The frequencies follow both one-byte arrays; with 4 bands, band 3 sits at base+8+8+6 =
        // base+22..23.
        add(v, n + QStringLiteral(".eqFreq[%1]").arg(b), base + 8 + 2 * bands + 2 * b, r.eqFreq[b], 2);
    }
}

// Five one-byte compressor fields in consecutive bytes from base.
template <class Rec>
void comp(QVector<SceneField> &v, const QString &n, int base, Rec &r)
{
    add(v, n + ".compThreshold", base, r.compThreshold);
    add(v, n + ".compRatio", base + 1, r.compRatio);
    add(v, n + ".compAttack", base + 2, r.compAttack);
    add(v, n + ".compRelease", base + 3, r.compRelease);
    add(v, n + ".compOn", base + 4, r.compOn);
}

// Parameter slots after the program number: FX1-FX3, then FX4.
QVector<int> programSlots(int k, int program)
{
    // FX1 to FX3: programs up to 8 use slots 0 and 1, programs 9 to 12 use 2 and 3, and programs
    // 13 to 16 use 4 and 5. Anything above 16 has no parameter bytes.
    if (k < 3)
        return program <= 8 ? QVector<int>{ 0, 1 } : program <= 12 ? QVector<int>{ 2, 3 }
             : program <= 16 ? QVector<int>{ 4, 5 } : QVector<int>{};
    // FX4: program 10 must be caught here, before the program <= 15 test below would send it to
    // slots 4 and 5.
    if (program <= 5 || program == 10)
        return { 6, 1, 7 };
    // Programs 6 to 9 and program 16.
    if (program <= 9 || program == 16)
        return { 6, 2, 3 };
    if (program <= 15)
        return { 4, 5 };
    return {};
}

// The block is read only for the FX program bytes at 2601, 2606, 2611 and 2616; every other offset
// is fixed.
QVector<SceneField> sceneFields(const QByteArray &block)
{
    QVector<SceneField> v;
    auto *in = AllData::inputChannels;
    auto *fx = AllData::effectChannels;
    auto *out = AllData::outputChannels;
    // Input gain for 26 inputs at 0..25.
    for (int c = 0; c < 26; ++c)
        add(v, QStringLiteral("in[%1].inputGain").arg(c), c, in[c].inputGain);
    // Phantom power exists only for the first 24 inputs, at 26..49.
    for (int c = 0; c < 24; ++c)
        add(v, QStringLiteral("in[%1].phantom").arg(c), 26 + c, in[c].phantom);
    // 28 inputs, then 4 FX returns, with the two aux sends of each channel interleaved. Send s of
    // channel c is at 50+2c+s, which spans 50..113; pre/post uses the same layout at 114..177.
    for (int c = 0; c < 32; ++c) {
        for (int s = 0; s < 2; ++s) {
            add(v, QStringLiteral("ch%1.auxSend[%2]").arg(c).arg(s), 50 + 2 * c + s,
                c < 28 ? in[c].auxSend[s] : fx[c - 28].auxSend[s]);
            add(v, QStringLiteral("ch%1.auxPrePost[%2]").arg(c).arg(s), 114 + 2 * c + s,
                c < 28 ? in[c].auxPrePost[s] : fx[c - 28].auxPrePost[s]);
        }
    }
    // Channel-major table of 8 bytes per input, at 178..401.
    for (int c = 0; c < 28; ++c)
        for (int s = 0; s < 8; ++s)
            add(v, QStringLiteral("in[%1].toSub[%2]").arg(c).arg(s), 178 + 8 * c + s, in[c].toSub[s]);
    // Send-major table: all 27 inputs for FX1, then all 27 for FX2, and so on. For example,
    // in[4].fxSend[1] is at 402+27+4 = 433. It spans 402..509.
    for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 27; ++c)
            add(v, QStringLiteral("in[%1].fxSend[%2]").arg(c).arg(s), 402 + 27 * s + c, in[c].fxSend[s]);
    // L at 510+c and R at 550+c for 40 channels. FX channels 28..31 have only a main send, at
    // 538..541, so 578..581 belong to no field. Outputs 0..7 take 542..549 and 582..589.
    for (int c = 0; c < 40; ++c) {
        const QString n = QStringLiteral("ch%1").arg(c);
        if (c < 28) {
            add(v, n + ".toMainL", 510 + c, in[c].toMainL);
            add(v, n + ".toMainR", 550 + c, in[c].toMainR);
        } else if (c < 32) {
            add(v, n + ".mainSend", 510 + c, fx[c - 28].mainSend);
        } else {
            add(v, n + ".toMainL", 510 + c, out[c - 32].toMainL);
            add(v, n + ".toMainR", 550 + c, out[c - 32].toMainR);
        }
    }
    // Pan for 27 inputs at 590..616.
    for (int c = 0; c < 27; ++c)
        add(v, QStringLiteral("in[%1].pan").arg(c), 590 + c, in[c].pan);
    for (int c = 0; c < 28; ++c) {
        const QString n = QStringLiteral("in[%1]").arg(c);
        // 38 bytes per input: a 24-byte head, two shapes, five gate bytes, compressor at +31..35,
        // delay, phase. The inputs end at 617+38*28 = 1681.
        const int base = 617 + 38 * c;
        head(v, n, base, in[c], 4);
        add(v, n + ".band1Shape", base + 24, in[c].band1Shape);
        add(v, n + ".band4Shape", base + 25, in[c].band4Shape);
        add(v, n + ".gateThreshold", base + 26, in[c].gateThreshold);
        add(v, n + ".gateAttack", base + 27, in[c].gateAttack);
        add(v, n + ".gateHold", base + 28, in[c].gateHold);
        add(v, n + ".gateRelease", base + 29, in[c].gateRelease);
        add(v, n + ".gateOn", base + 30, in[c].gateOn);
        comp(v, n, base + 31, in[c]);
        add(v, n + ".delay", base + 36, in[c].delay);
        add(v, n + ".phase", base + 37, in[c].phase);
    }
    for (int k = 0; k < 4; ++k) {
        const QString n = QStringLiteral("fx[%1]").arg(k);
        // 26 bytes per FX strip: a 4-band head plus two shapes, at 1681..1784.
        const int base = 1681 + 26 * k;
        head(v, n, base, fx[k], 4);
        add(v, n + ".band1Shape", base + 24, fx[k].band1Shape);
        add(v, n + ".band4Shape", base + 25, fx[k].band4Shape);
    }
    for (int g = 0; g < 8; ++g) {
        const QString n = QStringLiteral("out[%1]").arg(g);
        // 75 bytes per bus: a 68-byte 15-band head, compressor at +68..72, delay at +73, phase at
        // +74. The buses span 1785..2384.
        const int base = 1785 + 75 * g;
        head(v, n, base, out[g], 15);
        comp(v, n, base + 68, out[g]);
        add(v, n + ".delay[0]", base + 73, out[g].delay[0]);
        add(v, n + ".phase", base + 74, out[g].phase);
    }
    for (int x = 8; x < 10; ++x) {
        const QString n = QStringLiteral("out[%1]").arg(x);
        // These two outputs have only a head and a phase, 69 bytes each, at 2385..2522.
        const int base = 2385 + 69 * (x - 8);
        head(v, n, base, out[x], 15);
        add(v, n + ".phase", base + 68, out[x].phase);
    }
    {
        // The main output is out[10]: 77 bytes ending with balance at 2599.
        const int base = 2523;
        head(v, "main", base, out[10], 15);
        comp(v, "main", base + 68, out[10]);
        add(v, "main.delay[0]", base + 73, out[10].delay[0]);
        add(v, "main.delay[1]", base + 74, out[10].delay[1]);
        add(v, "main.phase", base + 75, out[10].phase);
        add(v, "main.balance", base + 76, out[10].balance);
    }
    // Five bytes per FX program record at 2600..2619: user program, program number, then up to
    // three parameter bytes.
    for (int k = 0; k < 4; ++k) {
        const QString n = QStringLiteral("fx[%1]").arg(k);
        const int base = 2600 + 5 * k;
        // userProgram is a quint8, so add(), which takes an int, cannot bind it; the entry
        // converts both ways by hand.
        quint8 *up = &fx[k].userProgram;
        v.append({ n + ".userProgram", base, 1, [up] { return int(*up); }, [up](int x) { *up = quint8(x); } });
        add(v, n + ".effectType", base + 1, fx[k].effectType);
        // The slots come from the block's program byte, not from the store, so the table lists
        // exactly the bytes a decoder must read. Parameter bytes past used.size() belong to no
        // field.
        const QVector<int> used = programSlots(k, quint8(block.at(base + 1)));
        for (int p = 0; p < used.size(); ++p)
            add(v, n + QStringLiteral(".effectParam[%1]").arg(used[p]), base + 2 + p, fx[k].effectParam[used[p]]);
    }
    // Twelve rows of nine tone gains at 2620..2727, then twelve insert bytes at 2728..2739, which
    // ends the block. toneGain[2][7] is at 2620+18+7 = 2645.
    for (int e = 0; e < 12; ++e) {
        for (int b = 0; b < 9; ++b)
            add(v, QStringLiteral("toneGain[%1][%2]").arg(e).arg(b), 2620 + 9 * e + b, AllData::toneGain[e][b]);
        add(v, QStringLiteral("toneInsert[%1]").arg(e), 2728 + e, AllData::toneInsert[e]);
    }
    return v;
}

int valueAt(const QByteArray &block, const SceneField &f)
{
    // A two-byte field is read big-endian: bytes 0x01 0x2C give 256+44 = 300.
    const int hi = quint8(block.at(f.offset));
    return f.width == 1 ? hi : hi * 256 + quint8(block.at(f.offset + 1));
}

// Overwrites every int of every record with a value that has a random low byte and, half the time,
// a random second byte, so values range over 0..65535.
template <class Rec, int N>
void randomise(Rec (&records)[N], QRandomGenerator &rng)
{
    for (Rec &r : records) {
        int raw[sizeof(Rec) / sizeof(int)];
        for (int &x : raw)
            x = int(rng.bounded(256u)) | (rng.bounded(2u) ? int(rng.bounded(256u)) << 8 : 0);
        std::memcpy(&r, raw, sizeof(raw));
    }
}

// Every field of the store gets a random value; frequency-sized values
// (two bytes) everywhere, so a field written as one byte where two belong shows.
void randomiseStore(quint32 seed)
{
    // The same seed always gives the same store; the tests pair a seed with seed+1000 to get a
    // different one.
    QRandomGenerator rng(seed);
    randomise(AllData::inputChannels, rng);
    randomise(AllData::effectChannels, rng);
    randomise(AllData::outputChannels, rng);
    for (auto &eq : AllData::toneGain)
        for (int &g : eq)
            g = int(rng.bounded(256u));
    for (int &t : AllData::toneInsert)
        t = int(rng.bounded(256u));
    // Set after the raw fill so the program numbers are 0..19; 17 to 19 have no parameter slots at
    // all.
    for (auto &e : AllData::effectChannels)
        e.effectType = int(rng.bounded(20u));   // every program row, and some beyond 16
    // Fields outside the scene block get nonzero values too, so the snapshots the tests compare
    // are not all zero there.
    AllData::userMode = int(rng.bounded(1000u));
    AllData::footSwitch1 = int(rng.bounded(1000u));
    AllData::mixEditFlags[3] = 127;
}

} // namespace

class TstStoreScene : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no test sees another's
    // store.
    void init() { DumpFixture::clearStore(); }

    void blockIsExactly2740Bytes();
    void encoderWritesEveryFieldAtItsOffset();
    void decoderReadsEveryFieldFromItsOffset();
    void roundTripOverRandomisedStore_data();
    void roundTripOverRandomisedStore();
    void decoderTouchesNothingElse();
    void namedOffsets();
    void wrongSizeIsRefused_data();
    void wrongSizeIsRefused();
};

// The length must not depend on content: a cleared store and a randomised one both give 2740.
void TstStoreScene::blockIsExactly2740Bytes()
{
    QCOMPARE(AllData::sceneToBytes().size(), 2740);
    randomiseStore(3);
    QCOMPARE(AllData::sceneToBytes().size(), 2740);
}

void TstStoreScene::encoderWritesEveryFieldAtItsOffset()
{
    randomiseStore(11);
    const QByteArray block = AllData::sceneToBytes();
    QVector<bool> covered(block.size(), false);
    for (const SceneField &f : sceneFields(block)) {
        // The store's ints can exceed the field width. A getter value of 0x1234 on a one-byte
        // field expects 0x34, only the low byte.
        const int mask = f.width == 1 ? 0xFF : 0xFFFF;
        QVERIFY2(valueAt(block, f) == (f.get() & mask), qPrintable(f.name));
        for (int i = 0; i < f.width; ++i)
            covered[f.offset + i] = true;
    }
    // what no field owns (reserved bytes, unused parameter bytes) is written as 0
    for (int i = 0; i < block.size(); ++i)
        if (!covered[i])
            QVERIFY2(block.at(i) == 0, qPrintable(QString::number(i)));
}

// Adjacent pattern bytes differ by 151 or 240 modulo 256, never 0, so a field read one byte off
// gets a wrong value.
void TstStoreScene::decoderReadsEveryFieldFromItsOffset()
{
    QByteArray block(2740, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 151 + (i >> 8) * 89 + 7) & 0xFF);
    // Overwrites the pattern at 2601+5k. FX1 program 5 gives slots 0 and 1, FX2 program 12 gives 2
    // and 3, FX3 program 14 gives 4 and 5, and FX4 program 10 gives 6, 1 and 7. Every slot is then
    // checked.
    const int programs[4] = { 5, 12, 14, 10 };
    for (int k = 0; k < 4; ++k)
        block[2601 + 5 * k] = char(programs[k]);
    QVERIFY(AllData::sceneFromBytes(block));
    // No mask here: a decoded field must equal its one or two bytes exactly.
    for (const SceneField &f : sceneFields(block))
        QVERIFY2(f.get() == valueAt(block, f), qPrintable(QStringLiteral("%1: %2 != %3").arg(f.name).arg(f.get()).arg(valueAt(block, f))));
}

void TstStoreScene::roundTripOverRandomisedStore_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a separate row, with init clearing the store before it.
    for (quint32 seed : { 1u, 2u, 77u, 4242u })
        QTest::addRow("seed %u", seed) << seed;
}

void TstStoreScene::roundTripOverRandomisedStore()
{
    QFETCH(quint32, seed);
    randomiseStore(seed);
    const QByteArray block = AllData::sceneToBytes();
    QVector<int> wanted;
    const QVector<SceneField> fields = sceneFields(block);
    // What the block should decode back to, masked to each field's width.
    for (const SceneField &f : fields)
        wanted << (f.get() & (f.width == 1 ? 0xFF : 0xFFFF));

    // A different store, so a field the decoder skips keeps a wrong value and the comparison
    // fails.
    randomiseStore(seed + 1000);
    QVERIFY(AllData::sceneFromBytes(block));
    for (int i = 0; i < fields.size(); ++i)
        QVERIFY2(fields[i].get() == wanted[i], qPrintable(fields[i].name));
    // Re-encoding the decoded store must reproduce the block byte for byte, including the zero
    // bytes that no field owns.
    QCOMPARE(AllData::sceneToBytes(), block);
}

// Records the table's fields, decodes, then puts those fields back. Any remaining difference from
// the snapshot comes from a write outside the table.
void TstStoreScene::decoderTouchesNothingElse()
{
    randomiseStore(5);
    const QByteArray block = AllData::sceneToBytes();
    randomiseStore(6);
    const QVector<SceneField> fields = sceneFields(block);
    QVector<int> before;
    for (const SceneField &f : fields)
        before << f.get();
    const DumpFixture::Snapshot untouched = DumpFixture::snapshot();

    QVERIFY(AllData::sceneFromBytes(block));
    for (int i = 0; i < fields.size(); ++i)
        fields[i].set(before[i]);
    QVERIFY(DumpFixture::snapshot() == untouched);
}

// Offsets computed by hand, independent of sceneFields.
void TstStoreScene::namedOffsets()
{
    AllData::toneGain[2][7] = 0xAB;
    AllData::effectChannels[0].effectType = 9;
    AllData::effectChannels[0].effectParam[2] = 0x21;
    AllData::effectChannels[0].effectParam[3] = 0x22;
    // Program 9 on FX1 uses slots 2 and 3, so this value must not reach the block; the fourth byte
    // below stays 00.
    AllData::effectChannels[0].effectParam[0] = 0x66;   // not used by program 9
    AllData::effectChannels[3].effectType = 16;
    AllData::effectChannels[3].effectParam[6] = 0x31;
    AllData::effectChannels[3].effectParam[2] = 0x32;
    AllData::effectChannels[3].effectParam[3] = 0x33;
    AllData::inputChannels[4].fxSend[0] = 0x41;
    AllData::inputChannels[4].fxSend[1] = 0x42;
    for (auto &e : AllData::effectChannels)
        e.mainSend = 0x55;
    QByteArray block = AllData::sceneToBytes();
    QCOMPARE(quint8(block.at(2645)), quint8(0xAB));
    QCOMPARE(block.mid(2601, 4).toHex(' '), QByteArray("09 21 22 00"));
    // FX4's record starts at 2615; 0x10 is program 16, followed by parameters 6, 2 and 3.
    QCOMPARE(block.mid(2616, 4).toHex(' '), QByteArray("10 31 32 33"));
    QCOMPARE(quint8(block.at(402 + 4)), quint8(0x41));        // FX1 sends first
    QCOMPARE(quint8(block.at(402 + 27 + 4)), quint8(0x42));
    // Bytes 538..541 are the main sends of FX channels 28..31.
    QCOMPARE(block.mid(538, 4).toHex(' '), QByteArray("55 55 55 55"));
    // These would be the R sends of channels 28..31, which have none.
    QCOMPARE(block.mid(578, 4).toHex(' '), QByteArray("00 00 00 00"));   // reserved

    // the reserved bytes and a program's unused byte are not read
    block[578] = block[579] = block[580] = block[581] = char(0x7F);
    // The same block is decoded with and without marks in the unowned bytes; both results must be
    // identical.
    block[2604] = char(0x7F);
    DumpFixture::clearStore();
    QVERIFY(AllData::sceneFromBytes(block));
    const DumpFixture::Snapshot withMarks = DumpFixture::snapshot();
    block[578] = block[579] = block[580] = block[581] = 0;
    block[2604] = 0;
    DumpFixture::clearStore();
    QVERIFY(AllData::sceneFromBytes(block));
    QVERIFY(DumpFixture::snapshot() == withMarks);
    // Byte 2604 held 0x7F, but parameter 0 is unused by program 9 and stays at the cleared zero.
    QCOMPARE(AllData::effectChannels[0].effectParam[0], 0);
}

void TstStoreScene::wrongSizeIsRefused_data()
{
    QTest::addColumn<int>("size");
    // Empty, one byte, off by one in both directions, and one other length.
    for (int size : { 0, 1, 2739, 2741, 2934 })
        QTest::addRow("%d", size) << size;
}

void TstStoreScene::wrongSizeIsRefused()
{
    QFETCH(int, size);
    randomiseStore(9);
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    // A refused block returns false and must leave every part of the store as it was.
    QVERIFY(!AllData::sceneFromBytes(QByteArray(size, char(0x5A))));
    QVERIFY(DumpFixture::snapshot() == before);
}

QTEST_MAIN(TstStoreScene)
#include "tst_store_scene.moc"
