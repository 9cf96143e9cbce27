#ifndef UI_SELECTVIEW_H
#define UI_SELECTVIEW_H

// The form of the mixing overview page, written by hand: its widget tree is
// 43 strips of a few kinds, so it is built by loops over the strip tables in
// ui_selectview.cpp. Families of like widgets are arrays indexed by channel
// number (0-42, null where a channel has no such member); every object carries
// the object name of the console's naming scheme.

class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Vumeter2;

class Ui_SelectView
{
public:
    enum : int {
        Channels = 43,
        SourceStrips = 32,      // channels 0-31 in the scrolling row
        MonoStrips = 24,        // channels 0-23, the only ones with 48V
        RoutedStrips = 28,      // channels 0-27, with L, R and S1-S8
        Groups = 8,
        FirstOutput = 32,
        OutputPages = 11,       // output page = channel - 32; 10 is the main page
        MainPage = 10,
        RightMeters = 9         // channels 24-31, then the main output
    };

    // Master level column (grid row 1, column 2).
    QGridLayout *gridLayout_60;
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_21;
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_32;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_33;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // Output selector (grid row 0, column 2), by output page:
    // toolButton_AUX1_S ... toolButton_AUX10_S, then toolButton_MAIN_S.
    QScrollArea *scrollArea_send;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_144;
    QToolButton *toolButton_S[OutputPages];
    QSpacerItem *verticalSpacer_S;

    // Output area, pages by output page: page_AUX1 ... page_AUX10, page_MAIN.
    QStackedWidget *stackedWidget;
    QWidget *page[OutputPages];
    QFrame *Frame_AUX1;
    QFrame *Frame_AUX2;

    // Source strip row.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout;
    QLabel *label_13;
    QSpacerItem *horizontalSpacer;

    // Families by channel.
    QFrame *frame[Channels];                   // strip frame (0-31) or page frame (32-42)
    QLineEdit *lineEdit_Name[Channels];
    QLabel *label_T[Channels];
    QToolButton *toolButton_enter[Channels];
    QToolButton *toolButton_mute[Channels];
    QToolButton *toolButton_PFL[Channels];
    QToolButton *toolButton_48V[MonoStrips];
    QLabel *label_blank[Channels];             // the empty 30 px label: 24-27 in the 48V place, 28-31 below the pan place
    QLabel *label_PAN[Channels];               // 0-26 and 42
    DSlider *horizontalSlider_Pan[Channels];   // 0-26 and 42
    QLabel *label_panPlaceholder[Channels][2]; // 27-31
    QFrame *frame_sned[Channels];              // 28-31
    QToolButton *toolButton_L[Channels];       // 0-27 and 32-41
    QToolButton *toolButton_R[Channels];       // 0-27 and 32-41
    QToolButton *toolButton_SUB[RoutedStrips][Groups];
    QLabel *label_level[Channels];
    DSlider *horizontalSlider[Channels];
    Vumeter2 *vumeter_in_L[SourceStrips];
    Vumeter2 *vumeter_in_R[RightMeters];
    Vumeter2 *vumeter_out_L[OutputPages];

    void setupUi(QWidget *SelectView);
    void retranslateUi(QWidget *SelectView);

private:
    void buildMasterColumn(QWidget *form);
    void buildSelector(QWidget *form);
    void buildOutputArea(QWidget *form);
    void buildSourceArea(QWidget *form);
    void buildSourceStrip(int ch);
    void buildPage(int ch);
    void buildHead(int ch, QFrame *parent, QVBoxLayout *layout);
    void buildPan(int ch, QFrame *parent, QVBoxLayout *layout);
    void buildPanPlaceholder(int ch, QFrame *parent, QVBoxLayout *layout);
    void buildRouting(int ch, QFrame *parent, QVBoxLayout *layout);
    void buildBusRouting(int ch, QFrame *parent, QVBoxLayout *layout);
    void buildFaderBlock(int ch, QFrame *parent, QVBoxLayout *layout);
    QLabel *buildBlankLabel(int ch, QFrame *parent, QVBoxLayout *layout);
};

#endif // UI_SELECTVIEW_H
