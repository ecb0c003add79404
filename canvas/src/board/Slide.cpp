#include "canvas/Slide.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/CanvasMetaTypes.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/IMediaElement.h"
#include "canvas/IElementFrame.h"
#include "canvas/ISceneElementFrame.h"
#include "canvas/MyLog.h"
#include "canvas/PictureElemnt.h"
#include "canvas/TextElement.h"
#include "common/Ids.h"
#include "board/BackgroundItem.h"
#include "board/UnbuiltStrokes.h"
#include "common/ItemPlacement.h"
#include "common/PictureLimit.h"
#include "common/QuietRemoval.h"

#include "platform/KtCheck.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QStyleOptionGraphicsItem>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

struct Slide::Private
{
    QPointer<Board> board;
    double zoom = 1.0;
    double fit = 1.0;
    // Elements taken off the page; the slide owns them until they are added again.
    QList<IElement*> removed;
    // Items of the scene, owned by it.
    BackgroundItem* background = nullptr;
    // The background item's area came from a layer set before the slide had a board (a page
    // rebuilt from its file): the first page area a board gives replaces it.
    bool provisionalArea = false;
    ISceneElementFrame* sceneFrame = nullptr;
    QSizeF validSize;
    QRectF rawBackgroundRect;
    QRectF rawBackgroundRectOnRead;
    // The highest z of an element put on this page, once it has been looked for; it may stay
    // above the highest one left (after a removal), which still puts a new element on top.
    std::optional<double> topZ;
    // Items put on the page through add, and their number when the scene's index was last fitted
    // to them.
    int itemsAdded = 0;
    int itemsAtIndexFit = 0;
    // Ink read with the page, kept as records until the page is shown.
    std::optional<UnbuiltStrokes> unbuilt;
    // The strokes built from kept records, with their records, until they are released again.
    // The pointers are only compared until the item is found on the page again: a stroke may
    // have been deleted since.
    struct BuiltStroke
    {
        const QGraphicsItem* item;
        QString id;
        QString record;
    };
    std::vector<BuiltStroke> built;
};

namespace {

// Below this many items the index the scene starts with serves well.
constexpr int kItemsBeforeIndexFit = 512;

// The item and all items under it: each is one entry of the scene's index.
int itemCount(const QGraphicsItem* item)
{
    int count = 1;
    for (const QGraphicsItem* child : item->childItems())
        count += itemCount(child);
    return count;
}

template <typename Element>
QList<Element*> itemsOfKind(const QGraphicsScene* scene)
{
    QList<Element*> found;
    // In no particular order (the scene's index skips its sort for -1): the callers stop players
    // and cache or reload pictures, which the stacking order does not touch, and sorting the items
    // of a dense page costs more than the whole scan.
    // Ink makes up most of a written page and is never one of the kinds looked for here: its
    // type() rules it out faster than the cast, which compares type names across libraries.
    constexpr bool inkMayMatch =
        std::is_base_of_v<Element, InkElement> || std::is_base_of_v<Element, PolygonInkElement>;
    for (QGraphicsItem* item : scene->items(Qt::SortOrder(-1))) {
        if (!inkMayMatch && (item->type() == Q_CANVAS_ENUM::ElementType_Ink
                             || item->type() == Q_CANVAS_ENUM::ElementType_PolygonInk))
            continue;
        if (auto* element = dynamic_cast<Element*>(item))
            found.append(element);
    }
    return found;
}

} // namespace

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
            d->itemsAdded += itemCount(item);
        }
        if (!e->hasZValue()) {
            if (!d->topZ)
                d->topZ = zValueOnTop(item) - 1;
            e->setZValue(*d->topZ + 1);
        } else {
            noteElementZValue(e->getZValue());
        }
        added.append(e);
    }
    fitIndexToItems();
    if (!silent && !added.isEmpty())
        emit elementsAddedEvent(m_strID, added);
}

void Slide::noteElementZValue(double z)
{
    if (d->topZ)
        d->topZ = std::max(*d->topZ, z);
}

void Slide::fitIndexToItems()
{
    // The scene's index guesses its depth from the items it holds when it is first built and
    // keeps it: a page that starts empty and fills up would keep a shallow index, and every paint
    // of a small area (each point of a pen stroke) would visit a large share of the page's items.
    // Asking it to guess again each time the page has doubled keeps that cost to the items near
    // the area, for a rebuild now and then.
    if (d->itemsAdded < std::max(kItemsBeforeIndexFit, 2 * d->itemsAtIndexFit))
        return;
    d->itemsAtIndexFit = d->itemsAdded;
    setBspTreeDepth(0);
}

