/*
 * Builds the band of level meters from its generated form, labels each meter by its channel group
 * and fills the meters from the shared AllData records. The constructor looks each meter up once
 * by object name into m_meters. getVumeter1 and getVumeter2 then cast that cache to the one-value
 * or two-value meter type by channel range, and return null outside it. setLevelValue copies the
 * stored readings into the meters. The event filter put on each meter turns a press into
 * enterInterface with that channel's number.
 */
#include "titelalllevel.h"
#include "ui_titelalllevel.h"

#include <QEvent>

#include "alldata.h"
#include "newvumeter1.h"
#include "newvumeter2.h"

TitelAllLevel::TitelAllLevel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_TitelAllLevel)
{
    ui->setupUi(this);
    // The channel number is the suffix of the object name, so the names in the form decide which
    // slot each meter fills.
    for (int ch = 0; ch < AllData::ChannelCount; ++ch)
        m_meters[ch] = ui->widget->findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(ch));

    for (int ch = 0; ch < AllData::ChannelCount; ++ch)
        meter(ch)->installEventFilter(this);

    for (int ch = 0; ch < AllData::MonoCount; ++ch)
        getVumeter1(ch)->setText(QString::number(ch + 1));
    // Output buses are numbered from 1 within their group: channel FirstOutput is labelled S1, the
    // next S2, up to the channel before FirstAux.
    for (int ch = AllData::FirstOutput; ch < AllData::FirstAux; ++ch)
        getVumeter1(ch)->setText(QStringLiteral("S") + QString::number(ch - AllData::FirstOutput + 1));
    // Aux buses are numbered the same way from FirstAux, as A1, A2 and so on, up to the channel
    // before the main one.
    for (int ch = AllData::FirstAux; ch < AllData::MainChannel; ++ch)
        getVumeter1(ch)->setText(QStringLiteral("A") + QString::number(ch - AllData::FirstAux + 1));

    // The first stereo input comes right after the mono inputs, so its index is MonoCount and the
    // second one's is MonoCount + 1.
    const int stereo1 = AllData::MonoCount;
    getVumeter2(AllData::DigitalChannel)->setText(QStringLiteral("D"));
    getVumeter2(stereo1)->setFont(28);
    getVumeter2(stereo1)->setText(QStringLiteral("ST1"));
    getVumeter2(stereo1 + 1)->setFont(28);
    getVumeter2(stereo1 + 1)->setText(QStringLiteral("ST2"));
    getVumeter2(AllData::ReturnChannel)->setText(QStringLiteral("R"));
    // Effect returns are numbered from 1, so channel FirstEffect is labelled 1.
    for (int ch = AllData::FirstEffect; ch < AllData::FirstOutput; ++ch)
        getVumeter2(ch)->setText(QString::number(ch - AllData::FirstEffect + 1));
    getVumeter2(AllData::MainChannel)->setText(QStringLiteral("M"));
}

TitelAllLevel::~TitelAllLevel()
{
    delete ui;
}

QWidget *TitelAllLevel::meter(int ch) const
{
    // Any number outside 0 to ChannelCount - 1 gives null rather than reading past m_meters.
    if (ch < 0 || ch >= AllData::ChannelCount)
        return nullptr;
    return m_meters[ch];
}

NewVumeter1 *TitelAllLevel::getVumeter1(int ch) const
{
    // Mono inputs and the output buses: one meter each.
    if (!((ch >= 0 && ch < AllData::MonoCount) || (ch >= AllData::FirstOutput && ch < AllData::MainChannel)))
        return nullptr;
    // The cast is not checked, so it holds only while the form puts a one-value meter at each of
    // these names.
    return static_cast<NewVumeter1 *>(m_meters[ch]);
}

NewVumeter2 *TitelAllLevel::getVumeter2(int ch) const
{
    // Two-value meters cover every channel from MonoCount up to FirstOutput, plus the main
    // channel.
    if (!((ch >= AllData::MonoCount && ch < AllData::FirstOutput) || ch == AllData::MainChannel))
        return nullptr;
    return static_cast<NewVumeter2 *>(m_meters[ch]);
}

void TitelAllLevel::setLevelValue()
{
    for (int ch = 0; ch < AllData::MonoCount; ++ch)
        getVumeter1(ch)->setLeftValue(AllData::inputChannels[ch].meter[0]);
    // Inputs after the mono ones carry two readings: meter[0] goes to the left bar and meter[1] to
    // the right bar.
    for (int ch = AllData::MonoCount; ch < AllData::InputCount; ++ch) {
        getVumeter2(ch)->setLeftValue(AllData::inputChannels[ch].meter[0]);
        getVumeter2(ch)->setRightValue(AllData::inputChannels[ch].meter[1]);
    }
    for (int ch = AllData::FirstEffect; ch < AllData::FirstOutput; ++ch) {
        // Effect records are indexed from 0, so channel FirstEffect reads effectChannels[0].
        const EffectChannelData &fx = AllData::effectChannels[ch - AllData::FirstEffect];
        getVumeter2(ch)->setLeftValue(fx.meter[0]);
        getVumeter2(ch)->setRightValue(fx.meter[1]);
    }
    // The main channel's record sits in outputChannels at its offset from FirstOutput. It shows
    // both readings, while the other buses show only meter[0].
    const OutputChannelData &main = AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput];
    getVumeter2(AllData::MainChannel)->setLeftValue(main.meter[0]);
    getVumeter2(AllData::MainChannel)->setRightValue(main.meter[1]);
    for (int ch = AllData::FirstOutput; ch < AllData::MainChannel; ++ch)
        getVumeter1(ch)->setLeftValue(AllData::outputChannels[ch - AllData::FirstOutput].meter[0]);
}

void TitelAllLevel::EnterMain()
{
    // Re-emits as a signal, so a button's clicked signal can be routed to enterMain through this
    // slot.
    emit enterMain();
}

bool TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The first meter that matches the watched object gives the channel number.
        for (int ch = 0; ch < AllData::ChannelCount; ++ch) {
            if (watched == meter(ch)) {
                emit enterInterface(ch);
                break;
            }
        }
    }
    // Returning false lets every event go on to the meter itself, presses included.
    return false;
}
