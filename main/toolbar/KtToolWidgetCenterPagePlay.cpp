// The centre toolbar during the slide show: the set "PagePlay" (page-play pen, object eraser,
// settings, play and pause, exit), the pen's colour and cursor, and the way back to the tool set
// and docking edge that were shown before.

#include "toolbar/KtToolWidgetCenter.h"

#include "GuiUtils.h"
#include "core/IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "toolbar/IToolbarHost.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"

#include <QCursor>

namespace {

constexpr qreal kPagePlayPenWidth = 5.0;
// The pencil cursor is drawn red; its red is turned into the pen's colour.
constexpr char kPagePlayPencilCursor[] = ":/svg/images/svg/cursor/pencil_red.png";
constexpr uint kPagePlayCursorHueTolerance = 40;
constexpr int kCursorHotSpotX = 4;
constexpr int kCursorHotSpotY = 16;
constexpr char kPlayIcon[] = ":/svg/images/svg/page/player.svg";
constexpr char kPauseIcon[] = ":/svg/images/svg/page/playstop.svg";

} // namespace

void KtToolWidgetCenter::on_pageplay_slot()
{
    if (m_currentSet == kPagePlaySet)
        return;
    m_pagePlay = true;
    m_savedDockPosition = m_dockPosition;
    m_savedSet = m_currentSet;
    // Bottom first: the set's buttons are laid out in a row.
    m_dockPosition = CenterToolBottom;
    showSet(kPagePlaySet, true);
    on_pageplaycolorchange_slot(QColor(255, 0, 0, 255));
    m_nPagePlayPen = 1;
    adjustPosition();
    update();
    emit on_changetoolcenterbackgroundcolor_signal(QColor(255, 255, 255, 0));
}

void KtToolWidgetCenter::runPagePlayTool(int id)
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    switch (static_cast<QUIControls>(id)) {
    case QUIControls::PagePlayPen:
        markPagePlayTool(QUIControls::PagePlayPen);
        // Once the pen is the tool, the next click opens its colours.
        if (m_nPagePlayPen == 0) {
            m_nPagePlayPen = 1;
            showPopup(IPopups::PopupCloseAll);
        } else {
            showPopup(IPopups::PopupPagePlayColor);
        }
        window->showPageSwitchWidgets();
        on_pageplaycolorchange_slot(m_pagePlayPenColor);
        break;
    case QUIControls::PagePlayObjectEraser:
        m_nPagePlayPen = 0;
        showPopup(IPopups::PopupCloseAll);
        window->showPageSwitchWidgets();
        if (ModeService* modes = m_pApp->getModeService())
            modes->onObjectEraser(Q_CANVAS_ENUM::SceneDisplay_Main);
        markPagePlayTool(QUIControls::PagePlayObjectEraser);
        break;
    case QUIControls::PagePlaySettings:
        m_nPagePlayPen = 0;
        showPopup(IPopups::PopupPagePlaySettings);
        break;
    case QUIControls::PagePlayPlay: {
        m_nPagePlayPen = 0;
        showPopup(IPopups::PopupCloseAll);
        if (KtPlayPageWidget* list = window->getPlayPageWidget())
            list->hide();
        if (window->getPageSwitchWidgetLeft() && window->getPageSwitchWidgetRight())
            window->showPageSwitchWidgets();
        // A single page has nothing to advance to.
        KtPageNavigationWidget* navigator = window->getPageNavigationWidget();
        if (navigator && navigator->pageCount() < 2)
            break;
        const bool playing = !m_playing;
        window->setPagePlayState(playing, m_playLoop, m_playInterval, m_playFrom, m_playTo);
        setPlayState(playing);
        break;
    }
    case QUIControls::PagePlayExit:
        exitPagePlay(window);
        break;
    default:
        break;
    }
}

void KtToolWidgetCenter::exitPagePlay(IToolbarHost* window)
{
    if (m_currentSet != kPagePlaySet)
        return;
    m_pagePlay = false;
    window->exitPagePlay();
    KtToolsManagement::instance()->setToolsVisible(true);
    // The slide-show pen wrote its colour into the pen record; the set comes back with the black
    // pen, which the pens popup applies from that record.
    DrawingStateMgr::instance()->setPenColorNormal(QColor(0, 0, 0));
    // Showing the saved set lays its buttons out for the saved edge, a column at the left or
    // right, and selects the black pen.
    m_dockPosition = m_savedDockPosition;
    on_switchmode_slot(false, m_savedSet);
    selectModeTool(m_nModeToolId, true);
    // A pinned resource panel is laid out anew around the restored toolbars.
    KtPageResourceWidget* resources = window->getPageResourceWidget();
    if (resources && resources->isNailed()) {
        resources->setNailed(false);
        if (KtToolWidgetLeft* left = window->getToolWidgetLeft())
            left->on_resources_slot();
        resources->setNailed(true);
    }
}

void KtToolWidgetCenter::markPagePlayTool(QUIControls tool)
{
    for (QUIControls id : {QUIControls::PagePlayPen, QUIControls::PagePlayObjectEraser})
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(id)))
            b->setSelectedState(id == tool);
}

void KtToolWidgetCenter::showPagePlayPenColor(const QColor& color)
{
    if (KtSvgTextButtonWidget* pen = m_buttons.value(static_cast<int>(QUIControls::PagePlayPen))) {
        pen->setColorType(KtSvgToolButton::Pencil);
        pen->setIconColor(color.name());
    }
    markPagePlayTool(QUIControls::PagePlayPen);
}

void KtToolWidgetCenter::on_pageplaycolorchange_slot(QColor color)
{
    m_pagePlayPenColor = color;
    showPagePlayPenColor(color);
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->onPencil(color, kPagePlayPenWidth, Q_CANVAS_ENUM::SceneDisplay_Main);
    DrawingStateMgr::instance()->setPenColorNormal(color);
    IToolbarHost* window = mainWindow();
    Board* board = window ? window->getBoard() : nullptr;
    if (!board)
        return;
    const QImage cursor = Vorin::Common::GuiUtils::adjustHue(QImage(QLatin1String(kPagePlayPencilCursor)), QColor(Qt::red),
                                                             color, kPagePlayCursorHueTolerance);
    board->setCursor(QCursor(QPixmap::fromImage(cursor), kCursorHotSpotX, kCursorHotSpotY));
}

void KtToolWidgetCenter::notePagePlayPenChosen(const QColor& color)
{
    m_pagePlayPenColor = color;
    emit changeplaypagepen_signal(color);
    showPagePlayPenColor(color);
    if (KtPagePlayColorWidget* colours = mainWindow() ? mainWindow()->getPagePlayColorWidget() : nullptr)
        colours->refreshColorButtons();
}

void KtToolWidgetCenter::on_pageplaysettings_slot(bool loop, int interval, int from, int to)
{
    m_playLoop = loop;
    m_playInterval = interval;
    m_playFrom = from;
    m_playTo = to;
}

void KtToolWidgetCenter::setPlayState(bool playing)
{
    m_playing = playing;
    KtSvgTextButtonWidget* play = m_buttons.value(static_cast<int>(QUIControls::PagePlayPlay));
    if (!play)
        return;
    play->setText(playing ? tr("Pause") : catalogueEntry(static_cast<int>(QUIControls::PagePlayPlay)).caption);
    play->setSvgPath(QLatin1String(playing ? kPauseIcon : kPlayIcon));
}
