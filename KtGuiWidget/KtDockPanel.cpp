/*
 * Pages live in a stacked widget, and a list of tabs runs parallel to it, so one index names a
 * page, its tab and its place in the stack. All tabs report to onTabClicked, which finds the
 * sender's index and opens that page, collapses the dock or expands it again. Placement starts
 * from the dock's own position: resizeEvent moves the dock first, and moveTab then sets the
 * collapse tab and the column relative to it.
 */
#include "KtDockPanel.h"

#include "KtDockPaletteWidget.h"
#include "KtGuiFunctions.h"
#include "KtGuiWidgetLog.h"
#include "KtTabSepWidget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QList>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTabSpacing = 3;
} // namespace

struct KtDockPanel::Private
{
    eDockPosition position = eDockLeft;
    QList<KtDockPaletteWidget*> pages;
    // Same order as `pages` and the stack's indices. The pointers are guarded because the dock's
    // parent may delete a tab before the dock goes.
    QList<QPointer<KtTabSepWidget>> tabs;
    QHBoxLayout* mainLayout = nullptr;
    QStackedWidget* stack = nullptr;
    // Children of the dock's parent (top-level windows without one), so they may outlive the dock.
    QPointer<QWidget> tabContainer;
    QPointer<KtTabSepWidget> collapseTab;
    int width = 0;

    bool isLeft() const { return position == eDockLeft; }
};

namespace {

// The width a right-hand dock stands against: its parent's, or the screen's without a parent.
int roomWidth(const QWidget* dock)
{
    if (const QWidget* parent = dock->parentWidget())
        return parent->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The null check covers a program with no screen attached; the width then counts as 0.
    return screen ? screen->geometry().width() : 0;
}

} // namespace

KtDockPanel::KtDockPanel(eDockPosition position, int width, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->position = position;
    d->width = width;
    d->stack = new QStackedWidget;
    d->stack->setObjectName(QStringLiteral("KtDockPanel"));
    d->mainLayout = new QHBoxLayout(this);
    // The layout makes the stack a child of the dock, so Qt deletes it with the dock.
    d->mainLayout->addWidget(d->stack);
    d->mainLayout->setSpacing(0);
    d->mainLayout->setContentsMargins(0, 0, 0, 0);
    int startHeight = 0;
    if (parent) {
        // Keeps mouse events the dock leaves unhandled from travelling on to the parent beneath
        // it.
        setAttribute(Qt::WA_NoMousePropagation);
        startHeight = parent->height();
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(width, startHeight);
}

KtDockPanel::~KtDockPanel()
{
    // What the dock made beside itself goes with it; a removed page's tab goes with the column.
    for (const QPointer<KtTabSepWidget>& tab : d->tabs) {
        // Tabs laid out in the column are its children and go with it below. One added after
        // createTabContainer is still a child of the dock's parent and has to be deleted here.
        if (tab && tab->parentWidget() != d->tabContainer)
            delete tab;
    }
    delete d->tabContainer;
    delete d->collapseTab;
}

void KtDockPanel::addTab(KtDockPaletteWidget* page)
{
    if (!page || d->pages.contains(page))
        return;
    d->pages.append(page);
    d->stack->addWidget(page);
    const QPixmap enable = page->iconEnable();
    const QPixmap disable = page->iconDisable();
    // The tab gets the dock's parent, not the dock: Qt clips a child to its parent's rectangle,
    // and the tab stands outside the dock.
    auto* tab = new KtTabSepWidget(enable, disable, reversePixmap(enable), reversePixmap(disable), d->isLeft(), false,
                                   false, parentWidget());
    connect(tab, &KtTabSepWidget::clicked, this, &KtDockPanel::onTabClicked);
    d->tabs.append(tab);
}

// Takes the entry out of all three sequences so the indices stay aligned: with pages A, B and C,
// removing B moves C from 2 to 1 in each. The stack only hides the page and stays its parent, so
// the page is still deleted with the dock unless the caller gives it another parent.
void KtDockPanel::removeTab(KtDockPaletteWidget* page)
{
    const int index = d->pages.indexOf(page);
    if (index < 0)
        return;
    d->stack->removeWidget(page);
    d->pages.removeAt(index);
    d->tabs.removeAt(index);
}

void KtDockPanel::createTabContainer(QPixmap collapsePicture)
{
    const QPixmap mirrored = reversePixmap(collapsePicture);
    // Deliberately kept out of `tabs`: the failed lookup is how onTabClicked knows this tab. It
    // has one picture for both states.
    d->collapseTab = new KtTabSepWidget(collapsePicture, collapsePicture, mirrored, mirrored, d->isLeft(), true, true,
                                        parentWidget());
    connect(d->collapseTab.data(), &KtTabSepWidget::clicked, this, &KtDockPanel::onTabClicked);
    d->collapseTab->setWindowFlags(Qt::FramelessWindowHint);
    // An explicit hide also keeps it hidden when the parent is shown later.
    d->collapseTab->hide();

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kTabSpacing);
    // This stretch and the one after the loop centre the tabs vertically.
    column->addStretch();
    for (KtTabSepWidget* tab : d->tabs) {
        if (tab)
            column->addWidget(tab);
    }
    column->addStretch();

    d->tabContainer = new QWidget(parentWidget());
    d->tabContainer->setAttribute(Qt::WA_TranslucentBackground);
    d->tabContainer->setWindowFlags(Qt::FramelessWindowHint);
    // Installing the layout turns the tabs into children of the column.
    d->tabContainer->setLayout(column);
    // The last tab's size stands for all of them: three tabs, the last 30 by 90, give a column of
    // 30 by 270. This has to precede moveTab, which centres the column by its height.
    if (!d->tabs.isEmpty() && d->tabs.last()) {
        const QSize last = d->tabs.last()->size();
        d->tabContainer->setFixedSize(last.width(), last.height() * d->tabs.size());
    }
    moveTab();
}

