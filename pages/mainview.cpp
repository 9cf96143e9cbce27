/*
 * Hosts the channel page: an input side and an output side, each with a picker and a strip, plus
 * the shared EQ chart, the meters and a stack holding one editor per channel kind. editorKindOf
 * maps a channel to its kind, and buildEditor makes that editor either in the constructor or on
 * first use. It places the editor in the stack, the focus chain and the push signal in
 * construction order. Entering a channel loads its editor and refreshes both strips, whose mute,
 * PFL and fader cells are read from ParameterTable, written back to it and sent on with
 * AllData::emitCommand. Chart signals go to the active side's editor, and a language change
 * refills the pickers and is handed to editors built later.
 */
#include "mainview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QStackedLayout>

#include "alldata.h"
#include "auxoutputview.h"
#include "channeleditor.h"
#include "digitalview.h"
#include "eff_view.h"
#include "inputview.h"
#include "latebuild.h"
#include "levelmeter.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "parametertable.h"
#include "return.h"
#include "stereoview.h"
#include "ui_mainview.h"

#include "debugline.h"

namespace {

// These are the style sheets of a lit mute button and a lit PFL button; the unlit look is
// ChannelEditor::SwitchOffStyle.
const char MuteOnStyle[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}";
const char PflOnStyle[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";

// Translates in the "QToolButton" context, which retranslate uses for every strip and reset button
// text.
QString toolButtonText(const char *source)
{
    return QCoreApplication::translate("QToolButton", source);
}

// The two meter levels every channel kind has.
bool readMeters(int ch, int (&meter)[2])
{
    // The result of withRecord decides success, and callers read meter only when it is true. The
    // generic lambda reads the same two fields from any record type.
    return AllData::withRecord(ch, [&meter](const auto &r) {
        meter[0] = r.meter[0];
        meter[1] = r.meter[1];
    });
}

bool takesFocus(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

} // namespace

// With EditorBuild::InConstructor every editor is built before the chart connections and picker
// lists. With OnFirstUse none is, and editorFor builds each one when a channel of its kind is
// first needed.
MainView::MainView(QWidget *parent, EditorBuild build)
    : QWidget(parent)
    , ui(new Ui_MainView)
    , m_editorBuild(build)
{
    ui->setupUi(this);
    ChannelEditor::setupComboPopup(ui->comboBox_INCH);
    ChannelEditor::setupComboPopup(ui->comboBox_OUTCH);

    // The stack fills widget_control, which is the host passed to every editor.
    m_stack = new QStackedLayout(ui->widget_control);
    m_stack->setContentsMargins(0, 0, 0, 0);
    if (build == EditorBuild::InConstructor)
        while (buildNextEditor()) {
        }

    Chartview *chart = ui->widget_EQ_View;
    connect(chart, &Chartview::valueChange, this, &MainView::EQ_ValueChange);
    connect(chart, &Chartview::selectChang, this, &MainView::selectChang);
    connect(chart, &Chartview::sizeChange, this, &MainView::EQ_ViewSizeChange);

    // Both lists are filled with their signals blocked, so filling them enters no channel.
    fillInputList();
    fillOutputList();
}

MainView::~MainView()
{
    delete ui;
}

// ---- routing ----

int MainView::editorKindOf(int ch)
{
    // The one routing rule of the page.
    const struct { int first, last, kind; } routes[] = {
        {0, 23, InputKind}, {24, 25, StereoKind}, {26, 26, DigitalKind}, {27, 27, ReturnKind},
        {28, 31, EffectKind}, {32, 39, OutputKind}, {40, 41, AuxOutputKind}, {42, 42, MainOutputKind},
    };
    // The first matching range wins. A channel outside 0 to 42 gets -1, which buildEditor rejects,
    // so editorFor returns null for it.
    for (const auto &route : routes)
        if (ch >= route.first && ch <= route.last)
            return route.kind;
    return -1;
}

// Returns null for a kind that is unbuilt or out of range; the rest of the page uses this to tell
// built editors from unbuilt ones.
ChannelEditor *MainView::builtEditor(int kind) const
{
    switch (kind) {
    case InputKind: return m_inputView;
    case StereoKind: return m_stereoView;
    case DigitalKind: return m_digitalView;
    case EffectKind: return m_effView;
    case ReturnKind: return m_returnView;
    case MainOutputKind: return m_mainOutputView;
    case OutputKind: return m_outputView;
    case AuxOutputKind: return m_auxOutputView;
    default: return nullptr;
    }
}

// The constructor builds in this order. The focus chain and the push connections keep this order
// whatever order the editors are really built in.
const int MainView::ConstructionOrder[EditorKinds] = {
    InputKind, StereoKind, DigitalKind, ReturnKind, EffectKind, MainOutputKind, OutputKind, AuxOutputKind,
};

ChannelEditor *MainView::buildEditor(int kind)
{
    if (kind < 0 || kind >= EditorKinds)
        return nullptr;
    // Each kind is built once, and later calls return the same editor.
    if (ChannelEditor *built = builtEditor(kind))
        return built;
    Chartview *chart = ui->widget_EQ_View;
    QWidget *host = ui->widget_control;
    ChannelEditor *editor = nullptr;
    {
        // The LateBuild lives only for this scope. On first use, every text set while the editor
        // builds is the text as written, and catchUp later sends the language change it missed.
        // With InConstructor the guard does nothing.
        const LateBuild asWithThePage(m_editorBuild == EditorBuild::OnFirstUse);
        switch (kind) {
        case InputKind: editor = m_inputView = new InputView(chart, host); break;
        case StereoKind: editor = m_stereoView = new StereoView(chart, host); break;
        case DigitalKind: editor = m_digitalView = new DigitalView(chart, host); break;
        case EffectKind: editor = m_effView = new EFF_View(chart, host); break;
        case ReturnKind: editor = m_returnView = new Return(chart, host); break;
        case MainOutputKind: editor = m_mainOutputView = new MainOutputView(chart, host); break;
        case OutputKind: editor = m_outputView = new OutputView(chart, host); break;
        default: editor = m_auxOutputView = new AuxOutputView(chart, host); break;
        }
    }
    // Its place in the stack whatever the order of building.
    int index = 0;
    // The index counts the built kinds with a lower kind number, so the stack stays sorted by
    // kind: with kinds 0 and 2 built, a new kind 1 goes in at index 1.
    for (int k = 0; k < kind; ++k)
        if (builtEditor(k))
            ++index;
    m_stack->insertWidget(index, editor);
    // In the constructor build the editors already join the chain in order; only editors built
    // later are moved.
    if (m_editorBuild == EditorBuild::OnFirstUse)
        placeInFocusChain(kind);

    // Only the input, output and aux output editors relay interfaceEnabled.
    if (kind == InputKind || kind == OutputKind || kind == AuxOutputKind)
        connect(editor, &ChannelEditor::interfaceEnabled, this, &MainView::interfaceEnabled);
    connect(editor, &ChannelEditor::CommunicationWrite, this, &MainView::CommunicationWrite);
    // Every built editor is reconnected, not only the new one, to keep construction order.
    connectEditorPushes();
    editor->setLinkQuery(m_linkQuery);
    editor->setDialogRunner(m_dialogRunner);
    // Runs last, after the editor is in the stack and wired, and does something only if the page
    // has already seen a language change.
    LateBuild::catchUp(editor, m_languageChanged);
    return editor;
}

void MainView::placeInFocusChain(int kind)
{
    // A new widget joins its window's focus chain at the end; Tab walks the
    // editors where it would if they had been built with the page: after the
    // page's own widgets and the editors built before in the constructor's
    // order.
    ChannelEditor *editor = builtEditor(kind);
    // before ends as the nearest built editor that precedes kind in ConstructionOrder, or as the
    // page itself when there is none.
    const QWidget *before = this;
    for (int k : ConstructionOrder) {
        if (k == kind)
            break;
        if (ChannelEditor *built = builtEditor(k))
            before = built;
    }
    auto inEditor = [this](const QWidget *w) {
        for (int k = 0; k < EditorKinds; ++k)
            if (const ChannelEditor *e = builtEditor(k); e && e->isAncestorOf(w))
                return true;
        return false;
    };
    QWidget *window = this->window();
    QWidget *previous = nullptr;
    QList<QWidget *> moving;
    // Walks the whole window chain once. The new editor's focusable widgets are gathered in chain
    // order, and previous ends as the last focusable widget of before. When before is the page,
    // widgets inside any editor do not count.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!takesFocus(w))
            continue;
        if (editor->isAncestorOf(w))
            moving << w;
        else if (before == this ? isAncestorOf(w) && !inEditor(w) : before->isAncestorOf(w))
            previous = w;
    }
    // Each gathered widget is tabbed after the one before it, starting from previous, and
    // setTabOrder is skipped when w is already the next focusable widget. With no previous, the
    // first widget keeps its place and the rest follow it.
    for (QWidget *w : moving) {
        if (previous) {
            QWidget *next = previous->nextInFocusChain();
            while (next != previous && !takesFocus(next))
                next = next->nextInFocusChain();
            if (next != w)
                QWidget::setTabOrder(previous, w);
        }
        previous = w;
    }
}

void MainView::connectEditorPushes()
{
    // Qt calls slots in connection order, so all editors are disconnected and reconnected in
    // ConstructionOrder. This also leaves each editor with one connection however often it runs.
    for (int kind : ConstructionOrder)
        if (ChannelEditor *editor = builtEditor(kind))
            disconnect(this, &MainView::setSynchronized_sign, editor, &ChannelEditor::setSynchronized);
    for (int kind : ConstructionOrder)
        if (ChannelEditor *editor = builtEditor(kind))
            connect(this, &MainView::setSynchronized_sign, editor, &ChannelEditor::setSynchronized);
}

// Builds one missing editor per call, the first in ConstructionOrder, and returns false once every
// kind is built. The constructor loops on it, and a caller can spread the building over several
// calls.
bool MainView::buildNextEditor()
{
    for (int kind : ConstructionOrder)
        if (!builtEditor(kind)) {
            buildEditor(kind);
            return true;
        }
    return false;
}

bool MainView::editorsBuilt() const
{
    for (int kind = 0; kind < EditorKinds; ++kind)
        if (!builtEditor(kind))
            return false;
    return true;
}

bool MainView::prepareFirstShow(const QRect &place)
{
    // Runs at most once, and only while the page is hidden and no channel has been entered on
    // either side.
    if (m_firstShowPrepared || isVisible() || m_inputChannel >= 0 || m_outputChannel >= 0)
        return false;
    m_firstShowPrepared = true;
    setGeometry(place);
    // The page is shown at place so that each level meter visible in it prepares its layers, then
    // hidden again; true tells the caller this happened.
    show();
    for (LevelMeter *meter : findChildren<LevelMeter *>())
        if (meter->isVisible())
            meter->prepareLayers();
    hide();
    return true;
}

ChannelEditor *MainView::editorFor(int ch)
{
    return buildEditor(editorKindOf(ch));
}

ChannelEditor *MainView::activeEditor()
{
    // Uses the active side's channel and gives no editor before that side has one. The call builds
    // the editor if needed, so chart signals can build one through it.
    const int ch = m_inputSide ? m_inputChannel : m_outputChannel;
    return ch >= 0 ? editorFor(ch) : nullptr;
}

void MainView::showEditor(int ch)
{
    ChannelEditor *editor = editorFor(ch);
    if (!editor)
        return;
    // The channel is loaded before the editor becomes current.
    editor->loadChannel(ch);
    m_stack->setCurrentWidget(editor);
}

void MainView::setLinkQuery(std::function<bool()> query)
{
    // Kept so that buildEditor can pass it to editors built later; editors already built get it
    // now.
    m_linkQuery = std::move(query);
    for (int kind = 0; kind < EditorKinds; ++kind)
        if (ChannelEditor *editor = builtEditor(kind))
            editor->setLinkQuery(m_linkQuery);
}

void MainView::setDialogRunner(std::function<int(QDialog &)> runner)
{
    // Kept and passed on the same way as the link query.
    m_dialogRunner = std::move(runner);
    for (int kind = 0; kind < EditorKinds; ++kind)
        if (ChannelEditor *editor = builtEditor(kind))
            editor->setDialogRunner(m_dialogRunner);
}

// ---- entering a channel ----

void MainView::enterChannel(int ch)
{
    // Any channel outside 0 to ChannelCount-1 is ignored.
    if (ch < 0 || ch >= AllData::ChannelCount)
        return;
    AllData::currentChannel = ch;
    {
        const Filling filling(m_filling);
        // Channels from FirstOutput up belong to the output side and the rest to the input side;
        // the side entered becomes active.
        if (ch >= AllData::FirstOutput) {
            m_inputSide = false;
            m_outputChannel = ch;
            M9TX_DEBUG_LINE() << "Out CH:" << ch;
        } else {
            m_inputSide = true;
            m_inputChannel = ch;
        }
        // This first call runs before the other side has a channel, so that side's picker shows -1
        // until the second call. For example, entering input 5 on a fresh page sets the output
        // side to the main channel and its picker to 0.
        setPickerIndexes();
        showEditor(ch);
        // The other side gets a default channel; its editor loads when that side is first activated.
        if (m_outputChannel < 0)
            m_outputChannel = AllData::MainChannel;
        if (m_inputChannel < 0)
            m_inputChannel = 0;
        setPickerIndexes();
        // Both strips, with the mixed-to-main state of the output side.
        syncMixEditState();
    }
    // The right-hand meters are updated after the Filling scope ends.
    updateMeterVisibility();
}

int MainView::outputPickerIndex(int ch)
{
    if (ch < AllData::FirstOutput)
        return -1;
    // Main maps to picker index 0 and the other outputs map to ch-31, so 32 gives 1 and 41 gives
    // 10; the output picker slot maps back with index+31.
    return ch >= AllData::MainChannel ? 0 : ch - 31;
}

void MainView::setPickerIndexes()
{
    // Set by the page itself: the picker slots must not see it.
    const QSignalBlocker blockIn(ui->comboBox_INCH);
    // Both pickers are blocked, so setting them enters no channel.
    const QSignalBlocker blockOut(ui->comboBox_OUTCH);
    ui->comboBox_INCH->setCurrentIndex(m_inputChannel);
    ui->comboBox_OUTCH->setCurrentIndex(outputPickerIndex(m_outputChannel));
}

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    // The input picker index is the channel number, because fillInputList adds 24 inputs, 2
    // stereo, digital, return and 4 effects in channel order.
    if (index < 0 || index >= AllData::FirstOutput)
        return;
    {
        const Filling filling(m_filling);
        m_inputChannel = index;
        AllData::currentChannel = index;
        m_inputSide = true;
        refreshStrip(InputSide);
        showEditor(index);
    }
    updateMeterVisibility();
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    // The output picker has eleven entries: 0 is main, and 1 to 10 are channels 32 to 41.
    if (index < 0 || index > 10)
        return;
    {
        const Filling filling(m_filling);
        m_inputSide = false;
        m_outputChannel = index == 0 ? int(AllData::MainChannel) : index + 31;
        AllData::currentChannel = m_outputChannel;
        showEditor(m_outputChannel);
        // syncMixEditState also refreshes both strips, so no separate refreshStrip call is made
        // here.
        syncMixEditState();
    }
    updateMeterVisibility();
}

