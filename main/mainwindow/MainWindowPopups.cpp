// The main window's popups and side panels: the one switch that opens and closes them by number
// and places a drawing popup beside its centre-toolbar button, the hand-over to desktop mode, and
// the busy, import, partial-import and printing prompts.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/PageExportSizes.h"
#include "core/ProgramFlags.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtProgressWidget.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptController.h"
#include "mainwindow/KtRecoverDocumentWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtScreenCapture.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/KtCheck.h"
#include "platform/ScreenGrab.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "utils/ScreenFill.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSizeGrip>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

constexpr int kImportProgressDelayMs = 500;
constexpr int kPartialPrintDelayMs = 10;
// Time between leaving full screen on the way to desktop mode and the refit to the maximized size.
constexpr int kDesktopRefitDelayMs = 200;

// Popup anchors of the centre toolbar.
constexpr int kPensButton = 7;
constexpr int kEraserButton = 14;
constexpr int kShapesButton = 18;
constexpr int kRoamingButton = 19;
constexpr int kCaptureButton = 21;
// This button and the next have no row in kPlacements: showSecondWidget works out the place of the
// two page play popups itself.
constexpr int kPagePlayPenButton = 85;
constexpr int kPagePlaySettingsButton = 87;

// The size and pointer side of a drawing popup, and its origin relative to its button (design
// pixels, x by the width factor and y by the height factor).
struct Placement
{
    // The size goes to setOriSize as it stands, while dx and dy pass through offsetPoint, which
    // applies the screen factors.
    int w, h, pointerSide, dx, dy;
};

// By popup number, then by docking side: 0 left, 1 top, 2 right, 3 bottom. The popup opens on
// the side of the button away from the toolbar's edge.
struct PopupPlacements
{
    int number;
    int button;
    // Indexed by m_dockSide, which showDrawingPopup checks to be 0 to 3 before it reads a row.
    Placement bySide[4];
};

// The offsets depend on the sizes. In each row the right-docked dx is the width plus 5, negated
// (540 gives -545), and the bottom-docked dy is the height, negated (251 gives -251). A changed
// size therefore needs its offset changed too, or the popup covers its button or drifts away from
// it. Left and top docking use a fixed 66 and 64.
const PopupPlacements kPlacements[] = {
    {MainWindow::PopupPens, kPensButton,
     {{540, 225, 0, 66, -86}, {525, 250, 3, -230, 64}, {540, 225, 2, -545, -86}, {525, 251, 1, -230, -251}}},
    {MainWindow::PopupShapes, kShapesButton,
     {{465, 275, 0, 66, -111}, {440, 300, 3, -188, 64}, {465, 275, 2, -470, -111}, {440, 300, 1, -188, -300}}},
    {MainWindow::PopupEraser, kEraserButton,
     {{395, 120, 0, 66, -34}, {370, 145, 3, -153, 64}, {395, 120, 2, -400, -34}, {370, 145, 1, -153, -145}}},
    {MainWindow::PopupCapture, kCaptureButton,
     {{275, 120, 0, 66, -34}, {250, 145, 3, -93, 64}, {275, 120, 2, -280, -34}, {250, 145, 1, -93, -145}}},
    {MainWindow::PopupRoaming, kRoamingButton,
     {{320, 275, 0, 66, -111}, {295, 300, 3, -113, 64}, {320, 275, 2, -325, -111}, {295, 300, 1, -115, -300}}},
};

// Returns null for a number without a row. showDrawingPopup then leaves the popup where it is.
const PopupPlacements* placementsOf(int number)
{
    for (const PopupPlacements& p : kPlacements)
        if (p.number == number)
            return &p;
    return nullptr;
}

