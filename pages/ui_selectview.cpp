/*
 * Builds the mixer overview form: a grid holding the scrolling row of source strips, a stacked
 * widget with one page per output, a column of page selector buttons, and a master column of
 * stacked level bars. Each strip is addressed by a channel index, which kindOf maps to a kind and
 * tagRows maps to the spellings used in object names; arrays indexed by channel hold each strip's
 * widgets. setupUi nulls those arrays, then builds the master column, the selector, the output
 * pages and the source strips. retranslateUi then walks every channel and uses the null entries to
 * skip widgets a kind lacks.
 */
#include "ui_selectview.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "dslider.h"
#include "formparts.h"
#include "vumeter2.h"

namespace {

// ---- style sheets, as the console's look has them ----

const char formStyle[] =
    "QWidget#SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}";
// Makes the source area see-through and its labels white, and thins the horizontal scroll bar to
// 10 pixels with a rounded handle.
const char scrollAreaStyle[] =
    "QScrollArea\n{\n\tbackground-color: rgba(60, 60, 60,0);\n\tborder:0px;\n}\n\nQLabel\n{\n\tcolor: rgb(255, 255, 255);\n}\n\nQScrollBar:horizontal {\n     border: 0px;\n\t background-color: rgba(255, 255, 255,0);\n     height: 10px;\n     margin: 0px 0px 0 0px;\n }\n QScrollBar::handle:horizontal {\n     background: rgba(0, 0, 0,80);\n\t border-radius:5px;\n     min-width: 20px;\n }\n QScrollBar::add-line:horizontal {\n     border: 0px;\n     background-color: rgba(255, 255, 255,0);\n     width: 10px;\n     subcontrol-position: right;\n     subcontrol-origin: margin;\n }\n\n QScrollBar::sub-line:horizontal {\n     border:0px;\n     background-color: rgba(255, 255, 255,0);\n     width: 20px;\n     subcontrol-position: left;\n     subcontrol-origin: margin;\n }\n\n QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {\n     border: 0px;\n     width: 3px;\n     height: 3px;\n     \n }\n\n QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {\n     background: none;\n }";
// The #scrollAreaWidgetContents selector limits the background to the contents widget itself, so
// the strips inside do not inherit it.
const char scrollContentsStyle[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgba(60, 60, 60,0);\n}";
const char stackStyle[] =
    "QFrame{\n\tborder:0px;\n}\n\nQLabel\n{\ncolor: rgb(255, 255, 255);\n}\n\n";
const char stripFrameStyle[] =
    "QFrame{\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-radius:6px;\n}\n\n";
const char pageFrameStyle[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder-top:0px;\n\tborder-left:2px solid rgb(80,80,80);\n}";
const char placeholderStyle[] =
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(189, 0, 0);\n\tbackground-color: rgba(206, 206, 206,0);\n}\n";
const char nameEditStyle[] =
    "background-color: rgb(40, 40, 40);\ncolor: rgb(255, 255, 255);";
const char titleStyle[] =
    "QLabel{\n\tbackground-color: rgb(255, 255, 255，0);\n\tborder:0px;\n} ";
const char enterStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";
// The three mute looks; startLooks picks one of them for each channel.
const char muteBrightRedStyle[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0, 0,0);\n\t\n\tbackground-color: rgb(229, 74, 74);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(255, 79, 79);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";
const char muteClearStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgba(83, 26, 26,0);\n}\n\nQToolButton:hover\n{\n\tborder: 1px solid rgb(150,150,150);\n}\n\nQToolButton:pressed\n{\n\tborder: 1px solid rgb(150,150,150);\n}";
const char muteDarkRedStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(83, 26, 26);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(100, 31, 31);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 31, 31);\n}";
// The PFL looks, again picked per channel by startLooks.
const char pflYellowStyle[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0,0,0);\n\tbackground-color: rgb(223, 223, 89);\t\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(241, 241, 96);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";
const char pflDarkOliveStyle[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(83, 83, 33);\n}\n\nQToolButton:hover\n{\n\n\tbackground-color: rgb(100, 100, 39);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 100, 39);\n}";
const char phantomBrightGreenStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
const char phantomDarkGreenStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tcolor:rgb(150,150,150);\n\tborder: 1px solid rgb(50,50,50);\n\tbackground-color: rgb(41, 83, 41);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, 100, 49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";
const char panCaptionStyle[] =
    "QLabel{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n\tbackground-color: rgba(206, 206, 206,0);\n}\n";
const char panSliderStyle[] =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgba(255, 255, 255,0);\n}\n\nQSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n    margin-left:9px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n QSlider::sub-page:horizontal {\n      margin-right:10px; \n\t\tbackground-color: rgb(100, 100,100);\n     border-radius:2px;\n } \n";
const char routeButtonStyle[] =
    "QToolButton\n{\n\tborder-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(60, 60,60);\n}\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, 100, 49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";
const char lrFrameStyle[] =
    "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
