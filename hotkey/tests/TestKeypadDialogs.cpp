// The response system's hardware dialogs on a scripted host: the keypad test's table, pages,
// teacher key, its ways out and the end of its test mode.

#include "ResponseHosts.h"
#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/KrivoSDK/krivosdk.h"
#include "hotkey/gui/setremoteiddialog/testdialog.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

void postKey(QObject* dialog, int keypad, const QString& text)
{
    auto* event = new CustomEvent(Krivo::kEventTestKey);
    event->value = keypad;
    event->text = text;
    QCoreApplication::postEvent(dialog, event);
    QCoreApplication::sendPostedEvents(dialog);
}

QString cell(TestDialog& dialog, int row, int column)
{
    const QTableWidgetItem* item = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->item(row, column);
    return item ? item->text() : QString();
}

QPushButton* button(TestDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

QString teacherKey(TestDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("labelValue"))->text();
}

} // namespace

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
    QTest::newRow("25 on page 1") << 25 << 0 << 4 << 3;
    QTest::newRow("100 on page 1") << 100 << 0 << 19 << 9;
    QTest::newRow("1 on page 1") << 1 << 0 << 0 << 1;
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
    postKey(&dialog, keypad, QStringLiteral("A"));
    postKey(&dialog, keypad, QStringLiteral("B"));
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
    QCOMPARE(cell(dialog, 19, 8), QStringLiteral("200"));
    next->click();
    next->click();
    QCOMPARE(dialog.currentPage(), 4);
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());

    postKey(&dialog, 305, QStringLiteral("C"));
    postKey(&dialog, 0, QStringLiteral("11"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("Run"));
    postKey(&dialog, 0, QStringLiteral("3"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("OK"));
    button(dialog, "pushButtonClear")->click();
    QCOMPARE(teacherKey(dialog), QString());
    QVERIFY(dialog.keyTexts().isEmpty());
    QCOMPARE(dialog.currentPage(), 4);
    QCOMPARE(cell(dialog, 4, 1), QString());
    QCOMPARE(cell(dialog, 4, 0), QStringLiteral("305"));

    // Codes outside the table, 10 among them, empty the label; keypads above 400 are kept unseen.
    postKey(&dialog, 0, QStringLiteral("9"));
    QCOMPARE(teacherKey(dialog), QStringLiteral("Result"));
    postKey(&dialog, 0, QStringLiteral("10"));
    QCOMPARE(teacherKey(dialog), QString());
    postKey(&dialog, 0, QStringLiteral("x"));
    QCOMPARE(teacherKey(dialog), QString());
    postKey(&dialog, 401, QStringLiteral("D"));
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
    if (way == QLatin1String("cancel"))
        button(dialog, "pushButtonCancel")->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.findChild<QToolButton*>(QStringLiteral("titleCloseButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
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
        TestDialog dialog;
        dialog.setSDK(&sdk);
    }
    // Test mode still on: the key the host sends now has no receiver (the sanitiser build would
    // catch an event delivered to the deleted dialog).
    QVERIFY(sdk.receiveThread()->testMode);
    QCOMPARE(sdk.receiveThread()->testReceiver.load(), nullptr);
    host.send(keyFrame(3, 'A', 1, 0));
    QVERIFY(world.settle());
    QCoreApplication::sendPostedEvents();
}

KT_TEST(TestKeypadTestDialog)
#include "TestKeypadDialogs.moc"
