#include "noticeboxes.h"

#include <QMessageBox>

#include <algorithm>

NoticeBoxes::NoticeBoxes(QObject *parent)
    : QObject(parent)
{
}

NoticeBoxes::~NoticeBoxes()
{
    const QList<Entry> open = m_open;
    m_open.clear();
    for (const Entry &e : open) {
        if (!e.box)
            continue;
        e.box->disconnect(this);
        delete e.box.data();
    }
}

void NoticeBoxes::open(int kind, const QString &text, const Factory &make, Finished finished)
{
    forget(nullptr);
    for (const Entry &e : qAsConst(m_open)) {
        if (e.kind == kind) {
            e.box->setText(text);
            return;
        }
    }
    QMessageBox *box = make();
    if (!box)
        return;
    // As modal to the operator as an exec would make it, without its event loop.
    box->setWindowModality(Qt::ApplicationModal);
    m_open.append({kind, box});
    connect(box, &QDialog::finished, this, [this, box, finished](int result) {
        forget(box);
        box->deleteLater();
        if (finished)
            finished(result);
    });
    if (m_opener)
        m_opener(*box);
    else
        box->show();
}

QList<QMessageBox *> NoticeBoxes::openBoxes() const
{
    QList<QMessageBox *> out;
    for (const Entry &e : m_open)
        if (e.box)
            out << e.box.data();
    return out;
}

// Drops the entry of box, and every entry whose box was deleted (box null:
// only those).
void NoticeBoxes::forget(QMessageBox *box)
{
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [box](const Entry &e) { return !e.box || e.box == box; }),
                 m_open.end());
}
