#include "canvas/Slide.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/CanvasMetaTypes.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/IElement.h"
#include "canvas/MyLog.h"
#include "canvas/TextElement.h"
#include "common/Ids.h"
#include "common/ItemPlacement.h"

#include "platform/KtCheck.h"

#include <QPointer>

#include <utility>

struct Slide::Private
{
    QPointer<Board> board;
    double zoom = 1.0;
    double fit = 1.0;
    // Elements taken off the page; the slide owns them until they are added again.
    QList<IElement*> removed;
};

Slide::Slide(QObject* parent)
    : QGraphicsScene(parent)
    , m_strID(newUuidText())
    , d(std::make_unique<Private>())
{
    registerCanvasMetaTypes();
}

Slide::~Slide()
{
    if (Board* board = d->board)
        board->forgetSlide(this);
    // Taken out first, so that the elements' destructors find nothing to forget here.
    const QList<IElement*> removed = std::exchange(d->removed, {});
    for (IElement* e : removed) {
        e->setHoldingSlide(nullptr);
        delete e;
    }
    // The elements on the page go with the scene's items.
}

QString Slide::getID() const
{
    return m_strID;
}

void Slide::setID(const QString& id)
{
    m_strID = id;
}

Board* Slide::board() const
{
    return d->board;
}

void Slide::add(IElement* e, bool silent)
{
    add(QList<IElement*>{e}, silent);
}

void Slide::add(const QList<IElement*>& list, bool silent)
{
    QList<IElement*> added;
    for (IElement* e : list) {
        QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
        KT_CHECK(item, continue);
        if (added.contains(e))
            continue;  // named twice in the list: added and announced once
        if (item->scene() != this) {
            if (auto* other = qobject_cast<Slide*>(item->scene()))
                other->remove(e, silent);
            else if (item->scene())
                item->scene()->removeItem(item);
            if (Slide* holder = e->holdingSlide())
                holder->forgetRemoved(e);
            detachKeepingScenePlace(item);
            addItem(item);
        }
        if (!e->hasZValue())
            e->setZValue(zValueOnTop(item));
        added.append(e);
    }
    if (!silent && !added.isEmpty())
        emit elementsAddedEvent(m_strID, added);
}

void Slide::remove(IElement* e, bool silent)
{
    remove(QList<IElement*>{e}, silent);
}

void Slide::remove(const QList<IElement*>& list, bool silent)
{
    QList<IElement*> removed;
    for (IElement* e : list) {
        QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
        KT_CHECK(item, continue);
        if (item->scene() != this)
            continue;
        item->setSelected(false);
        detachKeepingScenePlace(item);
        removeItem(item);
        d->removed.append(e);
        e->setHoldingSlide(this);
        if (Board* board = d->board) {
            // Handwriting must not go into a text box that is off the page.
            BoardState* state = board->boardState();
            if (state->textElement() && state->textElement() == dynamic_cast<TextElement*>(e))
                state->setTextElement(nullptr);
        }
        removed.append(e);
    }
    if (!silent && !removed.isEmpty())
        emit elementsRemovedEvent(m_strID, removed);
}

void Slide::sendAddElementSignal(IElement* e)
{
    QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
    KT_CHECK(item, return);
    if (item->scene() != this) {
        MyLog::instance()->outputMessage(
            QStringLiteral("element %1 not announced: it is not on slide %2").arg(e->id(), m_strID));
        return;
    }
    emit elementsAddedEvent(m_strID, {e});
}

QList<IElement*> Slide::elements() const
{
    QList<IElement*> result;
    for (QGraphicsItem* item : items(Qt::AscendingOrder)) {
        if (!isPageLevel(item))
            continue;
        if (auto* e = dynamic_cast<IElement*>(item))
            result.append(e);
    }
    return result;
}

QList<IElement*> Slide::gifElements() const
{
    QList<IElement*> result;
    for (IElement* e : elements()) {
        if (dynamic_cast<DynamicImageElement*>(e))
            result.append(e);
    }
    return result;
}

double Slide::getZoomValue() const
{
    return d->zoom;
}

QTransform Slide::getZoomMatrix() const
{
    const double scale = d->zoom * d->fit;
    return QTransform::fromScale(scale, scale);
}

QTransform Slide::getZoomMatrixOnValidSizeChanged() const
{
    return QTransform::fromScale(d->fit, d->fit);
}

void Slide::setBoard(Board* board)
{
    d->board = board;
}

void Slide::setZoomValue(double zoom)
{
    d->zoom = zoom;
}

double Slide::fitFactor() const
{
    return d->fit;
}

void Slide::setFitFactor(double fit)
{
    d->fit = fit;
}

void Slide::forgetRemoved(IElement* e)
{
    if (d->removed.removeOne(e))
        e->setHoldingSlide(nullptr);
}
