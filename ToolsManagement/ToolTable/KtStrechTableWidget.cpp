/*
 * A table whose cells are edited, formatted, merged, shaded, copied and painted by its own code. A
 * double click opens an editor in the cell and shows the toolbar; a later press on a cell starts a
 * short timer whose slot writes the text back and hides the toolbar. m_editItem is the cell last
 * worked on and m_lineEditItem the one holding a plain editor; both must be let go before their
 * item is deleted. Merges exist twice, as spans of the view and as records keyed by item address,
 * and the records are read again after rows or columns change.
 */
#include "KtStrechTableWidget.h"

#include "BufferedPaint.h"
#include "KtFoucsLineEdit.h"
#include "KtStrechCellControl.h"
#include "KtStrechTableWidgetItem.h"
#include "KtTableToolbar.h"
#include "KtTables.h"
#include "TableCellDelegate.h"
#include "TableGrid.h"
#include "TableLog.h"

#include "platform/ProgramWindows.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVector>

#include <memory>
#include <utility>

namespace {

constexpr int kLeftAlignment = Qt::AlignLeft | Qt::AlignVCenter;        // 129
constexpr int kRightAlignment = Qt::AlignRight | Qt::AlignVCenter;      // 130
constexpr int kCentreAlignment = Qt::AlignHCenter | Qt::AlignVCenter;   // 132

QFont fontOf(const QTableWidgetItem* item)
{
    const QVariant font = item->data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : QFont();
}

QColor colourOf(const QTableWidgetItem* item, int role)
{
    const QVariant colour = item->data(role);
    return colour.isValid() ? colour.value<QColor>() : QColor();
}

// An invalid colour means that this one stays as it is, which lets the colour slots change one of
// the two. A null editor, or one of another class, fails the cast and is passed over.
void colourEditor(QLineEdit* editor, const QColor& text, const QColor& background)
{
    auto* line = qobject_cast<KtFoucsLineEdit*>(editor);
    if (!line)
        return;
    if (text.isValid())
        line->setTextColor(text);
    if (background.isValid())
        line->setBackgroundColor(background);
}

} // namespace

KtStrechTableWidget::KtStrechTableWidget(int rows, int columns, const TableEnvironment& environment,
                                         QWidget* parent)
    : QTableWidget(rows, columns, parent)
    , m_environment(environment)
    , m_toolbarParent(parent)
    , m_cellControl(new KtStrechCellControl(environment.rule, this))
{
    // Stays a child widget of its window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_cellControl->setTableWidget(this);
    setItemDelegate(new TableCellDelegate(this));
    // The view's grid lines are drawn a pixel at a time; paintEvent draws the same ones as rectangles.
    setGridStyle(Qt::NoPen);
    initTable(rows, columns);
    createContextMenu();
    connect(m_cellControl, &KtStrechCellControl::on_cellResize_signal, this, &KtStrechTableWidget::on_cellResize_slot);
    viewport()->installEventFilter(this);
    updateViewportBackground();
}

KtStrechTableWidget::~KtStrechTableWidget()
{
    delete m_cellControl;
    m_mergeRecords.clear();
    // The three menus are made without a parent, and an action does not own the submenu set on it,
    // so each is deleted by itself. The actions are children of their menus and go with them.
    delete m_menu;
    delete m_rowMenu;
    delete m_columnMenu;
    // Without a parent widget nobody else owns the toolbar.
    if (m_toolbar && !m_toolbar->parent())
        delete m_toolbar;
}

KtTableToolbar* KtStrechTableWidget::toolbar() const
{
    if (!m_toolbar)
        const_cast<KtStrechTableWidget*>(this)->makeToolbar();
    return m_toolbar;
}

// Makes an item from a prepared one, which is built again when the wanted point size changes: a
// single factor of 1.5 asks for 20 points, a factor of 1 for 10. The caller owns the result until
// setItem hands it to the table.
QTableWidgetItem* KtStrechTableWidget::createDefaultItem() const
{
    const int points = m_environment.rule.factors().single > 1.0f ? 20 : 10;
    if (m_defaultFontPoints != points) {
        m_defaultItem = std::make_unique<QTableWidgetItem>();
        m_defaultItem->setData(Qt::FontRole, QFont(QStringLiteral("Arial"), points, QFont::Normal, false));
        m_defaultItem->setData(Qt::ForegroundRole, QColor(Qt::black));
        m_defaultFontPoints = points;
    }
    // A copy shares the first item's values until it is changed itself.
    return new QTableWidgetItem(*m_defaultItem);
}

