#include "deskmode_two/KtDesktopMode_Two.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "deskmode_two/KtDeskModeToolBar.h"
#include "deskmode_two/KtPenSecondWidget.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "pen/InkLog.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "core/IBoardWindow.h"
#include "pen/DrawingStateMgr.h"
#include "pen/KtVavadavServerManager.h"
#include "pen/PenTrayConstants.h"
#include "pen/TavroCommands.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "OptionIni.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/Folders.h"
#include "platform/ProgramStarter.h"
#include "platform/ScreenGrab.h"
#include "platform/WindowInputRegion.h"
#include "platform/WindowMetrics.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QEvent>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QBitmap>
#include <QScopedValueRollback>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

constexpr auto kDesktopBoard = Q_CANVAS_ENUM::SceneDisplay_Desktop;
constexpr auto kDeskMainBoard = Q_CANVAS_ENUM::SceneDisplay_Main;
constexpr int kIdleMs = 30000;
// Without a compositing manager the still picture waits this long after the main window left: the
// programs below paint the parts it uncovered only when they get to it.
constexpr int kStillPictureDelayMs = 300;
constexpr int kToolBarLeft = 20;
const char kDeskCalibrationProgram[] = "touchscreen_dashboard-0.4.7.exe";

// Invisible, yet the board still catches the mouse; fully transparent lets it through.
const QColor kCatchingBackground(127, 127, 127, 1);
const QColor kCatchingAfterMouse(127, 0, 0, 1);
const QColor kPassingBackground(127, 127, 127, 0);

// The rows of Option.ini's shortcuts (Vorin::Common::OptionIni::kBoardShortcuts), in the order of
// m_shortcuts.
enum ShortcutIndex { DevCali, Prev, Next, WhitePage, BlackPen, RedPen, BluePen, Save, Undo, EraserKey, DesktopMode };

// The pen colours of tray slots 1 to 4.
const Qt::GlobalColor kSlotColours[] = {Qt::black, Qt::red, Qt::green, Qt::blue};

// The desktop pen's colour for the board's drawing colour: black or white would vanish on a dark or
// a light screen, so they give the pen popup's red, which shows on both.
QColor seenOnAnyScreen(const QColor& colour)
{
    const int lightness = colour.toHsl().lightness();
    return lightness < 40 || lightness > 215 ? QColor(Qt::red) : colour;
}

} // namespace

KtDesktopMode_Two::KtDesktopMode_Two(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
    , m_pBoard(new Board(kDesktopBoard, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_pBoard->setAttribute(Qt::WA_TranslucentBackground);
    m_pBoard->setBackgroundBrush(kCatchingBackground);
    m_pBoard->setObjectName(QStringLiteral("KtDesktopModeBoard"));
    m_pBoard->setFrameShape(QFrame::NoFrame);
    m_pBoard->resize(screenUnderCursor().size());
    m_pBoard->setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_pBoard->size())));
    m_pBoard->setWindowTitle(QStringLiteral("Sprel Pro V2.0"));
    auto* frame = new CustomizedElementFrame(m_pBoard);
    frame->showFrame(false);
    m_pBoard->setElementFrame(frame);
    auto* slide = new Slide;
    auto* sceneFrame = new CustomizedSceneElementFrame(false, m_pBoard);
    sceneFrame->setCustomMenuVisible(true);
    slide->setSceneElementFrame(sceneFrame);
    m_pBoard->insert(slide, true);

    m_pInkCanvas = new MultiInkCanvas(m_pBoard);
    connect(m_pInkCanvas, &MultiInkCanvas::sgShowNeeded, this, &KtDesktopMode_Two::showDesktopMultiInkCanvas);
    m_pInkCanvas->connectInkSignals(false);
    m_pInkCanvas->setGeometry(QRect(QPoint(0, 0), QApplication::desktop()->size()));
    m_pInkCanvas->setBoard(m_pBoard);
    m_pInkCanvas->hide();

    m_pToolBarTimer = new QTimer(this);
    m_pToolBarTimer->setInterval(kIdleMs);
    m_pToolBar = new KtDeskModeToolBar(app, this);
    m_pToolBar->raise();
    m_pToolBar->installEventFilter(this);
    connect(m_pToolBarTimer, &QTimer::timeout, this, &KtDesktopMode_Two::onTimerOut_slot);
    m_pStillTimer = new QTimer(this);
    m_pStillTimer->setSingleShot(true);
    m_pStillTimer->setInterval(kStillPictureDelayMs);
    connect(m_pStillTimer, &QTimer::timeout, this, [this] {
        m_still = Platform::screenGrab().grab(screenUnderCursor());
        enter(m_pendingPenSlot);
    });
    // Without a compositing manager the ink shown in mouse mode follows the board's changes.
    connect(slide, &QGraphicsScene::changed, this, [this] {
        if (!m_mouseMode || m_composited)
            return;
        m_inkShown = inkRegion();
        updateShownRegion();
    });
    connect(m_pBoard, &Board::clickOnBoard, this, &KtDesktopMode_Two::onHideSecondFrom_slot);
    connect(m_pInkCanvas, &MultiInkCanvas::clickOnInkCanvas_signal, this, &KtDesktopMode_Two::onHideSecondFrom_slot);

    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    connect(link, &KtVavadavServerManager::penStatusChanged, this, &KtDesktopMode_Two::onFirstPenholder_slot);
    connect(link, &KtVavadavServerManager::hotkeyReceivedEvent, this, &KtDesktopMode_Two::onSecondPenholder_slot);

    loadShortcuts();
}

