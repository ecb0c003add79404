/*
 * Draws the handles around the selected canvas items and runs the button bar, context menu and
 * dialogs that act on them. showFrame() builds the bar on first use, places it and shows or hides
 * it; updateFrame() and the transform slots keep its place and state in step with the frame. The
 * selection is read afresh through eventSource() and currentItem(), and updateCustomMenuState()
 * picks the visible buttons from the kind of item found. Bar, menu and dialogs are created when
 * first needed, so their pointers may be null before that. Locking also goes to the board's undo
 * manager, and changes to elements are announced through sgItemPropertyChanged.
 */
#include "frames/CustomizedElementFrame.h"

#include "core/ProgramFlags.h"
#include "frames/ElementLinkCommands.h"
#include "frames/FramePropertyMenu.h"
#include "frames/KtElementLinkPropertyWidget.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "frames/FramesLog.h"
#include "frames/KtGeometryPropertyWidget.h"
#include "frames/FrameFactors.h"
#include "utils/ScreenScale.h"
#include "ktpageresourcewidget/KtSavetoResources.h"
#include "widget/CCustomStyle.h"

#include "canvas/Board.h"
#include "canvas/ChangeElementLockAction.h"
#include "canvas/FigureElement.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtToolButton.h"

#include "FileUtils.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDebug>
#include <QDragEnterEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Transparent white: a shape without fill.
const QColor kNoFill(255, 255, 255, 0);


// The bar's buttons are 24 pixels at 1920 x 1080.
int barButtonSide() { return int(24 * frameSingleFactor()); }

// A rectangle of the picture's size centred in the engine's area.
QRectF centredIn(const QRectF& area, const QPixmap& picture)
{
    // A picture larger than the area sticks out evenly on both sides. For an area of 12 x 12 at
    // (100, 50) and a picture of 24 x 24, x is 100 + (12 - 24) / 2 = 94 and y is 44. A null
    // picture gives an empty rectangle in the area's centre.
    const QSizeF size(picture.size());
    return QRectF(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                  size.width(), size.height());
}

void drawPicture(QPainter* painter, const QRectF& area, const QPixmap& picture)
{
    // Position and size are rounded to whole pixels separately, so that the picture is not smeared
    // over pixel borders. The null source rectangle in the draw call makes QPainter take the whole
    // picture.
    const QRect target(qRound(area.x()), qRound(area.y()), qRound(area.width()), qRound(area.height()));
    painter->drawPixmap(target, picture, QRect());
}

// Matches kNoFill exactly, colour channels included: white with alpha 0 counts as no fill, white
// with alpha 1 or black with alpha 0 does not. For a gradient just the first colour is tested.
// Other fill types give false, so callers treat them as visible fills.
bool isTransparentFill(int fillType, const QColor& solid, const QColor& firstGradient)
{
    return (fillType == Q_CANVAS_ENUM::FillType_Solid && solid == kNoFill)
        || (fillType == Q_CANVAS_ENUM::FillType_Gradient && firstGradient == kNoFill);
}

} // namespace

// The pictures have to be loaded before the insets are enlarged, because the insets are computed
// from the picture sizes. The bar is not built here; showFrame() or onSound() does that later.
CustomizedElementFrame::CustomizedElementFrame(QWidget* parent)
    : ElementFrame(parent)
    , m_pSound(new ElementSoundPlayback(this))
{
    // Qt sends drag events just to widgets that accept drops; without this dragEnterEvent() would
    // not run and the frame would stay up during a drag.
    setAcceptDrops(true);
    connect(m_pSound, &ElementSoundPlayback::buttonPictureChanged, this, &CustomizedElementFrame::setPlayButtonPicture);
    m_lockPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("lock.svg"));
    m_unlockPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("unlock.svg"));
    m_rotationPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeHorzAndVert.svg"));
    m_topLeftPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeTopLeft.svg"));
    m_bottomRightPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeBottomRight.svg"));
    m_topRightPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeTopRight.svg"));
    m_bottomLeftPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeBottomLeft.svg"));
    m_topMidPixmap = loadScaledPixmap(kFramePictures + QStringLiteral("resizeHorzAndVert.svg"));
    // The four side handles share one picture; QPixmap is implicitly shared, so these copies cost
    // no further pixel data.
    m_rightMidPixmap = m_topMidPixmap;
    m_bottomMidPixmap = m_topMidPixmap;
    m_leftMidPixmap = m_topMidPixmap;

    // Room beyond the selection for the pictures: the rotation picture above, the unlock picture
    // right of it.
    const double w = frameWidthFactor();
    const double h = frameHeightFactor();
    // The (factor - 1) * 0.5 terms add half of the growth caused by scaling and vanish at a factor
    // of 1. With w = 1.5 and a rotation picture 36 pixels high the first argument is 0.5 * 36 *
    // 0.5 = 9. On the right the full width of the unlock picture is added as well.
    increaseTop((w - 1) * m_rotationPixmap.height() * 0.5, 2.0 * m_topMidPixmap.height(), true);
    increaseRight((h - 1) * m_unlockPixmap.width() * 0.5 + m_unlockPixmap.width(), 4 * h, true);
    increaseLeft(m_topLeftPixmap.width() * (h - 1) * 0.5, 0, true);
    increaseBottom(m_bottomLeftPixmap.height() * (w - 1) * 0.5, 0, true);
    const QSize handler = controlHandlerSize();
    setControlHandlerSize(QSize(int(handler.width() * h), int(handler.height() * w)));

    connect(this, &ElementFrame::transformBeforeChanged, this, &CustomizedElementFrame::onTransformBeforeChanged);
    connect(this, &ElementFrame::transformChanging, this, &CustomizedElementFrame::onTransformChanging);
    // transformAfterChanged is overloaded, so the variant that takes the set of items has to be
    // named for the connection to compile.
    connect(this, QOverload<const QSet<QGraphicsItem*>&>::of(&ElementFrame::transformAfterChanged), this,
            &CustomizedElementFrame::onTransformAfterChanged);
}

