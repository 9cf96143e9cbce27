#ifndef DABOUT_H
#define DABOUT_H

#include <QDialog>

class Ui_DAbout;

// Shows the program's version, model title and release date.
class DAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DAbout(QWidget *parent = nullptr);
    ~DAbout() override;

    // The text shown: three labelled lines separated by empty lines.
    QString text() const;

private:
    Ui_DAbout *ui;
};

#endif // DABOUT_H
