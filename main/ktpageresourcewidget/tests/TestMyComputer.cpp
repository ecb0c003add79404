// The Computer tab on fixture drives and folders: its tree, the listing of a folder with its
// thumbnails, the keyword filter, what a double click opens, starts or puts on the page, the back
// and forward history, and the volumes that come and go.

#include "ktpageresourcewidget/tests/ComputerWorld.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QFileIconProvider>
#include <QMessageBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

namespace {

// The disk of the fixture: pictures whose colour tells their thumbnail, a video in each case,
// documents, sounds, Flash, a folder whose name looks like a document, and entries that are
// never listed.
void writeDisk(const QString& disk)
{
    writePicture(disk + "/photo.jpg", 40, 30, "#d02020");
    writePicture(disk + "/PHOTO.JPG", 40, 30, "#d02020");
    writePicture(disk + "/dance.gif", 20, 20, "#2020d0");
    writeFile(disk + "/clip.mp4");
    writeFile(disk + "/CLIP.MP4");
    writeFile(disk + "/readme.txt");
    writeFile(disk + "/lesson.docx");
    writeFile(disk + "/song.mp3");
    writeFile(disk + "/clock.swf");
    writeFile(disk + "/notes.txt.bak");
    writeFile(disk + "/.hidden.txt");
    QDir().mkpath(disk + "/notes.doc");
    QDir().mkpath(disk + "/Apples");
    QDir().mkpath(disk + "/bananas");
    QDir().mkpath(disk + "/Cherries");
    QDir().mkpath(disk + "/.secret");
}

QTreeWidgetItem* entry(const QTreeWidget* tree, const QString& path)
{
    return KtResourceHistory::findItem(tree, path, 1);
}

void click(KtMyComputer& tab, const QString& path)
{
    QTreeWidgetItem* item = entry(tab.folderTree(), path);
    QVERIFY2(item, qPrintable(path));
    tab.onTreeWidgetItemClicked(item, 0);
}

QStringList topLevelTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        texts << tree->topLevelItem(row)->text(0);
    return texts;
}

