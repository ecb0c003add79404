#pragma once
// Mouse input on a graphics view's viewport as a hand gives it, at page (scene) points: a press,
// moves with the button held (QTest's own move of a widget only moves the cursor), a release.

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointF>

#include <vector>

inline void sendViewMouse(QGraphicsView* view, QEvent::Type type, const QPointF& scenePoint)
{
    QWidget* viewport = view->viewport();
    const QPoint at = view->mapFromScene(scenePoint);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A stroke through the points, pressed at the first and released at the last.
inline void strokeOnView(QGraphicsView* view, const std::vector<QPointF>& scenePoints)
{
    if (scenePoints.empty())
        return;
    sendViewMouse(view, QEvent::MouseButtonPress, scenePoints.front());
    for (size_t i = 1; i < scenePoints.size(); ++i)
        sendViewMouse(view, QEvent::MouseMove, scenePoints[i]);
    sendViewMouse(view, QEvent::MouseButtonRelease, scenePoints.back());
}

// A straight drag in a few steps.
inline void dragOnView(QGraphicsView* view, const QPointF& from, const QPointF& to, int steps = 4)
{
    std::vector<QPointF> points{from};
    for (int i = 1; i <= steps; ++i)
        points.push_back(from + (to - from) * i / steps);
    strokeOnView(view, points);
}
