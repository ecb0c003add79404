// The pen trays on the board: which tool a tray record gives the board after the records before it
// and with the tray switches of Option.ini, the window shortcuts that some trays type, the states
// in which records are dropped, and the other device-server events (touch-frame connection, the
// save key).
#include "pen/DrawingStateMgr.h"
#include "testsupport/BoardCommandWorld.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "pen/PenTrayConstants.h"
#include "core/SettingsFiles.h"

#include "OptionIni.h"

#include <QSettings>
#include <QShortcut>
#include <QtTest>

namespace {

namespace Tray = Vorin::Common::OptionIni;

// "211111" -> the record with black lifted and every other tool in the tray.
STPENSTATUSC record(const QString& digits)
{
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = digits.mid(slot, 1).toInt();
    return status;
}

// A board record that no tray record gives, so that "nothing changed" shows.
void setUntouchedTool()
{
    DrawingStateMgr::instance()->setToolNormal(5);
    DrawingStateMgr::instance()->setPenTypeNormal(1);
    DrawingStateMgr::instance()->setPenColorNormal(QColor(255, 0, 255));
    DrawingStateMgr::instance()->normal().eraserType = 0;
}

void switchOff(const QStringList& keys)
{
    QSettings options(SettingsFiles::optionSettingsPath(), QSettings::IniFormat);
    for (const QString& key : keys)
        options.setValue(key, false);
}

} // namespace

class TestPenTray : public QObject
{
    Q_OBJECT

private slots:
    void trayRules_data();
    void trayRules();
    void drawingColourOfTheSettings_data();
    void drawingColourOfTheSettings();
    void heldRecordsAreDropped_data();
    void heldRecordsAreDropped();
    void windowShortcuts();
    void touchFrameConnection();
    void saveKey_data();
    void saveKey();
};

void TestPenTray::trayRules_data()
{
    QTest::addColumn<QString>("records");   // tray records in order, each six slot states
    QTest::addColumn<QStringList>("off");   // the tray switches set false in Option.ini
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penType");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("eraser");

    const QColor untouched(255, 0, 255);
    const QColor drawing = BoardCommandWorld::drawingColour();
    const QStringList none;
    const QStringList allOff = {Tray::kPenBlackKey, Tray::kPenRedKey, Tray::kPenGreenKey,
                                Tray::kPenBlueKey, Tray::kEraserKey, Tray::kPointerKey};
    QTest::newRow("all in the tray: the default pen in the drawing colour")
        << "111111" << none << 0 << 7 << 0 << drawing << 0;
    QTest::newRow("all in the tray, whatever the switches") << "111111" << allOff << 0 << 7 << 0 << drawing << 0;
    QTest::newRow("black lifted") << "211111" << none << 1 << 7 << 0 << QColor(0, 0, 0) << 0;
    QTest::newRow("red lifted") << "121111" << none << 2 << 7 << 0 << QColor(255, 0, 0) << 0;
    QTest::newRow("green lifted") << "112111" << none << 3 << 7 << 0 << QColor(0, 255, 0) << 0;
    QTest::newRow("blue lifted") << "111211" << none << 4 << 7 << 0 << QColor(0, 0, 255) << 0;
    QTest::newRow("eraser lifted: the object eraser") << "111121" << none << 5 << 9 << 1 << untouched << 1;
    QTest::newRow("pointer lifted: the laser pen in its own colour")
        << "111112" << none << 6 << 7 << 3 << untouched << 0;
    QTest::newRow("two lifted at once: the first in tray order") << "112121" << none << 3 << 7 << 0
                                                                << QColor(0, 255, 0) << 0;
    QTest::newRow("black kept while blue is lifted too") << "211111 211211" << none << 1 << 7 << 0
                                                         << QColor(0, 0, 0) << 0;
    QTest::newRow("blue once black is back") << "211111 211211 111211" << none << 4 << 7 << 0
                                             << QColor(0, 0, 255) << 0;
    QTest::newRow("all back after a pen") << "211111 111111" << none << 0 << 7 << 0 << drawing << 0;
    QTest::newRow("red switched off: nothing changes") << "121111" << QStringList{Tray::kPenRedKey} << 0 << 5
                                                       << 1 << untouched << 0;
    QTest::newRow("switched-off slot keeps the slot in use")
        << "211111 112111" << QStringList{Tray::kPenGreenKey} << 1 << 7 << 0 << QColor(0, 0, 0) << 0;
    QTest::newRow("switched off first, the next lifted one is not taken instead")
        << "221111" << QStringList{Tray::kPenBlackKey} << 0 << 5 << 1 << untouched << 0;
    QTest::newRow("no information: nothing changes") << "000000" << none << 0 << 5 << 1 << untouched << 0;
    QTest::newRow("pens back but no news of the pointer: nothing changes")
        << "211111 111110" << none << 1 << 7 << 0 << QColor(0, 0, 0) << 0;
}

void TestPenTray::trayRules()
{
    QFETCH(QString, records);
    QFETCH(QStringList, off);
    QFETCH(int, slot);
    QFETCH(int, tool);
    QFETCH(int, penType);
    QFETCH(QColor, colour);
    QFETCH(int, eraser);

    BoardCommandWorld w;
    w.start();
    switchOff(off);
    setUntouchedTool();
    for (const QString& digits : records.split(' '))
        w.window->on_handlePenStatusChanged_slot(false, record(digits));

    QCOMPARE(w.window->currentPenTraySlot(), slot);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, tool);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, penType);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), colour);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserType, eraser);
}

