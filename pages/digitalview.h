#ifndef DIGITALVIEW_H
#define DIGITALVIEW_H

#include "channeleditor.h"

// The digital input editor, channel 26.
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class DigitalView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit DigitalView(Chartview *chart, QWidget *parent = nullptr);
};

#endif // DIGITALVIEW_H
