// The compasses on a board page: their size on each screen, the legs opened by the drags a teacher
// tries (anywhere on the pencil leg, the pencil's end pulled away from the needle; mouse or touch,
// the cursor pointing the way they open) within a straight angle, arcs of any span turned about the needle with a label in centimetres (or inches), one
// announcement and undo step for the arc and one for the label, nothing left by a press without a
// turn or with closed legs, the radius text beside the tip, and centimetres on a display that
// reports no physical size; and all they paint lies within their bounds, however they are opened.
#include "GeometryItemPage.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "tools/ItemTools/VrCompasses.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/ScreenshotFolder.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTouchDevice>
#include <QtTest>

namespace {

using CompassesPage = GeometryItemPage<VrCompasses>;

// The display's physical DPI for the guard's lifetime.
struct PhysicalDpi
{
    explicit PhysicalDpi(const QSize& dpi) { KtScreenProbe::setPhysicalDpiOverride(dpi); }
    ~PhysicalDpi() { KtScreenProbe::setPhysicalDpiOverride(QSize()); }
};

QPointF centroid(const QPolygonF& p)
{
    QPointF sum;
    for (const QPointF& point : p)
        sum += point;
    return sum / p.size();
}

// Drags the spread knob by dx item units.
void spreadBy(VrCompasses* c, qreal dx)
{
    const QPointF knob = c->mapToScene(centroid(c->spreadArea()));
    sendItemDrag(c, {knob, knob + QPointF(dx / 2, 0), knob + QPointF(dx, 0)});
}

// Presses the pencil end and turns it about the needle by degrees (counterclockwise on screen
// positive) in steps of 30, then releases.
void turnPencil(VrCompasses* c, qreal degrees)
{
    const QPointF pivot = c->mapToScene(c->pivot());
    const QPointF press = c->mapToScene(centroid(c->drawArea()));
    QVector<QPointF> points{press};
    const int steps = qMax(1, qCeil(qAbs(degrees) / 30));
    for (int i = 1; i <= steps; ++i) {
        QTransform turn;
        turn.translate(pivot.x(), pivot.y());
        turn.rotate(-degrees * i / steps);
        turn.translate(-pivot.x(), -pivot.y());
        points.append(turn.map(press));
    }
    sendItemDrag(c, points);
}

// The pointer resting over a point of the compasses, as the page tells them.
void hover(VrCompasses* c, const QPointF& onItem)
{
    QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverMove);
    event.setPos(onItem);
    event.setScenePos(c->mapToScene(onItem));
    c->scene()->sendEvent(c, &event);
}

template <typename T>
QList<T*> onPage(Slide* slide)
{
    QList<T*> found;
    for (IElement* e : slide->elements())
        if (auto* t = dynamic_cast<T*>(e))
            found.append(t);
    return found;
}

} // namespace

class TestBoardCompasses : public QObject
{
    Q_OBJECT

private slots:
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void openedWhereATeacherTakesThem_data();
    void openedWhereATeacherTakesThem();
    void spreadStopsAtAStraightAngleAndAtZero();
    void arcsOfAnySpan_data();
    void arcsOfAnySpan();
    void labelAndUndoSteps();
    void pressWithoutATurnOrClosedLegsLeavesNothing();
    void radiusTextBesideTheTip();
    void centimetres_data();
    void centimetres();
    void inches();
    void paintStaysWithinTheBounds_data();
    void paintStaysWithinTheBounds();
};

void TestBoardCompasses::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("pivot");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSizeF(807, 580) << QPointF(37, 535);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSizeF(1614, 1160) << QPointF(74, 1070);
}

void TestBoardCompasses::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, pivot);
    DesignScreen design(screen);
    VrCompasses c;
    QCOMPARE(c.rect().size(), size);
    QCOMPARE(c.pivot(), pivot);
    QCOMPARE(c.type(), 65549);
    QCOMPARE(c.data(10).toString(), QStringLiteral("Compasses"));
    QVERIFY(c.flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(c.penWidth(), 5);
    QCOMPARE(c.penColor(), QColor(Qt::black));
}

void TestBoardCompasses::openedWhereATeacherTakesThem_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<qreal>("along");  // design pixels up the pencil leg from its tip; 0: the pencil's end
    QTest::addColumn<bool>("touch");
    for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 3840, 2160)}) {
        const QByteArray size = QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height());
        for (const bool touch : {false, true}) {
            const QByteArray by = touch ? ", touch" : ", mouse";
            QTest::newRow("the pencil's end, " + size + by) << screen << 0.0 << touch;
            QTest::newRow("the leg above the pencil, " + size + by) << screen << 100.0 << touch;
            QTest::newRow("the leg's middle, " + size + by) << screen << 200.0 << touch;
            QTest::newRow("the leg below the hinge, " + size + by) << screen << 320.0 << touch;
        }
    }
}

