// The board's pick-a-student and score board windows: the roster import in the board's way (its
// window mode put back on every way out, its messages under the modal-dialog flag, a workbook
// the reader cannot read refused with the reader's reason), their placement, their pictures on the
// page beside the window also when the page is zoomed and scrolled, nothing on the page when the
// picture cannot be saved, the score board's picture without its top band and without an empty
// band below, its chooser closed with it, and the grey column body by both factors.
#include "pen/DrawingStateMgr.h"
#include "tools/classroom/ClassroomWindows.h"
#include "tools/PagePicture.h"
#include "tools/tests/InstrumentWindows.h"
#include "tools/tests/PagePictureChecks.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "core/ProgramFlags.h"
#include "mainwindow/MainWindow.h"
#include "utils/ScreenScale.h"

#include "canvas/PictureElemnt.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtPhotoManage.h"
#include "KtScoreBoard.h"
#include "KtScoreGroup.h"
#include "KtScoreHead.h"
#include "StudentRoster.h"
#include "ToolScreen.h"

#include "platform/roster/FakeRosterWorkbook.h"
#include "platform/roster/RosterWorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Rows = QList<QList<QVariant>>;

// The heading row the import accepts. The first row of rosterImport_data differs from it only in a
// lower-case "name", and that is enough to have the whole sheet refused.
const QList<QVariant> kHeader = {"Name", "StudentNo", "GroupNo", "Picture"};

// The board's design screen for the test's length.
struct BoardScreen
{
    // Initialised before the constructor body runs, so it holds the old rectangle by the time
    // g_screenRect is overwritten.
    QRect before = g_screenRect;
    ToolScreen::Override primary;
    explicit BoardScreen(const QRect& screen) : primary(screen) { g_screenRect = screen; }
    // Being a destructor, this also puts the rectangle back when a failed QVERIFY or QCOMPARE
    // returns early from the test.
    ~BoardScreen() { g_screenRect = before; }
};

// The roster as a map from number to name.
QMap<int, QString> rosterNames()
{
    // QMap iterates by ascending key, so the text rosterImport() joins from it has one fixed
    // order, whatever the order of the rows in the workbook.
    QMap<int, QString> names;
    const auto& students = studentRoster().students();
    for (auto it = students.begin(); it != students.end(); ++it)
        names.insert(it.key(), it.value().name);
    return names;
}

// One of the two picture windows, made for the board, and how its picture is asked for.
struct PictureWindow
{
    // Owns the window. takePicture holds a plain pointer to the same object, so it may be called
    // only while this is alive.
    std::unique_ptr<QWidget> window;
    std::function<void()> takePicture;
};

// Any kind other than "pick-a-student" gives the score board, so a misspelt kind in a data row
// would silently test the wrong window.
PictureWindow makeWindow(const QString& kind, IApplication* app, FileService* files = nullptr)
{
    PictureWindow made;
    if (kind == QLatin1String("pick-a-student")) {
        KtChosePeople* pick = ClassroomWindows::makePickStudent(app, nullptr, files);
        made.window.reset(pick);
        // The closure keeps the concrete type, which the QWidget pointer in the struct no longer
        // offers. Here the picture is asked for through the result view; the score board has the
        // slot itself.
        made.takePicture = [pick] { pick->resultView()->on_screenshotBtn_slot(); };
    } else {
        KtScoreBoard* board = ClassroomWindows::makeScoreBoard(app, nullptr, files);
        made.window.reset(board);
        made.takePicture = [board] { board->on_screenshot_slot(); };
    }
    made.window->move(180, 120);
    made.window->show();
    return made;
}

} // namespace

// The tests call the windows' slots directly instead of sending clicks. Where nothing is meant to
// land on a page, the window is made with a null application; the two tests that look for a
// picture or a bubble on the page pass the world's application.
class TestBoardClassroomWindows : public QObject
{
    Q_OBJECT

private slots:
    void rosterImport_data();
    void rosterImport();
    void placement();
    void pictureBesideTheWindow_data();
    void pictureBesideTheWindow();
    void unsavedPictureLeavesThePageAlone_data();
    void unsavedPictureLeavesThePageAlone();
    void scoreBoardPictureWithoutBands_data();
    void scoreBoardPictureWithoutBands();
    void scoreBoardClosesItsChooser();
    void greyBodyByBothFactors_data();
    void greyBodyByBothFactors();
};

