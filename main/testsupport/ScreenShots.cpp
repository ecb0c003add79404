/*
 * Grabs the area once the windows have settled and saves it under the name; a failed check returns
 * before saving.
 */
#include "testsupport/ScreenShots.h"

#include "KtTestScreen.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QtTest>

void shootScreenArea(const QRect& area, const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}
