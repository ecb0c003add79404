// Text and links of an IWB page. A "text" or "textarea" element with its tspans and breaks
// becomes one rich-text record whose content is the HTML of a QTextDocument; an "a" element gives
// its link (a web address, a page of the document, a file of the package) to every record made
// inside it.

#include "document/KtReadIWBFile.h"

#include "document/KtReadIWBFileNames.h"

#include <QJsonDocument>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace KtIwbNames;

namespace {

constexpr int kRichTextType = 65547;

const char kLinkType[] = "actionLinkType";
const char kLinkValue[] = "actionLinkValue";

// "font-stretch" before "text-align", so that "text-align" decides when both are given.
void parseBlockAlignment(const QDomElement& element, QTextBlockFormat& format)
{
    if (!attribute(element, "font-stretch").isEmpty())
        format.setAlignment(Qt::AlignJustify);
    const QString align = attribute(element, "text-align");
    if (align == QLatin1String("middle") || align == QLatin1String("center"))
        format.setAlignment(Qt::AlignHCenter);
    else if (align == QLatin1String("start"))
        format.setAlignment(Qt::AlignLeft);
    else if (align == QLatin1String("end"))
        format.setAlignment(Qt::AlignRight);
    else if (align == QLatin1String("justify"))
        format.setAlignment(Qt::AlignJustify);
}

void applyWeight(const QString& value, QTextCharFormat& format)
{
    static const QMap<QString, int> weights{
        {QStringLiteral("normal"), QFont::Normal},     {QStringLiteral("light"), QFont::Light},
        {QStringLiteral("demibold"), QFont::DemiBold}, {QStringLiteral("bold"), QFont::Bold},
        {QStringLiteral("black"), QFont::Black},
    };
    const auto weight = weights.constFind(value);
    if (weight != weights.constEnd())
        format.setFontWeight(*weight);
}

// One style attribute of the element applied to format; false when the element lacks it (an
// empty value counts as absent).
bool applyStyle(const QDomElement& element, const char* name, QTextCharFormat& format)
{
    const QString value = attribute(element, name);
    if (value.isEmpty())
        return false;
    const QLatin1String key(name);
    if (key == QLatin1String("font-size")) {
        // Points as written, not scaled to the screen; "24px" is no number and gives 0.
        format.setFontPointSize(QString(value).remove(QStringLiteral("pt")).toDouble());
    } else if (key == QLatin1String("fill")) {
        QColor colour;
        colour.setNamedColor(value);
        format.setForeground(QBrush(colour));
    } else if (key == QLatin1String("font-family")) {
        format.setFontFamily(value);
    } else if (key == QLatin1String("font-style")) {
        format.setFontItalic(value == QLatin1String("italic") || value == QLatin1String("oblique"));
    } else if (key == QLatin1String("font-weight")) {
        applyWeight(value, format);
    }
    return true;
}

const char* const kStyleAttributes[] = {"font-size", "fill", "font-family", "font-style", "font-weight"};

// The text element's value of the style attribute name, copied into format.
void copyStyle(const char* name, const QTextCharFormat& from, QTextCharFormat& format)
{
    const QLatin1String key(name);
    if (key == QLatin1String("font-size"))
        format.setFontPointSize(from.fontPointSize());
    else if (key == QLatin1String("fill"))
        format.setForeground(from.foreground());
    else if (key == QLatin1String("font-family"))
        format.setFontFamily(from.fontFamily());
    else if (key == QLatin1String("font-style"))
        format.setFontItalic(from.fontItalic());
    else
        format.setFontWeight(from.fontWeight());
}

} // namespace

