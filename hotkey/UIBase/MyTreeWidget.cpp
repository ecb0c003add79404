/*
 * Draws a tree whose rows are widgets laid over the cells, and remembers one child row as
 * highlighted. setItemWidgetStyle() builds a row and makes the tree its event filter; from then on
 * eventFilter() finds the item behind a row and hands it to onItemEntered(), or flips a top-level
 * row on release. The arrows follow the expanded and collapsed signals, whichever way the change
 * came about. The highlighted item is held as a plain pointer, so it has to be nulled before its
 * item is deleted.
 */
#include "hotkey/UIBase/MyTreeWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

using Vorin::Common::ScaleRule::scaled;

namespace {

// setItemWidgetStyle() gives these names to the parts of a row, and the later lookups find the
// parts by them.
constexpr char kIndicatorName[] = "btnIndicator";
constexpr char kIconName[] = "lblIcon";
constexpr char kTextName[] = "lblText";
constexpr char kDownArrow[] = ":/qss/res/UIBase/down-arrow.svg";
constexpr char kRightArrow[] = ":/qss/res/UIBase/right-arrow.svg";
constexpr char kIndicatorStyle[] = ".QToolButton{border:none;}";
// The leading dot limits the rule to plain QWidget objects, so the labels and the tool button
// inside the row do not take the background too.
constexpr char kTopLevelRowStyle[] = ".QWidget { background: rgb(236,239,236);}";
constexpr char kChildRowStyle[] =
    ".QWidget { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 rgb(234,233,233), stop: 0.1 "
    "rgb(250,250,250), stop: 1 rgb(255,255,255));}";
constexpr char kHighlightStyle[] =
    ".QLabel { border-radius: 4px;background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 rgb(72,183,232), "
    "stop: 1 rgb(17,141,196));}";
// The row widgets reach this far past the tree, so that a later widening never shows a gap.
constexpr int kRowOverhang = 520;

QIcon arrowIcon(bool expanded, int side)
{
    return QIcon(svgPixmap(QLatin1String(expanded ? kDownArrow : kRightArrow), QSize(side, side)));
}

} // namespace

MyTreeWidget::MyTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    connect(this, &QTreeWidget::itemCollapsed, this, &MyTreeWidget::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &MyTreeWidget::onItemExpanded);
    // A press takes the same way as the pointer entering a row, so it highlights as well.
    connect(this, &QTreeWidget::itemPressed, this, &MyTreeWidget::onItemEntered);
    // An item that goes by any other way than clear() takes the highlight with it.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parentIndex, int first, int last) {
                for (int row = first; row <= last && m_highlighted; ++row) {
                    // The signal comes before the rows leave the model, so the index still leads
                    // to its item.
                    const QTreeWidgetItem* removed = itemFromIndex(model()->index(row, 0, parentIndex));
                    // Removing an item removes its children with it, so the walk climbs from the
                    // highlighted item through its ancestors: removing a group also drops the
                    // highlight held by a page below it.
                    for (const QTreeWidgetItem* at = m_highlighted; at; at = at->parent()) {
                        if (at == removed) {
                            m_highlighted = nullptr;
                            break;
                        }
                    }
                }
            });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_highlighted = nullptr; });
}

MyTreeWidget::~MyTreeWidget()
{
    // The base's destructor removes the items after this part has gone.
    model()->disconnect(this);
}

// The other methods look for row widgets in column 0 only; a row put into another column gets no
// highlight, no arrow change and no resize.
void MyTreeWidget::setItemWidgetStyle(QTreeWidgetItem* item, int column, const QString& iconPath, bool topLevel)
{
    if (!item)
        return;
    const float k = getScreenScaleFactor();
    auto* row = new QWidget(this);
    row->installEventFilter(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    const QVariant hint = item->data(column, Qt::SizeHintRole);
    // Without a size hint the height is -1, and the icon label below gets an empty pixmap instead
    // of one drawn at that size.
    const int h = hint.canConvert<QSize>() ? hint.toSize().height() : -1;
    row->resize(width() + kRowOverhang, h);
    // The tree's width at this moment is the floor for later resizes: a row built while the tree
    // is 300 pixels wide does not get narrower than 300.
    row->setMinimumWidth(width());

    QToolButton* indicator = nullptr;
    if (topLevel) {
        indicator = new QToolButton(row);
        indicator->setObjectName(QLatin1String(kIndicatorName));
        indicator->setStyleSheet(QLatin1String(kIndicatorStyle));
        const int side = scaled(9, k);
        indicator->setIconSize(QSize(side, side));
        // The arrow starts as the open one; after this only the expanded and collapsed signals
        // change it.
        indicator->setIcon(arrowIcon(true, side));
        connect(indicator, &QToolButton::clicked, this, &MyTreeWidget::onItemIndicatorClicked);
    }
    QLabel* icon = nullptr;
    if (!iconPath.isEmpty()) {
        icon = new QLabel(row);
        icon->setObjectName(QLatin1String(kIconName));
        icon->setPixmap(h > 0 ? svgPixmap(iconPath, QSize(h, h)) : QPixmap());
    } else {
        layout->addSpacing(scaled(20, k));
    }
    auto* text = new QLabel(row);
    text->setObjectName(QLatin1String(kTextName));
    text->setMinimumHeight(scaled(24, k));
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    text->setFont(QFont(QStringLiteral("Arial"), topLevel ? 12 : 10, 75));
    text->setText(item->text(column));

    if (indicator)
        layout->addWidget(indicator);
    if (icon)
        layout->addWidget(icon);
    layout->addWidget(text);
    row->setStyleSheet(QLatin1String(topLevel ? kTopLevelRowStyle : kChildRowStyle));
    // The item must be in this tree already, as the widget is attached through the item's model
    // index. The view takes ownership of the row and moves it into its viewport.
    setItemWidget(item, column, row);
}

void MyTreeWidget::clear()
{
    // This clear() hides the base's, which is not virtual. A call through a QTreeWidget pointer
    // skips this line, and the model's reset signal nulls the pointer instead.
    m_highlighted = nullptr;
    QTreeWidget::clear();
}

void MyTreeWidget::setIndicatorArrow(QTreeWidgetItem* item, bool expanded)
{
    QWidget* row = item ? itemWidget(item, 0) : nullptr;
    auto* indicator = row ? row->findChild<QToolButton*>(QLatin1String(kIndicatorName)) : nullptr;
    // Child rows have no indicator and some items may have no row widget, so the signals can come
    // for such items without effect.
    if (!indicator)
        return;
    // Drawn from twice the shown size, so that the arrow stays sharp.
    indicator->setIcon(arrowIcon(expanded, scaled(18, getScreenScaleFactor())));
}

void MyTreeWidget::onItemCollapsed(QTreeWidgetItem* item)
{
    setIndicatorArrow(item, false);
}

void MyTreeWidget::onItemExpanded(QTreeWidgetItem* item)
{
    setIndicatorArrow(item, true);
}

void MyTreeWidget::flipTopLevelRowsOf(const QWidget* rowWidget)
{
    // Compares with the widgets of top-level items only, so the widget of a child row matches
    // nothing and a release on it opens or closes nothing.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (itemWidget(item, 0) == rowWidget)
            item->setExpanded(!item->isExpanded());
    }
}

