#pragma once
// The spotlight window: as large as the desktop, black but for a round or square spot that the
// teacher moves, sizes by its frame or a pinch and switches in shape, with a column of two buttons
// (shape, close) beside it. The spot is SpotlightHole's (with the still desktop it shows where no
// compositing manager runs); the window adds the buttons and the tool link.

#include "KtToolBase.h"
#include "SpotlightHole.h"
#include "ToolCommands.h"

#include <QByteArray>
#include <QCursor>

#include <memory>

class KtTcpSocket;
class QToolButton;
class ToolPacketHandler;

class KtSpotLightWidget : public KtToolBase, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtSpotLightWidget(QWidget* parent = nullptr);
    ~KtSpotLightWidget() override;

    // Covers the whole desktop from its origin and places the spot.
    void fitToDesktop();
    const SpotlightHole& hole() const { return m_hole; }
    QToolButton* shapeButton() const { return m_shapeButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    QWidget* buttonPanel() const { return m_buttonPanel; }
    void setMaxSize(int side) { m_hole.setMaxSize(side); }
    // Sets the spot's top-left without any update.
    void setHolePosition(const QPoint& topLeft) { m_hole.setPosition(topLeft); }

    // One step of a pinch gesture, as event() hands it on.
    void pinchStep(Qt::GestureState state, qreal scaleFactor, qreal lastScaleFactor);

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

signals:
    void raised();
    void closed();
    void changeShape(int shape);
    void updated();

public slots:
    void onDelayUpdateHole();
    void onDelayRaise();
    void onClose();
    void onChangeShape();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The spot's rectangles, the buttons beside it, a repaint.
    void updateHole();
    void placeButtonPanel();

    SpotlightHole m_hole;
    QWidget* m_buttonPanel = nullptr;
    QToolButton* m_shapeButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QCursor m_normalCursor;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
