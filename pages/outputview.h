#ifndef OUTPUTVIEW_H
#define OUTPUTVIEW_H

#include "channeleditor.h"

// The group output editor, channels 32-39 (SUB1-SUB8).
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class OutputView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit OutputView(Chartview *chart, QWidget *parent = nullptr);
};

#endif // OUTPUTVIEW_H
