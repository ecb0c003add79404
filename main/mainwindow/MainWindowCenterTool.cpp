// The main window's share of the centre toolbar: the four dock buttons with which the teacher
// moves the toolbar to another edge, their blinking while they are offered, and the edge chosen.

#include "mainwindow/MainWindow.h"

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
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtSvgTransformPng.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolsFormWidget.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QTimer>
#include <QTransform>

namespace {

// The plain picture is the one set at creation. While the edges are offered,
// on_toolbarmoveTime_slot alternates it with the second one.
const char kDockPicture[] = ":/svg/images/svg/bg_toolmove.svg";
const char kDockPictureBlink[] = ":/svg/images/svg/bg_toolmove1.svg";
constexpr int kDockShort = 35;   // design pixels across the edge
constexpr int kDockLong = 72;    // design pixels along the edge
constexpr int kBlinkMs = 500;
constexpr int kPagePlayTickMs = 1000;

// The picture points right; each button turns it towards its own edge.
const qreal kDockRotation[4] = {180, 270, 0, 90};

// The button sizes in screen pixels. Each design length is kept scaled by both the width and the
// height factor, because the short side lies horizontally on the left and right edges but
// vertically on the top and bottom ones.
struct DockSizes
{
    int shortW, shortH, longW, longH;
    // The top button's short side follows the width factor.
    int topShort;
};

// Reads the scale factors afresh on each call. The values are listed in the order in which
// DockSizes declares its fields, so a field moved there must be moved here too.
DockSizes dockSizes()
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    return {KtScaleRule::scaled(kDockShort, fw), KtScaleRule::scaled(kDockShort, fh),
            KtScaleRule::scaled(kDockLong, fw), KtScaleRule::scaled(kDockLong, fh), KtScaleRule::scaled(kDockShort, fw)};
}

// Buttons on the left and right stand upright, those at the top and bottom lie flat: with both
// factors at 1 that is 35 x 72 against 72 x 35. The default case serves the bottom edge.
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

// The index into m_pDockButtons is the side itself, in the order left, top, right, bottom. The
// slots here, kDockRotation and the places in placeDockButtons follow the same order and must
// change together with CenterToolPosition.
void MainWindow::createDockButtons(QWidget* central)
{
    const DockSizes sizes = dockSizes();
    const char* dockSlots[4] = {SLOT(on_centertoolofleft_slot()), SLOT(on_centertooloftop_slot()),
                            SLOT(on_centertoolofright_slot()), SLOT(on_centertoolofbottom_slot())};
    for (int side = 0; side < 4; ++side) {
        auto* button = new KtToolButton(this);
        button->setStyleSheet(QStringLiteral("KtToolButton{border:none;}"));
        const QSize size = dockButtonSize(side, sizes);
        button->setIconSize(size);
        button->setFixedSize(size);
        button->hide();
        connectByName(button, SIGNAL(clicked()), this, dockSlots[side]);
        m_pDockButtons[side] = button;
    }
    // Comes after the loop because setDockButtonPictures and placeDockButtons skip buttons that do
    // not exist yet.
    setDockButtonPictures(false);
    placeDockButtons();

    // This tick runs from now on, once a second. The blink timer below is only connected here;
    // on_transformcentertool_slot starts it.
    m_pPagePlayTick = new QTimer(this);
    connectByName(m_pPagePlayTick, SIGNAL(timeout()), this, SLOT(on_displayCurrentTime_slot()));
    m_pPagePlayTick->start(kPagePlayTickMs);
    m_pBlinkTimer = new QTimer(this);
    connectByName(m_pBlinkTimer, SIGNAL(timeout()), this, SLOT(on_toolbarmoveTime_slot()));

    m_pPageSwitchLeft = new KtPagePlayPageSwitchWidget(central);
    m_pPageSwitchRight = new KtPagePlayPageSwitchWidget(central);
    for (KtPagePlayPageSwitchWidget* bar : {m_pPageSwitchLeft, m_pPageSwitchRight}) {
        bar->setContentsMargins(0, 0, 0, 0);
        bar->hide();
    }
    // Only the left bar gets a place here, at the left edge and halfway down the window's current
    // height.
    m_pPageSwitchLeft->move(0, (height() - m_pPageSwitchLeft->height()) / 2);
}

// Gives all existing buttons the same one of the two pictures, each turned to its edge. It touches
// neither place nor visibility, so the blink timer can call it at every beat.
void MainWindow::setDockButtonPictures(bool secondPicture)
{
    const QString path = QLatin1String(secondPicture ? kDockPictureBlink : kDockPicture);
    // Rendered once, upright at 35 x 72, and shared by the turned buttons. A turn of 90 or 270
    // degrees makes it 72 x 35, the shape of the top and bottom buttons.
    const QPixmap picture = KtSvgTransformPng::instance()->toPixmap(path, QSize(kDockShort, kDockLong));
    for (int side = 0; side < 4; ++side) {
        KtToolButton* button = m_pDockButtons[side];
        if (!button)
            continue;
        // The right button needs no turn, so its icon is made from the picture's path instead of
        // the rendered pixmap.
        if (side == CenterToolRight)
            button->setIcon(QIcon(path));
        else
            button->setIcon(QIcon(picture.transformed(QTransform().rotate(kDockRotation[side]), Qt::SmoothTransformation)));
    }
}

