// The Personal tab's folders and files: the store made at the first start and the tree read from
// it, each kind's thumbnail and double click, shortcuts, selecting and deleting files (in use,
// hidden, failing, through a link, with a ";" in the name), the back and forward history, the
// keyword filter, and a file saved into the store by the save-to-library dialog.

#include "ktpageresourcewidget/tests/PersonalWorld.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "ktpageresourcewidget/KtMySourcesItem.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktpageresourcewidget/KtSavetoResources.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "KtGuiWidget/KtToolButton.h"

#include "platform/ShellLinks.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Finds an item by its tooltip, which holds the shown file name. The match is exact and
// case-sensitive, and the first row wins. Returns null when the name is not listed, which the
// tests use as a failed lookup.
QListWidgetItem* listed(const QListWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->toolTip() == name)
            return list->item(row);
    return nullptr;
}

// Gives the thumbnail widget set on the named item, or null when the name is not listed or the
// row's widget is of another class. Most callers dereference the result at once, so a missing name
// there ends the run with a crash instead of a failed check.
KtMySourcesItem* widgetOf(const QListWidget* list, const QString& name)
{
    QListWidgetItem* item = listed(list, name);
    return item ? qobject_cast<KtMySourcesItem*>(list->itemWidget(item)) : nullptr;
}

// Calls the click slot directly, without a mouse event, so the tab need not be shown. QVERIFY2
// returns from this helper only: if the folder is missing, the failure is recorded but the calling
// test runs on.
void open(KtMySources& tab, const QString& relative)
{
    QTreeWidgetItem* item = folderItem(tab, relative);
    QVERIFY2(item, qPrintable(relative));
    tab.onTreeWidgetItemClicked(item, 0);
}

// Adds the named files to the selection and leaves other items as they are, so a second call
// extends the first. At the first name that is not listed it stops, later names stay unselected,
// and the calling test still continues.
void select(const QListWidget* list, const QStringList& names)
{
    for (const QString& name : names) {
        KtMySourcesItem* widget = widgetOf(list, name);
        QVERIFY2(widget, qPrintable(name));
        widget->setSelected(true);
    }
}

} // namespace

// Each test builds its own PersonalWorld, so no files, history or recorded calls carry over from
// one to the next. Qt Test runs the private slots in the order declared here; the slot ending in
// _data is no test itself but supplies the rows for the test of the same name.
class TestMySources : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void treeFromDisk();
    void thumbnailsAndDoubleClicks_data();
    void thumbnailsAndDoubleClicks();
    void videoFrameComesLater();
    void shortcuts();
    void deletingSelectedFiles();
    void selectAllThenAnotherFolder();
    void deletionThroughALinkKeepsItsTarget();
    void failedDeletionKeepsTheItem();
    void semicolonInAName();
    void history();
    void keywordFilter();
    void savedToTheLibrary();
};

