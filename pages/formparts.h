#ifndef FORMPARTS_H
#define FORMPARTS_H

#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <Qt>

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QBoxLayout;
class QComboBox;
class QFont;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What the channel-editor forms have in common: their exact style sheets and
// the builders of the families each form repeats (title row, routing strip,
// scroll row, EQ panel with its cut column and bands, send, parameter and
// dynamics rows). A builder creates its objects in form order, names them,
// sets their properties and appends each widget to its layout; a nested layout
// it returns is added by the caller once its items are in, as a generated form
// does. Where a form stores a sheet in other words (the input and effect forms
// write theirs on one line), the builder takes the form's own text.
class FormParts
{
public:
    static constexpr int Unbounded = 16777215;

    // ---- style sheets, as the forms store them (four-value colours as rgba()) ----
    static const char *const lineSheet;          // the black separator lines
    static const char *const titleSheet;         // label_title
    static const char *const panLabelSheet;      // label_PAN of the digital form
    static const char *const panSheet;           // the pan slider
    static const char *const stripSheet;         // frame_2, the routing strip
    static const char *const bigSwitchSheet;     // routing, EQ, 48V and phase buttons
    static const char *const greyLabelsSheet;    // the scroll area: grey labels inside
    static const char *const contentsSheet;      // scrollAreaWidgetContents
    static const char *const clearSheet;         // transparent caption and value labels
    static const char *const faderRules;         // horizontal fader groove and knob
    static const char *const smallSwitchSheet;   // peak, compressor, gate, pre/post buttons
    static const char *const shelfSheet;         // the shelf buttons
    static const char *const bandFaderSheet;     // the vertical band gain sliders
    static const char *const bandFaderSheetLf;   // the same with one more line feed (bands 2 and 3)
    static const char *const lowCutSheet;        // the cut sliders of the digital and return forms:
    static const char *const highCutSheet;       // the fader rules and two line feeds (low) or one (high)
    static const char *const sectionCaptionSheet;
    // The panel border with the panel's own name; with faders the horizontal
    // fader rules follow for the sliders inside it.
    static QString sectionSheet(const QString &frameName, bool faders);
    static QString bandFrameSheet(const QString &frameName);
    // lowCutSheet (side 0) or highCutSheet (side 1).
    static QString cutSliderSheet(int side);

    // ---- primitives ----
    // The page a form is set up on: its name (unless it has one), size and bounds.
    static void startForm(QWidget *form, const char *name, QSize size, QSize minimum, QSize maximum);
    static void setSizes(QWidget *widget, QSize minimum, QSize maximum);
    static void setFixed(QWidget *widget, QSize size) { setSizes(widget, size, size); }
    static QFont font(const QString &family, int points, bool bold);
    static QFont titleFont(int points);   // the forms' title family, bold
    static QVBoxLayout *vbox(const char *name, int spacing = -1);
    static QHBoxLayout *hbox(const char *name, int spacing = -1);
    // With an owner the grid is the owner's own layout; a spacing below 0 stays the default.
    static QGridLayout *grid(QWidget *owner, const char *name, int spacing = -1);
    static QGridLayout *grid(QWidget *owner, const char *name, int horizontal, int vertical);
    static QSpacerItem *hspacer(int width, int height);   // Expanding x Minimum
    static QSpacerItem *vspacer(int width, int height);   // Minimum x Expanding
    static QFrame *frame(QWidget *parent, const QString &name, bool styledPanel);
    // A section panel of the scroll row: its border sheet, no frame shape.
    static QFrame *sectionFrame(QWidget *contents, const QString &name, QSize minimum, QSize maximum,
                                bool faders);
    // The layout a container carries, with equal margins on every side.
    static QVBoxLayout *ownVBox(QWidget *widget, const char *name, int margin, int spacing = -1);
    static QHBoxLayout *ownHBox(QWidget *widget, const char *name, int margin, int spacing = -1);
    static QLabel *label(QWidget *parent, QBoxLayout *into, const QString &name,
                         QSize minimum, QSize maximum, const QString &sheet = QString(),
                         bool centred = false);
    static QToolButton *button(QWidget *parent, const QString &name, QSize size,
                               const QString &sheet);
    static DSlider *slider(QWidget *parent, const QString &name, Qt::Orientation orientation,
                           int maximum, QSize minimum, QSize maximumSize, bool wheelFocus = true);
    static DComboBox *cutTypeCombo(QWidget *parent, const QString &name);

    // ---- title row: three lines, the title, three lines ----
    struct TitleRow {
        QHBoxLayout *layout;
        QVBoxLayout *leftLines;
        QFrame *left[3];
        QLabel *title;
        QVBoxLayout *rightLines;
        QFrame *right[3];
    };
    static void buildTitleRow(TitleRow &row, QWidget *page, const char *rowName, const char *leftName,
                              const char *rightName, const char *sheet = titleSheet);

