/*
 * Checks AllData::parseDeviceDump against 2934-byte dump bodies built by DumpFixture. Pattern
 * bodies with chosen effect programs must fill every field the fixture maps. Bytes that no field
 * owns must leave the store untouched, bodies that are too short must fail without changing it,
 * and bytes past the end must be ignored. init clears the shared store before every test, so each
 * snapshot comparison starts from a known state; the last test also round-trips the fixture's
 * re-encoding and framing of the store.
 */
#include <QtTest>

#include "alldata.h"
#include "dumpfixture.h"

// The device dump: the mixer's whole state in its own 2934-byte order.
class TstStoreDump : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so state parsed by one row
    // does not carry into the next.
    void init() { DumpFixture::clearStore(); }

    void everyFieldFromItsOffset_data();
    void everyFieldFromItsOffset();
    void namedOffsets();
    void unreadBytesChangeNothing();
    void shortBodyLeavesStoreUnchanged_data();
    void shortBodyLeavesStoreUnchanged();
    void bytesAfterTheDumpAreIgnored();
    void fixtureEncodesTheStore();
};

void TstStoreDump::everyFieldFromItsOffset_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QVector<int>>("programs");
    // every parameter row of FX1-FX3 and of FX4, and numbers past 16 (no parameters)
    QTest::newRow("default programs") << 1u << QVector<int>{ 1, 9, 13, 16 };
    QTest::newRow("reverb rows") << 2u << QVector<int>{ 8, 0, 12, 5 };
    QTest::newRow("fx4 echo and modulation") << 3u << QVector<int>{ 16, 13, 9, 6 };
    QTest::newRow("fx4 program 10 and 11") << 4u << QVector<int>{ 2, 3, 4, 10 };
    QTest::newRow("fx4 modulation") << 5u << QVector<int>{ 14, 11, 1, 15 };
    QTest::newRow("beyond 16") << 6u << QVector<int>{ 17, 200, 36, 255 };
}

void TstStoreDump::everyFieldFromItsOffset()
{
    QFETCH(quint32, seed);
    QFETCH(QVector<int>, programs);
    // patternBody fills the dump with seed-dependent bytes laid out for the given programs;
    // mismatches then compares each mapped field in the store with its bytes in that body.
    const QByteArray body = DumpFixture::patternBody(seed, { { programs[0], programs[1], programs[2], programs[3] } });
    QCOMPARE(body.size(), 2934);
    QVERIFY(AllData::parseDeviceDump(body));
    const QStringList wrong = DumpFixture::mismatches(body);
    // Only the first ten mismatches go into the failure message, which keeps it readable when a
    // whole block is read from the wrong offset.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
}

void TstStoreDump::namedOffsets()
{
    // An all-zero body with a few hand-placed bytes pins particular offsets to named fields,
    // independently of the fixture's own offset table.
    QByteArray body(2934, '\0');
    body[48] = char(127);       // mute of the main output
    body[91] = char(126);       // its PFL
    body[1077] = char(0x82);    // input 5, band 3: gain, Q, frequency
    body[1078] = char(0x07);
    body[1079] = char(0x0A);
    body[1080] = char(0xBC);
    body[858] = char(0xF0);     // graphic EQ 11, band 8
    body[2837 + 73] = char(0x64);   // main balance before the delays
    body[2837 + 74] = char(0x11);
    body[2837 + 75] = char(0x12);
    QVERIFY(AllData::parseDeviceDump(body));
    // outputChannels[10] is the channel whose mute and PFL bytes sit at offsets 48 and 91.
    QCOMPARE(AllData::outputChannels[10].mute, 127);
    QCOMPARE(AllData::outputChannels[10].pfl, 126);
    QCOMPARE(AllData::inputChannels[5].eqGain[2], 0x82);
    QCOMPARE(AllData::inputChannels[5].eqQ[2], 7);
    // The frequency is read high byte first from offsets 1079 and 1080, so 0x0A followed by 0xBC
    // gives 0x0ABC.
    QCOMPARE(AllData::inputChannels[5].eqFreq[2], 0x0ABC);
    QCOMPARE(AllData::toneGain[11][8], 0xF0);
    QCOMPARE(AllData::outputChannels[10].balance, 0x64);
    QCOMPARE(AllData::outputChannels[10].delay[0], 0x11);
    QCOMPARE(AllData::outputChannels[10].delay[1], 0x12);
}

