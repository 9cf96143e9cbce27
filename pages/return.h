#ifndef RETURN_H
#define RETURN_H

#include "inputsideeditor.h"

class Ui_Return;

// The effect return editor, channel 27: EQ, cuts, phase and routing only.
class Return : public InputSideEditor
{
    Q_OBJECT
public:
    explicit Return(Chartview *chart, QWidget *parent = nullptr);
    ~Return() override;

protected:
    QString titleCaption() const override;

private:
    Ui_Return *ui;
};

#endif // RETURN_H
