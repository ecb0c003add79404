/*
 * Shows the pen receiver's information record in a two-column table and sends the dongle a
 * set-parameter command when the mode or the channel is edited. setReceiverInfo fills the value
 * column from a record; the two delegates carry a cell's value into an editor and back into the
 * model. A mode commit reaches sendParameters through the delegate's own signal, a channel commit
 * through the model's itemChanged. Each path reads the other setting from the table, since the
 * command carries both. m_updating keeps a refill from being taken for an edit.
 */
#include "hotkey/gui/PentrayInfoWidget.h"

#include "hotkey/ServerLog.h"
#include "hotkey/TavroDongleProtocol.h"
#include "hotkey/VrUsbHidWrapper.h"
#include "hotkey/gui/ReceiverInfoFormat.h"

#include "ui_PentrayInfoWidget.h"

#include <QHeaderView>
#include <QSpinBox>

namespace {

// The combo box keeps a mode's number under Qt::UserRole in its own items; in the table's cell the
// number sits one role higher, beside the translated text.
constexpr int kValueRole = Qt::UserRole + 1;
constexpr int kModeRow = 0;
constexpr int kChannelRow = 1;
constexpr int kValueColumn = 1;
constexpr int kMinChannel = 1;
constexpr int kMaxChannel = 16;
constexpr char kContext[] = "PentrayInfoWidget";

// This order is the row order: kModeRow, kChannelRow and the indexes in setReceiverInfo count on
// it. The macro only marks the texts; the constructor translates them in kContext.
constexpr const char* kRowNames[] = {
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Mode"),          QT_TRANSLATE_NOOP("PentrayInfoWidget", "Channel"),
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Version"),       QT_TRANSLATE_NOOP("PentrayInfoWidget", "Dongle ID"),
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen A ID"),      QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen A Battery"),
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen A State"),   QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen B ID"),
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen B Battery"), QT_TRANSLATE_NOOP("PentrayInfoWidget", "Pen B State")};
constexpr int kRowCount = int(sizeof(kRowNames) / sizeof(kRowNames[0]));

// Built anew on each call, so the texts follow the language in force. The position is the mode
// number: 0 Normal, 1 Test, 2 Burn-in.
QStringList modeTexts()
{
    return {PentrayInfoWidget::tr("Normal"), PentrayInfoWidget::tr("Test"), PentrayInfoWidget::tr("Burn-in")};
}

// The channel index the dongle takes for a channel counted from 1.
int channelIndex(int channel)
{
    // Channel 5 goes out as 4. An empty channel cell reads as 0; the floor keeps that at index 0,
    // where -1 would become 255 under the caller's mask.
    return qMax(0, channel - 1);
}

} // namespace

Qt::ItemFlags PentrayInfoModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QStandardItemModel::flags(index);
    // Standard items are editable by default, so the flag has to be taken off the cells outside
    // the list, not just added to those in it.
    if (editableCells.contains(qMakePair(index.row(), index.column())))
        return result | Qt::ItemIsEditable;
    return result & ~Qt::ItemIsEditable;
}

ComboBoxDelegate::ComboBoxDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void ComboBoxDelegate::setItems(const QStringList& texts, const QList<int>& values)
{
    // createEditor reads both lists by one index, so unequal lengths are turned away and the
    // former items stay.
    if (texts.size() != values.size())
        return;
    m_texts = texts;
    m_values = values;
    m_longestText = 0;
    for (const QString& text : texts)
        m_longestText = qMax(m_longestText, text.size());
}

QWidget* ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto* editor = new QComboBox(parent);
    editor->setFont(m_font);
    for (int i = 0; i < m_texts.size(); ++i)
        editor->addItem(m_texts.at(i), m_values.at(i));
    return editor;
}

void ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // The match ignores case. A text that is not among the items, such as the empty cell after a
    // null record, leaves the editor on its first item.
    const int found = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString);
    if (found >= 0)
        combo->setCurrentIndex(found);
}

void ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    model->setData(index, combo->currentText(), Qt::DisplayRole);
    // Both writes come before the signal, because onItemDataChanged reads the number from
    // kValueRole.
    model->setData(index, combo->currentData(), kValueRole);
    emit itemDataChanged(index);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index)
    QRect rect = option.rect;
    // The width goes by the count of characters, not by the column: "Burn-in" has 7, so the editor
    // gets the width of seven W's and 40 pixels more.
    rect.setRight(rect.left() + 40 + QFontMetrics(m_font).horizontalAdvance(QString(m_longestText, QLatin1Char('W'))));
    editor->setGeometry(rect);
}

SpinBoxDelegate::SpinBoxDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void SpinBoxDelegate::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto* editor = new QSpinBox(parent);
    editor->setFont(m_font);
    editor->setRange(m_minimum, m_maximum);
    editor->setValue(m_minimum);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    qCDebug(lcServer) << "xxxx:" << index.row() << index.column();
    // " 5" (the record's format below 10) reads as 5; an empty text as 0, raised to the minimum.
    static_cast<QSpinBox*>(editor)->setValue(index.data(Qt::DisplayRole).toString().trimmed().toInt());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = static_cast<QSpinBox*>(editor);
    // Takes in text that was typed but not yet interpreted, so that value() is the number the user
    // sees.
    spin->interpretText();
    // No signal of its own is needed: the model reports the change through itemChanged, and
    // onItemChanged sends it.
    model->setData(index, spin->value(), Qt::DisplayRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index)
    QRect rect = option.rect;
    // Two digits are enough for the highest channel, 16.
    rect.setRight(rect.left() + 20 + QFontMetrics(m_font).horizontalAdvance(QStringLiteral("00")));
    editor->setGeometry(rect);
}

PentrayInfoWidget::PentrayInfoWidget(VrUsbHidWrapper* device, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PentrayInfoWidget>())
    , m_device(device)
{
    ui->setupUi(this);
    ui->tableView->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(170, 225, 255);}"));
    ui->tableView->setAlternatingRowColors(true);
    ui->tableView->setStyleSheet(QStringLiteral(
        "QTableView{background-color: white;selection-background-color: rgb(170, 225, 255);"
        "alternate-background-color: rgb(241, 244, 248);}"));

    m_model = new PentrayInfoModel(this);
    m_model->setHorizontalHeaderItem(0, new QStandardItem(tr("Name")));
    m_model->setHorizontalHeaderItem(1, new QStandardItem(tr("Value")));
    for (const char* name : kRowNames)
        m_model->appendRow({new QStandardItem(QCoreApplication::translate(kContext, name)), new QStandardItem(QString())});
    m_model->editableCells = {qMakePair(kModeRow, kValueColumn), qMakePair(kChannelRow, kValueColumn)};
    // Connected after the rows are in, so building the table sends nothing.
    connect(m_model, &QStandardItemModel::itemChanged, this, &PentrayInfoWidget::onItemChanged);
    ui->tableView->setModel(m_model);

    QHeaderView* header = ui->tableView->horizontalHeader();
    ui->tableView->setColumnWidth(0, 150);
    ui->tableView->setColumnWidth(1, 150);
    header->setStretchLastSection(true);
    QFont headerFont = header->font();
    headerFont.setWeight(QFont::Bold);
    header->setFont(headerFont);
    header->setDefaultAlignment(Qt::AlignLeft);
    ui->tableView->verticalHeader()->hide();

    // A view does not own its delegates, so the window is made their parent.
    auto* modes = new ComboBoxDelegate(this);
    modes->setItems(modeTexts(), {0, 1, 2});
    ui->tableView->setItemDelegateForRow(kModeRow, modes);
    modes->setFont(font());
    connect(modes, &ComboBoxDelegate::itemDataChanged, this, &PentrayInfoWidget::onItemDataChanged);

    auto* channels = new SpinBoxDelegate(this);
    channels->setRange(kMinChannel, kMaxChannel);
    channels->setFont(font());
    ui->tableView->setItemDelegateForRow(kChannelRow, channels);
}

