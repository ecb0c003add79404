// The screen tool programs over a lesson picture on an Xvfb screen, run once without and once with
// a compositing manager, driven by real pointer input: the magnifier's lens, the spotlight moved
// by a drag inside its spot, the curtain drawn back from the left and the scrolling caption with
// its text, its buttons on hover and its close button.
#include "KtTestCompositing.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "DrawingToolWorld.h"
#include "KtCurtainWidget.h"
#include "KtMagnifier.h"
#include "KtSpotLightWidget.h"
#include "KtSubtitleRoll.h"
#include "XTestScreen.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// The name of a screenshot of this run: "_composited" before the suffix with a compositing manager.
QString shotName(const QString& name)
{
    return KtTests::compositedRun() ? QString(name).replace(QLatin1String(".png"), QLatin1String("_composited.png"))
                                    : name;
}


void shootScreen(const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(kScreen).toImage();
    QVERIFY(!shot.isNull());
    Platform::saveScreenshot(shot, shotName(name));
}

// A page of a lesson: a title, a grid of coloured tiles and a sentence to read through the lens.
// It counts the presses that reach it: a tool over it must not let its own drags through.
class LessonPicture : public QWidget
{
public:
    LessonPicture() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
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
    void init();
    void magnifier();
    void spotlightMovedByADragInsideItsSpot();
    void curtainDrawnBack();
    void captionShowsItsTextAndItsButtons();

private:
    LessonPicture m_picture;
};

void TestScreenToolScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_screentools_screens_xvfb).");
    QVERIFY2(KtTests::compositingAsMeant(), "the compositing manager did not start or stop as this run needs");
    m_picture.setGeometry(kScreen);
    m_picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_picture));
    QVERIFY(KtTests::windowsSettled());
}

// The lesson has repainted what the last test's windows uncovered: a still picture of the screen
// taken now shows the lesson alone.
void TestScreenToolScreens::init()
{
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

// The spot follows a real drag that starts inside it, which never reaches the lesson; the lesson
// shows in the spot, black all around, with a compositing manager or without.
void TestScreenToolScreens::spotlightMovedByADragInsideItsSpot()
{
    DrawingToolWorld world(kScreen, kScreen);
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    KtSpotLightWidget window;
    window.fitToDesktop();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(KtTests::windowsSettled());
    const int pressesBefore = m_picture.presses;
    screen.drag(QPoint(960, 540), QPoint(760, 520));
    QTRY_COMPARE(window.hole().holeRect().center(), QPoint(759, 519));
    QCOMPARE(m_picture.presses, pressesBefore);
    QVERIFY(KtTests::windowsSettled());
    // A compositing manager draws the screen a moment after the window has been.
    QImage shot;
    const auto shown = [&shot] {
        shot = Platform::X11ScreenGrab().grab(kScreen).toImage();
        return shot.pixelColor(759, 521) == QColor(250, 248, 240) && shot.pixelColor(100, 1000) == QColor(Qt::black)
               && shot.pixelColor(1160, 540) == QColor(Qt::black);
    };
    QVERIFY2(QTest::qWaitFor(shown, KtTests::kWaitMs), "the lesson does not show in the spot alone");
    Platform::saveScreenshot(shot, shotName(QStringLiteral("spotlight.png")));

    // The button column stays on the screen with the spot at its top edge.
    screen.drag(QPoint(760, 520), QPoint(760, 0));
    QTRY_VERIFY(window.hole().holeRect().center().y() <= 0);
    QVERIFY(QRect(kScreen).contains(window.buttonPanel()->geometry()));
    QCOMPARE(m_picture.presses, pressesBefore);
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

namespace {

// The pixels of the band's inside that stand out from the band's own colour (its most common one):
// the text's.
int textPixels(const QImage& band)
{
    QHash<QRgb, int> colours;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            ++colours[band.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int text = 0;
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            const QRgb pixel = band.pixel(x, y);
            const int difference = qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background))
                                   + qAbs(qBlue(pixel) - qBlue(background));
            text += difference > 240;
        }
    }
    return text;
}

} // namespace

// The caption's text reads on its band over the lesson, with a compositing manager or without;
// pointing at the text brings the buttons, and its close button ends the program.
void TestScreenToolScreens::captionShowsItsTextAndItsButtons()
{
    DrawingToolWorld world(kScreen, kScreen);
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.moveTo(QPoint(960, 700));
    KtSubtitleRoll caption;
    caption.moveToScreenTopLeft();
    caption.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caption));
    QVERIFY(KtTests::windowsSettled());
    // Inside the band's frame, right of the emblem.
    const QRect inside(110, 24, 1800, 102);
    int pixels = 0;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     pixels = textPixels(Platform::X11ScreenGrab().grab(inside).toImage());
                     return pixels > 400;
                 },
                 KtTests::kWaitMs),
             qPrintable(QStringLiteral("%1 pixels of text on the band").arg(pixels)));

    const QLabel* text = caption.textLabel();
    screen.moveTo(text->mapToGlobal(text->rect().center()));
    QTRY_VERIFY(caption.closeButton()->isVisible());
    shootScreen(QStringLiteral("caption_over_lesson.png"));
    QToolButton* close = caption.closeButton();
    screen.click(close->mapToGlobal(close->rect().center()));
    QTRY_COMPARE(world.quits.count(), 1);
}

KT_TEST(TestScreenToolScreens)
#include "TestScreenToolScreens.moc"
