// The shortcut table end to end: this test is the device server (its settings window with the
// hotkey page, on the real window link), the real board program runs beside it. The table saves
// Alt+K for a new page, the settings window tells the board, and Alt+K typed through real XTest
// adds a page there while Alt+B no longer does.

#include "BoardBesideTheTest.h"
#include "NoSessionBus.h"
#include "ServerWindowWorld.h"

#include "hotkey/InputSimulator.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/KtShortcutWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "platform/hid/FakeHidBackend.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Types the shortcut into the board's main window until the page count leaves `before`: a key
// that comes before the board has taken its keys is lost. The count it left for.
int typeIntoTheBoard(const QString& shortcut, int before)
{
    bool left = false;
    for (int attempt = 0; attempt < 6 && !left; ++attempt) {
        giveInputFocus(shownBoardWindow());
        sendShortcutString(shortcut);
        left = QTest::qWaitFor([before] { return workingPageCount() != before; }, 10000);
    }
    if (!left)
        qWarning("The page count stayed %d through six presses of %s.", before, qPrintable(shortcut));
    return workingPageCount();
}

} // namespace

class TestShortcutsOnTheBoard : public QObject
{
    Q_OBJECT

private slots:
    void savedShortcutBindsOnTheBoard();
};

void TestShortcutsOnTheBoard::savedShortcutBindsOnTheBoard()
{
    QVERIFY2(!boardReceiverListens(), "a board program of another test runs in this test's runtime folder");
    const NoSessionBus noBus;
    // The real folders of this test's home: the board program shares them.
    QDir().mkpath(Vorin::Common::OptionIni::folder());
    QFile::remove(Vorin::Common::OptionIni::path());
    QDir(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Sprel Pro V2/Cache")).removeRecursively();
    Platform::FakeHidBackend devices;   // no device: the server's own part is its window link
    MainSettingsWidget controller;
    const KtTests::CategoryLines serverLines("kt.server");

    BoardBesideTheTest board;
    board.start(serverLines);
    if (QTest::currentTestFailed())
        return;

    // The table of the hotkey page: new page on Alt+K.
    QTreeWidgetItem* node = treeNode(controller.configTree(), CPT_IWBHotkeySettings);
    QVERIFY(node);
    controller.on_configTreeWidget_itemPressed(node, 0);
    auto* page = qobject_cast<IWBHotkeySettingsWidget*>(controller.page(CPT_IWBHotkeySettings));
    QVERIFY(page);
    KtShortcutWidget* table = page->shortcutWidget();
    constexpr int kWhitePage = 3;
    QTest::keyClick(table->row(kWhitePage).keyEdit, Qt::Key_K);
    QCOMPARE(table->row(kWhitePage).keyEdit->text(), QStringLiteral("K"));
    table->saveButton()->click();
    QCOMPARE(Vorin::Common::OptionIni::open()->value(QStringLiteral("Shortcut/WhitePage")).toString(),
             QStringLiteral("Alt+K"));

    QCOMPARE(typeIntoTheBoard(QStringLiteral("Alt+K"), 1), 2);
    // Alt+B, then the undo shortcut: had Alt+B added a page, the undo would take that one and
    // leave two; without, it takes Alt+K's and leaves one.
    giveInputFocus(shownBoardWindow());
    sendShortcutString(QStringLiteral("Alt+B"));
    sendShortcutString(QStringLiteral("Alt+O"));
    QTRY_COMPARE_WITH_TIMEOUT(workingPageCount(), 1, 30000);
}

KT_TEST(TestShortcutsOnTheBoard)
#include "TestShortcutsOnTheBoard.moc"
