// Pictures of the classroom tool programs over a desktop, taken from an Xvfb screen: the stopwatch
// counting down, the clock as a dial and as digits, the score board with points, pick-a-student
// after a draw of numbers and of students, and its demo.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "KtTestSockets.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtClock.h"
#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "PickDemoStart.h"
#include "KtScoreBoard.h"
#include "KtScoreGroup.h"
#include "KtScoreHead.h"
#include "KtStopWatch.h"
#include "ScoreBoardFiles.h"
#include "StopwatchCount.h"
#include "StudentRoster.h"
#include "ToolProcess.h"
#include "ToolStartup.h"
#include "XTestScreen.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"
#include "ToolPickoutProgram.h"
#include "ToolScoreBoardProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Saves what the screen shows of the window with 20 pixels around it, so the desktop behind is in
// the picture too. A failed check here is recorded and leaves only this function; the calling test
// goes on to its next line.
void shoot(QWidget& window, const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QRect area = window.frameGeometry().adjusted(-20, -20, 20, 20);
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), area.size());
    Platform::saveScreenshot(shot, name);
}

// Pick-a-student as it starts under English (1033): its English translation from the program
// folder, as the program loads it.
struct EnglishPickout
{
    // The folder is set before the translation is installed, since the translation is loaded from
    // there. A constructor cannot fail the test itself, so the outcome is kept in `loaded` for the
    // test to check.
    EnglishPickout()
    {
        Platform::setProgramFolder(KtTests::programDir());
        loaded = ToolStartup::installTranslation(translator, kToolPickoutTranslation, QStringLiteral("1033")).loaded;
    }
    // Takes the translator out of the application before it is destroyed. Tests declare this
    // object before their window, so the window goes first and lives wholly under the translation.
    ~EnglishPickout()
    {
        QCoreApplication::removeTranslator(&translator);
        Platform::setProgramFolder(QString());
    }
    QTranslator translator;
    bool loaded = false;
};

// The corners of a round window's square show the desktop behind it, not black.
bool faceCornersShowTheDesktop(QWidget& window)
{
    // Windows that do not settle count as a failure, as a picture taken too early would prove
    // nothing.
    if (!KtTests::windowsSettled())
        return false;
    const QRect frame = window.frameGeometry();
    const QImage shot = Platform::X11ScreenGrab().grab(frame).toImage();
    // The points lie 2 pixels in from each corner: the last column is width - 1, so width - 3 is
    // its counterpart to 2.
    for (const QPoint corner : {QPoint(2, 2), QPoint(frame.width() - 3, 2), QPoint(2, frame.height() - 3),
                                QPoint(frame.width() - 3, frame.height() - 3)}) {
        // Only pure black counts as a failure. The desktop behind has no such colour, so black
        // here can't be the desktop showing through.
        if (shot.pixel(corner) == qRgb(0, 0, 0)) {
            qWarning() << "black corner at" << corner << "of" << window.metaObject()->className();
            return false;
        }
    }
    return true;
}

// Stands behind the tool windows in the pictures. Bypassing the window manager keeps it
// undecorated and exactly where it is put.
class Desktop : public QWidget
{
public:
    Desktop() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(238, 242, 236));
        // Eight columns 190 wide, one every 230 pixels: the first starts at x 60, the last at 60 +
        // 7 * 230 = 1670 and ends within the 1920 of the desktop.
        for (int column = 0; column < 8; ++column)
            painter.fillRect(QRect(60 + column * 230, 120, 190, 840),
                             column % 2 ? QColor(86, 156, 214) : QColor(232, 170, 60));
    }
};

} // namespace

// The desktop is a member because it has to stay up behind the windows of all the tests; the sound
// players likewise last for the whole run.
class TestClassToolScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopwatch();
    void clock();
    void scoreBoard();
    void pickNumbers();
    void pickStudents();
    void pickDemo();

private:
    Desktop m_desktop;
    Platform::FakeSoundPlayers m_sounds;
};

void TestClassToolScreens::initTestCase()
{
    installToolPickout();
    installToolScoreBoard();
    // A skip in initTestCase() skips every test of the class, so none of them has to check the
    // platform again.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_classtools_screens_xvfb).");
    // The windows' links go to a port nobody listens on, not to a board at the board's own port.
    ToolProcess::setLinkPort(KtTests::freeTcpPort());
    // Draws the head pictures as files at the paths the score board's own lookup gives, so the
    // board finds pictures without installed ones. Numbers start at 1.
    for (int n = 1; n <= ScoreBoardFiles::kHeadPictureCount; ++n) {
        const QString path = ScoreBoardFiles::headPicture(n);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage face(40, 40, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill the area around the disc would be
        // arbitrary.
        face.fill(Qt::transparent);
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hue tells the pictures apart: 11 for the first, 22 for the second. It must stay
        // below 360, so this step serves up to 32 pictures.
        painter.setBrush(QColor::fromHsv(n * 11, 180, 240));
        painter.drawEllipse(2, 2, 36, 36);
        // Painting has to be finished before the image is saved.
        painter.end();
        QVERIFY(face.save(path));
    }
    m_desktop.setGeometry(0, 0, 1920, 1080);
    // Shown and waited for before any tool window is opened, so that the tools come up over a
    // painted desktop.
    m_desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_desktop, KtTests::kWaitMs));
}

