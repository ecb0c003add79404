#pragma once
// The stopwatch window: a round face with the start and reset pictures above it, the two mode
// icons, the time display between rows of arrow buttons, the bell, a progress ring inside the rim
// and a zoom handle. It counts up, or down from a set time and then rings the bell, shakes the bell
// picture and tells that the time is up. A drag moves the face over the desktop; a drag from the
// zoom handle enlarges or shrinks it. The counting itself is StopwatchCount's.

#include "StopwatchCount.h"
#include "ToolCommands.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>

class KtCirque;
class KtTcpSocket;
class QButtonGroup;
class QLabel;
class QLCDNumber;
class QTimer;
class QToolButton;
class ToolPacketHandler;
namespace Platform {
class ISoundPlayer;
}

class KtStopWatch : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtStopWatch(QWidget* parent = nullptr);
    ~KtStopWatch() override;

    void resetGeometry();

    // Shows the time-up message and returns when it is closed; a modal message box unless a test
    // puts another in place.
    void setTimeUpNotice(std::function<void(const QString& text)> notice);

    const StopwatchCount& counter() const { return m_count; }
    QString displayedText() const;
    KtCirque* ring() const { return m_ring; }
    qreal radius() const { return m_radius; }
    QPoint centre() const { return m_centre; }
    QRectF zoomRect() const { return m_zoomRect; }
    bool bellRinging() const { return m_ringing; }
    bool arrowButtonsVisible() const;
    // The side of the start and reset pictures.
    qreal startButtonSize() const { return m_buttonSize; }
    // The start button's picture: pause while the count runs, start otherwise.
    QString startPicture() const;
    // A press on the start or reset picture shows it pressed for a moment.
    bool showsAPress() const { return m_pressedButton != 0; }
    static QString bellPath();

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

public slots:
    void on_startstop_slot();
    void on_reset_slot();
    void on_rightRadio_slot(bool = true);
    void on_leftRadio_slot(bool = true);
    void on_timeBtnGroup_slot(int id);
    void on_timeout_slot();
    void on_belltimeout_slot();
    void on_timerButton_slot();
    void on_close_slot();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Where nothing composes the window, it keeps to its round face (PaintedMask).
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    QToolButton* createButton(const QIcon& icon, QSize iconSize);
    void updateChildSizes();
    QRect panelGeometry() const;
    void placeRing();
    void setArrowButtonsVisible(bool visible);
    void showTime();
    void startBell();
    void stopBell();

    StopwatchCount m_count;
    QWidget* m_panel = nullptr;
    bool m_pressed = false;
    QPoint m_pressPoint;
    bool m_resizing = false;
    KtCirque* m_ring = nullptr;
    QLCDNumber* m_display = nullptr;
    QToolButton* m_arrowButtons[8] = {};
    QButtonGroup* m_arrowGroup = nullptr;
    QTimer* m_shakeTimer = nullptr;
    QLabel* m_bellLabel = nullptr;
    Platform::ISoundPlayer* m_bell = nullptr;
    bool m_ringing = false;
    int m_shakeState = 0;
    QTimer* m_secondTimer = nullptr;
    QToolButton* m_closeButton = nullptr;
    QPoint m_centre;
    QRectF m_zoomRect;
    qreal m_radius = 150;
    qreal m_rimWidth = 15;
    qreal m_panelInset = 18;
    qreal m_ringWidth = 4;
    qreal m_buttonSize = 52;
    qreal m_displayHeight = 85;
    qreal m_iconSize = 24;
    int m_pressedButton = 0;
    QTimer* m_pressTimer = nullptr;
    std::function<void(const QString&)> m_timeUpNotice;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
