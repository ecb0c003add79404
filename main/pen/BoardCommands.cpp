/*
 * Turns the outside inputs of the board (pen buttons, hotkeys, key downs, the pen tray and the
 * configurable shortcuts) into changes of the tool state and calls on the host. Pen buttons and
 * function shortcuts end in runFunction, which works by name; optical keys and most configurable
 * shortcuts hand a hotkey number to the host, and runHotkey looks such a number up and tests its
 * conditions. The tool state m_tools is shared by all of these routes: a step writes the tool and
 * its kind first and then has the host apply them. The maps and shortcuts are empty until their
 * load methods have run, and those read Option.ini afresh at each call.
 */
#include "pen/BoardCommands.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/IBoardWindow.h"
#include "core/IPagePlay.h"
#include "core/IPages.h"
#include "core/IPopups.h"
#include "core/ProgramFlags.h"
#include "core/QUIControls.h"
#include "core/SettingsFiles.h"
#include "pen/DrawingStateMgr.h"
#include "pen/IBoardCommandHost.h"
#include "pen/InkLog.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "pen/PenTrayConstants.h"
#include "pen/PenWidthStep.h"
#include "pen/TavroCommands.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/UndoService.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "OptionIni.h"
#include "platform/Folders.h"
#include "platform/KeyHook.h"
#include "platform/ProgramStarter.h"
#include "platform/VirtualKeys.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <iterator>

namespace {

constexpr auto kMainBoard = Q_CANVAS_ENUM::SceneDisplay_Main;

int toolId(QUIControls control)
{
    return static_cast<int>(control);
}

// A missing application or a missing page play counts as not active, so callers need no null tests
// of their own.
bool pagePlayActive(IApplication* app)
{
    IPagePlay* play = app ? app->getPagePlay() : nullptr;
    return play && play->isPagePlayActive();
}

// m11 is the horizontal scale of the board's transform. Without a board the factor is 1, which
// leaves a width as it is.
qreal mainBoardScale(IApplication* app)
{
    Board* board = app ? app->getBoard() : nullptr;
    return board ? board->transform().m11() : 1.0;
}

// ---------------------------------------------------------------------------------------------
// Hotkeys

// What a hotkey needs before it acts. Shown: the main window is visible (it is hidden while
// desktop mode is in front). Free: no modal dialog or capture overlay has set the program's flag.
enum HotkeyCondition : unsigned {
    // The bits are combined with | and all that are set must hold: Shown | Free | Modified is 1 +
    // 2 + 4 = 7 and asks for three things. Zero asks for nothing.
    NoCondition = 0,
    Shown = 1u << 0,
    Free = 1u << 1,
    Modified = 1u << 2,          // the document has unsaved changes
    NoCaptureOverlay = 1u << 3,  // neither capture overlay of the capture popup is up
    Minimized = 1u << 4,
};

// Shape 16 of the board record is the shapes popup's shape recognition; tool 6 of the centre
// toolbar is its select button.
constexpr int kShapeRecognition = 16;
constexpr int kSelectTool = 6;

// The optical frame's hotkeys come as Ctrl+Shift with F13 ... F29.
struct OpticalKey
{
    quint8 virtualKey;
    int hotkey;
    const char* name;  // the keys without a Windows name are logged as the frame types them
};

// The first twelve rows run in step, 0x7C + n giving 4097 + n: 0x80 is n = 4 and gives 4101. From
// 0x88 on the numbers jump, so the table has to be searched and cannot be replaced by a sum.
const OpticalKey kOpticalKeys[] = {
    {0x7C, 4097, nullptr}, {0x7D, 4098, nullptr}, {0x7E, 4099, nullptr}, {0x7F, 4100, nullptr},
    {0x80, 4101, nullptr}, {0x81, 4102, nullptr}, {0x82, 4103, nullptr}, {0x83, 4104, nullptr},
    {0x84, 4105, nullptr}, {0x85, 4106, nullptr}, {0x86, 4107, nullptr}, {0x87, 4108, nullptr},
    {0x88, 4597, "VK_F25"}, {0x89, 4115, "VK_F26"}, {0x8A, 4599, "VK_F27"},
    // 4600 has no command: the key is taken and nothing happens.
    {0x8B, 4600, "VK_F28"}, {0x8C, 4110, "VK_F29"},
};

// Changes the state alone. The caller still has to call applyPens, after any further change such
// as the width.
void setPenKind(IDrawingTools& tools, int kind)
{
    tools.setToolNormal(DrawingTool::Pens);
    tools.setPenTypeNormal(kind);
}

// Closes the drawing popups and leaves the others open, where closePopups, used by the pen-button
// functions, closes all.
void dropDrawingPopups(IApplication* app)
{
    if (IPopups* popups = app ? app->getPopups() : nullptr)
        popups->showSecondWidget(IPopups::PopupDropDrawing, false);
}

// Keeps the window's key downs hooked: the native window is made only when the window is first
// shown (or its id asked for), and made anew when its flags change.
class KeyDownHookKeeper : public QObject
{
public:
    // The window is the parent and deletes the keeper, so nobody has to hold a pointer to it.
    KeyDownHookKeeper(QWidget* window, BoardCommands* commands)
        : QObject(window)
        , m_window(window)
        , m_commands(commands)
    {
        window->installEventFilter(this);
        // The native window may exist already, in which case no event would come to announce it.
        hookWhenMade();
    }