void TestPenTray::drawingColourOfTheSettings_data()
{
    QTest::addColumn<QVariant>("stored");  // invalid: no key
    QTest::addColumn<QColor>("colour");
    QTest::newRow("a colour name") << QVariant(QStringLiteral("#00ff7f")) << QColor(0, 255, 127);
    QTest::newRow("a stored colour") << QVariant(QColor(10, 20, 30)) << QColor(10, 20, 30);
    QTest::newRow("missing: black") << QVariant() << QColor(0, 0, 0);
    QTest::newRow("no colour: black, not an invalid pen") << QVariant(QStringLiteral("chalk")) << QColor(0, 0, 0);
}

void TestPenTray::drawingColourOfTheSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, colour);
    BoardCommandWorld w;
    w.start();
    w.world.advance->remove(QStringLiteral("Colors/DrawingColor"));
    if (stored.isValid())
        w.world.advance->setValue(QStringLiteral("Colors/DrawingColor"), stored);
    // The settings dialog holds the colour it read; it reads the file again as the window does.
    w.window->getOptionsWidget()->readAdvanceConfig();
    setUntouchedTool();
    w.window->on_handlePenStatusChanged_slot(false, record("111111"));
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), colour);
}

void TestPenTray::heldRecordsAreDropped_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("page play") << "page play";
    QTest::newRow("page overview open") << "overview";
    QTest::newRow("board touched") << "touched";
    QTest::newRow("split-screen drawing") << "split";
    QTest::newRow("presentation import") << "import";
    QTest::newRow("window hidden") << "hidden";
}

void TestPenTray::heldRecordsAreDropped()
{
    QFETCH(QString, state);
    BoardCommandWorld w;
    w.start();
    setUntouchedTool();
    if (!w.hold(state))
        QSKIP("split-screen drawing cannot be started in this build");
    // Page play draws in its own colour; the record must leave whatever pen the state has.
    const QColor held = DrawingStateMgr::instance()->normal().pen.color();
    w.window->on_handlePenStatusChangedfromServer_slot(false, record("211111"));
    // Dropped, not kept: once the touch ends the lifted pen still has done nothing.
    w.window->getBoard()->boardState()->m_bTouchingBoard = false;
    // Nothing the window posted or set a short timer for brings the record back.
    QVERIFY(KtTests::timersDueWithinFired(20));
    QCOMPARE(w.window->currentPenTraySlot(), 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, 5);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), held);
}

void TestPenTray::windowShortcuts()
{
    BoardCommandWorld w;
    w.start();
    QList<QKeySequence> keys;
    for (QShortcut* shortcut : w.window->findChildren<QShortcut*>()) {
        if (shortcut->context() == Qt::WindowShortcut)
            keys.append(shortcut->key());
    }
    for (const char* key : {PenTray::kEraserDownShortcut, PenTray::kEraserUpShortcut, PenTray::kLaserDownShortcut,
                            PenTray::kLaserUpShortcut, PenTray::kSplitScreenShortcut})
        QVERIFY2(keys.contains(QKeySequence(QLatin1String(key))), key);

    setUntouchedTool();
    // The eraser lifted out of an otherwise full tray: the eraser.
    QTest::keySequence(w.window, QKeySequence(QLatin1String(PenTray::kEraserUpShortcut)));
    QCOMPARE(w.window->currentPenTraySlot(), 5);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, 9);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserType, 1);
    // The pointer lifted while the eraser is in use: the eraser stays.
    QTest::keySequence(w.window, QKeySequence(QLatin1String(PenTray::kLaserUpShortcut)));
    QCOMPARE(w.window->currentPenTraySlot(), 5);
    // The eraser back: the pointer, still lifted, takes over.
    QTest::keySequence(w.window, QKeySequence(QLatin1String(PenTray::kEraserDownShortcut)));
    QCOMPARE(w.window->currentPenTraySlot(), 6);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, 3);
    // Everything back: the default pen.
    QTest::keySequence(w.window, QKeySequence(QLatin1String(PenTray::kLaserDownShortcut)));
    QCOMPARE(w.window->currentPenTraySlot(), 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, 7);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), BoardCommandWorld::drawingColour());
}

void TestPenTray::touchFrameConnection()
{
    BoardCommandWorld w;
    w.start();
    BoardState* state = w.window->getBoard()->boardState();
    // A frame that goes away mid-touch must not leave the pen commands blocked.
    for (bool fourPoint : {false, true}) {
        state->m_bTouchingBoard = true;
        QVERIFY(w.window->isBlockTavroSignal());
        if (fourPoint)
            w.window->on_handleIWB4PtConnectionChanged_slot(false);
        else
            w.window->on_handleIWBConnectionChanged_slot(false);
        QVERIFY(!state->m_bTouchingBoard);
        QVERIFY(!w.window->isBlockTavroSignal());
    }
    w.window->on_handleIWB4PtConnectionChanged_slot(true);
    QCOMPARE(int(state->m_cTouchFrameType), 0);
    w.window->on_handleIWBConnectionChanged_slot(true);
    QCOMPARE(int(state->m_cTouchFrameType), 1);
}

void TestPenTray::saveKey_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("saves");
    QTest::newRow("shown and free") << "" << 1;
    QTest::newRow("window hidden") << "hidden" << 0;
    QTest::newRow("board touched") << "touched" << 0;
    QTest::newRow("presentation import") << "import" << 0;
}

void TestPenTray::saveKey()
{
    QFETCH(QString, state);
    QFETCH(int, saves);
    BoardCommandWorld w;
    w.start();
    w.hold(state);
    // A new document: the save asks for a path, and the dialog is answered "cancel".
    w.window->on_handleSaveSignal_slot();
    QCOMPARE(w.window->dialogRuns, saves);
}

KT_TEST(TestPenTray)
#include "TestPenTray.moc"
