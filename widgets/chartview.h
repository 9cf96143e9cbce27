#ifndef CHARTVIEW_H
#define CHARTVIEW_H

#include "chartbands.h"
#include "geq_param.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QVector>
#include <QHash>
#include <QImage>
#include <QWidget>

class QPainter;

// The EQ and cut-filter response chart: +12..-24 dB over 20 Hz..20 kHz (log),
// the summed response, each band's area, band points, cut handles, the selected
// band's Q handles and an info line. The operator drags points and handles; the
// editors load a channel's bands and follow the drags through the signals.
class Chartview : public QWidget
{
    Q_OBJECT

public:
    enum Selection {
        NoSelection = -1,
        LowCutHandle = 100,
        HighCutHandle = 200
    };

    explicit Chartview(QWidget *parent = nullptr);

    void setBands(ChartBands block);
    ChartBands getBands() const;
    void setReady(bool on);
    void select(int index);
    static int selectedIndex();

    void setGain(float db);
    void setFreq(float hz);
    void setQ(float q);
    // setGain, setFreq and setQ at once, with one redraw (a pushed band).
    void setSelectedBand(float db, float hz, float q);
    void setBandType(int band, int type);
    void setLowCutType(int type);
    void setHighCutType(int type);
    void setBypass(bool on);
    bool isBypassed() const { return bypass; }
    void setCutHandlesEnabled(bool on);
    void setLowCutVisible(bool on);
    void setHighCutVisible(bool on);

    int cutFreqToSlider(int side) const;
    int setCutFromSlider(int side, int position);
    void setSelectedCutFrequency(int side, int hz);

signals:
    void valueChange(GEQ_Param param);
    void RangeChange();
    void selectChang(int index);
    void sizeChange();

public slots:
    void timerPaintIcon();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Model and geometry.
    void setBandFrequency(int band, int hz);
    void setCutFrequency(int side, int hz);
    void computeLayout();
    float freqToX(float f) const;
    // x of a frequency given as its natural logarithm.
    float lnToX(double lnF) const;
    float gainToY(float g) const;
    QPointF toPoint(float f, float g) const;
    // At or beyond the plot's edges: 20 Hz / 20 kHz.
    int frequencyAtX(float x) const;
    // A selection that names a band in use (0..count-1).
    bool isBandSelection(int index) const;
    static bool isCutSelection(int index);

    // Responses.
    void initCutSections(int side);
    void setFilterType(int type, int side);
    float cutResponse(float f) const;
    float bandValue(int band, float f) const;
    void sumCurve();
    void bandCurve(int band);

    // Drawing.
    void initBandColors();
    QColor bandColor(int band) const;
    void drawGrid();
    void redrawAll();
    void redraw();
    void repaintChart();
    void startShown(const QPixmap &source);
    void rebuildBase(int selection);
    void drawBandArea(QPainter &painter);
    void drawSumCurve(QPainter &painter);
    void drawCurvePiece(QPainter &painter, const QPolygonF &piece);
    void markDrawn(const QRectF &r);
    void drawMarkers(QPainter &painter, int band, bool selected, int penWidth);
    void drawArrow(QPainter &painter, QPoint from, QPoint to);
    static const QFont &markerFont();
    const QImage &bandPointSprite(int band, int phase);
    // The handle is drawn: its side is visible and the block has enough bands.
    bool cutHandleDrawn(int side) const;
    void drawCutHandles(QPainter &painter, int side, bool highlighted, int penWidth);
    QString infoText() const;
    void drawInfo(QPainter &painter);
    void drawBypass(QPainter &painter);

    // Mouse.
    int hitTest(QPointF p);
    void extendRegion(const QRectF &r);
    void clearCandidates();
    bool candidateUsable(int index) const;
    static bool rectContains(const QRectF &r, QPointF p);

    static int s_selectedIndex;

    ChartBands bands;
    int dbTop = 12;
    int dbBottom = -24;
    QPoint outerMargin;
    float marginLeft = 20;
    float marginRight = 10;
    float marginBottom = 15;
    float marginTop = 10;
    float widgetWidth = -1;
    float widgetHeight = -1;
    float plotLeft = 0;
    float plotTop = 0;
    float plotWidth = 0;
    float plotHeight = 0;
    int plotRight = 0;
    int plotBottom = 0;
    float pixelsPerDb = 0;
    float pixelsPerLn = 0;
    float zeroDbY = 0;
    QPointF infoPos;
    int gridFontSize = 8;
    int dbLabelWidth = 20;
    float lowCutQ[4] = {};
    float highCutQ[4] = {};
    QPolygonF sumPolygon;
    QPolygonF bandPolygon;
    QPolygonF segment;
    float lastX = -1;
    float lastY = -1;
    QPixmap gridPixmap;
    QPixmap basePixmap;
    QPixmap shownPixmap;
    QColor bandColors[16];
    QRectF bandRects[ChartBands::MaxBands];
    QRectF rightQRects[ChartBands::MaxBands];
    QRectF leftQRects[ChartBands::MaxBands];
    QRectF cutRects[2];
    QList<int> candidates;
    QRectF candidateRegion;
    QPoint pressPos;
    float qAtPress = 0;
    float savedGain[15] = {};
    bool ready = true;
    bool bypass = false;
    bool cutHandlesEnabled = true;
    bool lowCutVisible = true;
    bool highCutVisible = true;
    bool rightQDrag = false;
    bool leftQDrag = false;
    bool pressed = false;
    bool grabbed = false;
    static constexpr int SpriteHalf = 10;
    QHash<int, QImage> pointSprites;
    // What redraw drew over basePixmap last time (shownPixmap equals the base elsewhere).
    // Per 32-pixel column, the rows drawn: cheap to grow and to walk.
    struct DirtyStrips
    {
        static constexpr int Width = 32;
        QSize bounds;
        QVector<int> top;
        QVector<int> bottom;
        void reset(QSize size);
        void add(const QRect &r);
        void add(const DirtyStrips &other);
        QVector<QRect> rects() const;
    };
    DirtyStrips overlayStrips;
    DirtyStrips drawnStrips;
    bool overlayOnBase = false;
    bool tracking = false;
};

#endif // CHARTVIEW_H
