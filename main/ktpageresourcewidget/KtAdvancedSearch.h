#pragma once
// The Search tab of the resource panel: a keyword search over the personal store and the
// installed library. Only its connection surface is here yet; the tab itself comes with the
// personal resources.

#include <QString>
#include <QWidget>

class IApplication;
class QListWidgetItem;

class KtAdvancedSearch : public QWidget
{
    Q_OBJECT

public:
    explicit KtAdvancedSearch(IApplication* app, QWidget* parent = nullptr);

public slots:
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onSwitchItem_Slot();

private:
    IApplication* m_pApp;
};
