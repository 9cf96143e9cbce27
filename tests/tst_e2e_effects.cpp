// End to end over 127.0.0.1: the graphic-EQ dialog and the effect editor
// against the scripted mixer. What the operator does reaches the store and
// the wire; what the mixer pushes reaches the widgets (the effect editor's EQ
// and cuts are worked by the tables over editor kinds). One connection serves
// the whole class.
#include "tst_e2eeditorfixture.h"

#include <QMenu>

#include "eff_view.h"

using namespace e2e;

namespace {

using Inserts = QMap<int, int>;   // EQ index -> stored insertion value

const int Fx = 28;   // FX1, the processor the edit tables work

EffectChannelData &fx(int ch = Fx)
{
    return AllData::effectChannels[ch - 28];
}

// A known record, so that each frame is known byte for byte.
void seedEffect(int ch)
{
    EffectChannelData &r = freshKeepingStrip(fx(ch));
    seedFourBands(r);
    r.mainSend = 190;
    for (int s = 0; s < 8; ++s)
        r.subSend[s] = 10 * s;
    for (int n = 0; n < 8; ++n)
        r.effectParam[n] = 21 + n;
    r.effectType = 1;
    r.userProgram = 17;
}

QVector<Edit> effectEditTable()
{
    return {
        {"reverb colour", Fx, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Rev_colour", 55); },
         [] { return fx().effectParam[0]; }, 55, b({0x20, Fx, 0, 0, 55})},
        {"reverb decay", Fx, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_Rev_Decay", 40); },
         [] { return fx().effectParam[1]; }, 40, b({0x20, Fx, 0, 1, 40})},
        {"main send", Fx, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_MAIN_VOL_SEND", 100); },
         [] { return fx().mainSend; }, 100, b({0x12, Fx, 0, 100})},
        {"SUB4 send", Fx, [](QWidget *w, MainView *) { slide(w, "horizontalSlider_SUB4_VOL_SEND", 120); },
         [] { return fx().subSend[3]; }, 120, b({0x13, Fx, 3, 120})},
    };
}

QVector<Push> effectPushTable()
{
    return {
        // Type 1 keeps its parameters in slots 0 and 1: sub 1 is the decay.
        {"reverb decay beyond the slider", Fx, b({0x20, Fx, 0, 1, 80}),
         [](QWidget *w) { return value(w, "horizontalSlider_Rev_Decay") + " " + label(w, "label_Rev_Decay"); },
         "75 8.0s"},
        {"parameter of FX2", Fx, b({0x20, Fx + 1, 0, 1, 80}),
         [](QWidget *w) { return label(w, "label_Rev_Decay"); }, "2.2s"},
        {"main send", Fx, b({0x12, Fx, 0, 100}), [](QWidget *w) { return value(w, "horizontalSlider_MAIN_VOL_SEND"); },
         "100"},
        {"SUB3 send", Fx, b({0x13, Fx, 2, 190}),
         [](QWidget *w) { return value(w, "horizontalSlider_SUB3_VOL_SEND") + " " + label(w, "label_SUB3_VOL"); },
         "190 " + AllData::faderDbText(190)},
        {"SUB3 send of FX3", Fx, b({0x13, Fx + 2, 2, 190}),
         [](QWidget *w) { return value(w, "horizontalSlider_SUB3_VOL_SEND"); }, "20"},
    };
}

QString buttonState(const QToolButton *button)
{
    const bool taken = button->styleSheet().contains(QLatin1String("background-color: rgb(41, 83, 41)"));
    return QStringLiteral("%1:%2:%3").arg(button->isEnabled() ? 'E' : 'D').arg(taken ? 'T' : 'F').arg(button->text());
}

} // namespace

class E2eEffects : public E2eEditorBase
{
    Q_OBJECT

    Tone *tone() const { return Probe::tone(window.get()); }
    EFF_View *effect() const { return qobject_cast<EFF_View *>(page()->editorFor(Fx)); }

    // A processor entered as from the overview's strip.
    void enterFromOverview(int ch)
    {
        E2eEditorBase::enterFromOverview(ch);
        QCOMPARE(page()->activeEditor(), page()->editorFor(ch));
    }

    // Waits until a program change has been answered and its data taken:
    // the window is usable again and no answer is outstanding.
    bool programSettled()
    {
        return QTest::qWaitFor([this] {
            return window->isEnabled() && Probe::effectChangesSent(window.get()) == 0
                && Probe::effectDataRequests(window.get()) == 0;
        }, 4000);
    }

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
        for (int ch = 28; ch < 32; ++ch)
            seedEffect(ch);
        mixer->setEffectRecallResult(0x7F);
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    // ---- effect editor ----

