#include "KtTriangleWidget.h"

#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "OverlayFigures.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr char kHFlipSvg[] = ":/images/hflipTool.svg";
constexpr char kVFlipSvg[] = ":/images/vflipTool.svg";

constexpr int kDefaultWidth = 550;
constexpr int kDefaultHeight = 280;
constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 250;
constexpr int kInset = 70;
constexpr int kStripDepth = 20;
constexpr int kHandlePicture = 25;
constexpr double kTipLength = 30;

int byWidth(int value)
{
    return wholePixels(value * widthScale());
}

int byHeight(int value)
{
    return wholePixels(value * heightScale());
}

} // namespace

KtTriangleWidget::KtTriangleWidget(QWidget* parent)
    : KtToolBase(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    placeWindow();
    const int side = ToolScreen::primaryAvailableGeometry().width();
    m_width = byWidth(kDefaultWidth);
    m_height = byHeight(kDefaultHeight);
    m_left = (side - m_width) / 2;
    m_top = (side - m_height) / 2;
    setAttribute(Qt::WA_TranslucentBackground);
    // The square window reaches above and below the screen: a window manager would move it back.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);

    m_closeHandle = makeHandle(QString::fromLatin1(TSCommonResources::kCloseToolSvg));
    connect(m_closeHandle, &QPushButton::clicked, this, [] { ToolProcess::quit(); });
    connect(m_closeHandle, &QPushButton::clicked, this, &KtTriangleWidget::closeButtonClicked);
    m_hFlipHandle = makeHandle(QString::fromLatin1(kHFlipSvg));
    connect(m_hFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onHFlipBtnClicked);
    m_vFlipHandle = makeHandle(QString::fromLatin1(kVFlipSvg));
    connect(m_vFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onVFlipBtnClicked);
    m_rotateHandle = makeHandle(QString::fromLatin1(TSCommonResources::kRotateToolSvg));
    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle = makeHandle(QString::fromLatin1(TSCommonResources::kMoveToolSvg));
    m_moveHandle->setCursor(moveCursor());
    for (KtControlButton* handle : {m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtTriangleWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtTriangleWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtTriangleWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_hFlipHandle, m_vFlipHandle})
        handle->setCursor(arrowCursor());

    rebuildShape();
    placeHandles();
    updateResizeCursors();

    // Shown before the ruler, so that the ruler lies above it.
    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtTriangleWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtTriangleWidget::~KtTriangleWidget()
{
    m_packets.reset();
    delete m_link;
}

KtControlButton* KtTriangleWidget::makeHandle(const QString& picture)
{
    auto* handle = new KtControlButton(this);
    const int side = scaleBySingle(kHandlePicture);
    handle->setImage(KtSvgTransformPng::instance()->toImage(picture, QSize(side, side)));
    handle->show();
    return handle;
}

void KtTriangleWidget::placeWindow()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(available.width(), available.width());
    // From the primary screen's origin, where the overlay lies too.
    move(ToolScreen::primaryGeometry().topLeft() + QPoint(0, (available.height() - available.width()) / 2));
}

void KtTriangleWidget::resetGeometry()
{
    const int side = ToolScreen::primaryAvailableGeometry().width();
    m_width = byWidth(kDefaultWidth);
    m_height = byHeight(kDefaultHeight);
    m_left = (side - m_width) / 2;
    m_top = (side - m_height) / 2;
    const QSize size = this->size();
    placeWindow();
    resize(size);
    m_orientation = 2;
    m_angle = 0;
    m_pressed = m_handleHeld = m_widthResizeArmed = m_heightResizeArmed = m_lineGesture = false;
    m_drawingStrip = QRect();
    m_transform = m_inverse = QTransform();
    rebuildShape();
    placeHandles();
    updateResizeCursors();
    shapeChanged();
}

int KtTriangleWidget::dirX() const
{
    return m_orientation == 0 || m_orientation == 2 ? 1 : -1;
}

int KtTriangleWidget::dirY() const
{
    return m_orientation == 0 || m_orientation == 1 ? 1 : -1;
}