    // Merely listens: returning false lets the window handle each event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            hookWhenMade();
        return false;
    }

private:
    void hookWhenMade()
    {
        // Null until the native window is made. A handle that is already hooked is skipped,
        // because Show comes each time the window is shown again.
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle == m_hooked)
            return;
        // A QPointer turns null when its QWindow is deleted, so a new native window that happens
        // to get the old address is still taken as new and hooked.
        m_hooked = handle;
        // The hook belongs to the native window and may outlive the commands. Once they are gone
        // the callback answers false, which leaves the key to others.
        QPointer<BoardCommands> commands(m_commands);
        Platform::keyHook().hookKeyDowns(handle, [commands](quint8 key) {
            return commands && commands->handleKeyDown(key);
        });
    }

    QWidget* m_window;
    BoardCommands* m_commands;
    QPointer<QWindow> m_hooked;
};

// ---------------------------------------------------------------------------------------------
// The pen tray

namespace Tray = Vorin::Common::OptionIni;

enum class TrayTool { Pen, Eraser, Laser };

struct TraySlot
{
    // The Option.ini switch of this slot, read in applyPenStatus each time the slot's tool is
    // about to be taken.
    const char* key;
    TrayTool tool;
    QRgb penColour;  // pens only; the laser pen keeps its own colour
};

// In tray order: slot 1 is kTraySlots[0].
const TraySlot kTraySlots[PenTray::kSlotCount] = {
    {Tray::kPenBlackKey, TrayTool::Pen, qRgb(0, 0, 0)},
    {Tray::kPenRedKey, TrayTool::Pen, qRgb(255, 0, 0)},
    {Tray::kPenGreenKey, TrayTool::Pen, qRgb(0, 255, 0)},
    {Tray::kPenBlueKey, TrayTool::Pen, qRgb(0, 0, 255)},
    {Tray::kEraserKey, TrayTool::Eraser, 0},
    {Tray::kPointerKey, TrayTool::Laser, 0},
};
// Slots count from 1, so slot 5 is index 4 in kTraySlots and in a status record. Both constants
// must follow the order of the table above.
constexpr int kEraserSlot = 5;
constexpr int kPointerSlot = 6;

// One slot in any other state is enough for false, not just one that is picked up.
bool allPutDown(const STPENSTATUSC& status)
{
    for (qint32 state : status.status)
        if (state != PenTray::kPutDown)
            return false;
    return true;
}

