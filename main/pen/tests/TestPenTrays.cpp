// The three pen-tray variants reading their key protocols (with and without the modifiers they
// need), the records they report, and the manager that makes and keeps them.

#include "KtTestRegistry.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTray2M.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "platform/FakeKeyHook.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Writes the slots of a record as one digit each, in order, so that a whole record compares as a
// short text. In the rows below 1 stands for a pen that is down and 2 for one that is lifted:
// "211111" is the first slot lifted and the other five down.
QString digitsOf(const STPENSTATUSC& status)
{
    QString digits;
    for (int slot : status.status)
        digits += QString::number(slot);
    return digits;
}

// The three modifiers held together, as the keyboard tray and most keys of the command tray need
// them.
constexpr Qt::KeyboardModifiers kAll = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

} // namespace

// addColumn and QFETCH look the type up by its meta-type id, which exists only once the type is
// declared. The macro must stand outside a namespace and before the first use.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestPenTrays : public QObject
{
    Q_OBJECT

private slots:
    void keyboardTray_data();
    void keyboardTray();
    void commandTray_data();
    void commandTray();
    void keyCodeTrayNative_data();
    void keyCodeTrayNative();
    void keyCodeTrayQtKeys_data();
    void keyCodeTrayQtKeys();
    void manager();
};

void TestPenTrays::keyboardTray_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");  // the record reported, empty when the key is not the tray's

    // The tray starts at "111111", so this key changes no slot. The row shows that a key of the
    // tray is reported even when the record stays the same.
    QTest::newRow("1 puts the first down") << int('1') << kAll << "111111";
    // With Shift held the key event may carry the shifted character instead of the digit, so the
    // tray has to take both for the same slot.
    QTest::newRow("! is 1 with Shift") << int('!') << kAll << "111111";
    QTest::newRow("0 lifts the first") << int('0') << kAll << "211111";
    QTest::newRow("at sign lifts the second") << int('@') << kAll << "121111";
    QTest::newRow("$ lifts the third") << int('$') << kAll << "112111";
    QTest::newRow("^ lifts the fourth") << int('^') << kAll << "111211";
    QTest::newRow("8 lifts the eraser") << int('8') << kAll << "111121";
    QTest::newRow("_ lifts the pointer") << int('_') << kAll << "111112";
    QTest::newRow("+ puts the pointer down") << int('+') << kAll << "111111";
    // Keys of the number pad carry an extra modifier bit. A tray that compared the modifiers for
    // equality without masking that bit would refuse this key.
    QTest::newRow("keypad bit does not matter") << int('0') << (kAll | Qt::KeypadModifier) << "211111";
    QTest::newRow("without Alt") << int('1') << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "";
    QTest::newRow("without Control") << int('0') << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier) << "";
    QTest::newRow("a letter") << int('A') << kAll << "";
}

// Sends one key to a fresh tray and checks the three places where the result shows: the return
// value, the signal and the stored record. An empty "after" means the key is refused, so no signal
// may come and the record must keep its starting value.
void TestPenTrays::keyboardTray()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    KtPenTray1M tray;
    QSignalSpy changed(&tray, &KtPenTray1M::penStatusChanged);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);

    QCOMPARE(tray.keyPressEvent(&event), !after.isEmpty());

    QCOMPARE(changed.size(), after.isEmpty() ? 0 : 1);
    if (!after.isEmpty()) {
        // The first argument of the signal is false for a record that a key press brought about.
        QCOMPARE(changed[0][0].toBool(), false);
        QCOMPARE(digitsOf(changed[0][1].value<STPENSTATUSC>()), after);
    }
    QCOMPARE(digitsOf(tray.getPenStatus()), after.isEmpty() ? QStringLiteral("111111") : after);
}

