/*
 * Adapts the engine's scene frame to one page of the board, adding a button bar, a text toolbar, a
 * context menu and dialogs for sound and links. The engine's selection, transform and text editing
 * signals arrive at slots here, which move, show or hide these widgets. The widgets are built on
 * first need and then reused for whichever item the frame is delegated to. Three things decide
 * whether the bar may appear: the lock state, m_bToolbarShown and m_bCustomMenuVisible. Button and
 * menu commands change the slide, push an undo step where the change is undoable, and emit
 * sgItemPropertyChanged for listeners.
 */
#include "frames/CustomizedSceneElementFrame.h"
#include "frames/FramesLog.h"

#include "frames/ElementLinkCommands.h"
#include "frames/FramePropertyMenu.h"
#include "frames/StackingOrder.h"
#include "frames/KtElementLinkPropertyWidget.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "frames/TextEditorToolbar.h"
#include "frames/FrameFactors.h"
#include "utils/ScreenScale.h"
#include "widget/CCustomStyle.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/ChangeElementLockAction.h"
#include "canvas/ExchangeElementZValueAction.h"
#include "canvas/IElement.h"
#include "canvas/RemoveAction.h"
#include "canvas/SceneFrameButton.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QBoxLayout>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace {

// Upper bound of the handle indices, 0 to 9, that counterZoomButtons walks. It covers the handles
// that keep the engine's pictures too, since those must also hold their screen size.
constexpr int kButtonItems = 10;


// Plain and rich text both count as text. A null item gives false, so callers need no check of
// their own.
bool isTextItem(const QGraphicsItem* item)
{
    return item
        && (item->type() == Q_CANVAS_ENUM::ElementType_Text || item->type() == Q_CANVAS_ENUM::ElementType_RichText);
}

} // namespace

CustomizedSceneElementFrame::CustomizedSceneElementFrame(bool flag, Board* board, QGraphicsItem* parent)
    : SceneElementFrame(flag, parent)
    , m_board(board)
    , m_pSound(new ElementSoundPlayback(this))
{
    // Playback can report a picture before the bar exists; setPlayButtonPicture ignores it while
    // m_pPlayButton is null.
    connect(m_pSound, &ElementSoundPlayback::buttonPictureChanged, this, &CustomizedSceneElementFrame::setPlayButtonPicture);
    m_lockPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("lock.svg"));
    m_unlockPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("unlock.svg"));

    const double f = frameSingleFactor();
    // The fourth, eighth and ninth items keep the engine's pictures.
    const std::pair<int, const char*> pictures[] = {
        {0, "resizeHorzAndVert.svg"}, {1, "unlock.svg"}, {2, "resizeHorzAndVert.svg"},
        {9, "resizeBottomRight.svg"}, {4, "resizeTopRight.svg"}, {5, "resizeHorzAndVert.svg"},
        {6, "resizeHorzAndVert.svg"},
    };
    for (const auto& [index, name] : pictures)
        if (SceneFrameButton* button = frameButton(index))
            button->setFileName(kFramePictures + QLatin1String(name), f);

    // The natural size of this one picture sets the size for all handles, with 24 x 24 standing in
    // when it can't be loaded.
    const QPixmap handle(kFramePictures + QStringLiteral("resizeHorzAndVert.svg"));
    const QSize natural = handle.isNull() ? QSize(24, 24) : handle.size();
    // Each side grows by half of what scaling adds to a handle, so larger handles still fit around
    // the item. With f = 1.5 and a 24 pixel picture that is 0.5 * 24 * 0.5 = 6 per side, and the
    // handle size set below becomes 36 x 36.
    increaseTop((f - 1) * natural.height() * 0.5, 0, true);
    increaseRight((f - 1) * natural.width() * 0.5, 0, true);
    increaseLeft((f - 1) * natural.width() * 0.5, 0, true);
    increaseBottom((f - 1) * natural.height() * 0.5, 0, true);
    setControlHandlerSize(QSize(int(natural.width() * f), int(natural.height() * f)));

    connect(this, &SceneElementFrame::transformBeforeChanged, this, &CustomizedSceneElementFrame::onTransformBeforeChanged);
    connect(this, &SceneElementFrame::transformChanging, this, &CustomizedSceneElementFrame::onTransformChanging);
    connect(this, &SceneElementFrame::transformAfterChanged, this, &CustomizedSceneElementFrame::onTransformAfterChanged);
    connect(this, &SceneElementFrame::enterTextEditor, this, &CustomizedSceneElementFrame::onEnterTextEditor);
    connect(this, &SceneElementFrame::leaveTextEditor, this, &CustomizedSceneElementFrame::onLeaveTextEditor);
    connect(this, &SceneElementFrame::selectionChanged, this, &CustomizedSceneElementFrame::onSelectionChanged);
}

