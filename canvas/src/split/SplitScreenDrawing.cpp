/*
 * Splits a slide into equal side-by-side areas and steers each pointer's input to one of them.
 * handleEvent maps viewport positions to scene coordinates and turns mouse, tablet and touch
 * events into begin, move and end calls with a contact id. begin picks the area under the press
 * and records it in m_contacts; move and end look the area up by id and not by position, so a
 * stroke that crosses a border stays with its first area. A press on the close control is reported
 * to the caller, which has to act on it.
 */
#include "split/SplitScreenDrawing.h"

#include "canvas/MyLog.h"
#include "canvas/Slide.h"
#include "split/SplitScreenArea.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabletEvent>
#include <QTouchEvent>

namespace {

// Contact ids of the pointers that are not touch points (touch ids are never negative).
constexpr int kMouseContact = -1;
// Must differ from kMouseContact as well, because all pointers share the one m_contacts map: with
// equal ids, a pen stroke and a mouse stroke would replace each other's entry.
constexpr int kPenContact = -2;

QPointF toScene(const QGraphicsView* view, const QPointF& viewportPos)
{
    // The viewport transform goes from scene to viewport, so its inverse is needed here. It
    // includes scrolling and zoom, which keeps strokes under the pointer however the view is set.
    return view->viewportTransform().inverted().map(viewportPos);
}

} // namespace

int SplitScreenDrawing::areaCount(int type)
{
    // The result is at least 2, so the constructor can divide the width by it.
    switch (type) {
    case Q_CANVAS_ENUM::SplitScreen_ThreeAreas: return 3;
    case Q_CANVAS_ENUM::SplitScreen_FourAreas: return 4;
    default: return 2;
    }
}

SplitScreenDrawing::SplitScreenDrawing(Slide* slide, Q_CANVAS_ENUM::SplitScreenType type, const QRect& screen,
                                       const QString& backgroundPng)
    : m_slide(slide)
{
    const QRectF whole(QPointF(0, 0), QSizeF(screen.size()));
    // Anchors the slide at (0, 0) with one unit per screen pixel; the area rectangles below are
    // computed in these coordinates.
    slide->setSceneRect(whole);
    QPixmap background(backgroundPng);
    // A failed load is logged and the setup goes on: the null pixmap is still handed to the areas,
    // and the factors below become 1.0 so that they don't depend on an empty picture's size.
    if (background.isNull())
        MyLog::instance()->outputMessage(
            QStringLiteral("split screen: background '%1' cannot be read, the areas are white").arg(backgroundPng));
    const float scale = KtScaleRule::factorsFor(screen).single;
    const int count = areaCount(type);
    const qreal width = whole.width() / count;
    const float controlScale = SplitScreenArea::controlScaleFor(width, scale);
    // The part of the picture under each area, in the picture's own pixels.
    const qreal toPicture = background.isNull() ? 1.0 : background.width() / whole.width();
    // The two axes have separate factors, since the picture is stretched and need not have the
    // screen's proportions. With a 1920 x 1080 screen, a 3840 x 2160 picture and three areas, both
    // factors are 2 and width is 640; area 1 starts at x = 640 and takes the picture from x =
    // 1280, 1280 wide and 2160 high.
    const qreal toPictureY = background.isNull() ? 1.0 : background.height() / whole.height();
    for (int i = 0; i < count; ++i) {
        const QRectF rect(i * width, 0, width, whole.height());
        const QRectF part(rect.x() * toPicture, 0, rect.width() * toPicture, rect.height() * toPictureY);
        // The close control goes to the rightmost area, where i equals count - 1. addItem gives
        // the area to the scene; m_areas keeps plain pointers in left-to-right order.
        auto* area = new SplitScreenArea(rect, background, part, scale, controlScale, i == count - 1);
        slide->addItem(area);
        m_areas.append(area);
    }
}

SplitScreenDrawing::~SplitScreenDrawing()
{
    // Without its slide the areas have gone with the scene already.
    if (m_slide)
        qDeleteAll(m_areas);
}

