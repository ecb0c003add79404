/*
 * Checks how key presses get from Qt to a handler: the table that turns Qt key codes into virtual
 * key numbers, the real hook on a window, and the fake that takes its place. A hooked handler gets
 * the number before the window sees the key, and returning true consumes the press. While it runs
 * it can ask the hook whether Ctrl or Shift is held. Both hooks are reached through the same
 * global accessor, which returns the fake while one exists.
 */
#include "platform/FakeKeyHook.h"
#include "platform/KeyHook.h"
#include "KtTestRegistry.h"

#include <QKeyEvent>
#include <QWindow>
#include <QtTest>

namespace {

// Counts the key presses that reach the window itself, behind the hook.
class CountingWindow : public QWindow
{
public:
    int keyPresses = 0;

protected:
    // Does not pass the event on to QWindow, as the count is all the test needs.
    void keyPressEvent(QKeyEvent*) override { ++keyPresses; }
};

} // namespace

// The key table of the devices' keys, and the Linux hook with the Ctrl and Shift state of each key.
class TestKeyHook : public QObject
{
    Q_OBJECT

private slots:
    void virtualKeys_data();
    void virtualKeys();
    void hookSeesKeyDownsWithTheirModifiers();
    void fakePlaysKeyDownsIntoTheHandler();
};

// Each row pairs a Qt key code with the number expected for it; 0 means the table has no entry for
// that key.
void TestKeyHook::virtualKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("virtualKey");
    // The optical frame's hotkeys.
    QTest::newRow("F13, first frame hotkey") << int(Qt::Key_F13) << 0x7C;
    // The function keys run without a gap from F13 at 0x7C: F20 is seven further, 0x7C + 7 = 0x83.
    QTest::newRow("F20") << int(Qt::Key_F20) << 0x83;
    QTest::newRow("F24, also a tray key") << int(Qt::Key_F24) << 0x87;
    QTest::newRow("F25 is 0x88") << int(Qt::Key_F25) << 0x88;
    QTest::newRow("F29 is 0x8C") << int(Qt::Key_F29) << 0x8C;
    // The run ends at F29. F30 would come next as 0x8D, but has to give 0.
    QTest::newRow("F30 is no device key") << int(Qt::Key_F30) << 0;
    // The pen tray's keys.
    QTest::newRow("F7") << int(Qt::Key_F7) << 0x76;
    QTest::newRow("F8") << int(Qt::Key_F8) << 0x77;
    QTest::newRow("F11") << int(Qt::Key_F11) << 0x7A;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0x7B;
    QTest::newRow("slash") << int(Qt::Key_Slash) << 0xBF;
    // Qt reports the character typed, so one key arrives under two codes, with and without Shift.
    // Both must give the same number, here and in the pairs below.
    QTest::newRow("question mark, slash with Shift") << int(Qt::Key_Question) << 0xBF;
    QTest::newRow("left bracket") << int(Qt::Key_BracketLeft) << 0xDB;
    QTest::newRow("left brace") << int(Qt::Key_BraceLeft) << 0xDB;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << 0xDC;
    QTest::newRow("bar") << int(Qt::Key_Bar) << 0xDC;
    QTest::newRow("right bracket") << int(Qt::Key_BracketRight) << 0xDD;
    QTest::newRow("right brace") << int(Qt::Key_BraceRight) << 0xDD;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << 0xDE;
    QTest::newRow("double quote") << int(Qt::Key_QuoteDbl) << 0xDE;
    // Here the code is already the virtual key number and comes back unchanged. That does not hold
    // for all small codes: the letter A below gives 0.
    QTest::newRow("a key without character, by its number") << 0xDF << 0xDF;
    QTest::newRow("0xBF by its number") << 0xBF << 0xBF;
    // Held keys and others.
    QTest::newRow("shift") << int(Qt::Key_Shift) << 0x10;
    QTest::newRow("control") << int(Qt::Key_Control) << 0x11;
    QTest::newRow("letter") << int(Qt::Key_A) << 0;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0;
}

void TestKeyHook::virtualKeys()
{
    QFETCH(int, qtKey);
    QFETCH(int, virtualKey);
    QCOMPARE(int(Platform::virtualKeyOfQtKey(qtKey)), virtualKey);
}

void TestKeyHook::hookSeesKeyDownsWithTheirModifiers()
{
    CountingWindow window;
    QList<quint8> seen;
    QList<bool> controlHeld, shiftHeld;
    Platform::IKeyHook& hook = Platform::keyHook();
    // Asks for Ctrl and Shift inside the handler, because the answer belongs to the key being
    // delivered at that moment. Returning true for F13 alone lets F7 go on to the window.
    hook.hookKeyDowns(&window, [&](quint8 key) {
        seen.append(key);
        controlHeld.append(hook.isKeyDown(Platform::VirtualKey::Control));
        shiftHeld.append(hook.isKeyDown(Platform::VirtualKey::Shift));
        return key == Platform::VirtualKey::F13;
    });

    // sendEvent delivers before it returns, so the lists are complete without an event loop.
    QKeyEvent frameKey(QEvent::KeyPress, Qt::Key_F13, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(&window, &frameKey);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F7, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &plain);
    // A release must not reach the handler; the list of two keys below shows that it did not.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F7, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &release);

    QCOMPARE(seen, (QList<quint8>{0x7C, 0x76}));
    QCOMPARE(controlHeld, (QList<bool>{true, true}));
    // Shift came with F13 and not with F7, so the state must follow each event and not stick from
    // the one before.
    QCOMPARE(shiftHeld, (QList<bool>{true, false}));
    QCOMPARE(window.keyPresses, 1);  // the consumed key never reached the window

    // Hooking again replaces the handler instead of adding a second one.
    int second = 0;
    hook.hookKeyDowns(&window, [&](quint8) { ++second; return false; });
    // The same F13 press again: the new handler counts it, and the old list stays at two entries.
    QCoreApplication::sendEvent(&window, &frameKey);
    QCOMPARE(second, 1);
    QCOMPARE(seen.size(), 2);
}

void TestKeyHook::fakePlaysKeyDownsIntoTheHandler()
{
    QWindow window;
    {
        Platform::FakeKeyHook fake;
        bool shiftSeen = false;
        Platform::keyHook().hookKeyDowns(&window, [&](quint8 key) {
            shiftSeen = Platform::keyHook().isKeyDown(Platform::VirtualKey::Shift);
            return key == 0x88;
        });
        QCOMPARE(fake.hookedWindow, &window);
        // Plays a key with Ctrl and Shift held and returns what the handler answered: true for
        // 0x88, false for 0x89 below.
        QVERIFY(fake.keyDown(0x88, true, true));
        QVERIFY(shiftSeen);
        QVERIFY(!fake.keyDown(0x89, true, false));
        QVERIFY(!shiftSeen);
        // The last key was played with Ctrl held, yet the state is gone once the call has
        // returned.
        QVERIFY(!Platform::keyHook().isKeyDown(Platform::VirtualKey::Control));
    }
    // The cast gives null for any other class, so this shows that the fake took itself out again
    // at the end of the block.
    QVERIFY(dynamic_cast<Platform::FakeKeyHook*>(&Platform::keyHook()) == nullptr);
}

KT_TEST(TestKeyHook)
#include "TestKeyHook.moc"
