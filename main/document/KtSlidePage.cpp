#include "document/KtSlidePage.h"

#include "document/KtDocumentConstants.h"
#include "document/KtXmlUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace KtDocument;

namespace {

// The identity of a node: the address of its shared data, the same for every handle of it.
struct NodeIdentity : QDomNode
{
    explicit NodeIdentity(const QDomNode& node) : QDomNode(node) {}
    const void* key() const { return impl; }
};

// A child of the root as the document's writer puts it into the file: indented one level, its
// line end after it. QDomNode::save writes a node that is not a document at that level.
QByteArray childBytes(const QDomNode& child)
{
    QString text;
    QTextStream stream(&text);
    stream.setCodec("UTF-8");
    child.save(stream, 4);
    stream.flush();
    return KtXmlUtils::withXmlCharactersOnly(text).toUtf8();
}

} // namespace

KtSlidePage::KtSlidePage(QString slideId, QString path, QDomDocument doc)
    : KtSlidePage(slideId, path, std::move(doc), stampOf(path))
{
}

KtSlidePage::KtSlidePage(QString slideId, QString path, QDomDocument doc, FileStamp stamp)
    : m_slideId(std::move(slideId))
    , m_path(std::move(path))
    , m_doc(std::move(doc))
    , m_stamp(std::move(stamp))
{
}

Result<std::unique_ptr<KtSlidePage>> KtSlidePage::load(const QString& slideId, const QString& path)
{
    // The stamp before the read: a file replaced during the read is read again next time.
    const FileStamp stamp = stampOf(path);
    if (stamp.size < 0)
        return Result<std::unique_ptr<KtSlidePage>>::fail(QStringLiteral("There is no slide file at '%1'.").arg(path));
    Result<QDomDocument> read = KtXmlUtils::readFile(path);
    if (!read)
        return Result<std::unique_ptr<KtSlidePage>>::fail(read.error());
    if (read.value().documentElement().isNull())
        return Result<std::unique_ptr<KtSlidePage>>::fail(QStringLiteral("'%1' holds no page.").arg(path));
    std::unique_ptr<KtSlidePage> page(new KtSlidePage(slideId, path, std::move(read).value(), stamp));
    // The parser hands the declaration on with single quotes; the page is written with ours.
    QDomProcessingInstruction declaration = page->m_doc.firstChild().toProcessingInstruction();
    if (!declaration.isNull() && declaration.target() == QLatin1String(kXmlTarget)
        && QString(declaration.data()).replace(QLatin1Char('\''), QLatin1Char('"')) == QLatin1String(kXmlDeclaration))
        declaration.setData(QLatin1String(kXmlDeclaration));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() == stamp.size && stampOf(path) == stamp)
            page->takePartsFrom(bytes);
    }
    return Result<std::unique_ptr<KtSlidePage>>::ok(std::move(page));
}

void KtSlidePage::takePartsFrom(const QByteArray& bytes)
{
    if (!hasPlainShape() || bytes.contains('\r'))
        return;
    const QDomElement root = m_doc.documentElement();
    const QByteArray tag = root.tagName().toUtf8();
    const QByteArray rootOpen = "?>\n<" + tag + ">\n";
    const QByteArray rootClose = "</" + tag + ">\n";
    int at = bytes.indexOf(rootOpen);
    if (at < 0 || !bytes.endsWith(rootClose))
        return;
    at += rootOpen.size();
    const int end = bytes.size() - rootClose.size();
    // A child of the root begins on a line of its own, indented by four spaces, with its tag; the
    // next such line or the root's end ends it. Deeper lines are indented further, and no "<"
    // stands unescaped in a text or a value.
    static const QByteArray kChildStart("\n    <");
    QHash<const void*, Part> parts;
    QDomElement child = root.firstChildElement();
    while (at < end) {
        if (child.isNull())
            return;
        const QByteArray start = "    <" + child.tagName().toUtf8();
        if (!bytes.mid(at, start.size()).startsWith(start)
            || !QByteArray(" />").contains(bytes.at(std::min(at + start.size(), end))))
            return;
        int next = bytes.indexOf(kChildStart, at);
        while (next >= 0 && next < end && bytes.at(next + kChildStart.size()) == '/')
            next = bytes.indexOf(kChildStart, next + 1);
        next = next < 0 || next >= end ? end : next + 1;
        if (child.tagName() != QLatin1String(kSlideData))
            parts.insert(NodeIdentity(child).key(), Part{child, bytes.mid(at, next - at), m_generation});
        at = next;
        child = child.nextSiblingElement();
    }
    if (child.isNull())
        m_parts.swap(parts);
}

