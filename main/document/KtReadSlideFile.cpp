#include "document/KtReadSlideFile.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentPaths.h"
#include "document/KtXmlElementCap.h"
#include "platform/XmlNesting.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace KtDocument;

namespace {

// One walk over a slide file, shared by the read and by the copy of what a read takes, so that
// both stop at the same element. Below the root, its "Data" child holds the background and every
// other element is one record; a record with anything inside it (an element, text, a comment)
// is a group whose records come between its "<" and ">". The walk never recurses.
class SlideWalk
{
public:
    SlideWalk(QIODevice& file, const QString& name, int limit, KtSlideContent& content, QXmlStreamWriter* out)
        : m_xml(&file)
        , m_guard(name)
        , m_limit(limit)
        , m_content(content)
        , m_out(out)
    {
        // Tags and attribute names are taken as written, prefixes and all.
        m_xml.setNamespaceProcessing(false);
    }

    Status run()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            const Status checked = m_guard.check(m_xml);
            if (!checked)
                return checked;
            if (m_xml.isStartElement() && isRecord() && m_content.elementCount == m_limit) {
                stop();
                return Status::ok();
            }
            take();
        }
        return Status::ok();
    }

private:
    // A start element below the root that is not the background nor inside it.
    bool isRecord() const { return m_guard.depth() >= 2 && m_dataDepth == 0 && !isData(); }
    bool isData() const { return m_guard.depth() == 2 && m_xml.qualifiedName() == QLatin1String(kSlideData); }

    void take()
    {
        switch (m_xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (m_dataDepth > 0 || isData()) {
                ++m_dataDepth;
                startBackgroundValue();
            } else if (m_guard.depth() >= 2) {
                childOfRecord();
                appendRecord();
                m_open.append(false);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (m_dataDepth > 0) {
                --m_dataDepth;
                m_backgroundValue = None;
            } else if (!m_open.isEmpty()) {
                if (m_open.takeLast())
                    mark(kGroupClose);
            }
            break;
        case QXmlStreamReader::Characters:
            if (m_dataDepth > 0)
                backgroundText();
            else if (!m_xml.isWhitespace())
                childOfRecord();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (m_dataDepth == 0)
                childOfRecord();
            else
                backgroundText();
            break;
        default:
            break;
        }
        if (m_out)
            KtXmlElementCap::copyToken(m_xml, *m_out);
    }

    // The walk ends before the record it may not take: the groups open now are closed.
    void stop()
    {
        m_content.elementsLeftOut = true;
        for (auto open = m_open.crbegin(); open != m_open.crend(); ++open)
            if (*open)
                mark(kGroupClose);
        m_open.clear();
        if (m_out)
            m_out->writeEndDocument();
    }

    // Something inside the innermost open record makes it a group.
    void childOfRecord()
    {
        if (m_open.isEmpty() || m_open.last())
            return;
        m_open.last() = true;
        mark(kGroupOpen);
    }

    void appendRecord()
    {
        // Every value comes back as a JSON string; the engine builds elements from such records.
        QJsonObject record;
        for (const QXmlStreamAttribute& attribute : m_xml.attributes())
            record.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        m_content.elements.append(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented)));
        m_content.tags.append(m_xml.qualifiedName().toString());
        ++m_content.elementCount;
    }

    void mark(const char* tag)
    {
        m_content.elements.append(QString());
        m_content.tags.append(QLatin1String(tag));
    }

    // The background's values are the first text inside their elements, directly below "Data".
    void startBackgroundValue()
    {
        m_backgroundValue = None;
        if (m_dataDepth != 2)
            return;
        const auto name = m_xml.qualifiedName();
        if (name == QLatin1String(kFillType))
            m_backgroundValue = FillType;
        else if (name == QLatin1String(kFillValue))
            m_backgroundValue = FillValue;
        else if (name == QLatin1String(kBackgroundRect))
            m_backgroundValue = Rect;
        // An element without text sets its value empty, as an element with other content first.
        setBackgroundValue(QString());
    }

    void backgroundText()
    {
        if (m_backgroundValue == None)
            return;
        if (m_xml.isCharacters() && m_xml.isWhitespace())
            return;
        setBackgroundValue(m_xml.isProcessingInstruction() ? m_xml.processingInstructionData().toString()
                                                           : m_xml.text().toString());
        m_backgroundValue = None;
    }

    void setBackgroundValue(const QString& text)
    {
        switch (m_backgroundValue) {
        case FillType: m_content.fillType = text; break;
        case FillValue: m_content.fillValue = text; break;
        case Rect: {
            const QStringList factory = text.split(QLatin1Char(','));
            if (factory.size() == 4) {
                m_content.backgroundRect = QRectF(factory.at(0).toDouble(), factory.at(1).toDouble(),
                                                  factory.at(2).toDouble(), factory.at(3).toDouble());
            }
            break;
        }
        case None: break;
        }
    }

    enum BackgroundValue { None, FillType, FillValue, Rect };

    QXmlStreamReader m_xml;
    Platform::XmlNestingGuard m_guard;
    const int m_limit;
    KtSlideContent& m_content;
    QXmlStreamWriter* const m_out;
    // For each record open now: whether its group was opened.
    QVector<bool> m_open;
    // The level inside "Data": 1 for the element itself.
    int m_dataDepth = 0;
    BackgroundValue m_backgroundValue = None;
};