CustomizedElementFrame::~CustomizedElementFrame() = default;

// Returns the picture at the size for the current screen factor, or a null pixmap if the file
// can't be loaded. A null pixmap has size 0 x 0, so the areas and insets computed from it shrink
// to nothing instead of failing.
QPixmap CustomizedElementFrame::loadScaledPixmap(const QString& path) const
{
    const QPixmap loaded(path);
    if (loaded.isNull())
        return QPixmap();
    const double f = frameSingleFactor();
    if (f == 1.0)
        return loaded;
    // Goes back to the file through QIcon rather than stretching the loaded pixmap, so an SVG is
    // rendered anew at the target size and keeps sharp edges. Sizes are cut to whole pixels: 25 at
    // a factor of 1.5 gives 37.
    return QIcon(path).pixmap(QSize(int(loaded.width() * f), int(loaded.height() * f)), QIcon::Normal, QIcon::Off);
}

// Null when the frame's parent is not a Board. The methods here that call into the board test for
// this first, and new callers have to do the same.
Board* CustomizedElementFrame::board() const
{
    return qobject_cast<Board*>(parentWidget());
}

// ---- engine virtuals -----------------------------------------------------------------------

void CustomizedElementFrame::setFrameSize(double w, double h)
{
    ElementFrame::setFrameSize(w, h);
}

QList<QGraphicsItem*> CustomizedElementFrame::eventSource() const
{
    const QList<QGraphicsItem*> copy = ElementFrame::eventSource();
    return copy;
}

QWidget* CustomizedElementFrame::frameWidget()
{
    return this;
}

int CustomizedElementFrame::hitTest(const QPoint& pos) const
{
    return ElementFrame::hitTest(pos);
}

// These eight areas keep the centre that the base class computes but take the size of their
// picture, so drawHandles() paints the pictures unstretched. positionButtonBar() also uses the
// right edge of the top right area, so another size for that picture moves the bar too.
QRectF CustomizedElementFrame::getTopLeftArea() const { return centredIn(ElementFrame::getTopLeftArea(), m_topLeftPixmap); }
QRectF CustomizedElementFrame::getTopRightArea() const { return centredIn(ElementFrame::getTopRightArea(), m_topRightPixmap); }
QRectF CustomizedElementFrame::getBottomLeftArea() const { return centredIn(ElementFrame::getBottomLeftArea(), m_bottomLeftPixmap); }
QRectF CustomizedElementFrame::getBottomRightArea() const { return centredIn(ElementFrame::getBottomRightArea(), m_bottomRightPixmap); }
QRectF CustomizedElementFrame::getLeftMidArea() const { return centredIn(ElementFrame::getLeftMidArea(), m_leftMidPixmap); }
QRectF CustomizedElementFrame::getTopMidArea() const { return centredIn(ElementFrame::getTopMidArea(), m_topMidPixmap); }
QRectF CustomizedElementFrame::getRightMidArea() const { return centredIn(ElementFrame::getRightMidArea(), m_rightMidPixmap); }
QRectF CustomizedElementFrame::getBottomMidArea() const { return centredIn(ElementFrame::getBottomMidArea(), m_bottomMidPixmap); }

// Keeps the top left corner of the base area instead of its centre, so a larger picture grows to
// the right and downwards.
QRectF CustomizedElementFrame::getUnlockAread() const
{
    const QRectF area = ElementFrame::getUnlockAread();
    return QRectF(area.topLeft(), QSizeF(m_unlockPixmap.size()));
}

