// The server's two test windows, offscreen: the touch-frame kit window on the stub kit (its
// records byte for byte, the hotkey codes passed on, the shared counter, its life without a kit
// and the kit stopped before it lets go of it, the autorun values), and the key-simulation window
// on the fake key layer (each button's keys after its one-second wait).

#include "KitWindowWorld.h"

#include "hotkey/ServerLog.h"
#include "hotkey/sendinputtest.h"

#include "KtTestDialogs.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/FakeKeyHook.h"
#include "platform/FakeSleeper.h"
#include "platform/messages/FakeCopyDataChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Finds a button by its object name and gives null for an unknown one. The callers use the result
// at once, so the names must match those of the window.
QPushButton* kitButton(MainWindow& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// Four hex digits, low byte first, as a 16-bit number lies in a little-endian record: 15 gives
// "0f00" and 210 gives "d200". Bits above the sixteenth are lost.
QString hex16(int value)
{
    return QString::fromLatin1(QByteArray(1, char(value & 0xff)).append(char(value >> 8)).toHex());
}

// What one click of the open-hotkeys button asks of the kit.
QStringList openingCalls()
{
    // The order counts, as the tests compare the whole list: close, define fourteen zones, read
    // one back, open, and set the callback last.
    QStringList calls{QStringLiteral("DLLCloseHotKey")};
    // Zone 1 gives "0100", then 0, 30, 15 and 15, that is "01000000 1e00 0f00 0f00" without the
    // blanks. The last number of each zone equals the second of the zone before it, so the zones
    // follow one another from 0 to 210.
    for (int i = 0; i < 14; ++i)
        calls << QStringLiteral("DLLSetHotKeyInfo %1 0100%2%3%4%5")
                     .arg(i)
                     .arg(hex16(0), hex16(15 * (i + 1)), hex16(15), hex16(15 * i));
    // The twenty zeros are a blank record of ten bytes, the same length as the records that define
    // the zones.
    calls << QStringLiteral("DLLGetHotKeyInfo 0 00000000000000000000") << QStringLiteral("DLLOpenHotKey")
          << QStringLiteral("DLLSetHotKeyCallBack set");
    return calls;
}

// Copies the UTF-16 units without a terminating zero and without a bounds check, so `text` must
// fit the field. A shorter text ends properly only because the caller zeroed the record first.
void setUnits(char16_t* target, const QString& text)
{
    std::memcpy(target, text.utf16(), size_t(text.size()) * sizeof(char16_t));
}

} // namespace

class TestKitWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row. If it fails, that test is
    // skipped, so a stub kit that cannot be used shows up here and not as a puzzling failure
    // further on.
    void init();
    void zonesRecordsAndOpeningTwice();
    void deviceInformation_data();
    void deviceInformation();
    void hotkeyCodes_data();
    void hotkeyCodes();
    void oneCounterForBothCallbacks();
    void withoutTheKit();
    void destructionStopsTheKitFirst();
    void autorunValues();
    void englishTexts();
};

void TestKitWindow::init()
{
    QVERIFY2(KitWorld().ready(), "the stub kit");
}

