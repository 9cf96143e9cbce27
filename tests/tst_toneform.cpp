// The graphic-EQ dialog's form built on a bare dialog: its object tree,
// sizes, sheets, ranges and texts in both languages.
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>

#include "dslider.h"
#include "ui_tone.h"

#include "tst_formcheck.h"

using formcheck::rules;

namespace {

// Frequency captions of the nine bands from left to right. CaptionNames lists the labels that
// carry them, in the same order.
const char *const BandCaptions[9] = {"63Hz", "125Hz", "250Hz", "500Hz", "1KHz", "2KHz", "4KHz", "8KHz", "16KHz"};
const char *const CaptionNames[9] = {"label_2", "label_5", "label_6", "label_7", "label_8",
                                     "label_9", "label_16", "label_17", "label_18"};
// ColumnGrids are the grids set on each band's frame. Each holds the InnerGrids entry, whose rows
// 0–2 are value label, slider and caption.
const char *const ColumnGrids[9] = {"gridLayout_18", "gridLayout_25", "gridLayout_26", "gridLayout_27", "gridLayout_28",
                                    "gridLayout_29", "gridLayout_30", "gridLayout_31", "gridLayout_33"};
const char *const InnerGrids[9] = {"gridLayout_4", "gridLayout_7", "gridLayout_8", "gridLayout_9", "gridLayout_10",
                                   "gridLayout_11", "gridLayout_12", "gridLayout_32", "gridLayout_34"};
// Each pair grid stacks button p + 1 over button p + 7 in one column of gridLayout_16.
const char *const PairGrids[6] = {"gridLayout", "gridLayout_2", "gridLayout_3",
                                  "gridLayout_13", "gridLayout_14", "gridLayout_15"};

// The expected sheet of a framed panel, selected by its object name. For example,
// frameSheet("frame_2", 6) gives "QFrame#frame_2{border-radius:6px;…}".
QString frameSheet(const char *name, int radius)
{
    return QStringLiteral("QFrame#%1{border-radius:%2px;background-color: rgb(60, 60,60);"
                          "border: 1px solid rgb(100,100,100);}").arg(QLatin1String(name)).arg(radius);
}

} // namespace

class TstToneForm : public QObject
{
    Q_OBJECT

    QDialog *m_dialog = nullptr;
    // Filled once by initTestCase and read by every test except texts. texts builds its own form
    // because the language is fixed at setup.
    Ui_Tone m_ui;

    template <class T = QObject>
    T *find(const QString &name) const { return formcheck::find<T>(m_dialog, name); }

private slots:
    void initTestCase()
    {
        m_dialog = new QDialog;
        m_ui.setupUi(m_dialog);
    }
    void cleanupTestCase() { delete m_dialog; }

