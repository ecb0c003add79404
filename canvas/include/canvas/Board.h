#pragma once
// The board view: a QGraphicsView that shows one Slide at a time and turns pointer input into
// elements according to its mode. One board per main window (display mode 1) and one per desktop
// mode (display mode 0). It owns its BoardState, its UndoManager and the slides inserted into it.
// GUI thread only.
//
// The zoom is the view transform: m11 = m22 = the slide's zoom value x its valid-size fit factor.
// Plain QGraphicsView behaviour (matrix, mapToScene, sceneRect, centerOn ...) stays available.

#include "canvas/CanvasGlobal.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsView>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BoardState;
class IBoardMode;
class IElement;
class IElementFrame;
class IHandwritingRecognizer;
class QGestureEvent;
class QImage;
class Slide;
class TextElement;
class UndoManager;
class WebWidgetElement;
struct WebWidgetInfo;

class CANVAS_EXPORT Board : public QGraphicsView
{
    Q_OBJECT

public:
    explicit Board(Q_CANVAS_ENUM::SceneDisplayMode mode, QWidget* parent = nullptr);
    ~Board() override;

    UndoManager* undoManager() const;
    BoardState* boardState() const;
    // The display mode given at construction (0 or 1; any other value was taken as 1).
    Q_CANVAS_ENUM::SceneDisplayMode sceneModel() const;

    // Slides, in insertion order. The board owns them.
    const QList<Slide*>& slides() const;
    // The shown slide; null when there is none.
    Slide* currentSlide() const;
    // Null when no slide of the board has that id.
    Slide* getSlideById(const QString& id) const;
    // Makes s current (null: none): beforeSlideChanged(), the scene and the slide's zoom, then
    // afterSlideChanged(). s must be a slide of this board.
    void setSlide(Slide* s);
    // Inserts s at index (clamped): slideInserting(-1, index) before, slideInserted(-1, index)
    // after. The board takes ownership. Makes it current only when makeCurrent is true.
    void insert(Slide* s, int index, bool makeCurrent);
    // Appends s; with makeCurrent true it becomes the current slide.
    void insert(Slide* s, bool makeCurrent);
    // Takes s out of the board, clears the undo stack (its actions hold pointers into the slide)
    // and destroys the slide later. When s was current, no slide is current afterwards.
    void remove(Slide* s);

    // Zoom: 1.0 = 100 %, clamped to 0.1-4.0; emits singal_zoomValueChanged(zoom).
    void zoomSlide(double zoom, Slide* s);
    void resetZoomSlideOnValidSizeChanged();
    // Fit factor of the current slide = newRect.width / oldRect.width (nothing when oldRect is
    // empty).
    void zoomSlideOnValidSizeChanged(const QRectF& oldRect, const QRectF& newRect);
    // The drawing area of new slides.
    void setValidSize(const QSize& size);
    // Applies the valid size to s and returns the valid rectangle (stored by the caller in
    // m_validRect).
    QRectF updateValidSize(Slide* s);
    void updateValidSize();
    // Size of the slide's page background (m_backgroundRect's size while it has no page area).
    QSize getBackgroundSize(Slide* s) const;

    // Mode (a Q_CANVAS_ENUM::ModeType value). Emits beforeModeChanged() and afterModeChanged()
    // around every change, also when the mode stays the same. Reserved and unknown values are
    // refused (logged, no signal).
    void setMode(int mode);
    Q_CANVAS_ENUM::ModeType getModeType() const;
    // The current mode object; a RoamingMode in mode 2; null in mode 0.
    IBoardMode* getMode() const;
    // 44: handwriting into the edited text element without ending the editing; 1: back to
    // typing. Emits the mode-changed pair. Any other mode is set as by setMode.
    void setModeOnTextEdit(int mode);

    // Removes every element of the current slide (the background stays), announced with
    // elementsRemovedEvent; with undoable true as one undo step.
    void clearCurrentSlide(bool undoable);
    // Removes every ink and writing-brush element of the current slide (announced, no undo).
    void clearInkElements();

    // The insert operations put a new element with its top-left at the scene point pos on the
    // current slide and announce it; none pushes an undo step. They return null without a
    // current slide or when the file cannot be read.
    QGraphicsItem* insertImage(const QString& path, const QPointF& pos);
    // The same with the picture file's content read already (not read again); a null picture
    // reads the file. A valid displaySize shows it at that size, its shape kept.
    QGraphicsItem* insertImage(const QString& path, const QImage& picture, const QPointF& pos,
                               const QSizeF& displaySize = QSizeF());
    IElement* insertDynamicImage(const QString& path, const QPointF& pos);
    TextElement* insertHtmlText(const QString& html, const QPointF& pos);
    // A width or height of -1 in info takes the default side: 800 wide, 600 high.
    WebWidgetElement* insertWebWidget(const WebWidgetInfo& info, const QPointF& pos);
    // There is no Flash player here: emits signal_AxFlashNotSetup() and creates nothing.
    void insertFlash(const QString& path, bool autoPlay);
    // Native players that would cover modal dialogs; none exist here, so these do nothing.
    void showFlashPlayers();
    void hideFlashPlayers();

    // Selects exactly these items (others are deselected); select false deselects them.
    void setSelected(QGraphicsItem* item, bool select);
    void setSelected(const QList<QGraphicsItem*>& items, bool select);

    // The board's widget selection frame (a child widget of the board, owned through it).
    void setElementFrame(IElementFrame* frame);
    IElementFrame* elementFrame() const;

