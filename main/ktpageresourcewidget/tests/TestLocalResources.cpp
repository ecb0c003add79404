// The Local's tab: the library's index files as it reads them (languages, missing and damaged
// files, entries without thumbnails, names met twice), its category clicks and history, the
// files from disk, the keyword search and what a double click puts on the page or starts.

#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/LocalWorld.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QLayout>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

namespace {

// Calls the tab's slot directly, so the tree's own current item does not move as it would under a
// mouse. An unknown id fails the test, but the check returns from this helper only and the caller
// runs on.
void click(KtLocalResources& tab, const QString& id)
{
    QTreeWidgetItem* item = category(tab.categoryTree(), id);
    QVERIFY2(item, qPrintable(id));
    tab.onTreeWidgetItemClicked(item, 0);
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// The tests share one pattern: a LocalWorld, index files written to its library folder, then
// build(), after which the tab is driven by clicks, history steps or keywords. What the tab shows
// is read back as list names, history keys and the current category id, and what it does as calls
// kept by the recording services. Files, language and log collection are set up before build(),
// because the tab has its categories, first list and log messages as soon as it is built.
class TestLocalResources : public QObject
{
    Q_OBJECT

private slots:
    void englishFilesStandInForAMissingLanguage();
    void categoryIndexWithoutResourceIndex();
    void entriesByCategoryAndByName();
    void withoutApplicationCategory();
    void thumbnailNamedButMissing();
    void controlCharacterInAName();
    void damagedIndex_data();
    void damagedIndex();

    void clickingTheCurrentCategoryDoesNothing();
    void historyAfterBack();
    void emptyCategoryKeepsTheList();
    void filesFromDisk();
    void keywordSearch();
    void doubleClicks_data();
    void doubleClicks();
    void diskFileKinds();
    void rightToLeftRow();
};

void TestLocalResources::englishFilesStandInForAMissingLanguage()
{
    LocalWorld world;
    writeStandardLibrary();
    // The language is chosen before build(), so the tab is made with it.
    chooseLanguage("1025");
    KtLocalResources& tab = world.build();
    // Only the top level counts here: "2_1" hangs below "2" and is not one of the seven.
    QCOMPARE(tab.categoryTree()->topLevelItemCount(), 7);
    QCOMPARE(category(tab.categoryTree(), "2_1")->parent(), category(tab.categoryTree(), "2"));
    // Category "1" is listed at start; the history starts on the application category.
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Categorize", "Mapping", "Match 2", "Quiz"}));
    QCOMPARE(tab.applicationCategoryItem(), category(tab.categoryTree(), "1"));
    QCOMPARE(tab.history().count(), 1);
    QVERIFY(!tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
}

// The two index files are not replaced one by one: once the chosen language has its categories, a
// missing resource index leaves them without entries. Category "2" of the standard library has
// three entries, yet here it shows none.
void TestLocalResources::categoryIndexWithoutResourceIndex()
{
    LocalWorld world;
    writeStandardLibrary();
    writeCategoryIndex("1031", {{"1", "Anwendungen", "Type_Application", {}}, {"2", "Bilder", "Type_Image", {}}});
    chooseLanguage("1031");
    // Collecting starts before build(), since the missing file is reported while the tab is being
    // built.
    KtTests::CategoryLines log("kt.resources");
    KtLocalResources& tab = world.build();
    QCOMPARE(tab.categoryTree()->topLevelItemCount(), 2);
    QCOMPARE(tab.categoryTree()->topLevelItem(1)->text(0), QString("Bilder"));
    QVERIFY(log.lines().join('\n').contains("SystemResourcesIndex-1031.xml"));
    click(tab, "2");
    QVERIFY(shownNames(tab.resourceList()).isEmpty());
    // The click still counts: the category becomes current although it has nothing to list.
    QCOMPARE(tab.currentCategoryId(), QString("2"));
}

// Reads the same entries in two ways, by category click and by searchResources(). The first keeps
// two entries of the same name apart, the second knows one entry per name.
void TestLocalResources::entriesByCategoryAndByName()
{
    LocalWorld world;
    writeStandardLibrary();
    KtTests::CategoryLines log("kt.resources");
    KtLocalResources& tab = world.build();
    // In file order; an image without a thumbnail with the picture of its type, not left out.
    click(tab, "2");
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    QVERIFY(!tab.resourceList()->item(2)->icon().isNull());
    // Both entries named "Cat" are listed under their categories ...
    click(tab, "2_1");
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"Cat"});
    QListWidgetItem* cat = tab.resourceList()->item(0);
    // ... the "\" of the index are folders, and the item's path is in its path role too.
    const QString catPath = libraryFolder() + "Image/Animals/cat.photo.png";
    QCOMPARE(KtResourceDescriptor::pathOf(cat), catPath);
    // The descriptor is four fields joined by semicolons: type, name, path and the class of the
    // list it came from.
    QCOMPARE(cat->data(KtResourceDescriptor::kDescriptorRole).toString(),
             "Image;Cat;" + catPath + ";KtLocalResources");
    QVERIFY(!cat->icon().isNull());
    QCOMPARE(cat->sizeHint(), QSize(97, 117));
    click(tab, "3");
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Song", "Cat"}));
    // ... but the name search finds the first one only.
    QVector<LocalResourceInfo> found;
    tab.searchResources("cat", "Application Image Flash Movie Music", &found);
    // Three entries have names starting with "Cat", but two are found: the picture from "2_1" and
    // Categorize. The "Cat" listed under "3" is passed over because its name was already met.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].categoryId, QString("2_1"));
    QCOMPARE(found[1].name, QString("Categorize"));
    QCOMPARE(found[0].thumbnailPath, libraryFolder() + "Image/Animals/Thumbnail/cat.photo.png");
    // The types are a case-sensitive filter; the built-in thumbnail of a sound counts as a file.
    found.clear();
    tab.searchResources("", "Music", &found);
    // An empty keyword leaves the type as the only filter. Category "3" lists two entries, yet one
    // comes back, as the name "Cat" stays with the entry of "2_1" even when only Music is asked
    // for.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].thumbnailPath, QString(":/svg/images/svg/resource/MusicThumbnail.png"));
    found.clear();
    tab.searchResources("note", "Image", &found);
    QCOMPARE(found.size(), 1);
    // Notebook has no thumbnail in the index, so the search result carries the built-in picture
    // for images.
    QCOMPARE(found[0].thumbnailPath, QString(":/svg/images/svg/resource/FolderImageThumbnail.png"));
    found.clear();
    tab.searchResources("cat", "image", &found);
    QVERIFY(found.isEmpty());
}

// A thumbnail the index names but the library lacks: the entry is listed with its type's picture,
// and the log says which thumbnail is missing.
void TestLocalResources::thumbnailNamedButMissing()
{
    LocalWorld world;
    writeCategoryIndex("1033", {{"1", "Pictures", "Type_Image", {}}, {"2", "Films", "Type_Movie", {}}});
    writeResourceIndex("1033", {{"Image", "1", "Map", "Image/map.png", "Image/Thumbnail/map.png"},
                                {"Movie", "2", "Volcano", "Movie/volcano.ogv", "Movie/Thumbnail/volcano.png"}});
    // QFile::remove fails when there is no file, so these checks also prove that the fixture had
    // made the thumbnails and that they are now gone.
    QVERIFY(QFile::remove(libraryFolder() + "Image/Thumbnail/map.png"));
    QVERIFY(QFile::remove(libraryFolder() + "Movie/Thumbnail/volcano.png"));
    KtTests::CategoryLines log("kt.resources");
    KtLocalResources& tab = world.build();
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"Map"});
    QVERIFY(!tab.resourceList()->item(0)->icon().isNull());
    click(tab, "2");
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"Volcano"});
    QVector<LocalResourceInfo> found;
    tab.searchResources("", "Image Movie", &found);
    // Both entries come back in spite of the lost thumbnails, and the built-in picture differs by
    // type: one for the image, another for the film.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].thumbnailPath, QString(":/svg/images/svg/resource/FolderImageThumbnail.png"));
    QCOMPARE(found[1].thumbnailPath, QString(":/svg/images/svg/resource/MovieThumbnail.png"));
    const QString said = log.lines().join('\n');
    // The message gives the number of entries concerned and names a missing file, so both parts
    // are looked for. The whole log is printed if either is absent.
    QVERIFY2(said.contains("2 resources") && said.contains("Image/Thumbnail/map.png"), qPrintable(said));
}

