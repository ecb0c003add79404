/*
 * Turns tool choices and insertions into calls on one of two boards, the main one or the desktop
 * one, picked by a display mode. A tool handler writes colour, width and the like into the board's
 * state and then sets the board's mode. An insertion puts an item on a board and asks the board
 * window for the select tool; pictures, sounds and video elements also get an undo step here, on
 * the main board. The boards report back through signals connected in initialize: finished strokes
 * go to a shape recognizer, and a mode change decides whether the ink canvas shows.
 */
#include "service/ModeService.h"

#include "core/CoreLog.h"
#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "core/IBoardWindow.h"
#include "core/QUIControls.h"
#include "pen/QuillmarkLib.h"
#include "core/IDesktopBoard.h"
#include "widget/KtTimeMsgBox.h"
#include "utils/PictureFile.h"

#include "canvas/AddAction.h"
#include "canvas/AudioElement.h"
#include "canvas/VideoElement.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/GraphicsRecognitionHandler.h"
#include "canvas/IElement.h"
#include "canvas/MyLog.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/WebWidgetInfo.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QUuid>

#include <cmath>

using namespace Q_CANVAS_ENUM;

namespace {

// Used for handwriting recognition when there is no board window to ask.
constexpr int kDefaultRecognitionFontSize = 36;
// The sound element's icon, as the centring of an inserted sound counts it.
constexpr int kAudioIconWidth = 74;
constexpr int kAudioIconHeight = 71;

// The insertions read a point at the origin as "no place given" and centre the item instead. A
// caller therefore cannot ask them for the exact origin; insertImageIn, which takes a rectangle,
// makes no such test.
bool isNullPoint(const QPointF& pos)
{
    return std::abs(pos.x()) <= 1e-12 && std::abs(pos.y()) <= 1e-12;
}

// Cuts toward zero and does not round: 2.9 becomes 2, and 0.6 becomes 0.
int pixels(qreal width)
{
    return static_cast<int>(width);
}

} // namespace

ModeService::ModeService(QObject* parent)
    : IManager(parent)
{
}

void ModeService::initialize()
{
    // Meant to run once: a second call would connect the same slots again, and each board event
    // would then be handled twice.
    IApplication* app = getApplication();
    if (!app)
        return;
    m_pBoardWindow = app->getBoardWindow();
    if (m_pBoardWindow) {
        m_pMainWindow = app->getMainWindow();
        m_pMainBoard = app->getBoard();
        connect(m_pMainBoard, &Board::finishGeometryRecognition, this, &ModeService::onFinishGeometryRecognition);
        connect(m_pMainBoard, &Board::beforeModeChanged, this, &ModeService::onBeforeModeChanged);
        connect(m_pMainBoard, &Board::afterModeChanged, this, &ModeService::onAfterModeChanged);
    }
    // The desktop board is set up apart from the main one, so either can be absent. qobject_cast
    // gives null both for a null object and for one without the interface.
    auto* desktopMode = qobject_cast<IDesktopBoard*>(app->getDesktopMode());
    if (!desktopMode)
        return;
    m_pDesktopBoard = desktopMode->board();
    connect(m_pDesktopBoard, &Board::finishGeometryRecognition, this,
            &ModeService::onFinishGeometryRecognition_Desktop);
    connect(m_pDesktopBoard, &Board::afterModeChanged, this, &ModeService::onAfterModeChanged_Desktop);
}

Board* ModeService::boardFor(SceneDisplayMode displayMode) const
{
    // Any display mode other than SceneDisplay_Desktop means the main board. The result can be
    // null, so callers test it before they use it or hand it to setMode, which tests it.
    return displayMode == SceneDisplay_Desktop ? m_pDesktopBoard : m_pMainBoard;
}

void ModeService::setMode(Board* board, ModeType mode)
{
    if (board)
        board->setMode(mode);
}

// ---------------------------------------------------------------------------------------------
// Tools

void ModeService::setInkMode(ModeType mode, const QColor& color, qreal width, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    // The state is filled before the mode is set, so that whatever reacts to the mode change
    // already finds the new colour and width. The other tool handlers keep the same order.
    board->boardState()->setInkColor(color);
    board->boardState()->setInkThickness(pixels(width));
    setMode(board, mode);
}