KtDesktopMode_Two::~KtDesktopMode_Two() = default;

Board* KtDesktopMode_Two::board() const
{
    return m_pBoard;
}

MultiInkCanvas* KtDesktopMode_Two::inkCanvas() const
{
    return m_pInkCanvas;
}

QTransform KtDesktopMode_Two::sceneToPicture() const
{
    const QPoint viewport = m_pBoard->viewport()->mapTo(this, QPoint(0, 0));
    return m_pBoard->viewportTransform() * QTransform::fromTranslate(viewport.x(), viewport.y());
}

int KtDesktopMode_Two::currentPenSlot() const
{
    return m_currentPenSlot;
}

KtDeskModeToolBar* KtDesktopMode_Two::toolBar() const
{
    return m_pToolBar;
}

void KtDesktopMode_Two::initToolBar()
{
    m_pToolBar->initUi();
    for (QWidget* popup : toolBarPopups())
        popup->installEventFilter(this);
}

QRect KtDesktopMode_Two::screenUnderCursor() const
{
    return KtScreenProbe::screenUnderCursor();
}

void KtDesktopMode_Two::selectButton(int number)
{
    m_pToolBar->selectButton(true, number);
}

void KtDesktopMode_Two::on_desktop_slot(int penSlot)
{
    m_composited = Platform::windowMetrics().compositingManagerRunning();
    m_still = QPixmap();
    if (m_composited) {
        enter(penSlot);
        return;
    }
    // Nothing shows the desktop through this window: it shows a picture of the screen, taken once
    // the main window is gone from it.
    m_pendingPenSlot = penSlot;
    m_pStillTimer->start();
}

void KtDesktopMode_Two::enter(int penSlot)
{
    m_pInkCanvas->attachInkCapture(desktopState.pen.color(), desktopState.pen.width());
    m_pInkCanvas->connectInkSignals(true);

    const QRect screen = screenUnderCursor();
    // The board takes the window's size at every entry: a screen of another size since start-up
    // is covered whole. Its scene is the window's pixels: a view that centred what is drawn would
    // move the strokes drawn before whenever a new one reaches further out.
    m_pBoard->resize(screen.size());
    m_pBoard->setSceneRect(QRectF(QPointF(0, 0), QSizeF(screen.size())));
    int left = kToolBarLeft;
    const double widthRatio = double(g_screenRect.width()) / 1920;
    if (widthRatio > 1)
        left = int(left * widthRatio);
    m_pToolBar->move(left, (screen.height() - m_pToolBar->height()) / 2);

    // The annotations of the last visit go.
    selectButton(KtDeskModeToolBar::Clear);

    setFixedSize(screen.size());
    move(screen.topLeft());
    m_toolBarIdle = true;
    m_pToolBarTimer->start();
    show();

    onChangeTavroConfig();

    DrawingStateMgr* pens = DrawingStateMgr::instance();
    if (penSlot == 0) {
        pens->setToolDesktop(DrawingTool::Pens);
        pens->setPenTypeDesktop(PenType::Pencil);
        pens->setPenColorDesktop(seenOnAnyScreen(normalState.pen.color()));
        selectButton(KtDeskModeToolBar::Pen);
        selectButton(KtDeskModeToolBar::Mouse);
        return;
    }
    STPENSTATUSC lifted;
    if (penSlot >= 1 && penSlot <= PenTray::kSlotCount)
        lifted.status[penSlot - 1] = PenTray::kPickedUp;
    onFirstPenholder_slot(false, lifted);
}

