// The real server on a private session bus with a stand-in tray host: the status-notifier
// watcher and the notification service that the toolkit's tray icon uses there. The test, as the
// tray host, activates the server's item and clicks its menu; as the board program it changes the
// server's language.

#include "FakeTrayHost.h"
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
    QFile file(Vorin::Common::OptionIni::logFolder() + QLatin1String(Server::kLogFile));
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

    ServerOnBus server(privateBus.address());
    QVERIFY(server.process.waitForStarted(10000));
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
    QVERIFY(server.process.waitForFinished(10000));
    QCOMPARE(server.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.process.exitCode(), 0);
}

KT_TEST(TestServerTray)
#include "TestServerTray.moc"