void KtDockPanel::setDockPosition(eDockPosition position)
{
    // Stored even when the value is neither side; in that case nothing is moved.
    d->position = position;
    if (position != eDockLeft && position != eDockRight)
        return;
    // The tab column stays a sibling of the dock; only where it stands changes. Both sides use
    // coordinates inside the parent, as the resize handler does.
    const int h = height();
    // In a room 1920 wide, a right-hand dock of 300 goes to x = 1620, and a column of 30 then
    // stands at x = 1590.
    const int x = position == eDockRight ? roomWidth(this) - width() : 0;
    move(x, 0);
    if (d->tabContainer) {
        const int tx = position == eDockLeft ? x + width() : x - d->tabContainer->width();
        d->tabContainer->move(tx, (h - d->tabContainer->height()) / 2);
    }
    for (KtTabSepWidget* tab : d->tabs) {
        if (tab)
            tab->setLeft(position == eDockLeft);
    }
}

// An index outside the list deselects every tab and leaves the stack on its present page, since
// the stack is switched only when the loop meets the index.
void KtDockPanel::showTabWidget(int index)
{
    expandWidget(true);
    for (int k = 0; k < d->tabs.size(); ++k) {
        if (d->tabs.at(k))
            d->tabs.at(k)->setSelected(k == index);
        if (k == index)
            d->stack->setCurrentIndex(index);
    }
}

void KtDockPanel::hideTabWidget()
{
    expandWidget(false);
}

void KtDockPanel::expandWidget(bool expand)
{
    setVisible(expand);
    // Before createTabContainer both pointers are null and only the dock itself changes.
    if (d->tabContainer)
        d->tabContainer->setVisible(expand);
    if (d->collapseTab)
        d->collapseTab->setVisible(!expand);
}

// Reads the dock's current position and size, so it must run after the dock has been moved. For a
// left dock at (0, 0), 300 wide and 900 high, a collapse tab 60 high goes to (0, 420) and a column
// 270 high to (300, 315).
void KtDockPanel::moveTab()
{
    const QPoint p = pos();
    const int h = height();
    if (d->position == eDockLeft) {
        if (d->collapseTab) {
            d->collapseTab->move(p.x(), (h - d->collapseTab->height()) / 2);
            qCDebug(lcKtGuiWidget) << "pos1" << d->collapseTab->pos();
        }
        if (d->tabContainer)
            d->tabContainer->move(p.x() + width(), (h - d->tabContainer->height()) / 2 + p.y());
    } else if (d->position == eDockRight) {
        if (d->collapseTab)
            d->collapseTab->move(p.x() - d->collapseTab->width(), (h - d->collapseTab->height()) / 2);
        if (d->tabContainer)
            d->tabContainer->move(p.x() - d->tabContainer->width(), (h + p.y() - d->tabContainer->height()) / 2);
    }
}

void KtDockPanel::moveCollapseTab(QSize size)
{
    if (!d->collapseTab)
        return;
    // The height comes from the caller, but x still comes from the dock: 900 high with a tab of 60
    // gives y = 420.
    const int y = (size.height() - d->collapseTab->height()) / 2;
    if (d->position == eDockLeft)
        d->collapseTab->move(pos().x(), y);
    else if (d->position == eDockRight)
        d->collapseTab->move(pos().x() - d->collapseTab->width(), y);
}

void KtDockPanel::onTabClicked()
{
    // sender() is null when the slot is called directly instead of through a signal; nothing
    // happens then.
    auto* tab = qobject_cast<KtTabSepWidget*>(sender());
    if (!tab)
        return;
    const int index = d->tabs.indexOf(tab);
    if (index < 0)
        expandWidget(true);  // the collapse tab
    else if (d->stack->currentIndex() != index)
        showTabWidget(index);
    else
        expandWidget(false);
}

void KtDockPanel::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcKtGuiWidget) << "ReSize " << event->size();
    // A right-hand dock has to move when its width changes to keep its right edge in place: in a
    // room of 1920, growing from 300 to 400 takes x from 1620 to 1520. The move comes before
    // moveTab, which reads the new position.
    move(d->position == eDockRight ? roomWidth(this) - width() : 0, 0);
    moveTab();
}