// A name with a control character, which no XML file may hold, costs that name its character,
// not the whole index.
void TestLocalResources::controlCharacterInAName()
{
    LocalWorld world;
    writeCategoryIndex("1033", {{"1", "Pictures", "Type_Image", {}}});
    writeResourceIndex("1033", {{"Image", "1", "Escape", "Image/escape.png", ""}, {"Image", "1", "Plain", "Image/plain.png", ""}});
    // As an index written elsewhere holds it: the raw character (an XML writer refuses it).
    QFile index(libraryFolder() + "SystemResourcesIndex-1033.xml");
    QVERIFY(index.open(QIODevice::ReadWrite));
    QByteArray bytes = index.readAll();
    // Without this check a changed index format would make the replacement do nothing, and the
    // test would pass without a control character in the file.
    QVERIFY(bytes.contains("<Title>Escape</Title>"));
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // "a" of "ape" would become part of the character's number.
    bytes.replace("<Title>Escape</Title>", "<Title>Esc\x1b" "ape</Title>");
    // Reading left the position at the end. Cutting the file to nothing also moves the position
    // back to 0, so the write starts at the beginning.
    QVERIFY(index.resize(0));
    QVERIFY(index.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, so the tab reads the complete index.
    index.close();
    KtTests::CategoryLines log("kt.resources");
    KtLocalResources& tab = world.build();
    // Only the character is dropped: "Esc", the control character and "ape" become "Escape", and
    // the entry after it is read as usual.
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Escape", "Plain"}));
    QVERIFY2(log.lines().join('\n').contains("control characters"), qPrintable(log.lines().join('\n')));
}

// Without a category of type Type_Application the history still begins with an entry, but one with
// an empty key. Stepping onto that entry lists category "1" and leaves the tree with no current
// item.
void TestLocalResources::withoutApplicationCategory()
{
    LocalWorld world;
    writeCategoryIndex("1033", {{"1", "Pictures", "Type_Image", {}}, {"2", "Sounds", "Type_Music", {}}});
    writeResourceIndex("1033", {{"Music", "2", "Bell", "Music\\bell.wav", ""}});
    KtLocalResources& tab = world.build();
    QVERIFY(!tab.applicationCategoryItem());
    // History positions count from 1, so this is the first entry.
    QVERIFY(tab.history().at(1).itemKey.isEmpty());
    click(tab, "2");
    QCOMPARE(tab.categoryTree()->currentItem(), nullptr);
    // Set by hand, as a mouse click would have done, so that the step back has a current item to
    // clear.
    tab.categoryTree()->setCurrentItem(category(tab.categoryTree(), "2"));
    tab.onPreBtnClicked();
    QCOMPARE(tab.currentCategoryId(), QString("1"));
    QCOMPARE(tab.categoryTree()->currentItem(), nullptr);
    // The entry for "2" does have a key, so the step forward makes its tree item current again.
    tab.onNextBtnClicked();
    QCOMPARE(tab.categoryTree()->currentItem(), category(tab.categoryTree(), "2"));
}

void TestLocalResources::damagedIndex_data()
{
    QTest::addColumn<QByteArray>("categories");  // "-" for no file
    QTest::addColumn<QString>("logged");
    // "-" stands for a file that is removed, which keeps it apart from the empty array further
    // down: that one writes a file of zero bytes. The two are logged differently.
    QTest::newRow("missing") << QByteArray("-") << "could not be read";
    QTest::newRow("not XML") << QByteArray("<Root><Category Id=\"1\"") << "damaged";
    QTest::newRow("empty file") << QByteArray() << "damaged";
    // This document is well formed and would name its category "aaaa". Declaring an entity is
    // enough to have the whole file refused.
    QTest::newRow("an entity declared")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaa\">]><Root><Category Id=\"1\" Name=\"&a;\"/></Root>") << "damaged";
    // Every one of the 300 nested elements, with ids 0 to 299, is closed again, so the depth alone
    // is the reason for the refusal.
    QByteArray deep("<Root>");
    for (int level = 0; level < 300; ++level)
        deep += "<Category Id=\"" + QByteArray::number(level) + "\">";
    for (int level = 0; level < 300; ++level)
        deep += "</Category>";
    QTest::newRow("nested 300 deep") << deep + "</Root>" << "damaged";
}

