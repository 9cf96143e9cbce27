#ifndef NOTICEBOXES_H
#define NOTICEBOXES_H

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QMessageBox;

// The boxes that tell what the mixer or the link did. A box opens without
// blocking whoever reports the news (no nested event loop), and there is one
// box per kind: news of a kind whose box is still open gives that box the new
// text instead of opening another. A box closed by the operator is gone; the
// next news of its kind opens a new one.
class NoticeBoxes : public QObject
{
    Q_OBJECT
public:
    explicit NoticeBoxes(QObject *parent = nullptr);
    // Deletes the boxes still open, those without a parent included.
    ~NoticeBoxes() override;

    // Makes a new box of a kind (its look and text); called only when no box
    // of that kind is open.
    using Factory = std::function<QMessageBox *()>;
    // Runs with the answer of the box when it closes.
    using Finished = std::function<void(int result)>;
    // Shows a box once it is made; without one it is shown application
    // modal, as an exec would show it, but without waiting for it.
    using Opener = std::function<void(QMessageBox &)>;

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // The open box of kind gets text; otherwise make's box opens, and
    // finished (if any) runs when it closes.
    void open(int kind, const QString &text, const Factory &make, Finished finished = Finished());

    // The open boxes, in the order they opened.
    QList<QMessageBox *> openBoxes() const;

private:
    struct Entry
    {
        int kind;
        QPointer<QMessageBox> box;
    };
    void forget(QMessageBox *box);

    QList<Entry> m_open;
    Opener m_opener;
};

#endif // NOTICEBOXES_H
