// The protractor on a board page: its scale numbers, pen limit and handles (tested before the
// body), the marker kept within 0 to 180 degrees with the angle's text, turning, resetting and
// resizing, closing, and the angle element that the sector handle puts on the protractor's own
// page, announced once, one undo step, even at 0 degrees.
#include "GeometryItemPage.h"
#include "KtTestRegistry.h"
#include "tools/ItemTools/VrProtractor.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/UndoManager.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

namespace {

using ProtractorPage = GeometryItemPage<VrProtractor>;

// The point at distance d from the protractor's centre in direction theta (counterclockwise).
QPointF polar(qreal d, qreal theta)
{
    // Item y grows downwards, so the sine is negated: polar(100, 90) is (0, -100), straight above
    // the centre.
    return QPointF(d * qCos(qDegreesToRadians(theta)), -d * qSin(qDegreesToRadians(theta)));
}

// A drag through item points, given to the item as its scene gives it.
void itemDrag(VrProtractor* item, const QVector<QPointF>& points)
{
    // The points are all mapped before the first event goes out, so a gesture that turns or
    // resizes the item cannot shift the rest of its own path.
    QVector<QPointF> onScene;
    for (const QPointF& p : points)
        onScene.append(item->mapToScene(p));
    sendItemDrag(item, onScene);
}

// The marker dragged along its rim from its angle to target in steps of at most 10 degrees.
void dragMarker(VrProtractor* item, qreal from, qreal target)
{
    QVector<QPointF> points{polar(160, from)};
    // At least one step, so a drag to the same angle still has a second point. From 0 to 37.5
    // makes 4 steps of 9.375 degrees, from 0 to 200 makes 20 steps of 10.
    const int steps = qMax(1, qCeil(qAbs(target - from) / 10));
    for (int i = 1; i <= steps; ++i)
        points.append(polar(160, from + (target - from) * i / steps));
    itemDrag(item, points);
}

QList<AngleFigureElement*> angles(Slide* slide)
{
    QList<AngleFigureElement*> found;
    for (IElement* e : slide->elements())
        if (auto* angle = dynamic_cast<AngleFigureElement*>(e))
            found.append(angle);
    return found;
}

} // namespace

// Each test that makes a protractor sets up its DesignScreen first, because the screen's size
// decides the item's scale. Gestures go through itemDrag in item coordinates, and their effect is
// read from the item, the page's elements and the undo steps.
class TestBoardProtractor : public QObject
{
    Q_OBJECT

private slots:
    void newProtractor();
    void numbersInBothRows();
    void handlesBeforeTheBody_data();
    void handlesBeforeTheBody();
    void markerStaysOnTheScale_data();
    void markerStaysOnTheScale();
    void rotateAndReset();
    void resizeWithoutAMoveKeepsTheSize();
    void resizeStopsAtAThirdOfTheWidth();
    void sectorPutsTheAngleOnItsOwnPage();
    void closeTakesItOffThePage();
};

void TestBoardProtractor::newProtractor()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrProtractor p;
    QCOMPARE(p.type(), 65549);
    QCOMPARE(p.data(10).toString(), QStringLiteral("Protractor"));
    QCOMPARE(p.scaleRadius(), 145.0);
    QCOMPARE(p.scale(), 1.7);
    QCOMPARE(p.angleText(), QString());
    // 25 comes back as 20, the pen's limit; 7 lies below it and is kept as it is.
    p.setPenWidth(25);
    QCOMPARE(p.penWidth(), 20);
    p.setPen(Qt::red, 7);
    QCOMPARE(p.penWidth(), 7);
    QCOMPARE(p.penColor(), QColor(Qt::red));
    {
        // A screen twice as wide and high doubles the scale, 2 * 1.7 = 3.4. The block ends this
        // screen and its protractor before the outer ones.
        DesignScreen big(QRect(0, 0, 3840, 2160));
        VrProtractor large;
        QCOMPARE(large.scale(), 3.4);
    }
}

void TestBoardProtractor::numbersInBothRows()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrProtractor p;
    const QVector<VrProtractor::ScaleLabel> labels = p.scaleLabels();
    QCOMPARE(labels.size(), 17);
    // The two rows run against each other and add up to 180 at each label: the first reads 10 and
    // 170, the last 170 and 10. The ends, 0 and 180, carry no number.
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i].outer, 10 * (i + 1));
        QCOMPARE(labels[i].inner, 170 - 10 * i);
    }
}

