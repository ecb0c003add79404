#pragma once
// The lesson's pages as the page panel keeps them, for what adds, shows or counts pages: the
// toolbars, the tools, the popups and desktop mode. The page navigator is its one implementation;
// it lives as long as the main window. GUI thread only.

#include <QString>

// The kind of a new page: its background, and the placeholder picture the page tree shows for it.
namespace TYPE_PAGE {
enum ENUM { WHITE_PAGE = 0, BLACK_PAGE = 1, SNAPSHOT_PAGE = 2, DEFAULT_PAGE = 3 };
}

class IPages
{
public:
    virtual ~IPages() = default;

    virtual int pageCount() const = 0;
    // 0-based; -1 before any page is current.
    virtual int currentPageIndex() const = 0;
    // The slide id of the page at that 0-based position; "" out of range.
    virtual QString getPageId(int index) const = 0;
    // The slide ids of all pages in order, each followed by ";" ("" without pages).
    virtual QString getAllPageIds() const = 0;
    // Makes the page at that 0-based position current; nothing out of range.
    virtual void setCurrentPage(int index) = 0;
    // A page after the current one, recorded as one undo step; the 99-page limit holds.
    virtual void addPage(TYPE_PAGE::ENUM type) = 0;
    virtual void deleteCurrentPage() = 0;
    // Renders the current page's thumbnail again.
    virtual void refreshCurrentThumbnail() = 0;
};
