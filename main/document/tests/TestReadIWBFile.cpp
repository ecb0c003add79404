// The IWB reader on content files the tests write: the document walk, transforms and view box,
// the attribute merges, and the shape, media, text and link converters.
#include "IwbFixtures.h"

#include "KtTestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using Fixtures::IwbRead;
using Fixtures::iwbDocument;
using Fixtures::iwbPages;

namespace {

// An absent key and a value that is no JSON string both come back as an empty string. A comparison
// with "" therefore cannot tell a missing key from an empty one; tests that need the difference
// ask contains() instead.
QString value(const QJsonObject& record, const char* key)
{
    return record.value(QLatin1String(key)).toString();
}

// Left, right, centred or justified; the HTML round trip adds Qt::AlignAbsolute.
Qt::Alignment horizontal(const QTextBlock& block)
{
    // The result is masked down to one flag, so it can be compared with a single value such as
    // Qt::AlignRight; the added absolute bit or a vertical flag would make that comparison fail.
    return block.blockFormat().alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
}

// Makes a file of the given name, with the folders above it. It has to return void because QVERIFY
// leaves with a bare return, and that return ends this helper only, not the test that called it.
void touch(const QString& path)
{
    // Rows name files such as "images/pic.png" in a package folder that does not exist yet, so the
    // parent folders come first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte is enough: the tests look at names, paths and existence, not at what a picture,
    // sound or video holds.
    file.write("x");
}

// The text of a record's content read back.
struct RichText
{
    // Reading the HTML back through QTextDocument lets the tests compare formats and paragraphs
    // instead of the exact markup, which is Qt's own and not worth pinning down.
    explicit RichText(const QJsonObject& record) { document.setHtml(value(record, "content")); }
    QTextDocument document;
    // The character format at the first character of the piece.
    QTextCharFormat formatOf(const QString& piece)
    {
        // find() selects the first place where the piece occurs, so a piece should be unique in
        // its text. A piece that is not there gives a null cursor, whose format is an empty one.
        QTextCursor cursor = document.find(piece);
        // charFormat() describes the character before the cursor, hence the step of one. In
        // "FirstSecond" the piece "Second" starts at 5; at position 5 the cursor would report the
        // last letter of "First", at 6 it reports the "S".
        cursor.setPosition(cursor.selectionStart() + 1);
        return cursor.charFormat();
    }
};

} // namespace

// Most tests put a small content file together with iwbPages() or iwbDocument(), have IwbRead run
// the reader over it in a package folder of its own, and compare the JSON records page by page. Qt
// Test calls a _data slot before the slot of the same name and runs that once for each row. A row
// that needs files in the package makes them before the read, because the reader checks for them
// while it parses.
class TestReadIWBFile : public QObject
{
    Q_OBJECT

private slots:
    void transforms_data();
    void transforms();
    void viewBox_data();
    void viewBox();
    void documentWalk();
    void extensionAndGroupAttributes();
    void switchReadsUntilOneConverts();
    void figures_data();
    void figures();
    void ink_data();
    void ink();
    void strokeContinuation();
    void filledAreasAndPolylines_data();
    void filledAreasAndPolylines();
    void media_data();
    void media();
    void mediaRenamesAndVideoInfo();
    void richText();
    void links_data();
    void links();
    void refusedContentFiles_data();
    void refusedContentFiles();
    void deepNestingIsBounded();
    void pageLimitAndRepeatedIds();
    void crowdedPagesReadToTheLimit_data();
    void crowdedPagesReadToTheLimit();

private:
    // One temporary folder serves the whole class and goes with the test object. Files that rows
    // place beside a package, such as "../outside.png", land directly in it and are shared by the
    // tests that follow.
    QTemporaryDir m_dir;
    int m_runs = 0;
    // Each call names another folder ("pkg1", "pkg2" and so on) and does not create it. A test
    // that makes files and then reads them must call this once and keep the result, or the reader
    // would look in a different package.
    QString folder() { return m_dir.filePath(QStringLiteral("pkg%1").arg(++m_runs)); }
};

// The expected values are built with QTransform's chained calls, which follow the order of an SVG
// list: the piece written last is the first to act on a point. With "rotate(30) translate(10,20)"
// a point is moved by (10,20) and the result is then turned by 30 degrees.
void TestReadIWBFile::transforms_data()
{
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QTransform>("expected");
    const QTransform none;
    QTest::newRow("rotate then translate, in the rotated system")
        << "rotate(30) translate(10,20)" << QTransform().rotate(30).translate(10, 20);
    // Blanks around the list, in the parentheses and before a comma are all allowed. The point
    // (1,1) is scaled to (2,3) and then moved to (12,23).
    QTest::newRow("blanks and commas between numbers and pieces")
        << " translate(10, 20) ,scale( 2 3 )" << QTransform().translate(10, 20).scale(2, 3);
    // Three numbers are an angle and a centre, which stays where it is: (20,10) becomes (10,0)
    // relative to the centre, (0,10) after the turn, and (10,20) in the end.
    QTest::newRow("rotate about a point") << "rotate(90 10 10)"
                                          << QTransform().translate(10, 10).rotate(90).translate(-10, -10);
    QTest::newRow("scale of one number") << "scale(2)" << QTransform::fromScale(2, 2);
    QTest::newRow("matrix") << "matrix(1 2 3 4 5 6)" << QTransform(1, 2, 3, 4, 5, 6);
    // The slant goes into m21, since x grows by y times tan(45), which is 1; y itself is left
    // alone.
    QTest::newRow("skewX") << "skewX(45)" << QTransform(1, 0, 1, 1, 0, 0);
    QTest::newRow("exponent form") << "rotate(1e2)" << QTransform().rotate(100);
    // The missing second number counts as 0, unlike scale, where a single number is used for both
    // axes.
    QTest::newRow("translate with one number") << "translate(5)" << QTransform::fromTranslate(5, 0);
    // The list is read as a whole or not at all: the translate is good by itself, yet the result
    // is the identity and not a shift by (10,20).
    QTest::newRow("a list that does not read is none of it") << "translate(10,20) wobble(3)" << none;
    // A rotate takes one number or three. Two numbers, like none at all in the next row, turn the
    // whole transform into the identity.
    QTest::newRow("numbers that do not fit the piece") << "rotate(1,2)" << none;
    QTest::newRow("empty rotate") << "rotate()" << none;
}

