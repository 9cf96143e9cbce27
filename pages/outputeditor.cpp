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
    captions += other.captions;
    return *this;
}

OutputEditor::Rows OutputEditor::eqRows(OutputEqFrame &eq, QAbstractButton *phase)
{
    using A = Action;
    using L = Look;
    Rows rows;
    // 0 in the EQ switch means the EQ is in effect, on outputs as everywhere.
    // An output page follows only its own bus's pushes (OwnChannel), but the
    // EQ switch re-shows the shown bus's own whatever channel the push names.
    rows.switches = {
        {100, eq.toolButton_eq_sw, CmdEqSwitch, 0, -1, A::ToggleEq, L::EqSwitch, nullptr, 0, nullptr},
        {102, phase, CmdPhase, 0, -1, A::Toggle, L::Phase, nullptr, 0, nullptr, OwnChannel},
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
    // Own bus only, as the rest of an output page.
    rows.switches = {
        {101, comp.toolButton_comp_sw, CmdCompSwitch, 0, -1, Action::Toggle, Look::OnOff, nullptr, 0, nullptr,
         OwnChannel},
    };
    rows.values = {
        {comp.horizontalSlider_Start_time, comp.label_Start_time, CmdCompParams, 0, 2, -1, T::Milliseconds, R::Focused,
         OwnChannel},
        {comp.horizontalSlider_release, comp.label_release, CmdCompParams, 0, 3, -1, T::Milliseconds, R::Focused,
         OwnChannel},
        {comp.horizontalSlider_Limiter, comp.label_Limiter, CmdCompParams, 0, 0, -1, T::Threshold, R::Focused,
         OwnChannel},
        {comp.horizontalSlider_ratio, comp.label_ratio, CmdCompParams, 0, 1, -1, T::Ratio, R::Focused, OwnChannel},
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
    // The buttons keep the form's texts "L" and "R"; only their look follows
    // the store, and only its own bus's pushes.
    rows.switches = {
        {0, bar.toolButton_to_L, CmdToMainL, 0, 0, Action::Toggle, Look::Switch, nullptr, 0, nullptr, OwnChannel},
        {1, bar.toolButton_to_R, CmdToMainR, 1, 1, Action::Toggle, Look::Switch, nullptr, 0, nullptr, OwnChannel},
    };
    return rows;
}

void OutputEditor::registerForm(QLabel *title, OutputEqFrame &eq, QScrollArea *scroll, const Rows &rows)
{
    setTitleLabel(title);
    QVector<BandWidgets> bands;
    for (int b = 0; b < OutputForm::BandCount; ++b)
        bands.append({eq.horizontalSlider_DB[b], eq.lineEdit_EQ_DB[b], eq.lineEdit_EQ_Freq[b], eq.doubleSpinBox_Q[b]});
    setBandWidgets(bands);
    // The filter types follow only their own bus's pushes, as the rest of the page.
    setCutWidgets({eq.comboBox_L, eq.horizontalSlider_LCut, eq.label_LCut, OwnChannel},
                  {eq.comboBox_H, eq.horizontalSlider_HCut, eq.label_HCut, OwnChannel});
    addSwitchRows(rows.switches);
    addValueRows(rows.values);
    setCaptions(rows.captions);
    styleScrollBar(scroll);
}
