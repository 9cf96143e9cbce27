#include <QtTest>

// Proves the harness runs headless.
class TstSmoke : public QObject
{
    Q_OBJECT
private slots:
    void platformIsOffscreen() { QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen")); }
};

QTEST_GUILESS_MAIN(TstSmoke)
#include "tst_smoke.moc"
