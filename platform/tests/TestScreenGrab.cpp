// The desktop picture: the X11 grabber reads what a window shows on the X server, the fake makes up
// a desktop whose pixels tell where they came from.
#include "platform/FakeScreenGrab.h"
#include "platform/ScreenGrab.h"
#include "platform/X11ScreenGrab.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

// The X11 case compares pixels of a real window with the bare desktop beside it. The fake's cases
// need no display contents, because the colour of each pixel can be worked out from its screen
// position.
class TestScreenGrab : public QObject
{
    Q_OBJECT

private slots:
    void x11GrabReadsAWindowOnTheScreen();
    void x11GrabOfAnEmptyRectangleIsNull();
    void fakeTellsWhereEachPixelCameFrom();
};

void TestScreenGrab::x11GrabReadsAWindowOnTheScreen()
{
    // Under another Qt platform plugin the window would not exist on an X server, so there would
    // be nothing for the grabber to read.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server (the program runs under Xvfb).");
    // Without a frame or a window manager nothing may move, resize or decorate the window, so the
    // geometry set below is its exact place on the screen.
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 40, 90));
    window.setPalette(palette);
    window.setGeometry(150, 120, 80, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));

    Platform::X11ScreenGrab grabber;
    // A rectangle half over the window: its left part is the window, the rest the bare desktop.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        // The window covers x 150 to 229 and y 120 to 179, so the grab from x 190 holds 40 columns
        // of it. Pixel (5, 5) is screen point (195, 135), inside; pixel (70, 5) is (260, 135),
        // outside. The grab is repeated until it matches, since an exposed window may not be
        // painted yet.
        const QImage shot = grabber.grab(QRect(190, 130, 80, 20)).toImage();
        return shot.size() == QSize(80, 20) && QColor(shot.pixel(5, 5)) == QColor(200, 40, 90)
               && QColor(shot.pixel(70, 5)) != QColor(200, 40, 90);
    }(), 10000);
}

void TestScreenGrab::x11GrabOfAnEmptyRectangleIsNull()
{
    Platform::X11ScreenGrab grabber;
    QVERIFY(grabber.grab(QRect()).isNull());
    QVERIFY(grabber.grab(QRect(10, 10, 0, 5)).isNull());
}

void TestScreenGrab::fakeTellsWhereEachPixelCameFrom()
{
    Platform::IScreenGrab* before = &Platform::screenGrab();
    {
        Platform::FakeScreenGrab fake(7);
        QCOMPARE(&Platform::screenGrab(), static_cast<Platform::IScreenGrab*>(&fake));
        const QImage shot = Platform::screenGrab().grab(QRect(2000, 300, 10, 4)).toImage();
        QCOMPARE(shot.size(), QSize(10, 4));
        // The position gives red and green modulo 256 and the constructor's number gives blue:
        // 2000 % 256 = 208 and 300 % 256 = 44, so the colour is (208, 44, 7).
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(2000 % 256, 300 % 256, 7));
        // The last pixel of the 10 by 4 picture lies at 2000 + 9, 300 + 3.
        QCOMPARE(QColor(shot.pixel(9, 3)), fake.colourAt(QPoint(2009, 303)));
        QCOMPARE(fake.requests, QList<QRect>{QRect(2000, 300, 10, 4)});
        fake.available = false;
        QVERIFY(Platform::screenGrab().grab(QRect(0, 0, 5, 5)).isNull());
    }
    // The inner block has destroyed the fake, and the very same grabber object as before must
    // answer again.
    QCOMPARE(&Platform::screenGrab(), before);
}

KT_TEST(TestScreenGrab)
#include "TestScreenGrab.moc"
