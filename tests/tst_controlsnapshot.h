// How a page looks, one line per control, for tests that compare a page
// after pushes with the same page after a fresh load of the same store.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QProgressBar>
#include <QScrollBar>
#include <QStringList>

#include "chartview.h"

namespace controlsnapshot {

inline QString chartLine(const Chartview *chart)
{
    // The selection is left out: it follows a pushed band or cut of the shown
    // channel on purpose, and a load clears it.
    const ChartBands b = chart->getBands();
    QString s = QStringLiteral("count %1 cuts %2/%3 %4/%5 bypass %6")
                    .arg(b.count)
                    .arg(double(b.lowCutFreq))
                    .arg(b.lowCutType)
                    .arg(double(b.highCutFreq))
                    .arg(b.highCutType)
                    .arg(chart->isBypassed());
    for (int i = 0; i < b.count && i < ChartBands::MaxBands; ++i)
        s += QStringLiteral(" [%1 %2 %3 %4]").arg(double(b.freq[i])).arg(double(b.gain[i])).arg(double(b.q[i])).arg(b.type[i]);
    return s;
}

inline QString controlLine(const QWidget *w)
{
    QString s = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    s += QStringLiteral(" en%1 hid%2 tip[%3] sheet[%4]")
             .arg(w->isEnabled())
             .arg(w->isHidden())
             .arg(w->toolTip(), w->styleSheet());
    if (auto *chart = qobject_cast<const Chartview *>(w))
        s += QLatin1Char(' ') + chartLine(chart);
    else if (auto *slider = qobject_cast<const QAbstractSlider *>(w))
        s += QStringLiteral(" value %1 range %2-%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
    else if (auto *label = qobject_cast<const QLabel *>(w))
        s += QStringLiteral(" text[%1] pt%2").arg(label->text()).arg(label->font().pointSize());
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        s += QStringLiteral(" text[%1] checked%2").arg(button->text()).arg(button->isChecked());
    else if (auto *combo = qobject_cast<const QComboBox *>(w))
        s += QStringLiteral(" index %1 of %2").arg(combo->currentIndex()).arg(combo->count());
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        s += QStringLiteral(" text[%1]").arg(edit->text());
    else if (auto *spin = qobject_cast<const QDoubleSpinBox *>(w))
        s += QStringLiteral(" value %1").arg(spin->value());
    else if (auto *bar = qobject_cast<const QProgressBar *>(w))
        s += QStringLiteral(" value %1").arg(bar->value());
    return s;
}

// Every widget under root, in a fixed order, leaving out the subtrees in skip
// (the editors the channel page does not show) and the scroll bars (layout).
inline void collect(const QWidget *root, const QList<const QWidget *> &skip, QStringList &out)
{
    for (const QObject *child : root->children()) {
        if (!child->isWidgetType())
            continue;
        auto *w = static_cast<const QWidget *>(child);
        if (skip.contains(w) || qobject_cast<const QScrollBar *>(w))
            continue;
        out << controlLine(w);
        collect(w, skip, out);
    }
}

// The controls that look different after the push and after the load, each with both looks.
inline QString differences(const QStringList &pushed, const QStringList &loaded)
{
    if (pushed.size() != loaded.size())
        return QStringLiteral("%1 controls after the push, %2 after the load").arg(pushed.size()).arg(loaded.size());
    QStringList out;
    for (int i = 0; i < pushed.size() && out.size() < 8; ++i)
        if (pushed.at(i) != loaded.at(i))
            out << QStringLiteral("pushed: %1\n    loaded: %2").arg(pushed.at(i), loaded.at(i));
    return out.join(QLatin1Char('\n'));
}

} // namespace controlsnapshot
