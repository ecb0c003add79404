#pragma once
// A sound on the page: an icon of about 74 x 71 pixels; a double click plays or stops the file.
// Resource properties: 20 = "<uuid>.<suffix>", 19 = path.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"
#include "canvas/IMediaElement.h"

#include <QGraphicsItem>

#include <memory>

class Board;

class CANVAS_EXPORT AudioElement : public QGraphicsItem, public IElement, public IMediaElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    // showPlayer false starts with the player hidden (as after setPlayerVisible(false)).
    AudioElement(Board* board, const QString& path, bool showPlayer, QGraphicsItem* parent = nullptr);
    ~AudioElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant property(int key) const override;
    IElement* clone() const override;

    void setPlayerVisible(bool visible) override;
    void stopPlay() override;
    // strFilePath is the sound file.
    MediaDetail mediaDetail() const override;

    bool isPlayerVisible() const;
    void play();
    bool isPlaying() const;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    friend class ElementCodec;
    // A record read back keeps its resource id, so that the page's relation still names the file.
    void setSourceId(const QString& id);
    struct Private;
    std::unique_ptr<Private> d;
};
