#pragma once
// The pick-a-student window: the result view's cards on the left, the settings panel on the right,
// on a translucent frameless always-on-top window that a press on its background drags. The tool
// program's window answers the board's show, hide and quit commands over the tool link (made by the
// maker the program sets), shrinks to its floating button and sends a picture of the cards to the
// board's page. The board program's window is the same without a link: it hands its picture to the
// taker the board sets. The demo's window has no link, no floating button and no picture transfer,
// and its close ends the program.

#include "ChoseSetting.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

namespace Vorin::Common {
class ToolWindowLink;
}

// The program's translation file below its folder, "%1" the language id (the doubled slashes stay).
inline constexpr char kToolPickoutTranslation[] = "//Lang//ToolPickout%1.qm";

class buoyButton;
class KtChosePeopleSetting;
class KtPhotoManage;

class KtChosePeople : public QWidget
{
    Q_OBJECT

public:
    // Makes the tool program's link of a new window of the tool variant; none without a maker.
    using LinkMaker = std::function<std::unique_ptr<Vorin::Common::ToolWindowLink>(KtChosePeople& window)>;
    // What the board does with the result picture (the board variant).
    using PictureTaker = std::function<void(const QImage& picture)>;

    static void setLinkMaker(LinkMaker maker);

    explicit KtChosePeople(PickVariant variant = PickVariant::Tool, QWidget* parent = nullptr);
    ~KtChosePeople() override;

    // Centres the design size 476 x 400 (scaled) on the screen under the cursor; before the first show.
    void placeOnCursorScreen();
    // The board's placement: centred in the primary screen's available size, the first time by
    // the design size, later by the real size.
    void moveToScreenCenter();
    void setPictureTaker(PictureTaker taker) { m_takePicture = std::move(taker); }
    PickVariant variant() const { return m_variant; }

    KtPhotoManage* resultView() const { return m_photos; }
    KtChosePeopleSetting* settingsPanel() const { return m_setting; }
    // Null in the demo.
    buoyButton* floatButton() const { return m_floatButton; }

    // The tool link's commands.
    void showTool() { show(); }
    void hideTool() { hide(); }
    bool hasFloatingButton() const { return m_floatButton != nullptr; }
    bool floatingButtonVisible() const;
    void showFloatingButton();
    void hideFloatingButton();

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
    bool m_firstPlacement = true;
    buoyButton* m_floatButton = nullptr;
    PictureTaker m_takePicture;
    std::unique_ptr<Vorin::Common::ToolWindowLink> m_link;
};