void ModeService::setFigureMode(ModeType mode, const QColor& line, qreal width, const QColor* fill,
                                SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    board->boardState()->setFigureForegroundColor(line);
    board->boardState()->setFigureThickness(pixels(width));
    // A null fill leaves the stored fill colour as it was.
    if (fill)
        board->boardState()->setFigureBackgroundColor(*fill);
    setMode(board, mode);
}

void ModeService::onSelect(SceneDisplayMode displayMode) { setMode(boardFor(displayMode), Mode_Select); }
void ModeService::onRoaming(SceneDisplayMode displayMode) { setMode(boardFor(displayMode), Mode_Roaming); }
void ModeService::onEditor(SceneDisplayMode displayMode) { setMode(boardFor(displayMode), Mode_TextEditor); }
void ModeService::onObjectEraser(SceneDisplayMode displayMode) { setMode(boardFor(displayMode), Mode_ObjectEraser); }

void ModeService::onPixelEraser(int size, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    // The eraser's area is a square: size 20 gives 20 x 20.
    board->boardState()->setPointEraserSize(QSizeF(size, size));
    setMode(board, Mode_PixelEraser);
}

void ModeService::onPencil(const QColor& color, qreal width, SceneDisplayMode displayMode)
{
    setInkMode(Mode_Pencil, color, width, displayMode);
}

void ModeService::onWritingBrush(const QColor& color, qreal width, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    // The brush has a colour and thickness of its own in the board state, so choosing it leaves
    // the ink settings of the pencil and the other pens alone. The thickness keeps its fraction
    // here; only the width given to the capture library below is cut to whole pixels.
    board->boardState()->setWritingBrushColor(color);
    board->boardState()->setWritingBrushThickness(width);
    // The ink capture library draws the live brush of the main board only, at the board's zoom.
    if (board == m_pMainBoard) {
        DrawingStateMgr::instance()->setWritingBrushColorNormal(color);
        DrawingStateMgr::instance()->setWritingBrushWidthNormal(pixels(width), board->transform().m11());
    }
    setMode(board, Mode_WritingBrush);
}

void ModeService::onTexturePen(const QColor& color, qreal width, QString texture, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    board->boardState()->setInkColor(color);
    board->boardState()->setInkThickness(pixels(width));
    // The key is a fresh UUID with the texture file's suffix, so wood.png gives a UUID followed by
    // ".png". Choosing the same texture again makes a new key.
    const QString key = QStringLiteral("%1.%2")
                            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QFileInfo(texture).suffix());
    board->boardState()->setInkImage(texture, key);
    setMode(board, Mode_TexturePen);
}

void ModeService::onHighlighter(const QColor& color, qreal width, SceneDisplayMode displayMode)
{
    setInkMode(Mode_Highlighter, color, width, displayMode);
}

void ModeService::onLaserPen(const QColor& color, qreal width, SceneDisplayMode displayMode)
{
    setInkMode(Mode_LaserPen, color, width, displayMode);
}

void ModeService::onPixelFill(const QColor& color, SceneDisplayMode displayMode)
{
    m_nFillDisplayMode = displayMode;
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    board->boardState()->m_pixelFillColor = color;
    // Must be read before setMode replaces it: onFinishPixelFill goes back to this mode, on the
    // board named by m_nFillDisplayMode.
    m_nFillPreviousMode = board->getModeType();
    setMode(board, Mode_PixelFill);
}

void ModeService::onFinishPixelFill()
{
    if (m_pMainBoard)
        disconnect(m_pMainBoard, &Board::finishPixelFill, this, &ModeService::onFinishPixelFill);
    setMode(boardFor(static_cast<SceneDisplayMode>(m_nFillDisplayMode)), static_cast<ModeType>(m_nFillPreviousMode));
}

// The line tools pass no fill, so the fill colour chosen for closed figures survives a line drawn
// in between.
void ModeService::onLine(const QColor& c, qreal w, SceneDisplayMode d) { setFigureMode(Mode_Line, c, w, nullptr, d); }
void ModeService::onDottedLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_DottedLine, c, w, nullptr, d); }
void ModeService::onDashDotLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_LineKind14, c, w, nullptr, d); }
void ModeService::onArrowLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_ArrowLine, c, w, nullptr, d); }
void ModeService::onStartArrowLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_LineKind18, c, w, nullptr, d); }
void ModeService::onDoubleArrowLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_DoubleArrowLine, c, w, nullptr, d); }
void ModeService::onDottedDoubleArrowLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_LineKind21, c, w, nullptr, d); }
void ModeService::onWavyLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_WavyLine, c, w, nullptr, d); }
void ModeService::onArcLine(const QColor& c, qreal w, SceneDisplayMode d)
{ setFigureMode(Mode_ArcLine, c, w, nullptr, d); }

