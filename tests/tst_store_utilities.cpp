/*
 * Exercises AllData's static helpers other than the scene codec. These are the cleared start
 * state, the flat indexing over the tone tables, the FX parameter slot lookup, and the button
 * styling helpers with the translation context they look texts up in. It also covers EQ reset,
 * scaling of linked bus faders from the main fader, window activation and the file-opening modes.
 * ButtonTranslator answers only in the "QLabel" context, so a helper that looks its texts up
 * anywhere else keeps the source text. The style sheet constants are the exact strings the helpers
 * must set. There is no init here, so tests that need a cleared store call DumpFixture::clearStore
 * themselves.
 */
#include <QtTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <limits>

#include "alldata.h"
#include "dumpfixture.h"
#include "linkframe.h"

namespace {

// Answers the four button texts, only in the context they must be asked in.
class ButtonTranslator : public QTranslator
{
public:
    // Returning a null string means no translation here, so Qt falls back to the source text.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QLabel") != 0)
            return QString();
        const QString s = QString::fromUtf8(source);
        if (s == QString::fromUtf8("开"))
            return QStringLiteral("ON");
        if (s == QString::fromUtf8("关"))
            return QStringLiteral("OFF");
        if (s == QString::fromUtf8("推子后"))
            return QStringLiteral("Post");
        if (s == QString::fromUtf8("推子前"))
            return QStringLiteral("Pre");
        return QString();
    }
    // Without this override a QTranslator with nothing loaded reports itself empty.
    bool isEmpty() const override { return false; }
};

// Compared with string equality, so every space and separator counts.
const char onSheet[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char offSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char postSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char preSheet[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

} // namespace

// Store start state, the shared button looks, EQ reset, the main link,
// window activation and file opening.
class TstStoreUtilities : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs slots in declaration order, and this class has no init, so only the first test
    // sees the store exactly as the program starts.
    void storeStartsAtZero();   // must run first
    void classIsAPlainQObject();
    void toneTablesAsOneRun();
    void effectParamSlots_data();
    void effectParamSlots();
    void onOffStyles_data();
    void onOffStyles();
    void prePostStyle();
    void buttonTextsTranslateAsLabels();
    void resetEq_data();
    void resetEq();
    void applyMainLink_data();
    void applyMainLink();
    void bringToFrontRestoresAMinimisedWindow();
    void openFileForReadingNeverCreatesOrWrites();
    void openFileForWritingCreatesAndTruncates();
};

void TstStoreUtilities::storeStartsAtZero()
{
    // Clearing a fresh store changes nothing, so clearStore and the static initial values agree.
    const DumpFixture::Snapshot fresh = DumpFixture::snapshot();
    DumpFixture::clearStore();
    QVERIFY(DumpFixture::snapshot() == fresh);
    QCOMPARE(AllData::inputChannels[0].mute, 0);
    QCOMPARE(AllData::sequence, 0);
    QVERIFY(AllData::presetBuffer.isEmpty());
    // Pins the frame header's six bytes and its HeaderSize.
    QCOMPARE(QByteArray(LinkFrame::frameHeader, LinkFrame::HeaderSize).toHex(' '), QByteArray("c5 67 35 31 31 30"));
}