// A global point from a button's point and a design offset, truncated toward zero.
QPoint offsetPoint(const QPoint& button, int dx, int dy)
{
    // Only the offset is scaled, as the button's point is already in screen pixels. The sum is
    // truncated, not the offset: a button at x = 800 with dx -545 and a factor of 1.5 gives -17.5,
    // which becomes -17.
    return QPoint(static_cast<int>(button.x() + dx * static_cast<double>(getScreenWidthFactor())),
                  static_cast<int>(button.y() + dy * static_cast<double>(getScreenHeightFactor())));
}

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        if (widget)
            widget->hide();
}

// The widget must not be null; callers check first. Visibility is read again after the change
// because a child of a hidden window stays invisible even when told to show.
void toggle(QWidget* widget)
{
    widget->setVisible(!widget->isVisible());
    if (widget->isVisible())
        widget->raise();
}

// Runs the print preview; paint draws the pages on the printer the preview asks for. Without a
// parent: the preview's frameless flags would make it a child widget of one, never shown.
void runPrintPreview(const std::function<void(QPrinter*)>& paint, QPageLayout::Orientation orientation)
{
    // Both paint callbacks measure the painter's viewport, so their layout follows the paper and
    // resolution the printer ends up with.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(orientation);
    KtPrintPreviewDialog preview(&printer);
    // Above the full-screen board, and resizable though it has no frame.
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowStaysOnTopHint);
    // The grip goes into the dialog's own layout. If that is not a box layout, the preview opens
    // without one.
    if (auto* box = qobject_cast<QBoxLayout*>(preview.layout()))
        box->addWidget(new QSizeGrip(&preview), 0, Qt::AlignBottom | Qt::AlignRight);
    // The preview asks for its pages again whenever it has to be rebuilt, for instance after a
    // change of paper, so paint must be able to run repeatedly with the same result.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    // The dialog's own start size cuts its tool bar off and shows the sheet as a stamp: it opens at
    // three quarters of the screen under the cursor, never smaller than its tool bar needs.
    const QRect screen = KtScreenProbe::screenUnderCursor();
    if (!screen.isEmpty()) {
        // A 1920 by 1080 screen gives 1440 by 810. The screen bound is applied last, so on a small
        // screen it wins over the size hint.
        const QSize wanted = (screen.size() * 3 / 4).expandedTo(preview.sizeHint()).boundedTo(screen.size());
        preview.setGeometry(QRect(screen.center() - QPoint(wanted.width() / 2, wanted.height() / 2), wanted));
    }
    ModalDialogScope modal;
    preview.exec();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The popup switch

void MainWindow::closePanels(bool tools, bool menu, bool resources)
{
    // Each flag selects one panel to close. The callers that open a panel pass false for that one.
    if (tools && m_pToolsFormWidget)
        m_pToolsFormWidget->hidePanel();
    if (menu && m_pMenuWidget)
        m_pMenuWidget->hideMenu();
    if (resources && m_pPageResourceWidget)
        m_pPageResourceWidget->hidePanel();
}

// Pinned forms stay open here. Callers that need them gone as well hide them directly, with or
// without removing the pin.
void MainWindow::dropUnpinned(bool shapes, bool pens)
{
    if (shapes && m_pShapesFormWidget)
        m_pShapesFormWidget->hideIfNotNailed();
    if (pens && m_pPensFormWidget)
        m_pPensFormWidget->hideIfNotNailed();
}

void MainWindow::clearToolbarColor()
{
    if (m_pToolsWidget)
        m_pToolsWidget->setToolbarBackgroundColor(QColor(255, 255, 255, 0));
}

// Common end of a popup switch: the dock buttons go, their blinking stops and the centre toolbar
// settles again. Branches that return early, for instance because their popup does not exist yet,
// do not come through here.
void MainWindow::endPopupSwitch()
{
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    if (m_pBlinkTimer)
        m_pBlinkTimer->stop();
    if (m_pToolWidgetCenter) {
        m_pToolWidgetCenter->adjustPosition();
        m_pToolWidgetCenter->clearPressedState();
    }
}

