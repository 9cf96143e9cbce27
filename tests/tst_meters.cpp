/*
 * Checks the three level-meter widgets NewVumeter1, NewVumeter2 and Vumeter2 through their shared
 * LevelMeter base: their defaults, how levels are clamped, how the minimum and maximum keep their
 * order, and the lit height a level maps to. Drawing is checked by rendering a meter into a white
 * 100 x 540 image and sampling pixel brightness at columns and rows clear of tick lines, or by
 * counting caption-coloured pixels in a box. Repaints are checked on a shown meter whose paint
 * events a filter counts, waiting until the count stops changing before each comparison. Most data
 * rows name the kind, so one test body covers every widget.
 */
#include <QtTest>
#include <QImage>
#include <memory>

#include "newvumeter1.h"
#include "newvumeter2.h"
#include "vumeter2.h"
#include "tst_textprobe.h"

namespace {

// Any kind other than the two New names falls through to Vumeter2, so a misspelt row name still
// builds a meter, just the wrong one.
std::unique_ptr<LevelMeter> makeMeter(const QString &kind)
{
    if (kind == QLatin1String("NewVumeter1"))
        return std::make_unique<NewVumeter1>();
    if (kind == QLatin1String("NewVumeter2"))
        return std::make_unique<NewVumeter2>();
    return std::make_unique<Vumeter2>();
}

// At 100 x 540 the logical drawing window maps one to one onto pixels.
QImage renderAtNaturalSize(LevelMeter *m)
{
    m->resize(100, 540);
    QImage img(100, 540, QImage::Format_ARGB32);
    img.fill(Qt::white);
    m->render(&img);
    return img;
}

// The brightest of the three channels, so a saturated red or green counts as lit just as white
// does.
int brightness(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return qMax(c.red(), qMax(c.green(), c.blue()));
}

// Below 80 is dark and 150 or more is lit; values in between pass neither check, so a pixel on a
// gradient edge fails both.
bool isDark(const QImage &img, int x, int y) { return brightness(img, x, y) < 80; }
bool isLit(const QImage &img, int x, int y) { return brightness(img, x, y) >= 150; }

// Counts near-grey pixels at least 150 bright, with red, green and blue within 12 of one another,
// as the default 210 grey text is; the red, amber and green bar colours fail the grey test and are
// not counted.
int captionPixels(const QImage &img, const QRect &box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() >= 150 && qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12)
                ++n;
        }
    return n;
}

// Probe columns clear of the tick lines, and rows between them.
struct Probe { int x; int xRight; int top; int bottom; };
// An xRight of -1 means the meter has no second bar; only the stereo meter gets a right column, at
// x 65.
Probe probeFor(const QString &kind)
{
    if (kind == QLatin1String("Vumeter2"))
        return {50, -1, 30, 500};
    if (kind == QLatin1String("NewVumeter2"))
        return {30, 65, 30, 450};
    return {50, -1, 30, 450};
}

using RangeCalls = QList<QPair<int, double>>;   // (0 setMinValue / 1 setMaxValue, argument)

// Watches a widget through an event filter and counts its paint events.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event go on to the meter, so counting never changes what gets
        // painted.
        return false;
    }
};

// Waits until the paints of showing or updating the meter have ended, however late they come.
int settledPaints(const PaintCounter &counter)
{
    // Starting at -1 makes the loop wait at least once; it then stops when a 20 ms wait brings no
    // new paint, or after 100 rounds, about two seconds.
    int settled = -1;
    for (int i = 0; i < 100 && settled != counter.paints; ++i) {
        settled = counter.paints;
        QTest::qWait(20);
    }
    return settled;
}

} // namespace

class TstMeters : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void clamping_data();
    void clamping();
    void rangeRule_data();
    void rangeRule();
    void rangeChangeKeepsStoredValue();
    void litHeight_data();
    void litHeight();

    void drawsLitAndUnlit_data();
    void drawsLitAndUnlit();
    void emptyRangeDrawsEmpty_data();
    void emptyRangeDrawsEmpty();
    void staleValueStaysInsideBar_data();
    void staleValueStaysInsideBar();
    void stereoBarsIndependent();
    void stereoCoversStayInOwnBar();
    void plainMeterIgnoresRightValue();
    void captions();
    void textWaitsForNextRepaint();
    void sameLevelRepaintsOnlyForNewText();
    void lookChangesReachThePicture();
};

