/*
 * Builds the effect-channel page. A grid holds the title row in row 0, a strip with a single save
 * button in row 1 and a scroll area in row 2. The scroll row holds the EQ panel, a nine-send panel
 * and an effect-parameter panel. Unlike the other forms, the style sheets live in this file, and
 * the sends and effect parameters are built from static tables walked in loops. Parameter groups
 * are stored by their slot number rather than their form position, so param[] order differs from
 * layout order. retranslateUi fills every text, including the combo items created empty, and runs
 * before slots are connected by name.
 */
#include "ui_eff_view.h"

#include <QCoreApplication>
#include <QMetaObject>

using P = FormParts;

namespace {

const char *const context = "EFF_View";

// Shortcut bound to this form's context with no disambiguation, so each caption below is looked up
// under "EFF_View".
QString tr(const char *source)
{
    return QCoreApplication::translate(context, source, nullptr);
}

// This form stores its sheets without line breaks.
const char *const titleSheet = "QLabel{border:0px;color: rgb(255, 255, 255);}";
// The menu-indicator rule hides the arrow a QToolButton would draw if it ever had a menu.
const char *const saveSheet =
    "QToolButton{border: 1px solid rgb(50,50,50);border-radius:4px;color: rgb(150,150, 150);"
    "background-color: rgb(0, 47, 83);}"
    "QToolButton::menu-indicator{image:None;}"
    "QToolButton:hover{background-color: rgb(0, 56, 100);}"
    "QToolButton:pressed{background-color: rgb(0, 56, 100);}";
const char *const greyLabelsSheet = "QLabel{color:rgb(150,150,150);}";
const char *const contentsSheet =
    "QWidget#scrollAreaWidgetContents{background-color: rgb(0, 0, 0);border:1px rgb(0, 0, 0);}";
const char *const switchSheet =
    "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
const char *const peakSheet =
    "QToolButton{border-radius: 3px;border: 1px solid gray;"
    "background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
const char *const shelfSheet =
    "QToolButton{border-radius: 3px;border: 1px solid gray;color:rgb(180,180,180);"
    "background-color: rgb(222, 222, 222);}"
    "QToolButton:hover{background-color: rgb(230, 230, 230);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
const char *const bandGainSheet =
    "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}"
    "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";
const char *const sectionCaptionSheet = "QLabel{border:0px;}";

// The #name selector limits the rounded grey box to the named frame; for example, "frame_send"
// yields a rule for QFrame#frame_send only, so child frames keep their own look.
QString panelSheet(const char *objectName)
{
    return QStringLiteral("QFrame#%1{border-radius:6px;background-color: rgb(60, 60,60);"
                          "border:1px solid rgb(100,100,100);}").arg(QLatin1String(objectName));
}

// Goes into the EQ builder's BandLook; like panelSheet, the id selector keeps the border off
// nested frames.
QString bandFrameSheet(const QString &objectName)
{
    return QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}").arg(objectName);
}

// A panel of the scroll row: a plain frame with its own sheet.
QFrame *panel(QWidget *contents, const char *objectName, QSize minimum, QSize maximum)
{
    // Sizes and sheet are set here rather than by the caller, so each of the three panels gets the
    // same treatment.
    QFrame *f = P::frame(contents, QLatin1String(objectName), false);
    P::setSizes(f, minimum, maximum);
    f->setStyleSheet(panelSheet(objectName));
    return f;
}

// The clear caption and value labels of the send and parameter rows.
QLabel *captionLabel(QWidget *parent, const char *objectName)
{
    // No layout is passed, so the caller adds the label; captions are held at 80 wide and at most
    // 20 high.
    return P::label(parent, nullptr, QLatin1String(objectName), QSize(80, 0), QSize(80, 20),
                    QLatin1String(P::clearSheet));
}

QLabel *valueLabel(QWidget *parent, const char *objectName, QSize maximum = QSize(160, 20))
{
    // Value labels run from 50 to 160 wide by default; Depth's title passes 80 as its maximum
    // instead.
    return P::label(parent, nullptr, QLatin1String(objectName), QSize(50, 20), maximum, QLatin1String(P::clearSheet));
}

