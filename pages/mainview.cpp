#include "mainview.h"

#include "alldata.h"

MainView::MainView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
}

MainView::~MainView() = default;

void MainView::enterChannel(int ch)
{
    if (ch < 0 || ch >= AllData::ChannelCount)
        return;
    m_ready = false;
    AllData::currentChannel = ch;
    m_ready = true;
}

void MainView::updateChart(int ch)
{
    Q_UNUSED(ch)
}

void MainView::setMainMeterL(int level)
{
    if (level >= 0 && level <= 127)
        m_mainMeterL = level;
}

void MainView::setMainMeterR(int level)
{
    if (level >= 0 && level <= 127)
        m_mainMeterR = level;
}

void MainView::syncMixEditState()
{
}

void MainView::setSynchronized(int code, int ch, int index)
{
    Q_UNUSED(code)
    Q_UNUSED(ch)
    Q_UNUSED(index)
}

void MainView::UpdateVumeter()
{
}
