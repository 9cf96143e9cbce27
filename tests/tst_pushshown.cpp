// A push shows what a load shows. One table over the pages and editor kinds:
// each case is a sequence of mixer messages handed to the connected main
// window's dispatch, derived from the parameter table (every pushed code with
// in-range, edge and out-of-range values, for the shown channel and others)
// or written out for the block and system messages. After every message each
// control of the shown page must look as a fresh load of the same store makes
// it look, and once more after the whole sequence without loads in between.
// Neither the messages nor the loads send anything.
#include "tst_mainwindowfixture.h"

#include <QComboBox>
#include <QShowEvent>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "channeleditor.h"
#include "chartview.h"
#include "messagecode.h"
#include "mixermessage.h"
#include "parametertable.h"
#include "tone.h"
#include "tst_controlsnapshot.h"
#include "ui_selectview.h"

using namespace mwtest;
using namespace controlsnapshot;

namespace {

// ---- the store ----

// The records and settings a message or a page could write, to run a message
// through the store alone and then through the window from the same start.
struct StoreCopy
{
    InputChannelData in[AllData::InputCount];
    EffectChannelData fx[AllData::EffectCount];
    OutputChannelData out[AllData::OutputCount];
    int toneGain[AllData::ToneCount][AllData::ToneBands];
    int toneInsert[AllData::ToneCount];
    int flags[AllData::MixBusCount];
    float ratios[AllData::MixBusCount];

