#ifndef TST_FORMOUTLINE_H
#define TST_FORMOUTLINE_H

// Renders a form's widget tree as an indented outline, one object a line, so a
// form test can compare it with the tree its page is meant to have:
//   layout:  name Class s<spacing> m<l>,<t>,<r>,<b>[ stretch a,b,...]
//   widget:  name Class <min>..<max>   (=WxH when fixed; "max" for unbounded)
//   spacer:  ~ WxH <h><v>   (policies: F fixed, M minimum, P preferred, E expanding)
// Grid items carry "@row,column ". The walk also notes every widget whose
// parent is not the nearest enclosing widget and every container whose child
// widgets were not created in the order of its tree.

#include <QBoxLayout>
#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStringList>
#include <QWidget>

namespace formoutline {

inline QString dim(int v)
{
    return v == QWIDGETSIZE_MAX ? QStringLiteral("max") : QString::number(v);
}

inline QString sizeText(QSize s)
{
    return dim(s.width()) + QLatin1Char('x') + dim(s.height());
}

inline QString limits(const QWidget *w)
{
    if (w->minimumSize() == w->maximumSize())
        return QLatin1Char('=') + sizeText(w->minimumSize());
    return sizeText(w->minimumSize()) + QStringLiteral("..") + sizeText(w->maximumSize());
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
                        + sizeText(s->sizeHint()) + QLatin1Char(' ')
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

} // namespace formoutline

#endif // TST_FORMOUTLINE_H
