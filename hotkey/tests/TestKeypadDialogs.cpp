// The response system's hardware dialogs on scripted hosts: the keypad ID page's channel, keypad
// and teacher commands, its states and texts; the keypad test's table, pages, teacher key, its
// ways out and the end of its test mode.

#include "KeypadPageWorld.h"
#include "ResponseHosts.h"
#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/KrivoSDK/krivosdk.h"
#include "hotkey/gui/setremoteiddialog/setremoteiddialog.h"
#include "hotkey/gui/setremoteiddialog/testdialog.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QSpinBox>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Two test classes press the buttons of the keypad ID page and the keypad test dialog, then read
// labels, table cells and indicator properties back by object name. Page tests use a scripted host
// of model 5 or 6, or none, and check what the page shows and, after commands, that the receive
// thread reads again. Dialog tests post keys straight to a TestDialog, or go through a scripted
// host and the thread's test mode. The world is made before the facade and the facade before the
// dialog using it, so each outlives its user.
QString cell(TestDialog& dialog, int row, int column)
{
    const QTableWidgetItem* item = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->item(row, column);
    return item ? item->text() : QString();
}

// The result is null when no button has that object name, and callers use it unchecked, so a
// renamed widget stops the test with a crash, not a failed comparison.
QPushButton* button(TestDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

QString teacherKey(TestDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("labelValue"))->text();
}

// The lamp is read as the resource path held in a property, so no pixels need comparing and the
// page need not be shown.
QString indicator(SetRemoteIDDialog& page, const char* name)
{
    return page.findChild<QLabel*>(QLatin1String(name))->property("indicator").toString();
}

// T cannot be deduced from the arguments, so callers name it. The search covers nested children
// too, and a widget of another type under the same name gives null.
template <typename T>
T* child(QObject& page, const char* name)
{
    return page.findChild<T*>(QLatin1String(name));
}

// Counts the spacers lying directly in the page's own layout; those inside nested layouts are not
// seen.
int spacers(SetRemoteIDDialog& page)
{
    int count = 0;
    QLayout* layout = page.layout();
    for (int i = 0; i < layout->count(); ++i)
        count += layout->itemAt(i)->spacerItem() ? 1 : 0;
    return count;
}

// Gray is the lamp at rest, green a command the host took, red one it refused.
const QString kGray = QStringLiteral(":/res/Settings/gray32.svg");
const QString kGreen = QStringLiteral(":/res/Settings/green32.svg");
const QString kRed = QStringLiteral(":/res/Settings/red32.svg");

} // namespace

// Covers the page from its commands to its texts and sizes. The widgets are checked with
// isHidden() because the page is never shown here: isVisible() would be false for each child
// whatever the page had done.
class TestKeypadIdPage : public QObject
{
    Q_OBJECT

private slots:
    void channelCommand_data();
    void channelCommand();
    void failedChannelAddsOneSpacer();
    void modelBKeypadId();
    void modelCKeypadIds_data();
    void modelCKeypadIds();
    void counterRunsFrom64To1();
    void tabSwitchAndTeacherKeypad();
    void noHostStates();
    void englishMessages();
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
};

void TestKeypadIdPage::channelCommand_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("hostId");
    QTest::addColumn<bool>("sends");
    // Model 5 has no ID field on show, so its host ID stays empty and the test does not type it.
    QTest::newRow("NorvikB on its channel") << 5 << QString() << false;
    QTest::newRow("NorvikC unchanged") << 6 << QStringLiteral("ABCD1234") << false;
    // One letter in lower case is enough to count as a new ID, so the comparison with the host's
    // present ID must respect case.
    QTest::newRow("NorvikC one letter's case") << 6 << QStringLiteral("ABCd1234") << true;
}

