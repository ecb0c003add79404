// The refresh that turns the finished pencil strokes into ink elements: the segments of a stroke
// description, even translucent ink, one element and one undo step per stroke in the pen of the
// board, the writing brush at release, a page change while the strokes become elements, and the
// whole road from the real library to the page's slide file.

#include "InkTestSupport.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"

#include "KtTestRegistry.h"
#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/ElementRecord.h"
#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "document/KtReadSlideFile.h"

#include "platform/Folders.h"
#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QJsonDocument>
#include <QPainter>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Platform::Stylus;

namespace {

template <typename Element>
QList<Element*> elementsOf(const Slide* slide)
{
    QList<Element*> found;
    for (IElement* e : slide->elements())
        if (auto* element = dynamic_cast<Element*>(e))
            found.append(element);
    return found;
}

QList<PolygonInkElement*> segmentsOf(const InkElement* ink)
{
    QList<PolygonInkElement*> segments;
    for (QGraphicsItem* child : ink->childItems())
        if (auto* segment = dynamic_cast<PolygonInkElement*>(child))
            segments.append(segment);
    return segments;
}

QList<QLineF> linesOf(const InkElement* ink)
{
    QList<QLineF> lines;
    for (const PolygonInkElement* segment : segmentsOf(ink))
        lines.append(segment->line());
    return lines;
}

// A stroke of window points through the canvas's slots; the points land one pixel on (press
// and move) or on themselves (release), see the point mapping.
void draw(MultiInkCanvas* canvas, int id, const QList<QPointF>& points)
{
    canvas->onTouchPress(id, points.first(), QSize());
    for (const QPointF& p : points.mid(1, points.size() - 2))
        canvas->onTouchMove(id, p, QSize());
    canvas->onTouchRelease(id, points.last(), QSize());
}

int undoSteps(Board* board)
{
    int steps = 0;
    for (; board->undoManager()->canUndo(); ++steps)
        board->undoManager()->undo(1);
    board->undoManager()->redo(steps);
    return steps;
}

// The pixels where one picture is inked and the other is not.
int differentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            count += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128;
    return count;
}

int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

double area(const QPolygonF& polygon)
{
    double twice = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

} // namespace

class TestInkElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void segmentsOfADescription_data();
    void segmentsOfADescription();
    void translucentInkIsEven_data();
    void translucentInkIsEven();
    void refreshTakesTheBoardsPen_data();
    void refreshTakesTheBoardsPen();
    void oneElementAndOneStepPerStroke();
    void writingBrushAtRelease();
    void pageChangeWhileStrokesBecomeElements();
    void strokeReachesTheSlideFile();
    void liftedStrokeKeepsItsLiveShape();

private:
    std::optional<PenTestScope> m_pens;
};

void TestInkElements::initTestCase()
{
    QVERIFY(useRealQuillmark());
}

void TestInkElements::init()
{
    m_pens.emplace();
}

void TestInkElements::cleanup()
{
    m_pens.reset();
}

void TestInkElements::segmentsOfADescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::newRow("a segment per part") << "10,20,15.25,22;15.25,22,18,30;"
                                        << QList<QLineF>{{10, 20, 15.25, 22}, {15.25, 22, 18, 30}};
    QTest::newRow("a tap is one zero-length segment") << "3,4,3,4;" << QList<QLineF>{{3, 4, 3, 4}};
    QTest::newRow("empty parts are passed over") << ";;1,2,3,4;;" << QList<QLineF>{{1, 2, 3, 4}};
    QTest::newRow("a part of three fields ends the conversion")
        << "1,2,3,4;5,6,7;8,9,10,11;" << QList<QLineF>{{1, 2, 3, 4}};
    QTest::newRow("a part of five fields too") << "1,2,3,4,5;8,9,10,11;" << QList<QLineF>{};
    QTest::newRow("a field that is no number reads as 0") << "a,2,,4;" << QList<QLineF>{{0, 2, 0, 4}};
}

