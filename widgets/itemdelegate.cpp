/*
 * Paints each popup-list item through the base delegate using a copy of the style option, so only
 * that copy loses its focus state and gets two changed palette colours.
 */
#include "itemdelegate.h"

#include <QDebug>

ItemDelegate::ItemDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

ItemDelegate::~ItemDelegate()
{
    qDebug() << "delegate is not existed";
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    // Clearing the focus flag keeps the base paint from drawing a focus frame.
    item.state &= ~QStyle::State_HasFocus;
    item.palette.setColor(QPalette::Highlight, QColor(0, 0, 0, 90));
    item.palette.setColor(QPalette::Text, QColor(0, 0, 0, 255));
    QItemDelegate::paint(painter, item, index);
}
