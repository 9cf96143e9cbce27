#ifndef ITEMDELEGATE_H
#define ITEMDELEGATE_H

#include <QItemDelegate>

// Item painter of the popup lists: no focus frame, dark translucent highlight, black text.
class ItemDelegate : public QItemDelegate
{
public:
    // A parent is optional; giving one lets the owner's lifetime end the delegate.
    explicit ItemDelegate(QObject *parent = nullptr);
    ~ItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // ITEMDELEGATE_H
