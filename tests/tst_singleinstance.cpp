// The single-instance check: this test process is itself a first instance,
// and the program runs as further processes next to it. All local sockets
// live in private temporary folders (TMPDIR), never in the system's.
#include <QtTest>

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "qsingleapplication.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

QString g_socketDir;

QSingleApplication *singleApp()
{
    return static_cast<QSingleApplication *>(QCoreApplication::instance());
}

// A working folder whose settings point at this machine only.
void prepareWorkingFolder(const QString &path)
{
    QDir(path).mkpath(QStringLiteral("translations"));
    QSettings s(path + QStringLiteral("/translations/user.ini"), QSettings::IniFormat);
    s.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("config/PORT"), QStringLiteral("9"));
    s.sync();
}

QProcessEnvironment programEnvironment(const QString &socketDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), socketDir);
    // The running instance reports what it was handed as a debug line.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.debug=true"));
    return env;
}

void startProgram(QProcess &process, const QString &workDir, const QString &socketDir, const QStringList &args)
{
    process.setProcessEnvironment(programEnvironment(socketDir));
    process.setWorkingDirectory(workDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(M9TX_PROGRAM), args);
}

// True when an instance listens at the entry (the contact is harmless: the
// instance only comes to the front).
bool answers(const QString &entry)
{
    QLocalSocket probe;
    probe.connectToServer(entry);
    const bool ok = probe.waitForConnected(500);
    probe.abort();
    return ok;
}

// True when one of our own instances listens at the entry.
bool ownInstanceAnswers(const QString &entry)
{
    QLocalSocket probe;
    probe.connectToServer(entry);
    const bool ok = probe.waitForConnected(500) && QSingleApplication::peerIsSameUser(probe);
    probe.abort();
    return ok;
}

// A listener at path run by the user "nobody" in a child process; every byte
// a peer sends it comes out of the returned pipe. Returns the child, or -1.
pid_t startStrangerListener(const QByteArray &path, int &received)
{
    int ready[2];
    int got[2];
    if (::pipe(ready) != 0)
        return -1;
    if (::pipe(got) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(got[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(fd, 8) != 0)
            ::_exit(2);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        for (;;) {
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0)
                ::_exit(4);
            char buffer[256];
            ssize_t n;
            while ((n = ::read(peer, buffer, sizeof(buffer))) > 0) {
                if (::write(got[1], buffer, size_t(n)) != n)
                    ::_exit(5);
            }
            ::close(peer);
        }
    }
    ::close(ready[1]);
    ::close(got[1]);
    char r = 0;
    const bool listening = pid > 0 && ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
    if (!listening) {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::close(got[0]);
        return -1;
    }
    ::fcntl(got[0], F_SETFL, O_NONBLOCK);
    received = got[0];
    return pid;
}