void KtStrechTableWidget::initTable(int rows, int columns)
{
    const Vorin::Common::ScreenRule& rule = m_environment.rule;
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(rule.width(100));
    verticalHeader()->setDefaultSectionSize(rule.height(30));
    // The last column and row stretch to fill the widget, so a change to one section must come
    // with the same change to the widget's size; otherwise the last section takes up the
    // difference.
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // Nothing shows the cells yet: the model's change signal for each new item (thousands on a
        // large table) would only have the view and its headers look at a cell not shown.
        const QSignalBlocker quiet(model());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                setItem(row, column, createDefaultItem());
    }
    // Each cell counts for 100 by 30 design pixels, so 3 rows and 4 columns give 400 by 90 at a
    // factor of 1, both as the minimum and as the first size.
    setMinimumHeight(rule.height(rows * 30));
    setMinimumWidth(rule.width(100 * columns));
    resize(rule.width(100 * columns), rule.height(30 * rows));
    connect(this, &QTableWidget::cellPressed, this, &KtStrechTableWidget::on_cellPressed_slot);
    connect(this, &QTableWidget::cellDoubleClicked, this, &KtStrechTableWidget::on_cellDoubleClick_slot);
    m_pressTimer = new QTimer(this);
    m_pressTimer->setInterval(50);
    connect(m_pressTimer, &QTimer::timeout, this, &KtStrechTableWidget::on_timeout_slot);
}

// The key is the item's address and serves for lookup alone. A record already under it is kept, so
// whoever wants to replace one must remove it first, as mergeCells and rereadMergeRecords do.
void KtStrechTableWidget::addMergeRecord(QTableWidgetItem* anchor, int row, int column, int rowSpan, int columnSpan)
{
    const auto key = reinterpret_cast<quintptr>(anchor);
    if (m_mergeRecords.contains(key))
        return;
    m_mergeRecords.insert(key, MergeRecord{row, column, rowSpan, columnSpan});
}

// The dragged section has already changed by delta; the table now changes by the same amount, so
// the stretched last section keeps its size. A column widened by 5 in a table 600 wide makes it
// 605. The signal carries 2 here and 1 after rows or columns are inserted or deleted.
void KtStrechTableWidget::on_cellResize_slot(bool row, int delta)
{
    if (row)
        resize(width(), height() + delta);
    else
        resize(width() + delta, height());
    emit on_resizeTable_signal(2);
}

// A cell holds one widget, either a shade or a plain editor. The cast tells them apart, so the
// result is null both for an empty cell and for one being edited without a shade.
KtStrechTableWidgetItem* KtStrechTableWidget::shadeAt(int row, int column) const
{
    return qobject_cast<KtStrechTableWidgetItem*>(cellWidget(row, column));
}

// The shade gets no parent because setCellWidget hands it to the view, which also drops whatever
// widget the cell held before. Its finish signal leads to the same slot as the press timer, so
// both ways of ending an edit write the text back alike.
KtStrechTableWidgetItem* KtStrechTableWidget::addShade(int row, int column, const QString& text)
{
    auto* shade = new KtStrechTableWidgetItem(m_environment.rule, text, nullptr);
    setCellWidget(row, column, shade);
    connect(shade, &KtStrechTableWidgetItem::on_editFinish_signal, this, &KtStrechTableWidget::on_timeout_slot);
    return shade;
}

void KtStrechTableWidget::removeShade(int row, int column)
{
    if (shadeAt(row, column))
        removeCellWidget(row, column);
}

// Gives the editor of the current cell. For a shaded cell that is the shade's own line edit,
// whether it is being used or not, so formatting reaches it even between edits; for a plain cell
// it is null unless an editor is open there.
QLineEdit* KtStrechTableWidget::currentEditor() const
{
    const QTableWidgetItem* current = currentItem();
    if (!current)
        return nullptr;
    if (KtStrechTableWidgetItem* shade = shadeAt(current->row(), current->column()))
        return shade->lineEdit();
    return qobject_cast<KtFoucsLineEdit*>(cellWidget(current->row(), current->column()));
}

void KtStrechTableWidget::showToolbar(bool show)
{
    if (!show) {
        // A toolbar never made has nothing to hide.
        if (m_toolbar) {
            m_toolbar->hideColorPanel(0);
            m_toolbar->hide();
        }
        return;
    }
    toolbar();
    const Vorin::Common::ScreenRule& rule = m_environment.rule;
    const QPoint p = mapToGlobal(pos());
    m_toolbar->move(int(p.x() - rule.widthF(40)), int(p.y() - rule.heightF(80)));
    m_toolbar->raise();
    m_toolbar->setVisible(true);
    const QTableWidgetItem* current = currentItem();
    if (!current)
        return;
    // The toolbar is filled from the current cell, so its buttons start from the cell's own
    // format. Without a current cell it keeps what it showed last. Any weight above normal counts
    // as bold and any style but normal as italic, the same tests by which the toggling slots
    // choose their direction.
    const QFont font = fontOf(current);
    m_toolbar->setForegroundColor(colourOf(current, Qt::ForegroundRole));
    m_toolbar->setBackgroundColor(colourOf(current, Qt::BackgroundRole));
    m_toolbar->setFormatState(font.weight() > QFont::Normal, font.style() != QFont::StyleNormal, font.underline(),
                              current->data(Qt::TextAlignmentRole).toInt());
    m_toolbar->setFontFamilyAndSize(font.family(), font.pointSizeF());
}

void KtStrechTableWidget::closeToolbar()
{
    if (!m_toolbar)
        return;
    m_toolbar->hideColorPanel(1);
    m_toolbar->close();
}

