// The key simulator against the recording key layer: what each operation and shortcut string
// types, as batches of virtual keys, and the key names it reads.

#include "hotkey/InputSimulator.h"

#include "KtTestRegistry.h"
#include "platform/FakeKeyHook.h"

#include <QtTest>

#include <functional>

namespace {

using Typing = std::function<void()>;

} // namespace
// Typing rows carry a call on the simulator as a value, together with the batches it must leave in
// a FakeKeyHook: "d17" is virtual key 17 going down, "u17" the same key coming up, and one string
// is one batch. typed() sets up the hook, runs the call and compares the whole list. Two further
// tests cover what that text leaves out, the event times and the returned count, and keyNames()
// checks the name reader without a hook. The declaration lets QVariant hold the alias for the data
// table; it stands outside the unnamed namespace because it specialises a Qt template.
Q_DECLARE_METATYPE(Typing)

class TestInputSimulator : public QObject
{
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void shortcutStampsDoNotDecrease();
    void refusedBatchIsReported();
    void keyNames_data();
    void keyNames();
};

void TestInputSimulator::typed_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("batches");   // FakeKeyHook::typed
    // The inner lambda keeps the pointer, not the text, and runs after typed_data() has returned.
    // String literals live that long; a temporary buffer would not.
    const auto shortcut = [](const char* text) { return Typing([text] { sendShortcutString(QString::fromUtf8(text)); }); };

    QTest::newRow("Enter") << Typing([] { sendKeyCombination(Qt::NoModifier, Qt::Key_Enter); })
                           << QStringList{"d13 u13"};
    // Keys come up in the reverse order of going down, so the modifiers enclose the key: 17, 16,
    // 18, 88, then 88, 18, 16, 17.
    QTest::newRow("Ctrl+Shift+Alt+X, one batch of eight") << Typing([] { sendCtrlShiftAltX(); })
                                                          << QStringList{"d17 d16 d18 d88 u88 u18 u16 u17"};
    QTest::newRow("Ctrl+I") << shortcut("Ctrl+I") << QStringList{"d17 d73 u73 u17"};
    // An empty list means that no batch was sent, so Ctrl is not pressed on its own before the
    // text is turned down.
    QTest::newRow("a blank before the key") << shortcut("Ctrl+ I") << QStringList{};
    QTest::newRow("a modifier alone") << shortcut("Ctrl") << QStringList{};
    QTest::newRow("a modifier and a key without +") << shortcut("CtrlA") << QStringList{};
    QTest::newRow("blanks") << shortcut(" \t ") << QStringList{};
    QTest::newRow("F5") << shortcut("F5") << QStringList{"d116 u116"};
    // F4 is 112 + 3 = 115, while the bare F of the next row is the letter's own code, 70.
    QTest::newRow("Alt+F4") << shortcut("Alt+F4") << QStringList{"d18 d115 u115 u18"};
    QTest::newRow("Alt+F, the letter F") << shortcut("Alt+F") << QStringList{"d18 d70 u70 u18"};
    QTest::newRow("Shift before Ctrl in the text: Ctrl down first") << shortcut("Shift+Ctrl+A")
                                                                     << QStringList{"d17 d16 d65 u65 u16 u17"};
    // The three bytes are the UTF-8 form of U+4E00. The batch still goes out, with key 0 between
    // Alt down and Alt up.
    QTest::newRow("a character above U+00FF presses 0") << shortcut("Alt+\xe4\xb8\x80") << QStringList{"d18 d0 u0 u18"};
    QTest::newRow("lower-case modifier words count") << shortcut("alt+shift+PgDown")
                                                     << QStringList{"d16 d18 d34 u34 u18 u16"};
    QTest::newRow("Ctrl+S, one batch of four") << Typing([] { sendCtrlS(); }) << QStringList{"d17 d83 u83 u17"};
    QTest::newRow("Ctrl+Z") << Typing([] { sendCtrlZ(); }) << QStringList{"d17 d90 u90 u17"};
    QTest::newRow("Page Up") << Typing([] { sendPageUp(); }) << QStringList{"d33 u33"};
    QTest::newRow("Delete") << Typing([] { sendDelete(); }) << QStringList{"d46 u46"};
    QTest::newRow("Windows key and D") << Typing([] { sendWinKeyCombination('D'); }) << QStringList{"d91 d68 u68 u91"};
    // 0x141 is 321 = 256 + 65, so 65 is left, the key A.
    QTest::newRow("low 8 bits of the virtual key") << Typing([] { sendSingleKey(0x141); }) << QStringList{"d65 u65"};
    // The toolkit keys by their virtual keys, with or without modifiers.
    QTest::newRow("Return") << Typing([] { sendKeyCombination(Qt::NoModifier, Qt::Key_Return); })
                            << QStringList{"d13 u13"};
    QTest::newRow("Ctrl+Tab") << Typing([] { sendKeyCombination(Qt::ControlModifier, Qt::Key_Tab); })
                              << QStringList{"d17 d9 u9 u17"};
    QTest::newRow("Backspace") << Typing([] { sendKeyCombination(Qt::NoModifier, Qt::Key_Backspace); })
                               << QStringList{"d8 u8"};
    QTest::newRow("Shift+Insert") << Typing([] { sendKeyCombination(Qt::ShiftModifier, Qt::Key_Insert); })
                                  << QStringList{"d16 d45 u45 u16"};
    // Function keys count on from F1 = 112, so F24 is 112 + 23 = 135.
    QTest::newRow("Alt+F24") << Typing([] { sendKeyCombination(Qt::AltModifier, Qt::Key_F24); })
                             << QStringList{"d18 d135 u135 u18"};
    QTest::newRow("Page Down") << Typing([] { sendKeyCombination(Qt::NoModifier, Qt::Key_PageDown); })
                               << QStringList{"d34 u34"};
    QTest::newRow("Ctrl+V, a letter as it is") << Typing([] { sendKeyCombination(Qt::ControlModifier, Qt::Key_V); })
                                               << QStringList{"d17 d86 u86 u17"};
}

