// The document walk of the IWB reader: pages, groups, switches, extension elements, and the steps
// every converter shares (identifier, transform, attribute merge). The converters of shapes,
// media, text and links are in the other KtReadIWBFile*.cpp files.

#include "document/KtReadIWBFile.h"

#include "core/UuidString.h"
#include "document/KtDocumentLog.h"
#include "document/KtReadIWBFileNames.h"
#include "utils/KtFont.h"

#include "document/KtXmlElementCap.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QUuid>
#include <QtMath>

#include <cmath>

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

// The numbers of an SVG transform piece's argument list ("10, 20", "10 20", "1e2"); false when
// one is no number.
bool readNumbers(const QString& arguments, QVector<double>& numbers)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    numbers.clear();
    for (const QString& part : arguments.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok || !qIsFinite(value))
            return false;
        numbers << value;
    }
    return true;
}

// One piece of a transform list applied after those before it, in the coordinate system they
// made (SVG's order). False for a piece SVG does not know or whose numbers do not fit it.
bool applyPiece(const QString& name, const QVector<double>& n, QTransform& transform)
{
    const int count = n.size();
    if (name == QLatin1String("matrix") && count == 6) {
        transform = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * transform;
    } else if (name == QLatin1String("translate") && (count == 1 || count == 2)) {
        transform.translate(n[0], count == 2 ? n[1] : 0);
    } else if (name == QLatin1String("scale") && (count == 1 || count == 2)) {
        transform.scale(n[0], count == 2 ? n[1] : n[0]);
    } else if (name == QLatin1String("rotate") && (count == 1 || count == 3)) {
        if (count == 3)
            transform.translate(n[1], n[2]);
        transform.rotate(n[0]);
        if (count == 3)
            transform.translate(-n[1], -n[2]);
    } else if (name == QLatin1String("skewX") && count == 1) {
        transform = QTransform(1, 0, std::tan(qDegreesToRadians(n[0])), 1, 0, 0) * transform;
    } else if (name == QLatin1String("skewY") && count == 1) {
        transform = QTransform(1, std::tan(qDegreesToRadians(n[0])), 0, 1, 0, 0) * transform;
    } else {
        return false;
    }
    return true;
}

QStringRef localPart(const QStringRef& qualifiedName)
{
    const int colon = qualifiedName.indexOf(QLatin1Char(':'));
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

// The runs and breaks of a text are part of it, not elements of the page.
bool countsAsElement(const QStringRef& qualifiedName)
{
    const QStringRef name = localPart(qualifiedName);
    return name != QLatin1String("tspan") && name != QLatin1String("tbreak");
}

// Real content files are a few megabytes at most; one is read as a stream and its DOM holds only
// what the element limits keep.
constexpr qint64 kMaxContentBytes = 64 * 1024 * 1024;

} // namespace

