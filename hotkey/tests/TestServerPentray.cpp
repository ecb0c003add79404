// A slot switched off on the first pen-tray model's page, end to end: the page in this process
// saves the red pen off in Option.ini; the real server (same data folder, the FCT frame on a HID
// tree of the test's own) then reads the frame's tray with the red and the black pen lifted, and
// the test, as the board program's receiver window, hears the red pen resting and the black one
// lifted.

#include "BoardReceiverWindow.h"
#include "FrameNodeServer.h"
#include "NoSessionBus.h"

#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/Tavrotray1Widget.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

namespace PentrayLink = Platform::BoardLink;

// The pen-tray states the board's receiver window heard, each as "2 1 1 1 1 1".
QStringList penStatusesOf(const BoardReceiverWindow& board)
{
    QStringList statuses;
    for (const QByteArray& record : board.records) {
        const Result<STPENSTATUSC> status = PentrayLink::decodePenStatus(record);
        if (!status)
            continue;
        QStringList states;
        for (qint32 slot : status.value().status)
            states << QString::number(slot);
        statuses << states.join(QLatin1Char(' '));
    }
    return statuses;
}

} // namespace

class TestServerPentray : public QObject
{
    Q_OBJECT

private slots:
    void switchedOffSlotReachesTheBoardAsResting();
};

void TestServerPentray::switchedOffSlotReachesTheBoardAsResting()
{
    const NoSessionBus noBus;
    {
        Tavrotray1Widget page;
        page.slotSwitch(Tavrotray1Widget::PenRed)->setChecked(false);
        QVERIFY(page.isModified());
        QVERIFY(QMetaObject::invokeMethod(&page, "on_btnSave_clicked"));
        QVERIFY(!page.isModified());
    }
    auto board = std::make_unique<BoardReceiverWindow>(PentrayLink::kKindPenStatus);
    QVERIFY2(board->isOpen(), "a board program of another test runs in this test's runtime folder");

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    FrameNodeServer fct(root.path(), FrameNode::fctInterface0());
    QVERIFY(fct.bound());
    fct.plug();
    addFctInterface1(root.path());

    ServerOnHidTree server(root.path());
    QVERIFY(server.process.waitForStarted());
    // The frame is set up once its zone table is written (the model query and five reports).
    QTRY_VERIFY_WITH_TIMEOUT(fct.received().size() >= 6, 60000);

    // The tray's reader may open after the table: the report goes again until it is heard.
    bool heard = false;
    for (int attempt = 0; attempt < 6 && !heard; ++attempt) {
        fct.send(HidTestPaths::frameReport("a355a103"));
        heard = QTest::qWaitFor([&] { return !board->records.isEmpty(); }, 10000);
    }
    QVERIFY2(heard, "No pen tray report of the frame reached the board.");
    QCOMPARE(penStatusesOf(*board).size(), board->records.size());
    for (const QString& status : penStatusesOf(*board))
        QCOMPARE(status, QStringLiteral("2 1 1 1 1 1"));
    QCOMPARE(server.process.state(), QProcess::Running);
}

KT_TEST(TestServerPentray)
#include "TestServerPentray.moc"
