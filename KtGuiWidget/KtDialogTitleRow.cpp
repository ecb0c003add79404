/*
 * Builds, places and discards title rows. A row from build() belongs to no layout yet: it must be
 * placed, by insertAtTop() or by the caller, or be given to discard(), or it leaks.
 */
#include "KtDialogTitleRow.h"

#include "KtLabel.h"
#include "KtScreenProbe.h"
#include "KtToolButton.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <vector>

namespace KtDialogTitleRow {
namespace {

// An item lifted out of the grid, with the place it held; nothing owns it between takeAt() and
// addItem().
struct GridPlace
{
    QLayoutItem* item;
    int row, column, rowSpan, columnSpan;
};

} // namespace

Look standardDialogLook(const QString& closeIcon, const QSize& closeIconSize)
{
    return {QStringLiteral("QLabel { font: bold;color:rgb(255,255,255);font-weight:900; font-size:14px; "
                           "font-family:'Arial' }"),
            std::nullopt, closeIcon, closeIconSize};
}

QFont scaledArial(int points, float f, int weight)
{
    // The cast below drops the fraction: 10 points at a DPI scale of 1 and f = 1.25 give 12, not
    // 12.5.
    const float size = (KtScreenProbe::dpiScale() * static_cast<float>(points)) * f;
    QFont font(QStringLiteral("Arial"), static_cast<int>(size), weight, false);
    return font;
}

QHBoxLayout* build(QWidget* dialog, const QString& caption, const Look& look, KtLabel** label)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* title = new KtLabel(caption, dialog);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (look.labelFont)
        title->setFont(*look.labelFont);
    title->setStyleSheet(look.labelStyleSheet);

    auto* close = new KtToolButton(dialog);
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(close, &QToolButton::clicked, dialog, &QWidget::close);
    close->setIcon(QIcon(look.closeIcon));
    close->setIconSize(look.closeIconSize);
    close->setStyleSheet(QStringLiteral("QToolButton {border-style:flat;background-color:transparent;}"));

    row->addWidget(title);
    row->addStretch();
    row->addWidget(close);
    if (label)
        *label = title;
    return row;
}

void discard(QLayout* row)
{
    if (!row)
        return;
    // The label and button are children of the dialog, not of the row, so deleting the row alone
    // would leave them showing. The stretch has no widget, and deleting null does nothing.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete row;
}

void insertAtTop(QGridLayout* grid, QLayout* row)
{
    const int columns = grid->columnCount();
    std::vector<GridPlace> taken;
    // takeAt() moves later items down one index, so index advances only past items left in place.
    // All are taken before any is added back, because re-added items go to the end and would be
    // met again.
    for (int index = 0; index < grid->count();) {
        GridPlace place{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(index, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
        if (place.row < 0) {
            ++index;
            continue;
        }
        place.item = grid->takeAt(index);
        taken.push_back(place);
    }
    for (const GridPlace& place : taken)
        grid->addItem(place.item, place.row + 1, place.column, place.rowSpan, place.columnSpan);
    grid->addLayout(row, 0, 0, 1, columns);
}

} // namespace KtDialogTitleRow
