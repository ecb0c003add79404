/*
 * Lets the user choose a table size and replaces this window with a table window of that size. A
 * choice in the picker grid goes into the two count fields, and the insert button reads the size
 * from those fields alone, so typed and picked sizes take the same path. Packets from the link
 * reach ToolPacketHandler, which works on this object through ToolCommands. The link lives from
 * the constructor until a table is opened or the window is destroyed, whichever comes first;
 * endLink() serves both.
 */
#include "KtTableCreateWidget.h"

#include "KtLineEdit.h"
#include "KtMessageBox.h"
#include "KtSvgTransformPng.h"
#include "KtTableLink.h"
#include "KtTables.h"
#include "KtTcpSocket.h"
#include "KtToolsTableWidget.h"
#include "TSCommonResources.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

KtTableCreateWidget::KtTableCreateWidget(QWidget* parent)
    : KtToolBase(parent)
    , m_picker(toolScreenRule())
{
    showMessage = [this](const QString& text, const QString& title) { KtMessageBox::showModal(text, 3, title, this); };
    m_pickerGrid = new KtToolsTableWidget(6, 10);
    connect(m_pickerGrid, &KtToolsTableWidget::signal_selectTable, this, &KtTableCreateWidget::onSelectTable);
    const auto makeField = [] {
        auto* field = new KtLineEdit;
        field->setFixedSize(scaleByWidth(100), scaleByHeight(25));
        // Without a range this admits whole numbers of either sign; whether the counts will do is
        // settled by sizeAccepted() on insertion.
        field->setValidator(new QIntValidator(field));
        return field;
    };
    m_rowsEdit = makeField();
    m_columnsEdit = makeField();
    m_timesLabel = new QLabel(tr("X"));
    m_timesLabel->setFont(scaledFont(QStringLiteral("Arial"), 12, QFont::Bold, false));
    m_timesLabel->adjustSize();
    m_insertButton = new QToolButton;
    m_insertButton->setText(tr("Insert Table"));
    m_insertButton->setFixedHeight(scaleByHeight(25));

    auto* row = new QHBoxLayout;
    row->addWidget(m_rowsEdit);
    row->addSpacing(scaleByWidth(8));
    row->addWidget(m_timesLabel);
    row->addSpacing(scaleByWidth(8));
    row->addWidget(m_columnsEdit);
    row->addSpacing(scaleByWidth(1));
    row->addWidget(m_insertButton);
    auto* main = new QVBoxLayout(this);
    main->addSpacing(scaleByHeight(10));
    main->addWidget(m_pickerGrid);
    main->addLayout(row);
    main->setContentsMargins(scaleByWidth(23), scaleByHeight(32), scaleByWidth(23), scaleByHeight(15));

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(m_insertButton, &QToolButton::clicked, this, &KtTableCreateWidget::on_insertTable_clicked);

    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    // Centred by a nominal 375 by 215 design pixels, not by the laid-out size: with factors of 1
    // on a 1920 by 1080 screen at (0, 0) the window goes to (772, 432).
    move(int(screen.left() + (screen.width() - scaleByWidth(qreal(375))) / 2),
         int(screen.top() + (screen.height() - scaleByHeight(qreal(215))) / 2));
    const int side = scaleBySingle(20);
    m_picker.setClosePixmap(KtSvgTransformPng::instance()->toPixmap(QLatin1String(TSCommonResources::kCloseSvg),
                                                                    QSize(side, side)));

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtTableCreateWidget::onReceivePacket_Slot);
    // Started last, when the handler and the connection are in place to take the first packet.
    m_link->start(QThread::InheritPriority);
}

KtTableCreateWidget::~KtTableCreateWidget()
{
    endLink();
}

void KtTableCreateWidget::endLink()
{
    // The handler was given a reference to the link, so it goes first. A second call does nothing,
    // as both pointers are null by then.
    m_packets.reset();
    delete m_link;
    m_link = nullptr;
}

void KtTableCreateWidget::onSelectTable(int rows, int columns)
{
    TableSizePicker::onSelectTable(*m_rowsEdit, *m_columnsEdit, rows, columns);
}

void KtTableCreateWidget::on_insertTable_clicked()
{
    int rows = 0;
    int columns = 0;
    // Refused counts leave the window and its link as they were, so the user can correct the
    // fields.
    if (!TableSizePicker::sizeAccepted(m_rowsEdit->text(), m_columnsEdit->text(), &rows, &columns)) {
        showMessage(tr("Rows Or Cols Unless"), tr("Insert Table"));
        return;
    }
    emit on_signal_init_table(rows, columns);
    m_table = new KtTables(rows, columns, toolTableWindowOptions());
    m_table->move(pos());
    m_table->setVisible(true);
    // Still linked, this window could be shown again by a packet through showTool().
    endLink();
    close();
    // Hidden, the window would still carry the program's title, and the board's raise of the
    // program's windows by that title could map it again.
    destroy();
}

void KtTableCreateWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    // After endLink() there is no handler, and a payload that still arrives is dropped.
    if (m_packets)
        m_packets->handle(payload);
}

void KtTableCreateWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        KtToolBase::mousePressEvent(event);
        return;
    }
    event->accept();
    // Tested before the drag starts, so a press on the close mark does not begin to move the
    // window.
    if (m_picker.hitsClose(event->localPos(), width())) {
        hide();
        emit closed();
        ToolProcess::quit();
        return;
    }
    m_picker.startDrag(event->globalPos(), pos());
}

void KtTableCreateWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without a drag under way the base class gets the event.
    if (m_picker.dragTo(*this, event->globalPos()))
        event->accept();
    else
        KtToolBase::mouseMoveEvent(event);
}

void KtTableCreateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_picker.endDrag())
        event->accept();
    else
        KtToolBase::mouseReleaseEvent(event);
}

void KtTableCreateWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picker.paint(painter, size());
}
