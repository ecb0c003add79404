/*
 * Keeps a half disc's position, size, turn and arm angle in window coordinates and passes them as
 * one Disc to ProtractorShape, which does the geometry and the painting. Pointer drags on the body
 * and on three of the handles change those fields, and nearly every change ends in shapeChanged(),
 * which moves the handles, renews the input region and asks for a repaint. Drags run as press,
 * move, release, and a handle's move is ignored unless a press came first. The sector button reads
 * the same fields to put an angle figure on the page.
 */
#include "tools/math/KtProtractorWidget.h"

#include "tools/math/InstrumentPictures.h"

#include "tools/KtToolsLog.h"
#include "tools/math/KtControlButton.h"

#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "canvas/AngleFigureElement.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// Both diameters are design pixels and go through scaledSingle() before use, so they must not be
// compared with m_width directly.
constexpr int kDefaultDiameter = 500;
constexpr int kMinimumDiameter = 250;
// The thickest line an angle figure gets, however large the protractor.
constexpr int kWidestSector = 12;

} // namespace

KtProtractorWidget::KtProtractorWidget(IApplication* app, QWidget* parent)
    : KtProtractorWidget(nullptr, InstrumentBoard::ofMainWindow(app), parent)
{
}

KtProtractorWidget::KtProtractorWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent)
    : KtProtractorWidget(board, InstrumentBoard::ofDesktopMode(app, board, inDesktopMode), parent)
{
}

// Both public constructors end here. A null `board` means the base class gets the board that
// `target` found, which is how the main window's protractor gets its board.
KtProtractorWidget::KtProtractorWidget(Board* board, const InstrumentBoard& target, QWidget* parent)
    : KtToolBase(board ? board : target.board(), parent)
    , m_target(target)
{
    m_target.reportMissing("protractor");
    setMouseTracking(true);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(2 * available.width(), 2 * available.height());
    // Centred on the screen, half a screen overhanging on every side.
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
    defaultBody();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);

    m_closeHandle = KtControlButton::handle(this, InstrumentPictures::kCloseToolSvg);
    // Qt runs directly connected slots in the order of connection, so the window is asked to close
    // before closeButtonClicked() goes out.
    connect(m_closeHandle, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeHandle, &QPushButton::clicked, this, &KtProtractorWidget::closeButtonClicked);
    m_resetHandle = KtControlButton::handle(this, InstrumentPictures::kResetToolSvg);
    connect(m_resetHandle, &QPushButton::clicked, this, &KtProtractorWidget::onReset);
    m_sectorHandle = KtControlButton::handle(this, InstrumentPictures::kSectorSvg);
    connect(m_sectorHandle, &QPushButton::clicked, this, &KtProtractorWidget::onInsertSector);
    m_resizeHandle = KtControlButton::handle(this, InstrumentPictures::kResizeToolSvg);
    m_rotateHandle = KtControlButton::handle(this, InstrumentPictures::kRotateToolSvg);
    m_markerHandle = new KtControlButton(this);
    // The marker is rendered at full size and then smoothly reduced to four fifths. If the scaled
    // sizes are 40 by 20, the picture becomes 32 by 16 and the button 82 by 46, which leaves a
    // wide margin around it to grab.
    const int mw = scaledWidth(40);
    const int mh = scaledHeight(20);
    const QImage marker = KtSvgTransformPng::instance()
                              ->toImage(QString::fromLatin1(InstrumentPictures::kAngleMarkerSvg), QSize(mw, mh))
                              .scaled(qRound(0.8 * mw), qRound(0.8 * mh), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_markerHandle->setImage(marker);
    m_markerHandle->resize(marker.width() + 50, marker.height() + 30);
    m_markerHandle->show();
    // Only these three handles are dragged. The other three act on a click and need no press, move
    // or release slots.
    for (KtControlButton* handle : {m_resizeHandle, m_rotateHandle, m_markerHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtProtractorWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtProtractorWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtProtractorWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_resetHandle, m_sectorHandle})
        handle->setCursor(Qt::ArrowCursor);
    m_rotateHandle->setCursor(rotateCursor());
    // The cursors are set on the resize and marker handles through their pointers, so this has to
    // come after both have been created.
    renewCursors(true);
    setWatchedParent(this);
    // This lays out all six handles without testing for null, so it stays behind their creation.
    // Called from a constructor, the virtual layoutHandles() is this class's own, even for a
    // derived object.
    shapeChanged();
}

// Centres the square in a window twice the screen's size. With a screen 1920 wide and a diameter
// of 500, m_x is (3840 - 500) / 2 = 1670. The angles and the font scale are left to the caller.
void KtProtractorWidget::defaultBody()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    const int diameter = scaledSingle(kDefaultDiameter);
    m_width = m_height = m_defaultWidth = m_defaultHeight = diameter;
    m_x = (2 * available.width() - diameter) / 2;
    m_y = (2 * available.height() - diameter) / 2;
    // The radius of the default size, not of the current one. Resizing leaves it alone, because
    // the font scale is measured against it.
    m_radius = diameter / 2;
}

