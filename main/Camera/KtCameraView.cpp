/*
 * Sends each left-button drag to the tool that m_toolMode names. A press sets m_pressed, moves and
 * the release act only while it is set, and the scene or the hand tool keeps the rest of the
 * gesture's state. The mode is read anew at each event. resizeEvent keeps the scene rectangle
 * equal to the view's, so mouse positions and scene coordinates agree.
 */
#include "Camera/KtCameraView.h"

#include "Camera/KtCameraScene.h"
#include "Camera/KtHandTool.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

// The scene is set before the hand tool is made, so the tool receives a view that already has it.
// With no frame and no scroll bars the viewport fills the widget.
KtCameraView::KtCameraView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(new KtCameraScene)
    , m_pHandTool(nullptr)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setFrameStyle(0);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    setCacheMode(QGraphicsView::CacheBackground);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setOptimizationFlag(QGraphicsView::IndirectPainting, true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setScene(m_pScene);
    m_pHandTool = new KtHandTool(this);
}

KtCameraView::~KtCameraView()
{
    // The scene goes first: the view must not paint or index it while it is torn down.
    setScene(nullptr);
    delete m_pScene;
    delete m_pHandTool;
}

void KtCameraView::setPenColor(const QColor& color)
{
    m_pScene->setPenColor(color);
}

void KtCameraView::setPenWidth(double width)
{
    m_pScene->setPenWidth(width);
}

void KtCameraView::resetHandTool()
{
    m_pHandTool->reset();
}

// mapToScene takes whole pixels here, so the position is rounded first: (10.6, 5.4) becomes (11,
// 5).
QPointF KtCameraView::scenePoint(const QMouseEvent* event) const
{
    const QPointF local = event->localPos();
    return mapToScene(QPoint(qRound(local.x()), qRound(local.y())));
}

void KtCameraView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Sent before the tool starts, so a directly connected slot has hidden the popups by then.
    emit clickOnScene();
    switch (m_toolMode) {
    case Pen: m_pScene->beginStroke(scenePoint(event)); break;
    case PixelEraser: m_pScene->beginErase(scenePoint(event)); break;
    case Hand: m_pHandTool->MouseDown(event); break;
    default: break;
    }
    m_pressed = true;
    event->accept();
}

void KtCameraView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    switch (m_toolMode) {
    case Pen: m_pScene->continueStroke(scenePoint(event)); break;
    case PixelEraser: m_pScene->continueErase(scenePoint(event)); break;
    case Hand:
        m_pHandTool->MouseMove(event);
        // Sent at each drag step, not just the last, so the curtain's handle can follow the
        // picture.
        emit handToolRelease();
        break;
    default: break;
    }
    event->accept();
}

void KtCameraView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    switch (m_toolMode) {
    case Pen: m_pScene->endStroke(); break;
    case PixelEraser: m_pScene->endErase(); break;
    case Hand: m_pHandTool->MouseUp(event); break;
    default: break;
    }
    event->accept();
}

void KtCameraView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A) {
        m_toolMode = PixelEraser;
        event->accept();
    } else if (event->key() == Qt::Key_C) {
        m_toolMode = Pen;
        event->accept();
    }
}

// Both rectangles start at (0,0), so at 800 by 600 the scene's origin sits in the view's top left
// corner.
void KtCameraView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QRectF rect(0, 0, event->size().width(), event->size().height());
    setSceneRect(rect);
    m_pScene->setSceneRect(rect);
}
