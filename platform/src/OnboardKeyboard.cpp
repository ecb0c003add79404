#include "platform/OnboardKeyboard.h"

#include "platform/Folders.h"
#include "platform/MissingHelper.h"
#include "platform/ProgramStarter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <sys/types.h>

Q_LOGGING_CATEGORY(lcKeyboard, "kt.platform.keyboard", QtInfoMsg)

namespace Platform {
namespace {

// onboard's own D-Bus names.
const QString kService = QStringLiteral("org.onboard.Onboard");
const QString kObjectPath = QStringLiteral("/org/onboard/Onboard/Keyboard");
const QString kInterface = QStringLiteral("org.onboard.Onboard.Keyboard");
const QString kVisibleProperty = QStringLiteral("Visible");
// A keyboard that does not answer within this time counts as hidden.
constexpr int kKeyboardReplyTimeoutMs = 1000;

// True while process `pid` runs `program`: a pid of a keyboard that has ended may have been given
// to another process of the user, which must never be stopped in its place.
bool processRuns(qint64 pid, const QString& program)
{
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return false;
    // A script runs as its interpreter with the script's file as an argument.
    const QList<QByteArray> words = cmdline.readAll().split('\0');
    return words.contains(QFile::encodeName(program));
}

} // namespace

OnboardKeyboard::OnboardKeyboard(const QString& program, const QDBusConnection& bus)
    : m_program(program)
    , m_busName(bus.name())
{
}

void OnboardKeyboard::toggle()
{
    if (serviceRunning())
        callService(QStringLiteral("ToggleVisible"));
    else if (trackedRunning())
        stopTracked();
    else
        start();   // the keyboard shows itself when it starts
}

bool OnboardKeyboard::close()
{
    if (serviceRunning()) {
        callService(QStringLiteral("Hide"));
        return true;
    }
    if (trackedRunning()) {
        stopTracked();
        return true;
    }
    return false;
}

bool OnboardKeyboard::isShown()
{
    if (!serviceRunning())
        return trackedRunning();
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kObjectPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kInterface << kVisibleProperty;
    const QDBusMessage reply = bus().call(get, QDBus::Block, kKeyboardReplyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcKeyboard) << "the keyboard did not say whether it is shown:" << reply.errorMessage();
        return false;
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void OnboardKeyboard::showSystemKeyboard()
{
    if (serviceRunning())
        callService(QStringLiteral("Show"));
    else if (!trackedRunning())
        start();
}

QDBusConnection OnboardKeyboard::bus() const
{
    return QDBusConnection(m_busName);
}

bool OnboardKeyboard::serviceRunning() const
{
    const QDBusConnection connection = bus();
    if (!connection.isConnected() || !connection.interface())
        return false;
    return connection.interface()->isServiceRegistered(kService).value();
}

void OnboardKeyboard::callService(const QString& method) const
{
    // No reply is awaited: the keyboard acts on its own time, like a posted window message.
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kObjectPath, kInterface, method);
    if (!bus().send(call))
        qCDebug(lcKeyboard) << "could not send" << method << "to the keyboard";
}

QString OnboardKeyboard::programFile() const
{
    return m_program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("onboard")) : m_program;
}

void OnboardKeyboard::start()
{
    const QString program = programFile();
    if (program.isEmpty() || !QFile::exists(program)) {
        const HelperProgram helper = helperProgram(QStringLiteral("onboard"));
        tellMissingHelper(helper.package, missingHelperSentence(helper.feature, helper.package));
        return;
    }
    if (bus().isConnected()) {
        // The keyboard registers on the bus, and from then on the bus reaches it.
        const Status started = programStarter().start(program);
        if (!started)
            qCDebug(lcKeyboard) << started.error();
        return;
    }
    // Without a bus the pid is the only handle on the keyboard, which the program starter does
    // not give; the start is as safe, with the program's file and no shell.
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {}, programFolder(), &pid)) {
        qCDebug(lcKeyboard) << "could not start" << program;
        return;
    }
    m_pid = pid;
    m_trackedProgram = program;
}

bool OnboardKeyboard::trackedRunning() const
{
    return m_pid != 0 && processRuns(m_pid, m_trackedProgram);
}

void OnboardKeyboard::stopTracked()
{
    ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    m_pid = 0;
}

} // namespace Platform
