#pragma once
// A copy of an XML file from outside (a whiteboard document's content, a presentation's part) cut
// to what a lesson can hold, for a reader that builds a DOM of it: a DOM costs its elements'
// memory and time however few of them the reader keeps. One streaming pass, without recursion
// and with the checks of Platform::checkXmlNesting, copies the file with, of the elements that are
// pages, only the first pages; in each of those, its first pageElements counted elements (and
// at most pageNodes elements of any kind); in all pages together at most documentElements; and
// outside the pages at most otherNodes elements. Whatever a cut takes, it takes with all it holds,
// and every element open at the cut stays and is closed. Pages past the limit are counted, never
// copied.

#include "document/KtDocumentConstants.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;
class QStringRef;
class QXmlStreamReader;
class QXmlStreamWriter;

class KtXmlElementCap
{
public:
    struct Limits
    {
        int pages = KtDocument::kMaxDocumentElements;
        int pageElements = KtDocument::kMaxPageElements;
        int documentElements = KtDocument::kMaxDocumentElements;
        // Elements of any kind a page may hold, those counted among them.
        int pageNodes = 20 * KtDocument::kMaxPageElements;
        // Elements of any kind outside the pages.
        int otherNodes = 20 * KtDocument::kMaxPageElements;
    };
    // Whether an element of that name, as written (prefix and all), counts. The copy keeps names,
    // prefixes and namespace declarations as they are written, as a reader that does or does not
    // read namespaces expects them.
    using Test = std::function<bool(const QStringRef& qualifiedName)>;
    // Whether an element outside the pages, at that level (the root element is 1), is a page. It
    // is asked of every such element in the file's order, so it may keep track of where it is.
    using PageTest = std::function<bool(const QStringRef& qualifiedName, int depth)>;

    struct Page
    {
        int elements = 0;   // the counted elements kept
        bool cut = false;   // the page held more than it kept
    };
    struct Copy
    {
        QByteArray xml;
        QList<Page> pages;      // the pages copied, in their order
        int pagesInFile = 0;
        bool otherCut = false;  // elements outside the pages were left out
    };
    struct Dom
    {
        QDomDocument document;
        QList<Page> pages;
        int pagesInFile = 0;
        bool otherCut = false;
    };

    // The copy of the file that device reads, name naming it in the sentence of a refusal (a file
    // that is not well-formed, nested too deep or declaring entities).
    static Result<Copy> copy(QIODevice& device, const QString& name, const PageTest& isPage, const Test& counts,
                             const Limits& limits);
    // The copy as a DOM, read with or without namespaces: what a reader of a file from outside
    // calls in place of QDomDocument::setContent.
    static Result<Dom> read(QIODevice& device, const QString& name, const PageTest& isPage, const Test& counts,
                            const Limits& limits, bool namespaces);
    static Result<Dom> read(const QString& fileName, const PageTest& isPage, const Test& counts, const Limits& limits,
                            bool namespaces);

    // Writes the token the reader stands on as it is written, names as they are (the reader must
    // not process namespaces): the copy's step, for a walk of its own that copies.
    static void copyToken(const QXmlStreamReader& reader, QXmlStreamWriter& writer);
};
