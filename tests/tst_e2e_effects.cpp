// End to end over 127.0.0.1: the graphic-EQ dialog and the effect editor
// against the scripted mixer. What the operator does reaches the store and
// the wire; what the mixer pushes reaches the widgets. One connection serves
// the whole class.
#include "tst_e2efixture.h"

#include <QComboBox>

#include "dslider.h"

using e2e::b;
using e2e::qlabel;

namespace {

using Inserts = QMap<int, int>;   // EQ index -> stored insertion value

QString buttonState(const QToolButton *button)
{
    const bool taken = button->styleSheet().contains(QLatin1String("background-color: rgb(41, 83, 41)"));
    return QStringLiteral("%1:%2:%3").arg(button->isEnabled() ? 'E' : 'D').arg(taken ? 'T' : 'F').arg(button->text());
}

} // namespace

class E2eEffects : public E2eBase
{
    Q_OBJECT

    Tone *tone() const { return Probe::tone(window.get()); }

    // Opens the graphic-EQ dialog from its menu entry (shown, not modal, so
    // that the test can work it) on EQ e, with the store preset first.
    void openTone(int e, const Inserts &inserts = {})
    {
        for (auto it = inserts.cbegin(); it != inserts.cend(); ++it)
            AllData::toneInsert[it.key()] = it.value();
        tone()->hide();
        action("action_Insert_Tone")->trigger();
        QVERIFY(tone()->isVisible());
        tone()->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->setCurrentIndex(e);
        QCOMPARE(tone()->currentEq(), e);
    }

