#include "KtStrechTableWidget.h"

#include "KtStrechCellControl.h"
#include "KtTableToolbar.h"
#include "TableLog.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

KtStrechTableWidget::KtStrechTableWidget(int rows, int columns, const TableEnvironment& environment,
                                         QWidget* parent)
    : QTableWidget(rows, columns, parent)
    , m_environment(environment)
    , m_cellControl(new KtStrechCellControl(environment.rule, this))
{
    // Stays a child widget of its window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_cellControl->setTableWidget(this);
    initTable(rows, columns);
    // The toolbar is a window of its own, owned by the table's window and shown while a cell is
    // edited.
    m_toolbar = new KtTableToolbar(environment, parentWidget());
    m_toolbar->hide();
    connect(m_cellControl, &KtStrechCellControl::on_cellResize_signal, this, &KtStrechTableWidget::on_cellResize_slot);
    viewport()->installEventFilter(this);
}

KtStrechTableWidget::~KtStrechTableWidget()
{
    delete m_cellControl;
    m_mergeRecords.clear();
    // Without a parent widget nobody else owns the toolbar.
    if (!m_toolbar->parent())
        delete m_toolbar;
}

QTableWidgetItem* KtStrechTableWidget::createDefaultItem() const
{
    auto* item = new QTableWidgetItem;
    const int points = m_environment.rule.factors().single > 1.0f ? 20 : 10;
    item->setData(Qt::FontRole, QFont(QStringLiteral("Arial"), points, QFont::Normal, false));
    item->setData(Qt::ForegroundRole, QColor(Qt::black));
    return item;
}

void KtStrechTableWidget::initTable(int rows, int columns)
{
    const Vorin::Common::ScreenRule& rule = m_environment.rule;
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(rule.width(100));
    verticalHeader()->setDefaultSectionSize(rule.height(30));
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            setItem(row, column, createDefaultItem());
    setMinimumHeight(rule.height(rows * 30));
    setMinimumWidth(rule.width(100 * columns));
    resize(rule.width(100 * columns), rule.height(30 * rows));
    connect(this, &QTableWidget::cellPressed, this, &KtStrechTableWidget::on_cellPressed_slot);
    connect(this, &QTableWidget::cellDoubleClicked, this, &KtStrechTableWidget::on_cellDoubleClick_slot);
    m_pressTimer = new QTimer(this);
    m_pressTimer->setInterval(50);
    connect(m_pressTimer, &QTimer::timeout, this, &KtStrechTableWidget::on_timeout_slot);
}

void KtStrechTableWidget::addMergeRecord(QTableWidgetItem* anchor, int row, int column, int rowSpan, int columnSpan)
{
    const auto key = reinterpret_cast<quintptr>(anchor);
    if (m_mergeRecords.contains(key))
        return;
    m_mergeRecords.insert(key, MergeRecord{row, column, rowSpan, columnSpan});
}

void KtStrechTableWidget::on_cellResize_slot(bool row, int delta)
{
    if (row)
        resize(width(), height() + delta);
    else
        resize(width() + delta, height());
    emit on_resizeTable_signal(2);
}

void KtStrechTableWidget::on_cellDoubleClick_slot(int, int)
{
    qCInfo(lcTable) << "Editing a cell is not built yet";
}

void KtStrechTableWidget::on_cellPressed_slot(int, int)
{
    m_pressTimer->start();
}

void KtStrechTableWidget::on_timeout_slot()
{
    m_pressTimer->stop();
    qCDebug(lcTable) << "Committing a cell edit is not built yet";
}

bool KtStrechTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::FocusOut)
        return true;
    return QTableWidget::eventFilter(watched, event);
}

void KtStrechTableWidget::keyPressEvent(QKeyEvent* event)
{
    // Return in a cell editor arrives here too: the editor passes it on after returnPressed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_toolbar->hide();
    // Every other key is dropped: no cursor movement, no built-in item editor.
}

bool KtStrechTableWidget::viewportEvent(QEvent* event)
{
    if (m_cellControl->handleViewportEvent(event))
        return true;
    return QTableWidget::viewportEvent(event);
}