// Every widget is checked before use: start-up handles events while the window is still being
// built, and a call from then must find the popups that exist and skip the others.
void MainWindow::showSecondWidget(int number, bool repositionOnly)
{
    QWidget* const eraser = m_pClearFormWidget;
    QWidget* const capture = m_pCaptureFormWidget;
    QWidget* const roaming = m_pRoamingFormWidget;
    QWidget* const playSettings = m_pPagePlaySettingsForm;
    QWidget* const playColor = m_pPagePlayColorWidget;
    QWidget* const navigator = m_pPageNavigationWidget;
    QWidget* const property = m_pPagePropertyWidget;
    switch (number) {
    // Used on entering page play. The pinned shapes and pens forms are hidden with their pins left
    // alone, where PopupDropDrawing removes the pins too.
    case PopupClearScreen: {
        for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(m_pShapesFormWidget),
                                    static_cast<KtFadesWidget*>(m_pPensFormWidget)})
            if (form && form->isVisible() && form->isNailed())
                form->hide();
        // A pinned resource panel leaves the screen but keeps its pin for later.
        const bool repin = m_pPageResourceWidget && m_pPageResourceWidget->isVisible() && m_pPageResourceWidget->isNailed();
        if (repin) {
            m_pPageResourceWidget->hide();
            m_pPageResourceWidget->setNailed(false);
        }
        hideAll({m_pPlayPageWidget, navigator, property, eraser, capture, roaming, playSettings, playColor});
        // Restored only after the hiding is done. The repin flag was taken before the panel was
        // hidden, since the visibility test would fail afterwards.
        if (repin)
            m_pPageResourceWidget->setNailed(true);
        clearToolbarColor();
        break;
    }
    // Pinned drawing forms survive a resize, and the side panels, the navigator and the page
    // properties are left alone.
    case PopupAfterResize:
        hideAll({m_pPlayPageWidget});
        dropUnpinned(true, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    // Clears the drawing popups when a tool is taken from the pen tray. Pins are removed as well,
    // so not even a pinned pens or shapes form stays. The side panels, the navigator and the page
    // properties are not touched.
    case PopupDropDrawing:
        hideAll({m_pPlayPageWidget});
        for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(m_pShapesFormWidget),
                                    static_cast<KtFadesWidget*>(m_pPensFormWidget)})
            if (form) {
                form->hide();
                form->setNailed(false);
            }
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    // Despite its name, pinned shapes and pens forms stay open, because dropUnpinned passes over
    // them.
    case PopupCloseAll:
        hideAll({m_pPlayPageWidget});
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        if (m_pPageResourceWidget && m_pPageResourceWidget->isNailed() && m_pToolWidgetLeft)
            m_pToolWidgetLeft->resetButtons();
        clearToolbarColor();
        break;
    case PopupPens:
    case PopupShapes:
    case PopupEraser:
    case PopupCapture:
    case PopupRoaming:
        // showDrawingPopup ends the switch itself, hence the return instead of a break.
        showDrawingPopup(number, repositionOnly);
        return;
    case PopupToolsPanel:
    case PopupMenuPanel:
    case PopupResourcePanel: {
        QWidget* panel = number == PopupToolsPanel  ? static_cast<QWidget*>(m_pToolsFormWidget)
                         : number == PopupMenuPanel ? static_cast<QWidget*>(m_pMenuWidget)
                                                    : static_cast<QWidget*>(m_pPageResourceWidget);
        // Checked before anything is closed, so a request for a panel that does not exist changes
        // nothing.
        if (!panel)
            return;
        // The requested panel is left out. Closing it here would make the toggle below open it
        // again when the user meant to close it.
        closePanels(number != PopupToolsPanel, number != PopupMenuPanel, number != PopupResourcePanel);
        dropUnpinned(true, true);
        hideAll({navigator, eraser, property, capture, roaming, playSettings, playColor});
        // A pinned resource panel stays as it is, and so do the dock buttons.
        if (number == PopupResourcePanel && m_pPageResourceWidget->isNailed())
            return;
        toggle(panel);
        if (number == PopupMenuPanel)
            m_pMenuWidget->showDefaultMenu();
        break;
    }
    case PopupPageNavigator:
        if (m_pPageNavigationWidget) {
            // Written out instead of calling toggle, because the thumbnail is refreshed only when
            // the navigator opens. The hiding below leaves the navigator out for the same reason
            // as with the panels.
            if (m_pPageNavigationWidget->isVisible()) {
                m_pPageNavigationWidget->hide();
            } else {
                m_pPageNavigationWidget->show();
                m_pPageNavigationWidget->raise();
                m_pPageNavigationWidget->refreshCurrentThumbnail();
            }
        }
        closePanels(true, true, true);
        dropUnpinned(true, true);
        hideAll({eraser, property, capture, roaming, playSettings, playColor});
        break;
    case PopupPageProperty:
        if (!m_pPagePropertyWidget)
            return;
        // The toggled widget is missing from the hideAll lists that follow, here and in the two
        // page play cases. Listed there, it would be hidden again at once.
        toggle(m_pPagePropertyWidget);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    case PopupPagePlaySettings: {
        if (!m_pPagePlaySettingsForm)
            return;
        toggle(m_pPagePlaySettingsForm);
        m_pPagePlaySettingsForm->refreshPageRange();
        // Auto-advance stops whether the form was just opened or closed, and the play button is
        // set to match.
        m_bPagePlayAutoPlaying = false;
        if (m_pToolWidgetCenter)
            m_pToolWidgetCenter->setPlayState(false);
        m_pPagePlaySettingsForm->setOriSize(350, 250, KtFadesWidget::NoPointer);
        const QRect screen = KtScreenProbe::screenUnderCursor();
        const QPoint button = m_pToolWidgetCenter ? m_pToolWidgetCenter->buttonGlobalPositions().value(kPagePlaySettingsButton)
                                                  : QPoint();
        // Only x comes from the button; vertically the form is centred on the screen under the
        // cursor. On a screen 1080 high with a factor of 1, y is 415 below its top. The 250
        // repeats the height given to setOriSize and must change with it.
        const QPoint place(offsetPoint(button, -141, 0).x(),
                           static_cast<int>(screen.top() + (screen.height() - 250 * getScreenHeightFactor()) * 0.5));
        QWidget* parent = m_pPagePlaySettingsForm->parentWidget();
        // move takes coordinates of the parent, while the button positions are global, so the
        // point is converted when there is a parent.
        m_pPagePlaySettingsForm->move(parent ? parent->mapFromGlobal(place) : place);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playColor});
        break;
    }
    case PopupPagePlayColor: {
        if (!m_pPagePlayColorWidget)
            return;
        toggle(m_pPagePlayColorWidget);
        m_pPagePlayColorWidget->resize4K(251, 60);
        const QPoint button = m_pToolWidgetCenter ? m_pToolWidgetCenter->buttonGlobalPositions().value(kPagePlayPenButton)
                                                  : QPoint();
        // The popup's top left corner lies 93 design pixels to the left of the button's point and
        // 66 above it, which puts the popup over the button.
        const QPoint place = offsetPoint(button, -93, -66);
        QWidget* parent = m_pPagePlayColorWidget->parentWidget();
        m_pPagePlayColorWidget->move(parent ? parent->mapFromGlobal(place) : place);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings});
        break;
    }
    // An unknown number closes no popup but still goes through endPopupSwitch.
    default:
        break;
    }
    endPopupSwitch();
}

