// Presets and user modes from the main window: preset files loaded read-only
// and uploaded, saved through a new file that replaces the old one only when
// complete, the mixer's twelve user modes recalled and stored.
#include "tst_mainwindowfixture.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mwtest;

namespace {

// Should anyone open the FIFO for reading, it gets a whole block and the end
// of the stream: a reader stuck in open() then gets through and the test fails
// instead of hanging. (A reader that looks and leaves at once may close the
// FIFO under the write: the test ignores SIGPIPE.)
class FifoFeeder
{
public:
    // Keeps trying to hand one block to a reader of the FIFO on its own thread, so that a load
    // stuck in open() on the FIFO gets data and end of file, returns, and fails its test instead
    // of hanging it.
    FifoFeeder(const QByteArray &path, const QByteArray &data)
        : m_thread([this, path, data] {
              // The loop ends after 500 tries at 10 ms apiece, about five seconds, or sooner once
              // the destructor sets m_stop; a row that never opens the FIFO therefore costs at
              // most one sleep at teardown.
              for (int i = 0; i < 500 && !m_stop; ++i) {
                  // POSIX makes a non-blocking open for writing on a FIFO fail at once while
                  // nobody has it open for reading, so this only succeeds after a reader has
                  // arrived and the thread itself never blocks.
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      // The result is ignored on purpose: a reader that already left makes the
                      // write fail with EPIPE instead of raising SIGPIPE, because initTestCase
                      // ignores that signal.
                      const ssize_t written = ::write(fd, data.constData(), size_t(data.size()));
                      Q_UNUSED(written);
                      ::close(fd);
                      // One delivery per feeder; closing the write end gives the reader end of
                      // file after the block.
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    // Runs when the test function returns, so the thread is always joined before the FIFO's folder
    // is removed by the next row.
    ~FifoFeeder()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread so that it is constructed before the thread, started in the
    // initializer list, can read it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

// Each test builds its own WindowFixture, and most connect the mixer first, because every load and
// save entry does nothing until connected.
class MainWindowPresetsTest : public QObject
{
    Q_OBJECT

private:
    // Created and checked in initTestCase and dropped in cleanupTestCase, so it outlives every
    // test function.
    std::unique_ptr<LoopbackFolder> m_folder;

    // A block the scene parser takes, different from what the store holds.
    static QByteArray sceneBlock()
    {
        // The store is serialised, two fields are changed and serialised again, then the first
        // bytes are read back, so the store ends as it was and the returned block differs from it
        // in exactly those two fields.
        const QByteArray saved = AllData::sceneToBytes();
        AllData::inputChannels[6].fader = 123;
        AllData::outputChannels[2].eqGain[9] = 77;
        const QByteArray block = AllData::sceneToBytes();
        AllData::sceneFromBytes(saved);
        return block;
    }

    // Truncate matters when the name already holds a longer file; the path returned is absolute,
    // resolved against the current folder.
    static QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(name);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        file.close();
        return QFileInfo(name).absoluteFilePath();
    }

private slots:
    void initTestCase()
    {
        // Needed by FifoFeeder: without it, a write to a FIFO whose reader has gone would kill the
        // whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        m_folder = std::make_unique<LoopbackFolder>();
        QVERIFY(m_folder->isValid());
    }

    void cleanupTestCase() { m_folder.reset(); }

    // While not connected no entry does anything, not even open a dialog.
    void notConnected()
    {
        WindowFixture f;
        // A readable, valid file is offered, so any refusal comes from the missing connection and
        // not from the file.
        f.nextFile = writeFile(QStringLiteral("any.ov"), sceneBlock());
        const QList<QAction *> load = Probe::loadGroup(f.get())->actions();
        for (QAction *entry : load)
            f->action_Load(entry);
        for (QAction *entry : Probe::saveGroup(f.get())->actions())
            f->action_Save(entry);
        QVERIFY(f.fileRequests.isEmpty());
        QVERIFY(f.boxes.isEmpty());
        QVERIFY(f.frames.isEmpty());
        QVERIFY(!Probe::pcFileLoad(f.get()));
        QVERIFY(f->isEnabled());
    }

    void loadReadOnlyPreset()
    {
        WindowFixture f;
        f.connectMixer();
        const QByteArray block = sceneBlock();
        const QString path = writeFile(QStringLiteral("preset.ov"), block);
        // Read and group-read only, so the load has to open the file without asking for write
        // access.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        f.nextFile = path;
        // Set only in the store, so the check on the overview below can tell whether the view was
        // refreshed after the load.
        AllData::customChannelNames[4] = QStringLiteral("Keys");

        f->action_Load(f.action("action_LPC"));
        QCOMPARE(f.fileRequests.size(), 1);
        QCOMPARE(f.fileRequests.at(0).save, false);
        QCOMPARE(f.fileRequests.at(0).caption, QStringLiteral("打开数据"));
        QCOMPARE(f.fileRequests.at(0).folder, QStringLiteral("./data"));
        QCOMPARE(f.fileRequests.at(0).filter, QStringLiteral("Orvid Files(*.ov)"));
        QCOMPARE(AllData::sceneToBytes(), block);
        QCOMPARE(AllData::inputChannels[6].fader, 123);
        QCOMPARE(AllData::presetBuffer, block);
        // The heartbeat is stopped while the uploaded preset is in flight; compare the rejected
        // load, where it keeps running.
        QVERIFY(!Probe::heartbeat(f.get())->isActive());
        QVERIFY(Probe::pcFileLoad(f.get()));
        // The payload is the 2740-byte scene block behind two command bytes, 2742 in all; the
        // recorded frame is 2752 bytes, ten more than that payload.
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xF2, 0x00}) + block});
        QCOMPARE(f.frames.at(0).size(), 2752);
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("调用数据完成！")});
        QVERIFY(!f.boxes.at(0).hasParent);
        // The overview was refreshed from the store.
        QCOMPARE(Probe::selectView(f.get())->findChild<QLineEdit *>(QStringLiteral("lineEdit_Name_CH5"))->text(),
                 QStringLiteral("Keys"));
        // Clears the name and gives write access back, so later tests see a clean store and the
        // file can be rewritten.
        AllData::customChannelNames[4].clear();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // Only the first dialog of a run starts in the data folder.
        f->action_Save(f.action("action_SPC"));
        QCOMPARE(f.fileRequests.size(), 2);
        // An empty folder is expected on this second request: only the first dialog of a run is
        // pointed at ./data.
        QCOMPARE(f.fileRequests.at(1).folder, QString());
        QCOMPARE(f.fileRequests.at(1).caption, QStringLiteral("保存数据"));
        QCOMPARE(f.fileRequests.at(1).save, true);
    }

    void loadRejected_data()
    {
        QTest::addColumn<int>("size");   // -1: no such file
        // 2739 and 2741 sit one byte either side of the 2740-byte block that a save writes, so
        // only an exact size is accepted.
        QTest::newRow("2739 bytes") << 2739;
        QTest::newRow("2741 bytes") << 2741;
        QTest::newRow("empty") << 0;
        QTest::newRow("much bigger") << 100000;
        QTest::newRow("missing") << -1;
    }

    void loadRejected()
    {
        QFETCH(int, size);
        WindowFixture f;
        f.connectMixer();
        f.nextFile = size < 0 ? QStringLiteral("nothing-here.ov")
                              : writeFile(QStringLiteral("odd.ov"), QByteArray(size, char(0x11)));
        // Emptied here so the check below proves a rejected file never reaches the preset buffer.
        AllData::presetBuffer.clear();
        const int sequence = AllData::sequence;
        const auto before = DumpFixture::snapshot();
        f->action_Load(f.action("action_LPC"));
        // The snapshot covers the whole store: a rejected file must change nothing, not even part
        // of the scene.
        QVERIFY(DumpFixture::snapshot() == before);
        QCOMPARE(AllData::sequence, sequence);
        QVERIFY(f.frames.isEmpty());
        QVERIFY(AllData::presetBuffer.isEmpty());
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("数据错误，请核对数据!")});
        QCOMPARE(f.boxes.at(0).icon, QMessageBox::Information);
        QVERIFY(f.boxes.at(0).hasParent);
        // Unlike a good load, a rejected one leaves the heartbeat running.
        QVERIFY(Probe::heartbeat(f.get())->isActive());
    }

    // Only regular files are read (a link to one included): a FIFO would
    // block the window in open() and a device never ends.
    void loadNonRegularRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("link to a fifo") << "link to fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("character device") << "device" << false;
        QTest::newRow("link to a regular file") << "link to file" << true;
    }

    void loadNonRegularRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        WindowFixture f;
        f.connectMixer();
        const QByteArray block = sceneBlock();
        // The folder is removed and made again for every row, since mkfifo fails if the pipe from
        // an earlier row is still there.
        const QString dir = QFileInfo(QStringLiteral("special")).absoluteFilePath();
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
        const QString fifo = dir + QStringLiteral("/pipe.ov");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString regular = writeFile(dir + QStringLiteral("/real.ov"), block);
        const QString link = dir + QStringLiteral("/link.ov");
        if (kind == QLatin1String("fifo"))
            f.nextFile = fifo;
        else if (kind == QLatin1String("folder"))
            f.nextFile = dir;
        else if (kind == QLatin1String("device"))
            f.nextFile = QStringLiteral("/dev/zero");
        else
            QVERIFY(QFile::link(kind == QLatin1String("link to fifo") ? fifo : regular, f.nextFile = link));
        // Built after the file is chosen and before the load, so a loader that opens the FIFO
        // would be fed rather than blocked forever.
        const FifoFeeder feeder(QFile::encodeName(fifo), block);

        AllData::presetBuffer.clear();
        const auto before = DumpFixture::snapshot();
        f->action_Load(f.action("action_LPC"));
        // A link to a regular file must behave exactly like the file itself, down to the bytes
        // sent.
        if (accepted) {
            QCOMPARE(AllData::sceneToBytes(), block);
            QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("调用数据完成！")});
            QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xF2, 0x00}) + block});
        } else {
            QVERIFY(DumpFixture::snapshot() == before);
            QVERIFY(AllData::presetBuffer.isEmpty());
            QVERIFY(f.frames.isEmpty());
            QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("数据错误，请核对数据!")});
            QVERIFY(f->isEnabled());
        }
    }

    void loadCancelled()
    {
        WindowFixture f;
        f.connectMixer();
        // An empty path is what the fixture's dialog returns for a cancelled choice.
        f.nextFile.clear();
        f->action_Load(f.action("action_LPC"));
        QCOMPARE(f.fileRequests.size(), 1);
        // Cancelling leaves the load flag set, unlike the lost link below, and records no data
        // path.
        QVERIFY(Probe::pcFileLoad(f.get()));
        QVERIFY(Probe::dataPath(f.get()).isEmpty());
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.boxes.isEmpty());
    }

    // The link goes while the operator chooses the file: nothing is loaded,
    // sent or announced as done.
    void loadLinkLostWhileChoosing()
    {
        WindowFixture f;
        f.connectMixer();
        const QByteArray before = AllData::sceneToBytes();
        const QString path = writeFile(QStringLiteral("late.ov"), sceneBlock());
        // The runner drops the link while the dialog is up, then returns a valid file, so only the
        // lost connection can stop the load.
        f->setFileDialogRunner([&](bool, const QString &, const QString &, const QString &) {
            f->CommunicationCheckout(FaultLinkLost);
            return path;
        });
        // Clears what connecting recorded, so the empty checks below cover only the load.
        f.clearRecords();
        f->action_Load(f.action("action_LPC"));
        QCOMPARE(AllData::sceneToBytes(), before);
        QVERIFY(!Probe::pcFileLoad(f.get()));
        QVERIFY(f.sent().isEmpty());
        QVERIFY(!f.boxTexts().contains(QStringLiteral("调用数据完成！")));
    }

    void saveOverLongerFile()
    {
        WindowFixture f;
        f.connectMixer();
        const QString path = writeFile(QStringLiteral("long.ov"), QByteArray(5000, char(0x55)));
        f.nextFile = path;
        AllData::inputChannels[1].pan = 42;
        f->action_Save(f.action("action_SPC"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), AllData::sceneToBytes());
        // 2740 bytes left from the 5000 that were there: the old tail was not kept.
        QCOMPARE(file.size(), 2740);
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("PC数据保存完成!")});
        QVERIFY(!f.boxes.at(0).hasParent);
        // Saving to the computer sends nothing to the mixer.
        QVERIFY(f.frames.isEmpty());
    }

    // A name without an extension gets the filter's, so that the open dialog
    // lists the file; a name with one is written as chosen.
    void saveNamesFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The extension is added only when the last path part has none; a trailing dot is
        // replaced, and dots in a folder name do not count as an extension.
        QTest::newRow("no extension") << "walk1" << "walk1.ov";
        QTest::newRow("trailing dot") << "walk1." << "walk1.ov";
        QTest::newRow("folder with dots") << "a.b/walk1" << "a.b/walk1.ov";
        QTest::newRow("folder with dots, trailing dot") << "a.b/walk1." << "a.b/walk1.ov";
        QTest::newRow("ov") << "walk1.ov" << "walk1.ov";
        QTest::newRow("ov in capitals") << "walk1.OV" << "walk1.OV";
        QTest::newRow("another extension") << "walk1.txt" << "walk1.txt";
        QTest::newRow("dots in the name") << "walk.1.2" << "walk.1.2";
        QTest::newRow("folder with dots, extension") << "a.b/walk1.bak" << "a.b/walk1.bak";
    }

    void saveNamesFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        WindowFixture f;
        f.connectMixer();
        // The rows that save into a.b need the folder to exist; any old target is removed so a
        // stale file cannot pass the check.
        QVERIFY(QDir().mkpath(QStringLiteral("a.b")));
        QFile::remove(written);
        f.nextFile = chosen;
        AllData::inputChannels[3].pan = 17;
        f->action_Save(f.action("action_SPC"));
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("PC数据保存完成!")});
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), AllData::sceneToBytes());
        // When an extension was added, the name as typed must not appear as a file of its own.
        if (chosen != written)
            QVERIFY(!QFile::exists(chosen));
        QFile::remove(written);
    }

    // The save dialog asked about the name as typed: a preset the added
    // extension would replace is replaced only once the operator agrees.
    void saveOverAPresetTheExtensionNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("declined") << "walk1" << int(QMessageBox::No) << true << false;
        QTest::newRow("agreed") << "walk1" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("trailing dot, declined") << "walk1." << int(QMessageBox::No) << true << false;
        // A name typed in full was asked about by the file dialog itself, so no further question
        // is put and the answer given here is never used.
        QTest::newRow("named whole: the dialog asked") << "walk1.ov" << int(QMessageBox::No) << false << true;
    }

    void saveOverAPresetTheExtensionNames()
    {
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        WindowFixture f;
        f.connectMixer();
        const QString existing = QStringLiteral("walk1.ov");
        writeFile(existing, "an older preset");
        f.nextFile = chosen;
        // The fixture gives this answer to the question box, deciding whether walk1.ov is
        // replaced.
        f.answer = answer;
        f->action_Save(f.action("action_SPC"));
        QStringList texts;
        if (asked)
            texts << QStringLiteral("walk1.ov 已存在，是否替换？");
        if (replaced)
            texts << QStringLiteral("PC数据保存完成!");
        QCOMPARE(f.boxTexts(), texts);
        if (asked) {
            QCOMPARE(f.boxes.at(0).icon, QMessageBox::Question);
            QVERIFY(f.boxes.at(0).hasParent);
        }
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), replaced ? AllData::sceneToBytes() : QByteArray("an older preset"));
        // Declined or agreed, no file is ever written under the bare name that was typed.
        QVERIFY(!QFile::exists(QStringLiteral("walk1")));
        QFile::remove(existing);
    }

    // A write that cannot complete is reported and leaves what was there.
    void saveFails_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder that does not exist") << "missing/folder/x.ov";
        QTest::newRow("a folder in the way") << "taken.ov";
        // plain is a folder; the save would go to plain.ov and cannot complete there.
        QTest::newRow("a folder without an extension") << "plain";
        // Not offered for replacing: refused at once.
        QTest::newRow("a folder the extension names") << "taken";
    }

    void saveFails()
    {
        QFETCH(QString, target);
        WindowFixture f;
        f.connectMixer();
        QDir().mkpath(QStringLiteral("taken.ov"));
        QDir().mkpath(QStringLiteral("plain"));
        writeFile(QStringLiteral("taken.ov/inside"), "keep");
        f.nextFile = target;
        // Any question is answered yes, so a failure can only come from the write itself.
        f.answer = QMessageBox::Yes;
        f->action_Save(f.action("action_SPC"));
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("数据保存中，出现未知错误!")});
        QCOMPARE(f.boxes.at(0).icon, QMessageBox::Information);
        QVERIFY(f.boxes.at(0).hasParent);
        QVERIFY(QFileInfo(QStringLiteral("taken.ov")).isDir());
        QVERIFY(QFileInfo(QStringLiteral("plain")).isDir());
        QVERIFY(!QFile::exists(QStringLiteral("plain.ov")));
        QVERIFY(QFile::exists(QStringLiteral("taken.ov/inside")));
        QVERIFY(!QFile::exists(QStringLiteral("missing")));
        // No temporary file left behind.
        const QStringList left = QDir().entryList({QStringLiteral("*.ov.*"), QStringLiteral("taken.ov*")},
                                                  QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    void recallUserMode()
    {
        WindowFixture f;
        f.connectMixer();
        // Set beforehand so the test can see that recalling a user mode clears it.
        Probe::pcFileLoad(f.get()) = true;
        // Triggered through the action, so the recall arrives over its signal and not by calling
        // the slot.
        f.action("action_L7")->trigger();
        QVERIFY(!f->isEnabled());
        QVERIFY(!Probe::heartbeat(f.get())->isActive());
        QVERIFY(!Probe::pcFileLoad(f.get()));
        QCOMPARE(AllData::userMode, 7);
        // The third byte is the mode number: 7 here, and 12 gives 0x0C when storing below.
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xF3, 0x01, 0x07})});
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("调用模式完成！")});
        QVERIFY(!f.boxes.at(0).hasParent);
        QVERIFY(f.action("action_L7")->isChecked());
        QVERIFY(f->isWaitingForMixer());

        // The mixer initialises its DSP; then the whole state is asked for.
        f.clearRecords();
        // The two bytes after 0xF1 differ between these reports; after the second the window is
        // enabled again and asks for the whole state.
        f.feed({0xF1, 0x00, 0x00});
        f.feed({0xF1, 0x00, 0x7F});
        QVERIFY(f->isEnabled());
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xFF, 0xF2, 0x00})});
        // Set again before the dump is built from the store, so the dump carries mode 7 and
        // action_L7 stays checked.
        AllData::userMode = 7;
        f.feed(DumpFixture::payload(DumpFixture::bodyFromStore()));
        QVERIFY(Probe::overlay(f.get())->isHidden());
        QVERIFY(Probe::heartbeat(f.get())->isActive());
        QVERIFY(!f->isWaitingForMixer());
        QVERIFY(f.action("action_L7")->isChecked());
        QVERIFY(f.boxes.isEmpty());   // "已连接!" only once per connection
    }

    void storeUserMode()
    {
        WindowFixture f;
        f.connectMixer();
        // Storing a mode leaves the window enabled and the heartbeat running, unlike recalling
        // one.
        f->action_Save(f.action("action_S5"));
        QCOMPARE(f.sent(), QList<QByteArray>{bytes({0xF3, 0x00, 0x05})});
        QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("保存模式完成！")});
        QVERIFY(f->isEnabled());
        QVERIFY(Probe::heartbeat(f.get())->isActive());
        QVERIFY(!f->isWaitingForMixer());
        f->action_Save(f.action("action_S12"));
        QCOMPARE(f.sent().last(), bytes({0xF3, 0x00, 0x0C}));
    }
};

// Builds a main() that creates the application object and runs every private slot of the test
// class in order.
QTEST_MAIN(MainWindowPresetsTest)
#include "tst_mainwindow_presets.moc"
