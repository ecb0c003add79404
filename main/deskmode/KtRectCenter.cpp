/*
 * Shows the centre panel of the tool column and turns its button clicks into actions on the
 * desktop mode. on_tools_slot finds the command id of the clicked button, and dispatch carries it
 * out: it switches the mode, opens a popup, calls undo or starts a teaching tool. The popups
 * report back through the on_change slots, which update icons, marks and the custom rows.
 * m_buttons, keyed by command id, is shared by all of these. m_lastToolId lets the floating Office
 * button go back to a command after the pointer leaves it. Without a KtDesktopMode behind the
 * application, dispatch does nothing.
 */
#include "deskmode/KtRectCenter.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "deskmode/EmbedOfficeButton.h"
#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtToolManage.h"
#include "pen/InkLog.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "msoffice/ImpExpHelper.h"
#include "officeannotation/VrSOfficeScreenAnnotation.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

constexpr auto kCentreDesktopBoard = Q_CANVAS_ENUM::SceneDisplay_Desktop;
constexpr int kCentreButtonSize = 64;
constexpr int kCentreRowHeight = 65;
constexpr int kCentrePanelWidth = 160;
constexpr int kCentreMaxId = 57;
const char kCentreBackground[] = ":/svg/images/svg/desktop/center.svg";

// The fixed buttons in the order of the grid, two to a row.
constexpr QUIControls kCentreFixedButtons[] = {
    QUIControls::Mouse, QUIControls::Pens, QUIControls::Shapes, QUIControls::Eraser, QUIControls::Keyboard,
    QUIControls::Capture, QUIControls::Undo, QUIControls::Redo, QUIControls::DeskCustom, QUIControls::DeskSwitch,
};

constexpr int centreId(QUIControls control)
{
    return static_cast<int>(control);
}

// The teaching tools: command id, the tool started, and whether the board lets the mouse through
// first (the tool is then used over the desktop).
struct CentreToolRow
{
    QUIControls control;
    Platform::ToolsType tool;
    bool mouseFirst;
};
using CentreTool = Platform::ToolsType;
// Searched by dispatch only after its switch, so an id with a case of its own never gets here. The
// rows with false, Protractor, Keyboard and Broadcast, start without changing the current mode.
const CentreToolRow kCentreToolRows[] = {
    {QUIControls::Protractor, CentreTool(5), false}, {QUIControls::Ruler, CentreTool(1), true},
    {QUIControls::Triangle, CentreTool(4), true},    {QUIControls::Compass, CentreTool(2), true},
    {QUIControls::Chart, CentreTool(13), true},      {QUIControls::Calculator, CentreTool(9), true},
    {QUIControls::Curtain, CentreTool(6), true},     {QUIControls::Spotlight, CentreTool(3), true},
    {QUIControls::Keyboard, CentreTool(10), false},  {QUIControls::Table, CentreTool(11), true},
    {QUIControls::Browser, CentreTool(16), true},    {QUIControls::Function, CentreTool(12), true},
    {QUIControls::Element, CentreTool(14), true},    {QUIControls::Clock, CentreTool(7), true},
    {QUIControls::Vote, CentreTool(18), true},       {QUIControls::Camera, CentreTool(19), true},
    {QUIControls::Record, CentreTool(20), true},     {QUIControls::Magnifier, CentreTool(15), true},
    {QUIControls::Broadcast, CentreTool(17), false}, {QUIControls::Timer, CentreTool(8), true},
    {QUIControls::Pickout, CentreTool(21), true},    {QUIControls::ScoreBoard, CentreTool(23), true},
};

// The four tools that exclude each other in the panel's marking. Editor is not one of them;
// selectModeButton admits it separately.
bool isCentreModeTool(int toolId)
{
    return toolId == centreId(QUIControls::Mouse) || toolId == centreId(QUIControls::Pens) || toolId == centreId(QUIControls::Eraser)
           || toolId == centreId(QUIControls::Shapes);
}

// Rows needed for n buttons, two to a row: 0 gives 0, 1 gives 1, 3 gives 2 and 6 gives 3.
int centreCeilHalf(int n)
{
    return (n + 1) / 2;
}

} // namespace

