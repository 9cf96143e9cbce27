/*
 * Runs the mixer overview page, which shows every channel's strip and an output area whose pages a
 * selector column switches. bindFamilies puts the buttons of each family into a QButtonGroup keyed
 * by channel, so one slot serves a whole family. Operator slots act only when isReady() holds and
 * acceptsEdit allows the channel; they then write the ParameterTable cell and emit the command
 * through AllData. Inbound pushes go through setSynchronized, which finds the show steps filed by
 * push code in m_familiesBy. refreshAll redraws everything from the store. Both of these, and page
 * changes, open a Filling bracket on m_filling while they set widgets.
 */
#include "selectview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include <iterator>

#include "alldata.h"
#include "channeleditor.h"
#include "dslider.h"
#include "parametertable.h"
#include "ui_selectview.h"
#include "vumeter2.h"

namespace {

using Ui = Ui_SelectView;

// ---- looks of the states: mute and PFL on are the page's own, the others
// are the looks every page shares ----

const char muteOnStyle[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}";
const char pflOnStyle[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";

// Output selector: selected and mixed, selected, mixed; a plain button has
// no sheet of its own and takes the selector column's.
const char selectorSelectedMixedStyle[] =
    "QToolButton{border:0px;border-bottom:1px solid rgb(80,80,80);color:rgb(255,166,0);"
    "background-color:rgba(255,166,0,0);}";
const char selectorSelectedStyle[] =
    "QToolButton{border:0px;border-bottom:1px solid rgb(80,80,80);color:rgb(220,220, 220);"
    "background-color:rgba(0, 47, 83,0);}";
const char selectorMixedStyle[] =
    "QToolButton{border:0px;border-bottom:1px solid rgb(80,80,80);color:rgb(165,107,0);"
    "background-color:rgb(0, 47, 83);}"
    "QToolButton:hover{color:rgb(255,166,0);border-bottom:2px solid rgb(255,166,0);}";

// The title over a bus fader: the first look while the bus is linked to main, the second otherwise
// (setOutputMixState).
const char busTitleMixedStyle[] = "QLabel{color:rgb(255,166,0);background-color:rgba(0,0,0,0);border:0px;}";
const char busTitleStyle[] = "QLabel{color:rgb(255,255,255);background-color:rgba(0,0,0,0);border:0px;}";

// Sheet for the source area's horizontal scroll bar; the next one is for the selector column's
// vertical bar.
const char sourceScrollBarStyle[] =
    "QScrollBar:horizontal{border:0px;background-color:rgb(60, 60, 60);height:12px;}"
    "QScrollBar::handle:horizontal{background-color:rgb(125,75,53);margin:1px 0px 0px 0px;"
    "border:1px solid rgb(20,20,20);border-radius:2px;min-width:20px;}"
    "QScrollBar::handle:horizontal:hover{background-color:rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal{border:0px;background-color:rgba(255, 255, 255,0);width:10px;"
    "subcontrol-position:right;subcontrol-origin:margin;}"
    "QScrollBar::sub-line:horizontal{border:0px;background-color:rgba(255, 255, 255,0);width:20px;"
    "subcontrol-position:left;subcontrol-origin:margin;}"
    "QScrollBar::right-arrow:horizontal{border:0px;width:3px;height:3px;}"
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:none;}";
const char selectorScrollBarStyle[] =
    "QScrollBar:vertical{border-left:1px solid rgb(80,80,80);background-color:rgb(60,60,60);width:5px;margin:0px;}"
    "QScrollBar::handle:vertical{background-color:rgb(125,75,53);min-height:20px;}"
    "QScrollBar::handle:vertical:hover{background-color:rgb(105,65,40);}"
    "QScrollBar::add-line:vertical{border:0px;background-color:rgba(255, 255, 255,0);height:10px;"
    "subcontrol-position:right;subcontrol-origin:margin;}"
    "QScrollBar::sub-line:vertical{border:0px;background-color:rgba(255, 255, 255,0);height:20px;"
    "subcontrol-position:left;subcontrol-origin:margin;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

// Captions go through the editors' labelText, so this page and the editors translate the same
// source words alike; button texts use the "QToolButton" context.
QString labelText(const char *source) { return ChannelEditor::labelText(source); }
QString buttonText(const char *source) { return QCoreApplication::translate("QToolButton", source); }

// Any nonzero cell counts as on: 127 or 1 both toggle to 0, and 0 toggles to 127.
int toggled(int value) { return value == 0 ? 127 : 0; }

bool isChannel(int ch) { return ch >= 0 && ch < Ui::Channels; }
// Only the mix buses: FirstOutput up to, but not including, the main channel.
bool isBus(int ch) { return ch >= Ui::FirstOutput && ch < AllData::MainChannel; }

// The eight group families: slot of group j at j - 1.
using Slot = void (SelectView::*)(int);
// Used by bindFamilies to connect group j's buttons, which are route j + 2 in routeButton.
const Slot groupSlots[Ui::Groups] = {
    &SelectView::all_Button_send_SUB1_slot, &SelectView::all_Button_send_SUB2_slot,
    &SelectView::all_Button_send_SUB3_slot, &SelectView::all_Button_send_SUB4_slot,
    &SelectView::all_Button_send_SUB5_slot, &SelectView::all_Button_send_SUB6_slot,
    &SelectView::all_Button_send_SUB7_slot, &SelectView::all_Button_send_SUB8_slot,
};

} // namespace

SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_SelectView)
{
    ui->setupUi(this);
    // No page is selected yet, so acceptsEdit rejects every output channel until the first
    // selection.
    m_outputPage = -1;
    // Fills AllData::customChannelNames; the name edits show them only when refreshAll runs.
    AllData::loadCustomNames(AllData::customNamesFile());
    bindFamilies();
    setScrollBarStyles();
    ui->Frame_AUX1->hide();
    ui->Frame_AUX2->hide();
    // The form's own captions of some buses are wrong; ours show from the start.
    setCaptions();
}

SelectView::~SelectView()
{
    delete ui;
}

// ---- construction ----

void SelectView::bindFamilies()
{
    // Button ch gets id ch, so idClicked hands the slot the channel number. A channel whose lookup
    // returns null is left out, e.g. phantom past MonoStrips, or group routes of a bus.
    auto group = [this](const std::function<QToolButton *(int)> &buttonAt, Slot slot) {
        auto *g = new QButtonGroup(this);
        for (int ch = 0; ch < Ui::Channels; ++ch)
            if (QToolButton *b = buttonAt(ch))
                g->addButton(b, ch);
        connect(g, &QButtonGroup::idClicked, this, slot);
        return g;
    };
    m_enterGroup = group([this](int ch) { return ui->toolButton_enter[ch]; }, &SelectView::all_Button_enter_slot);
    m_muteGroup = group([this](int ch) { return muteButton(ch); }, &SelectView::all_Button_mute_slot);
    m_pflGroup = group([this](int ch) { return pflButton(ch); }, &SelectView::all_Button_PFL_slot);
    m_phantomGroup = group([this](int ch) { return phantomButton(ch); }, &SelectView::all_Button_48V_slot);

    // Sliders are not buttons, so each one connects with a lambda that captures its channel.
    for (int ch = 0; ch < Ui::Channels; ++ch)
        connect(faderSlider(ch), &QSlider::valueChanged, this, [this, ch] { all_Slider_Fader_slot(ch); });
    // Only channels that have a pan slider get the centre reset and the connection.
    for (int ch = 0; ch < Ui::Channels; ++ch)
        if (DSlider *pan = panSlider(ch)) {
            // A double-click puts a pan or balance at its centre.
            pan->setResetValue(AllData::PanCentre);
            connect(pan, &QSlider::valueChanged, this, [this, ch] { all_Slider_PAN_slot(ch); });
        }

    // Main left and right also cover the buses, for which routeButton returns their L and R
    // buttons.
    m_mainLeftGroup = group([this](int ch) { return routeButton(0, ch); }, &SelectView::all_Button_send_L_slot);
    m_mainRightGroup = group([this](int ch) { return routeButton(1, ch); }, &SelectView::all_Button_send_R_slot);
    // The group families are not kept in members; each QButtonGroup is parented to the page.
    for (int j = 0; j < Ui::Groups; ++j)
        group([this, j](int ch) { return routeButton(j + 2, ch); }, groupSlots[j]);

    // Selector ids are page numbers, 0 to OutputPages - 1.
    m_selectorGroup = new QButtonGroup(this);
    for (int page = 0; page < Ui::OutputPages; ++page)
        m_selectorGroup->addButton(ui->toolButton_S[page], page);
    connect(m_selectorGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_allOut_slot);

    // Names end up in a file of <CustomName:ch:name> records, which a '>'
    // would end early; control and line-break characters are dropped there.
    auto *nameValidator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^>\\p{Cc}\\p{Zl}\\p{Zp}]*")), this);
    nameValidator->setLocale(QLocale::c());
    // All name edits share one validator.
    for (int ch = 0; ch < Ui::Channels; ++ch) {
        ui->lineEdit_Name[ch]->setValidator(nameValidator);
        connect(ui->lineEdit_Name[ch], &QLineEdit::textChanged, this, [this, ch] { all_LineEdit_slot(ch); });
    }

    // The families as pushes find them: the cell each strip shows, filed
    // under the code that announces its command.
    QVector<Family> families = {
        {CmdMute, 0, &SelectView::showMute},       {CmdPfl, 0, &SelectView::showPfl},
        {CmdFader, 0, &SelectView::showFader},     {CmdPan, 0, &SelectView::showPan},
        {CmdPhantom, 0, &SelectView::showPhantom}, {CmdToMainL, 0, &SelectView::showMainRoute},
        {CmdToMainR, 1, &SelectView::showMainRoute},
    };
    for (int j = 0; j < Ui::Groups; ++j)
        families.append({CmdSubAssign, j, &SelectView::showGroupRoute});
    // The eight group families share CmdSubAssign's code and differ only in slot, so one group
    // push lists all of them under one entry.
    for (const Family &family : families)
        m_familiesBy[ParameterTable::pushCodeOf(family.command)].append(family);
}

