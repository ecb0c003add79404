/*
 * Builds the row of page buttons and keeps its look in step with two panels, the page properties
 * and the page navigator. Both go through togglePanel, which has the main window toggle the popup,
 * then reads the panel's visibility and picks the dark or light look from it; a click on the board
 * restores the light look. Page steps go out to the navigator, while the number comes in through
 * setPageNumber, whose stored values are replayed after a change of look so that the step icons
 * match it. The main window is looked up at each use and may be null.
 */
#include "toolbar/KtToolWidgetRight.h"

#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "toolbar/IToolbarHost.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgTextSimpleButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "widget/KtQuestion.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// With 98 pages the 99th is still added; with 99 the click on AddPage brings a message instead.
constexpr int kRightMaxPages = 99;
// Row positions of the previous and next buttons, after the stretch and AddPage.
constexpr int kFirstStepPosition = 2;
// Counts with the first step button already back in the row: stretch 0, AddPage 1, first step 2,
// page number 3, second step 4.
constexpr int kSecondStepPosition = 4;

QString rightIcon(const char* name)
{
    return QStringLiteral(":/svg/images/svg/%1.svg").arg(QLatin1String(name));
}

} // namespace

// The order of these calls is the order in the row, and setAtLeftEdge relies on it through the two
// fixed step positions. A button added before Next means changing those constants as well.
KtToolWidgetRight::KtToolWidgetRight(IApplication* app, QWidget* parent)
    : KtSideToolBar(app, parent, false, SideArrow)
{
    row()->setSpacing(0);
    row()->addStretch();
    addButton(AddPage, tr("AddPage"), rightIcon("new"), 64, 64, [this] { onAddPageClick(); });
    addButton(Previous, tr("Pre"), rightIcon("pre"), 44, 64, [this] { onPreviousPage(); });
    // Made by hand rather than with addButton, so it has no id and button() cannot reach it;
    // adaptCaptionColor therefore has to colour it separately.
    m_pPageButton = new KtSvgTextSimpleButtonWidget(this);
    m_pPageButton->set4KFixedSize(64, 64);
    m_pPageButton->setTextVisible(true);
    m_pPageButton->setTextFixedSize(64, 30);
    m_pPageButton->setText(tr("Page"));
    m_pPageButton->setTextColor(QStringLiteral("rgb(0,0,0)"));
    m_pPageButton->setTextFont(KtFont(QStringLiteral("Arial"), 8, 75));
    m_pPageButton->setTextName(QStringLiteral("1"));
    m_pPageButton->setBackGroundColor(QColor(0, 0, 0, 0));
    m_pPageButton->setFontColor(QColor(0, 0, 0, 255));
    m_pPageButton->set4KFont(KtFont(QStringLiteral("Arial"), 16, 75));
    // The qualified call sets the size of the whole widget through the base class: 64 for the
    // button plus 30 for the caption under it gives 94.
    m_pPageButton->Kt4KWidget::set4KFixedSize(64, 94);
    KtSToolButton* painted = m_pPageButton->getToolButton();
    painted->setBoarderHeight(20);
    painted->setBoarderWidth(6);
    painted->setStartupBoarder(true);
    connect(painted, &QAbstractButton::clicked, this, [this] { onPageBtnClick(); });
    row()->addWidget(m_pPageButton, 0, Qt::AlignTop);
    addButton(Next, tr("Next"), rightIcon("next"), 44, 64, [this] { onNextPage(); });
    addButton(Theme, tr("Theme"), rightIcon("topic"), 64, 64, [this] { onTopicClick(); });
    addButton(SideArrow, QString(), rightIcon("right"), 25, 64, [this] { onRightBtnSlot(); });
    button(Previous)->set4KRectIconSize(44, 64);
    button(Next)->set4KRectIconSize(44, 64);
    // Only the toolbar container decides the direction, whatever the language.
    if (rightToLeftFlag)
        setLayoutDirection(Qt::LeftToRight);
}

QString KtToolWidgetRight::pageNumberText() const
{
    return m_pPageButton->getToolButton()->textName();
}

void KtToolWidgetRight::setHighlightColor(const QColor& color)
{
    setFillColor(color);
}

// The light look has one icon for each step button, whether a step is possible or not, so the page
// position is not needed here.
void KtToolWidgetRight::showPlainIcons()
{
    button(Theme)->setSvgPath(rightIcon("topic"));
    button(AddPage)->setSvgPath(rightIcon("new"));
    button(Previous)->setSvgPath(rightIcon("pre"));
    button(Next)->setSvgPath(rightIcon("next"));
}

