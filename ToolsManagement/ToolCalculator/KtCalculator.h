#pragma once
// The calculator window: a small frameless panel with a number display and 27 keys, memory keys
// included, always on top. A drag on the panel moves it; the mark in its title bar closes the
// program. The arithmetic is CalculatorLogic's; the window only turns keys into its calls and
// shows its display. It sends the board program nothing but its registration.

#include "CalculatorLogic.h"
#include "KtToolBase.h"
#include "ToolCommands.h"

#include <QPoint>

#include <memory>

class KtCalculatorButton;
class KtTcpSocket;
class QLineEdit;
class ToolPacketHandler;

class KtCalculator : public KtToolBase, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtCalculator(QWidget* parent = nullptr);
    ~KtCalculator() override;

    void centreOnCursorScreen();
    QLineEdit* display() const { return m_display; }
    // The key showing `text`, or null.
    KtCalculatorButton* key(const QString& text) const;
    const CalculatorLogic& logic() const { return m_logic; }

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

signals:
    void onClose();

private slots:
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtCalculatorButton* makeKey(const QString& text);
    void showLogic();
    QRect closeMark() const;

    CalculatorLogic m_logic;
    QLineEdit* m_display = nullptr;
    QList<KtCalculatorButton*> m_keys;
    bool m_dragging = false;
    QPoint m_dragOffset;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
