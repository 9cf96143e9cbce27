// Every page refreshes a push from its own widget rows. The cases come from
// the parameter table, not from a list of the pages' pushes: for every
// command whose change is announced, every channel kind a page shows that
// stores it, and every slot and part of its cell, one value is written into
// the cell and the announcing sync delivered as the main window delivers it.
// Each page must then look as a fresh load of the same store makes it look:
// a widget row that shows the cell and was not shown again fails. Nothing is
// ever sent.
#include <QtTest>

#include <QComboBox>
#include <QShowEvent>
#include <QToolButton>

#include <memory>

#include "alldata.h"
#include "channeleditor.h"
#include "chartview.h"
#include "dumpfixture.h"
#include "mainview.h"
#include "parametertable.h"
#include "selectview.h"
#include "tone.h"
#include "tst_controlsnapshot.h"
#include "ui_selectview.h"

using namespace controlsnapshot;

namespace {

enum class Kind { Overview, Channel, GraphicEq };

struct Page
{
    const char *name;
    Kind kind;
    int channel;    // the channel whose cells the page shows: a strip, an editor, a graphic EQ (43 + e)
};

// One channel of every kind on each page.
const Page Pages[] = {
    {"overview input", Kind::Overview, 3},     {"overview stereo", Kind::Overview, 24},
    {"overview digital", Kind::Overview, 26},  {"overview return", Kind::Overview, 27},
    {"overview effect", Kind::Overview, 29},   {"overview group", Kind::Overview, 33},
    {"overview aux", Kind::Overview, 40},      {"overview main", Kind::Overview, 42},
    {"input", Kind::Channel, 3},               {"stereo", Kind::Channel, 24},
    {"digital", Kind::Channel, 26},            {"return", Kind::Channel, 27},
    {"effect", Kind::Channel, 29},             {"effect 4", Kind::Channel, 31},
    {"group", Kind::Channel, 33},              {"aux", Kind::Channel, 40},
    {"main", Kind::Channel, 42},               {"graphic EQ 1", Kind::GraphicEq, 43},
    {"graphic EQ 8", Kind::GraphicEq, 50},
};

// The sub-index a push names the cell at slot with.
int syncIndex(const ParameterRow &row, int slot)
{
    switch (row.body) {
    case ParameterRow::Body::Sub:
    case ParameterRow::Body::EqBand:
        return slot;
    case ParameterRow::Body::FixedSub:
        return row.fixedSub;
    default:
        return 0;
    }
}

bool hasSlots(const ParameterRow &row)
{
    return row.body == ParameterRow::Body::Sub || row.body == ParameterRow::Body::EqBand;
}


} // namespace

class TstPushRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyShownCellIsShownAgain_data();
    void everyShownCellIsShownAgain();

private:
    void show(const Page &page);
    void load(const Page &page);
    void deliver(int code, int ch, int index);
    Looks snapshot(const Page &page) const;
    int written() const;

    std::unique_ptr<SelectView> m_overview;
    std::unique_ptr<MainView> m_channelPage;
    std::unique_ptr<Tone> m_tone;
    std::vector<std::unique_ptr<QSignalSpy>> m_writes;
};

void TstPushRows::initTestCase()
{
    DumpFixture::clearStore();
    m_overview = std::make_unique<SelectView>();
    m_channelPage = std::make_unique<MainView>();
    m_tone = std::make_unique<Tone>();
    m_overview->setDialogRunner([](QDialog &) { return 0; });
    m_channelPage->setDialogRunner([](QDialog &) { return 0; });
    m_writes.push_back(std::make_unique<QSignalSpy>(m_overview.get(), &SelectView::CommunicationWrite));
    m_writes.push_back(std::make_unique<QSignalSpy>(m_channelPage.get(), &MainView::CommunicationWrite));
    m_writes.push_back(std::make_unique<QSignalSpy>(m_tone.get(), &Tone::CommunicationWrite));
    m_channelPage->resize(1280, 700);
}

