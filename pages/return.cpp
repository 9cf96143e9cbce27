#include "return.h"

Return::Return(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 27, 27, 4, parent)
{
}
