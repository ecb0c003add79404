// Pictures of the selection frame for a person to look at, from the screen of a real X server (the
// test_frames_screens entry starts Xvfb at 1920 x 1080): a selected picture with its handles, its
// button bar and the open menu, the fill and line dialog, a turned picture and two pictures framed
// together.

#include "KtTestRegistry.h"
#include "FrameTestBoard.h"
#include "core/Startup.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "TextEditorSelectColorPanel.h"
#include "frames/TextEditorToolbar.h"
#include "frames/KtGeometryPropertyWidget.h"
#include "frames/KtElementLinkPropertyWidget.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "ktpageresourcewidget/KtSavetoResources.h"
#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSoundRecorder.h"
#include "platform/Folders.h"
#include "canvas/RectangleFigureElement.h"
#include "KtGuiWidget/KtLineEdit.h"
#include <QTimer>
#include "testsupport/ScreenShots.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

namespace {

// A frameless board over the whole screen with the board program's frame, in select mode.
struct ScreenBoard
{
    explicit ScreenBoard(const QRect& screen)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        // Set before show(), since changing the flags of a window that is already shown hides it.
        board.setWindowFlags(Qt::FramelessWindowHint);
        layOutFrameTestBoard(board, slide, screen.size());
        board.move(screen.topLeft());
        frame = new CustomizedElementFrame(&board);
        // Kept out of sight until something is selected; frameBarAndMenu() checks that selecting a
        // picture brings it up.
        frame->showFrame(false);
        // The board gets its frame before select mode is set and before a test selects anything.
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
    }

    Board board;
    // Plain pointers for the tests to reach the page and the frame; this struct deletes neither of
    // them.
    Slide* slide;
    CustomizedElementFrame* frame = nullptr;
};

} // namespace

// Each test brings the program into one state after another and photographs the screen in between.
// All four start alike: skip without an X server, take the real screen's size as the design size,
// and put on the program's style sheet for the length of the test. The checks before a picture
// make sure that what it should show is really up, because the pixels come from the screen and not
// from rendering a widget.
class TestFrameScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void frameBarAndMenu();
    void textEditorWithColourPanel();
    void transparencyPopupBesideAFigure();
    void linkAndSoundDialogs();
};

