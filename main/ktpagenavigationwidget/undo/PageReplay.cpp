/*
 * Looks up the navigator, board and file service, then pairs each change of a navigator row with
 * the matching file service call. The row changes first, because the page list for the file call
 * is read from the navigator. Callers check ready() before anything else, since the page methods
 * use the navigator without testing it.
 */
#include "ktpagenavigationwidget/undo/PageReplay.h"

#include "core/IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "ktpagenavigationwidget/undo/PageThumbnail.h"

#include "canvas/Board.h"

PageReplay::PageReplay(IApplication* app)
{
    if (!app)
        return;
    m_navigator = KtPageNavigationWidget::ofApplication(app);
    m_board = app->getBoard();
    m_fileService = app->getFileService();
}

bool PageReplay::ready(bool needsBoard) const
{
    return m_navigator && (m_board || !needsBoard);
}

void PageReplay::restorePage(const KtPageRecord& page, const QImage& thumbnail)
{
    m_navigator->restorePageItem(page, thumbnail);
    if (!m_fileService)
        return;
    // The list already holds the restored page: bringing p2 back after p1 passes both ids.
    m_fileService->addPage(m_navigator->getAllPageIds(), page.groupId, page.index, page.slideId);
    // Board.xml keeps a page's note in the page's entry, which the removal took with it.
    if (!page.note.isEmpty())
        m_fileService->changePageNote(page.groupId, page.slideId, page.note);
}

void PageReplay::restorePage(const KtPageRecord& page)
{
    if (Slide* slide = m_board ? m_board->getSlideById(page.slideId) : nullptr)
        restorePage(page, PageThumbnail::render(slide));
}

void PageReplay::removePage(const KtPageRecord& page)
{
    m_navigator->removePageItem(page);
    // The row is gone by now, so the list passed no longer names the page.
    if (m_fileService)
        m_fileService->deletePage(m_navigator->getAllPageIds(), page.groupId, page.slideId);
}

void PageReplay::removeGroupRecord(const QString& groupId)
{
    if (m_fileService)
        m_fileService->deleteGroup(m_navigator->getAllPageIds(), groupId);
}
