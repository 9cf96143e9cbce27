#ifndef AUXOUTPUTVIEW_H
#define AUXOUTPUTVIEW_H

#include "channeleditor.h"

// The auxiliary output editor, channels 40-41 (AUX1, AUX2).
// Until its form lands it shows the channel's EQ and cuts in the shared chart
// and answers the channel page like every editor.
class AuxOutputView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit AuxOutputView(Chartview *chart, QWidget *parent = nullptr);
};

#endif // AUXOUTPUTVIEW_H
