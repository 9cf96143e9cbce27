#include "ui_auxoutputview.h"

#include <QtCore/QMetaObject>

void Ui_AuxOutputView::setupUi(QWidget *AuxOutputView)
{
    if (AuxOutputView->objectName().isEmpty())
        AuxOutputView->setObjectName(QStringLiteral("AuxOutputView"));
    AuxOutputView->resize(880, 380);
    AuxOutputView->setMinimumSize(QSize(769, 380));
    AuxOutputView->setMaximumSize(QSize(QWIDGETSIZE_MAX, 380));

    setupTitleRow(AuxOutputView);
    setupToolBar(AuxOutputView, verticalLayout_3);
    setupScrollArea(AuxOutputView, QRect(-538, 0, 1406, 276));
    setupEqFrame(scrollAreaWidgetContents, {false, true, true, true});
    horizontalLayout_24->addWidget(frame_EQ);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_24->addItem(horizontalSpacer_2);
    finishScrollArea(verticalLayout_3);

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
