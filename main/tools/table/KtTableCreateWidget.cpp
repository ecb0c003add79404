/*
 * Lets the user pick or type a table size and passes it on as a signal. A selection in the grid
 * goes to onSelectTable together with the two count fields, and the button reads the size from the
 * text of those fields, so its check covers typed counts as well. Painting, the close mark's hit
 * test and the drag are left to m_sizePicker, which the mouse handlers consult in the order press,
 * move, release.
 */
#include "tools/table/KtTableCreateWidget.h"

#include "core/ProgramFlags.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtToolsTableWidget.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr char kPickerClosePicture[] = ":/svg/images/svg/toolpalette/table/closeWhite.svg";
constexpr char kInsertButtonStyle[] =
    "QToolButton{color:rgb(43, 43, 43);border-image: url(:/svg/images/svg/toolpalette/background/normal.png);}"
    "QToolButton:hover{border-image: url(:/svg/images/svg/toolpalette/background/hover.png);}"
    "QToolButton:pressed{border-image: url(:/svg/images/svg/toolpalette/background/pressed.png);}";

} // namespace

KtTableCreateWidget::KtTableCreateWidget(QWidget* parent)
    : KtToolBase(nullptr, parent)
    , m_sizePicker(boardScreenRule())
{
    picker = new KtToolsTableWidget(6, 10);
    connect(picker, &KtToolsTableWidget::signal_selectTable, this, &KtTableCreateWidget::onSelectTable);
    const auto makeField = [] {
        auto* field = new KtLineEdit;
        field->setFixedSize(scaledWidth(100), scaledHeight(20));
        // The validator has no range, so negative and large integers can be typed and the field
        // can be left empty; the limits are checked when the button is clicked.
        field->setValidator(new QIntValidator(field));
        return field;
    };
    rowEdit = makeField();
    columnEdit = makeField();
    timesLabel = new QLabel(tr("X"));
    timesLabel->setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    timesLabel->adjustSize();
    insertButton = new KtToolButton;
    insertButton->setText(tr("Insert Table"));
    insertButton->setFixedHeight(scaledHeight(20));
    insertButton->setStyleSheet(QLatin1String(kInsertButtonStyle));
    connect(insertButton, &QToolButton::clicked, this, &KtTableCreateWidget::on_insertTable_clicked);

    auto* row = new QHBoxLayout;
    row->addWidget(rowEdit);
    row->addSpacing(scaledWidth(8));
    row->addWidget(timesLabel);
    // Negative: pulls the second field towards the "X".
    row->addSpacing(scaledWidth(-5));
    row->addWidget(columnEdit);
    row->addSpacing(scaledWidth(1));
    row->addWidget(insertButton);
    // The widgets were created without a parent. This layout, installed on the window, makes them
    // its children, those in the row as soon as the row is added.
    auto* main = new QVBoxLayout(this);
    main->addSpacing(scaledHeight(10));
    main->addWidget(picker);
    main->addLayout(row);
    main->setContentsMargins(scaledWidth(23), scaledHeight(32), scaledWidth(30), scaledHeight(23));

    setAttribute(Qt::WA_TranslucentBackground);
    // Qt::Tool makes this a top-level window even with a parent, so the move in placeWindow takes
    // screen coordinates.
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    placeWindow();
    const int side = scaledSingle(20);
    m_sizePicker.setClosePixmap(
        KtSvgTransformPng::instance()->toPixmap(QLatin1String(kPickerClosePicture), QSize(side, side)));
}

KtTableCreateWidget::~KtTableCreateWidget() = default;

void KtTableCreateWidget::placeWindow()
{
    // Centred in the primary screen's available size; its origin is not added.
    const QRect available = KtScreenProbe::primaryAvailableGeometry();
    // Uses the design size 375 x 215, not the widget's current size. With an available size of
    // 1920 x 1040 and a scale of 1 the corner lands at (772, 412), the halves cut off.
    move((available.width() - scaledWidth(375)) / 2, (available.height() - scaledHeight(215)) / 2);
}

void KtTableCreateWidget::resetPicker(bool selected)
{
    if (selected)
        picker->selectAll();
    else
        picker->clearSelection();
    // Undoes any earlier drag; showing the window is left to the caller.
    placeWindow();
}

void KtTableCreateWidget::onSelectTable(int rows, int columns)
{
    TableSizePicker::onSelectTable(*rowEdit, *columnEdit, rows, columns);
}

void KtTableCreateWidget::on_insertTable_clicked()
{
    int rows = 0;
    int columns = 0;
    // Negative counts are refused like 0 and 61, as the tables tool refuses them.
    if (!TableSizePicker::sizeAccepted(rowEdit->text(), columnEdit->text(), &rows, &columns)) {
        // Lives until the return below, so it spans the whole message box. The window then stays
        // open with the typed text, and no size is reported.
        ModalDialogScope modal;
        KtMsgBox::showMsg(tr("Rows Or Cols Unless"), KtMsgBox::OkOnly, tr("Insert Table"));
        return;
    }
    // Directly connected slots run before the window hides.
    emit on_signal_init_table(rows, columns);
    hide();
}

void KtTableCreateWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // Tested before the drag starts, so a press on the mark cannot also begin one. The mark acts
    // on the press, not on the release.
    if (m_sizePicker.hitsClose(event->localPos(), frameGeometry().width())) {
        hide();
        emit closed();
        return;
    }
    // Screen coordinates, because positions relative to the window would shift while it moves.
    m_sizePicker.startDrag(event->globalPos(), frameGeometry().topLeft());
}

void KtTableCreateWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_sizePicker.dragTo(*this, event->globalPos()))
        event->accept();
    else
        QWidget::mouseMoveEvent(event);
}

void KtTableCreateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that ends no drag goes on to the default handling, as a move without one does
    // above.
    if (m_sizePicker.endDrag())
        event->accept();
    else
        QWidget::mouseReleaseEvent(event);
}

void KtTableCreateWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_sizePicker.paint(painter, size());
}
