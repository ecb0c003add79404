#include "toolbar/KtToolWidgetCenter.h"

#include "core/CoreConstants.h"
#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "core/NotBuiltYet.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>

namespace {

// The standard set when ToolConfig.ini has none: the keys of the command catalogue.
const char* const kDefaultStandardTools[] = {"Select", "Pens", "Eraser", "Shapes", "Roaming",
                                             "Editor", "Capture", "Undo", "Redo"};
constexpr int kMaxTools = 9;
constexpr int kButtonSide = 64;     // design pixels of one button along the toolbar
constexpr int kToolbarThickness = 68;
constexpr int kBottomThickness = 97;
constexpr int kEndsLength = 70;     // the two spacings of 35 and 40 around the buttons
constexpr int kLeadingSpace = 35;
constexpr int kTrailingSpace = 40;
constexpr int kCaptionsBelowEdge = 32;
// The ids whose buttons anchor a popup.
const int kAnchoredTools[] = {7, 14, 18, 19, 21, 85, 87};

// The popups the dispatch opens, by tool id.
int popupOfTool(int toolId)
{
    switch (static_cast<QUIControls>(toolId)) {
    case QUIControls::Pens: return MainWindow::PopupPens;
    case QUIControls::Shapes: return MainWindow::PopupShapes;
    case QUIControls::Eraser: return MainWindow::PopupEraser;
    case QUIControls::Capture: return MainWindow::PopupCapture;
    case QUIControls::Roaming: return MainWindow::PopupRoaming;
    default: return -1;
    }
}

// A rounded rectangle as four straight edges joined by quadratic curves whose control points are
// the rectangle's corners.
QPainterPath roundedPanel(const QRectF& r, qreal rx, qreal ry)
{
    QPainterPath path;
    path.moveTo(r.left() + rx, r.top());
    path.lineTo(r.right() - rx, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + ry));
    path.lineTo(r.right(), r.bottom() - ry);
    path.quadTo(r.bottomRight(), QPointF(r.right() - rx, r.bottom()));
    path.lineTo(r.left() + rx, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - ry));
    path.lineTo(r.left(), r.top() + ry);
    path.quadTo(r.topLeft(), QPointF(r.left() + rx, r.top()));
    path.closeSubpath();
    return path;
}

} // namespace

KtToolWidgetCenter::KtToolWidgetCenter(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Captions off until the options say otherwise: they lie below the window's edge.
    m_bottomMargin = qMax(kCaptionsBelowEdge, KtScaleRule::scaled(kCaptionsBelowEdge, getScreenHeightFactor()));
}

KtToolWidgetCenter::~KtToolWidgetCenter() = default;

MainWindow* KtToolWidgetCenter::mainWindow() const
{
    return m_pApp ? qobject_cast<MainWindow*>(m_pApp->getMainWindow()) : nullptr;
}

void KtToolWidgetCenter::loadToolConfig()
{
    QStringList keys;
    QSettings* config = m_pApp ? m_pApp->getSettings().value(Core::kToolConfigSettings) : nullptr;
    const int count = config ? config->value(QStringLiteral("Standard/ToolCnt"), -1).toInt() : -1;
    if (count < 0) {
        for (const char* key : kDefaultStandardTools)
            keys.append(QLatin1String(key));
    } else {
        for (int i = 1; i <= qMin(count, kMaxTools); ++i)
            keys.append(config->value(QStringLiteral("Standard/Tool%1").arg(i)).toString());
    }
    clearButtons();
    const QMap<QString, int> ids = m_pApp ? m_pApp->getButtonIds() : QMap<QString, int>();
    const QMap<int, ButtonInfo> infos = m_pApp ? m_pApp->getButtonInfos() : QMap<int, ButtonInfo>();
    for (const QString& key : keys) {
        const int id = ids.value(key, -1);
        if (id < 0)
            continue;
        const ButtonInfo info = infos.value(id);
        KtSvgTextButtonWidget* button = createSvgTextButton(info.caption, info.iconPath, kButtonSide, kButtonSide);
        button->setParent(this);
        button->setWhatsThis(info.name);
        connect(button->getToolButton(), &QAbstractButton::clicked, this, [this, id] { dispatchTool(id); });
        m_toolIds.append(id);
        m_buttons.insert(id, button);
    }
    layOutButtons();
}

void KtToolWidgetCenter::clearButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_toolIds.clear();
}

