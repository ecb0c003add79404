#pragma once
// The texts of the pen receiver's information record (the first 27 bytes of its information
// report), as every page that shows the record writes them: the receiver and pen pages, the
// second pen-tray model's page and the pen-tray table. A record shorter than 27 bytes reads as
// zeros past its end.

#include <QByteArray>
#include <QString>

class QWidget;

struct ReceiverInfoTexts
{
    int channel = 1;        // byte 3 + 1: the channel the receiver works on, counted from 1
    QString channelText;    // "%2d" of the channel, a leading blank below 10
    QString version;        // "%02d" of byte 2
    QString dongleId;       // bytes 21-25 as lower-case hex pairs separated by blanks
    QString penAId;         // bytes 5-9
    QString penABattery;    // "%.2fV" of the pen battery curve on bytes 15 and 16
    QString penAState;      // byte 19: "In use", "Charging", or empty for another value
    QString penBId;         // bytes 10-14
    QString penBBattery;    // bytes 17 and 18
    QString penBState;      // byte 20
};

namespace ReceiverInfoFormat {

// Byte offsets of the record.
inline constexpr int kVersionByte = 2;
inline constexpr int kChannelByte = 3;
inline constexpr int kModeByte = 4;

// The state texts are translated in `context`, the class name of the page that shows them.
ReceiverInfoTexts texts(const QByteArray& record, const char* context);

QString channelText(int channel);
QString idText(const QByteArray& record, int first);
QString batteryText(const QByteArray& record, int high);
QString penStateText(int state, const char* context);
// The nine summary fields of `page`, found by their names (txtChannel, txtVersion, txtDongleID,
// txtPenAID ...), set to `texts`, or emptied for null.
void showInFields(QWidget* page, const ReceiverInfoTexts* texts);
// The record's byte `index`, 0 past its end.
uchar byteAt(const QByteArray& record, int index);

} // namespace ReceiverInfoFormat
