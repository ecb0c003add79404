// Pictures of the pen receiver and pen-tray pages for a person to look at, on a real X server:
// the receiver page's three tabs (a summary filled, lamps lit), the second pen-tray model's
// receiver page, the first model's switches at 1920 x 1080 and 3840 x 2160, the second model's
// status page, and the pen-tray table with its mode editor open.

#include "PenPageChecks.h"
#include "ServerWindowWorld.h"

#include "hotkey/VrUsbHidWrapper.h"
#include "hotkey/gui/Halda2HardwareWidget.h"
#include "hotkey/gui/PentrayInfoWidget.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/Tavrotray1Widget.h"
#include "hotkey/gui/Tavrotray2Widget.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "platform/ScreenshotFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// A receiver-information record of a pen receiver with both pens paired.
QByteArray screenRecord()
{
    QByteArray record = QByteArray::fromHex("ba011204" "00" "0a1b2c3d4e" "1112131415" "0410" "03e8" "0001" "a1a2a3a4a5" "01");
    return record;
}

// The window as it draws itself once shown and painted.
void savePicture(QWidget* window, const QString& name)
{
    QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    QVERIFY(KtTests::windowsSettled());
    const QImage picture = window->grab().toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, name);
}

// Answers the pages' questions as a settings window with the receiver plugged in.
void answerAsConnected(PenReceiverPage* page)
{
    QObject::connect(page, &PenReceiverPage::isConnectedNeeded, page, [](bool* c) { *c = true; });
    QObject::connect(page, &PenReceiverPage::channelSetNeeded, page, [](int, bool* sent) { *sent = true; });
    QObject::connect(page, &PenReceiverPage::matchPenNeeded, page, [](int, bool* sent) { *sent = true; });
}

} // namespace

class TestPenPageScreens : public QObject
{
    Q_OBJECT

private slots:
    void receiverPages();
    void firstTray_data();
    void firstTray();
    void secondTrayStatusAndTable();
};

void TestPenPageScreens::receiverPages()
{
    const ServerWindowWorld world;
    TavroHardwareWidget receiver;
    answerAsConnected(&receiver);
    const QByteArray record = screenRecord();
    receiver.setReceiverInfo(&record);
    child<QPushButton>(&receiver, "btnSetChannel")->click();
    child<QPushButton>(&receiver, "btnMatch")->click();
    receiver.onMatchPenOK();
    for (int press = 0; press < 3; ++press)
        receiver.onPenButtonPressed(0, 1);
    receiver.onPenButtonPressed(1, 3);
    receiver.show();
    auto* tabs = child<QTabWidget>(&receiver, "tabWidget");
    const char* names[] = {"pen_receiver_channel.png", "pen_receiver_test.png", "pen_receiver_summary.png"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        savePicture(&receiver, QLatin1String(names[tab]));
    }
    QCOMPARE(lampState(child<QLabel>(&receiver, "lblPenMatchLight")), QStringLiteral("success"));

    Tavrotray2Widget tray;
    answerAsConnected(&tray);
    QByteArray trayInfo = record;
    trayInfo[26] = 3;
    tray.setReceiverInfo(&trayInfo);
    child<QPushButton>(&tray, "btnSetChannel")->click();
    tray.show();
    child<QTabWidget>(&tray, "tabWidget")->setCurrentIndex(0);
    savePicture(&tray, QStringLiteral("pen_tray2_channel.png"));
    child<QTabWidget>(&tray, "tabWidget")->setCurrentIndex(1);
    savePicture(&tray, QStringLiteral("pen_tray2_test.png"));
}

void TestPenPageScreens::firstTray_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestPenPageScreens::firstTray()
{
    QFETCH(QSize, screen);
    ServerWindowWorld world(screen);
    world.writeOption("[Pentray1]\nPenRed=false\nEraser=false\n");
    Tavrotray1Widget page;
    page.show();
    savePicture(&page, QStringLiteral("pen_tray1_%1x%2.png").arg(screen.width()).arg(screen.height()));
}

void TestPenPageScreens::secondTrayStatusAndTable()
{
    const ServerWindowWorld world;
    Halda2HardwareWidget status;
    QByteArray record = screenRecord();
    record[26] = 3;
    status.setReceiverInfo(&record);
    status.show();
    savePicture(&status, QStringLiteral("pen_tray2_status.png"));

    VrUsbHidWrapper dongle;
    PentrayInfoWidget table(&dongle);
    table.setReceiverInfo(reinterpret_cast<const uchar*>(record.constData()));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, 10000));
    auto* view = table.findChild<QTableView*>(QStringLiteral("tableView"));
    view->edit(view->model()->index(0, 1));
    QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QComboBox*>(), 10000);
    QCOMPARE(view->findChild<QComboBox*>()->currentText(), QStringLiteral("Normal"));
    savePicture(&table, QStringLiteral("pentray_information_mode_editor.png"));
}

KT_TEST(TestPenPageScreens)
#include "TestPenPageScreens.moc"
