/*
 * Checks the compiled-in images, the window icon and the translation catalogues, all by resource
 * path. The table-driven slots pair each image name with its pixel size, or with a point and the
 * colour it must have there. The icon test reads every frame of the multi-size icon. Another slot
 * walks the whole image folder and bounds the decoded size of every frame. The slots share no
 * state, so they can run in any order.
 */
#include <QtTest>
#include <QIcon>
#include <QImage>
#include <QDirIterator>
#include <QImageReader>

// Every compiled-in image is present under its exact name (style sheets and
// code refer to them by path), decodes, and has the size the pages draw with.
class TstResources : public QObject
{
    Q_OBJECT
private slots:
    void image_data();
    void image();
    void pixel_data();
    void pixel();
    void windowIcon();
    void noImageTakesQtsThreadedConversion();
    void nameWithBlankIsExact();
    void cataloguesPresent();
};

static QString imagePath(const QString &name)
{
    // Every image lives under this one prefix. The name is appended unchanged, so a blank or a
    // change of case in it must match the resource exactly.
    return QStringLiteral(":/new/prefix1/image/") + name;
}

void TstResources::image_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    struct Row { const char *name; int w, h; };
    static const Row rows[] = {
        {"ic_usb.png", 20, 20}, {"Wifi-128.png", 20, 20},
        {"skip-previous.png", 20, 20}, {"skip-previous-hover.png", 20, 20},
        {"play.png", 20, 20}, {"play_hover.png", 20, 20},
        {"pause.png", 20, 20}, {"pause_hover.png", 20, 20},
        {"skip-next.png", 20, 20}, {"skip-next_hover.png", 20, 20},
        {"record.png", 20, 20}, {"record_hover.png", 20, 20},
        {"record_stop.png", 20, 20}, {"record_stop_hover.png", 20, 20},
        {"cycle.png", 26, 20}, {"cycle_hover.png", 26, 20},
        {"repeat.png", 26, 20}, {"repeat_hover.png", 26, 20},
        {"shuffling.png", 26, 20}, {"shuffling_hover.png", 26, 20},
        {"Fader.png", 46, 80}, {"Fader_hover .png", 46, 80},
        {"STGEQ_Fader_H.png", 32, 16}, {"STGEQ_Fader_Red.png", 16, 32},
        {"button2.png", 15, 13},
        {"up.png", 14, 14}, {"down.png", 14, 14},
        {"arrow_sans_down_black.png", 32, 32},
        {"P47.png", 128, 128}, {"Home.png", 32, 32},
        {"button.png", 15, 13}, {"press.png", 15, 13},
        {"arrow_sans_down.png", 32, 32}, {"arrow_sans_up_black.png", 32, 32},
    };
    // Each row's file name is also its data tag, so a failure names the file.
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QSize(r.w, r.h);
}

void TstResources::image()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = imagePath(name);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), size);
    // An image stored without transparency fails here even when its size is right.
    QVERIFY(img.hasAlphaChannel());
}

void TstResources::pixel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Colours the pages rely on: grey drop-down arrow on a clear ground, clear
    // borders around stretched handles, the middle line of the fader caps.
    QTest::newRow("arrow grey") << "arrow_sans_down_black.png" << QPoint(16, 14) << QColor(150, 150, 150);
    QTest::newRow("arrow ground") << "arrow_sans_down_black.png" << QPoint(0, 0) << QColor(0, 0, 0, 0);
    QTest::newRow("arrow points down") << "arrow_sans_down_black.png" << QPoint(16, 28) << QColor(0, 0, 0, 0);
    QTest::newRow("fader line dark") << "Fader.png" << QPoint(23, 40) << QColor(40, 40, 40);
    QTest::newRow("fader hover line red") << "Fader_hover .png" << QPoint(23, 40) << QColor(230, 30, 30);
    QTest::newRow("fader border clear") << "Fader.png" << QPoint(0, 0) << QColor(0, 0, 0, 0);
    QTest::newRow("h handle centre white") << "STGEQ_Fader_H.png" << QPoint(16, 8) << QColor(255, 255, 255);
    QTest::newRow("h handle border clear") << "STGEQ_Fader_H.png" << QPoint(0, 0) << QColor(0, 0, 0, 0);
    QTest::newRow("red handle centre white") << "STGEQ_Fader_Red.png" << QPoint(8, 16) << QColor(255, 255, 255);
    QTest::newRow("red handle border clear") << "STGEQ_Fader_Red.png" << QPoint(15, 31) << QColor(0, 0, 0, 0);
    QTest::newRow("pan knob cream") << "button2.png" << QPoint(2, 6) << QColor(245, 235, 205);
    QTest::newRow("pan knob grip brown") << "button2.png" << QPoint(7, 6) << QColor(110, 70, 35);
    QTest::newRow("play hover differs") << "play_hover.png" << QPoint(8, 10) << QColor(0, 160, 230);
}

