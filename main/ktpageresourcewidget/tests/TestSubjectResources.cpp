// The Subject tab against a resource server of the test's own: the choosers filled from a
// catalogue, editions, the chapter tree, the keyword, the list's pictures and thumbnails (cached,
// arriving later, refused, or arriving for a list that has been refilled), and the rows the tab
// leaves out.

#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/SubjectWorld.h"

#include "KtTestRegistry.h"
#include "ktjsonanalysis/KtJsonAnalysis.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSubjectFormats.h"
#include "ktpageresourcewidget/KtSubjectSourcesItem.h"
#include "ktpageresourcewidget/ResourceIcons.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QDir>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace Library = KtLibraryProtocol;

namespace {

// Checks the tab by what its boxes, tree and list contain and by which requests reached the
// server. Tests of the choosers and chapters register a catalogue before w.build(), since building
// the tab sends the first request, and then click the tree. Tests of pictures skip that path and
// hand parsed rows straight to on_sourcesInfo_slot(). Rows appear at once while thumbnails come
// later, so a picture is first compared with the placeholder and then awaited. Held answers let a
// test fix the order in which replies arrive.
const QByteArray kCatalogue = R"([
    {"id":"aa","text":"Math","fullText":"Math","leaf":false},
    {"id":"aabb","text":"G7","fullText":"Math>G7","leaf":false},
    {"id":"aacc","text":"G8","fullText":"Math>G8","leaf":false},
    {"id":"aadd","text":"Posters","fullText":"Math>Posters","leaf":true},
    {"id":"aabbcc","text":"Unit1","fullText":"Math>G7>Unit1","leaf":false},
    {"id":"aabbdd","text":"Review","fullText":"Math>G7>Review","leaf":true},
    {"id":"aabbccdd","text":"Part1","fullText":"Math>G7>Unit1>Part1","leaf":true},
    {"id":"aabbccee","text":"Part2","fullText":"Math>G7>Unit1>Part2","leaf":true},
    {"id":"aaccbb","text":"Unit9","fullText":"Math>G8>Unit9","leaf":true},
    {"id":"bb","text":"Art","fullText":"Art","leaf":false},
    {"id":"bbcc","text":"Drawing","fullText":"Art>Drawing","leaf":true}
])";

// A file-list row without a thumbnail address unless one is given.
QByteArray row(const char* id, const char* name, const char* format, const char* url = "")
{
    // One size does for every row, as no test here looks at it.
    return LibraryServer::fileRow(id, name, format, "1.5MB", url);
}

QByteArray rows(const QList<QByteArray>& entries)
{
    return LibraryServer::jsonArray(entries);
}

QStringList texts(const QComboBox* combo)
{
    QStringList all;
    for (int index = 0; index < combo->count(); ++index)
        all << combo->itemText(index);
    return all;
}

QStringList topLevelNames(const QTreeWidget* tree)
{
    QStringList names;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        names << tree->topLevelItem(index)->text(0);
    return names;
}

// Searches all levels and returns the first match, or null when the name is absent. Names in the
// catalogue above are unique, so the first match is the right one.
QTreeWidgetItem* chapter(const QTreeWidget* tree, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Reads the names from the item widgets, in list order, and counts every list entry. The keyword
// test can use it because entries that do not match are taken out of the list, not just hidden.
QStringList shownFiles(const KtSubjectResources& tab)
{
    QStringList names;
    for (int index = 0; index < tab.fileList()->count(); ++index)
        names << tab.itemWidget(index)->row().value(Library::Name);
    return names;
}

// A null image has two meanings: no row has that name, or the row has no picture.
QImage pictureOf(const KtSubjectResources& tab, const QString& name)
{
    for (int index = 0; index < tab.fileList()->count(); ++index)
        if (tab.itemWidget(index)->row().value(Library::Name) == name)
            return tab.itemWidget(index)->pixmap().toImage();
    return QImage();
}

// Builds the expected image with the same scaling as the tab: format icons are stretched to 97 by
// 97, while the placeholder keeps its proportions. Fetched thumbnails are fitted to 93 instead and
// are checked by size and colour.
QImage picture(const QString& path, bool keepAspect)
{
    return QPixmap(path)
        .scaled(97, 97, keepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .toImage();
}

// The tab shown on the screen with the catalogue in and Math chosen (Unit1 and Review in the tree).
bool showMath(KtSubjectResources& tab)
{
    // The tab has to be exposed on the screen first, since click() relies on the tree's real
    // layout.
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab)
        || !QTest::qWaitFor([&tab] { return tab.subjectBox()->count() == 2; }, KtTests::kWaitMs))
        return false;
    // Art sorts before Math and is current at first, so Math must be chosen; its first grade, G7,
    // then supplies the chapters.
    tab.subjectBox()->setCurrentText("Math");
    return true;
}