KtXmlElementCap::PageTest KtReadIWBFile::pageTest()
{
    // The pages as parseDocument walks them: of each svg under the document element, the pages
    // of a page set that is its first child, else that first child itself.
    struct Where
    {
        bool inSvg = false;
        bool childSeen = false;
        bool inPageset = false;
    };
    auto where = std::make_shared<Where>();
    return [where](const QStringRef& qualifiedName, int depth) {
        const QStringRef name = localPart(qualifiedName);
        switch (depth) {
        case 2:
            *where = Where();
            where->inSvg = name == QLatin1String("svg");
            return false;
        case 3:
            if (!where->inSvg || where->childSeen) {
                where->inPageset = false;
                return false;
            }
            where->childSeen = true;
            where->inPageset = name == QLatin1String("pageset");
            return !where->inPageset;
        case 4:
            return where->inPageset && name == QLatin1String("page");
        default:
            return false;
        }
    };
}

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
    // Read as a stream and cut to what a lesson holds before the DOM is built: a DOM costs every
    // element of the file, and a page of a million rectangles would take gigabytes. The pass
    // refuses what would overflow the walk's stack or expand declared entities.
    KtXmlElementCap::Limits limits;
    limits.pages = m_pageLimit;
    Result<KtXmlElementCap::Dom> read =
        KtXmlElementCap::read(file, QStringLiteral("content.xml"), pageTest(), countsAsElement, limits, true);
    if (!read) {
        qCWarning(lcDocument).noquote() << contentFile << ":" << read.error();
        QString why = read.error();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return Status::fail(tr("the content file was refused (%1)").arg(why));
    }
    KtXmlElementCap::Dom dom = std::move(read).value();
    document = dom.document;
    m_copiedPages = dom.pages;
    m_otherCut = dom.otherCut;
    m_pagesNotCopied = dom.pagesInFile - dom.pages.size();
    dom = KtXmlElementCap::Dom();
    parseDocument();
    // The pages past the limit were counted by the copy, not walked; the DOM is let go.
    m_pageCount += m_pagesNotCopied;
    document = QDomDocument();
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
    // The view box is what the author saw: it is scaled uniformly into the board's page and
    // centred there, both ways, so that a page made on a larger screen is not cut off and one made
    // on a smaller screen fills the board as it filled that screen.
    const QRectF page = m_context.page.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(m_context.screen.size()))
                                                 : m_context.page;
    double scale = 1.0;
    if (!viewBox.isEmpty() && !page.isEmpty())
        scale = std::min(page.width() / viewBox.width(), page.height() / viewBox.height());
    const QPointF offset = page.center() - QPointF(viewBox.width(), viewBox.height()) * scale / 2;
    m_pageFit = QTransform::fromTranslate(-viewBox.x(), -viewBox.y()) * QTransform::fromScale(scale, scale)
                * QTransform::fromTranslate(offset.x(), offset.y());
    qCDebug(lcDocument) << "IWB view box" << viewBox << "fitted into the page" << page << "at scale" << scale;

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
    // Every page element walked is one the copy kept, in the same order; an svg without any
    // child element stands for an empty page of its own.
    KtXmlElementCap::Page kept;
    if (!page.isNull() && m_walkedPages < m_copiedPages.size())
        kept = m_copiedPages.at(m_walkedPages++);
    m_pageElements << kept;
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
    if (name == QLatin1String("polyline"))
        return parseSvgPolyline(element);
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
    // "flash" and every other name: nothing to convert.
    return true;
}

bool KtReadIWBFile::parseSvgGroup(const QDomElement& group)
{
    // A group's transform moves everything inside it, after each child's own.
    const QTransform outer = m_groupTransform;
    m_groupTransform = parseTransform(group) * outer;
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
    m_groupTransform = outer;
    return true;
}

QJsonObject KtReadIWBFile::beginRecord(const QDomElement& element, int type, const QString& id) const
{
    QJsonObject record;
    QString recordId = id.isEmpty() ? attribute(element, "id") : id;
    if (recordId.isEmpty())
        recordId = createUuidString();
    record.insert(QStringLiteral("id"), recordId);
    const QTransform placed = parseTransform(element) * m_groupTransform;
    record.insert(QStringLiteral("matrix"), matrixToString(placed));
    record.insert(QStringLiteral("roate"), qRadiansToDegrees(std::atan2(placed.m12(), placed.m11())));
    record.insert(QStringLiteral("type"), QString::number(type));
    return record;
}

void KtReadIWBFile::finishRecord(QJsonObject& record)
{
    applyIwbAttributes(record.value(QStringLiteral("id")).toString(), record);
    currentPageRecords << QString::fromUtf8(QJsonDocument(record).toJson());
}

QTransform KtReadIWBFile::parseTransform(const QDomElement& element)
{
    static const QRegularExpression piece(QStringLiteral("\\s*,?\\s*([A-Za-z]+)\\s*\\(([^()]*)\\)\\s*"));
    const QString list = attribute(element, "transform");
    QTransform transform;
    QVector<double> numbers;
    int at = 0;
    while (at < list.size()) {
        const QRegularExpressionMatch match = piece.match(list, at, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchoredMatchOption);
        if (!match.hasMatch()) {
            // Only blanks left, or a list that does not read: SVG takes none of it.
            if (!list.mid(at).trimmed().isEmpty())
                return QTransform();
            break;
        }
        if (!readNumbers(match.captured(2), numbers) || !applyPiece(match.captured(1), numbers, transform))
            return QTransform();
        at = match.capturedEnd();
    }
    return transform;
}

QString KtReadIWBFile::matrixToString(const QTransform& transform) const
{
    const QTransform onPage = transform * m_pageFit;
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    return QStringLiteral("matrix(%1, %2, %3, %4, %5, %6)")
        .arg(n(onPage.m11()), n(onPage.m12()), n(onPage.m21()), n(onPage.m22()), n(onPage.dx()), n(onPage.dy()));
}

QString KtReadIWBFile::inherited(const QDomElement& element, const char* name)
{
    for (QDomElement e = element; !e.isNull(); e = e.parentNode().toElement()) {
        if (e != element && nameOf(e) != QLatin1String("g"))
            continue;
        const QString value = attribute(e, name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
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