void KtStrechTableWidget::finishEditing()
{
    on_timeout_slot();
}

void KtStrechTableWidget::on_cellDoubleClick_slot(int row, int column)
{
    showToolbar(true);
    // The first press of the double click started the timer. If it were still running, its next
    // tick would end the edit that is about to begin.
    m_pressTimer->stop();
    m_editItem = item(row, column);
    if (!m_editItem)
        return;
    if (KtStrechTableWidgetItem* shade = shadeAt(row, column)) {
        shade->setEditing(true, m_editItem->text());
    } else {
        auto* editor = new KtFoucsLineEdit;
        if (m_environment.standardEditorMenu)
            editor->setContextMenuPolicy(Qt::DefaultContextMenu);
        editor->setText(m_editItem->text());
        setCellWidget(row, column, editor);
        // Marks that a plain editor is open, which is what makes on_timeout_slot take it down
        // again. A shaded cell needs no mark: there the visibility of the shade's editor tells.
        m_lineEditItem = m_editItem;
        // The view focuses a new cell widget only on its own double click; a call from elsewhere
        // (the board's touch handling) gets the same.
        editor->setFocus();
    }
    // Looked up through the current item and not through row and column, so the font and colours
    // reach the new editor when the cell being edited is also the current one.
    QLineEdit* editor = currentEditor();
    if (!editor)
        return;
    editor->setFont(fontOf(m_editItem));
    colourEditor(editor, colourOf(m_editItem, Qt::ForegroundRole), colourOf(m_editItem, Qt::BackgroundRole));
}

void KtStrechTableWidget::on_cellPressed_slot(int, int)
{
    // Starting a running timer begins its 50 ms again, so quick presses lead to one call of the
    // slot, after the last of them.
    m_pressTimer->start();
}

// Ends the edit in progress, if there is one: the editor's text goes into the item, the editor is
// put away and the toolbar hidden. It is reached from the timer, from a shade's finish signal,
// from finishEditing and before a row or column with the edited cell is deleted. With no edit open
// it does no more than stop the timer.
void KtStrechTableWidget::on_timeout_slot()
{
    // The timer repeats, so without this the slot would run again every 50 ms after a single
    // press.
    m_pressTimer->stop();
    // A shade's edit ends here whenever its editor is shown, also without a plain-cell edit:
    // otherwise its text would never reach the cell and the toolbar would stay up.
    KtStrechTableWidgetItem* shade = m_editItem ? shadeAt(m_editItem->row(), m_editItem->column()) : nullptr;
    if (shade && (m_lineEditItem || shade->lineEdit()->isVisible())) {
        // A pressed shade uses up this call: the mark is cleared and the edit stays open, and the
        // next call commits the text.
        if (shade->isPressed()) {
            shade->setPressed(false);
            return;
        }
        m_editItem->setText(shade->lineEdit()->text());
        shade->setEditing(false, QString());
        showToolbar(false);
        return;
    }
    if (!m_lineEditItem)
        return;
    // The position is asked from the item and not remembered from the double click, so it is still
    // right after rows or columns were inserted before the cell.
    const int row = m_lineEditItem->row();
    const int column = m_lineEditItem->column();
    auto* editor = qobject_cast<KtFoucsLineEdit*>(cellWidget(row, column));
    if (editor)
        m_lineEditItem->setText(editor->text());
    m_lineEditItem = nullptr;
    if (editor) {
        // removeCellWidget deletes the widget later; the editor goes now.
        setIndexWidget(model()->index(row, column), nullptr);
    }
    showToolbar(false);
}

// Shared way of the font slots: the current item's font is copied, changed by the function given
// and stored back, and an open editor gets the same font so that it matches the cell. The click at
// the end returns the focus that the toolbar took. Without a current item nothing is stored.
void KtStrechTableWidget::changeFont(const std::function<void(QFont&)>& change)
{
    if (QTableWidgetItem* current = currentItem()) {
        QFont font = fontOf(current);
        change(font);
        current->setData(Qt::FontRole, font);
        // This takes away the highlight but leaves the cell current, so the next toolbar button
        // still acts on the same cell.
        current->setSelected(false);
        if (QLineEdit* editor = currentEditor())
            editor->setFont(font);
    }
    on_KeyboardClick_slot();
}

void KtStrechTableWidget::changeAlignment(int alignment)
{
    if (QTableWidgetItem* current = currentItem()) {
        // The value replaces the whole role, so it must hold the vertical part too, as the three
        // constants do: 129 is left (1) plus vertical centre (128).
        current->setData(Qt::TextAlignmentRole, alignment);
        current->setSelected(false);
        if (QLineEdit* editor = currentEditor())
            editor->setAlignment(Qt::Alignment(alignment));
    }
    on_KeyboardClick_slot();
}

void KtStrechTableWidget::on_foregroundColor_slot(QColor colour)
{
    if (QTableWidgetItem* current = currentItem()) {
        current->setData(Qt::ForegroundRole, colour);
        current->setSelected(false);
        colourEditor(currentEditor(), colour, QColor());
    }
    on_KeyboardClick_slot();
}

