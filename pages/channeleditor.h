#ifndef CHANNELEDITOR_H
#define CHANNELEDITOR_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

#include "filling.h"
#include "geq_param.h"

class Chartview;
class DDoubleSpinBox;
class QAbstractButton;
class QAbstractSlider;
class QAction;
class QButtonGroup;
class QComboBox;
class QDialog;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;

// What every channel editor of the channel page shares. An editor builds its
// form, then hands the base its widgets as rows (bands, cuts, switches, value
// sliders, rows of its own, captions), each naming the table cell it shows;
// the base stores every edit in the shown channel's record, sends it, fills
// the widgets and the shared chart from the store, and answers the mixer's
// pushes: the rows whose cells a push stored are shown again as a load shows
// them. The channel page calls only the virtual operations below.
class ChannelEditor : public QWidget
{
    Q_OBJECT
public:
    // How a switch button shows its stored value.
    enum class Look {
        Route,      // route-on / route-off style
        Switch,     // switch-on / switch-off style, text unchanged
        EqSwitch,   // 0: switch-on, "开", chart not bypassed; else switch-off, "关", bypassed
        OnOff,      // AllData::setOnOffStyle
        PrePost,    // AllData::setPrePostStyle
        Phase,      // non-zero: "反相", switch-off style; 0: "正相", switch-on style
        Shape       // shelf/peak pair of band 0 or 3, and the chart's band type
    };
    // What a click stores.
    enum class Action {
        Toggle,     // 0 becomes 127, anything else 0
        ToggleEq,   // 0 becomes 1, anything else 0
        SetOn,      // 127 (a shape row: the shelf button)
        SetOff      // 0 (a shape row: the peak button)
    };
    // Text of a value slider's label.
    enum class Text {
        InputGain, Pan, Threshold, Ratio, Milliseconds,
        Delay03,        // value x 0.3, one decimal, "ms"
        Delay04,        // value x 0.4, one decimal, "ms"
        GateThreshold,  // 3 value - 135, "dB"
        Fader,          // AllData::setFaderLabel
        Mf,
        None
    };
    // Extra rule of a value slider.
    enum class Role {
        Plain,
        GateAttack,     // the stored release never stays above the attack
        GateRelease,    // the operator cannot move the release above the attack
        Focused         // acts only while the slider itself holds the keyboard focus
    };
    // How a widget row follows a mixer push besides being shown again as a
    // load shows it. A row is shown again for a push of its cell's command and
    // slot whatever channel the push names (it shows the shown channel's cell);
    // each use of a flag says why it differs.
    enum PushFlag : unsigned {
        NoFlag = 0,
        OwnChannel = 1,     // only for a push that stored the shown channel's cell
        SelectsInChart = 2  // selected in the chart, which takes its new value through the selection
    };

    struct BandWidgets {
        QAbstractSlider *slider;
        QLineEdit *gain;
        QLineEdit *freq;
        DDoubleSpinBox *q;
    };
    struct CutWidgets {
        QComboBox *type;
        QAbstractSlider *slider;
        QLabel *label;
        unsigned typeFlags = NoFlag;    // of the filter type row
    };
    // One button of allButtonSlot_SW. The stored value is the cell of command
    // (and slot) in the shown channel's record.
    struct SwitchRow {
        int id;
        QAbstractButton *button;
        int command;
        int slot;
        int a;                      // the command's sub-index argument
        Action action;
        Look look;
        QAbstractButton *partner;   // Shape: the other button of the pair
        int band;                   // Shape: chart band 0 or 3
        const char *question;       // asked first (QLabel context), null for none
        unsigned flags = NoFlag;    // PushFlag
    };
    struct ValueRow {
        QAbstractSlider *slider;
        QLabel *label;              // may be null
        int command;
        int slot;
        int part;
        int a;
        Text text;
        Role role;
        unsigned flags = NoFlag;    // PushFlag
    };
    // A text set again on a language change, translated in context "QLabel".
    struct Caption {
        QWidget *widget;            // QLabel or QAbstractButton
        const char *source;
    };

    using DialogRunner = std::function<int(QDialog &)>;
    using LinkQuery = std::function<bool()>;