// Gives null both for numbers that stand for an action, such as PopupCloseAll, and for a popup
// that has not been built, so callers must check the result.
QWidget* MainWindow::popupWidget(int number) const
{
    switch (number) {
    case PopupPens: return m_pPensFormWidget;
    case PopupShapes: return m_pShapesFormWidget;
    case PopupEraser: return m_pClearFormWidget;
    case PopupToolsPanel: return m_pToolsFormWidget;
    case PopupMenuPanel: return m_pMenuWidget;
    case PopupResourcePanel: return m_pPageResourceWidget;
    case PopupPageNavigator: return m_pPageNavigationWidget;
    case PopupPageProperty: return m_pPagePropertyWidget;
    case PopupCapture: return m_pCaptureFormWidget;
    case PopupRoaming: return m_pRoamingFormWidget;
    case PopupPagePlaySettings: return m_pPagePlaySettingsForm;
    case PopupPagePlayColor: return m_pPagePlayColorWidget;
    default: return nullptr;
    }
}

// Opens, closes or moves one of the five popups that belong to a centre toolbar button. Competing
// popups are closed first, then the popup is toggled and its content refreshed, and finally it is
// sized and placed by the docking side.
void MainWindow::showDrawingPopup(int number, bool repositionOnly)
{
    QWidget* const navigator = m_pPageNavigationWidget;
    QWidget* const property = m_pPagePropertyWidget;
    QWidget* const playSettings = m_pPagePlaySettingsForm;
    QWidget* const playColor = m_pPagePlayColorWidget;
    // Removing the pin matters because dropUnpinned passes over pinned forms: a form left pinned
    // would count as pinned again the next time it is shown.
    const auto hideAndUnpin = [](KtFadesWidget* form) {
        if (form) {
            form->hide();
            form->setNailed(false);
        }
    };
    closePanels(true, true, true);
    KtFadesWidget* popup = nullptr;
    switch (number) {
    case PopupPens:
        popup = m_pPensFormWidget;
        // Pens and shapes replace each other by a plain hide, so the hidden one keeps its pin. The
        // eraser and roaming cases remove the pins as well.
        hideAll({m_pShapesFormWidget, m_pClearFormWidget, navigator, property, m_pCaptureFormWidget,
                 m_pRoamingFormWidget, playSettings, playColor});
        break;
    case PopupShapes:
        popup = m_pShapesFormWidget;
        hideAll({m_pPensFormWidget, navigator, m_pClearFormWidget, property, m_pCaptureFormWidget,
                 m_pRoamingFormWidget, playSettings, playColor});
        break;
    case PopupEraser:
        popup = m_pClearFormWidget;
        hideAndUnpin(m_pShapesFormWidget);
        hideAndUnpin(m_pPensFormWidget);
        hideAll({navigator, property, m_pCaptureFormWidget, m_pRoamingFormWidget, playSettings, playColor});
        break;
    case PopupCapture:
        popup = m_pCaptureFormWidget;
        // The capture popup is the only one of the five that lets pinned shapes and pens forms
        // stay on screen.
        dropUnpinned(true, true);
        hideAll({navigator, property, m_pClearFormWidget, m_pRoamingFormWidget, playSettings, playColor});
        break;
    case PopupRoaming:
        popup = m_pRoamingFormWidget;
        hideAndUnpin(m_pShapesFormWidget);
        hideAndUnpin(m_pPensFormWidget);
        hideAll({navigator, property, m_pClearFormWidget, m_pCaptureFormWidget, playSettings, playColor});
        break;
    default:
        return;
    }
    // Comes before the button positions are read below, because a toolbar moved afterwards would
    // leave the popup beside the button's old place.
    if (m_pToolWidgetCenter)
        m_pToolWidgetCenter->adjustPosition();
    // By now the other popups are closed, but without a popup to show the switch ends without
    // endPopupSwitch.
    if (!popup)
        return;

    // Only pens and shapes honour repositionOnly: they keep their visibility and content and are
    // just placed anew. The other three are toggled even then.
    const bool keep = repositionOnly && (number == PopupPens || number == PopupShapes);
    if (!keep) {
        toggle(popup);
        switch (number) {
        case PopupPens: m_pPensFormWidget->applyPenState(0, 0); break;
        case PopupShapes: m_pShapesFormWidget->updateShapeState(); break;
        case PopupEraser: m_pClearFormWidget->applyEraserState(); break;
        case PopupRoaming: m_pRoamingFormWidget->updateOverview(); break;
        default: break;
        }
        clearToolbarColor();
    }
    const PopupPlacements* placements = placementsOf(number);
    // With a docking side outside 0 to 3 the popup keeps its present size and place.
    if (placements && m_dockSide >= 0 && m_dockSide < 4) {
        // A button the toolbar does not show places the popup from the point (0, 0).
        const QPoint button =
            m_pToolWidgetCenter ? m_pToolWidgetCenter->buttonGlobalPositions().value(placements->button) : QPoint();
        const Placement& p = placements->bySide[m_dockSide];
        popup->setOriSize(p.w, p.h, p.pointerSide);
        popup->showExpan();
        // Pens docked right, with the button at (1800, 500) and both factors 1, start at (1255,
        // 414). At 540 wide the popup ends at x = 1795, 5 short of the button.
        const QPoint origin = offsetPoint(button, p.dx, p.dy);
        popup->setOriPos(origin.x(), origin.y());
    }
    endPopupSwitch();
}

