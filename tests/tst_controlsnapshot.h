// How a page looks, one entry per control, for tests that compare a page
// after pushes with the same page after a fresh load of the same store.
// The looks hold the controls' own strings (shared, not copied) and numbers,
// and are written out only where two of them differ: a page has up to a
// thousand controls and is looked at after every message.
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

#include <vector>

#include "channeleditor.h"
#include "chartview.h"
#include "mainview.h"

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

// One control. Which of the details it has follows from its kind, tried in
// this order; fractions are kept as they are written out.
struct Look
{
    enum class Kind { Other, Chart, Slider, Label, Button, Combo, Edit, Spin, Bar };

    const QMetaObject *type = nullptr;
    QString name;
    bool enabled = false;
    bool hidden = false;
    QString tip;
    QString sheet;
    Kind kind = Kind::Other;
    QString text;    // label, button, line edit; a chart's bands or a spin box's value written out
    int value = 0;   // slider, combo index, bar; a label's point size; a button's checked state
    int low = 0;     // slider minimum
    int high = 0;    // slider maximum; combo count

    bool operator==(const Look &o) const
    {
        return type == o.type && kind == o.kind && enabled == o.enabled && hidden == o.hidden && value == o.value
               && low == o.low && high == o.high && name == o.name && text == o.text && tip == o.tip
               && sheet == o.sheet;
    }
    bool operator!=(const Look &o) const { return !(*this == o); }
};

using Looks = std::vector<Look>;

inline Look lookOf(const QWidget *w)
{
    Look l;
    l.type = w->metaObject();
    l.name = w->objectName();
    l.enabled = w->isEnabled();
    l.hidden = w->isHidden();
    l.tip = w->toolTip();
    l.sheet = w->styleSheet();
    if (auto *chart = qobject_cast<const Chartview *>(w)) {
        l.kind = Look::Kind::Chart;
        l.text = chartLine(chart);
    } else if (auto *slider = qobject_cast<const QAbstractSlider *>(w)) {
        l.kind = Look::Kind::Slider;
        l.value = slider->value();
        l.low = slider->minimum();
        l.high = slider->maximum();
    } else if (auto *label = qobject_cast<const QLabel *>(w)) {
        l.kind = Look::Kind::Label;
        l.text = label->text();
        l.value = label->font().pointSize();
    } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        l.kind = Look::Kind::Button;
        l.text = button->text();
        l.value = button->isChecked();
    } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        l.kind = Look::Kind::Combo;
        l.value = combo->currentIndex();
        l.high = combo->count();
    } else if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        l.kind = Look::Kind::Edit;
        l.text = edit->text();
    } else if (auto *spin = qobject_cast<const QDoubleSpinBox *>(w)) {
        l.kind = Look::Kind::Spin;
        l.text = QStringLiteral("%1").arg(spin->value());
    } else if (auto *bar = qobject_cast<const QProgressBar *>(w)) {
        l.kind = Look::Kind::Bar;
        l.value = bar->value();
    }
    return l;
}

// A look written out, one line, for the failure message.
inline QString lineOf(const Look &l)
{
    QString s = QString::fromLatin1(l.type->className()) + QLatin1Char(' ') + l.name;
    s += QStringLiteral(" en%1 hid%2 tip[%3] sheet[%4]").arg(l.enabled).arg(l.hidden).arg(l.tip, l.sheet);
    switch (l.kind) {
    case Look::Kind::Other:
        break;
    case Look::Kind::Chart:
        s += QLatin1Char(' ') + l.text;
        break;
    case Look::Kind::Slider:
        s += QStringLiteral(" value %1 range %2-%3").arg(l.value).arg(l.low).arg(l.high);
        break;
    case Look::Kind::Label:
        s += QStringLiteral(" text[%1] pt%2").arg(l.text).arg(l.value);
        break;
    case Look::Kind::Button:
        s += QStringLiteral(" text[%1] checked%2").arg(l.text).arg(l.value);
        break;
    case Look::Kind::Combo:
        s += QStringLiteral(" index %1 of %2").arg(l.value).arg(l.high);
        break;
    case Look::Kind::Edit:
        s += QStringLiteral(" text[%1]").arg(l.text);
        break;
    case Look::Kind::Spin:
        s += QStringLiteral(" value %1").arg(l.text);
        break;
    case Look::Kind::Bar:
        s += QStringLiteral(" value %1").arg(l.value);
        break;
    }
    return s;
}

// Every widget under root, in a fixed order, leaving out the subtrees for
// which skip(widget) holds (the editors the channel page does not show) and
// the scroll bars (layout).
template <typename Skip>
void collect(const QWidget *root, const Skip &skip, Looks &out)
{
    for (const QObject *child : root->children()) {
        if (!child->isWidgetType())
            continue;
        auto *w = static_cast<const QWidget *>(child);
        if (qobject_cast<const QScrollBar *>(w) || skip(w))
            continue;
        out.push_back(lookOf(w));
        collect(w, skip, out);
    }
}

inline void collect(const QWidget *root, Looks &out)
{
    collect(root, [](const QWidget *) { return false; }, out);
}

// The channel page as the operator sees it: of its editors, only the one it shows.
inline void collectChannelPage(MainView *page, Looks &out)
{
    const ChannelEditor *shown = page->activeEditor();
    collect(page, [shown](const QWidget *w) {
        auto *editor = qobject_cast<const ChannelEditor *>(w);
        return editor && editor != shown;
    }, out);
}

// The controls that look different after the push and after the load, each with both looks.
inline QString differences(const Looks &pushed, const Looks &loaded)
{
    if (pushed.size() != loaded.size())
        return QStringLiteral("%1 controls after the push, %2 after the load").arg(qulonglong(pushed.size())).arg(qulonglong(loaded.size()));
    QStringList out;
    for (size_t i = 0; i < pushed.size() && out.size() < 8; ++i)
        if (pushed.at(i) != loaded.at(i))
            out << QStringLiteral("pushed: %1\n    loaded: %2").arg(lineOf(pushed.at(i)), lineOf(loaded.at(i)));
    return out.join(QLatin1Char('\n'));
}

} // namespace controlsnapshot
