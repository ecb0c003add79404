// The eleven configurable keyboard shortcuts of the "Shortcut" settings group, and the function
// shortcut map with its key-text dispatcher.

#include "mainwindow/MainWindow.h"

#include "pen/DrawingStateMgr.h"
#include "mainwindow/MainWindowLog.h"
#include "core/SettingsFiles.h"
#include "mainwindow/TavroCommandRunner.h"
#include "pen/TavroCommands.h"

#include "platform/Folders.h"
#include "platform/ProgramStarter.h"

#include "OptionIni.h"

#include <QSettings>
#include <QShortcut>

#include <iterator>

namespace {

// The touch-frame calibration program in the board program's folder; the name is the one it is
// shipped under.
constexpr char kCalibrationProgram[] = "touchscreen_dashboard-0.4.7.exe";

constexpr int kCalibrate = 0;   // no hotkey: DevCali starts the calibration program

namespace ShortcutOption = Vorin::Common::OptionIni;

// What each of the Option.ini shortcuts does, in their row order.
struct ShortcutAction
{
    int hotkey;
    QColor penColor;            // invalid: the pen colour stays
};

const ShortcutAction kShortcutActions[] = {
    {kCalibrate, {}},    // DevCali
    {4097, {}},          // previous page
    {4098, {}},          // next page
    {4099, {}},          // new white page
    {4113, Qt::black},   // the pen
    {4113, Qt::red},
    {4113, Qt::blue},
    {4105, {}},          // save
    {4106, {}},          // undo
    {4107, {}},          // the object eraser
    {4108, {}},          // desktop mode on or off
};
static_assert(std::size(kShortcutActions) == std::size(ShortcutOption::kBoardShortcuts));

constexpr int kToggleDesktopMode = 4108;
constexpr int kPreviousPage = 4097;
constexpr int kNextPage = 4098;

// Qt reads a text it does not know as the "unknown" key, which a key press that Qt cannot map
// produces too: such a text gives no key at all, so that its shortcut never fires.
QKeySequence keySequenceOf(const QString& text)
{
    const QKeySequence sequence(text);
    for (int i = 0; i < sequence.count(); ++i)
        if ((sequence[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return QKeySequence();
    return sequence;
}

QKeySequence readSequence(const QSettings& option, const char* key, const char* defaultKeys)
{
    const QString text = option.value(ShortcutOption::shortcutKey(key), QLatin1String(defaultKeys)).toString();
    const QKeySequence sequence = keySequenceOf(text);
    if (sequence.isEmpty() && !text.isEmpty())
        qCWarning(lcMainWindow).noquote() << "Option.ini" << ShortcutOption::shortcutKey(key) << "is no key sequence:" << text
                                          << "; that shortcut is off.";
    return sequence;
}

void startCalibration()
{
    qCDebug(lcMainWindow).noquote() << "cur exe path:" << QStringLiteral("\"%1\"").arg(Platform::programFolder());
    // A missing program or a refused elevation is not reported to the user.
    const Status started = Platform::programStarter().startElevated(QLatin1String(kCalibrationProgram));
    if (!started)
        qCDebug(lcMainWindow).noquote() << started.error();
    qCDebug(lcMainWindow) << "run calibrate exe.";
}

} // namespace

void MainWindow::reloadShortcuts()
{
    // Read afresh: the device server rewrites the file while the board runs, and a changed key
    // must take effect without a restart.
    const auto option = SettingsFiles::readOptionSettings();
    for (const ShortcutOption::BoardShortcut& entry : ShortcutOption::kBoardShortcuts) {
        const QKeySequence sequence = readSequence(*option, entry.name, entry.defaultKeys);
        const QString key = QLatin1String(entry.name);
        if (QShortcut* shortcut = m_configurableShortcuts.value(key, nullptr)) {
            shortcut->setKey(sequence);
            continue;
        }
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::onShortcutActivated);
        m_configurableShortcuts.insert(key, shortcut);
    }
}

QShortcut* MainWindow::configurableShortcut(const QString& key) const
{
    return m_configurableShortcuts.value(key, nullptr);
}

void MainWindow::onShortcutActivated()
{
    const QObject* activated = sender();
    for (int row = 0; row < ShortcutOption::kBoardShortcutCount; ++row) {
        if (activated != configurableShortcut(QLatin1String(ShortcutOption::kBoardShortcuts[row].name)))
            continue;
        const ShortcutAction& entry = kShortcutActions[row];
        if (entry.hotkey == kCalibrate) {
            startCalibration();
            return;
        }
        // The colour is set before the hotkey's conditions, and stays when the hotkey does nothing.
        if (entry.penColor.isValid())
            DrawingStateMgr::instance()->setPenColorNormal(entry.penColor);
        if (entry.hotkey == kToggleDesktopMode)
            qCDebug(lcMainWindow) << "VAVADAV_HOTKEY_ToggleDesktopMode...";
        // Page play holds every hotkey, but its pages are turned by the page keys, which a
        // presenter's remote sends, as by the pens' Previous and Next.
        if (isPagePlayActive() && (entry.hotkey == kPreviousPage || entry.hotkey == kNextPage)) {
            namespace Fn = Platform::BoardLink::FunctionName;
            TavroCommandRunner(*this, m_pApp).run(QLatin1String(entry.hotkey == kNextPage ? Fn::kNext : Fn::kPrevious));
            return;
        }
        on_handleHotkeyReceivedEvent_slot(entry.hotkey);
        return;
    }
}

void MainWindow::loadFunctionShortcutMap()
{
    m_functionShortcuts.clear();
    {
        const auto option = SettingsFiles::readOptionSettings();
        for (const TavroCommands::FunctionShortcut& entry : TavroCommands::kFunctionShortcuts) {
            const QKeySequence sequence = readSequence(*option, entry.name, entry.defaultKeys);
            // An unreadable key text gives an empty sequence, which no key press matches.
            if (!sequence.isEmpty())
                m_functionShortcuts.insert(sequence, QLatin1String(entry.name));
        }
    }
    reloadTavroColorLists();
}

void MainWindow::processTavroSignals(const QString& keyText)
{
    const QKeySequence sequence = keySequenceOf(keyText);
    const QString name = sequence.isEmpty() ? QString() : m_functionShortcuts.value(sequence);
    if (!name.isEmpty())
        TavroCommandRunner(*this, m_pApp).run(name);
}