void TestBoardClassroomWindows::rosterImport_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("unreadable");
    // A file name inside the test's temporary folder; empty stands for a cancelled file dialog.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("fromRoster");
    QTest::addColumn<QString>("names");  // "number=name;..." of the roster afterwards
    QTest::addColumn<QString>("told");   // a part of the one message, empty for none

    // The roster that rosterImport() puts in place first. A row expecting it again says that the
    // import changed nothing.
    const QString before = QStringLiteral("99=Zed");
    QTest::newRow("header with a lower-case name refused")
        << Rows{{"name", "StudentNo", "GroupNo", "Picture"}, {"Ann", "7", "1", ""}} << false << "class.xlsx"
        << false << before << QStringLiteral("表格格式不满足要求");
    // Ann and Ben both carry number 7: Ann is stored first, Ben is dropped, and the import still
    // counts as successful, without a message.
    QTest::newRow("two rows of number 7 keep the first")
        << Rows{kHeader, {"Ann", "7", "1", ""}, {"Ben", "7", "2", ""}} << false << "class.xlsx" << true
        << QStringLiteral("7=Ann") << QString();
    // Ann has no number and is left out, "x" is no number and puts Ben under 0, and Cy keeps 3,
    // which gives "0=Ben;3=Cy" in key order.
    QTest::newRow("an empty number skipped, a text number under 0")
        << Rows{kHeader, {"Ann", "", "1", ""}, {"Ben", "x", "2", ""}, {"Cy", "3", "1", ""}} << false << "class.xlsx"
        << true << QStringLiteral("0=Ben;3=Cy") << QString();
    // The rows are valid on purpose: if the import went on after the cancel, 7=Ann would replace
    // 99=Zed.
    QTest::newRow("cancelled file dialog chooses the range") << Rows{kHeader, {"Ann", "7", "1", ""}} << false << ""
                                                             << false << before << QString();
    QTest::newRow("unreadable workbook refused with the reader's reason")
        << Rows{} << true << "broken.xlsx" << false << before << QStringLiteral("The roster was not changed.");
}

void TestBoardClassroomWindows::rosterImport()
{
    QFETCH(Rows, rows);
    QFETCH(bool, unreadable);
    QFETCH(QString, chosen);
    QFETCH(bool, fromRoster);
    QFETCH(QString, names);
    QFETCH(QString, told);

    // The roster is shared between the rows, so each one starts from a known content. An import
    // replaces the whole roster: 99=Zed is absent from the names expected after a successful one.
    QVERIFY(studentRoster().import(Rows{kHeader, {"Zed", "99", "1", ""}}));
    std::unique_ptr<KtChosePeople> window(ClassroomWindows::makePickStudent(nullptr));
    KtChosePeopleSetting* panel = window->settingsPanel();
    Platform::FakeRosterWorkbook reader;
    reader.rows = rows;
    QTemporaryDir folder;
    if (unreadable) {
        // A file the real reader cannot open as a workbook.
        QFile broken(folder.filePath(chosen));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a workbook");
        broken.close();
    } else {
        // The fake reader supplies the rows itself, so class.xlsx is never written. In the
        // unreadable case no reader is set, and the window's own one meets the broken file.
        panel->setRosterReader(&reader);
    }
    QList<int> modesWhileChoosing;
    // Takes the place of the file dialog and notes the window mode at the moment the dialog would
    // be open, which cannot be seen once the slot has returned.
    panel->setFileChooser([&](const QString&, const QString&, const QString&) {
        modesWhileChoosing.append(DrawingStateMgr::instance()->windowMode());
        return chosen.isEmpty() ? chosen : folder.filePath(chosen);
    });
    const int savedMode = DrawingStateMgr::instance()->windowMode();
    // A mode other than the 0 expected during the choice, so that both the switch and the return
    // to 1 show.
    DrawingStateMgr::instance()->setWindowMode(1);

    // Prepared before the slot runs, because a message box opened inside it would otherwise wait
    // for a person.
    MessageBoxAnswers answers({QMessageBox::Ok});
    panel->on_excleBtn_slot();

    // One entry means the chooser was asked exactly once, and its value 0 is the mode while
    // choosing. The next check wants 1 again after success, refusal and cancel alike.
    QCOMPARE(modesWhileChoosing, QList<int>{0});
    QCOMPARE(DrawingStateMgr::instance()->windowMode(), 1);
    DrawingStateMgr::instance()->setWindowMode(savedMode);
    QCOMPARE(panel->excelRadio->isChecked(), fromRoster);
    QCOMPARE(panel->rangeRadio->isChecked(), !fromRoster);
    QStringList roster;
    const QMap<int, QString> now = rosterNames();
    for (auto it = now.begin(); it != now.end(); ++it)
        roster.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
    QCOMPARE(roster.join(QLatin1Char(';')), names);
    if (told.isEmpty()) {
        QCOMPARE(answers.texts, QStringList());
        return;
    }
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains(told), qPrintable(answers.texts.first()));
    if (unreadable) {
        // The same file is read again for the expected reason, so the test doesn't depend on the
        // reader's wording. The reason must not be empty, since contains() is true for an empty
        // string.
        const QString reason = Platform::RosterWorkbookReader().readFirstSheet(folder.filePath(chosen)).error();
        QVERIFY(!reason.isEmpty());
        QVERIFY2(answers.texts.first().contains(reason), qPrintable(answers.texts.first()));
    }
    // The flag was set while the one message was up, and must be cleared again afterwards.
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    QVERIFY(!modalDialogOpen);
}

