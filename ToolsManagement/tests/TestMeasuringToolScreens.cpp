// Pictures of the measuring tool programs over a stand-in of the board's page, taken from an Xvfb
// screen: the straight ruler, the turned triangle ruler and the compasses each with a stroke
// previewed on the overlay, the protractor measuring an angle, and the calculator.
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

#include "platform/ScreenshotFolder.h"

#include <QPainter>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// The screen as a compositing desktop shows it: the page, then each window over it with its
// transparency (Xvfb runs no compositor, which would show the transparent parts black).
void shoot(QWidget& page, const QList<QWidget*>& windows, const QString& name, const QRect& area = kScreen)
{
    for (QWidget* window : windows)
        QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    // What the windows still have to lay out or update is done before they are drawn.
    QVERIFY(KtTests::windowsSettled());
    QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shot);
    painter.translate(-area.topLeft());
    painter.drawPixmap(page.pos(), page.grab());
    for (QWidget* window : windows)
        painter.drawPixmap(window->pos(), window->grab());
    painter.end();
    QVERIFY(!shot.isNull());
    Platform::saveScreenshot(shot, name);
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
    m_page.setGeometry(kScreen);
    m_page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_page, KtTests::kWaitMs));
}

void TestMeasuringToolScreens::ruler()
{
    DrawingToolWorld world;
    KtRulerWidget ruler;
    ruler.resetRuler();
    ruler.show();
    ruler.overlay()->setColor(QColor(20, 60, 200));
    ruler.overlay()->setPenWidth(4);
    // Pressed and dragged, not yet let go: the preview along the top edge.
    sendMouse(ruler, QEvent::MouseMove, QPoint(760, 480), Qt::NoButton);
    sendMouse(ruler, QEvent::MouseButtonPress, QPoint(760, 480));
    sendMouse(ruler, QEvent::MouseMove, QPoint(1400, 480), Qt::NoButton, Qt::LeftButton);
    shoot(m_page, {ruler.overlay(), &ruler}, QStringLiteral("ruler_preview.png"));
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
    shoot(m_page, {triangle.overlay(), &triangle}, QStringLiteral("triangle_preview.png"));
}

void TestMeasuringToolScreens::protractor()
{
    DrawingToolWorld world;
    KtProtractorWidget protractor;
    protractor.resetGeometry();
    protractor.show();
    turnHandle(*protractor.armHandle(), protractor.centre(), 60);
    shoot(m_page, {&protractor}, QStringLiteral("protractor_angle.png"));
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
    shoot(m_page, {compasses.overlay(), &compasses}, QStringLiteral("compasses_preview.png"));
}

void TestMeasuringToolScreens::calculator()
{
    DrawingToolWorld world;
    KtCalculator calculator;
    calculator.centreOnCursorScreen();
    calculator.show();
    for (const QString key : {"2", "+", "3", "×", "4", "="})
        calculator.key(key)->click();
    shoot(m_page, {&calculator}, QStringLiteral("calculator.png"), calculator.frameGeometry().adjusted(-20, -20, 20, 20));
}

KT_TEST(TestMeasuringToolScreens)
#include "TestMeasuringToolScreens.moc"