// The desktop's picture of the file's type, as a thumbnail.
QImage typeIcon(const QFileInfo& file)
{
    const QPixmap icon = QFileIconProvider().icon(file).pixmap(30, 30, QIcon::Active, QIcon::Off);
    return iconImage(QIcon(icon.scaled(97, 97, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Near the top left corner, away from the label that a fixture picture has in its middle.
QColor thumbnailColour(const QListWidgetItem* item)
{
    const QImage image = iconImage(item->icon());
    return image.isNull() ? QColor() : image.pixelColor(6, 6);
}

} // namespace

class TestMyComputer : public QObject
{
    Q_OBJECT

private slots:
    void treeAtStart();
    void listsAFolderInItsOrder();
    void thumbnails();
    void aVideoFrameForAnEarlierListingIsDropped();
    void aLargeFolderShowsItsFirstScreenfulAtOnce();
    void doubleClicks_data();
    void doubleClicks();
    void aFolderNamedLikeADocumentOpensWithTheDesktop();
    void aDocumentThatCannotBeOpened();
    void keyword();
    void subfoldersOnce();
    void history();
    void backToTheFirstPosition();
    void volumesComeAndGo();
    void historyAfterAVolumeWent();
};

void TestMyComputer::treeAtStart()
{
    ComputerWorld world;
    KtMyComputer& tab = world.build();
    KtTreeWidget* tree = tab.folderTree();
    QCOMPARE(topLevelTexts(tree), (QStringList{"Desktop", "/", world.disk, world.stick}));
    QCOMPARE(tree->topLevelItem(0)->text(1), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    QCOMPARE(tree->topLevelItem(2)->text(1), world.disk);
    // The stick has the USB picture, the disks the other one.
    QVERIFY(iconImage(tree->topLevelItem(3)->icon(0)) != iconImage(tree->topLevelItem(2)->icon(0)));
    QCOMPARE(iconImage(tree->topLevelItem(1)->icon(0)), iconImage(tree->topLevelItem(2)->icon(0)));
    QCOMPARE(tab.currentPath(), QStringLiteral("/"));
    QCOMPARE(tab.resourceList()->count(), 0);
    QCOMPARE(historyKeys(tab.history()), QStringList{"/"});
    QVERIFY(!tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
}

void TestMyComputer::listsAFolderInItsOrder()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    // Names in order whatever their case; folders whose names match are listed too.
    QStringList names = shownNames(tab.resourceList());
    QCOMPARE(names.size(), 10);
    QCOMPARE(names.filter("clip", Qt::CaseInsensitive).size(), 2);
    QCOMPARE(names.filter("photo", Qt::CaseInsensitive).size(), 2);
    names.removeDuplicates();
    for (const QString& name : QStringList{"clock.swf", "dance.gif", "lesson.docx", "notes.doc", "readme.txt", "song.mp3"})
        QVERIFY2(names.contains(name), qPrintable(name));
    QCOMPARE(names.indexOf("clock.swf"), names.indexOf("dance.gif") - 1);
    QVERIFY(names.indexOf("dance.gif") < names.indexOf("lesson.docx"));
    QVERIFY(names.indexOf("readme.txt") < names.indexOf("song.mp3"));

    QListWidgetItem* item = shownItem(tab.resourceList(), "song.mp3");
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    QCOMPARE(item->data(Qt::WhatsThisRole).toString(),
             QStringLiteral("mp3;song.mp3;%1/song.mp3;KtMyComputer").arg(world.disk));
    QCOMPARE(descriptor.path, world.disk + "/song.mp3");
    QCOMPARE(item->toolTip(), QStringLiteral("song.mp3"));
    QCOMPARE(item->sizeHint(), QSize(97, 117));
    QCOMPARE(tab.currentPath(), world.disk);
}

void TestMyComputer::thumbnails()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    KtSourcesListWidget* list = tab.resourceList();
    // A picture is its own thumbnail only where its suffix is written in lower case.
    QCOMPARE(thumbnailColour(shownItem(list, "photo.jpg")), QColor("#d02020"));
    const QColor upper = thumbnailColour(shownItem(list, "PHOTO.JPG"));
    QVERIFY(upper != QColor("#d02020"));
    QCOMPARE(iconImage(shownItem(list, "PHOTO.JPG")->icon()), typeIcon(QFileInfo(world.disk + "/PHOTO.JPG")));
    // A folder shows the folder picture, not a document's.
    const QImage folder = iconImage(shownItem(list, "notes.doc")->icon());
    QCOMPARE(folder, typeIcon(QFileInfo(world.disk + "/notes.doc")));
    QVERIFY(folder != iconImage(shownItem(list, "readme.txt")->icon()));
    // Videos get their first frame when it comes; CLIP.MP4 is no video to this tab.
    QTRY_COMPARE(tab.pendingThumbnails(), 0);
    QCOMPARE(thumbnailColour(shownItem(list, "clip.mp4")), QColor(0, 160, 0));
    QVERIFY(thumbnailColour(shownItem(list, "CLIP.MP4")) != QColor(0, 160, 0));
    QCOMPARE(world.runner.calls().size(), 1);
}

void TestMyComputer::aVideoFrameForAnEarlierListingIsDropped()
{
    ComputerWorld world;
    writeDisk(world.disk);
    writeFile(world.stick + "/clip.mp4");
    std::atomic_bool release{false};
    world.runner.setBehaviour([&](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
        while (!release.load())
            QThread::msleep(2);
        QImage frame(100, 100, QImage::Format_RGB32);
        frame.fill(QColor(0, 160, 0));
        frame.save(call.arguments.last(), "PNG");
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, {}, 0);
    });
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    QCOMPARE(tab.pendingThumbnails(), 1);
    // The teacher goes on while the frame is extracted; the stick's clip has the same name.
    click(tab, world.stick);
    QCOMPARE(tab.pendingThumbnails(), 2);
    tab.keywordBox()->setText("clip");
    QCOMPARE(tab.pendingThumbnails(), 3);
    release = true;
    QTRY_COMPARE(tab.pendingThumbnails(), 0);
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"clip.mp4"});
    QCOMPARE(KtResourceDescriptor::pathOf(tab.resourceList()->item(0)), world.stick + "/clip.mp4");
    QCOMPARE(thumbnailColour(tab.resourceList()->item(0)), QColor(0, 160, 0));
}

