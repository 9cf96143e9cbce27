#include "stereoview.h"

#include <QLabel>
#include <QToolButton>

#include "alldata.h"
#include "dslider.h"
#include "ui_stereoview.h"

StereoView::StereoView(Chartview *chart, QWidget *parent)
    : InputSideEditor(chart, 24, 25, parent)
    , ui(new Ui_StereoView)
{
    ui->setupUi(this);
    registerForm({ui->titleRow.title, ui->routeStrip, ui->cutColumn, ui->band, ui->scrollArea, 100});
    registerSendsAndCompressor(ui->horizontalSlider_Pan, ui->label_PAN, ui->send, ui->compHeader.onOff, ui->comp);

    using A = Action;
    using L = Look;
    // Phantom power is sent for the mono inputs only: the hidden button has no cell here.
    addSwitchRows({
        {113, ui->toolButton_48V, CmdPhantom, 0, -1, A::Toggle, L::Switch, nullptr, 0, nullptr},
        {114, ui->gateHeader.onOff, CmdGateSwitch, 0, -1, A::Toggle, L::OnOff, nullptr, 0, nullptr},
    });
    // Gate rows in form order: attack, release, threshold, hold; parts in wire order.
    using T = Text;
    using R = Role;
    const FormParts::ParamRow *gate = ui->gate;
    // The gate values follow only their own channel's pushes, as on the mono inputs.
    addValueRows({
        {ui->horizontalSlider_Gain, ui->label_Gain, CmdInputGain, 0, 0, -1, T::InputGain, R::Plain},
        {gate[0].slider, gate[0].value, CmdGateParams, 0, 1, -1, T::Milliseconds, R::GateAttack, OwnChannel},
        {gate[1].slider, gate[1].value, CmdGateParams, 0, 3, -1, T::Milliseconds, R::GateRelease, OwnChannel},
        {gate[2].slider, gate[2].value, CmdGateParams, 0, 0, -1, T::GateThreshold, R::Plain, OwnChannel},
        {gate[3].slider, gate[3].value, CmdGateParams, 0, 2, -1, T::Milliseconds, R::Plain, OwnChannel},
    });

    // In this form the gate's captions are the ones ending in _2.
    setCaptions({
        {ui->cutColumn.caption, "均衡器"}, {ui->label_T_SEND, "音量派送"}, {ui->compHeader.caption, "压限器"},
        {ui->gateHeader.caption, "噪声门"}, {ui->send[0].caption, "辅助1："}, {ui->send[1].caption, "辅助2："},
        {ui->bandCaptions.gain, "增益(dB)："}, {ui->bandCaptions.freq, "频率(Hz)："}, {ui->bandCaptions.q, "Q："},
        {gate[0].caption, "启动时间："}, {gate[3].caption, "保持时间："}, {gate[1].caption, "释放时间："},
        {gate[2].caption, "压缩阀值："}, {ui->comp[0].caption, "启动时间："}, {ui->comp[3].caption, "压缩比率："},
        {ui->comp[1].caption, "释放时间："}, {ui->comp[2].caption, "压缩阀值："},
        {ui->cutColumn.cut[0].caption, "高通："}, {ui->cutColumn.cut[1].caption, "低通："},
        {ui->label_T_GAIN_2, "增益："},
    });
}

StereoView::~StereoView()
{
    delete ui;
}

void StereoView::loadChannel(int ch)
{
    if (!acceptsChannel(ch))
        return;
    ChannelEditor::loadChannel(ch);
    ui->toolButton_48V->hide();
}

QString StereoView::titleCaption() const
{
    return labelText("立体声通道%1").arg(m_channel - 23);
}