// The slot (1 to 6) whose tool the board should use, or 0 to leave the board as it is: the slot in
// use while its tool is still lifted, else the first lifted one.
int liftedSlot(const STPENSTATUSC& status, int current)
{
    // Several tools may be lifted at once. With slots 2 and 4 lifted and 4 in use the result is 0
    // and the board keeps 4; once 4 is put down, the loop below finds 2. A current of 0, no slot
    // in use, skips this test.
    if (current >= 1 && current <= PenTray::kSlotCount && status.status[current - 1] == PenTray::kPickedUp)
        return 0;
    // The lowest number wins, since a status record does not tell which tool was lifted first.
    for (int slot = 1; slot <= PenTray::kSlotCount; ++slot)
        if (status.status[slot - 1] == PenTray::kPickedUp)
            return slot;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The configurable shortcuts

// The touch-frame calibration program in the board program's folder; the name is the one it is
// shipped under.
constexpr char kCalibrationProgram[] = "touchscreen_dashboard-0.4.7.exe";
// Tested in onShortcutActivated before anything is handed to the host, so this number never goes
// out as a hotkey.
constexpr int kCalibrate = 0;   // no hotkey: DevCali starts the calibration program

namespace ShortcutOption = Vorin::Common::OptionIni;

// What each of the Option.ini shortcuts does, in their row order.
struct ShortcutAction
{
    int hotkey;
    QColor penColor;            // invalid: the pen colour stays
};

// Paired by position with kBoardShortcuts: onShortcutActivated finds a row there and uses the same
// index here. Three rows share 4113 and differ in nothing but the colour, which is why the hotkey
// alone cannot stand for a row.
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
// Catches a row added to one table alone. Two rows that changed places in one of them would still
// compile, so the order has to be kept by hand.
static_assert(std::size(kShortcutActions) == std::size(ShortcutOption::kBoardShortcuts));

// These three repeat numbers of the table above and of findHotkey, and have to change together
// with them.
constexpr int kToggleDesktopMode = 4108;
constexpr int kPreviousPage = 4097;
constexpr int kNextPage = 4098;

// Qt reads a text it does not know as the "unknown" key, which a key press that Qt cannot map
// produces too: such a text gives no key at all, so that its shortcut never fires.
QKeySequence keySequenceOf(const QString& text)
{
    // A sequence can hold several key presses in a row. The modifiers are masked off first, so
    // that an unknown key is found behind Ctrl or Shift too; one such key voids the whole
    // sequence.
    const QKeySequence sequence(text);
    for (int i = 0; i < sequence.count(); ++i)
        if ((sequence[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return QKeySequence();
    return sequence;
}

// The default counts only when the entry is absent. An entry that is there but blank gives an
// empty sequence without a warning, which is how a shortcut is turned off on purpose; text that
// cannot be read turns it off with one.
QKeySequence readSequence(const QSettings& option, const char* key, const char* defaultKeys)
{
    const QString text = option.value(ShortcutOption::shortcutKey(key), QLatin1String(defaultKeys)).toString();
    const QKeySequence sequence = keySequenceOf(text);
    if (sequence.isEmpty() && !text.isEmpty())
        qCWarning(lcInk).noquote() << "Option.ini" << ShortcutOption::shortcutKey(key) << "is no key sequence:" << text
                                   << "; that shortcut is off.";
    return sequence;
}

// Started elevated and not waited for here. A failure goes to the log, and the last log line is
// written in either case.
void startCalibration()
{
    qCDebug(lcInk).noquote() << "cur exe path:" << QStringLiteral("\"%1\"").arg(Platform::programFolder());
    // A missing program or a refused elevation is not reported to the user.
    const Status started = Platform::programStarter().startElevated(QLatin1String(kCalibrationProgram));
    if (!started)
        qCDebug(lcInk).noquote() << started.error();
    qCDebug(lcInk) << "run calibrate exe.";
}

} // namespace

// m_tools is a reference and is bound once: to the application's tools if it has them, else to the
// shared DrawingStateMgr. The application may be null, which is why the methods test m_pApp before
// each use.
BoardCommands::BoardCommands(IBoardCommandHost& host, IApplication* app)
    : m_host(host)
    , m_pApp(app)
    , m_tools(app && app->getDrawingTools() ? *app->getDrawingTools() : *DrawingStateMgr::instance())
{
    // Gives each slot a definite value, because eraserDown and its fellows change one slot and
    // then send the whole record.
    for (qint32& state : m_ownTrayStatus.status)
        state = 1;
}

BoardCommands::~BoardCommands() = default;

// ---------------------------------------------------------------------------------------------
// Pen-button functions

void BoardCommands::loadCommandMap()
{
    m_commands = TavroCommands::commandMap();
    reloadColorLists();
}

void BoardCommands::reloadColorLists()
{
    // Read afresh: the device server rewrites the file while the board runs.
    const auto option = SettingsFiles::readOptionSettings();
    // Both lists come from the same reading of the file, so A and B cannot stem from two different
    // states of it.
    m_colorListA = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsAKey);
    m_colorListB = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsBKey);
    // A new list may be shorter than the old one, so the places start over. The index names the
    // colour counted as in use and stepColor adds one before it reads: after a reload the first
    // step takes the second colour, if there is one.
    m_tools.setColorIndexANormal(0);
    m_tools.setColorIndexBNormal(0);
}

void BoardCommands::runPenButton(int messageNo)
{
    // A number without a function is ignored, as is any button while a modal dialog is open. The
    // press is not kept for later.
    const auto command = m_commands.constFind(messageNo);
    if (command == m_commands.constEnd() || modalDialogOpen)
        return;
    runFunction(command.value());
}

void BoardCommands::loadFunctionShortcutMap()
{
    // Emptied first, so that a key which was changed in the file stops working under its old text.
    m_functionShortcuts.clear();
    {
        // The block ends the life of these settings before reloadColorLists opens the file for
        // itself.
        const auto option = SettingsFiles::readOptionSettings();
        for (const TavroCommands::FunctionShortcut& entry : TavroCommands::kFunctionShortcuts) {
            const QKeySequence sequence = readSequence(*option, entry.name, entry.defaultKeys);
            // An unreadable key text gives an empty sequence, which no key press matches.
            if (!sequence.isEmpty())
                m_functionShortcuts.insert(sequence, QLatin1String(entry.name));
        }
    }
    reloadColorLists();
}

void BoardCommands::runFunctionShortcut(const QString& keyText)
{
    // The text goes through the same reading as the stored keys, so two spellings of one sequence
    // meet in the map. Unknown text gives an empty sequence and runs nothing.
    const QKeySequence sequence = keySequenceOf(keyText);
    const QString name = sequence.isEmpty() ? QString() : m_functionShortcuts.value(sequence);
    if (!name.isEmpty())
        runFunction(name);
}

// Looks the name up in a table of steps and runs the first match; an unknown name does nothing.
// Two gates come before the steps: the host may be blocking the pens' signals, and a command not
// marked for page play is dropped while page play is active. The table is built at each call
// because its steps hold this object and the services of the moment.
void BoardCommands::runFunction(const QString& name)
{
    using namespace Platform::BoardLink::FunctionName;
    struct Command
    {
        const char* name;
        // False for commands that make no sense over a playing page or would disturb it, such as
        // adding or deleting a page.
        bool actsInPagePlay;
        std::function<void()> steps;
    };
    // Each of these may be null. The steps test them, so that popups still close and buttons are
    // still marked when a service is absent.
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    IPages* navigator = m_pApp ? m_pApp->getPages() : nullptr;
    const Command commands[] = {
        {kPen, true,
         [this] {
             closePopups();
             showPageSwitchBarsInPagePlay();
             if (m_tools.normal().currentTool != DrawingTool::Pens)   // any pen kind in use stays
                 choosePenKind(PenType::Pencil);
         }},
        {kSwitchcolorA, true, [this] { switchColor(false); }},
        {kSwitchcolorB, true, [this] { switchColor(true); }},
        {kHighlighter, false, [this] { closePopups(); choosePenKind(PenType::Highlighter); }},
        {kTexture, false, [this] { closePopups(); choosePenKind(PenType::TexturePen); }},
        {kWritingBrush, false, [this] { closePopups(); choosePenKind(PenType::WritingBrush); }},
        {kHandwrite, false, [this] { closePopups(); choosePenKind(PenType::RecognitionPen); }},
        {kSelect, false,
         [this, modes] {
             closePopups();
             if (modes)
                 modes->onSelect(kMainBoard);
             // The mark is set even without a mode service, so the toolbar shows what was asked
             // for.
             m_host.markModeTool(toolId(QUIControls::Select));
         }},
        {kPixel, false,
         [this] {
             closePopups();
             m_tools.setToolNormal(DrawingTool::Eraser);
             // The kind of eraser has to be in the state before applyEraser, which is told nothing
             // and leaves the host to read it.
             m_tools.normal().eraserType = EraserKind::Pixel;
             m_host.applyEraser();
             m_host.markModeTool(toolId(QUIControls::Eraser));
         }},
        {kClearObject, true,
         [this] {
             closePopups();
             // During page play the tool and the eraser kind are left alone: the switch bars are
             // shown and the eraser button is marked, no more.
             if (pagePlayActive(m_pApp)) {
                 showPageSwitchBarsInPagePlay();
             } else {
                 m_tools.setToolNormal(DrawingTool::Eraser);
                 m_tools.normal().eraserType = EraserKind::Object;
                 m_host.applyEraser();
             }
             m_host.markModeTool(toolId(QUIControls::Eraser));
         }},
        {kClearPage, false,
         [this, modes] {
             closePopups();
             if (modes)
                 modes->clearCurrentSlide(kMainBoard, true);
             // Puts a pen back in hand after the clearing. The pen kind is not set, so whichever
             // kind was used last comes back.
             m_tools.setToolNormal(DrawingTool::Pens);
             m_host.applyPens();
             m_host.markModeTool(toolId(QUIControls::Pens));
             m_host.notifyToolbarButton();
         }},
        {kDesktop, false, [this] {
             closePopups();
             if (IBoardWindow* window = m_pApp ? m_pApp->getBoardWindow() : nullptr)
                 window->enterDesktopMode();
         }},
        {kScreenCapture, false,
         [this] {
             closePopups();
             m_host.captureFullDesktop();
         }},
        {kHand, false, [this] { closePopups(); }},
        {kScroll, false,
         [this, modes] {
             closePopups();
             // The drawing tool is taken away before roaming starts, so the state no longer names
             // a pen or an eraser while the board is moved.
             m_tools.setToolNormal(DrawingTool::None);
             if (modes)
                 modes->onRoaming(kMainBoard);
             m_host.markModeTool(toolId(QUIControls::Roaming));
         }},
        {kPrevious, true,
         [this] {
             closePopups();
             showPageSwitchBarsInPagePlay();
             m_host.changePage(false);
         }},
        {kNext, true,
         [this] {
             showPageSwitchBarsInPagePlay();
             closePopups();
             m_host.changePage(true);
         }},
        {kUndo, false,
         [this, undo] {
             closePopups();
             if (undo)
                 undo->undo(kMainBoard);
         }},
        {kRedo, false,
         [this, undo] {
             closePopups();
             if (undo)
                 undo->redo(kMainBoard);
         }},
        {kNewSlide, false,
         [this, navigator] {
             closePopups();
             if (navigator)
                 navigator->addPage(TYPE_PAGE::WHITE_PAGE);
         }},
        {kDeletePage, false,
         [this, navigator] {
             closePopups();
             if (navigator)
                 navigator->deleteCurrentPage();
         }},
        {kThicker, true, [this] { stepWidth(true); }},
        {kThinning, true, [this] { stepWidth(false); }},
        // Page play opens over the popups, which it hides itself.
        {kEnterPlayMode, false,
         [this] { m_host.startPagePlay(); }},
        // The page-play toolbar's Exit button.
        {kExitPlayMode, true,
         [this] { m_host.dispatchCentreTool(toolId(QUIControls::PagePlayExit)); }},
    };
    // A linear search will do: the table is short and a button press is rare.
    for (const Command& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        if (name == QLatin1String(kWritingBrush))
            qCDebug(lcInk) << "WritingBrush...";
        if (m_host.isBlockTavroSignal())
            return;
        // Tested after the name is found, since it depends on the command: Previous and Next pass
        // during page play, Undo and NewSlide do not.
        if (!command.actsInPagePlay && pagePlayActive(m_pApp))
            return;
        command.steps();
        return;
    }
}


// ---------------------------------------------------------------------------------------------
// Hotkeys

struct BoardCommands::Hotkey
{
    int id;
    unsigned conditions;
    // A plain function pointer, which the lambdas of the table can become because they capture
    // nothing. The table can thus be static and serve any instance; the one to act on comes in as
    // the argument.
    void (*run)(BoardCommands&);
};

// The hotkeys' way to a pen. Unlike choosePenKind it marks no toolbar button and closes just the
// drawing popups.
void BoardCommands::choosePen(int kind)
{
    setPenKind(m_tools, kind);
    m_host.applyPens();
    dropDrawingPopups(m_pApp);
}

void BoardCommands::choosePenWidth(int width)
{
    // A width hotkey also takes the pencil in hand, whatever tool was in use, so the width is
    // never set for another pen kind.
    setPenKind(m_tools, PenType::Pencil);
    // The board's scale goes along with the width, because the board may be zoomed when the key is
    // pressed.
    m_tools.setPenWidthNormal(width, mainBoardScale(m_pApp));
    m_host.applyPens();
}

// A white page after a black one brings back the pen colour of before; a white saved colour (a
// second black page in a row) would not show on white, so it becomes black.
void BoardCommands::newWhitePageAfterBlack()
{
    // Without a black page before it, a white page leaves the pen as it is. With a red pen, a
    // black page saves red and sets white, and the next white page brings red back; a further
    // white page changes nothing, as the flag is cleared.
    if (m_blackPagePending) {
        // Compared as RGB values, because two QColor objects also differ when they hold the same
        // white in different colour models.
        const bool white = m_savedPenColor.rgb() == QColor(Qt::white).rgb();
        m_tools.setPenColorNormal(white ? QColor(Qt::black) : m_savedPenColor);
        m_host.applyPens();
        m_blackPagePending = false;
    }
    if (IPages* pages = m_pApp ? m_pApp->getPages() : nullptr)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
}

void BoardCommands::newBlackPage()
{
    m_blackPagePending = true;
    // Has to be read before the next line makes the pen white, or the old colour would be lost.
    m_savedPenColor = m_tools.normal().pen.color();
    m_tools.setPenColorNormal(Qt::white);
    m_host.applyPens();
    if (IPages* pages = m_pApp ? m_pApp->getPages() : nullptr)
        pages->addPage(TYPE_PAGE::BLACK_PAGE);
}

// Returns a pointer into a static table, so it stays valid and is not to be deleted. Null stands
// for a number without a command, such as 4600, and runHotkey then does nothing. The entry 4108
// does not ask for Shown, because the main window is hidden in desktop mode and the same key has
// to lead back out of it.
const BoardCommands::Hotkey* BoardCommands::findHotkey(int id)
{
    static const Hotkey commands[] = {
        {4097, Shown | Free, [](BoardCommands& c) { c.m_host.changePage(false); }},
        {4098, Shown | Free, [](BoardCommands& c) { c.m_host.changePage(true); }},
        {4099, Shown | Free, [](BoardCommands& c) { c.newWhitePageAfterBlack(); }},
        {4100, Shown | Free, [](BoardCommands& c) { c.newBlackPage(); }},
        {4101, Shown | Free, [](BoardCommands& c) { c.m_host.startDesktopPicturePage(); }},
        {4102, Shown | Free, [](BoardCommands& c) { c.choosePenWidth(2); }},
        {4103, Shown | Free, [](BoardCommands& c) { c.choosePenWidth(5); }},
        {4104, Shown | Free, [](BoardCommands& c) { c.choosePenWidth(9); }},
        {4105, Shown | Free | Modified, [](BoardCommands& c) { c.m_host.saveDocumentFor("Saving by hotkey"); }},
        {4106, Shown | Free, [](BoardCommands& c) {
             if (UndoService* undo = c.m_pApp ? c.m_pApp->getUndoService() : nullptr)
                 undo->undo(kMainBoard);
         }},
        {4107, Shown | Free, [](BoardCommands& c) {
             // Tool and eraser kind first, then applyEraser, as for the ClearObject function. Here
             // no toolbar button is marked and just the drawing popups close.
             c.m_tools.setToolNormal(DrawingTool::Eraser);
             c.m_tools.normal().eraserType = EraserKind::Object;
             c.m_host.applyEraser();
             dropDrawingPopups(c.m_pApp);
         }},
        {4108, NoCaptureOverlay | Free, [](BoardCommands& c) { c.m_host.toggleDesktopMode(); }},
        {4109, Minimized, [](BoardCommands& c) { c.m_host.commandWindow()->showNormal(); }},
        {4110, Shown, [](BoardCommands&) { showTabTip(); }},
        {4111, Shown | Free, [](BoardCommands& c) {
             c.m_tools.setToolNormal(DrawingTool::Shapes);
             c.m_tools.normal().shapeType = kShapeRecognition;
             c.m_host.applyShapes();
             dropDrawingPopups(c.m_pApp);
         }},
        {4112, Shown | Free, [](BoardCommands& c) { c.choosePen(PenType::RecognitionPen); }},
        {4113, Shown | Free, [](BoardCommands& c) { c.choosePen(PenType::Pencil); }},
        {4114, Shown | Free, [](BoardCommands& c) { c.choosePen(PenType::Highlighter); }},
        {4115, Shown | Free, [](BoardCommands& c) {
             // Clears the page and leaves the tool as it is, where the ClearPage function goes on
             // to take up a pen.
             if (ModeService* modes = c.m_pApp ? c.m_pApp->getModeService() : nullptr)
                 modes->clearCurrentSlide(kMainBoard, true);
         }},
        {4116, Shown | Free, [](BoardCommands& c) { c.choosePen(PenType::TexturePen); }},
        {4117, Shown | Free, [](BoardCommands& c) { c.choosePen(PenType::LaserPen); }},
        {4597, Shown | Free, [](BoardCommands& c) { c.m_host.dispatchCentreTool(kSelectTool); }},
        {4599, Shown | Free, [](BoardCommands& c) {
             if (UndoService* undo = c.m_pApp ? c.m_pApp->getUndoService() : nullptr)
                 undo->redo(kMainBoard);
         }},
        {4605, NoCondition, [](BoardCommands& c) { c.m_host.lockSession(); }},
        // The same as the window's fixed shortcuts Ctrl+Shift+Alt+K, I, L, J and M.
        {5622, Shown | Free, [](BoardCommands& c) { c.eraserDown(); }},
        {5623, Shown | Free, [](BoardCommands& c) { c.eraserUp(); }},
        {5624, Shown | Free, [](BoardCommands& c) { c.laserDown(); }},
        {5625, Shown | Free, [](BoardCommands& c) { c.laserUp(); }},
        {5626, Shown, [](BoardCommands& c) { c.m_host.splitScreenShortcut(); }},
    };
    for (const Hotkey& command : commands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Tests the bits that are set and gives false at the first one that does not hold. With
// NoCondition nothing is tested and the result is true, so 4605 runs even with a dialog open.
bool BoardCommands::hotkeyConditionsHold(unsigned conditions) const
{
    const QWidget* window = m_host.commandWindow();
    if ((conditions & Shown) && !window->isVisible())
        return false;
    if ((conditions & Free) && modalDialogOpen)
        return false;
    if (conditions & Modified) {
        // Without a file service nothing can be known to be modified, so the condition fails and
        // the save hotkey does nothing.
        const FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
        if (!files || !files->isModified())
            return false;
    }
    if ((conditions & NoCaptureOverlay) && m_host.isCaptureOverlayShown())
        return false;
    if ((conditions & Minimized) && !window->isMinimized())
        return false;
    return true;
}

void BoardCommands::runHotkey(int hotkey)
{
    // Dropped, not kept for later.
    if (m_host.areBoardCommandsHeld())
        return;
    const Hotkey* command = findHotkey(hotkey);
    // Conditions are tested at the moment of running, not when the key came in, so a dialog opened
    // in between still stops the command.
    if (!command || !hotkeyConditionsHold(command->conditions))
        return;
    command->run(*this);
}

// Answers whether the key was taken. The key down carries the virtual key alone, so the state of
// Shift and Control is asked separately, and both must be down.
bool BoardCommands::runOpticalHotkey(unsigned char virtualKey)
{
    const Platform::IKeyHook& keys = Platform::keyHook();
    if (!keys.isKeyDown(Platform::VirtualKey::Shift) || !keys.isKeyDown(Platform::VirtualKey::Control))
        return false;
    for (const OpticalKey& key : kOpticalKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        if (key.name)
            qCDebug(lcInk).noquote() << "Ctrl + shift +" << key.name;
        // Goes through the host like any other hotkey and does not call runHotkey directly.
        m_host.hotkeyReceived(key.hotkey);
        // The key counts as taken even if the hotkey later fails its conditions or has no command,
        // so it does not go on to the pen tray.
        return true;
    }
    return false;
}

// The keeper hangs on the window and hooks the native window as soon as there is one, so this may
// be called before the window is first shown. Each call adds another keeper, so once is enough.
void BoardCommands::hookKeyDowns()
{
    new KeyDownHookKeeper(m_host.commandWindow(), this);
}

bool BoardCommands::handleKeyDown(quint8 virtualKey)
{
    qCDebug(lcInk) << "receive char: " << virtualKey;
    // The optical keys come first; the pen tray sees only what they did not take. With no tray
    // object the key is left to the window.
    if (runOpticalHotkey(virtualKey))
        return true;
    KtPenTrayThink* tray = KtPenTrayManager::instance()->penTrayThink();
    return tray && tray->nativeEventKeyDown(virtualKey);
}

// ---------------------------------------------------------------------------------------------
// The pen tray

void BoardCommands::createFixedShortcuts()
{
    const struct {
        const char* key;
        std::function<void(BoardCommands&)> run;
    } shortcuts[] = {
        {PenTray::kEraserDownShortcut, [](BoardCommands& c) { c.eraserDown(); }},
        {PenTray::kEraserUpShortcut, [](BoardCommands& c) { c.eraserUp(); }},
        {PenTray::kLaserDownShortcut, [](BoardCommands& c) { c.laserDown(); }},
        {PenTray::kLaserUpShortcut, [](BoardCommands& c) { c.laserUp(); }},
        {PenTray::kSplitScreenShortcut, [](BoardCommands& c) { c.m_host.splitScreenShortcut(); }},
    };
    for (const auto& entry : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(entry.key)), m_host.commandWindow());
        // The keys work while the command window is the active one, also when the focus is in one
        // of its children.
        shortcut->setContext(Qt::WindowShortcut);
        // The function is copied into the connection, because the table is local and gone by the
        // time a key is pressed.
        connect(shortcut, &QShortcut::activated, this, [this, run = entry.run] { run(*this); });
    }
}

// Brings the board's tool in line with the tray. With all tools put down the board returns to the
// pencil in the drawing colour of the settings; otherwise liftedSlot picks a slot, whose tool is
// taken if its switch is on. A record that calls for no change leaves the state alone, so a tool
// chosen on screen is not overwritten while the same pen stays lifted.
void BoardCommands::applyPenStatus(const STPENSTATUSC& status)
{
    // Dropped, not kept for later: a pen lifted during page play does nothing afterwards either.
    if (m_host.areBoardCommandsHeld() || !m_host.commandWindow()->isVisible())
        return;
    IDrawingTools& drawing = m_tools;
    if (allPutDown(status)) {
        // Forgotten, so that lifting the same pen again counts as a new choice.
        m_currentTraySlot = 0;
        drawing.setToolNormal(DrawingTool::Pens);
        drawing.setPenTypeNormal(PenType::Pencil);
        // Without a board window there are no settings to ask, and the pen becomes black.
        IBoardWindow* window = m_pApp ? m_pApp->getBoardWindow() : nullptr;
        QColor colour = window ? window->settingsDrawingColor() : QColor(0, 0, 0);
        if (!colour.isValid()) {
            qCWarning(lcInk) << "The drawing colour of Advance.ini is no colour; the pen draws in black.";
            colour = QColor(0, 0, 0);
        }
        drawing.setPenColorNormal(colour);
        m_host.applyPens();
        return;
    }
    // The device server rewrites the tray switches while the board runs: read them now.
    const auto options = SettingsFiles::readOptionSettings();
    // Zero means either that the tool in use is still lifted or that no slot is picked up; in both
    // cases the board stays as it is.
    const int slot = liftedSlot(status, m_currentTraySlot);
    if (slot == 0)
        return;
    const TraySlot& tray = kTraySlots[slot - 1];
    // A switch missing from the file counts as on. This comes before the slot is noted, so a tool
    // that is switched off does not become the one in use.
    if (!options->value(QLatin1String(tray.key), true).toBool())
        return;
    m_currentTraySlot = slot;
    switch (tray.tool) {
    case TrayTool::Pen:
        drawing.setToolNormal(DrawingTool::Pens);
        drawing.setPenTypeNormal(PenType::Pencil);
        // Needed with each lifted pen, since the four pen slots differ in their colour and in
        // nothing else.
        drawing.setPenColorNormal(QColor(tray.penColour));
        m_host.applyPens();
        break;
    case TrayTool::Eraser:
        drawing.setToolNormal(DrawingTool::Eraser);
        drawing.normal().eraserType = EraserKind::Object;
        m_host.applyEraser();
        break;
    case TrayTool::Laser:
        drawing.setToolNormal(DrawingTool::Pens);
        // The laser is a kind of pen and not a tool of its own. No colour is set here, so the one
        // of the pencil stays in the state.
        drawing.setPenTypeNormal(PenType::LaserPen);
        m_host.applyPens();
        break;
    }
    dropDrawingPopups(m_pApp);
}

// Down means that the eraser is laid back: its slot is marked as put down in a record kept apart
// from that of the real tray. The whole record then takes the host's route for pen states. The
// four methods share this record, so the laser's slot keeps what was last set for it.
void BoardCommands::eraserDown()
{
    m_ownTrayStatus.status[kEraserSlot - 1] = PenTray::kPutDown;
    m_host.penStatusReceived(m_ownTrayStatus);
}

// The counterpart, the eraser being lifted. When the laser is in use and still lifted in the same
// record, liftedSlot keeps the laser and the eraser does not take over.
void BoardCommands::eraserUp()
{
    m_ownTrayStatus.status[kEraserSlot - 1] = PenTray::kPickedUp;
    m_host.penStatusReceived(m_ownTrayStatus);
}

void BoardCommands::laserDown()
{
    m_ownTrayStatus.status[kPointerSlot - 1] = PenTray::kPutDown;
    m_host.penStatusReceived(m_ownTrayStatus);
}

void BoardCommands::laserUp()
{
    m_ownTrayStatus.status[kPointerSlot - 1] = PenTray::kPickedUp;
    m_host.penStatusReceived(m_ownTrayStatus);
}

void BoardCommands::touchFrameConnectionChanged(bool connected, int frameType)
{
    Board* board = m_pApp ? m_pApp->getBoard() : nullptr;
    if (!board)
        return;
    // When the frame goes away the board is told that nothing touches it any more, since the frame
    // can no longer report the end of a touch. The frame type is kept; the argument is used for a
    // connection alone.
    if (!connected)
        board->boardState()->setTouchingBoard(false);
    else
        board->boardState()->m_cTouchFrameType = frameType;
}

// Does nothing while the host blocks the pens' signals or the main window is hidden. The
// unsaved-changes condition of hotkey 4105 is not applied here.
void BoardCommands::saveFromTray()
{
    if (m_host.isBlockTavroSignal() || !m_host.commandWindow()->isVisible())
        return;
    m_host.saveDocumentFor("Saving from the pen tray");
}

// ---------------------------------------------------------------------------------------------
// The configurable shortcuts

void BoardCommands::reloadShortcuts()
{
    // Read afresh: the device server rewrites the file while the board runs, and a changed key
    // must take effect without a restart.
    const auto option = SettingsFiles::readOptionSettings();
    // The first call makes the shortcuts, later ones give them new keys, so this can be called
    // whenever the file may have changed.
    for (const ShortcutOption::BoardShortcut& entry : ShortcutOption::kBoardShortcuts) {
        const QKeySequence sequence = readSequence(*option, entry.name, entry.defaultKeys);
        const QString key = QLatin1String(entry.name);
        // The existing object is kept. A second QShortcut on the same key would make the key
        // ambiguous, and Qt then no longer emits activated for it.
        if (QShortcut* shortcut = m_configurableShortcuts.value(key, nullptr)) {
            // May be empty, which turns the shortcut off; the object stays and can get a key again
            // at the next reload.
            shortcut->setKey(sequence);
            continue;
        }
        auto* shortcut = new QShortcut(sequence, m_host.commandWindow());
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &BoardCommands::onShortcutActivated);
        // Filed under the option's name, by which onShortcutActivated finds out which row was
        // pressed.
        m_configurableShortcuts.insert(key, shortcut);
    }
}