void TestReadIWBFile::transforms()
{
    QFETCH(QString, transform);
    QFETCH(QTransform, expected);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("rect"));
    element.setAttribute(QStringLiteral("transform"), transform);
    // The transform is parsed from a bare element that belongs to no document tree, so neither a
    // content file nor a view box has a part in the result.
    const QTransform read = KtReadIWBFile::parseTransform(element);
    // Sines and tangents of whole degrees are seldom exact in a double, so the numbers are
    // compared within a small absolute tolerance.
    const auto same = [](double a, double b) { return qAbs(a - b) < 1e-9; };
    // The six numbers of an affine transform are compared one by one. The reader object made for
    // the message has no file and is never parsed; it is there to print the matrix when a row
    // fails.
    QVERIFY2(same(read.m11(), expected.m11()) && same(read.m12(), expected.m12()) && same(read.m21(), expected.m21())
                 && same(read.m22(), expected.m22()) && same(read.dx(), expected.dx()) && same(read.dy(), expected.dy()),
             qPrintable(KtReadIWBFile(QString(), QString()).matrixToString(read)));
}

// The scale is the smaller of 1024 / width and 768 / height, and what is left over is split evenly
// between the two sides. The matrix column holds the exact text the record carries, so the number
// format is checked as well.
void TestReadIWBFile::viewBox_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QString>("matrix");
    // The board's page is the reader's screen, 1024 x 768: each view box is fitted into it.
    QTest::newRow("centred on the origin") << "viewbox=\"-400 -300 800 600\"" << QRectF(-400, -300, 800, 600)
                                           << "matrix(1.28, 0, 0, 1.28, 512, 384)";
    QTest::newRow("commas, a smaller page scaled up") << "viewbox=\"0,0,800,600\"" << QRectF(0, 0, 800, 600)
                                                      << "matrix(1.28, 0, 0, 1.28, 0, 0)";
    // The widths give 1024 / 2560 = 0.4 and the heights 768 / 1498, about 0.51, so 0.4 is taken.
    // The page is then 1498 * 0.4 = 599.2 high, and (768 - 599.2) / 2 = 84.4 is the gap above it.
    QTest::newRow("a wider page fits as a whole, centred") << "viewbox=\"0 0 2560 1498\"" << QRectF(0, 0, 2560, 1498)
                                                           << "matrix(0.4, 0, 0, 0.4, 0, 84.4)";
    // A box separated by blanks in one place and a comma in another does not read; the screen's
    // own rectangle takes its place, which makes the matrix the identity.
    QTest::newRow("mixed separators give the screen") << "viewbox=\"0 0,800 600\"" << QRectF(0, 0, 1024, 768)
                                                      << "matrix(1, 0, 0, 1, 0, 0)";
    // The name is matched with its case: only "viewbox" in small letters is looked at, and this
    // spelling leaves the box at the screen's size.
    QTest::newRow("viewBox is another attribute") << "viewBox=\"0 0 800 600\"" << QRectF(0, 0, 1024, 768)
                                                  << "matrix(1, 0, 0, 1, 0, 0)";
}

void TestReadIWBFile::viewBox()
{
    QFETCH(QString, attributes);
    QFETCH(QRectF, box);
    QFETCH(QString, matrix);
    IwbRead read(folder(), iwbPages({"<svg:rect/>"}, attributes));
    QVERIFY(read.parsed);
    QCOMPARE(read.reader.getViewBox(), box);
    // The rectangle has no transform of its own, so its matrix is the view box's alone. value(0)
    // on an empty page gives an empty record, which fails the comparison instead of reading past
    // the list.
    QCOMPARE(value(read.page(0).value(0), "matrix"), matrix);
}

void TestReadIWBFile::documentWalk()
{
    {
        // Content without an svg element is still a readable file: parsing succeeds and gives no
        // pages.
        IwbRead read(folder(), iwbDocument(QStringLiteral("<meta/>")));
        QVERIFY(read.parsed);
        QVERIFY(read.reader.getPageIds().isEmpty());
    }
    {
        // Without a page set the first child is the page; a second child adds nothing.
        IwbRead read(folder(), iwbDocument(QStringLiteral(
                                   "<svg:svg><svg:g id=\"only\"><svg:rect/><svg:rect/><svg:line/><svg:circle/>"
                                   "<svg:ellipse/></svg:g><svg:g id=\"second\"><svg:rect/></svg:g></svg:svg>")));
        QCOMPARE(read.reader.getPageIds(), QStringList{"only"});
        QCOMPARE(read.page(0).size(), 5);
    }
    {
        IwbRead read(folder(), iwbDocument(QStringLiteral("<svg:svg/>")));
        QCOMPARE(read.reader.getPageIds().size(), 1);
        // A page without an id is given one; 36 characters is the length of a UUID written without
        // braces.
        QCOMPARE(read.reader.getPageIds().first().size(), 36);
        QVERIFY(read.page(0).isEmpty());
    }
    {
        // A second page of the same id keeps its records under an id of its own.
        IwbRead read(folder(), iwbDocument(QStringLiteral("<svg:svg><svg:pageset><svg:page id=\"same\"><svg:rect id=\"a\"/>"
                                                          "</svg:page><svg:page id=\"same\"><svg:rect id=\"b\"/>"
                                                          "</svg:page></svg:pageset></svg:svg>")));
        const QStringList ids = read.reader.getPageIds();
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids[0], QStringLiteral("same"));
        // Records are looked up by page id, so a repeated id kept as it is would put two pages
        // under one key. The first page keeps the name and the second gets another.
        QVERIFY(ids[1] != ids[0]);
        QCOMPARE(value(read.page(0).value(0), "id"), QStringLiteral("a"));
        QCOMPARE(value(read.page(1).value(0), "id"), QStringLiteral("b"));
    }
}

