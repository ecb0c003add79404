/*
 * Keeps the compass as an unturned rectangle plus m_transform, which turns it about the needle.
 * Painting, handles and input region go through m_transform, and the pointer comes back through
 * m_inverseTransform for hit tests, so the two must change together. A press chooses between
 * turning, drawing and moving the window, the moves carry that out, and the release hands a drawn
 * arc to m_target. After a change of length or turn shapeChanged has to run, or the handles and
 * the area that takes the pointer stay where the compass was.
 */
#include "tools/math/KtCompassWidget.h"

#include "tools/math/InstrumentPictures.h"

#include "tools/KtToolsLog.h"
#include "tools/math/KtControlButton.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/Slide.h"

#include "ToolScreen.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {


constexpr int kStartLength = 280;
constexpr int kStartThickness = 45;
constexpr int kHingeDiameter = 32;
// Counted back from the pencil's end: at length 280 a point 240 or more pixels from the needle is
// on the pencil.
constexpr int kPencilEnd = 40;
// The shortest compass still holds its handles beside the hinge.
constexpr int kShortestBeyondThickness = 144;

// QTransform puts each new step in front of the earlier ones, so a point is shifted to bring the
// centre to the origin, then turned, then shifted back. Positive degrees turn clockwise on screen,
// as y runs downwards.
QTransform compassTurnAbout(const QPointF& centre, double degrees)
{
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).translate(-centre.x(), -centre.y());
}

} // namespace

// The base class gets no board here. The arc reaches the page through m_target, which holds the
// main window's board.
KtCompassWidget::KtCompassWidget(IApplication* app, QWidget* watched, QWidget* parent)
    : KtCompassWidget(nullptr, InstrumentBoard::ofMainWindow(app), watched, parent)
{
}

KtCompassWidget::KtCompassWidget(IApplication* app, Board* board, QWidget* watched, QWidget* parent)
    : KtCompassWidget(board, InstrumentBoard::ofDesktopMode(app, board), watched, parent)
{
}

KtCompassWidget::KtCompassWidget(Board* board, const InstrumentBoard& target, QWidget* watched, QWidget* parent)
    : KtToolBase(board, parent)
    , m_watchedWidget(watched)
    , m_target(target)
{
    m_target.reportMissing("compass");
    // Without tracking, moves arrive only while a button is held, and the hover that sets
    // m_overPencil, which an arc needs, would go unseen.
    setMouseTracking(true);
    placeWindow();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.999);

    m_closeHandle = new KtControlButton(this);
    connect(m_closeHandle, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeHandle, &QPushButton::clicked, this, &KtCompassWidget::closeButtonClicked);
    m_closeHandle->loadImage(QString::fromLatin1(InstrumentPictures::kCloseToolSvg));
    m_closeHandle->setCursor(Qt::ArrowCursor);
    m_closeHandle->show();

    m_resizeHandle = new KtControlButton(this);
    m_resizeHandle->loadImage(QString::fromLatin1(InstrumentPictures::kResizeToolSvg));
    connect(m_resizeHandle, &KtControlButton::mousePressed, this, &KtCompassWidget::onControlMousePressed);
    connect(m_resizeHandle, &KtControlButton::mouseMove, this, &KtCompassWidget::onControlMouseMove);
    connect(m_resizeHandle, &KtControlButton::mouseReleased, this, &KtCompassWidget::onControlMouseRelease);
    m_resizeHandle->setCursor(Qt::ArrowCursor);
    m_resizeHandle->show();

    layoutHandles();
    if (m_watchedWidget)
        m_watchedWidget->installEventFilter(this);
    connect(this, &KtToolBase::parentShown, this, &KtCompassWidget::onParentShown);
    shapeChanged();
}

void KtCompassWidget::placeWindow()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    const int w = available.width();
    const int h = available.height();
    // With 1920 by 1080 available the window is a 3840 square at (-960, -1380), and the compass
    // lies at x 1780, y 1897 in it.
    resize(2 * w, 2 * w);
    move((w - 2 * w) / 2, (h - 2 * w) / 2);
    m_length = kStartLength;
    m_thickness = kStartThickness;
    // The needle stays in the middle of the window for the window's life.
    m_x = (2 * w - m_length) / 2;
    m_y = (2 * w - m_thickness) / 2;
}