void MainView::on_toolButton_Input_enter_clicked()
{
    // Pressing the enter button of the side that is already active asks for the select window
    // instead.
    if (m_inputSide) {
        emit enterSelectWindow();
        return;
    }
    if (m_inputChannel < 0)
        return;
    m_inputSide = true;
    const Filling filling(m_filling);
    refreshStrip(InputSide);
    showEditor(m_inputChannel);
    AllData::currentChannel = m_inputChannel;
}

void MainView::on_toolButton_Output_enter_clicked()
{
    if (!m_inputSide) {
        emit enterSelectWindow();
        return;
    }
    if (m_outputChannel < 0)
        return;
    m_inputSide = false;
    const Filling filling(m_filling);
    refreshStrip(OutputSide);
    showEditor(m_outputChannel);
    AllData::currentChannel = m_outputChannel;
}

// ---- the strips ----

void MainView::setMuteStyle(QAbstractButton *button, int value)
{
    // Any nonzero value lights the button.
    AllData::setSheet(button, value ? MuteOnStyle : ChannelEditor::SwitchOffStyle);
}

void MainView::setPflStyle(QAbstractButton *button, int value)
{
    AllData::setSheet(button, value ? PflOnStyle : ChannelEditor::SwitchOffStyle);
}

// The strip of each side shows these cells of its channel, in this order.
const MainView::StripRow MainView::StripRows[3] = {
    {CmdPfl, &MainView::showPfl},
    {CmdMute, &MainView::showMute},
    {CmdFader, &MainView::showFader},
};

