// Figures of the effect pages:
//  - opening the graphic-EQ dialog with all twelve EQs loaded: from show()
//    to the dialog painted with the store's values (target under 50 ms);
//    the first opening (style sheets polished for the first time) and the
//    later ones are printed apart; choosing another EQ in the selector too.
// Prints its results; not run by CTest.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "alldata.h"
#include "tone.h"

namespace {

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void print(const char *what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-52s median %7.3f ms  best %7.3f ms  max %7.3f ms  (%zu runs, target < %.0f ms: %s)\n", what,
                median, ms.front(), ms.back(), ms.size(), target, median < target ? "met" : "MISSED");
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
    parent.show();
    if (!QTest::qWaitForWindowExposed(&parent))
        std::printf("  (window not exposed)\n");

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
    graphicEq();
    return 0;
}
