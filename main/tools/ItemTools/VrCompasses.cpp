/*
 * Draws a pair of compasses as a page item and turns mouse drags into opening, turning, moving or
 * arc drawing. Geometry hangs on the needle tip m_pivot, the whole-pixel distance m_spread to the
 * pencil tip and m_halfAngle, each leg's lean from the vertical; the last two must change
 * together, followed by updateRadiusText(), which refreshes text and bounds. A press picks an area
 * through hitTest(), moves act on that area, and the release ends it. An arc lives in m_arc from
 * beginArc() until commitArc() or dropArc() hands it on.
 */
#include "tools/ItemTools/VrCompasses.h"

#include "tools/ItemTools/VrAbstractDrawRuler.h"
#include "tools/KtToolsLog.h"
#include "tools/PageResults.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KetloCommon/GuiUtils.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/AddAction.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QAction>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

#include <utility>

namespace {

const char kNeedleLeg[] = ":/svg/images/svg/toolpalette/compasses/Compass_left_new.svg";
const char kPencilLeg[] = ":/svg/images/svg/toolpalette/compasses/Compass_right_new.svg";
const char kHead[] = ":/svg/images/svg/toolpalette/compasses/Compass_head_new.svg";
const char kCloseButton[] = ":/svg/images/svg/toolpalette/compasses/Compass_close_new.svg";
const char kCompassesRotateCursor[] = ":/svg/images/svg/toolpalette/compasses/rotateCursor.png";
const char kCompassesPencilCursor[] = ":/svg/images/svg/cursor/pencil_red.png";
const char kCompassesName[] = "Compasses";

// Pixels per millimetre when the display reports no usable physical size: those of 96 DPI.
constexpr int kFallbackPixelsPerMillimetre = 4;

// Small screens keep the design size: a factor of 0.8 gives 1.0, while 1.5 stays 1.5.
qreal atLeastOne(float factor)
{
    return factor > 1 ? qreal(factor) : 1.0;
}

// Antialiased edges, the dashed radius line's width and the lead's point reach past the parts.
constexpr qreal kBoundsMargin = 3;

// Shared by paint() and drawnBounds(), so that the text is measured in the font it is drawn with.
QFont radiusFont()
{
    return QFont(QStringLiteral("Arial"), 16, QFont::Bold);
}

std::unique_ptr<QSvgRenderer> picture(const char* path)
{
    return std::make_unique<QSvgRenderer>(QString::fromLatin1(path));
}

} // namespace

// The menu is created first because both actions are its children. It has no parent of its own, as
// a graphics item is no widget, so the destructor deletes it and the actions go with it.
VrCompasses::VrCompasses()
    : m_menu(new QMenu)
    , m_cmAction(new QAction(tr("cm"), m_menu))
    , m_inAction(new QAction(tr("in"), m_menu))
    , m_heightFactor(atLeastOne(getScreenHeightFactor()))
    , m_widthFactor(atLeastOne(getScreenWidthFactor()))
    , m_singleFactor(atLeastOne(getScreenScaleFactor()))
    , m_needleLeg(picture(kNeedleLeg))
    , m_pencilLeg(picture(kPencilLeg))
    , m_head(picture(kHead))
    , m_closeButton(picture(kCloseButton))
{
    setRect(0, 0, int(H(770) + W(35) + W(2)), int(H(515) + S(47) + H(18)));
    setData(VrAbstractDrawRuler::kNameKey, QString::fromLatin1(kCompassesName));
    // The movable flag is what lets the base class handlers drag the compasses when the press
    // lands in Body.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    m_cmAction->setCheckable(true);
    m_inAction->setCheckable(true);
    connect(m_cmAction, &QAction::triggered, this, &VrCompasses::on_unitToCentimeter_slot);
    connect(m_inAction, &QAction::triggered, this, &VrCompasses::on_unitToInch_slot);
    m_menu->addAction(m_cmAction);
    m_menu->addAction(m_inAction);
    // Needs the factors and the rectangle's measures in place: it computes the pivot, the text and
    // the first bounds from them.
    resetState();
}

VrCompasses::~VrCompasses()
{
    delete m_menu;
}

qreal VrCompasses::H(qreal n) const
{
    return n * m_heightFactor;
}

qreal VrCompasses::W(qreal n) const
{
    return n * m_widthFactor;
}