void TestMyComputer::aLargeFolderShowsItsFirstScreenfulAtOnce()
{
    ComputerWorld world;
    // More pictures than any screen shows; each one's colour tells whose thumbnail it has.
    constexpr int kPictures = 120;
    const auto colour = [](int i) { return QColor(QColor::fromHsv(i * 3, 200, 200).rgb()); };
    for (int i = 0; i < kPictures; ++i)
        writePicture(QStringLiteral("%1/p%2.png").arg(world.disk).arg(i, 3, 10, QLatin1Char('0')), 40, 30,
                     qPrintable(colour(i).name()));
    writePicture(world.stick + "/other.png", 40, 30, "#102030");
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    KtSourcesListWidget* list = tab.resourceList();
    QCOMPARE(list->count(), kPictures);
    // The first ones have their thumbnails with the listing, the last ones not yet.
    QCOMPARE(thumbnailColour(list->item(0)), colour(0));
    QVERIFY(tab.pendingPictures() > 0);
    QVERIFY(!thumbnailColour(list->item(kPictures - 1)).isValid());
    // The rest come by themselves, each with its own picture.
    QTRY_COMPARE_WITH_TIMEOUT(tab.pendingPictures(), 0, 20000);
    for (int i = 0; i < kPictures; ++i)
        QCOMPARE(thumbnailColour(list->item(i)), colour(i));
    // A new listing before the last ones came takes the old list's waiting pictures with it.
    click(tab, world.disk);
    QVERIFY(tab.pendingPictures() > 0);
    click(tab, world.stick);
    QCOMPARE(tab.pendingPictures(), 0);
    QCOMPARE(thumbnailColour(list->item(0)), QColor("#102030"));
}

void TestMyComputer::doubleClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("insertion");
    QTest::addColumn<QString>("started");
    QTest::newRow("picture") << "photo.jpg" << "image photo.jpg 0,0" << "";
    QTest::newRow("a picture in capitals is still inserted") << "PHOTO.JPG" << "image PHOTO.JPG 0,0" << "";
    QTest::newRow("animated picture") << "dance.gif" << "gif dance.gif 0,0" << "";
    QTest::newRow("sound") << "song.mp3" << "audio song.mp3 0,0" << "";
    QTest::newRow("Flash") << "clock.swf" << "flash clock.swf" << "";
    QTest::newRow("film: the media player") << "clip.mp4" << "" << "start VrMediaplayer -mediapath %1/clip.mp4 -autostart";
    QTest::newRow("CLIP.MP4 is a picture to this tab") << "CLIP.MP4" << "image CLIP.MP4 0,0" << "";
    QTest::newRow("document: the desktop's program") << "lesson.docx" << "" << "open %1/lesson.docx ";
}

void TestMyComputer::doubleClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, insertion);
    QFETCH(QString, started);
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    QListWidgetItem* item = shownItem(tab.resourceList(), name);
    QVERIFY(item);
    tab.onListItemDoubleClicked(item);
    QCOMPARE(world.modes.calls, insertion.isEmpty() ? QStringList{} : QStringList{insertion});
    QStringList starts;
    for (const auto& call : world.starter.calls)
        starts << call.kind + ' ' + QFileInfo(call.program).baseName() + ' ' + call.arguments.join(' ');
    if (!started.isEmpty() && started.startsWith("open"))
        QCOMPARE(world.starter.calls.value(0).program, world.disk + "/lesson.docx");
    QCOMPARE(starts.size(), started.isEmpty() ? 0 : 1);
    if (started.startsWith("start"))
        QCOMPARE(starts.value(0), started.arg(world.disk));
    QVERIFY(!modalDialogOpen);
}

void TestMyComputer::aFolderNamedLikeADocumentOpensWithTheDesktop()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    QListWidgetItem* folder = shownItem(tab.resourceList(), "notes.doc");
    QVERIFY(folder);
    QCOMPARE(KtResourceDescriptor::fromItem(folder).kind, QStringLiteral("doc"));
    tab.onListItemDoubleClicked(folder);
    QCOMPARE(world.starter.calls.size(), 1);
    QCOMPARE(world.starter.calls.at(0).kind, QStringLiteral("open"));
    QCOMPARE(world.starter.calls.at(0).program, world.disk + "/notes.doc");
    QVERIFY(world.tools.calls.isEmpty());
    QVERIFY(!modalDialogOpen);
}

