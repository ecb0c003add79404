// The controller's handling of the touch frames' reports: the coordinate receiver's contact sizes
// and the four-point frame's touches as touch points for the board program, the four-point frame's
// readiness, and the pen-tray status of the frames.

#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/FrameCommand.h"
#include "hotkey/HotKeyInfo.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerLog.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/SettingsTree.h"

#include "ToolScreen.h"

#include <algorithm>
#include <cstring>

namespace {

// The coordinate receiver's cover reports: up to ten records of 5 bytes from byte 1, their number
// in byte 61, and the end mark AA AB.
constexpr int kCoverReportLength = 64;
constexpr int kCoverRecordLength = 5;
constexpr int kMaxCoverRecords = 10;
constexpr int kCoverCountAt = 61;
// What the coordinate receiver's records carry in the seventh field (its touch flags).
constexpr qint32 kCoverTouchFlags = 0x57;

// The four-point frame's touch reports: six contact records of 10 bytes from byte 1.
constexpr int kContactRecords = 6;
constexpr int kContactRecordLength = 10;

enum FrameTouchState { FrameTouchDown = 1, FrameTouchMove = 2, FrameTouchUp = 3 };

QString touchStateName(int state)
{
    return state == FrameTouchDown ? QStringLiteral("Down") : state == FrameTouchUp ? QStringLiteral("Up") : QStringLiteral("Move");
}

} // namespace

IWBVirtualMouseWidget* MainSettingsWidget::shownVirtualMousePage() const
{
    auto* page = qobject_cast<IWBVirtualMouseWidget*>(m_pages.value(CPT_VirtualMouse));
    return page && page->isVisible() ? page : nullptr;
}

void MainSettingsWidget::handleIWBReceiveCoordData(uchar* data, uint length)
{
    if (!m_iwbConnected || length < uint(kCoverReportLength))
        return;
    if (data[62] != 0xAA || data[63] != 0xAB)
        return;
    // Only bytes 1-50 carry records, whatever count the frame puts in byte 61.
    const int count = std::min(int(data[kCoverCountAt]), kMaxCoverRecords);
    for (int i = 0; i < count; ++i) {
        const uchar* record = data + 1 + kCoverRecordLength * i;
        IWBPoint point;
        point.id = record[0];
        point.width = littleEndian16(record + 1);
        point.height = littleEndian16(record + 3);
        point.reserved = kCoverTouchFlags;
        qCDebug(lcServer) << "tCnt,id,coverWidth,coverHeight,touchFlags:" << count << point.id << point.width
                          << point.height << point.reserved;
        if (IWBVirtualMouseWidget* page = shownVirtualMousePage())
            page->appendText(QStringLiteral("id, width, height:%1,%2,%3").arg(point.id).arg(point.width).arg(point.height));
        m_sender->sendResult_Point(point);
    }
}

void MainSettingsWidget::handleIWB4PointsReceiveCoordData(uchar* data, uint length)
{
    if (!m_iwb4PtConnected)
        return;
    // The records lie within bytes 1-60; a report shorter than that reads as zeros past its end.
    uchar report[1 + kContactRecords * kContactRecordLength] = {};
    std::memcpy(report, data, std::min(size_t(length), sizeof report));
    if (report[0] != 0xFD)
        return;
    IWB4PtContactRecord records[kContactRecords];
    int count = 0;
    for (; count < kContactRecords; ++count) {
        std::memcpy(records[count].bytes, report + 1 + kContactRecordLength * count, kContactRecordLength);
        if (isEmptyPointRecord(records[count]))
            break;
    }
    for (int i = 0; i < count; ++i) {
        const uchar* record = records[i].bytes;
        IWBPoint point;
        point.id = record[1];
        point.x = littleEndian16(record + 2);
        point.y = littleEndian16(record + 4);
        point.width = littleEndian16(record + 6);
        point.height = littleEndian16(record + 8);
        if (record[0] == 0) {
            point.state = FrameTouchUp;
            m_contacts.remove(point.id);
            m_lastSentPoints.remove(point.id);
        } else if (!m_contacts.contains(point.id)) {
            point.state = FrameTouchDown;
            m_contacts.insert(point.id, true);
        } else {
            point.state = FrameTouchMove;
            bool& fresh = m_contacts[point.id];
            // The first report after the down is a move even when the contact stayed put.
            if (!fresh) {
                const auto last = m_lastSentPoints.constFind(point.id);
                if (last != m_lastSentPoints.constEnd() && last->x == point.x && last->y == point.y) {
                    qCDebug(lcServer) << point.id << "the same";
                    continue;
                }
            }
            fresh = false;
            m_lastSentPoints.insert(point.id, point);
        }
        m_sender->sendResult_4PtPoint(point);
        qCDebug(lcServer).noquote() << point.id << QStringLiteral("\"0x%1 \"").arg(point.id, 2, 16, QLatin1Char('0'))
                                    << touchStateName(point.state);
        if (IWBVirtualMouseWidget* page = shownVirtualMousePage())
            logTouchOnPage(page, point);
    }
}

void MainSettingsWidget::logTouchOnPage(IWBVirtualMouseWidget* page, const IWBPoint& point)
{
    const QRect screen = ToolScreen::primaryAvailableGeometry();
    QString ids;
    for (auto it = m_contacts.constBegin(); it != m_contacts.constEnd(); ++it)
        ids += QString::number(it.key()) + QLatin1Char(' ');
    if (m_showCoordinates) {
        QString line;
        if (point.state != FrameTouchMove || m_showMoves) {
            line = QStringLiteral("%1: Id-%2, (%3; %4)[(%5,%6)], %7 (%8)")
                       .arg(m_touchLogLine)
                       .arg(point.id)
                       .arg(point.x)
                       .arg(point.y)
                       .arg(int(screen.width() * point.x / kFrameTouchRange))
                       .arg(int(screen.height() * point.y / kFrameTouchRange))
                       .arg(touchStateName(point.state), ids);
        }
        // Counted also when a move is left out.
        ++m_touchLogLine;
        page->appendText(line);
    }
    if (m_showCover) {
        page->appendText(QStringLiteral("%1: Id-%2, w:%3, h:%4")
                             .arg(m_touchLogLine)
                             .arg(point.id)
                             .arg(point.width)
                             .arg(point.height));
    }
}

void MainSettingsWidget::handleIWBDeviceReadyChanged(bool ready)
{
    if (!ready)
        return;
    // The zones are given in lamps: a frame that does not answer keeps the counts it had.
    int x = 0;
    int y = 0;
    if (m_fourPointFrame->getLampNumber(x, y) == 0) {
        lampCounts().x = x;
        lampCounts().y = y;
    }
    qCInfo(lcServer).noquote() << QStringLiteral("灯管数:") << lampCounts().x << lampCounts().y;
    loadAndApplyIWBHotkeyConfigs(false);
}

void MainSettingsWidget::handleRecvPenStatus(STPENSTATUSC status)
{
    qCDebug(lcServer) << "receive pen status changed...";
    // Lifting a pen to calibrate is no pen for the board.
    if (isCalibrationScreenShown())
        return;
    m_sender->sendResult_PenStatusChanged(status);
}
