#include "KtTestRegistry.h"

#include "canvas/IAction.h"
#include "canvas/UndoManager.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// An action that writes "u<n>" or "r<n>" into a shared log and counts the live actions.
class LoggingAction : public IAction
{
public:
    LoggingAction(int number, QStringList* log, int* alive)
        : m_number(number), m_log(log), m_alive(alive)
    {
        ++*m_alive;
    }
    ~LoggingAction() override { --*m_alive; }
    void redo() override { *m_log << QStringLiteral("r%1").arg(m_number); }
    void undo() override { *m_log << QStringLiteral("u%1").arg(m_number); }

private:
    int m_number;
    QStringList* m_log;
    int* m_alive;
};

// An action whose undo (and redo) runs a piece of code (to call back into the manager).
class CallbackAction : public IAction
{
public:
    explicit CallbackAction(std::function<void()> onUndo, int* alive = nullptr, std::function<void()> onRedo = {})
        : m_onUndo(std::move(onUndo)), m_onRedo(std::move(onRedo)), m_alive(alive)
    {
        if (m_alive)
            ++*m_alive;
    }
    ~CallbackAction() override
    {
        if (m_alive)
            --*m_alive;
    }
    void redo() override
    {
        if (m_onRedo)
            m_onRedo();
    }
    void undo() override { m_onUndo(); }

private:
    std::function<void()> m_onUndo;
    std::function<void()> m_onRedo;
    int* m_alive;
};

} // namespace

class TestUndoManager : public QObject
{
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void pushDuringUndoIsDropped();
    void clearDuringUndoWaitsForTheReplay();
    void clearDuringRedoEndsTheReplay();
    void undoDuringUndoIsIgnored();
    void withdrawOnlyTheNewestStep();
};

// A script is a list of steps: p push, n push null, u / r undo / redo one step, U<k> / R<k> k
// steps, c clear. Actions are numbered in push order.
void TestUndoManager::script_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<int>("announcements");
    QTest::addColumn<int>("alive");

    QTest::newRow("fresh manager") << "" << "" << false << false << 0 << 0;
    QTest::newRow("push does not run the action") << "p" << "" << true << false << 1 << 1;
    QTest::newRow("undo then redo") << "p u r" << "u1 r1" << true << false << 3 << 1;
    QTest::newRow("undo two steps, newest first") << "p p U2" << "u2 u1" << false << true << 3 << 2;
    QTest::newRow("redo two steps, oldest first") << "p p U2 R2" << "u2 u1 r1 r2" << true << false << 4 << 2;
    QTest::newRow("new push drops the redo branch") << "p p u p" << "u2" << true << false << 4 << 2;
    QTest::newRow("dropped branch is not redone") << "p p U2 p r" << "u2 u1" << true << false << 4 << 1;
    QTest::newRow("undo on an empty stack") << "u" << "" << false << false << 0 << 0;
    QTest::newRow("redo with nothing undone") << "p r" << "" << true << false << 1 << 1;
    QTest::newRow("more steps than actions") << "p U5 R5" << "u1 r1" << true << false << 3 << 1;
    QTest::newRow("zero steps") << "p U0" << "" << true << false << 1 << 1;
    QTest::newRow("null push is ignored") << "n" << "" << false << false << 0 << 0;
    QTest::newRow("clear deletes everything") << "p p u c" << "u2" << false << false << 4 << 0;
    QTest::newRow("clear of an empty stack") << "c" << "" << false << false << 0 << 0;
}

void TestUndoManager::script()
{
    QFETCH(QString, script);
    QFETCH(QString, calls);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    QFETCH(int, announcements);
    QFETCH(int, alive);

    QStringList log;
    int liveActions = 0;
    int pushed = 0;
    {
        UndoManager manager;
        QSignalSpy changes(&manager, SIGNAL(undoRedoEnableChange()));
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int count = step.size() > 1 ? step.mid(1).toInt() : 1;
            switch (step.at(0).toLatin1()) {
            case 'p': manager.push(new LoggingAction(++pushed, &log, &liveActions)); break;
            case 'n': manager.push(nullptr); break;
            case 'u': case 'U': manager.undo(count); break;
            case 'r': case 'R': manager.redo(count); break;
            case 'c': manager.clear(); break;
            default: QFAIL("unknown step");
            }
        }
        QCOMPARE(log.join(QLatin1Char(' ')), calls);
        QCOMPARE(manager.canUndo(), canUndo);
        QCOMPARE(manager.canRedo(), canRedo);
        QCOMPARE(changes.count(), announcements);
        QCOMPARE(liveActions, alive);
    }
    QCOMPARE(liveActions, 0);  // the manager deletes what it owns
}

