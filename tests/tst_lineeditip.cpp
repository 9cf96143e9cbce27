/*
 * Tests an address editor that shows four octets as fixed-width cells with blank padding around
 * each dot. Table-driven cases check the static octet normaliser and the formatter. Further cases
 * check the padding that fitPadding derives from the editor's width and font. Typing, cursor and
 * modifier cases drive a one-blank Editor through typeKeys and compare what it shows with the
 * blanks stripped. The last cases check that pasting changes nothing and that the context menu
 * offers no editing.
 */
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "qlineeditip.h"

namespace {

// An editor whose dots are padded with exactly `pad` blanks: the padding comes
// from the width in units of the dot's advance.
struct Editor
{
    // The 12-point font is set before measuring, so d is the dot's advance at that size. The width
    // is widthInDots[pad] dots, so pad selects 19, 27 or 35; with d = 4 that is 76, 108 or 140
    // pixels. pad must be 0, 1 or 2, because it indexes the table directly. qMax keeps the width
    // above zero if the advance measures 0.
    explicit Editor(int pad)
    {
        QFont font = edit.font();
        font.setPointSize(12);
        edit.setFont(font);
        const int d = qMax(1, edit.fontMetrics().horizontalAdvance(QLatin1Char('.')));
        static const int widthInDots[] = {19, 27, 35};
        edit.resize(widthInDots[pad] * d, 30);
        // fitPadding is expected to turn this width back into pad blanks; formatAddress and
        // fitPadding check that by comparing dotPadding with pad.
        edit.fitPadding(font);
    }
    QLineEditIP edit;
};

// Takes the string by value, so remove() changes only the copy.
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Keys in a text: digits and dots as typed, B Backspace, D Delete, L Left,
// R Right, x a letter, H Home, E End, N Enter.
void typeKeys(QWidget *w, const QString &keys)
{
    // A non-Latin-1 character turns into 0 and falls to the default branch, like digits and dots,
    // so it is typed as text.
    for (const QChar ch : keys) {
        switch (ch.toLatin1()) {
        case 'B': QTest::keyClick(w, Qt::Key_Backspace); break;
        case 'D': QTest::keyClick(w, Qt::Key_Delete); break;
        case 'L': QTest::keyClick(w, Qt::Key_Left); break;
        case 'R': QTest::keyClick(w, Qt::Key_Right); break;
        case 'x': QTest::keyClick(w, Qt::Key_X); break;
        case 'H': QTest::keyClick(w, Qt::Key_Home); break;
        case 'E': QTest::keyClick(w, Qt::Key_End); break;
        case 'N': QTest::keyClick(w, Qt::Key_Return); break;
        default: QTest::keyClicks(w, QString(ch)); break;
        }
    }
}

} // namespace

class TstLineEditIP : public QObject
{
    Q_OBJECT
private slots:
    void normaliseOctet_data();
    void normaliseOctet();
    void formatAddress_data();
    void formatAddress();
    void addressTextDropsBlanksAndLeadingZeros_data();
    void addressTextDropsBlanksAndLeadingZeros();
    void fitPadding_data();
    void fitPadding();
    void fitPaddingShrinksFontNotBelowSeven();
    void typing_data();
    void typing();
    void cursorKeys_data();
    void cursorKeys();
    void modifiersNeverRemoveADot();
    void pasteIsRefused();
    void contextMenuOffersNoEditing();
};

// The rows show a cell is three characters: one digit centred, two digits followed by a blank,
// values above 255 shown as 255, leading zeros cut to three digits, and non-digits returned
// unchanged.
void TstLineEditIP::normaliseOctet_data()
{
    QTest::addColumn<QString>("octet");
    QTest::addColumn<QString>("cell");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one digit") << "1" << " 1 ";
    QTest::newRow("two digits") << "10" << "10 ";
    QTest::newRow("three digits") << "192" << "192";
    QTest::newRow("255") << "255" << "255";
    QTest::newRow("256") << "256" << "255";
    QTest::newRow("300") << "300" << "255";
    QTest::newRow("leading zeros") << "0012" << "012";
    QTest::newRow("zeros only") << "0000" << "000";
    QTest::newRow("not a number") << "abcd" << "abcd";
    // A number too large for an int still clamps to 255 rather than failing.
    QTest::newRow("too long for an int") << "99999999999999999999" << "255";
    QTest::newRow("long with leading zeros") << "00000000000000000001" << "001";
}

