/*
 * Walks the XML tree of a board file once and copies page count, page ids and, on request, groups
 * and notes into public members. onReadFileCount checks that the file parses and has a container
 * element before it visits the container's children, and hands the groups element to readGroups.
 * Elements with other names are passed over.
 */
#include "document/KtReadBoardFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDomEdit.h"
#include "document/KtXmlUtils.h"

using namespace KtDocument;

KtReadBoardFile::KtReadBoardFile(QObject* parent)
    : QObject(parent)
{
}

Status KtReadBoardFile::onReadFileCount(QString strFileName, bool bReadGroup)
{
    m_lsSlideIDs.clear();
    Result<QDomDocument> read = KtXmlUtils::readFile(strFileName);
    if (!read)
        return Status::fail(read.error());
    // The container is the root's first child element, whatever its tag name; text and comments
    // before it are skipped.
    const QDomElement data = read.value().documentElement().firstChildElement();
    if (data.isNull())
        return Status::fail(QStringLiteral("'%1' holds no page list.").arg(strFileName));

    for (QDomElement child = data.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String(kSlideCount)) {
            bool ok = false;
            const int count = KtDomEdit::firstChildText(child).toInt(&ok, 10);
            // Base 10 only: "12" gives 12, while "0x10" or an empty text gives 0.
            m_nSlideCount = ok ? count : 0;
        } else if (name == QLatin1String(kSlideList)) {
            // Empty parts stay, so "a;;b" gives three entries and an empty text gives one empty
            // id, not an empty list.
            m_lsSlideIDs = KtDomEdit::firstChildText(child).split(QLatin1String(kSlideListSeparator));
        } else if (name == QLatin1String(kGroups) && bReadGroup) {
            readGroups(child);
        }
    }
    return Status::ok();
}

void KtReadBoardFile::readGroups(const QDomElement& groups)
{
    m_mapGroupName.clear();
    m_mapGroupSlides.clear();
    for (QDomElement group = groups.firstChildElement(QLatin1String(kGroup)); !group.isNull();
         group = group.nextSiblingElement(QLatin1String(kGroup))) {
        const QString groupId = group.attribute(QLatin1String(kIdAttribute));
        const bool anonymous = groupId == QLatin1String(kAnonymousGroup);
        QStringList slides;
        for (QDomElement slide = group.firstChildElement(); !slide.isNull(); slide = slide.nextSiblingElement()) {
            const QString slideId = slide.attribute(QLatin1String(kIdAttribute));
            slides.append(slideId);
            const QDomElement note = slide.firstChildElement(QLatin1String(kNote));
            // Only a slide with a note element touches the map; a repeated slide id keeps the
            // later note.
            if (!note.isNull())
                m_mapSlideNote.insert(slideId, KtDomEdit::firstChildText(note));
        }
        // The one group of an ungrouped document: its notes count, the group itself does not.
        if (anonymous)
            return;
        m_mapGroupName.insert(groupId, group.attribute(QLatin1String(kNameAttribute)));
        // For a repeated group id both maps keep the last group, while the id list gets an entry
        // for each.
        m_mapGroupSlides.insert(groupId, slides);
        m_lsGroupIDs.append(groupId);
    }
}
