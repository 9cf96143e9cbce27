#include <QtTest>

// A test whose rows come from its fixture: listed before initTestCase has
// run, it names a row the real run does not have, and the real run has rows
// the listing did not name, one of which fails. Run whole it fails; a runner
// that trusts the listing runs nothing of it and passes.
class RowsFromFixture : public QObject
{
    Q_OBJECT
    QStringList m_names{QStringLiteral("before the fixture")};

private slots:
    void initTestCase() { m_names = QStringList{QStringLiteral("from the fixture"), QStringLiteral("failing")}; }
    void rows_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : qAsConst(m_names))
            QTest::newRow(qPrintable(name)) << name;
    }
    void rows()
    {
        QFETCH(QString, name);
        QVERIFY(name != QLatin1String("failing"));
    }
};

QTEST_GUILESS_MAIN(RowsFromFixture)
#include "rowsfromfixture.moc"
