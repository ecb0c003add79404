// The IWB import of the main window on packages the tests write: pages after the current one,
// backgrounds, elements in the file's stacking order, the page limit, hostile and damaged
// packages refused with their reason, and an imported lesson that survives a save and an open.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "testsupport/ZipFixtures.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "core/Startup.h"
#include "document/KtDocumentConstants.h"
#include "mainwindow/KtIwbPageBuilder.h"
#include "document/KtIwbRecords.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/SlideService.h"

#include "platform/Folders.h"

#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PathElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/VideoElement.h"

#include <QBuffer>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Builds the content.xml text of a package: each string becomes the body of one svg:page, with ids
// counted from page1, so a link to #page2 means the second string. The text in outside goes before
// the drawing, where the tests put the iwb:element entries that mark backgrounds.
QByteArray content(const QStringList& pages, const QString& outside = QString())
{
    QString set;
    // The number is filled in before the page body, so a percent sign followed by a digit inside a
    // body is not taken for a place marker.
    for (int i = 0; i < pages.size(); ++i)
        set += QStringLiteral("<svg:page id=\"page%1\">%2</svg:page>").arg(i + 1).arg(pages[i]);
    // The two-argument arg() replaces both markers in one pass, which leaves percent signs in
    // outside or in the pages untouched.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<iwb xmlns=\"http://www.imsglobal.org/xsd/iwb_v1p0\" xmlns:svg=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\">"
                          "%1<svg:svg viewbox=\"0 0 1920 1080\"><svg:pageset>%2</svg:pageset></svg:svg></iwb>")
        .arg(outside, set)
        .toUtf8();
}

QByteArray png(const QColor& colour, const QSize& size = QSize(40, 30))
{
    return KtTests::pngBytes(size, colour);
}

QByteArray gif()
{
    return KtTests::gifBytes();
}

// The package as a file in dir.
QString package(const QString& dir, const Fixtures::ZipEntries& entries, const QString& name = "lesson.iwb")
{
    const QString path = dir + QLatin1Char('/') + name;
    Fixtures::writeZip(path, entries);
    return path;
}

// Returns the elements from the bottom of the stack to the top, so index 0 is the lowest one. A
// null slide gives an empty list, so a page that was not found fails a size check instead of
// crashing the test. The order of elements with equal values is not defined, as std::sort is not
// stable.
QList<IElement*> elementsOf(Slide* slide)
{
    QList<IElement*> elements = slide ? slide->elements() : QList<IElement*>();
    std::sort(elements.begin(), elements.end(),
              [](IElement* a, IElement* b) { return a->getZValue() < b->getZValue(); });
    return elements;
}

// Lists the ids in the order of the navigation bar. Comparing two such lists shows a page that was
// added, removed or moved, which a page count alone would miss.
QStringList pageIdsOf(MainWindowWorld& world)
{
    QStringList ids;
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    for (int i = 0; i < pages->pageCount(); ++i)
        ids << pages->getPageId(i);
    return ids;
}

// The index counts from 0 in the navigation bar. A started world has one page, so the first
// imported page is index 1 in the tests that add no pages of their own.
Slide* page(MainWindowWorld& world, int index)
{
    return world.window->getBoard()->getSlideById(world.window->getPageNavigationWidget()->getPageId(index));
}

