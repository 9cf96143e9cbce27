/*
 * Tests the custom slider, combo box, double spin box, list view and item delegate, checking
 * values, emitted signals and painted pixels. Input comes from synthetic events sent straight to
 * each widget or through render. The anonymous-namespace helpers build wheel and double-click
 * events at the widget centre and render into a magenta-filled image, so most cases work on hidden
 * widgets. Only the list view cases show windows. Fusion is set once in initTestCase because the
 * pixel probes and the plain-slider comparisons depend on the style's geometry.
 */
#include <QtTest>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "dslider.h"
#include "itemdelegate.h"

namespace {

// Delivers one wheel event at the widget centre with the given angle delta and no pixel delta;
// sendEvent runs the widget's handler synchronously, so no shown window is needed.
void sendWheel(QWidget *w, QPoint angle)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent ev(pos, w->mapToGlobal(pos.toPoint()), QPoint(), angle, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

bool sendDoubleClick(QWidget *w)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent ev(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A new mouse event starts accepted, so it is marked ignored first; the returned flag is then
    // true only if the widget's handler accepted it.
    ev.ignore();
    QApplication::sendEvent(w, &ev);
    return ev.isAccepted();
}

QImage renderWidget(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    // Magenta first, so any pixel the widget leaves unpainted is a fixed, visible colour in
    // comparisons.
    img.fill(QColor(255, 0, 255));
    w->render(&img);
    return img;
}

// Opaque colour for comparing with QImage::pixel on ARGB32 images, whose result includes alpha
// 255.
QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

// A popup list of 120 x 200 on screen, laid out.
bool showList(DListView &view, QStringListModel &model)
{
    view.setModel(&model);
    view.resize(120, 200);
    view.show();
    // Returns false instead of failing here so the caller's QVERIFY reports the failure in its own
    // case.
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    // Lets pending layout and scroll bar updates run before the caller inspects visibility and
    // ranges.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

// Each case builds its own widgets on the stack, so nothing carries over between cases except the
// style set in initTestCase.
class TstWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void sliderDefaults();
    void sliderDoubleClick_data();
    void sliderDoubleClick();
    void sliderWheel_data();
    void sliderWheel();
    void sliderWheelAtIntegerLimits();
    void sliderLimitAppliesWhenPainted();
    void sliderLimitBelowMinimum();
    void sliderScale_data();
    void sliderScale();
    void sliderPaintsAsPlainSlider_data();
    void sliderPaintsAsPlainSlider();

    void comboIgnoresWheel();

    void spinEnterAndSteps();
    void spinStepAtBounds();
    void spinIgnoresWheel();

    void listViewSetup();
    void listViewScrollBarsAsNeeded();
    void listViewCompanion();

    void delegateHighlightAndText();
    void delegateDropsFocusFrame();
};

void TstWidgets::initTestCase()
{
    // One fixed style so the groove geometry and the plain-slider comparison are stable.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Pins the constructor's settings: vertical, range 0..99, steps 1 and 10, tracking on, and a limit
// of -1. The inherits and qobject_cast checks need DSlider's own class name in the meta-object
// system.
void TstWidgets::sliderDefaults()
{
    QWidget parent;
    DSlider s(&parent);
    QCOMPARE(s.parentWidget(), &parent);
    QCOMPARE(s.orientation(), Qt::Vertical);
    QCOMPARE(s.minimum(), 0);
    QCOMPARE(s.maximum(), 99);
    QCOMPARE(s.singleStep(), 1);
    QCOMPARE(s.pageStep(), 10);
    QCOMPARE(s.value(), 0);
    QVERIFY(s.hasTracking());
    QCOMPARE(s.getLimit(), -1);
    QVERIFY(s.inherits("DSlider"));
    QVERIFY(qobject_cast<DSlider *>(static_cast<QObject *>(&s)));
}

// Each row gives the range, an optional reset value, the value before the double-click, the value
// after it and the number of valueChanged signals. The default reset value of 120 is clamped into
// the range: 0..100 gives 100, 0..73 gives 73, and 130..200 gives 130.
void TstWidgets::sliderDoubleClick_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("reset");   // -1: the default
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("emitted");
    QTest::newRow("range 0..100 goes to the top") << 0 << 100 << -1 << 0 << 100 << 1;
    QTest::newRow("fader 0..250 to 120") << 0 << 250 << -1 << 0 << 120 << 1;
    QTest::newRow("gain 0..240 from above") << 0 << 240 << -1 << 200 << 120 << 1;
    QTest::newRow("pan 0..200 to 120 by default") << 0 << 200 << -1 << 100 << 120 << 1;
    QTest::newRow("pan 0..200 with its centre") << 0 << 200 << 100 << 160 << 100 << 1;
    QTest::newRow("reset value bounded by the range") << 0 << 73 << 100 << 10 << 73 << 1;
    QTest::newRow("gain 0..73 bounded") << 0 << 73 << -1 << 10 << 73 << 1;
    QTest::newRow("range above 120 to its minimum") << 130 << 200 << -1 << 150 << 130 << 1;
    QTest::newRow("already at 120 emits nothing") << 0 << 250 << -1 << 120 << 120 << 0;
}

void TstWidgets::sliderDoubleClick()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, reset);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(int, emitted);
    DSlider s(nullptr);
    // 120 is the reset value before any setter runs.
    QCOMPARE(s.getResetValue(), 120);
    if (reset >= 0)
        s.setResetValue(reset);
    s.resize(30, 200);
    // The range is set before the value, because the default 0..99 would clamp a start such as 160
    // to 99.
    s.setRange(minimum, maximum);
    s.setValue(start);
    QSignalSpy spy(&s, &QAbstractSlider::valueChanged);
    // The slider itself must accept the double-click.
    QVERIFY(sendDoubleClick(&s));
    QCOMPARE(s.value(), expected);
    // The slider position must move with the value, so the handle is drawn at the reset value as
    // well.
    QCOMPARE(s.sliderPosition(), expected);
    QCOMPARE(spy.count(), emitted);
    if (emitted)
        QCOMPARE(spy.last().at(0).toInt(), expected);
}

