/*
 * Exercises the free functions readIniValue and writeIniValue against a settings file at a
 * relative path. Each case therefore first moves the process into a fresh temporary directory in
 * init, and cleanup restores the old working directory. The cases check that an empty file name or
 * key makes both calls fail, and that reading an absent file or key succeeds with an emptied value
 * and creates nothing. They also check that written text round-trips unchanged, that the file
 * holds a config group, and that a write whose folder cannot be made returns false.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "usersettings.h"

namespace {
// Relative to the current directory, so it resolves inside the temporary directory set by init;
// the translations folder does not exist until a write or a case creates it.
const QString kFile = QStringLiteral("./translations/user.ini");
}

// Every case runs in a fresh temporary working directory.
class TstUserSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyArgumentsAreRefused_data();
    void emptyArgumentsAreRefused();
    void absentFileOrKeyReadsEmpty();
    void writtenValueIsReadBack_data();
    void writtenValueIsReadBack();
    void fileHoldsGroupConfig();
    void handWrittenListIsReadAsText();
    void failedWriteIsReported();

private:
    // Created in init and deleted in cleanup, which also removes the directory and everything the
    // case wrote into it.
    QTemporaryDir *m_dir = nullptr;
    // Restored in cleanup before the temporary directory is deleted, so the process is not left
    // inside a removed folder.
    QString m_oldCurrent;
};

void TstUserSettings::init()
{
    m_oldCurrent = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TstUserSettings::cleanup()
{
    QDir::setCurrent(m_oldCurrent);
    delete m_dir;
    m_dir = nullptr;
}

void TstUserSettings::emptyArgumentsAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("no file") << "" << "IP";
    QTest::newRow("no key") << kFile << "";
}

void TstUserSettings::emptyArgumentsAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QString value = QStringLiteral("stale");
    // A refused read still clears the output, so the caller never keeps the stale text.
    QVERIFY(!readIniValue(file, key, value));
    QVERIFY(value.isEmpty());
    QVERIFY(!writeIniValue(file, key, QStringLiteral("x")));
    // Neither row may create the file, including the row that names kFile with an empty key.
    QVERIFY(!QFile::exists(kFile));
}

void TstUserSettings::absentFileOrKeyReadsEmpty()
{
    QString value = QStringLiteral("stale");
    // An absent file is not an error: the read returns true and empties the value.
    QVERIFY(readIniValue(kFile, QStringLiteral("IP"), value));
    QVERIFY(value.isEmpty());
    QVERIFY(!QFile::exists(kFile)); // reading creates nothing

    QVERIFY(writeIniValue(kFile, QStringLiteral("IP"), QStringLiteral("10.0.0.5")));
    value = QStringLiteral("stale");
    // With the file now present but holding no PORT key, the read still succeeds and clears the
    // stale text.
    QVERIFY(readIniValue(kFile, QStringLiteral("PORT"), value));
    QVERIFY(value.isEmpty());
}

void TstUserSettings::writtenValueIsReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("address") << "192.168.1.1";
    QTest::newRow("port") << "8080";
    QTest::newRow("empty") << "";
    // Commas, a leading @, quotes, surrounding blanks and non-ASCII text must all come back
    // exactly as written.
    QTest::newRow("comma") << "a,b";
    QTest::newRow("at sign") << "@Variant(x)";
    QTest::newRow("blanks and quotes") << " \"x\" = y ";
    QTest::newRow("chinese") << "网络设置";
}

void TstUserSettings::writtenValueIsReadBack()
{
    QFETCH(QString, value);
    // The file and its folder are created on the first write.
    QVERIFY(writeIniValue(kFile, QStringLiteral("IP"), value));
    QVERIFY(QFile::exists(kFile));
    QString read = QStringLiteral("stale");
    QVERIFY(readIniValue(kFile, QStringLiteral("IP"), read));
    QCOMPARE(read, value);

    // A second write to the same key replaces the value rather than adding to it.
    QVERIFY(writeIniValue(kFile, QStringLiteral("IP"), QStringLiteral("again")));
    QVERIFY(readIniValue(kFile, QStringLiteral("IP"), read));
    QCOMPARE(read, QStringLiteral("again"));
}

void TstUserSettings::fileHoldsGroupConfig()
{
    QVERIFY(writeIniValue(kFile, QStringLiteral("IP"), QStringLiteral("192.168.1.1")));
    QVERIFY(writeIniValue(kFile, QStringLiteral("PORT"), QStringLiteral("8080")));
    QFile file(kFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Exact bytes: both keys sit under one [config] group, each line newline-terminated and each
    // value unquoted.
    QCOMPARE(content, QByteArray("[config]\nIP=192.168.1.1\nPORT=8080\n"));
}

void TstUserSettings::handWrittenListIsReadAsText()
{
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    QFile file(kFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand, not through writeIniValue: the comma-separated IP must be read back as the
    // whole text, not split into a list.
    file.write("[config]\nIP=10.0.0.1,10.0.0.2\nlanguage=1\n");
    file.close();

    QString value;
    QVERIFY(readIniValue(kFile, QStringLiteral("IP"), value));
    QCOMPARE(value, QStringLiteral("10.0.0.1,10.0.0.2"));
    QVERIFY(readIniValue(kFile, QStringLiteral("language"), value));
    QCOMPARE(value, QStringLiteral("1"));
}

void TstUserSettings::failedWriteIsReported()
{
    // The folder name is taken by a plain file, so the settings file cannot exist.
    QFile blocker(QStringLiteral("translations"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder cannot be created, so the write reports failure with false.
    QVERIFY(!writeIniValue(kFile, QStringLiteral("IP"), QStringLiteral("10.0.0.5")));
    QString value = QStringLiteral("stale");
    // Reading through the blocked path counts as an absent file: true with an empty value.
    QVERIFY(readIniValue(kFile, QStringLiteral("IP"), value));
    QVERIFY(value.isEmpty());
}

// A core application is enough here because no widget is created.
QTEST_GUILESS_MAIN(TstUserSettings)
#include "tst_usersettings.moc"
