// Checks a hand-written form against its designed tables: layouts with their
// items in order, widgets with class, parent and size limits, and a census of
// the objects the tables list.
#ifndef TST_FORMCHECK_H
#define TST_FORMCHECK_H

#include <QGridLayout>
#include <QLayout>
#include <QMap>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace formcheck {

constexpr int Max = 16777215;

// Sheets compare with their whitespace runs folded.
inline QString folded(const QString &sheet)
{
    return sheet.simplified();
}

inline QObject *byName(QWidget *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject *>(name);
}

// "name V|H|G [@owner] [s<spacing>] [m<l>,<t>,<r>,<b>] [fixed] : items"; an
// item is a widget or layout name, "name@row,col" in a grid, or a spacer
// "~WxH:XY" (X, Y: E expanding, M minimum) with an optional "@row,col".
// A "-" margin is the style's default and is not checked.
struct LayoutLine
{
    QString name;
    QString kind;
    QString owner;
    int spacing = -1000;
    QStringList margins;
    bool fixedSize = false;
    QStringList items;
};

inline LayoutLine parseLayout(const QString &line)
{
    LayoutLine l;
    const QStringList halves = line.split(QLatin1Char(':'));
    const QStringList head = halves.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    l.name = head.at(0);
    l.kind = head.at(1);
    for (int i = 2; i < head.size(); ++i) {
        const QString t = head.at(i);
        if (t.startsWith(QLatin1Char('@')))
            l.owner = t.mid(1);
        else if (t.startsWith(QLatin1Char('s')))
            l.spacing = t.mid(1).toInt();
        else if (t.startsWith(QLatin1Char('m')))
            l.margins = t.mid(1).split(QLatin1Char(','));
        else if (t == QLatin1String("fixed"))
            l.fixedSize = true;
    }
    l.items = halves.mid(1).join(QLatin1Char(':')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return l;
}

inline QString checkLayout(QWidget *root, const LayoutLine &l)
{
    auto *layout = root->findChild<QLayout *>(l.name);
    if (!layout)
        return l.name + " missing";
    const char *cls = l.kind == "V" ? "QVBoxLayout" : l.kind == "H" ? "QHBoxLayout" : "QGridLayout";
    if (QLatin1String(layout->metaObject()->className()) != QLatin1String(cls))
        return l.name + " is " + layout->metaObject()->className();
    if (!l.owner.isEmpty()) {
        QWidget *owner = qobject_cast<QWidget *>(byName(root, l.owner));
        if (!owner || owner->layout() != layout)
            return l.name + " not on " + l.owner;
    } else if (!qobject_cast<QLayout *>(layout->parent())) {
        return l.name + " is not nested";
    }
    if (l.spacing != -1000 && layout->spacing() != l.spacing)
        return l.name + " spacing " + QString::number(layout->spacing());
    if (!l.margins.isEmpty()) {
        const QMargins m = layout->contentsMargins();
        const int got[4] = {m.left(), m.top(), m.right(), m.bottom()};
        for (int i = 0; i < 4; ++i)
            if (l.margins.at(i) != QLatin1String("-") && l.margins.at(i).toInt() != got[i])
                return l.name + " margin " + QString::number(i) + " is " + QString::number(got[i]);
    }
    if (l.fixedSize && layout->sizeConstraint() != QLayout::SetFixedSize)
        return l.name + " not of fixed size";
    if (layout->count() != l.items.size())
        return l.name + " holds " + QString::number(layout->count()) + " items";
    auto *grid = qobject_cast<QGridLayout *>(layout);
    for (int i = 0; i < l.items.size(); ++i) {
        QString item = l.items.at(i);
        int row = -1, col = -1;
        const int at = item.lastIndexOf(QLatin1Char('@'));
        if (at > 0) {
            const QStringList rc = item.mid(at + 1).split(QLatin1Char(','));
            row = rc.at(0).toInt();
            col = rc.at(1).toInt();
            item = item.left(at);
        }
        QLayoutItem *li = layout->itemAt(i);
        const QString where = l.name + " item " + QString::number(i) + " ";
        if (item.startsWith(QLatin1Char('~'))) {
            QSpacerItem *sp = li->spacerItem();
            if (!sp)
                return where + "is no spacer";
            const QStringList parts = item.mid(1).split(QLatin1Char(':'));
            const QStringList wh = parts.at(0).split(QLatin1Char('x'));
            if (sp->sizeHint() != QSize(wh.at(0).toInt(), wh.at(1).toInt()))
                return where + "spacer size";
            auto policy = [](QChar c) { return c == 'E' ? QSizePolicy::Expanding : QSizePolicy::Minimum; };
            if (sp->sizePolicy().horizontalPolicy() != policy(parts.at(1).at(0))
                || sp->sizePolicy().verticalPolicy() != policy(parts.at(1).at(1)))
                return where + "spacer policy";
        } else {
            const QString got = li->widget() ? li->widget()->objectName()
                    : li->layout() ? li->layout()->objectName() : QString("?");
            if (got != item)
                return where + "is " + got + ", not " + item;
        }
        if (grid && row >= 0) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (r != row || c != col || rs != 1 || cs != 1)
                return where + "cell";
        }
    }
    return QString();
}

// "name Class parent [minWxminH-maxWxmaxH]"; "*" for the unbounded size, no
// size part: not checked.
inline QString checkWidget(QWidget *root, const QString &line)
{
    const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto *w = qobject_cast<QWidget *>(byName(root, t.at(0)));
    if (!w)
        return t.at(0) + " missing";
    if (QLatin1String(w->metaObject()->className()) != t.at(1))
        return t.at(0) + " is " + w->metaObject()->className();
    const QWidget *parent = w->parentWidget();
    if (!parent || parent->objectName() != t.at(2))
        return t.at(0) + " parent " + (parent ? parent->objectName() : QString("none"));
    if (t.size() > 3) {
        auto size = [](const QString &s) {
            const QStringList p = s.split(QLatin1Char('x'));
            auto v = [](const QString &n) { return n == "*" ? Max : n.toInt(); };
            return QSize(v(p.at(0)), v(p.at(1)));
        };
        const QStringList range = t.at(3).split(QLatin1Char('-'));
        if (w->minimumSize() != size(range.at(0)))
            return t.at(0) + QString(" minimum %1x%2").arg(w->minimumWidth()).arg(w->minimumHeight());
        if (w->maximumSize() != size(range.at(1)))
            return t.at(0) + QString(" maximum %1x%2").arg(w->maximumWidth()).arg(w->maximumHeight());
    }
    return QString();
}

// Objects of each class the tables list, spacers counted from the layout lines.
inline QMap<QString, int> census(const QStringList &widgets, const QStringList &layouts)
{
    QMap<QString, int> n;
    for (const QString &w : widgets)
        ++n[w.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty)];
    for (const QString &l : layouts) {
        const LayoutLine p = parseLayout(l);
        ++n[p.kind == "V" ? "QVBoxLayout" : p.kind == "H" ? "QHBoxLayout" : "QGridLayout"];
        for (const QString &item : p.items)
            if (item.startsWith(QLatin1Char('~')))
                ++n["QSpacerItem"];
    }
    return n;
}

} // namespace formcheck

#endif // TST_FORMCHECK_H
