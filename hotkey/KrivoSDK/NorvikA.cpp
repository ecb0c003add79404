/*
 * Recognises the 28800-baud host by a timed exchange: the request with the host code goes out, and
 * after a second the three-byte answer decides, in one case after a second request. The port is
 * closed again after the probe, so openHost() must open it anew for use.
 */
#include "hotkey/KrivoSDK/NorvikA.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/MyLog.h"

#include "OptionIni.h"
#include "platform/Sleeper.h"

#include <QSettings>

NorvikA::NorvikA(int receiveQueueSize, int sendQueueSize) : QDevice(receiveQueueSize, sendQueueSize) {}

QByteArray NorvikA::optionCode(const char* key, int digits)
{
    const auto option = Vorin::Common::OptionIni::open();
    const QByteArray text = option->value(QLatin1String(key)).toString().toLatin1();
    if (text.size() != digits)
        return QByteArray();
    QByteArray code;
    for (char c : text) {
        if (c < '0' || c > '9')
            return QByteArray();
        // The digit 7 (0x37) becomes 0xB7.
        code.append(char(quint8(c) | 0x80));
    }
    return code;
}

int NorvikA::detectHost(int port, int)
{
    m_portNumber = -1;
    // Looked up before the port is opened, so without a valid code the port is left untouched.
    const QByteArray hostCode = optionCode(Krivo::kHostCodeKey, 8);
    if (hostCode.isEmpty()) {
        MyLog::instance()->write(QLatin1String(Krivo::kLogNoHostCode));
        return 3;
    }
    if (openAt(port, Krivo::kBaudA) != 0)
        return 3;
    // Eleven bytes in all: the three-byte head, whose third byte is 5E ^ 80 = DE, and the eight
    // code digits.
    const QByteArray request = QByteArray("\x5E\x80\xDE", 3) + hostCode;
    writeData(request.constData(), request.size());
    Platform::sleeper().sleep(1000);
    bool isHost = false;
    bytesAvailable();   // the first count is not trusted
    if (bytesAvailable() > 2) {
        char answer[3] = {};
        if (readData(answer, 3) == 3 && answer[0] == char(0x7B)) {
            // FB settles it at once; F8 leads to the second request and another second of blocking
            // wait.
            if (answer[2] == char(0xFB))
                isHost = true;
            else if (answer[2] == char(0xF8))
                isHost = secondStep();
        }
    }
    clearReadBuffer();
    closePort();
    if (!isHost)
        return 3;
    found(port, Krivo::kModelA);
    return 0;
}

bool NorvikA::secondStep()
{
    // Again the last byte is the exclusive-or of the others: 5E ^ 83 = DD.
    static const char request[] = {char(0x5E), char(0x83), char(0xDD)};
    writeData(request, sizeof request);
    Platform::sleeper().sleep(1000);
    if (bytesAvailable() <= 2)
        return true;
    char answer[3] = {};
    const int read = readData(answer, 3);
    clearReadBuffer();
    if (read == 0)
        return false;
    return !(answer[0] == char(0x7B) && answer[2] == char(0xFB));
}

int NorvikA::openHost(int port, int)
{
    return openAt(port, Krivo::kBaudA);
}

void NorvikA::release()
{
    delete this;
}
