// The presentation reader, the object model of presentation packages on Linux, read from
// packages the test writes: what each member answers (the slides in the presentation's order,
// boxes inherited by placeholders, theme colours, fills, freeform nodes, links and their parents,
// the text as HTML), and hostile packages, which do not open or lose only their shape; then the
// objects import of a written package on the main window, saved and opened again after the
// temporary folders are gone, and, on a real X server, an imported page for a person to look at.

#include "document/KtElementBudget.h"
#include "msoffice/PptxObjectModel.h"
#include "msoffice/PptxText.h"
#include "msoffice/VrImpExpHelperBase.h"
#include "msoffice/VrImpExpPptHelper.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"
#include "testsupport/ScreenShots.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/OfficeAutomation.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <zlib.h>

using Fixtures::PptxWriter;
using Platform::IOfficeObject;

namespace {

// Packages measure in EMU, 12700 to a point. The object model answers in points, so a test writes
// one unit and compares in the other.
constexpr int kEmu = PptxWriter::kEmuPerPoint;

// A box in points as the package stores it, for example 10 points as 127000. Fractions of an EMU
// are cut off.
QRect points(double x, double y, double w, double h)
{
    return QRect(int(x * kEmu), int(y * kEmu), int(w * kEmu), int(h * kEmu));
}

// One package opened through the reader.
struct Opened
{
    // Writes the package into its own folder and opens it at once. A package that cannot be read
    // leaves presentation null and a text in errors, so a test checks presentation before it asks
    // for shapes.
    explicit Opened(const PptxWriter& writer)
    {
        path = dir.filePath("Lesson.pptx");
        written = writer.write(path);
        Platform::OfficeObjectOptions options;
        // The reader keeps this address for the pictures of Copy(), and the handler below captures
        // this object. An Opened must therefore stay where it was constructed.
        options.pictureSlot = &slot;
        options.exceptions = [this](const Platform::OfficeException& exception) { errors << exception.description; };
        application = createPresentationReader(options);
        presentations = application->querySubObject("Presentations");
        // The method is named with its whole signature, in the way the importer calls a
        // presentation program. The three zeros are the three yes or no arguments, all no.
        presentation = presentations->querySubObject("Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
                                                     {path, 0, 0, 0});
    }
    // Both numbers count from 1, as in the object model. The slide is kept in m_slide as a side
    // effect, which is how tests reach what belongs to the slide and not to a shape.
    std::unique_ptr<IOfficeObject> shape(int slide, int index)
    {
        std::unique_ptr<IOfficeObject> slides = presentation->querySubObject("Slides");
        m_slide = slides->querySubObject("Item(const QVariant&)", {slide});
        std::unique_ptr<IOfficeObject> shapes = m_slide->querySubObject("Shapes");
        return shapes->querySubObject("Item(const QVariant&)", {index});
    }
    // Null before the first call of shape(), and replaced by the next one, so the pointer must not
    // be kept across calls.
    IOfficeObject* lastSlide() const { return m_slide.get(); }

    QTemporaryDir dir;
    QString path;
    bool written = false;
    // Declared before the objects of the reader and so destroyed after them; the same holds for
    // the errors and the folder.
    Platform::OfficePictureSlot slot;
    QStringList errors;
    std::unique_ptr<IOfficeObject> application;
    std::unique_ptr<IOfficeObject> presentations;
    std::unique_ptr<IOfficeObject> presentation;

private:
    std::unique_ptr<IOfficeObject> m_slide;
};

// The parts go to three places: properties into p:spPr, extra behind it for a style or a text
// body, and nv into p:cNvPr, where a link of the whole shape belongs.
QString sp(int id, const QString& properties, const QString& extra = QString(), const QString& nv = QString())
{
    // After the id has taken %1, the three strings are put in by a single call. That way a percent
    // sign with a digit in one of them is not taken for a place to fill.
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"s\">%4</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                          "<p:spPr>%2</p:spPr>%3</p:sp>")
        .arg(id)
        .arg(properties, extra, nv);
}

// The box is in EMU already, from points(). The attributes take a turn or a flip; rot counts in
// 60000ths of a degree, so 1800000 is 30 degrees.
QString xfrm(const QRect& box, const QString& attributes = QString())
{
    return QStringLiteral("<a:xfrm %5><a:off x=\"%1\" y=\"%2\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>")
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(attributes);
}

// A PNG whose header says it is larger than any picture may be decoded.
QByteArray hugePng()
{
    // Begins with a real picture of 4 x 4 pixels and changes only the size in its header. The file
    // stays tiny, so only a reader that looks at the announced size can refuse it before decoding.
    QByteArray png = KtTests::pngBytes(QSize(4, 4), Qt::red);
    // The IHDR width and height: bytes 16 to 23, big-endian.
    const quint32 side = 20000;
    // Writes the most significant byte first: 20000 is 0x4E20, so both fields become 00 00 4E 20.
    // At 4 bytes a pixel such a picture would need 1.6 GB.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((side >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = char((side >> (24 - 8 * i)) & 0xFF);
    }
    // The chunk's checksum over its type and data, so that the header reads as sound.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    // The checksum covers 17 bytes, 4 of the chunk's type and 13 of its data, from byte 12 to byte
    // 28. It is stored right behind them, in bytes 29 to 32.
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

} // namespace

// The numbers compared here are those of the presentation program's object model, since the
// importer reads both through the same interface: -1 for true, colours as 0x00BBGGRR, lengths in
// points and indexes from 1.
class TestPptxReader : public QObject
{
    Q_OBJECT

private slots:
    void slidesInThePresentationsOrder();
    void members();
    void linksAndTheirParents();
    void textAsHtml();
    void bulletsNumberingAndTheBody();
    void backgrounds_data();
    void backgrounds();
    void picturesAndTheirLimits();
    void pictureInAPlaceholderCroppedAndFlipped();
    void metafilesThroughTheConverter();
    void leftOutIsNamedAtTheEnd();
    void crowdedPresentationsReadToTheLimits();
    void hostilePackagesDoNotOpen_data();
    void hostilePackagesDoNotOpen();
    void needsTheConverter();
    void importedLessonKeepsItsFiles();
};