// The folders below the working folder's resources: an import that failed leaves none.
QStringList unpackedFolders(MainWindowWorld& world)
{
    // Gives folder names, not paths. A Resources folder that does not exist gives an empty list
    // too, so both cases count as nothing left behind.
    return QDir(world.files.getWorkingPath() + "/Resources").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// What a page shows, as the engine writes it, without the element ids.
QStringList recordsOf(Board* board, Slide* slide)
{
    // One string per element, in stacking order, so two lists are equal just when the pages hold
    // the same records in the same order.
    QStringList records;
    for (IElement* e : elementsOf(slide)) {
        // Parsing the engine's text and writing it again in compact form removes differences in
        // blanks and key order, since QJsonObject keeps its keys sorted.
        QJsonObject record =
            QJsonDocument::fromJson(board->toJson(e, Q_CANVAS_ENUM::ElementType(e->graphicsItem()->type())).toUtf8())
                .object();
        records << QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    }
    return records;
}

// A page's background colour, or the size of its background picture.
QString backgroundOf(Slide* slide)
{
    // The picture is described by its byte count because its path lies below a working folder and
    // says nothing about its content. A picture file that is missing gives 0 bytes, which differs
    // from an imported one. Without a picture the colour is written with its alpha, for example
    // #ff0064c8 for rgb(0,100,200).
    const QString picture = slide->backgroundImagePath();
    return picture.isEmpty() ? slide->backgroundColor().name(QColor::HexArgb)
                             : QStringLiteral("picture of %1 bytes").arg(QFileInfo(picture).size());
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Tests that need a window build their own
// MainWindowWorld, so pages and working folders do not carry over between them. What they do share
// is the folder in m_dir.
class TestImportIWB : public QObject
{
    Q_OBJECT

private slots:
    void backgroundColours_data();
    void backgroundColours();
    void importsPagesAfterTheCurrentOne();
    void anotherProgramsPageArrivesWhole();
    void pageLimit_data();
    void pageLimit();
    void keepsOnlyTheFilesThePagesUse();
    void refusedPackages_data();
    void refusedPackages();
    void picturesNotShownAreNamed();
    void missingFilesAreNamedAfterTheRest();
    void crowdedPageIsReadToTheLimit();
    void videoKeepsItsFirstFrame();
    void roundTrip();
    void screenshot();

private:
    // Holds the packages and loose files until the test object is destroyed, when the folder is
    // removed with its content. Files of earlier tests are still there in later ones, which is why
    // most tests give their package a name of its own.
    QTemporaryDir m_dir;
};

// Rows for the fill and opacity of a background mark. An invalid QColor in the last column means
// that the text must be read as no colour at all.
void TestImportIWB::backgroundColours_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<QColor>("colour");
    // Half of 255 is 127.5, and the expected green is 127: percentages are cut down, not rounded
    // up.
    QTest::newRow("percentages") << "rgb(100%,50%,0%)" << "1" << QColor(255, 127, 0);
    QTest::newRow("numbers") << "rgb(255,128,0)" << "1" << QColor(255, 128, 0);
    QTest::newRow("blanks match nothing") << "rgb(255, 128, 0)" << "1" << QColor();
    // Half of 255 appears here as 128, unlike the 127 of the percentage row, so opacity and colour
    // parts must not be made to share one rounding rule.
    QTest::newRow("a name, half opaque") << "red" << "0.5" << QColor(255, 0, 0, 128);
    QTest::newRow("no colour") << "" << "1" << QColor();
}

void TestImportIWB::backgroundColours()
{
    QFETCH(QString, fill);
    QFETCH(QString, opacity);
    QFETCH(QColor, colour);
    const QColor read = KtIwbRecords::backgroundColour(fill, opacity);
    // Validity has to be compared on its own: an invalid QColor reports the rgba value of opaque
    // black, so the next comparison alone could not tell no colour from black.
    QCOMPARE(read.isValid(), colour.isValid());
    QCOMPARE(read.rgba(), colour.rgba());
}

void TestImportIWB::importsPagesAfterTheCurrentOne()
{
    MainWindowWorld world;
    world.start();
    const QString red = QStringLiteral("<svg:rect id=\"bgRed\" width=\"10\" height=\"10\" fill=\"rgb(200,0,0)\"/>");
    // On the first page the file order is the reverse of the stacking order: top comes first with
    // 7, below second with 3. The picture has no zValue and is expected above both. The second
    // page is empty on purpose, and the third carries two background marks, of which just the
    // picture can be used.
    const QStringList pages{
        red + "<svg:g zValue=\"7\"><svg:rect id=\"top\" x=\"10\" y=\"10\" width=\"30\" height=\"20\"/></svg:g>"
              "<svg:g zValue=\"3\"><svg:circle id=\"below\" cx=\"50\" cy=\"50\" r=\"10\"/></svg:g>"
              "<svg:image id=\"anim\" xlink:href=\"media/Moving.GIF\" x=\"100\" y=\"100\"/>",
        "",
        "<svg:rect id=\"bgBlank\" fill=\"rgb(1, 2, 3)\"/><svg:image id=\"bgPicture\" xlink:href=\"media/back.png\" "
        "width=\"40\" height=\"30\"/><svg:polygon points=\"0,0 10,10 20,0\" stroke=\"#00ff00\"/>",
    };
    // Background marks refer to elements by id from outside the pages. The elements they name are
    // taken off the page, which the element counts further down rely on.
    const QString outside = "<iwb:element ref=\"bgRed\" background=\"true\"/><iwb:element ref=\"bgBlank\" background=\"true\"/>"
                            "<iwb:element ref=\"bgPicture\" background=\"true\"/>";
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", content(pages, outside)},
                                                   {"media/Moving.GIF", gif()},
                                                   {"media/back.png", png(Qt::blue)}});
    const QString before = pageIdsOf(world).value(0);
    // No answer is prepared, because a clean import asks and reports nothing; the next check on
    // the recorded texts proves it.
    MessageBoxAnswers boxes({});
    world.window->onImportIWB();
    QCOMPARE(boxes.texts, QStringList());
    const QStringList ids = pageIdsOf(world);
    // The page that was there at the start plus three from the package. The old page must still be
    // in front with its id unchanged.
    QCOMPARE(ids.size(), 4);
    QCOMPARE(ids[0], before);
    // The last imported page stays current.
    QCOMPARE(world.window->getPageNavigationWidget()->currentPageIndex(), 3);

    Slide* first = page(world, 1);
    QCOMPARE(first->backgroundColor(), QColor(200, 0, 0));
    const QList<IElement*> elements = elementsOf(first);
    // The page body holds four shapes, but bgRed became the background, which leaves the circle,
    // the rectangle and the picture.
    QCOMPARE(elements.size(), 3);
    // Stacking values of the file survive the add.
    QCOMPARE(elements[0]->id(), QStringLiteral("below"));
    QCOMPARE(elements[0]->getZValue(), 3.0);
    QCOMPARE(elements[1]->id(), QStringLiteral("top"));
    QCOMPARE(elements[1]->getZValue(), 7.0);
    // A picture whose file ends in GIF is an animated picture.
    QVERIFY(dynamic_cast<DynamicImageElement*>(elements[2]));
    QCOMPARE(elements[2]->graphicsItem()->type(), int(Q_CANVAS_ENUM::ElementType_Gif));

    // A page without content still takes its place in the lesson, so the numbers of the pages
    // after it stay right.
    QVERIFY(elementsOf(page(world, 2)).isEmpty());

    Slide* third = page(world, 3);
    // No valid colour: the page stays white; the picture became its background.
    QVERIFY(third->backgroundColor() != QColor(1, 2, 3));
    // The picture keeps the inner folder it has in the package, and its path lies below the
    // lesson's own Resources folder, not in the folder of the package.
    QVERIFY(third->backgroundImagePath().endsWith("/media/back.png"));
    QVERIFY(third->backgroundImagePath().startsWith(world.files.getWorkingPath() + "/Resources/"));
    // The polygon is what remains. The rectangle with the unreadable colour is gone as well: a
    // background mark takes its element off the page even when no colour comes of it.
    QCOMPARE(elementsOf(third).size(), 1);
}