// One notch moves exactly one unit whatever the delta's size or the single step. A positive delta
// on either axis moves up, while a negative or zero delta moves down. At the range ends the value
// stays put.
void TstWidgets::sliderWheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("one notch up") << 50 << 1 << QPoint(0, 120) << 51;
    QTest::newRow("large delta still one") << 50 << 1 << QPoint(0, 1200) << 51;
    QTest::newRow("single step ignored") << 50 << 10 << QPoint(0, 120) << 51;
    QTest::newRow("down") << 50 << 1 << QPoint(0, -120) << 49;
    QTest::newRow("tiny positive delta") << 50 << 1 << QPoint(0, 1) << 51;
    QTest::newRow("zero delta counts as down") << 50 << 1 << QPoint(0, 0) << 49;
    QTest::newRow("horizontal wheel") << 50 << 1 << QPoint(120, 0) << 51;
    QTest::newRow("at maximum") << 100 << 1 << QPoint(0, 120) << 100;
    QTest::newRow("at minimum") << 0 << 1 << QPoint(0, -120) << 0;
}

// Stepping by one at the ends of the full int range must neither overflow nor wrap: up from the
// maximum and down from the minimum stay put, and one notch up from the minimum gives minimum + 1.
void TstWidgets::sliderWheelAtIntegerLimits()
{
    DSlider s(nullptr);
    s.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    s.setValue(std::numeric_limits<int>::max());
    sendWheel(&s, QPoint(0, 120));
    QCOMPARE(s.value(), std::numeric_limits<int>::max());
    s.setValue(std::numeric_limits<int>::min());
    sendWheel(&s, QPoint(0, -120));
    QCOMPARE(s.value(), std::numeric_limits<int>::min());
    sendWheel(&s, QPoint(0, 120));
    QCOMPARE(s.value(), std::numeric_limits<int>::min() + 1);
}

void TstWidgets::sliderWheel()
{
    QFETCH(int, start);
    QFETCH(int, singleStep);
    QFETCH(QPoint, angle);
    QFETCH(int, expected);
    DSlider s(nullptr);
    s.resize(30, 200);
    s.setRange(0, 100);
    s.setSingleStep(singleStep);
    s.setValue(start);
    QSignalSpy spy(&s, &QAbstractSlider::valueChanged);
    sendWheel(&s, angle);
    QCOMPARE(s.value(), expected);
    // A signal is expected only when the value actually moved, so rows clamped at a range end
    // expect none.
    QCOMPARE(spy.count(), expected == start ? 0 : 1);
}