void TstPushRows::cleanupTestCase()
{
    m_writes.clear();
    m_tone.reset();
    m_channelPage.reset();
    m_overview.reset();
}

int TstPushRows::written() const
{
    int n = 0;
    for (const auto &spy : m_writes)
        n += spy->count();
    return n;
}

void TstPushRows::show(const Page &page)
{
    switch (page.kind) {
    case Kind::Overview: {
        const int outputPage = page.channel >= AllData::FirstOutput ? page.channel - AllData::FirstOutput : 10;
        m_overview->refreshAll();
        m_overview->syncMixEditState();
        m_overview->form().toolButton_S[outputPage]->click();
        break;
    }
    case Kind::Channel:
        m_channelPage->show();
        m_channelPage->enterChannel(page.channel);
        break;
    case Kind::GraphicEq:
        m_tone->show();
        m_tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->setCurrentIndex(page.channel - 43);
        break;
    }
}

void TstPushRows::load(const Page &page)
{
    switch (page.kind) {
    case Kind::Overview:
        m_overview->refreshAll();
        m_overview->syncMixEditState();
        break;
    case Kind::Channel:
        m_channelPage->enterChannel(AllData::currentChannel);
        break;
    case Kind::GraphicEq: {
        QShowEvent event;
        QCoreApplication::sendEvent(m_tone.get(), &event);
        break;
    }
    }
}

// As the main window announces a push: to every page.
void TstPushRows::deliver(int code, int ch, int index)
{
    m_overview->setSynchronized(code, ch, index);
    m_channelPage->setSynchronized(code, ch, index);
    m_tone->setSynchronized(code, ch, index);
}

Looks TstPushRows::snapshot(const Page &page) const
{
    Looks out;
    switch (page.kind) {
    case Kind::Overview:
        collect(m_overview.get(), out);
        break;
    case Kind::Channel:
        collectChannelPage(m_channelPage.get(), out);
        break;
    case Kind::GraphicEq:
        collect(m_tone.get(), out);
        break;
    }
    return out;
}

void TstPushRows::everyShownCellIsShownAgain_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("command");
    for (int p = 0; p < int(std::size(Pages)); ++p)
        for (int command = CmdSystem; command <= CmdLinkType; ++command) {
            const ParameterRow *row = ParameterTable::declared(command);
            if (row && row->pushCode != 0 && channelIn(row->storedFor, Pages[p].channel))
                QTest::addRow("%s: command %d", Pages[p].name, command) << p << command;
        }
}

void TstPushRows::everyShownCellIsShownAgain()
{
    QFETCH(int, page);
    QFETCH(int, command);
    const Page &shown = Pages[page];
    const ParameterRow &row = *ParameterTable::declared(command);
    const int ch = shown.channel;
    DumpFixture::clearStore();
    show(shown);
    const int before = written();
    int checked = 0;
    for (int slot = 0; slot == 0 || (hasSlots(row) && slot < 16); ++slot)
        for (int part = 0; part < 4; ++part) {
            int *cell = ParameterTable::cell(command, ch, slot, part);
            if (!cell)
                continue;
            for (int value : {1, 100}) {
                if (*cell == value)
                    continue;
                *cell = value;
                deliver(row.pushCode, ch, syncIndex(row, slot));
                const Looks pushed = snapshot(shown);
                QCOMPARE(written(), before);
                load(shown);
                const QString diff = differences(pushed, snapshot(shown));
                QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("slot %1 part %2 value %3:\n%4")
                                                        .arg(slot)
                                                        .arg(part)
                                                        .arg(value)
                                                        .arg(diff)));
                ++checked;
            }
        }
    QVERIFY(checked > 0);
    QCOMPARE(written(), before);
}

QTEST_MAIN(TstPushRows)
#include "tst_pushrows.moc"