// Centred across the base area but held at its top edge, so a taller picture grows downwards. For
// an area at x = 100 that is 12 wide and a picture 36 wide, x becomes 100 + (12 - 36) / 2 = 88.
QRectF CustomizedElementFrame::getRotationArea() const
{
    const QRectF area = ElementFrame::getRotationArea();
    const QSizeF size(m_rotationPixmap.size());
    return QRectF(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
}

double CustomizedElementFrame::handleRadius() const { return 12.0; }
double CustomizedElementFrame::rotateHandleDistance() const { return 10.0; }
QSize CustomizedElementFrame::handleHitSize() const { return QSize(12, 12); }
bool CustomizedElementFrame::isProportionalScale() const { return ElementFrame::isProportionalScale(); }

void CustomizedElementFrame::setProportionalScale(bool value, bool repaint)
{
    // The base class is passed false because the repaint is requested below, and just when the
    // caller wants one. update() merely schedules it, so several calls in a row end in one paint.
    ElementFrame::setProportionalScale(value, false);
    if (repaint)
        update();
}

// A locked frame shows the unlock picture and nothing else. Otherwise a single selected element
// says through its has...Handle() methods which handles it offers, while several items, or one
// that is not an IElement, get the full set. The frame's size then removes middle handles that
// would crowd the corners.
void CustomizedElementFrame::drawHandles(QPainter* painter)
{
    if (isLocked()) {
        drawPicture(painter, getUnlockAread(), m_unlockPixmap);
        return;
    }
    bool leftMid = true, rightMid = true, topMid = true, bottomMid = true, rotation = true;
    bool topLeft = true, topRight = true, bottomRight = true, bottomLeft = true;
    const QList<QGraphicsItem*> selected = eventSource();
    if (selected.size() == 1) {
        if (const IElement* e = dynamic_cast<const IElement*>(selected.first())) {
            leftMid = e->hasLeftMidHandle();
            rightMid = e->hasRightMidHandle();
            topMid = e->hasTopMidHandle();
            bottomMid = e->hasBottomMidHandle();
            rotation = e->hasRotationHandle();
            topLeft = e->hasTopLeftHandle();
            topRight = e->hasTopRightHandle();
            bottomRight = e->hasBottomRightHandle();
            bottomLeft = e->hasBottomLeftHandle();
        }
    }
    if (rotation)
        drawPicture(painter, getRotationArea(), m_rotationPixmap);
    if (topLeft)
        drawPicture(painter, getTopLeftArea(), m_topLeftPixmap);
    if (topRight)
        drawPicture(painter, getTopRightArea(), m_topRightPixmap);
    if (bottomRight)
        drawPicture(painter, getBottomRightArea(), m_bottomRightPixmap);
    if (bottomLeft)
        drawPicture(painter, getBottomLeftArea(), m_bottomLeftPixmap);
    // On a frame at its minimum width the top and bottom middle pictures are left out; corners and
    // rotation picture are drawn regardless of size.
    if (!isFrameMinimumWidthReached()) {
        if (topMid)
            drawPicture(painter, getTopMidArea(), m_topMidPixmap);
        if (bottomMid)
            drawPicture(painter, getBottomMidArea(), m_bottomMidPixmap);
    }
    // A short frame has no room for the side pictures beside its corners.
    if (isFrameMinimumHeightReached() && topLeft)
        return;
    // Reached when the frame is tall enough, or when the element has no top left handle. That one
    // flag stands for all corners in the test above, so an element without it keeps its side
    // handles even on a short frame.
    if (rightMid)
        drawPicture(painter, getRightMidArea(), m_rightMidPixmap);
    if (leftMid)
        drawPicture(painter, getLeftMidArea(), m_leftMidPixmap);
}

void CustomizedElementFrame::updateFrame()
{
    // The base class goes first so that the bar is placed from the geometry it leaves behind. The
    // bar's place and its buttons are then refreshed together, since the selection may have
    // changed as well as the size.
    ElementFrame::updateFrame();
    positionButtonBar();
    updateCustomMenuState();
}

// ---- showing -------------------------------------------------------------------------------

QGraphicsItem* CustomizedElementFrame::currentItem() const
{
    const QList<QGraphicsItem*> selected = eventSource();
    if (selected.size() == 1)
        return selected.first();
    if (selected.size() > 1)
        return getItemGroup();
    return nullptr;
}

// False just for a single selected item that is a measuring tool or a direct child of one. An
// empty selection gives true, which is why unlock() tests for that separately.
bool CustomizedElementFrame::canShowButtonBar() const
{
    const QList<QGraphicsItem*> selected = eventSource();
    if (selected.size() != 1)
        return true;
    const QGraphicsItem* item = selected.first();
    const bool tool = item->type() == Q_CANVAS_ENUM::ElementType_MeasureTool
        || (item->parentItem() && item->parentItem()->type() == Q_CANVAS_ENUM::ElementType_MeasureTool);
    return !tool;
}

void CustomizedElementFrame::showFrame(bool show)
{
    if (!show) {
        // Makes sure m_pButtonBar exists, because it is used without a test below. Hiding may well
        // come before the frame was ever shown.
        buildButtonBar();
        ElementFrame::showFrame(false);
        update();
        m_pButtonBar->hide();
        hidePopups();
        // Sound has its stop button on the bar that has just been hidden, so playback must not go
        // on without it.
        if (isPlaying())
            stopSound();
        return;
    }
    // A measuring tool alone keeps its own handles: nothing changes.
    if (!canShowButtonBar())
        return;
    buildButtonBar();
    ElementFrame::showFrame(true);
    update();
    // Place, visible buttons and size are settled while the bar may still be hidden, so it does
    // not appear with the buttons of the previous item and then jump.
    positionButtonBar();
    updateCustomMenuState();
    qCDebug(lcFrames) << "CustomizedElementFrame::showFrame().....";
    if (isLocked()) {
        // A locked frame offers just its unlock picture. The bar is already placed and filled, so
        // unlock() merely has to show it.
        m_pButtonBar->hide();
        hidePopups();
    } else {
        m_pButtonBar->show();
        m_pButtonBar->raise();
    }
}

// Each popup is created on first use, hence the tests. The context menu is not in this list.
void CustomizedElementFrame::hidePopups()
{
    if (m_pTransparencyPopup)
        m_pTransparencyPopup->hide();
    if (m_pGeometryDialog)
        m_pGeometryDialog->hide();
    if (m_pSoundDialog)
        m_pSoundDialog->hide();
    if (m_pLinkDialog)
        m_pLinkDialog->hide();
}

// ---- the button bar ------------------------------------------------------------------------

KtToolButton* CustomizedElementFrame::addBarButton(const QString& picture, void (CustomizedElementFrame::*slot)())
{
    const int side = barButtonSide();
    auto* button = new KtToolButton(m_pButtonBar);
    button->setIcon(frameIcon(kFramePictures + picture, side));
    button->setIconSize(QSize(side, side));
    button->setFixedSize(side, side);
    connect(button, &QAbstractButton::clicked, this, slot);
    m_pButtonBar->layout()->addWidget(button);
    return button;
}

void CustomizedElementFrame::buildButtonBar()
{
    if (m_pButtonBar)
        return;
    // The bar is a sibling of the frame, not its child, so it can lie outside the frame's
    // rectangle without being clipped. The flags set next contain no window type, so it stays a
    // child widget and move() takes coordinates of the common parent.
    m_pButtonBar = new QWidget(parentWidget());
    m_pButtonBar->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The leading dot restricts the rule to plain QWidget objects. Without it the buttons, which
    // derive from QWidget, would get the border and background too.
    m_pButtonBar->setStyleSheet(QStringLiteral(
        ".QWidget{background-color:#eeeeee;border-width:1px;border-style:solid;border-radius:10px;border-color:#999999; }"));
    // Painted by its style sheet.
    m_pButtonBar->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    // Has to come before the first addBarButton(), which fetches the layout from the bar.
    m_pButtonBar->setLayout(layout);

    // Hands the button back so that the call can be wrapped around addBarButton() and its result
    // still stored.
    auto plain = [](KtToolButton* button) {
        button->setTransparentAndNoBorder();
        return button;
    };
    plain(addBarButton(QStringLiteral("delete.svg"), &CustomizedElementFrame::onDelete));
    plain(addBarButton(QStringLiteral("lock.svg"), &CustomizedElementFrame::onLock));
    plain(addBarButton(QStringLiteral("copy.svg"), &CustomizedElementFrame::onClone));
    // Does not go through plain(): it has a style sheet of its own, since its checked state needs
    // a grey background.
    m_pGroupButton = addBarButton(QStringLiteral("ungroup.svg"), &CustomizedElementFrame::onToggleGroup);
    m_pGroupButton->setCheckable(true);
    m_pGroupButton->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent; border: none;} "
                                                 "QToolButton:checked{background-color: #cdcdcd; border: none;}"));
    connect(m_pGroupButton, &QAbstractButton::clicked, this, &CustomizedElementFrame::updateGroupButton);
    m_pGroupButton->hide();
    m_pLineStyleButton = plain(addBarButton(QStringLiteral("linestylebutton.svg"), &CustomizedElementFrame::onLineStyle));
    // Buttons that depend on the item start hidden; updateCustomMenuState() shows the fitting
    // ones. Delete, lock, copy and menu apply to any item and are not touched there.
    m_pLineStyleButton->hide();
    m_pFillButton = plain(addBarButton(QStringLiteral("fillbutton.svg"), &CustomizedElementFrame::onFill));
    m_pFillButton->hide();
    m_pTransparencyButton =
        plain(addBarButton(QStringLiteral("transparencybutton.svg"), &CustomizedElementFrame::onTransparency));
    m_pTransparencyButton->hide();
    m_pPlayButton = plain(addBarButton(QStringLiteral("play.svg"), &CustomizedElementFrame::onPlaySound));
    m_pPlayButton->hide();
    m_pLinkButton = plain(addBarButton(QStringLiteral("link.svg"), &CustomizedElementFrame::onExecuteLink));
    m_pLinkButton->setCursor(Qt::PointingHandCursor);
    m_pLinkButton->hide();
    plain(addBarButton(QStringLiteral("menu.svg"), &CustomizedElementFrame::onMenu));
    layout->addStretch();
    m_pButtonBar->hide();
}

