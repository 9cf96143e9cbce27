#include "eff_view.h"

EFF_View::EFF_View(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 28, 31, 4, parent)
{
}
