/*
 * Connects one table window to the board program and supplies the options with which such windows
 * are made. The link's packets go through the handler to the ToolCommands methods here, which pass
 * them on to the window.
 */
#include "KtTableLink.h"

#include "KtTables.h"
#include "KtTcpSocket.h"
#include "TSCommonResources.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolTableEnvironment.h"

KtTableLink::KtTableLink(KtTables& window)
    : QObject(&window)
    , m_window(window)
    , m_link(new KtTcpSocket)
    , m_packets(std::make_unique<ToolPacketHandler>(*this, *m_link))
{
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtTableLink::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtTableLink::~KtTableLink()
{
    // First the handler, which refers to the link, then the link itself.
    m_packets.reset();
    delete m_link;
}

void KtTableLink::showTool()
{
    m_window.setVisible(true);
}

void KtTableLink::hideTool()
{
    m_window.hideTable();
}

void KtTableLink::quitTool()
{
    m_window.on_closeTable_slot();
}

void KtTableLink::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

TableWindowOptions toolTableWindowOptions()
{
    TableWindowOptions options;
    options.environment = toolTableEnvironment();
    options.closeIcon = QLatin1String(TSCommonResources::kCloseSvg);
    options.afterClose = &ToolProcess::quit;
    // The constructor makes the window the QObject parent, which later deletes the link object.
    options.attachLink = [](KtTables& window) { new KtTableLink(window); };
    return options;
}
