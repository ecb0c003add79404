/*
 * Opens, closes and places the board window's popups by number, and offers the other window edges
 * as docking places for the centre toolbar. A request enters at show(), which handles it in a case
 * of its own or passes a drawing popup to showDrawingPopup(); a switch that runs to its end
 * finishes in endPopupSwitch(), which also withdraws an offer of edges. Both halves share
 * m_dockSide: it picks the column of the placement table and the dock button that stays hidden.
 * setPanels() and createDockButtons() fill the pointers, and null ones are skipped.
 */
#include "toolbar/BoardPopups.h"

#include "core/IPopups.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QTimer>
#include <QTransform>

namespace {

// Popup anchors of the centre toolbar.
constexpr int kPensButton = 7;
constexpr int kEraserButton = 14;
constexpr int kShapesButton = 18;
constexpr int kRoamingButton = 19;
constexpr int kCaptureButton = 21;
constexpr int kPagePlayPenButton = 85;
constexpr int kPagePlaySettingsButton = 87;

// The size and pointer side of a drawing popup, and its origin relative to its button (design
// pixels, x by the width factor and y by the height factor).
struct Placement
{
    // pointerSide is not the docking side: the table pairs docking left, top, right and bottom
    // with 0, 3, 2 and 1.
    int w, h, pointerSide, dx, dy;
};

// By popup number, then by docking side: 0 left, 1 top, 2 right, 3 bottom. The popup opens on
// the side of the button away from the toolbar's edge.
struct PopupPlacements
{
    int number;
    int button;
    // Indexed directly by m_dockSide, so the four entries must keep the order of
    // CenterToolPosition.
    Placement bySide[4];
};

// The offsets follow the sizes: at the bottom dy is minus the height, at the right dx is minus the
// width less 5, at the left dx is 66 and at the top dy is 64. Pens at the bottom with both factors
// 1 and the button at (900, 1000) open at (670, 749), and 749 + 251 ends exactly at the button's
// 1000. A changed height or width therefore needs its offset changed too.
const PopupPlacements kPlacements[] = {
    {IPopups::PopupPens, kPensButton,
     {{540, 225, 0, 66, -86}, {525, 250, 3, -230, 64}, {540, 225, 2, -545, -86}, {525, 251, 1, -230, -251}}},
    {IPopups::PopupShapes, kShapesButton,
     {{465, 275, 0, 66, -111}, {440, 300, 3, -188, 64}, {465, 275, 2, -470, -111}, {440, 300, 1, -188, -300}}},
    {IPopups::PopupEraser, kEraserButton,
     {{395, 120, 0, 66, -34}, {370, 145, 3, -153, 64}, {395, 120, 2, -400, -34}, {370, 145, 1, -153, -145}}},
    {IPopups::PopupCapture, kCaptureButton,
     {{275, 120, 0, 66, -34}, {250, 145, 3, -93, 64}, {275, 120, 2, -280, -34}, {250, 145, 1, -93, -145}}},
    {IPopups::PopupRoaming, kRoamingButton,
     {{320, 275, 0, 66, -111}, {295, 300, 3, -113, 64}, {320, 275, 2, -325, -111}, {295, 300, 1, -115, -300}}},
};

// Linear search by popup number; the caller must test for null, which means the popup has no row.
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
    // The button's point is already in screen pixels, so the factor applies to the design offset
    // alone. The sum is what gets truncated: 100 - 93 * 1.5 = -39.5 becomes -39.
    return QPoint(static_cast<int>(button.x() + dx * static_cast<double>(getScreenWidthFactor())),
                  static_cast<int>(button.y() + dy * static_cast<double>(getScreenHeightFactor())));
}

// Accepts null entries and does not look at pins; use dropUnpinned() where a pinned form has to
// stay.
void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        if (widget)
            widget->hide();
}

// The widget must not be null. isVisible() is also false while a parent is hidden; the widget is
// then marked to show with its parent, and the raise is skipped.
void toggle(QWidget* widget)
{
    widget->setVisible(!widget->isVisible());
    if (widget->isVisible())
        widget->raise();
}

const char kDockPicture[] = ":/svg/images/svg/bg_toolmove.svg";
const char kDockPictureBlink[] = ":/svg/images/svg/bg_toolmove1.svg";
constexpr int kDockShort = 35;   // design pixels across the edge
constexpr int kDockLong = 72;    // design pixels along the edge
// Time each picture stays, so a full cycle of both pictures takes 1000 ms.
constexpr int kBlinkMs = 500;

