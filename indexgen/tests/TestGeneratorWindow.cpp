// The window's folder choice and generation: which buttons are enabled after each choice, what
// "config.ini" keeps, a saved folder that is gone, another working folder, the refusals and
// warnings, and closing.
#include "IndexGenCommandLine.h"
#include "IndexGenFixture.h"
#include "KtTestRegistry.h"

#include "IndexGenConstants.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTextStream>
#include <QtTest>

using namespace IndexGen;

namespace {

QString savedFolder()
{
    return QSettings(configFilePath(), QSettings::IniFormat).value(IndexGen::kResourceFolderKey).toString();
}

void saveFolder(const QString& folder)
{
    QSettings config(configFilePath(), QSettings::IniFormat);
    config.setValue(IndexGen::kResourceFolderKey, folder);
}

QString message(const char* text)
{
    return QString::fromUtf8(IndexGen::kErrorTitle) + '|' + QString::fromUtf8(text);
}

} // namespace

class TestGeneratorWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutSettings();
    void enablingRulesAfterEachChoice();
    void savedFolderThatIsGone();
    void anotherWorkingFolder();
    void generationShowsTheFiles();
    void emptyFolderIsRefused();
    void unwritableOutputsWarn_data();
    void unwritableOutputsWarn();
    void closing();
    void generationFromTheCommandLine();
};

void TestGeneratorWindow::startsWithoutSettings()
{
    IndexGenWorld world;
    AnsweredWindow window;
    QCOMPARE(window.objectName(), QString("MainWindow"));
    // "Resource index generator": the window says what it is.
    QCOMPARE(window.windowTitle(), QString::fromUtf8(IndexGen::kWindowTitle));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("资源索引生成器"));
    QVERIFY(window.folderLine()->text().isEmpty());
    QVERIFY(window.folderLine()->isReadOnly());
    QVERIFY(!window.generateButton()->isEnabled());
    QVERIFY(!window.generateTranslatedButton()->isEnabled());
    QCOMPARE(window.generateButton()->text(), QString::fromUtf8("生 成"));
    QVERIFY(window.sheetChooser()->isEnabled());
    QCOMPARE(window.sheetChooser()->count(), 0);
    QVERIFY(window.keysChooser()->isEnabled());
    QVERIFY(window.valuesChooser()->isEnabled());
    QVERIFY(window.findChild<QComboBox*>("cbbSelectKeys"));
    QVERIFY(window.findChild<QLayout*>("xlTableViewLayout"));
}

void TestGeneratorWindow::enablingRulesAfterEachChoice()
{
    IndexGenWorld world;
    const QString first = world.path("first");
    const QString second = world.path("second");
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));
    const QString workbook = world.path("words.xlsx");
    makeFile(workbook, "no workbook");
    AnsweredWindow window;

    // A workbook while no folder is chosen: generating with it stays off.
    window.workbooks << workbook;
    window.onBrowseTrans();
    QCOMPARE(window.translationFileLine()->text(), workbook);
    QVERIFY(!window.generateTranslatedButton()->isEnabled());

    // A folder that exists: both on, and it is kept.
    window.folders << first;
    window.onBrowse();
    QCOMPARE(window.folderLine()->text(), first);
    QVERIFY(window.generateButton()->isEnabled());
    QVERIFY(window.generateTranslatedButton()->isEnabled());
    QCOMPARE(savedFolder(), first);

    // Cancelled, then a folder that is not there: generating is off, generating with translation
    // as it was; the line and the setting keep the folder before.
    for (const QString& answer : {QString(), world.path("gone")}) {
        window.folders << answer;
        window.onBrowse();
        QVERIFY(!window.generateButton()->isEnabled());
        QVERIFY(window.generateTranslatedButton()->isEnabled());
        QCOMPARE(window.folderLine()->text(), first);
        QCOMPARE(savedFolder(), first);
    }
    window.folders << second;
    window.onBrowse();
    QVERIFY(window.generateButton()->isEnabled());
    QCOMPARE(savedFolder(), second);

    // A cancelled workbook: generating with translation off, the line keeps its text.
    window.onBrowseTrans();
    QVERIFY(!window.generateTranslatedButton()->isEnabled());
    QCOMPARE(window.translationFileLine()->text(), workbook);
    QVERIFY(window.messages.isEmpty());
}

void TestGeneratorWindow::savedFolderThatIsGone()
{
    IndexGenWorld world;
    saveFolder(world.path("gone"));
    AnsweredWindow window;
    QCOMPARE(window.folderLine()->text(), world.path("gone"));
    QVERIFY(window.generateButton()->isEnabled());
    window.generateButton()->click();
    QCOMPARE(window.messages, QStringList{world.doneMessage(0)});
    QVERIFY(world.categories().documentElement().firstChild().isNull());
    QCOMPARE(world.resources().documentElement().tagName(), QString("Resources"));
    QVERIFY(world.resources().documentElement().firstChild().isNull());
}

// Each working folder has its own settings and gets its own index files.
void TestGeneratorWindow::anotherWorkingFolder()
{
    IndexGenWorld world;
    makeFile(world.path("lib-a/Image/a.png"));
    makeFile(world.path("lib-b/Music/b.mp3"));
    saveFolder(world.path("lib-a"));
    const QString other = world.path("other");
    QVERIFY(QDir().mkpath(other));
    QVERIFY(QDir::setCurrent(other));
    saveFolder(world.path("lib-b"));
    {
        AnsweredWindow window;
        QCOMPARE(window.folderLine()->text(), world.path("lib-b"));
        window.onGen();
    }
    QCOMPARE(writtenResources(readDocument(other + "/SystemResourcesIndex.xml")).first().text("Source"),
             QString("Music/b.mp3"));
    QVERIFY(!QFileInfo::exists(world.work() + "/SystemResourcesIndex.xml"));
    QVERIFY(QDir::setCurrent(world.work()));
    AnsweredWindow window;
    QCOMPARE(window.folderLine()->text(), world.path("lib-a"));
    window.onGen();
    QCOMPARE(writtenResources(world.resources()).first().text("Source"), QString("Image/a.png"));
}