    StoreCopy()
    {
        std::copy(std::begin(AllData::inputChannels), std::end(AllData::inputChannels), in);
        std::copy(std::begin(AllData::effectChannels), std::end(AllData::effectChannels), fx);
        std::copy(std::begin(AllData::outputChannels), std::end(AllData::outputChannels), out);
        std::memcpy(toneGain, AllData::toneGain, sizeof toneGain);
        std::memcpy(toneInsert, AllData::toneInsert, sizeof toneInsert);
        std::memcpy(flags, AllData::mixEditFlags, sizeof flags);
        std::memcpy(ratios, AllData::mixEditRatios, sizeof ratios);
    }
    void restore() const
    {
        std::copy(std::begin(in), std::end(in), AllData::inputChannels);
        std::copy(std::begin(fx), std::end(fx), AllData::effectChannels);
        std::copy(std::begin(out), std::end(out), AllData::outputChannels);
        std::memcpy(AllData::toneGain, toneGain, sizeof toneGain);
        std::memcpy(AllData::toneInsert, toneInsert, sizeof toneInsert);
        std::memcpy(AllData::mixEditFlags, flags, sizeof flags);
        std::memcpy(AllData::mixEditRatios, ratios, sizeof ratios);
    }
};

// ---- the pages ----

enum class Kind { Overview, Channel, GraphicEq };

struct PageState
{
    const char *name;
    Kind kind;
    int arg;      // overview: output page selected; channel page: channel; graphic EQ: the EQ shown
    int other;    // channel page: the channel of the other side
};

const PageState Pages[] = {
    {"overview", Kind::Overview, 10, -1},
    {"overview SUB4", Kind::Overview, 3, -1},
    {"input", Kind::Channel, 3, 35},
    {"stereo", Kind::Channel, 24, 42},
    {"digital", Kind::Channel, 26, 33},
    {"return", Kind::Channel, 27, 41},
    {"effect", Kind::Channel, 29, 33},
    {"effect 4", Kind::Channel, 31, 42},
    {"group", Kind::Channel, 33, 5},
    {"aux", Kind::Channel, 40, 24},
    {"main", Kind::Channel, 42, 27},
    {"graphic EQ 1", Kind::GraphicEq, 0, -1},
    {"graphic EQ 8", Kind::GraphicEq, 7, -1},
};

// ---- the messages ----

using Body = ParameterRow::Body;
using Bytes = QVector<int>;

QByteArray payload(int code, int ch, const Bytes &rest)
{
    QByteArray p;
    p.append(char(code));
    p.append(char(ch));
    for (int v : rest)
        p.append(char(v & 0xFF));
    return p;
}

// What follows code and channel, by the body of a pushed parameter. The full
// lists go to the channels the page shows, the short ones to the others.
QVector<Bytes> bodies(Body body, bool full)
{
    QVector<Bytes> out;
    const QVector<int> values = full ? QVector<int>{0, 1, 6, 7, 100, 127, 200, 201, 240, 241, 250, 251, 255}
                                     : QVector<int>{0, 127, 255};
    switch (body) {
    case Body::Value:
        for (int v : values)
            out << Bytes{v};
        break;
    case Body::Word:
        for (int v : full ? QVector<int>{0, 1, 1000, 2855, 2856, 0xFFFF} : QVector<int>{0, 0xFFFF})
            out << Bytes{v >> 8, v & 0xFF};
        break;
    case Body::Sub:
    case Body::FixedSub:
        for (int s : full ? QVector<int>{0, 1, 2, 3, 4, 5, 7, 8, 14, 15, 255} : QVector<int>{0, 1, 7})
            for (int v : full ? QVector<int>{0, 127, 255} : QVector<int>{127})
                out << Bytes{s, v};
        break;
    case Body::Quad: {
        const QVector<Bytes> quads = {{0, 0, 0, 0},         {1, 2, 3, 4},         {250, 100, 50, 0},
                                      {255, 255, 255, 255}, {60, 40, 40, 60},     {127, 128, 129, 130}};
        out = full ? quads : quads.mid(2, 2);
        break;
    }
    case Body::EqBand: {
        // gain, Q, frequency as the mixer sends them
        const QVector<Bytes> parts = {{120, 30, 755}, {0, 0, 0}, {240, 150, 2855}, {241, 151, 2856}, {255, 255, 0xFFFF}};
        for (int band : full ? QVector<int>{0, 1, 3, 4, 5, 14, 15, 255} : QVector<int>{0, 3, 14})
            for (const Bytes &p : full ? parts : parts.mid(2, 1))
                out << Bytes{band, p[0], p[1], p[2] >> 8, p[2] & 0xFF};
        break;
    }
    }
    return out;
}

// The channels a page shows (full value lists) and the others it gets pushes for.
QVector<int> shownChannels(const PageState &page)
{
    switch (page.kind) {
    case Kind::Overview: return {3, 24, 27, 30, 33, 41, 42};
    case Kind::Channel: return {page.arg, page.other};
    case Kind::GraphicEq: return {};
    }
    return {};
}

QVector<int> otherChannels(const PageState &page)
{
    QVector<int> out;
    const QVector<int> shown = shownChannels(page);
    // A neighbour of the same kind, one of every other kind, all (242), none (43, 255).
    const int sibling = page.kind == Kind::Channel && page.arg < 42 ? page.arg + 1 : -1;
    for (int ch : {sibling, 5, 25, 26, 28, 31, 36, 40, 242, 43, 255})
        if (ch >= 0 && !shown.contains(ch) && !out.contains(ch))
            out << ch;
    return out;
}

struct Case
{
    QString name;
    int page;
    QVector<QByteArray> messages;
};

// Every pushed code of the parameter table, once (rows that share a code
// share its messages).
QVector<const ParameterRow *> pushedRows()
{
    QVector<const ParameterRow *> out;
    QVector<int> codes;
    for (int command = CmdSystem; command <= CmdLinkType; ++command) {
        const ParameterRow *row = ParameterTable::row(command);
        if (row && row->pushCode != 0 && !codes.contains(row->pushCode)) {
            codes << row->pushCode;
            out << row;
        }
    }
    return out;
}

QVector<QByteArray> pushesOf(int code, Body body, const PageState &page)
{
    QVector<QByteArray> out;
    for (int ch : shownChannels(page))
        for (const Bytes &rest : bodies(body, true))
            out << payload(code, ch, rest);
    for (int ch : otherChannels(page))
        for (const Bytes &rest : bodies(body, false))
            out << payload(code, ch, rest);
    return out;
}

// The pushes that are no table parameters: effect parameters and the graphic EQs.
QVector<QByteArray> effectParamPushes(const PageState &page)
{
    QVector<QByteArray> out;
    for (int ch : {28, 29, 30, 31, 5, 33, 242})
        for (int s : {0, 1, 2, 3})
            for (int v : page.kind == Kind::Channel && ch == page.arg ? QVector<int>{0, 50, 127, 255} : QVector<int>{255})
                out << payload(MsgEffectParam, ch, {0, s, v});
    return out;
}

QVector<QByteArray> toneGainPushes()
{
    QVector<QByteArray> out;
    for (int e : {0, 5, 6, 7, 11})
        for (int band : {0, 4, 8, 9, 255})
            for (int v : {0, 120, 240, 241, 255})
                out << payload(MsgToneGain, Tone::FirstEqChannel + e, {band, v});
    for (int ch : {42, 55, 255})
        out << payload(MsgToneGain, ch, {0, 200});
    return out;
}

QVector<QByteArray> toneInsertPushes()
{
    QVector<QByteArray> out;
    for (int e : {0, 1, 5, 6, 7, 11})
        for (int v : {0, 1, 6, 12, 13, 18, 24, 25, 255})
            out << payload(MsgToneInsert, Tone::FirstEqChannel + e, {v});
    out << payload(MsgToneInsert, 55, {3}) << payload(MsgToneInsert, 3, {3});
    return out;
}

QByteArray mixEditFlags(std::initializer_list<int> linkedBuses)
{
    QByteArray p(12, char(0));
    p[0] = char(MsgMixEdit);
    for (int bus : linkedBuses)
        p[2 + bus] = char(0x7F);
    return p;
}

QByteArray allFaders(int first)
{
    QByteArray p = bytes({MsgBulk, 0x01, 0x00});
    for (int ch = 0; ch < AllData::ChannelCount; ++ch)
        p.append(char((first + 37 * ch) % 256));
    p[3 + 6] = char(251);
    p[3 + 42] = char(255);
    return p;
}

QByteArray block(std::initializer_list<int> head, int count, int first)
{
    QByteArray p = bytes(head);
    for (int i = 0; i < count; ++i)
        p.append(char((first + 29 * i) % 256));
    return p;
}

// The block and system messages, the same on every page.
QVector<Case> systemCases(int page)
{
    const int shown = Pages[page].kind == Kind::Channel ? Pages[page].arg : 3;
    const int other = Pages[page].kind == Kind::Channel ? Pages[page].other : 35;
    QVector<Case> out;
    // The main fader and two buses at 0, linked (raised to 1), moved, unlinked.
    out << Case{QStringLiteral("mix-edit flags"), page,
                {payload(MsgFader, 42, {0}), payload(MsgFader, 32, {0}), payload(MsgFader, 33, {0}),
                 mixEditFlags({0, 1, 8}), payload(MsgFader, 42, {200}), payload(MsgFader, 32, {50}),
                 payload(MsgFader, 40, {255}), payload(MsgFader, 42, {255}), payload(MsgFader, 242, {7}),
                 mixEditFlags({}), payload(MsgFader, 42, {251}), mixEditFlags({1, 2, 3, 4, 5, 6, 7, 9}),
                 payload(MsgFader, 33, {0})}};
    out << Case{QStringLiteral("all faders"), page,
                {allFaders(0), allFaders(100), bytes({MsgBulk, 0x01, 0x01}) + QByteArray(43, char(9))}};
    QVector<QByteArray> gains;
    for (int ch : {shown, 3, 29, 33, 42, 43})
        gains << block({MsgBulk, 0x09, ch, 0x01}, 15, ch) << block({MsgBulk, 0x09, ch, 0x00}, 15, 250);
    out << Case{QStringLiteral("EQ gains"), page, gains};
    QVector<QByteArray> sends;
    for (int k : {0, 3, 4})
        sends << block({MsgBulk, 0x11, k}, 16, 200 + k);
    for (int k : {0, 1, 2})
        sends << block({MsgBulk, 0x14, k}, 32, 240 + k);
    out << Case{QStringLiteral("effect and aux sends"), page, sends};
    QVector<QByteArray> resets;
    for (int ch : {shown, 3, 29, 33, 42, 43})
        resets << bytes({MsgEqReset, ch});
    out << Case{QStringLiteral("EQ reset"), page, resets};
    QVector<QByteArray> copies;
    for (auto [from, to] : {std::pair{5, shown}, {shown, 6}, {3, 5}, {32, 33}, {33, 32}, {34, shown}, {34, other}, {3, 33}, {24, 25}})
        copies << bytes({MsgCopyChannel, from, to});
    out << Case{QStringLiteral("channel copy"), page, copies};
    out << Case{QStringLiteral("menus only"), page,
                {bytes({MsgFootSwitch, 5, 2}), bytes({MsgFootSwitch, 30, 9}), bytes({MsgRecordDevice, 0, 2}),
                 bytes({MsgPlayDevice, 0, 1}), bytes({MsgMp3, 0x04, 2})}};
    return out;
}

QVector<Case> allCases()
{
    QVector<Case> out;
    for (int page = 0; page < int(std::size(Pages)); ++page) {
        for (const ParameterRow *row : pushedRows())
            out << Case{QStringLiteral("push %1").arg(row->pushCode, 2, 16, QLatin1Char('0')), page,
                        pushesOf(row->pushCode, row->body, Pages[page])};
        out << Case{QStringLiteral("effect parameter"), page, effectParamPushes(Pages[page])};
        out << Case{QStringLiteral("graphic EQ gain"), page, toneGainPushes()};
        out << Case{QStringLiteral("graphic EQ insert"), page, toneInsertPushes()};
        out += systemCases(page);
    }
    return out;
}

const QVector<Case> &cases()
{
    static const QVector<Case> all = allCases();
    return all;
}

} // namespace

class TstPushShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pushShowsWhatLoadShows_data();
    void pushShowsWhatLoadShows();

private:
    // The store every case starts from: a dump with a value in every field,
    // SUB2 and AUX2 mixed into main.
    void startFrom(int seed);
    void show(const PageState &page);
    void load(const PageState &page);
    Looks snapshot(const PageState &page) const;
    int written() const;

    std::unique_ptr<LoopbackFolder> m_folder;
    std::unique_ptr<WindowFixture> m_window;
    std::vector<std::unique_ptr<QSignalSpy>> m_writes;
};

void TstPushShown::initTestCase()
{
    m_folder = std::make_unique<LoopbackFolder>();
    QVERIFY(m_folder->isValid());
    m_window = std::make_unique<WindowFixture>();
    WindowFixture &f = *m_window;
    f.connectMixer();
    QVERIFY(Probe::connected(f.get()));
    f->resize(1280, 800);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    m_writes.push_back(std::make_unique<QSignalSpy>(Probe::selectView(f.get()), &SelectView::CommunicationWrite));
    m_writes.push_back(std::make_unique<QSignalSpy>(Probe::mainView(f.get()), &MainView::CommunicationWrite));
    m_writes.push_back(std::make_unique<QSignalSpy>(Probe::tone(f.get()), &Tone::CommunicationWrite));
}