// A page as another vendor's board software writes it, made element by element: a screen of
// 2560 x 1498, a pen stroke of 200 points as a polyline, shapes as filled polygons, a highlighter
// band, a text area whose text is in CDATA sections and tspans, and two pictures, one of them
// stored under a prefixed name.
static QByteArray anotherProgramsContent()
{
    // The points run from x 300 to 300 + 199 * 8 = 1892, while y climbs in steps of 6 from 200 to
    // 314 and falls back after every 20 points. No two neighbours coincide, so 200 points make 199
    // real segments.
    QString stroke;
    for (int i = 0; i < 200; ++i)
        stroke += QStringLiteral("%1,%2 ").arg(300 + i * 8).arg(200 + (i % 20) * 6);
    // The picture called plain ends at 2060 + 500 = 2560 and 1100 + 398 = 1498, exactly the lower
    // right corner of the viewbox; the test measures the fit by it. The picture called prefixed
    // asks for images/background_1.png, a name the package does not hold as such. Changing these
    // numbers or names means changing the checks that use them.
    const QString page =
        QStringLiteral("<svg:polyline id=\"stroke\" points=\"%1\" stroke=\"#1040c0\" stroke-width=\"4\" fill=\"none\"/>").arg(stroke)
        + "<svg:polygon id=\"square\" points=\"300,500 600,500 600,800 300,800\" fill=\"#e03030\"/>"
          "<svg:polygon id=\"triangle\" points=\"800,800 950,500 1100,800\" fill=\"#30a030\" stroke=\"#104010\" "
          "stroke-width=\"6\"/>"
          "<svg:polygon id=\"band\" points=\"300,900 768,900 768,915 300,915\" fill=\"#ffe000\" stroke=\"#ffe000\" "
          "stroke-opacity=\"0.5\" fill-opacity=\"0.5\"/>"
          "<svg:textarea id=\"words\" x=\"1300\" y=\"500\" width=\"900\" height=\"200\" font-size=\"40\">"
          "<svg:tspan fill=\"#000000\"><![CDATA[Half of eight]]></svg:tspan><svg:tbreak/>"
          "<svg:tspan font-weight=\"bold\"><![CDATA[is four]]></svg:tspan></svg:textarea>"
          "<svg:image id=\"prefixed\" xlink:href=\"images/background_1.png\" x=\"1300\" y=\"800\" width=\"400\" "
          "height=\"300\"/>"
          "<svg:image id=\"plain\" xlink:href=\"images/photo.png\" x=\"2060\" y=\"1100\" width=\"500\" height=\"398\"/>";
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<iwb xmlns=\"http://www.imsglobal.org/xsd/iwb_v1p0\" xmlns:svg=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                          "<svg:svg viewbox=\"0 0 2560 1498\"><svg:pageset><svg:page id=\"one\">%1</svg:page></svg:pageset>"
                          "</svg:svg></iwb>")
        .arg(page)
        .toUtf8();
}