// The picture points right; each button turns it towards its own edge.
const qreal kDockRotation[4] = {180, 270, 0, 90};

// Both lengths are kept in both scales, because the short side runs horizontally on the left and
// right buttons but vertically on the top and bottom ones.
struct DockSizes
{
    int shortW, shortH, longW, longH;
    // The top button's short side follows the width factor.
    int topShort;
};

DockSizes dockSizes()
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    return {KtScaleRule::scaled(kDockShort, fw), KtScaleRule::scaled(kDockShort, fh),
            KtScaleRule::scaled(kDockLong, fw), KtScaleRule::scaled(kDockLong, fh), KtScaleRule::scaled(kDockShort, fw)};
}

// Left and right buttons stand upright, top and bottom ones lie flat: a short side of 35 and a
// long side of 72 give 35 by 72 or 72 by 35. A side outside the enumeration is sized like the
// bottom.
QSize dockButtonSize(int side, const DockSizes& s)
{
    switch (side) {
    case CenterToolLeft:
    case CenterToolRight: return QSize(s.shortW, s.longH);
    case CenterToolTop: return QSize(s.longW, s.topShort);
    default: return QSize(s.longW, s.shortH);
    }
}

} // namespace

// The window is stored but not passed on as the QObject parent, so Qt's parent tree does not
// delete this object; its holder has to.
BoardPopups::BoardPopups(QWidget* window)
    : m_window(window)
{
}

BoardPopups::~BoardPopups() = default;

// Copies bare pointers and takes no ownership. A panel created later is unknown until this is
// called again, and a panel deleted earlier than this object must be cleared the same way.
void BoardPopups::setPanels(const Panels& panels)
{
    m_panels = panels;
}

// An empty function is allowed; it is tested before the call.
void BoardPopups::setPagePlaySettingsShown(std::function<void()> shown)
{
    m_pagePlaySettingsShown = std::move(shown);
}

// ---------------------------------------------------------------------------------------------
// The popup switch

void BoardPopups::closePanels(bool tools, bool menu, bool resources)
{
    if (tools && m_panels.toolsForm)
        m_panels.toolsForm->hidePanel();
    if (menu && m_panels.menu)
        m_panels.menu->hideMenu();
    if (resources && m_panels.resources)
        m_panels.resources->hidePanel();
}

void BoardPopups::dropUnpinned(bool shapes, bool pens)
{
    // Two flags rather than one call for both, so that a caller can close other panels between the
    // shapes and the pens.
    if (shapes && m_panels.shapes)
        m_panels.shapes->hideIfNotNailed();
    if (pens && m_panels.pens)
        m_panels.pens->hideIfNotNailed();
}

void BoardPopups::clearToolbarColor()
{
    // Alpha 0 makes the background fully transparent.
    if (m_panels.toolsWidget)
        m_panels.toolsWidget->setToolbarBackgroundColor(QColor(255, 255, 255, 0));
}

void BoardPopups::endPopupSwitch()
{
    // A completed switch ends any offer of docking edges. The timer must stop with it, or it would
    // go on changing the pictures of hidden buttons.
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    if (m_pBlinkTimer)
        m_pBlinkTimer->stop();
    if (m_panels.centre) {
        m_panels.centre->adjustPosition();
        m_panels.centre->clearPressedState();
    }
}

