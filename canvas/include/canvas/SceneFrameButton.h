#pragma once
// One handle item of a scene frame (type 0x80010001), drawn from a picture. The board program's
// frame counter-zooms the buttons so that they keep their size on screen.

#include "canvas/CanvasGlobal.h"

#include <QGraphicsItem>

#include <memory>

class CANVAS_EXPORT SceneFrameButton : public QGraphicsItem
{
public:
    explicit SceneFrameButton(QGraphicsItem* parent = nullptr);
    ~SceneFrameButton() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The button's picture, drawn at scale.
    void setFileName(const QString& path, double scale);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