// Only the category index is damaged, after the whole standard library was written. The tree stays
// empty, while the entries from the untouched resource index can still be listed and searched.
void TestLocalResources::damagedIndex()
{
    QFETCH(QByteArray, categories);
    QFETCH(QString, logged);
    LocalWorld world;
    writeStandardLibrary();
    const QString path = libraryFolder() + "CategoryIndex-1033.xml";
    if (categories == "-")
        QFile::remove(path);
    else
        writeFile(path, categories);
    KtTests::CategoryLines log("kt.resources");
    KtLocalResources& tab = world.build();
    QCOMPARE(tab.categoryTree()->topLevelItemCount(), 0);
    QVERIFY2(log.lines().join('\n').contains(logged), qPrintable(log.lines().join('\n')));
    // The resource index still lists category "1"; the tab goes on working.
    QCOMPARE(tab.resourceList()->count(), 4);
    tab.onLineEditChanged("clock");
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"Clock"});
}

void TestLocalResources::clickingTheCurrentCategoryDoesNothing()
{
    LocalWorld world;
    writeStandardLibrary();
    KtLocalResources& tab = world.build();
    // The selection serves as a marker: filling the list again would make new items and lose it.
    // If it is still there after the click, the list was left alone.
    tab.resourceList()->item(0)->setSelected(true);
    click(tab, "1");
    QCOMPARE(tab.history().count(), 1);
    QVERIFY(tab.resourceList()->item(0)->isSelected());
    click(tab, "2");
    click(tab, "2");
    // Three clicks on two categories add one key. The click on "1" and the second on "2" each met
    // the category already current.
    QCOMPARE(historyKeys(tab.history()), (QStringList{"1", "2"}));
    QVERIFY(tab.backButton()->isEnabled());
    QVERIFY(!tab.forwardButton()->isEnabled());
}

