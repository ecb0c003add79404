#pragma once
// The packet skeleton of every tool window: command 0 is the board's greeting, answered with the
// program's tool type ("0;<type>") after taking the board's name; 1 shows, 2 hides, 6 quits the
// program without a reply (through the window's quit hook); 3, 4 and 5 give the drawing tools their pen and clear their preview.
// A first field that is no number counts as 0, a greeting. Other commands are ignored. The window
// owns one and hands it every payload of its link, on the GUI thread, in arrival order.

#include <QByteArray>

#include <memory>

class ToolCommands;
class KtTcpSocket;

class ToolPacketHandler
{
public:
    // Borrows both; they outlive the handler.
    ToolPacketHandler(ToolCommands& window, KtTcpSocket& link);
    ~ToolPacketHandler();

    void handle(const QByteArray& payload);

private:
    void show();
    void hide();

    struct Private;
    std::unique_ptr<Private> d;
};