void MainView::refreshStrip(Side side)
{
    // Each StripRow pairs a cell command with the method that shows it; setSynchronized matches
    // pushes against the same table.
    for (const StripRow &row : StripRows)
        (this->*row.show)(side);
}

void MainView::showPfl(Side side)
{
    // ParameterTable::field gives null when the channel has no such cell, and the button is then
    // left as it is.
    if (const int *pfl = ParameterTable::field(CmdPfl, sideChannel(side)))
        setPflStyle(side == InputSide ? ui->toolButton_PFL_Input : ui->toolButton_PFL_Output, *pfl);
}

void MainView::showMute(Side side)
{
    if (const int *mute = ParameterTable::field(CmdMute, sideChannel(side)))
        setMuteStyle(side == InputSide ? ui->toolButton_Mute_Input : ui->toolButton_Mute_Output, *mute);
}

void MainView::showFader(Side side)
{
    const int *fader = ParameterTable::field(CmdFader, sideChannel(side));
    if (!fader)
        return;
    const bool in = side == InputSide;
    (in ? ui->horizontalSlider_Input : ui->horizontalSlider_Output)->setValue(*fader);
    AllData::setFaderLabel(in ? ui->label_Input_Vol : ui->label_Output_Vol, *fader);
}

void MainView::toggleStripSwitch(Side side, int command)
{
    const int ch = sideChannel(side);
    int *field = ParameterTable::field(command, ch);
    if (!field)
        return;
    // Zero turns on to 127 and any nonzero value turns off to 0, so 64 becomes 0.
    const int value = *field == 0 ? 127 : 0;
    *field = value;
    const bool in = side == InputSide;
    if (command == CmdMute)
        setMuteStyle(in ? ui->toolButton_Mute_Input : ui->toolButton_Mute_Output, value);
    else
        setPflStyle(in ? ui->toolButton_PFL_Input : ui->toolButton_PFL_Output, value);
    // The store and the button change before the command is sent.
    AllData::emitCommand(this, command, ch);
}