KtRectCenter::KtRectCenter(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
{
    init();
}

// The Office button is a window without a parent, so no Qt parent deletes it. The annotation
// object exists only after a first click; deleting a null pointer does nothing.
KtRectCenter::~KtRectCenter()
{
    delete m_pOfficeAnnotation;
    delete m_pOfficeButton;
}

void KtRectCenter::init()
{
    m_buttons.clear();
    m_customToolIds.clear();
    m_buttonInfos = m_pApp ? m_pApp->getButtonInfos() : QMap<int, ButtonInfo>();
    m_lastToolId = 0;
    buildButtons();
}

// Makes a button and files it under its id. The id must not be in m_buttons yet, or the map would
// lose the earlier button. The click is taken from the inner tool button, which is what
// on_tools_slot compares with the sender.
KtSvgTextButtonWidget* KtRectCenter::makeButton(int toolId)
{
    // An id missing from the catalogue gets an empty entry through operator[], so the button is
    // still made, with empty caption and icon paths.
    const ButtonInfo& entry = m_buttonInfos[toolId];
    KtSvgTextButtonWidget* button =
        createSvgTextButton(entry.caption, entry.iconPath, entry.secondIconPath, kCentreButtonSize, kCentreButtonSize);
    connect(button->getToolButton(), &QToolButton::clicked, this, &KtRectCenter::on_tools_slot);
    setSvgTextButtonTextVisible(false, button);
    m_buttons.insert(toolId, button);
    return button;
}

void KtRectCenter::buildButtons()
{
    m_pToolGrid = new QGridLayout;
    m_pToolGrid->setSpacing(0);
    m_pToolGrid->setContentsMargins(0, 0, 0, 0);
    m_pCustomGrid = new QGridLayout;
    m_pCustomGrid->setSpacing(0);
    m_pCustomGrid->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (QUIControls control : kCentreFixedButtons) {
        // Fills the grid row by row: index 3, the eraser, lands in row 1, column 1, and the ten
        // buttons make five rows.
        m_pToolGrid->addWidget(makeButton(centreId(control)), i / 2, i % 2);
        ++i;
    }
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addLayout(m_pToolGrid);
    m_pMainLayout->addLayout(m_pCustomGrid);
    // Installing the layout makes the panel the parent of the buttons; up to here they have none.
    setLayout(m_pMainLayout);
    // An empty grid still counts one row.
    resizeToRows(m_pToolGrid->rowCount() + m_pCustomGrid->rowCount() - 1);

    // Both start with the disabled look; onUndoRedoStateChanged sets the real one once the undo
    // service can be asked.
    for (QUIControls control : {QUIControls::Undo, QUIControls::Redo})
        m_buttons.value(centreId(control))->setEnabledSvgPath(false, m_buttonInfos[centreId(control)].stateIconPath);

    m_pOfficeButton = new EmbedOfficeButton;
    m_pOfficeButton->setWindowFlags(m_pOfficeButton->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pOfficeButton->setAttribute(Qt::WA_TranslucentBackground);
    connect(m_pOfficeButton, &EmbedOfficeButton::clicked, this, &KtRectCenter::onEmbedOfficeBtnClicked);
    connect(m_pOfficeButton, &EmbedOfficeButton::enter, this, &KtRectCenter::onEmbedOfficeBtnEnter);
    connect(m_pOfficeButton, &EmbedOfficeButton::leave, this, &KtRectCenter::onEmbedOfficeBtnLeave);
    const float f = getScreenScaleFactor();
    // Position scaled with the screen: a factor of 2 puts the button at (250, 200).
    m_pOfficeButton->move(int(125 * f), int(100 * f));
    // From here on its visibility follows the panel's, through showEvent and hideEvent.
    m_pOfficeButton->hide();
}

// Seven rows ask resize4K for 160 by 455. The repaint is needed because paintEvent stretches the
// background over the full height.
void KtRectCenter::resizeToRows(int rows)
{
    resize4K(kCentrePanelWidth, kCentreRowHeight * rows);
    update();
}

// Gives null without an application and also when the application's desktop mode is of another
// class, so callers must test the result.
KtDesktopMode* KtRectCenter::desktopMode() const
{
    return qobject_cast<KtDesktopMode*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
}

KtToolManage* KtRectCenter::toolManage() const
{
    KtDesktopMode* mode = desktopMode();
    return mode ? mode->toolManage() : nullptr;
}

// Works only as the slot of a button's click, since it finds the id by comparing sender() with the
// inner tool buttons.
void KtRectCenter::on_tools_slot()
{
    QObject* source = sender();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.value()->getToolButton() != source)
            continue;
        const int toolId = it.key();
        // May come back into this slot: a tool that needs mouse mode clicks the Mouse button
        // first. The inner call records Mouse, and the outer one then overwrites it with its own
        // id.
        dispatch(toolId);
        // Other commands leave the marks alone, so after an undo the pen stays marked, and after a
        // tool that clicked Mouse the Mouse button does.
        if (isCentreModeTool(toolId))
            markModeTools(toolId);
        // After the dispatch, which still sees the tool before this one.
        m_lastToolId = toolId;
        return;
    }
}

