#ifndef STEREOVIEW_H
#define STEREOVIEW_H

#include "channeleditor.h"

// The stereo input editor, channels 24-25 (ST1, ST2).
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class StereoView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit StereoView(Chartview *chart, QWidget *parent = nullptr);
};

#endif // STEREOVIEW_H
