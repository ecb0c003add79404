// Where the suite's files live: the installed data folder beside the programs, and the one-time
// move of what an older version kept in one folder, which must never lose a file.

#include "platform/Folders.h"
#include "platform/OlderFiles.h"

#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first, so a test can name a deep path at once. WriteOnly empties an
// existing file, and comparing the byte count makes a short write come back as false.
bool writeOlder(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readOlder(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    void installedDataFolderBesideThePrograms();
    void olderFilesMoveOnceAndNothingIsLost();
    void overridesKeepOneFolderForEveryKind();
};

void TestFolders::installedDataFolderBesideThePrograms()
{
    QTemporaryDir root;
    // The relative path is resolved from the programs' folder: two levels up from
    // usr/lib/sprel-pro is usr, and share/sprel-pro below that is the data folder.
    const QString programs = root.filePath("usr/lib/sprel-pro");
    const QString data = root.filePath("usr/share/sprel-pro");
    QVERIFY(QDir().mkpath(programs) && QDir().mkpath(data));
    // A build folder: no installed data beside it, the programs' own folder serves.
    QCOMPARE(Platform::installedDataFolderOf(programs, "../../share/sprel-pro", "Language.ini"), programs);
    // The data folder already existed during the check above and was still not chosen. The marker
    // file Language.ini inside it is what decides.
    QVERIFY(writeOlder(data + "/Language.ini", "[Language]\n"));
    QCOMPARE(Platform::installedDataFolderOf(programs, "../../share/sprel-pro", "Language.ini"), data);
}

void TestFolders::olderFilesMoveOnceAndNothingIsLost()
{
    QTemporaryDir root;
    const QString old = root.filePath("old");
    const QString fresh = root.filePath("new");
    // The files cover four cases: Advance.ini has a free target, Kept.ini a taken one, Cache is a
    // folder with one entry of each sort, and Missing.ini has no older file at all.
    QVERIFY(writeOlder(old + "/Advance.ini", "old settings"));
    QVERIFY(writeOlder(old + "/Kept.ini", "older one"));
    QVERIFY(writeOlder(fresh + "/Kept.ini", "newer one"));
    QVERIFY(writeOlder(old + "/Cache/a/1.png", "one"));
    QVERIFY(writeOlder(old + "/Cache/b.png", "old b"));
    QVERIFY(writeOlder(fresh + "/Cache/b.png", "new b"));
    // Each pair is the older path, then the new one. The target folder config does not exist yet,
    // so the move has to create it.
    const QList<Platform::OlderFile> files{{old + "/Advance.ini", fresh + "/config/Advance.ini"},
                                           {old + "/Kept.ini", fresh + "/Kept.ini"},
                                           {old + "/Cache", fresh + "/Cache"},
                                           {old + "/Missing.ini", fresh + "/Missing.ini"}};

    const QStringList lines = Platform::moveOlderFiles(files);
    QCOMPARE(readOlder(fresh + "/config/Advance.ini"), QByteArray("old settings"));
    QVERIFY(!QFileInfo::exists(old + "/Advance.ini"));
    // Where both exist the newer one is used and the older one stays where it was.
    QCOMPARE(readOlder(fresh + "/Kept.ini"), QByteArray("newer one"));
    QCOMPARE(readOlder(old + "/Kept.ini"), QByteArray("older one"));
    // A folder merges entry by entry.
    QCOMPARE(readOlder(fresh + "/Cache/a/1.png"), QByteArray("one"));
    QCOMPARE(readOlder(fresh + "/Cache/b.png"), QByteArray("new b"));
    QCOMPARE(readOlder(old + "/Cache/b.png"), QByteArray("old b"));
    // The subfolder must go too, not just the file in it.
    QVERIFY(!QFileInfo::exists(old + "/Cache/a"));
    // Four lines for four pairs, but not one each: Advance.ini, Kept.ini, what lay in Cache/a, and
    // Cache/b.png. Missing.ini adds none.
    QVERIFY2(lines.size() == 4, qPrintable(lines.join('\n')));
    // The two-argument arg() fills both places in one pass, so a percent sign in the first path
    // cannot be taken for a place marker.
    QVERIFY(lines.first().startsWith(QStringLiteral("Moved '%1/Advance.ini' to '%2/config/Advance.ini'").arg(old, fresh)));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Kept '%1/Kept.ini'").arg(old)));

    // Once moved, a second start finds nothing more to move.
    QVERIFY(writeOlder(fresh + "/Cache/b.png", "new b"));
    // The same list again: Kept.ini and Cache/b.png still lie in the old folder because their
    // targets are taken, so they are reported as kept a second time. What was moved is gone from
    // there and adds no line.
    const QStringList again = Platform::moveOlderFiles(files);
    QVERIFY2(again.size() == 2 && again.at(0).startsWith("Kept") && again.at(1).startsWith("Kept"), qPrintable(again.join('\n')));
}

void TestFolders::overridesKeepOneFolderForEveryKind()
{
    QTemporaryDir root;
    {
        // Works for as long as the object lives, hence the inner block. Until the application is
        // named below, the config, data and cache locations are one and the same folder.
        Platform::FoldersOverride folders(root.path());
        QCOMPARE(Platform::configLocation(), Platform::dataLocation());
        QCOMPARE(Platform::cacheLocation(), Platform::dataLocation());
        QCOMPARE(Platform::genericConfigLocation(), Platform::genericDataLocation());
        QCOMPARE(Platform::genericStateLocation(), Platform::genericDataLocation());
        QCOMPARE(Platform::installedDataFolder(), Platform::programFolder());
        // Naming the application ends the single folder even while the override lives: each kind
        // then lies below its own standard location, in a subfolder of that name.
        Platform::setFoldersOfApplication("Board");
        QCOMPARE(Platform::configLocation(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Board");
        QCOMPARE(Platform::cacheLocation(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Board");
    }
    // Past the block the override is gone and the kinds have separate folders again.
    QVERIFY(Platform::configLocation() != Platform::dataLocation());
    QVERIFY(Platform::cacheLocation() != Platform::dataLocation());
}

KT_TEST(TestFolders)

#include "TestFolders.moc"
