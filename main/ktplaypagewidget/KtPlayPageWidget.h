#pragma once
// The page list of page play: every page as a thumbnail row; choosing a row shows that page, and
// the previous and next steps of page play move through the list, so every page step of page play
// goes through here to the page navigator. The main window creates one (parent: its central
// widget), fills it when page play starts and shows it at either edge. GUI thread only.

#include "widget/KtListBaseWidget.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

class Board;
class IApplication;
class QListWidget;
class QListWidgetItem;

class KtPlayPageWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtPlayPageWidget(IApplication* app, QWidget* parent = nullptr);

    // One row per thumbnail, numbered from 1, with the slide id at the same position (slideIds may
    // hold more entries: the navigator's list ends with an empty one); then row current becomes
    // the current row, which shows that page.
    void setPages(QList<QPixmap> thumbnails, QStringList slideIds, int current);
    // Renders the row's thumbnail anew from its slide (ink written meanwhile shows); nothing for a
    // row without slide or page area.
    void refreshItemThumbnail(QListWidgetItem* item);
    void refreshCurrentThumbnail();

    QListWidget* pageList() const { return m_pList; }

signals:
    // Declared for the slot's callers; page changes go to the navigator directly.
    void changePage(int nIndex);

public slots:
    void oncurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    // "Previouse" kept: page play connects the slot by this name. On the first row the list is
    // left without a current row; the switch bars disable their step there.
    void onPreviousePage();
    void onNextPage();

private:
    // The main window; null while the application has none.
    QWidget* mainWindow() const;

    IApplication* m_pApp;
    QListWidget* m_pList;
};