void KtToolWidgetCenter::selectModeTool(int toolId, bool apply)
{
    m_nModeToolId = toolId;
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
        it.value()->setSelectedState(it.key() == toolId);
    if (!apply || toolId != static_cast<int>(QUIControls::Select))
        return;
    if (ModeService* modeService = m_pApp ? m_pApp->getModeService() : nullptr)
        modeService->onSelect(Q_CANVAS_ENUM::SceneDisplay_Main);
}

void KtToolWidgetCenter::dispatchTool(int toolId)
{
    emit btnClicked();
    MainWindow* window = mainWindow();
    const int popup = popupOfTool(toolId);
    if (popup >= 0) {
        // The drawing state's tool numbers: 7 pens, 8 shapes, 9 eraser.
        if (toolId == static_cast<int>(QUIControls::Pens))
            DrawingStateMgr::instance()->setToolNormal(7);
        else if (toolId == static_cast<int>(QUIControls::Shapes))
            DrawingStateMgr::instance()->setToolNormal(8);
        else if (toolId == static_cast<int>(QUIControls::Eraser))
            DrawingStateMgr::instance()->setToolNormal(9);
        selectModeTool(toolId, false);
        if (window)
            window->showSecondWidget(popup, false);
        return;
    }
    switch (static_cast<QUIControls>(toolId)) {
    case QUIControls::Select:
        selectModeTool(toolId, true);
        break;
    case QUIControls::Editor:
        selectModeTool(toolId, false);
        if (ModeService* modeService = m_pApp ? m_pApp->getModeService() : nullptr)
            modeService->onEditor(Q_CANVAS_ENUM::SceneDisplay_Main);
        break;
    case QUIControls::PagePlayPlay: {
        // A single page has nothing to advance to.
        KtPageNavigationWidget* navigator = window ? window->getPageNavigationWidget() : nullptr;
        if (!window || (navigator && navigator->pageCount() < 2))
            break;
        const bool playing = !m_playing;
        window->setPagePlayState(playing, m_playLoop, m_playInterval, m_playFrom, m_playTo);
        setPlayState(playing);
        break;
    }
    case QUIControls::PagePlayExit:
        if (!m_pagePlay)
            break;
        m_pagePlay = false;
        if (window)
            window->exitPagePlay();
        logNotBuiltYet("KtToolWidgetCenter: restoring the tool set after page play");
        break;
    case QUIControls::Undo:
    case QUIControls::Redo:
        if (UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr) {
            if (toolId == static_cast<int>(QUIControls::Undo))
                undo->undo(Q_CANVAS_ENUM::SceneDisplay_Main);
            else
                undo->redo(Q_CANVAS_ENUM::SceneDisplay_Main);
        }
        break;
    default:
        logNotBuiltYet("KtToolWidgetCenter: this tool's dispatch");
        break;
    }
    if (window)
        window->showSecondWidget(MainWindow::PopupCloseAll, false);
}

void KtToolWidgetCenter::on_transformcentertool_slot(CenterToolPosition position)
{
    m_dockPosition = position;
    layOutButtons();
    m_highlighted = false;
    if (MainWindow* window = mainWindow())
        window->setCenterToolPosition(m_dockPosition);
    update();
}

void KtToolWidgetCenter::layOutButtons()
{
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    const bool column = m_dockPosition == CenterToolLeft || m_dockPosition == CenterToolRight;
    const float factor = column ? getScreenHeightFactor() : getScreenWidthFactor();
    m_layout->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout->addSpacing(KtScaleRule::scaled(kLeadingSpace, factor));
    for (int id : m_toolIds) {
        KtSvgTextButtonWidget* button = m_buttons.value(id);
        button->show();
        setSvgTextButtonTextVisible(m_dockPosition == CenterToolBottom, button);
        m_layout->addWidget(button, 0, Qt::AlignCenter);
    }
    m_layout->addSpacing(KtScaleRule::scaled(kTrailingSpace, factor));
    m_layout->addStretch();
    adjustPosition();
}