// A real click on the tree's entry, on its name (the column is far wider than the tree).
void click(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QRect row = tree->visualItemRect(item);
    // The offset of 40 pixels passes the branch arrow at the left edge. The middle of the row
    // would lie outside the visible part of the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
}

} // namespace

class TestSubjectResources : public QObject
{
    Q_OBJECT

private slots:
    void catalogueFillsTheChoosers();
    void editionsOfOneNumber();
    void editionChangeKeepsTreeAndList();
    void chapters();
    void keyword();
    void listPictures();
    void thumbnailsArriveLater();
    void refusedRowsAndAddresses();
    void thumbnailsOfARefilledList();
};

void TestSubjectResources::catalogueFillsTheChoosers()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    KtSubjectResources& tab = w.build();
    QCOMPARE(tab.editionBox()->count(), 11);
    QCOMPARE(tab.editionBox()->currentText(), QString::fromUtf8("人教版"));
    QCOMPARE(tab.editionNumber(), 14);
    // Sorted by name: the catalogue lists Math first, the box shows Art first.
    QTRY_COMPARE(texts(tab.subjectBox()), (QStringList{"Art", "Math"}));
    // A subject without grades: its entries right under it.
    QCOMPARE(tab.gradeBox()->count(), 0);
    // "Drawing" is a leaf directly below Art, at the level where grades stand. With no grade to
    // choose, it goes straight into the tree.
    QCOMPARE(topLevelNames(tab.chapterTree()), QStringList{"Drawing"});
    // Column 1 holds the catalogue id, the key by which a chapter's files are asked for.
    QCOMPARE(tab.chapterTree()->topLevelItem(0)->text(1), QString("bbcc"));
    QCOMPARE(tab.chapterTree()->topLevelItem(0)->text(2), QString("0"));
    tab.subjectBox()->setCurrentText("Math");
    // "Posters" sits beside G7 and G8 but is a leaf, so it is not offered as a grade; nor does it
    // appear among the chapters of a subject that has grades.
    QCOMPARE(texts(tab.gradeBox()), (QStringList{"G7", "G8"}));
    QCOMPARE(topLevelNames(tab.chapterTree()), (QStringList{"Unit1", "Review"}));
    tab.gradeBox()->setCurrentText("G8");
    QCOMPARE(topLevelNames(tab.chapterTree()), QStringList{"Unit9"});
    // Asked once, as the tab was built.
    QCOMPARE(w.server.targets(), QList<QByteArray>{LibraryServer::catalogueTarget(14)});
}

void TestSubjectResources::editionsOfOneNumber()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    w.server.answerJson(LibraryServer::catalogueTarget(18), "[]");
    KtSubjectResources& tab = w.build();
    // Waits for the first catalogue, so that its reply cannot mix with the requests counted below.
    QTRY_COMPARE(tab.subjectBox()->count(), 2);
    const QByteArray eighteen = LibraryServer::catalogueTarget(18);
    tab.editionBox()->setCurrentText(QString::fromUtf8("苏教版"));
    QTRY_COMPARE(w.server.countOf(eighteen), 1);
    QCOMPARE(tab.editionNumber(), 18);
    // This edition shares number 18 with the one before it. The catalogue is still asked for
    // again: a change of text is enough, even when the number stays the same.
    tab.editionBox()->setCurrentText(QString::fromUtf8("译林版"));
    QTRY_COMPARE(w.server.countOf(eighteen), 2);
    // A text outside the table keeps the number.
    tab.on_versionBox_Changed("Other");
    QTRY_COMPARE(w.server.countOf(eighteen), 3);
    // One request for number 14 and three for 18. The count goes by the start of the target, so it
    // takes in every edition.
    QCOMPARE(w.server.countOf("/klasnet/News/get_tree_json.jsp"), 4);
}