void KtCompassWidget::reset()
{
    placeWindow();
    m_pressed = m_handlePressed = m_rotatingByHinge = m_movingWindow = m_drawing = m_overPencil = false;
    m_stepAngle = m_angle = m_startAngle = 0;
    m_currentArc = nullptr;
    m_transform = m_inverseTransform = QTransform();
    shapeChanged();
}

bool KtCompassWidget::eventFilter(QObject* watched, QEvent* event)
{
    return KtToolBase::eventFilter(watched, event);
}

QString KtCompassWidget::labelText() const
{
    // The turn wraps at 360 but the sweep is signed and does not: from zero, ten degrees clockwise
    // reads 350.0 as a turn and -10.0 as a sweep.
    return QStringLiteral("%1").arg(m_drawing ? m_sweepAngle : m_angle, 0, 'f', 1) + QChar(0x00B0);
}

QPointF KtCompassWidget::needlePoint() const
{
    return m_transform.map(QPointF(m_x, centreLine()));
}

QPointF KtCompassWidget::pencilPoint() const
{
    // This is the last pixel, not one past it: length 280 puts the pencil 279 from the needle, the
    // radius the arc is made with.
    return m_transform.map(QPointF(m_x + m_length - 1, centreLine()));
}

QPointF KtCompassWidget::hingeCentre() const
{
    return m_transform.map(QPointF(m_x + (m_length - 1) / 2, centreLine()));
}

QPoint KtCompassWidget::alongCompass(double fromNeedle, double aside) const
{
    return m_transform.map(QPointF(m_x + fromNeedle, centreLine() + aside)).toPoint();
}

bool KtCompassWidget::onPencilEnd(const QPointF& p) const
{
    // The point is in unturned compass coordinates, so callers map it through m_inverseTransform
    // first.
    return p.x() >= m_x + m_length - kPencilEnd;
}

bool KtCompassWidget::inHinge(const QPointF& p) const
{
    // The same whole-number centre is used for the painted circle, so the area that turns the
    // compass matches the ring on screen.
    const QPointF centre(m_x + (m_length - 1) / 2, centreLine());
    return QLineF(centre, p).length() <= kHingeDiameter / 2.0;
}

QRegion KtCompassWidget::inputShape() const
{
    return ToolInputRegion::withVisibleChildren(
        *this, QRegion(m_transform.mapToPolygon(QRect(m_x, m_y, m_length, m_thickness))));
}

void KtCompassWidget::shapeChanged()
{
    // The handles move first, because the input shape takes in the visible children where they
    // stand.
    layoutHandles();
    m_inputRegion.update(*this, inputShape());
    update();
}

void KtCompassWidget::layoutHandles()
{
    const int cy = centreLine();
    auto place = [&](KtControlButton* handle, int left) {
        // Only the centre of the handle is turned with the compass. The widget stays upright
        // around it and is told the angle separately.
        const QPointF centre = m_transform.map(QPointF(left + handle->width() / 2, cy));
        handle->move(int(centre.x() - handle->width() / 2), int(centre.y() - handle->height() / 2));
        handle->setAngle(m_angle);
    };
    place(m_closeHandle, m_x + 40);
    // Unturned, the handle ends 41 pixels short of the compass's end, just outside the 40 pixel
    // pencil zone.
    place(m_resizeHandle, m_x + m_length - 41 - m_resizeHandle->width());
}

void KtCompassWidget::updateResizeCursor()
{
    m_resizeCursor = turnedCursor(QString::fromLatin1(InstrumentPictures::kResizeCursorPng), m_angle);
}

void KtCompassWidget::updateDrawCursor()
{
    m_drawCursor = turnedCursor(QString::fromLatin1(InstrumentPictures::kDrawCompassPng), m_angle);
}

// The pointer

void KtCompassWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_target.closePopups();
        m_pressed = true;
        m_lastPoint = event->localPos().toPoint();
        m_lastGlobalPoint = event->screenPos().toPoint();
        // Set for every left press but tried last in mouseMoveEvent, so the window moves only when
        // neither the hinge nor the pencil end was hit.
        m_movingWindow = true;
        const QPointF p = m_inverseTransform.map(QPointF(m_lastPoint));
        if (!onPencilEnd(p)) {
            m_rotatingByHinge = inHinge(p);
        } else {
            m_drawing = true;
            emit beginDraw();
            qCDebug(lcTools) << "----------------------------------" << m_pencilStart << pencilPoint().toPoint();
            m_pencilStart = pencilPoint();
            m_sweepAngle = 0;
            m_startAngle = QLineF(needlePoint(), m_pencilStart).angle();
            // An arc starts only from the pencil end, after a hover there: a hinge press after a
            // pencil hover would start an arc that its turn never widens.
            if (m_overPencil && !m_currentArc && m_target.page()) {
                const int r = m_length - 1;
                qCDebug(lcTools) << "new------>StartAngle:" << m_startAngle << "MoveAngle:" << m_sweepAngle << "radius:" << r;
                const QPen pen = m_target.strokePen();
                m_currentArc = new ArcFigureElement(r, m_startAngle, m_sweepAngle, InstrumentBoard::boardPen().width());
                m_currentArc->setForeground(pen.color());
                m_currentArc->setStrokeWidth(pen.width());
                placeArc();
                m_target.page()->add(m_currentArc, true);
                m_currentArc->setVisible(true);
                // Stays false until a move, so a click without a drag makes finish take the arc
                // off again.
                m_arcFollowed = false;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void KtCompassWidget::placeArc()
{
    const QPointF n = needlePoint();
    // The arc is placed by the square around its whole circle, which no turn changes: a needle at
    // (500, 500) and length 280 give the corners (220, 220) and (780, 780).
    const QPoint topLeft = QPointF(n.x() - m_length, n.y() - m_length).toPoint();
    const QPoint bottomRight = QPointF(n.x() + m_length, n.y() + m_length).toPoint();
    m_currentArc->setTopLeftPoint(m_target.toPage(this, topLeft));
    m_currentArc->setBottomRightPoint(m_target.toPage(this, bottomRight));
}

void KtCompassWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (!m_pressed) {
        const QPointF p = m_inverseTransform.map(QPointF(at));
        if (onPencilEnd(p)) {
            updateDrawCursor();
            setCursor(m_drawCursor);
            m_overPencil = true;
        } else {
            setCursor(inHinge(p) ? rotateCursor() : QCursor(Qt::SizeAllCursor));
            m_overPencil = false;
        }
    } else if (m_rotatingByHinge || m_drawing) {
        const QPointF n = needlePoint();
        // angleTo answers from 0 up to 360, counterclockwise, so 10 degrees clockwise arrive as
        // 350. m_angle can take that as it is, because it wraps: 5 plus 350 gives 355.
        const double step = QLineF(n, m_lastPoint).angleTo(QLineF(n, at));
        m_stepAngle = step;
        m_angle = std::fmod(m_angle + step, 360.0);
        // Multiplied on the right, the new turn acts after the earlier ones, about the needle in
        // window coordinates, and leaves the needle in place. The sign flips because QTransform
        // turns clockwise.
        m_transform = m_transform * compassTurnAbout(n, -step);
        m_inverseTransform = m_transform.inverted();
        m_lastPoint = at;
        if (m_drawing) {
            // The sweep needs the signed step: 20 adds 20, but 350 adds -10. Exactly half a turn
            // in one move has no clear direction and adds nothing.
            if (step < 180)
                m_sweepAngle += step;
            else if (step > 180)
                m_sweepAngle += step - 360;
            if (m_currentArc) {
                qCDebug(lcTools) << "move----->StartAngle:" << m_startAngle << "MoveAngle:" << m_sweepAngle << m_stepAngle;
                m_currentArc->setSpanAngle(m_sweepAngle);
                placeArc();
                m_currentArc->setStrokeWidth(InstrumentBoard::boardPen().width());
                m_arcFollowed = true;
            }
        }
        shapeChanged();
    } else if (m_movingWindow) {
        const QPoint global = event->screenPos().toPoint();
        // The window moves under the pointer, so the distance is taken from global points; local
        // ones would shift with the window.
        move(pos() + global - m_lastGlobalPoint);
        m_lastGlobalPoint = global;
        m_lastPoint = at;
    }
    QWidget::mouseMoveEvent(event);
}

void KtCompassWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = m_rotatingByHinge = m_movingWindow = m_drawing = false;
        update();
        // The pointer is cleared before finish, which may take the arc off the page, so no stale
        // arc is left for the next press.
        if (ArcFigureElement* arc = std::exchange(m_currentArc, nullptr))
            m_target.finish(arc, m_arcFollowed);
    }
    QWidget::mouseReleaseEvent(event);
}

