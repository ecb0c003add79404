// A class roster workbook as a teacher may be handed one. For any bytes: the roster reader either
// refuses the workbook with a sentence that names it, or gives rows that a roster can hold (all of
// one width, within kMaxRosterRows x kMaxRosterColumns), without expanding entities, running the
// stack out or building a grid of the sheet's whole extent.
//
// Input: starting with the compound-file signature, the bytes of an ".xls" file; otherwise the
// parts of an ".xlsx" workbook separated by NUL bytes (which XML cannot hold): the shared strings,
// the first sheet, the workbook part and its relations, the last two standing for a fixed part
// where they are missing.

#include "FuzzFiles.h"

#include "platform/roster/RosterWorkbookReader.h"

#include <quazip.h>
#include <quazipfile.h>

namespace {

const QByteArray kSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");
const QByteArray kWorkbook = "<workbook><sheets><sheet name=\"Class\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kRelations =
    "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";

void writeWorkbook(const QString& path, const QList<QByteArray>& parts)
{
    const QStringList names = {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/worksheets/sheet1.xml"),
                               QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/_rels/workbook.xml.rels")};
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        std::abort();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray part = i < parts.size() ? parts.at(i) : (i == 2 ? kWorkbook : kRelations);
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(names.at(i))))
            std::abort();
        file.write(part);
        file.close();
    }
    zip.close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const bool binary = bytes.startsWith(kSignature);
    const QString path = FuzzFiles::sandbox() + (binary ? QStringLiteral("/class.xls") : QStringLiteral("/class.xlsx"));
    QFile::remove(path);
    if (binary)
        FuzzFiles::write(path, data, size);
    else
        writeWorkbook(path, bytes.split('\0'));

    const Result<Platform::WorkbookRows> rows = Platform::RosterWorkbookReader().readFirstSheet(path);
    if (!rows) {
        if (!rows.error().startsWith(QStringLiteral("Could not read the workbook 'class.xls")))
            std::abort();
        return 0;
    }
    const Platform::WorkbookRows& read = rows.value();
    if (read.size() > Platform::kMaxRosterRows)
        std::abort();
    for (const QList<QVariant>& row : read) {
        if (row.size() != read.first().size() || row.size() > Platform::kMaxRosterColumns)
            std::abort();
    }
    return 0;
}
