#ifndef TITELALLLEVEL_H
#define TITELALLLEVEL_H

#include <QWidget>

class NewVumeter1;
class NewVumeter2;
class Ui_TitelAllLevel;

// The band of 43 level meters across the top of the main window. A press on
// a meter asks for that channel on the channel page.
class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr);
    ~TitelAllLevel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The meter widget of channel ch (0-42), null for any other number.
    QWidget *meter(int ch) const;

signals:
    void enterInterface(int ch);
    void enterMain();

public slots:
    void setLevelValue();
    void EnterMain();

private:
    NewVumeter1 *getVumeter1(int ch) const;
    NewVumeter2 *getVumeter2(int ch) const;

    Ui_TitelAllLevel *ui;
    // Looked up once: the strip is refreshed on every status message.
    QWidget *m_meters[43];
};

#endif // TITELALLLEVEL_H
