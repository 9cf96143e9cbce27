// End to end: preset files (load and upload, refusal, save), the mixer's user
// modes (recall with its DSP reports, store) and the effect-program round
// trip, each on a fresh connection to the scripted mixer.
#include "tst_e2efixture.h"
#include "linkframe.h"

#include <QFile>

using e2e::b;
using e2e::qlabel;

namespace {

// One request the window made for a file dialog: whether it was a save, its caption, start folder
// and filter. The runner installed in init appends one per call and answers with chosenFile.
struct FileDialog
{
    bool save;
    QString caption;
    QString folder;
    QString filter;
};

// True only when the file opens, is truncated and takes every byte. A short write returns false,
// so the test stops before the window ever reads a partial preset.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// An unopenable file reads as an empty array, so a save that wrote nothing fails the comparison
// with the scene block.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class E2ePresets : public E2eBase
{
    Q_OBJECT

private:
    // Filled and cleared per test in init. chosenFile is the dialog's answer, and an empty answer
    // is taken as a cancel (see presetCancelled).
    QList<FileDialog> fileDialogs;
    QString chosenFile;

    // Translated in the MainWindow context, so it matches the filter the window passes to its own
    // dialogs.
    QString filter() const { return QCoreApplication::translate("MainWindow", "Orvid Files(*.ov)"); }

    // A scene block that differs from what the store holds now.
    QByteArray otherScene()
    {
        // Serializes the store with two changed cells, then puts the old values back. If a cell
        // already held the changed value, it gets 1 instead. For example, a fader already at 123
        // is left at 1 while the block says 123, so loading the block always visibly changes the
        // store.
        const int fader = AllData::inputChannels[2].fader;
        const int balance = AllData::outputChannels[10].balance;
        AllData::inputChannels[2].fader = 123;
        AllData::outputChannels[10].balance = 55;
        const QByteArray scene = AllData::sceneToBytes();
        AllData::inputChannels[2].fader = fader == 123 ? 1 : fader;
        AllData::outputChannels[10].balance = balance == 55 ? 1 : balance;
        return scene;
    }

    // Counts preset uploads, frames whose payload opens with the F2 00 code checked at offset 9 in
    // presetUpload.
    int uploads() const
    {
        int n = 0;
        for (const SimMixer::Frame &f : mixer->frames())
            if (f.payload.startsWith(b({0xF2, 0x00})))
                ++n;
        return n;
    }

private slots:
    // The file-dialog runner must be in place before connecting. dialogs is cleared after the
    // load, so the connect greeting is not counted by later checks such as the one in
    // userModeRecall.
    void init()
    {
        QVERIFY(setUp());
        fileDialogs.clear();
        chosenFile.clear();
        window->setFileDialogRunner([this](bool save, const QString &caption, const QString &folder,
                                           const QString &filter) {
            fileDialogs << FileDialog{save, caption, folder, filter};
            return chosenFile;
        });
        QVERIFY(connectAndLoad());
        dialogs.clear();
    }
    void cleanup() { tearDown(); }

    // ---- preset files ----

    void presetUpload()
    {
        const QByteArray scene = otherScene();
        // The window refuses any other length, as presetRefused shows for 0, 2739 and 2741.
        QCOMPARE(scene.size(), 2740);
        chosenFile = QDir::current().absoluteFilePath(QStringLiteral("data/scene.ov"));
        QVERIFY(writeFile(chosenFile, scene));
        // A read-only preset loads all the same.
        QVERIFY(QFile::setPermissions(chosenFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        action("action_LPC")->trigger();
        QCOMPARE(fileDialogs.size(), 1);
        QCOMPARE(fileDialogs.first().save, false);
        QCOMPARE(fileDialogs.first().caption, qlabel("打开数据"));
        QCOMPARE(fileDialogs.first().folder, QStringLiteral("./data"));
        QCOMPARE(fileDialogs.first().filter, filter());
        QCOMPARE(dialogsWithText(qlabel("调用数据完成！")), 1);
        // Heartbeats stop while the upload waits for its answer.
        QVERIFY(!Probe::heartbeat(window.get())->isActive());
        QVERIFY(Probe::pcFileLoad(window.get()));
        // The store took the file at once.
        QCOMPARE(AllData::inputChannels[2].fader, 123);
        QCOMPARE(AllData::outputChannels[10].balance, 55);

        // One long frame: header, seq, length 0A B7, F2 00, the block, checksum.
        QTRY_VERIFY_WITH_TIMEOUT(!mixer->lastUploadFrame().isEmpty(), 4000);
        const QByteArray frame = mixer->lastUploadFrame();
        // 6 header bytes, 1 sequence byte, 2 length bytes, then 2 code bytes, the 2740-byte block
        // and 1 checksum byte: 6+1+2+2+2740+1 = 2752. The length 0x0AB7 = 2743 counts code, block
        // and checksum.
        QCOMPARE(frame.size(), 2752);
        QCOMPARE(frame.left(6), QByteArray(LinkFrame::frameHeader, LinkFrame::HeaderSize));
        QVERIFY(quint8(frame.at(6)) != 0);
        QCOMPARE(frame.mid(7, 2), b({0x0A, 0xB7}));
        QCOMPARE(frame.mid(9, 2), b({0xF2, 0x00}));
        QCOMPARE(mixer->lastScene(), scene);
        // The checksum covers the code and the block, offsets 9 to 2750.
        QCOMPARE(quint8(frame.at(2751)), SimMixer::checksum(frame.mid(9, 2742)));

        // F1 00 7F after a file upload only lifts the overlay: no new state request.
        QTRY_VERIFY(window->isEnabled());
        QTRY_VERIFY(Probe::overlay(window.get())->isHidden());
        SimMixer::settle(300);
        // The single state request is the one from connectAndLoad, so none followed the upload.
        QCOMPARE(mixer->count(b({0xFF, 0xF2, 0x00})), 1);
        QCOMPARE(AllData::inputChannels[2].fader, 123);

        // The second file dialog of a run does not start in ./data.
        chosenFile.clear();
        // chosenFile is empty, so this second dialog is a cancel and the upload count must stay at
        // 1.
        action("action_LPC")->trigger();
        QCOMPARE(fileDialogs.size(), 2);
        QVERIFY(fileDialogs.last().folder.isEmpty());
        QCOMPARE(uploads(), 1);
    }

    void presetRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte short") << 2739;
        QTest::newRow("one byte long") << 2741;
    }

    void presetRefused()
    {
        QFETCH(int, size);
        chosenFile = QDir::current().absoluteFilePath(QStringLiteral("data/bad.ov"));
        // leftJustified with truncation cuts the block to 0 or 2739 bytes, or pads it to 2741 with
        // 0x05.
        QVERIFY(writeFile(chosenFile, otherScene().leftJustified(size, '\x05', true)));
        // A refused file leaves no bytes behind (the comparison below covers the rest).
        AllData::presetBuffer = QByteArray("left over");
        // The snapshot is taken with the buffer empty, and the leftover is then put back. The
        // final comparison therefore holds only if the refused load cleared presetBuffer.
        const QByteArray leftOver = AllData::presetBuffer;
        AllData::presetBuffer.clear();
        const DumpFixture::Snapshot snap = DumpFixture::snapshot();
        AllData::presetBuffer = leftOver;
        // The sequence counter is restored before comparing, so a step in it alone does not fail
        // the snapshot check.
        const int sequence = AllData::sequence;
        action("action_LPC")->trigger();
        QCOMPARE(dialogsWithText(qlabel("数据错误，请核对数据!")), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().icon, QMessageBox::Information);
        QVERIFY(AllData::presetBuffer.isEmpty());
        SimMixer::settle(300);
        QCOMPARE(uploads(), 0);
        AllData::sequence = sequence;
        QVERIFY(DumpFixture::snapshot() == snap);
    }

    void presetUnreadable()
    {
        // The file is never written, so opening fails and gives the same notice as a wrong size.
        chosenFile = QDir::current().absoluteFilePath(QStringLiteral("data/missing.ov"));
        action("action_LPC")->trigger();
        QCOMPARE(dialogsWithText(qlabel("数据错误，请核对数据!")), 1);
        SimMixer::settle(200);
        QCOMPARE(uploads(), 0);
    }

    void presetCancelled()
    {
        // chosenFile is still empty from init, so the dialog answers as cancelled: no notice and
        // no upload.
        action("action_LPC")->trigger();
        QCOMPARE(fileDialogs.size(), 1);
        QVERIFY(dialogs.isEmpty());
        QVERIFY(Probe::pcFileLoad(window.get()));
        SimMixer::settle(200);
        QCOMPARE(uploads(), 0);
    }

    void uploadNotApplied()
    {
        // The mixer answers the upload with F1 F2 7E. The window must warn, come back usable and
        // stay connected.
        mixer->setUploadAnswer({b({0xF1, 0xF2, 0x7E})});
        chosenFile = QDir::current().absoluteFilePath(QStringLiteral("data/scene.ov"));
        QVERIFY(writeFile(chosenFile, otherScene()));
        action("action_LPC")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("数据更新异常!")), 1, 4000);
        QCOMPARE(dialogs.last().icon, QMessageBox::Warning);
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(Probe::connected(window.get()), 1);
    }

