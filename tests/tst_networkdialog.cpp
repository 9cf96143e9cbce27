/*
 * Checks the network settings dialog against a temporary working directory. Each case seeds the
 * stored target in AllData::networkSettings and builds a NetWorkDialog. Form finds its widgets by
 * object name, and the case drives them with key clicks or button clicks. It then checks the
 * shared settings and the ini file that readIniValue and writeIniValue reach through kFile. Labels
 * and its subclasses are QTranslators that replace the two label texts, so the language and layout
 * cases need no catalogue file. textRoom and shownWhole measure whether a line edit shows its
 * whole text without scrolling.
 */
#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "alldata.h"
#include "networkdialog.h"
#include "qlineeditip.h"
#include "usersettings.h"

namespace {

// A relative path, so it resolves against the current directory that init moves into the temporary
// directory; a case never writes into the directory the run started in.
const QString kFile = QStringLiteral("./translations/user.ini");

// Stands in for a catalogue of the two labels set in code.
class Labels : public QTranslator
{
public:
    Labels(const QString &ip, const QString &port) : m_ip(ip), m_port(port) {}
    // Answers only for the "QLabel" context and the two exact source strings. Every other lookup
    // returns a null QString, which Qt treats as untranslated, so the source text stays.
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "QLabel") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("目标IP地址："))
            return m_ip;
        if (text == QStringLiteral("目标端口号："))
            return m_port;
        return QString();
    }
    // A QTranslator with nothing loaded reports itself empty, and installTranslator then returns
    // false, which would fail the QVERIFY around each install.
    bool isEmpty() const override { return false; }

private:
    QString m_ip;
    QString m_port;
};

// The English catalogue's labels.
class EnglishLabels : public Labels
{
public:
    EnglishLabels()
        : Labels(QStringLiteral("Target IP address："), QStringLiteral("Target port number："))
    {
    }
};

// Labels short enough for any font: the form's own width holds the fields.
class ShortLabels : public Labels
{
public:
    ShortLabels() : Labels(QStringLiteral("IP"), QStringLiteral("Port")) {}
};

// Pointers found by object name, each null if the dialog has no such child; complete() must hold
// before any other member is used.
struct Form
{
    explicit Form(NetWorkDialog &d)
        : net(d.findChild<QLineEditIP *>(QStringLiteral("lineEdit_net")))
        , port(d.findChild<QLineEdit *>(QStringLiteral("lineEdit_num")))
        , ipLabel(d.findChild<QLabel *>(QStringLiteral("label_T_IP")))
        , portLabel(d.findChild<QLabel *>(QStringLiteral("label_T_PORT")))
        , box(d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
    {
    }
    // The && chain stops at the first null, so ok() and cancel() only dereference box once it has
    // been found.
    bool complete() const { return net && port && ipLabel && portLabel && box && ok() && cancel(); }
    QPushButton *ok() const { return box->button(QDialogButtonBox::Ok); }
    QPushButton *cancel() const { return box->button(QDialogButtonBox::Cancel); }

    QLineEditIP *net;
    QLineEdit *port;
    QLabel *ipLabel;
    QLabel *portLabel;
    QDialogButtonBox *box;
};

// The pixels a line edit has for its text: its contents less the text
// margins and the two pixels it keeps free on either side.
int textRoom(const QLineEdit *edit)
{
    // Builds the frame option the line edit itself paints with, so the style reports the same
    // contents rectangle the widget draws its text into.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Example: a contents rectangle 100 px wide with no text margins leaves 100 - 0 - 0 - 4 = 96
    // px.
    return contents.width() - edit->textMargins().left() - edit->textMargins().right() - 4;
}

// The text and the cursor behind it fit, so the line edit shows it unscrolled.
QString shownWhole(const QLineEdit *edit)
{
    // The extra pixel is the text cursor. Example: text 120 px wide needs 121; with 115 px of room
    // the message reads "needs 121 px, has 115", and QVERIFY2 prints it.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 1;
    const int room = textRoom(edit);
    if (needed <= room)
        return QString();
    return QStringLiteral("\"%1\" needs %2 px, has %3 (font %4)")
        .arg(edit->text())
        .arg(needed)
        .arg(room)
        .arg(edit->font().toString());
}

// Ignores readIniValue's result and returns whatever it left in the empty string, so a key it
// cannot read compares as that string.
QString fileValue(const QString &key)
{
    QString value;
    readIniValue(kFile, key, value);
    return value;
}

} // namespace

