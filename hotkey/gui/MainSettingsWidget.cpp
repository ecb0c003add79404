#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerLog.h"
#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/gui/ControllerEvents.h"
#include "hotkey/gui/CopyDataMessageRecvWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"

#include "OptionIni.h"
#include "platform/messages/BoardFunctions.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QCoreApplication>
#include <QSettings>

namespace Link = Platform::BoardLink;

MainSettingsWidget::MainSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
    // The receiver before the devices: the board program starts this server whenever it cannot
    // find the receiver window.
    m_receiver = std::make_unique<CopyDataMessageRecvWidget>();
    m_receiver->resize(0, 0);
    connect(m_receiver.get(), &CopyDataMessageRecvWidget::receiveNativeEvent, this,
            &MainSettingsWidget::onReceiveNativeEvent, Qt::DirectConnection);
    m_receiver->hide();

    loadHotkeyConfigs();
    loadTavroForPPTConfigs();
    loadTavroMessageNo();
    loadTavroForCameraConfigs();

    m_sender = std::make_unique<SendMessageHelper>();
    initIWB();
}

MainSettingsWidget::~MainSettingsWidget()
{
    m_receiver.reset();
}

void MainSettingsWidget::initIWB()
{
    m_coordReceiver = new VrIWBCoordReceiver(this);
    m_fourPointFrame = VrIWBCoordReceiver4Points::instance();
}

int MainSettingsWidget::getFuncIdByFuncDesc(const QString& name) const
{
    return m_functionIds.value(name, Link::kNoBoardFunction);
}

void MainSettingsWidget::loadTavroMessageNo()
{
    m_functionIds.clear();
    for (const Link::BoardFunction& function : Link::kBoardFunctions)
        m_functionIds.insert(QLatin1String(function.name), function.number);
}

void MainSettingsWidget::loadHotkeyConfigs()
{
    m_tavroConfig.readBoardContext(*Vorin::Common::OptionIni::open());
}

void MainSettingsWidget::loadTavroForPPTConfigs()
{
    m_tavroConfig.readPresentationContext(*Vorin::Common::OptionIni::open());
}

void MainSettingsWidget::loadTavroForCameraConfigs()
{
    m_tavroConfig.readCameraContext(*Vorin::Common::OptionIni::open());
}

void MainSettingsWidget::onChangeLanguage()
{
    qCInfo(lcServer) << "MainSettingsWidget::onChangeLanguage: not built yet";
}

void MainSettingsWidget::onReceiveNativeEvent(const Platform::CopyDataMessage& message)
{
    qCDebug(lcServer) << "Receive WM_COPYDATA:" << message.wParam;
    const Result<qint32> command = Link::commandNumber(message);
    if (!command)
        return;
    switch (command.value()) {
    case Link::kCmdGetPenStatus:
        QCoreApplication::postEvent(this, new GetPenStatusCmdEvent);
        break;
    case Link::kCmdSprelworkConfigChanged:
        qCDebug(lcServer) << "SPrelworkCfgChanged cmd received";
        QCoreApplication::postEvent(this, new ShortcutChangedNotifyEvent);
        break;
    case Link::kCmdIWBEnableMouseFunc:
        qCDebug(lcServer) << "IWBEnableMouseFunc cmd received";
        if (m_coordReceiver)
            m_coordReceiver->enableMouseFunc();
        break;
    case Link::kCmdIWBDisableMouseFunc:
        qCDebug(lcServer) << "IWBDisableMouseFunc cmd received";
        if (m_coordReceiver)
            m_coordReceiver->disableMouseFunc();
        break;
    case Link::kCmdIsIWBConnected:
        qCDebug(lcServer) << "IWB_IsConnected cmd received";
        QCoreApplication::postEvent(this, new IsIWBConnectedNotifyEvent(ControllerEvent::kIsIWBConnected));
        break;
    case Link::kCmdIsIWB4PtConnected:
        qCDebug(lcServer) << "IWB4Pt_IsConnected cmd received";
        QCoreApplication::postEvent(this, new IsIWBConnectedNotifyEvent(ControllerEvent::kIsIWB4PtConnected));
        break;
    case Link::kCmdIWB4PtEnableMouseFunc:
        qCDebug(lcServer) << "IWBEnableMouseFunc cmd received";
        if (m_fourPointFrame)
            m_fourPointFrame->enableMouseFunc();
        break;
    case Link::kCmdIWB4PtDisableMouseFunc:
        qCDebug(lcServer) << "IWBDisableMouseFunc cmd received";
        if (m_fourPointFrame)
            m_fourPointFrame->disableMouseFunc();
        break;
    default:
        break;
    }
}

bool MainSettingsWidget::event(QEvent* event)
{
    switch (int(event->type())) {
    case ControllerEvent::kShortcutChanged:
        if (dynamic_cast<ShortcutChangedNotifyEvent*>(event)) {
            loadHotkeyConfigs();
            onChangeLanguage();
        }
        break;
    case ControllerEvent::kIsIWBConnected:
        m_sender->sendResult_IsIWBConnected(m_iwbConnected);
        break;
    case ControllerEvent::kIsIWB4PtConnected:
        m_sender->sendResult_IsIWB4PtConnected(m_iwb4PtConnected);
        break;
    case ControllerEvent::kGetPenStatus:
        if (m_fourPointFrame) {
            STPENSTATUSC status;
            if (m_fourPointFrame->getPenStatus(status) == 0)
                handleRecvPenStatus(status);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MainSettingsWidget::handleRecvPenStatus(STPENSTATUSC status)
{
    qCDebug(lcServer) << "receive pen status changed...";
    if (m_calibrationPage) {
        const QWidget* screen = m_calibrationPage->calibrateWidget();
        if (screen && screen->isVisible())
            return;
    }
    m_sender->sendResult_PenStatusChanged(status);
}
