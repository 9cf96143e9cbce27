// Shared part of the end-to-end tests of the channel page's editors: a channel
// entered as from the overview, one operator edit checked in the store and on
// the wire, one mixer push checked on the controls, and the records the edit
// tables start from. The tables themselves stay with their tests.
#ifndef TST_E2EEDITORFIXTURE_H
#define TST_E2EEDITORFIXTURE_H

#include "tst_e2efixture.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include <functional>
#include <type_traits>

#include "channeleditor.h"
#include "chartview.h"
#include "dslider.h"
#include "tst_recordseeds.h"

namespace e2e {

template <class T> T *in(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }
inline Chartview *chartOf(MainView *page) { return page->findChild<Chartview *>(QStringLiteral("widget_EQ_View")); }

// What the operator does to one control.
inline void slide(QWidget *w, const char *name, int v) { in<DSlider>(w, name)->setValue(v); }
inline void click(QWidget *w, const char *name) { in<QToolButton>(w, name)->click(); }
inline void typeInto(QWidget *w, const char *name, const QString &text)
{
    auto *edit = in<QLineEdit>(w, name);
    edit->setText(text);
    emit edit->editingFinished();
}
inline void setQ(QWidget *w, const char *name, double q)
{
    auto *box = in<QDoubleSpinBox>(w, name);
    box->setValue(q);
    emit box->editingFinished();
}
inline void choose(QWidget *w, const char *name, int index) { in<QComboBox>(w, name)->setCurrentIndex(index); }

// What one control shows, as text.
inline QString label(QWidget *w, const char *name) { return in<QLabel>(w, name)->text(); }
inline QString value(QWidget *w, const char *name) { return QString::number(in<QAbstractSlider>(w, name)->value()); }
inline QString text(QWidget *w, const char *name) { return in<QAbstractButton>(w, name)->text(); }
inline QString combo(QWidget *w, const char *name) { return QString::number(in<QComboBox>(w, name)->currentIndex()); }
inline QString sheetIs(QWidget *w, const char *name, const char *sheet)
{
    return in<QWidget>(w, name)->styleSheet() == QLatin1String(sheet) ? QStringLiteral("yes") : QStringLiteral("no");
}
inline QString selection() { return QString::number(Chartview::selectedIndex()); }

// One edit of the operator on channel ch: what it does, the store cell it
// changes to what, and the payload that reaches the mixer (code first).
using Act = std::function<void(QWidget *editor, MainView *page)>;
struct Edit
{
    const char *name;
    int ch;
    Act act;
    std::function<int()> cell;
    int value;
    QByteArray payload;
};

inline Act sliding(QByteArray name, int v) { return [=](QWidget *w, MainView *) { slide(w, name.constData(), v); }; }
inline Act clicking(QByteArray name) { return [=](QWidget *w, MainView *) { click(w, name.constData()); }; }
inline Act typing(QByteArray name, const char *text)
{
    return [=](QWidget *w, MainView *) { typeInto(w, name.constData(), QString::fromLatin1(text)); };
}
inline Act settingQ(QByteArray name, double q) { return [=](QWidget *w, MainView *) { setQ(w, name.constData(), q); }; }
inline Act choosing(QByteArray name, int index)
{
    return [=](QWidget *w, MainView *) { choose(w, name.constData(), index); };
}
inline Act dragging(GEQ_Param p) { return [=](QWidget *, MainView *page) { emit chartOf(page)->valueChange(p); }; }

// Reads what a push left shown, from the editor alone or from the editor and
// its page (for the chart).
class Shown
{
public:
    template <class F> Shown(F read)
    {
        if constexpr (std::is_invocable_v<F, QWidget *, MainView *>)
            m_read = read;
        else
            m_read = [read](QWidget *w, MainView *) { return read(w); };
    }
    QString operator()(QWidget *editor, MainView *page) const { return m_read(editor, page); }

private:
    std::function<QString(QWidget *, MainView *)> m_read;
};

// One push of the mixer while channel ch is shown, and the control state it must leave.
struct Push
{
    const char *name;
    int ch;
    QByteArray payload;
    Shown state;
    QString expected;
};

// One data row per table row, by its name.
template <class Row> void addRows(const QVector<Row> &all)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

// A known input record, so that each frame is known byte for byte; the strip values stay.
inline InputChannelData &seedInput(int ch)
{
    InputChannelData &r = freshKeepingStrip(AllData::inputChannels[ch]);
    seedInputValues(r);
    return r;
}

// A copy's target strip, set apart from every source so that a copy over it would show.
template <class R> void setTargetStrip(R &r)
{
    r.mute = 0;
    r.pfl = 127;
    r.fader = 12;
}
// A copy leaves its target's strip as setTargetStrip left it.
template <class R> void checkTargetStripKept(const R &r)
{
    QCOMPARE(r.mute, 0);
    QCOMPARE(r.pfl, 127);
    QCOMPARE(r.fader, 12);
}

} // namespace e2e

