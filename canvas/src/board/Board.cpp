#include "canvas/Board.h"
#include "canvas/InkElement.h"

#include "canvas/BoardState.h"
#include "canvas/CanvasMetaTypes.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/FigureElement.h"
#include "canvas/IHandwritingRecognizer.h"
#include "canvas/ISceneElementFrame.h"
#include "canvas/IElement.h"
#include "canvas/IElementFrame.h"
#include "canvas/MyLog.h"
#include "canvas/PictureElemnt.h"
#include "canvas/RemoveAction.h"
#include "canvas/RoamingMode.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"
#include "board/BackgroundItem.h"
#include "board/SelectionDragPicture.h"
#include "board/ToolDragPicture.h"
#include "board/ViewportPicture.h"
#include "json/ElementCodec.h"
#include "modes/HandwritingMode.h"
#include "modes/ObjectEraserMode.h"
#include "modes/LaserMode.h"
#include "modes/PencilMode.h"
#include "modes/PixelEraserMode.h"
#include "modes/PixelFillMode.h"
#include "modes/RecognitionMode.h"
#include "modes/SelectMode.h"
#include "modes/ShapeFigures.h"
#include "common/PictureLimit.h"
#include "modes/ShapeMode.h"
#include "modes/TextMode.h"
#include "modes/WritingBrushMode.h"
#include "recognition/DefaultHandwritingRecognizer.h"
#include "split/SplitScreenDrawing.h"

#include "platform/KtCheck.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTouchEvent>
#include <QMovie>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <map>

namespace {

// A few thin pieces far apart: a band's outlines and the strips it grew or shrank by.
bool isSparse(const QRegion& region)
{
    constexpr int kMostPieces = 16;
    if (region.rectCount() < 2 || region.rectCount() > kMostPieces)
        return false;
    qint64 area = 0;
    for (const QRect& piece : region)
        area += qint64(piece.width()) * piece.height();
    const QRect bounds = region.boundingRect();
    return area * 4 < qint64(bounds.width()) * bounds.height();
}

constexpr double kMinimumZoom = 0.1;
constexpr double kMaximumZoom = 4.0;

bool endsContact(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TabletRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

bool isPress(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A touch reaches the viewport as TouchBegin and again as a synthesised mouse press.
        return static_cast<const QMouseEvent*>(event)->source() == Qt::MouseEventNotSynthesized;
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// Input that ends the picture under a dragged geometry tool: a press or release of any contact, a
// touch point that comes or goes.
bool endsToolPicture(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    case QEvent::TouchUpdate: {
        const Qt::TouchPointStates states = static_cast<const QTouchEvent*>(event)->touchPointStates();
        return states.testFlag(Qt::TouchPointPressed) || states.testFlag(Qt::TouchPointReleased);
    }
    default:
        return false;
    }
}

// The pointer input that mode 0 lets through the board to the widget below it.
bool isPointerInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

// The touching flag of the engine's own input: up from the first press of a contact until the last
// contact is released (the elements of a stroke exist by then).
void trackContacts(BoardState* state, int& down, const QEvent* event)
{
    // A touch arrives again as a synthesised mouse event: it is counted once, as touch.
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event); mouse && mouse->source() != Qt::MouseEventNotSynthesized)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TabletPress:
        ++down;
        break;
    case QEvent::TouchBegin:
        down += qMax(1, static_cast<const QTouchEvent*>(event)->touchPoints().size());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TabletRelease:
        down = qMax(0, down - 1);
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        down = 0;
        break;
    default:
        return;
    }
    state->setTouchingBoard(down > 0);
}

// Puts a new element with its top-left at the scene point pos on the slide, announced.
template <typename Element>
Element* placeOnSlide(Slide* slide, Element* element, const QPointF& pos)
{
    element->setPos(pos);
    slide->add(element, false);
    return element;
}

} // namespace

