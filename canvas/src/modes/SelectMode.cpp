#include "modes/SelectMode.h"

#include "canvas/Board.h"
#include "canvas/ElementFrame.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/TextElement.h"
#include "canvas/Slide.h"
#include "common/ItemPlacement.h"
#include "common/QuietRemoval.h"
#include "common/Rendering.h"
#include "modes/ContactInput.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QSet>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// Above every element of the page.
constexpr double kBandOnTop = 1e12;

} // namespace

// The rubber band: a dashed outline over a light tint, on the board's viewport only. To the scene
// it spans the whole page, so that its bounds never change while it is drawn: each step has only
// what changed repainted (the area between the last rectangle and the new one, and both
// outlines), where an item as large as the band had every element under the band repainted at
// each step of the pointer.
class SelectionBand : public QGraphicsItem
{
public:
    explicit SelectionBand(const QRectF& page)
        : m_page(page)
        , m_pen(QColor(25, 25, 255), 0, Qt::DashLine)
        , m_tint(QColor(119, 179, 212, 50))
    {
        setZValue(kBandOnTop);
        setAcceptedMouseButtons(Qt::NoButton);
        m_pen.setCosmetic(true);
    }
    int type() const override { return Q_CANVAS_ENUM::InternalItem_RubberBand; }
    QRectF boundingRect() const override { return m_page; }
    // Nothing to hit: a point under the band finds the elements below it.
    QPainterPath shape() const override { return QPainterPath(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) override
    {
        if (!isBoardViewport(widget) || m_band.isNull())
            return;
        painter->setPen(m_pen);
        painter->setBrush(m_tint);
        painter->drawRect(m_band);
    }
    void setBand(const QRectF& band)
    {
        if (band == m_band)
            return;
        // Two pixels about each outline at the zoom of every view that shows the page.
        qreal edge = 2;
        if (QGraphicsScene* page = scene()) {
            for (const QGraphicsView* view : page->views()) {
                const qreal scale = std::abs(view->transform().m11());
                if (scale > 0)
                    edge = std::max(edge, 2 / scale);
            }
        }
        QRegion changed = QRegion(m_band.toAlignedRect()).xored(QRegion(band.toAlignedRect()));
        for (const QRectF& rect : {m_band, band}) {
            if (rect.isNull())
                continue;
            changed += QRectF(rect.left() - edge, rect.top() - edge, rect.width() + 2 * edge, 2 * edge).toAlignedRect();
            changed += QRectF(rect.left() - edge, rect.bottom() - edge, rect.width() + 2 * edge, 2 * edge).toAlignedRect();
            changed += QRectF(rect.left() - edge, rect.top() - edge, 2 * edge, rect.height() + 2 * edge).toAlignedRect();
            changed += QRectF(rect.right() - edge, rect.top() - edge, 2 * edge, rect.height() + 2 * edge).toAlignedRect();
        }
        m_band = band;
        // Through the scene: an item's own updates are joined into one rectangle, the scene's
        // reach the views piece by piece.
        if (QGraphicsScene* page = scene()) {
            for (const QRect& rect : changed)
                page->update(rect);
        }
    }

private:
    QRectF m_page;
    QRectF m_band;
    QPen m_pen;
    QBrush m_tint;
};

SelectMode::SelectMode(Board* board)
    : ContactMode(board)
{
}

SelectMode::~SelectMode()
{
    dropBand();
}

Q_CANVAS_ENUM::ModeType SelectMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_Select;
}

void SelectMode::releaseInput()
{
    if (m_frameDrag)
        endFrameDrag(m_lastViewportPos);
    dropBand();
    m_press.stop();
    m_textPress = false;
    m_keptPress = false;
}

void SelectMode::deactivate()
{
    releaseInput();
    const QList<QGraphicsItem*> selected = selectedElements();
    if (!selected.isEmpty())
        board()->setSelected(selected, false);
}

QList<QGraphicsItem*> SelectMode::selectedElements() const
{
    QList<QGraphicsItem*> result;
    if (QGraphicsScene* scene = board()->scene()) {
        for (QGraphicsItem* item : scene->selectedItems())
            if (isPageLevel(item) && dynamic_cast<IElement*>(item))
                result.append(item);
    }
    return result;
}

