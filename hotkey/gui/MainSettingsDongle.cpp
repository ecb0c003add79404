// The controller's half of the pen dongle: its connection changes, its reports, and the requests
// of the two pen hardware pages. GUI thread; the reports arrive during the dongle's receiveData.
#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/TavroDongleProtocol.h"
#include "hotkey/VrUsbHidWrapper.h"
#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/SettingsTree.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/Tavrotray2Widget.h"

#include <QByteArray>
#include <QTimer>

#include <algorithm>

namespace {

// After a connection: start receiving keys at 100 ms, ask for the information again at 300 ms.
constexpr int kStartReceiveKeyDelayMs = 100;
constexpr int kSecondInfoDelayMs = 300;
// How long a request of the connection waits for the one before it to be written: the dongle
// takes one report at a time, and a request refused for that would be lost (a dongle that was
// never told to start receiving keys leaves the pen buttons dead).
constexpr int kConnectionWriteWaitMs = 500;

// The pending requests of a hardware page.
enum PendingRequest { PendingNone = 0, PendingSetChannel = 1, PendingMatchPen = 2, PendingCancelMatch = 3 };
// Index of each page's pending request.
constexpr int kHardwarePage = 0;
constexpr int kTray2Page = 1;

} // namespace

bool MainSettingsWidget::sendDongleCommand(int (*builder)(uchar**))
{
    uchar* command = nullptr;
    const int length = builder(&command);
    return m_dongle && m_dongle->SendData(command, uint(length));
}

void MainSettingsWidget::requestReceiverInfo(int id)
{
    m_bResettingMyself = true;
    qCDebug(lcServer) << "send get info: 0xba 0xaa 0xbb";
    if (sendDongleCommand(buildGetInfoCmd))
        return;
    if (auto* page = qobject_cast<PenReceiverPage*>(m_pages.value(id)))
        page->setReceiverInfo(nullptr);
}

void MainSettingsWidget::handleMyDeviceConnectionChanged(bool connected)
{
    m_dongleConnected = connected;
    for (int id : {CPT_Tavro_Hardware, CPT_Halda2})
        if (auto* page = qobject_cast<PenReceiverPage*>(m_pages.value(id)))
            page->updateConnectionState();
    if (connected) {
        sendDongleCommand(buildGetInfoCmd);
        QTimer::singleShot(kStartReceiveKeyDelayMs, this, &MainSettingsWidget::sendData1OnTavroConnection);
        QTimer::singleShot(kSecondInfoDelayMs, this, &MainSettingsWidget::sendData2OnTavroConnection);
        return;
    }
    if (!m_bInit)
        showTrayMessage(tr("Pentray/Dongle was Disconnected"), Server::kConnectionMessageMs);
    // The dongle is still open while its leaving is told, so the question goes to it; a page that
    // gets no answer shows the dongle as gone.
    if (m_currentPageId == CPT_Tavro_Hardware || m_currentPageId == CPT_Halda2)
        requestReceiverInfo(m_currentPageId);
}

void MainSettingsWidget::sendData1OnTavroConnection()
{
    if (m_dongle)
        m_dongle->waitForSendDone(kConnectionWriteWaitMs);
    qCDebug(lcServer) << "send start receiveKey: 0xba 0xaa 0xff";
    sendDongleCommand(buildStartReceiveKeyCmd);
}

void MainSettingsWidget::sendData2OnTavroConnection()
{
    if (m_dongle)
        m_dongle->waitForSendDone(kConnectionWriteWaitMs);
    qCDebug(lcServer) << "send get info: 0xba 0xaa 0xbb";
    sendDongleCommand(buildGetInfoCmd);
}

void MainSettingsWidget::onTavroInfoRefresh()
{
    m_bResettingMyself = true;
    qCDebug(lcServer) << "send get info: 0xba 0xaa 0xbb";
    sendDongleCommand(buildGetInfoCmd);
}

void MainSettingsWidget::onConnectionNeeded(bool* connected)
{
    if (connected)
        *connected = m_dongleConnected;
}

namespace {

// Which page's pending request a page signal sets: the pen-tray 2 page's or the hardware page's.
int pendingIndexOf(QObject* sender)
{
    if (qobject_cast<Tavrotray2Widget*>(sender))
        return kTray2Page;
    if (qobject_cast<TavroHardwareWidget*>(sender))
        return kHardwarePage;
    return -1;
}

} // namespace

void MainSettingsWidget::onChannelSet(int channel, bool* sent)
{
    const int index = pendingIndexOf(sender());
    if (index >= 0)
        m_pendingHardwareOperation[index] = PendingSetChannel;
    uchar* command = nullptr;
    const int length = buildSetParameterCmd(0, (channel - 1) & 0xFF, &command);
    const bool ok = m_dongle && m_dongle->SendData(command, uint(length));
    if (sent)
        *sent = ok;
}

void MainSettingsWidget::onMatchPen(int penType, bool* sent)
{
    const int index = pendingIndexOf(sender());
    if (index >= 0)
        m_pendingHardwareOperation[index] = PendingMatchPen;
    bool ok = false;
    if (penType == 1)
        ok = sendDongleCommand(buildMatchPenACmd);
    else if (penType == 2)
        ok = sendDongleCommand(buildMatchPenBCmd);
    if (sent)
        *sent = ok;
}