void TestKeypadIdPage::channelCommand()
{
    QFETCH(int, model);
    QFETCH(QString, hostId);
    QFETCH(bool, sends);
    PageWorld w(model);
    QVERIFY(w.initialised);
    KrivoSDK& sdk = w.facade.sdk;
    SetRemoteIDDialog page(&sdk);
    // The box starts on the host's present channel, which is why a click without an edit has
    // nothing to send.
    QCOMPARE(child<QSpinBox>(page, "sbChannel")->value(), sdk.channel());
    QCOMPARE(child<QLineEdit>(page, "lineEdit")->isHidden(), model == 5);
    QCOMPARE(child<QTabWidget>(page, "tabWidget")->count(), 1);
    QVERIFY(child<QTabWidget>(page, "tabWidget")->isHidden());
    QVERIFY(child<QLabel>(page, "lblNoHost")->isHidden());
    QCOMPARE(child<QGroupBox>(page, "gbSetRemote")->title(), QStringLiteral("Hardware Test(%1)").arg(sdk.hostVersion()));
    if (model == 6)
        child<QLineEdit>(page, "lineEdit")->setText(hostId);
    // Set after the handshake and the edits, so that the bytes compared below come from the click
    // alone.
    w.markStart();
    child<QPushButton>(page, "btnSetRemote")->click();
    const QByteArray sent = w.sentAfterStart();
    if (sends) {
        QVERIFY(sent.startsWith(hex("f2 5e")));
        // An empty list would also pass the next check, so this one first proves that the page did
        // wait for an answer.
        QVERIFY(!w.readingWhileWaiting.isEmpty());
        QVERIFY(!w.readingWhileWaiting.contains(true));
        // The scripted host does not take the new ID: a failure.
        QVERIFY(child<QTabWidget>(page, "tabWidget")->isHidden());
    } else {
        // Nothing to change counts as success: the keypad tabs open without a byte sent, and the
        // spacer that fills their place is gone.
        QVERIFY(sent.isEmpty());
        QVERIFY(!child<QTabWidget>(page, "tabWidget")->isHidden());
        QCOMPARE(spacers(page), 0);
    }
    // Reading must be back on after the failed command as well as after the click that sent
    // nothing; otherwise later keys from the host would go unread.
    QVERIFY(sdk.receiveThread()->readEnabled());
}

// Fails the same command twice and compares the spacer count with the one before the first click.
// The page already has its filler while the tabs are hidden, so a failure must not leave a further
// one behind.
void TestKeypadIdPage::failedChannelAddsOneSpacer()
{
    PageWorld w(5);
    QVERIFY(w.initialised);
    SetRemoteIDDialog page(&w.facade.sdk);
    const int before = spacers(page);
    // The channel must differ from the host's own, because an unchanged one opens the tabs without
    // sending.
    child<QSpinBox>(page, "sbChannel")->setValue(3);
    for (int i = 0; i < 2; ++i) {
        child<QPushButton>(page, "btnSetRemote")->click();
        QVERIFY(child<QTabWidget>(page, "tabWidget")->isHidden());
        QCOMPARE(spacers(page), before);
    }
    QVERIFY(!w.readingWhileWaiting.contains(true));
    QVERIFY(w.facade.sdk.receiveThread()->readEnabled());
}

void TestKeypadIdPage::modelBKeypadId()
{
    PageWorld w(5);
    QVERIFY(w.initialised);
    // Until this call the scripted host refuses keypad IDs, and the lamp would turn red.
    w.acceptKeypadIds(5);
    SetRemoteIDDialog page(&w.facade.sdk);
    QLineEdit* id = child<QLineEdit>(page, "lineEditKeypadSN");
    id->setText(QStringLiteral("17"));
    // Emptied so that the check after the click sees the waits of this command and not earlier
    // ones.
    w.readingWhileWaiting.clear();
    child<QPushButton>(page, "pushButtonSet")->click();
    // After a success the page offers the next number, 17 + 1 = 18, ready for the next keypad.
    QCOMPARE(id->text(), QStringLiteral("18"));
    QCOMPARE(indicator(page, "labelSIndicator"), kGreen);
    QVERIFY(!w.readingWhileWaiting.isEmpty() && !w.readingWhileWaiting.contains(true));
    QVERIFY(w.facade.sdk.receiveThread()->readEnabled());
    // The page's own change from 17 to 18 left the lamp green; a key typed by the user puts it
    // back to gray.
    QTest::keyClick(id, Qt::Key_5);
    QCOMPARE(indicator(page, "labelSIndicator"), kGray);
}

