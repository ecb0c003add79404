#pragma once
// The transparent window over a board on which the ink capture library captures and draws the
// pencil. The library draws each stroke live on this window and reports its points; the canvas
// maps them to the scene of its board, collects the points of every contact and, when a contact
// lifts, keeps its stroke as a stroke description. When the library signals that the burst of
// strokes is over (the refresh), the descriptions become ink elements on the board's current page.
//
// Two canvases share the one library: the main window's over the main board and desktop mode's
// over the desktop board. The library is bound to one of them at a time, and only that one has the
// binding's signals connected. On the desktop board the canvas draws its own preview of each
// stroke and the library's live ink is made invisible. GUI thread only.

#include "canvas/PointNode.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class Board;
class InkElement;
class MaoBiGraphicsElement;
class QDropEvent;
class QGraphicsPathItem;
class Slide;
class WXBezierCurve;

class MultiInkCanvas : public QWidget
{
    Q_OBJECT

public:
    // Binds the library to this canvas's own window with the board pencil and connects the
    // binding's signals.
    explicit MultiInkCanvas(QWidget* parent = nullptr);
    ~MultiInkCanvas() override;

    // The board whose current page receives the ink; not owned. Set right after construction.
    void setBoard(Board* board);
    Board* board() const;

    // Binds the single library to this canvas with the pen: the other canvas loses it.
    void attachInkCapture(const QColor& colour, int width);
    // Connects (true) or disconnects the binding's four signals to this canvas's slots.
    void connectInkSignals(bool connect);

    // Stroke descriptions of the contacts released since the last refresh, in release order.
    const QList<QString>& finishedStrokes() const { return _finishedStrokes; }

    // Fills ink with one segment per "x1,y1,x2,y2;" of the description, in the colour and width.
    // A part that is not four fields ends the conversion; the segments made before it stay.
    void createInkElement(InkElement* ink, QString description, QColor colour, int width);

signals:
    // The first press after each refresh.
    void clickOnInkCanvas_signal();
    void sgDrop(QDropEvent* event);
    void sgShowNeeded(bool bShow);

public slots:
    // pt in pixels of this window.
    void onTouchPress(int id, const QPointF& pt, QSize szPoint);
    void onTouchMove(int id, const QPointF& pt, QSize szPoint);
    void onTouchRelease(int id, const QPointF& pt, QSize szPoint);
    // The refresh: the finished pencil strokes become ink elements on the current page.
    void onBeforeRefresh_Slot();
    void onHandEraserEnd();
    // Writing-brush points computed elsewhere: collected, then the end builds one brush element.
    void onCalculatePoints_slot(const QList<s_PointNode>& pCalPoint);
    void onCalculatePointsEnd_slot(const QList<s_PointNode>& pCalPoint);
    void onSimulateClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A preview path and the page it was drawn on; the page deletes it when it goes first.
    struct Preview
    {
        QPointer<Slide> slide;
        QGraphicsPathItem* path = nullptr;
    };

    bool onDesktopBoard() const;
    // The scene point under a window point: pressed and moved points are pushed into the pixel
    // the pen covers, a lifted point is rounded.
    enum class Phase { Down, Lifted };
    QPointF scenePoint(const QPointF& pt, Phase phase) const;
    // The board's viewport point under a window point.
    QPoint boardViewportPoint(const QPointF& pt) const;
    // A geometry tool of the board program (ruler, set square ...) lies there: its shape, not its
    // bounding box, is tested.
    bool geometryToolAt(const QPoint& viewportPos) const;
    // Gives a contact that went to a geometry tool on to the board as the mouse.
    void sendToBoard(QEvent::Type type, const QPoint& viewportPos);
    void removePreviews();
    // Turns the waiting descriptions into ink elements on the current page, one undo step each.
    void addInkElements(const QList<QString>& descriptions);
    // The writing brush of a released contact: its points smoothed, then one brush element.
    void buildWritingBrush(const QList<QPointF>& points);
    // A brush element of the board's brush thickness and colour on the current page, one undo step.
    void addBrushElement(const QList<PointNode>& points);

    QPointer<Board> _board;
    QMap<int, QPointF> _lastPoints;
    QMap<int, QList<QPointF>> _strokePoints;
    QList<int> _strokeIds;
    QList<int> _pressedIds;
    QList<Preview> _previewItems;
    QMap<int, QGraphicsPathItem*> _previewById;
    int _pressRef = 0;
    // The contact that a geometry tool under it takes instead of the pencil; -1 while there is none.
    int _toolContact = -1;
    bool _bSendRefreshSignal = true;
    QColor _inkColor;
    int _inkWidth;
    WXBezierCurve* _bezier;
    QList<QString> _finishedStrokes;
    // Only set inside one build.
    MaoBiGraphicsElement* _brushElement = nullptr;
    QList<s_PointNode> _calcPoints;
};