void KtProtractorWidget::resetGeometry()
{
    defaultBody();
    // Both angles go to zero before renewCursors() below, which turns the cursor pictures by them.
    m_angleAtPress = m_angle = m_markerAtPress = m_markerAngle = 0;
    m_scale = 1.0;
    m_pressed = m_handlePressed = m_overBody = m_resizing = false;
    m_resizeDelta = 0;
    renewCursors(true);
    shapeChanged();
}

// Built afresh from the fields at each call, so a Disc kept across a change of position, size or
// angle is out of date. Only the width is passed on, as the side of the square.
ProtractorShape::Disc KtProtractorWidget::disc() const
{
    return ProtractorShape::Disc{QPoint(m_x, m_y), m_width, m_angle, m_markerAngle, m_scale};
}

// The marker's cursor is turned by the sum of both angles, so a new body angle renews both
// cursors, while a new marker angle leaves the resize cursor as it is.
void KtProtractorWidget::setAngle(double degrees)
{
    m_angle = degrees;
    renewCursors(true);
    shapeChanged();
}

void KtProtractorWidget::setMarkerAngle(double degrees)
{
    m_markerAngle = degrees;
    renewCursors(false);
    shapeChanged();
}

void KtProtractorWidget::moveBodyTo(const QPoint& topLeft)
{
    m_x = topLeft.x();
    m_y = topLeft.y();
    shapeChanged();
}

void KtProtractorWidget::setBodySize(const QSize& size)
{
    m_width = size.width();
    m_height = size.height();
    // The half width is a whole number, but the division is not, since m_radius is a double. With
    // a radius of 250, widths of 750 and 751 both give 375 / 250 = 1.5.
    m_scale = (m_width / 2) / m_radius;
    shapeChanged();
}

QRegion KtProtractorWidget::inputShape() const
{
    return ToolInputRegion::withVisibleChildren(*this, ProtractorShape::body(disc()));
}

void KtProtractorWidget::renewCursors(bool resizeToo)
{
    if (resizeToo)
        m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(InstrumentPictures::kResizeCursorPng), m_angle));
    m_markerHandle->setCursor(
        turnedCursor(QString::fromLatin1(InstrumentPictures::kDrawCompassPng), m_markerAngle + m_angle));
}

void KtProtractorWidget::shapeChanged()
{
    // The handles move first, because the input region below is made from the body and the handles
    // where they stand at that moment.
    layoutHandles();
    m_inputRegion.update(*this, inputShape());
    update();
}

bool KtProtractorWidget::event(QEvent* event)
{
    return KtToolBase::event(event);
}

// The angle onto the page

AngleFigureElement* KtProtractorWidget::onInsertSector()
{
    Slide* page = m_target.page();
    if (!page)
        return nullptr;
    // The middle pixel of the square, as QRect::center() would give it. With m_x = 100 and a width
    // of 500, the sum is 699 and the centre 349.
    const QPoint c((m_x + (m_x + m_width - 1)) / 2, (2 * m_y - 1 + m_height) / 2);
    // The rim point is taken straight to the right without the body's turn, since the figure
    // receives the angle separately. Both points are converted to the page first, so the radius
    // comes out in page units.
    const QPoint rim(c.x() + m_width / 2, c.y());
    const QPointF vertex = m_target.toPage(this, c);
    const QPointF onRim = m_target.toPage(this, rim);
    // The line grows with the protractor, from the pen's width at its first size.
    const int diameter = scaledSingle(kDefaultDiameter);
    // The fraction is cut off, then the cap applies. With a pen of 4 and a first size of 500, a
    // width of 750 gives 6, while a width of 2000 would give 16 and is held at 12.
    const int widest = qMin(int(double(m_width) / diameter * InstrumentBoard::boardPen().width()), kWidestSector);
    auto* sector = new AngleFigureElement(vertex, onRim.x() - vertex.x(), m_angle, m_markerAngle, true);
    const QPen pen = m_target.strokePen();
    sector->setForeground(pen.color());
    sector->setStrokeWidth(pen.width());
    sector->setStrokeWidth(widest);
    m_target.record(sector);
    return sector;
}

void KtProtractorWidget::onReset()
{
    // Only the turn is undone. The arm, the size and the position stay, unlike in resetGeometry().
    m_angleAtPress = m_angle = 0;
    renewCursors(true);
    shapeChanged();
}

// The body under the pointer

void KtProtractorWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_target.closePopups();
        m_pressed = true;
        m_lastPoint = event->localPos().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void KtProtractorWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (m_pressed) {
        // Each move adds the step since the last one. The window itself stays where it is and only
        // the body inside it moves, so its local coordinates hold still during the drag.
        m_x += at.x() - m_lastPoint.x();
        m_y += at.y() - m_lastPoint.y();
        m_lastPoint = at;
        shapeChanged();
    } else {
        setCursor(moveCursor());
        if (!m_resizing)
            m_overBody = bodyRect().contains(at);
    }
    QWidget::mouseMoveEvent(event);
}

void KtProtractorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void KtProtractorWidget::leaveEvent(QEvent* event)
{
    m_overBody = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtProtractorWidget::onControlMousePressed(QMouseEvent* event)
{
    // The slot finds its handle through sender(), so it must be reached by a signal. Without a
    // sender the cast gives null, which matches none of the handles, and nothing happens.
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_markerHandle)
        return;
    m_handlePressed = true;
    // The handle moves under the pointer during a drag, so points are kept in the window's
    // coordinates instead of the handle's.
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        m_resizing = true;
        // The resize point is turned back into the unturned frame, so that the drag is measured
        // along the body's own axes at any angle.
        m_handlePressPoint = disc().turn().inverted().map(at);
    } else {
        m_handlePressPoint = at;
        if (handle == m_rotateHandle)
            m_angleAtPress = m_angle;
        else
            m_markerAtPress = m_markerAngle;
    }
}

void KtProtractorWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!m_handlePressed || (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_markerHandle))
        return;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        const QPoint p = disc().turn().inverted().map(at);
        const int before = m_width;
        // Sizing goes step by step. The result depends on the disc as it is now and on the
        // previous point, so the press point has to move on to `p` after each step.
        const ProtractorShape::Disc sized =
            ProtractorShape::resized(disc(), m_handlePressPoint, p, scaledSingle(kMinimumDiameter), m_radius);
        m_x = sized.pos.x();
        m_y = sized.pos.y();
        m_width = m_height = sized.side;
        m_scale = sized.fontScale;
        m_resizeDelta = m_width - before;
        m_handlePressPoint = p;
    } else if (handle == m_rotateHandle) {
        // Turning starts from the angle and the point of the press each time, so neither may be
        // changed during the drag. The arm below works in steps and moves its point on.
        m_angle = ProtractorShape::turnedRotation(disc(), m_angleAtPress, m_handlePressPoint, at);
    } else {
        m_markerAngle = ProtractorShape::turnedArm(disc(), m_handlePressPoint, at);
        m_handlePressPoint = at;
    }
    shapeChanged();
}

void KtProtractorWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_markerHandle)
        return;
    m_handlePressed = false;
    m_resizing = false;
    m_resizeDelta = 0;
    // The cursors are not turned during a drag, only here at its end, from the final angle.
    if (handle == m_rotateHandle)
        renewCursors(true);
    else if (handle == m_markerHandle)
        renewCursors(false);
    shapeChanged();
}

// Painting

void KtProtractorWidget::layoutHandles()
{
    const ProtractorShape::Disc shown = disc();
    const std::pair<KtControlButton*, ProtractorShape::HandleRole> handles[] = {
        {m_closeHandle, ProtractorShape::Close},   {m_resetHandle, ProtractorShape::Reset},
        {m_sectorHandle, ProtractorShape::Sector}, {m_rotateHandle, ProtractorShape::Rotate},
        {m_resizeHandle, ProtractorShape::Resize}, {m_markerHandle, ProtractorShape::Arm}};
    for (const auto& [handle, role] : handles) {
        // The handles are child widgets, which the painter's transform does not reach. Each one
        // therefore gets a turned position and a picture angle of its own, worked out from its
        // current size.
        const ProtractorShape::Handle place = ProtractorShape::handlePlace(boardScreenRule(), shown, role, handle->size());
        handle->move(place.topLeft);
        handle->setAngle(place.pictureAngle);
    }
}

void KtProtractorWidget::drawScale(QPainter* painter)
{
    ProtractorShape::drawGraduation(painter, disc());
}

void KtProtractorWidget::drawAngleMark(QPainter* painter)
{
    ProtractorShape::drawMeasuringArm(painter, boardScreenRule(), disc());
}

void KtProtractorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The shape is drawn in unturned coordinates and the transform turns it, by the same turn()
    // whose inverse the resize drag uses.
    painter.setTransform(disc().turn());
    ProtractorShape::paint(&painter, boardScreenRule(), disc(), {lightColor(), fillColor(), lineColor()},
                           boardScreenRule().font(QStringLiteral("Arial"), 10, 50));
    painter.restore();
    // The first update ran in the constructor, before the window was shown, so it is repeated with
    // each painting.
    m_inputRegion.update(*this, inputShape());
}
