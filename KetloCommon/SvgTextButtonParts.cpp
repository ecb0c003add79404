/*
 * Drives a captioned button's icon button and its two corner badges through pointers handed over
 * once at construction. Setters for the icon go straight to the icon button, which does the
 * scaling and repainting. The badges start hidden; setBadgeType then picks which one shows, while
 * moveBadges alone changes their place afterwards.
 */
#include "SvgTextButtonParts.h"

#include "SvgToolButton.h"

namespace Vorin::Common {

namespace {

void hideBadge(SvgToolButton* badge)
{
    badge->setWindowFlag(Qt::WindowStaysOnTopHint);
    badge->set4KRectSize(0, 0);
    badge->move4KRect(38, 0);
    badge->hide();
}

void showBadge(SvgToolButton* badge, const char* svgPath)
{
    // The size is set on each showing because a hidden badge may be 0 x 0, and show() alone would
    // leave nothing to see. The position is left as it was.
    badge->set4KRectSize(31, 31);
    badge->set4KRectIconSize(31, 31);
    badge->setSvgPath(QLatin1String(svgPath));
    badge->show();
}

} // namespace

struct SvgTextButtonParts::Private
{
    // Plain pointers that are never deleted here; the widget tree must keep the buttons alive
    // while these methods are called.
    SvgToolButton* button;
    SvgToolButton* addBadge;
    SvgToolButton* deleteBadge;
};

SvgTextButtonParts::SvgTextButtonParts(SvgToolButton* button, SvgToolButton* addBadge, SvgToolButton* deleteBadge)
    : d(std::make_unique<Private>(Private{button, addBadge, deleteBadge}))
{
    // The badges are used at once, so they must exist before this constructor runs; the icon
    // button is only stored.
    hideBadge(addBadge);
    hideBadge(deleteBadge);
}

SvgTextButtonParts::~SvgTextButtonParts() = default;

SvgToolButton* SvgTextButtonParts::iconButton() const
{
    return d->button;
}

SvgToolButton* SvgTextButtonParts::addBadge() const
{
    return d->addBadge;
}

SvgToolButton* SvgTextButtonParts::deleteBadge() const
{
    return d->deleteBadge;
}

void SvgTextButtonParts::setSvgPath(const QString& path)
{
    d->button->setSvgPath(path);
}

void SvgTextButtonParts::setSelectedSvgPath(const QString& path)
{
    d->button->setSelectedSvgPath(path);
}

void SvgTextButtonParts::setIconColor(const QString& color)
{
    d->button->setIconColor(color);
}

void SvgTextButtonParts::setColorType(int type)
{
    d->button->setColorType(type);
}

void SvgTextButtonParts::setSelectedState(bool selected)
{
    d->button->setSelectedState(selected);
}

void SvgTextButtonParts::setDragEnabled()
{
    d->button->setDragEnabled();
}

void SvgTextButtonParts::set4KRectSize(const int& w, const int& h)
{
    d->button->set4KRectSize(w, h);
}

void SvgTextButtonParts::set4KRectIconSize(const int& w, const int& h)
{
    d->button->set4KRectIconSize(w, h);
}

void SvgTextButtonParts::setToolStatusTip(const QString& tip)
{
    // SvgToolButton::createMimeData takes the drag picture from the status tip up to its first
    // ";".
    d->button->setStatusTip(tip);
}

void SvgTextButtonParts::setEnabledSvgPath(bool enabled, const QString& svgPath)
{
    d->button->setSvgPath(svgPath);
    d->button->setEnabled(enabled);
}

void SvgTextButtonParts::setBadgeType(int type)
{
    switch (type) {
    case 0:
        for (SvgToolButton* badge : {d->addBadge, d->deleteBadge}) {
            badge->set4KRectSize(0, 0);
            badge->setSvgPath(QString());
            badge->hide();
        }
        break;
    case 1:
        // Both badges share one place, so showing one hides the other.
        showBadge(d->addBadge, kAddBadgeSvg);
        d->deleteBadge->hide();
        break;
    case 2:
        d->addBadge->hide();
        showBadge(d->deleteBadge, kDeleteBadgeSvg);
        break;
    default:
        break;
    }
}

void SvgTextButtonParts::moveBadges(int x, int y)
{
    // The hidden badge moves as well, so a later setBadgeType shows it at the right place.
    d->addBadge->move4KRect(x, y);
    d->deleteBadge->move4KRect(x, y);
}

} // namespace Vorin::Common
