/*
 * Writes board elements to JSON records with Board::toJson, reads them back with Board::fromJson
 * and checks that the result matches in class, placement, properties and bounds. The sample files
 * are written once, before the tables that name them are filled, and the tables hold builder
 * functions, so an element is made when its row runs. Between writing and reading, the record
 * usually passes through a helper that turns its values into text. Further tests cover records
 * that must be refused, nested groups, a display scale that must stay out of the record, values in
 * the forms imports use, and elements made on another thread. One board serves as the converter
 * for them all.
 */
#include "KtTestRegistry.h"

#include "TestFiles.h"
#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/ConeFigureElement.h"
#include "canvas/CubeFigureElement.h"
#include "canvas/CylinderFigureElement.h"
#include "canvas/DiamondFigureElement.h"
#include "canvas/DihedronFigureElement.h"
#include "canvas/HemisphereFigureElement.h"
#include "canvas/IsoscelesTriangleFigureElement.h"
#include "canvas/ParallelogramFigureElement.h"
#include "canvas/SphereFigureElement.h"
#include "canvas/StarFigureElement.h"
#include "canvas/TrapezoidFigureElement.h"
#include "canvas/TriangularPyramidFigureElement.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "canvas/WaveLineFigureElement.h"
#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/ElementRecord.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/GroupElement.h"
#include "canvas/InkElement.h"
#include "canvas/KrivoIntermediateElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PathElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/SvgElement.h"
#include "canvas/TextElement.h"
#include "canvas/VideoElement.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>

using ElementType = Q_CANVAS_ENUM::ElementType;
using Build = std::function<IElement*()>;
// Lets a builder be a column of a test table, since Qt Test keeps the cells as QVariant values.
Q_DECLARE_METATYPE(Build)

// Element records: every stored kind written, stored as the slide file stores it (every value a
// string) and read back gives the same element, whose record is the same again.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void notStored_data();
    void notStored();
    void notBuilt_data();
    void notBuilt();
    void groupMembersKeepTheirPlace();
    void textInitialScaleDoesNotCompound();
    void importedValuesAreRead();
    void builtOnAWorkerThread();

private:
    // The directory lives as long as the test object and is deleted with it, so the paths kept
    // below stay usable through every test function.
    QTemporaryDir m_dir;
    QString m_png, m_gif, m_sound, m_video, m_page, m_texture, m_thumbnail;
    // Shared by the tests as the converter between elements and records. No page is put on it;
    // tests that need a page make a Slide of their own.
    Board m_board{Q_CANVAS_ENUM::SceneDisplay_Main};
};

namespace {

// What a slide file does to a record: every value becomes its text.
QString stringified(const QString& record)
{
    // Text that is not a JSON object gives an empty object here, so the result is then an object
    // without keys.
    QJsonObject object = QJsonDocument::fromJson(record.toUtf8()).object();
    // Values are replaced through the iterator and no key is added or removed, so the iteration
    // stays valid.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue v = it.value();
        if (v.isString())
            continue;
        // Fifteen significant digits keep a value such as 90.5 or 15.5 exactly as written.
        // Booleans become words below, and null, arrays and nested objects become an empty string.
        if (v.isDouble())
            it.value() = QString::number(v.toDouble(), 'g', 15);
        else if (v.isBool())
            it.value() = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else
            it.value() = QString();
    }
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

// Gives a record in a form fit for comparison: as an object, so that key order and spacing do not
// count, and without the rotation value.
QJsonObject objectOf(const QString& record)
{
    QJsonObject object = QJsonDocument::fromJson(record.toUtf8()).object();
    object.remove(QLatin1String(ElementRecord::kRotation));  // informative only
    return object;
}

// The pixels of the item's bounds that it paints over a page of an odd colour.
int paintedPixels(QGraphicsItem* item)
{
    // The item is lent to a scene of its own for the count. It must not be in another scene that
    // still needs it, since addItem would take it away from there.
    QGraphicsScene scene;
    scene.addItem(item);
    const QRectF bounds = item->sceneBoundingRect();
    // At least one pixel each way: an item with empty bounds would otherwise give a null image
    // that cannot be painted on.
    QImage image(bounds.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(QColor(123, 45, 67));
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), bounds);
    // Painting ends before the pixels are read, so everything drawn has reached the image.
    painter.end();
    // A scene deletes the items it still holds when it is destroyed, so the item is taken out
    // again and stays with the caller.
    scene.removeItem(item);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != qRgb(123, 45, 67);
    return painted;
}