    // ---- the routing bar: frame, grid, [own cell 0], spacer, strip of ten ----
    static QFrame *routingFrame(QWidget *page, QGridLayout *&grid);
    struct RouteStrip {
        QSpacerItem *spacer;
        QFrame *frame_2;
        QHBoxLayout *layout;
        QToolButton *route[10];   // L, R, SUB1..SUB8
    };
    // The spacer in cell (0, column), the strip right of it.
    static void buildRouteStrip(RouteStrip &strip, QFrame *bar, QGridLayout *grid, int column = 1,
                                const char *sheet = stripSheet, const char *buttonSheet = bigSwitchSheet);

    // ---- the scroll row ----
    static QScrollArea *scrollArea(QWidget *page, int height, const char *sheet = greyLabelsSheet);
    static QWidget *scrollContents(QHBoxLayout *&layout, const char *sheet = contentsSheet);

    // ---- the EQ section's cut column ----
    struct CutRow {
        QVBoxLayout *box;
        QHBoxLayout *row;
        QLabel *caption;
        QLabel *value;
        DComboBox *type;
        DSlider *slider;
    };
    struct CutColumn {
        QVBoxLayout *column;
        QHBoxLayout *header;
        QLabel *caption;
        QToolButton *eqSwitch;
        QSpacerItem *spacer;
        CutRow cut[2];   // 0 low cut (high-pass), 1 high cut (low-pass)
    };
    struct CutStyle {
        const char *header;           // the layout of the caption and the switch
        const char *eqCaption;        // label_T_EQ or label_EQ_T
        const char *cutCaption[2];    // high-pass and low-pass captions
        const char *switchSheet;      // toolButton_eq_sw
        const char *labelSheet;       // the cut rows' caption and value labels; null: none
        const char *sliderSheet[2];   // the cut sliders; null: none
        bool wheelFocus;              // the cut sliders take wheel focus (else the default)
        bool lowComboExtras;          // comboBox_L: left-to-right, insert at current, adjust
    };
    // The digital and return forms' cut sheets: clear labels, lowCutSheet and highCutSheet.
    static CutStyle ownCutSheets(const char *eqCaption, const char *lowCaption, const char *highCaption);
    static void buildCutColumn(CutColumn &column, QWidget *frame, const CutStyle &style);

    // ---- the band captions and the four band columns ----
    struct BandCaptions {
        QVBoxLayout *column;
        QSpacerItem *spacer;
        QLabel *gain;
        QLabel *freq;
        QLabel *q;
    };
    static void buildBandCaptions(BandCaptions &captions, QWidget *frame, const char *const names[3],
                                  int spacing, int bottomMargin, int maxWidth);

    struct BandNames {
        const char *frame;
        const char *frameLayout;
        const char *column;
        const char *number;
        const char *peakRow;    // bands 1 and 4 only
        const char *shelfRow;
    };
    static const BandNames bandNames[4];   // the digital and return forms' names
    static const BandNames monoBandNames[4];   // the input and effect forms': band 4 differs
    struct BandLook {
        QString (*frameSheet)(const QString &frameName);
        const char *peakSheet;
        const char *shelfSheet;
        const char *gainSheet[4];   // by band
    };
    static const BandLook bandLook;        // the digital, return and stereo forms' sheets
    struct BandColumn {
        QFrame *frame;
        QHBoxLayout *frameLayout;
        QVBoxLayout *column;
        QLabel *number;
        QSpacerItem *topSpacer;
        QHBoxLayout *peakRow;        // null on bands 2 and 3
        QSpacerItem *peakLeft;
        QToolButton *peak;
        QSpacerItem *peakRight;
        QHBoxLayout *shelfRow;
        QSpacerItem *shelfLeft;
        QToolButton *shelf;
        QSpacerItem *shelfRight;
        QLineEdit *gainEdit;
        QLineEdit *freqEdit;
        DDoubleSpinBox *q;
        DSlider *gain;
    };
    // Band b (0-3) as a column frame in frame, appended to row.
    static void buildBand(BandColumn &band, int b, const BandNames &names, QWidget *frame,
                          QBoxLayout *row, const BandLook &look = bandLook);

    // ---- the EQ panel of the input-side and effect forms ----
    // frame_EQ holds the cut column, a spacer and the row of band captions
    // and the four bands; the caller adds the frame to the scroll row.
    struct EqPanel {
        QFrame *frame_EQ;
        QHBoxLayout *frameLayout;
        CutColumn cutColumn;
        QSpacerItem *cutSpacer;
        QHBoxLayout *horizontalLayout_23;
        BandCaptions bandCaptions;
        BandColumn band[4];
    };
    struct EqLook {
        QSize minimum;                     // frame_EQ, as buildEqPanel makes it
        QSize maximum;
        bool faders;                       // the frame's sheet also styles the cut sliders
        const char *frameLayout;           // the frame's own layout
        CutStyle cut;
        QSize cutSpacer;                   // Expanding x Minimum
        const char *const *captionNames;   // gain, frequency, Q
        int captionSpacing;
        int captionBottomMargin;
        int captionMaxWidth;
        const BandNames *bands;            // four
        const BandLook *bandLook;
    };
    // The digital, return and stereo forms' panel: a section frame.
    static void buildEqPanel(EqPanel &eq, QWidget *contents, const EqLook &look);
    // The panel in a frame the form made itself.
    static void fillEqPanel(EqPanel &eq, QFrame *frame, const EqLook &look);