// Closing everything also hides the play list, which had taken the place of one switch bar. During
// page play both bars therefore come back, or that edge would have no way to reopen the list.
void MainWindow::on_hidesecondwidget_slot()
{
    showSecondWidget(PopupCloseAll, false);
    if (m_bPagePlayActive)
        for (QWidget* bar : {static_cast<QWidget*>(m_pPageSwitchLeft), static_cast<QWidget*>(m_pPageSwitchRight)})
            if (bar)
                bar->show();
}

// Hands the screen over to desktop mode. A full-screen window is first brought back to maximized,
// and its refit runs by timer after the window has already been hidden.
void MainWindow::enterDesktopMode()
{
    if (windowState() & Qt::WindowFullScreen) {
        showSecondWidget(PopupCloseAll, false);
        ScreenFill::showMaximized(*this);
        QTimer::singleShot(kDesktopRefitDelayMs, this, &MainWindow::onMenuMaximizedWindowDelay);
    }
    m_pBoard->hideFlashPlayers();
    // Hiding also redirects the pen buttons: on_handleTavroMessageNo_slot passes them to the
    // desktop board while this window is not visible, and tray changes are ignored here.
    hide();
    if (m_pInkCanvas)
        m_pInkCanvas->connectInkSignals(false);
    KtToolsManagement::instance()->setToolsVisible(false);
    // Passes on the tray slot in use, 1 to 6, or 0 when no tray tool is selected.
    emit on_desktop_signal(m_nCurrentPenTraySlot);
    boardWindowMode = 0;
}

