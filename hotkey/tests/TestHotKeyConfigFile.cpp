// The hotkey-zone file as the server reads and writes it: the layout and both zone lists of a file,
// the defaults of a missing file or list, a file that is not well-formed XML, the file a first
// start writes, the writers' element order and numbering, and writes that fail.

#include "hotkey/MyHotKeyConfigFile.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/Folders.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "left top right bottom enabled modifiers code" of each zone, `id` first.
QStringList zoneLines(const QList<tagHotKeyInfo>& zones)
{
    // Enabled is printed as a number, so in the expected strings of the tests below 1 stands for
    // on and 0 for off.
    QStringList lines;
    for (const tagHotKeyInfo& z : zones)
        lines << QStringLiteral("%1: %2 %3 %4 %5 %6 %7 %8")
                     .arg(z.id).arg(z.left).arg(z.top).arg(z.right).arg(z.bottom).arg(z.enabled).arg(z.keyModifiers)
                     .arg(z.keyCode);
    return lines;
}

// Right 9, Bottom 1 and zero key fields are fixed, and every element carries the id 1, so a reader
// that took ids from the file would show up. zoneElement(-3, 17) as the first zone reads back as
// "0: -3 17 9 1 1 0 0".
QByteArray zoneElement(int left, int top, const char* enabled = "true")
{
    return "<HotKeyInfo id=\"1\"><Left>" + QByteArray::number(left) + "</Left><Top>" + QByteArray::number(top)
        + "</Top><Right>9</Right><Bottom>1</Bottom><Enabled>" + enabled
        + "</Enabled><KeyModifiers>0</KeyModifiers><KeyCode>0</KeyCode></HotKeyInfo>";
}

// A file that cannot be opened gives empty bytes, so a comparison with empty content cannot tell a
// missing file from an empty one; where that matters a test also asks QFile::exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file closes when the helper returns, so a store that reads the path afterwards finds all the
// bytes. A failed QVERIFY leaves only this helper; the calling test goes on, already marked as
// failed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The names of the root's children, in file order.
QStringList rootChildren(const QString& path)
{
    QDomDocument document;
    document.setContent(fileBytes(path));
    QStringList names;
    // Walks nodes, not just elements, so a comment under the root would be listed too. A file that
    // does not parse has no root and gives an empty list.
    for (QDomNode n = document.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
        names << n.nodeName();
    return names;
}

// The "id" attributes of a list's zones.
QStringList zoneIds(const QString& path, const QString& list)
{
    QDomDocument document;
    document.setContent(fileBytes(path));
    QStringList ids;
    const QDomElement element = document.documentElement().firstChildElement(list);
    // Only elements are visited here, so a comment inside the list has no entry, although the
    // store's readers count it as a zone. A missing list gives no ids.
    for (QDomElement z = element.firstChildElement(); !z.isNull(); z = z.nextSiblingElement())
        ids << z.attribute("id");
    return ids;
}

// The key modifiers and key code keep the defaults of tagHotKeyInfo; the round trips below expect
// them back as 0.
tagHotKeyInfo zone(int id, int left, int top, int right, int bottom, bool enabled = true)
{
    tagHotKeyInfo z;
    z.id = id;
    z.left = left;
    z.top = top;
    z.right = right;
    z.bottom = bottom;
    z.enabled = enabled;
    return z;
}

// A store whose writes stop half way, as on a full disk: the new file is never put in place.
class FullDiskStore : public MyHotKeyConfigFile
{
public:
    using MyHotKeyConfigFile::MyHotKeyConfigFile;
    // Off at first, so that a test can put a good file in place through the normal write before it
    // turns the failure on.
    bool failing = false;

protected:
    // The writers under test must hand on the false returned here. Half of the bytes go to
    // QSaveFile's temporary file and the target path is not touched.
    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        if (!failing)
            return MyHotKeyConfigFile::writeFile(path, bytes);
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes.left(bytes.size() / 2));
        // Has to come before commit(): after a cancel, commit() drops the temporary file and
        // returns false, while without it the half-written file would replace the good one.
        file.cancelWriting();
        return file.commit();
    }
};

} // namespace