void TestBoardProtractor::handlesBeforeTheBody_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("gesture");
    // A tenth of the scale radius of 145, so the handle places below are shares of the disc: the
    // sector handle at 6.5 * 14.5 = 94.25, the resize handle at 123.25.
    const qreal u = 14.5;
    QTest::newRow("sector") << QPointF(6.5 * u, 0) << int(VrProtractor::Sector);
    QTest::newRow("resize") << QPointF(8.5 * u, 0) << int(VrProtractor::Resize);
    QTest::newRow("close") << QPointF(-8.5 * u, 0) << int(VrProtractor::Close);
    QTest::newRow("reset") << QPointF(-6.5 * u, 0) << int(VrProtractor::Reset);
    // This point is 7.5 * 14.5 = 108.75 from the centre, above the base line and well inside 145.
    // It would count as body if the body were tested before the handles.
    QTest::newRow("rotate, inside the disc") << QPointF(6 * u, -4.5 * u) << int(VrProtractor::Rotate);
    // At 160 the marker sticks out past the scale's 145, so it has to be found before the point is
    // taken as outside.
    QTest::newRow("marker") << QPointF(160, 0) << int(VrProtractor::Marker);
    QTest::newRow("body") << QPointF(0, -100) << int(VrProtractor::Body);
    QTest::newRow("outside the scale") << QPointF(0, -150) << int(VrProtractor::Outside);
}

void TestBoardProtractor::handlesBeforeTheBody()
{
    QFETCH(QPointF, at);
    QFETCH(int, gesture);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    VrProtractor p;
    QCOMPARE(p.hitTest(at), gesture);
}

void TestBoardProtractor::markerStaysOnTheScale_data()
{
    QTest::addColumn<qreal>("target");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("textDirection");
    // Half of 37.5 would put the text at 18.75 degrees; for so narrow an angle it goes to 90
    // instead. The next row, at 60, has it at 60 / 2 = 30.
    QTest::newRow("37.5: the text straight above") << 37.5 << 37.5 << "37.5°" << 90.0;
    QTest::newRow("60: the text halfway") << 60.0 << 60.0 << "60.0°" << 30.0;
    QTest::newRow("past 180 stops at 180") << 200.0 << 180.0 << "180.0°" << 90.0;
    // The angle stops at 0 and does not wrap round to 330. With no text at 0, the direction in
    // this row is not compared.
    QTest::newRow("below the base line stops at 0") << -30.0 << 0.0 << "" << 90.0;
}

void TestBoardProtractor::markerStaysOnTheScale()
{
    QFETCH(qreal, target);
    QFETCH(qreal, angle);
    QFETCH(QString, text);
    QFETCH(qreal, textDirection);
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    const QPointF before = page.item->pos();
    dragMarker(page.item, 0, target);
    // The angle comes from pointer positions by way of sines and cosines, so it is compared with a
    // small tolerance.
    QVERIFY(qAbs(page.item->angle() - angle) < 1e-6);
    QCOMPARE(page.item->angleText(), text);
    if (!text.isEmpty())
        QVERIFY(QLineF(page.item->angleTextCentre(), polar(145 / 4.0, textDirection)).length() < 1e-6);
    // Dragging the marker neither moves the protractor nor puts a figure on the page; that takes
    // the sector handle.
    QCOMPARE(page.item->pos(), before);
    QVERIFY(angles(page.slide).isEmpty());
}

