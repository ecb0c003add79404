#pragma once
// A table window's own link to the board program: the greeting answered with the tables tool's
// type, show, hide (which also commits the cell edit), and close, which closes the table and ends
// the program. The window owns it as a child; it goes with the window.

#include "ToolCommands.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class KtTables;
class KtTcpSocket;
class ToolPacketHandler;

class KtTableLink : public QObject, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtTableLink(KtTables& window);
    ~KtTableLink() override;

    void showTool() override;
    void hideTool() override;
    void quitTool() override;

public slots:
    void onReceivePacket_Slot(const QByteArray& payload);

private:
    KtTables& m_window;
    KtTcpSocket* m_link;
    std::unique_ptr<ToolPacketHandler> m_packets;
};

// The table windows of the tables tool: its pictures and screen rule, a link per window, the end
// of the program when any of them closes.
struct TableWindowOptions;
TableWindowOptions toolTableWindowOptions();
