#ifndef DCOMBOBOX_H
#define DCOMBOBOX_H

#include <QComboBox>

// A combo box the mouse wheel never changes, so scrolling a page cannot alter a setting.
class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // DCOMBOBOX_H
