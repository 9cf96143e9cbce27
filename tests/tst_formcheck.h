// Checks a hand-written form against its designed tables. Three ways in, one
// set of tools:
// - table lines: layouts with their items in order, widgets with class,
//   parent and size limits, and a census of the objects the tables list and
//   of those the set-up form holds;
// - cells: where an object sits in the layout tree, a style sheet as its
//   rules, and the common controls (sliders, Q boxes, title rules);
// - outline: the widget tree rendered as indented text, compared line by line.
#ifndef TST_FORMCHECK_H
#define TST_FORMCHECK_H

#include <QtTest>

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QMap>
#include <QMargins>
#include <QPair>
#include <QScrollArea>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "dslider.h"

namespace formcheck {

constexpr int Max = QWIDGETSIZE_MAX;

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

// The root itself by its name, else its descendant of that name and class.
template <class T = QObject>
T *find(QWidget *root, const QString &name)
{
    if (root->objectName() == name)
        return qobject_cast<T *>(root);
    return root->findChild<T *>(name);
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

// A tree test's rows: every layout line and widget line under its object's name.
inline void addTreeRows(const QStringList &layouts, const QStringList &widgets)
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("layout");
    for (const QString &l : layouts)
        QTest::newRow(qPrintable(l.section(QLatin1Char(' '), 0, 0))) << l << true;
    for (const QString &w : widgets)
        QTest::newRow(qPrintable(w.section(QLatin1Char(' '), 0, 0))) << w << false;
}

// The check of a tree test's current row on root.
inline QString treeRowFault(QWidget *root)
{
    QFETCH(QString, line);
    QFETCH(bool, layout);
    return layout ? checkLayout(root, parseLayout(line)) : checkWidget(root, line);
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

// Objects of each class a set-up form holds: every named widget and layout
// below root, with the spacer items of those layouts. The parts Qt's own
// widgets make for themselves (a scroll area's viewport and bars, a combo
// box's popup, a spin box's line edit) carry no name or one of Qt's ("qt_...").
struct BuiltCensus
{
    QMap<QString, int> byClass;
    QStringList names;
};

inline void addBuilt(QObject *o, BuiltCensus &c)
{
    for (QObject *child : o->children()) {
        auto *layout = qobject_cast<QLayout *>(child);
        const QString name = child->objectName();
        if ((layout || child->isWidgetType()) && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            ++c.byClass[QString::fromLatin1(child->metaObject()->className())];
            c.names << name;
            if (layout)
                for (int i = 0; i < layout->count(); ++i)
                    if (layout->itemAt(i)->spacerItem())
                        ++c.byClass[QStringLiteral("QSpacerItem")];
        }
        addBuilt(child, c);
    }
}

inline BuiltCensus builtCensus(QWidget *root)
{
    BuiltCensus c;
    addBuilt(root, c);
    return c;
}

// The classes whose counts differ, as "Class got/wanted" texts.
inline QString censusDifference(const QMap<QString, int> &got, const QMap<QString, int> &wanted)
{
    QStringList out;
    QStringList classes = got.keys() + wanted.keys();
    classes.removeDuplicates();
    for (const QString &cls : qAsConst(classes))
        if (got.value(cls) != wanted.value(cls))
            out << QStringLiteral("%1 %2/%3").arg(cls).arg(got.value(cls)).arg(wanted.value(cls));
    return out.join(QStringLiteral(", "));
}

inline int censusTotal(const QMap<QString, int> &census)
{
    int total = 0;
    for (int n : census)
        total += n;
    return total;
}

// ---- cells ----
// A style sheet as "selector{decl;decl;}" rules with the white space between
// rules and declarations dropped: only the rules, their order and each
// declaration's own text count. A sheet of bare declarations has the
// selector "".
inline QStringList rules(const QString &sheet)
{
    QStringList out;
    const QStringList parts = sheet.split(QLatin1Char('}'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int brace = part.indexOf(QLatin1Char('{'));
        const QString selector = brace < 0 ? QString() : part.left(brace).trimmed();
        const QString body = brace < 0 ? part : part.mid(brace + 1);
        QStringList decls;
        for (const QString &d : body.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!d.trimmed().isEmpty())
                decls << d.trimmed() + QLatin1Char(';');
        if (selector.isEmpty() && decls.isEmpty())
            continue;
        out << selector + QLatin1Char('{') + decls.join(QString()) + QLatin1Char('}');
    }
    return out;
}

// Where a widget, layout or spacer sits: the layout holding it and its cell
// (grid: row and column; box: index in row 0's place, column -1).
struct Cell
{
    QLayout *layout = nullptr;
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    Qt::Alignment alignment;
    int stretch = 0;
    QString layoutName() const { return layout ? layout->objectName() : QString(); }
};

inline Cell cellOfItem(QObject *root, const std::function<bool(QLayoutItem *)> &match)
{
    Cell c;
    for (QLayout *l : root->findChildren<QLayout *>()) {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            if (!match(item))
                continue;
            c.layout = l;
            c.alignment = item->alignment();
            if (auto *grid = qobject_cast<QGridLayout *>(l)) {
                grid->getItemPosition(i, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
            } else {
                c.row = i;
                c.rowSpan = c.columnSpan = 1;
                if (auto *box = qobject_cast<QBoxLayout *>(l))
                    c.stretch = box->stretch(i);
            }
            return c;
        }
    }
    return c;
}

inline Cell cellOf(QObject *root, QWidget *w)
{
    return cellOfItem(root, [w](QLayoutItem *item) { return item->widget() == w; });
}

inline Cell cellOf(QObject *root, QLayout *layout)
{
    return cellOfItem(root, [layout](QLayoutItem *item) { return item->layout() == layout; });
}

inline Cell cellOf(QObject *root, QSpacerItem *spacer)
{
    return cellOfItem(root, [spacer](QLayoutItem *item) { return item->spacerItem() == spacer; });
}

// "Wxh" texts for comparing sizes in tables.
inline QString sizeText(const QSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

inline QString marginsText(const QMargins &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// Collects the differences of one object from what its table says, as text for
// QVERIFY2: "name what got, not wanted; ...".
class Faults
{
public:
    explicit Faults(const QString &name) : m_name(name) {}

    template <class Got, class Wanted>
    void same(const char *what, const Got &got, const Wanted &wanted)
    {
        if (!equal(got, Got(wanted)))
            m_faults << m_name + QLatin1Char(' ') + QLatin1String(what) + QLatin1Char(' ') + show(got)
                    + QStringLiteral(", not ") + show(Got(wanted));
    }
    void fault(const QString &text) { m_faults << m_name + QLatin1Char(' ') + text; }
    QString text() const { return m_faults.join(QStringLiteral("; ")); }

private:
    template <class T>
    static bool equal(const T &a, const T &b) { return a == b; }
    static bool equal(double a, double b) { return a == b || qFuzzyCompare(a, b); }
    static QString show(const QStringList &v) { return QLatin1Char('"') + v.join(QStringLiteral("\" \"")) + QLatin1Char('"'); }
    template <class T>
    static QString show(const T &v)
    {
        char *s = QTest::toString(v);
        const QString out = s ? QString::fromLocal8Bit(s) : QStringLiteral("(value)");
        delete[] s;
        return out;
    }

    QString m_name;
    QStringList m_faults;
};

// Name and class of an object that may be missing ("" then).
inline QString nameOf(const QObject *o) { return o ? o->objectName() : QString(); }
inline QString classOf(const QObject *o) { return o ? QString::fromLatin1(o->metaObject()->className()) : QString(); }

// An object's class and place. owner: a widget's parent, or for a layout the
// widget it is set on ("" for a nested layout); layout: the layout holding it
// ("" for a widget's own layout, nothing more is checked then). A column of -1
// is not checked (a box layout's index stands in row). No item spans cells,
// has an alignment or a stretch.
inline QString placeFault(QWidget *root, const QString &name, const QString &className, const QString &owner,
                          const QString &layout, int row, int column)
{
    Faults f(name);
    QObject *object = byName(root, name);
    if (!object)
        return name + QStringLiteral(" missing");
    f.same("class", classOf(object), className);
    Cell cell;
    if (auto *l = qobject_cast<QLayout *>(object)) {
        QWidget *on = l->parentWidget();
        f.same("set on", on && on->layout() == l ? on->objectName() : QString(), owner);
        cell = cellOf(root, l);
    } else if (auto *w = qobject_cast<QWidget *>(object)) {
        f.same("parent", w->parentWidget() ? w->parentWidget()->objectName() : QStringLiteral("(none)"), owner);
        cell = cellOf(root, w);
    } else {
        f.fault(QStringLiteral("is neither widget nor layout"));
    }
    f.same("held by", cell.layoutName(), layout);
    if (!layout.isEmpty() && cell.layout) {
        f.same("row", cell.row, row);
        if (column >= 0)
            f.same("column", cell.column, column);
        f.same("row span", cell.rowSpan, 1);
        f.same("column span", cell.columnSpan, 1);
        f.same("alignment", int(cell.alignment), 0);
        f.same("stretch", cell.stretch, 0);
    }
    return f.text();
}

// A place test's columns, one row of it (named after the object), and the
// check of the current row on root.
inline void addPlaceColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
}

inline void addPlaceRow(const QString &name, const char *className, const QString &owner, const QString &layout,
                        int row, int column)
{
    QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(className) << owner << layout << row << column;
}

inline QString placeRowFault(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, owner);
    QFETCH(QString, layout);
    QFETCH(int, row);
    QFETCH(int, column);
    return placeFault(root, name, className, owner, layout, row, column);
}

// A spacer's place (column -1: not checked), size and policies.
inline QString spacerFault(QWidget *root, QSpacerItem *spacer, const QString &layout, int row, int column,
                           const QSize &size, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    if (!spacer)
        return QStringLiteral("no spacer");
    Faults f(QStringLiteral("spacer in ") + layout);
    const Cell cell = cellOf(root, spacer);
    f.same("held by", cell.layoutName(), layout);
    f.same("row", cell.row, row);
    if (column >= 0)
        f.same("column", cell.column, column);
    f.same("size", spacer->sizeHint(), size);
    f.same("horizontal policy", int(spacer->sizePolicy().horizontalPolicy()), int(horizontal));
    f.same("vertical policy", int(spacer->sizePolicy().verticalPolicy()), int(vertical));
    return f.text();
}

// The named widgets in the order the focus chain reaches them from root.
inline QStringList focusOrder(QWidget *root, const QStringList &names)
{
    QStringList seen;
    QWidget *w = root;
    do {
        w = w->nextInFocusChain();
        if (names.contains(w->objectName()))
            seen << w->objectName();
    } while (w != root);
    return seen;
}

inline QStringList itemTexts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// A layout's spacing and margins as a table gives them: a grid's two
// spacings, a box's one (Unset: not checked); margins as marginsText ("": not
// checked).
constexpr int Unset = -2;

inline QString spacingFault(const QLayout *l, int horizontal, int vertical, const QString &margins)
{
    if (!l)
        return QStringLiteral("no layout");
    Faults f(l->objectName());
    if (auto *grid = qobject_cast<const QGridLayout *>(l)) {
        if (horizontal != Unset)
            f.same("horizontal spacing", grid->horizontalSpacing(), horizontal);
        if (vertical != Unset)
            f.same("vertical spacing", grid->verticalSpacing(), vertical);
    } else if (horizontal != Unset || vertical != Unset) {
        f.same("spacing", l->spacing(), horizontal != Unset ? horizontal : vertical);
    }
    if (!margins.isEmpty())
        f.same("margins", marginsText(l->contentsMargins()), margins);
    return f.text();
}

// The widget a form was set up on: its name, size and limits, and no sheet.
inline QString topFault(const QWidget *w, const QString &name, const QSize &size, const QSize &minimum,
                        const QSize &maximum)
{
    Faults f(QStringLiteral("form"));
    f.same("name", w->objectName(), name);
    f.same("size", w->size(), size);
    f.same("minimum", w->minimumSize(), minimum);
    f.same("maximum", w->maximumSize(), maximum);
    f.same("sheet", w->styleSheet(), QString());
    return f.text();
}

// A widget named before setupUi keeps its name.
template <class Ui, class Root = QWidget>
bool keepsName()
{
    Root named;
    named.setObjectName(QStringLiteral("mine"));
    Ui ui;
    ui.setupUi(&named);
    return named.objectName() == QLatin1String("mine");
}

// ---- controls as the forms make them ----

// A slider's range, start, steps, orientation and focus; no ticks, and a
// DSlider without a limit.
struct SliderSpec
{
    Qt::Orientation orientation;
    int minimum, maximum, value;
    int singleStep = 1, pageStep = 10;
    Qt::FocusPolicy focus = Qt::WheelFocus;
};

inline QString sliderFault(const QSlider *s, const SliderSpec &e)
{
    if (!s)
        return QStringLiteral("no slider");
    Faults f(s->objectName());
    f.same("orientation", s->orientation(), e.orientation);
    f.same("minimum", s->minimum(), e.minimum);
    f.same("maximum", s->maximum(), e.maximum);
    f.same("value", s->value(), e.value);
    f.same("single step", s->singleStep(), e.singleStep);
    f.same("page step", s->pageStep(), e.pageStep);
    f.same("focus", s->focusPolicy(), e.focus);
    f.same("ticks", s->tickPosition(), QSlider::NoTicks);
    f.same("tick interval", s->tickInterval(), 0);
    if (auto *d = qobject_cast<const DSlider *>(s))
        f.same("limit", d->getLimit(), -1);
    return f.text();
}

// A band's Q box: 0.3 to 15 in tenths, starting at 0.3.
inline QString qBoxFault(const QDoubleSpinBox *q)
{
    if (!q)
        return QStringLiteral("no Q box");
    Faults f(q->objectName());
    f.same("decimals", q->decimals(), 1);
    f.same("minimum", q->minimum(), 0.3);
    f.same("maximum", q->maximum(), 15.0);
    f.same("step", q->singleStep(), 0.1);
    f.same("value", q->value(), 0.3);
    f.same("focus", q->focusPolicy(), Qt::StrongFocus);
    return f.text();
}

// The 3-pixel horizontal rules beside a page's title.
inline QString ruleFault(const QFrame *line)
{
    if (!line)
        return QStringLiteral("no rule");
    Faults f(line->objectName());
    f.same("shape", line->frameShape(), QFrame::HLine);
    f.same("shadow", line->frameShadow(), QFrame::Plain);
    f.same("line width", line->lineWidth(), 3);
    f.same("mid-line width", line->midLineWidth(), 3);
    return f.text();
}

// ---- outline ----
// A form's widget tree as an indented outline, one object a line:
//   layout:  name Class s<spacing> m<l>,<t>,<r>,<b>[ stretch a,b,...]
//   widget:  name Class <min>..<max>   (=WxH when fixed; "max" for unbounded)
//   spacer:  ~ WxH <h><v>   (policies: F fixed, M minimum, P preferred, E expanding)
// Grid items carry "@row,column ". The walk also notes every widget whose
// parent is not the nearest enclosing widget and every container whose child
// widgets were not created in the order of its tree.
namespace outline {
inline QString dim(int v)
{
    return v == QWIDGETSIZE_MAX ? QStringLiteral("max") : QString::number(v);
}

inline QString boundText(QSize s)
{
    return dim(s.width()) + QLatin1Char('x') + dim(s.height());
}

inline QString limits(const QWidget *w)
{
    if (w->minimumSize() == w->maximumSize())
        return QLatin1Char('=') + boundText(w->minimumSize());
    return boundText(w->minimumSize()) + QStringLiteral("..") + boundText(w->maximumSize());
}

inline QChar policy(QSizePolicy::Policy p)
{
    switch (p) {
    case QSizePolicy::Fixed: return QLatin1Char('F');
    case QSizePolicy::Minimum: return QLatin1Char('M');
    case QSizePolicy::Maximum: return QLatin1Char('X');
    case QSizePolicy::Preferred: return QLatin1Char('P');
    case QSizePolicy::Expanding: return QLatin1Char('E');
    case QSizePolicy::MinimumExpanding: return QLatin1Char('N');
    case QSizePolicy::Ignored: return QLatin1Char('I');
    }
    return QLatin1Char('?');
}

struct Outline
{
    QStringList lines;
    QStringList faults;
    QHash<QWidget *, QStringList> walked;   // container -> its widgets in tree order
    QList<QWidget *> containers;

    void layout(QLayout *l, QWidget *container, int depth, const QString &prefix = QString())
    {
        QString line = QString(depth * 2, QLatin1Char(' ')) + prefix + l->objectName() + QLatin1Char(' ')
            + QLatin1String(l->metaObject()->className());
        if (l->spacing() >= 0)
            line += QStringLiteral(" s") + QString::number(l->spacing());
        const QMargins m = l->contentsMargins();
        line += QStringLiteral(" m%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
        if (auto *box = qobject_cast<QBoxLayout *>(l)) {
            QStringList stretch;
            bool any = false;
            for (int i = 0; i < box->count(); ++i) {
                stretch << QString::number(box->stretch(i));
                any = any || box->stretch(i) != 0;
            }
            if (any)
                line += QStringLiteral(" stretch ") + stretch.join(QLatin1Char(','));
        }
        lines << line;
        auto *grid = qobject_cast<QGridLayout *>(l);
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            QString cell;
            if (grid) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                cell = QStringLiteral("@%1,%2 ").arg(row).arg(column);
            }
            if (QWidget *w = item->widget())
                widget(w, container, depth + 1, cell);
            else if (QLayout *inner = item->layout())
                layout(inner, container, depth + 1, cell);
            else if (QSpacerItem *s = item->spacerItem())
                lines << QString((depth + 1) * 2, QLatin1Char(' ')) + cell + QStringLiteral("~ ")
                        + boundText(s->sizeHint()) + QLatin1Char(' ')
                        + policy(s->sizePolicy().horizontalPolicy()) + policy(s->sizePolicy().verticalPolicy());
        }
    }

    void widget(QWidget *w, QWidget *container, int depth, const QString &prefix = QString())
    {
        lines << QString(depth * 2, QLatin1Char(' ')) + prefix + w->objectName() + QLatin1Char(' ')
                + QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + limits(w);
        if (w->parentWidget() != container)
            faults << w->objectName() + QStringLiteral(": parent ")
                    + (w->parentWidget() ? w->parentWidget()->objectName() : QStringLiteral("none"));
        walked[container] << w->objectName();
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            if (QWidget *contents = area->widget())
                widget(contents, area->viewport(), depth + 1);
            return;
        }
        if (w->layout())
            own(w, depth + 1);
    }

    void own(QWidget *w, int depth)
    {
        containers << w;
        walked[w];
        layout(w->layout(), w, depth);
    }

    // A container's child widgets in creation order are its tree's widgets in tree order.
    void checkCreationOrder()
    {
        for (QWidget *c : qAsConst(containers)) {
            QStringList children;
            for (QWidget *child : c->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                children << child->objectName();
            if (children != walked.value(c))
                faults << c->objectName() + QStringLiteral(": children ") + children.join(QLatin1Char(' '));
        }
    }
};

// The outline of the page, with its faults at the end.
inline QStringList render(QWidget *page)
{
    Outline out;
    out.own(page, 0);
    out.checkCreationOrder();
    return out.lines + out.faults;
}

// Expected text: one object a line; blank lines are ignored.
inline QStringList lines(const QString &text)
{
    QStringList result;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            result << line;
    return result;
}

// The first line where the two differ, with the lines around it, or empty.
inline QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    const int n = qMax(actual.size(), expected.size());
    for (int i = 0; i < n; ++i) {
        const QString a = actual.value(i, QStringLiteral("<end>"));
        const QString e = expected.value(i, QStringLiteral("<end>"));
        if (a != e)
            return QStringLiteral("line %1\n  actual:   %2\n  expected: %3\n  before:   %4")
                .arg(i + 1).arg(a, e, i > 0 ? actual.value(i - 1) : QString());
    }
    return QString();
}

} // namespace outline

} // namespace formcheck

#endif // TST_FORMCHECK_H