void SelectView::setScrollBarStyles()
{
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(sourceScrollBarStyle));
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(QLatin1String(selectorScrollBarStyle));
}

void SelectView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Captions are reset inside a Filling bracket. Other change events go to QWidget.
        const Filling filling(m_filling);
        setCaptions();
    }
    else
        QWidget::changeEvent(event);
}

void SelectView::setCaptions()
{
    // Titles: a translated word and, where there is one, the strip number.
    struct TitleRow
    {
        int first, last, base;
        const char *word;
        bool numbered;
    };
    // first, last, base and whether a number follows. Channel 0 with base -1 reads word + "1",
    // channel 24 with base 23 reads "1", and channel 30 with base 27 reads "3"; unnumbered rows
    // show the word alone.
    static const TitleRow titles[] = {
        {0, 23, -1, "通道", true},      {24, 25, 23, "立体声", true}, {26, 26, 0, "数字通道", false},
        {27, 27, 0, "返回通道", false}, {28, 31, 27, "效果", true},   {32, 39, 31, "编组", true},
        {40, 41, 39, "辅助", true},     {42, 42, 0, "主输出", false},
    };
    for (const TitleRow &row : titles)
        for (int ch = row.first; ch <= row.last; ++ch) {
            QString text = labelText(row.word);
            if (row.numbered)
                text += QString::number(ch - row.base);
            ui->label_T[ch]->setText(text);
        }

    ui->toolButton_S[Ui::MainPage]->setText(labelText("主"));
    // Pages 0-7 are groups numbered 1-8; later pages below MainPage are auxiliaries numbered from
    // page - 7, so page 8 is 1 and page 9 is 2. Word and number sit on two lines.
    for (int page = 0; page < Ui::MainPage; ++page) {
        const bool group = page < 8;
        ui->toolButton_S[page]->setText(labelText(group ? "编组" : "辅助") + QLatin1Char('\n')
                                        + QString::number(group ? page + 1 : page - 7));
    }

    const QString mute = buttonText("静音");
    const QString pfl = buttonText("监听");
    const QString enter = buttonText("进入");
    for (int ch = 0; ch < Ui::Channels; ++ch) {
        ui->toolButton_mute[ch]->setText(mute);
        ui->toolButton_PFL[ch]->setText(pfl);
        ui->toolButton_enter[ch]->setText(enter);
    }

    // Only bus faders linked to main carry the tool tip; any other bus fader's tip is cleared.
    const QString mixed = labelText("已混合到主输出");
    for (int bus = 0; bus < AllData::MixBusCount; ++bus)
        ui->horizontalSlider[Ui::FirstOutput + bus]->setToolTip(AllData::linkedToMain(bus) ? mixed
                                                                                                : QString());
}