void TstLineEditIP::normaliseOctet()
{
    QFETCH(QString, octet);
    QFETCH(QString, cell);
    QCOMPARE(QLineEditIP::normaliseOctet(octet), cell);
}

void TstLineEditIP::formatAddress_data()
{
    QTest::addColumn<int>("pad");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("display");
    QTest::newRow("empty") << 1 << "" << "";
    QTest::newRow("full, one blank") << 1 << "192.168.1.10" << "192 . 168 .  1  . 10";
    QTest::newRow("full, two blanks") << 2 << "10.0.0.5" << "10   .   0   .   0   .   5";
    QTest::newRow("no padding") << 0 << "1.22.3.44" << "1 .22 . 3 .44";
    QTest::newRow("first octet alone") << 1 << "7" << "7";
    QTest::newRow("trailing dot") << 1 << "192." << "192 .";
    QTest::newRow("empty octets kept") << 1 << "1..3" << "1  .  .  3";
    QTest::newRow("parts after the fourth dropped") << 1 << "1.2.3.4.5.6" << "1  .  2  .  3  .  4";
    QTest::newRow("large octets shown as 255") << 1 << "999.1000.1.2" << "255 . 255 .  1  .  2";
}

void TstLineEditIP::formatAddress()
{
    QFETCH(int, pad);
    QFETCH(QString, address);
    QFETCH(QString, display);
    Editor e(pad);
    // Confirms that Editor produced the intended padding before the formatting is compared.
    QCOMPARE(e.edit.dotPadding(), QString(pad, QLatin1Char(' ')));
    QCOMPARE(e.edit.formatAddress(address), display);
}

void TstLineEditIP::addressTextDropsBlanksAndLeadingZeros_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "192.168.1.10" << "192.168.1.10";
    QTest::newRow("short octets") << "10.0.0.5" << "10.0.0.5";
    // "010" would be parsed as octal 8 by the address parser.
    QTest::newRow("leading zeros") << "192.168.001.010" << "192.168.1.10";
    // Octets made only of zeros are stored as a single 0.
    QTest::newRow("zero octets") << "000.00.0.1" << "0.0.0.1";
    QTest::newRow("incomplete") << "192.168." << "192.168.";
    // Text that is not a dotted number is stored as given.
    QTest::newRow("hand-edited text") << "my.mixer" << "my.mixer";
}

void TstLineEditIP::addressTextDropsBlanksAndLeadingZeros()
{
    QFETCH(QString, address);
    QFETCH(QString, stored);
    // The stored text must be the same whatever padding the display uses.
    for (int pad = 0; pad <= 2; ++pad) {
        Editor e(pad);
        e.edit.setAddressText(address);
        QCOMPARE(e.edit.addressText(), stored);
    }
}