// A send or parameter slider: at most 210 wide, in the active look.
DSlider *rowSlider(QWidget *parent, const char *objectName, int minimumWidth, int maximum)
{
    // The maximum is the slider's upper value; the width ranges from the caller's minimum (100 or
    // 210) up to 210.
    DSlider *slider = P::slider(parent, QLatin1String(objectName), Qt::Horizontal, maximum,
                                QSize(minimumWidth, 20), QSize(210, 20));
    slider->setStyleSheet(QLatin1String(Ui_EFF_View::horizontalSliderSheet()));
    return slider;
}

QLabel *sectionCaption(QWidget *parent, const char *objectName)
{
    QLabel *label = P::label(parent, nullptr, QLatin1String(objectName), QSize(600, 30), QSize(700, 30),
                             QLatin1String(sectionCaptionSheet), true);
    label->setFont(P::titleFont(11));
    return label;
}

DComboBox *listBox(QWidget *parent, const char *objectName, int items)
{
    // Items are added with empty text; retranslateUi later sets them by index, so the count here
    // must match the name tables there.
    auto *box = new DComboBox(parent);
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    box->setObjectName(QLatin1String(objectName));
    P::setFixed(box, QSize(100, 30));
    // An empty family keeps the default font at size 8.
    box->setFont(P::font(QString(), 8, false));
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

const char *const bandCaptionNames[3] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};

} // namespace

// A public static member, so the file-scope rowSlider and the EQ cut sliders share one sheet.
const char *Ui_EFF_View::horizontalSliderSheet()
{
    return "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
           "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
           "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
}

void Ui_EFF_View::setupUi(QWidget *EFF_View)
{
    P::startForm(EFF_View, "EFF_View", QSize(893, 380), QSize(600, 380), QSize(P::Unbounded, 380));
    // Rows: 0 for the title, 1 for the save strip, 2 for the scroll area.
    gridLayout_9 = P::grid(EFF_View, "gridLayout_9", 2);
    gridLayout_9->setContentsMargins(5, 5, 5, 5);

    setupTitle(EFF_View);
    setupSaveStrip(EFF_View);

    scrollArea = P::scrollArea(EFF_View, 295, greyLabelsSheet);
    scrollAreaWidgetContents = P::scrollContents(horizontalLayout_24, contentsSheet);
    // Starting geometry of the contents before they are handed to the scroll area.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2218, 276));

    setupEqPanel();
    horizontalLayout_24->addWidget(frame_EQ);
    setupSendPanel();
    horizontalLayout_24->addWidget(frame_send);
    setupEffectPanel();
    horizontalLayout_24->addWidget(frame_limiter);

    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_9->addWidget(scrollArea, 2, 0, 1, 1);

    retranslateUi(EFF_View);

    QMetaObject::connectSlotsByName(EFF_View);
}

void Ui_EFF_View::setupTitle(QWidget *EFF_View)
{
    P::buildTitleRow(titleRow, EFF_View, "horizontalLayout", "verticalLayout", "verticalLayout_2", titleSheet);
    gridLayout_9->addLayout(titleRow.layout, 0, 0, 1, 1);
}

void Ui_EFF_View::setupSaveStrip(QWidget *EFF_View)
{
    frame = P::frame(EFF_View, QStringLiteral("frame"), true);
    // The strip's height is fixed at 36 while its width is unbounded.
    P::setSizes(frame, QSize(0, 36), QSize(P::Unbounded, 36));
    horizontalLayout_25 = new QHBoxLayout(frame);
    horizontalLayout_25->setObjectName(QStringLiteral("horizontalLayout_25"));
    horizontalLayout_25->setSpacing(20);
    horizontalLayout_25->setContentsMargins(10, 0, 10, 0);
    // The expanding spacer comes first, which pushes the save button to the right end of the
    // strip.
    saveSpacer = P::hspacer(100, 20);
    horizontalLayout_25->addItem(saveSpacer);
    toolButton_Save = P::button(frame, QStringLiteral("toolButton_Save"), QSize(80, 30), QLatin1String(saveSheet));
    horizontalLayout_25->addWidget(toolButton_Save);
    gridLayout_9->addWidget(frame, 1, 0, 1, 1);
}

