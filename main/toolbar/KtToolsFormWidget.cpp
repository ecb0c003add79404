/*
 * Builds the side panel with its two stacked views and starts the teaching tools from it. init()
 * takes the catalogue, the settings and the button size, then buildPanel() creates the widgets and
 * clicks the tools view button to reach the starting state. A click on a tool is matched to its id
 * by position in two parallel lists and handed to runTool, which starts the tool, lets events run
 * for a moment and then has the main window close the popups. Page buttons and swipes both end in
 * the same two page slots, which keep the marks and the visible page together.
 */
#include "toolbar/KtToolsFormWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "toolbar/IToolbarHost.h"
#include "service/ModeService.h"
#include "widget/BounceSlide.h"
#include "toolbar/ToolsWidget.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Tools = Platform::ToolsType;

// The tools view, in display order, with the tool each starts. The magnifier and split screen
// are started their own way (see runTool).
struct PanelTool
{
    // Finds the caption and icons in the catalogue, and identifies the tool in runTool.
    QUIControls id;
    Tools tool;
};
// The order here is the order on screen, so inserting a row shifts the later tools, possibly onto
// page 2. The tool value is not read for the magnifier or split screen rows; the latter holds None
// because runTool emits a signal for it.
const PanelTool kPanelTools[] = {
    {QUIControls::Protractor, Tools::Protractor}, {QUIControls::Ruler, Tools::Ruler},
    {QUIControls::Triangle, Tools::Triangle},     {QUIControls::Compass, Tools::Compass},
    {QUIControls::Chart, Tools::Chart},           {QUIControls::Calculator, Tools::Calculator},
    {QUIControls::Curtain, Tools::Curtain},       {QUIControls::Keyboard, Tools::Keyboard},
    {QUIControls::Browser, Tools::Browser},       {QUIControls::Element, Tools::Chemistry},
    {QUIControls::Clock, Tools::Clock},           {QUIControls::Camera, Tools::Camera},
    {QUIControls::Magnifier, Tools::Magnifier},   {QUIControls::Broadcast, Tools::Subtitle},
    {QUIControls::Timer, Tools::Stopwatch},       {QUIControls::Multiscreen, Tools::None},
    {QUIControls::ScoreBoard, Tools::ScoreBoard}, {QUIControls::Pickout, Tools::Pickout},
    {QUIControls::Application, Tools::ShortCut},
};
// Page 1 holds six rows of three tools, page 2 the rest.
constexpr int kToolsOnFirstPage = 18;
// Shared by both pages: place 4 is row 1, column 1, and place 17 is row 5, column 2.
constexpr int kToolColumns = 3;

const QString kPageMarked = QStringLiteral(":/svg/images/svg/page1.svg");
const QString kPageUnmarked = QStringLiteral(":/svg/images/svg/page.svg");
const QString kWhiteCaption = QStringLiteral("rgb(255,255,255)");

// Counted from the click, so it includes the settling time: 260 - 200 leaves 60 ms for the timer
// in runTool.
constexpr int kMagnifierDelayMs = 260;
constexpr int kSettleMs = 200;
constexpr int kSlideDistance = 300;

} // namespace

KtToolsFormWidget::KtToolsFormWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
}

// Looked up at each call rather than stored, so callers have to check for null each time.
IToolbarHost* KtToolsFormWidget::mainWindow() const
{
    return IToolbarHost::of(m_pApp);
}

// The limits are inclusive: 1080 gives 84, 1079 gives 60, 899 gives 50 and 719 gives 40.
int KtToolsFormWidget::buttonSizeForDesktopHeight(int height)
{
    if (height >= 1080)
        return 84;
    if (height >= 900)
        return 60;
    if (height >= 720)
        return 50;
    return 40;
}

// Meant to run once: clearing the lists does not delete the buttons in them, and Qt does not
// replace a layout that a widget already has. Without an application the settings pointer is null
// and the catalogue empty.
void KtToolsFormWidget::init()
{
    m_catalogue.clear();
    m_toolIds.clear();
    m_toolButtons.clear();
    m_customButtons.clear();
    m_customNames.clear();
    m_pConfig = m_pApp ? m_pApp->getSettings().value(Core::kToolConfigSettings) : nullptr;
    // The catalogue and the button size have to be set before buildPanel(), which creates the
    // buttons from them.
    m_catalogue = m_pApp ? m_pApp->getButtonInfos() : QMap<int, ButtonInfo>();
    m_nButtonSize = buttonSizeForDesktopHeight(KtScreenProbe::desktopGeometry().height());
    buildPanel();
}

