// ToolConfig.ini as the centre toolbar reads it: the defaults of a first start, the standard and
// custom sets of a file that is there, and files that a hand or a crash damaged.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/ToolConfigFile.h"

#include <QFile>
#include <QtTest>

namespace {

// QVERIFY in a helper leaves the helper and not the test that called it: the failure is recorded,
// but the caller goes on. Truncate drops earlier content, and the file is closed, with its data
// written out, when file goes out of scope.
void writeToolConfig(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The ids in the order they stand on the toolbar, shared by the first start and by each row that
// falls back to the standard tools.
const QList<int> kStandardIds{6, 7, 14, 18, 19, 20, 21, 22, 23};

} // namespace

class TestToolConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesTheDefaults();
    void reading_data();
    void reading();
};

void TestToolConfigFile::firstStartWritesTheDefaults()
{
    MainWindowWorld world;
    // The test means something only if no file is there yet, so that is made sure of before
    // start().
    QVERIFY(!QFile::exists(world.toolConfig->fileName()));
    world.start();
    QCOMPARE(world.window->getToolWidgetCenter()->toolIds(), kStandardIds);
    // QSettings holds changes back for a while; sync() writes them out, so that the file can be
    // looked for and read.
    world.toolConfig->sync();
    QVERIFY(QFile::exists(world.toolConfig->fileName()));
    QSettings file(world.toolConfig->fileName(), QSettings::IniFormat);
    QStringList expected{"Custom/CustomCnt", "Standard/Bcakground", "Standard/ToolCnt"};
    const QStringList keys = ToolConfigFile::defaultStandardKeys();
    // The numbers in the file start at 1 and the list at 0, so keys.at(0) belongs to
    // Standard/Tool1.
    for (int i = 1; i <= keys.size(); ++i)
        expected.append(QStringLiteral("Standard/Tool%1").arg(i));
    QStringList found = file.allKeys();
    // Both lists are sorted, as the order of the keys does not matter. Comparing the whole list
    // also catches a key too many, which looking up single values would miss.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(file.value("Standard/ToolCnt").toInt(), 9);
    QCOMPARE(file.value("Standard/Bcakground").toString(), QStringLiteral("255|255|255|255"));
    QCOMPARE(file.value("Custom/CustomCnt").toString(), QStringLiteral("0"));
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(file.value(QStringLiteral("Standard/Tool%1").arg(i + 1)).toString(), keys.at(i));
}

