/*
 * Builds the channel page in code: a chart frame with a reset button on top, then a row holding
 * the input strip, the widget_control area, the output strip and the left and right level columns.
 * Both strips come from one builder, buildStrip, which is driven by a table of member pointers and
 * object names. Each created object therefore lands in the matching Ui_MainView field and carries
 * the name that the style-sheet selectors and connectSlotsByName depend on. Style sheets are
 * static strings on the class, and captions are applied in retranslateUi, which setupUi calls once
 * all widgets exist.
 */
#include "ui_mainview.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "formparts.h"

using P = FormParts;

// The #MainView selector matches only while the page keeps the object name MainView; setupUi
// assigns that name only when the caller left it empty.
const char *const Ui_MainView::PageStyle =
    "QWidget#MainView { background-color: rgb(60, 60, 60); } "
    "QLineEdit { border:1px solid rgb(194, 194, 194); border-radius:2px; } "
    "QLineEdit:hover,QLineEdit:focus { border:1px solid rgb(0, 179, 255); border-radius:2px; }";
// This selector must stay equal to the object name that setupUi gives the chart frame.
const char *const Ui_MainView::EqFrameStyle =
    "QWidget#widget_EQ_Frame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); "
    "border-radius:6px; }";
const char *const Ui_MainView::ChartStyle =
    "background-color: rgb(0, 0, 0);";
const char *const Ui_MainView::ResetStyle =
    "QToolButton { border: 1px solid rgba(255,255,255,30); border-radius: 3px; color: rgba(255,255,255,180); "
    "background-color: rgba(255,255,255,30); } QToolButton:hover { border: 1px solid rgba(255,255,255,180); "
    "background-color: rgba(255,255,255,200); color: rgb(0, 0, 0); } QToolButton:pressed { border: 1px solid "
    "rgba(255,255,255,180); background-color: rgba(255,255,255,200); color: rgb(0,0,0); }";
// Applied to the input strip only: its #frame selector matches that strip's frame name, whereas
// the output strip uses FrameStyle.
const char *const Ui_MainView::InputStripStyle =
    "QFrame#frame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }";
// Set on both strip pickers, and also appended to widget_control's sheet so that combo boxes
// inside that area share the look.
const char *const Ui_MainView::PickerStyle =
    "QComboBox { border-radius:4px; padding: 1px 2px 1px 2px; color: rgb(150,150, 150); border: 1px solid "
    "rgb(50,50,50); } QComboBox:!editable { background-color: rgb(0, 47, 83); } QComboBox:!editable:hover { "
    "background-color: rgb(0, 56, 100); } QComboBox:!editable:on { background-color: rgb(0, 47, 83); } "
    "QComboBox:on { padding-top: 3px; padding-left: 4px; } QComboBox::down-arrow:on { top: 1px; left: 1px; } "
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 20px; "
    "border-top-right-radius: 3px; border-bottom-right-radius: 3px; } QComboBox::down-arrow { border-image: "
    "url(:/new/prefix1/image/arrow_sans_down_black.png); } QComboBox QAbstractItemView { border: 2px solid "
    "darkgray; selection-background-color: lightgray; border-radius:3px; }";
const char *const Ui_MainView::EnterStyle =
    "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: rgb(150,150, 150); "
    "background-color: rgb(0, 47, 83); } QToolButton:hover { background-color: rgb(0, 56, 100); } "
    "QToolButton:pressed { background-color: rgb(0, 56, 100); }";
const char *const Ui_MainView::MuteStyle =
    "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: rgb(229, "
    "74, 74); } QToolButton:hover { background-color: rgb(255, 79, 79); } QToolButton:pressed { "
    "background-color: rgba(221, 242, 255,0); }";
const char *const Ui_MainView::PflStyle =
    "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: rgb(223, "
    "223, 89); } QToolButton:hover { background-color: rgb(241, 241, 96); } QToolButton:pressed { "
    "background-color: rgba(221, 242, 255,0); }";
