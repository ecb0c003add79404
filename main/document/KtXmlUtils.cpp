#include "document/KtXmlUtils.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "platform/XmlNesting.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cstdio>

namespace {

bool isXmlChar(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

QTextCodec* codecOf(const QDomDocument& doc)
{
    const QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction()
        && first.toProcessingInstruction().target() == QLatin1String(KtDocument::kXmlTarget)) {
        const QString data = first.toProcessingInstruction().data();
        if (data == QLatin1String(KtDocument::kXmlDeclaration))
            return QTextCodec::codecForName("UTF-8");
        const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
        const QRegularExpressionMatch match = encoding.match(data);
        if (match.hasMatch()) {
            if (QTextCodec* codec = QTextCodec::codecForName(match.captured(1).toLatin1()))
                return codec;
        }
    }
    return QTextCodec::codecForName("UTF-8");
}

// Stands in for the line breaks inside texts while the layout's line ends become CR LF. XML 1.0
// forbids the character, so no written text can hold it.
constexpr QChar kTextLineBreak(0x01);

void markTextLineBreaks(QDomNode node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isCharacterData()) {
            QDomCharacterData data = child.toCharacterData();
            data.setData(data.data().remove(kTextLineBreak).replace(QLatin1Char('\n'), kTextLineBreak));
        } else {
            markTextLineBreaks(child);
        }
    }
}

// Writes the parts one after the other and flushes them. Small parts go out in blocks of about a
// megabyte: a write for each would cost more than the copy, and a copy of a whole large file is
// not needed. The last block waits in the file's buffer, and a commit or close does not notice
// when writing it fails, so it is flushed here.
bool writeParts(QFileDevice& file, const QByteArrayList& parts)
{
    constexpr int kBlock = 1 << 20;
    const auto put = [&file](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); };
    QByteArray block;
    bool written = true;
    for (auto part = parts.cbegin(); written && part != parts.cend(); ++part) {
        if (block.isEmpty() && part->size() >= kBlock) {
            written = put(*part);
            continue;
        }
        if (block.capacity() < kBlock)
            block.reserve(kBlock);
        block += *part;
        if (block.size() >= kBlock) {
            written = put(block);
            block.resize(0);
        }
    }
    return written && put(block) && file.flush();
}

// A temporary file in the file's folder, renamed over it once complete, without waiting for the
// disk. It gets the permissions of the file it replaces, or those of a new file (read and write
// for the owner, read for the others).
Status saveUnsynced(const QString& fileName, const QByteArrayList& parts)
{
    QTemporaryFile file(fileName + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(fileName, file.errorString()));
    const QFileInfo old(fileName);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                           | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!writeParts(file, parts)) {
        return Status::fail(QStringLiteral("Could not write '%1': %2. The previous file was kept.")
                                .arg(fileName, file.errorString()));
    }
    file.close();
    // The C library's rename replaces the old file in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0)
        return Status::fail(QStringLiteral("Could not write '%1': it cannot take the place of the previous file, "
                                           "which was kept.")
                                .arg(fileName));
    file.setAutoRemove(false);
    return Status::ok();
}

} // namespace

QDomDocument KtXmlUtils::getFileContent(QString strFileName)
{
    if (!QFile::exists(strFileName))
        return QDomDocument();
    Result<QDomDocument> read = readFile(strFileName);
    if (!read) {
        qCDebug(lcDocument).noquote() << read.error();
        return QDomDocument();
    }
    return std::move(read).value();
}

Result<QDomDocument> KtXmlUtils::readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return Result<QDomDocument>::fail(QStringLiteral("The file '%1' does not exist.").arg(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<QDomDocument>::fail(
            QStringLiteral("open file \"%1\" failed, error: \"%2\"").arg(fileName, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Result<QDomDocument>::fail(
            QStringLiteral("read file \"%1\" failed, error: \"%2\"").arg(fileName, file.errorString()));
    }
    // The DOM parser recurses once per level: a file nested too deep is refused before it.
    const Status nesting = Platform::checkXmlNesting(bytes, fileName);
    if (!nesting)
        return Result<QDomDocument>::fail(nesting.error());
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(bytes, false, &message, &line, &column)) {
        return Result<QDomDocument>::fail(QStringLiteral("parse file \"%1\" failed at line %2 ,column %3 , \"%4\"")
                                              .arg(fileName).arg(line).arg(column).arg(message));
    }
    return Result<QDomDocument>::ok(doc);
}

QString KtXmlUtils::withXmlCharactersOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
        } else if (c == QChar(0x0B) || c == QChar(0x0C)) {
            out.append(QLatin1String("&#10;"));
        } else if (isXmlChar(c.unicode()) && !c.isSurrogate()) {
            out.append(c);
        }
    }
    return out;
}

QByteArray KtXmlUtils::toFileBytes(const QDomDocument& doc, LineEnd lineEnd)
{
    bool crlf = lineEnd == LineEnd::CrLf;
#ifdef Q_OS_WIN
    crlf = true;
#endif
    QString text;
    if (crlf) {
        // Only the layout's line ends: line breaks inside a note or a name stay LF, because the
        // XML reader hands a CR LF on unchanged and the text would come back with a CR in it.
        // Attribute values carry theirs as character references already.
        QDomDocument marked = doc.cloneNode(true).toDocument();
        markTextLineBreaks(marked);
        text = marked.toString(4);
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        text.replace(kTextLineBreak, QLatin1Char('\n'));
    } else {
        text = doc.toString(4);
    }
    // Only text that the XML writer copied raw can hold a forbidden character: the markup is ours.
    return codecOf(doc)->fromUnicode(withXmlCharactersOnly(text));
}

Status KtXmlUtils::saveFileContent(QString strFileName, QDomDocument doc, LineEnd lineEnd, Sync sync)
{
    return saveBytes(strFileName, QByteArrayList{toFileBytes(doc, lineEnd)}, sync);
}

Status KtXmlUtils::saveBytes(const QString& fileName, const QByteArray& bytes)
{
    return saveBytes(fileName, QByteArrayList{bytes});
}

Status KtXmlUtils::saveBytes(const QString& fileName, const QByteArrayList& parts, Sync sync)
{
    if (sync == Sync::Unsynced)
        return saveUnsynced(fileName, parts);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(fileName, file.errorString()));
    if (!writeParts(file, parts)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::fail(QStringLiteral("Could not write '%1': %2. The previous file was kept.")
                                .arg(fileName, reason));
    }
    if (!Platform::commitWhole(file)) {
        return Status::fail(QStringLiteral("Could not write '%1': %2. The previous file was kept.")
                                .arg(fileName, file.errorString()));
    }
    return Status::ok();
}
