/*
 * Finds and unpacks single parts of an open .xlsx package. The path to a sheet runs from the
 * workbook's list, through the relationship id of the chosen entry, to the part that the relations
 * file names for it, and readPart does the unpacking at each step. Whatever goes through readPart
 * moves the archive's current file, so a caller walking the entries has to select its entry again
 * afterwards. Failure texts carry no closing full stop, because callers set them into a sentence
 * of their own.
 */
#include "XlsxParts.h"

#include "platform/XmlNesting.h"

#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>

namespace Platform {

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
    // With a stated size of 10 the read asks for 11 bytes; getting the eleventh proves the stated
    // size false.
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

Result<QList<SheetEntry>> workbookSheets(QuaZip& zip)
{
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    const Result<QByteArray> workbook = readPart(zip, workbookPart);
    if (!workbook)
        return Result<QList<SheetEntry>>::fail(workbook.error());
    QList<SheetEntry> sheets;
    QXmlStreamReader xml(workbook.value());
    while (!xml.atEnd()) {
        xml.readNext();
        // name() is the local name, so a prefixed "x:sheet" counts as well.
        if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
            continue;
        SheetEntry sheet;
        sheet.name = xml.attributes().value(QLatin1String("name")).toString();
        // The relationship's attribute carries the package's namespace prefix, whichever it is.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == QLatin1String("id"))
                sheet.relationId = attribute.value().toString();
        sheets.append(sheet);
    }
    // An error also ends the loop, so only this check tells a broken list from a complete one.
    if (xml.hasError())
        return Result<QList<SheetEntry>>::fail(xmlFailure(xml, workbookPart));
    return Result<QList<SheetEntry>>::ok(sheets);
}

Result<QString> sheetPart(QuaZip& zip, const SheetEntry& sheet)
{
    const QString relationsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    const QString unnamed = QStringLiteral("the part of the sheet '%1' is not named").arg(sheet.name);
    // A relationship without an Id would compare equal to an empty id, so the search is not begun
    // with one.
    if (sheet.relationId.isEmpty())
        return Result<QString>::fail(unnamed);
    const Result<QByteArray> relations = readPart(zip, relationsPart);
    if (!relations)
        return Result<QString>::fail(relations.error());
    QXmlStreamReader rels(relations.value());
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")
            && rels.attributes().value(QLatin1String("Id")) == sheet.relationId) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            // A leading slash counts from the package root, anything else from the workbook's
            // folder: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
            // "xl/worksheets/sheet1.xml".
            if (target.startsWith(QLatin1Char('/')))
                return Result<QString>::ok(target.mid(1));
            return Result<QString>::ok(QStringLiteral("xl/") + target);
        }
    }
    if (rels.hasError())
        return Result<QString>::fail(xmlFailure(rels, relationsPart));
    return Result<QString>::fail(unnamed);
}

Result<QString> firstSheetPart(QuaZip& zip)
{
    const Result<QList<SheetEntry>> sheets = workbookSheets(zip);
    if (!sheets)
        return Result<QString>::fail(sheets.error());
    if (sheets.value().isEmpty())
        return Result<QString>::fail(QStringLiteral("the workbook has no sheet"));
    return sheetPart(zip, sheets.value().first());
}

QPair<int, int> cellPosition(const QString& reference)
{
    int column = 0;
    int i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i) {
        // Letters are digits from 1 to 26 in base 26: "AB" gives 1, then 1 * 26 + 2 = 28, and
        // "XFD" gives 16384, the last column.
        column = column * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
        // Checked at each letter, so a long run of letters cannot overflow the int.
        if (column > kMaxColumn)
            return {0, 0};
    }
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    // "B" fails for want of a row, "12" for want of a column, which stays 0.
    if (!ok || row < 1 || row > kMaxRow || column < 1)
        return {0, 0};
    return {row, column};
}

} // namespace Platform
