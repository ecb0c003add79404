#pragma once
// The player's window: the video (or a thumbnail while there is none) above the control bar, one
// media controller, and the tool link to the board program. A file that cannot be played is said
// in a sentence in the window, which file and why. Files dropped on it play; a double
// click or Alt+Return shows it full screen, where the bar lies over the video and hides itself
// while the mouse rests; Escape or a double click brings the normal window back. Over the link it
// answers the board's greeting, shows, hides and quits on command, and hands each captured frame
// to the board as a picture. Top-level, made by the start-up, alive until the event loop ends.
// GUI thread.

#include "MediaPlayerController.h"
#include "ToolCommands.h"

#include <QMediaPlayer>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class KtTcpSocket;
class MyVideoPlayerToolbar;
class QLabel;
class QVBoxLayout;
class QVideoWidget;
class ToolPacketHandler;

class MyVideoPlayerWidget : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    // The link connects at once, to ToolProcess's port.
    explicit MyVideoPlayerWidget(QWidget* parent = nullptr);
    ~MyVideoPlayerWidget() override;

    // Makes the file current, and plays it when autoPlay is set.
    void openMedia(const QString& path, bool autoPlay);

    // "01:05" for 65 000 ms, "01:02:05" for 3 725 000 ms.
    static QString timeText(qint64 milliseconds);

    // Where the cursor is, in window coordinates, for the full-screen bar's timers. Tests give
    // their own source; the default reads the pointer.
    using CursorSource = std::function<QPoint()>;
    void setCursorSource(CursorSource source);

    MediaPlayerController& controller() { return m_controller; }
    MyVideoPlayerToolbar* toolbar() const { return m_toolbar; }
    QVideoWidget* videoWidget() const { return m_videoWidget; }
    QLabel* thumbnailLabel() const { return m_thumbnail; }
    // The sentence of a file that cannot be played; hidden while there is none.
    QLabel* noticeLabel() const { return m_notice; }
    KtTcpSocket& link() const { return *m_link; }
    QString currentFilePath() const { return m_currentFilePath; }
    // Whether the blank cursor of the hidden full-screen bar is set.
    bool isCursorBlank() const { return m_cursorBlank; }

    // ToolCommands: the board's show and hide; quit ends the program.
    void showTool() override;
    void hideTool() override;

public slots:
    void mediaplayer_state_changed_slot(QMediaPlayer::State state);
    void duration_changed_slot(qint64 duration);
    void position_changed_slot(qint64 position);
    void handleVideoAvailable(bool bOk);
    void onSlideValueChaged(int position);  // "Chaged" kept: the slot's name as the player has it
    void onStop();
    void onCapture();
    void handleCaptured(QImage image);
    void showCannotPlay(const QString& why);
    void onReceivePacket_Slot(QByteArray packet);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onMouseStationaryTimeOut();
    void onMouseMoveTimeOut();
    void enterFullscreen();
    void exitFullscreen();
    void onTogglePlayPause();

private:
    void refreshTimeLabel();
    void setBlankCursor(bool blank);

    QVBoxLayout* m_layout;
    QLabel* m_thumbnail;
    QLabel* m_notice;
    QVideoWidget* m_videoWidget = nullptr;
    MyVideoPlayerToolbar* m_toolbar;
    bool m_mousePressed = false;
    QPoint m_lastCursor;
    QTimer m_stationaryTimer;
    QTimer m_movePollTimer;
    MediaPlayerController m_controller;
    QString m_currentFilePath;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    bool m_videoAvailable = false;
    bool m_cursorBlank = false;
    CursorSource m_cursorSource;
    // The handler borrows the link: it goes first.
    std::unique_ptr<KtTcpSocket> m_link;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