void KtToolWidgetCenter::adjustPosition()
{
    MainWindow* window = mainWindow();
    if (!window || !window->getMenuWidget() || !window->getToolsFormWidget() || !window->getPageResourceWidget()
        || !window->getPageNavigationWidget() || !window->getPagePropertyWidget() || !window->getToolsWidget())
        return;
    const int n = m_toolIds.size();
    switch (m_dockPosition) {
    case CenterToolLeft:
    case CenterToolRight: set4KFixedSize(kToolbarThickness, kButtonSide * n + kEndsLength); break;
    case CenterToolTop: set4KFixedSize(kButtonSide * n + kEndsLength, kToolbarThickness); break;
    default: set4KFixedSize(kButtonSide * n + kEndsLength, kBottomThickness); break;
    }
    const int W = window->width();
    const int H = window->height();
    const int w = width();
    const int h = height();
    const float wf = getScreenWidthFactor();
    auto scaledX = [wf](int value) { return KtScaleRule::scaled(value, wf); };
    int x = 0;
    int y = 0;
    if (m_dockPosition == CenterToolLeft || m_dockPosition == CenterToolRight) {
        y = H - h < 40 ? 0 : (H - h) / 2;
        const int side = window->getToolsWidget()->sideFlag();
        KtPageResourceWidget* resources = window->getPageResourceWidget();
        const bool pagePanels =
            window->getPageNavigationWidget()->isVisible() || window->getPagePropertyWidget()->isVisible();
        const bool menuOrTools = window->getMenuWidget()->isVisible() || window->getToolsFormWidget()->isVisible();
        // The panels at the toolbar's edge push it inwards: 340 for the menu, tools and page
        // panels, 400 for the resource panel, 68 more on the right for the toolbar itself.
        if (m_dockPosition == CenterToolLeft) {
            if (side == 1)
                x = scaledX(pagePanels ? 340 : 5);
            else if (resources->isNailed())
                x = scaledX(400);
            else
                x = scaledX(menuOrTools ? 340 : resources->isVisible() ? 400 : 5);
        } else {
            if (side == 1)
                x = W - scaledX(resources->isNailed() ? 468 : menuOrTools ? 408 : resources->isVisible() ? 468 : 72);
            else
                x = W - scaledX(pagePanels ? 408 : 72);
        }
    } else if (m_dockPosition == CenterToolTop) {
        x = qMax(0, (W - w) / 2);
        y = 0;
    } else {
        x = (W - w) / 2;
        y = H - h + m_bottomMargin;
    }
    move(x, y);
}

void KtToolWidgetCenter::setDockPosition(int position)
{
    on_transformcentertool_slot(static_cast<CenterToolPosition>(qBound(0, position, 3)));
}

void KtToolWidgetCenter::setWindowState(int state)
{
    m_windowState = state;
}

void KtToolWidgetCenter::setToolTipMode(bool on)
{
    const float fh = getScreenHeightFactor();
    m_bottomMargin = on ? 0 : qMax(kCaptionsBelowEdge, KtScaleRule::scaled(kCaptionsBelowEdge, fh));
    adjustPosition();
    update();
}

QMap<int, QPoint> KtToolWidgetCenter::buttonGlobalPositions()
{
    QMap<int, QPoint> anchors;
    for (int id : kAnchoredTools)
        if (KtSvgTextButtonWidget* button = m_buttons.value(id))
            anchors.insert(id, mapToGlobal(button->pos()));
    return anchors;
}

void KtToolWidgetCenter::clearPressedState()
{
    m_highlighted = false;
    update();
}

void KtToolWidgetCenter::setPlayState(bool playing)
{
    m_playing = playing;
}

void KtToolWidgetCenter::onUndoRedoStateChanged()
{
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    if (KtSvgTextButtonWidget* button = m_buttons.value(static_cast<int>(QUIControls::Undo)))
        button->setEnabled(undo && undo->canUndo(Q_CANVAS_ENUM::SceneDisplay_Main));
    if (KtSvgTextButtonWidget* button = m_buttons.value(static_cast<int>(QUIControls::Redo)))
        button->setEnabled(undo && undo->canRedo(Q_CANVAS_ENUM::SceneDisplay_Main));
}

void KtToolWidgetCenter::on_windowstatechange_slot(Qt::WindowStates state)
{
    m_windowState = static_cast<int>(state);
    adjustPosition();
}

void KtToolWidgetCenter::on_switchmode_slot(bool, QString)
{
    logNotBuiltYet("KtToolWidgetCenter::on_switchmode_slot");
}

void KtToolWidgetCenter::on_changetoolbarshapes_slot(QUIControls)
{
    logNotBuiltYet("KtToolWidgetCenter::on_changetoolbarshapes_slot");
}

