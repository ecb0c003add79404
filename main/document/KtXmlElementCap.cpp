/*
 * Streams an XML document into a copy that leaves out whole elements beyond the given limits, then
 * parses that copy into a DOM. Elements over a limit therefore never become DOM nodes. copy does
 * the counting, steered by the nesting level from the guard and by two remembered levels, one for
 * the open page and one for the element being left out; copyToken writes what remains. The read
 * for a file name opens the file and passes it to the read for a device, which takes the page
 * counts over from the copy.
 */
#include "document/KtXmlElementCap.h"

#include "platform/XmlNesting.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

Result<KtXmlElementCap::Copy> KtXmlElementCap::copy(QIODevice& device, const QString& name, const PageTest& isPage,
                                                     const Test& counts, const Limits& limits)
{
    QXmlStreamReader xml(&device);
    // Without namespace processing, prefixes and xmlns declarations arrive as ordinary names and
    // attributes, so copyToken can write them back as they stood.
    xml.setNamespaceProcessing(false);
    Platform::XmlNestingGuard guard(name);
    Copy copy;
    QXmlStreamWriter writer(&copy.xml);
    int pageDepth = 0;   // the level of the page open now, 0 outside the pages
    int skipDepth = 0;   // the level of the element being left out, 0 while copying
    int pageNodes = 0;
    int otherNodes = 0;
    // One budget for all pages together: with 100 allowed and 60 counted elements in the first
    // page, the second gets at most 40.
    int documentLeft = limits.documentElements;
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked before the skip test, so the guard also sees the tokens inside left-out
        // elements.
        const Status checked = guard.check(xml);
        if (!checked)
            return Result<Copy>::fail(checked.error());
        const int depth = guard.depth();
        // For an element left out at level 3, a child's end tag brings the level back to 3 and the
        // skip goes on; its own end tag gives 2 and ends it. That end tag is dropped too, as its
        // start was never written.
        if (skipDepth > 0) {
            // The left-out element's end tag takes the level back below it.
            if (xml.isEndElement() && depth < skipDepth)
                skipDepth = 0;
            continue;
        }
        if (xml.isStartElement()) {
            // Only an element outside a page can open one; a matching element inside a page is
            // counted as one of its nodes.
            if (pageDepth == 0 && isPage(xml.qualifiedName(), depth)) {
                // Raised before the limit test, so 5 pages under a limit of 2 give two entries in
                // pages and a pagesInFile of 5.
                ++copy.pagesInFile;
                if (copy.pages.size() >= limits.pages) {
                    skipDepth = depth;
                    continue;
                }
                copy.pages.append(Page());
                pageDepth = depth;
                pageNodes = 0;
            } else if (pageDepth > 0) {
                Page& page = copy.pages.last();
                const bool counted = counts(xml.qualifiedName());
                // pageNodes rises for each element reached in the page, counted or not. A counted
                // element that is refused uses up none of the document's budget, and uncounted
                // ones may still follow it until pageNodes runs out.
                if (++pageNodes > limits.pageNodes
                    || (counted && (page.elements >= limits.pageElements || documentLeft <= 0))) {
                    page.cut = true;
                    skipDepth = depth;
                    continue;
                }
                if (counted) {
                    ++page.elements;
                    --documentLeft;
                }
            } else if (++otherNodes > limits.otherNodes) {
                // Elements outside the pages share one count over the whole document, the root
                // included unless it is a page itself.
                copy.otherCut = true;
                skipDepth = depth;
                continue;
            }
        } else if (xml.isEndElement() && pageDepth > 0 && depth < pageDepth) {
            // The page's end tag still goes on to copyToken, which closes the element in the copy.
            pageDepth = 0;
        }
        copyToken(xml, writer);
    }
    if (writer.hasError())
        return Result<Copy>::fail(QStringLiteral("'%1' could not be copied.").arg(name));
    return Result<Copy>::ok(std::move(copy));
}

Result<KtXmlElementCap::Dom> KtXmlElementCap::read(QIODevice& device, const QString& name, const PageTest& isPage,
                                                   const Test& counts, const Limits& limits, bool namespaces)
{
    Result<Copy> copied = copy(device, name, isPage, counts, limits);
    if (!copied)
        return Result<Dom>::fail(copied.error());
    Copy cut = std::move(copied).value();
    Dom dom;
    QString message;
    int line = 0;
    int column = 0;
    // The copy is well-formed; a DOM that reads namespaces also refuses a prefix nobody declared.
    if (!dom.document.setContent(cut.xml, namespaces, &message, &line, &column)) {
        return Result<Dom>::fail(QStringLiteral("'%1' is not well-formed XML (line %2, column %3: %4); it was not read.")
                                     .arg(name).arg(line).arg(column).arg(message));
    }
    // Pages are recorded in document order, so entry n describes the nth page element of the DOM.
    dom.pages = std::move(cut.pages);
    dom.pagesInFile = cut.pagesInFile;
    dom.otherCut = cut.otherCut;
    return Result<Dom>::ok(std::move(dom));
}

Result<KtXmlElementCap::Dom> KtXmlElementCap::read(const QString& fileName, const PageTest& isPage, const Test& counts,
                                                   const Limits& limits, bool namespaces)
{
    QFile file(fileName);
    if (!file.exists())
        return Result<Dom>::fail(QStringLiteral("The file '%1' does not exist.").arg(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return Result<Dom>::fail(QStringLiteral("'%1' cannot be read: %2.").arg(fileName, file.errorString()));
    return read(file, fileName, isPage, counts, limits, namespaces);
}

void KtXmlElementCap::copyToken(const QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartDocument:
        // Writes a declaration of its own, because the copy is UTF-8 whatever encoding the source
        // had.
        writer.writeStartDocument();
        break;
    case QXmlStreamReader::EndDocument:
        writer.writeEndDocument();
        break;
    case QXmlStreamReader::DTD:
        writer.writeDTD(reader.text().toString());
        break;
    case QXmlStreamReader::StartElement:
        writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        break;
    case QXmlStreamReader::EndElement:
        // Closes the innermost open element without naming it, so copy must leave out start and
        // end tags in pairs.
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (reader.isCDATA())
            writer.writeCDATA(reader.text().toString());
        else
            writer.writeCharacters(reader.text().toString());
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(reader.text().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                          reader.processingInstructionData().toString());
        break;
    default:
        break;
    }
}
