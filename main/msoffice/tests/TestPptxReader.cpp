// The presentation reader, the object model of presentation packages on Linux, read from
// packages the test writes: what each member answers (the slides in the presentation's order,
// boxes inherited by placeholders, theme colours, fills, freeform nodes, links and their parents,
// the text as HTML), and hostile packages, which do not open or lose only their shape; then the
// objects import of a written package on the main window, saved and opened again after the
// temporary folders are gone, and, on a real X server, an imported page for a person to look at.

#include "msoffice/PptxObjectModel.h"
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

constexpr int kEmu = PptxWriter::kEmuPerPoint;

QRect points(double x, double y, double w, double h)
{
    return QRect(int(x * kEmu), int(y * kEmu), int(w * kEmu), int(h * kEmu));
}

// One package opened through the reader.
struct Opened
{
    explicit Opened(const PptxWriter& writer)
    {
        path = dir.filePath("Lesson.pptx");
        written = writer.write(path);
        Platform::OfficeObjectOptions options;
        options.pictureSlot = &slot;
        options.exceptions = [this](const Platform::OfficeException& exception) { errors << exception.description; };
        application = createPresentationReader(options);
        presentations = application->querySubObject("Presentations");
        presentation = presentations->querySubObject("Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
                                                     {path, 0, 0, 0});
    }
    std::unique_ptr<IOfficeObject> shape(int slide, int index)
    {
        std::unique_ptr<IOfficeObject> slides = presentation->querySubObject("Slides");
        m_slide = slides->querySubObject("Item(const QVariant&)", {slide});
        std::unique_ptr<IOfficeObject> shapes = m_slide->querySubObject("Shapes");
        return shapes->querySubObject("Item(const QVariant&)", {index});
    }
    IOfficeObject* lastSlide() const { return m_slide.get(); }

    QTemporaryDir dir;
    QString path;
    bool written = false;
    Platform::OfficePictureSlot slot;
    QStringList errors;
    std::unique_ptr<IOfficeObject> application;
    std::unique_ptr<IOfficeObject> presentations;
    std::unique_ptr<IOfficeObject> presentation;

private:
    std::unique_ptr<IOfficeObject> m_slide;
};

QString sp(int id, const QString& properties, const QString& extra = QString(), const QString& nv = QString())
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"s\">%4</p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                          "<p:spPr>%2</p:spPr>%3</p:sp>")
        .arg(id)
        .arg(properties, extra, nv);
}

QString xfrm(const QRect& box, const QString& attributes = QString())
{
    return QStringLiteral("<a:xfrm %5><a:off x=\"%1\" y=\"%2\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>")
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(attributes);
}

