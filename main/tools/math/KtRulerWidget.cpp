/*
 * Keeps a bar's position, size and angle in window coordinates, paints it turned about its pivot
 * and draws straight lines along its edges onto the page. A hover in draw mode arms the ruler, a
 * press then picks an edge and starts a line, moves set its end point, and the release hands it to
 * the target to finish. In move mode the same drag shifts the bar instead. Handle drags change the
 * same fields, and shapeChanged() then places the handles, renews the input region and repaints.
 */
#include "tools/math/KtRulerWidget.h"

#include "tools/math/InstrumentPictures.h"

#include "tools/KtToolsLog.h"
#include "tools/math/KtControlButton.h"

#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "canvas/LineFigureElement.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace {


// Design pixels, scaled by scaledSingle() before they are used or compared with m_width and
// m_height.
constexpr int kDefaultLength = 450;
constexpr int kDefaultHeight = 96;
constexpr int kMinimumLength = 200;

qreal rulerSingleScale()
{
    // Never below 1, so the grip picture is not made smaller than its natural width. A factor of
    // 0.75 gives 1, and 1.5 stays 1.5.
    return qMax(qreal(getScreenScaleFactor()), qreal(1));
}

} // namespace

KtRulerWidget::KtRulerWidget(IApplication* app, QWidget* parent)
    : KtRulerWidget(app, nullptr, InstrumentBoard::ofMainWindow(app), parent)
{
}

KtRulerWidget::KtRulerWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent)
    : KtRulerWidget(app, board, InstrumentBoard::ofDesktopMode(app, board, inDesktopMode), parent)
{
}

// Both public constructors end here. For the main window's ruler `board` is null and is passed to
// the base class as null, so drawing goes through m_target.
KtRulerWidget::KtRulerWidget(IApplication*, Board* board, const InstrumentBoard& target, QWidget* parent)
    : KtToolBase(board, parent)
    , m_target(target)
{
    m_target.reportMissing("ruler");
    setMouseTracking(true);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    // On a screen 1920 wide the window becomes 2880 wide and starts at -480.
    resize(int(available.width() * 1.5), int(available.height() * 1.5));
    // A quarter of the window overhangs the screen on each side.
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
    // The scaled defaults are kept for reset(), which restores them without scaling again. The
    // position comes after them, as centring needs the final size.
    m_width = m_defaultWidth = scaledSingle(kDefaultLength);
    m_height = m_defaultHeight = scaledSingle(kDefaultHeight);
    m_x = (width() - m_width) / 2;
    m_y = (height() - m_height) / 2;
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);

    m_closeHandle = new KtControlButton(this);
    connect(m_closeHandle, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeHandle, &QPushButton::clicked, this, &KtRulerWidget::closeButtonClicked);
    m_closeHandle->loadImage(QString::fromLatin1(InstrumentPictures::kCloseToolSvg));

    m_resizeHandle = new KtControlButton(this);
    const qreal k = rulerSingleScale();
    // The grip's width is read from the picture itself, while its height follows the bar with k
    // pixels to spare above and below. With k = 1 and a height of 96 it is 98. One rendering is
    // enough, because resizing changes only the bar's length.
    const int gripWidth = QSvgRenderer(QString::fromLatin1(InstrumentPictures::kResizeRulerSvg)).defaultSize().width();
    m_resizeHandle->setImage(KtSvgTransformPng::instance()->toImage(
        QString::fromLatin1(InstrumentPictures::kResizeRulerSvg), QSize(int(k * gripWidth), int(m_height + 2 * k))));
    m_rotateHandle = new KtControlButton(this);
    m_rotateHandle->loadImage(QString::fromLatin1(InstrumentPictures::kRotateToolSvg));
    m_moveHandle = new KtControlButton(this);
    m_moveHandle->loadImage(QString::fromLatin1(InstrumentPictures::kMoveToolSvg));
    for (KtControlButton* handle : {m_resizeHandle, m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtRulerWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtRulerWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtRulerWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_resizeHandle, m_rotateHandle, m_moveHandle})
        handle->show();

    // Taken before a hover can change the cursor, since leaveEvent() puts this one back.
    m_savedCursor = cursor();
    m_closeHandle->setCursor(Qt::ArrowCursor);
    m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(InstrumentPictures::kResizeCursorPng), 0));
    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle->setCursor(Qt::SizeAllCursor);
    // All four handles must exist by now, because their sizes and positions are read and set
    // without a test for null.
    shapeChanged();
}