void TestInkElements::segmentsOfADescription()
{
    QFETCH(QString, description);
    QFETCH(QList<QLineF>, lines);
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    InkElement ink;
    c.canvas->createInkElement(&ink, description, QColor(10, 20, 30), 6);
    QCOMPARE(linesOf(&ink), lines);
    for (const PolygonInkElement* segment : segmentsOf(&ink)) {
        QCOMPARE(segment->width(), 6.0);
        QCOMPARE(segment->brush().color(), QColor(10, 20, 30));
        QCOMPARE(segment->inkElement(), &ink);
    }
}

void TestInkElements::translucentInkIsEven_data()
{
    QTest::addColumn<int>("alpha");
    QTest::newRow("translucent: no two segments overlap") << 128;
    QTest::newRow("opaque: every segment keeps its polygon") << 255;
}

void TestInkElements::translucentInkIsEven()
{
    QFETCH(int, alpha);
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    InkElement ink;
    // A stroke that crosses itself, and comes back over its own start.
    const QString crossing = "0,0,100,100;100,100,100,0;100,0,0,100;0,100,0,0;0,0,50,50;";
    c.canvas->createInkElement(&ink, crossing, QColor(0, 0, 200, alpha), 10);
    const QList<PolygonInkElement*> segments = segmentsOf(&ink);
    QCOMPARE(segments.size(), 5);
    int changed = 0;
    for (int i = 0; i < segments.size(); ++i) {
        const PolygonInkElement plain(segments[i]->line(), 10, false, false);
        changed += segments[i]->polygon() != plain.polygon();
        for (int j = 0; j < i && alpha < 255; ++j) {
            const double overlap = area(segments[i]->polygon().intersected(segments[j]->polygon()));
            QVERIFY2(overlap < 1, qPrintable(QStringLiteral("segments %1 and %2 overlap by %3").arg(j).arg(i).arg(overlap)));
        }
    }
    if (alpha < 255)
        QCOMPARE(changed, 4);  // all but the first
    else
        QCOMPARE(changed, 0);
}

void TestInkElements::refreshTakesTheBoardsPen_data()
{
    QTest::addColumn<Q_CANVAS_ENUM::SceneDisplayMode>("display");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("colour");  // invalid: no element
    QTest::addColumn<int>("width");
    const QColor board(200, 0, 0, 180);
    const QColor desktop(0, 150, 0);
    QTest::newRow("main board: the board pencil") << Q_CANVAS_ENUM::SceneDisplay_Main << 6 << board << 5;
    QTest::newRow("desktop board: the desktop pencil") << Q_CANVAS_ENUM::SceneDisplay_Desktop << 6 << desktop << 9;
    QTest::newRow("another mode drops the strokes") << Q_CANVAS_ENUM::SceneDisplay_Main << 1 << QColor() << 0;
    QTest::newRow("the writing brush's strokes are no ink") << Q_CANVAS_ENUM::SceneDisplay_Main << 7 << QColor() << 0;
}

void TestInkElements::refreshTakesTheBoardsPen()
{
    QFETCH(Q_CANVAS_ENUM::SceneDisplayMode, display);
    QFETCH(int, mode);
    QFETCH(QColor, colour);
    QFETCH(int, width);
    DrawingStateMgr::instance()->normal().pen = QPen(QColor(200, 0, 0, 180), 5);
    DrawingStateMgr::instance()->desktop().pen = QPen(QColor(0, 150, 0), 9);
    CanvasOnBoard c(display);
    c.host.board->setMode(mode);
    draw(c.canvas, 1, {{10, 10}, {40, 10}, {60, 30}});
    c.canvas->onBeforeRefresh_Slot();
    QVERIFY(c.canvas->finishedStrokes().isEmpty());
    QVERIFY(c.previews().isEmpty());
    const QList<InkElement*> inks = elementsOf<InkElement>(c.host.slide);
    if (!colour.isValid()) {
        QVERIFY(inks.isEmpty());
        return;
    }
    QCOMPARE(inks.size(), 1);
    InkElement* ink = inks.first();
    QCOMPARE(linesOf(ink), (QList<QLineF>{{11, 11, 41, 11}, {41, 11, 60, 30}}));
    QCOMPARE(ink->inkColor(), colour);
    QCOMPARE(ink->inkThickness(), double(width));
    QCOMPARE(ink->rawInkThickness(), double(width));
    for (const PolygonInkElement* segment : segmentsOf(ink)) {
        QCOMPARE(segment->brush().color(), colour);
        QCOMPARE(segment->width(), double(width));
    }
}