void KtDesktopMode_Two::leaveDesktopMode()
{
    // Left before it came: there is nothing on the screen to hand over but the screen.
    m_pStillTimer->stop();
    // The screen the window covers, where the annotations are, wherever the cursor is now.
    const QRect screen = geometry();
    const QPixmap withAnnotations = Platform::screenGrab().grab(screen);
    hide();
    QGuiApplication::restoreOverrideCursor();
    const QPixmap without = Platform::screenGrab().grab(screen);
    m_pInkCanvas->connectInkSignals(false);
    m_pToolBarTimer->stop();
    clearMask();
    const QList<IElement*> elements = m_pBoard->currentSlide() ? m_pBoard->currentSlide()->elements() : QList<IElement*>();
    emit on_board_signal(withAnnotations, without, elements);
}

void KtDesktopMode_Two::setMouseMode(bool on)
{
    QGuiApplication::restoreOverrideCursor();
    const bool wasMouseMode = m_mouseMode;
    m_mouseMode = on;
    if (on) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        m_pBoard->setBackgroundBrush(kPassingBackground);
        m_pBoard->setMode(Q_CANVAS_ENUM::Mode_None);
        if (!m_composited)
            m_inkShown = inkRegion();
        updateInputRegion();
        return;
    }
    // Only after the mouse mode of this visit has shown the programs below.
    if (wasMouseMode && !m_composited && isVisible() && !mask().isEmpty())
        retakeStillPicture();
    // The tool that follows sets the board's mode.
    m_pBoard->setBackgroundBrush(kCatchingAfterMouse);
    m_pBoard->raise();
    m_pInkCanvas->raise();
    m_pToolBar->raise();
    updateInputRegion();
}

QWidgetList KtDesktopMode_Two::toolBarPopups() const
{
    QWidgetList popups;
    if (m_pToolBar->penPopup())
        popups << m_pToolBar->penPopup() << m_pToolBar->capturePopup();
    return popups;
}

QRegion KtDesktopMode_Two::toolBarRegion() const
{
    QRegion region(m_pToolBar->geometry());
    for (QWidget* popup : toolBarPopups())
        if (popup->isVisible())
            region += QRect(mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size());
    return region;
}

void KtDesktopMode_Two::updateInputRegion()
{
    // Without a compositing manager the transparent board alone does not let the pointer through:
    // the display is told where the window takes it.
    winId();
    QWindow* window = windowHandle();
    if (!m_composited)
        updateShownRegion();
    if (!m_mouseMode) {
        Platform::windowInputRegion().setWhole(window);
        return;
    }
    Platform::windowInputRegion().setRegion(window, toolBarRegion());
}

namespace {

// The pixels a child widget paints, in its parent's coordinates.
QRegion paintedRegion(QWidget* widget)
{
    QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return QRegion(QBitmap::fromImage(picture.createAlphaMask())).translated(widget->pos());
}

} // namespace

QRegion KtDesktopMode_Two::inkRegion() const
{
    QRegion region;
    Slide* slide = m_pBoard->currentSlide();
    if (!slide || slide->elements().isEmpty())
        return region;
    QImage ink(size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        const QRect viewport(m_pBoard->viewport()->mapTo(this, QPoint(0, 0)), m_pBoard->viewport()->size());
        slide->render(&painter, viewport, m_pBoard->mapToScene(m_pBoard->viewport()->rect()).boundingRect());
    }
    return QRegion(QBitmap::fromImage(ink.createAlphaMask()));
}

void KtDesktopMode_Two::updateShownRegion()
{
    if (!m_mouseMode) {
        clearMask();
        return;
    }
    // Drawing the toolbar's picture sends it events of its own, which would come back here.
    if (m_shaping)
        return;
    const QScopedValueRollback<bool> shaping(m_shaping, true);
    // What the toolbar and its popups paint, not their rectangles: the desktop shows round them.
    QRegion shown = paintedRegion(m_pToolBar);
    for (QWidget* popup : toolBarPopups())
        if (popup->isVisible())
            shown += paintedRegion(popup);
    setMask(shown + m_inkShown);
}

void KtDesktopMode_Two::retakeStillPicture()
{
    const QRegion ours = mask();
    QPixmap now = Platform::screenGrab().grab(geometry());
    if (now.isNull())
        return;
    if (!m_still.isNull()) {
        QPainter painter(&now);
        painter.setClipRegion(ours);
        painter.drawPixmap(now.rect(), m_still);
    }
    m_still = now;
    update();
}

void KtDesktopMode_Two::paintEvent(QPaintEvent* event)
{
    if (m_still.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_still);
}

