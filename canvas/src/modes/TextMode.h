#pragma once
// Mode 3: a click on the empty page puts a new text box there, showing the prompt of
// MultiLanguage::strTypeTextHere until something is typed. The box is announced, one AddAction is
// pushed, and editing starts at once: through the page's scene frame when it has one, else by
// giving the box the keyboard. A click on an element leaves it to the view (a text box there is
// edited in place).

#include "modes/ContactMode.h"

class TextMode : public ContactMode
{
public:
    explicit TextMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact& contact, const QPointF& scenePos) override;
    bool release(const Contact& contact, const QPointF& scenePos) override;
    bool cancelTouches() override;
    bool isFollowing() const override { return m_press.active(); }

private:
    FollowedContact m_press;
};