    // The editor works channels firstChannel..lastChannel with bandCount EQ
    // bands (4 or 15); chart is shared and not owned.
    ChannelEditor(Chartview *chart, int firstChannel, int lastChannel, int bandCount, QWidget *parent);
    ~ChannelEditor() override;

    // ---- the common operations the channel page calls ----
    // Shows ch from the store (a channel outside the range loads nothing); sends nothing.
    virtual void loadChannel(int ch);
    // Copies the shown channel's bands into the chart and the band widgets.
    virtual void updateChart();
    // Keyboard focus to the gain slider of band; any other value does nothing.
    virtual void focusBand(int band);
    // Stores and sends a chart drag of a band (0..count-1) or cut handle (100, 200).
    virtual void applyChartEdit(GEQ_Param p);
    // Re-labels and re-places the cut sliders from the chart's scale.
    virtual void resizeChart();
    // Redraws the title (the output editors add their mix-to-main mark).
    virtual void updateTitle();

    int channel() const { return m_channel; }
    bool acceptsChannel(int ch) const { return ch >= m_firstChannel && ch <= m_lastChannel; }
    int bandCount() const { return m_bandCount; }
    // Set while a channel is shown and the editor is not filling its widgets:
    // only then do the control slots store and send.
    bool isReady() const { return m_channel >= 0 && m_filling == 0; }
    Chartview *chart() const { return m_chart; }
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    const QVector<QAction *> &copyActions() const { return m_copyActions; }

    // Whether the link to the mixer is up (the main window's state).
    void setLinkQuery(LinkQuery query) { m_linkQuery = std::move(query); }
    bool linkOpen() const { return m_linkQuery && m_linkQuery(); }
    // Every modal box of the editor runs through this (tests answer at once).
    void setDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }
    int runDialog(QDialog &dialog);

    // ---- shared looks ----
    static const char *const SwitchOnStyle;
    static const char *const SwitchOffStyle;
    static const char *const RouteOnStyle;
    static const char *const RouteOffStyle;
    static const char *const ShapeOnStyle;
    static const char *const ShapeOffStyle;
    static const char *const PopupListStyle;
    static const char *const ScrollBarStyle;
    // Title of an output bus (32-41) while it is mixed into the main output, and otherwise.
    static const char *const MixedTitleStyle;
    static const char *const BusTitleStyle;
    // DListView popup (translucent, frameless, list style, ItemDelegate).
    static void setupComboPopup(QComboBox *combo);
    // The editors' horizontal scroll bar look.
    static void styleScrollBar(QScrollArea *area);
    static QString labelText(const char *source);
    // Values as the widgets and the chart show them: out-of-range store
    // values (a Q of 0, a cut type the editors do not offer) are brought
    // into range first.
    static float shownGain(int index);
    static float shownQ(int stored);
    static int shownHz(int index);
    static int shownCutType(int type);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool enabled);