void TstStoreUtilities::classIsAPlainQObject()
{
    AllData store;
    QCOMPARE(AllData::staticMetaObject.className(), "AllData");
    // AllData adds no signals, slots or properties of its own: its counts equal those of plain
    // QObject.
    QCOMPARE(store.metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(store.metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
    // qobject_cast works only because AllData has its own meta-object.
    QCOMPARE(qobject_cast<AllData *>(static_cast<QObject *>(&store)), &store);
    QVERIFY(store.inherits("AllData"));
    QVERIFY(store.parent() == nullptr);
}

void TstStoreUtilities::toneTablesAsOneRun()
{
    // toneSlot(i) walks toneGain row by row, nine per row, so 10 gives [1][1] and 107 gives
    // [11][8].
    QCOMPARE(AllData::toneSlot(0), &AllData::toneGain[0][0]);
    QCOMPARE(AllData::toneSlot(10), &AllData::toneGain[1][1]);
    QCOMPARE(AllData::toneSlot(107), &AllData::toneGain[11][8]);
    // Indices 108..119 continue into toneInsert; anything below 0 or above 119 gives nullptr.
    for (int e = 0; e < 12; ++e)
        QCOMPARE(AllData::toneSlot(108 + e), &AllData::toneInsert[e]);
    QVERIFY(AllData::toneSlot(-1) == nullptr);
    QVERIFY(AllData::toneSlot(120) == nullptr);
}

void TstStoreUtilities::effectParamSlots_data()
{
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("program");
    // The slot for each of parameter positions 0..2, with -1 where the program has none.
    QTest::addColumn<QVector<int>>("slots3");
    // Rows sit on the group boundaries: 8 is the last program for slots 0 and 1, 9 the first for 2
    // and 3, and 17 is past every group.
    QTest::newRow("FX1 reverb") << 0 << 8 << QVector<int>{ 0, 1, -1 };
    QTest::newRow("FX2 echo") << 1 << 9 << QVector<int>{ 2, 3, -1 };
    QTest::newRow("FX3 modulation") << 2 << 16 << QVector<int>{ 4, 5, -1 };
    QTest::newRow("FX3 beyond") << 2 << 17 << QVector<int>{ -1, -1, -1 };
    // FX4 has its own groups: 10 belongs with 1..5 and 16 with 6..9.
    QTest::newRow("FX4 reverb 5") << 3 << 5 << QVector<int>{ 6, 1, 7 };
    QTest::newRow("FX4 reverb 10") << 3 << 10 << QVector<int>{ 6, 1, 7 };
    QTest::newRow("FX4 echo 6") << 3 << 6 << QVector<int>{ 6, 2, 3 };
    QTest::newRow("FX4 echo 16") << 3 << 16 << QVector<int>{ 6, 2, 3 };
    QTest::newRow("FX4 modulation 11") << 3 << 11 << QVector<int>{ 4, 5, -1 };
    QTest::newRow("FX4 modulation 15") << 3 << 15 << QVector<int>{ 4, 5, -1 };
    // A processor index outside 0..3 has no slots for any program.
    QTest::newRow("no processor 4") << 4 << 1 << QVector<int>{ -1, -1, -1 };
    QTest::newRow("no processor -1") << -1 << 1 << QVector<int>{ -1, -1, -1 };
}

void TstStoreUtilities::effectParamSlots()
{
    QFETCH(int, fx);
    QFETCH(int, program);
    QFETCH(QVector<int>, slots3);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(AllData::effectParamSlot(fx, program, p), slots3[p]);
    // No program has a fourth parameter.
    QCOMPARE(AllData::effectParamSlot(fx, program, 3), -1);
}

void TstStoreUtilities::onOffStyles_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // Any nonzero flag, 127 or 1, gives the on look and returns 0; zero gives the off look and
    // returns 1, for both helpers.
    for (bool output : { false, true }) {
        const char *which = output ? "output" : "channel";
        QTest::addRow("%s 127", which) << output << 127 << QString::fromLatin1(onSheet) << QString::fromUtf8("开") << 0;
        QTest::addRow("%s 1", which) << output << 1 << QString::fromLatin1(onSheet) << QString::fromUtf8("开") << 0;
        QTest::addRow("%s 0", which) << output << 0 << QString::fromLatin1(offSheet) << QString::fromUtf8("关") << 1;
    }
}

void TstStoreUtilities::onOffStyles()
{
    QFETCH(bool, output);
    QFETCH(int, flag);
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    QFETCH(int, result);
    QToolButton button;
    QCOMPARE(output ? AllData::setOutputOnOffStyle(flag, &button) : AllData::setOnOffStyle(flag, &button), result);
    QCOMPARE(button.styleSheet(), sheet);
    QCOMPARE(button.text(), text);
}

void TstStoreUtilities::prePostStyle()
{
    QToolButton button;
    // 127 gives the post look and text, and 0 the pre look.
    AllData::setPrePostStyle(127, &button);
    QCOMPARE(button.styleSheet(), QString::fromLatin1(postSheet));
    QCOMPARE(button.text(), QString::fromUtf8("推子后"));
    AllData::setPrePostStyle(0, &button);
    QCOMPARE(button.styleSheet(), QString::fromLatin1(preSheet));
    QCOMPARE(button.text(), QString::fromUtf8("推子前"));
}

void TstStoreUtilities::buttonTextsTranslateAsLabels()
{
    ButtonTranslator translator;
    // Installed before the helpers run, so their text lookups pass through it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QToolButton button;
    AllData::setOnOffStyle(1, &button);
    const QString on = button.text();
    AllData::setOnOffStyle(0, &button);
    const QString off = button.text();
    AllData::setPrePostStyle(1, &button);
    const QString post = button.text();
    AllData::setPrePostStyle(0, &button);
    const QString pre = button.text();
    // Removed before the comparisons, because a failed QCOMPARE returns from the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(on, QStringLiteral("ON"));
    QCOMPARE(off, QStringLiteral("OFF"));
    QCOMPARE(post, QStringLiteral("Post"));
    QCOMPARE(pre, QStringLiteral("Pre"));
}

void TstStoreUtilities::resetEq_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("q");
    // Only 4 and 15 bands reset anything: gain 120 with Q 6 or Q 10, and the listed frequencies.
    QTest::addColumn<QVector<int>>("freqs");   // empty: nothing changes
    QTest::newRow("four bands") << 4 << 6 << QVector<int>{ 60, 180, 755, 2055 };
    QTest::newRow("fifteen bands") << 15 << 10
                                   << QVector<int>{ 20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455 };
    QTest::newRow("five bands") << 5 << 0 << QVector<int>{};
    QTest::newRow("no bands") << 0 << 0 << QVector<int>{};
    QTest::newRow("negative") << -4 << 0 << QVector<int>{};
}

