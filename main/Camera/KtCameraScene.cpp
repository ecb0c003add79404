/*
 * Builds pen marks out of small pieces and cuts them up again. While the pen is down, a StrokeData
 * in m_strokes carries the last point and the shared proxy from one step to the next; endStroke
 * turns its pieces into a group, and from then on eraseStep can find them. The eraser likewise
 * keeps its last point between steps. Both gestures need their begin call first: a continue
 * without one does nothing.
 */
#include "Camera/KtCameraScene.h"

#include "Camera/KtMarkElement.h"
#include "Camera/MarkPolygonElement.h"
#include "Camera/StrokeData.h"
#include "Camera/StrokeProxy.h"

#include <QGraphicsEllipseItem>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>
#include <QScreen>

namespace {

// The one pointer the view draws with.
constexpr int kStrokePointerId = 175;

} // namespace

KtCameraScene::KtCameraScene(QObject* parent)
    : QGraphicsScene(parent)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setSceneRect(QRectF(QPointF(0, 0), screen->geometry().size()));
}

KtCameraScene::~KtCameraScene()
{
    qDeleteAll(m_strokes);
    // The items go before the members they may still name (the pieces leave their proxies).
    clear();
}

// The z values start at -8000000 and grow by 0.01, so the first item gets -7999999.99; about 800
// million items fit below the stroke being drawn at 5000.
void KtCameraScene::addTopItem(QGraphicsItem* item)
{
    m_topZ += kTopZStep;
    item->setZValue(m_topZ);
    m_ownItems.append(item);
    addItem(item);
}

void KtCameraScene::beginStroke(const QPointF& p)
{
    // take gives null when no stroke is open, and deleting null does nothing; a stroke left
    // without its release is dropped here.
    delete m_strokes.take(kStrokePointerId);
    auto* stroke = new StrokeData;
    m_strokes.insert(kStrokePointerId, stroke);
    stroke->points.append(p);
    stroke->lastPoint = p;
    // The first piece runs from p to p: a disc of the pen's width.
    addPiece(stroke, p);
}

void KtCameraScene::continueStroke(const QPointF& p)
{
    StrokeData* stroke = m_strokes.value(kStrokePointerId);
    if (!stroke)
        return;
    stroke->points.append(p);
    addPiece(stroke, p);
}

void KtCameraScene::addPiece(StrokeData* stroke, const QPointF& p)
{
    if (stroke->width < 0)
        stroke->width = m_penWidth;
    // The piece starts where the last one ended: a press at (10,10) and a move to (20,10) give the
    // pieces (10,10)-(10,10) and (10,10)-(20,10).
    auto* piece = new MarkPolygonElement(QLineF(stroke->lastPoint, p), m_penWidth);
    piece->setZValue(kDrawingZ);
    piece->setColor(m_penColor);
    stroke->items.insert(piece);
    addItem(piece);
    if (!stroke->proxy)
        stroke->proxy = new StrokeProxy;
    piece->setStrokeProxy(stroke->proxy);
    stroke->pieces.append(piece);
    stroke->lastPoint = p;
    stroke->width = m_penWidth;
}

void KtCameraScene::endStroke()
{
    StrokeData* stroke = m_strokes.take(kStrokePointerId);
    if (!stroke)
        return;
    auto* mark = new KtMarkElement;
    if (stroke->proxy) {
        for (MarkPolygonElement* piece : stroke->proxy->elements()) {
            stroke->pieces.removeAll(piece);
            // The piece returns to the scene as a child of mark when addTopItem adds the group.
            // Its z of 5000 then counts only among its siblings, and the group's own z places it.
            removeItem(piece);
            piece->setMarkElement(mark);
            mark->addToGroup(piece);
        }
    }
    stroke->items.clear();
    addTopItem(mark);
    delete stroke;
}

void KtCameraScene::beginErase(const QPointF& p)
{
    if (!m_eraserCircle) {
        m_eraserCircle = new QGraphicsEllipseItem(QRectF());
        m_eraserCircle->setZValue(kEraserZ);
        m_eraserCircle->setPen(QPen());
        m_eraserCircle->setBrush(Qt::NoBrush);
        addItem(m_eraserCircle);
    }
    if (m_erasing) {
        continueErase(p);
        return;
    }
    m_erasing = true;
    // Starting and ending at p makes the first capsule a disc, so a press without a move erases
    // too.
    m_eraserPoint = p;
    eraseStep(p);
    placeEraserCircle(p);
    m_eraserCircle->setVisible(true);
}

void KtCameraScene::continueErase(const QPointF& p)
{
    if (!m_erasing)
        return;
    eraseStep(p);
    placeEraserCircle(p);
}

void KtCameraScene::endErase()
{
    if (m_eraserCircle) {
        removeItem(m_eraserCircle);
        delete m_eraserCircle;
        m_eraserCircle = nullptr;
    }
    m_erasing = false;
}

void KtCameraScene::placeEraserCircle(const QPointF& p)
{
    const double r = m_eraserSize / 2;
    m_eraserCircle->setRect(QRectF(p.x() - r, p.y() - r, m_eraserSize, m_eraserSize));
}

void KtCameraScene::eraseStep(const QPointF& p)
{
    const QPolygonF swept = MarkPolygonElement::capsule(QLineF(m_eraserPoint, p), m_eraserSize);
    m_eraserPoint = p;
    QPainterPath sweptPath;
    sweptPath.addPolygon(swept);
    sweptPath.closeSubpath();

    struct Cut
    {
        MarkPolygonElement* piece;
        QList<QPolygonF> remaining;
    };
    // The cuts are collected first and made after the search, so no candidate is deleted while the
    // loop still reads the list.
    QList<Cut> cuts;
    const QList<QGraphicsItem*> candidates =
        items(swept.boundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : candidates) {
        if (item->type() != QGraphicsPolygonItem::Type)
            continue;
        auto* piece = dynamic_cast<MarkPolygonElement*>(item);
        if (!piece || !piece->markElement())
            continue;
        // The sweep is in scene coordinates and the polygon in the piece's own, so it is mapped
        // there for the test and what remains is mapped back.
        const QTransform toScene = piece->sceneTransform();
        QPainterPath path;
        path.addPolygon(toScene.map(piece->polygon()));
        path.closeSubpath();
        if (sweptPath.contains(path)) {
            cuts.append(Cut{piece, {}});
        } else if (sweptPath.intersects(path)) {
            const QTransform back = toScene.inverted();
            QList<QPolygonF> remaining;
            // A cut across the middle can leave two polygons, and each becomes a piece of its own.
            for (const QPolygonF& polygon : path.subtracted(sweptPath).simplified().toFillPolygons())
                remaining.append(back.map(polygon));
            cuts.append(Cut{piece, remaining});
        }
    }
    for (const Cut& cut : cuts) {
        MarkPolygonElement* piece = cut.piece;
        QGraphicsItem* group = piece->parentItem();
        for (const QPolygonF& polygon : cut.remaining) {
            auto* rest = new MarkPolygonElement(polygon, group);
            rest->setStrokeProxy(new StrokeProxy);
            rest->setZValue(piece->zValue());
            rest->setTransform(piece->transform());
            rest->setBrush(piece->brush());
            rest->setPen(piece->pen());
            rest->setMarkElement(piece->markElement());
        }
        // Out of its group and then out of the scene, the piece belongs to this method, which must
        // delete it.
        if (auto* mark = piece->markElement())
            mark->removeFromGroup(piece);
        removeItem(piece);
        delete piece;
    }
}
