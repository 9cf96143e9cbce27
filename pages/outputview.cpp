#include "outputview.h"

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 32, 39, 15, parent)
{
}
