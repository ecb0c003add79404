#include "platform/XmlNesting.h"

#include <QXmlStreamReader>

namespace Platform {

Status checkXmlNesting(const QByteArray& xml, const QString& name, int maxDepth)
{
    QXmlStreamReader reader(xml);
    // Prefixes are the later parser's business: files read without namespaces use them undeclared.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The declarations are read before any reference to them: stopping here expands none.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY"))) {
                return Status::fail(QStringLiteral("'%1' declares entities (line %2), which are not accepted; it was "
                                                   "not read.")
                                        .arg(name).arg(reader.lineNumber()));
            }
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth) {
                return Status::fail(QStringLiteral("'%1' is nested deeper than %2 levels (line %3); "
                                                   "it was not read.")
                                        .arg(name).arg(maxDepth).arg(reader.lineNumber()));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The DOM parser is another parser: what this one could not read to the end, it is not given,
    // so that no part this pass did not see can be nested deeper.
    if (reader.hasError()) {
        return Status::fail(QStringLiteral("'%1' is not well-formed XML (line %2, column %3: %4); it was not read.")
                                .arg(name).arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString()));
    }
    return Status::ok();
}

} // namespace Platform
