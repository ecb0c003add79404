#pragma once
// A panel's picture button with a caption under it and an add or delete badge at its corner.

#include "widget/KtTextButtonBase.h"

class KtTextButtonWidget : public KtTextButtonBase
{
    Q_OBJECT

public:
    explicit KtTextButtonWidget(QWidget* parent = nullptr);

    QToolButton* getToolButton() const { return innerButton(); }
    QLabel* getTextLabel() const { return caption(); }

    // Fixes the caption's size and lets it expand in both directions.
    void setTextFixedSize(const QSize& size);
    // 0 no badge, 1 the add badge, 2 the delete badge (21 x 21, unscaled); other values change
    // nothing.
    void setBadgeType(int type);
};