public slots:
    // A mixer push (already in the store): refreshes only while the shown
    // channel is AllData::currentChannel; never sends.
    virtual void setSynchronized(int code, int ch, int index = 0);
    void allButtonSlot_SW(int id);
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
    void all_Slider_Value_slot(int row);
    void CopyMenu_slot(QAction *action);
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Sets the texts made in code again: the title, the switch texts, the captions.
    virtual void retranslate();
    // The title before the custom name; an empty text leaves the title alone.
    virtual QString titleCaption() const;
    // Shows again a row of addOwnRow after a push stored its cell.
    virtual void showOwnRow(int id);

    // ---- registration (from the editor's constructor, after setupUi) ----
    void setTitleLabel(QLabel *label);
    void setBandWidgets(const QVector<BandWidgets> &bands);
    void setCutWidgets(const CutWidgets &low, const CutWidgets &high);
    void addSwitchRows(const QVector<SwitchRow> &rows);
    void addValueRows(const QVector<ValueRow> &rows);
    // A row the editor shows itself (showOwnRow(id)), for the cell of command at slot.
    void addOwnRow(int id, int command, int slot, unsigned flags = NoFlag);
    void setCaptions(const QVector<Caption> &captions);
    // A copy menu on button: entry i copies the shown channel onto channel
    // firstTarget + i; texts are the entries. Called again on a language change.
    void buildCopyMenu(QToolButton *button, int firstTarget, const QStringList &texts);

    // ---- the store and the send step ----
    // Cell of command in the shown channel's record; null without one.
    int *cell(int command, int slot = 0, int part = 0) const;
    int stored(int command, int slot = 0, int part = 0) const;
    bool store(int command, int value, int slot = 0, int part = 0);
    // Builds command for the shown channel and emits it (ack first); true when
    // the frame was queued while the link is up.
    bool send(int command, int a = -1);
    bool sendFor(int command, int ch, int a);
    bool storeAndSend(int command, int value, int slot = 0, int part = 0, int a = -1);

    // ---- pieces of loading ----
    // The title: titleCaption(), on an output bus "(MIX)" in orange while it is
    // mixed into the main output, then the channel's custom name.
    void showTitle();
    // The title of channel ch: an editor of one channel shows it before its first load.
    void showTitleOf(int ch);
    // "[name]" for a channel with a custom name, else empty.
    static QString customNameSuffix(int ch);
    void loadChart();
    void showBands();
    void showBand(int band);
    void showCuts();
    void showCut(int side);
    void showCutTypes();
    void showValueRows();
    void refreshAllButtons();
    void updateCopyActions();

    // ---- band operations (band 0..count-1; others do nothing) ----
    void setBandGain(int band, float db);
    void setBandFreq(int band, float hz);
    void setBandQ(int band, float q);
    // A band part in the store's order (gain, Q, frequency): shown, given to
    // the chart when toChart, then the band is sent.
    enum class BandPart { Gain, Q, Freq };
    void sendBandPart(int band, BandPart part, float value, bool toChart);
    void sendBandGain(int band, bool toChart);   // the stored gain

    // Mixer copy of the shown channel onto target, then the store copy (strip
    // values of target kept); the box says done only for a frame on an open link.
    // CopyMenu_slot calls it with the chosen entry's channel.
    virtual void copyShownChannelTo(int target);
    // About box with caption AllData::titleText: doneSource (QLabel context)
    // when queued, else the not-connected text.
    void showResult(bool queued, const char *doneSource);

    const QVector<BandWidgets> &bandWidgets() const { return m_bands; }

    Chartview *m_chart;
    int m_channel = -1;
    // Filling brackets open (see Filling): the editor is not ready while any is.
    int m_filling = 0;

private:
    // A widget row as pushes find it: the cell it shows and its kind of show step.
    struct Shown {
        enum Kind { Switch, Value, Band, CutFreq, CutType, Own } kind;
        int index;      // its switch or value row, band, side, or the editor's own id
        int command;
        int slot;
        int part;
        unsigned flags;
        const int *cell;    // of the shown channel, looked up when it is loaded
    };
    void file(const Shown &shown);
    void showAgain(const Shown &shown);

    const SwitchRow *switchRow(int id) const;
    void refreshSwitch(const SwitchRow &row, bool touchChart);
    void showValueRow(const ValueRow &row);
    void valueMoved(int row, int value);
    void cutSliderMoved(int side, int value);
    void cutTypeChosen(int side, int index);
    void refreshCutFreq(int side);
    void refreshCutType(int side);
    void refreshEqBand(int band);
    void restoreUnfinishedBandText(int band);
    void selectInChart(int selection);
    bool showsCurrentChannel() const;

    int m_firstChannel;
    int m_lastChannel;
    int m_bandCount;
    QLabel *m_titleLabel = nullptr;
    QVector<BandWidgets> m_bands;
    CutWidgets m_cuts[2] = {};
    QVector<SwitchRow> m_switchRows;
    QVector<ValueRow> m_valueRows;
    // By the code that announces their command: found at once for each push.
    QVector<Shown> m_shownBy[256];
    QVector<Caption> m_captions;
    QButtonGroup *m_buttonGroup;
    QMenu *m_copyMenu = nullptr;
    QVector<QAction *> m_copyActions;
    int m_copyFirstTarget = 0;
    LinkQuery m_linkQuery;
    DialogRunner m_dialogRunner;
};

#endif // CHANNELEDITOR_H