// Every widget is checked before use: start-up handles events while the window is still being
// built, and a call from then must find the popups that exist and skip the others.
void BoardPopups::show(int number, bool repositionOnly)
{
    QWidget* const eraser = m_panels.eraser;
    QWidget* const capture = m_panels.capture;
    QWidget* const roaming = m_panels.roaming;
    QWidget* const playSettings = m_panels.playSettings;
    QWidget* const playColor = m_panels.playColor;
    QWidget* const navigator = m_panels.navigator;
    QWidget* const property = m_panels.property;
    switch (number) {
    case IPopups::PopupClearScreen: {
        // Hides the forms without clearing their pins, unlike PopupDropDrawing below.
        for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(m_panels.shapes),
                                    static_cast<KtFadesWidget*>(m_panels.pens)})
            if (form && form->isVisible() && form->isNailed())
                form->hide();
        // A pinned resource panel leaves the screen but keeps its pin for later.
        const bool repin = m_panels.resources && m_panels.resources->isVisible() && m_panels.resources->isNailed();
        if (repin) {
            m_panels.resources->hide();
            // The pin is off just while the other popups are being hidden. repin records that it
            // was set, so a panel that was hidden or unpinned beforehand does not gain a pin.
            m_panels.resources->setNailed(false);
        }
        hideAll({m_panels.playPage, navigator, property, eraser, capture, roaming, playSettings, playColor});
        if (repin)
            m_panels.resources->setNailed(true);
        clearToolbarColor();
        break;
    }
    // Pinned pens and shapes stay open, and the navigator, property, tools, menu and resource
    // panels are not touched.
    case IPopups::PopupAfterResize:
        hideAll({m_panels.playPage});
        dropUnpinned(true, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    case IPopups::PopupDropDrawing:
        hideAll({m_panels.playPage});
        for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(m_panels.shapes),
                                    static_cast<KtFadesWidget*>(m_panels.pens)})
            if (form) {
                form->hide();
                // Clearing the pin as well means the form is unpinned when it is next opened.
                form->setNailed(false);
            }
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    case IPopups::PopupCloseAll:
        hideAll({m_panels.playPage});
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        // Tested after closePanels(), so it sees the pin as hidePanel() left it.
        if (m_panels.resources && m_panels.resources->isNailed() && m_panels.left)
            m_panels.left->resetButtons();
        clearToolbarColor();
        break;
    case IPopups::PopupPens:
    case IPopups::PopupShapes:
    case IPopups::PopupEraser:
    case IPopups::PopupCapture:
    case IPopups::PopupRoaming:
        // Returns instead of breaking because showDrawingPopup() calls endPopupSwitch() itself.
        showDrawingPopup(number, repositionOnly);
        return;
    case IPopups::PopupToolsPanel:
    case IPopups::PopupMenuPanel:
    case IPopups::PopupResourcePanel: {
        // The casts give the conditional expression one common type; the three panel classes do
        // not convert to each other.
        QWidget* panel = number == IPopups::PopupToolsPanel  ? static_cast<QWidget*>(m_panels.toolsForm)
                         : number == IPopups::PopupMenuPanel ? static_cast<QWidget*>(m_panels.menu)
                                                    : static_cast<QWidget*>(m_panels.resources);
        // With the requested panel missing, the others stay open and an offer of docking edges
        // goes on.
        if (!panel)
            return;
        // The requested panel is left out: for the menu this is closePanels(true, false, true).
        // Were it closed here, toggle() would find it hidden and open it again, so a second
        // request could never close it.
        closePanels(number != IPopups::PopupToolsPanel, number != IPopups::PopupMenuPanel, number != IPopups::PopupResourcePanel);
        dropUnpinned(true, true);
        hideAll({navigator, eraser, property, capture, roaming, playSettings, playColor});
        // A pinned resource panel stays as it is, and so do the dock buttons.
        if (number == IPopups::PopupResourcePanel && m_panels.resources->isNailed())
            return;
        toggle(panel);
        if (number == IPopups::PopupMenuPanel)
            m_panels.menu->showDefaultMenu();
        break;
    }
    case IPopups::PopupPageNavigator:
        // A missing navigator does not end the case; the other popups still close. toggle() is not
        // used because the thumbnail is refreshed on opening alone, once the panel is shown.
        if (m_panels.navigator) {
            if (m_panels.navigator->isVisible()) {
                m_panels.navigator->hide();
            } else {
                m_panels.navigator->show();
                m_panels.navigator->raise();
                m_panels.navigator->refreshCurrentThumbnail();
            }
        }
        closePanels(true, true, true);
        dropUnpinned(true, true);
        hideAll({eraser, property, capture, roaming, playSettings, playColor});
        break;
    case IPopups::PopupPageProperty:
        if (!m_panels.property)
            return;
        // The property panel is missing from the hide lists below, so the result of this toggle
        // stands.
        toggle(m_panels.property);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings, playColor});
        break;
    case IPopups::PopupPagePlaySettings: {
        if (!m_panels.playSettings)
            return;
        // No visibility test follows the toggle, so the steps below run on closing as well as on
        // opening.
        toggle(m_panels.playSettings);
        m_panels.playSettings->refreshPageRange();
        if (m_pagePlaySettingsShown)
            m_pagePlaySettingsShown();
        if (m_panels.centre)
            m_panels.centre->setPlayState(false);
        m_panels.playSettings->setOriSize(350, 250, KtFadesWidget::NoPointer);
        const QRect screen = KtScreenProbe::screenUnderCursor();
        const QPoint button = m_panels.centre ? m_panels.centre->buttonGlobalPositions().value(kPagePlaySettingsButton)
                                                  : QPoint();
        // The button gives x and the screen under the cursor gives y. With factor 1, a button at x
        // 1000 and a screen 1080 high from 0, the popup goes to (859, 415), as (1080 - 250) / 2 =
        // 415. The 250 must match the height passed to setOriSize().
        const QPoint place(offsetPoint(button, -141, 0).x(),
                           static_cast<int>(screen.top() + (screen.height() - 250 * getScreenHeightFactor()) * 0.5));
        QWidget* parent = m_panels.playSettings->parentWidget();
        // move() expects the parent's coordinates, so the global point is mapped; without a parent
        // the popup is a window of its own and the global point already fits.
        m_panels.playSettings->move(parent ? parent->mapFromGlobal(place) : place);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        // playSettings is left out here, since hiding it would undo the toggle above.
        hideAll({eraser, capture, roaming, playColor});
        break;
    }
    case IPopups::PopupPagePlayColor: {
        if (!m_panels.playColor)
            return;
        toggle(m_panels.playColor);
        m_panels.playColor->resize4K(251, 60);
        const QPoint button = m_panels.centre ? m_panels.centre->buttonGlobalPositions().value(kPagePlayPenButton)
                                                  : QPoint();
        // The -66 is the height of 60 set above plus a gap of 6, so a changed height needs a
        // changed offset.
        const QPoint place = offsetPoint(button, -93, -66);
        QWidget* parent = m_panels.playColor->parentWidget();
        m_panels.playColor->move(parent ? parent->mapFromGlobal(place) : place);
        dropUnpinned(true, false);
        closePanels(true, true, true);
        hideAll({navigator, property});
        dropUnpinned(false, true);
        hideAll({eraser, capture, roaming, playSettings});
        break;
    }
    // An unknown number closes no popup, yet it still ends an offer of docking edges through
    // endPopupSwitch().
    default:
        break;
    }
    endPopupSwitch();
}

