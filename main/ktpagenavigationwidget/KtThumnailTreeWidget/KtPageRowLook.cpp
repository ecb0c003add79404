/*
 * Holds the shared geometry and painting of page rows as free functions without state.
 * layOutThumbnail sets the margins, and fittedToRow and paintHighlight rely on them through fixed
 * numbers, so a change to one must be carried to the others.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageRowLook.h"

#include "utils/KtFont.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtLabel.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace KtPageRowLook {
namespace {

const QColor kCurrentPageColor(133, 138, 213);

} // namespace

void layOutThumbnail(QWidget* row, KtLabel* thumbnail, QGraphicsView* view)
{
    thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(0);
    // Together with the outer 8, this leaves 20 pixels at the left, right and top and 8 at the
    // bottom, hence the 40 and 28 in fittedToRow.
    inner->setContentsMargins(12, 12, 12, 0);
    inner->addWidget(thumbnail);
    if (view) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->hide();
        inner->addWidget(view);
    }
    auto* outer = new QHBoxLayout(row);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(0);
    outer->addLayout(inner);
}

KtLabel* createNumberLabel(QWidget* row, int number, const QPoint& position)
{
    auto* label = new KtLabel(row);
    label->setColor(QLatin1String(PageTree::kPageNumberColor), QStringLiteral("transparent"));
    label->setFont(KtFont(QStringLiteral("Arial"), 15, 75));
    setNumber(label, number);
    label->move(position);
    return label;
}

void setNumber(KtLabel* label, int number)
{
    label->setText(QString::number(number));
    // No layout manages this label, so it has to be resized to its text by hand.
    label->adjustSize();
}

QPixmap fittedToRow(const QWidget* row, const QPixmap& picture)
{
    if (picture.isNull())
        return QPixmap();
    // A row of 300 by 200 gives a picture of 260 by 172.
    return picture.scaled(row->width() - 40, row->height() - 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintHighlight(QWidget* row, bool highlighted)
{
    QPainter painter(row);
    painter.setRenderHint(QPainter::Antialiasing);
    // A row 300 wide is filled from column 12 to column 287, which leaves an 8-pixel frame around
    // the thumbnail.
    if (highlighted)
        painter.fillRect(QRect(QPoint(12, 12), QPoint(row->width() - 13, row->height() - 1)), kCurrentPageColor);
    else
        painter.fillRect(row->rect(), Qt::transparent);
}

} // namespace KtPageRowLook
