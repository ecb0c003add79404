#pragma once
// Small ".xls" workbooks for the workbook tests: the binary format written record by record, with
// as many worksheets as asked for, numbers and shared texts (Latin-1).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstring>

// One BIFF record: its type, its length and its data, little-endian.
class Biff
{
public:
    Biff& u8(int v) { m_data.append(char(v & 0xff)); return *this; }
    Biff& u16(int v) { return u8(v).u8(v >> 8); }
    Biff& u32(quint32 v) { return u16(int(v & 0xffff)).u16(int(v >> 16)); }
    Biff& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        return u32(quint32(bits)).u32(quint32(bits >> 32));
    }
    Biff& text8(const QByteArray& latin1) { m_data += latin1; return *this; }
    QByteArray record(int type) const
    {
        return Biff().u16(type).u16(m_data.size()).text8(m_data).m_data;
    }
    QByteArray bytes() const { return m_data; }

private:
    QByteArray m_data;
};

// A cell of the little ".xls" writer: a number, or a text through the shared-string table; row
// and column count from 0.
struct XlsCell
{
    int row;
    int column;
    QVariant value;
};

struct XlsSheet
{
    QByteArray name;
    QList<XlsCell> cells;
};

// Writes a workbook in the binary format: the worksheets with the given cells, in a compound file
// of 512-byte sectors whose one stream "Workbook" is padded to 4096 bytes (so it needs no mini
// stream).
inline bool writeXls(const QString& path, const QList<XlsSheet>& sheets)
{
    auto bof = [](int kind) { return Biff().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).record(0x0809); };
    const QByteArray eof = Biff().record(0x000A);
    QList<QByteArray> strings;
    for (const XlsSheet& sheet : sheets)
        for (const XlsCell& cell : sheet.cells)
            if (cell.value.type() == QVariant::String && !strings.contains(cell.value.toString().toLatin1()))
                strings.append(cell.value.toString().toLatin1());
    Biff sst;
    sst.u32(quint32(strings.size())).u32(quint32(strings.size()));
    for (const QByteArray& text : strings)
        sst.u16(text.size()).u8(0).text8(text);
    Biff font;
    font.u16(200).u16(0).u16(0x7fff).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).u8(5).u8(0).text8("Arial");
    QByteArray xfs;
    for (int i = 0; i < 16; ++i)  // the fifteen style formats and one cell format, all "General"
        xfs += Biff().u16(0).u16(0).u16(i < 15 ? 0xfff5 : 0x0001).u16(0x20).u16(0).u32(0).u32(0).u16(0x20c0).record(0x00E0);
    QByteArray globals = bof(0x0005) + Biff().u16(0x04B0).record(0x0042) + Biff().u16(0).record(0x0022);
    for (int i = 0; i < 5; ++i)
        globals += font.record(0x0031);
    globals += xfs;
    // The sheets follow the globals: each one's offset counts the sheet records of all of them.
    int boundSheetsSize = 0;
    for (const XlsSheet& sheet : sheets)
        boundSheetsSize += 4 + 4 + 2 + 2 + sheet.name.size();
    QList<QByteArray> sheetStreams;
    for (const XlsSheet& sheet : sheets) {
        int lastRow = 0, lastColumn = 0;
        for (const XlsCell& cell : sheet.cells) {
            lastRow = qMax(lastRow, cell.row);
            lastColumn = qMax(lastColumn, cell.column);
        }
        QByteArray records = bof(0x0010) + Biff().u32(0).u32(quint32(lastRow + 1)).u16(0).u16(lastColumn + 1).u16(0).record(0x0200);
        for (const XlsCell& cell : sheet.cells) {
            if (cell.value.type() == QVariant::String)
                records += Biff().u16(cell.row).u16(cell.column).u16(15).u32(quint32(strings.indexOf(cell.value.toString().toLatin1()))).record(0x00FD);
            else
                records += Biff().u16(cell.row).u16(cell.column).u16(15).f64(cell.value.toDouble()).record(0x0203);
        }
        sheetStreams.append(records + eof);
    }
    int sheetOffset = globals.size() + boundSheetsSize + sst.bytes().size() + 4 + eof.size();
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray& name = sheets.at(i).name;
        globals += Biff().u32(quint32(sheetOffset)).u8(0).u8(0).u8(name.size()).u8(0).text8(name).record(0x0085);
        sheetOffset += sheetStreams.at(i).size();
    }
    globals += sst.record(0x00FC) + eof;
    QByteArray stream = globals;
    for (const QByteArray& records : sheetStreams)
        stream += records;
    if (stream.size() > 4096 * 4)
        return false;
    stream.append(QByteArray(qMax(0, 4096 - stream.size()), '\0'));
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const int streamSectors = stream.size() / 512;

    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
    Biff header;
    header.text8(QByteArray::fromHex("d0cf11e0a1b11ae1")).text8(QByteArray(16, '\0'));
    header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).text8(QByteArray(6, '\0'));
    header.u32(0).u32(1).u32(1).u32(0).u32(4096).u32(kEnd).u32(0).u32(kEnd).u32(0);
    header.u32(0);
    for (int i = 1; i < 109; ++i)
        header.u32(kFree);
    Biff fat;
    fat.u32(kFatSector).u32(kEnd);
    for (int i = 0; i < streamSectors; ++i)
        fat.u32(i + 1 < streamSectors ? quint32(3 + i) : kEnd);
    while (fat.bytes().size() < 512)
        fat.u32(kFree);
    auto entry = [](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        Biff e;
        QByteArray utf16;
        for (const QChar c : name)
            utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        e.text8(utf16).text8(QByteArray(64 - utf16.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : (name.size() + 1) * 2).u8(type).u8(1);
        e.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(child).text8(QByteArray(16, '\0')).u32(0);
        e.u32(0).u32(0).u32(0).u32(0).u32(start).u32(size).u32(0);
        return e.bytes();
    };
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0)
        + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, quint32(stream.size()))
        + entry(QString(), 0, 0xFFFFFFFF, 0, 0) + entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(header.bytes() + fat.bytes() + directory + stream);
    return true;
}


// One worksheet named "Class".
inline bool writeXls(const QString& path, const QList<XlsCell>& cells)
{
    return writeXls(path, QList<XlsSheet>{{"Class", cells}});
}
