// The configurable keyboard shortcuts of the main window: their keys by default and from
// Option.ini, what each one sends (the hotkey, the pen colour, the calibration program), the reload
// without a restart, ambiguous and unreadable keys; and the function shortcut map.
#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "platform/FakeProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QShortcut>
#include <QtTest>

namespace {

// The main window that notes the hotkeys it is sent instead of running them.
class HotkeyRecordingWindow : public FixtureMainWindow
{
public:
    explicit HotkeyRecordingWindow(IApplication* app) : FixtureMainWindow(app) {}
    void on_handleHotkeyReceivedEvent_slot(int hotkey) override { hotkeys.append(hotkey); }
    QList<int> hotkeys;
};

// The recording window built (with Option.ini written first when optionIni is not null), shown
// and active, so that its window shortcuts take key presses; the board pen colour put back
// afterwards.
struct ShortcutWorld
{
    explicit ShortcutWorld(const QByteArray& optionIni = {})
    {
        if (!optionIni.isNull())
            writeOptionIni(optionIni);
        world.window = std::make_unique<HotkeyRecordingWindow>(&world.app);
        window = static_cast<HotkeyRecordingWindow*>(world.window.get());
        world.app.mainWindow = window;
        world.showAt(QRect(0, 0, 1920, 1080));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, KtTests::kWaitMs));
        DrawingStateMgr::instance()->normal().pen.setColor(Qt::magenta);
    }
    ~ShortcutWorld() { DrawingStateMgr::instance()->normal() = savedRecord; }

    void press(const QKeySequence& keys)
    {
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(window, Qt::Key(keys[i] & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask));
    }

    const DrawingState savedRecord = DrawingStateMgr::instance()->normal();
    MainWindowWorld world;
    HotkeyRecordingWindow* window = nullptr;
};

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void activation_data();
    void activation();
    void reloadMovesAShortcut();
    void unreadableAndAmbiguousKeys();
    void calibrationProgramMissing();
    void functionShortcuts_data();
    void functionShortcuts();
};

void TestShortcuts::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("DevCali") << "DevCali" << "Alt+A";
    QTest::newRow("Prev") << "Prev" << "PgUp";
    QTest::newRow("Next") << "Next" << "PgDown";
    QTest::newRow("WhitePage") << "WhitePage" << "Alt+B";
    QTest::newRow("BlackPen") << "BlackPen" << "Alt+G";
    QTest::newRow("RedPen") << "RedPen" << "Alt+H";
    QTest::newRow("BluePen") << "BluePen" << "Alt+E";
    QTest::newRow("Save") << "Save" << "Alt+C";
    QTest::newRow("Undo") << "Undo" << "Alt+O";
    QTest::newRow("Eraser") << "Eraser" << "Alt+F";
    QTest::newRow("DesktopMode") << "DesktopMode" << "Alt+N";
}

void TestShortcuts::defaults()
{
    QFETCH(QString, key);
    QFETCH(QString, sequence);
    // Without Option.ini, and with one that sets other groups only.
    for (const QByteArray& ini : {QByteArray(), QByteArray("[TavroAFunction]\nPenColor=red\n")}) {
        ShortcutWorld w(ini);
        QShortcut* shortcut = w.window->configurableShortcut(key);
        QVERIFY(shortcut);
        QCOMPARE(shortcut->key(), QKeySequence(sequence));
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        QCOMPARE(shortcut->parent(), w.window);
    }
}

void TestShortcuts::activation_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("hotkeys");
    QTest::addColumn<QColor>("penColor");
    QTest::addColumn<bool>("calibration");
    const QColor unchanged(Qt::magenta);
    QTest::newRow("PgUp: previous page") << "PgUp" << QList<int>{4097} << unchanged << false;
    QTest::newRow("PgDown: next page") << "PgDown" << QList<int>{4098} << unchanged << false;
    QTest::newRow("Alt+B: white page") << "Alt+B" << QList<int>{4099} << unchanged << false;
    QTest::newRow("Alt+G: black pen") << "Alt+G" << QList<int>{4113} << QColor(Qt::black) << false;
    QTest::newRow("Alt+H: red pen") << "Alt+H" << QList<int>{4113} << QColor(Qt::red) << false;
    QTest::newRow("Alt+E: blue pen") << "Alt+E" << QList<int>{4113} << QColor(Qt::blue) << false;
    QTest::newRow("Alt+C: save") << "Alt+C" << QList<int>{4105} << unchanged << false;
    QTest::newRow("Alt+O: undo") << "Alt+O" << QList<int>{4106} << unchanged << false;
    QTest::newRow("Alt+F: eraser") << "Alt+F" << QList<int>{4107} << unchanged << false;
    QTest::newRow("Alt+N: desktop mode") << "Alt+N" << QList<int>{4108} << unchanged << false;
    QTest::newRow("Alt+A: calibration") << "Alt+A" << QList<int>{} << unchanged << true;
    QTest::newRow("Ctrl+S: none") << "Ctrl+S" << QList<int>{} << unchanged << false;
}

void TestShortcuts::activation()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, hotkeys);
    QFETCH(QColor, penColor);
    QFETCH(bool, calibration);
    Platform::FakeProgramStarter starter;
    ShortcutWorld w;
    w.press(QKeySequence(keys));
    QCOMPARE(w.window->hotkeys, hotkeys);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), penColor);
    QList<Platform::FakeProgramStarter::Call> expected;
    if (calibration)
        expected.append({"startElevated", "touchscreen_dashboard-0.4.7.exe", {}, {}});
    QCOMPARE(starter.calls.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(starter.calls.at(i).kind, expected.at(i).kind);
        // Resolved in the program folder, with no arguments.
        QCOMPARE(starter.calls.at(i).program, expected.at(i).program);
        QCOMPARE(starter.calls.at(i).arguments, expected.at(i).arguments);
    }
}