qreal VrCompasses::S(qreal n) const
{
    return n * m_singleFactor;
}

void VrCompasses::resetState()
{
    m_halfAngle = 0;
    m_rotation = 0;
    m_span = 0;
    m_pressed = false;
    m_centimetres = true;
    m_area = None;
    // Leaves room above the tip for leg, head, gap and close button. With all factors 1 the pivot
    // is (37, 535): 385 for the leg, 85 for the head above the hinge, 18 for the gap and 47 for
    // the button, so closed legs put the button's top at y = 0.
    m_pivot = QPointF(int(W(35) + W(2)), int(H(470) + S(47) + H(18)));
    m_cmAction->setChecked(true);
    m_inAction->setChecked(false);
    m_penWidth = 5;
    m_penColor = Qt::black;
    // Comes last, since the text depends on the unit and the bounds on the pivot and angle set
    // above.
    updateRadiusText();
}

void VrCompasses::setPen(const QColor& colour, const int& width)
{
    setPenColor(colour);
    m_penWidth = width;
}

// The lead is painted in the pen colour, hence the repaint. The width shows nowhere on the
// compasses and is read when an arc begins, so its setter needs none.
void VrCompasses::setPenColor(const QColor& colour)
{
    m_penColor = colour;
    update();
}

void VrCompasses::setPenWidth(const int& width)
{
    m_penWidth = width;
}

int VrCompasses::penWidth() const
{
    return m_penWidth;
}

QColor VrCompasses::penColor() const
{
    return m_penColor;
}

int VrCompasses::type() const
{
    return VrAbstractDrawRuler::kItemType;
}

void VrCompasses::on_unitToCentimeter_slot()
{
    // A triggered checkable action has already toggled itself. Setting both marks explicitly keeps
    // this unit checked when it is chosen twice and clears the other, as no action group does it.
    m_cmAction->setChecked(true);
    m_inAction->setChecked(false);
    m_centimetres = true;
    updateRadiusText();
    update();
}

void VrCompasses::on_unitToInch_slot()
{
    m_cmAction->setChecked(false);
    m_inAction->setChecked(true);
    m_centimetres = false;
    updateRadiusText();
    update();
}

// The top of both legs, in item coordinates. With factor 1 and a spread of 385 the half angle is
// 30 degrees and the hinge lies 192.5 right of the needle tip and about 333.4 above it.
QPointF VrCompasses::hinge() const
{
    const qreal h = qDegreesToRadians(m_halfAngle);
    return m_pivot + QPointF(H(385) * qSin(h), -H(385) * qCos(h));
}

// The two directions are perpendicular unit vectors that lean with the leg: with closed legs,
// along points straight up and across to the right. Going H(385) along from the tip ends at
// hinge(), which ties the two legs together.
QPointF VrCompasses::onPencilLeg(qreal along, qreal across) const
{
    const qreal h = qDegreesToRadians(m_halfAngle);
    const QPointF tip = m_pivot + QPointF(m_spread, 0);
    return tip + along * QPointF(-qSin(h), -qCos(h)) + across * QPointF(qCos(h), -qSin(h));
}

// The points are pairs of (along, across) on the leg, not x and y, so the areas built here follow
// the leg at any opening.
QPolygonF VrCompasses::pencilLegPolygon(std::initializer_list<QPointF> points) const
{
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << onPencilLeg(p.x(), p.y());
    return polygon;
}

QPolygonF VrCompasses::spreadArea() const
{
    return pencilLegPolygon({{W(110), W(65)}, {W(85), W(110)}, {W(45), W(85)}, {W(60), W(45)}});
}

QPolygonF VrCompasses::menuArea() const
{
    return QPolygonF();
}

QPolygonF VrCompasses::pencilLegArea() const
{
    // Stops H(45) / 2 short of the hinge, which leaves the head's lower part free when the legs
    // are closed.
    return pencilLegPolygon({{H(385) - H(45) / 2, 0}, {H(385) - H(45) / 2, W(35) - W(10)}, {W(130), W(38)}, {W(50), 0}});
}

