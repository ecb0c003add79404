// The presentation import as editable objects with the real LibreOffice: a flat presentation
// (".fodp") the test writes, and the same presentation saved by LibreOffice as ".ppt", are
// converted to ".pptx" first; the title, rectangle, ellipse, line, text box and picture become
// those elements in their boxes, and a group, which only a picture can show, comes as the part of
// its slide that LibreOffice rendered.

#include "testsupport/ImportFixtures.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/EllipseFigureElement.h"
#include "canvas/IElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "platform/OfficeAutomation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same size as fo:page-width and fo:page-height in flatPresentation(). Every expected position
// is scaled against it, so the two have to change together.
const QSizeF kSlide(720, 540);   // points, 10 x 7.5 inches

// One slide in points: a title, a blue rectangle, a red ellipse, a line, a text box, a green
// picture and a group of two red squares.
QByteArray flatPresentation()
{
    // One flat colour, so whichever pixel is sampled later gives the same answer. 64 x 32 has the
    // 2:1 shape of its 144 x 72 point frame, so filling the frame does not distort it.
    const QByteArray picture = KtTests::pngBytes(QSize(64, 32), Qt::darkGreen).toBase64();
    // The picture sits inside the XML as base64, so the presentation is a single file with nothing
    // beside it to find. The positions, sizes, fill colours and texts written here are repeated as
    // plain numbers and strings in convertedPresentations(); a change on one side needs the same
    // change on the other.
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
               " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
               " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
               " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
               " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
               " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
               " xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\""
               " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
               "<office:styles><style:presentation-page-layout style:name=\"TitleOnly\"><presentation:placeholder"
               " presentation:object=\"title\" svg:x=\"72pt\" svg:y=\"36pt\" svg:width=\"576pt\" svg:height=\"72pt\"/>"
               "</style:presentation-page-layout></office:styles>"
               "<office:automatic-styles><style:page-layout style:name=\"page\"><style:page-layout-properties"
               " fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\" fo:margin-left=\"0pt\" fo:margin-right=\"0pt\""
               " fo:page-width=\"720pt\" fo:page-height=\"540pt\" style:print-orientation=\"landscape\"/></style:page-layout>"
               "<style:style style:name=\"blue\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"solid\""
               " draw:fill-color=\"#0000ff\" draw:stroke=\"solid\" svg:stroke-color=\"#000000\" svg:stroke-width=\"2pt\"/>"
               "</style:style><style:style style:name=\"red\" style:family=\"graphic\"><style:graphic-properties"
               " draw:fill=\"solid\" draw:fill-color=\"#ff0000\" draw:stroke=\"none\"/></style:style>"
               "<style:style style:name=\"plain\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"none\""
               " draw:stroke=\"none\"/></style:style><style:style style:name=\"heading\" style:family=\"presentation\">"
               "<style:graphic-properties draw:fill=\"none\" draw:stroke=\"none\"/></style:style></office:automatic-styles>"
               "<office:master-styles><style:master-page style:name=\"Default\" style:page-layout-name=\"page\"/>"
               "</office:master-styles><office:body><office:presentation><draw:page draw:name=\"page1\""
               " draw:master-page-name=\"Default\" presentation:presentation-page-layout-name=\"TitleOnly\">"
               "<draw:frame presentation:style-name=\"heading\" presentation:class=\"title\" presentation:user-transformed=\"true\""
               " draw:layer=\"layout\" svg:x=\"72pt\" svg:y=\"36pt\" svg:width=\"576pt\" svg:height=\"72pt\"><draw:text-box>"
               "<text:p>Fractions</text:p></draw:text-box></draw:frame>"
               "<draw:rect draw:style-name=\"blue\" svg:x=\"72pt\" svg:y=\"144pt\" svg:width=\"216pt\" svg:height=\"108pt\"/>"
               "<draw:ellipse draw:style-name=\"red\" svg:x=\"324pt\" svg:y=\"144pt\" svg:width=\"144pt\" svg:height=\"108pt\"/>"
               "<draw:line draw:style-name=\"blue\" svg:x1=\"72pt\" svg:y1=\"288pt\" svg:x2=\"432pt\" svg:y2=\"288pt\"/>"
               "<draw:frame draw:style-name=\"plain\" svg:x=\"72pt\" svg:y=\"324pt\" svg:width=\"360pt\" svg:height=\"36pt\">"
               "<draw:text-box><text:p>Halves and quarters</text:p></draw:text-box></draw:frame>"
               "<draw:frame svg:x=\"504pt\" svg:y=\"144pt\" svg:width=\"144pt\" svg:height=\"72pt\"><draw:image>"
               "<office:binary-data>")
           + picture
           + QByteArrayLiteral(
               "</office:binary-data></draw:image></draw:frame>"
               "<draw:g><draw:rect draw:style-name=\"red\" svg:x=\"504pt\" svg:y=\"360pt\" svg:width=\"72pt\" svg:height=\"72pt\"/>"
               "<draw:rect draw:style-name=\"red\" svg:x=\"576pt\" svg:y=\"360pt\" svg:width=\"72pt\" svg:height=\"72pt\"/></draw:g>"
               "</draw:page></office:presentation></office:body></office:document>\n");
}

