// The player window: its time texts, what a drop plays, the position slider (which reports the
// user's changes only, and jumps where any button presses the groove), the seek that is too small
// to make, full screen with the bar that hides while the mouse rests, its close control, and the
// sentence of a film that cannot be played.
#include "PlayerWorld.h"

#include "KtTestRegistry.h"

#include "MediaPlayerConstants.h"
#include "MyVideoPlayerToolbar.h"
#include "PlayerSlider.h"

#include <QCursor>
#include <QLabel>
#include <QMediaPlaylist>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <QtTest>

using PlayerTests::PlayerWorld;

namespace {

// Keeps the playlist's own order and cuts each local URL down to its bare file name, since the
// test folder's path is not the same in every run. A controller without a playlist gives an empty
// list, just as an empty playlist does; the rows with a refused drop compare with that.
QStringList playlistFiles(MediaPlayerController& controller)
{
    QStringList files;
    if (QMediaPlaylist* list = controller.playlist()) {
        for (int i = 0; i < list->mediaCount(); ++i)
            files << QFileInfo(list->media(i).request().url().toLocalFile()).fileName();
    }
    return files;
}

// The slider's handle and groove in its own coordinates, as the slider finds them (a horizontal
// slider, left to right).
QRect sliderPart(PlayerSlider* slider, QStyle::SubControl part)
{
    // The option is filled by hand because QSlider keeps initStyleOption() protected. The handle's
    // rectangle follows from the range and position at the moment of the call, so ask again after
    // every change of value instead of keeping an old rectangle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.direction = Qt::LeftToRight;
    // The style places the handle by sliderPosition, which can differ from value while a handle is
    // dragged without tracking.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// Looks at the top of the application's stack of override cursors; the pointer is null when
// nothing is overridden.
bool overrideCursorIsBlank()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

} // namespace

// Tests that need a window build a PlayerWorld of their own, so no playlist, slider value or full
// screen carries over. The override cursor belongs to the application instead, so a test that
// blanks it has to see it restored before it ends. Where only the arithmetic of times matters, the
// window's slots are called directly with chosen numbers and no film is opened.
class TestPlayerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeTexts_data();
    void timeTexts();
    void timeLabelBeforeAndAfterTheFirstReport();
    void drops_data();
    void drops();
    void dragEnterTakesUriLists();
    void ownSliderUpdatesEmitNothing();
    void holdingTheHandleEmitsOnce();
    void clicksOnTheGrooveJump_data();
    void clicksOnTheGrooveJump();
    void smallSeeksAreIgnored_data();
    void smallSeeksAreIgnored();
    void fullScreenBarHidesWhileTheMouseRests_data();
    void fullScreenBarHidesWhileTheMouseRests();
    void closeControlClosesTheWindow();
    void missingFileIsSaid();
};

void TestPlayerWindow::initTestCase()
{
    // A failure here makes Qt Test skip the other test functions, so a clip that is not there is
    // reported once, with its reason, and not as a timeout in each test.
    QVERIFY2(!PlayerTests::barsClip().isEmpty(), qPrintable(PlayerTests::clipProblem()));
}

void TestPlayerWindow::timeTexts_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "00:00";
    QTest::newRow("a minute and five") << qint64(65000) << "01:05";
    // Parts of a second are cut off, not rounded: 59.999 s stays 00:59. Rounding would give 01:00.
    QTest::newRow("just under a minute") << qint64(59999) << "00:59";
    // 3600000 + 2 * 60000 + 5000. The hours appear only from one hour on; the rows above have two
    // fields.
    QTest::newRow("an hour, two minutes and five") << qint64(3725000) << "01:02:05";
    // 3,600,000,000 ms is past the signed 32-bit limit of 2,147,483,647, so the first factor must
    // be qint64 before the multiplication. The hours may also grow beyond two digits.
    QTest::newRow("beyond 32 bits") << qint64(3600000) * 1000 << "1000:00:00";
}

