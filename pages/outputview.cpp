#include "outputview.h"

#include "alldata.h"
#include "ui_outputview.h"

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : OutputEditor(chart, 32, 39, parent)
    , ui(new Ui_OutputView)
{
    ui->setupUi(this);

    Rows rows = eqRows(*ui, ui->toolButton_Phase);
    rows += routingRows(*ui);
    rows += compressorRows(*ui);
    // A group shows one delay, the left one; the right delay and MF rows are
    // hidden but kept in step with the store (a delay push of index 1 moves
    // the hidden right one). Own bus only, as the rest of the page.
    using T = Text;
    using R = Role;
    Rows own;
    own.values = {
        {ui->horizontalSlider_Delay, ui->label_Delay, CmdDelay, 0, 0, 0, T::Delay04, R::Focused, OwnChannel},
        {ui->horizontalSlider_Delay_R, ui->label_Delay_R, CmdDelay, 1, 0, 1, T::Delay04, R::Focused, OwnChannel},
        {ui->horizontalSlider_MF, ui->label_MF, CmdMf, 0, 0, -1, T::Mf, R::Focused, OwnChannel},
    };
    own.captions = {
        {ui->toolButton_Copy, "复制"}, {ui->label_T_MF, "移频"}, {ui->label_T_DELAY, "延时："},
    };
    rows += own;
    registerForm(ui->label_title, *ui, ui->scrollArea, rows);
    rebuildCopyMenu();

    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_T_MF, ui->label_MF, ui->horizontalSlider_MF,
                                                       ui->horizontalSlider_Delay_R, ui->label_Delay_R,
                                                       ui->label_T_DELAY_R})
        w->hide();
}

OutputView::~OutputView()
{
    delete ui;
}

void OutputView::loadChannel(int ch)
{
    if (!acceptsChannel(ch))
        return;
    OutputEditor::loadChannel(ch);
    ui->label_T_DELAY->setText(labelText("延时："));
}

QString OutputView::titleCaption() const
{
    return labelText("编组输出%1").arg(m_channel - AllData::FirstOutput + 1);
}

void OutputView::rebuildCopyMenu()
{
    const QString group = labelText("复制到") + labelText("编组");
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << group + QString::number(i + 1);
    buildCopyMenu(ui->toolButton_Copy, AllData::FirstOutput, texts);
}

void OutputView::retranslate()
{
    rebuildCopyMenu();
    OutputEditor::retranslate();
}
