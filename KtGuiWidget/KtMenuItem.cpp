/*
 * Lays out a row from labels and paints the hover background behind them. Entering and leaving
 * flip one flag and ask for a repaint, and painting reads that flag. The flag can also be set from
 * outside through setHover, which asks for no repaint itself, so the change shows at the next
 * paint.
 */
#include "KtMenuItem.h"

#include "KtGuiWidgetLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRowHeight = 50;  // screen pixels: the rows are not scaled
const char kArrowPicture[] = ":resources/images/arrow.png";

} // namespace

KtMenuItem::KtMenuItem(QWidget* parent)
    : QWidget(parent)
{
    // Without this, move events would come only while a button is held down.
    setMouseTracking(true);
    setObjectName(QStringLiteral("MenutItem"));  // "Menut" kept: style sheets select rows by it
}

KtMenuItem::KtMenuItem(const QPixmap& pixmap, const QString& text, bool hasArrow, bool enabled,
                       QWidget* parent)
    : KtMenuItem(parent)
{
    // Kept as a member because setPixmap needs it later; the other two labels are not changed
    // after construction.
    m_iconLabel = new QLabel(this);
    m_iconLabel->setPixmap(pixmap);
    auto* captionLabel = new QLabel(text, this);
    auto* arrowLabel = new QLabel(this);
    // The arrow is shown as drawn, also in right-to-left layouts.
    arrowLabel->setPixmap(hasArrow ? QPixmap(QString::fromLatin1(kArrowPicture)) : QPixmap());

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconLabel);
    layout->addWidget(captionLabel);
    // Takes up the spare width, pushing the arrow to the far end.
    layout->addStretch();
    layout->addWidget(arrowLabel);
    setLayout(layout);

    setFixedHeight(kRowHeight);
    setEnabled(enabled);
}

void KtMenuItem::setPixmap(const QPixmap& pixmap)
{
    // Null in a row built from a parent alone, which has no picture to replace.
    if (m_iconLabel)
        m_iconLabel->setPixmap(pixmap);
    update();
}

void KtMenuItem::enterEvent(QEvent* event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void KtMenuItem::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

void KtMenuItem::paintEvent(QPaintEvent*)
{
    qCDebug(lcKtGuiWidget) << "MenuItem: " << (m_hover ? "true" : "false") << this;

    QPainterPath path;
    // The radii are 5 pixels whatever the row's size, not a percentage of it.
    path.addRoundedRect(QRectF(0, 0, width(), height()), 5, 5, Qt::AbsoluteSize);
    QPainter painter(this);
    if (m_hover) {
        painter.setPen(Qt::black);
        // Runs from top to bottom over the current height, lighter grey above.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(185, 188, 190));
        gradient.setColorAt(1, QColor(155, 160, 163));
        painter.fillPath(path, gradient);
    } else {
        // Leaves the menu's own background visible.
        painter.fillPath(path, Qt::transparent);
    }
}
