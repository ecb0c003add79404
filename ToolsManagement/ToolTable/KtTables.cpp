/*
 * Keeps a frameless window and the grid inside it at matching sizes. A resize of the window is
 * passed down to the grid by on_resizeWidget_slot, a change of the grid is passed up to the window
 * by on_resizeTable_slot, and both then put the close button back near the grid's right edge. The
 * layout starts from 30 design pixels left and right of the grid, 40 above and 30 below it; these
 * sums recur in the constructor and in both slots, so they must change together.
 */
#include "KtTables.h"

#include "KtStrechTableWidget.h"
#include "BufferedPaint.h"
#include "KtStrechTableWidgetItem.h"
#include "ToolScreen.h"
#include "platform/ProcessMemory.h"

#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>
#include <QToolButton>

#include <cstddef>

namespace {

// The close button's look: no frame, a rounded hover.
constexpr char kCloseButtonStyle[] = "border:none;border-radius:6px;border-style:solid;";

} // namespace

KtTables::KtTables(int rows, int columns, const TableWindowOptions& options, QWidget* parent)
    : KtStretchWidget(options.environment.rule, parent)
    , m_options(options)
{
    const Vorin::Common::ScreenRule& rule = m_options.environment.rule;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_table = new KtStrechTableWidget(rows, columns, m_options.environment, this);
    m_table->move(rule.width(30), rule.height(40));
    // The starting size is also the minimum. With all factors at 1, 3 rows and 4 columns give 400
    // + 60 = 460 by 90 + 30 + 40 = 160.
    const int width = int(rule.widthF(columns * 100) + rule.widthF(60));
    const int height = int(rule.heightF(rows * 30) + rule.widthF(30) + rule.heightF(40));
    resize(width, height);
    setMinimumWidth(width);
    setMinimumHeight(height);
    setFont(rule.font(QStringLiteral("Arial"), 12, QFont::Normal));

    m_closeButton = new QToolButton(this);
    const int side = rule.single(20);
    m_closeButton->setFixedSize(side, side);
    m_closeButton->setIconSize(QSize(side, side));
    m_closeButton->setCursor(Qt::ArrowCursor);
    m_closeButton->setIcon(QIcon(m_options.closeIcon));
    m_closeButton->setStyleSheet(QLatin1String(kCloseButtonStyle));
    connect(m_closeButton, &QToolButton::clicked, this, &KtTables::on_closeTable_slot);
    m_closeButton->move(closeButtonX(int(rule.widthF(columns * 100))), rule.height(2));

    connect(this, &KtStretchWidget::on_resizeWidget_signal, this, &KtTables::on_resizeWidget_slot);
    connect(this, &KtStretchWidget::on_moveWidget_signal, this, &KtTables::on_hideToolbar_slot);
    connect(m_table, &KtStrechTableWidget::on_resizeTable_signal, this, &KtTables::on_resizeTable_slot);
    // Comes last because the callback receives the window itself: the grid, the close button and
    // the connections must exist by then.
    if (m_options.attachLink)
        m_options.attachLink(*this);
}

KtTables::~KtTables() = default;

int KtTables::marginWidth() const
{
    return int(m_options.environment.rule.widthF(60));
}

// At factor 1 a grid 400 wide puts the button at 400 + 30 - 25 = 405.
int KtTables::closeButtonX(int gridWidth) const
{
    const Vorin::Common::ScreenRule& rule = m_options.environment.rule;
    return int(gridWidth + rule.widthF(30) - rule.widthF(25));
}

void KtTables::on_resizeWidget_slot(QRect requested)
{
    const Vorin::Common::ScreenRule& rule = m_options.environment.rule;
    // Stretch mode lets the headers divide the new size equally when the grid is resized, so it
    // has to be set before the resize.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // At factor 1 a request of 520 x 220 leaves a grid of 460 x 150, so four columns get about 115
    // each.
    m_table->resize(requested.width() - marginWidth(),
                    int(requested.height() - rule.widthF(30) - rule.heightF(40)));
    // Back to Interactive, which keeps the sizes just computed but lets single rows and columns be
    // sized again; under Stretch the header would go on dictating them.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_closeButton->move(int(width() - rule.widthF(30) - rule.widthF(25)), rule.height(2));
    m_table->showToolbar(false);
}

// Runs on each move signal of the base class and ends the cell edit, not just the toolbar's
// display.
void KtTables::on_hideToolbar_slot()
{
    m_table->finishEditing();
}