// The closed figures pass the address of the caller's fill; setFigureMode reads it during the call
// and does not keep the pointer.
void ModeService::onCircle(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Circle, l, w, &f, d); }
void ModeService::onEllipse(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Ellipse, l, w, &f, d); }
void ModeService::onSquare(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Rectangle, l, w, &f, d); }
void ModeService::onTrapezoid(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Trapezoid, l, w, &f, d); }
void ModeService::onParallelogram(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Parallelogram, l, w, &f, d); }
// This figure and the next three take a fill only to match the other handlers' parameters. They
// pass none on, so the stored fill colour stays unchanged.
void ModeService::onIsoscelesTriangle(const QColor& l, qreal w, const QColor&, SceneDisplayMode d)
{ setFigureMode(Mode_IsoscelesTriangle, l, w, nullptr, d); }
void ModeService::onPentagon(const QColor& l, qreal w, const QColor&, SceneDisplayMode d)
{ setFigureMode(Mode_Pentagon, l, w, nullptr, d); }
void ModeService::onHexagon(const QColor& l, qreal w, const QColor&, SceneDisplayMode d)
{ setFigureMode(Mode_Hexagon, l, w, nullptr, d); }
void ModeService::onOctagon(const QColor& l, qreal w, const QColor&, SceneDisplayMode d)
{ setFigureMode(Mode_Octagon, l, w, nullptr, d); }
void ModeService::onStar(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Star, l, w, &f, d); }
void ModeService::onCube(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Cube, l, w, &f, d); }
void ModeService::onCone(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Cone, l, w, &f, d); }
void ModeService::onCylinder(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Cylinder, l, w, &f, d); }
void ModeService::onDiamond(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Diamond, l, w, &f, d); }
void ModeService::onDihedron(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Dihedron, l, w, &f, d); }
void ModeService::onHemisphere(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Hemisphere, l, w, &f, d); }
void ModeService::onTriangularPyramid(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_TriangularPyramid, l, w, &f, d); }
void ModeService::onSphere(const QColor& l, qreal w, const QColor& f, SceneDisplayMode d)
{ setFigureMode(Mode_Sphere, l, w, &f, d); }

void ModeService::onShapeRecognition(const QColor& line, qreal width, const QColor&, SceneDisplayMode displayMode)
{
    // The stroke is drawn by hand, so the ink settings are used and not the figure settings. The
    // fill argument is ignored: recognize takes the fill of the finished shape from the drawing
    // state.
    setInkMode(Mode_ShapeRecognition, line, width, displayMode);
}

void ModeService::onHandWritingePen(const QColor& color, qreal width, SceneDisplayMode displayMode,
                                    TextElement* element)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    const int fontSize = m_pBoardWindow ? m_pBoardWindow->getRecognitionFontSize() : kDefaultRecognitionFontSize;
    qCDebug(lcCore) << "nRecognitionFontSize======" << fontSize;
    board->boardState()->setInkColor(color);
    board->boardState()->setInkThickness(pixels(width));
    board->boardState()->setTextRecognitionFontSize(fontSize);
    // Handed over as given, null included, and before the mode is set, like the settings above.
    board->boardState()->setTextElement(element);
    setMode(board, Mode_HandWritingRecognition);
}

void ModeService::setFigureFillColor(const QColor& color, SceneDisplayMode displayMode)
{
    // Changes the colour alone and sets no mode, so the tool in use stays.
    if (Board* board = boardFor(displayMode))
        board->boardState()->setFigureBackgroundColor(color);
}

void ModeService::clearCurrentSlide(SceneDisplayMode displayMode, bool undoable)
{
    if (Board* board = boardFor(displayMode))
        board->clearCurrentSlide(undoable);
}

// ---------------------------------------------------------------------------------------------
// Insertions

QPointF ModeService::pictureCentre(const QString& path) const
{
    // QRect::right() is left + width - 1, so the + 1 below restores the true width. The division
    // is between whole numbers: a 401 wide picture in a 1920 wide window gives 1519 / 2 = 759. A
    // picture that cannot be loaded counts as 0 x 0, which gives the middle of the window itself.
    // Without a window the result is minus half the picture's size.
    const QRect window = m_pMainWindow ? m_pMainWindow->geometry() : QRect();
    const QPixmap picture(path);
    return QPointF((window.right() - window.left() + 1 - picture.width()) / 2,
                   (window.bottom() - window.top() + 1 - picture.height()) / 2);
}