void TestFrameScreenshots::frameBarAndMenu()
{
    // Comes before anything is created, because QSKIP returns from the test at once. On another
    // platform plugin, such as offscreen, there is no X screen to photograph.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_frames_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    DesignScreen design(screen);
    Startup::applyStyleSheet();
    // The style sheet belongs to the whole application and would otherwise leak into later tests.
    // The guard also runs when a failed check returns early. Being declared before the board, it
    // runs after the board is destroyed, so the widgets are not restyled on their way out.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });

    // Outlives the board, which is declared later, so the picture file stays on disk while the
    // board exists.
    QTemporaryDir dir;
    QImage picture(480, 320, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 320);
        sky.setColorAt(0, QColor(110, 170, 230));
        sky.setColorAt(1, QColor(230, 240, 250));
        // A new QImage holds undefined pixels; this fill covers all of them before the shapes are
        // drawn.
        painter.fillRect(picture.rect(), sky);
        painter.setBrush(QColor(70, 140, 70));
        painter.setPen(Qt::NoPen);
        // Larger than the picture on purpose: it spans x -80 to 560 and y 200 to 460 of a 480 x
        // 320 image, so only the top of the ellipse shows, as a hill.
        painter.drawEllipse(QRect(-80, 200, 640, 260));
        painter.setBrush(QColor(250, 200, 60));
        painter.drawEllipse(QRect(360, 40, 70, 70));
    }
    const QString file = dir.filePath(QStringLiteral("landscape.png"));
    QVERIFY(picture.save(file));

    ScreenBoard shown(screen);
    Board& board = shown.board;
    CustomizedElementFrame* frame = shown.frame;
    // The pictures read the real screen, so the window has to be there before anything is shot.
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    QGraphicsItem* item = board.insertImage(file, QPointF(600, 300));
    // A failed insert gives null, which must not reach the selection below.
    QVERIFY(item);
    board.setSelected(item, true);
    QVERIFY(frame->isVisible());

    // The menu opens from the bar's last button, as a click on it does.
    const QList<KtToolButton*> buttons = frame->buttonBar()->findChildren<KtToolButton*>();
    // last() on an empty list is undefined, so an empty bar has to fail here.
    QVERIFY(!buttons.isEmpty());
    QMetaObject::invokeMethod(buttons.last(), "click");
    // Tries again until the menu exists and is visible, because it need not be up when the click
    // returns. The null test comes first as the menu may not have been made yet.
    QTRY_VERIFY(frame->contextMenu() && frame->contextMenu()->isVisible());
    shootScreenArea(screen, QStringLiteral("element_frame_menu_1920x1080.png"));
    // Otherwise the menu would still cover part of the pictures that follow.
    frame->contextMenu()->hide();

    // The dialog has to be made before geometryDialog() is asked for it.
    frame->ensureGeometryDialog();
    KtGeometryPropertyWidget* dialog = frame->geometryDialog();
    dialog->setSolidFillColor(QColor(0, 0, 128));
    dialog->setCurSel(0);
    // move() sets the top left corner, so half the dialog's size is taken off the centre of the
    // screen.
    dialog->move(screen.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog, KtTests::kWaitMs));
    // A margin of 20 pixels on each side shows the dialog's edge against the board; the
    // intersection cuts off whatever would lie outside the screen.
    shootScreenArea(dialog->frameGeometry().adjusted(-20, -20, 20, 20) & screen,
                    QStringLiteral("fill_and_line_dialog_fill_1920x1080.png"));
    // Index 2 is the line page. Its three values are set while the dialog is open, so the second
    // picture shows the same window with another tab.
    dialog->setCurSel(2);
    dialog->setLineColor(Qt::red);
    dialog->setLineThickness(12);
    dialog->setLineTransparency(200);
    shootScreenArea(dialog->frameGeometry().adjusted(-20, -20, 20, 20) & screen,
                    QStringLiteral("fill_and_line_dialog_line_1920x1080.png"));
    dialog->hide();

    // A turned picture keeps its handles on its own corners; two pictures are framed together.
    item->setTransform(QTransform().rotate(30));
    // The transform went straight to the item, so the selection is made again before the picture
    // is taken.
    board.setSelected(item, true);
    shootScreenArea(screen, QStringLiteral("element_frame_turned_1920x1080.png"));
    QGraphicsItem* second = board.insertImage(file, QPointF(1200, 500));
    QVERIFY(second);
    // Both items go in as one selection; two separate calls would not say whether the second adds
    // to the first or replaces it.
    board.setSelected({item, second}, true);
    shootScreenArea(screen, QStringLiteral("element_frame_group_1920x1080.png"));
}

void TestFrameScreenshots::textEditorWithColourPanel()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_frames_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    DesignScreen design(screen);
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });

    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.setWindowFlags(Qt::FramelessWindowHint);
    auto* slide = new Slide;
    layOutFrameTestBoard(board, slide, screen.size());
    board.move(screen.topLeft());
    // Text is edited through a different frame, which is given to the slide and not to the board.
    // That is why this test sets up its board by hand and does without ScreenBoard.
    auto* frame = new CustomizedSceneElementFrame(false, &board, nullptr);
    slide->setSceneElementFrame(frame);
    board.setMode(Q_CANVAS_ENUM::Mode_Select);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));

    auto* text = new TextElement;
    text->setPlainText(QStringLiteral("The water cycle"));
    text->setPos(500, 300);
    // The text joins the slide before it is selected and edited.
    slide->add(text, false);
    board.setSelected(text, true);
    frame->textItemBeginEdit();
    QTextCursor cursor = text->textCursor();
    // Positions 4 to 9 of "The water cycle" enclose "water": the first call places the anchor
    // before the w, the second moves only the cursor to behind the r.
    cursor.setPosition(4);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection reaches the text only when the cursor is set
    // back.
    text->setTextCursor(cursor);
    TextEditorToolbar* toolbar = frame->textEditorToolbar();
    QVERIFY(toolbar && toolbar->isVisible());
    toolbar->button(QStringLiteral("boldBtn"))->click();
    QMetaObject::invokeMethod(toolbar->button(QStringLiteral("foregroundBtn")), "click");
    // The click is called by name and its result is not looked at; the wait for the panel is what
    // proves that it worked.
    QTRY_VERIFY(toolbar->foregroundPanel() && toolbar->foregroundPanel()->isVisible());
    shootScreenArea(screen, QStringLiteral("text_editor_colour_panel_1920x1080.png"));
}