struct Board::Private
{
    // While a piece of a sparse region is painted on its own: that piece, in scene coordinates.
    QRectF paintedPiece;
    Q_CANVAS_ENUM::SceneDisplayMode displayMode = Q_CANVAS_ENUM::SceneDisplay_Main;
    std::unique_ptr<BoardState> state = std::make_unique<BoardState>();
    std::unique_ptr<UndoManager> undo = std::make_unique<UndoManager>();
    QPointer<Slide> current;
    Q_CANVAS_ENUM::ModeType mode = Q_CANVAS_ENUM::Mode_Select;
    // The mode objects by mode, each made when its mode is first set.
    std::map<int, std::unique_ptr<IBoardMode>> modes;
    IBoardMode* modeObject = nullptr;
    IElementFrame* frame = nullptr;
    QSize validSize;
    QString handWritingLanguage = QStringLiteral("1033");
    // Made at the first reading of handwriting, unless the board program set one.
    std::unique_ptr<IHandwritingRecognizer> recognizer;
    // Set while a mode change must keep the selection and the text editing (handwriting into
    // the edited text).
    bool keepEditing = false;
    // Contacts of the engine's own input that are down now (mouse, pen, touch points).
    int contactsDown = 0;

    // Split screen: the transient slide shown in place of the current one (owned), the drawing
    // on it, and the view settings it replaced.
    QPointer<Slide> splitSlide;
    std::unique_ptr<SplitScreenDrawing> split;
    QRectF sceneRectBeforeSplit;
    Qt::Alignment alignmentBeforeSplit;
    Qt::ScrollBarPolicy horizontalBeforeSplit = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy verticalBeforeSplit = Qt::ScrollBarAsNeeded;
    std::unique_ptr<ViewportPicture> picture;
    std::unique_ptr<ToolDragPicture> toolPicture;
    std::unique_ptr<SelectionDragPicture> selectionPicture;

    IBoardMode* modeObjectFor(Board* board, Q_CANVAS_ENUM::ModeType type)
    {
        std::unique_ptr<IBoardMode>& mode = modes[type];
        if (!mode)
            mode = makeMode(board, type);
        return mode.get();
    }

    // A new mode gets its object here; modes without one leave the input to the view.
    static std::unique_ptr<IBoardMode> makeMode(Board* board, Q_CANVAS_ENUM::ModeType type)
    {
        if (ShapeFigures::isShapeMode(type))
            return std::make_unique<ShapeMode>(board, type);
        switch (type) {
        case Q_CANVAS_ENUM::Mode_Select: return std::make_unique<SelectMode>(board);
        case Q_CANVAS_ENUM::Mode_Roaming: return std::make_unique<RoamingMode>(board);
        case Q_CANVAS_ENUM::Mode_TextEditor: return std::make_unique<TextMode>(board);
        case Q_CANVAS_ENUM::Mode_PixelEraser: return std::make_unique<PixelEraserMode>(board);
        case Q_CANVAS_ENUM::Mode_ObjectEraser: return std::make_unique<ObjectEraserMode>(board);
        case Q_CANVAS_ENUM::Mode_Pencil:
        case Q_CANVAS_ENUM::Mode_TexturePen:
        case Q_CANVAS_ENUM::Mode_Highlighter: return std::make_unique<PencilMode>(board, type);
        case Q_CANVAS_ENUM::Mode_LaserPen: return std::make_unique<LaserMode>(board);
        case Q_CANVAS_ENUM::Mode_WritingBrush: return std::make_unique<WritingBrushMode>(board);
        case Q_CANVAS_ENUM::Mode_PixelFill: return std::make_unique<PixelFillMode>(board);
        case Q_CANVAS_ENUM::Mode_ShapeRecognition: return std::make_unique<RecognitionMode>(board);
        case Q_CANVAS_ENUM::Mode_HandWritingRecognition: return std::make_unique<HandwritingMode>(board);
        default: return nullptr;
        }
    }
};