void TstMeters::defaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("caption");
    QTest::newRow("NewVumeter1") << "NewVumeter1" << QColor(55, 55, 55) << "25";
    QTest::newRow("NewVumeter2") << "NewVumeter2" << QColor(55, 55, 55) << "25";
    QTest::newRow("Vumeter2") << "Vumeter2" << QColor(60, 60, 60) << "Text";
}

void TstMeters::defaults()
{
    QFETCH(QString, kind);
    QFETCH(QColor, background);
    QFETCH(QString, caption);
    QWidget parent;
    auto m = makeMeter(kind);
    m->setParent(&parent);
    // inherits compares against the class name in the meta-object, which confirms makeMeter built
    // the kind the row asked for.
    QVERIFY(m->inherits(kind.toLatin1().constData()));
    QCOMPARE(m->getLeftValue(), 0.0);
    QCOMPARE(m->getRightValue(), 0.0);
    QCOMPARE(m->getMinValue(), 0.0);
    QCOMPARE(m->getMaxValue(), 127.0);
    QCOMPARE(m->getValueDim(), 15);
    QCOMPARE(m->getColorBg(), background);
    QCOMPARE(m->getColorValue(), QColor(255, 255, 255));
    QCOMPARE(m->getColorHigh(), QColor(255, 0, 0));
    QCOMPARE(m->getColorMid(), QColor(255, 180, 0));
    QCOMPARE(m->getColorLow(), QColor(80, 255, 0));
    QCOMPARE(m->getColorText(), QColor(210, 210, 210));
    QCOMPARE(m->getText(), caption);
    QCOMPARE(m->sizeHint(), QSize(100, 540));
    QCOMPARE(m->minimumSizeHint(), QSize(10, 54));
    // A default QWidget's size shows that the constructor never resizes the meter; only sizeHint
    // carries the 100 x 540.
    QCOMPARE(m->size(), QWidget().size());   // no size of its own
    // The slots are reachable by name, as promoted form widgets are driven.
    QVERIFY(QMetaObject::invokeMethod(m.get(), "setLeftValue", Q_ARG(double, 12.0)));
    QCOMPARE(m->getLeftValue(), 12.0);
    QVERIFY(QMetaObject::invokeMethod(m.get(), "setColorBg", Q_ARG(QColor, QColor(1, 2, 3))));
    QCOMPARE(m->getColorBg(), QColor(1, 2, 3));
    m->setValueDim(3);
    QCOMPARE(m->getValueDim(), 3);
    // Only the stereo meter has a font size of its own, 38 by default.
    if (auto *stereo = qobject_cast<NewVumeter2 *>(m.get())) {
        QCOMPARE(stereo->getFontSize(), 38);
        stereo->setFont(28);
        QCOMPARE(stereo->getFontSize(), 28);
    }
}

void TstMeters::clamping_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    const double inf = std::numeric_limits<double>::infinity();
    for (const char *kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
        QTest::addRow("%s above", kind) << kind << 200.0 << 127.0;
        QTest::addRow("%s below", kind) << kind << -5.0 << 0.0;
        QTest::addRow("%s inside", kind) << kind << 64.0 << 64.0;
        QTest::addRow("%s fraction", kind) << kind << 0.5 << 0.5;
        QTest::addRow("%s top", kind) << kind << 127.0 << 127.0;
        QTest::addRow("%s infinite", kind) << kind << inf << 127.0;
        QTest::addRow("%s minus infinite", kind) << kind << -inf << 0.0;
        // A NaN level is stored as the minimum 0, not passed through.
        QTest::addRow("%s not a number", kind) << kind << std::nan("") << 0.0;
    }
}

void TstMeters::clamping()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(double, stored);
    auto m = makeMeter(kind);
    m->setLeftValue(value);
    m->setRightValue(value);
    QCOMPARE(m->getLeftValue(), stored);
    QCOMPARE(m->getRightValue(), stored);
}

