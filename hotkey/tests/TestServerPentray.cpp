// A slot switched off on the first pen-tray model's page, end to end: the page in this process
// saves the red pen off in Option.ini; the real server (same data folder, the FCT frame on a HID
// tree of the test's own) then reads the frame's tray with the red and the black pen lifted, and
// the test, as the board program's receiver window, hears the red pen resting and the black one
// lifted.

#include "FrameNodeServer.h"
#include "NoSessionBus.h"

#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/Tavrotray1Widget.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

namespace PentrayLink = Platform::BoardLink;

// The board program's receiver window, and the pen-tray states it hears ("2 1 1 1 1 1").
class PenStatusBoardEnd : public QObject
{
public:
    PenStatusBoardEnd()
    {
        Result<std::unique_ptr<Platform::ICopyDataReceiver>> receiver =
            Platform::copyDataChannel().createReceiver(QLatin1String(PentrayLink::kIwbReceiverTitle), this);
        if (receiver)
            m_receiver = std::move(receiver).value();
    }
    bool isOpen() const { return bool(m_receiver); }
    QStringList statuses;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        const Platform::CopyDataMessage& message = static_cast<Platform::CopyDataEvent*>(event)->message();
        if (message.wParam == PentrayLink::kKindPenStatus) {
            const Result<STPENSTATUSC> status = PentrayLink::decodePenStatus(message.data);
            if (status) {
                QStringList states;
                for (qint32 slot : status.value().status)
                    states << QString::number(slot);
                statuses << states.join(QLatin1Char(' '));
            }
        }
        return true;
    }

private:
    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
};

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
    auto board = std::make_unique<PenStatusBoardEnd>();
    QVERIFY2(board->isOpen(), "a board program of another test runs in this test's runtime folder");

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    FrameNodeServer fct(root.path(), FrameNode::fctInterface0());
    QVERIFY(fct.bound());
    fct.plug();
    KtTests::addNode(root.path(), "hidraw2", "28E1:B006", "0105", 2, 1, HidTestPaths::kFctInterface1Descriptor, "fct");

    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KT_HID_ROOT"), root.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    server.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList{});
    QVERIFY(server.waitForStarted());
    const auto stop = qScopeGuard([&] {
        server.kill();
        server.waitForFinished();
    });
    // The frame is set up once its zone table is written (the model query and five reports).
    QTRY_VERIFY_WITH_TIMEOUT(fct.received().size() >= 6, 60000);

    // The tray's reader may open after the table: the report goes again until it is heard.
    for (int attempt = 0; attempt < 6 && board->statuses.isEmpty(); ++attempt) {
        fct.send(HidTestPaths::frameReport("a355a103"));
        QTest::qWaitFor([&] { return !board->statuses.isEmpty(); }, 10000);
    }
    QVERIFY(!board->statuses.isEmpty());
    for (const QString& status : board->statuses)
        QCOMPARE(status, QStringLiteral("2 1 1 1 1 1"));
    QCOMPARE(server.state(), QProcess::Running);
}

KT_TEST(TestServerPentray)
#include "TestServerPentray.moc"
