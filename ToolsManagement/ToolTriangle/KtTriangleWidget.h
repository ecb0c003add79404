#pragma once
// The triangle ruler: a translucent set square with a triangular opening and a millimetre scale
// along one leg. Its handles move it, turn it about the zero mark of its scale, mirror it either way
// and close the program; its two black tips lengthen either leg. A drag along the graduated leg
// draws a straight line, previewed on the overlay and sent to the board program when the pointer is
// let go. The shape is computed unturned in a local frame; one transform turns it into the window.
// The window is a square as wide as the available area, centred on it (so it reaches off the
// screen), and takes the pointer only over the ruler, its drawing strip and its handles.

#include "KtAbstractDrawRuler.h"
#include "KtToolBase.h"
#include "ToolCommands.h"
#include "ToolInputRegion.h"
#include "TriangleShape.h"

#include <QCursor>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include <memory>

class KtBackGroundWidget;
class KtControlButton;
class KtTcpSocket;
class ToolPacketHandler;

class KtTriangleWidget : public KtToolBase, public KtAbstractDrawRuler, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtTriangleWidget(QWidget* parent = nullptr);
    ~KtTriangleWidget() override;

    void resetGeometry();
    void rebuildShape();
    void placeHandles();
    void updateResizeCursors();
    QPointF pivotPoint() const;

    int orientation() const { return m_orientation; }
    QSize triangleSize() const { return QSize(m_width, m_height); }
    QPoint triangleTopLeft() const { return QPoint(m_left, m_top); }
    QPolygonF corners() const { return m_shape.corners(); }
    QPolygonF opening() const { return m_shape.opening(); }
    double hypotenuse() const { return m_shape.hypotenuse; }
    double angle() const { return m_angle; }
    QTransform transform() const { return m_transform; }
    QPolygonF widthTip() const { return m_shape.tipP2; }
    QPolygonF heightTip() const { return m_shape.tipP0; }
    QRect drawingStrip() const { return m_shape.horizontalBand; }
    KtBackGroundWidget* overlay() const { return m_overlay.get(); }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* hFlipHandle() const { return m_hFlipHandle; }
    KtControlButton* vFlipHandle() const { return m_vFlipHandle; }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* moveHandle() const { return m_moveHandle; }
    QVector<TriangleTick> ticks() const;
    QRegion inputShape() const;

    void showTool() override { setVisible(true); }
    void hideTool() override;
    bool takesPen() const override { return true; }
    void setPenWidth(int width) override;
    void setPenColor(const QColor& colour) override;
    void clearDrawn() override;

signals:
    void closeButtonClicked();

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onHFlipBtnClicked();
    void onVFlipBtnClicked();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    virtual void drawGraduation(QPainter* painter);

private:
    KtControlButton* makeHandle(const QString& picture);
    void placeWindow();
    TriangleShape::Triangle triangle() const;
    int dirX() const;
    int dirY() const;
    // Arms a resize when `pointer` is on a tip, else drawing; sets the cursor.
    void hover(const QPoint& pointer);
    // The point just outside the graduated edge for the pointer, in the overlay's coordinates.
    QPointF edgeProjection(const QPoint& pointer) const;
    void sendLine();
    void shapeChanged();

    int m_width = 0;
    int m_height = 0;
    int m_left = 0;
    int m_top = 0;
    TriangleShape::Shape m_shape;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_hFlipHandle = nullptr;
    KtControlButton* m_vFlipHandle = nullptr;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_moveHandle = nullptr;
    int m_orientation = 2;
    bool m_pressed = false;
    QPoint m_lastPointer;
    double m_angle = 0;
    QPoint m_rotateDragPoint;
    QPoint m_moveDragPoint;
    bool m_handleHeld = false;
    QTransform m_transform;
    QTransform m_inverse;
    bool m_widthResizeArmed = false;
    bool m_heightResizeArmed = false;
    QCursor m_widthCursor;
    QCursor m_heightCursor;
    bool m_lineGesture = false;
    QPointF m_lineStart;
    bool m_drawingHover = false;
    std::unique_ptr<KtBackGroundWidget> m_overlay;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
    ToolInputRegion m_inputRegion;
};
