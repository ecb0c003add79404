#pragma once
// The clock window: a round face that shows the local time as an analog dial or a digital display,
// switched by two buttons on the face. A drag moves the clock over the desktop; a drag from the
// zoom button enlarges or shrinks it. The time is read at every repaint, once a second.

#include "ClockFace.h"
#include "ToolCommands.h"

#include <QPoint>
#include <QRectF>
#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>

class KtTcpSocket;
class QLCDNumber;
class QTimer;
class QToolButton;
class ToolPacketHandler;

class KtClock : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtClock(QWidget* parent = nullptr);
    ~KtClock() override;

    void resetClock();

    // The time painted; the local time unless a test fixes it.
    void setTimeSource(std::function<QTime()> now);

    qreal radius() const { return m_face.radius; }
    bool isDigital() const { return m_digital; }
    QLCDNumber* display() const { return m_lcd; }
    QRectF zoomRect() const { return m_zoomRect; }

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

public slots:
    void on_simulateClock_slot();
    void on_numberClock_slot();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Where nothing composes the window, it keeps to its round face (PaintedMask).
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void setSizes(qreal radius);

    bool m_pressed = false;
    bool m_zooming = false;
    QPoint m_pressPoint;
    QPoint m_centre;
    QRectF m_zoomRect;
    ClockFaceGeometry m_face;
    bool m_digital = false;
    QToolButton* m_closeButton = nullptr;
    QLCDNumber* m_lcd = nullptr;
    QTimer* m_timer = nullptr;
    std::function<QTime()> m_now;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
