// Pictures for a person to look at, taken from the screen of an Xvfb server: the tool programs'
// message box, the screen capture with its menu, and the colour dialog.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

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

// The area is read from the X screen and not from a widget, so the picture holds whatever is
// visible there, neighbouring windows included. A failed check leaves only this function, and the
// picture is then not saved.
void shoot(const QRect& area, const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    // An area reaching past the screen could come back smaller, so the size is checked before the
    // picture is kept.
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}

// The event goes straight to the widget, and the server's pointer does not move. The button is the
// left one throughout; held gives the buttons down after the event, so a release passes none.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A desktop behind the tools: a worksheet of coloured tiles with a title.
class Desktop : public QWidget
{
public:
    // Without a frame or a window manager the window lies exactly where setGeometry() puts it.
    Desktop() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(238, 242, 236));
        // The colour index is (row + column) % 4, so neighbouring tiles differ: row 1, column 2
        // gives 3, the red one. The last tile ends at 1780 by 980, inside the 1920 by 1080
        // desktop.
        const QColor tiles[] = {QColor(86, 156, 214), QColor(232, 170, 60), QColor(120, 186, 110), QColor(214, 92, 92)};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                painter.fillRect(QRect(140 + column * 280, 260 + row * 190, 240, 150), tiles[(row + column) % 4]);
        painter.setPen(QColor(40, 40, 40));
        painter.setFont(QFont(QStringLiteral("Arial"), 36, QFont::Bold));
        painter.drawText(QRect(0, 90, width(), 120), Qt::AlignCenter, QStringLiteral("Sorting shapes by colour"));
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
    // As a member the desktop stays up behind all the tests. Being a widget, it needs the
    // application object to exist before this class is created.
    Desktop m_desktop;
};

void TestToolScreens::initTestCase()
{
    // A skip in initTestCase() leaves out the tests that follow as well, so none of them runs
    // without an X server.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_tscommon_screens_xvfb).");
    m_desktop.setGeometry(0, 0, 1920, 1080);
    m_desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_desktop, KtTests::kWaitMs));
}

void TestToolScreens::messageBox()
{
    KtMessageBox box(QStringLiteral("The picture was not saved. Save it to another folder?"), 1,
                     QStringLiteral("Pick a student"));
    box.move(795, 479);
    // exec() does not return while the box is open, so the shot is queued beforehand and runs
    // inside the box's own event loop. The reject() at its end lets exec() return.
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&box, KtTests::kWaitMs));
        shoot(box.geometry().adjusted(-20, -20, 20, 20), QStringLiteral("tool_message_box.png"));
        box.reject();
    });
    box.exec();
}

void TestToolScreens::captureWithItsMenu()
{
    // The message box's window gone from the screen, and the desktop painted where it was.
    QVERIFY(KtTests::windowsSettled());
    KtScreenCapture capture;
    // The background is grabbed before the capture window is shown, or the window would be in its
    // own picture.
    capture.onloadBackgroundPixmap(Platform::X11ScreenGrab().grab(QRect(0, 0, 1920, 1080)));
    capture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&capture, KtTests::kWaitMs));
    // The drag runs from (260, 540) to (780, 900), a selection 520 wide and 360 high. The last
    // move, with no button held, ends at (700, 820), inside it.
    sendMouse(capture, QEvent::MouseButtonPress, QPoint(260, 540), Qt::LeftButton);
    sendMouse(capture, QEvent::MouseMove, QPoint(780, 900), Qt::LeftButton);
    sendMouse(capture, QEvent::MouseButtonRelease, QPoint(780, 900), Qt::NoButton);
    sendMouse(capture, QEvent::MouseMove, QPoint(700, 820), Qt::NoButton);
    capture.update();
    shoot(QRect(0, 0, 1920, 1080), QStringLiteral("tool_capture.png"));
    // The menu belongs to a finished selection, so it must be up after the release.
    QVERIFY(capture.menu()->isVisible());
    capture.hide();
}

void TestToolScreens::colourDialog()
{
    KtColorsDialog dialog;
    dialog.move(785, 340);
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
        // The press comes before the shot, so the picture shows the dialog as it stands after a
        // click at that point.
        sendMouse(dialog, QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton);
        shoot(dialog.geometry().adjusted(-20, -20, 20, 20), QStringLiteral("tool_colour_dialog.png"));
        dialog.reject();
    });
    dialog.exec();
}

KT_TEST(TestToolScreens)
#include "TestToolScreens.moc"
