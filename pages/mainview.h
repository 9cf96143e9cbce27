#ifndef MAINVIEW_H
#define MAINVIEW_H

#include <QByteArray>
#include <QWidget>

// The channel page that hosts the channel editors. This is the page's outer
// shell: the signals and slots the main window wires and the calls it makes.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // Makes ch (0-42) the current channel and shows it.
    void enterChannel(int ch);
    void updateChart(int ch);
    // Main meter levels 0-127; any other level changes nothing.
    void setMainMeterL(int level);
    void setMainMeterR(int level);
    int mainMeterL() const { return m_mainMeterL; }
    int mainMeterR() const { return m_mainMeterR; }
    void syncMixEditState();

    bool isReady() const { return m_ready; }

signals:
    void CommunicationWrite(QByteArray data, QByteArray check);
    void enterSelectWindow();
    void interfaceEnabled(bool enabled);

public slots:
    void setSynchronized(int code, int ch, int index);
    void UpdateVumeter();

private:
    int m_mainMeterL = 0;
    int m_mainMeterR = 0;
    bool m_ready = false;
};

#endif // MAINVIEW_H
