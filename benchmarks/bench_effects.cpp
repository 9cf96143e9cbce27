// Figures of the effect pages:
//  - a program change's panel rebuild: from the mixer's program data (F2 A0)
//    reaching the main window to the effect page rebuilt (store, channel
//    reload, panel) and to its first paint (target under 10 ms);
//  - opening the graphic-EQ dialog with all twelve EQs loaded: from show()
//    to the dialog painted with the store's values (target under 50 ms);
//    the first opening (style sheets polished for the first time) and the
//    later ones are printed apart; choosing another EQ in the selector too.
// Prints its results; not run by CTest.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "alldata.h"
#include "eff_view.h"
#include "tone.h"

#include "../tests/tst_mainwindowfixture.h"
#include "bench_measure.h"

namespace {

using bench::PaintCounter;
using bench::print;

// The window cut off from its link, connected as far as it knows, showing FX1
// or FX4; each round changes the program on the PC, the mixer takes it, and
// its data arrives.
void programChange()
{
    using mwtest::WindowFixture;
    using mwtest::Probe;
    mwtest::LoopbackFolder folder;
    WindowFixture f;
    f->resize(1280, 800);
    bench::showExposed(f.get());
    f.connectMixer();
    MainView *page = Probe::mainView(f.get());

    struct Round { int ch; int type; QByteArray data; };
    const Round rounds[] = {
        {28, 2, mwtest::bytes({18, 2, 50, 40})},        // FX1 PLATE: reverb
        {28, 10, mwtest::bytes({17, 10, 100, 60})},     // FX1 WARM DELAY: echo
        {28, 13, mwtest::bytes({19, 13, 20, 90})},      // FX1 CHORUS: modulation
        {31, 7, mwtest::bytes({20, 7, 10, 30, 60})},    // FX4 KARAOKE ECHO
        {31, 1, mwtest::bytes({21, 1, 40, 100, 50})},   // FX4 HALL
        {31, 12, mwtest::bytes({22, 12, 50, 70})},      // FX4 PHASER
    };
    std::vector<double> rebuilt, shown;
    for (int run = 0; run < 120; ++run) {
        const Round &r = rounds[run % 6];
        if (AllData::currentChannel != r.ch || page->activeEditor() != page->editorFor(r.ch))
            f->enterInterface(r.ch);
        QWidget *editor = page->editorFor(r.ch);
        // The effect panel in view, as the operator has it while choosing.
        QWidget *panel = editor->findChild<QWidget *>(QStringLiteral("frame_limiter"));
        editor->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->ensureWidgetVisible(panel, 0, 0);
        PaintCounter counter;
        panel->installEventFilter(&counter);
        QCoreApplication::processEvents();

        AllData::effectChannels[r.ch - 28].effectType = r.type;
        emit page->CommunicationWrite(AllData::expectedAck(), AllData::buildCommand(CmdEffectType, r.ch, -1, -1));
        f.feed(mwtest::bytes({0xF1, 0x1F, r.ch, 0x7F}));
        const QByteArray data = mwtest::bytes({0xF2, 0xA0, 0x00, r.ch}) + r.data;
        const int paints = counter.paints;
        QElapsedTimer t;
        t.start();
        f.feed(data);
        const double rebuild = t.nsecsElapsed() / 1e6;
        while (counter.paints == paints && t.elapsed() < 2000)
            QCoreApplication::processEvents();
        const double paint = t.nsecsElapsed() / 1e6;
        if (run >= 12) {   // the first rounds polish the page for the first time
            rebuilt.push_back(rebuild);
            shown.push_back(paint);
        }
        if (!f->isEnabled())
            std::printf("  (window still disabled after round %d)\n", run);
    }
    std::printf("Effect program change, FX1 and FX4, six programs in turn\n");
    print("F2 A0 arrival to the panel rebuilt", rebuilt, 10);
    print("F2 A0 arrival to the panel shown (first paint)", shown, 10);
}

void loadAllEqs(int round)
{
    for (int e = 0; e < AllData::ToneCount; ++e) {
        for (int b = 0; b < AllData::ToneBands; ++b)
            AllData::toneGain[e][b] = (e * 17 + b * 23 + round) % 241;
        // Half of each group inserted, into channels of its own group.
        AllData::toneInsert[e] = e % 2 == 0 ? (e < 6 ? e + 1 : e + 7) : 0;
    }
}

double openOnce(Tone &tone, PaintCounter &counter)
{
    const int paints = counter.paints;
    QElapsedTimer t;
    t.start();
    tone.show();
    while (counter.paints == paints && t.elapsed() < 2000)
        QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    tone.hide();
    QCoreApplication::processEvents();
    return ms;
}

void graphicEq()
{
    QWidget parent;
    parent.resize(1000, 700);
    bench::showExposed(&parent);

    std::vector<double> first, later, choose;
    for (int run = 0; run < 5; ++run) {
        loadAllEqs(run);
        Tone tone(&parent);
        PaintCounter counter;
        tone.installEventFilter(&counter);
        first.push_back(openOnce(tone, counter));
        for (int i = 0; i < 20; ++i) {
            loadAllEqs(run * 20 + i);
            later.push_back(openOnce(tone, counter));
        }
        tone.show();
        QCoreApplication::processEvents();
        auto *selector = tone.findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"));
        for (int i = 1; i <= 24; ++i) {
            const int paints = counter.paints;
            QElapsedTimer t;
            t.start();
            selector->setCurrentIndex(i % AllData::ToneCount);
            while (counter.paints == paints && t.elapsed() < 2000)
                QCoreApplication::processEvents();
            choose.push_back(t.nsecsElapsed() / 1e6);
        }
        tone.hide();
    }
    std::printf("Graphic-EQ dialog, twelve EQs loaded (gains and insertions)\n");
    print("first opening (new dialog, to the first paint)", first, 50);
    print("later openings (to the first paint)", later, 50);
    print("choosing another EQ (to the repaint)", choose, 50);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.qpa.*=false"));
    // Colours written rgb() with an alpha make the style-sheet parser warn; only the figures matter here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    programChange();
    graphicEq();
    return 0;
}