// Each case runs in a fresh temporary working directory with a known target.
class TstNetworkDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsStoredTarget();
    void okStoresEditedTarget_data();
    void okStoresEditedTarget();
    void cancelChangesNothing();
    void portRange_data();
    void portRange();
    void portTakesDigitsOnlyAndSixAtMost();
    void fieldsShowWidestValues_data();
    void fieldsShowWidestValues();
    void languageChangeLeavesOpenDialog();
    void modalRunStoresOnOk();

private:
    // Owned by the test: init creates it and cleanup deletes it. m_oldCurrent holds the directory
    // to return to.
    QTemporaryDir *m_dir = nullptr;
    QString m_oldCurrent;
};

void TstNetworkDialog::init()
{
    // Saved before the switch, so cleanup can return to it.
    m_oldCurrent = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Every case starts from this known target unless it sets its own before building the dialog.
    AllData::networkSettings.ip = QStringLiteral("192.168.1.1");
    AllData::networkSettings.port = QStringLiteral("8080");
}

void TstNetworkDialog::cleanup()
{
    // The directory is restored before the temporary directory is deleted, so the process is never
    // left in a directory that no longer exists.
    QDir::setCurrent(m_oldCurrent);
    delete m_dir;
    m_dir = nullptr;
}

void TstNetworkDialog::showsStoredTarget()
{
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());

    // The field shows the address in formatAddress's form, while addressText gives back the plain
    // dotted form that is stored.
    QCOMPARE(f.net->text(), f.net->formatAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(f.net->addressText(), QStringLiteral("192.168.1.1"));
    QCOMPARE(f.port->text(), QStringLiteral("8080"));
    QCOMPARE(f.net->alignment(), Qt::AlignCenter);
    QCOMPARE(f.port->alignment(), Qt::AlignCenter);
    // Six characters let one digit more than 65535 be typed; portRange shows such text disables Ok
    // rather than being blocked.
    QCOMPARE(f.port->maxLength(), 6);
    QCOMPARE(f.port->font(), f.net->font());
    QVERIFY(f.net->font().pointSize() >= 7 && f.net->font().pointSize() <= 12);

    QCOMPARE(f.ipLabel->text(), QStringLiteral("目标IP地址："));
    QCOMPARE(f.portLabel->text(), QStringLiteral("目标端口号："));
    QCOMPARE(f.ipLabel->font().pointSize(), 9);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("网络设置"));
    // The form's size, or wider where the system's fonts need it.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.minimumHeight(), 120);
    QVERIFY(dialog.minimumWidth() >= 255);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(f.ok()->isEnabled());
    // init left the directory empty, so a missing file proves that building the dialog wrote
    // nothing.
    QVERIFY(!QFile::exists(kFile)); // opening writes nothing
}

void TstNetworkDialog::okStoresEditedTarget_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short octets") << "10.0.0.5" << "9000" << "10.0.0.5";
    QTest::newRow("full octets") << "192.168.100.200" << "65535" << "192.168.100.200";
    QTest::newRow("leading zeros") << "010.000.000.005" << "1" << "10.0.0.5";
    // An address with fewer than four octets is stored exactly as typed.
    QTest::newRow("incomplete address as typed") << "10.1" << "8888" << "10.1";
}

