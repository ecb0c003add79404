#include "document/KtSaveSlideFile.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtDomEdit.h"
#include "document/KtXmlUtils.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace KtDocument;

namespace {

// The stored kinds of element and their tags; every other type is not stored.
QString tagOfType(int type)
{
    using namespace Q_CANVAS_ENUM;
    switch (type) {
    case ElementType_Ink: return QStringLiteral("Ink");
    case ElementType_Video: return QStringLiteral("Video");
    case ElementType_Audio: return QStringLiteral("Audio");
    case ElementType_Image: return QStringLiteral("Image");
    case ElementType_Gif: return QStringLiteral("Gif");
    case ElementType_Svg: return QStringLiteral("Svg");
    case ElementType_Text: return QStringLiteral("Text");
    case ElementType_RichText: return QStringLiteral("RichText");
    case ElementType_Widget: return QStringLiteral("Widget");
    case ElementType_Group: return QStringLiteral("Group");
    case ElementType_Path: return QStringLiteral("Path");
    case ElementType_WritingBrush: return QStringLiteral("WritingBrush");
    default: return QString();
    }
}

// An integral JSON number, or fallback.
int integralValue(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        return fallback;
    return static_cast<int>(d);
}

QString attributeText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString();
    }
}

QString rectText(const QRectF& rect)
{
    return QString::asprintf("%6.6f,%6.6f,%6.6f,%6.6f", rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

KtSaveSlideFile::KtSaveSlideFile(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

KtSaveSlideFile::LoadedFile KtSaveSlideFile::load(const QString& slideId) const
{
    LoadedFile file;
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, slideId);
    if (!path) {
        qCWarning(lcDocument).noquote() << "Page change refused:" << path.error();
        return file;
    }
    file.path = path.value();
    file.doc = KtXmlUtils::getFileContent(file.path);
    file.root = file.doc.documentElement();
    if (file.root.isNull())
        qCWarning(lcDocument).noquote() << "Page change dropped: no slide file at" << file.path;
    return file;
}

void KtSaveSlideFile::save(const LoadedFile& file) const
{
    const Status saved = KtXmlUtils::saveFileContent(file.path, file.doc);
    if (!saved)
        qCWarning(lcDocument).noquote() << "Page change lost:" << saved.error();
}

QDomElement KtSaveSlideFile::createTextElement(QDomDocument& doc, const QString& name, const QString& text)
{
    return KtDomEdit::textElement(doc, name, text);
}

QString KtSaveSlideFile::getFigureTagName(int figureType)
{
    if (figureType >= 1 && figureType <= 10)
        return QStringLiteral("Line");
    switch (figureType) {
    case 13: return QStringLiteral("Circle");
    case 14: return QStringLiteral("Ellipse");
    case 15: return QStringLiteral("Rect");
    case 32: return QStringLiteral("WaveLine");
    case 33: return QStringLiteral("CurveLine");
    default: return QStringLiteral("Figure");
    }
}

QString KtSaveSlideFile::getElementID(const QString& record)
{
    const QJsonDocument json = QJsonDocument::fromJson(record.toUtf8());
    const QJsonValue id = json.object().value(QLatin1String(kRecordId));
    return id.isString() ? id.toString() : QString();
}

QDomElement KtSaveSlideFile::jsonToElement(QDomDocument& doc, const QString& record)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(record.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return QDomElement();
    const QJsonObject object = json.object();
    const int type = integralValue(object.value(QLatin1String(kRecordType)), 0);
    QString tag = tagOfType(type);
    if (type == Q_CANVAS_ENUM::ElementType_Figure)
        tag = getFigureTagName(integralValue(object.value(QLatin1String(kRecordFigureType)), 0));
    if (tag.isEmpty())
        return QDomElement();
    QDomElement element = doc.createElement(tag);
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        element.setAttribute(it.key(), attributeText(it.value()));
    return element;
}

QDomElement KtSaveSlideFile::findElementByID(const QString& id, const QDomElement& root)
{
    // Members inside a group are never found: a group changes as a whole.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String(kSlideData) && e.hasAttribute(QLatin1String(kRecordId))
            && e.attribute(QLatin1String(kRecordId)) == id)
            return e;
    }
    return QDomElement();
}

void KtSaveSlideFile::deleteElementByID(const QString& id, QDomElement& root)
{
    const QDomElement e = findElementByID(id, root);
    if (!e.isNull())
        root.removeChild(e);
}

void KtSaveSlideFile::onCreateFile(QString strFileName, QSizeF pageSz)
{
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, strFileName);
    if (!path) {
        qCWarning(lcDocument).noquote() << "Page file not created:" << path.error();
        return;
    }
    LoadedFile file;
    file.path = path.value();
    file.doc.appendChild(file.doc.createProcessingInstruction(QLatin1String(kXmlTarget),
                                                              QLatin1String(kXmlDeclaration)));
    file.root = file.doc.createElement(QLatin1String(kSlideRoot));
    file.doc.appendChild(file.root);
    QDomElement data = file.doc.createElement(QLatin1String(kSlideData));
    data.appendChild(createTextElement(file.doc, QLatin1String(kSlideId), strFileName));
    data.appendChild(createTextElement(file.doc, QLatin1String(kFillType), QLatin1String(kDefaultFillType)));
    data.appendChild(createTextElement(file.doc, QLatin1String(kFillValue), QLatin1String(kDefaultFillValue)));
    data.appendChild(createTextElement(file.doc, QLatin1String(kBackgroundRect),
                                       rectText(QRectF(QPointF(0, 0), pageSz))));
    data.appendChild(createTextElement(file.doc, QLatin1String(kWidth), QString::number(pageSz.width(), 'g', 6)));
    data.appendChild(createTextElement(file.doc, QLatin1String(kHeight), QString::number(pageSz.height(), 'g', 6)));
    file.root.appendChild(data);
    save(file);
}