QPolygonF VrCompasses::rotateArea() const
{
    const QPointF g = hinge();
    const qreal x = g.x() - W(76) / 2;
    const qreal y = g.y() - H(130) + H(45);
    const qreal w = W(76);
    // A narrow grip, the middle third of the width for the first W(45), above a full-width block
    // that ends H(20) below the hinge.
    return QPolygonF({{x + w / 3, y}, {x + 2 * w / 3, y}, {x + 2 * w / 3, y + W(45)}, {x + w, y + W(45)},
                      {x + w, y + H(130) - H(25)}, {x, y + H(130) - H(25)}, {x, y + W(45)}, {x + w / 3, y + W(45)}});
}

QPolygonF VrCompasses::closeArea() const
{
    const QPointF g = hinge();
    // The same height as headTop in paint(), less the gap and the button. Both places must change
    // together, or presses miss the drawn button.
    const qreal top = g.y() - H(130) + H(45) - S(47) - H(18);
    return QPolygonF(QRectF(g.x() - S(47) / 2, top, S(47), S(47)));
}

QPolygonF VrCompasses::drawArea() const
{
    return pencilLegPolygon({{W(215), W(80)}, {W(200), W(105)}, {W(60), W(45)}, {0, 0}, {W(50), 0}});
}

// The same axes as onPencilLeg(), but without the pivot, because paint() has already moved the
// painter there.
QPolygonF VrCompasses::leadPolygon() const
{
    const qreal h = qDegreesToRadians(m_halfAngle);
    const qreal d = m_spread;
    return QPolygonF({QPointF(d, 0), QPointF(d - H(20) * qSin(h), -H(20) * qCos(h)),
                      QPointF(d - H(12) * qSin(h) + W(18) * qCos(h), -H(12) * qCos(h) - W(18) * qSin(h))});
}

QPainterPath VrCompasses::outlinePath() const
{
    const qreal h = qDegreesToRadians(m_halfAngle);
    const QPointF g = hinge();
    const QPointF p = m_pivot;
    // Points across the needle leg, whose body lies on the left of the line from needle tip to
    // hinge, as in the picture's rectangle.
    const QPointF across(W(35) * qCos(h), W(35) * qSin(h));
    const QPolygonF needle({g - across, g, p, p - across});
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QPolygonF& part : {rotateArea(), needle, pencilLegArea(), drawArea(), spreadArea(), closeArea()}) {
        QPainterPath piece;
        piece.addPolygon(part);
        piece.closeSubpath();
        // Uniting the parts makes overlaps one solid area. The space between open legs stays
        // outside, so the scene does not count a press there as one on the compasses.
        outline = outline.united(piece);
    }
    return outline;
}

QPainterPath VrCompasses::shape() const
{
    return outlinePath();
}

// The last transform call acts first: the needle tip goes to the origin, the turn is made, and the
// tip goes back. Combining with the existing transform adds this turn to the earlier ones, and the
// tip stays where it is on the page.
void VrCompasses::rotateBy(qreal angle)
{
    QTransform turn;
    turn.translate(m_pivot.x(), m_pivot.y());
    turn.rotate(angle);
    turn.translate(-m_pivot.x(), -m_pivot.y());
    setTransform(turn, true);
}

// The order decides where areas overlap. With straight legs at factor 1 the pencil leg's area
// begins 407.5 right of the needle tip and the head's ends at 423; a press on both opens the legs,
// because Spread is tested before Rotate.
int VrCompasses::hitTest(const QPointF& p) const
{
    if (menuArea().containsPoint(p, Qt::OddEvenFill))
        return Menu;
    if (closeArea().containsPoint(p, Qt::OddEvenFill))
        return Close;
    if (drawArea().containsPoint(p, Qt::OddEvenFill))
        return Draw;
    // A teacher opens compasses by their pencil leg, wherever the hand takes it.
    if (spreadArea().containsPoint(p, Qt::OddEvenFill) || pencilLegArea().containsPoint(p, Qt::OddEvenFill))
        return Spread;
    if (rotateArea().containsPoint(p, Qt::OddEvenFill))
        return Rotate;
    return Body;
}

double VrCompasses::pixelsToCentimetres(const double& pixels)
{
    const QSize dpi = KtScreenProbe::physicalDpi();
    const int mean = (dpi.width() + dpi.height()) / 2;
    // Rounded to whole pixels: 96 DPI is 3.78 per millimetre and counts as 4, so 200 pixels are
    // 5.0 cm. A mean of 12 DPI or less rounds to 0 and takes the fallback.
    int perMillimetre = qRound(mean / 25.4);
    // A display that reports no screen size gives no physical DPI; a division by 0 helps nobody.
    if (perMillimetre <= 0)
        perMillimetre = kFallbackPixelsPerMillimetre;
    return pixels / (10 * perMillimetre);
}

