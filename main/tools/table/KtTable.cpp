/*
 * Shows a grid in a frameless window with a painted frame and close mark, and a separate floating
 * bar of format buttons. A click on a cell brings up the bar; its buttons change the alignment,
 * font or colours of the current item, or of the whole grid's items when there is no current one.
 * A left press on the frame hides the bar, then either closes the table or starts a drag, which
 * the move and release handlers carry on through dragging and dragOffset.
 */
#include "tools/table/KtTable.h"

#include "core/ProgramFlags.h"
#include "tools/table/KtTabeSetting.h"
#include "tools/table/KtTableTools.h"

#include "KtGuiWidget/KtColorDialog.h"
#include "KtGuiWidget/KtFontDialog.h"
#include "KtGuiWidget/KtGuiFunctions.h"

#include "CommonUtils.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr char kTableBackground[] = ":/svg/images/svg/toolpalette/background/bgImage2.png";
constexpr char kTableClosePicture[] = ":/svg/images/svg/toolpalette/image/close.png";
constexpr char kTablePictures[] = ":/svg/images/svg/toolpalette/table/";
// The close mark's distance from the frame's right edge.
constexpr int kTableCloseMargin = 5;

// A picture that starts with ':' is a full resource path; other names are looked up in the table
// folder, so "font.png" becomes ":/svg/images/svg/toolpalette/table/font.png". The button has no
// parent until a layout takes it, and its tooltip is also the key by which barButton() finds it.
QToolButton* makeBarButton(const QString& picture, const QString& toolTip, bool shown)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(picture.startsWith(QLatin1Char(':')) ? picture : QLatin1String(kTablePictures) + picture));
    button->setIconSize(QSize(25, 25));
    button->setToolTip(toolTip);
    // Hidden before it joins the bar, so that showing the bar leaves it hidden.
    if (!shown)
        button->setVisible(false);
    return button;
}

// Every item of the grid, row by row; cells without an item skipped.
template <typename Change>
void forEachGridItem(QTableWidget& grid, Change change)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (QTableWidgetItem* item = grid.item(row, column))
                change(*item);
}

} // namespace

