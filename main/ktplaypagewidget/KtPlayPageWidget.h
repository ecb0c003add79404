#pragma once
// The page list of page play: every page as a thumbnail row; choosing a row shows that page, and
// the previous and next steps of page play move through the list. The main window creates one
// (parent: its central widget). GUI thread only.
//
// Only the panel and its interface are here yet; the rows come with the slide show.

#include "widget/KtListBaseWidget.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

class IApplication;

class KtPlayPageWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtPlayPageWidget(IApplication* app, QWidget* parent = nullptr);

    void setPages(QList<QPixmap> thumbnails, QStringList slideIds, int current);
    void refreshCurrentThumbnail();

public slots:
    // "Previouse" kept: page play connects the slot by this name.
    void onPreviousePage();
    void onNextPage();

private:
    IApplication* m_pApp;
};
