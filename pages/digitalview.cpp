/*
 * Builds the digital channel editor on InputSideEditor, passing 26 for both channel arguments,
 * creates the generated form, hands its title row, routing strip, cut column, bands, scroll area,
 * pan, sends and compressor widgets to the base class, and then replaces the captions with this
 * editor's own texts.
 */
#include "digitalview.h"

#include <QLabel>

#include "alldata.h"
#include "dslider.h"
#include "ui_digitalview.h"

DigitalView::DigitalView(Chartview *chart, QWidget *parent)
    : InputSideEditor(chart, 26, 26, parent)
    , ui(new Ui_DigitalView)
{
    // setupUi has to run first, because until it does the form's widget pointers that registerForm
    // and registerSendsAndCompressor store are not built.
    ui->setupUi(this);
    registerForm({ui->titleRow.title, ui->routeStrip, ui->cutColumn, ui->band, ui->scrollArea, 100});
    registerSendsAndCompressor(ui->horizontalSlider_Pan, ui->label_PAN, ui->send, ui->compHeader.onOff, ui->comp);

    // The source texts differ from the other editors' (short threshold and
    // ratio captions, ASCII colons after the band captions).
    setCaptions({
        {ui->cutColumn.caption, "均衡器"}, {ui->label_SEND_T, "音量派送"}, {ui->compHeader.caption, "压限器"},
        {ui->send[0].caption, "辅助1："}, {ui->send[1].caption, "辅助2："}, {ui->comp[0].caption, "启动时间："},
        {ui->comp[2].caption, "阀值："}, {ui->comp[3].caption, "比率："}, {ui->comp[1].caption, "释放时间："},
        {ui->bandCaptions.gain, "增益(dB):"}, {ui->bandCaptions.freq, "频率(Hz):"}, {ui->bandCaptions.q, "Q:"},
        {ui->cutColumn.cut[0].caption, "高通："}, {ui->cutColumn.cut[1].caption, "低通："},
    });
}

DigitalView::~DigitalView()
{
    delete ui;
}

QString DigitalView::titleCaption() const
{
    // The title is built from the translated label text alone, with no channel number added.
    return labelText("数字通道");
}
