#include "KtCompasses.h"

#include "GuiUtils.h"
#include "KtBackGroundWidget.h"
#include "KtTcpSocket.h"
#include "OverlayFigures.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QAction>
#include <QCursor>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace {

constexpr char kNeedleLegSvg[] = ":/images/Compass_left.svg";
constexpr char kPenLegSvg[] = ":/images/Compass_right.svg";
constexpr char kHeadSvg[] = ":/images/Compass_head.svg";
constexpr char kPencilPng[] = ":/images/pencil_red.png";

constexpr double kLeg = 345;
constexpr double kInchesPerCentimetre = 0.394;

// Design values on the primary screen's factors, kept real.
double h(double v) { return v * heightScale(); }
double w(double v) { return v * widthScale(); }
double s(double v) { return v * singleScale(); }

QFont labelFont()
{
    return QFont(QStringLiteral("Arial"), 16, QFont::Bold, false);
}

} // namespace

KtCompasses::KtCompasses(QWidget* parent)
    : QWidget(parent)
{
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    // Covers the whole desktop from its origin, where the overlay's screen coordinates start too: a
    // window manager would move or clip a window this large.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setGeometry(ToolScreen::desktopGeometry());

    m_unitMenu = new QMenu(this);
    m_centimetreAction = m_unitMenu->addAction(tr("厘米"));
    m_inchAction = m_unitMenu->addAction(tr("英寸"));
    m_centimetreAction->setCheckable(true);
    m_inchAction->setCheckable(true);
    connect(m_centimetreAction, &QAction::triggered, this, &KtCompasses::on_unitToCentimeter_slot);
    connect(m_inchAction, &QAction::triggered, this, &KtCompasses::on_unitToInch_slot);

    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();
    resetGeometry();

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtCompasses::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtCompasses::~KtCompasses()
{
    m_packets.reset();
    delete m_link;
}

void KtCompasses::resetGeometry()
{
    m_opening = m_rotating = m_drawing = m_pressed = false;
    m_halfAngle = m_rotation = m_rotationAtPress = m_sweep = 0;
    m_radius = 0;
    m_centimetres = true;
    m_centimetreAction->setChecked(true);
    m_inchAction->setChecked(false);
    m_penColor = Qt::black;
    const QRect desktop = ToolScreen::desktopGeometry();
    m_pivot = QPointF(desktop.width() / 2, wholePixels(desktop.height() / 2 + h(kLeg) / 2));
    shapeChanged();
}

// Measures

double KtCompasses::legLength() const
{
    return h(kLeg);
}

double KtCompasses::pixelsToCentimetres(double pixels)
{
    return pixels / (10 * ToolScreen::pixelsPerMillimetre());
}

QString KtCompasses::radiusText() const
{
    if (m_centimetres)
        return QString::number(pixelsToCentimetres(m_radius), 'f', 1) + tr("厘米");
    return QString::number(pixelsToCentimetres(m_radius) * kInchesPerCentimetre, 'f', 1) + tr("英寸");
}

QPointF KtCompasses::rotatePoint(const QPointF& point, const QPointF& centre, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF d = point - centre;
    return QPointF(centre.x() + d.x() * std::cos(a) - d.y() * std::sin(a),
                   centre.y() + d.x() * std::sin(a) + d.y() * std::cos(a));
}

QTransform KtCompasses::bodyFrame() const
{
    return QTransform().translate(m_pivot.x(), m_pivot.y()).rotate(m_rotation);
}

QTransform KtCompasses::needleFrame() const
{
    return QTransform().rotate(m_halfAngle) * bodyFrame();
}

QTransform KtCompasses::penFrame() const
{
    return QTransform().rotate(-m_halfAngle) * bodyFrame();
}

QPointF KtCompasses::headPoint() const
{
    const double a = qDegreesToRadians(90 - 2 * m_halfAngle);
    return QPointF(legLength() * std::cos(a), -legLength() * std::sin(a));
}

QPointF KtCompasses::penTip() const
{
    return bodyFrame().map(QPointF(m_radius, 0));
}

QRectF KtCompasses::needleLegRect() const
{
    return QRectF(-w(30), -legLength(), w(30), legLength());
}

QRectF KtCompasses::penLegRect() const
{
    const QPointF head = headPoint();
    return QRectF(head.x(), head.y(), w(30), legLength());
}

QRectF KtCompasses::headRect() const
{
    const double theta = qDegreesToRadians(m_halfAngle);
    const double lift = m_halfAngle == 0 ? 0 : legLength() * std::sin(theta) / std::tan((M_PI - theta) / 2);
    return QRectF(m_radius / 2 - w(50) / 2, h(40) - legLength() - h(110) + lift, w(50), h(110));
}

QRectF KtCompasses::labelRect() const
{
    const QFontMetricsF metrics(labelFont());
    const QString text = radiusText();
    return QRectF(m_radius + 10, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

QPolygonF KtCompasses::penBand(double from, double to) const
{
    const double theta = qDegreesToRadians(m_halfAngle);
    const QPointF down(std::sin(theta), std::cos(theta));
    const QPointF side = w(30) * QPointF(std::cos(theta), -std::sin(theta));
    const QPointF tip(m_radius, 0);
    const QPointF a = tip - from * down;
    const QPointF b = tip - to * down;
    return bodyFrame().map(QPolygonF({a, b, b + side, a + side}));
}

QPolygonF KtCompasses::needleBand(double from, double to) const
{
    const double theta = qDegreesToRadians(m_halfAngle);
    const QPointF up(std::sin(theta), -std::cos(theta));
    const QPointF side = -w(30) * QPointF(std::cos(theta), std::sin(theta));
    const QPointF a = from * up;
    const QPointF b = to * up;
    return bodyFrame().map(QPolygonF({a, b, b + side, a + side}));
}

QPolygonF KtCompasses::rotatingArea() const
{
    return penBand(h(90) - s(28), h(90));
}

QPolygonF KtCompasses::drawingArea() const
{
    return penBand(0, h(62));
}

QPolygonF KtCompasses::openingArea() const
{
    return penBand(0, legLength() - h(40));
}

QPolygonF KtCompasses::menuArea() const
{
    return needleBand(h(154) - s(28), h(154));
}

QPolygonF KtCompasses::closeArea() const
{
    return needleBand(h(220) - s(28), h(220));
}

QRegion KtCompasses::inputShape() const
{
    QRegion shape;
    shape += QRegion(needleFrame().mapToPolygon(needleLegRect().toAlignedRect()));
    shape += QRegion(penFrame().mapToPolygon(penLegRect().toAlignedRect()));
    shape += QRegion(bodyFrame().mapToPolygon(headRect().toAlignedRect()));
    shape += QRegion(bodyFrame().mapToPolygon(labelRect().toAlignedRect()));
    return shape;
}

void KtCompasses::shapeChanged()
{
    m_inputRegion.update(*this, inputShape());
    update();
}

// Cursors

QCursor KtCompasses::pencilCursor() const
{
    const QImage pencil = Vorin::Common::GuiUtils::adjustHue(QImage(QString::fromLatin1(kPencilPng)), Qt::red,
                                                             m_penColor, 40);
    return QCursor(QPixmap::fromImage(pencil), 4, 16);
}

QCursor KtCompasses::turningCursor() const
{
    return QCursor(QPixmap(QString::fromLatin1(TSCommonResources::kRotateCursorPng)), 16, 16);
}

// Commands of the board program

void KtCompasses::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtCompasses::hideTool()
{
    if (m_drawing)
        finishArc();
    m_drawing = false;
    setVisible(false);
}

void KtCompasses::setPenWidth(int width)
{
    m_overlay->setPenWidth(width);
}

void KtCompasses::setPenColor(const QColor& colour)
{
    m_overlay->setColor(colour);
    on_updateColor_slot(colour);
}

void KtCompasses::clearDrawn()
{
    m_overlay->clearArcs();
}

void KtCompasses::on_unitToCentimeter_slot()
{
    m_centimetreAction->setChecked(true);
    m_inchAction->setChecked(false);
    m_centimetres = true;
    shapeChanged();
}

void KtCompasses::on_unitToInch_slot()
{
    m_centimetreAction->setChecked(false);
    m_inchAction->setChecked(true);
    m_centimetres = false;
    shapeChanged();
}

void KtCompasses::on_updateColor_slot(const QColor& colour)
{
    m_penColor = colour;
    update();
}

void KtCompasses::finishArc()
{
    // A tap draws no arc: the board would turn a span of 0 into a lone "0°" label.
    if (m_overlay->currentArc().spanAngle == 0) {
        m_overlay->clearArcs();
        return;
    }
    m_link->enqueuePacket(OverlayFigures::arcPacket(*m_overlay));
}

// The pointer

void KtCompasses::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
        m_pressPoint = m_lastPoint = at;
        if (rotatingArea().containsPoint(at, Qt::OddEvenFill)) {
            m_rotating = true;
            m_rotationAtPress = m_rotation;
            setCursor(turningCursor());
        } else if (drawingArea().containsPoint(at, Qt::OddEvenFill)) {
            m_rotationAtPress = m_rotation;
            m_sweep = 0;
            m_drawing = true;
            setCursor(pencilCursor());
            const QPoint corner(qRound(m_pivot.x() - m_radius), qRound(m_pivot.y() - m_radius));
            m_overlay->beginArc(m_overlay->mapFromGlobal(mapToGlobal(corner)), m_radius, wholePixels(-m_rotation), 0);
        } else if (openingArea().containsPoint(at, Qt::OddEvenFill)) {
            m_opening = true;
        } else if (menuArea().containsPoint(at, Qt::OddEvenFill)) {
            m_pressed = false;
            m_unitMenu->move(QCursor::pos());
            m_unitMenu->show();
        } else if (closeArea().containsPoint(at, Qt::OddEvenFill)) {
            ToolProcess::quit();
        }
    }
    QWidget::mousePressEvent(event);
}

void KtCompasses::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (rotatingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(turningCursor());
    else if (drawingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(pencilCursor());
    else if (openingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(Qt::SizeHorCursor);
    else if (menuArea().containsPoint(at, Qt::OddEvenFill) || closeArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(Qt::ArrowCursor);
    else if (!m_rotating && !m_drawing && !m_opening)
        setCursor(Qt::SizeAllCursor);

    if (m_pressed) {
        if (m_rotating || m_drawing) {
            const double turned = QLineF(m_pivot, m_pressPoint).angleTo(QLineF(m_pivot, at));
            m_rotation = 360 - turned + m_rotationAtPress;
            if (m_drawing) {
                const double step = QLineF(m_pivot, m_lastPoint).angleTo(QLineF(m_pivot, at));
                if (step < 180)
                    m_sweep += step;
                else if (step > 180)
                    m_sweep += step - 360;
                m_overlay->setArcSpan(wholePixels(m_sweep));
            }
        } else if (m_opening) {
            const QTransform back = bodyFrame().inverted();
            const int opened = wholePixels(back.map(at).x() - back.map(m_lastPoint).x() + m_radius);
            m_radius = qMax(opened, 0);
            if (m_radius > 2 * legLength())
                m_radius = wholePixels(2 * legLength());
            m_halfAngle = qRadiansToDegrees(std::asin((m_radius * 0.5) / legLength()));
        } else {
            m_pivot = QPointF(wholePixels(wholePixels(at.x() - m_lastPoint.x()) + m_pivot.x()),
                              wholePixels(wholePixels(at.y() - m_lastPoint.y()) + m_pivot.y()));
        }
        m_lastPoint = at;
        shapeChanged();
    }
    QWidget::mouseMoveEvent(event);
}

void KtCompasses::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drawing)
        finishArc();
    m_pressed = m_opening = m_rotating = m_drawing = false;
    QWidget::mouseReleaseEvent(event);
}

// Painting

void KtCompasses::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(needleFrame());
    QSvgRenderer(QString::fromLatin1(kNeedleLegSvg)).render(&painter, needleLegRect());
    painter.setTransform(penFrame());
    QSvgRenderer(QString::fromLatin1(kPenLegSvg)).render(&painter, penLegRect());
    const QPointF head = headPoint();
    painter.setPen(QPen(QBrush(QColor(75, 75, 75)), s(2), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_penColor);
    painter.drawRoundedRect(QRectF(head.x() + (w(30) - w(10)) / 2 - w(2), head.y() + legLength() - h(145), w(10),
                                   h(40)),
                            s(5), s(5));
    painter.setTransform(bodyFrame());
    painter.setPen(Qt::NoPen);
    QSvgRenderer(QString::fromLatin1(kHeadSvg)).render(&painter, headRect());
    const QPen radiusPen(QBrush(Qt::blue), 2.0, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
    painter.setPen(radiusPen);
    painter.drawLine(QPointF(0, 0), QPointF(m_radius, 0));
    painter.setFont(labelFont());
    painter.drawText(QPointF(m_radius + 10, 0), radiusText());
    m_inputRegion.update(*this, inputShape());
}