void TestPptxReader::slidesInThePresentationsOrder()
{
    // The slide size in EMU: 9144000 / 12700 = 720 and 6858000 / 12700 = 540 points, the figures
    // checked below.
    PptxWriter writer(QSize(9144000, 6858000));
    for (int slide = 1; slide <= 3; ++slide) {
        writer.addSlide();
        // The ids 11, 12 and 13 mark the slides of slide1.xml, slide2.xml and slide3.xml, so the
        // first shape of a slide tells which part it was read from.
        writer.addShape(slide, PptxWriter::autoShape(10 + slide, "rect", points(10, 10, 20, 20), "FF0000"));
    }
    // The presentation lists slide3.xml first, then slide1.xml and slide2.xml.
    PptxWriter reordered = writer;
    QByteArray presentation;
    for (const auto& entry : writer.entries())
        if (entry.first == "ppt/presentation.xml")
            presentation = entry.second;
    // The text to replace has to match what the writer produced. If it did not, nothing would
    // change and the first id check would find 11 instead of 13.
    presentation.replace("<p:sldId id=\"256\" r:id=\"rId3\"/><p:sldId id=\"257\" r:id=\"rId4\"/><p:sldId id=\"258\" r:id=\"rId5\"/>",
                         "<p:sldId id=\"258\" r:id=\"rId5\"/><p:sldId id=\"256\" r:id=\"rId3\"/><p:sldId id=\"257\" r:id=\"rId4\"/>");
    reordered.setEntry("ppt/presentation.xml", presentation);
    Opened opened(reordered);
    QVERIFY(opened.presentation);
    std::unique_ptr<IOfficeObject> setup = opened.presentation->querySubObject("PageSetup");
    QCOMPARE(setup->property("SlideWidth").toDouble(), 720.0);
    QCOMPARE(setup->property("SlideHeight").toDouble(), 540.0);
    QCOMPARE(opened.presentation->querySubObject("Slides")->property("Count").toInt(), 3);
    // The list in presentation.xml decides, not the numbers in the part names: slide3.xml comes
    // first.
    QCOMPARE(opened.shape(1, 1)->property("Id").toInt(), 13);
    QCOMPARE(opened.shape(2, 1)->property("Id").toInt(), 11);
    QCOMPARE(opened.shape(3, 1)->property("Id").toInt(), 12);
}