void TestMyComputer::aDocumentThatCannotBeOpened()
{
    ComputerWorld world;
    writeDisk(world.disk);
    world.starter.failWith = "no program for this file";
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    MessageBoxAnswers answers({QMessageBox::Ok});
    tab.onListItemDoubleClicked(shownItem(tab.resourceList(), "readme.txt"));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.at(0).contains("Failed to open this file. Please check  if this file exists."));
    QVERIFY(answers.texts.at(0).contains("Open File"));
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    QVERIFY(!modalDialogOpen);
    // The tool programs' windows stay out of the box's way while it is open.
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
}

void TestMyComputer::keyword()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    const QStringList all = shownNames(tab.resourceList());
    tab.keywordBox()->setText("O");
    QStringList expected;
    for (const QString& name : all)
        if (name.contains('o', Qt::CaseInsensitive))
            expected << name;
    QVERIFY(expected.size() >= 5);
    QCOMPARE(shownNames(tab.resourceList()), expected);
    QCOMPARE(tab.searchButton()->icon().pixmap(28).toImage(), QIcon(":/svg/images/svg/close.svg").pixmap(28).toImage());
    tab.keywordBox()->setText("Ph");
    QCOMPARE(shownNames(tab.resourceList()).size(), 2);
    tab.keywordBox()->clear();
    QCOMPARE(tab.resourceList()->count(), 0);
    // The button in the box clears the list also when there is no keyword.
    click(tab, world.disk);
    QVERIFY(tab.resourceList()->count() > 0);
    tab.searchButton()->click();
    QCOMPARE(tab.resourceList()->count(), 0);
    QCOMPARE(tab.keywordBox()->text(), QString());
}

void TestMyComputer::subfoldersOnce()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    click(tab, world.disk);
    QTreeWidgetItem* disk = entry(tab.folderTree(), world.disk);
    QStringList children;
    for (int row = 0; row < disk->childCount(); ++row)
        children << disk->child(row)->text(0);
    QCOMPARE(children, (QStringList{"Apples", "bananas", "Cherries", "notes.doc"}));
    QCOMPARE(disk->child(0)->text(1), world.disk + "/Apples");
    QVERIFY(disk->isExpanded());
    // Read once: a folder made later is not added by the next click.
    QDir().mkpath(world.disk + "/Dates");
    disk->setExpanded(false);
    click(tab, world.disk);
    QCOMPARE(disk->childCount(), 4);
    QVERIFY(disk->isExpanded());
}

void TestMyComputer::history()
{
    ComputerWorld world;
    writeDisk(world.disk);
    KtMyComputer& tab = world.build();
    const QString a = world.disk + "/Apples";
    const QString b = world.disk + "/bananas";
    const QString c = world.disk + "/Cherries";
    click(tab, world.disk);
    click(tab, world.disk);
    QCOMPARE(historyKeys(tab.history()), (QStringList{"/", world.disk}));
    click(tab, a);
    click(tab, b);
    click(tab, c);
    QVERIFY(tab.backButton()->isEnabled());
    tab.backButton()->click();
    tab.backButton()->click();
    QCOMPARE(tab.currentPath(), a);
    QCOMPARE(tab.folderTree()->currentItem(), entry(tab.folderTree(), a));
    QVERIFY(tab.forwardButton()->isEnabled());
    // A click continues from the last position: nothing is cut.
    click(tab, world.disk + "/notes.doc");
    QCOMPARE(historyKeys(tab.history()), (QStringList{"/", world.disk, a, b, c, world.disk + "/notes.doc"}));
    QCOMPARE(tab.history().position(), 6);
    QVERIFY(tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
    tab.backButton()->click();
    QCOMPARE(tab.currentPath(), c);
    tab.forwardButton()->click();
    QCOMPARE(tab.currentPath(), world.disk + "/notes.doc");
    QVERIFY(!tab.forwardButton()->isEnabled());

    // A folder deleted meanwhile: the step keeps the list as it was.
    QVERIFY(QDir(c).removeRecursively());
    const QStringList shown = shownNames(tab.resourceList());
    tab.backButton()->click();
    QCOMPARE(tab.currentPath(), c);
    QCOMPARE(shownNames(tab.resourceList()), shown);

    // A reset (the panel hides) starts again at the folder shown now.
    tab.resetHistory();
    QCOMPARE(historyKeys(tab.history()), QStringList{c});
    QVERIFY(!tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
}

void TestMyComputer::backToTheFirstPosition()
{
    ComputerWorld world;
    writeDisk(world.disk);
    writePicture(world.stick + "/sun.png", 10, 10, "#f0c000");
    KtMyComputer& tab = world.build();
    tab.resetHistory();
    click(tab, world.stick);
    tab.resetHistory();   // the panel hid while the stick was shown
    click(tab, world.disk);
    QCOMPARE(shownNames(tab.resourceList()).size(), 10);
    tab.backButton()->click();
    QCOMPARE(tab.history().position(), 1);
    QCOMPARE(tab.currentPath(), world.stick);
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"sun.png"});
    QCOMPARE(tab.folderTree()->currentItem(), nullptr);
    QVERIFY(!tab.backButton()->isEnabled());
}