void TestKeypadIdPage::modelCKeypadIds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("next");
    QTest::newRow("0007") << QStringLiteral("12340007") << QStringLiteral("12340008");
    // The first four characters stay as they are and the rest counts on as a number: 0007 becomes
    // 0008 with its zeros kept, 9999 becomes 10000 with no carry into 1234.
    QTest::newRow("9999") << QStringLiteral("12349999") << QStringLiteral("123410000");
}

void TestKeypadIdPage::modelCKeypadIds()
{
    QFETCH(QString, typed);
    QFETCH(QString, next);
    PageWorld w(6);
    QVERIFY(w.initialised);
    w.acceptKeypadIds(6);
    SetRemoteIDDialog page(&w.facade.sdk);
    child<QLineEdit>(page, "lineEditKeypadSN")->setText(typed);
    child<QPushButton>(page, "pushButtonSet")->click();
    QCOMPARE(child<QLineEdit>(page, "lineEditKeypadSN")->text(), next);
    QCOMPARE(indicator(page, "labelSIndicator"), kGreen);
    // The first command of a new page carries counter 1, and one click sends one command.
    QCOMPARE(w.counters, QList<int>{1});
}

void TestKeypadIdPage::counterRunsFrom64To1()
{
    PageWorld w(6);
    QVERIFY(w.initialised);
    w.acceptKeypadIds(6);
    SetRemoteIDDialog page(&w.facade.sdk);
    child<QLineEdit>(page, "lineEditKeypadSN")->setText(QStringLiteral("12340001"));
    // 65 clicks are one more than the counter's range, so the last shows the wrap. The IDs only
    // run from 12340001 to 12340066, far from the end of their four digits.
    for (int i = 0; i < 65; ++i)
        child<QPushButton>(page, "pushButtonSet")->click();
    QCOMPARE(w.counters.size(), 65);
    QCOMPARE(w.counters.at(62), 63);
    QCOMPARE(w.counters.at(63), 64);
    // Index 64 is the 65th command: after 64 the counter goes back to 1, not to 0. The page then
    // holds 2 for the command to come.
    QCOMPARE(w.counters.at(64), 1);
    QCOMPARE(page.keypadCounter(), 2);
}

void TestKeypadIdPage::tabSwitchAndTeacherKeypad()
{
    PageWorld w(5);
    QVERIFY(w.initialised);
    SetRemoteIDDialog page(&w.facade.sdk);
    // The teacher command is model 5's keypad number 0, refused by this host: red.
    QMetaObject::invokeMethod(&page, "on_pushButtonTSet_clicked");
    QCOMPARE(indicator(page, "labelTIndicator"), kRed);
    w.acceptKeypadIds(5);
    QMetaObject::invokeMethod(&page, "on_pushButtonTSet_clicked");
    QCOMPARE(indicator(page, "labelTIndicator"), kGreen);
    child<QLineEdit>(page, "lineEditKeypadSN")->setText(QStringLiteral("3"));
    child<QPushButton>(page, "pushButtonSet")->click();
    QCOMPARE(indicator(page, "labelSIndicator"), kGreen);
    // The page has a single tab, so no click can change it; the slot is called by name instead.
    // Both lamps were green before, which makes the gray below proof of a reset.
    QMetaObject::invokeMethod(&page, "on_tabWidget_currentChanged", Q_ARG(int, 0));
    QCOMPARE(indicator(page, "labelSIndicator"), kGray);
    QCOMPARE(indicator(page, "labelTIndicator"), kGray);
    QVERIFY(w.facade.sdk.receiveThread()->readEnabled());
}