void TestSubjectResources::editionChangeKeepsTreeAndList()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    // The new edition has a single subject with nothing below it, so any chapter still in the tree
    // afterwards must come from the old one.
    w.server.answerJson(LibraryServer::catalogueTarget(29), R"([{"id":"ss","text":"Science","fullText":"Science"}])");
    w.answerFiles("aabbdd", rows({row("k1", "Sheet", "xlsx")}));
    KtSubjectResources& tab = w.build();
    QVERIFY(showMath(tab));
    click(tab.chapterTree(), chapter(tab.chapterTree(), "Review"));
    QTRY_COMPARE(shownFiles(tab), QStringList{"Sheet"});
    tab.editionBox()->setCurrentText(QString::fromUtf8("北师版"));
    // Once the subject box shows the new catalogue the reply has been handled, and the two checks
    // below see the final state.
    QTRY_COMPARE(texts(tab.subjectBox()), QStringList{"Science"});
    QCOMPARE(topLevelNames(tab.chapterTree()), (QStringList{"Unit1", "Review"}));
    QCOMPARE(shownFiles(tab), QStringList{"Sheet"});
}

void TestSubjectResources::chapters()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    // An empty list is enough, because only the number of requests matters here.
    w.answerFiles("aabbdd", "[]");
    KtSubjectResources& tab = w.build();
    QVERIFY(showMath(tab));
    KtTreeWidget* tree = tab.chapterTree();
    QTreeWidgetItem* unit = chapter(tree, "Unit1");
    click(tree, unit);
    QCOMPARE(unit->childCount(), 2);
    QCOMPARE(unit->child(1)->text(0), QString("Part2"));
    QVERIFY(unit->isExpanded());
    // The second click folds the entry and must not append its children again: the count stays 2
    // instead of becoming 4.
    click(tree, unit);
    QCOMPARE(unit->childCount(), 2);
    QVERIFY(!unit->isExpanded());
    // A chapter without children asks for its files at every click.
    const QByteArray files = LibraryServer::fileListTarget(14, "aabbdd");
    click(tree, chapter(tree, "Review"));
    QTRY_COMPARE(w.server.countOf(files), 1);
    click(tree, chapter(tree, "Review"));
    QTRY_COMPARE(w.server.countOf(files), 2);
    // Both file requests belong to "Review"; the two clicks on "Unit1", which has children, sent
    // none.
    QCOMPARE(w.server.countOf("/klasnet/News/get_file_list.jsp"), 2);
}

void TestSubjectResources::keyword()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    w.answerFiles("aabbdd", rows({row("k1", "Volcano ab", "pptx"), row("k2", "Abacus", "pptx"),
                                  row("k3", "cab", "docx"), row("k4", "Map", "htm")}));
    KtSubjectResources& tab = w.build();
    QVERIFY(showMath(tab));
    click(tab.chapterTree(), chapter(tab.chapterTree(), "Review"));
    QTRY_COMPARE(tab.fileList()->count(), 4);
    tab.keywordBox()->setText("ab");
    // The match may be anywhere in the name but is case-sensitive: "cab" contains "ab", "Abacus"
    // does not. Setting the text filters at once, with no press of the button.
    QCOMPARE(shownFiles(tab), (QStringList{"Volcano ab", "cab"}));
    QCOMPARE(iconImage(tab.findButton()->icon(), 28), iconImage(QIcon(ResourceIcons::kClearSearch), 28));
    // While a keyword is set the button clears it, which brings all four rows back and restores
    // the search icon.
    tab.findButton()->click();
    QCOMPARE(tab.keywordBox()->text(), QString());
    QCOMPARE(tab.fileList()->count(), 4);
    QCOMPARE(iconImage(tab.findButton()->icon(), 28), iconImage(QIcon(ResourceIcons::kSearch), 28));
    // A new file list is shown whole; the box keeps its text.
    tab.keywordBox()->setText("Map");
    QCOMPARE(shownFiles(tab), QStringList{"Map"});
    // The count going from 1 to 4 shows that the new list has arrived and that the keyword left in
    // the box was not applied to it.
    click(tab.chapterTree(), chapter(tab.chapterTree(), "Review"));
    QTRY_COMPARE(tab.fileList()->count(), 4);
    QCOMPARE(tab.keywordBox()->text(), QString("Map"));
    // Each item carries its descriptor and its address for a drag.
    const QListWidgetItem* item = tab.fileList()->item(0);
    // Fields are joined by semicolons: the format first, then the name, and the class name of the
    // source last.
    QCOMPARE(item->data(Qt::WhatsThisRole).toString(), QString("pptx;Volcano ab;;KtSubjectResources"));
    QCOMPARE(item->toolTip(), QString("Volcano ab"));
    QCOMPARE(item->sizeHint(), QSize(97, 117));
}

