/*
 * Serves as the common editor widget for a range of mixer channels: a page registers its EQ band
 * widgets, cut filters, switch rows, value rows and captions, and each registration is filed under
 * the push code of its command. loadChannel then resolves every filed row to the ParameterTable
 * cell of the chosen channel and fills the chart and widgets under a Filling guard on m_filling.
 * Operator edits flow from the widget slots through store() into the table and through send() to
 * AllData::emitCommand. Edits dragged in the chart come back through applyChartEdit. Pushes from
 * the mixer reach setSynchronized, which re-shows only the filed rows whose cells the push names.
 * Registration must come before loadChannel, since the load resolves only rows already filed, and
 * while m_channel is negative every store and send fails.
 */
#include "channeleditor.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>
#include <iterator>

#include "alldata.h"
#include "chartview.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "dslider.h"
#include "itemdelegate.h"
#include "parametertable.h"

namespace {

// Shown by showResult in place of the done text when the copy command could not be queued; it goes
// through labelText like every other text.
const char NotConnectedText[] = "调音台未连接!";

// Per side of the chart, low cut first.
const int CutFreqCommand[2] = {CmdLowCutFreq, CmdHighCutFreq};
// Indexed by side like CutFreqCommand, 0 for the low cut and 1 for the high cut; every per-side
// helper below relies on that order.
const int CutTypeCommand[2] = {CmdLowCutType, CmdHighCutType};
// The chart selection index of each side's cut handle, used when a cut slider gains focus, moves
// or is pushed.
const int CutHandle[2] = {Chartview::LowCutHandle, Chartview::HighCutHandle};

// The numbers of the band edits, whatever the system locale: a decimal point,
// and no group separators ("2,5" is no number here, not 25).
QLocale editLocale()
{
    // Starting from the C locale makes the decimal point a dot on every system.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

// Losing the focus would report the finished edit a second time.
void giveUpFocus(QWidget *edit)
{
    // Blocking the edit's signals while focus is cleared suppresses the editingFinished that a
    // line edit emits on losing focus; the blocker restores them on return.
    const QSignalBlocker blocker(edit);
    edit->clearFocus();
}

QString hzText(int hz)
{
    // For example 1000 becomes "1000Hz", with no space and no grouping.
    return QString::number(hz) + QStringLiteral("Hz");
}

} // namespace

// The store's switch looks, shared with AllData::setOnOffStyle.
const char *const ChannelEditor::SwitchOnStyle = AllData::SwitchOnStyle;
const char *const ChannelEditor::SwitchOffStyle = AllData::SwitchOffStyle;
// Like the other sheets below, these are whole Qt style sheets set through AllData::setSheet; the
// on look has a green fill, the off look a grey one.
const char *const ChannelEditor::RouteOnStyle =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    "
    "background-color: rgb(49, 100, 49);}";
const char *const ChannelEditor::RouteOffStyle =
    "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(60, 60,60);}"
    "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}QToolButton:pressed{    "
    "background-color: rgb(80, 80,80);    border-right:0px;}";
// Shape sheets style a shelf and peak button pair: refreshSwitch gives one of them the on look and
// its partner the off look.
const char *const ChannelEditor::ShapeOnStyle =
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char *const ChannelEditor::ShapeOffStyle =
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
// Set on the DListView of every combo passed to setupComboPopup.
const char *const ChannelEditor::PopupListStyle =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}";
// Styles the horizontal bar only; styleScrollBar applies it to a scroll area's horizontal scroll
// bar.
const char *const ChannelEditor::ScrollBarStyle =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid rgb(20,20,20);"
    "border-radius:2px;min-width: 20px;}QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background-color: rgba(255, 255, 255,0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}QScrollBar::sub-line:horizontal {border:0px;"
    "background-color: rgba(255, 255, 255,0);width: 20px;subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";

// A transparent background, written as rgba() like every four-value colour.
const char *const ChannelEditor::MixedTitleStyle =
    "QLabel{color:rgb(255,166,0);background-color: rgba(255, 255, 255,0);border:0px;}";
// The white title showTitleOf uses for an output bus that is not linked to the main mix;
// MixedTitleStyle marks a linked one.
const char *const ChannelEditor::BusTitleStyle =
    "QLabel{color:rgb(255,255,255);background-color: rgba(255, 255, 255,0);border:0px;}";

// The channel range and band count stay fixed for the editor's life; m_bandCount also caps how
// many band widget sets setBandWidgets keeps.
ChannelEditor::ChannelEditor(Chartview *chart, int firstChannel, int lastChannel, int bandCount, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_firstChannel(firstChannel)
    , m_lastChannel(lastChannel)
    , m_bandCount(bandCount)
    , m_buttonGroup(new QButtonGroup(this))
{
    // Every switch button added by addSwitchRows joins this group under its row id, so this one
    // slot serves them all and finds the row by that id.
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &ChannelEditor::allButtonSlot_SW);
}

ChannelEditor::~ChannelEditor() = default;

int ChannelEditor::runDialog(QDialog &dialog)
{
    // When m_dialogRunner is set it answers the dialog in place of exec, and its return value
    // counts as the dialog's result, for example the Yes that allButtonSlot_SW checks.
    if (m_dialogRunner)
        return m_dialogRunner(dialog);
    return dialog.exec();
}

// ---- shared looks and conversions ----

