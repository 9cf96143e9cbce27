// The two hand-written forms of the channel page and the mono input editor,
// checked against their designed tables: every object with its class, parent
// and place in its layout, sizes, ranges, sheets, fonts and texts.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "chartview.h"
#include "dslider.h"
#include "ui_inputview.h"
#include "ui_mainview.h"
#include "vumeter2.h"

#include "tst_formcheck.h"

using namespace formcheck;

namespace {

// ---- the channel page form ----

QStringList mainViewLayouts()
{
    // Fixed rows for the chart area, the bottom strip and the level bars. Each row opens with a
    // layout name and a V, H or G kind, and the names after the colon are its items in order.
    // Entries starting with ~ are spacers: the two here and the two added per side make the six
    // QSpacerItem the census expects.
    QStringList l = {
        "verticalLayout_3 V @MainView s2 m5,5,5,5 : widget_EQ_Frame horizontalLayout_2",
        "horizontalLayout H @widget_EQ_Frame s2 : widget_EQ_View",
        "horizontalLayout_5 H @widget_EQ_View m-,-,20,25 : ~840x20:EM verticalLayout_6",
        "verticalLayout_6 V : ~20x40:ME toolButton_Reset",
        "horizontalLayout_2 H s2 fixed : frame widget_control frame_3 frame_LR",
        "horizontalLayout_17 H @frame_LR s2 m8,0,8,0 : progressBar_L progressBar_R",
        "verticalLayout_7 V @progressBar_L s0 m0,0,0,0 : progressBar_L3 progressBar_L2 progressBar_L1",
        "verticalLayout_8 V @progressBar_R s0 m0,0,0,0 : progressBar_R3 progressBar_R2 progressBar_R1",
    };
    // The input and output sides share one shape and differ only in these names and the height of
    // the spacers flanking the button column: 17 for input, 20 for output.
    struct Side { const char *frame, *outer, *row, *column, *grid, *suffix; int spacer; const char *cols[2], *grids[2],
                  *cells[2][3]; };
    const Side sides[2] = {
        {"frame", "verticalLayout_4", "horizontalLayout_3", "verticalLayout", "gridLayout_74", "Input", 17,
         {"gridWidget_54", "gridWidget_55"}, {"gridLayout_91", "gridLayout_92"},
         {{"widget_157", "vumeter_in_L", "widget_159"}, {"widget_160", "vumeter_in_R", "widget_162"}}},
        {"frame_3", "verticalLayout_5", "horizontalLayout_4", "verticalLayout_2", "gridLayout_75", "Output", 20,
         {"gridWidget_56", "gridWidget_57"}, {"gridLayout_93", "gridLayout_94"},
         {{"widget_163", "vumeter_out_L", "widget_165"}, {"widget_166", "vumeter_out_R", "widget_168"}}},
    };
    for (const Side &s : sides) {
        const QString sx = QString::fromLatin1(s.suffix);
        // Only the pickers' names do not follow the Input/Output suffix.
        const QString picker = sx == "Input" ? "comboBox_INCH" : "comboBox_OUTCH";
        l << QString("%1 V @%2 m4,3,4,2 : %3 %4").arg(s.outer, s.frame, picker, s.row);
        // For the input side this yields "horizontalLayout_3 H s0 : ~9x17:MM verticalLayout
        // ~9x17:MM", the button column between two spacers.
        l << QString("%1 H s0 : ~9x%2:MM %3 ~9x%2:MM").arg(s.row).arg(s.spacer).arg(s.column);
        // Arguments fill in order, so the input column lists toolButton_Input_enter,
        // toolButton_Mute_Input, toolButton_PFL_Input, label_Input_Vol and then gridLayout_74
        // last.
        l << QString("%1 V s2 : toolButton_%2_enter toolButton_Mute_%2 toolButton_PFL_%2 label_%2_Vol %3")
                     .arg(s.column, sx, s.grid);
        // Grid items carry @row,column: the fader at column 0 and the two meter columns at columns
        // 1 and 2, all in row 0.
        l << QString("%1 G s0 m-,-,0,- : horizontalSlider_%2@0,0 %3@0,1 %4@0,2").arg(s.grid, sx, s.cols[0], s.cols[1]);
        // Each meter column holds its own three-row grid with the meter in the middle row;
        // mainViewProperties checks those rows' stretches.
        for (int c = 0; c < 2; ++c)
            l << QString("%1 G @%2 s0 m1,1,1,1 : %3@0,0 %4@1,0 %5@2,0")
                         .arg(s.grids[c], s.cols[c], s.cells[c][0], s.cells[c][1], s.cells[c][2]);
    }
    return l;
}

QStringList mainViewWidgets()
{
    // Widget rows give name, class and parent, then a size pair; the meter-cell rows added below
    // carry no size pair.
    QStringList w = {
        "widget_EQ_Frame QWidget MainView 0x200-*x*",
        "widget_EQ_View Chartview widget_EQ_Frame 0x0-*x*",
        "toolButton_Reset QToolButton widget_EQ_View 50x25-50x25",
        "widget_control QWidget MainView 690x380-*x380",
        "frame_LR QFrame MainView 50x380-50x380",
    };
    // Both level-bar holders get the same four rows; only the L or R in the names differs.
    const char *bars[2] = {"L", "R"};
    for (const char *b : bars) {
        w << QString("progressBar_%1 QFrame frame_LR 17x372-17x372").arg(b);
        const QString bar = QString("progressBar_") + b;
        // The three bars of a side stack at heights 40, 110 and 220, 370 in all, inside a holder
        // 372 high; the layouts table puts bar 3 on top.
        w << bar + "3 QProgressBar " + bar + " 15x40-15x40";
        w << bar + "2 QProgressBar " + bar + " 15x110-15x110";
        w << bar + "1 QProgressBar " + bar + " 15x220-15x220";
    }
    // The same side names as in mainViewLayouts, kept separately here; both tables must agree for
    // the tree test to pass.
    struct Side { const char *frame, *suffix, *picker, *cols[2], *cells[2][3]; };
    const Side sides[2] = {
        {"frame", "Input", "comboBox_INCH", {"gridWidget_54", "gridWidget_55"},
         {{"widget_157", "vumeter_in_L", "widget_159"}, {"widget_160", "vumeter_in_R", "widget_162"}}},
        {"frame_3", "Output", "comboBox_OUTCH", {"gridWidget_56", "gridWidget_57"},
         {{"widget_163", "vumeter_out_L", "widget_165"}, {"widget_166", "vumeter_out_R", "widget_168"}}},
    };
    for (const Side &s : sides) {
        w << QString("%1 QFrame MainView 90x380-90x380").arg(s.frame);
        w << QString("%1 DComboBox %2 80x30-80x30").arg(s.picker, s.frame);
        // Each pattern takes the suffix first, then gets the class, parent and size appended, e.g.
        // "toolButton_Mute_Output QToolButton frame_3 60x25-60x25".
        for (const char *b : {"toolButton_%1_enter", "toolButton_Mute_%1", "toolButton_PFL_%1"})
            w << QString(b).arg(s.suffix) + QString(" QToolButton %1 60x25-60x25").arg(s.frame);
        w << QString("label_%1_Vol QLabel %2 60x20-60x20").arg(s.suffix, s.frame);
        w << QString("horizontalSlider_%1 DSlider %2 60x100-60x296").arg(s.suffix, s.frame);
        for (int c = 0; c < 2; ++c) {
            // Names pair up by index: cols[c] is the parent of cells[c][0..2], and the middle cell
            // is the Vumeter2.
            w << QString("%1 QWidget %2 0x100-7x296").arg(s.cols[c], s.frame);
            w << QString("%1 QWidget %2").arg(s.cells[c][0], s.cols[c]);
            w << QString("%1 Vumeter2 %2 0x0-*x*").arg(s.cells[c][1], s.cols[c]);
            w << QString("%1 QWidget %2").arg(s.cells[c][2], s.cols[c]);
        }
    }
    return w;
}

// ---- the mono input editor form ----

QStringList inputViewLayouts()
{
    // Fixed rows: the title bar, the button strip with the routing buttons, and the five panels in
    // the scroll area's contents. The band and row layouts are added by the loops below.
    QStringList l = {
        "verticalLayout_25 V @InputView s2 m5,5,5,2 : horizontalLayout_8 frame scrollArea",
        "horizontalLayout_8 H : verticalLayout_12 label_title verticalLayout_24",
        "verticalLayout_12 V s10 : line_3 line_4 line_5",
        "verticalLayout_24 V s10 : line_6 line_7 line_8",
        "gridLayout G @frame s0 m0,0,0,0 : toolButton_Copy@0,0 toolButton_48V@0,1 ~100x20:EM@0,2 frame_2@0,3",
        "horizontalLayout_10 H @frame_2 s1 m1,1,1,1 : toolButton_to_L toolButton_to_R toolButton_to_SUB1 "
        "toolButton_to_SUB2 toolButton_to_SUB3 toolButton_to_SUB4 toolButton_to_SUB5 toolButton_to_SUB6 "
        "toolButton_to_SUB7 toolButton_to_SUB8",
        "horizontalLayout_24 H @scrollAreaWidgetContents s2 m2,2,2,2 : frame_CH frame_EQ frame_send frame_Gate "
        "frame_limiter",
        "verticalLayout_3 V @frame_CH m5,5,5,5 : ~20x74:ME verticalLayout verticalLayout_5 verticalLayout_11",
        "verticalLayout V s1 : horizontalLayout horizontalSlider_Gain",
        "horizontalLayout H s0 : label_T_GAIN_2 label_Gain",
        "verticalLayout_5 V s1 : horizontalLayout_9 horizontalSlider_Delay",
        "horizontalLayout_9 H s0 : label_T_Delay label_Delay",
        "verticalLayout_11 V s0 : horizontalLayout_27 horizontalSlider_Pan",
        "horizontalLayout_27 H s0 : label_PAN",
        "horizontalLayout_28 H @frame_EQ m5,5,5,5 : verticalLayout_18 ~100x20:EM horizontalLayout_23",
        "verticalLayout_18 V : horizontalLayout_3 ~20x40:ME verticalLayout_16 verticalLayout_17",
        "horizontalLayout_3 H : label_T_EQ toolButton_eq_sw",
        "verticalLayout_16 V s1 : horizontalLayout_21 horizontalSlider_LCut",
        "horizontalLayout_21 H s0 : label_T_HPF label_LCut comboBox_L",
        "verticalLayout_17 V s1 m-,-,-,0 : horizontalLayout_22 horizontalSlider_HCut",
        "horizontalLayout_22 H s0 : label_T_LPF label_HCut comboBox_H",
        "horizontalLayout_23 H s6 : verticalLayout_14 frame_EQ1 frame_EQ2 frame_EQ3 frame_EQ5",
        "verticalLayout_14 V s15 m0,0,0,12 : ~20x40:ME label_T_GAIN label_T_FREQ label_T_Q",
        "verticalLayout_4 V @frame_send m5,5,5,5 : label_T_SEND ~20x54:ME horizontalLayout_2",
        "horizontalLayout_2 H : verticalLayout_36 verticalLayout_2",
        "verticalLayout_36 V : verticalLayout_37 verticalLayout_38 verticalLayout_46 verticalLayout_47",
        "verticalLayout_2 V : ~20x40:ME verticalLayout_39 verticalLayout_40",
        "verticalLayout_26 V @frame_Gate m5,5,5,5 : horizontalLayout_29 ~20x54:ME verticalLayout_27 "
        "verticalLayout_28 verticalLayout_29 verticalLayout_30",
        "horizontalLayout_29 H : label_T_GATE toolButton_gate_sw",
        "verticalLayout_23 V @frame_limiter m5,5,5,5 : horizontalLayout_26 ~20x54:ME verticalLayout_19 "
        "verticalLayout_20 verticalLayout_21 verticalLayout_22",
        "horizontalLayout_26 H : label_T_COMP toolButton_comp_sw",
    };
    // Bands: frame, its layouts, number label; bands 1 and 4 carry a peak and a shelf row.
    struct Band { int n; const char *frame, *outer, *inner, *number, *peakRow, *shelfRow, *peak, *shelf; };
    // Band 4 lives in frame_EQ5 and takes label_26, but its controls are numbered by n, so its
    // slider is horizontalSlider_DB4.
    const Band bands[4] = {
        {1, "frame_EQ1", "horizontalLayout_17", "verticalLayout_7", "label_18", "horizontalLayout_7",
         "horizontalLayout_4", "toolButton_pass1", "toolButton_ls1"},
        {2, "frame_EQ2", "horizontalLayout_5", "verticalLayout_8", "label_19", nullptr, nullptr, nullptr, nullptr},
        {3, "frame_EQ3", "horizontalLayout_6", "verticalLayout_9", "label_20", nullptr, nullptr, nullptr, nullptr},
        {4, "frame_EQ5", "horizontalLayout_34", "verticalLayout_13", "label_26", "horizontalLayout_35",
         "horizontalLayout_36", "toolButton_pass5", "toolButton_ls5"},
    };
    for (const Band &b : bands) {
        // For band 4 this gives "horizontalLayout_34 H @frame_EQ5 m4,4,4,4 : verticalLayout_13
        // horizontalSlider_DB4".
        l << QString("%1 H @%2 m4,4,4,4 : %3 horizontalSlider_DB%4").arg(b.outer, b.frame, b.inner).arg(b.n);
        QString inner = QString("%1 V : %2 ~50x13:ME").arg(b.inner, b.number);
        // Only bands 1 and 4 insert their two button rows between the spacer and the edits. Band 2
        // ends as "verticalLayout_8 V : label_19 ~50x13:ME lineEdit_EQ_DB2 lineEdit_EQ_Freq2
        // doubleSpinBox_Q2".
        if (b.peakRow) {
            inner += QString(" %1 %2").arg(b.peakRow, b.shelfRow);
            l << QString("%1 H : ~18x20:EM %2 ~18x20:EM").arg(b.peakRow, b.peak);
            l << QString("%1 H : ~18x20:EM %2 ~18x20:EM").arg(b.shelfRow, b.shelf);
        }
        l << inner + QString(" lineEdit_EQ_DB%1 lineEdit_EQ_Freq%1 doubleSpinBox_Q%1").arg(b.n);
    }
    // Send, gate and compressor rows: caption and value over the slider.
    struct Row { const char *vertical, *horizontal, *caption, *value, *button, *slider; };
    // Four effect sends and two aux sends, then four gate and four compressor settings; button is
    // set only for the two aux rows.
    const Row rows[14] = {
        {"verticalLayout_37", "horizontalLayout_39", "label_T_Fx1", "label_EFF_VOL_SEND", nullptr, "horizontalSlider_EFF1_VOL_SEND"},
        {"verticalLayout_38", "horizontalLayout_40", "label_T_Fx2", "label_EFF2_VOL_SEND", nullptr, "horizontalSlider_EFF2_VOL_SEND"},
        {"verticalLayout_46", "horizontalLayout_47", "label_T_Fx3", "label_EFF3_VOL_SEND", nullptr, "horizontalSlider_EFF3_VOL_SEND"},
        {"verticalLayout_47", "horizontalLayout_48", "label_T_Fx4", "label_EFF4_VOL_SEND", nullptr, "horizontalSlider_EFF4_VOL_SEND"},
        {"verticalLayout_39", "horizontalLayout_41", "label_T_AUX1", "label_AUX1_VOL", "toolButton_auxiliary_Fader1", "horizontalSlider_AUX1_VOL_SEND"},
        {"verticalLayout_40", "horizontalLayout_42", "label_T_AUX2", "label_AUX2_VOL", "toolButton_auxiliary_Fader2", "horizontalSlider_AUX2_VOL_SEND"},
        {"verticalLayout_27", "horizontalLayout_30", "label_T_ATTACK", "label_Start_time_Gate", nullptr, "horizontalSlider_Start_time_Gate"},
        {"verticalLayout_28", "horizontalLayout_31", "label_T_RELEASE", "label_release_Gate", nullptr, "horizontalSlider_release_Gate"},
        {"verticalLayout_29", "horizontalLayout_32", "label_T_LIMIT", "label_Limiter_Gate", nullptr, "horizontalSlider_Limiter_Gate"},
        {"verticalLayout_30", "horizontalLayout_33", "label_T_HOLD", "label_Hold", nullptr, "horizontalSlider_Hold"},
        {"verticalLayout_19", "horizontalLayout_13", "label_T_ATTACK_2", "label_Start_time_Comp", nullptr, "horizontalSlider_Start_time"},
        {"verticalLayout_20", "horizontalLayout_14", "label_T_RELEASE_2", "label_release_Comp", nullptr, "horizontalSlider_release"},
        {"verticalLayout_21", "horizontalLayout_15", "label_T_LIMIT_2", "label_Limiter_Comp", nullptr, "horizontalSlider_Limiter"},
        {"verticalLayout_22", "horizontalLayout_16", "label_T_RATIO", "label_ratio_Comp", nullptr, "horizontalSlider_ratio"},
    };
    for (const Row &r : rows) {
        l << QString("%1 V s1 : %2 %3").arg(r.vertical, r.horizontal, r.slider);
        // The aux rows end with their button, e.g. "horizontalLayout_41 H s0 : label_T_AUX1
        // label_AUX1_VOL toolButton_auxiliary_Fader1".
        l << QString("%1 H s0 : %2 %3").arg(r.horizontal, r.caption, r.value) + (r.button ? QString(" ") + r.button : QString());
    }
    return l;
}

QStringList inputViewWidgets()
{
    // scrollAreaWidgetContents has qt_scrollarea_viewport as parent, the viewport a QScrollArea
    // places between itself and its widget.
    QStringList w = {
        "label_title QLabel InputView 150x30-150x30",
        "frame QFrame InputView 0x36-*x36",
        "toolButton_Copy QToolButton frame 80x30-80x30",
        "toolButton_48V QToolButton frame 80x30-80x30",
        "frame_2 QFrame frame 500x30-500x35",
        "scrollArea QScrollArea InputView 0x295-*x295",
        "scrollAreaWidgetContents QWidget qt_scrollarea_viewport 0x275-*x*",
        "frame_CH QFrame scrollAreaWidgetContents 230x275-230x275",
        "label_T_GAIN_2 QLabel frame_CH 0x0-40x20",
        "label_Gain QLabel frame_CH 0x20-*x20",
        "horizontalSlider_Gain DSlider frame_CH 200x20-300x20",
        "label_T_Delay QLabel frame_CH 0x0-40x20",
        "label_Delay QLabel frame_CH 0x20-*x20",
        "horizontalSlider_Delay DSlider frame_CH 200x20-300x20",
        "label_PAN QLabel frame_CH 50x20-2000x20",
        "horizontalSlider_Pan DSlider frame_CH 200x0-*x*",
        "frame_EQ QFrame scrollAreaWidgetContents 858x275-858x275",
        "label_T_EQ QLabel frame_EQ 80x30-40x30",
        "toolButton_eq_sw QToolButton frame_EQ 50x30-50x30",
        "label_T_HPF QLabel frame_EQ 40x0-40x20",
        "label_LCut QLabel frame_EQ",
        "comboBox_L DComboBox frame_EQ 110x20-110x20",
        "horizontalSlider_LCut DSlider frame_EQ 225x20-225x20",
        "label_T_LPF QLabel frame_EQ 40x0-40x20",
        "label_HCut QLabel frame_EQ",
        "comboBox_H DComboBox frame_EQ 110x20-110x20",
        "horizontalSlider_HCut DSlider frame_EQ 225x20-225x20",
        "label_T_GAIN QLabel frame_EQ",
        "label_T_FREQ QLabel frame_EQ",
        "label_T_Q QLabel frame_EQ",
        "frame_send QFrame scrollAreaWidgetContents 448x275-672x275",
        "label_T_SEND QLabel frame_send 400x30-800x30",
        "frame_Gate QFrame scrollAreaWidgetContents 272x275-272x275",
        "label_T_GATE QLabel frame_Gate 150x30-300x30",
        "toolButton_gate_sw QToolButton frame_Gate 50x30-50x30",
        "frame_limiter QFrame scrollAreaWidgetContents 272x275-272x275",
        "label_T_COMP QLabel frame_limiter 150x30-300x30",
        "toolButton_comp_sw QToolButton frame_limiter 50x30-50x30",
    };
    // Six rules: line_3 to line_5 sit left of the title and line_6 to line_8 right of it, per the
    // layouts table.
    for (int i = 3; i <= 8; ++i)
        w << QString("line_%1 QFrame InputView 0x3-*x3").arg(i);
    w << "toolButton_to_L QToolButton frame_2 50x30-50x30" << "toolButton_to_R QToolButton frame_2 50x30-50x30";
    for (int i = 1; i <= 8; ++i)
        w << QString("toolButton_to_SUB%1 QToolButton frame_2 50x30-50x30").arg(i);
    const char *frames[4] = {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"};
    const char *numbers[4] = {"label_18", "label_19", "label_20", "label_26"};
    // The loop index gives the number: b = 3 pairs frame_EQ5 and label_26 with lineEdit_EQ_DB4 and
    // horizontalSlider_DB4.
    for (int b = 0; b < 4; ++b) {
        w << QString("%1 QFrame frame_EQ 98x250-98x250").arg(frames[b]);
        w << QString("%1 QLabel %2 30x30-30x30").arg(numbers[b], frames[b]);
        w << QString("lineEdit_EQ_DB%1 QLineEdit %2 60x20-60x20").arg(b + 1).arg(frames[b]);
        w << QString("lineEdit_EQ_Freq%1 QLineEdit %2 60x20-60x20").arg(b + 1).arg(frames[b]);
        w << QString("doubleSpinBox_Q%1 DDoubleSpinBox %2 0x0-*x*").arg(b + 1).arg(frames[b]);
        w << QString("horizontalSlider_DB%1 DSlider %2 0x200-20x200").arg(b + 1).arg(frames[b]);
    }
    // The peak and shelf buttons of bands 1 and 4 all get the same 30x30 pair.
    for (const char *b : {"toolButton_pass1 QToolButton frame_EQ1", "toolButton_ls1 QToolButton frame_EQ1",
                          "toolButton_pass5 QToolButton frame_EQ5", "toolButton_ls5 QToolButton frame_EQ5"})
        w << QString(b) + " 30x30-30x30";
    // The same names as the first six rows of inputViewLayouts' row table: caption, value label
    // and slider, all parented to frame_send.
    const char *sends[6][3] = {
        {"label_T_Fx1", "label_EFF_VOL_SEND", "horizontalSlider_EFF1_VOL_SEND"},
        {"label_T_Fx2", "label_EFF2_VOL_SEND", "horizontalSlider_EFF2_VOL_SEND"},
        {"label_T_Fx3", "label_EFF3_VOL_SEND", "horizontalSlider_EFF3_VOL_SEND"},
        {"label_T_Fx4", "label_EFF4_VOL_SEND", "horizontalSlider_EFF4_VOL_SEND"},
        {"label_T_AUX1", "label_AUX1_VOL", "horizontalSlider_AUX1_VOL_SEND"},
        {"label_T_AUX2", "label_AUX2_VOL", "horizontalSlider_AUX2_VOL_SEND"},
    };
    for (int r = 0; r < 6; ++r) {
        w << QString("%1 QLabel frame_send 80x0-80x20").arg(sends[r][0]);
        // The four effect-send value labels take 160 after the dash, and the two aux ones take
        // 110.
        w << QString("%1 QLabel frame_send 20x20-%2x20").arg(sends[r][1]).arg(r < 4 ? 160 : 110);
        w << QString("%1 DSlider frame_send 210x20-210x20").arg(sends[r][2]);
    }
    w << "toolButton_auxiliary_Fader1 QToolButton frame_send 50x20-50x20"
      << "toolButton_auxiliary_Fader2 QToolButton frame_send 50x20-50x20";
    // Gate rows sit in frame_Gate and compressor rows in frame_limiter, matching the last eight
    // rows of the layouts' row table.
    const char *dyn[8][4] = {
        {"frame_Gate", "label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate"},
        {"frame_Gate", "label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate"},
        {"frame_Gate", "label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate"},
        {"frame_Gate", "label_T_HOLD", "label_Hold", "horizontalSlider_Hold"},
        {"frame_limiter", "label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time"},
        {"frame_limiter", "label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release"},
        {"frame_limiter", "label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter"},
        {"frame_limiter", "label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio"},
    };
    for (const auto &d : dyn) {
        w << QString("%1 QLabel %2 80x0-80x20").arg(d[1], d[0]);
        w << QString("%1 QLabel %2 0x20-*x20").arg(d[2], d[0]);
        w << QString("%1 DSlider %2 250x20-300x20").arg(d[3], d[0]);
    }
    return w;
}

template <class T>
T *child(QWidget *root, const char *name)
{
    // findChild searches all descendants by class and object name, and gives nullptr when none
    // matches.
    return root->findChild<T *>(QLatin1String(name));
}

} // namespace

// Builds each form on a fresh plain QWidget per test function and compares it with the tables
// above through the formcheck helpers. The same table functions feed both the tree and census
// tests, so an edit to a table is checked both ways.
class TstChannelForms : public QObject
{
    Q_OBJECT

private slots:
    void mainViewTree_data();
    void mainViewTree();
    void mainViewCensus();
    void mainViewProperties();
    void mainViewSheets_data();
    void mainViewSheets();
    void mainViewTexts();
    void mainViewGeometry();

