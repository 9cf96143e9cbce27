#ifndef DDOUBLESPINBOX_H
#define DDOUBLESPINBOX_H

#include <QDoubleSpinBox>

// Q entry field: no wheel, every step reported at once as a finished edit, and
// it remembers whether the last key was Return/Enter so a confirmed entry can be
// told from an arrow step.
class DDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DDoubleSpinBox(QWidget *parent = nullptr);

    bool enterPressed() const { return enterFlag; }
    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool enterFlag;
};

#endif // DDOUBLESPINBOX_H
