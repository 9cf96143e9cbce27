/*
 * Double spin box that ignores the wheel, reports each step as a finished edit and records
 * Return/Enter presses.
 */
#include "ddoublespinbox.h"

#include <QKeyEvent>

DDoubleSpinBox::DDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent), enterFlag(false)
{
}

void DDoubleSpinBox::wheelEvent(QWheelEvent *)
{
}

void DDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Any other key clears the flag again.
    enterFlag = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QDoubleSpinBox::keyPressEvent(event);
}

void DDoubleSpinBox::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
    emit editingFinished();
}