void KtToolWidgetRight::setAtLeftEdge(bool atLeft)
{
    KtSideToolBar::setAtLeftEdge(atLeft);
    // Mirrored by the container at the left edge: the two steps change places in the row, so that
    // previous still reads left of Next.
    KtSvgTextButtonWidget* previous = button(Previous);
    KtSvgTextButtonWidget* next = button(Next);
    // Removing a widget from a layout neither deletes nor hides it; both stay children of the
    // toolbar and go back in below.
    row()->removeWidget(previous);
    row()->removeWidget(next);
    KtSvgTextButtonWidget* first = atLeft ? next : previous;
    KtSvgTextButtonWidget* second = atLeft ? previous : next;
    // The order of the two inserts matters. With both steps out, the row is stretch, AddPage, page
    // number, Theme, arrow; the first insert at 2 moves Theme to 4, so the second lands between
    // the page number and Theme. Done the other way round, the second step would end up behind
    // Theme.
    row()->insertWidget(kFirstStepPosition, first, 0, Qt::AlignTop);
    row()->insertWidget(kSecondStepPosition, second, 0, Qt::AlignTop);
}

// The page number is painted from a QColor and its caption styled from a string, so the one
// caption colour is applied in both forms. A result other than exactly "rgb(0,0,0)" makes the
// number white.
void KtToolWidgetRight::adaptCaptionColor(const QColor& background)
{
    KtSideToolBar::adaptCaptionColor(background);
    const QString caption = captionColorFor(background);
    const bool black = caption == QLatin1String("rgb(0,0,0)");
    m_pPageButton->setFontColor(black ? QColor(0, 0, 0, 255) : QColor(255, 255, 255, 255));
    m_pPageButton->setTextColor(caption);
}

// For a left-to-right toolbar 340 wide and an offset of 25, the shape spans 25 to 365.
QRectF KtToolWidgetRight::shapeRect() const
{
    // The shape runs past the window's edge, so that only its inner corners are rounded.
    const int beyond = KtScaleRule::scaled(25, getScreenWidthFactor());
    if (layoutDirection() == Qt::LeftToRight)
        return QRectF(QPointF(beyond, shapeTop()), QPointF(width() + beyond, shapeBottom()));
    return QRectF(QPointF(0, shapeTop()), QPointF(width() - beyond, shapeBottom()));
}

// Covers the whole widget, not just shapeRect(); a transparent fill colour leaves the picture as
// it was.
void KtToolWidgetRight::paintFill(QPainter& painter) const
{
    painter.fillRect(rect(), fillColor());
}

void KtToolWidgetRight::togglePanel(int popup, QWidget* panel, const QString& darkThemeIcon)
{
    if (IToolbarHost* window = mainWindow()) {
        // Must come before the visibility test below: the same click opens or closes the panel,
        // and the look follows the state after it.
        window->showSecondWidget(popup, false);
        if (popup == IPopups::PopupPageProperty)
            window->relayoutSidePanels(false);
        if (panel && panel->isVisible()) {
            setDarkColors();
            button(Theme)->setSvgPath(darkThemeIcon);
            button(AddPage)->setSvgPath(rightIcon("new1"));
        } else {
            setLightColors();
            button(Theme)->setSvgPath(rightIcon("topic"));
            button(AddPage)->setSvgPath(rightIcon("new"));
        }
        // The base version is called on purpose: it runs again for the unchanged side without
        // moving the step buttons in the row.
        KtSideToolBar::setAtLeftEdge(isAtLeftEdge());
        update();
        // The light look comes back with the next click on the board; one connection only.
        connect(window->getBoard(), &Board::clickOnBoard, this, &KtToolWidgetRight::on_ketloclick_slot,
                Qt::UniqueConnection);
        // Kept so that on_ketloclick_slot can report the same geometry with the light colour
        // later.
        m_nPanelWidth = panel ? panel->width() : 0;
        m_nToolbarHeight = height();
        emit on_changetoolrightbackgroundcolor_signal(m_nPanelWidth, m_nToolbarHeight, stateColor());
    }
    // Same page, new look: this chooses the step icons again from hasDarkIcons(), so it has to
    // follow the colour change.
    setPageNumber(m_nPageIndex, m_nLastPageIndex);
    emit btnClicked();
}

void KtToolWidgetRight::onTopicClick()
{
    IToolbarHost* window = mainWindow();
    togglePanel(IPopups::PopupPageProperty, window ? window->getPagePropertyWidget() : nullptr, rightIcon("topic2"));
}

// The navigator has no icon of its own to mark here; the Theme button shows a different dark icon
// than it does for its own panel.
void KtToolWidgetRight::onPageBtnClick()
{
    IToolbarHost* window = mainWindow();
    togglePanel(IPopups::PopupPageNavigator, window ? window->getPageNavigationWidget() : nullptr,
                rightIcon("topic1"));
}

void KtToolWidgetRight::on_ketloclick_slot()
{
    // Cleared before setPageNumber below, which reads it to choose the step icons.
    setDarkIcons(false);
    setStateColor(QColor(255, 255, 255, 0));
    setShapeColor(QColor(204, 204, 204, 50));
    showPlainIcons();
    KtSideToolBar::setAtLeftEdge(isAtLeftEdge());
    if (IToolbarHost* window = mainWindow())
        disconnect(window->getBoard(), &Board::clickOnBoard, this, &KtToolWidgetRight::on_ketloclick_slot);
    emit on_changetoolrightbackgroundcolor_signal(m_nPanelWidth, m_nToolbarHeight, stateColor());
    setPageNumber(m_nPageIndex, m_nLastPageIndex);
    setFillColor(Qt::transparent);
}

