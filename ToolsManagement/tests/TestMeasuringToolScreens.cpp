// The measuring tool programs over a stand-in of the board's page on an Xvfb screen, run once
// without and once with a compositing manager: what the screen shows of the straight ruler with a
// stroke drawn along it by real pointer input, the turned triangle ruler and the compasses each with
// a stroke previewed on the overlay, the protractor measuring an angle, and the calculator; and
// that the page shows around each of them.
#include "KtTestCompositing.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "DrawingToolWorld.h"
#include "KtBackGroundWidget.h"
#include "KtCalculator.h"
#include "KtCalculatorButton.h"
#include "KtCompasses.h"
#include "KtControlButton.h"
#include "KtProtractorWidget.h"
#include "KtRulerWidget.h"
#include "KtTriangleWidget.h"
#include "XTestScreen.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// What the screen shows of `area` once the windows have settled and `shows` holds of it (a
// compositing manager draws the screen a moment after the windows have), saved under `name`
// ("_composited" before the suffix in a run with a compositing manager); the last picture taken
// when `shows` did not come to hold, which the test's own check then fails on.
QImage shoot(const QList<QWidget*>& windows, const QString& name, const QRect& area = kScreen,
             const std::function<bool(const QImage&)>& shows = {})
{
    for (QWidget* window : windows) {
        if (!QTest::qWaitForWindowExposed(window, 10000))
            return QImage();
    }
    // What the windows still have to lay out or update is done before they are drawn.
    if (!KtTests::windowsSettled())
        return QImage();
    QImage shot;
    (void)QTest::qWaitFor(
        [&] {
            shot = Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            return !shows || shows(shot);
        },
        KtTests::kWaitMs);
    Platform::saveScreenshot(
        shot, KtTests::compositedRun() ? QString(name).replace(QLatin1String(".png"), QLatin1String("_composited.png"))
                                       : name);
    return shot;
}

// The page shows where no tool lies: its white corner and its dark toolbar strip.
bool pageShows(const QImage& shot)
{
    return shot.pixel(10, 10) == qRgb(255, 255, 255) && shot.pixel(10, shot.height() - 20) == qRgb(52, 58, 64);
}

// The pixels of `colour` (within a small difference, for the edges' antialiasing) in `area`.
int pixelsOf(const QImage& shot, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            count += qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                         + qAbs(pixel.blue() - colour.blue())
                     < 40;
        }
    }
    return count;
}

// A white board page with a faint grid and the board's toolbar strip along the bottom.
class BoardPage : public QWidget
{
public:
    BoardPage() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(228, 234, 240));
        for (int x = 0; x < width(); x += 40)
            painter.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 40)
            painter.drawLine(0, y, width(), y);
        painter.fillRect(QRect(0, height() - 64, width(), 64), QColor(52, 58, 64));
        painter.setPen(QPen(QColor(30, 90, 200), 4));
        painter.drawText(QRect(80, 60, 800, 60), Qt::AlignLeft, QStringLiteral("Lesson 4: angles and circles"));
    }
};

void turnHandle(KtControlButton& handle, const QPointF& about, double degrees)
{
    const QPoint middle(handle.width() / 2, handle.height() / 2);
    QLineF arm(about, QPointF(handle.mapToParent(middle)));
    sendMouse(handle, QEvent::MouseButtonPress, middle);
    for (double turned = 5; turned <= degrees; turned += 5) {
        QLineF line = arm;
        line.setAngle(arm.angle() + turned);
        sendMouse(handle, QEvent::MouseMove, handle.mapFromParent(line.p2().toPoint()), Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(handle, QEvent::MouseButtonRelease, middle);
}

} // namespace

class TestMeasuringToolScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ruler();
    void triangle();
    void protractor();
    void compasses();
    void calculator();

private:
    BoardPage m_page;
};

void TestMeasuringToolScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QVERIFY2(KtTests::compositingAsMeant(), "the compositing manager did not start or stop as this run needs");
    m_page.setGeometry(kScreen);
    m_page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_page, KtTests::kWaitMs));
}

// The page has repainted what the last test's windows uncovered.
void TestMeasuringToolScreens::init()
{
    QVERIFY(KtTests::windowsSettled());
}

// A real drag along the ruler's top edge: the page shows around the ruler while the preview runs
// along the edge, and the line goes to the board when the pointer is let go.
void TestMeasuringToolScreens::ruler()
{
    DrawingToolWorld world;
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    KtRulerWidget ruler;
    ruler.resetRuler();
    ruler.show();
    ruler.overlay()->setColor(QColor(20, 60, 200));
    ruler.overlay()->setPenWidth(4);
    QVERIFY(world.linked());
    QVERIFY(KtTests::windowsSettled());
    // The bar lies at 735, 472 (450 x 96); the line runs 3 px above its top edge.
    screen.moveTo(QPoint(760, 480));
    screen.press();
    for (int x = 800; x <= 1160; x += 40)
        screen.moveTo(QPoint(x, 480));
    QTRY_VERIFY(ruler.overlay()->currentLine().x2() >= 1159);
    const auto previewed = [](const QImage& shot) {
        return pixelsOf(shot, QRect(800, 464, 320, 6), QColor(20, 60, 200)) > 300;
    };
    const auto clear = [](const QImage& shot) { return pageShows(shot) && shot.pixel(610, 530) == qRgb(255, 255, 255); };
    const QImage shot = shoot({ruler.overlay(), &ruler}, QStringLiteral("ruler_preview.png"), kScreen,
                              [&](const QImage& shot) { return previewed(shot) && clear(shot); });
    QVERIFY(!shot.isNull());
    QVERIFY2(clear(shot), "the ruler hides the page around it");
    QVERIFY2(previewed(shot), "no preview along the edge");
    screen.release();
    const QByteArrayList sent = world.sent(1);
    QVERIFY2(!sent.isEmpty() && sent.last().startsWith("3;"), sent.join(" | ").constData());
}

