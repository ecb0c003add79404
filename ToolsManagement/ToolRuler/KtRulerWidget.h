#pragma once
// The straight ruler: a translucent bar with a millimetre scale over the desktop. Its handles move
// it, turn it about the zero mark of its scale, lengthen or shorten it and close the program; a
// drag along either long edge draws a straight line, previewed on the overlay and sent to the
// board program as one line when the pointer is let go. The window covers the primary screen and
// takes the pointer only over the bar, the two almost invisible bands along its long edges and the
// handles.

#include "KtAbstractDrawRuler.h"
#include "KtToolBase.h"
#include "RulerShape.h"
#include "ToolCommands.h"
#include "ToolInputRegion.h"

#include <QCursor>
#include <QPoint>
#include <QSize>
#include <QTransform>
#include <QVector>

#include <memory>

class KtBackGroundWidget;
class KtControlButton;
class KtTcpSocket;
class ToolPacketHandler;

class KtRulerWidget : public KtToolBase, public KtAbstractDrawRuler, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtRulerWidget(QWidget* parent = nullptr);
    ~KtRulerWidget() override;

    // Default length, centred on the available area, unturned, nothing held or drawn.
    void resetRuler();

    QPoint rulerPosition() const { return m_position; }
    QSize rulerSize() const { return m_size; }
    double angle() const { return m_angle; }
    QPoint pivot() const;
    bool strokePending() const { return m_strokePending; }
    KtBackGroundWidget* overlay() const { return m_overlay.get(); }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* resizeHandle() const { return m_resizeHandle; }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* moveHandle() const { return m_moveHandle; }
    QVector<RulerTick> ticks() const;
    // The painted shape that takes the pointer, handles included.
    QRegion inputShape() const;

    void showTool() override;
    void hideTool() override;
    bool takesPen() const override { return true; }
    void setPenWidth(int width) override;
    void setPenColor(const QColor& colour) override;
    void clearDrawn() override;

signals:
    void closeButtonClicked();

public slots:
    void onCloseSlot();
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onReset();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    virtual void drawScale(QPainter* painter);
    virtual void drawPivotArc(QPainter* painter);
    virtual void updateControlPositions();

private:
    void paintBody(QPainter* painter);
    RulerShape::Bar bar() const;
    // The painter's turn about the pivot.
    QTransform turn() const;
    void chooseEdge(const QPoint& pointer);
    // The point of the chosen edge for the pointer, a little outside the bar, in the overlay's
    // coordinates.
    QPointF projectedPoint(const QPoint& pointer) const;
    void sendLine();
    void shapeChanged();

    bool m_drawing = false;
    QPoint m_lastPoint;
    QPoint m_handlePressPoint;
    bool m_resizing = false;
    bool m_rotating = false;
    double m_angleAtPress = 0;
    double m_angle = 0;
    QPoint m_position;
    QSize m_size;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_resizeHandle = nullptr;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_moveHandle = nullptr;
    bool m_handleHeld = false;
    QCursor m_savedCursor;
    bool m_strokePending = false;
    QPointF m_strokeStart;
    int m_edge = 0;  // 0 top, 1 bottom
    std::unique_ptr<KtBackGroundWidget> m_overlay;
    bool m_pointerInside = false;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
    ToolInputRegion m_inputRegion;
};
