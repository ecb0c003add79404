#include "document/KtPdfPageRanges.h"

#include <QMutexLocker>

#include <algorithm>

QList<KtPdfPageRanges::Range> KtPdfPageRanges::plan(const QList<QSize>& pixels, int converters)
{
    QList<Range> ranges;
    const int pages = pixels.size();
    if (pages == 0)
        return ranges;
    const int count = std::clamp(converters, 1, pages);
    int first = 1;
    // The first page has a converter of its own, run before the others: it is the one the teacher
    // waits for, and it is complete as soon as its converter ends. Once it is out, every converter
    // takes a range of the rest.
    if (count > 1) {
        ranges << Range{1, 1, pixels.at(0)};
        first = 2;
    }
    const int rest = pages - first + 1;
    const int share = std::min(count, std::max(1, rest));
    // The first rest % share ranges take one page more.
    for (int i = 0; i < share; ++i) {
        const int length = rest / share + (i < rest % share ? 1 : 0);
        if (length == 0)
            break;
        const int last = first + length - 1;
        Range range{first, first, pixels.at(first - 1)};
        for (int page = first + 1; page <= last; ++page) {
            if (pixels.at(page - 1) != range.pixels) {
                ranges << range;
                range = Range{page, page, pixels.at(page - 1)};
            } else {
                range.last = page;
            }
        }
        ranges << range;
        first = last + 1;
    }
    return ranges;
}

void KtPdfPageRanges::begin(const Range& range)
{
    QMutexLocker lock(&m_mutex);
    for (int page = range.first; page <= range.last; ++page) {
        Page& state = m_pages[page];
        state.rangeFirst = range.first;
        state.rangeLast = range.last;
        state.ended = false;
    }
}

void KtPdfPageRanges::end(const Range& range)
{
    QMutexLocker lock(&m_mutex);
    for (int page = range.first; page <= range.last; ++page) {
        Page& state = m_pages[page];
        // A page that a later range took over (a page tried again alone) is that range's to end.
        if (state.rangeFirst == range.first && state.rangeLast == range.last)
            state.ended = true;
    }
}

void KtPdfPageRanges::noteSeen(int page)
{
    QMutexLocker lock(&m_mutex);
    m_pages[page].seen = true;
}

bool KtPdfPageRanges::seen(int page) const
{
    QMutexLocker lock(&m_mutex);
    return m_pages.value(page).seen;
}

bool KtPdfPageRanges::complete(int page, const QSet<int>& present) const
{
    QMutexLocker lock(&m_mutex);
    const Page state = m_pages.value(page);
    if (state.rangeFirst == 0)
        return std::any_of(present.cbegin(), present.cend(), [page](int other) { return other > page; });
    if (state.ended)
        return true;
    return page < state.rangeLast && (m_pages.value(page + 1).seen || present.contains(page + 1));
}
