/*
 * Shows a pair of compasses on a window the size of the desktop and draws arcs onto the board's
 * page with them. The state is the pivot, radius, opening and rotation, bundled by shape() for the
 * CompassShape functions, which work out zones, turns and looks from it. A press picks an action
 * by the zone it hits, moves carry it out and refresh the window through shapeChanged(), and the
 * release ends it. An arc is put on the page as soon as drawing begins, grows with the turn, and
 * gets a label with its angle and radius when finished.
 */
#include "tools/math/ktcompasses.h"

#include "tools/math/InstrumentPictures.h"

#include "tools/KtToolsLog.h"
#include "tools/math/KtToolBase.h"

#include "ktdrawingforms/KtPensFormWidget.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "GuiUtils.h"
#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

KtCompasses::KtCompasses(IApplication* app, bool inDesktopMode, QWidget* parent)
    : QWidget(parent)
    , m_target(inDesktopMode ? InstrumentBoard::ofFirstDesktopMode(app) : InstrumentBoard::ofMainWindow(app))
    , m_inDesktopMode(inDesktopMode)
{
    m_target.reportMissing("compasses");
    // Without the grab Qt sends no gesture events here, and event() would have no pinch to pass
    // on.
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(ToolScreen::desktopGeometry().size());

    m_unitMenu = new QMenu(this);
    m_centimetreAction = new QAction(tr("厘米"), m_unitMenu);
    m_inchAction = new QAction(tr("英寸"), m_unitMenu);
    m_centimetreAction->setCheckable(true);
    m_inchAction->setCheckable(true);
    m_unitMenu->addAction(m_centimetreAction);
    m_unitMenu->addAction(m_inchAction);
    connect(m_centimetreAction, &QAction::triggered, this, &KtCompasses::on_unitToCentimeter_slot);
    connect(m_inchAction, &QAction::triggered, this, &KtCompasses::on_unitToInch_slot);

    // Without a board there is no pen popup to follow either.
    if (KtPensFormWidget* pens = m_target.pensPopup())
        connect(pens, &KtPensFormWidget::on_changepenstate_signal, this, &KtCompasses::on_updateColor_slot);
    reset();
}

void KtCompasses::reset()
{
    m_spreading = m_rotating = m_drawing = m_pressed = false;
    m_inCentimetres = true;
    m_radius = 0;
    m_openingAngle = m_angle = m_angleAtPress = m_spanAngle = 0;
    const QRect desktop = ToolScreen::desktopGeometry();
    // Half a leg below the middle of the desktop: with a height of 1080 and a leg of 300, y is 540
    // + 150 = 690.
    m_centre = QPointF(desktop.width() / 2,
                       int(desktop.height() / 2 + CompassShape::legLength(boardScreenRule()) / 2));
    m_centimetreAction->setChecked(true);
    m_inchAction->setChecked(false);
    m_colour = m_target.strokePen().color();
    shapeChanged();
}

CompassShape::Compasses KtCompasses::shape() const
{
    return CompassShape::Compasses{m_centre, m_radius, m_openingAngle, m_angle};
}

// Takes back a shape that CompassShape worked out by value; the caller still has to call
// shapeChanged().
void KtCompasses::setShape(const CompassShape::Compasses& shape)
{
    m_centre = shape.pivot;
    m_radius = shape.radius;
    m_openingAngle = shape.halfAngle;
    m_angle = shape.rotation;
}

QString KtCompasses::lengthText() const
{
    return CompassShape::radiusText(m_radius, m_inCentimetres, tr("厘米"), tr("英寸"));
}

QPolygonF KtCompasses::rotateZone() const
{
    return CompassShape::rotateZone(boardScreenRule(), shape());
}

QPolygonF KtCompasses::drawZone() const
{
    return CompassShape::drawZone(boardScreenRule(), shape());
}

QPolygonF KtCompasses::spreadZone() const
{
    return CompassShape::spreadZone(boardScreenRule(), shape());
}

QPolygonF KtCompasses::unitZone() const
{
    return CompassShape::unitZone(boardScreenRule(), shape());
}

QPolygonF KtCompasses::closeZone() const
{
    return CompassShape::closeZone(boardScreenRule(), shape());
}

QRegion KtCompasses::inputShape() const
{
    return CompassShape::body(boardScreenRule(), shape(), lengthText());
}

QPointF KtCompasses::rotatePoint(const QPointF& point, const QPointF& centre, double degrees)
{
    return CompassShape::rotatePoint(point, centre, degrees);
}