// Going back does not cut off what lies ahead. From 1, 2, 3 a step back stands on 2, and a click
// on "3" then gives 1, 2, 3, 3 with the position on the fourth entry.
void TestLocalResources::historyAfterBack()
{
    LocalWorld world;
    writeStandardLibrary();
    KtLocalResources& tab = world.build();
    click(tab, "2");
    click(tab, "3");
    tab.onPreBtnClicked();
    QCOMPARE(tab.currentCategoryId(), QString("2"));
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    QCOMPARE(tab.categoryTree()->currentItem(), category(tab.categoryTree(), "2"));
    QVERIFY(tab.forwardButton()->isEnabled());
    // The category shown before the step back is no longer current: a click appends after the last.
    click(tab, "3");
    QCOMPARE(historyKeys(tab.history()), (QStringList{"1", "2", "3", "3"}));
    QCOMPARE(tab.history().position(), 4);
    QVERIFY(!tab.forwardButton()->isEnabled());
    tab.onPreBtnClicked();
    tab.onPreBtnClicked();
    tab.onPreBtnClicked();
    // Three steps lead from position 4 to 1, and the tree follows the history: its current item is
    // the category of the entry reached.
    QCOMPARE(tab.currentCategoryId(), QString("1"));
    QCOMPARE(tab.categoryTree()->currentItem(), category(tab.categoryTree(), "1"));
    QVERIFY(!tab.backButton()->isEnabled());
    // A step past the end changes nothing.
    tab.onPreBtnClicked();
    QCOMPARE(tab.history().position(), 1);
}

// A category without entries becomes current and enters the history like any other, but the list
// goes on showing the category before it, here the three entries of "2".
void TestLocalResources::emptyCategoryKeepsTheList()
{
    LocalWorld world;
    writeStandardLibrary();
    KtLocalResources& tab = world.build();
    click(tab, "2");
    click(tab, "7");
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    QCOMPARE(tab.currentCategoryId(), QString("7"));
    QCOMPARE(historyKeys(tab.history()), (QStringList{"1", "2", "7"}));
}