void TestMySources::firstStart()
{
    PersonalWorld world;
    // The root path ends with a separator, so folder names are appended to it directly. It must
    // not exist yet: only then do the checks after buildPersonal() prove that building the tab
    // made both folders.
    const QString root = KtMySources::rootFolder();
    QVERIFY(!QFileInfo::exists(root));
    AnsweredMySources& tab = world.buildPersonal();
    QVERIFY(QFileInfo(root + "My Resource").isDir());
    QVERIFY(QFileInfo(root + "Camera").isDir());
    QCOMPARE(topFolders(tab.folderTree()), (QStringList{"My Resource", "Camera"}));
    // Column 0 of a tree item holds the shown name and column 1 the full path on disk. The two can
    // differ, for instance when the system folders' names are translated.
    QCOMPARE(tab.folderTree()->topLevelItem(1)->text(1), root + "Camera");
    // Nothing is current, the list is empty, the history holds one empty entry.
    QCOMPARE(tab.currentFolderPath(), QString());
    QCOMPARE(tab.fileList()->count(), 0);
    QCOMPARE(tab.history().count(), 1);
    QVERIFY(!tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
}

void TestMySources::treeFromDisk()
{
    PersonalWorld world;
    PersonalWorld::store("Camera/shot.png", "red");
    PersonalWorld::store("Units/Fractions/Halves/a.png", "red");
    PersonalWorld::store("Units/.hidden/b.png", "red");
    QDir().mkpath(KtMySources::rootFolder() + "Zoo");
    QTemporaryDir outside;
    QVERIFY(QFile::link(outside.path(), KtMySources::rootFolder() + "Linked"));
    AnsweredMySources& tab = world.buildPersonal();
    // "Camera" on disk shows once, as the system folder; links and hidden folders are no items.
    QStringList tops = topFolders(tab.folderTree());
    QCOMPARE(tops.mid(0, 2), (QStringList{"My Resource", "Camera"}));
    tops = tops.mid(2);
    // Only the two system folders have a checked place, at the top. The others are sorted here so
    // that the test does not depend on the order in which the disk yields them.
    tops.sort();
    QCOMPARE(tops, (QStringList{"Units", "Zoo"}));
    QTreeWidgetItem* halves = folderItem(tab, "Units/Fractions/Halves");
    QVERIFY(halves);
    QCOMPARE(halves->parent(), folderItem(tab, "Units/Fractions"));
    // On disk Units has two sub-folders, Fractions and .hidden; a count of one shows that the
    // hidden one was left out below the top level too.
    QCOMPARE(folderItem(tab, "Units")->childCount(), 1);
    QVERIFY(!folderItem(tab, "Linked"));
}

// One row per kind of file. The picture column takes what pictureKind() answers: the name of a
// stock picture, "empty", or the colour of the file's own picture. The action column names the
// receiver first: "player" for a started player, otherwise the call recorded by the modes, with
// its file name and, for some kinds, a position.
void TestMySources::thumbnailsAndDoubleClicks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("action");  // what the double click did; "" for nothing
    QTest::newRow("no suffix: music picture, played") << "bell" << "Music" << "player bell";
    QTest::newRow("rm: a video") << "clip.rm" << "Movie" << "player clip.rm";
    QTest::newRow("mid: a sound") << "tune.mid" << "Music" << "audio tune.mid 0,0";
    QTest::newRow("wav") << "ring.wav" << "Music" << "audio ring.wav 0,0";
    QTest::newRow("doc: the music picture") << "report.doc" << "Music" << "";
    QTest::newRow("docx") << "report.docx" << "Music" << "";
    QTest::newRow("ppt: the film picture") << "slides.ppt" << "Movie" << "";
    QTest::newRow("pptx: an empty picture") << "slides.pptx" << "empty" << "";
    QTest::newRow("app: an empty picture") << "tool.app" << "empty" << "";
    QTest::newRow("txt: the Flash picture") << "notes.txt" << "Flash" << "";
    QTest::newRow("swf") << "clock.swf" << "Flash" << "flash clock.swf";
    QTest::newRow("png: its own picture") << "photo.png" << "#ff0000" << "image photo.png 0,0";
    QTest::newRow("gif: an animated picture") << "anim.gif" << "#ff0000" << "gif anim.gif 0,0";
    QTest::newRow("GIF") << "ANIM.GIF" << "#ff0000" << "gif ANIM.GIF 0,0";
    // Case matters for films but not for animations: "GIF" is handled like "gif", while "MP4" is
    // not taken for a film and falls through to the picture kind. The file is stored without a
    // colour, so its thumbnail comes out empty.
    QTest::newRow("MP4 is a picture: empty") << "CLIP.MP4" << "empty" << "image CLIP.MP4 0,0";
}