const char *const Ui_MainView::LevelStyle =
    "QLabel { border:1px solid rgb(194, 194, 194); color:rgb(255,255,255); border-radius:2px; }";
const char *const Ui_MainView::FaderStyle =
    "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 20 0px; } "
    "QSlider::handle:vertical { height:40px; width:10px; margin: -20 -11px; border-image: "
    "url(:/new/prefix1/image/Fader.png); } QSlider::handle:vertical:focus { border-image: "
    "url(:/new/prefix1/image/Fader_hover .png); } QSlider::handle:vertical:hover { border-image: "
    "url(:/new/prefix1/image/Fader_hover .png); }";
// Its #widget_control selector must match the object name set in setupUi, where this rule is
// joined to PickerStyle.
const char *const Ui_MainView::ControlRule =
    "QWidget#widget_control{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); "
    "border-radius:6px; }";
const char *const Ui_MainView::FrameStyle =
    "QFrame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }";
const char *const Ui_MainView::BarFrameStyle =
    "QFrame { border:0px; }";
// The three bar sheets stack into one column. The top one rounds only its upper corners and drops
// its bottom border, the middle one drops its top and bottom borders, and the bottom one drops its
// top border, so the segments meet without double lines.
const char *const Ui_MainView::TopBarStyle =
    "QProgressBar { text-align: center; border: 1px solid grey; border-top-right-radius: 7px; "
    "border-top-left-radius: 7px; border-bottom:0px; background-color: rgba(255, 0, 0,50); } "
    "QProgressBar::chunk { background-color: rgb(220, 0, 0); border-top-right-radius: 6px; "
    "border-top-left-radius: 6px; }";
const char *const Ui_MainView::MiddleBarStyle =
    "QProgressBar { text-align: center; border: 1px solid grey; border-top:0px; border-bottom:0px; "
    "border-radius: 0px; background-color: rgba(255, 255, 0,50); } QProgressBar::chunk { background-color: "
    "rgb(220, 220, 0); }";
const char *const Ui_MainView::BottomBarStyle =
    "QProgressBar { text-align: center; border: 1px solid grey; border-radius: 0px; border-top:0px; "
    "background-color: rgba(0, 255, 0 , 50); } QProgressBar::chunk { background-color: rgb(0, 220, 0); }";

