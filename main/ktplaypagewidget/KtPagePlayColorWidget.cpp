/*
 * Builds a strip of colour buttons on a dark rounded panel and keeps one pen colour in step with
 * the marked button. A click and a change from outside both store the colour and refresh the
 * marks, but only the click emits the signal, so an outside change is not echoed back. The colour
 * list and the button list are read by the same index and must keep the same order.
 */
#include "ktplaypagewidget/KtPagePlayColorWidget.h"

#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtRoundedPanelPath.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kColorButtonSide = 54;   // single-scaled
constexpr int kIconOffset = 3;
constexpr int kIconInset = 6;
constexpr qreal kCornerRadius = 6;

} // namespace

KtPagePlayColorWidget::KtPagePlayColorWidget(QWidget* parent)
    : Kt4KWidget(parent)
    , m_colors{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 0)}
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QColor& colour : qAsConst(m_colors)) {
        KtSvgToolButton* button = createSvgToolButton(QStringLiteral(":/svg/images/svg/color.svg"),
                                                      QStringLiteral(":/svg/images/svg/select2.svg"), kColorButtonSide,
                                                      kColorButtonSide);
        button->setColorType(KtSvgToolButton::Color);
        button->setIconOffset(kIconOffset);
        button->setIconInset(kIconInset);
        button->setIconColor(colour.name());
        connect(button, &QAbstractButton::clicked, this, &KtPagePlayColorWidget::on_colors_slot);
        row->addWidget(button);
        m_buttons.append(button);
    }
}

void KtPagePlayColorWidget::refreshColorButtons()
{
    // The comparison covers the whole QColor, alpha included. A pen of (10, 20, 30) equals no
    // entry, so no button stays marked.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setSelectedState(m_colors.at(i) == m_penColor);
}

void KtPagePlayColorWidget::on_colors_slot()
{
    // One slot serves all the buttons. Without a sending button the cast gives null, indexOf gives
    // -1 and nothing changes.
    const int index = m_buttons.indexOf(qobject_cast<KtSvgToolButton*>(sender()));
    if (index < 0)
        return;
    // Stored before the signal goes out, so a receiver that asks currentColor() gets the new
    // colour.
    m_penColor = m_colors.at(index);
    refreshColorButtons();
    emit on_changecolor_signal(m_penColor);
}

void KtPagePlayColorWidget::on_changepencolor_slot(QColor color)
{
    m_penColor = color;
    refreshColorButtons();
}

void KtPagePlayColorWidget::paintEvent(QPaintEvent*)
{
    // Each axis has its own factor, so the corners become elliptical where the two differ.
    const qreal rx = KtScaleRule::scaledF(kCornerRadius, getScreenWidthFactor());
    const qreal ry = KtScaleRule::scaledF(kCornerRadius, getScreenHeightFactor());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(roundedPanelPath(rect(), rx, ry), QColor(67, 63, 61));
}
