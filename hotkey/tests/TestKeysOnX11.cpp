// The key simulator through real XTest on the X server of the test: what a focused window of this
// program receives, that no key stays held, and that a batch with a key the keyboard lacks sends
// nothing of itself. And the shortcut table as it shows at 1920 x 1080.

#include "hotkey/InputSimulator.h"
#include "hotkey/gui/KtShortcutWidget.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "KtTestWaits.h"
#include "OptionIni.h"
#include "ToolScreen.h"
#include "platform/Folders.h"
#include "platform/KeyHook.h"
#include "platform/ScreenshotFolder.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// Notes each key press as "<modifiers>+<key>" ("Ctrl+Shift+A", "F5"), by the toolkit's names.
class KeyRecorder : public QWidget
{
public:
    QStringList presses;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (const int key = event->key()) {
        case Qt::Key_Control: presses << QStringLiteral("Ctrl"); break;
        case Qt::Key_Shift: presses << QStringLiteral("Shift"); break;
        case Qt::Key_Alt: presses << QStringLiteral("Alt"); break;
        default:
            presses << QKeySequence(int(event->modifiers() & ~Qt::KeypadModifier) | key).toString(QKeySequence::PortableText);
        }
    }
};

// The keys the X server holds down now, by a round trip of the test's own connection.
int keysHeld()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto close = qScopeGuard([connection] { xcb_disconnect(connection); });
    std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap)
        return -1;
    int held = 0;
    for (const uint8_t byte : keymap->keys)
        held += __builtin_popcount(byte);
    return held;
}

} // namespace

class TestKeysOnX11 : public QObject
{
    Q_OBJECT

private slots:
    void keysReachTheFocusedWindow();
};

void TestKeysOnX11::keysReachTheFocusedWindow()
{
    KeyRecorder window;
    window.setGeometry(200, 200, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(keysHeld(), 0);

    sendShortcutString(QStringLiteral("Ctrl+Shift+A"));
    QTRY_VERIFY(window.presses.contains("Ctrl+Shift+A"));
    QCOMPARE(window.presses, (QStringList{"Ctrl", "Shift", "Ctrl+Shift+A"}));
    window.presses.clear();
    QCOMPARE(sendPageDown(), 2);
    QCOMPARE(sendDelete(), 2);
    sendShortcutString(QStringLiteral("F5"));
    QCOMPARE(sendCtrlZ(), 4);
    QTRY_COMPARE(window.presses, (QStringList{"PgDown", "Del", "F5", "Ctrl", "Ctrl+Z"}));
    QCOMPARE(keysHeld(), 0);

    // A keysym the keyboard map is said to lack: nothing of its batch goes, not even Ctrl. The
    // key after it shows that everything before has arrived.
    window.presses.clear();
    Platform::setKeysymMissingForTests([](quint32 keysym) { return keysym == 'x'; });
    const auto restore = qScopeGuard([] { Platform::setKeysymMissingForTests(nullptr); });
    QCOMPARE(sendCtrlShiftAltX(), 0);
    QCOMPARE(sendSingleKey(Platform::VirtualKey::F1 + 3), 2);
    QTRY_COMPARE(window.presses, QStringList{"F4"});
    QCOMPARE(keysHeld(), 0);
    // A virtual key without a key here sends nothing either.
    QCOMPARE(sendSingleKey(0), 0);
}

// The table on a screen of 1920 x 1080, for a person to look at.
class TestShortcutTableScreen : public QObject
{
    Q_OBJECT

private slots:
    void tablePicture();
};

void TestShortcutTableScreen::tablePicture()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    const ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtShortcutWidget table;
    table.move(100, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    const QImage picture = QGuiApplication::primaryScreen()
                               ->grabWindow(0, table.x(), table.y(), table.frameGeometry().width(),
                                            table.frameGeometry().height())
                               .toImage();
    QVERIFY(!picture.isNull());
    Platform::saveScreenshot(picture, QStringLiteral("server_shortcut_table_1920x1080.png"));
    // The rows' icons are drawn: the pen of the red-pen row is red.
    QLabel* icon = table.row(5).iconLabel;
    const QImage iconPicture = icon->grab().toImage();
    bool red = false;
    for (int y = 0; y < iconPicture.height() && !red; ++y)
        for (int x = 0; x < iconPicture.width() && !red; ++x)
            red = qRed(iconPicture.pixel(x, y)) > 200 && qGreen(iconPicture.pixel(x, y)) < 80;
    QVERIFY(red);
}

KT_TEST(TestKeysOnX11)
KT_TEST(TestShortcutTableScreen)
#include "TestKeysOnX11.moc"
