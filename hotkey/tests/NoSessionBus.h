#pragma once
// For the tests' child programs: a session-bus address that leads nowhere, for the guard's
// lifetime. Without any address, a program on X11 has its bus library start a bus by forking a
// helper; a fork from that library's thread can hang in the sanitizer's allocator, and the hung
// child keeps the program's windows open for good. With an address, the connection just fails.

#include <QByteArray>
#include <QtGlobal>

class NoSessionBus
{
public:
    NoSessionBus()
        : m_had(qEnvironmentVariableIsSet(kName)), m_previous(qgetenv(kName))
    {
        qputenv(kName, "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/no-session-bus");
    }
    ~NoSessionBus()
    {
        if (m_had)
            qputenv(kName, m_previous);
        else
            qunsetenv(kName);
    }
    NoSessionBus(const NoSessionBus&) = delete;
    NoSessionBus& operator=(const NoSessionBus&) = delete;

private:
    static constexpr char kName[] = "DBUS_SESSION_BUS_ADDRESS";
    bool m_had;
    QByteArray m_previous;
};