bool KtDesktopMode_Two::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (m_mouseMode)
            updateInputRegion();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KtDesktopMode_Two::showDesktopMultiInkCanvas(bool show)
{
    if (!m_pInkCanvas)
        return;
    if (!show) {
        m_pInkCanvas->hide();
        return;
    }
    if (!m_pInkCanvas->parentWidget())
        m_pInkCanvas->setParent(m_pBoard);
    m_pInkCanvas->show();
    m_pInkCanvas->raise();
}

void KtDesktopMode_Two::onHideSecondFrom_slot()
{
    m_toolBarIdle = false;
    m_pToolBar->showPopup(false, KtDeskModeToolBar::BothPopups);
}

void KtDesktopMode_Two::onTimerOut_slot()
{
    if (m_toolBarIdle)
        m_pToolBar->setExpanded(false);
    m_toolBarIdle = true;
}

bool KtDesktopMode_Two::deviceInputAllowed(bool visibleNeeded) const
{
    // A stroke not yet turned into elements, a capture or a modal dialog keeps the device input out.
    return !m_pBoard->boardState()->m_bTouchingBoard && (!visibleNeeded || isVisible()) && !modalDialogOpen;
}

void KtDesktopMode_Two::selectPen(const QColor& colour)
{
    DrawingStateMgr* pens = DrawingStateMgr::instance();
    pens->setToolDesktop(DrawingTool::Pens);
    pens->setPenTypeDesktop(PenType::Pencil);
    pens->setPenColorDesktop(colour);
    selectButton(KtDeskModeToolBar::Pen);
}

void KtDesktopMode_Two::onFirstPenholder_slot(bool, STPENSTATUSC status)
{
    if (!deviceInputAllowed(true))
        return;
    const auto lifted = [&status](int slot) { return status.status[slot - 1] == PenTray::kPickedUp; };
    bool allDown = true;
    for (int slot = 1; slot <= 5; ++slot)
        allDown = allDown && status.status[slot - 1] == PenTray::kPutDown;
    if (allDown) {
        m_currentPenSlot = 0;
        IBoardWindow* window = m_pApp ? m_pApp->getBoardWindow() : nullptr;
        DrawingStateMgr* pens = DrawingStateMgr::instance();
        pens->setToolDesktop(DrawingTool::Pens);
        pens->setPenTypeDesktop(PenType::Pencil);
        if (const QColor colour = window ? window->settingsDrawingColor() : QColor(); colour.isValid())
            pens->setPenColorDesktop(seenOnAnyScreen(colour));
        selectButton(KtDeskModeToolBar::Pen);
        return;
    }
    // The pen in hand keeps priority while it stays lifted.
    if (m_currentPenSlot >= 1 && m_currentPenSlot <= 5 && lifted(m_currentPenSlot))
        return;
    // The red pen put back: the black one first, then on from green.
    int first = 1;
    if (m_currentPenSlot == 2 && !lifted(1))
        first = 3;
    for (int slot = first; slot <= 5; ++slot) {
        if (!lifted(slot))
            continue;
        m_currentPenSlot = slot;
        if (slot == 5) {
            DrawingStateMgr::instance()->setToolDesktop(DrawingTool::Eraser);
            desktopState.eraserType = EraserKind::Object;
            selectButton(KtDeskModeToolBar::Eraser);
        } else {
            // The main board stays as it is: only the desktop board takes the blue pen too.
            selectPen(kSlotColours[slot - 1]);
        }
        break;
    }
    m_pToolBar->showPopup(false, KtDeskModeToolBar::BothPopups);
}

void KtDesktopMode_Two::onSecondPenholder_slot(int function)
{
    if (!deviceInputAllowed(true))
        return;
    DrawingStateMgr* pens = DrawingStateMgr::instance();
    const auto penOfWidth = [&](int width) {
        pens->setToolDesktop(DrawingTool::Pens);
        pens->setPenTypeDesktop(PenType::Pencil);
        pens->setPenWidthDesktop(width);
        selectButton(KtDeskModeToolBar::Pen);
    };
    switch (function) {
    case 4102: penOfWidth(2); break;
    case 4103: penOfWidth(5); break;
    case 4104: penOfWidth(9); break;
    case 4107: selectButton(KtDeskModeToolBar::Eraser); break;
    case 4110: showTabTip(); break;
    case 4113:
        pens->setToolDesktop(DrawingTool::Pens);
        pens->setPenTypeDesktop(PenType::Pencil);
        selectButton(KtDeskModeToolBar::Pen);
        break;
    case 4115: selectButton(KtDeskModeToolBar::Clear); break;
    case 4597: selectButton(KtDeskModeToolBar::Mouse); break;
    case 5622: selectButton(m_savedButton); break;
    case 5623:
        m_savedButton = m_pToolBar->currentButton();
        selectButton(KtDeskModeToolBar::Eraser);
        break;
    default: break;
    }
}

