// The title strip's form: where each meter and caption sits in the band and
// how the band shares its width, which the window's top row depends on.
#include <QtTest>

#include <QGridLayout>
#include <QLabel>
#include <QTranslator>

#include "newvumeter1.h"
#include "newvumeter2.h"
#include "titelalllevel.h"

namespace {

// Column of channel ch in the band's one-row grid.
int meterColumn(int ch)
{
    // Channels 0–27 sit in columns 1–28, 28–31 in 31–34, 32–41 in 37–46, and 42 in 47. The skipped
    // columns hold the IN caption (0), a filler and the FX caption (29, 30), a filler and the OUT
    // caption (35, 36), and two fillers (48, 49). For example, channel 28 goes to 28 + 3 = 31.
    if (ch < 28)
        return ch + 1;
    if (ch < 32)
        return ch + 3;
    if (ch < 42)
        return ch + 5;
    return 47;
}

// Finds a widget, or a nested layout such as a caption's cell, among the grid's items. It returns
// the item's column only when the item is in row 0 and spans a single cell. It returns -1 when the
// item is absent or spans more than one cell, so a wrong span also fails the comparison.
int columnOf(QGridLayout *grid, QObject *item)
{
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *it = grid->itemAt(i);
        if (it->widget() == item || it->layout() == item) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return row == 0 && rowSpan == 1 && columnSpan == 1 ? column : -1;
        }
    }
    return -1;
}

} // namespace

class TitelAllLevelTest : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        TitelAllLevel strip;
        QCOMPARE(strip.objectName(), QStringLiteral("TitelAllLevel"));
        // The strip has a fixed design size, so the top row of the window can lay it out against
        // known numbers.
        QCOMPARE(strip.size(), QSize(1306, 135));
        auto *band = strip.findChild<QWidget *>(QStringLiteral("widget"));
        QVERIFY(band);
        QVERIFY(band->styleSheet().contains(QLatin1String("background-color: rgb(40, 40,40);")));
        auto *outer = strip.findChild<QGridLayout *>(QStringLiteral("gridLayout_3"));
        QVERIFY(outer);
        QCOMPARE(outer->contentsMargins(), QMargins(3, 3, 2, 3));
        // Of the outer grid's three columns, the third takes 30 of every 34 parts of the spare
        // width.
        QCOMPARE(QList<int>({outer->columnStretch(0), outer->columnStretch(1), outer->columnStretch(2)}),
                 QList<int>({3, 1, 30}));

        auto *grid = strip.findChild<QGridLayout *>(QStringLiteral("gridLayout_8"));
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 50);
        QCOMPARE(grid->rowCount(), 1);
        QList<int> stretches;
        for (int c = 0; c < 50; ++c)
            stretches << grid->columnStretch(c);
        // The expected stretches, built column by column: 4 for the IN caption, 2 for each of
        // columns 1–24, then twelve listed values for columns 25–36, 2 for each of columns 37–46,
        // then 3, 20 and 0 for columns 47–49. That makes 1 + 24 + 12 + 10 + 3 = 50 entries, one
        // per grid column.
        QList<int> expected{4};
        for (int c = 1; c <= 24; ++c)
            expected << 2;
        expected << 3 << 3 << 3 << 3 << 3 << 5 << 3 << 3 << 3 << 3 << 3 << 4;
        for (int c = 37; c <= 46; ++c)
            expected << 2;
        expected << 3 << 20 << 0;
        QCOMPARE(stretches, expected);

        // All 43 meters must be children of the band and sit in the column that meterColumn gives.
        for (int ch = 0; ch < 43; ++ch) {
            QWidget *m = strip.meter(ch);
            QVERIFY(m);
            QCOMPARE(m->parentWidget(), band);
            QCOMPARE(columnOf(grid, m), meterColumn(ch));
        }
        // The fillers take the gaps that meterColumn leaves between the meter groups and after the
        // last meter.
        const struct { const char *name; int column; } fillers[] = {
            {"widget_12", 29}, {"widget_3", 35}, {"widget_2", 48}, {"widget_1", 49},
        };
        for (const auto &f : fillers)
            QCOMPARE(columnOf(grid, strip.findChild<QWidget *>(QLatin1String(f.name))), f.column);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("in") << "label_T_CH3" << "gridLayout_9" << 0 << "IN";
        QTest::newRow("fx") << "label_T_CH3_2" << "gridLayout_10" << 30 << "FX";
        QTest::newRow("out") << "label_T_CH3_3" << "gridLayout_11" << 36 << "OUT";
    }

    // The captions are the same in both languages: neither catalogue has the
    // strip's context.
    void captions()
    {
        QFETCH(QString, label);
        QFETCH(QString, layout);
        QFETCH(int, column);
        QFETCH(QString, text);
        // The translator is installed only while the strip is built, because its texts are set at
        // construction. The checks therefore see whatever that construction produced, even after
        // removal.
        for (const char *catalogue : {":/translations/ch.qm", ":/translations/en.qm"}) {
            QTranslator translator;
            QVERIFY(translator.load(QLatin1String(catalogue)));
            QCoreApplication::installTranslator(&translator);
            TitelAllLevel strip;
            QCoreApplication::removeTranslator(&translator);
            auto *caption = strip.findChild<QLabel *>(label);
            QVERIFY(caption);
            QCOMPARE(caption->text(), text);
            QCOMPARE(caption->font().pointSize(), 10);
            QVERIFY(caption->font().bold());
            QCOMPARE(caption->alignment(), Qt::AlignCenter);
            QCOMPARE(caption->styleSheet(), QStringLiteral("color: rgb(247, 247, 247);"));
            auto *cell = strip.findChild<QGridLayout *>(layout);
            QVERIFY(cell);
            QCOMPARE(cell->indexOf(caption), 0);
            // The caption's cell layout must itself sit in the band grid's IN, FX or OUT column.
            QCOMPARE(columnOf(strip.findChild<QGridLayout *>(QStringLiteral("gridLayout_8")), cell), column);
            QCOMPARE(strip.windowTitle(), QStringLiteral("Form"));
        }
    }
};

QTEST_MAIN(TitelAllLevelTest)
#include "tst_titelalllevel.moc"
