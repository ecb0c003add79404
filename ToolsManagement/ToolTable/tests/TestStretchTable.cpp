// The stretch table: its sizes and default cells, resizing rows and columns by their borders (the
// table growing with them), merged blocks, the keys it ignores, the shades over cells, and cells
// drawn as the standard delegate draws them, under the grid lines the view itself would draw, and the
// frame and shapes drawn through buffers as they are drawn directly.
#include "KtFoucsLineEdit.h"
#include "KtStrechCellControl.h"
#include "KtStrechTableWidget.h"
#include "BufferedPaint.h"
#include "KtStrechTableWidgetItem.h"
#include "KtTableToolbar.h"
#include "TableCellDelegate.h"
#include "TableTestWorld.h"

#include "KtTestRegistry.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtTest>

using TableTest::hover;
using TableTest::kDesignScreen;
using TableTest::sendMouse;

namespace {

// A table in a window of its own, shown.
struct Grid
{
    // The table belongs to the window, which deletes it. The members' order matters: the screen is
    // fixed first, then the window exists before the table takes it as parent.
    Grid(int rows, int columns, const QRect& screen = kDesignScreen)
        : fixed(screen)
        , table(new KtStrechTableWidget(rows, columns, toolTableEnvironment(), &window))
    {
        // Larger than the table, so that the table has room to grow in the drags without being cut
        // off.
        window.resize(1000, 700);
        table->move(30, 40);
        window.show();
        // Cell rectangles, visibility and focus are only dependable once the window is really on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* viewport() const { return table->viewport(); }
    // In viewport coordinates, as the mouse events below expect. For a merged block the rectangle
    // is that of the whole block.
    QRect cell(int row, int column) const { return table->visualRect(table->model()->index(row, column)); }
    // Mouse events go to the viewport and not to the table, because in a scroll area the viewport
    // is the widget that receives them.
    void press(const QPoint& at) { sendMouse(viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void drag(const QPoint& at) { sendMouse(viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(const QPoint& at)
    {
        sendMouse(viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    ToolScreen::Override fixed;
    QWidget window;
    KtStrechTableWidget* table;
};

// Overlapping anti-aliased shapes, an outline and a line on a transparent background, as a table
// window and a table's frame draw them, directly or through buffers.
class Shapes : public QWidget
{
public:
    // Chooses the way of painting; the shapes themselves are the same in both cases.
    bool buffered = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Shared by both ways, so that a difference in the pictures can only come from the
        // buffers. The painter's state is set anew for each shape, since the function may not
        // count on what was drawn before.
        auto draw = [this](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(214, 214, 214));
            painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), 15.5, 15.5);
            painter.setBrush(Qt::black);
            // The rounded band ends at a fraction of a pixel, so its rim is blended with the grey
            // below. Blending twice, or at a shifted offset, would change these pixels.
            painter.drawRoundedRect(QRectF(0, 0, width() - 1, 30.4), 15.5, 15.5);
            // Squares off the lower half of the band, down to 15.5 + 15.5 = 31, so that only its
            // upper corners stay round.
            painter.drawRect(QRectF(0, 15.5, width() - 1, 15.5));
            // Outline and line are drawn without smoothing and must land on the same whole pixels
            // through a buffer.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QColor(90, 120, 200));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect().adjusted(20, 40, -21, -21));
            painter.drawLine(5, height() - 9, width() - 6, height() - 9);
        };
        if (buffered) {
            // The buffers are given the region to repaint and the drawing to run; the direct way
            // is clipped to that region by Qt.
            BufferedPaint::paint(*this, event->region(), draw);
        } else {
            QPainter painter(this);
            draw(painter);
        }
    }
};

} // namespace

class TestStretchTable : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndDefaultCells_data();
    void sizesAndDefaultCells();
    void outerBordersResizeNothing_data();
    void outerBordersResizeNothing();
    void borderDragGrowsTheTable_data();
    void borderDragGrowsTheTable();
    void mergedBlockResizesItsFirstSection();
    void shrinkStepBelowTheMinimumIsDropped();
    void keysAreIgnoredButReturnAndEnter_data();
    void keysAreIgnoredButReturnAndEnter();
    void coveredDisc_data();
    void coveredDisc();
    void shadeTogglesOnlyInsideItsDisc();
    void cellsLookAsWithTheStandardDelegate();
    void gridLinesAsTheViewDrawsThem_data();
    void gridLinesAsTheViewDrawsThem();
    void cellsAsTheViewDrawsThem_data();
    void cellsAsTheViewDrawsThem();
    void frameAsThePlainViewDrawsIt();
    void shapesThroughBuffersAsDrawnDirectly_data();
    void shapesThroughBuffersAsDrawnDirectly();
};

void TestStretchTable::sizesAndDefaultCells_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("points");
    // 3 rows of 30 and 4 columns of 100 give 400 x 90. Twice the screen doubles the cells and the
    // font's point size as well.
    QTest::newRow("design screen") << kDesignScreen << QSize(400, 90) << 10;
    QTest::newRow("twice the design screen") << QRect(0, 0, 3840, 2160) << QSize(800, 180) << 20;
}

void TestStretchTable::sizesAndDefaultCells()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(int, points);
    ToolScreen::Override fixed(screen);
    QWidget window;
    // Declared after its parent, so it is destroyed first and takes itself off the window, which
    // would otherwise delete an object on the stack.
    KtStrechTableWidget table(3, 4, toolTableEnvironment(), &window);
    QCOMPARE(table.size(), size);
    // The starting size is also the smallest one the table may take.
    QCOMPARE(table.minimumSize(), size);
    QCOMPARE(table.horizontalHeader()->defaultSectionSize(), size.width() / 4);
    QCOMPARE(table.verticalHeader()->defaultSectionSize(), size.height() / 3);
    QVERIFY(table.horizontalHeader()->isHidden());
    QVERIFY(table.verticalHeader()->isHidden());
    QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Each cell has an item from the start, so other code may use item() without creating
            // one, as the tests below do.
            const QTableWidgetItem* item = table.item(row, column);
            QVERIFY(item);
            QVERIFY(item->text().isEmpty());
            const QFont font = item->data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QCOMPARE(font.pointSize(), points);
            QCOMPARE(font.weight(), int(QFont::Normal));
            QVERIFY(!font.italic());
            QCOMPARE(item->data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
            // No background at all, which is not the same as a white one: a cell that has one must
            // be painted.
            QVERIFY(!item->data(Qt::BackgroundRole).isValid());
        }
    }
    // The toolbar waits hidden, owned by the table's window.
    QVERIFY(table.toolbar());
    QCOMPARE(table.toolbar()->parentWidget(), &window);
    QVERIFY(table.toolbar()->isHidden());
}