SceneElementFrame* SelectMode::sceneFrame() const
{
    Slide* slide = board()->currentSlide();
    return slide ? dynamic_cast<SceneElementFrame*>(slide->sceneElementFrame()) : nullptr;
}

int SelectMode::handleTextEditing(QMouseEvent* event)
{
    SceneElementFrame* frame = sceneFrame();
    if (!frame)
        return Pass;
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const QPointF scenePos = board()->mapToScene(event->pos());
    if (frame->isTextItemEditing()) {
        auto* text = dynamic_cast<TextElement*>(frame->delegatedItem());
        if (!press) {
            // The edited text takes its own drags (caret, selection) through the view; the rest
            // of a press that kept the editing does nothing.
            const bool kept = m_keptPress;
            if (release) {
                m_textPress = false;
                m_keptPress = false;
            }
            return kept ? Consumed : ToView;
        }
        if (text && text->contains(text->mapFromScene(scenePos))) {
            m_textPress = true;
            return ToView;
        }
        // A click outside ends the editing, unless a toolbar keeps the text in editing.
        if (text && !text->canFocusOut()) {
            m_keptPress = true;
            return Consumed;
        }
        frame->textItemEndEdit();
        return Pass;
    }
    if (m_textPress && !press) {
        // The editing ended during a press inside the text: its rest is the text's.
        if (release)
            m_textPress = false;
        return ToView;
    }
    if (event->type() != QEvent::MouseButtonDblClick)
        return Pass;
    auto* text = dynamic_cast<TextElement*>(elementAt(scenePos));
    if (!text || text->isLocked())
        return Pass;
    if (m_frameDrag)
        endFrameDrag(event->pos());
    m_press.stop();
    board()->setSelected(text, true);
    frame->setDelegated(text);
    frame->textItemBeginEdit();
    return Consumed;
}

bool SelectMode::handleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        switch (handleTextEditing(static_cast<QMouseEvent*>(event))) {
        case ToView:
            return false;
        case Consumed:
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    if (event->type() != QEvent::Gesture)
        return ContactMode::handleEvent(event);
    IElementFrame* frame = shownFrame();
    if (!frame)
        return false;
    // The finger that started a drag gave way to the pinch.
    if (m_frameDrag) {
        m_frameDrag = false;
        m_press.stop();
    }
    frame->inputGestureEvent(static_cast<QGestureEvent*>(event));
    return true;
}

IElementFrame* SelectMode::shownFrame() const
{
    auto* frame = dynamic_cast<ElementFrame*>(board()->elementFrame());
    if (frame && frame->isVisible())
        return frame;
    SceneElementFrame* scene = sceneFrame();
    // An edited text takes its own presses (caret, selection).
    if (scene && scene->isFrameVisible() && !scene->isTextItemEditing())
        return scene;
    return nullptr;
}

QPointF SelectMode::toFrame(IElementFrame* frame, const QPointF& viewportPos) const
{
    if (QWidget* widget = frame->frameWidget())
        return viewportPos + QPointF(board()->viewport()->pos()) - QPointF(widget->pos());
    return board()->viewportTransform().inverted().map(viewportPos);
}

IElementFrame* SelectMode::dragFrame() const
{
    return m_dragFrameObject ? m_dragFrame : nullptr;
}

bool SelectMode::startFrameDrag(const Contact& contact)
{
    IElementFrame* frame = shownFrame();
    if (!frame)
        return false;
    m_frameDrag = true;
    m_dragFrame = frame;
    m_dragFrameObject = dynamic_cast<QObject*>(frame);
    m_lastViewportPos = contact.viewportPos;
    frame->inputMousePress(toFrame(frame, contact.viewportPos), contact.modifiers);
    return true;
}

void SelectMode::endFrameDrag(const QPointF& viewportPos)
{
    m_frameDrag = false;
    if (IElementFrame* frame = dragFrame())
        frame->inputMouseRelease(toFrame(frame, viewportPos), Qt::NoModifier);
    m_dragFrameObject = nullptr;
    m_dragFrame = nullptr;
}

