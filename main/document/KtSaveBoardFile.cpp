/*
 * Turns each board request into an edit of the XML tree. Except for onCreateFile, which builds a
 * new tree, the requests go through editFile: it parses the file, writes the new slide count and
 * list if the request brings one, hands the groups element to the request's lambda and saves. The
 * lambda finds its group or page by id; when it finds none it returns early, and the save still
 * takes place. The slide list comes ready made from the caller and is not derived from the groups,
 * so both must describe the same change.
 */
#include "document/KtSaveBoardFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDomEdit.h"
#include "document/KtXmlUtils.h"

using namespace KtDocument;

namespace {

// The new page is not in the tree yet; the caller places it. The note element has to exist from
// the start, because onChangePageNote fills a note it finds but does not create one.
QDomElement newSlide(QDomDocument& doc, const QString& slideId)
{
    QDomElement slide = doc.createElement(QLatin1String(kSlide));
    slide.setAttribute(QLatin1String(kIdAttribute), slideId);
    QDomElement note = doc.createElement(QLatin1String(kNote));
    note.appendChild(doc.createTextNode(QString()));
    slide.appendChild(note);
    return slide;
}

QDomElement newGroup(QDomDocument& doc, const QString& groupId, const QString& name)
{
    QDomElement group = doc.createElement(QLatin1String(kGroup));
    group.setAttribute(QLatin1String(kIdAttribute), groupId);
    group.setAttribute(QLatin1String(kNameAttribute), name);
    return group;
}

// Gives the first group with this id, or a null element. `except` is compared as a node, not by
// content: onDeleteGroup passes the group it is about to remove, so that this one is not picked as
// its own destination when both ids are equal. The default null node excludes nothing.
QDomElement findGroup(const QDomElement& groups, const QString& groupId, const QDomNode& except = QDomNode())
{
    for (QDomElement g = groups.firstChildElement(QLatin1String(kGroup)); !g.isNull();
         g = g.nextSiblingElement(QLatin1String(kGroup))) {
        if (g != except && g.attribute(QLatin1String(kIdAttribute)) == groupId)
            return g;
    }
    return QDomElement();
}

// Empty parts are skipped, so two ids that are each followed by a separator give two entries, not
// three.
QStringList idList(const QString& ids)
{
    return ids.split(QLatin1String(kSlideListSeparator), Qt::SkipEmptyParts);
}

} // namespace

KtSaveBoardFile::KtSaveBoardFile(QString strFileName, QObject* parent)
    : QObject(parent)
    , m_strFileName(std::move(strFileName))
{
}

// A failed write is only logged. The callers get no result and their edited tree is gone once they
// return, so nothing tries the change again.
void KtSaveBoardFile::save(const QDomDocument& doc) const
{
    // CR LF in every Board.xml, so that packages look the same wherever they were made.
    const Status saved = KtXmlUtils::saveFileContent(m_strFileName, doc, KtXmlUtils::LineEnd::CrLf);
    if (!saved)
        qCWarning(lcDocument).noquote() << "Board file change lost:" << saved.error();
}

// A null slideIds differs from an empty string: null leaves the count and the list as they are, an
// empty string writes an empty list and the count 0.
void KtSaveBoardFile::editFile(const QString* slideIds, const GroupEdit& groupEdit)
{
    QDomDocument doc = KtXmlUtils::getFileContent(m_strFileName);
    const QDomElement root = doc.documentElement();
    // Without a root and a data element there is nothing to edit. Returning before save keeps the
    // file from being overwritten with such a tree.
    if (root.isNull() || root.firstChildElement().isNull()) {
        qCWarning(lcDocument).noquote() << "Board file change dropped: no board file at" << m_strFileName;
        return;
    }
    // The data element is taken by position, as the root's first child element, whatever its tag;
    // onCreateFile builds the file to match.
    const QDomElement data = root.firstChildElement();
    for (QDomNode node = data.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A node that is no element, such as a comment, becomes a null element with an empty tag
        // name and matches none of the cases below.
        QDomElement child = node.toElement();
        const QString name = child.tagName();
        // Counts separators, not ids, so each id in the list must be followed by one: two ids with
        // two separators give 2, the same ids with one separator between them give 1.
        if (slideIds && name == QLatin1String(kSlideCount))
            KtDomEdit::setText(child, QString::number(slideIds->count(QLatin1String(kSlideListSeparator))));
        else if (slideIds && name == QLatin1String(kSlideList))
            KtDomEdit::setText(child, *slideIds);
        else if (groupEdit && name == QLatin1String(kGroups))
            groupEdit(doc, child);
    }
    save(doc);
}