void TestStretchTable::outerBordersResizeNothing_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left border of the first column") << true;
    QTest::newRow("top border of the first row") << false;
}

void TestStretchTable::outerBordersResizeNothing()
{
    QFETCH(bool, left);
    Grid grid(3, 4);
    // The two cells are taken from the middle of the other direction, so that the point lies near
    // one outer border only and not in a corner.
    const QRect first = grid.cell(1, 0);
    const QRect top = grid.cell(0, 1);
    const QPoint at = left ? QPoint(first.left() + 1, first.center().y()) : QPoint(top.center().x(), top.top() + 1);
    // A cursor that the table does not set by itself: if it survives the hover, the border was not
    // taken for one that can be dragged.
    grid.table->setCursor(Qt::CrossCursor);
    hover(grid.viewport(), at);
    QCOMPARE(grid.table->cursor().shape(), Qt::CrossCursor);
    QSignalSpy resized(grid.table, &KtStrechTableWidget::on_resizeTable_signal);
    grid.press(at);
    QVERIFY(!grid.table->cellControl()->isDragging());
    // Moves in both directions, so that a column or a row resized by mistake would show in the
    // size.
    grid.drag(at + QPoint(15, 15));
    grid.release(at + QPoint(15, 15));
    QCOMPARE(resized.count(), 0);
    QCOMPARE(grid.table->size(), QSize(400, 90));
}