void TestSubjectResources::listPictures()
{
    SubjectWorld w;
    KtSubjectResources& tab = w.build();
    // A thumbnail in the cache is shown at once and never asked for.
    QFile cached(Library::cachedThumbnail({"c1", "", "JPG"}));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    // Twice as wide as high, so that the fitting shows: 200 by 100 becomes 93 by 46, the half
    // pixel being dropped.
    cached.write(LibraryServer::picture(200, 100, Qt::red));
    cached.close();
    w.server.answer("/t/p1.png", {200, LibraryServer::picture(50, 50, Qt::blue)});
    const QByteArray files = rows({row("x1", "Sheet", "XLSX"), row("m1", "Song", "mp3"),
                                   row("c1", "Cached", "JPG", "/t/c1.jpg"), row("z1", "Zip", "zip"),
                                   row("d1", "Letter", "DOCX"), row("f1", "Film", "wmv"),
                                   row("p1", "Fetched", "png", "/t/p1.png")});
    tab.on_sourcesInfo_slot(true, Library::readResourceRows(files));
    const QString folder = QStringLiteral(":/svg/images/svg/subjectresources/");
    // The format is "XLSX" in capitals, so the choice of icon does not depend on case.
    QCOMPARE(pictureOf(tab, "Sheet"), picture(folder + "xl.png", false));
    QCOMPARE(pictureOf(tab, "Song"), picture(folder + "music.png", false));
    QCOMPARE(pictureOf(tab, "Letter"), picture(folder + "word.png", false));
    QCOMPARE(pictureOf(tab, "Film"), picture(folder + "video.png", false));
    QVERIFY(pictureOf(tab, "Zip").isNull());
    QCOMPARE(pictureOf(tab, "Cached").size(), QSize(93, 46));
    QCOMPARE(pictureOf(tab, "Cached").pixelColor(40, 20), QColor(Qt::red));
    // A small picture is enlarged as well: 50 by 50 becomes 93 by 93.
    QTRY_COMPARE(pictureOf(tab, "Fetched").size(), QSize(93, 93));
    // One request for two rows with addresses: "Cached" was served from its file.
    QCOMPARE(w.server.countOf("/t/"), 1);
    QCOMPARE(w.server.countOf("/t/p1.png"), 1);
}

void TestSubjectResources::thumbnailsArriveLater()
{
    SubjectWorld w;
    KtSubjectResources& tab = w.build();
    LibraryServer::Answer later;
    later.body = LibraryServer::picture(40, 80, Qt::green);
    later.mode = LibraryServer::Answer::Hold;
    // Ten bytes go out and the rest is held, so the item is seen with a thumbnail that has begun
    // to arrive but is not complete.
    later.partBytes = 10;
    w.server.answer("/t/g1.gif", later);
    tab.on_sourcesInfo_slot(true, Library::readResourceRows(rows({row("g1", "Dance", "gif", "/t/g1.gif")})));
    const QImage waiting = picture(KtSubjectFormats::kPicturePlaceholder, true);
    QCOMPARE(pictureOf(tab, "Dance"), waiting);
    // Waiting until the server holds the request makes the next comparison meaningful: the
    // transfer is under way and the placeholder is still there.
    QTRY_COMPARE(w.server.held("/t/"), 1);
    QCOMPARE(pictureOf(tab, "Dance"), waiting);
    w.server.release();
    // 40 by 80 is limited by its height: 80 becomes 93 and the width 46.
    QTRY_COMPARE(pictureOf(tab, "Dance").size(), QSize(46, 93));
    QCOMPARE(pictureOf(tab, "Dance").pixelColor(20, 40), QColor(Qt::green));
}