void TestBoardClassroomWindows::placement()
{
    BoardScreen screen(QRect(0, 0, 1920, 1080));
    std::unique_ptr<KtChosePeople> pick(ClassroomWindows::makePickStudent(nullptr));
    // A size unlike the design size, so the two placements differ: first (722, 340) from 476 x
    // 400, then (510, 190) from 900 x 700.
    pick->resize(900, 700);
    pick->moveToScreenCenter();
    // The first placement by the design size 476 x 400, whatever size the window has yet.
    QCOMPARE(pick->pos(), QPoint((1920 - 476) / 2, (1080 - 400) / 2));
    pick->moveToScreenCenter();
    QCOMPARE(pick->pos(), QPoint((1920 - 900) / 2, (1080 - 700) / 2));

    std::unique_ptr<KtScoreBoard> board(ClassroomWindows::makeScoreBoard(nullptr));
    board->moveToScreenCenter();
    // The same rule with the design size 350 x 581, giving (785, 249): the odd remainder 499 is
    // halved by integer division.
    QCOMPARE(board->pos(), QPoint((1920 - 350) / 2, (1080 - 581) / 2));
    board->moveToScreenCenter();
    QCOMPARE(board->pos(), QPoint((1920 - board->width()) / 2, (1080 - board->height()) / 2));
}

void TestBoardClassroomWindows::pictureBesideTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("zoomed");
    for (const char* kind : {"pick-a-student", "score board"}) {
        QTest::addRow("%s, page as it is", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, zoomed and scrolled page", kind) << QString::fromLatin1(kind) << true;
    }
}

void TestBoardClassroomWindows::pictureBesideTheWindow()
{
    QFETCH(QString, kind);
    QFETCH(bool, zoomed);
    InstrumentWorld w(zoomed);
    PictureWindow made = makeWindow(kind, w.app());
    // Expected place in screen pixels: 20 to the right of the window's right edge, level with its
    // top. With the window moved to (180, 120) that is x = 200 + width, y = 120.
    const QPoint beside = made.window->pos() + QPoint(made.window->width() + 20, 0);

    made.takePicture();

    const auto pictures = elementsOf<PictureElemnt>(w.page());
    QCOMPARE(pictures.size(), 1);
    QGraphicsItem* item = pictures.first()->graphicsItem();
    QVERIFY(item->isSelected());
    // The item's position is in scene coordinates, which differ from screen pixels on a zoomed or
    // scrolled page, so it is converted before comparing.
    QVERIFY2(nearPoint(w.onScreen(item->scenePos()), beside),
             qPrintable(QStringLiteral("at %1,%2").arg(w.onScreen(item->scenePos()).x()).arg(w.onScreen(item->scenePos()).y())));
}

void TestBoardClassroomWindows::unsavedPictureLeavesThePageAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pick-a-student") << QStringLiteral("pick-a-student");
    QTest::newRow("score board") << QStringLiteral("score board");
}