// ---- lookups ----

QToolButton *SelectView::muteButton(int ch) const
{
    return isChannel(ch) ? ui->toolButton_mute[ch] : nullptr;
}

QToolButton *SelectView::pflButton(int ch) const
{
    return isChannel(ch) ? ui->toolButton_PFL[ch] : nullptr;
}

QToolButton *SelectView::phantomButton(int ch) const
{
    return ch >= 0 && ch < Ui::MonoStrips ? ui->toolButton_48V[ch] : nullptr;
}

DSlider *SelectView::faderSlider(int ch) const
{
    return isChannel(ch) ? ui->horizontalSlider[ch] : nullptr;
}

QLabel *SelectView::levelLabel(int ch) const
{
    return isChannel(ch) ? ui->label_level[ch] : nullptr;
}

DSlider *SelectView::panSlider(int ch) const
{
    return isChannel(ch) ? ui->horizontalSlider_Pan[ch] : nullptr;
}

QLabel *SelectView::panLabel(int ch) const
{
    return isChannel(ch) ? ui->label_PAN[ch] : nullptr;
}

// Routes 0 and 1 give the L and R buttons, and routes 2 to Groups + 1 give the group buttons of
// strips below RoutedStrips; e.g. routeButton(3, 5) is toolButton_SUB[5][1]. A bus has only L and
// R. Every other pair gives null.
QToolButton *SelectView::routeButton(int r, int ch) const
{
    if (ch >= 0 && ch < Ui::RoutedStrips) {
        if (r == 0)
            return ui->toolButton_L[ch];
        if (r == 1)
            return ui->toolButton_R[ch];
        if (r >= 2 && r < 2 + Ui::Groups)
            return ui->toolButton_SUB[ch][r - 2];
        return nullptr;
    }
    if (isBus(ch) && (r == 0 || r == 1))
        return r == 0 ? ui->toolButton_L[ch] : ui->toolButton_R[ch];
    return nullptr;
}

QString SelectView::nameEditText(int ch) const
{
    return isChannel(ch) ? ui->lineEdit_Name[ch]->text() : QString();
}

void SelectView::setNameEditText(int ch, const QString &text)
{
    if (isChannel(ch))
        ui->lineEdit_Name[ch]->setText(text);
}

// ---- store ----

int SelectView::stored(int command, int ch, int slot)
{
    // A channel without this cell reads as 0, so its shows draw it as off.
    const int *cell = ParameterTable::field(command, ch, slot);
    return cell ? *cell : 0;
}

bool SelectView::storeAndSend(int command, int ch, int value, int slot)
{
    // Store first; the command is emitted only once the store has taken the value.
    if (!ParameterTable::store(command, ch, value, slot))
        return false;   // no such cell for this channel: nothing sent
    AllData::emitCommand(this, command, ch, slot);
    return true;
}

// ---- looks ----

void SelectView::setMuteStyle(QToolButton *button, int value)
{
    AllData::setSheet(button, value != 0 ? muteOnStyle : ChannelEditor::SwitchOffStyle);
}

void SelectView::setPflStyle(QToolButton *button, int value)
{
    AllData::setSheet(button, value != 0 ? pflOnStyle : ChannelEditor::SwitchOffStyle);
}

void SelectView::setPhantomStyle(QToolButton *button, int value)
{
    AllData::setSheet(button, value != 0 ? ChannelEditor::SwitchOnStyle : ChannelEditor::SwitchOffStyle);
}