void TstLineEditIP::fitPadding_data()
{
    QTest::addColumn<int>("pad");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TstLineEditIP::fitPadding()
{
    QFETCH(int, pad);
    Editor e(pad);
    QCOMPARE(e.edit.dotPadding().size(), pad);
    QCOMPARE(e.edit.font().pointSize(), 12);

    // A second call sets the padding again instead of adding to it, and
    // re-pads an address already shown.
    e.edit.setAddressText(QStringLiteral("1.2.3.4"));
    // Passes the editor's own current font back in, so only the padding, not the size, is under
    // test.
    QFont font = e.edit.font();
    e.edit.fitPadding(font);
    QCOMPARE(e.edit.dotPadding().size(), pad);
    QCOMPARE(e.edit.text(), e.edit.formatAddress(QStringLiteral("1.2.3.4")));
}

void TstLineEditIP::fitPaddingShrinksFontNotBelowSeven()
{
    QLineEditIP edit;
    // At 10 pixels wide no padding fits at any size, so fitPadding lowers the font until it
    // reaches the floor of 7.
    edit.resize(10, 30);
    QFont font = edit.font();
    font.setPointSize(12);
    edit.fitPadding(font);
    QCOMPARE(font.pointSize(), 7);          // the caller's font is lowered too
    QCOMPARE(edit.font().pointSize(), 7);
    QVERIFY(edit.dotPadding().isEmpty());
}

void TstLineEditIP::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");       // -1: at the end
    QTest::addColumn<int>("selStart");     // -1: no selection
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");    // the display without blanks

    // Display of 192.168.1.10 with one blank: "192 . 168 .  1  . 10"
    const QString addr = QStringLiteral("192.168.1.10");
    // After three digits the next digit starts a new octet.
    QTest::newRow("full octet moves on") << "" << -1 << -1 << 0 << "1921" << "192.1";
    QTest::newRow("253 fits") << "" << -1 << -1 << 0 << "253" << "253";
    // The third digit would make 256, which is above 255, so it starts the next octet instead:
    // "25.6".
    QTest::newRow("256 moves on") << "" << -1 << -1 << 0 << "256" << "25.6";
    QTest::newRow("whole address") << "" << -1 << -1 << 0 << "192.168.1.10" << "192.168.1.10";
    // There is no fifth octet to move into, so 456 stays in the fourth and shows as 255.
    QTest::newRow("fourth octet shows 255") << "1.2.3." << -1 << -1 << 0 << "456" << "1.2.3.255";
    QTest::newRow("dot in empty editor") << "" << -1 << -1 << 0 << "." << "";
    QTest::newRow("dot after octet") << "" << -1 << -1 << 0 << "192." << "192.";
    // A dot straight after a dot fills the empty octet with 0.
    QTest::newRow("dot after dot inserts 0") << "" << -1 << -1 << 0 << "192.." << "192.0.";
    QTest::newRow("fourth dot refused") << "1.2.3" << -1 << -1 << 0 << ".." << "1.2.3.";
    QTest::newRow("dot inside refused") << addr << 0 << -1 << 0 << "." << addr;
    QTest::newRow("other keys consumed") << addr << 7 << -1 << 0 << "xHEN" << addr;
    QTest::newRow("backspace a digit") << "192.168" << -1 << -1 << 0 << "B" << "192.16";
    QTest::newRow("backspace next to dot") << "192." << -1 << -1 << 0 << "B" << "192.";
    // Cursor 6 stands after the dot's padding, before "168"; Backspace there never removes the dot
    // or the blanks.
    QTest::newRow("backspace after padding") << addr << 6 << -1 << 0 << "BBB" << addr;
    // Delete at 6 removes the 1 of 168.
    QTest::newRow("delete a digit") << addr << 6 << -1 << 0 << "D" << "192.68.1.10";
    // Cursor 3 is after "192" and before the blank; Delete does not cross the blank or the dot.
    QTest::newRow("delete next to blank") << addr << 3 << -1 << 0 << "DDD" << addr;
    QTest::newRow("delete at end") << addr << -1 << -1 << 0 << "D" << addr;
    // Cursor 13 is before the 1 of the cell " 1 ", so typing 5 gives 51.
    QTest::newRow("digit inside") << addr << 13 << -1 << 0 << "5" << "192.168.51.10";
    // The cursor stays right behind each typed digit.
    QTest::newRow("two digits inside") << "1.2.3.4" << 12 << -1 << 0 << "21" << "1.2.213.4";
    QTest::newRow("digits at start") << "8.1.10" << 0 << -1 << 0 << "12" << "128.1.10";
    // "12.5" shows as "12  .  5". Cursor 2 follows "12"; the 3 completes 123 and the 4 lands
    // before the 5, giving 45.
    QTest::newRow("third digit jumps the dot") << "12.5" << 2 << -1 << 0 << "34" << "123.45";
    // Characters 6 to 8 are "168", which the digit replaces.
    QTest::newRow("selection replaced") << addr << -1 << 6 << 3 << "7" << "192.7.1.10";
    // Removing "168" leaves an empty octet between two dots.
    QTest::newRow("selection backspaced") << addr << -1 << 6 << 3 << "B" << "192..1.10";
    QTest::newRow("selection deleted") << addr << -1 << 0 << 2 << "D" << "2.168.1.10";
    // Characters 0 to 6 include the dot at 4, so the whole edit is ignored.
    QTest::newRow("selection with dot ignores digit") << addr << -1 << 0 << 7 << "5" << addr;
    QTest::newRow("selection with dot ignores backspace") << addr << -1 << 2 << 3 << "B" << addr;
    QTest::newRow("selection with dot ignores delete") << addr << -1 << 0 << 20 << "D" << addr;
}

void TstLineEditIP::typing()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    Editor e(1);
    e.edit.setAddressText(start);
    if (cursor >= 0)
        e.edit.setCursorPosition(cursor);
    if (selStart >= 0)
        e.edit.setSelection(selStart, selLength);
    typeKeys(&e.edit, keys);
    QCOMPARE(withoutBlanks(e.edit.text()), shown);
}