// As y grows downwards, positive degrees turn clockwise on screen: (10, 0) about the origin by 90
// degrees gives (0, 10), which is below it.
QPointF VrCompasses::rotatePoint(const QPointF& centre, const QPointF& point, qreal degrees)
{
    const qreal a = degrees * M_PI / 180;
    const QPointF d = point - centre;
    return QPointF(centre.x() + d.x() * qCos(a) - d.y() * qSin(a), centre.y() + d.x() * qSin(a) + d.y() * qCos(a));
}

// To be called after each change of spread, half angle or unit. A radius of 5 cm reads "5.0" in
// centimetres and, as 1.97, "2.0" in inches.
void VrCompasses::updateRadiusText()
{
    const double cm = pixelsToCentimetres(m_spread);
    m_radiusText = m_centimetres ? QString::number(cm, 'f', 1) + tr("cm") : QString::number(cm * 0.394, 'f', 1) + tr("in");
    // Must precede the new bounds: the scene has to learn of the change while boundingRect() still
    // returns the old rectangle.
    prepareGeometryChange();
    m_bounds = drawnBounds();
}

QRectF VrCompasses::boundingRect() const
{
    return m_bounds;
}

// Mirrors the rectangles of paint(), so a change to one needs the same change in the other;
// anything drawn outside these bounds could leave traces on the page.
QRectF VrCompasses::drawnBounds() const
{
    // As paint() draws them, in item coordinates.
    const qreal h = m_halfAngle;
    const qreal hr = qDegreesToRadians(h);
    const qreal d = m_spread;
    QTransform atPivot;
    atPivot.translate(m_pivot.x(), m_pivot.y());
    QTransform needle = atPivot;
    needle.rotate(h);
    QTransform pencil = atPivot;
    pencil.rotate(-h);
    const qreal headTop = -H(385) * qCos(hr) - H(130) + H(45);
    QRectF bounds = needle.mapRect(QRectF(-W(35), -H(385), W(35), H(385)));
    bounds |= pencil.mapRect(QRectF(H(385) * qSin(2 * hr), -H(385) * qCos(2 * hr), W(105), H(385)));
    bounds |= atPivot.mapRect(QRectF(int(d / 2) - W(76) / 2, headTop, W(76), H(130)));
    bounds |= atPivot.mapRect(QRectF(int(d / 2) - S(47) / 2, headTop - S(47) - H(18), S(47), S(47)));
    bounds |= atPivot.mapRect(leadPolygon().boundingRect());
    bounds |= atPivot.mapRect(QRectF(0, -1, d, 2));
    // The metrics give the rectangle relative to the text's baseline start, which is the point
    // that drawText() takes.
    const QRectF text = QFontMetricsF(radiusFont()).boundingRect(m_radiusText);
    bounds |= atPivot.mapRect(text.translated(radiusTextPos()));
    // Where a press lands, which the scene finds within the bounds only.
    for (const QPolygonF& part : {rotateArea(), pencilLegArea(), drawArea(), spreadArea(), closeArea()})
        bounds |= part.boundingRect();
    return bounds.adjusted(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
}

QPointF VrCompasses::radiusTextPos() const
{
    // Beyond a right angle between the legs, about 544 pixels of spread at factor 1, the text
    // moves from the right of the pencil tip to its left.
    return 2 * m_halfAngle > 90 ? QPointF(m_spread - W(100), 0) : QPointF(m_spread + W(10), 0);
}

void VrCompasses::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const qreal h = m_halfAngle;
    const qreal hr = qDegreesToRadians(h);
    const qreal d = m_spread;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(m_pivot);
    // The needle picture is drawn upright in axes that lean with its leg, its lower right corner
    // on the needle tip.
    painter->rotate(h);
    m_needleLeg->render(painter, QRectF(-W(35), -H(385), W(35), H(385)));
    painter->rotate(-2 * h);
    // Turning back twice gives axes that lean the other way, in which the hinge is 2h from the
    // vertical. At factor 1 and h = 30 degrees the picture's top left corner is (333.4, -192.5),
    // the hinge itself.
    m_pencilLeg->render(painter, QRectF(H(385) * qSin(2 * hr), -H(385) * qCos(2 * hr), W(105), H(385)));
    // Back to the item's own axes, so the head, button, line and text do not lean with either leg.
    painter->rotate(h);
    const qreal headTop = -H(385) * qCos(hr) - H(130) + H(45);
    m_head->render(painter, QRectF(int(d / 2) - W(76) / 2, headTop, W(76), H(130)));
    m_closeButton->render(painter, QRectF(int(d / 2) - S(47) / 2, headTop - S(47) - H(18), S(47), S(47)));
    painter->setBrush(m_penColor);
    painter->drawPolygon(leadPolygon());
    // Also colours the radius text, which is drawn with the current pen.
    painter->setPen(QPen(Qt::blue, 2, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(QPointF(0, 0), QPointF(d, 0));
    painter->setFont(radiusFont());
    painter->drawText(radiusTextPos(), m_radiusText);
    painter->restore();
}

void VrCompasses::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Other buttons are swallowed without starting a drag, so m_pressed and the area stay as they
    // are.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_pressed = true;
    m_pressPos = event->pos();
    m_lastPos = event->pos();
    m_area = hitTest(event->pos());
    if (m_area == Draw) {
        // Drawing or opening: the drag's first pixels tell.
        m_area = Pencil;
        m_pencilPress.emplace(m_pivot, m_pressPos, m_spread < 1, W(6));
        event->accept();
    } else if (m_area == Body) {
        // Only here does the base class see the press; for the other areas it would begin to move
        // the item.
        QGraphicsRectItem::mousePressEvent(event);
    } else {
        event->accept();
    }
}

// Starts an arc of span 0 at the present turn. With closed legs, or outside a Slide, m_arc is not
// set, and the drag then only turns the compasses.
void VrCompasses::beginArc()
{
    if (m_spread < 1)
        return;
    m_span = 0;
    const qreal r = m_spread;
    // Opposite corners of the circle's square. Their midpoint is the needle tip however far the
    // compasses are turned.
    const QPointF topLeft = mapToScene(QPointF(qRound(m_pivot.x() - r), qRound(m_pivot.y() - r)));
    const QPointF bottomRight = mapToScene(QPointF(qRound(m_pivot.x() - r + 2 * r), qRound(m_pivot.y() - r + 2 * r)));
    auto* slide = qobject_cast<Slide*>(scene());
    if (!slide)
        return;
    m_arc = new ArcFigureElement(r, m_rotation, 0, m_penWidth);
    m_arc->setTopLeftPoint(topLeft);
    m_arc->setBottomRightPoint(bottomRight);
    m_arc->setForeground(m_penColor);
    slide->add(m_arc, true);
    m_arc->setVisible(true);
}

void VrCompasses::spreadTo(const QPointF& pointer)
{
    // Along the needle-to-pencil line: the pointer's way sideways to the legs opens or closes them.
    const int s = qBound(0, int(m_spread + pointer.x() - m_lastPos.x()), int(H(770)));
    m_spread = s;
    m_halfAngle = qRadiansToDegrees(qAsin((s / 2.0) / H(385)));
    updateRadiusText();
    update();
}

void VrCompasses::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_pressed && m_area == Pencil) {
        switch (m_pencilPress->pointerAt(event->pos())) {
        case CompassShape::PencilPress::Pull::Undecided:
            // m_lastPos is left at the press here, which is what lets the opening count from
            // there.
            event->accept();
            return;
        case CompassShape::PencilPress::Pull::Opens:
            // From the press: the way moved so far counts.
            m_area = Spread;
            break;
        case CompassShape::PencilPress::Pull::Draws:
            m_area = Draw;
            beginArc();
            break;
        }
    }
    if (m_pressed && (m_area == Rotate || m_area == Draw)) {
        // angleTo() measures counter-clockwise from 0 to 360. The signed step c takes the shorter
        // way: 350 becomes -10, so small moves either way add up correctly and the span can grow
        // past a full circle.
        const qreal b = QLineF(m_pivot, m_pressPos).angleTo(QLineF(m_pivot, event->pos()));
        const qreal c = b < 180 ? b : b - 360;
        m_rotation += c;
        if (m_area == Draw && m_spread > 0 && m_arc) {
            m_span += c;
            m_arc->setSpanAngle(m_span);
        }
        // The pressed point comes back under the pointer: the next move is measured from it again.
        rotateBy(360 - b);
    } else if (m_pressed && m_area == Spread) {
        spreadTo(event->pos());
    }
    // Updated after the step, because spreadTo() measures the pointer's way from the previous
    // position.
    if (m_pressed)
        m_lastPos = event->pos();
    if (m_area == Body)
        QGraphicsRectItem::mouseMoveEvent(event);
    else
        event->accept();
}

