#include "platform/XmlNesting.h"

#include <QXmlStreamReader>

namespace Platform {

XmlNestingGuard::XmlNestingGuard(QString name, int maxDepth)
    : m_name(std::move(name))
    , m_maxDepth(maxDepth)
{
}

Status XmlNestingGuard::check(const QXmlStreamReader& reader)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::DTD:
        // The declarations are read before any reference to them: stopping here expands none.
        if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY"))) {
            return Status::fail(QStringLiteral("'%1' declares entities (line %2), which are not accepted; it was "
                                               "not read.")
                                    .arg(m_name).arg(reader.lineNumber()));
        }
        break;
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_maxDepth) {
            return Status::fail(QStringLiteral("'%1' is nested deeper than %2 levels (line %3); "
                                               "it was not read.")
                                    .arg(m_name).arg(m_maxDepth).arg(reader.lineNumber()));
        }
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    case QXmlStreamReader::Invalid:
        return Status::fail(QStringLiteral("'%1' is not well-formed XML (line %2, column %3: %4); it was not read.")
                                .arg(m_name).arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString()));
    default:
        break;
    }
    return Status::ok();
}

Status checkXmlNesting(const QByteArray& xml, const QString& name, int maxDepth)
{
    QXmlStreamReader reader(xml);
    // Prefixes are the later parser's business: files read without namespaces use them undeclared.
    reader.setNamespaceProcessing(false);
    XmlNestingGuard guard(name, maxDepth);
    while (!reader.atEnd()) {
        reader.readNext();
        // The DOM parser is another parser: what this one could not read to the end, it is not
        // given, so that no part this pass did not see can be nested deeper.
        const Status checked = guard.check(reader);
        if (!checked)
            return checked;
    }
    return Status::ok();
}

} // namespace Platform
