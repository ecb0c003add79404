// The records of the board link as any program may send them. For any kind and any record: the
// part a receiver reads is the record's beginning, of the kind's size, or it is refused with a
// reason; each record decoder refuses a record shorter than its layout and reads no byte past
// it, and what it decodes encodes back to the bytes it read.
//
// Input: two bytes of message kind (little-endian), then the record.

#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <cstdint>
#include <cstdlib>

using namespace Platform;
namespace Link = Platform::BoardLink;

namespace {

template <typename Value, typename Decode, typename Encode>
void roundTrip(const QByteArray& record, int layout, Decode decode, Encode encode)
{
    const Result<Value> decoded = decode(record);
    if (decoded.isOk() != (record.size() >= layout))
        std::abort();
    if (decoded && encode(decoded.value()) != record.left(layout))
        std::abort();
    if (!decoded && decoded.error().isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const quint64 kind = quint64(data[0]) | quint64(data[1]) << 8;
    const QByteArray record(reinterpret_cast<const char*>(data + 2), int(size - 2));
    const CopyDataMessage message = Link::reportMessage(kind, record);

    const Result<QByteArray> read = Link::reportRecord(message);
    if (read && !record.startsWith(read.value()))
        std::abort();
    if (!read && read.error().isEmpty())
        std::abort();
    const QByteArray part = read ? read.value() : record;

    roundTrip<qint32>(part, Link::kInt32Size, Link::decodeInt32, Link::encodeInt32);
    roundTrip<STPENSTATUSC>(part, Link::kPenStatusSize, Link::decodePenStatus, Link::encodePenStatus);
    roundTrip<IWBPoint>(part, Link::kIWBPointSize, Link::decodeIWBPoint, Link::encodeIWBPoint);

    // A command to the device server is read as the number at the front of the record.
    const Result<qint32> command = Link::commandNumber(message);
    const Result<qint32> number = Link::decodeInt32(record);
    if (command.isOk() != number.isOk() || (command && command.value() != number.value()))
        std::abort();
    // A hand-over path that is valid UTF-8 travels back unchanged.
    const QString path = Link::handOverPath(record);
    if (path.toUtf8() == record && Link::handOverMessage(path).data != record)
        std::abort();
    return 0;
}
