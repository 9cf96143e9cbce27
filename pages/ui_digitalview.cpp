/*
 * Builds the digital input editor's page. A vertical layout holds the title row, then a bar frame
 * whose grid has the pan column in cell (0,0) with the routing strip after it, then a scroll area.
 * The scroll area's row holds the EQ panel, the two aux-send rows and the compressor panel,
 * followed by an end spacer. Shared FormParts builders create most widgets and fill this form's
 * members directly. The name tables below give the builders their object names. retranslateUi
 * fills every caption at the end of setupUi, before slots are connected by name.
 */
#include "ui_digitalview.h"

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

// Translation context shared by every caption that retranslateUi sets on this form.
const char *const context = "DigitalView";
// Object names of the band captions in gain, frequency, Q order, handed to the EQ panel builder.
const char *const bandCaptionNames[3] = {"label_GAIN_T", "label_FREQ_T", "label_Q_T"};
// Caption object names for comp[0] to comp[3] in order: attack, release, limit, ratio.
const char *const compCaptions[4] = {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T"};

} // namespace

void Ui_DigitalView::setupUi(QWidget *DigitalView)
{
    using P = FormParts;
    // Height is pinned at 380, while the width may shrink to 690 and grow without bound.
    FormParts::startForm(DigitalView, "DigitalView", QSize(918, 380), QSize(690, 380),
                         QSize(FormParts::Unbounded, 380));
    verticalLayout_3 = new QVBoxLayout(DigitalView);
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    P::buildTitleRow(titleRow, DigitalView, "horizontalLayout", "verticalLayout", "verticalLayout_2");
    verticalLayout_3->addLayout(titleRow.layout);

    // The bar: pan in the first cell, then the routing strip.
    frame = P::routingFrame(DigitalView, gridLayout);
    verticalLayout_11 = P::vbox("verticalLayout_11", 0);
    horizontalLayout_27 = P::hbox("horizontalLayout_27", 0);
    label_PAN = P::label(frame, horizontalLayout_27, QStringLiteral("label_PAN"), QSize(50, 15),
                         QSize(2000, 15), QLatin1String(P::panLabelSheet), true);
    verticalLayout_11->addLayout(horizontalLayout_27);
    horizontalSlider_Pan = P::slider(frame, QStringLiteral("horizontalSlider_Pan"), Qt::Horizontal, 200,
                                     QSize(150, 0), QSize(208, P::Unbounded));
    horizontalSlider_Pan->setStyleSheet(QLatin1String(P::panSheet));
    // The 200 passed to P::slider above is the range's upper end; the slider starts at 50 within
    // it.
    horizontalSlider_Pan->setValue(50);
    verticalLayout_11->addWidget(horizontalSlider_Pan);
    // The pan column takes the first grid cell, so the routing strip is built afterwards on the
    // same grid and follows it.
    gridLayout->addLayout(verticalLayout_11, 0, 0, 1, 1);
    P::buildRouteStrip(routeStrip, frame, gridLayout);
    verticalLayout_3->addWidget(frame);

    scrollArea = P::scrollArea(DigitalView, 295);
    scrollAreaWidgetContents = P::scrollContents(horizontalLayout_24);

    // EQ panel: the cut sliders and labels carry sheets of their own.
    P::buildEqPanel(*this, scrollAreaWidgetContents,
                    {QSize(858, 275), QSize(858, P::Unbounded), false, "horizontalLayout_3",
                     P::ownCutSheets("label_EQ_T", "label_HPF_T", "label_LPF_T"), QSize(40, 20),
                     bandCaptionNames, 15, 12, P::Unbounded, P::bandNames, &P::bandLook});
    horizontalLayout_24->addWidget(frame_EQ);

    // Send panel: the two aux sends.
    frame_send = P::sectionFrame(scrollAreaWidgetContents, QStringLiteral("frame_send"), QSize(280, 275),
                                 QSize(280, P::Unbounded), true);
    verticalLayout_4 = P::ownVBox(frame_send, "verticalLayout_4", 5);
    label_SEND_T = P::label(frame_send, verticalLayout_4, QStringLiteral("label_SEND_T"), QSize(250, 30),
                            QSize(800, 30), QLatin1String(P::sectionCaptionSheet), true);
    label_SEND_T->setFont(P::titleFont(11));
    sendSpacer = P::vspacer(20, 40);
    verticalLayout_4->addItem(sendSpacer);
    // For each send, in order: its outer box, its inner row and its caption label name.
    static const char *const sendBoxes[2][3] = {{"verticalLayout_50", "horizontalLayout_53", "label_AUX1_T"},
                                                {"verticalLayout_51", "horizontalLayout_54", "label_AUX2_T"}};
    for (int a = 0; a < 2; ++a) {
        // Both rows are built with the same flag and Preferred policy; they differ only in index
        // and names.
        P::buildSendRow(send[a], a, frame_send, sendBoxes[a][0], sendBoxes[a][1], sendBoxes[a][2], true,
                        QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
        verticalLayout_4->addLayout(send[a].box);
    }
    // Only the first send's box drops its right margin; -1 keeps the default on the other three
    // sides.
    send[0].box->setContentsMargins(-1, -1, 0, -1);
    horizontalLayout_24->addWidget(frame_send);

    // Compressor panel.
    P::buildDynamicsPanel({frame_limiter, verticalLayout_23, compHeader, compSpacer, comp}, scrollAreaWidgetContents,
                          {"frame_limiter", "verticalLayout_23", "horizontalLayout_26", "label_COMP_T",
                           "toolButton_comp_sw", P::compressorRows, compCaptions},
                          P::Unbounded, true);
    horizontalLayout_24->addWidget(frame_limiter);
    endSpacer = P::hspacer(40, 20);
    horizontalLayout_24->addItem(endSpacer);

    // The contents are handed to the scroll area only after all three panels and the end spacer
    // are in its row.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(DigitalView);
    QMetaObject::connectSlotsByName(DigitalView);
}

void Ui_DigitalView::retranslateUi(QWidget *DigitalView)
{
    using P = FormParts;
    DigitalView->setWindowTitle(QCoreApplication::translate(context, "Form"));
    titleRow.title->setText(QCoreApplication::translate(context, "数字通道"));
    label_PAN->setText(QCoreApplication::translate(context, "L"));
    P::translateRoutes(context, routeStrip.route);
    P::translateEq(context, *this);

    label_SEND_T->setText(QCoreApplication::translate(context, "音量派送"));
    // The two sends differ in their fader-position caption: aux 1 pre-fader, aux 2 post-fader.
    P::translateSend(context, send[0], "辅助1：", "推子前");
    P::translateSend(context, send[1], "辅助2：", "推子后");
    P::translateDynamics(context, compHeader, "压限器", comp, P::compressorTexts);
}
