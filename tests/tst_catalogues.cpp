/*
 * Checks the English and Chinese translation catalogues compiled into the resources. initTestCase
 * loads both once into member translators. One test checks they are stored compressed and carry
 * the translation file header. A data-driven lookup compares each chosen context and source with
 * the exact output of both catalogues. A last test installs each catalogue application-wide and
 * reads a known entry, an entry only some catalogues have and an unknown source through
 * QCoreApplication::translate.
 */
#include <QtTest>
#include <QResource>
#include <QTranslator>

// The two compiled-in catalogues: entries that are easy to get wrong (blanks,
// full-width punctuation, line breaks, per-context differences, deliberately
// odd translations) must come out exactly.
class TstCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogueIsCompressedResource_data();
    void catalogueIsCompressedResource();
    void lookup_data();
    void lookup();
    void installedTranslatorFallsBackToSource_data();
    void installedTranslatorFallsBackToSource();

private:
    // Loaded once in initTestCase and shared by every lookup row; the fallback test loads its own
    // translator instead.
    QTranslator m_en;
    QTranslator m_ch;
};

// The leading colon makes QFile, QResource and QTranslator read from the compiled-in resources.
static const char *const kEn = ":/translations/en.qm";
static const char *const kCh = ":/translations/ch.qm";

void TstCatalogues::initTestCase()
{
    // Existence is checked before loading, so a missing resource fails on its own line rather than
    // as a load failure.
    QVERIFY(QFile::exists(kEn));
    QVERIFY(QFile::exists(kCh));
    QVERIFY(m_en.load(kEn));
    QVERIFY(m_ch.load(kCh));
    // A catalogue that loads but holds no entries would make every lookup fall back, so emptiness
    // fails here first.
    QVERIFY(!m_en.isEmpty());
    QVERIFY(!m_ch.isEmpty());
}

void TstCatalogues::catalogueIsCompressedResource_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("en") << QString(kEn);
    QTest::newRow("ch") << QString(kCh);
}

void TstCatalogues::catalogueIsCompressedResource()
{
    QFETCH(QString, path);
    QResource res(path);
    QVERIFY(res.isValid());
    // Any algorithm passes; only storing the catalogue uncompressed fails.
    QVERIFY(res.compressionAlgorithm() != QResource::NoCompression);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Reading through QFile yields the decompressed bytes, which is why their count must equal
    // uncompressedSize.
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), res.uncompressedSize());
    // Qt's compiled translation magic.
    QCOMPARE(bytes.left(16), QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
}

