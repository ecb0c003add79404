/*
 * Draws one part of a split screen with its own background, strokes and strip of buttons, and
 * keeps the drawing state of that part. The caller asks controlAt what lies under a point, then
 * sends the contact to press for a pen or the eraser, or through beginContact, moveContact and
 * endContact to draw or erase. Scene points are mapped to local ones on entry, and strokes and
 * buttons are kept in local coordinates. Contacts are followed by number, so several can draw at
 * once, each tied to its stroke by id.
 */
#include "split/SplitScreenArea.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace {

// The pens of every area, in the order of the strip.
const QColor kPenColours[] = {Qt::black, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 170, 0)};
// A colour added to the list adds a button, moves the eraser one place along and raises the width
// that controlScaleFor needs.
constexpr int kPenCount = int(sizeof kPenColours / sizeof kPenColours[0]);

// Sizes for a 1920 x 1080 screen, scaled by the screen factor.
constexpr int kAreaMargin = 16;
constexpr int kButton = 56;
constexpr int kGap = 12;
constexpr int kPenWidth = 4;
constexpr int kAreaEraserWidth = 40;
constexpr int kSeparatorWidth = 2;

const QColor kStripColour(255, 255, 255, 210);
const QColor kChosenRing(255, 170, 0);
const QColor kEraserColour(240, 128, 160);
const QColor kCloseColour(200, 40, 40);
const QColor kSeparatorColour(128, 128, 128);

} // namespace

// The item's own rectangle starts at (0, 0) and its position carries the place in the scene, so
// moving the item takes strokes and buttons along.
SplitScreenArea::SplitScreenArea(const QRectF& sceneRect, const QPixmap& background, const QRectF& backgroundPart,
                                 float scale, float controlScale, bool withCloseControl)
    : m_rect(QPointF(0, 0), sceneRect.size())
    , m_background(background)
    , m_backgroundPart(backgroundPart)
    , m_scale(scale)
    , m_controlScale(controlScale)
    , m_withClose(withCloseControl)
{
    setPos(sceneRect.topLeft());
}

float SplitScreenArea::controlScaleFor(qreal areaWidth, float scale)
{
    // The colours and the eraser, then the close control, each with its margin.
    const int needed = kAreaMargin + (kPenCount + 1) * kButton + kPenCount * kGap + kAreaMargin + kButton + kAreaMargin;
    // The sum is 16 + 280 + 48 + 16 + 56 + 16 = 432. An area 216 wide gets at most 0.5, while one
    // 864 wide with a screen factor of 1.5 keeps 1.5, as 864 / 432 is 2.
    return float(qMin(qreal(scale), areaWidth / needed));
}

QRectF SplitScreenArea::boundingRect() const
{
    return m_rect;
}

