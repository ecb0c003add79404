/*
 * Reads one sheet of an .xlsx file into rows of values, or just lists the sheet names. The shared
 * texts are loaded first, since cells refer to them by index; then the sheet is found by its
 * one-based number, and its cells are streamed one at a time into a UsedRange, which yields the
 * rows. The first problem met ends the reading, and its reason is put into one sentence that names
 * the file.
 */
#include "platform/roster/XlsxRosterWorkbook.h"

#include "UsedRange.h"
#include "XlsxParts.h"


#include <QFileInfo>
#include <QPair>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>

#include <cmath>

namespace Platform {

namespace {

// The text of every <t> inside the current element, which the reader leaves at its end.
QString collectText(QXmlStreamReader& xml)
{
    QString text;
    const QStringRef end = xml.name();
    // Copied, because name() points into the reader's buffer, which readNext() changes.
    const QString endName = end.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        // Text in several formatted runs is joined: the runs "Ann" and " Lee" give "Ann Lee".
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
    // Probed here because readPart would report the absence as a failure.
    if (!zip.setCurrentFile(part))
        return Result<QStringList>::ok({});  // a workbook without text has none
    const Result<QByteArray> data = readPart(zip, part);
    if (!data)
        return Result<QStringList>::fail(data.error());
    QStringList strings;
    QXmlStreamReader xml(data.value());
    while (!xml.atEnd()) {
        xml.readNext();
        // An "si" without text still adds an empty string; skipping it would shift the index of
        // every later one.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.append(collectText(xml));
    }
    if (xml.hasError())
        return Result<QStringList>::fail(xmlFailure(xml, part));
    return Result<QStringList>::ok(strings);
}

QVariant numberValue(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return text;
    // Whole numbers become integers: "42" and "42.0" both give 42, while "2.5" stays a double.
    // Below 1e15 a double holds whole numbers exactly and the cast fits a qlonglong.
    if (std::floor(number) == number && std::fabs(number) < 1e15)
        return QVariant(qlonglong(number));
    return QVariant(number);
}

} // namespace

Result<WorkbookRows> XlsxRosterWorkbook::readFirstSheet(const QString& path)
{
    return readSheet(path, 1);
}

Result<QStringList> XlsxRosterWorkbook::sheetNames(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    auto failed = [&](const QString& why) {
        return Result<QStringList>::fail(QStringLiteral("Could not read the workbook '%1': %2.").arg(name, why));
    };
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return failed(QStringLiteral("it is not an Excel workbook (.xlsx)"));
    const Result<QList<SheetEntry>> sheets = workbookSheets(zip);
    if (!sheets)
        return failed(sheets.error());
    QStringList names;
    for (const SheetEntry& sheet : sheets.value())
        names.append(sheet.name);
    return Result<QStringList>::ok(names);
}

Result<WorkbookRows> XlsxRosterWorkbook::readSheet(const QString& path, int number)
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
    const Result<QList<SheetEntry>> sheets = workbookSheets(zip);
    if (!sheets)
        return failed(sheets.error());
    if (sheets.value().isEmpty())
        return failed(QStringLiteral("the workbook has no sheet"));
    if (number < 1 || number > sheets.value().size())
        return failed(QStringLiteral("it has no sheet %1").arg(number));
    const Result<QString> part = sheetPart(zip, sheets.value().at(number - 1));
    if (!part)
        return failed(part.error());
    const Result<QByteArray> sheet = readPart(zip, part.value());
    if (!sheet)
        return failed(sheet.error());

    UsedRange cells;
    QXmlStreamReader xml(sheet.value());
    // An overfull range stops the parsing early, and cells.rows() then decides the outcome.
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
        // The cell is read to its end tag even if its reference turns out unusable, so the outer
        // loop goes on behind it.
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
            // Checked before at(), which must not be given an index out of range. One bad index
            // refuses the whole sheet, also when the "v" is missing and raw is empty.
            if (!ok || index < 0 || index >= strings.value().size())
                return failed(QStringLiteral("cell %1 names a text that is not there").arg(reference));
            value = strings.value().at(index);
        } else if (type == QLatin1String("inlineStr") || hasInline) {
            // An "is" element counts even when the type does not announce it.
            value = inlineText;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            // "str" is the text result of a formula, "e" an error such as "#N/A"; both are kept as
            // written.
            value = raw;
        } else if (type == QLatin1String("b")) {
            value = raw == QLatin1String("1");
        } else if (!raw.isEmpty()) {
            // The cell's format is not looked at, so a date arrives as its serial number.
            value = numberValue(raw);
        }
        // A cell without content is added with an invalid QVariant.
        cells.add(at.first, at.second, value);
    }
    if (xml.hasError())
        return failed(xmlFailure(xml, part.value()));
    const Result<WorkbookRows> rows = cells.rows();
    if (!rows)
        return failed(rows.error());
    return rows;
}

} // namespace Platform