Board::Board(Q_CANVAS_ENUM::SceneDisplayMode mode, QWidget* parent)
    : QGraphicsView(parent)
    , d(std::make_unique<Private>())
{
    registerCanvasMetaTypes();
    d->displayMode = mode == Q_CANVAS_ENUM::SceneDisplay_Desktop ? Q_CANVAS_ENUM::SceneDisplay_Desktop
                                                                 : Q_CANVAS_ENUM::SceneDisplay_Main;
    d->picture = std::make_unique<ViewportPicture>(this);
    const auto paintWhole = [this](QPainter* painter, const QVector<QGraphicsItem*>& items) {
        if (auto* slide = qobject_cast<Slide*>(scene()))
            slide->paintItemsWhole(painter, items);
    };
    d->toolPicture = std::make_unique<ToolDragPicture>(this, paintWhole);
    d->selectionPicture = std::make_unique<SelectionDragPicture>(this, paintWhole);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
    d->modeObject = d->modeObjectFor(this, d->mode);
    d->modeObject->activate();
    // The program ends with its boards still alive: the recogniser goes before the libraries'
    // own statics do, since tesseract reports the data it still holds then as leaked.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { d->recognizer.reset(); });
}

Board::~Board()
{
    // The undo actions hold plain pointers into the slides: they go first.
    d->undo->clear();
    setScene(nullptr);
    d->split.reset();
    delete d->splitSlide;
    const QList<Slide*> slides = std::exchange(m_slides, {});
    for (Slide* s : slides) {
        s->setBoard(nullptr);
        delete s;
    }
}

UndoManager* Board::undoManager() const
{
    return d->undo.get();
}

BoardState* Board::boardState() const
{
    return d->state.get();
}

Q_CANVAS_ENUM::SceneDisplayMode Board::sceneModel() const
{
    return d->displayMode;
}

const QList<Slide*>& Board::slides() const
{
    return m_slides;
}

Slide* Board::currentSlide() const
{
    return d->current;
}

Slide* Board::getSlideById(const QString& id) const
{
    for (Slide* s : m_slides) {
        if (s->getID() == id)
            return s;
    }
    return nullptr;
}

void Board::setSlide(Slide* s)
{
    KT_CHECK(!s || m_slides.contains(s), return);
    // The selection stays with its page: its items leave the frame's group before the page goes.
    if (d->frame && s != d->current)
        setSelected(d->frame->eventSource(), false);
    emit beforeSlideChanged();
    d->toolPicture->stop();
    // A page's strokes kept as records are built before it is first shown.
    if (s)
        s->buildStrokes();
    d->current = s;
    setScene(s);
    if (s)
        setTransform(s->getZoomMatrix());
    emit afterSlideChanged();
}

void Board::insert(Slide* s, int index, bool makeCurrent)
{
    KT_CHECK(s, return);
    // A slide has one owner: on two boards it would be deleted twice.
    KT_CHECK(!s->board() || s->board() == this, return);
    if (m_slides.contains(s)) {
        MyLog::instance()->outputMessage(QStringLiteral("slide %1 not inserted: it is on the board already").arg(s->getID()));
        return;
    }
    index = qBound(0, index, m_slides.size());
    emit slideInserting(-1, index);
    m_slides.insert(index, s);
    s->setBoard(this);
    // Each page of the board holds one activation of its scene for as long as it lives. A scene
    // whose activation count rises from or falls to zero sorts all its items by stacking order
    // to pass the change on, which showing a view of it (the board's, the panel's) does on every
    // page switch; on a dense page that sort costs more than the switch itself. With the hold, the
    // views' activations only count up and down. Sent now, while the page is usually still empty.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(s, &activate);
    s->ensureBackgroundItem(newPageRect(), true);
    s->m_nSlideKind = d->displayMode == Q_CANVAS_ENUM::SceneDisplay_Main ? Q_CANVAS_ENUM::SlideKind_Page
                                                                         : Q_CANVAS_ENUM::SlideKind_Plain;
    emit slideInserted(-1, index);
    if (makeCurrent)
        setSlide(s);
}

void Board::insert(Slide* s, bool makeCurrent)
{
    insert(s, m_slides.size(), makeCurrent);
}

