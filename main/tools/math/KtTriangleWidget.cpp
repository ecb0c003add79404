/*
 * Lets the user place, turn, flip and stretch a set square and draw straight lines along its
 * graduated leg. m_triangle holds the unturned legs and place, updateTriangle() derives m_shape
 * from it, and m_paintTransform turns the result for painting; pointer positions come back through
 * m_inverseTransform. After a change to m_triangle the order is updateTriangle(), layoutButtons(),
 * shapeChanged(), since each step reads what the one before has set. Hovering prepares the press:
 * it sets the band flags and arms the drawing. A line goes to the page through m_target, from
 * press to release.
 */
#include "tools/math/KtTriangleWidget.h"

#include "tools/math/InstrumentPictures.h"

#include "tools/KtToolsLog.h"
#include "tools/math/KtControlButton.h"

#include "utils/ScreenScale.h"

#include "canvas/LineFigureElement.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// Design sizes, not pixels: horizontal legs go through scaledWidth() and vertical ones through
// scaledHeight() before use.
constexpr int kDefaultHorizontalLeg = 800;
constexpr int kDefaultVerticalLeg = 400;
constexpr int kMinimumHorizontalLeg = 400;
constexpr int kMinimumVerticalLeg = 240;

} // namespace

KtTriangleWidget::KtTriangleWidget(IApplication* app, QWidget* parent)
    : KtTriangleWidget(nullptr, InstrumentBoard::ofMainWindow(app), parent)
{
}

KtTriangleWidget::KtTriangleWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent)
    : KtTriangleWidget(board, InstrumentBoard::ofDesktopMode(app, board, inDesktopMode), parent)
{
}

// Both public constructors end here. The handles must exist before layoutButtons() reads their
// sizes, and updateTriangle() must have run before the buttons are placed and the input region is
// cut.
KtTriangleWidget::KtTriangleWidget(Board* board, const InstrumentBoard& target, QWidget* parent)
    : KtToolBase(board, parent)
    , m_target(target)
{
    m_target.reportMissing("set square");
    setMouseTracking(true);
    placeWindow();
    defaultLegs();
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MacNoShadow);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);

    m_closeHandle = KtControlButton::handle(this, InstrumentPictures::kCloseToolSvg);
    // Qt runs slots in the order of connection, so a direct listener to closeButtonClicked finds
    // close() already called.
    connect(m_closeHandle, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeHandle, &QPushButton::clicked, this, &KtTriangleWidget::closeButtonClicked);
    m_hFlipHandle = KtControlButton::handle(this, InstrumentPictures::kHFlipToolSvg);
    connect(m_hFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onHFlipBtnClicked);
    m_vFlipHandle = KtControlButton::handle(this, InstrumentPictures::kVFlipToolSvg);
    connect(m_vFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onVFlipBtnClicked);
    m_rotateHandle = KtControlButton::handle(this, InstrumentPictures::kRotateToolSvg);
    m_moveHandle = KtControlButton::handle(this, InstrumentPictures::kMoveToolSvg);
    for (KtControlButton* handle : {m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtTriangleWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtTriangleWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtTriangleWidget::onControlMouseRelease);
    }

    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle->setCursor(Qt::SizeAllCursor);
    m_savedCursor = cursor();
    for (KtControlButton* handle : {m_closeHandle, m_hFlipHandle, m_vFlipHandle})
        handle->setCursor(Qt::ArrowCursor);

    updateTriangle();
    layoutButtons();
    makeResizeCursors();
    setModes();
    shapeChanged();
}

void KtTriangleWidget::placeWindow()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    const int side = 2 * available.width();
    resize(side, side);
    // Centred on the screen, half a screen overhanging on the left and right.
    move((available.width() - side) / 2, (available.height() - side) / 2);
}

void KtTriangleWidget::defaultLegs()
{
    // The side is worked out as in placeWindow(), so the centring holds for a window of that size.
    // For a side of 3840 and scaled legs of 800 and 400, left is 1520 and top is 1720.
    const int side = 2 * ToolScreen::primaryAvailableGeometry().width();
    m_triangle.width = m_defaultHorizontalLeg = scaledWidth(kDefaultHorizontalLeg);
    m_triangle.height = m_defaultVerticalLeg = scaledHeight(kDefaultVerticalLeg);
    m_triangle.left = (side - m_triangle.width) / 2;
    m_triangle.top = (side - m_triangle.height) / 2;
}

