/*
 * Joins a classroom window to the board's link: packets arriving on the socket go to the packet
 * handler, which works on the window's commands, and pictures leave over the same socket. A
 * separate function fills the shared classroom services with the tool program's own.
 */
#include "ToolWindowLinkClient.h"

#include "KtMessageBox.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "KtTimeMsgBox.h"
#include "TSCommonLog.h"
#include "ToolPacketHandler.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"
#include "ToolScale.h"

#include <QCoreApplication>
#include <QMessageBox>

// The handler takes references to the commands and the socket, so both members must stay declared
// before it.
ToolWindowLinkClient::ToolWindowLinkClient(std::unique_ptr<ToolCommands> commands)
    : m_commands(std::move(commands))
    , m_socket(new KtTcpSocket)
    , m_packets(std::make_unique<ToolPacketHandler>(*m_commands, *m_socket))
{
    // Connected before the start, so that no early packet is lost.
    QObject::connect(m_socket, &KtTcpSocket::onReceivePacket_Signal, m_socket,
                     [this](const QByteArray& payload) { handlePacket(payload); });
    m_socket->start(QThread::InheritPriority);
}

ToolWindowLinkClient::~ToolWindowLinkClient()
{
    // The handler goes before the socket it refers to; m_commands follows when the members are
    // destroyed.
    m_packets.reset();
    delete m_socket;
}

void ToolWindowLinkClient::handlePacket(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void ToolWindowLinkClient::sendPicture(const QImage& picture)
{
    const Result<QString> sent = ToolPictureHandOver::sendPicture(picture, *m_socket);
    if (!sent)
        qCWarning(lcTSCommon).noquote() << "picture for the board not sent:" << sent.error();
}

void installToolClassroomServices()
{
    Vorin::Common::ClassroomServices& services = Vorin::Common::classroomServices();
    services.rule = toolScreenRule();
    services.svg = [](const QString& path, const QSize& size) {
        return KtSvgTransformPng::instance()->toPixmap(path, size);
    };
    services.tell = [](const QString& text, QWidget* parent) {
        KtMessageBox::showModal(text, QCoreApplication::translate("KtChosePeopleSetting", "Tips"), 4, parent);
    };
    // Only Yes counts as agreement; each other result of the box gives false.
    services.ask = [](const QString& question) {
        return KtMessageBox::showModal(question, QCoreApplication::translate("KtChosePeopleSetting", "Tips"), 0)
            == QMessageBox::Yes;
    };
    services.bubble = [](const QString& text) { KtTimeMsgBox::instance()->showMessage(text, -1000, -1000); };
    services.quit = [] { ToolProcess::quit(); };
}
