#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include "channeleditor.h"

class Ui_InputView;

// The editor of the 24 mono inputs, channels 0-23: gain, phantom power,
// delay, pan, gate, compressor, four-band EQ with its shapes, cuts, effect
// and aux sends, routing and the copy menu, all as rows of the editor base.
class InputView : public ChannelEditor
{
    Q_OBJECT
public:
    explicit InputView(Chartview *chart, QWidget *parent = nullptr);
    ~InputView() override;

protected:
    void retranslate() override;
    QString titleCaption() const override;

private:
    void rebuildCopyMenu();

    Ui_InputView *ui;
};

#endif // INPUTVIEW_H
