#include "document/KtReadSlideFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentPaths.h"
#include "document/KtDomEdit.h"
#include "document/KtXmlUtils.h"

#include <QDomNamedNodeMap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

using namespace KtDocument;

KtReadSlideFile::KtReadSlideFile(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    qRegisterMetaType<KtSlideContent>();
}

void KtReadSlideFile::getBackground(QString& strType, QString& strValue) const
{
    strType = m_content.fillType;
    strValue = m_content.fillValue;
}

void KtReadSlideFile::getElements(QStringList& lsElements, QStringList& lsTags) const
{
    lsElements = m_content.elements;
    lsTags = m_content.tags;
}

Status KtReadSlideFile::onReadFileCount(QString strFileName, QString strNewID)
{
    m_content.elements.clear();
    m_content.tags.clear();
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, strFileName);
    if (!path)
        return Status::fail(path.error());
    const Result<QDomDocument> read = KtXmlUtils::readFile(path.value());
    if (!read)
        return Status::fail(read.error());
    const QDomElement root = read.value().documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String(kSlideData))
            readBackground(child);
        else
            elementToJson(child);
    }
    emit readFinished(strFileName, strNewID);
    emit contentRead(strFileName, strNewID, m_content);
    return Status::ok();
}

void KtReadSlideFile::readBackground(const QDomElement& data)
{
    for (QDomElement child = data.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String(kFillType)) {
            m_content.fillType = KtDomEdit::firstChildText(child);
        } else if (name == QLatin1String(kFillValue)) {
            m_content.fillValue = KtDomEdit::firstChildText(child);
        } else if (name == QLatin1String(kBackgroundRect)) {
            const QStringList factory = KtDomEdit::firstChildText(child).split(QLatin1Char(','));
            if (factory.size() == 4) {
                m_content.backgroundRect = QRectF(factory.at(0).toDouble(), factory.at(1).toDouble(),
                                                  factory.at(2).toDouble(), factory.at(3).toDouble());
            }
        }
    }
}

void KtReadSlideFile::elementToJson(const QDomElement& element)
{
    // Depth first with a stack of our own rather than by recursion, so that no nesting of a file
    // can run the stack out; each group's children are written between its open and close tags.
    struct Level
    {
        QDomElement next;   // the next child to write; null once the group is done
    };
    appendRecord(element);
    if (!element.hasChildNodes())
        return;
    openGroup();
    QVector<Level> open{{element.firstChildElement()}};
    while (!open.isEmpty()) {
        QDomElement current = open.last().next;
        if (current.isNull()) {
            open.removeLast();
            closeGroup();
            continue;
        }
        open.last().next = current.nextSiblingElement();
        appendRecord(current);
        if (current.hasChildNodes()) {
            openGroup();
            open.append({current.firstChildElement()});
        }
    }
}

void KtReadSlideFile::appendRecord(const QDomElement& element)
{
    // Every value comes back as a JSON string; the engine builds elements from such records.
    QJsonObject record;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        record.insert(attribute.name(), attribute.value());
    }
    m_content.elements.append(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented)));
    m_content.tags.append(element.tagName());
}

void KtReadSlideFile::openGroup()
{
    m_content.elements.append(QString());
    m_content.tags.append(QLatin1String(kGroupOpen));
}

void KtReadSlideFile::closeGroup()
{
    m_content.elements.append(QString());
    m_content.tags.append(QLatin1String(kGroupClose));
}
