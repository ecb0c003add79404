/*
 * Every change here runs the same route: a slot resolves the page's path, works on a QDomDocument
 * and hands it to saveOrWarn. The add and delete slots share editFile and differ only in the
 * lambda they pass it, while onCreateFile builds the bare document that later edits need. No
 * document is kept between calls, so the file itself is the only state the requests share. The
 * slots return nothing, and a refused or failed request shows only in the log.
 */
#include "document/KtSaveSlideRelationFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtDomEdit.h"
#include "document/KtXmlUtils.h"

using namespace KtDocument;

namespace {

void removeRelationById(QDomElement& root, const QString& id)
{
    const QDomElement relation = KtDomEdit::childById(root, QString(), id);
    if (!relation.isNull())
        root.removeChild(relation);
}

// An existing entry of the id goes first, so adding an id again replaces its target instead of
// listing it twice; the new entry stands last.
void addRelation(QDomElement& root, const QString& path, const QString& id)
{
    removeRelationById(root, id);
    QDomElement relation = root.ownerDocument().createElement(QLatin1String(kRelation));
    relation.setAttribute(QLatin1String(kIdAttribute), id);
    relation.setAttribute(QLatin1String(kTargetAttribute), path);
    root.appendChild(relation);
}

void saveOrWarn(const QString& path, const QDomDocument& doc, KtXmlUtils::Sync sync)
{
    const Status saved = KtXmlUtils::saveFileContent(path, doc, KtXmlUtils::LineEnd::Platform, sync);
    if (!saved)
        qCWarning(lcDocument).noquote() << "Relation change lost:" << saved.error();
}

} // namespace

KtSaveSlideRelationFile::KtSaveSlideRelationFile(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

template <typename Edit>
void KtSaveSlideRelationFile::editFile(const QString& slideId, Edit edit)
{
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, slideId, QLatin1String(kRelationSuffix));
    if (!path) {
        qCWarning(lcDocument).noquote() << "Relation change refused:" << path.error();
        return;
    }
    QDomDocument doc = KtXmlUtils::getFileContent(path.value());
    QDomElement root = doc.documentElement();
    // Returning before the save is what keeps an edit from creating a file.
    if (root.isNull()) {
        qCWarning(lcDocument).noquote() << "Relation change dropped: no relation file at" << path.value();
        return;
    }
    // QDomElement is a handle to shared data, so what edit does to root is already in doc when it
    // is saved.
    edit(root);
    saveOrWarn(path.value(), doc, m_sync);
}

void KtSaveSlideRelationFile::onCreateFile(QString strFileName, QSizeF)
{
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, strFileName, QLatin1String(kRelationSuffix));
    if (!path) {
        qCWarning(lcDocument).noquote() << "Relation file not created:" << path.error();
        return;
    }
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QLatin1String(kXmlTarget), QLatin1String(kXmlDeclaration)));
    // The empty root is needed: editFile drops each change to a document without one.
    doc.appendChild(doc.createElement(QLatin1String(kRelationRoot)));
    saveOrWarn(path.value(), doc, m_sync);
}

void KtSaveSlideRelationFile::onAddRelation(QString strFileName, QString strPath, QString strID)
{
    editFile(strFileName, [&](QDomElement& root) { addRelation(root, strPath, strID); });
}

void KtSaveSlideRelationFile::onAddMultipleRelation(QString strFileName, QStringList lsPaths, QStringList lsIDs)
{
    // Paths and ids pair up by index. With 2 paths for 3 ids, lsPaths.at(2) would be out of range,
    // so the whole request is refused before the file is loaded.
    if (lsPaths.size() != lsIDs.size()) {
        qCWarning(lcDocument) << "Relations of page" << strFileName << "ignored:" << lsPaths.size() << "paths for"
                              << lsIDs.size() << "ids";
        return;
    }
    // The loop runs inside one edit, so 50 relations cost one load and one save.
    editFile(strFileName, [&](QDomElement& root) {
        for (int i = 0; i < lsIDs.size(); ++i)
            addRelation(root, lsPaths.at(i), lsIDs.at(i));
    });
}

void KtSaveSlideRelationFile::onDeleteRelation(QString strFileName, QString strID)
{
    onDeleteMultipleRelation(strFileName, {strID});
}

void KtSaveSlideRelationFile::onDeleteMultipleRelation(QString strFileName, QStringList lsIDs)
{
    editFile(strFileName, [&](QDomElement& root) {
        for (const QString& id : qAsConst(lsIDs))
            removeRelationById(root, id);
    });
}