void Board::remove(Slide* s)
{
    KT_CHECK(s, return);
    if (!m_slides.contains(s))
        return;
    if (d->current == s) {
        emit beforeSlideChanged();
        d->current = nullptr;
        setScene(nullptr);
        emit afterSlideChanged();
    }
    m_slides.removeAll(s);
    // Actions on the stack may point at this slide's elements.
    d->undo->clear();
    s->setBoard(nullptr);
    s->deleteLater();
}

void Board::forgetSlide(Slide* s)
{
    if (!m_slides.removeAll(s))
        return;
    if (d->current == s) {
        d->current = nullptr;
        setScene(nullptr);
    }
    d->undo->clear();
}

void Board::zoomSlide(double zoom, Slide* s)
{
    KT_CHECK(s, return);
    KT_CHECK(std::isfinite(zoom), return);
    zoom = qBound(kMinimumZoom, zoom, kMaximumZoom);
    s->setZoomValue(zoom);
    if (s == d->current) {
        // Zoom about the middle of the view: the page point there stays there.
        const QPointF centre = mapToScene(viewport()->rect().center());
        setTransform(s->getZoomMatrix());
        centerOn(centre);
    }
    emit singal_zoomValueChanged(zoom);
}

void Board::inputGestureEvent(QGestureEvent* event)
{
    KT_CHECK(event, return);
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    Slide* s = d->current;
    if (!pinch || !s)
        return;
    // Each step of the pinch scales the page by its own change, as the fingers spread or close.
    if ((pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) && pinch->scaleFactor() > 0)
        zoomSlide(s->getZoomValue() * pinch->scaleFactor(), s);
    event->accept(pinch);
}

void Board::resetZoomSlideOnValidSizeChanged()
{
    if (Slide* s = d->current) {
        s->setFitFactor(1.0);
        applyZoom();
    }
}

void Board::zoomSlideOnValidSizeChanged(const QRectF& oldRect, const QRectF& newRect)
{
    Slide* s = d->current;
    if (!s || oldRect.isEmpty() || oldRect.width() <= 0 || !qIsFinite(newRect.width()))
        return;
    // Both rectangles are 16:9: one factor fits the page into the new area.
    s->setFitFactor(newRect.width() / oldRect.width());
    applyZoom();
}

void Board::applyZoom()
{
    Slide* s = d->current;
    if (!s)
        return;
    setTransform(s->getZoomMatrix());
    emit singal_zoomValueChanged(s->getZoomValue());
}

void Board::setValidSize(const QSize& size)
{
    d->validSize = size;
}

QRectF Board::updateValidSize(Slide* s)
{
    const QRectF valid(QPointF(0, 0), QSizeF(d->validSize));
    if (s && d->validSize.isValid())
        s->setValidSize(QSizeF(d->validSize));
    return valid;
}

void Board::updateValidSize()
{
    m_validRect = updateValidSize(d->current);
}

QSize Board::getBackgroundSize(Slide* s) const
{
    // A page rebuilt from its file may have a background colour before it has its page area: the
    // layers laid then cover the area it is going to get.
    auto* background = s ? static_cast<BackgroundItem*>(s->backgroundItem()) : nullptr;
    if (background && !background->pageRect().isEmpty())
        return background->pageRect().size().toSize();
    return m_backgroundRect.size().toSize();
}

QRectF Board::newPageRect()
{
    QRectF rect = m_backgroundRect;
    if (rect.isEmpty())
        emit needCurrentBackgroundRect(rect);
    if (rect.isEmpty() && d->validSize.isValid())
        rect = QRectF(QPointF(0, 0), QSizeF(d->validSize));
    return rect;
}