void TestPlayerWindow::timeTexts()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(MyVideoPlayerWidget::timeText(milliseconds), text);
}

void TestPlayerWindow::timeLabelBeforeAndAfterTheFirstReport()
{
    PlayerWorld world;
    // The text before any report has a form of its own, without the leading zeros that timeText()
    // gives.
    QCOMPARE(world.window->toolbar()->timeLabel()->text(), QStringLiteral("0:0/0:0"));
    // Stands in for the player's reports while no film is open, so the label depends on these two
    // numbers alone. The position comes first in the text, then the duration.
    world.window->duration_changed_slot(3725000);
    world.window->position_changed_slot(65000);
    QCOMPARE(world.window->toolbar()->timeLabel()->text(), QStringLiteral("01:05/01:02:05"));
    // And from the player's own reports while it plays.
    world.window->openMedia(PlayerTests::barsClip(), true);
    // The clip's last frame starts at 01:59.9.
    QTRY_VERIFY2_WITH_TIMEOUT(world.window->toolbar()->timeLabel()->text().endsWith(QStringLiteral("/01:59"))
                                  && !world.window->toolbar()->timeLabel()->text().startsWith(QStringLiteral("00:00")),
                              qPrintable(world.window->toolbar()->timeLabel()->text()), PlayerTests::kMediaWaitMs);
    // The label has left 00:00 by now, so at least a second was reported, and the slider must have
    // followed the same reports.
    QVERIFY(world.window->toolbar()->slider()->value() > 0);
}

void TestPlayerWindow::drops_data()
{
    QTest::addColumn<QStringList>("dropped");  // file names in the test folder, or whole URLs
    QTest::addColumn<QStringList>("playlist");
    QTest::addColumn<QString>("current");
    // The ending is compared without regard to case.
    QTest::newRow("a sound in capitals plays") << QStringList{"song.MP3"} << QStringList{"song.MP3"} << "song.MP3";
    QTest::newRow("RMVB is refused") << QStringList{"film.RMVB"} << QStringList() << QString();
    QTest::newRow("text is refused") << QStringList{"notes.txt"} << QStringList() << QString();
    // The ending .ogv is accepted in the last row, so this one is refused for not being a local
    // file.
    QTest::newRow("a web address is refused") << QStringList{"https://example.org/clip.ogv"} << QStringList()
                                              << QString();
    // A refused file is left out without spoiling the rest, and the others keep the order of the
    // drop. Three remain, so the current index is 2.
    QTest::newRow("several: the last is current")
        << QStringList{"one.ogv", "notes.txt", "two.avi", "three.mp4"} << QStringList{"one.ogv", "two.avi", "three.mp4"}
        << "three.mp4";
}

void TestPlayerWindow::drops()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, playlist);
    QFETCH(QString, current);
    PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    QList<QUrl> urls;
    for (const QString& name : dropped) {
        // Whole URLs go in as they are; a bare name becomes a real file in the test folder first.
        if (name.contains(QLatin1String("://"))) {
            urls << QUrl(name);
            continue;
        }
        // Every file holds the clip, whatever its name says: the name alone decides.
        const QString file = PlayerTests::copyOfClip(world.dir.path(), name);
        QVERIFY(!file.isEmpty());
        urls << QUrl::fromLocalFile(file);
    }
    QMimeData data;
    data.setUrls(urls);
    // The event holds only a pointer to the mime data, so data must outlive it. The call below
    // goes through QObject because QWidget makes event() protected; being virtual, it still
    // reaches the window's own handling.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: the application delivers a drop only inside a drag of its own.
    static_cast<QObject&>(window).event(&drop);

    QCOMPARE(playlistFiles(window.controller()), playlist);
    // An empty name marks a row in which everything was refused: nothing may be opened or started,
    // and there is no playing to wait for.
    if (current.isEmpty()) {
        QVERIFY(window.currentFilePath().isEmpty());
        QCOMPARE(window.controller().playerState(), QMediaPlayer::StoppedState);
        return;
    }
    QCOMPARE(QFileInfo(window.currentFilePath()).fileName(), current);
    QCOMPARE(window.controller().playlist()->currentIndex(), playlist.size() - 1);
    // Loading goes on after the drop has returned, so playing is waited for, while the playlist
    // above is checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(window.controller().playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
}

