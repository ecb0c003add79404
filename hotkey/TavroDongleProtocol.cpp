/*
 * Builds the pen dongle's commands and converts battery readings to volts. The builders share one
 * static buffer, so a command must be used or copied before the next is built.
 */
#include "hotkey/TavroDongleProtocol.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

uchar s_command[kDongleReportLength];

int build(std::initializer_list<uchar> bytes, uchar** command)
{
    // Clears what a longer command before this one left behind.
    std::fill_n(s_command, kDongleReportLength, uchar(0));
    std::copy(bytes.begin(), bytes.end(), s_command);
    *command = s_command;
    // Counts the meaningful bytes, 3 or 4, not the 32 of the buffer.
    return int(bytes.size());
}

} // namespace

int buildGetInfoCmd(uchar** command) { return build({0xBA, 0xAA, 0xBB}, command); }
int buildStartReceiveKeyCmd(uchar** command) { return build({0xBA, 0xAA, 0xFF}, command); }
int buildExitCmd(uchar** command) { return build({0xBA, 0xAA, 0xCC}, command); }
int buildMatchPenACmd(uchar** command) { return build({0xBA, 0xE0, 0x00}, command); }
int buildMatchPenBCmd(uchar** command) { return build({0xBA, 0xE0, 0x01}, command); }
int buildCancelMatchPenACmd(uchar** command) { return build({0xBA, 0xD0, 0x00}, command); }
int buildCancelMatchPenBCmd(uchar** command) { return build({0xBA, 0xD0, 0x01}, command); }

int buildSetParameterCmd(int index, int value, uchar** command)
{
    // Only the low eight bits are sent: a value of 300 goes out as 44.
    return build({0xBA, 0xF0, uchar(index & 0xFF), uchar(value & 0xFF)}, command);
}

double penBatteryVoltage(uchar hi, uchar lo)
{
    const int raw = int(qint8(hi)) * 256 + int(lo);
    // Stops the square root from getting a negative number above 1098. Bytes 0x04 and 0x00 make
    // 1024, d is about 0.617, and the result is 2.24.
    const double d = std::max(0.0, 9.15 - raw / 120.0);
    const float volts = float(3.025 - std::sqrt(d) + 0.005);
    // The cut to two decimals must not lose a cent to single precision's representation error
    // (3.03 is stored as 3.0299999...).
    constexpr double kRepresentationSlack = 1e-4;
    return std::trunc(double(volts) * 100.0 + kRepresentationSlack) / 100.0;
}
