// The graphic-EQ insert dialog on its own: what each action stores and
// sends, how the channel buttons are drawn from the store, pushes, showing
// and the language.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QTranslator>

#include "alldata.h"
#include "channeleditor.h"
#include "dlistview.h"
#include "dslider.h"
#include "itemdelegate.h"
#include "linkframe.h"
#include "tone.h"

namespace {

// Builds an expected frame body, keeping only the low byte of each value. For example, 240 becomes
// 0xF0.
QByteArray body(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// Tests compare only the payload, so the header and sequence fields of a frame never enter a
// table.
QByteArray bodyOf(const QByteArray &frame)
{
    return LinkFrame::payloadOf(frame);
}

// A button counts as taken when its style sheet carries this dark green background. Neither its
// enabled state nor its text decides this.
bool takenLook(const QToolButton *b)
{
    return b->styleSheet().contains(QLatin1String("background-color: rgb(41, 83, 41)"));
}

// "n:E|D:T|F:caption" for every button, as a test table writes them.
QStringList buttonStates(const Tone &tone)
{
    QStringList out;
    // The buttons are numbered 1 to 12 on the dialog, whichever channel group they show.
    for (int n = 1; n <= 12; ++n) {
        const QToolButton *b = tone.channelButton(n);
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(n)
                   .arg(b->isEnabled() ? 'E' : 'D')
                   .arg(takenLook(b) ? 'T' : 'F')
                   .arg(b->text());
    }
    return out;
}

using Inserts = QMap<int, int>;   // EQ index -> stored insertion value

} // namespace

class TstTone : public QObject
{
    Q_OBJECT

    std::unique_ptr<Tone> m_tone;
    // Records each CommunicationWrite emission. Argument 0 is the acknowledgement and argument 1
    // is the frame.
    std::unique_ptr<QSignalSpy> m_sent;

    // The store is static and shared by every test. Each test therefore starts from no insertions
    // and every band at 120, which bandText shows as "0".
    void resetStore()
    {
        for (int e = 0; e < 12; ++e) {
            AllData::toneInsert[e] = 0;
            for (int b = 0; b < 9; ++b)
                AllData::toneGain[e][b] = 120;
        }
    }

    // Shows EQ e: opened on EQ1, then chosen in the selector.
    void showEq(int e)
    {
        m_tone->show();
        m_tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->setCurrentIndex(e);
        QCOMPARE(m_tone->currentEq(), e);
    }

    QList<QByteArray> sentBodies() const
    {
        QList<QByteArray> out;
        // A bad acknowledgement is listed as the text "bad ack" instead of failing here. The final
        // list comparison then shows which frame had it.
        for (const QList<QVariant> &args : *m_sent) {
            const QByteArray frame = args.at(1).toByteArray();
            // The acknowledgement comes first and matches the frame's sequence number.
            const QByteArray ack = args.at(0).toByteArray();
            if (ack.size() != LinkFrame::AckSize || ack.at(LinkFrame::AckSeqOffset) != frame.at(LinkFrame::SeqOffset))
                out << QByteArray("bad ack");
            else
                out << bodyOf(frame);
        }
        return out;
    }

private slots:
    void init()
    {
        // The store is reset before the dialog is built, because construction already draws the
        // buttons from it.
        resetStore();
        m_tone.reset(new Tone);
        // The spy is created after construction, so anything emitted while the dialog is built is
        // not counted.
        m_sent.reset(new QSignalSpy(m_tone.get(), &Tone::CommunicationWrite));
    }
    void cleanup()
    {
        // The spy is dropped before the dialog it watches.
        m_sent.reset();
        m_tone.reset();
    }