KtSlidePage::FileStamp KtSlidePage::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return FileStamp();
    return FileStamp{info.size(), info.lastModified()};
}

bool KtSlidePage::hasPlainShape() const
{
#ifdef Q_OS_WIN
    return false;   // CR LF line ends: the whole document goes through KtXmlUtils
#endif
    const QDomNode declaration = m_doc.firstChild();
    const QDomElement root = m_doc.documentElement();
    return declaration.isProcessingInstruction() && declaration.nodeName() == QLatin1String(kXmlTarget)
        && declaration.nodeValue() == QLatin1String(kXmlDeclaration) && declaration.nextSibling() == root
        && root.nextSibling().isNull() && m_doc.doctype().name().isEmpty() && root.attributes().count() == 0
        && root.hasChildNodes();
}

QByteArrayList KtSlidePage::fileParts()
{
    const QDomElement root = m_doc.documentElement();
    if (!hasPlainShape())
        return wholeDocument();
    const QByteArray tag = root.tagName().toUtf8();
    QByteArrayList parts;
    parts.reserve(m_parts.size() + 8);
    parts << QByteArray("<?") + kXmlTarget + ' ' + kXmlDeclaration + "?>\n<" + tag + ">\n";
    ++m_generation;
    int kept = 0;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (child.isNull())
            return wholeDocument();   // text or comments between the records
        if (child.tagName() == QLatin1String(kSlideData)) {
            parts << childBytes(child);
            continue;
        }
        const void* key = NodeIdentity(child).key();
        auto part = m_parts.find(key);
        if (part == m_parts.end())
            part = m_parts.insert(key, Part{child, childBytes(child), m_generation});
        part->generation = m_generation;
        parts << part->bytes;
        ++kept;
    }
    parts << "</" + tag + ">\n";
    // The elements no longer on the page go from the table.
    if (m_parts.size() > kept) {
        for (auto part = m_parts.begin(); part != m_parts.end();)
            part = part->generation == m_generation ? std::next(part) : m_parts.erase(part);
    }
    return parts;
}

QByteArrayList KtSlidePage::wholeDocument()
{
    m_parts.clear();
    return {KtXmlUtils::toFileBytes(m_doc, KtXmlUtils::LineEnd::Platform)};
}

QByteArray KtSlidePage::fileBytes()
{
    return fileParts().join();
}

Status KtSlidePage::save()
{
    const Status saved = KtXmlUtils::saveBytes(m_path, fileParts());
    if (!saved)
        return saved;
    m_stamp = stampOf(m_path);
    m_changed = false;
    return Status::ok();
}

QDomElement KtSlidePage::elementOfId(const QString& id)
{
    if (!m_idsKnown) {
        m_ids.clear();
        m_idsRepeated = false;
        const QDomElement top = root();
        for (QDomElement e = top.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String(kSlideData) || !e.hasAttribute(QLatin1String(kRecordId)))
                continue;
            const QString key = e.attribute(QLatin1String(kRecordId));
            if (m_ids.contains(key))
                m_idsRepeated = true;
            else
                m_ids.insert(key, e);
        }
        m_idsKnown = true;
    }
    return m_ids.value(id);
}

void KtSlidePage::appendElement(const QDomElement& element)
{
    root().appendChild(element);
    if (!m_idsKnown || element.tagName() == QLatin1String(kSlideData) || !element.hasAttribute(QLatin1String(kRecordId)))
        return;
    const QString key = element.attribute(QLatin1String(kRecordId));
    if (m_ids.contains(key))
        m_idsRepeated = true;
    else
        m_ids.insert(key, element);
}

void KtSlidePage::removeElement(const QDomElement& element)
{
    root().removeChild(element);
    if (!m_idsKnown)
        return;
    // With an id held twice, the other element of it now answers to it: found by the next walk.
    if (m_idsRepeated)
        m_idsKnown = false;
    else
        m_ids.remove(element.attribute(QLatin1String(kRecordId)));
}