void KtToolsFormWidget::hidePanel()
{
    setVisible(false);
}

// Gives -1 until init() has built the stack.
int KtToolsFormWidget::currentView() const
{
    return m_pViewStack ? m_pViewStack->currentIndex() : -1;
}

int KtToolsFormWidget::toolPage() const
{
    return m_pPageStack ? m_pPageStack->currentIndex() : -1;
}

// These pointers are null before init(), so a null result can mean either an unsupported id or a
// panel not yet built.
KtSvgTextButtonWidget* KtToolsFormWidget::viewButton(QUIControls id) const
{
    switch (id) {
    case QUIControls::Tools: return m_pToolsViewButton;
    case QUIControls::Customs: return m_pSetViewButton;
    case QUIControls::Editors: return m_pEditButton;
    default: return nullptr;
    }
}

// An id missing from the catalogue gives a default-built entry; the button is still created and
// connected.
KtSvgTextButtonWidget* KtToolsFormWidget::createViewButton(QUIControls id, void (KtToolsFormWidget::*slot)())
{
    const ButtonInfo entry = catalogueEntry(static_cast<int>(id));
    KtSvgTextButtonWidget* button = createSvgTextButton(entry.caption, entry.iconPath, 64, 64);
    button->setTextColor(kWhiteCaption);
    connect(button->getToolButton(), &QToolButton::clicked, this, slot);
    return button;
}

void KtToolsFormWidget::setIcon(KtSvgTextButtonWidget* button, const QString& path)
{
    if (button)
        button->getToolButton()->setSvgPath(path);
}

