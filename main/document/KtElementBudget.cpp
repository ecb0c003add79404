/*
 * Shares out a fixed number of elements over pages that arrive one after another. A page goes
 * through take, which trims its lists, or straight to takeRead when its reader has already stopped
 * at nextPageLimit. Either way the page number advances, m_left drops by what was kept, and a cut
 * page is noted; leftOut turns those notes into sentences.
 */
#include "document/KtElementBudget.h"

#include "document/KtReadSlideFile.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KtElementBudget", text);
}

QString pageList(const QList<int>& pages)
{
    QStringList numbers;
    for (int page : pages)
        numbers << QString::number(page);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

KtElementBudget::KtElementBudget(int pageElements, int documentElements)
    : m_pageElements(qMax(0, pageElements))
    , m_documentElements(qMax(0, documentElements))
    , m_left(m_documentElements)
{
}

int KtElementBudget::nextPageLimit() const
{
    return qMin(m_pageElements, m_left);
}

int KtElementBudget::take(QStringList& records, QStringList& tags, int elements, bool leftOutInFile)
{
    // Read before takeRead, which lowers m_left and with it the limit.
    const int limit = nextPageLimit();
    if (elements > limit)
        KtReadSlideFile::keepFirstElements(records, tags, limit);
    const int kept = qMin(elements, limit);
    takeRead(kept, elements > limit || leftOutInFile);
    return kept;
}

KtElementBudget::Cut KtElementBudget::takeRead(int kept, bool leftOut)
{
    const int page = m_nextPage++;
    // Bounding by the limit keeps m_left from going below 0.
    kept = qBound(0, kept, nextPageLimit());
    Cut cut = Cut::None;
    // With limits 5 and 12, three pages of 8 elements keep 5, 5 and 2: the first two are page
    // cuts, the third a document cut, as only 2 were left.
    if (leftOut) {
        // Read up to the page limit with more in the file: the page limit cut it, unless the
        // document's elements ran out at the same time.
        cut = kept == m_pageElements && m_left >= m_pageElements ? Cut::PageLimit : Cut::DocumentLimit;
        (cut == Cut::PageLimit ? m_cutAtPageLimit : m_cutAtDocumentLimit) << page;
    }
    m_left -= kept;
    return cut;
}

QStringList KtElementBudget::leftOut() const
{
    QStringList sentences;
    if (!m_cutAtPageLimit.isEmpty()) {
        const char* text = m_cutAtPageLimit.size() == 1
            ? "on page %1, the elements after the first %2 (a page holds at most %2)"
            : "on pages %1, the elements after the first %2 of each (a page holds at most %2)";
        sentences << tr(text).arg(pageList(m_cutAtPageLimit)).arg(m_pageElements);
    }
    if (!m_cutAtDocumentLimit.isEmpty()) {
        sentences << tr("from page %1 on, the elements beyond the %2 that a lesson holds")
                         .arg(m_cutAtDocumentLimit.first())
                         .arg(m_documentElements);
    }
    return sentences;
}
