/*
 * Turns a drag along one axis into a change of the curtain's width. The orientation picks the axis
 * and the sign, the direction flags decide whether a step is let through, the move range clamps
 * it, and the distance really covered is sent with addSize. The widget does not update the flags
 * or the range itself: its user calls updateDirections and setMoveRange as the curtain changes,
 * and until a range is set it is 0 to 0.
 */
#include "Camera/KtResizeWidget.h"

#include "Camera/CameraLog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

KtResizeWidget::KtResizeWidget(const QPixmap& picture, int extentLimit, QWidget* parent)
    : QWidget(parent)
    , m_extentLimit(extentLimit)
    , m_picture(picture)
    , m_shownPicture(picture)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
}

void KtResizeWidget::setRotation(double angle)
{
    // The cast drops the fraction and the remainder keeps its sign, which is why each turn is
    // tested in two forms: 450 gives 90, while -450 gives -90 and counts as 270.
    const int a = static_cast<int>(angle) % 360;
    const QSize size = m_picture.size();
    // Starts from the unturned picture each time, so successive turns neither add up nor blur the
    // image.
    const auto turned = [this](int degrees) {
        return m_picture.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    };
    if (a == 90 || a == -270) {
        m_orientation = Orientation::Turned90;
        m_shownPicture = turned(90);
        resize(size.transposed());
    } else if (a == 180 || a == -180) {
        m_orientation = Orientation::Turned180;
        m_shownPicture = turned(180);
        resize(size);
    } else if (a == 270 || a == -90) {
        m_orientation = Orientation::Turned270;
        m_shownPicture = turned(270);
        resize(size.transposed());
    } else {
        m_orientation = Orientation::Horizontal;
        m_shownPicture = m_picture;
        resize(size);
    }
    update();
}

void KtResizeWidget::updateDirections(int extent)
{
    // Towards growing and towards shrinking, along the handle's own axis.
    bool grow = true;
    // With a limit of 800, an extent of 0 allows only growing, 800 only shrinking, and 300 both.
    bool shrink = true;
    if (extent <= 0)
        shrink = false;
    else if (extent >= m_extentLimit)
        grow = false;
    // Growing points right, down, left or up, following the turn: at Turned180 and full extent,
    // left is barred and right stays open.
    switch (m_orientation) {
    case Orientation::Horizontal: m_right = grow; m_left = shrink; break;
    case Orientation::Turned180: m_left = grow; m_right = shrink; break;
    case Orientation::Turned90: m_down = grow; m_up = shrink; break;
    case Orientation::Turned270: m_up = grow; m_down = shrink; break;
    }
}

void KtResizeWidget::setMoveRange(int minX, int maxX, int minY, int maxY)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
}

bool KtResizeWidget::isHorizontalAxis() const
{
    return m_orientation == Orientation::Horizontal || m_orientation == Orientation::Turned180;
}

void KtResizeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_shownPicture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

void KtResizeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint offset = event->globalPos() - frameGeometry().topLeft();
    m_offsetX = offset.x();
    m_offsetY = offset.y();
    event->accept();
}

void KtResizeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void KtResizeWidget::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(isHorizontalAxis() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    if (!(event->buttons() & Qt::LeftButton)) {
        // Hovering lifts the handle above its siblings, so the next press reaches it.
        raise();
        return;
    }
    const QPoint old = pos();
    const int newX = event->globalPos().x() - m_offsetX;
    const int newY = event->globalPos().y() - m_offsetY;
    qCDebug(lcCamera).nospace() << "ddd.." << QPoint(newX, newY);
    if (isHorizontalAxis()) {
        const int dx = newX - old.x();
        // The flag is checked against the wanted direction before clamping. The inner qMax keeps
        // the upper bound from falling below the lower one, which qBound requires.
        if ((dx < 0 && m_left) || (dx > 0 && m_right))
            move(qBound(m_minX, newX, qMax(m_minX, m_maxX)), old.y());
    } else {
        const int dy = newY - old.y();
        if ((dy < 0 && m_up) || (dy > 0 && m_down))
            move(old.x(), qBound(m_minY, newY, qMax(m_minY, m_maxY)));
    }
    // Read back because the clamp may shorten the step: from 750 towards 790 with a maximum of
    // 760, the change reported is 10, not 40.
    const QPoint now = pos();
    event->accept();
    if (now == old)
        return;
    // Positive means wider whatever the orientation: at Turned180, going from x 300 to 280 gives
    // 20.
    int change = 0;
    switch (m_orientation) {
    case Orientation::Horizontal: change = now.x() - old.x(); break;
    case Orientation::Turned180: change = old.x() - now.x(); break;
    case Orientation::Turned90: change = now.y() - old.y(); break;
    case Orientation::Turned270: change = old.y() - now.y(); break;
    }
    // The change travels as a width even when the handle moves vertically.
    emit addSize(QSize(change, 0));
}
