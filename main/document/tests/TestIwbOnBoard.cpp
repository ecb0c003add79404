// The IWB reader's records built by the real engine (Board::fromJson): the elements get the
// geometry, colours, text and links the content file gives.
#include "IwbFixtures.h"

#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/InkElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/TextElement.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using Fixtures::IwbRead;
using Fixtures::iwbPages;

// Runs small SVG snippets through the IWB reader and the board's own JSON loader, then checks the
// finished canvas elements rather than the records in between. Each test hands its markup to
// build(), which writes and reads a fresh file, takes the records of the first page and returns
// the elements in record order, so the tests find them by index. The board, the temporary folder
// and the run counter are shared by all tests. A test first checks the element count, because
// indexing a shorter vector would be undefined.
class TestIwbOnBoard : public QObject
{
    Q_OBJECT

private slots:
    void figures();
    void ink();
    void filledOutlinesKeepTheirShape();
    void largerPageFitsTheBoard();
    void textAndLinks();
    void viewBoxCentredOnTheOrigin();

private:
    // The elements of the first page of the content, built by the engine.
    std::vector<std::unique_ptr<IElement>> build(const QStringList& pages, const QString& svgAttributes = QString(),
                                                 const QString& outside = QString());

    // Shared by every build() call. It is a member, so it outlives the elements, which a test's
    // local vector frees when the test returns.
    Board m_board{Q_CANVAS_ENUM::SceneDisplay_Main};
    QTemporaryDir m_dir;
    // Names the file of each build() call. It is raised before use, so the first is "1".
    int m_runs = 0;
};

std::vector<std::unique_ptr<IElement>> TestIwbOnBoard::build(const QStringList& pages, const QString& svgAttributes,
                                                             const QString& outside)
{
    // A new path per call keeps runs apart: textAndLinks() builds twice on the same fixture
    // object.
    IwbRead read(m_dir.filePath(QString::number(++m_runs)), iwbPages(pages, svgAttributes, outside));
    std::vector<std::unique_ptr<IElement>> elements;
    const QStringList ids = read.reader.getPageIds();
    // With no pages, ids.value(0) is an empty string instead of an out-of-range access. A lookup
    // that finds nothing gives an empty list, and the caller's size check then fails.
    for (const QString& record : read.reader.getPageRecords().value(ids.value(0))) {
        // The record holds its type as a string, so it goes through toString() before toInt().
        // Calling toInt() on the JSON value directly would give 0 for a string.
        const int type = QJsonDocument::fromJson(record.toUtf8()).object().value("type").toString().toInt();
        // The result is stored without a null check, which is why the tests verify a pointer or
        // its cast before using it.
        elements.emplace_back(m_board.fromJson(record, Q_CANVAS_ENUM::ElementType(type), QString()));
    }
    return elements;
}

void TestIwbOnBoard::figures()
{
    const auto elements = build({"<svg:rect id=\"r\" x=\"10\" y=\"20\" width=\"100\" height=\"50\" stroke=\"#ff0000\" "
                                 "stroke-width=\"3\" fill=\"rgb(0,0,255)\" fill-opacity=\"0.5\" transform=\"rotate(30)\"/>"
                                 "<svg:circle cx=\"50\" cy=\"40\" r=\"20\" stroke=\"none\" fill=\"green\"/>"
                                 "<svg:ellipse cx=\"50\" cy=\"40\" rx=\"30\" ry=\"10\" stroke-width=\"2.5\"/>"
                                 "<svg:line id=\"l\" x1=\"0\" y1=\"0\" x2=\"30\" y2=\"40\" stroke=\"blue\" "
                                 "stroke-dasharray=\"5,5\"/>"},
                                QString(),
                                "<iwb:element ref=\"l\" locked=\"true\" stroke-lineshape-end=\"arrow\"/>");
    // The iwb:element passed as the outside markup adds no element of its own. It only changes the
    // line it refers to by id.
    QCOMPARE(int(elements.size()), 4);
    auto* rect = dynamic_cast<RectangleFigureElement*>(elements[0].get());
    QVERIFY(rect);
    QCOMPARE(rect->rect(), QRectF(10, 20, 100, 50));
    QCOMPARE(rect->pen().color(), QColor(255, 0, 0));
    QCOMPARE(rect->pen().widthF(), 3.0);
    QCOMPARE(rect->backgroundColor().blue(), 255);
    // Half opacity is 0.5 * 255 = 127.5, rounded up to 128.
    QCOMPARE(rect->backgroundColor().alpha(), 128);
    const QTransform turned = rect->graphicsItem()->sceneTransform();
    // For a rotation m12 is the sine of the angle, and sin(30°) = 0.5. The tolerance absorbs
    // floating-point error.
    QVERIFY(qAbs(turned.m12() - 0.5) < 1e-6);

    auto* circle = dynamic_cast<EllipseFigureElement*>(elements[1].get());
    QVERIFY(circle);
    // Centre and radius become a box: 50 - 20 = 30, 40 - 20 = 20, and both sides are 2 * 20 = 40.
    QCOMPARE(circle->rect(), QRectF(30, 20, 40, 40));
    // stroke="none" still leaves a pen, but a fully transparent one.
    QCOMPARE(circle->pen().color().alpha(), 0);
    // SVG green is (0, 128, 0), unlike Qt::green, which is (0, 255, 0).
    QCOMPARE(circle->backgroundColor(), QColor(0, 128, 0));

    auto* ellipse = dynamic_cast<EllipseFigureElement*>(elements[2].get());
    QVERIFY(ellipse);
    QCOMPARE(ellipse->rect(), QRectF(20, 30, 60, 20));
    // The width as the file gives it, a whole number or not.
    QCOMPARE(ellipse->pen().widthF(), 2.5);

    auto* line = dynamic_cast<LineFigureElement*>(elements[3].get());
    QVERIFY(line);
    // A 3-4-5 triangle: the square root of 30² + 40² is exactly 50.
    QCOMPARE(line->line().length(), 50.0);
    QCOMPARE(line->pen().color(), QColor(Qt::blue));
    QVERIFY(line->isLocked());
    // The lock above and this arrow code come from the iwb:element with ref="l", not from the
    // svg:line itself.
    QCOMPARE(line->endArrow(), 2);
}

