#include "qsingleapplication.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

#include "debugline.h"
#include "usersettings.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

const int ConnectTimeoutMs = 1000;
const int WriteTimeoutMs = 30000;
// A peer that has not closed within this time is taken as done.
const int ReadTimeoutMs = 1000;
// The handed text is discarded; more than this is never buffered.
const qint64 MaxMessageBytes = 64 * 1024;

} // namespace

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("orvid"));
    setApplicationName(QStringLiteral("M9TX"));
    const QString name = serverName();

    {
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::ReadWrite);
        // A listener of another user under our name is not our instance: it
        // gets nothing, and this instance starts as usual.
        if (socket.waitForConnected(ConnectTimeoutMs) && peerIsSameUser(socket)) {
            const QStringList args = arguments();
            const QString message = args.size() > 1 ? args.last() : QString();
            QTextStream stream(&socket);
            stream.setCodec("UTF-8");
            stream << message;
            stream.flush();
            if (socket.bytesToWrite() > 0)
                socket.waitForBytesWritten(WriteTimeoutMs);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(ConnectTimeoutMs);
            m_isRunning = true;
            return;
        }
    }

    m_localServer = new QLocalServer(this);
    // Only the same user may hand over arguments.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);
    if (!m_localServer->listen(name)) {
        if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
            // Nobody answered, so the entry was left by an instance that ended
            // abnormally; let the server remove its own entry.
            QLocalServer::removeServer(name);
            m_localServer->listen(name);
        }
    }
}

bool QSingleApplication::isRunning() const
{
    return m_isRunning;
}

QString QSingleApplication::serverName() const
{
    return organizationName() + applicationName();
}

bool QSingleApplication::isListening() const
{
    return m_localServer && m_localServer->isListening();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    if (!peerIsSameUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setReadBufferSize(MaxMessageBytes);
    // The text arrives without a terminator: it is complete when the peer
    // closes, and at the latest the read time after it connected, so that a
    // peer that trickles bytes cannot hold the connection open.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [this, socket]() { finishConnection(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { finishConnection(socket); });
    timer->start(ReadTimeoutMs);
    if (socket->state() != QLocalSocket::ConnectedState)
        finishConnection(socket);
}

void QSingleApplication::finishConnection(QLocalSocket *socket)
{
    if (socket->property("m9tx_done").toBool())
        return;
    socket->setProperty("m9tx_done", true);
    const QByteArray bytes = socket->read(MaxMessageBytes);
    const QString message = QString::fromUtf8(bytes);
    M9TX_DEBUG_LINE() << "received:" << message;
    emit messageReceived(message);
    emit activateWindow();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

bool QSingleApplication::peerIsSameUser(const QLocalSocket &socket)
{
#if defined(Q_OS_LINUX)
    ucred cred{};
    socklen_t length = sizeof(cred);
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0
        || length != sizeof(cred))
        return false;
    return cred.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socket.socketDescriptor()), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#else
    // Not checked here; our own server admits only the same user.
    Q_UNUSED(socket)
    return true;
#endif
}

int QSingleApplication::storedLanguage(const QString &settingsFile)
{
    QString value;
    readIniValue(settingsFile, QStringLiteral("language"), value);
    bool ok = false;
    const int language = value.toInt(&ok, 10);
    return ok ? language : 0;
}

QString QSingleApplication::catalogue(int language)
{
    if (language == 0)
        return QStringLiteral(":/translations/ch.qm");
    if (language == 1)
        return QStringLiteral(":/translations/en.qm");
    return QString();
}
