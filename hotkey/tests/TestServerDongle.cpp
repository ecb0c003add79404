// The real server with a pen dongle on a HID tree of the test's own ($KT_HID_ROOT) and the
// stand-in tray host: the dongle plugged after the start is asked for its information, and its
// answer shows "Dongle was Connected" on the tray; the tray's start key starts the real board
// program from the program folder, and the pen's up key, set to a new page, adds one there.

#include "FakeTrayHost.h"
#include "KtTestHidTree.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "PrivateBus.h"
#include "ProgramsOfThisTest.h"
#include "RunningBoardProgram.h"
#include "hotkey/ServerConstants.h"
#include "platform/ScreenshotFolder.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// The receiver's three vendor collections; the second, with report id 0xBA, is the dongle's.
const QByteArray kDongleDescriptor = QByteArray::fromHex(
    "0600ff0901a1018501750895208102952091" "02c0"
    "0600ff0902a10185ba750895208102952091" "02c0"
    "0600ff0903a1018503750895088102c0");

// The receiver's answer to the information request: a plain pen receiver.
QByteArray receiverInfo()
{
    QByteArray report = QByteArray::fromHex("ba0107");
    report.append(QByteArray(32 - report.size(), '\0'));
    report[26] = 1;
    return report;
}

// A press of a pen or tray key of type `type`.
QByteArray buttonReport(int type)
{
    QByteArray report = QByteArray::fromHex("ba02");
    report.append(QByteArray(30, '\0'));
    report[3] = char(type);
    return report;
}

bool boardReceiverOpen()
{
    return Platform::copyDataChannel().findWindow(Platform::BoardLink::kIwbReceiverTitle).isOk();
}

} // namespace

class TestServerDongle : public QObject
{
    Q_OBJECT

private slots:
    void dongleOnTheRealServer();
};

void TestServerDongle::dongleOnTheRealServer()
{
    PrivateBus privateBus;
    if (privateBus.address().isEmpty())
        QSKIP("dbus-daemon could not start");
    FakeTrayHost host;
    const ServiceThread hostThread(host, privateBus.address());
    QDir().mkpath(Vorin::Common::OptionIni::folder());
    // The up key of pen A adds a page on the board.
    QFile option(Vorin::Common::OptionIni::path());
    QVERIFY(option.open(QIODevice::WriteOnly | QIODevice::Truncate));
    option.write("[TavroAFunction]\nUp=NewSlide\n");
    option.close();
    // The board starts on a working folder of its own, none left from another run.
    QDir(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Sprel Pro V2/Cache")).removeRecursively();
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));

    QProcessEnvironment hidRoot;
    hidRoot.insert(QStringLiteral("KT_HID_ROOT"), root.path());
    ServerOnBus server(privateBus.address(), hidRoot);
    QVERIFY(server.process.waitForStarted(10000));
    QVERIFY2(!boardReceiverOpen(), "a board program of another test runs in this test's runtime folder");
    const auto endBoard = qScopeGuard([] {
        KtTests::killProgramsOfThisTest(QLatin1String(Server::kBoardProgram));
        QTRY_VERIFY_WITH_TIMEOUT(KtTests::programsOfThisTest(QLatin1String(Server::kBoardProgram)).isEmpty(), 10000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!host.watcher.items().isEmpty(), 30000);

    // Plugged: the node's device end first, then its entry in the class folder.
    KtTests::SocketNode dongle(root.path() + "/dev/hidraw0");
    QVERIFY(dongle.bound);
    KtTests::addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kDongleDescriptor);
    QByteArray request;
    QElapsedTimer waited;
    waited.start();
    while (!request.startsWith(QByteArray::fromHex("baaabb")) && waited.elapsed() < 30000)
        request = dongle.receivedAny(30000);
    QCOMPARE(request.toHex(), (QByteArray::fromHex("baaabb") + QByteArray(29, '\0')).toHex());
    dongle.send(receiverInfo());
    QTRY_VERIFY_WITH_TIMEOUT(host.notifications.bodies().contains("Dongle was Connected"), 30000);

    // The tray's start key with the board program closed: the server starts it.
    dongle.send(buttonReport(29));
    QTRY_VERIFY_WITH_TIMEOUT(boardReceiverOpen(), 60000);
    QCOMPARE(KtTests::programsOfThisTest(QLatin1String(Server::kBoardProgram)).size(), 1);

    // No window manager hands the board its first activation, after which it takes the pen
    // buttons: the test gives its window the input focus, which only a shown window can take (a
    // loaded machine maps it well after it has its title). The focus is given again before each
    // press, to the main window as it is then.
    QTRY_VERIFY_WITH_TIMEOUT(shownBoardWindow() != 0, 30000);

    // The up key of pen A, with no window in front, goes to the board: a second page. A press
    // that came before the board took the buttons is lost, so the key is pressed again until one
    // lands.
    QTRY_COMPARE_WITH_TIMEOUT(workingPageCount(), 1, 30000);
    const auto screen = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); };
    const QImage before = screen();
    bool paged = false;
    for (int press = 0; press < 6 && !paged; ++press) {
        giveInputFocus(shownBoardWindow());
        dongle.send(buttonReport(5));
        paged = QTest::qWaitFor([] { return workingPageCount() != 1; }, 10000);
    }
    QVERIFY2(paged, "No press of the dongle's button added a page to the board.");
    QCOMPARE(workingPageCount(), 2);
    // The file is written before the page shows: the picture once the screen has changed.
    QTRY_VERIFY_WITH_TIMEOUT(screen() != before, 10000);
    Platform::saveScreenshot(screen(), QStringLiteral("server-pen-new-page.png"));
}

KT_TEST(TestServerDongle)
#include "TestServerDongle.moc"