// The face's corners show the desktop, without a compositing manager too; a click on the lower half
// of the count-down icon switches the mode (a digit arrow lay under it); while it runs, its button
// shows the pause picture.
void TestClassToolScreens::stopwatch()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    KtStopWatch window;
    window.resetGeometry();
    window.move(300, 200);
    window.show();
    shoot(window, QStringLiteral("stopwatch_count_up.png"));
    QVERIFY(faceCornersShowTheDesktop(window));

    const QPoint centre = window.centre();
    const qreal r = window.radius();
    const qreal s = 24;
    // With s = 24 the point is 36 pixels left of the centre, and 19.2 pixels below the level three
    // quarters of the radius above it.
    const QPoint lowerHalfOfCountDown(qRound(centre.x() - 1.5 * s), qRound(centre.y() - 0.75 * r + 0.8 * s));
    // XTest moves the real pointer, so it needs screen coordinates. The click comes back through
    // the X server, which is why its effect is waited for and not checked at once.
    screen.click(window.mapToGlobal(lowerHalfOfCountDown));
    QTRY_VERIFY(!window.counter().countUp());
    QCOMPARE(window.displayedText(), QStringLiteral("01:00"));
    window.on_timeBtnGroup_slot(StopwatchCount::TenSecondsUp);
    window.on_timeBtnGroup_slot(StopwatchCount::TenSecondsUp);

    // The middle of the start button, which sits on top of the dial: one radius and half a button
    // above the centre.
    const QPoint start(centre.x(), qRound(centre.y() - r - 0.5 * window.startButtonSize()));
    screen.click(window.mapToGlobal(start));
    QTRY_VERIFY(window.counter().running());
    QCOMPARE(window.startPicture(), QStringLiteral(":/images/pause.svg"));
    // Calls the timer's slot directly, so the count moves on by 25 timeouts without the test
    // waiting for them.
    for (int i = 0; i < 25; ++i)
        window.on_timeout_slot();
    // The picture is to show the button at rest, so the pressed look has to be gone first.
    QTRY_VERIFY(!window.showsAPress());
    shoot(window, QStringLiteral("stopwatch_countdown.png"));
    QVERIFY(faceCornersShowTheDesktop(window));
    // The same point pauses the running count, and the button's picture goes back from pause to
    // start.
    screen.click(window.mapToGlobal(start));
    QTRY_VERIFY(!window.counter().running());
    QCOMPARE(window.startPicture(), QStringLiteral(":/images/start2.svg"));
}

void TestClassToolScreens::clock()
{
    KtClock clock;
    clock.resetClock();
    // A fixed time makes the hands and digits the same in every run.
    clock.setTimeSource([] { return QTime(13, 30, 15); });
    clock.move(700, 200);
    clock.show();
    shoot(clock, QStringLiteral("clock_analog.png"));
    QVERIFY(faceCornersShowTheDesktop(clock));
    // Switches the same window from the dial to digits. The corners are checked for the round dial
    // only.
    clock.on_numberClock_slot();
    shoot(clock, QStringLiteral("clock_digital.png"));
}

void TestClassToolScreens::scoreBoard()
{
    KtScoreBoard board;
    // One entry per group, each point being one added head picture. The zero leaves a group empty,
    // and the uneven numbers show short and long rows side by side.
    const int points[] = {3, 12, 0, 7, 21};
    for (int g = 0; g < 5; ++g)
        for (int i = 0; i < points[g]; ++i)
            board.groups().at(g)->addHeadPicture();
    board.placeOnCursorScreen();
    board.show();
    shoot(board, QStringLiteral("scoreboard.png"));
    // The slot opens the chooser, so headChooser() may be dereferenced only after it.
    board.on_iconBtn_slot();
    shoot(*board.headChooser(), QStringLiteral("scoreboard_head_chooser.png"));
}

void TestClassToolScreens::pickNumbers()
{
    // Declared before the window, which thus takes its texts in English when it is built and is
    // destroyed before the translator is removed.
    const EnglishPickout english;
    QVERIFY(english.loaded);
    KtChosePeople window;
    window.on_sendSettingParameter_slot(ChangeNumber, 2);
    // Starts from what the panel holds and changes only two fields, so the rest of the setting is
    // as the program would send it.
    S_ChoseSetting setting = window.settingsPanel()->currentSetting();
    setting.number = 3;
    setting.isAuto = false;
    window.on_startselect_slot(setting);
    // With isAuto off the test ends the draw itself, so the picture shows a finished draw and not
    // a running one.
    window.on_sendSettingParameter_slot(StopSelect, -1);
    window.placeOnCursorScreen();
    window.show();
    shoot(window, QStringLiteral("pickout_numbers.png"));
}