namespace {

// Command and sub-index behind route r (0 main left, 1 main right, 2-9 groups).
struct Route
{
    int command;
    int slot;
};

// Route 0 maps to CmdToMainL slot 0, 1 to CmdToMainR slot 1, and r from 2 to CmdSubAssign slot r -
// 2; e.g. r 9 is slot 7, group 8.
Route route(int r)
{
    if (r == 0)
        return {CmdToMainL, 0};
    if (r == 1)
        return {CmdToMainR, 1};
    return {CmdSubAssign, r - 2};
}

} // namespace

void SelectView::setRouteButtonStyle(int r, int ch)
{
    // Only source strips have the full route set; bus L and R go through setOutputRouteStyle.
    if (ch < 0 || ch >= Ui::RoutedStrips)
        return;
    AllData::setSheet(routeButton(r, ch), stored(route(r).command, ch, route(r).slot) != 0 ? ChannelEditor::RouteOnStyle : ChannelEditor::RouteOffStyle);
}

void SelectView::setOutputRouteStyle(int r, int ch)
{
    if (!isBus(ch) || (r != 0 && r != 1))
        return;
    AllData::setSheet(routeButton(r, ch), stored(route(r).command, ch, route(r).slot) != 0 ? ChannelEditor::RouteOnStyle : ChannelEditor::RouteOffStyle);
}

void SelectView::setOutputButtonStyle(int page, bool selected)
{
    // Also rejects -1, the page value before the first selection, so callers can pass m_outputPage
    // as it stands.
    if (page < 0 || page >= Ui::OutputPages)
        return;
    // The main page never counts as mixed; for any other page the page number is the bus index
    // that linkedToMain checks.
    const bool mixed = page != Ui::MainPage && AllData::linkedToMain(page);
    const char *style = selected ? (mixed ? selectorSelectedMixedStyle : selectorSelectedStyle)
                                 : (mixed ? selectorMixedStyle : "");
    AllData::setSheet(ui->toolButton_S[page], style);
}

void SelectView::setOutputMixState(int bus, bool mixed)
{
    if (bus < 0 || bus >= AllData::MixBusCount)
        return;
    DSlider *fader = ui->horizontalSlider[Ui::FirstOutput + bus];
    // A linked bus's fader cannot be moved on this page while the link holds.
    fader->setEnabled(!mixed);
    fader->setToolTip(mixed ? labelText("已混合到主输出") : QString());
    AllData::setSheet(ui->label_T[Ui::FirstOutput + bus], mixed ? busTitleMixedStyle : busTitleStyle);
}

void SelectView::syncMixEditState()
{
    // Bus k is selector page k, so the selected look is kept on m_outputPage.
    for (int bus = 0; bus < AllData::MixBusCount; ++bus) {
        setOutputMixState(bus, AllData::linkedToMain(bus));
        setOutputButtonStyle(bus, bus == m_outputPage);
    }
    // Linking a bus keeps the main and the bus fader above 0 in the store.
    for (int ch = Ui::FirstOutput; ch < Ui::Channels; ++ch)
        showFader(ch);
}

// ---- output pages ----

void SelectView::all_Button_allOut_slot(int num)
{
    // Only the eleven pages exist: anything else changes nothing at all.
    if (num < 0 || num >= Ui::OutputPages || num == m_outputPage)
        return;
    {
        const Filling filling(m_filling);
        m_filled = true;
        // Clears the old page's selector look; this is a no-op when m_outputPage is still -1.
        setOutputButtonStyle(m_outputPage, false);
        m_outputPage = num;
        // Page num shows channel FirstOutput + num; its fader is redrawn from the store before the
        // page comes up.
        showFader(Ui::FirstOutput + num);
        ui->stackedWidget->setCurrentWidget(ui->page[num]);
    }
    // The new page's look is set after the bracket closes.
    setOutputButtonStyle(num, true);
}

// ---- operator actions ----