    // Class, parent (for a layout the widget it is set on) and layout cell of
    // every object.
    void tree_data()
    {
        // Each row is name, class, parent, layout, row and column. The layout columns of a top
        // grid are empty and -1, and a nested layout has no parent widget.
        formcheck::addPlaceColumns();
        const auto row = formcheck::addPlaceRow;
        const QString none;
        // "Tone" is the object name setupUi gives the dialog, so the top grid is found on it.
        row("gridLayout_20", "QGridLayout", "Tone", none, -1, -1);
        row("frame_3", "QFrame", "Tone", "gridLayout_20", 0, 0);
        row("gridLayout_21", "QGridLayout", "frame_3", none, -1, -1);
        row("gridLayout_19", "QGridLayout", none, "gridLayout_21", 0, 0);
        row("gridLayout_6", "QGridLayout", none, "gridLayout_19", 0, 0);
        row("frame_2", "QFrame", "frame_3", "gridLayout_6", 0, 0);
        row("gridLayout_5", "QGridLayout", "frame_2", none, -1, -1);
        row("gridLayout_17", "QGridLayout", none, "gridLayout_5", 0, 0);
        row("label_insert", "QLabel", "frame_2", "gridLayout_17", 0, 2);
        row("gridLayout_16", "QGridLayout", none, "gridLayout_17", 0, 3);
        // Pair p sits in column p of gridLayout_16, with button p + 1 in row 0 and p + 7 in row 1.
        for (int p = 0; p < 6; ++p) {
            row(PairGrids[p], "QGridLayout", none, "gridLayout_16", 0, p);
            row(QStringLiteral("toolButton_Ch%1").arg(p + 1), "QToolButton", "frame_2", PairGrids[p], 0, 0);
            row(QStringLiteral("toolButton_Ch%1").arg(p + 7), "QToolButton", "frame_2", PairGrids[p], 1, 0);
        }
        // In the strip, the selector is in column 1, the caption in 2 and the button pairs in 3.
        row("comboBox_insert_Eq", "QComboBox", "frame_2", "gridLayout_17", 0, 1);
        row("frame", "QFrame", "frame_3", "gridLayout_19", 1, 0);
        row("gridLayout_36", "QGridLayout", "frame", none, -1, -1);
        row("gridLayout_35", "QGridLayout", none, "gridLayout_36", 0, 0);
        // Band b has its frame in column b of gridLayout_35.
        for (int b = 0; b < 9; ++b) {
            const QString column = QStringLiteral("frame_EQ%1").arg(b + 1);
            row(column, "QFrame", "frame", "gridLayout_35", 0, b);
            row(ColumnGrids[b], "QGridLayout", column, none, -1, -1);
            row(InnerGrids[b], "QGridLayout", none, ColumnGrids[b], 0, 0);
            row(QStringLiteral("label_EQ%1").arg(b + 1), "QLabel", column, InnerGrids[b], 0, 0);
            row(QStringLiteral("horizontalSlider_EQ%1").arg(b + 1), "DSlider", column, InnerGrids[b], 1, 0);
            row(CaptionNames[b], "QLabel", column, InnerGrids[b], 2, 0);
        }
    }

