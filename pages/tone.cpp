#include "tone.h"

#include <QButtonGroup>
#include <QShowEvent>

#include "alldata.h"
#include "channeleditor.h"
#include "parametertable.h"
#include "ui_tone.h"

namespace {

const char *const FreeLook =
    "QToolButton{border-radius: 4px;border: 1px solid rgb(50,50,50);color:rgb(150,150,150);"
    "background-color: rgba(222, 222, 222,0);}"
    "QToolButton:hover{border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{border: 1px solid rgb(150,150,150);}"
    "QToolButton:!enabled{background-color: rgb(222, 222,222);color: rgb(153,153,153);}";

const char *const TakenLook =
    "QToolButton{border-radius: 3px;color:rgb(150,150,150);background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{background-color: rgb(49, 100, 49);}"
    "QToolButton:!enabled{background-color: rgb(246, 246,250);color: rgb(153,153,153);}";

} // namespace

Tone::Tone(QWidget *parent)
    : QDialog(parent), ui(new Ui_Tone)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ChannelEditor::setupComboPopup(ui->comboBox_insert_Eq);

    m_channelGroup = new QButtonGroup(this);
    m_channelGroup->setExclusive(false);
    for (int n = 1; n <= ButtonCount; ++n)
        m_channelGroup->addButton(channelButton(n), n);
    // The texts made in code, each button drawn for its own channel: right
    // from the start, even when no language change ever comes.
    retranslate();
    connect(m_channelGroup, &QButtonGroup::idClicked, this, &Tone::ToolButton_Insert);
    for (int b = 0; b < BandCount; ++b)
        connect(bandSlider(b), &QSlider::valueChanged, this, [this, b] { AllSlider_Slot(b); });

    m_currentEq = 0;
}

Tone::~Tone()
{
    delete ui;
}

QToolButton *Tone::channelButton(int n) const
{
    return n >= 1 && n <= ButtonCount ? ui->toolButton_Ch[n - 1] : nullptr;
}

DSlider *Tone::bandSlider(int b) const
{
    return b >= 0 && b < BandCount ? ui->band[b].slider : nullptr;
}

QLabel *Tone::bandLabel(int b) const
{
    return b >= 0 && b < BandCount ? ui->band[b].valueLabel : nullptr;
}

QString Tone::bandText(int gainIndex)
{
    return QString::number(AllData::gainIndexToDb(gainIndex), 'g', 6);
}

int Tone::buttonOfInsert(int e, int v)
{
    if (e < 0 || e >= EqCount)
        return 0;
    const int first = e < GroupSize ? 1 : ButtonCount + 1;
    return v >= first && v < first + ButtonCount ? v - first + 1 : 0;
}

void Tone::retranslate()
{
    const Filling filling(m_filling);
    ui->label_insert->setText(ChannelEditor::labelText("嵌入到"));
    setWindowTitle(ChannelEditor::labelText("音色嵌入"));
    // The button captions are made here too, so they follow the language.
    redrawChannelButtons();
}

void Tone::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    syncFromData();
}

void Tone::refresh()
{
    if (isVisible())
        syncFromData();
}

void Tone::syncFromData()
{
    const Filling filling(m_filling);
    m_filled = true;
    ui->comboBox_insert_Eq->setCurrentIndex(m_currentEq);
    redrawChannelButtons();
    loadBandSliders(m_currentEq);
}

void Tone::loadBandSliders(int e)
{
    if (e < 0 || e >= EqCount)
        return;
    for (int b = 0; b < BandCount; ++b)
        showBand(e, b);
}

void Tone::showBand(int e, int b)
{
    bandSlider(b)->setValue(AllData::toneGain[e][b]);
    bandLabel(b)->setText(bandText(AllData::toneGain[e][b]));
}

void Tone::redrawChannelButtons()
{
    // Every button is drawn from the store: free with its channel's caption,
    // or taken with the caption of the EQ that holds it. An insertion value
    // outside the group's channels has no button and counts as none.
    const int first = m_currentEq < GroupSize ? 0 : GroupSize;
    const int channelOffset = first == 0 ? 0 : ButtonCount;
    const auto take = [this](int e) {
        const int v = AllData::toneInsert[e];
        QToolButton *button = channelButton(buttonOfInsert(e, v));
        if (!button)
            return button;
        AllData::setSheet(button, TakenLook);
        button->setText(ChannelEditor::labelText("EQ%1").arg(e + 1) + QStringLiteral("->CH") + QString::number(v));
        return button;
    };

    for (int n = 1; n <= ButtonCount; ++n) {
        QToolButton *button = channelButton(n);
        button->setEnabled(true);
        AllData::setSheet(button, FreeLook);
        button->setText(ChannelEditor::labelText("通道%1").arg(n + channelOffset));
    }
    for (int e = first; e < first + GroupSize; ++e)
        if (e != m_currentEq)
            if (QToolButton *button = take(e))
                button->setEnabled(false);
    // Drawn last, so that the shown EQ's own button stays usable even when
    // another EQ claims the same channel: it can always be taken out.
    if (QToolButton *own = take(m_currentEq)) {
        for (int n = 1; n <= ButtonCount; ++n)
            channelButton(n)->setEnabled(false);
        own->setEnabled(true);
    }
}

void Tone::send(int type, int ch, int a, int b)
{
    AllData::emitCommand(this, type, ch, a, b);
}

void Tone::ToolButton_Insert(int n)
{
    if (!isReady() || n < 1 || n > ButtonCount)
        return;
    int &insert = AllData::toneInsert[m_currentEq];
    if (buttonOfInsert(m_currentEq, insert) != 0)
        insert = 0;
    else
        insert = n + (m_currentEq < GroupSize ? 0 : ButtonCount);
    {
        const Filling filling(m_filling);
        redrawChannelButtons();
    }
    send(CmdToneInsert, FirstEqChannel + m_currentEq, insert, -1);
}

void Tone::AllSlider_Slot(int b)
{
    if (!isReady() || b < 0 || b >= BandCount)
        return;
    int &gain = AllData::toneGain[m_currentEq][b];
    gain = bandSlider(b)->value();
    bandLabel(b)->setText(bandText(gain));
    send(CmdToneGain, m_currentEq + 1, b, gain);
}

void Tone::on_comboBox_insert_Eq_currentIndexChanged(int index)
{
    if (!isReady() || index < 0 || index >= EqCount)
        return;
    m_currentEq = index;
    const Filling filling(m_filling);
    loadBandSliders(index);
    redrawChannelButtons();
}

void Tone::setSynchronized(int code, int ch, int index)
{
    const int e = ch - FirstEqChannel;
    if (e < 0 || e >= EqCount)
        return;
    const Filling filling(m_filling);
    m_filled = true;
    const PushedCells pushed = ParameterTable::pushed(code, ch, index);
    // The bands show the EQ on display, only for a push of that EQ (OwnChannel):
    // the others' gains have no widget here.
    const int shown = FirstEqChannel + m_currentEq;
    if (pushed.stored(shown))
        for (int b = 0; b < BandCount; ++b)
            if (pushed.names(CmdToneGain, shown, b))
                showBand(m_currentEq, b);
    // The channel buttons show the insertions of the displayed EQ's group,
    // again for a push of one of them (OwnChannel).
    const int first = m_currentEq < GroupSize ? 0 : GroupSize;
    for (int g = first; g < first + GroupSize; ++g)
        if (pushed.stored(FirstEqChannel + g) && pushed.names(CmdToneInsert, FirstEqChannel + g, 0)) {
            redrawChannelButtons();
            break;
        }
}
