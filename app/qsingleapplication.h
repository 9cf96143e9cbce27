#ifndef QSINGLEAPPLICATION_H
#define QSINGLEAPPLICATION_H

#include <QApplication>

class QLocalServer;
class QLocalSocket;

// An application that works as one instance: a later start hands its last
// command-line argument to the running one over a local socket and ends.
class QSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QSingleApplication(int &argc, char **argv);

    // True when another instance answered and took this instance's argument.
    bool isRunning() const;
    // The local socket name: organisation name followed by application name.
    QString serverName() const;
    // True when this instance listens for later starts.
    bool isListening() const;

    // True when the process at the other end of a connected local socket
    // runs as the same user as this one.
    static bool peerIsSameUser(const QLocalSocket &socket);

    // The language index stored under "language" in the settings file;
    // absent, empty or not a decimal number gives 0.
    static int storedLanguage(const QString &settingsFile);
    // The compiled-in catalogue of a language; empty for an unknown one.
    static QString catalogue(int language);

signals:
    // Another instance has contacted this one.
    void activateWindow();
    // The text another instance handed over (it is not used further).
    void messageReceived(const QString &message);

private slots:
    void newLocalConnection();

private:
    void finishConnection(QLocalSocket *socket);

    QLocalServer *m_localServer = nullptr;
    bool m_isRunning = false;
};

#endif // QSINGLEAPPLICATION_H