void Ui_EFF_View::setupEqPanel()
{
    // Band frame sheet function, peak and shelf button sheets, then one gain slider sheet repeated
    // for all four bands.
    const P::BandLook bandLook = {bandFrameSheet, peakSheet, shelfSheet,
                                  {bandGainSheet, bandGainSheet, bandGainSheet, bandGainSheet}};
    // The panel itself is fixed at 858x275, so the size pair in the options is left empty.
    P::fillEqPanel(eq, panel(scrollAreaWidgetContents, "frame_EQ", QSize(858, 275), QSize(858, 275)),
                   {QSize(), QSize(), false, "horizontalLayout_2",
                    {"horizontalLayout_27", "label_T_EQ", {"label_T_HPF", "label_T_LPF"}, switchSheet, P::clearSheet,
                     {horizontalSliderSheet(), horizontalSliderSheet()}, false, false},
                    QSize(40, 20), bandCaptionNames, 15, 12, P::Unbounded, P::monoBandNames, &bandLook});
}

void Ui_EFF_View::setupSendPanel()
{
    // caption, value and slider are object names; box is the send's own vertical box or null;
    // spacing is that box's spacing; row is the caption/value row; minWidth is the slider's
    // minimum width.
    struct SendTable { const char *caption, *value, *slider, *box; int spacing; const char *row; int minWidth; };
    // Only the main send has a null box, so its row and slider go straight into its column.
    static const SendTable sends[Sends] = {
        {"label_T_MAIN", "label_MAIN_VOL_SEND", "horizontalSlider_MAIN_VOL_SEND", nullptr, 0,
         "horizontalLayout_39", 100},
        {"label_T_SUB1", "label_SUB1_VOL", "horizontalSlider_SUB1_VOL_SEND", "verticalLayout_45", 1,
         "horizontalLayout_46", 210},
        {"label_T_SUB2", "label_SUB2_VOL", "horizontalSlider_SUB2_VOL_SEND", "verticalLayout_5", 0,
         "horizontalLayout_61", 100},
        {"label_T_SUB3", "label_SUB3_VOL", "horizontalSlider_SUB3_VOL_SEND", "verticalLayout_4", 0,
         "horizontalLayout_62", 100},
        {"label_T_SUB4", "label_SUB4_VOL", "horizontalSlider_SUB4_VOL_SEND", "verticalLayout_79", 1,
         "horizontalLayout_78", 100},
        {"label_T_SUB5", "label_SUB5_VOL", "horizontalSlider_SUB5_VOL_SEND", "verticalLayout_39", 0,
         "horizontalLayout_41", 210},
        {"label_T_SUB6", "label_SUB6_VOL", "horizontalSlider_SUB6_VOL_SEND", "verticalLayout_3", 0,
         "horizontalLayout_42", 100},
        {"label_T_SUB7", "label_SUB7_VOL", "horizontalSlider_SUB7_VOL_SEND", "verticalLayout_42", 0,
         "horizontalLayout_43", 100},
        {"label_T_SUB8", "label_SUB8_VOL", "horizontalSlider_SUB8_VOL_SEND", "verticalLayout_43", 0,
         "horizontalLayout_44", 100},
    };

    // The send panel is fixed at 672x275.
    frame_send = panel(scrollAreaWidgetContents, "frame_send", QSize(672, 275), QSize(672, 275));
    gridLayout_5 = P::grid(frame_send, "gridLayout_5", 0, 6);
    gridLayout_5->setContentsMargins(5, 5, 5, 5);
    horizontalLayout_3 = P::hbox("horizontalLayout_3", 6);

    // Three columns: the main send, SUB1-SUB4, SUB5-SUB8; each is made at
    // its first send and joins the row once complete.
    QVBoxLayout *column = nullptr;
    // Example: s = 3 (SUB3) finds column still set to verticalLayout_11 from s = 1, so its box
    // verticalLayout_4 joins that column; that column enters the row at s = 4.
    for (int s = 0; s < Sends; ++s) {
        const SendTable &t = sends[s];
        SendRow &r = send[s];
        if (s == 0) {
            column = verticalLayout_6 = P::vbox("verticalLayout_6", 0);
            mainSpacer = P::vspacer(20, 40);
            verticalLayout_6->addItem(mainSpacer);
        } else if (s == 1) {
            column = verticalLayout_11 = P::vbox("verticalLayout_11", 10);
            subSpacer = P::vspacer(20, 40);
            verticalLayout_11->addItem(subSpacer);
        } else if (s == 5) {
            column = verticalLayout_10 = P::vbox("verticalLayout_10", 10);
        }
        // A null box makes holder fall back to the column.
        r.box = t.box ? P::vbox(t.box, t.spacing) : nullptr;
        r.spacer = nullptr;
        // SUB5 is the only send whose box starts with a spacer above its row; this relies on SUB5
        // having a box.
        if (s == 5) {
            r.spacer = P::vspacer(20, 40);
            r.box->addItem(r.spacer);
        }
        QBoxLayout *holder = r.box ? r.box : column;
        r.row = P::hbox(t.row, 0);
        r.caption = captionLabel(frame_send, t.caption);
        r.row->addWidget(r.caption);
        r.value = valueLabel(frame_send, t.value);
        r.row->addWidget(r.value);
        holder->addLayout(r.row);
        r.slider = rowSlider(frame_send, t.slider, t.minWidth, 250);
        holder->addWidget(r.slider);
        // The box joins its column only after its row and slider are inside it.
        if (r.box)
            column->addLayout(r.box);
        // 0, 4 and 8 are the last sends of the three columns, so each column is added once,
        // complete.
        if (s == 0 || s == 4 || s == 8)
            horizontalLayout_3->addLayout(column);
    }
    // Panel grid: caption in row 0, spacer in row 1, send columns in row 2.
    gridLayout_5->addLayout(horizontalLayout_3, 2, 0, 1, 1);
    label_T_SEND = sectionCaption(frame_send, "label_T_SEND");
    gridLayout_5->addWidget(label_T_SEND, 0, 0, 1, 1);
    sendSpacer = P::vspacer(20, 40);
    gridLayout_5->addItem(sendSpacer, 1, 0, 1, 1);
}