// Null for an unknown name, and for any name before the first reloadShortcuts.
QShortcut* BoardCommands::configurableShortcut(const QString& key) const
{
    return m_configurableShortcuts.value(key, nullptr);
}

void BoardCommands::onShortcutActivated()
{
    // All configurable shortcuts share this slot, so the sender is what tells them apart. It is
    // known only while the slot runs from a signal.
    const QObject* activated = sender();
    for (int row = 0; row < ShortcutOption::kBoardShortcutCount; ++row) {
        if (activated != configurableShortcut(QLatin1String(ShortcutOption::kBoardShortcuts[row].name)))
            continue;
        // The same row in the other table. For row 5 that is 4113 with red: the pen colour becomes
        // red and then 4113 goes to the host to take the pencil in hand.
        const ShortcutAction& entry = kShortcutActions[row];
        if (entry.hotkey == kCalibrate) {
            startCalibration();
            return;
        }
        // The colour is set before the hotkey's conditions, and stays when the hotkey does nothing.
        if (entry.penColor.isValid())
            m_tools.setPenColorNormal(entry.penColor);
        if (entry.hotkey == kToggleDesktopMode)
            qCDebug(lcInk) << "VAVADAV_HOTKEY_ToggleDesktopMode...";
        // Page play holds every hotkey, but its pages are turned by the page keys, which a
        // presenter's remote sends, as by the pens' Previous and Next.
        if (pagePlayActive(m_pApp) && (entry.hotkey == kPreviousPage || entry.hotkey == kNextPage)) {
            namespace Fn = Platform::BoardLink::FunctionName;
            // Sent by name and not as a hotkey, which runHotkey would drop while commands are
            // held. Previous and Next are marked to act in page play, so runFunction lets them
            // through.
            runFunction(QLatin1String(entry.hotkey == kNextPage ? Fn::kNext : Fn::kPrevious));
            return;
        }
        m_host.hotkeyReceived(entry.hotkey);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The pen-button functions' steps

void BoardCommands::closePopups()
{
    if (IPopups* popups = m_pApp ? m_pApp->getPopups() : nullptr)
        popups->showSecondWidget(IPopups::PopupCloseAll, false);
}

void BoardCommands::showPageSwitchBarsInPagePlay()
{
    IPagePlay* play = m_pApp ? m_pApp->getPagePlay() : nullptr;
    if (play && play->isPagePlayActive())
        play->showPageSwitchWidgets();
}

// The pen-button functions' way to a pen: it also marks the Pens button. Popups are left to the
// caller, which has closed them by then.
void BoardCommands::choosePenKind(int penType)
{
    m_tools.setToolNormal(DrawingTool::Pens);
    m_tools.setPenTypeNormal(penType);
    m_host.applyPens();
    m_host.markModeTool(toolId(QUIControls::Pens));
}

void BoardCommands::switchColor(bool listB)
{
    closePopups();
    showPageSwitchBarsInPagePlay();
    const DrawingState& state = m_tools.normal();
    // Worked out before choosePenKind can change the state. With an eraser or another pen kind in
    // hand, the first press just brings the pencil back and the second one steps its colour.
    const bool pencilInUse = state.currentTool == DrawingTool::Pens && state.penType == PenType::Pencil;
    if (pencilInUse)
        stepColor(listB);
    else
        choosePenKind(PenType::Pencil);   // the colour stays
}

void BoardCommands::stepColor(bool listB)
{
    const QStringList colors = listB ? m_colorListB : m_colorListA;
    if (colors.isEmpty())
        return;   // only before the lists are first read
    // For a list of four colours, index 1 steps to 2, while index 3 gives 4, which is outside and
    // becomes 0. A list with one colour stays at 0.
    const int next = (listB ? m_tools.normal().colorIndexB : m_tools.normal().colorIndexA) + 1;
    // An index written elsewhere may lie outside this list: start again at its first colour.
    const int index = next >= 0 && next < colors.size() ? next : 0;
    // Each list keeps its own place, so steps through B do not move the place in A.
    if (listB)
        m_tools.setColorIndexBNormal(index);
    else
        m_tools.setColorIndexANormal(index);
    m_tools.setPenColorNormal(QColor(colors.at(index)));
    m_host.applyPens();
}

// Makes the line or the pixel eraser one step wider or narrower, whichever PenWidthStep finds to
// be the target for the current tool, and reports a reached limit with a tip.
void BoardCommands::stepWidth(bool thicker)
{
    DrawingState& state = m_tools.normal();
    const PenWidthStep::Step step = PenWidthStep::step(state, thicker, mainBoardScale(m_pApp));
    // Comes before the test for the limit, so popups close even when the width cannot go further;
    // they stay open when the current tool has no width to step.
    if (step.target != PenWidthStep::Target::None)
        closePopups();
    // Nothing is applied at the limit: the tip is the only answer the user gets.
    if (step.outcome == PenWidthStep::Outcome::AtLimit) {
        m_host.showBoardTip(PenWidthStep::limitTip(thicker));
        return;
    }
    // The bars are shown for a thinner pencil alone, not for a thicker one or for another pen
    // kind.
    if (step.target == PenWidthStep::Target::Line && !thicker && state.currentTool == DrawingTool::Pens
        && state.penType == PenType::Pencil)
        showPageSwitchBarsInPagePlay();
    if (step.target == PenWidthStep::Target::PixelEraser) {
        if (!thicker)
            qCDebug(lcInk) << "Pixel Size:" << state.eraserWidth;
        // The pixel eraser's width goes straight to the mode service; applyPens is for the other
        // targets and is not called here.
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->onPixelEraser(state.eraserWidth, kMainBoard);
    } else {
        m_host.applyPens();
    }
}
