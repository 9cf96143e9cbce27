// The pieces the window builds after its first frame (the channel page's
// editors, the graphic-EQ dialog) against a window that builds them all in
// its constructor: the same actions give the same texts, widget states,
// pixels and frames, in both languages, with pushes and language changes
// that come before the pieces exist; building sends nothing; and every
// editor class built on its own is whole.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTranslator>

#include <functional>
#include <memory>

#include "auxoutputview.h"
#include "channeleditor.h"
#include "chartview.h"
#include "digitalview.h"
#include "dslider.h"
#include "eff_view.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "qsingleapplication.h"
#include "return.h"
#include "startup.h"
#include "stereoview.h"
#include "tone.h"

#include "tst_mainwindowfixture.h"

using namespace mwtest;
using Pieces = MainWindow::Pieces;

namespace {

// A widget's place in the tree: object names, or class and rank among its
// unnamed siblings of that class.
QString pathOf(const QObject *w, const QObject *root)
{
    QStringList parts;
    for (const QObject *o = w; o && o != root; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty()) {
            int rank = 0;
            if (const QObject *parent = o->parent())
                for (const QObject *sibling : parent->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->objectName().isEmpty()
                        && qstrcmp(sibling->metaObject()->className(), o->metaObject()->className()) == 0)
                        ++rank;
                }
            part = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(rank);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// What the operator can see of a widget and what it does with input.
QString stateOf(QWidget *w)
{
    QStringList s;
    s << QLatin1String(w->metaObject()->className());
    // Out of sight, a scroll area's bars and their holders are as its last
    // layout left them: the next show lays them out again for its size then.
    const QWidget *holder = qobject_cast<QScrollBar *>(w) ? w->parentWidget() : w;
    const auto *area = holder ? qobject_cast<QAbstractScrollArea *>(holder->parentWidget()) : nullptr;
    if (!w->isVisible() && area && holder != area->viewport())
        return s.join(QLatin1Char('|'));
    s << (w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    s << (w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    if (w->isVisible())
        s << QStringLiteral("geometry %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    s << QStringLiteral("focus %1").arg(int(w->focusPolicy())) << QStringLiteral("tip ") + w->toolTip();
    s << QStringLiteral("sheet ") + w->styleSheet();
    if (w->isWindow())
        s << QStringLiteral("title ") + w->windowTitle();
    if (auto *label = qobject_cast<QLabel *>(w))
        s << QStringLiteral("text ") + label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        s << QStringLiteral("text ") + button->text() << QStringLiteral("checked %1").arg(button->isChecked());
        if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->menu())
            for (QAction *a : tool->menu()->actions())
                s << QStringLiteral("menu ") + a->text() + (a->isEnabled() ? QString() : QStringLiteral(" off"));
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        s << QStringLiteral("text ") + edit->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(w))
        s << QStringLiteral("value %1 of %2..%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        s << QStringLiteral("shows ") + spin->text();
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        s << QStringLiteral("index %1").arg(combo->currentIndex());
        for (int i = 0; i < combo->count(); ++i)
            s << QStringLiteral("item ") + combo->itemText(i);
    }
    return s.join(QLatin1Char('|'));
}

using State = QMap<QString, QString>;

State treeState(QWidget *root)
{
    State out;
    out.insert(QString(), stateOf(root));
    for (QWidget *w : root->findChildren<QWidget *>())
        out.insert(pathOf(w, root), stateOf(w));
    return out;
}

// The order in which Tab walks the window's widgets.
QStringList tabOrder(QWidget *window)
{
    QStringList out;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            out << pathOf(w, window);
    return out;
}

// What the event loop would have done by now: layouts, paints, deferred deletes.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Checkpoint
{
    QString name;
    State state;
    QStringList tabs;
    QImage image;       // null when the window is not shown yet
};

struct Run
{
    QList<Checkpoint> checkpoints;
    QStringList frames;
};

QString writeLanguage(const QString &folder, int language)
{
    const QString file = folder + QStringLiteral("/translations/user.ini");
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("config/language"), QString::number(language));
    s.sync();
    return file;
}

const int EditorKindChannels[] = {3, 24, 26, 27, 29, 35, 41, 42};

} // namespace

class LateBuildTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackFolder> m_folder;

