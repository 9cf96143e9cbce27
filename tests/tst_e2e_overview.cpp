// End to end on the overview page, against the scripted mixer over 127.0.0.1:
// the full load shows the dump on the strips, an edit of each family puts its
// exact frame on the wire, a push moves its control and sends nothing back.
// One connection serves the whole class.
#include "tst_e2efixture.h"
#include "tst_stripcell.h"

#include <QLineEdit>
#include <QStackedWidget>

#include "dslider.h"
#include "ui_selectview.h"

using e2e::b;

namespace {

bool on(const QWidget *button)
{
    // Every "on" look of the page is a filled colour; "off" looks are the
    // transparent switch face or the strip's grey.
    const QString s = button->styleSheet();
    return s.contains(QLatin1String("rgb(160, 51, 51)")) || s.contains(QLatin1String("rgb(160,160,50)"))
        || s.contains(QLatin1String("background-color: rgb(41, 83, 41);}"));
}

// A fader at 0 reads as minus infinity; every other value is formatted by AllData::faderDbText.
QString levelText(int value)
{
    return value == 0 ? QString::fromUtf8("- \u221E") : AllData::faderDbText(value);
}

// Drops the first nine bytes and the last byte of a frame. A 13-byte frame yields the 3 bytes from
// index 9, and any frame shorter than 10 bytes yields an empty array.
QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() < 10 ? QByteArray() : frame.mid(9, frame.size() - 10);
}

// Maps a family name to its opcode. Any name not listed falls through to the group frame 0x13,
// whose third byte is the number after the first character minus one; for example, "S5" on channel
// 11 with value 127 gives {0x13, 11, 4, 0x7F}.
QByteArray payloadFor(const QString &family, int ch, int value)
{
    if (family == QLatin1String("mute"))
        return b({0x02, ch, value});
    if (family == QLatin1String("pfl"))
        return b({0x03, ch, value});
    if (family == QLatin1String("fader"))
        return b({0x01, ch, value});
    if (family == QLatin1String("48v"))
        return b({0x16, ch, value});
    if (family == QLatin1String("pan"))
        return b({0x10, ch, value});
    if (family == QLatin1String("L"))
        return b({0x12, ch, 0, value});
    if (family == QLatin1String("R"))
        return b({0x12, ch, 1, value});
    return b({0x13, ch, family.mid(1).toInt() - 1, value});
}

} // namespace

class E2eOverview : public E2eBase
{
    Q_OBJECT

    SelectView *page() const { return Probe::selectView(window.get()); }
    const Ui_SelectView &ui() const { return page()->form(); }

    // A value of the dump as the mixer sent it, by the fixture's field name.
    int dumpValue(const QString &name) const
    {
        // Two-byte fields are read high byte first. A name that is absent gives -1, which
        // loadShowsTheDump rejects for the faders.
        const QByteArray body = mixer->dumpBody();
        for (const DumpFixture::Field &f : DumpFixture::fieldsOf(body))
            if (f.name == name)
                return f.width == 1 ? quint8(body.at(f.offset))
                                    : (quint8(body.at(f.offset)) << 8) | quint8(body.at(f.offset + 1));
        return -1;
    }

    // Channels 0 to 27 are inputs, 28 to 31 are effects, and 32 and up are outputs, so the main
    // output 42 is out[10].
    static QString record(int ch)
    {
        if (ch < 28)
            return QStringLiteral("in[%1]").arg(ch);
        if (ch < 32)
            return QStringLiteral("fx[%1]").arg(ch - 28);
        return QStringLiteral("out[%1]").arg(ch - 32);
    }