// One slide holds a shape for each rule of the reader, and the indexes used below follow the order
// of the addShape() calls. The group counts by its content: the rectangle inside it is number 7
// and the table behind it number 8.
void TestPptxReader::members()
{
    PptxWriter writer(QSize(9144000, 6858000));
    writer.addSlide();
    // 1: a title placeholder without a box: the layout's (66, 28.75) 828 x 104.4 points.
    writer.addShape(1, QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"t\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"title\"/>"
                                      "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr vert=\"vert270\"/><a:p><a:r><a:t>Title</a:t>"
                                      "</a:r></a:p></p:txBody></p:sp>"));
    // 2: a turned, flipped triangle of a theme colour made darker, adjusted, dashed, half transparent.
    writer.addShape(1, sp(3, xfrm(points(100, 50, 200, 100), "rot=\"1800000\" flipH=\"1\"")
                                 + "<a:prstGeom prst=\"triangle\"><a:avLst><a:gd name=\"adj\" fmla=\"val 25000\"/></a:avLst>"
                                   "</a:prstGeom><a:solidFill><a:schemeClr val=\"accent1\"><a:lumMod val=\"50000\"/>"
                                   "<a:alpha val=\"50000\"/></a:schemeClr></a:solidFill><a:ln w=\"38100\"><a:solidFill>"
                                   "<a:srgbClr val=\"00FF00\"/></a:solidFill><a:prstDash val=\"lgDash\"/></a:ln>"));
    // 3: no fill of its own: the style's reference into the theme, in the reference's colour.
    writer.addShape(1, sp(4, xfrm(points(0, 0, 10, 10)) + "<a:prstGeom prst=\"ellipse\"><a:avLst/></a:prstGeom>",
                          "<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent2\"/></a:lnRef><a:fillRef idx=\"1\">"
                          "<a:srgbClr val=\"123456\"/></a:fillRef><a:effectRef idx=\"0\"><a:srgbClr val=\"000000\"/>"
                          "</a:effectRef><a:fontRef idx=\"minor\"/></p:style>"));
    // 4: neither fill nor style: a solid fill that shows nothing. A rounded rectangle, hidden.
    writer.addShape(1, QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"5\" name=\"h\" hidden=\"1\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                                      "<p:spPr>%1<a:prstGeom prst=\"roundRect\"><a:avLst/></a:prstGeom></p:spPr></p:sp>")
                           .arg(xfrm(points(0, 0, 10, 10))));
    // 5: a freeform whose path is 1000 x 500 units in a 200 x 100 point box at (100, 200).
    writer.addShape(1, sp(6, xfrm(points(100, 200, 200, 100)) + "<a:custGeom><a:pathLst><a:path w=\"1000\" h=\"500\"><a:moveTo>"
                                 "<a:pt x=\"0\" y=\"0\"/></a:moveTo><a:lnTo><a:pt x=\"1000\" y=\"500\"/></a:lnTo><a:lnTo>"
                                 "<a:pt x=\"500\" y=\"250\"/></a:lnTo></a:path></a:pathLst></a:custGeom>"));
    // 6: a connector and 7: a group and 8: a table frame.
    writer.addShape(1, QStringLiteral("<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"7\" name=\"c\"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr>"
                                      "<p:spPr>%1<a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom></p:spPr></p:cxnSp>")
                           .arg(xfrm(points(0, 0, 100, 0))));
    // The group puts its 10 x 5 units into 100 x 50 points at (100, 100), turned half round.
    writer.addShape(1, QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"8\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                                      "<p:grpSpPr><a:xfrm rot=\"10800000\"><a:off x=\"%1\" y=\"%1\"/><a:ext cx=\"%2\" cy=\"%3\"/>"
                                      "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"%4\" cy=\"%5\"/></a:xfrm></p:grpSpPr>%6</p:grpSp>")
                           .arg(100 * kEmu).arg(100 * kEmu).arg(50 * kEmu).arg(10 * kEmu).arg(5 * kEmu)
                           .arg(PptxWriter::autoShape(9, "rect", points(0, 0, 5, 5), "FFFFFF")));
    writer.addShape(1, QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"10\" name=\"t\"/><p:cNvGraphicFramePr/>"
                                      "<p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"12700\" cy=\"12700\"/>"
                                      "</p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">"
                                      "<a:tbl/></a:graphicData></a:graphic></p:graphicFrame>"));
    Opened opened(writer);
    // Prints the reader's own messages when the package does not open, since one mistake in the
    // XML above would fail the whole test.
    QVERIFY2(opened.presentation, qPrintable(opened.errors.join('\n')));

    std::unique_ptr<IOfficeObject> title = opened.shape(1, 1);
    // 14 is a placeholder, and 1 on its PlaceHolderFormat a title.
    QCOMPARE(title->property("Type").toInt(), 14);
    QCOMPARE(title->querySubObject("PlaceHolderFormat")->property("Type").toInt(), 1);
    QCOMPARE(QRectF(title->property("Left").toDouble(), title->property("Top").toDouble(), title->property("Width").toDouble(),
                    title->property("Height").toDouble()),
             QRectF(838200.0 / kEmu, 365125.0 / kEmu, 10515600.0 / kEmu, 1325563.0 / kEmu));
    // HasTextFrame and HasText answer -1 for true, not 1.
    QCOMPARE(title->dynamicCall("HasTextFrame()").toInt(), -1);
    QCOMPARE(title->querySubObject("TextFrame()")->dynamicCall("HasText()").toInt(), -1);
    // vert270 is text that runs upward, which the object model numbers 2.
    QCOMPARE(title->querySubObject("TextFrame()")->property("Orientation").toInt(), 2);

    std::unique_ptr<IOfficeObject> triangle = opened.shape(1, 2);
    QCOMPARE(triangle->property("Type").toInt(), 1);
    QCOMPARE(triangle->property("AutoShapeType").toInt(), 7);
    // The attribute 1800000 divided by 60000.
    QCOMPARE(triangle->property("Rotation").toDouble(), 30.0);
    QCOMPARE(triangle->property("HorizontalFlip").toInt(), -1);
    QCOMPARE(triangle->property("VerticalFlip").toInt(), 0);
    // The package counts guides in 100000ths of the width, so 25000 becomes 0.25. Item counts from
    // 1.
    QCOMPARE(triangle->querySubObject("Adjustments")->dynamicCall("Item(int Index)", {1}).toDouble(), 0.25);
    std::unique_ptr<IOfficeObject> fill = triangle->querySubObject("Fill");
    QCOMPARE(fill->dynamicCall("Type()").toInt(), 1);
    // The file gives opacity and the object model transparency, so an alpha of 50000 in 100000 is
    // read as 1 - 0.5.
    QCOMPARE(fill->property("Transparency").toDouble(), 0.5);
    // accent1 4F81BD at half its lightness, as 0x00BBGGRR, of the scheme.
    const QColor darker = QColor::fromHslF(QColor("#4F81BD").hslHueF(), QColor("#4F81BD").hslSaturationF(),
                                           QColor("#4F81BD").lightnessF() * 0.5);
    const int rgb = fill->querySubObject("ForeColor")->property("RGB").toInt();
    // One step either way is allowed for the rounding on the way through the HSL values. Red is in
    // the low byte and blue in the third.
    QVERIFY2(qAbs((rgb & 0xFF) - darker.red()) <= 1 && qAbs(((rgb >> 16) & 0xFF) - darker.blue()) <= 1, qPrintable(QString::number(rgb, 16)));
    // 2 says that the colour came from the scheme; the line's colour, written out in the file,
    // answers 1.
    QCOMPARE(fill->querySubObject("ForeColor")->dynamicCall("Type()").toInt(), 2);
    std::unique_ptr<IOfficeObject> line = triangle->querySubObject("Line");
    // 38100 / 12700 = 3 points.
    QCOMPARE(line->dynamicCall("Weight()").toDouble(), 3.0);
    QCOMPARE(line->dynamicCall("DashStyle()").toInt(), 7);
    QCOMPARE(line->querySubObject("ForeColor")->property("RGB").toInt(), 0x00FF00);
    QCOMPARE(line->querySubObject("ForeColor")->dynamicCall("Type()").toInt(), 1);

    std::unique_ptr<IOfficeObject> styled = opened.shape(1, 3);
    QCOMPARE(styled->property("AutoShapeType").toInt(), 9);
    QCOMPARE(styled->querySubObject("Fill")->property("Transparency").toDouble(), 0.0);
    // 123456 in the file has red 12, green 34 and blue 56. With the bytes turned round it is
    // 0x563412.
    QCOMPARE(styled->querySubObject("Fill")->querySubObject("ForeColor")->property("RGB").toInt(), 0x563412);
    // The theme's second line, 2 points, in accent2 C0504D.
    QCOMPARE(styled->querySubObject("Line")->dynamicCall("Weight()").toDouble(), 2.0);
    QCOMPARE(styled->querySubObject("Line")->querySubObject("ForeColor")->property("RGB").toInt(), 0x4D50C0);

    std::unique_ptr<IOfficeObject> bare = opened.shape(1, 4);
    QCOMPARE(bare->dynamicCall("Visible()").toInt(), 0);
    QCOMPARE(bare->property("AutoShapeType").toInt(), 5);
    QCOMPARE(bare->querySubObject("Fill")->dynamicCall("Type()").toInt(), 1);
    // The fill still says solid, as checked above, so full transparency is what tells the importer
    // that nothing is to be painted. The line is reported in the same way.
    QCOMPARE(bare->querySubObject("Fill")->property("Transparency").toDouble(), 1.0);
    QCOMPARE(bare->querySubObject("Line")->property("Transparency").toDouble(), 1.0);

    std::unique_ptr<IOfficeObject> freeform = opened.shape(1, 5);
    QCOMPARE(freeform->property("Type").toInt(), 5);
    std::unique_ptr<IOfficeObject> nodes = freeform->querySubObject("Nodes");
    // The move to the start and the two line ends each give a node.
    QCOMPARE(nodes->property("Count").toInt(), 3);
    // Each node has its own Points table of one row. The value() calls turn a missing row into (0,
    // 0), which then fails the comparison without stopping the test.
    const auto node = [&nodes](int index) {
        const QVariantList row = nodes->querySubObject("Item(const QVariant&)", {index})->property("Points").toList().value(0).toList();
        return QPointF(row.value(0).toDouble(), row.value(1).toDouble());
    };
    QCOMPARE(node(1), QPointF(100, 200));
    // Path units are scaled to the box: 200 / 1000 and 100 / 500 both give 0.2, so (1000, 500)
    // becomes (100 + 200, 200 + 100).
    QCOMPARE(node(2), QPointF(300, 300));
    QCOMPARE(node(3), QPointF(200, 250));

    QCOMPARE(opened.shape(1, 6)->property("Type").toInt(), 9);
    // The group's shape, where the group puts it: its centre (125, 125) turned about the group's
    // (150, 125), its size ten times.
    std::unique_ptr<IOfficeObject> grouped = opened.shape(1, 7);
    QCOMPARE(grouped->property("Type").toInt(), 1);
    // Worked out: 5 x 5 units at ten times the size give 50 x 50 points with the centre at (125,
    // 125). The half turn about (150, 125) moves it to (175, 125), so the box starts at (150,
    // 100).
    QCOMPARE(QRectF(grouped->property("Left").toDouble(), grouped->property("Top").toDouble(), grouped->property("Width").toDouble(),
                    grouped->property("Height").toDouble()),
             QRectF(150, 100, 50, 50));
    // The turn of the group is handed on to the shape, because the group itself does not appear
    // among the shapes.
    QCOMPARE(grouped->property("Rotation").toDouble(), 180.0);
    QCOMPARE(opened.shape(1, 8)->property("Type").toInt(), 19);
}