void TestMeasuringToolScreens::triangle()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    triangle.show();
    turnHandle(*triangle.rotateHandle(), triangle.transform().map(triangle.pivotPoint()), 20);
    triangle.overlay()->setColor(QColor(200, 30, 30));
    const QPointF pivot = triangle.pivotPoint();
    const QPoint from = triangle.transform().map(pivot + QPointF(20, 20)).toPoint();
    const QPoint to = triangle.transform().map(pivot + QPointF(700, 20)).toPoint();
    sendMouse(triangle, QEvent::MouseMove, from, Qt::NoButton);
    sendMouse(triangle, QEvent::MouseButtonPress, from);
    sendMouse(triangle, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    const QImage shot = shoot({triangle.overlay(), &triangle}, QStringLiteral("triangle_preview.png"), kScreen, pageShows);
    QVERIFY(!shot.isNull());
    QVERIFY2(pageShows(shot), "the triangle hides the page around it");
}

void TestMeasuringToolScreens::protractor()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    protractor.show();
    turnHandle(*protractor.armHandle(), protractor.centre(), 60);
    // The half disc is drawn.
    const QPoint inside = protractor.centre() - QPoint(0, 100);
    const auto drawn = [inside](const QImage& shot) { return shot.pixel(inside) != qRgb(255, 255, 255); };
    const QImage shot = shoot({&protractor}, QStringLiteral("protractor_angle.png"), kScreen,
                              [&](const QImage& shot) { return drawn(shot) && pageShows(shot); });
    QVERIFY(!shot.isNull());
    QVERIFY2(pageShows(shot), "the protractor hides the page around it");
    QVERIFY2(drawn(shot), "no protractor on the screen");
}

void TestMeasuringToolScreens::compasses()
{
    DrawingToolWorld world;
    KtCompasses compasses;
    compasses.resetGeometry();
    compasses.show();
    compasses.setPenColor(QColor(0, 140, 60));
    // Opened to 240 pixels, then the pencil turned by 120 degrees without letting go.
    const QPointF pivot = compasses.pivot();
    sendMouse(compasses, QEvent::MouseButtonPress, (pivot + QPointF(15, -150)).toPoint());
    sendMouse(compasses, QEvent::MouseMove, (pivot + QPointF(255, -150)).toPoint(), Qt::NoButton, Qt::LeftButton);
    sendMouse(compasses, QEvent::MouseButtonRelease, (pivot + QPointF(255, -150)).toPoint());
    const double theta = qDegreesToRadians(compasses.halfAngle());
    const QPointF pencil = compasses.penTip() - 30 * QPointF(std::sin(theta), std::cos(theta))
                           + 15 * QPointF(std::cos(theta), -std::sin(theta));
    QLineF arm(pivot, pencil);
    sendMouse(compasses, QEvent::MouseButtonPress, pencil.toPoint());
    for (int turned = 10; turned <= 120; turned += 10) {
        QLineF line = arm;
        line.setAngle(arm.angle() + turned);
        sendMouse(compasses, QEvent::MouseMove, line.p2().toPoint(), Qt::NoButton, Qt::LeftButton);
    }
    const QRect around = QRect(pivot.toPoint() - QPoint(400, 400), QSize(800, 800)) & kScreen;
    const auto previewed = [around](const QImage& shot) { return pixelsOf(shot, around, QColor(0, 140, 60)) > 200; };
    const QImage shot = shoot({compasses.overlay(), &compasses}, QStringLiteral("compasses_preview.png"), kScreen,
                              [&](const QImage& shot) { return previewed(shot) && pageShows(shot); });
    QVERIFY(!shot.isNull());
    QVERIFY2(pageShows(shot), "the compasses hide the page around them");
    QVERIFY2(previewed(shot), "no arc previewed");
}

void TestMeasuringToolScreens::calculator()
{
    DrawingToolWorld world;
    KtCalculator calculator;
    calculator.centreOnCursorScreen();
    calculator.show();
    for (const QString key : {"2", "+", "3", "×", "4", "="})
        calculator.key(key)->click();
    const QRect area = calculator.frameGeometry().adjusted(-20, -20, 20, 20);
    QVERIFY(!shoot({&calculator}, QStringLiteral("calculator.png"), area).isNull());
    // An error, then C and a sum: the error text is gone.
    for (const QString key : {"÷", "0", "=", "C", "+", "7", "="})
        calculator.key(key)->click();
    QVERIFY(!shoot({&calculator}, QStringLiteral("calculator_after_an_error.png"), area).isNull());
}

KT_TEST(TestMeasuringToolScreens)
#include "TestMeasuringToolScreens.moc"