// The L bus button drops its right border and the R button its left, so the pair in a bus frame
// reads as one control.
const char busLStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-right:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
const char busRStyle[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-left:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";
const char routePlaceholderStyle[] =
    "QFrame{\n\tbackground-color: rgba(50,50,50,0);\n\tborder:0px;\n\tborder-radius:3px;\n}";
const char levelCaptionStyle[] =
    "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}";
const char faderStyle[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 20 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:40px;\n    width:10px;\n\tmargin: -20 -11px;\n\tborder-image: url(:/new/prefix1/image/Fader.png);\n }\n\nQSlider::handle:vertical:focus\n{\n\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\nQSlider::handle:vertical:hover\n{\n\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\n";
const char dividerStyle[] =
    "QLabel{\n\t\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px solid rgb(100, 100, 100);\n\tborder-radius:20px;\n}\n\n\n\n";
const char frameLRStyle[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-top:1px solid rgb(80,80,80);\n\tborder-left:1px solid rgb(80,80,80);\n}";
const char barColumnStyle[] =
    "QFrame\n{\n\tborder:0px;\n}";
// The three meter segment looks. The red one has rounded top corners and no bottom border, the
// yellow one has neither top nor bottom border, and the green one has no top border, so the
// stacked bars form one column.
const char redSegmentStyle[] =
    "QProgressBar {\n\t\ntext-align: center;\nborder: 1px solid grey;\nborder-top-right-radius: 7px;\nborder-top-left-radius: 7px;\nborder-bottom:0px;\nbackground-color: rgba(255, 0, 0,50);\n}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 0, 0);\n\tborder-top-right-radius: 6px;\n   border-top-left-radius: 6px;\n}";
const char yellowSegmentStyle[] =
    "QProgressBar {\ntext-align: center;\nborder: 1px solid grey;\nborder-top:0px;\nborder-bottom:0px;\nborder-radius: 0px;\nbackground-color: rgba(255, 255, 0,50);\n}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 220, 0);\n}\n";
const char greenSegmentStyle[] =
    "QProgressBar {\t\ntext-align: center;\nborder: 1px solid grey;\nborder-radius: 0px;\nborder-top:0px;\nbackground-color: rgba(0, 255, 0 , 50);\n}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(0, 220, 0);\n}\n";
const char selectorAreaStyle[] =
    "QScrollArea\n{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-left:1px solid rgb(80,80,80);\n\n}";
// Besides the contents' background, this sheet styles the selector buttons, which buildSelector
// gives empty sheets of their own.
const char selectorContentsStyle[] =
    "QWidget#scrollAreaWidgetContents_2\n{\n    background-color: rgb(40,40,40);\n\tborder:0px;\n}\n\n\nQToolButton\n{\n\tborder: 0px;\n\tborder-bottom:1px solid  rgb(80,80,80);\n\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton:hover\n{\n\tcolor: rgb(220,220, 220);\n\tborder-bottom:2px solid  rgb(220,220, 220);\n}";

constexpr int Unbounded = QWIDGETSIZE_MAX;

// ---- strips ----

enum class Kind { Mono, Stereo, Digital, Return, Effect, Bus, Aux, Main };

// Channel ranges: 0-23 mono, 24-25 stereo, 26 digital, 27 return, 28-31 effect, 32-39 bus, 40-41
// aux, and anything higher main. For example, channel 35 is a bus.
Kind kindOf(int ch)
{
    if (ch < 24)
        return Kind::Mono;
    if (ch < 26)
        return Kind::Stereo;
    if (ch == 26)
        return Kind::Digital;
    if (ch == 27)
        return Kind::Return;
    if (ch < 32)
        return Kind::Effect;
    if (ch < 40)
        return Kind::Bus;
    if (ch < 42)
        return Kind::Aux;
    return Kind::Main;
}

bool isPage(int ch) { return ch >= Ui_SelectView::FirstOutput; }
bool hasRoutingGrid(int ch) { return ch < Ui_SelectView::RoutedStrips; }
// Stereo, digital, return and effect strips and the main page get a second, right meter column.
bool hasRightMeter(int ch) { return (ch >= 24 && ch < 32) || ch == 42; }

// The strip tag in its several spellings: a pattern with %1 takes the strip
// number, channel - base.
struct TagRow
{
    // first and last are inclusive channel bounds.
    int first;
    int last;
    // Subtracted from the channel to give the number that fills %1.
    int base;
    const char *name;   // lineEdit_Name_
    const char *title;  // label_T_
    const char *button; // toolButton_enter_, toolButton_mute_
    const char *pfl;    // toolButton_PFL_
    const char *pan;    // label_<>_PAN, horizontalSlider_<>_Pan
    const char *route;  // toolButton_<>_L, toolButton_<>_R
    const char *sub;    // toolButton_<>_SUBj
    const char *level;  // label_
    const char *fader;  // horizontalSlider_
};

// A nullptr marks a spelling that strips of that row do not use.
const TagRow tagRows[] = {
    {0, 23, -1, "CH%1", "CH%1", "CH%1", "CH%1", "CH%1", "CH%1", "CH%1", "CH%1", "CH%1"},
    {24, 25, 23, "ST%1", "ST%1", "ST%1", "ST%1", "ST%1", "ST%1", "ST%1", "ST%1", "ST%1"},
    {26, 26, 0, "DIG", "Digital", "digital", "Digital", "DIGITAL", "DIGITAL", "DIG", "digital", "Digital"},
    {27, 27, 0, "back", "RETURN", "Return", "Return", nullptr, "Return", "Return", "Return", "Return"},
    {28, 31, 27, "FX%1", "Fx%1", "EFF%1", "EFF%1", nullptr, nullptr, nullptr, "EFF%1", "EFF%1"},
    {32, 41, 31, "SUB%1", "AUX%1", "AUX%1", "AUX%1", nullptr, "SUB%1", nullptr, "AUX%1", "AUX%1"},
    {42, 42, 0, "OUT", "MAIN", "Main", "Main", "MAIN", nullptr, nullptr, "Main", "Main"},
};

// A channel outside every row falls back to the mono row.
const TagRow &tagRow(int ch)
{
    for (const TagRow &row : tagRows)
        if (ch >= row.first && ch <= row.last)
            return row;
    return tagRows[0];
}

// One spelling of channel ch's tag, chosen by the member pointer.
QString tag(int ch, const char *TagRow::*spelling)
{
    const TagRow &row = tagRow(ch);
    const QString pattern = QString::fromLatin1(row.*spelling);
    // For example, channel 30 matches the row 28-31 with base 27, so its title spelling "Fx%1"
    // becomes "Fx3". A pattern without %1, such as "DIG", is returned as it is.
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(ch - row.base) : pattern;
}

// For example, name("label_T_", 5, &TagRow::title) gives "label_T_CH6", because the mono base is
// -1.
QString name(const char *prefix, int ch, const char *TagRow::*spelling, const char *suffix = "")
{
    return QLatin1String(prefix) + tag(ch, spelling) + QLatin1String(suffix);
}

// Names of containers no code refers to, made unique by the strip's title tag.
QString containerName(const char *what, int ch, int index = -1)
{
    QString n = QLatin1String(what);
    if (index >= 0)
        n += QString::number(index);
    return n + QLatin1Char('_') + tag(ch, &TagRow::title);
}

// The labels and frames of the stereo, digital, return and effect strips that
// bear numbered names of no pattern (channels 24-31).
struct OddNames
{
    const char *frame;             // strip frame, effects only
    const char *blank;             // 48V blank label (24-27) or blank label (28-31)
    int placeholder[2];            // label_DIGITAL_L_n, 27-31
    const char *routePlaceholder;  // effects only
};

// Indexed by channel - 24. For example, channel 30 uses entry 6: frame_50, label_46, placeholders
// 48 and 49, and frame_sned_37.
const OddNames oddNames[8] = {
    {nullptr, "label_19", {0, 0}, nullptr},
    {nullptr, "label_20", {0, 0}, nullptr},
    {nullptr, "label_18", {0, 0}, nullptr},
    {nullptr, "label_34", {4, 8}, nullptr},
    {"frame_20", "label_32", {3, 5}, "frame_sned_35"},
    {"frame_21", "label_33", {6, 7}, "frame_sned_36"},
    {"frame_50", "label_46", {48, 49}, "frame_sned_37"},
    {"frame_48", "label_45", {44, 45}, "frame_sned_38"},
};

// Starting looks of the state buttons: CH1 and CH2 start with looks of their own.
struct StartLooks
{
    const char *mute;
    const char *pfl;
    const char *phantom;
};

// Channel 0 starts dark in all three looks, and channel 1 starts with the clear mute look. Every
// other channel starts bright red, yellow and bright green.
StartLooks startLooks(int ch)
{
    if (ch == 0)
        return {muteDarkRedStyle, pflDarkOliveStyle, phantomDarkGreenStyle};
    if (ch == 1)
        return {muteClearStyle, pflYellowStyle, phantomBrightGreenStyle};
    return {muteBrightRedStyle, pflYellowStyle, phantomBrightGreenStyle};
}

// ---- small builders ----

void setFixedSize(QWidget *w, int width, int height)
{
    w->setMinimumSize(QSize(width, height));
    w->setMaximumSize(QSize(width, height));
}

// Both stretches are zeroed, and the widget's existing height-for-width flag is carried over into
// the new policy.
void setPolicy(QWidget *w, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(policy);
}

void setFrameLook(QFrame *f, const char *style, QFrame::Shape shape)
{
    f->setStyleSheet(QString::fromUtf8(style));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Raised);
}

// Created without a parent; the layout it is later added to with addLayout takes it over.
template <class L>
L *nestedLayout(const QString &objectName, int spacing)
{
    auto *layout = new L();
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(objectName);
    return layout;
}

// A tool button of the head block: 60 x 30, fixed.
QToolButton *headButton(QFrame *parent, const QString &objectName, const char *style)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    setPolicy(b, QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(b, 60, 30);
    b->setStyleSheet(QString::fromUtf8(style));
    return b;
}

// A routing button: 28 x 24, fixed, in a row that may be wider.
QToolButton *routeButton(QWidget *parent, const QString &objectName, const char *style)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    setPolicy(b, QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedSize(b, 28, 24);
    b->setStyleSheet(QString::fromUtf8(style));
    return b;
}

// Every placeholder shares placeholderStyle; centred picks Qt::AlignCenter, otherwise QLabel's
// default alignment stays.
QLabel *placeholderLabel(QFrame *parent, const QString &objectName, QSize minimum, QSize maximum, bool centred)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setMinimumSize(minimum);
    l->setMaximumSize(maximum);
    l->setStyleSheet(QString::fromUtf8(placeholderStyle));
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    return l;
}

QString tr(const char *source)
{
    return QCoreApplication::translate("SelectView", source);
}

// A source text made of a word and a number, looked up whole.
QString tr(const char *word, int number)
{
    const QByteArray source = QByteArray(word) + QByteArray::number(number);
    return QCoreApplication::translate("SelectView", source.constData());
}

} // namespace

