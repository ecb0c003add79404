#pragma once
// The Search tab's choice of where to search: a read-only box showing the chosen source, with a
// drop button at its right end. The button, or a press on the box, shows the list of the sources
// right under the box, or hides it when it is shown. Choosing a row puts its text into the box,
// remembers the row, hides the list and emits switchItem_signal. The list, a window of its own,
// also hides when the pointer leaves the box's parent outside the box and the list. An empty
// source list shows the single row "NULL".

#include "KtGuiWidget/KtLineEdit.h"

#include <QStringList>

class KtListWidget;
class KtToolButton;
class QListWidgetItem;

class KtSourceCombox : public KtLineEdit
{
    Q_OBJECT

public:
    explicit KtSourceCombox(const QStringList& items, QWidget* parent = nullptr);
    ~KtSourceCombox() override;

    int currentIndex() const { return m_currentIndex; }
    void addItems(const QStringList& items);
    // The cursor lies over the box or the list under it.
    bool isCursorInside() const;

    KtListWidget* popupList() const { return m_popupList; }
    KtToolButton* dropButton() const { return m_dropButton; }

signals:
    void switchItem_signal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onfindBtnClicked();
    void onItemClicked(QListWidgetItem* item);

private:
    KtToolButton* m_dropButton;
    // A window of its own, owned here.
    KtListWidget* m_popupList;
    int m_currentIndex = 0;
};
