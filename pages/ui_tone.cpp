/*
 * Builds the graphic-EQ insert dialog at a fixed 780 by 375, out of nested grid layouts. A top
 * strip holds the insert caption, a twelve-item EQ selector and twelve channel buttons set in six
 * two-row pair grids. Below it, a band area holds nine columns, each with a value label, a
 * vertical slider and a frequency caption. Tables local to setupUi supply the object names that
 * the loops cannot derive. retranslateUi walks the same indices to fill the texts, so it depends
 * on setupUi having created every array entry.
 */
#include "ui_tone.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "formparts.h"

using P = FormParts;

namespace {

// Every text on this dialog is looked up under the context Tone.
QString tr(const char *source)
{
    return QCoreApplication::translate("Tone", source, nullptr);
}

const char *const insertSheet = "color:rgb(220,220,220);";
const char *const selectorSheet =
    "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);"
    "border: 1px solid rgb(50,50,50);}"
    "QComboBox:!editable{background-color: rgb(0, 47, 83);}"
    "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}"
    "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}"
    "QComboBox:on{padding-top: 3px;padding-left: 4px;}"
    "QComboBox::down-arrow:on{top: 1px;left: 1px;}"
    "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
    "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"
    "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}"
    "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"
    "border-radius: 3px;}";
const char *const valueSheet = "border: 1px solid gray;border-radius: 2px;color: rgb(220,220,220);";
// The vertical handle is 30px high, and the groove's 15 margins match half of that.
const char *const gainSheet =
    "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius:2px;margin: 15 0px;}"
    "QSlider::handle:vertical{height:30px;width:10px;margin: -15 -7px;"
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";
const char *const captionSheet = "color: rgb(220,220,220);\t";

// A styled panel with its own rounded border.
QFrame *panel(QWidget *parent, const QString &name, int radius)
{
    // The sheet selects QFrame#name, so it styles only this frame and not the frames nested inside
    // it.
    QFrame *f = P::frame(parent, name, true);
    f->setStyleSheet(Ui_Tone::frameSheet(name, radius));
    return f;
}

} // namespace

// For example, frameSheet("frame_2", 6) gives QFrame#frame_2{border-radius:6px;...}, with the
// fixed colours after it.
QString Ui_Tone::frameSheet(const QString &name, int radius)
{
    return QStringLiteral("QFrame#%1{border-radius:%2px;background-color: rgb(60, 60,60);"
                          "border: 1px solid rgb(100,100,100);}")
        .arg(name)
        .arg(radius);
}

// n is a button number from 1 to 12, as setupUi computes it; only toolButton_Ch1 gets the
// multi-line form.
const char *Ui_Tone::buttonSheet(int n)
{
    // The first button's sheet was laid out on several lines; the rules are the same.
    if (n == 1)
        return "QToolButton{\n    border-radius: 6px;\n    border: 1px solid gray;\n"
               "    background-color: rgb(120, 239, 118);\n}\n"
               "QToolButton:hover{\n    background-color: rgb(125, 248, 123);\n}\n"
               "QToolButton:pressed{\n    background-color: rgba(230, 230, 230,0);\n}";
    return "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(120, 239, 118);}"
           "QToolButton:hover{background-color: rgb(125, 248, 123);}"
           "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
}