// ---- the form ----

void Ui_SelectView::setupUi(QWidget *SelectView)
{
    // An existing object name is kept. formStyle selects #SelectView, so a form named otherwise
    // would not get the background.
    if (SelectView->objectName().isEmpty())
        SelectView->setObjectName(QStringLiteral("SelectView"));
    SelectView->resize(1321, 653);
    SelectView->setStyleSheet(QString::fromUtf8(formStyle));

    // The grid has no spacing or margins. The source area spans rows 0-1 of column 0 and the stack
    // spans rows 0-1 of column 1. Column 2 has the selector in row 0 and the master column in row
    // 1.
    gridLayout_60 = new QGridLayout(SelectView);
    gridLayout_60->setSpacing(0);
    gridLayout_60->setObjectName(QStringLiteral("gridLayout_60"));
    gridLayout_60->setContentsMargins(0, 0, 0, 0);

    // The builders fill only the entries a channel's kind needs, and retranslateUi tests these
    // entries for null to skip what is missing, so the nulling must come before any building.
    for (QWidget *&w : page)
        w = nullptr;
    for (int ch = 0; ch < Channels; ++ch) {
        frame[ch] = nullptr;
        lineEdit_Name[ch] = nullptr;
        label_T[ch] = nullptr;
        toolButton_enter[ch] = toolButton_mute[ch] = toolButton_PFL[ch] = nullptr;
        label_blank[ch] = nullptr;
        label_PAN[ch] = nullptr;
        horizontalSlider_Pan[ch] = nullptr;
        label_panPlaceholder[ch][0] = label_panPlaceholder[ch][1] = nullptr;
        frame_sned[ch] = nullptr;
        toolButton_L[ch] = toolButton_R[ch] = nullptr;
        label_level[ch] = nullptr;
        horizontalSlider[ch] = nullptr;
    }

    buildMasterColumn(SelectView);
    buildSelector(SelectView);
    buildOutputArea(SelectView);
    buildSourceArea(SelectView);

    retranslateUi(SelectView);
    // Runs after every page has been added to the stack; the main page is index 0 because
    // buildOutputArea adds it first.
    stackedWidget->setCurrentIndex(10);
    QMetaObject::connectSlotsByName(SelectView);
}