void TestStretchTable::borderDragGrowsTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("border");
    QTest::addColumn<bool>("rowResized");
    QTest::addColumn<int>("section");
    QTest::newRow("right border of column 1") << 1 << 1 << "right" << false << 1;
    // A border belongs to the section before it: the left border of column 2 resizes column 1,
    // just as the right border of column 1 does.
    QTest::newRow("left border of column 2") << 1 << 2 << "left" << false << 1;
    QTest::newRow("bottom border of row 0") << 0 << 2 << "bottom" << true << 0;
    QTest::newRow("top border of row 2") << 2 << 2 << "top" << true << 1;
}

void TestStretchTable::borderDragGrowsTheTable()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, border);
    QFETCH(bool, rowResized);
    QFETCH(int, section);
    Grid grid(3, 4);
    // The point starts at the cell's centre and is moved to one pixel inside the chosen border, so
    // the other borders stay out of reach.
    const QRect cell = grid.cell(row, column);
    QPoint at = cell.center();
    if (border == QLatin1String("right"))
        at.setX(cell.right() - 1);
    else if (border == QLatin1String("left"))
        at.setX(cell.left() + 1);
    else if (border == QLatin1String("bottom"))
        at.setY(cell.bottom() - 1);
    else
        at.setY(cell.top() + 1);
    QHeaderView* header = rowResized ? grid.table->verticalHeader() : grid.table->horizontalHeader();
    // Sizes are read before the drag, so the checks are about the change and not about fixed
    // numbers.
    const int before = header->sectionSize(section);
    const QSize tableBefore = grid.table->size();
    const QPoint step = rowResized ? QPoint(0, 12) : QPoint(12, 0);

    hover(grid.viewport(), at);
    QCOMPARE(grid.table->cursor().shape(), rowResized ? Qt::SplitVCursor : Qt::SplitHCursor);
    QSignalSpy cellResized(grid.table->cellControl(), &KtStrechCellControl::on_cellResize_signal);
    QSignalSpy tableResized(grid.table, &KtStrechTableWidget::on_resizeTable_signal);
    QSignalSpy pressed(grid.table, &QTableWidget::cellPressed);
    grid.press(at);
    // A press on a border is no press on the cell.
    QCOMPARE(pressed.count(), 0);
    // The press timer is started by a press on a cell; it must stay still here, or a drag would
    // also count as a held press.
    QVERIFY(!grid.table->pressTimer()->isActive());
    grid.drag(at + step);
    QCOMPARE(header->sectionSize(section), before + 12);
    // The table grows by just the step in the dragged direction, so the other sections keep their
    // sizes.
    QCOMPARE(grid.table->size(), tableBefore + QSize(step.x(), step.y()));
    QCOMPARE(cellResized.count(), 1);
    // The signal tells whether a row was resized and by how many pixels.
    QCOMPARE(cellResized.at(0).at(0).toBool(), rowResized);
    QCOMPARE(cellResized.at(0).at(1).toInt(), 12);
    QCOMPARE(tableResized.count(), 1);
    QCOMPARE(tableResized.at(0).at(0).toInt(), 2);
    grid.release(at + step);
    QVERIFY(!grid.table->cellControl()->isDragging());
    QCOMPARE(grid.table->cursor().shape(), Qt::ArrowCursor);
}

