#include "document/KtXmlUtils.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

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
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, false, &message, &line, &column)) {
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
    // Only text that the XML writer copied raw can hold a forbidden character: the markup is ours.
    QString text = withXmlCharactersOnly(doc.toString(4));
    bool crlf = lineEnd == LineEnd::CrLf;
#ifdef Q_OS_WIN
    crlf = true;
#endif
    if (crlf) {
        // Only the line ends between elements: a raw '<' or '>' is always markup, so a line end
        // after '>' that only spaces separate from the next '<' is layout, never a page's text.
        // Line breaks inside a text stay LF, because the XML reader hands CR LF on unchanged.
        const QRegularExpression layout(QStringLiteral(">\n(?=[ ]*(<|$))"));
        text.replace(layout, QStringLiteral(">\r\n"));
    }
    return codecOf(doc)->fromUnicode(text);
}

Status KtXmlUtils::saveFileContent(QString strFileName, QDomDocument doc, LineEnd lineEnd)
{
    const QByteArray bytes = toFileBytes(doc, lineEnd);
    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(strFileName, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::fail(QStringLiteral("Could not write '%1': %2. The previous file was kept.")
                                .arg(strFileName, reason));
    }
    if (!file.commit()) {
        return Status::fail(QStringLiteral("Could not write '%1': %2. The previous file was kept.")
                                .arg(strFileName, file.errorString()));
    }
    return Status::ok();
}