void Ui_SelectView::buildMasterColumn(QWidget *form)
{
    // The master column is fixed at 55 x 360, with no frame shape and side margins of 10.
    frame_LR = new QFrame(form);
    frame_LR->setObjectName(QStringLiteral("frame_LR"));
    setFixedSize(frame_LR, 55, 360);
    setFrameLook(frame_LR, frameLRStyle, QFrame::NoFrame);
    horizontalLayout_21 = new QHBoxLayout(frame_LR);
    horizontalLayout_21->setSpacing(2);
    horizontalLayout_21->setObjectName(QStringLiteral("horizontalLayout_21"));
    horizontalLayout_21->setContentsMargins(10, 0, 10, 0);

    // Top down: 120-127 red, 90-120 yellow, 0-90 green.
    FormParts::buildLevelColumns(
        {{&progressBar_L, &progressBar_R},
         {&verticalLayout_32, &verticalLayout_33},
         {{&progressBar_L3, &progressBar_L2, &progressBar_L1}, {&progressBar_R3, &progressBar_R2, &progressBar_R1}}},
        frame_LR, horizontalLayout_21,
        {QSize(17, 352), barColumnStyle, {40, 110, 200}, {redSegmentStyle, yellowSegmentStyle, greenSegmentStyle},
         {"verticalLayout_32", "verticalLayout_33"}});
    gridLayout_60->addWidget(frame_LR, 1, 2, 1, 1);
}

void Ui_SelectView::buildSelector(QWidget *form)
{
    scrollArea_send = new QScrollArea(form);
    scrollArea_send->setObjectName(QStringLiteral("scrollArea_send"));
    scrollArea_send->setMinimumSize(QSize(55, 100));
    scrollArea_send->setMaximumSize(QSize(55, Unbounded));
    scrollArea_send->setStyleSheet(QString::fromUtf8(selectorAreaStyle));
    // Only vertical scrolling is offered, and the bar is always shown.
    scrollArea_send->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_send->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_send->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = new QWidget();
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 48, 363));
    scrollAreaWidgetContents_2->setStyleSheet(QString::fromUtf8(selectorContentsStyle));
    // Installed at once: a subtree filled while parentless is re-polished whole when installed.
    scrollArea_send->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_144 = new QVBoxLayout(scrollAreaWidgetContents_2);
    verticalLayout_144->setSpacing(0);
    verticalLayout_144->setObjectName(QStringLiteral("verticalLayout_144"));
    verticalLayout_144->setContentsMargins(0, 0, 0, 0);

    // Top down: main, then the buses by output page.
    struct Button
    {
        int page;
        int minimumWidth, maximumWidth;
    };
    // Each entry is a page index and a width range; all buttons are 33 high. For example, page 8
    // becomes toolButton_AUX9_S, fixed at 48 wide.
    const Button buttons[] = {{MainPage, 40, 50}, {0, 40, 50}, {1, 40, 50}, {2, 40, 50}, {3, 40, 50}, {4, 40, 50},
                              {5, 40, 50},        {6, 40, 50}, {7, 46, 50}, {8, 48, 48}, {9, 48, 48}};
    QFont font;
    font.setPointSize(9);
    for (const Button &b : buttons) {
        auto *button = new QToolButton(scrollAreaWidgetContents_2);
        // The button is stored in toolButton_S at its page index, so the main button sits at
        // MainPage and bus p at p.
        button->setObjectName(b.page == MainPage ? QStringLiteral("toolButton_MAIN_S")
                                                 : QStringLiteral("toolButton_AUX%1_S").arg(b.page + 1));
        setPolicy(button, QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(QSize(b.minimumWidth, 33));
        button->setMaximumSize(QSize(b.maximumWidth, 33));
        button->setFont(font);
        // An empty own sheet leaves the button to the rules of selectorContentsStyle.
        button->setStyleSheet(QString());
        verticalLayout_144->addWidget(button);
        toolButton_S[b.page] = button;
    }
    // The expanding spacer below the last button keeps the buttons packed at the top.
    verticalSpacer_S = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_144->addItem(verticalSpacer_S);
    gridLayout_60->addWidget(scrollArea_send, 0, 2, 1, 1);
}