void TestPenTrays::commandTray_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("command");  // the command signal, empty for none

    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    // S is taken with Control alone, and the three rows after it mark the limits: another letter
    // with Control alone is refused, and so is S as soon as Shift, or Shift and Alt, is added.
    QTest::newRow("Ctrl+S saves") << QList<int>{Qt::Key_S} << control << true << QStringList() << "saveSignal";
    QTest::newRow("Ctrl alone, another key") << QList<int>{Qt::Key_V} << control << false << QStringList() << "";
    QTest::newRow("Ctrl+Shift+S")
        << QList<int>{Qt::Key_S} << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false
        << QStringList() << "";
    QTest::newRow("Ctrl+Shift+Alt+S") << QList<int>{Qt::Key_S} << kAll << false << QStringList() << "";
    // L puts the pointer down, which is down already: still reported.
    QTest::newRow("I then L") << QList<int>{Qt::Key_I, Qt::Key_L} << kAll << true
                              << QStringList{"111121", "111121"} << "";
    // The keys of a row go to the same tray, so the second record builds on the first: J lifts the
    // last slot, and K leaves it lifted while still reporting.
    QTest::newRow("J then K") << QList<int>{Qt::Key_J, Qt::Key_K} << kAll << true
                              << QStringList{"111112", "111112"} << "";
    QTest::newRow("M splits") << QList<int>{Qt::Key_M} << kAll << true << QStringList() << "splitBoardSignal";
    // The same command as Ctrl+S by another key. V needs the three modifiers, as the row with
    // Control alone shows.
    QTest::newRow("V saves") << QList<int>{Qt::Key_V} << kAll << true << QStringList() << "saveSignal";
    QTest::newRow("W locks") << QList<int>{Qt::Key_W} << kAll << true << QStringList() << "lockSignal";
    QTest::newRow("X desktop") << QList<int>{Qt::Key_X} << kAll << true << QStringList() << "toggleDesktopModeSignal";
    QTest::newRow("Y keyboard") << QList<int>{Qt::Key_Y} << kAll << true << QStringList() << "toggleKeyboardSignal";
    QTest::newRow("Z starts") << QList<int>{Qt::Key_Z} << kAll << true << QStringList() << "startSignal";
    // The same key with the same modifiers lifts the first pen of the keyboard tray, so the two
    // protocols are kept apart here.
    QTest::newRow("a digit is not this tray's") << QList<int>{'0'} << kAll << false << QStringList() << "";
}

// Plays the keys of a row in order into one tray and gathers records and commands separately. A
// key that moves a pen must raise no command signal, and a command key must report no record,
// since both lists are compared in full.
void TestPenTrays::commandTray()
{
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, consumed);
    QFETCH(QStringList, records);
    QFETCH(QString, command);
    KtPenTray2M tray;
    QSignalSpy changed(&tray, &KtPenTray2M::penStatusChanged);
    QStringList commands;
    // Each signal is listed with its name, so that one that fires by mistake shows up in commands
    // and fails the comparison. A new command signal of the tray needs an entry here to be
    // noticed.
    const QList<std::pair<void (KtPenTray2M::*)(), QString>> signalNames = {
        {&KtPenTray2M::startSignal, "startSignal"}, {&KtPenTray2M::toggleKeyboardSignal, "toggleKeyboardSignal"},
        {&KtPenTray2M::saveSignal, "saveSignal"}, {&KtPenTray2M::lockSignal, "lockSignal"},
        {&KtPenTray2M::toggleDesktopModeSignal, "toggleDesktopModeSignal"}, {&KtPenTray2M::splitBoardSignal, "splitBoardSignal"},
    };
    // The name is copied into the lambda under a new capture because a structured binding cannot
    // be captured directly in C++17. The connections end with the tray, so the next row starts
    // without them.
    for (const auto& [signal, name] : signalNames)
        connect(&tray, signal, this, [&commands, name = name] { commands << name; });

    for (int key : keys) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCOMPARE(tray.keyPressEvent(&event), consumed);
    }

    QStringList reported;
    for (const QList<QVariant>& args : qAsConst(changed))
        reported << digitsOf(args[1].value<STPENSTATUSC>());
    QCOMPARE(reported, records);
    QCOMPARE(commands, command.isEmpty() ? QStringList() : QStringList{command});
}

// Virtual key codes as the native event brings them. The modifiers are not part of that call, so
// they have columns of their own and are set up as held keys. An empty "after" marks a key that
// the tray refuses.
void TestPenTrays::keyCodeTrayNative_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("after");

    QTest::newRow("/ lifts the first") << 0xBF << true << true << "211111";
    QTest::newRow("F7 puts it down") << 0x76 << true << true << "111111";
    QTest::newRow("[ lifts the second") << 0xDB << true << true << "121111";
    QTest::newRow("\\ lifts the third") << 0xDC << true << true << "112111";
    QTest::newRow("] lifts the fourth") << 0xDD << true << true << "111211";
    QTest::newRow("' lifts the eraser") << 0xDE << true << true << "111121";
    QTest::newRow("OEM 8 lifts the pointer") << 0xDF << true << true << "111112";
    QTest::newRow("0x88 puts the pointer down") << 0x88 << true << true << "111111";
    // This row and the next use the key that lifts the first pen when both modifiers are held, so
    // the refusal comes from the missing modifier and not from the key.
    QTest::newRow("Control alone") << 0xBF << true << false << "";
    QTest::newRow("Shift alone") << 0xBF << false << true << "";
    QTest::newRow("another key") << 0x41 << true << true << "";
}

