// The real ResIndexGen on an X server: started in a working folder of its own on a library of real
// files, its generate button pressed through XTest, and the pair and the thumbnails it writes read
// by the resource library's Local's tab; and the window with a workbook's two columns, taken from
// the screen for a person to look at.
#include "IndexGenFixture.h"
#include "KtTestClips.h"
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
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QSet>
#include <QLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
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

// How many colours the screen shows in the area: one for a window not drawn yet.
int coloursShown(const QRect& area)
{
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            colours.insert(shown.pixel(x, y));
    return colours.size();
}

} // namespace

class TestIndexGenEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void generatedPairFillsTheLocalTab();
};

// A technician's library of real files, copies of what Debian's packages install (icons of
// adwaita-icon-theme, debconf and psmisc, one of them an XPM picture; a sound of
// sound-theme-freedesktop) and a film made by ffmpeg, and a picture whose name holds an escape
// character: the real program indexes them, makes their thumbnails, and the board's Local tab
// shows every one of them with its thumbnail, the one with the odd name left out.
void TestIndexGenEndToEnd::generatedPairFillsTheLocalTab()
{
    XTestScreen screen;
    if (!screen.available())
        QSKIP("no X server with the XTest extension");
    // The program speaks the user's default language, English: the twin below is laid out in it
    // too, and the windows are found by their English titles.
    QTranslator english;
    QVERIFY(english.load(KtTests::programDir() + "/Lang/ResIndexGen1033.qm"));
    QCoreApplication::installTranslator(&english);
    const auto removeEnglish = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    const auto shown = [](const char* fixed) { return QCoreApplication::translate("IndexGen::MainWindow", fixed); };
    LocalWorld local;
    // The tree as it lies in a program folder's library.
    const QString library = libraryFolder();
    struct Copy
    {
        const char* from;
        const char* to;
    };
    for (const Copy& copy : {Copy{"/usr/share/icons/Adwaita/512x512/places/folder-pictures.png", "Image/Icons/folder pictures.png"},
                             Copy{"/usr/share/icons/Adwaita/512x512/places/user-home.png", "Image/Icons/home.png"},
                             Copy{"/usr/share/pixmaps/debian-logo.png", "Image/Icons/debian.png"},
                             Copy{"/usr/share/pixmaps/pstree32.xpm", "Image/Icons/tree.xpm"},
                             Copy{"/usr/share/pixmaps/debian-logo.png", "Image/Icons/odd\x1bname.png"},
                             Copy{"/usr/share/sounds/freedesktop/stereo/bell.oga", "Music/bell.oga"}}) {
        QVERIFY2(QFileInfo(copy.from).isFile(), copy.from);
        QVERIFY(QDir().mkpath(QFileInfo(library + copy.to).path()));
        QVERIFY2(QFile::copy(copy.from, library + copy.to), copy.to);
    }
    writePicture(library + "Application/Quiz/icon.png", 64, 64, "gold", "Quiz");
    writeFile(library + "Application/Quiz/index.html");
    QVERIFY(QDir().mkpath(library + "Movie"));
    const QString clip = KtTests::makeBarsClip(library + "Movie/bars.ogv", QSize(320, 240), 1);
    QVERIFY2(clip.isEmpty(), qPrintable(clip));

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
    QByteArray said;
    QObject::connect(&generator, &QProcess::readyRead, &generator, [&] { said += generator.readAll(); });
    generator.start(KtTests::programDir() + "/ResIndexGen", QStringList());
    QVERIFY2(generator.waitForStarted(30000), qPrintable(generator.errorString()));

    // Where its button lies, from a window of the same class laid out here at the same size.
    AnsweredWindow twin;
    twin.layout()->activate();
    const QSize size = twin.size();
    quint64 window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = Platform::programWindows().findWindow(shown(IndexGen::kWindowTitle))) != 0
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

    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(work + "/SystemResourcesIndex.xml"), said.constData(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(opened).contains(QUrl::fromLocalFile(work).toEncoded()), 30000);
    // It says it is done, in a box of its own.
    quint64 done = 0;
    QTRY_VERIFY_WITH_TIMEOUT((done = Platform::programWindows().findWindow(shown(IndexGen::kDoneTitle))) != 0
                                 && screen.isViewable(done),
                             30000);
    // Drawn once its text shows.
    const QRect box = screen.windowGeometry(done);
    QTRY_VERIFY_WITH_TIMEOUT(coloursShown(box) > 8, 30000);
    shootScreenArea(box.united(area), "indexgen_done.png");
    generator.terminate();
    QVERIFY(generator.waitForFinished(30000));
    said += generator.readAll();
    QVERIFY2(said.contains("odd\\x1Bname.png' was left out"), said.constData());

    // Put in place as the 1033 files, the Local's tab reads them.
    QVERIFY(QFile::copy(work + "/CategoryIndex.xml", library + QString(Format::kCategoryIndexFile).arg("1033")));
    QVERIFY(QFile::copy(work + "/SystemResourcesIndex.xml", library + QString(Format::kResourceIndexFile).arg("1033")));
    AnsweredLocalResources& tab = local.build();
    QCOMPARE(treeCategories(tab.categoryTree()),
             (QStringList{"1|Application", "2|Image", "  2_1|Icons", "3|Movie", "4|Music"}));
    struct Shown
    {
        const char* category;
        QStringList names;
    };
    for (const Shown& shown : {Shown{"1", {"Quiz"}}, Shown{"2_1", {"debian", "folder pictures", "home", "tree"}},
                               Shown{"3", {"bars"}}, Shown{"4", {"bell"}}}) {
        tab.onTreeWidgetItemClicked(category(tab.categoryTree(), shown.category), 0);
        QCOMPARE(shownNames(tab.resourceList()), shown.names);
        for (int row = 0; row < tab.resourceList()->count(); ++row)
            QVERIFY(!tab.resourceList()->item(row)->icon().isNull());
    }
    // Each with a thumbnail of its own, the sound with the board's picture of a sound.
    QVector<LocalResourceInfo> found;
    tab.searchResources("", "Application Image Movie Music", &found);
    QStringList thumbnails;
    for (const LocalResourceInfo& info : found) {
        thumbnails << info.name + '|' + QString(info.thumbnailPath).remove(library);
        QVERIFY2(QFileInfo(info.thumbnailPath).isFile(), qPrintable(info.thumbnailPath));
        QVERIFY2(QFileInfo(info.filePath).exists(), qPrintable(info.filePath));
    }
    thumbnails.sort();
    QCOMPARE(thumbnails, (QStringList{"Quiz|Application/Quiz/icon.png", "bars|Movie/Thumbnail/bars.png",
                                      "bell|:/svg/images/svg/resource/MusicThumbnail.png",
                                      "debian|Image/Icons/Thumbnail/debian.png",
                                      "folder pictures|Image/Icons/Thumbnail/folder pictures.png",
                                      "home|Image/Icons/Thumbnail/home.png", "tree|Image/Icons/Thumbnail/tree.png"}));
    // The film's is its first frame: the bars' white on the left, scaled into 200 x 200.
    const QImage frame(library + "Movie/Thumbnail/bars.png");
    QCOMPARE(frame.size(), QSize(200, 150));
    QVERIFY(QColor(frame.pixel(10, 10)).lightness() > 150);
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