void Slide::remove(IElement* e, bool silent)
{
    remove(QList<IElement*>{e}, silent);
}

void Slide::remove(const QList<IElement*>& list, bool silent)
{
    QList<IElement*> removed;
    QList<QGraphicsItem*> leaving;
    QSet<QGraphicsItem*> seen;
    for (IElement* e : list) {
        QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
        KT_CHECK(item, continue);
        if (item->scene() != this || seen.contains(item))
            continue;
        seen.insert(item);
        // A removed element leaves the selection: the frame must not go on framing it.
        if (IElementFrame* frame = d->board ? d->board->elementFrame() : nullptr; frame && frame->eventSource().contains(item))
            frame->setSelect({item}, false);
        item->setSelected(false);
        detachKeepingScenePlace(item);
        leaving.append(item);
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
    // Together: each taking out has the scene go through its items once.
    QuietRemoval::removeItems(this, leaving);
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

void Slide::keepStrokesUnbuilt(const QStringList& records)
{
    if (records.isEmpty())
        return;
    if (!d->unbuilt)
        d->unbuilt.emplace();
    d->unbuilt->append(records);
}

bool Slide::hasUnbuiltStrokes() const
{
    return d->unbuilt.has_value();
}

bool Slide::changesWatched() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QGraphicsScene::changed));
}

void Slide::buildStrokes()
{
    if (!d->unbuilt || !d->board)
        return;
    // Taken out first: adding the strokes lists the page's elements, which must not build again.
    UnbuiltStrokes unbuilt = std::move(*d->unbuilt);
    d->unbuilt.reset();
    const QList<UnbuiltStrokes::Built> built = unbuilt.take(*d->board);
    d->built.reserve(d->built.size() + size_t(built.size()));
    for (const UnbuiltStrokes::Built& stroke : built)
        addStrokeBuiltFrom(stroke.element, stroke.record);
}

void Slide::addStrokeBuiltFrom(IElement* e, const QString& record)
{
    KT_CHECK(e && e->graphicsItem(), return);
    const double z = e->getZValue();
    add(e, true);
    e->setZValue(z);
    d->built.push_back({e->graphicsItem(), e->id(), record});
}

void Slide::renderPicture(QPainter* painter, const QRectF& target, const QRectF& source, Qt::AspectRatioMode mode)
{
    // Built here, nothing else saw these strokes before they go back.
    const bool kept = hasUnbuiltStrokes() && d->built.empty();
    buildStrokes();
    render(painter, target, source, mode);
    if (kept)
        releaseStrokes();
}

bool Slide::releaseStrokes()
{
    if (d->built.empty() || (d->board && d->board->currentSlide() == this))
        return false;
    QSet<const QGraphicsItem*> onPage;
    for (const QGraphicsItem* item : items())
        if (!item->parentItem())
            onPage.insert(item);
    QList<QGraphicsItem*> strokes;
    QStringList records;
    strokes.reserve(int(d->built.size()));
    records.reserve(int(d->built.size()));
    for (const Private::BuiltStroke& stroke : d->built) {
        // Only found on the page is the pointer safe to follow.
        if (!onPage.contains(stroke.item))
            return false;
        auto* item = const_cast<QGraphicsItem*>(stroke.item);
        const IElement* e = dynamic_cast<const IElement*>(item);
        const bool framed = d->sceneFrame && d->sceneFrame->delegatedItem() == item;
        if (!e || e->id() != stroke.id || item->isSelected() || framed)
            return false;
        strokes.append(item);
        records.append(stroke.record);
    }
    for (QGraphicsItem* item : std::as_const(strokes)) {
        d->itemsAdded -= itemCount(item);
        removeItem(item);
        delete item;
    }
    d->built.clear();
    if (!d->unbuilt)
        d->unbuilt.emplace();
    d->unbuilt->prepend(records);
    // The index keeps the depth and the cells it grew for the strokes: made anew for what is left.
    setItemIndexMethod(NoIndex);
    setItemIndexMethod(BspTreeIndex);
    d->itemsAtIndexFit = 0;
    return true;
}

