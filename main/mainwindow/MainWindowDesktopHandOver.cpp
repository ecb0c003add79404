// The desktop hand-over: the window comes back when desktop mode ends, takes over the pen in use
// and can copy the annotations onto the page; the ink canvas over the board; and two small board
// reactions (touch handling back, the toolbar following the board's mode).

#include "mainwindow/MainWindow.h"

#include "mainwindow/DesktopCopyMapping.h"
#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/PenTrayConstants.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "service/SlideService.h"
#include "tools/KtToolsManagement.h"
#include "utils/PrimaryScreen.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"

#include "KetloCommon/RectFit.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/WindowStacking.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/MyLog.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "utils/ScreenFill.h"

#include <QApplication>
#include <QHash>
#include <QLayout>
#include <QScreen>

// Runs the return from desktop mode in a fixed order: window to the front, pen taken over,
// annotations recorded, and the question to the teacher last. The pictures and elements come from
// the caller; desktop mode's board, transform and pen slot are read from the application's desktop
// mode.
void MainWindow::on_board_slot(QPixmap pixItems, QPixmap pixmap, QList<IElement*> elements)
{
    if (m_pInkCanvas) {
        m_pInkCanvas->attachInkCapture(normalState.pen.color(), normalState.pen.width());
        m_pInkCanvas->connectInkSignals(true);
    }
    // The players stay hidden while the window is maximized and restacked, and come back once it
    // is in place.
    m_pBoard->hideFlashPlayers();
    ScreenFill::showMaximized(*this);
    // In front of the windows the teacher used in desktop mode, without staying above them.
    Platform::windowStacking().bringToFront(windowHandle());
    activateWindow();
    raise();
    boardWindowMode = 1;
    KtToolsManagement::instance()->setToolsVisible(true);
    m_pBoard->showFlashPlayers();

    // Null without an application or when its desktop mode is of another type. The window still
    // comes back then, but no pen is taken over and no source board is recorded.
    auto* desktop = qobject_cast<KtDesktopMode_Two*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
    if (desktop)
        takeOverDesktopPen(desktop->currentPenSlot());

    // The whole record is written before the dialog opens, since desktopElements and
    // desktopBoardCopytoMainBoard work from these members. The picture size is kept in
    // device-independent pixels: a pixmap of 3840 x 2160 with a pixel ratio of 2 counts as 1920 x
    // 1080.
    m_desktopPixItems = pixItems;
    m_desktopPixmap = pixmap;
    m_desktopBoard = desktop ? desktop->board() : nullptr;
    m_desktopSceneToPicture = desktop ? desktop->sceneToPicture() : QTransform();
    // The pictures are grabbed over desktop mode's window; without one, its size stands in.
    m_desktopPictureSize = !pixmap.isNull() ? (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize() : desktop ? desktop->size() : QSize();
    // Ids are kept instead of pointers, because an element can be deleted before the copy is made.
    // desktopElements looks them up again on the board.
    m_desktopElementIds.clear();
    for (IElement* element : elements)
        if (element)
            m_desktopElementIds.append(element->id());
    if (!elements.isEmpty() && !desktop)
        qCWarning(lcMainWindow) << "Desktop annotations arrived without desktop mode's board; they cannot be copied.";

    // Must stay last: the dialog is modal and holds this slot until it is closed.
    if (!elements.isEmpty())
        askWhereDesktopAnnotationsGo();
}

// Slot 0 means that no tray pen is lifted, so the colour and width used in desktop mode carry over
// to the board as a pencil. A slot from 1 to PenTray::kSlotCount is replayed as a tray report
// instead.
void MainWindow::takeOverDesktopPen(int liftedSlot)
{
    if (liftedSlot == 0) {
        m_nCurrentPenTraySlot = 0;
        DrawingStateMgr* states = DrawingStateMgr::instance();
        states->setToolNormal(DrawingTool::Pens);
        states->setPenTypeNormal(PenType::Pencil);
        states->setPenColorNormal(desktopState.pen.color());
        // The board's horizontal scale goes along with the width, so that the state manager can
        // relate the width to the current zoom.
        states->setPenWidthNormal(desktopState.pen.width(), m_pBoard->transform().m11());
        // Follows the state changes above, so that the pens form applies the new tool, type,
        // colour and width and not the previous ones.
        m_pPensFormWidget->applyPenState(0, 0);
        showSecondWidget(PopupDropDrawing, false);
        return;
    }
    // The board takes the lifted pen as if the tray had just reported it; any other number is a
    // record without information, which changes nothing.
    STPENSTATUSC lifted;
    // Slots count from 1, the status array from 0: slot 3 marks status[2] as picked up. The check
    // also keeps the index inside the array.
    if (liftedSlot >= 1 && liftedSlot <= PenTray::kSlotCount) {
        m_nCurrentPenTraySlot = 0;
        lifted.status[liftedSlot - 1] = PenTray::kPickedUp;
    }
    on_handlePenStatusChanged_slot(false, lifted);
}

// Centres the dialog on the screen that holds the cursor and waits for the answer.
void MainWindow::askWhereDesktopAnnotationsGo()
{
    // Its layout may still grow it; centre it at the size it is shown with.
    if (QLayout* layout = m_pCaptureSaveDialog->layout())
        layout->activate();
    const QRect screen = KtScreenProbe::screenUnderCursor();
    // The screen's own origin is added because a second screen does not start at 0: on one that
    // begins at x = 1920 and is 1920 wide, a dialog 600 wide goes to 1920 + 660 = 2580.
    m_pCaptureSaveDialog->move(screen.left() + (screen.width() - m_pCaptureSaveDialog->width()) / 2,
                               screen.top() + (screen.height() - m_pCaptureSaveDialog->height()) / 2);
    // Has to be alive for the whole of exec(), so it is declared before it and ends with the
    // function.
    ModalDialogScope modal;
    m_pCaptureSaveDialog->exec();
}

// Turns the recorded ids back into pointers that are valid now, in the order in which they were
// recorded. The pointers are for immediate use: the elements still belong to desktop mode's board.
QList<IElement*> MainWindow::desktopElements() const
{
    QList<IElement*> live;
    if (!m_desktopBoard)
        return live;
    // One pass over all pages builds the index, so each recorded id then costs a single lookup
    // rather than a search through every page.
    QHash<QString, IElement*> onBoard;
    for (Slide* slide : m_desktopBoard->slides())
        for (IElement* element : slide->elements())
            onBoard.insert(element->id(), element);
    for (const QString& id : m_desktopElementIds)
        if (IElement* element = onBoard.value(id))
            live.append(element);
    if (live.size() < m_desktopElementIds.size())
        qCInfo(lcMainWindow) << m_desktopElementIds.size() - live.size() << "of" << m_desktopElementIds.size()
                             << "desktop annotations are no longer on desktop mode's board; they are left out.";
    return live;
}

// Puts clones on the current page and leaves the originals where they are. The checks for a page,
// the slide service and a usable mapping all come before the first clone, so a failure there
// changes nothing on the page.
void MainWindow::desktopBoardCopytoMainBoard(QList<IElement*> elements)
{
    Slide* slide = m_pBoard->currentSlide();
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slide || !slides) {
        qCWarning(lcMainWindow) << "Could not copy the desktop annotations: the board has no page. Nothing was copied.";
        return;
    }
    // Over the desktop picture the page shows; a page without one shows the screen fitted into it.
    QRectF pictureOnPage = slide->backgroundPictureRect();
    if (pictureOnPage.isEmpty() && !m_desktopPictureSize.isEmpty())
        pictureOnPage = fitRectKeepAspect(slides->getCurrentResolutionBackgroundItemRect(),
                                          QRectF(QPointF(), QSizeF(m_desktopPictureSize)));
    // Joins the two steps each element goes through: from desktop mode's scene into the picture,
    // and from the picture's size to the rectangle it takes up on the page.
    const DesktopCopyMapping mapping(m_desktopSceneToPicture, m_desktopPictureSize, pictureOnPage);
    qCDebug(lcMainWindow) << "desktop picture:" << m_desktopPictureSize << "on the page at" << pictureOnPage;
    if (!mapping.isValid()) {
        qCWarning(lcMainWindow) << "Could not copy the desktop annotations: the desktop picture" << m_desktopPictureSize
                                << "has no place on the page" << pictureOnPage << ". Nothing was copied.";
        return;
    }

    for (IElement* element : elements) {
        IElement* copy = element ? element->clone() : nullptr;
        QGraphicsItem* item = copy ? copy->graphicsItem() : nullptr;
        // Covers a null element, a failed clone and an element without a graphics item on either
        // side. The clone is not yet on the page, so it is deleted here; deleting a null pointer
        // does nothing.
        if (!item || !element->graphicsItem()) {
            delete copy;
            continue;
        }
        // The position is taken from the original's item and set before the clone joins the page,
        // so it never appears there at an unmapped place.
        mapping.place(item, *element->graphicsItem());
        slide->add(copy, false);
        // One step per element: undo takes back the last copied element only.
        m_pBoard->undoManager()->push(new AddAction(slide, item));
        // Logs the type relative to QGraphicsItem::UserType, where Qt's range for custom items
        // begins.
        qCDebug(lcMainWindow) << "Type,scPos, brPos:" << item->type() - QGraphicsItem::UserType << item->scenePos()
                              << item->sceneBoundingRect();
    }
}

