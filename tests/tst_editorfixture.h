// Shared set-up of the tests that work channel editors on their own: the
// shared chart with the editors below it as the channel page holds them, the
// frames they write, and the link state and dialogs they are given.
#ifndef TST_EDITORFIXTURE_H
#define TST_EDITORFIXTURE_H

#include <QtTest>

#include <QDialog>
#include <QMessageBox>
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