void TestUndoManager::pushDuringUndoIsDropped()
{
    UndoManager manager;
    int alive = 0;
    manager.push(new CallbackAction([&] { manager.push(new CallbackAction([] {}, &alive)); }));
    manager.undo(1);
    QCOMPARE(alive, 0);  // deleted at once, not leaked
    QVERIFY(!manager.canUndo());
    QVERIFY(manager.canRedo());
}

void TestUndoManager::clearDuringUndoWaitsForTheReplay()
{
    // A page action whose undo removes a slide clears the stack while it is itself running. The
    // replay stops there: the older step may point into the removed slide.
    UndoManager manager;
    int alive = 0;
    QStringList log;
    manager.push(new LoggingAction(1, &log, &alive));
    manager.push(new CallbackAction([&] { manager.clear(); log << QStringLiteral("still here"); }, &alive));
    QSignalSpy changes(&manager, SIGNAL(undoRedoEnableChange()));
    manager.undo(2);
    QCOMPARE(log, QStringList({QStringLiteral("still here")}));
    QCOMPARE(alive, 0);
    QVERIFY(!manager.canUndo());
    QVERIFY(!manager.canRedo());
    QCOMPARE(changes.count(), 1);
}

void TestUndoManager::clearDuringRedoEndsTheReplay()
{
    UndoManager manager;
    int alive = 0;
    QStringList log;
    manager.push(new CallbackAction([] {}, &alive, [&] { manager.clear(); log << QStringLiteral("cleared"); }));
    manager.push(new LoggingAction(2, &log, &alive));
    manager.undo(2);
    log.clear();
    manager.redo(2);
    QCOMPARE(log, QStringList({QStringLiteral("cleared")}));
    QCOMPARE(alive, 0);
    QVERIFY(!manager.canUndo());
    QVERIFY(!manager.canRedo());
}

void TestUndoManager::undoDuringUndoIsIgnored()
{
    UndoManager manager;
    QStringList log;
    int alive = 0;
    manager.push(new LoggingAction(1, &log, &alive));
    manager.push(new CallbackAction([&] { manager.undo(1); }));
    manager.undo(1);
    QVERIFY(log.isEmpty());
    QVERIFY(manager.canUndo());
}

void TestUndoManager::withdrawOnlyTheNewestStep()
{
    QStringList log;
    int alive = 0;
    UndoManager manager;
    auto* first = new LoggingAction(1, &log, &alive);
    auto* second = new LoggingAction(2, &log, &alive);
    manager.push(first);
    manager.push(second);
    QSignalSpy announced(&manager, &UndoManager::undoRedoEnableChange);

    // Not the newest, or nothing given: nothing happens.
    QVERIFY(!manager.withdrawNewest(first));
    QVERIFY(!manager.withdrawNewest(nullptr));
    QVERIFY(log.isEmpty());
    // The newest is undone and forgotten: no redo brings it back.
    QVERIFY(manager.withdrawNewest(second));
    QCOMPARE(log, QStringList{QStringLiteral("u2")});
    QCOMPARE(alive, 1);
    QVERIFY(manager.canUndo());
    QVERIFY(!manager.canRedo());
    QCOMPARE(announced.size(), 1);
    // With a step waiting to be redone the newest done step is not withdrawn.
    auto* third = new LoggingAction(3, &log, &alive);
    manager.push(third);
    manager.undo(1);
    QVERIFY(!manager.withdrawNewest(first));
    QVERIFY(manager.canRedo());
    QCOMPARE(alive, 2);
}

KT_TEST(TestUndoManager)

#include "TestUndoManager.moc"
