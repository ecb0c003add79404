#include "modes/WritingBrushMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/WXBezierCurve.h"
#include "modes/ContactInput.h"
#include "modes/StrokePreviewItem.h"

#include <QEvent>
#include <QGraphicsItem>

namespace {

// The board program marks the handles of its geometry tools with this value under data key 1.
constexpr int kToolHandleKey = 1;
constexpr int kToolHandleValue = 1000;

} // namespace

WritingBrushMode::WritingBrushMode(Board* board)
    : IBoardMode(board)
    , m_bezier(new WXBezierCurve(this))
{
}

WritingBrushMode::~WritingBrushMode()
{
    deactivate();
}

Q_CANVAS_ENUM::ModeType WritingBrushMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_WritingBrush;
}

void WritingBrushMode::deactivate()
{
    for (const Stroke& stroke : qAsConst(m_strokes))
        dropStroke(stroke);
    m_strokes.clear();
}

bool WritingBrushMode::toolUnder(const QPointF& viewportPos) const
{
    for (QGraphicsItem* item : board()->items(viewportPos.toPoint())) {
        for (QGraphicsItem* i = item; i; i = i->parentItem()) {
            if (i->type() == Q_CANVAS_ENUM::ElementType_MeasureTool
                || i->data(kToolHandleKey).toInt() == kToolHandleValue)
                return true;
        }
    }
    return false;
}

bool WritingBrushMode::handleEvent(QEvent* event)
{
    QList<Contact> contacts;
    switch (readContacts(event, contacts)) {
    case ContactEvent::NotContact:
        return false;
    case ContactEvent::Repeat:
        // Made from a pen or touch that draws: drawn already. Made from one that went to a tool
        // on the page: the tool's.
        return !m_strokes.isEmpty();
    case ContactEvent::TouchCancelled:
        return cancelTouches();
    case ContactEvent::Contacts:
        break;
    }
    bool drawing = false;
    for (const Contact& contact : qAsConst(contacts)) {
        const QPointF scenePos = board()->mapToScene(contact.viewportPos.toPoint());
        switch (contact.phase) {
        case Contact::Phase::Down:
            // The geometry tools lying on the page keep their own handling of a press.
            if (!toolUnder(contact.viewportPos))
                drawing |= press(contact, scenePos);
            break;
        case Contact::Phase::Moved:
            drawing |= move(contact.id, scenePos);
            break;
        case Contact::Phase::Up:
            drawing |= release(contact.id, scenePos);
            break;
        }
    }
    if (drawing)
        event->accept();
    return drawing;
}

bool WritingBrushMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    if (!slide)
        return false;
    dropStroke(m_strokes.take(contact.id));
    const BoardState* state = board()->boardState();
    auto* preview = new StrokePreviewItem(state->writingBrushColor(), state->writingBrushThickness(), scenePos);
    slide->addItem(preview);
    m_strokes.insert(contact.id, Stroke{slide, {scenePos}, preview, contact.touch});
    return true;
}

bool WritingBrushMode::cancelTouches()
{
    bool cancelled = false;
    for (auto it = m_strokes.begin(); it != m_strokes.end();) {
        if (!it->touch) {
            ++it;
            continue;
        }
        dropStroke(*it);
        it = m_strokes.erase(it);
        cancelled = true;
    }
    return cancelled;
}

bool WritingBrushMode::move(int id, const QPointF& scenePos)
{
    auto it = m_strokes.find(id);
    if (it == m_strokes.end())
        return false;
    if (it->points.last() != scenePos) {
        it->points.append(scenePos);
        if (it->slide)
            it->preview->addPoint(scenePos);
    }
    return true;
}

bool WritingBrushMode::release(int id, const QPointF& scenePos)
{
    if (!move(id, scenePos))
        return false;
    const Stroke stroke = m_strokes.take(id);
    buildBrushElement(stroke);
    dropStroke(stroke);
    return true;
}

void WritingBrushMode::buildBrushElement(const Stroke& stroke)
{
    Slide* slide = stroke.slide;
    if (!slide)
        return;
    const BoardState* state = board()->boardState();
    m_bezier->setBrushWidth(int(state->writingBrushThickness()));
    m_bezier->setInputPoints(stroke.points);
    auto* brush = new MaoBiGraphicsElement;
    brush->m_dThickness = state->writingBrushThickness();
    brush->m_color = state->writingBrushColor();
    brush->addPoints(m_bezier->takeResultPoints(), true);
    slide->add(brush, false);
    board()->undoManager()->push(new AddAction(slide, brush));
}

void WritingBrushMode::dropStroke(const Stroke& stroke)
{
    // A page that went away took the preview with it.
    if (stroke.slide)
        delete stroke.preview;
}