// The bar and the toolbar are plain pointers and are deleted only here. The dialogs are held in
// QPointer, which turns null if the board has already destroyed them, so deleting them then does
// nothing.
CustomizedSceneElementFrame::~CustomizedSceneElementFrame()
{
    // The bar and the toolbar are children of the board's viewport, which may outlive the page.
    delete m_pButtonBar;
    delete m_pTextEditorToolbar;
    // The dialogs are the board's children and serve this page's frame only.
    delete m_pSoundDialog;
    delete m_pLinkDialog;
}

// Returns a null pixmap when the picture can't be loaded; getUnlockAread checks for that. The
// scaled size is cut to whole pixels, so 25 pixels at a factor of 1.5 give 37.
QPixmap CustomizedSceneElementFrame::loadScaledPixmap(const QString& path) const
{
    const QPixmap loaded(path);
    if (loaded.isNull())
        return QPixmap();
    const double f = frameSingleFactor();
    if (f == 1.0)
        return loaded;
    // Going through QIcon lets an SVG be drawn afresh at the target size, which stays sharp where
    // stretching the loaded bitmap would blur.
    return QIcon(path).pixmap(QSize(int(loaded.width() * f), int(loaded.height() * f)), QIcon::Normal, QIcon::Off);
}

// ---- engine virtuals -----------------------------------------------------------------------

void CustomizedSceneElementFrame::drawHandles(QPainter*)
{
    // The engine's button items draw the handles.
}

QWidget* CustomizedSceneElementFrame::frameWidget()
{
    return nullptr;
}

// Gives the handles the inverse of the page's scale so that the two cancel out. With a zoom of 2
// and a matrix scale of 1.5, sx is 3 and the handle is drawn at 1/3, which appears at its own
// size. Without a current slide the scale is taken as 1.
void CustomizedSceneElementFrame::counterZoomButtons()
{
    double zoom = 1;
    QTransform matrix;
    if (Slide* slide = m_board ? m_board->currentSlide() : nullptr) {
        zoom = slide->getZoomValue();
        matrix = slide->getZoomMatrixOnValidSizeChanged();
    }
    const double sx = zoom * matrix.m11();
    const double sy = zoom * matrix.m22();
    // A zero scale would divide by zero below and a negative one would mirror the handles, so they
    // keep the transform they have.
    if (sx <= 0 || sy <= 0)
        return;
    const QTransform counter = QTransform::fromScale(1 / sx, 1 / sy);
    // Passing false replaces the earlier transform. Combining them would shrink or grow the
    // handles further on each call.
    for (int i = 0; i < kButtonItems; ++i)
        if (SceneFrameButton* button = frameButton(i))
            button->setTransform(counter, false);
}

void CustomizedSceneElementFrame::showFrame(bool show)
{
    // Both widgets are built even when the frame is being hidden, which is why the bar can be used
    // below without a null check. Showing the frame doesn't show the bar; onSelectionChanged and
    // the other slots decide that.
    buildButtonBar();
    ensureTextEditorToolbar();
    counterZoomButtons();
    SceneElementFrame::showFrame(show);
    if (!show) {
        m_pButtonBar->hide();
        hidePopups();
        // A sound must not go on playing once the frame with its play button has gone.
        if (m_pSound->isPlaying())
            m_pSound->stop();
    }
}