// ---------------------------------------------------------------------------------------------
// Recovery and busy prompts

void MainWindow::onOmitRecoverDocument()
{
    closeRecoverDocumentWidget();
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget()) {
        // While the flag is set, onPageNaviChangePage returns before it refits the page. It covers
        // only page changes reported during addDefaultPage and must be cleared right after, or
        // later page changes would go without their refit.
        m_bAddingDefaultPage = true;
        navigator->addDefaultPage();
        m_bAddingDefaultPage = false;
    }
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Opens the busy state that endImportBusyDisplay closes. Qt keeps override cursors on a stack, so
// the one set here needs its own restore.
void MainWindow::onBeginImportPPT()
{
    m_bImportInProgress = true;
    // Remembers the page the import started from, or -1 when there is no navigator.
    m_nImportStartPage = m_pPageNavigationWidget ? m_pPageNavigationWidget->currentPageIndex() : -1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(kImportProgressDelayMs, this, &MainWindow::showProgressDelay);
}

void MainWindow::endImportBusyDisplay()
{
    // Lets the function be called more than once for one import. Without the check, a second call
    // would take an override cursor off the stack that belongs to someone else.
    if (!m_bImportInProgress)
        return;
    m_bImportInProgress = false;
    QApplication::restoreOverrideCursor();
    // The progress widget serves other work too, so its cancel button must no longer reach the
    // presentation import.
    disconnect(m_presentationCancel);
    if (m_pProgressWidget) {
        m_pProgressWidget->setCancelVisible(false);
        m_pProgressWidget->hide();
    }
    if (!m_strCancelledPresentation.isEmpty()) {
        // The stored path is emptied before the message opens, so a further call while it is on
        // screen does not announce the same cancellation twice.
        const QString file = QFileInfo(std::exchange(m_strCancelledPresentation, QString())).fileName();
        askUser(tr("The import of '%1' was cancelled. The pages it made before stay in the lesson.").arg(file),
                KtMsgBox::OkOnly);
    }
}