// The widgets are created without a parent here; the layouts that hold them hand them over to the
// panel in setLayout, which then owns them. The three view buttons, the view stack and the tool
// pages must all exist before the click at the end.
void KtToolsFormWidget::buildPanel()
{
    setWidgetPosition(DockLeft);
    QBoxLayout* titleRow = getTitleLayout(tr("Tools"), scaledWidth(40), TitleLeft, 3);
    setTitle(tr("Tools"), scaledWidth(40), QFont(QStringLiteral("Arial"), 18, 75, false), TitleLeft);

    m_pViewStack = new QStackedWidget;
    m_pViewStack->setContentsMargins(0, 0, 0, 0);
    m_pViewStack->setFixedWidth(scaledWidth(310));

    m_pToolsViewButton = createViewButton(QUIControls::Tools, &KtToolsFormWidget::on_toolbar_slot);
    m_pSetViewButton = createViewButton(QUIControls::Customs, &KtToolsFormWidget::on_customtoolbar_slot);
    m_pEditButton = createViewButton(QUIControls::Editors, &KtToolsFormWidget::on_editmode_slot);

    auto* upperLine = new QLabel;
    upperLine->setObjectName(QStringLiteral("KtToolsFormWidget_Line"));
    upperLine->setFixedSize(width() - scaledWidth(40), scaledHeight(2));

    // The set page is built before the tool pages because the latter go in at index 1. In an empty
    // stack Qt would append them at index 0, and ToolView would no longer name the right page.
    buildToolSetPage();
    buildToolPages();

    auto* body = new KtGridLayout;
    body->set4KSpacing(2);
    if (rightToLeftFlag)
        body->set4KContentsMargins(5, 0, 30, 0);
    else
        body->set4KContentsMargins(24, 0, 8, 0);
    body->addWidget(m_pToolsViewButton, 0, 0, 1, 1, Qt::AlignLeft);
    body->addWidget(m_pSetViewButton, 0, 1, 1, 1, Qt::AlignLeft);
    body->addWidget(m_pEditButton, 0, 3, 1, 1, Qt::AlignRight);
    body->addWidget(upperLine, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignVCenter);
    body->addWidget(m_pViewStack, 2, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    // The empty row below the views takes the spare height, which keeps the content at the top.
    body->setRowStretch(3, 2);

    auto* lowerLine = new QLabel;
    lowerLine->setObjectName(QStringLiteral("KtToolsFormWidget_Line"));
    lowerLine->setFixedSize(width(), scaledHeight(5));

    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->addLayout(titleRow);
    m_pMainLayout->addLayout(body);
    m_pMainLayout->addWidget(lowerLine, 0, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom);
    setLayout(m_pMainLayout);

    // Runs on_toolbar_slot through the button's own signal. That slot uses the edit button, both
    // stacks and the page buttons without checking them, so this has to stay last.
    m_pToolsViewButton->getToolButton()->click();
}

// Fills m_toolIds and m_toolButtons in the same order. The button at position i must belong to the
// id at position i, because on_tools_slot finds the tool that way.
void KtToolsFormWidget::buildToolPages()
{
    for (const PanelTool& tool : kPanelTools)
        m_toolIds.append(static_cast<int>(tool.id));

    auto* firstGrid = new QGridLayout;
    auto* secondGrid = new QGridLayout;
    firstGrid->setContentsMargins(0, 0, 0, 0);
    secondGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_toolIds.size(); ++i) {
        const ButtonInfo entry = catalogueEntry(m_toolIds.at(i));
        KtSvgTextButtonWidget* button =
            createSvgTextButton(entry.caption, entry.iconPath, entry.stateIconPath, m_nButtonSize, m_nButtonSize);
        button->setTextColor(kWhiteCaption);
        // A drag onto the board carries the command key, by which the board starts the tool.
        button->getToolButton()->setWhatsThis(entry.name);
        button->setToolStatusTip(entry.iconPath);
        button->setDragEnabled();
        connect(button->getToolButton(), &QToolButton::clicked, this, &KtToolsFormWidget::on_tools_slot);
        m_toolButtons.append(button);
        // Tool 17 is the last on page 1, at row 5, column 2; tool 18 becomes place 0 and starts
        // page 2 at row 0, column 0.
        const bool first = i < kToolsOnFirstPage;
        const int place = first ? i : i - kToolsOnFirstPage;
        (first ? firstGrid : secondGrid)
            ->addWidget(button, place / kToolColumns, place % kToolColumns, Qt::AlignLeft | Qt::AlignTop);
    }
    auto* firstPage = new QWidget;
    firstPage->setLayout(firstGrid);
    auto* secondPage = new QWidget;
    secondPage->setLayout(secondGrid);
    m_pPageStack = new QStackedWidget;
    m_pPageStack->setContentsMargins(0, 0, 0, 0);
    m_pPageStack->addWidget(firstPage);
    m_pPageStack->addWidget(secondPage);

    m_pFirstPage = createToolButton(kPageMarked, scaledWidth(30), scaledHeight(40));
    connect(m_pFirstPage, &QToolButton::clicked, this, &KtToolsFormWidget::on_pagefirst_slot);
    m_pSecondPage = createToolButton(kPageUnmarked, scaledWidth(30), scaledHeight(40));
    connect(m_pSecondPage, &QToolButton::clicked, this, &KtToolsFormWidget::on_pagesecond_slot);

    auto* dots = new QHBoxLayout;
    dots->setContentsMargins(-scaledWidth(24), 0, 0, 0);
    dots->addStretch();
    dots->addWidget(m_pFirstPage);
    dots->addWidget(m_pSecondPage);
    dots->addStretch();

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pPageStack);
    column->addLayout(dots);

    auto* tools = new ToolsWidget;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setLayout(column);
    // A swipe across the tools turns the page as the page buttons do.
    connect(tools, &ToolsWidget::slider_signal, this, &KtToolsFormWidget::on_animationform_slot);
    m_pViewStack->insertWidget(ToolView, tools);
}

// The view on show is marked by its button's second icon while the other button gets its normal
// one. Coming here always starts at page 1, whichever page was left open before.
void KtToolsFormWidget::on_toolbar_slot()
{
    m_pEditButton->hide();
    setIcon(m_pSetViewButton, catalogueEntry(static_cast<int>(QUIControls::Customs)).iconPath);
    setIcon(m_pToolsViewButton, catalogueEntry(static_cast<int>(QUIControls::Tools)).secondIconPath);
    m_pViewStack->setCurrentIndex(ToolView);
    on_pagefirst_slot();
}