// Centres each button along its edge and sets it flush against that edge. In a window of 1920 x
// 1080 with both factors at 1, the left button goes to (0, 504), the top one to (924, 0), the
// right one to (1885, 504) and the bottom one to (924, 1045).
void MainWindow::placeDockButtons()
{
    const DockSizes s = dockSizes();
    const int W = width();
    const int H = height();
    const QPoint places[4] = {QPoint(0, (H - s.longH) / 2), QPoint((W - s.longW) / 2, 0),
                              QPoint(W - s.shortW, (H - s.longH) / 2), QPoint((W - s.longW) / 2, H - s.shortH)};
    for (int side = 0; side < 4; ++side)
        if (m_pDockButtons[side])
            m_pDockButtons[side]->move(places[side]);
}

// Starts the offer: popups are put away, then the dock buttons of the other three edges appear and
// blink. The offer ends in chooseDockSide.
void MainWindow::on_transformcentertool_slot()
{
    if (m_pPlayPageWidget)
        m_pPlayPageWidget->hide();
    // The shapes and pens forms decide for themselves whether they go now; chooseDockSide later
    // hides both in any case.
    if (m_pShapesFormWidget)
        m_pShapesFormWidget->hideIfNotNailed();
    if (m_pToolsFormWidget)
        m_pToolsFormWidget->hide();
    if (m_pMenuWidget)
        m_pMenuWidget->hide();
    if (m_pPageResourceWidget)
        m_pPageResourceWidget->hidePanel();
    for (QWidget* widget : {static_cast<QWidget*>(m_pPageNavigationWidget), static_cast<QWidget*>(m_pPagePropertyWidget)})
        if (widget)
            widget->hide();
    if (m_pPensFormWidget)
        m_pPensFormWidget->hideIfNotNailed();
    for (QWidget* widget : {static_cast<QWidget*>(m_pClearFormWidget), static_cast<QWidget*>(m_pCaptureFormWidget),
                            static_cast<QWidget*>(m_pRoamingFormWidget), static_cast<QWidget*>(m_pPagePlaySettingsForm),
                            static_cast<QWidget*>(m_pPagePlayColorWidget)})
        if (widget)
            widget->hide();
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    clearToolbarColor();
    // Starting a timer that already runs restarts its interval, so a repeated call does not make
    // the buttons blink faster.
    if (m_pBlinkTimer)
        m_pBlinkTimer->start(kBlinkMs);
    // The window may have changed size since the buttons were last placed, so they are moved
    // before they are shown.
    placeDockButtons();
    for (int side = 0; side < 4; ++side)
        if (m_pDockButtons[side]) {
            // The edge where the toolbar already is gets no button: with the toolbar at the
            // bottom, only left, top and right are offered.
            m_pDockButtons[side]->setVisible(side != m_dockSide);
            m_pDockButtons[side]->raise();
        }
    if (m_pToolWidgetCenter)
        m_pToolWidgetCenter->adjustPosition();
}

// The common end of all dock slots. The new side is stored and the buttons are hidden before the
// signal goes out, so whoever receives it finds the window's state already settled.
void MainWindow::chooseDockSide(int side)
{
    if (m_pBlinkTimer)
        m_pBlinkTimer->stop();
    m_dockSide = side;
    for (KtToolButton* button : m_pDockButtons)
        if (button)
            button->hide();
    for (QWidget* form : {static_cast<QWidget*>(m_pShapesFormWidget), static_cast<QWidget*>(m_pPensFormWidget),
                          static_cast<QWidget*>(m_pClearFormWidget), static_cast<QWidget*>(m_pCaptureFormWidget),
                          static_cast<QWidget*>(m_pRoamingFormWidget)})
        if (form)
            form->hide();
    emit on_transformcentertool_signal(static_cast<CenterToolPosition>(m_dockSide));
}

void MainWindow::on_centertoolofleft_slot()
{
    chooseDockSide(CenterToolLeft);
}

void MainWindow::on_centertooloftop_slot()
{
    chooseDockSide(CenterToolTop);
}

void MainWindow::on_centertoolofright_slot()
{
    chooseDockSide(CenterToolRight);
}

void MainWindow::on_centertoolofbottom_slot()
{
    chooseDockSide(CenterToolBottom);
}

// Finds the side from the button that sent the signal. Called directly or by another sender, it
// keeps the current side, and chooseDockSide then closes the offer and announces that side again.
void MainWindow::on_centertool_slot()
{
    int side = m_dockSide;
    if (auto* button = qobject_cast<KtToolButton*>(sender()))
        for (int candidate = 0; candidate < 4; ++candidate)
            if (m_pDockButtons[candidate] == button)
                side = candidate;
    chooseDockSide(side);
}

// Each beat flips the phase, so at 500 ms a beat a full cycle of both pictures takes one second.
void MainWindow::on_toolbarmoveTime_slot()
{
    m_bBlinkPhase = !m_bBlinkPhase;
    setDockButtonPictures(m_bBlinkPhase);
}