    // ---- send and parameter rows ----
    struct SendRow {
        QVBoxLayout *box;
        QHBoxLayout *row;
        QLabel *caption;
        QLabel *value;
        QToolButton *prePost;
        DSlider *slider;
    };
    // Aux send a (0, 1): caption, value label, pre/post button, then the slider.
    static void buildSendRow(SendRow &send, int a, QWidget *frame, const char *boxName,
                             const char *rowName, const char *captionName, bool clearCaption,
                             QSizePolicy sliderPolicy);

    struct SectionHeader {
        QHBoxLayout *row;
        QLabel *caption;
        QToolButton *onOff;
    };
    static void buildSectionHeader(SectionHeader &header, QWidget *frame, const char *rowName,
                                   const char *captionName, const char *buttonName,
                                   const char *captionSheet = sectionCaptionSheet,
                                   const char *buttonSheet = smallSwitchSheet);

    struct ParamRow {
        QVBoxLayout *box;
        QHBoxLayout *row;
        QLabel *caption;
        QLabel *value;
        DSlider *slider;
    };
    struct ParamNames {
        const char *box;
        const char *row;
        const char *value;
        const char *slider;
        int maximum;
        bool attack;   // single step 0, page step 1
    };
    static void buildParamRow(ParamRow &row, QWidget *frame, const ParamNames &names,
                              const char *captionName, bool clearLabels);
    // The compressor's rows, the same in the stereo, digital and output forms:
    // attack, release, threshold, ratio.
    static const ParamNames compressorRows[4];
    static const char *const compressorTexts[4];

    // ---- a dynamics panel (gate, compressor): caption and switch, four rows ----
    // Where the panel's objects go.
    struct DynamicsPanel {
        QFrame *&frame;
        QVBoxLayout *&layout;
        SectionHeader &header;
        QSpacerItem *&spacer;
        ParamRow *rows;   // four
    };
    struct DynamicsNames {
        const char *frame;
        const char *layout;
        const char *headerRow;
        const char *caption;
        const char *onOff;
        const ParamNames *rows;            // four
        const char *const *rowCaptions;    // four
    };
    // The frame is 272 x 275 at least, maxHeight high at most; the caller adds
    // it to the scroll row.
    static void buildDynamicsPanel(const DynamicsPanel &panel, QWidget *contents, const DynamicsNames &names,
                                   int maxHeight, bool clearLabels);
    // The panel in a frame the form made itself, its header in the given sheets.
    static void fillDynamicsPanel(const DynamicsPanel &panel, QFrame *frame, const DynamicsNames &names,
                                  bool clearLabels, const char *captionSheet = sectionCaptionSheet,
                                  const char *buttonSheet = smallSwitchSheet);

    // ---- the L and R columns of a level meter (overview, channel select) ----
    struct LevelLook {
        QSize column;                  // each column's frame, fixed
        const char *columnSheet;
        int heights[3];                // the bars top down: 120-127, 90-120, 0-90
        const char *barSheets[3];
        const char *layoutNames[2];    // left, right
    };
    // Where the objects go, left column first, its bars top down.
    struct LevelColumns {
        QFrame **frame[2];
        QVBoxLayout **layout[2];
        QProgressBar **bars[2][3];
    };
    // Frames progressBar_L and progressBar_R, each holding the bars <frame>3,
    // <frame>2 and <frame>1, appended to row.
    static void buildLevelColumns(const LevelColumns &into, QWidget *parent, QBoxLayout *row,
                                  const LevelLook &look);

    // ---- texts (retranslateUi) ----
    static void translateRoutes(const char *context, QToolButton *const route[10]);
    static void translateCutTypes(const char *context, QComboBox *combo);
    static void translateBand(const char *context, const BandColumn &band, int b);
    // The EQ section in form order: caption, switch, both cut rows with their
    // filter types, the band captions, the four bands.
    static void translateEq(const char *context, const EqPanel &eq);
    // Caption, value placeholder and pre/post text of an aux send row.
    static void translateSend(const char *context, const SendRow &send, const char *caption, const char *prePost);
    // A dynamics panel: its caption, its switch ("开"), each row with the placeholder.
    static void translateDynamics(const char *context, const SectionHeader &header, const char *caption,
                                  const ParamRow rows[4], const char *const texts[4]);
    // A caption, then the placeholder of its value label.
    static void translateRow(const char *context, QLabel *caption, const char *text, QLabel *value);
};

#endif // FORMPARTS_H