// A page of the output area takes edits only while it is the selected page:
// before the first selection no output channel is valid.
bool SelectView::acceptsEdit(int ch) const
{
    if (ch >= 0 && ch < Ui::SourceStrips)
        return true;
    // With page 2 selected, only channel FirstOutput + 2 passes. With m_outputPage at -1 no output
    // passes, since ch - FirstOutput is never negative here.
    return isChannel(ch) && ch - Ui::FirstOutput == m_outputPage;
}

// Entering changes nothing here: every strip's enter acts, whatever the
// ready flag and whichever output page is selected.
void SelectView::all_Button_enter_slot(int num)
{
    if (isChannel(num))
        emit enterInterface(num);
}

// Shows the toggled look, then stores and sends it; e.g. a cell at 127 becomes 0. A channel
// without the cell changes nothing.
void SelectView::toggleAndSend(int command, int ch, int slot, QToolButton *button,
                               void (*style)(QToolButton *, int))
{
    if (!isReady() || !acceptsEdit(ch) || !button)
        return;
    const int *cell = ParameterTable::field(command, ch, slot);
    if (!cell)
        return;
    const int value = toggled(*cell);
    style(button, value);
    storeAndSend(command, ch, value, slot);
}

void SelectView::all_Button_mute_slot(int num)
{
    toggleAndSend(CmdMute, num, 0, muteButton(num), &SelectView::setMuteStyle);
}

void SelectView::all_Button_PFL_slot(int num)
{
    toggleAndSend(CmdPfl, num, 0, pflButton(num), &SelectView::setPflStyle);
}

void SelectView::all_Button_48V_slot(int num)
{
    if (!isReady() || !phantomButton(num))
        return;
    // Any answer but Yes leaves phantom power as it is. m_dialogRunner runs the box when it is
    // set, otherwise exec does.
    QMessageBox box(QMessageBox::Question, tr(""), labelText("正在操作48V？"), QMessageBox::Yes | QMessageBox::No,
                    this);
    const int answer = m_dialogRunner ? m_dialogRunner(box) : box.exec();
    if (answer != QMessageBox::Yes)
        return;
    // Readiness and the edit rule are checked again here, after the box has closed.
    toggleAndSend(CmdPhantom, num, 0, phantomButton(num), &SelectView::setPhantomStyle);
}

void SelectView::applyFader(int ch)
{
    DSlider *fader = faderSlider(ch);
    // The slider value goes straight into the cell; all_Slider_Fader_slot then stores and sends
    // the same value.
    int *cell = ParameterTable::field(CmdFader, ch);
    if (!fader || !cell)
        return;
    *cell = fader->value();
    AllData::setFaderLabel(levelLabel(ch), *cell);
    if (ch == AllData::MainChannel) {
        // Moving the main fader moves the stored faders of linked buses, which are then redrawn.
        AllData::applyMainLink();
        // The linked buses' stored faders moved with the main fader; their
        // pages show what the store now holds.
        for (int bus = 0; bus < AllData::MixBusCount; ++bus)
            if (AllData::linkedToMain(bus))
                showFader(Ui::FirstOutput + bus);
    }
}

void SelectView::showFader(int ch, int)
{
    DSlider *fader = faderSlider(ch);
    if (!fader)
        return;
    const int value = stored(CmdFader, ch);
    AllData::setFaderLabel(levelLabel(ch), value);
    // Blocks valueChanged, so a redraw does not reach all_Slider_Fader_slot and send the value
    // back.
    const QSignalBlocker blocker(fader);
    fader->setValue(value);
}

void SelectView::showPfl(int ch, int)
{
    setPflStyle(pflButton(ch), stored(CmdPfl, ch));
}

void SelectView::showMute(int ch, int)
{
    setMuteStyle(muteButton(ch), stored(CmdMute, ch));
}

void SelectView::showPhantom(int ch, int)
{
    setPhantomStyle(phantomButton(ch), stored(CmdPhantom, ch));
}

void SelectView::showPan(int ch, int)
{
    if (DSlider *pan = panSlider(ch)) {
        pan->setValue(stored(CmdPan, ch));
        panLabel(ch)->setText(AllData::panText(stored(CmdPan, ch)));
    }
}