void MainView::on_toolButton_Mute_Input_clicked()
{
    toggleStripSwitch(InputSide, CmdMute);
}

void MainView::on_toolButton_PFL_Input_clicked()
{
    toggleStripSwitch(InputSide, CmdPfl);
}

void MainView::on_toolButton_Mute_Output_clicked()
{
    toggleStripSwitch(OutputSide, CmdMute);
}

void MainView::on_toolButton_PFL_Output_clicked()
{
    toggleStripSwitch(OutputSide, CmdPfl);
}

void MainView::moveFader(Side side, int value)
{
    // Ignored while the page is not ready. When the store refuses the value, neither the label nor
    // the device is touched.
    if (!isReady())
        return;
    const int ch = sideChannel(side);
    if (!ParameterTable::store(CmdFader, ch, value))
        return;
    AllData::setFaderLabel(side == InputSide ? ui->label_Input_Vol : ui->label_Output_Vol, value);
    AllData::emitCommand(this, CmdFader, ch);
    // The buses linked to main follow in the store only.
    if (side == OutputSide && ch == AllData::MainChannel)
        AllData::applyMainLink();
}

void MainView::on_horizontalSlider_Input_valueChanged(int value)
{
    moveFader(InputSide, value);
}

void MainView::on_horizontalSlider_Output_valueChanged(int value)
{
    moveFader(OutputSide, value);
}