// The files shown in the file manager, and the window says it is done, where it wrote and what it
// could not list in full.
void TestGeneratorWindow::generationShowsTheFiles()
{
    IndexGenWorld world;
    makePicture(world.library() + "/Image/a.png");
    saveFolder(world.library());
    AnsweredWindow window;
    window.generateButton()->click();
    QCOMPARE(world.reveal.calls.size(), 1);
    QCOMPARE(world.reveal.calls.first().folder, world.work());
    QCOMPARE(world.reveal.calls.first().files, (QStringList{categoryIndexPath(), resourceIndexPath()}));
    QCOMPARE(window.messages, QStringList{world.doneMessage(1)});
    QCOMPARE(window.statusBar()->currentMessage(), world.doneMessage(1).section('|', 1));
    // A file manager that cannot be reached costs the generation nothing.
    world.reveal.failWith = "no file manager";
    makeFile(world.library() + "/Image/b.png", "not a picture");
    window.generateButton()->click();
    QCOMPARE(world.reveal.calls.size(), 2);
    QCOMPARE(window.messages.size(), 2);
    const QString report = window.messages.last();
    QVERIFY2(report.startsWith(world.doneMessage(2) + '\n' + QString::fromUtf8(IndexGen::kReportHeading) + '\n'),
             qPrintable(report));
    QVERIFY2(report.contains("'Image/b.png'"), qPrintable(report));
}

// Possible through generating with translation after the folder choice was cancelled.
void TestGeneratorWindow::emptyFolderIsRefused()
{
    IndexGenWorld world;
    makeFile(world.library() + "/Image/a.png");
    const QString workbook = world.path("words.xlsx");
    makeFile(workbook, "no workbook");
    AnsweredWindow window;
    window.folders << world.library();
    window.onBrowse();
    window.workbooks << workbook;
    window.onBrowseTrans();
    window.onBrowse();  // cancelled
    QVERIFY(window.generateTranslatedButton()->isEnabled());
    window.generateTranslatedButton()->click();
    QCOMPARE(window.messages, QStringList{message(IndexGen::kChooseFolderFirst)});
    QVERIFY(!QFileInfo::exists(categoryIndexPath()));
    QVERIFY(!QFileInfo::exists(resourceIndexPath()));
    QVERIFY(world.reveal.calls.isEmpty());
}

void TestGeneratorWindow::unwritableOutputsWarn_data()
{
    QTest::addColumn<bool>("categoryBlocked");
    QTest::addColumn<QString>("warning");
    QTest::newRow("category index") << true << message(IndexGen::kCannotWriteCategoryIndex);
    QTest::newRow("resource index") << false << message(IndexGen::kCannotWriteResourceIndex);
}

void TestGeneratorWindow::unwritableOutputsWarn()
{
    QFETCH(bool, categoryBlocked);
    QFETCH(QString, warning);
    IndexGenWorld world;
    makeFile(world.library() + "/Image/a.png");
    saveFolder(world.library());
    AnsweredWindow window;
    window.onGen();
    const QByteArray categories = fileBytes(categoryIndexPath());
    const QByteArray resources = fileBytes(resourceIndexPath());
    // The next library, whose index cannot be written in full.
    makeFile(world.library() + "/Music/b.mp3");
    const QString blocked = categoryBlocked ? categoryIndexPath() : resourceIndexPath();
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir().mkpath(blocked));
    window.onGen();
    QCOMPARE(window.messages.size(), 2);
    QCOMPARE(window.messages.last(), warning);
    QCOMPARE(fileBytes(categoryBlocked ? resourceIndexPath() : categoryIndexPath()),
             categoryBlocked ? resources : categories);
    QCOMPARE(world.reveal.calls.size(), 1);
}

void TestGeneratorWindow::closing()
{
    IndexGenWorld world;
    AnsweredWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!QFileInfo::exists(configFilePath()));
    QVERIFY(!QFileInfo::exists(categoryIndexPath()));
}

// What a build runs to index the library it ships: no window, the same files, what it did on the
// output and in the exit code.
void TestGeneratorWindow::generationFromTheCommandLine()
{
    IndexGenWorld world;
    makePicture(world.library() + "/Image/a.png");
    QString said;
    QTextStream out(&said);
    QCOMPARE(IndexGen::runCommandLine({"-generate", world.library()}, out), std::optional<int>(0));
    out.flush();
    QVERIFY2(said.contains("1 resources"), qPrintable(said));
    QCOMPARE(writtenResources(world.resources()).first().text("Thumbnail"), QString("Image/Thumbnail/a.png"));
    QVERIFY(world.reveal.calls.isEmpty());

    QVERIFY(QFile::remove(resourceIndexPath()));
    said.clear();
    QCOMPARE(IndexGen::runCommandLine({"-generate", world.path("missing")}, out), std::optional<int>(1));
    out.flush();
    QVERIFY2(said.contains("does not exist"), qPrintable(said));
    QVERIFY(!QFileInfo::exists(resourceIndexPath()));
    // Anything else is for the window.
    QCOMPARE(IndexGen::runCommandLine({}, out), std::nullopt);
    QCOMPARE(IndexGen::runCommandLine({"-generate"}, out), std::nullopt);
}

KT_TEST(TestGeneratorWindow)
#include "TestGeneratorWindow.moc"