QPointF KtTriangleWidget::pivotPoint() const
{
    return QPointF(m_p1.x() + dirX() * (m_margin + m_halfMargin), m_p1.y());
}

void KtTriangleWidget::rebuildShape()
{
    const int right = m_left + m_width - 1;
    const int bottom = m_top + m_height - 1;
    const double w = m_width;
    const double h = m_height;
    switch (m_orientation) {
    case 0:
        m_p1 = QPointF(m_left, bottom), m_p0 = QPointF(m_left, m_top), m_p2 = QPointF(right, bottom);
        break;
    case 1:
        m_p1 = QPointF(right, bottom), m_p0 = QPointF(right, m_top), m_p2 = QPointF(m_left, bottom);
        break;
    case 2:
        m_p1 = QPointF(m_left, m_top), m_p0 = QPointF(m_left, bottom), m_p2 = QPointF(right, m_top);
        break;
    default:
        m_p1 = QPointF(right, m_top), m_p0 = QPointF(right, bottom), m_p2 = QPointF(m_left, m_top);
        break;
    }

    const int depth = scaleBySingle(kStripDepth);
    const QPointF stripCorner = m_orientation == 0 ? m_p1
                                : m_orientation == 1 ? m_p2
                                : m_orientation == 2 ? m_p1 - QPointF(0, depth)
                                                     : m_p2 - QPointF(0, depth);
    m_drawingStrip = QRect(stripCorner.toPoint(), QSize(m_width - 1, depth));

    m_hypotenuse = std::sqrt(w * w + h * h);
    const double c = m_hypotenuse;
    const int d = byWidth(kInset);
    const double e = d * (h + c) / w;
    const double f = d * (w + c) / h;
    switch (m_orientation) {
    case 0:
        m_q0 = QPointF(m_left + d, wholePixels(m_top + e)), m_q1 = QPointF(m_left + d, bottom - d);
        m_q2 = QPointF(wholePixels(right - f), bottom - d);
        break;
    case 1:
        m_q0 = QPointF(right - d, wholePixels(m_top + e)), m_q1 = QPointF(right - d, bottom - d);
        m_q2 = QPointF(wholePixels(m_left + f), bottom - d);
        break;
    case 2:
        m_q0 = QPointF(m_left + d, wholePixels(bottom - e)), m_q1 = QPointF(m_left + d, m_top + d);
        m_q2 = QPointF(wholePixels(right - f), m_top + d);
        break;
    default:
        m_q0 = QPointF(right - d, wholePixels(bottom - e)), m_q1 = QPointF(right - d, m_top + d);
        m_q2 = QPointF(wholePixels(m_left + f), m_top + d);
        break;
    }
    // From the opening's corner at Q2 across the band to the hypotenuse.
    m_hypotenuseFoot = QPointF(wholePixels(m_q2.x() + dirX() * d * h / c), wholePixels(m_q2.y() - dirY() * d * w / c));

    const double tip = kTipLength * widthScale();
    m_tipP2 = QPolygonF({m_p2, m_p2 + tip * (m_p1 - m_p2) / w, m_p2 + tip * (m_p0 - m_p2) / c});
    m_tipP0 = QPolygonF({m_p0, m_p0 + tip * (m_p1 - m_p0) / h, m_p0 + tip * (m_p2 - m_p0) / c});
}