void TestMySources::thumbnailsAndDoubleClicks()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(QString, action);
    PersonalWorld world;
    // Decides which files are stored with a red picture. The gif test ignores case for the sake of
    // ANIM.GIF, whose row expects #ff0000; a row for an upper-case PNG would need the same for
    // png.
    const bool isPicture = file.endsWith("png") || file.endsWith("gif", Qt::CaseInsensitive);
    const QString path = PersonalWorld::store("My Resource/" + file, isPicture ? "red" : nullptr);
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "My Resource");
    QListWidgetItem* item = listed(tab.fileList(), file);
    QVERIFY(item);
    QCOMPARE(KtResourceDescriptor::pathOf(item), path);
    // The descriptor is suffix, name, path and source, joined by ";". The suffix keeps its case
    // and may be empty: "ANIM.GIF" starts with "GIF;ANIM.GIF;" and "bell" with ";bell;".
    QCOMPARE(item->data(KtResourceDescriptor::kDescriptorRole).toString(),
             QFileInfo(file).suffix() + ";" + file + ";" + path + ";KtMySources");
    QCOMPARE(item->sizeHint(), QSize(97, 117));
    QCOMPARE(pictureKind(widgetOf(tab.fileList(), file)->pixmap()), picture);
    tab.onListItemDoubleClicked(item);
    // Reduces what happened to one text. A started player replaces whatever the modes recorded;
    // its second argument is the media path, so clip.rm gives "player clip.rm". value(1) yields an
    // empty string if the arguments are too few, which fails the comparison instead of stopping
    // the run.
    QString done = world.modes.calls.join(',');
    if (!world.starter.calls.isEmpty())
        done = "player " + QFileInfo(world.starter.calls.first().arguments.value(1)).fileName();
    QCOMPARE(done, action);
    // Films and sounds played from here are in use.
    QCOMPARE(tab.mySourcesPaths().contains(path), action.startsWith("player") || action.startsWith("audio"));
}

// A film first gets the stock picture, and its own frame replaces that later. The first check
// therefore comes straight after the click, and the second uses QTRY_COMPARE, which keeps events
// running and looks the widget up afresh on each try.
void TestMySources::videoFrameComesLater()
{
    PersonalWorld world;
    const QString film = PersonalWorld::store("My Resource/film.mp4");
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "My Resource");
    QCOMPARE(pictureKind(widgetOf(tab.fileList(), "film.mp4")->pixmap()), QString("Movie"));
    QTRY_COMPARE(pictureKind(widgetOf(tab.fileList(), "film.mp4")->pixmap()), QString("frame"));
    QVERIFY(world.ffmpeg.calls().first().arguments.join(' ').contains(film));
    // Listed again, the frame is known: no second probe.
    tab.refreshCurrentFolder();
    QCOMPARE(pictureKind(widgetOf(tab.fileList(), "film.mp4")->pixmap()), QString("frame"));
    // The count covers the whole test: one call for the first listing and none for the refresh. A
    // second call would mean that the frame was not kept between listings.
    QCOMPARE(world.ffmpeg.calls().size(), 1);
}