    void enteringFx1()
    {
        const int from = mixer->frames().size();
        enterFromTheOverviewPage(Fx);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(in<QComboBox>(effect(), "comboBox_effect_mode")->currentText(), QStringLiteral("CHAMBER"));
        QCOMPARE(value(effect(), "horizontalSlider_Rev_colour"), QStringLiteral("21"));
        // Entering sends nothing (heartbeats aside).
        SimMixer::settle(200);
        QCOMPARE(strayFramesFrom(from), QString());
    }

    void effectEdits_data() { addRows(effectEditTable()); }

    void effectEdits()
    {
        QFETCH(int, row);
        runEdit(effectEditTable().at(row));
    }

    void effectPushes_data() { addRows(effectPushTable()); }

    void effectPushes()
    {
        QFETCH(int, row);
        runPush(effectPushTable().at(row));
    }

    // A new type on the PC: the mixer takes it, the window fetches the
    // program's data, and the page shows it with the mixer's values.
    void effectTypeRoundTrip_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("data");      // user program, type, parameters
        QTest::addColumn<QString>("live");
        QTest::addColumn<QStringList>("labels");   // "slider=value label"
        QTest::newRow("FX1 PLATE") << 28 << 1 << b({18, 2, 50, 40}) << "0,1"
                                   << QStringList{"horizontalSlider_Rev_colour=50 50%", "horizontalSlider_Rev_Decay=40 4.0s"};
        QTest::newRow("FX2 WARM DELAY") << 29 << 9 << b({17, 10, 100, 60}) << "2,3"
                                        << QStringList{"horizontalSlider_Echo_Delay=100 500.00ms",
                                                       "horizontalSlider_Echo_Repeat=60 60%"};
        QTest::newRow("FX4 KARAOKE ECHO") << 31 << 6 << b({20, 7, 10, 30, 60}) << "2,3,6"
                                          << QStringList{"horizontalSlider_Pre_Delay=10 19.80ms",
                                                         "horizontalSlider_Echo_Delay=30 150ms",
                                                         "horizontalSlider_Echo_Repeat=60 60%"};
    }

    void effectTypeRoundTrip()
    {
        QFETCH(int, ch);
        QFETCH(int, index);
        QFETCH(QByteArray, data);
        QFETCH(QString, live);
        QFETCH(QStringList, labels);
        mixer->setEffectData(ch, data);
        enterFromOverview(ch);
        QWidget *editor = page()->editorFor(ch);
        const int from = mixer->frames().size();
        in<QComboBox>(editor, "comboBox_effect_mode")->setCurrentIndex(index);
        QCOMPARE(fx(ch).effectType, index + 1);
        QVERIFY(mixer->waitForPayload(b({0xFF, 0xF2, 0xA0, 0x00, ch}), 3000, from));
        QVERIFY(programSettled());
        QCOMPARE(lastFrom(from, b({0x1F})), b({0x1F, ch, index + 1}));
        // The type frame alone: no parameter goes out.
        QVERIFY(lastFrom(from, b({0x20})).isEmpty());
        QCOMPARE(fx(ch).effectType, int(quint8(data.at(1))));
        QCOMPARE(int(fx(ch).userProgram), int(quint8(data.at(0))));
        QCOMPARE(in<QComboBox>(editor, "comboBox_effect_mode")->currentIndex(), quint8(data.at(1)) - 1);
        QCOMPARE(in<QComboBox>(editor, "comboBox_UserMode")->currentIndex(), quint8(data.at(0)) - 17);
        QStringList enabled;
        for (const char *slider : {"horizontalSlider_Rev_colour", "horizontalSlider_Rev_Decay",
                                   "horizontalSlider_Echo_Delay", "horizontalSlider_Echo_Repeat",
                                   "horizontalSlider_Frequence", "horizontalSlider_Depth",
                                   "horizontalSlider_Pre_Delay", "horizontalSlider_Damp"})
            enabled << QString::number(in<DSlider>(editor, slider)->isEnabled());
        QStringList liveSlots;
        for (int n = 0; n < 8; ++n)
            if (enabled.at(n) == QLatin1String("1"))
                liveSlots << QString::number(n);
        QCOMPARE(liveSlots.join(QLatin1Char(',')), live);
        const char *const labelOf[][2] = {
            {"horizontalSlider_Rev_colour", "label_Rev_Colour"}, {"horizontalSlider_Rev_Decay", "label_Rev_Decay"},
            {"horizontalSlider_Echo_Delay", "label_Echo_Delay"}, {"horizontalSlider_Echo_Repeat", "label_Echo_Repeat"},
            {"horizontalSlider_Pre_Delay", "label_Pre_Delay"},
        };
        for (const QString &l : labels) {
            const QString slider = l.section(QLatin1Char('='), 0, 0);
            for (const auto &pair : labelOf)
                if (slider == QLatin1String(pair[0]))
                    QCOMPARE(value(editor, pair[0]) + " " + label(editor, pair[1]), l.section(QLatin1Char('='), 1));
        }
        QVERIFY(dialogs.isEmpty());
    }

    // A user program: the mixer's data brings its type and parameters.
    void userProgramRoundTrip()
    {
        mixer->setEffectData(30, b({21, 13, 33, 99}));
        enterFromOverview(30);
        QWidget *editor = page()->editorFor(30);
        const int from = mixer->frames().size();
        in<QComboBox>(editor, "comboBox_UserMode")->setCurrentIndex(4);
        QVERIFY(mixer->waitForPayload(b({0xFF, 0xF2, 0xA0, 0x00, 30}), 3000, from));
        QVERIFY(programSettled());
        QCOMPARE(lastFrom(from, b({0x1F})), b({0x1F, 30, 21}));
        QCOMPARE(fx(30).effectType, 13);
        QCOMPARE(in<QComboBox>(editor, "comboBox_effect_mode")->currentText(), QStringLiteral("CHORUS"));
        QCOMPARE(value(editor, "horizontalSlider_Frequence") + " " + label(editor, "label_Frequence"),
                 QStringLiteral("33 33Hz"));
        QCOMPARE(label(editor, "label_Depth"), QStringLiteral("99"));
    }

    // The mixer refuses: its program stays, and so do the store and the page.
    void effectTypeRefused()
    {
        mixer->setEffectRecallResult(0x7E);
        // The mixer runs BRIGHT DELAY on FX2: its state comes as a dump.
        fx(29).effectType = 9;
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        QVERIFY(pushAndSettle(DumpFixture::payload(DumpFixture::bodyFromStore()), sync));
        enterFromOverview(29);
        QWidget *editor = page()->editorFor(29);
        auto *types = in<QComboBox>(editor, "comboBox_effect_mode");
        QCOMPARE(types->currentIndex(), 8);
        const int from = mixer->frames().size();
        types->setCurrentIndex(12);   // CHORUS
        QCOMPARE(fx(29).effectType, 13);
        QVERIFY(QTest::qWaitFor([this] { return dialogsWithText(qlabel("模式调用失败!")) == 1; }, 4000));
        QCOMPARE(lastFrom(from, b({0x1F})), b({0x1F, 29, 13}));
        QCOMPARE(fx(29).effectType, 9);
        QCOMPARE(types->currentIndex(), 8);
        QVERIFY(in<DSlider>(editor, "horizontalSlider_Echo_Delay")->isEnabled());
        QVERIFY(!in<DSlider>(editor, "horizontalSlider_Frequence")->isEnabled());
        // Nothing to fetch after a refusal.
        QVERIFY(lastFrom(from, b({0xFF, 0xF2, 0xA0})).isEmpty());
        QVERIFY(window->isEnabled());
    }

    // Saving to user programs: each save reaches the mixer, and the box says done.
    void savingToUserPrograms()
    {
        enterFromOverview(30);
        auto *view = qobject_cast<EFF_View *>(page()->editorFor(30));
        const int from = mixer->frames().size();
        view->saveMenu()->actions().at(2)->trigger();
        view->saveMenu()->actions().at(3)->trigger();
        QVERIFY(mixer->waitForPayload(b({0x21, 30, 4}), 3000, from));
        QList<QByteArray> saves;
        for (int i = from; i < mixer->frames().size(); ++i)
            if (mixer->frames().at(i).payload.startsWith(char(0x21)))
                saves << mixer->frames().at(i).payload;
        QCOMPARE(saves, (QList<QByteArray>{b({0x21, 30, 3}), b({0x21, 30, 4})}));
        QCOMPARE(dialogsWithText(qlabel("效果数据保存完成!")), 2);
        QCOMPARE(int(fx(30).userProgram), 17);
    }

    void savingWithoutALink()
    {
        enterFromOverview(28);
        auto *view = qobject_cast<EFF_View *>(page()->editorFor(28));
        action("action_D")->trigger();
        QVERIFY(QTest::qWaitFor([this] { return Probe::connected(window.get()) == 0; }, 3000));
        dialogs.clear();
        view->saveMenu()->actions().at(0)->trigger();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).text, qlabel("调音台未连接!"));
        QVERIFY(connectAndLoad());
    }

    // One push each for the two pages while both are shown.
    void pushesReachBothPages()
    {
        enterFromOverview(Fx);
        openTone(0);
        QSignalSpy sync(window.get(), &MainWindow::Synchronized_sign);
        mixer->push(b({0x20, Fx, 0, 0, 77}));
        QVERIFY(pushAndSettle(b({0x23, 43, 6, 99}), sync));
        QCOMPARE(label(effect(), "label_Rev_Colour"), QStringLiteral("77%"));
        QCOMPARE(tone()->bandSlider(6)->value(), 99);
        QCOMPARE(tone()->bandLabel(6)->text(), Tone::bandText(99));
        tone()->hide();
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
