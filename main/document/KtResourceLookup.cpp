/*
 * Finds the file behind a resource in two independent steps: one takes an id out of an element
 * record's JSON, the other turns a name into a path through a map or a folder listing. Both answer
 * an empty string when they find nothing.
 */
#include "document/KtResourceLookup.h"

#include "canvas/ElementRecord.h"
#include "canvas/IElement.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

namespace KtResourceLookup {

QString resourceIdFromJson(const QString& json, int kind)
{
    const char* key = nullptr;
    switch (kind) {
    case IElement::Property_InkTextureId: key = ElementRecord::kInkTextureId; break;
    case IElement::Property_SourceId: key = ElementRecord::kSource; break;
    case IElement::Property_SoundId: key = ElementRecord::kSoundFileId; break;
    case IElement::Property_ThumbnailId: key = ElementRecord::kThumbnailId; break;
    default: return QString();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    // A value that is not a JSON string also gives an empty id, as toString does not convert
    // numbers.
    return document.object().value(QLatin1String(key)).toString();
}

QString resourceFilePath(const QString& fileName, const QString& folder, const QMap<QString, QString>& nameToPath)
{
    const auto mapped = nameToPath.constFind(fileName);
    if (mapped != nameToPath.constEnd())
        return mapped.value();
    if (fileName.isEmpty() || !QDir(folder).exists())
        return QString();
    // Only direct entries are compared, subfolders counting as entries, so a name such as
    // "a/b.png" matches none.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName() == fileName)
            return entries.fileInfo().absoluteFilePath();
    }
    return QString();
}

} // namespace KtResourceLookup