void TestMySources::shortcuts()
{
    PersonalWorld world;
    QTemporaryDir outside;
    const QString target = outside.filePath("clip.mp4");
    writeFile(target);
    const QString lesson = outside.filePath("lesson.txt");
    writeFile(lesson);
    QDir().mkpath(KtMySources::rootFolder() + "Links");
    const QString clipLink = KtMySources::rootFolder() + "Links/clip.mp4.lnk";
    // Named unlike its target on purpose. The list shows "notes", the link's name without ".lnk",
    // while the double click passes on lesson.txt. Neither rule for plain files applies here: a
    // name without a suffix would give the music picture, and a txt file the Flash one.
    const QString notesLink = KtMySources::rootFolder() + "Links/notes.lnk";
    QVERIFY(Platform::shellLinks().create(target, clipLink));
    QVERIFY(Platform::shellLinks().create(lesson, notesLink));
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "Links");
    QCOMPARE(listedNames(tab.fileList()), (QStringList{"clip.mp4", "notes"}));
    QListWidgetItem* clip = listed(tab.fileList(), "clip.mp4");
    // A shortcut's descriptor has one field more than a plain file's: the target comes first, then
    // the link itself. pathOf() answers with the target, so playing and dragging work on the film,
    // while deleting has to work on the link.
    QCOMPARE(clip->data(KtResourceDescriptor::kDescriptorRole).toString(),
             "mp4;clip.mp4;" + target + ";" + clipLink + ";KtMySources");
    QCOMPARE(KtResourceDescriptor::pathOf(clip), target);
    // The target's first frame.
    QTRY_COMPARE(pictureKind(widgetOf(tab.fileList(), "clip.mp4")->pixmap()), QString("frame"));
    QVERIFY(world.ffmpeg.calls().first().arguments.join(' ').contains(target));
    tab.onListItemDoubleClicked(clip);
    QCOMPARE(world.starter.calls.size(), 1);
    QCOMPARE(world.starter.calls[0].arguments, (QStringList{"-mediapath", target, "-autostart"}));
    // notes: the picture row, an empty picture; the double click hands the target on.
    QCOMPARE(pictureKind(widgetOf(tab.fileList(), "notes")->pixmap()), QString("empty"));
    tab.onListItemDoubleClicked(listed(tab.fileList(), "notes"));
    QCOMPARE(world.modes.calls, QStringList{"image lesson.txt 0,0"});
    // The drag carries the target.
    KtSourcesListWidget* list = tab.fileList();
    // The list is not shown in this test, so it is given a size large enough for the centre of the
    // item to lie inside the viewport, where the press has to land. The press comes before
    // createResourceMimeData() because it tells the list which item is dragged.
    list->resize(400, 400);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(clip).center());
    QPixmap dragPicture;
    // No QDrag is started here to take over the data, so the test owns it and must free it.
    std::unique_ptr<QMimeData> data(list->createResourceMimeData(dragPicture));
    QCOMPARE(KtResourceDrag::textsFromMimeData(data.get(), KtResourceDrag::kMovieFormat, 1), QStringList{target});
    QVERIFY(!dragPicture.isNull());
    // Deleting the shortcut removes the link, never the film (played, so in use).
    select(tab.fileList(), {"clip.mp4"});
    tab.on_delFileBtn_slot();
    // isSymLink() looks at the link itself, whereas exists() follows it and would answer for the
    // target.
    QVERIFY(!QFileInfo(clipLink).isSymLink());
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(listedNames(tab.fileList()), QStringList{"notes"});
    QCOMPARE(tab.dialogs, QStringList());
}

void TestMySources::deletingSelectedFiles()
{
    PersonalWorld world;
    const QString bell = PersonalWorld::store("My Resource/bell.mp3");
    const QString gong = PersonalWorld::store("My Resource/gong.wav");
    PersonalWorld::store("My Resource/a.png", "red");
    PersonalWorld::store("My Resource/b.png", "blue");
    PersonalWorld::store("My Resource/keep.png", "blue");
    PersonalWorld::store("My Resource/.hidden.png", "blue");
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "My Resource");
    // Hidden files are not listed.
    QCOMPARE(listedNames(tab.fileList()), (QStringList{"a.png", "b.png", "bell.mp3", "gong.wav", "keep.png"}));
    // Two sounds on the board: both stay, the message comes once, the other selected files go.
    tab.onListItemDoubleClicked(listed(tab.fileList(), "bell.mp3"));
    // Marks gong.wav as in use without playing it. With bell.mp3, marked by its double click, two
    // of the four selected files are refused, which is what it takes to show that the message
    // comes once and not per file.
    tab.addMySourcesPath(gong);
    select(tab.fileList(), {"bell.mp3", "gong.wav", "a.png", "b.png"});
    tab.on_delFileBtn_slot();
    QCOMPARE(tab.dialogs, QStringList{"message Delete: Resources occupied, can not be deleted. | visible 0 | modal 1"});
    // The tools are hidden before the message and shown again after it. A single pair confirms
    // that only one dialog was opened for the two refused files.
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
    QCOMPARE(listedNames(tab.fileList()), (QStringList{"bell.mp3", "gong.wav", "keep.png"}));
    QVERIFY(QFileInfo::exists(bell));
    QVERIFY(!QFileInfo::exists(KtMySources::rootFolder() + "My Resource/a.png"));
    QVERIFY(!modalDialogOpen);
    // Select all in a folder with nothing in use: every file and item goes, without a message.
    tab.dialogs.clear();
    // These files are written after the tab was built. Opening the folder reads the disk at that
    // moment, so they are listed nevertheless.
    PersonalWorld::store("Camera/c.png", "red");
    PersonalWorld::store("Camera/d.mp3");
    open(tab, "Camera");
    tab.selectAllButton()->click();
    tab.deleteFilesButton()->click();
    QCOMPARE(tab.fileList()->count(), 0);
    QCOMPARE(tab.dialogs, QStringList());
    QCOMPARE(QDir(KtMySources::rootFolder() + "Camera").entryList(QDir::Files), QStringList());
    // The hidden file was neither listed nor removed.
    QVERIFY(QFileInfo::exists(KtMySources::rootFolder() + "My Resource/.hidden.png"));
}