void TestStretchTable::mergedBlockResizesItsFirstSection()
{
    Grid grid(3, 4);
    // The span and the merge record are kept apart: setSpan() joins the cells in the view, and the
    // record is added for the same anchor by a call of its own.
    grid.table->setSpan(0, 0, 2, 2);
    QTableWidgetItem* anchor = grid.table->item(0, 0);
    grid.table->addMergeRecord(anchor, 0, 0, 2, 2);
    // A second record for the same block leaves the first.
    grid.table->addMergeRecord(anchor, 0, 0, 3, 3);
    QCOMPARE(grid.table->mergeRecords().size(), 1);
    // Records are looked up by the address of the anchor's item. value() would give a default
    // record for an unknown key, so the span of 2 also shows that the key was found.
    QCOMPARE(grid.table->mergeRecords().value(reinterpret_cast<quintptr>(anchor)).rowSpan, 2);

    const QRect block = grid.cell(0, 0);
    QCOMPARE(block.size(), QSize(199, 59));  // two by two cells but the grid line
    const QPoint right(block.right() - 1, block.center().y());
    // No hover before it: the press finds the border by itself.
    grid.press(right);
    grid.drag(right + QPoint(15, 0));
    grid.release(right + QPoint(15, 0));
    // The border pulled is the one right of column 1, but the 15 pixels go to the block's first
    // column, 100 + 15.
    QCOMPARE(grid.table->columnWidth(0), 115);
    QCOMPARE(grid.table->columnWidth(1), 100);

    // The block is measured again because it is wider now, which moves its centre.
    const QPoint bottom(grid.cell(0, 0).center().x(), grid.cell(0, 0).bottom() - 1);
    grid.press(bottom);
    grid.drag(bottom + QPoint(0, 10));
    grid.release(bottom + QPoint(0, 10));
    // The same for rows: row 0 takes the whole step, 30 + 10, and row 1 stays.
    QCOMPARE(grid.table->rowHeight(0), 40);
    QCOMPARE(grid.table->rowHeight(1), 30);
}

void TestStretchTable::shrinkStepBelowTheMinimumIsDropped()
{
    Grid grid(3, 4);
    const QRect cell = grid.cell(0, 1);
    const QPoint at(cell.right() - 1, cell.center().y());
    QSignalSpy cellResized(grid.table->cellControl(), &KtStrechCellControl::on_cellResize_signal);
    grid.press(at);
    // Drag points are all given from the starting point, while the table works with the step since
    // the last one. Here the step is -60, and 100 - 60 = 40 is allowed.
    grid.drag(at - QPoint(60, 0));
    QCOMPARE(grid.table->columnWidth(1), 40);
    // 40 - 15 is below 30: the whole step is dropped, not clamped.
    grid.drag(at - QPoint(75, 0));
    QCOMPARE(grid.table->columnWidth(1), 40);
    QCOMPARE(cellResized.count(), 1);
    // The dropped movement is not made up: the border no longer sits under the pointer.
    grid.drag(at - QPoint(55, 0));
    QCOMPARE(grid.table->columnWidth(1), 60);
    QCOMPARE(cellResized.count(), 2);
    grid.release(at - QPoint(55, 0));
}

void TestStretchTable::keysAreIgnoredButReturnAndEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("hidesToolbar");
    // These three would act in a plain table widget: a letter searches or edits, the cursor key
    // moves the current cell and F2 opens the editor.
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("cursor down") << int(Qt::Key_Down) << false;
    QTest::newRow("F2") << int(Qt::Key_F2) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
}

void TestStretchTable::keysAreIgnoredButReturnAndEnter()
{
    QFETCH(int, key);
    QFETCH(bool, hidesToolbar);
    Grid grid(3, 4);
    // A cell in the middle, so that the cursor key would have somewhere to go.
    grid.table->setCurrentCell(1, 1);
    // Shown first, because the toolbar starts hidden and a key that hides it could not be told
    // from one that does nothing.
    grid.table->toolbar()->show();
    QTest::keyClick(grid.table, Qt::Key(key));
    QCOMPARE(grid.table->currentRow(), 1);
    QCOMPARE(grid.table->currentColumn(), 1);
    // Qt's own item editor never opens.
    QVERIFY(!grid.viewport()->findChild<QLineEdit*>());
    QCOMPARE(grid.table->toolbar()->isHidden(), hidesToolbar);
}

