#pragma once
// The magnifier window: the screen under the pointer frozen at start and shown full screen, with a
// lens that enlarges what lies under it, a column of four buttons beside the lens (background,
// shape, zoom slider, close) and the hint that the desktop is locked until the magnifier ends.
// The lens and its painting are MagnifierLens's; the window adds the controls and the tool link.

#include "MagnifierLens.h"
#include "ToolCommands.h"

#include <QByteArray>
#include <QDialog>
#include <QRect>

#include <memory>

class KtSlider;
class KtTcpSocket;
class QToolButton;
class ToolPacketHandler;

class KtMagnifier : public QDialog, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtMagnifier(QWidget* parent = nullptr);
    ~KtMagnifier() override;

    // Takes the snapshot of the captured screen and sets the start state; before the window shows.
    void initMagnifier();
    // The global geometry of the screen that held the pointer when the window was made.
    QRect capturedScreen() const { return m_screenRect; }
    const MagnifierLens& lens() const { return m_lens; }
    KtSlider* zoomSlider() const { return m_zoomSlider; }
    QToolButton* closeButton() const { return m_closeButton; }
    QToolButton* shapeButton() const { return m_shapeButton; }
    QToolButton* darkButton() const { return m_darkButton; }
    QToolButton* settingButton() const { return m_settingButton; }
    QWidget* buttonPanel() const { return m_buttonPanel; }

    // One step of a pinch gesture, as event() hands it on.
    void pinchStep(Qt::GestureState state, qreal scaleFactor);

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

public slots:
    void on_shapChange_slot();
    void on_spotlight_slot();
    void on_setting_slot();
    void on_magnifySizeChange_slot(int value);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initControls();

    MagnifierLens m_lens;
    KtSlider* m_zoomSlider = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_shapeButton = nullptr;
    QToolButton* m_darkButton = nullptr;
    QToolButton* m_settingButton = nullptr;
    QWidget* m_buttonPanel = nullptr;
    QRect m_screenRect;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