void TestInkElements::oneElementAndOneStepPerStroke()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    Board* board = c.host.board;
    QSignalSpy added(c.host.slide, &Slide::elementsAddedEvent);
    // Two fingers and a tap in one burst: lifted in the order 2, tap, 1.
    c.canvas->onTouchPress(1, {10, 10}, QSize());
    draw(c.canvas, 2, {{10, 100}, {50, 100}});
    draw(c.canvas, 3, {{3, 4}});
    c.canvas->onTouchMove(1, {50, 10}, QSize());
    c.canvas->onTouchRelease(1, {90, 10}, QSize());
    QVERIFY(elementsOf<InkElement>(c.host.slide).isEmpty());
    c.canvas->onBeforeRefresh_Slot();

    const QList<InkElement*> inks = elementsOf<InkElement>(c.host.slide);
    QCOMPARE(inks.size(), 3);
    QCOMPARE(added.count(), 3);
    QList<QList<QLineF>> inReleaseOrder;
    for (int i = 0; i < added.count(); ++i)
        inReleaseOrder.append(linesOf(dynamic_cast<InkElement*>(added.at(i).at(1).value<QList<IElement*>>().first())));
    QCOMPARE(inReleaseOrder, (QList<QList<QLineF>>{{{11, 101, 50, 100}}, {{4, 5, 3, 4}}, {{11, 11, 51, 11}, {51, 11, 90, 10}}}));
    QCOMPARE(undoSteps(board), 3);
    // The newest stroke is undone first, and the page is empty after three steps.
    board->undoManager()->undo(1);
    QCOMPARE(elementsOf<InkElement>(c.host.slide).size(), 2);
    QVERIFY(!elementsOf<InkElement>(c.host.slide).contains(dynamic_cast<InkElement*>(added.at(2).at(1).value<QList<IElement*>>().first())));
    board->undoManager()->undo(2);
    QVERIFY(elementsOf<InkElement>(c.host.slide).isEmpty());
    board->undoManager()->redo(3);
    QCOMPARE(elementsOf<InkElement>(c.host.slide), inks);
}

