// The document walk of the IWB reader: pages, groups, switches, extension elements, and the steps
// every converter shares (identifier, transform, attribute merge). The converters of shapes,
// media, text and links are in the other KtReadIWBFile*.cpp files.

#include "document/KtReadIWBFile.h"

#include "core/UuidString.h"
#include "document/KtDocumentLog.h"
#include "document/KtReadIWBFileNames.h"
#include "utils/KtFont.h"

#include "platform/XmlNesting.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QUuid>

using namespace KtIwbNames;

namespace {

const char kSvgNamespace[] = "http://www.w3.org/2000/svg";

QString flagString(const QDomElement& element, const char* key, const char* attributeName)
{
    return QStringLiteral("%1:%2").arg(QLatin1String(key)).arg(attribute(element, attributeName) == QLatin1String("true") ? 1 : 0);
}

QString arrowString(const QDomElement& element, const char* key, const char* attributeName)
{
    const QString shape = attribute(element, attributeName);
    const int end = shape == QLatin1String("arrow") ? 2 : shape == QLatin1String("circle") ? 1 : 0;
    return QStringLiteral("%1:%2").arg(QLatin1String(key)).arg(end);
}

// An empty capture reads as 0, and so does one that is not a number ("-", ".").
double captured(const QRegularExpressionMatch& match, int n)
{
    return match.captured(n).toDouble();
}

// A content file is read whole and parsed into a DOM of about ten times its size; real ones are a
// few megabytes at most.
constexpr qint64 kMaxContentBytes = 64 * 1024 * 1024;

} // namespace

KtIwbReadContext KtIwbReadContext::guiDefaults()
{
    KtIwbReadContext context;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        context.screen = screen->geometry();
    context.defaultFont = KtFont(QStringLiteral("Arial"), 12, QFont::Normal, false);
    context.textColour = QGuiApplication::palette().color(QPalette::WindowText);
    return context;
}

KtReadIWBFile::KtReadIWBFile(const QString& folder, const QString& contentFile, QObject* parent)
    : QObject(parent)
    , folder(folder)
    , contentFile(contentFile)
{
}

void KtReadIWBFile::setContext(const KtIwbReadContext& context)
{
    m_context = context;
}

void KtReadIWBFile::letEventsRun() const
{
    if (m_context.progress)
        m_context.progress();
}

Status KtReadIWBFile::parse()
{
    QFile file(contentFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDocument).noquote() << "Cannot open file " << contentFile << " for reading ...";
        return Status::fail(tr("the content file \"content.xml\" is missing or cannot be read"));
    }
    if (file.size() > kMaxContentBytes) {
        qCWarning(lcDocument).noquote() << contentFile << "has" << file.size() << "bytes, more than" << kMaxContentBytes;
        return Status::fail(tr("the content file is larger than %1 MB").arg(kMaxContentBytes / (1024 * 1024)));
    }
    // read(n) takes n bytes of memory at once: the file's own size, a byte more for one that grew.
    const QByteArray bytes = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxContentBytes) {
        qCWarning(lcDocument).noquote() << "Cannot read" << contentFile << ":" << file.errorString();
        return Status::fail(tr("the content file \"content.xml\" is missing or cannot be read"));
    }
    // The DOM parser and the walk below recurse once per level, on a worker thread's small stack,
    // and the parser would expand declared entities: both are refused before it runs.
    const Status checked = Platform::checkXmlNesting(bytes, QStringLiteral("content.xml"));
    if (!checked) {
        qCWarning(lcDocument).noquote() << contentFile << ":" << checked.error();
        QString why = checked.error();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return Status::fail(tr("the content file was refused (%1)").arg(why));
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, true, &message, &line, &column)) {
        qCWarning(lcDocument).noquote() << "Error:Parse error at line" << line << "," << "column" << column << ":"
                                        << message;
        return Status::fail(tr("the content file is damaged (line %1, column %2: %3)").arg(line).arg(column).arg(message));
    }
    parseDocument();
    return Status::ok();
}

void KtReadIWBFile::parseDocument()
{
    const QDomElement root = document.documentElement();
    // Extension elements first, so that each applies to its SVG element wherever it stands.
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        letEventsRun();
        if (nameOf(child) == QLatin1String("element"))
            parseIwbElement(child);
    }
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        letEventsRun();
        if (nameOf(child) == QLatin1String("svg"))
            parseSvg(child);
    }
}