void Ui_SelectView::buildOutputArea(QWidget *form)
{
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The stack is fixed at 80 wide and may take any height.
    stackedWidget->setMinimumSize(QSize(80, 0));
    stackedWidget->setMaximumSize(QSize(80, Unbounded));
    stackedWidget->setStyleSheet(QString::fromUtf8(stackStyle));
    // Stack order: the main page first, then the buses in channel order.
    buildPage(42);
    for (int ch = FirstOutput; ch < 42; ++ch)
        buildPage(ch);
    gridLayout_60->addWidget(stackedWidget, 0, 1, 2, 1);
}

void Ui_SelectView::buildSourceArea(QWidget *form)
{
    scrollArea = new QScrollArea(form);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QString::fromUtf8(scrollAreaStyle));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(-1466, 0, 2652, 643));
    scrollAreaWidgetContents->setStyleSheet(QString::fromUtf8(scrollContentsStyle));
    // The contents widget is installed before it is filled, as in buildSelector.
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout->setSpacing(2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(3, 3, 3, 3);

    for (int ch = 0; ch < SourceStrips; ++ch) {
        buildSourceStrip(ch);
        // The 20 pixel wide divider label_13 is added right after the last mono strip, before the
        // stereo strips.
        if (ch == MonoStrips - 1) {
            label_13 = new QLabel(scrollAreaWidgetContents);
            label_13->setObjectName(QStringLiteral("label_13"));
            label_13->setMinimumSize(QSize(20, 0));
            label_13->setMaximumSize(QSize(20, Unbounded));
            label_13->setStyleSheet(QString::fromUtf8(dividerStyle));
            horizontalLayout->addWidget(label_13);
        }
    }
    // The trailing expanding spacer packs the strips to the left when the area is wider than they
    // are.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    gridLayout_60->addWidget(scrollArea, 0, 0, 2, 1);
}

void Ui_SelectView::buildSourceStrip(int ch)
{
    // Top down: head block, then pan or pan placeholders, then routing or its placeholder, then
    // the fader block.
    const Kind kind = kindOf(ch);
    QFrame *f = new QFrame(scrollAreaWidgetContents);
    frame[ch] = f;
    // Effect strip frames take their fixed names from oddNames; the others are named by channel,
    // such as frame_strip_CH4 for channel 3.
    f->setObjectName(kind == Kind::Effect ? QLatin1String(oddNames[ch - 24].frame) : containerName("frame_strip", ch));
    f->setMinimumSize(QSize(80, 280));
    // EFF2-EFF4 may grow to 100.
    f->setMaximumSize(QSize(ch >= 29 ? 100 : 80, Unbounded));
    setFrameLook(f, stripFrameStyle, QFrame::StyledPanel);
    auto *v = new QVBoxLayout(f);
    v->setSpacing(2);
    v->setObjectName(containerName("verticalLayout", ch));
    v->setContentsMargins(8, 8, 8, 8);

    buildHead(ch, f, v);
    // Return and effect strips have no pan control; two placeholder labels take its place.
    if (kind == Kind::Return || kind == Kind::Effect)
        buildPanPlaceholder(ch, f, v);
    else
        buildPan(ch, f, v);
    if (kind == Kind::Effect) {
        // Effect strips get their blank label here, below the pan placeholders, rather than in
        // buildHead.
        buildBlankLabel(ch, f, v);
        // An empty fixed 59 x 120 frame stands where the routing grid would be, and is stored in
        // frame_sned.
        QFrame *placeholder = new QFrame(f);
        frame_sned[ch] = placeholder;
        placeholder->setObjectName(QLatin1String(oddNames[ch - 24].routePlaceholder));
        setFixedSize(placeholder, 59, 120);
        setFrameLook(placeholder, routePlaceholderStyle, QFrame::StyledPanel);
        auto *empty = new QVBoxLayout(placeholder);
        empty->setSpacing(1);
        empty->setObjectName(containerName("verticalLayout_sned", ch));
        empty->setContentsMargins(1, 1, 1, 1);
        v->addWidget(placeholder);
    } else {
        buildRouting(ch, f, v);
    }
    buildFaderBlock(ch, f, v);
    horizontalLayout->addWidget(f);
}

void Ui_SelectView::buildPage(int ch)
{
    // p is the page's index in the page array and vumeter_out_L, counted from FirstOutput.
    const int p = ch - FirstOutput;
    QWidget *pg = new QWidget();
    page[p] = pg;
    stackedWidget->addWidget(pg);
    // The main page is page_MAIN, and bus p is page_AUX<p+1>.
    pg->setObjectName(ch == 42 ? QStringLiteral("page_MAIN") : QStringLiteral("page_AUX%1").arg(p + 1));
    // Only page_AUX10 carries a grid.
    QLayout *pageLayout;
    if (ch == 41)
        pageLayout = new QGridLayout(pg);
    else
        pageLayout = new QVBoxLayout(pg);
    pageLayout->setSpacing(0);
    pageLayout->setObjectName(containerName("pageLayout", ch));
    pageLayout->setContentsMargins(0, 0, 0, 0);

    QFrame *f = new QFrame(pg);
    // frame holds page frames too, so frame[ch] covers source strips and pages alike.
    frame[ch] = f;
    f->setObjectName(containerName("frame_page", ch));
    // The page frame is fixed at 80 wide, at least 380 high, with a spacing of 8 between blocks.
    f->setMinimumSize(QSize(80, 380));
    f->setMaximumSize(QSize(80, Unbounded));
    setFrameLook(f, pageFrameStyle, QFrame::StyledPanel);
    auto *v = new QVBoxLayout(f);
    v->setSpacing(8);
    v->setObjectName(containerName("verticalLayout", ch));
    v->setContentsMargins(8, 8, 8, 8);

    buildHead(ch, f, v);
    // The main page gets a pan control, and the bus pages get an L and R routing pair.
    if (ch == 42)
        buildPan(ch, f, v);
    else
        buildBusRouting(ch, f, v);
    // The expanding spacer pushes the fader block to the bottom of the page.
    v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buildFaderBlock(ch, f, v);

    // The grid takes the frame at cell 0,0; the vertical layout simply appends it.
    if (auto *grid = qobject_cast<QGridLayout *>(pageLayout))
        grid->addWidget(f, 0, 0, 1, 1);
    else
        static_cast<QVBoxLayout *>(pageLayout)->addWidget(f);
}

