#include "tools/math/KtControlButton.h"

#include "utils/ScreenScale.h"
#include "widget/KtSvgTransformPng.h"

#include <QIcon>
#include <QImageReader>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QSize naturalSize(const QString& path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() ? size : QSvgRenderer(path).defaultSize();
}

} // namespace

KtControlButton::KtControlButton(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void KtControlButton::setAngle(double angle)
{
    m_angle = angle;
    update();
}

void KtControlButton::setImage(const QImage& image)
{
    m_image = image;
    const int side = int(2 * QLineF(0, 0, image.width() / 2.0, image.height() / 2.0).length());
    resize(side, side);
}

void KtControlButton::loadImage(const QString& path)
{
    QSize size = naturalSize(path);
    const float single = getScreenScaleFactor();
    if (single > 1.0f)
        size = QSize(int(size.width() * single), int(size.height() * single));
    const QPixmap rendered = size.isEmpty() ? QPixmap() : QIcon(path).pixmap(size);
    setImage(rendered.toImage());
}

KtControlButton* KtControlButton::handle(QWidget* parent, const char* picture)
{
    auto* button = new KtControlButton(parent);
    const int side = scaledSingle(25);
    button->setImage(KtSvgTransformPng::instance()->toImage(QString::fromLatin1(picture), QSize(side, side)));
    button->show();
    return button;
}

void KtControlButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int w = width();
    const int h = height();
    const QPointF turnCentre((w - 1) / 2, (h - 1) / 2);
    painter.translate(turnCentre);
    painter.rotate(-m_angle);
    painter.translate(-turnCentre);
    const QPoint corner((w - m_image.width()) / 2, (h - m_image.height()) / 2);
    const QPoint pictureCentre(corner.x() + (m_image.width() - 1) / 2, corner.y() + (m_image.height() - 1) / 2);
    // Covers the whole button at any turn: the translucent window takes the pointer there.
    painter.setBrush(QColor(255, 255, 255, 1));
    painter.drawEllipse(pictureCentre, w, h);
    painter.drawImage(corner, m_image);
}

void KtControlButton::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event);
    QPushButton::mousePressEvent(event);
}

void KtControlButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event);
    QPushButton::mouseMoveEvent(event);
}

void KtControlButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
    QPushButton::mouseReleaseEvent(event);
}