void KtReadIWBFile::parseIwbElement(const QDomElement& element)
{
    const QString ref = attribute(element, "ref");
    if (ref.isEmpty())
        return;
    extensionAttributes[ref] << flagString(element, "background", "background")
                             << flagString(element, "locked", "locked")
                             << flagString(element, "editable", "editable")
                             << arrowString(element, "start-arrow", "stroke-lineshape-start")
                             << arrowString(element, "end-arrow", "stroke-lineshape-end");
}

void KtReadIWBFile::parseSvg(const QDomElement& svg)
{
    if (svg.namespaceURI() != QLatin1String(kSvgNamespace))
        qCWarning(lcDocument) << "incorrect svg namespace, incorrect document";
    // "viewbox" in lower case, as the format writes it; "viewBox" is another attribute.
    const QString box = attribute(svg, "viewbox");
    const QStringList parts = box.split(box.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char(' '),
                                        Qt::SkipEmptyParts);
    if (parts.size() == 4)
        viewBox = QRectF(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble());
    else
        viewBox = QRectF(m_context.screen.left(), m_context.screen.top(), m_context.screen.width(),
                         m_context.screen.height());
    viewCenter = QPointF(viewBox.x() + viewBox.width() / 2, viewBox.y() + viewBox.height() / 2);

    const QDomElement first = svg.firstChildElement();
    if (nameOf(first) == QLatin1String("pageset"))
        parseSvgPageset(first);
    else
        parseSvgPage(first);
}

void KtReadIWBFile::parseSvgPageset(const QDomElement& pageset)
{
    for (QDomElement page = pageset.firstChildElement(); !page.isNull(); page = page.nextSiblingElement())
        if (nameOf(page) == QLatin1String("page"))
            parseSvgPage(page);
}

void KtReadIWBFile::setPageLimit(int limit)
{
    m_pageLimit = qMax(0, limit);
}

void KtReadIWBFile::parseSvgPage(const QDomElement& page)
{
    letEventsRun();
    // Pages past the limit are only counted: the import asks whether to take the first ones.
    if (++m_pageCount > m_pageLimit)
        return;
    QString id = attribute(page, "id");
    // A second page of the same id would replace the first one's records: it gets an id of its own.
    if (id.isEmpty() || m_pageIdSet.contains(id))
        id = createUuidString();
    pageIds << id;
    m_pageIdSet.insert(id);
    currentPageRecords.clear();
    // A pen stroke goes on only on its own page; on a later page its polygons start a new one.
    strokeRecordIndex.clear();
    for (QDomElement child = page.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        letEventsRun();
        parseSvgElement(child);
    }
    pageRecords[id] = currentPageRecords;
}

bool KtReadIWBFile::parseSvgElement(const QDomElement& element)
{
    // Groups, switches, links and text nest without limit in a file; reading stops at a depth no
    // real document reaches.
    const NestingGuard nesting(m_nesting);
    if (nesting.tooDeep()) {
        qCWarning(lcDocument) << "element nested too deeply, skipped:" << nameOf(element);
        return true;
    }
    const QString name = nameOf(element);
    if (name == QLatin1String("g"))
        return parseSvgGroup(element);
    if (name == QLatin1String("switch")) {
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            if (parseSvgElement(child))
                break;
        return true;
    }
    if (name == QLatin1String("a"))
        return parseSvgLink(element);
    if (name == QLatin1String("line"))
        return parseSvgLine(element);
    if (name == QLatin1String("rect"))
        return parseSvgRect(element);
    if (name == QLatin1String("circle"))
        return parseSvgCircle(element);
    if (name == QLatin1String("ellipse"))
        return parseSvgEllipse(element);
    if (name == QLatin1String("polygon"))
        return parseSvgPolygon(element);
    if (name == QLatin1String("text")) {
        parseSvgText(element);
        return true;
    }
    if (name == QLatin1String("textarea"))
        return parseSvgText(element);
    if (name == QLatin1String("image"))
        return parseSvgImage(element);
    if (name == QLatin1String("audio"))
        return parseSvgAudio(element);
    if (name == QLatin1String("video"))
        return parseSvgVideo(element);
    // "polyline", "flash" and every other name: nothing to convert.
    return true;
}