    void inputViewTree_data();
    void inputViewTree();
    void inputViewCensus();
    void inputViewControls_data();
    void inputViewControls();
    void inputViewButtonsAndEdits();
    void inputViewSheets_data();
    void inputViewSheets();
    void inputViewFonts();
    void inputViewTexts();
    void inputViewGeometry();
    void keptObjectName();

private:
    struct MainPage {
        // page is declared before ui, so it exists when the constructor builds the form into it.
        // The widgets setupUi creates become its children and go with it.
        QWidget page;
        Ui_MainView ui;
        MainPage() { ui.setupUi(&page); }
    };
    struct InputPage {
        QWidget page;
        Ui_InputView ui;
        InputPage() { ui.setupUi(&page); }
    };
};

void TstChannelForms::mainViewTree_data()
{
    // mainViewCensus reads the same two tables, so a row added here must also fit the counts
    // there.
    addTreeRows(mainViewLayouts(), mainViewWidgets());
}

void TstChannelForms::mainViewTree()
{
    MainPage p;
    // An empty result means every row matched; otherwise the text becomes the failure message.
    const QString fault = treeRowFault(&p.page);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The set-up form holds exactly the objects of the tables, by class.
void TstChannelForms::mainViewCensus()
{
    MainPage p;
    // The built census is first compared with the one the tables imply, then with fixed counts
    // that sum to 69. For example, the 14 QWidget are widget_EQ_Frame, widget_control and six per
    // side (two meter columns and their four plain cells). The 7 QToolButton are the reset button
    // plus three per side.
    const QMap<QString, int> n = builtCensus(&p.page).byClass;
    const QString difference = censusDifference(n, census(mainViewWidgets(), mainViewLayouts()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QMap<QString, int> expected = {
        {"QVBoxLayout", 8}, {"QHBoxLayout", 6}, {"QGridLayout", 6}, {"QSpacerItem", 6}, {"QWidget", 14},
        {"QFrame", 5}, {"QToolButton", 7}, {"QLabel", 2}, {"QProgressBar", 6}, {"DComboBox", 2},
        {"DSlider", 2}, {"Vumeter2", 4}, {"Chartview", 1},
    };
    QCOMPARE(n, expected);
    QCOMPARE(censusTotal(n), 69);
}

void TstChannelForms::mainViewProperties()
{
    MainPage p;
    QWidget *w = &p.page;
    // Both faders are vertical despite their horizontalSlider names.
    for (const char *name : {"horizontalSlider_Input", "horizontalSlider_Output"}) {
        auto *fader = child<DSlider>(w, name);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 250);
        QCOMPARE(fader->value(), 50);   // the range is set first, so the value holds
        QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(fader->sizeIncrement(), QSize(20, 0));
    }
    struct Bar { const char *name; int min, max; };
    // Each side's three bars split 0..127 into 0..90, 90..120 and 120..127, and each starts at its
    // minimum.
    const Bar bars[] = {{"progressBar_L3", 120, 127}, {"progressBar_L2", 90, 120}, {"progressBar_L1", 0, 90},
                        {"progressBar_R3", 120, 127}, {"progressBar_R2", 90, 120}, {"progressBar_R1", 0, 90}};
    for (const Bar &b : bars) {
        auto *bar = child<QProgressBar>(w, b.name);
        QCOMPARE(bar->minimum(), b.min);
        QCOMPARE(bar->maximum(), b.max);
        QCOMPARE(bar->value(), b.min);
        QCOMPARE(bar->orientation(), Qt::Vertical);
        QCOMPARE(bar->alignment(), Qt::AlignCenter);
        QVERIFY(bar->isTextVisible());
        QVERIFY(!bar->invertedAppearance());
        QCOMPARE(bar->textDirection(), QProgressBar::BottomToTop);
        QCOMPARE(bar->format(), QString());
        QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(bar->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }
    // Both channel pickers start on their first item with a 10-point font.
    for (const char *name : {"comboBox_INCH", "comboBox_OUTCH"}) {
        auto *picker = child<QComboBox>(w, name);
        QCOMPARE(picker->currentIndex(), 0);
        QCOMPARE(picker->font().pointSize(), 10);
        QCOMPARE(picker->focusPolicy(), Qt::StrongFocus);
    }
    // 18 input and 7 output channels, the lists mainViewTexts checks item by item.
    QCOMPARE(child<QComboBox>(w, "comboBox_INCH")->count(), 18);
    QCOMPARE(child<QComboBox>(w, "comboBox_OUTCH")->count(), 7);
    auto *reset = child<QToolButton>(w, "toolButton_Reset");
    QCOMPARE(reset->font().pointSize(), 11);
    QVERIFY(reset->font().bold());
    QCOMPARE(reset->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(reset->arrowType(), Qt::NoArrow);
    // One button of each kind is sampled across both sides for a fixed height and no arrow.
    for (const char *name : {"toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Output"}) {
        auto *b = child<QToolButton>(w, name);
        QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(b->arrowType(), Qt::NoArrow);
    }
    for (const char *name : {"label_Input_Vol", "label_Output_Vol"}) {
        QCOMPARE(child<QLabel>(w, name)->text(), QString());
        QCOMPARE(child<QLabel>(w, name)->alignment(), Qt::AlignCenter);
    }
    // The two side panels are raised styled panels, while the level-bar holder and both bar
    // holders draw no frame.
    for (const char *name : {"frame", "frame_3"}) {
        QCOMPARE(child<QFrame>(w, name)->frameShape(), QFrame::StyledPanel);
        QCOMPARE(child<QFrame>(w, name)->frameShadow(), QFrame::Raised);
    }
    for (const char *name : {"frame_LR", "progressBar_L", "progressBar_R"}) {
        QCOMPARE(child<QFrame>(w, name)->frameShape(), QFrame::NoFrame);
        QCOMPARE(child<QFrame>(w, name)->frameShadow(), QFrame::Raised);
    }
    QCOMPARE(child<QWidget>(w, "widget_EQ_View")->sizeIncrement(), QSize(0, 300));
    // Rows 4 : 7 : 3 beside each meter.
    for (const char *name : {"gridLayout_91", "gridLayout_92", "gridLayout_93", "gridLayout_94"}) {
        auto *grid = w->findChild<QGridLayout *>(QLatin1String(name));
        QCOMPARE(grid->rowStretch(0), 4);
        QCOMPARE(grid->rowStretch(1), 7);
        QCOMPARE(grid->rowStretch(2), 3);
    }
    // The form leaves widget_control empty: no layout and no child widgets, only its sheet.
    QVERIFY(child<QWidget>(w, "widget_control")->layout() == nullptr);
    QVERIFY(child<QWidget>(w, "widget_control")->findChildren<QWidget *>().isEmpty());
}

void TstChannelForms::mainViewSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");
    // One sheet shared by both channel pickers, which also ends widget_control's own sheet.
    const QString picker = "QComboBox { border-radius:4px; padding: 1px 2px 1px 2px; color: rgb(150,150, 150); border: "
                           "1px solid rgb(50,50,50); } QComboBox:!editable { background-color: rgb(0, 47, 83); } "
                           "QComboBox:!editable:hover { background-color: rgb(0, 56, 100); } QComboBox:!editable:on { "
                           "background-color: rgb(0, 47, 83); } QComboBox:on { padding-top: 3px; padding-left: 4px; } "
                           "QComboBox::down-arrow:on { top: 1px; left: 1px; } QComboBox::drop-down { subcontrol-origin: "
                           "padding; subcontrol-position: top right; width: 20px; border-top-right-radius: 3px; "
                           "border-bottom-right-radius: 3px; } QComboBox::down-arrow { border-image: "
                           "url(:/new/prefix1/image/arrow_sans_down_black.png); } QComboBox QAbstractItemView { border: "
                           "2px solid darkgray; selection-background-color: lightgray; border-radius:3px; }";
    const QString frame = "QFrame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }";
    const QString fader = "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 20 0px; } "
                          "QSlider::handle:vertical { height:40px; width:10px; margin: -20 -11px; border-image: "
                          "url(:/new/prefix1/image/Fader.png); } QSlider::handle:vertical:focus { border-image: "
                          "url(:/new/prefix1/image/Fader_hover .png); } QSlider::handle:vertical:hover { border-image: "
                          "url(:/new/prefix1/image/Fader_hover .png); }";
    const QString mute = "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: "
                         "rgb(229, 74, 74); } QToolButton:hover { background-color: rgb(255, 79, 79); } QToolButton:pressed "
                         "{ background-color: rgba(221, 242, 255,0); }";
    const QString pfl = "QToolButton { border: 1px solid gray; border-radius: 3px; color: rgb(0, 0,0); background-color: "
                        "rgb(223, 223, 89); } QToolButton:hover { background-color: rgb(241, 241, 96); } QToolButton:pressed "
                        "{ background-color: rgba(221, 242, 255,0); }";
    const QString enter = "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: rgb(150,150, 150); "
                          "background-color: rgb(0, 47, 83); } QToolButton:hover { background-color: rgb(0, 56, 100); } "
                          "QToolButton:pressed { background-color: rgb(0, 56, 100); }";
    const QString level = "QLabel { border:1px solid rgb(194, 194, 194); color:rgb(255,255,255); border-radius:2px; }";
    // Each row pairs an object name with its exact sheet; the left progress bar rows stand for the
    // right bars too.
    const struct { const char *name; QString sheet; } rows[] = {
        {"MainView", "QWidget#MainView { background-color: rgb(60, 60, 60); } QLineEdit { border:1px solid rgb(194, "
                     "194, 194); border-radius:2px; } QLineEdit:hover,QLineEdit:focus { border:1px solid rgb(0, 179, "
                     "255); border-radius:2px; }"},
        {"widget_EQ_Frame", "QWidget#widget_EQ_Frame{ background-color: rgb(60, 60,60); border:1px solid "
                            "rgb(100,100,100); border-radius:6px; }"},
        {"widget_EQ_View", "background-color: rgb(0, 0, 0);"},
        {"toolButton_Reset", "QToolButton { border: 1px solid rgba(255,255,255,30); border-radius: 3px; color: "
                             "rgba(255,255,255,180); background-color: rgba(255,255,255,30); } QToolButton:hover { border: "
                             "1px solid rgba(255,255,255,180); background-color: rgba(255,255,255,200); color: rgb(0, 0, 0); "
                             "} QToolButton:pressed { border: 1px solid rgba(255,255,255,180); background-color: "
                             "rgba(255,255,255,200); color: rgb(0,0,0); }"},
        {"frame", "QFrame#frame{ background-color: rgb(60, 60,60); border:1px solid rgb(100,100,100); border-radius:6px; }"},
        {"comboBox_INCH", picker}, {"comboBox_OUTCH", picker},
        {"toolButton_Input_enter", enter}, {"toolButton_Output_enter", enter},
        {"toolButton_Mute_Input", mute}, {"toolButton_Mute_Output", mute},
        {"toolButton_PFL_Input", pfl}, {"toolButton_PFL_Output", pfl},
        {"label_Input_Vol", level}, {"label_Output_Vol", level},
        {"horizontalSlider_Input", fader}, {"horizontalSlider_Output", fader},
        {"widget_control", "QWidget#widget_control{ background-color: rgb(60, 60,60); border:1px solid "
                           "rgb(100,100,100); border-radius:6px; } " + picker},
        {"frame_3", frame}, {"frame_LR", frame},
        {"progressBar_L", "QFrame { border:0px; }"}, {"progressBar_R", "QFrame { border:0px; }"},
        {"progressBar_L3", "QProgressBar { text-align: center; border: 1px solid grey; border-top-right-radius: 7px; "
                           "border-top-left-radius: 7px; border-bottom:0px; background-color: rgba(255, 0, 0,50); } "
                           "QProgressBar::chunk { background-color: rgb(220, 0, 0); border-top-right-radius: 6px; "
                           "border-top-left-radius: 6px; }"},
        {"progressBar_L2", "QProgressBar { text-align: center; border: 1px solid grey; border-top:0px; "
                           "border-bottom:0px; border-radius: 0px; background-color: rgba(255, 255, 0,50); } "
                           "QProgressBar::chunk { background-color: rgb(220, 220, 0); }"},
        {"progressBar_L1", "QProgressBar { text-align: center; border: 1px solid grey; border-radius: 0px; "
                           "border-top:0px; background-color: rgba(0, 255, 0 , 50); } QProgressBar::chunk { "
                           "background-color: rgb(0, 220, 0); }"},
        {"vumeter_in_L", QString()}, {"gridWidget_54", QString()},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.sheet;
}

void TstChannelForms::mainViewSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, sheet);
    MainPage p;
    auto *w = qobject_cast<QWidget *>(byName(&p.page, name));
    QVERIFY(w);
    // Both sheets pass through folded before comparing, so only what folded keeps has to match.
    QCOMPARE(folded(w->styleSheet()), folded(sheet));
    if (name == "progressBar_L3" || name == "progressBar_L2" || name == "progressBar_L1") {
        // Replacing _L turns progressBar_L3 into progressBar_R3, whose sheet must equal the left
        // one.
        const QString right = QString(name).replace("_L", "_R");
        QCOMPARE(folded(child<QWidget>(&p.page, qPrintable(right))->styleSheet()), folded(sheet));
    }
}

void TstChannelForms::mainViewTexts()
{
    MainPage p;
    QWidget *w = &p.page;
    QCOMPARE(w->windowTitle(), QString("Form"));
    // The form's texts are its Chinese source strings.
    QCOMPARE(child<QToolButton>(w, "toolButton_Reset")->text(), QString("重置"));
    for (const char *side : {"Input", "Output"}) {
        QCOMPARE(child<QToolButton>(w, qPrintable(QString("toolButton_%1_enter").arg(side)))->text(), QString("进入"));
        QCOMPARE(child<QToolButton>(w, qPrintable(QString("toolButton_Mute_%1").arg(side)))->text(), QString("静音"));
        QCOMPARE(child<QToolButton>(w, qPrintable(QString("toolButton_PFL_%1").arg(side)))->text(), QString("监听"));
    }
    const QStringList inputs = {"通道1", "通道2", "通道3", "通道4", "通道5", "通道6", "通道7", "通道8", "通道9",
                                "通道10", "通道11", "通道12", "立体声1", "立体声2", "立体声3", "数字", "效果1", "效果2"};
    const QStringList outputs = {"主通道", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6", "辅助7/8"};
    // Item texts must match in order as well as in content.
    QCOMPARE(itemTexts(child<QComboBox>(w, "comboBox_INCH")), inputs);
    QCOMPARE(itemTexts(child<QComboBox>(w, "comboBox_OUTCH")), outputs);
}

void TstChannelForms::mainViewGeometry()
{
    MainPage p;
    // The form's designed size, read before showing.
    QCOMPARE(p.page.size(), QSize(958, 656));
    p.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    // At 958 x 656 the spare width goes to the editor host, the spare height to the chart.
    QCOMPARE(child<QWidget>(&p.page, "widget_control")->width(), 690 + 22);
    QCOMPARE(child<QWidget>(&p.page, "widget_EQ_Frame")->height(), 200 + 64);
    QCOMPARE(child<QWidget>(&p.page, "frame")->size(), QSize(90, 380));
    QCOMPARE(p.page.minimumSizeHint(), QSize(936, 592));
    p.page.resize(1200, 800);
    QCoreApplication::processEvents();
    // Widening by 242 (1200 - 958) adds all of it to widget_control, while the fixed-size side
    // frames keep 50 by 380.
    QCOMPARE(child<QWidget>(&p.page, "widget_control")->width(), 690 + 22 + 242);
    QCOMPARE(child<QWidget>(&p.page, "frame_LR")->size(), QSize(50, 380));
}

// ---- the mono input editor form ----

void TstChannelForms::inputViewTree_data()
{
    // Same check as the channel page, against the mono input editor's tables.
    addTreeRows(inputViewLayouts(), inputViewWidgets());
}

void TstChannelForms::inputViewTree()
{
    InputPage p;
    const QString fault = treeRowFault(&p.page);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstChannelForms::inputViewCensus()
{
    InputPage p;
    const QMap<QString, int> n = builtCensus(&p.page).byClass;
    const QString difference = censusDifference(n, census(inputViewWidgets(), inputViewLayouts()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The counts sum to 218. For instance, the 23 DSlider are five channel and filter sliders,
    // four band sliders, six sends and eight gate and compressor sliders. The 21 QToolButton are
    // twelve copy, 48V and routing buttons, three on/off switches, four band buttons and two aux
    // buttons.
    const QMap<QString, int> expected = {
        {"QLabel", 49}, {"DSlider", 23}, {"QToolButton", 21}, {"QFrame", 17}, {"QLineEdit", 8},
        {"DDoubleSpinBox", 4}, {"DComboBox", 2}, {"QScrollArea", 1}, {"QWidget", 1}, {"QHBoxLayout", 36},
        {"QVBoxLayout", 34}, {"QGridLayout", 1}, {"QSpacerItem", 21},
    };
    QCOMPARE(n, expected);
    QCOMPARE(censusTotal(n), 218);
    QCOMPARE(p.ui.scrollArea->widget(), p.ui.scrollAreaWidgetContents);
    // The contents start at the scroll origin, not scrolled.
    QCOMPARE(p.ui.scrollAreaWidgetContents->geometry().topLeft(), QPoint(0, 0));
}

void TstChannelForms::inputViewControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("page");
    // Every slider has minimum 0; only the two attack sliders have single step 0 and page step 1.
    const struct { const char *name; Qt::Orientation o; int max, value, single, page; } rows[] = {
        {"horizontalSlider_Gain", Qt::Horizontal, 73, 0, 1, 10},
        {"horizontalSlider_Delay", Qt::Horizontal, 100, 0, 1, 10},
        {"horizontalSlider_Pan", Qt::Horizontal, 200, 50, 1, 10},
        {"horizontalSlider_LCut", Qt::Horizontal, 1000, 0, 1, 10},
        {"horizontalSlider_HCut", Qt::Horizontal, 1000, 0, 1, 10},
        {"horizontalSlider_DB1", Qt::Vertical, 240, 50, 1, 10},
        {"horizontalSlider_DB2", Qt::Vertical, 240, 50, 1, 10},
        {"horizontalSlider_DB3", Qt::Vertical, 240, 50, 1, 10},
        {"horizontalSlider_DB4", Qt::Vertical, 240, 50, 1, 10},
        {"horizontalSlider_EFF1_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_EFF2_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_EFF3_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_EFF4_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_AUX1_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_AUX2_VOL_SEND", Qt::Horizontal, 250, 0, 1, 10},
        {"horizontalSlider_Start_time_Gate", Qt::Horizontal, 127, 0, 0, 1},
        {"horizontalSlider_Start_time", Qt::Horizontal, 127, 0, 0, 1},
        {"horizontalSlider_release_Gate", Qt::Horizontal, 127, 0, 1, 10},
        {"horizontalSlider_Hold", Qt::Horizontal, 127, 0, 1, 10},
        {"horizontalSlider_release", Qt::Horizontal, 127, 0, 1, 10},
        {"horizontalSlider_Limiter_Gate", Qt::Horizontal, 32, 0, 1, 10},
        {"horizontalSlider_Limiter", Qt::Horizontal, 56, 0, 1, 10},
        {"horizontalSlider_ratio", Qt::Horizontal, 100, 0, 1, 10},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << int(r.o) << r.max << r.value << r.single << r.page;
}

void TstChannelForms::inputViewControls()
{
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, single);
    QFETCH(int, page);
    InputPage p;
    // The expected settings put minimum 0 between orientation and maximum.
    const QString fault = sliderFault(p.page.findChild<DSlider *>(name),
                                      {Qt::Orientation(orientation), 0, maximum, value, single, page});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstChannelForms::inputViewButtonsAndEdits()
{
    InputPage p;
    QWidget *w = &p.page;
    const QList<QToolButton *> buttons = w->findChildren<QToolButton *>();
    // All 21 buttons are plain: not checkable, no icon, no menu.
    QCOMPARE(buttons.size(), 21);
    for (QToolButton *b : buttons) {
        QVERIFY2(!b->isCheckable(), qPrintable(b->objectName()));
        QVERIFY(b->icon().isNull());
        QVERIFY(!b->menu());
    }
    for (int b = 1; b <= 4; ++b) {
        const QString qFault = qBoxFault(child<QDoubleSpinBox>(w, qPrintable(QString("doubleSpinBox_Q%1").arg(b))));
        QVERIFY2(qFault.isEmpty(), qPrintable(qFault));
        auto *gain = child<QLineEdit>(w, qPrintable(QString("lineEdit_EQ_DB%1").arg(b)));
        QCOMPARE(gain->maxLength(), 5);
        QCOMPARE(gain->alignment(), Qt::AlignCenter);
        QVERIFY(gain->text().isEmpty());
        auto *freq = child<QLineEdit>(w, qPrintable(QString("lineEdit_EQ_Freq%1").arg(b)));
        // 32767 is QLineEdit's default maximum length, so the frequency edits are unlimited,
        // unlike the five-character gain edits.
        QCOMPARE(freq->maxLength(), 32767);
        QCOMPARE(freq->alignment(), Qt::AlignCenter);
    }
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *c = child<QComboBox>(w, name);
        // Seven filter types, the list inputViewTexts checks by name.
        QCOMPARE(c->count(), 7);
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(c->font().pointSize(), 10);
        QCOMPARE(c->focusPolicy(), Qt::StrongFocus);
    }
    // Only the low-cut picker is checked for these three properties.
    auto *low = child<QComboBox>(w, "comboBox_L");
    QCOMPARE(low->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(low->insertPolicy(), QComboBox::InsertAtCurrent);
    QCOMPARE(low->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (int i = 3; i <= 8; ++i) {
        // The six rules between the title and the window edges are checked by ruleFault.
        const QString fault = ruleFault(child<QFrame>(w, qPrintable(QString("line_%1").arg(i))));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    for (const char *name : {"frame", "frame_2", "frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"}) {
        QCOMPARE(child<QFrame>(w, name)->frameShape(), QFrame::StyledPanel);
        QCOMPARE(child<QFrame>(w, name)->frameShadow(), QFrame::Raised);
    }
    // The scroll area is sunken and sizes its contents to fit, unlike the raised panels above.
    QCOMPARE(p.ui.scrollArea->frameShape(), QFrame::StyledPanel);
    QCOMPARE(p.ui.scrollArea->frameShadow(), QFrame::Sunken);
    QVERIFY(p.ui.scrollArea->widgetResizable());
    QCOMPARE(p.ui.scrollArea->alignment(), Qt::AlignCenter);
    // Title, pan, section and band-number labels are all centred.
    for (const char *name : {"label_title", "label_PAN", "label_T_EQ", "label_T_SEND", "label_18", "label_26"})
        QCOMPARE(child<QLabel>(w, name)->alignment(), Qt::AlignCenter);
}

void TstChannelForms::inputViewSheets_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sheet");
    // The base switch sheet; the small switches use it with the corner radius changed from 6px to
    // 3px.
    const QString large = "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, "
                          "118); } QToolButton:hover { background-color: rgb(125, 248, 123); } QToolButton:pressed { "
                          "background-color: rgba(230, 230, 230,0); }";
    const QString horizontal = "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
                               "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
                               "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png); }";
    // Both builders name the frame with #, so their rules style only that frame and not the frames
    // inside it.
    auto panel = [](const char *name) {
        return QString("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); border:1px solid "
                       "rgb(100,100,100); }").arg(name);
    };
    auto band = [](const char *name) {
        return QString("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }").arg(name);
    };
    QStringList largeNames = {"toolButton_48V", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"};
    for (int i = 1; i <= 8; ++i)
        largeNames << QString("toolButton_to_SUB%1").arg(i);
    // Caption and value labels of the channel, filter and send rows share one transparent
    // background.
    QStringList clear = {"label_T_GAIN_2", "label_Gain", "label_T_Delay", "label_Delay", "label_T_HPF", "label_LCut",
                         "label_T_LPF", "label_HCut", "label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4",
                         "label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND", "label_EFF4_VOL_SEND",
                         "label_T_AUX1", "label_AUX1_VOL", "label_T_AUX2", "label_AUX2_VOL"};
    QTest::newRow("lines") << QStringList{"line_3", "line_4", "line_5", "line_6", "line_7", "line_8"}
                           << QString("color: rgb(0, 0, 0);");
    QTest::newRow("title") << QStringList{"label_title"} << QString("QLabel{ border:0px; color: rgb(255, 255, 255); }");
    QTest::newRow("copy") << QStringList{"toolButton_Copy"}
                          << QString("QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; color: "
                                     "rgb(150,150, 150); background-color: rgb(0, 47, 83); } "
                                     "QToolButton::menu-indicator{image:None;} QToolButton:hover { background-color: "
                                     "rgb(0, 56, 100); } QToolButton:pressed { background-color: rgb(0, 56, 100); }");
    QTest::newRow("large switch") << largeNames << large;
    QTest::newRow("small switch") << QStringList{"toolButton_pass1", "toolButton_pass5", "toolButton_gate_sw",
                                                 "toolButton_comp_sw", "toolButton_auxiliary_Fader1",
                                                 "toolButton_auxiliary_Fader2"}
                                  << QString(large).replace("border-radius: 6px", "border-radius: 3px");
    QTest::newRow("shelf") << QStringList{"toolButton_ls1", "toolButton_ls5"}
                           << QString("QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
                                      "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: "
                                      "rgb(230, 230, 230); } QToolButton:pressed { background-color: rgba(230, 230, 230,0); }");
    QTest::newRow("routing strip") << QStringList{"frame_2"}
                                   << QString("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }");
    // The scroll area's sheet is inherited by every QLabel inside it, which is how most labels get
    // their grey text.
    QTest::newRow("scroll area") << QStringList{"scrollArea"} << QString("QLabel { color:rgb(150,150,150); }");
    QTest::newRow("contents") << QStringList{"scrollAreaWidgetContents"}
                              << QString("QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px "
                                         "rgb(0, 0, 0); }");
    QTest::newRow("frame_CH") << QStringList{"frame_CH"} << panel("frame_CH");
    QTest::newRow("frame_EQ") << QStringList{"frame_EQ"} << panel("frame_EQ");
    // The send, gate and compressor panels carry the horizontal slider rules after the panel
    // rules. Their own sliders therefore appear in the no-sheet row.
    QTest::newRow("frame_send") << QStringList{"frame_send"} << panel("frame_send") + " " + horizontal;
    QTest::newRow("frame_Gate") << QStringList{"frame_Gate"} << panel("frame_Gate") + " " + horizontal;
    QTest::newRow("frame_limiter") << QStringList{"frame_limiter"} << panel("frame_limiter") + " " + horizontal;
    QTest::newRow("horizontal sliders") << QStringList{"horizontalSlider_Gain", "horizontalSlider_Delay",
                                                       "horizontalSlider_LCut", "horizontalSlider_HCut"}
                                        << horizontal;
    QTest::newRow("pan") << QStringList{"horizontalSlider_Pan"}
                         << QString("QSlider::groove:horizontal { height:5px; background-color: rgba(255, 255, 255,0); } "
                                    "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
                                    "border-image: url(:/new/prefix1/image/button2.png); } QSlider::add-page:horizontal "
                                    "{ margin-left:11px; background-color: rgb(100, 100,100); border-radius:2px; } "
                                    "QSlider::sub-page:horizontal { margin-right:12px; background-color: rgb(100, "
                                    "100,100); border-radius:2px; }");
    // Each band frame gets the band rule with its own name after #.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        QTest::newRow(f) << QStringList{f} << band(f);
    QTest::newRow("band sliders") << QStringList{"horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3",
                                                 "horizontalSlider_DB4"}
                                  << QString("QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); "
                                             "border-radius:2px; margin: 15 0px; } QSlider::handle:vertical { "
                                             "height:30px; width:10px; margin: -15 -7px; border-image: "
                                             "url(:/new/prefix1/image/STGEQ_Fader_Red.png); }");
    QTest::newRow("clear labels") << clear << QString("background-color: rgba(211, 211, 211,0);");
    QTest::newRow("pan label") << QStringList{"label_PAN"}
                               << QString("QLabel{ border:0px; border-radius:0px; background-color: rgba(211, 211, 211,0); }");
    QTest::newRow("sections") << QStringList{"label_T_SEND", "label_T_GATE", "label_T_COMP"}
                              << QString("QLabel{ border:0px; }");
    // These objects set no sheet of their own; InputView is the page itself.
    QTest::newRow("no sheet") << QStringList{"horizontalSlider_EFF1_VOL_SEND", "horizontalSlider_Hold", "label_Hold",
                                             "label_T_ATTACK", "label_T_EQ", "comboBox_L", "lineEdit_EQ_DB1",
                                             "doubleSpinBox_Q1", "label_18", "InputView"}
                              << QString();
}

void TstChannelForms::inputViewSheets()
{
    QFETCH(QStringList, names);
    QFETCH(QString, sheet);
    InputPage p;
    // Set here so the no-sheet row can find the page by this name.
    p.page.setObjectName("InputView");
    for (const QString &n : names) {
        auto *w = qobject_cast<QWidget *>(byName(&p.page, n));
        QVERIFY2(w, qPrintable(n));
        // On failure the message shows the name and the sheet as built.
        QVERIFY2(folded(w->styleSheet()) == folded(sheet), qPrintable(n + ": " + w->styleSheet()));
    }
}

void TstChannelForms::inputViewFonts()
{
    InputPage p;
    const QFont title = p.ui.label_title->font();
    // Title and section labels share one family; the title is 12 point and the sections 11, all at
    // weight 75.
    QCOMPARE(title.family(), QString("方正兰亭黑简体"));
    QCOMPARE(title.pointSize(), 12);
    QCOMPARE(title.weight(), 75);
    for (QLabel *section : {p.ui.label_T_SEND, p.ui.label_T_GATE, p.ui.label_T_COMP}) {
        QCOMPARE(section->font().family(), QString("方正兰亭黑简体"));
        QCOMPARE(section->font().pointSize(), 11);
        QCOMPARE(section->font().weight(), 75);
    }
    // label_T_EQ keeps the default family but is 11 point at weight 75; label_T_GAIN keeps the
    // default font entirely.
    QCOMPARE(p.ui.label_T_EQ->font().family(), QFont().family());
    QCOMPARE(p.ui.label_T_EQ->font().pointSize(), 11);
    QCOMPARE(p.ui.label_T_EQ->font().weight(), 75);
    QCOMPARE(p.ui.label_T_GAIN->font(), QFont());
}

void TstChannelForms::inputViewTexts()
{
    InputPage p;
    QWidget *w = &p.page;
    QCOMPARE(w->windowTitle(), QString("Form"));
    // Value labels carry placeholder texts such as 100dB or 100Hz, and the edits start empty.
    const struct { const char *name; const char *text; } rows[] = {
        {"label_title", "数字通道 "}, {"toolButton_Copy", "复制"}, {"toolButton_48V", "48V"},
        {"toolButton_to_L", "L"}, {"toolButton_to_R", "R"}, {"toolButton_to_SUB1", "SUB1"},
        {"toolButton_to_SUB8", "SUB8"}, {"label_T_GAIN_2", "增益："}, {"label_Gain", "100dB"},
        {"label_Delay", "100dB"}, {"label_T_Delay", "延时："}, {"label_PAN", ""}, {"label_T_EQ", "均衡器"},
        {"toolButton_eq_sw", "开"}, {"toolButton_gate_sw", "开"}, {"toolButton_comp_sw", "开"},
        {"label_T_HPF", "高通："}, {"label_T_LPF", "低通："}, {"label_LCut", "100Hz"}, {"label_HCut", "100Hz"},
        {"label_EFF_VOL_SEND", "100Hz"}, {"label_AUX2_VOL", "100Hz"}, {"label_Start_time_Gate", "100Hz"},
        {"label_ratio_Comp", "100Hz"}, {"label_Hold", "100Hz"}, {"label_T_GAIN", "增益（dB）："},
        {"label_T_FREQ", "频率（Hz）："}, {"label_T_Q", "Q值："}, {"label_18", "1"}, {"label_19", "2"},
        {"label_20", "3"}, {"label_26", "4"}, {"toolButton_pass1", "P"}, {"toolButton_pass5", "P"},
        {"toolButton_ls1", "LS"}, {"toolButton_ls5", "HS"}, {"lineEdit_EQ_DB1", ""}, {"lineEdit_EQ_Freq4", ""},
        {"label_T_SEND", "音量派送"}, {"label_T_Fx1", "效果1："}, {"label_T_Fx4", "效果4："},
        {"label_T_AUX1", "辅助1："}, {"label_T_AUX2", "辅助2："}, {"toolButton_auxiliary_Fader1", "推子前"},
        {"toolButton_auxiliary_Fader2", "推子后"}, {"label_T_GATE", "噪声门"}, {"label_T_COMP", "压限器"},
        {"label_T_ATTACK", "启动时间："}, {"label_T_ATTACK_2", "启动时间："}, {"label_T_RELEASE", "释放时间："},
        {"label_T_RELEASE_2", "释放时间："}, {"label_T_LIMIT", "阀值："}, {"label_T_LIMIT_2", "阀值："},
        {"label_T_HOLD", "保持时间："}, {"label_T_RATIO", "比率："},
    };
    for (const auto &r : rows) {
        QObject *o = byName(w, r.name);
        QVERIFY2(o, r.name);
        // Labels and buttons are tried first; anything else in the table is read as a line edit.
        const QString text = qobject_cast<QLabel *>(o) ? qobject_cast<QLabel *>(o)->text()
                : qobject_cast<QAbstractButton *>(o) ? qobject_cast<QAbstractButton *>(o)->text()
                : qobject_cast<QLineEdit *>(o)->text();
        QCOMPARE(text, QString::fromUtf8(r.text));
    }
    // Both filter pickers hold these same seven types in this order.
    const QStringList types = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB",
                               "Lnkwtz-24dB"};
    for (QComboBox *c : {p.ui.comboBox_L, p.ui.comboBox_H})
        QCOMPARE(itemTexts(c), types);
}

void TstChannelForms::inputViewGeometry()
{
    InputPage p;
    // The editor is at least 690 wide and held at 380 high.
    QCOMPARE(p.page.size(), QSize(879, 380));
    QCOMPARE(p.page.minimumSize(), QSize(690, 380));
    QCOMPARE(p.page.maximumSize(), QSize(Max, 380));
    // The panels need 2092 pixels together: the width the contents are given first.
    QCOMPARE(p.ui.scrollAreaWidgetContents->minimumSizeHint().width(), 2092);
    // 2092 is the five panel widths 230 + 858 + 448 + 272 + 272 = 2080 plus 12, which matches four
    // gaps of 2 and a margin of 2 on each side in horizontalLayout_24.
    QCOMPARE(p.ui.scrollAreaWidgetContents->width(), 2092);
    p.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    // The 2092-pixel row of panels scrolls inside the page.
    QVERIFY(p.ui.scrollArea->horizontalScrollBar()->maximum() > 0);
    // 295 is the fixed height the widget table gives scrollArea.
    QCOMPARE(p.ui.scrollArea->height(), 295);
}

void TstChannelForms::keptObjectName()
{
    QVERIFY(keepsName<Ui_InputView>());
    QWidget plain;
    Ui_InputView again;
    again.setupUi(&plain);
    // setupUi names a fresh unnamed widget after the form: InputView here, MainView below.
    QCOMPARE(plain.objectName(), QString("InputView"));
    QWidget mainPlain;
    Ui_MainView page;
    page.setupUi(&mainPlain);
    QCOMPARE(mainPlain.objectName(), QString("MainView"));
}

// QTEST_MAIN creates a full application, which building and showing these widget pages needs.
QTEST_MAIN(TstChannelForms)
#include "tst_channelforms.moc"