void TstPushShown::cleanupTestCase()
{
    m_writes.clear();
    if (m_window)
        m_window->get()->hide();
    m_window.reset();
    m_folder.reset();
}

int TstPushShown::written() const
{
    int n = m_window->frames.size() + m_window->ioFrames.size();
    for (const auto &spy : m_writes)
        n += spy->count();
    return n;
}

void TstPushShown::startFrom(int seed)
{
    for (int bus = 0; bus < AllData::MixBusCount; ++bus)
        AllData::mixEditFlags[bus] = bus == 1 || bus == 9 ? 127 : 0;
    m_window->feed(DumpFixture::payload(DumpFixture::patternBody(quint32(seed))));
}

void TstPushShown::show(const PageState &page)
{
    MainWindow *w = m_window->get();
    Tone *tone = Probe::tone(w);
    switch (page.kind) {
    case Kind::Overview:
        tone->hide();
        w->enterSelectWindow();
        Probe::selectView(w)->form().toolButton_S[page.arg]->click();
        break;
    case Kind::Channel:
        tone->hide();
        w->enterInterface(page.other);
        w->enterInterface(page.arg);
        break;
    case Kind::GraphicEq:
        // Opened anew: the dialog reads the store when it is shown.
        tone->hide();
        tone->show();
        tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->setCurrentIndex(page.arg);
        break;
    }
}