void TstMeters::rangeRule_data()
{
    QTest::addColumn<RangeCalls>("calls");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    using C = RangeCalls;
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Setting the maximum to -1, below the minimum 0, swaps the two, so the old minimum becomes
    // the new maximum.
    QTest::newRow("max below min swaps") << C{{1, -1.0}} << -1.0 << 0.0;
    QTest::newRow("min above max swaps") << C{{0, 200.0}} << 127.0 << 200.0;
    QTest::newRow("plain max") << C{{1, 100.0}} << 0.0 << 100.0;
    QTest::newRow("plain min") << C{{0, 10.0}} << 10.0 << 127.0;
    QTest::newRow("equal max accepted") << C{{1, 0.0}} << 0.0 << 0.0;
    QTest::newRow("equal min accepted") << C{{0, 127.0}} << 127.0 << 127.0;
    // NaN and infinite bounds are dropped, leaving the default 0..127 range in place.
    QTest::newRow("not a number ignored") << C{{0, nan}, {1, nan}} << 0.0 << 127.0;
    QTest::newRow("infinite ignored") << C{{0, -inf}, {1, inf}} << 0.0 << 127.0;
}

void TstMeters::rangeRule()
{
    QFETCH(RangeCalls, calls);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    for (const char *kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
        auto m = makeMeter(kind);
        for (const auto &c : calls) {
            if (c.first)
                m->setMaxValue(c.second);
            else
                m->setMinValue(c.second);
        }
        QCOMPARE(m->getMinValue(), minimum);
        QCOMPARE(m->getMaxValue(), maximum);
        QVERIFY(m->getMinValue() <= m->getMaxValue());
    }
}

// Changing the range does not re-clamp the stored levels: the left 100 stays above the new 50
// maximum until the next setLeftValue clamps it to 50.
void TstMeters::rangeChangeKeepsStoredValue()
{
    NewVumeter2 m;
    m.setLeftValue(100);
    m.setRightValue(5);
    m.setMaxValue(50);
    m.setMinValue(10);
    QCOMPARE(m.getLeftValue(), 100.0);
    QCOMPARE(m.getRightValue(), 5.0);
    m.setLeftValue(100);
    QCOMPARE(m.getLeftValue(), 50.0);
}

void TstMeters::litHeight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lit");
    // The title and stereo bars are 445 pixels tall and the strip bar is 520, so 64 of 127 lights
    // 64 * 445 / 127 = 224.25 pixels.
    QTest::newRow("title meter at 64") << "NewVumeter1" << 0.0 << 127.0 << 64.0 << 64.0 * 445 / 127;
    QTest::newRow("stereo meter at 64") << "NewVumeter2" << 0.0 << 127.0 << 64.0 << 64.0 * 445 / 127;
    QTest::newRow("strip meter at 64") << "Vumeter2" << 0.0 << 127.0 << 64.0 << 64.0 * 520 / 127;
    QTest::newRow("full") << "NewVumeter1" << 0.0 << 127.0 << 127.0 << 445.0;
    QTest::newRow("empty") << "Vumeter2" << 0.0 << 127.0 << 0.0 << 0.0;
    // -0.5 is halfway through -1..0, so half of 445, 222.5 pixels, is lit.
    QTest::newRow("offset range") << "NewVumeter1" << -1.0 << 0.0 << -0.5 << 222.5;
    // An empty range must give 0, not the NaN a zero-width division would give, which the isfinite
    // check below also guards.
    QTest::newRow("empty range") << "NewVumeter1" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("empty range strip") << "Vumeter2" << 50.0 << 50.0 << 50.0 << 0.0;
    // A stored 127 above a shrunken 0..50 range is capped at the full 445 pixels rather than drawn
    // past the bar.
    QTest::newRow("stale value above range") << "NewVumeter1" << 0.0 << 50.0 << 127.0 << 445.0;
    QTest::newRow("stale value below range") << "Vumeter2" << 50.0 << 127.0 << 0.0 << 0.0;
}

void TstMeters::litHeight()
{
    QFETCH(QString, kind);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(double, lit);
    auto m = makeMeter(kind);
    // The maximum is set first so a minimum of 50 is never set above the default maximum and
    // swapped; with -1..0 the swap rule gives the same result either way.
    m->setMaxValue(maximum);
    m->setMinValue(minimum);
    QCOMPARE(m->getMinValue(), minimum);
    QCOMPARE(m->getMaxValue(), maximum);
    QVERIFY2(qAbs(m->litHeight(value) - lit) < 1e-9, qPrintable(QString::number(m->litHeight(value))));
    QVERIFY(std::isfinite(m->litHeight(value)));
}

