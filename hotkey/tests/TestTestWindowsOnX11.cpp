// The server's test windows with other programs, on a real X server: a hotkey the stub kit
// reports reaches another program's "HotKeyCmd" window, and the key-simulation window's
// "Ctrl + A" then "Delete", typed through real XTest, empty another program's focused line edit.
// And pictures of the keypad ID page, the keypad test, the kit window and the key-simulation
// window for a person to look at.

#include "KeypadPageWorld.h"
#include "KitWindowWorld.h"

#include "hotkey/gui/setremoteiddialog/setremoteiddialog.h"
#include "hotkey/gui/setremoteiddialog/testdialog.h"
#include "hotkey/sendinputtest.h"

#include "KtTestRegistry.h"
#include "platform/PeerProgram.h"
#include "platform/ScreenshotFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <utility>

namespace {

// The widget as it draws itself, once it is shown and painted.
void saveShown(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, 10000));
    const QImage picture = widget.grab().toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, name);
}

} // namespace

class TestTestWindowsOnX11 : public QObject
{
    Q_OBJECT

private slots:
    void hotkeyReachesAnotherProgram();
    void ctrlAThenDeleteEmptyAnotherProgramsLineEdit();
    void keypadPictures();
    void testWindowPictures();
};

void TestTestWindowsOnX11::hotkeyReachesAnotherProgram()
{
    Platform::PeerProgram receiver(QStringLiteral("copydata_peer"), {QStringLiteral("receive"), QStringLiteral("HotKeyCmd")});
    QVERIFY(receiver.readLine().startsWith("ready "));
    KitWorld world;
    QVERIFY(world.ready());
    MainWindow window;
    window.findChild<QPushButton*>(QStringLiteral("open_hot_key_btn"))->click();
    // The stub's thread returns once the receiver has taken the message.
    QVERIFY(world.fireHotKey(1, 12));
    const QByteArray line = receiver.readLine();
    QVERIFY2(line.startsWith("message 0 3 303030303000 "), line.constData());
}

void TestTestWindowsOnX11::ctrlAThenDeleteEmptyAnotherProgramsLineEdit()
{
    Platform::PeerProgram editor(QStringLiteral("lineedit_peer"), {QStringLiteral("some text")});
    QCOMPARE(editor.readLine(), QByteArray("focused"));
    // Not shown: the other program keeps the focus, as it would once the user had clicked there.
    SendInputTest window;
    window.findChild<QPushButton*>(QStringLiteral("btnCtrl_A"))->click();
    window.findChild<QPushButton*>(QStringLiteral("btnDelete"))->click();
    QCOMPARE(editor.readLine(), QByteArray("text -"));
}

void TestTestWindowsOnX11::keypadPictures()
{
    {
        ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
        SetRemoteIDDialog page(nullptr);
        page.resize(800, 500);
        saveShown(page, QStringLiteral("server_keypad_id_page_no_host.png"));
    }
    {
        PageWorld w(6);
        QVERIFY(w.initialised);
        SetRemoteIDDialog page(&w.facade.sdk);
        page.resize(800, 600);
        // The channel the host is on, confirmed: the tabs come up.
        page.findChild<QPushButton*>(QStringLiteral("btnSetRemote"))->click();
        QVERIFY(!page.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->isHidden());
        saveShown(page, QStringLiteral("server_keypad_id_page_channel_confirmed.png"));
    }
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    TestDialog dialog;
    for (const auto& key : {std::pair<int, const char*>{1, "A"}, {7, "B"}, {25, "C"}, {42, "D"}, {100, "E"}, {3, "F"}})
        postTestKey(&dialog, key.first, QLatin1String(key.second));
    postTestKey(&dialog, 0, QStringLiteral("11"));
    saveShown(dialog, QStringLiteral("server_keypad_test_with_keys.png"));
}

void TestTestWindowsOnX11::testWindowPictures()
{
    KitWorld world;
    QVERIFY(world.ready());
    HotKeyDeviceInfo info{};
    info.lampX = 120;
    info.lampY = 68;
    info.maxPoints = 20;
    std::memcpy(info.description, u"Touch frame 86", sizeof u"Touch frame 86");
    std::memcpy(info.checkSum, u"A1B2C3", sizeof u"A1B2C3");
    world.setDeviceInfo(&info);
    MainWindow kitWindow;
    kitWindow.findChild<QPushButton*>(QStringLiteral("getDevInfoBtn"))->click();
    QVERIFY(kitWindow.findChild<QTextEdit*>(QStringLiteral("getDevInfoEdit"))->toPlainText().contains(QStringLiteral("Touch frame 86")));
    saveShown(kitWindow, QStringLiteral("server_touch_frame_kit_window.png"));
    kitWindow.hide();

    SendInputTest keyWindow;
    saveShown(keyWindow, QStringLiteral("server_key_simulation_window.png"));
}

KT_TEST(TestTestWindowsOnX11)
#include "TestTestWindowsOnX11.moc"
