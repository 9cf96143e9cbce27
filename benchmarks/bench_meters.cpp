// Cost of one status frame on the meters: 52 strip meters of the overview page
// and the 43 meters of the title strip (NewVumeter1 for mono inputs, groups and
// auxiliary outputs, NewVumeter2 for the stereo-type channels and the main
// output) are given new levels and repainted. Prints figures; run on demand.
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <cstdio>

#include "newvumeter1.h"
#include "newvumeter2.h"
#include "vumeter2.h"

namespace {

// Counts paint events on the widgets it filters and always returns false, so each paint still
// reaches its widget.
class PaintCounter : public QObject
{
public:
    // Reset to zero before each measured series, so only that series' paints are divided by the
    // frame count.
    long paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Two top-level windows: a row of 52 Vumeter2 strips and a strip of 43 level meters indexed by
// channel, with one counter shared by both.
struct Screens {
    QWidget overview;
    QWidget title;
    QVector<Vumeter2 *> strips;          // 52
    QVector<LevelMeter *> titleMeters;   // 43, by channel
    PaintCounter counter;

    Screens(QSize overviewSize, QSize titleSize)
    {
        auto *row = new QHBoxLayout(&overview);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (int i = 0; i < 52; ++i) {
            auto *m = new Vumeter2(&overview);
            // Height is fixed to the overview's height, while the width stays free, so the row
            // layout shares the width among the 52 strips.
            m->setMinimumSize(0, overviewSize.height());
            m->setMaximumSize(16777215, overviewSize.height());
            row->addWidget(m);
            strips << m;
        }
        overview.resize(overviewSize);

        auto *strip = new QHBoxLayout(&title);
        strip->setContentsMargins(3, 3, 2, 3);
        strip->setSpacing(2);
        for (int ch = 0; ch < 43; ++ch) {
            // Indices 24 to 31 and 42 are stereo, which makes 9 NewVumeter2 and 34 NewVumeter1.
            // Stereo meters get layout stretch 3 against 2 for mono.
            const bool stereo = (ch >= 24 && ch <= 31) || ch == 42;
            LevelMeter *m = stereo ? static_cast<LevelMeter *>(new NewVumeter2(&title))
                                   : static_cast<LevelMeter *>(new NewVumeter1(&title));
            m->setText(QString::number(ch + 1));
            strip->addWidget(m, stereo ? 3 : 2);
            titleMeters << m;
        }
        title.resize(titleSize);

        // Only direct widget children get the filter, which here means the meters; the two
        // windows' own paints are not counted.
        for (QWidget *w : {&overview, &title}) {
            for (QObject *c : w->children())
                if (c->isWidgetType())
                    c->installEventFilter(&counter);
            w->show();
        }
        // Lets the first show and paint happen before any timing starts.
        QApplication::processEvents();
    }

    // What the title strip and the overview page do with one status frame.
    void applyFrame(const QVector<int> &left, const QVector<int> &right)
    {
        // Every title meter gets its left level; only the stereo ones also get the right level.
        for (int ch = 0; ch < 43; ++ch) {
            LevelMeter *m = titleMeters[ch];
            m->setLeftValue(left[ch]);
            if ((ch >= 24 && ch <= 31) || ch == 42)
                m->setRightValue(right[ch]);
        }
        for (int i = 0; i < 32; ++i)
            strips[i]->setLeftValue(left[i]);
        for (int i = 0; i < 11; ++i)
            strips[32 + i]->setLeftValue(left[32 + i]);
        // Strips 43 to 51 show the right level of the nine stereo channels: strip 43 takes
        // right[24], and strip 51 takes right[42].
        static const int second[9] = {24, 25, 26, 27, 28, 29, 30, 31, 42};
        for (int i = 0; i < 9; ++i)
            strips[43 + i]->setLeftValue(right[second[i]]);
    }
};

// Levels stay within 0 to 127 and change with each frame and channel; for n=0 and ch=1, left is 13
// and right is 45.
void makeFrame(int n, QVector<int> &left, QVector<int> &right)
{
    for (int ch = 0; ch < 43; ++ch) {
        left[ch] = (n * 7 + ch * 13) % 128;
        right[ch] = (n * 11 + ch * 5 + 40) % 128;
    }
}

void run(const char *label, QSize overviewSize, QSize titleSize)
{
    Screens s(overviewSize, titleSize);
    QVector<int> left(43), right(43);
    const int frames = 400;

    // Warm up caches (fonts, gradients).
    for (int n = 0; n < 20; ++n) {
        makeFrame(n, left, right);
        s.applyFrame(left, right);
        QApplication::processEvents();
    }

    QVector<double> total, update;
    // Drops the warm-up paints from the count.
    s.counter.paints = 0;
    for (int n = 0; n < frames; ++n) {
        makeFrame(n + 20, left, right);
        QElapsedTimer t;
        t.start();
        s.applyFrame(left, right);
        // Time taken by setting the values alone; the next split adds the repaint that
        // processEvents carries out.
        const qint64 setNs = t.nsecsElapsed();
        QApplication::processEvents();      // the scheduled repaints of both windows
        const qint64 allNs = t.nsecsElapsed();
        update << setNs / 1e6;
        total << allNs / 1e6;
    }
    // Only total is sorted, for its percentiles: with 400 frames the median is index 200 and p95
    // is index 380. The update list is only summed.
    std::sort(total.begin(), total.end());
    double sum = 0;
    for (double v : total)
        sum += v;
    double setSum = 0;
    for (double v : update)
        setSum += v;
    std::printf("%-34s overview %4dx%-3d title %4dx%-3d | per frame: mean %.3f ms, median %.3f ms, "
                "p95 %.3f ms, max %.3f ms (setting values %.4f ms) | paints/frame %.1f\n",
                label, overviewSize.width(), overviewSize.height(), titleSize.width(), titleSize.height(),
                sum / frames, total[frames / 2], total[frames * 95 / 100], total.last(),
                setSum / frames, double(s.counter.paints) / frames);

    // Silent channels: every frame carries the levels of the one before.
    QApplication::processEvents();
    s.counter.paints = 0;
    QElapsedTimer t;
    t.start();
    // left and right still hold the last measured frame, so every applyFrame here sets the same
    // values again.
    for (int n = 0; n < frames; ++n) {
        s.applyFrame(left, right);
        QApplication::processEvents();
    }
    std::printf("%-34s unchanged levels | per frame: mean %.3f ms | paints/frame %.1f\n", "",
                t.nsecsElapsed() / 1e6 / frames, double(s.counter.paints) / frames);
}

} // namespace

// Two layout sizes, each with a fresh Screens, so the meters and paint counts of the first run do
// not carry into the second.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("52 Vumeter2 + 43 title meters (34 NewVumeter1, 9 NewVumeter2), one status frame "
                "= new levels + repaint; target < 3 ms\n");
    run("window sizes of the forms", QSize(1250, 160), QSize(1306, 135));
    run("full-HD width, taller title strip", QSize(1900, 160), QSize(1900, 200));
    return 0;
}
