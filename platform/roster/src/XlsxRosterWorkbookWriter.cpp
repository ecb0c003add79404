/*
 * Writes rows of values into the first sheet of an .xlsx file, creating the file if there is none.
 * The sheet's XML, from the old package or a built-in empty sheet, is parsed into a table of rows
 * and cells, overlaid with the new values, and set back into its original text. A new package then
 * goes through a QSaveFile: an old file's other entries are copied still compressed, while a new
 * file gets the built-in parts. The target path is not replaced before the final commit, so a
 * failure on the way leaves it as it was.
 */
#include "platform/roster/XlsxRosterWorkbookWriter.h"

#include "UsedRange.h"
#include "XlsxParts.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <algorithm>

namespace Platform {

namespace {

// The parts of a new workbook: one sheet, "Sheet1", with the one cell format every cell uses.
const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";
const char kRootRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
// The r:id here must match an Id in kWorkbookRelations, whose target in turn must be the part
// named by kNewSheetPart; otherwise the sheet cannot be found.
const char kWorkbook[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char kWorkbookRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";
// Cells without an "s" attribute use format 0, the single entry of cellXfs, so the cells of a new
// workbook need no style of their own.
const char kStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";
// Goes through SheetText::read like a sheet from a file, so it needs the sheetData element, and
// the dimension element if the used range is to be written.
const char kEmptySheet[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<dimension ref=\"A1\"/><sheetData/></worksheet>";
const char kNewSheetPart[] = "xl/worksheets/sheet1.xml";

// Characters XML 1.0 cannot carry at all are left out; the markup ones become references.
QString escaped(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            continue;
        // These two are no XML characters either, though they lie far above the control range.
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += attribute ? QLatin1String("&quot;") : QLatin1String("\""); break;
        // A parser turns a bare tab or line feed in an attribute value into a space; as a
        // reference it survives. In element text both can stand as they are.
        case '\t': out += attribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        case '\n': out += attribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        // A reference in element text too, because a parser reads a bare carriage return as a line
        // feed.
        case '\r': out += QLatin1String("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}

// One element of the cell table as it will be written again: its name as the file spells it, its
// namespace declarations and attributes, and (for a cell) its content as it stood in the file.
struct Element
{
    QString name;
    QList<QPair<QString, QString>> attributes;  // qualified name, value
    // Markup that is already escaped, so it is written back without passing through escaped()
    // again.
    QString inner;

    // Appends to the attributes, so it expects a fresh Element; a second call would double them.
    void take(const QXmlStreamReader& xml)
    {
        name = xml.qualifiedName().toString();
        // The reader reports namespace declarations apart from the attributes. Without them,
        // prefixes used inside the rewritten element could lose their meaning.
        for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations()) {
            const QString key = ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                      : QStringLiteral("xmlns:") + ns.prefix().toString();
            attributes.append({key, ns.namespaceUri().toString()});
        }
        // The values come decoded from the reader; startTag escapes them again.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
    }
    // An absent attribute and an empty one both give an empty string.
    QString attribute(const QString& key) const
    {
        for (const auto& attribute : attributes)
            if (attribute.first == key)
                return attribute.second;
        return QString();
    }
    void remove(const QString& key)
    {
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [&key](const auto& attribute) { return attribute.first == key; }),
                         attributes.end());
    }
    // The reference first, as the format writes it.
    void setReference(const QString& reference)
    {
        // The old reference goes first, since an element with the same attribute twice is not
        // well-formed XML.
        remove(QStringLiteral("r"));
        attributes.prepend({QStringLiteral("r"), reference});
    }
    QString startTag(bool closed) const
    {
        QString tag = QLatin1Char('<') + name;
        // The two-argument arg() fills both places in one pass, so a "%2" inside a value is not
        // taken for a placeholder.
        for (const auto& attribute : attributes)
            tag += QStringLiteral(" %1=\"%2\"").arg(attribute.first, escaped(attribute.second, true));
        return tag + (closed ? QLatin1String("/>") : QLatin1String(">"));
    }
    // The content must be finished markup. Empty content gives the short form, such as a row
    // written as one closed tag.
    QString text(const QString& content) const
    {
        if (content.isEmpty())
            return startTag(true);
        return startTag(false) + content + QLatin1String("</") + name + QLatin1Char('>');
    }
};

struct Row
{
    // An empty name marks a row that the file did not have; read and put both test for that.
    Element element;
    // The map's ascending order is also the order in which the cells are written, as the format
    // requires.
    QMap<int, Element> cells;  // by column
};

// The sheet's cell table: read from the part, changed, and written back into the part's text in
// place of the old table and its dimension; everything else in the part stays as it was.
class SheetText
{
public:
    // Call read first, then put, then text: put takes the element prefix from what was read, and
    // text cuts by the offsets that read recorded.
    Status read(const QByteArray& data, const QString& part);
    Status put(const WorkbookRows& rows);
    QByteArray text() const;

private:
    // New elements must carry the prefix the table uses: with the prefix "x", "row" becomes
    // "x:row"; with none it stays "row".
    QString qualified(const QString& local) const { return m_prefix.isEmpty() ? local : m_prefix + QLatin1Char(':') + local; }
    QString tableText() const;
    QString dimensionText() const;

    // The part as it was read. It is never changed afterwards, because the offsets below are
    // positions in it.
    QString m_text;
    QString m_prefix;
    Element m_table;
    Element m_dimension;
    // Offsets count UTF-16 units of m_text, from the first character of the start tag to just
    // behind the end tag; -1 means not found.
    qint64 m_tableStart = -1;
    qint64 m_tableEnd = -1;
    qint64 m_dimensionStart = -1;
    qint64 m_dimensionEnd = -1;
    QMap<int, Row> m_rows;  // by row number
};

Status SheetText::read(const QByteArray& data, const QString& part)
{
    // These are the byte order marks of UTF-16, which the decoding below could not read.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return Status::fail(QStringLiteral("the part '%1' is not written in UTF-8").arg(part));
    m_text = QString::fromUtf8(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
    // Parsing the decoded string instead of the bytes makes characterOffset() an index into
    // m_text, even after letters that take several bytes in UTF-8.
    QXmlStreamReader xml(m_text);
    // The root has depth 1, the dimension and the table 2, a row 3 and a cell 4. Testing the depth
    // keeps elements of the same name elsewhere in the part from being mistaken for them.
    int depth = 0;
    int rowNumber = 0;
    int column = 0;
    Row* row = nullptr;
    Element* cell = nullptr;
    qint64 cellStart = 0;
    bool inTable = false;
    while (!xml.atEnd()) {
        // Where the coming token begins: the end of the one before.
        const qint64 before = xml.characterOffset();
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QStringRef name = xml.name();
            if (depth == 2 && name == QLatin1String("dimension")) {
                m_dimensionStart = before;
                m_dimension.take(xml);
            } else if (depth == 2 && name == QLatin1String("sheetData")) {
                m_tableStart = before;
                m_prefix = xml.prefix().toString();
                m_table.take(xml);
                inTable = true;
            } else if (inTable && depth == 3 && name == QLatin1String("row")) {
                bool ok = false;
                const int number = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                // A row without a usable number follows the one before: after row 5 it becomes 6,
                // and at the start of the table 1.
                rowNumber = ok && number >= 1 && number <= kMaxRow ? number : rowNumber + 1;
                // Only the counted number can get here; one read from the file has passed the same
                // limit already.
                if (rowNumber > kMaxRow)
                    return Status::fail(QStringLiteral("the first sheet has more rows than a sheet can hold"));
                row = &m_rows[rowNumber];
                // If a row number occurs twice, the attributes of the first row stay and the cells
                // of both are merged.
                if (row->element.name.isEmpty())
                    row->element.take(xml);
                column = 0;
            } else if (row && depth == 4 && name == QLatin1String("c")) {
                const int at = cellPosition(xml.attributes().value(QLatin1String("r")).toString()).second;
                // Only the column of the reference counts, as the row is known from the enclosing
                // element. A cell without a usable reference follows its neighbour: after B it
                // becomes C.
                column = at > 0 ? at : column + 1;
                if (column > kMaxColumn)
                    return Status::fail(QStringLiteral("row %1 of the first sheet has more cells than a sheet can hold")
                                            .arg(rowNumber));
                Element read;
                read.take(xml);
                // A later cell in the same column replaces the earlier one. The pointer goes into
                // the map, so the content found at the end tag lands in the stored cell.
                cell = &(row->cells[column] = read);
                // The position just behind the start tag, where the content begins. For a
                // self-closed cell the end is reported at the same position, which makes the
                // content empty.
                cellStart = xml.characterOffset();
            }
        } else if (xml.isEndElement()) {
            // The depth is lowered only after these tests, so an end tag is seen at the depth of
            // its start tag. The end of a "v" inside the cell comes at 5 and is passed over.
            if (cell && depth == 4) {
                cell->inner = m_text.mid(int(cellStart), int(before - cellStart));
                cell = nullptr;
            } else if (depth == 3) {
                row = nullptr;
            } else if (depth == 2 && xml.name() == QLatin1String("dimension")) {
                m_dimensionEnd = xml.characterOffset();
            } else if (depth == 2 && inTable) {
                m_tableEnd = xml.characterOffset();
                inTable = false;
            }
            --depth;
        }
    }
    // Asked before the table is missed, so that a part broken ahead of its table is reported as
    // broken.
    if (xml.hasError())
        return Status::fail(xmlFailure(xml, part));
    if (m_tableEnd < 0)
        return Status::fail(QStringLiteral("the first sheet has no cell table"));
    return Status::ok();
}

// Lays the rows over the table from A1 on. Each given value replaces the cell at its place, even
// with nothing, while cells to the right of a given row and rows below the last one keep what the
// file had. Two rows of three values thus touch A1 to C2 only. A failure may leave the table
// partly changed.
Status SheetText::put(const WorkbookRows& rows)
{
    if (rows.size() > kMaxRow)
        return Status::fail(QStringLiteral("%1 rows do not fit into a sheet").arg(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).size() > kMaxColumn)
            return Status::fail(QStringLiteral("%1 columns do not fit into a sheet").arg(rows.at(r).size()));
        // Creates the row if the file had none; r counts from 0, row numbers from 1.
        Row& row = m_rows[r + 1];
        if (row.element.name.isEmpty())
            row.element.name = qualified(QStringLiteral("row"));
        row.element.setReference(QString::number(r + 1));
        // The span of the row's columns is a hint that the new cells may no longer match.
        row.element.remove(QStringLiteral("spans"));
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QVariant& value = rows.at(r).at(c);
            // Built anew, so that the old value, type and formula vanish together; of the old cell
            // just the format is carried over.
            Element cell;
            cell.name = qualified(QStringLiteral("c"));
            cell.setReference(columnName(c + 1) + QString::number(r + 1));
            const auto old = row.cells.constFind(c + 1);
            if (old != row.cells.constEnd() && !old->attribute(QStringLiteral("s")).isEmpty())
                cell.attributes.append({QStringLiteral("s"), old->attribute(QStringLiteral("s"))});
            switch (value.type()) {
            case QVariant::Int:
            case QVariant::LongLong:
            case QVariant::UInt:
            case QVariant::ULongLong:
                // Filled in one call, with "%1" standing for both tags: 42 becomes a "v" element
                // holding 42. No type attribute is needed, as a number is the default.
                cell.inner = QStringLiteral("<%1>%2</%1>").arg(qualified(QStringLiteral("v")), value.toString());
                break;
            case QVariant::Double:
                // The shortest digits that read back as the same double, with a point whatever the
                // locale: 0.1 is written as "0.1", without a tail of rounding digits.
                cell.inner = QStringLiteral("<%1>%2</%1>")
                                 .arg(qualified(QStringLiteral("v")),
                                      QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
                break;
            default: {
                const QString text = value.toString();
                // The cell is still stored, without content, which clears the old value and keeps
                // its format.
                if (text.isEmpty())
                    break;
                // The text stands in the cell itself, so the package's shared strings part need
                // not be touched.
                cell.attributes.append({QStringLiteral("t"), QStringLiteral("inlineStr")});
                // Without xml:space a spreadsheet program may drop the blanks at either end, as in
                // " Ann".
                const bool keepSpaces = text.trimmed() != text;
                cell.inner = QStringLiteral("<%1><%2%3>%4</%2></%1>")
                                 .arg(qualified(QStringLiteral("is")), qualified(QStringLiteral("t")),
                                      keepSpaces ? QStringLiteral(" xml:space=\"preserve\"") : QString(),
                                      escaped(text, false));
            }
            }
            row.cells.insert(c + 1, cell);
        }
    }
    return Status::ok();
}

// Writes rows and cells in ascending order from the map keys. References are set afresh from the
// keys, so a row or cell that had none in the file gets one.
QString SheetText::tableText() const
{
    QString rows;
    for (auto row = m_rows.constBegin(); row != m_rows.constEnd(); ++row) {
        // A copy, because the reference is changed for writing and the method leaves the table as
        // it is.
        Element element = row->element;
        element.setReference(QString::number(row.key()));
        QString cells;
        for (auto cell = row->cells.constBegin(); cell != row->cells.constEnd(); ++cell) {
            Element written = *cell;
            written.setReference(columnName(cell.key()) + QString::number(row.key()));
            // For a cell that put did not touch, this is the content exactly as cut from the file,
            // formulas included.
            cells += written.text(written.inner);
        }
        rows += element.text(cells);
    }
    return m_table.text(rows);
}

// Gives the smallest rectangle that holds all cells: with B2 to C2 and A5 it is "A2:C5". A single
// cell gives just its own reference, and a table without cells gives "A1".
QString SheetText::dimensionText() const
{
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
    for (auto row = m_rows.constBegin(); row != m_rows.constEnd(); ++row) {
        // A row may exist for its height or format alone; it does not widen the range.
        if (row->cells.isEmpty())
            continue;
        // 0 can mark "none yet", since row numbers start at 1.
        if (firstRow == 0) {
            firstRow = row.key();
            firstColumn = row->cells.firstKey();
            lastColumn = row->cells.lastKey();
        }
        // The rows come in ascending order, so the latest one seen is the last.
        lastRow = row.key();
        firstColumn = qMin(firstColumn, row->cells.firstKey());
        lastColumn = qMax(lastColumn, row->cells.lastKey());
    }
    QString reference = QStringLiteral("A1");
    if (firstRow > 0) {
        reference = columnName(firstColumn) + QString::number(firstRow);
        if (lastRow != firstRow || lastColumn != firstColumn)
            reference += QLatin1Char(':') + columnName(lastColumn) + QString::number(lastRow);
    }
    Element dimension = m_dimension;
    dimension.remove(QStringLiteral("ref"));
    dimension.attributes.prepend({QStringLiteral("ref"), reference});
    return dimension.startTag(true);
}

QByteArray SheetText::text() const
{
    // The two pieces are replaced from the later one back, so that the earlier offsets hold.
    QList<QPair<qint64, qint64>> pieces{{m_tableStart, m_tableEnd}};
    QStringList texts{tableText()};
    // The dimension is optional in a sheet; if the file had none, none is added.
    if (m_dimensionStart >= 0 && m_dimensionEnd >= 0) {
        pieces.append({m_dimensionStart, m_dimensionEnd});
        texts.append(dimensionText());
    }
    QString text = m_text;
    // With the dimension at 100 to 120 and the table at 200 to 300, the table is replaced first. A
    // dimension of another length put in before it would shift the table away from 200.
    if (pieces.size() == 2 && pieces.at(1).first > pieces.at(0).first) {
        std::swap(pieces[0], pieces[1]);
        std::swap(texts[0], texts[1]);
    }
    for (int i = 0; i < pieces.size(); ++i)
        text.replace(int(pieces.at(i).first), int(pieces.at(i).second - pieces.at(i).first), texts.at(i));
    return text.toUtf8();
}

Status writeEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(data) != data.size())
        return Status::fail(QStringLiteral("the part '%1' could not be written").arg(name));
    // Closing finishes the entry, so an error can still appear here after every byte was accepted.
    file.close();
    if (file.getZipError() != ZIP_OK)
        return Status::fail(QStringLiteral("the part '%1' could not be written").arg(name));
    return Status::ok();
}

