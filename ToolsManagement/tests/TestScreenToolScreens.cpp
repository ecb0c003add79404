// Pictures of the screen tool programs over a lesson picture, taken from an Xvfb screen (which runs
// no compositing manager): the magnifier's lens over it, the spotlight with its spot, and the
// curtain drawn back from the left.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "DrawingToolWorld.h"
#include "KtCurtainWidget.h"
#include "KtMagnifier.h"
#include "KtSpotLightWidget.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QPainter>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

void shootScreen(const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(kScreen).toImage();
    QVERIFY(!shot.isNull());
    Platform::saveScreenshot(shot, name);
}

QColor screenPixel(const QPoint& point)
{
    return Platform::X11ScreenGrab().grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// A page of a lesson: a title, a grid of coloured tiles and a sentence to read through the lens.
class LessonPicture : public QWidget
{
public:
    LessonPicture() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(250, 248, 240));
        painter.setPen(QColor(40, 60, 120));
        QFont title(QStringLiteral("Arial"), 40, QFont::Bold);
        painter.setFont(title);
        painter.drawText(QRect(0, 140, width(), 80), Qt::AlignHCenter, QStringLiteral("The planets of our sun"));
        const QColor colours[] = {QColor(232, 170, 60), QColor(86, 156, 214), QColor(120, 190, 90), QColor(214, 90, 86)};
        for (int i = 0; i < 8; ++i) {
            painter.setBrush(colours[i % 4]);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(220 + i * 210, 520), 40 + (i % 3) * 25, 40 + (i % 3) * 25);
        }
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("Arial"), 18));
        painter.drawText(QRect(0, 760, width(), 60), Qt::AlignHCenter,
                         QStringLiteral("Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus and Neptune"));
    }
};

} // namespace

class TestScreenToolScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void magnifier();
    void spotlight();
    void curtainDrawnBack();

private:
    LessonPicture m_picture;
};

void TestScreenToolScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_screentools_screens_xvfb).");
    m_picture.setGeometry(kScreen);
    m_picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_picture));
    QVERIFY(KtTests::windowsSettled());
}

void TestScreenToolScreens::magnifier()
{
    DrawingToolWorld world(kScreen, kScreen);
    KtMagnifier window;
    window.initMagnifier();
    window.setGeometry(window.capturedScreen());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The lens over the sentence at the bottom.
    sendMouse(window, QEvent::MouseButtonPress, QPoint(960, 540));
    sendMouse(window, QEvent::MouseMove, QPoint(760, 790), Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(760, 790));
    shootScreen(QStringLiteral("magnifier_over_lesson.png"));
}

void TestScreenToolScreens::spotlight()
{
    DrawingToolWorld world(kScreen, kScreen);
    KtSpotLightWidget window;
    window.fitToDesktop();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    sendMouse(window, QEvent::MouseButtonPress, QPoint(900, 500));
    sendMouse(window, QEvent::MouseMove, QPoint(700, 480), Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(700, 480));
    // Through the mask the desktop shows in the spot, once it has followed the pointer; around it
    // all is black.
    QTRY_COMPARE(screenPixel(QPoint(759, 521)), QColor(250, 248, 240));
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(kScreen).toImage();
    QCOMPARE(shot.pixelColor(759, 521), QColor(250, 248, 240));
    QCOMPARE(shot.pixelColor(100, 1000), QColor(Qt::black));
    Platform::saveScreenshot(shot, QStringLiteral("spotlight.png"));
}

void TestScreenToolScreens::curtainDrawnBack()
{
    DrawingToolWorld world(kScreen, kScreen);
    KtCurtainWidget window;
    window.startPlacement();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    sendMouse(window, QEvent::MouseButtonPress, QPoint(30, 540));
    sendMouse(window, QEvent::MouseMove, QPoint(730, 540), Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(30, 540));
    QTRY_COMPARE(window.geometry(), QRect(700, 0, 1220, 1080));
    shootScreen(QStringLiteral("curtain_drawn_back.png"));
}

KT_TEST(TestScreenToolScreens)
#include "TestScreenToolScreens.moc"
