#pragma once
// The camera window's annotation scene: the live picture (a proxy widget the window adds) and
// the teacher's marks above it. The pen draws a stroke as capsule-shaped pieces, one per pointer
// step, which become one KtMarkElement at the release; the pixel eraser cuts the swept area out
// of finished strokes and never touches the picture. Scene coordinates are the view's pixels.
// Owned by its view (KtCameraView); GUI thread only.

#include <QColor>
#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPointF>

class QGraphicsEllipseItem;
class QGraphicsItem;
struct StrokeData;

class KtCameraScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // The z values: finished strokes and the picture from about -8000000 upwards, the stroke being
    // drawn above them, the eraser's circle above everything.
    static constexpr double kFirstTopZ = -8000000.0;
    static constexpr double kTopZStep = 0.01;
    static constexpr double kDrawingZ = 5000;
    static constexpr double kEraserZ = 10001000;

    explicit KtCameraScene(QObject* parent = nullptr);
    ~KtCameraScene() override;

    // Adds item above every item added so far; the hand tool moves these items.
    void addTopItem(QGraphicsItem* item);
    const QList<QGraphicsItem*>& ownItems() const { return m_ownItems; }

    void setPenWidth(double width) { m_penWidth = width; }
    void setPenColor(const QColor& color) { m_penColor = color; }
    double penWidth() const { return m_penWidth; }
    QColor penColor() const { return m_penColor; }
    double eraserSize() const { return m_eraserSize; }

    void beginStroke(const QPointF& p);
    void continueStroke(const QPointF& p);
    void endStroke();

    void beginErase(const QPointF& p);
    void continueErase(const QPointF& p);
    void endErase();

private:
    void addPiece(StrokeData* stroke, const QPointF& p);
    // Cuts the capsule from the last eraser point to p out of the finished strokes.
    void eraseStep(const QPointF& p);
    void placeEraserCircle(const QPointF& p);

    double m_topZ = kFirstTopZ;
    QPointF m_eraserPoint;
    QMap<int, StrokeData*> m_strokes;
    double m_penWidth = 4.0;
    QColor m_penColor = Qt::red;
    double m_eraserSize = 60.0;
    bool m_erasing = false;
    QGraphicsEllipseItem* m_eraserCircle = nullptr;
    QList<QGraphicsItem*> m_ownItems;
};
