#include "stereoview.h"

StereoView::StereoView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 24, 25, 4, parent)
{
}