// Compares the linear part and the shift of two placements. The tolerance takes up rounding from
// the text form of the matrix; the perspective terms are left out.
bool samePlace(const QTransform& a, const QTransform& b)
{
    const double av[] = {a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy()};
    const double bv[] = {b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy()};
    for (int i = 0; i < 6; ++i)
        if (qAbs(av[i] - bv[i]) > 1e-6)
            return false;
    return true;
}

void placeAndDecorate(IElement* e)
{
    QGraphicsItem* item = e->graphicsItem();
    // Turning first and then scaling unevenly gives a skewed matrix, which an angle and two scales
    // alone could not restore. The record therefore has to carry the full matrix.
    item->setTransform(QTransform().rotate(30) * QTransform::fromScale(1.5, 0.75));
    item->setPos(120.25, 64.5);
    // The values from here on are checked literally in roundTrip (7, 3, the sound's name and the
    // lock), so the two must be changed together.
    e->setZValue(7);
    e->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToPage, 3);
    e->setSoundFileID(QStringLiteral("5f7e.wav"));
    e->setLocked(true);
}

// Builds a three-segment stroke piece by piece, without addStrokeSegments. An empty texture path
// gives half-transparent translucent ink, any other path opaque ink with that texture.
InkElement* newInk(const QString& texture)
{
    auto* ink = new InkElement;
    ink->setInkType(texture.isEmpty() ? Q_CANVAS_ENUM::InkType_Translucent : Q_CANVAS_ENUM::InkType_Opaque);
    ink->setInkColor(QColor(200, 30, 40, 128));
    ink->setInkThickness(6);
    // The last line has no length, like a dot made by a resting pen, and it must come back as a
    // segment as well.
    const QList<QLineF> lines{QLineF(10, 10, 40, 25), QLineF(40, 25, 70, 15.5), QLineF(70, 15.5, 70, 15.5)};
    for (const QLineF& line : lines) {
        auto* segment = new PolygonInkElement(line, 6, false, false);
        // Each segment is given its own colour and a pointer to its stroke before it joins the
        // group.
        segment->setColor(QColor(200, 30, 40, 128));
        segment->setInkElement(ink);
        ink->addToGroup(segment);
    }
    if (!texture.isEmpty())
        ink->setInkTexture(texture, QStringLiteral("91c0.png"));
    return ink;
}

} // namespace

void TestRecords::initTestCase()
{
    // Qt Test runs this once before the tables are filled, which matters because the tables copy
    // these paths.
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    m_png = writePng(dir, QStringLiteral("a1.png"), QSize(40, 30));
    m_texture = writePng(dir, QStringLiteral("texture.png"), QSize(8, 8));
    m_thumbnail = writePng(dir, QStringLiteral("thumb.png"), QSize(64, 36));
    m_gif = writeGif(dir, QStringLiteral("g1.gif"));
    // Writes the bytes and returns the full path. The file is closed when the QFile goes out of
    // scope at the return.
    auto writeFile = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    m_sound = writeFile(QStringLiteral("s1.wav"), QByteArray("RIFF....WAVE"));
    m_video = writeFile(QStringLiteral("v1.mp4"), QByteArray("....ftypisom"));
    m_page = writeFile(QStringLiteral("page.html"), QByteArray("<html><body style='background:#2060a0'>x</body></html>"));
}