// setLimit only records the ceiling, and the value is pulled down to it when the slider paints, so
// the case drives painting with render and checks the value and signals between paints.
void TstWidgets::sliderLimitAppliesWhenPainted()
{
    DSlider s(nullptr);
    s.resize(30, 200);
    s.setRange(0, 100);
    s.setValue(80);
    QSignalSpy spy(&s, &QAbstractSlider::valueChanged);

    s.setLimit(50);
    QCOMPARE(s.getLimit(), 50);
    QCOMPARE(s.value(), 80);   // not before the next paint
    QCoreApplication::processEvents();
    QCOMPARE(s.value(), 80);   // a hidden slider is not painted
    QCOMPARE(spy.count(), 0);

    // render paints even a hidden slider, which applies the limit: 80 drops to 50 with one
    // valueChanged(50).
    renderWidget(&s);
    QCOMPARE(s.value(), 50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 50);

    // At the limit it paints normally and emits nothing.
    renderWidget(&s);
    QCOMPARE(s.value(), 50);
    QCOMPARE(spy.count(), 1);

    // A limit of -1 switches the ceiling off, so 90 survives the next paint.
    s.setLimit(-1);
    s.setValue(90);
    renderWidget(&s);
    QCOMPARE(s.value(), 90);
}

// A limit of 5 lies below the minimum of 10, so the paint clamps the value to 10, not 5, and emits
// once.
void TstWidgets::sliderLimitBelowMinimum()
{
    DSlider s(nullptr);
    s.resize(30, 200);
    s.setRange(10, 100);
    s.setValue(80);
    s.setLimit(5);
    QSignalSpy spy(&s, &QAbstractSlider::valueChanged);
    const QImage limited = renderWidget(&s);
    QCOMPARE(s.value(), 10);
    QCOMPARE(spy.count(), 1);
    // The handle is drawn at the clamped value, exactly where a plain slider at the minimum has it.
    QSlider plain;
    plain.resize(30, 200);
    plain.setRange(10, 100);
    plain.setValue(10);
    QCOMPARE(limited, renderWidget(&plain));
    // A second paint at the clamped value must not emit again.
    renderWidget(&s);
    QCOMPARE(spy.count(), 1);
}

// Each row gives a widget height and the rows that must hold a major line (grey 150), a minor line
// (grey 100) or neither.
void TstWidgets::sliderScale_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("major");
    QTest::addColumn<QList<int>>("minor");
    QTest::addColumn<QList<int>>("blank");
    // Height 360: 360 - 40 = 320 over eight steps puts majors 40 apart from 20 to 340, with minors
    // a quarter step apart at 30, 40 and 50 in each gap; nothing follows the last major, so 341
    // and 350 stay blank.
    QTest::newRow("height 360") << 360
        << QList<int>{20, 60, 100, 140, 180, 220, 260, 300, 340}
        << QList<int>{30, 40, 50, 70, 80, 90, 290, 310, 320, 330}
        << QList<int>{21, 25, 35, 59, 61, 339, 341, 350};
    // 88 - 40 = 48: step 6, minor 1.5, truncated: 21, 23, 24 after each major line.
    QTest::newRow("height 88") << 88
        << QList<int>{20, 26, 32, 38, 62, 68}
        << QList<int>{21, 23, 24, 27, 29, 30, 63, 65, 66}
        << QList<int>{22, 28, 70, 80};
}