void KtTables::on_resizeTable_slot(int kind)
{
    const Vorin::Common::ScreenRule& rule = m_options.environment.rule;
    // Only kind 1 recomputes the minimum from the current row and column counts. It must precede
    // the resize, which Qt clamps to the minimum: going from 4 columns to 3 at factor 1 lowers it
    // from 460 to 360, and without that the window could not shrink to 370.
    if (kind == 1) {
        setMinimumHeight(int(rule.heightF(m_table->rowCount() * 30) + rule.widthF(30) + rule.heightF(40)));
        setMinimumWidth(int(rule.widthF(m_table->columnCount() * 100) + rule.widthF(60)));
    }
    // The window then gains 70 in width, 10 more than at its construction; the sizes are kept so.
    resize(int(m_table->width() + rule.widthF(30) + rule.heightF(40)),
           int(m_table->height() + rule.widthF(60) + rule.heightF(10)));
    m_closeButton->move(closeButtonX(m_table->width()), rule.height(2));
}

void KtTables::on_closeTable_slot()
{
    // The toolbar is a window of its own, so it is closed first. The signal and the callback can
    // still use this object after close(), since Qt defers the deletion of a delete-on-close
    // window to the event loop.
    m_table->closeToolbar();
    close();
    emit on_closeTable_signal();
    if (m_options.afterClose)
        m_options.afterClose();
}

// Unlike closing, this emits no close signal and does not run afterClose, so the window can be
// shown again.
void KtTables::hideTable()
{
    hide();
    m_table->finishEditing();
}

void KtTables::pasteCell(const CellRecord& record, bool hasMerge)
{
    // A position without an item is skipped entirely, its merge included.
    QTableWidgetItem* item = m_table->item(record.row, record.column);
    if (!item)
        return;
    item->setText(record.text);
    item->setData(Qt::FontRole, record.font);
    item->setData(Qt::ForegroundRole, record.foreground);
    // Alignment 0 and an invalid background mean the copied cell had none set; the target item
    // then keeps what it has.
    if (record.alignment != 0)
        item->setData(Qt::TextAlignmentRole, record.alignment);
    if (record.background.isValid())
        item->setData(Qt::BackgroundRole, record.background);
    if (record.maskMode != 0)
        m_table->addShade(record.row, record.column, record.text)->setMaskMode(record.maskMode);
    // The span only changes what the view paints, so the block is also entered in the grid's own
    // merge records, tied to this item.
    if (hasMerge) {
        const MergeRecord& merge = record.merge;
        m_table->setSpan(merge.row, merge.column, merge.rowSpan, merge.columnSpan);
        m_table->addMergeRecord(item, merge.row, merge.column, merge.rowSpan, merge.columnSpan);
    }
}

QPoint KtTables::copyPlace(const QWidget& source, const QSize& copySize, const Vorin::Common::ScreenRule& rule)
{
    const QRect screen = ToolScreen::screenAt(source.geometry().center());
    QPoint place = source.pos() + QPoint(rule.width(40), rule.height(40));
    if (screen.isEmpty())
        return place;
    // right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a copy 460 wide
    // wanted at 1740 moves to 1920 - 460 = 1460. The outer qMax wins for a copy larger than the
    // screen, so its top-left corner stays visible.
    place.setX(qMax(screen.left(), qMin(place.x(), screen.right() + 1 - copySize.width())));
    place.setY(qMax(screen.top(), qMin(place.y(), screen.bottom() + 1 - copySize.height())));
    return place;
}

void KtTables::paintEvent(QPaintEvent* event)
{
    // The margins of a large window are thousands of rows of anti-aliased edges: drawn through
    // buffers (the window is translucent, so each pixel starts transparent: the same pixels).
    BufferedPaint::paint(*this, event->region(), [this](QPainter& painter) {
        const Vorin::Common::ScreenRule& rule = m_options.environment.rule;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal radius = rule.singleF(15);
        painter.setBrush(QColor(214, 214, 214));
        painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(0, 0, width() - 1, rule.heightF(30)), radius, radius);
        // Covers the lower half of the strip with square corners, so that only its top corners
        // stay round.
        painter.drawRect(QRectF(0, radius, width() - 1, radius));
    });
}

void KtTables::resizeEvent(QResizeEvent* event)
{
    // A large grid makes a window of tens of megabytes, and its paint buffer is made anew at every
    // size it takes (each inserted row or column grows it). Kept in the heap, a new buffer reuses
    // the pages of the one before instead of faulting in and zeroing fresh ones, which costs far
    // more than painting it. The resize event comes before the buffer for the new size is made.
    if (isWindow()) {
        const qreal ratio = devicePixelRatioF();
        // Rounded up to whole device pixels and converted before multiplying, so the product is
        // not computed in int. At 4 bytes a pixel, 2000 x 1500 at ratio 1.5 asks for 3000 x 2250 x
        // 4 = 27,000,000 bytes.
        const std::size_t width = std::size_t(qCeil(event->size().width() * ratio));
        const std::size_t height = std::size_t(qCeil(event->size().height() * ratio));
        Platform::keepLargeBlocksInHeap(width * height * 4);
    }
    KtStretchWidget::resizeEvent(event);
}