void TestKitWindow::zonesRecordsAndOpeningTwice()
{
    KitWorld world;
    MainWindow window;
    QVERIFY(window.kitLoaded());
    QCOMPARE(window.size(), QSize(396, 507));
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
    for (const char* name : {"getDevInfoEdit", "list_edit"})
        QVERIFY(!window.findChild<QTextEdit*>(QLatin1String(name))->isEnabled());

    kitButton(window, "open_hot_key_btn")->click();
    QCOMPARE(world.calls(), openingCalls());
    // The second opening closes hotkey mode first and defines the zones again.
    kitButton(window, "open_hot_key_btn")->click();
    // The record of calls was not cleared between the clicks, so it holds both openings in full,
    // each beginning with its own DLLCloseHotKey.
    QCOMPARE(world.calls(), openingCalls() + openingCalls());

    // Clears the recorded calls, so that the list below holds just what the following buttons ask.
    world.reset();
    kitButton(window, "close_hot_key_btn")->click();
    kitButton(window, "hot_key_cal")->click();
    kitButton(window, "hot_key_cal_exit")->click();
    // These five buttons ask nothing of the kit: the four calls expected below all come from the
    // three clicks above, with two from `hot_key_cal`.
    for (const char* name : {"clear_btn", "ok_btn", "cancel_btn", "open_keyboard_hotkey_Btn", "close_keyboard_hotkey_Btn"})
        kitButton(window, name)->click();
    QCOMPARE(world.calls(), (QStringList{QStringLiteral("DLLCloseHotKey"), QStringLiteral("DLLStartHotKeyCal"),
                                         QStringLiteral("DLLSetHotKeyCalPointCallBack set"),
                                         QStringLiteral("DLLStopHotKeyCal")}));
}

void TestKitWindow::deviceInformation_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("checkSum");
    QTest::newRow("short texts") << QStringLiteral("Frame 86") << QStringLiteral("A1B2");
    // Full length: no terminating zero, and the next field must not leak into the text.
    QTest::newRow("32 units, 8 units") << QStringLiteral("0123456789abcdefghijklmnopqrstuv") << QStringLiteral("CHECKSUM");
}

void TestKitWindow::deviceInformation()
{
    QFETCH(QString, description);
    QFETCH(QString, checkSum);
    KitWorld world;
    MainWindow window;
    // Zeroed, so that the short texts of the first row are followed by zeros in their fields.
    HotKeyDeviceInfo info{};
    info.lampX = 120;
    info.lampY = -68;
    info.maxPoints = 20;
    setUnits(info.description, description);
    setUnits(info.checkSum, checkSum);
    // Filler that is not zero: a text read on into this field would gain visible characters, and
    // the comparison would fail.
    info.reserved = 0x41414141;
    world.setDeviceInfo(&info);

    // The stub notes the record as it came in, before filling it: 192 zeros in hex are 96 bytes.
    kitButton(window, "getDevInfoBtn")->click();
    // The window zeroed the record it handed over.
    QCOMPARE(world.calls(), QStringList{QStringLiteral("DLLGetDeviceInfo ") + QString(192, QLatin1Char('0'))});
    // The negative -68 must keep its sign, and a text that fills its field must end with its last
    // unit.
    QCOMPARE(window.findChild<QTextEdit*>(QStringLiteral("getDevInfoEdit"))->toPlainText(),
             QStringLiteral("LampNO:  X120 Y-68\nMaxPointNO:  20\nDeviceDesc: %1\nCheckSum:  %2\n").arg(description, checkSum));
}