void ChannelEditor::setupComboPopup(QComboBox *combo)
{
    // A null combo is skipped, so a form without a cut type box can pass null.
    if (!combo)
        return;
    auto *view = new DListView;
    // setView moves the list into the combo's popup container, which is why the container is read
    // from the view's parent only afterwards.
    combo->setView(view);
    if (QWidget *popup = view->parentWidget()) {
        // The container is made translucent and frameless, so the styled list's own border is the
        // only frame shown.
        popup->setAttribute(Qt::WA_TranslucentBackground);
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    view->setStyleSheet(QLatin1String(PopupListStyle));
    // The delegate is parented to the view and is deleted with it.
    view->setItemDelegate(new ItemDelegate(view));
}

void ChannelEditor::styleScrollBar(QScrollArea *area)
{
    if (area)
        area->horizontalScrollBar()->setStyleSheet(QLatin1String(ScrollBarStyle));
}

QString ChannelEditor::labelText(const char *source)
{
    // Looks the source text up in the "QLabel" context, the context every caption and button text
    // here is translated under.
    return QCoreApplication::translate("QLabel", source);
}

float ChannelEditor::shownGain(int index)
{
    // The stored gain index is clamped to 0-240 before AllData converts it to dB, so an
    // out-of-range cell still shows a value from the table.
    return AllData::gainIndexToDb(qBound(0, index, 240));
}

float ChannelEditor::shownQ(int stored)
{
    // Q is stored in tenths: a cell of 25 shows as 2.5, and a cell below 3 or above 150 is held at
    // 0.3 or 15.
    return qBound(0.3f, float(stored) / 10.0f, 15.0f);
}

int ChannelEditor::shownHz(int index)
{
    // The same clamping for frequency indexes, from 0 up to AllData::FreqIndexMax.
    return AllData::freqIndexToHz(qBound(0, index, int(AllData::FreqIndexMax)));
}

int ChannelEditor::shownCutType(int type)
{
    // The editors offer the seven filter types 0-6; anything else shows as off.
    return type >= 0 && type <= 6 ? type : 0;
}

// ---- registration ----

void ChannelEditor::setTitleLabel(QLabel *label)
{
    m_titleLabel = label;
    if (m_titleLabel)
        m_titleLabel->setTextFormat(Qt::PlainText);   // the custom name is the operator's text
}

void ChannelEditor::setBandWidgets(const QVector<BandWidgets> &bands)
{
    // Entries beyond the band count are dropped; with fewer entries, the remaining bands have no
    // widgets, and every band slot checks its index against m_bands.
    m_bands = bands.mid(0, m_bandCount);
    // Typing is limited here; the slots clamp to the EQ ranges and read the
    // text in the same locale as the validators.
    auto *gainValidator = new QDoubleValidator(-99999, 99999, 1, this);
    // Standard notation keeps exponent forms such as 1e3 out of the gain box.
    gainValidator->setNotation(QDoubleValidator::StandardNotation);
    gainValidator->setLocale(editLocale());
    // Both validators are parented to the editor and shared by all bands.
    auto *freqValidator = new QIntValidator(0, 99999, this);
    freqValidator->setLocale(editLocale());
    // Each lambda captures the band index b, so all bands share the same four slots, which look
    // their widgets up in m_bands.
    for (int b = 0; b < m_bands.size(); ++b) {
        const BandWidgets &w = m_bands.at(b);
        if (w.slider) {
            // The filter lets a focused slider select its band in the chart; on the line edits it
            // catches focus loss so that unfinished text can be put back.
            w.slider->installEventFilter(this);
            // valueChanged also fires for moves made in code; setBandGain blocks the slider's
            // signals while it moves it.
            connect(w.slider, &QAbstractSlider::valueChanged, this, [this, b] { all_Slider_DB_slot(b); });
        }
        if (w.gain) {
            w.gain->setValidator(gainValidator);
            w.gain->installEventFilter(this);
            // editingFinished comes only when the validator accepts the text, on Return or on
            // focus loss; giveUpFocus keeps focus loss from reporting it a second time.
            connect(w.gain, &QLineEdit::editingFinished, this, [this, b] { all_LineEdit_DB_slot(b); });
        }
        if (w.freq) {
            w.freq->setValidator(freqValidator);
            w.freq->installEventFilter(this);
            connect(w.freq, &QLineEdit::editingFinished, this, [this, b] { all_LineEdit_Freq_slot(b); });
        }
        if (w.q) {
            // The Q reads and shows a decimal point like the edits beside it.
            w.q->setLocale(editLocale());
            connect(w.q, &QAbstractSpinBox::editingFinished, this, [this, b] { all_DoubleSpinBox_Q_slot(b); });
        }
        // A pushed band is selected in the chart, which takes the new values
        // through the selection (a load draws the whole chart with nothing
        // selected): only a push of the shown channel moves the selection.
        file({Shown::Band, b, CmdEqBand, b, 0, OwnChannel | SelectsInChart, nullptr});
    }
}

void ChannelEditor::setCutWidgets(const CutWidgets &low, const CutWidgets &high)
{
    // The two sides are kept by index, 0 for low and 1 for high, matching CutFreqCommand and
    // CutTypeCommand.
    m_cuts[0] = low;
    m_cuts[1] = high;
    // The slots are the on_ slots of this class, joined by name by the form.
    for (const CutWidgets &cut : m_cuts) {
        setupComboPopup(cut.type);
        if (cut.slider)
            cut.slider->installEventFilter(this);
        if (cut.label)
            cut.label->setTextFormat(Qt::PlainText);
    }
    // Each side files two rows: the frequency row selects the cut handle on a push of the shown
    // channel, while the type row takes the form's own typeFlags.
    for (int side = 0; side < 2; ++side) {
        // As a band: the pushed cut's handle is selected and the chart follows it there.
        file({Shown::CutFreq, side, CutFreqCommand[side], 0, 0, OwnChannel | SelectsInChart, nullptr});
        file({Shown::CutType, side, CutTypeCommand[side], 0, 0, m_cuts[side].typeFlags, nullptr});
    }
}

void ChannelEditor::addSwitchRows(const QVector<SwitchRow> &rows)
{
    for (const SwitchRow &row : rows) {
        // A shape's two buttons are one cell: its set-on row shows both.
        if (!(row.look == Look::Shape && row.action == Action::SetOff))
            file({Shown::Switch, int(m_switchRows.size()), row.command, row.slot, 0, row.flags, nullptr});
        // The row is appended after filing, so the filed index is this row's position in
        // m_switchRows, which showAgain reads back.
        m_switchRows.append(row);
        // The row id is also the button group id; switchRow returns the first row with that id.
        if (row.button)
            m_buttonGroup->addButton(row.button, row.id);
    }
}

void ChannelEditor::addValueRows(const QVector<ValueRow> &rows)
{
    for (const ValueRow &row : rows) {
        // The index is taken before the append, so it names this row both in the filed record and
        // in the slider lambda.
        const int index = m_valueRows.size();
        file({Shown::Value, index, row.command, row.slot, row.part, row.flags, nullptr});
        m_valueRows.append(row);
        // A double-click puts a pan or balance at its centre.
        if (auto *slider = qobject_cast<DSlider *>(row.slider); slider && row.text == Text::Pan)
            slider->setResetValue(AllData::PanCentre);
        // Each slider reports through its row index; a row without a slider is only shown and
        // never edited here.
        if (row.slider)
            connect(row.slider, &QAbstractSlider::valueChanged, this, [this, index] { all_Slider_Value_slot(index); });
    }
}

void ChannelEditor::addOwnRow(int id, int command, int slot, unsigned flags)
{
    // Own rows are filed with part 0 and the page's id as their index; a push hands that id to
    // showOwnRow, which does nothing in this class.
    file({Shown::Own, id, command, slot, 0, flags, nullptr});
}

// m_shownBy is indexed by push code, so a push scans only its own rows; the cell of each record
// stays null until loadChannel resolves it.
void ChannelEditor::file(const Shown &shown)
{
    // A row whose command is never announced is never shown again by a push.
    if (const int code = ParameterTable::pushCodeOf(shown.command))
        m_shownBy[code].append(shown);
}

void ChannelEditor::setCaptions(const QVector<Caption> &captions)
{
    // The captions are only read back by retranslate.
    m_captions = captions;
}

void ChannelEditor::buildCopyMenu(QToolButton *button, int firstTarget, const QStringList &texts)
{
    if (!button)
        return;
    // The previous menu must not stay reachable from the button.
    QMenu *old = m_copyMenu;
    // The menu is parented to the editor, and its action order fixes the targets: action i copies
    // to firstTarget + i.
    m_copyMenu = new QMenu(this);
    m_copyActions.clear();
    m_copyFirstTarget = firstTarget;
    for (const QString &text : texts)
        m_copyActions.append(m_copyMenu->addAction(text));
    button->setMenu(m_copyMenu);
    button->setPopupMode(QToolButton::InstantPopup);
    connect(m_copyMenu, &QMenu::triggered, this, &ChannelEditor::CopyMenu_slot);
    // The old menu is deleted through deleteLater once the new one is installed; its actions are
    // its children and have already left m_copyActions.
    if (old)
        old->deleteLater();
    // Disables the action whose target is the shown channel.
    updateCopyActions();
}

// ---- the store and the send step ----

int *ChannelEditor::cell(int command, int slot, int part) const
{
    // With no channel loaded there is no cell, so stored() reads 0 and store() fails.
    if (m_channel < 0)
        return nullptr;
    return ParameterTable::field(command, m_channel, slot, part);
}

int ChannelEditor::stored(int command, int slot, int part) const
{
    const int *c = cell(command, slot, part);
    // A command that has no cell on this channel reads as 0, as the shelf shapes do on channels
    // without them.
    return c ? *c : 0;
}

bool ChannelEditor::store(int command, int value, int slot, int part)
{
    return m_channel >= 0 && ParameterTable::store(command, m_channel, value, slot, part);
}

bool ChannelEditor::send(int command, int a)
{
    if (m_channel < 0)
        return false;
    return sendFor(command, m_channel, a);
}

bool ChannelEditor::sendFor(int command, int ch, int a)
{
    // emitCommand is called first, and the result is true only when it succeeds and linkOpen also
    // holds; the copy result uses this to pick its message.
    return AllData::emitCommand(this, command, ch, a) && linkOpen();
}

bool ChannelEditor::storeAndSend(int command, int value, int slot, int part, int a)
{
    // A value the table refuses is never sent, and the result is then false.
    if (!store(command, value, slot, part))
        return false;
    return send(command, a);
}

// ---- loading ----

void ChannelEditor::loadChannel(int ch)
{
    // If acceptsChannel refuses the channel, nothing changes, including m_channel.
    if (!acceptsChannel(ch))
        return;
    // Held for the whole load, so every widget setter below runs while m_filling is set.
    const Filling filling(m_filling);
    // An edit box being edited finishes now, while nothing is sent.
    setFocus();
    m_channel = ch;
    // The cells the rows show from now on, for the pushes to find them by.
    for (QVector<Shown> &rows : m_shownBy)
        for (Shown &row : rows)
            row.cell = ParameterTable::cell(row.command, ch, row.slot, row.part);
    // The cut handles and both cut curves are turned on before the chart is filled.
    m_chart->setCutHandlesEnabled(true);
    showTitle();
    m_chart->setHighCutVisible(true);
    m_chart->setLowCutVisible(true);
    // loadChart turns the chart's readiness off, and it stays off through the widget fills until
    // setReady(true) at the end.
    loadChart();
    showBands();
    showCuts();
    showCutTypes();
    showValueRows();
    // With touchChart set, this also applies the EQ bypass and band shapes to the chart and
    // selects the shape bands.
    refreshAllButtons();
    updateCopyActions();
    // Also clears the selections the shape refresh made.
    m_chart->setReady(true);
}

QString ChannelEditor::titleCaption() const
{
    // With this empty caption, showTitleOf leaves the title label untouched.
    return QString();
}

void ChannelEditor::showTitle()
{
    showTitleOf(m_channel);
}

void ChannelEditor::showTitleOf(int ch)
{
    const QString caption = titleCaption();
    if (!m_titleLabel || caption.isEmpty())
        return;
    QString text = caption;
    // Ten mix-edit flags, one per output bus 32-41; the main output has none.
    const int bus = ch - AllData::FirstOutput;
    if (bus >= 0 && bus < AllData::MixBusCount) {
        const bool mixed = AllData::linkedToMain(bus);
        // The sheet is set on every showing, so a bus that leaves the main mix goes back to the
        // white title.
        AllData::setSheet(m_titleLabel, QString::fromUtf8(mixed ? MixedTitleStyle : BusTitleStyle));
        if (mixed)
            text += QStringLiteral("(MIX)");
    }
    // The custom name suffix is added for any channel, bus or not.
    m_titleLabel->setText(text + customNameSuffix(ch));
}

QString ChannelEditor::customNameSuffix(int ch)
{
    // The bounds check guards the customChannelNames array, and an empty name adds nothing.
    if (ch < 0 || ch >= AllData::NameCount || AllData::customChannelNames[ch].isEmpty())
        return QString();
    // For example, the name Vocal adds "[Vocal]" after the caption.
    return QStringLiteral("[%1]").arg(AllData::customChannelNames[ch]);
}

void ChannelEditor::updateTitle()
{
    // Does nothing until a channel is loaded.
    if (m_channel >= 0)
        showTitle();
}

void ChannelEditor::loadChart()
{
    ChartBands block;
    // The chart gets display units, Hz, dB and Q, converted and clamped from the stored indexes.
    block.lowCutFreq = float(shownHz(stored(CmdLowCutFreq)));
    block.highCutFreq = float(shownHz(stored(CmdHighCutFreq)));
    block.lowCutType = shownCutType(stored(CmdLowCutType));
    block.highCutType = shownCutType(stored(CmdHighCutType));
    // Band parts are 0 for the gain index, 1 for Q in tenths and 2 for the frequency index, the
    // order used throughout this class.
    for (int b = 0; b < m_bandCount; ++b) {
        block.gain[b] = shownGain(stored(CmdEqBand, b, 0));
        block.q[b] = shownQ(stored(CmdEqBand, b, 1));
        block.freq[b] = float(shownHz(stored(CmdEqBand, b, 2)));
    }
    // Shelf shapes exist on the input-type channels only (no cell elsewhere).
    block.type[0] = stored(CmdBand1Shape);
    // Band 4's shape is read from slot 1 and band 1's from slot 0; the other type entries stay as
    // ChartBands is constructed.
    block.type[3] = stored(CmdBand4Shape, 1);
    block.count = m_bandCount;
    // The chart is not ready while its block is replaced; loadChannel makes it ready again after
    // the widgets are filled.
    m_chart->setReady(false);
    m_chart->setBands(block);
}

void ChannelEditor::showBands()
{
    // Only bands with widgets are shown, since m_bands may be shorter than the band count.
    for (int b = 0; b < m_bands.size(); ++b)
        showBand(b);
}

void ChannelEditor::showBand(int band)
{
    // setBandGain puts the slider straight at the stored index; the dB value passed in feeds only
    // the text.
    setBandGain(band, shownGain(stored(CmdEqBand, band, 0)));
    setBandFreq(band, float(shownHz(stored(CmdEqBand, band, 2))));
    setBandQ(band, shownQ(stored(CmdEqBand, band, 1)));
}

void ChannelEditor::showCuts()
{
    showCut(0);
    showCut(1);
}

void ChannelEditor::showCut(int side)
{
    // The slider's place comes from the chart's scale and cut.
    if (m_cuts[side].label)
        m_cuts[side].label->setText(hzText(shownHz(stored(CutFreqCommand[side]))));
    // The chart must already hold the cut frequency, so this runs after loadChart or after
    // setSelectedCutFrequency.
    if (m_cuts[side].slider)
        m_cuts[side].slider->setValue(m_chart->cutFreqToSlider(side));
}

void ChannelEditor::showCutTypes()
{
    refreshCutType(0);
    refreshCutType(1);
}

void ChannelEditor::showValueRows()
{
    for (const ValueRow &row : m_valueRows)
        showValueRow(row);
}

void ChannelEditor::showValueRow(const ValueRow &row)
{
    // All three coordinates of the row are read, so one command can feed several rows through slot
    // and part.
    const int v = stored(row.command, row.slot, row.part);
    // The stored value is shown as stored: no limit moves it afterwards.
    if (row.slider)
        row.slider->setValue(v);
    if (!row.label)
        return;
    // Each text kind formats the raw stored number: a Delay03 of 10 shows 3.0ms, a Delay04 of 10
    // shows 4.0ms, and a GateThreshold of 30 shows -45dB.
    switch (row.text) {
    case Text::InputGain: row.label->setText(AllData::inputGainText(v)); break;
    case Text::Pan: row.label->setText(AllData::panText(v)); break;
    case Text::Threshold: row.label->setText(AllData::thresholdText(v)); break;
    case Text::Ratio: row.label->setText(AllData::ratioText(v)); break;
    case Text::Milliseconds: row.label->setText(QString::number(v) + QStringLiteral("ms")); break;
    case Text::Delay03:
        row.label->setText(QString::number(double(float(v) * 0.3f), 'f', 1) + QStringLiteral("ms"));
        break;
    case Text::Delay04:
        row.label->setText(QString::number(double(float(v) * 0.4f), 'f', 1) + QStringLiteral("ms"));
        break;
    case Text::GateThreshold: row.label->setText(QString::number(3 * v - 135) + QStringLiteral("dB")); break;
    // AllData both formats and styles the fader label, so no text is set here.
    case Text::Fader: AllData::setFaderLabel(row.label, v); break;
    case Text::Mf: row.label->setText(AllData::mfText(v)); break;
    case Text::None: break;
    }
}

void ChannelEditor::updateCopyActions()
{
    // For example, with first target 32 and channel 34 loaded, the third action is disabled.
    for (int i = 0; i < m_copyActions.size(); ++i)
        m_copyActions.at(i)->setEnabled(m_copyFirstTarget + i != m_channel);
}

// ---- switch buttons ----

const ChannelEditor::SwitchRow *ChannelEditor::switchRow(int id) const
{
    // Linear search, where the first row with the id wins.
    for (const SwitchRow &row : m_switchRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

void ChannelEditor::refreshAllButtons()
{
    for (const SwitchRow &row : m_switchRows)
        refreshSwitch(row, true);
}

void ChannelEditor::refreshSwitch(const SwitchRow &row, bool touchChart)
{
    // A row without a button shows nothing and never touches the chart.
    const int v = stored(row.command, row.slot);
    QAbstractButton *button = row.button;
    if (!button)
        return;
    auto style = [](QAbstractButton *b, const char *sheet) { AllData::setSheet(b, sheet); };
    switch (row.look) {
    case Look::Route:
        style(button, v ? RouteOnStyle : RouteOffStyle);
        break;
    case Look::Switch:
        style(button, v ? SwitchOnStyle : SwitchOffStyle);
        break;
    case Look::EqSwitch:
        // 0 means the EQ is in effect.
        style(button, v == 0 ? SwitchOnStyle : SwitchOffStyle);
        button->setText(labelText(v == 0 ? "开" : "关"));
        // Bypass is on for any non-zero value, the opposite of the button's on look.
        if (touchChart)
            m_chart->setBypass(v != 0);
        break;
    case Look::OnOff:
        AllData::setOnOffStyle(v, button);
        break;
    case Look::PrePost:
        AllData::setPrePostStyle(v, button);
        break;
    // Phase is styled inverted: the stored 0 looks on, and reversed looks off.
    case Look::Phase:
        button->setText(labelText(v ? "反相" : "正相"));
        style(button, v ? SwitchOffStyle : SwitchOnStyle);
        break;
    case Look::Shape: {
        // The set-on row's button is the shelf and its partner the peak; the set-off row holds
        // them the other way round, so either row styles both.
        QAbstractButton *shelf = row.action == Action::SetOn ? button : row.partner;
        QAbstractButton *peak = row.action == Action::SetOn ? row.partner : button;
        style(shelf, v ? ShapeOnStyle : ShapeOffStyle);
        style(peak, v ? ShapeOffStyle : ShapeOnStyle);
        if (touchChart) {
            // The selection changes only if another item was selected; the stored value then goes
            // to the chart as the band's type.
            selectInChart(row.band);
            m_chart->setBandType(row.band, v);
        }
        break;
    }
    }
}

void ChannelEditor::allButtonSlot_SW(int id)
{
    // Nothing is asked or stored unless isReady holds.
    if (!isReady())
        return;
    const SwitchRow *row = switchRow(id);
    if (!row)
        return;
    // A row with a question needs a Yes first; No or closing the box leaves the store and the
    // button unchanged.
    if (row->question) {
        QMessageBox box(QMessageBox::Question, QString(), labelText(row->question),
                        QMessageBox::Yes | QMessageBox::No, this);
        if (runDialog(box) != QMessageBox::Yes)
            return;
    }
    // For example, Toggle on a stored 0 stores 127 and on any non-zero value stores 0; ToggleEq
    // does the same with 1.
    const int was = stored(row->command, row->slot);
    int value = 0;
    switch (row->action) {
    case Action::Toggle: value = was == 0 ? 127 : 0; break;
    case Action::ToggleEq: value = was == 0 ? 1 : 0; break;
    case Action::SetOn: value = 127; break;
    case Action::SetOff: value = 0; break;
    }
    // The row's a goes out as the send argument; a switch always uses part 0.
    storeAndSend(row->command, value, row->slot, 0, row->a);
    // Refreshed even when the store refused the value, so the button returns to the stored state.
    refreshSwitch(*row, true);
}

// ---- value sliders ----

void ChannelEditor::all_Slider_Value_slot(int row)
{
    // An index outside the rows, or a row without a slider, is ignored.
    if (row < 0 || row >= m_valueRows.size() || !m_valueRows.at(row).slider)
        return;
    valueMoved(row, m_valueRows.at(row).slider->value());
}

void ChannelEditor::valueMoved(int index, int value)
{
    if (!isReady())
        return;
    const ValueRow &row = m_valueRows.at(index);
    // A Focused row takes moves only from its own slider while that slider has focus; a move made
    // without focus, such as a setValue from elsewhere, is not stored.
    if (row.role == Role::Focused && !(row.slider && row.slider->hasFocus()))
        return;
    // Attack and release are parts 1 and 3 of CmdGateParams in slot 0, read across rows.
    enum { GateAttackPart = 1, GateReleasePart = 3 };
    if (row.role == Role::GateRelease) {
        // The limit is the operator's: a move above the attack stops there.
        const int attack = stored(CmdGateParams, 0, GateAttackPart);
        // For example, with attack 20, a release moved to 35 becomes 20, and the slider is put
        // back there.
        if (value > attack) {
            value = attack;
            // This setValue comes back into valueMoved through valueChanged, and the Filling guard
            // is held around it.
            const Filling filling(m_filling);
            row.slider->setValue(value);
        }
    }
    // A refused value leaves the row as it was, with nothing shown or sent.
    if (!store(row.command, value, row.slot, row.part))
        return;
    // An attack set below the stored release pulls the release down to it, so release 30 with a
    // new attack of 25 stores release 25; only this row's command is sent below.
    if (row.role == Role::GateAttack && stored(CmdGateParams, 0, GateReleasePart) > value) {
        store(CmdGateParams, value, 0, GateReleasePart);
        const Filling filling(m_filling);
        for (const ValueRow &other : m_valueRows)
            if (other.role == Role::GateRelease)
                showValueRow(other);
    }
    showValueRow(row);
    // Sent after the label is updated; the send result is not checked.
    send(row.command, row.a);
}

// ---- EQ bands ----

void ChannelEditor::setBandGain(int band, float db)
{
    if (band < 0 || band >= m_bands.size())
        return;
    const BandWidgets &w = m_bands.at(band);
    if (w.gain)
        w.gain->setText(QString::number(double(db), 'f', 1));
    if (w.slider) {
        // The slider follows the store; its move is no edit of its own.
        const QSignalBlocker blocker(w.slider);
        // The slider gets the stored index, not the dB value.
        w.slider->setValue(stored(CmdEqBand, band, 0));
    }
}

void ChannelEditor::setBandFreq(int band, float hz)
{
    if (band < 0 || band >= m_bands.size() || !m_bands.at(band).freq)
        return;
    // With 'g' and six digits, whole Hz in the 20-20000 range print with no decimal part, such as
    // 12500.
    m_bands.at(band).freq->setText(QString::number(double(hz), 'g', 6));
}

void ChannelEditor::setBandQ(int band, float q)
{
    if (band < 0 || band >= m_bands.size() || !m_bands.at(band).q)
        return;
    // A value set from code emits no editingFinished, so the Q slot does not run for it.
    m_bands.at(band).q->setValue(double(q));
}

void ChannelEditor::selectInChart(int selection)
{
    // selectedIndex is called on the class, so it reads one shared selection; select is called
    // only when the selection changes.
    if (Chartview::selectedIndex() != selection)
        m_chart->select(selection);
}

void ChannelEditor::sendBandPart(int band, BandPart part, float value, bool toChart)
{
    // The bound is m_bandCount, not m_bands, so a band without widgets still reaches the chart and
    // the mixer.
    if (band < 0 || band >= m_bandCount)
        return;
    // How the chart and the band's widgets take each part.
    static void (Chartview::*const chartSetter[3])(float) = {&Chartview::setGain, &Chartview::setQ,
                                                             &Chartview::setFreq};
    static void (ChannelEditor::*const widgetSetter[3])(int, float) = {
        &ChannelEditor::setBandGain, &ChannelEditor::setBandQ, &ChannelEditor::setBandFreq};
    // The part's number indexes both tables, whose order is gain, Q and frequency.
    const int p = int(part);
    // The chart setters take no band index, so the band is selected before they are called.
    selectInChart(band);
    // toChart is false when the chart made the edit itself and already holds the value.
    if (toChart)
        (m_chart->*chartSetter[p])(value);
    (this->*widgetSetter[p])(band, value);
    // Every part goes out as one send of the band, with the band as the argument.
    send(CmdEqBand, band);
}

void ChannelEditor::sendBandGain(int band, bool toChart)
{
    // The gain passed on is the dB of the stored index, so the chart and the text show the stored
    // step.
    sendBandPart(band, BandPart::Gain, shownGain(stored(CmdEqBand, band, 0)), toChart);
}

void ChannelEditor::all_Slider_DB_slot(int band)
{
    if (!isReady() || band < 0 || band >= m_bands.size() || !m_bands.at(band).slider)
        return;
    // The slider value is the stored gain index itself, with no conversion.
    if (store(CmdEqBand, m_bands.at(band).slider->value(), band, 0))
        sendBandGain(band, true);
}

void ChannelEditor::all_LineEdit_DB_slot(int band)
{
    if (!isReady() || band < 0 || band >= m_bands.size() || !m_bands.at(band).gain)
        return;
    QLineEdit *edit = m_bands.at(band).gain;
    // Read as the validator accepts it, whatever the system locale.
    const float db = qBound(-12.0f, editLocale().toFloat(edit->text()), 12.0f);
    // For example, typing 15 stores the index for 12 dB and shows 12.0.
    if (store(CmdEqBand, AllData::dbToGainIndex(db), band, 0))
        sendBandGain(band, true);
    // Focus is given up even when the store refuses, so the edit ends either way.
    giveUpFocus(edit);
}

void ChannelEditor::all_LineEdit_Freq_slot(int band)
{
    if (!isReady() || band < 0 || band >= m_bands.size() || !m_bands.at(band).freq)
        return;
    QLineEdit *edit = m_bands.at(band).freq;
    // Clamped to 20-20000 Hz before the float becomes an int, so typing 25000 stores the step for
    // 20000.
    const int hz = int(qBound(20.0f, editLocale().toFloat(edit->text()), 20000.0f));
    // The mixer holds frequencies in steps: show the step it gets.
    const int index = AllData::hzToFreqIndex(hz);
    if (store(CmdEqBand, index, band, 2))
        sendBandPart(band, BandPart::Freq, float(AllData::freqIndexToHz(index)), true);
    giveUpFocus(edit);
}

void ChannelEditor::all_DoubleSpinBox_Q_slot(int band)
{
    if (!isReady() || band < 0 || band >= m_bands.size() || !m_bands.at(band).q)
        return;
    DDoubleSpinBox *box = m_bands.at(band).q;
    const float q = float(box->value());
    // Q is stored in tenths rounded to the nearest, so 2.46 stores 25; the chart and the box get
    // the unrounded q here.
    if (store(CmdEqBand, int(std::lround(double(q * 10.0f))), band, 1))
        sendBandPart(band, BandPart::Q, q, true);
    // Focus is given up only when enterPressed reports Return, not when the edit finished on focus
    // loss.
    if (box->enterPressed())
        giveUpFocus(box);
}

void ChannelEditor::refreshEqBand(int band)
{
    if (band < 0 || band >= m_bandCount)
        return;
    // The widgets come first, then the chart's selected band, which showAgain has already selected
    // for a pushed band.
    showBand(band);
    m_chart->setSelectedBand(shownGain(stored(CmdEqBand, band, 0)), float(shownHz(stored(CmdEqBand, band, 2))),
                             shownQ(stored(CmdEqBand, band, 1)));
}

// ---- cut filters ----

void ChannelEditor::on_comboBox_L_currentIndexChanged(int index)
{
    // Joined to the form by name; side 0 is the low cut.
    cutTypeChosen(0, index);
}

void ChannelEditor::on_comboBox_H_currentIndexChanged(int index)
{
    cutTypeChosen(1, index);
}

void ChannelEditor::on_horizontalSlider_LCut_valueChanged(int value)
{
    cutSliderMoved(0, value);
}

void ChannelEditor::on_horizontalSlider_HCut_valueChanged(int value)
{
    cutSliderMoved(1, value);
}

void ChannelEditor::cutTypeChosen(int side, int index)
{
    // A combo that reports -1, as when it is cleared, is ignored.
    if (!isReady() || index < 0)
        return;
    const int command = CutTypeCommand[side];
    if (!store(command, index))
        return;
    if (side == 0)
        m_chart->setLowCutType(index);
    else
        m_chart->setHighCutType(index);
    send(command);
}

void ChannelEditor::cutSliderMoved(int side, int value)
{
    if (!isReady())
        return;
    // The cut handle is selected before its frequency changes in the chart.
    selectInChart(CutHandle[side]);
    // The chart maps the slider place to Hz, which is turned into a step index; the label and the
    // chart then show that step's Hz.
    const int index = AllData::hzToFreqIndex(m_chart->setCutFromSlider(side, value));
    // Label and chart show the frequency step the mixer gets.
    const int hz = AllData::freqIndexToHz(index);
    m_chart->setSelectedCutFrequency(side, hz);
    if (m_cuts[side].label)
        m_cuts[side].label->setText(hzText(hz));
    const int command = CutFreqCommand[side];
    // The chart and the label move even when the store refuses the index; only the send depends on
    // it.
    if (store(command, index))
        send(command);
}

void ChannelEditor::refreshCutFreq(int side)
{
    // The chart is updated before showCut, which reads the slider place back from it.
    m_chart->setSelectedCutFrequency(side, shownHz(stored(CutFreqCommand[side])));
    showCut(side);
}

void ChannelEditor::refreshCutType(int side)
{
    // The combo and the chart both get the checked type 0-6; a changed combo index also reaches
    // cutTypeChosen through the form's slot.
    const int type = shownCutType(stored(CutTypeCommand[side]));
    if (m_cuts[side].type)
        m_cuts[side].type->setCurrentIndex(type);
    if (side == 0)
        m_chart->setLowCutType(type);
    else
        m_chart->setHighCutType(type);
}

// ---- the chart link ----

void ChannelEditor::focusBand(int band)
{
    // A band without a slider is skipped, and focus stays where it is.
    if (band < 0 || band >= m_bands.size() || !m_bands.at(band).slider)
        return;
    // The resulting FocusIn passes through eventFilter, which selects the band in the chart.
    m_bands.at(band).slider->setFocus(Qt::OtherFocusReason);
}

bool ChannelEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only band and cut sliders select; the gain and frequency edits are filtered for focus
        // loss only.
        int selection = Chartview::NoSelection;
        for (int b = 0; b < m_bands.size(); ++b)
            if (watched == m_bands.at(b).slider)
                selection = b;
        if (watched == m_cuts[0].slider)
            selection = Chartview::LowCutHandle;
        else if (watched == m_cuts[1].slider)
            selection = Chartview::HighCutHandle;
        if (selection != Chartview::NoSelection)
            selectInChart(selection);
    } else if (event->type() == QEvent::FocusOut) {
        // Text the validator cannot take as a number (empty, a lone sign)
        // finishes no edit; the box must not keep it once it is left. It is
        // put back after the focus has gone, so that no finished edit is reported.
        for (int b = 0; b < m_bands.size(); ++b) {
            const BandWidgets &w = m_bands.at(b);
            if (watched == w.gain || watched == w.freq)
                QMetaObject::invokeMethod(this, [this, b] { restoreUnfinishedBandText(b); }, Qt::QueuedConnection);
        }
    }
    // The event is passed on to the base filter and goes on to its widget.
    return QWidget::eventFilter(watched, event);
}

void ChannelEditor::restoreUnfinishedBandText(int band)
{
    // The call is queued and may run after the bands were replaced or while no channel is loaded,
    // so both are checked.
    if (m_channel < 0 || band < 0 || band >= m_bands.size())
        return;
    const BandWidgets &w = m_bands.at(band);
    // For example, an empty gain box or a lone minus is put back to the stored dB; acceptable text
    // is kept.
    if (w.gain && !w.gain->hasFocus() && !w.gain->hasAcceptableInput())
        setBandGain(band, shownGain(stored(CmdEqBand, band, 0)));
    if (w.freq && !w.freq->hasFocus() && !w.freq->hasAcceptableInput())
        setBandFreq(band, float(shownHz(stored(CmdEqBand, band, 2))));
}

void ChannelEditor::applyChartEdit(GEQ_Param p)
{
    if (m_channel < 0)
        return;
    // Held throughout the chart's edit, as a load holds it while filling widgets.
    const Filling filling(m_filling);
    const int index = p.index;
    // The frequency is clamped once and serves bands and cut handles alike.
    const int hz = qBound(20, int(p.freq), 20000);
    if (index >= 0 && index < m_bandCount) {
        // All three parts are stored before any send, and the band is then sent once per part.
        store(CmdEqBand, AllData::hzToFreqIndex(hz), index, 2);
        store(CmdEqBand, AllData::dbToGainIndex(qBound(-12.0f, p.gain, 12.0f)), index, 0);
        // Rounded, so that the mixer gets the Q the box shows.
        const float q = qBound(0.3f, p.q, 15.0f);
        store(CmdEqBand, int(std::lround(double(q * 10.0f))), index, 1);
        // With toChart false, the chart keeps its own edit and only the widgets and the mixer are
        // updated.
        sendBandGain(index, false);
        // The widgets show the frequency step the mixer gets.
        sendBandPart(index, BandPart::Freq, float(shownHz(stored(CmdEqBand, index, 2))), false);
        // The box shows the stored Q: its own one-decimal rounding can differ.
        sendBandPart(index, BandPart::Q, shownQ(stored(CmdEqBand, index, 1)), false);
    } else if (index == Chartview::LowCutHandle || index == Chartview::HighCutHandle) {
        const int side = index == Chartview::LowCutHandle ? 0 : 1;
        const int command = CutFreqCommand[side];
        // A refused cut frequency is neither shown nor sent.
        if (!store(command, AllData::hzToFreqIndex(hz)))
            return;
        // showCut places the slider from the chart, which already holds the dragged cut.
        showCut(side);
        send(command);
    }
}

void ChannelEditor::resizeChart()
{
    if (m_channel < 0)
        return;
    const Filling filling(m_filling);
    // Only the cut slider places depend on the chart's scale, so a resize shows just the cuts
    // again.
    showCuts();
}

void ChannelEditor::updateChart()
{
    if (m_channel < 0)
        return;
    const Filling filling(m_filling);
    // Cuts, band types and count stay as the chart holds them.
    ChartBands block = m_chart->getBands();
    for (int b = 0; b < m_bandCount; ++b) {
        block.gain[b] = shownGain(stored(CmdEqBand, b, 0));
        block.q[b] = shownQ(stored(CmdEqBand, b, 1));
        block.freq[b] = float(shownHz(stored(CmdEqBand, b, 2)));
    }
    m_chart->setReady(false);
    m_chart->setBands(block);
    showBands();
    // The chart becomes ready again only after the widgets are filled.
    m_chart->setReady(true);
}

// ---- pushes ----

bool ChannelEditor::showsCurrentChannel() const
{
    // Pushes and copies are handled only by the editor whose channel is the current one.
    return m_channel >= 0 && m_channel == AllData::currentChannel;
}

void ChannelEditor::setSynchronized(int code, int ch, int index)
{
    // Also refused for a push code outside m_shownBy or one with no filed rows.
    if (!showsCurrentChannel() || code < 0 || code >= int(std::size(m_shownBy)) || m_shownBy[code].isEmpty())
        return;
    // pushed tells which cells the push covers; namesCell matches each row's resolved cell and
    // part against it.
    const PushedCells pushed = ParameterTable::pushed(code, ch, index);
    const Filling filling(m_filling);
    for (const Shown &row : m_shownBy[code])
        if (pushed.namesCell(row.cell, m_channel, row.part) && (!(row.flags & OwnChannel) || pushed.stored(m_channel)))
            showAgain(row);
}

void ChannelEditor::showAgain(const Shown &row)
{
    // A pushed band or cut handle is selected in the chart, which takes the
    // new values through the selection; then the load's own show step.
    if (row.flags & SelectsInChart)
        selectInChart(row.kind == Shown::Band ? row.index : CutHandle[row.index]);
    switch (row.kind) {
    // touchChart is true, so a pushed EQ switch or shape reaches the chart as well.
    case Shown::Switch: refreshSwitch(m_switchRows.at(row.index), true); break;
    case Shown::Value: showValueRow(m_valueRows.at(row.index)); break;
    case Shown::Band: refreshEqBand(row.index); break;
    case Shown::CutFreq: refreshCutFreq(row.index); break;
    case Shown::CutType: refreshCutType(row.index); break;
    // Own rows go to showOwnRow, which this class leaves empty.
    case Shown::Own: showOwnRow(row.index); break;
    }
}

void ChannelEditor::showOwnRow(int id)
{
    Q_UNUSED(id)
}

// ---- copy ----

void ChannelEditor::CopyMenu_slot(QAction *action)
{
    // Actions from an older menu are not in m_copyActions and are ignored.
    const int i = m_copyActions.indexOf(action);
    if (i < 0)
        return;
    copyShownChannelTo(m_copyFirstTarget + i);
}

void ChannelEditor::copyShownChannelTo(int target)
{
    // The mixer copies AllData::currentChannel: only the editor in use copies.
    if (!showsCurrentChannel())
        return;
    // MsgCopyChannel goes where a channel number usually goes, with the target as the argument;
    // queued is true only when the command was emitted with the link open.
    const bool queued = sendFor(CmdCopyChannel, MsgCopyChannel, target);
    // The local copy happens even when the send failed: an input record is tried first, and a
    // target of the other kind is left alone.
    if (InputChannelData *from = AllData::inputRecord(m_channel)) {
        if (InputChannelData *to = AllData::inputRecord(target))
            AllData::copyKeepingStrip(*from, *to);
    } else if (OutputChannelData *from = AllData::outputRecord(m_channel)) {
        if (OutputChannelData *to = AllData::outputRecord(target))
            AllData::copyKeepingStrip(*from, *to);
    }
    // The message tells whether the mixer took the copy; the local records have changed either
    // way.
    showResult(queued, "复制完成!    ");
}

void ChannelEditor::showResult(bool queued, const char *doneSource)
{
    // Like QMessageBox::about: no parent.
    QMessageBox box(QMessageBox::NoIcon, AllData::titleText, labelText(queued ? doneSource : NotConnectedText),
                    QMessageBox::Ok);
    // Plain text, so the translated text is never read as markup.
    box.setTextFormat(Qt::PlainText);
    // The result is ignored, since the box only reports.
    runDialog(box);
}

// ---- language ----

void ChannelEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Held while the texts and button looks are rewritten.
        const Filling filling(m_filling);
        retranslate();
        // A language change is not passed on to QWidget::changeEvent.
        return;
    }
    QWidget::changeEvent(event);
}

void ChannelEditor::retranslate()
{
    if (m_channel >= 0) {
        showTitle();
        // These three looks are refreshed with touchChart false, so a language change leaves the
        // chart and its selection as they are.
        for (const SwitchRow &row : m_switchRows)
            if (row.look == Look::EqSwitch || row.look == Look::OnOff || row.look == Look::PrePost)
                refreshSwitch(row, false);
    }
    // Captions are rewritten even with no channel loaded; widgets other than labels and buttons
    // are skipped.
    for (const Caption &c : m_captions) {
        if (auto *label = qobject_cast<QLabel *>(c.widget))
            label->setText(labelText(c.source));
        else if (auto *button = qobject_cast<QAbstractButton *>(c.widget))
            button->setText(labelText(c.source));
    }
}
