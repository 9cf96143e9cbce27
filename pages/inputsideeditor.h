#ifndef INPUTSIDEEDITOR_H
#define INPUTSIDEEDITOR_H

#include "channeleditor.h"
#include "formparts.h"

class QAbstractSlider;

// The stereo, digital and return editors: four EQ bands, the cut column, the
// routing strip and the band shapes of their FormParts forms, registered with
// the ids the three share. Each adds rows of its own; an editor of
// one channel shows its title from the first language change on.
class InputSideEditor : public ChannelEditor
{
    Q_OBJECT
public:
    InputSideEditor(Chartview *chart, int firstChannel, int lastChannel, QWidget *parent);

protected:
    struct Form {
        QLabel *title;
        const FormParts::RouteStrip &routes;
        const FormParts::CutColumn &cuts;
        const FormParts::BandColumn *bands;   // four
        QScrollArea *scrollArea;
        int eqSwitchId;                       // 100; the return's is 108
    };
    // Title, bands, cuts, routing ids 0-9, the EQ switch, shapes 109-112, the scroll bar.
    void registerForm(const Form &form);

    // Pan, the aux sends with their pre/post buttons (ids 102, 103) and the
    // compressor (switch id 101): the stereo and digital editors.
    void registerSendsAndCompressor(QAbstractSlider *pan, QLabel *panLabel, const FormParts::SendRow send[2],
                                    QToolButton *compSwitch, const FormParts::ParamRow comp[4]);

    void retranslate() override;

private:
    int m_onlyChannel;   // the one channel of a single-channel editor, else -1
};

#endif // INPUTSIDEEDITOR_H
