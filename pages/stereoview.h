#ifndef STEREOVIEW_H
#define STEREOVIEW_H

#include "inputsideeditor.h"

class Ui_StereoView;

// The stereo input editor, channels 24-25 (ST1, ST2): the input editor without
// copy menu, delay and effect sends; gain up to 63, phantom power hidden.
class StereoView : public InputSideEditor
{
    Q_OBJECT
public:
    explicit StereoView(Chartview *chart, QWidget *parent = nullptr);
    ~StereoView() override;

    void loadChannel(int ch) override;

protected:
    QString titleCaption() const override;

private:
    Ui_StereoView *ui;
};

#endif // STEREOVIEW_H
