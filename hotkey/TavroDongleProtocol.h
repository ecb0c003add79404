#pragma once
// The pen dongle's reports. Every command is a 32-byte output report: the bytes a builder writes
// into the one shared command buffer, then zeros; the builder hands back the buffer and the number
// of meaningful bytes. Input reports start with kDongleReportMark; byte 1 says what they are.

#include <QtGlobal>

inline constexpr int kDongleReportLength = 32;
inline constexpr uchar kDongleReportMark = 0xBA;

// Byte 1 of an input report.
enum DongleReportKind : uchar {
    DongleRequestFailed = 0x00,
    DongleReceiverInfo = 0x01,
    DongleButtonPressed = 0x02,
    DongleRequestSucceeded = 0xFF,
};

// The receiver-information record: bytes 0-26 of its report.
inline constexpr int kReceiverInfoLength = 27;
inline constexpr int kReceiverTypeByte = 26;
enum DongleReceiverType { ReceiverDongle = 1, ReceiverHalda1 = 2, ReceiverHalda2 = 3, ReceiverTavro = 4 };

int buildGetInfoCmd(uchar** command);
int buildStartReceiveKeyCmd(uchar** command);
int buildExitCmd(uchar** command);
// Index 0 is the channel, whose value counts from 0 (channel 1 is value 0).
int buildSetParameterCmd(int index, int value, uchar** command);
int buildMatchPenACmd(uchar** command);
int buildMatchPenBCmd(uchar** command);
int buildCancelMatchPenACmd(uchar** command);
int buildCancelMatchPenBCmd(uchar** command);

// A pen's battery voltage from its two battery bytes (high, then low), cut to two decimals.
// Readings above 1098 lie past the curve's end: they count as its end, 3.03 V.
double penBatteryVoltage(uchar hi, uchar lo);
