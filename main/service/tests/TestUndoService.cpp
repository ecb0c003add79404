// The undo service: which board's undo stack each display mode reaches, and what it answers
// without one.
#include "testsupport/CoreFixtures.h"
#include "KtTestRegistry.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "service/UndoService.h"

#include "canvas/Board.h"
#include "canvas/IAction.h"
#include "canvas/UndoManager.h"

#include <QtTest>

#include <memory>

namespace {

// Counts its replays into the board's name ("main" or "desktop").
class CountingAction : public IAction
{
public:
    // The log is kept by reference and must outlive the undo stacks; both tests therefore declare
    // it before the windows that own the boards.
    CountingAction(QStringList& log, QString board) : m_log(log), m_board(std::move(board)) {}
    void redo() override { m_log.append("redo " + m_board); }
    void undo() override { m_log.append("undo " + m_board); }

private:
    QStringList& m_log;
    QString m_board;
};

} // namespace

class TestUndoService : public QObject
{
    Q_OBJECT

private slots:
    void displayModePicksTheBoard_data();
    void displayModePicksTheBoard();
    void withoutBoardsNothingHappens();
};

// The modes are plain numbers that the test casts to the enum. Only 1 leads to the main board; 0
// and 2 share the desktop one.
void TestUndoService::displayModePicksTheBoard_data()
{
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<QString>("board");
    QTest::newRow("1: main board") << 1 << "main";
    QTest::newRow("0: desktop board") << 0 << "desktop";
    QTest::newRow("2: the desktop board too") << 2 << "desktop";
}

// Both boards get an action of their own, so a call that reached the wrong stack, or both, would
// show by name in the log.
void TestUndoService::displayModePicksTheBoard()
{
    QFETCH(int, displayMode);
    QFETCH(QString, board);
    const auto mode = static_cast<Q_CANVAS_ENUM::SceneDisplayMode>(displayMode);
    QStringList log;
    FakeApplication app;
    RecordingMainWindow window(&app, log);
    KtDesktopMode_Two desktop(&app);
    app.mainWindow = &window;
    app.desktopMode = &desktop;
    UndoService service;
    service.setApplication(&app);
    // Called once both boards can be reached through the application; the last test shows what
    // happens when they cannot.
    service.initialize();

    QVERIFY(!service.canUndo(mode));
    QVERIFY(!service.canRedo(mode));
    service.undo(mode);   // an empty stack: nothing
    // Pushing only stores the action: the log compared below begins with the undo, not with a
    // redo.
    window.getBoard()->undoManager()->push(new CountingAction(log, "main"));
    desktop.board()->undoManager()->push(new CountingAction(log, "desktop"));
    QVERIFY(service.canUndo(mode));

    service.undo(mode);
    QVERIFY(service.canRedo(mode));
    service.redo(mode);
    // Exactly two entries, for example "undo desktop" and "redo desktop" for mode 2.
    QCOMPARE(log, (QStringList{"undo " + board, "redo " + board}));
}

void TestUndoService::withoutBoardsNothingHappens()
{
    QStringList log;
    FakeApplication app;
    RecordingMainWindow window(&app, log);
    // There is an action that could be undone, so the empty log at the end proves that no call
    // reached this board. The window is never assigned to the application.
    window.getBoard()->undoManager()->push(new CountingAction(log, "main"));
    UndoService service;

    // Not initialised yet, then initialised without a main window or desktop mode.
    for (int round = 0; round < 2; ++round) {
        service.undo(Q_CANVAS_ENUM::SceneDisplay_Main);
        service.redo(Q_CANVAS_ENUM::SceneDisplay_Desktop);
        QVERIFY(!service.canUndo(Q_CANVAS_ENUM::SceneDisplay_Main));
        QVERIFY(!service.canRedo(Q_CANVAS_ENUM::SceneDisplay_Desktop));
        // Comes at the end of the loop, so round 0 runs on a bare service and round 1 on an
        // initialised one whose application has neither window.
        service.setApplication(&app);
        service.initialize();
    }
    QVERIFY(log.isEmpty());
}

KT_TEST(TestUndoService)
#include "TestUndoService.moc"