void KtRulerWidget::reset()
{
    m_width = m_defaultWidth;
    m_height = m_defaultHeight;
    m_x = (width() - m_width) / 2;
    m_y = (height() - m_height) / 2;
    m_angle = m_angleAtPress = 0;
    m_resizing = m_rotating = m_handlePressed = m_pressed = m_moveMode = false;
    m_overBody = m_drawMode = true;
    m_edge = 0;
    m_currentLine = nullptr;
    shapeChanged();
}

void KtRulerWidget::onReset() {}

RulerShape::Bar KtRulerWidget::bar() const
{
    // The two margins are passed as one sum. paintEvent() hands m_halfMargin to the painting
    // separately.
    return RulerShape::Bar{QPoint(m_x, m_y), QSize(m_width, m_height), m_margin + m_halfMargin};
}

QPoint KtRulerWidget::pivot() const
{
    return bar().pivot();
}

QTransform KtRulerWidget::turn() const
{
    return bar().turn(m_angle);
}

QRegion KtRulerWidget::inputShape() const
{
    // The bar's rectangle is turned into a polygon first, so the empty corners of its bounding box
    // do not take the pointer once the ruler is turned.
    return ToolInputRegion::withVisibleChildren(*this, QRegion(turn().mapToPolygon(bodyRect())));
}

void KtRulerWidget::shapeChanged()
{
    // The handles are placed before the region is taken, since the region contains them at their
    // current positions.
    layoutHandles();
    m_inputRegion.update(*this, inputShape());
    update();
}

void KtRulerWidget::setModes()
{
    // Exactly one of the two modes is on after this call. The mode is read on a hover and on a
    // press but not during a drag, so a drag ends in the mode it began in.
    m_moveMode = InstrumentBoard::inMoveMode();
    m_drawMode = !m_moveMode;
}

bool KtRulerWidget::event(QEvent* event)
{
    return KtToolBase::event(event);
}

// Drawing along an edge

void KtRulerWidget::chooseEdge(const QPoint& pointer)
{
    // Only a press in draw mode chooses, so a line keeps its edge even if the pointer crosses the
    // bar. Edge 0 runs through the pivot, and the other one lies the bar's height away.
    m_edge = RulerShape::nearerEdge(bar(), m_angle, pointer);
}

// Drops the pointer at a right angle onto the chosen edge. A pointer 100 pixels from the edge's
// start and 60 degrees off its direction lands about 50 along it. The distance is not limited to
// the bar, and it is negative for a pointer behind the start.
QPointF KtRulerWidget::edgePoint(const QPoint& pointer) const
{
    const qreal r = qDegreesToRadians(m_angle);
    const QPoint o = pivot();
    const int h = m_height;
    // The second edge starts one bar height from the pivot, at a right angle to the bar. With the
    // pivot at (100, 200), a height of 96 and a turn of 90 degrees, it starts at (196, 200).
    const QPointF from = m_edge == 0 ? QPointF(o) : QPointF(int(o.x() + h * std::sin(r)), int(o.y() + h * std::cos(r)));
    const qreal v = QLineF(from, from + QPointF(100, 0)).angleTo(QLineF(from, pointer));
    const qreal along = QLineF(from, pointer).length() * std::cos(qDegreesToRadians(v - m_angle));
    // Angles grow counter-clockwise while window y grows downwards, so the sine is subtracted.
    const QPointF onEdge(int(from.x() + along * std::cos(r)), from.y() - qRound(along * std::sin(r)));
    // Half the board pen outside the edge, so that the stroke lies along the bar, not under it.
    const int w2 = InstrumentBoard::boardPen().width() / 2;
    // The push goes away from the bar on either edge. Unturned and with a pen of 4, edge 0 at y =
    // 200 moves up to 198 and the other edge at 296 moves down to 298.
    const int sign = m_edge == 0 ? -1 : 1;
    const QPointF pushed(int(onEdge.x() + sign * w2 * std::sin(r)), int(onEdge.y() + sign * w2 * std::cos(r)));
    // The bar's geometry is in window coordinates throughout, and the change to page coordinates
    // comes once, at the end.
    return m_target.toPage(this, pushed);
}

void KtRulerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_target.closePopups();
        m_pressed = true;
        m_lastPoint = event->localPos().toPoint();
        // Read again here, because the mode may have changed since the last hover and a touch may
        // come without one.
        setModes();
        if (m_drawMode) {
            // The edge comes first, since edgePoint() on the next line measures from it.
            chooseEdge(m_lastPoint);
            m_lineStart = edgePoint(m_lastPoint);
            // Only after a hover: a first touch without one draws nothing.
            if (m_armed && !m_currentLine) {
                m_currentLine = m_target.startLine();
                // Set once a drag gives the line an end point. The release passes it to finish(),
                // which can thus tell a drawn line from a mere press.
                m_lineFollowed = false;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void KtRulerWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (!m_pressed) {
        if (!m_resizing)
            m_overBody = bodyRect().contains(at);
        setModes();
        if (m_moveMode) {
            setCursor(Qt::SizeAllCursor);
        } else {
            setCursor(Qt::CrossCursor);
            // Only a hover in draw mode arms the ruler, and leaving the window disarms it again.
            m_armed = true;
        }
        update();
    } else if (m_moveMode) {
        m_x += at.x() - m_lastPoint.x();
        m_y += at.y() - m_lastPoint.y();
        m_lastPoint = at;
        shapeChanged();
    } else if (m_currentLine) {
        // The start stays as the press fixed it, and both points are already on the page.
        m_currentLine->setLine(m_lineStart, edgePoint(at));
        m_lineFollowed = true;
    }
    QWidget::mouseMoveEvent(event);
}

void KtRulerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        // The member is cleared before finish() runs, so no later move can reach a line that has
        // been handed over. A press that started no line leaves null here and finishes nothing.
        if (LineFigureElement* line = std::exchange(m_currentLine, nullptr))
            m_target.finish(line, m_lineFollowed);
    }
    QWidget::mouseReleaseEvent(event);
}

void KtRulerWidget::leaveEvent(QEvent* event)
{
    setCursor(m_savedCursor);
    m_armed = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtRulerWidget::onControlMousePressed(QMouseEvent* event)
{
    // The handle is known only through sender(), so a call without a signal behind it does
    // nothing.
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle)
        return;
    m_overBody = false;
    m_handlePressed = true;
    // The handle shifts and turns along with the bar, so the point is kept in the window's
    // coordinates.
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        qCDebug(lcTools) << "resize mouse pressed.";
        handle->setMouseTracking(true);
        m_handlePressPoint = at;
        m_resizing = true;
        m_resizeDelta = 0;
    } else if (handle == m_rotateHandle) {
        qCDebug(lcTools) << "rotate mouse pressed.";
        m_handlePressPoint = at;
        handle->setMouseTracking(true);
        m_rotating = true;
        // The angle at the press is the base for the whole turn, and it stays fixed until the next
        // press.
        m_angleAtPress = m_angle;
    } else if (handle == m_moveHandle) {
        // The move handle travels with the bar, so its drag is followed in screen coordinates,
        // which its own movement does not change.
        m_lastPoint = event->screenPos().toPoint();
    }
}

void KtRulerWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle || !m_handlePressed)
        return;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        qCDebug(lcTools) << "resize mouse move.";
        const int minimum = scaledSingle(kMinimumLength);
        const int oldWidth = m_width;
        // The length grows in steps from the previous point, so that point moves on after each
        // one. `minimum` is scaled like the width it limits.
        m_width = RulerShape::resizedLength(bar(), m_angle, m_handlePressPoint, at, minimum);
        m_resizeDelta = m_width - oldWidth;
        qCDebug(lcTools) << "width" << oldWidth << "->" << m_width << "delta" << m_resizeDelta;
        m_handlePressPoint = at;
        qCDebug(lcTools) << "======= : " << m_resizeDelta;
    } else if (handle == m_rotateHandle) {
        // Worked out from the press point and the press angle each time, so m_handlePressPoint is
        // left alone here, unlike in resizing.
        m_angle = RulerShape::turnedAngle(bar(), m_angleAtPress, m_handlePressPoint, at);
        qCDebug(lcTools) << "current angle:" << m_angle << m_angleAtPress << m_angle - m_angleAtPress;
    } else if (handle == m_moveHandle) {
        const QPoint screen = event->screenPos().toPoint();
        m_x += screen.x() - m_lastPoint.x();
        m_y += screen.y() - m_lastPoint.y();
        m_lastPoint = screen;
    }
    shapeChanged();
}

void KtRulerWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle)
        return;
    m_handlePressed = false;
    m_overBody = true;
    if (handle == m_resizeHandle) {
        qCDebug(lcTools) << "resize mouse release.";
        handle->setMouseTracking(false);
        m_resizing = false;
        m_resizeDelta = 0;
    } else if (handle == m_rotateHandle) {
        qCDebug(lcTools) << "rotate mouse release.";
        handle->setMouseTracking(false);
        m_rotating = false;
        // The resize cursor is turned only when the rotation ends, from the final angle.
        m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(InstrumentPictures::kResizeCursorPng), m_angle));
    }
    shapeChanged();
}

// Geometry and painting

void KtRulerWidget::layoutHandles()
{
    // The four sizes go in the order close, move, rotate, resize. The handles are widgets outside
    // the painter's transform, so their places include the bar's turn and each picture is turned
    // by setAngle().
    const RulerShape::HandlePlaces places =
        RulerShape::handlePlaces(boardScreenRule(), bar(), m_angle, m_closeHandle->size(), m_moveHandle->size(),
                                 m_rotateHandle->size(), m_resizeHandle->size());
    m_closeHandle->move(places.close);
    m_moveHandle->move(places.move);
    m_rotateHandle->move(places.rotate);
    m_resizeHandle->move(places.resize);
    for (KtControlButton* handle : {m_closeHandle, m_moveHandle, m_rotateHandle, m_resizeHandle})
        handle->setAngle(m_angle);
}

void KtRulerWidget::drawScale(QPainter* painter)
{
    RulerShape::drawScale(painter, boardScreenRule(), bar(), m_pixelsPerMm, width());
}

void KtRulerWidget::drawRotateMark(QPainter* painter)
{
    // The arc shows only while the rotate handle is held.
    if (m_rotating)
        RulerShape::drawPivotArc(painter, boardScreenRule(), bar());
}

void KtRulerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Everything below is drawn in unturned coordinates and turned by this transform. The bar goes
    // first, so that its fill does not cover the scale.
    painter.setTransform(turn());
    RulerShape::paintBar(&painter, bar(), m_halfMargin, lightColor(), fillColor());
    drawScale(&painter);
    layoutHandles();
    drawRotateMark(&painter);
    painter.restore();
    // Comes after layoutHandles() above, so the region matches the handles as just placed. The
    // constructor's own update ran before the window was shown.
    m_inputRegion.update(*this, inputShape());
}
