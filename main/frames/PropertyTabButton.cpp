/*
 * Paints a tab in one of two looks, chosen by its own selected and enabled flags. The setters only
 * store a flag and request a repaint.
 */
#include "frames/PropertyTabButton.h"

#include "utils/KtFont.h"

#include <QPainter>

PropertyTabButton::PropertyTabButton(const QString& text, QWidget* parent)
    : KtToolButton(parent)
    , m_text(text)
    , m_paintedHeight(height())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void PropertyTabButton::setSelected(bool bSelected)
{
    m_selected = bSelected;
    if (bSelected)
        m_enabled = true;
    update();
}

// Hides QWidget's non-virtual method of the same name; a call through a QWidget pointer reaches
// the base version and disables the real widget instead.
void PropertyTabButton::setEnabled(bool bEnabled)
{
    m_enabled = bEnabled;
    update();
}

void PropertyTabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    const int w = width();
    const int h = height();
    const int p = m_paintedHeight;
    const QColor face(67, 63, 61);
    const QColor rim(99, 99, 99);
    if (m_selected) {
        painter.setPen(QPen(rim, 2));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(0, 0, w, h - 8), 8, 8);
        // Squares off the lower corners so that the tab runs into the page below. At a height of
        // 40 the rounded shape ends at 32 and this fill covers 8 to 39, including the side rims,
        // hence the left one is drawn again.
        painter.fillRect(QRect(QPoint(0, 8), QPoint(w - 1, h - 1)), face);
        painter.setPen(QPen(rim, 2));
        painter.drawLine(0, 8, 0, h - 1);
        // The caption in the widget's own text colour (white under the dialog's style sheet).
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(10, 0, w - 20, h), Qt::AlignCenter, m_text);
        return;
    }
    painter.fillRect(QRect(QPoint(0, p), QPoint(w - 1, h - 1)), m_enabled ? QColor(120, 120, 120) : QColor(128, 128, 128));
    painter.setPen(m_enabled ? QColor(Qt::white) : QColor(Qt::gray));
    painter.drawText(QRect(10, h - p, w - 20, p), Qt::AlignCenter, m_text);
}