void TestInputSimulator::typed()
{
    QFETCH(Typing, typing);
    QFETCH(QStringList, batches);
    // The hook is not passed to the call, so it must exist before typing() runs and live until its
    // record is read.
    Platform::FakeKeyHook keys;
    typing();
    QCOMPARE(keys.typed(), batches);
}

void TestInputSimulator::shortcutStampsDoNotDecrease()
{
    Platform::FakeKeyHook keys;
    const quint32 before = Platform::tickCount();
    sendShortcutString(QStringLiteral("Ctrl+I"));
    QCOMPARE(keys.batches.size(), 1);
    const QList<Platform::KeyEvent> batch = keys.batches.first();
    QCOMPARE(batch.size(), 4);
    // Starting from the tick taken before the call gives the first event a lower bound. Equal
    // stamps pass, since four events can fall within one tick.
    quint32 previous = before;
    for (const Platform::KeyEvent& event : batch) {
        QVERIFY(event.time >= previous);
        previous = event.time;
    }
    QVERIFY(Platform::tickCount() >= previous);
    // The other operations leave the stamp to the system.
    keys.batches.clear();
    // With the list cleared just before, first() is this call's batch and not the stamped one.
    sendCtrlA();
    for (const Platform::KeyEvent& event : keys.batches.first())
        QCOMPARE(event.time, 0u);
}

void TestInputSimulator::refusedBatchIsReported()
{
    Platform::FakeKeyHook keys;
    // The result counts accepted events, not keys: Ctrl and C, each down and up, make 4. A refused
    // batch gives 0.
    QCOMPARE(sendCtrlC(), 4);
    keys.accepts = false;
    QCOMPARE(sendCtrlC(), 0);
    QCOMPARE(sendKeyCombination(Qt::NoModifier, Qt::Key_Escape), 0);
}

void TestInputSimulator::keyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("virtualKey");
    QTest::newRow("A") << "A" << 65;
    QTest::newRow("a, by its character, typed as keypad 1") << "a" << 97;
    QTest::newRow("1") << "1" << 49;
    QTest::newRow("F1") << "F1" << 112;
    QTest::newRow("F12") << "F12" << 123;
    QTest::newRow("F24") << "F24" << 135;
    QTest::newRow("xF, a capital F not first") << "xF" << 111;
    QTest::newRow("Esc") << "Esc" << 27;
    QTest::newRow("Delete holds Del") << "Delete" << 46;
    QTest::newRow("PgUp") << "PgUp" << 33;
    // "PgDown" also contains "Down", so testing the shorter name first would give 40 instead of
    // 34.
    QTest::newRow("PgDown before Down") << "PgDown" << 34;
    QTest::newRow("Down") << "Down" << 40;
    QTest::newRow("Home") << "Home" << 36;
    // The reader gives -1 for this name, although sendKeyCombination() types Enter as 13 from the
    // toolkit's key.
    QTest::newRow("Enter") << "Enter" << -1;
    QTest::newRow("Tab") << "Tab" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestInputSimulator::keyNames()
{
    QFETCH(QString, name);
    QFETCH(int, virtualKey);
    QCOMPARE(KeyCodeStringToVKCode(name), virtualKey);
}

KT_TEST(TestInputSimulator)
#include "TestInputSimulator.moc"