// An id outside the four, such as -1, clears all four marks. Other buttons are not touched.
void KtRectCenter::markModeTools(int selectedId)
{
    for (QUIControls control : {QUIControls::Mouse, QUIControls::Pens, QUIControls::Eraser, QUIControls::Shapes})
        if (KtSvgTextButtonWidget* button = m_buttons.value(centreId(control)))
            button->setSelectedState(centreId(control) == selectedId);
}

// Only marks; nothing is dispatched. Unlike markModeTools it goes over every button, so a known id
// that cannot be marked, such as Undo, clears all marks, while an id without a button changes
// nothing.
void KtRectCenter::selectModeButton(int toolId)
{
    if (!m_buttons.contains(toolId))
        return;
    const bool markable = isCentreModeTool(toolId) || toolId == centreId(QUIControls::Editor);
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setSelectedState(markable && it.key() == toolId);
}

// A real click rather than a call of dispatch, so that on_tools_slot also marks the button and
// records it as the last tool.
void KtRectCenter::clickMouse()
{
    if (KtSvgTextButtonWidget* mouse = m_buttons.value(centreId(QUIControls::Mouse)))
        mouse->getToolButton()->click();
}

// The three active flags tell a first press from a repeated one, and at most one of them is 1. A
// first press applies the tool and hides the popups; a second one asks for the tool's own popup.
// Marks and m_lastToolId are left to the caller, which the Office button relies on.
void KtRectCenter::dispatch(int toolId)
{
    KtDesktopMode* mode = desktopMode();
    KtToolManage* tools = mode ? mode->toolManage() : nullptr;
    // Ids above the limit are dropped here; a lower id with neither a case nor a table row runs
    // through to the end without effect.
    if (!tools || toolId > kCentreMaxId)
        return;
    const auto hidePopups = [tools] { tools->adjustToScreen(KtToolManage::HidePopups); };
    ModeService* modes = m_pApp->getModeService();
    UndoService* undo = m_pApp->getUndoService();
    // The argument is one of the three members being cleared, so it must be set after the
    // clearing.
    const auto activate = [this](int& flag) {
        m_penActive = m_shapeActive = m_eraserActive = 0;
        flag = 1;
    };
    switch (static_cast<QUIControls>(toolId)) {
    case QUIControls::Mouse:
        // With the flags cleared, the next press on Pens, Shapes or Eraser applies the tool again
        // instead of opening its popup.
        m_penActive = m_shapeActive = m_eraserActive = 0;
        mode->setMouseMode(true);
        desktopState.currentTool = 3;   // the board lets the mouse through
        hidePopups();
        return;
    case QUIControls::Pens:
        QGuiApplication::restoreOverrideCursor();
        desktopState.currentTool = DrawingTool::Pens;
        // Mouse, Pens, Pens: the first Pens press finds 0 and applies the pen, the second finds 1
        // and asks for the popup. An Eraser press in between sets the flag back to 0.
        if (m_penActive == 0) {
            activate(m_penActive);
            // Mouse mode took the pen from the board: it draws again with the current one.
            if (KtPensFormWidget* pens = tools->childPanel())
                pens->applyPenState(0, 0);
            hidePopups();
        } else {
            tools->adjustToScreen(KtToolManage::PensPopup);
        }
        mode->setMouseMode(false);
        return;
    case QUIControls::Eraser:
        QGuiApplication::restoreOverrideCursor();
        desktopState.currentTool = DrawingTool::Eraser;
        if (m_eraserActive == 0) {
            activate(m_eraserActive);
            if (KtClearFormWidget* eraser = tools->eraserPanel())
                eraser->applyEraserState();
            hidePopups();
        } else {
            tools->adjustToScreen(KtToolManage::EraserPopup);
        }
        mode->setMouseMode(false);
        return;
    case QUIControls::Shapes:
        QGuiApplication::restoreOverrideCursor();
        desktopState.currentTool = DrawingTool::Shapes;
        if (m_shapeActive == 0) {
            activate(m_shapeActive);
            if (KtShapesFormWidget* shapes = tools->shapesPanel())
                shapes->updateShapeState();
            hidePopups();
        } else {
            tools->adjustToScreen(KtToolManage::ShapesPopup);
        }
        mode->setMouseMode(false);
        return;
    case QUIControls::Editor:
        QGuiApplication::restoreOverrideCursor();
        // The editor replaces the drawing tool, so a later press on Pens counts as a first press
        // and applies the pen again.
        m_penActive = m_shapeActive = m_eraserActive = 0;
        hidePopups();
        mode->setMouseMode(false);
        if (modes)
            modes->onEditor(kCentreDesktopBoard);
        return;
    // Changes neither the mode nor the flags, so the tool in use stays active while the capture
    // popup is opened.
    case QUIControls::Capture:
        tools->adjustToScreen(KtToolManage::CapturePopup);
        return;
    case QUIControls::Undo:
    case QUIControls::Redo:
        hidePopups();
        if (undo) {
            if (toolId == centreId(QUIControls::Undo))
                undo->undo(kCentreDesktopBoard);
            else
                undo->redo(kCentreDesktopBoard);
        }
        // The step just taken may have been the last one in its direction, so the look of both
        // buttons is refreshed at once.
        onUndoRedoStateChanged();
        return;
    case QUIControls::DeskCustom:
        hidePopups();
        tools->adjustToScreen(KtToolManage::CustomToolsPopup);
        return;
    case QUIControls::DeskSwitch:
        hidePopups();
        switchSide();
        return;
    case QUIControls::Fill:
        fillColour();
        return;
    default:
        break;
    }
    for (const CentreToolRow& row : kCentreToolRows) {
        if (centreId(row.control) != toolId)
            continue;
        // Has to come before the tool opens: the click runs dispatch again for Mouse, which
        // changes the mode, clears the flags and hides the popups.
        if (row.mouseFirst)
            clickMouse();
        hidePopups();
        KtToolsManagement::instance()->selectTooltoShow(row.tool);
        return;
    }
}

