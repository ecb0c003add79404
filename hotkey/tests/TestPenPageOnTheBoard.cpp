// The board pen page end to end: this test is the device server (its settings window with the
// board pen page, a pen dongle on the fake HID backend), the real board program runs beside it.
// Pen A's up click is set to "New white slide" and saved; the settings window re-reads the
// routing and tells the board, and a press of pen A's up key on the dongle adds a page there.

#include "BoardBesideTheTest.h"
#include "NoSessionBus.h"
#include "ServerWindowWorld.h"

#include "hotkey/TavroConfig.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/PenFunctionList.h"
#include "hotkey/gui/TavroWidget.h"

#include "HidTestPaths.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "platform/hid/FakeHidBackend.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A dongle report of a pen or tray key of type `type`.
QByteArray penKeyReport(int type)
{
    QByteArray report = QByteArray::fromHex("ba02");
    report.append(QByteArray(30, '\0'));
    report[3] = char(type);
    return report;
}

constexpr int kPenAUpKey = 5;

} // namespace

class TestPenPageOnTheBoard : public QObject
{
    Q_OBJECT

private slots:
    void upKeySetOnThePageAddsAPage();
};

void TestPenPageOnTheBoard::upKeySetOnThePageAddsAPage()
{
    QVERIFY2(!boardReceiverListens(), "a board program of another test runs in this test's runtime folder");
    const NoSessionBus noBus;
    // The real folders of this test's home: the board program shares them.
    QDir().mkpath(Vorin::Common::OptionIni::folder());
    QFile::remove(Vorin::Common::OptionIni::path());
    QDir(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Sprel Pro V2/Cache")).removeRecursively();
    Platform::FakeHidBackend devices;
    MainSettingsWidget controller;
    const KtTests::CategoryLines serverLines("kt.server");
    devices.plug(true, Platform::HidNotificationInterface, HidTestPaths::kDongleArrival);
    QTRY_VERIFY_WITH_TIMEOUT(devices.openConnections(HidTestPaths::kDongleArrival, false) > 0, 10000);

    BoardBesideTheTest board;
    board.start(serverLines);
    if (QTest::currentTestFailed())
        return;

    // Pen A's up click on the board pen page: "New white slide", saved.
    controller.showWidgetNormal();
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_Tavro_Board), 0);
    auto* page = qobject_cast<TavroWidget*>(controller.page(CPT_Tavro_Board));
    QVERIFY(page);
    QCOMPARE(page->currentIndex(), 0);
    PenFunctionList* up = nullptr;
    for (int row = 0; row < TavroPenPage::kRows; ++row)
        if (qstrcmp(TavroPenPage::rowKey(row), TavroKey::kUp) == 0)
            up = page->pen(0).lists[size_t(row)];
    QVERIFY(up);
    const int newSlide = up->findText(QStringLiteral("New white slide"));
    QVERIFY(newSlide >= 0);
    up->setCurrentIndex(newSlide);
    emit up->activated(newSlide);
    QPushButton* save = page->pen(0).save;
    QVERIFY(save->isEnabled());
    QSignalSpy saved(page, &TavroPenPage::saved);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(Vorin::Common::OptionIni::open()->value(QStringLiteral("TavroAFunction/Up")).toString(),
             QStringLiteral("NewSlide"));

    // The up key of pen A on the dongle, the board in front: a second page. A press that came
    // before the board took the buttons is lost, so the key is pressed again until one lands.
    bool paged = false;
    for (int press = 0; press < 6 && !paged; ++press) {
        giveInputFocus(shownBoardWindow());
        devices.sendReport(HidTestPaths::kDongleArrival, penKeyReport(kPenAUpKey));
        paged = QTest::qWaitFor([] { return workingPageCount() != 1; }, 10000);
    }
    QVERIFY2(paged, "No press of the pen's up key added a page to the board.");
    QCOMPARE(workingPageCount(), 2);
}

KT_TEST(TestPenPageOnTheBoard)
#include "TestPenPageOnTheBoard.moc"
