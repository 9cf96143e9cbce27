#ifndef NETWORKDIALOG_H
#define NETWORKDIALOG_H

#include <QDialog>
#include <QString>

class QAbstractButton;
class QEvent;
class Ui_NetWorkDialog;

// Edits the TCP target of the link (address and port) held in
// AllData::networkSettings and stores it in the user settings file on OK.
// Opens no connection: the values are used at the next connect.
class NetWorkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

    // The file the dialog writes on OK.
    static QString settingsFile();
    // A port text the link can use: decimal digits only, value 1..65535.
    static bool isPortAcceptable(const QString &port);

    // Refuses to close while the port is not acceptable.
    void accept() override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateOkButton();

    Ui_NetWorkDialog *ui;
};

#endif // NETWORKDIALOG_H