// Builds the name edit, the bold 10 point title and the enter, mute and PFL buttons. For example,
// channel 26 gets lineEdit_Name_DIG, label_T_Digital, toolButton_enter_digital and
// toolButton_PFL_Digital.
void Ui_SelectView::buildHead(int ch, QFrame *parent, QVBoxLayout *layout)
{
    auto *edit = new QLineEdit(parent);
    lineEdit_Name[ch] = edit;
    edit->setObjectName(name("lineEdit_Name_", ch, &TagRow::name));
    edit->setMinimumSize(QSize(0, 30));
    edit->setStyleSheet(QString::fromUtf8(nameEditStyle));
    edit->setAlignment(Qt::AlignCenter);
    layout->addWidget(edit);

    auto *title = new QLabel(parent);
    label_T[ch] = title;
    title->setObjectName(name("label_T_", ch, &TagRow::title));
    setFixedSize(title, 60, 30);
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QString::fromUtf8(titleStyle));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    const StartLooks looks = startLooks(ch);
    toolButton_enter[ch] = headButton(parent, name("toolButton_enter_", ch, &TagRow::button), enterStyle);
    layout->addWidget(toolButton_enter[ch]);
    toolButton_mute[ch] = headButton(parent, name("toolButton_mute_", ch, &TagRow::button), looks.mute);
    layout->addWidget(toolButton_mute[ch]);
    toolButton_PFL[ch] = headButton(parent, name("toolButton_PFL_", ch, &TagRow::pfl), looks.pfl);
    layout->addWidget(toolButton_PFL[ch]);
    // Mono strips get a 48V button. Later strips below RoutedStrips get a blank label of the same
    // 30 pixel height instead, so their blocks stay aligned.
    if (ch < MonoStrips) {
        toolButton_48V[ch] = headButton(parent, name("toolButton_48V_", ch, &TagRow::title), looks.phantom);
        layout->addWidget(toolButton_48V[ch]);
    } else if (ch < RoutedStrips) {
        buildBlankLabel(ch, parent, layout);   // the 48V button's 30 px
    }
}

// oddNames is indexed by ch - 24, so this applies only to channels 24-31.
QLabel *Ui_SelectView::buildBlankLabel(int ch, QFrame *parent, QVBoxLayout *layout)
{
    QLabel *blank = placeholderLabel(parent, QLatin1String(oddNames[ch - 24].blank), QSize(0, 30),
                                     QSize(Unbounded, 30), false);
    label_blank[ch] = blank;
    layout->addWidget(blank);
    return blank;
}

// The caption and slider names come from the pan spelling; for example, channel 24 gets
// label_ST1_PAN and horizontalSlider_ST1_Pan.
void Ui_SelectView::buildPan(int ch, QFrame *parent, QVBoxLayout *layout)
{
    auto *pan = nestedLayout<QVBoxLayout>(containerName("panLayout", ch), 0);

    auto *caption = new QLabel(parent);
    label_PAN[ch] = caption;
    caption->setObjectName(name("label_", ch, &TagRow::pan, "_PAN"));
    // CH10-CH24 and the stereo strips fill the strip's width.
    if ((ch >= 9 && ch < 24) || kindOf(ch) == Kind::Stereo) {
        caption->setMinimumSize(QSize(20, 20));
        caption->setMaximumSize(QSize(2000, 20));
    } else {
        setFixedSize(caption, 60, 20);
    }
    caption->setStyleSheet(QString::fromUtf8(panCaptionStyle));
    caption->setAlignment(Qt::AlignCenter);
    pan->addWidget(caption);

    auto *slider = new DSlider(parent);
    horizontalSlider_Pan[ch] = slider;
    slider->setObjectName(name("horizontalSlider_", ch, &TagRow::pan, "_Pan"));
    if (kindOf(ch) == Kind::Stereo) {
        slider->setMinimumSize(QSize(50, 20));
        slider->setMaximumSize(QSize(Unbounded, 20));
    } else {
        setFixedSize(slider, 60, 20);
    }
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setStyleSheet(QString::fromUtf8(panSliderStyle));
    // The slider runs from 0 to 200 and starts at 50, except channel 0, which starts at 60.
    slider->setMaximum(200);
    if (ch == 0)
        slider->setSingleStep(1);
    slider->setValue(ch == 0 ? 60 : 50);
    slider->setOrientation(Qt::Horizontal);
    pan->addWidget(slider);

    layout->addLayout(pan);
}

void Ui_SelectView::buildPanPlaceholder(int ch, QFrame *parent, QVBoxLayout *layout)
{
    auto *box = nestedLayout<QVBoxLayout>(containerName("panLayout", ch), 0);
    // The two labels are named from oddNames; for example, channel 27 gets label_DIGITAL_L_4 and
    // label_DIGITAL_L_8. The second label may grow without bound.
    const int *numbers = oddNames[ch - 24].placeholder;
    const QSize minimum[2] = {QSize(20, 20), QSize(50, 20)};
    const QSize maximum[2] = {QSize(2000, 20), QSize(Unbounded, 20)};
    for (int i = 0; i < 2; ++i) {
        label_panPlaceholder[ch][i] = placeholderLabel(
            parent, QStringLiteral("label_DIGITAL_L_%1").arg(numbers[i]), minimum[i], maximum[i], true);
        box->addWidget(label_panPlaceholder[ch][i]);
    }
    layout->addLayout(box);
}