void TestRecords::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("paints");

    // Local copies for the builders to capture by value. A builder runs in roundTrip, after this
    // function has returned, so a reference to a local here would be dangling by then.
    const QString png = m_png, gif = m_gif, sound = m_sound, video = m_video, page = m_page;
    const QString texture = m_texture, thumbnail = m_thumbnail;
    Board* board = &m_board;
    // The columns are the element type, the resource path handed to fromJson, the builder, and
    // whether the rebuilt element should leave visible pixels.
    QTest::newRow("ink of three segments, translucent") << int(ElementType::ElementType_Ink) << QString()
        << Build([] { return newInk(QString()); }) << true;
    QTest::newRow("texture-pen ink") << int(ElementType::ElementType_Ink) << texture
        << Build([texture] { return newInk(texture); }) << true;
    QTest::newRow("dotted line with arrows") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* line = new LineFigureElement;
        // Kind, line width and both arrow ends are set separately, with a different end at each
        // side, so a record that mixed up start and end would not match.
        line->setFigureType(Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine);
        line->setLine(QPointF(5, 5), QPointF(90.5, 40));
        line->setStartArrow(Q_CANVAS_ENUM::ArrowEnd_Circle);
        line->setEndArrow(Q_CANVAS_ENUM::ArrowEnd_Arrow);
        line->setForeground(QColor(10, 120, 10));
        line->setLineWidth(4.5);
        return line;
    }) << true;
    QTest::newRow("filled rectangle") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* rect = new RectangleFigureElement;
        rect->setRect(0, 0, 80, 50);
        rect->setBackground(QColor(250, 200, 0, 180));
        return rect;
    }) << true;
    QTest::newRow("ellipse with a gradient") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* ellipse = new EllipseFigureElement;
        // The box starts at a negative position, so the record has to keep the rectangle's origin
        // and not just its size.
        ellipse->setRect(-20, -10, 60, 30);
        ellipse->setGradientBackground(Qt::red, Qt::blue, Qt::FDiagPattern);
        return ellipse;
    }) << true;
    QTest::newRow("circle") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* circle = new EllipseFigureElement;
        // A circle is of the same class as the ellipse above, so the figure type has to survive
        // for the two to stay distinct.
        circle->setFigureType(Q_CANVAS_ENUM::FigureType_Circle);
        circle->setRect(0, 0, 50, 50);
        return circle;
    }) << true;
    // Every kind of the shape modes, drawn in its box or along its ends, comes back as its class.
    const QList<QPair<const char*, Build>> kinds = {
        {"trapezoid", [] { return new TrapezoidFigureElement; }},
        {"parallelogram", [] { return new ParallelogramFigureElement; }},
        {"isosceles triangle", [] { return new IsoscelesTriangleFigureElement; }},
        {"star", [] { return new StarFigureElement; }},
        {"cube", [] { return new CubeFigureElement; }},
        {"cone", [] { return new ConeFigureElement; }},
        {"cylinder", [] { return new CylinderFigureElement; }},
        {"diamond", [] { return new DiamondFigureElement; }},
        {"dihedron", [] { return new DihedronFigureElement; }},
        {"hemisphere", [] { return new HemisphereFigureElement; }},
        {"triangular pyramid", [] { return new TriangularPyramidFigureElement; }},
        {"sphere", [] { return new SphereFigureElement; }},
    };
    for (const auto& kind : kinds) {
        // Copied into a local so that the row's builder owns its own copy and does not depend on
        // the list, which is gone when the row runs.
        const Build make = kind.second;
        QTest::newRow(kind.first) << int(ElementType::ElementType_Figure) << QString() << Build([make] {
            // The builders return an IElement pointer, and the cast reaches setRect, setForeground
            // and setBackground. A kind added to the list must derive from BoxFigureElement, or
            // the cast gives null.
            auto* figure = dynamic_cast<BoxFigureElement*>(make());
            figure->setRect(10, 5, 70.5, 40);
            figure->setForeground(QColor(200, 30, 30));
            figure->setBackground(QColor(30, 200, 30, 120));
            return figure;
        }) << true;
    }
    QTest::newRow("right triangle of given corners") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        // Three corners but four vertices: the first is repeated at the end to close the outline.
        // The right angle is at 10, 65.
        auto* triangle = new VerticsPolygonFigureElement(3, QPointF(0, 0));
        for (const QPointF& corner : {QPointF(10, 5), QPointF(10, 65), QPointF(90, 65), QPointF(10, 5)})
            triangle->addVertex(corner);
        triangle->setBackground(QColor(30, 120, 220));
        return triangle;
    }) << true;
    QTest::newRow("pentagon") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        // The second point lies above and to the left of the first, so this covers a shape dragged
        // out backwards, while the octagon below is dragged forwards.
        auto* pentagon = new VerticsPolygonFigureElement(5, QPointF(90, 80));
        pentagon->updatePath(QPointF(20, 10));
        return pentagon;
    }) << true;
    QTest::newRow("octagon") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* octagon = new VerticsPolygonFigureElement(8, QPointF(0, 0));
        octagon->updatePath(QPointF(60, 60));
        return octagon;
    }) << true;
    QTest::newRow("wave line") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* wave = new WaveLineFigureElement;
        // Runs from right to left, so a record that sorted the ends would not give back the same
        // wave.
        wave->setLine(QPointF(100, 10), QPointF(5, 60));
        wave->setLineWidth(6);
        return wave;
    }) << true;
    QTest::newRow("arc of two turns") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        // The sweep of 720 degrees is two full turns. It must not be reduced to a single turn, or
        // to 0, when it is stored or read.
        auto* arc = new ArcFigureElement(30, -45, 720, 3);
        arc->setTopLeftPoint(QPointF(10, 10));
        arc->setBottomRightPoint(QPointF(70, 70));
        return arc;
    }) << true;
    QTest::newRow("arc clockwise") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        // The negative sweep carries the direction, which would be lost if it were folded into a
        // positive angle.
        return new ArcFigureElement(25, 30, -90, 2);
    }) << true;
    QTest::newRow("angle with an unreduced start") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        // The value 720 equals 0 as a direction, but the record must give back 720 for the second
        // writing to match the first.
        return new AngleFigureElement(QPointF(40, 50), 60, 720, 35.5, true);
    }) << true;
    QTest::newRow("kind no class draws keeps its box") << int(ElementType::ElementType_Figure) << QString() << Build([] {
        auto* figure = new RectangleFigureElement;
        // The kind is set on a plain rectangle figure. roundTrip then requires the reader to build
        // this same class for the kind, with its box and its figure type intact.
        figure->setFigureType(Q_CANVAS_ENUM::FigureType_RightTriangle);
        figure->setRect(10, 10, 40, 40);
        return figure;
    }) << true;
    QTest::newRow("open path") << int(ElementType::ElementType_Path) << QString() << Build([] {
        auto* path = new PathElement;
        QPainterPath p(QPointF(0, 0));
        // A curve followed by a straight line, so both sorts of path element pass through the
        // record.
        p.cubicTo(20, -30, 60, 30, 80, 0);
        p.lineTo(80, 40);
        path->setPath(p);
        path->setPathType(Q_CANVAS_ENUM::PathType_OpenPolyline);
        path->setPen(QPen(QColor(0, 0, 255), 2));
        return path;
    }) << true;
    QTest::newRow("writing brush") << int(ElementType::ElementType_WritingBrush) << QString() << Build([] {
        auto* brush = new MaoBiGraphicsElement;
        brush->m_color = QColor(20, 20, 20);
        brush->m_dThickness = 12;
        // Three points of different widths, 4, 12 and 2, so the width has to be stored for each
        // point.
        brush->addPoints({{QPointF(0, 0), 4}, {QPointF(30, 10), 12}, {QPointF(60, 5.5), 2}}, true);
        return brush;
    }) << true;
    QTest::newRow("svg drawing") << int(ElementType::ElementType_Svg) << QString() << Build([] {
        return new SvgElement("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                              "<rect width='40' height='20' fill='#3050d0'/></svg>");
    }) << true;
    // Plain text boxes come only from stored "Text" records.
    QTest::newRow("plain text") << int(ElementType::ElementType_Text) << QString() << Build([board] {
        // Goes through the board's own reader to get an element to start from. The content holds a
        // line break and an ampersand, which must come back as plain characters.
        return board->fromJson(QStringLiteral("{\"content\":\"Fractions\\nhalf & quarter\"}"),
                               ElementType::ElementType_Text, QString());
    }) << true;
    QTest::newRow("rich text") << int(ElementType::ElementType_RichText) << QString() << Build([] {
        auto* text = new TextElement;
        text->setHtml(QStringLiteral("<p>one <b>bold</b> <span style='color:#ff0000'>word</span></p>"));
        text->setTextWidth(300);
        return text;
    }) << true;
    // The prompt is for editing on the board: a picture of an empty box is empty.
    QTest::newRow("empty text box paints no prompt") << int(ElementType::ElementType_RichText) << QString()
        << Build([] { return new TextElement; }) << false;
    QTest::newRow("picture") << int(ElementType::ElementType_Image) << png << Build([png] {
        auto* picture = new PictureElemnt(png);
        // Resized from the file's 40 by 30 to 120 by 90, so a reader that took the size from the
        // file would give the wrong bounds.
        picture->resize(120, 90, false);
        return picture;
    }) << true;
    QTest::newRow("page picture") << int(ElementType::ElementType_Image) << png << Build([png] {
        auto* picture = new PictureElemnt(png);
        picture->setPagePicture(true);
        return picture;
    }) << true;
    // The test picture is one transparent pixel: there is nothing to see.
    QTest::newRow("animated picture") << int(ElementType::ElementType_Gif) << gif << Build([gif] {
        auto* animated = new DynamicImageElement(gif);
        animated->resizeGifWidget(32, 24);
        return animated;
    }) << false;
    QTest::newRow("sound") << int(ElementType::ElementType_Audio) << sound
        << Build([board, sound] { return new AudioElement(board, sound, true); }) << true;
    QTest::newRow("video with thumbnail") << int(ElementType::ElementType_Video) << video << Build([board, video, thumbnail] {
        // Duration and display size come from the record, as the file itself is a few bytes that
        // hold no video. The painting is expected to work from the thumbnail.
        MediaDetail detail;
        detail.strFilePath = video;
        detail.nDuration = 95;
        detail.displaySize = QSizeF(320, 180);
        auto* element = new VideoElement(board, detail);
        element->initializeThumbnail(thumbnail);
        return element;
    }) << true;
    QTest::newRow("web widget") << int(ElementType::ElementType_Widget) << page << Build([page] {
        // Expected to paint nothing in the check, as are the empty group below and the two rows
        // marked so above.
        WebWidgetInfo info;
        info.pagePath = page;
        info.width = 400;
        info.resizable = true;
        return new WebWidgetElement(info);
    }) << false;
    QTest::newRow("group") << int(ElementType::ElementType_Group) << QString()
        << Build([] { return new GroupElement; }) << false;
}

