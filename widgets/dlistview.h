#ifndef DLISTVIEW_H
#define DLISTVIEW_H

#include <QListView>
#include <QPointer>

class QScrollBar;

// Popup list of the combo boxes: slim translucent vertical scroll bar, no horizontal one.
class DListView : public QListView
{
    Q_OBJECT
public:
    explicit DListView(QWidget *parent = nullptr);

    // Optional external bar that mirrors the list's range and scrolls it while dragged.
    // Not owned; pass null to detach.
    void setCompanionScrollBar(QScrollBar *bar);
    QScrollBar *getCompanionScrollBar() const;

    static const char *const scrollBarStyle;

public slots:
    void rangeChanged(int min, int max);
    void ScrollBarValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QScrollBar> companionScrollBar; // not owned; cleared if it is destroyed
    QScrollBar *ownScrollBar;
};

#endif // DLISTVIEW_H
