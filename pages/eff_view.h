#ifndef EFF_VIEW_H
#define EFF_VIEW_H

#include "channeleditor.h"

struct EffectChannelData;
class QMenu;
class Ui_EFF_View;

// The effect processor editor, channels 28-31 (FX1-FX4): the effect program
// (one of sixteen types, or a user program kept in the mixer) with the
// parameters of its type, the sends to the main output and SUB1-SUB8, the
// four-band EQ and the cuts, and saving the processor as a user program.
// Processors 1-3 share one list of types, processor 4 has its own.
class EFF_View : public ChannelEditor
{
    Q_OBJECT
public:
    enum : int { UserProgramCount = 20, FirstUserProgram = 17, SendCount = 9 };

    explicit EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    void loadChannel(int ch) override;

    // The parameter panel for list index typeIndex of the processor shown:
    // ranges, values, labels, which sliders are live and their looks.
    void setupParamPanel(int typeIndex);
    void setParamRanges(int typeIndex);
    void loadParamValues();

    // The save menu of the save button (entries User-1 .. User-20).
    QMenu *saveMenu() const { return m_saveMenu; }

private slots:
    void SaveMenu_slot(int num);
    void allSliderSlot_mode(int num);
    void on_comboBox_UserMode_currentIndexChanged(int index);
    void on_comboBox_effect_mode_currentIndexChanged(int index);

protected:
    QString titleCaption() const override;
    void retranslate() override;
    void showOwnRow(int id) override;

private:
    EffectChannelData *record() const;
    int kind() const;
    // The effect-type list of the processor shown, its type, user program and panel.
    void loadProgram();
    void showParam(int n);
    // Ids of the rows the editor shows itself.
    enum : int { ProgramRow = 0, FirstParamRow = 1 };
    void buildSaveMenu();

    Ui_EFF_View *ui;
    QMenu *m_saveMenu = nullptr;
};

#endif // EFF_VIEW_H