Result<QString> existingFile(const QString& path)
{
    if (!QFile::exists(path))
        return Result<QString>::fail(QStringLiteral("The file '%1' does not exist.").arg(path));
    return Result<QString>::ok(path);
}

} // namespace

KtReadSlideFile::KtReadSlideFile(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_limit(kMaxPageElements)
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
    m_content.elementCount = 0;
    m_content.elementsLeftOut = false;
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, strFileName);
    if (!path)
        return Status::fail(path.error());
    const Result<QString> existing = existingFile(path.value());
    if (!existing)
        return Status::fail(existing.error());
    QFile file(path.value());
    if (!file.open(QIODevice::ReadOnly))
        return Status::fail(QStringLiteral("open file \"%1\" failed, error: \"%2\"").arg(path.value(), file.errorString()));
    // The background read so far stays when the file turns out broken, as the lists do not.
    KtSlideContent read = m_content;
    const Status walked = SlideWalk(file, path.value(), m_limit, read, nullptr).run();
    if (!walked)
        return walked;
    m_content = std::move(read);
    emit readFinished(strFileName, strNewID);
    emit contentRead(strFileName, strNewID, m_content);
    return Status::ok();
}

Status KtReadSlideFile::copyReadPart(const QString& source, const QString& target, int elements)
{
    const Result<QString> existing = existingFile(source);
    if (!existing)
        return Status::fail(existing.error());
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Status::fail(QStringLiteral("open file \"%1\" failed, error: \"%2\"").arg(source, in.errorString()));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("The file '%1' cannot be written: %2").arg(target, out.errorString()));
    QXmlStreamWriter writer(&out);
    KtSlideContent scratch;
    const Status walked = SlideWalk(in, source, qMax(0, elements), scratch, &writer).run();
    if (!walked) {
        out.cancelWriting();
        return walked;
    }
    if (writer.hasError() || !out.commit())
        return Status::fail(QStringLiteral("The file '%1' cannot be written: %2").arg(target, out.errorString()));
    return Status::ok();
}

bool KtReadSlideFile::keepFirstElements(QStringList& records, QStringList& tags, int elements)
{
    int kept = 0;
    int open = 0;
    for (int i = 0; i < tags.size(); ++i) {
        const QString& tag = tags.at(i);
        if (tag == QLatin1String(kGroupOpen)) {
            ++open;
        } else if (tag == QLatin1String(kGroupClose)) {
            --open;
        } else if (kept++ == elements) {
            // A group opened for the first record cut goes with it, as a read stopping there
            // would not have opened it.
            int cut = i;
            if (cut > 0 && tags.at(cut - 1) == QLatin1String(kGroupOpen)) {
                --cut;
                --open;
            }
            records.erase(records.begin() + cut, records.end());
            tags.erase(tags.begin() + cut, tags.end());
            for (; open > 0; --open) {
                records.append(QString());
                tags.append(QLatin1String(kGroupClose));
            }
            return true;
        }
    }
    return false;
}
