/*
 * Fits the shared panel out with this program's scaling, fonts and texts, and links it to the
 * board program through a socket. Received packets pass from the socket's signal to the packet
 * handler, which was given this window as its ToolCommands.
 */
#include "KtCalculator.h"

#include "KtTcpSocket.h"
#include "TSCommonResources.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QCursor>

namespace {

CalculatorPanel::Look toolCalculatorLook()
{
    CalculatorPanel::Look look;
    // The casts fix the int-to-int signature that Look's plain function pointers need.
    look.width = static_cast<int (*)(int)>(&scaleByWidth);
    look.height = static_cast<int (*)(int)>(&scaleByHeight);
    look.single = static_cast<int (*)(int)>(&scaleBySingle);
    look.font = [](const QFont& base, qreal pointSize) {
        scaledFont font(base);
        font.setPointSizeF(pointSize);
        return QFont(font);
    };
    look.keyFont = scaledFont(QStringLiteral("Arial"), 16, -1, false);
    look.keyHeightMargin = scaleByHeight(20);
    look.closePicture = QString::fromLatin1(TSCommonResources::kCloseSvg);
    look.errorText = KtCalculator::tr("####");
    return look;
}

} // namespace

KtCalculator::KtCalculator(QWidget* parent)
    : CalculatorPanel(toolCalculatorLook(), parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtCalculator::onReceivePacket_Slot);
    // Started last, so the handler exists and the signal is connected before a packet can arrive.
    m_link->start(QThread::InheritPriority);
}

KtCalculator::~KtCalculator()
{
    // The handler was given a reference to the link, so it goes first.
    m_packets.reset();
    delete m_link;
}

void KtCalculator::centreOnCursorScreen()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    const int side = scaleBySingle(kSide);
    // Adding the screen's origin keeps this right on a second screen; on a 1920 by 1080 screen at
    // 0,0 a side of 340 gives 790,370.
    move(screen.x() + (screen.width() - side) / 2, screen.y() + (screen.height() - side) / 2);
}

void KtCalculator::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtCalculator::closedByMark()
{
    ToolProcess::quit();
}