void TestInkElements::writingBrushAtRelease()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    Board* board = c.host.board;
    board->setMode(Q_CANVAS_ENUM::Mode_WritingBrush);
    board->boardState()->setWritingBrushThickness(14.7);
    board->boardState()->setWritingBrushColor(QColor(20, 20, 120));
    draw(c.canvas, 1, {{100, 100}, {140, 110}, {180, 130}, {220, 160}});
    // At the release, before any refresh.
    const QList<MaoBiGraphicsElement*> brushes = elementsOf<MaoBiGraphicsElement>(c.host.slide);
    QCOMPARE(brushes.size(), 1);
    QCOMPARE(brushes.first()->m_dThickness, 14.7);
    QCOMPARE(brushes.first()->m_color, QColor(20, 20, 120));
    QCOMPARE(brushes.first()->points().first().pt, QPointF(101, 101));
    QCOMPARE(brushes.first()->points().last().pt, QPointF(220, 160));
    QCOMPARE(undoSteps(board), 1);
    c.canvas->onBeforeRefresh_Slot();
    QVERIFY(elementsOf<InkElement>(c.host.slide).isEmpty());
    QCOMPARE(elementsOf<MaoBiGraphicsElement>(c.host.slide), brushes);

    // Points computed elsewhere: collected, then the end makes one element of all of them.
    c.canvas->onCalculatePoints_slot({{QPointF(300, 300), 10}, {QPointF(310, 300), 9}});
    QCOMPARE(elementsOf<MaoBiGraphicsElement>(c.host.slide).size(), 1);
    c.canvas->onCalculatePointsEnd_slot({{QPointF(320, 305), 8}});
    const QList<MaoBiGraphicsElement*> after = elementsOf<MaoBiGraphicsElement>(c.host.slide);
    QCOMPARE(after.size(), 2);
    MaoBiGraphicsElement* computed = after.first() == brushes.first() ? after.last() : after.first();
    QCOMPARE(computed->points().size(), 3);
    QCOMPARE(computed->m_dThickness, 14.7);
    QCOMPARE(undoSteps(board), 2);
    // The collected points were used up.
    c.canvas->onCalculatePointsEnd_slot({{QPointF(400, 400), 8}});
    QCOMPARE(elementsOf<MaoBiGraphicsElement>(c.host.slide).size(), 3);
    QCOMPARE(elementsOf<MaoBiGraphicsElement>(c.host.slide).last()->points().size(), 1);
}

void TestInkElements::pageChangeWhileStrokesBecomeElements()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    Board* board = c.host.board;
    Slide* first = c.host.slide;
    auto* second = new Slide;
    second->setSceneRect(0, 0, 800, 600);
    board->insert(second, false);
    draw(c.canvas, 1, {{10, 10}, {50, 10}, {90, 10}});
    draw(c.canvas, 2, {{10, 50}, {50, 50}, {90, 50}});
    // Waiting in the queue when the refresh starts: the page navigator's page change and another
    // stroke lifted through the library.
    QMetaObject::invokeMethod(board, [=] { board->setSlide(second); }, Qt::QueuedConnection);
    strokePointCallback(7, 1, 10, 100, 0, 0);
    strokePointCallback(7, 3, 60, 100, 0, 0);
    c.canvas->onBeforeRefresh_Slot();
    // Both strokes of the burst are on the page they were drawn on, once each.
    QCOMPARE(elementsOf<InkElement>(first).size(), 2);
    QVERIFY(elementsOf<InkElement>(second).isEmpty());

    QCoreApplication::sendPostedEvents();
    QCOMPARE(board->currentSlide(), second);
    // The stroke lifted meanwhile waits for its own refresh, and goes to the page it was drawn on.
    QCOMPARE(c.canvas->finishedStrokes(), QList<QString>{"11,101,60,100;"});
    c.canvas->onBeforeRefresh_Slot();
    QCOMPARE(elementsOf<InkElement>(first).size(), 2);
    QCOMPARE(elementsOf<InkElement>(second).size(), 1);
    QCOMPARE(undoSteps(board), 3);
}