void KtTriangleWidget::reset()
{
    const QSize size = this->size();
    placeWindow();
    resize(size);
    defaultLegs();
    m_triangle.orientation = 2;
    m_angle = m_totalAngle = m_rotationStep = 0;
    m_pressed = m_handlePressed = m_rotating = m_onHorizontalBand = m_onVerticalBand = false;
    m_moveMode = m_drawMode = false;
    m_paintTransform = QTransform();
    updateTriangle();
    layoutButtons();
    makeResizeCursors();
    shapeChanged();
}

void KtTriangleWidget::setOrientation(int orientation)
{
    // Keeps the value in 0 to 3: 5 becomes 1 and -1 becomes 3.
    m_triangle.orientation = orientation & 3;
    updateTriangle();
    layoutButtons();
    shapeChanged();
}

// In unturned coordinates; a caller comparing it with the pointer must map it through
// m_paintTransform first, as onControlMouseMove() does.
QPointF KtTriangleWidget::rotationCentre() const
{
    return TriangleShape::pivot(m_triangle, m_shape, m_margin + m_halfMargin);
}

void KtTriangleWidget::updateTriangle()
{
    // Needed after each change to m_triangle: painting, hit tests and the input region read
    // m_shape, which does not follow by itself.
    m_shape = TriangleShape::build(boardScreenRule(), m_triangle);
}

void KtTriangleWidget::layoutButtons()
{
    // The order counts: sizes and places.column are matched to the handles by index. The rotate
    // handle has a place of its own.
    const QList<KtControlButton*> column = {m_closeHandle, m_hFlipHandle, m_vFlipHandle, m_moveHandle};
    QVector<QSize> sizes;
    for (KtControlButton* handle : column)
        sizes.append(handle->size());
    const TriangleShape::HandlePlaces places = TriangleShape::handlePlaces(boardScreenRule(), m_triangle, m_shape,
                                                                           m_paintTransform, sizes, m_rotateHandle->size());
    for (int row = 0; row < column.size(); ++row) {
        column[row]->setAngle(m_totalAngle);
        column[row]->move(places.column[row]);
    }
    m_rotateHandle->setAngle(m_totalAngle);
    m_rotateHandle->move(places.rotate);
}

void KtTriangleWidget::layoutHandles()
{
    layoutButtons();
}

// The cursors must lie along the turned and mirrored legs. A flip does not come here; the next
// hover over a band remakes them before setting one.
void KtTriangleWidget::makeResizeCursors()
{
    const QString picture = QString::fromLatin1(InstrumentPictures::kResizeCursorPng);
    m_horizontalResizeCursor = turnedCursor(picture, TriangleShape::horizontalLegAngle(m_triangle, m_paintTransform));
    m_verticalResizeCursor = turnedCursor(picture, TriangleShape::verticalLegAngle(m_triangle, m_paintTransform));
}

QRegion KtTriangleWidget::inputShape() const
{
    return ToolInputRegion::withVisibleChildren(*this, TriangleShape::body(m_shape, m_paintTransform, true));
}

void KtTriangleWidget::shapeChanged()
{
    // The region takes in the visible children, so the handles must already stand in their new
    // places.
    m_inputRegion.update(*this, inputShape());
    update();
}

void KtTriangleWidget::setModes()
{
    // The mode is read from shared pen state that can change between events, so hover, press and
    // drag each ask again.
    m_moveMode = InstrumentBoard::inMoveMode();
    m_drawMode = !m_moveMode;
}

// Drawing along the graduated leg