void TstWidgets::sliderScale()
{
    QFETCH(int, height);
    QFETCH(QList<int>, major);
    QFETCH(QList<int>, minor);
    QFETCH(QList<int>, blank);
    DSlider s(nullptr);
    s.resize(100, height);
    s.setRange(0, 250);
    s.setValue(250);      // handle at the top, out of the probed gap rows below
    s.setTickPosition(QSlider::TicksBothSides);
    s.setTickInterval(1000);  // keeps the style's own tick marks off the probed rows
    // One paint is captured, and every probe below reads this image.
    const QImage img = renderWidget(&s);

    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = s.orientation();
    opt.maximum = s.maximum();
    opt.minimum = s.minimum();
    opt.tickPosition = s.tickPosition();
    opt.sliderPosition = s.sliderPosition();
    opt.sliderValue = s.value();
    opt.singleStep = s.singleStep();
    opt.pageStep = s.pageStep();
    // The option is filled the way the slider fills its own, so the style returns the groove
    // rectangle it actually draws.
    const QRect groove = s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, &s);
    // Five pixels left of the groove lies the gap between the edge scale and the groove, and
    // keeping it above 2 keeps it apart from the edge column probed at x = 2.
    const int inGap = groove.left() - 5;
    QVERIFY(inGap > 2);

    for (int y : major) {
        // Major and minor lines span both edges of the 100-pixel width, at x = 2 and x = 97.
        QCOMPARE(img.pixel(2, y), rgb(150, 150, 150));
        QCOMPARE(img.pixel(97, y), rgb(150, 150, 150));
        if (y > 60)  // below the handle the major lines cross the gap beside the groove
            QCOMPARE(img.pixel(inGap, y), rgb(150, 150, 150));
    }
    for (int y : minor) {
        QCOMPARE(img.pixel(2, y), rgb(100, 100, 100));
        QCOMPARE(img.pixel(97, y), rgb(100, 100, 100));
        // Minor lines stop before the gap beside the groove; in these rows only major lines reach
        // it.
        QVERIFY(img.pixel(inGap, y) != rgb(100, 100, 100));
    }
    for (int y : blank) {
        // Blank rows must show neither scale grey at the edge.
        QVERIFY(img.pixel(2, y) != rgb(100, 100, 100));
        QVERIFY(img.pixel(2, y) != rgb(150, 150, 150));
    }
}

// No row uses TicksBothSides, so DSlider must paint exactly like a QSlider in every one.
void TstWidgets::sliderPaintsAsPlainSlider_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("orientation");
    QTest::newRow("no ticks vertical") << int(QSlider::NoTicks) << int(Qt::Vertical);
    QTest::newRow("ticks above") << int(QSlider::TicksAbove) << int(Qt::Vertical);
    QTest::newRow("ticks below horizontal") << int(QSlider::TicksBelow) << int(Qt::Horizontal);
    QTest::newRow("pan slider") << int(QSlider::NoTicks) << int(Qt::Horizontal);
}

void TstWidgets::sliderPaintsAsPlainSlider()
{
    QFETCH(int, ticks);
    QFETCH(int, orientation);
    DSlider d(nullptr);
    QSlider q;
    // Both sliders get identical settings through the QSlider interface, so any picture difference
    // comes from DSlider's own painting.
    for (QSlider *s : {static_cast<QSlider *>(&d), &q}) {
        s->setOrientation(Qt::Orientation(orientation));
        s->setTickPosition(QSlider::TickPosition(ticks));
        s->setRange(0, 200);
        s->setValue(77);
        s->resize(orientation == Qt::Vertical ? QSize(60, 300) : QSize(300, 60));
    }
    // The style settles its tick colour after the first paint of a process; compare settled pictures.
    renderWidget(&d);
    renderWidget(&q);
    QCOMPARE(renderWidget(&d), renderWidget(&q));

    // With its own scale the picture differs.
    d.setTickPosition(QSlider::TicksBothSides);
    q.setTickPosition(QSlider::TicksBothSides);
    // With TicksBothSides on both, DSlider's own scale appears and the pictures must differ.
    QVERIFY(renderWidget(&d) != renderWidget(&q));
}

// Wheel events in either direction and of any size leave the index alone and emit nothing. The
// last programmatic change proves the spy is live.
void TstWidgets::comboIgnoresWheel()
{
    QWidget parent;
    DComboBox c(&parent);
    QCOMPARE(c.parentWidget(), &parent);
    // Three entries, so from index 1 a wheel step could move either way.
    c.addItems({QString(), QString(), QString()});
    c.setCurrentIndex(1);
    QSignalSpy spy(&c, QOverload<int>::of(&QComboBox::currentIndexChanged));
    sendWheel(&c, QPoint(0, 120));
    sendWheel(&c, QPoint(0, -120));
    sendWheel(&c, QPoint(0, -1200));
    QCOMPARE(c.currentIndex(), 1);
    QCOMPARE(spy.count(), 0);
    c.setCurrentIndex(2);
    QCOMPARE(spy.count(), 1);
}

