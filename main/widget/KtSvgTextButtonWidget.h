#pragma once
// The standard tool button of the board program's toolbars, menus and popups: an SVG tool button
// with a caption under it and two corner badges (add and delete). The icon follows the single
// factor, the widget around it the separate width and height factors.

#include "widget/KtSvgCaptionWidget.h"

class KtSvgToolButton;

class KtSvgTextButtonWidget : public KtSvgCaptionWidget
{
    Q_OBJECT

public:
    explicit KtSvgTextButtonWidget(QWidget* parent = nullptr);

    KtSvgToolButton* getToolButton() const { return m_button; }
    KtSvgToolButton* getAddButton() const { return m_addBadge; }
    KtSvgToolButton* getDeleteButton() const { return m_deleteBadge; }

    // Forwarded to the icon button.
    void setSvgPath(const QString& path);
    void setSelectedSvgPath(const QString& path);
    void setIconColor(const QString& color);
    void setColorType(int type);
    void setSelectedState(bool selected);
    void setDragEnabled();
    void set4KRectSize(const int& w, const int& h);
    void set4KRectIconSize(const int& w, const int& h);
    // The icon path of the drag picture.
    void setToolStatusTip(const QString& tip);
    void setEnabledSvgPath(bool enabled, const QString& svgPath);

    // 0 no badge, 1 the add badge, 2 the delete badge; other values change nothing.
    void setBadgeType(int type);
    void moveBadges(int x, int y);

private:
    KtSvgTextButtonWidget(KtSvgToolButton* button, QWidget* parent);

    KtSvgToolButton* m_button;
    KtSvgToolButton* m_addBadge;
    KtSvgToolButton* m_deleteBadge;
};