QWidget* BoardPopups::popupWidget(int number) const
{
    // Null also comes back for a known popup whose panel has not been set, so callers must test
    // the result.
    switch (number) {
    case IPopups::PopupPens: return m_panels.pens;
    case IPopups::PopupShapes: return m_panels.shapes;
    case IPopups::PopupEraser: return m_panels.eraser;
    case IPopups::PopupToolsPanel: return m_panels.toolsForm;
    case IPopups::PopupMenuPanel: return m_panels.menu;
    case IPopups::PopupResourcePanel: return m_panels.resources;
    case IPopups::PopupPageNavigator: return m_panels.navigator;
    case IPopups::PopupPageProperty: return m_panels.property;
    case IPopups::PopupCapture: return m_panels.capture;
    case IPopups::PopupRoaming: return m_panels.roaming;
    case IPopups::PopupPagePlaySettings: return m_panels.playSettings;
    case IPopups::PopupPagePlayColor: return m_panels.playColor;
    default: return nullptr;
    }
}

void BoardPopups::showDrawingPopup(int number, bool repositionOnly)
{
    QWidget* const navigator = m_panels.navigator;
    QWidget* const property = m_panels.property;
    QWidget* const playSettings = m_panels.playSettings;
    QWidget* const playColor = m_panels.playColor;
    // For the eraser and roaming popups, which do not leave a pinned pens or shapes form open
    // beside them.
    const auto hideAndUnpin = [](KtFadesWidget* form) {
        if (form) {
            form->hide();
            form->setNailed(false);
        }
    };
    closePanels(true, true, true);
    KtFadesWidget* popup = nullptr;
    switch (number) {
    case IPopups::PopupPens:
        popup = m_panels.pens;
        // Shapes are hidden even when pinned, but keep the pin; the shapes case treats the pens
        // alike.
        hideAll({m_panels.shapes, m_panels.eraser, navigator, property, m_panels.capture,
                 m_panels.roaming, playSettings, playColor});
        break;
    case IPopups::PopupShapes:
        popup = m_panels.shapes;
        hideAll({m_panels.pens, navigator, m_panels.eraser, property, m_panels.capture,
                 m_panels.roaming, playSettings, playColor});
        break;
    case IPopups::PopupEraser:
        popup = m_panels.eraser;
        hideAndUnpin(m_panels.shapes);
        hideAndUnpin(m_panels.pens);
        hideAll({navigator, property, m_panels.capture, m_panels.roaming, playSettings, playColor});
        break;
    case IPopups::PopupCapture:
        popup = m_panels.capture;
        // Pinned pens and shapes may stay open beside the capture popup.
        dropUnpinned(true, true);
        hideAll({navigator, property, m_panels.eraser, m_panels.roaming, playSettings, playColor});
        break;
    case IPopups::PopupRoaming:
        popup = m_panels.roaming;
        hideAndUnpin(m_panels.shapes);
        hideAndUnpin(m_panels.pens);
        hideAll({navigator, property, m_panels.eraser, m_panels.capture, playSettings, playColor});
        break;
    default:
        return;
    }
    // Must come before the button positions are read below, so that the popup is placed from the
    // toolbar's adjusted position.
    if (m_panels.centre)
        m_panels.centre->adjustPosition();
    // By now the other popups are closed; the placement and endPopupSwitch() are skipped.
    if (!popup)
        return;

    // repositionOnly counts for pens and shapes alone; the eraser, capture and roaming popups are
    // toggled regardless.
    const bool keep = repositionOnly && (number == IPopups::PopupPens || number == IPopups::PopupShapes);
    if (!keep) {
        // The state update after the toggle runs whether the popup was opened or closed. Capture
        // has none and falls to the default.
        toggle(popup);
        switch (number) {
        case IPopups::PopupPens: m_panels.pens->applyPenState(0, 0); break;
        case IPopups::PopupShapes: m_panels.shapes->updateShapeState(); break;
        case IPopups::PopupEraser: m_panels.eraser->applyEraserState(); break;
        case IPopups::PopupRoaming: m_panels.roaming->updateOverview(); break;
        default: break;
        }
        clearToolbarColor();
    }
    const PopupPlacements* placements = placementsOf(number);
    // The range test guards the array index below, because setDockSide() and chooseDockSide()
    // store any int.
    if (placements && m_dockSide >= 0 && m_dockSide < 4) {
        // A button the toolbar does not show places the popup from the point (0, 0).
        const QPoint button =
            m_panels.centre ? m_panels.centre->buttonGlobalPositions().value(placements->button) : QPoint();
        const Placement& p = placements->bySide[m_dockSide];
        // The size is passed in design pixels, whereas the origin below has already been scaled by
        // offsetPoint().
        popup->setOriSize(p.w, p.h, p.pointerSide);
        popup->showExpan();
        const QPoint origin = offsetPoint(button, p.dx, p.dy);
        popup->setOriPos(origin.x(), origin.y());
    }
    endPopupSwitch();
}