// Writes a decorated element, reads the record back and compares the two elements. It then writes
// the rebuilt one again, so a value that changes a little with each saving is caught too.
void TestRecords::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QString, resource);
    QFETCH(Build, build);
    QFETCH(bool, paints);

    std::unique_ptr<IElement> original(build());
    placeAndDecorate(original.get());
    const QString written = m_board.toJson(original.get(), ElementType(type));
    QVERIFY2(!written.isEmpty(), "the kind is stored");
    const QJsonObject record = objectOf(written);
    // The writer stores type and figure type as numbers, while the reader below gets them as text.
    // Both forms are therefore part of the format.
    QVERIFY2(record.value(ElementRecord::kType).isDouble(), "\"type\" is a number");
    QCOMPARE(record.value(ElementRecord::kType).toInt(), type);
    QCOMPARE(record.value(ElementRecord::kId).toString(), original->id());
    if (type == ElementType::ElementType_Figure)
        QVERIFY(record.value(ElementRecord::kFigureType).isDouble());

    // The resource goes in beside the record, because the reader is given the file's path and does
    // not have to find it from the stored name.
    std::unique_ptr<IElement> rebuilt(m_board.fromJson(stringified(written), ElementType(type), resource));
    QVERIFY2(rebuilt, "a record read back builds an element");
    QCOMPARE(rebuilt->graphicsItem()->type(), type);
    // Compares the dynamic classes, so a base class that merely looks the same is not enough.
    QCOMPARE(typeid(*rebuilt).name(), typeid(*original).name());
    QCOMPARE(rebuilt->id(), original->id());
    // The scene transform takes in position and matrix together, so it does not matter how the
    // reader divides the placement between them.
    QVERIFY(samePlace(rebuilt->graphicsItem()->sceneTransform(), original->graphicsItem()->sceneTransform()));
    QCOMPARE(rebuilt->getZValue(), 7.0);
    QCOMPARE(rebuilt->linkActionValue(), QVariant(3));
    QCOMPARE(rebuilt->soundFileID(), QStringLiteral("5f7e.wav"));
    QVERIFY(rebuilt->isLocked());
    // A kind that has no such property gives the same unset value on both sides, so one loop
    // serves every row.
    for (int key : {IElement::Property_SourceId, IElement::Property_InkTextureId, IElement::Property_ThumbnailId})
        QCOMPARE(rebuilt->property(key), original->property(key));
    QCOMPARE(rebuilt->graphicsItem()->boundingRect(), original->graphicsItem()->boundingRect());
    // The whole second record must equal the first, which covers fields that have no check of
    // their own here.
    QCOMPARE(objectOf(m_board.toJson(rebuilt.get(), ElementType(type))), record);

    if (paints) {
        // The turn and the uneven scale are dropped first, so the pixels are counted with the
        // element at its natural size. paintedPixels takes the item out of its scene again, which
        // leaves it to the unique_ptr.
        rebuilt->graphicsItem()->setTransform(QTransform());
        rebuilt->graphicsItem()->setPos(0, 0);
        QVERIFY2(paintedPixels(rebuilt->graphicsItem()) > 0, "the element paints itself");
    }
}

