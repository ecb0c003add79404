#pragma once
// An animated picture (GIF) on the page, played with a QMovie (GUI thread). It shows its first
// frame until start(); the board program stops it while the pencil is used. Resource properties:
// 20 = "<uuid>.<suffix>", 19 = path.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QGraphicsItem>

#include <memory>

class CANVAS_EXPORT DynamicImageElement : public QGraphicsItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit DynamicImageElement(const QString& path, QGraphicsItem* parent = nullptr);
    ~DynamicImageElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant property(int key) const override;
    IElement* clone() const override;

    void start();
    void stop();
    bool isRunning() const;
    QString imageSource() const;
    // Display size in item pixels.
    void resizeGifWidget(double w, double h);

private:
    friend class ElementCodec;
    // A record read back keeps its resource id, so that the page's relation still names the file.
    void setSourceId(const QString& id);
    struct Private;
    std::unique_ptr<Private> d;
};
