// The board's web applications read through the shared widget-file reader into the engine's record.
#include "KtTestRegistry.h"

#include "ktpageresourcewidget/KtWebToolInfo.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestWebToolInfo : public QObject
{
    Q_OBJECT

private slots:
    void activityFolders_data();
    void activityFolders();
};

void TestWebToolInfo::activityFolders_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Categorize") << 3u << "Categorize";
    QTest::newRow("Mapping") << 4u << "Mapping";
    QTest::newRow("Match 2") << 5u << "Match 2";
}

// Builds one activity's folder in a temporary program folder, reads it back by type number and
// checks that number, folder name and widget file come together in the record.
void TestWebToolInfo::activityFolders()
{
    QFETCH(unsigned, type);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString previous = Platform::programFolder();
    Platform::setProgramFolder(dir.path());
    const QString path = dir.filePath(QStringLiteral("Data/Resource/Application/") + folder);
    QDir().mkpath(path);
    QFile config(path + QStringLiteral("/config.xml"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The values expected below come from here: width 1024, height 700, resizable, and start.html
    // as the page, which is joined to the folder for pagePath.
    config.write("<widget width=\"1024\" height=\"700\" ub:resizable=\"true\"><content src=\"start.html\"/></widget>");
    config.close();
    QFile page(path + QStringLiteral("/start.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    const WebWidgetInfo info = KtWebToolInfo::read(type);
    // Put back before the comparisons, because a failing one returns from the test at once. The
    // last read then finds no widget file under the earlier folder and gives the default width of
    // -1.
    Platform::setProgramFolder(previous);
    QCOMPARE(info.folderPath, path);
    QCOMPARE(info.pagePath, path + QStringLiteral("/start.html"));
    QCOMPARE(info.relativePath, folder + QStringLiteral("/start.html"));
    QCOMPARE(info.pageFile, QStringLiteral("start.html"));
    QCOMPARE(info.width, 1024.0);
    QCOMPARE(info.height, 700.0);
    QVERIFY(info.resizable);
    // No widget file: the engine's defaults.
    QCOMPARE(KtWebToolInfo::read(type).width, -1.0);
}

KT_TEST(TestWebToolInfo)
#include "TestWebToolInfo.moc"
