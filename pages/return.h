#ifndef RETURN_H
#define RETURN_H

#include "channeleditor.h"

// The effect return editor, channel 27.
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class Return : public ChannelEditor
{
    Q_OBJECT
public:
    explicit Return(Chartview *chart, QWidget *parent = nullptr);
};

#endif // RETURN_H
