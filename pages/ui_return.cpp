/*
 * Builds the effect return editor page: a grid of three rows holding the title row, a frame with
 * the phase button and the routing strip, and a scroll area with the EQ panel. The EQ panel's
 * members live in the FormParts::EqPanel base and are filled by FormParts::buildEqPanel through
 * *this. retranslateUi then sets every text in the "Return" context.
 */
#include "ui_return.h"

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

// The translation context of every text on this page.
const char *const context = "Return";
// The gain, frequency and Q row captions handed to the EQ panel.
const char *const bandCaptionNames[3] = {"label_GAIN_T", "label_FREQ_T", "label_Q_T"};

} // namespace

void Ui_Return::setupUi(QWidget *Return)
{
    using P = FormParts;
    // Unlike the output forms, the maximum size is unbounded in height as well as in width.
    FormParts::startForm(Return, "Return", QSize(980, 380), QSize(690, 380),
                         QSize(FormParts::Unbounded, FormParts::Unbounded));
    gridLayout_4 = new QGridLayout(Return);
    gridLayout_4->setSpacing(2);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setContentsMargins(5, 5, 5, 5);

    P::buildTitleRow(titleRow, Return, "horizontalLayout", "verticalLayout", "verticalLayout_2");
    gridLayout_4->addLayout(titleRow.layout, 0, 0, 1, 1);

    // The frame is laid out in gridLayout: the phase button takes cell 0,0 and buildRouteStrip
    // adds the routing buttons around it.
    frame = P::routingFrame(Return, gridLayout);
    toolButton_Phase = P::button(frame, QStringLiteral("toolButton_Phase"), QSize(60, 30),
                                 QLatin1String(P::bigSwitchSheet));
    gridLayout->addWidget(toolButton_Phase, 0, 0, 1, 1);
    P::buildRouteStrip(routeStrip, frame, gridLayout);
    gridLayout_4->addWidget(frame, 1, 0, 1, 1);

    scrollArea = P::scrollArea(Return, 277);
    scrollAreaWidgetContents = P::scrollContents(horizontalLayout_24);
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 968, 275));

    // EQ panel, its four items stretched 1, 2, 1, 7.
    P::buildEqPanel(*this, scrollAreaWidgetContents,
                    {QSize(0, 275), QSize(P::Unbounded, P::Unbounded), false, "horizontalLayout_3",
                     P::ownCutSheets("label_EQ_T", "label_HPF_T", "label_LPF_T"), QSize(0, 0),
                     bandCaptionNames, 15, 12, 73, P::bandNames, &P::bandLook});
    // Appended after the bands, so the four stretch values below apply only to the panel's first
    // four items.
    endSpacer = P::hspacer(0, 0);
    horizontalLayout_3->addItem(endSpacer);
    static const int stretch[4] = {1, 2, 1, 7};
    for (int i = 0; i < 4; ++i)
        horizontalLayout_3->setStretch(i, stretch[i]);
    horizontalLayout_24->addWidget(frame_EQ);

    // The contents widget is installed only after frame_EQ has been added to horizontalLayout_24.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_4->addWidget(scrollArea, 2, 0, 1, 1);

    retranslateUi(Return);
    QMetaObject::connectSlotsByName(Return);
}

void Ui_Return::retranslateUi(QWidget *Return)
{
    Return->setWindowTitle(QCoreApplication::translate(context, "Form"));
    titleRow.title->setText(QCoreApplication::translate(context, "返回通道"));
    toolButton_Phase->setText(QCoreApplication::translate(context, "正相"));
    FormParts::translateRoutes(context, routeStrip.route);
    // Sets the EQ panel's texts through the same EqPanel base that setupUi filled.
    FormParts::translateEq(context, *this);
}
