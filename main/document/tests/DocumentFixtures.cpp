/*
 * Builds element records as JSON text with fixed styling, and reads, writes and lists the files
 * that tests compare. The folder and zip helpers lean on readBytes, which reports failure only as
 * empty bytes.
 */
#include "DocumentFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <quazip.h>

namespace Fixtures {

QString inkRecord(const QString& id, int segments)
{
    // Segments join end to end: two give "0,0,1,2,0,1,3,#FF0000FF;1,2,2,4,0,1,3,#FF0000FF;", and
    // zero gives an empty list.
    QString points;
    for (int i = 0; i < segments; ++i)
        points += QStringLiteral("%1,%2,%3,%4,0,1,3,#FF0000FF;").arg(i).arg(i * 2).arg(i + 1).arg(i * 2 + 2);
    return QStringLiteral(R"({"type":65538,"id":"%1","inkType":"0","stroke":"#FF0000FF","stroke-width":"3",)"
                          R"("matrix":"1,0,0,1,0,0","points":"%2"})")
        .arg(id, points);
}

QString imageRecord(const QString& id, const QString& source)
{
    // Both strings go in unescaped, so they must not contain quotes or backslashes.
    return QStringLiteral(R"({"type":65543,"id":"%1","source":"%2","width":"640","height":"480"})").arg(id, source);
}

QString textRecord(const QString& id, const QString& content)
{
    // Built through QJsonObject so that quotes and line breaks in content are escaped.
    const QJsonObject record{{"type", 65546}, {"id", id}, {"content", content}};
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

QString figureRecord(const QString& id, int figureType)
{
    // The first arg call fills the lowest-numbered marker, so id goes to %1 although %2 stands
    // earlier in the text.
    return QStringLiteral(R"({"type":65540,"figureType":%2,"id":"%1","stroke":"#FF000000"})").arg(id).arg(figureType);
}

QString groupRecord(const QString& id)
{
    return QStringLiteral(R"({"type":65550,"id":"%1","matrix":"1,0,0,1,0,0"})").arg(id);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed check marks the test as failed but returns only from this helper; the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative keys let snapshots of two different folders be compared directly. Empty folders
        // leave no entry, and an unreadable file looks like an empty one.
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

QStringList zipEntryNames(const QString& path)
{
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip)) {
        if (readBytes(path).startsWith("PK\x05\x06"))
            return {};   // the end record alone: a zip without entries
        // A missing file ends here as well, since its bytes read as empty; the marker text keeps
        // failure distinct from an empty zip.
        return {QStringLiteral("<not a zip>")};
    }
    return zip.getFileNameList();
}

} // namespace Fixtures
