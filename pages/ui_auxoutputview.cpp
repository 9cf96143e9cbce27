/*
 * Builds the auxiliary output page from the shared output-form parts: the size limits, the title
 * row, the tool bar, a scroll area whose row holds the EQ frame followed by an expanding spacer,
 * and then the captions and by-name slot connections.
 */
#include "ui_auxoutputview.h"

#include <QtCore/QMetaObject>

void Ui_AuxOutputView::setupUi(QWidget *AuxOutputView)
{
    FormParts::startForm(AuxOutputView, "AuxOutputView", QSize(880, 380), QSize(769, 380),
                         QSize(FormParts::Unbounded, 380));

    setupTitleRow(AuxOutputView);
    setupToolBar(AuxOutputView, verticalLayout_3);
    setupScrollArea(AuxOutputView, QRect(-538, 0, 1406, 276));
    setupEqFrame(scrollAreaWidgetContents, {false, true, true, true});
    horizontalLayout_24->addWidget(frame_EQ);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_24->addItem(horizontalSpacer_2);
    finishScrollArea(verticalLayout_3);

    // Runs after every widget exists, because it writes texts into them.
    retranslateUi(AuxOutputView);
    QMetaObject::connectSlotsByName(AuxOutputView);
}

void Ui_AuxOutputView::retranslateUi(QWidget *AuxOutputView)
{
    const char *const context = "AuxOutputView";
    retranslateTitleRow(AuxOutputView, context, "辅助输出");
    retranslateToolBar(context);
    retranslateEqFrame(context);
}
