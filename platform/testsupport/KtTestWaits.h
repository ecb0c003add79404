#pragma once
// How long the test helpers wait for the state a test checks, and how a test proves that a timer
// never fires. Generous, so that a loaded, slow or sanitised run still passes; a wait ends as soon
// as its state holds, so a fast run never waits it out.

#include <QObject>
#include <QTest>
#include <QTimer>

// Qt's own QTRY_ macros give up after 5 s; every test of this project waits kWaitMs instead. Qt
// Test's header defines them once (it is guarded), so these stay, whatever it includes later.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), KtTests::kWaitMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), KtTests::kWaitMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, KtTests::kWaitMs)

namespace KtTests {

inline constexpr int kWaitMs = 10000;

// Runs the event loop until a timer started now for `ms`, and the 5 % a coarse timer may come
// late, has fired. A thread's timers fire in the order they fall due, also when the machine is
// too loaded to keep time, so by then every timer of this thread due within `ms` of now has fired:
// a test that proves that such a timer of the code under test never fires waits for this. False
// when the event loop did not get there.
inline bool timersDueWithinFired(int ms)
{
    QTimer later;
    later.setTimerType(Qt::PreciseTimer);
    later.setSingleShot(true);
    bool fired = false;
    QObject::connect(&later, &QTimer::timeout, &later, [&fired] { fired = true; });
    later.start(ms + ms / 20 + 1);
    return QTest::qWaitFor([&fired] { return fired; }, ms + kWaitMs);
}

} // namespace KtTests
