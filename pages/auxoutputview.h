#ifndef AUXOUTPUTVIEW_H
#define AUXOUTPUTVIEW_H

#include "outputeditor.h"

class Ui_AuxOutputView;

// The editor of the auxiliary outputs AUX1 and AUX2, channels 40-41: fifteen-band
// EQ with its cuts, the EQ switch and the phase. The form's routing and copy
// buttons are hidden; the routing still follows the store.
class AuxOutputView : public OutputEditor
{
    Q_OBJECT
public:
    explicit AuxOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~AuxOutputView() override;

protected:
    void retranslate() override;
    QString titleCaption() const override;
    // The mixer has no copy between auxiliary outputs: the entries do nothing.
    void copyShownChannelTo(int target) override;

private:
    void rebuildCopyMenu();

    Ui_AuxOutputView *ui;
};

#endif // AUXOUTPUTVIEW_H
