#include "KtProtractorWidget.h"

#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include "platform/messages/ToolLinkPayload.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {

constexpr char kResetSvg[] = ":/images/resetTool.svg";
constexpr char kSectorSvg[] = ":/images/sector.svg";
constexpr char kResizeSvg[] = ":/images/resizeTool.svg";
constexpr char kArmSvg[] = ":/images/angleMarker.svg";
constexpr char kArmCursorPng[] = ":/images/drawCompass.png";

constexpr int kDefaultSide = 500;
constexpr int kMinimumSide = 250;
constexpr int kHandlePicture = 25;

// The text centred on `at`, as wide as itself and as high as its font.
void drawCentred(QPainter* painter, const QPointF& at, const QString& text)
{
    const QFontMetricsF metrics(painter->font());
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    painter->drawText(QRectF(at.x() - w / 2, at.y() - h / 2, w, h), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

} // namespace

KtProtractorWidget::KtProtractorWidget(QWidget* parent)
    : KtToolBase(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(available.size());
    // At the primary screen's origin, so that window and overlay coordinates agree.
    move(ToolScreen::primaryGeometry().topLeft());
    const int side = scaleBySingle(kDefaultSide);
    m_protractorSize = QSize(side, side);
    m_protractorPos = QPoint((available.width() - side) / 2, (available.height() - side) / 2);
    m_referenceRadius = side / 2;
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);

    m_closeHandle = makeHandle(QString::fromLatin1(TSCommonResources::kCloseToolSvg));
    connect(m_closeHandle, &QPushButton::clicked, this, [] { ToolProcess::quit(); });
    connect(m_closeHandle, &QPushButton::clicked, this, &KtProtractorWidget::closeButtonClicked);
    m_resetHandle = makeHandle(QString::fromLatin1(kResetSvg));
    connect(m_resetHandle, &QPushButton::clicked, this, &KtProtractorWidget::onReset);
    m_sectorHandle = makeHandle(QString::fromLatin1(kSectorSvg));
    connect(m_sectorHandle, &QPushButton::clicked, this, &KtProtractorWidget::onInsertSector);
    m_resizeHandle = makeHandle(QString::fromLatin1(kResizeSvg));
    m_rotateHandle = makeHandle(QString::fromLatin1(TSCommonResources::kRotateToolSvg));
    m_armHandle = new KtControlButton(this);
    const QImage marker = KtSvgTransformPng::instance()
                              ->toImage(QString::fromLatin1(kArmSvg), QSize(scaleByWidth(40), scaleByHeight(20)))
                              .scaled(wholePixels(0.8 * scaleByWidth(40)), wholePixels(0.8 * scaleByHeight(20)),
                                      Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_armHandle->setImage(marker);
    m_armHandle->resize(marker.width() + 50, marker.height() + 30);
    m_armHandle->show();
    for (KtControlButton* handle : {m_resizeHandle, m_rotateHandle, m_armHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtProtractorWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtProtractorWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtProtractorWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_resetHandle, m_sectorHandle})
        handle->setCursor(arrowCursor());
    m_rotateHandle->setCursor(rotateCursor());
    renewCursors(true);
    watchParent(this);

    // Nothing is drawn on it: the angle goes to the board as a figure of its own.
    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtProtractorWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
    shapeChanged();
}

KtProtractorWidget::~KtProtractorWidget()
{
    m_packets.reset();
    delete m_link;
}

KtControlButton* KtProtractorWidget::makeHandle(const QString& picture)
{
    auto* handle = new KtControlButton(this);
    const int side = scaleBySingle(kHandlePicture);
    handle->setImage(KtSvgTransformPng::instance()->toImage(picture, QSize(side, side)));
    handle->show();
    return handle;
}

void KtProtractorWidget::resetGeometry()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    const int side = scaleBySingle(kDefaultSide);
    m_protractorSize = QSize(side, side);
    m_protractorPos = QPoint((available.width() - side) / 2, (available.height() - side) / 2);
    m_dragging = m_handleActive = false;
    m_referenceRadius = side / 2;
    m_rotationAtPress = m_rotation = m_armAngle = 0;
    m_fontScale = 1;
    shapeChanged();
}

QPoint KtProtractorWidget::centre() const
{
    const int s = side();
    return QPoint((2 * m_protractorPos.x() + s - 1) / 2, (2 * m_protractorPos.y() + s - 1) / 2);
}