void KtStrechTableWidget::on_backgroundColor_slot(QColor colour)
{
    if (QTableWidgetItem* current = currentItem()) {
        current->setData(Qt::BackgroundRole, colour);
        current->setSelected(false);
        colourEditor(currentEditor(), QColor(), colour);
    }
    on_KeyboardClick_slot();
}

void KtStrechTableWidget::on_textFont_slot(QString family)
{
    changeFont([&family](QFont& font) { font.setFamily(family); });
}

void KtStrechTableWidget::on_textSize_slot(qreal size)
{
    changeFont([size](QFont& font) { font.setPointSizeF(size); });
}

void KtStrechTableWidget::on_Alignleft_slot()
{
    changeAlignment(kLeftAlignment);
}

void KtStrechTableWidget::on_AlignRight_slot()
{
    changeAlignment(kRightAlignment);
}

void KtStrechTableWidget::on_AlignCenter_slot()
{
    changeAlignment(kCentreAlignment);
}

void KtStrechTableWidget::on_textBold_slot()
{
    // Any weight heavier than normal, demi-bold included, goes back to normal; normal and lighter
    // become bold.
    changeFont([](QFont& font) { font.setWeight(font.weight() <= QFont::Normal ? QFont::Bold : QFont::Normal); });
}

void KtStrechTableWidget::on_textItalic_slot()
{
    changeFont([](QFont& font) {
        font.setStyle(font.style() == QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
    });
}

void KtStrechTableWidget::on_textUnderline_slot()
{
    changeFont([](QFont& font) { font.setUnderline(!font.underline()); });
}

// Removes a character, or the selected text, in the editor alone. The item keeps its old text
// until the edit ends and on_timeout_slot writes the new one.
void KtStrechTableWidget::on_deleteText_slot()
{
    if (currentItem()) {
        if (QLineEdit* editor = currentEditor())
            editor->backspace();
    }
    on_KeyboardClick_slot();
}

// Gives the focus back to the plain editor after a toolbar button was used, by a click sent at the
// editor's right edge. The pointer's place is read before it is moved, so that it can be put back
// afterwards. A shaded cell or one without an editor fails the cast, and the pointer stays where
// it is.
void KtStrechTableWidget::on_KeyboardClick_slot()
{
    Platform::IProgramWindows& pointer = Platform::programWindows();
    const QPoint back = pointer.pointerPosition();
    if (!m_editItem)
        return;
    auto* editor = qobject_cast<KtFoucsLineEdit*>(cellWidget(m_editItem->row(), m_editItem->column()));
    if (!editor)
        return;
    const QPoint p = mapToGlobal(editor->pos());
    pointer.movePointer(QPoint(p.x() + editor->width(), int(p.y() + m_environment.rule.heightF(20))));
    const bool clicked = pointer.leftClick();
    pointer.movePointer(back);
    if (!clicked) {
        // Static, so the message appears once in a run, however many tables and clicks there are.
        static bool told = false;
        if (!std::exchange(told, true))
            qCInfo(lcTable) << "No click can be sent: cell editors take the focus directly";
        editor->activateWindow();
        editor->setFocus();
    }
}

// Builds one menu that serves all cells. The actions kept in members are those whose text or state
// prepareContextMenu sets before the menu is shown; the others stay as they are made here.
void KtStrechTableWidget::createContextMenu()
{
    m_menu = new QMenu;
    m_mergeAction = new QAction(tr("Merge cells"), m_menu);
    auto* insertRow = new QAction(tr("Insert row"), m_menu);
    auto* deleteRow = new QAction(tr("Delete row"), m_menu);
    auto* insertColumn = new QAction(tr("Insert column"), m_menu);
    auto* deleteColumn = new QAction(tr("Delete column"), m_menu);
    m_copyAction = new QAction(tr("Copy"), m_menu);
    m_addShadeAction = new QAction(tr("Add cell shade"), m_menu);
    m_removeShadeAction = new QAction(tr("Remove cell shade"), m_menu);
    m_rowMenu = new QMenu;
    QAction* above = m_rowMenu->addAction(tr("Insert above the row"));
    QAction* below = m_rowMenu->addAction(tr("Insert below the row"));
    insertRow->setMenu(m_rowMenu);
    m_columnMenu = new QMenu;
    QAction* left = m_columnMenu->addAction(tr("Insert on the left"));
    QAction* right = m_columnMenu->addAction(tr("Insert on the right"));
    insertColumn->setMenu(m_columnMenu);
    m_menu->addActions({m_mergeAction, insertRow, deleteRow, insertColumn, deleteColumn});
    m_menu->addSeparator();
    m_menu->addActions({m_copyAction, m_addShadeAction, m_removeShadeAction});
    connect(m_addShadeAction, &QAction::triggered, this, &KtStrechTableWidget::on_setItemMask_slot);
    connect(m_removeShadeAction, &QAction::triggered, this, &KtStrechTableWidget::on_cancelItemMask_slot);
    connect(m_mergeAction, &QAction::triggered, this, &KtStrechTableWidget::on_mergeCell_slot);
    connect(above, &QAction::triggered, this, &KtStrechTableWidget::on_insertRowTop_slot);
    connect(below, &QAction::triggered, this, &KtStrechTableWidget::on_insertRowBottom_slot);
    connect(left, &QAction::triggered, this, &KtStrechTableWidget::on_insertColLeft_slot);
    connect(right, &QAction::triggered, this, &KtStrechTableWidget::on_insertColRight_slot);
    connect(deleteRow, &QAction::triggered, this, &KtStrechTableWidget::on_deleteRow_slot);
    connect(deleteColumn, &QAction::triggered, this, &KtStrechTableWidget::on_deleteColumn_slot);
    connect(m_copyAction, &QAction::triggered, this, &KtStrechTableWidget::on_copyTable_slot);
}

// Must run once per table, since a second call would replace the pointer to the first toolbar;
// toolbar() sees to that by calling it while there is none. Signals are wired to slots of this
// table, which act on its current cell.
void KtStrechTableWidget::makeToolbar()
{
    // A window of its own, owned by the table's window and shown while a cell is edited.
    m_toolbar = new KtTableToolbar(m_environment, m_toolbarParent);
    m_toolbar->hide();
    connect(m_toolbar, &KtTableToolbar::on_foregroundColor_signal, this, &KtStrechTableWidget::on_foregroundColor_slot);
    connect(m_toolbar, &KtTableToolbar::on_backgroundColor_signal, this, &KtStrechTableWidget::on_backgroundColor_slot);
    connect(m_toolbar, &KtTableToolbar::on_textFont_signal, this, &KtStrechTableWidget::on_textFont_slot);
    connect(m_toolbar, &KtTableToolbar::on_textSize_signal, this, &KtStrechTableWidget::on_textSize_slot);
    connect(m_toolbar, &KtTableToolbar::on_Alignleft_signal, this, &KtStrechTableWidget::on_Alignleft_slot);
    connect(m_toolbar, &KtTableToolbar::on_AlignRight_signal, this, &KtStrechTableWidget::on_AlignRight_slot);
    connect(m_toolbar, &KtTableToolbar::on_AlignCenter_signal, this, &KtStrechTableWidget::on_AlignCenter_slot);
    connect(m_toolbar, &KtTableToolbar::on_textBold_signal, this, &KtStrechTableWidget::on_textBold_slot);
    connect(m_toolbar, &KtTableToolbar::on_textItalic_signal, this, &KtStrechTableWidget::on_textItalic_slot);
    connect(m_toolbar, &KtTableToolbar::on_textUnderline_signal, this, &KtStrechTableWidget::on_textUnderline_slot);
    connect(m_toolbar, &KtTableToolbar::on_deleteText_signal, this, &KtStrechTableWidget::on_deleteText_slot);
    connect(m_toolbar, &KtTableToolbar::on_KeyboardClick_signal, this, &KtStrechTableWidget::on_KeyboardClick_slot);
}

// Spans from the top left of the first selected range to the bottom right of the last, which for a
// single range is the range itself: rows 1 to 2 and columns 3 to 4 give x 3, y 1, width 2, height
// 2. Without a selection the rectangle is empty, and callers must test for that.
QRect KtStrechTableWidget::selectedBlock() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {};
    const QTableWidgetSelectionRange& first = ranges.first();
    const QTableWidgetSelectionRange& last = ranges.last();
    // x is the column, y the row.
    return QRect(QPoint(first.leftColumn(), first.topRow()), QPoint(last.rightColumn(), last.bottomRow()));
}

