#pragma once
// The Computer tab of the resource panel: the computer's drives and folders. Only its connection
// surface is here yet; the tab itself comes with the device watcher.

#include <QString>
#include <QWidget>

class IApplication;
class QListWidgetItem;
class QTreeWidgetItem;

class KtMyComputer : public QWidget
{
    Q_OBJECT

public:
    explicit KtMyComputer(IApplication* app, QWidget* parent = nullptr);

    // Called each time the panel hides.
    void resetHistory();

public slots:
    void onListItemDoubleClicked(QListWidgetItem* item);
    void onTreeWidgetItemClicked(QTreeWidgetItem* item, int cloun);
    void onTreeWidgetScrollbarchange(int value);
    void onPreBtnClicked();
    void onNextBtnClicked();
    void onFindBtnClicked();
    void onLineEditChanged(QString text);
    void on_connectionChangedUSB_slot(bool connected, QString name);

private:
    IApplication* m_pApp;
};