QString Board::toJson(IElement* e, Q_CANVAS_ENUM::ElementType type) const
{
    const QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
    if (!item || item->type() != type)
        return QString();
    const QJsonObject record = ElementCodec::write(e, type);
    if (record.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

IElement* Board::fromJson(const QString& record, Q_CANVAS_ENUM::ElementType type, QString resourcePath) const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(record.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return nullptr;
    return ElementCodec::read(document.object(), type, resourcePath, const_cast<Board*>(this));
}

void Board::setHandWRLanguage(const QString& languageId)
{
    d->handWritingLanguage = languageId;
}

void Board::setModeOnTextEdit(int mode)
{
    // Select mode keeps what it holds when it comes back: the edited text stays in editing. Going
    // to handwriting, it lets go of its press but not of the selection.
    d->keepEditing = mode == Q_CANVAS_ENUM::Mode_HandWritingRecognition;
    const auto reset = qScopeGuard([this] { d->keepEditing = false; });
    setMode(mode);
}

void Board::setHandwritingRecognizer(std::unique_ptr<IHandwritingRecognizer> recognizer)
{
    d->recognizer = std::move(recognizer);
}

QString Board::recognizeHandwriting(const QImage& strokes)
{
    if (!d->recognizer)
        d->recognizer = std::make_unique<DefaultHandwritingRecognizer>();
    return d->recognizer->recognize(strokes, d->handWritingLanguage);
}

void Board::setMode(int mode)
{
    if (!QMetaEnum::fromType<Q_CANVAS_ENUM::ModeType>().valueToKey(mode)) {
        MyLog::instance()->outputMessage(QStringLiteral("mode %1 refused: it is not a board mode").arg(mode));
        return;
    }
    emit beforeModeChanged();
    IBoardMode* previous = d->modeObject;
    d->mode = static_cast<Q_CANVAS_ENUM::ModeType>(mode);
    d->modeObject = d->modeObjectFor(this, d->mode);
    // Setting the mode that is on keeps what it holds (the selection that an insertion made).
    if (previous != d->modeObject) {
        if (auto* select = dynamic_cast<SelectMode*>(previous); select && d->keepEditing)
            select->releaseInput();
        else if (previous)
            previous->deactivate();
        if (d->modeObject)
            d->modeObject->activate();
    }
    // The pencil's canvas and a shape's live figure lie over the board and repaint it at every
    // point; the desktop board shows the desktop through itself and keeps painting directly.
    const bool overlaid = d->mode == Q_CANVAS_ENUM::Mode_Pencil || ShapeFigures::isShapeMode(d->mode);
    d->toolPicture->stop();
    d->picture->setEnabled(overlaid && d->displayMode == Q_CANVAS_ENUM::SceneDisplay_Main);
    emit afterModeChanged();
}

Q_CANVAS_ENUM::ModeType Board::getModeType() const
{
    return d->mode;
}

IBoardMode* Board::getMode() const
{
    return d->modeObject;
}

void Board::clearCurrentSlide(bool undoable)
{
    Slide* s = d->current;
    if (!s)
        return;
    const QList<IElement*> elements = s->elements();
    if (elements.isEmpty())
        return;
    s->remove(elements, false);
    if (!undoable)
        return;
    QSet<QGraphicsItem*> items;
    for (IElement* e : elements)
        items.insert(e->graphicsItem());
    d->undo->push(new RemoveAction(s, items));
}

void Board::clearInkElements()
{
    Slide* s = d->current;
    if (!s)
        return;
    QList<IElement*> ink;
    for (IElement* e : s->elements())
        if (dynamic_cast<InkElement*>(e))
            ink.append(e);
    if (!ink.isEmpty())
        s->remove(ink, false);
}

QGraphicsItem* Board::insertImage(const QString& path, const QPointF& pos)
{
    return insertImage(path, QImage(), pos);
}

QGraphicsItem* Board::insertImage(const QString& path, const QImage& picture, const QPointF& pos,
                                  const QSizeF& displaySize)
{
    if (!d->current)
        return nullptr;
    if (!picture.isNull()) {
        if (!Platform::pictureSizeWithinLimit(picture.size())) {
            MyLog::instance()->outputMessage(
                QStringLiteral("picture '%1' not inserted: it is above the size limit").arg(path));
            return nullptr;
        }
    } else {
        if (!QImageReader(path).canRead()) {
            MyLog::instance()->outputMessage(QStringLiteral("picture '%1' not inserted: it cannot be read").arg(path));
            return nullptr;
        }
        if (!pictureWithinLimit(path))
            return nullptr;
    }
    auto* element = new PictureElemnt(path, picture);
    // Sized before it is announced: the page's record has the size shown.
    if (displaySize.isValid() && !displaySize.isEmpty())
        element->resize(displaySize.width(), displaySize.height(), true);
    return placeOnSlide(d->current, element, pos);
}

IElement* Board::insertDynamicImage(const QString& path, const QPointF& pos)
{
    if (!d->current)
        return nullptr;
    if (!QMovie(path).isValid()) {
        MyLog::instance()->outputMessage(QStringLiteral("animated picture '%1' not inserted: it cannot be read").arg(path));
        return nullptr;
    }
    if (!pictureWithinLimit(path))
        return nullptr;
    return placeOnSlide(d->current, new DynamicImageElement(path), pos);
}

TextElement* Board::insertHtmlText(const QString& html, const QPointF& pos)
{
    if (!d->current)
        return nullptr;
    auto* text = new TextElement;
    text->setHtml(html);
    return placeOnSlide(d->current, text, pos);
}

WebWidgetElement* Board::insertWebWidget(const WebWidgetInfo& info, const QPointF& pos)
{
    if (!d->current)
        return nullptr;
    return placeOnSlide(d->current, new WebWidgetElement(info), pos);
}

void Board::insertFlash(const QString&, bool)
{
    emit signal_AxFlashNotSetup();
}

void Board::showFlashPlayers()
{
}

void Board::hideFlashPlayers()
{
}

void Board::setSelected(QGraphicsItem* item, bool select)
{
    setSelected(QList<QGraphicsItem*>{item}, select);
}

void Board::setSelected(const QList<QGraphicsItem*>& items, bool select)
{
    QGraphicsScene* shown = scene();
    QList<QGraphicsItem*> chosen;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : items) {
        if (item && item->scene() == shown && !seen.contains(item)) {
            seen.insert(item);
            chosen.append(item);
        }
    }
    // A single text is framed by its page's scene frame (its bar is the text editor's); every
    // other selection by the board's widget frame. The scene frame is delegated every single
    // selection all the same, framed or not, so that its commands never act on an item that was
    // selected before.
    auto* slide = qobject_cast<Slide*>(shown);
    ISceneElementFrame* sceneFrame = slide ? slide->sceneElementFrame() : nullptr;
    const bool singleText = chosen.size() == 1
        && (chosen.first()->type() == Q_CANVAS_ENUM::ElementType_Text
            || chosen.first()->type() == Q_CANVAS_ENUM::ElementType_RichText);
    if (select && shown) {
        // The frames let go of the earlier selection (the widget frame's item group) first.
        if (d->frame)
            d->frame->setSelect(d->frame->eventSource(), false);
        if (sceneFrame && sceneFrame->delegatedItem()) {
            sceneFrame->setSelect({sceneFrame->delegatedItem()}, false);
            sceneFrame->setDelegated(nullptr);
        }
        shown->clearSelection();
    }
    IElementFrame* frame = d->frame;
    if (select && chosen.size() == 1 && sceneFrame) {
        sceneFrame->setDelegated(chosen.first());
        if (singleText)
            frame = sceneFrame;
    }
    if (!select && sceneFrame && sceneFrame->delegatedItem() && chosen.contains(sceneFrame->delegatedItem())) {
        sceneFrame->setSelect({sceneFrame->delegatedItem()}, false);
        sceneFrame->setDelegated(nullptr);
    }
    // The frame first: taking items into its group may touch their selected state.
    if (frame)
        frame->setSelect(chosen, select);
    for (QGraphicsItem* item : qAsConst(chosen))
        item->setSelected(select);
    if (frame)
        frame->emitSelectionChanged(select && !chosen.isEmpty());
}

void Board::setElementFrame(IElementFrame* frame)
{
    d->frame = frame;
}

IElementFrame* Board::elementFrame() const
{
    return d->frame;
}

void Board::insertSplitSlide(Slide* s)
{
    KT_CHECK(s && !s->board() && !m_slides.contains(s), return);
    if (d->splitSlide == s)
        return;
    removeSplitSlide();
    d->splitSlide = s;
    s->m_nSlideKind = Q_CANVAS_ENUM::SlideKind_Plain;
    // The page's own scene rectangle (set by the board program) comes back with the page.
    d->sceneRectBeforeSplit = sceneRect();
    setScene(s);
    setSceneRect(QRectF());
}

void Board::removeSplitSlide()
{
    exitSplitScreenDrawing();
    if (!d->splitSlide)
        return;
    Slide* s = d->splitSlide;
    d->splitSlide = nullptr;
    setScene(d->current);
    if (d->current) {
        setTransform(d->current->getZoomMatrix());
        setSceneRect(d->sceneRectBeforeSplit);
    } else {
        setSceneRect(QRectF());
    }
    // Later: this may run inside a handler of the slide's own input (its close control).
    s->deleteLater();
}

void Board::enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreenType type, const QRect& screen, const QString& backgroundPng)
{
    KT_CHECK(d->splitSlide, return);
    KT_CHECK(!screen.isEmpty(), return);
    if (!d->split) {
        d->alignmentBeforeSplit = alignment();
        d->horizontalBeforeSplit = horizontalScrollBarPolicy();
        d->verticalBeforeSplit = verticalScrollBarPolicy();
    }
    d->split.reset();
    d->split = std::make_unique<SplitScreenDrawing>(d->splitSlide, type, screen, backgroundPng);
    // The areas start at the view's top-left corner; what lies past the viewport is never scrolled to.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    d->state->m_bBusy = true;
    updateTouchOperator(true);
}