void CustomizedSceneElementFrame::updateFrame()
{
    // The engine updates first, because the toolbar position is computed from the frame's bottom
    // left area.
    SceneElementFrame::updateFrame();
    positionTextEditorToolbar();
    if (m_pTextEditorToolbar) {
        m_pTextEditorToolbar->placeForegroundPanel();
        m_pTextEditorToolbar->placeBackgroundPanel();
    }
}

double CustomizedSceneElementFrame::handleRadius() const { return 12.0; }
double CustomizedSceneElementFrame::rotateHandleDistance() const { return 10.0; }
QSize CustomizedSceneElementFrame::handleHitSize() const { return QSize(12, 12); }
// Scaling always reports itself as proportional, and the empty setter below means no caller can
// switch that off.
bool CustomizedSceneElementFrame::isProportionalScale() const { return true; }
void CustomizedSceneElementFrame::setProportionalScale(bool, bool) {}

void CustomizedSceneElementFrame::textItemEndEdit()
{
    // Taken first: a box left empty leaves the page, and the selection with it.
    auto* text = dynamic_cast<TextElement*>(currentItem());
    SceneElementFrame::textItemEndEdit();
    // m_bToolbarShown is only read here. It is cleared in onLeaveTextEditor, so until that slot
    // runs the bar still counts as blocked by text editing.
    if (m_bToolbarShown && m_pTextEditorToolbar) {
        m_pTextEditorToolbar->hide();
        m_pTextEditorToolbar->hideColorPanel();
    }
    if (text) {
        text->setCursor(Qt::ArrowCursor);
        // When onEndTextEditState drives this call, the mode and the board's cursor are left
        // alone, so a mode just picked elsewhere isn't overwritten with select mode.
        if (!m_bEndingTextEdit) {
            emit modeChanged(Q_CANVAS_ENUM::Mode_Select);
            if (m_board)
                m_board->setCursor(Qt::ArrowCursor);
        }
    }
}

void CustomizedSceneElementFrame::hook1() {}
void CustomizedSceneElementFrame::hook2() {}
void CustomizedSceneElementFrame::hook3(QVariant) {}
void CustomizedSceneElementFrame::hook4() {}

// The argument is ignored: whatever state a caller asks for, the engine receives 2.
void CustomizedSceneElementFrame::setUtilityState(int)
{
    // The frame belongs to the board program.
    SceneElementFrame::setUtilityState(2);
}

// Centres the unlock picture on the engine's area and takes the vertical position from
// unlockVerticalPos. With a base x of 100, a base width of 40 and a picture 25 wide, x is 100 + 20
// - 12 = 108 plus the horizontal offset. If the picture failed to load, the engine's size is used.
QRectF CustomizedSceneElementFrame::getUnlockAread() const
{
    const QRectF base = SceneElementFrame::getUnlockAread();
    const QSizeF size = m_unlockPixmap.isNull() ? base.size() : QSizeF(m_unlockPixmap.size());
    const double x = base.x() + base.width() * 0.5 - int(size.width() / 2) + unlockHorizontalOffset();
    return QRectF(QPointF(x, unlockVerticalPos()), size);
}

// ---- lock ----------------------------------------------------------------------------------

void CustomizedSceneElementFrame::pushLockStep(bool previousLocked)
{
    if (!m_board)
        return;
    // The action is given the state before the change, so lock passes false and unlock passes
    // true. Swapping them would make undo restore the wrong state.
    m_board->undoManager()->push(new ChangeElementLockAction(eventSource(), previousLocked, this));
    if (auto* element = dynamic_cast<IElement*>(currentItem()))
        emit sgItemPropertyChanged(element);
}

void CustomizedSceneElementFrame::lock(bool record)
{
    // With record false the state changes but no undo step is pushed. A locked item shows no bar,
    // so it is hidden whether or not the change is recorded.
    SceneElementFrame::lock(record);
    if (m_pButtonBar)
        m_pButtonBar->hide();
    if (record)
        pushLockStep(false);
}

void CustomizedSceneElementFrame::unlock(bool record)
{
    SceneElementFrame::unlock(record);
    if (m_pButtonBar) {
        // While text is being edited the bar isn't moved here; the later slots place it again
        // before they show it.
        if (!m_bToolbarShown)
            updateCustomMenuPos();
        updateButtonStates();
        if (m_bCustomMenuVisible)
            m_pButtonBar->show();
    }
    if (record)
        pushLockStep(true);
}

