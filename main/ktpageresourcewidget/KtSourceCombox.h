#pragma once
// The Search tab's choice of where to search: a read-only box showing the chosen source, with a
// drop button that opens a list of the sources under it. Choosing a row puts its text into the
// box, remembers the row, hides the list and emits switchItem_signal. The list's placement and
// hiding rules come with the Search tab.

#include "KtGuiWidget/KtLineEdit.h"

#include <QStringList>

class KtListWidget;
class QListWidgetItem;
class QToolButton;

class KtSourceCombox : public KtLineEdit
{
    Q_OBJECT

public:
    explicit KtSourceCombox(const QStringList& items, QWidget* parent = nullptr);
    ~KtSourceCombox() override;

    int currentIndex() const { return m_currentIndex; }
    void addItems(const QStringList& items);
    KtListWidget* popupList() const { return m_popupList; }
    QToolButton* dropButton() const { return m_dropButton; }

signals:
    void switchItem_signal();

private slots:
    void onfindBtnClicked();
    void onItemClicked(QListWidgetItem* item);

private:
    QToolButton* m_dropButton;
    // A window of its own, owned here.
    KtListWidget* m_popupList;
    int m_currentIndex = 0;
};
