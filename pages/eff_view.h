#ifndef EFF_VIEW_H
#define EFF_VIEW_H

#include "channeleditor.h"

// The effect processor editor, channels 28-31 (FX1-FX4).
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class EFF_View : public ChannelEditor
{
    Q_OBJECT
public:
    explicit EFF_View(Chartview *chart, QWidget *parent = nullptr);
};

#endif // EFF_VIEW_H
