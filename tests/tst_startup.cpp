// Start-up: the stored language picks the compiled-in catalogue, the window is
// built before the translator is installed, the form's own texts are set once
// and the texts set in code follow the installed catalogue.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "mainwindow.h"
#include "qsingleapplication.h"
#include "startup.h"
#include "tone.h"

namespace {

// Relative to the current directory, which initTestCase moves into a temporary folder, so the file
// never lands in the real program's folder. storedLanguage reads the same file as
// "./translations/user.ini".
const char SettingsPath[] = "translations/user.ini";

// clear runs first so that a language key left by an earlier row cannot survive. With withLanguage
// false the key is absent, which is a different case from a key that is present but empty. IP and
// PORT point at port 9 on this machine.
void writeSettings(const QString &language, bool withLanguage)
{
    QDir().mkpath(QStringLiteral("translations"));
    QSettings s(QString::fromLatin1(SettingsPath), QSettings::IniFormat);
    s.clear();
    s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("config/PORT"), QStringLiteral("9"));
    if (withLanguage)
        s.setValue(QStringLiteral("config/language"), language);
    s.sync();
}

// Counts only LanguageChange events. eventFilter returns false, so every event still reaches the
// watched window unchanged.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_oldCwd;

private slots:
    // Changing directory before any row runs means that every relative path the code under test
    // uses (settings, translations folder) resolves inside m_dir; cleanupTestCase restores the old
    // path.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

    // The rows show that a missing key, an empty value and a non-number all give 0. A number is
    // returned as it is, even one with no catalogue, such as "2".
    void storedLanguage_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("no key") << false << QString() << 0;
        QTest::newRow("empty") << true << QString() << 0;
        QTest::newRow("chinese") << true << "0" << 0;
        QTest::newRow("english") << true << "1" << 1;
        QTest::newRow("other number") << true << "2" << 2;
        QTest::newRow("not a number") << true << "en" << 0;
    }

    void storedLanguage()
    {
        QFETCH(bool, present);
        QFETCH(QString, value);
        QFETCH(int, expected);
        writeSettings(value, present);
        QCOMPARE(QSingleApplication::storedLanguage(QStringLiteral("./translations/user.ini")), expected);
        // A settings file that does not exist also falls back to 0.
        QCOMPARE(QSingleApplication::storedLanguage(QStringLiteral("./translations/absent.ini")), 0);
    }

    // Only indices 0 and 1 map to compiled-in resource paths; 2 and -1 give an empty string. Both
    // catalogues must load and hold entries.
    void catalogues()
    {
        QCOMPARE(QSingleApplication::catalogue(0), QStringLiteral(":/translations/ch.qm"));
        QCOMPARE(QSingleApplication::catalogue(1), QStringLiteral(":/translations/en.qm"));
        QVERIFY(QSingleApplication::catalogue(2).isEmpty());
        QVERIFY(QSingleApplication::catalogue(-1).isEmpty());
        for (int language : {0, 1}) {
            QTranslator t;
            QVERIFY(t.load(QSingleApplication::catalogue(language)));
            QVERIFY(!t.isEmpty());
        }
    }

    // As main does it: the window first, then the stored language.
    void startupSequence_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("deviceMenu");
        QTest::addColumn<QString>("toneTitle");
        QTest::newRow("chinese") << "0" << "action_Chinese" << 1 << QStringLiteral("连接")
                                 << QStringLiteral("控制(&C)") << QStringLiteral("音色嵌入");
        QTest::newRow("english") << "1" << "action_English" << 1 << QStringLiteral("Connect")
                                 << QStringLiteral("Control(&C)") << QStringLiteral("EQ Insert");
        // No catalogue: nothing is re-texted, the form's texts stay.
        QTest::newRow("unknown") << "2" << QString() << 0 << QStringLiteral("连接")
                                 << QStringLiteral("控制(&C)") << QStringLiteral("音色嵌入");
    }

    // The filter goes on after the window is built, so only LanguageChange events caused by
    // installStoredLanguage are counted: one for a known catalogue, none for index 2.
    void startupSequence()
    {
        QFETCH(QString, language);
        QFETCH(QString, checked);
        QFETCH(int, changes);
        QFETCH(QString, connect);
        QFETCH(QString, deviceMenu);
        QFETCH(QString, toneTitle);
        writeSettings(language, true);

        QTranslator translator;
        auto window = std::make_unique<MainWindow>();
        LanguageChangeCounter counter;
        window->installEventFilter(&counter);

        const int index = installStoredLanguage(translator, *window);
        QCOMPARE(index, language.toInt());
        // The translator stays empty exactly when the row expects no language action to be
        // checked, that is, when the index has no catalogue.
        QCOMPARE(translator.isEmpty(), checked.isEmpty());
        // Lets the change posted by installing a translator reach the window before counter.count
        // is read.
        QCoreApplication::processEvents();

        auto action = [&](const char *name) { return window->findChild<QAction *>(QLatin1String(name)); };
        QCOMPARE(counter.count, changes);
        QCOMPARE(action("action_Chinese")->isChecked(), checked == QLatin1String("action_Chinese"));
        QCOMPARE(action("action_English")->isChecked(), checked == QLatin1String("action_English"));
        QCOMPARE(action("action_C")->text(), connect);
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menu_device"))->title(), deviceMenu);
        // The dialog is built after the first frame, in the language of the moment.
        QVERIFY(!window->findChild<Tone *>());
        // Tone does not exist until buildAllPieces runs, so its title shows the catalogue
        // installed at that moment.
        window->buildAllPieces();
        QCOMPARE(window->findChild<Tone *>()->windowTitle(), toneTitle);
        // The form's texts are set once, before any catalogue: the catalogues'
        // entries for the form's own context never show.
        QCOMPARE(action("action_SUB1")->text(), QStringLiteral("SUB1"));
        QCOMPARE(action("action_MP3_P")->text(), QStringLiteral("MP3"));
        QCOMPARE(window->windowTitle(), QStringLiteral("M9TX-Mixer Control V1.1.1"));

        // The window goes before the translator is removed, and removing it means the next row
        // starts with no catalogue installed in the application.
        window.reset();
        qApp->removeTranslator(&translator);
    }

    // Entries that the window's code texts rely on, in both catalogues.
    void codeTextEntries_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en interface") << 1 << "QLabel" << QStringLiteral("选择界面") << QStringLiteral("Main  Interface");
        QTest::newRow("ch interface") << 0 << "QLabel" << QStringLiteral("选择界面") << QStringLiteral("主界面");
        QTest::newRow("en about label") << 1 << "QLabel" << QStringLiteral("关于") << QStringLiteral("About");
        QTest::newRow("en about form") << 1 << "MainWindow" << QStringLiteral("关于") << QStringLiteral("About...");
        QTest::newRow("en network label") << 1 << "QLabel" << QStringLiteral("网络设置") << QStringLiteral("Network");
        QTest::newRow("en quit") << 1 << "QLabel" << QStringLiteral("是否要退出程序？")
                                 << QStringLiteral("Do you want to quit the program?");
        QTest::newRow("en version") << 1 << "QLabel" << QStringLiteral("版本：") << QStringLiteral("Versions：");
        QTest::newRow("ch connect") << 0 << "QLabel" << QStringLiteral("连接(&C)") << QStringLiteral("连接");
    }

    // Context is passed as Latin-1 and source as UTF-8. The same source "关于" gives "About" under
    // QLabel and "About..." under MainWindow, so the context matters.
    void codeTextEntries()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator t;
        QVERIFY(t.load(QSingleApplication::catalogue(language)));
        QCOMPARE(t.translate(context.toLatin1().constData(), source.toUtf8().constData()), expected);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