// Writes a board with one group that holds one page, without looking at what is at the path
// before.
void KtSaveBoardFile::onCreateFile(QString strID, QString strGroupID, QString strGroupName)
{
    QDomDocument doc;
    QDomElement board = doc.createElement(QLatin1String(kBoardRoot));
    QDomElement data = doc.createElement(QLatin1String(kBoardData));
    data.appendChild(KtDomEdit::textElement(doc, QLatin1String(kSlideCount), QStringLiteral("1")));
    data.appendChild(KtDomEdit::textElement(doc, QLatin1String(kSlideList), strID));
    QDomElement groups = doc.createElement(QLatin1String(kGroups));
    QDomElement group = newGroup(doc, strGroupID, strGroupName);
    group.appendChild(newSlide(doc, strID));
    groups.appendChild(group);
    data.appendChild(groups);
    board.appendChild(data);
    doc.appendChild(board);
    save(doc);
}

void KtSaveBoardFile::onAddPage(QString strSlideIDs, QString strGroup, int nIndex, QString strNewID)
{
    editFile(&strSlideIDs, [&](QDomDocument& doc, QDomElement& groups) {
        QDomElement group = findGroup(groups, strGroup);
        // An unknown group is created at the end, without a name and with this page as its only
        // one; nIndex is a place among a group's pages and has no use here.
        if (group.isNull()) {
            group = newGroup(doc, strGroup, QString());
            group.appendChild(newSlide(doc, strNewID));
            groups.appendChild(group);
            return;
        }
        KtDomEdit::insertAt(group, newSlide(doc, strNewID), nIndex);
    });
}

void KtSaveBoardFile::onFirstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2,
                                      QString strGroupName2)
{
    editFile(nullptr, [&](QDomDocument& doc, QDomElement& groups) {
        // Works only from the state with a single group. That group takes the first id and name
        // and keeps its pages; the second one starts empty behind it.
        if (groups.childNodes().count() != 1)
            return;
        QDomElement first = groups.firstChildElement();
        first.setAttribute(QLatin1String(kIdAttribute), strGroupID);
        first.setAttribute(QLatin1String(kNameAttribute), strGroupName);
        groups.appendChild(newGroup(doc, strGroupID2, strGroupName2));
    });
}

void KtSaveBoardFile::onCancelGrouped(QString strGroupID)
{
    editFile(nullptr, [&](QDomDocument&, QDomElement& groups) {
        // The way back from onFirstAddGroup, for exactly two groups. The last one is removed with
        // whatever it holds, so the pages to keep must be in the first group by then.
        if (groups.childNodes().count() != 2)
            return;
        QDomElement first = groups.firstChildElement();
        first.setAttribute(QLatin1String(kIdAttribute), strGroupID);
        first.setAttribute(QLatin1String(kNameAttribute), QString());
        groups.removeChild(groups.lastChild());
    });
}

// The new group has no pages, so the slide list stays as it is. The overload below adds a group
// together with its first page and therefore needs the new list.
void KtSaveBoardFile::onAddGroup(QString strGroupID, QString strGroupName, int nIndex)
{
    editFile(nullptr, [&](QDomDocument& doc, QDomElement& groups) {
        KtDomEdit::insertAt(groups, newGroup(doc, strGroupID, strGroupName), nIndex);
    });
}

void KtSaveBoardFile::onAddGroup(QString strSlideIDs, int nIndex, QString strGroupID, QString strGroupName,
                                 QString strSlideID)
{
    editFile(&strSlideIDs, [&](QDomDocument& doc, QDomElement& groups) {
        QDomElement group = newGroup(doc, strGroupID, strGroupName);
        group.appendChild(newSlide(doc, strSlideID));
        KtDomEdit::insertAt(groups, group, nIndex);
    });
}

// A group that loses its last page here stays on the board, unlike in onChangePageSequence.
void KtSaveBoardFile::onDeletePage(QString strSlideIDs, QString strGroupID, QString strSlideID)
{
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        QDomElement group = findGroup(groups, strGroupID);
        const QDomElement slide = KtDomEdit::childById(group, QLatin1String(kSlide), strSlideID);
        if (!slide.isNull())
            group.removeChild(slide);
    });
}

// Only the named group is searched: an id of a page in another group removes nothing there.
void KtSaveBoardFile::onDeleteMultiplePages(QString strSlideIDs, QString strGroupID, QString strDelSlideIDs)
{
    const QStringList doomed = idList(strDelSlideIDs);
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        QDomElement group = findGroup(groups, strGroupID);
        KtDomEdit::removeChildrenById(group, QLatin1String(kSlide), doomed);
    });
}