void TestToolConfigFile::reading_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<int>>("standard");
    QTest::addColumn<QStringList>("customSets");
    // This column is read only when the row names a custom set; the other rows leave it empty.
    QTest::addColumn<QList<int>>("firstCustom");  // the tools of the first custom set named

    QTest::newRow("a custom set beside a short standard set")
        << QByteArray("[Standard]\nToolCnt=2\nTool1=Select\nTool2=Undo\n[Custom]\nCustomCnt=1\nCustom1=Maths\n"
                      "[Maths]\nToolCnt=3\nTool1=Ruler\nTool2=Compass\nTool3=Timer\ntitle=Maths\nimage=:/a.svg\n")
        << QList<int>{6, 22} << QStringList{"Maths"} << QList<int>{31, 33, 50};
    // The unknown third tool becomes 0 and keeps its place, so the toolbar still has the three
    // entries that ToolCnt promises.
    QTest::newRow("a key that names no command is the inert Mouse")
        << QByteArray("[Standard]\nToolCnt=3\nTool1=Select\nTool2=Pens\nTool3=Teleport\n")
        << QList<int>{6, 7, 0} << QStringList{} << QList<int>{};
    // Both sets are cut to nine. The Big set names just one tool for a count of 40, so Ruler is
    // followed by eight zeros for the keys that are not there.
    QTest::newRow("more than nine tools read as nine")
        << QByteArray("[Standard]\nToolCnt=12\nTool1=Select\nTool2=Pens\nTool3=Eraser\nTool4=Shapes\nTool5=Roaming\n"
                      "Tool6=Editor\nTool7=Capture\nTool8=Undo\nTool9=Redo\nTool10=Ruler\nTool11=Timer\nTool12=Fill\n"
                      "[Custom]\nCustomCnt=1\nCustom1=Big\n[Big]\nToolCnt=40\nTool1=Ruler\n")
        << kStandardIds << QStringList{"Big"} << QList<int>{31, 0, 0, 0, 0, 0, 0, 0, 0};
    // A negative number is still a number: it gives an empty toolbar, unlike a missing or
    // unreadable count, which brings the standard tools back.
    QTest::newRow("a negative count is no tools")
        << QByteArray("[Standard]\nToolCnt=-4\nTool1=Select\n") << QList<int>{} << QStringList{} << QList<int>{};
    // Without a count the single Tool1=Ruler is not used at all; the toolbar shows the full
    // standard set and not a mixture.
    QTest::newRow("a missing count keeps the standard tools")
        << QByteArray("[Standard]\nTool1=Ruler\n[Custom]\nCustomCnt=0\n") << kStandardIds << QStringList{}
        << QList<int>{};
    QTest::newRow("a count that is no number keeps the standard tools")
        << QByteArray("[Standard]\nToolCnt=nine\nTool1=Ruler\n") << kStandardIds << QStringList{} << QList<int>{};
    // Two entries with one name share a single section, so one set is expected, holding the one
    // tool of [Art].
    QTest::newRow("the same name twice: the second set wins")
        << QByteArray("[Standard]\nToolCnt=1\nTool1=Select\n[Custom]\nCustomCnt=2\nCustom1=Art\nCustom2=Art\n"
                      "[Art]\nToolCnt=1\nTool1=Fill\n")
        << QList<int>{6} << QStringList{"Art"} << QList<int>{55};
    // The count is held to the names present, so a value of two thousand million neither makes
    // empty sets nor keeps the start busy.
    QTest::newRow("a custom count beyond its names reads only the names there")
        << QByteArray("[Standard]\nToolCnt=1\nTool1=Select\n[Custom]\nCustomCnt=2000000000\nCustom1=One\n"
                      "[One]\nToolCnt=1\nTool1=Clock\n")
        << QList<int>{6} << QStringList{"One"} << QList<int>{43};
    QTest::newRow("an unreadable file shows the standard tools")
        << QByteArray("\xff\xfe\x00garbage\n[[[\n=\n") << kStandardIds << QStringList{} << QList<int>{};
}

void TestToolConfigFile::reading()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, standard);
    QFETCH(QStringList, customSets);
    QFETCH(QList<int>, firstCustom);
    MainWindowWorld world;
    // The file has to be complete before start(), which is when the toolbar reads it. The sync()
    // after it makes the QSettings object take in content that was written past it.
    writeToolConfig(world.toolConfig->fileName(), ini);
    world.toolConfig->sync();
    world.start();
    KtToolWidgetCenter* centre = world.window->getToolWidgetCenter();
    QCOMPARE(centre->currentSetName(), KtToolWidgetCenter::kStandardSet);
    QCOMPARE(centre->toolIds(), standard);
    QMap<QString, ToolbarSet> sets = centre->toolSets();
    // The standard and slide-show sets are in the map whatever the file says, so they are taken
    // out before the custom names are compared. keys() of a QMap come sorted, so customSets must
    // be given in sorted order.
    sets.remove(KtToolWidgetCenter::kStandardSet);
    sets.remove(KtToolWidgetCenter::kPagePlaySet);
    QCOMPARE(sets.keys(), customSets);
    if (!customSets.isEmpty()) {
        const ToolbarSet set = sets.value(customSets.first());
        QList<int> ids;
        // toolCount limits how much of tools is valid, so the ids are collected up to it and not
        // over the whole array.
        for (int i = 0; i < set.toolCount; ++i)
            ids.append(set.tools[i].id);
        QCOMPARE(ids, firstCustom);
        // None of the rows gives an icon for the selected state, so each custom set has to get
        // this default.
        QCOMPARE(set.selectedIconPath, QStringLiteral(":/svg/images/svg/select1.svg"));
    }
    // Reading never writes: the file stays as it was.
    QFile file(world.toolConfig->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are compared, so even a rewrite with the same values in another order or
    // layout would fail.
    QCOMPARE(file.readAll(), ini);
}

KT_TEST(TestToolConfigFile)
#include "TestToolConfigFile.moc"
