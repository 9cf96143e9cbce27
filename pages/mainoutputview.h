#ifndef MAINOUTPUTVIEW_H
#define MAINOUTPUTVIEW_H

#include "channeleditor.h"

// The main output editor, channel 42.
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class MainOutputView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit MainOutputView(Chartview *chart, QWidget *parent = nullptr);
};

#endif // MAINOUTPUTVIEW_H