void TestMyComputer::volumesComeAndGo()
{
    ComputerWorld world;
    KtMyComputer& tab = world.build();
    const QString mounted = world.dir.filePath("new stick");
    QDir().mkpath(mounted);
    world.watcher.announceVolume(true, mounted);
    QCOMPARE(topLevelTexts(tab.folderTree()).last(), mounted);
    QCOMPARE(tab.folderTree()->topLevelItem(4)->text(1), mounted);
    // Always the USB picture.
    QCOMPARE(iconImage(tab.folderTree()->topLevelItem(4)->icon(0)), iconImage(tab.folderTree()->topLevelItem(3)->icon(0)));
    world.watcher.announceVolume(false, mounted);
    QCOMPARE(topLevelTexts(tab.folderTree()), (QStringList{"Desktop", "/", world.disk, world.stick}));

    // A volume already in the tree gets a second entry; its removal deletes neither.
    world.watcher.announceVolume(true, world.stick);
    QCOMPARE(topLevelTexts(tab.folderTree()), (QStringList{"Desktop", "/", world.disk, world.stick, world.stick}));
    world.watcher.announceVolume(false, world.stick);
    QCOMPARE(topLevelTexts(tab.folderTree()).count(world.stick), 2);
    // An unknown volume's removal changes nothing; the list and the history neither.
    world.watcher.announceVolume(false, "/media/never");
    QCOMPARE(tab.folderTree()->topLevelItemCount(), 5);
    QCOMPARE(historyKeys(tab.history()), QStringList{"/"});
}

// The history keeps paths: a step onto a volume unmounted meanwhile makes no entry current (it
// used to make the deleted entry current) and the entry of a path the tree still has is found.
void TestMyComputer::historyAfterAVolumeWent()
{
    ComputerWorld world;
    writeDisk(world.disk);
    const QString mounted = world.dir.filePath("camera card");
    QDir().mkpath(mounted + "/DCIM");
    KtMyComputer& tab = world.build();
    world.watcher.announceVolume(true, mounted);
    click(tab, mounted);
    click(tab, mounted + "/DCIM");
    click(tab, world.disk);
    world.watcher.announceVolume(false, mounted);
    QVERIFY(!entry(tab.folderTree(), mounted));
    tab.backButton()->click();
    QCOMPARE(tab.currentPath(), mounted + "/DCIM");
    QCOMPARE(tab.folderTree()->currentItem(), nullptr);
    tab.backButton()->click();
    QCOMPARE(tab.folderTree()->currentItem(), nullptr);
    tab.forwardButton()->click();
    tab.forwardButton()->click();
    QCOMPARE(tab.folderTree()->currentItem(), entry(tab.folderTree(), world.disk));
    // The tree is whole and usable.
    click(tab, world.disk + "/Apples");
    QCOMPARE(tab.currentPath(), world.disk + "/Apples");
    QCOMPARE(tab.history().count(), 5);
}

KT_TEST(TestMyComputer)
#include "TestMyComputer.moc"
