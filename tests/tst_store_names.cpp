/*
 * Tests saving and loading AllData::customChannelNames through a text file of <CustomName:n:name>
 * records. Saving writes one record per non-empty name of channels 0 to 42 in channel order and
 * replaces any earlier file contents. It drops control and line-separator characters from each
 * name, both in the file and in memory. Loading changes only channels 0 to 42, and the rows pin
 * how colons, bad numbers, stray text and unterminated records are read. init clears the store and
 * gives each test a fresh temporary directory.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "alldata.h"
#include "dumpfixture.h"

// The channel-name file: records <CustomName:n:name> for channels 0-42.
class TstStoreNames : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void saveWritesOneRecordPerNamedChannel();
    void saveWithNoNamesWritesEmptyFile();
    void saveEmptiesALongerFile();
    void utf8NamesSurvive();
    void awkwardNamesRoundTrip_data();
    void awkwardNamesRoundTrip();
    void load_data();
    void load();
    void missingFileChangesNothing();
    void writeTextFileReportsFailure();
    void defaultPathIsRelativeToWorkingDirectory();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    static QByteArray readAll(const QString &file);
    static void writeRaw(const QString &file, const QByteArray &data);
    QScopedPointer<QTemporaryDir> m_dir;
};

void TstStoreNames::init()
{
    DumpFixture::clearStore();
    // Resetting the pointer deletes the previous QTemporaryDir and its files, so each test's
    // names.ini starts out absent.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Returns the marker "<missing>" when the file cannot be opened, so an absent file never matches
// an expected empty file.
QByteArray TstStoreNames::readAll(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// On failure, QVERIFY and QCOMPARE return only from this helper; the failure is recorded, but the
// calling test keeps running.
void TstStoreNames::writeRaw(const QString &file, const QByteArray &data)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

void TstStoreNames::saveWritesOneRecordPerNamedChannel()
{
    AllData::customChannelNames[0] = QStringLiteral("Vocal");
    AllData::customChannelNames[5] = QStringLiteral("Kick");
    AllData::customChannelNames[42] = QStringLiteral("Main");
    // Channels 43 and 99 lie outside the saved range, so their names must not appear in the file
    // even though they are set.
    AllData::customChannelNames[43] = QStringLiteral("never");
    AllData::customChannelNames[99] = QStringLiteral("never");
    AllData::saveCustomNames(path("names.ini"));
    QCOMPARE(readAll(path("names.ini")),
             QByteArray("<CustomName:0:Vocal><CustomName:5:Kick><CustomName:42:Main>"));
}

void TstStoreNames::saveWithNoNamesWritesEmptyFile()
{
    AllData::saveCustomNames(path("names.ini"));
    QVERIFY(QFileInfo::exists(path("names.ini")));
    // Even with no names, saving creates the file, and it holds zero bytes.
    QCOMPARE(readAll(path("names.ini")), QByteArray());
}

void TstStoreNames::saveEmptiesALongerFile()
{
    // 4096 bytes of filler check that the save truncates the file rather than overwriting only its
    // start.
    writeRaw(path("names.ini"), QByteArray(4096, 'x'));
    AllData::customChannelNames[1] = QStringLiteral("Bass");
    AllData::saveCustomNames(path("names.ini"));
    QCOMPARE(readAll(path("names.ini")), QByteArray("<CustomName:1:Bass>"));
}

void TstStoreNames::utf8NamesSurvive()
{
    const QString names[] = { QString::fromUtf8("主唱"), QString::fromUtf8("Gitarre äöü"),
                              QString::fromUtf8("鼓 🥁"), QStringLiteral("a b  c") };
    for (int i = 0; i < 4; ++i)
        AllData::customChannelNames[10 + i] = names[i];
    AllData::saveCustomNames(path("names.ini"));
    // Names are written as UTF-8, and reloading after clearStore restores multi-byte characters,
    // emoji and repeated inner spaces.
    QVERIFY(readAll(path("names.ini")).contains(QString::fromUtf8("<CustomName:10:主唱>").toUtf8()));

    DumpFixture::clearStore();
    AllData::loadCustomNames(path("names.ini"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(AllData::customChannelNames[10 + i], names[i]);
}

void TstStoreNames::awkwardNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");   // channel 2's name in memory after saving
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");   // name of channel 2 after loading
    auto row = [](const char *tag, const char *name, const char *stored, const char *file, const char *loaded) {
        QTest::newRow(tag) << QString::fromUtf8(name) << QString::fromUtf8(stored) << QByteArray(file)
                           << QString::fromUtf8(loaded);
    };
    // Colons inside a name are kept, and the loader takes everything after the colon that ends the
    // channel number, so "A:B" reads back whole.
    row("colon", "A:B", "A:B", "<CustomName:2:A:B>", "A:B");
    row("leading colon", ":Sax", ":Sax", "<CustomName:2::Sax>", ":Sax");
    row("colons only", "::", "::", "<CustomName:2:::>", "::");
    row("colon and digits", "12:30", "12:30", "<CustomName:2:12:30>", "12:30");
    // CR, LF, tab, 0x01, DEL and U+2028 are all removed, and the cleaned name also replaces the
    // name held in memory.
    row("line break dropped", "Lead\r\nVox", "LeadVox", "<CustomName:2:LeadVox>", "LeadVox");
    row("colon and line break", "Kick:\nIn", "Kick:In", "<CustomName:2:Kick:In>", "Kick:In");
    row("tab and other controls dropped", "A\tB\x01" "C\x7f", "ABC", "<CustomName:2:ABC>", "ABC");
    row("line separator dropped", "Gtr\xe2\x80\xa8L", "GtrL", "<CustomName:2:GtrL>", "GtrL");
    // When nothing is left of a name, no record is written, so loading leaves channel 2 at "old".
    row("nothing but controls", "\n\t", "", "", "old");
    // The written name stops before its first '>' while memory keeps the full text; with nothing
    // before that '>', no record is written at all.
    row("forged record", "Gtr><CustomName:7:Evil", "Gtr><CustomName:7:Evil", "<CustomName:2:Gtr>", "Gtr");
    row("leading bracket", ">Tail", ">Tail", "", "old");
}

void TstStoreNames::awkwardNamesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QByteArray, file);
    QFETCH(QString, loaded);
    AllData::customChannelNames[2] = name;
    AllData::saveCustomNames(path("names.ini"));
    QCOMPARE(readAll(path("names.ini")), file);
    QCOMPARE(AllData::customChannelNames[2], stored);

    // no name can reach into another channel's record
    for (int c = 0; c < 43; ++c)
        AllData::customChannelNames[c] = QStringLiteral("old");
    AllData::loadCustomNames(path("names.ini"));
    for (int c = 0; c < 43; ++c)
        QCOMPARE(AllData::customChannelNames[c], c == 2 ? loaded : QStringLiteral("old"));
}

void TstStoreNames::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("name");   // name of channel afterwards; all others keep "old"

    auto row = [](const char *tag, const char *file, int channel, const char *name) {
        QTest::newRow(tag) << QByteArray(file) << channel << QString::fromUtf8(name);
    };
    row("record then ignored record", "<CustomName:5:Kick><CustomName:43:Y>", 5, "Kick");
    row("last record wins", "<CustomName:3:Gtr><CustomName:3:Bass>", 3, "Bass");
    row("name keeps its colons", "<CustomName:4:A:B>", 4, "A:B");
    row("colon right after the number", "<CustomName:4::B>", 4, ":B");
    // Empty parts between the marker and the number are skipped, so "::4:B" still names channel 4.
    row("empty parts before the number", "<CustomName::4:B>", 4, "B");
    row("control characters dropped", "<CustomName:4:A\r\n\tB>", 4, "AB");
    row("nothing but a line break", "<CustomName:4:\n>", 4, "old");
    row("channel 42", "<CustomName:42:Master>", 42, "Master");
    // Channel -1 matches no index, so the check demands that all channels 0 to 42 keep "old".
    row("channel 43 ignored", "<CustomName:43:X>", -1, "");
    row("negative ignored", "<CustomName:-1:X>", 0, "old");
    // An overflowing or non-numeric channel field reads as 0, so the name lands on channel 0.
    row("number too big counts as 0", "<CustomName:99999999999:X>", 0, "X");
    row("empty name ignored", "<CustomName:5:>", 5, "old");
    // Text in front of the first record stops that record from being read.
    row("text before record", "junk<CustomName:6:Y>", 6, "old");
    row("wrong marker", "<Custom:7:Y>", 7, "old");
    row("not a number counts as 0", "<CustomName:abc:Q>", 0, "Q");
    // A record with no closing '>' still counts, and takes the rest of the file as its name.
    row("unterminated record", "<CustomName:8:Tail", 8, "Tail");
    row("utf8", "<CustomName:9:\xE9\xBC\x93>", 9, "鼓");
    row("empty file", "", 1, "old");
}

void TstStoreNames::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channel);
    QFETCH(QString, name);
    for (int c = 0; c < 43; ++c)
        AllData::customChannelNames[c] = QStringLiteral("old");
    writeRaw(path("names.ini"), file);
    AllData::loadCustomNames(path("names.ini"));

    for (int c = 0; c < 43; ++c)
        QCOMPARE(AllData::customChannelNames[c], c == channel ? name : QStringLiteral("old"));
    // Slots 43 to 99 were emptied by init and must stay empty, so no record writes past channel
    // 42.
    for (int c = 43; c < 100; ++c)
        QVERIFY2(AllData::customChannelNames[c].isEmpty(), qPrintable(QString::number(c)));
}

void TstStoreNames::missingFileChangesNothing()
{
    AllData::customChannelNames[2] = QStringLiteral("Keys");
    AllData::loadCustomNames(path("nothing-here.ini"));
    QCOMPARE(AllData::customChannelNames[2], QStringLiteral("Keys"));
    // Loading a missing file changes no names and does not create the file.
    QVERIFY(!QFileInfo::exists(path("nothing-here.ini")));
}

void TstStoreNames::writeTextFileReportsFailure()
{
    // writeTextFile returns 1 when the file cannot be written and 0 on success, and it encodes
    // text as UTF-8, so é becomes the bytes C3 A9.
    QCOMPARE(AllData::writeTextFile(path("no-such-dir/names.ini"), QStringLiteral("x")), 1);
    QCOMPARE(AllData::writeTextFile(path("ok.ini"), QString::fromUtf8("é")), 0);
    QCOMPARE(readAll(path("ok.ini")), QByteArray("\xC3\xA9"));
    // saving where nothing can be written keeps the names in memory
    AllData::customChannelNames[1] = QStringLiteral("Stay");
    AllData::saveCustomNames(path("no-such-dir/names.ini"));
    QCOMPARE(AllData::customChannelNames[1], QStringLiteral("Stay"));
}

void TstStoreNames::defaultPathIsRelativeToWorkingDirectory()
{
    // The default path is relative and resolves against the current directory, so the test creates
    // translations inside the temporary directory, switches into it, and switches back before
    // comparing so that a failed check cannot leave the directory changed.
    QCOMPARE(AllData::customNamesFile(), QStringLiteral("./translations/CustomName.ini"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("translations")));
    QVERIFY(QDir::setCurrent(m_dir->path()));
    AllData::customChannelNames[27] = QStringLiteral("FX Ret");
    AllData::saveCustomNames(AllData::customNamesFile());
    AllData::customChannelNames[27].clear();
    AllData::loadCustomNames(AllData::customNamesFile());
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(AllData::customChannelNames[27], QStringLiteral("FX Ret"));
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("translations/CustomName.ini"))),
             QByteArray("<CustomName:27:FX Ret>"));
}

QTEST_MAIN(TstStoreNames)
#include "tst_store_names.moc"
