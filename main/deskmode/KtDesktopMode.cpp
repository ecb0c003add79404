/*
 * Runs annotation over the live desktop. It builds a window holding a board, an ink canvas and the
 * tool column, and then hands the mouse either to the board or to the programs below.
 * on_desktop_slot is the way in and leaveDesktopMode the way out. In between, setMouseMode sets
 * m_mouseMode, which updateInputRegion and the event filter read to decide where the window takes
 * the pointer. Pen trays, hotkeys, keys and numbered pen functions are routed on to the column,
 * which acts on them.
 */
#include "deskmode/KtDesktopMode.h"

#include "core/IApplication.h"
#include "core/SettingsFiles.h"
#include "deskmode/KtToolManage.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "pen/DrawingStateMgr.h"
#include "pen/KtVavadavServerManager.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTray2M.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTrayConstants.h"
#include "pen/TavroCommands.h"
#include "service/ModeService.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "OptionIni.h"
#include "platform/ScreenGrab.h"
#include "platform/WindowInputRegion.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QWindow>

namespace {

constexpr auto kModeOneBoard = Q_CANVAS_ENUM::SceneDisplay_Desktop;
// Distance of the column from the container's left edge, as measured on a screen 1920 wide;
// on_desktop_slot scales it up for wider ones.
constexpr int kColumnLeft = 20;

// Invisible, yet the board still catches the mouse; fully transparent lets it through.
const QColor kModeOneCatching(127, 127, 127, 1);
const QColor kModeOneDrawing(127, 0, 0, 1);
const QColor kModeOnePassing(127, 127, 127, 0);

// The pen-button names that mean nothing over the desktop.
const char* const kIgnoredFunctions[] = {"Hand", "Previous", "Next", "NewSlide", "DeletePage", "Select", "Scroll"};

} // namespace

// Builds the window hidden and without a Qt parent, so destroying this object does not take the
// board, canvas and column with it. The board and the column are children of the container and use
// its coordinates.
KtDesktopMode::KtDesktopMode(IApplication* app, QObject* parent)
    : QObject(parent)
    , m_pApp(app)
{
    m_pContainer = new QWidget;
    m_pContainer->setAttribute(Qt::WA_TranslucentBackground);
    m_pContainer->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pContainer->hide();

    m_pBoard = new Board(kModeOneBoard, m_pContainer);
    m_pBoard->setAttribute(Qt::WA_TranslucentBackground);
    m_pBoard->setBackgroundBrush(kModeOneCatching);
    m_pBoard->setObjectName(QStringLiteral("KtDesktopModeBoard"));
    // The board gets the size of the whole virtual desktop while the container is later fixed to
    // one screen, so the board covers it on whichever screen the mode is entered.
    m_pBoard->resize(QApplication::desktop()->size());
    m_pBoard->setWindowTitle(QStringLiteral("Sprel Pro V2.0"));
    auto* frame = new CustomizedElementFrame(m_pBoard);
    frame->showFrame(false);
    m_pBoard->setElementFrame(frame);
    auto* slide = new Slide;
    slide->setSceneElementFrame(new CustomizedSceneElementFrame(false, m_pBoard));
    m_pBoard->insert(slide, true);
    m_pBoard->installEventFilter(this);

    m_pInkCanvas = new MultiInkCanvas(m_pBoard);
    // The canvas starts disconnected. on_desktop_slot connects it on each entry and
    // leaveDesktopMode disconnects it again, so it takes no ink outside the mode.
    m_pInkCanvas->connectInkSignals(false);
    m_pInkCanvas->resize(QApplication::desktop()->size());
    m_pInkCanvas->move(0, 0);
    m_pInkCanvas->setBoard(m_pBoard);
    m_pInkCanvas->hide();

    m_pToolManage = new KtToolManage(app, m_pContainer);
    m_pToolManage->raise();
    // Needed for updateInputRegion: in mouse mode the clickable area is the column's rectangle, so
    // a move, resize, show or hide of the column must reach eventFilter.
    m_pToolManage->installEventFilter(this);

    connect(m_pToolManage, &KtToolManage::processKeyEvent, this, &KtDesktopMode::onProcessKeyEvent);
    // Board and canvas both report clicks to the same slot, because whichever lies on top gets the
    // click.
    connect(m_pBoard, &Board::clickOnBoard, m_pToolManage, &KtToolManage::on_hidesecondwidget_slot);
    connect(m_pInkCanvas, &MultiInkCanvas::clickOnInkCanvas_signal, m_pToolManage,
            &KtToolManage::on_hidesecondwidget_slot);

    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    connect(link, &KtVavadavServerManager::penStatusChanged, m_pToolManage,
            &KtToolManage::on_handlePenStatusChangedfromServer_slot);
    connect(link, &KtVavadavServerManager::hotkeyReceivedEvent, m_pToolManage,
            &KtToolManage::on_handleHotkeyReceivedEvent_slot);
    // Either tray may be absent; a connection is made only for a tray the manager already gives
    // when this object is built.
    KtPenTrayManager* trays = KtPenTrayManager::instance();
    if (KtPenTray1M* tray = trays->penTray1M())
        connect(tray, &KtPenTray1M::penStatusChanged, m_pToolManage, &KtToolManage::on_handlePenStatusChanged_slot);
    if (KtPenTray2M* tray = trays->penTray2M())
        connect(tray, &KtPenTray2M::penStatusChanged, m_pToolManage, &KtToolManage::on_handlePenStatusChanged_slot);
}