void Ui_EFF_View::setupEffectPanel()
{
    // By form position (row, column); slot is the parameter's effectParam index.
    struct ParamTable {
        // Index into param[]; the remaining fields are object names followed by the slider's range
        // and steps.
        int slot;
        const char *group, *row, *title, *value, *slider;
        int minimum, maximum, singleStep, pageStep;
    };
    // Entry i lands in row i / 2 and column i % 2. For example, entry 2 (Rev-Colour) goes to row
    // 1, column 0, yet is stored in param[0].
    static const ParamTable params[Params] = {
        {6, "verticalLayout_86", "horizontalLayout_85", "label_Pre_title", "label_Pre_Delay",
         "horizontalSlider_Pre_Delay", 0, 100, 1, 10},
        {7, "verticalLayout_87", "horizontalLayout_86", "label_T_SUB4_7", "label_Damp",
         "horizontalSlider_Damp", 0, 100, 1, 10},
        {0, "verticalLayout_80", "horizontalLayout_79", "label_T_SUB4_2", "label_Rev_Colour",
         "horizontalSlider_Rev_colour", 0, 100, 0, 1},
        {1, "verticalLayout_82", "horizontalLayout_81", "label_T_SUB4_4", "label_Rev_Decay",
         "horizontalSlider_Rev_Decay", 3, 75, 1, 1},
        {2, "verticalLayout_81", "horizontalLayout_80", "label_T_SUB4_3", "label_Echo_Delay",
         "horizontalSlider_Echo_Delay", 16, 136, 1, 1},
        {3, "verticalLayout_83", "horizontalLayout_82", "label_T_SUB4_5", "label_Echo_Repeat",
         "horizontalSlider_Echo_Repeat", 0, 100, 1, 10},
        {4, "verticalLayout_84", "horizontalLayout_83", "label_T_SUB4_6", "label_Frequence",
         "horizontalSlider_Frequence", 1, 40, 1, 10},
        {5, "verticalLayout_85", "horizontalLayout_84", "label_Rev_Colour_6", "label_Depth",
         "horizontalSlider_Depth", 0, 127, 1, 10},
    };
    // One grid per form row; Params / 2 rows, each holding two parameters.
    static const char *const rowGrids[Params / 2] = {"gridLayout_11", "gridLayout_3", "gridLayout_4",
                                                     "gridLayout_10"};

    // The effect panel may widen from 680 to 980 while its height stays 275.
    frame_limiter = panel(scrollAreaWidgetContents, "frame_limiter", QSize(680, 275), QSize(980, 275));
    gridLayout_14 = P::grid(frame_limiter, "gridLayout_14", 5, 6);
    gridLayout_14->setContentsMargins(5, 5, 5, 5);
    label_T_SEND_2 = sectionCaption(frame_limiter, "label_T_SEND_2");
    gridLayout_14->addWidget(label_T_SEND_2, 0, 0, 1, 1);
    effectSpacer = P::vspacer(20, 26);
    gridLayout_14->addItem(effectSpacer, 1, 0, 1, 1);

    // Created without a parent; each inner grid is reparented when added to its outer layout.
    gridLayout_12 = P::grid(nullptr, "gridLayout_12", 10, 6);
    gridLayout_12->setContentsMargins(-1, -1, 0, -1);
    gridLayout_2 = P::grid(nullptr, "gridLayout_2", 0, 8);

    gridLayout = P::grid(nullptr, "gridLayout");
    // A minimum of 0x0 and no upper limit leave the mode caption free to take any size.
    label_default_mode = P::label(frame_limiter, nullptr, QStringLiteral("label_default_mode"), QSize(0, 0),
                                  QSize(P::Unbounded, P::Unbounded));
    label_default_mode->setFont(P::font(QStringLiteral("SimSun-ExtB"), 12, true));
    label_default_mode->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(label_default_mode, 0, 0, 1, 1);
    // One empty item per effect type, in the order of retranslateUi's effectTypes table.
    comboBox_effect_mode = listBox(frame_limiter, "comboBox_effect_mode", EffectTypes);
    gridLayout->addWidget(comboBox_effect_mode, 0, 1, 1, 1);
    gridLayout_2->addLayout(gridLayout, 2, 0, 1, 1);

    horizontalLayout_10 = P::hbox("horizontalLayout_10");
    label_FxMode_T = P::label(frame_limiter, horizontalLayout_10, QStringLiteral("label_FxMode_T"), QSize(100, 30),
                              QSize(200, 30));
    label_FxMode_T->setFont(P::font(QString(), 11, true));
    label_FxMode_T->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    comboBox_UserMode = listBox(frame_limiter, "comboBox_UserMode", UserPrograms);
    horizontalLayout_10->addWidget(comboBox_UserMode);
    gridLayout_2->addLayout(horizontalLayout_10, 1, 0, 1, 1);
    listSpacer = P::vspacer(20, 40);
    gridLayout_2->addItem(listSpacer, 0, 0, 1, 1);
    gridLayout_12->addLayout(gridLayout_2, 0, 0, 1, 1);

    gridLayout_13 = P::grid(nullptr, "gridLayout_13", 0, 10);
    for (int r = 0; r < Params / 2; ++r) {
        paramRow[r] = P::grid(nullptr, rowGrids[r]);
        paramRow[r]->setSpacing(0);
        for (int column = 0; column < 2; ++column) {
            const ParamTable &t = params[r * 2 + column];
            ParamGroup &g = param[t.slot];
            g.group = P::vbox(t.group, 1);
            g.row = P::hbox(t.row, 0);
            // Depth's two labels swap their sizes.
            const bool depth = t.slot == 5;
            g.title = depth ? valueLabel(frame_limiter, t.title, QSize(80, 20)) : captionLabel(frame_limiter, t.title);
            g.row->addWidget(g.title);
            g.value = depth ? captionLabel(frame_limiter, t.value) : valueLabel(frame_limiter, t.value);
            if (depth)   // widened once sized, so that it starts 80 wide
                g.value->setMaximumSize(QSize(160, 20));
            g.row->addWidget(g.value);
            g.group->addLayout(g.row);
            // The slider is built with the table's maximum, then gets its minimum and starts
            // there; Echo-Delay, for example, starts at 16 on a 16–136 range.
            g.slider = rowSlider(frame_limiter, t.slider, 210, t.maximum);
            g.slider->setMinimum(t.minimum);
            g.slider->setSingleStep(t.singleStep);
            g.slider->setPageStep(t.pageStep);
            g.slider->setValue(t.minimum);
            g.group->addWidget(g.slider);
            paramRow[r]->addLayout(g.group, 0, column, 1, 1);
        }
        gridLayout_13->addLayout(paramRow[r], r, 0, 1, 1);
    }
    gridLayout_12->addLayout(gridLayout_13, 0, 1, 1, 1);
    gridLayout_14->addLayout(gridLayout_12, 2, 0, 1, 1);
    // The expanding spacer in column 1 keeps the parameter grid at the left of the panel.
    rightSpacer = new QSpacerItem(3, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_14->addItem(rightSpacer, 2, 1, 1, 1);
}

void Ui_EFF_View::retranslateUi(QWidget *EFF_View)
{
    // Item i of comboBox_effect_mode gets name i, so the order must match the item order.
    static const char *const effectTypes[EffectTypes] = {
        "CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
        "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE", "FLANGER", "TREMOL",
    };
    // Indexed like send[]: the main send first, then SUB1 to SUB8.
    static const char *const sendCaptions[Sends] = {
        "主通道：", "编组1：", "编组2：", "编组3：", "编组4：", "编组5：", "编组6：", "编组7：", "编组8：",
    };
    // In the order the form lays them out: Pre-Delay, DAMP, Rev-Colour, ...
    static const struct { int slot; const char *title; } paramTitles[Params] = {
        {6, "Pre-Delay"}, {7, "DAMP"}, {0, "Rev-Colour"}, {1, "Rev-Decay"},
        {2, "Echo-Delay"}, {3, "Echo-Repeat"}, {4, "Frequence"}, {5, "Depth"},
    };

    EFF_View->setWindowTitle(tr("Form"));
    label_title->setText(tr("效果通道"));
    toolButton_Save->setText(tr("FxSave"));
    P::translateEq(context, eq);
    for (int s = 0; s < Sends; ++s)
        P::translateRow(context, send[s].caption, sendCaptions[s], send[s].value);
    label_T_SEND->setText(tr("音量派送"));
    label_T_SEND_2->setText(tr("效果模式"));
    label_default_mode->setText(tr("预值效果模式"));
    for (int i = 0; i < EffectTypes; ++i)
        comboBox_effect_mode->setItemText(i, tr(effectTypes[i]));
    label_FxMode_T->setText(tr("FxMode"));
    for (int i = 0; i < UserPrograms; ++i)
        comboBox_UserMode->setItemText(i, tr(QStringLiteral("User-%1").arg(i + 1).toUtf8().constData()));
    // Titles are written through the slot, so each one reaches the right group whatever its form
    // position.
    for (const auto &p : paramTitles)
        P::translateRow(context, param[p.slot].title, p.title, param[p.slot].value);
}
