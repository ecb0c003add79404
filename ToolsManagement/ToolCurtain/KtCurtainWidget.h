#pragma once
// The curtain window: a stage curtain over the screen under the pointer, which the teacher draws
// back by its eight edge and corner handles to show what lies beneath, moves by its middle, and
// brings back to the full screen by its restore button or a double click. Zones, drags and
// pictures are the curtain's shared code (CurtainLayout, CurtainDrag, CurtainPictures); the
// window adds its buttons and the tool link.

#include "CurtainDrag.h"
#include "CurtainLayout.h"
#include "CurtainPictures.h"
#include "ToolCommands.h"

#include <QByteArray>
#include <QCursor>
#include <QWidget>

#include <memory>

class KtTcpSocket;
class QToolButton;
class ToolPacketHandler;

class KtCurtainWidget : public QWidget, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtCurtainWidget(QWidget* parent = nullptr);
    ~KtCurtainWidget() override;

    // Covers the whole screen under the pointer and remembers its size for the restore.
    void startPlacement();
    QSize restoreSize() const { return QSize(m_restoreWidth, m_restoreHeight); }
    const CurtainLayout& zones() const { return m_zones; }
    const CurtainPictures& pictures() const { return m_pictures; }
    const CurtainDrag& drag() const { return m_drag; }
    QToolButton* restoreButton() const { return m_restoreButton; }
    QToolButton* closeButton() const { return m_closeButton; }

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

signals:
    void closed();
    // Declared for a curtain that follows another window; this one follows none.
    void resizeBackgroundImageEvent();

public slots:
    void onClose();
    void onRestore();
    void onReceivePacket_Slot(const QByteArray& payload);
    void onDelayRaise();
    // Serve a curtain that follows another window; with none to follow they do nothing.
    void onDelayMoveAndResize() {}
    void onDelayResize() {}
    void onResizeBackgroundImage() {}
    void onApplicationStateChanged(Qt::ApplicationState) {}
    void onParentPosBeforeChanged() {}
    void onParentPosChanged(int, int) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int m_restoreWidth = 0;
    int m_restoreHeight = 0;
    CurtainLayout m_zones;
    CurtainDrag m_drag;
    CurtainPictures m_pictures;
    QToolButton* m_restoreButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QCursor m_savedCursor;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
