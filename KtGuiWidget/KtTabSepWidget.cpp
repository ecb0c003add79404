/*
 * A small frameless window on top of others that picks one of four pictures at each paint from its
 * side and selected flags. A click is just reported: the tab does not select itself, so the
 * listener has to call setSelected.
 */
#include "KtTabSepWidget.h"

#include <QPainter>

KtTabSepWidget::KtTabSepWidget(QPixmap leftNormal, QPixmap leftShown, QPixmap rightNormal, QPixmap rightShown,
                               bool left, bool selected, bool collapseTab, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_leftNormal(std::move(leftNormal))
    , m_leftShown(std::move(leftShown))
    , m_rightNormal(std::move(rightNormal))
    , m_rightShown(std::move(rightShown))
    , m_left(left)
    , m_selected(selected)
    , m_collapseTab(collapseTab)
{
    // Taken once from this picture. The others are drawn unscaled at the corner, so they need the
    // same size.
    setFixedSize(m_leftNormal.size());
    setAttribute(Qt::WA_TranslucentBackground);
}

void KtTabSepWidget::setLeft(bool left)
{
    m_left = left;
    update();
}

void KtTabSepWidget::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void KtTabSepWidget::mouseReleaseEvent(QMouseEvent*)
{
    // The button is not looked at, so a right click counts too.
    emit clicked();
}

void KtTabSepWidget::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = m_left ? (m_selected ? m_leftShown : m_leftNormal)
                                    : (m_selected ? m_rightShown : m_rightNormal);
    QPainter(this).drawPixmap(0, 0, picture);
}
