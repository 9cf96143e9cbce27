// Shared set-up of the tests that work channel editors on their own: the
// shared chart with the editors below it as the channel page holds them, the
// frames they write, and the link state and dialogs they are given.
#ifndef TST_EDITORFIXTURE_H
#define TST_EDITORFIXTURE_H

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>

#include "channeleditor.h"
#include "linkframe.h"
#include "simmixer.h"
#include "tst_dialogrecord.h"

inline QByteArray payloadOf(const QByteArray &frame) { return LinkFrame::payloadOf(frame); }

inline QByteArray bytes(std::initializer_list<int> list) { return SimMixer::bytes(list); }

// The payloads of the frames a spy on a CommunicationWrite signal caught, in order.
inline QList<QByteArray> payloadsOf(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &call : spy)
        out << payloadOf(call.at(1).toByteArray());
    return out;
}

// Everything an editor shows, widget by named widget: sheet, visibility, and
// text, value or index.
inline QStringList everythingShown(const QWidget *editor)
{
    QStringList out;
    for (QWidget *x : editor->findChildren<QWidget *>()) {
        if (x->objectName().isEmpty() || x->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString s = x->objectName() + QLatin1Char('=') + x->styleSheet() + (x->isHidden() ? "|h" : "|v");
        if (auto *l = qobject_cast<QLabel *>(x))
            s += QLatin1Char('|') + l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(x))
            s += QLatin1Char('|') + b->text();
        else if (auto *sl = qobject_cast<QAbstractSlider *>(x))
            s += QLatin1Char('|') + QString::number(sl->value());
        else if (auto *e = qobject_cast<QLineEdit *>(x))
            s += QLatin1Char('|') + e->text();
        else if (auto *c = qobject_cast<QComboBox *>(x))
            s += QLatin1Char('|') + QString::number(c->currentIndex());
        else if (auto *q = qobject_cast<QDoubleSpinBox *>(x))
            s += QLatin1Char('|') + QString::number(q->value());
        out << s;
    }
    return out;
}

// Works every control of an editor once (a button with a menu aside: it
// would run the menu).
inline void workEveryControl(QWidget *editor)
{
    for (QToolButton *b : editor->findChildren<QToolButton *>())
        if (!b->menu())
            b->click();
    for (QAbstractSlider *s : editor->findChildren<QAbstractSlider *>())
        if (!s->objectName().startsWith(QLatin1String("qt_")) && !s->objectName().isEmpty())
            s->setValue(s->value() == s->maximum() ? s->minimum() : s->maximum());
    for (QComboBox *c : editor->findChildren<QComboBox *>())
        c->setCurrentIndex(3);
    for (QLineEdit *e : editor->findChildren<QLineEdit *>()) {
        if (!e->objectName().startsWith(QLatin1String("lineEdit_EQ")))
            continue;
        e->setText(QStringLiteral("5"));
        emit e->editingFinished();
    }
    for (QDoubleSpinBox *q : editor->findChildren<QDoubleSpinBox *>()) {
        q->setValue(2.0);
        emit q->editingFinished();
    }
}

// The chart on top and the editors below it in one shown window. The editor
// under test is the one the page listens to: its frames are in spy, and w()
// finds its children.
template <class Chart> struct EditorPage
{
    QWidget host;
    Chart *chart;
    std::unique_ptr<QSignalSpy> spy;
    QList<DialogRecord> dialogs;
    int answer = QMessageBox::Ok;
    bool linkUp = true;

    EditorPage() : m_layout(new QVBoxLayout(&host))
    {
        chart = new Chart(&host);
        chart->setMinimumSize(670, 210);
        m_layout->addWidget(chart);
    }

    // Puts editor below the chart; hooked, it asks the page about the link and
    // has its dialogs recorded and answered with answer.
    template <class E> E *add(E *editor, bool hooked = true)
    {
        if (hooked) {
            editor->setLinkQuery([this] { return linkUp; });
            editor->setDialogRunner([this](QDialog &d) {
                dialogs << recordDialog(d);
                return answer;
            });
        }
        m_layout->addWidget(editor);
        return editor;
    }

    void listenTo(ChannelEditor *editor)
    {
        m_tested = editor;
        spy.reset(new QSignalSpy(editor, &ChannelEditor::CommunicationWrite));
    }

    // Shows the page at that size; active, it also takes the keyboard focus
    // (which sliders the operator holds need).
    void showAt(int width, int height, bool active = false)
    {
        host.resize(width, height);
        host.show();
        if (active) {
            host.activateWindow();
            if (!QTest::qWaitForWindowActive(&host))
                qWarning("editor page not active");
        } else if (!QTest::qWaitForWindowExposed(&host)) {
            qWarning("editor page not exposed");
        }
    }

    template <class T> T *w(const QString &name) const { return m_tested->findChild<T *>(name); }
    QList<QByteArray> payloads() const { return payloadsOf(*spy); }

    // Everything drawn at least once, so that a slider limit would have acted.
    void paintAll()
    {
        host.repaint();
        QCoreApplication::processEvents();
    }

private:
    QVBoxLayout *m_layout;
    ChannelEditor *m_tested = nullptr;
};

#endif // TST_EDITORFIXTURE_H