    // Waits for the payload to arrive after frame index from, and checks that
    // it is the only frame of its code that did.
    bool arrivedAlone(const QByteArray &payload, int from)
    {
        if (!mixer->waitForPayload(payload, 3000, from))
            return false;
        int count = 0;
        for (int i = from; i < mixer->frames().size(); ++i)
            if (mixer->frames().at(i).payload.startsWith(payload.left(1)))
                ++count;
        return count == 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUp());
        // The graphic-EQ dialog is shown, not run: the test works it meanwhile.
        window->setDialogRunner([this](QDialog &d) {
            dialogs << recordDialog(d);
            if (qobject_cast<Tone *>(&d))
                d.show();
            return dialogAnswer;
        });
        QVERIFY(connectAndLoad());
        dialogs.clear();
    }
    void cleanupTestCase()
    {
        tone()->hide();
        tearDown();
    }
    void init()
    {
        dialogs.clear();
        for (int &insert : AllData::toneInsert)
            insert = 0;
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    // ---- graphic-EQ dialog ----

    // Operator action -> store -> frame on the wire.
    void toneActions_data()
    {
        QTest::addColumn<int>("eq");
        QTest::addColumn<Inserts>("inserts");
        QTest::addColumn<QString>("action");   // "band b v" or "button n"
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("EQ1 band 1 to 130") << 0 << Inserts{} << "band 0 130" << 130 << b({0x23, 43, 0, 130});
        QTest::newRow("EQ12 band 9 to 0") << 11 << Inserts{} << "band 8 0" << 0 << b({0x23, 54, 8, 0});
        QTest::newRow("EQ5 band 5 to 240") << 4 << Inserts{} << "band 4 240" << 240 << b({0x23, 47, 4, 240});
        QTest::newRow("insert EQ1 into CH3") << 0 << Inserts{} << "button 3" << 3 << b({0x24, 43, 3});
        QTest::newRow("take EQ1 out of CH3") << 0 << Inserts{{0, 3}} << "button 3" << 0 << b({0x24, 43, 0});
        QTest::newRow("insert EQ7 into CH24") << 6 << Inserts{} << "button 12" << 24 << b({0x24, 49, 24});
        QTest::newRow("take EQ7 out of CH24") << 6 << Inserts{{6, 24}} << "button 12" << 0 << b({0x24, 49, 0});
        QTest::newRow("EQ2 holding 33 counts as out") << 1 << Inserts{{1, 33}} << "button 1" << 1 << b({0x24, 44, 1});
    }

    void toneActions()
    {
        QFETCH(int, eq);
        QFETCH(Inserts, inserts);
        QFETCH(QString, action);
        QFETCH(int, stored);
        QFETCH(QByteArray, payload);
        openTone(eq, inserts);
        const int from = mixer->frames().size();
        const QStringList words = action.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("band")) {
            const int band = words.at(1).toInt();
            DSlider *slider = tone()->bandSlider(band);
            // Start one step away, so that the value below is a change.
            AllData::toneGain[eq][band] = words.at(2).toInt() == 0 ? 1 : words.at(2).toInt() - 1;
            openTone(eq);
            slider->setValue(words.at(2).toInt());
            QCOMPARE(AllData::toneGain[eq][band], stored);
        } else {
            tone()->channelButton(words.at(1).toInt())->click();
            QCOMPARE(AllData::toneInsert[eq], stored);
        }
        QVERIFY2(arrivedAlone(payload, from), qPrintable(payload.toHex(' ')));
        QVERIFY(dialogs.size() >= 1);
        QCOMPARE(dialogs.last().className, QStringLiteral("Tone"));
    }

    // Mixer push -> store -> the dialog's widgets.
    void tonePushes_data()
    {
        QTest::addColumn<int>("eq");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("band");        // slider expected to show the pushed value, -1 none
        QTest::addColumn<int>("button");      // channel button to check, 0 none
        QTest::addColumn<QString>("state");
        QTest::newRow("gain of the EQ shown") << 0 << b({0x23, 43, 2, 153}) << 2 << 0 << "";
        QTest::newRow("gain of EQ12 shown") << 11 << b({0x23, 54, 8, 10}) << 8 << 0 << "";
        QTest::newRow("gain of another EQ") << 0 << b({0x23, 44, 2, 153}) << -1 << 0 << "";
        QTest::newRow("EQ3 inserted into CH5") << 0 << b({0x24, 45, 5}) << -1 << 5 << "D:T:EQ3->CH5";
        QTest::newRow("EQ1 shown inserted into CH7") << 0 << b({0x24, 43, 7}) << -1 << 7 << "E:T:EQ1->CH7";
        QTest::newRow("EQ8 shown inserted into CH20") << 7 << b({0x24, 50, 20}) << -1 << 8 << "E:T:EQ8->CH20";
        QTest::newRow("EQ1 given a channel of the other group") << 0 << b({0x24, 43, 20}) << -1 << 8 << "E:F:通道8";
    }

    void tonePushes()
    {
        QFETCH(int, eq);
        QFETCH(QByteArray, payload);
        QFETCH(int, band);
        QFETCH(int, button);
        QFETCH(QString, state);
        openTone(eq);
        QVector<int> before;
        for (int i = 0; i < 9; ++i)
            before << tone()->bandSlider(i)->value();
        QSignalSpy spy(window.get(), &MainWindow::Synchronized_sign);
        const int from = mixer->frames().size();
        QVERIFY(pushAndSettle(payload, spy));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(tone()->bandSlider(i)->value(), i == band ? quint8(payload.at(3)) : before.at(i));
        if (band >= 0)
            QCOMPARE(tone()->bandLabel(band)->text(), Tone::bandText(quint8(payload.at(3))));
        if (button)
            QCOMPARE(buttonState(tone()->channelButton(button)), state);
        // Nothing goes back to the mixer but the acknowledgements.
        for (int i = from; i < mixer->frames().size(); ++i) {
            const quint8 code = quint8(mixer->frames().at(i).payload.at(0));
            QVERIFY2(code != 0x23 && code != 0x24, qPrintable(mixer->frames().at(i).payload.toHex(' ')));
        }
    }

    // The operator's round: open from the menu, move a slider, insert EQ1
    // into a channel and take it out again; the frames in that order.
    void graphicEqRound()
    {
        AllData::toneGain[0][4] = 120;
        openTone(0);
        const int from = mixer->frames().size();
        tone()->bandSlider(4)->setValue(150);
        QCOMPARE(tone()->bandLabel(4)->text(), QStringLiteral("3"));
        tone()->channelButton(2)->click();
        QCOMPARE(buttonState(tone()->channelButton(2)), QStringLiteral("E:T:EQ1->CH2"));
        QVERIFY(!tone()->channelButton(1)->isEnabled());
        // An operator's second click comes later than the link's queue
        // replacement window: a newer insertion of the same EQ replaces a queued one.
        QVERIFY(mixer->waitForPayload(b({0x24, 43, 2}), 3000, from));
        tone()->channelButton(2)->click();
        QCOMPARE(buttonState(tone()->channelButton(2)), QStringLiteral("E:F:通道2"));
        QVERIFY(tone()->channelButton(1)->isEnabled());
        QVERIFY(mixer->waitForPayload(b({0x24, 43, 0}), 3000, from));

        QList<QByteArray> sent;
        for (int i = from; i < mixer->frames().size(); ++i) {
            const QByteArray p = mixer->frames().at(i).payload;
            if (p.startsWith(char(0x23)) || p.startsWith(char(0x24)))
                sent << p;
        }
        QCOMPARE(sent, (QList<QByteArray>{b({0x23, 43, 4, 150}), b({0x24, 43, 2}), b({0x24, 43, 0})}));
        QCOMPARE(AllData::toneInsert[0], 0);
        QCOMPARE(AllData::toneGain[0][4], 150);
        tone()->hide();
    }
};

QTEST_MAIN(E2eEffects)
#include "tst_e2e_effects.moc"