// Category "6" asks for files through a dialog, answered here from a queue in which an empty list
// means cancelled. The four runs are a cancelled click, a click choosing board.png, a step back
// without a choice and a step back choosing bell.wav.
void TestLocalResources::filesFromDisk()
{
    LocalWorld world;
    writeStandardLibrary();
    const QString folder = world.dir.path() + "/disk/";
    writePicture(folder + "board.png", 40, 30, "green");
    writeFile(folder + "bell.wav");
    AnsweredLocalResources& tab = world.build();
    // A cancelled dialog changes nothing, but the tool windows were hidden around it.
    tab.answers = {{}, {folder + "board.png"}, {}, {folder + "bell.wav"}};
    click(tab, "6");
    QCOMPARE(tab.dialogRuns, 1);
    // The tool windows are hidden before the dialog and shown again after it, also when it is
    // cancelled.
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
    QCOMPARE(tab.currentCategoryId(), QString("1"));
    QCOMPARE(tab.history().count(), 1);
    QCOMPARE(shownNames(tab.resourceList()).size(), 4);
    // The cancelled click left "1" as the current category, so this one is not taken for a click
    // on the current category and the dialog opens again.
    click(tab, "6");
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"board.png"});
    QCOMPARE(historyKeys(tab.history()), (QStringList{"1", "6"}));
    click(tab, "2");
    // Back onto category "6" asks again (tool windows left as they are); no choice keeps the list.
    world.tools.calls.clear();
    tab.onPreBtnClicked();
    QCOMPARE(tab.dialogRuns, 3);
    QVERIFY(world.tools.calls.isEmpty());
    // Unlike a cancelled click, a step back without a choice does move to "6", though the list
    // still shows the entries of "2".
    QCOMPARE(tab.currentCategoryId(), QString("6"));
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    tab.onNextBtnClicked();
    tab.onPreBtnClicked();
    // Only the step back asked: the step forward to "2" opened no dialog.
    QCOMPARE(tab.dialogRuns, 4);
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"bell.wav"});
}

void TestLocalResources::keywordSearch()
{
    LocalWorld world;
    writeStandardLibrary();
    KtLocalResources& tab = world.build();
    click(tab, "5");
    // Setting the text is enough to start the search, with no button or key press.
    tab.keywordBox()->setText("at");
    // Capitals and the middle of a word, in name order across the categories, each name once.
    QCOMPARE(shownNames(tab.resourceList()), (QStringList{"Cat", "Categorize", "Match 2"}));
    QCOMPARE(tab.currentCategoryId(), QString("5"));
    // The two entries are the start and the click on "5". A search leaves the history and the
    // current category as they were.
    QCOMPARE(tab.history().count(), 2);
    QCOMPARE(KtResourceDescriptor::fromItem(shownItem(tab.resourceList(), "Cat")).path,
             libraryFolder() + "Image/Animals/cat.photo.png");
    tab.keywordBox()->clear();
    // An empty keyword gives an empty list and does not bring back the entries of category "5".
    QVERIFY(shownNames(tab.resourceList()).isEmpty());
    // The search button empties the box and the list.
    tab.keywordBox()->setText("CLOCK");
    QCOMPARE(shownNames(tab.resourceList()), QStringList{"Clock"});
    tab.onFindBtnClicked();
    QVERIFY(tab.keywordBox()->text().isEmpty());
    QVERIFY(shownNames(tab.resourceList()).isEmpty());
}

// Each row gives a category, an entry and the calls its double click must cause, written as the
// recorders keep them. A film is the one kind here that starts a program.
void TestLocalResources::doubleClicks_data()
{
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("effects");
    QTest::newRow("gif animated") << "2" << "Dance" << QStringList{"gif dance.gif 0,0"};
    QTest::newRow("GIF animated") << "2" << "Sunflower" << QStringList{"gif SUN.GIF 0,0"};
    QTest::newRow("other pictures still") << "2_1" << "Cat" << QStringList{"image cat.photo.png 0,0"};
    QTest::newRow("sound") << "3" << "Song" << QStringList{"audio song.mp3 0,0"};
    QTest::newRow("Flash") << "5" << "Clock" << QStringList{"flash clock.swf"};
    QTest::newRow("Categorize") << "1" << "Categorize" << QStringList{"web Categorize/start.html 0,0 board 1"};
    QTest::newRow("Mapping") << "1" << "Mapping" << QStringList{"web Mapping/start.html 0,0 board 1"};
    QTest::newRow("Match 2") << "1" << "Match 2" << QStringList{"web Match 2/start.html 0,0 board 1"};
    // The three applications above open as web pages. For this fourth one the expected list is
    // empty, so neither the mode service nor the program starter may be called.
    QTest::newRow("another application") << "1" << "Quiz" << QStringList{};
    QTest::newRow("film") << "4" << "Film" << QStringList{"start VrMediaplayer -mediapath film.mp4 -autostart"};
}

