/*
 * Flattens the elements directly below a relation file's root into a map that lives until the next
 * read; the returned status tells an unreadable file from one without entries.
 */
#include "document/KtReadSlideRelationFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtXmlUtils.h"

using namespace KtDocument;

KtReadSlideRelationFile::KtReadSlideRelationFile(QObject* parent)
    : QObject(parent)
{
}

Status KtReadSlideRelationFile::onReadRelation(QString strFileName)
{
    m_mapRelations.clear();
    const Result<QDomDocument> read = KtXmlUtils::readFile(strFileName);
    if (!read)
        return Status::fail(read.error());
    const QDomElement root = read.value().documentElement();
    // An element without the id attribute is stored under an empty id.
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        m_mapRelations.insert(child.attribute(QLatin1String(kIdAttribute)),
                              child.attribute(QLatin1String(kTargetAttribute)));
    return Status::ok();
}