void KtRectCenter::fillColour()
{
    KtColorsDialog dialog;
    int answer = QDialog::Rejected;
    {
        // The inner block ends the modal scope as soon as the dialog closes, before the fill is
        // carried out.
        ModalDialogScope modal;
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted)
        return;
    if (ModeService* modes = m_pApp->getModeService())
        modes->onPixelFill(dialog.selectedColor(), kCentreDesktopBoard);
}

// The panel does not move itself: it only emits the side and the position for a listener to act
// on.
void KtRectCenter::switchSide()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Never below 1, so the margin to the screen edge is at least 10 pixels.
    const float fw = qMax(1.0f, getScreenWidthFactor());
    // An available height of 1040 and a panel height of 325 give (1040 - 325 - 150) / 2 = 282.
    const int y = (available.height() - height() - 150) / 2;
    KtToolManage* tools = toolManage();
    // Without a column the target is the right side. With 1920 available, a panel 160 wide and a
    // factor of 1, its x is 1750.
    if (tools && tools->windowMode() == WindowMode_Right)
        emit on_move_signal(WindowMode_Left, QPoint(int(10 * fw), y));
    else
        emit on_move_signal(WindowMode_Right, QPoint(int(available.width() - 10 * fw - width()), y));
}

void KtRectCenter::on_changepenstate_slot(QUIControls kind, QColor colour)
{
    // Sets the flags as a press on Pens would, so the next press on the button asks for the popup
    // instead of applying the pen again.
    m_penActive = 1;
    m_shapeActive = m_eraserActive = 0;
    // Clears all four marks; the pen button alone is marked again at the end.
    markModeTools(-1);
    KtSvgTextButtonWidget* pens = m_buttons.value(centreId(QUIControls::Pens));
    if (!pens)
        return;
    pens->setSvgPath(m_buttonInfos[centreId(kind)].secondIconPath);
    // Only these three kinds pass their colour on to the icon. Any other kind changes the picture
    // and leaves colour and colour type as they were.
    if (kind == QUIControls::Pen || kind == QUIControls::LaserPen) {
        pens->setColorType(2);
        pens->setIconColor(colour.name());
    } else if (kind == QUIControls::Highlighter) {
        pens->setColorType(3);
        pens->setIconColor(colour.name());
    }
    pens->setSelectedState(true);
}