void MainView::on_toolButton_Reset_clicked()
{
    const int c = AllData::currentChannel;
    // The first record kind that matches the current channel is reset: inputs and effects have
    // four bands and outputs fifteen. Any other channel returns before the chart update or the
    // command.
    if (InputChannelData *in = AllData::inputRecord(c))
        AllData::resetEq(in->eqGain, in->eqFreq, in->eqQ, 4);
    else if (EffectChannelData *fx = AllData::effectRecord(c))
        AllData::resetEq(fx->eqGain, fx->eqFreq, fx->eqQ, 4);
    else if (OutputChannelData *out = AllData::outputRecord(c))
        AllData::resetEq(out->eqGain, out->eqFreq, out->eqQ, 15);
    else
        return;
    updateChart(c);
    AllData::emitCommand(this, CmdEqReset, MsgEqReset, c);
}

void MainView::updateChart(int ch)
{
    // Only the current channel's chart is redrawn.
    if (ch != AllData::currentChannel)
        return;
    if (ChannelEditor *editor = editorFor(ch))
        editor->updateChart();
}

void MainView::syncMixEditState()
{
    // Linking a bus keeps the main and the bus fader above 0 in the store.
    {
        const Filling filling(m_filling);
        refreshStrip(InputSide);
        refreshStrip(OutputSide);
    }
    const int ch = m_outputChannel;
    // Only channels from FirstOutput up to below the main channel can be linked. Their offset from
    // FirstOutput is the index passed to linkedToMain, and a linked bus fader is disabled and
    // given the tooltip.
    if (ch >= AllData::FirstOutput && ch < AllData::MainChannel) {
        const bool linked = AllData::linkedToMain(ch - AllData::FirstOutput);
        ui->horizontalSlider_Output->setEnabled(!linked);
        ui->horizontalSlider_Output->setToolTip(linked ? ChannelEditor::labelText("已混合到主输出") : QString());
        // updateTitle runs on the bus editor, which is built first if needed.
        if (ChannelEditor *editor = editorFor(ch))
            editor->updateTitle();
    } else if (ch == AllData::MainChannel) {
        // The main fader is always enabled; any other channel leaves the slider as it was.
        ui->horizontalSlider_Output->setEnabled(true);
        ui->horizontalSlider_Output->setToolTip(QString());
    }
}

