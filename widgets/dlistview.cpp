/*
 * List view for combo-box popups, with a restyled slim vertical scroll bar and no horizontal one,
 * which can drive an optional companion scroll bar. Once attached, the companion copies the range
 * and page step of the list's own bar whenever that range changes. Moving the companion scrolls
 * the list only while its slider is held down, so changes made in code, such as the range copy,
 * are not echoed back.
 */
#include "dlistview.h"

#include <QScrollBar>

// Translucent 14-pixel track padded 14 pixels at each end for the arrows, a rounded handle that
// darkens on hover and press, and invisible line buttons.
const char *const DListView::scrollBarStyle =
    "QScrollBar:vertical    {        width:14px;        background:rgba(68,68,68,0%);        margin:0px 0px 0px 0px ;        padding-top:14px;        padding-bottom:14px;    }"
    "    QScrollBar::handle:vertical    {        width:10px;        background:rgba(0,0,0,25%);        margin:0px 2px;        border-radius:4px;        min-height:20;    }"
    "    QScrollBar::handle:vertical:hover    {        background:rgba(0,0,0,50%);     }"
    "    QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical    {        border:2px solid rgba(255,255,255,0);        background-color: rgba(255,255,255,0);    }"
    "    QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover    {        border:1px solid rgba(255,255,255,0);    }"
    "    QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical    {        background:rgba(0,0,0,0%);        border-radius:5px;    }"
    "    QScrollBar::handle:vertical:pressed    {         background:rgba(0,0,0,50%)    }"
    "    QScrollBar::up-arrow:vertical    {        border-image: url(:/new/prefix1/image/up.png);        subcontrol-position:top;    }"
    "    QScrollBar::down-arrow:vertical    {        border-image: url(:/new/prefix1/image/down.png);        subcontrol-position:bottom;     }";

DListView::DListView(QWidget *parent)
    : QListView(parent), companionScrollBar(nullptr), ownScrollBar(verticalScrollBar())
{
    ownScrollBar->setStyleSheet(QString::fromLatin1(scrollBarStyle));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DListView::setCompanionScrollBar(QScrollBar *bar)
{
    // Both connections are dropped first, so re-attaching or swapping bars never leaves duplicate
    // or stale connections.
    disconnect(ownScrollBar, &QScrollBar::rangeChanged, this, &DListView::rangeChanged);
    if (companionScrollBar)
        disconnect(companionScrollBar, &QScrollBar::valueChanged, this, &DListView::ScrollBarValueChanged);
    companionScrollBar = bar;
    if (companionScrollBar) {
        connect(ownScrollBar, &QScrollBar::rangeChanged, this, &DListView::rangeChanged);
        connect(companionScrollBar, &QScrollBar::valueChanged, this, &DListView::ScrollBarValueChanged);
        // Syncs the new companion now instead of waiting for the next range change.
        rangeChanged(ownScrollBar->minimum(), ownScrollBar->maximum());
    }
}

QScrollBar *DListView::getCompanionScrollBar() const
{
    return companionScrollBar;
}

void DListView::rangeChanged(int min, int max)
{
    if (!companionScrollBar)
        return;
    companionScrollBar->setRange(min, max);
    companionScrollBar->setPageStep(ownScrollBar->pageStep());
    // A maximum of 0 means the list fits without scrolling, so the companion is hidden.
    companionScrollBar->setVisible(max > 0);
}

void DListView::ScrollBarValueChanged(int value)
{
    if (companionScrollBar && companionScrollBar->isSliderDown())
        ownScrollBar->setValue(value);
}

void DListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
}