// Puts the bar's left edge at the right edge of the top right handle. Frame and bar have the same
// parent, so x() and y() can be added directly. With the frame at (300, 200), the handle area at x
// = 180 with width 24 and a top inset of 20, the bar goes to (300 + 204, 200 + 22) = (504, 222).
void CustomizedElementFrame::positionButtonBar()
{
    if (!m_pButtonBar)
        return;
    const QRectF topRight = getTopRightArea();
    m_barPosition = QPoint(x() + int(topRight.x() + topRight.width()), y() + int(topInset() + 12 - 10));
    m_pButtonBar->move(m_barPosition);
}

// Chooses the bar's buttons for the current item and fits the bar to them. Does nothing without a
// selection or before the bar is built, so updateFrame() and the dialog signals may call it at any
// time. Every case has to set all three style buttons, because they still carry the state of the
// item before.
void CustomizedElementFrame::updateCustomMenuState()
{
    QGraphicsItem* item = currentItem();
    if (!item || !m_pButtonBar)
        return;
    m_pGroupButton->hide();
    const auto hideStyleButtons = [this] {
        m_pLineStyleButton->hide();
        m_pFillButton->hide();
        m_pTransparencyButton->hide();
    };
    switch (item->type()) {
    case Q_CANVAS_ENUM::ElementType_Group:
        m_pGroupButton->setChecked(true);
        hideStyleButtons();
        break;
    case QGraphicsItemGroup::Type:
        m_pGroupButton->setChecked(false);
        hideStyleButtons();
        break;
    case Q_CANVAS_ENUM::ElementType_Ink: {
        auto* ink = dynamic_cast<InkElement*>(item);
        const int inkType = ink ? ink->inkType() : -1;
        m_pTransparencyButton->hide();
        m_pFillButton->hide();
        // Ink has no fill, so the line style is the one style button it can get, and just for
        // these two ink types. If the cast fails, the -1 matches neither.
        m_pLineStyleButton->setVisible(inkType == Q_CANVAS_ENUM::InkType_Opaque || inkType == Q_CANVAS_ENUM::InkType_Translucent);
        qCDebug(lcFrames) << "ink type:" << inkType;
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Figure: {
        auto* figure = dynamic_cast<FigureElement*>(item);
        if (!figure) {
            hideStyleButtons();
            break;
        }
        const int fillType = figure->fillType();
        // Transparency works on the fill, so a figure without one does not offer it. A solid fill
        // of (255, 255, 255, 0) hides the button, one of (255, 255, 255, 128) shows it.
        m_pTransparencyButton->setVisible(
            !isTransparentFill(fillType, figure->backgroundColor(), figure->gradientColor1()));
        m_pLineStyleButton->show();
        Board* b = board();
        // Lines enclose no area to fill. Whether a figure is a 3D figure or a wave line has to be
        // asked of the board; without a board these two tests are skipped and the figure counts as
        // fillable.
        const bool unfillable = figure->figureType() == Q_CANVAS_ENUM::FigureType_Line
            || figure->figureType() == Q_CANVAS_ENUM::FigureType_CurveLine
            || (b && (b->is3DFigureElement(item) || b->isWaveLine(item)));
        m_pFillButton->setVisible(!unfillable);
        qCDebug(lcFrames) << "figure type:" << fillType;
        if (fillType == Q_CANVAS_ENUM::FillType_Gradient)
            qCDebug(lcFrames) << "figure background color1:" << figure->gradientColor1();
        else
            qCDebug(lcFrames) << "figure background color:" << figure->backgroundColor();
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Path: {
        auto* path = dynamic_cast<PathElement*>(item);
        if (!path) {
            hideStyleButtons();
            break;
        }
        m_pTransparencyButton->setVisible(!isTransparentFill(path->fillType(), path->backgroundColor(), path->gradientColor1()));
        m_pLineStyleButton->show();
        // An open polyline has no inside, so it gets no fill button; its line style stays
        // available.
        m_pFillButton->setVisible(path->pathType() != Q_CANVAS_ENUM::PathType_OpenPolyline);
        qCDebug(lcFrames) << "path background color:" << path->backgroundColor();
        break;
    }
    default:
        // The item group of several items, and every other kind.
        hideStyleButtons();
        break;
    }
    // An item that is not an IElement can carry neither sound nor link, so the null pointer hides
    // both buttons.
    const IElement* element = dynamic_cast<const IElement*>(item);
    m_pPlayButton->setVisible(element && !element->soundFilePath().isEmpty());
    m_pLinkButton->setVisible(element && element->linkActionType() != Q_CANVAS_ENUM::ActionType_None);
    // The group button never shows; its checked state above tells the group commands the kind.
    m_pGroupButton->hide();
    qCDebug(lcFrames) << ".....size hint:" << m_pButtonBar->sizeHint();
    // Must stay last: the layout leaves hidden buttons out of the size hint. At a factor of 1 each
    // further visible button adds 24 + 5 = 29 pixels to the height.
    m_pButtonBar->resize(m_pButtonBar->sizeHint());
}

// ---- the context menu ----------------------------------------------------------------------

void CustomizedElementFrame::onMenu()
{
    hidePopups();
    if (!m_pContextMenu) {
        m_pContextMenu = std::make_unique<QMenu>();
        m_pMenuStyle = std::make_unique<CCustomStyle>();
        // setStyle() does not take ownership, so the frame holds the style itself; it has to live
        // as long as the menu uses it.
        m_pContextMenu->setStyle(m_pMenuStyle.get());
        Board* b = board();
        // The menu object already exists here, so later calls skip this block. m_pPropertyMenu is
        // then still null, and the test after the block ends those calls as well.
        if (!b)
            return;
        m_pPropertyMenu = new FramePropertyMenu(currentItem(), b, this);
        m_pPropertyMenu->buildMenu(m_pContextMenu.get());
        FramePropertyMenu* menu = m_pPropertyMenu;
        connect(menu, &FramePropertyMenu::colorSelectionChanged, this, &CustomizedElementFrame::onLineColorSelectionChanged);
        // Delete, clone, lock and group lead to the same slots as the buttons of the bar, so both
        // ways behave alike.
        connect(menu, &FramePropertyMenu::signal_delete, this, &CustomizedElementFrame::onDelete);
        connect(menu, &FramePropertyMenu::signal_clone, this, &CustomizedElementFrame::onClone);
        connect(menu, &FramePropertyMenu::signal_locked, this, &CustomizedElementFrame::onLock);
        connect(menu, &FramePropertyMenu::signal_ungroup, this, &CustomizedElementFrame::onToggleGroup);
        connect(menu, &FramePropertyMenu::signal_sound, this, &CustomizedElementFrame::onSound);
        connect(menu, &FramePropertyMenu::signal_flipX, this, &CustomizedElementFrame::onFlipX);
        connect(menu, &FramePropertyMenu::signal_flipY, this, &CustomizedElementFrame::onFlipY);
        connect(menu, &FramePropertyMenu::signal_mirror_left, this, &CustomizedElementFrame::onMirrorLeft);
        connect(menu, &FramePropertyMenu::signal_mirror_right, this, &CustomizedElementFrame::onMirrorRight);
        connect(menu, &FramePropertyMenu::signal_mirror_up, this, &CustomizedElementFrame::onMirrorUp);
        connect(menu, &FramePropertyMenu::signal_mirror_down, this, &CustomizedElementFrame::onMirrorDown);
        connect(menu, &FramePropertyMenu::signal_bring_to_front, this, &CustomizedElementFrame::onBringToFront);
        connect(menu, &FramePropertyMenu::signal_bring_to_back, this, &CustomizedElementFrame::onBringBack);
        connect(menu, &FramePropertyMenu::signal_bring_forward, this, &CustomizedElementFrame::onBringForward);
        connect(menu, &FramePropertyMenu::signal_bring_backward, this, &CustomizedElementFrame::onBringBackward);
        connect(menu, &FramePropertyMenu::signal_set_background, this, &CustomizedElementFrame::onSetBackground);
        connect(menu, &FramePropertyMenu::signal_align_left, this, &CustomizedElementFrame::onAlignLeft);
        connect(menu, &FramePropertyMenu::signal_align_right, this, &CustomizedElementFrame::onAlignRight);
        connect(menu, &FramePropertyMenu::signal_align_top, this, &CustomizedElementFrame::onAlignTop);
        connect(menu, &FramePropertyMenu::signal_align_bottom, this, &CustomizedElementFrame::onAlignBottom);
        connect(menu, &FramePropertyMenu::signal_linktoObject, this, &CustomizedElementFrame::onLinkToObject);
        connect(menu, &FramePropertyMenu::signal_add_to_resource, this, &CustomizedElementFrame::onAddToResource);
    }
    // A frame of no board has no menu.
    if (!m_pPropertyMenu)
        return;
    m_pPropertyMenu->setCurrentItem(currentItem());
    m_pPropertyMenu->updateEntries();
    // The menu opens just when a widget's signal started this slot; called directly, it merely
    // refreshes the entries. It appears 6 pixels right of the button, level with its lower edge:
    // for a button of 24 pixels that is the local point (30, 24). popup() returns at once and does
    // not wait for a choice.
    if (auto* button = qobject_cast<QWidget*>(sender()))
        m_pContextMenu->popup(button->mapToGlobal(QPoint(button->width() + 6, button->height())));
}

// ---- lock ----------------------------------------------------------------------------------

void CustomizedElementFrame::lock(bool record)
{
    ElementFrame::lock(record);
    if (m_pButtonBar) {
        m_pButtonBar->hide();
        hidePopups();
    }
    if (record)
        recordLock(false);
}

void CustomizedElementFrame::unlock(bool record)
{
    ElementFrame::unlock(record);
    // Shows the bar only if it was built before, something is selected and that is not a lone
    // measuring tool. This method can run without any frame on screen, and a bar would then stand
    // there alone.
    if (canShowButtonBar() && m_pButtonBar && !eventSource().isEmpty()) {
        m_pButtonBar->show();
        m_pButtonBar->raise();
        positionButtonBar();
    }
    if (record)
        recordLock(true);
}

// Puts one undo step for the whole selection on the board's undo manager and reports each element
// as changed. previousLocked is the state before the change. Without a board neither happens; the
// test comes before the action is created, so none is left without a manager to take it.
void CustomizedElementFrame::recordLock(bool previousLocked)
{
    Board* b = board();
    if (!b)
        return;
    const QList<QGraphicsItem*> items = eventSource();
    auto* action = new ChangeElementLockAction(items, previousLocked, this);
    // Connected before the push, so that changes the action reports from then on are passed on by
    // the frame.
    connect(action, &ElementAction::propertyChanged, this, &CustomizedElementFrame::sgItemPropertyChanged);
    b->undoManager()->push(action);
    for (QGraphicsItem* item : items)
        if (IElement* e = dynamic_cast<IElement*>(item))
            emit sgItemPropertyChanged(e);
}

void CustomizedElementFrame::onLock()
{
    hidePopups();
    lock(true);
}

// ---- transforms ----------------------------------------------------------------------------

void CustomizedElementFrame::onTransformBeforeChanged()
{
    // Other transforms leave the bar in place. For these three it is hidden, and
    // m_bBarHiddenForTransform tells onTransformAfterChanged() to bring it back.
    if (!isScaling() && !isRotating() && !isMoving())
        return;
    if (m_pButtonBar) {
        m_bBarHiddenForTransform = true;
        m_pButtonBar->hide();
    }
    if (m_pTransparencyPopup)
        m_pTransparencyPopup->hide();
    if (m_pGeometryDialog)
        m_pGeometryDialog->hide();
}

void CustomizedElementFrame::onTransformChanging()
{
    // Just a move is followed step by step. After scaling or rotating the bar gets its new place
    // in onTransformAfterChanged().
    if (isMoving())
        positionButtonBar();
}

void CustomizedElementFrame::onTransformAfterChanged(const QSet<QGraphicsItem*>&)
{
    if (!canShowButtonBar() || !m_pButtonBar)
        return;
    update();
    positionButtonBar();
    // The flag is cleared as it is used, so one hiding leads to one showing. A bar that no
    // transform has hidden, such as that of a locked frame, is not brought up here.
    if (m_bBarHiddenForTransform) {
        m_bBarHiddenForTransform = false;
        m_pButtonBar->show();
    }
}

// ---- sound ---------------------------------------------------------------------------------

void CustomizedElementFrame::setPlayButtonPicture(const QString& path)
{
    if (m_pPlayButton)
        m_pPlayButton->setIcon(frameIcon(path, barButtonSide()));
}

void CustomizedElementFrame::onPlaySound()
{
    m_pSound->toggle(dynamic_cast<const IElement*>(currentItem()));
}

void CustomizedElementFrame::stopSound()
{
    m_pSound->stop();
}

// ---- dialogs and small slots ---------------------------------------------------------------

void CustomizedElementFrame::ensureGeometryDialog()
{
    if (m_pGeometryDialog)
        return;
    m_pGeometryDialog = new KtGeometryPropertyWidget(parentWidget());
    m_pGeometryDialog->setModal(true);
    KtGeometryPropertyWidget* dialog = m_pGeometryDialog;
    connect(dialog, &KtGeometryPropertyWidget::fillColorSelectionChanged, this, &CustomizedElementFrame::onSolidFillColorSelectionChanged);
    // The same signal is connected twice on purpose. Qt calls slots in the order of connection, so
    // the fill is handed to the item first and updateCustomMenuState() then reads the new one to
    // decide about the transparency button. Swapped, the bar would lag one change behind.
    connect(dialog, &KtGeometryPropertyWidget::fillColorSelectionChanged, this, &CustomizedElementFrame::updateCustomMenuState);
    connect(dialog, &KtGeometryPropertyWidget::colorGradientChange, this, &CustomizedElementFrame::onGradientFillColorChanged);
    connect(dialog, &KtGeometryPropertyWidget::colorGradientChange, this, &CustomizedElementFrame::updateCustomMenuState);
    connect(dialog, &KtGeometryPropertyWidget::lineColorSelectionChanged, this, &CustomizedElementFrame::onLineColorSelectionChanged);
    connect(dialog, &KtGeometryPropertyWidget::beginLineThicknessChanged, this, &CustomizedElementFrame::onBeginLineThicknessChanged);
    connect(dialog, &KtGeometryPropertyWidget::lineThicknessChanged, this, &CustomizedElementFrame::onLineThicknessChanged);
    connect(dialog, &KtGeometryPropertyWidget::endLineThicknessChanged, this, &CustomizedElementFrame::onEndLineThicknessChanged);
    connect(dialog, &KtGeometryPropertyWidget::thicknessValueChanged, this, &CustomizedElementFrame::onLineThicknessChangedOnce);
    connect(dialog, &KtGeometryPropertyWidget::beginLineTransparencyChanged, this, &CustomizedElementFrame::onBeginLineTransparencyChanged);
    connect(dialog, &KtGeometryPropertyWidget::lineTransparencyChanged, this, &CustomizedElementFrame::onLineTransparencyChanged);
    connect(dialog, &KtGeometryPropertyWidget::endLineTransparencyChanged, this, &CustomizedElementFrame::onEndLineTransparencyChanged);
    connect(dialog, &KtGeometryPropertyWidget::lineTransparencyValueChanged, this, &CustomizedElementFrame::onLineTransparencyChangedOnce);
    m_pGeometryDialog->setAttribute(Qt::WA_TranslucentBackground, true);
    // Changing window flags hides a widget, so this belongs here, before the dialog is first
    // shown.
    m_pGeometryDialog->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const double f = getScreenScaleFactor();
    // Grows with the screen but does not shrink below 580 x 500: a factor of 1.5 gives 870 x 750,
    // a factor of 0.8 still 580 x 500.
    if (f > 1)
        m_pGeometryDialog->resize(int(580 * f), int(500 * f));
    else
        m_pGeometryDialog->resize(580, 500);
}

void CustomizedElementFrame::onItemPropertyChanged(IElement* first, IElement* second)
{
    emit sgItemPropertyChanged(first);
    emit sgItemPropertyChanged(second);
}

void CustomizedElementFrame::onLinkWidgetClosed()
{
    // A link may have been set or removed in the dialog, and the link button's visibility depends
    // on it.
    updateCustomMenuState();
    if (IElement* e = dynamic_cast<IElement*>(currentItem()))
        emit sgItemPropertyChanged(e);
}

void CustomizedElementFrame::onHideFrame()
{
    showFrame(false);
    setItemGroupVisible(false);
}

void CustomizedElementFrame::dragEnterEvent(QDragEnterEvent* event)
{
    qCDebug(lcFrames) << "CustomizedElementFrame::dragEnterEvent";
    // Frame, bar and popups go away as soon as something is dragged in, and a playing sound stops
    // with them. The base class handles the event itself afterwards.
    showFrame(false);
    setItemGroupVisible(false);
    ElementFrame::dragEnterEvent(event);
}

void CustomizedElementFrame::updateGroupButton(bool)
{
}

// ---- links, sounds and resources -----------------------------------------------------------

KtElementLinkPropertyWidget* CustomizedElementFrame::linkDialog() const { return m_pLinkDialog; }
KtElementSoundPropertyWidget* CustomizedElementFrame::soundDialog() const { return m_pSoundDialog; }

void CustomizedElementFrame::onLinkToObject()
{
    qCDebug(lcFrames) << "onLinkToObject()...";
    if (!m_pLinkDialog) {
        m_pLinkDialog = new KtElementLinkPropertyWidget(parentWidget());
        connect(m_pLinkDialog, &KtElementLinkPropertyWidget::sgClose, this, &CustomizedElementFrame::onLinkWidgetClosed);
    }
    // Before the bar was first shown the dialog opens where it was last.
    ElementLinkCommands::placeBesideBar(m_pLinkDialog, m_pButtonBar, parentWidget());
    // The dialog is kept between calls, so it has to be given the current element each time. It
    // gets null if the current item is not an element.
    m_pLinkDialog->setElement(dynamic_cast<IElement*>(currentItem()));
    m_pLinkDialog->show();
    m_pLinkDialog->raise();
}

void CustomizedElementFrame::onSound()
{
    qCDebug(lcFrames) << "onSound()...";
    // Playback stops before the sound can be replaced or removed in the dialog.
    if (isPlaying())
        stopSound();
    if (!m_pSoundDialog) {
        m_pSoundDialog = new KtElementSoundPropertyWidget(parentWidget());
        connect(m_pSoundDialog, &KtElementSoundPropertyWidget::sgInsertSoundFile, this,
                &CustomizedElementFrame::onInsertSoundFile);
        connect(m_pSoundDialog, &KtElementSoundPropertyWidget::sgCancelSoundFile, this,
                &CustomizedElementFrame::onCancelSoundFile);
    }
    // The dialog is placed beside the bar, so the bar has to exist, even if it has not been shown
    // yet.
    buildButtonBar();
    ElementLinkCommands::placeBesideBar(m_pSoundDialog, m_pButtonBar, parentWidget());
    qCDebug(lcFrames) << "custom menu widget pos:" << m_pSoundDialog->pos();
    m_pSoundDialog->show();
    m_pSoundDialog->raise();
}

void CustomizedElementFrame::onExecuteLink()
{
    ElementLinkCommands::followLinkOf(this, board());
}

void CustomizedElementFrame::onInsertSoundFile(QString path)
{
    qCDebug(lcFrames) << "insert sound file:" << path;
    IElement* element = dynamic_cast<IElement*>(currentItem());
    if (!element)
        return;
    // The sound is attached before the refresh, because updateCustomMenuState() shows the play
    // button by the element's sound path.
    ElementLinkCommands::attachSound(this, element, path);
    updateCustomMenuState();
    emit sgItemPropertyChanged(element);
}

void CustomizedElementFrame::onCancelSoundFile()
{
    qCDebug(lcFrames) << "cancel sound file:";
    IElement* element = dynamic_cast<IElement*>(currentItem());
    if (!element)
        return;
    // The frame does not clear the sound itself but asks for it with this signal. The refresh
    // below hides the play button only if a receiver has emptied the path by then, which needs a
    // direct connection.
    emit sgCancelSoundFile(element);
    updateCustomMenuState();
    emit sgItemPropertyChanged(element);
}

// Finds the file behind the current item and lets the user pick a place for it. Path and element
// are passed to onAddToResourcePathSelected() through members, as the dialog's signal carries just
// the chosen path. Both are reset first, so nothing remains from an earlier call.
void CustomizedElementFrame::onAddToResource()
{
    m_resourcePath.clear();
    m_pResourceElement = nullptr;
    QGraphicsItem* item = currentItem();
    m_resourcePath = ElementLinkCommands::resourceFileOf(item);
    // Ends the call for items that have no file to save. An empty selection has to end here as
    // well, since item is used without a null test below.
    if (m_resourcePath.isEmpty()) {
        qCWarning(lcFrames) << "cannot add item of this type to resource...";
        return;
    }
    // Only an image is handed on as an element; for other kinds the file path alone is used.
    if (item->type() == Q_CANVAS_ENUM::ElementType_Image)
        m_pResourceElement = item;
    const QString extension = QLatin1Char('.') + Vorin::Common::FileUtils::extension(m_resourcePath);
    KtSavetoResources dialog(nullptr);
    connect(&dialog, &KtSavetoResources::on_selectPath_signal, this, &CustomizedElementFrame::onAddToResourcePathSelected);
    qCDebug(lcFrames) << "item source path:" << m_resourcePath;
    qCDebug(lcFrames) << "extension:" << extension;
    // The dialog lives on the stack, so its connection ends with this method. The element pointer
    // is cleared right afterwards because the item may be deleted later.
    dialog.execWithPath(extension);
    m_pResourceElement = nullptr;
}

void CustomizedElementFrame::onAddToResourcePathSelected(QString path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status written = ElementLinkCommands::saveToResources(m_resourcePath, m_pResourceElement, path);
    // Qt stacks override cursors, so each one set needs its restore. It is done before the result
    // is tested, so that the message box of the failure case does not open under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        qCWarning(lcFrames).noquote() << written.error();
        // Stays alive until the return and so covers the whole time the message box is open.
        ModalDialogScope modal;
        KtMsgBox::showMsg(written.error(), KtMsgBox::OkOnly, KtMsgBox::tr("Sprel Pro"));
        return;
    }
    // The personal tab reloads only for a file that is really there.
    emit sgResourceChange();
}
