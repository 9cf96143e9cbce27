// Helpers of the form tests: where an object sits in the layout tree, and a
// style sheet as its rules.
#ifndef TST_FORMCELLS_H
#define TST_FORMCELLS_H

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMargins>
#include <QPair>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace formcheck {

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

} // namespace formcheck

#endif // TST_FORMCELLS_H