void KtTriangleWidget::placeHandles()
{
    const int m = byWidth(kInset);
    const double k = m * (m_width + m_hypotenuse) / m_height;
    const int right = m_left + m_width - 1;
    const int bottom = m_top + m_height - 1;
    const bool rightAngleLeft = dirX() > 0;
    const bool rightAngleBottom = dirY() > 0;
    auto place = [&](KtControlButton* handle, double x, double y) {
        const int bw = handle->width();
        const int bh = handle->height();
        const QPointF centre = m_transform.map(QPointF(x + bw / 2, y + bh / 2));
        handle->setAngle(m_angle);
        handle->move((centre - QPointF(bw / 2, bh / 2)).toPoint());
    };
    // The column of close, flip and move handles in the band along the vertical leg.
    const QList<KtControlButton*> column = {m_closeHandle, m_hFlipHandle, m_vFlipHandle, m_moveHandle};
    for (int row = 0; row < column.size(); ++row) {
        KtControlButton* handle = column[row];
        const int bw = handle->width();
        const int bh = handle->height();
        const double x = rightAngleLeft ? m_left + m - bw : right - m;
        const double y = rightAngleBottom ? bottom - m - (row + 1) * bh : m_top + m + row * bh;
        place(handle, x, y);
    }
    // The rotate handle at the opening's corner near the end of the graduated leg.
    const int bw = m_rotateHandle->width();
    place(m_rotateHandle, rightAngleLeft ? right - k : m_left + k - bw, rightAngleBottom ? bottom - m : m_top + m);
}

void KtTriangleWidget::updateResizeCursors()
{
    const int right = m_left + m_width - 1;
    const int bottom = m_top + m_height - 1;
    const QPointF topLeft = m_transform.map(QPoint(m_left, m_top));
    const double a1 = QLineF(topLeft, m_transform.map(QPoint(right, m_top))).angle();
    const double a2 = QLineF(topLeft, m_transform.map(QPoint(m_left, bottom))).angle();
    m_widthCursor = turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), a1);
    m_heightCursor = turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), a2);
}

QRegion KtTriangleWidget::inputShape() const
{
    // The body without its opening, and the drawing strip along the graduated edge.
    const QRegion shape = QRegion(m_transform.map(corners()).toPolygon())
                          - QRegion(m_transform.map(opening()).toPolygon())
                          + QRegion(m_transform.mapToPolygon(m_drawingStrip));
    return ToolInputRegion::withVisibleChildren(*this, shape);
}

void KtTriangleWidget::shapeChanged()
{
    m_inputRegion.update(*this, inputShape());
    update();
}

// Commands of the board program

void KtTriangleWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtTriangleWidget::hideTool()
{
    if (m_lineGesture)
        sendLine();
    m_lineGesture = false;
    // The overlay stays: a line being taken over by the board stays in view.
    setVisible(false);
}

void KtTriangleWidget::setPenWidth(int width)
{
    m_overlay->setPenWidth(width);
}

void KtTriangleWidget::setPenColor(const QColor& colour)
{
    m_overlay->setColor(colour);
}

void KtTriangleWidget::clearDrawn()
{
    m_overlay->clearLines();
}

void KtTriangleWidget::sendLine()
{
    m_link->enqueuePacket(OverlayFigures::linePacket(*m_overlay));
}

// The pointer on the ruler

QPointF KtTriangleWidget::edgeProjection(const QPoint& pointer) const
{
    const QPoint local = m_inverse.map(pointer);
    const int offset = qAbs(m_inverse.map(QPoint(2, 0)).x() - m_inverse.map(QPoint(0, 0)).x());
    const int bottom = m_top + m_height - 1;
    const QPoint onEdge(local.x(), dirY() > 0 ? bottom + 1 + offset : m_top - offset);
    return m_overlay->mapFromGlobal(mapToGlobal(m_transform.map(onEdge)));
}

void KtTriangleWidget::hover(const QPoint& pointer)
{
    const QPointF local = m_inverse.map(QPointF(pointer));
    if (m_tipP2.containsPoint(local, Qt::OddEvenFill)) {
        m_widthResizeArmed = true;
        m_heightResizeArmed = false;
        updateResizeCursors();
        setCursor(m_widthCursor);
        update();
    } else if (m_tipP0.containsPoint(local, Qt::OddEvenFill)) {
        m_heightResizeArmed = true;
        m_widthResizeArmed = false;
        updateResizeCursors();
        setCursor(m_heightCursor);
        update();
    } else {
        m_widthResizeArmed = m_heightResizeArmed = false;
        setCursor(Qt::CrossCursor);
        m_drawingHover = true;
    }
    m_lineGesture = false;
}

void KtTriangleWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->localPos().toPoint();
        // Decided at the press itself, for a touch press comes without a hover before it.
        hover(at);
        m_lineStart = edgeProjection(at);
        // Every press on the drawing area begins its own line: otherwise the release would send
        // an earlier, cleared line, or one at the screen's corner. A press on a tip resizes and
        // draws nothing.
        m_lineGesture = !m_widthResizeArmed && !m_heightResizeArmed;
        if (m_lineGesture)
            m_overlay->beginLine(m_lineStart, m_lineStart);
        m_pressed = true;
        m_lastPointer = at;
    }
    QWidget::mousePressEvent(event);
}

void KtTriangleWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (!m_pressed) {
        hover(at);
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!m_widthResizeArmed && !m_heightResizeArmed) {
        m_lineGesture = true;
        m_overlay->setLine(m_lineStart, edgeProjection(at));
    } else {
        const QPointF last = m_inverse.map(QPointF(m_lastPointer));
        const QPointF now = m_inverse.map(QPointF(at));
        if (m_widthResizeArmed) {
            int delta = wholePixels(dirX() > 0 ? now.x() - last.x() : last.x() - now.x());
            if (m_width + delta < byWidth(kMinimumWidth))
                delta = byWidth(kMinimumWidth) - m_width;
            if (dirX() < 0)
                m_left -= delta;
            m_width += delta;
        } else {
            int delta = wholePixels(dirY() > 0 ? last.y() - now.y() : now.y() - last.y());
            if (m_height + delta < byHeight(kMinimumHeight))
                delta = byHeight(kMinimumHeight) - m_height;
            if (dirY() > 0)
                m_top -= delta;
            m_height += delta;
        }
        rebuildShape();
    }
    m_lastPointer = at;
    placeHandles();
    shapeChanged();
    QWidget::mouseMoveEvent(event);
}

void KtTriangleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (m_lineGesture)
            sendLine();
        m_lineGesture = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void KtTriangleWidget::leaveEvent(QEvent* event)
{
    m_drawingHover = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtTriangleWidget::onControlMousePressed(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handleHeld = true;
    m_moveDragPoint = event->screenPos().toPoint();
    if (handle == m_rotateHandle) {
        m_rotateDragPoint = handle->mapToParent(event->localPos().toPoint());
        handle->setAttribute(Qt::WA_MouseTracking);
    }
}

void KtTriangleWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!m_handleHeld || (handle != m_rotateHandle && handle != m_moveHandle))
        return;
    if (handle == m_rotateHandle) {
        const QPoint at = handle->mapToParent(event->localPos().toPoint());
        const QPointF pivot = m_transform.map(pivotPoint());
        const double step = QLineF(pivot, m_rotateDragPoint).angleTo(QLineF(pivot, at));
        m_angle += step;
        // Turned about the pivot on its local side, so the ruler turns on the screen as the
        // handle moved about it.
        const QPointF p = pivotPoint();
        m_transform.translate(p.x(), p.y());
        m_transform.rotate(-step);
        m_transform.translate(-p.x(), -p.y());
        m_inverse = m_transform.inverted();
        placeHandles();
        m_rotateDragPoint = at;
    } else {
        const QPoint screen = event->screenPos().toPoint();
        move(pos() + screen - m_moveDragPoint);
        m_moveDragPoint = screen;
    }
    shapeChanged();
}

void KtTriangleWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handleHeld = false;
    if (handle == m_rotateHandle)
        handle->setAttribute(Qt::WA_MouseTracking, false);
    setAttribute(Qt::WA_MouseTracking);
    shapeChanged();
}

void KtTriangleWidget::onHFlipBtnClicked()
{
    static const int mirrored[] = {1, 0, 3, 2};
    m_orientation = mirrored[m_orientation];
    rebuildShape();
    placeHandles();
    shapeChanged();
}

void KtTriangleWidget::onVFlipBtnClicked()
{
    static const int mirrored[] = {2, 3, 0, 1};
    m_orientation = mirrored[m_orientation];
    rebuildShape();
    placeHandles();
    shapeChanged();
}