// Sets the menu up for the cell under the pointer. Several selected cells offer a merge, unless
// they have exactly the size of that cell's record: a record of 2 rows by 3 columns with 2 by 3
// selected offers to cancel, with 2 by 4 selected to merge. A single cell can cancel its merge if
// it has a record. The result is false without a cell, and then no menu appears.
bool KtStrechTableWidget::prepareContextMenu(QTableWidgetItem* under)
{
    // unmergeCells later takes the cell from here, so this must be set before the menu runs.
    m_editItem = under;
    if (!under)
        return false;
    const QRect block = selectedBlock();
    const auto record = m_mergeRecords.constFind(reinterpret_cast<quintptr>(under));
    const bool hasRecord = record != m_mergeRecords.constEnd();
    bool closingRule = true;
    if (!block.isEmpty() && (block.height() > 1 || block.width() > 1)) {
        m_mergeAction->setEnabled(true);
        if (hasRecord && block.height() == record->rowSpan && block.width() == record->columnSpan) {
            m_mergeAction->setText(tr("Cancel to merge"));
        } else {
            m_mergeAction->setText(tr("Merge cells"));
            m_copyAction->setEnabled(true);
            m_addShadeAction->setEnabled(true);
            m_removeShadeAction->setEnabled(true);
            closingRule = false;
        }
    } else if (!hasRecord) {
        m_mergeAction->setEnabled(false);
    } else {
        m_mergeAction->setText(tr("Cancel to merge"));
    }
    // With a single cell or a whole merged block, copying is off and just one of the two shade
    // actions is on, depending on whether the cell has a shade now.
    if (closingRule) {
        m_copyAction->setEnabled(false);
        const bool shaded = shadeAt(under->row(), under->column()) != nullptr;
        m_addShadeAction->setEnabled(!shaded);
        m_removeShadeAction->setEnabled(shaded);
    }
    return true;
}

void KtStrechTableWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!prepareContextMenu(itemAt(event->pos()))) {
        event->ignore();
        return;
    }
    m_menu->exec(event->globalPos());
    event->accept();
}

void KtStrechTableWidget::on_mergeCell_slot()
{
    // The action's text doubles as its state: prepareContextMenu writes it and this compares it,
    // so the wording must stay the same in both places.
    if (m_mergeAction->text() == tr("Merge cells"))
        mergeCells();
    else
        unmergeCells();
}

// Joins the selected cells into one span. Shades inside the block are removed and, if there was
// one, a single new shade is laid on the top-left cell, the anchor. The covered items keep their
// text and format, which show again when the merge is cancelled.
void KtStrechTableWidget::mergeCells()
{
    const QRect block = selectedBlock();
    if (block.isEmpty())
        return;
    setSpan(block.top(), block.left(), block.height(), block.width());
    bool shadeFound = false;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            if (shadeAt(row, column)) {
                removeShade(row, column);
                shadeFound = true;
            }
            if (QTableWidgetItem* cell = item(row, column))
                m_mergeRecords.remove(reinterpret_cast<quintptr>(cell));
        }
    }
    QTableWidgetItem* anchor = item(block.top(), block.left());
    if (shadeFound)
        addShade(block.top(), block.left(), anchor ? anchor->text() : QString());
    if (anchor)
        addMergeRecord(anchor, block.top(), block.left(), block.height(), block.width());
    executeDelayedItemsLayout();
}

void KtStrechTableWidget::unmergeCells()
{
    const auto record = m_mergeRecords.find(reinterpret_cast<quintptr>(m_editItem));
    if (!m_editItem || record == m_mergeRecords.end())
        return;
    // The shade is removed while the record can still be read; after the erase the iterator is no
    // longer valid.
    removeShade(record->row, record->column);
    m_mergeRecords.erase(record);
    // This drops the spans of all merges, so those still on record are set again one by one.
    clearSpans();
    for (const MergeRecord& other : qAsConst(m_mergeRecords))
        setSpan(other.row, other.column, other.rowSpan, other.columnSpan);
    executeDelayedItemsLayout();
}

void KtStrechTableWidget::setMinimumFromCounts()
{
    setMinimumWidth(int(m_environment.rule.widthF(100) * columnCount()));
    setMinimumHeight(int(m_environment.rule.heightF(30) * rowCount()));
}

// Adds a row of default items and lets the table grow by one default row height. Items are needed
// at once, because menus, merges and shades work on items and pass over a cell that has none.
// Merge records are read again before the signal goes out, so its receivers find the new size and
// the new records together.
void KtStrechTableWidget::insertRow(int row)
{
    QTableWidget::insertRow(row);
    for (int column = 0; column < columnCount(); ++column)
        setItem(row, column, createDefaultItem());
    resize(width(), int(height() + m_environment.rule.heightF(30)));
    setMinimumFromCounts();
    rereadMergeRecords();
    emit on_resizeTable_signal(1);
    // The view would lay its rows out on a zero timer, after the paint of the change, and paint
    // the whole table again; laid out now, one paint shows both. So after every change of shape.
    executeDelayedItemsLayout();
}

void KtStrechTableWidget::insertColumn(int column)
{
    QTableWidget::insertColumn(column);
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, column, createDefaultItem());
    resize(int(width() + m_environment.rule.widthF(100)), height());
    setMinimumFromCounts();
    rereadMergeRecords();
    emit on_resizeTable_signal(1);
    executeDelayedItemsLayout();
}

void KtStrechTableWidget::on_insertRowTop_slot()
{
    // Without a current cell currentRow() is -1; the new row then becomes the first one. Inserting
    // below gives the same place, as -1 + 1 is 0.
    insertRow(qMax(0, currentRow()));
}

void KtStrechTableWidget::on_insertRowBottom_slot()
{
    insertRow(currentRow() + 1);
}

void KtStrechTableWidget::on_insertColLeft_slot()
{
    insertColumn(qMax(0, currentColumn()));
}

void KtStrechTableWidget::on_insertColRight_slot()
{
    insertColumn(currentColumn() + 1);
}

// Ends an edit in the row (or column, when row is false) about to be deleted. The removal deletes
// the items in it, and the two pointers would then point to freed memory. They are cleared here as
// well, since on_timeout_slot leaves m_editItem set and can return early for a pressed shade.
void KtStrechTableWidget::leaveEditOn(bool row, int index)
{
    const auto on = [row, index](const QTableWidgetItem* cell) {
        return cell && (row ? cell->row() : cell->column()) == index;
    };
    if (on(m_lineEditItem) || on(m_editItem)) {
        on_timeout_slot();
        m_editItem = nullptr;
        m_lineEditItem = nullptr;
    }
}