    void construction()
    {
        QVERIFY(!m_tone->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        auto *combo = m_tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"));
        auto *view = qobject_cast<DListView *>(combo->view());
        QVERIFY(view);
        QVERIFY(dynamic_cast<ItemDelegate *>(view->itemDelegate()));
        QCOMPARE(view->styleSheet(), QString::fromLatin1(ChannelEditor::PopupListStyle));
        // The selector's popup list is a frameless, translucent popup window.
        QVERIFY(view->window()->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(view->window()->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint),
                 Qt::Popup | Qt::FramelessWindowHint);
        QCOMPARE(m_tone->currentEq(), 0);
        // Before the first opening the operator's slots do nothing.
        m_tone->bandSlider(0)->setValue(200);
        m_tone->channelButton(1)->click();
        QCOMPARE(m_sent->count(), 0);
        QCOMPARE(AllData::toneGain[0][0], 120);
        QCOMPARE(AllData::toneInsert[0], 0);
    }

    void showLoadsFromStore()
    {
        // EQ7 (index 6) gets bands 100, 110, …, 180. EQ1 band 4 gets 115, which shows as -0.5.
        for (int b = 0; b < 9; ++b)
            AllData::toneGain[6][b] = 100 + b * 10;
        AllData::toneGain[0][3] = 115;
        m_tone->show();
        QCOMPARE(m_tone->bandSlider(3)->value(), 115);
        QCOMPARE(m_tone->bandLabel(3)->text(), QStringLiteral("-0.5"));
        QCOMPARE(m_tone->bandLabel(0)->text(), QStringLiteral("0"));

        m_tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->setCurrentIndex(6);
        m_tone->hide();
        // The store is changed while the dialog is hidden. Showing it again must reload the slider
        // from the store.
        AllData::toneGain[6][8] = 240;
        m_tone->show();
        // Opened again on the EQ last shown, with its current values.
        QCOMPARE(m_tone->currentEq(), 6);
        QCOMPARE(m_tone->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"))->currentIndex(), 6);
        for (int b = 0; b < 8; ++b)
            QCOMPARE(m_tone->bandSlider(b)->value(), 100 + b * 10);
        QCOMPARE(m_tone->bandLabel(8)->text(), QStringLiteral("12"));
        // EQ7 belongs to the second group, so button 1 stands for channel 13.
        QCOMPARE(m_tone->channelButton(1)->text(), QStringLiteral("通道13"));
        // Loading and choosing an EQ send nothing.
        QCOMPARE(m_sent->count(), 0);
    }

    // Operator action -> stored value -> frame body.
    void actions_data()
    {
        QTest::addColumn<int>("eq");
        QTest::addColumn<Inserts>("inserts");
        QTest::addColumn<QString>("action");   // "band b v" or "button n"
        QTest::addColumn<int>("stored");       // the store cell after the action
        QTest::addColumn<QString>("label");    // the band's value label ("" for a button)
        QTest::addColumn<QByteArray>("sent");

        // A band frame is 0x23, 43 + EQ index, band index, value. A button frame is 0x24, 43 + EQ
        // index, channel (0 to take out). The label is (value − 120) / 10 dB; for example, 150
        // gives "3".
        QTest::newRow("EQ2 band 5 to 150") << 1 << Inserts{} << "band 4 150" << 150 << "3" << body({0x23, 44, 4, 150});
        QTest::newRow("EQ1 band 1 to 115") << 0 << Inserts{} << "band 0 115" << 115 << "-0.5" << body({0x23, 43, 0, 115});
        QTest::newRow("EQ12 band 9 to 240") << 11 << Inserts{} << "band 8 240" << 240 << "12" << body({0x23, 54, 8, 240});
        QTest::newRow("EQ5 band 2 to 0") << 4 << Inserts{} << "band 1 0" << 0 << "-12" << body({0x23, 47, 1, 0});
        QTest::newRow("EQ1 into CH12") << 0 << Inserts{} << "button 12" << 12 << "" << body({0x24, 43, 12});
        // For EQ7–EQ12 a button stands for channel n + 12, so button 2 of EQ8 inserts into channel
        // 14.
        QTest::newRow("EQ8 into CH14") << 7 << Inserts{} << "button 2" << 14 << "" << body({0x24, 50, 14});
        // Clicking the button of the EQ's own channel takes it out. Both the store and the frame
        // then carry 0.
        QTest::newRow("EQ8 out of CH14") << 7 << Inserts{{7, 14}} << "button 2" << 0 << "" << body({0x24, 50, 0});
        // Inserted: any enabled button takes it out; only its own is enabled.
        QTest::newRow("EQ6 out of CH1") << 5 << Inserts{{5, 1}} << "button 1" << 0 << "" << body({0x24, 48, 0});
        // A stored value outside the group counts as inserted nowhere: a click inserts.
        QTest::newRow("EQ3 holding 30 into CH4") << 2 << Inserts{{2, 30}} << "button 4" << 4 << "" << body({0x24, 45, 4});
        // The value 5 lies outside EQ7's channels 13–24, so EQ7 counts as uninserted and button 1
        // inserts it into 13.
        QTest::newRow("EQ7 holding 5 into CH13") << 6 << Inserts{{6, 5}} << "button 1" << 13 << "" << body({0x24, 49, 13});
        // The value 25 lies past the group's last channel, 24.
        QTest::newRow("EQ12 holding 25 into CH24") << 11 << Inserts{{11, 25}} << "button 12" << 24 << "" << body({0x24, 54, 24});
    }

    void actions()
    {
        QFETCH(int, eq);
        QFETCH(Inserts, inserts);
        QFETCH(QString, action);
        QFETCH(int, stored);
        QFETCH(QString, label);
        QFETCH(QByteArray, sent);
        for (auto it = inserts.cbegin(); it != inserts.cend(); ++it)
            AllData::toneInsert[it.key()] = it.value();
        showEq(eq);
        QCOMPARE(m_sent->count(), 0);

        // The action is either "band b v" (slider b set to v) or "button n" (button n clicked).
        const QStringList words = action.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("band")) {
            const int b = words.at(1).toInt();
            m_tone->bandSlider(b)->setValue(words.at(2).toInt());
            QCOMPARE(AllData::toneGain[eq][b], stored);
            QCOMPARE(m_tone->bandLabel(b)->text(), label);
        } else {
            m_tone->channelButton(words.at(1).toInt())->click();
            QCOMPARE(AllData::toneInsert[eq], stored);
        }
        // Each action sends exactly one frame, with a matching acknowledgement.
        QCOMPARE(sentBodies(), QList<QByteArray>{sent});
    }

    // How the twelve buttons are drawn for the EQ shown, from the store.
    void buttonDrawing_data()
    {
        QTest::addColumn<int>("eq");
        QTest::addColumn<Inserts>("inserts");
        QTest::addColumn<QStringList>("differing");   // buttons that are not "enabled, free, 通道n"
        QTest::addColumn<bool>("othersEnabled");

        // EQ1 is not inserted, so every button stays enabled except 5. Button 5 is held by EQ3 and
        // shows its caption.
        QTest::newRow("EQ3 in CH5, EQ1 shown") << 0 << Inserts{{2, 5}} << QStringList{"5:D:T:EQ3->CH5"} << true;
        // EQ8 is inserted into channel 14 (button 2). That button stays enabled for taking it out,
        // and all others are locked.
        QTest::newRow("EQ8 in CH14, shown") << 7 << Inserts{{7, 14}} << QStringList{"2:E:T:EQ8->CH14"} << false;
        // Every button shows its own channel, those held by other EQs included.
        QTest::newRow("EQ1 shown in CH2, EQ2 in CH9")
            << 0 << Inserts{{0, 2}, {1, 9}} << QStringList{"2:E:T:EQ1->CH2", "9:D:T:EQ2->CH9"} << false;
        // EQ7 in channel 13 belongs to the other group and leaves EQ1's buttons alone. EQ4 in
        // channel 7 does not.
        QTest::newRow("the other group is not drawn")
            << 0 << Inserts{{6, 13}, {3, 7}} << QStringList{"7:D:T:EQ4->CH7"} << true;
        // With EQ9 shown, channel 24 is button 12 (24 − 12).
        QTest::newRow("EQ9 shown, EQ7 in CH24")
            << 8 << Inserts{{6, 24}} << QStringList{"12:D:T:EQ7->CH24"} << true;
        // Two EQs on one channel (a push or a preset): the shown one can still be taken out.
        QTest::newRow("EQ1 and EQ4 both in CH3, EQ1 shown")
            << 0 << Inserts{{0, 3}, {3, 3}} << QStringList{"3:E:T:EQ1->CH3"} << false;
        QTest::newRow("EQ4 and EQ1 both in CH3, EQ4 shown")
            << 3 << Inserts{{0, 3}, {3, 3}} << QStringList{"3:E:T:EQ4->CH3"} << false;
        // Values outside the group's channels have no button.
        QTest::newRow("EQ2 holding 99") << 0 << Inserts{{1, 99}} << QStringList{} << true;
        // EQ1 holding 40 counts as inserted nowhere, so its other buttons stay enabled.
        QTest::newRow("EQ1 shown holding 40, EQ2 in CH6")
            << 0 << Inserts{{0, 40}, {1, 6}} << QStringList{"6:D:T:EQ2->CH6"} << true;
        // EQ10 shows channels 13–24, so a stored 12 falls outside that group.
        QTest::newRow("EQ10 holding 12") << 9 << Inserts{{9, 12}} << QStringList{} << true;
        QTest::newRow("EQ2 holding -3") << 1 << Inserts{{1, -3}} << QStringList{} << true;
    }

    void buttonDrawing()
    {
        QFETCH(int, eq);
        QFETCH(Inserts, inserts);
        QFETCH(QStringList, differing);
        QFETCH(bool, othersEnabled);
        for (auto it = inserts.cbegin(); it != inserts.cend(); ++it)
            AllData::toneInsert[it.key()] = it.value();

        QStringList expected;
        // EQ1–EQ6 use channels 1–12 and EQ7–EQ12 use channels 13–24, so the captions add 0 or 12.
        const int offset = eq < 6 ? 0 : 12;
        for (int n = 1; n <= 12; ++n) {
            // Each button starts from the plain state. An entry in differing replaces it when the
            // number before its first colon matches n.
            QString state = QStringLiteral("%1:%2:F:通道%3").arg(n).arg(othersEnabled ? 'E' : 'D').arg(n + offset);
            for (const QString &d : differing)
                if (d.section(QLatin1Char(':'), 0, 0).toInt() == n)
                    state = d;
            expected << state;
        }
        // The same drawing on opening, on choosing the EQ, after a push and
        // straight from construction.
        showEq(eq);
        QCOMPARE(buttonStates(*m_tone), expected);
        // A push of MsgToneInsert for the shown EQ's channel (43 + eq) redraws the buttons from
        // the unchanged store.
        m_tone->setSynchronized(MsgToneInsert, 43 + eq, 0);
        QCOMPARE(buttonStates(*m_tone), expected);
        // Only EQ1 is checked on a fresh dialog, because a new dialog starts on EQ1.
        if (eq == 0) {
            Tone fresh;
            QCOMPARE(buttonStates(fresh), expected);
        }
        QCOMPARE(m_sent->count(), 0);
    }

    // Inserting locks the other buttons; taking out frees every channel no
    // other EQ of the group holds.
    void insertAndTakeOut()
    {
        // EQ5 shares EQ2's group and holds channel 8. EQ8 holds channel 20 in the other group and
        // must not show.
        AllData::toneInsert[4] = 8;    // EQ5 in CH8
        AllData::toneInsert[7] = 20;   // EQ8, other group
        showEq(1);
        // Inserting EQ2 into channel 3 locks every other button. Button 8 keeps EQ5's caption.
        m_tone->channelButton(3)->click();
        QCOMPARE(AllData::toneInsert[1], 3);
        QStringList states = buttonStates(*m_tone);
        QCOMPARE(states.at(2), QStringLiteral("3:E:T:EQ2->CH3"));
        QCOMPARE(states.at(7), QStringLiteral("8:D:T:EQ5->CH8"));
        QCOMPARE(states.at(0), QStringLiteral("1:D:F:通道1"));

        // Taking EQ2 out frees all buttons except 8, which EQ5 still holds.
        m_tone->channelButton(3)->click();
        QCOMPARE(AllData::toneInsert[1], 0);
        states = buttonStates(*m_tone);
        QCOMPARE(states.at(2), QStringLiteral("3:E:F:通道3"));
        QCOMPARE(states.at(7), QStringLiteral("8:D:T:EQ5->CH8"));
        for (int n : {1, 2, 4, 5, 6, 7, 9, 10, 11, 12})
            QVERIFY2(m_tone->channelButton(n)->isEnabled(), qPrintable(QString::number(n)));
        // Both frames carry 44, which is 43 + EQ2's index.
        QCOMPARE(sentBodies(), (QList<QByteArray>{body({0x24, 44, 3}), body({0x24, 44, 0})}));
    }

    // Mixer pushes: the store is written by the main window first.
    void pushes_data()
    {
        // Code 35 is used for a band push and code 36 for an insertion push. The channel field
        // 43–54 names EQ1–EQ12 and the index is the band. Pushes outside those ranges, or with
        // another code, change nothing.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("band");     // the slider expected to move, -1 none
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("button3");   // state of button 3 afterwards

        QTest::newRow("band of the EQ shown") << 0 << 35 << 43 << 3 << 3 << 150 << "3:E:F:通道3";
        QTest::newRow("band 9 of EQ12 shown") << 11 << 35 << 54 << 8 << 8 << 150 << "3:E:F:通道15";
        // Channel 45 is EQ3, which is not shown, so no slider moves.
        QTest::newRow("band of another EQ") << 0 << 35 << 45 << 3 << -1 << 150 << "3:E:F:通道3";
        QTest::newRow("band index 9") << 0 << 35 << 43 << 9 << -1 << 150 << "3:E:F:通道3";
        QTest::newRow("negative band index") << 0 << 35 << 43 << -1 << -1 << 150 << "3:E:F:通道3";
        QTest::newRow("channel 42") << 0 << 35 << 42 << 3 << -1 << 150 << "3:E:F:通道3";
        QTest::newRow("channel 55") << 0 << 35 << 55 << 3 << -1 << 150 << "3:E:F:通道3";
        // An insertion push for EQ4 (channel 46) redraws the buttons. Button 3 then shows EQ4's
        // stored channel 3, locked.
        QTest::newRow("insertion of EQ4") << 0 << 36 << 46 << 3 << -1 << 150 << "3:D:T:EQ4->CH3";
        QTest::newRow("insertion for channel 42") << 0 << 36 << 42 << 3 << -1 << 150 << "3:E:F:通道3";
        QTest::newRow("another code") << 0 << 9 << 43 << 3 << -1 << 150 << "3:E:F:通道3";
    }

    void pushes()
    {
        QFETCH(int, shown);
        QFETCH(int, code);
        QFETCH(int, ch);
        QFETCH(int, index);
        QFETCH(int, band);
        QFETCH(int, value);
        QFETCH(QString, button3);
        showEq(shown);
        QVector<int> before;
        for (int b = 0; b < 9; ++b)
            before << m_tone->bandSlider(b)->value();

        // What the main window stores before it announces the push.
        for (int e = 0; e < 12; ++e)
            for (int b = 0; b < 9; ++b)
                AllData::toneGain[e][b] = value;
        // EQ4 is stored in channel 3 without announcement. Button 3 changes only in the rows where
        // the push redraws the buttons.
        AllData::toneInsert[3] = 3;
        m_tone->setSynchronized(code, ch, index);

        for (int b = 0; b < 9; ++b) {
            QCOMPARE(m_tone->bandSlider(b)->value(), b == band ? value : before.at(b));
            if (b == band)
                QCOMPARE(m_tone->bandLabel(b)->text(), Tone::bandText(value));
        }
        QCOMPARE(buttonStates(*m_tone).at(2), button3);
        QCOMPARE(m_sent->count(), 0);
        // The dialog still takes the operator's edits afterwards.
        m_tone->bandSlider(0)->setValue(77);
        // A single band frame proves that the push sent nothing and that the slider still sends
        // for the shown EQ.
        QCOMPARE(sentBodies(), QList<QByteArray>{body({0x23, 43 + shown, 0, 77})});
    }

    void pushWhileClosed()
    {
        // The dialog was never shown. An insertion push for EQ1 (channel 43) still redraws its
        // buttons, with EQ1's own channel 4 taken and enabled.
        AllData::toneInsert[0] = 4;
        m_tone->setSynchronized(36, 43, 4);
        QCOMPARE(buttonStates(*m_tone).at(3), QStringLiteral("4:E:T:EQ1->CH4"));
        QCOMPARE(m_sent->count(), 0);
    }

    void language()
    {
        AllData::toneInsert[7] = 14;
        showEq(7);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&translator);
        // Retranslating rewrites the captions of both free and taken buttons from the current
        // store. The taken caption EQ8->CH14 is the same in both languages.
        m_tone->retranslate();
        QCOMPARE(m_tone->windowTitle(), QStringLiteral("EQ Insert"));
        QCOMPARE(m_tone->findChild<QLabel *>(QStringLiteral("label_insert"))->text(), QStringLiteral("Insert"));
        QCOMPARE(m_tone->channelButton(1)->text(), QStringLiteral("CH13"));
        QCOMPARE(m_tone->channelButton(2)->text(), QStringLiteral("EQ8->CH14"));
        QCOMPARE(m_tone->channelButton(12)->text(), QStringLiteral("CH24"));
        QCoreApplication::removeTranslator(&translator);
        // With the translator removed, retranslating brings back the stored Chinese texts.
        m_tone->retranslate();
        QCOMPARE(m_tone->windowTitle(), QStringLiteral("音色嵌入"));
        QCOMPARE(m_tone->channelButton(1)->text(), QStringLiteral("通道13"));
        QCOMPARE(m_sent->count(), 0);
    }

    // The label is (index − 120) / 10 with trailing zeros dropped. For example, 123 gives "0.3",
    // and 0 gives "-12".
    void bandTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 dB") << 120 << "0";
        QTest::newRow("-0.5") << 115 << "-0.5";
        QTest::newRow("+12") << 240 << "12";
        QTest::newRow("-12") << 0 << "-12";
        QTest::newRow("+0.3") << 123 << "0.3";
        QTest::newRow("+3") << 150 << "3";
    }
    void bandTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(Tone::bandText(index), text);
    }
};


QTEST_MAIN(TstTone)
#include "tst_tone.moc"