void VrCompasses::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The area is the one pressed; where the pointer is at the release is not looked at. State is
    // cleared before acting, so the next press starts afresh.
    const int area = std::exchange(m_area, int(None));
    m_pressed = false;
    m_pencilPress.reset();
    if (area == Draw) {
        // A turn that came back to exactly 0 counts as no arc and is dropped.
        if (m_arc && m_span != 0 && m_spread > 0)
            commitArc();
        else
            dropArc();
    } else if (area == Close) {
        if (QGraphicsScene* page = scene())
            page->removeItem(this);
        // Not while the scene is still delivering the release to it.
        deleteLater();
        event->accept();
        return;
    } else if (area == Menu) {
        m_menu->move(QCursor::pos());
        m_menu->show();
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void VrCompasses::commitArc()
{
    // The member lets go first, so a later drag cannot touch an arc that now belongs to the page.
    ArcFigureElement* arc = std::exchange(m_arc, nullptr);
    auto* slide = qobject_cast<Slide*>(scene());
    if (!slide)
        return;
    const PageResults::Drawn drawn = PageResults::finishDrawn(nullptr, slide, arc, true, true);
    auto* label = new TextElement;
    label->setFont(KtFont(QStringLiteral("Arial"), 16, QFont::Normal, false));
    // The span keeps its sign, negative for clockwise arcs: -89.6 is written as -90.
    label->setHtml(QStringLiteral("%1° ; %2").arg(m_span, 0, 'f', 0).arg(m_radiusText));
    label->setPos(mapToScene(QPointF(m_pivot.x() + m_spread, m_pivot.y())));
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByMouse);
    slide->add(label, false);
    // The label gets an undo entry only if the arc got one, so the two do not differ in the undo
    // history.
    if (drawn == PageResults::Drawn::Recorded)
        PageResults::boardShowing(slide)->undoManager()->push(new AddAction(slide, label));
}