// Deletes the current row unless it is the last one left. The edit is ended and the row's height
// read first, as both need the row to exist.
void KtStrechTableWidget::on_deleteRow_slot()
{
    const int row = currentRow();
    if (rowCount() <= 1 || row < 0)
        return;
    leaveEditOn(true, row);
    const int removed = rowHeight(row);
    removeRow(row);
    // The minimum must come down before the resize, which cannot go below it: three rows of 30
    // have a minimum of 90, which becomes 60 and lets the height shrink to 60.
    setMinimumFromCounts();
    resize(width(), height() - removed);
    rereadMergeRecords();
    emit on_resizeTable_signal(1);
    executeDelayedItemsLayout();
}

// Takes the same steps as on_deleteRow_slot in the same order, with the width in place of the
// height.
void KtStrechTableWidget::on_deleteColumn_slot()
{
    const int column = currentColumn();
    if (columnCount() <= 1 || column < 0)
        return;
    leaveEditOn(false, column);
    const int removed = columnWidth(column);
    removeColumn(column);
    setMinimumFromCounts();
    resize(width() - removed, height());
    rereadMergeRecords();
    emit on_resizeTable_signal(1);
    executeDelayedItemsLayout();
}

void KtStrechTableWidget::rereadMergeRecords()
{
    // The view moves, grows and shrinks its spans with the rows and columns; the records follow
    // them, each keyed by the item now at its span's top-left.
    m_mergeRecords.clear();
    // One flag per cell, row after row: with 4 columns, row 1 and column 2 is flag 6. The view
    // gives the span's size for every cell within it, so without the flags each covered cell would
    // get a record of its own. Going row by row, the first cell met of a span is its top left.
    QVector<bool> covered(rowCount() * columnCount(), false);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (covered[row * columnCount() + column])
                continue;
            const int rows = rowSpan(row, column);
            const int columns = columnSpan(row, column);
            if (rows <= 1 && columns <= 1)
                continue;
            for (int r = row; r < qMin(rowCount(), row + rows); ++r)
                for (int c = column; c < qMin(columnCount(), column + columns); ++c)
                    covered[r * columnCount() + c] = true;
            if (QTableWidgetItem* anchor = item(row, column))
                addMergeRecord(anchor, row, column, rows, columns);
        }
    }
}

// Lays a shade on each selected cell that has none, but a single one on a merged block. The
// block's anchor comes first in this order and enters the items it covers, itself included, into
// the set, and those are then skipped. A selection of 3 by 3 with a 2 by 2 merge in its corner
// thus gets 6 shades: one for the merge and 5 for the rest.
void KtStrechTableWidget::on_setItemMask_slot()
{
    const QRect block = selectedBlock();
    QSet<const QTableWidgetItem*> coveredItems;
    for (int row = block.top(); row <= block.bottom() && !block.isEmpty(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (!cell)
                continue;
            const auto record = m_mergeRecords.constFind(reinterpret_cast<quintptr>(cell));
            if (record != m_mergeRecords.constEnd()) {
                for (int r = record->row; r < record->row + record->rowSpan; ++r)
                    for (int c = record->column; c < record->column + record->columnSpan; ++c)
                        coveredItems.insert(item(r, c));
                if (!shadeAt(row, column))
                    addShade(row, column, cell->text());
            } else if (!coveredItems.contains(cell) && !shadeAt(row, column)) {
                addShade(row, column, cell->text());
            }
        }
    }
}

void KtStrechTableWidget::on_cancelItemMask_slot()
{
    const QRect block = selectedBlock();
    for (int row = block.top(); row <= block.bottom() && !block.isEmpty(); ++row)
        for (int column = block.left(); column <= block.right(); ++column)
            removeShade(row, column);
}

// Opens a new table window with the selected block, using the options and the parent of this
// table's own window. The cells travel as records, with their merge and shade mode. Nothing
// happens without a selection or when the parent is not a KtTables.
void KtStrechTableWidget::on_copyTable_slot()
{
    const QRect block = selectedBlock();
    auto* source = qobject_cast<KtTables*>(parentWidget());
    if (block.isEmpty() || !source)
        return;
    auto* copy = new KtTables(block.height(), block.width(), source->options(), source->parentWidget());
    // A copy without a parent has no owner to delete it; with this option it deletes itself when
    // closed.
    if (source->options().deleteParentlessCopies && !copy->parentWidget())
        copy->setAttribute(Qt::WA_DeleteOnClose);
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            if (!cell)
                continue;
            CellRecord record;
            // Places are counted from the block's corner: for a block starting at row 2 and column
            // 1, the cell at row 3 and column 2 becomes (1, 1). The merge below is shifted
            // likewise, on the record's own copy, so this table's record stays as it is.
            record.row = row - block.top();
            record.column = column - block.left();
            record.alignment = cell->data(Qt::TextAlignmentRole).toInt();
            record.font = fontOf(cell);
            record.foreground = colourOf(cell, Qt::ForegroundRole);
            record.background = colourOf(cell, Qt::BackgroundRole);
            record.text = cell->text();
            const KtStrechTableWidgetItem* shade = shadeAt(row, column);
            record.maskMode = shade ? shade->maskMode() : 0;
            const auto merge = m_mergeRecords.constFind(reinterpret_cast<quintptr>(cell));
            const bool hasMerge = merge != m_mergeRecords.constEnd();
            if (hasMerge) {
                record.merge = *merge;
                record.merge.row -= block.top();
                record.merge.column -= block.left();
            }
            copy->pasteCell(record, hasMerge);
        }
    }
    copy->move(KtTables::copyPlace(*source, copy->size(), m_environment.rule));
    copy->show();
}

