#ifndef TST_CHARTPROBE_H
#define TST_CHARTPROBE_H

// Opens the chart's internals to its tests.

#include "widgets/chartview.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QtTest>

class ChartProbe : public Chartview
{
public:
    using Chartview::Chartview;

    using Chartview::bandColors;
    using Chartview::bandCurve;
    using Chartview::bandPolygon;
    using Chartview::bandRects;
    using Chartview::bands;
    using Chartview::basePixmap;
    using Chartview::candidates;
    using Chartview::cutRects;
    using Chartview::cutResponse;
    using Chartview::bandValue;
    using Chartview::bypass;
    using Chartview::freqToX;
    using Chartview::gainToY;
    using Chartview::gridPixmap;
    using Chartview::highCutQ;
    using Chartview::infoPos;
    using Chartview::infoText;
    using Chartview::leftQDrag;
    using Chartview::leftQRects;
    using Chartview::lowCutQ;
    using Chartview::pixelsPerDb;
    using Chartview::pixelsPerLn;
    using Chartview::plotBottom;
    using Chartview::plotHeight;
    using Chartview::plotLeft;
    using Chartview::plotRight;
    using Chartview::plotTop;
    using Chartview::plotWidth;
    using Chartview::redrawAll;
    using Chartview::rightQDrag;
    using Chartview::rightQRects;
    using Chartview::shownPixmap;
    using Chartview::sumCurve;
    using Chartview::sumPolygon;
    using Chartview::widgetWidth;
    using Chartview::zeroDbY;

    QImage shown() const { return shownPixmap.toImage().convertToFormat(QImage::Format_RGB32); }
    QImage grid() const { return gridPixmap.toImage().convertToFormat(QImage::Format_RGB32); }

    static void resetSelection() { s_selectedIndex = NoSelection; }

    // x and y of a band point as the chart places it.
    QPoint bandPoint(int band) const { return bandRects[band].center().toPoint(); }
    // A pixel of a band point's disc above its number, clear of the digits in any font.
    QRgb pointFill(const QImage &img, int band) const { return img.pixel(bandPoint(band) - QPoint(0, 6)); }
};

namespace chartprobe {

// A block of `count` bands, all at 1 kHz, 0 dB, Q 1, cuts at 20 Hz / 20 kHz, type 0.
inline ChartBands flatBands(int count)
{
    ChartBands b;
    for (int i = 0; i < ChartBands::MaxBands; ++i) {
        b.freq[i] = 1000;
        b.q[i] = 1;
    }
    b.lowCutFreq = 20;
    b.highCutFreq = 20000;
    b.count = count;
    return b;
}

// Loads a block the way the channel editors do.
inline void load(Chartview &chart, const ChartBands &b)
{
    chart.setCutHandlesEnabled(true);
    chart.setHighCutVisible(true);
    chart.setLowCutVisible(true);
    chart.setReady(false);
    chart.setBands(b);
    chart.setBypass(false);
    chart.setLowCutType(b.lowCutType);
    chart.setHighCutType(b.highCutType);
    chart.setReady(true);
}

inline bool isGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100; }
inline bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 100 && qBlue(c) < 100; }
inline bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
// The band area's translucent red pattern over the dark background.
inline bool isShade(QRgb c) { return qRed(c) > qGreen(c) + 40 && qRed(c) > qBlue(c) + 40 && qRed(c) < 200; }

inline int countPixels(const QImage &img, const QRect &r, bool (*pred)(QRgb))
{
    int n = 0;
    const QRect area = r & img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// QTest::mouseMove cannot carry held buttons to a widget in Qt 5, so moves are sent directly.
inline void moveWith(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace chartprobe

#endif // TST_CHARTPROBE_H