void TstStoreUtilities::resetEq()
{
    QFETCH(int, bands);
    QFETCH(int, q);
    QFETCH(QVector<int>, freqs);
    // An output record holds 15 bands, enough for both cases. The sentinels 7, 8 and 9 show which
    // entries the reset left alone.
    OutputChannelData r = {};
    for (int i = 0; i < 15; ++i) {
        r.eqGain[i] = 7;
        r.eqQ[i] = 8;
        r.eqFreq[i] = 9;
    }
    // Fields around the arrays must survive, so a reset that writes past 15 entries shows.
    r.eqSwitch = 1;
    r.lowCutFreq = 33;
    r.compOn = 127;   // field after the arrays
    AllData::resetEq(r.eqGain, r.eqFreq, r.eqQ, bands);
    for (int i = 0; i < 15; ++i) {
        const bool reset = i < freqs.size();
        QCOMPARE(r.eqGain[i], reset ? 120 : 7);
        QCOMPARE(r.eqQ[i], reset ? q : 8);
        QCOMPARE(r.eqFreq[i], reset ? freqs[i] : 9);
    }
    QCOMPARE(r.eqSwitch, 1);
    QCOMPARE(r.lowCutFreq, 33);
    QCOMPARE(r.compOn, 127);
    // Null arrays with a valid band count must return without writing.
    AllData::resetEq(nullptr, nullptr, nullptr, 4);   // no arrays, no crash
}