void TestKeypadIdPage::noHostStates()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    {
        // A null SDK is a valid argument: the page then opens in its state without a host.
        SetRemoteIDDialog page(nullptr);
        QVERIFY(child<QGroupBox>(page, "gbSetRemote")->isHidden());
        QVERIFY(child<QTabWidget>(page, "tabWidget")->isHidden());
        QVERIFY(!child<QLabel>(page, "lblNoHost")->isHidden());
        QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("No Host"));
        QVERIFY(child<QLabel>(page, "labelSTip")->text().startsWith(QStringLiteral("3. Release both keys")));
        // Four blank lines between paragraphs mean five steps in the teacher's instructions.
        QCOMPARE(child<QLabel>(page, "labelTTip")->text().count(QStringLiteral("\n\n")), 4);
    }
    ResponseWorld world;
    Facade facade;
    SetRemoteIDDialog page(&facade.sdk);
    QSignalSpy tray(&page, &SetRemoteIDDialog::showTrayMsg);
    // Filled first, so that the empty field checked below is the work of refreshUI().
    child<QLineEdit>(page, "lineEdit")->setText(QStringLiteral("x"));
    page.refreshUI(3);
    QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("请检查设备(设备握手失败)"));
    QVERIFY(!child<QLabel>(page, "lblNoHost")->isHidden());
    QVERIFY(child<QTabWidget>(page, "tabWidget")->isHidden());
    QVERIFY(child<QLineEdit>(page, "lineEdit")->text().isEmpty());
    QCOMPARE(page.modelNumber(), 0);
    // One refresh gives one tray message, with the same text as the label.
    QCOMPARE(tray.count(), 1);
    QCOMPARE(tray.at(0).at(0).toString(), QStringLiteral("请检查设备(设备握手失败)"));
    QCOMPARE(tray.at(0).at(1).toInt(), 1500);
    page.refreshSDK(7);
    QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("没有检测到主机"));
    // The log is waited for, not read at once, as the line may arrive after refreshSDK() has
    // returned.
    QVERIFY(world.waitForLog(QStringLiteral("SetRemoteIDDialog::refreshSDK():refreshUI Call")));

    // A language change alone puts the form's texts back.
    page.retranslateUI();
    QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("No Host"));
    QCOMPARE(child<QGroupBox>(page, "gbSetRemote")->title(), QStringLiteral("Hardware Test"));
    // qt_metacast() returns a void pointer, so it must already point at the ConfigPage part of the
    // object, as the static_cast does. A plain address of the page could differ.
    QVERIFY(page.qt_metacast("ConfigPage") == static_cast<ConfigPage*>(&page));
}

void TestKeypadIdPage::englishMessages()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(KT_SERVER_ENGLISH_QM)));
    QCoreApplication::installTranslator(&english);
    // A failed QCOMPARE returns from the function at once, so removal is left to a guard.
    // Otherwise English texts could reach the tests that follow, which expect the untranslated
    // ones.
    const auto remove = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    ResponseWorld world;
    Facade facade;
    SetRemoteIDDialog page(&facade.sdk);
    page.refreshUI(3);
    QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("Check the device (the handshake failed)"));
    page.refreshSDK(7);
    QCOMPARE(child<QLabel>(page, "lblNoHost")->text(), QStringLiteral("No host found"));
}

void TestKeypadIdPage::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(706, 412);
    // Twice the screen in both directions gives twice the page: 706 x 412 becomes 1412 x 824.
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(1412, 824);
}

void TestKeypadIdPage::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    PageWorld w(6, screen);
    QVERIFY(w.initialised);
    SetRemoteIDDialog page(&w.facade.sdk);
    QCOMPARE(page.size(), size);
    // The spin box is fixed, once under its box and then scaled by the page's own walk.
    QSpinBox* spin = child<QSpinBox>(page, "sbChannel");
    // Equal minimum and maximum sizes are how Qt holds a fixed size.
    QCOMPARE(spin->minimumSize(), spin->maximumSize());
    QCOMPARE(page.font().bold(), true);
    QVERIFY(child<QLabel>(page, "labelSTip")->text().startsWith(QStringLiteral("1. Enter the remote ID number in the textbox(8 digits).\n\n2. ")));
}

// Covers the test dialog: where a key lands in the table, paging and clearing, the teacher's key
// label, and how test mode and its receiver are let go when the dialog closes or is destroyed.
class TestKeypadTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void keysGoToTheirCells_data();
    void keysGoToTheirCells();
    void pagesClearAndTeacherKeys();
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void everyWayOutStopsTheTestOnce_data();
    void everyWayOutStopsTheTestOnce();
    void nothingReachesADialogThatIsGone();
};