QPointF ModeService::audioCentre() const
{
    const QRect window = m_pMainWindow ? m_pMainWindow->geometry() : QRect();
    // Whole-number division again: in a 1920 wide window right - left is 1919, and (1919 - 74) / 2
    // gives 922.
    return QPointF((window.right() - window.left() - kAudioIconWidth) / 2,
                   (window.bottom() - window.top() - kAudioIconHeight) / 2);
}

// The place of HTML text and web widgets inserted at the null point, on either board.
QPointF ModeService::mainBoardCentre() const
{
    // This is the middle of the board widget, with no allowance for the size of the item. A caller
    // that wants the item itself centred must subtract half of it, as insertVideoElement does.
    return m_pMainBoard ? QPointF(m_pMainBoard->width() * 0.5, m_pMainBoard->height() * 0.5) : QPointF();
}

// Works on the main board only and does not test it for null, so callers must have done that. They
// call it after the item has been put on the page, with null when the insertion gave no item.
void ModeService::pushAdd(QGraphicsItem* item)
{
    // Nothing inserted, nothing to undo: a step that changes nothing would only cost the user an
    // undo press.
    Slide* slide = m_pMainBoard->currentSlide();
    if (item && slide)
        m_pMainBoard->undoManager()->push(new AddAction(slide, item));
}

QGraphicsItem* ModeService::insertImage(QString path, QPointF pos, bool select)
{
    // A null image means that the picture's size has to be read from the file.
    return insertImage(path, QImage(), pos, select);
}

QGraphicsItem* ModeService::insertImage(const QString& path, const QImage& picture, QPointF pos, bool select)
{
    if (!m_pMainBoard)
        return nullptr;
    // A point given by the caller is used as it is, and the picture is not shrunk for it. Only a
    // centred picture is checked against the page, and size stays invalid unless that picture had
    // to shrink.
    QPointF place = isNullPoint(pos) ? pictureCentre(path) : pos;
    QSizeF size;
    if (isNullPoint(pos)) {
        // Put in the middle: a picture larger than the page is fitted into it.
        const QSize natural = picture.isNull() ? PictureFile::shownSize(path) : picture.size();
        const QRectF page = pageArea(m_pMainBoard);
        // If the picture's size is unknown or the page has no area, the place from pictureCentre
        // stands.
        if (natural.isValid() && !page.isEmpty()
            && (natural.width() > page.width() || natural.height() > page.height())) {
            // The fitted place replaces the window-based one: it is centred on the page's own
            // rectangle, in scene coordinates.
            const QRectF fitted = placeOnPage(natural, page.center(), page);
            place = fitted.topLeft();
            size = fitted.size();
        }
    }
    QGraphicsItem* item = m_pMainBoard->insertImage(path, picture, place, size);
    pushAdd(item);
    if (item && select)
        m_pMainBoard->setSelected(item, true);
    // Runs even when nothing was inserted, so the tool changes either way.
    switchToSelectTool();
    return item;
}

QGraphicsItem* ModeService::insertImageIn(QString path, QRectF place, bool select)
{
    if (!m_pMainBoard)
        return nullptr;
    // The rectangle sets both place and size. It is neither centred nor fitted to the page, and a
    // corner at (0, 0) is taken literally.
    QGraphicsItem* item = m_pMainBoard->insertImage(path, QImage(), place.topLeft(), place.size());
    pushAdd(item);
    if (item && select)
        m_pMainBoard->setSelected(item, true);
    switchToSelectTool();
    return item;
}

QRectF ModeService::placeOnPage(const QSizeF& natural, const QPointF& centre, const QRectF& page)
{
    // The size only ever shrinks, with its proportions kept. A 3000 x 1500 picture on a 1920 x
    // 1080 page becomes 1920 x 960; centred on (960, 540), its corner is at (0, 60).
    QSizeF size = natural;
    if (!page.isEmpty() && (size.width() > page.width() || size.height() > page.height()))
        size.scale(page.size(), Qt::KeepAspectRatio);
    // Whole pixels, as the pictures put at a point are placed.
    QRectF place(QPointF(int(centre.x() - size.width() / 2), int(centre.y() - size.height() / 2)), size);
    if (page.isEmpty())
        return place;
    // Pushes the rectangle back inside the page. On a 1920 x 1080 page at the origin, a 400 x 300
    // picture centred on (1900, 500) would start at x = 1700 and is held at 1520, while its top
    // stays at 350. The inner qMax keeps the upper limit from falling below the lower one, which
    // qBound does not allow.
    place.moveLeft(qBound(page.left(), place.left(), qMax(page.left(), page.right() - size.width())));
    place.moveTop(qBound(page.top(), place.top(), qMax(page.top(), page.bottom() - size.height())));
    return place;
}