void TstMeters::drawsLitAndUnlit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("darkRow");   // just above the top of the lit part
    QTest::addColumn<int>("litRow");    // just below it
    // 64: the cover ends at 15 + 445 - 224.25 = 235.7 (ticks at 204, 233, 263)
    QTest::newRow("title meter 64") << "NewVumeter1" << 64.0 << 215 << 248;
    QTest::newRow("stereo meter 64") << "NewVumeter2" << 64.0 << 215 << 248;
    // 64 on the strip meter: the cover ends at 5 + 520 - 262.05 = 262.95
    QTest::newRow("strip meter 64") << "Vumeter2" << 64.0 << 255 << 270;
    // 100: title cover ends at 15 + 445 - 350.4 = 109.6 (ticks at 85, 115)
    QTest::newRow("title meter 100") << "NewVumeter1" << 100.0 << 100 << 111;
}

void TstMeters::drawsLitAndUnlit()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, darkRow);
    QFETCH(int, litRow);
    const Probe p = probeFor(kind);
    auto m = makeMeter(kind);

    m->setLeftValue(value);
    QImage img = renderAtNaturalSize(m.get());
    QVERIFY(isDark(img, p.x, p.top));
    QVERIFY(isDark(img, p.x, darkRow));
    QVERIFY(isLit(img, p.x, litRow));
    QVERIFY(isLit(img, p.x, p.bottom));

    // Full scale checks the gradient: the top probe must be mainly red and the bottom one mainly
    // green.
    m->setLeftValue(200);   // clamped to full: red at the top, green at the bottom
    img = renderAtNaturalSize(m.get());
    const QColor top = img.pixelColor(p.x, p.top);
    const QColor bottom = img.pixelColor(p.x, p.bottom);
    QVERIFY(top.red() > 200 && top.green() < 120);
    QVERIFY(bottom.green() > 200 && bottom.red() < 120);

    m->setLeftValue(-5);    // clamped to empty
    img = renderAtNaturalSize(m.get());
    QVERIFY(isDark(img, p.x, p.top));
    QVERIFY(isDark(img, p.x, p.bottom));
}

void TstMeters::emptyRangeDrawsEmpty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("bound");
    for (const char *kind : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
        QTest::addRow("%s 0..0", kind) << kind << 0.0;
        QTest::addRow("%s 127..127", kind) << kind << 127.0;
        QTest::addRow("%s 50..50", kind) << kind << 50.0;
    }
}

void TstMeters::emptyRangeDrawsEmpty()
{
    QFETCH(QString, kind);
    QFETCH(double, bound);
    const Probe p = probeFor(kind);
    auto m = makeMeter(kind);
    m->setMinValue(bound);
    m->setMaxValue(bound);
    QCOMPARE(m->getMinValue(), bound);
    QCOMPARE(m->getMaxValue(), bound);
    m->setLeftValue(100);
    m->setRightValue(100);
    QCOMPARE(m->getLeftValue(), bound);
    const QImage img = renderAtNaturalSize(m.get());
    // Each bar the meter has is probed at top, middle and bottom; the middle row works out to 247
    // for the 30..450 probes and 272 for Vumeter2's 30..500.
    for (int x : {p.x, p.xRight}) {
        if (x < 0)
            continue;
        QVERIFY(isDark(img, x, p.top));
        QVERIFY(isDark(img, x, (p.top + p.bottom) / 2 + 7));
        QVERIFY(isDark(img, x, p.bottom));
    }
}

void TstMeters::staleValueStaysInsideBar_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("aboveBar");   // a panel row above the bar's top
    QTest::newRow("NewVumeter1") << "NewVumeter1" << 10;
    QTest::newRow("NewVumeter2") << "NewVumeter2" << 10;
}

void TstMeters::staleValueStaysInsideBar()
{
    // A level stored before the range shrank draws a full bar and nothing beyond it.
    QFETCH(QString, kind);
    QFETCH(int, aboveBar);
    const Probe p = probeFor(kind);
    auto m = makeMeter(kind);
    // The panel above the bar is measured at default settings first and must be lighter than dark,
    // so an overdraw there would show as a change.
    const int panel = brightness(renderAtNaturalSize(m.get()), p.x, aboveBar);
    QVERIFY(panel > 80);
    m->setLeftValue(127);
    // The stored 127 now lies above the 0..50 range; the bar must fill to its top and leave the
    // panel row unchanged.
    m->setMaxValue(50);
    const QImage img = renderAtNaturalSize(m.get());
    QCOMPARE(brightness(img, p.x, aboveBar), panel);
    QVERIFY(isLit(img, p.x, p.top));
}

