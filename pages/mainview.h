#ifndef MAINVIEW_H
#define MAINVIEW_H

#include <QByteArray>
#include <QWidget>

#include <functional>

#include "filling.h"
#include "geq_param.h"

class AuxOutputView;
class ChannelEditor;
class DigitalView;
class EFF_View;
class InputView;
class MainOutputView;
class OutputView;
class QAbstractButton;
class QDialog;
class QEvent;
class QLabel;
class QStackedLayout;
class Return;
class StereoView;
class Ui_MainView;

// The channel page: an input side (channels 0-31) and an output side
// (32-42), each with picker, enter, mute, PFL, fader and meters; the shared
// EQ chart; the main bar meters; and the eight channel editors in a stack,
// of which the active side's editor is shown. It is the editors' only link
// to the rest of the program.
class MainView : public QWidget
{
    Q_OBJECT
public:
    // When the editors are built: all in the constructor, or each on its first
    // use (editorFor and everything that shows, pushes to or routes to an
    // editor) or when the window has time for it (buildNextEditor). A page
    // that builds them later is built before any catalogue is installed, as
    // the window is: a late editor comes out as it would have with the page
    // (LateBuild).
    enum class EditorBuild { InConstructor, OnFirstUse };
    explicit MainView(QWidget *parent = nullptr, EditorBuild build = EditorBuild::InConstructor);
    ~MainView() override;

    // Makes ch (0-42) the channel of its side and the active channel, loads
    // and shows its editor, refreshes both strips. Sends nothing.
    void enterChannel(int ch);
    // Redraws the chart of ch when ch is the shown channel.
    void updateChart(int ch);
    // Main meter levels 0-127; any other level changes nothing.
    void setMainMeterL(int level);
    void setMainMeterR(int level);
    int mainMeterL() const { return m_mainMeterL; }
    int mainMeterR() const { return m_mainMeterR; }
    // Both strips show the stored faders again (linking a bus raises them
    // from 0); the output fader of a bus linked to main is disabled, with a
    // tool tip. Sends nothing.
    void syncMixEditState();

    bool isReady() const { return m_filling == 0; }
    int inputChannel() const { return m_inputChannel; }
    int outputChannel() const { return m_outputChannel; }
    bool inputSideActive() const { return m_inputSide; }
    // The editor that owns ch (routing table), built now if it was not yet;
    // null for any other ch.
    ChannelEditor *editorFor(int ch);
    // The editor of the active side's channel, null while it has none.
    ChannelEditor *activeEditor();
    // Builds the next editor not built yet (in the order of the constructor);
    // false when every editor is built. Builds send nothing.
    bool buildNextEditor();
    bool editorsBuilt() const;
    // Once, while the page waits hidden and has no channel yet: lays it out
    // in place and shows and hides it again at once, so that its first entry
    // finds its widgets laid out, past their first show and its meters'
    // pictures drawn. Nothing is painted meanwhile. False when there is
    // nothing (more) to do.
    bool prepareFirstShow(const QRect &place);

    // Handed to every editor: the link state and the runner of modal boxes.
    void setLinkQuery(std::function<bool()> query);
    void setDialogRunner(std::function<int(QDialog &)> runner);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool enabled);
    void enterSelectWindow();
    void setSynchronized_sign(int code, int ch, int index = 0);

public slots:
    void EQ_ValueChange(GEQ_Param param);
    void selectChang(int index);
    void EQ_ViewSizeChange();
    void on_comboBox_INCH_currentIndexChanged(int index);
    void on_toolButton_Mute_Input_clicked();
    void on_toolButton_PFL_Input_clicked();
    void on_toolButton_Mute_Output_clicked();
    void on_toolButton_PFL_Output_clicked();
    void on_horizontalSlider_Input_valueChanged(int value);
    void on_horizontalSlider_Output_valueChanged(int value);
    void on_comboBox_OUTCH_currentIndexChanged(int index);
    void on_toolButton_Input_enter_clicked();
    void on_toolButton_Output_enter_clicked();
    void timerRead();
    void on_toolButton_Reset_clicked();
    void UpdateVumeter();
    void setSynchronized(int code, int ch, int index = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    // One side of the page and the widgets of its strip.
    enum Side { InputSide, OutputSide };
    // A cell a strip shows and its show step, for loads and pushes alike.
    struct StripRow {
        int command;
        void (MainView::*show)(Side side);
    };
    static const StripRow StripRows[3];
    void refreshStrip(Side side);
    void showPfl(Side side);
    void showMute(Side side);
    void showFader(Side side);
    void showEditor(int ch);
    void toggleStripSwitch(Side side, int command);
    void moveFader(Side side, int value);
    int sideChannel(Side side) const { return side == InputSide ? m_inputChannel : m_outputChannel; }
    void fillInputList();
    void fillOutputList();
    void setPickerIndexes();
    void updateMeterVisibility();
    void retranslate();
    static void setMuteStyle(QAbstractButton *button, int value);
    static void setPflStyle(QAbstractButton *button, int value);
    static int outputPickerIndex(int ch);

    // The editors in stack order.
    enum EditorKind {
        InputKind, StereoKind, DigitalKind, EffectKind, ReturnKind, MainOutputKind, OutputKind, AuxOutputKind,
        EditorKinds
    };
    // The order of the constructor, which is also the order in which the
    // editors see a push.
    static const int ConstructionOrder[EditorKinds];
    static int editorKindOf(int ch);
    ChannelEditor *builtEditor(int kind) const;
    ChannelEditor *buildEditor(int kind);
    void connectEditorPushes();
    void placeInFocusChain(int kind);

    Ui_MainView *ui;
    QStackedLayout *m_stack;
    // Null until built.
    InputView *m_inputView = nullptr;
    StereoView *m_stereoView = nullptr;
    DigitalView *m_digitalView = nullptr;
    EFF_View *m_effView = nullptr;
    Return *m_returnView = nullptr;
    MainOutputView *m_mainOutputView = nullptr;
    OutputView *m_outputView = nullptr;
    AuxOutputView *m_auxOutputView = nullptr;
    bool m_inputSide = true;
    int m_filling = 0;   // open Filling brackets
    int m_inputChannel = -1;
    int m_outputChannel = -1;
    int m_mainMeterL = 0;
    int m_mainMeterR = 0;
    EditorBuild m_editorBuild;
    bool m_firstShowPrepared = false;
    bool m_languageChanged = false;   // an editor built later catches up with it
    std::function<bool()> m_linkQuery;
    std::function<int(QDialog &)> m_dialogRunner;
};

#endif // MAINVIEW_H
