#ifndef OUTPUTVIEW_H
#define OUTPUTVIEW_H

#include "outputeditor.h"

class Ui_OutputView;

// The editor of the eight output groups SUB1-SUB8, channels 32-39: fifteen-band
// EQ with its cuts, compressor/limiter, delay, phase, routing to main left and
// right, the (hidden) MF value and the copy of one group onto another.
class OutputView : public OutputEditor
{
    Q_OBJECT
public:
    explicit OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;

    void loadChannel(int ch) override;

protected:
    void retranslate() override;
    QString titleCaption() const override;

private:
    void rebuildCopyMenu();

    Ui_OutputView *ui;
};

#endif // OUTPUTVIEW_H