void TestImportIWB::anotherProgramsPageArrivesWhole()
{
    MainWindowWorld world;
    world.start();
    // The first picture is stored with compressed_ in front of the name the page uses. The import
    // has to find it under that name, or a message would appear and the element would be missing.
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", anotherProgramsContent()},
                                                   {"images/compressed_background_1.png", png(Qt::blue, QSize(400, 300))},
                                                   {"images/photo.png", png(Qt::green, QSize(500, 398))}},
                                    "other.iwb");
    MessageBoxAnswers boxes({});
    world.window->onImportIWB();
    // Every file was found: nothing to tell.
    QCOMPARE(boxes.texts, QStringList());
    Slide* slide = page(world, 1);
    QMap<QString, IElement*> byId;
    for (IElement* e : elementsOf(slide))
        byId.insert(e->id(), e);
    // QMap returns its keys sorted, so this list is alphabetical and says nothing about stacking.
    // It proves that all seven ids survive and that no further element was made.
    QCOMPARE(byId.keys(), (QStringList{"band", "plain", "prefixed", "square", "stroke", "triangle", "words"}));
    QVERIFY(dynamic_cast<InkElement*>(byId["stroke"]));
    // The stroke holds one child item for each piece between two neighbouring points: 200 points,
    // 199 pieces.
    QCOMPARE(byId["stroke"]->graphicsItem()->childItems().size(), 199);
    for (const char* area : {"square", "triangle", "band"})
        QVERIFY2(dynamic_cast<PathElement*>(byId[area]), area);
    QVERIFY(dynamic_cast<PictureElemnt*>(byId["prefixed"]));
    QVERIFY(dynamic_cast<PictureElemnt*>(byId["plain"]));
    auto* words = dynamic_cast<TextElement*>(byId["words"]);
    QVERIFY(words);
    // The break element becomes a line feed, and the two CDATA sections are joined without added
    // blanks.
    QCOMPARE(words->toPlainText(), QStringLiteral("Half of eight\nis four"));
    // The whole page is on the board's page, centred: the last picture's corner reaches the page's
    // right or bottom edge.
    Board* board = world.window->getBoard();
    // The valid rectangle is in view coordinates, so it is mapped into the scene, where the
    // element rectangles below are measured too.
    const QRectF boardPage = board->mapToScene(world.slides.getCurrentResolutionValidRect().toRect()).boundingRect();
    // Starts as a null rectangle, which a union ignores, so the result covers the elements and not
    // the point 0,0 as well.
    QRectF shown;
    for (IElement* e : elementsOf(slide))
        shown |= e->graphicsItem()->sceneBoundingRect();
    QVERIFY2(boardPage.adjusted(-4, -4, 4, 4).contains(shown),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())));
    const QRectF photo = byId["plain"]->graphicsItem()->sceneBoundingRect();
    // The page is scaled by one factor and centred, so it fills the board in one direction and
    // leaves a margin in the other. Which direction that is depends on the shape of the board,
    // hence either edge will do, within 2 units.
    QVERIFY(qAbs(photo.right() - boardPage.right()) < 2 || qAbs(photo.bottom() - boardPage.bottom()) < 2);
}

// The limit is 99 pages. With 95 in place, 99 - 95 = 4 of the ten pages offered can still be
// taken.
void TestImportIWB::pageLimit_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("added");
    QTest::newRow("OK takes the pages left") << int(QMessageBox::Ok) << 4;
    QTest::newRow("Cancel takes none") << int(QMessageBox::Cancel) << 0;
}

