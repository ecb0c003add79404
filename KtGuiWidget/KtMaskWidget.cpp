/*
 * A left press records where the window was grabbed, a move with the button held drags the window
 * if it is movable, and a release emits the click if no such move came between. The private struct
 * carries this state from one event to the next.
 */
#include "KtMaskWidget.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

struct KtMaskWidget::Private
{
    QPixmap picture;
    QPoint grabOffset;
    bool pressed = false;
    bool movable = false;
};

KtMaskWidget::KtMaskWidget(QPixmap picture, bool movable, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->picture = picture;
    d->movable = movable;
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(picture.size());
    // Cuts the window to the picture's shape, so presses outside it go to whatever lies beneath.
    setMask(picture.mask());
}

KtMaskWidget::~KtMaskWidget() = default;

void KtMaskWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->pressed = true;
    // Grabbing at (110, 60) a window placed at (100, 50) stores (10, 10). Moving the pointer to
    // (130, 65) then puts the window at (120, 55) and reports a step of (20, 5).
    d->grabOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void KtMaskWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        raise();
        return;
    }
    d->pressed = false;  // a drag is never a click
    if (d->movable) {
        const QPoint before = pos();
        move(event->globalPos() - d->grabOffset);
        // The position is read again after the move, so the step is the one the window reports.
        emit moveDistance(pos() - before);
    }
    event->accept();
}

void KtMaskWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && d->pressed) {
        d->pressed = false;
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void KtMaskWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, d->picture);
}
