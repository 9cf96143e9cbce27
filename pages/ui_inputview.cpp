/*
 * Builds the mono input editor's widget tree in code and fills in its texts. setupUi stacks three
 * rows from top to bottom: the title, the button row with the routing strip, and the scroll area.
 * The setup helpers then each build one panel and append it to horizontalLayout_24, so the order
 * of their calls is the panels' order from left to right. Row tables pair each member with the
 * object name it receives, and the FormParts helpers build the shared parts from them.
 * retranslateUi runs last because it writes into labels that exist only after building, and all
 * its texts share one translation context.
 */
#include "ui_inputview.h"

#include <QCoreApplication>
#include <QMetaObject>

using P = FormParts;

// The sheets are plain C strings, so tables and FormParts calls can pass them as they are; each is
// wrapped in QLatin1String where it is used.
const char *const Ui_InputView::TitleStyle =
    "QLabel{ border:0px; color: rgb(255, 255, 255); }";
const char *const Ui_InputView::CopyStyle =
    "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: rgb(150,150, 150); "
    "background-color: rgb(0, 47, 83); } QToolButton::menu-indicator{image:None;} "
    "QToolButton:hover { background-color: rgb(0, 56, 100); } "
    "QToolButton:pressed { background-color: rgb(0, 56, 100); }";
// This sheet differs from SmallSwitchStyle only in its corner radius, 6px against 3px. It styles
// the 48V button, the routing strip and the EQ switch; the smaller one styles the aux buttons, the
// band switches and the dynamics switches.
const char *const Ui_InputView::LargeSwitchStyle =
    "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
const char *const Ui_InputView::SmallSwitchStyle =
    "QToolButton { border-radius: 3px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
const char *const Ui_InputView::ShelfStyle =
    "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
    "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, 230); } "
    "QToolButton:pressed { background-color: rgba(230, 230, 230,0); }";
const char *const Ui_InputView::RouteStripStyle =
    "QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }";
const char *const Ui_InputView::ScrollAreaStyle =
    "QLabel { color:rgb(150,150,150); }";
const char *const Ui_InputView::ContentsStyle =
    "QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0); }";
// Used by the channel sliders and the EQ cut sliders, and appended by panelStyle, so it reaches
// every slider inside the send and dynamics panels.
const char *const Ui_InputView::HorizontalSliderStyle =
    "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; margin: 0 15px; } "
    "QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png); }";
// Only the pan slider uses this sheet; its groove is transparent, so the add-page and sub-page
// bars on either side of the handle form the visible track.
const char *const Ui_InputView::PanStyle =
    "QSlider::groove:horizontal { height:5px; background-color: rgba(255, 255, 255,0); } "
    "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
    "border-image: url(:/new/prefix1/image/button2.png); } "
    "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); border-radius:2px; } "
    "QSlider::sub-page:horizontal { margin-right:12px; background-color: rgb(100, 100,100); border-radius:2px; }";
// Vertical band slider look, given to BandLook once for each of the four bands.
const char *const Ui_InputView::BandSliderStyle =
    "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 0px; } "
    "QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; "
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png); }";
const char *const Ui_InputView::ClearLabelStyle =
    "background-color: rgba(211, 211, 211,0);";
const char *const Ui_InputView::PanLabelStyle =
    "QLabel{ border:0px; border-radius:0px; background-color: rgba(211, 211, 211,0); }";
const char *const Ui_InputView::SectionLabelStyle =
    "QLabel{ border:0px; }";

// Builds an ID selector from the frame's object name, so the rounded border and the background
// apply to that frame alone and not to the QFrames nested in it, such as the EQ band frames. For
// example, panelStyle("frame_send", true) gives the QFrame#frame_send rule, a space and
// HorizontalSliderStyle, so every slider in that panel takes the slider look. The channel and EQ
// panels pass false and style their sliders one by one.
QString Ui_InputView::panelStyle(const char *name, bool sliders)
{
    QString sheet = QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); "
                                   "border:1px solid rgb(100,100,100); }").arg(QLatin1String(name));
    if (sliders)
        sheet += QLatin1Char(' ') + QLatin1String(HorizontalSliderStyle);
    return sheet;
}

// Uses the same ID-selector scheme for a single band frame and is handed to FormParts as the first
// entry of BandLook in setupEqPanel.
QString Ui_InputView::bandFrameStyle(const QString &name)
{
    return QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }").arg(name);
}

