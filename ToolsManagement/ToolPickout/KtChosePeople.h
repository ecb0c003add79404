#pragma once
// The pick-a-student window: the result view's cards on the left, the settings panel on the right,
// on a translucent frameless always-on-top window that a press on its background drags. The tool
// program's window answers the board's show, hide and quit commands over the tool link, shrinks to
// its floating button and sends a picture of the cards to the board's page. The demo's window has
// no link, no floating button and no picture transfer, and its close ends the program.

#include "ChoseSetting.h"
#include "ToolCommands.h"

#include <QPoint>
#include <QWidget>

#include <memory>

// The program's translation file below its folder, "%1" the language id (the doubled slashes stay).
inline constexpr char kToolPickoutTranslation[] = "//Lang//ToolPickout%1.qm";

class buoyButton;
class KtChosePeopleSetting;
class KtPhotoManage;
class KtTcpSocket;
class ToolPacketHandler;

class KtChosePeople : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtChosePeople(PickVariant variant = PickVariant::Tool, QWidget* parent = nullptr);
    ~KtChosePeople() override;

    // Centres the design size 476 x 400 (scaled) on the screen under the cursor; before the first show.
    void placeOnCursorScreen();

    KtPhotoManage* resultView() const { return m_photos; }
    KtChosePeopleSetting* settingsPanel() const { return m_setting; }
    // Null in the demo.
    buoyButton* floatButton() const { return m_floatButton; }

    void showTool() override { show(); }
    void hideTool() override { hide(); }
    bool hasFloatingButton() const override { return m_floatButton != nullptr; }
    bool floatingButtonVisible() const override;
    void showFloatingButton() override;
    void hideFloatingButton() override;

public slots:
    void on_startselect_slot(const S_ChoseSetting& setting);
    void on_sendSettingParameter_slot(SettingParameter kind, int value);
    void on_stopselect_slot(bool finished);
    void on_screenshot_slot(const QPixmap& picture);
    void on_buoyhide_slot();
    void on_buoyshow_slot();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PickVariant m_variant;
    KtPhotoManage* m_photos;
    KtChosePeopleSetting* m_setting;
    bool m_dragging = false;
    QPoint m_press;
    buoyButton* m_floatButton = nullptr;
    KtTcpSocket* m_socket = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