// Range 0.3..15.0 with one decimal and a step of 0.1; PageUp and PageDown step by ten single
// steps, 1.0.
static void setupQBox(DDoubleSpinBox &box)
{
    box.setDecimals(1);
    box.setMinimum(0.3);
    box.setMaximum(15.0);
    box.setSingleStep(0.1);
}

// Follows enterPressed through typed input, key steps, stepBy and an arrow click. Enter or Return
// sets it and any other key clears it. Every step here emits editingFinished exactly once.
void TstWidgets::spinEnterAndSteps()
{
    DDoubleSpinBox box(nullptr);
    QVERIFY(!box.enterPressed());
    setupQBox(box);
    box.setValue(1.0);
    QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);

    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("2.5"));
    // Typed digits do not set the flag; only the Enter key does.
    QVERIFY(!box.enterPressed());
    QTest::keyClick(&box, Qt::Key_Enter);
    // Enter commits the typed text and emits editingFinished once.
    QCOMPARE(box.value(), 2.5);
    QVERIFY(box.enterPressed());
    QCOMPARE(finished.count(), 1);

    // An arrow-button step after Enter still reports the flag; it changes only on a key.
    box.stepBy(1);
    // A step from code: 2.5 + 0.1 = 2.6 emits editingFinished, though no key was pressed, and
    // keeps the flag Enter set.
    QCOMPARE(box.value(), 2.6);
    QCOMPARE(finished.count(), 2);
    QVERIFY(box.enterPressed());

    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.value(), 2.7);
    QCOMPARE(finished.count(), 3);
    QVERIFY(!box.enterPressed());

    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(box.enterPressed());
    QCOMPARE(finished.count(), 4);

    // PageDown steps by ten single steps: 2.7 - 1.0 = 1.7, and as a non-Enter key it clears the
    // flag.
    QTest::keyClick(&box, Qt::Key_PageDown);
    QCOMPARE(box.value(), 1.7);
    QCOMPARE(finished.count(), 5);
    QVERIFY(!box.enterPressed());

    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 1.6);
    QCOMPARE(finished.count(), 6);

    // A click on the up arrow is one step, reported once.
    box.resize(90, 26);
    // The option is built like the spin box's own, so the style returns the up-button rectangle
    // the click must hit.
    QStyleOptionSpinBox opt;
    opt.initFrom(&box);
    opt.frame = true;
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                      | QStyle::SC_SpinBoxEditField;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, &box);
    QVERIFY(!up.isEmpty());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, up.center());
    // 1.6 + 0.1 = 1.7, reported with a single editingFinished.
    QCOMPARE(box.value(), 1.7);
    QCOMPARE(finished.count(), 7);
    QVERIFY(!box.enterPressed());
}

// At 14.8, PageUp would reach 15.8, so it clamps to 15.0 and reports once. At the maximum a
// further Up neither changes the value nor emits, and the same holds for Down at the minimum of
// 0.3.
void TstWidgets::spinStepAtBounds()
{
    DDoubleSpinBox box(nullptr);
    setupQBox(box);
    box.setValue(14.8);
    QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(&box, Qt::Key_PageUp);     // would pass the maximum
    QCOMPARE(box.value(), 15.0);
    QCOMPARE(finished.count(), 1);
    QTest::keyClick(&box, Qt::Key_Up);         // at the maximum the base does not step
    QCOMPARE(box.value(), 15.0);
    QCOMPARE(finished.count(), 1);

    box.setValue(0.3);
    // Cleared after setValue, so only signals from the Down press are counted.
    finished.clear();
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 0.3);
    QCOMPARE(finished.count(), 0);
}