void TestFrameScreenshots::transparencyPopupBesideAFigure()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_frames_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    DesignScreen design(screen);
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    ScreenBoard shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.board, KtTests::kWaitMs));
    auto* figure = new RectangleFigureElement;
    figure->setRect(QRectF(0, 0, 360, 220));
    figure->setPos(600, 360);
    figure->setForeground(QColor(20, 60, 140));
    figure->setLineWidth(4);
    // The fill has an alpha of 150 while the line colour is opaque.
    figure->setBackground(QColor(40, 160, 90, 150));
    shown.slide->add(figure, false);
    shown.board.setSelected(figure, true);
    // Opened from the bar's button, as a click does: the popup stands beside it.
    KtToolButton* button = shown.frame->transparencyButton();
    // isHidden() asks whether the button itself was hidden, whatever the state of its parents.
    QVERIFY(button && !button->isHidden());
    QMetaObject::invokeMethod(button, "click");
    KtSlider* popup = shown.frame->transparencyPopup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup, KtTests::kWaitMs));
    // The popup must open on the fill's own alpha, 150. A value of 255 would mean that it had read
    // the opaque line colour or a default.
    QCOMPARE(popup->value(), 150);
    // One rectangle around both the frame and the popup, with 40 pixels to spare, so that the
    // picture shows how they stand to each other.
    const QRect around = shown.frame->geometry().united(popup->geometry()).adjusted(-40, -40, 40, 40) & screen;
    shootScreenArea(around, QStringLiteral("transparency_popup_1920x1080.png"));
}

// The link dialog and the sound dialog beside the bar of a selected element, and the
// save-to-library dialog over a small personal library.
void TestFrameScreenshots::linkAndSoundDialogs()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_frames_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    DesignScreen design(screen);
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QTemporaryDir dir;
    // Points the program's folders at the temporary directory, so the library made below is the
    // one the dialog finds and the user's own stays untouched. The directory is declared first and
    // so outlives the override.
    Platform::FoldersOverride folders(dir.path());
    Platform::FakeSoundPlayers players;
    Platform::FakeSoundRecorders recorders;
    // One invented microphone gives the sound dialog the same device on every machine.
    Platform::FakeAudioInputDevices devices(QList<Platform::AudioInputDevice>{{"Microphone (USB Audio Device)", "USB Audio Device"}});

    ScreenBoard shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.board, KtTests::kWaitMs));
    CustomizedElementFrame* frame = shown.frame;
    auto* shape = new RectangleFigureElement;
    shape->setRect(0, 0, 360, 220);
    shape->setPos(300, 260);
    shape->setBackground(QColor(250, 200, 60));
    shown.slide->add(shape, false);
    shown.board.setSelected(shape, true);

    // Called directly, without the bar and its menu, which frameBarAndMenu() already photographs.
    frame->onLinkToObject();
    QTRY_VERIFY(frame->linkDialog() && frame->linkDialog()->isVisible());
    shootScreenArea(screen, QStringLiteral("element_link_dialog_1920x1080.png"));
    // Hidden so that the next picture shows the sound dialog alone beside the bar.
    frame->linkDialog()->hide();
    frame->onSound();
    QTRY_VERIFY(frame->soundDialog() && frame->soundDialog()->isVisible());
    shootScreenArea(screen, QStringLiteral("element_sound_dialog_1920x1080.png"));
    frame->soundDialog()->hide();

    const QString library = Platform::dataLocation() + QStringLiteral("/MyResources/");
    // mkpath() creates the missing parents too, so "Science/Volcanoes" gives a folder within a
    // folder. The top level ends up with four: Camera, My Resource, Science and Maths.
    for (const char* folder : {"Camera", "My Resource", "Science/Volcanoes", "Maths"})
        QDir().mkpath(library + QLatin1String(folder));
    KtSavetoResources save;
    // Has to be queued before execWithPath(), which does not return until the dialog closes. The
    // timer fires inside the dialog's own event loop, takes the picture and closes it, and without
    // that close the test would hang. The captured references stay valid because this function is
    // still waiting in that call.
    QTimer::singleShot(0, [&] {
        save.move(screen.center() - QPoint(save.width() / 2, save.height() / 2));
        save.nameEdit()->setText(QStringLiteral("Volcano diagram"));
        shootScreenArea(save.frameGeometry().adjusted(-20, -20, 20, 20) & screen,
                        QStringLiteral("save_to_resources_1920x1080.png"));
        save.close();
    });
    save.execWithPath(QStringLiteral(".png"));
}

KT_TEST(TestFrameScreenshots)
#include "TestFrameScreenshots.moc"
