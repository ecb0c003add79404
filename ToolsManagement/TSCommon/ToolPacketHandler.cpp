#include "ToolPacketHandler.h"

#include "ToolCommands.h"
#include "KtTcpSocket.h"
#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolsType.h"

#include <QColor>

using Platform::ToolLinkCommand::ToTool;

ToolPacketHandler::ToolPacketHandler(ToolCommands& window, KtTcpSocket& link)
    : m_window(window)
    , m_link(link)
{
}

void ToolPacketHandler::handle(const QByteArray& payload)
{
    const Platform::ToolLink::ToolLinkPayload packet(payload);
    switch (ToTool(packet.command())) {
    case ToTool::Greeting: {
        qCDebug(lcTSCommon) << "The board program" << packet.text(1) << "greets the tool.";
        ToolProcess::setBoardApplicationName(packet.text(1));
        const int type = Platform::toolTypeOfProgram(ToolProcess::programName());
        m_link.enqueuePacket(Platform::ToolLink::registrationPayload(type));
        return;
    }
    case ToTool::Show:
        show();
        return;
    case ToTool::Hide:
        hide();
        return;
    case ToTool::PenWidth:
        if (m_window.takesPen())
            m_window.setPenWidth(packet.integer(1));
        return;
    case ToTool::PenColour:
        if (m_window.takesPen())
            m_window.setPenColor(QColor(qBound(0, packet.integer(1), 255), qBound(0, packet.integer(2), 255),
                                        qBound(0, packet.integer(3), 255), 255));
        return;
    case ToTool::Drawn:
        if (m_window.takesPen())
            m_window.clearDrawn();
        return;
    case ToTool::Quit:
        ToolProcess::quit();
        return;
    }
}

void ToolPacketHandler::show()
{
    if (m_window.hasFloatingButton() && m_floatingWasShown)
        m_window.showFloatingButton();
    else
        m_window.showTool();
}

void ToolPacketHandler::hide()
{
    if (!m_window.hasFloatingButton()) {
        m_window.hideTool();
        return;
    }
    m_floatingWasShown = m_window.floatingButtonVisible();
    if (m_floatingWasShown)
        m_window.hideFloatingButton();
    else
        m_window.hideTool();
}
