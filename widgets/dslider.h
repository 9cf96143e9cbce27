#ifndef DSLIDER_H
#define DSLIDER_H

#include <QSlider>

// The slider of every form: double-click goes to its reset value (120 unless
// set otherwise: 0 dB on the gain scale), the wheel moves by exactly one unit, an optional upper limit is enforced when
// painting, and with ticks on both sides it draws its own scale.
class DSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DSlider(QWidget *parent = nullptr);

    // -1 removes the limit; takes effect at the next paint.
    void setLimit(int limit);
    int getLimit() const { return limit; }
    // Where a double-click puts the slider; pan sliders use their centre.
    void setResetValue(int value) { resetValue = value; }
    int getResetValue() const { return resetValue; }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawScale(QPainter &painter, const class QStyleOptionSlider &option);

    int limit;
    int resetValue = 120;
};

#endif // DSLIDER_H