// Wheel turns in either direction must change nothing, so neither valueChanged nor editingFinished
// fires.
void TstWidgets::spinIgnoresWheel()
{
    DDoubleSpinBox box(nullptr);
    setupQBox(box);
    box.resize(80, 24);
    box.setValue(1.0);
    QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
    QSignalSpy changed(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    sendWheel(&box, QPoint(0, 120));
    sendWheel(&box, QPoint(0, -240));
    QCOMPARE(box.value(), 1.0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(changed.count(), 0);
}

// Checks the constructor's scroll bar policies and exact stylesheet, that the two slots are
// harmless without a companion, and that a combo box given the view as its popup deletes it along
// with itself.
void TstWidgets::listViewSetup()
{
    DListView view(nullptr);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Written out here on its own: the exact text the popup lists are styled with.
    const QString expected = QStringLiteral(
        "QScrollBar:vertical    {        width:14px;        background:rgba(68,68,68,0%);        margin:0px 0px 0px 0px ;        padding-top:14px;        padding-bottom:14px;    }"
        "    QScrollBar::handle:vertical    {        width:10px;        background:rgba(0,0,0,25%);        margin:0px 2px;        border-radius:4px;        min-height:20;    }"
        "    QScrollBar::handle:vertical:hover    {        background:rgba(0,0,0,50%);     }"
        "    QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical    {        border:2px solid rgba(255,255,255,0);        background-color: rgba(255,255,255,0);    }"
        "    QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover    {        border:1px solid rgba(255,255,255,0);    }"
        "    QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical    {        background:rgba(0,0,0,0%);        border-radius:5px;    }"
        "    QScrollBar::handle:vertical:pressed    {         background:rgba(0,0,0,50%)    }"
        "    QScrollBar::up-arrow:vertical    {        border-image: url(:/new/prefix1/image/up.png);        subcontrol-position:top;    }"
        "    QScrollBar::down-arrow:vertical    {        border-image: url(:/new/prefix1/image/down.png);        subcontrol-position:bottom;     }");
    QCOMPARE(view.verticalScrollBar()->styleSheet(), expected);
    // No companion is attached by default.
    QVERIFY(view.getCompanionScrollBar() == nullptr);
    // Without a companion the two slots do nothing.
    view.rangeChanged(0, 50);
    view.ScrollBarValueChanged(10);
    QCOMPARE(view.verticalScrollBar()->value(), 0);

    // A combo box takes the view over.
    auto *combo = new DComboBox(nullptr);
    auto *popup = new DListView(nullptr);
    QPointer<DListView> watch(popup);
    combo->setView(popup);
    QCOMPARE(combo->view(), popup);
    delete combo;
    // The guarded pointer turns null when the view is destroyed, proving the combo box deleted it.
    QVERIFY(watch.isNull());
}

// With three entries no vertical bar shows. With a hundred long entries in a 200-pixel list the
// vertical bar appears, while the horizontal one stays hidden even though each entry is wider than
// the list.
void TstWidgets::listViewScrollBarsAsNeeded()
{
    QStringList few{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QStringLiteral("a rather long entry that is wider than the list %1").arg(i);
    for (const QStringList &items : {few, many}) {
        QStringListModel model(items);
        DListView view(nullptr);
        QVERIFY(showList(view, model));
        QCOMPARE(view.verticalScrollBar()->isVisible(), items.size() > 10);
        QVERIFY(!view.horizontalScrollBar()->isVisible());
    }
}

// A companion scroll bar mirrors the list's range and page step and hides when the range collapses
// to 0..0. It moves the list only while its slider is held down. The view must forget it once it
// is destroyed.
void TstWidgets::listViewCompanion()
{
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QString::number(i);
    QStringListModel model(many);
    DListView view(nullptr);
    QVERIFY(showList(view, model));
    QScrollBar *own = view.verticalScrollBar();
    // A hundred rows overflow the 200-pixel list, so the own bar has a range to mirror.
    QVERIFY(own->maximum() > 0);

    QWidget holder;
    auto *companion = new QScrollBar(Qt::Vertical, &holder);
    holder.show();
    // Attaching copies the range and page step at once, without waiting for a range change.
    view.setCompanionScrollBar(companion);
    QCOMPARE(companion->minimum(), own->minimum());
    QCOMPARE(companion->maximum(), own->maximum());
    QCOMPARE(companion->pageStep(), own->pageStep());
    QVERIFY(companion->isVisible());

    // Called directly as the list's own bar would signal it; an empty range hides the companion.
    view.rangeChanged(0, 0);
    QVERIFY(!companion->isVisible());
    view.rangeChanged(own->minimum(), own->maximum());
    QVERIFY(companion->isVisible());

    // Only a drag of the companion scrolls the list.
    companion->setValue(5);
    // A plain setValue is not a drag, so the list stays at 0.
    QCOMPARE(own->value(), 0);
    companion->setSliderDown(true);
    companion->setValue(7);
    // With the slider held down, as during a drag, the value reaches the list.
    QCOMPARE(own->value(), 7);
    companion->setSliderDown(false);

    delete companion;
    // Destroying the companion clears the view's pointer, and the slots then do nothing: the list
    // stays at 7.
    QVERIFY(view.getCompanionScrollBar() == nullptr);
    view.rangeChanged(0, 10);
    view.ScrollBarValueChanged(3);
    QCOMPARE(own->value(), 7);
}

namespace {

// One text row and an option with distinctive colours (red text, blue highlighted text, green
// highlight), so the painted pixels show which palette roles the delegate uses.
struct DelegateScene {
    QStandardItemModel model;
    QStyleOptionViewItem option;
    QModelIndex index;
    DelegateScene()
    {
        model.appendRow(new QStandardItem(QStringLiteral("WWWW")));
        index = model.index(0, 0);
        option.rect = QRect(0, 0, 80, 20);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.palette.setColor(QPalette::Text, Qt::red);
        option.palette.setColor(QPalette::HighlightedText, Qt::blue);
        option.palette.setColor(QPalette::Highlight, Qt::green);
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationSize = QSize(16, 16);
        option.showDecorationSelected = true;
    }
    // Paints the single index into a white 80 x 20 image with the stored option plus extra state
    // flags, so one scene can be compared across states and delegates.
    QImage paint(const QItemDelegate &delegate, QStyle::State extra) const
    {
        QImage img(80, 20, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // A copy, so added flags never leak into later paints of the same scene.
        QStyleOptionViewItem opt(option);
        opt.state |= extra;
        delegate.paint(&p, opt, index);
        return img;
    }
};

} // namespace

void TstWidgets::delegateHighlightAndText()
{
    DelegateScene scene;
    ItemDelegate delegate;

    // Unselected: text in opaque black, whatever the option's text colour.
    const QImage plain = scene.paint(delegate, QStyle::State_None);
    // Every non-white pixel must be grey with equal channels: red text from the palette would
    // fail, and black antialiased over white stays neutral. More than 10 inked pixels prove text
    // was drawn.
    int inked = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor c = plain.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            ++inked;
            QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "text is not black");
        }
    QVERIFY(inked > 10);

    // Selected: black at alpha 90 over white (laid once for the row and once for the
    // text cell), a neutral grey instead of the option's green.
    const QImage selected = scene.paint(delegate, QStyle::State_Selected);
    // Pixels near the row's right corners show only the fill. Black at alpha 90 over white 255
    // gives 255 * 165 / 255 = 165 for one layer and 165 * 165 / 255 ≈ 107 for two, so 100..165
    // accepts either; the option's green would fail the equal-channel test.
    for (const QPoint &pt : {QPoint(78, 1), QPoint(78, 18)}) {
        const QColor c = selected.pixelColor(pt);
        QVERIFY(c.red() == c.green() && c.green() == c.blue());
        QVERIFY(c.red() >= 100 && c.red() <= 165);
    }
    // The highlighted-text colour is the option's own.
    bool blueText = false;
    // A pixel clearly bluer than red can only come from the option's blue highlighted-text colour.
    for (int y = 0; y < selected.height() && !blueText; ++y)
        for (int x = 0; x < selected.width() && !blueText; ++x) {
            const QColor c = selected.pixelColor(x, y);
            blueText = c.blue() > c.red() + 40;
        }
    QVERIFY(blueText);

    // The delegate can be owned by its view.
    auto *owner = new QObject;
    // Constructed with a parent, the delegate is destroyed along with it.
    QPointer<ItemDelegate> owned(new ItemDelegate(owner));
    delete owner;
    QVERIFY(owned.isNull());
}

// A focused item must paint exactly like an unfocused one, selected or not. QItemDelegate in the
// same scene does differ, which shows that the comparison can see a focus frame.
void TstWidgets::delegateDropsFocusFrame()
{
    DelegateScene scene;
    ItemDelegate delegate;
    QItemDelegate standard;
    for (QStyle::State state : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_Selected)}) {
        const QImage focused = scene.paint(delegate, state | QStyle::State_HasFocus);
        QCOMPARE(focused, scene.paint(delegate, state));
        // The standard delegate does draw something for the focus.
        QVERIFY(scene.paint(standard, state | QStyle::State_HasFocus) != scene.paint(standard, state));
    }
}

// A full application object, because widgets are created, shown and rendered.
QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