void TestBoardProtractor::rotateAndReset()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    const QPointF before = page.item->pos();
    const QPointF handle = page.item->rotateRect().center();
    const qreal r = QLineF(QPointF(), handle).length();
    // QLineF::angle counts counterclockwise like polar, so polar(r, start) is the handle's centre
    // again and start - 5 lies on the same circle, 5 degrees clockwise.
    const qreal start = QLineF(QPointF(), handle).angle();
    // Turned clockwise by 5 degrees: 355 counterclockwise.
    itemDrag(page.item, {handle, polar(r, start - 5)});
    QVERIFY(qAbs(page.item->rotation() - 355) < 1e-6);
    QCOMPARE(page.item->pos(), before);
    // The start angle is in sixteenths of a degree: 355 * 16 = 5680.
    QCOMPARE(page.item->startAngle(), int(355 * 16));
    // The item's coordinates do not turn with the protractor, so the marker at angle 0 now lies in
    // direction 355. The angle is counted from the turned base line and ends at 40, not 395.
    dragMarker(page.item, 355, 355 + 40);
    QVERIFY(qAbs(page.item->angle() - 40) < 1e-6);
    // The reset handle has turned too, while resetRect gives its unturned place. QTransform turns
    // clockwise for positive angles with y downwards, hence -355. Resetting takes back the turn
    // and leaves the marker at 40.
    itemDrag(page.item, {QTransform().rotate(-355).map(page.item->resetRect().center())});
    QCOMPARE(page.item->rotation(), 0.0);
    QCOMPARE(page.item->startAngle(), 0);
    QVERIFY(qAbs(page.item->angle() - 40) < 1e-6);
}

void TestBoardProtractor::resizeWithoutAMoveKeepsTheSize()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    // A path of one point: pressing the resize handle must not by itself change the size.
    itemDrag(page.item, {page.item->resizeRect().center()});
    QCOMPARE(page.item->sizeFactor(), 1.0);
    QCOMPARE(page.item->transform(), QTransform());
    const QPointF grip = page.item->resizeRect().center();
    // The size follows the pointer's distance from the centre: 1.2 times as far out gives a factor
    // of 1.2.
    itemDrag(page.item, {grip, grip * 1.2});
    QVERIFY(qAbs(page.item->sizeFactor() - 1.2) < 1e-6);
    QCOMPARE(page.item->pos(), QPointF(100, 100));
}

void TestBoardProtractor::resizeStopsAtAThirdOfTheWidth()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    const QPointF grip = page.item->resizeRect().center();
    const qreal w = page.item->boundingRect().width();
    // Measured before the drag, since resizing changes what mapToScene returns.
    const qreal pressed = QLineF(page.item->mapToScene(QPointF()), page.item->mapToScene(grip)).length();
    // The pointer asks for a factor of 0.01, but its distance from the centre counts as no less
    // than a third of the width, which gives (w / 3) / pressed.
    itemDrag(page.item, {grip, grip * 0.01});
    QVERIFY(qAbs(page.item->sizeFactor() - (w / 3) / pressed) < 1e-6);
}

void TestBoardProtractor::sectorPutsTheAngleOnItsOwnPage()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    page.item->setPen(QColor(10, 20, 30), 4);
    QSignalSpy announced(page.slide, &Slide::elementsAddedEvent);
    const QPointF sector = page.item->sectorRect().center();
    // At 0 degrees too.
    itemDrag(page.item, {sector});
    QCOMPARE(angles(page.slide).size(), 1);
    QCOMPARE(announced.count(), 1);
    // The marker's drag comes between the two sector clicks and must add no undo step: two undos
    // below empty the page and leave nothing to undo.
    dragMarker(page.item, 0, 50);
    itemDrag(page.item, {sector});
    QCOMPARE(angles(page.slide).size(), 2);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(page.item->pos(), QPointF(100, 100));
    page.board.undoManager()->undo(1);
    QCOMPARE(angles(page.slide).size(), 1);
    page.board.undoManager()->undo(1);
    QVERIFY(angles(page.slide).isEmpty());
    QVERIFY(!page.board.undoManager()->canUndo());

    // A page shown on no board gets no angle.
    Slide alone;
    auto* lone = new VrProtractor;
    alone.addItem(lone);
    // Called directly rather than through the sector handle, as this page has no board to take a
    // drag.
    lone->addAngleElement();
    QVERIFY(angles(&alone).isEmpty());
}

void TestBoardProtractor::closeTakesItOffThePage()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    ProtractorPage page;
    itemDrag(page.item, {page.item->closeRect().center()});
    // Right after the click the item may be gone already or just be off the page; both are
    // accepted.
    QVERIFY(page.item.isNull() || !page.item->scene());
    // A deferred delete waits for the event loop, so it is carried out here, after which the
    // guarded pointer must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.item.isNull());
}

KT_TEST(TestBoardProtractor)
#include "TestBoardProtractor.moc"