void BoardPopups::keepPinnedDrawingPopups()
{
    // If both forms are open and pinned, the pens win: show() hides the shapes while placing the
    // pens, so the second test then finds the shapes hidden.
    if (m_panels.pens && m_panels.pens->isVisible() && m_panels.pens->isNailed())
        show(IPopups::PopupPens, true);
    if (m_panels.shapes && m_panels.shapes->isVisible() && m_panels.shapes->isNailed())
        show(IPopups::PopupShapes, true);
}

KtToolButton* BoardPopups::dockButton(int side) const
{
    return side >= 0 && side < 4 ? m_pDockButtons[side] : nullptr;
}

void BoardPopups::createDockButtons()
{
    // To be called once. A second call would overwrite the four pointers and the timer, while the
    // earlier buttons remained children of the window.
    const DockSizes sizes = dockSizes();
    for (int side = 0; side < 4; ++side) {
        auto* button = new KtToolButton(m_window);
        button->setStyleSheet(QStringLiteral("KtToolButton{border:none;}"));
        const QSize size = dockButtonSize(side, sizes);
        button->setIconSize(size);
        button->setFixedSize(size);
        button->hide();
        m_pDockButtons[side] = button;
    }
    // Needs the filled array, as both calls skip null buttons.
    setDockButtonPictures(false);
    placeDockButtons();
    // Created stopped; offerDockSides() starts it. As a child of this object it is deleted with
    // it.
    m_pBlinkTimer = new QTimer(this);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &BoardPopups::blink);
}