void KtCompasses::shapeChanged()
{
    // The length text is part of the input shape, so a change of unit comes through here as well
    // as a move.
    m_inputRegion.update(*this, inputShape());
    update();
}

// The units and the colour

void KtCompasses::on_unitToCentimeter_slot()
{
    // The actions share no group, so each slot sets both ticks. A click on the ticked unit has
    // already unticked it, and this ticks it again.
    m_centimetreAction->setChecked(true);
    m_inchAction->setChecked(false);
    m_inCentimetres = true;
    shapeChanged();
}

void KtCompasses::on_unitToInch_slot()
{
    m_inchAction->setChecked(true);
    m_centimetreAction->setChecked(false);
    m_inCentimetres = false;
    shapeChanged();
}

void KtCompasses::on_updateColor_slot(QUIControls id, QColor colour)
{
    // Only a change of the pen itself, not of the other drawing tools of the popup.
    if (id != QUIControls::Pen)
        return;
    // An arc being drawn keeps the colour it got in startArc(); the next one takes the new colour.
    m_colour = colour;
    update();
}

// The pointer

bool KtCompasses::event(QEvent* event)
{
    KtToolBase::passPinch(m_target.board(), event);
    return QWidget::event(event);
}

QCursor KtCompasses::pencilCursor() const
{
    const QString picture =
        InstrumentPictures::existing(InstrumentPictures::kPencilCursorPng, InstrumentPictures::kPencilCursorShippedPng);
    const QImage pencil = Vorin::Common::GuiUtils::adjustHue(QImage(picture), Qt::red, m_colour, 40);
    return QCursor(QPixmap::fromImage(pencil), 4, 16);
}

QCursor KtCompasses::rotateCursor() const
{
    return QCursor(QPixmap(QString::fromLatin1(InstrumentPictures::kCompassRotateCursorPng)), 16, 16);
}

void KtCompasses::zoneCursor(const QPointF& at)
{
    // Tests the zones in the order mousePressEvent() does, so where zones overlap the cursor shows
    // what a press would start. Outside the zones a running drag keeps its cursor.
    if (rotateZone().containsPoint(at, Qt::OddEvenFill))
        setCursor(rotateCursor());
    else if (drawZone().containsPoint(at, Qt::OddEvenFill))
        setCursor(pencilCursor());
    else if (spreadZone().containsPoint(at, Qt::OddEvenFill))
        setCursor(CompassShape::openingCursor(CompassShape::openingDirection(shape())));
    else if (unitZone().containsPoint(at, Qt::OddEvenFill) || closeZone().containsPoint(at, Qt::OddEvenFill))
        setCursor(Qt::ArrowCursor);
    else if (!m_rotating && !m_drawing && !m_spreading)
        setCursor(Qt::SizeAllCursor);
}

void KtCompasses::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        m_target.closePopups();
        // When no zone below is hit, only this flag is set, and the drag moves the whole
        // compasses.
        m_pressed = true;
        const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
        m_pressPoint = m_lastPoint = at;
        if (rotateZone().containsPoint(at, Qt::OddEvenFill)) {
            m_rotating = true;
            m_angleAtPress = m_angle;
            setCursor(rotateCursor());
        } else if (drawZone().containsPoint(at, Qt::OddEvenFill)) {
            // Drawing or opening: the drag's first pixels tell.
            m_pencilPress.emplace(m_centre, at, m_radius < 1, boardScreenRule().widthF(6));
        } else if (spreadZone().containsPoint(at, Qt::OddEvenFill)) {
            m_spreading = true;
        } else if (unitZone().containsPoint(at, Qt::OddEvenFill)) {
            m_unitMenu->move(QCursor::pos());
            m_unitMenu->show();
            // Otherwise pointer moves after the menu opens would drag the compasses along.
            m_pressed = false;
        } else if (closeZone().containsPoint(at, Qt::OddEvenFill)) {
            close();
        }
    }
    QWidget::mousePressEvent(event);
}