void CustomizedSceneElementFrame::onLock()
{
    lock(true);
}

// ---- sound ---------------------------------------------------------------------------------

void CustomizedSceneElementFrame::onPlaySound()
{
    m_pSound->toggle(dynamic_cast<const IElement*>(currentItem()));
}

void CustomizedSceneElementFrame::setPlayButtonPicture(const QString& path)
{
    // The picture is rendered at the button's icon size, so play and stop pictures of different
    // natural sizes fill the same space.
    if (m_pPlayButton)
        m_pPlayButton->setIcon(QIcon(QIcon(path).pixmap(m_pPlayButton->iconSize(), QIcon::Normal, QIcon::Off)));
}

// ---- the button bar ------------------------------------------------------------------------

KtToolButton* CustomizedSceneElementFrame::addBarButton(const QString& picture,
                                                        void (CustomizedSceneElementFrame::*slot)())
{
    // Needs m_pButtonBar with its layout already set, as the button is appended to it. The order
    // of the calls in buildButtonBar is therefore the order from top to bottom.
    const int w = int(24 * frameWidthFactor());
    const int h = int(24 * frameHeightFactor());
    auto* button = new KtToolButton(m_pButtonBar);
    button->setIcon(QIcon(QIcon(kFramePictures + picture).pixmap(QSize(w, h), QIcon::Normal, QIcon::Off)));
    button->setIconSize(QSize(w, h));
    button->setFixedSize(w, h);
    button->setTransparentAndNoBorder();
    connect(button, &QAbstractButton::clicked, this, slot);
    m_pButtonBar->layout()->addWidget(button);
    return button;
}

void CustomizedSceneElementFrame::buildButtonBar()
{
    // Callers may call this freely: once the bar exists it returns at once, so buttons and
    // connections are never doubled.
    if (m_pButtonBar)
        return;
    m_pButtonBar = new QWidget(m_board ? m_board->viewport() : nullptr);
    m_pButtonBar->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The leading dot in the selector matches plain QWidget objects only, not subclasses, which
    // keeps the border and background off the buttons inside.
    m_pButtonBar->setStyleSheet(QStringLiteral(
        ".QWidget{background-color:#eeeeee;border-width:1px;border-style:solid;border-radius:10px;border-color:#999999; }"));
    m_pButtonBar->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    m_pButtonBar->setLayout(layout);
    m_pDeleteButton = addBarButton(QStringLiteral("delete.svg"), &CustomizedSceneElementFrame::onDelete);
    m_pLockButton = addBarButton(QStringLiteral("lock.svg"), &CustomizedSceneElementFrame::onLock);
    m_pCloneButton = addBarButton(QStringLiteral("copy.svg"), &CustomizedSceneElementFrame::onClone);
    m_pPlayButton = addBarButton(QStringLiteral("play.svg"), &CustomizedSceneElementFrame::onPlaySound);
    // Play and link start hidden, because only updateButtonStates knows whether the current
    // element has a sound or a link.
    m_pPlayButton->hide();
    m_pLinkButton = addBarButton(QStringLiteral("link.svg"), &CustomizedSceneElementFrame::onExecuteLink);
    m_pLinkButton->setCursor(Qt::PointingHandCursor);
    m_pLinkButton->hide();
    m_pMenuButton = addBarButton(QStringLiteral("menu.svg"), &CustomizedSceneElementFrame::onMenu);
    layout->addStretch();
    m_pButtonBar->hide();
}

