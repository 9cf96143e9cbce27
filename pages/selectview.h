#ifndef SELECTVIEW_H
#define SELECTVIEW_H

#include <QByteArray>
#include <QWidget>

#include <functional>

#include "filling.h"

class QButtonGroup;
class QDialog;
class QEvent;
class QLabel;
class QProgressBar;
class QToolButton;
class DSlider;
class Ui_SelectView;

// The mixing overview page: every channel strip side by side, the output area
// with one page per output bus and the main output, the output selector and
// the main bar meters. Every control family is bound by channel number; an
// operator edit is stored and sent, the store and the mixer's pushes are
// shown without sending anything back.
class SelectView : public QWidget
{
    Q_OBJECT
public:
    // Runs a modal dialog (the 48V question) and returns its result; tests
    // install one so that no box blocks. Without one the box is executed.
    using DialogRunner = std::function<int(QDialog &)>;

    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Reloads every strip from the store and shows the selected output page
    // again (the main page when none was selected).
    void refreshAll();
    // Left and right main bar meters, level 0-127; above 127 changes nothing.
    void setMainMeterL(int level);
    void setMainMeterR(int level);
    // The level the bar meter shows.
    int mainMeterL() const;
    int mainMeterR() const;
    // Applies the mixed-to-main state of the output buses and shows the
    // output faders again (linking a bus raises stored faders from 0).
    void syncMixEditState();

    // Once the page has shown the store (or a push), and while no Filling is open.
    bool isReady() const { return m_filled && m_filling == 0; }
    // Output page shown: channel - 32 (10 the main page), -1 before the first.
    int outputPage() const { return m_outputPage; }
    // The form's widgets, read by tests and benchmarks.
    const Ui_SelectView &form() const { return *ui; }
    void setDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }

signals:
    void enterInterface(int ch);
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void all_Button_allOut_slot(int num);
    void all_Button_enter_slot(int num);
    void all_Button_mute_slot(int num);
    void all_Button_PFL_slot(int num);
    void all_Button_48V_slot(int num);
    void all_Slider_Fader_slot(int num);
    void all_Slider_PAN_slot(int num);
    void all_Button_send_L_slot(int num);
    void all_Button_send_R_slot(int num);
    void all_Button_send_SUB1_slot(int num);
    void all_Button_send_SUB2_slot(int num);
    void all_Button_send_SUB3_slot(int num);
    void all_Button_send_SUB4_slot(int num);
    void all_Button_send_SUB5_slot(int num);
    void all_Button_send_SUB6_slot(int num);
    void all_Button_send_SUB7_slot(int num);
    void all_Button_send_SUB8_slot(int num);
    void UpdateVumeter();
    void setSynchronized(int code, int ch, int index = 0);
    void all_LineEdit_slot(int CH);

protected:
    void changeEvent(QEvent *event) override;

private:
    void bindFamilies();
    void setScrollBarStyles();
    void setCaptions();

    // Widget lookups by channel; null for a channel outside the family.
    QToolButton *muteButton(int ch) const;
    QToolButton *pflButton(int ch) const;
    QToolButton *phantomButton(int ch) const;
    DSlider *faderSlider(int ch) const;     // 0-42
    QLabel *levelLabel(int ch) const;       // 0-42
    DSlider *panSlider(int ch) const;       // 0-26 and 42
    QLabel *panLabel(int ch) const;         // 0-26 and 42
    // Route r: 0 main left, 1 main right, 2-9 group r - 1; 0-27, and 32-41 for r 0 and 1.
    QToolButton *routeButton(int r, int ch) const;
    QString nameEditText(int ch) const;
    void setNameEditText(int ch, const QString &text);

    // Looks.
    static void setMuteStyle(QToolButton *button, int value);
    static void setPflStyle(QToolButton *button, int value);
    static void setPhantomStyle(QToolButton *button, int value);
    void setRouteButtonStyle(int r, int ch);
    void setOutputRouteStyle(int r, int ch);
    void setOutputButtonStyle(int page, bool selected);
    void setOutputMixState(int bus, bool mixed);

    // Operator edits.
    bool acceptsEdit(int ch) const;
    void toggleAndSend(int command, int ch, int slot, QToolButton *button,
                       void (*style)(QToolButton *, int));
    void sendRoute(int r, int ch);
    void routeClicked(int r, int ch);
    void applyFader(int ch);
    // The show steps of the families, of a load and a push alike: the stored
    // value of ch (and slot) on its strip, sending nothing. The fader: on its
    // slider and level label.
    void showFader(int ch, int slot = 0);
    void showPfl(int ch, int slot = 0);
    void showMute(int ch, int slot = 0);
    void showPhantom(int ch, int slot = 0);
    void showPan(int ch, int slot = 0);
    void showMainRoute(int ch, int slot);
    void showGroupRoute(int ch, int slot);
    // A family of strips: the cell of command at slot each strip shows, and its show step.
    struct Family {
        int command;
        int slot;
        void (SelectView::*show)(int ch, int slot);
    };
    // The store's side of every edit, through the parameter table: the value
    // of a command's cell (0 without one), and the store-then-send step.
    static int stored(int command, int ch, int slot = 0);
    bool storeAndSend(int command, int ch, int value, int slot = 0);

    static void setBarMeter(QProgressBar *low, QProgressBar *mid, QProgressBar *high, int level);
    static int barMeterLevel(const QProgressBar *low, const QProgressBar *mid, const QProgressBar *high);

    Ui_SelectView *ui;
    QButtonGroup *m_enterGroup = nullptr;
    QButtonGroup *m_muteGroup = nullptr;
    QButtonGroup *m_pflGroup = nullptr;
    QButtonGroup *m_phantomGroup = nullptr;
    QButtonGroup *m_mainLeftGroup = nullptr;
    QButtonGroup *m_mainRightGroup = nullptr;
    QButtonGroup *m_selectorGroup = nullptr;
    int m_outputPage = -1;
    // By the code that announces their command: found at once for each push.
    QVector<Family> m_familiesBy[256];
    bool m_filled = false;
    int m_filling = 0;
    DialogRunner m_dialogRunner;
};

#endif // SELECTVIEW_H