void TstResources::pixel()
{
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // Converting to ARGB32 gives every stored format, palette or not, one pixel layout. That makes
    // the alpha and channels from pixelColor comparable with the table's colours.
    const QImage img = QImage(imagePath(name)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    const QColor got = img.pixelColor(at);
    // Alpha is compared exactly, first. For a clear pixel the colour channels mean nothing, so the
    // check stops there. For example, "arrow ground" expects alpha 0 and returns after this
    // comparison.
    QCOMPARE(got.alpha(), colour.alpha());
    if (colour.alpha() == 0)
        return;
    // Each channel may be off by up to 3. For example, (152, 148, 150) passes against (150, 150,
    // 150). A failure prints the colour it actually read.
    const int tol = 3;
    QVERIFY2(qAbs(got.red() - colour.red()) <= tol && qAbs(got.green() - colour.green()) <= tol
                 && qAbs(got.blue() - colour.blue()) <= tol,
             qPrintable(got.name()));
}

void TstResources::windowIcon()
{
    const QString path = imagePath(QStringLiteral("P47.ico"));
    QVERIFY(QFile::exists(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("ico"));
    // The count must be six, and after sorting the sides must be exactly 16, 24, 32, 48, 64 and
    // 128. So a repeated size fails even when the count is right.
    QCOMPARE(reader.imageCount(), 6);
    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.hasAlphaChannel());
        // Rounded corners are clear, the centre is drawn.
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(argb.pixel(img.width() / 2, img.height() / 2)), 255);
        sides << img.width();
    }
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 24, 32, 48, 64, 128}));

    // QIcon must report each frame's size as available, so every size the reader found can be
    // picked when the icon is drawn.
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : sides)
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
}

// Qt 5.15 converts an image of two 64 KB segments or more on its thread pool,
// and the pool's hand-back can write into the caller's stack after the caller
// has returned: no image of ours, no frame of the icon, is that large.
void TstResources::noImageTakesQtsThreadedConversion()
{
    // The limit is 2 × 65536 = 131072 bytes, counted at 4 bytes per pixel. A 128×128 frame is
    // 65536 bytes and passes; a 256×256 frame is 262144 bytes and fails.
    constexpr qsizetype ThreadedFrom = 2 * (1 << 16);
    QDirIterator it(QStringLiteral(":/new/prefix1/image"));
    int frames = 0;
    while (it.hasNext()) {
        QImageReader reader(it.next());
        // A reader that reports no image count is still read once. Frame 0 is read where the
        // reader already stands, and each later frame needs a successful jump.
        for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
            QVERIFY(i == 0 || reader.jumpToImage(i));
            const QImage img = reader.read();
            QVERIFY2(!img.isNull(), qPrintable(it.filePath()));
            const qsizetype bytes = qsizetype(img.width()) * img.height() * 4;
            QVERIFY2(bytes < ThreadedFrom, qPrintable(QStringLiteral("%1 frame %2: %3 bytes")
                                                          .arg(it.filePath()).arg(i).arg(bytes)));
            ++frames;
        }
    }
    // Requiring more than 30 frames makes a wrong folder path fail rather than pass on an empty
    // loop. The image table alone lists 34 PNG files.
    QVERIFY(frames > 30);
}

void TstResources::nameWithBlankIsExact()
{
    QVERIFY(QFile::exists(imagePath(QStringLiteral("Fader_hover .png"))));
    // Only the spelling with a blank before the dot exists, so a path written without the blank
    // finds nothing.
    QVERIFY(!QFile::exists(imagePath(QStringLiteral("Fader_hover.png"))));
}

void TstResources::cataloguesPresent()
{
    for (const char *p : {":/translations/ch.qm", ":/translations/en.qm"}) {
        QFile f(QString::fromLatin1(p));
        QVERIFY2(f.open(QIODevice::ReadOnly), p);
        // Requiring more than 1000 bytes rules out a catalogue that opens but is empty or nearly
        // so.
        QVERIFY(f.size() > 1000);
    }
}

QTEST_MAIN(TstResources)
#include "tst_resources.moc"