void TestImportIWB::pageLimit()
{
    QFETCH(int, answer);
    QFETCH(int, added);
    MainWindowWorld world;
    world.start();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    // A count, not a fixed number of additions, ends the loop, so the test does not depend on how
    // many pages a new window starts with.
    while (pages->pageCount() < 95)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    QStringList tenPages;
    for (int i = 0; i < 10; ++i)
        tenPages << QStringLiteral("<svg:rect id=\"r%1\"/>").arg(i);
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", content(tenPages)}}, "ten.iwb");
    MessageBoxAnswers boxes({answer});
    world.window->onImportIWB();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains("This document can only import 4 pages."));
    QCOMPARE(pages->pageCount(), 95 + added);
    // After Cancel the unpacked folder must be gone along with the pages. After OK index 98 is the
    // 99th page, holding the fourth page of the package, r3, which shows that the first four were
    // taken in their order.
    if (added == 0)
        QVERIFY(unpackedFolders(world).isEmpty());
    else
        QCOMPARE(elementsOf(page(world, 98)).value(0)->id(), QStringLiteral("r3"));

    // Full: refused before any dialog.
    world.window->iwbPath.clear();
    // Brings both rows to a full lesson: the OK row is there already and adds nothing, the Cancel
    // row adds four pages.
    while (pages->pageCount() < 99)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    MessageBoxAnswers full({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    QCOMPARE(full.texts.size(), 1);
    QVERIFY(full.texts[0].contains("Page number has reached the upper limit."));
}

void TestImportIWB::keepsOnlyTheFilesThePagesUse()
{
    // Room for one page: the second page's picture, the content file and a file no page names
    // go; the first page's picture and background stay.
    MainWindowWorld world;
    world.start();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    // 98 pages leave room for exactly one, so the package's second page is dropped and its picture
    // loses its last user.
    while (pages->pageCount() < 98)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    const QStringList twoPages{"<svg:image id=\"bg\" xlink:href=\"media/bg.png\" width=\"40\" height=\"30\"/>"
                               "<svg:image id=\"a\" xlink:href=\"media/a.png\" x=\"10\" y=\"10\" width=\"40\" height=\"30\"/>",
                               "<svg:image id=\"b\" xlink:href=\"media/b.png\" width=\"40\" height=\"30\"/>"};
    world.window->iwbPath = package(m_dir.path(),
                                    {{"content.xml", content(twoPages, "<iwb:element ref=\"bg\" background=\"true\"/>")},
                                     {"media/a.png", png(Qt::red)},
                                     {"media/bg.png", png(Qt::green)},
                                     {"media/b.png", png(Qt::blue)},
                                     {"extras/video.bin", QByteArray(4096, 'v')}},
                                    "two.iwb");
    MessageBoxAnswers boxes({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(pages->pageCount(), 99);
    // The page names two pictures, but bg is its background, which leaves one element.
    QCOMPARE(elementsOf(page(world, 98)).size(), 1);
    const QStringList unpacked = unpackedFolders(world);
    QCOMPARE(unpacked.size(), 1);
    const QString folder = world.files.getWorkingPath() + "/Resources/" + unpacked.first();
    QStringList kept;
    // Hidden files are listed as well, so a leftover whose name starts with a dot would fail the
    // test too.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        kept << QDir(folder).relativeFilePath(files.next());
    // The iterator promises no order, so the names are sorted before they are compared.
    kept.sort();
    QCOMPARE(kept, (QStringList{"media/a.png", "media/bg.png"}));
    // The list above holds files alone and could not show an empty folder; this checks that the
    // folder itself went with its last file.
    QVERIFY(!QFileInfo::exists(folder + "/extras"));
}

// Each row is one package that must be refused as a whole. The reason is a piece of the message
// that tells this refusal from the others, so a package turned down for a different cause fails
// its row.
void TestImportIWB::refusedPackages_data()
{
    QTest::addColumn<Fixtures::ZipEntries>("entries");
    QTest::addColumn<QByteArray>("advanceIni");
    QTest::addColumn<QString>("reason");   // a part of the message
    const QByteArray fine = content({"<svg:rect/>"});
    const QByteArray picture = content({"<svg:image xlink:href=\"pic.png\"/>"});
    // An empty entry list is the sign for the test to write plain text in place of a zip. The
    // reason is then the name of the package itself.
    QTest::newRow("not a zip") << Fixtures::ZipEntries() << QByteArray() << "lesson.iwb";
    QTest::newRow("entry climbing out") << Fixtures::ZipEntries{{"content.xml", fine}, {"../evil.txt", "x"}}
                                        << QByteArray() << "evil.txt";
    QTest::newRow("absolute entry") << Fixtures::ZipEntries{{"content.xml", fine}, {"/tmp/evil.txt", "x"}}
                                    << QByteArray() << "evil.txt";
    // A pic.png does exist in the package, so the refusal must come from the path that climbs out
    // and not from a file that is missing.
    QTest::newRow("href climbing out") << Fixtures::ZipEntries{{"content.xml", content({"<svg:image xlink:href=\"../pic.png\"/>"})},
                                                               {"pic.png", png(Qt::red)}}
                                       << QByteArray() << "../pic.png";
    QTest::newRow("absolute href") << Fixtures::ZipEntries{{"content.xml", content({"<svg:audio xlink:href=\"/etc/hostname\"/>"})}}
                                   << QByteArray() << "/etc/hostname";
    QTest::newRow("no content file") << Fixtures::ZipEntries{{"other.xml", fine}} << QByteArray() << "content.xml";
    QTest::newRow("bad XML") << Fixtures::ZipEntries{{"content.xml", "<iwb><svg:svg"}} << QByteArray() << "not well-formed";
    // Here b stands for ten times the ten letters of a, just 100 characters. The row therefore
    // proves that entities are refused as such, not because the result grew too large.
    QTest::newRow("entity bomb")
        << Fixtures::ZipEntries{{"content.xml", "<?xml version=\"1.0\"?><!DOCTYPE iwb [<!ENTITY a \"aaaaaaaaaa\">"
                                                "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><iwb>&b;</iwb>"}}
        << QByteArray() << "entities";
    // The groups are never closed, so the text is also ill-formed at its end. The expected reason
    // is the depth, which means the reader has to stop on the way down, before it reaches the end.
    QByteArray deep = "<iwb><svg:svg><svg:pageset><svg:page id=\"p1\">";
    for (int i = 0; i < 25'000; ++i)
        deep += "<svg:g>";
    QTest::newRow("25,000 levels deep") << Fixtures::ZipEntries{{"content.xml", deep}} << QByteArray()
                                        << "nested deeper than";
    QTest::newRow("no pages") << Fixtures::ZipEntries{{"content.xml", "<iwb/>"}} << QByteArray() << "no page";
    // Random bytes hardly compress, so 2 MB stay above the limit of 1 MB both packed and unpacked.
    // The fixed seed gives the same bytes on every run.
    QByteArray big(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& c : big)
        c = char(generator.generate());
    QTest::newRow("picture above the limit") << Fixtures::ZipEntries{{"content.xml", picture}, {"pic.png", big}}
                                             << QByteArray("[Package]\nMaxEntrySizeMB=1\n") << "pic.png";
}

void TestImportIWB::refusedPackages()
{
    QFETCH(Fixtures::ZipEntries, entries);
    QFETCH(QByteArray, advanceIni);
    QFETCH(QString, reason);
    MainWindowWorld world;
    world.start();
    // Runs after start() and before the import. The settings are appended behind a line feed, so
    // the section header starts on its own line whatever the file ended with. The QFile goes out
    // of scope with this block, which writes the bytes out before the import reads them.
    if (!advanceIni.isEmpty()) {
        // The package limits are read from the data location's settings at every unpacking.
        QFile settings(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Append));
        settings.write("\n" + advanceIni);
    }
    // The block also closes the file at its end, so the import finds the text on disk.
    if (entries.isEmpty()) {
        world.window->iwbPath = m_dir.filePath("lesson.iwb");
        QFile file(world.window->iwbPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no zip");
    } else {
        world.window->iwbPath = package(m_dir.path(), entries);
    }
    // The ids and the element pointers are taken before the import. Equal lists afterwards mean
    // that no page was added and that the elements of the first page are the same objects, not
    // rebuilt copies.
    const QStringList before = pageIdsOf(world);
    const QList<IElement*> elementsBefore = elementsOf(page(world, 0));
    MessageBoxAnswers boxes({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    QCOMPARE(boxes.texts.size(), 1);
    // Both parts are needed: the message must say that the lesson was left alone and also name the
    // cause of this row.
    QVERIFY2(boxes.texts[0].contains("Nothing was added") && boxes.texts[0].contains(reason), qPrintable(boxes.texts[0]));
    QCOMPARE(pageIdsOf(world), before);
    QCOMPARE(elementsOf(page(world, 0)), elementsBefore);
    QVERIFY(unpackedFolders(world).isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.filePath("evil.txt")));
    QVERIFY(!QFileInfo::exists("/tmp/evil.txt"));
}

// One picture that cannot be built must not cost the rest of the page: the rectangle arrives, and
// a single message names the picture.
void TestImportIWB::picturesNotShownAreNamed()
{
    // A file named as a picture that holds no picture: the engine builds nothing from it.
    const QByteArray broken("this is no picture");
    MainWindowWorld world;
    world.start();
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", content({"<svg:rect id=\"kept\"/>"
                                                                            "<svg:image xlink:href=\"broken.png\"/>"})},
                                                   {"broken.png", broken}},
                                    "broken.iwb");
    MessageBoxAnswers boxes({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    QCOMPARE(pageIdsOf(world).size(), 2);
    const QList<IElement*> shown = elementsOf(page(world, 1));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->id(), QStringLiteral("kept"));
    QCOMPARE(boxes.texts.size(), 1);
    // The number is the page's place in the lesson, not in the package: the package's first page
    // comes after the page that was already there and is page 2.
    QVERIFY2(boxes.texts[0].contains("2 (broken.png)"), qPrintable(boxes.texts[0]));
}

// A file the package lacks is reported but does not stop the import, unlike the refused packages.
// The gap sits in the middle of the first page to show that the elements on both sides of it are
// still read.
void TestImportIWB::missingFilesAreNamedAfterTheRest()
{
    // Two pages; the first names a picture the package lacks between a rectangle and a picture it
    // holds, the second a picture it holds.
    MainWindowWorld world;
    world.start();
    world.window->iwbPath =
        package(m_dir.path(),
                {{"content.xml", content({"<svg:rect id=\"before\"/><svg:image id=\"gone\" xlink:href=\"images/gone.png\"/>"
                                          "<svg:image id=\"kept\" xlink:href=\"images/kept.png\"/>",
                                          "<svg:image id=\"second\" xlink:href=\"images/kept.png\"/>"})},
                 {"images/kept.png", png(Qt::blue)}},
                "partial.iwb");
    MessageBoxAnswers boxes({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    QCOMPARE(pageIdsOf(world).size(), 3);
    QStringList first, second;
    for (IElement* e : elementsOf(page(world, 1)))
        first << e->id();
    for (IElement* e : elementsOf(page(world, 2)))
        second << e->id();
    // The missing picture leaves no empty element behind, and its neighbours keep their order.
    // Both pages may use the same stored file.
    QCOMPARE(first, QStringList({"before", "kept"}));
    QCOMPARE(second, QStringList({"second"}));
    // One message, after the import, naming the file.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("1 file named by the document was not in it: images/gone.png")
                 && !boxes.texts[0].contains("Nothing was added"),
             qPrintable(boxes.texts[0]));
}

void TestImportIWB::crowdedPageIsReadToTheLimit()
{
    // A package of a few hundred KB whose first page holds 1.5 million rectangles: past the
    // limit, where no reader should look, the shortest element stands for each.
    QString crowded;
    // Runs one past the limit on purpose: the rectangle numbered kMaxPageElements is the first one
    // too many and has an id, so a limit that is off by one shows in the id checks. The remainder
    // by 1800 keeps the shapes inside the 1920 wide page, the last at 1799 + 30 = 1829.
    for (int i = 0; i <= KtDocument::kMaxPageElements; ++i)
        crowded += QStringLiteral("<svg:rect id=\"r%1\" x=\"%2\" y=\"20\" width=\"30\" height=\"20\"/>").arg(i).arg(i % 1800);
    // Fills up to 1.5 million in total: the loop has already written kMaxPageElements + 1, so that
    // many fewer are repeated here.
    crowded += QStringLiteral("<svg:rect/>").repeated(1'500'000 - KtDocument::kMaxPageElements - 1);
    MainWindowWorld world;
    world.start();
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", content({crowded, "<svg:rect id=\"after\"/>"})}},
                                    "crowded.iwb");
    // At 11 characters or more for each rectangle the content is over 16 MB of text, yet the
    // package stays below 1 MB. The size of the package thus gives no warning of what is in it.
    QVERIFY(QFileInfo(world.window->iwbPath).size() < 1024 * 1024);
    MessageBoxAnswers boxes({int(QMessageBox::Ok)});
    world.window->onImportIWB();
    // Both pages are there, the first with its first elements, and the teacher is told.
    QCOMPARE(pageIdsOf(world).size(), 3);
    const QList<IElement*> first = elementsOf(page(world, 1));
    QCOMPARE(first.size(), KtDocument::kMaxPageElements);
    // Ids count from 0, so the last element kept is one below the limit. A higher number would
    // mean that one too many was taken.
    QCOMPARE(first.last()->id(), QStringLiteral("r%1").arg(KtDocument::kMaxPageElements - 1));
    // The rest of the crowded page is passed over without losing the place in the file, so the
    // page after it is still read.
    QCOMPARE(elementsOf(page(world, 2)).value(0)->id(), QStringLiteral("after"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("on page 2, the elements after the first %1")
                                         .arg(KtDocument::kMaxPageElements))
                 && !boxes.texts[0].contains("Nothing was added"),
             qPrintable(boxes.texts[0]));
}