void TestInkElements::strokeReachesTheSlideFile()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    // The library's class registration lives in the user's data folder, which is now another.
    QVERIFY(useRealQuillmark());
    SlideWorld w(true);
    Board* board = w.board();
    board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
    DrawingStateMgr::instance()->normal().pen = QPen(QColor(30, 60, 90), 4);
    auto* canvas = new MultiInkCanvas(w.window.get());
    canvas->setGeometry(board->geometry());
    canvas->setBoard(board);
    // Only this canvas takes the library's points, also when the main window has one of its own.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* other = qobject_cast<MultiInkCanvas*>(widget); other && other != canvas)
            other->connectInkSignals(false);
    QCOMPARE(m_pens->source.window(), Platform::WindowHandle(canvas->winId()));

    m_pens->source.down(1, FakeStylusSource::packet({100, 100}));
    for (int x = 110; x <= 200; x += 10)
        m_pens->source.move(1, FakeStylusSource::packet({double(x), 100 + (x - 100) / 2.0}));
    m_pens->source.up(1, FakeStylusSource::packet({210, 160}));
    QCoreApplication::sendPostedEvents(QuillmarkLib::instance());

    const QList<InkElement*> inks = elementsOf<InkElement>(w.page);
    QCOMPARE(inks.size(), 1);
    InkElement* ink = inks.first();
    QCOMPARE(segmentsOf(ink).size(), 11);
    QCOMPARE(ink->inkColor(), QColor(30, 60, 90));

    w.files->flush();
    KtReadSlideFile reader(w.files->getSlidesPath());
    QVERIFY(reader.onReadFileCount(w.page->getID(), QString()));
    QStringList records, tags;
    reader.getElements(records, tags);
    QCOMPARE(tags, QStringList{"Ink"});
    const QJsonObject record = QJsonDocument::fromJson(records.first().toUtf8()).object();
    QCOMPARE(record.value(ElementRecord::kId).toString(), ink->id());
    QCOMPARE(record.value(ElementRecord::kPoints).toString().count(';'), 11);
    QCOMPARE(record.value(ElementRecord::kStroke).toString(), QStringLiteral("#ff1e3c5a"));

    // One undo step takes it off the page and out of the file.
    QCOMPARE(undoSteps(board), 1);
    board->undoManager()->undo(1);
    QVERIFY(elementsOf<InkElement>(w.page).isEmpty());
    w.files->flush();
    QVERIFY(reader.onReadFileCount(w.page->getID(), QString()));
    reader.getElements(records, tags);
    QVERIFY(tags.isEmpty());
    delete canvas;
    QuillmarkLib::instance()->uninit();
}

// The live ink follows a curve through the pen's points; the element made of the stroke at its
// release must look as the teacher saw it, also where the pen turned sharply.
void TestInkElements::liftedStrokeKeepsItsLiveShape()
{
    DrawingStateMgr::instance()->setPenColorNormal(Qt::black);
    DrawingStateMgr::instance()->setPenWidthNormal(8, 1.0);
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    // The last point twice: the live ink has reached it before the pen lifts.
    const QList<QPointF> zigzag{{100, 100}, {250, 400}, {400, 100}, {550, 400}, {700, 120}, {700, 120}};
    m_pens->source.down(1, FakeStylusSource::packet(zigzag.first()));
    for (const QPointF& p : zigzag.mid(1))
        m_pens->source.move(1, FakeStylusSource::packet(p));

    // The live stroke as the teacher sees it while writing (the library lets it go at the lift).
    QImage live(800, 600, QImage::Format_RGB32);
    live.fill(Qt::white);
    {
        QPainter painter(&live);
        QuillmarkLib::instance()->draw(&painter);
    }
    m_pens->source.up(1, FakeStylusSource::packet(zigzag.last()));
    QCoreApplication::sendPostedEvents(QuillmarkLib::instance());
    QCOMPARE(elementsOf<InkElement>(c.host.slide).size(), 1);
    QImage finished(800, 600, QImage::Format_RGB32);
    finished.fill(Qt::white);
    {
        QPainter painter(&finished);
        painter.setRenderHint(QPainter::Antialiasing);
        c.host.slide->render(&painter, QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 600));
    }
    // The pressed and moved points land one pixel on (see the point mapping).
    const QImage onLive = finished.copy(1, 1, 799, 599);
    const int inked = inkedPixels(live);
    const int different = differentPixels(live, onLive);
    QVERIFY2(inked > 5000, qPrintable(QString::number(inked)));
    QVERIFY2(different < inked / 50, qPrintable(QStringLiteral("%1 of %2 inked pixels differ").arg(different).arg(inked)));
}

KT_TEST(TestInkElements)
#include "TestInkElements.moc"
