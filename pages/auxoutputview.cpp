/*
 * Sets up a ChannelEditor for channels 40-41 with fifteen EQ bands.
 */
#include "auxoutputview.h"

AuxOutputView::AuxOutputView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 40, 41, 15, parent)
{
}