QPointF KtProtractorWidget::pointAt(double degrees, double distance) const
{
    const QPoint c = centre();
    const double a = qDegreesToRadians(degrees);
    return QPointF(c.x() + distance * std::cos(a), c.y() - distance * std::sin(a));
}

QTransform KtProtractorWidget::turn() const
{
    const QPoint c = centre();
    return QTransform().translate(c.x(), c.y()).rotate(-m_rotation).translate(-c.x(), -c.y());
}

QRegion KtProtractorWidget::inputShape() const
{
    QPainterPath disc;
    disc.moveTo(centre());
    disc.arcTo(QRectF(m_protractorPos, m_protractorSize), 0, 180);
    disc.closeSubpath();
    return ToolInputRegion::withVisibleChildren(*this, QRegion(disc.toFillPolygon(turn()).toPolygon()));
}

void KtProtractorWidget::renewCursors(bool resizeToo)
{
    if (resizeToo)
        m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), m_rotation));
    m_armHandle->setCursor(turnedCursor(QString::fromLatin1(kArmCursorPng), m_armAngle + m_rotation));
}

void KtProtractorWidget::shapeChanged()
{
    placeControls();
    m_inputRegion.update(*this, inputShape());
    update();
}

// The board program and the angle

void KtProtractorWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtProtractorWidget::onInsertSector()
{
    // Global coordinates: the board maps them, also when the primary screen is not at the origin.
    const QPoint c = centre();
    const QPoint globalCentre = mapToGlobal(c);
    const QPoint rim = mapToGlobal(QPoint(c.x() + side() / 2, c.y()));
    m_link->enqueuePacket(Platform::ToolLink::anglePayload(globalCentre.x(), globalCentre.y(),
                                                           rim.x() - globalCentre.x(), m_rotation, m_armAngle));
}

void KtProtractorWidget::onReset()
{
    m_rotationAtPress = m_rotation = 0;
    renewCursors(true);
    shapeChanged();
}

// Moving the protractor by its body

void KtProtractorWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_lastPoint = event->localPos().toPoint();
    }
}

void KtProtractorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint at = event->localPos().toPoint();
        m_protractorPos += at - m_lastPoint;
        m_lastPoint = at;
        shapeChanged();
        return;
    }
    setCursor(moveCursor());
    update(inputShape().boundingRect());
}

void KtProtractorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

// The handles

void KtProtractorWidget::onControlMousePressed(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_armHandle)
        return;
    m_handleActive = true;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        m_handlePoint = turn().inverted().map(at);
    } else {
        m_handlePoint = at;
        if (handle == m_rotateHandle)
            m_rotationAtPress = m_rotation;
    }
}

void KtProtractorWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!m_handleActive || (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_armHandle))
        return;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    const QPoint c = centre();
    if (handle == m_resizeHandle) {
        const QPoint p = turn().inverted().map(at);
        const int dx = p.x() - m_handlePoint.x();
        const int minimum = scaleBySingle(kMinimumSide);
        if (side() + 2 * dx < minimum) {
            m_protractorPos = QPoint(c.x() - minimum / 2 + 1, c.y() - minimum / 2 + 1);
            m_protractorSize = QSize(minimum, minimum);
        } else {
            m_protractorPos -= QPoint(dx, dx);
            m_protractorSize += QSize(2 * dx, 2 * dx);
        }
        m_handlePoint = p;
        m_fontScale = (side() / 2) / m_referenceRadius;
    } else if (handle == m_rotateHandle) {
        m_pressLine = QLineF(c, m_handlePoint);
        m_currentLine = QLineF(c, at);
        m_rotation = m_rotationAtPress + m_pressLine.angleTo(m_currentLine);
        if (m_rotation > 180)
            m_rotation -= 360;
    } else {
        m_pressLine = QLineF(c, m_handlePoint);
        m_currentLine = QLineF(c, at);
        const double turned = m_armAngle + m_pressLine.angleTo(m_currentLine);
        const double within = turned - wholePixels(turned / 360) * 360;
        const int degrees = wholePixels(within) % 360;
        // Past the 180-degree end the arm stops there; below the 0-degree end it stays at 0.
        m_armAngle = degrees > 270 ? 0 : degrees > 179 ? 180 : within;
        m_handlePoint = at;
    }
    shapeChanged();
}

void KtProtractorWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_armHandle)
        return;
    m_handleActive = false;
    if (handle == m_rotateHandle)
        renewCursors(true);
    else if (handle == m_armHandle)
        renewCursors(false);
    shapeChanged();
}

// Painting

void KtProtractorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(turn());
    painter.setFont(scaledFont(QStringLiteral("Arial"), 10, 50, false));
    painter.setPen(QPen(outlineColor(), 1, Qt::SolidLine));
    const QPoint c = centre();
    QRadialGradient body(c, side() / 2, c);
    body.setColorAt(0, shadeColor());
    body.setColorAt(1, lightColor());
    painter.setBrush(body);
    painter.drawPie(QRect(m_protractorPos, m_protractorSize), 0, 2880);
    drawGraduation(&painter);
    placeControls();
    drawMeasuringArm(&painter);
    painter.restore();
    m_inputRegion.update(*this, inputShape());
}

void KtProtractorWidget::drawGraduation(QPainter* painter)
{
    const QPoint c = centre();
    const int r = side() / 2;
    const qreal half = r / 2.0;
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(QRectF(c.x() - half, c.y() - half, r, r), 0, 2880);
    const int longTick = qMax(15, wholePixels(r / 10.0));
    const int mediumTick = qMax(10, wholePixels(r / 20.0));
    const int shortTick = qMax(5, wholePixels(r / 40.0));
    const QFont font = painter->font();
    QFont outerFont = font;
    outerFont.setPointSizeF(font.pointSizeF() * m_fontScale * 1.2);
    QFont innerFont = font;
    innerFont.setPointSizeF(font.pointSizeF() * m_fontScale);
    for (int i = 1; i < 180; ++i) {
        const int h = i % 10 == 0 ? longTick : i % 5 == 0 ? mediumTick : shortTick;
        if (i == 90)
            painter->drawLine(QPointF(c), pointAt(90, longTick));
        painter->drawLine(pointAt(i, r) + QPointF(0, 1), pointAt(i, r - h) + QPointF(0, 1));
        painter->drawLine(pointAt(i, half), pointAt(i, half + h));
        if (i % 10 != 0)
            continue;
        painter->setFont(outerFont);
        drawCentred(painter, pointAt(i, r - 1.5 * h), QString::number(i));
        painter->setFont(innerFont);
        drawCentred(painter, pointAt(i, half + 1.5 * h), QString::number(180 - i));
        painter->setFont(font);
    }
}

void KtProtractorWidget::drawMeasuringArm(QPainter* painter)
{
    const QPoint c = centre();
    const int r = side() / 2;
    const qreal length = 1.1 * r + 3 * singleScale();
    painter->drawLine(QPointF(c), pointAt(m_armAngle, length));
    painter->drawArc(QRectF(c.x() - r / 8.0, c.y() - r / 8.0, r / 4.0, r / 4.0), 0, wholePixels(16 * m_armAngle));
    if (m_armAngle == 0)
        return;
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * m_fontScale * 1.2);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    const double direction = m_armAngle < 45 ? 90 : m_armAngle / 2;
    drawCentred(painter, pointAt(direction, r / 4.0), QStringLiteral("%1°").arg(m_armAngle, 0, 'f', 1));
}

void KtProtractorWidget::placeControls()
{
    const int r = side() / 2;
    auto place = [&](KtControlButton* handle, double distance, double degrees, double pictureAngle) {
        // Placed in window coordinates: the direction carries the rotation.
        const QPoint c = centre();
        const double a = qDegreesToRadians(degrees);
        const int x = wholePixels(c.x() + distance * std::cos(a)) - handle->width() / 2;
        const int y = wholePixels(c.y() - distance * std::sin(a)) - handle->height() / 2;
        handle->move(x, y);
        handle->setAngle(pictureAngle);
    };
    place(m_closeHandle, 0.8 * r, m_rotation + 180, m_rotation);
    place(m_resetHandle, 0.4 * r, m_rotation + 180, m_rotation);
    place(m_sectorHandle, 0.4 * r, m_rotation, m_rotation);
    place(m_rotateHandle, 0.75 * r, m_rotation + 50, m_rotation);
    place(m_resizeHandle, 0.75 * r, m_rotation, m_rotation);
    place(m_armHandle, 1.1 * r + 3 * singleScale(), m_rotation + m_armAngle, m_rotation + m_armAngle);
}