// Painting

QVector<TriangleTick> KtTriangleWidget::ticks() const
{
    const QFontMetricsF metrics{scaledFont(font())};
    const QPointF p = pivotPoint();
    const double kw = widthScale();
    const double kh = heightScale();
    const double w = m_width;
    const double h = m_height;
    const int right = m_left + m_width - 1;
    const int count = (m_width - 2 * m_margin - 2 * m_halfMargin) / m_pixelsPerMm;
    QVector<TriangleTick> marks;
    for (int i = 0; i < count / kw; ++i) {
        TriangleTick tick;
        tick.x = wholePixels(kw * i * m_pixelsPerMm * dirX() + p.x());
        tick.length = wholePixels((i % 10 == 0 ? 15 : i % 5 == 0 ? 10 : 5) * kh);
        const double toCorner = dirX() > 0 ? right - tick.x : tick.x - m_left;
        const double hypotenuseY = p.y() - dirY() * (h / w) * toCorner;
        if (dirY() > 0 ? p.y() - tick.length <= hypotenuseY : hypotenuseY <= p.y() + tick.length)
            break;
        if (i % 10 == 0) {
            tick.centimetre = i / 10;
            const QString text = QString::number(tick.centimetre);
            const double tw = metrics.horizontalAdvance(text);
            const double th = metrics.tightBoundingRect(text).height();
            const int ly = dirY() > 0 ? wholePixels(p.y() - 5 - 15 * kh - (th + 5)) : wholePixels(p.y() + 5 + 15 * kh);
            const int r = wholePixels(tick.x + tw / 2);
            bool inside = false;
            switch (m_orientation) {
            case 0:
                inside = p.y() - (w + p.x() - r) * h / w <= ly;
                break;
            case 1:
                inside = p.y() - (r - tw - m_left) * h / w <= ly;
                break;
            case 2:
                inside = (w + p.x() - r) * h / w + p.y() >= ly + th + 5;
                break;
            default:
                inside = (r - tw - m_left) * h / w + p.y() >= ly + th + 5;
                break;
            }
            if (inside)
                tick.label = QRect(wholePixels(tick.x - tw / 2), ly, wholePixels(tw), wholePixels(th + 5));
        }
        marks.append(tick);
    }
    return marks;
}

void KtTriangleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(m_transform);
    painter.fillRect(m_drawingStrip, inputBandColor());
    painter.setPen(Qt::NoPen);
    auto band = [&](const QPolygonF& shape, const QPointF& from, const QPointF& to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0, lightColor());
        gradient.setColorAt(1, shadeColor());
        painter.setBrush(gradient);
        painter.drawPolygon(shape, Qt::OddEvenFill);
    };
    band(QPolygonF({m_p0, m_q0, m_q1, m_p1}), QPointF(m_p0.x(), 0), QPointF(m_q0.x(), 0));
    band(QPolygonF({m_p1, m_q1, m_q2, m_p2}), QPointF(0, m_p1.y()), QPointF(0, m_q1.y()));
    band(QPolygonF({m_p2, m_q2, m_q0, m_p0}), m_hypotenuseFoot, m_q2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outlineColor(), 1));
    painter.drawPolygon(corners());
    painter.drawPolygon(opening());
    drawGraduation(&painter);
    painter.setBrush(QColor(0, 0, 0, 255));
    painter.drawPolygon(m_tipP2);
    painter.drawPolygon(m_tipP0);
    painter.restore();
    m_inputRegion.update(*this, inputShape());
}

void KtTriangleWidget::drawGraduation(QPainter* painter)
{
    painter->setFont(scaledFont(font()));
    const QPointF p = pivotPoint();
    for (const TriangleTick& tick : ticks()) {
        painter->drawLine(tick.x, wholePixels(p.y()), tick.x, wholePixels(p.y() - dirY() * tick.length));
        if (!tick.label.isEmpty())
            painter->drawText(tick.label, Qt::AlignVCenter, QString::number(tick.centimetre));
    }
}
