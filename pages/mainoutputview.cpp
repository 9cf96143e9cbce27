/*
 * Builds the main output editor from its form. It gathers the shared EQ rows with the phase
 * button, the compressor rows, and pan and two delays that follow only this channel's pushes, then
 * registers them all in one call.
 */
#include "mainoutputview.h"

#include "alldata.h"
#include "ui_mainoutputview.h"

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : OutputEditor(chart, AllData::MainChannel, AllData::MainChannel, parent)
    , ui(new Ui_MainOutputView)
{
    ui->setupUi(this);

    Rows rows = eqRows(*ui, ui->toolButton_Phase);
    rows += compressorRows(*ui);
    using T = Text;
    using R = Role;
    Rows own;
    // Own channel only, as the rest of an output page.
    own.values = {
        {ui->horizontalSlider_Pan, ui->label_PAN, CmdPan, 0, 0, -1, T::Pan, R::Focused, OwnChannel},
        {ui->horizontalSlider_Delay_L, ui->label_Delay_L, CmdDelay, 0, 0, 0, T::Delay04, R::Focused, OwnChannel},
        {ui->horizontalSlider_Delay_R, ui->label_Delay_R, CmdDelay, 1, 0, 1, T::Delay04, R::Focused, OwnChannel},
    };
    own.captions = {{ui->label_T_DELAY_L, "延时-左："}, {ui->label_T_DELAY_R, "延时-右："}};
    rows += own;
    registerForm(ui->label_title, *ui, ui->scrollArea, rows);
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

QString MainOutputView::titleCaption() const
{
    return labelText("主通道");
}

void MainOutputView::retranslate()
{
    // The base retranslates first. The title is then replaced by the longer page name plus the
    // channel's custom name suffix.
    OutputEditor::retranslate();
    // A language change names the page "主输出通道", loaded or not.
    ui->label_title->setText(labelText("主输出通道") + customNameSuffix(AllData::MainChannel));
}
