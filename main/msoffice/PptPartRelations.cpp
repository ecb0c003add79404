/*
 * Answers which file or outside address a relationship id of a package part stands for. read()
 * opens the relationship part beside the given part and fills a map by id plus a list in document
 * order; afterwards nothing changes these. target() resolves an address only when asked and looks
 * at the disk then, so its usable flag can change between two calls. idsOfType() finds ids by
 * type, which a caller can hand on to target().
 */
#include "msoffice/PptPartRelations.h"

#include "document/KtXmlElementCap.h"
#include "msoffice/OfficeLog.h"
#include "service/FileService.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

bool isRelationship(const QDomElement& element)
{
    // Read without namespaces: the default namespace leaves the name bare, a prefix stays in it.
    const QString name = element.tagName();
    return name == QLatin1String("Relationship") || name.endsWith(QLatin1String(":Relationship"));
}

} // namespace

Result<PptPartRelations> PptPartRelations::read(const QString& packageFolder, const QString& partFile)
{
    const QFileInfo part(partFile);
    // For "ppt/slides/slide2.xml" this gives "ppt/slides/_rels/slide2.xml.rels".
    const QString relsFile = part.absolutePath() + QStringLiteral("/_rels/") + part.fileName() + QStringLiteral(".rels");
    QFile file(relsFile);
    // Opened only to tell a missing or locked file, which is a failure, from XML that is refused
    // below, which still succeeds with no relationships.
    if (!file.open(QIODevice::ReadOnly))
        return Result<PptPartRelations>::fail(QStringLiteral("'%1' cannot be opened: %2").arg(relsFile, file.errorString()));
    file.close();
    PptPartRelations relations;
    relations.m_packageFolder = QDir::cleanPath(QDir(packageFolder).absolutePath());
    relations.m_partFolder = QDir::cleanPath(part.absolutePath());
    // Without pages: the relationships past what any real part has are left out.
    const Result<KtXmlElementCap::Dom> document = KtXmlElementCap::read(
        relsFile, [](const QStringRef&, int) { return false; }, [](const QStringRef&) { return false; },
        KtXmlElementCap::Limits(), false);
    if (!document) {
        qCWarning(lcMsOffice).noquote() << document.error();
        return Result<PptPartRelations>::ok(relations);
    }
    for (QDomElement element = document.value().document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (!isRelationship(element))
            continue;
        const QString id = element.attribute(QStringLiteral("Id"));
        // The first of a repeated id counts, as a lookup by id finds it.
        if (relations.m_relations.contains(id))
            continue;
        Relation relation;
        relation.target = element.attribute(QStringLiteral("Target"));
        relation.type = element.attribute(QStringLiteral("Type"));
        // The map sorts its keys as text, "rId10" before "rId2", so the document's order is kept
        // apart.
        relations.m_order.append(id);
        relation.external = element.attribute(QStringLiteral("TargetMode")).compare(QLatin1String("External"),
                                                                                   Qt::CaseInsensitive) == 0;
        relations.m_relations.insert(id, relation);
    }
    return Result<PptPartRelations>::ok(relations);
}

PptPartRelations::Target PptPartRelations::target(const QString& id) const
{
    Target target;
    const auto found = m_relations.constFind(id);
    if (found == m_relations.constEnd())
        return target;
    target.known = true;
    target.external = found->external;
    if (target.external) {
        target.address = found->target;
        return target;
    }
    // A target is a URI; writers on Windows sometimes separate its parts with backslashes.
    QString relative = QUrl::fromPercentEncoding(found->target.toUtf8());
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // From "ppt/slides", "../media/a.png" becomes "ppt/media/a.png" in the package.
    const QString base = relative.startsWith(QLatin1Char('/')) ? m_packageFolder : m_partFolder + QLatin1Char('/');
    target.path = QDir::cleanPath(base + relative);
    target.usable = !relative.isEmpty() && FileService::isInside(target.path, m_packageFolder) && QFileInfo(target.path).isFile();
    return target;
}

QStringList PptPartRelations::idsOfType(const QString& typeEnding) const
{
    QStringList ids;
    for (const QString& id : m_order) {
        // The comparison minds case.
        if (m_relations.value(id).type.endsWith(typeEnding))
            ids.append(id);
    }
    return ids;
}
