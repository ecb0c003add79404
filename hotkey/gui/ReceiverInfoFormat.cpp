/*
 * Turns the raw bytes of a receiver record into display texts and puts them into a page's line
 * edits. texts() picks each field from its fixed offset through byteAt, whose bounds check lets a
 * short record through, and returns the results in one struct. showInFields takes that struct, or
 * null to clear the page.
 */
#include "hotkey/gui/ReceiverInfoFormat.h"

#include "hotkey/TavroDongleProtocol.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace {

// The pen states as the translation tools find them, in the context of each page that shows them.
[[maybe_unused]] constexpr const char* kStateTexts[] = {
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "In use"),  QT_TRANSLATE_NOOP("TavroHardwareWidget", "Charging"),
    QT_TRANSLATE_NOOP("Tavrotray2Widget", "In use"),     QT_TRANSLATE_NOOP("Tavrotray2Widget", "Charging"),
    QT_TRANSLATE_NOOP("Halda2HardwareWidget", "In use"), QT_TRANSLATE_NOOP("Halda2HardwareWidget", "Charging"),
    QT_TRANSLATE_NOOP("PentrayInfoWidget", "In use"),    QT_TRANSLATE_NOOP("PentrayInfoWidget", "Charging"),
};

} // namespace

namespace ReceiverInfoFormat {

uchar byteAt(const QByteArray& record, int index)
{
    // The cast keeps a byte of 0xFF at 255 where a signed char would give -1 and spoil the hex and
    // number formats.
    return index >= 0 && index < record.size() ? uchar(record.at(index)) : uchar(0);
}

QString channelText(int channel)
{
    return QString::asprintf("%2d", channel);
}

QString idText(const QByteArray& record, int first)
{
    // Takes five bytes from `first` on, each as two digits, so bytes 0a 01 ff 00 10 read "0a 01 ff
    // 00 10".
    return QString::asprintf("%02x %02x %02x %02x %02x", byteAt(record, first), byteAt(record, first + 1),
                             byteAt(record, first + 2), byteAt(record, first + 3), byteAt(record, first + 4));
}

QString batteryText(const QByteArray& record, int high)
{
    return QString::asprintf("%.2fV", penBatteryVoltage(byteAt(record, high), byteAt(record, high + 1)));
}

QString penStateText(int state, const char* context)
{
    switch (state) {
    case 0:
        return QCoreApplication::translate(context, "In use");
    case 1:
        return QCoreApplication::translate(context, "Charging");
    default:
        return QString();
    }
}

ReceiverInfoTexts texts(const QByteArray& record, const char* context)
{
    ReceiverInfoTexts t;
    // The sum is an int: a byte of 4 gives channel 5, shown as " 5", and a byte of 255 gives 256
    // without wrapping to 0.
    t.channel = byteAt(record, kChannelByte) + 1;
    t.channelText = channelText(t.channel);
    t.version = QString::asprintf("%02d", byteAt(record, kVersionByte));
    t.dongleId = idText(record, 21);
    t.penAId = idText(record, 5);
    t.penABattery = batteryText(record, 15);
    // In a record too short to hold it the state byte reads as 0, which shows as "In use", not as
    // empty.
    t.penAState = penStateText(byteAt(record, 19), context);
    t.penBId = idText(record, 10);
    t.penBBattery = batteryText(record, 17);
    t.penBState = penStateText(byteAt(record, 20), context);
    return t;
}

void showInFields(QWidget* page, const ReceiverInfoTexts* texts)
{
    const std::pair<const char*, const QString ReceiverInfoTexts::*> fields[] = {
        {"txtChannel", &ReceiverInfoTexts::channelText}, {"txtVersion", &ReceiverInfoTexts::version},
        {"txtDongleID", &ReceiverInfoTexts::dongleId},   {"txtPenAID", &ReceiverInfoTexts::penAId},
        {"txtPenABattery", &ReceiverInfoTexts::penABattery}, {"txtPenAState", &ReceiverInfoTexts::penAState},
        {"txtPenBID", &ReceiverInfoTexts::penBId},       {"txtPenBBattery", &ReceiverInfoTexts::penBBattery},
        {"txtPenBState", &ReceiverInfoTexts::penBState}};
    for (const auto& [name, text] : fields) {
        // The search reaches nested children too. A page that lacks one of the names is simply not
        // given that text.
        if (auto* field = page->findChild<QLineEdit*>(QLatin1String(name)))
            field->setText(texts ? texts->*text : QString());
    }
}

} // namespace ReceiverInfoFormat
