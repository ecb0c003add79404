/*
 * Turns mouse drags on a full-desktop window into moves, turns, openings and drawn arcs of a pair
 * of compasses. The state is a pivot, a radius and two angles, handed to CompassShape as one value
 * for hit bands, drag results and painting. A press picks the kind of drag by the band it hits,
 * each move applies that drag and goes through shapeChanged(), and the release ends it. An arc is
 * previewed on the overlay while it is drawn, and one packet goes out over the link at the end.
 * Commands arriving on the link pass through the packet handler to the ToolCommands overrides
 * here.
 */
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
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

constexpr char kNeedleLegSvg[] = ":/images/Compass_left.svg";
constexpr char kPenLegSvg[] = ":/images/Compass_right.svg";
constexpr char kHeadSvg[] = ":/images/Compass_head.svg";
constexpr char kPencilPng[] = ":/images/pencil_red.png";

// The leg's length before scaling, used here only to place the needle. On a 1920 x 1080 screen
// both legs laid flat reach 2 * 345 = 690 pixels, the widest radius.
constexpr double kLeg = 345;

} // namespace

KtCompasses::KtCompasses(QWidget* parent)
    : QWidget(parent)
{
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    // Brings moves without a button held, so that the cursor can show what a band does before it
    // is pressed.
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    // Covers the whole desktop from its origin, where the overlay's screen coordinates start too: a
    // window manager would move or clip a window this large.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setGeometry(ToolScreen::desktopGeometry());

    // The actions must exist before resetGeometry() runs below, as it ticks them.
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

    // The handler is made and the signal connected before the link starts, because
    // onReceivePacket_Slot() uses m_packets without a check.
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtCompasses::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtCompasses::~KtCompasses()
{
    // The handler was built on a reference to the link, so it goes first; the link has no parent
    // and is deleted by hand.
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
    // The needle sits half a leg below the middle, which centres the closed legs. For a desktop of
    // 1920 x 1080: 540 + 345 / 2 = 712.5, taken as 712, so the pivot is (960, 712).
    m_pivot = QPointF(desktop.width() / 2, wholePixels(desktop.height() / 2 + scaleByHeight(kLeg) / 2));
    shapeChanged();
}

// Measures: the shape shared with the board's compasses

CompassShape::Compasses KtCompasses::shape() const
{
    // The order must follow the fields of Compasses: the last two are both double, so swapping
    // them would still compile.
    return CompassShape::Compasses{m_pivot, m_radius, m_halfAngle, m_rotation};
}

void KtCompasses::setShape(const CompassShape::Compasses& shape)
{
    m_pivot = shape.pivot;
    m_radius = shape.radius;
    m_halfAngle = shape.halfAngle;
    m_rotation = shape.rotation;
}

double KtCompasses::pixelsToCentimetres(double pixels)
{
    return CompassShape::centimetres(pixels);
}

QString KtCompasses::radiusText() const
{
    return CompassShape::radiusText(m_radius, m_centimetres, tr("厘米"), tr("英寸"));
}

QPointF KtCompasses::rotatePoint(const QPointF& point, const QPointF& centre, double degrees)
{
    return CompassShape::rotatePoint(point, centre, degrees);
}

QPointF KtCompasses::penTip() const
{
    return CompassShape::penTip(shape());
}

// Each band is worked out anew from the current shape, so it follows the compasses during a drag.
QPolygonF KtCompasses::rotatingArea() const
{
    return CompassShape::rotateZone(toolScreenRule(), shape());
}

QPolygonF KtCompasses::drawingArea() const
{
    return CompassShape::drawZone(toolScreenRule(), shape());
}

QPolygonF KtCompasses::openingArea() const
{
    return CompassShape::spreadZone(toolScreenRule(), shape());
}

QPolygonF KtCompasses::menuArea() const
{
    return CompassShape::unitZone(toolScreenRule(), shape());
}

QPolygonF KtCompasses::closeArea() const
{
    return CompassShape::closeZone(toolScreenRule(), shape());
}

QRegion KtCompasses::inputShape() const
{
    return CompassShape::body(toolScreenRule(), shape(), radiusText());
}

// Needed after a change of pivot, radius, angles or unit: the region that takes the pointer has to
// match what is painted, and the radius text is part of it.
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
    // The hot spot (4, 16) is the point of the picture that counts as the pointer's position.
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
    // The arc is sent before the window hides. With m_drawing then cleared, the later button
    // release does not send it a second time.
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

// A sent arc stays on the overlay after finishArc(); this takes it away.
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
    // The colour leaves the outline as it is, so a repaint is enough and the input region stays.
    update();
}

void KtCompasses::finishArc()
{
    // A tap draws no arc: the board would turn a span of 0 into a lone "0°" label.
    if (m_overlay->currentArc().spanAngle == 0) {
        m_overlay->clearArcs();
        return;
    }
    // The packet is read from the overlay's arc, so what is sent is what was previewed.
    m_link->enqueuePacket(OverlayFigures::arcPacket(*m_overlay));
}

// The pointer