void TestSubjectResources::refusedRowsAndAddresses()
{
    SubjectWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    w.server.answer("/t/ok.png", {200, LibraryServer::picture(20, 20, Qt::blue)});
    // The first two rows have an id or a format with a slash, which would lead out of the cache
    // folder when made into a file name. The next two have addresses that, joined to a server name
    // or resolved as a URL, would point to another host.
    w.answerFiles("aabbdd", rows({row("../../x", "Up", "png", "/t/ok.png"), row("a", "Slash", "a/b", "/t/ok.png"),
                                  row("e1", "At", "png", "@evil/x"), row("e2", "Slashes", "png", "//evil/x"),
                                  row("ok", "Fine", "png", "/t/ok.png")}));
    KtSubjectResources& tab = w.build();
    QVERIFY(showMath(tab));
    click(tab.chapterTree(), chapter(tab.chapterTree(), "Review"));
    // An unusable id or format drops the whole row. An unusable address only costs the row its
    // thumbnail.
    QTRY_COMPARE(shownFiles(tab), (QStringList{"At", "Slashes", "Fine"}));
    QTRY_COMPARE(pictureOf(tab, "Fine").size(), QSize(93, 93));
    const QImage waiting = picture(KtSubjectFormats::kPicturePlaceholder, true);
    QCOMPARE(pictureOf(tab, "At"), waiting);
    QCOMPARE(pictureOf(tab, "Slashes"), waiting);
    // Three rows name this address, but the two dropped rows cause no request.
    QCOMPARE(w.server.countOf("/t/"), 1);
    for (const QByteArray& target : w.server.targets())
        QVERIFY2(!target.contains("evil"), target);
    // Nothing was written outside the cache folders.
    QVERIFY(!QFileInfo::exists(Platform::dataLocation() + "/x.png"));
    // Hidden files are listed too, so a leftover temporary file would also show up.
    QCOMPARE(QDir(Library::thumbnailFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"ok.png"});
}

void TestSubjectResources::thumbnailsOfARefilledList()
{
    SubjectWorld w;
    KtSubjectResources& tab = w.build();
    LibraryServer::Answer later;
    later.mode = LibraryServer::Answer::Hold;
    later.body = LibraryServer::picture(30, 30, Qt::red);
    w.server.answer("/t/a1.png", later);
    w.server.answer("/t/a2.png", later);
    later.body = LibraryServer::picture(30, 30, Qt::blue);
    w.server.answer("/t/b1.png", later);
    // Counts finished thumbnails at the client. The list alone could not show that a late reply
    // had come in and been ignored.
    QSignalSpy ends(tab.client(), &KtJsonAnalysis::on_thumbnail_signal);
    tab.on_sourcesInfo_slot(true, Library::readResourceRows(rows({row("a1", "A one", "png", "/t/a1.png"),
                                                          row("a2", "A two", "png", "/t/a2.png")})));
    // Both requests have to be under way before the list is replaced; otherwise there would be no
    // late replies to test.
    QTRY_COMPARE(w.server.held("/t/"), 2);
    // A new file list while the first list's thumbnails are awaited.
    tab.on_sourcesInfo_slot(true, Library::readResourceRows(rows({row("b1", "B one", "png", "/t/b1.png")})));
    QCOMPARE(shownFiles(tab), QStringList{"B one"});
    QTRY_COMPARE(w.server.held("/t/"), 3);
    // Releases a1 and a2 only, by the start of their targets; b1 stays held. "A one" and "B one"
    // both had row 0, so a thumbnail matched by row number would land on the wrong file.
    w.server.release("/t/a");
    QTRY_COMPARE(ends.count(), 2);
    QCOMPARE(shownFiles(tab), QStringList{"B one"});
    QCOMPARE(pictureOf(tab, "B one"), picture(KtSubjectFormats::kPicturePlaceholder, true));
    // Cached all the same, for the next time their list is shown.
    QVERIFY(QFileInfo(Library::cachedThumbnail({"a1", "", "png"})).isFile());
    w.server.release();
    QTRY_COMPARE(pictureOf(tab, "B one").size(), QSize(93, 93));
    // Blue is the picture of b1; red would mean that one from the old list had been used.
    QCOMPARE(pictureOf(tab, "B one").pixelColor(40, 40), QColor(Qt::blue));
}

KT_TEST(TestSubjectResources)
#include "TestSubjectResources.moc"
