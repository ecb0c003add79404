#pragma once
// The one place that switches a board into a drawing tool. Every pen, shape, eraser, selection and
// text tool of the toolbars, popups, pen buttons, hotkeys and desktop mode ends in one of the
// setters below: it writes the tool's colour, width, fill, eraser size, texture or text element
// into the chosen board's BoardState, then sets the board's mode. The service also inserts
// pictures, animated pictures, sound, Flash, HTML text and web widgets into the current page,
// runs shape recognition of finished strokes, and keeps the main window's ink canvas and animated
// pictures in step with the main board's mode.
//
// One of the four services; built by the application object with no parent, then given the
// application and initialised once the main window and desktop mode exist. GUI thread only.
//
// The display mode picks the board: 0 is desktop mode's board, every other value the main
// window's. Without that board (before initialisation, or when it is missing) a setter, a clear or
// an insertion does nothing.

#include "core/IManager.h"
#include "core/IService.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class Board;
class IBoardWindow;
class QGraphicsItem;
class TextElement;
struct DrawingState;
struct WebWidgetInfo;
struct MediaDetail;
class IElement;

class ModeService : public IManager, public IService
{
    Q_OBJECT
    Q_INTERFACES(IService)

public:
    explicit ModeService(QObject* parent = nullptr);

    // Takes the main window and both boards, and follows their mode changes and finished strokes.
    void initialize() override;

    // Widths are truncated to whole pixels, except the writing brush's.
    void onSelect(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onRoaming(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onEditor(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onPixelEraser(int size, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onObjectEraser(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onPencil(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onWritingBrush(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    // Every call gives the texture a new key "<uuid>.<suffix of the file>".
    void onTexturePen(const QColor& color, qreal width, QString texture, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onHighlighter(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onLaserPen(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    // Remembers the board's mode; the board stays in the fill mode until another tool is set.
    void onPixelFill(const QColor& color, Q_CANVAS_ENUM::SceneDisplayMode displayMode);

    void onLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDottedLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDashDotLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onArrowLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onStartArrowLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDoubleArrowLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDottedDoubleArrowLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onWavyLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onArcLine(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode);

    // Shapes: line colour, width and fill. The triangle, pentagon, hexagon and octagon and shape
    // recognition leave the board's fill colour as it is.
    void onCircle(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onEllipse(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onSquare(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onTrapezoid(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onParallelogram(const QColor& line, qreal width, const QColor& fill,
                         Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onIsoscelesTriangle(const QColor& line, qreal width, const QColor& fill,
                             Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onPentagon(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onHexagon(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onOctagon(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onStar(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onCube(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onCone(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onCylinder(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDiamond(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onDihedron(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onHemisphere(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onTriangularPyramid(const QColor& line, qreal width, const QColor& fill,
                             Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void onSphere(const QColor& line, qreal width, const QColor& fill, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    // The stroke is drawn with the ink colour and width and turned into a figure when it ends.
    void onShapeRecognition(const QColor& line, qreal width, const QColor& fill,
                            Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    // "Hand" + "Writinge" kept: callers use this name. element: the text that receives the
    // recognised words, or null for a new text.
    void onHandWritingePen(const QColor& color, qreal width, Q_CANVAS_ENUM::SceneDisplayMode displayMode,
                           TextElement* element);

    // The fill colour of the next shapes; the mode stays.
    void setFigureFillColor(const QColor& color, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void clearCurrentSlide(Q_CANVAS_ENUM::SceneDisplayMode displayMode, bool undoable);

    // Insertions into the main board's current page. The null point (0, 0) centres the picture or
    // sound in the main window. Pictures and sound make one undo step; then the centre toolbar
    // switches to the select tool. insertImage returns the new item, null when nothing was
    // inserted (no main board, no page, a file that cannot be read). Virtual for the tests of
    // the callers that must see where an insertion was asked for.
    virtual QGraphicsItem* insertImage(QString path, QPointF pos, bool select);
    // The same with the file's content read already, so that it is not read again.
    QGraphicsItem* insertImage(const QString& path, const QImage& picture, QPointF pos, bool select);
    // The picture shown in `place` (scene), which has its shape; otherwise as insertImage.
    virtual QGraphicsItem* insertImageIn(QString path, QRectF place, bool select);
    // Where a picture of `natural` size goes on `page` when it is put centred on `centre`: fitted
    // into the page, its shape kept, when it is larger, and moved onto the page as far as the
    // page allows. `page` empty: where it is put, at its natural size.
    static QRectF placeOnPage(const QSizeF& natural, const QPointF& centre, const QRectF& page);
    // The current page area of a board, in scene coordinates; empty without a page.
    static QRectF pageArea(const Board* board);
    virtual void insertDynamicImage(QString path, QPointF pos);
    virtual void insertAudio(QString path, QPointF pos);
    virtual void insertFlash(QString path);
    // On the chosen board, at the centre of the main board's widget for the null point.
    virtual void insertHtmlText(QString html, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    virtual void insertWebWidget(const WebWidgetInfo& info, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    // A recorded video is not put on the page.
    void insertVideo(QString path, QPointF pos);
    // A video element of detail (its file, thumbnail, duration and size) on the main board's
    // current page, one undo step, centred for the null point; null when there is no page.
    IElement* insertVideoElement(const MediaDetail& detail, QPointF pos);
    // Marks and applies the select tool on the centre toolbar.
    void switchToSelectTool();

public slots:
    // A finished stroke of the shape-recognition tool on the main or the desktop board.
    void onFinishGeometryRecognition(std::vector<QPointF>& points);
    void onFinishGeometryRecognition_Desktop(std::vector<QPointF>& points);
    // Puts the board of the last pixel fill back into the mode it had before.
    void onFinishPixelFill();
    // Tells the user, centred on the stroke, that no shape was recognised.
    void onCannotRecognizeGraphics(QRect strokeRect);
    void onBeforeModeChanged();
    void onAfterModeChanged();
    void onAfterModeChanged_Desktop();

private:
    Board* boardFor(Q_CANVAS_ENUM::SceneDisplayMode displayMode) const;
    void setMode(Board* board, Q_CANVAS_ENUM::ModeType mode);
    void setInkMode(Q_CANVAS_ENUM::ModeType mode, const QColor& color, qreal width,
                    Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void setFigureMode(Q_CANVAS_ENUM::ModeType mode, const QColor& line, qreal width, const QColor* fill,
                       Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void recognize(Board* board, const DrawingState& state, std::vector<QPointF>& points);
    // The place of an item inserted at the null point, from the main window's geometry.
    QPointF pictureCentre(const QString& path) const;
    QPointF audioCentre() const;
    QPointF mainBoardCentre() const;
    // One undo step for an item put on the main board's current page.
    void pushAdd(QGraphicsItem* item);

    Board* m_pMainBoard = nullptr;
    Board* m_pDesktopBoard = nullptr;
    // The main window and what it offers, both null while there is none.
    QWidget* m_pMainWindow = nullptr;
    IBoardWindow* m_pBoardWindow = nullptr;
    int m_nFillDisplayMode = Q_CANVAS_ENUM::SceneDisplay_Main;
    int m_nFillPreviousMode = Q_CANVAS_ENUM::Mode_Select;
};