void MyTreeWidget::onItemIndicatorClicked()
{
    // Works only as a slot: sender() is null outside a signal's call. The indicator is a direct
    // child of its row, so its parent is the widget to look up.
    const QObject* indicator = sender();
    const QObject* row = indicator ? indicator->parent() : nullptr;
    if (!row || !row->isWidgetType())
        return;
    flipTopLevelRowsOf(static_cast<const QWidget*>(row));
}

QLabel* MyTreeWidget::textLabelOf(QTreeWidgetItem* item) const
{
    QWidget* row = item ? itemWidget(item, 0) : nullptr;
    return row ? row->findChild<QLabel*>(QLatin1String(kTextName)) : nullptr;
}

void MyTreeWidget::onItemEntered(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    qCDebug(lcServer) << "onItemEntered:" << item->text(column);
    const bool topLevel = indexOfTopLevelItem(item) >= 0;
    // The old row loses its blue before the new item is looked at. Going from child A to a
    // top-level row therefore clears A's style but leaves A in m_highlighted; entering A again
    // sets the style anew.
    if (m_highlighted && m_highlighted != item) {
        if (QLabel* label = textLabelOf(m_highlighted))
            label->setStyleSheet(QString());
    }
    // A top-level row takes no highlight; the last child row stays the highlighted one.
    if (topLevel)
        return;
    if (QLabel* label = textLabelOf(item))
        label->setStyleSheet(QLatin1String(kHighlightStyle));
    // An item without a row widget is not remembered, so the former one stays.
    if (itemWidget(item, 0))
        m_highlighted = item;
}

bool MyTreeWidget::event(QEvent* event)
{
    return QTreeWidget::event(event);
}

QTreeWidgetItem* MyTreeWidget::itemOfRow(const QObject* rowWidget) const
{
    // The iterator wants a non-const tree, hence the cast; nothing is changed through it. The
    // search is linear, and a widget that is no row gives null, which onItemEntered() ignores.
    for (QTreeWidgetItemIterator it(const_cast<MyTreeWidget*>(this)); *it; ++it) {
        if (itemWidget(*it, 0) == rowWidget)
            return *it;
    }
    return nullptr;
}

bool MyTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // The row widgets cover the cells and take the pointer's moves themselves: entering one
        // is the pointer moving onto its row.
        onItemEntered(itemOfRow(watched), 0);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Only a left press arms the flip; the release of a right click on its own finds the flag
        // false and does nothing here.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_leftPressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease && m_leftPressed) {
        m_leftPressed = false;
        // A left click on the indicator is accepted by the button and does not travel on to the
        // row, so the item is not flipped twice.
        if (watched->isWidgetType())
            flipTopLevelRowsOf(static_cast<QWidget*>(watched));
    }
    return QTreeWidget::eventFilter(watched, event);
}

void MyTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    qCDebug(lcServer) << "pos:" << event->pos();
    // Serves places that no row widget covers; over the empty area itemAt() gives null.
    onItemEntered(itemAt(event->pos()), 0);
    QTreeView::mouseMoveEvent(event);
}

void MyTreeWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base opens its own, as a widget can have
        // only one active painter at a time. The gradient comes first so that what the base draws
        // lies on top of it.
        QPainter painter(viewport());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QLinearGradient gradient(QPointF(0, 0), QPointF(width() - 1, 0));
        gradient.setColorAt(0, QColor(234, 233, 233));
        gradient.setColorAt(0.1, QColor(250, 250, 250));
        gradient.setColorAt(1, QColor(255, 255, 255));
        painter.fillRect(QRect(0, 0, width(), height()), gradient);
    }
    QTreeView::paintEvent(event);
}

void MyTreeWidget::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcServer) << "resizeEvent...";
    const int w = event->size().width();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        // Goes two levels deep, groups and their pages; rows below that keep their width. Heights
        // stay as they are.
        for (int c = 0; c < item->childCount(); ++c) {
            if (QWidget* row = itemWidget(item->child(c), 0))
                row->resize(w, row->height());
        }
        if (QWidget* row = itemWidget(item, 0))
            row->resize(w, row->height());
    }
    QTreeWidget::resizeEvent(event);
}
