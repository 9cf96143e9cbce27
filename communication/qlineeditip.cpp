/*
 * Keeps an IPv4 address in a padded display form and rebuilds the whole text on every accepted
 * edit. keyPressEvent saves the text in m_editText, and the typing helpers strip its blanks to get
 * the bare address, change that and hand it to showAddress, which lays it out again through
 * formatAddress and normaliseOctet. cursorAfterEdit, skipRight and moveLeft translate between
 * positions in the bare and the padded text, so the cursor lands on digits rather than on padding.
 * The blanks around each dot come from m_dotPadding, which fitPadding derives from the widget's
 * width at that call and which stays empty before it.
 */
#include "qlineeditip.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>

namespace {

const QChar kBlank(QLatin1Char(' '));
const QChar kDot(QLatin1Char('.'));
constexpr int kSmallestPointSize = 7;

QString withoutBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (!ch.isSpace())
            out += ch;
    }
    return out;
}

bool isBlankOrDot(QChar ch)
{
    return ch == kBlank || ch == kDot;
}

// False on empty text, so addressText leaves an empty octet alone and octetNumber reads it as 0.
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The octet read as a decimal number, blanks around it ignored and anything that
// is no number counted as 0. Saturates instead of overflowing, so an octet of any
// length is still recognised as too large.
int octetNumber(const QString &octet)
{
    QString t = octet.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negative = t.at(0) == QLatin1Char('-');
        t.remove(0, 1);
    }
    if (!allDigits(t))
        return 0;
    int value = 0;
    for (const QChar ch : t)
        value = qMin(value * 10 + (ch.unicode() - '0'), 100000);
    return negative ? -value : value;
}

int leadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == kBlank)
        ++n;
    return n;
}

} // namespace

