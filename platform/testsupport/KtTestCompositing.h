#pragma once
// Whether the X server of a screen test composes translucent windows: a test registered with
// kt_add_screen_test(... COMPOSITED) runs beside a compositing manager (KT_TEST_COMPOSITED=1),
// every other one without. A test that looks at what a translucent window shows waits first until
// the server is in the state its run is meant for: the manager takes the screen a moment after it
// starts. Needs KtPlatform (the window metrics), which the including test links.

#include "KtTestWaits.h"

#include "platform/WindowMetrics.h"

#include <QtGlobal>

namespace KtTests {

inline bool compositedRun()
{
    return qEnvironmentVariableIntValue("KT_TEST_COMPOSITED") == 1;
}

// True once a compositing manager runs exactly when this run is meant to have one.
[[nodiscard]] inline bool compositingAsMeant()
{
    return QTest::qWaitFor(
        [] { return Platform::windowMetrics().compositingManagerRunning() == compositedRun(); }, kWaitMs);
}

} // namespace KtTests
