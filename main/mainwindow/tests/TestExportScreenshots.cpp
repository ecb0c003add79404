// Pictures of the exports and of drops for a person to look at, on a real X server: the first
// picture of a picture export, the first page of a PDF export rendered back, the print preview of
// the lesson, and the board after a picture and a sound were dropped on it from the file manager.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/RenderedPdf.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "platform/ScreenshotFolder.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

class ShotWindow : public FixtureMainWindow
{
public:
    using FixtureMainWindow::FixtureMainWindow;
    QString exportPath;

protected:
    QString chooseExportPath(ExportDialog) override { return exportPath; }
};

// A page with a picture and a line of text on it.
void fillPage(MainWindowWorld& world)
{
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(230, 90, 40));
    const QString path = world.dir.filePath("orange.png");
    QVERIFY(picture.save(path));
    Board* board = world.window->getBoard();
    QVERIFY(board->insertImage(path, QPointF(300, 200)));
    QVERIFY(board->insertHtmlText("<span style=\"font-size:48pt\">Fractions: 1/2 + 1/4 = 3/4</span>",
                                  QPointF(300, 600)));
}

} // namespace

class TestExportScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void exportsAndDrops();
};

void TestExportScreenshots::exportsAndDrops()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_export_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    MainWindowWorld world(screen);
    world.makeWindow = [](IApplication* app) { return std::make_unique<ShotWindow>(app); };
    world.start();
    auto* window = static_cast<ShotWindow*>(world.window.get());
    world.showAt(screen);
    fillPage(world);
    window->getPageNavigationWidget()->addPage(TYPE_PAGE::BLACK_PAGE);

    {
        MessageBoxAnswers boxes({QMessageBox::Ok});
        window->exportPath = world.dir.filePath("export/lesson.png");
        window->onExportPicture();
        QCOMPARE(boxes.texts.size(), 1);
    }
    const QImage first(world.dir.filePath("export/lesson/1.png"));
    QVERIFY(!first.isNull());
    Platform::saveScreenshot(first, QStringLiteral("export_first_picture.png"));

    {
        MessageBoxAnswers boxes({QMessageBox::Ok});
        window->exportPath = world.dir.filePath("export/lesson.pdf");
        window->onExportPDF();
        QCOMPARE(boxes.texts.size(), 1);
    }
    const QList<QImage> sheets = renderPdfPages(world.dir.filePath("export/lesson.pdf"), world.dir.filePath("sheets"));
    QCOMPARE(sheets.size(), 2);
    Platform::saveScreenshot(sheets.first(), QStringLiteral("export_pdf_first_page.png"));

    // The print preview of the two pages, as it opens.
    bool previewShot = false;
    QTimer previewShown;
    connect(&previewShown, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<KtPrintPreviewDialog*>(top); preview && preview->isVisible()) {
                previewShown.stop();
                if (QTest::qWaitForWindowExposed(preview, KtTests::kWaitMs) && KtTests::windowsSettled()) {
                    shootScreenArea(screen, QStringLiteral("print_preview.png"));
                    previewShot = true;
                }
                preview->reject();
            }
    });
    previewShown.start(50);
    window->onPrintView();
    QVERIFY(previewShot);

    // A new page, and a picture and a sound dropped on it from the file manager.
    window->getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(QColor(60, 140, 220));
    const QString photoPath = world.dir.filePath("photo.png");
    QVERIFY(photo.save(photoPath));
    const QString soundPath = world.dir.filePath("bell.wav");
    QFile sound(soundPath);
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    Board* board = window->getBoard();
    for (const auto& [path, at] : {std::pair{photoPath, QPointF(700, 450)}, std::pair{soundPath, QPointF(1300, 450)}}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDropEvent drop(QPointF(board->mapFromScene(at)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        window->onDropEvent(&drop);
    }
    QCOMPARE(board->currentSlide()->elements().size(), 2);
    shootScreenArea(screen, QStringLiteral("board_after_drop.png"));
}

KT_TEST(TestExportScreenshots)
#include "TestExportScreenshots.moc"