// Two kinds of store are tested: one built on a path in a temporary folder, and the process's own
// from HotKeyConfigFile::instance(). For the second a FoldersOverride must stand before instance()
// is called, because the store takes its path from the configuration folder and may write there at
// once.
class TestHotKeyConfigFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before the slot of the same name and takes its rows from
    // it; the pair has to keep matching names.
    void readsTheFile_data();
    void readsTheFile();
    void zoneFields();
    void defaultZones();
    void processStoreFollowsTheDataFolder();
    void firstStartWritesTheDefaultFile();
    void existingFileIsLeftAlone_data();
    void existingFileIsLeftAlone();
    void writesRoundTrip();
    void elementOrderAndNumbering();
    void failures_data();
    void failures();
    void fileDeletedWhileRunning();
    void failedWriteKeepsTheOldFile();
    void oneZoneByQuery();
};

// The two zone columns hold the number of zones each reader returns, and errorFile says whether
// the readers log the file as broken.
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
    // Only a file that is not there gives the default 12 and 10 zones with no error; the two rows
    // after it exist but cannot be parsed, and give no zones at all.
    QTest::newRow("missing: the defaults") << false << QByteArray() << 0 << 12 << 10 << false;
    QTest::newRow("not well-formed") << true << QByteArray("<HotKeySettings><HotKeyInfos>") << 0 << 0 << 0 << true;
    QTest::newRow("empty") << true << QByteArray() << 0 << 0 << 0 << true;
    QTest::newRow("layout 2 and both lists")
        << true << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotKeySettings>" + lists
               + "<BoardVersion>2</BoardVersion></HotKeySettings>"
        << 2 << 2 << 1 << false;
    // A list element that is absent falls back to its defaults even though the file itself is
    // good, and a layout that is no number reads as 0.
    QTest::newRow("layout not a number, no lists")
        << true << QByteArray("<HotKeySettings><BoardVersion>two</BoardVersion></HotKeySettings>") << 0 << 12 << 10 << false;
    // The layout is the first BoardVersion in document order at any depth, so the 1 inside X wins
    // over the 2 directly under the root.
    QTest::newRow("the first layout, found deeper")
        << true << QByteArray("<HotKeySettings><X><BoardVersion>1</BoardVersion></X><BoardVersion>2</BoardVersion></HotKeySettings>")
        << 1 << 12 << 10 << false;
    // A list that is present but empty means no zones, unlike an absent list; the line break
    // inside the bottom list does not count as a zone.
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
        // The file object ends with this block, which flushes and closes it before the store reads
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MyHotKeyConfigFile store(path);
    // Capturing starts before the first reader runs, or its error line would be missed.
    const KtTests::CategoryLines lines("kt.server");
    // Both lists begin with one stale zone, so a reader that appended instead of replacing would
    // return one zone too many.
    QList<tagHotKeyInfo> side{tagHotKeyInfo{}};
    QList<tagHotKeyInfo> bottom{tagHotKeyInfo{}};
    QTEST(store.getVersion(), "version");
    store.getHotKeyInfos(side);
    store.getBottomHotkeyInfos(bottom);
    QTEST(int(side.size()), "sideZones");
    QTEST(int(bottom.size()), "bottomZones");
    QFETCH(bool, errorFile);
    // One line from each of the three readers called above: the layout, the side zones and the
    // bottom zones.
    QCOMPARE(lines.lines().count("Error File."), errorFile ? 3 : 0);
    // An existing file is only read; a missing one is created with the defaults.
    QVERIFY(QFile::exists(path));
    if (exists)
        QCOMPARE(fileBytes(path), content);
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
    // Closed before the store reads it, as the bytes may still sit in the file object's buffer
    // until then.
    file.close();
    MyHotKeyConfigFile store(path);
    QList<tagHotKeyInfo> zones;
    store.getHotKeyInfos(zones);
    // Four children give four zones: the comment takes place 1 with zeros, which moves the element
    // with id 7 to place 2. There Left "x" reads 0 and Enabled "True" reads off, and in the last
    // zone "1" reads off too.
    QCOMPARE(zoneLines(zones), (QStringList{"0: -3 17 9 1 1 0 0", "1: 0 0 0 0 0 0 0", "2: 0 5 0 0 0 0 65",
                                            "3: 1 2 9 1 0 0 0"}));
}