void TestPptxReader::linksAndTheirParents()
{
    PptxWriter writer;
    writer.addSlide();
    // The last argument marks a target outside the package, as web addresses are. The call returns
    // the relation's id, which the XML of the shape then names.
    const QString web = writer.relate(1, PptxWriter::kHyperlinkRelation, "https://example.org/fractions", true);
    const QString text = writer.relate(1, PptxWriter::kHyperlinkRelation, "https://example.org/read", true);
    // A link into the package itself is no web link.
    const QString inside = writer.relate(1, PptxWriter::kHyperlinkRelation, "slide1.xml");
    writer.addShape(1, PptxWriter::autoShape(2, "rect", points(0, 0, 10, 10), "FFFFFF"));
    // The link stands in p:cNvPr and so belongs to the shape as a whole. In the next shape the
    // links stand in the properties of text runs.
    writer.addShape(1, sp(3, xfrm(points(0, 0, 10, 10)), QString(), QStringLiteral("<a:hlinkClick r:id=\"%1\"/>").arg(web)));
    writer.addShape(1, sp(4, xfrm(points(0, 0, 10, 10)),
                          QStringLiteral("<p:txBody><a:bodyPr/><a:p><a:r><a:rPr><a:hlinkClick r:id=\"%1\"/></a:rPr><a:t>Read</a:t>"
                                         "</a:r><a:r><a:rPr><a:hlinkClick r:id=\"%2\"/></a:rPr><a:t>here</a:t></a:r></a:p></p:txBody>")
                              .arg(text, inside)));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    // The call is made so that lastSlide() has a slide to give; the identity itself is not needed.
    const quintptr shapeOwner = opened.shape(1, 2)->identity();
    Q_UNUSED(shapeOwner);
    std::unique_ptr<IOfficeObject> links = opened.lastSlide()->querySubObject("Hyperlinks");
    // Three links are written. The one into the package is not listed, and the shape without a
    // link adds nothing.
    QCOMPARE(links->property("Count").toInt(), 2);
    // The last number says how often Parent has to be asked to get from the link to its shape:
    // twice for a link of the shape, four times for one of its text, where the text objects lie
    // between. The importer finds the owner of a link by this climb.
    const struct { int index; int type; QString address; int shape; int steps; } expected[] = {
        {1, 1, "https://example.org/fractions", 2, 2}, {2, 0, "https://example.org/read", 3, 4}};
    for (const auto& link : expected) {
        std::unique_ptr<IOfficeObject> found = links->querySubObject("Item(int Index)", {link.index});
        QCOMPARE(found->property("Address").toString(), link.address);
        QCOMPARE(found->property("Type").toInt(), link.type);
        std::unique_ptr<IOfficeObject> owner = found->querySubObject("Parent");
        // Starts at 1 because the first Parent has been taken already.
        for (int step = 1; step < link.steps; ++step)
            owner = owner->querySubObject("Parent");
        QVERIFY(owner);
        // The same shape as the slide's Shapes give, reached the other way.
        QCOMPARE(owner->identity(), opened.shape(1, link.shape)->identity());
    }
}

void TestPptxReader::textAsHtml()
{
    PptxWriter writer;
    writer.addSlide();
    writer.addShape(1, sp(2, xfrm(points(0, 0, 100, 50)),
                          "<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr sz=\"2400\" b=\"1\" i=\"1\">"
                          "<a:solidFill><a:schemeClr val=\"accent2\"/></a:solidFill><a:latin typeface=\"DejaVu Serif\"/></a:rPr>"
                          "<a:t>Half &amp; half</a:t></a:r><a:br/><a:r><a:rPr u=\"sng\"/><a:t>under</a:t></a:r></a:p>"
                          "<a:p><a:pPr algn=\"r\"/><a:r><a:t>right</a:t></a:r></a:p></p:txBody>"));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    // The text comes as HTML through a property of its own. It is loaded into a document here, so
    // the test checks what a text element would show and not how the markup is written.
    const QString html =
        opened.shape(1, 1)->querySubObject("TextFrame()")->querySubObject("TextRange()")->property(Platform::kTextRangeHtml).toString();
    QTextDocument document;
    document.setHtml(html);
    // The line break stays within the first paragraph, so there are two blocks although the plain
    // text has three lines.
    QCOMPARE(document.blockCount(), 2);
    QCOMPARE(document.toPlainText(), QStringLiteral("Half & half\nunder\nright"));
    const QTextBlock first = document.firstBlock();
    QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(first.next().blockFormat().alignment() & Qt::AlignRight);
    QTextCursor cursor(document.firstBlock());
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat run = cursor.charFormat();
    // The file counts in hundredths of a point: 2400 is 24.
    QCOMPARE(run.fontPointSize(), 24.0);
    QCOMPARE(run.fontWeight(), int(QFont::Bold));
    QVERIFY(run.fontItalic());
    QCOMPARE(run.foreground().color(), QColor("#C0504D"));
    QCOMPARE(run.fontFamily(), QStringLiteral("DejaVu Serif"));
    // The trailing blank in the literal stands for the line break, so position 12 is the start of
    // "under". One more is needed because charFormat() looks at the character before the cursor.
    cursor.setPosition(QStringLiteral("Half & half ").size() + 1);
    QVERIFY(cursor.charFormat().fontUnderline());
    // A run without a size of its own takes the master's text style: 18 points.
    cursor.setPosition(first.next().position() + 1);
    QCOMPARE(cursor.charFormat().fontPointSize(), 18.0);
}