// Calls the page builder directly with a record instead of importing a package, because the path
// of a first frame is given in the record itself.
void TestImportIWB::videoKeepsItsFirstFrame()
{
    MainWindowWorld world;
    world.start();
    const QString clip = m_dir.filePath("clip.mp4");
    const QString frame = m_dir.filePath("frame.png");
    QFile file(clip);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not really a film");
    file.close();
    QVERIFY(QImage::fromData(png(Qt::red)).save(frame));
    // The last number of videoInfo is the one that must come back as the duration, 84. The clip
    // holds plain text, so building the element cannot depend on a film that plays.
    QJsonObject record{{"id", "film"}, {"type", "65541"}, {"matrix", "matrix(1, 0, 0, 1, 0, 0)"}, {"roate", 0},
                       {"x", "10"}, {"y", "20"}, {"width", "320"}, {"height", "240"}, {"source-path", clip},
                       {"source", "a.mp4"}, {"thumbnail", frame}, {"videoInfo", "320,240,84"}};
    const QString resources = world.files.getWorkingPath() + "/Resources";
    KtIwbPageBuilder builder(world.window->getBoard(), &world.slides, resources);
    Slide* slide = world.window->getBoard()->currentSlide();
    QCOMPARE(builder.addRecord(slide, QString::fromUtf8(QJsonDocument(record).toJson())),
             KtIwbPageBuilder::Outcome::Element);
    auto* video = dynamic_cast<VideoElement*>(elementsOf(slide).value(0));
    QVERIFY(video);
    QCOMPARE(video->mediaDetail().nDuration, 84);
    // The first frame is the lesson's own copy, named by the relation's id.
    const QString copy = video->property(IElement::Property_ThumbnailPath).toString();
    QVERIFY(copy.startsWith(resources + "/"));
    QVERIFY(QFileInfo(copy).isFile());
    QVERIFY(!video->property(IElement::Property_ThumbnailId).toString().isEmpty());
    // The given frame is still in its place: it was copied, not moved, so the lesson does not
    // depend on a file outside its folder.
    QVERIFY(QFileInfo::exists(frame));

    // Without its file a video is not built, and the import says so.
    record.insert("source-path", m_dir.filePath("gone.mp4"));
    QCOMPARE(builder.addRecord(slide, QString::fromUtf8(QJsonDocument(record).toJson())),
             KtIwbPageBuilder::Outcome::NotShown);
}

