// The real server on a private session bus with a stand-in tray host: the status-notifier
// watcher and the notification service that the toolkit's tray icon uses there. The test, as the
// tray host, activates the server's item and clicks its menu; as the board program it changes the
// server's language.

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "PrivateBus.h"
#include "hotkey/ServerConstants.h"
#include "platform/ProgramWindows.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

const QString kConnection = QStringLiteral("kt-fake-tray-host");

// The status-notifier watcher of a desktop's tray: it takes the items that register and says a
// host shows them.
class FakeWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service)
    {
        const QMutexLocker lock(&m_mutex);
        m_items.append(service);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service) { Q_UNUSED(service) }

private:
    mutable QMutex m_mutex;
    QStringList m_items;
};

// The desktop's notification service, which shows the tray's balloons.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    Q_SCRIPTABLE uint Notify(const QString& application, uint replaces, const QString& icon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(application) Q_UNUSED(replaces) Q_UNUSED(icon) Q_UNUSED(summary) Q_UNUSED(body)
        Q_UNUSED(actions) Q_UNUSED(hints) Q_UNUSED(timeout)
        return 1;
    }
    Q_SCRIPTABLE QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

class FakeTrayHost : public QObject
{
    Q_OBJECT

public:
    FakeWatcher watcher;
    FakeNotifications notifications;

public slots:
    void attach(const QString& address)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, kConnection);
        const auto exported = QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties;
        bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher, exported);
        bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications, exported);
        bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    void detach() { QDBusConnection::disconnectFromBus(kConnection); }
};

// One entry of a menu layout and its children, depth first.
void readLayout(const QDBusArgument& layout, QList<std::pair<int, QString>>& entries)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    if (id != 0)
        entries.append({id, properties.value(QStringLiteral("label")).toString()});
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        readLayout(qvariant_cast<QDBusArgument>(child.variant()), entries);
    }
    layout.endArray();
    layout.endStructure();
}

// The labels of the server's menu entries by id ("&" shown as "_" on the bus), in menu order.
QList<std::pair<int, QString>> menuEntries(QDBusInterface& menu)
{
    const QDBusMessage reply = menu.call(QStringLiteral("GetLayout"), 0, -1, QStringList{QStringLiteral("label")});
    QList<std::pair<int, QString>> entries;
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
        readLayout(qvariant_cast<QDBusArgument>(reply.arguments().at(1)), entries);
    return entries;
}

void click(QDBusInterface& menu, int id)
{
    menu.call(QStringLiteral("Event"), id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u);
}

bool logHas(const QString& text)
{
    QFile file(Vorin::Common::OptionIni::folder() + QLatin1String(Server::kLogFile));
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
}

} // namespace

class TestServerTray : public QObject
{
    Q_OBJECT

private slots:
    void trayOpensTheWindowsAndExitEndsTheServer();
};

void TestServerTray::trayOpensTheWindowsAndExitEndsTheServer()
{
    PrivateBus privateBus;
    if (privateBus.address().isEmpty())
        QSKIP("dbus-daemon could not start");
    FakeTrayHost host;
    const ServiceThread hostThread(host, privateBus.address());
    QDBusConnection bus = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("kt-tray-test"));
    const auto closeBus = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("kt-tray-test")); });
    QDir().mkpath(Vorin::Common::OptionIni::folder());
    QFile::remove(Vorin::Common::OptionIni::path());

    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), privateBus.address());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    server.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList());
    const auto endServer = qScopeGuard([&] {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished();
        }
    });
    QVERIFY(server.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!host.watcher.items().isEmpty(), 30000);
    QString item = host.watcher.items().first();
    // An item may register by its object path alone; then its bus name is the sender's.
    QVERIFY2(item.startsWith(QLatin1String("org.kde.StatusNotifierItem")), qPrintable(item));
    QVERIFY(!Platform::programWindows().findWindow(QStringLiteral("Settings")));

    QDBusInterface trayItem(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"), bus);
    trayItem.call(QStringLiteral("Activate"), 10, 10);
    QTRY_VERIFY_WITH_TIMEOUT(Platform::programWindows().findWindow(QStringLiteral("Settings")), 10000);

    QDBusInterface menu(item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), bus);
    QStringList labels;
    int about = 0;
    int exit = 0;
    for (const auto& [id, label] : menuEntries(menu)) {
        labels << label;
        about = label == QLatin1String("About (_A)") ? id : about;
        exit = label == QLatin1String("Exit (_Q)") ? id : exit;
    }
    // The separator has no label; the restart is not offered.
    QCOMPARE(labels, (QStringList{"Settings (_S)", "About (_A)", "", "Exit (_Q)"}));
    click(menu, about);
    QTRY_VERIFY_WITH_TIMEOUT(Platform::programWindows().findWindow(QStringLiteral("About")), 10000);

    // As the board program: the options dialog chose Arabic for the server.
    QFile option(Vorin::Common::OptionIni::path());
    QVERIFY(option.open(QIODevice::WriteOnly));
    option.write("[LanguageHWR]\nServerLan=1025\n");
    option.close();
    QTRY_VERIFY_WITH_TIMEOUT(Platform::copyDataChannel().findWindow(Link::kServerReceiverTitle).isOk(), 10000);
    QVERIFY(Platform::copyDataChannel()
                .sendMessage(Link::kServerReceiverTitle, Link::commandMessage(0, Link::kCmdSprelworkConfigChanged))
                .isOk());
    QTRY_VERIFY_WITH_TIMEOUT(logHas(QStringLiteral("Server language: 1025, right to left")), 10000);

    click(menu, exit);
    QVERIFY(server.waitForFinished(10000));
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.exitCode(), 0);
}

KT_TEST(TestServerTray)
#include "TestServerTray.moc"