void Ui_Tone::setupUi(QDialog *Tone)
{
    // The name of one pair grid and its right contents margin. The first five pairs use 6 and the
    // last uses -1.
    struct PairRow { const char *name; int right; };
    static const PairRow pairs[ButtonPairs] = {
        {"gridLayout", 6}, {"gridLayout_2", 6}, {"gridLayout_3", 6},
        {"gridLayout_13", 6}, {"gridLayout_14", 6}, {"gridLayout_15", -1},
    };
    // The object names of one band column's outer grid, inner grid and caption label; they follow
    // no numbering, so a table holds them.
    struct BandRow { const char *columnGrid; const char *innerGrid; const char *caption; };
    static const BandRow bands[Bands] = {
        {"gridLayout_18", "gridLayout_4", "label_2"},   {"gridLayout_25", "gridLayout_7", "label_5"},
        {"gridLayout_26", "gridLayout_8", "label_6"},   {"gridLayout_27", "gridLayout_9", "label_7"},
        {"gridLayout_28", "gridLayout_10", "label_8"},  {"gridLayout_29", "gridLayout_11", "label_9"},
        {"gridLayout_30", "gridLayout_12", "label_16"}, {"gridLayout_31", "gridLayout_32", "label_17"},
        {"gridLayout_33", "gridLayout_34", "label_18"},
    };

    // All three sizes are 780 by 375, so the dialog cannot be resized.
    P::startForm(Tone, "Tone", QSize(780, 375), QSize(780, 375), QSize(780, 375));
    Tone->setStyleSheet(QString());

    gridLayout_20 = P::grid(Tone, "gridLayout_20", 0);
    gridLayout_20->setContentsMargins(0, 0, 0, 0);
    frame_3 = panel(Tone, QStringLiteral("frame_3"), 1);
    gridLayout_21 = P::grid(frame_3, "gridLayout_21", 0);
    gridLayout_21->setContentsMargins(0, 0, 0, 0);
    // Layouts made without a parent are put in place later with addLayout, so each must be added
    // before setupUi ends.
    gridLayout_19 = P::grid(nullptr, "gridLayout_19", 0, 6);
    gridLayout_19->setContentsMargins(6, -1, 6, -1);
    gridLayout_6 = P::grid(nullptr, "gridLayout_6", 0);
    gridLayout_6->setContentsMargins(6, 9, -1, -1);

    // The selector strip.
    frame_2 = panel(frame_3, QStringLiteral("frame_2"), 6);
    gridLayout_5 = P::grid(frame_2, "gridLayout_5", 0, -1);
    gridLayout_5->setContentsMargins(6, 6, 0, 6);
    gridLayout_17 = P::grid(nullptr, "gridLayout_17", 0);
    gridLayout_17->setContentsMargins(-1, -1, 0, -1);
    label_insert = P::label(frame_2, nullptr, QStringLiteral("label_insert"), QSize(75, 0), QSize(75, P::Unbounded),
                            QLatin1String(insertSheet), true);
    label_insert->setFont(P::font(QString(), 16, false));
    gridLayout_17->addWidget(label_insert, 0, 2, 1, 1);

    gridLayout_16 = P::grid(nullptr, "gridLayout_16");
    // n = p + 1 + row * 6 puts buttons 1 to 6 in the top row and 7 to 12 in the bottom one. For
    // example, pair 0 holds 1 and 7, and pair 5 holds 6 and 12.
    for (int p = 0; p < ButtonPairs; ++p) {
        QGridLayout *pair = buttonPair[p] = P::grid(nullptr, pairs[p].name, -1, 10);
        pair->setContentsMargins(-1, -1, pairs[p].right, -1);
        for (int row = 0; row < 2; ++row) {
            const int n = p + 1 + row * ButtonPairs;
            auto *button = new QToolButton(frame_2);
            button->setObjectName(QStringLiteral("toolButton_Ch%1").arg(n));
            button->setMinimumSize(QSize(70, 30));
            button->setStyleSheet(QLatin1String(buttonSheet(n)));
            pair->addWidget(button, row, 0, 1, 1);
            // The array is zero-based: toolButton_Ch10 is stored at index 9.
            toolButton_Ch[n - 1] = button;
        }
        gridLayout_16->addLayout(pair, 0, p, 1, 1);
    }
    gridLayout_17->addLayout(gridLayout_16, 0, 3, 1, 1);

    // Twelve empty items are made here; retranslateUi gives them their texts by index, so the
    // count must match the loop there.
    comboBox_insert_Eq = new QComboBox(frame_2);
    for (int e = 0; e < 12; ++e)
        comboBox_insert_Eq->addItem(QString());
    comboBox_insert_Eq->setObjectName(QStringLiteral("comboBox_insert_Eq"));
    comboBox_insert_Eq->setMinimumSize(QSize(100, 40));
    comboBox_insert_Eq->setStyleSheet(QLatin1String(selectorSheet));
    // Columns 1, 2 and 3 of gridLayout_17 hold the selector, the caption and the button pairs,
    // left to right, whatever the order of creation.
    gridLayout_17->addWidget(comboBox_insert_Eq, 0, 1, 1, 1);
    gridLayout_5->addLayout(gridLayout_17, 0, 0, 1, 1);
    gridLayout_6->addWidget(frame_2, 0, 0, 1, 1);

    // The spacer in column 1 keeps the selector strip at its own width on the left.
    horizontalSpacer = P::hspacer(40, 20);
    gridLayout_6->addItem(horizontalSpacer, 0, 1, 1, 1);
    gridLayout_19->addLayout(gridLayout_6, 0, 0, 1, 1);

    // The band area.
    frame = panel(frame_3, QStringLiteral("frame"), 6);
    gridLayout_36 = P::grid(frame, "gridLayout_36", 0);
    gridLayout_36->setContentsMargins(0, 5, 0, 5);
    gridLayout_35 = P::grid(nullptr, "gridLayout_35", 3);
    gridLayout_35->setContentsMargins(3, 3, 3, 3);
    // Each band's frame, value label and slider are numbered b + 1 (frame_EQ1 to frame_EQ9), and
    // the column sits at grid column b.
    for (int b = 0; b < Bands; ++b) {
        BandColumn &c = band[b];
        c.frame = panel(frame, QStringLiteral("frame_EQ%1").arg(b + 1), 3);
        c.frame->setMinimumSize(QSize(70, 0));
        c.columnGrid = P::grid(c.frame, bands[b].columnGrid, 2);
        c.columnGrid->setContentsMargins(2, 2, 2, 2);
        c.innerGrid = P::grid(nullptr, bands[b].innerGrid, 0);

        c.valueLabel = P::label(c.frame, nullptr, QStringLiteral("label_EQ%1").arg(b + 1), QSize(70, 25),
                                QSize(70, 25), QLatin1String(valueSheet), true);
        c.innerGrid->addWidget(c.valueLabel, 0, 0, 1, 1);

        // The slider is vertical despite its object name, and it starts at 50.
        c.slider = P::slider(c.frame, QStringLiteral("horizontalSlider_EQ%1").arg(b + 1), Qt::Vertical, 240,
                             QSize(70, 151), QSize(70, 210));
        c.slider->setStyleSheet(QLatin1String(gainSheet));
        c.slider->setValue(50);
        c.innerGrid->addWidget(c.slider, 1, 0, 1, 1);

        // Captions take their object names from the bands table, while their texts come from the
        // captions list in retranslateUi.
        c.caption = P::label(c.frame, nullptr, QLatin1String(bands[b].caption), QSize(70, 0), QSize(70, 20),
                             QLatin1String(captionSheet), true);
        c.innerGrid->addWidget(c.caption, 2, 0, 1, 1);

        c.columnGrid->addLayout(c.innerGrid, 0, 0, 1, 1);
        gridLayout_35->addWidget(c.frame, 0, b, 1, 1);
    }
    gridLayout_36->addLayout(gridLayout_35, 0, 0, 1, 1);
    gridLayout_19->addWidget(frame, 1, 0, 1, 1);
    gridLayout_21->addLayout(gridLayout_19, 0, 0, 1, 1);
    gridLayout_20->addWidget(frame_3, 0, 0, 1, 1);

    retranslateUi(Tone);

    QMetaObject::connectSlotsByName(Tone);
}

void Ui_Tone::retranslateUi(QDialog *Tone)
{
    // The band captions in column order, lowest band first.
    static const char *const captions[Bands] = {
        "63Hz", "125Hz", "250Hz", "500Hz", "1KHz", "2KHz", "4KHz", "8KHz", "16KHz",
    };
    Tone->setWindowTitle(tr("Dialog"));
    label_insert->setText(tr("嵌入到"));
    // Pair by pair, as the buttons were made.
    for (int p = 0; p < ButtonPairs; ++p)
        for (int row = 0; row < 2; ++row) {
            const int n = p + 1 + row * ButtonPairs;
            // The source text already contains the button number, so a catalogue needs one entry
            // per button.
            toolButton_Ch[n - 1]->setText(tr(QStringLiteral("通道%1").arg(n).toUtf8().constData()));
        }
    for (int e = 0; e < 12; ++e)
        comboBox_insert_Eq->setItemText(e, tr(QStringLiteral("EQ%1").arg(e + 1).toUtf8().constData()));
    for (int b = 0; b < Bands; ++b) {
        // Each call, including any later retranslation, resets every value label to 0.0.
        band[b].valueLabel->setText(tr("0.0"));
        band[b].caption->setText(tr(captions[b]));
    }
}
