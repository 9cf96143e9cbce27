#ifndef QLINEEDITIP_H
#define QLINEEDITIP_H

#include <QLineEdit>
#include <QString>

class QFont;

// Line edit for an IPv4 address. Every octet sits in a cell of three characters
// and the dots are padded with blanks so that the address fills the width; only
// digits, dots, Backspace, Delete, Left, Right and copy are taken, and a dot once
// typed cannot be removed.
class QLineEditIP : public QLineEdit
{
    Q_OBJECT
public:
    explicit QLineEditIP(QWidget *parent = nullptr);

    // Shows the address (without blanks) in the padded display form.
    void setAddressText(const QString &address);
    // The shown address without blanks and without leading zeros in its octets.
    QString addressText() const;

    // Sets the font and derives the padding around the dots from the current
    // width; lowers the point size (never below 7) when the width is too small,
    // in the caller's font object as well.
    void fitPadding(QFont &font);

    // Display form of an address without blanks.
    QString formatAddress(const QString &address) const;
    // One octet in its three-character cell; values of 256 or more become "255".
    static QString normaliseOctet(const QString &octet);

    // Cursor position after an edit in the middle of the text; all arguments
    // are without blanks.
    int cursorAfterEdit(const QString &left, const QString &inserted, const QString &right) const;
    // Cursor position after Right over the blanks and the dot at the position.
    int skipRight(const QString &text, int position) const;

    QString dotPadding() const { return m_dotPadding; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Text may only arrive through the keys: paste, drops and input methods are
    // shut out, the context menu offers copy only.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void typeDigit(QChar digit);
    void typeDot();
    void replaceSelection(const QString &inserted);
    void moveLeft(QKeyEvent *event);
    void showAddress(const QString &address);

    QString m_editText;
    QString m_dotPadding;
};

#endif // QLINEEDITIP_H