void KtDesktopMode::initToolManage()
{
    m_pToolManage->init();
    // The column's popups are windows of their own: mouse mode must leave them the pointer too.
    for (QWidget* popup : m_pToolManage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (popup->isWindow())
            popup->installEventFilter(this);
}

Board* KtDesktopMode::board() const
{
    return m_pBoard;
}

KtToolManage* KtDesktopMode::toolManage() const
{
    return m_pToolManage;
}

// Translates the popup numbers of IPopups into the column's own, so PopupPens becomes
// KtToolManage::PensPopup. A number that is not listed changes nothing.
void KtDesktopMode::showSecondWidget(int number, bool)
{
    if (!m_pToolManage)
        return;
    switch (number) {
    case PopupCloseAll: m_pToolManage->adjustToScreen(KtToolManage::HidePopups); break;
    case PopupPens: m_pToolManage->adjustToScreen(KtToolManage::PensPopup); break;
    case PopupShapes: m_pToolManage->adjustToScreen(KtToolManage::ShapesPopup); break;
    case PopupEraser: m_pToolManage->adjustToScreen(KtToolManage::EraserPopup); break;
    case PopupCapture: m_pToolManage->adjustToScreen(KtToolManage::CapturePopup); break;
    default: break;
    }
}

// Takes the same numbers as showSecondWidget, but closing has no widget, so PopupCloseAll gives
// null just like an unknown number. Callers must test the result.
QWidget* KtDesktopMode::popupWidget(int number) const
{
    if (!m_pToolManage)
        return nullptr;
    switch (number) {
    case PopupPens: return m_pToolManage->childPanel();
    case PopupShapes: return m_pToolManage->shapesPanel();
    case PopupEraser: return m_pToolManage->eraserPanel();
    case PopupCapture: return m_pToolManage->capturePanel();
    default: return nullptr;
    }
}

// The container is shown before the closing click on the mouse button, because updateInputRegion
// returns early for a hidden window and the clicks would then not be let through.
void KtDesktopMode::on_desktop_slot(int kind)
{
    m_pInkCanvas->attachInkCapture(desktopState.pen.color(), desktopState.pen.width());
    m_pInkCanvas->connectInkSignals(true);

    const QRect screen = KtScreenProbe::screenUnderCursor();
    m_pContainer->setFixedSize(screen.size());
    m_pContainer->move(screen.topLeft());
    m_pContainer->show();

    int left = kColumnLeft;
    // A width of 3840 gives ratio 2 and a left edge of 40. A width of 1280 gives about 0.67, which
    // is not applied, so the edge stays at 20.
    const double widthRatio = double(g_screenRect.width()) / 1920;
    if (widthRatio > 1)
        left = int(left * widthRatio);
    // Centres the column vertically in container coordinates: 1080 high with a column of 400 gives
    // y = 340.
    m_pToolManage->move(left, (m_pContainer->height() - m_pToolManage->height()) / 2);
    m_pToolManage->setPanelMode(m_pToolManage->panelMode());

    KtToolsManagement::instance()->setToolsVisible(false);
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->clearCurrentSlide(kModeOneBoard, false);
    // Read again on every entry, so changed pen-button functions and colours count from the next
    // entry on.
    onChangeTavroConfig();

    m_pToolManage->setLastPenSlot(0);
    // The default pen is a pencil in the colour of normalState, not of desktopState. The record is
    // filled in before applyPenState is called.
    if (kind == 0) {
        DrawingStateMgr* record = DrawingStateMgr::instance();
        record->setToolDesktop(DrawingTool::Pens);
        record->setPenTypeDesktop(PenType::Pencil);
        record->setPenColorDesktop(normalState.pen.color());
        if (KtPensFormWidget* pens = m_pToolManage->childPanel())
            pens->applyPenState(0, 0);
        m_pToolManage->adjustToScreen(KtToolManage::CloseAll);
    } else {
        // Builds the same kind of report a pen tray sends, so both take one path through the
        // column. Kind 3 marks status[2] as picked up; a kind outside 1 to kSlotCount marks no
        // slot.
        STPENSTATUSC lifted;
        if (kind >= 1 && kind <= PenTray::kSlotCount)
            lifted.status[kind - 1] = PenTray::kPickedUp;
        m_pToolManage->on_handlePenStatusChanged_slot(false, lifted);
    }
    // Every entry ends in mouse mode, whatever pen was prepared.
    m_pToolManage->clickMouseButton();
}

void KtDesktopMode::setMouseMode(bool on)
{
    // Qt keeps override cursors on a stack. Taking one off before the arrow is pushed keeps
    // repeated calls from piling arrows up; on an empty stack this does nothing.
    QGuiApplication::restoreOverrideCursor();
    m_mouseMode = on;
    if (on) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        m_pBoard->setBackgroundBrush(kModeOnePassing);
        // Only mouse mode touches the board's mode. The drawing branch leaves it alone, so
        // whatever the chosen tool set before the call stays in force.
        m_pBoard->setMode(Q_CANVAS_ENUM::Mode_None);
    } else {
        m_pBoard->setBackgroundBrush(kModeOneDrawing);
        // The order matters: the last one raised lies on top, so the canvas covers the board and
        // the column stays clickable above both.
        m_pBoard->raise();
        m_pInkCanvas->raise();
        m_pToolManage->raise();
    }
    updateInputRegion();
}