QRectF ModeService::pageArea(const Board* board)
{
    // A missing board, slide or background gives an empty rectangle, which insertImage and
    // placeOnPage read as "no page to fit into". The background's bounds stand for the page, in
    // scene coordinates.
    const Slide* slide = board ? board->currentSlide() : nullptr;
    const QGraphicsItem* background = slide ? slide->backgroundItem() : nullptr;
    return background ? background->sceneBoundingRect() : QRectF();
}

void ModeService::insertDynamicImage(QString path, QPointF pos)
{
    if (!m_pMainBoard)
        return;
    // Centred by the picture's own size, as in insertImage, but a picture larger than the page is
    // not shrunk here.
    const QPointF place = isNullPoint(pos) ? pictureCentre(path) : pos;
    IElement* element = m_pMainBoard->insertDynamicImage(path, place);
    pushAdd(element ? element->graphicsItem() : nullptr);
    switchToSelectTool();
}

void ModeService::insertAudio(QString path, QPointF pos)
{
    if (!m_pMainBoard)
        return;
    // Without a page the element would belong to nobody.
    Slide* slide = m_pMainBoard->currentSlide();
    if (!slide)
        return;
    auto* audio = new AudioElement(m_pMainBoard, path, true);
    // The place is set before the element joins the page, and the undo step comes last, when the
    // element is already there.
    audio->setPos(isNullPoint(pos) ? audioCentre() : pos);
    audio->setVisible(true);
    slide->add(audio, false);
    pushAdd(audio);
    switchToSelectTool();
}

void ModeService::insertFlash(QString path)
{
    if (!m_pMainBoard)
        return;
    m_pMainBoard->insertFlash(path, false);
    switchToSelectTool();
}

void ModeService::insertHtmlText(QString html, QPointF pos, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    // pushAdd is not used here or in insertWebWidget: it knows only the main board, and these
    // insertions may go to the desktop one.
    board->insertHtmlText(html, isNullPoint(pos) ? mainBoardCentre() : pos);
    switchToSelectTool();
}

void ModeService::insertWebWidget(const WebWidgetInfo& info, QPointF pos, SceneDisplayMode displayMode)
{
    Board* board = boardFor(displayMode);
    if (!board)
        return;
    board->insertWebWidget(info, isNullPoint(pos) ? mainBoardCentre() : pos);
    switchToSelectTool();
}

void ModeService::insertVideo(QString, QPointF) {}

IElement* ModeService::insertVideoElement(const MediaDetail& detail, QPointF pos)
{
    // One test covers both a missing board and a board without a page. The caller gets null, and
    // no element is made that would belong to no page.
    Slide* slide = m_pMainBoard ? m_pMainBoard->currentSlide() : nullptr;
    if (!slide)
        return nullptr;
    // The thumbnail path may name no file, since a probe returns its path even when ffmpeg wrote
    // no picture. The disk is therefore checked before the picture is used.
    auto* video = new VideoElement(m_pMainBoard, detail);
    // Before the add, so that the page's relations name the picture.
    if (QFileInfo::exists(detail.strThumbnail))
        video->initializeThumbnail(detail.strThumbnail);
    // Subtracting the centre of the bounds puts the video's middle, not its corner, on the board's
    // middle. On a 1920 x 1080 board, a video with bounds of 960 x 540 from its own origin is
    // placed at (480, 270).
    video->setPos(isNullPoint(pos) ? mainBoardCentre() - video->boundingRect().center() : pos);
    slide->add(video, false);
    pushAdd(video);
    switchToSelectTool();
    return video;
}

void ModeService::switchToSelectTool()
{
    IApplication* app = getApplication();
    // The tool is chosen through the board window and not with setMode on a board. The window gets
    // this call after an insertion on the desktop board too; without an application or a window
    // nothing happens.
    if (IBoardWindow* window = app ? app->getBoardWindow() : nullptr)
        window->chooseModeTool(static_cast<int>(QUIControls::Select));
}

