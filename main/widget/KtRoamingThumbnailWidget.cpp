/*
 * Turns pointer input on the page picture into a view rectangle and emits it scaled to scene
 * units. setOverview supplies the picture and the scene size and resets both rectangles; it has to
 * run before pointer input, because the scene sizes start at -1 and scale what emitSceneRect
 * sends. Presses and drags then move the view rectangle and emit it, while plain moves shift just
 * the hover rectangle.
 */
#include "widget/KtRoamingThumbnailWidget.h"

#include "utils/PrimaryScreen.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

enum MouseState { Idle = 0, Pressed = 1, Hovering = 2, Dragging = 3 };

// Centres rect on (x, y) keeping its size; a null rectangle stays null (its size is -1).
void centre(QRect& rect, int x, int y)
{
    // QRect::right() is the last pixel inside, so dx is the width less one. A rectangle from 0 to
    // 99 centred on 50 has dx 99, gets left 1 and right 100, and stays 100 wide.
    const int dx = rect.right() - rect.left();
    const int dy = rect.bottom() - rect.top();
    rect.setLeft(x - dx / 2);
    rect.setTop(y - dy / 2);
    rect.setRight(rect.left() + dx);
    rect.setBottom(rect.top() + dy);
}

} // namespace

KtRoamingThumbnailWidget::KtRoamingThumbnailWidget(QWidget* parent)
    : QWidget(parent)
{
    const QRect available = PrimaryScreen::availableGeometry();
    m_referenceWidth = available.width();
    m_referenceHeight = available.height();
    // Without tracking, Qt sends moves just while a button is held, and the hover rectangle would
    // not follow a free pointer.
    setMouseTracking(true);
}

KtRoamingThumbnailWidget::~KtRoamingThumbnailWidget() = default;

void KtRoamingThumbnailWidget::setOverview(const QImage& picture, double sceneWidth, double sceneHeight)
{
    m_picture = picture;
    m_sceneWidth = std::round(sceneWidth);
    m_sceneHeight = std::round(sceneHeight);
    // isNull needs both sides to be zero. A 0 x 50 rectangle has right edge -1, so it is neither
    // null nor valid and takes the branch below.
    const bool valid = m_viewRect.right() >= m_viewRect.left() && m_viewRect.bottom() >= m_viewRect.top();
    if (m_viewRect.isNull() || valid) {
        m_viewRect = QRect(0, 0, width(), height());
    } else {
        // An inverted rectangle becomes the part of the widget that the new scene size leaves,
        // around its old centre.
        const QPoint centrePoint((m_viewRect.left() + m_viewRect.right()) / 2,
                                 (m_viewRect.top() + m_viewRect.bottom()) / 2);
        // With a widget 200 wide, a reference width of 1920 and a scene width of 3840 the ratio is
        // 2, so w becomes 100.
        const int w = static_cast<int>(width() / (m_sceneWidth / m_referenceWidth));
        const int h = static_cast<int>(height() / (m_sceneHeight / m_referenceHeight));
        m_viewRect = QRect(0, 0, w, h);
        centre(m_viewRect, centrePoint.x(), centrePoint.y());
    }
    m_hoverRect = m_viewRect;
    update();
}

void KtRoamingThumbnailWidget::moveHoverCenter(int x, int y)
{
    centre(m_hoverRect, x, y);
}

void KtRoamingThumbnailWidget::moveViewCenter(int x, int y)
{
    centre(m_viewRect, x, y);
}

void KtRoamingThumbnailWidget::emitSceneRect()
{
    const double sx = m_sceneWidth / m_referenceWidth;
    const double sy = m_sceneHeight / m_referenceHeight;
    // The + 1 counts the last pixel: edges 0 and 99 with a factor of 2 give a width of 200, not
    // 198.
    emit changeViewRect(QRectF(m_viewRect.left() * sx, m_viewRect.top() * sy,
                               (m_viewRect.right() - m_viewRect.left() + 1) * sx,
                               (m_viewRect.bottom() - m_viewRect.top() + 1) * sy));
}

void KtRoamingThumbnailWidget::mousePressEvent(QMouseEvent* event)
{
    // A press of another button also moves the view and emits, but just the left one arms
    // dragging.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    m_mouseState = Pressed;
    const QPoint at = event->localPos().toPoint();
    moveViewCenter(at.x(), at.y());
    emitSceneRect();
}

void KtRoamingThumbnailWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if ((event->buttons() & Qt::LeftButton) && m_pressed) {
        // Positions outside the widget are taken as they are.
        m_mouseState = Dragging;
        moveHoverCenter(at.x(), at.y());
        moveViewCenter(at.x(), at.y());
        emitSceneRect();
    } else {
        m_mouseState = Hovering;
        moveHoverCenter(at.x(), at.y());
    }
    update();
}

void KtRoamingThumbnailWidget::mouseReleaseEvent(QMouseEvent*)
{
    // The release of any button ends the drag; moves with the left button still down then count as
    // hovering.
    m_pressed = false;
    m_mouseState = Idle;
}

void KtRoamingThumbnailWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The scaled picture covers the widget and the excess is cut off at the right or bottom: 400 x
    // 200 in a 100 x 100 widget becomes 200 x 100 and shows its left half.
    painter.drawImage(0, 0, m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}