QPointF KtTriangleWidget::edgePoint(const QPoint& pointer) const
{
    // Half the board pen outside the leg, in either mode, so that the stroke lies along it.
    const int w2 = InstrumentBoard::boardPen().width() / 2;
    // The pen's half width is measured along the unturned x axis, and sigma cancels the sign that
    // a half turn brings in. For a pen 10 wide, unturned, d is 5 and sigma 1; turned by 180
    // degrees, d is -5 and sigma -1. The product is 5 both times, which puts the line for a leg at
    // the bottom 5 below top + height.
    const int d = m_inverseTransform.map(QPoint(w2, 0)).x() - m_inverseTransform.map(QPoint(0, 0)).x();
    const int a = int(std::lround(m_totalAngle)) % 360;
    const int sigma = (a >= 0 && a < 90) || (a >= 270 && a < 360) ? 1 : -1;
    const double ye = m_triangle.dirY() > 0 ? m_triangle.top + m_triangle.height + sigma * d : m_triangle.top - sigma * d;
    // Only the pointer's x along the leg counts; its distance from the leg is dropped, so the line
    // stays parallel to the leg however the hand strays.
    const QPointF local = m_inverseTransform.map(QPointF(pointer));
    const QPointF onEdge(local.x(), std::round(ye));
    return m_target.toPage(this, m_paintTransform.map(onEdge));
}

void KtTriangleWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_target.closePopups();
        // Only after a hover: a first touch without one draws nothing.
        if (m_armed && !m_currentLine) {
            m_currentLine = m_target.startLine();
            // Set true only by a drag that moves the line's end. A press that goes on to stretch a
            // leg or move the window leaves it false, and the release passes that to finish().
            m_lineFollowed = false;
            if (m_currentLine && !m_target.inDesktopMode()) {
                const QPen pen = InstrumentBoard::boardPen();
                qCDebug(lcTools) << "11111111" << pen.color();
                qCDebug(lcTools) << "22222222" << pen.width();
            }
        }
        m_pressed = true;
        m_lastPoint = event->localPos().toPoint();
        // Screen coordinates, because local ones shift along with the window while it is moved.
        m_lastScreenPoint = event->screenPos().toPoint();
        setModes();
        if (m_drawMode)
            m_lineStart = edgePoint(m_lastPoint);
    }
    QWidget::mousePressEvent(event);
}

void KtTriangleWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (!m_pressed) {
        const QPointF local = m_inverseTransform.map(QPointF(at)).toPoint();
        if (QPolygonF(QRectF(m_shape.horizontalBand)).containsPoint(local, Qt::OddEvenFill)) {
            // The flags outlive the hover and choose the branch of the drag after a press. The
            // horizontal band is tested first and wins where the two overlap.
            m_onHorizontalBand = true;
            m_onVerticalBand = false;
            update();
            setModes();
            makeResizeCursors();
            setCursor(m_horizontalResizeCursor);
        } else if (QPolygonF(QRectF(m_shape.verticalBand)).containsPoint(local, Qt::OddEvenFill)) {
            m_onVerticalBand = true;
            m_onHorizontalBand = false;
            update();
            setModes();
            makeResizeCursors();
            setCursor(m_verticalResizeCursor);
        } else {
            m_onHorizontalBand = m_onVerticalBand = false;
            setModes();
            if (m_moveMode) {
                setCursor(Qt::SizeAllCursor);
            } else {
                setCursor(Qt::CrossCursor);
                // Armed only off the bands and outside move mode; leaveEvent() disarms.
                m_armed = true;
            }
        }
        QWidget::mouseMoveEvent(event);
        return;
    }

    const QPointF p = m_inverseTransform.map(QPointF(at));
    const QPointF l = m_inverseTransform.map(QPointF(m_lastPoint));
    TriangleShape::Triangle& t = m_triangle;
    if (m_onHorizontalBand) {
        // The right angle stays in place: a leg mirrored to the left grows leftwards.
        const int growth = int(t.dirX() > 0 ? p.x() - l.x() : l.x() - p.x());
        // With a leg of 410, a least length of 400 and a growth of -50, length is 400. For a leg
        // mirrored to the left, left then shifts by the real change of 10, not by 50, so the right
        // angle holds.
        const int length = qMax(t.width + growth, scaledWidth(kMinimumHorizontalLeg));
        if (t.dirX() < 0)
            t.left -= length - t.width;
        t.width = length;
        updateTriangle();
    } else if (m_onVerticalBand) {
        const int growth = int(t.dirY() > 0 ? l.y() - p.y() : p.y() - l.y());
        const int length = qMax(t.height + growth, scaledHeight(kMinimumVerticalLeg));
        if (t.dirY() > 0)
            t.top -= length - t.height;
        t.height = length;
        updateTriangle();
    } else {
        setModes();
        if (m_moveMode) {
            const QPoint screen = event->screenPos().toPoint();
            move(pos() + screen - m_lastScreenPoint);
            m_lastScreenPoint = screen;
        } else if (m_currentLine) {
            m_currentLine->setLine(m_lineStart, edgePoint(at));
            m_lineFollowed = true;
        }
    }
    m_lastPoint = at;
    layoutButtons();
    shapeChanged();
    QWidget::mouseMoveEvent(event);
}

void KtTriangleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (LineFigureElement* line = std::exchange(m_currentLine, nullptr))
            m_target.finish(line, m_lineFollowed);
    }
    QWidget::mouseReleaseEvent(event);
}

void KtTriangleWidget::leaveEvent(QEvent* event)
{
    m_armed = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtTriangleWidget::onControlMousePressed(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handlePressed = true;
    m_lastScreenPoint = event->screenPos().toPoint();
    if (handle == m_rotateHandle) {
        // Kept in the window's coordinates, since the handle itself moves as the set square turns.
        m_handlePressPoint = handle->mapToParent(event->localPos().toPoint());
        m_rotating = true;
        handle->setMouseTracking(true);
    }
}

void KtTriangleWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!m_handlePressed || (handle != m_rotateHandle && handle != m_moveHandle))
        return;
    if (handle == m_rotateHandle) {
        const QPoint at = handle->mapToParent(event->localPos().toPoint());
        const QPointF pivot = m_paintTransform.map(rotationCentre());
        // angleTo() gives 0 up to 360, counter-clockwise, so a clockwise move of 5 degrees adds
        // 355. m_totalAngle therefore only grows until reset(), and edgePoint() takes it modulo
        // 360: 710 stands for 350.
        m_rotationStep = QLineF(pivot, m_handlePressPoint).angleTo(QLineF(pivot, at));
        m_angle += m_rotationStep;
        m_totalAngle += m_rotationStep;
        m_paintTransform = TriangleShape::turned(m_paintTransform, rotationCentre(), m_rotationStep);
        // Must follow each turn at once: hit tests, stretching and edgePoint() all map the pointer
        // through it.
        m_inverseTransform = m_paintTransform.inverted();
        m_handlePressPoint = at;
        qCDebug(lcTools) << "======" << int(std::lround(m_totalAngle)) % 360;
        layoutButtons();
        shapeChanged();
    } else {
        // The window moves; what it shows does not change.
        const QPoint screen = event->screenPos().toPoint();
        move(pos() + screen - m_lastScreenPoint);
        m_lastScreenPoint = screen;
    }
}

void KtTriangleWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handlePressed = false;
    if (handle == m_rotateHandle) {
        m_rotating = false;
        handle->setMouseTracking(false);
        makeResizeCursors();
    }
    shapeChanged();
}

void KtTriangleWidget::onHFlipBtnClicked()
{
    // A flip keeps left, top, the legs and the turn, so the set square is mirrored within the same
    // unturned rectangle.
    setOrientation(TriangleShape::mirroredHorizontally(m_triangle.orientation));
}

void KtTriangleWidget::onVFlipBtnClicked()
{
    setOrientation(TriangleShape::mirroredVertically(m_triangle.orientation));
}

// Painting

void KtTriangleWidget::drawScale(QPainter* painter)
{
    const QFont base = font();
    TriangleShape::paint(painter, boardScreenRule(), m_triangle, m_shape,
                         {lightColor(), fillColor(), lineColor(), QColor(255, 255, 255, 1)},
                         boardScreenRule().font(base.family(), base.pointSizeF(), base.weight()), m_margin,
                         m_halfMargin, m_pixelsPerMm);
}

void KtTriangleWidget::drawRotateMark(QPainter*) {}

void KtTriangleWidget::paintEvent(QPaintEvent*)
{
    qCDebug(lcTools) << "ExtentedRect:::::::" << m_shape.horizontalBand;
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // What is drawn after this is given in unturned coordinates, as m_shape holds them.
    painter.setTransform(m_paintTransform);
    // The vertical band takes the pointer as the horizontal one does.
    painter.fillRect(m_shape.verticalBand, QColor(255, 255, 255, 1));
    drawScale(&painter);
    drawRotateMark(&painter);
    painter.restore();
    // Renewed with each paint too, which covers repaints that did not come through shapeChanged().
    m_inputRegion.update(*this, inputShape());
}
