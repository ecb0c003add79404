// What the teacher drew over the desktop reaches the page where it was drawn, whichever choice the
// question after desktop mode gets: over the desktop picture on a new page or on the current page,
// and in the picture saved to a file. On an X server's screen, whose size lays out the page:
// test_desktopmode_annotations_xvfb (1920 x 1080, the page's shape) and
// test_desktopmode_annotations_1920x1200_xvfb (a taller screen than the page).

#include "DesktopWorld.h"

#include "KtTestDialogs.h"
#include "KtTestCompositing.h"
#include "KtTestRegistry.h"
#include "widget/KtCaptureSaveDialog.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/ScreenshotFolder.h"

#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// The screen as a compositing manager shows it: the made-up desktop of the world's grabber, with
// desktop mode's annotations over it while its window is shown.
class ComposedScreen : public Platform::IScreenGrab
{
public:
    ComposedScreen(Platform::FakeScreenGrab& desktop, KtDesktopMode_Two& mode)
        : m_desktop(desktop)
        , m_mode(mode)
    {
        Platform::setScreenGrab(this);
    }
    ~ComposedScreen() override { Platform::setScreenGrab(&m_desktop); }

    QPixmap grab(const QRect& rect) override
    {
        QPixmap screen = m_desktop.grab(rect);
        if (m_mode.isVisible()) {
            QPainter painter(&screen);
            Board* board = m_mode.board();
            const QPoint at = m_mode.geometry().topLeft() - rect.topLeft() + board->viewport()->mapTo(&m_mode, QPoint());
            board->render(&painter, QRectF(at, board->viewport()->size()), board->viewport()->rect());
        }
        return screen;
    }

private:
    Platform::FakeScreenGrab& m_desktop;
    KtDesktopMode_Two& m_mode;
};

// The main window with the picture file's save dialog answered.
class SavingWindow : public FixtureMainWindow
{
public:
    using FixtureMainWindow::FixtureMainWindow;
    QString imagePath;

protected:
    QString chooseExportPath(ExportDialog) override { return imagePath; }
};

bool isInk(const QColor& colour)
{
    // The made-up desktop is never this red: its blue is 128.
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

// The page as the exports draw it, at the size of its page area.
QImage pagePicture(Slide* slide)
{
    slide->buildStrokes();
    const QRectF area = slide->backgroundItem()->sceneBoundingRect();
    QImage picture(area.size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    slide->render(&painter, QRectF(picture.rect()), area);
    return picture;
}

// Where on the made-up desktop the picture shows what lies `above` pixels over the stroke's
// leftmost and rightmost ink: its colour holds the desktop's x and y, each modulo 256.
QList<QPoint> desktopBesideTheStrokeEnds(const QImage& picture, int above)
{
    QPoint left(picture.width(), 0), right(-1, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isInk(picture.pixelColor(x, y))) {
                if (x < left.x())
                    left = QPoint(x, y);
                if (x > right.x())
                    right = QPoint(x, y);
            }
    if (right.x() < 0)
        return {};
    QList<QPoint> seen;
    for (const QPoint& end : {left, right}) {
        const QColor colour = picture.pixelColor(end - QPoint(0, above));
        seen << QPoint(colour.red(), colour.green());
    }
    return seen;
}

bool closeModulo256(const QPoint& seen, const QPoint& desktop, int tolerance)
{
    const auto near = [tolerance](int a, int b) {
        const int d = qAbs(a - ((b % 256) + 256) % 256);
        return qMin(d, 256 - d) <= tolerance;
    };
    return near(seen.x(), desktop.x()) && near(seen.y(), desktop.y());
}

} // namespace

class TestDesktopAnnotationsOnPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void inkLandsWhereItWasDrawn_data();
    void inkLandsWhereItWasDrawn();
};

void TestDesktopAnnotationsOnPage::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Lays the page out for the screen's size: test_desktopmode_annotations_xvfb runs these.");
    // Beside a compositing manager desktop mode shows no still picture: the run waits for the one it
    // is meant to have.
    QVERIFY2(KtTests::compositingAsMeant(), "the compositing manager is not as this run is meant");
}

void TestDesktopAnnotationsOnPage::init()
{
    normalState = DrawingState();
    desktopState = DrawingState();
}