// Imports a lesson, saves it, opens it in a second window and compares the records and backgrounds
// of the imported pages. The pages mix a colour and a picture as background, a link to a page and
// one to an address, lines, text and a picture, as each of these takes its own way through the
// saved file.
void TestImportIWB::roundTrip()
{
    const QStringList pages{
        "<svg:rect id=\"bg\" fill=\"rgb(0,100,200)\"/><svg:rect id=\"r\" x=\"10\" y=\"20\" width=\"30\" height=\"40\" "
        "stroke=\"#ff0000\" stroke-width=\"2\" fill=\"yellow\"/><svg:a xlink:href=\"#page2\"><svg:line x1=\"0\" y1=\"0\" "
        "x2=\"50\" y2=\"50\"/></svg:a><svg:polygon points=\"0,0 5,5 10,0\" stroke=\"blue\"/>",
        "<svg:image id=\"back\" xlink:href=\"back.png\"/><svg:a xlink:href=\"http://example.org\"><svg:text x=\"5\" "
        "y=\"5\">Hello</svg:text></svg:a><svg:image xlink:href=\"pic.png\" x=\"200\" y=\"100\" width=\"40\" height=\"30\"/>",
    };
    const QString outside = "<iwb:element ref=\"bg\" background=\"true\"/><iwb:element ref=\"back\" background=\"true\"/>";
    const QString lesson = package(m_dir.path(), {{"content.xml", content(pages, outside)},
                                                  {"back.png", png(Qt::green)},
                                                  {"pic.png", png(Qt::red)}},
                                   "round.iwb");
    const QString saved = m_dir.filePath("Imported.KTF");
    QStringList imported;
    QStringList backgrounds;
    {
        MainWindowWorld world;
        world.start();
        world.window->iwbPath = lesson;
        world.window->onImportIWB();
        QCOMPARE(pageIdsOf(world).size(), 3);
        // Index 0 is the page the window started with; the two imported pages are 1 and 2, here
        // and after opening.
        for (int i = 1; i < 3; ++i) {
            imported << recordsOf(world.window->getBoard(), page(world, i));
            backgrounds << backgroundOf(page(world, i));
        }
        // Three elements on the first page (rectangle, linked line, polygon) and two on the second
        // (linked text, picture); the backgrounds do not count. Without this check two empty lists
        // would pass the comparison at the end.
        QCOMPARE(imported.size(), 5);
        world.window->savePath = saved;
        QVERIFY(world.window->saveDocument(true));
    }
    MainWindowWorld world;
    world.start();
    world.window->openPath = saved;
    MessageBoxAnswers boxes({int(QMessageBox::No)});
    world.window->onOpenFile();
    // The saved lesson has three pages, and three are there now: the new window's own first page
    // was not kept beside them.
    QCOMPARE(pageIdsOf(world).size(), 3);
    QStringList reopened;
    QStringList reopenedBackgrounds;
    for (int i = 1; i < 3; ++i) {
        reopened << recordsOf(world.window->getBoard(), page(world, i));
        reopenedBackgrounds << backgroundOf(page(world, i));
    }
    QCOMPARE(reopened, imported);
    QCOMPARE(reopenedBackgrounds, backgrounds);
}

