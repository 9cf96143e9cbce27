#include "eff_view.h"

#include <QAction>
#include <QMenu>

#include "alldata.h"
#include "effectprogramtable.h"
#include "ui_eff_view.h"

namespace {

using Program = EffectProgramTable;

// A parameter slider that the type shown does not use: a grey groove, no handle.
const char *const InactiveSliderStyle =
    "QSlider::groove:horizontal {height: 4px;background: rgb(70,70,70);border-radius:2px;margin: 0 15px;}";

// The nine sends, main first: command and slot of each in the store.
struct SendCell
{
    int command;
    int slot;
};
const SendCell Sends[EFF_View::SendCount] = {
    {CmdToMainL, 0}, {CmdSubAssign, 0}, {CmdSubAssign, 1}, {CmdSubAssign, 2}, {CmdSubAssign, 3},
    {CmdSubAssign, 4}, {CmdSubAssign, 5}, {CmdSubAssign, 6}, {CmdSubAssign, 7},
};

} // namespace

EFF_View::EFF_View(Chartview *chart, QWidget *parent)
    : ChannelEditor(chart, AllData::FirstEffect, AllData::FirstEffect + AllData::EffectCount - 1, 4, parent)
    , ui(new Ui_EFF_View)
{
    ui->setupUi(this);
    setTitleLabel(ui->label_title);

    QVector<BandWidgets> bands;
    for (const Ui_EFF_View::BandColumn &b : ui->band)
        bands.append({b.gain, b.gainEdit, b.freqEdit, b.q});
    setBandWidgets(bands);
    // Every push acts for the processor shown only (OwnChannel on each row):
    // one for another processor changes nothing here, the chart selection included.
    setCutWidgets({ui->cut[0].type, ui->cut[0].slider, ui->cut[0].value, OwnChannel},
                  {ui->cut[1].type, ui->cut[1].slider, ui->cut[1].value, OwnChannel});
    setupComboPopup(ui->comboBox_effect_mode);
    setupComboPopup(ui->comboBox_UserMode);

    using A = Action;
    using L = Look;
    QAbstractButton *pass1 = ui->band[0].peak;
    QAbstractButton *shelf1 = ui->band[0].shelf;
    QAbstractButton *pass4 = ui->band[3].peak;
    QAbstractButton *shelf4 = ui->band[3].shelf;
    addSwitchRows({
        {107, ui->toolButton_eq_sw, CmdEqSwitch, 0, -1, A::ToggleEq, L::EqSwitch, nullptr, 0, nullptr, OwnChannel},
        {108, shelf1, CmdBand1Shape, 0, 0, A::SetOn, L::Shape, pass1, 0, nullptr, OwnChannel},
        {109, shelf4, CmdBand4Shape, 1, 1, A::SetOn, L::Shape, pass4, 3, nullptr, OwnChannel},
        {110, pass1, CmdBand1Shape, 0, 0, A::SetOff, L::Shape, shelf1, 0, nullptr, OwnChannel},
        {111, pass4, CmdBand4Shape, 1, 1, A::SetOff, L::Shape, shelf4, 3, nullptr, OwnChannel},
    });

    QVector<ValueRow> sends;
    for (int n = 0; n < SendCount; ++n)
        sends.append({ui->send[n].slider, ui->send[n].value, Sends[n].command, Sends[n].slot, 0, Sends[n].slot,
                      Text::Fader, Role::Plain, OwnChannel});
    addValueRows(sends);

    // The effect parameters are no table parameters: their wire index
    // depends on the processor kind.
    for (int n = 0; n < Program::SlotCount; ++n) {
        connect(ui->param[n].slider, &QAbstractSlider::valueChanged, this, [this, n] { allSliderSlot_mode(n); });
        addOwnRow(FirstParamRow + n, CmdEffectParam, n, OwnChannel);
    }
    // The program: its type, its parameter panel and the user program.
    addOwnRow(ProgramRow, CmdEffectType, 0, OwnChannel);

    setCaptions({
        {ui->label_T_EQ, "均衡器"}, {ui->label_T_SEND, "音量派送"}, {ui->label_T_GAIN, "增益(dB)："},
        {ui->label_T_FREQ, "频率(Hz)："}, {ui->label_T_Q, "Q："}, {ui->toolButton_Save, "效果保存"},
        {ui->label_FxMode_T, "用户效果模式"}, {ui->label_T_SEND_2, "效果模式"},
        {ui->label_default_mode, "预值效果模式"}, {ui->send[0].caption, "主输出："},
        {ui->cut[0].caption, "高通："}, {ui->cut[1].caption, "低通："},
    });

    buildSaveMenu();
    styleScrollBar(ui->scrollArea);
}

EFF_View::~EFF_View()
{
    delete ui;
}

EffectChannelData *EFF_View::record() const
{
    return AllData::effectRecord(m_channel);
}

int EFF_View::kind() const
{
    return Program::kindOf(m_channel - AllData::FirstEffect);
}