// Delete and lock aren't touched here and stay in the bar for every item. Clone and menu follow
// the text test, while play and link follow the element's own data. Call this after anything that
// changes the item, its sound, its link or its lock.
void CustomizedSceneElementFrame::updateButtonStates()
{
    QGraphicsItem* item = currentItem();
    if (!item || !m_pButtonBar)
        return;
    const bool text = isTextItem(item);
    m_pCloneButton->setVisible(text);
    m_pMenuButton->setVisible(text);
    // These two handles are for text only and also vanish while it is locked, unlike the bar's
    // buttons, whose visibility here ignores the lock.
    for (int index : {5, 6})
        if (SceneFrameButton* button = frameButton(index))
            button->setVisible(text && !isLocked());
    const IElement* element = dynamic_cast<const IElement*>(item);
    m_pPlayButton->setVisible(element && !element->soundFilePath().isEmpty());
    m_pLinkButton->setVisible(element && element->linkActionType() != Q_CANVAS_ENUM::ActionType_None);
    // Hidden buttons take no room in the layout, so the bar has to be resized after the visibility
    // changes or it would keep its old height.
    m_pButtonBar->resize(m_pButtonBar->sizeHint());
}

void CustomizedSceneElementFrame::updateCustomMenuPos()
{
    if (!m_board || !m_pButtonBar)
        return;
    const QRectF topRight = getTopRightArea();
    const double margin = 10 * frameWidthFactor();
    // The areas are in the frame's own coordinates, so pos() is added to reach the scene. With an
    // area x of 90, a width of 20, a factor of 1 and pos().x() of 300, the bar starts at scene x
    // 120 + 300 = 420. The margin is added before mapping, so it grows and shrinks with the view's
    // zoom.
    const QPointF scenePoint(int(topRight.x() + topRight.width() + margin) + pos().x(), pos().y() + rect().top());
    qCDebug(lcFrames) << "pos,pos2:" << pos() << sceneBoundingRect().topLeft();
    m_barPosition = m_board->mapFromScene(scenePoint);
    qCDebug(lcFrames) << "pos3:" << m_barPosition;
    m_pButtonBar->move(m_barPosition);
}

void CustomizedSceneElementFrame::positionTextEditorToolbar()
{
    if (!m_board)
        return;
    const QRectF bottomLeft = getBottomLeftArea();
    const QPointF scenePoint(bottomLeft.x() + pos().x(), bottomLeft.y() + bottomLeft.height() + pos().y());
    // The gap of 10 is added after mapping, so it stays 10 view pixels at any zoom: a mapped point
    // of (200, 300) puts the toolbar at (200, 310).
    m_toolbarPosition = m_board->mapFromScene(scenePoint) + QPoint(0, 10);
    if (m_pTextEditorToolbar)
        m_pTextEditorToolbar->move(m_toolbarPosition);
}

void CustomizedSceneElementFrame::ensureTextEditorToolbar()
{
    if (m_pTextEditorToolbar)
        return;
    // Created once with the item current at that moment. onEnterTextEditor hands over the right
    // item each time, so the toolbar can serve later texts.
    m_pTextEditorToolbar = new TextEditorToolbar(currentItem(), this, m_board, m_board);
    connect(m_pTextEditorToolbar, &TextEditorToolbar::modeChanged, this, &CustomizedSceneElementFrame::modeChanged);
    m_pTextEditorToolbar->hide();
}

void CustomizedSceneElementFrame::hidePopups()
{
    if (m_pSoundDialog)
        m_pSoundDialog->hide();
    if (m_pLinkDialog)
        m_pLinkDialog->hide();
}

// ---- selection and transforms --------------------------------------------------------------

void CustomizedSceneElementFrame::onSelectionChanged(bool selected)
{
    if (!m_pButtonBar)
        return;
    if (!selected) {
        m_pButtonBar->hide();
        return;
    }
    qCDebug(lcFrames) << "text editor show:" << (m_bToolbarShown ? "true" : "false");
    qCDebug(lcFrames) << "is locked:" << (isLocked() ? "true" : "false");
    // Selecting a locked item must not bring up the bar, whose buttons would offer to change it.
    if (isLocked()) {
        m_pButtonBar->hide();
        return;
    }
    if (!m_bToolbarShown) {
        // Position and size are settled before the bar is shown, so it doesn't flash at the place
        // of the previous item.
        updateCustomMenuPos();
        updateButtonStates();
        if (m_bCustomMenuVisible)
            m_pButtonBar->show();
    }
}

void CustomizedSceneElementFrame::onTransformBeforeChanged()
{
    qCDebug(lcFrames) << "onTransformBeforeChanged...";
    // The bar would lag behind a moving item, so it is hidden for the gesture.
    // onTransformAfterChanged places it anew and brings it back.
    if (m_pButtonBar && (isScaling() || isRotating() || isMoving()))
        m_pButtonBar->hide();
}