void TestPptxReader::bulletsNumberingAndTheBody()
{
    // Level 1 with a bullet, level 2 numbered; the numbers start again under each new level-1
    // paragraph; an empty paragraph and one with buNone have no mark.
    const QString levels = "<a:lstStyle><a:lvl1pPr marL=\"342900\" indent=\"-342900\"><a:buChar char=\"&#8226;\"/></a:lvl1pPr>"
                           "<a:lvl2pPr marL=\"742950\" indent=\"-285750\" algn=\"r\"><a:buAutoNum type=\"alphaLcParenR\"/>"
                           "</a:lvl2pPr></a:lstStyle>";
    // lvl counts from 0, so level 0 takes its style from lvl1pPr. The properties go inside a:pPr,
    // where buNone switches off the mark the list style would give.
    const auto paragraph = [](int level, const QString& text, const QString& properties = QString()) {
        return QStringLiteral("<a:p><a:pPr lvl=\"%1\">%3</a:pPr><a:r><a:rPr lang=\"en-US\"/><a:t>%2</a:t></a:r></a:p>")
            .arg(level).arg(text, properties);
    };
    PptxWriter writer;
    writer.addSlide();
    // Besides the text this sets the frame: no left margin, 127000 / 12700 = 10 points at the top,
    // and nothing for the right margin, so that the default shows.
    writer.addShape(1, sp(2, xfrm(points(0, 0, 300, 200)),
                          "<p:txBody><a:bodyPr lIns=\"0\" tIns=\"127000\" anchor=\"ctr\"><a:normAutofit fontScale=\"50000\"/>"
                          "</a:bodyPr>" + levels + paragraph(0, "Fractions") + paragraph(1, "Halves") + paragraph(1, "Quarters")
                              + "<a:p><a:endParaRPr sz=\"2000\"/></a:p>" + paragraph(0, "Decimals") + paragraph(1, "Tenths")
                              + paragraph(0, "Plain", "<a:buNone/>") + "</p:txBody>"));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    std::unique_ptr<IOfficeObject> frame = opened.shape(1, 1)->querySubObject("TextFrame()");
    QCOMPARE(frame->property("MarginLeft").toDouble(), 0.0);
    QCOMPARE(frame->property("MarginTop").toDouble(), 10.0);
    // The default of 91440 EMU, divided by 12700.
    QCOMPARE(frame->property("MarginRight").toDouble(), 7.2);
    // 3 is the middle, from anchor="ctr".
    QCOMPARE(frame->property("VerticalAnchor").toInt(), 3);
    QTextDocument document;
    document.setHtml(frame->querySubObject("TextRange()")->property(Platform::kTextRangeHtml).toString());
    // The marks are part of the text. Under "Decimals" the count starts again at a), the paragraph
    // without text keeps its place as a single blank, and "Plain" has no bullet.
    QCOMPARE(document.toPlainText(),
             QStringLiteral("\u2022Fractions\na)Halves\nb)Quarters\n \n\u2022Decimals\na)Tenths\nPlain"));
    const double ppp = PptxText::pixelsPerPoint();
    const QTextBlock first = document.firstBlock();
    // 342900 / 12700 = 27 points, turned into the pixels that text documents measure in.
    QCOMPARE(first.blockFormat().leftMargin(), 27.0 * ppp);
    // The negative first line indent takes back the whole margin, so the mark stands at the left
    // edge and further lines align with the text.
    QCOMPARE(first.blockFormat().textIndent(), -27.0 * ppp);
    // The alignment comes from the list style of the second level; the paragraph sets none itself.
    QVERIFY(first.next().blockFormat().alignment() & Qt::AlignRight);
    // The file shrank the text to half: 18 points a run without a size of its own.
    QTextCursor cursor(first);
    // Position 1 is behind the bullet and 2 behind the "F", so the size read is that of the text
    // and not of its mark.
    cursor.setPosition(first.position() + 2);
    QCOMPARE(cursor.charFormat().fontPointSize(), 9.0);
}

void TestPptxReader::backgrounds_data()
{
    // Either the colour is valid and the two samples are not used, or it is invalid and a picture
    // is expected.
    QTest::addColumn<QString>("background");   // the slide's p:bg, "" for none of its own
    QTest::addColumn<QColor>("colour");        // invalid: a picture
    QTest::addColumn<QColor>("left");          // of the picture, in the middle of its left side
    QTest::addColumn<QColor>("right");
    const QColor none;
    QTest::newRow("the master's, for a slide without one") << "" << QColor(Qt::white) << none << none;
    QTest::newRow("a colour of the theme") << "<p:bg><p:bgPr><a:solidFill><a:schemeClr val=\"accent2\"/></a:solidFill></p:bgPr></p:bg>"
                                           << QColor("#C0504D") << none << none;
    // The stops are listed with the end first. The reader has to go by their positions, otherwise
    // red and blue would change sides.
    QTest::newRow("a gradient from left to right")
        << "<p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos=\"100000\"><a:srgbClr val=\"0000FF\"/></a:gs><a:gs pos=\"0\">"
           "<a:srgbClr val=\"FF0000\"/></a:gs></a:gsLst><a:lin ang=\"0\"/></a:gradFill></p:bgPr></p:bg>"
        << none << QColor(Qt::red) << QColor(Qt::blue);
    // The picture is green all over, so both samples are the same. The relation it names is added
    // by the test under a fixed id.
    QTest::newRow("a picture stretched")
        << "<p:bg><p:bgPr><a:blipFill><a:blip r:embed=\"rIdBack\"/><a:stretch><a:fillRect/></a:stretch></a:blipFill></p:bgPr></p:bg>"
        << none << QColor(Qt::green) << QColor(Qt::green);
}

void TestPptxReader::backgrounds()
{
    QFETCH(QString, background);
    QFETCH(QColor, colour);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    PptxWriter writer;
    writer.addSlide();
    writer.addShape(1, sp(2, xfrm(points(0, 0, 10, 10))));
    writer.addMedia(1, "back.png", KtTests::pngBytes(QSize(8, 8), Qt::green), PptxWriter::kImageRelation);
    // A second relation to the same file, this time with an id chosen here, so that the data rows
    // can name it in their XML without knowing the ids the writer hands out.
    writer.relate(1, PptxWriter::kImageRelation, "../media/back.png", false, "rIdBack");
    Opened* opened = nullptr;
    std::unique_ptr<Opened> owner;
    {
        PptxWriter withBackground = writer;
        // The slide's finished XML is taken from a copy of the entries, because the background has
        // to be put into what the writer has already composed.
        const auto entries = writer.entries();
        for (const auto& [name, bytes] : entries) {
            // The background goes straight behind the opening p:cSld, since the format wants it
            // before the shapes.
            if (name == QLatin1String("ppt/slides/slide1.xml"))
                withBackground.setSlideBytes(1, QString::fromUtf8(bytes).replace("<p:cSld>", "<p:cSld>" + background).toUtf8());
        }
        // The package is written to disk in the constructor, so the changed writer may go at the
        // end of this block.
        owner = std::make_unique<Opened>(withBackground);
        opened = owner.get();
    }
    QVERIFY(opened->presentation);
    // Asked for its side effect only: it makes the slide available through lastSlide().
    opened->shape(1, 1);
    // The size is that of the picture wanted. The answer is a map with either a colour or a
    // picture in it.
    const QVariantMap answer = opened->lastSlide()->dynamicCall(kSlideBackground, {QSize(100, 50)}).toMap();
    const QColor solid = answer.value("colour").value<QColor>();
    const QImage picture = answer.value("picture").value<QImage>();
    QCOMPARE(solid.isValid(), colour.isValid());
    if (colour.isValid()) {
        QCOMPARE(solid.rgb(), colour.rgb());
        return;
    }
    QCOMPARE(picture.size(), QSize(100, 50));
    // Allows for scaling and for the gradient having moved on a little: one pixel from the edge of
    // 100 it has changed by about 255 x 1.5 / 100, or 4 steps.
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
    };
    QVERIFY2(near(picture.pixelColor(1, 25), left), qPrintable(picture.pixelColor(1, 25).name()));
    QVERIFY2(near(picture.pixelColor(98, 25), right), qPrintable(picture.pixelColor(98, 25).name()));
}

