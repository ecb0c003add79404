#pragma once
// One slide file that the slide writer holds in memory between its requests: the parsed page,
// whether it holds changes not yet in the file, and the bytes of each element of the root as the
// file holds them, so that writing a page of thousands of records whole again costs the text of
// the elements that changed and a copy of the rest, and a record's bytes stay as they are until
// it changes. The file on disk is noted at each load and write, so that a page that someone else
// replaced or removed meanwhile is never used.
//
// The elements of the root other than "Data" are never edited in place: a change replaces the
// element, and a group changes as a whole. Their bytes are therefore kept by the element's
// identity; "Data", which background changes edit in place, is written afresh every time.
// Lives on the thread of its writer.

#include "platform/Result.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QDomDocument>
#include <QHash>

#include <memory>

class KtSlidePage
{
public:
    // The page of slideId in the file at path; fails when that is missing, unreadable or broken.
    static Result<std::unique_ptr<KtSlidePage>> load(const QString& slideId, const QString& path);
    // A page built anew, to replace whatever file is at path with its first write.
    KtSlidePage(QString slideId, QString path, QDomDocument doc);

    const QString& slideId() const { return m_slideId; }
    const QString& path() const { return m_path; }
    QDomDocument& document() { return m_doc; }
    QDomElement root() const { return m_doc.documentElement(); }
    // Size in bytes of the file as last loaded or written.
    qint64 fileSize() const { return m_stamp.size; }

    // The root's element whose "id" is id (the first one, "Data" and group members aside); null
    // when there is none. The ids are kept between requests, so that a page of thousands of
    // records is not walked for every record added to it.
    QDomElement elementOfId(const QString& id);
    // Edits of the root's elements through which the ids stay known.
    void appendElement(const QDomElement& element);
    void removeElement(const QDomElement& element);
    // Any other edit of the root's elements: the next look-up walks the root again.
    void forgetIds() { m_idsKnown = false; }

    bool hasChanges() const { return m_changed; }
    void setChanged() { m_changed = true; }
    // True while the file on disk is still the one this page was loaded from or last wrote.
    bool matchesDisk() const { return stampOf(m_path) == m_stamp; }

    // The bytes of the whole file: those KtXmlUtils::saveFileContent writes for the document.
    QByteArray fileBytes();
    // The same bytes in the parts they are kept in.
    QByteArrayList fileParts();
    // Replaces the file whole through a temporary file; when that fails, the file stays as it
    // was and the page keeps its changes.
    Status save();

private:
    struct FileStamp
    {
        qint64 size = -1;   // -1: no file
        QDateTime modified;
        bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    };
    struct Part
    {
        QDomNode node;   // held, so that its address is not reused while it is a key
        QByteArray bytes;
        quint64 generation;   // of the last write that found the element on the page
    };
    KtSlidePage(QString slideId, QString path, QDomDocument doc, FileStamp stamp);
    static FileStamp stampOf(const QString& path);
    // False for a document that holds more than the declaration and a root of elements.
    bool hasPlainShape() const;
    // Takes the bytes of the root's elements from the file they were read from, so that a page
    // read again is written with the very bytes it had; nothing when the file is laid out
    // otherwise than this program writes it.
    void takePartsFrom(const QByteArray& bytes);
    QByteArrayList wholeDocument();

    const QString m_slideId;
    const QString m_path;
    QDomDocument m_doc;
    FileStamp m_stamp;
    bool m_changed = false;
    QHash<const void*, Part> m_parts;   // by the identity of the node
    quint64 m_generation = 0;
    QHash<QString, QDomElement> m_ids;   // the root's elements by their "id", while m_idsKnown
    bool m_idsKnown = false;
    bool m_idsRepeated = false;   // two elements of the root share an id
};
