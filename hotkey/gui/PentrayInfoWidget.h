#pragma once
// "Pentray Information": the pen receiver's information record as a table of ten rows (mode,
// channel, version, dongle ID, and each pen's ID, battery and state). The mode and the channel
// are edited in place, and each commit goes to the dongle at once as its set-parameter command.
// A top-level window that nothing in the server opens; its owner hands it records (or null) when
// the shown values are to change. It asks the dongle for nothing. GUI thread.
//
// The channel counts from 1, as in the settings window: the cell shows the record's channel index
// + 1, the editor offers 1 to 16, and a commit sends the value - 1.

#include <QComboBox>
#include <QItemDelegate>
#include <QList>
#include <QPair>
#include <QStandardItemModel>
#include <QStringList>
#include <QWidget>

#include <memory>

class QStandardItem;
class VrUsbHidWrapper;

namespace Ui {
class PentrayInfoWidget;
}

// Edits only the cells its owner lists.
class PentrayInfoModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QList<QPair<int, int>> editableCells;   // (row, column)
};

// The mode's editor: a list of texts with their values (under Qt::UserRole).
class ComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit ComboBoxDelegate(QObject* parent = nullptr);
    // Ignored when the lists differ in length.
    void setItems(const QStringList& texts, const QList<int>& values);
    void setFont(const QFont& font) { m_font = font; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The text as the cell's display value, the value under Qt::UserRole + 1, then
    // itemDataChanged: on every commit, changed or not.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void itemDataChanged(const QModelIndex& index) const;

private:
    QStringList m_texts;
    QList<int> m_values;
    QFont m_font;
    int m_longestText = 0;
};

// The channel's editor.
class SpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit SpinBoxDelegate(QObject* parent = nullptr);
    void setRange(int minimum, int maximum);
    void setFont(const QFont& font) { m_font = font; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_minimum = 1;
    int m_maximum = 16;
    QFont m_font;
};

class PentrayInfoWidget : public QWidget
{
    Q_OBJECT

public:
    // `device` is borrowed and must outlive the window.
    explicit PentrayInfoWidget(VrUsbHidWrapper* device, QWidget* parent = nullptr);
    ~PentrayInfoWidget() override;

    // Rewrites the value column from the record (empty for null) without sending anything. The
    // record is read during the call only.
    void setReceiverInfo(const uchar* record);
    PentrayInfoModel* model() const { return m_model; }

public slots:
    void on_btnClose_clicked();
    void onItemChanged(QStandardItem* item);
    void onItemDataChanged(const QModelIndex& index);

private:
    void sendParameters(int mode, int channel);

    std::unique_ptr<Ui::PentrayInfoWidget> ui;
    VrUsbHidWrapper* m_device;
    PentrayInfoModel* m_model = nullptr;
    const uchar* m_record = nullptr;
    bool m_updating = false;
};
