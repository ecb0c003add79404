/*
 * Sets up a full-size main window for import tests, runs imports through the window's own commands
 * and waits in the event loop until they end. A test then reads the resulting pages and pictures,
 * and slideToScene() tells where a slide's point should have landed.
 */
#include "testsupport/ImportFixtures.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/SlideToBoardMapper.h"
#include "msoffice/VrImpExpPptHelper.h"
#include "utils/PrimaryScreen.h"

#include "KetloCommon/RectFit.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

ImportWorld::ImportWorld(int pages)
{
    PrimaryScreen::setOverride(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    // Set before start(), because window() static_casts the world's window to ImportWindow without
    // a check.
    world.makeWindow = [](IApplication* app) { return std::make_unique<ImportWindow>(app); };
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    // Starts at 1 because the world already has one page: pages = 3 adds two.
    for (int i = 1; i < pages; ++i)
        navigator()->addPage(TYPE_PAGE::WHITE_PAGE);
}

ImportWorld::~ImportWorld()
{
    PrimaryScreen::clearOverride();
}

KtPageNavigationWidget* ImportWorld::navigator() const
{
    return world.window->getPageNavigationWidget();
}

Slide* ImportWorld::page(int index) const
{
    return world.window->getBoard()->getSlideById(navigator()->getPageId(index));
}

QList<PictureElemnt*> ImportWorld::pictures(int index) const
{
    QList<PictureElemnt*> found;
    if (Slide* slide = page(index))
        for (IElement* element : slide->elements())
            if (auto* picture = dynamic_cast<PictureElemnt*>(element))
                found << picture;
    return found;
}

// True means the import stopped running within two minutes, not that it made pages.
bool ImportWorld::importPdf(const QString& pdf)
{
    window()->importPath = pdf;
    window()->onImportPDF();
    return QTest::qWaitFor([this] { return !window()->isPdfImportRunning(); }, 120000);
}

QList<int> ImportWorld::importPresentationObjects(const QString& file, int waitMs)
{
    QList<int> codes;
    // The connection ends with this local object, so no late signal can write into codes after the
    // return.
    QObject receiver;
    QObject::connect(VrImpExpPptHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                     [&codes](int code) { codes << code; });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    window()->importPath = file;
    window()->onImportPPTAsObjects(98);
    // On a timeout the list is empty even if codes had already arrived.
    if (!QTest::qWaitFor([&] { return presentationImportEnded(codes); }, waitMs))
        return {};
    return codes;
}

bool ImportWorld::presentationImportEnded(const QList<int>& codes) const
{
    return !codes.isEmpty() && !window()->isImportInProgress() && !window()->isPresentationImportRunning();
}

QPointF ImportWorld::slideToScene(const QPointF& point, const QSizeF& slide)
{
    const QRectF area = world.slides.getCurrentResolutionValidRect();
    const QRectF slideRect(QPointF(0, 0), slide);
    // The area is cut to whole pixels first (1707.6 becomes 1707), and the mapped point is rounded
    // to a whole view pixel before it goes to the scene.
    SlideToBoardMapper mapper(slideRect, fitRectKeepAspect(QRectF(0, 0, int(area.width()), int(area.height())), slideRect));
    mapper.setUniformScale(true);
    return window()->getBoard()->mapToScene(mapper.mapPoint(point).toPoint());
}

bool hasPresentationConverter()
{
    return !QStandardPaths::findExecutable("soffice").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty()
           && !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}