void BoardPopups::setDockButtonPictures(bool secondPicture)
{
    const QString path = QLatin1String(secondPicture ? kDockPictureBlink : kDockPicture);
    const QPixmap picture = KtSvgTransformPng::instance()->toPixmap(path, QSize(kDockShort, kDockLong));
    for (int side = 0; side < 4; ++side) {
        KtToolButton* button = m_pDockButtons[side];
        if (!button)
            continue;
        // The picture already points right, so this button takes the file itself. The others get a
        // turned copy: 90 degrees clockwise makes it point down for the bottom edge and swaps its
        // 35 by 72 to 72 by 35, the shape of that button.
        if (side == CenterToolRight)
            button->setIcon(QIcon(path));
        else
            button->setIcon(QIcon(picture.transformed(QTransform().rotate(kDockRotation[side]), Qt::SmoothTransformation)));
    }
}

void BoardPopups::placeDockButtons()
{
    const DockSizes s = dockSizes();
    const int W = m_window->width();
    const int H = m_window->height();
    // Window coordinates, in the order of CenterToolPosition. A window of 1920 by 1080 with sides
    // of 35 and 72 gives (0, 504), (924, 0), (1885, 504) and (924, 1045). The points hold for the
    // current window size, so a resize needs a new call.
    const QPoint places[4] = {QPoint(0, (H - s.longH) / 2), QPoint((W - s.longW) / 2, 0),
                              QPoint(W - s.shortW, (H - s.longH) / 2), QPoint((W - s.longW) / 2, H - s.shortH)};
    for (int side = 0; side < 4; ++side)
        if (m_pDockButtons[side])
            m_pDockButtons[side]->move(places[side]);
}

void BoardPopups::offerDockSides()
{
    if (m_panels.playPage)
        m_panels.playPage->hide();
    // Pinned shapes, and pinned pens below, stay open during the offer; chooseDockSide() hides
    // them.
    if (m_panels.shapes)
        m_panels.shapes->hideIfNotNailed();
    if (m_panels.toolsForm)
        m_panels.toolsForm->hide();
    if (m_panels.menu)
        m_panels.menu->hide();
    if (m_panels.resources)
        m_panels.resources->hidePanel();
    for (QWidget* widget : {static_cast<QWidget*>(m_panels.navigator), static_cast<QWidget*>(m_panels.property)})
        if (widget)
            widget->hide();
    if (m_panels.pens)
        m_panels.pens->hideIfNotNailed();
    for (QWidget* widget : {static_cast<QWidget*>(m_panels.eraser), static_cast<QWidget*>(m_panels.capture),
                            static_cast<QWidget*>(m_panels.roaming), static_cast<QWidget*>(m_panels.playSettings),
                            static_cast<QWidget*>(m_panels.playColor)})
        if (widget)
            widget->hide();
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    clearToolbarColor();
    if (m_pBlinkTimer)
        m_pBlinkTimer->start(kBlinkMs);
    // Placed again before being shown, since the window may have changed size since the last
    // offer.
    placeDockButtons();
    for (int side = 0; side < 4; ++side)
        if (m_pDockButtons[side]) {
            // The current edge is not offered. Raising puts the buttons above the window's other
            // children.
            m_pDockButtons[side]->setVisible(side != m_dockSide);
            m_pDockButtons[side]->raise();
        }
    if (m_panels.centre)
        m_panels.centre->adjustPosition();
}

void BoardPopups::chooseDockSide(int side)
{
    if (m_pBlinkTimer)
        m_pBlinkTimer->stop();
    // Stored before the signal goes out, so that a slot calling dockSide() gets the new edge. The
    // value is not checked here; callers pass 0 to 3.
    m_dockSide = side;
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    // These are hidden even when pinned, without clearing the pins.
    for (QWidget* form : {static_cast<QWidget*>(m_panels.shapes), static_cast<QWidget*>(m_panels.pens),
                          static_cast<QWidget*>(m_panels.eraser), static_cast<QWidget*>(m_panels.capture),
                          static_cast<QWidget*>(m_panels.roaming)})
        if (form)
            form->hide();
    // Emitted even if the chosen edge is the current one.
    emit dockSideChosen(static_cast<CenterToolPosition>(m_dockSide));
}

int BoardPopups::sideOf(const QObject* button) const
{
    // The null test matters before createDockButtons(): a null button would equal the first empty
    // entry and be reported as the left side.
    for (int side = 0; side < 4; ++side)
        if (button && m_pDockButtons[side] == button)
            return side;
    return m_dockSide;
}

void BoardPopups::blink()
{
    // The phase is not reset when the timer stops, so the next offer starts with the picture last
    // set.
    m_bBlinkPhase = !m_bBlinkPhase;
    setDockButtonPictures(m_bBlinkPhase);
}