void TestPptxReader::picturesAndTheirLimits()
{
    PptxWriter writer;
    writer.addSlide();
    const QString plain = writer.addMedia(1, "plain.png", KtTests::pngBytes(QSize(40, 20), Qt::blue), PptxWriter::kImageRelation);
    const QString huge = writer.addMedia(1, "huge.png", hugePng(), PptxWriter::kImageRelation);
    // Counted from ppt/slides, three steps up lead above the root of the package.
    const QString outside = writer.relate(1, PptxWriter::kImageRelation, "../../../outside.png");
    writer.addShape(1, PptxWriter::picture(2, plain, points(0, 0, 40, 20)));
    writer.addShape(1, PptxWriter::picture(3, huge, points(0, 0, 40, 20)));
    writer.addShape(1, PptxWriter::picture(4, outside, points(0, 0, 40, 20)));
    // 5400000 / 60000 = 90 degrees, with the same picture as the first shape.
    writer.addShape(1, QString(PptxWriter::picture(5, plain, points(0, 0, 40, 20))).replace("<a:xfrm>", "<a:xfrm rot=\"5400000\">"));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    QFile(opened.dir.filePath("outside.png")).open(QIODevice::WriteOnly);
    // The slot is filled with a one-pixel picture before each Copy(). A null picture afterwards
    // proves that Copy() emptied the slot, so nothing left from the shape before can be taken for
    // this one.
    const auto copied = [&opened](int shape) {
        opened.slot.put(QImage(QSize(1, 1), QImage::Format_RGB32));
        opened.shape(1, shape)->dynamicCall("Copy()");
        return opened.slot.picture();
    };
    QCOMPARE(copied(1).size(), QSize(40, 20));
    QCOMPARE(copied(1).pixelColor(3, 3), QColor(Qt::blue));
    // Above the limit, or outside the package: no picture, and the shape is left out.
    QVERIFY(copied(2).isNull());
    QVERIFY(copied(3).isNull());
    // Turned by its rotation.
    QCOMPARE(copied(4).size(), QSize(20, 40));
}

void TestPptxReader::pictureInAPlaceholderCroppedAndFlipped()
{
    // Left half red, right half blue; the placeholder shows the right half, turned over.
    QImage halves(QSize(40, 20), QImage::Format_RGB32);
    // Columns 0 to 19 are red, 20 to 29 blue and 30 to 39 green. Two colours in the visible half
    // are needed to see the flip, and red must not appear at all.
    halves.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            halves.setPixelColor(x, y, x < 30 ? Qt::blue : Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    halves.save(&buffer, "PNG");
    PptxWriter writer;
    writer.addSlide();
    const QString id = writer.addMedia(1, "halves.png", png, PptxWriter::kImageRelation);
    // The writer's plain picture is changed by replacing text: it is put into a placeholder, loses
    // its left 50000 of 100000 and is flipped from left to right.
    QString picture = PptxWriter::picture(2, id, points(10, 10, 100, 100));
    picture.replace("<p:nvPr/>", "<p:nvPr><p:ph idx=\"1\"/></p:nvPr>");
    picture.replace("<a:stretch>", "<a:srcRect l=\"50000\"/><a:stretch>");
    picture.replace("<a:xfrm>", "<a:xfrm flipH=\"1\">");
    writer.addShape(1, picture);
    Opened opened(writer);
    QVERIFY(opened.presentation);
    std::unique_ptr<IOfficeObject> shape = opened.shape(1, 1);
    // A picture, though a placeholder holds it.
    QCOMPARE(shape->property("Type").toInt(), 13);
    shape->dynamicCall("Copy()");
    const QImage copied = opened.slot.picture();
    // The cropped half in the picture's own pixels, not the 100 points of the box.
    QCOMPARE(copied.size(), QSize(20, 20));
    // Mirrored, column 2 shows the source's column 39 - 2 = 37, which is green, and column 17
    // shows 22, which is blue.
    QCOMPARE(copied.pixelColor(2, 10), QColor(Qt::green));
    QCOMPARE(copied.pixelColor(17, 10), QColor(Qt::blue));
}

void TestPptxReader::metafilesThroughTheConverter()
{
    // Without the converter there is neither a way to make the metafile nor to read it, so the
    // test is skipped and does not fail.
    if (!hasPresentationConverter())
        QSKIP("LibreOffice (libreoffice-impress) converts metafiles");
    // An EMF picture, made here by LibreOffice from a drawing of a red square.
    QTemporaryDir dir;
    const QString svg = dir.filePath("square.svg");
    {
        // The inner block closes the file, so all of it is on disk before the converter reads it.
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                   "<rect width=\"200\" height=\"100\" fill=\"#ff0000\"/></svg>");
    }
    const QString emf = dir.filePath("square.emf");
    std::unique_ptr<Platform::IPresentationProgram> program = Platform::officeAutomation().startPresentationProgram({});
    QVERIFY(program);
    // The target's format is named apart from its path. Making the picture here avoids keeping a
    // binary file with the tests.
    QVERIFY(program->convert(svg, "emf", emf));
    QFile made(emf);
    QVERIFY(made.open(QIODevice::ReadOnly));
    PptxWriter writer;
    writer.addSlide();
    const QString id = writer.addMedia(1, "square.emf", made.readAll(), PptxWriter::kImageRelation);
    writer.addShape(1, PptxWriter::picture(2, id, points(10, 10, 200, 100)));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    opened.shape(1, 1)->dynamicCall("Copy()");
    const QImage copied = opened.slot.picture();
    QVERIFY(!copied.isNull());
    // The middle is far from the edges, where the conversion may blend colours or leave a margin.
    // The limits leave room for small changes of the red.
    const QColor middle = copied.pixelColor(copied.width() / 2, copied.height() / 2);
    QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60, qPrintable(middle.name()));
}

void TestPptxReader::leftOutIsNamedAtTheEnd()
{
    // A picture too large for the board is left out, and the end message names it.
    PptxWriter writer;
    writer.addSlide();
    const QString huge = writer.addMedia(1, "huge.png", hugePng(), PptxWriter::kImageRelation);
    const QString plain = writer.addMedia(1, "plain.png", KtTests::pngBytes(QSize(40, 20), Qt::blue), PptxWriter::kImageRelation);
    QString big = PptxWriter::picture(2, huge, points(0, 0, 40, 20));
    // The name is changed so that the end message can be recognised by it; the rest of the name is
    // the writer's and is not checked.
    writer.addShape(1, big.replace("name=\"", "name=\"Poster "));
    // A picture that fits, on the same slide: leaving out its neighbour must not cost it its
    // place.
    writer.addShape(1, PptxWriter::picture(3, plain, points(50, 0, 40, 20)));
    QTemporaryDir dir;
    QVERIFY(writer.write(dir.filePath("Lesson.pptx")));
    OwnTempFolder temp;
    temp.use();
    ImportWorld world;
    QList<int> codes;
    // Declared after the list of codes and so destroyed before it, which ends the connection while
    // the list still exists.
    QObject receiver;
    QObject::connect(VrImpExpPptHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                     [&codes](int code) { codes << code; });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->importPath = dir.filePath("Lesson.pptx");
    world.window()->onImportPPTAsObjects(98);
    // Here the real reader works through a real package, hence a longer wait than with the fake
    // tree.
    QVERIFY(QTest::qWaitFor([&] { return world.presentationImportEnded(codes); }, 60000));
    QCOMPARE(codes, QList<int>{0});
    QCOMPARE(boxes.texts.size(), 1);
    const QString told = boxes.texts.first();
    // The code is 0 all the same. Something left out is no failure of the import, but the message
    // must not claim that all went well.
    QVERIFY2(!told.contains("Import Successful."), qPrintable(told));
    QVERIFY2(told.contains("slide 1: 'Poster ") && told.contains("larger than the board takes pictures"), qPrintable(told));
    // The small picture alone; the large one has left no empty element behind.
    QCOMPARE(world.pictures(1).size(), 1);
}