void CustomizedSceneElementFrame::onTransformChanging()
{
    qCDebug(lcFrames) << "onTransformChanging...";
}

void CustomizedSceneElementFrame::onTransformAfterChanged(const QSet<QGraphicsItem*>&)
{
    qCDebug(lcFrames) << "onTransformAfterChanged...";
    if (!m_pButtonBar)
        return;
    update();
    updateCustomMenuPos();
    updateButtonStates();
    // The position is refreshed in any case, but the bar returns only if the item is unlocked, no
    // text is being edited and the bar hasn't been switched off.
    if (!isLocked() && !m_bToolbarShown && m_bCustomMenuVisible)
        m_pButtonBar->show();
}

void CustomizedSceneElementFrame::setCustomMenuVisible(bool visible)
{
    // Only stores the choice. A bar already on screen stays until something hides it, and
    // switching back on needs showCustomMenuWidget or the next selection or transform to show it.
    m_bCustomMenuVisible = visible;
}

void CustomizedSceneElementFrame::showCustomMenuWidget()
{
    if (m_bCustomMenuVisible && m_pButtonBar)
        m_pButtonBar->show();
}

// ---- text editing --------------------------------------------------------------------------

void CustomizedSceneElementFrame::onEnterTextEditor()
{
    qCDebug(lcFrames) << "text editor toolbar show...";
    // Text editing can start before showFrame has run, so both widgets are ensured here before
    // they are used without null checks.
    ensureTextEditorToolbar();
    buildButtonBar();
    m_bToolbarShown = true;
    positionTextEditorToolbar();
    m_pTextEditorToolbar->show();
    m_pTextEditorToolbar->setTextItem(currentItem());
    m_pTextEditorToolbar->resetToCursorMode();
    m_pButtonBar->hide();
    emit modeChanged(Q_CANVAS_ENUM::Mode_Select);
}

void CustomizedSceneElementFrame::onLeaveTextEditor()
{
    qCDebug(lcFrames) << "text editor toolbar hdie...";
    if (m_pTextEditorToolbar) {
        m_pTextEditorToolbar->hide();
        m_pTextEditorToolbar->hideColorPanel();
    }
    // From here on the bar may be shown again, but it stays hidden until a selection, transform or
    // unlock brings it back.
    m_bToolbarShown = false;
    if (m_pButtonBar)
        m_pButtonBar->hide();
}

void CustomizedSceneElementFrame::onEndTextEditState()
{
    // The flag must surround textItemEndEdit, which reads it to keep from emitting select mode.
    // Clearing it at the end lets an ordinary end of editing switch the mode again.
    m_bEndingTextEdit = true;
    textItemEndEdit();
    showFrame(false);
    setItemGroupVisible(false);
    m_bEndingTextEdit = false;
}

// ---- menu and small slots ------------------------------------------------------------------