KtTable::KtTable(int rowCount, int columnCount, QWidget* parent)
    : QWidget(parent)
    , rows(rowCount)
    , columns(columnCount)
    , background(QLatin1String(kTableBackground))
    , m_closePicture(QLatin1String(kTableClosePicture))
{
    setAttribute(Qt::WA_TranslucentBackground);
    table = new KtTableTools(rows, columns, this);
    table->move(4, 36);
    tableWidth = table->width();
    tableHeight = table->height();
    // With the grid at (4, 36) this leaves 4 pixels on its right and 8 below: a grid of 400 by 200
    // gives a window of 408 by 244. The main layout below then takes over the placing of the grid.
    resize(tableWidth + 8, tableHeight + 44);

    btnFont = makeBarButton(QStringLiteral("font.png"), tr("Font"), true);
    btnMenu = makeBarButton(QStringLiteral("menu.png"), tr("Menu"), false);
    btnTopLeft = makeBarButton(QStringLiteral("top_left.png"), tr("TopLeft"), false);
    btnTopCenter = makeBarButton(QStringLiteral("top_center.png"), tr("TopCenter"), false);
    btnTopRight = makeBarButton(QStringLiteral("top_right.png"), tr("TopRight"), false);
    btnLeftCenter = makeBarButton(QStringLiteral("left_center.png"), tr("LeftCenter"), true);
    btnCenter = makeBarButton(QStringLiteral("center.png"), tr("Center"), true);
    btnRightCenter = makeBarButton(QStringLiteral("right_center.png"), tr("RightCenter"), true);
    btnBottomLeft = makeBarButton(QStringLiteral(":/toolPalette/images/toolPalette/images/toolPalette/table/bottom_left.png"),
                               tr("BottomLeft"), false);
    btnBottomCenter = makeBarButton(QStringLiteral("bottom_center.png"), tr("BottomCenter"), false);
    btnBottomRight = makeBarButton(QStringLiteral("bottom_right.png"), tr("BottomRight"), false);
    btnBackColor = makeBarButton(QStringLiteral("fill_back.png"), tr("BackColor"), true);
    btnFontColor = makeBarButton(QStringLiteral("font_color.png"), tr("FontColor"), true);
    // A child of the window, not of the bar, and in no layout, so barButton() does not find it.
    btnSpare = new QToolButton(this);
    btnSpare->setFixedSize(10, 80);
    btnSpare->setVisible(false);

    settingBar = new KtTabeSetting;
    // The grid owns the bar and deletes it with itself. setParent() also turns the bar into a
    // plain child widget, so the window flags have to be set again afterwards; without them it
    // would be shown inside the grid and not float above it.
    settingBar->setParent(table);
    auto* barLayout = new QHBoxLayout(settingBar);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    for (QToolButton* button : {btnTopLeft, btnTopCenter, btnTopRight, btnLeftCenter, btnCenter})
        first->addWidget(button);
    for (QToolButton* button : {btnRightCenter, btnBottomLeft, btnBottomCenter, btnBottomRight, btnFont,
                                btnFontColor, btnBackColor, btnMenu})
        second->addWidget(button);
    for (QHBoxLayout* layout : {barLayout, first, second}) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Only here do the two inner layouts join the bar, which thereby becomes the parent of their
    // buttons.
    barLayout->addLayout(first);
    barLayout->addLayout(second);
    settingBar->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    settingBar->hide();

    mainLayout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(top);
    mainLayout->addWidget(table);
    mainLayout->setContentsMargins(8, 16, 8, 8);
    setContentsMargins(0, 0, 0, 0);

    connect(btnFont, &QToolButton::clicked, this, &KtTable::on_cell_font_bold_slots);
    connect(btnMenu, &QToolButton::clicked, this, &KtTable::on_show_menu);
    // Go by the alignment each slot sets, not by its name: the left-centre button runs the
    // "bottom" slot, which sets AlignLeft with AlignVCenter.
    connect(btnLeftCenter, &QToolButton::clicked, this, &KtTable::on_cell_font_bottom_slots);
    connect(btnCenter, &QToolButton::clicked, this, &KtTable::on_cell_font_H_center_slots);
    connect(btnRightCenter, &QToolButton::clicked, this, &KtTable::on_cell_font_V_center_slots);
    connect(btnBackColor, &QToolButton::clicked, this, &KtTable::on_cell_font_back_color_slots);
    connect(btnFontColor, &QToolButton::clicked, this, &KtTable::on_cell_font_color_slots);
    connect(table, &QTableWidget::cellClicked, this, &KtTable::on_cell_show_setting_slots);
    connect(table, &KtTableTools::on_cell_w_h, this, &KtTable::on_change_widget_size_slots);
    connect(table, &QAbstractItemView::doubleClicked, this, &KtTable::on_cell_dblClicked);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

// Deleting a layout takes its nested layouts with it but not the widgets it manages: the grid is a
// child of the window and goes with that.
KtTable::~KtTable()
{
    delete mainLayout;
}

// The tooltips were translated when the buttons were made, so the caller must pass the translated
// text. Hidden buttons are found too; with no match the result is null.
QToolButton* KtTable::barButton(const QString& toolTip) const
{
    for (QToolButton* button : settingBar->findChildren<QToolButton*>())
        if (button->toolTip() == toolTip)
            return button;
    return nullptr;
}

void KtTable::hideSettingBar()
{
    if (settingBar)
        settingBar->hide();
}

// Notes the grid's new size and asks for a repaint; the window keeps its own size.
void KtTable::on_change_widget_size_slots(int width, int height)
{
    tableWidth = width;
    tableHeight = height;
    update();
}

// Works on the current item alone, even when several are selected. currentItem() is also null when
// the current cell holds no item, and then the whole grid is aligned.
void KtTable::alignCells(int alignment)
{
    if (QTableWidgetItem* current = table->currentItem()) {
        current->setData(Qt::TextAlignmentRole, alignment);
        return;
    }
    forEachGridItem(*table, [alignment](QTableWidgetItem& item) { item.setData(Qt::TextAlignmentRole, alignment); });
}

// These nine slots cover the three horizontal by three vertical places. The names do not match the
// places: "right" sets top centre and "center" sets bottom left, so check the flags before
// connecting one.
void KtTable::on_cell_font_left_slots() { alignCells(Qt::AlignLeft | Qt::AlignTop); }
void KtTable::on_cell_font_right_slots() { alignCells(Qt::AlignHCenter | Qt::AlignTop); }
void KtTable::on_cell_font_top_slots() { alignCells(Qt::AlignRight | Qt::AlignTop); }
void KtTable::on_cell_font_bottom_slots() { alignCells(Qt::AlignLeft | Qt::AlignVCenter); }
void KtTable::on_cell_font_H_center_slots() { alignCells(Qt::AlignCenter); }
void KtTable::on_cell_font_V_center_slots() { alignCells(Qt::AlignRight | Qt::AlignVCenter); }
void KtTable::on_cell_font_center_slots() { alignCells(Qt::AlignLeft | Qt::AlignBottom); }
void KtTable::on_cell_font_justify_slots() { alignCells(Qt::AlignHCenter | Qt::AlignBottom); }
void KtTable::on_cell_font_bottm_right_slots() { alignCells(Qt::AlignRight | Qt::AlignBottom); }

void KtTable::on_cell_font_bold_slots()
{
    // Declared outside the block so that the choice outlives the dialog. Inside it, the modal
    // scope is made first and so ends last, after the dialog is gone, on the early return as well.
    QFont font;
    {
        ModalDialogScope modal;
        KtFontDialog dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        // After Cancel the dialog's font is a default one: applying it would reset the cells.
        if (dialog.exec() != QDialog::Accepted)
            return;
        font = dialog.selectedFont();
    }
    // Like alignCells(), this changes one item or the whole grid, never just the selection;
    // colourCells() differs there.
    if (QTableWidgetItem* current = table->currentItem()) {
        current->setData(Qt::FontRole, font);
        return;
    }
    forEachGridItem(*table, [&font](QTableWidgetItem& item) { item.setData(Qt::FontRole, font); });
}

// The role decides what is coloured: ForegroundRole the text, BackgroundRole the cell. With two or
// more items selected those are coloured, with fewer the current item, and with no current item
// the whole grid.
void KtTable::colourCells(int role)
{
    QColor colour;
    {
        ModalDialogScope modal;
        KtColorDialog dialog(Qt::black);
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        // After Cancel the picker still holds black or a colour tried and dropped: nothing changes.
        if (dialog.exec() != QDialog::Accepted)
            return;
        colour = dialog.getColorDialog()->currentColor();
    }
    if (QTableWidgetItem* current = table->currentItem()) {
        const QList<QTableWidgetItem*> selected = table->selectedItems();
        if (selected.size() < 2) {
            current->setData(role, colour);
            // Deselected so that the selection's highlight does not cover the new colour. The item
            // stays current, so a second choice of colour still reaches it.
            current->setSelected(false);
            return;
        }
        // The list was taken before the loop, so deselecting items on the way does not shorten it.
        for (QTableWidgetItem* item : selected) {
            item->setData(role, colour);
            item->setSelected(false);
        }
        return;
    }
    forEachGridItem(*table, [role, &colour](QTableWidgetItem& item) { item.setData(role, colour); });
}

void KtTable::on_cell_font_color_slots()
{
    colourCells(Qt::ForegroundRole);
}

void KtTable::on_cell_font_back_color_slots()
{
    colourCells(Qt::BackgroundRole);
}

void KtTable::on_cell_show_setting_slots(int row, int column)
{
    // At the grid's left edge, one clicked-row height above its top, whichever cell of the row.
    const QPoint place(width() / 2 - table->width() / 2, height() / 2 - table->height() / 2 - table->rowHeight(row));
    // The bar is a window of its own, so move() needs screen coordinates. With a window of 408 by
    // 244, a grid of 392 by 220 and a row 30 high, the place is (204 - 196, 122 - 110 - 30) = (8,
    // -18), which is 18 pixels above the window's top.
    settingBar->move(mapToGlobal(place));
    settingBar->show();
    if (row != lastRow && column != lastColumn)
        table->repaint();
    lastRow = row;
    lastColumn = column;
}

void KtTable::on_show_menu()
{
    // Made without a parent, anew at each click; the actions belong to the menu and go with it,
    // while their slots run on the grid.
    auto* menu = new QMenu;
    menu->addAction(tr("InsertRow"), table, &KtTableTools::on_Insert_Row_Slots);
    menu->addAction(tr("DeleteRow"), table, &KtTableTools::on_Delete_Row_Slots);
    menu->addAction(tr("InsertColumn"), table, &KtTableTools::on_Insert_Column_Slots);
    menu->addAction(tr("DeleteColumn"), table, &KtTableTools::on_Delete_Column_Slots);
    // The button does not own its menu: the old one goes with the new one's arrival.
    if (QMenu* old = btnMenu->menu())
        old->deleteLater();
    btnMenu->setMenu(menu);
    btnMenu->setPopupMode(QToolButton::InstantPopup);
    btnMenu->setFocusPolicy(Qt::NoFocus);
}

void KtTable::on_cell_dblClicked(const QModelIndex&)
{
    Vorin::Common::CommonUtils::showTabTip();
}

void KtTable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const long x = std::lround(event->localPos().x());
    const long y = std::lround(event->localPos().y());
    const int frameWidth = frameGeometry().width();
    event->accept();
    // The bar does not move with this window, so it would be left behind by a drag.
    settingBar->hide();
    // The area must match where paintEvent() draws the mark. With a frame 408 wide and a picture
    // of 24 by 24 it covers x from 379 to 402 and y from 0 to 23. A picture that failed to load
    // has width 0 and leaves no area to hit.
    if (x >= frameWidth - m_closePicture.width() - kTableCloseMargin && x < frameWidth - kTableCloseMargin && y >= 0
        && y < m_closePicture.height()) {
        // The window is hidden, not deleted, and the return keeps this press from starting a drag.
        hide();
        emit closed();
        return;
    }
    dragging = true;
    // The pointer's distance from the frame's corner, kept for the whole drag. With the frame at
    // (100, 50) and a press at (130, 60) it is (30, 10); moving the pointer to (200, 90) then puts
    // the window at (170, 80).
    dragOffset = event->globalPos() - frameGeometry().topLeft();
}

void KtTable::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - dragOffset);
    event->accept();
}

// Ends the drag whichever button is released; without a drag the event goes to the base class.
void KtTable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
    event->accept();
}

void KtTable::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void KtTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    // The background goes first, as the close mark is drawn over it. The window is translucent, so
    // what is not painted here or by a child stays see-through.
    drawBkgImage(painter, rect(), 8, 8, background, 12, 12, 14, 12);
    // The same sum as in mousePressEvent(): change the two together, or clicks will miss the mark.
    painter.drawPixmap(frameGeometry().width() - m_closePicture.width() - kTableCloseMargin, 0, m_closePicture);
    painter.restore();
}
