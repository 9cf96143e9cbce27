#ifndef MAINOUTPUTVIEW_H
#define MAINOUTPUTVIEW_H

#include "outputeditor.h"

class Ui_MainOutputView;

// The editor of the main output, channel 42: fifteen-band EQ with its cuts,
// compressor/limiter, phase, balance and the left and right delays.
class MainOutputView : public OutputEditor
{
    Q_OBJECT
public:
    explicit MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;

protected:
    void retranslate() override;
    QString titleCaption() const override;

private:
    Ui_MainOutputView *ui;
};

#endif // MAINOUTPUTVIEW_H
