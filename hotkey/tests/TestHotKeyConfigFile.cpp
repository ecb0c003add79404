// The hotkey-zone file as the server reads it: the layout and both zone lists of a file, the
// defaults of a missing file or list, and a file that is not well-formed XML.

#include "hotkey/MyHotKeyConfigFile.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/Folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "left top right bottom enabled modifiers code" of each zone, `id` first.
QStringList zoneLines(const QList<tagHotKeyInfo>& zones)
{
    QStringList lines;
    for (const tagHotKeyInfo& z : zones)
        lines << QStringLiteral("%1: %2 %3 %4 %5 %6 %7 %8")
                     .arg(z.id).arg(z.left).arg(z.top).arg(z.right).arg(z.bottom).arg(z.enabled).arg(z.keyModifiers)
                     .arg(z.keyCode);
    return lines;
}

QByteArray zoneElement(int left, int top, const char* enabled = "true")
{
    return "<HotKeyInfo id=\"1\"><Left>" + QByteArray::number(left) + "</Left><Top>" + QByteArray::number(top)
        + "</Top><Right>9</Right><Bottom>1</Bottom><Enabled>" + enabled
        + "</Enabled><KeyModifiers>0</KeyModifiers><KeyCode>0</KeyCode></HotKeyInfo>";
}

} // namespace

class TestHotKeyConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFile_data();
    void readsTheFile();
    void zoneFields();
    void defaultZones();
    void processStoreFollowsTheDataFolder();
};

void TestHotKeyConfigFile::readsTheFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sideZones");
    QTest::addColumn<int>("bottomZones");
    QTest::addColumn<bool>("errorFile");
    const QByteArray lists = "<HotKeyInfos>" + zoneElement(2, 151) + zoneElement(2, 136) + "</HotKeyInfos>"
                             "<BottomHotKeyInfos>" + zoneElement(0, 0) + "</BottomHotKeyInfos>";
    QTest::newRow("missing: the defaults") << false << QByteArray() << 0 << 12 << 10 << false;
    QTest::newRow("not well-formed") << true << QByteArray("<HotKeySettings><HotKeyInfos>") << 0 << 0 << 0 << true;
    QTest::newRow("empty") << true << QByteArray() << 0 << 0 << 0 << true;
    QTest::newRow("layout 2 and both lists")
        << true << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotKeySettings>" + lists
               + "<BoardVersion>2</BoardVersion></HotKeySettings>"
        << 2 << 2 << 1 << false;
    QTest::newRow("layout not a number, no lists")
        << true << QByteArray("<HotKeySettings><BoardVersion>two</BoardVersion></HotKeySettings>") << 0 << 12 << 10 << false;
    QTest::newRow("the first layout, found deeper")
        << true << QByteArray("<HotKeySettings><X><BoardVersion>1</BoardVersion></X><BoardVersion>2</BoardVersion></HotKeySettings>")
        << 1 << 12 << 10 << false;
    QTest::newRow("lists without zones")
        << true << QByteArray("<HotKeySettings><HotKeyInfos/><BottomHotKeyInfos>\n</BottomHotKeyInfos></HotKeySettings>")
        << 0 << 0 << 0 << false;
}

void TestHotKeyConfigFile::readsTheFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MyHotKeyConfigFile store(path);
    const KtTests::CategoryLines lines("kt.server");
    QList<tagHotKeyInfo> side{tagHotKeyInfo{}};
    QList<tagHotKeyInfo> bottom{tagHotKeyInfo{}};
    QTEST(store.getVersion(), "version");
    store.getHotKeyInfos(side);
    store.getBottomHotkeyInfos(bottom);
    QTEST(int(side.size()), "sideZones");
    QTEST(int(bottom.size()), "bottomZones");
    QFETCH(bool, errorFile);
    QCOMPARE(lines.lines().count("Error File."), errorFile ? 3 : 0);
    // A file is only read.
    QCOMPARE(QFile::exists(path), exists);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestHotKeyConfigFile::zoneFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The id attributes are not read: a zone's id is its place. Every child counts, a comment
    // too; a field that is missing or no number reads 0, Enabled only "true" as on.
    file.write("<HotKeySettings><HotKeyInfos>" + zoneElement(-3, 17) + "<!-- a note -->"
               + "<HotKeyInfo id=\"7\"><Left>x</Left><Top>5</Top><Enabled>True</Enabled><KeyCode>65</KeyCode>"
                 "</HotKeyInfo>"
               + zoneElement(1, 2, "1") + "</HotKeyInfos></HotKeySettings>");
    file.close();
    MyHotKeyConfigFile store(path);
    QList<tagHotKeyInfo> zones;
    store.getHotKeyInfos(zones);
    QCOMPARE(zoneLines(zones), (QStringList{"0: -3 17 9 1 1 0 0", "1: 0 0 0 0 0 0 0", "2: 0 5 0 0 0 0 65",
                                            "3: 1 2 9 1 0 0 0"}));
}

void TestHotKeyConfigFile::defaultZones()
{
    MyHotKeyConfigFile store(QStringLiteral("/nonexistent/Traxa/config.xml"));
    QList<tagHotKeyInfo> side;
    store.getHotKeyInfos(side);
    QCOMPARE(zoneLines(side).first(), QStringLiteral("0: 2 151 9 137 1 0 0"));
    QCOMPARE(zoneLines(side).at(10), QStringLiteral("10: 2 1 9 -13 1 0 0"));
    QCOMPARE(zoneLines(side).last(), QStringLiteral("11: 2 -14 9 -28 1 0 0"));
    QList<tagHotKeyInfo> bottom;
    store.getBottomHotkeyInfos(bottom);
    QCOMPARE(bottom.size(), 10);
    QCOMPARE(zoneLines(bottom).last(), QStringLiteral("9: 0 0 0 0 1 0 0"));
    QCOMPARE(store.maximumKeyCount(), 50);
}

void TestHotKeyConfigFile::processStoreFollowsTheDataFolder()
{
    QTemporaryDir dir;
    const Platform::FoldersOverride folders(dir.path());
    MyHotKeyConfigFile* store = HotKeyConfigFile::instance();
    QCOMPARE(store, HotKeyConfigFile::instance());
    QCOMPARE(store->filePath(), Platform::genericDataLocation() + QStringLiteral("/Traxa/config.xml"));
    QVERIFY(QDir().mkpath(Platform::genericDataLocation() + QStringLiteral("/Traxa")));
    QFile file(store->filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<HotKeySettings><BoardVersion>1</BoardVersion></HotKeySettings>");
    file.close();
    QCOMPARE(store->getVersion(), 1);
}

KT_TEST(TestHotKeyConfigFile)
#include "TestHotKeyConfigFile.moc"