void TstMeters::stereoBarsIndependent()
{
    NewVumeter2 m;
    m.setLeftValue(127);
    m.setRightValue(0);
    QImage img = renderAtNaturalSize(&m);
    // Column 30 lies in the left bar and 65 in the right; row 248 is the lit row used for level 64
    // above.
    QVERIFY(isLit(img, 30, 248));
    QVERIFY(isDark(img, 65, 248));
    m.setLeftValue(0);
    m.setRightValue(127);
    img = renderAtNaturalSize(&m);
    QVERIFY(isDark(img, 30, 248));
    QVERIFY(isLit(img, 65, 248));
    // Between the bars (x 48..50) is neither bar's cover.
    m.setLeftValue(0);
    m.setRightValue(0);
    img = renderAtNaturalSize(&m);
    QVERIFY(isDark(img, 30, 248));
    QVERIFY(isDark(img, 65, 248));
}

// At every width, the columns the right bar's level changes and those the left
// bar's level changes are apart: neither cover reaches into the other bar.
void TstMeters::stereoCoversStayInOwnBar()
{
    NewVumeter2 m;
    // Renders at an arbitrary width but a fixed height of 200, so the check covers every layout
    // the width can produce.
    auto picture = [&m](int width, double left, double right) {
        m.resize(width, 200);
        m.setLeftValue(left);
        m.setRightValue(right);
        QImage img(width, 200, QImage::Format_ARGB32);
        img.fill(Qt::white);
        m.render(&img);
        return img;
    };
    // Marks each column in which any pixel differs between the two pictures.
    auto changedColumns = [](const QImage &a, const QImage &b) {
        QVector<bool> changed(a.width(), false);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    changed[x] = true;
        return changed;
    };
    // Dropping one bar to zero must change some columns, and never a column that dropping the
    // other bar also changes.
    for (int width = 10; width <= 160; ++width) {
        const QImage lit = picture(width, 127, 127);
        const QVector<bool> byLeft = changedColumns(lit, picture(width, 0, 127));
        const QVector<bool> byRight = changedColumns(lit, picture(width, 127, 0));
        int left = 0, right = 0;
        for (int x = 0; x < width; ++x) {
            QVERIFY2(!(byLeft[x] && byRight[x]),
                     qPrintable(QStringLiteral("width %1: column %2 belongs to both covers").arg(width).arg(x)));
            left += byLeft[x];
            right += byRight[x];
        }
        QVERIFY(left > 0 && right > 0);
    }
}

void TstMeters::plainMeterIgnoresRightValue()
{
    // Vumeter2 keeps the right level it is given but draws one bar, so the picture must not change
    // when only that level does.
    Vumeter2 m;
    m.setLeftValue(40);
    m.setText(QStringLiteral("88"));
    const QImage before = renderAtNaturalSize(&m);
    m.setRightValue(127);
    QCOMPARE(m.getRightValue(), 127.0);
    QCOMPARE(renderAtNaturalSize(&m), before);
    // The strip along the meter's bottom edge shows no caption-coloured pixels even with text set.
    QCOMPARE(captionPixels(before, QRect(20, 526, 60, 8)), 0);
}

void TstMeters::captions()
{
    SKIP_WITHOUT_TEXT();
    NewVumeter1 mono;
    mono.setText(QString());
    // The box below the bars is the caption area; with no text it has no caption-coloured pixels,
    // and with two digits it has more than 20.
    QCOMPARE(captionPixels(renderAtNaturalSize(&mono), QRect(20, 475, 60, 50)), 0);
    mono.setText(QStringLiteral("88"));
    QVERIFY(captionPixels(renderAtNaturalSize(&mono), QRect(20, 475, 60, 50)) > 20);
    // The caption sits below the bars.
    QCOMPARE(captionPixels(renderAtNaturalSize(&mono), QRect(17, 15, 65, 445)), 0);

    NewVumeter2 stereo;
    stereo.setText(QStringLiteral("ST1"));
    stereo.setFont(28);
    QVERIFY(captionPixels(renderAtNaturalSize(&stereo), QRect(20, 465, 60, 70)) > 20);
    stereo.setText(QString());
    QCOMPARE(captionPixels(renderAtNaturalSize(&stereo), QRect(20, 465, 60, 70)), 0);
    stereo.setText(QStringLiteral("M"));
    // A zero font size must not crash painting; the result is not inspected.
    stereo.setFont(0);     // a nonsense size still paints
    renderAtNaturalSize(&stereo);
    // The widget's own QFont setter must still compile alongside the meter's int setFont.
    stereo.setFont(QFont());   // the widget font setter stays reachable
}