// ---------------------------------------------------------------------------------------------
// Board events

void ModeService::recognize(Board* board, const DrawingState& state, std::vector<QPointF>& points)
{
    // The handler lives only for this call, so its failure signal has to arrive while
    // recognizePoints runs; its connection ends with it. Line colour, fill and width come from the
    // drawing state passed in, which is how the two boards keep separate shape settings.
    GraphicsRecognitionHandler handler(board, board->currentSlide(), state.shapePen.color(), state.shapeFillColor,
                                       state.shapePen.width());
    connect(&handler, &GraphicsRecognitionHandler::cannotRecognize, this, &ModeService::onCannotRecognizeGraphics);
    handler.recognizePoints(points);
}

void ModeService::onFinishGeometryRecognition(std::vector<QPointF>& points)
{
    // sender() names the board only while a signal is being delivered. Called directly, the slot
    // finds no board and does nothing. The points travel by reference, so the connection must stay
    // a direct one.
    if (auto* board = dynamic_cast<Board*>(sender()))
        recognize(board, normalState, points);
}

void ModeService::onFinishGeometryRecognition_Desktop(std::vector<QPointF>& points)
{
    // Differs from the main board's slot only in the state it reads, desktopState in place of
    // normalState.
    if (auto* board = dynamic_cast<Board*>(sender()))
        recognize(board, desktopState, points);
}

void ModeService::onCannotRecognizeGraphics(QRect strokeRect)
{
    qCDebug(lcCore) << "cannot recognize...";
    const QString text = tr("Sorry,identification failed");
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    // Measured with the message box's own font, so that the centring below fits the text as it is
    // shown.
    const QFontMetrics metrics(box->font());
    // Centres the text over the stroke; the + 1 makes up for QRect::right() being one less than
    // left + width. A stroke from 100 to 299 is 200 wide, so a text 150 wide starts at 100 + 25 =
    // 125. A text wider than the stroke starts to the left of it.
    const int x = static_cast<int>(strokeRect.left()
                                   + (strokeRect.right() - strokeRect.left() + 1 - metrics.horizontalAdvance(text)) * 0.5);
    const int y = static_cast<int>(strokeRect.top()
                                   + (strokeRect.bottom() - strokeRect.top() + 1 - metrics.height()) * 0.5);
    box->showMessage(text, x, y);
}

void ModeService::onBeforeModeChanged() {}

void ModeService::onAfterModeChanged()
{
    if (!m_pMainBoard || !m_pBoardWindow)
        return;
    // The pencil alone shows the multi-ink canvas. Pencil and writing brush both stop the GIF
    // animations, and every other mode starts them again. The mode is read from the board, so this
    // must run after the change.
    switch (m_pMainBoard->getModeType()) {
    case Mode_Pencil:
        m_pBoardWindow->stopGifAnimations();
        MyLog::instance()->outputMessage(QStringLiteral("onAfterModeChanged"));
        m_pBoardWindow->showMultiInkCanvas(true);
        QuillmarkLib::instance()->setToolType(0);
        // The library gets the pen's colour and width again each time the pencil is chosen. The
        // width goes with m11, the horizontal scale of the board's transform, which is 2 on a
        // board zoomed to double size.
        DrawingStateMgr::instance()->setPenColorNormal(normalState.pen.color());
        DrawingStateMgr::instance()->setPenWidthNormal(normalState.pen.width(), m_pMainBoard->transform().m11());
        break;
    case Mode_WritingBrush:
        m_pBoardWindow->stopGifAnimations();
        m_pBoardWindow->showMultiInkCanvas(false);
        break;
    default:
        m_pBoardWindow->startGifAnimations();
        m_pBoardWindow->showMultiInkCanvas(false);
        break;
    }
}

void ModeService::onAfterModeChanged_Desktop()
{
    IApplication* app = getApplication();
    auto* desktopMode = app ? qobject_cast<IDesktopBoard*>(app->getDesktopMode()) : nullptr;
    // One call both shows and hides: the canvas is there for the pencil and gone in every other
    // mode. The desktop interface is looked up each time, since initialize keeps only its board.
    if (desktopMode && m_pDesktopBoard)
        desktopMode->showInkCanvas(m_pDesktopBoard->getModeType() == Mode_Pencil);
}