void TestBoardCompasses::openedWhereATeacherTakesThem()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, along);
    QFETCH(bool, touch);
    DesignScreen design(screen);
    const qreal factor = screen.height() / 1080.0;
    CompassesPage page(Q_CANVAS_ENUM::Mode_Select, QSize(qRound(1000 * factor), qRound(800 * factor)));
    page.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.board, KtTests::kWaitMs));
    VrCompasses* c = page.item;
    // On the closed, upright compasses: the pencil's end, or a point of the pencil leg's picture.
    const QPointF onItem = along == 0 ? centroid(c->drawArea())
                                      : c->pivot() + QPointF(15 * factor, -along * factor);
    // Pressed within the test's screen, which a touch point must not leave.
    c->setPos(c->pos() + QPointF(250, 250) - c->mapToScene(onItem));
    QWidget* viewport = page.board.viewport();
    const QPoint at = page.board.mapFromScene(c->mapToScene(onItem));

    // Hovered, it shows which way it opens: sideways, the legs standing upright.
    hover(c, onItem);
    if (along > 0)
        QCOMPARE(c->cursor().shape(), Qt::SizeHorCursor);

    // Pulled away from the needle, sideways.
    const int pull = qRound(200 * factor);
    if (touch) {
        QTouchDevice* device = QTest::createTouchDevice();
        QTest::touchEvent(viewport, device).press(0, at, viewport);
        for (int step = 1; step <= 4; ++step)
            QTest::touchEvent(viewport, device).move(0, at + QPoint(pull * step / 4, 0), viewport);
        QTest::touchEvent(viewport, device).release(0, at + QPoint(pull, 0), viewport);
    } else {
        page.drag(onItem, onItem + QPointF(pull, 0));
    }
    QVERIFY2(qAbs(c->spread() - pull) <= 2, qPrintable(QString::number(c->spread())));
    QVERIFY(c->radiusText() != QStringLiteral("0.0cm"));
    QVERIFY(qAbs(c->turn()) < 1e-6);
    QVERIFY(page.slide->elements().isEmpty());

    // Open, the pencil's end pulled further away opens them further, and pushed back closes them.
    const QPointF pencil = centroid(c->drawArea());
    const int before = c->spread();
    page.drag(pencil, pencil + QPointF(pull / 2, 0));
    QVERIFY2(qAbs(c->spread() - (before + pull / 2)) <= 2, qPrintable(QString::number(c->spread())));
    const QPointF pencilNow = centroid(c->drawArea());
    page.drag(pencilNow, pencilNow - QPointF(pull / 4, 0));
    QVERIFY2(qAbs(c->spread() - (before + pull / 4)) <= 2, qPrintable(QString::number(c->spread())));
    QVERIFY(page.slide->elements().isEmpty());
    if (factor == 1 && !touch && along == 200) {
        const QPointF pressedAt = c->pos();
        c->setPos(100, 100);
        Platform::saveScreenshot(page.board.viewport()->grab().toImage(), QStringLiteral("board_compasses_opened.png"));
        c->setPos(pressedAt);
    }

    // Turned a quarter, the cursor points the new way.
    c->rotateBy(90);
    hover(c, centroid(c->pencilLegArea()));
    QCOMPARE(c->cursor().shape(), Qt::SizeVerCursor);
}

void TestBoardCompasses::spreadStopsAtAStraightAngleAndAtZero()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    CompassesPage page;
    spreadBy(page.item, 1000);
    QCOMPARE(page.item->spread(), 770);
    QCOMPARE(page.item->halfAngle(), 90.0);
    spreadBy(page.item, -2000);
    QCOMPARE(page.item->spread(), 0);
    QCOMPARE(page.item->halfAngle(), 0.0);
}

void TestBoardCompasses::arcsOfAnySpan_data()
{
    QTest::addColumn<qreal>("turn");
    QTest::addColumn<QString>("label");
    QTest::newRow("450 counterclockwise") << 450.0 << "450° ; 5.3cm";
    QTest::newRow("90 counterclockwise") << 90.0 << "90° ; 5.3cm";
    QTest::newRow("90 clockwise") << -90.0 << "-90° ; 5.3cm";
}

void TestBoardCompasses::arcsOfAnySpan()
{
    QFETCH(qreal, turn);
    QFETCH(QString, label);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    PhysicalDpi dpi(QSize(96, 96));
    CompassesPage page;
    spreadBy(page.item, 212);
    QCOMPARE(page.item->spread(), 212);
    QCOMPARE(page.item->radiusText(), QStringLiteral("5.3cm"));
    const QPointF pivot = page.item->mapToScene(page.item->pivot());
    turnPencil(page.item, turn);
    // The needle stays where it is.
    QVERIFY(QLineF(page.item->mapToScene(page.item->pivot()), pivot).length() < 1e-6);
    QVERIFY(qAbs(page.item->turn() - turn) < 1e-6);
    QCOMPARE(onPage<ArcFigureElement>(page.slide).size(), 1);
    QCOMPARE(onPage<TextElement>(page.slide).size(), 1);
    QCOMPARE(onPage<TextElement>(page.slide).first()->toPlainText(), label);
}

