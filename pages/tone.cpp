#include "tone.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

Tone::Tone(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tone"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *row = new QHBoxLayout(this);
    m_insertLabel = new QLabel(this);
    m_insertLabel->setObjectName(QStringLiteral("label_T_Insert"));
    row->addWidget(m_insertLabel);
    retranslate();
    m_ready = true;
}

Tone::~Tone() = default;

void Tone::retranslate()
{
    m_insertLabel->setText(QCoreApplication::translate("QLabel", "嵌入到"));
    setWindowTitle(QCoreApplication::translate("QLabel", "音色嵌入"));
}

void Tone::setSynchronized(int code, int ch, int index)
{
    Q_UNUSED(code)
    Q_UNUSED(index)
    // The graphic EQs are addressed as channels 43-54 only.
    if (ch >= 0 && ch <= 42)
        return;
    m_ready = false;
    m_ready = true;
}