bool KtReadIWBFile::parseSvgText(const QDomElement& element)
{
    QJsonObject record = beginRecord(element, kRichTextType);
    for (const char* key : {"x", "y", "width", "height"})
        record.insert(QLatin1String(key), attribute(element, key));

    QTextBlockFormat blockFormat;
    blockFormat.setAlignment(Qt::AlignLeft);
    parseBlockAlignment(element, blockFormat);

    QTextCharFormat charFormat;
    charFormat.setFont(m_context.defaultFont);
    charFormat.setForeground(QBrush(m_context.textColour));
    charFormat.setFontItalic(false);
    for (const char* name : kStyleAttributes)
        applyStyle(element, name, charFormat);
    textCharFormat = charFormat;

    QTextDocument text;
    text.setPlainText(QString());
    QTextCursor cursor(&text);
    cursor.setBlockFormat(blockFormat);
    cursor.setCharFormat(charFormat);
    parseTextContent(element, cursor, blockFormat, charFormat);

    record.insert(QStringLiteral("content"), text.toHtml());
    record.insert(QStringLiteral("content-empty"), QStringLiteral("0"));
    finishRecord(record);
    return true;
}

void KtReadIWBFile::parseTextContent(const QDomNode& parent, QTextCursor& cursor, QTextBlockFormat& blockFormat,
                                     QTextCharFormat& charFormat)
{
    const NestingGuard nesting(m_nesting);
    if (nesting.tooDeep())
        return;
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        const QString name = nameOf(element);
        if (!element.isNull() && name == QLatin1String("tspan")) {
            // The alignment applies to the paragraph the cursor is in and stays for those after it.
            parseBlockAlignment(element, blockFormat);
            parseCharFormat(element, charFormat);
            cursor.setBlockFormat(blockFormat);
            cursor.setCharFormat(charFormat);
            parseTextContent(element, cursor, blockFormat, charFormat);
        } else if (node.isText() || node.isCDATASection() || (node.isCharacterData() && !node.isComment())) {
            // A CDATA section is not a character-data node to QDomNode's test, though it is one.
            QString piece = node.toCharacterData().data();
            if (piece.isEmpty())
                piece = node.nodeValue();
            cursor.insertText(piece, charFormat);
            // A tspan's own style is for its first piece only; later pieces have the text's style.
            for (const char* style : kStyleAttributes)
                copyStyle(style, textCharFormat, charFormat);
            cursor.setCharFormat(charFormat);
        } else if (!element.isNull() && name == QLatin1String("tbreak")) {
            cursor.insertBlock();
        }
    }
}

void KtReadIWBFile::parseCharFormat(const QDomElement& tspan, QTextCharFormat& format) const
{
    for (const char* name : kStyleAttributes)
        if (!applyStyle(tspan, name, format))
            copyStyle(name, textCharFormat, format);
}

bool KtReadIWBFile::resolveLink(const QString& href, QString& type, QString& value)
{
    if (href.startsWith(QLatin1String("http:")) || href.startsWith(QLatin1String("https:"))) {
        type = QStringLiteral("3");
        value = href;
        return true;
    }
    if (href.startsWith(QLatin1Char('#'))) {
        const QString target = href.mid(1);
        type = QStringLiteral("1");
        const int page = pageIds.indexOf(target);
        if (page >= 0) {
            value = QString::number(page + 1);
            return true;
        }
        const auto holds = [&target](const QStringList& records) {
            for (const QString& record : records)
                if (QJsonDocument::fromJson(record.toUtf8()).object().value(QStringLiteral("id")).toString() == target)
                    return true;
            return false;
        };
        if (holds(currentPageRecords)) {
            value = QString::number(pageIds.size());
            return true;
        }
        for (auto it = pageRecords.constBegin(); it != pageRecords.constEnd(); ++it) {
            if (holds(it.value())) {
                value = QString::number(pageIds.indexOf(it.key()) + 1);
                return true;
            }
        }
        return false;
    }
    QString path;
    if (packageFile(href, path) != PackageFile::Found)
        return false;
    type = QStringLiteral("2");
    value = withoutBraces(path);
    return true;
}

bool KtReadIWBFile::parseSvgLink(const QDomElement& element)
{
    // An inner link replaces the outer one for its own children only.
    const QMap<QString, QString> outer = linkAttributes;
    QString type;
    QString value;
    if (resolveLink(attribute(element, "href"), type, value)) {
        linkAttributes[QLatin1String(kLinkType)] = type;
        linkAttributes[QLatin1String(kLinkValue)] = value;
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        parseSvgElement(child);
    linkAttributes = outer;
    return true;
}