// Defined here, where Ui::PentrayInfoWidget is a complete type, as the unique_ptr needs to delete
// it.
PentrayInfoWidget::~PentrayInfoWidget() = default;

void PentrayInfoWidget::setReceiverInfo(const uchar* record)
{
    // Set before the first cell is replaced: item changes signalled during the refill would
    // otherwise go to the dongle as user edits.
    m_updating = true;
    m_record = record;
    QString values[kRowCount];
    int mode = -1;
    int channelByte = -1;
    if (record) {
        const QByteArray bytes(reinterpret_cast<const char*>(record), kReceiverInfoLength);
        const ReceiverInfoTexts texts = ReceiverInfoFormat::texts(bytes, kContext);
        mode = record[ReceiverInfoFormat::kModeByte];
        channelByte = record[ReceiverInfoFormat::kChannelByte];
        // A mode above 2 has no text and shows as an empty cell, but its number is kept under
        // kValueRole below and goes out again with the next channel commit.
        values[0] = modeTexts().value(mode);
        values[1] = texts.channelText;
        values[2] = texts.version;
        values[3] = texts.dongleId;
        values[4] = texts.penAId;
        values[5] = texts.penABattery;
        values[6] = texts.penAState;
        values[7] = texts.penBId;
        values[8] = texts.penBBattery;
        values[9] = texts.penBState;
    }
    for (int row = 0; row < kRowCount; ++row) {
        // setItem deletes the item it replaces, so a pointer to a value item does not outlive the
        // next refill. After a null record the new items carry no number, and the mode then reads
        // as 0.
        auto* item = new QStandardItem(values[row]);
        if (record && row == kModeRow)
            item->setData(mode, kValueRole);
        if (record && row == kChannelRow)
            item->setData(channelByte, kValueRole);
        m_model->setItem(row, kValueColumn, item);
    }
    m_record = nullptr;   // the caller's record lives for the call only
    m_updating = false;
}

void PentrayInfoWidget::on_btnClose_clicked()
{
    hide();
}

// `channel` counts from 1 here; both values are cut to one byte for the command. Without a device
// nothing is sent.
void PentrayInfoWidget::sendParameters(int mode, int channel)
{
    uchar* command = nullptr;
    const int length = buildSetParameterCmd(mode & 0xFF, channelIndex(channel) & 0xFF, &command);
    // A refused write is logged by the device; the table shows what was chosen either way.
    if (m_device)
        m_device->SendData(command, uint(length));
}

void PentrayInfoWidget::onItemDataChanged(const QModelIndex& index)
{
    if (m_updating)
        return;
    if (index.row() == kModeRow && index.column() == kValueColumn)
        qCDebug(lcServer) << "Changed user value:" << index.data(kValueRole).toInt();
    const int mode = index.data(kValueRole).toInt();
    // The channel comes from the cell's text, which may be the record's " 5" or the number a spin
    // box stored; both read as 5.
    const int channel = m_model->index(kChannelRow, kValueColumn).data(Qt::DisplayRole).toString().trimmed().toInt();
    sendParameters(mode, channel);
}

void PentrayInfoWidget::onItemChanged(QStandardItem* item)
{
    if (m_updating || !item)
        return;
    qCDebug(lcServer) << "onItemChanged:" << item->row() << item->column();
    qCDebug(lcServer) << "Changed value:" << (item->data(Qt::DisplayRole).toInt() & 0xFF);
    // The mode row is left out because its commit writes the text first and the number after it: a
    // command sent on the first change would still carry the old mode.
    if (item->row() != kChannelRow || item->column() != kValueColumn)
        return;
    const int mode = m_model->index(kModeRow, kValueColumn).data(kValueRole).toInt();
    sendParameters(mode, item->data(Qt::DisplayRole).toString().trimmed().toInt());
}