void TstCatalogues::lookup_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("chineseHas");
    QTest::addColumn<QString>("chinese");

    // A null english means the English catalogue has no entry. chHas false means the Chinese
    // catalogue has none either, whatever chinese holds.
    struct Row { const char *tag, *context, *source, *english; bool chHas; const char *chinese; };
    // chinese == nullptr: the Chinese catalogue returns the source unchanged.
    static const Row rows[] = {
        {"two line breaks", "QLabel", "PC数据保存完成!", "Data saved successfully!\n\n", true, nullptr},
        {"source with one trailing blank", "QLabel", "复制完成! ", "Copy Done!", true, "复制完成！"},
        {"source with four trailing blanks", "QLabel", "复制完成!    ", "Done !", true, "复制完成 ！"},
        {"no blank is another text", "QLabel", "复制完成!", nullptr, false, nullptr},
        {"leading blank 180", "QLabel", "反相", " 180 °", true, " 180 °"},
        {"leading blank 0", "QLabel", "正相", " 0 °", true, " 0 °"},
        {"half-width colon source", "QLabel", "Q:", "Q：", true, "Q："},
        {"full-width colon source", "QLabel", "Q：", "Q：", true, nullptr},
        {"double blank", "QLabel", "选择界面", "Main  Interface", true, "主界面"},
        {"half-width comma in chinese", "QLabel", "正在连接中，请稍后！", "The device is connecting,please wait a moment!", true, "正在连接中,请稍后！"},
        {"question becomes exclamation", "QLabel", "正在操作48V？", "You are operating 48V!", true, "正在操作48V!"},
        {"blank before bang", "QLabel", "USB断开 !", "Unable to connect to USB !", true, "USB断开 ！"},
        {"ampersand", "QLabel", "保存/调用(&M)", "Save/Load(&M)", true, nullptr},
        {"mnemonic dropped", "QLabel", "断开(&D)", "Disconnect", true, "断开"},
        {"placeholder", "QLabel", "复制到通道%1", "CopyToCH%1", true, nullptr},
        {"placeholder and line break", "QLabel", "%1 已存在，是否替换？", "%1 already exists.\nDo you want to replace it?", true, nullptr},
        {"mixed commas", "QLabel", "数据更新完成,正在初始化DSP，请稍等。", "Data update is complete and DSP is being initialized. Please wait a moment.", true, nullptr},
        {"no space after period", "QLabel", "DSP更新完成，正在更新界面数据。", "DSP updated successfully.Software is being initialized.", true, nullptr},
        {"about in code", "QLabel", "关于", "About", true, nullptr},
        {"network in code", "QLabel", "网络设置", "Network", true, nullptr},
        {"device menu", "QLabel", "设备", "Control(&C)", true, "控制(&C)"},
        {"tool button enter", "QToolButton", "进入", "ENTER", true, nullptr},
        {"tool button pfl", "QToolButton", "监听", "PFL", true, nullptr},
        {"about in form", "MainWindow", "关于", "About...", true, "关于..."},
        {"network in form", "MainWindow", "网络设置", "Network...", true, nullptr},
        {"exit in form", "MainWindow", "退出(&E)", "Exit退出", true, nullptr},
        {"mode save says call", "MainWindow", "模式保存", "Mode Call", true, "用户模式调用"},
        {"main window sub", "MainWindow", "SUB1", "SUB1", true, "编组1"},
        {"network dialog", "NetWorkDialog", "网络设置", "Network...", true, nullptr},
        {"select view fx1 odd", "SelectView", "效果1", "Fx2： {1?}", true, "效果2： {1?}"},
        {"select view sub10", "SelectView", "编组10", "SUB10", true, nullptr},
        {"select view mute", "SelectView", "静音", "MUTE", true, nullptr},
        {"aux output lpf odd", "AuxOutputView", "低通：", "LPF：", true, "压缩比率："},
        {"aux output title", "AuxOutputView", "辅助输出", "SUB", true, "编组输出"},
        {"aux output phase no blank", "AuxOutputView", "正相", "0°", true, nullptr},
        {"digital post odd", "DigitalView", "推子后", "Post", true, "推子前"},
        {"digital aux1 odd", "DigitalView", "辅助1：", "Fx1：", true, "效果1："},
        {"effect main odd", "EFF_View", "主通道：", "LimitRatio：", true, "比率："},
        {"effect preset", "EFF_View", "预值效果模式", "PreSet effects", true, nullptr},
        {"input hold odd", "InputView", "保持时间：", "HoldTime：", true, "通道%1"},
        {"input fx3 odd", "InputView", "效果3：", "Fx2： {3：?}", true, "效果2： {3：?}"},
        {"input delay half-width", "InputView", "延时：", "Delay:", true, nullptr},
        {"main output threshold odd", "MainOutputView", "阀值：", "LimitLevel：", true, "启动时间："},
        {"main view aux odd", "MainView", "辅助1", "AUX9/10： {1?}", true, "辅助9/10： {1?}"},
        {"main view reset", "MainView", "重置", "RESET", true, nullptr},
        {"output delay", "OutputView", "延时:", "Delay:", true, nullptr},
        {"return lpf no chinese", "Return", "低通：", "LPF：", false, nullptr},
        {"return hpf no chinese", "Return", "高通：", "HPF：", false, nullptr},
        {"return ordinary", "Return", "返回通道", "RET", true, nullptr},
        {"stereo hold no chinese", "StereoView", "保持时间：", "HoldTime：", false, nullptr},
        {"stereo ordinary", "StereoView", "立体声", "ST", true, nullptr},
        {"tone insert", "Tone", "嵌入到", "Insert", true, nullptr},
        {"tone channel", "Tone", "通道12", "CH12", true, nullptr},
        {"unknown context", "QPushButton", "关于", nullptr, false, nullptr},
    };
    // Row "two line breaks" expects its own source back from the Chinese catalogue, and row "no
    // blank is another text" expects empty strings from both, since neither has that exact source.
    for (const Row &r : rows) {
        const QString source = QString::fromUtf8(r.source);
        QString chinese;
        if (r.chHas)
            chinese = r.chinese ? QString::fromUtf8(r.chinese) : source;
        QTest::newRow(r.tag) << QByteArray(r.context) << QByteArray(r.source)
                             << (r.english ? QString::fromUtf8(r.english) : QString())
                             << r.chHas << chinese;
    }
}

void TstCatalogues::lookup()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, english);
    QFETCH(bool, chineseHas);
    QFETCH(QString, chinese);

    // An empty result means the catalogue has no entry.
    QCOMPARE(m_en.translate(context.constData(), source.constData()), english);
    // The Chinese result is checked twice: presence against chineseHas, then the exact text, so a
    // wrong entry and a missing one fail differently.
    const QString ch = m_ch.translate(context.constData(), source.constData());
    QCOMPARE(!ch.isEmpty(), chineseHas);
    QCOMPARE(ch, chinese);
}

void TstCatalogues::installedTranslatorFallsBackToSource_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("connecting");
    QTest::addColumn<QString>("returnLowCut");
    QTest::newRow("en") << QString(kEn) << QStringLiteral("The device is connecting,please wait a moment!")
                        << QStringLiteral("LPF：");
    QTest::newRow("ch") << QString(kCh) << QStringLiteral("正在连接中,请稍后！")
                        << QStringLiteral("低通：");
}

void TstCatalogues::installedTranslatorFallsBackToSource()
{
    QFETCH(QString, path);
    QFETCH(QString, connecting);
    QFETCH(QString, returnLowCut);
    // A fresh translator, so installing and removing it leaves the shared members untouched.
    QTranslator t;
    QVERIFY(t.load(path));
    QVERIFY(QCoreApplication::installTranslator(&t));
    // The same source as the "half-width comma in chinese" lookup row, so both tests expect the
    // same texts.
    const QString a = QCoreApplication::translate("QLabel", "正在连接中，请稍后！");
    // Only the English catalogue has this Return entry, so the ch row expects the source back.
    const QString b = QCoreApplication::translate("Return", "低通：");
    const QString c = QCoreApplication::translate("QLabel", "not in any catalogue");
    // Removed before comparing, since a failing QCOMPARE returns at once and would leave it
    // installed for the next row.
    QCoreApplication::removeTranslator(&t);
    QCOMPARE(a, connecting);
    QCOMPARE(b, returnLowCut);
    QCOMPARE(c, QStringLiteral("not in any catalogue"));
}

// A QCoreApplication is enough for installing translators; no widgets are built.
QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