void TestPenTrays::keyCodeTrayNative()
{
    QFETCH(int, virtualKey);
    QFETCH(bool, control);
    QFETCH(bool, shift);
    QFETCH(QString, after);
    // nativeEventKeyDown gets only the key code, so the rows can differ in their modifiers only
    // through this set of held keys. The hook is declared before the tray and so outlives it.
    Platform::FakeKeyHook keys;
    if (control)
        keys.held.insert(Platform::VirtualKey::Control);
    if (shift)
        keys.held.insert(Platform::VirtualKey::Shift);
    KtPenTrayThink tray;
    QSignalSpy changed(&tray, &KtPenTrayThink::penStatusChanged);

    // The codes reach 0xDF, which fits the unsigned byte but would turn negative in a signed one.
    QCOMPARE(tray.nativeEventKeyDown(quint8(virtualKey)), !after.isEmpty());

    QCOMPARE(changed.size(), after.isEmpty() ? 0 : 1);
    if (!after.isEmpty())
        QCOMPARE(digitsOf(changed[0][1].value<STPENSTATUSC>()), after);
}

void TestPenTrays::keyCodeTrayQtKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;

    QTest::newRow("? lifts the first") << int('?') << both << "211111";
    QTest::newRow("{ lifts the second") << int('{') << both << "121111";
    QTest::newRow("| lifts the third") << int('|') << both << "112111";
    // The number that stands for ] in the native rows, given here as the key of a Qt event, where
    // the neighbouring rows use the shifted character.
    QTest::newRow("0xDD lifts the fourth") << 0xDD << both << "111211";
    QTest::newRow("double quote lifts the eraser") << int('"') << both << "111121";
    QTest::newRow("F23 puts the eraser down") << int(Qt::Key_F23) << both << "111111";
    // The one accepted key sent with Alt as well: Control and Shift are required, and Alt on top
    // of them does no harm.
    QTest::newRow("F24 puts the pointer down") << int(Qt::Key_F24) << kAll << "111111";
    QTest::newRow("without Shift") << int('?') << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("another key") << int('A') << both << "";
}

// The same tray through its Qt entry point. The modifiers travel inside the event, so no held keys
// are set up here.
void TestPenTrays::keyCodeTrayQtKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    KtPenTrayThink tray;
    QSignalSpy changed(&tray, &KtPenTrayThink::penStatusChanged);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);

    QCOMPARE(tray.keyPressEvent(&event), !after.isEmpty());

    QCOMPARE(changed.size(), after.isEmpty() ? 0 : 1);
    if (!after.isEmpty())
        QCOMPARE(digitsOf(changed[0][1].value<STPENSTATUSC>()), after);
}

void TestPenTrays::manager()
{
    KtPenTrayManager* trays = KtPenTrayManager::instance();
    KtIPenTray* first = trays->getObject(PenTray_1M);
    KtIPenTray* second = trays->getObject(PenTray_1M);
    // getObject makes a new tray on each call, in contrast to the accessors further down, which
    // hand out the same one again.
    QVERIFY(first && second && first != second);
    QVERIFY(dynamic_cast<KtPenTray2M*>(trays->getObject(PenTray_2M)));
    QVERIFY(dynamic_cast<KtPenTrayThink*>(trays->getObject(PenTray_Think)));
    // Must come before the call that warns. QtTest also fails the test when the announced message
    // does not appear, so the warning itself is checked along with the null result.
    QTest::ignoreMessage(QtWarningMsg, "pen tray type not instantiate.");
    QCOMPARE(trays->getObject(STPenTrayType(3)), nullptr);

    KtPenTray1M* kept = trays->penTray1M();
    QVERIFY(kept);
    // The accessor keeps its tray: a second call returns the same pointer, so signal connections
    // made to it stay good between calls.
    QCOMPARE(trays->penTray1M(), kept);
    QCOMPARE(trays->penTray2M(), trays->penTray2M());
    QCOMPARE(trays->penTrayThink(), trays->penTrayThink());
    QCOMPARE(digitsOf(kept->getPenStatus()), QStringLiteral("111111"));
    QVERIFY(kept->isAvailable());

    // The kept pointers are not used after this call. The next line shows that the accessor still
    // delivers a tray afterwards.
    trays->releaseAll();
    QVERIFY(trays->penTray1M() != nullptr);
    // The manager is shared by the whole test program, so the tray just asked for is released as
    // well and does not stay behind for later tests.
    trays->releaseAll();
}

KT_TEST(TestPenTrays)
#include "TestPenTrays.moc"