// Entering is decided by the kind of data, not by what it names: a web address of a text file is
// let in as a URL list, though drops() shows that both its scheme and its ending are refused
// later. The path of a film given as plain text is not let in.
void TestPlayerWindow::dragEnterTakesUriLists()
{
    PlayerWorld world;
    for (const bool uris : {true, false}) {
        QMimeData data;
        if (uris)
            data.setUrls({QUrl(QStringLiteral("https://example.org/notes.txt"))});
        else
            data.setText(QStringLiteral("/lessons/clip.ogv"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts as refused, so that only the window's handler can have accepted it.
        enter.setAccepted(false);
        QApplication::sendEvent(world.window.get(), &enter);
        QCOMPARE(enter.isAccepted(), uris);
    }
}

// A position report moves the slider just as a hand would, but must not be announced as a change
// by the user, or playing itself would look like a row of seeks.
void TestPlayerWindow::ownSliderUpdatesEmitNothing()
{
    PlayerWorld world;
    QSignalSpy changes(world.window->toolbar(), &MyVideoPlayerToolbar::slideValueChanged);
    world.window->duration_changed_slot(60000);
    world.window->position_changed_slot(5000);
    world.window->position_changed_slot(5250);
    QCOMPARE(world.window->toolbar()->slider()->value(), 5250);
    QVERIFY(world.window->toolbar()->slider()->isEnabled());
    // A tenth of the duration: 60000 / 10.
    QCOMPARE(world.window->toolbar()->slider()->pageStep(), 6000);
    QCOMPARE(changes.count(), 0);
}

void TestPlayerWindow::holdingTheHandleEmitsOnce()
{
    PlayerWorld world;
    world.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get(), KtTests::kWaitMs));
    PlayerSlider* slider = world.window->toolbar()->slider();
    world.window->duration_changed_slot(60000);
    world.window->position_changed_slot(30000);
    QSignalSpy changes(world.window->toolbar(), &MyVideoPlayerToolbar::slideValueChanged);
    // Taken after the window is shown and the position is set, because both the layout and the
    // value move the handle.
    const QPoint handle = sliderPart(slider, QStyle::SC_SliderHandle).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    QVERIFY(slider->isSliderDown());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle);
    // Press and release on the same spot count as one change, sent with the value the slider ends
    // on.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), slider->value());
    // Pressing may shift the value by a rounding of pixels to milliseconds. 60000 / 50 allows less
    // than 1200 ms either way, so 28801 to 31199 passes.
    QVERIFY(qAbs(slider->value() - 30000) < 60000 / 50);
    QVERIFY(!world.window->toolbar()->isSliderHeld());
}

void TestPlayerWindow::clicksOnTheGrooveJump_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestPlayerWindow::clicksOnTheGrooveJump()
{
    QFETCH(int, button);
    PlayerWorld world;
    world.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get(), KtTests::kWaitMs));
    PlayerSlider* slider = world.window->toolbar()->slider();
    // This hint names the buttons that bring the handle straight to the pointer. The slider is
    // passed along so that the style can answer for this widget in particular.
    QCOMPARE(slider->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, slider),
             int(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
    // Gives the slider a range to jump in. No position is reported, so the handle stays at the
    // left end.
    world.window->duration_changed_slot(60000);
    QSignalSpy changes(world.window->toolbar(), &MyVideoPlayerToolbar::slideValueChanged);
    const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
    const QPoint threeQuarters(groove.left() + groove.width() * 3 / 4, groove.center().y());
    // A press on the handle itself would begin a drag and prove nothing about jumping.
    QVERIFY(!sliderPart(slider, QStyle::SC_SliderHandle).contains(threeQuarters));
    QTest::mouseClick(slider, Qt::MouseButton(button), Qt::NoModifier, threeQuarters);
    // Far from the handle at 0: one press puts it under the pointer.
    QVERIFY2(sliderPart(slider, QStyle::SC_SliderHandle).contains(threeQuarters),
             qPrintable(QString::number(slider->value())));
    // Three quarters of 60000 is about 45000. Half is asked for, which leaves room for the
    // handle's width and the rounding of pixels.
    QVERIFY(slider->value() > 30000);
    // How many signals one click sends is left open; only the last must agree with the slider.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().first().toInt(), slider->value());
}

