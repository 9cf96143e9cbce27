#include "mainoutputview.h"

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 42, 42, 15, parent)
{
}