void TestBoardClassroomWindows::unsavedPictureLeavesThePageAlone()
{
    QFETCH(QString, kind);
    InstrumentWorld w;
    const QString temp = w.running.world.files.getTempPath();
    QVERIFY(blockFolder(temp));
    PictureWindow made = makeWindow(kind, w.app());
    bubbleText();

    // Must be registered before the picture is taken. QtTest fails the test if the warning never
    // comes, so this also proves that saving was tried in the blocked folder. The path is escaped
    // because its characters could mean something in a regular expression.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(temp + QLatin1Char('/'))));
    made.takePicture();

    QVERIFY(elementsOf<PictureElemnt>(w.page()).isEmpty());
    QCOMPARE(bubbleText(), PagePicture::notSavedText());
}

void TestBoardClassroomWindows::scoreBoardPictureWithoutBands_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("band");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 75;
    // 75 * 1.481 = 111.1, cut to 111. The width factor 1.333 would give 100, so this row shows
    // that the band follows the height.
    QTest::newRow("2560 x 1600") << QRect(0, 0, 2560, 1600) << int(75 * (1600 / 1080.0f));
}

void TestBoardClassroomWindows::scoreBoardPictureWithoutBands()
{
    QFETCH(QRect, screen);
    QFETCH(int, band);
    InstrumentWorld w;
    BoardScreen design(screen);
    const QString temp = w.running.world.files.getTempPath();
    // Without an application the picture is saved and put nowhere.
    std::unique_ptr<KtScoreBoard> board(ClassroomWindows::makeScoreBoard(nullptr, nullptr, &w.running.world.files));
    board->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), KtTests::kWaitMs));
    QCOMPARE(board->headerRows(), band);
    // Taken before the slot runs, as the reference for the saved file: with a band of 75, row 0 of
    // the picture must equal row 75 here.
    const QImage whole = board->grab().toImage();

    board->on_screenshot_slot();

    const QStringList saved = picturesIn(temp);
    QCOMPARE(saved.size(), 1);
    QVERIFY(elementsOf<PictureElemnt>(w.page()).isEmpty());
    const QImage picture(temp + QLatin1Char('/') + saved.first());
    // Neither the title band above nor an empty band below: the window's rows from the band down.
    QCOMPARE(picture.size(), QSize(whole.width(), whole.height() - band));
    // Both sides are brought to one format, since a reloaded file may have another than the grab
    // and QImage compares formats too.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             whole.copy(0, band, whole.width(), whole.height() - band).convertToFormat(QImage::Format_ARGB32));
}

void TestBoardClassroomWindows::scoreBoardClosesItsChooser()
{
    std::unique_ptr<KtScoreBoard> board(ClassroomWindows::makeScoreBoard(nullptr));
    board->show();
    board->on_iconBtn_slot();
    // Without this check the one after closing would also pass for a chooser that never opened.
    QVERIFY(board->headChooser()->isVisible());

    board->on_close_slot();

    QVERIFY(!board->headChooser()->isVisible());
    QVERIFY(!board->isVisible());
}

void TestBoardClassroomWindows::greyBodyByBothFactors_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("body");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QRect(5, 86, 55, 377);
    // Twice as wide, as high: the width factor 2, the height factor 1.
    QTest::newRow("3840 x 1080") << QRect(0, 0, 3840, 1080) << QRect(10, 86, 110, 377);
    // Only y and height double, 86 to 172 and 377 to 754; x and width stay, so exchanged factors
    // would fail here and in the row above.
    QTest::newRow("1920 x 2160") << QRect(0, 0, 1920, 2160) << QRect(5, 172, 55, 754);
}

void TestBoardClassroomWindows::greyBodyByBothFactors()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, body);
    BoardScreen design(screen);
    // The group is made on its own, not through makeScoreBoard, so the board's services are
    // installed explicitly, before its constructor runs.
    ClassroomWindows::installBoardServices();
    KtScoreGroup group(1, QString());
    QCOMPARE(group.bodyRect(), body);
    const QImage painted = group.grab().toImage();
    QCOMPARE(painted.pixelColor(body.center()), QColor(Qt::gray));
    // Just left of the body the colour must differ, which catches a grey area painted wider than
    // bodyRect() reports. With left at 5 the pixel checked is x = 3.
    QVERIFY(painted.pixelColor(body.left() - 2, body.center().y()) != QColor(Qt::gray));
}

KT_TEST(TestBoardClassroomWindows)
#include "TestBoardClassroomWindows.moc"