void TestMySources::selectAllThenAnotherFolder()
{
    PersonalWorld world;
    PersonalWorld::store("My Resource/a.png", "red");
    PersonalWorld::store("My Resource/b.png", "red");
    PersonalWorld::store("Camera/c.png", "red");
    PersonalWorld::store("Camera/d.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "My Resource");
    // Reads the selection from the widgets on every call, in list order. The widgets are not
    // checked for null, which holds because the names come from the same list just before.
    const auto selected = [&] {
        QStringList names;
        for (const QString& name : listedNames(tab.fileList()))
            if (widgetOf(tab.fileList(), name)->isSelected())
                names << name;
        return names;
    };
    // The icon is copied before the first press. QIcon has no comparison operator, so a changed
    // cacheKey() serves to show that the button got another icon.
    const QIcon normal = tab.selectAllButton()->icon();
    tab.selectAllButton()->click();
    QCOMPARE(selected(), (QStringList{"a.png", "b.png"}));
    QVERIFY(tab.selectAllButton()->icon().cacheKey() != normal.cacheKey());
    // Another folder's items come unselected; the button stays pressed: its next press deselects.
    open(tab, "Camera");
    QCOMPARE(selected(), QStringList());
    tab.selectAllButton()->click();
    QCOMPARE(selected(), QStringList());
    // Third press: the first selected all in My Resource, the second released the button and left
    // Camera unselected, so this one selects again and reaches the items now listed.
    tab.selectAllButton()->click();
    QCOMPARE(selected(), (QStringList{"c.png", "d.png"}));
    // A single item toggles with a left release on it.
    KtMySourcesItem* item = widgetOf(tab.fileList(), "c.png");
    // mouseClick() sends press and release to the item's widget. The left one turns c.png off and
    // leaves d.png; the right one below must change nothing.
    QTest::mouseClick(item, Qt::LeftButton);
    QCOMPARE(selected(), QStringList{"d.png"});
    QTest::mouseClick(item, Qt::RightButton);
    QCOMPARE(selected(), QStringList{"d.png"});
}

void TestMySources::deletionThroughALinkKeepsItsTarget()
{
    PersonalWorld world;
    QTemporaryDir outside;
    // This picture lies outside the store and is reachable only through the link Links/outside. A
    // recursive deletion that stepped into linked folders would remove it.
    writePicture(outside.filePath("keep.png"), 10, 10, "red");
    PersonalWorld::store("Links/own.png", "red");
    QVERIFY(QFile::link(outside.path(), KtMySources::rootFolder() + "Links/outside"));
    // A dangling shortcut goes with its folder too.
    QVERIFY(QFile::link(outside.filePath("gone.png"), KtMySources::rootFolder() + "Links/gone.png.lnk"));
    AnsweredMySources& tab = world.buildPersonal();
    // The delete slot works on the tree's current item, so the folder is made current first. No
    // answer is queued for the question, and the deletion goes ahead as if OK had been pressed.
    tab.folderTree()->setCurrentItem(folderItem(tab, "Links"));
    tab.on_Delete_slot();
    QCOMPARE(tab.dialogs, QStringList{"message Tip: Are you sure you want to delete this folder? | visible 0 | modal 1"});
    QVERIFY(!QFileInfo::exists(KtMySources::rootFolder() + "Links"));
    QVERIFY(!folderItem(tab, "Links"));
    QVERIFY(QFileInfo::exists(outside.filePath("keep.png")));
}

void TestMySources::failedDeletionKeepsTheItem()
{
    PersonalWorld world;
    PersonalWorld::store("Shared/.settings", "red");
    PersonalWorld::store("Shared/a.png", "red");
    const QString locked = PersonalWorld::store("Locked/b.png", "red");
    PersonalWorld::store("Locked/c.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    // A hidden file stays: the folder stays, with its item, and the teacher is told.
    tab.folderTree()->setCurrentItem(folderItem(tab, "Shared"));
    tab.on_Delete_slot();
    // The first dialog is the question whether to delete, the second the report of the failure.
    // The folder's visible file is gone by then: a deletion that fails in part does not bring back
    // what it already removed.
    QCOMPARE(tab.dialogs.size(), 2);
    QCOMPARE(tab.dialogs[1], QString("message Tip: Some resources could not be deleted. | visible 0 | modal 1"));
    QVERIFY(folderItem(tab, "Shared"));
    QVERIFY(!QFileInfo::exists(KtMySources::rootFolder() + "Shared/a.png"));
    QVERIFY(QFileInfo::exists(KtMySources::rootFolder() + "Shared/.settings"));
    // Only the rest of the test depends on file permissions, so the check stands here and not at
    // the top: the part with the hidden file runs for the superuser as well.
    if (geteuid() == 0)
        QSKIP("The superuser deletes files from read-only folders.");
    // Files of a read-only folder keep their items; one message for the deletion.
    QFile::setPermissions(QFileInfo(locked).path(), QFile::ReadOwner | QFile::ExeOwner);
    // Removing a file needs write permission on its folder, so the folder must be writable again
    // before anything can clean up. The guard does this even when a failed check returns early,
    // and since it is declared after the world, it runs before the world is destroyed.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(QFileInfo(locked).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    open(tab, "Locked");
    tab.dialogs.clear();
    select(tab.fileList(), {"b.png", "c.png"});
    tab.on_delFileBtn_slot();
    QCOMPARE(tab.dialogs, QStringList{"message Delete: Some resources could not be deleted. | visible 0 | modal 1"});
    QCOMPARE(listedNames(tab.fileList()), (QStringList{"b.png", "c.png"}));
    // The folder itself: its item stays, one message after the question.
    tab.dialogs.clear();
    tab.folderTree()->setCurrentItem(folderItem(tab, "Locked"));
    tab.on_Delete_slot();
    QCOMPARE(tab.dialogs.size(), 2);
    QVERIFY(tab.dialogs[1].startsWith("message Tip: Some resources could not be deleted."));
    QVERIFY(folderItem(tab, "Locked"));
}

void TestMySources::semicolonInAName()
{
    PersonalWorld world;
    // The name contains the descriptor's own separator. Split at ";", "png;a;b.png;..." gives
    // "png", "a" and "b.png", so code that counts fields would find "b.png" where the path should
    // be, and as a relative path that means a file in the working folder.
    const QString odd = PersonalWorld::store("My Resource/a;b.png", "red");
    // A file that a piece of the name could point at, in the working folder.
    QTemporaryDir work;
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    // Declared after the temporary folder, so it runs first: the process leaves the folder before
    // it is removed, also when a check fails. Later tests then start from the usual working
    // folder.
    const auto back = qScopeGuard([&] { QDir::setCurrent(cwd); });
    // Blue, where the stored file is red: a thumbnail read from the wrong file would show in the
    // colour check below.
    writePicture(work.filePath("b.png"), 10, 10, "blue");
    AnsweredMySources& tab = world.buildPersonal();
    open(tab, "My Resource");
    QListWidgetItem* item = listed(tab.fileList(), "a;b.png");
    // The descriptor as it always was; the thumbnail, double click and drag read the path role.
    QCOMPARE(item->data(KtResourceDescriptor::kDescriptorRole).toString(), "png;a;b.png;" + odd + ";KtMySources");
    QCOMPARE(pictureKind(widgetOf(tab.fileList(), "a;b.png")->pixmap()), QString("#ff0000"));
    tab.onListItemDoubleClicked(item);
    QCOMPARE(world.modes.calls, QStringList{"image a;b.png 0,0"});
    KtSourcesListWidget* list = tab.fileList();
    list->resize(400, 400);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QPixmap picture;
    std::unique_ptr<QMimeData> data(list->createResourceMimeData(picture));
    // A picture's drag is read back as two texts, path and suffix, where the film's drag in
    // shortcuts() is read as one. The path arrives whole, with its ";".
    QCOMPARE(KtResourceDrag::textsFromMimeData(data.get(), KtResourceDrag::kImageFormat, 2), (QStringList{odd, "png"}));
    // The deletion removes that file, and nothing the name's pieces name.
    select(tab.fileList(), {"a;b.png"});
    tab.on_delFileBtn_slot();
    QVERIFY(!QFileInfo::exists(odd));
    QVERIFY(QFileInfo::exists(work.filePath("b.png")));
    QCOMPARE(tab.fileList()->count(), 0);
}

void TestMySources::history()
{
    PersonalWorld world;
    // Each folder holds one file named after it, so the listed name tells which folder is shown.
    for (const char* folder : {"A", "B", "C"})
        PersonalWorld::store(QString(folder) + "/" + folder + ".png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    // Back from the first folder visited shows the empty entry.
    open(tab, "A");
    QVERIFY(tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
    tab.backButton()->click();
    QCOMPARE(tab.fileList()->count(), 0);
    QVERIFY(!tab.backButton()->isEnabled());
    QVERIFY(tab.forwardButton()->isEnabled());
    // The empty entry stands for no folder at all, so going back to it also clears the tree's
    // current item; going forward sets it again.
    QVERIFY(!tab.folderTree()->currentItem());
    tab.forwardButton()->click();
    QCOMPARE(listedNames(tab.fileList()), QStringList{"A.png"});
    QCOMPARE(tab.folderTree()->currentItem(), folderItem(tab, "A"));
    // A, B, back, C: the empty entry, A, B, C; C is current and forward disabled.
    open(tab, "B");
    tab.backButton()->click();
    QCOMPARE(listedNames(tab.fileList()), QStringList{"A.png"});
    // Opening a folder after going back adds it at the end and drops nothing. The entries are "",
    // A and B with A current at position 2; C becomes entry 4, and B stays at 3.
    open(tab, "C");
    QStringList keys;
    // Positions in the history count from 1. The first key is empty, and so is its file name,
    // which gives the leading "" in the expected list.
    for (int position = 1; position <= tab.history().count(); ++position)
        keys << QFileInfo(tab.history().at(position).key).fileName();
    QCOMPARE(keys, (QStringList{"", "A", "B", "C"}));
    QCOMPARE(tab.history().position(), 4);
    QVERIFY(!tab.forwardButton()->isEnabled());
    // From position 4 one step back is position 3, which is B, although A was shown when C was
    // opened: the history follows its entries, not the order of visits.
    tab.backButton()->click();
    QCOMPARE(listedNames(tab.fileList()), QStringList{"B.png"});
    QCOMPARE(tab.folderTree()->currentItem(), folderItem(tab, "B"));
    // Reset when the panel hides: the current folder alone; the list stays.
    tab.resetHistory();
    QCOMPARE(tab.history().count(), 1);
    QCOMPARE(tab.history().current().key, KtMySources::rootFolder() + "B");
    QCOMPARE(listedNames(tab.fileList()), QStringList{"B.png"});
    QVERIFY(!tab.backButton()->isEnabled());
}

void TestMySources::keywordFilter()
{
    PersonalWorld world;
    PersonalWorld::store("My Resource/photo.png", "red");
    PersonalWorld::store("My Resource/song.mp3");
    PersonalWorld::store("My Resource/Sub/photo2.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    // Before any folder was chosen nothing is found.
    tab.keywordEdit()->setText("PNG");
    // The filter looks through the current folder, and none is current yet, so even a keyword that
    // fits stored files lists nothing.
    QCOMPARE(tab.fileList()->count(), 0);
    tab.keywordEdit()->clear();
    open(tab, "My Resource");
    tab.keywordEdit()->setText("PNG");
    // The current folder only, ignoring case.
    QCOMPARE(listedNames(tab.fileList()), QStringList{"photo.png"});
    // Clearing the keyword empties the list; a refresh lists everything again.
    tab.keywordEdit()->clear();
    QCOMPARE(tab.fileList()->count(), 0);
    tab.refreshCurrentFolder();
    // photo.png and song.mp3. The sub-folder is shown in the tree only and does not count as an
    // item here.
    QCOMPARE(tab.fileList()->count(), 2);
    tab.keywordEdit()->setText("song");
    QCOMPARE(listedNames(tab.fileList()), QStringList{"song.mp3"});
    // With a keyword entered, the button clears the field. That empties the list in the same way
    // as clearing the keyword by hand, so a refresh or a click on a folder is needed to see the
    // files again.
    tab.searchButton()->click();
    QCOMPARE(tab.keywordEdit()->text(), QString());
    QCOMPARE(tab.fileList()->count(), 0);
}

void TestMySources::savedToTheLibrary()
{
    PersonalWorld world;
    // The panel makes its own tab, so this test does not use the one from buildPersonal() whose
    // dialogs are answered. It takes a pointer to the world's app, so the world is declared first
    // and outlives it.
    KtPageResourceWidget panel(&world.app);
    KtMySources* tab = panel.mySources();
    // Camera is opened while still empty. It stays the current folder, so the refresh at the end
    // reads it again, and board.png can only have come from the save.
    tab->onTreeWidgetItemClicked(folderItem(*tab, "Camera"), 0);
    QCOMPARE(tab->fileList()->count(), 0);
    // The element's frame runs the dialog and writes the file where it says; "Camera" is chosen
    // at first.
    KtSavetoResources dialog;
    // The dialog itself writes nothing: it emits the chosen path, and this handler puts the
    // picture there, as the real caller would.
    QObject::connect(&dialog, &KtSavetoResources::on_selectPath_signal, &dialog,
                     [](const QString& path) { writePicture(path, 40, 30, "red"); });
    // Must be set up before execWithPath(), which does not return until the dialog closes. The
    // name "board", the suffix ".png" and the preselected folder together make Camera/board.png.
    KtTests::whenShown(KtTests::isA<KtSavetoResources>(), [](QWidget& shown) {
        auto* save = qobject_cast<KtSavetoResources*>(&shown);
        save->nameEdit()->setText("board");
        save->okButton()->click();
    });
    dialog.execWithPath(".png");
    QVERIFY(QFileInfo::exists(KtMySources::rootFolder() + "Camera/board.png"));
    panel.refreshMySources();
    QCOMPARE(listedNames(tab->fileList()), QStringList{"board.png"});
    QCOMPARE(pictureKind(widgetOf(tab->fileList(), "board.png")->pixmap()), QString("#ff0000"));
}

// Registers the class with the test runner. The .moc file has to be included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
KT_TEST(TestMySources)
#include "TestMySources.moc"