// Without a main window just btnClicked goes out. At the page limit the slot ends after the
// message, with no btnClicked and the popups left as they are.
void KtToolWidgetRight::onAddPageClick()
{
    IToolbarHost* window = mainWindow();
    if (!window) {
        emit btnClicked();
        return;
    }
    KtPageNavigationWidget* navigator = window->getPageNavigationWidget();
    if (navigator && navigator->pageCount() >= kRightMaxPages) {
        KtQuestion::ask(tr("Page has reached its limit, please add page after deletion."), KtMsgBox::OkOnly,
                            QStringLiteral("Sprel Pro V2.0"));
        return;
    }
    if (navigator)
        navigator->addPage(TYPE_PAGE::DEFAULT_PAGE);
    window->showSecondWidget(IPopups::PopupCloseAll, false);
    emit btnClicked();
}

// Moves the navigator alone and does not touch the number shown. With 3 pages, index 2 forward
// fails 2 < 2 and index 0 back fails 0 > 0, so nothing happens at either end.
void KtToolWidgetRight::stepPage(bool forward)
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    window->showSecondWidget(IPopups::PopupAfterResize, false);
    KtPageNavigationWidget* navigator = window->getPageNavigationWidget();
    if (!navigator)
        return;
    const int i = navigator->currentPageIndex();
    const int n = navigator->pageCount();
    if (forward && i < n - 1)
        navigator->setCurrentPage(i + 1);
    else if (!forward && i > 0)
        navigator->setCurrentPage(i - 1);
}

void KtToolWidgetRight::onPreviousPage()
{
    stepPage(false);
    if (IToolbarHost* window = mainWindow()) {
        // The panel's visibility is read before the popups are told to close, since closing could
        // change the answer.
        KtPagePropertyWidget* property = window->getPagePropertyWidget();
        if (property && property->isVisible())
            adaptCaptionColor(stateColor());
        window->showSecondWidget(IPopups::PopupCloseAll, false);
    }
    emit btnClicked();
}

// Mirrors onPreviousPage, with the same order of step, caption colour and closing.
void KtToolWidgetRight::onNextPage()
{
    stepPage(true);
    if (IToolbarHost* window = mainWindow()) {
        KtPagePropertyWidget* property = window->getPagePropertyWidget();
        if (property && property->isVisible())
            adaptCaptionColor(stateColor());
        window->showSecondWidget(IPopups::PopupCloseAll, false);
    }
    emit btnClicked();
}

void KtToolWidgetRight::onRightBtnSlot()
{
    // The container exchanges the sides at once.
    emit on_changetoolsbar_signal();
    emit btnClicked();
    setFillColor(Qt::transparent);
}

void KtToolWidgetRight::setPageNumber(int index, int lastIndex)
{
    // Stored before the early return, so a later call from togglePanel or on_ketloclick_slot can
    // show them.
    m_nPageIndex = index;
    m_nLastPageIndex = lastIndex;
    IToolbarHost* window = mainWindow();
    KtPagePlayPageSwitchWidget* left = window ? window->getPageSwitchWidgetLeft() : nullptr;
    KtPagePlayPageSwitchWidget* right = window ? window->getPageSwitchWidgetRight() : nullptr;
    if (!left || !right)
        return;
    const bool dark = hasDarkIcons();
    const bool previousEnabled = index > 0;
    // The dark look has separate icons for a possible and an impossible step, the light look one
    // for both; the enabled state is set either way.
    button(Previous)->setSvgPath(dark ? rightIcon(previousEnabled ? "pre1" : "pre2") : rightIcon("pre"));
    button(Previous)->getToolButton()->setEnabled(previousEnabled);
    const bool nextEnabled = index < lastIndex;
    button(Next)->setSvgPath(dark ? rightIcon(nextEnabled ? "next1" : "next2") : rightIcon("next"));
    button(Next)->getToolButton()->setEnabled(nextEnabled);
    // A last index above 8 means ten pages or more, where the longer text gets the smaller font:
    // index 2 of last index 11 reads "3/12" in size 12.
    m_pPageButton->set4KFont(KtFont(QStringLiteral("Arial"), lastIndex > 8 ? 12 : 16, 75));
    const QString text = QStringLiteral("%1/%2").arg(index + 1).arg(lastIndex + 1);
    m_pPageButton->setTextName(text);
    for (KtPagePlayPageSwitchWidget* bar : {left, right}) {
        bar->previousButton()->setEnabled(previousEnabled);
        bar->nextButton()->setEnabled(nextEnabled);
        bar->pageButton()->setText(text);
    }
}
