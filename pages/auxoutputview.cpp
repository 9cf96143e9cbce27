#include "auxoutputview.h"

#include "alldata.h"
#include "ui_auxoutputview.h"

AuxOutputView::AuxOutputView(Chartview *chart, QWidget *parent)
    : OutputEditor(chart, 40, 41, parent)
    , ui(new Ui_AuxOutputView)
{
    ui->setupUi(this);

    Rows rows = eqRows(*ui, ui->toolButton_Phase);
    rows += routingRows(*ui);
    Rows own;
    own.captions = {{ui->toolButton_Copy, "复制"}};
    rows += own;
    registerForm(ui->label_title, *ui, ui->scrollArea, rows);
    rebuildCopyMenu();

    for (QWidget *w : std::initializer_list<QWidget *>{ui->toolButton_to_L, ui->toolButton_to_R, ui->toolButton_Copy})
        w->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

QString AuxOutputView::titleCaption() const
{
    return labelText("辅助输出%1").arg(m_channel - AllData::FirstOutput - 7);
}

void AuxOutputView::rebuildCopyMenu()
{
    QStringList texts;
    for (int i = 0; i < 2; ++i)
        texts << labelText("复制到辅助%1").arg(i + 1);
    buildCopyMenu(ui->toolButton_Copy, 40, texts);
}

void AuxOutputView::copyShownChannelTo(int target)
{
    Q_UNUSED(target)
}

void AuxOutputView::retranslate()
{
    rebuildCopyMenu();
    OutputEditor::retranslate();
}