QList<IElement*> Slide::elements() const
{
    // Listing the page is reading it: what it holds must be there. Building adds items but
    // changes nothing the page shows or stores.
    const_cast<Slide*>(this)->buildStrokes();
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
    // Unsorted: the callers start or stop every animation, in any order, on each page change.
    QList<IElement*> result;
    for (DynamicImageElement* gif : itemsOfKind<DynamicImageElement>(this))
        if (isPageLevel(gif))
            result.append(gif);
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

void Slide::paintItemsWhole(QPainter* painter, const QVector<QGraphicsItem*>& items)
{
    if (items.isEmpty())
        return;
    // Without a widget the scene paints every item whole (no exposed area to cut them to).
    QVector<QGraphicsItem*> list = items;
    QVector<QStyleOptionGraphicsItem> options(list.size());
    drawItems(painter, list.size(), list.data(), options.data(), nullptr);
}

void Slide::forgetRemoved(IElement* e)
{
    if (d->removed.removeOne(e))
        e->setHoldingSlide(nullptr);
}

QList<IElement*> Slide::mediaElements() const
{
    // Also inside groups: leaving the page must stop every player.
    QList<IElement*> result;
    for (IMediaElement* media : itemsOfKind<IMediaElement>(this))
        if (auto* e = dynamic_cast<IElement*>(media))
            result.append(e);
    return result;
}

void Slide::cacheAllPixmp()
{
    for (PictureElemnt* picture : itemsOfKind<PictureElemnt>(this))
        picture->cacheOutPixmap();
    if (d->background)
        d->background->cacheOutPicture();
}

void Slide::reloadAllPixmapFromCache()
{
    reloadAllPixmapFromCacheWait();
}

void Slide::reloadAllPixmapFromCacheWait()
{
    for (PictureElemnt* picture : itemsOfKind<PictureElemnt>(this))
        picture->ensureImageSource();
    if (d->background)
        d->background->reloadPicture();
}

void Slide::setValidSize(const QSizeF& size)
{
    KT_CHECK(size.isValid(), return);
    d->validSize = size;
    setSceneRect(sceneRect().united(QRectF(QPointF(0, 0), size)));
    // Before it is inserted the slide cannot know its page area: the board gives it then.
    if (Board* board = d->board)
        ensureBackgroundItem(board->newPageRect(), true);
}

QRectF Slide::getRawBackgroundRect() const
{
    return d->rawBackgroundRect;
}

void Slide::setRawBackgroundRect(const QRectF& rect)
{
    if (rect == d->rawBackgroundRect)
        return;
    d->rawBackgroundRect = rect;
    emit rawBackgroundRectChanged(this, rect);
}

void Slide::setRawBackgroundRectOnRead(const QRectF& rect)
{
    d->rawBackgroundRectOnRead = rect;
}

QRectF Slide::getRawBackgroundRectOnRead() const
{
    return d->rawBackgroundRectOnRead;
}

ISceneElementFrame* Slide::sceneElementFrame() const
{
    return d->sceneFrame;
}

void Slide::setSceneElementFrame(ISceneElementFrame* frame)
{
    if (frame == d->sceneFrame)
        return;
    if (d->sceneFrame)
        delete dynamic_cast<QGraphicsItem*>(d->sceneFrame);
    d->sceneFrame = frame;
    if (auto* item = dynamic_cast<QGraphicsItem*>(frame))
        addItem(item);
}

QGraphicsItem* Slide::backgroundItem() const
{
    return d->background;
}

int Slide::backgroundType() const
{
    return d->background ? d->background->backgroundType() : int(Q_CANVAS_ENUM::Background_None);
}

QColor Slide::backgroundColor() const
{
    return d->background ? d->background->color() : QColor();
}

QString Slide::backgroundImagePath() const
{
    return d->background ? d->background->picture().path : QString();
}

bool Slide::backgroundImageScaled() const
{
    return d->background && d->background->hasPicture()
           && d->background->picture().mode == Q_CANVAS_ENUM::ImageScale_Scaled;
}

int Slide::backgroundImageAlpha() const
{
    return d->background ? d->background->picture().alpha : 255;
}

QSize Slide::backgroundImageSize() const
{
    return d->background && d->background->hasPicture() ? d->background->picture().size : QSize(-1, -1);
}

QRectF Slide::backgroundPictureRect()
{
    if (!d->background || !d->background->hasPicture())
        return {};
    d->background->reloadPicture();
    return d->background->mapRectToScene(d->background->pictureRect());
}

QString Slide::backgroundImageID() const
{
    return d->background ? d->background->picture().id : QString();
}

BackgroundGridData Slide::backgroundGridInfo() const
{
    return d->background ? d->background->grid().data : BackgroundGridData();
}

void Slide::setBackgroundColor(const QColor& color)
{
    ensureBackgroundItem(QRectF(), false);
    // A colour replaces a picture; a grid stays over it.
    d->background->clearPicture();
    d->background->setColor(color);
}

QString Slide::setBackgroundImage(const QString& path, int w, int h, Q_CANVAS_ENUM::IMAGE_SCALE_MODE mode, int alpha,
                                  const QPointF& offset, bool reload)
{
    // A picture above the limit is not laid; the background stays as it was.
    if (!pictureWithinLimit(path))
        return QString();
    ensureBackgroundItem(QRectF(offset, QSizeF(w, h)), false);
    BackgroundItem::Picture picture;
    picture.path = path;
    picture.size = QSize(w, h);
    picture.mode = mode;
    picture.alpha = alpha;
    picture.offset = offset;
    const BackgroundItem::Picture& old = d->background->picture();
    const bool samePicture = !reload && d->background->hasPicture() && old.path == path;
    picture.id = samePicture ? old.id : newResourceId(path);
    d->background->setPicture(picture, !samePicture);
    return picture.id;
}

void Slide::setBackgroundImageID(const QString& id)
{
    if (d->background)
        d->background->setPictureId(id);
}

void Slide::switchOnGrid(BackgroundGridData grid, int w, int h)
{
    ensureBackgroundItem(QRectF(m_gridOffset, QSizeF(w, h)), false);
    BackgroundItem::Grid layer;
    layer.data = grid;
    layer.size = QSize(w, h);
    layer.offset = m_gridOffset;
    d->background->setGrid(layer);
}

void Slide::clearAllBackground()
{
    if (!d->background)
        return;
    d->background->setColor(QColor());
    d->background->clearPicture();
    d->background->clearGrid();
}

void Slide::clearBackgroundColor()
{
    if (d->background)
        d->background->setColor(QColor());
}

void Slide::clearBackgroundObject()
{
    if (d->background)
        d->background->clearPicture();
}

void Slide::clearBackgroundGrid()
{
    if (d->background)
        d->background->clearGrid();
}

void Slide::ensureBackgroundItem(const QRectF& pageRect, bool fromBoard)
{
    // The scene holds its whole page: pictures of the page (exports, prints) render the scene.
    const auto coverPage = [this, &pageRect] {
        if (!pageRect.isEmpty())
            setSceneRect(sceneRect().united(pageRect));
    };
    if (!d->background) {
        d->background = new BackgroundItem(pageRect);
        addItem(d->background);
        d->provisionalArea = !fromBoard;
        if (d->rawBackgroundRect.isEmpty())
            d->rawBackgroundRect = pageRect;  // the page is authored in the area it first gets
        coverPage();
        return;
    }
    if (!fromBoard || !d->provisionalArea || pageRect.isEmpty())
        return;
    // The layer's box stood in for the page until now; the page is authored in the board's area.
    if (d->rawBackgroundRect.isEmpty() || d->rawBackgroundRect == d->background->pageRect())
        d->rawBackgroundRect = pageRect;
    d->background->setPageRect(pageRect);
    d->provisionalArea = false;
    coverPage();
}

namespace {

// The slide's ink strokes (the writing brush draws ink elements too).
QList<InkElement*> slideInk(const QList<IElement*>& elements)
{
    QList<InkElement*> ink;
    for (IElement* e : elements)
        if (auto* stroke = dynamic_cast<InkElement*>(e))
            ink.append(stroke);
    return ink;
}

QRectF strokeSceneRect(InkElement* stroke)
{
    return stroke->mapRectToScene(stroke->boundingRect() | stroke->childrenBoundingRect());
}

void paintWithChildren(QPainter& painter, const QTransform& base, QGraphicsItem* item)
{
    if (!item->isVisible())
        return;
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    painter.setTransform(item->sceneTransform() * base);
    item->paint(&painter, &option, nullptr);
    for (QGraphicsItem* child : item->childItems())
        paintWithChildren(painter, base, child);
}

} // namespace

QRectF Slide::inkElementBoundingRect() const
{
    QRectF bounds;
    for (InkElement* stroke : slideInk(elements()))
        bounds |= strokeSceneRect(stroke);
    return bounds;
}

QImage Slide::captureStrokesImage() const
{
    const QList<InkElement*> ink = slideInk(elements());
    const QRectF bounds = inkElementBoundingRect();
    if (ink.isEmpty() || bounds.isEmpty())
        return QImage();
    // At the size the board shows the slide.
    const qreal scale = d->board ? d->board->transform().m11() : 1.0;
    const QSize size = (bounds.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QTransform base;
    base.scale(scale, scale);
    base.translate(-bounds.left(), -bounds.top());
    for (InkElement* stroke : ink)
        paintWithChildren(painter, base, stroke);
    return picture;
}
