#pragma once
// The hand of the camera view: a drag moves the camera picture and the marks together, by whole
// pixels, through their transforms; reset puts every moved item back where it was before its
// first move. Made and owned by the camera view (KtCameraView), which hands it its mouse events.

#include <QObject>

class QAbstractScrollArea;
class QMouseEvent;

class KtHandTool : public QObject
{
    Q_OBJECT

public:
    KtHandTool(QAbstractScrollArea* view, QObject* parent = nullptr);

    // Moves the scene's own items (KtCameraScene::ownItems) except ellipse items by (dx, dy); each
    // item's transform before its first move is kept for reset.
    void moveItems(double dx, double dy);
    bool isDragging() const { return m_dragging; }

public slots:
    virtual void MouseDown(QMouseEvent* event);
    virtual void MouseMove(QMouseEvent* event);
    virtual void MouseUp(QMouseEvent* event);
    void reset();

private:
    bool m_dragging = false;
    double m_lastX = 0;
    double m_lastY = 0;
    QAbstractScrollArea* m_view;
};