// A PNG whose header says it is larger than any picture may be decoded.
QByteArray hugePng()
{
    QByteArray png = KtTests::pngBytes(QSize(4, 4), Qt::red);
    // The IHDR width and height: bytes 16 to 23, big-endian.
    const quint32 side = 20000;
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((side >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = char((side >> (24 - 8 * i)) & 0xFF);
    }
    // The chunk's checksum over its type and data, so that the header reads as sound.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

} // namespace

class TestPptxReader : public QObject
{
    Q_OBJECT

private slots:
    void slidesInThePresentationsOrder();
    void members();
    void linksAndTheirParents();
    void textAsHtml();
    void picturesAndTheirLimits();
    void hostilePackagesDoNotOpen_data();
    void hostilePackagesDoNotOpen();
    void needsTheConverter();
    void importedLessonKeepsItsFiles();
};

void TestPptxReader::slidesInThePresentationsOrder()
{
    PptxWriter writer(QSize(9144000, 6858000));
    for (int slide = 1; slide <= 3; ++slide) {
        writer.addSlide();
        writer.addShape(slide, PptxWriter::autoShape(10 + slide, "rect", points(10, 10, 20, 20), "FF0000"));
    }
    // The presentation lists slide3.xml first, then slide1.xml and slide2.xml.
    PptxWriter reordered = writer;
    QByteArray presentation;
    for (const auto& entry : writer.entries())
        if (entry.first == "ppt/presentation.xml")
            presentation = entry.second;
    presentation.replace("<p:sldId id=\"256\" r:id=\"rId3\"/><p:sldId id=\"257\" r:id=\"rId4\"/><p:sldId id=\"258\" r:id=\"rId5\"/>",
                         "<p:sldId id=\"258\" r:id=\"rId5\"/><p:sldId id=\"256\" r:id=\"rId3\"/><p:sldId id=\"257\" r:id=\"rId4\"/>");
    reordered.setEntry("ppt/presentation.xml", presentation);
    Opened opened(reordered);
    QVERIFY(opened.presentation);
    std::unique_ptr<IOfficeObject> setup = opened.presentation->querySubObject("PageSetup");
    QCOMPARE(setup->property("SlideWidth").toDouble(), 720.0);
    QCOMPARE(setup->property("SlideHeight").toDouble(), 540.0);
    QCOMPARE(opened.presentation->querySubObject("Slides")->property("Count").toInt(), 3);
    QCOMPARE(opened.shape(1, 1)->property("Id").toInt(), 13);
    QCOMPARE(opened.shape(2, 1)->property("Id").toInt(), 11);
    QCOMPARE(opened.shape(3, 1)->property("Id").toInt(), 12);
}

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
    writer.addShape(1, PptxWriter::group(8, {PptxWriter::autoShape(9, "rect", points(0, 0, 5, 5), "FFFFFF")}, points(0, 0, 5, 5)));
    writer.addShape(1, QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"10\" name=\"t\"/><p:cNvGraphicFramePr/>"
                                      "<p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"12700\" cy=\"12700\"/>"
                                      "</p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">"
                                      "<a:tbl/></a:graphicData></a:graphic></p:graphicFrame>"));
    Opened opened(writer);
    QVERIFY2(opened.presentation, qPrintable(opened.errors.join('\n')));

    std::unique_ptr<IOfficeObject> title = opened.shape(1, 1);
    QCOMPARE(title->property("Type").toInt(), 14);
    QCOMPARE(title->querySubObject("PlaceHolderFormat")->property("Type").toInt(), 1);
    QCOMPARE(QRectF(title->property("Left").toDouble(), title->property("Top").toDouble(), title->property("Width").toDouble(),
                    title->property("Height").toDouble()),
             QRectF(838200.0 / kEmu, 365125.0 / kEmu, 10515600.0 / kEmu, 1325563.0 / kEmu));
    QCOMPARE(title->dynamicCall("HasTextFrame()").toInt(), -1);
    QCOMPARE(title->querySubObject("TextFrame()")->dynamicCall("HasText()").toInt(), -1);
    QCOMPARE(title->querySubObject("TextFrame()")->property("Orientation").toInt(), 2);

    std::unique_ptr<IOfficeObject> triangle = opened.shape(1, 2);
    QCOMPARE(triangle->property("Type").toInt(), 1);
    QCOMPARE(triangle->property("AutoShapeType").toInt(), 7);
    QCOMPARE(triangle->property("Rotation").toDouble(), 30.0);
    QCOMPARE(triangle->property("HorizontalFlip").toInt(), -1);
    QCOMPARE(triangle->property("VerticalFlip").toInt(), 0);
    QCOMPARE(triangle->querySubObject("Adjustments")->dynamicCall("Item(int Index)", {1}).toDouble(), 0.25);
    std::unique_ptr<IOfficeObject> fill = triangle->querySubObject("Fill");
    QCOMPARE(fill->dynamicCall("Type()").toInt(), 1);
    QCOMPARE(fill->property("Transparency").toDouble(), 0.5);
    // accent1 4F81BD at half its lightness, as 0x00BBGGRR, of the scheme.
    const QColor darker = QColor::fromHslF(QColor("#4F81BD").hslHueF(), QColor("#4F81BD").hslSaturationF(),
                                           QColor("#4F81BD").lightnessF() * 0.5);
    const int rgb = fill->querySubObject("ForeColor")->property("RGB").toInt();
    QVERIFY2(qAbs((rgb & 0xFF) - darker.red()) <= 1 && qAbs(((rgb >> 16) & 0xFF) - darker.blue()) <= 1, qPrintable(QString::number(rgb, 16)));
    QCOMPARE(fill->querySubObject("ForeColor")->dynamicCall("Type()").toInt(), 2);
    std::unique_ptr<IOfficeObject> line = triangle->querySubObject("Line");
    QCOMPARE(line->dynamicCall("Weight()").toDouble(), 3.0);
    QCOMPARE(line->dynamicCall("DashStyle()").toInt(), 7);
    QCOMPARE(line->querySubObject("ForeColor")->property("RGB").toInt(), 0x00FF00);
    QCOMPARE(line->querySubObject("ForeColor")->dynamicCall("Type()").toInt(), 1);

    std::unique_ptr<IOfficeObject> styled = opened.shape(1, 3);
    QCOMPARE(styled->property("AutoShapeType").toInt(), 9);
    QCOMPARE(styled->querySubObject("Fill")->property("Transparency").toDouble(), 0.0);
    QCOMPARE(styled->querySubObject("Fill")->querySubObject("ForeColor")->property("RGB").toInt(), 0x563412);
    // The theme's second line, 2 points, in accent2 C0504D.
    QCOMPARE(styled->querySubObject("Line")->dynamicCall("Weight()").toDouble(), 2.0);
    QCOMPARE(styled->querySubObject("Line")->querySubObject("ForeColor")->property("RGB").toInt(), 0x4D50C0);

    std::unique_ptr<IOfficeObject> bare = opened.shape(1, 4);
    QCOMPARE(bare->dynamicCall("Visible()").toInt(), 0);
    QCOMPARE(bare->property("AutoShapeType").toInt(), 5);
    QCOMPARE(bare->querySubObject("Fill")->dynamicCall("Type()").toInt(), 1);
    QCOMPARE(bare->querySubObject("Fill")->property("Transparency").toDouble(), 1.0);
    QCOMPARE(bare->querySubObject("Line")->property("Transparency").toDouble(), 1.0);

    std::unique_ptr<IOfficeObject> freeform = opened.shape(1, 5);
    QCOMPARE(freeform->property("Type").toInt(), 5);
    std::unique_ptr<IOfficeObject> nodes = freeform->querySubObject("Nodes");
    QCOMPARE(nodes->property("Count").toInt(), 3);
    const auto node = [&nodes](int index) {
        const QVariantList row = nodes->querySubObject("Item(const QVariant&)", {index})->property("Points").toList().value(0).toList();
        return QPointF(row.value(0).toDouble(), row.value(1).toDouble());
    };
    QCOMPARE(node(1), QPointF(100, 200));
    QCOMPARE(node(2), QPointF(300, 300));
    QCOMPARE(node(3), QPointF(200, 250));

    QCOMPARE(opened.shape(1, 6)->property("Type").toInt(), 9);
    QCOMPARE(opened.shape(1, 7)->property("Type").toInt(), 6);
    QCOMPARE(opened.shape(1, 8)->property("Type").toInt(), 19);
    QCOMPARE(opened.shape(1, 7)->dynamicCall("HasTextFrame()").toInt(), 0);
}

