#pragma once
// Smooths the input points of a writing-brush stroke into width-carrying points that
// MaoBiGraphicsElement::addPoints accepts. Constructed with the ink canvas as parent.

#include "canvas/CanvasGlobal.h"
#include "canvas/PointNode.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <memory>

class CANVAS_EXPORT WXBezierCurve : public QObject
{
    Q_OBJECT

public:
    explicit WXBezierCurve(QObject* parent = nullptr);
    ~WXBezierCurve() override;

    virtual void setBrushWidth(int width);
    virtual void setInputPoints(const QList<QPointF>& points);
    // The smoothed points since the last call.
    virtual QList<PointNode> takeResultPoints();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