void TestKeypadTestDialog::keysGoToTheirCells_data()
{
    QTest::addColumn<int>("keypad");
    QTest::addColumn<int>("nexts");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // A page shows 100 keypads in 20 rows and five pairs of columns, number then key, filled
    // downwards. Keypad 25 has index 24: 24 / 20 = 1 is the second pair, whose key column is 3,
    // and 24 % 20 = 4 is the row.
    QTest::newRow("25 on page 1") << 25 << 0 << 4 << 3;
    QTest::newRow("100 on page 1") << 100 << 0 << 19 << 9;
    QTest::newRow("1 on page 1") << 1 << 0 << 0 << 1;
    // Keypad 150 has index 149, which is 49 on page 2: 49 / 20 = 2 gives column 5, and 49 % 20 = 9
    // gives the row.
    QTest::newRow("150 after Next") << 150 << 1 << 9 << 5;
    QTest::newRow("400 on page 4") << 400 << 3 << 19 << 9;
}

void TestKeypadTestDialog::keysGoToTheirCells()
{
    QFETCH(int, keypad);
    QFETCH(int, nexts);
    QFETCH(int, row);
    QFETCH(int, column);
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    TestDialog dialog;
    postTestKey(&dialog, keypad, QStringLiteral("A"));
    postTestKey(&dialog, keypad, QStringLiteral("B"));
    // The list grows up to the highest keypad heard from, with keypad n at index n - 1. For keypad
    // 25 a single entry makes 25 places.
    QCOMPARE(dialog.keyTexts().size(), keypad);
    QCOMPARE(dialog.keyTexts().at(keypad - 1), QStringLiteral("B"));
    for (int i = 0; i < nexts; ++i) {
        // Keys off the page are stored and shown nowhere yet.
        QCOMPARE(cell(dialog, row, column), QString());
        button(dialog, "pushButtonNext")->click();
    }
    QCOMPARE(dialog.currentPage(), nexts + 1);
    // A second key replaces the first; the number sits just left of it.
    QCOMPARE(cell(dialog, row, column), QStringLiteral("B"));
    QCOMPARE(cell(dialog, row, column - 1), QString::number(keypad));
}

void TestKeypadTestDialog::pagesClearAndTeacherKeys()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    TestDialog dialog;
    QPushButton* previous = button(dialog, "pushButtonPrevious");
    QPushButton* next = button(dialog, "pushButtonNext");
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    next->click();
    QVERIFY(previous->isEnabled() && next->isEnabled());
    QCOMPARE(cell(dialog, 0, 0), QStringLiteral("101"));
    // The last number of page 2 sits in column 8, the number column of the fifth pair; column 9
    // beside it is for the key.
    QCOMPARE(cell(dialog, 19, 8), QStringLiteral("200"));
    next->click();
    next->click();
    QCOMPARE(dialog.currentPage(), 4);
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());

    postTestKey(&dialog, 305, QStringLiteral("C"));
    // Keypad 0 stands for the teacher: its code goes through a table to the label, 11 as "Run" and
    // 3 as "OK", and not into the cells.
    postTestKey(&dialog, 0, QStringLiteral("11"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("Run"));
    postTestKey(&dialog, 0, QStringLiteral("3"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("OK"));
    button(dialog, "pushButtonClear")->click();
    QCOMPARE(teacherKey(dialog), QString());
    QVERIFY(dialog.keyTexts().isEmpty());
    // Clear drops the keys and the teacher's label but keeps the page and its numbers. Keypad 305
    // is index 4 on page 4, hence row 4, with its number in column 0 and its key in column 1.
    QCOMPARE(dialog.currentPage(), 4);
    QCOMPARE(cell(dialog, 4, 1), QString());
    QCOMPARE(cell(dialog, 4, 0), QStringLiteral("305"));

    // Codes outside the table, 10 among them, empty the label; keypads above 400 are kept unseen.
    postTestKey(&dialog, 0, QStringLiteral("9"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("Result"));
    postTestKey(&dialog, 0, QStringLiteral("10"));
    QCOMPARE(teacherKey(dialog), QString());
    postTestKey(&dialog, 0, QStringLiteral("x"));
    QCOMPARE(teacherKey(dialog), QString());
    postTestKey(&dialog, 401, QStringLiteral("D"));
    // Clear emptied the list, so this one key brings it to 401 places. The cell checked next
    // belongs to keypad 301, the first on page 4, and must not take the key.
    QCOMPARE(dialog.keyTexts().size(), 401);
    QCOMPARE(cell(dialog, 0, 1), QString());
}

void TestKeypadTestDialog::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(811, 560) << 38;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(1622, 1120) << 76;
    // The scale does not go below 1: a screen smaller than 1920 x 1080 still gets 811 x 560 and a
    // margin of 38.
    QTest::newRow("1280 x 720 keeps the design") << QRect(0, 0, 1280, 720) << QSize(811, 560) << 38;
}

void TestKeypadTestDialog::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(int, margin);
    ToolScreen::Override primary(screen);
    TestDialog dialog;
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(margin, 0, margin, margin));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hardware Test"));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The title bar is the first item of the dialog's layout and a layout itself; its second item
    // has to be a label.
    QVERIFY(qobject_cast<QLabel*>(dialog.layout()->itemAt(0)->layout()->itemAt(1)->widget()));
    QVERIFY(dialog.qt_metacast("MyWidgetInterfaceBase") == static_cast<MyWidgetInterfaceBase*>(&dialog));
}

