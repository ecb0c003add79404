// The real ResIndexGen on an X server: started in a working folder of its own, its generate button
// pressed through XTest, and the pair it writes read by the resource library's Local's tab; and
// the window with a workbook's two columns, taken from the screen for a person to look at.
#include "IndexGenFixture.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "TranslationWorkbooks.h"

#include "IndexGenConstants.h"

#include "KtGuiWidget/KtTreeWidget.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/LocalWorld.h"
#include "testsupport/ScreenShots.h"
#include "tools/tests/XTestScreen.h"

#include "platform/ProgramWindows.h"
#include "platform/StandInProgram.h"

#include "ResourceIndexFormat.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

namespace Format = Vorin::Common::ResourceIndexFormat;

using namespace IndexGen;

namespace {

// The categories of the tree, "<id>|<name>" with an indent per level.
QStringList treeCategories(const QTreeWidget* tree)
{
    QStringList found;
    std::function<void(QTreeWidgetItem*, const QString&)> walk = [&](QTreeWidgetItem* item, const QString& indent) {
        found << indent + item->text(1) + '|' + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), indent + "  ");
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), QString());
    return found;
}

} // namespace

class TestIndexGenEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void generatedPairFillsTheLocalTab();
};

void TestIndexGenEndToEnd::generatedPairFillsTheLocalTab()
{
    XTestScreen screen;
    if (!screen.available())
        QSKIP("no X server with the XTest extension");
    LocalWorld local;
    // The tree as it lies in a program folder's library.
    const QString library = libraryFolder();
    writePicture(library + "Application/Quiz/icon.png", 64, 64, "gold", "Quiz");
    writeFile(library + "Application/Quiz/index.html");
    writeFile(library + "Image/Animals/cat.png");
    writePicture(library + "Image/Animals/Thumbnail/cat.png", 97, 97, "steelblue", "cat");
    writeFile(library + "Movie/film.mp4");
    writePicture(library + "Movie/Thumbnail/film.png", 97, 97, "tomato", "film");
    writeFile(library + "Music/song.mp3");

    QTemporaryDir dir;
    const QString work = dir.filePath("work");
    QVERIFY(QDir().mkpath(work));
    {
        QSettings config(work + '/' + IndexGen::kConfigFile, QSettings::IniFormat);
        config.setValue(IndexGen::kResourceFolderKey, QDir::cleanPath(library));
    }
    // No file manager on a bus that is not there: the program opens the folder through the
    // desktop's opener, here one that notes what it was given.
    const QString bin = dir.filePath("bin");
    const QString opened = dir.filePath("opened.txt");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(Platform::writeStandInProgram(bin + "/xdg-open", "echo \"$@\" >> '" + opened.toUtf8() + "'\n"));
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", bin + ':' + environment.value("PATH"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("no-bus"));
    environment.remove("XDG_CURRENT_DESKTOP");
    environment.insert("QT_LOGGING_RULES", "kt.*.debug=true");
    generator.setProcessEnvironment(environment);
    generator.setWorkingDirectory(work);
    generator.setProcessChannelMode(QProcess::MergedChannels);
    generator.start(KtTests::programDir() + "/ResIndexGen", QStringList());
    QVERIFY2(generator.waitForStarted(30000), qPrintable(generator.errorString()));

    // Where its button lies, from a window of the same class laid out here at the same size.
    AnsweredWindow twin;
    twin.layout()->activate();
    const QSize size = twin.size();
    quint64 window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = Platform::programWindows().findWindow(IndexGen::kWindowTitle)) != 0
                                 && screen.isViewable(window),
                             60000);
    QRect area;
    QTRY_COMPARE_WITH_TIMEOUT((area = screen.windowGeometry(window)).size(), size, 30000);
    twin.resize(area.size());
    twin.layout()->activate();
    twin.centralWidget()->layout()->activate();
    const QPoint button = twin.generateButton()->mapTo(&twin, twin.generateButton()->rect().center());
    // The button is enabled once the window has read its settings, before it is shown.
    screen.click(area.topLeft() + button);

    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(work + "/SystemResourcesIndex.xml"),
                              generator.readAll().constData(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(opened).contains(QUrl::fromLocalFile(work).toEncoded()), 30000);
    generator.terminate();
    QVERIFY(generator.waitForFinished(30000));

    // Put in place as the 1033 files, the Local's tab reads them.
    QVERIFY(QFile::copy(work + "/CategoryIndex.xml", library + QString(Format::kCategoryIndexFile).arg("1033")));
    QVERIFY(QFile::copy(work + "/SystemResourcesIndex.xml", library + QString(Format::kResourceIndexFile).arg("1033")));
    AnsweredLocalResources& tab = local.build();
    QCOMPARE(treeCategories(tab.categoryTree()),
             (QStringList{"1|Application", "2|Image", "  2_1|Animals", "3|Movie", "4|Music"}));
    struct Shown
    {
        const char* category;
        const char* name;
        const char* file;
    };
    for (const Shown& shown : {Shown{"1", "Quiz", "Application/Quiz"}, Shown{"2_1", "cat", "Image/Animals/cat.png"},
                               Shown{"3", "film", "Movie/film.mp4"}, Shown{"4", "song", "Music/song.mp3"}}) {
        tab.onTreeWidgetItemClicked(category(tab.categoryTree(), shown.category), 0);
        QCOMPARE(shownNames(tab.resourceList()), QStringList{shown.name});
        QCOMPARE(KtResourceDescriptor::pathOf(tab.resourceList()->item(0)), library + shown.file);
    }
    QVector<LocalResourceInfo> found;
    tab.searchResources("", "Application Image Movie", &found);
    QStringList thumbnails;
    for (const LocalResourceInfo& info : found)
        thumbnails << info.name + '|' + QString(info.thumbnailPath).remove(library);
    thumbnails.sort();
    QCOMPARE(thumbnails, (QStringList{"Quiz|Application/Quiz/icon.png", "cat|Image/Animals/Thumbnail/cat.png",
                                      "film|Movie/Thumbnail/film.png"}));
}

class TestIndexGenScreens : public QObject
{
    Q_OBJECT

private slots:
    void windowWithTwoColumns();
};

void TestIndexGenScreens::windowWithTwoColumns()
{
    QVERIFY2(!QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty(),
             "no font for the Chinese captions (fonts-wqy-microhei)");
    IndexGenWorld world;
    AnsweredWindow window;
    chooseTranslationColumns(world, window);
    window.resize(600, 420);
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(window.frameGeometry(), "indexgen_window_translation.png");
}

KT_TEST(TestIndexGenEndToEnd)
KT_TEST(TestIndexGenScreens)
#include "TestIndexGenEndToEnd.moc"