    void presetSave()
    {
        chosenFile = QDir::current().absoluteFilePath(QStringLiteral("data/saved.ov"));
        // An older, longer file is replaced by exactly the block.
        QVERIFY(writeFile(chosenFile, QByteArray(5000, 'x')));
        action("action_SPC")->trigger();
        QCOMPARE(fileDialogs.size(), 1);
        QCOMPARE(fileDialogs.first().save, true);
        QCOMPARE(fileDialogs.first().caption, qlabel("保存数据"));
        QCOMPARE(fileDialogs.first().filter, filter());
        QCOMPARE(dialogsWithText(qlabel("PC数据保存完成!")), 1);
        QCOMPARE(readFile(chosenFile), AllData::sceneToBytes());
        // Saving sends nothing to the mixer.
        SimMixer::settle(200);
        QCOMPARE(uploads(), 0);
    }

    void presetSaveFails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << "nowhere/saved.ov";
        // Both rows are paths that cannot be opened as a file for writing. The isDir check below
        // confirms the data folder was not replaced.
        QTest::newRow("a folder") << "data";
    }

    void presetSaveFails()
    {
        QFETCH(QString, path);
        chosenFile = QDir::current().absoluteFilePath(path);
        action("action_SPC")->trigger();
        QCOMPARE(dialogsWithText(qlabel("数据保存中，出现未知错误!")), 1);
        QCOMPARE(dialogsWithText(qlabel("PC数据保存完成!")), 0);
        QVERIFY(QFileInfo(QStringLiteral("data")).isDir());
    }

    void presetEntriesNeedConnection()
    {
        // After disconnecting, the four file and mode entries open no dialog and no notice.
        action("action_D")->trigger();
        QTRY_COMPARE(Probe::connected(window.get()), 0);
        for (const char *entry : {"action_LPC", "action_SPC", "action_L3", "action_S3"})
            action(entry)->trigger();
        QVERIFY(fileDialogs.isEmpty());
        QVERIFY(dialogs.isEmpty());
    }

    // ---- user modes ----

    void userModeRecall_data()
    {
        QTest::addColumn<int>("mode");
        for (int n : {1, 5, 12})
            QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(n))) << n;
    }

    void userModeRecall()
    {
        QFETCH(int, mode);
        // Each mode has its own entry, named by the mode number.
        QAction *entry = window->findChild<QAction *>(QStringLiteral("action_L%1").arg(mode));
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QCOMPARE(dialogsWithText(qlabel("调用模式完成！")), 1);
        QVERIFY(!window->isEnabled());
        QVERIFY(!Probe::heartbeat(window.get())->isActive());
        QCOMPARE(AllData::userMode, mode);
        QTRY_COMPARE(mixer->recalledMode(), mode);
        // The recall frame carries F3 01 followed by the mode number.
        QCOMPARE(mixer->frames().at(mixer->indexOf(b({0xF3}))).payload, b({0xF3, 0x01, mode}));

        // F1 00 00, F1 00 7F, then the whole state again.
        QTRY_COMPARE_WITH_TIMEOUT(mixer->count(b({0xFF, 0xF2, 0x00})), 2, 4000);
        QTRY_COMPARE_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})), 2, 4000);
        QTRY_VERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        QVERIFY(entry->isChecked());
        QCOMPARE(AllData::userMode, mode);
        // After a mode recall, the window no longer reports a PC file as loaded.
        QVERIFY(!Probe::pcFileLoad(window.get()));
        QCOMPARE(dialogsWithText(qlabel("已连接!")), 0);   // greeted once per connection
    }

    void userModeStore()
    {
        // All twelve entries, each its own number.
        for (int n = 1; n <= 12; ++n) {
            // Each pass looks only at frames sent after its own trigger, so an earlier store
            // cannot satisfy it.
            const int from = mixer->frames().size();
            window->findChild<QAction *>(QStringLiteral("action_S%1").arg(n))->trigger();
            QCOMPARE(dialogsWithText(qlabel("保存模式完成！")), n);
            QTRY_VERIFY(mixer->indexOf(b({0xF3, 0x00}), from) >= 0);
            QCOMPARE(mixer->frames().at(mixer->indexOf(b({0xF3, 0x00}), from)).payload, b({0xF3, 0x00, n}));
        }
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        SimMixer::settle(300);
        // Storing never triggers a reload. The only state request is the one from connect.
        QCOMPARE(mixer->count(b({0xFF, 0xF2, 0x00})), 1);
    }

    // ---- effect programs ----

    void effectProgramRoundTrip()
    {
        // The mixer will answer a data request for 29 with these bytes, which the checks at the
        // end of this test find in effect channel 1.
        mixer->setEffectData(29, b({20, 10, 0x33, 0x44}));
        // Replies wait a little, so the window's waiting state can be seen.
        mixer->setAckDelay(300);
        AllData::effectChannels[1].userProgram = 20;
        const QByteArray change = AllData::buildCommand(CmdUserEffect, 29, -1, -1);
        const QByteArray ack = AllData::expectedAck();
        // The effect editor's change travels through the channel page.
        emit Probe::mainView(window.get())->CommunicationWrite(ack, change);

        QTRY_VERIFY_WITH_TIMEOUT(mixer->indexOf(b({0xFF, 0xF2, 0xA0})) >= 0, 4000);
        // The change goes out as 1F, 29, program 20, and is followed by the data request FF F2 A0
        // 00 29.
        QCOMPARE(mixer->frames().at(mixer->indexOf(b({0x1F}))).payload, b({0x1F, 29, 20}));
        QCOMPARE(mixer->frames().at(mixer->indexOf(b({0xFF, 0xF2, 0xA0}))).payload, b({0xFF, 0xF2, 0xA0, 0x00, 29}));
        QVERIFY(!window->isEnabled());
        QVERIFY(!Probe::heartbeat(window.get())->isActive());

        QTRY_COMPARE_WITH_TIMEOUT(mixer->count(b({0xF5, 0x7F})), 2, 4000);
        QTRY_VERIFY(window->isEnabled());
        QVERIFY(Probe::heartbeat(window.get())->isActive());
        const EffectChannelData &fx = AllData::effectChannels[1];
        // Traced from setEffectData: 20 went to userProgram, 10 to effectType, and 0x33 and 0x44
        // to parameters 2 and 3.
        QCOMPARE(int(fx.userProgram), 20);
        QCOMPARE(fx.effectType, 10);
        QCOMPARE(fx.effectParam[2], 0x33);
        QCOMPARE(fx.effectParam[3], 0x44);
        // The current channel is shown again on the channel page.
        QCOMPARE(Probe::pages(window.get())->currentWidget(), static_cast<QWidget *>(Probe::mainView(window.get())));
        QVERIFY(dialogs.isEmpty());
    }

    void effectProgramFailed()
    {
        // A 7E recall result yields the failure notice. No data request follows, and the window
        // stays usable.
        mixer->setEffectRecallResult(0x7E);
        AllData::effectChannels[0].effectType = 3;
        const QByteArray change = AllData::buildCommand(CmdEffectType, 28, -1, -1);
        emit Probe::mainView(window.get())->CommunicationWrite(AllData::expectedAck(), change);
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("模式调用失败!")), 1, 4000);
        SimMixer::settle(300);
        QCOMPARE(mixer->count(b({0xFF, 0xF2, 0xA0})), 0);
        QVERIFY(window->isEnabled());
    }

    // ---- waits that end without an answer ----

    void recallWithoutAnswer_data()
    {
        QTest::addColumn<QByteArray>("unanswered");
        QTest::addColumn<QString>("entry");
        QTest::newRow("user mode, no DSP reports") << b({0xF3, 0x01}) << "action_L2";
        QTest::newRow("user mode, no state") << b({0xFF, 0xF2, 0x00}) << "action_L2";
        // An empty entry runs the effect-program path through the channel page instead of a menu
        // entry.
        QTest::newRow("effect program, no data") << b({0xFF, 0xF2, 0xA0}) << "";
    }

    void recallWithoutAnswer()
    {
        QFETCH(QByteArray, unanswered);
        QFETCH(QString, entry);
        // 500 ms lets the time-out fire well inside the 3000 ms wait for its notice.
        window->setAnswerTimeout(500);
        mixer->setUnanswered({unanswered});
        // The reset of the link is seen from the mixer's side as one disconnected client.
        QSignalSpy gone(mixer.get(), &SimMixer::clientDisconnected);
        if (entry.isEmpty()) {
            AllData::effectChannels[2].userProgram = 21;
            const QByteArray change = AllData::buildCommand(CmdUserEffect, 30, -1, -1);
            emit Probe::mainView(window.get())->CommunicationWrite(AllData::expectedAck(), change);
        } else {
            action(qPrintable(entry))->trigger();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isEnabled(), 2000);
        // The wait ends through the time-out path: message, window back, link reset.
        QTRY_COMPARE_WITH_TIMEOUT(dialogsWithText(qlabel("通信超时，请检查相应的接口!")), 1, 3000);
        QVERIFY(window->isEnabled());
        QVERIFY(Probe::overlay(window.get())->isHidden());
        QCOMPARE(Probe::connected(window.get()), 0);
        QCOMPARE(window->windowTitle(), idleTitle());
        QVERIFY(!Probe::heartbeat(window.get())->isActive());
        QTRY_COMPARE(gone.count(), 1);
    }
};

QTEST_MAIN(E2ePresets)
#include "tst_e2e_presets.moc"