void TestBoardCompasses::labelAndUndoSteps()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    PhysicalDpi dpi(QSize(96, 96));
    CompassesPage page;
    page.item->setPen(QColor(0, 0, 200), 3);
    spreadBy(page.item, 212);
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    turnPencil(page.item, 90);
    QCOMPARE(announced.count(), 2);
    TextElement* label = onPage<TextElement>(page.slide).first();
    // At the pencil tip where the arc ended.
    QVERIFY(QLineF(label->pos(), page.item->mapToScene(page.item->pivot() + QPointF(212, 0))).length() < 1e-6);
    page.board.undoManager()->undo(1);
    QVERIFY(onPage<TextElement>(page.slide).isEmpty());
    QCOMPARE(onPage<ArcFigureElement>(page.slide).size(), 1);
    page.board.undoManager()->undo(1);
    QVERIFY(onPage<ArcFigureElement>(page.slide).isEmpty());
    QVERIFY(!page.board.undoManager()->canUndo());
}

void TestBoardCompasses::pressWithoutATurnOrClosedLegsLeavesNothing()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    CompassesPage page;
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    turnPencil(page.item, 90);
    QVERIFY(page.slide->elements().isEmpty());
    spreadBy(page.item, 200);
    const QPointF pencil = page.item->mapToScene(centroid(page.item->drawArea()));
    sendItemDrag(page.item, {pencil});
    QVERIFY(page.slide->elements().isEmpty());
    QCOMPARE(announced.count(), 0);
    QVERIFY(!page.board.undoManager()->canUndo());
}

void TestBoardCompasses::radiusTextBesideTheTip()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    CompassesPage page;
    spreadBy(page.item, 500);
    QCOMPARE(page.item->radiusTextPos(), QPointF(510, 0));
    spreadBy(page.item, 100);
    // Opened beyond a right angle: the text goes left of the tip.
    QVERIFY(2 * page.item->halfAngle() > 90);
    QCOMPARE(page.item->radiusTextPos(), QPointF(500, 0));
}

void TestBoardCompasses::centimetres_data()
{
    QTest::addColumn<QSize>("dpi");
    QTest::addColumn<double>("centimetres");
    QTest::newRow("96 DPI: 4 pixels a millimetre") << QSize(96, 96) << 5.3;
    QTest::newRow("200 DPI: 8") << QSize(200, 200) << 2.65;
    QTest::newRow("no screen size reported: as 96 DPI") << QSize(1, 1) << 5.3;
}

void TestBoardCompasses::centimetres()
{
    QFETCH(QSize, dpi);
    QFETCH(double, centimetres);
    PhysicalDpi physical(dpi);
    QCOMPARE(VrCompasses::pixelsToCentimetres(212), centimetres);
}

void TestBoardCompasses::inches()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    PhysicalDpi dpi(QSize(96, 96));
    VrCompasses c;
    c.on_unitToInch_slot();
    QCOMPARE(c.radiusText(), QStringLiteral("0.0in"));
    c.on_unitToCentimeter_slot();
    QCOMPARE(c.radiusText(), QStringLiteral("0.0cm"));
}

void TestBoardCompasses::paintStaysWithinTheBounds_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<qreal>("spread");
    QTest::addColumn<bool>("inch");
    QTest::newRow("closed") << QRect(0, 0, 1920, 1080) << 0.0 << false;
    QTest::newRow("opened a little") << QRect(0, 0, 1920, 1080) << 40.0 << false;
    QTest::newRow("opened 300") << QRect(0, 0, 1920, 1080) << 300.0 << false;
    QTest::newRow("beyond a right angle, text left of the tip") << QRect(0, 0, 1920, 1080) << 600.0 << false;
    QTest::newRow("a straight angle") << QRect(0, 0, 1920, 1080) << 900.0 << false;
    QTest::newRow("inches") << QRect(0, 0, 1920, 1080) << 300.0 << true;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 500.0 << false;
}

void TestBoardCompasses::paintStaysWithinTheBounds()
{
    // The page repaints only the compasses' bounds as they move: what they paint outside would
    // stay behind on the board.
    QFETCH(QRect, screen);
    QFETCH(qreal, spread);
    QFETCH(bool, inch);
    DesignScreen design(screen);
    CompassesPage page;
    if (inch)
        page.item->on_unitToInch_slot();
    if (spread > 0)
        spreadBy(page.item, spread);
    const QRectF bounds = page.item->boundingRect();
    QVERIFY(bounds.isValid());
    // The whole rectangle and beyond, in item coordinates.
    const QRect area = page.item->rect().adjusted(-200, -200, 200, 200).toAlignedRect() | bounds.toAlignedRect();
    QImage painted(area.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        painter.translate(-area.topLeft());
        QStyleOptionGraphicsItem option;
        static_cast<QGraphicsItem*>(page.item)->paint(&painter, &option, nullptr);
    }
    const QRect inside = bounds.toAlignedRect().translated(-area.topLeft());
    int outside = 0;
    int drawn = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (qAlpha(painted.pixel(x, y)) != 0) {
                ++drawn;
                outside += !inside.contains(x, y);
            }
    QVERIFY(drawn > 0);
    QCOMPARE(outside, 0);
}

KT_TEST(TestBoardCompasses)
#include "TestBoardCompasses.moc"
