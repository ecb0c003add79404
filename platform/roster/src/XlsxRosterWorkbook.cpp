#include "platform/roster/XlsxRosterWorkbook.h"

#include "UsedRange.h"

#include "platform/XmlNesting.h"

#include <QFileInfo>
#include <QPair>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>

#include <cmath>

namespace Platform {

namespace {

// Far above any class list; a bigger part is refused rather than read into memory.
constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;
// Rows and columns of a worksheet (the format's own limits).
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

Result<QByteArray> readPart(QuaZip& zip, const QString& name)
{
    if (!zip.setCurrentFile(name))
        return Result<QByteArray>::fail(QStringLiteral("the part '%1' is missing").arg(name));
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::fail(QStringLiteral("the part '%1' cannot be read").arg(name));
    const qint64 size = file.usize();
    if (size < 0)
        return Result<QByteArray>::fail(QStringLiteral("the part '%1' cannot be read").arg(name));
    if (size > kMaxPartBytes)
        return Result<QByteArray>::fail(QStringLiteral("the part '%1' is too large").arg(name));
    // As much as the part says it holds and a byte more (read(n) takes n bytes of memory at once):
    // a part that holds more than it says is refused.
    const QByteArray data = file.read(size + 1);
    if (data.size() > size)
        return Result<QByteArray>::fail(QStringLiteral("the part '%1' is larger than it says").arg(name));
    // The text of a cell is read through the levels it nests, and the reader expands declared
    // entities: a part nested too deep or declaring any is refused before it is read.
    const Status checked = checkXmlNesting(data, name);
    if (!checked) {
        QString why = checked.error();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return Result<QByteArray>::fail(QStringLiteral("the part %1").arg(why));
    }
    return Result<QByteArray>::ok(data);
}

QString xmlFailure(const QXmlStreamReader& xml, const QString& part)
{
    return QStringLiteral("the part '%1' is broken at line %2 (%3)").arg(part).arg(xml.lineNumber()).arg(xml.errorString());
}

// The text of every <t> inside the current element, which the reader leaves at its end.
QString collectText(QXmlStreamReader& xml)
{
    QString text;
    const QStringRef end = xml.name();
    const QString endName = end.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == endName)
            break;
    }
    return text;
}

Result<QStringList> sharedStrings(QuaZip& zip)
{
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    if (!zip.setCurrentFile(part))
        return Result<QStringList>::ok({});  // a workbook without text has none
    const Result<QByteArray> data = readPart(zip, part);
    if (!data)
        return Result<QStringList>::fail(data.error());
    QStringList strings;
    QXmlStreamReader xml(data.value());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.append(collectText(xml));
    }
    if (xml.hasError())
        return Result<QStringList>::fail(xmlFailure(xml, part));
    return Result<QStringList>::ok(strings);
}

// The path of the first sheet: its relationship id in workbook.xml, its target in the relations.
Result<QString> firstSheetPart(QuaZip& zip)
{
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    const Result<QByteArray> workbook = readPart(zip, workbookPart);
    if (!workbook)
        return Result<QString>::fail(workbook.error());
    QString id;
    QXmlStreamReader xml(workbook.value());
    while (!xml.atEnd() && id.isEmpty()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
        }
    }
    if (xml.hasError())
        return Result<QString>::fail(xmlFailure(xml, workbookPart));
    if (id.isEmpty())
        return Result<QString>::fail(QStringLiteral("the workbook has no sheet"));
    const QString relationsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    const Result<QByteArray> relations = readPart(zip, relationsPart);
    if (!relations)
        return Result<QString>::fail(relations.error());
    QXmlStreamReader rels(relations.value());
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")
            && rels.attributes().value(QLatin1String("Id")) == id) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(QLatin1Char('/')))
                return Result<QString>::ok(target.mid(1));
            return Result<QString>::ok(QStringLiteral("xl/") + target);
        }
    }
    if (rels.hasError())
        return Result<QString>::fail(xmlFailure(rels, relationsPart));
    return Result<QString>::fail(QStringLiteral("the first sheet's part is not named"));
}

// "B12" as (12, 2), one-based; (0, 0) for a reference that is not one.
QPair<int, int> cellPosition(const QString& reference)
{
    int column = 0;
    int i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i) {
        column = column * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
        if (column > kMaxColumn)
            return {0, 0};
    }
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    if (!ok || row < 1 || row > kMaxRow || column < 1)
        return {0, 0};
    return {row, column};
}

QVariant numberValue(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return text;
    if (std::floor(number) == number && std::fabs(number) < 1e15)
        return QVariant(qlonglong(number));
    return QVariant(number);
}

} // namespace

Result<WorkbookRows> XlsxRosterWorkbook::readFirstSheet(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    auto failed = [&](const QString& why) {
        return Result<WorkbookRows>::fail(QStringLiteral("Could not read the workbook '%1': %2.").arg(name, why));
    };
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return failed(QStringLiteral("it is not an Excel workbook (.xlsx)"));
    const Result<QStringList> strings = sharedStrings(zip);
    if (!strings)
        return failed(strings.error());
    const Result<QString> sheetPart = firstSheetPart(zip);
    if (!sheetPart)
        return failed(sheetPart.error());
    const Result<QByteArray> sheet = readPart(zip, sheetPart.value());
    if (!sheet)
        return failed(sheet.error());

    UsedRange cells;
    QXmlStreamReader xml(sheet.value());
    while (!xml.atEnd() && !cells.overfull()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("c"))
            continue;
        const QString reference = xml.attributes().value(QLatin1String("r")).toString();
        const QPair<int, int> at = cellPosition(reference);
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString raw;
        QString inlineText;
        bool hasInline = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                raw = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("is")) {
                inlineText = collectText(xml);
                hasInline = true;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                break;
            }
        }
        if (at.first == 0)
            continue;
        QVariant value;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = raw.toInt(&ok);
            if (!ok || index < 0 || index >= strings.value().size())
                return failed(QStringLiteral("cell %1 names a text that is not there").arg(reference));
            value = strings.value().at(index);
        } else if (type == QLatin1String("inlineStr") || hasInline) {
            value = inlineText;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            value = raw;
        } else if (type == QLatin1String("b")) {
            value = raw == QLatin1String("1");
        } else if (!raw.isEmpty()) {
            value = numberValue(raw);
        }
        cells.add(at.first, at.second, value);
    }
    if (xml.hasError())
        return failed(xmlFailure(xml, sheetPart.value()));
    const Result<WorkbookRows> rows = cells.rows();
    if (!rows)
        return failed(rows.error());
    return rows;
}

} // namespace Platform
