/*
 * Builds the editor for the 24 mono inputs from its designer form and registers every widget with
 * the ChannelEditor base. The rows cover four EQ bands, both cut columns, routing, EQ and dynamics
 * switches, band shapes and phantom power. They also cover the gain, delay, pan, send, compressor
 * and gate values. After registration the base drives the widgets through each row's command and
 * indexes. The copy menu is built here in code and rebuilt on every language change, before the
 * base retranslates.
 */
#include "inputview.h"

#include "alldata.h"
#include "ui_inputview.h"

// One editor serves channels 0 to 23.
InputView::InputView(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, 0, 23, 4, parent)
    , ui(new Ui_InputView)
{
    // The form must exist before any ui member is handed to the base below.
    ui->setupUi(this);
    setTitleLabel(ui->label_title);
    setBandWidgets({
        {ui->horizontalSlider_DB1, ui->lineEdit_EQ_DB1, ui->lineEdit_EQ_Freq1, ui->doubleSpinBox_Q1},
        {ui->horizontalSlider_DB2, ui->lineEdit_EQ_DB2, ui->lineEdit_EQ_Freq2, ui->doubleSpinBox_Q2},
        {ui->horizontalSlider_DB3, ui->lineEdit_EQ_DB3, ui->lineEdit_EQ_Freq3, ui->doubleSpinBox_Q3},
        {ui->horizontalSlider_DB4, ui->lineEdit_EQ_DB4, ui->lineEdit_EQ_Freq4, ui->doubleSpinBox_Q4},
    });
    setCutWidgets({ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut},
                  {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut});

    using A = Action;
    using L = Look;
    // The eight group buttons sit in an array so that the loop can give button i routing id 2+i
    // and assignment i.
    QToolButton *subs[8] = {ui->toolButton_to_SUB1, ui->toolButton_to_SUB2, ui->toolButton_to_SUB3,
                            ui->toolButton_to_SUB4, ui->toolButton_to_SUB5, ui->toolButton_to_SUB6,
                            ui->toolButton_to_SUB7, ui->toolButton_to_SUB8};
    // Main left and right take routing ids 0 and 1 with sub-index 0 and 1. The groups, the EQ,
    // dynamics and phantom switches and the shapes are appended before the single registration.
    QVector<SwitchRow> switches = {
        {0, ui->toolButton_to_L, CmdToMainL, 0, 0, A::Toggle, L::Route, nullptr, 0, nullptr},
        {1, ui->toolButton_to_R, CmdToMainR, 1, 1, A::Toggle, L::Route, nullptr, 0, nullptr},
    };
    // The group assignments follow only their own channel's pushes, as the
    // mixer reports an assignment for the channel it changed.
    for (int i = 0; i < 8; ++i)
        switches.append({2 + i, subs[i], CmdSubAssign, i, i, A::Toggle, L::Route, nullptr, 0, nullptr, OwnChannel});
    // A shape's refresh selects its band in the chart: a push for another
    // channel must not move the operator's selection.
    switches += {
        {100, ui->toolButton_eq_sw, CmdEqSwitch, 0, -1, A::ToggleEq, L::EqSwitch, nullptr, 0, nullptr},
        {101, ui->toolButton_comp_sw, CmdCompSwitch, 0, -1, A::Toggle, L::OnOff, nullptr, 0, nullptr},
        {102, ui->toolButton_auxiliary_Fader1, CmdAuxPrePost, 0, 0, A::Toggle, L::PrePost, nullptr, 0, nullptr},
        {103, ui->toolButton_auxiliary_Fader2, CmdAuxPrePost, 1, 1, A::Toggle, L::PrePost, nullptr, 0, nullptr},
        {109, ui->toolButton_ls1, CmdBand1Shape, 0, 0, A::SetOn, L::Shape, ui->toolButton_pass1, 0, nullptr, OwnChannel},
        {110, ui->toolButton_ls5, CmdBand4Shape, 1, 1, A::SetOn, L::Shape, ui->toolButton_pass5, 3, nullptr, OwnChannel},
        {111, ui->toolButton_pass1, CmdBand1Shape, 0, 0, A::SetOff, L::Shape, ui->toolButton_ls1, 0, nullptr, OwnChannel},
        {112, ui->toolButton_pass5, CmdBand4Shape, 1, 1, A::SetOff, L::Shape, ui->toolButton_ls5, 3, nullptr, OwnChannel},
        {113, ui->toolButton_48V, CmdPhantom, 0, -1, A::Toggle, L::Switch, nullptr, 0, "正在操作48V？"},
        {114, ui->toolButton_gate_sw, CmdGateSwitch, 0, -1, A::Toggle, L::OnOff, nullptr, 0, nullptr},
    };
    // All switch rows go to the base in one call, with ids 0 to 9, 100 to 103 and 109 to 114.
    addSwitchRows(switches);

    // Compressor parts: 0 threshold, 1 ratio, 2 attack, 3 release; gate parts:
    // 0 threshold, 1 attack, 2 hold, 3 release.
    using T = Text;
    using R = Role;
    // The form places attack, release, threshold and ratio in that order, so the compressor rows
    // map to parts 2, 3, 0 and 1. The gate rows map attack to 1, release to 3, threshold to 0 and
    // hold to 2. The four effect sends and the two aux sends carry their send number both as
    // sub-index and in the sixth field.
    addValueRows({
        {ui->horizontalSlider_Gain, ui->label_Gain, CmdInputGain, 0, 0, -1, T::InputGain, R::Plain},
        {ui->horizontalSlider_Delay, ui->label_Delay, CmdDelay, 0, 0, 0, T::Delay03, R::Plain},
        {ui->horizontalSlider_Pan, ui->label_PAN, CmdPan, 0, 0, -1, T::Pan, R::Plain},
        {ui->horizontalSlider_EFF1_VOL_SEND, ui->label_EFF_VOL_SEND, CmdFxSend, 0, 0, 0, T::Fader, R::Plain},
        {ui->horizontalSlider_EFF2_VOL_SEND, ui->label_EFF2_VOL_SEND, CmdFxSend, 1, 0, 1, T::Fader, R::Plain},
        {ui->horizontalSlider_EFF3_VOL_SEND, ui->label_EFF3_VOL_SEND, CmdFxSend, 2, 0, 2, T::Fader, R::Plain},
        {ui->horizontalSlider_EFF4_VOL_SEND, ui->label_EFF4_VOL_SEND, CmdFxSend, 3, 0, 3, T::Fader, R::Plain},
        {ui->horizontalSlider_AUX1_VOL_SEND, ui->label_AUX1_VOL, CmdAuxSend, 0, 0, 0, T::Fader, R::Plain},
        {ui->horizontalSlider_AUX2_VOL_SEND, ui->label_AUX2_VOL, CmdAuxSend, 1, 0, 1, T::Fader, R::Plain},
        {ui->horizontalSlider_Start_time, ui->label_Start_time_Comp, CmdCompParams, 0, 2, -1, T::Milliseconds, R::Plain},
        {ui->horizontalSlider_release, ui->label_release_Comp, CmdCompParams, 0, 3, -1, T::Milliseconds, R::Plain},
        {ui->horizontalSlider_Limiter, ui->label_Limiter_Comp, CmdCompParams, 0, 0, -1, T::Threshold, R::Plain},
        {ui->horizontalSlider_ratio, ui->label_ratio_Comp, CmdCompParams, 0, 1, -1, T::Ratio, R::Plain},
        // The gate values follow only their own channel's pushes: the four
        // come as one, with the release limit the attack sets.
        {ui->horizontalSlider_Start_time_Gate, ui->label_Start_time_Gate, CmdGateParams, 0, 1, -1, T::Milliseconds,
         R::GateAttack, OwnChannel},
        {ui->horizontalSlider_release_Gate, ui->label_release_Gate, CmdGateParams, 0, 3, -1, T::Milliseconds,
         R::GateRelease, OwnChannel},
        {ui->horizontalSlider_Limiter_Gate, ui->label_Limiter_Gate, CmdGateParams, 0, 0, -1, T::GateThreshold,
         R::Plain, OwnChannel},
        {ui->horizontalSlider_Hold, ui->label_Hold, CmdGateParams, 0, 2, -1, T::Milliseconds, R::Plain, OwnChannel},
    });

    // Section titles, field labels and the copy button's text are handed to the base with their
    // source texts.
    setCaptions({
        {ui->label_T_EQ, "均衡器"}, {ui->label_T_SEND, "音量派送"}, {ui->label_T_COMP, "压限器"},
        {ui->label_T_GATE, "噪声门"}, {ui->label_T_Fx1, "效果1:"}, {ui->label_T_Fx2, "效果2:"},
        {ui->label_T_Fx3, "效果3:"}, {ui->label_T_Fx4, "效果4:"}, {ui->label_T_AUX1, "辅助1："},
        {ui->label_T_AUX2, "辅助2："}, {ui->label_T_GAIN, "增益(dB)："}, {ui->label_T_FREQ, "频率(Hz)："},
        {ui->label_T_Q, "Q："}, {ui->label_T_ATTACK, "启动时间："}, {ui->label_T_HOLD, "保持时间："},
        {ui->label_T_RELEASE, "释放时间："}, {ui->label_T_LIMIT, "压缩阀值："}, {ui->label_T_ATTACK_2, "启动时间："},
        {ui->label_T_RATIO, "压缩比率："}, {ui->label_T_LIMIT_2, "压缩阀值："}, {ui->label_T_RELEASE_2, "释放时间："},
        {ui->label_T_HPF, "高通："}, {ui->label_T_LPF, "低通："}, {ui->label_T_GAIN_2, "增益："},
        {ui->label_T_Delay, "延时："}, {ui->toolButton_Copy, "复制"},
    });

    // The copy menu entries are made here once and again on each language change.
    rebuildCopyMenu();
    styleScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    // Only the ui struct is deleted here; the widgets it points to are children of the page.
    delete ui;
}

QString InputView::titleCaption() const
{
    // m_channel counts from 0 and the title counts from 1, so channel 0 reads as 1 and channel 23
    // as 24.
    return labelText("通道%1").arg(m_channel + 1);
}

void InputView::rebuildCopyMenu()
{
    QStringList texts;
    // The menu has one entry per input, all 24 including the editor's own channel; entry i names
    // channel i+1.
    for (int i = 0; i < 24; ++i)
        texts << labelText("复制到通道%1").arg(i + 1);
    buildCopyMenu(ui->toolButton_Copy, 0, texts);
}

void InputView::retranslate()
{
    // The menu is rebuilt before the base retranslates, so by then its entries are in the new
    // language.
    rebuildCopyMenu();
    ChannelEditor::retranslate();
}