void TestKeypadTestDialog::everyWayOutStopsTheTestOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close button") << QStringLiteral("close");
}

void TestKeypadTestDialog::everyWayOutStopsTheTestOnce()
{
    QFETCH(QString, way);
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    ResponseWorld world;
    PtyHost& host = addScriptedHost(world, 6, 0);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    ComThread* thread = sdk.receiveThread();
    TestDialog dialog;
    // setSDK() is what switches test mode on and names this dialog as the receiver, so the host
    // must have been initialised before it.
    dialog.setSDK(&sdk);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelChannelNum"))->text(), QStringLiteral("7"));
    QVERIFY(thread->testMode);
    QCOMPARE(thread->testReceiver.load(), &dialog);

    // The model 6 key in test mode reaches the dialog (and is not one of its keys).
    host.send(keyFrame(3, 'A', 1, 0));
    QVERIFY(world.settle());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    // Test mode switched on again behind the dialog's back shows whether a second stop followed.
    QObject::connect(&dialog, &QDialog::rejected, [thread] { thread->testMode = true; });
    // The three ways are a button, a key and the title bar's own close button; they must all end
    // in the same rejected result.
    if (way == QLatin1String("cancel"))
        button(dialog, "pushButtonCancel")->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.findChild<QToolButton*>(QStringLiteral("titleCloseButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The handler above set the flag on rejection. If the dialog stopped the test again after
    // that, the flag would be false here.
    QVERIFY(thread->testMode);
    QCOMPARE(thread->testReceiver.load(), nullptr);
}

void TestKeypadTestDialog::nothingReachesADialogThatIsGone()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    ResponseWorld world;
    PtyHost& host = addScriptedHost(world, 6, 0);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    {
        // The inner scope destroys the dialog without closing it, so no way out has run and the
        // clearing of the receiver rests on its destruction.
        TestDialog dialog;
        dialog.setSDK(&sdk);
    }
    // Test mode still on: the key the host sends now has no receiver (the sanitiser build would
    // catch an event delivered to the deleted dialog).
    QVERIFY(sdk.receiveThread()->testMode);
    QCOMPARE(sdk.receiveThread()->testReceiver.load(), nullptr);
    host.send(keyFrame(3, 'A', 1, 0));
    QVERIFY(world.settle());
    // Delivers whatever is still queued, so an event posted for the deleted dialog would show up
    // inside this test and not in a later one.
    QCoreApplication::sendPostedEvents();
}

KT_TEST(TestKeypadTestDialog)
KT_TEST(TestKeypadIdPage)
#include "TestKeypadDialogs.moc"