void TestPptxReader::crowdedPresentationsReadToTheLimits()
{
    // Null when Slides gives no item for the number, which is how a slide beyond the lesson's
    // limit shows.
    const auto shapesOf = [](Opened& opened, int slide) {
        std::unique_ptr<IOfficeObject> slides = opened.presentation->querySubObject("Slides");
        std::unique_ptr<IOfficeObject> item = slides->querySubObject("Item(const QVariant&)", {slide});
        return item ? item->querySubObject("Shapes") : nullptr;
    };
    {
        // A slide of 400,000 shapes in a package of a few hundred KB: past the limit, where no
        // reader should look, the shortest element stands for each. The slide after it is whole.
        PptxWriter writer;
        writer.addSlide();
        QString crowded;
        // The ids run from 2 to the limit plus 2, which makes one full shape more than the page
        // takes.
        for (int id = 2; id <= KtDocument::kMaxPageElements + 2; ++id)
            crowded += PptxWriter::autoShape(id, "rect", points(id % 700, 10, 20, 20), "FF0000");
        // Brings the count to exactly 400,000: the limit and one more are there already.
        crowded += QStringLiteral("<p:sp/>").repeated(400'000 - KtDocument::kMaxPageElements - 1);
        writer.addShape(1, crowded);
        writer.addSlide();
        writer.addShape(2, PptxWriter::autoShape(2, "ellipse", points(10, 10, 20, 20), "0000FF"));
        Opened opened(writer);
        QVERIFY(opened.presentation);
        // Makes sure that the case is what it is meant to be: a small file that holds a great many
        // shapes.
        QVERIFY(QFileInfo(opened.path).size() < 2 * 1024 * 1024);
        std::unique_ptr<IOfficeObject> first = shapesOf(opened, 1);
        QCOMPARE(first->property("Count").toInt(), KtDocument::kMaxPageElements);
        QCOMPARE(first->property(kShapesLeftOut).toInt(), int(KtElementBudget::Cut::PageLimit));
        std::unique_ptr<IOfficeObject> last = first->querySubObject("Item(const QVariant&)", {KtDocument::kMaxPageElements});
        // The ids begin at 2, so the last shape read has the limit plus 1. The first ones are kept
        // and the rest is cut.
        QCOMPARE(last->property("Id").toInt(), KtDocument::kMaxPageElements + 1);
        std::unique_ptr<IOfficeObject> second = shapesOf(opened, 2);
        QCOMPARE(second->property("Count").toInt(), 1);
        // The limit of a page is counted afresh for each slide, so the crowded one does not spoil
        // the next.
        QCOMPARE(second->property(kShapesLeftOut).toInt(), int(KtElementBudget::Cut::None));
    }
    {
        // 10,000 slides: all are counted, for the import's question; those a lesson takes are read.
        PptxWriter writer;
        for (int slide = 1; slide <= 10'000; ++slide) {
            writer.addSlide();
            writer.addShape(slide, PptxWriter::autoShape(2, "rect", points(10, 10, 20, 20), "FF0000"));
        }
        Opened opened(writer);
        QVERIFY(opened.presentation);
        // Count gives the true number although most of the slides are not read, so the user can be
        // told how many there are.
        QCOMPARE(opened.presentation->querySubObject("Slides")->property("Count").toInt(), 10'000);
        std::unique_ptr<IOfficeObject> lastRead = shapesOf(opened, KtDocument::kMaxLessonPages);
        QVERIFY(lastRead);
        QCOMPARE(lastRead->property("Count").toInt(), 1);
        // The first slide past the limit exists in the count but has no item.
        QVERIFY(!shapesOf(opened, KtDocument::kMaxLessonPages + 1));
    }
}

void TestPptxReader::hostilePackagesDoNotOpen_data()
{
    // The name of the package part that is replaced or added. The rest of the package stays in
    // order, so a refusal comes from this one part.
    QTest::addColumn<QString>("entry");   // "" for no package at all
    QTest::addColumn<QByteArray>("bytes");
    // 400 elements opened one inside the other and never closed.
    QByteArray deep = "<?xml version=\"1.0\"?><p:sld xmlns:p=\"p\">";
    for (int i = 0; i < 400; ++i)
        deep += "<a>";
    QTest::newRow("not a zip") << "" << QByteArray("just some text");
    QTest::newRow("no presentation part") << "ppt/presentation.xml" << QByteArray();
    QTest::newRow("bad XML") << "ppt/slides/slide1.xml" << QByteArray("<p:sld><p:cSld>");
    // The document is well formed apart from declaring an entity, which no presentation needs.
    QTest::newRow("an entity") << "ppt/slides/slide1.xml"
                               << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY e \"x\">]><p:sld>&e;</p:sld>");
    QTest::newRow("deep nesting") << "ppt/slides/slide1.xml" << deep;
    QTest::newRow("a ../ entry") << "../escape.txt" << QByteArray("out");
    // Counted from ppt, where presentation.xml lies, two steps up lead out of the package. rId3 is
    // the id under which the writer lists the first slide.
    QTest::newRow("a slide outside the package")
        << "ppt/_rels/presentation.xml.rels"
        << QByteArray("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" "
                      "Target=\"../../slide1.xml\"/></Relationships>");
}

void TestPptxReader::hostilePackagesDoNotOpen()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, bytes);
    PptxWriter writer;
    writer.addSlide();
    writer.addShape(1, PptxWriter::autoShape(2, "rect", points(0, 0, 10, 10), "FF0000"));
    if (!entry.isEmpty())
        writer.setEntry(entry, bytes);
    // For a named part this constructor already makes the attempt that counts.
    Opened opened(writer);
    // The first row needs a file that is no package at all. Here the constructor has opened a good
    // one, so the file is overwritten and opened a second time.
    if (entry.isEmpty()) {
        QFile file(opened.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        opened.presentation = opened.presentations->querySubObject("Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
                                                                   {opened.path, 0, 0, 0});
    }
    QVERIFY(!opened.presentation);
    // A refusal has to give a reason as well, because the importer tells the user from the
    // exception and not from the missing object.
    QVERIFY(!opened.errors.isEmpty());
    // Nothing may have been written under the name of the entry next to the package.
    QVERIFY(!QFileInfo::exists(opened.dir.filePath("escape.txt")));
}