    // The element's flat JSON record; "" when it is not written (null, wrong type, a kind that is
    // not stored, an element still being drawn).
    QString toJson(IElement* e, Q_CANVAS_ENUM::ElementType type) const;
    // A new element on no slide, owned by the caller until added; null when none can be built.
    // Values may all be JSON strings.
    IElement* fromJson(const QString& record, Q_CANVAS_ENUM::ElementType type, QString resourcePath) const;

    // Language of handwriting recognition (a Windows language id, "1033" by default).
    void setHandWRLanguage(const QString& languageId);
    // Replaces the recogniser of mode 44; the board owns it. Null restores the default one (the
    // platform's reader of handwriting).
    void setHandwritingRecognizer(std::unique_ptr<IHandwritingRecognizer> recognizer);

    // Split-screen drawing. insertSplitSlide shows s (a new slide without parent, which the board
    // takes over) in place of the current page; it is not one of slides() and the current slide
    // stays. enterSplitScreenDrawing divides the screen's size into 2, 3 or 4 side-by-side areas
    // (by type; any other value gives 2) over the background picture stretched to it; each
    // contact draws in the area where it started, clipped to it, in that area's own pen, and the
    // close control emits signal_ExitSplitScreen(). Strokes are no elements: no record, no undo
    // step, gone with the split slide. BoardState::m_bBusy is set from enter to exit.
    // removeSplitSlide ends the drawing, shows the current page again and destroys the split slide.
    void insertSplitSlide(Slide* s);
    void removeSplitSlide();
    void enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreenType type, const QRect& screen, const QString& backgroundPng);
    void exitSplitScreenDrawing();
    // true: several contacts at once draw (no pinch zoom). false: back to single-surface touch
    // handling after split screen: pinch zoom again, contacts still counted as down forgotten.
    void updateTouchOperator(bool splitMode);

    // Cursor of the drawing surface (set on the viewport); kept until the next call.
    void setCursor(const QCursor& cursor);

    // Figure classes by figureType; false for anything that is not a figure.
    bool is3DFigureElement(QGraphicsItem* item) const;
    bool isWaveLine(QGraphicsItem* item) const;
    bool isLineFigureElement(QGraphicsItem* item) const;
    bool isCurveLine(QGraphicsItem* item) const;

    // A pinch forwarded from a tool window: zooms the current slide like a pinch on the board.
    void inputGestureEvent(QGestureEvent* event);

    // The page background rectangle for the current screen; written by the board program.
    QRectF m_backgroundRect;
    // The valid (drawing) rectangle; written by the board program from updateValidSize.
    QRectF m_validRect;
    // The slides in insertion order (read-only for callers; slides() is the same list).
    QList<Slide*> m_slides;

signals:
    void beforeModeChanged();
    void afterModeChanged();
    // Mode 43, at release: the stroke's scene points.
    void finishGeometryRecognition(std::vector<QPointF>& points);
    void finishPixelFill();
    // Every press or tap on the viewport, in any mode, before the mode handles it.
    void clickOnBoard();
    void signal_dropEvent(QDropEvent* event);
    void signal_SavePixmapAddInsertScene(QPixmap pixmap, QString name);
    void signal_ExitSplitScreen();
    void signal_NeedChangeBoardBackgroundColor(QColor color);
    void signal_SavePixelFillPixamp(QPixmap pixmap, IElement* element);  // "Pixamp" kept: connected by name
    void signal_AxFlashNotSetup();
    void singal_zoomValueChanged(qreal zoom);                           // "singal" kept: connected by name
    void signal_WebWidgetElementLoadCompleted(WebWidgetElement* element);
    // Synchronous requests; connect them directly.
    void needCurrentResolutionValidRect(QRectF& rect);
    void needCurrentBackgroundRect(QRectF& rect);
    void elementsRoaming(QString slideId, QList<IElement*> elements);
    void beforeSlideChanged();
    void afterSlideChanged();
    void slideInserting(int oldIndex, int newIndex);
    void slideInserted(int oldIndex, int newIndex);

protected:
    bool viewportEvent(QEvent* event) override;
    // In pencil and shape modes the main board answers repaints of unchanged areas (under the ink
    // canvas's live strokes, under a shape's live figure) from a picture of what it last painted.
    void paintEvent(QPaintEvent* event) override;
    // While the board draws its picture of the page under a dragged geometry tool, the tool and
    // what lies above it are left out.
    void drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[]) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class Slide;
    friend class HandwritingMode;
    friend class ElementFrame;
    // A step of the frame's move of a large selection shown from pictures, the items not yet
    // placed (firstStep: the move's first): true when shown so. place puts them where they were
    // last shown; it is called when the pictures end before endUnplacedMove (the page changed
    // under them).
    bool showUnplacedMove(QGraphicsItem* item, const QTransform& sceneTransform, bool firstStep, std::function<void()> place);
    // The items have been placed: the view paints them again.
    void endUnplacedMove();
    // Mode 44's reading of the strokes' picture in the language set; "" when nothing was read.
    QString recognizeHandwriting(const QImage& strokes);
    // Called by a slide of this board that is destroyed without Board::remove.
    void forgetSlide(Slide* s);
    // The page area a new slide gets: m_backgroundRect, or what needCurrentBackgroundRect
    // answers when it is empty, or else the valid size.
    QRectF newPageRect();
    // View matrix = scale(zoom x fit) of the current slide; emits singal_zoomValueChanged.
    void applyZoom();

    struct Private;
    std::unique_ptr<Private> d;
};