void Board::exitSplitScreenDrawing()
{
    if (!d->split)
        return;
    d->split.reset();
    setAlignment(d->alignmentBeforeSplit);
    setHorizontalScrollBarPolicy(d->horizontalBeforeSplit);
    setVerticalScrollBarPolicy(d->verticalBeforeSplit);
    d->state->m_bBusy = false;
}

void Board::updateTouchOperator(bool splitMode)
{
    if (splitMode) {
        // Several pupils' fingers at once are strokes, never a pinch.
        viewport()->ungrabGesture(Qt::PinchGesture);
        return;
    }
    if (d->split)
        d->split->dropContacts();
    // Contacts that were down when the areas went never report their end here.
    d->contactsDown = 0;
    d->state->setTouchingBoard(false);
    viewport()->grabGesture(Qt::PinchGesture);
}

void Board::setCursor(const QCursor& cursor)
{
    viewport()->setCursor(cursor);
}

bool Board::viewportEvent(QEvent* event)
{
    if (isPress(event))
        emit clickOnBoard();
    // Mode 0 draws, selects and counts nothing: every contact goes on to the widget below.
    if (d->mode == Q_CANVAS_ENUM::Mode_None && !d->split && isPointerInput(event)) {
        event->ignore();
        return false;
    }
    // A contact's end is counted once the mode has made its elements (or handed its points on):
    // the touching flag stays up until then.
    const bool ends = endsContact(event);
    if (!ends)
        trackContacts(d->state.get(), d->contactsDown, event);
    const auto countEnd = qScopeGuard([&] {
        if (ends)
            trackContacts(d->state.get(), d->contactsDown, event);
    });
    if (d->split) {
        switch (d->split->handleEvent(event, this)) {
        case SplitScreenDrawing::Handled::CloseAsked:
            // The board program may leave split screen from its slot: nothing of it is used after.
            emit signal_ExitSplitScreen();
            return true;
        case SplitScreenDrawing::Handled::Yes:
            return true;
        case SplitScreenDrawing::Handled::No:
            break;
        }
    }
    // Another contact, or the end of the drag, ends the picture under a dragged tool before the
    // view hands the event on (what it does may take a lifted item off the page).
    if (d->toolPicture->isActive() && endsToolPicture(event))
        d->toolPicture->stop();
    if (d->modeObject && d->modeObject->handleEvent(event))
        return true;
    const bool handled = QGraphicsView::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonPress && !d->picture->isEnabled() && !d->split)
        d->toolPicture->startIfToolGrabbed();
    return handled;
}

