/*
 * Exercises shortcuts as symbolic links: listing, creating and removing them, and opening what
 * they point to. The link cases work on real files in a temporary folder. The opening case puts a
 * recording program starter in place first, so that the kind of request, the program and the
 * arguments can be compared and nothing is launched.
 */
#include "platform/FakeProgramStarter.h"
#include "platform/ShellLinks.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform;

namespace {

// A QVERIFY that fails in here marks the test as failed but returns from this helper only; the
// calling test goes on. With empty permissions the file keeps those it was created with.
void writeFile(const QString& path, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

} // namespace

// The shortcut layer on real symbolic links in a temporary folder, and what opening a target
// asks of the program starter.
class TestShellLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksAreListedSortedAndDanglingOnesCount();
    void removingLeavesTheTarget();
    void createRefusesAnExistingName();
    void openingByKindOfTarget_data();
    void openingByKindOfTarget();
};

void TestShellLinks::linksAreListedSortedAndDanglingOnesCount()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("ApplicationLink");
    // Listing a folder that does not exist yet must succeed with an empty list, not fail.
    const auto empty = shellLinks().list(folder);
    QVERIFY(empty);
    QVERIFY(empty.value().isEmpty());
    QVERIFY2(QFileInfo(folder).isDir(), "the folder is made when missing");

    writeFile(dir.filePath("b.pdf"));
    writeFile(dir.filePath("A.txt"));
    QVERIFY(shellLinks().create(dir.filePath("b.pdf"), folder + "/b.pdf.lnk"));
    QVERIFY(shellLinks().create(dir.filePath("A.txt"), folder + "/A.txt.lnk"));
    // gone.doc is never written, so this link dangles from the start; creating it must work all
    // the same.
    QVERIFY(shellLinks().create(dir.filePath("gone.doc"), folder + "/c.doc.lnk"));

    const auto listed = shellLinks().list(folder);
    QVERIFY(listed);
    QStringList names;
    for (const ShellLink& link : listed.value())
        names.append(QFileInfo(link.path).fileName());
    // The links were made in the order b, A, c, so the result proves sorting. "A" comes before "b"
    // whether or not case counts, so the test does not settle that question.
    QCOMPARE(names, (QStringList{"A.txt.lnk", "b.pdf.lnk", "c.doc.lnk"}));
    QCOMPARE(listed.value().at(0).target, QFileInfo(dir.filePath("A.txt")).absoluteFilePath());
    QVERIFY2(shellLinks().exists(folder + "/c.doc.lnk"), "a link to a lost target exists");
    // Removal has to act on the link itself, as there is no target to be found behind it.
    QVERIFY(shellLinks().remove(folder + "/c.doc.lnk"));
    QVERIFY(!shellLinks().exists(folder + "/c.doc.lnk"));
}

void TestShellLinks::removingLeavesTheTarget()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("notes.pdf"));
    const QString link = dir.filePath("notes.pdf.lnk");
    QVERIFY(shellLinks().create(dir.filePath("notes.pdf"), link));
    QVERIFY(shellLinks().remove(link));
    // isSymLink() looks at the link, while exists() on the next line asks for the target file, so
    // the two checks cover both ends.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(dir.filePath("notes.pdf")));
    QVERIFY2(shellLinks().remove(link), "a shortcut that is gone already is no failure");
}

void TestShellLinks::createRefusesAnExistingName()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a"));
    QVERIFY(shellLinks().create(dir.filePath("a"), dir.filePath("a.lnk")));
    const Status again = shellLinks().create(dir.filePath("a"), dir.filePath("a.lnk"));
    QVERIFY(!again);
    QVERIFY(again.error().contains("exists already"));
    // The parent folders are missing here, and unlike list(), create() is expected to fail and not
    // to make them.
    QVERIFY(!shellLinks().create(dir.filePath("a"), dir.filePath("no/such/folder/a.lnk")));
}

void TestShellLinks::openingByKindOfTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("kind");
    QTest::newRow("document opens") << "notes.pdf" << false << "open";
    QTest::newRow("program starts") << "tool.sh" << true << "start";
    // An empty name stands for the temporary folder itself, which the test then uses as the
    // target.
    QTest::newRow("folder opens") << "" << false << "open";
    // The file has no execute permission and still counts as a start, because a desktop entry is
    // handed to a launcher program.
    QTest::newRow("desktop entry launches") << "editor.desktop" << false << "start";
}

void TestShellLinks::openingByKindOfTarget()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString target = name.isEmpty() ? dir.path() : dir.filePath(name);
    // Only the "tool.sh" row gets the owner's execute bit, which is what sets a program apart from
    // a document here.
    if (!name.isEmpty())
        writeFile(target, executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     : QFileDevice::Permissions());
    FakeProgramStarter starter;
    QVERIFY(openShortcutTarget(target));
    QCOMPARE(starter.calls.size(), 1);
    QCOMPARE(starter.calls.at(0).kind, kind);
    if (target.endsWith(".desktop")) {
        // Just the file name is compared, since the folder that holds gio may differ between
        // systems.
        QCOMPARE(QFileInfo(starter.calls.at(0).program).fileName(), QStringLiteral("gio"));
        QCOMPARE(starter.calls.at(0).arguments, (QStringList{"launch", QFileInfo(target).absoluteFilePath()}));
    } else {
        QCOMPARE(starter.calls.at(0).program, QFileInfo(target).absoluteFilePath());
    }

    // Cleared so that the emptiness check below speaks of the missing target alone: it must be
    // refused before the starter is asked for anything.
    starter.calls.clear();
    const Status gone = openShortcutTarget(dir.filePath("missing.pdf"));
    QVERIFY(!gone);
    QVERIFY(starter.calls.isEmpty());
}

KT_TEST(TestShellLinks)
#include "TestShellLinks.moc"
