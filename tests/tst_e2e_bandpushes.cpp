// End to end over 127.0.0.1: entering every kind of channel editor from the
// overview of the real main window, and the mixer's band pushes, against the
// simulated mixer. Each test is one behaviour over the table of editor kinds
// and its own cases: entering shows the seeded EQ and sends nothing; a band
// push for the shown channel moves the band's widgets and the chart's
// selection, one outside the bands or for another channel leaves them; no
// push is answered, not even from a slider the operator holds. One
// connection serves the whole class.
#include "tst_e2ekinds.h"

using namespace e2e;

namespace {

// A push of band (from the end when negative) with gain, Q and frequency
// bytes; it leaves the band showing shown, with the band selected.
PushCase bandPush(const char *name, int band, QByteArray values, const char *shown)
{
    return {name, [=](const EditorKind &k, int pushed) {
                const int b = kinds::bandOf(k, band);
                return Push{name, k.ch, QByteArray() + char(0x09) + char(pushed) + char(b) + values,
                            [b](QWidget *w) { return bandShown(w, b); },
                            QString::fromLatin1(shown) + QLatin1Char(' ') + QString::number(b)};
            }};
}

QVector<PushCase> bandCases()
{
    return {
        bandPush("band 2, gain before Q", 1, b({200, 25, 1, 216}), "200 8.0 1001 2.5"),
        bandPush("the last band", -1, b({200, 25, 1, 216}), "200 8.0 1001 2.5"),
        bandPush("the last band at its ends", -1, b({0, 150, 0x0B, 0x27}), "0 -12.0 20000 15"),
    };
}

// Band 2 and the last band as seeded, nothing selected.
QString untouched(QWidget *w, int bands) { return bandShown(w, 1) + QStringLiteral(" | ") + bandShown(w, bands - 1); }
const char *const Untouched = "130 1.0 250 1.4 -1 | 150 3.0 12000 15 -1";

// A band pushed past the last, by offset.
PushCase bandPast(const char *name, int offset)
{
    return {name, [=](const EditorKind &k, int pushed) {
                const int bands = k.bands;
                return Push{name, k.ch, b({0x09, pushed, bands + offset, 200, 25, 1, 216}),
                            [bands](QWidget *w) { return untouched(w, bands); }, QString::fromLatin1(Untouched)};
            }};
}

QVector<PushCase> bandPastCases()
{
    return {bandPast("one band past the last", 0), bandPast("four bands past the last", 3)};
}

QVector<PushCase> otherChannelCases()
{
    return {pushOf("band 2", 0x09, b({1, 200, 25, 1, 216}), [](QWidget *w) { return bandShown(w, 1); },
                   QStringLiteral("130 1.0 250 1.4 -1"))};
}

} // namespace

class E2eBandPushes : public E2eKindsBase
{
    Q_OBJECT

private slots:
    void entering_data();
    void entering();
    void bands_data() { kinds::addKindRows(bandCases()); }
    void bands() { runPushRow(bandCases()); }
    void bandsPastTheLast_data() { kinds::addKindRows(bandPastCases()); }
    void bandsPastTheLast() { runPushRow(bandPastCases()); }
    void otherChannels_data() { addOtherChannelRows(otherChannelCases()); }
    void otherChannels() { runOtherPushRow(otherChannelCases()); }
};

void E2eBandPushes::entering_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("title");
    for (int k = 0; k < kinds::editorKinds().size(); ++k) {
        const EditorKind &kind = kinds::kindAt(k);
        QTest::newRow(kind.name) << k << kind.ch << QString::fromUtf8(kind.title);
        if (kind.sibling >= 0)
            QTest::addRow("%s: the other channel", kind.name) << k << kind.sibling << QString::fromUtf8(kind.siblingTitle);
    }
}

// Entering from the overview shows the channel in its editor and the chart, and sends nothing.
void E2eBandPushes::entering()
{
    QFETCH(int, kind);
    QFETCH(int, ch);
    QFETCH(QString, title);
    const EditorKind &k = kinds::kindAt(kind);
    const int from = mixer->frames().size();
    enterFromTheOverviewPage(ch);
    if (QTest::currentTestFailed())
        return;
    ChannelEditor *editor = page()->activeEditor();
    QCOMPARE(QLatin1String(editor->metaObject()->className()), QLatin1String(k.className));
    QCOMPARE(editor->channel(), ch);
    QVERIFY(editor->isReady());
    QCOMPARE(label(editor, "label_title"), title);
    // Nothing selected; band 3 and the last band as seeded; the cuts and their types.
    QCOMPARE(bandShown(editor, 2), QStringLiteral("120 0.0 2000 3 -1"));
    QCOMPARE(bandShown(editor, k.bands - 1), QStringLiteral("150 3.0 12000 15 -1"));
    QCOMPARE(cutShown(editor, page(), 0), QStringLiteral("80Hz 80 -1"));
    QCOMPARE(cutTypeShown(editor, page(), 0), QStringLiteral("2 2"));
    QCOMPARE(cutTypeShown(editor, page(), 1), QStringLiteral("4 4"));
    QCOMPARE(eqSwitchShown(editor), QStringLiteral("开 on"));
    QCOMPARE(chartOf(page())->getBands().count, k.bands);
    if (k.shapes)
        QCOMPARE(shapesShown(editor), QStringLiteral("shelf peak -1"));
    SimMixer::settle(300);
    QCOMPARE(strayFramesFrom(from), QString());
}

QTEST_MAIN(E2eBandPushes)
#include "moc_tst_e2ekinds.cpp"
#include "tst_e2e_bandpushes.moc"