void TstPushShown::load(const PageState &page)
{
    MainWindow *w = m_window->get();
    switch (page.kind) {
    case Kind::Overview:
        Probe::selectView(w)->refreshAll();
        Probe::selectView(w)->syncMixEditState();
        break;
    case Kind::Channel:
        Probe::mainView(w)->enterChannel(AllData::currentChannel);
        break;
    case Kind::GraphicEq: {
        QShowEvent event;
        QCoreApplication::sendEvent(Probe::tone(w), &event);
        break;
    }
    }
}

Looks TstPushShown::snapshot(const PageState &page) const
{
    MainWindow *w = m_window->get();
    Looks out;
    switch (page.kind) {
    case Kind::Overview:
        collect(Probe::selectView(w), out);
        break;
    case Kind::Channel:
        collectChannelPage(Probe::mainView(w), out);
        break;
    case Kind::GraphicEq:
        collect(Probe::tone(w), out);
        break;
    }
    return out;
}

void TstPushShown::pushShowsWhatLoadShows_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i) {
        const Case &c = cases().at(i);
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Pages[c.page].name), c.name))) << i;
    }
}

void TstPushShown::pushShowsWhatLoadShows()
{
    QFETCH(int, index);
    const Case &c = cases().at(index);
    const PageState &page = Pages[c.page];

    // Each message on its own, compared with a load of the store it leaves.
    startFrom(index);
    show(page);
    QVERIFY(Probe::connected(m_window->get()));
    const int before = written();
    for (int i = 0; i < c.messages.size(); ++i) {
        const QByteArray &message = c.messages.at(i);
        const QString what = QStringLiteral("after %1 (message %2 of the case)")
                                 .arg(QString::fromLatin1(message.toHex(' ')))
                                 .arg(i + 1);
        // What the message stores by itself; the pages add nothing to it. (The
        // window's own step after mix-edit flags raises faders from 0 to 1.)
        const StoreCopy start;
        MixerMessage::handle(message, true, false);
        const DumpFixture::Snapshot stored = DumpFixture::snapshot();
        start.restore();
        m_window->feed(message);
        if (quint8(message.at(0)) != MsgMixEdit)
            QVERIFY2(DumpFixture::snapshot() == stored, qPrintable(what + QStringLiteral(": the store was written")));
        const Looks pushed = snapshot(page);
        QCOMPARE(written(), before);
        const DumpFixture::Snapshot beforeLoad = DumpFixture::snapshot();
        load(page);
        QVERIFY2(DumpFixture::snapshot() == beforeLoad, qPrintable(what + QStringLiteral(": the load wrote the store")));
        QCOMPARE(written(), before);
        const Looks loaded = snapshot(page);
        const QString diff = differences(pushed, loaded);
        QVERIFY2(diff.isEmpty(), qPrintable(what + QStringLiteral(":\n") + diff));
    }

    // The whole sequence at once.
    startFrom(index);
    show(page);
    const int again = written();
    for (const QByteArray &message : c.messages)
        m_window->feed(message);
    const Looks pushed = snapshot(page);
    load(page);
    const QString diff = differences(pushed, snapshot(page));
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after the whole sequence:\n%1").arg(diff)));
    QCOMPARE(written(), again);
}

QTEST_MAIN(TstPushShown)
#include "tst_pushshown.moc"