bool SelectMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    // One contact selects at a time; a second finger meanwhile does nothing.
    if (!slide || m_press.active())
        return false;
    m_press.start(contact);
    m_adding = contact.modifiers & Qt::ControlModifier;
    int handle = Q_CANVAS_ENUM::Handle_None;
    if (IElementFrame* frame = shownFrame())
        handle = frame->hitTest(toFrame(frame, contact.viewportPos).toPoint());
    // The handles (and the unlock control) lie over whatever is under them.
    if (handle != Q_CANVAS_ENUM::Handle_None && handle != Q_CANVAS_ENUM::Handle_Body) {
        startFrameDrag(contact);
        return true;
    }
    if (QGraphicsItem* element = elementAt(scenePos)) {
        QList<QGraphicsItem*> selected = selectedElements();
        if (m_adding) {
            if (!selected.removeOne(element))
                selected.append(element);
            board()->setSelected(selected, true);
            return true;
        }
        if (!selected.contains(element))
            board()->setSelected(element, true);
        // Pressed on a selected element: the drag moves the selection.
        startFrameDrag(contact);
        return true;
    }
    // Between the items of a selection: still inside its frame, which moves them all.
    if (handle == Q_CANVAS_ENUM::Handle_Body && !m_adding) {
        startFrameDrag(contact);
        return true;
    }
    if (!m_adding) {
        const QList<QGraphicsItem*> selected = selectedElements();
        if (!selected.isEmpty())
            board()->setSelected(selected, false);
    }
    m_bandStart = scenePos;
    m_bandSlide = slide;
    // The page's area, and what the view shows of the scene beyond it.
    QRectF area = slide->sceneRect();
    for (const QGraphicsView* view : slide->views())
        area |= view->mapToScene(view->viewport()->rect()).boundingRect();
    m_band = new SelectionBand(area);
    slide->addItem(m_band);
    return true;
}

bool SelectMode::move(const Contact& contact, const QPointF& scenePos)
{
    if (!m_press.is(contact))
        return false;
    if (m_frameDrag) {
        m_lastViewportPos = contact.viewportPos;
        if (IElementFrame* frame = dragFrame())
            frame->inputMouseMove(toFrame(frame, contact.viewportPos), contact.modifiers);
        return true;
    }
    if (m_band && m_bandSlide)
        m_band->setBand(QRectF(m_bandStart, scenePos).normalized());
    return true;
}

bool SelectMode::release(const Contact& contact, const QPointF& scenePos)
{
    if (!m_press.is(contact))
        return false;
    m_press.stop();
    if (m_frameDrag) {
        endFrameDrag(contact.viewportPos);
        return true;
    }
    Slide* slide = m_bandSlide;
    if (!m_band || !slide) {
        dropBand();
        return true;
    }
    const QRectF band = QRectF(m_bandStart, scenePos).normalized();
    dropBand();
    if (band.isEmpty() || slide != board()->scene())
        return true;
    QList<QGraphicsItem*> chosen = m_adding ? selectedElements() : QList<QGraphicsItem*>();
    QSet<QGraphicsItem*> seen(chosen.cbegin(), chosen.cend());
    // The band is a rectangle: the tight boxes of the segments tell what it touches, at a fraction
    // of the cost of their outlines on a full page.
    for (QGraphicsItem* item : slide->items(band, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        QGraphicsItem* element = pageElementOf(item);
        if (element && !seen.contains(element)) {
            seen.insert(element);
            chosen.append(element);
        }
    }
    if (!chosen.isEmpty())
        board()->setSelected(chosen, true);
    return true;
}

bool SelectMode::cancelTouches()
{
    if (!m_press.cancelTouch())
        return false;
    if (m_frameDrag)
        endFrameDrag(m_lastViewportPos);
    dropBand();
    return true;
}

void SelectMode::dropBand()
{
    // A page that went away took the band with it.
    if (m_bandSlide) {
        QuietRemoval::removeItems(m_bandSlide, {m_band});
        delete m_band;
    }
    m_band = nullptr;
    m_bandSlide = nullptr;
}
