/*
 * Turns the contacts reported by the ink library into elements on the board's current page. Press,
 * move and release gather scene points for each contact id; the release queues the finished stroke
 * as a description, and the library's refresh signal turns the queue into ink elements when the
 * board is in pencil mode. Writing-brush strokes are built at the release instead. A contact that
 * starts on a geometry tool is passed to the board as mouse input. The library is a single shared
 * object bound to this widget's native window, and contacts need a board set beforehand.
 */
#include "MultiInkCanvas.h"

#include "pen/InkLog.h"
#include "StrokeDescription.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/WXBezierCurve.h"

#include "platform/KtCheck.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Used for debug output alone; qCDebug skips its arguments while the category is off, so the items
// are then not even gathered. Without a page the count is 0.
int currentItemCount(const Board* board)
{
    // Unsorted (Qt's order -1): sorting a page of handwriting by stacking order only to count it
    // would take longer than the refresh itself.
    const Slide* slide = board->currentSlide();
    return slide ? slide->items(Qt::SortOrder(-1)).size() : 0;
}

} // namespace

// Starts with the pen of the normal board, since no board is known yet; onBeforeRefresh_Slot()
// later picks the pen that fits the board. Colour and width are given to the library after init(),
// in the same order as in attachInkCapture().
MultiInkCanvas::MultiInkCanvas(QWidget* parent)
    : QWidget(parent)
    , _inkColor(normalState.pen.color())
    , _inkWidth(normalState.pen.width())
    , _bezier(new WXBezierCurve(this))
{
    setAcceptDrops(true);
    // The library binds to a native window.
    const WId window = winId();
    QuillmarkLib* lib = QuillmarkLib::instance();
    lib->setRefreshCallback();
    lib->setPointCallback();
    lib->init(window);
    lib->setDrawingColor(QuillmarkLib::toColorRef(_inkColor));
    lib->setDrawingWidth(_inkWidth);
    connectInkSignals(true);
}

MultiInkCanvas::~MultiInkCanvas()
{
    // The previews are items of the page and not children of this widget, so they would stay on
    // the page after it is gone.
    removePreviews();
}

void MultiInkCanvas::setBoard(Board* board)
{
    _board = board;
}

Board* MultiInkCanvas::board() const
{
    return _board;
}

// Binds the library to this canvas's window again with the given pen. The old binding is released
// before init(), and colour, width and transparency are set after it.
void MultiInkCanvas::attachInkCapture(const QColor& colour, int width)
{
    QuillmarkLib* lib = QuillmarkLib::instance();
    lib->setRefreshCallback();
    lib->setPointCallback();
    lib->uninit();
    lib->init(winId());
    lib->setDrawingColor(QuillmarkLib::toColorRef(colour));
    lib->setDrawingWidth(width);
    // The desktop canvas draws its own preview; the library's live ink would double it.
    if (onDesktopBoard())
        lib->setTransparency(255);
}

// The parameter hides QObject::connect inside this function, hence the qualified calls. A signal
// added to one branch has to be added to the other too, or it would stay connected after switching
// off.
void MultiInkCanvas::connectInkSignals(bool connect)
{
    QuillmarkLib* lib = QuillmarkLib::instance();
    if (connect) {
        // Unique: connecting twice must not double every point.
        QObject::connect(lib, &QuillmarkLib::touchPress, this, &MultiInkCanvas::onTouchPress, Qt::UniqueConnection);
        QObject::connect(lib, &QuillmarkLib::touchMove, this, &MultiInkCanvas::onTouchMove, Qt::UniqueConnection);
        QObject::connect(lib, &QuillmarkLib::touchRelease, this, &MultiInkCanvas::onTouchRelease, Qt::UniqueConnection);
        QObject::connect(lib, &QuillmarkLib::beforeRefresh_Signal, this, &MultiInkCanvas::onBeforeRefresh_Slot,
                         Qt::UniqueConnection);
    } else {
        QObject::disconnect(lib, &QuillmarkLib::touchPress, this, &MultiInkCanvas::onTouchPress);
        QObject::disconnect(lib, &QuillmarkLib::touchMove, this, &MultiInkCanvas::onTouchMove);
        QObject::disconnect(lib, &QuillmarkLib::touchRelease, this, &MultiInkCanvas::onTouchRelease);
        QObject::disconnect(lib, &QuillmarkLib::beforeRefresh_Signal, this, &MultiInkCanvas::onBeforeRefresh_Slot);
    }
}