void TestReadIWBFile::extensionAndGroupAttributes()
{
    // Extension elements apply wherever they stand; the later one of a ref wins.
    const QString outside = QStringLiteral(
        "<iwb:element ref=\"bg\" background=\"true\"/><iwb:element ref=\"caps\" background=\"TRUE\"/>"
        "<iwb:element ref=\"twice\" locked=\"true\"/><iwb:element ref=\"twice\" locked=\"false\" "
        "stroke-lineshape-end=\"arrow\" stroke-lineshape-start=\"circle\"/>");
    // The rows to look at are an element's own attributes, those an extension element adds through
    // its ref, and those of the groups around it, which all end up in the same record.
    IwbRead read(folder(), iwbPages({"<svg:rect id=\"bg\"/><svg:rect id=\"caps\"/><svg:line id=\"twice\"/>"
                                     "<svg:g stroke=\"red\" fill=\"blue\" transform=\"translate(50,50)\">"
                                     "<svg:rect id=\"own\" fill=\"green\"/>"
                                     "<svg:g stroke=\"yellow\" transform=\"scale(2)\"><svg:rect id=\"inner\"/>"
                                     "</svg:g></svg:g>"},
                                    QString(), outside));
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), 5);
    QCOMPARE(value(records[0], "background"), QStringLiteral("1"));
    QCOMPARE(value(records[0], "locked"), QStringLiteral("0"));
    QCOMPARE(value(records[0], "editable"), QStringLiteral("0"));
    QCOMPARE(value(records[0], "start-arrow"), QStringLiteral("0"));
    // The value is compared with its case: "TRUE" does not make a background, while "true" in the
    // record before does.
    QCOMPARE(value(records[1], "background"), QStringLiteral("0"));
    // The second extension element of this ref says "false" and replaces the "true" of the first.
    QCOMPARE(value(records[2], "locked"), QStringLiteral("0"));
    // An arrow at the end is written as 2 and a circle at the start as 1; an end without a shape
    // is 0, as the first record shows.
    QCOMPARE(value(records[2], "end-arrow"), QStringLiteral("2"));
    QCOMPARE(value(records[2], "start-arrow"), QStringLiteral("1"));
    // Group attributes fill gaps only; the groups' transforms move what is inside them, the inner
    // one first.
    QCOMPARE(value(records[3], "fill"), QStringLiteral("green"));
    QCOMPARE(value(records[3], "stroke"), QStringLiteral("red"));
    QCOMPARE(value(records[3], "matrix"), QStringLiteral("matrix(1, 0, 0, 1, 50, 50)"));
    // Of nested groups the innermost fills first.
    QCOMPARE(value(records[4], "stroke"), QStringLiteral("yellow"));
    // The inner group names no fill, so the search goes on outwards and finds the outer group's
    // blue.
    QCOMPARE(value(records[4], "fill"), QStringLiteral("blue"));
    // A point (10,10) is doubled to (20,20) and then moved to (70,70). In the opposite order the
    // shift would be doubled too and the matrix would end in 100, 100.
    QCOMPARE(value(records[4], "matrix"), QStringLiteral("matrix(2, 0, 0, 2, 50, 50)"));
}

void TestReadIWBFile::switchReadsUntilOneConverts()
{
    const QString dir = folder();
    IwbRead read(dir, iwbPages({"<svg:switch><svg:image xlink:href=\"none.png\"/><svg:rect id=\"r\"/>"
                                "<svg:circle id=\"c\"/></svg:switch>"
                                "<svg:switch><svg:unknown/><svg:rect id=\"never\"/></svg:switch>"}));
    const QList<QJsonObject> records = read.page(0);
    // In the first switch the image has no file and gives no record, so the rectangle after it is
    // tried; it converts, and the circle is not read. The second switch opens with an element of
    // an unknown name and gives nothing, although a rectangle follows.
    QCOMPARE(records.size(), 1);
    QCOMPARE(value(records[0], "id"), QStringLiteral("r"));
}

void TestReadIWBFile::figures_data()
{
    // Each row lists the strings a record must hold and the keys it must not have. Keys left out
    // of both lists are not checked, so a row can stay with what it is about.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QStringList>("absent");
    // Missing coordinates and colours read as empty strings here, while widths, opacities and the
    // fill type have defaults. As value() gives "" for a missing key too, only the last column can
    // demand that a key is absent.
    QTest::newRow("rect without attributes")
        << "<svg:rect/>"
        << QVariantMap{{"type", "65540"}, {"figureType", "15"}, {"x", ""}, {"width", ""}, {"stroke", ""},
                       {"fill", ""}, {"stroke-width", "0"}, {"stroke-opacity", "1"}, {"fill-type", "1"},
                       {"fill-opacity", "1"}}
        << QStringList{"stroke-dasharray"};
    QTest::newRow("stroke width as written") << "<svg:rect stroke-width=\"2.5\"/>"
                                             << QVariantMap{{"stroke-width", "2.5"}} << QStringList{};
    // A line encloses no area, so its record has no fill keys at all instead of empty ones.
    QTest::newRow("line with dashes") << "<svg:line x1=\"1\" y2=\"4\" stroke-dasharray=\"5,5\"/>"
                                      << QVariantMap{{"figureType", "1"}, {"x1", "1"}, {"y2", "4"},
                                                     {"stroke-dasharray", "5,5"}}
                                      << QStringList{"stroke-linecap", "fill", "fill-type"};
    QTest::newRow("circle opacity") << "<svg:circle cx=\"5\" r=\"3\" stroke-opacity=\"0.25\"/>"
                                    << QVariantMap{{"figureType", "13"}, {"cx", "5"}, {"r", "3"}, {"stroke-opacity", "0.25"}}
                                    << QStringList{};
    // An attribute that is present but empty is treated like one that is missing, and does not
    // become an opacity of 0.
    QTest::newRow("empty opacity is opaque") << "<svg:ellipse rx=\"4\" stroke-opacity=\"\"/>"
                                             << QVariantMap{{"figureType", "14"}, {"rx", "4"}, {"stroke-opacity", "1"}}
                                             << QStringList{};
}

void TestReadIWBFile::figures()
{
    QFETCH(QString, element);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, absent);
    IwbRead read(folder(), iwbPages({element}));
    const QJsonObject record = read.page(0).value(0);
    // This key, spelled as the reader writes it, holds a JSON number and not a string, so value()
    // would not see it. The default of -1 tells a missing key from a stored 0.
    QCOMPARE(record.value("roate").toDouble(-1), 0.0);
    QVERIFY(record.value("roate").isDouble());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(value(record, it.key().toLatin1().constData()), it.value().toString());
    for (const QString& key : absent)
        QVERIFY2(!record.contains(key), qPrintable(key));
}