void Board::paintEvent(QPaintEvent* event)
{
    // Drawing a picture of the page, the view leaves the picture's items out (drawItems).
    const auto paintView = [this](bool leaveOut) {
        return [this, leaveOut](QPaintEvent* e) {
            setOptimizationFlag(QGraphicsView::IndirectPainting, leaveOut);
            QGraphicsView::paintEvent(e);
            setOptimizationFlag(QGraphicsView::IndirectPainting, false);
        };
    };
    if (d->selectionPicture->isActive() || d->selectionPicture->isDrawing()) {
        d->selectionPicture->paint(event, paintView(d->selectionPicture->isDrawing()));
        return;
    }
    if (d->toolPicture->isActive() && !d->picture->isEnabled()) {
        d->toolPicture->paint(event, paintView(d->toolPicture->isDrawing()));
        return;
    }
    const QRegion rest = d->picture->toPaint(event);
    if (isSparse(rest)) {
        // Each piece on its own, so that the view looks only at the elements under it, where one
        // paint of the region goes through every element within the pieces' bounding rectangle.
        // The view draws an element that meets a piece whole, and the page's background item
        // spans the page: the items of each piece are clipped to it (drawItems), or they would
        // cover what the pieces before painted.
        for (const QRect& piece : rest) {
            d->paintedPiece = mapToScene(piece).boundingRect();
            setOptimizationFlag(QGraphicsView::IndirectPainting, true);
            QPaintEvent pieceOnly(piece);
            QGraphicsView::paintEvent(&pieceOnly);
            setOptimizationFlag(QGraphicsView::IndirectPainting, false);
        }
        d->paintedPiece = QRectF();
    } else if (rest == event->region()) {
        QGraphicsView::paintEvent(event);
    } else if (!rest.isEmpty()) {
        QPaintEvent restOnly(rest);
        QGraphicsView::paintEvent(&restOnly);
    }
    // The view's page background and whole items reach past `rest`: the picture goes over them.
    d->picture->finishPaint(rest, event->region() - rest);
}

