#pragma once
// Mode 11: a press fills, in the board state's pixel-fill colour, one of three things, and the
// board then emits finishPixelFill():
// - inside a picture: the area of like pixels around the point; the board emits
//   signal_SavePixelFillPixamp with the filled picture and that PictureElemnt (the board program
//   stores the picture and gives it to the element);
// - inside an area that the page's drawings close: a new picture of that area is put on the page
//   (announced, one AddAction) and the same signal carries it;
// - anywhere else on the page: the board emits signal_NeedChangeBoardBackgroundColor.

#include "modes/ContactMode.h"

#include <QImage>

class PictureElemnt;
class Slide;

class PixelFillMode : public ContactMode
{
public:
    explicit PixelFillMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;
    // The map of the page's walls is let go.
    void deactivate() override;

    // The fill at a page point, as a press there does it.
    void fillAt(const QPointF& scenePos);

protected:
    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact&, const QPointF&) override { return false; }
    bool release(const Contact&, const QPointF&) override { return false; }
    bool cancelTouches() override { return false; }
    bool isFollowing() const override { return false; }

private:
    void fillPicture(PictureElemnt* picture, const QPointF& scenePos);
    // False when the point lies in no closed area.
    bool fillClosedArea(Slide* slide, const QPointF& scenePos);

    // The page's drawings as an alpha map, the size of the page, kept from one fill to the next.
    QImage m_walls;
};