void TestRecords::notStored_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Build>("build");
    const QString png = m_png;
    // Builders are used here as well, so each element is made in the row that tests it.
    QTest::newRow("ink without segments") << int(ElementType::ElementType_Ink) << Build([] { return new InkElement; });
    QTest::newRow("writing brush without points") << int(ElementType::ElementType_WritingBrush)
        << Build([] { return new MaoBiGraphicsElement; });
    // The type passed to toJson has to fit the element: a text asked for as an image gives no
    // record, not a record of the wrong kind.
    QTest::newRow("another type than the element's") << int(ElementType::ElementType_Image)
        << Build([] { return new TextElement; });
    QTest::newRow("classroom-response placeholder") << int(ElementType::ElementType_KrivoIntermediate)
        << Build([png] { return new KrivoIntermediateElement(Q_CANVAS_ENUM::KrivoFile_Picture, png); });
}

void TestRecords::notStored()
{
    QFETCH(int, type);
    QFETCH(Build, build);
    std::unique_ptr<IElement> element(build());
    // An empty string means that there is nothing to store. A null element gives the same answer
    // for each type in the table.
    QCOMPARE(m_board.toJson(element.get(), ElementType(type)), QString());
    QCOMPARE(m_board.toJson(nullptr, ElementType(type)), QString());
}