    // The same script on a window of the given kind, from a cleared store.
    // operatorFirst: a channel and the graphic-EQ dialog are opened before the
    // window is shown, so that their pieces are built on first use.
    Run run(Pieces pieces, int language, bool operatorFirst)
    {
        DumpFixture::clearStore();
        Run out;
        WindowFixture f(pieces);
        MainWindow *w = f.get();
        QObject::connect(Probe::mainView(w), &MainView::CommunicationWrite, w,
                         [&out](const QByteArray &, const QByteArray &frame) {
                             out.frames << QStringLiteral("page ") + QString::fromLatin1(payloadOf(frame).toHex(' '));
                         });
        QObject::connect(Probe::selectView(w), &SelectView::CommunicationWrite, w,
                         [&out](const QByteArray &, const QByteArray &frame) {
                             out.frames << QStringLiteral("overview ") + QString::fromLatin1(payloadOf(frame).toHex(' '));
                         });
        bool toneRecorded = false;
        auto openTone = [&] {
            w->on_action_Insert_Tone_triggered();
            if (!toneRecorded) {
                toneRecorded = true;
                QObject::connect(Probe::tone(w), &Tone::CommunicationWrite, w,
                                 [&out](const QByteArray &, const QByteArray &frame) {
                                     out.frames << QStringLiteral("tone ")
                                                       + QString::fromLatin1(payloadOf(frame).toHex(' '));
                                 });
            }
        };
        auto checkpoint = [&](const char *name) {
            settle();
            Checkpoint c{QLatin1String(name), treeState(w), tabOrder(w), QImage()};
            if (w->isVisible())
                c.image = w->grab().toImage();
            out.checkpoints << c;
        };
        auto windowFrames = [&] {
            for (const QByteArray &payload : f.sent())
                out.frames << QStringLiteral("window ") + QString::fromLatin1(payload.toHex(' '));
            f.clearRecords();
        };

        // As main does it: the window first, then the stored catalogue.
        QTranslator translator;
        installStoredLanguage(translator, *w, writeLanguage(m_folder->path(), language));
        checkpoint("catalogue installed");

        f.connectMixer();
        Probe::heartbeat(w)->stop();
        windowFrames();
        checkpoint("connected");

        // Pushes for pieces that do not exist yet in a deferred window.
        for (const QByteArray &push : {bytes({0x01, 0x05, 0x80}), bytes({0x02, 0x28, 0x00}),
                                       bytes({0x09, 0x22, 0x0E, 0x70, 0x05, 0x01, 0x02}),
                                       bytes({0x0E, 0x1D, 0x01, 0x10}), bytes({0x23, 0x2C, 0x04, 0x1E}),
                                       bytes({0x24, 0x2C, 0x02})})
            f.feed(push);
        if (operatorFirst) {
            w->enterInterface(35);
            openTone();
        }
        windowFrames();
        checkpoint("pushed");

        w->action_Language(f.action(language == 0 ? "action_English" : "action_Chinese"));
        settle();
        if (pieces == Pieces::AfterFirstPaint)
            [&] { QVERIFY(!w->allPiecesBuilt()); }();
        checkpoint("language changed");

        w->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w)); }();
        [&] { QTRY_VERIFY(w->allPiecesBuilt() && !w->buildingPieces()); }();
        windowFrames();
        checkpoint("shown");

        for (int ch : EditorKindChannels) {
            w->enterInterface(ch);
            checkpoint(qPrintable(QStringLiteral("channel %1").arg(ch)));
        }
        // The operator's own edits.
        w->enterInterface(3);
        auto *gain = Probe::mainView(w)->editorFor(3)->findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_Gain"));
        [&] { QVERIFY(gain); }();
        if (gain)
            gain->setValue(gain->value() + 7);
        f.feed(bytes({0x01, 0x03, 0x20}));
        // The dialog as the operator has it: open.
        openTone();
        Probe::tone(w)->show();
        settle();
        Probe::tone(w)->bandSlider(2)->setValue(9);
        Probe::tone(w)->channelButton(5)->click();
        Probe::tone(w)->hide();
        windowFrames();
        checkpoint("edited");

        w->action_Language(f.action(language == 0 ? "action_Chinese" : "action_English"));
        w->enterInterface(40);
        checkpoint("language back");
        out.checkpoints.last().image = Probe::tone(w)->grab().toImage();

        w->hide();
        qApp->removeTranslator(&translator);
        return out;
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<LoopbackFolder>();
        QVERIFY(m_folder->isValid());
    }

    void cleanupTestCase() { m_folder.reset(); }

    void sameAsBuiltAtOnce_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("operatorFirst");
        QTest::newRow("Chinese, pieces built while the window waits") << 0 << false;
        QTest::newRow("English, pieces built while the window waits") << 1 << false;
        QTest::newRow("Chinese, a channel and the dialog opened first") << 0 << true;
        QTest::newRow("English, a channel and the dialog opened first") << 1 << true;
    }

    void sameAsBuiltAtOnce()
    {
        QFETCH(int, language);
        QFETCH(bool, operatorFirst);
        const Run whole = run(Pieces::AtOnce, language, operatorFirst);
        const Run late = run(Pieces::AfterFirstPaint, language, operatorFirst);
        QCOMPARE(late.checkpoints.size(), whole.checkpoints.size());
        for (int i = 0; i < whole.checkpoints.size(); ++i) {
            const Checkpoint &a = whole.checkpoints.at(i);
            const Checkpoint &b = late.checkpoints.at(i);
            // Before the deferred window has built everything, what it has is
            // as the other one has it.
            QStringList differences;
            for (auto it = b.state.cbegin(); it != b.state.cend(); ++it)
                if (a.state.value(it.key()) != it.value())
                    differences << QStringLiteral("%1:\n  at once: %2\n  late:    %3")
                                       .arg(it.key(), a.state.value(it.key()), it.value());
            QVERIFY2(differences.isEmpty(), qPrintable(a.name + QStringLiteral(": ") + differences.mid(0, 5).join('\n')));
            if (i >= 4) {
                QCOMPARE(b.state.keys(), a.state.keys());
                QCOMPARE(b.tabs, a.tabs);
            }
            QVERIFY2(a.image == b.image, qPrintable(a.name + QStringLiteral(": the pixels differ")));
        }
        QVERIFY(!whole.frames.isEmpty());
        QCOMPARE(late.frames, whole.frames);
    }

    // Building sends nothing, writes nothing and re-texts no window, on first
    // use or while waiting.
    void buildingSendsNothing()
    {
        DumpFixture::clearStore();
        WindowFixture f;
        struct LanguageChanges : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                count += e->type() == QEvent::LanguageChange;
                return false;
            }
        } changes;
        f->installEventFilter(&changes);
        f.connectMixer();
        Probe::heartbeat(f.get())->stop();
        const DumpFixture::Snapshot before = DumpFixture::snapshot();
        QSignalSpy mainViewWrites(Probe::mainView(f.get()), &MainView::CommunicationWrite);
        QSignalSpy selectWrites(Probe::selectView(f.get()), &SelectView::CommunicationWrite);
        QVERIFY(Probe::mainView(f.get())->editorFor(30));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QTRY_VERIFY(f->allPiecesBuilt() && !f->buildingPieces());
        QCOMPARE(mainViewWrites.count(), 0);
        QCOMPARE(selectWrites.count(), 0);
        QVERIFY(f.sent().isEmpty());
        QVERIFY(f.sentDirect().isEmpty());
        QVERIFY(DumpFixture::snapshot() == before);
        QVERIFY(!f->buildNextPiece());
        settle();
        QCOMPARE(changes.count, 0);
        f->removeEventFilter(&changes);
    }

    // Each editor class on its own is as whole as the one the window builds
    // late; the channel page on its own builds all eight.
    void editorsWholeOnTheirOwn_data()
    {
        QTest::addColumn<int>("channel");
        for (int ch : EditorKindChannels)
            QTest::newRow(qPrintable(QStringLiteral("channel %1").arg(ch))) << ch;
    }

    void editorsWholeOnTheirOwn()
    {
        QFETCH(int, channel);
        using Factory = std::function<ChannelEditor *(Chartview *, QWidget *)>;
        const QMap<int, Factory> make = {
            {3, [](Chartview *c, QWidget *p) { return new InputView(c, p); }},
            {24, [](Chartview *c, QWidget *p) { return new StereoView(c, p); }},
            {26, [](Chartview *c, QWidget *p) { return new DigitalView(c, p); }},
            {27, [](Chartview *c, QWidget *p) { return new Return(c, p); }},
            {29, [](Chartview *c, QWidget *p) { return new EFF_View(c, p); }},
            {35, [](Chartview *c, QWidget *p) { return new OutputView(c, p); }},
            {41, [](Chartview *c, QWidget *p) { return new AuxOutputView(c, p); }},
            {42, [](Chartview *c, QWidget *p) { return new MainOutputView(c, p); }},
        };
        DumpFixture::clearStore();
        MainWindow::writeStoreDefaults();
        Chartview chart;
        QWidget host;
        std::unique_ptr<ChannelEditor> alone(make.value(channel)(&chart, &host));
        WindowFixture f;
        ChannelEditor *late = Probe::mainView(f.get())->editorFor(channel);
        QVERIFY(late && late != alone.get());
        QCOMPARE(late->metaObject(), alone->metaObject());
        const State a = treeState(alone.get());
        const State b = treeState(late);
        QCOMPARE(b.keys(), a.keys());
        // Scroll ranges follow the size the host gives.
        for (const QString &key : a.keys())
            if (!a.value(key).startsWith(QLatin1String("QScrollBar|")))
                QCOMPARE(b.value(key), a.value(key));
        QCOMPARE(late->buttonGroup()->buttons().size(), alone->buttonGroup()->buttons().size());
        QCOMPARE(late->copyActions().size(), alone->copyActions().size());
        alone->loadChannel(channel);
        QCOMPARE(alone->channel(), channel);

        MainView page;
        QVERIFY(page.editorsBuilt());
        QVERIFY(!page.buildNextEditor());
    }
};

QTEST_MAIN(LateBuildTest)
#include "tst_latebuild.moc"
