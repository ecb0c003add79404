#pragma once
// The "Page" side panel: the pages of the open document as rows, flat or under groups. It switches
// the board to the page that becomes current. The undo steps of page and group edits call the
// replay operations below, which change the rows without recording another step. The main window
// creates one and reaches it through MainWindow::getPageNavigationWidget. GUI thread only.
//
// Only what the board program core and the main window use is here yet, over a flat list of
// pages without a tree: new pages (through the slide service, written to Board.xml with their
// undo step), the current page, and the replays. The page tree, groups, thumbnails, deletion and
// the page overview come with the page navigator.

#include "ktpagenavigationwidget/KtPageRecords.h"
#include "widget/KtListBaseWidget.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>

class Board;
class IApplication;

class KtPageNavigationWidget : public KtListBaseWidget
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

    // A new document: one page in the default page colour, current; Board.xml is written anew and
    // no undo step is recorded. Nothing without the slide service.
    virtual void addDefaultPage();
    // A page after the current one, made current, with its undo step: WHITE_PAGE white,
    // BLACK_PAGE rgb(51, 51, 51), DEFAULT_PAGE the default page colour. The snapshot page comes
    // with the page navigator. Nothing without the slide service.
    virtual void addPage(TYPE_PAGE::ENUM type);
    void deleteCurrentPage();

    // 0-based; -1 without pages.
    int currentPageIndex() const;
    int pageCount() const { return m_pages.size(); }
    // Shows the page at that 0-based position; nothing out of range.
    void setCurrentPage(int index);
    // "" out of range.
    QString getPageId(int index) const;

    // Page play: collects the thumbnails and ids of the pages and emits pageplaysignal.
    void onPlayPage();
    virtual bool isPageViewVisible() const { return false; }
    // Clears the current page's changed flag (the thumbnail comes with the page tree).
    void refreshCurrentThumbnail();
    QColor defaultPageColor() const { return m_clrDefaultPage; }

signals:
    // Before and after the current page changes.
    void changePagePre();
    void changePage();
    void pageplaysignal(QList<QPixmap> thumbnails, QStringList slideIds);

public slots:
    // The slide service finished the pasted page strSlideID.
    void onEndPasteSlide(QString strSlideID);
    void on_DefaultPage_slot(QColor color);

private:
    Board* mainBoard() const;
    void showPage(const QString& slideId);
    int rowOf(const QString& slideId) const;
    // Adds a page at row, current, with the background of type; returns its id ("" when none).
    QString insertPage(int row, TYPE_PAGE::ENUM type);

    IApplication* m_pApp;
    QList<KtPageRecord> m_pages;
    QColor m_clrDefaultPage;
    bool m_bCreatingFirstPage = false;
};
