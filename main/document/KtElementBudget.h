#pragma once
// What one read of a document into the board (an open, a recovery, an added package) may still
// take in of elements: each page at most the page limit, all its pages together at most the
// document limit (KtDocumentConstants.h). The pages go through it in their order, as they are put
// together; it keeps what fits, drops the rest and names for the teacher what was left out.

#include "document/KtDocumentConstants.h"

#include <QList>
#include <QStringList>

class KtElementBudget
{
public:
    // What cut a page that was read in part.
    enum class Cut { None, PageLimit, DocumentLimit };

    explicit KtElementBudget(int pageElements = KtDocument::kMaxPageElements,
                             int documentElements = KtDocument::kMaxDocumentElements);

    // The number the teacher knows the next page by (1 until set).
    void setNextPageNumber(int number) { m_nextPage = number; }
    // The most elements the next page may take in.
    int nextPageLimit() const;
    // Takes in the next page: its records as read (elements of them; leftOutInFile when its file
    // held more than were read). What the document may not take any more is dropped from the
    // lists (KtReadSlideFile::keepFirstElements); returns the elements kept.
    int take(QStringList& records, QStringList& tags, int elements, bool leftOutInFile);
    // Takes in the next page of a reader that stopped at nextPageLimit() itself: kept elements
    // read, leftOut when the file held more. Returns what cut it.
    Cut takeRead(int kept, bool leftOut);
    // The sentences naming what was left out so far; empty when nothing was.
    QStringList leftOut() const;

private:
    const int m_pageElements;
    const int m_documentElements;
    int m_left;
    int m_nextPage = 1;
    QList<int> m_cutAtPageLimit;       // page numbers
    QList<int> m_cutAtDocumentLimit;
};