void Ui_SelectView::buildRouting(int ch, QFrame *parent, QVBoxLayout *layout)
{
    auto *grid = nestedLayout<QGridLayout>(containerName("routeGrid", ch), 0);
    // Row 0 holds the L and R pair, and rows 1-4 hold the SUB pairs.
    for (int r = 0; r < 5; ++r) {
        auto *row = nestedLayout<QHBoxLayout>(containerName("routeRow", ch, r), 1);
        QToolButton *pair[2];
        for (int side = 0; side < 2; ++side) {
            QString objectName;
            if (r == 0)
                objectName = name("toolButton_", ch, &TagRow::route, side == 0 ? "_L" : "_R");
            else
                objectName = name("toolButton_", ch, &TagRow::sub, "_SUB") + QString::number(2 * r - 1 + side);
            pair[side] = routeButton(parent, objectName, routeButtonStyle);
            row->addWidget(pair[side]);
        }
        if (r == 0) {
            toolButton_L[ch] = pair[0];
            toolButton_R[ch] = pair[1];
        } else {
            toolButton_SUB[ch][2 * r - 2] = pair[0];
            toolButton_SUB[ch][2 * r - 1] = pair[1];
        }
        grid->addLayout(row, r, 0, 1, 1);
    }
    layout->addLayout(grid);
}

void Ui_SelectView::buildBusRouting(int ch, QFrame *parent, QVBoxLayout *layout)
{
    QFrame *lr = new QFrame(parent);
    // Only the frames of channels 40 and 41 are kept in members of their own.
    if (ch == 40)
        Frame_AUX1 = lr;
    else if (ch == 41)
        Frame_AUX2 = lr;
    lr->setObjectName(ch == 40 ? QStringLiteral("Frame_AUX1")
                      : ch == 41 ? QStringLiteral("Frame_AUX2") : containerName("frame_LR", ch));
    // The L and R pair sits in a fixed 59 x 26 frame with 1 pixel margins.
    setFixedSize(lr, 59, 26);
    setFrameLook(lr, lrFrameStyle, QFrame::StyledPanel);
    auto *row = new QHBoxLayout(lr);
    row->setSpacing(1);
    row->setObjectName(containerName("horizontalLayout_LR", ch));
    row->setContentsMargins(1, 1, 1, 1);
    toolButton_L[ch] = routeButton(lr, name("toolButton_", ch, &TagRow::route, "_L"), busLStyle);
    row->addWidget(toolButton_L[ch]);
    toolButton_R[ch] = routeButton(lr, name("toolButton_", ch, &TagRow::route, "_R"), busRStyle);
    row->addWidget(toolButton_R[ch]);
    layout->addWidget(lr);
}

void Ui_SelectView::buildFaderBlock(int ch, QFrame *parent, QVBoxLayout *layout)
{
    const Kind kind = kindOf(ch);

    // The level label is fixed at 60 x 20; retranslateUi empties its text.
    auto *level = new QLabel(parent);
    label_level[ch] = level;
    level->setObjectName(name("label_", ch, &TagRow::level));
    setFixedSize(level, 60, 20);
    level->setStyleSheet(QString::fromUtf8(levelCaptionStyle));
    level->setAlignment(Qt::AlignCenter);
    layout->addWidget(level);

    // The one-meter strips and pages take the frame layout's spacing.
    const bool ownSpacing = kind != Kind::Mono && kind != Kind::Bus;
    // -1 keeps the style's spacing for mono strips and buses, and the other kinds get spacing 0.
    auto *grid = nestedLayout<QGridLayout>(containerName("faderGrid", ch), ownSpacing ? 0 : -1);

    auto *fader = new DSlider(parent);
    horizontalSlider[ch] = fader;
    fader->setObjectName(name("horizontalSlider_", ch, &TagRow::fader));
    // Faders are 60 wide and 140-250 high on strips, 180-250 high on pages, over a range of 0-250.
    // Every fader starts at 50, except channel 0, which starts at 0.
    fader->setMinimumSize(QSize(60, isPage(ch) ? 180 : 140));
    fader->setMaximumSize(QSize(60, 250));
    fader->setFocusPolicy(Qt::WheelFocus);
    fader->setStyleSheet(QString::fromUtf8(faderStyle));
    fader->setMaximum(250);
    fader->setValue(ch == 0 ? 0 : 50);
    if (ch == 0)
        fader->setTracking(true);
    fader->setOrientation(Qt::Vertical);
    if (ch == 0) {
        fader->setInvertedAppearance(false);
        fader->setInvertedControls(false);
    }
    fader->setTickPosition(QSlider::TicksBothSides);
    grid->addWidget(fader, 0, 0, 1, 1);

    // Meter columns: the left meter, then the right meter or (AUX1, AUX2) an
    // empty column. A column with a meter keeps it below its middle.
    const int columns = (hasRightMeter(ch) || kind == Kind::Aux) ? 2 : 1;
    for (int c = 0; c < columns; ++c) {
        const bool withMeter = c == 0 || kind != Kind::Aux;
        QWidget *column = new QWidget(parent);
        column->setObjectName(containerName("meterColumn", ch, c));
        column->setMinimumSize(QSize(0, 240));
        column->setMaximumSize(QSize(7, 296));
        auto *cells = new QGridLayout(column);
        cells->setSpacing(0);
        cells->setObjectName(containerName("meterGrid", ch, c));
        cells->setContentsMargins(1, 1, 1, 1);
        // The filler index is 10 * c + row, so the two columns' fillers get distinct names; c = 1,
        // row 2 gives meterFiller12_<tag>.
        auto filler = [&](int row) {
            QWidget *w = new QWidget(column);
            w->setObjectName(containerName("meterFiller", ch, 10 * c + row));
            cells->addWidget(w, row, 0, 1, 1);
        };
        filler(0);
        if (withMeter) {
            auto *meter = new Vumeter2(column);
            QString meterName;
            // Source strips get vumeter_in_L_<ch>, and pages get vumeter_out_L_<ch - FirstOutput>.
            // Right meters get vumeter_in_R_<ch - 24>, so 0-7 for channels 24-31, and 8 for the
            // main page.
            if (c == 0 && ch < SourceStrips) {
                vumeter_in_L[ch] = meter;
                meterName = QStringLiteral("vumeter_in_L_%1").arg(ch);
            } else if (c == 0) {
                vumeter_out_L[ch - FirstOutput] = meter;
                meterName = QStringLiteral("vumeter_out_L_%1").arg(ch - FirstOutput);
            } else {
                const int right = ch == 42 ? 8 : ch - 24;
                vumeter_in_R[right] = meter;
                meterName = QStringLiteral("vumeter_in_R_%1").arg(right);
            }
            meter->setObjectName(meterName);
            meter->setMinimumSize(QSize(0, 160));
            meter->setMaximumSize(QSize(Unbounded, 160));
            cells->addWidget(meter, 1, 0, 1, 1);
            filler(2);
            // With the meter fixed at 160 high, the 2, 8, 1 stretches only share out the column's
            // leftover height among filler, meter and filler.
            cells->setRowStretch(0, 2);
            cells->setRowStretch(1, 8);
            cells->setRowStretch(2, 1);
        } else {
            filler(1);
            cells->setRowStretch(0, 2);
        }
        // The fader is in column 0, and meter column c goes in grid column 1 + c.
        grid->addWidget(column, 0, 1 + c, 1, 1);
    }

    layout->addLayout(grid);
}

