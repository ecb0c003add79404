#pragma once
// The tool program's side of the classroom windows it shares with the board program: the link to
// the board (the board's commands through the packet skeleton, the window's picture handed over)
// that the program's link maker gives a new window, and the program's classroom services (its
// screen rule, SVG renderer, "Tips" boxes, bubble and end).

#include "ClassroomServices.h"
#include "ToolCommands.h"

#include <memory>

class KtTcpSocket;
class ToolPacketHandler;

class ToolWindowLinkClient : public Vorin::Common::ToolWindowLink
{
public:
    // Connects at once; the window's commands are called for the board's packets.
    explicit ToolWindowLinkClient(std::unique_ptr<ToolCommands> commands);
    ~ToolWindowLinkClient() override;

    void handlePacket(const QByteArray& payload) override;
    void sendPicture(const QImage& picture) override;

private:
    std::unique_ptr<ToolCommands> m_commands;
    KtTcpSocket* m_socket;
    std::unique_ptr<ToolPacketHandler> m_packets;
};

// The tool commands of a classroom window, passed on to the window's functions of the same names.
template <class Window>
class ForwardedToolCommands : public ToolCommands
{
public:
    explicit ForwardedToolCommands(Window& window) : m_window(window) {}

    void showTool() override { m_window.showTool(); }
    void hideTool() override { m_window.hideTool(); }
    bool hasFloatingButton() const override { return m_window.hasFloatingButton(); }
    bool floatingButtonVisible() const override { return m_window.floatingButtonVisible(); }
    void showFloatingButton() override { m_window.showFloatingButton(); }
    void hideFloatingButton() override { m_window.hideFloatingButton(); }

private:
    Window& m_window;
};

// The link maker of a tool program's classroom window.
template <class Window>
std::unique_ptr<Vorin::Common::ToolWindowLink> makeToolWindowLink(Window& window)
{
    return std::make_unique<ToolWindowLinkClient>(std::make_unique<ForwardedToolCommands<Window>>(window));
}

// Sets the classroom services to the tool programs' own.
void installToolClassroomServices();
