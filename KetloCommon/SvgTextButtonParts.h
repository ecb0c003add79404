#pragma once
// What the captioned SVG buttons of the board program and the tool programs (KtSvgTextButtonWidget)
// do with their icon button and their two corner badges (add and delete): the icon button's
// setters passed on, and the badges, which sit hidden at 0 x 0 over the icon's top-right corner
// until setBadgeType shows one. A captioned button derives from it beside its widget base and
// hands it its three buttons; the widget owns them through the widget tree.

#include "KetloCommonExport.h"

#include <QString>

#include <memory>

namespace Vorin::Common {

class SvgToolButton;

class KETLOCOMMON_EXPORT SvgTextButtonParts
{
public:
    // The badge pictures; the programs that show badges carry them in their resources.
    static constexpr char kAddBadgeSvg[] = ":/svg/images/svg/add.svg";
    static constexpr char kDeleteBadgeSvg[] = ":/svg/images/svg/del.svg";

    SvgTextButtonParts(const SvgTextButtonParts&) = delete;
    SvgTextButtonParts& operator=(const SvgTextButtonParts&) = delete;

    // Passed on to the icon button.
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
    // The icon, then the icon button enabled or disabled.
    void setEnabledSvgPath(bool enabled, const QString& svgPath);

    // 0 no badge, 1 the add badge, 2 the delete badge (31 x 31 design pixels); other values change
    // nothing.
    void setBadgeType(int type);
    void moveBadges(int x, int y);

protected:
    // The badges are children of the widget, made after its laid-out children so that they stack
    // above the icon; they are hidden here at 0 x 0, (38, 0).
    SvgTextButtonParts(SvgToolButton* button, SvgToolButton* addBadge, SvgToolButton* deleteBadge);
    ~SvgTextButtonParts();

    SvgToolButton* iconButton() const;
    SvgToolButton* addBadge() const;
    SvgToolButton* deleteBadge() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
