#pragma once
// The scrolling caption: an always-on-top band across one screen in which a line of text runs
// from right to left without end. Pointing at the text brings four buttons (stop and start,
// settings, hide the frame, close); a double click on the text opens the settings; the band is
// dragged up and down, never sideways. The places, steps and drag limits are CaptionBand's, what is
// done with the labels CaptionRollSteps'; the window adds them, the settings dialog and the tool link.

#include "CaptionBand.h"
#include "CaptionRollWindow.h"
#include "ToolCommands.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class KtSettingWid;
class KtTcpSocket;
class QLabel;
class QTimer;
class QToolButton;
class ToolPacketHandler;

class KtSubtitleRoll : public CaptionRollWindow, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtSubtitleRoll(QWidget* parent = nullptr);
    ~KtSubtitleRoll() override;

    // Puts the window at the top-left corner of the screen it was made on.
    void moveToScreenTopLeft();
    void setButtonsVisible(bool visible);

    QRect screenRect() const { return m_screenRect; }
    const CaptionBand& band() const { return m_band; }
    QColor backColor() const { return m_steps->background(); }
    bool borderHidden() const { return m_steps->frameHidden(); }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* wideTextLabel() const { return m_wideTextLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QWidget* contentWidget() const { return m_contentWidget; }
    QTimer* timer() const { return m_timer; }
    KtSettingWid* settingWid() const { return m_settingWid; }
    QToolButton* startStopButton() const { return m_startStopButton; }
    QToolButton* settingButton() const { return m_settingButton; }
    QToolButton* hideBorderButton() const { return m_hideBorderButton; }
    QToolButton* closeButton() const { return m_closeButton; }

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

public slots:
    void on_startstop_slot();
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showSettings() override;

private:
    void initUI();
    QToolButton* createIconButton(const QSize& designSize, const QString& svgPath);
    QSize iconSize(const QSize& designSize) const;

    QRect m_screenRect;
    CaptionBand m_band;
    QLabel* m_textLabel = nullptr;
    QLabel* m_wideTextLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QTimer* m_timer = nullptr;
    KtSettingWid* m_settingWid = nullptr;
    QToolButton* m_startStopButton = nullptr;
    QToolButton* m_settingButton = nullptr;
    QToolButton* m_hideBorderButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QWidget* m_contentWidget = nullptr;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