QLineEditIP::QLineEditIP(QWidget *parent)
    : QLineEdit(parent)
{
    // Text must not arrive around the key handling.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void QLineEditIP::setAddressText(const QString &address)
{
    showAddress(address);
}

QString QLineEditIP::addressText() const
{
    // Leading zeros go: "010" would be read as an octal octet by the address
    // parser and reach another host than the one shown.
    QStringList parts = withoutBlanks(text()).split(kDot);
    for (QString &part : parts) {
        if (allDigits(part)) {
            while (part.size() > 1 && part.startsWith(QLatin1Char('0')))
                part.remove(0, 1);
        }
    }
    return parts.join(kDot);
}

// Each pass applies the font and measures the dot. a is the width left after three dots, and n is
// the number of blanks on each side of a dot, counted in dot widths: a quarter of a for each
// octet, less three dot widths, halved. Example: a width of 200 and a dot 4 pixels wide give a =
// 188 and n = (47 - 12) / 4 / 2 = 4. When a is 12 dot widths or less, the point size drops by one
// and the loop measures again.
void QLineEditIP::fitPadding(QFont &font)
{
    int n = 0;
    for (;;) {
        setFont(font);
        const int d = qMax(1, fontMetrics().horizontalAdvance(kDot));
        const int a = width() - 3 * d;
        n = ((a / 4) - 3 * d) / d / 2;
        // Stops at kSmallestPointSize even when the width is still too small; n may then be
        // negative, and qMax turns that into no padding.
        if (a > 12 * d || font.pointSize() <= kSmallestPointSize)
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    // Set, not appended: a second call must not widen the padding again.
    m_dotPadding = QString(qMax(0, n), kBlank);
    if (!text().isEmpty())
        showAddress(withoutBlanks(text()));
}

// Leading zeros are removed only down to three characters, and the cell is chosen by the length as
// typed: "5" gives " 5 ", "12" gives "12 ", "0012" gives "012", and "300" gives "255".
QString QLineEditIP::normaliseOctet(const QString &octet)
{
    if (octetNumber(octet) >= 256)
        return QStringLiteral("255");
    QString t = octet;
    while (t.size() > 3 && t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    switch (octet.size()) {
    case 0:
        return QString();
    case 1:
        return kBlank + t + kBlank;
    case 2:
        return t + kBlank;
    default:
        return t;
    }
}

QString QLineEditIP::formatAddress(const QString &address) const
{
    if (address.isEmpty())
        return QString();
    // Empty parts are kept, so a trailing dot stays in the text: with one blank of padding, "1."
    // shows as "1  .".
    const QStringList parts = address.split(kDot, Qt::KeepEmptyParts);
    QString display = normaliseOctet(parts.at(0));
    if (display.startsWith(kBlank))
        display.remove(0, 1);
    const QString separator = m_dotPadding + kDot + m_dotPadding;
    for (int i = 1; i < qMin(4, parts.size()); ++i)
        display += separator + normaliseOctet(parts.at(i));
    if (display.endsWith(kBlank))
        display.chop(1);
    return display;
}

// p adds up the display width of each octet before the edited one, each with its dot and the
// blanks around it; the first cell counts without its leading blank, as formatAddress lays it out.
int QLineEditIP::cursorAfterEdit(const QString &left, const QString &inserted,
                                 const QString &right) const
{
    const QStringList parts = left.split(kDot);
    const bool firstOctet = parts.size() == 1;
    const QString current = parts.last() + inserted;
    const int pad = m_dotPadding.size();

    int p = 0;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        QString cell = normaliseOctet(parts.at(i));
        if (i == 0 && cell.startsWith(kBlank))
            cell.remove(0, 1);
        p += cell.size() + 2 * pad + 1;
    }

    if (right.startsWith(kDot) && current.size() >= 3) {
        // A full octet: go on behind the dot and its blanks.
        const int cell = normaliseOctet(current).size();
        return p + cell + 2 * pad + 1;
    }

    // Place the cursor right behind the typed part inside the octet's cell,
    // which also holds the rest of the octet that stood right of the edit.
    const QString octet = current + right.section(kDot, 0, 0);
    QString cell = normaliseOctet(octet);
    if (firstOctet && cell.startsWith(kBlank))
        cell.remove(0, 1);
    const int lead = leadingBlanks(cell);
    const int core = cell.trimmed().size();
    int offset = current.size();
    // Example: typing "0" in front of "012" makes the octet "0012", which is shown as "012", so
    // offset 1 becomes 0; values of 256 or more show "255", and only qBound limits them.
    if (octetNumber(octet) < 256)
        offset -= qMax(0, octet.size() - core); // leading zeros dropped from the cell
    return p + lead + qBound(0, offset, core);
}

// Walks right over blanks and the first dot, and at the first blank after the dot it jumps the
// padding width ahead. Example with one blank of padding: in "1 . 2", starting from position 1, it
// passes " ." and returns 1 + 2 + 1 = 4, the "2".
int QLineEditIP::skipRight(const QString &text, int position) const
{
    const int end = text.size();
    position = qBound(0, position, end);
    const int pad = m_dotPadding.size();
    bool dotPassed = false;
    for (int i = 0; position + i < end; ++i) {
        const QChar ch = text.at(position + i);
        if (!isBlankOrDot(ch))
            return position + i;
        if (dotPassed)
            return qMin(end, position + i + pad);
        if (ch == kDot)
            dotPassed = true;
    }
    return end;
}

void QLineEditIP::keyPressEvent(QKeyEvent *event)
{
    // The helpers read this snapshot rather than text(), which their own showAddress calls change;
    // it is cleared at the end, so it holds only while a key is handled.
    m_editText = text();
    const int key = event->key();
    event->accept();

    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(QChar(QLatin1Char(char('0' + (key - Qt::Key_0)))));
    } else if (key == Qt::Key_Period) {
        typeDot();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        const int c = cursorPosition();
        if (hasSelectedText()) {
            if (!selectedText().contains(kDot))
                replaceSelection(QString());
        } else if (key == Qt::Key_Backspace) {
            // backspace() itself, not the event: with a modifier the standard
            // handling would remove a whole word, dots included.
            if (c > 0 && !isBlankOrDot(m_editText.at(c - 1)))
                backspace();
        } else {
            if (c < m_editText.size() && !isBlankOrDot(m_editText.at(c)))
                del();
        }
    } else if (key == Qt::Key_Left) {
        moveLeft(event);
    } else if (key == Qt::Key_Right) {
        const int c = cursorPosition();
        // On padding or a dot, Right jumps to the next digit; elsewhere the base class moves the
        // cursor, with its own Shift and Ctrl handling.
        if (c < m_editText.size() && isBlankOrDot(m_editText.at(c)))
            setCursorPosition(skipRight(m_editText, c));
        else
            QLineEdit::keyPressEvent(event);
    }
    // Every other key is consumed without effect.
    m_editText.clear();
}

void QLineEditIP::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu of a read-only line edit: copy and select all, no paste, cut,
    // delete, undo or redo.
    const bool wasReadOnly = isReadOnly();
    // A read-only line edit builds its standard menu without the editing entries; the previous
    // state is restored right after.
    setReadOnly(true);
    QMenu *menu = createStandardContextMenu();
    setReadOnly(wasReadOnly);
    // setReadOnly sets this attribute anew, so input methods are shut out again here.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void QLineEditIP::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button would paste the selection clipboard.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QLineEditIP::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
}

