#include "hotkey/gui/IWBVirtualMouseWidget.h"

#include "hotkey/ServerLog.h"

IWBVirtualMouseWidget::IWBVirtualMouseWidget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "IWBVirtualMouseWidget: not built yet";
}

IWBVirtualMouseWidget::~IWBVirtualMouseWidget() = default;

void IWBVirtualMouseWidget::setShowOptions(bool coordinates, bool moves, bool cover)
{
    if (coordinates == m_showCoordinates && moves == m_showMoves && cover == m_showCover)
        return;
    m_showCoordinates = coordinates;
    m_showMoves = moves;
    m_showCover = cover;
    emit onShowOptionChanged();
}

void IWBVirtualMouseWidget::handleMyDeviceConnectionChanged(bool connected)
{
    m_connected = connected;
    qCInfo(lcServer) << "IWBVirtualMouseWidget::handleMyDeviceConnectionChanged: not built yet";
}

void IWBVirtualMouseWidget::appendText(const QString& text)
{
    if (!text.isEmpty())
        m_lines.append(text);
}
