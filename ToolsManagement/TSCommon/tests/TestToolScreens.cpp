// Pictures for a person to look at, taken from the screen of an Xvfb server: the tool programs'
// message box, the screen capture with its menu, and the colour dialog.
#include "KtTestRegistry.h"

#include "KtColorsDialog.h"
#include "KtMessageBox.h"
#include "KtScreenCapture.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtTest>

namespace {

void shoot(const QRect& area, const QString& name)
{
    QTest::qWait(300);
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A desktop behind the tools: colour and a few shapes, as a lesson would show.
class Desktop : public QWidget
{
public:
    Desktop() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(64, 120, 196));
        sky.setColorAt(1, QColor(120, 190, 160));
        painter.fillRect(rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(250, 210, 80));
        painter.drawEllipse(QPoint(1500, 260), 140, 140);
        painter.setBrush(QColor(230, 90, 70));
        painter.drawRect(300, 600, 420, 260);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Arial"), 40, QFont::Bold));
        painter.drawText(QRect(0, 80, width(), 100), Qt::AlignCenter, QStringLiteral("Fractions: 3/4 + 1/8"));
    }
};

} // namespace

class TestToolScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBox();
    void captureWithItsMenu();
    void colourDialog();

private:
    Desktop m_desktop;
};

void TestToolScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_tscommon_screens_xvfb).");
    m_desktop.setGeometry(0, 0, 1920, 1080);
    m_desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_desktop));
}

void TestToolScreens::messageBox()
{
    KtMessageBox box(QStringLiteral("The picture was not saved. Save it to another folder?"), 1,
                     QStringLiteral("Pick a student"));
    box.move(795, 479);
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        shoot(box.geometry().adjusted(-20, -20, 20, 20), QStringLiteral("tool_message_box.png"));
        box.reject();
    });
    box.exec();
}

void TestToolScreens::captureWithItsMenu()
{
    QTest::qWait(300);  // the message box's window gone from the screen
    KtScreenCapture capture;
    capture.onloadBackgroundPixmap(Platform::X11ScreenGrab().grab(QRect(0, 0, 1920, 1080)));
    capture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&capture));
    sendMouse(capture, QEvent::MouseButtonPress, QPoint(260, 540), Qt::LeftButton);
    sendMouse(capture, QEvent::MouseMove, QPoint(780, 900), Qt::LeftButton);
    sendMouse(capture, QEvent::MouseButtonRelease, QPoint(780, 900), Qt::NoButton);
    sendMouse(capture, QEvent::MouseMove, QPoint(700, 820), Qt::NoButton);
    capture.update();
    shoot(QRect(0, 0, 1920, 1080), QStringLiteral("tool_capture.png"));
    QVERIFY(capture.menu()->isVisible());
    capture.hide();
}

void TestToolScreens::colourDialog()
{
    KtColorsDialog dialog;
    dialog.move(785, 340);
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        sendMouse(dialog, QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton);
        shoot(dialog.geometry().adjusted(-20, -20, 20, 20), QStringLiteral("tool_colour_dialog.png"));
        dialog.reject();
    });
    dialog.exec();
}

KT_TEST(TestToolScreens)
#include "TestToolScreens.moc"
