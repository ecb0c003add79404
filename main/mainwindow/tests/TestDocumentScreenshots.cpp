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

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "platform/X11ScreenGrab.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestDocumentScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void recoveredAndAppended();
    void openDialogIsShownAndUsable();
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

void TestDocumentScreenshots::openDialogIsShownAndUsable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_document_screens entry runs it.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QTemporaryDir keep;
    const QString package = keep.filePath("Thirds.KTF");
    {
        MainWindowWorld world(screen);
        world.start();
        world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::BLACK_PAGE);
        world.window->savePath = package;
        QVERIFY(world.window->saveDocument(false));
    }

    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    world.window->realOpenDialog = true;
    // The dialog as the teacher meets it: a window of its own, painted (its title band is black
    // over the white page), answering the keyboard. No window manager places or paints it.
    bool painted = false;
    bool ownWindow = false;
    QTimer::singleShot(0, world.window.get(), [&] {
        KtFileDialog* dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            dialog = world.window->findChild<KtFileDialog*>();
            if (!dialog)
                for (QWidget* top : QApplication::topLevelWidgets())
                    if ((dialog = qobject_cast<KtFileDialog*>(top)))
                        break;
            return dialog && dialog->isVisible();
        }, 10000));
        ownWindow = dialog->isWindow();
        auto reject = qScopeGuard([dialog] { dialog->reject(); });
        QVERIFY(ownWindow);
        QVERIFY(QTest::qWaitForWindowExposed(dialog, 10000));
        const QRect area = dialog->frameGeometry();
        painted = QTest::qWaitFor([&] {
            const QImage shot = Platform::X11ScreenGrab().grab(QRect(area.left(), area.top(), area.width(), 20)).toImage();
            return !shot.isNull() && qGray(shot.pixel(area.width() / 2, 10)) < 60;
        }, 10000);
        QVERIFY(painted);
        shootScreenArea(area, QStringLiteral("open_dialog.png"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, package);
        reject.dismiss();
        QTest::keyClick(name, Qt::Key_Return);
    });
    world.window->onOpenFile();
    QVERIFY(ownWindow);
    QVERIFY(painted);
    QCOMPARE(world.window->documentPath(), package);
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 2);
}

KT_TEST(TestDocumentScreenshots)
#include "TestDocumentScreenshots.moc"