void TstStoreUtilities::applyMainLink_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("mainFader");
    QTest::addColumn<int>("busFader");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With the link flag set, the bus becomes main times ratio, truncated and capped at 250. For
    // example, 190*1.5 = 285 gives 250, and 191*0.5 = 95.5 gives 95. NaN and negative results give
    // 0.
    QTest::newRow("limited to 250") << 127 << 1.5f << 190 << 250;
    QTest::newRow("fraction dropped") << 127 << 0.5f << 191 << 95;
    QTest::newRow("unity") << 127 << 1.0f << 190 << 190;
    QTest::newRow("main at 0") << 127 << 0.8f << 0 << 0;
    QTest::newRow("free bus keeps fader") << 0 << 0.5f << 191 << 77;
    QTest::newRow("infinite ratio") << 127 << inf << 100 << 250;
    // Infinity times 0 is NaN, and the bus must still end at 0.
    QTest::newRow("infinite ratio, main at 0") << 127 << inf << 0 << 0;
    QTest::newRow("not a number") << 127 << nan << 100 << 0;
    QTest::newRow("negative ratio") << 127 << -2.0f << 100 << 0;
}

void TstStoreUtilities::applyMainLink()
{
    QFETCH(int, flag);
    QFETCH(float, ratio);
    QFETCH(int, mainFader);
    QFETCH(int, busFader);
    // This class has no init, so the store is cleared here.
    DumpFixture::clearStore();
    for (int i = 0; i < 10; ++i) {
        AllData::outputChannels[i].fader = 77;
        // Only bus 4 is linked; the others carry the same ratio but a zero flag and must keep 77.
        AllData::mixEditFlags[i] = i == 4 ? flag : 0;
        AllData::mixEditRatios[i] = ratio;
    }
    AllData::outputChannels[10].fader = mainFader;
    AllData::applyMainLink();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(AllData::outputChannels[i].fader, i == 4 ? busFader : 77);
    QCOMPARE(AllData::outputChannels[10].fader, mainFader);
}

void TstStoreUtilities::bringToFrontRestoresAMinimisedWindow()
{
    // A null widget returns 0; a real one returns 1.
    QCOMPARE(AllData::bringToFront(nullptr), 0);
    QWidget window;
    window.resize(200, 100);
    window.showMinimized();
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    QCOMPARE(AllData::bringToFront(&window), 1);
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());

    // A widget never shown must also end up visible.
    QWidget hidden;
    QCOMPARE(AllData::bringToFront(&hidden), 1);
    QVERIFY(hidden.isVisible());
}

void TstStoreUtilities::openFileForReadingNeverCreatesOrWrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.ov"));
    // The caller owns the returned QFile; for a missing path it is still a QFile, just not open,
    // and no file is created.
    QScopedPointer<QFile> none(AllData::openFile(missing));
    QVERIFY(none);
    QVERIFY(!none->isOpen());
    QVERIFY(!QFileInfo::exists(missing));

    const QString preset = dir.filePath(QStringLiteral("scene.ov"));
    {
        QFile f(preset);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2740, 'p'));
    }
    // With write permission removed, the open below succeeds only if openFile asks for reading
    // alone.
    QFile::setPermissions(preset, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QScopedPointer<QFile> file(AllData::openFile(preset));
    QVERIFY(file->isOpen());
    QCOMPARE(file->openMode(), QIODevice::OpenMode(QIODevice::ReadOnly));
    QCOMPARE(file->readAll().size(), 2740);
}

void TstStoreUtilities::openFileForWritingCreatesAndTruncates()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("new.ov"));
    {
        // ReadWrite creates the missing file, empty, positioned at 0.
        QScopedPointer<QFile> file(AllData::openFile(fresh, QIODevice::ReadWrite));
        QVERIFY(file->isOpen());
        QCOMPARE(file->pos(), qint64(0));
    }
    QVERIFY(QFileInfo::exists(fresh));
    QCOMPARE(QFileInfo(fresh).size(), qint64(0));

    const QString old = dir.filePath(QStringLiteral("old.ov"));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'o'));
    }
    {
        // WriteOnly truncates: the old 5000 bytes are gone, and only the 2740 written remain.
        QScopedPointer<QFile> file(AllData::openFile(old, QIODevice::WriteOnly));
        QVERIFY(file->isOpen());
        file->write(QByteArray(2740, 'n'));
    }
    QCOMPARE(QFileInfo(old).size(), qint64(2740));
}

QTEST_MAIN(TstStoreUtilities)
#include "tst_store_utilities.moc"