void KtSaveBoardFile::onDeleteGroup(QString strSlideIDs, QString strDeleteGroupID)
{
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        const QDomElement group = findGroup(groups, strDeleteGroupID);
        if (!group.isNull())
            groups.removeChild(group);
    });
}

void KtSaveBoardFile::onDeleteGroup(QString strSlideIDs, QString strDeleteGroupID, QString strDestGroupID,
                                    bool bInsertTop)
{
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        const QDomElement group = findGroup(groups, strDeleteGroupID);
        // Both the group and its destination are looked up before the first node is touched.
        if (group.isNull())
            return;
        QDomElement dest = findGroup(groups, strDestGroupID, group);
        if (dest.isNull()) {
            // Its pages would have nowhere to go: keep the group rather than lose them.
            qCWarning(lcDocument) << "Group" << strDeleteGroupID << "kept: no group" << strDestGroupID;
            return;
        }
        groups.removeChild(group);
        // The node list is live: a page that moves to another group leaves it at once. Looping
        // over it while moving A, B, C would take A, then find C at index 1 and leave B behind,
        // hence the copy.
        const QDomNodeList children = group.childNodes();
        QList<QDomNode> moved;
        for (int i = 0; i < children.count(); ++i)
            moved.append(children.at(i));
        if (bInsertTop) {
            // Taken once, before the loop, to keep the order: A and B each go in front of X and
            // end as A, B, X. Asking for the first child each time would give B, A, X.
            const QDomNode top = dest.firstChild();
            for (const QDomNode& node : moved)
                dest.insertBefore(node, top);
        } else {
            for (const QDomNode& node : moved)
                dest.appendChild(node);
        }
    });
}

// The pages of these groups go with them; none is moved to another group.
void KtSaveBoardFile::onDeleteMultipleGroups(QString strSlideIDs, QString strDelGroupIDs)
{
    const QStringList doomed = idList(strDelGroupIDs);
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        KtDomEdit::removeChildrenById(groups, QLatin1String(kGroup), doomed);
    });
}

void KtSaveBoardFile::onChangePageSequence(QString strSlideIDs, QString strSourceGroupID, QString strSlideID,
                                           int nIndex, QString strGroupID)
{
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        QDomElement source = findGroup(groups, strSourceGroupID);
        if (source.isNull())
            return;
        QDomElement dest = strSourceGroupID == strGroupID ? source : findGroup(groups, strGroupID);
        const QDomElement slide = KtDomEdit::childById(source, QString(), strSlideID);
        if (slide.isNull())
            return;
        // Tested before the page is taken out of its source, so that a missing destination leaves
        // it where it is.
        if (dest.isNull()) {
            qCWarning(lcDocument) << "Page" << strSlideID << "not moved: no group" << strGroupID;
            return;
        }
        // The page leaves first, so nIndex applies to the pages that remain: with A taken from A,
        // B, C it is a place in B, C.
        source.removeChild(slide);
        KtDomEdit::placeAt(dest, slide, nIndex);
        // Must come after the placing: a lone page moved within its own group is back by now, and
        // the group stays. Tested earlier, that group would look empty and be removed.
        if (!source.hasChildNodes())
            groups.removeChild(source);
    });
}

void KtSaveBoardFile::onChangeGroupSequence(QString strSlideIDs, QString strGroupID, int nIndex)
{
    editFile(&strSlideIDs, [&](QDomDocument&, QDomElement& groups) {
        const QDomElement group = findGroup(groups, strGroupID);
        if (group.isNull())
            return;
        // As with pages, nIndex applies to the groups left after this removal.
        groups.removeChild(group);
        KtDomEdit::placeAt(groups, group, nIndex);
    });
}

void KtSaveBoardFile::onChangeGroupName(QString strGroupID, QString strGroupName)
{
    editFile(nullptr, [&](QDomDocument&, QDomElement& groups) {
        QDomElement group = findGroup(groups, strGroupID);
        if (!group.isNull())
            group.setAttribute(QLatin1String(kNameAttribute), strGroupName);
    });
}

void KtSaveBoardFile::onChangePageNote(QString strGroupID, QString strSlideID, QString strNote)
{
    editFile(nullptr, [&](QDomDocument&, QDomElement& groups) {
        const QDomElement group = findGroup(groups, strGroupID);
        // Asking a null element for a child gives null again, so the one test below covers a
        // missing page as well as a page without a note.
        QDomElement note = KtDomEdit::childById(group, QString(), strSlideID).firstChildElement(QLatin1String(kNote));
        if (!note.isNull())
            KtDomEdit::setText(note, strNote);
    });
}