// The Shapes button takes the icon of the picked shape, read from the catalogue entry of that
// shape.
void KtRectCenter::on_changetoolbarshapes_slot(QUIControls shape)
{
    if (KtSvgTextButtonWidget* shapes = m_buttons.value(centreId(QUIControls::Shapes)))
        shapes->setSvgPath(m_buttonInfos[centreId(shape)].iconPath);
}

void KtRectCenter::on_changeeraserstate_slot(QUIControls eraser)
{
    // ObjectClear is an action, not a kind of eraser: any other value only swaps the icon of the
    // Eraser button and ends here.
    if (eraser != QUIControls::ObjectClear) {
        if (KtSvgTextButtonWidget* button = m_buttons.value(centreId(QUIControls::Eraser)))
            button->setSvgPath(m_buttonInfos[centreId(eraser)].iconPath);
        return;
    }
    // The popup cleared the page: back to the pen.
    KtToolManage* tools = toolManage();
    if (!tools)
        return;
    desktopState.currentTool = DrawingTool::Pens;
    if (KtPensFormWidget* pens = tools->childPanel())
        pens->applyPenState(0, 0);
    m_buttons.value(centreId(QUIControls::Eraser))->setSelectedState(false);
    m_buttons.value(centreId(QUIControls::Pens))->setSelectedState(true);
}

// Adds a tool to the custom rows or, if it is already there, takes it out. A removed button is
// only hidden and stays in m_buttons, so picking the tool again reuses it.
void KtRectCenter::on_changetools_slot(QUIControls tool)
{
    const int toolId = centreId(tool);
    if (m_customToolIds.contains(tool)) {
        m_buttons.value(toolId)->hide();
        m_customToolIds.removeAll(tool);
    } else if (m_buttons.contains(toolId)) {
        m_customToolIds.append(tool);
    } else {
        // Kept hidden until it is in the grid: it has no parent yet, and showing it now would open
        // it as a window of its own.
        makeButton(toolId)->hide();
        m_customToolIds.append(tool);
    }
    // The widgets keep their parent: only the grid's items go.
    while (QLayoutItem* item = m_pCustomGrid->takeAt(0))
        delete item;
    // The grid is refilled from the start, so a removal leaves no gap. Three tools go to (0, 0),
    // (0, 1) and (1, 0).
    for (int k = 0; k < m_customToolIds.size(); ++k) {
        KtSvgTextButtonWidget* button = m_buttons.value(centreId(m_customToolIds.at(k)));
        m_pCustomGrid->addWidget(button, k / 2, k % 2, Qt::AlignLeft | Qt::AlignTop);
        button->show();
    }
    // Three tools take two rows, so the custom and switch buttons go to row 2, and the panel is
    // sized for 5 + 2 = 7 rows.
    const int customRows = centreCeilHalf(m_customToolIds.size());
    // On the first change these two buttons still sit in the tool grid. Adding them here makes Qt
    // take them out of it, so they always follow the last custom row.
    m_pCustomGrid->addWidget(m_buttons.value(centreId(QUIControls::DeskCustom)), customRows, 0);
    m_pCustomGrid->addWidget(m_buttons.value(centreId(QUIControls::DeskSwitch)), customRows, 1);
    // The tool grid keeps its five rows, its last one now empty.
    resizeToRows(m_pToolGrid->rowCount() + customRows);
    if (KtToolManage* tools = toolManage())
        tools->setPanelMode(1);
}

