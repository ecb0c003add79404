#pragma once
// What a page or group undo step reaches while it is undone or redone: the main window's page
// navigator and board and the file service. They are looked up through the application at every
// replay, not kept, so that a step replayed while one of them is missing does what it can. Made
// on the stack for one replay.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include <QImage>

class Board;
class FileService;
class IApplication;
class KtPageNavigationWidget;

class PageReplay
{
public:
    explicit PageReplay(IApplication* app);

    // True when the navigator is there, and the main board too when needsBoard.
    bool ready(bool needsBoard) const;
    KtPageNavigationWidget* navigator() const { return m_navigator; }

    // The row back with this thumbnail, then the page recorded in Board.xml with the page list of
    // that moment, and its note. Without a file service only the row comes back.
    void restorePage(const KtPageRecord& page, const QImage& thumbnail);
    // The same with a thumbnail rendered from the page; nothing when the board no longer has it.
    void restorePage(const KtPageRecord& page);
    // The row out, then the page taken out of Board.xml with the page list of that moment.
    void removePage(const KtPageRecord& page);
    // The group taken out of Board.xml with the page list of that moment.
    void removeGroupRecord(const QString& groupId);

private:
    KtPageNavigationWidget* m_navigator = nullptr;
    Board* m_board = nullptr;
    FileService* m_fileService = nullptr;
};