void CustomizedSceneElementFrame::onMenu()
{
    // The menu, its style and its connections are made once and reused. Building them on each call
    // would make every command fire several times.
    if (!m_pContextMenu) {
        if (!m_board)
            return;
        m_pContextMenu = std::make_unique<QMenu>();
        m_pMenuStyle = std::make_unique<CCustomStyle>();
        // QWidget::setStyle doesn't take ownership, so m_pMenuStyle has to keep the style alive as
        // long as the menu uses it.
        m_pContextMenu->setStyle(m_pMenuStyle.get());
        m_pPropertyMenu = new FramePropertyMenu(currentItem(), m_board, this);
        m_pPropertyMenu->buildMenu(m_pContextMenu.get());
        FramePropertyMenu* menu = m_pPropertyMenu;
        connect(menu, &FramePropertyMenu::signal_delete, this, &CustomizedSceneElementFrame::onDelete);
        connect(menu, &FramePropertyMenu::signal_clone, this, &CustomizedSceneElementFrame::onClone);
        connect(menu, &FramePropertyMenu::signal_locked, this, &CustomizedSceneElementFrame::onLock);
        connect(menu, &FramePropertyMenu::signal_sound, this, &CustomizedSceneElementFrame::onSound);
        connect(menu, &FramePropertyMenu::signal_bring_to_front, this, &CustomizedSceneElementFrame::onBringToFront);
        connect(menu, &FramePropertyMenu::signal_bring_to_back, this, &CustomizedSceneElementFrame::onBringBack);
        connect(menu, &FramePropertyMenu::signal_bring_forward, this, &CustomizedSceneElementFrame::onBringForward);
        connect(menu, &FramePropertyMenu::signal_bring_backward, this, &CustomizedSceneElementFrame::onBringBackward);
        connect(menu, &FramePropertyMenu::signal_linktoObject, this, &CustomizedSceneElementFrame::onLinkToObject);
    }
    // The menu was built for the item current at the first opening, so the item and the entries
    // are refreshed each time.
    m_pPropertyMenu->setCurrentItem(currentItem());
    m_pPropertyMenu->updateEntries();
    // When a widget's signal led here, the menu opens beside that widget; on a direct call
    // sender() is null and the menu button is used. For a 24 x 24 button the point is (30, 24),
    // just right of its lower edge.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        button = m_pMenuButton;
    m_pContextMenu->popup(button->mapToGlobal(QPoint(button->width() + 6, button->height())));
}

void CustomizedSceneElementFrame::onItemPropertyChanged(IElement* first, IElement* second)
{
    emit sgItemPropertyChanged(first);
    emit sgItemPropertyChanged(second);
}

void CustomizedSceneElementFrame::onLinkWidgetClosed()
{
    // The dialog may have set or removed the link, so the link button has to appear or vanish
    // accordingly.
    updateButtonStates();
    if (auto* element = dynamic_cast<IElement*>(currentItem()))
        emit sgItemPropertyChanged(element);
}

QGraphicsItem* CustomizedSceneElementFrame::commandItem() const
{
    // The engine delegates every single selection of the page to this frame; an item that is no
    // longer selected (a text edited before another item was chosen) is not acted on.
    QGraphicsItem* item = delegatedItem();
    // Delete, clone and the stacking commands go through this check. Lock, sound and link use the
    // delegated item whether or not it is selected.
    return item && item->isSelected() ? item : nullptr;
}

void CustomizedSceneElementFrame::onDelete()
{
    // The item is fetched before anything changes, since removing it can end the selection that
    // commandItem depends on. The undo step keeps the pointer, so the item must stay alive after
    // leaving the page.
    QGraphicsItem* item = commandItem();
    Slide* slide = m_board ? m_board->currentSlide() : nullptr;
    if (!item || !slide)
        return;
    if (IElement* element = toElement(item)) {
        slide->remove(element, false);
    } else {
        qWarning() << "remove non-ielement item from scene...";
        slide->removeItem(item);
    }
    m_board->undoManager()->push(new RemoveAction(slide, item));
    showFrame(false);
    if (m_pButtonBar)
        m_pButtonBar->hide();
}

void CustomizedSceneElementFrame::onClone()
{
    IElement* element = toElement(commandItem());
    Slide* slide = m_board ? m_board->currentSlide() : nullptr;
    IElement* copy = element && slide ? element->clone() : nullptr;
    if (!copy)
        return;
    // The offset keeps the copy from covering the original exactly: an element at (100, 40) gets
    // its copy at (115, 55). If there is no element, no slide or clone returns null, nothing is
    // added.
    copy->graphicsItem()->setPos(element->graphicsItem()->pos() + QPointF(15, 15));
    slide->add(copy, false);
    m_board->setSelected(copy->graphicsItem(), true);
    m_board->undoManager()->push(new AddAction(slide, copy->graphicsItem()));
}

void CustomizedSceneElementFrame::orderStacking(StackingMove move)
{
    QGraphicsItem* item = commandItem();
    if (!item || !m_board)
        return;
    // stackingPartner skips the frame's own items (types above the elements').
    QGraphicsItem* other = stackingPartner(m_board->currentSlide(), item, move);
    // No action means there is nothing to exchange, for instance with no suitable partner; then no
    // undo step is pushed and no change is reported. The item is selected again in either case.
    if (ExchangeElementZValueAction* action = exchangeStacking(item, other, this)) {
        connect(action, &ExchangeElementZValueAction::propertyChanged, this,
                &CustomizedSceneElementFrame::onItemPropertyChanged);
        m_board->undoManager()->push(action);
        emit sgItemPropertyChanged(toElement(item));
        emit sgItemPropertyChanged(toElement(other));
    }
    m_board->setSelected(item, true);
}