void SplitScreenArea::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // Strokes are not cut off at the edge when points are added, so the clip keeps them inside
    // boundingRect, as the graphics view requires.
    painter->setClipRect(m_rect, Qt::IntersectClip);
    if (m_background.isNull())
        painter->fillRect(m_rect, Qt::white);
    else
        painter->drawPixmap(m_rect, m_background, m_backgroundPart);
    painter->setRenderHint(QPainter::Antialiasing);
    // Ink follows the screen factor, not the control scale: a narrow area gets smaller buttons but
    // lines of the usual width.
    const qreal width = KtScaleRule::scaledF(kPenWidth, m_scale);
    for (const Stroke& stroke : qAsConst(m_strokes)) {
        painter->setPen(QPen(stroke.colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(stroke.path);
    }
    if (!m_withClose) {  // the last area ends at the screen's edge
        painter->setPen(QPen(kSeparatorColour, KtScaleRule::scaledF(kSeparatorWidth, m_scale)));
        painter->drawLine(m_rect.topRight(), m_rect.bottomRight());
    }
    paintControls(painter);
    painter->restore();
}

// Painting and hit tests both take their places from here, so they cannot drift apart. Before
// scaling, index 2 starts at 16 + 2 * 68 = 152, and index kPenCount is the eraser's place.
QRectF SplitScreenArea::colourButton(int index) const
{
    const qreal step = KtScaleRule::scaledF(kButton + kGap, m_controlScale);
    const qreal margin = KtScaleRule::scaledF(kAreaMargin, m_controlScale);
    const qreal side = KtScaleRule::scaledF(kButton, m_controlScale);
    return QRectF(margin + index * step, margin, side, side);
}

QRectF SplitScreenArea::eraserButton() const
{
    return colourButton(kPenCount);
}

// Mirrors the first colour button at the right edge. Without the control the rectangle is null: it
// contains no point, so controlAt needs no extra check, and paintControls stops there.
QRectF SplitScreenArea::closeButton() const
{
    if (!m_withClose)
        return QRectF();
    const QRectF first = colourButton(0);
    return QRectF(m_rect.right() - first.left() - first.width(), first.top(), first.width(), first.height());
}

void SplitScreenArea::paintControls(QPainter* painter) const
{
    const qreal margin = KtScaleRule::scaledF(kAreaMargin, m_controlScale);
    const QRectF strip = colourButton(0).united(eraserButton()).adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kStripColour);
    painter->drawRoundedRect(strip, margin, margin);

    // Also the inset of the circles: a pen straddles its outline, so without it half the ring
    // would fall outside the button.
    const qreal ring = KtScaleRule::scaledF(4, m_controlScale);
    for (int i = 0; i < kPenCount; ++i) {
        const QRectF button = colourButton(i);
        painter->setPen(!m_erasing && i == m_colour ? QPen(kChosenRing, ring) : Qt::NoPen);
        painter->setBrush(kPenColours[i]);
        painter->drawEllipse(button.adjusted(ring, ring, -ring, -ring));
    }
    const QRectF eraser = eraserButton();
    painter->setPen(m_erasing ? QPen(kChosenRing, ring) : Qt::NoPen);
    painter->setBrush(kEraserColour);
    painter->drawRoundedRect(eraser.adjusted(ring * 2, ring * 3, -ring * 2, -ring * 3), ring, ring);

    const QRectF close = closeButton();
    if (close.isNull())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(kCloseColour);
    painter->drawEllipse(close);
    const qreal arm = close.width() / 4;
    painter->setPen(QPen(Qt::white, ring, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(close.center() + QPointF(-arm, -arm), close.center() + QPointF(arm, arm));
    painter->drawLine(close.center() + QPointF(-arm, arm), close.center() + QPointF(arm, -arm));
}

// Tells the kind of control only; press finds which colour was meant. The close control is tested
// first and would win an overlap.
SplitScreenArea::Control SplitScreenArea::controlAt(const QPointF& scenePos) const
{
    const QPointF local = mapFromScene(scenePos);
    if (closeButton().contains(local))
        return Control::Close;
    if (eraserButton().contains(local))
        return Control::Eraser;
    for (int i = 0; i < kPenCount; ++i) {
        if (colourButton(i).contains(local))
            return Control::Colour;
    }
    return Control::None;
}

// The eraser leaves m_colour as it was, and choosing a colour ends erasing. A point on the close
// control or beside the buttons changes nothing; closing is left to the caller.
void SplitScreenArea::press(const QPointF& scenePos)
{
    const QPointF local = mapFromScene(scenePos);
    if (eraserButton().contains(local)) {
        m_erasing = true;
    } else {
        for (int i = 0; i < kPenCount; ++i) {
            if (colourButton(i).contains(local)) {
                m_colour = i;
                m_erasing = false;
            }
        }
    }
    update();
}

void SplitScreenArea::beginContact(int contact, const QPointF& scenePos)
{
    const QPointF local = mapFromScene(scenePos);
    if (m_erasing) {
        // The value 0 marks a contact that erases, so no stroke may have that id. The tool is
        // fixed here for the whole contact, even if another button is pressed meanwhile.
        m_contacts.insert(contact, 0);
        eraseAt(local);
        return;
    }
    Stroke stroke{m_nextStroke++, QPainterPath(local), kPenColours[m_colour]};
    stroke.path.lineTo(local);  // a tap leaves a dot
    m_strokes.append(stroke);
    m_contacts.insert(contact, stroke.id);
    update();
}

// Contacts that did not begin here, or were dropped, are ignored.
void SplitScreenArea::moveContact(int contact, const QPointF& scenePos)
{
    const auto found = m_contacts.constFind(contact);
    if (found == m_contacts.constEnd())
        return;
    const QPointF local = mapFromScene(scenePos);
    if (found.value() == 0) {
        eraseAt(local);
        return;
    }
    // A stroke erased under a drawing finger ends there; the finger draws nothing more.
    if (Stroke* stroke = strokeById(found.value())) {
        const QPointF last = stroke->path.currentPosition();
        stroke->path.lineTo(local);
        const qreal width = KtScaleRule::scaledF(kPenWidth, m_scale);
        // Only the new piece is repainted. A piece drawn leftwards or upwards gives a negative
        // size, so it is normalized before the margin for the pen's thickness is added.
        update(QRectF(last, local).normalized().adjusted(-width, -width, width, width));
    }
}

// Ends the following only; the stroke stays in m_strokes.
void SplitScreenArea::endContact(int contact)
{
    m_contacts.remove(contact);
}

void SplitScreenArea::dropContacts()
{
    m_contacts.clear();
}

// Removes whole strokes, not pieces of them: one touch of the square around the point is enough.
void SplitScreenArea::eraseAt(const QPointF& localPos)
{
    const qreal reach = KtScaleRule::scaledF(kAreaEraserWidth, m_scale) / 2;
    const QRectF eraser(localPos - QPointF(reach, reach), QSizeF(reach * 2, reach * 2));
    const qreal width = KtScaleRule::scaledF(kPenWidth, m_scale);
    QPainterPathStroker outline;
    outline.setWidth(width);
    outline.setCapStyle(Qt::RoundCap);
    const auto touched = [&](const Stroke& stroke) {
        // This cheap box test spares most distant strokes the costly outline. The margin covers
        // the pen's thickness and gives a dot or a level line an area, since an empty QRectF
        // intersects nothing.
        if (!stroke.path.controlPointRect().adjusted(-width, -width, width, width).intersects(eraser))
            return false;
        // A dot has no outline to meet: its point is what is erased.
        return eraser.contains(stroke.path.elementAt(0)) || outline.createStroke(stroke.path).intersects(eraser);
    };
    const int before = m_strokes.size();
    m_strokes.erase(std::remove_if(m_strokes.begin(), m_strokes.end(), touched), m_strokes.end());
    if (m_strokes.size() != before)
        update();
}

// Contacts hold ids rather than pointers or indexes because erasing shifts the list. Null means
// the stroke has been erased. The pointer is good only until m_strokes next changes.
SplitScreenArea::Stroke* SplitScreenArea::strokeById(quint64 id)
{
    for (Stroke& stroke : m_strokes) {
        if (stroke.id == id)
            return &stroke;
    }
    return nullptr;
}
