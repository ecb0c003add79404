#pragma once
// A video on the page with its player and a first-frame thumbnail. Resource properties:
// 20 / 19 = the video file, 38 / 37 = the thumbnail picture.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"
#include "canvas/IMediaElement.h"

#include <QGraphicsItem>

#include <memory>

class Board;
class QMediaPlayer;

class CANVAS_EXPORT VideoElement : public QGraphicsItem, public IElement, public IMediaElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    VideoElement(Board* board, const MediaDetail& detail, QGraphicsItem* parent = nullptr);
    ~VideoElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant property(int key) const override;
    IElement* clone() const override;

    void setPlayerVisible(bool visible) override;
    void stopPlay() override;
    // strFilePath is the video file.
    MediaDetail mediaDetail() const override;

    void initializeThumbnail(const QString& picture);
    void hideThumbnail();
    void showThumbnail();
    // Sends the current frame with a name "<uuid>.png" through the board's
    // signal_SavePixmapAddInsertScene.
    void captureAndInsertScene();
    QMediaPlayer* mediaPlayer() const;

protected:
    Board* board() const;
    // Gives copy (a fresh video of the same file) this video's place and element state.
    void copyVideoTo(VideoElement* copy) const;

private:
    friend class ElementCodec;
    // A record read back keeps its resource id, so that the page's relation still names the file.
    void setSourceId(const QString& id);
    void setThumbnailId(const QString& id);
    struct Private;
    std::unique_ptr<Private> d;
};