void KtDesktopMode_Two::switchColour(const QStringList& colours, int& index)
{
    if (colours.isEmpty())
        return;
    if (index < 0 || index >= colours.size())
        index = 0;
    const QColor colour(colours.at(index));
    index = (index + 1) % colours.size();
    desktopState.pen.setColor(colour);
    selectButton(KtDeskModeToolBar::Pen);
}

void KtDesktopMode_Two::processTavroSignals(int messageNo)
{
    if (!deviceInputAllowed(false))
        return;
    namespace Fn = Platform::BoardLink::FunctionName;
    const QString name = m_penFunctions.value(messageNo);
    if (name == QLatin1String(Fn::kSwitchcolorA))
        switchColour(m_colorListA, desktopState.colorIndexA);
    else if (name == QLatin1String(Fn::kSwitchcolorB))
        switchColour(m_colorListB, desktopState.colorIndexB);
    else if (name == QLatin1String(Fn::kPixel))
        selectButton(KtDeskModeToolBar::Eraser);
    else if (name == QLatin1String(Fn::kClearPage))
        selectButton(KtDeskModeToolBar::Clear);
    else if (name == QLatin1String(Fn::kSelect))
        selectButton(KtDeskModeToolBar::Mouse);
    else if (name == QLatin1String(Fn::kPen))
        selectButton(KtDeskModeToolBar::Pen);
    else if (name == QLatin1String(Fn::kScreenCapture))
        selectButton(KtDeskModeToolBar::WholeScreenCapture);
    else if (name == QLatin1String(Fn::kDesktop))
        selectButton(KtDeskModeToolBar::Back);
}

void KtDesktopMode_Two::onChangeTavroConfig()
{
    m_penFunctions = TavroCommands::commandMap();
    const auto option = SettingsFiles::readOptionSettings();
    // Names that are no colour are dropped by the reader: a pen never takes an invalid colour.
    m_colorListA = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsAKey);
    m_colorListB = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsBKey);
    if (!m_colorListA.isEmpty())
        desktopState.colorIndexA = 0;
    if (!m_colorListB.isEmpty())
        desktopState.colorIndexB = 0;
    loadShortcuts();
}

void KtDesktopMode_Two::loadShortcuts()
{
    const auto option = SettingsFiles::readOptionSettings();
    const bool first = m_shortcuts.isEmpty();
    int i = 0;
    for (const Vorin::Common::OptionIni::BoardShortcut& row : Vorin::Common::OptionIni::kBoardShortcuts) {
        const QKeySequence keys = QKeySequence::fromString(
            option->value(Vorin::Common::OptionIni::shortcutKey(row.name), QLatin1String(row.defaultKeys)).toString(),
            QKeySequence::NativeText);
        if (first)
            m_shortcuts.append(new QShortcut(keys, this, SLOT(onShortcutActivated()), nullptr, Qt::WindowShortcut));
        else
            m_shortcuts[i]->setKey(keys);
        ++i;
    }
}

void KtDesktopMode_Two::startCalibration()
{
    QString folder = Platform::programFolder();
    qCDebug(lcInk) << "cur exe path:" << folder;
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    // The calibration program lies outside the suite: its start is not checked.
    Platform::programStarter().startElevated(folder + QLatin1String(kDeskCalibrationProgram));
    qCDebug(lcInk) << "run calibrate exe.";
}

void KtDesktopMode_Two::onShortcutActivated()
{
    const int row = m_shortcuts.indexOf(qobject_cast<QShortcut*>(sender()));
    switch (row) {
    case DevCali: startCalibration(); break;
    case BlackPen: selectPen(Qt::black); break;
    case RedPen: selectPen(Qt::red); break;
    case BluePen: selectPen(Qt::blue); break;
    case Undo:
        qCDebug(lcInk) << "Desktop Undo";
        if (UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr)
            undo->undo(kDesktopBoard);
        break;
    case EraserKey: selectButton(KtDeskModeToolBar::Eraser); break;
    case DesktopMode:
        qCDebug(lcInk) << "VAVADAV_HOTKEY_ToggleDesktopMode...";
        selectButton(KtDeskModeToolBar::Back);
        break;
    default:
        // Prev, Next, WhitePage and Save only hold their keys.
        break;
    }
}
