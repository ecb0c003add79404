#pragma once
// A tool button that can be dragged out of its panel onto the board: a left press followed by a
// move of the start-drag distance starts the drag, and any release clicks it. Every mouse event is
// also left to the parent panel; the button's own pressed look is not used.

#include "ToolDragButton.h"

class KtDragToolButton : public Vorin::Common::ToolDragButton
{
    Q_OBJECT

public:
    explicit KtDragToolButton(QWidget* parent = nullptr);

    // The drag picture is the icon, at most 100 x 100.
    QMimeData* createMimeData(QPixmap& picture) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