// "" when every edge of found is within a pixel of the edge expected, else both boxes.
QString offByMoreThanAPixel(const QRectF& found, const QRectF& expected)
{
    // Edges are compared, not position and size, so small errors that add up are caught: a box 0.6
    // too far right and 0.6 too wide has its right edge off by 1.2 and fails. A difference of
    // exactly 1.0 still passes.
    if (qAbs(found.left() - expected.left()) <= 1.0 && qAbs(found.top() - expected.top()) <= 1.0
        && qAbs(found.right() - expected.right()) <= 1.0 && qAbs(found.bottom() - expected.bottom()) <= 1.0)
        return QString();
    const auto text = [](const QRectF& r) { return QString("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    return text(found) + " against " + text(expected);
}

// Collects the page's elements of one class, in the order the page lists them. A null page gives
// an empty list, so a page that was not made shows up as a failed count or search and not as a
// crash.
template <typename Kind>
QList<Kind*> elementsOf(Slide* page)
{
    QList<Kind*> found;
    if (page)
        for (IElement* element : page->elements())
            if (auto* kind = dynamic_cast<Kind*>(element))
                found << kind;
    return found;
}

} // namespace

// One test run over two source formats. Title, ellipse, photo and the group's squares are checked
// for both; rectangle, line, text box and the number of pictures only for the flat presentation.
class TestPptObjectsConverter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this table by the "_data" ending of its name and runs convertedPresentations()
    // once for each row.
    void convertedPresentations_data();
    void convertedPresentations();
};

void TestPptObjectsConverter::convertedPresentations_data()
{
    QTest::addColumn<QString>("format");   // "" for the flat presentation as written
    QTest::newRow("flat presentation") << QString();
    // The value serves both as the format asked of the converter and as the ending of the saved
    // file, "Fractions.ppt".
    QTest::newRow("saved as .ppt") << QStringLiteral("ppt");
}