// False while no board is set, so it may be called before setBoard().
bool MultiInkCanvas::onDesktopBoard() const
{
    return _board && _board->sceneModel() == Q_CANVAS_ENUM::SceneDisplay_Desktop;
}

QPointF MultiInkCanvas::scenePoint(const QPointF& pt, Phase phase) const
{
    // 1.9 as a single-precision constant, as the pen's pixel has always been found.
    constexpr float kIntoThePixel = 1.9f;
    const QPoint window = phase == Phase::Down
        ? QPoint(int(pt.x() + kIntoThePixel), int(pt.y() + kIntoThePixel))
        : QPoint(int(std::floor(pt.x() + 0.5)), int(std::floor(pt.y() + 0.5)));
    // Goes by way of global coordinates, because the canvas and the board are separate widgets
    // with their own origins.
    return _board->mapToScene(_board->mapFromGlobal(mapToGlobal(window)));
}

QPoint MultiInkCanvas::boardViewportPoint(const QPointF& pt) const
{
    return _board->viewport()->mapFromGlobal(mapToGlobal(QPoint(int(std::floor(pt.x() + 0.5)), int(std::floor(pt.y() + 0.5)))));
}

bool MultiInkCanvas::geometryToolAt(const QPoint& viewportPos) const
{
    // Takes all items at the point and not just the topmost, so a tool is found even when
    // something lies over it.
    const QList<QGraphicsItem*> hit = _board->items(viewportPos);
    return std::any_of(hit.cbegin(), hit.cend(), [](const QGraphicsItem* item) { return ItemUtils::isGeometryTool(item); });
}