void TestReadIWBFile::ink_data()
{
    // The points column is the record's pen stroke: one piece for each segment, ended by a
    // semicolon, with the two end points first and the width and the #aarrggbb colour last. The
    // fifth number equals the ink type in these rows.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("inkType");
    // Three points give two segments; the polygon is not closed back to 0,0. Without a
    // stroke-width the pen is 5 wide.
    QTest::newRow("opaque, default width, open chain")
        << "<svg:polygon points=\"0,0 10,0 10,10\" stroke=\"#ff0000\"/>"
        << "0,0,10,0,0,1,5,#ffff0000;10,0,10,10,0,1,5,#ffff0000;" << "5" << "0";
    // A token of four parts is two numbers with decimal commas: "1,5,2,5" is the point 1.5, 2.5
    // and "3,0,4,0" the point 3, 4.
    QTest::newRow("decimal commas") << "<svg:polygon points=\"1,5,2,5 3,0,4,0\" stroke=\"#000000\" stroke-width=\"2\"/>"
                                    << "1.5,2.5,3,4,0,1,2,#ff000000;" << "2" << "0";
    // The unreadable token is left out without breaking the stroke: its neighbours 0,0 and 4,4 are
    // joined directly. Without a stroke colour the ink is black.
    QTest::newRow("a token of three parts is skipped") << "<svg:polygon points=\"0,0 1,2,3 4,4\"/>"
                                                       << "0,0,4,4,0,1,5,#ff000000;" << "5" << "0";
    // The points span a box of 30 by 8, and the width of 1 is replaced by 30. The alpha comes from
    // the fill-opacity: 0.6 * 255 = 153, which is 99 in hex; the stroke-opacity of 0.4 would have
    // given 66.
    QTest::newRow("translucent width 1 takes the box")
        << "<svg:polygon points=\"0,0 30,8\" stroke=\"#0000ff\" stroke-opacity=\"0.4\" fill-opacity=\"0.6\" "
           "stroke-width=\"1\"/>"
        << "0,0,30,8,1,1,30,#990000ff;" << "30" << "1";
    // A segment needs two points. The record is still made, with empty points, and the test's
    // check of its type makes sure of that.
    QTest::newRow("one point, no segment") << "<svg:polygon points=\"3,3\"/>" << "" << "5" << "0";
}

void TestReadIWBFile::ink()
{
    QFETCH(QString, element);
    QFETCH(QString, points);
    QFETCH(QString, width);
    QFETCH(QString, inkType);
    IwbRead read(folder(), iwbPages({element}));
    const QJsonObject record = read.page(0).value(0);
    QCOMPARE(value(record, "type"), QStringLiteral("65538"));
    // Ink and figures are different record types, and the key that tells figures apart has no
    // place here.
    QVERIFY(!record.contains("figureType"));
    QCOMPARE(value(record, "points"), points);
    QCOMPARE(value(record, "stroke-width"), width);
    QCOMPARE(value(record, "inkType"), inkType);
}

void TestReadIWBFile::strokeContinuation()
{
    // An id of two UUIDs in braces marks a piece of a longer stroke: the first half names the
    // stroke and the second the piece. Both polygons carry the same first half.
    const QString first = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    const QString polygonA = QStringLiteral("<svg:polygon id=\"%1{11111111-2222-3333-4444-555555555555}\" "
                                            "points=\"0,0 1,1\" stroke=\"#ff0000\" stroke-width=\"3\"/>")
                                 .arg(first);
    const QString polygonB = QStringLiteral("<svg:polygon id=\"%1{99999999-2222-3333-4444-555555555555}\" "
                                            "points=\"2,2 3,3\" stroke=\"#00ff00\" stroke-width=\"9\"/>")
                                 .arg(first);
    {
        IwbRead read(folder(), iwbPages({polygonA + polygonB}));
        const QList<QJsonObject> records = read.page(0);
        QCOMPARE(records.size(), 1);
        QCOMPARE(value(records[0], "id"), first.toLower());
        // The second polygon is appended to the first one's record and takes its colour and width:
        // its segment says 3 and red, not the 9 and green it was written with. The record's id is
        // the shared half in small letters.
        QCOMPARE(value(records[0], "points"), QStringLiteral("0,0,1,1,0,1,3,#ffff0000;2,2,3,3,0,1,3,#ffff0000;"));
    }
    {
        // On a later page the stroke starts anew instead of being dropped.
        IwbRead read(folder(), iwbPages({polygonA, polygonB}));
        QCOMPARE(read.page(0).size(), 1);
        const QList<QJsonObject> second = read.page(1);
        QCOMPARE(second.size(), 1);
        // With no stroke to join on this page, the piece keeps its own width of 9 and its own
        // green.
        QCOMPARE(value(second[0], "points"), QStringLiteral("2,2,3,3,0,1,9,#ff00ff00;"));
    }
    {
        // Two equal halves name no separate piece, so the id is kept whole and with its capitals.
        const QString twice = first + first;
        IwbRead read(folder(), iwbPages({QStringLiteral("<svg:polygon id=\"%1\" points=\"0,0 1,1\"/>").arg(twice)}));
        QCOMPARE(value(read.page(0).value(0), "id"), twice);
    }
}