// A new caption alone schedules no repaint; it shows up with the next level change.
void TstMeters::textWaitsForNextRepaint()
{
    NewVumeter1 m;
    m.resize(40, 200);
    PaintCounter counter;
    m.installEventFilter(&counter);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_VERIFY(counter.paints > 0);
    const int settled = settledPaints(counter);
    m.setText(QStringLiteral("S1"));
    QTest::qWait(50);
    QCOMPARE(counter.paints, settled);
    m.setLeftValue(30);
    QTRY_VERIFY(counter.paints > settled);
}

void TstMeters::sameLevelRepaintsOnlyForNewText()
{
    NewVumeter1 m;
    m.resize(40, 200);
    PaintCounter counter;
    m.installEventFilter(&counter);
    m.setLeftValue(30);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_VERIFY(counter.paints > 0);
    int settled = settledPaints(counter);
    m.setLeftValue(30);
    // 200 is clamped to 127, a real change from 30, so the count is measured again afterwards.
    m.setLeftValue(200);   // clamped to the 127 it then keeps
    settled = settledPaints(counter);
    // Both 127 and the 500 that clamps to 127 match the stored level, so neither may paint.
    m.setLeftValue(127);
    m.setLeftValue(500);
    QTest::qWait(50);
    QCOMPARE(counter.paints, settled);
    // A caption set in between still reaches the screen with an unchanged level.
    m.setText(QStringLiteral("S1"));
    // The unchanged 127 still repaints here, because a caption set since the last paint is waiting
    // to be shown.
    m.setLeftValue(127);
    QTRY_VERIFY(counter.paints > settled);
}

void TstMeters::lookChangesReachThePicture()
{
    NewVumeter1 m;
    m.setLeftValue(127);
    QImage img = renderAtNaturalSize(&m);
    // At full level the probe near the top of the bar is in the high colour, red by default.
    QVERIFY(img.pixelColor(50, 30).red() > 200);

    m.setColorHigh(QColor(0, 0, 255));
    img = renderAtNaturalSize(&m);
    QVERIFY(img.pixelColor(50, 30).blue() > 200 && img.pixelColor(50, 30).red() < 100);

    m.setColorLow(QColor(255, 0, 255));
    img = renderAtNaturalSize(&m);
    // Row 450 sits in the low end of the bar, so it picks up the new low colour.
    QVERIFY(img.pixelColor(50, 450).red() > 200 && img.pixelColor(50, 450).green() < 100);

    // Row 10 lies above the bar on the panel, so only the background colour moves it.
    const QColor panelBefore = img.pixelColor(50, 10);
    m.setColorBg(QColor(0, 0, 120));
    img = renderAtNaturalSize(&m);
    QVERIFY(img.pixelColor(50, 10) != panelBefore);
    QVERIFY(img.pixelColor(50, 10).blue() > img.pixelColor(50, 10).red() + 50);

    // Another size draws the same look stretched onto it.
    m.resize(50, 270);
    QImage half(50, 270, QImage::Format_ARGB32);
    half.fill(Qt::white);
    m.render(&half);
    // At 50 x 270 the picture is halved, so (25, 15) maps to the (50, 30) probe and shows the blue
    // high colour set earlier.
    QVERIFY(half.pixelColor(25, 15).blue() > 200);
    m.setLeftValue(0);
    half.fill(Qt::white);
    m.render(&half);
    QVERIFY(isDark(half, 25, 15));

    if (!textprobe::textRenders())
        return;
    NewVumeter2 stereo;
    stereo.setText(QStringLiteral("ST1"));
    stereo.setFont(10);
    // The same caption at font size 38 must cover more caption pixels in the bottom strip than at
    // size 10.
    const int small = captionPixels(renderAtNaturalSize(&stereo), QRect(0, 462, 100, 78));
    stereo.setFont(38);
    const int large = captionPixels(renderAtNaturalSize(&stereo), QRect(0, 462, 100, 78));
    QVERIFY(large > small);
}

QTEST_MAIN(TstMeters)
#include "tst_meters.moc"