void VrCompasses::dropArc()
{
    // Pressed without turning: the arc drew nothing and was never announced.
    if (ArcFigureElement* arc = std::exchange(m_arc, nullptr))
        PageResults::finishDrawn(nullptr, qobject_cast<Slide*>(scene()), arc, false, false);
}

void VrCompasses::updateCursor(const QPointF& p)
{
    switch (hitTest(p)) {
    case Menu:
    case Close:
        setCursor(Qt::ArrowCursor);
        break;
    case Draw: {
        const QImage pencil(kCompassesPencilCursor);
        // The pencil picture is red; its hue is shifted to the pen colour so the cursor shows what
        // will be drawn.
        setCursor(QCursor(QPixmap::fromImage(Vorin::Common::GuiUtils::adjustHue(pencil, Qt::red, m_penColor, 40)), 4, 16));
        break;
    }
    case Spread: {
        // The way the legs open, as the page shows the compasses.
        const QTransform shown = sceneTransform();
        // Subtracting the mapped origin removes the position and leaves the direction of the
        // radius line on the page.
        setCursor(CompassShape::openingCursor(shown.map(QPointF(1, 0)) - shown.map(QPointF(0, 0))));
        break;
    }
    case Rotate:
        // m_rotation counts counter-clockwise; negated, it is the item's clockwise turn.
        setCursor(VrAbstractDrawRuler::turnedCursor(kCompassesRotateCursor, -m_rotation));
        break;
    default:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

void VrCompasses::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
}

void VrCompasses::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    updateCursor(event->pos());
    event->accept();
}

void VrCompasses::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // Gives up the item's own cursor, so none of the area cursors outlasts the hover.
    unsetCursor();
    event->accept();
}

QVariant VrCompasses::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return QGraphicsRectItem::itemChange(change, value);
}