// ---- chart routing ----

void MainView::EQ_ValueChange(GEQ_Param param)
{
    // Chart edits go to the active side's editor, which is built if needed.
    if (ChannelEditor *editor = activeEditor())
        editor->applyChartEdit(param);
}

void MainView::selectChang(int index)
{
    if (ChannelEditor *editor = activeEditor())
        editor->focusBand(index);
}

void MainView::EQ_ViewSizeChange()
{
    if (ChannelEditor *editor = activeEditor())
        editor->resizeChart();
}

// ---- pushes and meters ----

void MainView::setSynchronized(int code, int ch, int index)
{
    // Editors receive every push first, even before both sides have a channel.
    emit setSynchronized_sign(code, ch, index);
    if (m_inputChannel < 0 || m_outputChannel < 0)
        return;
    // pushed lists the cells the push named. A strip row is shown again only when its push code
    // matches and its cell for a side's channel is among those cells.
    const PushedCells pushed = ParameterTable::pushed(code, ch, index);
    if (pushed.isEmpty())
        return;
    // Both strips show their own channel's cells again, whatever channel the push named.
    const Filling filling(m_filling);
    for (const StripRow &row : StripRows) {
        if (ParameterTable::pushCodeOf(row.command) != code)
            continue;
        for (Side side : {InputSide, OutputSide})
            if (pushed.names(row.command, sideChannel(side), 0))
                (this->*row.show)(side);
    }
}

void MainView::UpdateVumeter()
{
    int meter[2] = {};
    // The second input level is shown only for channels above 23, and the second output level only
    // for the main channel, matching updateMeterVisibility.
    if (m_inputChannel >= 0 && readMeters(m_inputChannel, meter)) {
        ui->vumeter_in_L->setLeftValue(meter[0]);
        if (m_inputChannel > 23)
            ui->vumeter_in_R->setLeftValue(meter[1]);
    }
    if (m_outputChannel >= 0 && readMeters(m_outputChannel, meter)) {
        ui->vumeter_out_L->setLeftValue(meter[0]);
        if (m_outputChannel == AllData::MainChannel)
            ui->vumeter_out_R->setLeftValue(meter[1]);
    }
}

