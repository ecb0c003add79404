#pragma once
// The score board window: a dark translucent panel with a title, a row of buttons (float, remove
// group, add group, picture to board, head picture, clear) and 1 to 10 group columns (five at the
// start). It shrinks to the floating button and sends a picture of the group columns to the
// board's page. Nothing is kept between runs.

#include "ToolCommands.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class buoyButton;
class KtScoreGroup;
class KtScoreHead;
class KtTcpSocket;
class QHBoxLayout;
class QToolButton;
class ToolPacketHandler;

class KtScoreBoard : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    inline static constexpr int kMaxGroups = 10;

    explicit KtScoreBoard(QWidget* parent = nullptr);
    ~KtScoreBoard() override;

    void placeOnCursorScreen();

    // The group columns as they go to the board: the window without its title strip and buttons.
    QImage boardPicture();

    const QList<KtScoreGroup*>& groups() const { return m_groups; }
    KtScoreHead* headChooser() const { return m_headChooser; }
    buoyButton* floatButton() const { return m_floatButton; }
    QString headPicture() const { return m_headPicture; }

    void showTool() override { show(); }
    void hideTool() override;
    bool hasFloatingButton() const override { return true; }
    bool floatingButtonVisible() const override;
    void showFloatingButton() override;
    void hideFloatingButton() override;

public slots:
    void on_close_slot();
    void on_iconBtn_slot();
    void on_delGroup_slot();
    void on_addGroup_slot();
    void on_clearGroup_slot();
    void on_screenshot_slot();
    void on_buoyhide_slot();
    void on_buoyshow_slot();
    void on_setHeadPicture_slot(const QString& path);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    QToolButton* createButton(const QString& iconPath, const QSize& iconSize);
    void appendGroup();

    bool m_pressed = false;
    QPoint m_press;
    QString m_headPicture;
    buoyButton* m_floatButton = nullptr;
    KtScoreHead* m_headChooser = nullptr;
    QHBoxLayout* m_groupRow = nullptr;
    QList<KtScoreGroup*> m_groups;
    bool m_firstPlacement = true;
    KtTcpSocket* m_socket = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