void TstNetworkDialog::okStoresEditedTarget()
{
    QFETCH(QString, typed);
    QFETCH(QString, port);
    QFETCH(QString, stored);
    // Cleared so the typed text lands in an empty address field instead of being added to
    // 192.168.1.1.
    AllData::networkSettings.ip.clear();
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    QTest::keyClicks(f.net, typed);
    f.port->clear();
    QTest::keyClicks(f.port, port);

    f.ok()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(AllData::networkSettings.ip, stored);
    QCOMPARE(AllData::networkSettings.port, port);
    QCOMPARE(fileValue(QStringLiteral("IP")), stored);
    QCOMPARE(fileValue(QStringLiteral("PORT")), port);
}

void TstNetworkDialog::cancelChangesNothing()
{
    // The file is written first, so its bytes can later prove that Cancel rewrote nothing.
    QVERIFY(writeIniValue(kFile, QStringLiteral("IP"), QStringLiteral("192.168.1.1")));
    QVERIFY(writeIniValue(kFile, QStringLiteral("PORT"), QStringLiteral("8080")));
    QFile file(kFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    // The cursor goes to the start so the typed digit changes the address instead of landing past
    // its end.
    f.net->setCursorPosition(0);
    QTest::keyClicks(f.net, QStringLiteral("1"));
    QTest::keyClicks(f.port, QStringLiteral("1"));
    f.cancel()->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(AllData::networkSettings.ip, QStringLiteral("192.168.1.1"));
    QCOMPARE(AllData::networkSettings.port, QStringLiteral("8080"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TstNetworkDialog::portRange_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << false;
    // Six zeros are all digits, but their value is zero, so they are rejected like "0".
    QTest::newRow("zeros") << "000000" << false;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("default") << "8080" << true;
    QTest::newRow("leading zero") << "08080" << true;
    QTest::newRow("highest") << "65535" << true;
    QTest::newRow("16 bits overflow") << "65536" << false;
    // 73616 - 65536 = 8080, so a value cut to 16 bits would pass as the default port; the row
    // expects a rejection.
    QTest::newRow("would truncate to 8080") << "73616" << false;
    QTest::newRow("six digits") << "123456" << false;
    // From a hand-edited settings file; such text cannot be typed.
    QTest::newRow("blank") << " 8080" << false;
    QTest::newRow("sign") << "+80" << false;
    QTest::newRow("letters") << "80ab" << false;
}

void TstNetworkDialog::portRange()
{
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    // The static check is tested first, then the same text seeded into a dialog must enable or
    // disable Ok to match.
    QCOMPARE(NetWorkDialog::isPortAcceptable(port), accepted);

    AllData::networkSettings.port = port;
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    QCOMPARE(f.port->text(), port);
    QCOMPARE(f.ok()->isEnabled(), accepted);

    // Shown, so isVisible can tell whether the Ok click or the direct accept closed the dialog.
    dialog.show();
    f.ok()->click();
    if (!accepted) {
        // Nothing stored, and the dialog does not close even when asked directly.
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(kFile));
        QCOMPARE(AllData::networkSettings.port, port);
        return;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(fileValue(QStringLiteral("PORT")), port);
    QCOMPARE(fileValue(QStringLiteral("IP")), QStringLiteral("192.168.1.1"));
}

void TstNetworkDialog::portTakesDigitsOnlyAndSixAtMost()
{
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    f.port->clear();
    QTest::keyClicks(f.port, QStringLiteral("80a0 -x"));
    // Only the digits of "80a0 -x" are kept, leaving 800, a valid port, so Ok stays enabled.
    QCOMPARE(f.port->text(), QStringLiteral("800"));
    QVERIFY(f.ok()->isEnabled());
    QTest::keyClicks(f.port, QStringLiteral("12345"));
    // With six characters allowed, only 123 of 12345 gets in. 800123 is above 65535, so Ok goes
    // off.
    QCOMPARE(f.port->text(), QStringLiteral("800123"));
    QVERIFY(!f.ok()->isEnabled());
}

// Every octet of the widest address shows its three digits, and the widest
// port its five, with the fonts the system has: the dialog grows where the
// form's width is too small for them and keeps it where they fit.
void TstNetworkDialog::fieldsShowWidestValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("formWidth");   // the form's 255 pixels must do
    QTest::newRow("Chinese") << "zh" << false;
    QTest::newRow("English") << "en" << false;
    QTest::newRow("short labels") << "short" << true;
}

void TstNetworkDialog::fieldsShowWidestValues()
{
    QFETCH(QString, language);
    QFETCH(bool, formWidth);
    EnglishLabels english;
    ShortLabels shortLabels;
    // No translator for "zh", so the labels keep their source text.
    QTranslator *translator = language == QLatin1String("en") ? static_cast<QTranslator *>(&english)
        : language == QLatin1String("short")                 ? &shortLabels
                                                              : nullptr;
    if (translator)
        QVERIFY(QCoreApplication::installTranslator(translator));
    AllData::networkSettings.ip = QStringLiteral("255.255.255.255");
    AllData::networkSettings.port = QStringLiteral("65535");
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Removed only after the window is exposed, once the dialog has laid out with the replacement
    // labels.
    if (translator)
        QCoreApplication::removeTranslator(translator);

    QCOMPARE(f.net->addressText(), QStringLiteral("255.255.255.255"));
    QCOMPARE(f.net->text(), f.net->formatAddress(QStringLiteral("255.255.255.255")));
    QCOMPARE(f.port->text(), QStringLiteral("65535"));
    QVERIFY2(shownWhole(f.net).isEmpty(), qPrintable(shownWhole(f.net)));
    QVERIFY2(shownWhole(f.port).isEmpty(), qPrintable(shownWhole(f.port)));
    QCOMPARE(f.net->font().pointSize(), 12);
    QCOMPARE(f.ipLabel->font().pointSize(), 9);
    // Each label gets its full size hint, so no label text is cut short.
    QCOMPARE(f.ipLabel->width(), f.ipLabel->sizeHint().width());
    QCOMPARE(f.portLabel->width(), f.portLabel->sizeHint().width());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QCOMPARE(dialog.height(), 120);
    if (formWidth)
        QCOMPARE(dialog.width(), 255);
    else
        QVERIFY(dialog.width() >= 255);
}

void TstNetworkDialog::languageChangeLeavesOpenDialog()
{
    NetWorkDialog open;
    Form before(open);
    QVERIFY(before.complete());

    EnglishLabels english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Delivers the LanguageChange event that installing posts. The open dialog keeps its label
    // texts, and only a dialog built afterwards picks up the translator.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(before.ipLabel->text(), QStringLiteral("目标IP地址："));
    QCOMPARE(before.portLabel->text(), QStringLiteral("目标端口号："));

    NetWorkDialog next;
    Form after(next);
    QCOMPARE(after.ipLabel->text(), QStringLiteral("Target IP address："));
    QCOMPARE(after.portLabel->text(), QStringLiteral("Target port number："));
    QCoreApplication::removeTranslator(&english);
}

void TstNetworkDialog::modalRunStoresOnOk()
{
    NetWorkDialog dialog;
    Form f(dialog);
    QVERIFY(f.complete());
    // setText, not key clicks, so the port changes without the field having focus.
    f.port->setText(QStringLiteral("8888"));
    // A zero timer fires once exec has started its event loop, clicking Ok from inside the modal
    // run.
    QTimer::singleShot(0, f.ok(), &QPushButton::click);
    // If the click does not close the dialog, the reject ends exec after five seconds, and the
    // Accepted comparison fails instead of the run hanging.
    QTimer::singleShot(5000, &dialog, &QDialog::reject); // never block the run
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(AllData::networkSettings.port, QStringLiteral("8888"));
    QCOMPARE(fileValue(QStringLiteral("PORT")), QStringLiteral("8888"));
}

QTEST_MAIN(TstNetworkDialog)
#include "tst_networkdialog.moc"
