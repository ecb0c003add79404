// Pictures of recovered and opened lessons for a person to look at, taken from the screen of a
// real X server: the recovered lesson with the page panel open on its groups, the hand-over's
// question over the board, and the board after an append with its "New Group".
#include "testsupport/LessonFixtures.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestDocumentScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void recoveredAndAppended();
};

void TestDocumentScreenshots::recoveredAndAppended()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_document_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });

    QTemporaryDir keep;
    const QString left = keep.filePath("left");
    const QString package = keep.filePath("Halves.KTF");
    {
        MainWindowWorld world(screen);
        world.start();
        QCOMPARE(buildFullLesson(world), QString());
        QCOMPARE(leaveAsAfterACrash(world, left), QString());
    }
    {
        // A lesson without groups: appended, its pages come in a group of their own.
        MainWindowWorld world(screen);
        world.start();
        world.slides.setBackgroundColor(QColor(255, 230, 200), true);
        world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::BLACK_PAGE);
        world.window->savePath = package;
        QVERIFY(world.window->saveDocument(false));
    }

    MainWindowWorld world(screen);
    world.start(false);
    world.showAt(screen);
    world.window->onOuterRecoverDocument(left);
    world.window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    QVERIFY(world.window->getPageNavigationWidget()->isVisible());
    shootScreenArea(screen, QStringLiteral("recovered_lesson_groups.png"));

    // The question, photographed while it is up, answered "No": the pages are appended.
    bool shot = false;
    KtTests::whenShown(KtTests::isA<KtMsgBox>(), [&](QWidget& box) {
        shootScreenArea(screen, QStringLiteral("handover_question.png"));
        shot = true;
        static_cast<KtMsgBox&>(box).onNo();
    });
    world.window->onOPenKTFDocument(package);
    QVERIFY(shot);
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 7);
    world.window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    shootScreenArea(screen, QStringLiteral("appended_lesson.png"));
}

KT_TEST(TestDocumentScreenshots)
#include "TestDocumentScreenshots.moc"