// Whether a polygon or polyline becomes a filled area (type 65551, with a path in "d") or a pen
// stroke (type 65538, with "points") depends on its fill. The rows walk along that border, since
// the two types have different rules for widths and outlines.
void TestReadIWBFile::filledAreasAndPolylines_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariantMap>("expected");
    const QString square = QStringLiteral("points=\"0,0 10,0 10,10 0,10\"");
    // The path of a polygon ends in Z, which closes it. No stroke given means no outline, written
    // as "none", where a pen stroke would have turned black.
    QTest::newRow("filled polygon, no outline")
        << QStringLiteral("<svg:polygon %1 fill=\"#00ff00\"/>").arg(square)
        << QVariantMap{{"type", "65551"}, {"d", "M 0 0 L 10 0 L 10 10 L 0 10 Z"}, {"fill-type", "1"}, {"fill", "#00ff00"},
                       {"fill-opacity", "1"}, {"stroke", "none"}};
    QTest::newRow("filled polygon with an outline as wide as SVG draws it")
        << QStringLiteral("<svg:polygon %1 fill=\"blue\" stroke=\"#ff0000\"/>").arg(square)
        << QVariantMap{{"type", "65551"}, {"stroke", "#ff0000"}, {"stroke-width", "1"}};
    // The box here is 468 by 15. Translucent ink may take its width from such a box, but a filled
    // area must not: the outline stays at 1.
    QTest::newRow("translucent band keeps its outline's width rule out")
        << "<svg:polygon points=\"0,0 468,0 468,15 0,15\" fill=\"#ffff00\" stroke=\"#ffff00\" stroke-opacity=\"0.4\" "
           "fill-opacity=\"0.4\"/>"
        << QVariantMap{{"type", "65551"}, {"fill-opacity", "0.4"}, {"stroke-width", "1"}, {"stroke-opacity", "0.4"}};
    // The group's fill has to be merged in before the choice between area and stroke is made;
    // looked at alone, this polygon has no fill and would become ink.
    QTest::newRow("fill of the group around it") << QStringLiteral("<svg:g fill=\"red\"><svg:polygon %1/></svg:g>").arg(square)
                                                 << QVariantMap{{"type", "65551"}, {"fill", "red"}};
    // "none" counts as no fill at all, so this is ink, and with it comes the pen's default width
    // of 5 instead of the area's 1.
    QTest::newRow("fill none is an outline") << QStringLiteral("<svg:polygon %1 fill=\"none\" stroke=\"red\"/>").arg(square)
                                             << QVariantMap{{"type", "65538"}, {"stroke-width", "5"}};
    // Filling does not close a polyline: unlike the polygon's, its path has no Z at the end.
    QTest::newRow("filled polyline stays open") << "<svg:polyline points=\"0,0 10,0 10,10\" fill=\"red\"/>"
                                                << QVariantMap{{"type", "65551"}, {"d", "M 0 0 L 10 0 L 10 10"}};
    QString long200;
    // A zigzag in steps of 5 whose height changes between 0 and 20 at each point, so no two
    // neighbouring points are equal and all the segments have a length.
    for (int i = 0; i < 200; ++i)
        long200 += QStringLiteral("%1,%2 ").arg(i * 5).arg(i % 2 ? 20 : 0);
    QTest::newRow("polyline of 200 points is a pen stroke")
        << QStringLiteral("<svg:polyline points=\"%1\" stroke=\"#0000ff\" stroke-width=\"3\" fill=\"none\"/>").arg(long200)
        << QVariantMap{{"type", "65538"}, {"stroke-width", "3"}, {"segments", 199}};
}

void TestReadIWBFile::filledAreasAndPolylines()
{
    QFETCH(QString, element);
    QFETCH(QVariantMap, expected);
    IwbRead read(folder(), iwbPages({element}));
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // "segments" is a name of this table and no key of the record. Each segment ends in a
        // semicolon, so 200 points must give 199 of them.
        if (it.key() == QLatin1String("segments"))
            QCOMPARE(value(records[0], "points").count(QLatin1Char(';')), it.value().toInt());
        else
            QCOMPARE(value(records[0], it.key().toLatin1().constData()), it.value().toString());
    }
}

void TestReadIWBFile::media_data()
{
    QTest::addColumn<QString>("element");
    // Several names are separated by "|", and a name after "->" becomes the target of a link
    // called out.png.
    QTest::addColumn<QString>("file");   // made in the package before reading; "" for none
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("sourcePath");   // below the package folder
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("noted");   // the list the href lands in: "missing", "outside" or ""
    QTest::newRow("picture") << "<svg:image xlink:href=\"images/pic.png\" width=\"20\"/>" << "images/pic.png" << true
                             << "/images/pic.png" << ".png" << "";
    QTest::newRow("suffix keeps its case") << "<svg:image xlink:href=\"Pic.JPG\"/>" << "Pic.JPG" << true << "/Pic.JPG"
                                           << ".JPG" << "";
    // Pictures are read under the name they have, while a sound with braces in its name is renamed
    // on disk, as mediaRenamesAndVideoInfo() shows.
    QTest::newRow("picture keeps its braces") << "<svg:image xlink:href=\"{p}.png\"/>" << "{p}.png" << true
                                              << "/{p}.png" << ".png" << "";
    QTest::newRow("missing file") << "<svg:image xlink:href=\"gone.png\"/>" << "" << false << "" << "" << "missing";
    // Making images/x.png also makes the folder "images", so the href does exist; it is reported
    // missing because it is no file.
    QTest::newRow("a folder where the file should be") << "<svg:image xlink:href=\"images\"/>" << "images/x.png" << false
                                                       << "" << "" << "missing";
    // The file is really there, beside the package, so the row fails for its place and not because
    // nothing was found.
    QTest::newRow("href climbing out") << "<svg:image xlink:href=\"../outside.png\"/>" << "../outside.png" << false
                                       << "" << "" << "outside";
    QTest::newRow("absolute href") << "<svg:audio xlink:href=\"/etc/hostname\"/>" << "" << false << "" << ""
                                   << "outside";
    // The href itself stays within the package; only following the link shows that the picture
    // lies outside it.
    QTest::newRow("link leading out") << "<svg:image xlink:href=\"out.png\"/>" << "->../outside.png" << false << ""
                                      << "" << "outside";
    // The file exists but is left out without a word: it gives no record and lands in neither
    // list. The capitals show that the suffix is matched without regard to case.
    QTest::newRow("flash video passed over") << "<svg:video xlink:href=\"clip.SWF\"/>" << "clip.SWF" << false << ""
                                             << "" << "";
    // An image without an href still gets a record, with an empty source path and a source name
    // that ends in a bare dot.
    QTest::newRow("no href") << "<svg:image/>" << "" << true << "" << "." << "";
    // The name wanted must be the end of the file's name. "compressed_background_1.png" ends in
    // "background_1.png", while "x_background_10.png" merely contains "background_1" and must not
    // be taken.
    QTest::newRow("a picture found under a prefixed name")
        << "<svg:image xlink:href=\"images/background_1.png\"/>"
        << "images/compressed_background_1.png|images/x_background_10.png" << true
        << "/images/compressed_background_1.png" << ".png" << "";
    QTest::newRow("its own name before a prefixed one")
        << "<svg:image xlink:href=\"images/background_1.png\"/>"
        << "images/compressed_background_1.png|images/background_1.png" << true << "/images/background_1.png"
        << ".png" << "";
}