void TestLocalResources::doubleClicks()
{
    QFETCH(QString, categoryId);
    QFETCH(QString, name);
    QFETCH(QStringList, effects);
    LocalWorld world;
    writeStandardLibrary();
    KtLocalResources& tab = world.build();
    click(tab, categoryId);
    QListWidgetItem* item = shownItem(tab.resourceList(), name);
    QVERIFY(item);
    // The signal is emitted instead of calling the slot, so the connection between list and tab is
    // tested too.
    emit tab.resourceList()->itemDoubleClicked(item);
    QStringList happened = world.modes.calls;
    for (const Platform::FakeProgramStarter::Call& call : world.starter.calls) {
        // The full path is checked here because the text built below keeps only the file name, to
        // match the short form used in the data rows.
        QCOMPARE(call.arguments.value(1), libraryFolder() + "Movie/film.mp4");
        happened << QStringList{call.kind, call.program, call.arguments.value(0), fileName(call.arguments.value(1)),
                                call.arguments.value(2)}
                        .join(' ');
    }
    QCOMPARE(happened, effects);
}

// The kind comes from the file name's suffix as it is written. A file without a suffix counts as
// Music, and "MP3" in capitals as Image where "mid" is Music.
void TestLocalResources::diskFileKinds()
{
    LocalWorld world;
    writeStandardLibrary();
    const QString folder = world.dir.path() + "/disk/";
    const QStringList files{folder + "README", folder + "loud.MP3", folder + "tune.mid", folder + "clip.rm",
                            folder + "anim.swf", folder + "photo.Gif"};
    for (const QString& file : files)
        writeFile(file);
    AnsweredLocalResources& tab = world.build();
    tab.answers = {files};
    click(tab, "6");
    QStringList kinds;
    for (int row = 0; row < tab.resourceList()->count(); ++row)
        kinds << KtResourceDescriptor::fromItem(tab.resourceList()->item(row)).kind;
    // Rows keep the order in which the files were chosen, so the kinds line up with the list
    // above.
    QCOMPARE(kinds, (QStringList{"Music", "Image", "Music", "Movie", "Flash", "Image"}));
    QCOMPARE(shownNames(tab.resourceList()).first(), QString("README"));
    for (const char* name : {"README", "loud.MP3", "photo.Gif"})
        emit tab.resourceList()->itemDoubleClicked(shownItem(tab.resourceList(), name));
    // A double click follows the kind: README goes in as audio and loud.MP3 as an image. "Gif" in
    // mixed case is placed as a still image, while the library's SUN.GIF is placed as an
    // animation.
    QCOMPARE(world.modes.calls,
             (QStringList{"audio README 0,0", "image loud.MP3 0,0", "image photo.Gif 0,0"}));
}

void TestLocalResources::rightToLeftRow()
{
    LocalWorld world;
    for (bool rightToLeft : {false, true}) {
        // The flag is set before build(), so the tab is laid out for that direction, and the world
        // builds a fresh tab on each turn.
        rightToLeftFlag = rightToLeft;
        // The flag is global. The guard inside the loop resets it after each turn, also when a
        // comparison fails and returns early.
        const auto reset = qScopeGuard([] { rightToLeftFlag = false; });
        KtLocalResources& tab = world.build();
        tab.resize(400, 600);
        // The tab is never shown, so the layout must be told to place the buttons before their
        // positions can be compared.
        tab.layout()->activate();
        QCOMPARE(tab.forwardButton()->x() < tab.backButton()->x(), rightToLeft);
    }
}

KT_TEST(TestLocalResources)
#include "TestLocalResources.moc"