    void tree()
    {
        const QString fault = formcheck::placeRowFault(m_dialog);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void spacer()
    {
        // The spacer sits right of the selector frame in gridLayout_6 and takes spare width
        // horizontally.
        const QString fault = formcheck::spacerFault(m_dialog, m_ui.horizontalSpacer, "gridLayout_6", 0, 1, QSize(40, 20),
                                                     QSizePolicy::Expanding, QSizePolicy::Minimum);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Nothing in column 0 of the strip: the selector is its leftmost item.
        QVERIFY(!m_ui.gridLayout_17->itemAtPosition(0, 0));
    }

    // Spacing and margins the form sets.
    void layouts_data()
    {
        QTest::addColumn<QString>("name");
        // Both spacing columns use -2 for a value the form leaves unset.
        QTest::addColumn<int>("horizontal");   // -2: not set by the form
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QString>("margins");  // as Qt reports them ("" : not set)
        QTest::newRow("gridLayout_20") << "gridLayout_20" << 0 << 0 << "0,0,0,0";
        QTest::newRow("gridLayout_21") << "gridLayout_21" << 0 << 0 << "0,0,0,0";
        // Unset margins of a nested layout are 0.
        QTest::newRow("gridLayout_19") << "gridLayout_19" << 0 << 6 << "6,0,6,0";
        QTest::newRow("gridLayout_6") << "gridLayout_6" << 0 << 0 << "6,9,0,0";
        QTest::newRow("gridLayout_5") << "gridLayout_5" << 0 << -2 << "6,6,0,6";
        QTest::newRow("gridLayout_17") << "gridLayout_17" << 0 << 0 << "0,0,0,0";
        for (int p = 0; p < 6; ++p)
            QTest::newRow(PairGrids[p]) << PairGrids[p] << -2 << 10 << (p < 5 ? "0,0,6,0" : "0,0,0,0");
        QTest::newRow("gridLayout_36") << "gridLayout_36" << 0 << 0 << "0,5,0,5";
        QTest::newRow("gridLayout_35") << "gridLayout_35" << 3 << 3 << "3,3,3,3";
        for (int b = 0; b < 9; ++b) {
            QTest::newRow(ColumnGrids[b]) << ColumnGrids[b] << 2 << 2 << "2,2,2,2";
            QTest::newRow(InnerGrids[b]) << InnerGrids[b] << 0 << 0 << "0,0,0,0";
        }
    }

    void layouts()
    {
        QFETCH(QString, name);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(QString, margins);
        auto *grid = find<QGridLayout>(name);
        QVERIFY(grid);
        const QString fault = formcheck::spacingFault(grid, horizontal, vertical, margins);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void dialog()
    {
        // Size, minimum and maximum are all 780×375, so the dialog cannot be resized.
        const QString fault =
            formcheck::topFault(m_dialog, "Tone", QSize(780, 375), QSize(780, 375), QSize(780, 375));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY((formcheck::keepsName<Ui_Tone, QDialog>()));
    }

    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QSize>("minimum");
        // Each row gives the corner radius in the sheet and the minimum size. The nine band frames
        // are at least 70 pixels wide.
        QTest::newRow("frame_3") << "frame_3" << 1 << QSize(0, 0);
        QTest::newRow("frame_2") << "frame_2" << 6 << QSize(0, 0);
        QTest::newRow("frame") << "frame" << 6 << QSize(0, 0);
        for (int b = 1; b <= 9; ++b)
            QTest::newRow(qPrintable(QStringLiteral("frame_EQ%1").arg(b)))
                << QStringLiteral("frame_EQ%1").arg(b) << 3 << QSize(70, 0);
    }

    void frames()
    {
        QFETCH(QString, name);
        QFETCH(int, radius);
        QFETCH(QSize, minimum);
        auto *f = find<QFrame>(name);
        QVERIFY(f);
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
        // Both sheets go through rules(), so they are compared in the same form.
        QCOMPARE(rules(f->styleSheet()), rules(frameSheet(qPrintable(name), radius)));
        QCOMPARE(f->minimumSize(), minimum);
        // 16777215 is Qt's widget size limit, so no maximum is set.
        QCOMPARE(f->maximumSize(), QSize(16777215, 16777215));
    }

    void selectorStrip()
    {
        QLabel *insert = m_ui.label_insert;
        QCOMPARE(insert->minimumSize(), QSize(75, 0));
        QCOMPARE(insert->maximumSize(), QSize(75, 16777215));
        QCOMPARE(insert->font().pointSize(), 16);
        // The form sets only the point size; family and weight stay at the application default.
        QCOMPARE(insert->font().family(), QFont().family());
        QCOMPARE(insert->font().bold(), QFont().bold());
        QCOMPARE(rules(insert->styleSheet()), QStringList{"{color:rgb(220,220,220);}"});
        QCOMPARE(insert->alignment(), Qt::AlignCenter);

        QComboBox *combo = m_ui.comboBox_insert_Eq;
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->minimumSize(), QSize(100, 40));
        QCOMPARE(combo->maximumSize(), QSize(16777215, 16777215));
        // The twelve entries carry no item data, so only their index identifies the EQ.
        for (int i = 0; i < 12; ++i)
            QVERIFY(!combo->itemData(i).isValid());
        QCOMPARE(rules(combo->styleSheet()),
                 (QStringList{
                     "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);"
                     "border: 1px solid rgb(50,50,50);}",
                     "QComboBox:!editable{background-color: rgb(0, 47, 83);}",
                     "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}",
                     "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}",
                     "QComboBox:on{padding-top: 3px;padding-left: 4px;}",
                     "QComboBox::down-arrow:on{top: 1px;left: 1px;}",
                     "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
                     "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}",
                     "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}",
                     "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"
                     "border-radius: 3px;}",
                 }));

        // Every channel button shares these three rules.
        const QStringList buttonRules{
            "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}",
            "QToolButton:hover{background-color: rgb(125, 248, 123);}",
            "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}",
        };
        for (int n = 1; n <= 12; ++n) {
            auto *button = find<QToolButton>(QStringLiteral("toolButton_Ch%1").arg(n));
            QCOMPARE(button->minimumSize(), QSize(70, 30));
            QCOMPARE(button->maximumSize(), QSize(16777215, 16777215));
            QCOMPARE(rules(button->styleSheet()), buttonRules);
            QVERIFY(button->icon().isNull());
            QVERIFY(!button->isCheckable());
            QVERIFY(!button->autoRaise());
        }
    }