void TestReadIWBFile::media()
{
    QFETCH(QString, element);
    QFETCH(QString, file);
    QFETCH(bool, recorded);
    QFETCH(QString, sourcePath);
    QFETCH(QString, suffix);
    QFETCH(QString, noted);
    const QString dir = folder();
    if (file.startsWith("->")) {
        // A link in the package named by the href, to a file beside the package.
        touch(dir + "/" + file.mid(2));
        QVERIFY(QFile::link(dir + "/" + file.mid(2), dir + "/out.png"));
    } else {
        for (const QString& name : file.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            touch(dir + QLatin1Char('/') + name);
    }
    IwbRead read(dir, iwbPages({element}));
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), recorded ? 1 : 0);
    // The href is taken as the text between the first two quotes of the element, so each row has
    // to write xlink:href as the first attribute.
    const QString href = element.section('"', 1, 1);
    // Both lists are compared in each row, so an href noted in the wrong list, or in both, fails
    // as well.
    QCOMPARE(read.reader.getMissingFiles(), noted == "missing" ? QStringList{href} : QStringList());
    QCOMPARE(read.reader.getOutsideFiles(), noted == "outside" ? QStringList{href} : QStringList());
    if (!recorded)
        return;
    QCOMPARE(value(records[0], "source-path"), sourcePath.isEmpty() ? QString() : dir + sourcePath);
    // The source is a new name, 36 characters and the suffix: 40 for ".png" and 37 for the bare
    // dot.
    QCOMPARE(value(records[0], "source").size(), 36 + suffix.size());
    QVERIFY(value(records[0], "source").endsWith(suffix));
}

void TestReadIWBFile::mediaRenamesAndVideoInfo()
{
    const QString dir = folder();
    touch(dir + "/media/{ab}c.mp3");
    touch(dir + "/clip.mp4");
    QStringList probed;
    // This stands in for the real look at a video: it notes which paths it was asked for and
    // returns a fixed thumbnail and the number 84, so the one-byte clip needs no decoding.
    auto probe = [&probed](const QString& path) {
        probed << path;
        return KtIwbVideoFacts{QStringLiteral("/thumbs/first.png"), 84};
    };
    IwbRead read(dir, iwbPages({"<svg:audio xlink:href=\"media/{ab}c.mp3\"/>"
                                "<svg:video xlink:href=\"clip.mp4\" width=\"320\" height=\"240\"/>"
                                "<svg:video xlink:href=\"clip.mp4\"/>"}),
                 probe);
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), 3);
    // The braces are taken out of the name in the record and of the file on disk alike; if only
    // one of them changed, the path would lead nowhere.
    QCOMPARE(value(records[0], "source-path"), dir + "/media/abc.mp3");
    QVERIFY(QFileInfo::exists(dir + "/media/abc.mp3"));
    QVERIFY(value(records[0], "source").endsWith(".mp3"));
    // The probe is asked once for each video element, even when two of them show the same file.
    QCOMPARE(probed, QStringList({dir + "/clip.mp4", dir + "/clip.mp4"}));
    QCOMPARE(value(records[1], "type"), QStringLiteral("65541"));
    // The three parts are the width and height as the element gives them and the probe's number.
    // In the last record the sizes are missing and leave their places empty, so the number is
    // still the third part.
    QCOMPARE(value(records[1], "videoInfo"), QStringLiteral("320,240,84"));
    QCOMPARE(value(records[1], "thumbnail"), QStringLiteral("/thumbs/first.png"));
    QCOMPARE(value(records[2], "videoInfo"), QStringLiteral(",,84"));
    // One file, two names in the document.
    QCOMPARE(value(records[1], "source-path"), value(records[2], "source-path"));
    // Both records point to one file on disk, but the name each of them gives its source is its
    // own.
    QVERIFY(value(records[1], "source") != value(records[2], "source"));
}

void TestReadIWBFile::richText()
{
    // Four texts with a record each: one without styles, which shows the defaults; one with a
    // break; one whose values do not read; and one with styled pieces.
    IwbRead read(folder(),
                 iwbPages({"<svg:text x=\"5\">Hello</svg:text>"
                           "<svg:text font-size=\"24pt\" font-stretch=\"condensed\">A<svg:tbreak/>B</svg:text>"
                           "<svg:textarea font-size=\"24px\" font-weight=\"BOLD\">Tiny</svg:textarea>"
                           "<svg:text fill=\"#00ff00\"><svg:tspan font-weight=\"bold\" fill=\"red\">First<!-- c -->"
                           "Second</svg:tspan><svg:tspan text-align=\"end\">Right</svg:tspan><svg:tbreak/>Next</svg:text>"}));
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), 4);
    QCOMPARE(value(records[0], "type"), QStringLiteral("65547"));
    QCOMPARE(value(records[0], "x"), QStringLiteral("5"));
    QCOMPARE(value(records[0], "content-empty"), QStringLiteral("0"));
    {
        RichText hello(records[0]);
        QCOMPARE(hello.document.toPlainText(), QStringLiteral("Hello"));
        const QTextCharFormat format = hello.formatOf("Hello");
        QCOMPARE(format.fontPointSize(), 12.0);
        QCOMPARE(format.fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(format.foreground().color(), QColor(Qt::black));
        QCOMPARE(horizontal(hello.document.firstBlock()), Qt::AlignLeft);
    }
    {
        RichText two(records[1]);
        // The break starts a new paragraph rather than a line within the same one.
        QCOMPARE(two.document.blockCount(), 2);
        QCOMPARE(two.formatOf("A").fontPointSize(), 24.0);
        // The element has no text-align; its font-stretch of "condensed" is what goes with the
        // justified paragraph.
        QCOMPARE(horizontal(two.document.firstBlock()), Qt::AlignJustify);
    }
    {
        // "24px" is no number of points; "BOLD" is no weight the format knows.
        RichText tiny(records[2]);
        QVERIFY(!value(records[2], "content").contains("font-size:24"));
        QCOMPARE(tiny.formatOf("Tiny").fontWeight(), int(QFont::Normal));
    }
    {
        RichText styled(records[3]);
        // The XML comment splits the first tspan into two pieces of text, "First" and "Second".
        // They are joined without a gap, but are styled separately, as the checks below show.
        QCOMPARE(styled.document.toPlainText(), QStringLiteral("FirstSecondRight\nNext"));
        QCOMPARE(styled.formatOf("First").fontWeight(), int(QFont::Bold));
        QCOMPARE(styled.formatOf("First").foreground().color(), QColor(Qt::red));
        // The tspan's style is for its first piece only.
        QCOMPARE(styled.formatOf("Second").fontWeight(), int(QFont::Normal));
        // Past its first piece the tspan's red is gone, and the fill of the text element around it
        // applies again.
        QCOMPARE(styled.formatOf("Second").foreground().color(), QColor(0, 255, 0));
        // The alignment carries on into the paragraphs after it.
        QCOMPARE(horizontal(styled.document.firstBlock()), Qt::AlignRight);
        // "Next" stands after the break and outside the tspan that set the alignment, yet it is
        // still aligned to the right.
        QCOMPARE(horizontal(styled.document.lastBlock()), Qt::AlignRight);
    }
}

