// The boxes that report what the mixer or the link did: each opens without
// blocking the handler that reports it, there is one box per kind (a report
// of a kind whose box is open gives that box its text), and a box the
// operator closed opens again with the next report.
#include "tst_mainwindowfixture.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTranslator>

using namespace mwtest;

namespace {

const QString CopyText = QStringLiteral("复制完成! ");
const QString UploadText = QStringLiteral("数据更新异常!");
const QString TimeoutText = QStringLiteral("通信超时，请检查相应的接口!");
const QString TimeoutLine = QStringLiteral("错误！");

// A zero timer armed before a call. It can fire inside the call only if the
// call runs an event loop of its own; it then closes the modal box that loop
// waits for, so that such a fault fails the test instead of hanging it.
class NestedLoopProbe
{
public:
    NestedLoopProbe()
    {
        QTimer::singleShot(0, &m_context, [this] {
            m_fired = true;
            if (!m_inCall)
                return;
            m_firedInCall = true;
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    }
    template<typename Call>
    void run(Call call)
    {
        m_inCall = true;
        call();
        m_inCall = false;
    }
    bool firedInCall() const { return m_firedInCall; }
    bool fired() const { return m_fired; }

private:
    QObject m_context;
    bool m_inCall = false;
    bool m_fired = false;
    bool m_firedInCall = false;
};

// Debug lines of the default category, seen whatever the logging rules say.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QStringList g_lines;

void enableDefaultDebug(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "default") == 0)
        category->setEnabled(QtDebugMsg, true);
}

void collectLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_lines << message;
}

struct DebugLines
{
    DebugLines()
    {
        g_lines.clear();
        g_previousFilter = QLoggingCategory::installFilter(enableDefaultDebug);
        g_previousHandler = qInstallMessageHandler(collectLines);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
    }
    int count(const QString &line) const { return g_lines.count(line); }
};

} // namespace

class MainWindowNoticesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackFolder> m_folder;

    // One step of a report: a payload in hex, or a named action.
    static void step(WindowFixture &f, const QString &what)
    {
        if (what == QLatin1String("open")) {
            f->deviceMenu(f.action("action_C"));
            f->CommInitStatus(LinkTcpConnected);
        } else if (what == QLatin1String("open -2")) {
            f->deviceMenu(f.action("action_C"));
            f->CommInitStatus(LinkTcpFailed);
        } else if (what == QLatin1String("dump")) {
            f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        } else if (what == QLatin1String("disconnect")) {
            f->deviceMenu(f.action("action_D"));
        } else if (what.startsWith(QLatin1String("fault "))) {
            f->CommunicationCheckout(what.mid(6).toInt());
        } else if (what == QLatin1String("wait runs out")) {
            f->expireWait();
        } else if (what == QLatin1String("program change 30")) {
            emit Probe::selectView(f.get())->CommunicationWrite(AllData::expectedAck(),
                                                                AllData::buildCommand(CmdEffectType, 30, 0, 0));
        } else {
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{2}( [0-9A-F]{2})*$")).match(what).hasMatch(),
                     qPrintable(what));
            f.feed(QByteArray::fromHex(what.toLatin1()));
        }
    }

    static void report(WindowFixture &f, const QStringList &steps)
    {
        for (const QString &s : steps)
            step(f, s);
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<LoopbackFolder>();
        QVERIFY(m_folder->isValid());
    }

    void cleanupTestCase() { m_folder.reset(); }

    // Every kind, reported twice, shown the way the program shows it (no
    // opener): the handler returns without an event loop of its own, the box
    // is on screen as modal to the operator, and the second report finds it.
    void eachReportOpensOneBoxWithoutWaiting_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("copy done") << true << QStringList{"F6 03 05"} << CopyText;
        QTest::newRow("upload failed") << true << QStringList{"F1 F2 7E"} << UploadText;
        QTest::newRow("program refused") << true << QStringList{"program change 30", "F1 1F 1E 7E"}
                                         << "模式调用失败!";
        QTest::newRow("connection refused") << false << QStringList{"open", "F7 0F 32", "F1 F0 7E"} << "联机失败!";
        QTest::newRow("dsp failed") << false << QStringList{"open", "F7 0F 32", "F1 F0 7F", "F1 00 7E"}
                                    << "DSP初始化出错!";
        QTest::newRow("connected") << false << QStringList{"disconnect", "open", "F7 0F 32", "F1 F0 7F", "dump"}
                                   << "已连接!";
        QTest::newRow("wrong model") << false << QStringList{"open", "F7 0F 33"} << "请检查当前机型!";
        QTest::newRow("fault -4") << false << QStringList{"open", "fault -4"} << "请检查当前机型!";
        QTest::newRow("fault -2") << false << QStringList{"open", "fault -2"} << TimeoutText;
        QTest::newRow("no answer in time") << false << QStringList{"open", "wait runs out"} << TimeoutText;
        QTest::newRow("fault -3") << false << QStringList{"open", "fault -3"} << "USB断开 !";
        QTest::newRow("tcp failed") << false << QStringList{"open -2"} << "conn err!";
    }

    void eachReportOpensOneBoxWithoutWaiting()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        WindowFixture f;
        if (connected) {
            NestedLoopProbe greeting;
            greeting.run([&] { f.connectMixer(); });
            QVERIFY(!greeting.firedInCall());
        }
        f->setNoticeOpener({});
        QVERIFY(f->openNotices().isEmpty());

        NestedLoopProbe probe;
        probe.run([&] { report(f, steps); });
        QVERIFY(!probe.firedInCall());
        const QList<QMessageBox *> open = f->openNotices();
        QCOMPARE(open.size(), 1);
        QMessageBox *box = open.first();
        QCOMPARE(box->text(), text);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);

        NestedLoopProbe again;
        again.run([&] { report(f, steps); });
        QVERIFY(!again.firedInCall());
        QCOMPARE(f->openNotices(), QList<QMessageBox *>{box});
        QCOMPARE(box->text(), text);
        QVERIFY(f.boxes.isEmpty());   // nothing ran modally
        // The probe itself works: the timer fires as soon as the loop runs.
        QTRY_VERIFY(again.fired());
    }

    // A burst of copy results leaves one box, showing the latest result (here
    // in the language that came into effect meanwhile).
    void burstOfCopyResults()
    {
        WindowFixture f;
        f.connectMixer();
        for (int i = 0; i < 300; ++i)
            f.feed({0xF6, 0x03, 0x05});
        QCOMPARE(f.boxTexts(), QStringList{CopyText});
        QCOMPARE(f.openNoticeTexts(), QStringList{CopyText});

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        qApp->installTranslator(&english);
        f.feed({0xF6, 0x03, 0x05});
        qApp->removeTranslator(&english);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.openNoticeTexts(), QStringList{QStringLiteral("Copy Done!")});
        QCOMPARE(static_cast<QDialog *>(f->openNotices().first()), f.boxes.first().dialog);
    }

    // Two kinds at once are two boxes, in the order they opened; more of
    // either changes neither the count nor the order.
    void twoKindsTwoBoxes()
    {
        WindowFixture f;
        f.connectMixer();
        f.feed({0xF6, 0x03, 0x05});
        f.feed({0xF1, 0xF2, 0x7E});
        f.feed({0xF6, 0x04, 0x06});
        f.feed({0xF1, 0xF2, 0x7E});
        QCOMPARE(f.boxTexts(), (QStringList{CopyText, UploadText}));
        QCOMPARE(f.openNoticeTexts(), (QStringList{CopyText, UploadText}));
        const QList<BoxRecord> open = f.openNotices();
        QVERIFY(!open.at(0).hasParent);
        QCOMPARE(open.at(1).icon, QMessageBox::Warning);
        QVERIFY(open.at(1).hasParent);

        // Closing one leaves the other.
        f->openNotices().first()->button(QMessageBox::Ok)->click();
        QCOMPARE(f.openNoticeTexts(), QStringList{UploadText});
    }

    // A box the operator closed is gone; the next result opens a new one.
    void closedBoxOpensAgain()
    {
        WindowFixture f;
        f.connectMixer();
        f.feed({0xF6, 0x03, 0x05});
        QPointer<QDialog> first = f.boxes.first().dialog;
        f.dismissNotices();
        QVERIFY(f->openNotices().isEmpty());
        f.feed({0xF6, 0x03, 0x05});
        QCOMPARE(f.boxTexts(), (QStringList{CopyText, CopyText}));
        QCOMPARE(f.openNoticeTexts(), QStringList{CopyText});
        QVERIFY(f.boxes.at(1).dialog != first);
        // The closed box is deleted once the event loop runs.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(f.openNoticeTexts(), QStringList{CopyText});
    }

    // Open boxes go with the window, those without a parent too.
    void openBoxesGoWithTheWindow()
    {
        QPointer<QDialog> about;
        QPointer<QDialog> warning;
        {
            WindowFixture f;
            f.connectMixer();
            f.feed({0xF6, 0x03, 0x05});
            f.feed({0xF1, 0xF2, 0x7E});
            about = f.boxes.at(0).dialog;
            warning = f.boxes.at(1).dialog;
            QVERIFY(about && warning);
            QVERIFY(!about->parentWidget());
        }
        QVERIFY(about.isNull());
        QVERIFY(warning.isNull());
    }

    // The time-out box says so in the log when it is closed with OK, once,
    // however many time-outs it reported.
    void timeoutLogsWhenClosed()
    {
        WindowFixture f;
        DebugLines lines;
        f->CommunicationCheckout(FaultUnacknowledged);
        f->CommunicationCheckout(FaultUnacknowledged);
        QCOMPARE(f.boxTexts(), QStringList{TimeoutText});
        QCOMPARE(lines.count(TimeoutLine), 0);
        f.dismissNotices();
        QCOMPARE(lines.count(TimeoutLine), 1);
        QVERIFY(f->openNotices().isEmpty());
    }
};

QTEST_MAIN(MainWindowNoticesTest)
#include "tst_mainwindow_notices.moc"
