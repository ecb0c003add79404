#pragma once
// The calculator program's window: the shared calculator panel, always on top and sized by the
// primary screen of the moment; the mark in its title bar closes the program. It sends the board
// program nothing but its registration.

#include "CalculatorPanel.h"
#include "ToolCommands.h"

#include <memory>

class KtTcpSocket;
class ToolPacketHandler;

class KtCalculator : public CalculatorPanel, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtCalculator(QWidget* parent = nullptr);
    ~KtCalculator() override;

    void centreOnCursorScreen();

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

private slots:
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void closedByMark() override;

private:
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
