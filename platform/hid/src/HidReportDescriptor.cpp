/*
 * Walks the bytes of a HID report descriptor and adds up, per top-level collection and report id,
 * how many bits of input, output and feature data it declares. Global items change a running
 * state, the first usage is held for the collection it precedes, and main items open or close
 * collections or add a field to a report. The sums stay in bits until the whole descriptor has
 * been read, and only then become bytes in the result. A check that fails ends the walk with a
 * result that holds an error and no collections.
 */
#include "platform/hid/HidReportDescriptor.h"

#include <QVector>

#include <algorithm>

namespace Platform {

namespace {

// Item types and tags of the short items this parser uses.
enum ItemType { Main = 0, Global = 1, Local = 2 };
enum MainTag { Input = 0x8, Output = 0x9, Collection = 0xA, Feature = 0xB, EndCollection = 0xC };
// Tags mean something only together with the type: 0x8 is Input in a main item and ReportId in a
// global one.
enum GlobalTag { UsagePage = 0x0, ReportSize = 0x7, ReportId = 0x8, ReportCount = 0x9, Push = 0xA, Pop = 0xB };
enum LocalTag { Usage = 0x0 };
// Split like a short item, this byte would read as type 3, tag 15 with two data bytes, so it is
// tested first.
constexpr uchar kLongItemPrefix = 0xFE;
// Far beyond what any device declares; a deeper stack is a broken or hostile descriptor.
constexpr int kMaxGlobalStack = 64;
// The largest report the kernel's hidraw passes on, in bits: a descriptor that declares a longer
// one is broken or hostile (and its sizes would overflow any sum).
constexpr qint64 kMaxReportBits = 16384 * 8;

struct Globals
{
    quint32 usagePage = 0;
    quint32 reportSize = 0;
    quint32 reportCount = 0;
    // 0 means that no id was declared; an item that declares 0 is refused, so the two cannot be
    // mixed up.
    int reportId = 0;
};

HidReportInfo& reportOf(HidCollectionInfo& collection, int id)
{
    for (HidReportInfo& report : collection.reports) {
        if (report.reportId == id)
            return report;
    }
    collection.reports.append(HidReportInfo{id, 0, 0, 0});
    return collection.reports.last();
}

HidDescriptorInfo refused(const QString& why)
{
    HidDescriptorInfo info;
    info.error = why;
    return info;
}

} // namespace

HidDescriptorInfo parseHidReportDescriptor(const QByteArray& descriptor)
{
    HidDescriptorInfo info;
    // Bits per report, so that fields of a few bits add up before they are rounded to bytes.
    struct Bits { int id; qint64 input = 0, output = 0, feature = 0; };
    // Runs parallel to info.collections: bits[c] holds the sums of collection c, so both must grow
    // together.
    QVector<QVector<Bits>> bits;
    Globals globals;
    QVector<Globals> stack;
    quint32 usage = 0;
    bool usageSeen = false;
    bool usageExtended = false;   // a four-byte usage names its page in its upper half
    int depth = 0;
    const auto* data = reinterpret_cast<const uchar*>(descriptor.constData());
    const int size = descriptor.size();
    int at = 0;
    while (at < size) {
        const uchar prefix = data[at];
        if (prefix == kLongItemPrefix) {
            // Long items carry no information this parser needs: skip them whole.
            if (at + 2 >= size)
                return refused(QStringLiteral("long item cut off at byte %1").arg(at));
            const int length = data[at + 1];
            if (at + 3 + length > size)
                return refused(QStringLiteral("long item cut off at byte %1").arg(at));
            at += 3 + length;
            continue;
        }
        // Size code 3 means four bytes. 0x75 splits into one data byte, type 1 (Global) and tag 7
        // (ReportSize).
        const int dataSize = (prefix & 3) == 3 ? 4 : (prefix & 3);
        const int type = (prefix >> 2) & 3;
        const int tag = prefix >> 4;
        if (at + 1 + dataSize > size)
            return refused(QStringLiteral("item cut off at byte %1").arg(at));
        quint32 value = 0;
        for (int i = 0; i < dataSize; ++i)
            value |= quint32(data[at + 1 + i]) << (8 * i);
        // Moved on before the item is handled, so at - 1 in the messages below is the item's last
        // byte.
        at += 1 + dataSize;

        if (type == Global) {
            switch (tag) {
            case UsagePage: globals.usagePage = value; break;
            case ReportSize: globals.reportSize = value; break;
            case ReportCount: globals.reportCount = value; break;
            case ReportId:
                if (value == 0 || value > 255)
                    return refused(QStringLiteral("report id %1 out of range").arg(value));
                globals.reportId = int(value);
                break;
            case Push:
                if (stack.size() >= kMaxGlobalStack)
                    return refused(QStringLiteral("too many pushes"));
                stack.append(globals);
                break;
            case Pop:
                if (stack.isEmpty())
                    return refused(QStringLiteral("pop without push"));
                // Brings back the whole state: after 8 x 2 bits, a push, a 16 x 4 field and a pop,
                // a field is 8 x 2 again, which makes 10 bytes for those two fields.
                globals = stack.takeLast();
                break;
            default: break;
            }
        } else if (type == Local) {
            // Later usages before the same main item are passed over.
            if (tag == Usage && !usageSeen) {
                usage = value;
                usageSeen = true;
                usageExtended = dataSize == 4;
            }
        } else if (type == Main) {
            if (tag == Collection) {
                // Nested collections only deepen the count; their fields go to the top-level
                // collection around them.
                if (depth == 0) {
                    HidCollectionInfo collection;
                    collection.usagePage = usageExtended ? int(usage >> 16) : int(globals.usagePage);
                    collection.usage = int(usageExtended ? usage & 0xFFFF : usage);
                    info.collections.append(collection);
                    bits.append(QVector<Bits>());
                }
                ++depth;
            } else if (tag == EndCollection) {
                if (depth == 0)
                    return refused(QStringLiteral("end of a collection never begun at byte %1").arg(at - 1));
                --depth;
            } else if (tag == Input || tag == Output || tag == Feature) {
                if (depth == 0)
                    return refused(QStringLiteral("report field outside a collection at byte %1").arg(at - 1));
                QVector<Bits>& reports = bits.last();
                auto found = std::find_if(reports.begin(), reports.end(),
                                          [&](const Bits& b) { return b.id == globals.reportId; });
                // The append may move the entries, so the iterator is taken anew.
                if (found == reports.end()) {
                    reports.append(Bits{globals.reportId});
                    found = reports.end() - 1;
                }
                const auto tooLong = [at] {
                    return refused(
                        QStringLiteral("report longer than %1 bytes at byte %2").arg(kMaxReportBits / 8).arg(at - 1));
                };
                // Each factor is at most 2^17 after this check, so the product below stays within
                // 2^34 and cannot overflow the sum.
                if (globals.reportSize > kMaxReportBits || globals.reportCount > kMaxReportBits)
                    return tooLong();
                qint64& reportBits = tag == Input ? found->input : tag == Output ? found->output : found->feature;
                reportBits += qint64(globals.reportSize) * globals.reportCount;
                // One field of 8 x 16384 bits just fits; any further bit of the same kind and id
                // is refused.
                if (reportBits > kMaxReportBits)
                    return tooLong();
            }
            usageSeen = false;
        }
    }
    if (depth != 0)
        return refused(QStringLiteral("descriptor ends inside a collection"));
    for (int c = 0; c < info.collections.size(); ++c) {
        for (const Bits& b : bits[c]) {
            // Rounded once per report: fields of 3 and 5 bits make 1 byte, where rounding each
            // would make 2.
            HidReportInfo& report = reportOf(info.collections[c], b.id);
            report.inputBytes = int((b.input + 7) / 8);
            report.outputBytes = int((b.output + 7) / 8);
            report.featureBytes = int((b.feature + 7) / 8);
        }
    }
    info.valid = true;
    return info;
}

} // namespace Platform
