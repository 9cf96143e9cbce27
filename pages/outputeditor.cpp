#include "outputeditor.h"

#include "alldata.h"
#include "ui_outputview.h"

OutputEditor::OutputEditor(Chartview *chart, int firstChannel, int lastChannel, QWidget *parent)
    : ChannelEditor(chart, firstChannel, lastChannel, OutputForm::BandCount, parent)
{
}

OutputEditor::Rows &OutputEditor::Rows::operator+=(const Rows &other)
{
    switches += other.switches;
    values += other.values;
    pushes += other.pushes;
    captions += other.captions;
    return *this;
}

OutputEditor::Rows OutputEditor::eqRows(OutputEqFrame &eq, QAbstractButton *phase)
{
    using A = Action;
    using L = Look;
    using P = Push;
    Rows rows;
    // 0 in the EQ switch means the EQ is in effect, on outputs as everywhere.
    rows.switches = {
        {100, eq.toolButton_eq_sw, CmdEqSwitch, 0, -1, A::ToggleEq, L::EqSwitch, nullptr, 0, nullptr},
        {102, phase, CmdPhase, 0, -1, A::Toggle, L::Phase, nullptr, 0, nullptr},
    };
    // The EQ switch push re-shows the shown bus's own switch whatever channel it names.
    rows.pushes = {
        {MsgLowCutFreq, true, P::LowCutFreq, 0, 0},
        {MsgHighCutFreq, true, P::HighCutFreq, 0, 0},
        {MsgLowCutType, true, P::LowCutType, 0, 0},
        {MsgHighCutType, true, P::HighCutType, 0, 0},
        {MsgEqSwitch, false, P::Buttons, 100, 0},
        {MsgEqBand, true, P::EqBand, 0, 0},
        {MsgPhase, true, P::Buttons, 102, 0},
    };
    rows.captions = {
        {eq.label_T_EQ, "均衡器"}, {eq.label_T_GAIN, "增益(dB)："}, {eq.label_T_FREQ, "频率(Hz)："},
        {eq.label_T_Q, "Q："}, {eq.label_T_HPF, "高通："}, {eq.label_T_LPF, "低通："},
    };
    return rows;
}

OutputEditor::Rows OutputEditor::compressorRows(OutputCompressorFrame &comp)
{
    using R = Role;
    using T = Text;
    // Parts of CmdCompParams: 0 threshold, 1 ratio, 2 attack, 3 release.
    Rows rows;
    rows.switches = {
        {101, comp.toolButton_comp_sw, CmdCompSwitch, 0, -1, Action::Toggle, Look::OnOff, nullptr, 0, nullptr},
    };
    rows.values = {
        {comp.horizontalSlider_Start_time, comp.label_Start_time, CmdCompParams, 0, 2, -1, T::Milliseconds, R::Focused},
        {comp.horizontalSlider_release, comp.label_release, CmdCompParams, 0, 3, -1, T::Milliseconds, R::Focused},
        {comp.horizontalSlider_Limiter, comp.label_Limiter, CmdCompParams, 0, 0, -1, T::Threshold, R::Focused},
        {comp.horizontalSlider_ratio, comp.label_ratio, CmdCompParams, 0, 1, -1, T::Ratio, R::Focused},
    };
    rows.pushes = {
        {MsgCompSwitch, true, Push::Buttons, 101, 0},
        {MsgCompParams, true, Push::Values, CmdCompParams, 0},
    };
    rows.captions = {
        {comp.label_T_COMP, "压限器"}, {comp.label_T_ATTACK, "启动时间："}, {comp.label_T_RATIO, "压缩比率："},
        {comp.label_T_RELEASE, "释放时间："}, {comp.label_T_LIMIT, "压缩阀值："},
    };
    return rows;
}

OutputEditor::Rows OutputEditor::routingRows(OutputToolBar &bar)
{
    Rows rows;
    // The buttons keep the form's texts "L" and "R"; only their look follows the store.
    rows.switches = {
        {0, bar.toolButton_to_L, CmdToMainL, 0, 0, Action::Toggle, Look::Switch, nullptr, 0, nullptr},
        {1, bar.toolButton_to_R, CmdToMainR, 1, 1, Action::Toggle, Look::Switch, nullptr, 0, nullptr},
    };
    rows.pushes = {{MsgToMain, true, Push::Buttons, 0, 2}};
    return rows;
}

void OutputEditor::registerForm(QLabel *title, OutputEqFrame &eq, QScrollArea *scroll, const Rows &rows)
{
    setTitleLabel(title);
    QVector<BandWidgets> bands;
    for (int b = 0; b < OutputForm::BandCount; ++b)
        bands.append({eq.horizontalSlider_DB[b], eq.lineEdit_EQ_DB[b], eq.lineEdit_EQ_Freq[b], eq.doubleSpinBox_Q[b]});
    setBandWidgets(bands);
    setCutWidgets({eq.comboBox_L, eq.horizontalSlider_LCut, eq.label_LCut},
                  {eq.comboBox_H, eq.horizontalSlider_HCut, eq.label_HCut});
    addSwitchRows(rows.switches);
    addValueRows(rows.values);
    setPushRows(rows.pushes);
    setCaptions(rows.captions);
    styleScrollBar(scroll);
}