void QLineEditIP::typeDigit(QChar digit)
{
    const QString d(digit);
    if (hasSelectedText()) {
        if (!selectedText().contains(kDot))
            replaceSelection(d);
        return;
    }

    const int c = cursorPosition();
    if (c < m_editText.size()) {
        const QString left = withoutBlanks(m_editText.left(c));
        const QString right = withoutBlanks(m_editText.mid(c));
        showAddress(left + d + right);
        setCursorPosition(qBound(0, cursorAfterEdit(left, d, right), text().size()));
        return;
    }

    // At the end of the text, a digit the current octet cannot take starts a new octet after an
    // inserted dot; that is a fourth digit, or one that raises the octet to 256 or more. "192.168"
    // plus "1" gives "192.168.1". With four octets there is no room, and normaliseOctet turns
    // "2557" into "255".
    QString address = withoutBlanks(m_editText);
    const int lastDot = address.lastIndexOf(kDot);
    const QString current = lastDot < 0 ? address : address.mid(lastDot + 1);
    const bool roomForOctet = address.split(kDot).size() < 4;
    const bool fitsOctet = octetNumber(current + d) < 256 && current.size() < 3;
    if (!fitsOctet && roomForOctet)
        address += kDot;
    address += d;
    showAddress(address);
}

void QLineEditIP::typeDot()
{
    if (m_editText.split(kDot).size() > 3 || cursorPosition() < m_editText.size())
        return;
    const QString address = withoutBlanks(m_editText);
    if (address.isEmpty())
        return;
    QStringList parts = address.split(kDot);
    // An empty octet before the new dot becomes "0": "1." plus a dot gives "1.0.".
    for (int i = 1; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            parts[i] = QStringLiteral("0");
    }
    showAddress(parts.join(kDot) + kDot);
}

void QLineEditIP::replaceSelection(const QString &inserted)
{
    const int start = selectionStart();
    const int end = start + selectedText().size();
    // Both sides are stripped of blanks so cursorAfterEdit gets bare text; with an empty insert,
    // this is how Backspace and Delete remove a selection.
    const QString left = withoutBlanks(m_editText.left(start));
    const QString right = withoutBlanks(m_editText.mid(end));
    showAddress(left + inserted + right);
    setCursorPosition(qBound(0, cursorAfterEdit(left, inserted, right), text().size()));
}

void QLineEditIP::moveLeft(QKeyEvent *event)
{
    const int c = cursorPosition();
    if (c <= 1 || c > m_editText.size() || !isBlankOrDot(m_editText.at(c - 1))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int count = 0;
    bool dotPassed = false;
    int target = 0;
    // Walks left over blanks and the first dot, and at the first blank left of the dot it steps
    // the padding width further, mirroring skipRight.
    for (int i = c - 1;; --i) {
        if (i < 0) {
            target = c - count;
            break;
        }
        const QChar ch = m_editText.at(i);
        if (!isBlankOrDot(ch)) {
            target = c - count;
            break;
        }
        if (dotPassed) {
            target = c - count - m_dotPadding.size();
            break;
        }
        if (ch == kDot)
            dotPassed = true;
        ++count;
    }
    setCursorPosition(qMax(0, target));
}

void QLineEditIP::showAddress(const QString &address)
{
    // setText also moves the cursor to the end and clears the selection; callers editing in the
    // middle set the cursor again afterwards.
    setText(formatAddress(address));
}