// ---- texts ----

void Ui_SelectView::retranslateUi(QWidget *SelectView)
{
    SelectView->setWindowTitle(tr("Form"));
    // An empty format hides the progress bars' own value text.
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());

    toolButton_S[MainPage]->setText(tr("主"));
    // The form's own captions of the last three buses repeat "辅7"; the page
    // sets its own captions over them.
    for (int p = 0; p < MainPage; ++p)
        toolButton_S[p]->setText(tr("辅", p < 7 ? p + 1 : 7));

    // Strips in the order they were built: the main page, the buses, the
    // source strips with the divider after CH24.
    int order[Channels];
    // order lists every channel once, in the order the builders created them.
    int n = 0;
    order[n++] = 42;
    for (int ch = FirstOutput; ch < 42; ++ch)
        order[n++] = ch;
    for (int ch = 0; ch < SourceStrips; ++ch)
        order[n++] = ch;

    for (int ch : order) {
        const Kind kind = kindOf(ch);
        // Each title is looked up as word and number together; for example, effect channel 30 uses
        // 3, stereo channel 25 uses 2 and bus channel 35 uses 4.
        switch (kind) {
        case Kind::Mono:
            label_T[ch]->setText(tr("通道", ch + 1));
            break;
        case Kind::Stereo:
            label_T[ch]->setText(tr("立体声", ch - 23));
            break;
        case Kind::Digital:
            label_T[ch]->setText(tr("数字通道"));
            break;
        case Kind::Return:
            label_T[ch]->setText(tr("返回通道"));
            break;
        case Kind::Effect:
            label_T[ch]->setText(tr("效果", ch - 27));
            break;
        case Kind::Bus:
        case Kind::Aux:
            label_T[ch]->setText(tr("编组", ch - 31));
            break;
        case Kind::Main:
            label_T[ch]->setText(tr("主输出"));
            break;
        }
        toolButton_enter[ch]->setText(tr("进入"));
        toolButton_mute[ch]->setText(tr("静音"));
        toolButton_PFL[ch]->setText(tr("监听"));
        if (ch < MonoStrips)
            toolButton_48V[ch]->setText(tr("48V"));
        // Effect strips are skipped here and handled below, where no null test is needed, because
        // buildSourceStrip always gives them a blank label.
        if (kind != Kind::Effect && label_blank[ch])
            label_blank[ch]->setText(QString());
        if (label_PAN[ch])
            label_PAN[ch]->setText(tr("L"));
        // The pan placeholders exist only on return and effect strips; the null entries skip every
        // other channel.
        for (QLabel *placeholder : label_panPlaceholder[ch])
            if (placeholder)
                placeholder->setText(QString());
        if (kind == Kind::Effect)
            label_blank[ch]->setText(QString());
        // L and R exist on routed strips and bus pages, and both are always created together, so
        // testing L is enough.
        if (toolButton_L[ch]) {
            toolButton_L[ch]->setText(tr("L"));
            toolButton_R[ch]->setText(tr("R"));
        }
        // Only strips below RoutedStrips have the SUB buttons; the other entries of toolButton_SUB
        // are never read here.
        if (hasRoutingGrid(ch))
            for (int j = 0; j < Groups; ++j)
                toolButton_SUB[ch][j]->setText(tr("S", j + 1));
        label_level[ch]->setText(QString());
        // The divider is cleared once, when the loop reaches the last mono strip.
        if (ch == MonoStrips - 1)
            label_13->setText(QString());
    }
}