void SelectView::showMainRoute(int ch, int slot)
{
    // Slot 0 left, 1 right: routes 0 and 1, of a source strip or a bus page.
    setRouteButtonStyle(slot, ch);
    setOutputRouteStyle(slot, ch);
}

void SelectView::showGroupRoute(int ch, int slot)
{
    // Group slot j is route j + 2, e.g. slot 0 is route 2, group 1.
    setRouteButtonStyle(slot + 2, ch);
}

void SelectView::all_Slider_Fader_slot(int num)
{
    // The cell is checked before applyFader so that a channel without a fader cell sends nothing.
    if (!isReady() || !acceptsEdit(num) || !ParameterTable::field(CmdFader, num))
        return;
    applyFader(num);
    storeAndSend(CmdFader, num, stored(CmdFader, num));
}

void SelectView::all_Slider_PAN_slot(int num)
{
    DSlider *pan = panSlider(num);
    if (!isReady() || !acceptsEdit(num) || !pan)
        return;
    const int value = pan->value();
    if (QLabel *label = panLabel(num))
        label->setText(AllData::panText(value));
    storeAndSend(CmdPan, num, value);
}

void SelectView::sendRoute(int r, int ch)
{
    const Route rt = route(r);
    if (const int *cell = ParameterTable::field(rt.command, ch, rt.slot))
        storeAndSend(rt.command, ch, toggled(*cell), rt.slot);
}

void SelectView::routeClicked(int r, int ch)
{
    if (!isReady() || !acceptsEdit(ch) || !routeButton(r, ch))
        return;
    // The message leaves first; the look follows the stored value.
    sendRoute(r, ch);
    if (ch < Ui::RoutedStrips)
        setRouteButtonStyle(r, ch);
    else
        setOutputRouteStyle(r, ch);
}

// Route numbers: L 0, R 1, SUB1-SUB8 2-9.
void SelectView::all_Button_send_L_slot(int num) { routeClicked(0, num); }
void SelectView::all_Button_send_R_slot(int num) { routeClicked(1, num); }
void SelectView::all_Button_send_SUB1_slot(int num) { routeClicked(2, num); }
void SelectView::all_Button_send_SUB2_slot(int num) { routeClicked(3, num); }
void SelectView::all_Button_send_SUB3_slot(int num) { routeClicked(4, num); }
void SelectView::all_Button_send_SUB4_slot(int num) { routeClicked(5, num); }
void SelectView::all_Button_send_SUB5_slot(int num) { routeClicked(6, num); }
void SelectView::all_Button_send_SUB6_slot(int num) { routeClicked(7, num); }
void SelectView::all_Button_send_SUB7_slot(int num) { routeClicked(8, num); }
void SelectView::all_Button_send_SUB8_slot(int num) { routeClicked(9, num); }

void SelectView::all_LineEdit_slot(int CH)
{
    if (!isReady() || !acceptsEdit(CH))
        return;
    // Each accepted text change rewrites the whole names file.
    AllData::customChannelNames[CH] = nameEditText(CH);
    AllData::saveCustomNames(AllData::customNamesFile());
}

// ---- meters ----

void SelectView::UpdateVumeter()
{
    // Left meters: routed strips, then effects at FirstEffect + fx, then outputs, each from
    // meter[0].
    for (int ch = 0; ch < Ui::RoutedStrips; ++ch)
        ui->vumeter_in_L[ch]->setLeftValue(AllData::inputChannels[ch].meter[0]);
    for (int fx = 0; fx < AllData::EffectCount; ++fx)
        ui->vumeter_in_L[AllData::FirstEffect + fx]->setLeftValue(AllData::effectChannels[fx].meter[0]);
    for (int out = 0; out < AllData::OutputCount; ++out)
        ui->vumeter_out_L[out]->setLeftValue(AllData::outputChannels[out].meter[0]);
    // Right meters: inputs 24-27 at 0-3, effects from 4, and the main output at 8, each from
    // meter[1].
    for (int i = 0; i < 4; ++i)
        ui->vumeter_in_R[i]->setLeftValue(AllData::inputChannels[24 + i].meter[1]);
    for (int fx = 0; fx < AllData::EffectCount; ++fx)
        ui->vumeter_in_R[4 + fx]->setLeftValue(AllData::effectChannels[fx].meter[1]);
    ui->vumeter_in_R[8]->setLeftValue(AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput].meter[1]);
}

