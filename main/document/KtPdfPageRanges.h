#pragma once
// The page ranges of one PDF conversion and how far each has come. The converter run plans the
// ranges, starts one converter per range (several at once) and ends them; the store of the page
// pictures tells which pictures it has seen in the converter's folder and asks which of them are
// complete. A converter writes the pages of its range one after the other, so a picture is
// complete once the next page of its range has begun or its converter has ended. Thread-safe:
// shared by the converter run's threads and the GUI thread.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QSize>

class KtPdfPageRanges
{
public:
    struct Range
    {
        int first = 1;   // pages from 1
        int last = 1;
        QSize pixels;    // the pictures' size; invalid: the longer side as long as the screen's
    };

    // Pages 1 to pixels.size() (pixels[0] is page 1's picture size) for `converters` at once:
    // page 1 alone (when there are two converters or more), to be rendered before the others, then
    // the rest in at most `converters` ranges of about equal length, each cut again where the
    // picture size changes (one converter run renders every page of its range at one size). In the
    // order they are to be started.
    static QList<Range> plan(const QList<QSize>& pixels, int converters);

    // A converter now writes the pages of range; for its pages this replaces an earlier range.
    void begin(const Range& range);
    // The converter of range has ended: what it wrote of range's pages is complete.
    void end(const Range& range);
    // The store has seen the picture of page in the converter's folder.
    void noteSeen(int page);
    bool seen(int page) const;
    // Whether a picture of page that is in the converter's folder is complete. A page of no range
    // begun is complete once a later page's picture is present (present: the pages whose pictures
    // are in the folder), as one converter writing every page in order has it.
    bool complete(int page, const QSet<int>& present) const;

private:
    struct Page
    {
        int rangeFirst = 0;   // 0: no range begun
        int rangeLast = 0;
        bool ended = false;
        bool seen = false;
    };

    mutable QMutex m_mutex;
    QHash<int, Page> m_pages;
};