void TestStretchTable::coveredDisc_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("shade");
    QTest::addColumn<qreal>("radius");
    // (25 + 30 - sqrt(1525)) / 2, about 7.97, is raised to the minimum.
    QTest::newRow("100 x 30: the minimum") << kDesignScreen << QSize(100, 30) << 10.0;
    // The triangle's legs are 400 / 4 and 100, its long side about 141.4, so the radius is about
    // 29.3 and the minimum does not matter.
    QTest::newRow("400 x 100: the triangle's inradius") << kDesignScreen << QSize(400, 100)
                                                         << (100 + 100 - std::sqrt(20000.0)) / 2;
    // With legs of 50 and 60 the radius would be about 15.95, which is below the minimum of 20 for
    // this screen.
    QTest::newRow("4K: a minimum of 20") << QRect(0, 0, 3840, 2160) << QSize(200, 60) << 20.0;
}

void TestStretchTable::coveredDisc()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, shade);
    QFETCH(qreal, radius);
    ToolScreen::Override fixed(screen);
    KtStrechTableWidgetItem item(toolScreenRule(), QStringLiteral("Answer"), nullptr);
    item.resize(shade);
    QCOMPARE(item.maskMode(), int(KtStrechTableWidgetItem::Covered));
    // Painted before hitPath() is asked, because the path is that of the disc painted last.
    const QImage image = item.grab().toImage();
    const QRectF disc = item.hitPath().boundingRect();
    // The radius comes back through a path's bounds, so it is compared with a small tolerance.
    QVERIFY(qAbs(disc.width() / 2 - radius) < 1e-6);
    QCOMPARE(disc.center(), QRectF(QPointF(0, 0), QSizeF(shade)).center());
    QCOMPARE(QColor(image.pixel(disc.center().toPoint())), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::red));
    // Its hidden editor covers the whole shade.
    QCOMPARE(item.lineEdit()->size(), shade);
    QVERIFY(item.lineEdit()->isHidden());
}