void TestPptObjectsConverter::convertedPresentations()
{
    QFETCH(QString, format);
    if (!hasPresentationConverter())
        QSKIP("LibreOffice (libreoffice-impress) or Poppler (poppler-utils) is not installed");
    // Declared before world and so destroyed after it: the folder outlives the window and the
    // pages that were working while it was in use.
    OwnTempFolder temp;
    ImportWorld world;
    temp.use();
    QString file = world.world.dir.filePath("Fractions.fodp");
    {
        // The inner block closes the file, which flushes it to disk, before LibreOffice is asked
        // to read it.
        QFile flat(file);
        QVERIFY(flat.open(QIODevice::WriteOnly));
        flat.write(flatPresentation());
    }
    if (!format.isEmpty()) {
        // LibreOffice saves it in the other format first, with a profile and folders of its own.
        const QString saved = world.world.dir.filePath("Fractions." + format);
        // The program belongs to this block and is released at its end, before the import below
        // starts.
        std::unique_ptr<Platform::IPresentationProgram> program = Platform::officeAutomation().startPresentationProgram({});
        QVERIFY(program);
        QVERIFY(program->convert(file, format, saved));
        // From here on the import reads the saved file, not the flat one it was made from.
        file = saved;
    }
    // LibreOffice converts the presentation, then renders the group's slide.
    QCOMPARE(world.importPresentationObjects(file, 600000), QList<int>{0});
    // The page the world starts with plus one for the single slide; the imported page is therefore
    // at index 1.
    QCOMPARE(world.navigator()->pageCount(), 2);
    Slide* page = world.page(1);
    // Turns a box in slide points into scene coordinates by mapping two opposite corners. For the
    // blue rectangle, box(72, 144, 216, 108) maps (72, 144) and (288, 252), so both position and
    // scale are tested.
    const auto box = [&world](double x, double y, double w, double h) {
        return QRectF(world.slideToScene(QPointF(x, y), kSlide), world.slideToScene(QPointF(x + w, y + h), kSlide));
    };

    // Keyed by trimmed text, so white space around a paragraph does not hide it. Of two elements
    // with the same text only the last would be kept; the slide's two texts differ.
    QMap<QString, TextElement*> texts;
    for (TextElement* text : elementsOf<TextElement>(page))
        texts.insert(text->toPlainText().trimmed(), text);
    // Has to come before the lookup: value() returns null for a text that is not there, and pos()
    // would then be called on it. On failure the message lists the texts that were found.
    QVERIFY2(texts.contains("Fractions"), qPrintable(QStringList(texts.keys()).join(", ")));
    const QPointF titleAt = texts.value("Fractions")->pos();
    // In the title's box, where its insets and anchoring set it.
    const QRectF titleBox = box(72, 36, 576, 72);
    // Only the element's position is tested, not its size. The box is widened by a pixel on each
    // side, the same tolerance as offByMoreThanAPixel().
    QVERIFY2(titleBox.adjusted(-1, -1, 1, 1).contains(titleAt),
             qPrintable(QString("(%1, %2) outside the title's box").arg(titleAt.x()).arg(titleAt.y())));

    const QList<EllipseFigureElement*> ellipses = elementsOf<EllipseFigureElement>(page);
    QCOMPARE(ellipses.size(), 1);
    // rect() is in the item's own coordinates and has to be mapped to the scene before it can be
    // compared with box().
    const QRectF ellipse = ellipses.first()->mapRectToScene(ellipses.first()->rect());
    const QString ellipseOff = offByMoreThanAPixel(ellipse, box(324, 144, 144, 108));
    QVERIFY2(ellipseOff.isEmpty(), qPrintable(ellipseOff));
    // rgb() leaves the alpha out, so only the red, green and blue parts are compared.
    QCOMPARE(ellipses.first()->backgroundColor().rgb(), QColor(Qt::red).rgb());

    const QList<PictureElemnt*> pictures = elementsOf<PictureElemnt>(page);
    // Finds a picture by its place and not by its index, since the number of pictures differs
    // between the formats. It uses the size shown on the page, not the pixel size of the image
    // file, and gives null when no picture fits.
    const auto pictureAt = [&pictures](const QRectF& expected) -> PictureElemnt* {
        for (PictureElemnt* picture : pictures)
            if (offByMoreThanAPixel(QRectF(picture->pos(), picture->displaySize()), expected).isEmpty())
                return picture;
        return nullptr;
    };
    PictureElemnt* photo = pictureAt(box(504, 144, 144, 72));
    QVERIFY(photo);
    // The colour has to match exactly here, unlike the group's squares, which get a tolerance. An
    // image that did not load, or one too small to have this pixel, gives an invalid colour and
    // fails as well.
    QCOMPARE(QImage(photo->imageSource()).pixelColor(10, 10), QColor(Qt::darkGreen));
    // The group's squares one by one, where the group puts them: red figures, or red pictures of
    // shapes the board cannot edit.
    const auto red = [](const QColor& colour) { return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60; };
    // The left edges of the two squares in points. They touch, 504 + 72 = 576, so one figure or
    // picture covering the whole group would match neither box.
    for (const double x : {504.0, 576.0}) {
        const QRectF square = box(x, 360, 72, 72);
        bool found = false;
        // Place and colour must both fit the same figure; the blue rectangle is passed over on
        // both counts.
        for (RectangleFigureElement* figure : elementsOf<RectangleFigureElement>(page))
            found = found || (offByMoreThanAPixel(figure->mapRectToScene(figure->rect()), square).isEmpty() && red(figure->backgroundColor()));
        if (PictureElemnt* picture = pictureAt(square)) {
            const QImage drawn(picture->imageSource());
            // The middle pixel is taken because it lies furthest from the edges, where smoothing
            // could mix in the background.
            found = found || (!drawn.isNull() && red(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2)));
        }
        QVERIFY2(found, qPrintable(QString("no red square at %1").arg(x)));
    }

    if (format.isEmpty()) {
        // Saved as ".ppt", the rectangle comes back rounded, a picture, and the text box a shape.
        // Beside the group's red squares, one blue rectangle.
        QList<RectangleFigureElement*> rectangles;
        // Chosen by colour, because the group's squares can be rectangle figures too and would
        // otherwise be counted.
        for (RectangleFigureElement* figure : elementsOf<RectangleFigureElement>(page))
            if (figure->backgroundColor().rgb() == QColor(Qt::blue).rgb())
                rectangles << figure;
        QCOMPARE(rectangles.size(), 1);
        const QRectF rectangle = rectangles.first()->mapRectToScene(rectangles.first()->rect());
        const QString rectangleOff = offByMoreThanAPixel(rectangle, box(72, 144, 216, 108));
        QVERIFY2(rectangleOff.isEmpty(), qPrintable(rectangleOff));
        QCOMPARE(rectangles.first()->backgroundColor().rgb(), QColor(Qt::blue).rgb());
        const QList<LineFigureElement*> lines = elementsOf<LineFigureElement>(page);
        QCOMPARE(lines.size(), 1);
        // The end points written as svg:x1 to svg:y2 in the flat presentation, both at 288 points
        // down, so the line is level.
        const QLineF expected(world.slideToScene(QPointF(72, 288), kSlide), world.slideToScene(QPointF(432, 288), kSlide));
        const QLineF line(lines.first()->mapToScene(lines.first()->line().p1()), lines.first()->mapToScene(lines.first()->line().p2()));
        // Each end is compared with its own counterpart by distance, at most one pixel in whatever
        // direction. A line imported with its ends swapped would fail.
        QVERIFY(QLineF(line.p1(), expected.p1()).length() <= 1.0);
        QVERIFY(QLineF(line.p2(), expected.p2()).length() <= 1.0);
        QVERIFY2(texts.contains("Halves and quarters"), qPrintable(QStringList(texts.keys()).join(", ")));
        const QPointF textAt = texts.value("Halves and quarters")->pos();
        QVERIFY2(box(72, 324, 360, 36).adjusted(-1, -1, 1, 1).contains(textAt),
                 qPrintable(QString("(%1, %2) outside the text's box").arg(textAt.x()).arg(textAt.y())));
        // The photo alone: the group's squares are figures.
        QCOMPARE(pictures.size(), 1);
    }
    // LibreOffice's profiles, the converted package and the rendered slide are gone.
    QCOMPARE(temp.left(), QStringList());
}

// The moc include after this is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
KT_TEST(TestPptObjectsConverter)
#include "TestPptObjectsConverter.moc"
