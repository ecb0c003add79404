#pragma once
// Reads and writes the XML files of a document's working folder, always as whole files. Every
// writer and reader of Board.xml, slide files and relation files goes through here, so that all of
// them share one encoding, one layout and one way of treating a broken file. Callable from any
// thread; keeps no state.

#include "platform/Result.h"

#include <QByteArrayList>
#include <QDomDocument>
#include <QObject>

class KtXmlUtils : public QObject
{
    Q_OBJECT

public:
    enum class LineEnd { Platform, CrLf };
    // How a write reaches the disk. Synced: the new file is on the disk before it takes the old
    // one's place, so that even a power cut leaves one of them whole. Unsynced: the system writes
    // it when it will (a crash of the program still leaves one of them whole), for files that a
    // copy elsewhere backs, such as those of a lesson just opened from its package.
    enum class Sync { Synced, Unsynced };

    // The parsed file, or a null document when the file is missing, unreadable or does not parse
    // from start to end or is nested deeper than Platform::kMaxXmlDepth levels: a half-parsed file
    // is never handed on, so that no writer saves it back over the rest of the file. Causes other
    // than a missing file are logged.
    static QDomDocument getFileContent(QString strFileName);
    // The same, with the cause as a sentence.
    static Result<QDomDocument> readFile(const QString& fileName);

    // Writes doc over the file, through a temporary file in the same folder that replaces the old
    // one only once it is complete: a crash or a full disk leaves the previous file as it was.
    // Fails when the folder does not exist or the write does not complete; nothing is created then.
    static Status saveFileContent(QString strFileName, QDomDocument doc,
                                  LineEnd lineEnd = LineEnd::Platform, Sync sync = Sync::Synced);
    // Writes bytes over the file in the same way; the parts one after the other.
    static Status saveBytes(const QString& fileName, const QByteArray& bytes);
    static Status saveBytes(const QString& fileName, const QByteArrayList& parts, Sync sync = Sync::Synced);

    // The bytes saveFileContent writes: indented by 4, encoded as the document's XML declaration
    // says (UTF-8 without one), characters that XML 1.0 forbids taken out.
    static QByteArray toFileBytes(const QDomDocument& doc, LineEnd lineEnd);
    // text without the characters that XML 1.0 does not allow; vertical tab and form feed, which
    // pasted text uses as line breaks, become line breaks written as character references.
    static QString withXmlCharactersOnly(const QString& text);
};