void TestStretchTable::shadeTogglesOnlyInsideItsDisc()
{
    Grid grid(3, 4);
    auto* shade = new KtStrechTableWidgetItem(toolScreenRule(), QString(), nullptr);
    // The table takes ownership of the shade and fits it to the cell, here about 99 x 29.
    grid.table->setCellWidget(1, 1, shade);
    // The view may place and show the widget only when events are handled, so the test waits for
    // it.
    QTRY_VERIFY(shade->isVisible());
    shade->grab();  // the disc is the one painted last
    QSignalSpy pressed(grid.table, &QTableWidget::cellPressed);

    // Outside the disc: only the cell is chosen.
    sendMouse(shade, QEvent::MouseButtonPress, QPoint(10, 15), Qt::LeftButton, Qt::LeftButton);
    // The disc has the minimum radius of 10 around the middle, roughly x from 40 to 60, so a press
    // at x = 10 misses it.
    QCOMPARE(shade->maskMode(), int(KtStrechTableWidgetItem::Covered));
    QVERIFY(shade->isPressed());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(grid.table->currentRow(), 1);
    QCOMPARE(grid.table->currentColumn(), 1);
    QVERIFY(grid.table->item(1, 1)->isSelected());
    // The shade lies over the viewport and gets the press first. The timer running shows that the
    // press was passed on in full, as if made on the cell itself.
    QVERIFY(grid.table->pressTimer()->isActive());
    sendMouse(shade, QEvent::MouseButtonRelease, QPoint(10, 15), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!shade->isPressed());

    // Inside it: uncovered, and the press still reaches the cell.
    grid.table->clearSelection();
    sendMouse(shade, QEvent::MouseButtonPress, QPoint(50, 15), Qt::LeftButton, Qt::LeftButton);
    sendMouse(shade, QEvent::MouseButtonRelease, QPoint(50, 15), Qt::LeftButton, Qt::NoButton);
    // The press at (50, 15) is inside the disc and switches the mode; the second cellPressed below
    // shows that switching does not swallow it.
    QCOMPARE(shade->maskMode(), int(KtStrechTableWidgetItem::Uncovered));
    QCOMPARE(pressed.count(), 2);
    QVERIFY(grid.table->item(1, 1)->isSelected());

    // Uncovered, the small disc at the corner flag covers the cell again; the middle does nothing.
    // Only what the shade paints itself, over nothing.
    QImage uncovered(shade->size(), QImage::Format_ARGB32);
    uncovered.fill(Qt::transparent);
    shade->render(&uncovered, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(uncovered.pixel(5, 5)), QColor(Qt::blue));
    QCOMPARE(qAlpha(uncovered.pixel(50, 15)), 0);
    sendMouse(shade, QEvent::MouseButtonPress, QPoint(50, 15), Qt::LeftButton, Qt::LeftButton);
    // The same point that uncovered the cell a moment ago; in this mode the middle is no longer
    // part of the disc.
    QCOMPARE(shade->maskMode(), int(KtStrechTableWidgetItem::Uncovered));
    sendMouse(shade, QEvent::MouseButtonPress, QPoint(9, 9), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(shade->maskMode(), int(KtStrechTableWidgetItem::Covered));
    // A right press inside the disc switches nothing.
    shade->grab();
    // Made where a left press would switch the mode, after a new painting has put the large disc
    // back.
    sendMouse(shade, QEvent::MouseButtonPress, QPoint(50, 15), Qt::RightButton, Qt::RightButton);
    QCOMPARE(shade->maskMode(), int(KtStrechTableWidgetItem::Covered));
}

void TestStretchTable::cellsLookAsWithTheStandardDelegate()
{
    Grid grid(4, 4);
    KtStrechTableWidget* table = grid.table;
    QStyleOptionViewItem plain;
    plain.widget = table;
    // Enabled only: neither selected nor focused, since both would give the delegate something to
    // draw even in an empty cell.
    plain.state = QStyle::State_Enabled;
    // The default cells are the ones the delegate skips.
    QVERIFY(TableCellDelegate::drawsNothing(plain, table->model()->index(0, 0)));

    // Text, an emptied text, a background without text, a selected and a current empty cell,
    // a check box without text, and a merged block with text.
    table->item(0, 1)->setText(QStringLiteral("Owl"));
    table->item(0, 2)->setText(QStringLiteral("x"));
    // Set and then cleared, so this item has held text and may carry different data from one never
    // touched.
    table->item(0, 2)->setText(QString());
    table->item(1, 0)->setData(Qt::BackgroundRole, QColor(Qt::yellow));
    table->item(1, 1)->setSelected(true);
    table->item(1, 2)->setCheckState(Qt::Checked);
    table->setSpan(2, 0, 2, 2);
    table->item(2, 0)->setText(QStringLiteral("Web"));
    // NoUpdate leaves the selection on (1, 1), so that a selected cell and the current cell are
    // two different ones in the picture.
    table->setCurrentCell(3, 3, QItemSelectionModel::NoUpdate);
    // The mark around the current cell is drawn only while the table has the focus.
    table->setFocus();
    QVERIFY(!TableCellDelegate::drawsNothing(plain, table->model()->index(1, 0)));
    QVERIFY(!TableCellDelegate::drawsNothing(plain, table->model()->index(1, 2)));

    const QImage ours = table->viewport()->grab().toImage();
    // The view does not take ownership of a delegate, so the table is made its parent.
    auto* standard = new QStyledItemDelegate(table);
    table->setItemDelegate(standard);
    const QImage theirs = table->viewport()->grab().toImage();
    // Equal means the same size and the same pixels, so skipping empty cells must leave no trace.
    QCOMPARE(ours, theirs);
}

void TestStretchTable::gridLinesAsTheViewDrawsThem_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QRegion>("region");
    // Larger than the viewport, so everything visible is painted.
    const QRegion whole(0, 0, 2000, 2000);
    // Rectangles that cut through cells, the merged blocks and the grid's last lines.
    QRegion pieces = QRegion(13, 7, 150, 61) + QRegion(120, 80, 277, 95) + QRegion(0, 150, 40, 3)
        + QRegion(300, 0, 1, 200);
    for (bool rightToLeft : {false, true}) {
        for (bool merged : {false, true}) {
            const QByteArray name = QByteArray(rightToLeft ? "right to left" : "left to right")
                + (merged ? ", merged" : "");
            QTest::newRow(name + ", whole") << rightToLeft << merged << whole;
            QTest::newRow(name + ", pieces") << rightToLeft << merged << pieces;
        }
    }
}