QString EFF_View::titleCaption() const
{
    return labelText("效果通道%1").arg(m_channel - AllData::FirstEffect + 1);
}

void EFF_View::buildSaveMenu()
{
    m_saveMenu = new QMenu(this);
    for (int n = 1; n <= UserProgramCount; ++n) {
        QAction *action = m_saveMenu->addAction(labelText("User-%1").arg(n));
        connect(action, &QAction::triggered, this, [this, n] { SaveMenu_slot(n); });
    }
    ui->toolButton_Save->setMenu(m_saveMenu);
    ui->toolButton_Save->setPopupMode(QToolButton::InstantPopup);
}

// ---- loading ----

void EFF_View::loadChannel(int ch)
{
    if (!acceptsChannel(ch))
        return;
    const Filling filling(m_filling);
    ChannelEditor::loadChannel(ch);
    loadProgram();
}

void EFF_View::loadProgram()
{
    const EffectChannelData *fx = record();
    if (!fx)
        return;
    const Filling filling(m_filling);
    ui->comboBox_effect_mode->clear();
    ui->comboBox_effect_mode->addItems(Program::typeNames(kind()));
    ui->comboBox_effect_mode->setCurrentIndex(fx->effectType - 1);
    setupParamPanel(fx->effectType - 1);
    // Outside 17-36 (none reported yet) no user program is shown.
    ui->comboBox_UserMode->setCurrentIndex(int(fx->userProgram) - FirstUserProgram);
}

void EFF_View::setupParamPanel(int typeIndex)
{
    if (!record())
        return;
    const Filling filling(m_filling);
    setParamRanges(typeIndex);
    loadParamValues();
    // A type past the list has no parameters here: none stays live from
    // the panel shown before, which may be another processor's.
    for (int n = 0; n < Program::SlotCount; ++n) {
        const bool live = Program::isLive(kind(), typeIndex, n);
        ui->param[n].slider->setEnabled(live);
        AllData::setSheet(ui->param[n].slider, live ? Ui_EFF_View::horizontalSliderSheet() : InactiveSliderStyle);
    }
}

void EFF_View::setParamRanges(int typeIndex)
{
    for (int n = 0; n < Program::SlotCount; ++n) {
        Program::Range range{};
        if (!Program::rangeFor(kind(), typeIndex, n, &range))
            continue;
        // Maximum first: the previous minimum may lie above the new maximum's range.
        ui->param[n].slider->setMaximum(range.maximum);
        ui->param[n].slider->setMinimum(range.minimum);
    }
}

void EFF_View::loadParamValues()
{
    const Filling filling(m_filling);
    for (int n = 0; n < Program::SlotCount; ++n)
        showParam(n);
}

void EFF_View::showParam(int n)
{
    const EffectChannelData *fx = record();
    if (!fx || n < 0 || n >= Program::SlotCount)
        return;
    const Filling filling(m_filling);
    ui->param[n].slider->setValue(fx->effectParam[n]);
    // The label shows the stored value, also where the slider's range clamps it.
    Program::setLabel(kind(), ui->comboBox_effect_mode->currentIndex(), n, ui->param[n].value, fx->effectParam[n]);
}

// ---- the operator's edits ----

void EFF_View::allSliderSlot_mode(int num)
{
    EffectChannelData *fx = record();
    if (!isReady() || !fx || num < 0 || num >= Program::SlotCount)
        return;
    int &value = fx->effectParam[num];
    value = ui->param[num].slider->value();
    Program::setLabel(kind(), ui->comboBox_effect_mode->currentIndex(), num, ui->param[num].value, value);
    // The value travels as the command's b argument; nothing is read from the store.
    AllData::emitCommand(this, CmdEffectParam, m_channel, Program::wireIndex(kind(), num), value);
}

void EFF_View::on_comboBox_effect_mode_currentIndexChanged(int index)
{
    if (!isReady() || index < 0 || !store(CmdEffectType, index + 1))
        return;
    // The stored parameters stay; the mixer's program data brings its own.
    setupParamPanel(index);
    send(CmdEffectType);
}

void EFF_View::on_comboBox_UserMode_currentIndexChanged(int index)
{
    EffectChannelData *fx = record();
    if (!isReady() || !fx || index < 0 || index >= UserProgramCount)
        return;
    fx->userProgram = quint8(index + FirstUserProgram);
    send(CmdUserEffect);
}

void EFF_View::SaveMenu_slot(int num)
{
    // Stored under the user program's own number 1-20, not under 17-36.
    if (!record() || num < 1 || num > UserProgramCount)
        return;
    showResult(send(CmdSaveEffect, num), "效果数据保存完成!");
}

// ---- pushes and language ----

void EFF_View::showOwnRow(int id)
{
    if (id == ProgramRow)
        loadProgram();
    else
        showParam(id - FirstParamRow);
}

void EFF_View::retranslate()
{
    ChannelEditor::retranslate();
    for (int n = 1; n < SendCount; ++n)
        ui->send[n].caption->setText(labelText("编组") + QStringLiteral("%1：").arg(n));
}
