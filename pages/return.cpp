/*
 * Builds the effect return editor for channel 27. The input-side base takes the title row, route
 * strip, cut column, single band, scroll area and EQ switch id; the phase is then added as a
 * switch row and the EQ captions are set.
 */
#include "return.h"

#include <QLabel>
#include <QToolButton>

#include "alldata.h"
#include "ui_return.h"

namespace {

// Ids under which the phase switch row and the EQ switch are registered with the editor base.
const int PhaseId = 10;
const int EqSwitchId = 108;

} // namespace

Return::Return(Chartview *chart, QWidget *parent)
    : InputSideEditor(chart, 27, 27, parent)
    , ui(new Ui_Return)
{
    ui->setupUi(this);
    registerForm({ui->titleRow.title, ui->routeStrip, ui->cutColumn, ui->band, ui->scrollArea, EqSwitchId});
    // The phase follows only its own channel's pushes, as on the outputs.
    addSwitchRows({
        {PhaseId, ui->toolButton_Phase, CmdPhase, 0, -1, Action::Toggle, Look::Phase, nullptr, 0, nullptr, OwnChannel},
    });
    setCaptions({
        {ui->cutColumn.caption, "均衡器"}, {ui->bandCaptions.gain, "增益(dB):"}, {ui->bandCaptions.freq, "频率(Hz):"},
        {ui->bandCaptions.q, "Q:"}, {ui->cutColumn.cut[0].caption, "高通："}, {ui->cutColumn.cut[1].caption, "低通："},
    });
}

Return::~Return()
{
    delete ui;
}

QString Return::titleCaption() const
{
    return labelText("返回通道");
}
