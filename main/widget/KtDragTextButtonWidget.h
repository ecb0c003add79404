#pragma once
// A panel's picture button with a caption whose inner button can be dragged out onto the board
// as a tool. Its badges stay hidden.

#include "widget/KtTextButtonBase.h"

class KtDragToolButton;

class KtDragTextButtonWidget : public KtTextButtonBase
{
    Q_OBJECT

public:
    explicit KtDragTextButtonWidget(QWidget* parent = nullptr);

    KtDragToolButton* getToolButton() const { return m_dragButton; }

    // Fixes the caption's size; its size policy stays as it was.
    void setTextFixedSize(const QSize& size);

private:
    KtDragTextButtonWidget(KtDragToolButton* button, QWidget* parent);

    KtDragToolButton* m_dragButton;
};