// The current entry of `from`, still compressed, into `to`: the parts this writer does not change
// are never expanded.
Status copyEntry(QuaZip& from, QuaZip& to)
{
    const QString name = from.getCurrentFileName();
    auto failed = [&name](const char* what) {
        return Status::fail(QStringLiteral("the part '%1' could not be %2").arg(name, QLatin1String(what)));
    };
    QuaZipFileInfo64 info;
    if (!from.getCurrentFileInfo(&info))
        return failed("read");
    QuaZipFile in(&from);
    int method = 0;
    int level = 0;
    // The last argument asks for the raw bytes; method and level are filled in so that the new
    // entry can declare the same compression.
    if (!in.open(QIODevice::ReadOnly, &method, &level, true))
        return failed("read");
    QuaZipNewInfo copied(info);
    // Extra fields (time stamps, the 64-bit sizes of the old package) are written anew.
    copied.extraLocal.clear();
    copied.extraGlobal.clear();
    QuaZipFile out(&to);
    // In raw mode the checksum cannot be worked out from the data passing through, so the one of
    // the old entry is handed over.
    if (!out.open(QIODevice::WriteOnly, copied, nullptr, info.crc, method, level, true))
        return failed("copied");
    char buffer[64 * 1024];
    qint64 got = 0;
    // The loop ends on 0 at the end of the entry and on a negative count after an error; the check
    // behind it tells the two apart.
    while ((got = in.read(buffer, sizeof buffer)) > 0)
        if (out.write(buffer, got) != got)
            return failed("copied");
    if (got < 0 || in.getZipError() != UNZ_OK)
        return failed("read");
    in.close();
    out.close();
    if (out.getZipError() != ZIP_OK)
        return failed("copied");
    return Status::ok();
}

} // namespace