void stopProgram(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void identity()
    {
        QSingleApplication *app = singleApp();
        QCOMPARE(app->organizationName(), QStringLiteral("orvid"));
        QCOMPARE(app->applicationName(), QStringLiteral("M9TX"));
        QCOMPARE(app->serverName(), QStringLiteral("orvidM9TX"));
        QVERIFY(!app->isRunning());
        QVERIFY(app->isListening());
    }

    void socketIsPrivate()
    {
        const QFileInfo entry(g_socketDir + QStringLiteral("/orvidM9TX"));
        QVERIFY(entry.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(entry.permissions() & others, QFile::Permissions());
    }

    void handOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("argument") << QByteArray("hello") << QStringLiteral("hello");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("utf-8 with blanks") << QStringLiteral("通道 1.ov").toUtf8() << QStringLiteral("通道 1.ov");
    }

    void handOver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QSignalSpy received(singleApp(), &QSingleApplication::messageReceived);
        QSignalSpy activated(singleApp(), &QSingleApplication::activateWindow);
        QLocalSocket client;
        client.connectToServer(singleApp()->serverName());
        QVERIFY(client.waitForConnected(1000));
        client.write(bytes);
        client.flush();
        client.disconnectFromServer();
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), expected);
        QTest::qWait(50);
        QCOMPARE(activated.count(), 1);
    }

    // A peer that connects and says nothing must not freeze the window: the
    // event loop keeps running until the read time is over.
    void silentPeerDoesNotBlock()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks]() { ++ticks; });
        ticker.start(10);
        int ticksAtActivation = -1;
        QMetaObject::Connection c = connect(singleApp(), &QSingleApplication::activateWindow, this,
                                            [&]() { ticksAtActivation = ticks; });
        QLocalSocket client;
        client.connectToServer(singleApp()->serverName());
        QVERIFY(client.waitForConnected(1000));
        QTRY_VERIFY_WITH_TIMEOUT(ticksAtActivation >= 0, 5000);
        disconnect(c);
        QVERIFY2(ticksAtActivation >= 20, qPrintable(QString::number(ticksAtActivation)));
        // The peer is let go afterwards.
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    }

    // A peer that keeps sending a byte now and then is let go after the read
    // time, long before it would stop by itself.
    void tricklingPeerIsLetGo()
    {
        QSignalSpy activated(singleApp(), &QSingleApplication::activateWindow);
        QLocalSocket client;
        client.connectToServer(singleApp()->serverName());
        QVERIFY(client.waitForConnected(1000));
        int sent = 0;
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, this, [&]() {
            if (sent < 40 && client.state() == QLocalSocket::ConnectedState) {
                client.write("x", 1);
                ++sent;
            }
        });
        trickle.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(activated.count() == 1 || sent == 40, 10000);
        QCOMPARE(activated.count(), 1);
        QVERIFY2(sent < 40, qPrintable(QString::number(sent)));
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    }

    void oversizedMessageIsCapped()
    {
        QSignalSpy received(singleApp(), &QSingleApplication::messageReceived);
        QLocalSocket client;
        client.connectToServer(singleApp()->serverName());
        QVERIFY(client.waitForConnected(1000));
        client.write(QByteArray(200 * 1024, 'x'));
        QTRY_VERIFY_WITH_TIMEOUT(received.count() == 1, 10000);
        QVERIFY(received.at(0).at(0).toString().size() <= 64 * 1024);
    }

    void secondProcessHandsOver_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no argument") << QStringList() << QString();
        QTest::newRow("one argument") << QStringList{"scene.ov"} << QStringLiteral("scene.ov");
        QTest::newRow("last of two") << QStringList{"first", "last"} << QStringLiteral("last");
    }

    void secondProcessHandsOver()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QTemporaryDir work;
        prepareWorkingFolder(work.path());
        QSignalSpy received(singleApp(), &QSingleApplication::messageReceived);
        QSignalSpy activated(singleApp(), &QSingleApplication::activateWindow);
        QProcess second;
        startProgram(second, work.path(), g_socketDir, args);
        // A second start ends by itself; one with a window would keep running.
        const bool ended = second.waitForFinished(20000);
        if (!ended)
            stopProgram(second);
        QVERIFY2(ended, second.readAll().constData());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), expected);
    }

    // A listener of another user under the server's name is no running
    // instance: it is handed nothing, and the program starts by itself.
    void strangerIsNotHandedOver()
    {
        if (::geteuid() != 0)
            QSKIP("running a listener as another user needs root");
        // Outside this test's private folder, which the other user cannot enter.
        QTemporaryDir sockets(QStringLiteral("/tmp/m9tx-stranger-XXXXXX"));
        QVERIFY(sockets.isValid());
        QTemporaryDir work;
        prepareWorkingFolder(work.path());
        QVERIFY(QFile::setPermissions(sockets.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        const QString entry = sockets.path() + QStringLiteral("/orvidM9TX");
        int received = -1;
        const pid_t stranger = startStrangerListener(QFile::encodeName(entry), received);
        QVERIFY(stranger > 0);
        QVERIFY(answers(entry));
        QVERIFY(!ownInstanceAnswers(entry));

        QProcess program;
        startProgram(program, work.path(), sockets.path(), {"secret"});
        // The instance can answer before QProcess has noticed that it started.
        QVERIFY(program.waitForStarted(20000));
        const bool started = QTest::qWaitFor([&]() { return ownInstanceAnswers(entry); }, 20000);
        const bool running = program.state() == QProcess::Running;
        char buffer[64];
        const ssize_t leaked = ::read(received, buffer, sizeof(buffer));
        ::kill(stranger, SIGKILL);
        ::waitpid(stranger, nullptr, 0);
        ::close(received);
        stopProgram(program);
        QVERIFY(started);
        QVERIFY(running);
        QCOMPARE(leaked, ssize_t(-1));
    }

    // Both instances as programs; then a killed first instance leaves its
    // entry behind, and the next start takes over the name.
    void programInstances()
    {
        QTemporaryDir sockets;
        QTemporaryDir work;
        prepareWorkingFolder(work.path());
        const QString entry = sockets.path() + QStringLiteral("/orvidM9TX");
        // A file of the server's name in the working folder is not ours to delete.
        QFile unrelated(work.path() + QStringLiteral("/orvidM9TX"));
        QVERIFY(unrelated.open(QIODevice::WriteOnly));
        unrelated.write("keep");
        unrelated.close();

        QProcess first;
        startProgram(first, work.path(), sockets.path(), {});
        QTRY_VERIFY_WITH_TIMEOUT(answers(entry), 20000);

        QProcess second;
        startProgram(second, work.path(), sockets.path(), {"x", "handed-over"});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QByteArray firstOutput;
        QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAll()).contains("received: handed-over"), 10000);
        // The debug line names its file relative to the project.
        QVERIFY2(firstOutput.contains("【app/qsingleapplication.cpp】【"), firstOutput.constData());
        QCOMPARE(first.state(), QProcess::Running);

        // Killed: the entry stays behind.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(!answers(entry));

        QProcess third;
        startProgram(third, work.path(), sockets.path(), {});
        QTRY_VERIFY_WITH_TIMEOUT(answers(entry), 20000);
        QProcess fourth;
        startProgram(fourth, work.path(), sockets.path(), {"again"});
        const bool ended = fourth.waitForFinished(20000);
        QByteArray thirdOutput;
        QTRY_VERIFY_WITH_TIMEOUT((thirdOutput += third.readAll()).contains("received: again"), 10000);
        QVERIFY(ended);
        QCOMPARE(fourth.exitCode(), 0);
        QCOMPARE(third.state(), QProcess::Running);
        QVERIFY(QFile::exists(unrelated.fileName()));
        stopProgram(third);
        stopProgram(fourth);
    }
};

int main(int argc, char **argv)
{
    // The test's own instance and every program it starts use this folder.
    QTemporaryDir sockets;
    if (!sockets.isValid())
        return 1;
    g_socketDir = sockets.path();
    qputenv("TMPDIR", g_socketDir.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QSingleApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