void TestReadIWBFile::links_data()
{
    // Type 1 is a link to a page, with the page's number counted from 1, type 2 a file and type 3
    // a web address. The page column is an index and counts from 0.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");     // "" for no link
    QTest::addColumn<QString>("target");   // "@" stands for the package folder
    QTest::newRow("web") << QStringList{"<svg:a xlink:href=\"https://example.org/x\"><svg:rect id=\"r\"/></svg:a>"
                                        "<svg:rect id=\"after\"/>"}
                         << 0 << "r" << "3" << "https://example.org/x";
    // A link holds for the elements inside it and must be dropped when its element ends.
    QTest::newRow("nothing after the link") << QStringList{"<svg:a xlink:href=\"http://a\"><svg:rect/></svg:a>"
                                                           "<svg:rect id=\"after\"/>"}
                                            << 0 << "after" << "" << "";
    QTest::newRow("page read before") << QStringList{"", "", "<svg:a xlink:href=\"#p2\"><svg:rect id=\"r\"/></svg:a>"}
                                      << 2 << "r" << "1" << "2";
    // A link to a record leads to the page the record is on. This one is the fourth page, index 3,
    // so the target is 4.
    QTest::newRow("record on this page")
        << QStringList{"", "", "", "<svg:rect id=\"here\"/><svg:a xlink:href=\"#here\"><svg:rect id=\"r\"/></svg:a>"}
        << 3 << "r" << "1" << "4";
    QTest::newRow("record on an earlier page")
        << QStringList{"<svg:rect id=\"there\"/>", "<svg:a xlink:href=\"#there\"><svg:rect id=\"r\"/></svg:a>"}
        << 1 << "r" << "1" << "1";
    // Pages are read in order and a link is resolved on the spot, so an id further on cannot be
    // found and the record stays without a link.
    QTest::newRow("a later page is not known yet")
        << QStringList{"<svg:a xlink:href=\"#p2\"><svg:rect id=\"r\"/></svg:a>", ""} << 0 << "r" << "" << "";
    QTest::newRow("file") << QStringList{"<svg:a xlink:href=\"docs/a.pdf\"><svg:rect id=\"r\"/></svg:a>"} << 0 << "r"
                          << "2" << "@/docs/a.pdf";
    // The path goes into docs and then up twice, which ends beside the package. The test puts a
    // file there, so it is the place and not a missing file that costs the link.
    QTest::newRow("file outside the package")
        << QStringList{"<svg:a xlink:href=\"docs/../../a.pdf\"><svg:rect id=\"r\"/></svg:a>"} << 0 << "r" << "" << "";
    QTest::newRow("empty href") << QStringList{"<svg:a xlink:href=\"\"><svg:rect id=\"r\"/></svg:a>"} << 0 << "r" << ""
                                << "";
    // Links nest: when the inner one ends, the outer one has to be in force again, not no link at
    // all.
    QTest::newRow("outer link again after an inner one")
        << QStringList{"<svg:a xlink:href=\"http://outer\"><svg:a xlink:href=\"http://inner\"><svg:rect id=\"in\"/>"
                       "</svg:a><svg:rect id=\"r\"/></svg:a>"}
        << 0 << "r" << "3" << "http://outer";
    QTest::newRow("inner link inside") << QStringList{"<svg:a xlink:href=\"http://outer\"><svg:a xlink:href=\"http://inner\">"
                                                      "<svg:rect id=\"r\"/></svg:a></svg:a>"}
                                       << 0 << "r" << "3" << "http://inner";
}

void TestReadIWBFile::links()
{
    QFETCH(QStringList, pages);
    QFETCH(int, page);
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(QString, target);
    const QString dir = folder();
    touch(dir + "/docs/a.pdf");
    touch(dir + "/../a.pdf");
    IwbRead read(dir, iwbPages(pages));
    QJsonObject found;
    for (const QJsonObject& record : read.page(page))
        if (value(record, "id") == id)
            found = record;
    // Without this check a record that was not read at all would pass the rows that expect no
    // link, because its missing keys read as empty too.
    QVERIFY(!found.isEmpty());
    QCOMPARE(value(found, "actionLinkType"), type);
    // The package folder is new in each run, so the table writes "@" for it and the path is filled
    // in here.
    QCOMPARE(value(found, "actionLinkValue"), QString(target).replace('@', dir));
}

void TestReadIWBFile::refusedContentFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not well-formed") << QByteArray("<iwb><svg:svg>");
    // Each entity repeats the one before ten times: 10 characters, then 100, then 1,000 for the
    // single reference in the file. A few more levels of the same kind would fill the memory.
    QTest::newRow("entity bomb") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE iwb [<!ENTITY a \"aaaaaaaaaa\">"
                                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><iwb>&c;</iwb>");
}

void TestReadIWBFile::refusedContentFiles()
{
    QFETCH(QByteArray, content);
    IwbRead read(folder(), content);
    QVERIFY(!read.parsed);
    QVERIFY(!read.parsed.error().isEmpty());
    QVERIFY(read.reader.getPageIds().isEmpty());

    // The other way to fail: the content file does not exist, and the message has to name it.
    KtReadIWBFile missing(folder(), m_dir.filePath("nothing/content.xml"));
    const Status parsed = missing.parse();
    QVERIFY(!parsed);
    QVERIFY(parsed.error().contains("content.xml"));
}

