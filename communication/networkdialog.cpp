#include "networkdialog.h"
#include "ui_networkdialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include "alldata.h"
#include "usersettings.h"

namespace {

// The widest texts the two fields must show whole.
const QString WidestAddress = QStringLiteral("255.255.255.255");
const QString WidestPort = QStringLiteral("65535");
// What a line edit keeps free on either side of its text, and the cursor
// that must fit behind it for the text to stay unscrolled.
constexpr int LineEditTextMargin = 2;
constexpr int CursorWidth = 1;

// The pixels the line edit has for its text at its current size.
int textRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * LineEditTextMargin;
}

// The width at which the line edit shows text whole in its font.
int widthShowing(const QLineEdit *edit, const QString &text)
{
    const int frame = edit->width() - textRoom(edit);
    return edit->fontMetrics().horizontalAdvance(text) + CursorWidth + frame;
}

} // namespace

NetWorkDialog::NetWorkDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_NetWorkDialog)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    // The editor derives its dot padding from the font; the port field takes
    // the font as the editor left it.
    QFont editFont = ui->lineEdit_net->font();
    editFont.setPointSize(12);
    ui->lineEdit_net->fitPadding(editFont);
    ui->lineEdit_num->setFont(editFont);

    ui->label_T_IP->setText(QCoreApplication::translate("QLabel", "目标IP地址："));
    ui->label_T_PORT->setText(QCoreApplication::translate("QLabel", "目标端口号："));

    ui->lineEdit_net->setAddressText(AllData::networkSettings.ip);
    ui->lineEdit_num->setText(AllData::networkSettings.port);

    // The form's width holds every octet of the widest address only with
    // fonts as narrow as those it was drawn with: with wider system fonts the
    // dialog grows as far as the fields need, and keeps its size where they fit.
    ui->lineEdit_net->setMinimumWidth(
        widthShowing(ui->lineEdit_net, ui->lineEdit_net->formatAddress(WidestAddress)));
    ui->lineEdit_num->setMinimumWidth(widthShowing(ui->lineEdit_num, WidestPort));
    const int needed = layout()->minimumSize().width();
    if (needed > width())
        setFixedWidth(needed);

    // Only decimal digits can be typed; OK stays disabled until the port is
    // one the link can open.
    ui->lineEdit_num->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), ui->lineEdit_num));
    connect(ui->lineEdit_num, &QLineEdit::textChanged, this, &NetWorkDialog::updateOkButton);
    updateOkButton();
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

QString NetWorkDialog::settingsFile()
{
    return userSettingsFile();
}

bool NetWorkDialog::isPortAcceptable(const QString &port)
{
    if (port.isEmpty())
        return false;
    int value = 0;
    for (const QChar ch : port) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        value = qMin(value * 10 + (ch.unicode() - '0'), 100000);
    }
    return value >= 1 && value <= 65535;
}

void NetWorkDialog::accept()
{
    if (!isPortAcceptable(ui->lineEdit_num->text())) {
        ui->lineEdit_num->setFocus();
        ui->lineEdit_num->selectAll();
        return;
    }
    QDialog::accept();
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QString port = ui->lineEdit_num->text();
    if (!isPortAcceptable(port))
        return;
    const QString address = ui->lineEdit_net->addressText();
    AllData::networkSettings.ip = address;
    AllData::networkSettings.port = port;
    writeIniValue(settingsFile(), QStringLiteral("IP"), address);
    writeIniValue(settingsFile(), QStringLiteral("PORT"), port);
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // An open dialog keeps its texts; the next one is built in the new language.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}

void NetWorkDialog::updateOkButton()
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(isPortAcceptable(ui->lineEdit_num->text()));
}