void TestKitWindow::hotkeyCodes_data()
{
    QTest::addColumn<int>("index");
    // The rows show two runs of nine: 0 to 8 keep their number, and 9 to 17 start again from 0, so
    // 12 gives 3 and 17 gives 8. Outside both runs nothing is sent.
    QTest::addColumn<int>("code");   // -1: nothing sent
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 0;
    QTest::newRow("12") << 12 << 3;
    QTest::newRow("17") << 17 << 8;
    QTest::newRow("18") << 18 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TestKitWindow::hotkeyCodes()
{
    QFETCH(int, index);
    QFETCH(int, code);
    KitWorld world;
    Platform::FakeCopyDataChannel channel;
    MainWindow window;
    // Opening hotkey mode hands the kit its callback, and without it the stub would have nothing
    // to call when a hotkey is fired.
    kitButton(window, "open_hot_key_btn")->click();
    KtTests::CategoryLines lines("kt.server");
    QVERIFY(world.fireHotKey(4, index));

    // The leading 1 is the event counter, written directly before the text. The line is logged for
    // each index, including 18 and -1, which send nothing.
    QCOMPARE(lines.lines().filter(QStringLiteral("HotKeyIndex:")),
             QStringList{QStringLiteral("1HotKeyIndex:%1,  HotKeyStatus:4\r\n").arg(index)});
    if (code < 0) {
        QVERIFY(channel.sent.isEmpty());
        return;
    }
    QCOMPARE(channel.sent.size(), 1);
    QCOMPARE(channel.sent.first().title, QStringLiteral("HotKeyCmd"));
    QCOMPARE(channel.sent.first().message.wParam, quint64(0));
    // The code travels in `dwData`. The data bytes are the same for every code.
    QCOMPARE(channel.sent.first().message.dwData, quint64(code));
    // The length is given because the terminating zero belongs to the message: five '0' characters
    // and the zero make six bytes. Without it the array would stop before the zero.
    QCOMPARE(channel.sent.first().message.data, QByteArray("00000\0", 6));
}

void TestKitWindow::oneCounterForBothCallbacks()
{
    KitWorld world;
    Platform::FakeCopyDataChannel channel;
    MainWindow window;
    kitButton(window, "open_hot_key_btn")->click();
    kitButton(window, "hot_key_cal")->click();
    KtTests::CategoryLines lines("kt.server");
    QVERIFY(world.fireHotKey(1, 2));
    // 40000 is above 32767, so a coordinate squeezed into a signed 16-bit number would be logged
    // as -25536.
    QVERIFY(world.fireCalPoint(3, 40000, 17));
    QVERIFY(world.fireHotKey(1, 5));
    // The point fired between the two hotkeys takes number 2, so the second hotkey is logged as 3
    // and not as 2.
    QCOMPARE(window.eventCount(), 3);
    QCOMPARE(lines.lines().filter(QStringLiteral("Point:")), QStringList{QStringLiteral("2Point:40000:::::17,  HotKeyStatus:3\r\n")});
    // `value(0)` gives an empty string if the line is missing, so the comparison fails with a
    // message instead of stopping on an invalid index.
    QCOMPARE(lines.lines().filter(QStringLiteral("HotKeyIndex:5")).value(0), QStringLiteral("3HotKeyIndex:5,  HotKeyStatus:1\r\n"));
}

void TestKitWindow::withoutTheKit()
{
    KitWorld world;
    QTemporaryDir empty;
    // Set after KitWorld exists and before the window is built, since the window looks for the kit
    // in its constructor.
    MainWindow::setKitFolder(empty.path());
    KtTests::CategoryLines lines("kt.server");
    QString title;
    QString text;
    // Has to be prepared before the window is built: the message box comes up inside the
    // constructor, which goes on only once Ok is clicked. Title and text are copied here because
    // the box is gone afterwards.
    KtTests::whenShown(KtTests::isA<QMessageBox>(), [&](QWidget& shown) {
        auto& box = static_cast<QMessageBox&>(shown);
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    MainWindow window;
    QCOMPARE(title, QStringLiteral("error"));
    QCOMPARE(text, QStringLiteral("load libhello.so failed!\n"));
    QVERIFY(!window.kitLoaded());
    const QStringList notLoaded = lines.lines().filter(QStringLiteral("touch-frame kit"));
    QCOMPARE(notLoaded.size(), 1);
    // The message box shows a fixed text that names another library, so the log line is where the
    // folder and the file that were really tried can be found.
    QVERIFY2(notLoaded.first().contains(empty.path() + QStringLiteral("/VaVadavSDK")), qPrintable(notLoaded.first()));
    QVERIFY2(notLoaded.first().contains(QStringLiteral("libVaVadavSDK.so")), qPrintable(notLoaded.first()));

    // The buttons do nothing, and the stub of another folder hears nothing of them.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->click();
    QVERIFY(world.calls().isEmpty());
    QVERIFY(window.findChild<QTextEdit*>(QStringLiteral("getDevInfoEdit"))->toPlainText().isEmpty());
}

void TestKitWindow::destructionStopsTheKitFirst()
{
    KitWorld world;
    Platform::FakeCopyDataChannel channel;
    auto window = std::make_unique<MainWindow>();
    kitButton(*window, "open_hot_key_btn")->click();
    kitButton(*window, "hot_key_cal")->click();
    // From here on the record shows only what showing and closing the window ask of the kit, which
    // is nothing: closing just hides it, and the kit goes on until the window is destroyed.
    world.reset();
    window->show();
    window->close();
    QVERIFY(window->isHidden());
    QVERIFY(world.calls().isEmpty());

    // The stub keeps its callbacks, as a kit that reports once more would.
    kitButton(*window, "open_hot_key_btn")->click();
    kitButton(*window, "hot_key_cal")->click();
    window.reset();
    const QStringList calls = world.calls();
    // Only the last two calls matter, as the reopening above left its own before them. Locating is
    // stopped first, then hotkey mode is closed.
    QCOMPARE(calls.mid(calls.size() - 2), (QStringList{QStringLiteral("DLLStopHotKeyCal"), QStringLiteral("DLLCloseHotKey")}));
    // Reports after the window has gone reach no window and send nothing.
    KtTests::CategoryLines lines("kt.server");
    // True means that the stub still had a callback to call, so the report really arrived after
    // the window's end.
    QVERIFY(world.fireHotKey(1, 3));
    QVERIFY(world.fireCalPoint(1, 2, 3));
    QVERIFY(channel.sent.isEmpty());
    // One line for each of the two reports: both callbacks notice that the window is gone and stop
    // there.
    QCOMPARE(lines.lines().filter(QStringLiteral("no kit window")).size(), 2);
}

void TestKitWindow::autorunValues()
{
    KitWorld world;
    const QString entry = Platform::machineAutostartFolder() + QStringLiteral("/hotKey.desktop");
    const QString user = Platform::userAutorunFile(QStringLiteral("hotKey"));
    // A file left by an earlier run would make the first window below write its autorun values.
    QFile::remove(user);
    {
        MainWindow window;
    }
    // Without the user's file, building a window writes neither the desktop entry nor the user's
    // file.
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!QFile::exists(user));

    QVERIFY(QDir().mkpath(Platform::machineAutostartFolder()));
    QVERIFY(QDir().mkpath(QFileInfo(user).path()));
    // An empty file is enough: it is its presence, not its content, that makes the next window
    // write both values.
    QFile file(user);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        MainWindow window;
    }
    QFile desktopEntry(entry);
    QVERIFY(desktopEntry.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match a whole line, with the program's path in
    // quotes so that a blank in it does not split the command.
    QVERIFY(desktopEntry.readAll().contains("\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));
    QCOMPARE(QSettings(user, QSettings::IniFormat).value(QStringLiteral("AutoRun")).toInt(), 1);
    // Left in place, the file would make the windows of later tests write the autorun values too.
    QFile::remove(user);
}

void TestKitWindow::englishTexts()
{
    KitWorld world;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(KT_SERVER_ENGLISH_QM)));
    // Installed before the window is built, so that the window finds its texts through the
    // translator.
    QCoreApplication::installTranslator(&english);
    // A failing QCOMPARE returns from the function at once. The guard takes the translator out on
    // that way too, so that later tests see the untranslated texts.
    const auto remove = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    MainWindow window;
    QCOMPARE(kitButton(window, "getDevInfoBtn")->text(), QStringLiteral("Device info"));
    QCOMPARE(kitButton(window, "hot_key_cal_exit")->text(), QStringLiteral("Stop locating"));
    QCOMPARE(kitButton(window, "cancel_btn")->text(), QStringLiteral("Cancel"));
}

// The key-simulation window on the fake key layer and a sleeper that notes each wait.
class TestSendInputWindow : public QObject
{
    Q_OBJECT

private slots:
    void eachButtonAfterItsWait_data();
    void eachButtonAfterItsWait();
    void twoQuickClicksSendTwice();
};

void TestSendInputWindow::eachButtonAfterItsWait_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    // "d" is a key going down and "u" one coming up, with the key's code. `ctrl(83)` gives "d17
    // d83 u83 u17": Ctrl goes down before the letter and comes up after it.
    const auto ctrl = [](int key) { return QStringLiteral("d17 d%1 u%1 u17").arg(key); };
    QTest::newRow("Page Up") << QStringLiteral("btnPageUp") << QStringLiteral("Page Up") << QStringLiteral("d33 u33");
    QTest::newRow("Page Down") << QStringLiteral("btnPageDown") << QStringLiteral("Page Down") << QStringLiteral("d34 u34");
    QTest::newRow("Ctrl+S") << QStringLiteral("btnCtrl_S") << QStringLiteral("Ctrl + S") << ctrl(83);
    QTest::newRow("Ctrl+C") << QStringLiteral("btnCtrl_C") << QStringLiteral("Ctrl + C") << ctrl(67);
    QTest::newRow("Ctrl+V") << QStringLiteral("btnCtrl_V") << QStringLiteral("Ctrl + V") << ctrl(86);
    QTest::newRow("Ctrl+A") << QStringLiteral("btnCtrl_A") << QStringLiteral("Ctrl + A") << ctrl(65);
    QTest::newRow("Ctrl+Y") << QStringLiteral("btnCtrl_Y") << QStringLiteral("Ctrl + Y") << ctrl(89);
    QTest::newRow("Delete") << QStringLiteral("btnDelete") << QStringLiteral("Delete") << QStringLiteral("d46 u46");
    QTest::newRow("Ctrl+Z") << QStringLiteral("btnCtrl_Z") << QStringLiteral("Ctrl + Z") << ctrl(90);
}

void TestSendInputWindow::eachButtonAfterItsWait()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    // Has the trailing underscore because QFETCH has already declared `keys`, the expected text.
    Platform::FakeKeyHook keys_;
    Platform::FakeSleeper sleeper;
    // Starts at -1 so that a wait that never took place is not mistaken for one with nothing sent
    // before it.
    int sentBeforeTheWait = -1;
    // Runs inside the fake wait, the one moment at which it can be seen that the keys have not
    // gone out yet.
    sleeper.whileAsleep = [&](int) { sentBeforeTheWait = keys_.batches.size(); };
    SendInputTest window;
    QCOMPARE(window.size(), QSize(167, 314));
    QCOMPARE(window.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    // One button for each of the nine data rows, so a button added to the window needs a row as
    // well.
    QCOMPARE(window.findChildren<QPushButton*>().size(), 9);
    QPushButton* pushButton = window.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QCOMPARE(pushButton->text(), text);

    QTest::mouseClick(pushButton, Qt::LeftButton);
    // The click returns only after the whole action, so wait and keys can be checked right away.
    // The fake sleeper notes the 1000 ms without spending them.
    QCOMPARE(sleeper.recorded(), QList<int>{1000});
    QCOMPARE(sentBeforeTheWait, 0);
    QCOMPARE(keys_.typed(), QStringList{keys});
}

void TestSendInputWindow::twoQuickClicksSendTwice()
{
    Platform::FakeKeyHook keys;
    Platform::FakeSleeper sleeper;
    QList<int> sentAtEachWait;
    sleeper.whileAsleep = [&](int) { sentAtEachWait << keys.batches.size(); };
    SendInputTest window;
    QPushButton* deleteButton = window.findChild<QPushButton*>(QStringLiteral("btnDelete"));
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(sleeper.recorded(), (QList<int>{1000, 1000}));
    // No keys were out at the first wait and one batch at the second: the first click is finished,
    // keys included, before the second begins its own wait.
    QCOMPARE(sentAtEachWait, (QList<int>{0, 1}));
    QCOMPARE(keys.typed(), (QStringList{QStringLiteral("d46 u46"), QStringLiteral("d46 u46")}));
}

KT_TEST(TestKitWindow)
KT_TEST(TestSendInputWindow)
#include "TestTestWindows.moc"
