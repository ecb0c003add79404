/*
 * Shows a protractor in a translucent window over the primary screen and turns mouse input into
 * changes of its place, size, turn and arm angle. The state lives in a few members; disc() packs
 * them into a ProtractorShape::Disc, the functions there do the geometry, and the results are
 * copied back. Drags and resets end in shapeChanged(), which moves the handles, renews the input
 * region and asks for a repaint, in that order. The sector handle sends the current angle over the
 * tool link, whose incoming packets go to the packet handler.
 */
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

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <utility>

namespace {

constexpr char kResetSvg[] = ":/images/resetTool.svg";
constexpr char kSectorSvg[] = ":/images/sector.svg";
constexpr char kResizeSvg[] = ":/images/resizeTool.svg";
constexpr char kArmSvg[] = ":/images/angleMarker.svg";
constexpr char kArmCursorPng[] = ":/images/drawCompass.png";

constexpr int kDefaultSide = 500;
constexpr int kMinimumSide = 250;
constexpr int kHandlePicture = 25;

} // namespace

KtProtractorWidget::KtProtractorWidget(QWidget* parent)
    : KtToolBase(parent)
{
    // Without tracking, move events come only while a button is down, and the move cursor would
    // not be set on a mere hover.
    setAttribute(Qt::WA_MouseTracking);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(available.size());
    // At the primary screen's origin, so that window and overlay coordinates agree.
    move(ToolScreen::primaryGeometry().topLeft());
    // With a scale of 1 and an available area of 1920 x 1040, the side is 500 and the square
    // starts at (710, 270).
    const int side = scaleBySingle(kDefaultSide);
    m_protractorSize = QSize(side, side);
    m_protractorPos = QPoint((available.width() - side) / 2, (available.height() - side) / 2);
    // The radius at which the font scale is 1; resizing divides the new radius by it.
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
    // The button is larger than its picture by 50 x 30 pixels, which gives the thin marker a wider
    // area to grab.
    m_armHandle->resize(marker.width() + 50, marker.height() + 30);
    m_armHandle->show();
    // The three handles that are dragged share the same slots, which tell them apart by sender().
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

    // The link gets no parent, so the destructor has to delete it. The packet handler holds
    // references to this widget and to the link, so it is made after the link.
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the link starts, so that no early packet is missed.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtProtractorWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
    // Comes last because placing the controls uses all six handles.
    shapeChanged();
}

KtProtractorWidget::~KtProtractorWidget()
{
    // The handler refers to the link and must go first; left to the member's own destruction, it
    // would outlive the link deleted below.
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

// Goes further than onReset, which puts back the turn alone. Clearing both drag flags makes the
// rest of a drag in progress do nothing until the next press.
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

ProtractorShape::Disc KtProtractorWidget::disc() const
{
    // The values follow the member order of Disc; since several are doubles, a swapped pair would
    // still compile.
    return ProtractorShape::Disc{m_protractorPos, side(), m_rotation, m_armAngle, m_fontScale};
}

QPoint KtProtractorWidget::centre() const
{
    return disc().centre();
}

QPointF KtProtractorWidget::pointAt(double degrees, double distance) const
{
    return disc().pointAt(degrees, distance);
}

QTransform KtProtractorWidget::turn() const
{
    return disc().turn();
}

QRegion KtProtractorWidget::inputShape() const
{
    // The body alone is not enough: the arm's handle sits beyond the rim, at 1.1 times the radius,
    // and could not be grabbed there.
    return ToolInputRegion::withVisibleChildren(*this, ProtractorShape::body(disc()));
}

void KtProtractorWidget::renewCursors(bool resizeToo)
{
    // The resize cursor depends on the turn alone, the arm's cursor on turn plus arm angle. With a
    // turn of 20 and the arm at 30, the latter is turned by 50 degrees.
    if (resizeToo)
        m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), m_rotation));
    m_armHandle->setCursor(turnedCursor(QString::fromLatin1(kArmCursorPng), m_armAngle + m_rotation));
}