void TestClassToolScreens::pickStudents()
{
    // Declared before the window, so the photo files the roster points to last longer than the
    // window that shows them.
    QTemporaryDir photos;
    // The first row holds the column titles; the students follow from the second.
    QList<QList<QVariant>> rows = {{"Name", "StudentNo", "GroupNo", "Picture"}};
    const QStringList names = {"Ada", "Bo", "Cy", "Dee", "Ed", "Flo"};
    for (int i = 0; i < names.size(); ++i) {
        QImage photo(120, 160, QImage::Format_ARGB32);
        photo.fill(QColor::fromHsv(i * 50, 90, 230));
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(i * 50, 160, 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(30, 20, 60, 60);
        // The shape reaches down to y 170 on a picture 160 high, so the shoulders run off the
        // lower edge.
        painter.drawRoundedRect(15, 90, 90, 80, 30, 30);
        painter.end();
        const QString path = photos.filePath(names.at(i) + QStringLiteral(".png"));
        QVERIFY(photo.save(path));
        // Numbers go up by 3 from 2001 and the groups repeat 1, 2, 3: the fifth student, "Ed" with
        // i = 4, gets 2013 and Group 2.
        rows.append({names.at(i), 2001 + i * 3, QStringLiteral("Group %1").arg(i % 3 + 1), path});
    }
    QVERIFY(studentRoster().import(rows));
    const EnglishPickout english;
    QVERIFY(english.loaded);
    KtChosePeople window;
    // Chooses the imported students as the source of the draw before the number and the setting
    // are sent.
    window.settingsPanel()->excelRadio->setChecked(true);
    window.on_sendSettingParameter_slot(ChangeNumber, 3);
    S_ChoseSetting setting = window.settingsPanel()->currentSetting();
    setting.number = 4;
    setting.isAuto = false;
    window.on_startselect_slot(setting);
    window.on_sendSettingParameter_slot(StopSelect, -1);
    window.placeOnCursorScreen();
    window.show();
    shoot(window, QStringLiteral("pickout_students.png"));
    // The roster is shared by the whole process; importing the title row alone leaves no students
    // in it for later tests.
    QVERIFY(studentRoster().import({rows.first()}));
}

namespace {

// The texts of the window's labels and buttons that are not English, or that their widget cuts off
// (narrower than it asks to be).
QStringList unreadableTexts(QWidget& window)
{
    QStringList found;
    const auto check = [&found](const QWidget* widget, const QString& text) {
        // Hidden widgets are passed over, so the window must be on the screen before this is
        // called, or nothing would be reported.
        if (text.isEmpty() || !widget->isVisible())
            return;
        for (const QChar c : text) {
            // Characters from U+2E80 up, where the East Asian scripts begin, count as not English;
            // accented Latin letters, dashes and arrows lie below and pass. One such character
            // reports the text once and skips its width check.
            if (c.unicode() > 0x2E7F) {
                found << QStringLiteral("not English: ") + text;
                return;
            }
        }
        // A widget narrower than its size hint has no room for its whole text: 40 wide with a hint
        // of 52 reads "(40 of 52)".
        if (widget->width() < widget->sizeHint().width())
            found << QStringLiteral("cut off: %1 (%2 of %3)").arg(text).arg(widget->width()).arg(widget->sizeHint().width());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    return found;
}

} // namespace

// The demo under English, its texts English and whole, its cards readable after a draw.
void TestClassToolScreens::pickDemo()
{
    Platform::setProgramFolder(KtTests::programDir());
    QTranslator translator;
    QCOMPARE(PickDemo::installLanguage(translator), QStringLiteral("1033"));
    // Runs however the test ends, also when a check returns early. Being declared between the
    // translator and the window, it acts after the window is gone and while the translator still
    // exists.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        Platform::setProgramFolder(QString());
    });
    const std::unique_ptr<KtChosePeople> window = PickDemo::makeWindow();
    window->move(600, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList unreadable = unreadableTexts(*window);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(" | "))));

    S_ChoseSetting setting = window->settingsPanel()->currentSetting();
    setting.isAuto = false;
    window->on_startselect_slot(setting);
    window->on_sendSettingParameter_slot(StopSelect, -1);
    shoot(*window, QStringLiteral("pickdemo.png"));
    // Inside its ring the card is light, its number dark on it.
    QVERIFY(KtTests::windowsSettled());
    const KtPhopo* card = window->resultView()->cards().first();
    // Taken from the screen at the card's global position, so it shows the card as composed with
    // the window around it, not as the widget would paint itself alone.
    const QImage shown = Platform::X11ScreenGrab().grab(QRect(card->mapToGlobal(QPoint(0, 0)), card->size())).toImage();
    // One pixel is sampled, halfway across and an eighth of the way down. Lightness runs from 0 to
    // 255, so above 200 is a clearly light ground.
    QVERIFY2(QColor(shown.pixel(card->width() / 2, card->height() / 8)).lightness() > 200, "the card is dark inside its ring");
}

KT_TEST(TestClassToolScreens)
#include "TestClassToolScreens.moc"