void TestRecords::notBuilt_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("resource");
    // The rows cover three reasons for refusal: a record that cannot be parsed, a kind that has no
    // stored form, and content or a file that is missing or unusable.
    QTest::newRow("not JSON") << "{\"id\": " << int(ElementType::ElementType_Text) << QString();
    QTest::newRow("not an object") << "[1, 2]" << int(ElementType::ElementType_Text) << QString();
    QTest::newRow("a kind that is not stored") << "{}" << int(ElementType::ElementType_PolygonInk) << QString();
    QTest::newRow("picture without its file") << "{\"source\":\"a.png\"}" << int(ElementType::ElementType_Image)
                                              << QString();
    // This path lies in the test's own directory, where no file of that name is written.
    QTest::newRow("picture whose file is gone") << "{}" << int(ElementType::ElementType_Image)
                                                << m_dir.filePath("gone.png");
    QTest::newRow("picture file that is no picture") << "{}" << int(ElementType::ElementType_Image) << m_sound;
    QTest::newRow("sound without its file") << "{}" << int(ElementType::ElementType_Audio) << QString();
    QTest::newRow("ink without segments") << "{\"points\":\"\"}" << int(ElementType::ElementType_Ink) << QString();
    // The segment has the right shape, four values and a semicolon, so it is refused for its
    // values and not for its layout.
    QTest::newRow("ink of unreadable segments") << "{\"points\":\"a,b,c,d;\"}" << int(ElementType::ElementType_Ink)
                                               << QString();
    QTest::newRow("svg that does not parse") << "{\"content\":\"<svg\"}" << int(ElementType::ElementType_Svg)
                                             << QString();
}

void TestRecords::notBuilt()
{
    QFETCH(QString, record);
    QFETCH(int, type);
    QFETCH(QString, resource);
    // A refusal is a null pointer, so there is no element to release.
    QVERIFY(!m_board.fromJson(record, ElementType(type), resource));
}

// A page read back builds its groups as the slide service does: the group on the page first, then
// each member, carrying its page placement, joins it.
void TestRecords::groupMembersKeepTheirPlace()
{
    // The page holds outer, outer holds a and inner, and inner holds b, so b sits two groups deep.
    Slide slide;
    auto* outer = new GroupElement;
    auto* inner = new GroupElement;
    auto* a = new RectangleFigureElement;
    a->setRect(0, 0, 10, 10);
    a->setPos(100, 50);
    auto* b = newInk(QString());
    b->setPos(30, 70);
    slide.addItem(outer);
    // Outer is moved and turned before its members join. A placement inside the group and one on
    // the page therefore differ, and a record that stored the wrong one would show.
    outer->setPos(5, 5);
    outer->setTransform(QTransform().rotate(15));
    outer->addToGroup(a);
    outer->addToGroup(inner);
    inner->addToGroup(b);
    // The inner group comes first, because the outer group's bounds take in those of the inner
    // one.
    inner->updateRect();
    outer->updateRect();
    const QTransform aPlace = a->sceneTransform();
    const QTransform bPlace = b->sceneTransform();

    // The members are written while they are still in their groups, so toJson itself has to work
    // out their placement on the page.
    auto rebuild = [this](IElement* e, ElementType type) {
        return m_board.fromJson(stringified(m_board.toJson(e, type)), type, QString());
    };
    // A second page, so that the originals stay in place for comparison.
    Slide copy;
    auto* outer2 = dynamic_cast<GroupElement*>(rebuild(outer, ElementType::ElementType_Group));
    auto* inner2 = dynamic_cast<GroupElement*>(rebuild(inner, ElementType::ElementType_Group));
    IElement* a2 = rebuild(a, ElementType::ElementType_Figure);
    IElement* b2 = rebuild(b, ElementType::ElementType_Ink);
    QVERIFY(outer2 && inner2 && a2 && b2);
    // The order matters: outer2 must have its place on the page before the members join, since
    // each member arrives with page coordinates that are then fitted to its group.
    copy.add(outer2, true);
    outer2->addToGroup(a2->graphicsItem());
    outer2->addToGroup(inner2);
    inner2->addToGroup(b2->graphicsItem());
    inner2->updateRect();
    outer2->updateRect();
    QVERIFY(samePlace(a2->graphicsItem()->sceneTransform(), aPlace));
    QVERIFY(samePlace(b2->graphicsItem()->sceneTransform(), bPlace));
    const QRectF bounds = outer->sceneBoundingRect();
    const QRectF bounds2 = outer2->sceneBoundingRect();
    QVERIFY(qAbs(bounds.left() - bounds2.left()) < 1e-6 && qAbs(bounds.bottom() - bounds2.bottom()) < 1e-6);
    // Two and one, so b2 belongs to inner2 alone, and a group's own record brings back no members
    // that would then be there twice.
    QCOMPARE(outer2->childItems().size(), 2);
    QCOMPARE(inner2->childItems().size(), 1);
}