void TestPptxReader::needsTheConverter()
{
    // A presentation in another format, without the converter: code 1's exception.
    QTemporaryDir dir;
    const QString odp = dir.filePath("Lesson.odp");
    // An empty file will do, since the missing converter is to be noticed before the content
    // matters.
    QFile(odp).open(QIODevice::WriteOnly);
    Platform::FakeOfficeAutomation office;
    // Takes the presentation program away, so the answer does not depend on what is installed on
    // the machine.
    office.presentationProgram = false;
    int code = 0;
    Platform::OfficeObjectOptions options;
    options.exceptions = [&code](const Platform::OfficeException& exception) { code = exception.code; };
    std::unique_ptr<IOfficeObject> application = createPresentationReader(options);
    QVERIFY(!application->querySubObject("Presentations")->querySubObject("Open(const QString&)", {odp}));
    // The code lets the importer tell a missing converter from a damaged file.
    QCOMPARE(code, Platform::kOfficeNoConverter);
}

void TestPptxReader::importedLessonKeepsItsFiles()
{
    // Lives outside the block below, so the saved lesson is still there when the import's world
    // and folders are gone.
    const QTemporaryDir keep;
    const QString lesson = keep.filePath("Shapes.KTF");
    QString pictureName;
    {
        // Both objects end with the block. Opening the lesson afterwards proves that the file
        // itself holds the picture and the sound.
        OwnTempFolder temp;
        ImportWorld world;
        temp.use();
        PptxWriter writer;
        writer.addSlide();
        writer.addShape(1, PptxWriter::title(2, "Fractions", points(40, 20, 400, 60)));
        writer.addShape(1, PptxWriter::autoShape(3, "rect", points(60, 120, 200, 100), "4F81BD"));
        writer.addShape(1, PptxWriter::autoShape(4, "ellipse", points(300, 120, 100, 100), "C0504D"));
        const QString picture = writer.addMedia(1, "photo.png", KtTests::pngBytes(QSize(64, 32), Qt::darkGreen), PptxWriter::kImageRelation);
        writer.addShape(1, PptxWriter::picture(5, picture, points(450, 120, 128, 64)));
        const QString gif = writer.addMedia(1, "spin.gif", KtTests::gifBytes(), PptxWriter::kImageRelation);
        writer.addShape(1, PptxWriter::picture(6, gif, points(450, 250, 32, 32)));
        const QString poster = writer.addMedia(1, "poster.png", KtTests::pngBytes(QSize(8, 8), Qt::gray), PptxWriter::kImageRelation);
        const QString sound = writer.addMedia(1, "chime.mp3", QByteArray("ID3 sound"), PptxWriter::kAudioRelation);
        writer.addShape(1, PptxWriter::mediaPicture(8, poster, QString(), sound, points(600, 250, 32, 32)));
        const QString web = writer.relate(1, PptxWriter::kHyperlinkRelation, "https://example.org/fractions", true);
        // The text box has an explicit a:noFill, and its p:cNvSpPr gets txBox="1". That attribute
        // is what makes the reader take it for a text box and not for a rectangle with text.
        writer.addShape(1, sp(7, xfrm(points(60, 300, 300, 40)) + "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/>",
                              QStringLiteral("<p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz=\"2000\"><a:hlinkClick r:id=\"%1\"/></a:rPr>"
                                             "<a:t>More about fractions</a:t></a:r></a:p></p:txBody>").arg(web))
                               .replace("<p:cNvSpPr/>", "<p:cNvSpPr txBox=\"1\"/>"));
        const QString file = world.world.dir.filePath("Shapes.pptx");
        QVERIFY(writer.write(file));
        QCOMPARE(world.importPresentationObjects(file, 60000), QList<int>{0});
        Slide* page = world.page(1);
        QVERIFY(page);
        int rectangles = 0, ellipses = 0, texts = 0, pictures = 0, animations = 0, sounds = 0;
        for (IElement* element : page->elements()) {
            // A comparison gives 0 or 1, so each line counts the elements of its kind.
            sounds += dynamic_cast<AudioElement*>(element) != nullptr;
            rectangles += dynamic_cast<RectangleFigureElement*>(element) != nullptr;
            ellipses += dynamic_cast<EllipseFigureElement*>(element) != nullptr;
            texts += dynamic_cast<TextElement*>(element) != nullptr;
            animations += dynamic_cast<DynamicImageElement*>(element) != nullptr;
            if (auto* shown = dynamic_cast<PictureElemnt*>(element)) {
                ++pictures;
                pictureName = QFileInfo(shown->imageSource()).fileName();
            }
        }
        QCOMPARE(rectangles, 1);
        QCOMPARE(ellipses, 1);
        // The title and the text box. The rectangle count of 1 shows that the text box has not
        // become a figure too.
        QCOMPARE(texts, 2);
        QCOMPARE(pictures, 1);
        QCOMPARE(animations, 1);
        QCOMPARE(sounds, 1);
        // Checked while the lesson is still open: its elements must live from the lesson's own
        // copies by now.
        QCOMPARE(temp.left(), QStringList());
        // Only on an X server is there a screen worth a picture; elsewhere the test goes on
        // without one.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            world.window()->onGotoPage(2);
            // onGotoPage() counts from 1 and currentPageIndex() from 0, so page 2 has the index 1.
            QTRY_COMPARE_WITH_TIMEOUT(world.navigator()->currentPageIndex(), 1, 10000);
            shootScreenArea(QGuiApplication::primaryScreen()->geometry(), "presentation_objects_page.png");
        }
        world.window()->savePath = lesson;
        // Checked here, because a save that failed would otherwise show only as missing pages
        // later.
        QVERIFY(world.window()->saveDocument(false));
    }
    // Opened again with every temporary folder of the import gone.
    ImportWorld world;
    MessageBoxAnswers answers({QMessageBox::Yes});
    world.window()->openPath = lesson;
    world.window()->onOpenFile();
    QCOMPARE(world.navigator()->pageCount(), 2);
    bool shown = false;
    bool heard = false;
    for (IElement* element : world.page(1)->elements()) {
        // Decoding the file shows more than its path would: the picture is there and readable.
        if (auto* picture = dynamic_cast<PictureElemnt*>(element))
            shown = !QImage(picture->imageSource()).isNull();
        if (auto* sound = dynamic_cast<AudioElement*>(element)) {
            QFile file(sound->property(IElement::Property_SourcePath).toString());
            // The bytes are compared with those written into the package, so the sound came
            // through the import, the save and the opening unchanged.
            heard = file.open(QIODevice::ReadOnly) && file.readAll() == "ID3 sound";
        }
    }
    QVERIFY(shown);
    QVERIFY(heard);
}

KT_TEST(TestPptxReader)
#include "TestPptxReader.moc"