void KtCompasses::startArc()
{
    m_angleAtPress = m_angle;
    m_spanAngle = 0;
    // Set before the page is looked up: without a page the compasses still turn, but no arc is
    // made.
    m_drawing = true;
    setCursor(pencilCursor());
    Slide* page = m_target.page();
    if (!page)
        return;
    const int width = m_target.strokePen().width();
    const double zoom = page->getZoomValue() * page->getZoomMatrixOnValidSizeChanged().m11();
    qCDebug(lcTools) << "slide scale:" << zoom;
    // The corners of the square around the circle: a pivot of (500, 400) and a radius of 100 give
    // (400, 300) and (600, 500). toPage() then carries them over to the page.
    const QPoint a(qRound(m_centre.x() - m_radius), qRound(m_centre.y() - m_radius));
    const QPoint b = a + QPoint(2 * m_radius, 2 * m_radius);
    // The radius is turned from window to page size: 200 at a zoom of 2 becomes 100.
    m_currentArc = new ArcFigureElement(m_radius / zoom, -m_angle, m_spanAngle, width);
    m_currentArc->setTopLeftPoint(m_target.toPage(this, a));
    m_currentArc->setBottomRightPoint(m_target.toPage(this, b));
    m_currentArc->setForeground(m_colour);
    page->add(m_currentArc, true);
    m_currentArc->setVisible(true);
}

void KtCompasses::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    zoneCursor(at);
    if (m_pressed && m_pencilPress) {
        switch (m_pencilPress->pointerAt(at)) {
        case CompassShape::PencilPress::Pull::Undecided:
            // m_lastPoint still is the press point, because this return comes before it is
            // updated.
            QWidget::mouseMoveEvent(event);
            return;
        case CompassShape::PencilPress::Pull::Opens:
            // From the press: the way moved so far counts.
            m_spreading = true;
            break;
        case CompassShape::PencilPress::Pull::Draws:
            startArc();
            break;
        }
        m_pencilPress.reset();
    }
    if (m_pressed) {
        if (m_rotating || m_drawing) {
            // Worked out before m_angle changes, since shape() reads it. The rotation is taken
            // afresh from the press each time, while the span is summed from steps: 10 and then 15
            // degrees make 25.
            const double step = CompassShape::sweepStep(shape(), m_lastPoint, at);
            m_angle = CompassShape::turnedRotation(shape(), m_angleAtPress, m_pressPoint, at);
            if (m_drawing) {
                m_spanAngle += step;
                if (m_currentArc)
                    m_currentArc->setSpanAngle(m_spanAngle);
            }
        } else if (m_spreading) {
            setShape(CompassShape::spread(boardScreenRule(), shape(), m_lastPoint, at));
        } else {
            setShape(CompassShape::moved(shape(), m_lastPoint, at));
        }
        m_lastPoint = at;
        shapeChanged();
    }
    QWidget::mouseMoveEvent(event);
}

void KtCompasses::finishArc()
{
    // The member is emptied first, so it no longer points at an arc that finish() may take off the
    // page.
    ArcFigureElement* arc = std::exchange(m_currentArc, nullptr);
    // An arc of no span (a tap) would stay on the page as an unrecorded dot: it is taken off.
    if (!m_target.finish(arc, m_spanAngle != 0))
        return;
    // Above the pencil tip, on the page as the arc's corners are.
    const QPointF tip =
        rotatePoint(QPointF(m_centre.x() + m_radius, m_centre.y()), m_centre, m_angle) - QPointF(0, boardScreenRule().heightF(50));
    auto* label = new TextElement;
    label->setFont(KtFont(QStringLiteral("Arial"), 16, 50, false));
    // The angle is rounded to whole degrees and keeps its sign: a span of -45.3 starts the text
    // with -45°.
    label->setHtml(QStringLiteral("%1° ; %2").arg(m_spanAngle, 0, 'f', 0).arg(lengthText()));
    // For a pivot at (500, 400), a radius of 100 and no rotation the pencil stands at (600, 400);
    // the label goes the scaled 50 above that.
    label->setPos(m_target.toPage(this, tip));
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByMouse);
    if (m_target.record(label))
        m_lastLabel = label;
}

void KtCompasses::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drawing) {
        update();
        if (m_currentArc)
            finishArc();
    }
    // A press on the pencil zone that never left the undecided stage ends here without an arc.
    m_pencilPress.reset();
    m_spreading = m_rotating = m_drawing = m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

// Painting

void KtCompasses::paintEvent(QPaintEvent*)
{
    using namespace InstrumentPictures;
    QPainter painter(this);
    CompassShape::paint(&painter, boardScreenRule(), shape(),
                        {existing(kCompassLeftSvg, kCompassLeftShippedSvg), existing(kCompassRightSvg, kCompassRightShippedSvg),
                         existing(kCompassHeadSvg, kCompassHeadShippedSvg)},
                        m_colour, lengthText());
    // Uses the same shape and text as the painting just done, so the pointer is taken where the
    // compasses are seen.
    m_inputRegion.update(*this, inputShape());
}