void TstLineEditIP::cursorKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("to");
    // "192 . 168 .  1  . 10": dots at 4, 10 and 16.
    QTest::newRow("right over dot") << 3 << "R" << 6;
    // From the blank after 168, one step passes the blank, the dot and its padding and stops at
    // 12, the leading blank of the cell " 1 ".
    QTest::newRow("right over dot and padding") << 9 << "R" << 12;
    // The cell's own leading blank counts as one step.
    QTest::newRow("right over cell blank") << 12 << "R" << 13;
    QTest::newRow("right inside octet") << 0 << "R" << 1;
    QTest::newRow("right at end") << 20 << "R" << 20;
    QTest::newRow("left over dot") << 6 << "L" << 3;
    QTest::newRow("left over cell blank and dot") << 13 << "L" << 9;
    QTest::newRow("left inside octet") << 2 << "L" << 1;
    QTest::newRow("left at start") << 0 << "L" << 0;
    QTest::newRow("back and forth") << 3 << "RRRLL" << 6;
}

void TstLineEditIP::cursorKeys()
{
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(int, to);
    Editor e(1);
    e.edit.setAddressText(QStringLiteral("192.168.1.10"));
    QCOMPARE(e.edit.text(), QStringLiteral("192 . 168 .  1  . 10"));
    e.edit.setCursorPosition(from);
    typeKeys(&e.edit, keys);
    QCOMPARE(e.edit.cursorPosition(), to);
}

void TstLineEditIP::modifiersNeverRemoveADot()
{
    Editor e(1);
    e.edit.setAddressText(QStringLiteral("192.168"));
    // Ctrl+Backspace would remove the whole word before the cursor.
    QTest::keyClick(&e.edit, Qt::Key_Backspace, Qt::ControlModifier);
    // Only one digit goes, not the word "16".
    QCOMPARE(withoutBlanks(e.edit.text()), QStringLiteral("192.16"));
    e.edit.setCursorPosition(0);
    // Ctrl+Delete also removes one character at a time.
    QTest::keyClick(&e.edit, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(withoutBlanks(e.edit.text()), QStringLiteral("92.16"));
    QTest::keyClick(&e.edit, Qt::Key_Delete, Qt::ControlModifier);
    // "92.16" loses 9 and 2; the third press meets the dot and is refused, leaving ".16".
    QTest::keyClick(&e.edit, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(&e.edit, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(withoutBlanks(e.edit.text()), QStringLiteral(".16"));
}

void TstLineEditIP::pasteIsRefused()
{
    Editor e(1);
    e.edit.setAddressText(QStringLiteral("10.0.0.5"));
    const QString before = e.edit.text();
    QGuiApplication::clipboard()->setText(QStringLiteral("abc.def"));
    e.edit.setCursorPosition(1);
    // Both paste shortcuts and Undo are tried, and none of them may change the text.
    QTest::keySequence(&e.edit, QKeySequence::Paste);
    QTest::keyClick(&e.edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keySequence(&e.edit, QKeySequence::Undo);
    QCOMPARE(e.edit.text(), before);

    // Copy still works.
    e.edit.selectAll();
    // Copy goes to the clipboard, which still holds the text pasted at earlier.
    QTest::keySequence(&e.edit, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
}

void TstLineEditIP::contextMenuOffersNoEditing()
{
    Editor e(1);
    e.edit.setAddressText(QStringLiteral("10.0.0.5"));
    e.edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.edit));
    // The event goes straight to the editor at (5,5); the menu is then read from the application's
    // active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), e.edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&e.edit, &event);

    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    // The menu is closed before the checks, so a failing check leaves no popup open.
    menu->close();
    QCOMPARE(texts.size(), 2); // copy and select all
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QStringLiteral("Paste")) && !text.contains(QStringLiteral("Cut"))
                     && !text.contains(QStringLiteral("Undo")),
                 qPrintable(text));
    // Editing is refused by the editor itself, not by read-only mode.
    QVERIFY(!e.edit.isReadOnly());
}

// QTEST_MAIN builds the QApplication that the widgets, clipboard and popups need.
QTEST_MAIN(TstLineEditIP)
#include "tst_lineeditip.moc"