void MainSettingsWidget::onCancelMatchPen(int penType, bool* sent)
{
    const int index = pendingIndexOf(sender());
    if (index >= 0)
        m_pendingHardwareOperation[index] = PendingCancelMatch;
    bool ok = false;
    if (penType == 1)
        ok = sendDongleCommand(buildCancelMatchPenACmd);
    else if (penType == 2)
        ok = sendDongleCommand(buildCancelMatchPenBCmd);
    if (sent)
        *sent = ok;
}

bool MainSettingsWidget::isCalibrationScreenShown() const
{
    const auto* calibration = qobject_cast<IWBDevCaliWidget*>(m_pages.value(CPT_IWBDevCali));
    const CalibrateWidget* screen = calibration ? calibration->calibrateWidget() : nullptr;
    return screen && screen->isVisible();
}

namespace {

// The result calls of the two hardware pages.
void deliverTo(PenReceiverPage* page, int& pending, bool succeeded, const uchar* report)
{
    if (!page || !page->isVisible())
        return;   // a result for a hidden page is dropped; its request stays pending
    switch (pending) {
    case PendingSetChannel:
        qCDebug(lcServer) << (succeeded ? "Set Channel NO. Succeeded......." : "Set Channel NO. failed.......");
        page->onSetChannelResult(succeeded);
        pending = PendingNone;
        break;
    case PendingMatchPen:
        // A failure, or a success that does not confirm the match, leaves the match waiting.
        if (succeeded && report[2] == 1) {
            qCDebug(lcServer) << "Match Pen ID Succeeded.......";
            page->onMatchPenOK();
            pending = PendingNone;
        }
        break;
    case PendingCancelMatch:
        qCDebug(lcServer) << (succeeded ? "Cancel Match Pen ID Succeeded......." : "Cancel Match Pen ID failed.......");
        page->onCancelMatchPenResult(succeeded);
        pending = PendingNone;
        break;
    default:
        break;
    }
}

} // namespace

void MainSettingsWidget::deliverRequestResult(int pageIndex, QWidget* page, bool succeeded, const uchar* report)
{
    deliverTo(qobject_cast<PenReceiverPage*>(page), m_pendingHardwareOperation[pageIndex], succeeded, report);
}

void MainSettingsWidget::handleMyDeviceReceiveData(uchar* data, uint length)
{
    // A pen button pressed while the frame is calibrated is for nobody.
    const auto* calibration = qobject_cast<IWBDevCaliWidget*>(m_pages.value(CPT_IWBDevCali));
    if (calibration && calibration->calibrating)
        return;
    // Short reports read as zeros past their end, as the device's own reports do.
    uchar report[kDongleReportLength] = {};
    std::copy_n(data, std::min<uint>(length, kDongleReportLength), report);
    if (report[0] != kDongleReportMark)
        return;
    switch (report[1]) {
    case DongleRequestFailed:
        qCDebug(lcServer) << "Match Pen ID Failed........";
        deliverRequestResult(kHardwarePage, m_pages.value(CPT_Tavro_Hardware), false, report);
        deliverRequestResult(kTray2Page, m_pages.value(CPT_Halda2), false, report);
        break;
    case DongleRequestSucceeded:
        deliverRequestResult(kHardwarePage, m_pages.value(CPT_Tavro_Hardware), true, report);
        deliverRequestResult(kTray2Page, m_pages.value(CPT_Halda2), true, report);
        break;
    case DongleButtonPressed:
        handleTavroPenTrayButtonPressed(report[3]);
        break;
    case DongleReceiverInfo:
        handleReceiverInfo(report);
        break;
    default:
        break;
    }
}

void MainSettingsWidget::handleReceiverInfo(const uchar* report)
{
    const QByteArray record(reinterpret_cast<const char*>(report), kReceiverInfoLength);
    const int type = report[kReceiverTypeByte];
    QString announcement;
    switch (type) {
    case ReceiverDongle:
        qCDebug(lcServer) << "Receiver Type [Dongle]";
        if (m_currentPageId == CPT_Tavro_Hardware) {
            if (auto* page = qobject_cast<TavroHardwareWidget*>(m_pages.value(CPT_Tavro_Hardware)))
                page->setReceiverInfo(&record);
        }
        announcement = tr("Dongle was Connected");
        break;
    case ReceiverHalda1:
        qCDebug(lcServer) << "Receiver Type [Halda1]";
        announcement = tr("Halda1 was Connected");
        break;
    case ReceiverHalda2:
        qCDebug(lcServer) << "Receiver Type [Halda2]";
        if (m_currentPageId == CPT_Halda2) {
            if (auto* page = qobject_cast<Tavrotray2Widget*>(m_pages.value(CPT_Halda2)))
                page->setReceiverInfo(&record);
        }
        announcement = tr("Halda2 was Connected");
        break;
    case ReceiverTavro:
        qCDebug(lcServer) << "Receiver Type [Tavro]";
        announcement = tr("Tavro was Connected");
        break;
    default:
        return;
    }
    const bool logSteps = type == ReceiverDongle;
    if (m_bInit) {
        m_bInit = false;
        if (logSteps)
            qCDebug(lcServer) << "set m_bInit = false";
        m_bResettingMyself = false;
    } else if (m_bResettingMyself) {
        m_bResettingMyself = false;
        if (logSteps)
            qCDebug(lcServer) << "set m_bResettingMyself = false";
    } else {
        if (logSteps)
            qCDebug(lcServer) << "both m_bInit & m_bResettingMyself = false";
        showTrayMessage(announcement, Server::kConnectionMessageMs);
    }
}