void KtDesktopMode::updateInputRegion()
{
    // Without a compositing manager the transparent board alone does not let the pointer through:
    // the display is told where the window takes it.
    if (!m_pContainer->isVisible())
        return;
    QWindow* window = m_pContainer->windowHandle();
    if (!m_mouseMode) {
        Platform::windowInputRegion().setWhole(window);
        return;
    }
    // The column is a child of the container, so its geometry is already in the window's
    // coordinates. A column at (20, 340) takes clicks there and the rest goes through.
    Platform::windowInputRegion().setRegion(window, QRegion(m_pToolManage->geometry()));
}

bool KtDesktopMode::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Passed on, never consumed.
        if (qobject_cast<Board*>(watched))
            onProcessKeyEvent(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // In drawing mode the whole window takes the pointer, so the column's position makes no
        // difference and nothing is recomputed.
        if (watched == m_pToolManage && m_mouseMode)
            updateInputRegion();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KtDesktopMode::showInkCanvas(bool show)
{
    if (!m_pInkCanvas)
        return;
    if (!show) {
        m_pInkCanvas->hide();
        return;
    }
    // setParent hides a widget, so it has to come before show.
    if (!m_pInkCanvas->parentWidget())
        m_pInkCanvas->setParent(m_pBoard);
    m_pInkCanvas->show();
    m_pInkCanvas->raise();
}

QPixmap KtDesktopMode::grabCurrentScreen()
{
    // The grab asks the X server over the program's own connection, after every request before it.
    const QRect screen = KtScreenProbe::screenUnderCursor();
    return Platform::screenGrab().grab(screen);
}

// The numbers are looked up in the table onChangeTavroConfig loaded; before the first load every
// number is unknown and ignored.
void KtDesktopMode::processTavroMessage(int number)
{
    if (!m_functionNames.contains(number))
        return;
    const QString name = m_functionNames.value(number);
    for (const char* ignored : kIgnoredFunctions)
        if (name == QLatin1String(ignored))
            return;
    // Reached only by names that passed the filter: "Hand" or "Scroll" leaves mouse mode as it
    // was.
    setMouseMode(false);
    m_pToolManage->doFunction(name, m_colorListA, m_colorListB);
}

// The first taker ends the route, so one key press is not handled twice. Board keys arrive through
// the event filter, the column's through its signal.
void KtDesktopMode::onProcessKeyEvent(QKeyEvent* event)
{
    KtPenTrayManager* trays = KtPenTrayManager::instance();
    if (KtPenTray1M* tray = trays->penTray1M())
        if (tray->keyPressEvent(event))
            return;
    if (KtPenTray2M* tray = trays->penTray2M())
        if (tray->keyPressEvent(event))
            return;
    m_pToolManage->handleKeyEvent(event);
}

void KtDesktopMode::onChangeTavroConfig()
{
    m_functionNames = TavroCommands::penButtonFunctions();
    const auto option = SettingsFiles::readOptionSettings();
    // The reader drops names that are no colour: a pen never takes an invalid colour.
    m_colorListA = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsAKey);
    m_colorListB = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsBKey);
    // The index returns to the first colour only if there is one; with an empty list the former
    // index is kept.
    if (!m_colorListA.isEmpty())
        DrawingStateMgr::instance()->setColorIndexADesktop(0);
    if (!m_colorListB.isEmpty())
        DrawingStateMgr::instance()->setColorIndexBDesktop(0);
}

// The order of the steps makes the two pictures differ: the first grab runs while the container is
// still on the screen, the second after it and the pens and shapes popups are hidden.
void KtDesktopMode::leaveDesktopMode()
{
    KtToolsManagement::instance()->closeAllTools();
    const QPixmap annotated = grabCurrentScreen();
    m_pToolManage->adjustToScreen(KtToolManage::CloseAll);
    m_pContainer->hide();
    for (KtFadesWidget* popup : {static_cast<KtFadesWidget*>(m_pToolManage->childPanel()),
                                 static_cast<KtFadesWidget*>(m_pToolManage->shapesPanel())}) {
        // The panels may be null, as before initToolManage. A visible one is also un-nailed, so it
        // does not carry that state into the next entry.
        if (popup && popup->isVisible()) {
            popup->hide();
            popup->setNailed(false);
        }
    }
    QGuiApplication::restoreOverrideCursor();
    const QPixmap plain = grabCurrentScreen();
    m_pInkCanvas->connectInkSignals(false);
    // Without a current slide the signal still goes out, with an empty list. The list holds
    // pointers to the slide's elements, not copies.
    Slide* slide = m_pBoard->currentSlide();
    emit on_board_signal(annotated, plain, slide ? slide->elements() : QList<IElement*>());
}
