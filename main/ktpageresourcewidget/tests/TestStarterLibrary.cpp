// The library the build ships, as a fresh install shows it: the running window's resource panel
// on a home of its own, over the program folder of this build, lists the program's own pictures
// and backgrounds in its Local tab, each with the thumbnail the index generator made for it; and a
// picture of the tab for a person to look at.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "ktpageresourcewidget/KtLocalResources.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "core/Startup.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

class TestStarterLibrary : public QObject
{
    Q_OBJECT

private slots:
    void freshInstallListsTheStarterLibrary();
};

void TestStarterLibrary::freshInstallListsTheStarterLibrary()
{
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    MainWindowWorld world;
    // The program folder as the build made it; the data folder (no Advance.ini) the world's own.
    Platform::setProgramFolder(KtTests::programDir());
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    world.window->showSecondWidget(MainWindow::PopupResourcePanel, false);
    KtPageResourceWidget* panel = world.window->getPageResourceWidget();
    panel->nailButton()->click();
    panel->buttonGroup()->button(KtPageResourceWidget::LocalTab)->getToolButton()->click();
    KtLocalResources* local = panel->localResources();

    QTreeWidget* tree = local->categoryTree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Image"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QString("Chess pieces"));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString("Sports"));

    // Every picture with the thumbnail made for it, in every category.
    QVector<LocalResourceInfo> all;
    local->searchResources(QString(), QStringLiteral("Image"), &all);
    QCOMPARE(all.size(), 30);
    const QString library = KtTests::programDir() + QStringLiteral("/Data/Resource/");
    for (const LocalResourceInfo& info : all) {
        QVERIFY2(info.thumbnailPath.startsWith(library) && info.thumbnailPath.contains("/Thumbnail/")
                     && QFileInfo(info.thumbnailPath).isFile(),
                 qPrintable(info.name + ": " + info.thumbnailPath));
        QVERIFY2(QFileInfo(info.filePath).isFile(), qPrintable(info.filePath));
    }
    // The backgrounds are listed at start, each with its picture.
    KtSourcesListWidget* list = local->resourceList();
    QCOMPARE(list->count(), 12);
    for (int row = 0; row < list->count(); ++row)
        QVERIFY2(!list->item(row)->icon().isNull(), qPrintable(list->item(row)->text()));
    QVERIFY(list->findItems(QStringLiteral("Chessboard"), Qt::MatchExactly).size() == 1);
    local->onTreeWidgetItemClicked(KtResourceHistory::findItem(tree, QStringLiteral("1_1"), 1), 0);
    QCOMPARE(list->count(), 12);
    local->onTreeWidgetItemClicked(KtResourceHistory::findItem(tree, QStringLiteral("1"), 1), 0);
    tree->expandAll();

    QVERIFY(panel->isVisible() && local->isVisible() && KtTests::windowsSettled());
    shootScreenArea(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()), "resource_panel_local_starter_library.png");
}

KT_TEST(TestStarterLibrary)
#include "TestStarterLibrary.moc"