    void bandColumns()
    {
        for (int b = 1; b <= 9; ++b) {
            auto *value = find<QLabel>(QStringLiteral("label_EQ%1").arg(b));
            QCOMPARE(value->minimumSize(), QSize(70, 25));
            QCOMPARE(value->maximumSize(), QSize(70, 25));
            QCOMPARE(value->alignment(), Qt::AlignCenter);
            QCOMPARE(rules(value->styleSheet()),
                     QStringList{"{border: 1px solid gray;border-radius: 2px;color: rgb(220,220,220);}"});

            auto *slider = find<DSlider>(QStringLiteral("horizontalSlider_EQ%1").arg(b));
            // The band sliders are vertical with range 0–240, the same range as the values the
            // store holds, with 120 in the middle.
            const QString fault = formcheck::sliderFault(slider, {Qt::Vertical, 0, 240, 50});
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(slider->minimumSize(), QSize(70, 151));
            QCOMPARE(slider->maximumSize(), QSize(70, 210));
            QCOMPARE(rules(slider->styleSheet()),
                     (QStringList{
                         "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}",
                         "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
                         "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}",
                     }));

            auto *caption = find<QLabel>(QLatin1String(CaptionNames[b - 1]));
            QCOMPARE(caption->minimumSize(), QSize(70, 0));
            QCOMPARE(caption->maximumSize(), QSize(70, 20));
            QCOMPARE(caption->alignment(), Qt::AlignCenter);
            QCOMPARE(rules(caption->styleSheet()), QStringList{"{color: rgb(220,220,220);}"});
        }
    }

    // No tab order is set: focus follows creation, the buttons pair by pair.
    void focusOrder()
    {
        // The expected order is buttons 1 and 7, 2 and 8, and so on, then the selector, then the
        // nine sliders.
        QStringList expected;
        for (int p = 1; p <= 6; ++p)
            expected << QStringLiteral("toolButton_Ch%1").arg(p) << QStringLiteral("toolButton_Ch%1").arg(p + 6);
        expected << QStringLiteral("comboBox_insert_Eq");
        for (int b = 1; b <= 9; ++b)
            expected << QStringLiteral("horizontalSlider_EQ%1").arg(b);
        QCOMPARE(formcheck::focusOrder(m_dialog, expected), expected);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("channelPrefix");
        // An empty catalogue installs no translator, so the form's stored texts are checked.
        QTest::newRow("as stored") << QString() << QStringLiteral("嵌入到") << QStringLiteral("通道");
        QTest::newRow("english") << QStringLiteral(":/translations/en.qm") << QStringLiteral("Insert")
                                 << QStringLiteral("CH");
    }

    // Only the insert caption and the channel buttons have an English entry.
    void texts()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, insert);
        QFETCH(QString, channelPrefix);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        QDialog dialog;
        Ui_Tone ui;
        ui.setupUi(&dialog);
        // The texts are set during setupUi, so removing the translator afterwards leaves them in
        // place.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(ui.label_insert->text(), insert);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(dialog.findChild<QToolButton *>(QStringLiteral("toolButton_Ch%1").arg(n))->text(),
                     channelPrefix + QString::number(n));
        for (int e = 0; e < 12; ++e)
            QCOMPARE(ui.comboBox_insert_Eq->itemText(e), QStringLiteral("EQ%1").arg(e + 1));
        for (int b = 0; b < 9; ++b) {
            // The form starts each value label at "0.0". The dialog later replaces it through
            // bandText.
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_EQ%1").arg(b + 1))->text(), QStringLiteral("0.0"));
            QCOMPARE(dialog.findChild<QLabel *>(QLatin1String(CaptionNames[b]))->text(),
                     QString::fromLatin1(BandCaptions[b]));
        }
    }

    // The arrays the dialog reaches its widgets through name the same objects.
    void members()
    {
        // The form's arrays must point at the named widgets, with index 0 holding button 1 and
        // band 1.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(m_ui.toolButton_Ch[n - 1], find<QToolButton>(QStringLiteral("toolButton_Ch%1").arg(n)));
        for (int b = 0; b < 9; ++b) {
            QCOMPARE(m_ui.band[b].slider, find<DSlider>(QStringLiteral("horizontalSlider_EQ%1").arg(b + 1)));
            QCOMPARE(m_ui.band[b].valueLabel, find<QLabel>(QStringLiteral("label_EQ%1").arg(b + 1)));
            QCOMPARE(m_ui.band[b].frame, find<QFrame>(QStringLiteral("frame_EQ%1").arg(b + 1)));
        }
    }
};

QTEST_MAIN(TstToneForm)
#include "tst_toneform.moc"