Status XlsxRosterWorkbookWriter::writeFirstSheet(const QString& path, const WorkbookRows& rows)
{
    const QFileInfo info(path);
    // Asked once and kept, so that the branches below and the closing words of a failure agree.
    const bool exists = info.exists();
    auto failed = [&](const QString& why) {
        return Status::fail(QStringLiteral("Could not write the workbook '%1': %2. %3")
                                .arg(info.fileName(), why,
                                     exists ? QStringLiteral("The file was left as it was.")
                                            : QStringLiteral("Nothing was written.")));
    };
    if (info.suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return failed(QStringLiteral("workbooks can be written as .xlsx only, not in the older .xls format"));
    if (exists && !info.isFile())
        return failed(QStringLiteral("it is not a file"));

    // Opened only if the file exists; for a new one it stays unused.
    QuaZip source(path);
    QString sheetPart = QString::fromLatin1(kNewSheetPart);
    SheetText sheet;
    if (exists) {
        if (!source.open(QuaZip::mdUnzip))
            return failed(QStringLiteral("it is not an Excel workbook (.xlsx)"));
        const Result<QString> part = firstSheetPart(source);
        if (!part)
            return failed(part.error());
        sheetPart = part.value();
        const Result<QByteArray> data = readPart(source, sheetPart);
        if (!data)
            return failed(data.error());
        const Status read = sheet.read(data.value(), sheetPart);
        if (!read)
            return failed(read.error());
    } else {
        // The built-in sheet takes the same way as one from a file, so put and text need no case
        // for a new workbook.
        const Status read = sheet.read(QByteArray(kEmptySheet), sheetPart);
        if (!read)
            return failed(read.error());
    }
    const Status put = sheet.put(rows);
    if (!put)
        return failed(put.error());

    // Written beside the target and renamed over it once the package is complete.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    // Carries the first failure out of the block below. The block ends before the commit, so the
    // archive object is gone by then and no longer uses the save file.
    Status written = Status::ok();
    {
        QuaZip target(&out);
        target.setAutoClose(false);  // the save file is committed or cancelled below, never closed
        if (!target.open(QuaZip::mdCreate)) {
            out.cancelWriting();
            return failed(QStringLiteral("the workbook could not be created (error %1)").arg(target.getZipError()));
        }
        if (exists) {
            bool sheetWritten = false;
            // Starts again from the first entry, since finding and reading the sheet moved the
            // current one. The entries keep their order, and the first failure stops the copying.
            for (bool more = source.goToFirstFile(); more && written; more = source.goToNextFile()) {
                if (source.getCurrentFileName() == sheetPart) {
                    written = writeEntry(target, sheetPart, sheet.text());
                    sheetWritten = true;
                } else {
                    written = copyEntry(source, target);
                }
            }
            // goToNextFile() returns false both behind the last entry and on an error, and just
            // the error code tells them apart. Without this check a damaged source could be saved
            // cut short.
            if (written && source.getZipError() != UNZ_OK)
                written = Status::fail(QStringLiteral("it is damaged (error %1)").arg(source.getZipError()));
            if (written && !sheetWritten)
                written = Status::fail(QStringLiteral("the part '%1' is missing").arg(sheetPart));
            // Closed before the commit, because some platforms do not let an open file be
            // replaced.
            source.close();
        } else {
            const QList<QPair<QString, QByteArray>> parts{
                {QStringLiteral("[Content_Types].xml"), kContentTypes},
                {QStringLiteral("_rels/.rels"), kRootRelations},
                {QStringLiteral("xl/workbook.xml"), kWorkbook},
                {QStringLiteral("xl/_rels/workbook.xml.rels"), kWorkbookRelations},
                {QStringLiteral("xl/styles.xml"), kStyles},
                {sheetPart, sheet.text()},
            };
            for (const auto& part : parts) {
                written = writeEntry(target, part.first, part.second);
                if (!written)
                    break;
            }
        }
        // Closing writes the archive's directory, without which the package is unreadable, so its
        // error is checked before anything is committed.
        target.close();
        if (written && target.getZipError() != ZIP_OK)
            written = Status::fail(QStringLiteral("the workbook could not be completed (error %1)").arg(target.getZipError()));
    }
    if (!written) {
        out.cancelWriting();
        return failed(written.error());
    }
    // Only here does the new package take the place of the old file.
    if (!Platform::commitWhole(out)) {
        // Copied before cancelWriting(), so that the message tells of the failed commit.
        const QString why = out.errorString();
        out.cancelWriting();
        return failed(why);
    }
    return Status::ok();
}

} // namespace Platform
