// What a test sees of one modal dialog the main window asked to run.
#ifndef TST_DIALOGRECORD_H
#define TST_DIALOGRECORD_H

#include <QDialog>
#include <QMessageBox>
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
    bool hasParent = false;
    QDialog *dialog = nullptr;   // valid only while the dialog runs
    QSize minimum;
    QSize maximum;
    bool contextHelp = false;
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
    if (auto *box = qobject_cast<QMessageBox *>(&d)) {
        r.text = box->text();
        r.icon = box->icon();
        r.buttons = box->standardButtons();
    } else if (auto *about = qobject_cast<DAbout *>(&d)) {
        r.text = about->text();
    }
    return r;
}

#endif