void MainWindow::cancelPresentationImport()
{
    for (VrImpExpControllerBase* controller : {static_cast<VrImpExpControllerBase*>(m_pPptAsPicController.get()),
                                               static_cast<VrImpExpControllerBase*>(m_pPptController.get())})
        if (controller && controller->isRunning()) {
            // Stored before stop(), because endImportBusyDisplay reads it and may run as soon as
            // the controller ends.
            m_strCancelledPresentation = controller->filePath();
            controller->stop();
        }
}

void MainWindow::showProgressDelay()
{
    // An import that ended within the delay shows no busy display.
    if (!m_pProgressWidget || !m_bImportInProgress)
        return;
    m_pProgressWidget->setGrabDesktop(true);
    // A long presentation can be stopped, as a PDF can.
    m_pProgressWidget->setCancelVisible(true);
    // Drops the connection of an earlier import first. Otherwise one click on cancel would call
    // the slot once for each connection made.
    disconnect(m_presentationCancel);
    m_presentationCancel = connect(m_pProgressWidget.get(), &KtProgressWidget::cancelRequested, this,
                                   &MainWindow::cancelPresentationImport);
    ScreenFill::showFullScreen(*m_pProgressWidget);
}

void MainWindow::onImpExpProgressChanged(int currentStep, int totalSteps)
{
    if (!m_pProgressWidget)
        return;
    // Step 0 returns before the total is looked at, so a report of 0 out of 0 reads 0% and not
    // 100%.
    if (currentStep == 0) {
        m_pProgressWidget->setProgressText(QString::asprintf("%d%%", 0));
        return;
    }
    // A report without a total has no share to show; it reads as done rather than as a number
    // divided by zero.
    const int percent = totalSteps > 0 ? static_cast<int>(currentStep * 100.0 / totalSteps) : 100;
    m_pProgressWidget->setProgressText(QString::asprintf("%2d%%", percent));
}

void MainWindow::onChangeImportPDFStep(int value)
{
    // Only %1 is replaced; the second percent sign has no digit after it and stays as text.
    if (m_pProgressWidget)
        m_pProgressWidget->setProgressText(QStringLiteral("%1%").arg(value));
}

// The answer travels back through the pointer, so the caller has to wait for this call to return
// and keep the bool alive until then. A null pointer is accepted and the answer is dropped.
void MainWindow::onAskForPartialImport(bool* bAllowImport, int nCanImportPages)
{
    QApplication::restoreOverrideCursor();
    const int answer = askUser(tr("This document can only import %1 pages.").arg(nCanImportPages), KtMsgBox::OkCancel);
    const bool allow = answer == QMessageBox::Ok;
    // The wait cursor was taken off for the question and returns only if the import goes on.
    if (allow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bAllowImport)
        *bAllowImport = allow;
}

// ---------------------------------------------------------------------------------------------
// Printing

void MainWindow::onPaintRequested(QPrinter* printer)
{
    printPages(printer);
}

