#pragma once
// The "Page" side panel: the pages of the open document as rows, flat or under groups. It switches
// the board to the page that becomes current. The undo steps of page and group edits call the
// replay operations below, which change the rows without recording another step. The main window
// creates one and reaches it through MainWindow::getPageNavigationWidget. GUI thread only.
//
// Only what the board program core uses is here yet, over a flat list of pages without a tree:
// the page tree, groups, page edits and their undo steps come with the page navigator.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include <QImage>
#include <QList>
#include <QWidget>

class Board;
class IApplication;

namespace TYPE_PAGE {
enum ENUM { WHITE_PAGE = 0, BLACK_PAGE = 1, SNAPSHOT_PAGE = 2, DEFAULT_PAGE = 3 };
}

class KtPageNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    KtPageNavigationWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtPageNavigationWidget() override;

    // The slide ids of all pages in order, each followed by ";" ("" without pages).
    virtual QString getAllPageIds() const;

    // Replays of the undo steps; none writes Board.xml for a page row, none records a step.
    virtual void removePageItem(const KtPageRecord& page);
    // Puts the row back at the record's position and makes it current.
    virtual void restorePageItem(const KtPageRecord& page, const QImage& thumbnail);
    virtual void selectPageById(QString slideId);
    virtual void undoMovePage(const KtPageRecord& target);
    virtual void undoMoveGroup(const KtGroupRecord& target);
    virtual void addGroup(QString groupId, QString groupName, int index);
    virtual void deleteGroup(QString groupId);
    virtual void redoFirstAddGroup(QStringList ids, QStringList names);
    virtual void undoFirstAddGroup();

    // A new document: one page, current.
    virtual void addDefaultPage();
    // With WHITE_PAGE: a white page after the current one, made current. Other kinds come with
    // the page navigator.
    virtual void addPage(TYPE_PAGE::ENUM type);

private:
    Board* mainBoard() const;
    void showPage(const QString& slideId);
    int rowOf(const QString& slideId) const;

    IApplication* m_pApp;
    QList<KtPageRecord> m_pages;
};