void TestPlayerWindow::smallSeeksAreIgnored_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("position");
    QTest::newRow("99 ms from the start") << 0 << 99 << 0;
    // The limit itself counts as a seek: a distance of 100 ms is made, 99 is not.
    QTest::newRow("100 ms from the start") << 0 << 100 << 100;
    // The distance is taken without its sign: 5000 - 4901 = 99, ignored just like 99 ms forward.
    QTest::newRow("99 ms back") << 5000 << 4901 << 5000;
    QTest::newRow("a long way back") << 5000 << 1000 << 1000;
}

void TestPlayerWindow::smallSeeksAreIgnored()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, position);
    PlayerWorld world;
    world.window->openMedia(PlayerTests::barsClip(), false);
    QVERIFY(PlayerTests::videoKnown(world.window->controller()));
    // The player starts at 0, and a seek from 0 to 0 would be too small to be made anyway. For
    // 5000 the arrival is awaited, because the next distance is measured from there.
    if (from != 0) {
        world.window->onSlideValueChaged(from);
        QTRY_COMPARE_WITH_TIMEOUT(world.window->controller().position(), qint64(from), PlayerTests::kMediaWaitMs);
    }
    world.window->onSlideValueChaged(to);
    // A stopped player takes a seek at once.
    QCOMPARE(world.window->controller().position(), qint64(position));
}

void TestPlayerWindow::fullScreenBarHidesWhileTheMouseRests_data()
{
    QTest::addColumn<bool>("enterByDoubleClick");
    QTest::addColumn<bool>("leaveByDoubleClick");
    QTest::newRow("Alt+Return, then Escape") << false << false;
    QTest::newRow("double clicks") << true << true;
}

