/*
 * Tests the button's size, stacking, mouse handling and painting inside the test process, and then
 * starts the built launcher as a separate process. Mouse input is made by hand and delivered
 * directly to the widget, so its effects can be checked on the next line without waiting. Only the
 * raise timer and the launcher process need real time.
 */
#include "KeyboardInvoker.h"
#include "KeypadLauncherConstants.h"
#include "VrControlButton.h"

#include "platform/FakeTouchKeyboard.h"
#include "platform/ScreenshotFolder.h"

#include "KtTestPaths.h"
#include "KtTestWaits.h"

#include <QDir>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

namespace {

// Positions are relative to the widget where it stands at the time of the call, so after a drag
// the same screen point needs other coordinates. A move names no causing button and a release
// reports none as held, as in Qt's own events.
void send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint position)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Qt keeps child widgets in stacking order and raise() puts one at the end of the list, so the
// last child is the topmost. The widget must have a parent.
bool isTopmostChild(const QWidget* widget)
{
    return widget->parentWidget()->children().constLast() == widget;
}

} // namespace

class TestKeypadLauncher : public QObject
{
    Q_OBJECT

private slots:
    void pictureMakesDiagonalSquare();
    void ownTimerRaisesTheButton();
    void rightButtonNeitherMovesNorClicks();
    void dragMovesAndTogglesOnce();
    void paintsPictureWithShadowAndFrame();
    void runsFromProgramFolder();
};

void TestKeypadLauncher::pictureMakesDiagonalSquare()
{
    VrControlButton button;
    button.setPicture(QImage(QString::fromLatin1(kKeyboardPicture)));
    QCOMPARE(button.size(), QSize(76, 76));
    // Setting a null picture over a real one shows that the size is worked out anew and does not
    // merely grow.
    button.setPicture(QImage());
    QCOMPARE(button.size(), QSize(0, 0));
    // Sides 30 and 40 have a diagonal of exactly 50, and as they differ, a size taken from one
    // side alone would fail.
    button.setPicture(QImage(30, 40, QImage::Format_ARGB32));
    QCOMPARE(button.size(), QSize(50, 50));
}

void TestKeypadLauncher::ownTimerRaisesTheButton()
{
    QWidget desktop;
    // The parent owns both children and deletes them with itself. As child widgets they can be
    // checked for order without a window manager.
    auto* button = new VrControlButton(&desktop);
    auto* other = new QWidget(&desktop);
    other->raise();
    QVERIFY(!isTopmostChild(button));

    // A timer of someone else does not raise it.
    QTimerEvent foreign(button->startTimer(60000));
    QCoreApplication::sendEvent(button, &foreign);
    QVERIFY(!isTopmostChild(button));

    QTRY_VERIFY_WITH_TIMEOUT(isTopmostChild(button), KtTests::kWaitMs);
    other->raise();
    // Covering the button a second time proves that the timer repeats and does not fire just once.
    QTRY_VERIFY_WITH_TIMEOUT(isTopmostChild(button), KtTests::kWaitMs);
}

void TestKeypadLauncher::rightButtonNeitherMovesNorClicks()
{
    VrControlButton button;
    button.setPicture(QImage(QString::fromLatin1(kKeyboardPicture)));
    button.move(300, 200);
    QSignalSpy pressed(&button, &VrControlButton::mousePressed);
    QSignalSpy released(&button, &VrControlButton::mouseReleased);
    QSignalSpy clicked(&button, &VrControlButton::clicked);

    send(&button, QEvent::MouseButtonPress, Qt::RightButton, {20, 20});
    // With the left button this move would shift the button by 50; the unchanged position shows
    // that no drag began.
    send(&button, QEvent::MouseMove, Qt::RightButton, {70, 20});
    send(&button, QEvent::MouseButtonRelease, Qt::RightButton, {70, 20});
    QCOMPARE(button.pos(), QPoint(300, 200));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void TestKeypadLauncher::dragMovesAndTogglesOnce()
{
    Platform::FakeTouchKeyboard keyboard;
    KeyboardInvoker invoker;
    VrControlButton button;
    button.setPicture(QImage(QString::fromLatin1(kKeyboardPicture)));
    // The same connection as in main(), so the counts cover the way from the click to the keyboard
    // call.
    QObject::connect(&button, &VrControlButton::clicked, &invoker, &KeyboardInvoker::showTabTip);
    button.move(300, 200);
    QSignalSpy moved(&button, &VrControlButton::mouseMove);

    send(&button, QEvent::MouseButtonPress, Qt::LeftButton, {20, 20});
    send(&button, QEvent::MouseMove, Qt::LeftButton, {120, 20});
    // 300 + 120 - 20 = 400. No toggle is counted yet because the click comes with the release.
    QCOMPARE(button.pos(), QPoint(400, 200));
    QCOMPARE(keyboard.toggles, 0);
    // The next move is seen from the button's new place: the finger has not moved since.
    send(&button, QEvent::MouseMove, Qt::LeftButton, {20, 20});
    QCOMPARE(button.pos(), QPoint(400, 200));
    send(&button, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 20});
    QCOMPARE(keyboard.toggles, 1);
    QCOMPARE(moved.count(), 2);

    // A press and release without a move is a click too; moves after the release drag nothing.
    send(&button, QEvent::MouseButtonPress, Qt::LeftButton, {30, 30});
    send(&button, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 30});
    // Had the release left the button pressed, this move would shift it by 30 in both directions.
    send(&button, QEvent::MouseMove, Qt::NoButton, {60, 60});
    QCOMPARE(keyboard.toggles, 2);
    QCOMPARE(button.pos(), QPoint(400, 200));

    invoker.closeTabTip();
    QCOMPARE(keyboard.closes, 1);
}

void TestKeypadLauncher::paintsPictureWithShadowAndFrame()
{
    const QImage picture(QString::fromLatin1(kKeyboardPicture));
    VrControlButton button;
    button.setAttribute(Qt::WA_TranslucentBackground);
    button.setPicture(picture);
    QImage shot(button.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill the alpha checks below would read
    // chance values.
    shot.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise be painted into
    // the clear corners.
    button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);

    Platform::saveScreenshot(shot, "keypadlauncher-button.png");

    // The picture lies centred at (11, 11); around it the window stays clear.
    QCOMPARE(qAlpha(shot.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(shot.pixel(73, 73)), 0);
    // The margin is (76 - 54) / 2 = 11. The equal pixel shows that the picture is painted over the
    // shadow and is not turned.
    QCOMPARE(shot.pixel(11 + 27, 11 + 27), picture.pixel(27, 27));
}

void TestKeypadLauncher::runsFromProgramFolder()
{
    QProcess launcher;
    launcher.setProgram(QDir(KtTests::programDir()).filePath("KeypadLauncher"));
    launcher.start();
    QVERIFY2(launcher.waitForStarted(), qPrintable(launcher.errorString()));
    // It keeps running until it is ended from outside, as the file dialog does. The program shows
    // no state to wait for; a load that slows its start can only hide an early end, never fail
    // the test.
    QVERIFY2(!launcher.waitForFinished(1500), launcher.readAllStandardError().constData());
    // This is a request to end, not a kill, so the launcher gets up to ten seconds to go.
    launcher.terminate();
    QVERIFY(launcher.waitForFinished(10000));
}

// The macro creates the QApplication that the widgets need. The moc file is included because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestKeypadLauncher)
#include "TestKeypadLauncher.moc"