// The resize handle

void KtCompassWidget::onControlMousePressed(QMouseEvent* event)
{
    m_handlePressed = true;
    // sender() is null when the slot is called directly, so only the resize handle's own signals
    // get past here.
    if (sender() != m_resizeHandle)
        return;
    qCDebug(lcTools) << "resize mouse pressed.";
    m_resizeHandle->setMouseTracking(true);
    // Kept in window coordinates, since the handle itself moves during the drag.
    m_handlePressPoint = m_resizeHandle->mapToParent(event->localPos().toPoint());
    m_resizing = true;
}

void KtCompassWidget::onControlMouseMove(QMouseEvent* event)
{
    if (!m_handlePressed || sender() != m_resizeHandle)
        return;
    const QPoint p = m_resizeHandle->mapToParent(event->localPos().toPoint());
    // Only the part of the drag along the compass counts, whatever the turn: unturned, 30 right
    // and 12 down take 280 to 310. m_x is unchanged, so the needle stays put.
    const int grown = m_length + int(m_inverseTransform.map(QPointF(p)).x() - m_inverseTransform.map(QPointF(m_handlePressPoint)).x());
    const int shortest = m_thickness + kShortestBeyondThickness;
    // At thickness 45 the shortest is 189. The longest is half the window: 1920 in a 3840 window,
    // where an unturned compass from x 1780 ends at 3700, still inside.
    m_length = grown < shortest ? shortest : qMin(grown, width() / 2);
    // Moves on even when the length has hit a limit, so dragging back takes effect at once.
    m_handlePressPoint = p;
    shapeChanged();
    updateResizeCursor();
    m_resizeHandle->setCursor(m_resizeCursor);
}

void KtCompassWidget::onControlMouseRelease(QMouseEvent*)
{
    m_handlePressed = false;
    if (sender() != m_resizeHandle)
        return;
    m_resizeHandle->setMouseTracking(false);
    m_resizing = false;
}

// Painting

void KtCompassWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(m_transform);
    painter.setPen(lineColor());
    painter.setBrush(Qt::NoBrush);
    const int x = m_x;
    const int cy = centreLine();
    // The other parts keep fixed offsets from the ends or the hinge, so only the legs stretch: the
    // needle leg is 77 pixels at length 280 and 32 at 189.
    const int hx = m_x + (m_length - m_thickness) / 2;
    const int right = m_x + m_length;
    const auto fillPath = [&](const QPainterPath& path, const QBrush& brush) { painter.fillPath(path, brush); };

    QPainterPath hinge;
    hinge.addRoundedRect(QRectF(hx, m_y, m_thickness, m_thickness), 4, 4);
    painter.drawPath(hinge);
    fillPath(hinge, fillColor());

    QPainterPath needle;
    needle.moveTo(x, cy);
    needle.lineTo(x + 24, cy - 2);
    needle.lineTo(x + 24, cy + 2);
    needle.closeSubpath();
    fillPath(needle, fillColor());
    painter.drawPath(needle);

    QPainterPath holder;
    holder.moveTo(x + 24, cy - 4);
    // The small arcs round corners by 4 pixels. This one starts where the path stands, at (x + 24,
    // cy - 4), and its negative sweep runs clockwise to (x + 28, cy - 8).
    holder.arcTo(QRectF(x + 24, cy - 8, 8, 8), 180, -90);
    holder.lineTo(x + 40, cy - 8);
    holder.lineTo(x + 40, cy + 8);
    holder.lineTo(x + 28, cy + 8);
    holder.arcTo(QRectF(x + 24, cy, 8, 8), -90, -90);
    holder.closeSubpath();
    fillPath(holder, fillColor());
    painter.drawPath(holder);

    QPainterPath needleLeg;
    needleLeg.moveTo(x + 40, cy - 8);
    needleLeg.arcTo(QRectF(x + 40, cy - 12, 8, 8), 180, -90);
    needleLeg.lineTo(hx, cy - 16);
    needleLeg.lineTo(hx, cy + 16);
    needleLeg.lineTo(x + 44, cy + 12);
    needleLeg.arcTo(QRectF(x + 40, cy + 4, 8, 8), -90, -90);
    needleLeg.closeSubpath();
    QLinearGradient needleShade(x + 40, cy, hx, cy);
    needleShade.setColorAt(0, lightColor());
    // The shade ends in the hinge's own colour, so leg and hinge meet without a visible step.
    needleShade.setColorAt(1, fillColor());
    fillPath(needleLeg, needleShade);
    painter.drawPath(needleLeg);

    painter.drawEllipse(QPointF(m_x + (m_length - 1) / 2, cy), kHingeDiameter / 2.0, kHingeDiameter / 2.0);

    QPainterPath pencilLeg;
    pencilLeg.moveTo(hx + m_thickness, cy - 16);
    pencilLeg.lineTo(right - 45, cy - 12);
    pencilLeg.arcTo(QRectF(right - 49, cy - 12, 8, 8), 90, -90);
    pencilLeg.lineTo(right - 41, cy + 8);
    pencilLeg.arcTo(QRectF(right - 49, cy + 4, 8, 8), 0, -90);
    pencilLeg.lineTo(hx + m_thickness, cy + 16);
    pencilLeg.closeSubpath();
    QLinearGradient pencilShade(hx + m_thickness, cy, right - 41, cy);
    pencilShade.setColorAt(0, fillColor());
    pencilShade.setColorAt(1, lightColor());
    fillPath(pencilLeg, pencilShade);
    painter.drawPath(pencilLeg);

    QPainterPath lead;
    lead.moveTo(right - 17, cy - 1);
    lead.lineTo(right - 2, cy - 1);
    // The half circle reaches right - 1, the point that pencilPoint maps, so a drawn arc starts
    // where the lead ends.
    lead.arcTo(QRectF(right - 3, cy - 1, 2, 2), 90, -180);
    lead.lineTo(right - 17, cy + 1);
    lead.closeSubpath();
    fillPath(lead, Qt::black);

    QPainterPath pencilHolder;
    pencilHolder.moveTo(right - 41, cy - 8);
    pencilHolder.lineTo(right - 21, cy - 8);
    pencilHolder.arcTo(QRectF(right - 25, cy - 8, 8, 8), 90, -90);
    pencilHolder.lineTo(right - 17, cy + 4);
    pencilHolder.arcTo(QRectF(right - 25, cy, 8, 8), 0, -90);
    pencilHolder.lineTo(right - 41, cy + 8);
    pencilHolder.closeSubpath();
    fillPath(pencilHolder, fillColor());
    painter.drawPath(pencilHolder);

    // The degrees stay upright on the hinge whatever the turn.
    painter.save();
    QFont font = scaleFont();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.translate(QPointF(hx + m_thickness / 2.0, m_y + m_thickness / 2.0));
    // m_transform has turned the painter counterclockwise by m_angle, and this cancels it. The
    // move to the hinge's middle comes first, so the text turns about its own centre.
    painter.rotate(m_angle);
    const QString text = labelText();
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    painter.drawText(QRect(QPoint(-size.width() / 2, -size.height() / 2), size), Qt::AlignTop | Qt::AlignHCenter, text);
    painter.restore();
    m_inputRegion.update(*this, inputShape());
}
