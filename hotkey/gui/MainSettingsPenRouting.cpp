// The controller's routing of pen, pen-tray and receiver key presses, and the presentation
// functions by name. GUI thread: the presses come from the dongle's reports.
#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ForegroundProgram.h"
#include "hotkey/ImpressWindows.h"
#include "hotkey/InputSimulator.h"
#include "hotkey/MsPPTWrapper.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerLog.h"
#include "hotkey/gui/PenReceiverPage.h"
#include "hotkey/gui/SettingsTree.h"

#include "platform/ProgramWindows.h"
#include "platform/TouchKeyboard.h"
#include "platform/messages/BoardFunctions.h"

#include <QTimer>

namespace BF = Platform::BoardLink;

namespace {

// The board program gets the show-yourself hotkey this long after a press started it.
constexpr int kHotkeyShowDelayMs = 500;
// The window title is read as the desktop's 260-unit buffer holds it.
constexpr int kTitleLimit = 259;
constexpr int kReadyLimitMs = 1000;

// The fixed functions of the pen tray and the receiver's keys: type -> hotkey function.
struct FixedHotkey { int type; int function; };
constexpr FixedHotkey kFixedHotkeys[] = {
    {12, BF::kHotkeyEraserUp}, {13, BF::kHotkeyLaserUp}, {14, BF::kHotkeyEraserDown},
    {15, BF::kHotkeyLaserDown}, {16, BF::kHotkeyABSplitScreen}, {25, BF::kHotkeySave},
    {27, BF::kHotkeyDesktopMode},
};
constexpr int kScreenKeyboard = 28;
constexpr int kStartup = 29;
constexpr int kLockScreen = 30;

// One pen action: the pen, the Option.ini key of the board and camera contexts and of the
// presentation context (empty: none there), and the hardware test view's button (-1: none).
struct PenAction { int type; TavroConfig::Pen pen; const char* key; const char* presentationKey; int testButton; };
constexpr PenAction kPenActions[] = {
    {4, TavroConfig::PenA, TavroKey::kPenShortPress, TavroKey::kPenShortPress, 3},
    {5, TavroConfig::PenA, TavroKey::kUp, TavroKey::kPrevShortPress, 1},
    {6, TavroConfig::PenA, TavroKey::kDown, TavroKey::kNextShortPress, 2},
    {7, TavroConfig::PenA, TavroKey::kEraserLongPress, nullptr, -1},
    {9, TavroConfig::PenA, TavroKey::kEraserShortPress, TavroKey::kEraserShortPress, 0},
    {10, TavroConfig::PenA, TavroKey::kPenLongPress, nullptr, -1},
    {48, TavroConfig::PenA, TavroKey::kUpLongPress, TavroKey::kPrevLongPress, -1},
    {49, TavroConfig::PenA, TavroKey::kDownLongPress, TavroKey::kNextLongPress, -1},
    {17, TavroConfig::PenB, TavroKey::kPenShortPress, TavroKey::kPenShortPress, 3},
    {18, TavroConfig::PenB, TavroKey::kUp, TavroKey::kPrevShortPress, 1},
    {19, TavroConfig::PenB, TavroKey::kDown, TavroKey::kNextShortPress, 2},
    {20, TavroConfig::PenB, TavroKey::kEraserLongPress, nullptr, -1},
    {22, TavroConfig::PenB, TavroKey::kEraserShortPress, TavroKey::kEraserShortPress, 0},
    {23, TavroConfig::PenB, TavroKey::kPenLongPress, nullptr, -1},
    {52, TavroConfig::PenB, TavroKey::kUpLongPress, TavroKey::kPrevLongPress, -1},
    {53, TavroConfig::PenB, TavroKey::kDownLongPress, TavroKey::kNextLongPress, -1},
};

// The action of a type; null for a release or a type that is no pen action.
const PenAction* penActionOf(int type)
{
    for (const PenAction& action : kPenActions)
        if (action.type == type)
            return &action;
    return nullptr;
}

} // namespace

void MainSettingsWidget::handleTavroPenTrayButtonPressed(int type)
{
    Platform::WindowEntry front = Platform::programWindows().foregroundWindow();
    const ImpressWindows::Kind presentation = ImpressWindows::kindOf(front);
    front.title.truncate(kTitleLimit);
    front.className.truncate(kTitleLimit);

    for (const FixedHotkey& fixed : kFixedHotkeys) {
        if (fixed.type == type) {
            m_sender->sendResult_HotkeyFunc_Helper(fixed.function);
            return;
        }
    }
    switch (type) {
    case kScreenKeyboard:
        // What the shared showTabTip does; its header cannot meet the server's CommonUtils.
        Platform::touchKeyboard().toggle();
        return;
    case kStartup:
        if (CommonUtils::startMainProgram())
            QTimer::singleShot(kHotkeyShowDelayMs, this, &MainSettingsWidget::onHotkeyShowDelay);
        return;
    case kLockScreen:
        if (CommonUtils::isMainProgramRunning())
            m_sender->sendResult_HotkeyFunc_Helper(BF::kHotkeyLockScreen);
        else
            CommonUtils::lockWorkStation();
        return;
    default:
        break;
    }

    // The hardware test views see the short presses first; the press is routed on either way.
    if (const PenAction* action = penActionOf(type); action && action->testButton >= 0) {
        for (int id : {CPT_Tavro_Hardware, CPT_Halda2}) {
            auto* page = qobject_cast<PenReceiverPage*>(m_pages.value(id));
            if (page && page->isHardwareTestTabCurrent())
                page->onPenButtonPressed(action->pen, action->testButton);
        }
    }

    switch (classifyForegroundWindow(front.title, front.className, presentation)) {
    case ForegroundProgram::PowerPointEditing:
        if (!isPPTButtonBlocked(type))
            handleTavroPentryButtonPressed_PPT(true, false, type);
        return;
    case ForegroundProgram::PowerPointShow:
        if (!isPPTButtonBlocked(type))
            handleTavroPentryButtonPressed_PPT(false, true, type);
        return;
    case ForegroundProgram::Board:
        if (!isBoardButtonBlocked(type))
            handleTavroPentrayButtonPressed_Sprelwork(type);
        return;
    case ForegroundProgram::Camera:
        if (!isCameraButtonBlocked(type))
            handleTavroPentrayButtonPressed_SPCamera(type);
        return;
    case ForegroundProgram::Other:
        if (!isPPTButtonBlocked(type))
            handleTavroPentrayButtonPressed_OtherProgram(type);
        if (!isBoardButtonBlocked(type))
            handleTavroPentrayButtonPressed_Sprelwork(type);
        return;
    }
}

