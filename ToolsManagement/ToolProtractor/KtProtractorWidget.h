#pragma once
// The protractor: a translucent half disc with a degree scale over the desktop. It is dragged
// about by its body, turned, sized and reset by its handles; a measuring arm turns from the
// 0-degree end to any angle up to 180, and one handle sends the measured angle to the board program,
// which draws it on its page. The window covers the primary screen and takes the pointer only over
// the half disc and the handles.

#include "KtAbstractDrawRuler.h"
#include "KtToolBase.h"
#include "ToolCommands.h"
#include "ProtractorShape.h"
#include "ToolInputRegion.h"

#include <QLineF>
#include <QPoint>
#include <QSize>

#include <memory>

class KtBackGroundWidget;
class KtControlButton;
class KtTcpSocket;
class ToolPacketHandler;

class KtProtractorWidget : public KtToolBase, public KtAbstractDrawRuler, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtProtractorWidget(QWidget* parent = nullptr);
    ~KtProtractorWidget() override;

    // Default size, centred on the available area, unturned, the arm at 0.
    void resetGeometry();

    QPoint centre() const;
    int side() const { return m_protractorSize.width(); }
    QPoint protractorPos() const { return m_protractorPos; }
    double rotation() const { return m_rotation; }
    double armAngle() const { return m_armAngle; }
    double fontScale() const { return m_fontScale; }
    void setRotation(double degrees) { m_rotation = degrees; update(); }
    void setArmAngle(double degrees) { m_armAngle = degrees; update(); }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* sectorHandle() const { return m_sectorHandle; }
    KtControlButton* resizeHandle() const { return m_resizeHandle; }
    KtControlButton* resetHandle() const { return m_resetHandle; }
    KtControlButton* armHandle() const { return m_armHandle; }
    QRegion inputShape() const;

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

signals:
    void closeButtonClicked();

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onReset();
    void onInsertSector();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    virtual void drawGraduation(QPainter* painter);
    virtual void drawMeasuringArm(QPainter* painter);
    virtual void placeControls();

private:
    KtControlButton* makeHandle(const QString& picture);
    // The point on the protractor at `degrees` from its 0-degree end and `distance` from the centre,
    // before the turn.
    QPointF pointAt(double degrees, double distance) const;
    QTransform turn() const;
    ProtractorShape::Disc disc() const;
    void renewCursors(bool resizeToo);
    void shapeChanged();

    double m_rotationAtPress = 0;
    double m_rotation = 0;
    double m_armAngle = 0;
    double m_fontScale = 1.0;
    bool m_dragging = false;
    bool m_handleActive = false;
    QPoint m_lastPoint;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_sectorHandle = nullptr;
    KtControlButton* m_resizeHandle = nullptr;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_resetHandle = nullptr;
    KtControlButton* m_armHandle = nullptr;
    QPoint m_handlePoint;
    QPoint m_protractorPos;
    QSize m_protractorSize{-1, -1};
    QLineF m_pressLine;
    QLineF m_currentLine;
    double m_referenceRadius = 0;
    std::unique_ptr<KtBackGroundWidget> m_overlay;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
    ToolInputRegion m_inputRegion;
};
