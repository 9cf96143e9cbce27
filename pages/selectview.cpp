#include "selectview.h"

#include <QGridLayout>
#include <QLineEdit>

#include "alldata.h"

namespace {

// Object names of the channel name fields, channel order 0-42.
QString nameFieldName(int ch)
{
    if (ch < 24)
        return QStringLiteral("lineEdit_Name_CH%1").arg(ch + 1);
    if (ch < 26)
        return QStringLiteral("lineEdit_Name_ST%1").arg(ch - 23);
    if (ch == 26)
        return QStringLiteral("lineEdit_Name_DIG");
    if (ch == 27)
        return QStringLiteral("lineEdit_Name_back");
    if (ch < 32)
        return QStringLiteral("lineEdit_Name_FX%1").arg(ch - 27);
    if (ch < 42)
        return QStringLiteral("lineEdit_Name_SUB%1").arg(ch - 31);
    return QStringLiteral("lineEdit_Name_OUT");
}

} // namespace

SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectView"));
    auto *grid = new QGridLayout(this);
    for (int ch = 0; ch < AllData::ChannelCount; ++ch) {
        m_names[ch] = new QLineEdit(this);
        m_names[ch]->setObjectName(nameFieldName(ch));
        m_names[ch]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_names[ch], ch / 11, ch % 11);
    }
}

SelectView::~SelectView() = default;

void SelectView::refreshAll()
{
    m_ready = false;
    for (int ch = 0; ch < AllData::ChannelCount; ++ch)
        m_names[ch]->setText(AllData::customChannelNames[ch]);
    m_ready = true;
}

void SelectView::setMainMeterL(int level)
{
    if (level >= 0 && level <= 127)
        m_mainMeterL = level;
}

void SelectView::setMainMeterR(int level)
{
    if (level >= 0 && level <= 127)
        m_mainMeterR = level;
}

void SelectView::syncMixEditState()
{
}

void SelectView::UpdateVumeter()
{
}

void SelectView::setSynchronized(int code, int ch, int index)
{
    Q_UNUSED(code)
    Q_UNUSED(ch)
    Q_UNUSED(index)
    m_ready = false;
    m_ready = true;
}