// Builds the event as Qt does for a real mouse: button names the one that changed, buttons those
// held afterwards. A move thus has no button but the left one held, and a release has the left
// button but none held. sendEvent() returns after delivery, so the event can live on the stack.
void MultiInkCanvas::sendToBoard(QEvent::Type type, const QPoint& viewportPos)
{
    QWidget* viewport = _board->viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, viewportPos, viewport->mapToGlobal(viewportPos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

void MultiInkCanvas::onTouchPress(int id, const QPointF& pt, QSize)
{
    KT_CHECK(_board, return);
    // The canvas lies over the whole board and takes every contact, so a ruler or set square on the
    // page is reached through it: a contact pressed on one moves or draws with that tool instead of
    // the pencil. One contact at a time, as the board's mouse; a second one meanwhile draws.
    const QPoint onBoard = boardViewportPoint(pt);
    if (_toolContact < 0 && geometryToolAt(onBoard)) {
        // Claimed before the press is sent, because sendToBoard() runs the board's handlers before
        // it returns. -1 means that no contact holds a tool.
        _toolContact = id;
        qCDebug(lcInk) << "contact" << id << "goes to a geometry tool at" << onBoard;
        sendToBoard(QEvent::MouseButtonPress, onBoard);
        return;
    }
    // Contacts that went to a tool have returned above and are not counted; the release leaves
    // them out in the same way, which keeps the count balanced.
    ++_pressRef;
    qCDebug(lcInk) << "_pressRef++:" << _pressRef << id;
    _pressedIds.append(id);
    qCDebug(lcInk) << "P111111, _bSendRefreshSignal:" << (_bSendRefreshSignal ? "true" : "false");
    _board->boardState()->setTouchingBoard(true);
    // Announced for the first drawing contact after a refresh and not for further ones;
    // onBeforeRefresh_Slot() arms it again.
    if (_bSendRefreshSignal) {
        emit clickOnInkCanvas_signal();
        _bSendRefreshSignal = false;
    }
    qCDebug(lcInk) << "P333333333333";
    const QPointF s = scenePoint(pt, Phase::Down);
    _lastPoints[id] = s;
    if (onDesktopBoard() && _board->currentSlide()) {
        const QPen& pencil = desktopState.pen;
        auto* path = new QGraphicsPathItem;
        path->setPen(QPen(QBrush(pencil.color()), pencil.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        _board->currentSlide()->addItem(path);
        // Two records of one preview: this list keeps it until the refresh removes it, while
        // _previewById leads to it only as long as the contact is down.
        _previewItems.append({_board->currentSlide(), path});
        _previewById[id] = path;
    }
    // An id whose stroke is still open keeps the points it has; a second press does not start it
    // afresh.
    if (_strokeIds.contains(id))
        return;
    _strokeIds.append(id);
    _strokePoints[id] = QList<QPointF>{s};
}

// Adds a point to the contact's open stroke and, on the desktop board, a piece to its preview. The
// point is found as for a press, so the line does not jump at the first move.
void MultiInkCanvas::onTouchMove(int id, const QPointF& pt, QSize)
{
    KT_CHECK(_board, return);
    if (id == _toolContact) {
        sendToBoard(QEvent::MouseMove, boardViewportPoint(pt));
        return;
    }
    const QPointF s = scenePoint(pt, Phase::Down);
    if (onDesktopBoard()) {
        // Null for an id without a preview, such as one pressed while there was no page or one
        // whose preview a refresh has removed. The stroke still collects its points.
        QGraphicsPathItem* path = _previewById.value(id);
        if (path && _lastPoints.contains(id)) {
            QPainterPath line = path->path();
            // Each piece starts with its own moveTo(), from the last point to the new one, so the
            // path is a chain of separate two-point lines.
            line.moveTo(_lastPoints.value(id));
            line.lineTo(s);
            path->setPath(line);
        }
        _lastPoints[id] = s;
    }
    if (!_strokeIds.contains(id))
        return;
    _strokePoints[id].append(s);
}

// Ends a contact. A tool's contact is handed back to the board; any other closes its stroke, which
// is built now in writing-brush mode and is queued for the next refresh.
void MultiInkCanvas::onTouchRelease(int id, const QPointF& pt, QSize)
{
    KT_CHECK(_board, return);
    if (id == _toolContact) {
        // Freed before the release is sent, so the tool slot is already open when the board's
        // handlers run.
        _toolContact = -1;
        sendToBoard(QEvent::MouseButtonRelease, boardViewportPoint(pt));
        return;
    }
    --_pressRef;
    qCDebug(lcInk) << "_pressRef--:" << _pressRef << id;
    _pressedIds.removeOne(id);
    QStringList remaining;
    for (int pressed : qAsConst(_pressedIds))
        remaining.append(QString::number(pressed));
    qCDebug(lcInk).noquote() << "Ids: " + remaining.join(QStringLiteral(", "));
    const QPointF s = scenePoint(pt, Phase::Lifted);
    if (onDesktopBoard() && _lastPoints.contains(id)) {
        // The preview stays on the page until the refresh.
        _lastPoints.remove(id);
        _previewById.remove(id);
    }
    if (!_strokeIds.contains(id))
        return;
    // The lifting point is added too, so even a tap has two points. Because of the different
    // rounding they can differ: a tap at 10.3 gives 12 and then 10.
    _strokePoints[id].append(s);
    _strokeIds.removeOne(id);
    // take() removes the entry as well, so the next stroke with this id starts with an empty list.
    const QList<QPointF> points = _strokePoints.take(id);
    if (_board->getModeType() == Q_CANVAS_ENUM::Mode_WritingBrush)
        buildWritingBrush(points);
    // In the writing-brush mode the next refresh drops the description.
    if (!points.isEmpty())
        _finishedStrokes.append(strokeDescription(points));
}

// Moves the finished strokes from the library's live ink to the page. The ink elements are added
// before the previews go, and updates of the board are held off meanwhile, so the board repaints
// once with the final state.
void MultiInkCanvas::onBeforeRefresh_Slot()
{
    KT_CHECK(_board, return);
    _board->boardState()->setTouchingBoard(false);
    qCDebug(lcInk) << "onBeforeRefresh_Slot item count1111:" << currentItemCount(_board);
    // Read at the refresh and not when the stroke was drawn, so all strokes in the queue get the
    // pencil's present colour and width.
    const QPen& pencil = onDesktopBoard() ? desktopState.pen : normalState.pen;
    _inkColor = pencil.color();
    _inkWidth = pencil.width();
    _board->setUpdatesEnabled(false);
    // Taken out whatever the mode: in any mode but the pencil the strokes are dropped.
    const QList<QString> strokes = std::exchange(_finishedStrokes, {});
    if (_board->getModeType() == Q_CANVAS_ENUM::Mode_Pencil)
        addInkElements(strokes);
    qCDebug(lcInk) << "onBeforeRefresh_Slot item count2222:" << currentItemCount(_board);
    if (onDesktopBoard())
        removePreviews();
    // The library has let go of the finished live strokes: this repaint no longer shows them.
    update();
    _board->setUpdatesEnabled(true);
    _bSendRefreshSignal = true;
    qCDebug(lcInk) << "refresh _bSendRefreshSignal: true";
}

void MultiInkCanvas::addInkElements(const QList<QString>& descriptions)
{
    // The page is taken once and nothing else runs until every stroke is on it: events handled
    // halfway (a page change, another refresh, a stroke lifted meanwhile) would put strokes on
    // the wrong page, add them twice or lose them.
    Slide* slide = _board->currentSlide();
    if (!slide) {
        if (!descriptions.isEmpty())
            qCWarning(lcInk) << descriptions.size() << "pencil strokes dropped: the board shows no page";
        return;
    }
    for (const QString& description : descriptions) {
        auto* ink = new InkElement;
        ink->setRawInkThickness(_inkWidth);
        createInkElement(ink, description, _inkColor, _inkWidth);
        slide->add(ink, false);
        // One undo step for each stroke, pushed after the element is on the page.
        _board->undoManager()->push(new AddAction(slide, ink));
    }
}

// A description is a list of segments "x1,y1,x2,y2" separated by semicolons. "0,0,5,5;5,5,9,7;"
// gives two lines; the empty part after the last semicolon is skipped.
void MultiInkCanvas::createInkElement(InkElement* ink, QString description, QColor colour, int width)
{
    KT_CHECK(ink, return);
    QList<QLineF> lines;
    const QStringList segments = description.split(QLatin1Char(';'));
    for (const QString& part : segments) {
        if (part.isEmpty())
            continue;
        const QStringList fields = part.split(QLatin1Char(','));
        // A malformed segment ends the reading but keeps what came before it:
        // "0,0,5,5;7,8;1,1,2,2" yields just the first line.
        if (fields.size() != 4) {
            qCDebug(lcInk) << "Create InkElement data format error!";
            break;
        }
        // A field that is no number reads as 0.
        lines.append(QLineF(fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()));
    }
    ink->addStrokeSegments(lines, colour, double(width));
}

// The brush width is set before the points go in, since the curve is computed from both. Its
// result becomes one element on the page, unless _brushElement is already set.
void MultiInkCanvas::buildWritingBrush(const QList<QPointF>& points)
{
    _bezier->setBrushWidth(int(_board->boardState()->writingBrushThickness()));
    _bezier->setInputPoints(points);
    const QList<PointNode> brushPoints = _bezier->takeResultPoints();
    if (!_brushElement)
        addBrushElement(brushPoints);
    // Forgets the element without deleting it, so that the next stroke gets one of its own.
    _brushElement = nullptr;
}

// Leaves _brushElement pointing to the new element, or unchanged when there is no page; the
// callers clear it. Thickness and colour come from the board state, not from the pencil.
void MultiInkCanvas::addBrushElement(const QList<PointNode>& points)
{
    Slide* slide = _board->currentSlide();
    if (!slide) {
        qCWarning(lcInk) << "writing-brush stroke dropped: the board shows no page";
        return;
    }
    const BoardState* state = _board->boardState();
    _brushElement = new MaoBiGraphicsElement;
    _brushElement->m_dThickness = state->writingBrushThickness();
    _brushElement->m_color = state->writingBrushColor();
    _brushElement->addPoints(points, true);
    slide->add(_brushElement, false);
    _board->undoManager()->push(new AddAction(slide, _brushElement));
}

// Collects one batch of calculated points; onCalculatePointsEnd_slot() adds the last batch and
// builds the element. Batches of 3 and 4 followed by a final 2 make one stroke of 9 points.
void MultiInkCanvas::onCalculatePoints_slot(const QList<s_PointNode>& pCalPoint)
{
    _calcPoints += pCalPoint;
}

void MultiInkCanvas::onCalculatePointsEnd_slot(const QList<s_PointNode>& pCalPoint)
{
    KT_CHECK(_board, return);
    _calcPoints += pCalPoint;
    if (!_brushElement)
        addBrushElement(_calcPoints);
    // Emptied even when no page took the stroke, so its points cannot run into the next one.
    _calcPoints.clear();
    _brushElement = nullptr;
}

void MultiInkCanvas::removePreviews()
{
    for (const Preview& preview : qAsConst(_previewItems)) {
        // A page that went away took its preview with it.
        if (preview.slide)
            delete preview.path;
    }
    _previewItems.clear();
    // Must be cleared together with the list, because a contact that is still down would otherwise
    // reach a deleted path on its next move. It goes on without a preview and its stroke is still
    // completed.
    _previewById.clear();
}

void MultiInkCanvas::onHandEraserEnd()
{
    emit sgShowNeeded(true);
    QuillmarkLib::instance()->setEnable(true);
}

void MultiInkCanvas::onSimulateClick()
{
    QuillmarkLib::instance()->setEnable(true);
    qCDebug(lcInk) << "onSimulateClick";
}

// Mouse presses, releases, double clicks and moves end here, accepted, so they do not travel on to
// the parent widget. Drawing comes from the library's touch signals instead. Window activation is
// handled and then still passed to QWidget.
bool MultiInkCanvas::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        qCDebug(lcInk) << "MultiInkCanvas MouseButtonPress...";
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        qCDebug(lcInk) << "MultiInkCanvas MouseButtonRelease...";
        event->accept();
        return true;
    case QEvent::MouseButtonDblClick:
        qCDebug(lcInk) << "MultiInkCanvas MouseButtonDblClick...";
        event->accept();
        return true;
    case QEvent::MouseMove:
        event->accept();
        return true;
    case QEvent::WindowActivate:
        // A nudge makes the window system show the canvas again over its board.
        move(pos() + QPoint(1, 0));
        move(pos() - QPoint(1, 0));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MultiInkCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(27, 0, 0, 0));
    // The live strokes the library still keeps survive every repaint of the canvas.
    QuillmarkLib::instance()->draw(&painter);
}

// Releases the library's hold on this window before the close goes on; attachInkCapture() binds it
// again.
void MultiInkCanvas::closeEvent(QCloseEvent* event)
{
    QuillmarkLib::instance()->uninit();
    QWidget::closeEvent(event);
}

void MultiInkCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Without accepting the drag here, Qt would not deliver the drop to this widget.
    event->acceptProposedAction();
}

void MultiInkCanvas::dropEvent(QDropEvent* event)
{
    qCDebug(lcInk) << "MultiInkCanvas::dropEvent";
    // The event belongs to Qt and lasts only for this call, so receivers must be connected
    // directly and must not keep the pointer.
    emit sgDrop(event);
}