// The constructor makes the table a filter of its own viewport. Returning true stops the
// viewport's focus-out here; other events go the usual way.
bool KtStrechTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::FocusOut)
        return true;
    return QTableWidget::eventFilter(watched, event);
}

void KtStrechTableWidget::keyPressEvent(QKeyEvent* event)
{
    // Return in a cell editor arrives here too: the editor passes it on after returnPressed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_toolbar)
        m_toolbar->hide();
    // Every other key is dropped: no cursor movement, no built-in item editor.
}

bool KtStrechTableWidget::viewportEvent(QEvent* event)
{
    // Border dragging comes first: an event used there reaches neither the hover tracking below
    // nor the base class, so a press on a border selects nothing.
    if (m_cellControl->handleViewportEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // The base view keeps its hovered cell to itself, so it is followed here for paintEvent,
        // which hands it to the cell painting. The event still goes on to the base class.
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->pos());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QTableWidget::viewportEvent(event);
}

void KtStrechTableWidget::updateViewportBackground()
{
    // A large table's viewport is millions of pixels; a selected block (a merge leaves one) covers
    // its background with the highlight, so the background is painted with the cells, around the
    // block. Only a plain opaque colour is painted so, the viewport then counting as opaque as before.
    QWidget* port = viewport();
    const QBrush background = port->palette().brush(port->backgroundRole());
    const bool opaque = background.style() == Qt::SolidPattern && background.color().alpha() == 255
        && !port->testAttribute(Qt::WA_StyledBackground);
    // The two settings belong together: an opaque viewport promises to paint all its pixels, so
    // filling it beforehand would be wasted. paintEvent reads the attribute to learn that the
    // background is its task. A background with an alpha of 128, for example, keeps the automatic
    // filling.
    port->setAutoFillBackground(!opaque);
    port->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void KtStrechTableWidget::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        updateViewportBackground();
}

// Paints the cells first and the grid lines over them. With an opaque viewport
// TableGrid::paintCells is tried; if it declines, the background is filled here and the base class
// draws the cells. Otherwise the base class does so on a background already filled. What
// paintCells reports in columnLinesDrawn is passed on to the grid painting.
void KtStrechTableWidget::paintEvent(QPaintEvent* event)
{
    const QStyleOptionViewItem option = viewOptions();
    // The constructor turned the view's own lines off by this pen style. With any other style the
    // base class is left to draw them and this method returns before the grid.
    const bool ownGrid = showGrid() && gridStyle() == Qt::NoPen;
    const QColor colour = ownGrid
        ? QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)))
        : QColor();
    QRegion columnLinesDrawn;
    QWidget* port = viewport();
    if (port->testAttribute(Qt::WA_OpaquePaintEvent)) {
        const QBrush background = port->palette().brush(port->backgroundRole());
        bool painted = false;
        {
            // The inner block ends this painter before the base class opens its own, since a
            // widget can have one active painter at a time.
            QPainter painter(port);
            painted = TableGrid::paintCells(*this, painter, event->region(), dirtyRegionOffset(), option, m_hover,
                                            background, colour, &columnLinesDrawn);
            if (!painted) {
                for (const QRect& rect : event->region())
                    painter.fillRect(rect, background);
            }
        }
        if (!painted)
            QTableWidget::paintEvent(event);
    } else {
        QTableWidget::paintEvent(event);
    }
    if (!ownGrid)
        return;
    QPainter painter(viewport());
    TableGrid::paint(*this, painter, event->region(), dirtyRegionOffset(), colour, columnLinesDrawn);
}

bool KtStrechTableWidget::event(QEvent* event)
{
    // With scroll bars the base class also paints the corner between them.
    if (event->type() != QEvent::Paint || horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
        || verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return QTableWidget::event(event);
    // What the base classes do with the table's own paint event: the layout still pending, then
    // the frame, here through buffers: its outline is a line of single pixels around the whole
    // table, thousands of them on a large one.
    executeDelayedItemsLayout();
    // Just the frame is drawn here; the cells lie in the viewport, whose paint events reach
    // paintEvent. The base class does not get this event, so whatever it would add for the table
    // itself has to be done here.
    BufferedPaint::paint(*this, static_cast<QPaintEvent*>(event)->region(), [this](QPainter& painter) {
        drawFrame(&painter);
    });
    return true;
}