namespace {

// One translation context for the whole form. retranslateUi passes it both to tr below and to
// every FormParts translate helper, so all texts of this page are looked up under the same
// context.
const char *const context = "InputView";

// Wraps QCoreApplication::translate with this file's context and no disambiguation, so calls read
// like QObject::tr even though Ui_InputView has no QObject base.
QString tr(const char *source)
{
    return QCoreApplication::translate(context, source, nullptr);
}

// A frame of the scroll row: styled panel, its own sheet.
QFrame *panel(QWidget *parent, const char *name, const QString &sheet)
{
    QFrame *f = P::frame(parent, QLatin1String(name), true);
    // The sheet is set after the frame exists, so each panel carries a sheet that names its own
    // object.
    f->setStyleSheet(sheet);
    return f;
}

// In gain, frequency, Q order; fillEqPanel takes these as the object names of the band caption
// labels.
const char *const bandCaptionNames[3] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};

// The gate's and the compressor's rows.
const P::ParamNames gateRows[4] = {
    {"verticalLayout_27", "horizontalLayout_30", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", 127, true},
    {"verticalLayout_28", "horizontalLayout_31", "label_release_Gate", "horizontalSlider_release_Gate", 127, false},
    {"verticalLayout_29", "horizontalLayout_32", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", 32, false},
    {"verticalLayout_30", "horizontalLayout_33", "label_Hold", "horizontalSlider_Hold", 127, false},
};
// Entry i names the caption label of gateRows row i.
const char *const gateCaptions[4] = {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_HOLD"};
// Texts in the same order, passed to translateDynamics by retranslateUi; the compressor takes its
// texts from P::compressorTexts instead.
const char *const gateTexts[4] = {"启动时间：", "释放时间：", "阀值：", "保持时间："};
// The compressor's rows use the same fields as gateRows; only the names and the integer of each
// row differ, and again only the first row sets the flag.
const P::ParamNames compRows[4] = {
    {"verticalLayout_19", "horizontalLayout_13", "label_Start_time_Comp", "horizontalSlider_Start_time", 127, true},
    {"verticalLayout_20", "horizontalLayout_14", "label_release_Comp", "horizontalSlider_release", 127, false},
    {"verticalLayout_21", "horizontalLayout_15", "label_Limiter_Comp", "horizontalSlider_Limiter", 56, false},
    {"verticalLayout_22", "horizontalLayout_16", "label_ratio_Comp", "horizontalSlider_ratio", 100, false},
};
const char *const compCaptions[4] = {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_RATIO"};
// Bundles every object name of one dynamics panel, along with its row and caption tables; setupUi
// hands gateNames and compNames to setupDynamicsPanel.
const P::DynamicsNames gateNames = {"frame_Gate", "verticalLayout_26", "horizontalLayout_29", "label_T_GATE",
                                    "toolButton_gate_sw", gateRows, gateCaptions};
const P::DynamicsNames compNames = {"frame_limiter", "verticalLayout_23", "horizontalLayout_26", "label_T_COMP",
                                    "toolButton_comp_sw", compRows, compCaptions};

// A send row: caption and value label over the row's slider, for the aux
// sends with the pre/post button between label and slider.
struct SendRow {
    // Each pointer field addresses a member of the Ui_InputView being built and is written through
    // it, so one table entry both creates a widget and stores it in its member.
    QVBoxLayout **box;
    const char *boxName;
    QHBoxLayout **row;
    const char *rowName;
    QLabel **caption;
    const char *captionName;
    QLabel **value;
    const char *valueName;
    // 160 for effect rows and 110 for aux rows, so caption plus value (80 + 160) and caption plus
    // value plus button (80 + 110 + 50) both come to 240.
    int valueMaxWidth;
    QToolButton **button;   // null: none
    const char *buttonName;
    DSlider **slider;
    const char *sliderName;
};

// The caption, the value label and the optional button sit side by side in the row, and the slider
// sits below it in the row's own box. The caption is pinned at 80 wide, the value label may grow
// from 20 to valueMaxWidth, and the slider is fixed at 210 by 20 with 250 as its fourth argument.
void addSendRow(QWidget *parent, QVBoxLayout *into, const SendRow &r)
{
    const QString clear = QLatin1String(Ui_InputView::ClearLabelStyle);
    *r.box = P::vbox(r.boxName, 1);
    *r.row = P::hbox(r.rowName, 0);
    *r.caption = P::label(parent, *r.row, QLatin1String(r.captionName), QSize(80, 0), QSize(80, 20), clear);
    *r.value = P::label(parent, *r.row, QLatin1String(r.valueName), QSize(20, 20), QSize(r.valueMaxWidth, 20),
                        clear);
    // Added after the value label, so the button sits to the right of the value in the row.
    if (r.button) {
        *r.button = P::button(parent, QLatin1String(r.buttonName), QSize(50, 20),
                              QLatin1String(Ui_InputView::SmallSwitchStyle));
        (*r.row)->addWidget(*r.button);
    }
    (*r.box)->addLayout(*r.row);
    *r.slider = P::slider(parent, QLatin1String(r.sliderName), Qt::Horizontal, 250, QSize(210, 20), QSize(210, 20));
    (*r.box)->addWidget(*r.slider);
    // The box joins into only once it is complete, so rows appear in the order the caller passes
    // them.
    into->addLayout(*r.box);
}

} // namespace

// Must run once before any member is read; afterwards every pointer, and every reference alias in
// the header, reaches a widget created here under InputView.
void Ui_InputView::setupUi(QWidget *InputView)
{
    // All three sizes share the height 380 and the last has an unbounded width, so only the form's
    // width can vary.
    P::startForm(InputView, "InputView", QSize(879, 380), QSize(690, 380), QSize(P::Unbounded, 380));
    // An empty sheet on the form itself; every look comes from the sheets set on its children.
    InputView->setStyleSheet(QString());

    verticalLayout_25 = new QVBoxLayout(InputView);
    verticalLayout_25->setSpacing(2);
    verticalLayout_25->setObjectName(QStringLiteral("verticalLayout_25"));
    verticalLayout_25->setContentsMargins(5, 5, 5, 2);

    // ---- title row ----
    P::buildTitleRow(titleRow, InputView, "horizontalLayout_8", "verticalLayout_12", "verticalLayout_24",
                     TitleStyle);
    // Rows go in top to bottom in this order: title, button frame, scroll area.
    verticalLayout_25->addLayout(titleRow.layout);

    // ---- button row: copy, 48V, the routing strip ----
    frame = P::routingFrame(InputView, gridLayout);
    // Copy and 48V take columns 0 and 1 of gridLayout, which routingFrame provided for frame; the
    // routing strip starts at column 2, the integer passed to buildRouteStrip.
    toolButton_Copy = P::button(frame, QStringLiteral("toolButton_Copy"), QSize(80, 30), QLatin1String(CopyStyle));
    gridLayout->addWidget(toolButton_Copy, 0, 0, 1, 1);
    toolButton_48V = P::button(frame, QStringLiteral("toolButton_48V"), QSize(80, 30),
                               QLatin1String(LargeSwitchStyle));
    gridLayout->addWidget(toolButton_48V, 0, 1, 1, 1);
    P::buildRouteStrip(routeStrip, frame, gridLayout, 2, RouteStripStyle, LargeSwitchStyle);
    verticalLayout_25->addWidget(frame);

    // ---- the scrolled panels ----
    scrollArea = P::scrollArea(InputView, 295, ScrollAreaStyle);
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setAlignment(Qt::AlignCenter);
    // scrollContents supplies horizontalLayout_24, the row that every panel helper below appends
    // to.
    scrollAreaWidgetContents = P::scrollContents(horizontalLayout_24, ContentsStyle);
    // The starting geometry is far wider than the 879-wide form, so the panel row scrolls
    // horizontally.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2092, 276));

    // The call order fixes the panels from left to right: channel, EQ, sends, gate, compressor.
    setupChannelPanel();
    setupEqPanel();
    setupSendPanel();
    // Each dynamics call groups the members to be filled with the matching names table; gate and
    // compressor share one helper.
    setupDynamicsPanel({frame_Gate, verticalLayout_26, gateHeader, verticalSpacer_Gate, gate}, gateNames);
    setupDynamicsPanel({frame_limiter, verticalLayout_23, compHeader, verticalSpacer_Comp, comp}, compNames);

    // Installed only after all five panels are in its layout.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_25->addWidget(scrollArea);

    // Texts go in only after every labelled widget exists.
    retranslateUi(InputView);
    // Slots are matched by object name, so this runs after every object has been named.
    QMetaObject::connectSlotsByName(InputView);
}

// Left panel, fixed at 230 by 275: a spacer, the gain and delay rows from the lines table, then
// the pan row. Its panel sheet has no slider rules, so each slider here sets its own sheet.
void Ui_InputView::setupChannelPanel()
{
    frame_CH = panel(scrollAreaWidgetContents, "frame_CH", panelStyle("frame_CH", false));
    P::setFixed(frame_CH, QSize(230, 275));
    verticalLayout_3 = P::ownVBox(frame_CH, "verticalLayout_3", 5);
    // This 20 by 74 spacer sits above all rows and pushes them down.
    verticalSpacer_CH = P::vspacer(20, 74);
    verticalLayout_3->addItem(verticalSpacer_CH);

    // Gain and delay: caption and value over the slider.
    struct Line {
        // Each member pointer selects the Ui_InputView field that receives the widget named by the
        // string that follows it.
        QVBoxLayout *Ui_InputView::*box;
        const char *boxName;
        QHBoxLayout *Ui_InputView::*row;
        const char *rowName;
        QLabel *Ui_InputView::*caption;
        const char *captionName;
        QLabel *Ui_InputView::*value;
        const char *valueName;
        DSlider *Ui_InputView::*slider;
        const char *sliderName;
        // Passed to P::slider as its fourth argument: 73 for gain, 100 for delay.
        int maximum;
    };
    using U = Ui_InputView;
    // Can be static because member pointers hold no instance; this->* below binds them to the
    // object being built.
    static const Line lines[2] = {
        {&U::verticalLayout, "verticalLayout", &U::horizontalLayout, "horizontalLayout", &U::label_T_GAIN_2,
         "label_T_GAIN_2", &U::label_Gain, "label_Gain", &U::horizontalSlider_Gain, "horizontalSlider_Gain", 73},
        {&U::verticalLayout_5, "verticalLayout_5", &U::horizontalLayout_9, "horizontalLayout_9", &U::label_T_Delay,
         "label_T_Delay", &U::label_Delay, "label_Delay", &U::horizontalSlider_Delay, "horizontalSlider_Delay", 100},
    };
    const QString clear = QLatin1String(ClearLabelStyle);
    for (const Line &l : lines) {
        // The chained assignment stores the new layout in the member and keeps a local copy for
        // the lines that follow.
        QVBoxLayout *box = this->*l.box = P::vbox(l.boxName, 1);
        QHBoxLayout *row = this->*l.row = P::hbox(l.rowName, 0);
        // The caption may grow to 40 wide; the value label beside it has no upper width bound and
        // takes the rest of the row.
        this->*l.caption = P::label(frame_CH, row, QLatin1String(l.captionName), QSize(0, 0), QSize(40, 20), clear);
        this->*l.value = P::label(frame_CH, row, QLatin1String(l.valueName), QSize(0, 20), QSize(P::Unbounded, 20),
                                  clear);
        box->addLayout(row);
        DSlider *slider = this->*l.slider = P::slider(frame_CH, QLatin1String(l.sliderName), Qt::Horizontal,
                                                      l.maximum, QSize(200, 20), QSize(300, 20));
        slider->setStyleSheet(QLatin1String(HorizontalSliderStyle));
        box->addWidget(slider);
        verticalLayout_3->addLayout(box);
    }

    // The pan row is built outside the table: its label has its own sheet and an extra true
    // argument, and its slider can stretch both ways from a 200-wide minimum.
    verticalLayout_11 = P::vbox("verticalLayout_11", 0);
    horizontalLayout_27 = P::hbox("horizontalLayout_27", 0);
    label_PAN = P::label(frame_CH, horizontalLayout_27, QStringLiteral("label_PAN"), QSize(50, 20), QSize(2000, 20),
                         QLatin1String(PanLabelStyle), true);
    verticalLayout_11->addLayout(horizontalLayout_27);
    horizontalSlider_Pan = P::slider(frame_CH, QStringLiteral("horizontalSlider_Pan"), Qt::Horizontal, 200,
                                     QSize(200, 0), QSize(P::Unbounded, P::Unbounded));
    horizontalSlider_Pan->setStyleSheet(QLatin1String(PanStyle));
    horizontalSlider_Pan->setValue(50);
    verticalLayout_11->addWidget(horizontalSlider_Pan);
    verticalLayout_3->addLayout(verticalLayout_11);
    horizontalLayout_24->addWidget(frame_CH);
}

// EQ panel, fixed at 858 by 275, filled by fillEqPanel from one nested brace initializer: layout
// and caption names, the cut column's styles, the band caption size and names, and the band look.
void Ui_InputView::setupEqPanel()
{
    QFrame *f = panel(scrollAreaWidgetContents, "frame_EQ", panelStyle("frame_EQ", false));
    P::setFixed(f, QSize(858, 275));
    // Each band gets BandSliderStyle for all four of its slider entries.
    const P::BandLook bandLook = {bandFrameStyle, SmallSwitchStyle, ShelfStyle,
                                  {BandSliderStyle, BandSliderStyle, BandSliderStyle, BandSliderStyle}};
    P::fillEqPanel(eq, f,
                   {QSize(), QSize(), false, "horizontalLayout_28",
                    {"horizontalLayout_3", "label_T_EQ", {"label_T_HPF", "label_T_LPF"}, LargeSwitchStyle,
                     ClearLabelStyle, {HorizontalSliderStyle, HorizontalSliderStyle}, true, true},
                    QSize(100, 20), bandCaptionNames, 15, 12, P::Unbounded, P::monoBandNames, &bandLook});
    // frame_EQ aliases eq.frame_EQ and is read only after fillEqPanel has been given eq and f.
    horizontalLayout_24->addWidget(frame_EQ);
}

// Send panel: a title and a spacer on top, then horizontalLayout_2 with two columns, the four
// effect sends on the left and the two aux sends on the right. Its width may range from 448 to 672
// while its height stays 275.
void Ui_InputView::setupSendPanel()
{
    frame_send = panel(scrollAreaWidgetContents, "frame_send", panelStyle("frame_send", true));
    P::setSizes(frame_send, QSize(448, 275), QSize(672, 275));
    verticalLayout_4 = P::ownVBox(frame_send, "verticalLayout_4", 5);
    label_T_SEND = P::label(frame_send, verticalLayout_4, QStringLiteral("label_T_SEND"), QSize(400, 30),
                            QSize(800, 30), QLatin1String(SectionLabelStyle), true);
    label_T_SEND->setFont(P::titleFont(11));
    verticalSpacer_Send = P::vspacer(20, 54);
    verticalLayout_4->addItem(verticalSpacer_Send);
    horizontalLayout_2 = P::hbox("horizontalLayout_2");

    verticalLayout_36 = P::vbox("verticalLayout_36");
    // Built on each call rather than static, because the entries hold addresses of this object's
    // members; the effect rows pass nullptr for the button, so addSendRow skips it.
    const SendRow effects[4] = {
        {&verticalLayout_37, "verticalLayout_37", &horizontalLayout_39, "horizontalLayout_39", &label_T_Fx1,
         "label_T_Fx1", &label_EFF_VOL_SEND, "label_EFF_VOL_SEND", 160, nullptr, nullptr,
         &horizontalSlider_EFF1_VOL_SEND, "horizontalSlider_EFF1_VOL_SEND"},
        {&verticalLayout_38, "verticalLayout_38", &horizontalLayout_40, "horizontalLayout_40", &label_T_Fx2,
         "label_T_Fx2", &label_EFF2_VOL_SEND, "label_EFF2_VOL_SEND", 160, nullptr, nullptr,
         &horizontalSlider_EFF2_VOL_SEND, "horizontalSlider_EFF2_VOL_SEND"},
        {&verticalLayout_46, "verticalLayout_46", &horizontalLayout_47, "horizontalLayout_47", &label_T_Fx3,
         "label_T_Fx3", &label_EFF3_VOL_SEND, "label_EFF3_VOL_SEND", 160, nullptr, nullptr,
         &horizontalSlider_EFF3_VOL_SEND, "horizontalSlider_EFF3_VOL_SEND"},
        {&verticalLayout_47, "verticalLayout_47", &horizontalLayout_48, "horizontalLayout_48", &label_T_Fx4,
         "label_T_Fx4", &label_EFF4_VOL_SEND, "label_EFF4_VOL_SEND", 160, nullptr, nullptr,
         &horizontalSlider_EFF4_VOL_SEND, "horizontalSlider_EFF4_VOL_SEND"},
    };
    for (const SendRow &r : effects)
        addSendRow(frame_send, verticalLayout_36, r);
    horizontalLayout_2->addLayout(verticalLayout_36);

    verticalLayout_2 = P::vbox("verticalLayout_2");
    // This 20 by 40 spacer lowers the aux column against the effect column.
    verticalSpacer_Aux = P::vspacer(20, 40);
    verticalLayout_2->addItem(verticalSpacer_Aux);
    // Each aux row carries a pre/post button and a value width of 110 to leave room for it.
    const SendRow auxes[2] = {
        {&verticalLayout_39, "verticalLayout_39", &horizontalLayout_41, "horizontalLayout_41", &label_T_AUX1,
         "label_T_AUX1", &label_AUX1_VOL, "label_AUX1_VOL", 110, &toolButton_auxiliary_Fader1,
         "toolButton_auxiliary_Fader1", &horizontalSlider_AUX1_VOL_SEND, "horizontalSlider_AUX1_VOL_SEND"},
        {&verticalLayout_40, "verticalLayout_40", &horizontalLayout_42, "horizontalLayout_42", &label_T_AUX2,
         "label_T_AUX2", &label_AUX2_VOL, "label_AUX2_VOL", 110, &toolButton_auxiliary_Fader2,
         "toolButton_auxiliary_Fader2", &horizontalSlider_AUX2_VOL_SEND, "horizontalSlider_AUX2_VOL_SEND"},
    };
    for (const SendRow &r : auxes)
        addSendRow(frame_send, verticalLayout_2, r);
    horizontalLayout_2->addLayout(verticalLayout_2);
    verticalLayout_4->addLayout(horizontalLayout_2);
    horizontalLayout_24->addWidget(frame_send);
}

// The gate and the compressor panels: styled frames of their own.
void Ui_InputView::setupDynamicsPanel(const FormParts::DynamicsPanel &into, const FormParts::DynamicsNames &names)
{
    // Named by names.frame, so panelStyle scopes the sheet to this frame; true adds the slider
    // rules, which reach every row slider in the panel.
    QFrame *f = panel(scrollAreaWidgetContents, names.frame, panelStyle(names.frame, true));
    // Both the gate and the compressor panel are 272 by 275.
    P::setFixed(f, QSize(272, 275));
    P::fillDynamicsPanel(into, f, names, false, SectionLabelStyle, SmallSwitchStyle);
    horizontalLayout_24->addWidget(f);
}

// Writes only texts, so it may run again any time after setupUi.
void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(tr("Form"));
    label_title->setText(tr("数字通道 "));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    // Covers every route button at once through routeStrip.route.
    P::translateRoutes(context, routeStrip.route);
    label_T_GAIN_2->setText(tr("增益："));
    label_Gain->setText(tr("100dB"));
    label_T_Delay->setText(tr("延时："));
    label_Delay->setText(tr("100dB"));
    label_PAN->setText(QString());
    P::translateEq(context, eq);
    label_T_SEND->setText(tr("音量派送"));
    // In the same order as the effects table in setupSendPanel, so text i lands on effect row i.
    QLabel *const effectCaptions[4] = {label_T_Fx1, label_T_Fx2, label_T_Fx3, label_T_Fx4};
    QLabel *const effectValues[4] = {label_EFF_VOL_SEND, label_EFF2_VOL_SEND, label_EFF3_VOL_SEND,
                                     label_EFF4_VOL_SEND};
    static const char *const effectTexts[4] = {"效果1：", "效果2：", "效果3：", "效果4："};
    for (int i = 0; i < 4; ++i)
        P::translateRow(context, effectCaptions[i], effectTexts[i], effectValues[i]);
    P::translateRow(context, label_T_AUX1, "辅助1：", label_AUX1_VOL);
    toolButton_auxiliary_Fader1->setText(tr("推子前"));
    P::translateRow(context, label_T_AUX2, "辅助2：", label_AUX2_VOL);
    toolButton_auxiliary_Fader2->setText(tr("推子后"));
    P::translateDynamics(context, gateHeader, "噪声门", gate, gateTexts);
    // The compressor's caption texts come from P::compressorTexts, the gate's from gateTexts.
    P::translateDynamics(context, compHeader, "压限器", comp, P::compressorTexts);
}