// Showing does its set-up once: the canvas gets its parent and its place in the stacking order on
// the first call with true. Later calls only hide or show it.
void MainWindow::showMultiInkCanvas(bool flag)
{
    if (!m_pInkCanvas)
        return;
    if (!flag) {
        m_pInkCanvas->hide();
        return;
    }
    MyLog::instance()->outputMessage(QStringLiteral("底层显示touch层"));
    // Without a parent the canvas would be a window of its own. Setting the parent hides a widget
    // in Qt, which is why show() follows at the end.
    if (!m_pInkCanvas->parentWidget()) {
        m_pInkCanvas->setParent(centralWidget());
        m_pInkCanvas->raise();
        // Everything the teacher works with stays above the live ink.
        const QList<QWidget*> above = {
            m_pToolWidgetLeft,       m_pToolWidgetCenter,    m_pToolWidgetRight,    m_pPageResourceWidget,
            m_pMenuWidget,           m_pToolsFormWidget,     m_pPensFormWidget,     m_pShapesFormWidget,
            m_pCaptureFormWidget,    m_pPageNavigationWidget, m_pPagePropertyWidget, m_pPageSwitchLeft,
            m_pPageSwitchRight,      m_pPagePlayColorWidget, m_pPlayPageWidget,
        };
        // Each raise() puts its widget above all its siblings, so the list runs from lowest to
        // highest and the last existing widget ends on top. A new widget that must stay above the
        // ink belongs in this list.
        for (QWidget* widget : above)
            if (widget)
                widget->raise();
    }
    m_pInkCanvas->show();
}