// The path lies in a folder that does not exist, so the zones come from the built-in defaults and
// not from a file.
void TestHotKeyConfigFile::defaultZones()
{
    MyHotKeyConfigFile store(QStringLiteral("/nonexistent/Traxa/config.xml"));
    QList<tagHotKeyInfo> side;
    store.getHotKeyInfos(side);
    // The default side zones step down by 15 and are 14 high: zone 10 starts at 151 - 150 = 1 and
    // ends at -13, zone 11 starts at -14 and ends at -28. Negative edges are therefore normal
    // values.
    QCOMPARE(zoneLines(side).first(), QStringLiteral("0: 2 151 9 137 1 0 0"));
    QCOMPARE(zoneLines(side).at(10), QStringLiteral("10: 2 1 9 -13 1 0 0"));
    QCOMPARE(zoneLines(side).last(), QStringLiteral("11: 2 -14 9 -28 1 0 0"));
    QList<tagHotKeyInfo> bottom;
    store.getBottomHotkeyInfos(bottom);
    QCOMPARE(bottom.size(), 10);
    // The default bottom zones have no extent but are enabled.
    QCOMPARE(zoneLines(bottom).last(), QStringLiteral("9: 0 0 0 0 1 0 0"));
    QCOMPARE(store.maximumKeyCount(), 50);
}

void TestHotKeyConfigFile::processStoreFollowsTheDataFolder()
{
    QTemporaryDir dir;
    const Platform::FoldersOverride folders(dir.path());
    MyHotKeyConfigFile* store = HotKeyConfigFile::instance();
    QCOMPARE(store, HotKeyConfigFile::instance());
    QCOMPARE(store->filePath(), Platform::genericConfigLocation() + QStringLiteral("/Traxa/config.xml"));
    // mkpath also succeeds when the folder is already there, so this holds whether or not
    // instance() has made it.
    QVERIFY(QDir().mkpath(Platform::genericConfigLocation() + QStringLiteral("/Traxa")));
    QFile file(store->filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<HotKeySettings><BoardVersion>1</BoardVersion></HotKeySettings>");
    file.close();
    // The file was rewritten after the store was made, so the layout has to be read at this call
    // and not kept from the start.
    QCOMPARE(store->getVersion(), 1);
}

void TestHotKeyConfigFile::firstStartWritesTheDefaultFile()
{
    QTemporaryDir dir;
    const Platform::FoldersOverride folders(dir.path());
    const QString folder = Platform::genericConfigLocation() + QStringLiteral("/Traxa");
    // Shows that the folder is absent beforehand, so that the check after instance() proves the
    // store made it.
    QVERIFY(!QFileInfo::exists(folder));
    MyHotKeyConfigFile* store = HotKeyConfigFile::instance();
    QVERIFY(QFileInfo(folder).isDir());
    // Compared byte for byte: a change to the defaults, the element order or the formatting of the
    // written file needs a new golden file as well.
    QCOMPARE(fileBytes(store->filePath()), fileBytes(QStringLiteral(KT_HOTKEY_TEST_DATA "/config.golden.xml")));
    QCOMPARE(store->getVersion(), 0);
    QCOMPARE(store->getTotalKeyCount(), 12);
    QCOMPARE(store->getBottomTotalKeyCount(), 10);
    QList<tagHotKeyInfo> side;
    store->getHotKeyInfos(side);
    QCOMPARE(zoneLines(side), zoneLines(MyHotKeyConfigFile::defaultSideZones()));
}

// Neither content is well-formed XML, yet the file exists, so it must not be taken for a first
// start and replaced by the defaults.
void TestHotKeyConfigFile::existingFileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("broken") << QByteArray("<HotKeySettings><HotKey");
}

void TestHotKeyConfigFile::existingFileIsLeftAlone()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const Platform::FoldersOverride folders(dir.path());
    const QString path = Platform::genericConfigLocation() + QStringLiteral("/Traxa/config.xml");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The content must be in place before instance() runs, which writes the default file when it
    // finds none.
    writeBytes(path, content);
    MyHotKeyConfigFile* store = HotKeyConfigFile::instance();
    QCOMPARE(store->getVersion(), 0);
    // The write is refused rather than started over from defaults, so what the user had in the
    // broken file is kept.
    QVERIFY(!store->setVersion(1));
    QCOMPARE(fileBytes(path), content);
}

