#pragma once
// The compasses: a pair of compasses over the whole desktop. Dragged by the needle leg or the head
// they move; the pen leg opens them to a radius shown in centimetres or inches, and so does the
// pencil's end pulled away from the needle; the turning band turns them about the needle; the
// pencil's end turned round the needle draws an arc of any sweep, previewed on the overlay and
// sent to the board program as one arc when the pointer is let go. Two buttons on the needle leg
// open the units menu and close the program. The window takes the pointer only over what it paints.

#include "CompassShape.h"
#include "ToolCommands.h"
#include "ToolInputRegion.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <optional>

// The program's translation file below its folder, "%1" the language id (the doubled slashes stay).
inline constexpr char kToolCompassTranslation[] = "//Lang//ToolCompass%1.qm";

class KtBackGroundWidget;
class KtTcpSocket;
class QAction;
class QMenu;
class ToolPacketHandler;

class KtCompasses : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtCompasses(QWidget* parent = nullptr);
    ~KtCompasses() override;

    // Closed, upright, centred on the desktop, in centimetres, black.
    void resetGeometry();

    int radius() const { return m_radius; }
    double halfAngle() const { return m_halfAngle; }
    double rotation() const { return m_rotation; }
    double sweep() const { return m_sweep; }
    QPointF pivot() const { return m_pivot; }
    QColor penColor() const { return m_penColor; }
    bool drawing() const { return m_drawing; }
    QString radiusText() const;
    QMenu* unitMenu() const { return m_unitMenu; }
    KtBackGroundWidget* overlay() const { return m_overlay.get(); }
    // The pen tip in window coordinates.
    QPointF penTip() const;

    // The five hit bands, in window coordinates.
    QPolygonF rotatingArea() const;
    QPolygonF drawingArea() const;
    QPolygonF openingArea() const;
    QPolygonF menuArea() const;
    QPolygonF closeArea() const;
    QRegion inputShape() const;

    static QPointF rotatePoint(const QPointF& point, const QPointF& centre, double degrees);
    static double pixelsToCentimetres(double pixels);

    void showTool() override { setVisible(true); }
    void hideTool() override;
    bool takesPen() const override { return true; }
    void setPenWidth(int width) override;
    void setPenColor(const QColor& colour) override;
    void clearDrawn() override;

private slots:
    void on_unitToCentimeter_slot();
    void on_unitToInch_slot();
    void on_updateColor_slot(const QColor& colour);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CompassShape::Compasses shape() const;
    void setShape(const CompassShape::Compasses& shape);
    QCursor pencilCursor() const;
    QCursor turningCursor() const;
    // Sends the arc being drawn, unless it has no sweep (a tap), which only clears the preview.
    void finishArc();
    // The arc begun where the pencil's end was pressed, once the drag turns round the needle.
    void beginDrawing();
    void shapeChanged();

    int m_radius = 0;
    bool m_opening = false;
    bool m_rotating = false;
    bool m_drawing = false;
    bool m_pressed = false;
    bool m_centimetres = true;
    double m_halfAngle = 0;
    double m_rotation = 0;
    double m_rotationAtPress = 0;
    double m_sweep = 0;
    QPointF m_lastPoint;
    QPointF m_pivot;
    QPointF m_pressPoint;
    // A press on the pencil's end whose drag is not told yet.
    std::optional<CompassShape::PencilPress> m_pencilPress;
    QMenu* m_unitMenu = nullptr;
    QAction* m_centimetreAction = nullptr;
    QAction* m_inchAction = nullptr;
    QColor m_penColor = Qt::black;
    std::unique_ptr<KtBackGroundWidget> m_overlay;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
    ToolInputRegion m_inputRegion;
};