void TestStretchTable::gridLinesAsTheViewDrawsThem()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, merged);
    QFETCH(QRegion, region);
    Grid grid(6, 5);
    KtStrechTableWidget* table = grid.table;
    // Right to left, the columns run the other way and each cell's line lies on its other side.
    table->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Uneven sections, so that a line placed by the default width or height would miss.
    table->setColumnWidth(1, 37);
    table->setRowHeight(2, 23);
    table->item(1, 3)->setText(QStringLiteral("Owl"));
    if (merged) {
        // One block on the first row and column, one inside, one on the last row and column.
        table->setSpan(0, 0, 2, 2);
        table->setSpan(2, 2, 2, 2);
        table->setSpan(4, 3, 2, 2);
    }
    // With no pen the view draws no lines; those in the first picture come from the table.
    QVERIFY(table->gridStyle() == Qt::NoPen);
    auto picture = [&] {
        QImage image(table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // A colour that the cells do not use: pixels left unpainted stay magenta and count in the
        // comparison too.
        image.fill(Qt::magenta);
        table->viewport()->render(&image, QPoint(), region, QWidget::RenderFlags());
        return image;
    };
    const QImage ours = picture();
    // With a pen of its own the view draws its lines and the table none.
    table->setGridStyle(Qt::SolidLine);
    const QImage theirs = picture();
    QCOMPARE(ours, theirs);
    table->setShowGrid(false);
    // Without the grid the picture has to change; otherwise the comparison above could pass with
    // no lines in either picture.
    QVERIFY(picture() != theirs);
}

void TestStretchTable::cellsAsTheViewDrawsThem_data()
{
    QTest::addColumn<int>("stage");
    // The stages add up: each one takes all the steps of those before it, so the last has the
    // text, the block, the shade and the editor, all disabled.
    QTest::newRow("text and backgrounds") << 0;
    QTest::newRow("a selected block") << 1;
    QTest::newRow("the block merged, focused") << 2;
    QTest::newRow("a shade, a second block") << 3;
    QTest::newRow("an open editor, all selected") << 4;
    QTest::newRow("disabled") << 5;
}