void CustomizedSceneElementFrame::onBringToFront() { orderStacking(StackingMove::ToFront); }
void CustomizedSceneElementFrame::onBringBack() { orderStacking(StackingMove::ToBack); }
void CustomizedSceneElementFrame::onBringForward() { orderStacking(StackingMove::Forward); }
void CustomizedSceneElementFrame::onBringBackward() { orderStacking(StackingMove::Backward); }

KtElementLinkPropertyWidget* CustomizedSceneElementFrame::linkDialog() const { return m_pLinkDialog; }
KtElementSoundPropertyWidget* CustomizedSceneElementFrame::soundDialog() const { return m_pSoundDialog; }

void CustomizedSceneElementFrame::onLinkToObject()
{
    qCDebug(lcFrames) << "onLinkToObject()...";
    if (!m_board)
        return;
    if (!m_pLinkDialog) {
        m_pLinkDialog = new KtElementLinkPropertyWidget(m_board);
        connect(m_pLinkDialog, &KtElementLinkPropertyWidget::sgClose, this, &CustomizedSceneElementFrame::onLinkWidgetClosed);
    }
    // The dialog is placed relative to the bar, so the bar must exist even if it has never been
    // shown.
    buildButtonBar();
    ElementLinkCommands::placeBesideBar(m_pLinkDialog, m_pButtonBar, m_board);
    // The dialog is shared by all items of the page, so it is given the current element at each
    // opening.
    m_pLinkDialog->setElement(dynamic_cast<IElement*>(currentItem()));
    m_pLinkDialog->show();
    m_pLinkDialog->raise();
}

void CustomizedSceneElementFrame::onSound()
{
    qCDebug(lcFrames) << "onSound()...";
    if (!m_board)
        return;
    // Playback stops before the dialog opens, so the old sound isn't playing while another is
    // being chosen.
    if (isPlaying())
        m_pSound->stop();
    if (!m_pSoundDialog) {
        m_pSoundDialog = new KtElementSoundPropertyWidget(m_board);
        connect(m_pSoundDialog, &KtElementSoundPropertyWidget::sgInsertSoundFile, this,
                &CustomizedSceneElementFrame::onInsertSoundFile);
        connect(m_pSoundDialog, &KtElementSoundPropertyWidget::sgCancelSoundFile, this,
                &CustomizedSceneElementFrame::onCancelSoundFile);
    }
    buildButtonBar();
    ElementLinkCommands::placeBesideBar(m_pSoundDialog, m_pButtonBar, m_board);
    qCDebug(lcFrames) << "custom menu widget pos:" << m_pSoundDialog->pos();
    m_pSoundDialog->show();
    m_pSoundDialog->raise();
}

void CustomizedSceneElementFrame::onExecuteLink()
{
    ElementLinkCommands::followLinkOf(this, m_board);
}

void CustomizedSceneElementFrame::onInsertSoundFile(QString path)
{
    qCDebug(lcFrames) << "insert sound file:" << path;
    IElement* element = dynamic_cast<IElement*>(currentItem());
    if (!element)
        return;
    // The element is looked up when the file arrives, not when the dialog opened, so the sound
    // goes to the item current at that time. The buttons are refreshed afterwards because play
    // depends on the sound path.
    ElementLinkCommands::attachSound(this, element, path);
    updateButtonStates();
}

void CustomizedSceneElementFrame::onCancelSoundFile()
{
    qCDebug(lcFrames) << "cancel sound file:";
    IElement* element = dynamic_cast<IElement*>(currentItem());
    if (!element)
        return;
    // Directly connected slots finish before emit returns, so the refresh below reads the sound
    // path as they left it.
    emit sgCancelSoundFile(element);
    updateButtonStates();
}
