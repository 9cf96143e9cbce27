#ifndef UI_RETURN_H
#define UI_RETURN_H

#include "formparts.h"

class QScrollArea;

// The effect return editor's page: title row, a bar with the phase button and
// the routing strip, and a scroll area holding the EQ panel. Members in
// creation order (the EQ panel's in its base); repeated families are arrays.
class Ui_Return : public FormParts::EqPanel
{
public:
    QHBoxLayout *&horizontalLayout_3 = frameLayout;   // the EQ frame's layout
    QGridLayout *gridLayout_4;
    FormParts::TitleRow titleRow;
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Phase;
    FormParts::RouteStrip routeStrip;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // after the bands, in the EQ panel
    QSpacerItem *endSpacer;

    Ui_Return() = default;
    Ui_Return(const Ui_Return &) = delete;   // its references point into itself
    Ui_Return &operator=(const Ui_Return &) = delete;

    void setupUi(QWidget *Return);
    void retranslateUi(QWidget *Return);
};

namespace Ui {
class Return : public Ui_Return {};
} // namespace Ui

#endif // UI_RETURN_H