    // "S<n>" families pick group button n-1 of the channel; like payloadFor, any unlisted name
    // ends up in this last branch.
    QToolButton *button(const QString &family, int ch) const
    {
        const Ui_SelectView &f = ui();
        if (family == QLatin1String("mute"))
            return f.toolButton_mute[ch];
        if (family == QLatin1String("pfl"))
            return f.toolButton_PFL[ch];
        if (family == QLatin1String("48v"))
            return f.toolButton_48V[ch];
        if (family == QLatin1String("L"))
            return f.toolButton_L[ch];
        if (family == QLatin1String("R"))
            return f.toolButton_R[ch];
        return f.toolButton_SUB[ch][family.mid(1).toInt() - 1];
    }

private slots:
    // The load runs once here; every later test reuses this connection and its dump.
    void initTestCase()
    {
        QVERIFY(setUp());
        QVERIFY(connectAndLoad());
    }
    void cleanupTestCase() { tearDown(); }
    // A test such as enterOpensTheChannel leaves the main view current, so the overview page is
    // reselected before each test.
    void init()
    {
        dialogs.clear();
        QCOMPARE(Probe::connected(window.get()), 1);
        if (Probe::pages(window.get())->currentWidget() != page())
            action("action_Select")->trigger();
        QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(page()));
    }

    // After the load the page must be ready and showing stack page 10. The fader and pan sliders
    // are compared with the dump value capped at 250 and 200, while their labels use the uncapped
    // value. Pan is checked only for channels below 27 and the main balance, 48V only below 24,
    // routes to main only below 28 and from 32 to 39, and groups only below 28.
    void loadShowsTheDump()
    {
        const Ui_SelectView &f = ui();
        QVERIFY(page()->isReady());
        QCOMPARE(f.stackedWidget->currentWidget(), f.page[10]);
        for (int ch = 0; ch < 43; ++ch) {
            const QString c = QString::number(ch);
            QCOMPARE(on(f.toolButton_mute[ch]), dumpValue(QStringLiteral("ch%1.mute").arg(c)) != 0);
            QCOMPARE(on(f.toolButton_PFL[ch]), dumpValue(QStringLiteral("ch%1.pfl").arg(c)) != 0);
            const int fader = dumpValue(record(ch) + QStringLiteral(".fader"));
            QVERIFY(fader >= 0);
            QCOMPARE(f.horizontalSlider[ch]->value(), qMin(fader, 250));
            QCOMPARE(f.label_level[ch]->text(), levelText(fader));
            if (ch < 27 || ch == 42) {
                const int pan = dumpValue(ch < 27 ? record(ch) + QStringLiteral(".pan") : QStringLiteral("out[10].balance"));
                QCOMPARE(f.horizontalSlider_Pan[ch]->value(), qMin(pan, 200));
                QCOMPARE(f.label_PAN[ch]->text(), AllData::panText(pan));
            }
            if (ch < 24)
                QCOMPARE(on(f.toolButton_48V[ch]), dumpValue(QStringLiteral("in[%1].phantom").arg(c)) != 0);
            if (ch < 28 || (ch >= 32 && ch < 40)) {
                QCOMPARE(on(f.toolButton_L[ch]), dumpValue(QStringLiteral("ch%1.toMainL").arg(c)) != 0);
                QCOMPARE(on(f.toolButton_R[ch]), dumpValue(QStringLiteral("ch%1.toMainR").arg(c)) != 0);
            }
            if (ch < 28)
                for (int j = 0; j < 8; ++j)
                    QCOMPARE(on(f.toolButton_SUB[ch][j]), dumpValue(QStringLiteral("ch%1.sub[%2]").arg(c).arg(j)) != 0);
        }
    }

    void editsOnTheWire_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("value");   // slider value; -1 for a click (a toggle)
        QTest::newRow("mute CH3") << "mute" << 2 << -1;
        QTest::newRow("mute AUX1 page") << "mute" << 40 << -1;
        QTest::newRow("PFL FX2") << "pfl" << 29 << -1;
        QTest::newRow("PFL main") << "pfl" << 42 << -1;
        QTest::newRow("48V CH6") << "48v" << 5 << -1;
        QTest::newRow("fader ST1") << "fader" << 24 << 180;
        QTest::newRow("fader SUB3 page") << "fader" << 34 << 77;
        QTest::newRow("fader main") << "fader" << 42 << 205;
        QTest::newRow("pan digital") << "pan" << 26 << 20;
        QTest::newRow("balance main") << "pan" << 42 << 160;
        QTest::newRow("main L CH7") << "L" << 6 << -1;
        QTest::newRow("main R return") << "R" << 27 << -1;
        QTest::newRow("main L SUB2 page") << "L" << 33 << -1;
        QTest::newRow("main R SUB8 page") << "R" << 39 << -1;
        QTest::newRow("S5 CH12") << "S5" << 11 << -1;
        QTest::newRow("S1 ST2") << "S1" << 25 << -1;
    }

    void editsOnTheWire()
    {
        QFETCH(QString, family);
        QFETCH(int, ch);
        QFETCH(int, value);
        const Ui_SelectView &f = ui();
        if (ch >= 32)
            f.toolButton_S[ch - 32]->click();
        QSignalSpy sent(page(), &SelectView::CommunicationWrite);
        const int from = mixer->frames().size();
        // The 48V click asks a question first; answering Yes lets the edit go ahead, and the check
        // on dialogs then expects exactly one dialog for 48V and none otherwise.
        dialogAnswer = QMessageBox::Yes;   // the 48V question

        int expected = value;
        if (value < 0) {
            // A click toggles the stored cell: 0 becomes 127 and anything else becomes 0.
            expected = stripCell(family, ch) == 0 ? 127 : 0;
            button(family, ch)->click();
        } else if (family == QLatin1String("fader")) {
            f.horizontalSlider[ch]->setValue(value);
        } else {
            f.horizontalSlider_Pan[ch]->setValue(value);
        }

        QCOMPARE(stripCell(family, ch), expected);
        QCOMPARE(sent.count(), 1);
        // The signal carries the expected acknowledgement first and the frame second. The
        // acknowledgement must equal what SimMixer::ack builds from byte 6 of that frame.
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        const QByteArray payload = payloadFor(family, ch, expected);
        QCOMPARE(payloadOf(frame), payload);
        QCOMPARE(sent.at(0).at(0).toByteArray(), SimMixer::ack(quint8(frame.at(6))));
        // The very bytes reach the mixer.
        QVERIFY(mixer->waitForPayload(payload, 3000, from));
        // The last received frame with the same payload decides the result; it counts only if its
        // raw bytes equal the sent frame and its checksum passed.
        bool arrived = false;
        for (const SimMixer::Frame &got : mixer->frames().mid(from))
            if (got.payload == payload)
                arrived = got.raw == frame && got.checksumOk;
        QVERIFY(arrived);
        QCOMPARE(dialogs.size(), family == QLatin1String("48v") ? 1 : 0);
        f.toolButton_S[10]->click();
    }

    // Typing a name must store it in memory and in the custom-names file, and flipping to stack
    // page 5 and back must change the page. After a 100 ms settle, neither step may have emitted a
    // frame or put a payload on the wire.
    void namesAndSelectorSendNothing()
    {
        const Ui_SelectView &f = ui();
        QSignalSpy sent(page(), &SelectView::CommunicationWrite);
        const int from = mixer->payloadsWithoutHeartbeat().size();
        QTest::keyClicks(f.lineEdit_Name[4], QStringLiteral("Vox"));
        QCOMPARE(AllData::customChannelNames[4], QStringLiteral("Vox"));
        QFile names(AllData::customNamesFile());
        QVERIFY(names.open(QIODevice::ReadOnly));
        QVERIFY(names.readAll().contains("<CustomName:4:Vox>"));
        f.toolButton_S[5]->click();
        QCOMPARE(f.stackedWidget->currentWidget(), f.page[5]);
        f.toolButton_S[10]->click();
        SimMixer::settle(100);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(mixer->payloadsWithoutHeartbeat().size(), from);
    }

    // The enter button opens the main view on that channel without sending anything.
    void enterOpensTheChannel()
    {
        QSignalSpy sent(page(), &SelectView::CommunicationWrite);
        ui().toolButton_enter[8]->click();
        QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(window.get())));
        QCOMPARE(AllData::currentChannel, 8);
        QCOMPARE(sent.count(), 0);
    }

    void pushesMoveControls_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("value");   // -1: the opposite of the stored switch
        QTest::newRow("mute SUB4") << "mute" << 35 << -1;
        QTest::newRow("mute CH2") << "mute" << 1 << -1;   // not CH1: the settle marker is a CH1 mute
        QTest::newRow("PFL AUX2") << "pfl" << 41 << -1;
        QTest::newRow("fader CH6") << "fader" << 5 << 222;
        QTest::newRow("fader main") << "fader" << 42 << 10;
        QTest::newRow("pan CH10") << "pan" << 9 << 33;
        QTest::newRow("balance main") << "pan" << 42 << 64;
        QTest::newRow("to main R ST1") << "R" << 24 << -1;
        QTest::newRow("to main L SUB1") << "L" << 32 << -1;
        QTest::newRow("group 8 digital") << "S8" << 26 << -1;
        QTest::newRow("phantom CH6") << "48v" << 5 << -1;
    }

    void pushesMoveControls()
    {
        QFETCH(QString, family);
        QFETCH(int, ch);
        QFETCH(int, value);
        const Ui_SelectView &f = ui();
        // Switch rows push the opposite of the stored cell, so the control visibly changes.
        const int pushed = value >= 0 ? value : (stripCell(family, ch) == 0 ? 127 : 0);
        QSignalSpy sent(page(), &SelectView::CommunicationWrite);
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        const int from = mixer->payloadsWithoutHeartbeat().size();

        // The push is made and the test waits for it to settle, watching the window's
        // Synchronized_sign through the sync spy.
        QVERIFY(pushAndSettle(payloadFor(family, ch, pushed), sync));

        QCOMPARE(stripCell(family, ch), pushed);
        if (family == QLatin1String("fader")) {
            QCOMPARE(f.horizontalSlider[ch]->value(), pushed);
            QCOMPARE(f.label_level[ch]->text(), levelText(pushed));
        } else if (family == QLatin1String("pan")) {
            QCOMPARE(f.horizontalSlider_Pan[ch]->value(), pushed);
            QCOMPARE(f.label_PAN[ch]->text(), AllData::panText(pushed));
        } else {
            QCOMPARE(on(button(family, ch)), pushed != 0);
        }
        // Nothing goes back to the mixer but the worker's acknowledgements.
        SimMixer::settle(100);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(mixer->payloadsWithoutHeartbeat().size(), from);
        // A push must leave the page ready for the next edit.
        QVERIFY(page()->isReady());
    }
};

QTEST_MAIN(E2eOverview)
#include "tst_e2e_overview.moc"