void KtProtractorWidget::shapeChanged()
{
    // The handles move first because the input region is computed from where they are.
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
    // The rim point is taken before the turn, so the x difference sent is the radius, 250 for a
    // side of 500; the turn travels as a value of its own.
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
        // Each move adds the step since the previous event, so m_lastPoint must follow: from (300,
        // 300) to (304, 298) shifts the square by (4, -2).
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
    // sender() is valid only while a signal is being delivered; on a direct call it gives null,
    // which matches no handle, and the slot returns.
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_resizeHandle && handle != m_rotateHandle && handle != m_armHandle)
        return;
    m_handleActive = true;
    // The event is in the handle's coordinates and the handle itself moves during the drag, so
    // points are compared in window coordinates.
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        // Resizing counts horizontal movement only, so the turn is taken out first. At a turn of
        // 90 degrees, dragging the handle 10 pixels up becomes 10 pixels to the right.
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
    if (handle == m_resizeHandle) {
        const QPoint p = turn().inverted().map(at);
        const ProtractorShape::Disc sized =
            ProtractorShape::resized(disc(), m_handlePoint, p, scaleBySingle(kMinimumSide), m_referenceRadius);
        // Place, side and font scale belong together and are taken over as one. The handle point
        // then advances, since resizing works step by step.
        m_protractorPos = sized.pos;
        m_protractorSize = QSize(sized.side, sized.side);
        m_fontScale = sized.fontScale;
        m_handlePoint = p;
    } else if (handle == m_rotateHandle) {
        // The turn is worked out from the press each time, so m_handlePoint stays where it was and
        // rounding does not add up over a long drag.
        m_rotation = ProtractorShape::turnedRotation(disc(), m_rotationAtPress, m_handlePoint, at);
    } else {
        // The arm adds the step from the previous point to its current angle, so the point has to
        // follow the pointer, also while the arm rests at an end.
        m_armAngle = ProtractorShape::turnedArm(disc(), m_handlePoint, at);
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
    // Cursors are renewed when the drag ends, not on each move. A turn changes both, the arm only
    // its own, and resizing neither.
    if (handle == m_rotateHandle)
        renewCursors(true);
    else if (handle == m_armHandle)
        renewCursors(false);
    shapeChanged();
}

// Painting

void KtProtractorWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The backdrop is painted before the turn is set, because the event's rectangle is in window
    // coordinates.
    ToolInputRegion::paintBackdrop(painter, event->rect());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(turn());
    ProtractorShape::paint(&painter, toolScreenRule(), disc(), {lightColor(), shadeColor(), outlineColor()},
                           scaledFont(QStringLiteral("Arial"), 10, 50, false));
    painter.restore();
    // setRotation() and setArmAngle() only ask for a repaint, so handles and input region catch up
    // with the new angles here.
    placeControls();
    m_inputRegion.update(*this, inputShape());
}

void KtProtractorWidget::drawGraduation(QPainter* painter)
{
    ProtractorShape::drawGraduation(painter, disc());
}

void KtProtractorWidget::drawMeasuringArm(QPainter* painter)
{
    ProtractorShape::drawMeasuringArm(painter, toolScreenRule(), disc());
}

void KtProtractorWidget::placeControls()
{
    const ProtractorShape::Disc shown = disc();
    const std::pair<KtControlButton*, ProtractorShape::HandleRole> handles[] = {
        {m_closeHandle, ProtractorShape::Close},   {m_resetHandle, ProtractorShape::Reset},
        {m_sectorHandle, ProtractorShape::Sector}, {m_rotateHandle, ProtractorShape::Rotate},
        {m_resizeHandle, ProtractorShape::Resize}, {m_armHandle, ProtractorShape::Arm}};
    // The handle's own size is passed because the place returned is a top-left corner that centres
    // the handle on its point; the arm's button is larger than the others.
    for (const auto& [handle, role] : handles) {
        const ProtractorShape::Handle place = ProtractorShape::handlePlace(toolScreenRule(), shown, role, handle->size());
        handle->move(place.topLeft);
        handle->setAngle(place.pictureAngle);
    }
}