void Board::drawItems(QPainter* painter, int numItems, QGraphicsItem* items[], const QStyleOptionGraphicsItem options[])
{
    if (!d->paintedPiece.isNull()) {
        painter->save();
        painter->setClipRect(d->paintedPiece, Qt::IntersectClip);
        QGraphicsView::drawItems(painter, numItems, items, options);
        painter->restore();
        return;
    }
    const bool tool = d->toolPicture->isDrawing();
    if (!tool && !d->selectionPicture->isDrawing()) {
        QGraphicsView::drawItems(painter, numItems, items, options);
        return;
    }
    QVector<QGraphicsItem*> kept;
    QVector<QStyleOptionGraphicsItem> keptOptions;
    for (int i = 0; i < numItems; ++i) {
        const QGraphicsItem* top = items[i]->topLevelItem();
        if (tool ? d->toolPicture->isLifted(top) : d->selectionPicture->isLeftOut(top))
            continue;
        kept.append(items[i]);
        keptOptions.append(options[i]);
    }
    QGraphicsView::drawItems(painter, kept.size(), kept.data(), keptOptions.data());
}

bool Board::showUnplacedMove(QGraphicsItem* item, const QTransform& sceneTransform, bool firstStep, std::function<void()> place)
{
    // Only where the board's other pictures are not in use.
    if (d->picture->isEnabled() || d->toolPicture->isActive() || d->split)
        return false;
    return d->selectionPicture->show(item, sceneTransform, firstStep, std::move(place));
}

void Board::endUnplacedMove()
{
    d->selectionPicture->endMove();
}

void Board::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void Board::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void Board::dropEvent(QDropEvent* event)
{
    // The board program decides what a drop means; the scene never sees it.
    emit signal_dropEvent(event);
    event->acceptProposedAction();
}