bool KtReadIWBFile::parseSvgGroup(const QDomElement& group)
{
    QStringList strings;
    const QDomNamedNodeMap attributes = group.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode node = attributes.item(i);
        strings << QStringLiteral("%1:%2").arg(node.nodeName(), node.nodeValue());
    }
    groupAttributes.append(strings);
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        parseSvgElement(child);
    groupAttributes.removeLast();
    return true;
}

QJsonObject KtReadIWBFile::beginRecord(const QDomElement& element, int type, const QString& id) const
{
    QJsonObject record;
    QString recordId = id.isEmpty() ? attribute(element, "id") : id;
    if (recordId.isEmpty())
        recordId = createUuidString();
    record.insert(QStringLiteral("id"), recordId);
    double angle = 0;
    const QMatrix matrix = parseTransform(element, angle);
    record.insert(QStringLiteral("matrix"), matrixToString(matrix));
    record.insert(QStringLiteral("roate"), angle);
    record.insert(QStringLiteral("type"), QString::number(type));
    return record;
}

void KtReadIWBFile::finishRecord(QJsonObject& record)
{
    applyIwbAttributes(record.value(QStringLiteral("id")).toString(), record);
    currentPageRecords << QString::fromUtf8(QJsonDocument(record).toJson());
}

QMatrix KtReadIWBFile::parseTransform(const QDomElement& element, double& angle) const
{
    static const QString number = QStringLiteral("([-+]{0,1}[0-9]*\\.{0,1}[0-9]*)");
    static const QRegularExpression rotate(
        QRegularExpression::anchoredPattern(QStringLiteral("rotate\\( *%1 *\\)").arg(number)));
    static const QRegularExpression rotateAbout(QRegularExpression::anchoredPattern(
        QStringLiteral("rotate\\( *%1 *, *%1 *, *%1 *\\)").arg(number)));
    static const QRegularExpression translate(
        QRegularExpression::anchoredPattern(QStringLiteral("translate\\( *%1 *,*%1\\)").arg(number)));

    QMatrix matrix;
    const QStringList pieces = attribute(element, "transform").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        QRegularExpressionMatch match = rotate.match(piece);
        if (!match.hasMatch())
            match = rotateAbout.match(piece);
        if (match.hasMatch()) {
            // About the origin: the centre of a three-number rotate is not used.
            angle = captured(match, 1);
            matrix.rotate(angle);
            continue;
        }
        match = translate.match(piece);
        if (match.hasMatch())
            matrix.translate(captured(match, 1), captured(match, 2));
        // Any other piece (scale, skew, matrix, half of a piece cut at a blank) is ignored.
    }
    return matrix;
}

QString KtReadIWBFile::matrixToString(const QMatrix& matrix) const
{
    double dx = matrix.dx();
    double dy = matrix.dy();
    // A view box centred on the origin: the page's top left is at minus half its size.
    if (qAbs(viewCenter.x()) < 1e-12 && qAbs(viewCenter.y()) < 1e-12) {
        dx += viewBox.width() / 2;
        dy += viewBox.height() / 2;
    }
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    return QStringLiteral("matrix(%1, %2, %3, %4, %5, %6)")
        .arg(n(matrix.m11()), n(matrix.m12()), n(matrix.m21()), n(matrix.m22()), n(dx), n(dy));
}

void KtReadIWBFile::applyIwbAttributes(const QString& id, QJsonObject& record) const
{
    // Extension strings replace; later ones win.
    for (const QString& entry : extensionAttributes.value(id)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 2)
            record.insert(parts[0], parts[1]);
    }
    for (auto it = linkAttributes.constBegin(); it != linkAttributes.constEnd(); ++it)
        record.insert(it.key(), it.value());
    // Group attributes only fill gaps; of nested groups the innermost one fills first.
    for (auto group = groupAttributes.crbegin(); group != groupAttributes.crend(); ++group) {
        for (const QString& entry : *group) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            if (parts.size() != 2)
                continue;
            if (!record.contains(parts[0]) || record.value(parts[0]).toString().isEmpty())
                record.insert(parts[0], parts[1]);
        }
    }
}
