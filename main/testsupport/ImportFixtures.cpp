#include "testsupport/ImportFixtures.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "utils/PrimaryScreen.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QTest>

ImportWorld::ImportWorld(int pages)
{
    PrimaryScreen::setOverride(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    world.makeWindow = [](IApplication* app) { return std::make_unique<ImportWindow>(app); };
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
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

bool ImportWorld::importPdf(const QString& pdf)
{
    window()->importPath = pdf;
    window()->onImportPDF();
    return QTest::qWaitFor([this] { return !window()->isPdfImportRunning(); }, 120000);
}