// The edit button belongs to this view and is hidden again by on_toolbar_slot.
void KtToolsFormWidget::on_customtoolbar_slot()
{
    m_pEditButton->show();
    setIcon(m_pToolsViewButton, catalogueEntry(static_cast<int>(QUIControls::Tools)).iconPath);
    setIcon(m_pSetViewButton, catalogueEntry(static_cast<int>(QUIControls::Customs)).secondIconPath);
    m_pViewStack->setCurrentIndex(SetView);
}

// Marks and page change together in this slot and its counterpart, so turn pages through them
// rather than on the stack directly, or the marks would show the wrong page.
void KtToolsFormWidget::on_pagefirst_slot()
{
    m_pFirstPage->setIcon(QIcon(kPageMarked));
    m_pSecondPage->setIcon(QIcon(kPageUnmarked));
    m_pPageStack->setCurrentIndex(0);
}

void KtToolsFormWidget::on_pagesecond_slot()
{
    m_pFirstPage->setIcon(QIcon(kPageUnmarked));
    m_pSecondPage->setIcon(QIcon(kPageMarked));
    m_pPageStack->setCurrentIndex(1);
}

void KtToolsFormWidget::on_tools_slot()
{
    // The call is qualified because the local variable has the same name. Called directly instead
    // of through a signal, sender() gives null, no button matches and nothing starts.
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    for (int i = 0; i < m_toolButtons.size(); ++i)
        if (m_toolButtons.at(i)->getToolButton() == sender) {
            runTool(m_toolIds.at(i));
            return;
        }
}

// The order is start, settle, close, and for the magnifier a delayed start after that. An id that
// is not in the table is ignored before anything changes.
void KtToolsFormWidget::runTool(int id)
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    const auto* tool = std::find_if(std::begin(kPanelTools), std::end(kPanelTools),
                                    [id](const PanelTool& t) { return static_cast<int>(t.id) == id; });
    if (tool == std::end(kPanelTools))
        return;
    const bool magnifier = tool->id == QUIControls::Magnifier;
    if (tool->id == QUIControls::Multiscreen)
        emit on_startMultiScreen_signal();
    else if (!magnifier) // the magnifier starts below, once this panel is gone
        KtToolsManagement::instance()->selectTooltoShow(tool->tool);

    // Puts the panel back on page 1, so that it does not reopen on the page of the last tool.
    on_pagefirst_slot();
    if (ModeService* modes = m_pApp->getModeService())
        modes->switchToSelectTool();
    // Lets the tool's window come up before the panel goes.
    const QTime until = QTime::currentTime().addMSecs(kSettleMs);
    // Each pass handles pending events for up to 100 ms, user input included, so other slots can
    // run before the line after the loop does. Do not assume that the panel's state is unchanged
    // by then.
    while (QTime::currentTime() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    window->showSecondWidget(IPopups::PopupCloseAll, false);
    // The magnifier grabs the screen, so it must not see this panel: its delay counts from the
    // click, but it never starts before the panel is gone (a busy settle loop may pass the whole
    // delay).
    if (magnifier)
        QTimer::singleShot(std::max(0, kMagnifierDelayMs - kSettleMs), this,
                           &KtToolsFormWidget::on_startMagniger_slot);
}

// Names the tool itself, since a timer passes no argument to the slot.
void KtToolsFormWidget::on_startMagniger_slot()
{
    KtToolsManagement::instance()->selectTooltoShow(Tools::Magnifier);
}

// Turning wraps round at both ends, so with two pages either direction leads to the other page:
// from page 0, back gives 2 - 1 = 1 and on gives 0 + 1 = 1. The direction then matters just for
// the slide.
void KtToolsFormWidget::on_animationform_slot(bool previous)
{
    if (!m_pPageStack)
        return;
    const int count = m_pPageStack->count();
    const int current = m_pPageStack->currentIndex();
    // Stays 0 when there are fewer than two pages.
    int next = 0;
    if (count > 1) {
        if (previous)
            next = current == 0 ? count - 1 : current - 1;
        else
            next = current == count - 1 ? 0 : current + 1;
    }
    // Goes through the page slots so that the marks follow. They cover indexes 0 and 1; a third
    // page would need a slot of its own.
    if (next == 0)
        on_pagefirst_slot();
    else
        on_pagesecond_slot();
    // The stack has already switched, so currentWidget() is the page coming in. The offset is +300
    // for back and -300 for on.
    bounceSlideIn(m_pPageStack->currentWidget(), QPoint(previous ? kSlideDistance : -kSlideDistance, 0));
}