void TestIwbOnBoard::ink()
{
    const auto elements = build({"<svg:polygon points=\"0,0 10,0 10,10 20,20\" stroke=\"#ff0000\" stroke-width=\"4\"/>"
                                 "<svg:polygon points=\"0,0 30,8\" stroke=\"#0000ff\" stroke-opacity=\"0.4\" "
                                 "fill-opacity=\"0.6\" stroke-width=\"1\"/>"});
    QCOMPARE(int(elements.size()), 2);
    QVERIFY(elements[0]);
    QGraphicsItem* stroke = elements[0]->graphicsItem();
    // Four points give three children, one fewer than the points. The two-point stroke below gives
    // one in the same way.
    QCOMPARE(stroke->childItems().size(), 3);
    // The points span 0 to 20 both ways, so the middle is (10, 10). The pen's width widens the
    // bounds evenly and leaves it there.
    QCOMPARE(stroke->childrenBoundingRect().center().toPoint(), QPoint(10, 10));
    QVERIFY(elements[1]);
    QCOMPARE(elements[1]->graphicsItem()->childItems().size(), 1);
}

void TestIwbOnBoard::filledOutlinesKeepTheirShape()
{
    // A pen stroke stored as the filled outline of the ink (an "L" 6 units thick), and a
    // highlighter band 468 x 15, both without a stroke width, as another program writes them.
    const auto elements = build({"<svg:polygon points=\"100,100 106,100 106,200 200,200 200,206 100,206\" "
                                 "fill=\"#0000ff\" stroke=\"#0000ff\"/>"
                                 "<svg:polygon points=\"10,300 478,300 478,315 10,315\" fill=\"#ffff00\" "
                                 "stroke=\"#ffff00\" stroke-opacity=\"0.4\" fill-opacity=\"0.4\"/>"});
    QCOMPARE(int(elements.size()), 2);
    auto* stroke = dynamic_cast<PathElement*>(elements[0].get());
    QVERIFY(stroke);
    QCOMPARE(stroke->path().boundingRect(), QRectF(100, 100, 100, 106));
    // The outline has no stroke-width, and the pen gets 1.
    QCOMPARE(stroke->pen().widthF(), 1.0);
    // x = 103 lies within the upright arm, which runs from 100 to 106. Together with the next
    // check this tells the L from its bounding box, which holds both points.
    QVERIFY(stroke->path().contains(QPointF(103, 150)));
    QVERIFY(!stroke->path().contains(QPointF(150, 150)));   // inside the L's corner: no ink
    QCOMPARE(stroke->backgroundColor(), QColor(Qt::blue));
    auto* band = dynamic_cast<PathElement*>(elements[1].get());
    QVERIFY(band);
    QCOMPARE(band->path().boundingRect(), QRectF(10, 300, 468, 15));
    // 0.4 * 255 = 102.
    QCOMPARE(band->backgroundColor().alpha(), 102);
    // The band is 15 high, so the limit leaves a little room for the pen but none for a thick
    // stroke drawn around the outline.
    QVERIFY(band->sceneBoundingRect().height() < 20);
}