void TestPptxReader::linksAndTheirParents()
{
    PptxWriter writer;
    writer.addSlide();
    const QString web = writer.relate(1, PptxWriter::kHyperlinkRelation, "https://example.org/fractions", true);
    const QString text = writer.relate(1, PptxWriter::kHyperlinkRelation, "https://example.org/read", true);
    // A link into the package itself is no web link.
    const QString inside = writer.relate(1, PptxWriter::kHyperlinkRelation, "slide1.xml");
    writer.addShape(1, PptxWriter::autoShape(2, "rect", points(0, 0, 10, 10), "FFFFFF"));
    writer.addShape(1, sp(3, xfrm(points(0, 0, 10, 10)), QString(), QStringLiteral("<a:hlinkClick r:id=\"%1\"/>").arg(web)));
    writer.addShape(1, sp(4, xfrm(points(0, 0, 10, 10)),
                          QStringLiteral("<p:txBody><a:bodyPr/><a:p><a:r><a:rPr><a:hlinkClick r:id=\"%1\"/></a:rPr><a:t>Read</a:t>"
                                         "</a:r><a:r><a:rPr><a:hlinkClick r:id=\"%2\"/></a:rPr><a:t>here</a:t></a:r></a:p></p:txBody>")
                              .arg(text, inside)));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    const quintptr shapeOwner = opened.shape(1, 2)->identity();
    Q_UNUSED(shapeOwner);
    std::unique_ptr<IOfficeObject> links = opened.lastSlide()->querySubObject("Hyperlinks");
    QCOMPARE(links->property("Count").toInt(), 2);
    const struct { int index; int type; QString address; int shape; int steps; } expected[] = {
        {1, 1, "https://example.org/fractions", 2, 2}, {2, 0, "https://example.org/read", 3, 4}};
    for (const auto& link : expected) {
        std::unique_ptr<IOfficeObject> found = links->querySubObject("Item(int Index)", {link.index});
        QCOMPARE(found->property("Address").toString(), link.address);
        QCOMPARE(found->property("Type").toInt(), link.type);
        std::unique_ptr<IOfficeObject> owner = found->querySubObject("Parent");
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
    const QString html =
        opened.shape(1, 1)->querySubObject("TextFrame()")->querySubObject("TextRange()")->property(Platform::kTextRangeHtml).toString();
    QTextDocument document;
    document.setHtml(html);
    QCOMPARE(document.blockCount(), 2);
    QCOMPARE(document.toPlainText(), QStringLiteral("Half & half\nunder\nright"));
    const QTextBlock first = document.firstBlock();
    QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(first.next().blockFormat().alignment() & Qt::AlignRight);
    QTextCursor cursor(document.firstBlock());
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat run = cursor.charFormat();
    QCOMPARE(run.fontPointSize(), 24.0);
    QCOMPARE(run.fontWeight(), int(QFont::Bold));
    QVERIFY(run.fontItalic());
    QCOMPARE(run.foreground().color(), QColor("#C0504D"));
    QCOMPARE(run.fontFamily(), QStringLiteral("DejaVu Serif"));
    cursor.setPosition(QStringLiteral("Half & half ").size() + 1);
    QVERIFY(cursor.charFormat().fontUnderline());
    // A run without a size of its own takes the master's text style: 18 points.
    cursor.setPosition(first.next().position() + 1);
    QCOMPARE(cursor.charFormat().fontPointSize(), 18.0);
}

void TestPptxReader::picturesAndTheirLimits()
{
    PptxWriter writer;
    writer.addSlide();
    const QString plain = writer.addMedia(1, "plain.png", KtTests::pngBytes(QSize(40, 20), Qt::blue), PptxWriter::kImageRelation);
    const QString huge = writer.addMedia(1, "huge.png", hugePng(), PptxWriter::kImageRelation);
    const QString outside = writer.relate(1, PptxWriter::kImageRelation, "../../../outside.png");
    writer.addShape(1, PptxWriter::picture(2, plain, points(0, 0, 40, 20)));
    writer.addShape(1, PptxWriter::picture(3, huge, points(0, 0, 40, 20)));
    writer.addShape(1, PptxWriter::picture(4, outside, points(0, 0, 40, 20)));
    writer.addShape(1, QString(PptxWriter::picture(5, plain, points(0, 0, 40, 20))).replace("<a:xfrm>", "<a:xfrm rot=\"5400000\">"));
    Opened opened(writer);
    QVERIFY(opened.presentation);
    QFile(opened.dir.filePath("outside.png")).open(QIODevice::WriteOnly);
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

void TestPptxReader::hostilePackagesDoNotOpen_data()
{
    QTest::addColumn<QString>("entry");   // "" for no package at all
    QTest::addColumn<QByteArray>("bytes");
    QByteArray deep = "<?xml version=\"1.0\"?><p:sld xmlns:p=\"p\">";
    for (int i = 0; i < 400; ++i)
        deep += "<a>";
    QTest::newRow("not a zip") << "" << QByteArray("just some text");
    QTest::newRow("no presentation part") << "ppt/presentation.xml" << QByteArray();
    QTest::newRow("bad XML") << "ppt/slides/slide1.xml" << QByteArray("<p:sld><p:cSld>");
    QTest::newRow("an entity") << "ppt/slides/slide1.xml"
                               << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY e \"x\">]><p:sld>&e;</p:sld>");
    QTest::newRow("deep nesting") << "ppt/slides/slide1.xml" << deep;
    QTest::newRow("a ../ entry") << "../escape.txt" << QByteArray("out");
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
    Opened opened(writer);
    if (entry.isEmpty()) {
        QFile file(opened.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        opened.presentation = opened.presentations->querySubObject("Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
                                                                   {opened.path, 0, 0, 0});
    }
    QVERIFY(!opened.presentation);
    QVERIFY(!opened.errors.isEmpty());
    QVERIFY(!QFileInfo::exists(opened.dir.filePath("escape.txt")));
}

void TestPptxReader::needsTheConverter()
{
    // A presentation in another format, without the converter: code 1's exception.
    QTemporaryDir dir;
    const QString odp = dir.filePath("Lesson.odp");
    QFile(odp).open(QIODevice::WriteOnly);
    Platform::FakeOfficeAutomation office;
    office.presentationProgram = false;
    int code = 0;
    Platform::OfficeObjectOptions options;
    options.exceptions = [&code](const Platform::OfficeException& exception) { code = exception.code; };
    std::unique_ptr<IOfficeObject> application = createPresentationReader(options);
    QVERIFY(!application->querySubObject("Presentations")->querySubObject("Open(const QString&)", {odp}));
    QCOMPARE(code, Platform::kOfficeNoConverter);
}

void TestPptxReader::importedLessonKeepsItsFiles()
{
    const QTemporaryDir keep;
    const QString lesson = keep.filePath("Shapes.KTF");
    QString pictureName;
    {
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
        QCOMPARE(texts, 2);
        QCOMPARE(pictures, 1);
        QCOMPARE(animations, 1);
        QCOMPARE(sounds, 1);
        QCOMPARE(temp.left(), QStringList());
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            world.window()->onGotoPage(2);
            QTRY_COMPARE_WITH_TIMEOUT(world.navigator()->currentPageIndex(), 1, 10000);
            shootScreenArea(QGuiApplication::primaryScreen()->geometry(), "presentation_objects_page.png");
        }
        world.window()->savePath = lesson;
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
        if (auto* picture = dynamic_cast<PictureElemnt*>(element))
            shown = !QImage(picture->imageSource()).isNull();
        if (auto* sound = dynamic_cast<AudioElement*>(element)) {
            QFile file(sound->property(IElement::Property_SourcePath).toString());
            heard = file.open(QIODevice::ReadOnly) && file.readAll() == "ID3 sound";
        }
    }
    QVERIFY(shown);
    QVERIFY(heard);
}

KT_TEST(TestPptxReader)
#include "TestPptxReader.moc"
