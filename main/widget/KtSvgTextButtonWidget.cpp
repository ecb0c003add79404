#include "widget/KtSvgTextButtonWidget.h"

#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"

namespace {

// Badges sit over the icon's top-right corner; they are siblings made after the laid-out
// children, so they stack above the icon.
KtSvgToolButton* createSvgBadge(QWidget* parent)
{
    auto* badge = new KtSvgToolButton(parent);
    badge->setWindowFlag(Qt::WindowStaysOnTopHint);
    badge->set4KRectSize(0, 0);
    badge->move4KRect(38, 0);
    badge->hide();
    return badge;
}

void showSvgBadge(KtSvgToolButton* badge, const char* svgPath)
{
    badge->set4KRectSize(31, 31);
    badge->set4KRectIconSize(31, 31);
    badge->setSvgPath(QLatin1String(svgPath));
    badge->show();
}

} // namespace

KtSvgTextButtonWidget::KtSvgTextButtonWidget(QWidget* parent)
    : KtSvgTextButtonWidget(new KtSvgToolButton, parent)
{
}

KtSvgTextButtonWidget::KtSvgTextButtonWidget(KtSvgToolButton* button, QWidget* parent)
    : KtSvgCaptionWidget(button, parent)
    , m_button(button)
    , m_addBadge(createSvgBadge(this))
    , m_deleteBadge(createSvgBadge(this))
{
}

void KtSvgTextButtonWidget::setSvgPath(const QString& path)
{
    m_button->setSvgPath(path);
}

void KtSvgTextButtonWidget::setSelectedSvgPath(const QString& path)
{
    m_button->setSelectedSvgPath(path);
}

void KtSvgTextButtonWidget::setIconColor(const QString& color)
{
    m_button->setIconColor(color);
}

void KtSvgTextButtonWidget::setColorType(int type)
{
    m_button->setColorType(type);
}

void KtSvgTextButtonWidget::setSelectedState(bool selected)
{
    m_button->setSelectedState(selected);
}

void KtSvgTextButtonWidget::setDragEnabled()
{
    m_button->setDragEnabled();
}

void KtSvgTextButtonWidget::set4KRectSize(const int& w, const int& h)
{
    m_button->set4KRectSize(w, h);
}

void KtSvgTextButtonWidget::set4KRectIconSize(const int& w, const int& h)
{
    m_button->set4KRectIconSize(w, h);
}

void KtSvgTextButtonWidget::setToolStatusTip(const QString& tip)
{
    m_button->setStatusTip(tip);
}

void KtSvgTextButtonWidget::setEnabledSvgPath(bool enabled, const QString& svgPath)
{
    m_button->setSvgPath(svgPath);
    m_button->setEnabled(enabled);
}

void KtSvgTextButtonWidget::setBadgeType(int type)
{
    switch (type) {
    case 0:
        for (KtSvgToolButton* badge : {m_addBadge, m_deleteBadge}) {
            badge->set4KRectSize(0, 0);
            badge->hide();
        }
        break;
    case 1:
        showSvgBadge(m_addBadge, UiKit::kAddBadgeSvg);
        m_deleteBadge->hide();
        break;
    case 2:
        m_addBadge->hide();
        showSvgBadge(m_deleteBadge, UiKit::kDeleteBadgeSvg);
        break;
    default:
        break;
    }
}

void KtSvgTextButtonWidget::moveBadges(int x, int y)
{
    m_addBadge->move4KRect(x, y);
    m_deleteBadge->move4KRect(x, y);
}