void SelectView::setBarMeter(QProgressBar *low, QProgressBar *mid, QProgressBar *high, int level)
{
    // The bars that do not hold the level first; a bar ignores a value outside its range.
    if (level > 127)
        return;
    // The scale splits at 90 and 120. Level 50 sets mid 90, high 120, low 50; level 100 sets low
    // 90, high 120, mid 100; level 125 puts high at 125. A level above 127 changes nothing.
    if (level <= 90) {
        mid->setValue(90);
        high->setValue(120);
        low->setValue(level);
    } else if (level <= 120) {
        low->setValue(90);
        high->setValue(120);
        mid->setValue(level);
    } else {
        low->setValue(90);
        mid->setValue(120);
        high->setValue(level);
    }
}

// Reads setBarMeter back: high above 120 wins, then mid above 90, else low; e.g. bars 90, 100, 120
// give 100.
int SelectView::barMeterLevel(const QProgressBar *low, const QProgressBar *mid, const QProgressBar *high)
{
    if (high->value() > 120)
        return high->value();
    if (mid->value() > 90)
        return mid->value();
    return low->value();
}

void SelectView::setMainMeterL(int level)
{
    setBarMeter(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
}

void SelectView::setMainMeterR(int level)
{
    setBarMeter(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}

int SelectView::mainMeterL() const
{
    return barMeterLevel(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3);
}

int SelectView::mainMeterR() const
{
    return barMeterLevel(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3);
}

// ---- refresh and pushes ----

void SelectView::refreshAll()
{
    const Filling filling(m_filling);
    m_filled = true;
    // Redraws every strip from the store and names inside one Filling bracket.
    for (int ch = 0; ch < Ui::Channels; ++ch)
        setNameEditText(ch, AllData::customChannelNames[ch]);
    for (int ch = 0; ch < Ui::Channels; ++ch)
        showPfl(ch);
    for (int ch = 0; ch < Ui::Channels; ++ch)
        showMute(ch);
    for (int ch = 0; ch < Ui::Channels; ++ch)
        showFader(ch);
    for (int ch = 0; ch < Ui::Channels; ++ch)
        showPan(ch);
    for (int ch = 0; ch < Ui::RoutedStrips; ++ch) {
        showPhantom(ch);
        for (int r = 0; r < 2 + Ui::Groups; ++r)
            setRouteButtonStyle(r, ch);
    }
    for (int ch = Ui::FirstOutput; ch < AllData::MainChannel; ++ch) {
        setOutputRouteStyle(0, ch);
        setOutputRouteStyle(1, ch);
    }
    // The page selected before, in full (page, fader and selector look).
    const int page = m_outputPage;
    // Resetting to -1 keeps all_Button_allOut_slot from treating the earlier page as the current
    // one and doing nothing. With no earlier page, the main page is chosen.
    m_outputPage = -1;
    all_Button_allOut_slot(page >= 0 ? page : Ui::MainPage);
}

void SelectView::setSynchronized(int code, int ch, int index)
{
    const Filling filling(m_filling);
    m_filled = true;
    // The bracket is already open when an unknown code, or one with no family, returns.
    if (code < 0 || code >= int(std::size(m_familiesBy)) || m_familiesBy[code].isEmpty())
        return;
    const PushedCells pushed = ParameterTable::pushed(code, ch, index);
    // Every strip shows its own channel (OwnChannel): the strips of the
    // channels the push stored show their cells again, a fader push's buses
    // that follow the main fader and a block's every channel included.
    for (ChannelSet channels = pushed.channels() & channelRange(0, Ui::Channels - 1); channels;
         channels &= channels - 1) {
        const int c = qCountTrailingZeroBits(channels);
        for (const Family &family : m_familiesBy[code])
            if (pushed.names(family.command, c, family.slot))
                (this->*family.show)(c, family.slot);
    }
}