namespace {

// Translation context shared by every caption on this page.
const char *const context = "MainView";

// Looks up a caption in the MainView context with no disambiguation; the source text is shown
// unchanged if no translation is installed.
QString tr(const char *source)
{
    return QCoreApplication::translate(context, source, nullptr);
}

// One of the meter columns beside a strip's fader: the meter between two
// empty cells that keep it to the middle seven fourteenths.
struct MeterColumn {
    // Every object in a column is stored through a member pointer and named by the string that
    // follows it.
    QWidget *Ui_MainView::*column;
    const char *columnName;
    QGridLayout *Ui_MainView::*grid;
    const char *gridName;
    QWidget *Ui_MainView::*above;
    const char *aboveName;
    Vumeter2 *Ui_MainView::*meter;
    const char *meterName;
    QWidget *Ui_MainView::*below;
    const char *belowName;
};

// The input or the output strip: picker, enter, mute, PFL, level, fader and meters.
struct Strip {
    // Uses the same pairing as MeterColumn: a member pointer to fill, followed by the object name
    // to give.
    QFrame *Ui_MainView::*frame;
    const char *frameName;
    const char *frameSheet;
    QVBoxLayout *Ui_MainView::*outer;
    const char *outerName;
    DComboBox *Ui_MainView::*picker;
    const char *pickerName;
    // Number of empty items added to the picker. retranslateUi sets texts by index for exactly 18
    // input and 7 output items, so these counts must stay in step with its lists.
    int placeholders;
    QHBoxLayout *Ui_MainView::*row;
    const char *rowName;
    QSpacerItem *Ui_MainView::*leftSpacer;
    QSpacerItem *Ui_MainView::*rightSpacer;
    // Height of both 9 px wide spacers that flank the strip's controls.
    int spacerHeight;
    QVBoxLayout *Ui_MainView::*controls;
    const char *controlsName;
    QToolButton *Ui_MainView::*enter;
    const char *enterName;
    QToolButton *Ui_MainView::*mute;
    const char *muteName;
    QToolButton *Ui_MainView::*pfl;
    const char *pflName;
    QLabel *Ui_MainView::*level;
    const char *levelName;
    QGridLayout *Ui_MainView::*faderGrid;
    const char *faderGridName;
    DSlider *Ui_MainView::*fader;
    const char *faderName;
    MeterColumn meters[2];
};

using U = Ui_MainView;
// Field order must follow Strip's declaration exactly, because aggregate initialisation is
// positional; a swapped pair would store objects in the wrong members or give them wrong names.
const Strip inputStrip = {
    &U::frame, "frame", U::InputStripStyle, &U::verticalLayout_4, "verticalLayout_4", &U::comboBox_INCH,
    "comboBox_INCH", 18, &U::horizontalLayout_3, "horizontalLayout_3", &U::horizontalSpacer_2,
    &U::horizontalSpacer_3, 17, &U::verticalLayout, "verticalLayout", &U::toolButton_Input_enter,
    "toolButton_Input_enter", &U::toolButton_Mute_Input, "toolButton_Mute_Input", &U::toolButton_PFL_Input,
    "toolButton_PFL_Input", &U::label_Input_Vol, "label_Input_Vol", &U::gridLayout_74, "gridLayout_74",
    &U::horizontalSlider_Input, "horizontalSlider_Input",
    {{&U::gridWidget_54, "gridWidget_54", &U::gridLayout_91, "gridLayout_91", &U::widget_157, "widget_157",
      &U::vumeter_in_L, "vumeter_in_L", &U::widget_159, "widget_159"},
     {&U::gridWidget_55, "gridWidget_55", &U::gridLayout_92, "gridLayout_92", &U::widget_160, "widget_160",
      &U::vumeter_in_R, "vumeter_in_R", &U::widget_162, "widget_162"}}};
// Same shape as inputStrip, but with FrameStyle, 7 picker items and 20 px spacers.
const Strip outputStrip = {
    &U::frame_3, "frame_3", U::FrameStyle, &U::verticalLayout_5, "verticalLayout_5", &U::comboBox_OUTCH,
    "comboBox_OUTCH", 7, &U::horizontalLayout_4, "horizontalLayout_4", &U::horizontalSpacer_4,
    &U::horizontalSpacer_5, 20, &U::verticalLayout_2, "verticalLayout_2", &U::toolButton_Output_enter,
    "toolButton_Output_enter", &U::toolButton_Mute_Output, "toolButton_Mute_Output", &U::toolButton_PFL_Output,
    "toolButton_PFL_Output", &U::label_Output_Vol, "label_Output_Vol", &U::gridLayout_75, "gridLayout_75",
    &U::horizontalSlider_Output, "horizontalSlider_Output",
    {{&U::gridWidget_56, "gridWidget_56", &U::gridLayout_93, "gridLayout_93", &U::widget_163, "widget_163",
      &U::vumeter_out_L, "vumeter_out_L", &U::widget_165, "widget_165"},
     {&U::gridWidget_57, "gridWidget_57", &U::gridLayout_94, "gridLayout_94", &U::widget_166, "widget_166",
      &U::vumeter_out_R, "vumeter_out_R", &U::widget_168, "widget_168"}}};

// Fixed 60 by 25 strip button with no arrow; the enter, mute and PFL buttons differ only in name
// and sheet.
QToolButton *stripButton(QWidget *parent, const char *name, const char *sheet)
{
    QToolButton *b = P::button(parent, QLatin1String(name), QSize(60, 25), QLatin1String(sheet));
    b->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    b->setArrowType(Qt::NoArrow);
    return b;
}

// Builds one strip into a new 90 by 380 frame on the page and appends it to ui.horizontalLayout_2,
// which must therefore exist before the call. Every created object is written into ui through the
// strip table, so each call fills a different set of fields.
void buildStrip(Ui_MainView &ui, const Strip &s, QWidget *page, const QFont &pickerFont)
{
    // The chained assignment stores the frame in ui and keeps a local copy for the calls below.
    QFrame *f = ui.*s.frame = P::frame(page, QLatin1String(s.frameName), true);
    P::setFixed(f, QSize(90, 380));
    f->setStyleSheet(QLatin1String(s.frameSheet));
    QVBoxLayout *outer = ui.*s.outer = new QVBoxLayout(f);
    outer->setObjectName(QLatin1String(s.outerName));
    outer->setContentsMargins(4, 3, 4, 2);
    DComboBox *picker = ui.*s.picker = new DComboBox(f);
    // These items have empty texts for now; only retranslateUi gives them captions.
    for (int i = 0; i < s.placeholders; ++i)
        picker->addItem(QString());
    picker->setObjectName(QLatin1String(s.pickerName));
    P::setFixed(picker, QSize(80, 30));
    picker->setFont(pickerFont);
    picker->setFocusPolicy(Qt::StrongFocus);
    picker->setStyleSheet(QLatin1String(Ui_MainView::PickerStyle));
    outer->addWidget(picker);

    QHBoxLayout *row = ui.*s.row = P::hbox(s.rowName, 0);
    ui.*s.leftSpacer = new QSpacerItem(9, s.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addItem(ui.*s.leftSpacer);
    QVBoxLayout *controls = ui.*s.controls = P::vbox(s.controlsName, 2);
    controls->addWidget(ui.*s.enter = stripButton(f, s.enterName, Ui_MainView::EnterStyle));
    controls->addWidget(ui.*s.mute = stripButton(f, s.muteName, Ui_MainView::MuteStyle));
    controls->addWidget(ui.*s.pfl = stripButton(f, s.pflName, Ui_MainView::PflStyle));
    ui.*s.level = P::label(f, controls, QLatin1String(s.levelName), QSize(60, 20), QSize(60, 20),
                           QLatin1String(Ui_MainView::LevelStyle), true);

    // Created without a parent and attached to controls only after the meters have been added.
    QGridLayout *faderGrid = ui.*s.faderGrid = P::grid(nullptr, s.faderGridName, 0);
    // A value of -1 keeps the style's default margin on that side; only the right margin is forced
    // to 0.
    faderGrid->setContentsMargins(-1, -1, 0, -1);
    DSlider *fader = ui.*s.fader = P::slider(f, QLatin1String(s.faderName), Qt::Vertical, 250, QSize(60, 100),
                                             QSize(60, 296));
    fader->setSizeIncrement(QSize(20, 0));
    fader->setStyleSheet(QLatin1String(Ui_MainView::FaderStyle));
    fader->setValue(50);
    fader->setTickPosition(QSlider::TicksBothSides);
    faderGrid->addWidget(fader, 0, 0, 1, 1);
    // The left and right meter columns go into grid columns 1 and 2, beside the fader in column 0.
    for (int m = 0; m < 2; ++m) {
        const MeterColumn &c = s.meters[m];
        QWidget *column = ui.*c.column = new QWidget(f);
        column->setObjectName(QLatin1String(c.columnName));
        // Columns are at most 7 px wide and, like the fader, at most 296 px tall.
        P::setSizes(column, QSize(0, 100), QSize(7, 296));
        QGridLayout *cells = ui.*c.grid = P::grid(column, c.gridName, 0);
        cells->setContentsMargins(1, 1, 1, 1);
        QWidget *above = ui.*c.above = new QWidget(column);
        above->setObjectName(QLatin1String(c.aboveName));
        cells->addWidget(above, 0, 0, 1, 1);
        Vumeter2 *meter = ui.*c.meter = new Vumeter2(column);
        meter->setObjectName(QLatin1String(c.meterName));
        P::setSizes(meter, QSize(0, 0), QSize(P::Unbounded, P::Unbounded));
        cells->addWidget(meter, 1, 0, 1, 1);
        QWidget *below = ui.*c.below = new QWidget(column);
        below->setObjectName(QLatin1String(c.belowName));
        cells->addWidget(below, 2, 0, 1, 1);
        // The meter covers the middle seven fourteenths.
        cells->setRowStretch(0, 4);
        // With stretches of 4, 7 and 3, the empty cells and the meter share the spare height in
        // that ratio. For example, a column laid out 294 px tall inside its 1 px margins gives the
        // meter about 147 px.
        cells->setRowStretch(1, 7);
        cells->setRowStretch(2, 3);
        faderGrid->addWidget(column, 0, m + 1, 1, 1);
    }
    controls->addLayout(faderGrid);
    row->addLayout(controls);
    ui.*s.rightSpacer = new QSpacerItem(9, s.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addItem(ui.*s.rightSpacer);
    outer->addLayout(row);
    // The order of the buildStrip calls in setupUi therefore fixes each strip's left-to-right
    // position in the row.
    ui.horizontalLayout_2->addWidget(f);
}

} // namespace

// Builds the page top to bottom: the chart frame, then the fixed row, then captions and slot
// connections, which both need the finished tree.
void Ui_MainView::setupUi(QWidget *MainView)
{
    // A name already set by the caller is kept, but PageStyle's #MainView rule then no longer
    // matches.
    if (MainView->objectName().isEmpty())
        MainView->setObjectName(QStringLiteral("MainView"));
    MainView->resize(958, 656);
    MainView->setStyleSheet(QLatin1String(PageStyle));

    verticalLayout_3 = P::ownVBox(MainView, "verticalLayout_3", 5, 2);

    // ---- the chart area ----
    widget_EQ_Frame = new QWidget(MainView);
    widget_EQ_Frame->setObjectName(QStringLiteral("widget_EQ_Frame"));
    P::setSizes(widget_EQ_Frame, QSize(0, 200), QSize(P::Unbounded, P::Unbounded));
    widget_EQ_Frame->setStyleSheet(QLatin1String(EqFrameStyle));
    horizontalLayout = new QHBoxLayout(widget_EQ_Frame);
    horizontalLayout->setSpacing(2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    widget_EQ_View = new Chartview(widget_EQ_Frame);
    widget_EQ_View->setObjectName(QStringLiteral("widget_EQ_View"));
    P::setSizes(widget_EQ_View, QSize(0, 0), QSize(P::Unbounded, P::Unbounded));
    widget_EQ_View->setSizeIncrement(QSize(0, 300));
    widget_EQ_View->setStyleSheet(QLatin1String(ChartStyle));
    horizontalLayout_5 = new QHBoxLayout(widget_EQ_View);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    // These margins inset the reset button's column 20 px from the chart's right edge and 25 px
    // from its bottom, while the spacers before and above it take up the remaining space.
    horizontalLayout_5->setContentsMargins(-1, -1, 20, 25);
    horizontalSpacer = P::hspacer(840, 20);
    horizontalLayout_5->addItem(horizontalSpacer);
    verticalLayout_6 = P::vbox("verticalLayout_6");
    verticalSpacer = P::vspacer(20, 40);
    verticalLayout_6->addItem(verticalSpacer);
    toolButton_Reset = P::button(widget_EQ_View, QStringLiteral("toolButton_Reset"), QSize(50, 25),
                                 QLatin1String(ResetStyle));
    toolButton_Reset->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    toolButton_Reset->setFont(P::font(QString(), 11, true));
    toolButton_Reset->setArrowType(Qt::NoArrow);
    verticalLayout_6->addWidget(toolButton_Reset);
    horizontalLayout_5->addLayout(verticalLayout_6);
    horizontalLayout->addWidget(widget_EQ_View);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    // ---- the fixed lower row ----
    horizontalLayout_2 = P::hbox("horizontalLayout_2", 2);
    horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    // One font instance is shared by both pickers.
    const QFont pickerFont = P::font(QString(), 10, false);

    // Call order sets horizontal position: input strip, widget_control, output strip, then
    // frame_LR.
    buildStrip(*this, inputStrip, MainView, pickerFont);

    widget_control = new QWidget(MainView);
    widget_control->setObjectName(QStringLiteral("widget_control"));
    P::setSizes(widget_control, QSize(690, 380), QSize(P::Unbounded, 380));
    // The space between the two sheets keeps their rules from running together.
    widget_control->setStyleSheet(QLatin1String(ControlRule) + QLatin1Char(' ') + QLatin1String(PickerStyle));
    horizontalLayout_2->addWidget(widget_control);

    buildStrip(*this, outputStrip, MainView, pickerFont);

    frame_LR = P::frame(MainView, QStringLiteral("frame_LR"), false);
    // All four items in the row are 380 px tall: the strips and frame_LR are fixed at that height,
    // and widget_control is limited to it.
    P::setFixed(frame_LR, QSize(50, 380));
    frame_LR->setStyleSheet(QLatin1String(FrameStyle));
    frame_LR->setFrameShape(QFrame::NoFrame);
    frame_LR->setFrameShadow(QFrame::Raised);
    horizontalLayout_17 = new QHBoxLayout(frame_LR);
    horizontalLayout_17->setSpacing(2);
    horizontalLayout_17->setObjectName(QStringLiteral("horizontalLayout_17"));
    horizontalLayout_17->setContentsMargins(8, 0, 8, 0);
    // Top (120..127) over middle (90..120) over bottom (0..90).
    P::buildLevelColumns(
        {{&progressBar_L, &progressBar_R},
         {&verticalLayout_7, &verticalLayout_8},
         {{&progressBar_L3, &progressBar_L2, &progressBar_L1}, {&progressBar_R3, &progressBar_R2, &progressBar_R1}}},
        frame_LR, horizontalLayout_17,
        {QSize(17, 372), BarFrameStyle, {40, 110, 220}, {TopBarStyle, MiddleBarStyle, BottomBarStyle},
         {"verticalLayout_7", "verticalLayout_8"}});
    horizontalLayout_2->addWidget(frame_LR);
    verticalLayout_3->addLayout(horizontalLayout_2);

    // Captions come last because retranslateUi dereferences the pickers, buttons and bars just
    // built.
    retranslateUi(MainView);
    // Connects slots named after the object names set above, so renaming an object breaks that
    // link without any error at build time.
    QMetaObject::connectSlotsByName(MainView);
}

void Ui_MainView::retranslateUi(QWidget *MainView)
{
    MainView->setWindowTitle(tr("Form"));
    toolButton_Reset->setText(tr("重置"));
    // Eighteen entries, one for each empty item that buildStrip added to comboBox_INCH;
    // setItemText sets them by index.
    static const char *const inputs[18] = {"通道1", "通道2", "通道3", "通道4", "通道5", "通道6", "通道7", "通道8",
                                           "通道9", "通道10", "通道11", "通道12", "立体声1", "立体声2", "立体声3",
                                           "数字", "效果1", "效果2"};
    for (int i = 0; i < 18; ++i)
        comboBox_INCH->setItemText(i, tr(inputs[i]));
    toolButton_Input_enter->setText(tr("进入"));
    toolButton_Mute_Input->setText(tr("静音"));
    toolButton_PFL_Input->setText(tr("监听"));
    // Level labels start blank; no caption is translated for them.
    label_Input_Vol->setText(QString());
    static const char *const outputs[7] = {"主通道", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6", "辅助7/8"};
    for (int i = 0; i < 7; ++i)
        comboBox_OUTCH->setItemText(i, tr(outputs[i]));
    toolButton_Output_enter->setText(tr("进入"));
    toolButton_Mute_Output->setText(tr("静音"));
    toolButton_PFL_Output->setText(tr("监听"));
    label_Output_Vol->setText(QString());
    // An empty format removes the percentage text from all six bar segments.
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
