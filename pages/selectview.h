#ifndef SELECTVIEW_H
#define SELECTVIEW_H

#include <QByteArray>
#include <QWidget>

class QLineEdit;

// The mixing overview page. This is the page's outer shell: the signals and
// slots the main window wires, the name fields and the main meter levels.
class SelectView : public QWidget
{
    Q_OBJECT
public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Reloads the page from the store.
    void refreshAll();
    // Left and right main meter, level 0-127; any other level changes nothing.
    void setMainMeterL(int level);
    void setMainMeterR(int level);
    int mainMeterL() const { return m_mainMeterL; }
    int mainMeterR() const { return m_mainMeterR; }
    // Applies the mixed-to-main state of the output buses.
    void syncMixEditState();

    bool isReady() const { return m_ready; }

signals:
    void enterInterface(int ch);
    void CommunicationWrite(QByteArray data, QByteArray check);

public slots:
    void UpdateVumeter();
    void setSynchronized(int code, int ch, int index = 0);

private:
    QLineEdit *m_names[43];
    int m_mainMeterL = 0;
    int m_mainMeterR = 0;
    bool m_ready = false;
};

#endif // SELECTVIEW_H
