/*
 * Turns each payload of the tool link into calls on the window, chosen by the command number in
 * the first field. Only the greeting queues a reply. Show and hide are tied together by one flag,
 * so that a show brings back the floating button or the tool itself, whichever the last hide put
 * away.
 */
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

struct ToolPacketHandler::Private
{
    ToolCommands& window;
    KtTcpSocket& link;
    // A show leaves this alone. It starts false, so a show before the first hide opens the tool
    // itself.
    bool floatingWasShown = false;  // written only by a hide
};

ToolPacketHandler::ToolPacketHandler(ToolCommands& window, KtTcpSocket& link)
    : d(std::make_unique<Private>(Private{window, link}))
{
}

ToolPacketHandler::~ToolPacketHandler() = default;

void ToolPacketHandler::handle(const QByteArray& payload)
{
    const Platform::ToolLink::ToolLinkPayload packet(payload);
    // With no default case, a number that matches none of the commands does nothing.
    switch (ToTool(packet.command())) {
    case ToTool::Greeting: {
        qCDebug(lcTSCommon) << "The board program" << packet.text(1) << "greets the tool.";
        // A refused name leaves the former one in force, and the registration is still sent.
        ToolProcess::setBoardApplicationName(packet.text(1));
        const int type = Platform::toolTypeOfProgram(ToolProcess::programName());
        d->link.enqueuePacket(Platform::ToolLink::registrationPayload(type));
        return;
    }
    case ToTool::Show:
        show();
        return;
    case ToTool::Hide:
        hide();
        return;
    case ToTool::PenWidth:
        if (d->window.takesPen())
            d->window.setPenWidth(packet.integer(1));
        return;
    case ToTool::PenColour:
        // QColor is invalid with a channel outside 0 to 255, so each is clamped: 300 becomes 255
        // and -5 becomes 0.
        if (d->window.takesPen())
            d->window.setPenColor(QColor(qBound(0, packet.integer(1), 255), qBound(0, packet.integer(2), 255),
                                        qBound(0, packet.integer(3), 255), 255));
        return;
    case ToTool::Drawn:
        if (d->window.takesPen())
            d->window.clearDrawn();
        return;
    case ToTool::Quit:
        d->window.quitTool();
        return;
    }
}

void ToolPacketHandler::show()
{
    if (d->window.hasFloatingButton() && d->floatingWasShown)
        d->window.showFloatingButton();
    else
        d->window.showTool();
}

void ToolPacketHandler::hide()
{
    if (!d->window.hasFloatingButton()) {
        d->window.hideTool();
        return;
    }
    // Read before anything is hidden, because hiding the button changes the answer.
    d->floatingWasShown = d->window.floatingButtonVisible();
    if (d->floatingWasShown)
        d->window.hideFloatingButton();
    else
        d->window.hideTool();
}