void SplitScreenDrawing::dropContacts()
{
    // Both levels keep contacts by id, so both are cleared together. Later moves or releases of a
    // dropped id find no area and do nothing until a new press.
    m_contacts.clear();
    for (SplitScreenArea* area : qAsConst(m_areas))
        area->dropContacts();
}

SplitScreenDrawing::Handled SplitScreenDrawing::handleEvent(QEvent* event, const QGraphicsView* view)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Touch and pen reach the viewport again as mouse events: those are already drawn.
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            return Handled::Yes;
        const QPointF pos = toScene(view, mouse->localPos());
        if (event->type() == QEvent::MouseMove)
            move(kMouseContact, pos);
        else if (event->type() == QEvent::MouseButtonRelease)
            end(kMouseContact);
        else if (mouse->button() == Qt::LeftButton)
            return begin(kMouseContact, pos);
        // Presses of other buttons start nothing but still count as handled.
        return Handled::Yes;
    }
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        auto* pen = static_cast<QTabletEvent*>(event);
        // Accepting the event tells Qt that the pen input was used, so it need not be offered
        // again as mouse input.
        pen->accept();
        const QPointF pos = toScene(view, pen->posF());
        if (event->type() == QEvent::TabletPress)
            return begin(kPenContact, pos);
        if (event->type() == QEvent::TabletMove)
            move(kPenContact, pos);
        else
            end(kPenContact);
        return Handled::Yes;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        touch->accept();
        // One touch event can carry several fingers. CloseAsked is remembered rather than returned
        // at once, so the remaining points still get their move or end, and a later ordinary point
        // can't overwrite it.
        Handled handled = Handled::Yes;
        for (const QTouchEvent::TouchPoint& point : touch->touchPoints()) {
            const QPointF pos = toScene(view, point.pos());
            switch (point.state()) {
            case Qt::TouchPointPressed:
                if (begin(point.id(), pos) == Handled::CloseAsked)
                    handled = Handled::CloseAsked;
                break;
            case Qt::TouchPointMoved:
                move(point.id(), pos);
                break;
            case Qt::TouchPointReleased:
                end(point.id());
                break;
            default:
                break;
            }
        }
        return handled;
    }
    case QEvent::TouchCancel:
        dropContacts();
        return Handled::Yes;
    default:
        return Handled::No;
    }
}

SplitScreenDrawing::Handled SplitScreenDrawing::begin(int contact, const QPointF& scenePos)
{
    SplitScreenArea* area = areaAt(scenePos);
    if (!area)
        return Handled::Yes;
    // A press on a control returns before m_contacts is filled, so the rest of that contact draws
    // nothing, even if it slides off the button.
    switch (area->controlAt(scenePos)) {
    case SplitScreenArea::Control::Close:
        return Handled::CloseAsked;
    case SplitScreenArea::Control::Colour:
    case SplitScreenArea::Control::Eraser:
        area->press(scenePos);
        return Handled::Yes;
    case SplitScreenArea::Control::None:
        break;
    }
    m_contacts.insert(contact, area);
    area->beginContact(contact, scenePos);
    return Handled::Yes;
}

void SplitScreenDrawing::move(int contact, const QPointF& scenePos)
{
    // value() gives null for an unknown id, which covers mouse moves with no button down and
    // contacts that began on a control or outside the areas.
    if (SplitScreenArea* area = m_contacts.value(contact))
        area->moveContact(contact, scenePos);
}

void SplitScreenDrawing::end(int contact)
{
    // take() removes the entry while reading it, so the id is free for the next press.
    if (SplitScreenArea* area = m_contacts.take(contact))
        area->endContact(contact);
}

SplitScreenArea* SplitScreenDrawing::areaAt(const QPointF& scenePos) const
{
    // The first match wins, so a point on a border shared by two areas goes to the left one:
    // QRectF::contains counts the edges as inside.
    for (SplitScreenArea* area : m_areas) {
        if (area->sceneBoundingRect().contains(scenePos))
            return area;
    }
    return nullptr;
}