void TestStretchTable::cellsAsTheViewDrawsThem()
{
    // The table paints its cells and the background around selected cells itself; the view's own
    // drawing, which a style it does not know gets, must give the same pixels in every state.
    QFETCH(int, stage);
    Grid grid(6, 8);
    KtStrechTableWidget* table = grid.table;
    table->item(0, 0)->setText(QStringLiteral("Owl"));
    table->item(2, 3)->setText(QStringLiteral("Hare"));
    table->item(2, 3)->setData(Qt::BackgroundRole, QColor(Qt::yellow));
    // Half transparent, so a background painted twice or over the wrong colour gives another
    // pixel.
    table->item(4, 5)->setData(Qt::BackgroundRole, QColor(0, 128, 0, 100));
    table->setFocus();
    table->setCurrentCell(1, 1);
    if (stage >= 1)
        table->setRangeSelected(QTableWidgetSelectionRange(1, 1, 3, 4), true);
    if (stage >= 2)
        table->mergeCells();
    if (stage >= 3) {
        table->addShade(5, 1, QStringLiteral("Fox"));
        // The second block lies around the shade at (5, 1), so the background of selected cells is
        // also tested beside a cell widget.
        table->setRangeSelected(QTableWidgetSelectionRange(4, 0, 5, 2), true);
    }
    if (stage >= 4) {
        // Opens the editor through the table's own slot, without a real double click.
        table->on_cellDoubleClick_slot(0, 6);
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 5, 7), true);
    }
    if (stage >= 5)
        grid.window.setEnabled(false);
    // From stage 4 on the focus is no longer on the table, so both ways of drawing the current
    // cell are covered.
    QCOMPARE(table->hasFocus(), stage < 4);
    auto picture = [&](QStyle* style) {
        table->setStyle(style);
        return grid.viewport()->grab().toImage();
    };
    const QImage ours = picture(QApplication::style());
    // The wrapper makes a style of another class that still draws as Fusion, so the pictures can
    // only match where the application's style draws as Fusion too. A widget does not own its
    // style, hence the parent on the next line.
    auto* known = new QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    known->setParent(table);
    const QImage theirs = picture(known);
    QCOMPARE(ours, theirs);
}

void TestStretchTable::frameAsThePlainViewDrawsIt()
{
    Grid grid(3, 4);
    auto* plain = new QTableWidget(3, 4, &grid.window);
    plain->horizontalHeader()->hide();
    plain->verticalHeader()->hide();
    plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same size as the table under test, placed 20 pixels below it so that neither covers the
    // other.
    plain->setGeometry(grid.table->geometry().translated(0, grid.table->height() + 20));
    plain->show();
    // The focus goes to the window, so that neither frame is drawn as focused.
    grid.window.setFocus();
    QTRY_VERIFY(plain->isVisible());
    const QImage ours = grid.table->grab().toImage();
    const QImage theirs = plain->grab().toImage();
    QCOMPARE(ours.size(), theirs.size());
    // The frame: every pixel outside the viewports.
    const QRect inside = grid.table->viewport()->geometry();
    // Only with equal viewports are the pixels outside them the same frame on both sides.
    QCOMPARE(inside, plain->viewport()->geometry());
    int compared = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (inside.contains(x, y))
                continue;
            QCOMPARE(ours.pixel(x, y), theirs.pixel(x, y));
            ++compared;
        }
    }
    // Guards against a style without a frame, where the loop would compare nothing and pass.
    QVERIFY(compared > 0);
}

void TestStretchTable::shapesThroughBuffersAsDrawnDirectly_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("whole") << QRegion(0, 0, 400, 300);
    // Leaves a ring 40 pixels high at the top and 30 wide on the other sides, a region of several
    // rectangles with a hole in it.
    QTest::newRow("margins") << (QRegion(0, 0, 400, 300) - QRegion(30, 40, 340, 230));
    QTest::newRow("corner button") << QRegion(373, 2, 20, 20);
    // Uneven offsets and sizes, so that a buffer placed slightly off would shift the rounded
    // corner.
    QTest::newRow("a corner") << QRegion(3, 5, 61, 77);
    // One pixel wide, and it crosses the band's blended lower rim as well as the outline and the
    // line.
    QTest::newRow("a column") << QRegion(200, 2, 1, 290);
}

void TestStretchTable::shapesThroughBuffersAsDrawnDirectly()
{
    QFETCH(QRegion, region);
    Shapes shapes;
    shapes.resize(400, 300);
    auto picture = [&] {
        QImage image(shapes.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The region passed here is the one paintEvent() receives; the rest of the picture stays
        // transparent.
        shapes.render(&image, QPoint(), region, QWidget::RenderFlags());
        return image;
    };
    const QImage direct = picture();
    // The same widget paints both pictures; only this switch lies between them.
    shapes.buffered = true;
    QCOMPARE(picture(), direct);
}

KT_TEST(TestStretchTable)
#include "TestStretchTable.moc"