void TestImportIWB::screenshot()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_iwb_screens entry takes this picture.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    // The style sheet belongs to the application and would outlast this test. The guard takes it
    // off on every way out, also when a failed check returns early.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const QStringList pages{
        "<svg:rect id=\"bg\" fill=\"rgb(255,250,230)\"/>"
        "<svg:rect x=\"200\" y=\"150\" width=\"300\" height=\"200\" stroke=\"#c00000\" stroke-width=\"6\" fill=\"#ffe080\"/>"
        "<svg:circle cx=\"800\" cy=\"300\" r=\"120\" stroke=\"#004080\" stroke-width=\"4\" fill=\"#80c0ff\" fill-opacity=\"0.6\"/>"
        "<svg:ellipse cx=\"1300\" cy=\"300\" rx=\"200\" ry=\"90\" stroke=\"green\" stroke-width=\"5\" fill=\"none\"/>"
        "<svg:line x1=\"200\" y1=\"500\" x2=\"700\" y2=\"650\" stroke=\"#800080\" stroke-width=\"8\"/>"
        "<svg:polygon points=\"900,600 950,520 1000,640 1050,540 1100,650 1150,560\" stroke=\"#ff0000\" stroke-width=\"6\"/>"
        "<svg:text x=\"200\" y=\"750\" font-size=\"28pt\" fill=\"#202020\">Imported <svg:tspan font-weight=\"bold\" "
        "fill=\"#c00000\">whiteboard</svg:tspan> page</svg:text>"
        "<svg:image xlink:href=\"pic.png\" x=\"1300\" y=\"600\" width=\"320\" height=\"200\"/>"};
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    world.window->iwbPath =
        package(m_dir.path(), {{"content.xml", content(pages, "<iwb:element ref=\"bg\" background=\"true\"/>")},
                               {"pic.png", png(QColor(40, 160, 90), QSize(320, 200))}},
                "shot.iwb");
    world.window->onImportIWB();
    QCOMPARE(pageIdsOf(world).size(), 2);
    shootScreenArea(screen, QStringLiteral("iwb_imported_page.png"));
    // A page made on a larger screen by another program, fitted into the board.
    world.window->iwbPath = package(m_dir.path(), {{"content.xml", anotherProgramsContent()},
                                                   {"images/compressed_background_1.png", png(Qt::blue, QSize(400, 300))},
                                                   {"images/photo.png", png(Qt::green, QSize(500, 398))}},
                                    "other-shot.iwb");
    // The page imported before is the current one, so this one follows it as the third page and
    // becomes current in turn, which puts it on the board for the second picture.
    world.window->onImportIWB();
    QCOMPARE(pageIdsOf(world).size(), 3);
    shootScreenArea(screen, QStringLiteral("iwb_other_program_page.png"));
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
KT_TEST(TestImportIWB)
#include "TestImportIWB.moc"
