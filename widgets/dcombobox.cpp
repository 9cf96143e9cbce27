/*
 * Combo box whose empty wheel handler stops wheel turns changing its selection.
 */
#include "dcombobox.h"

DComboBox::DComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void DComboBox::wheelEvent(QWheelEvent *)
{
}