void TstStoreDump::unreadBytesChangeNothing()
{
    // No program list is given, so the fixture's default programs apply, and the expected count of
    // unread bytes below depends on them.
    const QByteArray body = DumpFixture::patternBody(21);
    QVERIFY(AllData::parseDeviceDump(body));
    const DumpFixture::Snapshot expected = DumpFixture::snapshot();

    // flip every byte no field owns: the ten after the PFLs, the FX right-main
    // bytes (FX1 at 728), the tail of the effect records, unused parameter bytes
    QVector<bool> owned(body.size(), false);
    // fieldsOf gives each field's offset and width for this body; after marking them, only the
    // unread bytes remain false.
    for (const DumpFixture::Field &f : DumpFixture::fieldsOf(body))
        for (int i = 0; i < f.width; ++i)
            owned[f.offset + i] = true;
    // These spot checks make sure the gaps named above really lie outside every field, so an
    // offset table that swallowed one of them fails here.
    QVERIFY(!owned[728]);
    QVERIFY(!owned[92] && !owned[101] && !owned[1935 + 26] && !owned[1935 + 37]);
    QByteArray flipped = body;
    int unread = 0;
    for (int i = 0; i < flipped.size(); ++i) {
        if (!owned[i]) {
            // Inverting a byte always changes it, so any read of an unread byte would show up as a
            // difference in the snapshot.
            flipped[i] = char(~flipped.at(i));
            ++unread;
        }
    }
    // The expected total is 10 + 4 + 48 + 3 = 65 bytes.
    QCOMPARE(unread, 10 + 4 + 4 * 12 + 3);   // the default programs leave one byte each on FX1-FX3

    // Clearing first means a field that the second parse failed to write would also differ from
    // the snapshot.
    DumpFixture::clearStore();
    QVERIFY(AllData::parseDeviceDump(flipped));
    QVERIFY(DumpFixture::snapshot() == expected);
}

void TstStoreDump::shortBodyLeavesStoreUnchanged_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 0, 1, 6, 871, 2933 })
        QTest::addRow("%d bytes", size) << size;
}

void TstStoreDump::shortBodyLeavesStoreUnchanged()
{
    QFETCH(int, size);
    // A good parse of a different seed comes first, so any partial write from the short body would
    // show as a change.
    QVERIFY(AllData::parseDeviceDump(DumpFixture::patternBody(4)));
    const DumpFixture::Snapshot before = DumpFixture::snapshot();
    QVERIFY(!AllData::parseDeviceDump(DumpFixture::patternBody(5).left(size)));
    QVERIFY(DumpFixture::snapshot() == before);
}

void TstStoreDump::bytesAfterTheDumpAreIgnored()
{
    const QByteArray body = DumpFixture::patternBody(8);
    QVERIFY(AllData::parseDeviceDump(body));
    const DumpFixture::Snapshot exact = DumpFixture::snapshot();
    DumpFixture::clearStore();
    // The 500 trailing 0xEE bytes must change no field, so only the first 2934 bytes may be read.
    QVERIFY(AllData::parseDeviceDump(body + QByteArray(500, char(0xEE))));
    QVERIFY(DumpFixture::snapshot() == exact);
}

void TstStoreDump::fixtureEncodesTheStore()
{
    // What a simulated mixer sends for the store it holds parses back to that store.
    const QByteArray body = DumpFixture::patternBody(33);
    QVERIFY(AllData::parseDeviceDump(body));
    const DumpFixture::Snapshot state = DumpFixture::snapshot();
    // bodyFromStore serialises the current store back into dump order; parsing it after clearStore
    // must rebuild the same snapshot.
    const QByteArray encoded = DumpFixture::bodyFromStore();
    QCOMPARE(encoded.size(), 2934);
    DumpFixture::clearStore();
    QVERIFY(AllData::parseDeviceDump(encoded));
    QVERIFY(DumpFixture::snapshot() == state);

    // The frame holds 9 header bytes, 2 further bytes, the 2934-byte body and a final checksum
    // byte, 2946 bytes in all.
    const QByteArray frame = DumpFixture::frame(encoded, 9);
    QCOMPARE(frame.size(), 2934 + 2 + 10);
    QCOMPARE(frame.left(9).toHex(' '), QByteArray("c5 67 35 31 31 30 09 0b 79"));
    QCOMPARE(frame.mid(9, 2).toHex(' '), QByteArray("f2 00"));
    QCOMPARE(frame.mid(11, 2934), encoded);
    // The checksum is the sum of payload's bytes as unsigned values, cut to its low 8 bits; a sum
    // of 0x1234, for example, gives 0x34.
    int sum = 0;
    for (char c : DumpFixture::payload(encoded))
        sum += quint8(c);
    QCOMPARE(int(quint8(frame.back())), sum & 0xFF);
}

QTEST_MAIN(TstStoreDump)
#include "tst_store_dump.moc"