void MainView::updateMeterVisibility()
{
    // The right meters show for input channels above 23 and for output channels above 41.
    ui->vumeter_in_R->setVisible(m_inputChannel > 23);
    ui->vumeter_out_R->setVisible(m_outputChannel > 41);
}

// Three bars split the 0 to 127 level at 90 and 120: level 100 gives 90, 100 and 120; level 50
// gives 50, 90 and 120; level 125 gives 90, 120 and 125.
static void showMainMeter(QProgressBar *low, QProgressBar *middle, QProgressBar *top, int level)
{
    // The segment holding the level shows it; those below are full, those above empty.
    low->setValue(level <= 90 ? level : 90);
    middle->setValue(level <= 90 ? 90 : level <= 120 ? level : 120);
    top->setValue(level <= 120 ? 120 : level);
}

void MainView::setMainMeterL(int level)
{
    // A level outside 0 to 127 is dropped, leaving the stored level and the bars as they were.
    if (level < 0 || level > 127)
        return;
    m_mainMeterL = level;
    showMainMeter(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
}

void MainView::setMainMeterR(int level)
{
    if (level < 0 || level > 127)
        return;
    m_mainMeterR = level;
    showMainMeter(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}

void MainView::timerRead()
{
    // bounded(127) gives 0 to 126, which is always inside the range the setters accept.
    setMainMeterL(int(QRandomGenerator::global()->bounded(127)));
    setMainMeterR(int(QRandomGenerator::global()->bounded(127)));
}

// ---- language ----

void MainView::fillInputList()
{
    const QSignalBlocker blocker(ui->comboBox_INCH);
    // Clearing and refilling under the blocker enters no channel; retranslate restores the
    // selection afterwards.
    ui->comboBox_INCH->clear();
    for (int i = 0; i < 24; ++i)
        ui->comboBox_INCH->addItem(ChannelEditor::labelText("通道%1").arg(i + 1));
    for (int i = 0; i < 2; ++i)
        ui->comboBox_INCH->addItem(ChannelEditor::labelText("立体声%1").arg(i + 1));
    ui->comboBox_INCH->addItem(ChannelEditor::labelText("数字通道"));
    ui->comboBox_INCH->addItem(ChannelEditor::labelText("返回通道"));
    for (int i = 0; i < 4; ++i)
        ui->comboBox_INCH->addItem(ChannelEditor::labelText("效果%1").arg(i + 1));
}

void MainView::fillOutputList()
{
    const QSignalBlocker blocker(ui->comboBox_OUTCH);
    ui->comboBox_OUTCH->clear();
    ui->comboBox_OUTCH->addItem(ChannelEditor::labelText("主输出"));
    // Group entries join the text and the number directly instead of using %1.
    for (int i = 0; i < 8; ++i)
        ui->comboBox_OUTCH->addItem(ChannelEditor::labelText("编组") + QString::number(i + 1));
    for (int i = 0; i < 2; ++i)
        ui->comboBox_OUTCH->addItem(ChannelEditor::labelText("辅助%1").arg(i + 1));
}

void MainView::retranslate()
{
    fillInputList();
    fillOutputList();
    // Refilling cleared both pickers, so their selections are set again.
    setPickerIndexes();
    ui->toolButton_Reset->setText(toolButtonText("重置"));
    ui->toolButton_Input_enter->setText(toolButtonText("进入"));
    ui->toolButton_Output_enter->setText(toolButtonText("进入"));
    ui->toolButton_Mute_Input->setText(toolButtonText("静音"));
    ui->toolButton_Mute_Output->setText(toolButtonText("静音"));
    ui->toolButton_PFL_Input->setText(toolButtonText("监听"));
    ui->toolButton_PFL_Output->setText(toolButtonText("监听"));
    const int ch = m_outputChannel;
    // Only a linked bus needs its tooltip again, since syncMixEditState leaves the other cases
    // without one.
    if (ch >= AllData::FirstOutput && ch < AllData::MainChannel && AllData::linkedToMain(ch - AllData::FirstOutput))
        ui->horizontalSlider_Output->setToolTip(ChannelEditor::labelText("已混合到主输出"));
}

void MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The flag lets editors built later receive the change through catchUp. The event stops
        // here and is not passed to QWidget::changeEvent.
        m_languageChanged = true;
        const Filling filling(m_filling);
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