void MainSettingsWidget::handleTavroPentrayButtonPressed_Sprelwork(int type)
{
    if (const PenAction* action = penActionOf(type)) {
        const QString name = m_tavroConfig.function(TavroConfig::Context::Board, action->pen, action->key);
        m_sender->sendResult_TavroFunc(getFuncIdByFuncDesc(name));
    }
}

void MainSettingsWidget::handleTavroPentrayButtonPressed_SPCamera(int type)
{
    if (const PenAction* action = penActionOf(type)) {
        const QString name = m_tavroConfig.function(TavroConfig::Context::Camera, action->pen, action->key);
        m_sender->sendResult_TavroFuncForSPCamera(getFuncIdByFuncDesc(name));
    }
}

void MainSettingsWidget::handleTavroPentryButtonPressed_PPT(bool bPPTInWindowMode, bool bPPTInShowMode, int type)
{
    // Each presentation function decides itself whether it needs the slide show. The long presses
    // of the pen and eraser buttons have no presentation function here.
    Q_UNUSED(bPPTInWindowMode)
    Q_UNUSED(bPPTInShowMode)
    const PenAction* action = penActionOf(type);
    if (!action || !action->presentationKey)
        return;
    DoPPTFunctionByDesc(
        m_tavroConfig.function(TavroConfig::Context::Presentation, action->pen, action->presentationKey), action->pen);
}

void MainSettingsWidget::handleTavroPentrayButtonPressed_OtherProgram(int type)
{
    // Only the short presses of the pen and eraser buttons can type Enter into another program.
    const PenAction* action = penActionOf(type);
    if (!action || (action->testButton != 0 && action->testButton != 3))
        return;
    const QString name =
        m_tavroConfig.function(TavroConfig::Context::Presentation, action->pen, action->presentationKey);
    if (name == QLatin1String("Enter"))
        sendKeyCombination(Qt::NoModifier, Qt::Key_Enter);
}

void MainSettingsWidget::onHotkeyShowDelay()
{
    m_sender->sendResult_HotkeyFunc(BF::kHotkeyRestoreWindow);
}

void MainSettingsWidget::DoPPTFunctionByDesc(const QString& name, int pen)
{
    const QTime started = m_presentationClock();
    if (name == QLatin1String("SwitchColor")) {
        if (pen == TavroConfig::PenA || pen == TavroConfig::PenB) {
            const auto which = TavroConfig::Pen(pen);
            const QList<QColor>& colors = m_tavroConfig.presentationColors(which);
            int index = m_tavroConfig.colorIndex(which);
            if (index < 0 || index >= colors.size())
                index = 0;
            m_tavroConfig.setColorIndex(which, index);
            if (!colors.isEmpty()) {
                m_ppt->togglePenTool(colors.at(index));
                m_tavroConfig.setColorIndex(which, index + 1);
            }
        }
    } else if (name == QLatin1String("Eraser")) {
        m_ppt->eraserTool();
    } else if (name == QLatin1String("ClearSlide")) {
        m_ppt->clearSlide();
    } else if (name == QLatin1String("BlackScreen")) {
        m_ppt->blackSlide();
    } else if (name == QLatin1String("WhiteScreen")) {
        m_ppt->whiteSlide();
    } else if (name == QLatin1String("Browse")) {
        m_ppt->browseSlides();
    } else if (name == QLatin1String("ArrowPointer")) {
        m_ppt->cursorTool();
    } else if (name == QLatin1String("Enter")) {
        sendKeyCombination(Qt::NoModifier, Qt::Key_Enter);
    } else if (name == QLatin1String("LaserPointer")) {
        m_ppt->laserTool();
    } else if (name == QLatin1String("EnterSlideShow")) {
        m_ppt->enterSlideShow();
    } else if (name == QLatin1String("ExitSlideShow")) {
        m_ppt->exitSlideShow();
    } else if (name == QLatin1String("ZoomInSlide")) {
        m_ppt->zoomIn();
    } else if (name == QLatin1String("ZoomOutSlide")) {
        m_ppt->zoomOut();
    } else if (name == QLatin1String("PreviousSlide")) {
        if (m_ppt->currentInSlideShow())
            m_ppt->previousSlideShow();
        else
            m_ppt->previousSlide();
    } else if (name == QLatin1String("NextSlide")) {
        if (m_ppt->currentInSlideShow())
            m_ppt->nextSlideShow();
        else
            m_ppt->nextSlide();
    }

    // A slow automation call means the presentation program is not ready; the next quick one
    // tells the user it is.
    if (started.msecsTo(m_presentationClock()) > kReadyLimitMs) {
        m_pptReady = false;
    } else if (!m_pptReady) {
        m_pptReady = true;
        onPPTIsReady();
    }
}
