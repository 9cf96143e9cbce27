/*
 * Builds the stereo input page's widget tree out of FormParts helpers. setupUi makes the outer
 * vertical layout and adds the title row, then the routing frame. It then fills a horizontal
 * scrolling row with the channel, EQ, send, gate and compressor panels, in that order, and hands
 * the row to the scroll area last. Every object gets a fixed object name, which
 * QMetaObject::connectSlotsByName uses to link slots named after them. retranslateUi sets the
 * texts and runs at the end of setupUi, so every member it touches must already exist.
 */
#include "ui_stereoview.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The translation context for every text set in retranslateUi; catalogue entries are looked up
// under this name.
const char *const context = "StereoView";
// A borderless label sheet for the pan value shown above the pan slider.
const char *const panValueSheet = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n}";

// Band 4 of this form carries its own layout and label names.
const FormParts::BandNames bandNames[4] = {
    FormParts::bandNames[0], FormParts::bandNames[1], FormParts::bandNames[2],
    {"frame_EQ5", "horizontalLayout_40", "verticalLayout_29", "label_31", "horizontalLayout_41", "horizontalLayout_42"},
};

// The four gate rows, in the order attack, release, threshold, hold. Each row gives the outer and
// inner layout names and the caption and slider names, then a number (127 or 32 here) and a flag
// that only the first row sets; both go to buildDynamicsPanel as they are.
const FormParts::ParamNames gateRows[4] = {
    {"verticalLayout_34", "horizontalLayout_32", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", 127, true},
    {"verticalLayout_36", "horizontalLayout_36", "label_release_Gate", "horizontalSlider_release_Gate", 127, false},
    {"verticalLayout_37", "horizontalLayout_38", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", 32, false},
    {"verticalLayout_38", "horizontalLayout_39", "label_Hold", "horizontalSlider_Hold", 127, false},
};
// Index i here, in gateTexts and in gateRows describes the same row, so the three tables must keep
// one order.
const char *const gateCaptions[4] = {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_HOLD"};
const char *const gateTexts[4] = {"启动时间：", "释放时间：", "阀值：", "保持时间："};
// Caption names for the compressor rows, paired by index with P::compressorRows and with
// P::compressorTexts in retranslateUi.
const char *const compCaptions[4] = {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"};

// Object names of the gain, frequency and Q captions that buildEqPanel gives each band.
const char *const bandCaptionNames[3] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};

} // namespace

void Ui_StereoView::setupUi(QWidget *StereoView)
{
    using P = FormParts;
    // All three sizes share height 380, and only the third leaves the width as P::Unbounded.
    FormParts::startForm(StereoView, "StereoView", QSize(858, 380), QSize(690, 380),
                         QSize(FormParts::Unbounded, 380));
    // The form gets an explicitly empty sheet.
    StereoView->setStyleSheet(QString());
    verticalLayout_24 = new QVBoxLayout(StereoView);
    verticalLayout_24->setSpacing(2);
    verticalLayout_24->setObjectName(QStringLiteral("verticalLayout_24"));
    verticalLayout_24->setContentsMargins(5, 5, 5, 2);

    // buildTitleRow fills titleRow; its layout goes in first, so the title sits on top.
    P::buildTitleRow(titleRow, StereoView, "horizontalLayout_8", "verticalLayout_2", "verticalLayout_12");
    verticalLayout_24->addLayout(titleRow.layout);

    // routingFrame receives gridLayout and the lines below use it at once, so the grid must be set
    // there.
    frame = P::routingFrame(StereoView, gridLayout);
    toolButton_48V = P::button(frame, QStringLiteral("toolButton_48V"), QSize(80, 30),
                               QLatin1String(P::bigSwitchSheet));
    // The phantom button takes cell 0,0 of the routing grid; buildRouteStrip places the route
    // buttons after it.
    gridLayout->addWidget(toolButton_48V, 0, 0, 1, 1);
    P::buildRouteStrip(routeStrip, frame, gridLayout);
    verticalLayout_24->addWidget(frame);

    // Every panel placed in this row below is 275 high.
    scrollArea = P::scrollArea(StereoView, 295);
    // scrollContents creates the contents widget and sets horizontalLayout_24 through its
    // argument; each panel frame is added to that layout.
    scrollAreaWidgetContents = P::scrollContents(horizontalLayout_24);

    // Channel panel: gain, pan.
    frame_CH = P::sectionFrame(scrollAreaWidgetContents, QStringLiteral("frame_CH"), QSize(230, 275),
                               QSize(230, 275), false);
    verticalLayout_3 = P::ownVBox(frame_CH, "verticalLayout_3", 5);
    // This 20 by 74 spacer sits above the gain and pan blocks and pushes them toward the bottom of
    // the channel panel.
    channelSpacer = P::vspacer(20, 74);
    verticalLayout_3->addItem(channelSpacer);
    verticalLayout = P::vbox("verticalLayout", 1);
    horizontalLayout = P::hbox("horizontalLayout", 0);
    // label_T_GAIN_2 is the fixed caption, and label_Gain holds the value text, which
    // retranslateUi sets to its starting text.
    label_T_GAIN_2 = P::label(frame_CH, horizontalLayout, QStringLiteral("label_T_GAIN_2"), QSize(0, 0),
                              QSize(40, 20));
    label_Gain = P::label(frame_CH, horizontalLayout, QStringLiteral("label_Gain"), QSize(0, 20),
                          QSize(P::Unbounded, 20));
    verticalLayout->addLayout(horizontalLayout);
    horizontalSlider_Gain = P::slider(frame_CH, QStringLiteral("horizontalSlider_Gain"), Qt::Horizontal, 63,
                                      QSize(200, 20), QSize(300, 20));
    horizontalSlider_Gain->setStyleSheet(QLatin1String(P::faderRules));
    verticalLayout->addWidget(horizontalSlider_Gain);
    verticalLayout_3->addLayout(verticalLayout);
    verticalLayout_11 = P::vbox("verticalLayout_11", 0);
    horizontalLayout_27 = P::hbox("horizontalLayout_27", 0);
    label_PAN = P::label(frame_CH, horizontalLayout_27, QStringLiteral("label_PAN"), QSize(50, 20),
                         QSize(2000, 20), QLatin1String(panValueSheet), true);
    verticalLayout_11->addLayout(horizontalLayout_27);
    horizontalSlider_Pan = P::slider(frame_CH, QStringLiteral("horizontalSlider_Pan"), Qt::Horizontal, 200,
                                     QSize(200, 0), QSize(P::Unbounded, P::Unbounded));
    horizontalSlider_Pan->setStyleSheet(QLatin1String(P::panSheet));
    // The pan slider starts at 50, while retranslateUi gives label_PAN the text L; nothing here
    // derives the label from the slider.
    horizontalSlider_Pan->setValue(50);
    verticalLayout_11->addWidget(horizontalSlider_Pan);
    verticalLayout_3->addLayout(verticalLayout_11);
    horizontalLayout_24->addWidget(frame_CH);

    // EQ panel: its sheet styles the cut sliders.
    P::buildEqPanel(*this, scrollAreaWidgetContents,
                    {QSize(858, 275), QSize(858, 275), true, "horizontalLayout_3",
                     {"horizontalLayout_2", "label_T_EQ", {"label_T_HPF", "label_T_LPF"}, P::bigSwitchSheet, nullptr,
                      {nullptr, nullptr}, true, true}, QSize(40, 20),
                     bandCaptionNames, 13, 9, P::Unbounded, bandNames, &P::bandLook});
    horizontalLayout_24->addWidget(frame_EQ);

    // Send panel: the two aux sends.
    frame_send = P::sectionFrame(scrollAreaWidgetContents, QStringLiteral("frame_send"), QSize(280, 275),
                                 QSize(280, 275), true);
    verticalLayout_6 = P::ownVBox(frame_send, "verticalLayout_6", 5);
    label_T_SEND = P::label(frame_send, verticalLayout_6, QStringLiteral("label_T_SEND"), QSize(250, 30),
                            QSize(280, 30), QLatin1String(P::sectionCaptionSheet), true);
    label_T_SEND->setFont(P::titleFont(11));
    // A 20 by 123 spacer between the SEND caption and the two send rows.
    sendSpacer = P::vspacer(20, 123);
    verticalLayout_6->addItem(sendSpacer);
    // Per aux send: its outer layout, its inner layout and its caption name.
    static const char *const sendBoxes[2][3] = {{"verticalLayout_4", "horizontalLayout_46", "label_T_AUX1"},
                                                {"verticalLayout_5", "horizontalLayout_45", "label_T_AUX2"}};
    for (int a = 0; a < 2; ++a) {
        P::buildSendRow(send[a], a, frame_send, sendBoxes[a][0], sendBoxes[a][1], sendBoxes[a][2], true,
                        QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        verticalLayout_6->addLayout(send[a].box);
    }
    horizontalLayout_24->addWidget(frame_send);

    // Gate and compressor panels.
    const P::DynamicsNames gateNames = {"frame_Gate", "verticalLayout_26", "horizontalLayout_29", "label_T_GATE",
                                        "toolButton_gate_sw", gateRows, gateCaptions};
    const P::DynamicsNames compNames = {"frame_limiter", "verticalLayout_23", "horizontalLayout_26",
                                        "label_T_COMP", "toolButton_comp_sw", P::compressorRows, compCaptions};
    // The brace list binds the panel's own members, so buildDynamicsPanel fills frame_Gate,
    // verticalLayout_26, gateHeader, gateSpacer and gate in place before frame_Gate is added.
    P::buildDynamicsPanel({frame_Gate, verticalLayout_26, gateHeader, gateSpacer, gate}, scrollAreaWidgetContents,
                          gateNames, 275, false);
    horizontalLayout_24->addWidget(frame_Gate);
    P::buildDynamicsPanel({frame_limiter, verticalLayout_23, compHeader, compSpacer, comp}, scrollAreaWidgetContents,
                          compNames, 275, false);
    horizontalLayout_24->addWidget(frame_limiter);

    // The contents widget goes to the scroll area only after all five panels are in its layout.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_24->addWidget(scrollArea);

    retranslateUi(StereoView);
    QMetaObject::connectSlotsByName(StereoView);
}

void Ui_StereoView::retranslateUi(QWidget *StereoView)
{
    using P = FormParts;
    StereoView->setWindowTitle(QCoreApplication::translate(context, "Form"));
    titleRow.title->setText(QCoreApplication::translate(context, "立体声"));
    toolButton_48V->setText(QCoreApplication::translate(context, "48V"));
    P::translateRoutes(context, routeStrip.route);
    label_T_GAIN_2->setText(QCoreApplication::translate(context, "增益："));
    label_Gain->setText(QCoreApplication::translate(context, "100dB"));
    label_PAN->setText(QCoreApplication::translate(context, "L"));
    P::translateEq(context, *this);

    label_T_SEND->setText(QCoreApplication::translate(context, "音量派送"));
    // send[0] starts with the text that AllData::setPrePostStyle uses for a set flag, and send[1]
    // with the one it uses for a clear flag.
    P::translateSend(context, send[0], "辅助1：", "推子后");
    P::translateSend(context, send[1], "辅助2：", "推子前");
    P::translateDynamics(context, gateHeader, "噪声门", gate, gateTexts);
    P::translateDynamics(context, compHeader, "压限器", comp, P::compressorTexts);
}