void KtSaveSlideFile::onChangeBackgroundType(QString strSlideID, QString strType, QString strValue)
{
    LoadedFile file = load(strSlideID);
    if (file.root.isNull())
        return;
    const QDomElement data = file.root.firstChildElement(QLatin1String(kSlideData));
    for (QDomElement child = data.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String(kFillType))
            KtDomEdit::setText(child, strType);
        else if (child.tagName() == QLatin1String(kFillValue))
            KtDomEdit::setText(child, strValue);
    }
    save(file);
}

void KtSaveSlideFile::onChangeBackgroundRect(QString strSlideID, QRectF backgroundRect)
{
    LoadedFile file = load(strSlideID);
    if (file.root.isNull())
        return;
    QDomElement data = file.root.firstChildElement(QLatin1String(kSlideData));
    const QDomElement rect = data.firstChildElement(QLatin1String(kBackgroundRect));
    if (rect.isNull())
        data.appendChild(createTextElement(file.doc, QLatin1String(kBackgroundRect), rectText(backgroundRect)));
    else
        rect.firstChild().setNodeValue(rectText(backgroundRect));
    save(file);
}

template <typename Place>
void KtSaveSlideFile::storeRecord(const QString& slideId, const QString& record, Place place)
{
    LoadedFile file = load(slideId);
    if (file.root.isNull())
        return;
    const QDomElement element = jsonToElement(file.doc, record);
    if (element.isNull()) {
        qCWarning(lcDocument) << "Record not stored on page" << slideId << ": no stored kind";
        return;
    }
    place(file.root, element);
    save(file);
}

void KtSaveSlideFile::onAddElement(QString strSlideID, QString strContent)
{
    storeRecord(strSlideID, strContent, [](QDomElement& root, const QDomElement& element) { root.appendChild(element); });
}

void KtSaveSlideFile::onAddMultipleElement(QString strSlideID, QStringList lsEleContents)
{
    LoadedFile file = load(strSlideID);
    if (file.root.isNull())
        return;
    // One write for the whole batch: the file on disk holds either all of it or none of it.
    for (const QString& record : qAsConst(lsEleContents)) {
        const QDomElement element = jsonToElement(file.doc, record);
        if (element.isNull()) {
            qCWarning(lcDocument) << "Record skipped on page" << strSlideID << ": no stored kind";
            continue;
        }
        deleteElementByID(getElementID(record), file.root);
        file.root.appendChild(element);
    }
    save(file);
}

void KtSaveSlideFile::onChangeElement(QString strSlideID, QString strEleID, QString strContent)
{
    storeRecord(strSlideID, strContent, [&strEleID](QDomElement& root, const QDomElement& element) {
        const QDomElement old = findElementByID(strEleID, root);
        if (old.isNull())
            root.appendChild(element);
        else
            root.replaceChild(element, old);
    });
}

void KtSaveSlideFile::onDeleteElement(QString strSlideID, QString strEleID)
{
    onDeleteMultipleElements(strSlideID, {strEleID});
}

void KtSaveSlideFile::onDeleteMultipleElements(QString strSlideID, QStringList lsEleIDs)
{
    LoadedFile file = load(strSlideID);
    if (file.root.isNull())
        return;
    for (const QString& id : qAsConst(lsEleIDs))
        deleteElementByID(id, file.root);
    save(file);
}

void KtSaveSlideFile::onAddGroupElement(QString strSlideID, QStringList lsDeleteIDs, QStringList lsEleContents)
{
    LoadedFile file = load(strSlideID);
    if (file.root.isNull())
        return;
    for (const QString& id : qAsConst(lsDeleteIDs))
        deleteElementByID(id, file.root);
    buildContentList(file.doc, file.root, lsEleContents);
    save(file);
}

void KtSaveSlideFile::onAddUnGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    onAddGroupElement(strSlideID, {strGroupID}, lsEleContents);
}

void KtSaveSlideFile::onChangeGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    onAddGroupElement(strSlideID, {strGroupID}, lsEleContents);
}

void KtSaveSlideFile::buildContentList(QDomDocument& doc, QDomElement& root, const QStringList& contents) const
{
    QList<QDomElement> stack{root};
    QDomElement parent = root;
    QDomElement last;
    for (const QString& text : contents) {
        if (text == QLatin1String(kGroupOpen)) {
            stack.append(last);
            parent = last;
        } else if (text == QLatin1String(kGroupClose)) {
            if (!stack.isEmpty())
                stack.removeLast();
            if (!stack.isEmpty())
                parent = stack.last();
        } else {
            // A record without a stored kind is left out, and with it the members given for it.
            last = jsonToElement(doc, text);
            if (!last.isNull() && !parent.isNull())
                parent.appendChild(last);
        }
    }
}
