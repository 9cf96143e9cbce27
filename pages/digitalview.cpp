#include "digitalview.h"

DigitalView::DigitalView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 26, 26, 4, parent)
{
}