void KtCompasses::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press outside the five bands sets no other flag, and mouseMoveEvent() then moves the
        // whole compasses. The bands are tried in order, so where two overlap the earlier one
        // wins.
        m_pressed = true;
        const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
        m_pressPoint = m_lastPoint = at;
        if (rotatingArea().containsPoint(at, Qt::OddEvenFill)) {
            m_rotating = true;
            m_rotationAtPress = m_rotation;
            setCursor(turningCursor());
        } else if (drawingArea().containsPoint(at, Qt::OddEvenFill)) {
            // Drawing or opening: the drag's first pixels tell.
            m_pencilPress.emplace(m_pivot, at, m_radius < 1, scaleByWidth(6));
        } else if (openingArea().containsPoint(at, Qt::OddEvenFill)) {
            m_opening = true;
        } else if (menuArea().containsPoint(at, Qt::OddEvenFill)) {
            // Ends the drag at once, or moves after the menu opens would drag the compasses along.
            m_pressed = false;
            m_unitMenu->move(QCursor::pos());
            m_unitMenu->show();
        } else if (closeArea().containsPoint(at, Qt::OddEvenFill)) {
            ToolProcess::quit();
        }
    }
    QWidget::mousePressEvent(event);
}

void KtCompasses::beginDrawing()
{
    m_rotationAtPress = m_rotation;
    m_sweep = 0;
    m_drawing = true;
    setCursor(pencilCursor());
    // The arc is given by the top left corner of its circle's square: pivot (960, 712) and radius
    // 200 give (760, 512). It passes through global coordinates because the overlay is a window of
    // its own.
    const QPoint corner(qRound(m_pivot.x() - m_radius), qRound(m_pivot.y() - m_radius));
    // Rotation counts clockwise and arc angles counter-clockwise, hence the minus: a rotation of
    // 320 starts the arc at -320, the same direction as 40.
    m_overlay->beginArc(m_overlay->mapFromGlobal(mapToGlobal(corner)), m_radius, wholePixels(-m_rotation), 0);
}

void KtCompasses::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // The bands are tried in the same order as for a press. Off the bands, a running turn, arc or
    // opening keeps its cursor, and otherwise the move cursor shows.
    if (rotatingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(turningCursor());
    else if (drawingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(pencilCursor());
    else if (openingArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(CompassShape::openingCursor(CompassShape::openingDirection(shape())));
    else if (menuArea().containsPoint(at, Qt::OddEvenFill) || closeArea().containsPoint(at, Qt::OddEvenFill))
        setCursor(Qt::ArrowCursor);
    else if (!m_rotating && !m_drawing && !m_opening)
        setCursor(Qt::SizeAllCursor);

    if (m_pressed && m_pencilPress) {
        switch (m_pencilPress->pointerAt(at)) {
        case CompassShape::PencilPress::Pull::Undecided:
            // m_lastPoint is left at the press, so once the drag is told its first step covers the
            // whole way from there.
            QWidget::mouseMoveEvent(event);
            return;
        case CompassShape::PencilPress::Pull::Opens:
            // From the press: the way moved so far counts.
            m_opening = true;
            break;
        case CompassShape::PencilPress::Pull::Draws:
            beginDrawing();
            break;
        }
        // Told once for the drag: from here m_opening or m_drawing steers the moves.
        m_pencilPress.reset();
    }
    if (m_pressed) {
        if (m_rotating || m_drawing) {
            // The sweep is summed step by step, as the angle between press and pointer cannot tell
            // full turns apart: 72 steps of 10 degrees make 720, though the pointer is back where
            // it began.
            const double step = CompassShape::sweepStep(shape(), m_lastPoint, at);
            // Measured from the press each time, so the rounding of single points does not add up
            // over a long drag.
            m_rotation = CompassShape::turnedRotation(shape(), m_rotationAtPress, m_pressPoint, at);
            if (m_drawing) {
                m_sweep += step;
                m_overlay->setArcSpan(wholePixels(m_sweep));
            }
        } else if (m_opening) {
            setShape(CompassShape::spread(toolScreenRule(), shape(), m_lastPoint, at));
        } else {
            setShape(CompassShape::moved(shape(), m_lastPoint, at));
        }
        m_lastPoint = at;
        shapeChanged();
    }
    QWidget::mouseMoveEvent(event);
}

void KtCompasses::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the flags are cleared, as m_drawing tells whether there is an arc to send.
    if (m_drawing)
        finishArc();
    // A pencil press let go before its drag was told is dropped here, so a tap neither draws nor
    // opens.
    m_pencilPress.reset();
    m_pressed = m_opening = m_rotating = m_drawing = false;
    QWidget::mouseReleaseEvent(event);
}

// Painting

void KtCompasses::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ToolInputRegion::paintBackdrop(painter, event->rect());
    CompassShape::paint(&painter, toolScreenRule(), shape(),
                        {QString::fromLatin1(kNeedleLegSvg), QString::fromLatin1(kPenLegSvg), QString::fromLatin1(kHeadSvg)},
                        m_penColor, radiusText());
    // Set again with each paint, as the window is also painted without a shapeChanged() just
    // before, for example when it is uncovered.
    m_inputRegion.update(*this, inputShape());
}