// Hands input back to the board. The window takes the focus first and the board second, so the
// board ends up with it.
void MainWindow::on_board_updateTouchOperator()
{
    qCDebug(lcMainWindow) << "0780808083085";
    m_pBoard->updateTouchOperator(false);
    setFocus(Qt::OtherFocusReason);
    m_pBoard->setFocus(Qt::OtherFocusReason);
    if (QGraphicsScene* scene = m_pBoard->scene()) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack; postEvent would need one allocated on the heap.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(scene, &activate);
    }
}

// Brings the toolbar or the pens form in line with a mode the board has entered. Select only marks
// its button, handwriting recognition also changes the shared drawing state, and other modes
// change nothing here.
void MainWindow::on_changemodestate_slot(Q_CANVAS_ENUM::ModeType mode)
{
    if (mode == Q_CANVAS_ENUM::Mode_Select) {
        if (KtToolWidgetCenter* centre = getToolWidgetCenter())
            centre->selectModeTool(static_cast<int>(QUIControls::Select), false);
    } else if (mode == Q_CANVAS_ENUM::Mode_HandWritingRecognition) {
        // The tool and pen type are set before updatePenButtons, so that the buttons are refreshed
        // from the new state.
        DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
        DrawingStateMgr::instance()->setPenTypeNormal(PenType::RecognitionPen);
        m_pPensFormWidget->updatePenButtons();
    }
}
