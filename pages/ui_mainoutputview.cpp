/*
 * Builds the main output page's form in code by calling the shared part builders in a fixed order,
 * with its own bar of phase switch, balance and two delay rows placed between the title row and
 * the scroll area. setupBar builds the bar from a table of rows whose member pointers say where
 * each built piece is stored. retranslateBar later sets the bar's captions, so it must run after
 * setupBar.
 */
#include "ui_mainoutputview.h"

#include <QtCore/QMetaObject>

#include "formparts.h"

using namespace OutputForm;

namespace {

// Used for both label styles in the slider-row look below: no border, no rounding and grey text.
const char BarLabelSheet[] = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}";

} // namespace

void MainOutputBar::setupBar(QWidget *form, QVBoxLayout *outer)
{
    // Equal minimum and maximum heights hold the bar at exactly 36 px, while its width may grow
    // without limit.
    frame = FormParts::frame(form, QStringLiteral("frame"), true);
    FormParts::setSizes(frame, QSize(0, 36), QSize(QWIDGETSIZE_MAX, 36));
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    toolButton_Phase = FormParts::button(frame, QStringLiteral("toolButton_Phase"), QSize(60, 30),
                                         QLatin1String(FormParts::bigSwitchSheet));
    horizontalLayout_2->addWidget(toolButton_Phase);
    horizontalSpacer = FormParts::hspacer(100, 20);
    horizontalLayout_2->addItem(horizontalSpacer);

    const SliderRowLook look{0,
                             QSize(50, 15), QSize(2000, 15), BarLabelSheet, Qt::AlignCenter,
                             QSize(50, 15), QSize(2000, 15), BarLabelSheet, Qt::AlignCenter,
                             QSize(150, 0), QSize(208, QWIDGETSIZE_MAX)};
    // Says where each piece returned by addSliderRow is stored, as pointers to members of
    // MainOutputBar, so one loop can fill differently named fields.
    struct Row
    {
        SliderRowSetup setup;
        QVBoxLayout *MainOutputBar::*group;
        QHBoxLayout *MainOutputBar::*row;
        QLabel *MainOutputBar::*caption;   // null: the row has none
        QLabel *MainOutputBar::*value;
        QSlider *MainOutputBar::*slider;
    };
    using B = MainOutputBar;
    // The balance row has no caption and a null slider pointer, because its slider field is a
    // DSlider pointer that a QSlider member pointer cannot name; the loop stores it by cast
    // instead.
    const Row rows[] = {
        {{"verticalLayout_29", "horizontalLayout_27", nullptr, "label_PAN", "horizontalSlider_Pan",
          true, QLatin1String(FormParts::panSheet), -1, 200, -1, -1, 50},
         &B::verticalLayout_29, &B::horizontalLayout_27, nullptr, &B::label_PAN, nullptr},
        {{"verticalLayout_30", "horizontalLayout_28", "label_T_DELAY_L", "label_Delay_L",
          "horizontalSlider_Delay_L", false, FormParts::cutSliderSheet(1), -1, 100, -1, -1, 50},
         &B::verticalLayout_30, &B::horizontalLayout_28, &B::label_T_DELAY_L, &B::label_Delay_L,
         &B::horizontalSlider_Delay_L},
        {{"verticalLayout_31", "horizontalLayout_29", "label_T_DELAY_R", "label_Delay_R",
          "horizontalSlider_Delay_R", false, FormParts::cutSliderSheet(1), -1, 100, -1, -1, 50},
         &B::verticalLayout_31, &B::horizontalLayout_29, &B::label_T_DELAY_R, &B::label_Delay_R,
         &B::horizontalSlider_Delay_R},
    };
    // Rows are appended to horizontalLayout_2 after the spacer, so the bar reads left to right:
    // phase switch, gap, balance, left delay, right delay.
    for (const Row &row : rows) {
        const SliderRow r = addSliderRow(frame, horizontalLayout_2, look, row.setup);
        this->*row.group = r.group;
        this->*row.row = r.row;
        if (row.caption)
            this->*row.caption = r.caption;
        this->*row.value = r.value;
        if (row.slider)
            this->*row.slider = r.slider;
        else
            horizontalSlider_Pan = static_cast<DSlider *>(r.slider);
    }

    outer->addWidget(frame);
}

void MainOutputBar::retranslateBar(const char *context)
{
    toolButton_Phase->setText(tr(context, "正相"));
    label_PAN->setText(tr(context, "L"));
    label_T_DELAY_L->setText(tr(context, "延时左："));
    label_Delay_L->setText(tr(context, "L"));
    label_T_DELAY_R->setText(tr(context, "延时右："));
    label_Delay_R->setText(tr(context, "R"));
}

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    FormParts::startForm(MainOutputView, "MainOutputView", QSize(868, 380), QSize(769, 380),
                         QSize(FormParts::Unbounded, 380));

    // setupBar receives verticalLayout_3 by value, so the calls before it must already have
    // created that layout.
    setupTitleRow(MainOutputView);
    setupBar(MainOutputView, verticalLayout_3);
    setupScrollArea(MainOutputView, QRect());
    setupEqFrame(scrollAreaWidgetContents, {true, false, false, false});
    // frame_EQ and frame_limiter exist only after their setup calls, and both go side by side into
    // horizontalLayout_24, EQ first.
    horizontalLayout_24->addWidget(frame_EQ);
    setupCompressorFrame(scrollAreaWidgetContents);
    horizontalLayout_24->addWidget(frame_limiter);
    finishScrollArea(verticalLayout_3);

    // Captions are set only after every widget they touch exists, and slots are connected last so
    // the object names given above are already in place.
    retranslateUi(MainOutputView);
    QMetaObject::connectSlotsByName(MainOutputView);
}

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    const char *const context = "MainOutputView";
    retranslateTitleRow(MainOutputView, context, "主输出通道");
    retranslateBar(context);
    retranslateEqFrame(context);
    retranslateCompressorFrame(context);
}
