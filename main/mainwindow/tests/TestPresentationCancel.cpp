// The busy display of a presentation import has a Cancel, as the PDF import's has: the import
// stops, the pages it made stay, and the teacher is told so in a sentence.
#include "testsupport/ImportFixtures.h"

#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"
#include "widget/KtProgressWidget.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/ScreenshotFolder.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// An import that makes one page and then works on until it is stopped, as a long presentation does.
class EndlessImporter : public VrImpExpPptAsPicHelper
{
public:
    EndlessImporter() { setInstanceForTests(this); }
    ~EndlessImporter() override { setInstanceForTests(nullptr); }

    void importFile(IImportBoard*, const QString&) override
    {
        QMetaObject::invokeMethod(window, "onNewWhiteSlideOnImport", Qt::BlockingQueuedConnection);
        emit stepChanged(1, 10);
        while (!stopRequested())
            QThread::msleep(5);
        emit errorOccured(ImpExpStopped);
    }

    MainWindow* window = nullptr;
};

} // namespace

class TestPresentationCancel : public QObject
{
    Q_OBJECT

private slots:
    void cancelStopsTheImport();
};

void TestPresentationCancel::cancelStopsTheImport()
{
    ImportWorld world;
    Platform::FakeOfficeAutomation office;
    EndlessImporter importer;
    importer.window = world.window();
    world.window()->importPath = world.world.dir.filePath(QStringLiteral("Fractions.pptx"));
    QFile(world.window()->importPath).open(QIODevice::WriteOnly);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->onImportPPTAsPic(98);

    KtProgressWidget* progress = world.window()->getProgressWidget();
    QTRY_VERIFY(progress->isVisible());
    QVERIFY(progress->isCancelVisible());
    QTRY_COMPARE(world.navigator()->pageCount(), 2);
    Platform::saveScreenshot(progress->grab().toImage(), QStringLiteral("presentation_import_cancel.png"));
    progress->cancelButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!world.window()->isImportInProgress(), 10000);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("The import of 'Fractions.pptx' was cancelled.")),
             qPrintable(boxes.texts.first()));
    // The page made before stays; the busy display and its wait cursor are gone.
    QCOMPARE(world.navigator()->pageCount(), 2);
    QVERIFY(!progress->isVisible());
    QVERIFY(!progress->isCancelVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

KT_TEST(TestPresentationCancel)
#include "TestPresentationCancel.moc"
