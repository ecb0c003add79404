#include "testsupport/ScreenShots.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QtTest>

void shootScreenArea(const QRect& area, const QString& name)
{
    // The window manager-less server still needs a moment to paint what was shown.
    QTest::qWait(400);
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}