void KtToolWidgetCenter::on_changepenstate_slot(QUIControls, QColor)
{
    logNotBuiltYet("KtToolWidgetCenter::on_changepenstate_slot");
}

void KtToolWidgetCenter::on_changeeraserstate_slot(QUIControls)
{
    logNotBuiltYet("KtToolWidgetCenter::on_changeeraserstate_slot");
}

void KtToolWidgetCenter::on_pageplaysettings_slot(bool loop, int interval, int from, int to)
{
    m_playLoop = loop;
    m_playInterval = interval;
    m_playFrom = from;
    m_playTo = to;
}

void KtToolWidgetCenter::on_pageplaycolorchange_slot(QColor)
{
    logNotBuiltYet("KtToolWidgetCenter::on_pageplaycolorchange_slot");
}

void KtToolWidgetCenter::on_addcustom_slot(CustomToolType, QString, QStringList, QList<QUIControls>)
{
    logNotBuiltYet("KtToolWidgetCenter::on_addcustom_slot");
}

void KtToolWidgetCenter::on_changepencolor_slot(QColor)
{
    logNotBuiltYet("KtToolWidgetCenter::on_changepencolor_slot");
}

void KtToolWidgetCenter::on_pageplay_slot()
{
    m_pagePlay = true;
    logNotBuiltYet("KtToolWidgetCenter::on_pageplay_slot (the page-play buttons)");
}

void KtToolWidgetCenter::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    m_highlighted = true;
    emit btnClicked();
    if (!m_pagePlay) {
        emit on_transformcentertool_signal();
        update();
    }
}

void KtToolWidgetCenter::paintEvent(QPaintEvent*)
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    auto sx = [wf](qreal v) { return KtScaleRule::scaledF(v, wf); };
    auto sy = [hf](qreal v) { return KtScaleRule::scaledF(v, hf); };
    const qreal W = width();
    const qreal H = height();
    // Insets of the panel, the inner and the outer highlight ring by docking edge (x, y, w, h
    // relative to the widget's width and height).
    struct Insets { qreal x, y, dw, dh; };
    Insets panel{3, 5, 6, 40}, inner{1, 3, 2, 37}, outer{0, 2, 0, 34};
    switch (m_dockPosition) {
    case CenterToolTop: panel = {3, 5, 6, 8}; inner = {1, 3, 2, 4}; outer = {0, 2, 0, 2}; break;
    case CenterToolRight: panel = {4, 2, 6, 4}; inner = {2, 1, 3, 2}; outer = {1, 0, 0, 0}; break;
    case CenterToolLeft: panel = {3, 2, 6, 4}; inner = {1, 1, 2, 2}; outer = {0, 0, 0, 0}; break;
    default: break;
    }
    auto rectOf = [&](const Insets& i) { return QRectF(sx(i.x), sy(i.y), W - sx(i.dw), H - sy(i.dh)); };
    const qreal rx = sx(30);
    const qreal ry = sy(30);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF panelRect = rectOf(panel);
    const QPainterPath panelPath = roundedPanel(panelRect, rx, ry);
    QLinearGradient gradient(panelRect.topLeft(), panelRect.bottomRight());
    gradient.setColorAt(0, QColor(255, 224, 224, 50));
    gradient.setColorAt(0.9, QColor(224, 224, 224, 50));
    painter.fillPath(panelPath, QColor(224, 224, 224, 50));
    painter.fillPath(panelPath, gradient);
    if (!m_highlighted || m_pagePlay)
        return;
    const QRectF innerRect = rectOf(inner);
    const QRectF outerRect = rectOf(outer);
    const QPainterPath innerPath = roundedPanel(innerRect, rx, ry);
    const QPainterPath innerRing = innerPath.subtracted(panelPath);
    painter.fillPath(innerRing, QColor(119, 179, 212, 50));
    QLinearGradient ringGradient(outerRect.topLeft(), outerRect.bottomRight());
    ringGradient.setColorAt(0, QColor(80, 80, 255, 50));
    ringGradient.setColorAt(0.9, QColor(25, 25, 255, 50));
    const QPainterPath outerRing = roundedPanel(outerRect, rx, ry).subtracted(innerPath);
    painter.fillPath(outerRing, QColor(25, 25, 255, 50));
    painter.fillPath(outerRing, ringGradient);
}