void TestReadIWBFile::deepNestingIsBounded()
{
    // Deeper than the walk goes but within what the file check lets through: the deep group is
    // skipped and the rest of the page read.
    QString body = QStringLiteral("<svg:rect id=\"deep\"/>");
    // Each round wraps what is there in one more group, so the rectangle ends up 200 groups deep.
    for (int i = 0; i < 200; ++i)
        body = QStringLiteral("<svg:g>%1</svg:g>").arg(body);
    IwbRead read(folder(), iwbPages({body + "<svg:rect id=\"next\"/>"}));
    QVERIFY(read.parsed);
    const QList<QJsonObject> records = read.page(0);
    QCOMPARE(records.size(), 1);
    QCOMPARE(value(records[0], "id"), QStringLiteral("next"));

    // A file 25,000 levels deep would overflow the DOM parser's stack: it is refused before.
    QByteArray deep;
    // A level takes 7 bytes to open and 8 to close, so 17 for each leaves room to spare and the
    // array does not grow step by step.
    deep.reserve(25'000 * 17 + 64);
    for (int i = 0; i < 25'000; ++i)
        deep += "<svg:g>";
    for (int i = 0; i < 25'000; ++i)
        deep += "</svg:g>";
    IwbRead refused(folder(), iwbPages({QString::fromLatin1(deep)}));
    QVERIFY(!refused.parsed);
    // The message is checked too, so that a refusal for another reason, such as a parse error,
    // does not pass for the depth check.
    QVERIFY2(refused.parsed.error().contains("nested deeper than"), qPrintable(refused.parsed.error()));
    QVERIFY(refused.reader.getPageIds().isEmpty());
}

void TestReadIWBFile::pageLimitAndRepeatedIds()
{
    // Five pages, the second and third with the first one's id; only three are read.
    QString set;
    for (const char* id : {"p1", "p1", "p1", "p4", "p5"})
        set += QStringLiteral("<svg:page id=\"%1\"><svg:rect id=\"r\"/></svg:page>").arg(QLatin1String(id));
    const QString path = folder();
    QDir().mkpath(path);
    QFile file(path + "/content.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(iwbDocument("<svg:svg><svg:pageset>" + set + "</svg:pageset></svg:svg>"));
    file.close();
    // The reader is driven directly here, because the page limit has to be set before parse()
    // runs.
    KtReadIWBFile reader(path, path + "/content.xml");
    KtIwbReadContext context;
    context.screen = QRect(0, 0, 1024, 768);
    reader.setContext(context);
    reader.setPageLimit(3);
    QVERIFY(reader.parse());
    // The count covers all the pages of the file, also those past the limit, while ids and records
    // stop at three.
    QCOMPARE(reader.getPageCount(), 5);
    const QStringList ids = reader.getPageIds();
    QCOMPARE(ids.size(), 3);
    QCOMPARE(ids.first(), QStringLiteral("p1"));
    // Three different ids although the file repeats "p1": the set would shrink if two were equal,
    // and the records kept under them would replace each other.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
    QCOMPARE(reader.getPageRecords().size(), 3);
    for (const QString& id : ids)
        QCOMPARE(reader.getPageRecords().value(id).size(), 1);
}

void TestReadIWBFile::crowdedPagesReadToTheLimit_data()
{
    // A page of 1.5 million rectangles: past the limit, where no reader should look, the
    // shortest element stands for each.
    QString crowded;
    // The loop runs to the limit and includes it, so it writes one full rectangle too many: r0 to
    // r9999 are to be read, and r10000 is the first that must not be.
    for (int i = 0; i <= KtDocument::kMaxPageElements; ++i)
        crowded += QStringLiteral("<svg:rect id=\"r%1\" x=\"1\" y=\"2\" width=\"30\" height=\"20\"/>").arg(i);
    // With the 10,001 rectangles above, these 1,489,999 bring the page to 1.5 million.
    crowded += QStringLiteral("<svg:rect/>").repeated(1'500'000 - KtDocument::kMaxPageElements - 1);
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("records");
    // The elements counted on each page, followed by "+" if the page was cut and "-" if it was
    // read whole.
    QTest::addColumn<QString>("cuts");
    // The second page counts 2: the text is one element, whatever tspans and breaks it has inside,
    // and the rectangle is the other. It also shows that a cut page does not stop the reading of
    // the next.
    QTest::newRow("in a page set, a page after it")
        << iwbPages({crowded, "<svg:text>a <svg:tspan>b</svg:tspan><svg:tbreak/>c</svg:text><svg:rect id=\"z\"/>"})
        << QList<int>{KtDocument::kMaxPageElements, 2} << "10000+ 2-";
    // Without a page set only the first child is a page, so the second group appears neither in
    // the count nor in the cuts.
    QTest::newRow("the svg's first child as the page")
        << iwbDocument("<svg:svg><svg:g id=\"only\">" + crowded + "</svg:g><svg:g id=\"second\"><svg:rect/></svg:g></svg:svg>")
        << QList<int>{KtDocument::kMaxPageElements} << "10000+";
}

void TestReadIWBFile::crowdedPagesReadToTheLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, records);
    QFETCH(QString, cuts);
    IwbRead read(folder(), content);
    QVERIFY2(read.parsed, qPrintable(read.parsed.error()));
    QCOMPARE(read.reader.getPageCount(), records.size());
    QStringList cutsRead;
    for (const KtXmlElementCap::Page& page : read.reader.getPageElements())
        cutsRead << QString::number(page.elements) + (page.cut ? "+" : "-");
    QCOMPARE(cutsRead.join(' '), cuts);
    for (int page = 0; page < records.size(); ++page)
        QCOMPARE(read.page(page).size(), records[page]);
    // What was read is the page's first elements, in order.
    QCOMPARE(read.page(0).last().value("id").toString(), QStringLiteral("r%1").arg(KtDocument::kMaxPageElements - 1));
    // Elements cut from a page are reported with that page; this separate flag must not be raised
    // by them.
    QVERIFY(!read.reader.otherElementsLeftOut());
}

KT_TEST(TestReadIWBFile)
#include "TestReadIWBFile.moc"
