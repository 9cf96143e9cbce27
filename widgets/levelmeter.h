#ifndef LEVELMETER_H
#define LEVELMETER_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

// Common body of the vertical level meters. The concrete meters differ only in
// their geometry, which they hand over as a table; all drawing happens in a
// logical 100 x 540 window stretched onto the widget.
class LevelMeter : public QWidget
{
    Q_OBJECT
public:
    // Drawing table of a concrete meter, in logical units.
    struct Bar {
        QRectF full;          // gradient bar
        double overlayWidth;  // dark cover over the unlit top
        double tickLeft;      // tick line x range; tickLeft >= tickRight means none
        double tickRight;
    };
    struct Geometry {
        double panelRoundness;
        bool caption;
        QRectF captionRect;
        double gradientEnd;
        double barHeight;
        bool roundedBars;
        QColor overlay;
        int barCount;       // 1 or 2; the second bar shows rightValue
        Bar bars[2];
    };

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    double getLeftValue() const { return leftValue; }
    double getRightValue() const { return rightValue; }
    double getMinValue() const { return minValue; }
    double getMaxValue() const { return maxValue; }
    int getValueDim() const { return valueDim; }
    QColor getColorBg() const { return colorBg; }
    QColor getColorValue() const { return colorValue; }
    QColor getColorHigh() const { return colorHigh; }
    QColor getColorMid() const { return colorMid; }
    QColor getColorLow() const { return colorLow; }
    QColor getColorText() const { return colorText; }
    QString getText() const { return text; }

    // Lit height of a level in logical units: 0 for an empty range, never outside
    // 0..bar height even for a level stored before the range changed.
    double litHeight(double value) const;

    // Draws the two pictures a paint copies from, for the present size and
    // look, ahead of the first paint (e.g. while the meter waits out of sight).
    void prepareLayers() { ensureLayers(); }

public slots:
    void setColorBg(const QColor &color);
    void setColorValue(const QColor &color);
    void setColorHigh(const QColor &color);
    void setColorLow(const QColor &color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(const QString &caption);

protected:
    LevelMeter(const Geometry &geometry, const QColor &background, const QString &caption,
               QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter &painter);
    void drawValue(QPainter &painter);
    void drawCovers(QPainter &painter);
    void drawTicks(QPainter &painter);
    void drawBars(QPainter &painter);
    virtual int captionPointSize() const { return 38; }
    // Drops the cached picture after a change of look; repaints when asked.
    void changed(bool repaint);

    double leftValue;
    double rightValue;
    double minValue;
    double maxValue;
    int valueDim;
    QColor colorBg;
    QColor colorValue;
    QColor colorHigh;
    QColor colorMid;
    QColor colorLow;
    QColor colorText;
    QString text;

private:
    double clamped(double value) const;
    void setLevel(double &level, double value);

    void ensureLayers();
    void coverRows(QPainter &painter, const Bar &bar, double lit, int from, int to);

    // The picture changes with the levels only in how far each bar is covered.
    // The fully lit and the fully covered picture are drawn once per size and
    // look; a repaint then copies rows from them instead of rasterising shapes,
    // which keeps a screen full of meters cheap at the mixer's meter rate.
    QImage litLayer;
    QImage darkLayer;
    bool layerValid = false;

    const Geometry &geometry;
};

#endif // LEVELMETER_H