void TestHotKeyConfigFile::writesRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    MyHotKeyConfigFile store(path);
    // The records' own ids are not written: the file numbers its zones, the readers their places.
    QList<tagHotKeyInfo> side{zone(7, 0, 300, 9, 288), zone(7, 0, -14, 9, -28, false), zone(-1, 3, 1, 5, 2)};
    QVERIFY(store.setHotKeyInfos(side));
    // The file counts its zones from 1, while the records read back below count from 0.
    QCOMPARE(zoneIds(path, "HotKeyInfos"), (QStringList{"1", "2", "3"}));
    QList<tagHotKeyInfo> read;
    store.getHotKeyInfos(read);
    QCOMPARE(zoneLines(read), (QStringList{"0: 0 300 9 288 1 0 0", "1: 0 -14 9 -28 0 0 0", "2: 3 1 5 2 1 0 0"}));
    QVERIFY(store.setBottomHotKeyInfos({zone(0, 100, 90, 111, 0), zone(0, 111, 90, 123, 0)}));
    store.getBottomHotkeyInfos(read);
    QCOMPARE(zoneLines(read), (QStringList{"0: 100 90 111 0 1 0 0", "1: 111 90 123 0 1 0 0"}));
    QCOMPARE(zoneIds(path, "BottomHotKeyInfos"), (QStringList{"1", "2"}));
    // An empty list leaves an empty element: no zones, while the count falls back to twelve.
    QList<tagHotKeyInfo> none;
    QVERIFY(store.setHotKeyInfos(none));
    store.getHotKeyInfos(read);
    QVERIFY(read.isEmpty());
    QCOMPARE(store.getTotalKeyCount(), 12);
    // "True", "1" and an empty Enabled read as off; a comment is a zone of zeros.
    writeBytes(path, "<HotKeySettings><HotKeyInfos>" + zoneElement(1, 1, "True") + zoneElement(1, 1, "1")
                         + zoneElement(1, 1, "") + "<!-- c --></HotKeyInfos></HotKeySettings>");
    store.getHotKeyInfos(read);
    QCOMPARE(zoneLines(read), (QStringList{"0: 1 1 9 1 0 0 0", "1: 1 1 9 1 0 0 0", "2: 1 1 9 1 0 0 0",
                                           "3: 0 0 0 0 0 0 0"}));
    // The count takes in every child of the list: three elements and the comment.
    QCOMPARE(store.getTotalKeyCount(), 4);
}

void TestHotKeyConfigFile::elementOrderAndNumbering()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    MyHotKeyConfigFile store(path);
    // On a new file the append continues the side zones' numbering.
    QList<tagHotKeyInfo> more{zone(0, 1, 2, 3, 4), zone(0, 5, 6, 7, 8)};
    // Nothing has been written to this store by the test yet, so the two zones follow the twelve
    // defaults: 12 + 2 = 14, with the ids 13 and 14.
    QVERIFY(store.appendHotKeyInfos(more));
    QCOMPARE(zoneIds(path, "HotKeyInfos").mid(11), (QStringList{"12", "13", "14"}));
    QCOMPARE(store.getTotalKeyCount(), 14);
    QVERIFY(store.setVersion(2));
    QCOMPARE(rootChildren(path), (QStringList{"HotKeyInfos", "BottomHotKeyInfos", "BoardVersion"}));
    // Setting the layout a second time changes the existing element; a second BoardVersion does
    // not appear.
    QVERIFY(store.setVersion(1));
    QCOMPARE(rootChildren(path), (QStringList{"HotKeyInfos", "BottomHotKeyInfos", "BoardVersion"}));
    QCOMPARE(store.getVersion(), 1);
    QList<tagHotKeyInfo> side{zone(0, 0, 300, 9, 288)};
    QVERIFY(store.setHotKeyInfos(side));
    QVERIFY(store.setBottomHotKeyInfos({zone(0, 100, 90, 111, 0)}));
    // Writing a zone list puts its element at the end of the root, so after both lists are written
    // the layout, last until now, has become the first child.
    QCOMPARE(rootChildren(path), (QStringList{"BoardVersion", "HotKeyInfos", "BottomHotKeyInfos"}));
    // The append takes the root's first child, whatever it is; after these writes that is the
    // layout, which has no zones: numbering from 1.
    QList<tagHotKeyInfo> one{zone(0, 1, 1, 1, 1)};
    QVERIFY(store.appendHotKeyInfos(one));
    QDomDocument document;
    document.setContent(fileBytes(path));
    QCOMPARE(document.documentElement().firstChildElement("BoardVersion").lastChildElement().attribute("id"),
             QStringLiteral("1"));
}