// Prints the page range chosen on the printer, or the whole document if none was chosen, one board
// page to a sheet.
void MainWindow::printPages(QPrinter* printer)
{
    KT_CHECK(printer, return);
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    // The printer counts from 1 and reports 0 for no range. Pages 3 to 5 give first = 2 and end =
    // 5, so the indexes 2, 3 and 4 are printed.
    const int first = printer->fromPage() > 0 ? printer->fromPage() - 1 : 0;
    const int end = printer->toPage() > 0 ? printer->toPage() : (navigator ? navigator->pageCount() : 0);
    QPainter painter(printer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(painter.viewport());
    for (int i = first; i < end; ++i) {
        // A new sheet is started before each page except the first, which leaves no blank sheet at
        // the end.
        if (i > first)
            printer->newPage();
        // A page the board no longer has leaves its sheet empty.
        if (Slide* slide = navigator ? m_pBoard->getSlideById(navigator->getPageId(i)) : nullptr) {
            slide->buildStrokes();
            const QRectF page = slide->sceneRect();
            slide->render(&painter, PageExportSizes::placeOnSheet(page.size(), sheet), page, Qt::KeepAspectRatio);
        }
    }
}

// The first page decides for the whole print job, even if later pages have another shape. A
// document without pages gets landscape.
QPageLayout::Orientation MainWindow::printOrientation() const
{
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    Slide* first = navigator && navigator->pageCount() > 0 ? m_pBoard->getSlideById(navigator->getPageId(0)) : nullptr;
    return first ? PageExportSizes::sheetOrientation(first->sceneRect().size()) : QPageLayout::Landscape;
}

void MainWindow::printPicture(QPrinter* printer, const QPixmap& picture)
{
    KT_CHECK(printer, return);
    QPainter painter(printer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect page = painter.viewport();
    // The picture is scaled up as well as down until it meets the sheet on one side, then centred.
    // A 400 by 300 picture on an 800 by 1000 sheet becomes 800 by 600 with 200 free above and
    // below.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                       size.width(), size.height());
    painter.drawPixmap(target, picture);
}

void MainWindow::onPrintView()
{
    // The pages are read from the board each time the preview paints, while the orientation is
    // settled once, before it opens.
    runPrintPreview([this](QPrinter* printer) { onPaintRequested(printer); }, printOrientation());
}

void MainWindow::onPrintSelectArea()
{
    // The menu must have closed before the screen is grabbed.
    QTimer::singleShot(kPartialPrintDelayMs, this, &MainWindow::onShowPartPrinterWidget);
}

void MainWindow::onShowPartPrinterWidget()
{
    // Only one capture overlay exists at a time; a leftover from an earlier request goes first.
    // Deleting a null pointer does nothing.
    delete m_pPartialPrintCapture;
    constexpr int kPrintMenu = 2;   // "Add to Current Page" prints, "Cancel" drops the area
    m_pPartialPrintCapture = new KtScreenCapture(kPrintMenu, this);
    // The signal and slot are matched as text at run time, so renaming either one or changing its
    // parameters still compiles but breaks the connection.
    connectByName(m_pPartialPrintCapture, SIGNAL(signal_finishPixmap(QPixmap,MenuClickedType)), this,
                  SLOT(onCaptureFinishPixmap(QPixmap,MenuClickedType)));
    const QRect screen = KtScreenProbe::screenUnderCursor();
    // The screen is grabbed before the overlay is shown, or the overlay itself would be in the
    // picture.
    m_pPartialPrintCapture->onloadBackgroundPixmap(Platform::screenGrab().grab(screen));
    m_pPartialPrintCapture->show();
}

KtScreenCapture* MainWindow::partialPrintCapture() const
{
    return m_pPartialPrintCapture;
}

void MainWindow::onCaptureFinishPixmap(QPixmap pixmap, MenuClickedType type)
{
    // A cancelled selection or an empty picture ends here, with no preview opened.
    if (type != CaptureOk || pixmap.isNull())
        return;
    // The sheet follows the shape of the selected area, not that of the document's pages.
    runPrintPreview([pixmap](QPrinter* printer) { printPicture(printer, pixmap); },
                    PageExportSizes::sheetOrientation(pixmap.size()));
}