void TestDesktopAnnotationsOnPage::inkLandsWhereItWasDrawn_data()
{
    QTest::addColumn<int>("choice");  // the dialog's buttons: current page, new page, file
    QTest::newRow("Add to Current Page") << 0;
    QTest::newRow("Add to New Page") << 1;
    QTest::newRow("Save Image to File") << 2;
}

void TestDesktopAnnotationsOnPage::inkLandsWhereItWasDrawn()
{
    QFETCH(int, choice);
    const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
    const QSize screen = screenRect.size();
    QTemporaryDir saved;
    DesktopWorld w({}, screenRect, [&saved](IApplication* app) {
        auto window = std::make_unique<SavingWindow>(app);
        window->imagePath = saved.filePath(QStringLiteral("desktop.png"));
        return window;
    }, true);
    ComposedScreen composed(w.screen, *w.desktop);
    MessageBoxAnswers answers({QMessageBox::Ok});
    MainWindow* window = w.world.window.get();
    connect(w.desktop.get(), &KtDesktopMode_Two::on_board_signal, window, &MainWindow::on_board_slot);
    KtPageNavigationWidget* pages = window->getPageNavigationWidget();
    const int pagesBefore = pages->pageCount();
    window->hide();
    w.enter(2);
    QVERIFY(QTest::qWaitForWindowExposed(w.desktop.get(), KtTests::kWaitMs));

    // The red pen's stroke across the screen, from (600, 600) over (900, 650) to (1200, 700).
    Board* board = w.board();
    const auto scenePoint = [&](const QPoint& onScreen) {
        return board->mapToScene(board->viewport()->mapFrom(w.desktop.get(), w.desktop->mapFromGlobal(onScreen)));
    };
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(scenePoint({600, 600}), scenePoint({900, 650})),
                            QLineF(scenePoint({900, 650}), scenePoint({1200, 700}))},
                           desktopState.pen.color(), 6);
    board->currentSlide()->add(ink, false);
    QCOMPARE(desktopState.pen.color(), QColor(Qt::red));

    KtTests::whenShown(KtTests::isA<KtCaptureSaveDialog>(), [choice](QWidget& dialog) {
        const auto buttons = dialog.findChildren<KtSvgTextButtonWidget*>();
        QTest::mouseClick(buttons.at(choice)->getToolButton(), Qt::LeftButton);
    });
    KtDeskModeButton* back = w.bar()->button(KtDeskModeToolBar::Back);
    w.bar()->setExpanded(true);
    QTRY_VERIFY(back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    QTRY_VERIFY(window->isVisible());
    QTRY_VERIFY(!modalDialogOpen);

    QImage picture;
    // Page pixels to a desktop pixel, upright: the page may show the picture smaller.
    double scale = 1;
    if (choice == 2) {
        QTRY_VERIFY(QFileInfo::exists(saved.filePath(QStringLiteral("desktop.png"))));
        picture.load(saved.filePath(QStringLiteral("desktop.png")));
        QCOMPARE(picture.size(), screen);
    } else {
        QCOMPARE(pages->pageCount(), pagesBefore + choice);
        Slide* page = window->getBoard()->currentSlide();
        QCOMPARE(page->elements().size(), 1);
        picture = pagePicture(page);
        scale = page->backgroundPictureRect().height() / screen.height();
        if (choice == 1 && screen == QSize(1920, 1080))
            Platform::saveScreenshot(picture, QStringLiteral("desktop_annotation_new_page.png"));
    }
    // Just above either end of the stroke the picture shows the desktop just above where the pen
    // began and ended (the stroke's width and the rounding give a few pixels).
    const int above = 10;
    const QList<QPoint> seen = desktopBesideTheStrokeEnds(picture, qRound(above * scale));
    QCOMPARE(seen.size(), 2);
    const int tolerance = 6;
    QVERIFY2(closeModulo256(seen[0], QPoint(600, 600 - above), tolerance),
             qPrintable(QStringLiteral("beside the start: %1, %2").arg(seen[0].x()).arg(seen[0].y())));
    QVERIFY2(closeModulo256(seen[1], QPoint(1200, 700 - above), tolerance),
             qPrintable(QStringLiteral("beside the end: %1, %2").arg(seen[1].x()).arg(seen[1].y())));
}

KT_TEST(TestDesktopAnnotationsOnPage)
#include "TestDesktopAnnotationsOnPage.moc"