// A text authored on a 1920-wide page and shown where the page is 1280 wide is scaled by 1.5 when it
// is read; saving it there and reading it again must give 1.5 again, not 2.25.
void TestRecords::textInitialScaleDoesNotCompound()
{
    TextElement text;
    text.setPlainText(QStringLiteral("3/4"));
    text.setPos(200, 100);
    // Written before any display scale is set; this is the record that every later saving must
    // equal.
    const QString authored = m_board.toJson(&text, ElementType::ElementType_RichText);

    QString record = authored;
    // Each pass reads what the pass before it saved. If the scale went into the record, the passes
    // would show 1.5, then 2.25, then 3.375.
    for (int reading = 0; reading < 3; ++reading) {
        std::unique_ptr<IElement> shown(m_board.fromJson(stringified(record), ElementType::ElementType_RichText, QString()));
        auto* rebuilt = dynamic_cast<TextElement*>(shown.get());
        QVERIFY(rebuilt);
        rebuilt->setInitialScale(1920.0 / 1280, 1080.0 / 720);
        QCOMPARE(rebuilt->sceneTransform().m11(), 1.5);
        QCOMPARE(rebuilt->sceneTransform().m22(), 1.5);
        // The scale applies to the text about its own position and leaves that position where it
        // was.
        QCOMPARE(rebuilt->scenePos(), QPointF(200, 100));
        // Set twice, the scale is replaced, not multiplied.
        rebuilt->setInitialScale(1.5, 1.5);
        QCOMPARE(rebuilt->sceneTransform().m11(), 1.5);
        // Saved while the scale is in force, the record still equals the authored one, so the
        // initial scale is kept apart from the stored matrix.
        record = m_board.toJson(rebuilt, ElementType::ElementType_RichText);
        QCOMPARE(objectOf(record), objectOf(authored));
    }
}

// Records made by the imports carry numbers, SVG colours and opacities.
void TestRecords::importedValuesAreRead()
{
    // Numbers and text are mixed on purpose, as the reader has to accept either for any of these
    // fields.
    const QString circle = QStringLiteral(
        "{\"type\":65540,\"figureType\":13,\"cx\":50,\"cy\":40,\"r\":\"20\",\"stroke\":\"rgb(100%, 0%, 0%)\","
        "\"stroke-width\":\"0\",\"fill-type\":\"1\",\"fill\":\"#0f0\",\"fill-opacity\":\"0.5\",\"roate\":0}");
    std::unique_ptr<IElement> e(m_board.fromJson(circle, ElementType::ElementType_Figure, QString()));
    auto* figure = dynamic_cast<EllipseFigureElement*>(e.get());
    QVERIFY(figure);
    // The box is centre less radius, 50 - 20 and 40 - 20, with twice the radius as each side.
    QCOMPARE(figure->rect(), QRectF(30, 20, 40, 40));
    QCOMPARE(figure->pen().color(), QColor(255, 0, 0));
    // A stored width of 0 is read as 1.
    QCOMPARE(figure->pen().widthF(), 1.0);
    QCOMPARE(figure->backgroundColor().green(), 255);
    // The opacity of 0.5 becomes an alpha of 0.5 * 255 = 127.5, rounded up to 128.
    QCOMPARE(figure->backgroundColor().alpha(), 128);
    // The record carries no id, so the reader has to give the element one.
    QVERIFY(!e->id().isEmpty());

    const QString line = QStringLiteral("{\"type\":\"65540\",\"figureType\":\"1\",\"x1\":\"0\",\"y1\":\"0\","
                                        "\"x2\":\"30\",\"y2\":\"40\",\"stroke\":\"none\"}");
    std::unique_ptr<IElement> l(m_board.fromJson(line, ElementType::ElementType_Figure, QString()));
    auto* lineFigure = dynamic_cast<LineFigureElement*>(l.get());
    QVERIFY(lineFigure);
    // The ends differ by 30 and 40, so the length is 50. The stroke colour "none" is read as a
    // fully transparent pen, and the line is still built.
    QCOMPARE(lineFigure->line().length(), 50.0);
    QCOMPARE(lineFigure->pen().color().alpha(), 0);

    const QString ink = QStringLiteral("{\"type\":\"65538\",\"x\":\"10\",\"y\":\"5\",\"stroke\":\"#ff000000\","
                                       "\"stroke-width\":\"4\",\"points\":\"0,0,10,0;10,0,20,5;\"}");
    std::unique_ptr<IElement> i(m_board.fromJson(ink, ElementType::ElementType_Ink, QString()));
    QVERIFY(i);
    QCOMPARE(i->graphicsItem()->childItems().size(), 2);
    // The segments run from 0 to 20, centred on 10, and the record's x of 10 moves the centre to
    // 20. The bounds are in the stroke's own coordinates, so the offset has gone into the
    // segments.
    QVERIFY(qAbs(i->graphicsItem()->childrenBoundingRect().center().x() - 20) < 0.5);

    // A text placed by its box before the matrix, as SVG places it.
    const QString text = QStringLiteral("{\"type\":\"65547\",\"x\":\"40\",\"y\":\"60\",\"roate\":90,"
                                        "\"matrix\":\"matrix(0, 1, -1, 0, 100, 0)\",\"content\":\"Hi\"}");
    // The box corner 40, 60 goes through the matrix: x is 100 - 60 = 40 and y is 40. Adding the
    // box after the matrix would put the corner at 140, 60 instead.
    std::unique_ptr<IElement> t(m_board.fromJson(text, ElementType::ElementType_RichText, QString()));
    QVERIFY(t);
    QCOMPARE(t->graphicsItem()->mapToScene(0, 0).toPoint(), QPoint(40, 40));
}