void TestIwbOnBoard::largerPageFitsTheBoard()
{
    // A page made on a 2560 x 1498 screen, read for a board page of 1024 x 768: every corner of it
    // is on the board, and it is centred.
    const auto elements = build({"<svg:rect x=\"0\" y=\"0\" width=\"100\" height=\"100\"/>"
                                 "<svg:rect x=\"2460\" y=\"1398\" width=\"100\" height=\"100\"/>"},
                                "viewbox=\"0 0 2560 1498\"");
    QCOMPARE(int(elements.size()), 2);
    const QRectF board(0, 0, 1024, 768);
    // Gives the rectangle in scene coordinates, with the item's transform applied. For another
    // element type it gives a null QRectF, which contains() rejects, so the test fails instead of
    // crashing.
    const auto placed = [](const std::unique_ptr<IElement>& element) {
        auto* rect = dynamic_cast<RectangleFigureElement*>(element.get());
        return rect ? rect->sceneTransform().mapRect(rect->rect()) : QRectF();
    };
    const QRectF first = placed(elements[0]);
    const QRectF last = placed(elements[1]);
    QVERIFY2(board.contains(first) && board.contains(last), qPrintable(QStringLiteral("%1 %2").arg(last.right()).arg(last.bottom())));
    // Equal margins above and below. The width sets the scale, 1024 / 2560 = 0.4, so the page is
    // 1498 * 0.4 = 599.2 high and (768 - 599.2) / 2 = 84.4 stays free on both sides.
    QVERIFY(qAbs(first.top() - (768 - last.bottom())) < 0.01);
    QVERIFY(qAbs(last.right() - 1024) < 0.01);
}

void TestIwbOnBoard::textAndLinks()
{
    const auto elements = build(
        {"<svg:a xlink:href=\"https://example.org\"><svg:text x=\"40\" y=\"60\" font-size=\"30pt\">Hello "
         "<svg:tspan font-weight=\"bold\">board</svg:tspan></svg:text></svg:a>"
         "<svg:a xlink:href=\"#p1\"><svg:rect width=\"5\" height=\"5\"/></svg:a>"});
    QCOMPARE(int(elements.size()), 2);
    auto* text = dynamic_cast<TextElement*>(elements[0].get());
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello board"));
    QCOMPARE(text->sceneBoundingRect().topLeft().toPoint(), QPoint(40, 60));
    QTextCursor bold = text->document()->find(QStringLiteral("board"));
    // find() returns a cursor with the match selected and its position at the end, so charFormat()
    // describes the last letter of "board".
    QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
    // A web address gives action type 3 with the address as its value. The "#p1" link gives type 1
    // with the value "1", checked at the end of this test.
    QCOMPARE(text->linkActionType(), 3);
    QCOMPARE(text->linkActionValue().toString(), QStringLiteral("https://example.org"));
    QVERIFY(elements[1]);
    QCOMPARE(elements[1]->linkActionType(), 1);
    // A text area as another program writes it: its text in CDATA sections inside tspans.
    const auto area = build({"<svg:textarea x=\"10\" y=\"10\" width=\"300\" height=\"100\" font-size=\"20\">"
                             "<svg:tspan fill=\"#ff0000\"><![CDATA[Fractions & parts]]></svg:tspan><svg:tbreak/>"
                             "<svg:tspan font-weight=\"bold\"><![CDATA[second]]> line</svg:tspan></svg:textarea>"});
    QCOMPARE(int(area.size()), 1);
    auto* areaText = dynamic_cast<TextElement*>(area[0].get());
    QVERIFY(areaText);
    // The ampersand inside CDATA is literal, the tbreak becomes the newline, and text after a
    // CDATA section joins it within the same tspan.
    QCOMPARE(areaText->toPlainText(), QStringLiteral("Fractions & parts\nsecond line"));
    QCOMPARE(elements[1]->linkActionValue().toString(), QStringLiteral("1"));
}

void TestIwbOnBoard::viewBoxCentredOnTheOrigin()
{
    const auto elements = build({"<svg:rect x=\"-10\" y=\"-10\" width=\"20\" height=\"20\"/>"},
                                "viewbox=\"-400 -300 800 600\"");
    QCOMPARE(int(elements.size()), 1);
    QVERIFY(elements[0]);
    // The origin is the middle of this view box. Both axes scale by 1.28 (1024 / 800 and 768 /
    // 600), so it lands at 400 * 1.28 = 512 and 300 * 1.28 = 384, the centre of the board.
    QCOMPARE(elements[0]->graphicsItem()->sceneBoundingRect().center().toPoint(), QPoint(512, 384));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// and it must come after the class.
KT_TEST(TestIwbOnBoard)
#include "TestIwbOnBoard.moc"