void TestShortcuts::reloadMovesAShortcut()
{
    ShortcutWorld w;
    QShortcut* save = w.window->configurableShortcut("Save");
    // The device server sets another key and reports the change.
    writeOptionIni("[Shortcut]\nSave=Ctrl+F5\n");
    w.window->onConfigChanged();
    QCOMPARE(w.window->configurableShortcut("Save"), save);
    QCOMPARE(save->key(), QKeySequence("Ctrl+F5"));
    w.press(QKeySequence("Alt+C"));
    QCOMPARE(w.window->hotkeys, QList<int>{});
    w.press(QKeySequence("Ctrl+F5"));
    QCOMPARE(w.window->hotkeys, QList<int>{4105});
    // The other keys stay where they were.
    w.press(QKeySequence("PgUp"));
    QCOMPARE(w.window->hotkeys, QList<int>({4105, 4097}));
}

void TestShortcuts::unreadableAndAmbiguousKeys()
{
    // Save on Undo's key: Qt finds two shortcuts for Alt+O, and neither runs. A text Qt cannot
    // read gives no key at all.
    ShortcutWorld w("[Shortcut]\nSave=Alt+O\nPrev=Hyper+Nothing\n");
    QVERIFY(w.window->configurableShortcut("Prev")->key().isEmpty());
    w.press(QKeySequence("Alt+O"));
    w.press(QKeySequence("PgUp"));
    QCOMPARE(w.window->hotkeys, QList<int>{});
    w.press(QKeySequence("PgDown"));
    QCOMPARE(w.window->hotkeys, QList<int>{4098});
}

void TestShortcuts::calibrationProgramMissing()
{
    Platform::FakeProgramStarter starter;
    starter.failWith = "Could not start 'touchscreen_dashboard-0.4.7.exe': no such program.";
    ShortcutWorld w;
    MessageBoxAnswers answers({QMessageBox::Ok});
    w.press(QKeySequence("Alt+A"));
    QCOMPARE(starter.calls.size(), 1);
    // Nothing is shown to the user (the answers look for a box every 20 ms), and the board stays
    // usable.
    QVERIFY(KtTests::timersDueWithinFired(20));
    QCOMPARE(answers.texts, QStringList());
    w.press(QKeySequence("PgDown"));
    QCOMPARE(w.window->hotkeys, QList<int>{4098});
}

void TestShortcuts::functionShortcuts_data()
{
    QTest::addColumn<QByteArray>("optionIni");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("page");      // the current page after (of three, from page 1)
    QTest::addColumn<int>("penType");   // the board record's pen type after (from the eraser: -1 unchanged)
    QTest::newRow("Next by default") << QByteArray() << "Alt+Ctrl+N" << 2 << -1;
    QTest::newRow("Previous by default") << QByteArray() << "Alt+Ctrl+P" << 0 << -1;
    QTest::newRow("Highlighter by default") << QByteArray() << "Alt+Ctrl+Shift+H" << 1 << 1;
    QTest::newRow("Pen by default") << QByteArray() << "Alt+Ctrl+Shift+P" << 1 << 0;
    QTest::newRow("a key of no function") << QByteArray() << "Ctrl+Q" << 1 << -1;
    QTest::newRow("no text") << QByteArray() << "" << 1 << -1;
    QTest::newRow("Next moved") << QByteArray("[Shortcut]\nNext=F9\n") << "F9" << 2 << -1;
    QTest::newRow("Next's old key after the move") << QByteArray("[Shortcut]\nNext=F9\n") << "Alt+Ctrl+N" << 1 << -1;
    // A later function with the same key takes it: Previous comes after Pen.
    QTest::newRow("shared key goes to the later function")
        << QByteArray("[Shortcut]\nPen=F8\nPrevious=F8\n") << "F8" << 0 << -1;
    // An unreadable key is no key: neither an empty text nor the text itself runs it.
    QTest::newRow("unreadable key, no text") << QByteArray("[Shortcut]\nNext=Hyper+Nothing\n") << "" << 1 << -1;
    QTest::newRow("unreadable key, its text") << QByteArray("[Shortcut]\nNext=Hyper+Nothing\n") << "Hyper+Nothing" << 1 << -1;
}

void TestShortcuts::functionShortcuts()
{
    QFETCH(QByteArray, optionIni);
    QFETCH(QString, keyText);
    QFETCH(int, page);
    QFETCH(int, penType);
    const DrawingState saved = DrawingStateMgr::instance()->normal();
    auto restore = qScopeGuard([&] { DrawingStateMgr::instance()->normal() = saved; modalDialogOpen = false; });
    MainWindowWorld world;
    if (!optionIni.isNull())
        writeOptionIni(optionIni);
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
    navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    navigator->setCurrentPage(1);
    DrawingStateMgr::instance()->normal().currentTool = 9;
    DrawingStateMgr::instance()->normal().penType = 3;
    world.window->loadFunctionShortcutMap();
    // This dispatcher does not wait for modal dialogs.
    modalDialogOpen = true;

    world.window->processTavroSignals(keyText);

    QCOMPARE(navigator->currentPageIndex(), page);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, penType < 0 ? 3 : penType);
}

KT_TEST(TestShortcuts)
#include "TestShortcuts.moc"