// Acts only on a visible panel with an undo service; otherwise the buttons keep their look.
void KtRectCenter::onUndoRedoStateChanged()
{
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    if (!isVisible() || !undo)
        return;
    // An enabled button shows its normal icon, a disabled one its state icon; both come from the
    // same catalogue entry.
    const auto look = [this](QUIControls control, bool enabled) {
        const ButtonInfo& entry = m_buttonInfos[centreId(control)];
        m_buttons.value(centreId(control))->setEnabledSvgPath(enabled, enabled ? entry.iconPath : entry.stateIconPath);
    };
    look(QUIControls::Undo, undo->canUndo(kCentreDesktopBoard));
    look(QUIControls::Redo, undo->canRedo(kCentreDesktopBoard));
}

// Calls dispatch directly instead of clicking the button, so the marks and m_lastToolId stay and
// the leave handler still knows the former tool.
void KtRectCenter::onEmbedOfficeBtnEnter()
{
    dispatch(centreId(QUIControls::Mouse));
}

void KtRectCenter::onEmbedOfficeBtnLeave()
{
    // With Pens as the last tool, the pen is applied again and no popup opens, because entering
    // cleared the flags and this counts as a first press.
    dispatch(m_lastToolId);
}

void KtRectCenter::onEmbedOfficeBtnClicked()
{
    // Made on the first click and kept for later ones; the destructor deletes it.
    if (!m_pOfficeAnnotation)
        m_pOfficeAnnotation = new VrSOfficeScreenAnnotation(m_pApp, this);
    // Paired with the restore at the end. No path may return in between, or the wait cursor would
    // stay.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Without the first desktop mode (the program's getter gives the second) or without a slide
    // there is no ink to hand over.
    KtDesktopMode* mode = desktopMode();
    Board* board = mode ? mode->board() : nullptr;
    Slide* slide = board ? board->currentSlide() : nullptr;
    const QImage ink = slide ? slide->captureStrokesImage() : QImage();
    if (!ink.isNull()) {
        const QString path = getTempFilePath(QStringLiteral(".png"));
        // If the file cannot be written, the ink stays on the board.
        if (!ink.save(path)) {
            qCWarning(lcInk) << "Could not write the desktop ink to" << path << "- nothing was inserted.";
        } else {
            // Turns the top left corner of the ink from scene to view and then to screen
            // coordinates, so the picture is asked for at the place where the ink was seen.
            const QPoint corner = board->mapToGlobal(board->mapFromScene(slide->inkElementBoundingRect().topLeft()));
            // The ink is cleared only after a successful insertion, so a failed one loses nothing.
            if (m_pOfficeAnnotation->insertPictureAt(corner.x(), corner.y(), ink.width(), ink.height(), path))
                board->clearInkElements();
        }
    }
    QGuiApplication::restoreOverrideCursor();
}

void KtRectCenter::keyPressEvent(QKeyEvent* event)
{
    // The event lives only until this handler returns, so listeners must be connected directly,
    // not queued.
    emit processKeyEvent(event);
}

void KtRectCenter::paintEvent(QPaintEvent*)
{
    const float g = qMax(1.0f, getScreenHeightFactor());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture starts g above the panel and is g taller. With g = 2 and a height of 455 it runs
    // from -2 to 455, so its top two pixels are cut off and its bottom edge still fits.
    QSvgRenderer(QLatin1String(kCentreBackground)).render(&painter, QRectF(0, -g, width(), height() + g));
}

void KtRectCenter::showEvent(QShowEvent* event)
{
    // Qt has already marked the panel visible when this event arrives, so the Office button
    // appears with it.
    if (m_pOfficeButton)
        m_pOfficeButton->setVisible(isVisible());
    Kt4KWidget::showEvent(event);
}

void KtRectCenter::hideEvent(QHideEvent* event)
{
    // Asks isVisible instead of passing false: when the window system hides the window, as on
    // minimising, Qt still counts the panel as visible and the button is left shown.
    if (m_pOfficeButton)
        m_pOfficeButton->setVisible(isVisible());
    Kt4KWidget::hideEvent(event);
}
