/*
 * Draws one of two faces and turns left presses into signals, both steered by the same flags. The
 * setters store a value and schedule a repaint; paintEvent and mousePressEvent then read it. The
 * hit areas repeat the painted offsets as plain numbers, so a change to the geometry has to be
 * made in both handlers.
 */
#include "KtWidgetwithDelete.h"

#include <QMetaType>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBadgeSize = 16;  // the delete badge covers (0, 0) to (15, 15)

// Roundness in percent as QPainterPath::addRoundRect took it, chosen so that the corners are
// circular with a radius of 20 % of the shorter side.
QPainterPath roundedTile(const QRect& rect)
{
    // A 37 by 12 rectangle gives rx = 12 * 20 / 37 = 6 and ry = 20 percent, which are nearly equal
    // lengths in pixels. The qMax calls prevent a division by zero for an empty rectangle.
    const int w = rect.width();
    const int h = rect.height();
    int rx = 20;
    int ry = 20;
    if (w > h)
        rx = h * 20 / qMax(w, 1);
    else
        ry = w * 20 / qMax(h, 1);
    QPainterPath path;
    path.addRoundedRect(rect, rx, ry, Qt::RelativeSize);
    return path;
}

QPen whitePen(int width)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

struct KtWidgetwithDelete::Private
{
    QColor tileColor;
    bool addMode = false;
    bool deletable = true;
};

KtWidgetwithDelete::KtWidgetwithDelete(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    // The registered name lets queued connections carry the QWidget* argument of the signals.
    qRegisterMetaType<QWidget*>("QWidget*");
    setMouseTracking(true);
    setMinimumSize(45, 20);
}

KtWidgetwithDelete::~KtWidgetwithDelete() = default;

void KtWidgetwithDelete::setTileColor(const QColor& color)
{
    d->tileColor = color;
    update();
}

void KtWidgetwithDelete::setAddMode(bool addMode)
{
    d->addMode = addMode;
    update();
}

void KtWidgetwithDelete::setDeletable(bool deletable)
{
    d->deletable = deletable;
    update();
}

void KtWidgetwithDelete::mousePressEvent(QMouseEvent* event)
{
    // The base class's press handling is not called.
    if (event->button() != Qt::LeftButton)
        return;
    const int x = event->pos().x();
    const int y = event->pos().y();
    if (d->addMode) {
        if (x > 4 && y > 8)
            emit addSignal(parentWidget());
        return;
    }
    // The badge is tested first because it overlaps the tile: a press at (12, 12) deletes on a
    // deletable tile and clicks on any other.
    if (d->deletable && x <= kBadgeSize - 1 && y <= kBadgeSize - 1) {
        emit deleteSignal(parentWidget());
        return;
    }
    if (x > 8 && y > 8)
        emit clickSignal();
}

void KtWidgetwithDelete::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(Qt::NoPen);

    if (d->addMode) {
        painter.fillPath(roundedTile(QRect(4, 8, w - 8, h - 8)), Qt::gray);
        painter.restore();
        painter.setPen(whitePen(3));
        // The added 4 is half the top margin: at height 20 the face spans 8 to 20 and its middle
        // is 10 + 4 = 14.
        const int midY = static_cast<int>(h * 0.5 + 4);
        painter.drawLine(static_cast<int>(w * 0.25), midY, static_cast<int>(w * 0.75), midY);
        const int midX = static_cast<int>(w * 0.5);
        painter.drawLine(midX, static_cast<int>(h * 0.25 + 4), midX, static_cast<int>(h * 0.75 + 4));
        return;
    }

    // Starting at (8, 8) puts the tile's corner at the centre of the 16-pixel badge.
    const QRect tile(8, 8, w - 8, h - 8);
    painter.fillPath(roundedTile(tile), d->tileColor);
    painter.setPen(QPen(QColor(230, 230, 230), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(tile, 20, 20, Qt::RelativeSize);
    if (d->deletable) {
        painter.restore();
        painter.save();
        painter.setPen(Qt::NoPen);
        QPainterPath badge;
        badge.addRoundedRect(QRect(0, 0, kBadgeSize, kBadgeSize), 100, 100, Qt::RelativeSize);
        painter.fillPath(badge, Qt::red);
        painter.restore();
        painter.setPen(whitePen(2));
        // A QRect made from two corner points includes both, so this is 16 by 16 like the badge.
        painter.drawEllipse(QRect(QPoint(0, 0), QPoint(15, 15)));
        painter.drawLine(4, 8, 12, 8);
        return;
    }
    painter.restore();
}