void TestPlayerWindow::fullScreenBarHidesWhileTheMouseRests()
{
    QFETCH(bool, enterByDoubleClick);
    QFETCH(bool, leaveByDoubleClick);
    PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    QPoint cursor(300, 200);
    // The window asks this function for the mouse, so assigning to the captured variable moves it,
    // and the real pointer has no say.
    window.setCursorSource([&cursor] { return cursor; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    auto* layout = qobject_cast<QVBoxLayout*>(window.layout());
    QCOMPARE(layout->indexOf(window.toolbar()), layout->count() - 1);

    if (enterByDoubleClick)
        QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    else
        QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(window.isFullScreen());
    // The bar has left the layout and lies over the video, so its place must be set by hand: on a
    // screen 1024 high, a bar of 40 starts at y = 984.
    QCOMPARE(layout->indexOf(window.toolbar()), -1);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QCOMPARE(window.toolbar()->geometry(),
             QRect(0, screen.height() - window.toolbar()->height(), screen.width(), window.toolbar()->height()));
    QVERIFY(window.toolbar()->isVisible());
    // Without video the full screen shows the (black) video area, not the thumbnail.
    QVERIFY(!window.videoWidget()->isHidden());
    QVERIFY(window.thumbnailLabel()->isHidden());

    // The mouse moved before the first tick: the bar stays.
    cursor = QPoint(310, 200);
    // The timers' slots are run by name, so the test decides when a tick comes. A renamed slot
    // still compiles, but invokeMethod() then returns false and fails here.
    QVERIFY(QMetaObject::invokeMethod(&window, "onMouseStationaryTimeOut"));
    QVERIFY(window.toolbar()->isVisible());
    // The first tick without movement hides it with the cursor, once.
    QVERIFY(QMetaObject::invokeMethod(&window, "onMouseStationaryTimeOut"));
    QVERIFY(!window.toolbar()->isVisible());
    QVERIFY(overrideCursorIsBlank());
    // A second tick at rest must not push another blank cursor: override cursors stack, and a
    // single restore would then uncover the first one.
    QVERIFY(QMetaObject::invokeMethod(&window, "onMouseStationaryTimeOut"));
    QVERIFY(overrideCursorIsBlank());
    // Polls without movement leave it hidden, however long the mouse rests.
    for (int poll = 0; poll < 3; ++poll)
        QVERIFY(QMetaObject::invokeMethod(&window, "onMouseMoveTimeOut"));
    QVERIFY(!window.toolbar()->isVisible());
    // The first poll that sees movement brings both back.
    cursor = QPoint(500, 400);
    QVERIFY(QMetaObject::invokeMethod(&window, "onMouseMoveTimeOut"));
    QVERIFY(window.toolbar()->isVisible());
    QVERIFY(!QApplication::overrideCursor());

    // Hidden again, then left.
    QVERIFY(QMetaObject::invokeMethod(&window, "onMouseStationaryTimeOut"));
    // One tick is enough this time: the poll above has already taken note of the new place, and
    // the mouse has not moved since.
    QVERIFY(!window.toolbar()->isVisible());
    QVERIFY(overrideCursorIsBlank());
    if (leaveByDoubleClick)
        QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    else
        QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    // Leaving while the bar is hidden must undo the hiding as well, or the whole application would
    // be left without a visible cursor.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(window.toolbar()->isVisible());
    // Back at the end of the layout, where it was before full screen.
    QCOMPARE(layout->indexOf(window.toolbar()), layout->count() - 1);
    // Without video the normal window shows the thumbnail again.
    QVERIFY(window.videoWidget()->isHidden());
    QVERIFY(!window.thumbnailLabel()->isHidden());
    // Escape in a normal window changes nothing.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
}

void TestPlayerWindow::closeControlClosesTheWindow()
{
    PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    window.openMedia(PlayerTests::barsClip(), true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    QPushButton* close = window.toolbar()->closeButton();
    QVERIFY(close->isVisible());
    close->click();
    QTRY_VERIFY(!window.isVisible());
    // Closing must also stop the film, which was opened to start by itself, or its sound could go
    // on without a window.
    QCOMPARE(window.controller().playerState(), QMediaPlayer::StoppedState);
}

void TestPlayerWindow::missingFileIsSaid()
{
    PlayerWorld world;
    MyVideoPlayerWidget& window = *world.window;
    // Has to come before openMedia(). It also demands the warning: Qt Test fails the function if
    // the message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be played"));
    window.openMedia(world.dir.filePath(QStringLiteral("lessons/volcano.mp4")), true);
    window.show();
    // Asks for the label's own hidden flag, which does not depend on whether the window has
    // reached the screen yet.
    QVERIFY(!window.noticeLabel()->isHidden());
    // Only the file's name is told, not its folder.
    QCOMPARE(window.noticeLabel()->text(), QStringLiteral("The film 'volcano.mp4' cannot be played: the file is not there."));
    // A film that plays puts the sentence away.
    window.openMedia(PlayerTests::barsClip(), true);
    // Checked without waiting: opening the film puts the sentence away itself, before any picture
    // shows.
    QVERIFY(window.noticeLabel()->isHidden());
}

// The class has its Q_OBJECT in a source file, so the moc output is included below, after the full
// declaration it needs.
KT_TEST(TestPlayerWindow)
#include "TestPlayerWindow.moc"
