// What a test sees of one dialog the main window asked to run modally, or of
// one box it opened without blocking (a notice).
#ifndef TST_DIALOGRECORD_H
#define TST_DIALOGRECORD_H

#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "dabout.h"

struct DialogRecord
{
    QString className;
    QString title;
    QString text;       // message boxes and the about dialog
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
    QPixmap iconPixmap;   // message boxes
    bool hasParent = false;
    QDialog *dialog = nullptr;   // valid only while the dialog runs or the notice is open
    QSize minimum;
    QSize maximum;
    bool contextHelp = false;
    bool modal = true;   // run modally; false: opened as a notice
    Qt::WindowModality modality = Qt::NonModal;
};

inline DialogRecord recordDialog(QDialog &d)
{
    DialogRecord r;
    r.className = QString::fromLatin1(d.metaObject()->className());
    r.title = d.windowTitle();
    r.hasParent = d.parentWidget() != nullptr;
    r.dialog = &d;
    r.minimum = d.minimumSize();
    r.maximum = d.maximumSize();
    r.contextHelp = d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
    r.modality = d.windowModality();
    if (auto *box = qobject_cast<QMessageBox *>(&d)) {
        r.text = box->text();
        r.icon = box->icon();
        r.buttons = box->standardButtons();
        r.iconPixmap = box->iconPixmap();
    } else if (auto *about = qobject_cast<DAbout *>(&d)) {
        r.text = about->text();
    }
    return r;
}

inline DialogRecord recordNotice(QMessageBox &box)
{
    DialogRecord r = recordDialog(box);
    r.modal = false;
    return r;
}

#endif