void TestHotKeyConfigFile::failures_data()
{
    QTest::addColumn<bool>("folderInPlace");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cannot be opened") << true << QByteArray();
    QTest::newRow("not well-formed") << false << QByteArray("<HotKeySettings>");
    QTest::newRow("empty") << false << QByteArray();
}

void TestHotKeyConfigFile::failures()
{
    QFETCH(bool, folderInPlace);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    // A folder at the file's path exists but cannot be opened as a file, which makes both reading
    // and writing fail.
    if (folderInPlace)
        QVERIFY(QDir().mkdir(path));
    else
        writeBytes(path, content);
    MyHotKeyConfigFile store(path);
    const KtTests::CategoryLines lines("kt.server");
    // The counts fall back to 12 and 10 for an unreadable file, whereas the zone readers return
    // empty lists for one that is not XML.
    QCOMPARE(store.getTotalKeyCount(), 12);
    QCOMPARE(store.getBottomTotalKeyCount(), 10);
    QCOMPARE(store.getVersion(), 0);
    QList<tagHotKeyInfo> zones{zone(0, 1, 1, 1, 1)};
    QVERIFY(!store.setHotKeyInfos(zones));
    QVERIFY(!store.setBottomHotKeyInfos(zones));
    QVERIFY(!store.appendHotKeyInfos(zones));
    QVERIFY(!store.setVersion(1));
    // Two counts and four writes; the layout reader names only a file that is not XML.
    QCOMPARE(lines.lines().count("Error File."), folderInPlace ? 6 : 7);
    tagHotKeyInfo one = zone(5, 9, 9, 9, 9);
    // Made non-zero so that the check below shows the query clearing it. Only the caller's id, 5,
    // survives a zone that cannot be read.
    one.keyCode = 3;
    store.getHotKeyInfo(0, one);
    QCOMPARE(zoneLines({one}), QStringList{"5: 0 0 0 0 0 0 0"});
    if (!folderInPlace)
        QCOMPARE(fileBytes(path), content);
}

void TestHotKeyConfigFile::fileDeletedWhileRunning()
{
    QTemporaryDir dir;
    const Platform::FoldersOverride folders(dir.path());
    MyHotKeyConfigFile* store = HotKeyConfigFile::instance();
    // The file is there to remove because instance() has written the defaults.
    QVERIFY(QFile::remove(store->filePath()));
    QList<tagHotKeyInfo> zones;
    store->getHotKeyInfos(zones);
    QCOMPARE(zones.size(), 12);
    // With the file gone, reading still gives the defaults but writing is refused, and neither
    // call nor another instance() brings the file back.
    QVERIFY(!store->setHotKeyInfos(zones));
    QVERIFY(!store->setVersion(2));
    QCOMPARE(HotKeyConfigFile::instance(), store);
    QVERIFY(!QFile::exists(store->filePath()));
}

void TestHotKeyConfigFile::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    FullDiskStore store(path);
    // Leaves a good file in place while writes still work; its bytes are the reference for all
    // four failing writers.
    QVERIFY(store.setVersion(2));
    const QByteArray before = fileBytes(path);
    store.failing = true;
    QList<tagHotKeyInfo> side{zone(0, 0, 300, 9, 288)};
    QVERIFY(!store.setHotKeyInfos(side));
    QVERIFY(!store.setBottomHotKeyInfos(side));
    QVERIFY(!store.appendHotKeyInfos(side));
    QVERIFY(!store.setVersion(0));
    QCOMPARE(fileBytes(path), before);
    // No half-written temporary file may stay behind beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"config.xml"});
}

void TestHotKeyConfigFile::oneZoneByQuery()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    MyHotKeyConfigFile store(path);
    tagHotKeyInfo z = zone(4, 0, 0, 0, 0, false);
    // Places count from 0, so 11 is the last default side zone and 12 is one past the end. The
    // caller's id 4 is kept in both cases, while every other field is overwritten, with zeros when
    // there is no such zone.
    store.getHotKeyInfo(11, z);
    QCOMPARE(zoneLines({z}), QStringList{"4: 2 -14 9 -28 1 0 0"});
    store.getHotKeyInfo(12, z);
    QCOMPARE(zoneLines({z}), QStringList{"4: 0 0 0 0 0 0 0"});
}

// The moc include after this is needed because the Q_OBJECT class is declared in a .cpp file.
KT_TEST(TestHotKeyConfigFile)
#include "TestHotKeyConfigFile.moc"
