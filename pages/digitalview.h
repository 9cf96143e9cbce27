#ifndef DIGITALVIEW_H
#define DIGITALVIEW_H

#include "inputsideeditor.h"

class Ui_DigitalView;

// The digital input editor, channel 26: EQ, cuts, pan, the aux sends, routing
// and the compressor; no gain, phantom power, gate, delay or effect sends.
class DigitalView : public InputSideEditor
{
    Q_OBJECT
public:
    explicit DigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~DigitalView() override;

protected:
    QString titleCaption() const override;

private:
    Ui_DigitalView *ui;
};

#endif // DIGITALVIEW_H
