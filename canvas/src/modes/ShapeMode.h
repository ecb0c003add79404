#pragma once
// The shape modes 12 to 42: a press, a drag that shows the figure live in the board state's
// figure colour, width and fill, and a release that puts the figure on the page the drag began
// on, announced, with one AddAction. A shape follows its first contact only. A press and release
// less than 3 screen pixels apart, a cancelled touch, a mode change or a page that went away
// during the drag leave nothing.

#include "modes/ContactMode.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class FigureElement;
class ShapePreview;
class Slide;

class ShapeMode : public ContactMode
{
public:
    ShapeMode(Board* board, Q_CANVAS_ENUM::ModeType mode);
    ~ShapeMode() override;

    Q_CANVAS_ENUM::ModeType modeType() const override;
    void deactivate() override;

protected:
    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact& contact, const QPointF& scenePos) override;
    bool release(const Contact& contact, const QPointF& scenePos) override;
    bool cancelTouches() override;
    bool isFollowing() const override { return m_contact.active(); }

private:
    // The figure for the drag to scenePos in the state's line, width and fill; null while the
    // drag is shorter than 3 screen pixels.
    std::unique_ptr<FigureElement> figureTo(const Contact& contact, const QPointF& scenePos) const;
    void stop();
    // The preview over the board's viewport, made again when the viewport was replaced.
    ShapePreview* preview();

    Q_CANVAS_ENUM::ModeType m_mode;
    FollowedContact m_contact;
    QPointer<Slide> m_slide;
    QPointF m_pressScene;
    QPointF m_pressViewport;
    QPointer<ShapePreview> m_preview;  // a child of the viewport
};
