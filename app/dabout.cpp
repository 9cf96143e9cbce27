/*
 * Builds the about dialog: a fixed-size box without the context-help button, whose read-only text
 * area shows the store's version, model title and date, each after a translated label. text()
 * reads that text back.
 */
#include "dabout.h"
#include "ui_dabout.h"

#include <QCoreApplication>

#include "alldata.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DAbout)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setFixedSize(255, 120);
    // Plain text: the store's texts are never taken as markup.
    ui->textBrowser->setPlainText(QCoreApplication::translate("QLabel", "版本：") + AllData::versionText
                                  + QStringLiteral("\n\n")
                                  + QCoreApplication::translate("QLabel", "型号：") + AllData::titleText
                                  + QStringLiteral("\n\n")
                                  + QCoreApplication::translate("QLabel", "日期：") + AllData::dateText);
}

DAbout::~DAbout()
{
    // The form object was made with plain new in the constructor, so it is freed here by hand.
    delete ui;
}

QString DAbout::text() const
{
    return ui->textBrowser->toPlainText();
}