void TestRecords::builtOnAWorkerThread()
{
    // What an import does: a figure and a stroke made and set up away from the GUI thread, put on
    // a page on the GUI thread, then stored and read back.
    VerticsPolygonFigureElement* triangle = nullptr;
    InkElement* ink = nullptr;
    const QList<QLineF> stroke{QLineF(300, 200, 340, 230), QLineF(340, 230, 390, 215)};
    // The lambda captures by reference, which is sound because this function waits for the thread
    // to finish before it reads the pointers or leaves.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        triangle = new VerticsPolygonFigureElement(3, QPointF(0, 0));
        triangle->setStartPoint(QPointF(100, 50));
        for (const QPointF& corner : {QPointF(100, 50), QPointF(100, 170), QPointF(260, 170), QPointF(100, 50)})
            triangle->addVertex(corner);
        triangle->setBackground(QColor(250, 200, 0));
        triangle->setForeground(QColor(20, 20, 160));
        triangle->setLineWidth(3);
        ink = new InkElement;
        ink->addStrokeSegments(stroke, QColor(200, 30, 40), 4);
    }));
    worker->start();
    QVERIFY(worker->wait(30000));
    QVERIFY(triangle && ink);
    // Four vertices were added, but the last repeats the first to close the outline, so it does
    // not count as a corner.
    QCOMPARE(triangle->vertexCount(), 3);

    Slide page;
    // From here the page owns both elements and deletes them when it is destroyed; the copies read
    // back further down belong to their unique_ptrs.
    page.add(triangle, false);
    page.add(ink, false);
    QCOMPARE(triangle->scene(), &page);
    QCOMPARE(ink->scene(), &page);
    const QPolygonF corners(QVector<QPointF>{QPointF(100, 50), QPointF(100, 170), QPointF(260, 170)});
    // Compared in page coordinates, so the test holds however the figure divides its shape between
    // position and local vertices.
    QCOMPARE(triangle->mapToScene(triangle->vertices()), corners);

    std::unique_ptr<IElement> figure(m_board.fromJson(stringified(m_board.toJson(triangle, ElementType::ElementType_Figure)),
                                                      ElementType::ElementType_Figure, QString()));
    auto* rebuilt = dynamic_cast<VerticsPolygonFigureElement*>(figure.get());
    QVERIFY(rebuilt);
    // The corners, colours and line width set on the worker must survive storing, just as for a
    // figure made on the GUI thread.
    QCOMPARE(rebuilt->mapToScene(rebuilt->vertices()), corners);
    QCOMPARE(rebuilt->backgroundColor(), QColor(250, 200, 0));
    QCOMPARE(rebuilt->pen().color(), QColor(20, 20, 160));
    QCOMPARE(rebuilt->pen().widthF(), 3.0);

    std::unique_ptr<IElement> strokeBack(
        m_board.fromJson(stringified(m_board.toJson(ink, ElementType::ElementType_Ink)), ElementType::ElementType_Ink, QString()));
    auto* inkBack = dynamic_cast<InkElement*>(strokeBack.get());
    QVERIFY(inkBack);
    // One child for each line drawn, so no segment was joined to another or lost on the way.
    QCOMPARE(inkBack->childItems().size(), stroke.size());
    QCOMPARE(inkBack->inkColor(), QColor(200, 30, 40));
    QCOMPARE(inkBack->sceneBoundingRect(), ink->sceneBoundingRect());
}

KT_TEST(TestRecords)
#include "TestRecords.moc"