// Base of the end-to-end tests that work the channel page's editors.
class E2eEditorBase : public E2eBase
{
protected:
    MainView *page() const { return Probe::mainView(window.get()); }

    // Connects and loads, then shows the window with the keyboard focus, which
    // the sliders the operator holds need.
    bool startShownAndActive()
    {
        if (!setUp() || !connectAndLoad())
            return false;
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The channel entered as from the overview's strip.
    void enterFromOverview(int ch) { emit Probe::selectView(window.get())->enterInterface(ch); }

    // With the overview shown, enters ch from its strip and checks that the
    // channel page came up with ch's editor. Callers stop on a failure.
    void enterFromTheOverviewPage(int ch)
    {
        Probe::pages(window.get())->setCurrentWidget(Probe::selectView(window.get()));
        enterFromOverview(ch);
        QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(page()));
        QCOMPARE(AllData::currentChannel, ch);
        QCOMPARE(page()->activeEditor(), page()->editorFor(ch));
    }

    // The payload of the last frame from index from on whose payload starts like prefix.
    QByteArray lastFrom(int from, const QByteArray &prefix) const
    {
        QByteArray found;
        const QList<SimMixer::Frame> &frames = mixer->frames();
        for (int i = from; i < frames.size(); ++i)
            if (frames.at(i).payload.startsWith(prefix))
                found = frames.at(i).payload;
        return found;
    }

    // Every frame but heartbeats that reached the mixer from index from on; empty if none.
    QString strayFramesFrom(int from) const
    {
        QStringList stray;
        const QList<SimMixer::Frame> &frames = mixer->frames();
        for (int i = from; i < frames.size(); ++i)
            if (quint8(frames.at(i).payload.at(0)) != quint8(MsgHeartbeat))
                stray << QString::fromLatin1(frames.at(i).payload.toHex(' '));
        return stray.join(QLatin1String(" | "));
    }

    // Copies source onto target by entry index of the editor's copy menu: the
    // mixer gets the copy frame, and one box says the copy is done.
    void copyAndCheckDone(ChannelEditor *view, int index, int source, int target)
    {
        const int from = mixer->frames().size();
        view->copyActions().at(index)->trigger();
        QVERIFY(mixer->waitForPayload(e2e::b({0xF6}), 3000, from));
        QCOMPARE(lastFrom(from, e2e::b({0xF6})), e2e::b({0xF6, source, target}));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).text, QStringLiteral("复制完成!    "));
        QCOMPARE(dialogs.at(0).title, AllData::titleText);
    }

    // The control stores its value and its frame reaches the mixer byte for byte.
    void runEdit(const e2e::Edit &edit)
    {
        enterFromOverview(edit.ch);
        QWidget *editor = page()->editorFor(edit.ch);
        QCOMPARE(page()->activeEditor(), editor);
        const int from = mixer->frames().size();
        edit.act(editor, page());
        QCOMPARE(edit.cell(), edit.value);
        const QByteArray prefix = edit.payload.left(2);
        // Frames of an earlier edit of the same code may still be on their way:
        // wait for this edit's own (a wrong one times out and shows below).
        mixer->waitForPayload(edit.payload, 3000, from);
        QVERIFY2(!lastFrom(from, prefix).isEmpty(), edit.name);
        // Let every frame of the edit arrive, then compare the last one of its code and channel.
        SimMixer::settle(50);
        QCOMPARE(lastFrom(from, prefix).toHex(' '), edit.payload.toHex(' '));
    }

    // The push moves the control (or, for another channel or an index out of
    // range, leaves what is shown), and the page sends nothing in answer, not
    // even from a slider the operator holds (held names one of the editor or
    // the page, or is null).
    void runPush(const e2e::Push &push, const char *held = nullptr)
    {
        enterFromOverview(push.ch);
        QWidget *editor = page()->editorFor(push.ch);
        QCOMPARE(page()->activeEditor(), editor);
        if (held) {
            // The editor's own slider, else one of the page around it.
            QAbstractSlider *slider = e2e::in<QAbstractSlider>(editor, held);
            if (!slider)
                slider = e2e::in<QAbstractSlider>(page(), held);
            QVERIFY2(slider, held);
            slider->setFocus();
            if (window->isActiveWindow())
                QTRY_VERIFY(slider->hasFocus());
        }
        const int from = mixer->frames().size();
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        QVERIFY(pushAndSettle(push.payload, sync));
        QCOMPARE(push.state(editor, page()), push.expected);
        SimMixer::settle(50);
        QCOMPARE(strayFramesFrom(from), QString());
        QVERIFY(page()->editorFor(push.ch)->isReady());
    }
};

#endif // TST_E2EEDITORFIXTURE_H
